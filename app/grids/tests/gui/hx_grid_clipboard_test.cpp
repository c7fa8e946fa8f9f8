// The grid's Copy as another program sees it on the desktop's clipboard: the typed integer of
// the copied cell, four little-endian bytes under "hxinteger", read back by xclip and xxd.
#include <gtest/gtest.h>

#include <string>

#include "app/grids/hx_grid.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"
#include "widgets/tests/gui_harness.h"

namespace hx_grid_clipboard_gui {

class IntegerGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(2);
    dw::CUGCell integer;
    integer.SetDataType(dw::UGCELLDATA_INTEGER);
    SetColDefault(0, &integer);
  }
};

TEST(HxGridDesktopClipboard, CopiedIntegerIsFourLittleEndianBytesForXclip) {
  dw::test::FakeUGView view;
  IntegerGrid grid;
  dw::CUGDesktopClipboard clipboard;
  grid.SetClipboard(&clipboard);
  grid.AttachView(&view);
  grid.SetNumberRows(2);
  grid.QuickSetNumber(0, 1, -300);  // 0xFFFFFED4
  grid.GotoCell(0, 1);
  grid.OnEditCopy();
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -t hxinteger -o | xxd -p"), "d4feffff\n");
  EXPECT_EQ(dw::test::OutsideCommandOutput("timeout 10 xclip -selection clipboard -o"), "-300\n");
  // What xclip saw is what the grid pastes back.
  grid.GotoCell(0, 0);
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(0, 0), L"-300");
  clipboard.Clear();
}

}  // namespace hx_grid_clipboard_gui
