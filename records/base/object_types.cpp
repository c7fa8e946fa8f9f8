#include "records/base/object_types.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace objectdata {
namespace {

struct KindName {
  OBJECTTYPE type;
  const wchar_t* name;
};

constexpr KindName kKinds[] = {
#define DW_OBJECT_TYPE_ROW(e, n, name) {e, name},
    DW_OBJECT_TYPE_TABLE(DW_OBJECT_TYPE_ROW)
#undef DW_OBJECT_TYPE_ROW
};
static_assert(std::size(kKinds) == kObjectTypeCount);

// Both lookups are built once from the one table: by number, and by name in ordinal order.
struct Tables {
  std::array<std::wstring, kObjectTypeCount> byNumber;
  std::array<KindName, kObjectTypeCount> byName;

  Tables() {
    for (int32_t i = 0; i < kObjectTypeCount; ++i) {
      byNumber[static_cast<std::size_t>(kKinds[i].type)] = kKinds[i].name;
      byName[static_cast<std::size_t>(i)] = kKinds[i];
    }
    std::sort(byName.begin(), byName.end(), [](const KindName& a, const KindName& b) {
      return std::wstring_view(a.name) < std::wstring_view(b.name);
    });
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

// Built when the library is loaded, before any caller can look a kind up.
[[maybe_unused]] const Tables& g_builtAtLoad = TheTables();

}  // namespace

const std::wstring& Type2Name(int32_t type) {
  static const std::wstring empty;
  if (type < 0 || type >= kObjectTypeCount) return empty;
  return TheTables().byNumber[static_cast<std::size_t>(type)];
}

OBJECTTYPE Name2Type(const std::wstring& name) {
  const auto& byName = TheTables().byName;
  const std::wstring_view key(name);
  auto it = std::lower_bound(byName.begin(), byName.end(), key,
                             [](const KindName& k, std::wstring_view n) { return std::wstring_view(k.name) < n; });
  return (it != byName.end() && std::wstring_view(it->name) == key) ? it->type : NOTYPE;
}

}  // namespace objectdata
