/*
 * Gives the running test an empty folder named after it, and moves file contents as raw bytes, so
 * line ends and zero bytes pass unchanged.
 */
#include "test_support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace dw::test {

std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

std::filesystem::path FreshFolder(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Call it inside a running test: outside one the name is empty, and the folder emptied is the root
// itself.
std::filesystem::path ScratchFolder(const std::filesystem::path& root) { return FreshFolder(root / CurrentTestName()); }

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes) {
  // A bare file name has an empty parent path, which create_directories can't make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace dw::test
