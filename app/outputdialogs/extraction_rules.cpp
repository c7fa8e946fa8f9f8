// The check-box rules of the extraction condition dialogs, without their windows.
#include "app/outputdialogs/extraction_rules.h"

namespace dw::outdlg {

void ApplyPairRule(std::array<bool, 2>& pair, int clicked) { pair[1 - clicked] = !pair[clicked]; }

void ApplyTrioRule(std::array<bool, 3>& trio, int clicked) {
  const int checked = trio[0] + trio[1] + trio[2];
  const int other = clicked == 0 ? 1 : 0;  // "Existing" for a click on "Newly", else "Newly"
  if (checked == 3) trio[other] = false;
  if (checked == 0) trio[other] = true;
}

doc::CDataSheetFilter OpenedSheetFilter(const doc::CDataSheetFilter& filter) {
  doc::CDataSheetFilter opened = filter;
  if (!opened.mainPass && !opened.subPass) opened.mainPass = true;
  if (!opened.newPass && !opened.oldPass && !opened.planPass) opened.newPass = true;
  return opened;
}

}  // namespace dw::outdlg
