// Find and replace over the grid's cells without a window: the round of the search, Replace All
// replacing each match once, the folding of case and width, the hand-over by value kind, the
// dialog opened once and the histories of the replace dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "app/grids/search_settings.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"

namespace hx_find_test {

using dw::CHxGrid;
using dw::CUGCell;
using dw::HxSearchSettings;

// Four text columns, then an integer column and a drop list; every hand-over is recorded.
class FindGrid : public CHxGrid {
 public:
  std::vector<std::wstring> handed;
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(6);
    CUGCell integer;
    integer.SetDataType(dw::UGCELLDATA_INTEGER);
    SetColDefault(4, &integer);
    CUGCell list;
    list.SetCellType(dw::UGCT_DROPLIST);
    list.SetLabelText(L"abc\nxbc\n");
    SetColDefault(5, &list);
  }
  bool SetCellText(int, long, const std::wstring& t, bool) override {
    handed.push_back(t);
    return true;
  }
  bool SetCellInt(int, long, long v, bool) override {
    handed.push_back(std::to_wstring(v));
    return v % 5 != 0;  // refuses multiples of five
  }
  bool SetCellListIndex(int, long, int i, bool) override {
    handed.push_back(L"#" + std::to_wstring(i));
    return true;
  }
};

// The dialog as the tests drive it: the settings it shows are the test's.
class FakeReplaceDialog : public dw::IHxReplaceDialog {
 public:
  HxSearchSettings settings;
  bool selectionOnly = false;
  HxSearchSettings GetSettings() const override { return settings; }
  bool SelectionOnly() const override { return selectionOnly; }
};

struct FindFixture : ::testing::Test {
  void SetUp() override {
    saved = dw::HxProcessSearchSettings();
    dw::HxSetReplaceDialogFactory([this](CHxGrid*, const HxSearchSettings& start, bool selectionOnly, void*) {
      ++opened;
      auto d = std::make_unique<FakeReplaceDialog>();
      d->settings = start;
      d->selectionOnly = selectionOnly;
      dialog = d.get();
      startedSelectionOnly = selectionOnly;
      return d;
    });
    grid.AttachView(&view);
    grid.SetNumberRows(4);
  }
  void TearDown() override {
    dw::HxSetReplaceDialogFactory(nullptr);
    dw::HxProcessSearchSettings() = saved;
  }
  // Opens the dialog (once) with the search and replacement.
  FakeReplaceDialog& Ask(const std::wstring& search, const std::wstring& replacement) {
    grid.OnEditReplace();
    dialog->settings.search = search;
    dialog->settings.replacement = replacement;
    return *dialog;
  }
  HxSearchSettings saved;
  dw::test::FakeUGView view;
  FindGrid grid;
  FakeReplaceDialog* dialog = nullptr;
  int opened = 0;
  bool startedSelectionOnly = false;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
};

TEST_F(FindFixture, ReplaceAllReplacesEachMatchOnceFromTheFirstCell) {
  grid.QuickSetText(0, 0, L"ab");
  grid.QuickSetText(1, 0, L"cab");
  grid.QuickSetText(0, 2, L"zzab");
  grid.QuickSetText(3, 3, L"ab");
  grid.QuickSetText(2, 1, L"a b");
  grid.GotoCell(2, 2);
  Ask(L"ab", L"abab");
  grid.OnReplaceAll();
  EXPECT_EQ(grid.QuickGetText(0, 0), L"abab");
  EXPECT_EQ(grid.QuickGetText(1, 0), L"cabab");
  EXPECT_EQ(grid.QuickGetText(0, 2), L"zzabab");
  EXPECT_EQ(grid.QuickGetText(3, 3), L"abab");
  EXPECT_EQ(grid.QuickGetText(2, 1), L"a b");
  EXPECT_EQ(grid.handed.size(), 4u);
  EXPECT_EQ(grid.GetCurrentCol(), 3);  // the last replaced cell
  EXPECT_EQ(grid.GetCurrentRow(), 3);
  EXPECT_TRUE(ui.shownMessages.empty());

  // Down the columns the same cells are met in another order, each once again.
  dialog->settings.direction = 1;
  grid.handed.clear();
  grid.OnReplaceAll();
  EXPECT_EQ(grid.handed.size(), 4u);
  EXPECT_EQ(grid.QuickGetText(1, 0), L"cabababab");  // both of its matches, once
}

TEST_F(FindFixture, AnEmptyReplacementReplacesNothingYetIsNoError) {
  grid.QuickSetText(1, 1, L"ab");
  Ask(L"ab", L"");
  grid.OnReplaceAll();
  EXPECT_EQ(grid.QuickGetText(1, 1), L"ab");
  EXPECT_TRUE(grid.handed.empty());
  EXPECT_TRUE(ui.shownMessages.empty());
  // A text found nowhere is reported in a warning box.
  dialog->settings.search = L"zz";
  grid.OnReplaceAll();
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].caption, dw::LoadGridString(dw::IDS_GRID_SEARCH_ERROR));
  EXPECT_NE(ui.shownMessages[0].text.find(L"'zz'"), std::wstring::npos);
  EXPECT_EQ(ui.shownMessages[0].icon, dw::MsgIcon::Warning);
}

TEST_F(FindFixture, CaseAndWidthFoldUnlessAsked) {
  struct Case {
    const wchar_t* cell;
    bool whole, caseSensitive, widthSensitive, found;
  } cases[] = {
      {L"ABC", false, false, false, true},   {L"xABCx", false, false, false, true},
      {L"xABCx", true, false, false, false}, {L"ABC", true, false, false, true},
      {L"ABC", false, true, false, false},   {L"ABC", false, false, true, false},
      {L"ａｂｃ", false, true, true, true},
  };
  for (const Case& c : cases) {
    grid.QuickSetText(2, 1, c.cell);
    HxSearchSettings o;
    o.wholeCell = c.whole;
    o.caseSensitive = c.caseSensitive;
    o.widthSensitive = c.widthSensitive;
    grid.SetSearchOptions(o, false);
    int col = 0;
    long row = 0;
    EXPECT_EQ(grid.FindNextMatch(L"ａｂｃ", &col, &row, 0, 0, false), c.found) << c.cell << c.whole;
    if (c.found) {
      EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 1L));
    }
  }
}

TEST_F(FindFixture, SearchNextWrapsRoundToTheCurrentCell) {
  grid.QuickSetText(2, 2, L"needle");
  grid.QuickSetText(1, 1, L"needle");
  grid.QuickSetReadOnly(1, 1, true);  // a read-only text cell is not searched
  grid.GotoCell(2, 2);
  Ask(L"needle", L"");
  grid.OnFindNext();
  EXPECT_EQ(grid.GetCurrentCol(), 2);
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  EXPECT_TRUE(ui.shownMessages.empty());
  // Only within the selection: a match outside it is not found.
  dialog->selectionOnly = true;
  grid.SelectRange(0, 0, 1, 3);
  grid.OnFindNext();
  EXPECT_EQ(ui.shownMessages.size(), 1u);
}

TEST_F(FindFixture, ReplacementsReachTheObjectByTheCellsKind) {
  grid.QuickSetNumber(4, 0, 12);
  grid.QuickSetNumber(4, 1, 15);
  grid.QuickSetText(5, 2, L"abc");
  grid.QuickSetReadOnly(5, 2, true);  // a read-only drop list is still searched
  grid.QuickSetText(5, 3, L"abc");
  Ask(L"1", L"9");
  grid.OnReplaceAll();
  EXPECT_EQ(grid.QuickGetText(4, 0), L"92");
  EXPECT_EQ(grid.QuickGetText(4, 1), L"15");  // the object refused 95: kept, no message
  EXPECT_TRUE(ui.shownMessages.empty());
  grid.handed.clear();
  dialog->settings.search = L"a";
  dialog->settings.replacement = L"x";
  grid.OnReplaceAll();
  EXPECT_EQ(grid.QuickGetText(5, 2), L"xbc");
  EXPECT_EQ(grid.handed, (std::vector<std::wstring>{L"#1", L"#1"}));
  grid.handed.clear();
  dialog->settings.search = L"x";
  dialog->settings.replacement = L"q";  // "qbc" is no entry
  grid.OnReplaceAll();
  EXPECT_EQ(grid.QuickGetText(5, 3), L"xbc");
  EXPECT_TRUE(grid.handed.empty());
  EXPECT_TRUE(grid.IsModified());
}

TEST_F(FindFixture, ReplaceOpensOneDialogAndItsClosingKeepsTheSettings) {
  grid.SelectRange(0, 0, 1, 0);
  grid.OnEditReplace();
  grid.SetModifiers(true, false, false);
  grid.KeyDown('H');
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(startedSelectionOnly);
  dialog->settings.search = L"kept";
  dialog->settings.searchHistory = {L"kept"};
  dialog->settings.direction = 1;
  grid.OnFindReplaceClose();
  EXPECT_EQ(grid.GetReplaceDialog(), nullptr);
  EXPECT_EQ(dw::HxProcessSearchSettings().search, L"kept");
  EXPECT_EQ(dw::HxProcessSearchSettings().direction, 1);
  grid.ClearSelections();
  grid.OnEditReplace();
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(startedSelectionOnly);
  EXPECT_EQ(dialog->settings.searchHistory, (std::vector<std::wstring>{L"kept"}));
}

TEST(HxSearchHistory, KeepsTheEightNewestAndMovesARepeatToTheTop) {
  std::vector<std::wstring> history;
  for (int i = 1; i <= 9; ++i) dw::HxAddToHistory(&history, std::to_wstring(i));
  EXPECT_EQ(history, (std::vector<std::wstring>{L"9", L"8", L"7", L"6", L"5", L"4", L"3", L"2"}));
  dw::HxAddToHistory(&history, L"5");
  EXPECT_EQ(history, (std::vector<std::wstring>{L"5", L"9", L"8", L"7", L"6", L"4", L"3", L"2"}));
  dw::HxAddToHistory(&history, L"");
  EXPECT_EQ(history.size(), 8u);
  EXPECT_EQ(history.front(), L"5");
}

}  // namespace hx_find_test
