// The grid control's window: the contract suite on the wxGrid adapter, the table that asks the
// model only for the cells it draws, and keys typed through the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "base/app/module.h"

#include "grid/tests/ug_contract_cases.h"
#include "grid/ug_window.h"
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
  // Shows the grid with a number of columns and rows.
  void Attach(CUGCtrl& grid, int cols, long rows) {
    Attach(grid);
    grid.SetNumberCols(cols);
    grid.SetNumberRows(rows);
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
  host.Attach(grid, 3, 3);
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

// Clicks on the cells' own controls and the keys that work them, through the toolkit.
TEST(UGWindow, CellControlsAnswerClicksAndKeys) {
  dw::test::RecordingGrid grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 4, 3);
  for (long r = 0; r < 3; ++r) {
    grid.QuickSetCellType(0, r, dw::UGCT_DROPLIST);
    grid.QuickSetLabelText(0, r, L"10\n12\n14\n");
    grid.QuickSetCellType(1, r, dw::UGCT_CHECKBOX);
    grid.QuickSetCellType(2, r, dw::UGCT_SPIN);
    grid.QuickSetCellType(3, r, dw::UGCT_BUTTON2);
    grid.QuickSetText(3, r, L"set 1");
  }
  host.Pump();
  wxGrid* wx = host.window->GetGrid();
  wx->SetFocus();
  host.Pump();
  wxUIActionSimulator sim;
  // A point of the cell: dx from its left edge (negative: from its right edge), dy from its top
  // (negative: from its bottom).
  auto click = [&](int col, long row, int dx, int dy) {
    const wxRect rect = wx->CellToRect(static_cast<int>(row), col);
    const wxPoint at = wx->CalcScrolledPosition(
        wxPoint(dx >= 0 ? rect.x + dx : rect.GetRight() + dx, dy >= 0 ? rect.y + dy : rect.GetBottom() + dy));
    sim.MouseMove(wx->GetGridWindow()->ClientToScreen(at));
    host.Pump(50);
    sim.MouseClick();
    host.Pump(150);
  };
  using Notices = std::vector<dw::test::UGNotice>;

  click(0, 0, -4, wx->GetRowSize(0) / 2);  // the drop-list button
  ASSERT_NE(host.window->GetDropList(), nullptr);
  EXPECT_TRUE(grid.notices.empty());
  sim.Char(WXK_DOWN);
  sim.Char(WXK_DOWN);
  sim.Char(WXK_RETURN);
  host.Pump(150);
  EXPECT_EQ(host.window->GetDropList(), nullptr);
  EXPECT_EQ(grid.notices, (Notices{{dw::UGCT_DROPLIST, 0, 0, dw::UGCT_DROPLISTSELECT, 1}}));
  EXPECT_EQ(grid.QuickGetText(0, 0), L"12");
  // F4 opens the list on the entry shown; Esc closes it and chooses nothing.
  sim.Char(WXK_F4);
  host.Pump(100);
  ASSERT_NE(host.window->GetDropList(), nullptr);
  sim.Char(WXK_ESCAPE);
  host.Pump(100);
  EXPECT_EQ(host.window->GetDropList(), nullptr);
  EXPECT_EQ(grid.notices.size(), 1u);
  // A click on the text of a drop list opens nothing.
  click(0, 1, 4, 4);
  EXPECT_EQ(host.window->GetDropList(), nullptr);

  grid.notices.clear();
  click(1, 0, 8, wx->GetRowSize(0) / 2);  // the check box
  sim.Char(WXK_SPACE);
  host.Pump(100);
  click(2, 0, -4, 4);   // the spin's upper half
  click(2, 1, -4, -5);  // the lower half of the next row's
  click(3, 0, -4, wx->GetRowSize(0) / 2);  // the browse button
  click(3, 1, 4, 4);  // the browse cell's text: nothing
  EXPECT_EQ(grid.notices, (Notices{{dw::UGCT_CHECKBOX, 1, 0, dw::UGCT_CHECKBOXSET, 1},
                                   {dw::UGCT_CHECKBOX, 1, 0, dw::UGCT_CHECKBOXSET, 0},
                                   {dw::UGCT_SPIN, 2, 0, dw::UGCT_SPINBUTTONUP, 0},
                                   {dw::UGCT_SPIN, 2, 1, dw::UGCT_SPINBUTTONDOWN, 0},
                                   {dw::UGCT_BUTTON2, 3, 0, dw::UGCT_BUTTONCLICK, 0}}));
  // A click whose move the grid refuses leaves the cell's control alone.
  grid.allowMove = false;
  grid.notices.clear();
  click(1, 2, 8, wx->GetRowSize(2) / 2);
  EXPECT_TRUE(grid.notices.empty());
}

// The find dialog under its title: its searches move the current cell, a miss goes to the
// message sink with the searched text, and closing it ends the running state.
TEST(UGWindow, FindDialogSearchesAndReportsMisses) {
  dw::test::RecordingGrid grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 4);
  grid.QuickSetText(2, 3, L"Manhole 7");
  host.Pump();
  ASSERT_EQ(grid.FindDialog(L"Search all columns", L"String '%1' not found.", dw::UG_FIND_ALLCOLUMNS), dw::UG_SUCCESS);
  host.Pump();
  wxFindReplaceDialog* dialog = host.window->GetFindDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetTitle(), "Search all columns");
  EXPECT_TRUE(grid.IsFindDialogRunning());
  auto find = [&](wxEventType type, const wxString& text, int flags) {
    wxFindDialogEvent event(type, dialog->GetId());
    event.SetEventObject(dialog);
    event.SetFindString(text);
    event.SetFlags(flags);
    dialog->GetEventHandler()->ProcessEvent(event);
    host.Pump();
  };
  find(wxEVT_FIND, "manhole", wxFR_DOWN);
  EXPECT_EQ(grid.GetCurrentCol(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 3);
  find(wxEVT_FIND_NEXT, "manhole", wxFR_DOWN | wxFR_MATCHCASE);
  EXPECT_EQ(host.message, L"String 'manhole' not found.");
  find(wxEVT_FIND_CLOSE, "", 0);
  EXPECT_FALSE(grid.IsFindDialogRunning());
  EXPECT_EQ(host.window->GetFindDialog(), nullptr);
}

// The find dialog speaks the program's language, not the toolkit's: every word it shows, in
// Japanese and in English, whatever the desktop's language.
TEST(UGWindow, FindDialogWordsFollowTheProgramsLanguage) {
  struct Words {
    dw::Language language;
    std::vector<std::string> texts;
  };
  const Words cases[] = {
      {dw::Language::Japanese,
       {"検索する文字列(&N):", "単語単位で探す(&W)", "大文字と小文字を区別する(&C)", "検索する方向", "上へ(U)", "下へ(D)",
        "次を検索(&F)", "キャンセル"}},
      {dw::Language::English,
       {"Fi&nd what:", "Match &whole word only", "Match &case", "Direction", "Up", "Down", "&Find Next", "Cancel"}},
  };
  const dw::Language before = dw::GetUiLanguage();
  for (const Words& c : cases) {
    SCOPED_TRACE(c.texts.front());
    dw::SetUiLanguage(c.language);
    dw::test::RecordingGrid grid;
    dw::test::WxUGHost host;
    host.Attach(grid, 2, 2);
    ASSERT_EQ(grid.FindDialog(L"Find", L"'%1'", dw::UG_FIND_ALLCOLUMNS), dw::UG_SUCCESS);
    host.Pump();
    wxFindReplaceDialog* dialog = host.window->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> shown;
    for (wxWindow* child : dialog->GetChildren()) {
      if (auto* radio = dynamic_cast<wxRadioBox*>(child)) {
        shown.push_back(radio->GetLabel().utf8_string());
        for (unsigned i = 0; i < radio->GetCount(); ++i) shown.push_back(radio->GetString(i).utf8_string());
      } else if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxCheckBox*>(child) ||
                 dynamic_cast<wxButton*>(child)) {
        shown.push_back(child->GetLabel().utf8_string());
      }
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = c.texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    // The words fit: every control is at least as wide as its words ask.
    for (wxWindow* child : dialog->GetChildren())
      EXPECT_GE(child->GetSize().GetWidth(), child->GetBestSize().GetWidth()) << child->GetLabel().utf8_string();
  }
  dw::SetUiLanguage(before);
}

// The popup menu as the toolkit shows it, and a chosen command: the control hears it first,
// then the host window's command handler.
TEST(UGWindow, PopupMenuCommandsReachTheControlAndTheHost) {
  struct MenuGrid : dw::test::RecordingGrid {
    bool allowMenu = true;
    std::vector<int> commands;
    int OnMenuStart(int, long, int) override { return allowMenu; }
    void OnMenuCommand(int col, long row, int section, int item) override {
      commands = {col, static_cast<int>(row), section, item};
    }
  } grid;
  dw::test::WxUGHost host;
  host.Attach(grid);
  // The application's rule for ids past the toolkit's range.
  host.window->SetCommandIdMap([](int command) { return command >= 32768 ? command - 32768 + 6000 : command; });
  int hostHeard = 0;
  host.frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { hostHeard = event.GetId(); });
  EXPECT_EQ(host.window->BuildPopupMenu(), nullptr);
  grid.EnablePopupMenu(true);
  EXPECT_FALSE(grid.StartMenu(0, 0, dw::UG_GRID));  // nothing to show
  grid.AddMenuItem(32973, L"Line &Up");
  grid.AddMenuItem(0, L"");
  grid.AddMenuItem(dw::UGMenuItem{0, L"More", {{57634, L"&Copy", {}}}});
  EXPECT_TRUE(grid.StartMenu(0, 0, dw::UG_GRID));
  grid.allowMenu = false;
  EXPECT_FALSE(grid.StartMenu(0, 0, dw::UG_GRID));
  std::map<int, int> commands;
  std::unique_ptr<wxMenu> menu(host.window->BuildPopupMenu(&commands));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 3u);
  EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "Line &Up");
  EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
  ASSERT_TRUE(menu->FindItemByPosition(2)->IsSubMenu());
  EXPECT_NE(menu->FindItem(57634 - 32768 + 6000), nullptr);
  EXPECT_EQ(commands, (std::map<int, int>{{32973 - 32768 + 6000, 32973}, {57634 - 32768 + 6000, 57634}}));
  host.window->RouteMenuCommand(2, 3, dw::UG_GRID, 57634);
  EXPECT_EQ(grid.commands, (std::vector<int>{2, 3, dw::UG_GRID, 57634}));
  EXPECT_EQ(hostHeard, 57634 - 32768 + 6000);
}

// Hints, when on, are the tooltip of the cell they are asked for.
TEST(UGWindow, HintsBecomeTheCellsTooltip) {
  struct HintGrid : dw::test::RecordingGrid {
    int OnHint(int col, long row, int section, std::wstring* text) override {
      if (col != 1 || section != dw::UG_GRID) return false;
      *text = L"row " + std::to_wstring(row);
      return true;
    }
  } grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 3);
  wxWindow* cells = host.window->GetGrid()->GetGridWindow();
  host.window->ShowHintAt(1, 2);
  EXPECT_EQ(cells->GetToolTipText(), "");  // hints off
  grid.UseHints(true);
  host.window->ShowHintAt(1, 1);
  EXPECT_EQ(cells->GetToolTipText(), "row 1");
  host.window->ShowHintAt(0, 1);
  EXPECT_EQ(cells->GetToolTipText(), "");
}

// A drag over the cells selects the block in the control, which is what the cells show.
TEST(UGWindow, DraggingSelectsABlockInTheControl) {
  dw::test::RecordingGrid grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 4, 4);
  grid.SetMultiSelectMode(1);
  for (long r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grid.QuickSetText(c, r, std::to_wstring(r) + L"," + std::to_wstring(c));
  host.Pump();
  wxGrid* wx = host.window->GetGrid();
  auto centre = [&](int col, long row) {
    const wxRect rect = wx->CellToRect(static_cast<int>(row), col);
    return wx->GetGridWindow()->ClientToScreen(wx->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
  };
  wxUIActionSimulator sim;
  sim.MouseMove(centre(1, 1));
  host.Pump(50);
  sim.MouseDown();
  host.Pump(50);
  sim.MouseMove(centre(2, 2));
  host.Pump(50);
  sim.MouseMove(centre(2, 3));
  host.Pump(50);
  sim.MouseUp();
  host.Pump(150);
  EXPECT_EQ(grid.GetCurrentCol(), 1);
  EXPECT_EQ(grid.GetCurrentRow(), 1);
  EXPECT_EQ(grid.CopySelectedText(), L"1,1\t1,2\n2,1\t2,2\n3,1\t3,2\n");
  EXPECT_FALSE(grid.IsSelected(0, 0));
}

// Two side-heading columns: the outer one left of the inner one, each in its own cell's colour.
TEST(UGWindow, TwoSideHeadingColumnsAreDrawnSideBySide) {
  CUGCtrl grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 2, 3);
  ASSERT_EQ(grid.SetSH_NumberCols(2), dw::UG_SUCCESS);
  grid.SetSH_Width(80);
  grid.SetSH_ColWidth(-2, 30);
  grid.SetSH_ColWidth(-1, 50);
  grid.QuickSetBackColor(-2, 1, 0x000000FF);  // red
  grid.QuickSetBackColor(-1, 1, 0x00FF0000);  // blue
  host.Pump();
  wxGrid* wx = host.window->GetGrid();
  auto colourAt = [&](int sideColumns, int x) {
    grid.SetSH_NumberCols(sideColumns);
    wxBitmap bitmap(80, 28);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxRect rect(0, 0, 80, 28);
    const wxGridRowHeaderRenderer& renderer = wx->GetTable()->GetAttrProvider()->GetRowHeaderRenderer(1);
    renderer.DrawBorder(*wx, dc, rect);
    renderer.DrawLabel(*wx, dc, "", rect, wxALIGN_LEFT, wxALIGN_CENTRE, wxHORIZONTAL);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, 14), image.GetGreen(x, 14), image.GetBlue(x, 14));
  };
  EXPECT_EQ(colourAt(2, 12), wxColour(255, 0, 0));
  EXPECT_EQ(colourAt(2, 60), wxColour(0, 0, 255));
  EXPECT_EQ(colourAt(1, 12), wxColour(0, 0, 255));  // one column takes the whole heading
}

// The toolkit scrolls before the control can refuse: a refused view move scrolls back.
TEST(UGWindow, ARefusedViewMoveScrollsBack) {
  struct ViewGrid : CUGCtrl {
    bool refuse = false;
    int OnCanViewMove(int, long, int, long) override { return !refuse; }
  } grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 400);
  host.Pump(100);
  wxGrid* wx = host.window->GetGrid();
  auto scroll = [&](int position) {
    wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBRELEASE, position, wxVERTICAL);
    event.SetEventObject(wx);
    wx->GetEventHandler()->ProcessEvent(event);
    host.Pump(100);
    int x, y;
    wx->GetViewStart(&x, &y);
    return y;
  };
  grid.refuse = true;
  EXPECT_EQ(scroll(60), 0);
  EXPECT_EQ(grid.GetTopRow(), 0);
  grid.refuse = false;
  EXPECT_GT(scroll(60), 0);
  EXPECT_GT(grid.GetTopRow(), 0);
  const long top = grid.GetTopRow();
  grid.refuse = true;
  EXPECT_GT(scroll(0), 0);  // held where the control's top row is
  EXPECT_EQ(grid.GetTopRow(), top);
}

// F10 is the menu bar's key: a grid in a frame with a menu bar passes it on (unhandled, so the
// desktop opens the menu bar), a grid in a frame without one or in a dialog gives it to the
// control's rules (its Fix command). Other keys, and F10 with a modifier, reach the rules in
// every host.
TEST(UGWindow, F10GoesToTheMenuBarOfItsFrameAndToTheGridElsewhere) {
  struct KeyGrid : CUGCtrl {
    std::vector<int> keys;
    void OnKeyDown(int* key, bool) override {
      keys.push_back(*key);
      *key = 0;
    }
  };
  enum class Host { FrameWithMenuBar, FrameWithout, Dialog };
  struct Case {
    const char* name;
    Host host;
    int key;
    bool shift;
    bool reachesGrid;
  } const cases[] = {
      {"F10 in a frame with a menu bar", Host::FrameWithMenuBar, WXK_F10, false, false},
      {"Shift+F10 there", Host::FrameWithMenuBar, WXK_F10, true, true},
      {"F2 there", Host::FrameWithMenuBar, WXK_F2, false, true},
      {"F10 in a frame without a menu bar", Host::FrameWithout, WXK_F10, false, true},
      {"F10 in a dialog", Host::Dialog, WXK_F10, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyGrid grid;
    wxTopLevelWindow* top = nullptr;
    if (c.host == Host::Dialog) {
      top = new wxDialog(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(640, 480));
    } else {
      auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(640, 480));
      if (c.host == Host::FrameWithMenuBar) {
        auto* bar = new wxMenuBar;
        bar->Append(new wxMenu, "&File");
        frame->SetMenuBar(bar);
      }
      top = frame;
    }
    auto* window = new dw::CUGWindow(top, wxID_ANY, grid);
    grid.SetNumberCols(3);
    grid.SetNumberRows(3);
    top->Show();
    dw::test::Pump(50);
    wxGrid* wx = window->GetGrid();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = c.key;
    key.m_shiftDown = c.shift;
    key.SetEventObject(wx);
    const bool handled = wx->GetEventHandler()->ProcessEvent(key);
    EXPECT_EQ(c.reachesGrid, std::find(grid.keys.begin(), grid.keys.end(), c.key) != grid.keys.end());
    if (!c.reachesGrid) EXPECT_FALSE(handled);  // left for the frame
    top->Destroy();
    dw::test::Pump(50);
  }
}

// A row's heading edge dragged by the mouse: the control is asked for the height (here capped
// at 40) and the row takes its answer, in the control and on the screen; the other rows keep
// theirs. With sizing switched off the edge sizes nothing.
TEST(UGWindow, DraggingARowEdgeAsksTheControlAndTheRowTakesItsAnswer) {
  struct CappingGrid : CUGCtrl {
    std::vector<std::pair<long, int>> asked;
    void OnRowSizing(long row, int* height) override {
      asked.emplace_back(row, *height);
      *height = std::min(*height, 40);
    }
  };
  CappingGrid grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 5);
  host.Pump(50);
  wxGrid* wx = host.window->GetGrid();
  const int plain = wx->GetRowSize(0);
  ASSERT_LT(plain, 40);
  wxWindow* headings = wx->GetGridRowLabelWindow();
  wxUIActionSimulator sim;
  const auto dragEdge = [&](int row, int by) {
    int x = 0, y = 0;
    // The line below the row (the cell's rectangle leaves it out).
    wx->CalcScrolledPosition(0, wx->CellToRect(row, 0).GetBottom() + 1, &x, &y);
    const wxPoint from = headings->ClientToScreen(wxPoint(headings->GetClientSize().GetWidth() / 2, y));
    sim.MouseMove(from);
    host.Pump(50);
    sim.MouseDown();
    host.Pump(50);
    for (int step = 1; step <= 4; ++step) {
      sim.MouseMove(from + wxPoint(0, by * step / 4));
      host.Pump(30);
    }
    sim.MouseUp();
    host.Pump(100);
  };
  dragEdge(1, 60);
  ASSERT_FALSE(grid.asked.empty()) << "the drag did not ask the control";
  EXPECT_EQ(grid.asked.back().first, 1);
  EXPECT_GT(grid.asked.back().second, 40);  // the height the hand asked for, above the cap
  EXPECT_EQ(grid.GetRowHeight(1), 40);
  EXPECT_EQ(wx->GetRowSize(1), 40);
  EXPECT_EQ(wx->GetRowSize(0), plain);
  EXPECT_EQ(wx->GetRowSize(2), plain);

  grid.asked.clear();
  grid.SetUserSizingMode(0);
  host.Pump(50);
  dragEdge(2, 60);
  EXPECT_TRUE(grid.asked.empty());
  EXPECT_EQ(wx->GetRowSize(2), plain);
  EXPECT_EQ(grid.GetRowHeight(2), grid.GetDefRowHeight());
}

// A row height the control is given by code (as a stored layout is restored) is the height
// drawn, and it stays with its row: rows inserted or deleted above move it, a deleted row takes
// it away, and rows that come back after the grid was cut short start at the default.
TEST(UGWindow, RowHeightsSetByCodeAreDrawnAndStayWithTheirRows) {
  CUGCtrl grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 5);
  host.Pump(50);
  wxGrid* wx = host.window->GetGrid();
  const int plain = grid.GetDefRowHeight();
  const auto drawn = [&] {
    std::vector<int> heights;
    for (int r = 0; r < wx->GetNumberRows(); ++r) heights.push_back(wx->GetRowSize(r));
    return heights;
  };
  using Heights = std::vector<int>;
  ASSERT_EQ(grid.SetRowHeight(1, 44), dw::UG_SUCCESS);
  ASSERT_EQ(grid.SetRowHeight(3, 33), dw::UG_SUCCESS);
  host.Pump(50);
  EXPECT_EQ(drawn(), (Heights{plain, 44, plain, 33, plain}));
  EXPECT_EQ(wx->CellToRect(2, 0).GetTop(), plain + 44);  // the rows below move down by it

  const struct {
    const char* step;
    std::function<void()> act;
    Heights heights;
  } steps[] = {
      {"insert above", [&] { grid.InsertRow(0); }, {plain, plain, 44, plain, 33, plain}},
      {"delete above", [&] { grid.DeleteRow(0); }, {plain, 44, plain, 33, plain}},
      {"delete the row", [&] { grid.DeleteRow(1); }, {plain, plain, 33, plain}},
      {"default changes", [&] { grid.SetDefRowHeight(26); }, {26, 26, 33, 26}},
      {"cut short and grown", [&] { grid.SetNumberRows(2); grid.SetNumberRows(4); }, {26, 26, 26, 26}},
  };
  for (const auto& s : steps) {
    s.act();
    host.Pump(50);
    EXPECT_EQ(drawn(), s.heights) << s.step;
    Heights model;
    for (long r = 0; r < grid.GetNumberRows(); ++r) model.push_back(grid.GetRowHeight(r));
    EXPECT_EQ(model, s.heights) << s.step;
  }
}

// The headings' own edges: the bottom of the top heading and the right of the side heading,
// dragged, ask the control for the heading's new height or width (here bounded at 50 and 60)
// and the heading takes the answer; with sizing off the edges size nothing.
TEST(UGWindow, DraggingAHeadingsEdgeAsksTheControlAndTheHeadingTakesItsAnswer) {
  struct BoundingGrid : CUGCtrl {
    std::vector<int> heights, widths;
    void OnTopHdgSizing(int* height) override {
      heights.push_back(*height);
      *height = std::min(*height, 50);
    }
    void OnSideHdgSizing(int* width) override {
      widths.push_back(*width);
      *width = std::min(*width, 60);
    }
  };
  BoundingGrid grid;
  dw::test::WxUGHost host;
  host.Attach(grid, 3, 5);
  grid.SetTH_Height(24);
  grid.SetSH_Width(30);
  host.Pump(50);
  wxGrid* wx = host.window->GetGrid();
  ASSERT_EQ(wx->GetColLabelSize(), 24);
  ASSERT_EQ(wx->GetRowLabelSize(), 30);
  wxUIActionSimulator sim;
  // From one pixel inside the edge of the heading window, by `by` pixels across it.
  const auto drag = [&](wxWindow* headings, bool top, int by) {
    const wxSize size = headings->GetClientSize();
    const wxPoint from = headings->ClientToScreen(top ? wxPoint(size.GetWidth() / 2, size.GetHeight() - 1)
                                                      : wxPoint(size.GetWidth() - 1, size.GetHeight() / 2));
    const wxPoint step = top ? wxPoint(0, by / 4) : wxPoint(by / 4, 0);
    sim.MouseMove(from);
    host.Pump(50);
    sim.MouseDown();
    host.Pump(50);
    for (int n = 1; n <= 4; ++n) {
      sim.MouseMove(from + step * n);
      host.Pump(30);
    }
    sim.MouseUp();
    host.Pump(100);
  };
  drag(wx->GetGridColLabelWindow(), true, 60);
  ASSERT_FALSE(grid.heights.empty()) << "the drag did not ask the control";
  EXPECT_GT(grid.heights.back(), 50);  // the hand went past the bound
  EXPECT_EQ(grid.GetTH_Height(), 50);
  EXPECT_EQ(wx->GetColLabelSize(), 50);
  drag(wx->GetGridRowLabelWindow(), false, 60);
  ASSERT_FALSE(grid.widths.empty()) << "the drag did not ask the control";
  EXPECT_GT(grid.widths.back(), 60);
  EXPECT_EQ(grid.GetSH_Width(), 60);
  EXPECT_EQ(wx->GetRowLabelSize(), 60);

  grid.heights.clear();
  grid.widths.clear();
  grid.SetUserSizingMode(0);
  host.Pump(50);
  drag(wx->GetGridColLabelWindow(), true, -20);
  drag(wx->GetGridRowLabelWindow(), false, -20);
  EXPECT_TRUE(grid.heights.empty());
  EXPECT_TRUE(grid.widths.empty());
  EXPECT_EQ(wx->GetColLabelSize(), 50);
  EXPECT_EQ(wx->GetRowLabelSize(), 60);
}

}  // namespace
