#pragma once
// Switches the process to a locale that writes a decimal comma, building it locally when the
// machine has not generated it, so tests can prove that numbers ignore the process locale.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace dw::test {

inline bool UseDecimalCommaLocale() {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  const std::filesystem::path dir = std::filesystem::path(DW_TEST_OUT) / "locale";
  std::filesystem::create_directories(dir);
  const std::string cmd = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) == -1) return false;
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

}  // namespace dw::test
