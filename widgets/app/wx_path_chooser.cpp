#include "widgets/app/wx_path_chooser.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "widgets/app/wx_text.h"

namespace dw {

bool CWxPathChooser::ChooseFolder(const std::wstring& title, const std::wstring& initial, std::wstring& chosen) {
  wxDirDialog dialog(nullptr, ToWx(title), ToWx(initial));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

bool CWxPathChooser::ChooseFile(const std::wstring& title, const std::wstring& filter,
                                const std::wstring& initialFolder, bool fileMustExist, std::wstring& chosen) {
  std::wstring wildcard = filter;
  while (!wildcard.empty() && wildcard.back() == L'|') wildcard.pop_back();
  wxFileDialog dialog(nullptr, ToWx(title), ToWx(initialFolder), wxString(), ToWx(wildcard),
                      wxFD_OPEN | (fileMustExist ? wxFD_FILE_MUST_EXIST : 0));
  if (dialog.ShowModal() != wxID_OK) return false;
  chosen = FromWx(dialog.GetPath());
  return true;
}

}  // namespace dw
