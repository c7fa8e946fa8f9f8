/*
 * Creates the file on disk and hands back only its name.
 */
#include "flowtable/temporary_table_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "base/files/private_folder.h"
#include "platform/text/codepage.h"

namespace dw::flowtable {

std::wstring MakeTemporaryTableFile() {
  const std::filesystem::path folder = dw::PrivateUserFolder("tables");
  if (folder.empty()) return {};
  // mkstemp overwrites the X's in this buffer, which then holds the real name.
  std::string pattern = (folder / "tblXXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return dw::platform::text::FromUtf8(pattern);
}

}  // namespace dw::flowtable
