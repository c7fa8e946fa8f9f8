// The grid's Copy as another program sees it on the desktop's clipboard: the typed integer of
// the copied cell, four little-endian bytes under "hxinteger", read back by xclip and xxd.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>

#include "app/grids/hx_grid.h"
#include "platform/grid/tests/fake_view.h"
#include "platform/grid/ug_clipboard.h"
#include "widgets/tests/gui_harness.h"

namespace hx_grid_clipboard_gui {

// Runs a shell command while this process keeps serving the clipboard; answers its output.
std::string OutsideCommand(const std::string& command) {
  auto run = std::async(std::launch::async, [command] {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buf[256];
      for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
      pclose(pipe);
    }
    return out;
  });
  while (run.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) dw::test::Pump(10);
  return run.get();
}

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
  EXPECT_EQ(OutsideCommand("timeout 10 xclip -selection clipboard -t hxinteger -o | xxd -p"), "d4feffff\n");
  EXPECT_EQ(OutsideCommand("timeout 10 xclip -selection clipboard -o"), "-300\n");
  // What xclip saw is what the grid pastes back.
  grid.GotoCell(0, 0);
  grid.OnEditPaste();
  EXPECT_EQ(grid.QuickGetText(0, 0), L"-300");
  clipboard.Clear();
}

}  // namespace hx_grid_clipboard_gui
