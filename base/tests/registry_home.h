/*
 * Constructing a ScopedConfigHome empties and recreates a folder named after the running test and
 * points DW_CONFIG_HOME at it; destruction restores the variable but leaves the folder on disk.
 * The free helpers read and write whole files in binary, so a test can plant or inspect a store
 * byte for byte. The variable belongs to the whole process, so nested objects must end in reverse
 * order.
 */
#pragma once
// Gives each test its own settings folder below the one the test build names, so tests of one
// program never see each other's keys, and puts the previous folder back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dw::test {

class ScopedConfigHome {
 public:
  ScopedConfigHome() {
    const char* previous = std::getenv("DW_CONFIG_HOME");
    if (previous) m_previous = previous;
    const std::filesystem::path base = previous ? std::filesystem::path(previous) : std::filesystem::path(DW_TEST_OUT);
    // This is null outside a running test, so the object must be a local or a fixture member, not
    // a global.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = base / (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    setenv("DW_CONFIG_HOME", m_dir.c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (m_previous.empty()) {
      unsetenv("DW_CONFIG_HOME");
    } else {
      setenv("DW_CONFIG_HOME", m_previous.c_str(), 1);
    }
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

  const std::filesystem::path& Dir() const { return m_dir; }
  std::filesystem::path UserFile() const { return m_dir / "user" / "registry.txt"; }
  std::filesystem::path MachineFile() const { return m_dir / "machine" / "registry.txt"; }

 private:
  std::string m_previous;
  std::filesystem::path m_dir;
};

inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace dw::test
