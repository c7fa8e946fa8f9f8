#pragma once
// printf-style formatting and number parsing that always use the C numeric conventions (a
// decimal point, never a comma), whatever locale the process runs in. Files, the registry and
// messages are written through these so a project saved on one machine reads on every other.
#include <cstdarg>
#include <string>

namespace dw {

// Makes the C locale current for this thread while it lives; the process locale is untouched.
class CCLocaleScope {
 public:
  CCLocaleScope();
  ~CCLocaleScope();
  CCLocaleScope(const CCLocaleScope&) = delete;
  CCLocaleScope& operator=(const CCLocaleScope&) = delete;

 private:
  void* m_previous;
};

// swprintf with a buffer that grows as needed ("%d", "%.*f", "%6d"; wide texts are "%ls", since
// "%s" takes a narrow char text in the wide functions).
std::wstring FormatW(const wchar_t* format, ...);
std::wstring VFormatW(const wchar_t* format, va_list args);

// snprintf counterpart for narrow outputs (CAD and plot files).
std::string FormatA(const char* format, ...);
std::string VFormatA(const char* format, va_list args);

// wcstod / wcstol in the C locale; same contracts as the standard functions.
double WcstodC(const wchar_t* text, wchar_t** end);
long long WcstollC(const wchar_t* text, wchar_t** end, int base);

}  // namespace dw
