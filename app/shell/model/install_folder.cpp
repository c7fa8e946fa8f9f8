#include "app/shell/model/install_folder.h"

#include <system_error>

#include "base/files/path_text.h"

namespace dw::shell {

std::wstring InstallFolderBesideProgram(const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return {};
  const std::filesystem::path folder = (programFolder / ".." / "share" / "drainwright").lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder / CSupportFilePathParam::LITERAL_SUPPORT, ec)) return {};
  std::wstring text = TextFromPath(folder);
  if (text.empty() || text.back() != L'/') text += L'/';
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
