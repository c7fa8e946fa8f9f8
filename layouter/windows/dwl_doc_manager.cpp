// The format editor's document manager: the recent list and the format folder's Open and Save As
// dialogs.
#include "layouter/windows/dwl_doc_manager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>

#include "base/files/path_text.h"
#include "base/support/support_file_path.h"
#include "layouter/model/layouter_settings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/layouter_context.h"
#include "widgets/app/save_path_prompt.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

namespace dw::layouter {

namespace {

bool RunToolkitFileDialog(const FileDialogRequest& request, std::wstring& chosen) {
  wxString wildcard;
  for (const auto& [description, patterns] : SplitFileFilter(request.filter)) {
    // The bar goes before each pair except the first: the pairs ("A", "*.a") and ("B", "*.b")
    // become "A|*.a|B|*.b".
    if (!wildcard.empty()) wildcard += wxT("|");
    wildcard += ToWx(description) + wxT("|") + ToWx(patterns);
  }
  if (!request.open && request.overwritePrompt) {
    // The question before an existing file is replaced is ours (dw::PromptSavePath).
    SavePathRequest save;
    save.title = request.title;
    save.folder = request.initialFolder;
    save.name = request.fileName;
    save.wildcard = FromWx(wildcard);
    // The request counts filters from 1, the prompt from 0: filter 2 becomes 1. A request of 0
    // would give -1 and is raised to 0, the first filter.
    save.filterIndex = std::max(0, request.filterIndex - 1);
    save.extension = request.defaultExtension;
    save.caption = L"dwlayouter";
    return PromptSavePath(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, save, chosen);
  }
  // Reached for opening and for saving without the overwrite question; the style therefore carries
  // no overwrite prompt.
  long style = request.open ? wxFD_OPEN : wxFD_SAVE;
  if (request.fileMustExist) style |= wxFD_FILE_MUST_EXIST;
  // The folder is passed separately, so a name given with a path is cut down to its last part:
  // "sub/plan.x" becomes "plan.x".
  const std::wstring name = TextFromPath(PathFromText(request.fileName).filename());
  wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, dw::FileChooserTitle(ToWx(request.title), style),
                      ToWx(request.initialFolder), ToWx(name), wildcard, style);
  dialog.SetFilterIndex(std::max(0, request.filterIndex - 1));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

}  // namespace

bool CDwlDocManager::DoPromptFileName(std::wstring& fileName, uint32_t titleId, uint32_t flags, bool open,
                                      wxDocTemplate*) {
  const std::wstring folder =
      GetLayouterContext().supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_JUDANFORMAT_FOLDER);
  const FileDialogRequest request = PromptFileNameRequest(fileName, titleId, flags, open, folder);
  std::wstring chosen;
  // A runner set in m_runner takes the place of the real dialog. Either way an empty choice counts
  // as a cancel, and fileName is changed only on success.
  const bool ok = m_runner ? m_runner(request, chosen) : RunToolkitFileDialog(request, chosen);
  if (!ok || chosen.empty()) return false;
  // A path picked for opening is kept as chosen; the default extension is applied when saving.
  fileName = open ? chosen : WithDefaultExtension(chosen, request.defaultExtension);
  return true;
}

wxFileHistory* CDwlDocManager::OnCreateFileHistory() {
  // A negative size is raised to 0 before the cast; as a size_t, -1 would turn into an enormous
  // number.
  return new wxFileHistory(static_cast<size_t>(std::max(0, GetLayouterContext().settings.mruSize)));
}

wxDocTemplate* CDwlDocManager::SelectDocumentPath(wxDocTemplate** templates, int noTemplates, wxString& path, long flags,
                                                  bool save) {
  // Leaves before templates[0] is used below, so an empty template list is never indexed.
  if (noTemplates <= 0) return nullptr;
  // File Open starts without a name, as it always did.
  std::wstring fileName;
  // On a cancel the path is emptied and null returned, so the caller does not go on with the old
  // name.
  if (!DoPromptFileName(fileName, IDS_OPEN_TITLE, static_cast<uint32_t>(flags), !save, templates[0])) {
    path.clear();
    return nullptr;
  }
  path = ToWx(fileName);
  wxDocTemplate* found = FindTemplateForPath(path);
  // A file chosen under "All Files" is still read as a format.
  return found ? found : templates[0];
}

}  // namespace dw::layouter
