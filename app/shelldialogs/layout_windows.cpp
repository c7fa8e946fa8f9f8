// The layout windows the document's layout commands open: Select Layout and Longitudinal layout.
#include "app/shelldialogs/layout_windows.h"

#include <wx/app.h>

#include "app/document/doc_ports.h"
#include "app/shelldialogs/profile_layout_dialog.h"
#include "app/shelldialogs/select_layout_dialog.h"
#include "base/app/dwbase_module.h"
#include "base/support/support_rows.h"

namespace {

// Null without an application object, and also while the application has no top window; the
// dialogs are then made without a parent.
wxWindow* LayoutWindowsParent() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

std::wstring SupportPathByName(const CSupportFilePath& files, const std::wstring& name) {
  // The row names are looked up as module strings in the loop below, so they have to be in place
  // first.
  dw::support_detail::EnsureSupportStrings();
  for (int32_t id = 0; id < dw::support_detail::kRowCount; ++id) {
    std::wstring english;
    // The comparison uses the English name whatever language the program runs in, so callers can
    // pass fixed names. A row without an English string is passed over, the first match wins, and
    // its row number serves as the PathID.
    if (GetDwbaseModuleHandle()->FindString(dw::support_detail::Row(id).nameId, dw::Language::English, english) &&
        english == name)
      return files.GetSupportFilePath(static_cast<CSupportFilePath::PathID>(id));
  }
  return {};
}

std::wstring CLayoutWindows::GetSupportPath(const std::wstring& name) const {
  // The table is asked for at each lookup rather than kept, so a path follows the table then in
  // force. Without a supplier the path is empty.
  return m_supportFiles ? SupportPathByName(m_supportFiles(), name) : std::wstring();
}

bool CLayoutWindows::SelectLayoutGroups(std::vector<dw::doc::CSelectLayoutData>& entries, std::wstring& name) {
  CDlgSelectLayout dialog(entries, name, 2, LayoutWindowsParent());
  // Leaving here keeps the caller's entries and name untouched; both are replaced only after OK.
  if (dialog.ShowModal() != wxID_OK) return false;
  entries = dialog.GetLayoutDataArray();
  name = dialog.GetCurrentName();
  return true;
}

int32_t CLayoutWindows::EditProfileLayout(CObjectManager& store, int32_t groupId, dw::doc::CHxDoc& doc,
                                          CProfileDrawPage& page, const CProfileLayoutDat& defaults,
                                          int32_t& savedRows) {
  CDlgProfileLayout dialog(store, groupId, doc, page, defaults, GetSupportPath(L"Support Folder"), LayoutWindowsParent());
  // Set before ShowModal, because the settings command can be used as soon as the dialog is up.
  dialog.SetFormatFolder(GetSupportPath(L"Longitudinal format Folder"));
  const int result = dialog.ShowModal();
  // Taken whatever the result: switching to another layout group can save rows, and the dialog may
  // still be cancelled afterwards.
  savedRows = dialog.GetSavedRows();
  if (result == wxID_OK) return dw::doc::kDialogOk;
  // This result also comes after a successful save, so it is passed on as it is and not folded
  // into cancel like the remaining ones.
  if (result == dw::doc::kCommandShowSectionView) return dw::doc::kCommandShowSectionView;
  return dw::doc::kDialogCancel;
}

void CLayoutWindows::SendCommandToMain(int32_t command) {
  // Without a receiver the command is dropped.
  if (m_sendToMain) m_sendToMain(command);
}
