/*
 * Makes the test's settings folder and points DW_CONFIG_HOME at it for the object's lifetime.
 */
#include "test_support/config_home.h"

#include <cstdlib>

#include "test_support/scratch_folder.h"

namespace dw::test {

namespace {

std::filesystem::path OwnFolder() {
  const char* outer = std::getenv("DW_CONFIG_HOME");
  const std::filesystem::path base =
      outer && *outer ? std::filesystem::path(outer) : std::filesystem::temp_directory_path() / "dw-test-config";
  return FreshFolder(base / CurrentTestName());
}

}  // namespace

// m_dir is declared first, so OwnFolder reads the outer value before m_variable replaces it.
ScopedConfigHome::ScopedConfigHome() : m_dir(OwnFolder()), m_variable("DW_CONFIG_HOME", m_dir.string()) {}

}  // namespace dw::test
