#pragma once
// Number reading rules of the record accessors. Attribute values are text; a present value
// reads as its leading number, always in the C numeric conventions. (Whole-text checks and the
// flag rule are base/text/number_text.h: zun_strtod, zun_get_int, zun_wtob.)
#include <cstddef>
#include <cstdint>

namespace dw {

// The leading decimal integer of a text: leading white space and one sign allowed, reading
// stops at the first non-digit, no digits give 0, values beyond 32 bits are clamped.
// "12.7" gives 12, "  -42x" gives -42, "abc" and "" give 0.
int32_t ReadLeadingInt32(const wchar_t* text) noexcept;

// The leading decimal number of a text: white space, a sign, digits, a point, an exponent;
// reading stops at the first character that does not fit and no number gives 0.0. Only
// decimal notation counts: "inf", "nan" and hexadecimal forms read as 0 (or their leading 0),
// and so does a number beyond the range of a double ("1e999", "-1e999"): the result is finite.
double ReadLeadingDouble(const wchar_t* text) noexcept;
// The same rule for a text of `length` characters of one byte each (a NUL ends it).
double ReadLeadingDouble(const unsigned char* bytes, std::size_t length);

// The same two rules for the common stored form, a value of one byte a character that starts
// with its number (an optional minus, then digits or a point and a digit), read without the
// locale switch and the wide copy: true with the value when the form fits and the result is
// certain, false (value untouched) when the text must go through the rules above.
// (The integer reading inline: the records read hundreds of integers a span.)
inline bool ReadPlainInt32(const unsigned char* bytes, std::size_t length, int32_t& value) noexcept {
  const bool negative = length > 0 && bytes[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  std::size_t i = first;
  int32_t magnitude = 0;
  // Nine digits cannot overflow; a tenth and the clamping go the long way.
  for (; i < length && static_cast<unsigned char>(bytes[i] - '0') < 10; ++i) {
    if (i - first == 9) return false;
    magnitude = magnitude * 10 + (bytes[i] - '0');
  }
  if (i == first) return false;
  value = negative ? -magnitude : magnitude;
  return true;
}
bool ReadPlainDouble(const unsigned char* bytes, std::size_t length, double& value) noexcept;

// printf's "%.*f" in the C locale for a finite value below 2^52 in magnitude and 0 to 22
// decimals (what the record writers store: 13 decimals of levels, lengths and flows): the text
// into `out` and its end; `out` must have room for kPlainFixedRoom bytes, all of which may be
// written. nullptr, nothing written that counts, for any other value or count, which then goes
// through std::to_chars.
inline constexpr std::size_t kPlainFixedRoom = 48;
char* WritePlainFixed(char* out, double value, int decimals) noexcept;

// The value written "%.*f" with that many decimals and read back in the C locale, as the
// engines strip the noise of a division (so that a whole number of units is recognised as
// whole): the same double as WcstodC(FormatW("%.*f", decimals, value)), without the C
// library's formatting for the values WritePlainFixed takes.
double ReadBackFixed(double value, int decimals);

}  // namespace dw
