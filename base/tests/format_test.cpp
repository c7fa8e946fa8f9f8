#include "base/text/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/tests/locale_helper.h"

namespace dw {
namespace {

struct FormatCase {
  std::wstring expected;
  std::wstring actual;
};

TEST(Format, PrintfFormatsOfTheFiles) {
  const FormatCase cases[] = {
      {L"42", FormatW(L"%d", 42)},
      {L"    -7", FormatW(L"%6d", -7)},
      {L"2.5000000000000", FormatW(L"%.*f", 13, 2.5)},
      {L"3", FormatW(L"%.*f", 0, 2.5 + 0.25)},
      {L"     1: abc", FormatW(L"%6d: %ls", 1, L"abc")},
      {L"日本語", FormatW(L"%ls", L"日本語")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(Format, LongOutputGrowsTheBuffer) {
  const std::wstring big(5000, L'x');
  EXPECT_EQ(big + L"1", FormatW(L"%ls%d", big.c_str(), 1));
  EXPECT_EQ(std::string(3000, 'y'), FormatA("%s", std::string(3000, 'y').c_str()));
}

// Exact binary halves round away from zero (printf would give "1234", "0.12", "2"); everything
// else matches "%.*f" / "%+.*f".
TEST(Format, FixedPointRoundsHalvesAwayFromZero) {
  const FormatCase cases[] = {
      {L"1235", FormatFixedW(1234.5, 0)},
      {L"-1235", FormatFixedW(-1234.5, 0)},
      {L"0.13", FormatFixedW(0.125, 2)},
      {L"3", FormatFixedW(2.5, 0)},
      {L"1235", FormatFixedW(1.2345 * 1000, 0)},  // exactly 1234.5 in binary
      {L"12.35", FormatFixedW(12.35, 2)},
      {L"1.00", FormatFixedW(0.999, 2)},
      {L"10.0", FormatFixedW(9.96, 1)},
      {L"0.500", FormatFixedW(0.5, 3)},
      {L"0", FormatFixedW(0.0, 0)},
      {L"2.500000", FormatFixedW(2.5, -1)},
      {L"-0.00", FormatFixedW(-0.001, 2)},
      {L"123456789012345680", FormatFixedW(123456789012345678.0, 0)},
      {L"+1.50", FormatSignedFixedW(1.5, 2)},
      {L"-1.50", FormatSignedFixedW(-1.5, 2)},
      {L"+0.000", FormatSignedFixedW(0.0, 3)},
      {L"inf", FormatFixedW(1.0 / 0.0, 2)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
}

// The rounded digits against printf's exact expansion rounded by hand, for values of every size
// (denormals to the largest double, ties, runs of nines that carry over the point) and decimals
// from none to more than the formatter's buffer takes (where printf's expansion is used).
TEST(Format, RoundedDigitsAgreeWithPrintfsExactExpansion) {
  auto reference = [](double magnitude, int decimals) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int precision = std::max(std::max(0, 53 - exponent), decimals + 1);
    std::vector<char> text(static_cast<std::size_t>(precision) + 400);
    std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude);
    const std::string exact(text.data());
    const std::size_t point = exact.find('.');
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
  };
  std::vector<double> values = {0.0, 0.5, 2.5, 0.125, 9.995, 99.5, 999.9999999, 0.9999999999999999,
                                1234.5, 1e-320, 4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                                123456789012345678.0, 0.1, 1.0 / 3.0,
                                // ties at 13 and 19 decimals, the ends of the integer path's range
                                std::ldexp(1.0, -14), std::ldexp(3.0, -14), 1.0 + std::ldexp(1.0, -14),
                                std::ldexp(1.0, -20), 0.015, 600.0, 4503599627370495.5, 9007199254740991.0,
                                9007199254740992.0, std::ldexp(1.0, -67), std::ldexp(1.0, -68), 0.99999999999999995};
  std::mt19937_64 random(46);
  for (int i = 0; i < 3000; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(0.0, 10.0)(random);
    const int power = std::uniform_int_distribution<int>(-40, 40)(random);
    values.push_back(std::ldexp(mantissa, power * 3 / 4) * (i % 7 == 0 ? 1.0 : std::pow(10.0, power % 5)));
    values.push_back(std::round(mantissa * 1000.0) / 1000.0 + 0.0005);  // near a tie at three places
  }
  for (double value : values) {
    for (int decimals : {0, 1, 2, 3, 4, 6, 10, 13, 14, 19, 20}) {
      ASSERT_EQ(reference(value, decimals), RoundedFixedDigits(value, decimals)) << value << " at " << decimals;
    }
  }
  for (double value : {0.1, 2.5, 1e-320, 1.7976931348623157e308})
    ASSERT_EQ(reference(value, 1500), RoundedFixedDigits(value, 1500)) << value;
}

// printf's own rounding (exact halves to the even place) for the messages that show "%f": the
// text against swprintf's for ties at every count of decimals, signs, zeros, the ends of the
// fast range and values beyond it.
TEST(Format, PrintfFixedIsWhatPrintfWrites) {
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, -0.125, 0.0078125, 1.0 / 128 * 3,
                                1234.5, 0.0000005, -0.0000004, 1e-7, 999999.9999995, 4503599627370495.5,
                                9007199254740991.0, 9007199254740992.0, 1e300, std::ldexp(1.0, -67),
                                std::ldexp(1.0, -80), 1.0 / 3.0, std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Multiples of 2^-k: exact halves at some count of decimals.
    const int k = std::uniform_int_distribution<int>(1, 12)(random);
    const auto n = std::uniform_int_distribution<int64_t>(-5000000, 5000000)(random);
    values.push_back(std::ldexp(static_cast<double>(n), -k));
    values.push_back(std::uniform_real_distribution<double>(-1e6, 1e6)(random));
  }
  for (double value : values) {
    for (int decimals : {-1, 0, 1, 2, 3, 6, 13, 19}) {
      wchar_t expected[512];
      std::swprintf(expected, 512, L"%.*f", decimals, value);
      ASSERT_EQ(std::wstring(expected), PrintfFixedW(value, decimals)) << value << " at " << decimals;
    }
  }
}

// The process runs in a locale with a decimal comma; files must still say "2.5".
TEST(Format, IgnoresTheProcessLocale) {
  ASSERT_TRUE(test::UseDecimalCommaLocale()) << "no decimal-comma locale could be made";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  ASSERT_STREQ("2,5", probe) << "the test locale does not use a decimal comma";

  EXPECT_EQ(L"2.5", FormatW(L"%.1f", 2.5));
  EXPECT_EQ("2.5", FormatA("%.1f", 2.5));
  wchar_t* end = nullptr;
  const wchar_t* text = L"2.5";
  EXPECT_DOUBLE_EQ(2.5, WcstodC(text, &end));
  EXPECT_EQ(text + 3, end);
  EXPECT_EQ(L"1235", FormatFixedW(1234.5, 0));
  EXPECT_EQ(L"-1.50", FormatSignedFixedW(-1.5, 2));

  // The locale of the process is left as the program set it.
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  EXPECT_STREQ("2,5", probe);
  std::setlocale(LC_ALL, "C");
}

TEST(Format, FixedIntoATextWritesWhatFormatFixedWReturns) {
  const double values[] = {0.0,     -0.0,   1.0,     -1.0,    0.125,   2.5,      -2.5,    1234.5678,
                           1e-14,   0.1,    1e15,    -1e15,   9007199254740993.0, 1e300, 123456789.0,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  std::wstring text = L"some earlier text, longer than any number here";
  for (double value : values) {
    for (int decimals : {-1, 0, 2, 13, 19}) {
      FormatFixedInto(text, value, decimals);
      EXPECT_EQ(text, FormatFixedW(value, decimals)) << value << " at " << decimals;
    }
  }
  // A text with room keeps its storage from one number to the next.
  text.reserve(64);
  const wchar_t* storage = text.data();
  FormatFixedInto(text, 25.0, 13);
  FormatFixedInto(text, -3.2, 13);
  EXPECT_EQ(text, L"-3.2000000000000");
  EXPECT_EQ(text.data(), storage);
}

}  // namespace
}  // namespace dw
