#pragma once
// Gives each test its own settings folder below the one the test build names (DW_CONFIG_HOME),
// so tests of one program never see each other's keys, and puts the previous folder back
// afterwards.
#include <filesystem>
#include <string>

#include "test_support/scoped_env.h"

namespace dw::test {

class ScopedConfigHome {
 public:
  // A fresh "Suite.Name" folder below DW_CONFIG_HOME (below the system's temporary folder when
  // the program runs outside the test build and the variable is unset).
  ScopedConfigHome();
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

  const std::filesystem::path& Dir() const { return m_dir; }
  // The settings files of the two roots inside it.
  std::filesystem::path UserFile() const { return m_dir / "user" / "registry.txt"; }
  std::filesystem::path MachineFile() const { return m_dir / "machine" / "registry.txt"; }

 private:
  std::filesystem::path m_dir;
  ScopedEnv m_variable;
};

}  // namespace dw::test
