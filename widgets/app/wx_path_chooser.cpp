/*
 * Answers folder, open and save requests with modal toolkit dialogs, converting texts on the way
 * in and the chosen path on the way out. The caller's string is written by the folder and open
 * choices only after the person confirms, so a cancel returns false and leaves it as it was.
 * Saving works differently: the proposed path is split into a request and handed to the shared
 * save prompt.
 */
#include "widgets/app/wx_path_chooser.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include <wx/app.h>

#include "base/files/path_text.h"
#include "widgets/app/wx_text.h"
#include "widgets/app/chooser_title.h"

namespace dw {

bool CWxPathChooser::ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) {
  wxDirDialog dialog(nullptr, FolderChooserTitle(ToWx(title)), ToWx(initial));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

namespace {

// "Text (*.txt)|*.txt||" becomes "Text (*.txt)|*.txt"; bars between entries stay, and a filter of
// bars alone becomes empty.
std::wstring ToolkitWildcard(std::wstring filter) {
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  return filter;
}

}  // namespace

bool CWxPathChooser::ChooseFile(const std::wstring& title, const std::wstring& filter,
                                const std::wstring& initialFolder, bool fileMustExist, std::wstring& chosen) {
  const std::wstring wildcard = ToolkitWildcard(filter);
  wxFileDialog dialog(nullptr, FileChooserTitle(ToWx(title), wxFD_OPEN), ToWx(initialFolder), wxString(), ToWx(wildcard),
                      wxFD_OPEN | (fileMustExist ? wxFD_FILE_MUST_EXIST : 0));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

bool CWxPathChooser::ChooseSaveFile(const std::wstring& title, const std::wstring& filter, const std::wstring& proposed,
                                    const std::wstring& defaultExtension, std::wstring& chosen) {
  SavePathRequest request;
  request.title = title;
  const auto path = PathFromText(proposed);
  // A bare name such as "plan.txt" has no parent, so the folder stays empty.
  request.folder = path.has_parent_path() ? TextFromPath(path.parent_path()) : std::wstring();
  request.name = TextFromPath(path.filename());
  request.wildcard = ToolkitWildcard(filter);
  // "txt" and ".txt" both give ".txt"; an empty default leaves the request without an extension.
  if (!defaultExtension.empty()) request.extension = (defaultExtension.front() == L'.' ? L"" : L".") + defaultExtension;
  request.caption = !title.empty() ? title : wxTheApp != nullptr ? FromWx(wxTheApp->GetAppDisplayName()) : std::wstring();
  wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  return PromptSavePath(parent, request, chosen, m_saveDialog);
}

}  // namespace dw
