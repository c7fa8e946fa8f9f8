// The two detail dialogs of a range-value item as option-form tables.
#include "layouter/model/upper_belt_detail_tables.h"

#include <string>

#include "layouter/model/record_grid_strings.h"

namespace dw::layouter {

namespace {

// Builds the detail dialog of a range-value item as a form table and copies the values it edited
// back into another item. The fields listed by UpperDetailSpecFor also drive
// CopyUpperDetailSettings, so a field added to the form is copied without further code. The
// constant is the position of the latest drawing in the mode list, whose order must therefore stay
// legacy, latest.
constexpr int32_t kLatestDrawMode = 1;

}  // namespace

BeltOptionSpec UpperDetailSpecFor(const CHxDrawsecinfodat& item) {
  using namespace option;
  const bool codeZero = item.IsNeedCodeZeroMhole();
  BeltOptionSpec spec;
  spec.className = codeZero ? L"CDlgUpperBeltEditDetail3" : L"CDlgUpperBeltEditDetail1";
  spec.dialogName = spec.className;
  spec.templateId = codeZero ? 1055 : 1053;
  spec.titleId = IDS_UPPER_DETAIL_CAPTION;
  spec.itemTarget = true;
  COptionForm& form = spec.form;
  form.fields.push_back(ChoiceField(L"dsiddrawmode"));
  form.controls.push_back(Choice(IDC_UPPER_DETAIL_DRAW_MODE, L"dsiddrawmode", {IDS_DRAW_MODE_LEGACY, IDS_DRAW_MODE_LATEST},
                                 IDC_UPPER_DETAIL_DRAW_MODE_LABEL, IDS_UPPER_DETAIL_DRAW_MODE));
  // Items without code-zero settings stop at the single drawing-mode field, so a later copy
  // carries nothing else.
  if (!codeZero) return spec;
  form.fields.push_back(TruthField(L"drawcodezeromhole"));
  form.fields.push_back(ChoiceField(L"sumcodezeromholemode"));
  form.controls.push_back(Check(IDC_UPPER_DETAIL_CODE_ZERO, L"drawcodezeromhole", IDS_UPPER_DETAIL_DRAW_CODE_ZERO));
  form.controls.push_back(Choice(IDC_UPPER_DETAIL_SUM_UNIT, L"sumcodezeromholemode",
                                 {IDS_UPPER_DETAIL_SUM_LAYOUT, IDS_UPPER_DETAIL_SUM_ROUTE, IDS_UPPER_DETAIL_SUM_EXTENSION},
                                 IDC_UPPER_DETAIL_SUM_UNIT_LABEL, IDS_UPPER_DETAIL_SUM_UNIT));
  // Code-zero manholes exist only in the latest drawing; their values are summed only while
  // they are not drawn.
  form.enabling.push_back(
      {{IDC_UPPER_DETAIL_CODE_ZERO}, [](const COptionForm& f) { return f.Int(L"dsiddrawmode") == kLatestDrawMode; }});
  // In mode 1 with the check off the unit list is enabled; checking it, or choosing mode 0,
  // disables the list. The label is named too, so that it follows its control.
  form.enabling.push_back({{IDC_UPPER_DETAIL_SUM_UNIT, IDC_UPPER_DETAIL_SUM_UNIT_LABEL}, [](const COptionForm& f) {
                             return f.Int(L"dsiddrawmode") == kLatestDrawMode && !f.Truth(L"drawcodezeromhole");
                           }});
  return spec;
}

void CopyUpperDetailSettings(const BeltOptionSpec& detail, CHxDrawsecinfodat& from, CHxDrawsecinfodat& to) {
  CSecinfoOptionRecord source(from);
  CSecinfoOptionRecord target(to);
  for (const OptionField& field : detail.form.fields) {
    OptionValue value;
    // A key the source cannot give leaves the target's value as it was.
    if (source.Get(field.key, value)) target.Set(field.key, value);
  }
}

}  // namespace dw::layouter
