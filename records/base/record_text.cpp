#include "records/base/record_text.h"

#include <climits>
#include <cmath>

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
  // Base 10 reads exactly white space, one sign and digits; it saturates on overflow.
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
  // A number too large for a double ("1e999") reads as 0 like "inf": no stored text may bring
  // an infinity into a calculation.
  const double value = WcstodC(text, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace dw
