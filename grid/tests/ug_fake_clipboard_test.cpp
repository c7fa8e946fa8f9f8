// The in-memory clipboard behaves as the desktop's: one owner of the whole contents.
#include <gtest/gtest.h>

#include "grid/ug_clipboard.h"

TEST(UGFakeClipboard, ContentsAreReplacedWhole) {
  dw::CUGFakeClipboard clipboard;
  std::wstring text;
  EXPECT_FALSE(clipboard.GetText(&text));
  const std::wstring shown = L"1\t2\n";
  clipboard.SetBlocks({{"HxGrid", "abc"}}, &shown);
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock("HxGrid", &bytes));
  EXPECT_EQ(bytes, "abc");
  ASSERT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, shown);
  clipboard.SetText(L"plain");
  EXPECT_FALSE(clipboard.HasFormat("HxGrid"));
  clipboard.Clear();
  EXPECT_FALSE(clipboard.GetText(&text));
}
