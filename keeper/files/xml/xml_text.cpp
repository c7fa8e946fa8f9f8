/*
 * Converts between the parser's UTF-16 and texts of one code point per wchar_t, and compares
 * names. Surrogate pairs are joined on the way in and split on the way out, and a lone surrogate
 * becomes U+FFFD both ways. AssignWString and EqualsName take a fast path for texts without
 * surrogates and fall back to the joining conversion when they meet one.
 */
#include "keeper/files/xml/xml_text.h"

namespace dw::xml {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; }

}  // namespace

void AppendCodePoints(std::wstring& out, const XMLCh* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The result needs a
      // wchar_t of more than 16 bits.
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      out.push_back(static_cast<wchar_t>(cp));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out.push_back(kReplacement);
    } else {
      out.push_back(static_cast<wchar_t>(u));
    }
  }
}

std::wstring ToWString(const XMLCh* text, std::size_t length) {
  std::wstring out;
  if (!text) return out;
  out.reserve(length);
  AppendCodePoints(out, text, length);
  return out;
}

void AssignWString(std::wstring& out, const XMLCh* text) {
  out.clear();
  if (!text) return;
  // Counted first, then widened in one loop the compiler vectorises into the room the text
  // already has; a surrogate met on the way sends the text through the joining path instead.
  std::size_t n = 0;
  while (text[n]) ++n;
  out.resize(n);
  wchar_t* to = out.data();
  bool plain = true;  // no surrogates: one unit is one character
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t u = text[i];
    plain &= u < 0xD800 || u > 0xDFFF;
    to[i] = static_cast<wchar_t>(u);
  }
  if (plain) return;
  // The loop above stored the halves of a pair as separate characters, so its result is dropped
  // and built again.
  out.clear();
  AppendCodePoints(out, text, n);
}

bool EqualsName(const XMLCh* text, std::wstring_view name) {
  if (!text) return false;
  std::size_t i = 0;
  for (; text[i] && i < name.size(); ++i) {
    const char16_t u = text[i];
    // A pair is two units in text but one character in name, so a single index could no longer
    // walk both.
    if (u >= 0xD800 && u <= 0xDFFF) return ToWString(text) == name;  // rare: compare converted
    if (static_cast<wchar_t>(u) != name[i]) return false;
  }
  // Both must end together: AB against ABC stops at i = 2 and is refused.
  return text[i] == 0 && i == name.size();
}

std::wstring ToWString(const XMLCh* text) {
  if (!text) return {};
  std::size_t n = 0;
  while (text[n]) ++n;
  return ToWString(text, n);
}

std::u16string ToXmlString(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t ch : text) {
    const auto cp = static_cast<char32_t>(ch);
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(static_cast<char16_t>(kReplacement));
    } else if (cp >= 0x10000) {
      // For 0x1F600 the remainder is 0xF600: its upper bits 0x3D give D83D, its low ten bits 0x200
      // give DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace dw::xml
