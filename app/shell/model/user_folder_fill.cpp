// Filling the user folder from the installed support set when its support files are missing.
#include "app/shell/model/user_folder_fill.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/files/file_functions.h"
#include "base/files/path_text.h"

namespace dw::shell {

namespace {

using P = CSupportFilePathParam;

// Checks three support files of the loaded set and, when one is missing, copies the installed
// folders to the user folder and redirects the set there. Source and target are read before the
// set is changed. An empty path counts as a missing file.
bool IsFile(const std::wstring& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(PathFromText(path), ec);
}

}  // namespace

bool FillUserFolderWhenFilesMissing(CSupportFilePath& loaded, const CSupportFilePath& defaults,
                                    const std::wstring& programFileName) {
  if (IsFile(loaded.GetSupportFilePath(P::PATH_DEFAULT_FILE)) && IsFile(loaded.GetSupportFilePath(P::PATH_HXSYS_FILE)) &&
      IsFile(loaded.GetSupportFilePath(P::PATH_PROJECTDEF_FILE))) {
    return false;
  }
  const std::wstring target = defaults.GetSupportFilePath(P::PATH_USER_FOLDER);
  const std::wstring source = loaded.GetSupportFilePath(P::PATH_INSTALL_FOLDER);
  // Leaves before any copying, with the set untouched, when there is no folder to fill.
  if (target.empty()) return false;
  if (!source.empty()) {
    std::vector<std::wstring> folders;
    zun_get_subfolder(source.c_str(), folders);
    for (const std::wstring& folder : folders) {
      const std::filesystem::path from = PathFromText(folder);
      // A folder that holds the program file directly is skipped; deeper levels are not searched.
      if (IsFile(TextFromPath(from / PathFromText(programFileName)))) continue;
      const std::filesystem::path to = PathFromText(target) / from.filename();
      const std::wstring toText = TextFromPath(to);
      zun_create_folder(toText.c_str());
      zun_copy_folder(toText.c_str(), folder.c_str(), false);
    }
  }
  // Runs even when the install folder is empty and nothing was copied, so true means the set was
  // redirected, not that files arrived.
  loaded.ChangePath(target, target, false);
  return true;
}

}  // namespace dw::shell
