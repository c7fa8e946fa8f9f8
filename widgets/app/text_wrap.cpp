#include "widgets/app/text_wrap.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace dw {
namespace {

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// Characters set in a full-width cell: CJK ideographs, kana, Hangul, full-width forms. Lines
// of such text break between any two of them.
bool IsWide(wchar_t c) {
  const auto u = static_cast<uint32_t>(c);
  return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF9F) ||
         (u >= 0xFFE0 && u <= 0xFFE6) || u >= 0x20000;
}

// Japanese line breaking: these never begin a line...
bool MayNotStartLine(wchar_t c) {
  static constexpr wchar_t kChars[] =
      L"、。，．・：；？！ー―～…‥）〕］｝〉》」』】〙〗”’ゝゞヽヾ々"
      L"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      L"｡｣､･ｧｨｩｪｫｬｭｮｯｰ"
      L")]},.:;!?%";
  return c != 0 && std::wcschr(kChars, c) != nullptr;
}

// ...and these never end one.
bool MayNotEndLine(wchar_t c) {
  static constexpr wchar_t kChars[] = L"（〔［｛〈《「『【〘〖“‘｢([{";
  return c != 0 && std::wcschr(kChars, c) != nullptr;
}

// Whether a line may end before text[i] (0 < i < size).
bool IsBreakBefore(std::wstring_view text, std::size_t i) {
  const wchar_t before = text[i - 1];
  const wchar_t at = text[i];
  if (IsSpace(at)) return !IsSpace(before);  // the run of spaces goes with the break
  if (MayNotStartLine(at) || MayNotEndLine(before)) return false;
  if (IsSpace(before)) return false;  // the break was at the start of the run
  // After a separator inside a path, but not after the one a path begins with.
  if (IsSeparator(before)) return !IsSeparator(at) && i >= 2 && !IsSpace(text[i - 2]);
  return IsWide(before) || IsWide(at);
}

std::wstring_view TrimRight(std::wstring_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool HasContent(std::wstring_view s) { return !TrimRight(s).empty(); }

void WrapParagraph(std::wstring_view text, double maxWidth, const TextMeasure& measure, std::wstring& out) {
  std::size_t start = 0;
  bool first = true;
  while (start < text.size() || first) {
    if (!first) out += L'\n';
    first = false;
    const std::wstring_view rest = text.substr(start);
    if (measure(TrimRight(rest)) <= maxWidth) {
      out += TrimRight(rest);
      return;
    }
    // The longest piece from the start that fits (one character at least).
    std::size_t fit = start + 1;
    while (fit < text.size()) {
      const std::wstring_view piece = text.substr(start, fit + 1 - start);
      if (!IsSpace(text[fit]) && measure(TrimRight(piece)) > maxWidth) break;
      ++fit;
    }
    // The last opportunity within it; none: between the last two characters that fit.
    std::size_t end = fit;
    for (std::size_t i = std::min(fit, text.size() - 1); i > start; --i) {
      if (IsBreakBefore(text, i) && HasContent(text.substr(start, i - start))) {
        end = i;
        break;
      }
    }
    out += TrimRight(text.substr(start, end - start));
    start = end;
    while (start < text.size() && IsSpace(text[start])) ++start;
  }
}

}  // namespace

std::wstring WrapText(std::wstring_view text, double maxWidth, const TextMeasure& measure) {
  std::wstring out;
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = text.find(L'\n', start);
    WrapParagraph(text.substr(start, lf == std::wstring_view::npos ? std::wstring_view::npos : lf - start), maxWidth,
                  measure, out);
    if (lf == std::wstring_view::npos) break;
    out += L'\n';
    start = lf + 1;
  }
  return out;
}

}  // namespace dw
