// The grid control's window: the contract suite on the wxGrid adapter, the table that asks the
// model only for the cells it draws, and keys typed through the toolkit.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "platform/grid/tests/ug_contract_cases.h"
#include "platform/grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace dw::test {

// The contract suite's host for the window: a frame holding the grid's window.
struct WxUGHost {
  wxFrame* frame = nullptr;
  CUGWindow* window = nullptr;
  std::wstring message;
  void Attach(CUGCtrl& grid) {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(640, 480));
    window = new CUGWindow(frame, wxID_ANY, grid);
    window->SetMessageSink([this](const std::wstring& text) { message = text; });
    frame->Show();
    Pump();
  }
  void Pump(int milliseconds = 30) { dw::test::Pump(milliseconds); }
  ~WxUGHost() { delete frame; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Window, UGContract, WxUGHost);

}  // namespace dw::test

namespace {

using dw::CUGCtrl;
using dw::CUGMem;

TEST(UGWindow, OnePageScrolledAsksOnlyForTheCellsItShows) {
  CUGCtrl grid;
  dw::test::WxUGHost host;
  host.Attach(grid);
  auto source = std::make_unique<CUGMem>();
  CUGMem* mem = source.get();
  grid.SetDefDataSource(grid.AddDataSource(std::move(source)));
  grid.SetNumberCols(30);
  grid.SetNumberRows(20000);
  host.Pump(100);
  EXPECT_EQ(mem->StoredCellCount(), 0u);  // untouched rows store nothing
  wxGrid* wx = host.window->GetGrid();
  const int visibleRows = host.window->VisibleRows();
  const int visibleCols = [&] {
    int width = host.window->CellAreaWidth(), n = 0;
    for (int c = 0; c < grid.GetNumberCols() && width > 0; ++c, ++n) width -= grid.GetColWidth(c);
    return n;
  }();
  const std::size_t before = grid.CellRequests();
  grid.SetTopRow(visibleRows);  // one page down
  wx->Update();
  host.Pump(100);
  const std::size_t asked = grid.CellRequests() - before;
  EXPECT_GT(asked, 0u);
  // Every newly shown cell once, plus the row headings of the page.
  EXPECT_LE(asked, static_cast<std::size_t>((visibleRows + 2) * (visibleCols + 1)));
  EXPECT_EQ(mem->StoredCellCount(), 0u);
}

TEST(UGWindow, TypedKeysReachTheControlsRules) {
  struct TypingGrid : CUGCtrl {
    std::wstring finished;
    void OnCharDown(wchar_t* key, bool) override {
      if (*key >= L' ') StartEdit(*key);
    }
    int OnEditVerify(int, long, dw::CGridEdit*, wchar_t* key) override { return *key != L'x'; }
    int OnEditFinish(int, long, dw::CGridEdit*, const std::wstring& text, bool cancelled) override {
      if (!cancelled) finished = text;
      return true;
    }
  } grid;
  dw::test::WxUGHost host;
  host.Attach(grid);
  grid.SetNumberCols(3);
  grid.SetNumberRows(3);
  host.Pump();
  host.window->GetGrid()->SetFocus();
  host.Pump();
  wxUIActionSimulator sim;
  sim.Text("1x2");
  host.Pump(100);
  ASSERT_TRUE(grid.IsEditing());
  sim.Char(WXK_RETURN);
  host.Pump(100);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.finished, L"12");  // the refused "x" was never inserted
}

}  // namespace
