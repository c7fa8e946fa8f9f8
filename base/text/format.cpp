#include "base/text/format.h"

#include <clocale>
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

double WcstodC(const wchar_t* text, wchar_t** end) {
  CCLocaleScope c;
  return std::wcstod(text, end);
}

long long WcstollC(const wchar_t* text, wchar_t** end, int base) {
  CCLocaleScope c;
  return std::wcstoll(text, end, base);
}

}  // namespace dw
