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

// "%.*f" (signed: "%+.*f") in the C locale, except that an exact binary half rounds away from
// zero (1234.5 at 0 decimals gives "1235", 0.125 at 2 gives "0.13") where printf would round it
// to even. Every displayed value that the old run time printed with "%.*f" goes through here.
// A negative count gives six decimals, as printf's; infinities and NaNs print as printf does.
std::wstring FormatFixedW(double value, int decimals);
std::wstring FormatSignedFixedW(double value, int decimals);
// FormatFixedW's text written over `out`, which keeps its room: a caller that formats value
// after value into one text allocates nothing once the text is long enough.
void FormatFixedInto(std::wstring& out, double value, int decimals);

// Exactly printf's "%.*f" in the C locale (exact binary halves to the even place: 0.125 at 2
// gives "0.12"), for the message texts that have always been printed so; the common values
// without printf. A negative count gives six decimals.
std::wstring PrintfFixedW(double value, int decimals);
void PrintfFixedInto(std::wstring& out, double value, int decimals);

// The non-negative magnitude rounded to `decimals` places (0 or more), halves away from zero, as
// "I.F" (just "I." for 0 decimals): the digits both formatters above and the grids' number
// check round by.
std::string RoundedFixedDigits(double magnitude, int decimals);

// wcstod / wcstol in the C locale; same contracts as the standard functions.
double WcstodC(const wchar_t* text, wchar_t** end);
long long WcstollC(const wchar_t* text, wchar_t** end, int base);

}  // namespace dw
