#include "base/text/format.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <locale.h>
#include <iterator>
#include <string_view>
#include <vector>

namespace dw {
namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

CCLocaleScope::CCLocaleScope() : m_previous(uselocale(CLocale())) {}

CCLocaleScope::~CCLocaleScope() { uselocale(static_cast<locale_t>(m_previous)); }

std::wstring VFormatW(const wchar_t* format, va_list args) {
  CCLocaleScope c;
  // Most texts are short numbers: try the stack first, then grow on the heap.
  wchar_t small[128];
  {
    va_list copy;
    va_copy(copy, args);
    const int n = vswprintf(small, std::size(small), format, copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < std::size(small)) return std::wstring(small, static_cast<size_t>(n));
  }
  std::vector<wchar_t> buf(1024);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    const int n = vswprintf(buf.data(), buf.size(), format, copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < buf.size()) return std::wstring(buf.data(), static_cast<size_t>(n));
    // vswprintf reports -1 both for a short buffer and for an encoding error; give up at 16 MB.
    if (buf.size() >= (size_t{1} << 24)) return std::wstring();
    buf.resize(buf.size() * 4);
  }
}

std::wstring FormatW(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring s = VFormatW(format, args);
  va_end(args);
  return s;
}

std::string VFormatA(const char* format, va_list args) {
  CCLocaleScope c;
  va_list copy;
  va_copy(copy, args);
  const int n = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string s(static_cast<size_t>(n) + 1, '\0');
  vsnprintf(s.data(), s.size(), format, args);
  s.resize(static_cast<size_t>(n));
  return s;
}

std::string FormatA(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = VFormatA(format, args);
  va_end(args);
  return s;
}

namespace {

// The same digits as below for the values nearly every caller writes (below 2^53, at most 19
// decimals): the value is an integer m times 2^-e exactly, so m * 10^decimals / 2^e in 128-bit
// integers is the value in units of the last place, and the bits shifted out are the exact
// remainder that decides the rounding (a half or more carried in). No expansion is printed.
// The length of the digits written into `out` (room for kFixedDigitsRoom), or 0 when the value
// lies outside that range.
constexpr std::size_t kFixedDigitsRoom = 48;
// With tiesToEven an exact half goes to the even last place, as printf rounds.
std::size_t IntegerFixedDigits(double magnitude, int decimals, char* out, bool tiesToEven = false) {
  static constexpr uint64_t kPowers[20] = {1ull,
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
  __extension__ using Wide = unsigned __int128;
  // (A negative zero or a negative value keeps the long way's text, as does a NaN.)
  if (decimals < 0 || decimals > 19 || std::signbit(magnitude) || !(magnitude < 9007199254740992.0)) return 0;  // 2^53
  uint64_t integer = 0;
  uint64_t fraction = 0;
  if (magnitude != 0.0) {
    int exponent = 0;
    const double significand = std::frexp(magnitude, &exponent);  // magnitude = significand * 2^exponent
    // m = significand * 2^53 is an integer below 2^53; magnitude = m * 2^-(53 - exponent).
    const auto m = static_cast<uint64_t>(std::ldexp(significand, 53));
    const int shift = 53 - exponent;  // 0 to 52 for the integers of 2^52 to 2^53, more below
    if (shift > 120) return 0;        // below about 2^-67: the long way (rare, and the shifts below need room)
    // The integer part and the fraction's bits apart, so that only shifts divide.
    integer = shift < 64 ? m >> shift : 0;
    const uint64_t fractionBits = shift < 64 ? m - (integer << shift) : m;
    if (fractionBits != 0) {
      const Wide scaled = static_cast<Wide>(fractionBits) * kPowers[decimals];
      Wide units = scaled >> shift;  // below 10^decimals
      const Wide rest = scaled - (units << shift);
      const Wide half = static_cast<Wide>(1) << (shift - 1);
      if (!tiesToEven) {
        if (rest >= half) ++units;  // a half or more
      } else if (rest > half || (rest == half && ((decimals == 0 ? integer : static_cast<uint64_t>(units)) & 1) != 0)) {
        ++units;  // more than a half, or a half onto an odd last place (with no decimals, the integer's)
      }
      fraction = static_cast<uint64_t>(units);
      if (fraction == kPowers[decimals]) {  // rounded up into the integer part
        fraction = 0;
        ++integer;
      }
    }
  }
  char* end = std::to_chars(out, out + 24, integer).ptr;
  *end++ = '.';
  if (decimals > 0) {
    char* last = end + decimals;
    for (char* p = last; p != end;) {
      *--p = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    end = last;
  }
  return static_cast<std::size_t>(end - out);
}

}  // namespace

std::string RoundedFixedDigits(double magnitude, int decimals) {
  if (decimals < 0) decimals = 0;
  char fast[kFixedDigitsRoom];
  if (const std::size_t length = IntegerFixedDigits(magnitude, decimals, fast)) return std::string(fast, length);
  // glibc's printf rounds the exact binary value and breaks exact ties to even (2.5 -> "2"),
  // while our texts have always shown halves rounded up (2.5 -> "3", 0.125 -> "0.13"). So the
  // exact decimal expansion (one decimal per fractional bit of the significand) is taken and the
  // rounding is done here on its digits. std::to_chars gives the same expansion as printf's
  // "%.*f" without printf's big-number arithmetic and without the heap; a value whose expansion
  // does not fit the buffer (hundreds of decimals asked for) takes printf's.
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int exactDigits = std::max(0, 53 - exponent);
  const int precision = std::max(exactDigits, decimals + 1);
  char buffer[1600];
  std::string_view exact;
  std::string printed;
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, precision);
  if (error == std::errc()) {
    exact = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
  } else {
    printed = FormatA("%.*f", precision, magnitude);
    exact = printed;
  }
  const std::size_t point = exact.find('.');
  if (point == std::string_view::npos) return std::string(exact);
  const std::size_t count = static_cast<std::size_t>(decimals);
  // "I.F" with F cut to the decimals asked for, then a half or more of the next place carried in.
  std::string digits(exact.substr(0, point + 1 + count));
  if (exact[point + 1 + count] >= '5') {
    std::size_t k = digits.size();
    while (k > 0 && (digits[k - 1] == '9' || digits[k - 1] == '.')) {
      if (digits[k - 1] == '9') digits[k - 1] = '0';
      --k;
    }
    if (k == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k - 1];
    }
  }
  return digits;
}

namespace {

// Writes over `out`, which keeps its room.
void FixedTextInto(std::wstring& out, double value, int decimals, bool plus) {
  if (decimals < 0) decimals = 6;
  if (!std::isfinite(value)) {
    out = plus ? FormatW(L"%+.*f", decimals, value) : FormatW(L"%.*f", decimals, value);
    return;
  }
  const bool sign = std::signbit(value) || plus;
  char fast[kFixedDigitsRoom];
  if (std::size_t length = IntegerFixedDigits(std::fabs(value), decimals, fast)) {
    // The text made at its size: the sign, then the digits widened.
    if (decimals == 0) --length;  // "%.0f" writes no point
    out.resize(length + (sign ? 1 : 0));
    std::size_t at = 0;
    if (sign) out[at++] = std::signbit(value) ? L'-' : L'+';
    for (std::size_t i = 0; i < length; ++i) out[at + i] = static_cast<wchar_t>(fast[i]);
    return;
  }
  std::string digits = RoundedFixedDigits(std::fabs(value), decimals);
  if (decimals == 0) digits.pop_back();  // "%.0f" writes no point
  if (std::signbit(value)) {
    out = L"-";
  } else if (plus) {
    out = L"+";
  } else {
    out.clear();
  }
  out.append(digits.begin(), digits.end());
}

std::wstring FixedText(double value, int decimals, bool plus) {
  std::wstring text;
  FixedTextInto(text, value, decimals, plus);
  return text;
}

}  // namespace

std::wstring FormatFixedW(double value, int decimals) { return FixedText(value, decimals, false); }

void PrintfFixedInto(std::wstring& out, double value, int decimals) {
  if (decimals < 0) decimals = 6;
  char fast[kFixedDigitsRoom];
  std::size_t length = 0;
  if (std::isfinite(value) && (length = IntegerFixedDigits(std::fabs(value), decimals, fast, true)) != 0) {
    if (decimals == 0) --length;  // "%.0f" writes no point
    const bool sign = std::signbit(value);
    out.resize(length + (sign ? 1 : 0));
    std::size_t at = 0;
    if (sign) out[at++] = L'-';
    for (std::size_t i = 0; i < length; ++i) out[at + i] = static_cast<wchar_t>(fast[i]);
    return;
  }
  out = FormatW(L"%.*f", decimals, value);
}

std::wstring PrintfFixedW(double value, int decimals) {
  std::wstring text;
  PrintfFixedInto(text, value, decimals);
  return text;
}

void FormatFixedInto(std::wstring& out, double value, int decimals) { FixedTextInto(out, value, decimals, false); }

std::wstring FormatSignedFixedW(double value, int decimals) { return FixedText(value, decimals, true); }

double WcstodC(const wchar_t* text, wchar_t** end) {
  CCLocaleScope c;
  return std::wcstod(text, end);
}

long long WcstollC(const wchar_t* text, wchar_t** end, int base) {
  CCLocaleScope c;
  return std::wcstoll(text, end, base);
}

}  // namespace dw
