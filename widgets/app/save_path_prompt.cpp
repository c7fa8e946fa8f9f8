/*
 * Asks for a save path in a loop until the person cancels, names a file that does not exist yet,
 * or agrees to replace one that does. Each pass takes a path from the chooser, completes its
 * extension and then tests for the file. A No carries the picked folder and name into the next
 * pass.
 */
#include "widgets/app/save_path_prompt.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

#include <wx/filedlg.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

namespace dw {

namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return text;
}

bool RunToolkitSaveDialog(wxWindow* parent, const SavePathRequest& request, std::wstring& chosen) {
  // A path given as the name is cut to its last part, since the folder is passed separately.
  const std::wstring name = TextFromPath(PathFromText(request.name).filename());
  // No wxFD_OVERWRITE_PROMPT: the question is ours (see the header).
  wxFileDialog dialog(parent, FileChooserTitle(ToWx(request.title), wxFD_SAVE), ToWx(request.folder), ToWx(name),
                      ToWx(request.wildcard), wxFD_SAVE);
  if (request.filterIndex > 0) dialog.SetFilterIndex(request.filterIndex);
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

// Only the first mark is replaced, so a "%1" inside the inserted file name stays as it is; text
// without the mark comes back unchanged.
std::wstring ReplaceFirst(std::wstring text, const std::wstring& mark, const std::wstring& value) {
  const size_t at = text.find(mark);
  if (at != std::wstring::npos) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

std::wstring WithSaveExtension(const std::wstring& path, const std::wstring& extension) {
  if (extension.empty() || path.empty()) return path;
  const std::wstring name = TextFromPath(PathFromText(path).filename());
  if (name.size() >= extension.size() &&
      Lower(name.substr(name.size() - extension.size())) == Lower(extension))
    return path;
  // Any other extension is respected too: with ".hxs", "part.HXS" and "part.txt" stay as they are,
  // and "part" becomes "part.hxs".
  if (PathFromText(path).has_extension()) return path;
  return path + extension;
}

bool PromptSavePath(wxWindow* parent, const SavePathRequest& request, std::wstring& chosen,
                    const std::function<bool(const SavePathRequest&, std::wstring&)>& choose) {
  SavePathRequest next = request;
  while (true) {
    std::wstring picked;
    const bool ok = choose ? choose(next, picked) : RunToolkitSaveDialog(parent, next, picked);
    if (!ok || picked.empty()) return false;
    // The extension comes before the existence test, so the question is about the file that would
    // really be written.
    picked = WithSaveExtension(picked, request.extension);
    std::error_code error;
    if (!std::filesystem::exists(PathFromText(picked), error)) {
      chosen = picked;
      return true;
    }
    const std::wstring text = ReplaceFirst(LoadWidgetsString(widgets::IDS_OVERWRITE_QUESTION), L"%1",
                                           TextFromPath(PathFromText(picked).filename()));
    const MsgResult answer =
        GetUserInterface().MessageBox(text, request.caption, MsgButtons::YesNo, MsgIcon::Warning, MsgResult::No);
    if (answer == MsgResult::Yes) {
      chosen = picked;
      return true;
    }
    // Chosen again from the folder and name the user had picked.
    next.folder = TextFromPath(PathFromText(picked).parent_path());
    // The name now includes the added extension, so the dialog reopens with the full name that was
    // refused.
    next.name = TextFromPath(PathFromText(picked).filename());
  }
}

}  // namespace dw
