// The renumber grid: new numbers generated in display order from the format, targets and typed
// or fixed numbers, the validation marks of new route numbers with their hints, sorting by a
// heading (natural order up to 500 rows, character order above), and manhole macros.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grids/renumber_grid.h"
#include "base/app/module.h"
#include "base/app/value_holder.h"
#include "grid/tests/fake_view.h"

namespace {

using dw::CRenumberArg;
using dw::CRenumberGrid;
using dw::CRenumberGridData;
using dw::CRenumberMholenoGridData;
using dw::CRenumberRoutenumGridData;

// Keeps English for the test and puts back what was there.
struct RenumberEnglish {
  dw::Language before = dw::GetUiLanguage();
  RenumberEnglish() { dw::SetUiLanguage(dw::Language::English); }
  ~RenumberEnglish() { dw::SetUiLanguage(before); }
};

CRenumberArg RenumberArgOf(const std::wstring& format, const std::wstring& start, int step = 1) {
  CRenumberArg arg;
  dw::ParseRenumberFormat(format, arg.format);
  dw::ParseRenumberStart(start, arg.format);
  arg.format.step = step;
  return arg;
}

// Route rows with these current numbers, ordered 1, 2, ...; the grid set up on a fake view.
struct RenumberRoutes {
  RenumberEnglish english;
  std::vector<std::unique_ptr<CRenumberRoutenumGridData>> rows;
  dw::test::FakeUGView view;
  std::unique_ptr<CRenumberGrid> grid;
  RenumberRoutes(const std::vector<std::wstring>& current, const CRenumberArg& arg) {
    std::vector<CRenumberGridData*> list;
    for (const std::wstring& number : current) {
      rows.push_back(std::make_unique<CRenumberRoutenumGridData>());
      rows.back()->id = static_cast<std::int32_t>(rows.size()) + 100;
      rows.back()->order = rows.back()->inputOrder = static_cast<int>(rows.size());
      rows.back()->current = number;
      list.push_back(rows.back().get());
    }
    grid = std::make_unique<CRenumberGrid>(nullptr, list, arg, 1, CRenumberGrid::kRoutenum);
    grid->AttachView(&view);
  }
  std::vector<std::wstring> Shown() const {
    std::vector<std::wstring> out;
    for (long r = 0; r < grid->GetNumberRows(); ++r) out.push_back(grid->QuickGetText(grid->GetNewNumberColumn(), r));
    return out;
  }
};

TEST(RenumberGrid, NewNumbersFromTheFormatForTargetRowsOnly) {
  struct Case {
    const wchar_t* format;
    const wchar_t* start;
    int step;
    std::vector<std::wstring> current;
    std::vector<bool> target;
    std::vector<std::wstring> expected;
  } const cases[] = {
      {L"*-###", L"1", 1, {L"A", L"B", L"C"}, {true, true, true}, {L"A-001", L"B-002", L"C-003"}},
      {L"#", L"Y", 1, {L"1", L"2", L"3", L"4"}, {true, true, true, true}, {L"Y", L"Z", L"A", L"B"}},
      {L"#", L"x", 1, {L"1", L"2", L"3", L"4"}, {true, true, true, true}, {L"x", L"y", L"z", L"a"}},
      // A row outside the numbering keeps its number and consumes no value.
      {L"R#", L"10", 5, {L"a", L"b", L"c", L"d"}, {true, false, true, true}, {L"R10", L"b", L"R15", L"R20"}},
      {L"N*", L"1", 1, {L"1", L"2", L"3"}, {true, true, true}, {L"N1", L"N2", L"N3"}},
      {L"", L"1", 1, {L"K", L"L"}, {true, true}, {L"K", L"L"}},
      {L"%s%n-#", L"1", 1, {L"a"}, {true}, {L"%s%n-1"}},  // printed as typed
  };
  for (const Case& c : cases) {
    RenumberRoutes t(c.current, RenumberArgOf(c.format, c.start, c.step));
    for (std::size_t i = 0; i < c.target.size(); ++i) t.rows[i]->target = c.target[i];
    t.grid->LoadRows(0, 1);
    EXPECT_EQ(c.expected, t.Shown()) << c.format;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(c.expected[i], t.rows[i]->newNumber) << c.format;
  }
}

TEST(RenumberGrid, TargetsTypedNumbersAndFix) {
  RenumberRoutes t({L"a", L"b", L"c", L"d"}, RenumberArgOf(L"R#", L"1"));
  CRenumberGrid& grid = *t.grid;
  const int target = grid.GetTargetColumn();
  const int fresh = grid.GetNewNumberColumn();
  EXPECT_EQ((std::vector<std::wstring>{L"R1", L"R2", L"R3", L"R4"}), t.Shown());
  // Unchecking a target renumbers every later target at once.
  ASSERT_TRUE(grid.ToggleCheck(target, 1));
  EXPECT_FALSE(t.rows[1]->target);
  EXPECT_EQ((std::vector<std::wstring>{L"R1", L"b", L"R2", L"R3"}), t.Shown());
  // A typed number is kept (fixed, in the fix colour) and takes no value of the sequence.
  ASSERT_TRUE(grid.ApplyEditedValue(fresh, 2, 1, true, L"Q9", false));
  EXPECT_TRUE(t.rows[2]->fixed);
  dw::CUGCell cell;
  grid.GetCell(fresh, 2, &cell);
  EXPECT_EQ(cell.GetTextColor(), grid.Settings().m_clrGridFix);
  grid.SetRenumberArg(RenumberArgOf(L"S#", L"5"));
  EXPECT_EQ((std::vector<std::wstring>{L"S5", L"b", L"Q9", L"S6"}), t.Shown());
  // Fix on it unfixes; the next display generates its number again.
  dw::HxCmdState state;
  grid.GotoCell(fresh, 2);
  grid.OnUpdateFix(&state);
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(L"Unfixing Route number after transfer\tF10", state.text);
  grid.OnFix();
  EXPECT_FALSE(t.rows[2]->fixed);
  EXPECT_EQ(L"Q9", grid.QuickGetText(fresh, 2));  // not regenerated until shown again
  grid.LoadRows(-1, 0);
  EXPECT_EQ((std::vector<std::wstring>{L"S5", L"b", L"S6", L"S7"}), t.Shown());
  // Fix outside the new-number column, or on a whole row, does nothing.
  grid.GotoCell(target, 2);
  grid.OnUpdateFix(&state);
  EXPECT_FALSE(state.enabled);
  grid.OnFix();
  EXPECT_FALSE(t.rows[2]->fixed);
  // Typing into another column is accepted without effect.
  EXPECT_TRUE(grid.SetCellText(grid.FindColumn(3257), 0, L"zz", true));
  EXPECT_EQ(L"a", t.rows[0]->current);
}

TEST(RenumberGrid, ValidationMarksAndHints) {
  RenumberRoutes t({L"1", L"", L"1", L"END", L"5"}, RenumberArgOf(L"", L"1"));
  CRenumberGrid& grid = *t.grid;
  const int fresh = grid.GetNewNumberColumn();
  grid.GotoCell(fresh, 4);
  EXPECT_FALSE(grid.ValidateNewRouteNumbers(L"END"));
  const std::vector<dw::CUGCell::Param> expected = {2481, 2079, 0, 2299, 0};
  for (long r = 0; r < 5; ++r) {
    EXPECT_EQ(expected[static_cast<std::size_t>(r)], grid.GetCellParam(fresh, r)) << r;
    dw::CUGCell cell;
    grid.GetCell(fresh, r, &cell);
    EXPECT_EQ(cell.GetBackColor(), expected[static_cast<std::size_t>(r)] != 0 ? grid.GetStateColor(64)
                                                                             : grid.Settings().m_clrGridBk);
  }
  EXPECT_EQ(0, grid.GetCurrentRow());  // the first marked row
  EXPECT_EQ(L"Duplicate route number. Please enter a unique route number.", grid.HintAt(fresh, 0, 0));
  EXPECT_EQ(L"Enter the route number.", grid.HintAt(fresh, 1, 0));
  EXPECT_EQ(std::wstring::npos, grid.HintAt(fresh, 3, 0).find(L"%1"));
  EXPECT_NE(std::wstring::npos, grid.HintAt(fresh, 3, 0).find(L"route number END is reserved"));
  EXPECT_EQ(L"", grid.HintAt(fresh, 2, 0));
  // Typing over a mark removes it; a clean list passes.
  grid.ApplyEditedValue(fresh, 0, 1, true, L"7", false);
  grid.ApplyEditedValue(fresh, 1, 1, true, L"8", false);
  grid.ApplyEditedValue(fresh, 3, 1, true, L"9", false);
  EXPECT_EQ(0, grid.GetCellParam(fresh, 0));
  EXPECT_TRUE(grid.ValidateNewRouteNumbers(L"END"));
  EXPECT_TRUE(grid.ValidateNewRouteNumbers(1));  // no store: no flow-end name to refuse
}

// Sorting by "Current route number": natural order up to 500 rows, character codes above.
TEST(RenumberGrid, HeadingSortByRowCount) {
  for (const std::size_t count : {std::size_t{500}, std::size_t{501}}) {
    std::vector<std::wstring> current = {L"R9", L"R10"};
    for (std::size_t i = current.size(); i < count; ++i) current.push_back(L"X" + std::to_wstring(i));
    RenumberRoutes t(current, RenumberArgOf(L"N#", L"1"));
    CRenumberGrid& grid = *t.grid;
    const int col = grid.FindColumn(3257);
    grid.OnTH_DClicked(col, -1, false);  // no sort direction yet: nothing
    EXPECT_EQ(L"R9", grid.Rows()[0]->current);
    grid.LoadRows(grid.FindColumn(2070), 1);
    grid.OnTH_DClicked(col, -1, false);
    EXPECT_EQ(1, grid.GetSortState());
    EXPECT_EQ(count > 500 ? L"R10" : L"R9", grid.Rows()[0]->current) << count;
    EXPECT_EQ(count > 500 ? L"R9" : L"R10", grid.Rows()[1]->current) << count;
    // The new numbers follow the displayed order.
    EXPECT_EQ(L"N1", grid.RowData(0)->newNumber);
    EXPECT_EQ(grid.Rows()[0], grid.RowData(0));
    grid.OnTH_DClicked(col, -1, false);  // again: descending
    EXPECT_EQ(2, grid.GetSortState());
    EXPECT_EQ(count > 500 ? L"R10" : L"R9", grid.Rows()[count - 1]->current);
    EXPECT_EQ(L"N1", grid.RowData(0)->newNumber);
    EXPECT_EQ(L"N" + std::to_wstring(count), grid.RowData(static_cast<long>(count) - 1)->newNumber);
  }
}

TEST(RenumberGrid, LengthSortToleranceAndRouteCells) {
  RenumberRoutes t({L"a", L"b", L"c"}, RenumberArgOf(L"", L"1"));
  const double lengths[] = {10.000002, 10.000001, 3.0};
  const int classes[] = {0, 1, 7};
  for (std::size_t i = 0; i < 3; ++i) {
    t.rows[i]->length = lengths[i];
    t.rows[i]->routeClass = classes[i];
    t.rows[i]->attribute = static_cast<int>(i);
    t.rows[i]->connectnum = L"END";
  }
  CRenumberGrid& grid = *t.grid;
  grid.LoadRows(grid.FindColumn(2070), 1);
  EXPECT_EQ(L"Main line", grid.QuickGetText(grid.FindColumn(2007), 0));
  EXPECT_EQ(L"Branch line", grid.QuickGetText(grid.FindColumn(2007), 1));
  // An unknown class leaves the cell as the setup showed it (class 0 then).
  EXPECT_EQ(L"Main line", grid.QuickGetText(grid.FindColumn(2007), 2));
  EXPECT_EQ(L"Planned", grid.QuickGetText(grid.FindColumn(2008), 2));
  EXPECT_EQ(L"Route length to the flow end [m]", grid.QuickGetText(grid.FindColumn(2061), -1));
  grid.OnTH_DClicked(grid.FindColumn(2061), -1, false);
  // The two lengths within 1e-5 count as equal: the merge sort keeps their order.
  EXPECT_EQ(L"c", grid.Rows()[0]->current);
  EXPECT_EQ(L"a", grid.Rows()[1]->current);
  EXPECT_EQ(L"b", grid.Rows()[2]->current);
  // Only Target and the new number can be edited.
  for (int col = 0; col < grid.GetNumberCols(); ++col)
    EXPECT_EQ(col == grid.GetTargetColumn() || col == grid.GetNewNumberColumn(), grid.IsCellEditableAt(col, 0)) << col;
}

TEST(RenumberGrid, ManholeNumbersResolveMacrosOfTheirNode) {
  RenumberEnglish english;
  std::vector<std::unique_ptr<CRenumberMholenoGridData>> rows;
  std::vector<CRenumberGridData*> list;
  for (int i = 0; i < 2; ++i) {
    rows.push_back(std::make_unique<CRenumberMholenoGridData>());
    rows.back()->id = 50 + i;
    rows.back()->routeId = 7;
    rows.back()->spanId = 20 + i;
    rows.back()->routenum = L"R1";
    rows.back()->spno = i + 1;
    rows.back()->nodeClass = i;
    rows.back()->current = L"M" + std::to_wstring(i);
    list.push_back(rows.back().get());
  }
  XRCArgHeader macroArg;
  CRenumberArg arg = RenumberArgOf(L"<node>-#", L"1");
  arg.macroArg = &macroArg;
  CRenumberGrid grid(nullptr, list, arg, 3, CRenumberGrid::kMholeno);
  std::vector<std::int32_t> asked;
  grid.SetMacroResolver([&](std::int32_t route, std::int32_t span, std::int32_t node, const XRCArgHeader& a,
                            std::wstring& text) {
    EXPECT_EQ(&macroArg, &a);
    asked.insert(asked.end(), {route, span, node});
    if (node == 51) return false;  // unresolved: the formatted text stays
    text.replace(0, 6, std::to_wstring(node));
    return true;
  });
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(L"50-1", rows[0]->newNumber);
  EXPECT_EQ(L"<node>-2", rows[1]->newNumber);
  EXPECT_EQ((std::vector<std::int32_t>{7, 20, 50, 7, 21, 51}), asked);
  EXPECT_EQ(L"Existing", grid.QuickGetText(grid.FindColumn(2007), 1));
  EXPECT_EQ(L"Manhole number after transfer", grid.QuickGetText(grid.GetNewNumberColumn(), -1));
  EXPECT_EQ(9, grid.GetNumberCols());
}

}  // namespace
