#pragma once
// The loop that fills a note or size template (not exported): literal text is copied, every
// token from the opener through the next "]" is a key, compared upper-cased. An opener without
// a closing bracket copies the rest of the text once, unchanged.
#include <cwctype>
#include <optional>
#include <string>

namespace dw::macro {

inline std::wstring UpperKey(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return text;
}

inline std::wstring TrimmedValue(const std::wstring& text) {
  const wchar_t* blanks = L" \t\r\n\f\v\u3000";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

struct TemplateRules {
  const wchar_t* opener = L"[M:";
  // Values lose their outer white space, and an empty value drops the key (notes); otherwise
  // an empty value puts the key back (size templates).
  bool notes = true;
};

// valueOf(key) gives the key's value, or nullopt for a key it does not know (the key stays).
template <class ValueOf>
std::wstring ExpandTemplate(const std::wstring& text, const TemplateRules& rules, ValueOf valueOf) {
  const std::wstring opener = rules.opener;
  std::wstring out;
  std::size_t read = 0;
  for (;;) {
    const std::size_t open = text.find(opener, read);
    if (open == std::wstring::npos) break;
    out.append(text, read, open - read);
    const std::size_t close = text.find(L']', open);
    if (close == std::wstring::npos) {
      out.append(text, open, std::wstring::npos);
      return out;
    }
    const std::wstring key = UpperKey(text.substr(open, close - open + 1));
    const std::optional<std::wstring> known = valueOf(key);
    std::wstring value = known ? *known : key;
    if (rules.notes) {
      value = TrimmedValue(value);
    } else if (value.empty()) {
      value = key;
    }
    out += value;
    read = close + 1;
  }
  out.append(text, read, std::wstring::npos);
  return out;
}

}  // namespace dw::macro
