#include "base/text/natcmp.h"

#include <string>

#include "platform/text/codepage.h"

namespace {

// Classification on the byte value, the same in every locale: only ASCII digits and the six
// ASCII white-space characters count.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Digit runs compared as whole numbers: the longer run is the larger number; for runs of one
// length the first differing digit decides.
int32_t CompareRight(const char* a, const char* b) {
  int32_t bias = 0;
  for (;; ++a, ++b) {
    const bool da = IsDigit(*a), db = IsDigit(*b);
    if (!da && !db) return bias;
    if (!da) return -1;
    if (!db) return +1;
    if (bias == 0 && *a != *b) bias = *a < *b ? -1 : +1;
  }
}

// Digit runs compared as fractions (a run starts with '0'): the first differing digit decides,
// and a run that ends first is the smaller.
int32_t CompareLeft(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const bool da = IsDigit(*a), db = IsDigit(*b);
    if (!da && !db) return 0;
    if (!da) return -1;
    if (!db) return +1;
    if (*a != *b) return *a < *b ? -1 : +1;
  }
}

int32_t Compare(const char* a, const char* b, bool foldCase) {
  if (!a) a = "";
  if (!b) b = "";
  std::size_t i = 0, j = 0;
  for (;;) {
    char ca = a[i];
    char cb = b[j];
    while (IsSpace(ca)) ca = a[++i];
    while (IsSpace(cb)) cb = b[++j];

    if (IsDigit(ca) && IsDigit(cb)) {
      const bool fractional = ca == '0' || cb == '0';
      const int32_t r = fractional ? CompareLeft(a + i, b + j) : CompareRight(a + i, b + j);
      if (r != 0) return r;
      // Equal runs: carry on one position at a time; the rest of the runs compares equal.
    }
    if (ca == '\0' && cb == '\0') return 0;
    if (foldCase) {
      ca = ToUpper(ca);
      cb = ToUpper(cb);
    }
    const auto sa = static_cast<signed char>(ca);
    const auto sb = static_cast<signed char>(cb);
    if (sa < sb) return -1;
    if (sa > sb) return +1;
    ++i;
    ++j;
  }
}

int32_t CompareWide(const wchar_t* a, const wchar_t* b, bool foldCase) {
  namespace cp = dw::platform::text;
  const std::string na = cp::ToCp932(a ? std::wstring_view(a) : std::wstring_view());
  const std::string nb = cp::ToCp932(b ? std::wstring_view(b) : std::wstring_view());
  return Compare(na.c_str(), nb.c_str(), foldCase);
}

}  // namespace

int32_t strnatcmp(const char* a, const char* b) { return Compare(a, b, false); }

int32_t strnatcasecmp(const char* a, const char* b) { return Compare(a, b, true); }

int32_t zun_strnatcmp(const wchar_t* a, const wchar_t* b) { return CompareWide(a, b, false); }

int32_t zun_strnatcasecmp(const wchar_t* a, const wchar_t* b) { return CompareWide(a, b, true); }
