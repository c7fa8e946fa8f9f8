#pragma once
// Switches the process to a locale that writes a decimal comma, so tests can prove that numbers
// ignore the process locale. When the machine has not generated one, it is compiled once into
// the build tree (shared by every test, guarded by a lock so parallel tests wait for it).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace dw::test {

inline bool UseDecimalCommaLocale() {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  namespace fs = std::filesystem;
  const fs::path dir = DW_TEST_LOCALE_DIR;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const int lock = ::open((dir / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
  if (lock < 0) return false;
  ::flock(lock, LOCK_EX);
  const fs::path target = dir / "de_DE.UTF-8";
  if (!fs::exists(target / "LC_NUMERIC")) {
    const fs::path partial = dir / "de_DE.UTF-8.partial";
    fs::remove_all(partial, ec);
    const std::string cmd = "localedef -i de_DE -f UTF-8 '" + partial.string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != -1 && fs::exists(partial / "LC_NUMERIC")) {
      fs::remove_all(target, ec);
      fs::rename(partial, target, ec);
    }
  }
  ::flock(lock, LOCK_UN);
  ::close(lock);
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

// The locales the programs are run in: a typed number must read the same in each of them.
inline constexpr const char* kEveryLocale[] = {"C", "de_DE.UTF-8", "ja_JP.UTF-8"};

// Switches the process to one of kEveryLocale (de_DE made when missing); false when it cannot.
inline bool UseLocale(const char* name) {
  if (std::string(name) == "de_DE.UTF-8") return UseDecimalCommaLocale();
  return std::setlocale(LC_ALL, name) != nullptr;
}

}  // namespace dw::test
