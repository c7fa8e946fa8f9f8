// The range-data windows the document's commands open: the range-value editor and the automatic
// settings.
#include "app/rangevalues/range_data_windows.h"

#include <wx/app.h>

#include "app/document/doc_ports.h"
#include "app/autosettings/auto_setting_dialogs.h"
#include "app/rangevalues/range_value_dialogs.h"

namespace {

// Shows the range-data dialogs modally and turns the way each one closed into the result codes the
// document's commands expect. Each dialog is a local object over the application's top window, so
// its answers are copied into the caller's reference parameters before it goes out of scope.
// Without an application object the parent is null.
wxWindow* TopWindow() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

int32_t CRangeDataWindows::EditBandTextGroups(dw::doc::CHxDoc& doc, CObjectManager& store, int32_t webId,
                                              CDrawbelttxGroupList& groups) {
  CDrawbelttxGrnameDlg dialog(doc, store, webId, groups, TopWindow());
  return dialog.ShowModal() == wxID_OK ? dw::doc::kDialogOk : dw::doc::kDialogCancel;
}

int32_t CRangeDataWindows::ListAutoSettings(CHxRetainAutoData& data, std::wstring& setting, bool& edited) {
  CAutokukanListDlg dialog(data, TopWindow());
  const int result = dialog.ShowModal();
  // Both outputs are filled before the result is looked at, so the caller receives them after
  // Cancel as well.
  edited = dialog.IsEdit();
  setting = dialog.GetRunSetting();
  if (result == CAutokukanListDlg::IDC_RUN) return dw::doc::kAutoSettingRun;
  return result == wxID_OK ? dw::doc::kDialogOk : dw::doc::kDialogCancel;
}

int32_t CRangeDataWindows::RunAutoSetting(dw::doc::CHxDoc&, int32_t, const std::vector<std::wstring>& groups,
                                          int32_t& mode, std::wstring& group) {
  CAutokukanRunDlg dialog(groups, TopWindow());
  // Cancelling leaves the caller's mode and group untouched.
  if (dialog.ShowModal() != wxID_OK) return dw::doc::kDialogCancel;
  mode = dialog.GetRunMode();
  group = dialog.GetTarget();
  return dw::doc::kDialogOk;
}
