#include "widgets/app/wx_path_chooser.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "widgets/app/wx_text.h"

namespace dw {

bool CWxPathChooser::ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) {
  wxDirDialog dialog(nullptr, ToWx(title), ToWx(initial));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

namespace {

// The filter without its trailing bars: the toolkit reads each bar as a separator.
std::wstring Wildcard(const std::wstring& filter) {
  std::wstring wildcard = filter;
  while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
  return wildcard;
}

}  // namespace

bool CWxPathChooser::ChooseFile(const std::wstring& title, const std::wstring& filter,
                                const std::wstring& initialFolder, bool fileMustExist, std::wstring& chosen) {
  wxFileDialog dialog(nullptr, ToWx(title), ToWx(initialFolder), wxString(), ToWx(Wildcard(filter)),
                      wxFD_OPEN | (fileMustExist ? wxFD_FILE_MUST_EXIST : 0));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

bool CWxPathChooser::ChooseSaveFile(const std::wstring& title, const std::wstring& filter, const std::wstring& proposed,
                                    const std::wstring& defaultExtension, std::wstring& chosen) {
  const wxFileName name(ToWx(proposed));
  wxFileDialog dialog(nullptr, ToWx(title), name.GetPath(), name.GetFullName(), ToWx(Wildcard(filter)),
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxFileName path(dialog.GetPath());
  if (!path.HasExt() && !defaultExtension.empty()) path.SetExt(ToWx(defaultExtension));
  chosen = FromWx(path.GetFullPath());
  return true;
}

}  // namespace dw
