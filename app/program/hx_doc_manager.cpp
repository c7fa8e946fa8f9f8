// The main program's document manager: the project file prompt for both encodings, and the
// template.
#include "app/program/hx_doc_manager.h"

#include <filesystem>

#include "app/document/doc_files.h"
#include "app/program/hx_document.h"
#include "app/shell/model/hx_settings.h"
#include "app/shell/model/shell_strings.h"
#include "base/files/path_text.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/app/wx_text.h"

std::wstring ProjectFileFilter() { return dw::shell::LoadShellString(dw::shell::IDS_PROJECT_SAVE_FILTER); }

std::wstring OpenFileFilter() { return dw::shell::LoadShellString(dw::shell::IDS_PROJECT_OPEN_FILTER); }

bool CHxDocManager::DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                                     wxDocTemplate* docTemplate) {
  SetFilter(openDialog ? OpenFileFilter() : ProjectFileFilter());
  // The base preselects the second filter for the default extension: ".hxf" picks the
  // code-page file, anything else the UTF-16 one.
  SetDefExt(L"hxf");
  std::wstring folder = DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_LASTSAVE_FOLDER);
  // A project that has a file is saved again next to it by default.
  if (!openDialog && !fileName.empty()) {
    const std::filesystem::path own = dw::PathFromText(fileName).parent_path();
    std::error_code error;
    if (!own.empty() && std::filesystem::is_directory(own, error)) folder = dw::TextFromPath(own);
  }
  if (folder.size() > 260) folder.resize(260);
  SetInitialDir(folder);
  // Read-only box hidden; the overwrite question only where a file is written.
  return CXRDocManager::DoPromptFileName(fileName, titleId, flags | 0x4u | (openDialog ? 0u : 0x2u), openDialog,
                                         docTemplate);
}

CSDMVTemplate* CHxDocManager::ProjectTemplate() {
  for (wxObject* t : GetTemplates()) {
    if (auto* found = dynamic_cast<CSDMVTemplate*>(t)) return found;
  }
  return nullptr;
}

wxDocTemplate* CHxDocManager::FindTemplateForPath(const wxString& path) {
  if (CSDMVTemplate* project = ProjectTemplate()) return project;
  return CXRDocManager::FindTemplateForPath(path);
}

wxDocument* CHxDocManager::CreateDocument(const wxString& path, long flags) {
  CSDMVTemplate* project = ProjectTemplate();
  if (project == nullptr || (flags & wxDOC_NEW) != 0 || path.empty()) return CXRDocManager::CreateDocument(path, flags);
  CHxDocument* open = GetProjectDocument();
  if (open != nullptr && !open->Core().Files().SaveModified()) return nullptr;
  // The project's own pair, its frame made hidden (every way a file is opened comes here).
  project->SetCurrentFrmViewAt(DocumentProgramSettings().m_bMasterMode ? dw::doc::kProjectFrameFull
                                                                       : dw::doc::kProjectFrameSlave);
  const bool visible = project->MakeVisible(false);
  wxDocument* doc = project->OpenDocumentFile(dw::FromWx(path), true, true);
  project->MakeVisible(visible);
  if (doc == nullptr && open == nullptr) {
    // The document made for this file holds nothing: the program goes on without a project.
    delete GetProjectDocument();
  }
  return doc;
}
