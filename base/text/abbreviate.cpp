#include "base/text/abbreviate.h"

namespace {

bool IsAbbrevSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Index of the first separator at or after `from`, or npos.
std::size_t NextSeparator(const std::wstring& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (IsAbbrevSeparator(s[i])) return i;
  }
  return std::wstring::npos;
}

// Index of the separator that ends the part that always stays: the volume ("C:", "\\server"
// or the root "/") and, when there is a directory beyond it, the first directory (or share).
std::size_t KeptPrefixEnd(const std::wstring& path, std::size_t nameLength) {
  const std::size_t length = path.size();
  std::size_t i = 2;  // behind "C:" or the two leading separators of a network path
  if (length >= 2 && IsAbbrevSeparator(path[0]) && !IsAbbrevSeparator(path[1])) {
    i = 0;  // a root-relative path: the volume is the root itself
  } else if (length >= 3 && IsAbbrevSeparator(path[0]) && IsAbbrevSeparator(path[1]) && !IsAbbrevSeparator(path[2])) {
    i = NextSeparator(path, 2);  // between server and share
    if (i == std::wstring::npos) return i;
  }
  if (length - nameLength > 3) i = NextSeparator(path, i + 1);
  return i;
}

}  // namespace

void zun_abbreviate_name(std::wstring& path, int32_t maxLength, int32_t keepName) {
  const auto length = static_cast<int64_t>(path.size());
  const std::size_t lastSeparator = path.find_last_of(L"\\/:");
  const std::wstring name = lastSeparator == std::wstring::npos ? path : path.substr(lastSeparator + 1);
  const auto nameLength = static_cast<int64_t>(name.size());

  if (maxLength >= length) return;
  if (maxLength < nameLength) {
    path = keepName != 0 ? name : std::wstring();
    return;
  }

  const std::size_t prefix = KeptPrefixEnd(path, name.size());
  // Without a separator to keep the name is all that can be shown.
  if (prefix == std::wstring::npos || prefix >= path.size() || !IsAbbrevSeparator(path[prefix]) ||
      maxLength < static_cast<int64_t>(prefix) + 5 + nameLength) {
    path = name;
    return;
  }

  for (std::size_t at = prefix; at != std::wstring::npos; at = NextSeparator(path, at + 1)) {
    const auto rest = static_cast<int64_t>(path.size() - at);
    if (static_cast<int64_t>(prefix) + 4 + rest <= maxLength) {
      const wchar_t separator = path[prefix];
      path = path.substr(0, prefix) + separator + L"..." + path.substr(at);
      return;
    }
  }
  path = name;  // the name follows a ':' rather than a separator: nothing shorter fits
}
