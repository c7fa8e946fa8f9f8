#include "base/text/format.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <locale.h>
#include <iterator>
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

std::string RoundedFixedDigits(double magnitude, int decimals) {
  if (decimals < 0) decimals = 0;
  // glibc's printf rounds the exact binary value and breaks exact ties to even (2.5 -> "2"),
  // while our texts have always shown halves rounded up (2.5 -> "3", 0.125 -> "0.13"). So the
  // exact decimal expansion (one decimal per fractional bit of the significand) is taken from
  // printf and the rounding is done here on its digits.
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int exactDigits = std::max(0, 53 - exponent);
  const std::string exact = FormatA("%.*f", std::max(exactDigits, decimals + 1), magnitude);
  const std::size_t point = exact.find('.');
  if (point == std::string::npos) return exact;
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[k - 1];
    }
  }
  const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
  return digits.substr(0, intLen) + "." + digits.substr(intLen);
}

namespace {

std::wstring FixedText(double value, int decimals, bool plus) {
  if (decimals < 0) decimals = 6;
  if (!std::isfinite(value)) return plus ? FormatW(L"%+.*f", decimals, value) : FormatW(L"%.*f", decimals, value);
  std::string digits = RoundedFixedDigits(std::fabs(value), decimals);
  if (decimals == 0) digits.pop_back();  // "%.0f" writes no point
  std::wstring text;
  if (std::signbit(value)) {
    text = L"-";
  } else if (plus) {
    text = L"+";
  }
  text.append(digits.begin(), digits.end());
  return text;
}

}  // namespace

std::wstring FormatFixedW(double value, int decimals) { return FixedText(value, decimals, false); }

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
