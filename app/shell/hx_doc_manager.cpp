#include "app/shell/hx_doc_manager.h"

#include "app/shell/hx_document.h"
#include "app/shell/model/hx_settings.h"

bool CHxDocManager::DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                                     wxDocTemplate* docTemplate) {
  SetFilter(kProjectFileFilter);
  // The base preselects the second filter for the default extension: ".hxf" picks the
  // code-page file, anything else the UTF-16 one.
  SetDefExt(L"hxf");
  std::wstring folder = DocumentProgramSettings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_LASTSAVE_FOLDER);
  if (folder.size() > 260) folder.resize(260);
  SetInitialDir(folder);
  return CXRDocManager::DoPromptFileName(fileName, titleId, flags | 0x4u | 0x2u, openDialog, docTemplate);
}
