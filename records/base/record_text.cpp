#include "records/base/record_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "base/text/format.h"

namespace dw {
namespace {

// White space as the C locale classifies it.
bool IsSpace(wchar_t c) noexcept { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) noexcept { return c >= L'0' && c <= L'9'; }

// Powers of ten that a double holds exactly (10^22 is the largest).
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The plain stored form read whole: an optional minus, digits with at most one point, nothing
// else, at most 19 significant digits. When the digits as an integer m and the count of
// decimals k satisfy m <= 2^53 and k <= 22, both m and 10^k are exact doubles, so m / 10^k is
// the one correctly rounded division the exact reading asks for (the fast path of correct
// decimal reading): the same double that from_chars gives, without its general machinery.
// False for anything else (an exponent, trailing text, more digits).
bool ReadShortDecimal(const char* text, std::size_t length, double& value) noexcept {
  std::size_t i = 0;
  const bool negative = length > 0 && text[0] == '-';
  if (negative) ++i;
  uint64_t digits = 0;
  int significant = 0;
  int decimals = 0;
  bool point = false;
  bool any = false;
  for (; i < length; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if ((digits != 0 || c != '0') && ++significant > 19) return false;
      digits = digits * 10 + static_cast<uint64_t>(c - '0');
      decimals += point ? 1 : 0;
      any = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!any) return false;
  constexpr uint64_t kExactLimit = uint64_t{1} << 53;
  // Zeros at the end of the decimals change nothing but the size of the integer.
  while (digits > kExactLimit && decimals > 0 && digits % 10 == 0) {
    digits /= 10;
    --decimals;
  }
  if (digits > kExactLimit || decimals > 22) return false;
  const double read = static_cast<double>(digits) / kExactPowers[decimals];
  value = negative ? -read : read;
  return true;
}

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
  if (ReadShortDecimal(text, length, value)) return true;
  // The same decimal pattern as the C library's reading, correctly rounded like it; a result
  // out of range is left to the rules above.
  double read = 0.0;
  const auto [end, error] = std::from_chars(text, text + length, read, std::chars_format::general);
  if (error != std::errc() || end == text || !std::isfinite(read)) return false;
  value = read;
  return true;
}

// The value is m * 2^e exactly. With s = -e, its d-decimal form is the integer
// round(m * 10^d / 2^s), ties to even (as printf and to_chars round the exact binary value),
// printed with a point before its last d digits. m < 2^53 and 10^d <= 10^22 < 2^74 keep
// m * 10^d below 2^127, so the quotient and the remainder that decides the rounding are exact
// in 128-bit integers.
char* WritePlainFixed(char* out, double value, int decimals) noexcept {
  if (decimals < 0 || decimals > 22) return nullptr;
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  int shift = 1074;  // of a subnormal (or zero)
  if (field != 0) {
    if (field == 0x7FF) return nullptr;  // not finite
    mantissa |= uint64_t{1} << 52;
    shift = 1075 - field;
  }
  if (shift <= 0) return nullptr;  // 2^52 and beyond
  static constexpr uint64_t kPowers[] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};
  using u128 = unsigned __int128;
  const u128 scale = decimals < 20 ? u128{kPowers[decimals]} : u128{kPowers[19]} * kPowers[decimals - 19];
  const u128 scaled = u128{mantissa} * scale;
  u128 quotient = 0;
  if (shift < 128) {
    quotient = scaled >> shift;
    const u128 remainder = scaled - (quotient << shift);
    const u128 half = u128{1} << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  }  // else scaled < 2^127 <= half: below one half, rounds to 0
  // The digits from the last, at least one before the point; a quotient of 20 digits or more
  // (below 2^127, so at most 39) in two parts of 64 bits.
  char digits[40];
  int count = 0;
  uint64_t q = static_cast<uint64_t>(quotient);
  if (quotient >= u128{kPowers[19]}) {
    uint64_t low = static_cast<uint64_t>(quotient % kPowers[19]);
    q = static_cast<uint64_t>(quotient / kPowers[19]);
    for (int k = 0; k < 19; ++k, low /= 10) digits[count++] = static_cast<char>('0' + low % 10);
  }
  do {
    digits[count++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (count < decimals + 1) digits[count++] = '0';
  char* p = out;
  if (negative) *p++ = '-';
  for (int i = count - 1; i >= decimals; --i) *p++ = digits[i];
  if (decimals > 0) {
    *p++ = '.';
    for (int i = decimals - 1; i >= 0; --i) *p++ = digits[i];
  }
  return p;
}

}  // namespace dw
