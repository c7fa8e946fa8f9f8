#include "base/text/natcmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text/ansi.h"

namespace {

struct NaturalCase {
  const char* a;
  const char* b;
  int32_t expected;  // strnatcmp(a, b)
};

// Each case is checked both ways round: the result must flip with the arguments.
const NaturalCase kNaturalCases[] = {
    {"img2", "img10", -1},
    {"img12", "img10", +1},
    {"rfc1.txt", "rfc822.txt", -1},
    {"x2-g8", "x2-y7", -1},
    {"1.001", "1.002", -1},
    {"1.010", "1.01", +1},   // left-aligned after a leading zero
    {"x02", "x2", -1},
    {"a 1", "a1", 0},        // white space is skipped
    {"  a\t1", "a1", 0},
    {"same", "same", 0},
    {"", "", 0},
    {"A", "a", -1},
    {"No.2", "No.10", -1},
    {"9", "10", -1},
    {"100", "99", +1},
    {"007", "7", -1},
    {"a", "ab", -1},
    {"", "\x82\xa0", +1},      // a byte of 0x80 or more orders before the end of the text
    {"", "a", -1},
    {"\x82\xa0", "a", -1},     // ... and before every ASCII character
    {"ab\x82\xa0", "ab", -1},  // a text that continues with a double-byte character first
};

TEST(TextNatural, NarrowTable) {
  for (const NaturalCase& c : kNaturalCases) {
    EXPECT_EQ(c.expected, strnatcmp(c.a, c.b)) << c.a << " / " << c.b;
    EXPECT_EQ(-c.expected, strnatcmp(c.b, c.a)) << c.b << " / " << c.a;
  }
  EXPECT_EQ(0, strnatcmp(nullptr, ""));
}

TEST(TextNatural, CaseFolding) {
  EXPECT_EQ(-1, strnatcmp("A", "a"));
  EXPECT_EQ(0, strnatcasecmp("A", "a"));
  EXPECT_EQ(0, strnatcasecmp("Img10", "iMG10"));
  EXPECT_EQ(-1, strnatcasecmp("IMG2", "img10"));
  EXPECT_EQ(+1, strnatcasecmp("b", "A"));
  EXPECT_EQ(-1, strnatcmp("B", "a"));
}

TEST(TextNatural, WideFormsCompareTheAnsiForms) {
  const wchar_t* texts[] = {L"img2", L"img10", L"管路2", L"管路10", L"人孔", L"MH 1", L"mh1", L"A", L"", L"x02"};
  for (const wchar_t* a : texts) {
    for (const wchar_t* b : texts) {
      const auto na = zun_wchar2char(a);
      const auto nb = zun_wchar2char(b);
      EXPECT_EQ(strnatcmp(na.get(), nb.get()), zun_strnatcmp(a, b));
      EXPECT_EQ(strnatcasecmp(na.get(), nb.get()), zun_strnatcasecmp(a, b));
    }
  }
  EXPECT_EQ(-1, zun_strnatcmp(L"管路2", L"管路10"));
  EXPECT_EQ(-1, zun_strnatcmp(L"人孔", L"MH"));  // Japanese before Latin
  EXPECT_EQ(0, zun_strnatcasecmp(L"MH 1", L"mh1"));
}

TEST(TextNatural, SortsNamesForDisplay) {
  std::vector<std::wstring> names = {L"No.10", L"No.2", L"No.1", L"No.02", L"No.20"};
  std::sort(names.begin(), names.end(),
            [](const std::wstring& a, const std::wstring& b) { return zun_strnatcmp(a.c_str(), b.c_str()) < 0; });
  EXPECT_EQ((std::vector<std::wstring>{L"No.02", L"No.1", L"No.2", L"No.10", L"No.20"}), names);
}

}  // namespace
