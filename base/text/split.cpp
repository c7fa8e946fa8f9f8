/*
 * Cuts texts into fields and searches lists from the back. Both splitters clear the caller's
 * vector first, so nothing from an earlier call remains, and both end a real split by dropping one
 * empty last piece.
 */
#include "base/text/split.h"

#include <cwchar>

namespace {

// The last piece is dropped when it is empty, so one trailing separator adds nothing.
void DropEmptyLast(std::vector<std::wstring>& fields) {
  if (!fields.empty() && fields.back().empty()) fields.pop_back();
}

}  // namespace

void zun_parse_string(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& fields) {
  fields.clear();
  if (!text || !*text) return;
  const std::wstring_view set = delimiters ? std::wstring_view(delimiters) : std::wstring_view();
  std::wstring piece;
  for (const wchar_t* p = text; *p; ++p) {
    if (set.find(*p) != std::wstring_view::npos) {
      fields.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it must be cleared before it collects the
      // next field.
      piece.clear();
    } else {
      piece.push_back(*p);
    }
  }
  fields.push_back(std::move(piece));
  DropEmptyLast(fields);
}

void zun_parse_string_empty(const wchar_t* text, const wchar_t* separator, std::vector<std::wstring>& fields) {
  fields.clear();
  const std::wstring_view t = text ? std::wstring_view(text) : std::wstring_view();
  const std::wstring_view sep = separator ? std::wstring_view(separator) : std::wstring_view();
  // An empty separator must not reach the loop below: find would match it at `start` again and
  // again without advancing.
  if (sep.empty() || t.find(sep) == std::wstring_view::npos) {
    if (!t.empty()) fields.emplace_back(t);
    return;
  }
  std::size_t start = 0;
  // For "a::b" and "::" the match at 1 yields "a", start becomes 3, and the rest, "b", is added
  // after the loop.
  for (std::size_t at = t.find(sep); at != std::wstring_view::npos; at = t.find(sep, start)) {
    fields.emplace_back(t.substr(start, at - start));
    start = at + sep.size();
  }
  fields.emplace_back(t.substr(start));
  DropEmptyLast(fields);
}

int32_t zun_search_string(const std::vector<std::wstring>& list, const wchar_t* text) {
  const std::wstring_view wanted = text ? std::wstring_view(text) : std::wstring_view();
  // The test comes before the decrement, so the unsigned index never wraps and an empty list gives
  // -1.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == wanted) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t zun_search_uint(const std::vector<uint32_t>& list, uint32_t value) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == value) return static_cast<int32_t>(i);
  }
  return -1;
}
