// A drawing-format file over any bytes, opened as the format editor opens one (the read, then
// the migration of an older format against the shipped system settings): the first byte
// chooses a ".hxd" (code page 932) or a ".hxdx" (UTF-16) name, the rest is the file. Whatever
// the open kept: every stored number finite, and the format, saved under the same kind of
// name, opens again with as many records of each kind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "layouter/model/format_document.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

std::size_t RecordsOf(const CObjectManager& store, int32_t kind) {
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container == nullptr ? 0 : container->GetObjectList().size();
}

const std::wstring& ShippedSettings() {
  static const std::wstring path = [] {
    const std::string text = DW_FUZZ_SOURCE_DIR "/support/hxsys.ini";
    return std::wstring(text.begin(), text.end());
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  dw::fuzz::InstallShippedDefaults();
  dw::CScriptedUserInterface ui;  // every question answered with its default, nothing shown
  dw::CUserInterfaceScope scope(ui);
  const bool unicode = (data[0] & 1) != 0;
  const dw::fuzz::CPlacedInput placedInput(unicode ? "format.hxdx" : "format.hxd", data + 1, size - 1, placed);
  const auto file = placedInput.Path();
  dw::layouter::CFormatDocument format;
  std::wstring message;
  if (!format.OpenFormat(dw::TextFromPath(file), ShippedSettings(), message)) return 0;
  dw::fuzz::CheckStoredNumbers(format);

  const auto saved = dw::fuzz::ScratchFile(unicode ? "saved.hxdx" : "saved.hxd");
  if (!format.WriteFormatFile(dw::TextFromPath(saved), message)) return 0;
  dw::layouter::CFormatDocument again;
  again.LoadDefaultMaps();
  if (!again.ReadFormatFile(dw::TextFromPath(saved), message)) {
    std::fprintf(stderr, "a saved format does not open again: %ls\n", message.c_str());
    std::abort();
  }
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind)
    if (RecordsOf(format, kind) != RecordsOf(again, kind)) {
      std::fprintf(stderr, "kind %ls: %zu records saved, %zu read back\n", objectdata::Type2Name(kind).c_str(),
                   RecordsOf(format, kind), RecordsOf(again, kind));
      std::abort();
    }
  return 0;
}
