// The drop-list text of the band kinds, made from their rows.
#include "layouter/model/belt_kinds.h"

#include <string>

#include "layouter/model/layouter_strings.h"

namespace dw::layouter {

std::wstring BeltKindNames(std::span<const BeltKind> kinds, Language language) {
  std::wstring items;
  for (const BeltKind& kind : kinds) {
    const wchar_t* name = language == Language::English ? kind.english : kind.japanese;
    if (name != nullptr) items += name;
    items += L'\n';
  }
  return items;
}

std::span<const StringResource> BeltKindStringTable() {
  // Made once; the module keeps pointers into these texts for the program's life.
  static const std::wstring japanese = BeltKindNames(kBeltKinds, Language::Japanese);
  static const std::wstring english = BeltKindNames(kBeltKinds, Language::English);
  static const StringResource table[] = {{IDS_BELT_KIND_ITEMS, japanese.c_str(), english.c_str()}};
  return table;
}

}  // namespace dw::layouter
