// The data-file reader over any bytes, as the catalogue editors open a pipe-section (".hxs") or
// manhole (".hxm") catalogue and as New Project merges one over the shipped catalogues. The
// first byte chooses the file's name and whether it is merged; the rest is the file. Whatever
// the reader kept: every stored number finite, and the store, saved, reads back whole (each kind
// with as many records as were saved).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

std::size_t RecordsOf(const CObjectManager& store, int32_t kind) {
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container == nullptr ? 0 : container->GetObjectList().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  dw::fuzz::InstallShippedDefaults();
  dw::CScriptedUserInterface ui;  // every question answered with its default, nothing shown
  dw::CUserInterfaceScope scope(ui);
  const uint8_t options = data[0];
  const dw::fuzz::CPlacedInput placedInput((options & 1) ? "input.hxm" : "input.hxs", data + 1, size - 1, placed);
  const auto file = placedInput.Path();
  CObjectManager store;
  std::wstring message;
  if (options & 2) {
    // New Project: the shipped catalogues first, the file merged over them.
    for (const char* shipped : {"/support/standard.hxs", "/support/standard.hxm"}) {
      const std::string path = std::string(DW_FUZZ_SOURCE_DIR) + shipped;
      if (!store.CreatePipeObjectFromFile(std::wstring(path.begin(), path.end()), message, true)) {
        std::fprintf(stderr, "the shipped catalogue %s cannot be read: %ls\n", path.c_str(), message.c_str());
        std::abort();
      }
    }
  }
  if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), message, (options & 2) != 0)) return 0;
  dw::fuzz::CheckStoredNumbers(store);

  const auto saved = dw::fuzz::ScratchFile((options & 1) ? "saved.hxm" : "saved.hxs");
  if (!dw::SavePipeDataFile(store, dw::TextFromPath(saved), 13, message)) return 0;
  CObjectManager again;
  if (!dw::CreatePipeObjectFromFile(again, dw::TextFromPath(saved), message, false)) {
    std::fprintf(stderr, "a saved store does not read back: %ls\n", message.c_str());
    std::abort();
  }
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind)
    if (RecordsOf(store, kind) != RecordsOf(again, kind)) {
      std::fprintf(stderr, "kind %ls: %zu records saved, %zu read back\n", objectdata::Type2Name(kind).c_str(),
                   RecordsOf(store, kind), RecordsOf(again, kind));
      std::abort();
    }
  return 0;
}
