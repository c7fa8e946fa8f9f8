#pragma once
// The writer scans' two halves: a store made hostile (every real-valued attribute of every record
// set to one value at the ends of what a double holds) and the search of a written text for a
// word that stands for no number ("inf", "infinity", "nan", any case, as a word of its own).
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "keeper/store/kind_orders.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace dw::test {

// "line N: ..." with the text around the first such word; empty when there is none.
inline std::string WordForNoNumber(const std::wstring& text) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\n') ++line;
    if (i > 0 && std::iswalnum(text[i - 1])) continue;
    std::wstring word;
    for (std::size_t j = i; j < text.size() && std::iswalpha(text[j]) && word.size() < 9; ++j)
      word += static_cast<wchar_t>(std::towlower(text[j]));
    if (word == L"inf" || word == L"infinity" || word == L"nan")
      return "line " + std::to_string(line) + ": ..." + platform::text::ToUtf8(text.substr(i < 40 ? 0 : i - 40, 60));
  }
  return {};
}

// A real-valued attribute: its stored text reads whole as a number with a point or an exponent
// (identifiers, counts and flags are integers and keep the web's shape).
inline bool IsRealText(const std::wstring& text) {
  if (text.empty() || text.find_first_of(L".eE") == std::wstring::npos) return false;
  wchar_t* end = nullptr;
  std::wcstod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// Sets every real-valued attribute of every record the store holds to `value`; the count set.
inline std::size_t SetEveryRealNumber(CObjectManager& store, const wchar_t* value) {
  std::size_t set = 0;
  for (int32_t kind = 0; kind < kStoredKindCount; ++kind) {
    const CObjectContainer* container = store.GetContainer(kind);
    if (container == nullptr) continue;
    for (const auto& record : container->GetObjectList()) {
      std::vector<std::wstring> keys;
      for (const auto& [key, text] : record->GetSubAttribute())
        if (IsRealText(text.str())) keys.emplace_back(key);
      for (const std::wstring& key : keys) {
        record->WriteSubAttribute(key.c_str(), value);
        ++set;
      }
    }
  }
  return set;
}

// The values the scans set: the largest doubles (whose sums overflow), the most negative, one
// below the normal range, and zero (whose quotients do).
inline const std::vector<const wchar_t*>& HostileRealTexts() {
  static const std::vector<const wchar_t*> texts{L"1e308", L"-1e308", L"1.7976931348623157e308", L"4.9e-324", L"0.0"};
  return texts;
}

}  // namespace dw::test
