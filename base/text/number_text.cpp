#include "base/text/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text/format.h"

namespace {

// The runtime's digit conversion has always had a 349-byte buffer: digits before the point, the requested decimals and the terminator must
// fit into 349 bytes; longer results are a conversion error.
constexpr std::size_t kDigitBufferSize = 349;

// Rounds the non-negative value to `decimals` places, halves away from zero, and writes it
// as "I.F" (no fraction digits but the point for 0 decimals). False when too long.
bool RoundedText(double magnitude, int32_t decimals, std::string& out) {
  if (decimals >= static_cast<int32_t>(kDigitBufferSize)) return false;
  const std::size_t intDigits = magnitude < 1.0 ? 0 : dw::FormatA("%.0f", std::floor(magnitude)).size();
  if (intDigits + static_cast<std::size_t>(decimals) + 1 > kDigitBufferSize) return false;
  out = dw::RoundedFixedDigits(magnitude, decimals);
  return true;
}

}  // namespace

bool zun_strtod(const wchar_t* text, double& value) {
  if (!text) return false;
  wchar_t* end = nullptr;
  const double v = dw::WcstodC(text, &end);
  if (std::isinf(v)) return false;
  if (!end || *end != L'\0') return false;
  value = v;
  return true;
}

bool zun_get_double(const wchar_t* text, int32_t decimals, double& value, bool allowNegative,
                    std::wstring* normalized) {
  double v = 0.0;
  if (!zun_strtod(text, v)) return false;
  if (std::isnan(v)) return false;  // no digits to show
  if (v < 0.0 && !allowNegative) return false;
  // Rounding to tens or hundreds is not offered: fewer than 0 decimals count as 0.
  if (decimals < 0) decimals = 0;

  std::string digits;
  if (!RoundedText(std::fabs(v), decimals, digits)) return false;
  // A value that rounds to zero is shown without a minus sign ("0.00", not "-0.00").
  const bool allZero = digits.find_first_not_of("0.") == std::string::npos;
  const std::string built = (v < 0.0 && !allZero) ? "-" + digits : digits;
  const std::wstring wide(built.begin(), built.end());

  double rounded = 0.0;
  if (!zun_strtod(wide.c_str(), rounded)) return false;
  value = rounded;
  if (normalized) *normalized = wide;
  return true;
}

bool zun_get_int(const wchar_t* text, int32_t& value, bool allowMinus) {
  if (!text) return false;
  for (const wchar_t* p = text; *p; ++p) {
    if (*p >= L'0' && *p <= L'9') continue;
    if (p == text && allowMinus && *p == L'-') continue;
    return false;
  }
  const long long n = dw::WcstollC(text, nullptr, 10);
  if (n > std::numeric_limits<int32_t>::max()) {
    value = std::numeric_limits<int32_t>::max();
  } else if (n < std::numeric_limits<int32_t>::min()) {
    value = std::numeric_limits<int32_t>::min();
  } else {
    value = static_cast<int32_t>(n);
  }
  return true;
}

bool zun_wtob(const wchar_t* text) {
  if (!text) return false;
  return dw::WcstollC(text, nullptr, 10) != 0;
}

namespace {

bool IsTypedBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x00A0 || c == 0x3000; }

// Full-width digits and Latin letters as their ASCII forms; the character itself otherwise.
wchar_t PlainTypedChar(wchar_t c) {
  if (c >= 0xFF10 && c <= 0xFF19) return static_cast<wchar_t>(L'0' + (c - 0xFF10));
  if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<wchar_t>(L'A' + (c - 0xFF21));
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<wchar_t>(L'a' + (c - 0xFF41));
  return c;
}

// The ASCII character a typed one stands for in a number; the character itself otherwise.
wchar_t PlainNumberChar(wchar_t c) {
  if (c >= 0xFF10 && c <= 0xFF19) return PlainTypedChar(c);  // full-width digits
  switch (c) {
    case 0xFF0E: return L'.';   // full-width full stop
    case 0xFF0B: return L'+';   // full-width plus
    case 0xFF0D:                // full-width hyphen-minus
    case 0x2212: return L'-';   // minus sign
    default: return c;
  }
}

}  // namespace

namespace dw {

bool ReadTypedNumber(const std::wstring& typed, bool whole, std::wstring& plain) {
  std::size_t first = 0, last = typed.size();
  while (first < last && IsTypedBlank(typed[first])) ++first;
  while (last > first && IsTypedBlank(typed[last - 1])) --last;
  std::wstring text;
  text.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) text.push_back(PlainNumberChar(typed[i]));
  if (text.empty()) {
    plain.clear();
    return true;
  }
  std::size_t pos = 0;
  const bool negative = text[0] == L'-';
  if (text[0] == L'-' || text[0] == L'+') ++pos;
  std::size_t digits = 0, points = 0;
  for (std::size_t i = pos; i < text.size(); ++i) {
    if (text[i] >= L'0' && text[i] <= L'9') ++digits;
    else if (text[i] == L'.' && !whole && ++points == 1) continue;
    else return false;
  }
  if (digits == 0) return false;
  plain = (negative ? L"-" : L"") + text.substr(pos);
  return true;
}

bool ReadTypedDouble(const std::wstring& typed, int32_t decimals, double& value) {
  std::wstring plain;
  return ReadTypedNumber(typed, false, plain) && zun_get_double(plain.c_str(), decimals, value, true, nullptr);
}

bool ReadTypedInt(const std::wstring& typed, int32_t& value) {
  std::wstring plain;
  return ReadTypedNumber(typed, true, plain) && zun_get_int(plain.c_str(), value, true);
}

bool ReadTypedReal(const std::wstring& typed, double& value) {
  std::wstring plain;
  return ReadTypedNumber(typed, false, plain) && zun_strtod(plain.c_str(), value);
}

std::optional<int32_t> TypedFieldInt(const std::wstring& typed) {
  std::wstring plain;
  int32_t value = 0;
  if (!ReadTypedNumber(typed, true, plain) || plain.empty() || !zun_get_int(plain.c_str(), value, true)) return {};
  return value;
}

std::optional<double> TypedFieldReal(const std::wstring& typed) {
  std::wstring plain;
  double value = 0;
  if (!ReadTypedNumber(typed, false, plain) || plain.empty() || !zun_strtod(plain.c_str(), value)) return {};
  return value;
}

std::wstring PlainTypedName(std::wstring_view typed) {
  std::wstring plain(typed);
  for (wchar_t& c : plain) c = PlainTypedChar(c);
  return plain;
}

bool SameTypedName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (PlainTypedChar(a[i]) != PlainTypedChar(b[i])) return false;
  return true;
}

}  // namespace dw
