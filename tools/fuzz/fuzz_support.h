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
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/base/object_types.h"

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

// A stored value that a reader took for a number and got no finite one from ("inf", "nan",
// "1e999"): the fault the readers must not let through. A text that is no number at all is not
// this check's business. Stops the run with the value when one is found.
inline void CheckNotInfinite(const std::wstring& value, const char* kind, const std::wstring& name) {
  if (value.empty()) return;
  wchar_t* end = nullptr;
  const double read = std::wcstod(value.c_str(), &end);
  if (end == value.c_str() || (read == read && read - read == 0.0)) return;
  std::fprintf(stderr, "%s %ls holds no finite number: \"%ls\"\n", kind, name.c_str(), value.c_str());
  std::abort();
}

// The record definitions of the shipped defaults file, installed once (the readers take their
// new records' attributes from them); DW_FUZZ_DEFAULTS names the file, else the source tree's.
inline void InstallShippedDefaults() {
  static const bool installed = [] {
    const char* named = std::getenv("DW_FUZZ_DEFAULTS");
    const std::string path = named ? named : DW_FUZZ_SOURCE_DIR "/support/zudata_default.txt";
    auto* defaults = new CObDefManager;
    std::wstring message;
    const std::wstring wide(path.begin(), path.end());
    if (!defaults->ReadDefFile(wide, message)) {
      std::fprintf(stderr, "the defaults file %s cannot be read: %ls\n", path.c_str(), message.c_str());
      std::abort();
    }
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
    return true;
  }();
  (void)installed;
}

// Every attribute of every stored record that the record definitions give a number ("0",
// "0.0000000000000") holds a finite one, or a text that is no number.
// DW_FUZZ_VERBOSE set: each kind's records and numbers checked, on the standard error (to see
// how far a seed gets).
inline void CheckStoredNumbers(const CObjectManager& store) {
  const bool verbose = std::getenv("DW_FUZZ_VERBOSE") != nullptr;
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind) {
    const dw::CObjectContainer* container = store.GetContainer(kind);
    if (container == nullptr || container->GetObjectList().empty() || gpObDefManager == nullptr) continue;
    dw::CAttributeMap defaults;
    const std::wstring& name = objectdata::Type2Name(kind);
    if (!gpObDefManager->GetDefValue(name, defaults)) continue;
    std::size_t numbers = 0;
    for (const auto& record : container->GetObjectList()) {
      for (const auto& [key, value] : record->GetSubAttribute()) {
        const auto shape = defaults.Lookup(key);
        if (!shape) continue;
        const std::wstring model = shape->str();
        wchar_t* end = nullptr;
        std::wcstod(model.c_str(), &end);
        if (model.empty() || end != model.c_str() + model.size()) continue;
        CheckNotInfinite(value.str(), "a record of kind", name + L" " + std::wstring(key));
        ++numbers;
        if (verbose) std::fprintf(stderr, "  %ls %ls = %ls\n", name.c_str(), std::wstring(key).c_str(), value.str().c_str());
      }
    }
    if (verbose)
      std::fprintf(stderr, "%ls: %zu records, %zu numbers\n", name.c_str(), container->GetObjectList().size(), numbers);
  }
}

}  // namespace dw::fuzz
