// The dialog grids over the design settings: the per-route calculation rows and the two rule
// tables of span division and drop pipes with their row ids; every number column of the three
// tried with the entries of a Japanese and a German desktop.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/route_calc_grid.h"
#include "app/grids/span_rule_grids.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "test_support/language_scope.h"

namespace {

// The host's rows as the document hands them out: stored ids, in the store's order.
template <class Row>
struct HostRows {
  std::vector<std::unique_ptr<Row>> owned;
  std::list<Row*> list;
  void Add(std::int32_t id, double diameter) {
    owned.push_back(std::make_unique<Row>());
    owned.back()->SetID(id);
    owned.back()->SetPipeDiameter(diameter);
    list.push_back(owned.back().get());
  }
};

template <class Grid, class Row>
void CheckRuleGridRows(const std::wstring& secondHeading) {
  dw::test::CEnglishScope english;
  HostRows<Row> host;
  host.Add(7, 0.6);
  host.Add(8, 0.25);
  host.Add(9, 0.45);
  auto grid = std::make_unique<Grid>();
  grid->SetRows(host.list);
  dw::test::FakeUGView view;
  grid->AttachView(&view);
  EXPECT_EQ(L"Main pipe diameter less than or equal to [m]", grid->QuickGetText(0, -1));
  EXPECT_EQ(secondHeading, grid->QuickGetText(1, -1));
  const auto row = [&](long r) { return reinterpret_cast<Row*>(grid->GetCellParam(-1, r)); };
  ASSERT_EQ(3, grid->GetNumberRows());
  EXPECT_EQ(8, row(0)->GetID());  // by diameter, not by the host's order
  EXPECT_EQ(9, row(1)->GetID());
  EXPECT_EQ(7, row(2)->GetID());

  // A typed diameter goes to the row and shows with three decimals.
  EXPECT_TRUE(grid->ApplyEditedValue(0, 1, 1, false, L"0.3", true));
  grid->RefreshRow(1);
  EXPECT_DOUBLE_EQ(0.3, row(1)->GetPipeDiameter());
  EXPECT_EQ(L"0.300", grid->QuickGetText(0, 1));

  for (int i = 0; i < 3; ++i) grid->AddRow();
  ASSERT_EQ(6, grid->GetNumberRows());
  EXPECT_EQ(-1, row(3)->GetID());
  EXPECT_EQ(-2, row(4)->GetID());
  EXPECT_EQ(-3, row(5)->GetID());
  EXPECT_EQ(6u, grid->GetRows().size());
  EXPECT_TRUE(grid->IsModified());

  // Removing a stored row keeps it with id 0; removing a new one drops it (and frees it).
  Row* stored = row(0);
  grid->SelectRange(0, 0, 1, 0);
  grid->DeleteSelectedRows();
  EXPECT_EQ(0, stored->GetID());
  grid->SelectRange(0, 3, 1, 3);  // the row of -2 after the removal above
  grid->DeleteSelectedRows();
  ASSERT_EQ(4, grid->GetNumberRows());
  std::vector<std::int32_t> ids;
  for (Row* r : grid->GetRows()) ids.push_back(r->GetID());
  EXPECT_EQ((std::vector<std::int32_t>{7, 0, 9, -1, -3}), ids);

  // The host takes the list and with it the new rows; a grid given no OK frees its own.
  std::list<Row*> back = grid->TakeRows();
  grid.reset();
  ASSERT_EQ(5u, back.size());
  EXPECT_EQ(-3, back.back()->GetID());
  for (Row* r : back)
    if (r->GetID() < 0) delete r;

  Grid cancelled;
  cancelled.SetRows(host.list);
  cancelled.AttachView(&view);
  cancelled.AddRow();
  EXPECT_EQ(4u, cancelled.GetRows().size());  // freed with the grid: LeakSanitizer would tell
}

TEST(SpanRuleGrids, RowsSortByDiameterAndIdsTellWhatHappened) {
  CheckRuleGridRows<dw::CSpanDivGrid, CSpanDivDataRec>(L"Maximum Interval [m]");
  CheckRuleGridRows<dw::CSubSectGrid, CSubSectDataRec>(L"Drop pipe diameter [m]");
}

TEST(SpanRuleGrids, TheTwoGridsAddAndInsertAsTheirDialogsAllow) {
  dw::CSpanDivGrid division;
  dw::CSubSectGrid drop;
  dw::test::FakeUGView view;
  division.AttachView(&view);
  drop.AttachView(&view);
  EXPECT_TRUE(division.CanAddRow());
  EXPECT_FALSE(division.CanInsertRow());
  EXPECT_TRUE(division.CanInsertRowAtCursor());
  EXPECT_TRUE(drop.CanAddRow());
  EXPECT_TRUE(drop.CanInsertRow());
  EXPECT_FALSE(drop.CanInsertRowAtCursor());
  // Values are taken as typed: no range applies.
  drop.AddRow();
  EXPECT_TRUE(drop.ApplyEditedValue(1, 0, 1, false, L"-5", true));
  drop.RefreshRow(0);
  EXPECT_DOUBLE_EQ(-5.0, drop.GetRows().front()->GetSubPipeDiameter());
  EXPECT_EQ(L"-5.0000", drop.QuickGetText(1, 0));
}

CHxRouteCalcData CalcRow(const wchar_t* name, const wchar_t* style) {
  CHxRouteCalcData row;
  row.SetRouteName(name);
  row.SetCalcStylename(style);
  row.SetSpcvType(1);
  row.SetJointType(3);
  row.SetRtglmode(1);
  row.SetSpwaterLevel(0.5);
  return row;
}

TEST(RouteCalcGrid, RoutesListByNumberAsTextAndListsWriteTheirChoice) {
  dw::test::CEnglishScope english;
  dw::CRouteCalcGrid grid;
  grid.SetRows({CalcRow(L"2", L""), CalcRow(L"10", L"Sewage B"), CalcRow(L"1-1", L"")});
  grid.SetStyleNames(L"Sewage A\nSewage B\n");
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  ASSERT_EQ(3, grid.GetNumberRows());
  EXPECT_EQ(10, grid.GetNumberCols());
  EXPECT_EQ(L"1-1", grid.QuickGetText(0, 0));
  EXPECT_EQ(L"10", grid.QuickGetText(0, 1));
  EXPECT_EQ(L"2", grid.QuickGetText(0, 2));
  EXPECT_EQ(L"Saturated hydraulic conductivity infiltration [m/h]", grid.QuickGetText(9, -1));
  EXPECT_EQ(L"Manning formula", grid.QuickGetText(1, 0));
  EXPECT_EQ(L"Water level connection", grid.QuickGetText(4, 0));
  EXPECT_EQ(L"Existing GL", grid.QuickGetText(7, 0));
  EXPECT_EQ(L"0.5000", grid.QuickGetText(5, 0));
  // Rows without a style took the first one when shown; a style of its own stays.
  const auto& rows = grid.GetRows();
  EXPECT_EQ(L"Sewage A", rows[0].GetCalcStylename());
  EXPECT_EQ(L"Sewage B", rows[1].GetCalcStylename());
  EXPECT_EQ(L"Sewage A", grid.QuickGetText(6, 2));
  // Only the number columns are typed; the route number and the lists are not.
  EXPECT_FALSE(grid.IsCellEditableAt(0, 0) && !grid.GetColumn(0)->readOnly);
  EXPECT_EQ(1, grid.GetColumn(1)->readOnly);
  EXPECT_EQ(0, grid.GetColumn(5)->readOnly);
  EXPECT_FALSE(grid.CanAddRow());
  EXPECT_FALSE(grid.IsEditable());

  // Row 1 on screen is route "10", the array's second element.
  struct Case {
    int col;
    const wchar_t* text;
  };
  for (const Case& c : {Case{1, L"0"}, Case{2, L"2"}, Case{3, L"3"}, Case{4, L"1"}, Case{7, L"0"}, Case{6, L"0"},
                        Case{5, L"0.25"}, Case{8, L"1.5"}, Case{9, L"0.0123"}}) {
    EXPECT_TRUE(grid.ApplyEditedValue(c.col, 1, 1, false, c.text, true)) << c.col;
  }
  const CHxRouteCalcData& edited = rows[1];
  EXPECT_EQ(0, edited.GetSpcvType());
  EXPECT_EQ(2, edited.GetSpvelocType());
  EXPECT_EQ(3, edited.GetSimType());
  EXPECT_EQ(1, edited.GetJointType());
  EXPECT_EQ(0, edited.GetRtglmode());
  EXPECT_EQ(L"Sewage A", edited.GetCalcStylename());
  EXPECT_DOUBLE_EQ(0.25, edited.GetSpwaterLevel());
  EXPECT_DOUBLE_EQ(1.5, edited.GetRtpeneconi());
  EXPECT_DOUBLE_EQ(0.0123, edited.GetRtpeneconh());
  // An index past the list chooses nothing.
  EXPECT_TRUE(grid.SetCellListIndex(6, 1, 5, true));
  EXPECT_EQ(L"Sewage A", edited.GetCalcStylename());
}

TEST(RouteCalcGrid, WithoutStylesARouteKeepsAnEmptyStyle) {
  dw::test::CEnglishScope english;
  dw::CRouteCalcGrid grid;
  grid.SetRows({CalcRow(L"1", L"")});
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  EXPECT_EQ(L"", grid.QuickGetText(6, 0));
  EXPECT_EQ(L"", grid.GetRows()[0].GetCalcStylename());
  std::wstring entries = L"x";
  grid.GetDropListItems(6, &entries);
  EXPECT_EQ(L"", entries);
  EXPECT_TRUE(grid.SetCellListIndex(6, 0, 0, true));
  EXPECT_EQ(L"", grid.GetRows()[0].GetCalcStylename());
}

// What the grid tells (the process's message output); the row shown again from its record.
dw::test::TypedNumberHost SettingTypedNumberHost(dw::CHxGrid& grid, dw::CScriptedMessageOutput& out) {
  return {[&out] { out.shownTexts.clear(); },
          [&out] {
            std::wstring all;
            for (const auto& text : out.shownTexts) all += text + L"\n";
            return all;
          },
          [&grid](int col) { return grid.QuickGetText(col, -1); }, [&grid](long row) { grid.ShowRowFromObject(row); }};
}

TEST(SettingGridTypedNumbers, RuleTablesAndRouteCalculation) {
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput out;
  dw::CMessageOutputScope scope(out);
  dw::test::FakeUGView view;
  {
    SCOPED_TRACE("span division");
    HostRows<CSpanDivDataRec> host;
    host.Add(7, 0.6);
    dw::CSpanDivGrid grid;
    grid.SetRows(host.list);
    grid.AttachView(&view);
    EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, SettingTypedNumberHost(grid, out)), 2);
  }
  {
    SCOPED_TRACE("drop pipes");
    HostRows<CSubSectDataRec> host;
    host.Add(7, 0.6);
    dw::CSubSectGrid grid;
    grid.SetRows(host.list);
    grid.AttachView(&view);
    EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, SettingTypedNumberHost(grid, out)), 2);
  }
  {
    SCOPED_TRACE("route calculation");
    dw::CRouteCalcGrid grid;
    grid.SetRows({CalcRow(L"1", L"")});
    grid.AttachView(&view);
    EXPECT_EQ(dw::test::TypeEveryEntryIntoEveryNumberColumn(grid, 0, SettingTypedNumberHost(grid, out)), 3);
  }
}

}  // namespace
