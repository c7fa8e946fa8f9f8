/*
 * Works out the installation folder from the text of the program's own folder, so /opt/app/bin
 * gives /opt/app/share/drainwright, and returns it only when its support folder exists.
 */
#include "base/support/install_folder.h"

#include <system_error>

#include "base/files/path_text.h"
#include "base/support/support_path_param.h"

namespace dw {

std::wstring InstallFolderBesideProgram(const std::filesystem::path& programFolder) {
  if (programFolder.empty()) return {};
  const std::filesystem::path folder = (programFolder / ".." / "share" / "drainwright").lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder / CSupportFilePathParam::LITERAL_SUPPORT, ec)) return {};
  return TextFromPath(folder);
}

}  // namespace dw
