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
