/*
 * Shortens texts by counting wchar_t units; ShownLines cuts at newlines and passes each piece to
 * ShownText, so the limit applies per line and not to the whole text.
 */
#include "base/text/shown_text.h"

namespace dw {

std::wstring ShownText(std::wstring_view text, std::size_t limit) {
  // A limit of 0 means no shortening, which also keeps `limit - 1` below from wrapping around.
  if (text.size() <= limit || limit == 0) return std::wstring(text);
  std::wstring shown(text.substr(0, limit - 1));
  shown += L'\u2026';
  return shown;
}

std::wstring ShownLines(std::wstring_view text, std::size_t limit) {
  std::wstring shown;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(L'\n', start);
    shown += ShownText(text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start), limit);
    if (end == std::wstring_view::npos) break;
    shown += L'\n';
    start = end + 1;
  }
  return shown;
}

}  // namespace dw
