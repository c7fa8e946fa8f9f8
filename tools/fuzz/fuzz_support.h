#pragma once
// What the fuzz targets share: the input written to a file of the process's own scratch folder
// (the readers read files), placed there as a file or as another kind of file, a message output that keeps nothing, and the check that no value a
// reader stored is a word for a number no reader takes back.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// What stands at the name a reader is given: a regular file of the input, a link to such a
// file, a dangling link, a named pipe or a folder (as a shared folder can hold at a person's name).
enum class PlacedKind { Regular, Link, DanglingLink, NamedPipe, Folder };

// The kind a run places its input as: an input whose first byte is 0xF8 to 0xFB places it as a
// link, a dangling link, a named pipe or a folder, and that byte is taken off; any other input is
// a regular file of all its bytes (so the seed corpora read as they always did).
inline PlacedKind TakeKind(const uint8_t*& data, size_t& size) {
  if (size == 0 || data[0] < 0xF8 || data[0] > 0xFB) return PlacedKind::Regular;
  const auto kind = static_cast<PlacedKind>(data[0] - 0xF8 + 1);
  ++data;
  --size;
  return kind;
}

// The link's target (its bytes are the input) and the dangling link's nowhere, beside the name.
inline std::filesystem::path LinkTargetOf(const std::filesystem::path& file) { return file.string() + ".target"; }
inline std::filesystem::path NowhereOf(const std::filesystem::path& file) { return file.string() + ".nowhere"; }

// Places the input at the name as the kind (whatever an earlier run left there removed first,
// never opened: a pipe left there would hold the writer).
inline std::filesystem::path WriteInput(const char* name, const uint8_t* data, size_t size,
                                        PlacedKind kind = PlacedKind::Regular) {
  const std::filesystem::path file = ScratchFile(name);
  std::error_code ec;
  std::filesystem::remove_all(file, ec);
  std::filesystem::remove(NowhereOf(file), ec);
  auto writeBytes = [&](const std::filesystem::path& at) {
    std::filesystem::remove_all(at, ec);
    std::ofstream(at, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  };
  switch (kind) {
    case PlacedKind::Regular: writeBytes(file); break;
    case PlacedKind::Link:
      writeBytes(LinkTargetOf(file));
      std::filesystem::create_symlink(LinkTargetOf(file).filename(), file, ec);
      break;
    case PlacedKind::DanglingLink: std::filesystem::create_symlink(NowhereOf(file).filename(), file, ec); break;
    case PlacedKind::NamedPipe: ::mkfifo(file.c_str(), 0644); break;
    case PlacedKind::Folder: std::filesystem::create_directory(file, ec); break;
  }
  return file;
}

// After the run: nothing outside the name was touched through what stood there. The link's
// target keeps the input's bytes and a dangling link made no file where it points (a target
// that writes the file back may replace what stood at the name itself, never what a link
// names). Stops the run otherwise.
inline void CheckPlacedUntouched(const std::filesystem::path& file, PlacedKind kind, const uint8_t* data, size_t size) {
  std::error_code ec;
  bool kept = true;
  if (kind == PlacedKind::Link) {
    std::ifstream in(LinkTargetOf(file), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kept = bytes == std::string(reinterpret_cast<const char*>(data), size);
  } else if (kind == PlacedKind::DanglingLink) {
    kept = !std::filesystem::exists(std::filesystem::symlink_status(NowhereOf(file), ec));
  }
  if (kept) return;
  std::fprintf(stderr, "the run changed what a link at %s names (kind %d)\n", file.c_str(), static_cast<int>(kind));
  std::abort();
}

// The input placed at a name for one run, checked untouched when the run's read is over.
class CPlacedInput {
 public:
  CPlacedInput(const char* name, const uint8_t* data, size_t size, PlacedKind kind)
      : m_path(WriteInput(name, data, size, kind)), m_kind(kind), m_bytes(reinterpret_cast<const char*>(data), size) {}
  ~CPlacedInput() {
    CheckPlacedUntouched(m_path, m_kind, reinterpret_cast<const uint8_t*>(m_bytes.data()), m_bytes.size());
  }
  CPlacedInput(const CPlacedInput&) = delete;
  CPlacedInput& operator=(const CPlacedInput&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
  PlacedKind m_kind;
  std::string m_bytes;
};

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
