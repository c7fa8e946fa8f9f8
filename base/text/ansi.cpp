#include "base/text/ansi.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace cp = dw::platform::text;

std::unique_ptr<char[]> zun_wchar2char(const wchar_t* text) {
  const std::string bytes = cp::ToCp932(text ? std::wstring_view(text) : std::wstring_view());
  // One byte beyond the terminator, as callers of the narrow writers have always had.
  auto out = std::make_unique<char[]>(bytes.size() + 2);
  std::memcpy(out.get(), bytes.data(), bytes.size());
  out[bytes.size()] = '\0';
  out[bytes.size() + 1] = '\0';
  return out;
}

int32_t zun_exist_zenkaku(const wchar_t* text) {
  if (!text) return 0;
  for (const char b : cp::ToCp932(text)) {
    if (cp::IsCp932LeadByte(static_cast<unsigned char>(b))) return 1;
  }
  return 0;
}

namespace {

// The text as UTF-16 code units: the notation is defined on units, and a character above
// U+FFFF takes two of them. Values beyond U+10FFFF are not characters and count as U+FFFD.
std::vector<uint32_t> Utf16Units(std::wstring_view text) {
  std::vector<uint32_t> units;
  units.reserve(text.size());
  for (const wchar_t ch : text) {
    auto cp = static_cast<uint32_t>(ch);
    if (cp > 0x10FFFF) cp = 0xFFFD;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units.push_back(0xD800 + (cp >> 10));
      units.push_back(0xDC00 + (cp & 0x3FF));
    } else {
      units.push_back(cp);
    }
  }
  return units;
}

bool IsHighSurrogate(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::wstring zun_UTF16BEtoScalar(const wchar_t* text, bool keepIfCodePage932, bool withBackslash) {
  const std::wstring_view t = text ? std::wstring_view(text) : std::wstring_view();
  if (keepIfCodePage932 && cp::IsCp932Representable(t)) return std::wstring(t);

  const wchar_t* pairFormat = withBackslash ? L"\\U+%06x" : L"U+%06x";
  const wchar_t* unitFormat = withBackslash ? L"\\U+%04x" : L"U+%04x";
  const std::vector<uint32_t> units = Utf16Units(t);
  std::wstring out;
  out.reserve(units.size() * 7);
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Only a high surrogate followed by a low one is a pair; combining any other surrogate with
    // its neighbour would swallow that neighbour.
    if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      const uint32_t scalar = units[i] * 1024 + units[i + 1] - 56613888;
      out += dw::FormatW(pairFormat, scalar);
      ++i;
    } else {
      out += dw::FormatW(unitFormat, units[i]);
    }
  }
  return out;
}
