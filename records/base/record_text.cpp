#include "records/base/record_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "base/text/format.h"

namespace dw {
namespace {

// White space as the C locale classifies it.
bool IsSpace(wchar_t c) noexcept { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) noexcept { return c >= L'0' && c <= L'9'; }

// The powers of ten below 2^64.
constexpr uint64_t kPowers[] = {1ull,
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

// Powers of ten that a double holds exactly (10^22 is the largest).
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Eight digit characters as one little-endian word: whether all eight are digits, and their
// value (the digits paired, the pairs paired, the quads paired, by multiplications).
bool EightDigits(uint64_t word) noexcept {
  return ((word + 0x4646464646464646ull) | (word - 0x3030303030303030ull)) & 0x8080808080808080ull ? false : true;
}

uint64_t ValueOfEight(uint64_t word) noexcept {
  word -= 0x3030303030303030ull;
  word = word * 10 + (word >> 8);
  return (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
}

uint64_t WordAt(const char* p) noexcept {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The plain stored form read whole: an optional minus, digits with at most one point, nothing
// else, at most 19 digits in all. When the digits as an integer m and the count of decimals k
// satisfy m <= 2^53 and k <= 22, both m and 10^k are exact doubles, so m / 10^k is the one
// correctly rounded division the exact reading asks for (the fast path of correct decimal
// reading): the same double that from_chars gives, without its general machinery. False for
// anything else (an exponent, trailing text, more digits).
bool ReadShortDecimal(const char* p, const char* end, double& value) noexcept {
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* const first = p;
  uint64_t digits = 0;
  while (p < end && static_cast<unsigned char>(*p - '0') < 10) digits = digits * 10 + static_cast<uint64_t>(*p++ - '0');
  std::size_t count = static_cast<std::size_t>(p - first);
  std::size_t decimals = 0;
  if (p < end && *p == '.') {
    ++p;
    decimals = static_cast<std::size_t>(end - p);
    if (decimals >= 8 && decimals <= 16) {
      // 8 to 16 decimals (the writers' 13 among them) as two words: the first eight, and the
      // last eight with the characters that the first word read already taken as leading
      // zeros. A character that is no digit sends the text the general way.
      const std::size_t again = 16 - decimals;
      const uint64_t zeros = 0x3030303030303030ull;
      const uint64_t keep = again == 8 ? 0 : ~uint64_t{0} << (8 * again);
      const uint64_t head = WordAt(p);
      const uint64_t tail = (WordAt(end - 8) & keep) | (zeros & ~keep);
      p = end;
      count += decimals;
      if (head == zeros && tail == zeros) {
        // A whole number with its decimals written (a third of the stored values): the whole
        // part is the integer, the decimals change nothing.
        decimals = 0;
      } else {
        if (!EightDigits(head) || !EightDigits(tail)) return false;
        digits = (digits * 100000000 + ValueOfEight(head)) * kPowers[decimals - 8] + ValueOfEight(tail);
      }
    } else {
      const char* const point = p;
      while (p < end && static_cast<unsigned char>(*p - '0') < 10) digits = digits * 10 + static_cast<uint64_t>(*p++ - '0');
      decimals = static_cast<std::size_t>(p - point);
      count += decimals;
    }
  }
  // Past 19 digits the integer may have wrapped; those texts take the general reading.
  if (p != end || count == 0 || count > 19) return false;
  constexpr uint64_t kExactLimit = uint64_t{1} << 53;
  // Zeros at the end of the decimals change nothing but the size of the integer.
  while (digits > kExactLimit && decimals > 0 && digits % 10 == 0) {
    digits /= 10;
    --decimals;
  }
  if (digits > kExactLimit || decimals > 22) return false;
  // (At most 2^53: converted as a signed integer, one instruction.)
  const double read = static_cast<double>(static_cast<int64_t>(digits)) / kExactPowers[decimals];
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

namespace {

// What the stored forms' reading declines: the decimal pattern of the C library's reading,
// correctly rounded like it; a result out of range, and no decimal number, are left to the
// general rules. (Apart, so that the short way saves no registers for this call.)
[[gnu::noinline]] bool ReadOtherDecimal(const char* text, std::size_t length, double& value) noexcept {
  const std::size_t start = length > 0 && text[0] == '-' ? 1 : 0;
  if (start >= length) return false;
  const char c = text[start];
  const bool digit = c >= '0' && c <= '9';
  const bool pointDigit = c == '.' && start + 1 < length && text[start + 1] >= '0' && text[start + 1] <= '9';
  if (!digit && !pointDigit) return false;
  if (c == '0' && start + 1 < length && (text[start + 1] == 'x' || text[start + 1] == 'X')) return false;
  double read = 0.0;
  const auto [end, error] = std::from_chars(text, text + length, read, std::chars_format::general);
  if (error != std::errc() || end == text || !std::isfinite(read)) return false;
  value = read;
  return true;
}

}  // namespace

double ReadLeadingDouble(const unsigned char* bytes, std::size_t length) {
  wchar_t buffer[80];
  if (length < sizeof buffer / sizeof buffer[0]) {
    for (std::size_t i = 0; i < length; ++i) buffer[i] = static_cast<wchar_t>(bytes[i]);
    buffer[length] = L'\0';
    return ReadLeadingDouble(static_cast<const wchar_t*>(buffer));
  }
  const std::wstring text(bytes, bytes + length);
  return ReadLeadingDouble(text.c_str());
}

bool ReadPlainDouble(const unsigned char* bytes, std::size_t length, double& value) noexcept {
  const auto* text = reinterpret_cast<const char*>(bytes);
  // The stored forms first: what that reading takes starts a decimal number by itself.
  if (ReadShortDecimal(text, text + length, value)) return true;
  return ReadOtherDecimal(text, length, value);
}

namespace {

// "00" to "99", so that digits are written two at a time.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// The value as exactly `width` digits, zeros in front; it must have no more.
void WriteDigits(char* out, uint64_t value, int width) noexcept {
  char* p = out + width;
  for (; width >= 2; width -= 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs.text + 2 * (value % 100), 2);
    value /= 100;
  }
  if (width == 1) *--p = static_cast<char>('0' + value % 10);
}

// The eight digits of a value below 10^8 as one word, the first digit in its lowest byte: both
// halves of four digits split into pairs and the pairs into digits, each step in every lane
// at once (a division by 100 as *10486 >> 20 and by 10 as *103 >> 10, exact in that range).
uint64_t EightDigitsOf(uint64_t value) noexcept {
  const uint64_t merged = (value / 10000) | ((value % 10000) << 32);
  const uint64_t top = ((merged * 10486ull) >> 20) & ((0x7Full << 32) | 0x7Full);
  const uint64_t bottom = merged - 100ull * top;
  const uint64_t hundreds = (bottom << 16) + top;
  uint64_t tens = (hundreds * 103ull) >> 10;
  tens &= (0xFull << 48) | (0xFull << 32) | (0xFull << 16) | 0xFull;
  tens += (hundreds - 10ull * tens) << 8;
  return tens + 0x3030303030303030ull;
}

// The same as WriteDigits eight at a time from the last; the first word may write up to seven
// '0's in front of `out`, which the caller must have room for and write over afterwards.
void WriteDigitsSpilling(char* out, uint64_t value, int width) noexcept {
  for (; width > 0; width -= 8) {
    const uint64_t word = EightDigitsOf(value % 100000000);
    std::memcpy(out + width - 8, &word, sizeof word);
    value /= 100000000;
  }
}

using u128 = unsigned __int128;

// A quotient of 20 digits or more (below 2^127, so at most 39) with a point before its last
// `decimals` digits: its digits from the last in two parts of 64 bits, at least one before the
// point.
[[gnu::noinline]] char* WriteLongFixed(char* out, bool negative, u128 quotient, int decimals) noexcept {
  char* p = out;
  if (negative) *p++ = '-';
  char digits[40];
  int count = 0;
  uint64_t low = static_cast<uint64_t>(quotient % kPowers[19]);
  uint64_t q = static_cast<uint64_t>(quotient / kPowers[19]);
  for (int k = 0; k < 19; ++k, low /= 10) digits[count++] = static_cast<char>('0' + low % 10);
  do {
    digits[count++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (count < decimals + 1) digits[count++] = '0';
  for (int i = count - 1; i >= decimals; --i) *p++ = digits[i];
  if (decimals > 0) {
    *p++ = '.';
    for (int i = decimals - 1; i >= 0; --i) *p++ = digits[i];
  }
  return p;
}

}  // namespace

// The value is m * 2^e exactly. With s = -e, its d-decimal form is the integer
// round(m * 10^d / 2^s), ties to even (as printf and to_chars round the exact binary value),
// printed with a point before its last d digits. m < 2^53 and 10^d <= 10^22 < 2^74 keep
// m * 10^d below 2^127, so the quotient and the remainder that decides the rounding are exact
// in 128-bit integers. A whole number (zero and most stored values) needs none of that: its
// decimals are all '0'.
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
  uint64_t whole = 0;
  uint64_t fraction = 0;
  if (shift < 64 && (mantissa & ((uint64_t{1} << shift) - 1)) == 0) {
    whole = mantissa >> shift;
  } else if (mantissa != 0) {
    const u128 scaled = decimals < 20 ? u128{mantissa} * kPowers[decimals]
                                      : u128{mantissa} * kPowers[19] * kPowers[decimals - 19];
    u128 quotient = 0;
    if (shift < 128) {
      quotient = scaled >> shift;
      const u128 remainder = scaled - (quotient << shift);
      const u128 half = u128{1} << (shift - 1);
      if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    }  // else scaled < 2^127 <= half: below one half, rounds to 0
    if ((quotient >> 64) != 0) return WriteLongFixed(out, negative, quotient, decimals);
    // Nearly every value: the whole part and the decimals of a 64-bit integer (below 2^64 the
    // whole part of 20 to 22 decimals is 0). (13 decimals, the record writers' count, divides
    // by a constant: no division instruction.)
    const auto q = static_cast<uint64_t>(quotient);
    whole = decimals == 13 ? q / kPowers[13] : decimals <= 19 ? q / kPowers[decimals] : 0;
    fraction = decimals <= 19 ? q - whole * kPowers[decimals] : q;
  }
  // The decimals go first, into a buffer with room in front for the '0's their first word may
  // write there, then the point, the whole part and the sign over those; the buffer is copied
  // whole (the caller's room), the end counted. (At most a sign, 16 whole digits, the point and
  // 22 decimals, rounded up to 24 by the words: 42 bytes of the 48.)
  int width = 1;
  while (width < 20 && whole >= kPowers[width]) ++width;
  char buffer[8 + kPlainFixedRoom];
  char* const start = buffer + 8;
  char* p = start + (negative ? 1 : 0) + width;
  if (decimals > 0) {
    if (fraction == 0) {
      // 22 decimals at most: three words of '0' cover them, whatever the count.
      const uint64_t zeros = 0x3030303030303030ull;
      std::memcpy(p + 1, &zeros, sizeof zeros);
      std::memcpy(p + 9, &zeros, sizeof zeros);
      std::memcpy(p + 17, &zeros, sizeof zeros);
    } else {
      WriteDigitsSpilling(p + 1, fraction, decimals);
    }
    *p = '.';
  }
  WriteDigits(p - width, whole, width);
  if (negative) *start = '-';
  std::memcpy(out, start, kPlainFixedRoom);
  return out + (p - start) + (decimals > 0 ? 1 + decimals : 0);
}

double ReadBackFixed(double value, int decimals) {
  char text[kPlainFixedRoom];
  double read = 0.0;
  if (const char* end = WritePlainFixed(text, value, decimals)) {
    if (ReadPlainDouble(reinterpret_cast<const unsigned char*>(text), static_cast<std::size_t>(end - text), read))
      return read;
  }
  return WcstodC(FormatW(L"%.*f", decimals, value).c_str(), nullptr);
}

}  // namespace dw
