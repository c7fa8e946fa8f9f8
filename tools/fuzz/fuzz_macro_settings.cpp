// The string-macro settings over any settings file: read, taken as the dialog's OK takes them,
// written back and read again, every definition of every kind comes back equal.
#include <cstdint>
#include <string>
#include <vector>

#include "app/macros/autostring_settings.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("hxsys.ini", data, size, placed);
  const auto file = placedInput.Path();
  dw::platform::ini::ClearProfileCache();
  const std::wstring path = dw::platform::text::FromUtf8(file.string());
  dw::macros::CAutostringSettings settings;
  settings.ReadSettingFile(path);
  settings.FillLists();
  settings.Accept();
  std::vector<std::wstring> failed;
  // A file whose encoding cannot hold a value read from it is refused whole; nothing to compare.
  if (!settings.WriteSettingFile(path, failed)) return 0;
  dw::macros::CAutostringSettings again;
  again.ReadSettingFile(path);
  for (const dw::macros::AutostringKind& kind : dw::macros::kAutostringKinds) {
    const auto& before = settings.Kind(kind.kindCode).definitions;
    const auto& after = again.Kind(kind.kindCode).definitions;
    if (before.size() != after.size()) {
      std::fprintf(stderr, "kind %u: %zu definitions written, %zu read back\n", kind.kindCode, before.size(), after.size());
      std::abort();
    }
    for (std::size_t i = 0; i < before.size(); ++i)
      if (!before[i]->Equals(*after[i])) {
        std::fprintf(stderr, "kind %u: definition %zu reads back changed\n", kind.kindCode, i + 1);
        std::abort();
      }
  }
  return 0;
}
