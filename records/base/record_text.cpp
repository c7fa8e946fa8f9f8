#include "records/base/record_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "base/text/format.h"

namespace dw {
namespace {

// White space as the C locale classifies it.
bool IsSpace(wchar_t c) noexcept { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) noexcept { return c >= L'0' && c <= L'9'; }

int32_t Clamp32(long long v) noexcept {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace

int32_t ReadLeadingInt32(const wchar_t* text) noexcept {
  if (!text) return 0;
  // Base 10 reads exactly white space, one sign and digits; it saturates on overflow. Up to nine
  // digits cannot overflow and need no C library call (nearly every stored integer).
  const wchar_t* p = text;
  while (IsSpace(*p)) ++p;
  const bool negative = *p == L'-';
  if (*p == L'+' || *p == L'-') ++p;
  int32_t magnitude = 0;
  int digits = 0;
  for (; digits <= 9 && IsDigit(p[digits]); ++digits) {
    if (digits < 9) magnitude = magnitude * 10 + static_cast<int32_t>(p[digits] - L'0');
  }
  if (digits <= 9) return negative ? -magnitude : magnitude;
  return Clamp32(WcstollC(text, nullptr, 10));
}

double ReadLeadingDouble(const wchar_t* text) noexcept {
  if (!text) return 0.0;
  const wchar_t* p = text;
  while (IsSpace(*p)) ++p;
  const wchar_t* digits = (*p == L'+' || *p == L'-') ? p + 1 : p;
  const bool startsNumber = IsDigit(digits[0]) || (digits[0] == L'.' && IsDigit(digits[1]));
  if (!startsNumber) return 0.0;  // no number, or "inf"/"nan" which decimal notation lacks
  if (digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X')) return 0.0;  // "0x..." reads as its 0
  // A plain decimal number of ASCII characters (every number the suite writes) is read by
  // from_chars, which rounds correctly like the C library's reading and takes the same longest
  // decimal prefix; anything else, and a result out of range, goes to the C library.
  char narrow[64];
  std::size_t length = 0;
  for (const wchar_t* q = *p == L'+' ? p + 1 : p; length < sizeof narrow; ++q) {
    const wchar_t c = *q;
    if (!(IsDigit(c) || c == L'.' || c == L'e' || c == L'E' || c == L'+' || c == L'-')) break;
    narrow[length++] = static_cast<char>(c);
  }
  if (length < sizeof narrow) {
    double read = 0.0;
    const auto [end, error] = std::from_chars(narrow, narrow + length, read, std::chars_format::general);
    if (error == std::errc() && end != narrow && std::isfinite(read)) return read;
  }
  // A number too large for a double ("1e999") reads as 0 like "inf": no stored text may bring
  // an infinity into a calculation.
  const double value = WcstodC(text, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

bool ReadPlainInt32(const unsigned char* bytes, std::size_t length, int32_t& value) noexcept {
  std::size_t i = 0;
  const bool negative = length > 0 && bytes[0] == '-';
  if (negative) ++i;
  const std::size_t first = i;
  int64_t magnitude = 0;
  // Nine digits cannot overflow; a tenth and the clamping go the long way.
  while (i < length && bytes[i] >= '0' && bytes[i] <= '9') {
    if (i - first == 9) return false;
    magnitude = magnitude * 10 + (bytes[i] - '0');
    ++i;
  }
  if (i == first) return false;
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

bool ReadPlainDouble(const unsigned char* bytes, std::size_t length, double& value) noexcept {
  const auto* text = reinterpret_cast<const char*>(bytes);
  const std::size_t start = length > 0 && text[0] == '-' ? 1 : 0;
  if (start >= length) return false;
  const char c = text[start];
  const bool digit = c >= '0' && c <= '9';
  const bool pointDigit = c == '.' && start + 1 < length && text[start + 1] >= '0' && text[start + 1] <= '9';
  if (!digit && !pointDigit) return false;
  if (c == '0' && start + 1 < length && (text[start + 1] == 'x' || text[start + 1] == 'X')) return false;
  // The same decimal pattern as the C library's reading, correctly rounded like it; a result
  // out of range is left to the rules above.
  double read = 0.0;
  const auto [end, error] = std::from_chars(text, text + length, read, std::chars_format::general);
  if (error != std::errc() || end == text || !std::isfinite(read)) return false;
  value = read;
  return true;
}

}  // namespace dw
