// A grid-hosting dialog's layout: fitted columns with "auto column width" on (only row heights
// kept), the saved widths back with it off, Cancel keeping the layout, and Enter and Esc
// staying with the cell editor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/grids/hx_grid.h"
#include "app/grids/parent_grid_rules.h"
#include "grid/tests/fake_view.h"

namespace parent_grid_rules_test {

class DialogGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(4);
  }
};

struct Stored {
  std::map<std::wstring, uint32_t> values;
  dw::HxDialogValues Port() {
    return {[this](const std::wstring& n, uint32_t* v) {
              auto it = values.find(n);
              if (it == values.end()) return false;
              *v = it->second;
              return true;
            },
            [this](const std::wstring& n, uint32_t v) { values[n] = v; }};
  }
};

// Opens the dialog: a grid of `rows` rows, shown, then closed (by OK or Cancel alike) after
// the person set column 1 to 77 and row 0 to 31.
void OpenAndClose(Stored& stored, bool keep, bool autoWidth, long rows, dw::CHxParentGridRules* rulesOut = nullptr) {
  dw::test::FakeUGView view;
  view.areaWidth = 800;
  DialogGrid grid;
  grid.AttachView(&view);
  grid.SetNumberRows(rows);
  dw::CHxParentGridRules rules(keep, autoWidth);
  rules.OnShow(grid, stored.Port());
  if (rulesOut) *rulesOut = rules;
  grid.SetColWidth(1, 77);
  grid.SetRowHeight(0, 31);
  rules.OnClose(grid, stored.Port());
}

TEST(ParentGridRules, AutoWidthFitsColumnsAndKeepsOnlyRowHeights) {
  Stored stored;
  dw::CHxParentGridRules rules(false, true);
  OpenAndClose(stored, false, true, 3, &rules);
  EXPECT_TRUE(rules.ColumnsFitted());
  EXPECT_EQ(stored.values.count(L"column width 1"), 0u);
  EXPECT_EQ(stored.values.at(L"row height 0"), 31u);
  EXPECT_EQ(stored.values.size(), 3u);

  // Shown again: the columns fill the 800 pixels once more.
  dw::test::FakeUGView view;
  view.areaWidth = 800;
  DialogGrid grid;
  grid.AttachView(&view);
  grid.SetNumberRows(3);
  dw::CHxParentGridRules again(false, true);
  again.OnShow(grid, stored.Port());
  int sum = 0;
  for (int c = 0; c < 4; ++c) sum += grid.GetColWidth(c);
  EXPECT_EQ(sum, 800);
  EXPECT_NE(grid.GetRowHeight(0), 31);  // not on the first showing
  again.OnShow(grid, stored.Port());    // shown again while open: the heights return
  EXPECT_EQ(grid.GetRowHeight(0), 31);
}

TEST(ParentGridRules, ManagedWidthsReturnAndNewRowsKeepTheDefault) {
  for (const bool keep : {true, false}) {
    // Widths kept by the dialog whatever the setting, or the setting off.
    const bool autoWidth = keep;
    Stored stored;
    OpenAndClose(stored, keep, autoWidth, 2);
    EXPECT_EQ(stored.values.at(L"column width 1"), 77u) << keep;
    dw::test::FakeUGView view;
    DialogGrid grid;
    grid.AttachView(&view);
    grid.SetNumberRows(5);
    const int defaultHeight = grid.GetRowHeight(4);
    dw::CHxParentGridRules rules(keep, autoWidth);
    rules.OnShow(grid, stored.Port());
    EXPECT_EQ(grid.GetColWidth(1), 77) << keep;
    EXPECT_EQ(grid.GetRowHeight(0), 31) << keep;
    EXPECT_EQ(grid.GetRowHeight(4), defaultHeight) << keep;
    EXPECT_FALSE(rules.ColumnsFitted());
  }
}

TEST(ParentGridRules, EnterAndEscStayWithTheCellEditor) {
  EXPECT_TRUE(dw::CHxParentGridRules::KeyStaysWithEditor(true, 0x0D));
  EXPECT_TRUE(dw::CHxParentGridRules::KeyStaysWithEditor(true, 0x1B));
  EXPECT_FALSE(dw::CHxParentGridRules::KeyStaysWithEditor(true, 'A'));
  EXPECT_FALSE(dw::CHxParentGridRules::KeyStaysWithEditor(false, 0x0D));  // a button: the dialog's
}

}  // namespace parent_grid_rules_test
