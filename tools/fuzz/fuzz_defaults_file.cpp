// The defaults file over any bytes, as the programs read the support set's record defaults (and
// the catalogue editors their own): whatever it says, the reading ends; a file read as sound is
// saved as the editors save it and reads back with the same sets, in order, pair for pair.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

// The sets as one text: each set's name, then its pairs in order.
std::wstring Account(const CObDefManager& defaults) {
  std::wstring text;
  for (const auto& set : defaults.GetDefList()) {
    text += L"[" + set->GetObjName() + L"]";
    for (const auto& [key, value] : set->GetSubattribute()) text += std::wstring(key) + L"=" + value.str() + L";";
    text += L"\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("defaults.txt", data, size, placed);
  const std::wstring file = dw::TextFromPath(placedInput.Path());
  CObDefManager defaults;
  std::wstring message;
  if (!defaults.ReadDefFile(file, message)) return 0;
  if (defaults.GetDefList().empty()) return 0;
  defaults.SetEditFlg(true);
  const std::wstring saved = dw::TextFromPath(dw::fuzz::ScratchFile("saved-defaults.txt"));
  if (defaults.SaveDefFile(saved, L"fuzz", message) != CObDefManager::kSaveDone) return 0;
  CObDefManager again;
  if (!again.ReadDefFile(saved, message)) {
    std::fprintf(stderr, "saved defaults do not read back: %ls\n", message.c_str());
    std::abort();
  }
  if (Account(again) != Account(defaults)) {
    std::fprintf(stderr, "saved defaults read back otherwise:\n%ls\n----\n%ls\n", Account(defaults).c_str(),
                 Account(again).c_str());
    std::abort();
  }
  return 0;
}
