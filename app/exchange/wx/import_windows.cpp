// The program's side of the import and export: their dialogs run over the main window, and the
// exchange port.
#include "app/exchange/wx/import_windows.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "app/exchange/model/copy_web.h"
#include "app/exchange/wx/file_command_dialogs.h"
#include "app/exchange/wx/import_dialogs.h"
#include "app/exchange/wx/import_route_dialog.h"
#include "app/exchange/wx/web_copy_dialogs.h"

namespace dw::exchange {

namespace {

// The dialogs' ends as the worker reads them: OK, Cancel or the button that closed the dialog.
int32_t ImportDialogEnd(int code) {
  // A mode button of the entry dialog ends it with its own id, which passes through unchanged:
  // kModeRoute stays kModeRoute.
  if (code == wxID_OK) return kImportResultOk;
  if (code == wxID_CANCEL) return kImportResultCancel;
  return code;
}

}  // namespace

wxWindow* CImportWindows::Parent() const {
  // Looked up at each call, not at construction, so an object made before the main window still
  // finds it later.
  if (m_parent != nullptr) return m_parent;
  return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

int32_t CImportWindows::RunImportDlg(std::wstring& path) {
  CImportDlg dialog(Parent());
  dialog.m_strFileName = path;
  const int32_t end = ImportDialogEnd(dialog.ShowModal());
  // Handed back whatever the end, so a name typed before a mode button was pressed reaches the
  // caller.
  path = dialog.m_strFileName;
  return end;
}

int32_t CImportWindows::RunProjectDbDlg(CProjectDbFlags& flags) {
  CImportProjectDBDlg dialog(1, Parent());
  dialog.m_flags = flags;
  const int32_t end = ImportDialogEnd(dialog.ShowModal());
  // On Cancel the caller's flags stay as they were.
  if (end == kImportResultOk) flags = dialog.m_flags;
  return end;
}

int32_t CImportWindows::RunWebDlg(CObjectManager& source, CImportWebChoice& choice) {
  // The caller's choice is not shown in the dialog; it is only replaced on OK.
  CImportWebDlg dialog(source, Parent());
  const int32_t end = ImportDialogEnd(dialog.ShowModal());
  if (end == kImportResultOk) choice = dialog.m_choice;
  return end;
}

int32_t CImportWindows::RunRouteDlg(CObjectManager& dest, CObjectManager& source, CImportRouteChoice& choice) {
  CImportRouteDlg dialog(dest, source, Parent());
  const int32_t end = ImportDialogEnd(dialog.ShowModal());
  // Moved, because the choice owns its rows, and on Cancel too, since OnCancel also takes them
  // from the grid. The caller must look at the returned end before using them.
  choice = std::move(dialog.m_choice);
  return end;
}

int32_t CImportWindows::RunCalcParaDlg(CObjectManager& dest, CObjectManager& source, CImportCalcChoice& choice) {
  CImportCalcParaDlg dialog(dest, source, Parent());
  const int32_t end = ImportDialogEnd(dialog.ShowModal());
  if (end == kImportResultOk) choice = dialog.m_choice;
  return end;
}

// wxWidgets counts these calls, so each begin needs its own end.
void CImportWindows::BeginWaitCursor() { wxBeginBusyCursor(); }
void CImportWindows::EndWaitCursor() { wxEndBusyCursor(); }

doc::IWebExchange& ProgramWebExchange() {
  // Built at the first call and kept until the program ends. The exchange refers to both window
  // objects, so it is declared after them and destroyed before them.
  static CImportWindows windows;
  static CExportWebWindows exportWindows;
  static CImportExchange exchange(windows, &exportWindows);
  return exchange;
}

int32_t ProgramCloneWeb(CObjectManager& store) {
  CCopyWebWindow window;
  CCopyWeb copy(&store);
  return copy.Execute(window);
}

bool ProgramChooseConversionSet(const std::wstring& settingFile, int32_t& setNumber, int32_t& order) {
  wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  CDlgCsvSet dialog(settingFile, parent);
  // On Cancel neither output is written.
  if (dialog.ShowModal() != wxID_OK) return false;
  setNumber = dialog.m_nSetNumber;
  order = dialog.m_nRecordOrder;
  return true;
}

bool ProgramEditDataListOptions(doc::CDataListOptions& options) {
  wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  // The dialog works on the caller's options directly, so nothing is copied back after OK.
  CDlgLogout dialog(options, parent);
  return dialog.ShowModal() == wxID_OK;
}

}  // namespace dw::exchange
