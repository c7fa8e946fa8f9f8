#pragma once
// The main program's document manager: the base's file dialog and recent files, with the
// project file prompt of the program: an open lists both encodings in one filter; a save offers
// both (".hxx" first, ".hxf" chosen when the name has that extension), starting in the "Save Folder" of the support settings (a save
// of a project that has a file starts in that file's folder).
//
// The program has one document template, the project's, and every file goes to it whatever its
// extension: the project's open gate decides what opens and says why a file does not. Opening
// a file while a project is open asks the save question first; the open project is replaced
// only once the new file has been read, so a cancelled question or a file that fails leaves it
// open. A file that fails while no project is open leaves no empty document behind.
#include <cstdint>
#include <string>

#include "widgets/app/doc_manager.h"

class CSDMVTemplate;

// The filter of the project file prompt of a save, in the program's language.
std::wstring ProjectFileFilter();
// The filter of the open prompt: both encodings in one entry.
std::wstring OpenFileFilter();

class CHxDocManager : public CXRDocManager {
 public:
  CHxDocManager() = default;

  bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                        wxDocTemplate* docTemplate) override;
  wxDocTemplate* FindTemplateForPath(const wxString& path) override;
  wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

  // The project's template: the first of the manager's that can hold many views.
  CSDMVTemplate* ProjectTemplate();
};
