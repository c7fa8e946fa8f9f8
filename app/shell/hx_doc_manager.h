#pragma once
// The main program's document manager: the base's file dialog and recent files, with the
// project file prompt of the program: both encodings offered (".hxx" first, ".hxf" chosen when
// the name has that extension), starting in the "Save Folder" of the support settings.
#include <cstdint>
#include <string>

#include "widgets/app/doc_manager.h"

// The filter of the project file prompt.
inline constexpr const wchar_t* kProjectFileFilter =
    L"DRAIN WRIGHT Ver.14 File (*.hxx)|*.hxx|DRAIN WRIGHT File (*.hxf)|*.hxf|All files (*.*)|*.*||";

class CHxDocManager : public CXRDocManager {
 public:
  CHxDocManager() = default;

  bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool openDialog,
                        wxDocTemplate* docTemplate) override;
};
