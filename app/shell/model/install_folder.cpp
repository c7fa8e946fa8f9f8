// Where the installed support set lies when no install folder is recorded: beside the program.
#include "app/shell/model/install_folder.h"

#include "base/support/install_folder.h"

namespace dw::shell {

std::wstring InstallFolderBesideProgram(const std::filesystem::path& programFolder) {
  // The support rows of the main program name folders with their trailing separator.
  std::wstring text = dw::InstallFolderBesideProgram(programFolder);
  if (!text.empty() && text.back() != L'/') text += L'/';
  return text;
}

bool UseInstallFolderBesideProgram(CSupportFilePath& defaults, const std::filesystem::path& programFolder) {
  using P = CSupportFilePathParam;
  CSupportFilePathParam* row = defaults.GetSupportFilePathParam(P::PATH_INSTALL_FOLDER);
  if (row == nullptr || !row->GetPathStr().empty()) return false;
  const std::wstring folder = InstallFolderBesideProgram(programFolder);
  if (folder.empty()) return false;
  row->SetPathStr(folder);
  // Found, not chosen: the row is not the person's change.
  row->SetEditFlg(false);
  return true;
}

}  // namespace dw::shell
