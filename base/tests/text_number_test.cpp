#include "base/text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/tests/locale_helper.h"
#include "base/text/format.h"

namespace {

TEST(TextNumber, StrtodAcceptsOnlyAWholeFiniteNumber) {
  struct Case {
    const wchar_t* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {L"2.5", true, 2.5},
      {L"  -1.5e2", true, -150.0},
      {L"", true, 0.0},
      {L"1.5 ", false, 0},  // trailing space
      {L"1.5x", false, 0},
      {L"1e999", false, 0},  // overflow
      {L"-1e999", false, 0},
      {L"inf", false, 0},
      {L"2,5", false, 0},    // a decimal comma is not a number in files
  };
  for (const Case& c : cases) {
    double v = -42.0;
    EXPECT_EQ(c.ok, zun_strtod(c.text, v)) << c.text;
    EXPECT_EQ(c.ok ? c.value : -42.0, v) << c.text;  // untouched on failure
  }
  double v = 0;
  EXPECT_TRUE(zun_strtod(L"nan", v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_FALSE(zun_strtod(nullptr, v));
}

TEST(TextNumber, GetDoubleRoundsToTheGridDecimals) {
  struct Case {
    const wchar_t* text;
    int32_t decimals;
    bool allowNegative;
    bool ok;
    double value;
    const wchar_t* normalized;
  };
  const Case cases[] = {
      {L"3.14159", 2, true, true, 3.14, L"3.14"},
      {L"0.05", 3, true, true, 0.05, L"0.050"},
      {L"1e3", 1, true, true, 1000.0, L"1000.0"},
      {L"3.7", 0, true, true, 4.0, L"4."},
      {L"-2.5", 1, true, true, -2.5, L"-2.5"},
      {L"-2.5", 1, false, false, 0, nullptr},
      {L"9.996", 2, true, true, 10.0, L"10.00"},   // the carry adds a digit
      {L"0.001", 2, true, true, 0.0, L"0.00"},
      {L"-0.001", 2, true, true, 0.0, L"0.00"},    // no "-0.00"
      {L"0", 2, true, true, 0.0, L"0.00"},
      {L"12", -2, true, true, 12.0, L"12."},       // no rounding to hundreds
      // Exact halves round away from zero as the grids show them; printf would give 2 and 0.12.
      {L"2.5", 0, true, true, 3.0, L"3."},
      {L"0.125", 2, true, true, 0.13, L"0.13"},
      {L"-0.125", 2, true, true, -0.13, L"-0.13"},
      {L"0.0000152587890625", 15, true, true, 0.000015258789063, L"0.000015258789063"},  // 2^-16
      {L"1125899906842624.5", 0, true, true, 1125899906842625.0, L"1125899906842625."},  // 2^50 + 0.5
      {L"4.9e-324", 2, true, true, 0.0, L"0.00"},  // the smallest subnormal
      // Not a half: 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
      {L"2.675", 2, true, true, 2.67, L"2.67"},
      {L"abc", 2, true, false, 0, nullptr},
      {L"1e999", 2, true, false, 0, nullptr},
      {L"nan", 2, true, false, 0, nullptr},
      {L"1e300", 60, true, false, 0, nullptr},     // 301 + 60 digits exceed the digit buffer
      {L"1", 2147483647, true, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    double v = -42.0;
    std::wstring text = L"untouched";
    EXPECT_EQ(c.ok, zun_get_double(c.text, c.decimals, v, c.allowNegative, &text)) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(c.value, v) << c.text;
      EXPECT_EQ(c.normalized, text) << c.text;
    } else {
      EXPECT_EQ(-42.0, v) << c.text;
      EXPECT_EQ(L"untouched", text) << c.text;
    }
  }
  double v = 0;
  EXPECT_TRUE(zun_get_double(L"1.25", 1, v, false, nullptr));  // the text is optional
  EXPECT_DOUBLE_EQ(1.3, v);
}

TEST(TextNumber, GetIntAcceptsDigitsOnly) {
  struct Case {
    const wchar_t* text;
    bool allowMinus;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {L"007", false, true, 7},
      {L"-5", true, true, -5},
      {L"-5", false, false, 0},
      {L"12a", true, false, 0},
      {L"+5", true, false, 0},
      {L" 5", true, false, 0},
      {L"5 ", true, false, 0},
      {L"1.0", true, false, 0},
      {L"5-", true, false, 0},
      {L"", false, true, 0},
      {L"-", true, true, 0},
      {L"99999999999", false, true, 2147483647},   // clamped to 32 bits
      {L"-99999999999", true, true, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    int32_t v = -42;
    EXPECT_EQ(c.ok, zun_get_int(c.text, v, c.allowMinus)) << c.text;
    EXPECT_EQ(c.ok ? c.value : -42, v) << c.text;
  }
}

TEST(TextNumber, WtobReadsTheLeadingInteger) {
  struct Case {
    const wchar_t* text;
    bool expected;
  };
  const Case cases[] = {
      {L"1", true}, {L"2", true}, {L"-1", true}, {L"  1", true}, {L"3abc", true},
      {L"0", false}, {L"", false}, {L"yes", false}, {L"0.9", false}, {L"-0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, zun_wtob(c.text)) << c.text;
  EXPECT_FALSE(zun_wtob(nullptr));
}

// The process runs with a decimal comma; numbers in files still read and write "2.5".
TEST(TextNumber, ParsingIgnoresADecimalCommaLocale) {
  ASSERT_TRUE(dw::test::UseDecimalCommaLocale()) << "no decimal-comma locale could be made";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  ASSERT_STREQ("2,5", probe);

  double v = 0;
  EXPECT_TRUE(zun_strtod(L"2.5", v));
  EXPECT_EQ(2.5, v);
  EXPECT_FALSE(zun_strtod(L"2,5", v));
  std::wstring text;
  EXPECT_TRUE(zun_get_double(L"2.54", 1, v, true, &text));
  EXPECT_EQ(L"2.5", text);
  EXPECT_EQ(2.5, v);
  EXPECT_EQ(L"2.5", dw::FormatW(L"%.*f", 1, v));
  std::setlocale(LC_ALL, "C");
}

// What a person types reads the same under every locale the programs run in: the number it
// plainly is, or refused whole (never a number made of the characters that remained).
TEST(TextNumber, TypedNumberReadsTheSameInEveryLocale) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* real;   // nullptr: refused in a real cell
    const wchar_t* whole;  // nullptr: refused in a whole-number cell
  };
  const Case cases[] = {
      {L"12,5", nullptr, nullptr},
      {L"1,250", nullptr, nullptr},
      {L"1.2.3", nullptr, nullptr},
      {L"1e3", nullptr, nullptr},
      {L"inf", nullptr, nullptr},
      {L"nan", nullptr, nullptr},
      {L" 12", L"12", L"12"},
      {L"12 ", L"12", L"12"},
      {L"\t12\u3000", L"12", L"12"},
      {L"1 2", nullptr, nullptr},
      {L"\u22125", L"-5", L"-5"},
      {L"\uFF0D5", L"-5", L"-5"},
      {L"+5", L"5", L"5"},
      {L"\uFF11\uFF12\uFF0E\uFF15", L"12.5", nullptr},
      {L"\uFF11\uFF12\uFF0C\uFF15", nullptr, nullptr},
      {L"\uFF11\uFF12", L"12", L"12"},
      {L"12.5", L"12.5", nullptr},
      {L"12.", L"12.", nullptr},
      {L".5", L".5", nullptr},
      {L".", nullptr, nullptr},
      {L"-", nullptr, nullptr},
      {L"--5", nullptr, nullptr},
      {L"5-", nullptr, nullptr},
      {L"12a", nullptr, nullptr},
      {L"", L"", L""},
      {L"  ", L"", L""},
  };
  for (const char* name : dw::test::kEveryLocale) {
    ASSERT_TRUE(dw::test::UseLocale(name)) << name;
    for (const Case& c : cases) {
      for (const bool whole : {false, true}) {
        const wchar_t* expected = whole ? c.whole : c.real;
        std::wstring plain = L"kept";
        const bool read = dw::ReadTypedNumber(c.typed, whole, plain);
        SCOPED_TRACE(testing::Message() << name << " '" << testing::PrintToString(std::wstring(c.typed))
                                        << "' whole=" << whole);
        EXPECT_EQ(expected != nullptr, read);
        EXPECT_EQ(expected ? std::wstring(expected) : std::wstring(L"kept"), plain);
      }
    }
    double v = -1;
    EXPECT_TRUE(dw::ReadTypedDouble(L"\uFF11\uFF12\uFF0E\uFF15", 4, v));
    EXPECT_EQ(12.5, v);
    v = -1;
    EXPECT_FALSE(dw::ReadTypedDouble(L"12,5", 4, v));
    EXPECT_EQ(-1, v);
    int32_t n = 7;
    EXPECT_TRUE(dw::ReadTypedInt(L" \u22123 ", n));
    EXPECT_EQ(-3, n);
    EXPECT_FALSE(dw::ReadTypedInt(L"3.0", n));
    EXPECT_EQ(-3, n);
    v = -1;
    EXPECT_TRUE(dw::ReadTypedReal(L" 0.123456", v));
    EXPECT_EQ(0.123456, v);
    EXPECT_FALSE(dw::ReadTypedReal(L"0,5", v));
    EXPECT_EQ(0.123456, v);
  }
  std::setlocale(LC_ALL, "C");
}

// A typed name reads full-width digits and Latin letters as ASCII and keeps every other
// character: case, kana, kanji, full-width punctuation and blanks stay as typed.
TEST(TypedName, FoldsOnlyDigitsAndLatinLetters) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* plain;
  };
  const Case cases[] = {
      {L"\uFF12", L"2"},                                  // ２
      {L"\uFF10\uFF19", L"09"},                           // ０９
      {L"\uFF21\uFF3A\uFF41\uFF5A", L"AZaz"},             // ＡＺａｚ: case kept
      {L"1\uFF12a\uFF22", L"12aB"},                       // mixed widths
      {L"\u5317\u7CFB\u7D71\uFF11", L"\u5317\u7CFB\u7D71" L"1"},  // 北系統１
      {L"\u30A2\uFF71", L"\u30A2\uFF71"},                 // katakana, full and half width
      {L"\uFF08\uFF11\uFF09", L"\uFF08" L"1" L"\uFF09"},    // （１）: brackets kept
      {L"\uFF0D\uFF0E\u3000", L"\uFF0D\uFF0E\u3000"},      // －．and the ideographic space
      {L"\uFF0F\uFF20\uFF3B\uFF40\uFF5B", L"\uFF0F\uFF20\uFF3B\uFF40\uFF5B"},  // the neighbours of the folded ranges
      {L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dw::PlainTypedName(c.typed), c.plain) << testing::PrintToString(std::wstring(c.typed));
    EXPECT_TRUE(dw::SameTypedName(c.typed, c.plain));
  }
  EXPECT_TRUE(dw::SameTypedName(L"\uFF13\uFF22", L"3\uFF22"));
  EXPECT_FALSE(dw::SameTypedName(L"12A", L"12a"));
  EXPECT_FALSE(dw::SameTypedName(L"\uFF12", L"2 "));
  EXPECT_FALSE(dw::SameTypedName(L"\uFF12", L"\uFF13"));
}

}  // namespace
