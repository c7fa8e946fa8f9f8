#include "base/text/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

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

  // The locale of the process is left as the program set it.
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  EXPECT_STREQ("2,5", probe);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace dw
