/*
 * Runs the application's open and save prompts inside the toolkit's document framework. The
 * framework calls SelectDocumentPath, which passes the path to DoPromptFileName; that builds and
 * shows the dialog from the stored filter, extension, title and folder, and a document template is
 * then picked for the chosen name. Recent files bypass the framework's own history when the
 * running application is a CXRApp.
 */
#include "widgets/app/doc_manager.h"

#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

#include "base/app/dwbase_module.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/xr_app.h"
#include "widgets/controls/browse_plan.h"
#include "widgets/controls/history_items.h"

namespace dw {

int32_t PromptFilterIndex(const std::wstring& fileName, const std::wstring& defaultExt) {
  const auto sep = fileName.find_last_of(L"\\/");
  const auto dot = fileName.rfind(L'.');
  // A dot ahead of the last separator belongs to a folder: in "a.b/plan" the dot is at 1 and the
  // separator at 3, so the name has no extension.
  if (dot == std::wstring::npos || (sep != std::wstring::npos && dot < sep)) return 1;
  std::wstring ext = fileName.substr(dot + 1, 254);
  std::wstring def = !defaultExt.empty() && defaultExt.front() == L'.' ? defaultExt.substr(1) : defaultExt;
  // An empty extension never matches, so "plan." gives 1 even when no default extension is set.
  return !ext.empty() && SameTextIgnoringCase(ext, def) ? 2 : 1;
}

}  // namespace dw

// Initialised here, not in the base constructor, so that our file history is the one made.
CXRDocManager::CXRDocManager() : wxDocManager(0, false) { Initialize(); }

bool CXRDocManager::RunFileDialog(wxFileDialog& dialog) { return dialog.ShowModal() == wxID_OK; }

bool CXRDocManager::DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                                     wxDocTemplate*) {
  // OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_ENABLESIZING for opening,
  // OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT for saving, with the caller's flags.
  const uint32_t base = openDialog ? 0x1000u | 0x800u | 0x4u | 0x800000u : 0x4u | 0x2u;
  std::wstring title = m_strTitle;
  if (title.empty()) title = dw::LoadResString(GetDwbaseModuleHandle(), titleId);
  if (title.empty()) {
    title = dw::LoadWidgetsString(openDialog ? dw::widgets::IDS_FILE_OPEN_TITLE : dw::widgets::IDS_FILE_SAVE_TITLE);
  }
  const wxFileName initial(dw::ToWx(fileName));
  wxFileDialog dialog(nullptr, dw::ToWx(title), m_strInitialDir.empty() ? initial.GetPath() : dw::ToWx(m_strInitialDir),
                      initial.GetFullName(), dw::ToWx(dw::ToolkitFilter(m_strFilter)),
                      dw::FileDialogStyle(base | flags, openDialog));
  const int32_t index = dw::PromptFilterIndex(fileName, m_strDefExt);
  // The toolkit counts filters from 0, so index 2 selects entry 1.
  if (!m_strFilter.empty()) dialog.SetFilterIndex(index - 1);
  if (!RunFileDialog(dialog)) return false;
  // Written only after OK, so a cancelled prompt leaves the caller's name as it was.
  fileName = dw::FromWx(dialog.GetPath());
  return true;
}

wxDocTemplate* CXRDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long,
                                                 bool save) {
  std::wstring name = dw::FromWx(path);
  // The framework's titles of the open and save dialogs.
  if (!DoPromptFileName(name, save ? 0xF001u : 0xF000u, 0, !save, nullptr)) return nullptr;
  path = dw::ToWx(name);
  // The first template that accepts the path wins; a path none accepts goes to the first in the
  // list. With no templates the result is null, the same as after a cancel.
  for (int i = 0; i < noTemplates; ++i) {
    if (templates[i]->FileMatchesTemplate(path)) return templates[i];
  }
  return noTemplates > 0 ? templates[0] : nullptr;
}

void CXRDocManager::AddFileToHistory(const wxString& file) {
  if (auto* app = dynamic_cast<CXRApp*>(wxTheApp)) {
    app->AddFileFromDocManager(dw::FromWx(file));
    return;
  }
  wxDocManager::AddFileToHistory(file);
}

wxFileHistory* CXRDocManager::OnCreateFileHistory() {
  return new wxFileHistory(16, CXRApp::ID_FILE_MRU_FIRST);
}
