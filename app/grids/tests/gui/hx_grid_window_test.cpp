// The grid base in the grid window, keys and clicks through the toolkit: Return in the last
// column goes on in the next row's first editing column, which the view scrolls into sight so
// that the keys typed next reach it; a click on another cell after a refused entry ends that
// entry (the old value stays, the refusal said once) and the keys typed next reach the cell
// clicked; and the input
// method is told where the current cell stands wherever the cursor goes, and the cell's text as
// the text around its caret.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/grids/hx_grid.h"
#include "base/app/user_interface.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

namespace {

using dw::CHxGrid;
using dw::CUGCell;

constexpr int kWindowGridColumns = 8;

// Eight real-number columns of records; the first editing column is 1 (column 0 the row's name).
class WideGrid : public CHxGrid {
 public:
  struct Value {
    int col;
    long row;
    double value;
    bool operator==(const Value&) const = default;
  };
  std::vector<Value> stored;
  std::vector<std::unique_ptr<int>> records;
  void OnSetup() override {
    CHxGrid::OnSetup();
    m_firstEditCol = 1;
    SetNumberCols(kWindowGridColumns);
    CUGCell real;
    real.SetDataType(dw::UGCELLDATA_NUMBER);
    real.SetNumberDecimals(2);
    for (int c = 0; c < kWindowGridColumns; ++c) {
      SetColDefault(c, &real);
      SetColWidth(c, 120);
    }
  }
  void* CreateRowObject(int, long row, bool) override {
    records.push_back(std::make_unique<int>(static_cast<int>(row)));
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(records.back().get()));
    return records.back().get();
  }
  bool SetCellDouble(int col, long row, double value, bool) override {
    stored.push_back({col, row, value});
    return true;
  }
  bool UpdateCellValue(int, long, bool) override { return true; }
};

// The grid in a frame narrower than its columns, three rows of records, Enter moving right.
struct WideGridHost {
  wxFrame* frame = nullptr;
  dw::CUGWindow* window = nullptr;
  WideGrid grid;
  WideGridHost() {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(40, 40), wxSize(520, 260));
    window = new dw::CUGWindow(frame, wxID_ANY, grid);
    window->SetMessageSink([](const std::wstring&) {});
    frame->Show();
    dw::test::Pump(100);
    grid.SetNumberRows(0);
    for (int r = 0; r < 3; ++r) grid.AddObjectRow(true, -1);
    for (long r = 0; r < 3; ++r)
      for (int c = 0; c < kWindowGridColumns; ++c) grid.QuickSetText(c, r, L"1.00");
    grid.GetEditClass()->SetCursorDir(dw::UG_EDIT_RIGHT);
    grid.RedrawAll();
    window->GetGrid()->SetFocus();
    dw::test::Pump(100);
  }
  ~WideGridHost() { delete frame; }
  wxGrid* Grid() const { return window->GetGrid(); }
  // The cell's rectangle in the cells' window as it is scrolled now.
  wxRect Shown(int col, long row) const {
    wxRect rect = Grid()->CellToRect(static_cast<int>(row), col);
    rect.SetPosition(Grid()->CalcScrolledPosition(rect.GetPosition()));
    return rect;
  }
  wxPoint OnScreen(int col, long row) const {
    const wxRect rect = Shown(col, row);
    return Grid()->GetGridWindow()->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }
  // Lets the toolkit run until the condition holds (two seconds at most); whether it held.
  static bool PumpUntil(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition() && std::chrono::steady_clock::now() < until) dw::test::Pump(10);
    return condition();
  }
};

std::pair<int, long> CursorOf(const CHxGrid& grid) { return {grid.GetCurrentCol(), grid.GetCurrentRow()}; }

// The place the input method was given is the current cell's: the caret's place at its left
// edge, the cell's height.
testing::AssertionResult InputMethodAtCurrentCell(const WideGridHost& host) {
  const wxRect cell = host.Shown(host.grid.GetCurrentCol(), host.grid.GetCurrentRow());
  const wxRect area = host.window->InputMethodArea();
  if (area.x >= cell.x && area.x < cell.GetRight() && area.y == cell.y && area.height == cell.height)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the input method was told (" << area.x << ", " << area.y << ", "
                                     << area.width << " x " << area.height << "), the cell is at (" << cell.x
                                     << ", " << cell.y << ", " << cell.width << " x " << cell.height << ")";
}

TEST(HxGridWindow, ReturnInTheLastColumnGoesOnInTheNextRowInSight) {
  WideGridHost host;
  wxUIActionSimulator sim;
  host.grid.GotoCell(kWindowGridColumns - 1, 0);
  host.PumpUntil([&] { return host.Grid()->IsVisible(0, kWindowGridColumns - 1, true); });
  ASSERT_TRUE(host.Grid()->IsVisible(0, kWindowGridColumns - 1, true));
  EXPECT_FALSE(host.Grid()->IsVisible(0, 1, false));  // the view was scrolled to the right
  EXPECT_TRUE(InputMethodAtCurrentCell(host));
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(host.PumpUntil([&] { return CursorOf(host.grid) == std::make_pair(1, 1L); }))
      << host.grid.GetCurrentCol() << " " << host.grid.GetCurrentRow();
  EXPECT_TRUE(host.PumpUntil([&] { return host.Grid()->IsVisible(1, 1, true); })) << "the next cell is out of sight";
  EXPECT_EQ(host.Grid()->GetGridCursorRow(), 1);
  EXPECT_EQ(host.Grid()->GetGridCursorCol(), 1);
  EXPECT_TRUE(InputMethodAtCurrentCell(host));
  // What is typed next is that cell's.
  sim.Text("4.5");
  host.PumpUntil([&] { return host.grid.IsEditing() && host.Grid()->IsCellEditControlShown(); });
  EXPECT_TRUE(host.Grid()->IsCellEditControlShown());
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(host.PumpUntil([&] { return !host.grid.stored.empty(); })) << "the typed value was lost";
  EXPECT_EQ(host.grid.stored, (std::vector<WideGrid::Value>{{1, 1, 4.5}}));
}

TEST(HxGridWindow, AClickAfterARefusalTakesTheKeysToTheClickedCell) {
  WideGridHost host;
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope(pane);
  wxUIActionSimulator sim;
  host.grid.GotoCell(1, 0);
  dw::test::Pump(50);
  sim.Text("32,5");
  host.PumpUntil([&] { return host.grid.IsEditing() && host.Grid()->IsCellEditControlShown(); });
  sim.Char(WXK_RETURN);
  dw::test::Pump(100);
  ASSERT_TRUE(host.grid.IsEditing()) << "32,5 was not refused";
  EXPECT_EQ(pane.shownTexts.size(), 1u);
  // The other cell clicked with the mouse: the refused entry ends, the cell keeps its value.
  sim.MouseMove(host.OnScreen(1, 2));
  dw::test::Pump(50);
  sim.MouseClick();
  ASSERT_TRUE(host.PumpUntil([&] { return CursorOf(host.grid) == std::make_pair(1, 2L) && !host.grid.IsEditing(); }))
      << host.grid.GetCurrentCol() << " " << host.grid.GetCurrentRow() << " editing " << host.grid.IsEditing();
  EXPECT_EQ(host.grid.QuickGetText(1, 0), L"1.00");
  EXPECT_TRUE(host.grid.IsSelected(1, 2));
  EXPECT_FALSE(host.grid.IsSelected(1, 0));
  EXPECT_TRUE(InputMethodAtCurrentCell(host));
  dw::test::Pump(100);
  EXPECT_FALSE(host.grid.IsEditing()) << "the refused editor opened again";
  EXPECT_EQ(pane.shownTexts.size(), 1u) << "the refused entry was judged again as it ended";
  // The keys go to the clicked cell.
  sim.Text("27.9");
  host.PumpUntil([&] { return host.grid.IsEditing() && host.Grid()->IsCellEditControlShown(); });
  sim.Char(WXK_RETURN);
  ASSERT_TRUE(host.PumpUntil([&] { return !host.grid.stored.empty(); })) << "27.9 reached no cell";
  EXPECT_EQ(host.grid.stored, (std::vector<WideGrid::Value>{{1, 2, 27.9}}));
}

}  // namespace

namespace {

// The cells' window's input context asked for the text around its caret, as an input method's
// context asks it (its "retrieve-surrounding"): whether it answered. (What it answers goes on to
// the input method's own context through the toolkit's context in between, not kept there.)
bool SurroundingAnswered(const WideGridHost& host) {
#ifdef __WXGTK__
  GtkIMContext* context = host.Grid()->GetGridWindow()->m_imContext;
  if (!context) return false;
  gboolean answered = FALSE;
  g_signal_emit_by_name(context, "retrieve-surrounding", &answered);
  return answered;
#else
  (void)host;
  return true;
#endif
}

}  // namespace

// The input method is answered the text around its caret wherever the cursor is: the current
// cell's text, the caret at its end; an input context that answers nothing makes IBus warn on
// the program's error output and turn its engine's use of that text off.
TEST(HxGridWindow, TheInputMethodIsToldTheCurrentCellsTextAsTheTextAroundItsCaret) {
  WideGridHost host;
  host.grid.QuickSetText(2, 1, L"１２．５");
  host.grid.RedrawAll();
  for (const auto& [col, row, text] : {std::make_tuple(1, 0L, std::wstring(L"1.00")),
                                       std::make_tuple(2, 1L, std::wstring(L"１２．５"))}) {
    host.grid.GotoCell(col, row);
    dw::test::Pump(50);
    EXPECT_TRUE(SurroundingAnswered(host)) << col << " " << row;
    EXPECT_EQ(host.window->InputMethodSurrounding(), text) << col << " " << row;
  }
}
