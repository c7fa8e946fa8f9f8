// The search of the pipe-section view's pipe-class combo box: the next match without case, wrapping
// round.
#include "app/shell/model/section_combo_rule.h"

#include <cwctype>

namespace dw::shell {

namespace {

bool EqualNoCase(const std::wstring& a, size_t length, const std::wstring& b) {
  if (a.size() < length || b.size() < length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

// Walks the list once from the item after `current`, wrapping around.
template <typename Match>
int32_t FindAfter(const std::vector<std::wstring>& items, int32_t current, Match match) {
  const auto n = static_cast<int32_t>(items.size());
  if (n == 0) return -1;
  const int32_t start = current < 0 || current >= n ? 0 : current + 1;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = (start + k) % n;
    if (match(items[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

}  // namespace

int32_t FindSectionComboItem(const std::vector<std::wstring>& items, int32_t current, const std::wstring& text) {
  if (text.empty()) return -1;
  const int32_t exact = FindAfter(items, current, [&](const std::wstring& item) {
    return item.size() == text.size() && EqualNoCase(item, text.size(), text);
  });
  if (exact >= 0) return exact;
  return FindAfter(items, current, [&](const std::wstring& item) { return EqualNoCase(item, text.size(), text); });
}

}  // namespace dw::shell
