// The grid's clipboard port against the desktop's clipboard, as another program sees it:
// xclip reads what the port put there, and the port reads what xclip put there.
#include <gtest/gtest.h>

#include <string>

#include "platform/grid/model/ug_ctrl.h"
#include "platform/grid/ug_clipboard.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

TEST(UGDesktopClipboard, SelectionTextAndTypedBlocksReachOtherPrograms) {
  dw::CUGCtrl grid;
  grid.SetNumberCols(4);
  grid.SetNumberRows(3);
  for (long r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) grid.QuickSetText(c, r, std::wstring(1, L'a' + r * 4 + c));
  grid.SetMultiSelectMode(1);
  grid.SelectRange(1, 1, 3, 2);  // 3 columns x 2 rows
  dw::CUGDesktopClipboard clipboard;
  ASSERT_TRUE(clipboard.SetText(grid.CopySelectedText()));
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o"), "f\tg\th\nj\tk\tl\n");

  const std::wstring text = L"12\t3.5\n";
  ASSERT_TRUE(clipboard.SetBlocks({{"hxinteger", std::string("\x02\x00\x00\x00", 4)}}, &text));
  const std::string targets = dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t TARGETS -o");
  EXPECT_NE(targets.find("hxinteger"), std::string::npos) << targets;
  std::string bytes;
  ASSERT_TRUE(clipboard.GetBlock("hxinteger", &bytes));
  EXPECT_EQ(bytes, std::string("\x02\x00\x00\x00", 4));
  EXPECT_FALSE(clipboard.HasFormat("hxdouble"));

  // xclip stays the owner (its output closed, so that the pipe ends) until the port takes the clipboard again (or the display ends).
  ASSERT_EQ(dw::test::OutsideCommandOutput("printf 'x\\ty\\n\\345\\206\\206' | xclip -selection clipboard -i >/dev/null 2>&1; echo done"), "done\n");
  // xclip takes the selection from its own background process: wait until it owns it, asking
  // from outside. (Asking through the toolkit while the owner changes can crash the toolkit's
  // own reply handling: a reply to an earlier request lands in a later one.)
  const std::string outsideView = "x\ty\n\345\206\206";
  for (int i = 0; i < 200 && dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o") != outsideView; ++i)
    dw::test::Pump(25);
  const std::wstring expected = L"x\ty\n\u5186";
  std::wstring read;
  EXPECT_TRUE(clipboard.GetText(&read));
  EXPECT_EQ(read, expected);
  clipboard.Clear();
}

}  // namespace
