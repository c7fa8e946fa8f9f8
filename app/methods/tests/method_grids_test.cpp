// The area grids of the method editors (rows, their order, new and deleted rows, the storm
// method list) and the digit grid (the spin cell's wrap, the range check of pastes).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/methods/calc_area_grid.h"
#include "app/methods/calc_fig_grid.h"
#include "app/methods/method_strings.h"
#include "app/methods/tests/method_test_support.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"

namespace {

using dw::CUGCell;
using dw::methods::CCalcAreaGrid;
using dw::methods::CCalcFigGrid;
using dw::methods::test::MethodTestScope;

// The grid's row list holds pointers to the base class, so the concrete row is returned as
// CHxQrArea. Tests cast it back to CHxQrAreasupve to read the velocity.
std::unique_ptr<CHxQrArea> StoredSupve(int id, double area, double velocity) {
  auto row = std::make_unique<CHxQrAreasupve>();
  row->Initialize();
  row->set_id(id);
  row->SetArea(area);
  row->SetAvsupve(velocity);
  row->SetEditFlg(true);  // as the method list marks loaded rows
  return row;
}

// Here column 1 is a method name instead of a number. The name may be one that the grid's storm
// method list does not contain, which the combined flow tests rely on.
std::unique_ptr<CHxQrArea> StoredMulti(int id, double area, const std::wstring& method) {
  auto row = std::make_unique<CHxQrmultidat>();
  row->Initialize();
  row->set_id(id);
  row->SetArea(area);
  row->SetQmdqrname(method);
  row->SetEditFlg(true);
  return row;
}

// Rows as the grid shows them: column 0 with 4 decimals, column 1's text.
std::vector<std::wstring> Shown(CCalcAreaGrid& grid) {
  std::vector<std::wstring> shown;
  // The loop runs to the grid's own row count, not the list's size, so hidden rows drop out and
  // the result follows the display order.
  for (long r = 0; r < grid.GetNumberRows(); ++r) shown.push_back(grid.QuickGetText(0, r) + L"|" + grid.QuickGetText(1, r));
  return shown;
}

// The defaults file's set of an element, first in the list for the length of a test.
struct DefaultSet {
  DefaultSet(const std::wstring& element, const std::wstring& key, const std::wstring& value) {
    auto set = std::make_unique<CObDefault>(element);
    set->GetSubattribute().SetAt(key, value);
    // The set goes in front of whatever the manager already holds, and the destructor pops the
    // front again. Nothing else may be left at the front while an instance lives, or the wrong set
    // would be removed.
    gpObDefManager->GetDefList().push_front(std::move(set));
  }
  ~DefaultSet() { gpObDefManager->GetDefList().pop_front(); }
};

// List order and display order differ here. The areas are stored as 30, 10.5, 5 (deleted) and 20
// and shown as 10.5, 20 and 30, so grid row 0 is rows[1] and grid row 2 is rows[0]. The list
// itself is not reordered by the sorting, and the later checks index it on that basis.
TEST(CalcAreaGrid, RowsComeSortedAndDeletedOnesStayHidden) {
  MethodTestScope scope;
  CCalcAreaGrid::RowList rows;
  rows.push_back(StoredSupve(7, 30.0, 1.2));
  rows.push_back(StoredSupve(8, 10.5, 0.8));
  rows.push_back(StoredSupve(9, 5.0, 9.9));
  rows.back()->SetLogicalDeleteFlg(true);  // deleted at an earlier opening
  rows.push_back(StoredSupve(10, 20.0, 1.0));
  CCalcAreaGrid grid(CCalcAreaGrid::kAdditionalAreas, L"Rational 1");
  grid.SetRowList(&rows);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(Shown(grid), (std::vector<std::wstring>{L"10.5000|0.8000", L"20.0000|1.0000", L"30.0000|1.2000"}));
  EXPECT_EQ(grid.GetRowObjectId(0), 8);
  EXPECT_EQ(grid.GetSortColumn(), 0);
  CUGCell heading;
  // Row -1 addresses the heading, not a data row.
  grid.GetCell(1, -1, &heading);
  EXPECT_EQ(heading.GetText(), L"Assumed flow velocity [m/s]");

  // A typed value reaches its row and marks it edited.
  rows[1]->SetEditFlg(false);
  grid.GotoCell(1, 0);
  ASSERT_TRUE(grid.ApplyEditedValue(1, 0, 1, true, L"2.5", true));
  EXPECT_EQ(static_cast<CHxQrAreasupve*>(rows[1].get())->GetAvsupve(), 2.5);
  EXPECT_TRUE(rows[1]->IsEdit());

  // A loaded row deleted stays in the list, marked, and is no longer shown.
  grid.GotoCell(0, 2);
  // Grid row 2 shows area 30, which is the first entry of the list.
  grid.SelectRowAt(2);
  grid.OnDeleteRow();
  // The size stays 4 because deletion of a loaded row is a mark on the object. The grid goes from
  // three rows to two, while the list still carries both deleted ones.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0]->IsLogicalDelete());
  EXPECT_EQ(grid.GetNumberRows(), 2);
}

// Follows one row from creation to removal. AddRow puts it in both the list and the grid, filled
// from the template and the defaults set, and deleting it takes it out of both, unlike a loaded
// row.
TEST(CalcAreaGrid, NewRowsTakeTheTemplateAndLeaveTheListWhenDeleted) {
  MethodTestScope scope;
  ASSERT_NE(gpObDefManager, nullptr);
  // Declared before the grid, so the set is in place when the grid is built and is taken out again
  // after the grid is gone.
  DefaultSet defaults(L"areasupve", L"avsupve", L"0.75");
  CCalcAreaGrid::RowList rows;
  CCalcAreaGrid grid(CCalcAreaGrid::kAdditionalAreas, L"Rational 1");
  EXPECT_EQ(grid.GetTemplateRow().GetName(), L"Rational 1");
  EXPECT_EQ(grid.GetTemplateRow().GetType(), 2216);
  EXPECT_EQ(grid.GetTemplateRow().GetDefine(), 2232);
  grid.SetRowList(&rows);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(grid.GetNumberRows(), 0);
  EXPECT_FALSE(grid.CurrentRowHasObject());
  grid.AddRow();
  // ASSERT rather than EXPECT, since the lines below index rows[0] and must not run on an empty
  // list.
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  auto* fresh = dynamic_cast<CHxQrAreasupve*>(rows[0].get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsNew());
  // The value comes from the set pushed above, found by element areasupve and key avsupve.
  EXPECT_EQ(fresh->GetAvsupve(), 0.75);
  EXPECT_EQ(fresh->GetName(), L"Rational 1");
  EXPECT_EQ(grid.QuickGetText(1, 0), L"0.7500");
  EXPECT_EQ(grid.GetCurrentCol(), 1);  // the key column
  EXPECT_TRUE(grid.CurrentRowHasObject());
  grid.SelectRowAt(0);
  grid.OnDeleteRow();
  // The list owned the row, so fresh must not be read from here on.
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(grid.GetNumberRows(), 0);
}

TEST(CalcAreaGrid, CombinedFlowRowsChooseAmongTheStormMethods) {
  MethodTestScope scope;
  CCalcAreaGrid::RowList rows;
  rows.push_back(StoredMulti(1, 2.0, L"Linear"));
  // The area of 1.0 sorts this row first, so it is grid row 0 although it is rows[1].
  rows.push_back(StoredMulti(2, 1.0, L"Gone"));
  CCalcAreaGrid grid(CCalcAreaGrid::kCombinedFlowAreas, L"Multi");
  grid.SetRowList(&rows);
  grid.SetStormMethods({L"Rational", L"Linear"});
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  // The row of a vanished method shows, and takes, the first one.
  EXPECT_EQ(Shown(grid), (std::vector<std::wstring>{L"1.0000|Rational", L"2.0000|Linear"}));
  auto* gone = static_cast<CHxQrmultidat*>(rows[1].get());
  // The replacement reaches the stored object, not just the displayed text: "Gone" has become
  // "Rational", entry 0 of the method list.
  EXPECT_EQ(gone->GetQmdqrname(), L"Rational");
  // Cleared so that the IsEdit check below can be met by the list choice alone.
  gone->SetEditFlg(false);
  ASSERT_TRUE(grid.SetCellListIndex(1, 0, 1, true));
  EXPECT_EQ(gone->GetQmdqrname(), L"Linear");
  EXPECT_TRUE(gone->IsEdit());
  // The list has two entries, so index 2 is one past the end. It is refused, where index 1 above
  // was accepted.
  EXPECT_FALSE(grid.SetCellListIndex(1, 0, 2, true));
}

// SetStormMethods is not called here, so there is no first method to fall back on. The stored name
// is then shown and kept, the cell cannot be edited, and even index 0 is refused.
TEST(CalcAreaGrid, CombinedFlowRowsWithoutStormMethodsKeepTheirNames) {
  MethodTestScope scope;
  CCalcAreaGrid::RowList rows;
  rows.push_back(StoredMulti(1, 2.0, L"Linear"));
  CCalcAreaGrid grid(CCalcAreaGrid::kCombinedFlowAreas, L"Multi");
  grid.SetRowList(&rows);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(Shown(grid), (std::vector<std::wstring>{L"2.0000|Linear"}));
  EXPECT_EQ(static_cast<CHxQrmultidat*>(rows[0].get())->GetQmdqrname(), L"Linear");
  EXPECT_FALSE(grid.SetCellListIndex(1, 0, 0, true));
  EXPECT_FALSE(grid.IsCellEditableAt(1, 0));
  // A new row has no method to take either.
  grid.AddRow();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(static_cast<CHxQrmultidat*>(rows[1].get())->GetQmdqrname(), L"");
}

TEST(CalcAreaGrid, RiverAreasShowTheirConcentrationTime) {
  MethodTestScope scope;
  CCalcAreaGrid::RowList rows;
  auto row = std::make_unique<CHxQrrivertime>();
  row->Initialize();
  row->SetArea(3.25);
  row->SetQttime(12.5);
  // The pointer is empty after the move, so the later checks reach the row through rows[0].
  rows.push_back(std::move(row));
  CCalcAreaGrid grid(CCalcAreaGrid::kRiverAreas, L"River");
  grid.SetRowList(&rows);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(Shown(grid), (std::vector<std::wstring>{L"3.2500|12.5000"}));
  ASSERT_TRUE(grid.ApplyEditedValue(1, 0, 1, true, L"15", true));
  EXPECT_EQ(static_cast<CHxQrrivertime*>(rows[0].get())->GetQttime(), 15.0);
  EXPECT_EQ(grid.GetTemplateRow().GetDefine(), 2235);
}

// The digits 10, 0 and 3 cover both ends of the allowed range and a value inside it. The names are
// not in alphabetical order, so a grid that sorted them would put Slope before Velocity and be
// noticed.
std::vector<CHxCmnFig> FigItems() {
  std::vector<CHxCmnFig> items(3);
  const wchar_t* texts[] = {L"Flow", L"Velocity", L"Slope"};
  for (int i = 0; i < 3; ++i) {
    items[i].SetContents(texts[i]);
    items[i].SetFig(i == 0 ? 10 : i == 1 ? 0 : 3);
    items[i].SetStoe(i);
  }
  return items;
}

TEST(CalcFigGrid, RowsKeepTheItemOrderAndShowDigitsAndRounding) {
  MethodTestScope scope;
  CCalcFigGrid grid;
  grid.SetItems(FigItems());
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(grid.QuickGetText(0, 1), L"Velocity");
  EXPECT_EQ(grid.QuickGetText(1, 2), L"3");
  // The third item has a rounding value of 2, and the cell shows the text for it instead of the
  // number.
  EXPECT_EQ(grid.QuickGetText(2, 2), L"Rounding up");
  EXPECT_FALSE(grid.IsCellEditableAt(0, 0));
  EXPECT_TRUE(grid.IsCellEditableAt(1, 0));
  EXPECT_FALSE(grid.CanAddRow());
  // The chosen list index is itself the stored rounding value: picking entry 3 makes GetStoe
  // return 3.
  ASSERT_TRUE(grid.SetCellListIndex(2, 0, 3, true));
  EXPECT_EQ(grid.GetItems()[0].GetStoe(), 3);
}

// Digits run from 0 to 10 and wrap at both ends, so 11 becomes 0 and -1 becomes 10, whether
// stepped or typed.
TEST(CalcFigGrid, SpinAndTypedDigitsWrapRound) {
  MethodTestScope scope;
  CCalcFigGrid grid;
  grid.SetItems(FigItems());
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  struct Case {
    long row;
    int step;  // 0 up, 1 down, 2 typed
    std::wstring text;
    int expected;
  };
  // The cases share one grid, so a step starts from what the case before left in that row. Row 2
  // starts at 3 and goes up to 4, and the typed cases after it replace the value whatever it was.
  const Case cases[] = {
      {0, 0, L"", 0},     // up on 10
      {1, 1, L"", 10},    // down on 0
      {2, 0, L"", 4},     {2, 2, L"11", 0}, {2, 2, L"-1", 10}, {2, 2, L"7", 7},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(grid.SetCellSpin(1, c.row, c.step, c.text, true)) << c.text;
    EXPECT_EQ(grid.GetItems()[c.row].GetFig(), c.expected) << c.row << c.step << c.text;
    EXPECT_EQ(grid.QuickGetText(1, c.row), std::to_wstring(c.expected));
  }
  // Typed text takes the same path through the editor.
  ASSERT_TRUE(grid.ApplyEditedValue(1, 0, 1, true, L"11", true));
  EXPECT_EQ(grid.GetItems()[0].GetFig(), 0);
  // Text that is no number cannot be wrapped and is refused. As the next check shows, neither this
  // nor the wrapping puts out a message.
  EXPECT_FALSE(grid.SetCellSpin(1, 0, 2, L"x", true));
  EXPECT_TRUE(scope.out.shownTexts.empty());
}

// Pasting does not wrap as typing does: a typed 11 turns into 0, while a pasted 11 is refused,
// leaves the cell at 3 and puts out one message.
TEST(CalcFigGrid, PastedDigitsOutsideTheRangeAreRefused) {
  MethodTestScope scope;
  CCalcFigGrid grid;
  dw::CUGFakeClipboard clipboard;
  grid.SetClipboard(&clipboard);
  grid.SetItems(FigItems());
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_TRUE(grid.IsValidInt(1, 0, 10));
  EXPECT_FALSE(grid.IsValidInt(1, 0, 11));
  EXPECT_FALSE(grid.IsValidInt(1, 0, -1));
  // The range belongs to the digits column; column 0 accepts 99.
  EXPECT_TRUE(grid.IsValidInt(0, 0, 99));
  for (const wchar_t* pasted : {L"11", L"-1"}) {
    // Shown texts pile up in the scope, so they are cleared for each pass to let the count of
    // exactly one hold.
    scope.out.shownTexts.clear();
    clipboard.SetText(pasted);
    grid.ClearSelections();
    // The paste goes to the current cell, here the digits of the third item, so the position is
    // set before each paste.
    grid.GotoCell(1, 2);
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItems()[2].GetFig(), 3) << pasted;
    EXPECT_EQ(grid.QuickGetText(1, 2), L"3");
    ASSERT_EQ(scope.out.shownTexts.size(), 1u) << pasted;
    EXPECT_EQ(scope.out.shownTexts[0], L"Enter Number of digits in the range of 0 to 10.");
    EXPECT_EQ(grid.GetRefusalText(), scope.out.shownTexts[0]);
  }
  clipboard.SetText(L"8");
  grid.ClearSelections();
  grid.GotoCell(1, 2);
  grid.OnEditPaste();
  // An accepted paste after two refused ones shows that a refusal does not block the cell.
  EXPECT_EQ(grid.GetItems()[2].GetFig(), 8);
  // Replace checks the same range.
  EXPECT_FALSE(grid.ReplaceCellText(1, 1, L"12"));
  // The refused replacement leaves the second item at its original 0 instead of wrapping 12.
  EXPECT_EQ(grid.GetItems()[1].GetFig(), 0);
  EXPECT_TRUE(grid.ReplaceCellText(1, 1, L"2"));
  EXPECT_EQ(grid.GetItems()[1].GetFig(), 2);
}

}  // namespace
