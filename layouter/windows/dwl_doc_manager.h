#pragma once
// The format editor's document manager: the recent list follows the settings' size, and the
// Open and Save As dialogs start in the format folder with the editor's own filters, the Save
// As filter preselected by the current name's type. What a dialog is asked for is
// PromptFileNameRequest's (layouter/model/format_folder.h); tests replace the dialog itself.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <wx/docview.h>

#include "layouter/model/format_folder.h"

namespace dw::layouter {

class CDwlDocManager : public wxDocManager {
 public:
  using FileDialogRunner = std::function<bool(const FileDialogRequest& request, std::wstring& chosen)>;

  // The file dialog of File Open (open) and File Save As: fileName in, the chosen full path out.
  // True on OK; false on Cancel with fileName unchanged.
  bool DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool open, wxDocTemplate* docTemplate);
  void SetFileDialogRunner(FileDialogRunner runner) { m_runner = std::move(runner); }

  wxFileHistory* OnCreateFileHistory() override;
  wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                    bool save = false) override;

 private:
  FileDialogRunner m_runner;
};

}  // namespace dw::layouter
