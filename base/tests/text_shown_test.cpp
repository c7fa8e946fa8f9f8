// Texts shown by the window system: kept whole up to the limit, cut with an ellipsis beyond it,
// line by line for a text of several lines.
#include <gtest/gtest.h>

#include "base/text/shown_text.h"

namespace {

TEST(ShownText, KeepsWhatFitsAndCutsWhatDoesNot) {
  EXPECT_EQ(L"", dw::ShownText(L""));
  EXPECT_EQ(L"下水道 第1期", dw::ShownText(L"下水道 第1期"));
  const std::wstring limit(dw::kShownTextLimit, L'名');
  EXPECT_EQ(limit, dw::ShownText(limit));
  const std::wstring over = limit + L"X";
  const std::wstring shown = dw::ShownText(over);
  EXPECT_EQ(dw::kShownTextLimit, shown.size());
  EXPECT_EQ(std::wstring(dw::kShownTextLimit - 1, L'名') + L"\u2026", shown);
  // A value of millions of characters costs no more than its first characters.
  const std::wstring huge(20'000'000, L'a');
  EXPECT_EQ(dw::kShownTextLimit, dw::ShownText(huge).size());
  EXPECT_EQ(L"abc\u2026", dw::ShownText(L"abcdef", 4));
}

TEST(ShownText, ShortensEachLineOfATip) {
  EXPECT_EQ(L"Name: ab\u2026\nCity: x\n", dw::ShownLines(L"Name: abcdef\nCity: x\n", 9));
  EXPECT_EQ(L"one", dw::ShownLines(L"one", 9));
  EXPECT_EQ(L"\n\n", dw::ShownLines(L"\n\n", 9));
}

}  // namespace
