#include "flowtable/temporary_table_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/text/codepage.h"

namespace dw::flowtable {

std::wstring MakeTemporaryTableFile() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) folder = "/tmp";
  std::string pattern = (folder / "tblXXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return {};
  ::close(fd);
  return dw::platform::text::FromUtf8(pattern);
}

}  // namespace dw::flowtable
