// The viewer grids' Copy as another program sees it on the desktop's clipboard: the typed value
// of the copied cell under its own format, read back by xclip and xxd, with the cell's text beside
// it; and what xclip saw pastes back.
#include <gtest/gtest.h>

#include <string>

#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"
#include "viewer/model/rv_grid.h"
#include "widgets/tests/gui_harness.h"

namespace rv_grid_clipboard_gui {

constexpr dw::viewer::RvGridColumn kColumns[] = {
    {1, 0, 0, 0, 0, 2, 0, 0, 0},  // integer
    {1, 0, 0, 0, 0, 2, 3, 0, 0},  // three decimals
    {1, 0, 0, 0, 0, 1, 0, 0, 0},  // text
};

TEST(RvGridDesktopClipboard, TypedPayloadsAreReadBackByXclip) {
  dw::test::FakeUGView view;
  dw::viewer::CRvDlgGrid grid;
  grid.SetStringLoader([](uint32_t) { return std::wstring(); });
  grid.SetColumns(kColumns, 3);
  dw::CUGDesktopClipboard clipboard;
  grid.SetClipboard(&clipboard);
  grid.AttachView(&view);
  grid.SetNumberRows(2);
  for (long r = 0; r < 2; ++r) grid.SetRowKey(r, static_cast<int32_t>(r + 1));
  grid.QuickSetText(0, 0, L"-300");
  grid.QuickSetText(1, 0, L"0.500");
  grid.QuickSetText(2, 0, L"ab");

  grid.GotoCell(0, 0);
  grid.OnEditCopy();
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t hxinteger -o | xxd -p"), "d4feffff\n");
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o").substr(0, 4), "-300");
  grid.GotoCell(0, 1);
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(0, 1), L"-300");

  grid.GotoCell(1, 0);
  grid.OnEditCopy();
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t hxdouble -o | xxd -p"),
            "000000000000e03f\n");

  grid.GotoCell(2, 0);
  grid.OnEditCopy();
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t hxstring -o | xxd -p"),
            "610062000000\n");
  clipboard.Clear();
}

}  // namespace rv_grid_clipboard_gui
