#pragma once
// What the fuzz targets share: the input written to a file of the process's own scratch folder
// (the readers read files), a message output that keeps nothing, and the check that no value a
// reader stored is a word for a number no reader takes back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/app/user_interface.h"

namespace dw::fuzz {

inline std::filesystem::path ScratchFile(const char* name) {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path f = std::filesystem::temp_directory_path() / ("dw-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder / name;
}

inline std::filesystem::path WriteInput(const char* name, const uint8_t* data, size_t size) {
  const std::filesystem::path file = ScratchFile(name);
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  return file;
}

class CQuietOutput : public IMessageOutput {
 public:
  void ShowMessage(const std::wstring&) override {}
  void Beep() override {}
};

// A value a writer stored as a number must read back as a finite one: "inf", "nan" or an
// exponent beyond a double's range are the fault the readers must not let through. Stops the run
// with the value when one is found.
inline void CheckFiniteNumber(const std::wstring& value, const char* where) {
  if (value.empty()) return;
  wchar_t* end = nullptr;
  const double read = std::wcstod(value.c_str(), &end);
  if (end == value.c_str() + value.size() && read == read && read - read == 0.0) return;
  std::fprintf(stderr, "%s holds no finite number: \"%ls\"\n", where, value.c_str());
  std::abort();
}

}  // namespace dw::fuzz
