// The page-layout grid over the three-page section project: the rows of "OUTPROFILE" as the
// drawing page loads them, edited through the grid's hooks as typing, spins and list choices
// reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/number_text.h"
#include "viewer/model/ravid_strings.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_reader.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typed_number_columns.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/draw_layout_grid.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

// The fixture reads the project, finds the layout group OUTPROFILE, loads its layouts into a
// drawing page and puts the grid over store and page. The tests then edit by grid calls and check
// the layouts of the page behind them. The grid receives pointers to store and page and is
// declared after both, so it is destroyed before them.
class LayoutGridTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    std::wstring message;
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false));
    dw::IdList groups;
    ASSERT_TRUE(store.GetProfilearangIdList(groups));
    // The loop does not stop at a match, so the last group of that name would win. A group id of 0
    // means none was found, which the assertion after the loop catches.
    for (int32_t id : groups)
      if (store.GetProfilearangObjectOriginal(id)->GetSubAttribute(L"parangname") == L"OUTPROFILE") group = id;
    ASSERT_NE(group, 0);
    // The caller is set before the layouts are loaded, so the load already runs with the viewer's
    // setting.
    page.SetCallApp(CProfileDrawPage::CALLAPP_VIEWER);
    ASSERT_TRUE(page.LoadProfileLayout(&store, group));
    ASSERT_GT(page.GetLayoutSize(), 0);
    grid = std::make_unique<CDrawLayoutGrid>(&store, &page);
    grid->SetWarn([this](uint32_t id) { warned.push_back(id); });
    grid->AttachView(&view);
  }
  // Gives the layout shown at a row now, not a fixed one: after a sort, a move or a deletion the
  // same row number can give another layout. The result of LayoutOf is dereferenced directly, so
  // the row must exist.
  CProfileLayoutDat& L(long row) { return *grid->LayoutOf(row); }
  // A route of the row's network with at least two spans, and its span count.
  std::pair<std::wstring, int32_t> LongRoute(long row) {
    dw::IdList routes;
    store.GetRouteIdList(static_cast<int32_t>(L(row).GetWebID()), routes);
    for (int32_t id : routes) {
      dw::IdList spans;
      // Two spans are the least with which the first and the last differ; on a route of one span
      // the direction and wrap checks would prove nothing. With no such route the result is an
      // empty name and 0, which callers have to assert against.
      if (store.GetSortSpanInRoute(id, spans, false) && spans.size() >= 2)
        return {store.GetRouteObjectOriginal(id)->GetSubAttribute(L"routenum"), static_cast<int32_t>(spans.size())};
    }
    return {L"", 0};
  }

  CObjectManager store;
  int32_t group = 0;
  CProfileDrawPage page{nullptr};
  std::unique_ptr<CDrawLayoutGrid> grid;
  dw::test::FakeUGView view;
  std::vector<uint32_t> warned;
};

// Every number column of the layout grid's table with the entries of a Japanese and a German
// desktop.
TEST_F(LayoutGridTest, EveryNumberColumnTakesATypedNumberWholeOrNamesItsRefusal) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // Same set of callbacks as for the value-digits grid: warning ids and shown messages are cleared
  // together and joined into one text, so a refusal is found whichever way it was told.
  const dw::test::TypedNumberHost host{[&] {
                                         warned.clear();
                                         ui.shownMessages.clear();
                                       },
                                       [&] {
                                         std::wstring all;
                                         for (uint32_t id : warned) all += LoadRavidString(id) + L"\n";
                                         for (const auto& shown : ui.shownMessages) all += shown.text + L"\n";
                                         return all;
                                       },
                                       [&](int col) { return grid->QuickGetText(col, -1); },
                                       [&](long row) { grid->RefreshRow(row, 0, grid->GetRowKey(row), {}); }};
  // Only a lower bound is checked: the helper must have found at least one number column, or the
  // test would pass without typing anything.
  EXPECT_GE(dw::test::TypeEveryEntryIntoEveryNumberColumn(*grid, 0, host), 1);
}

TEST_F(LayoutGridTest, RowsCarryWorkKeysCountedDownAndSortByInputOrder) {
  ASSERT_EQ(grid->GetNumberRows(), page.GetLayoutSize());
  for (long r = 0; r < grid->GetNumberRows(); ++r) {
    const uint32_t key = static_cast<uint32_t>(grid->GetRowKey(r));
    // Keys count down from 2147483647, the largest signed 32-bit number. With three layouts the
    // lowest key allowed is 2147483647 - 3 + 1 = 2147483645.
    EXPECT_GE(key, 2147483647u - static_cast<uint32_t>(page.GetLayoutSize()) + 1);
    // The row key and the work id are the same number, which is how a grid row is tied to its
    // layout.
    EXPECT_EQ(grid->LayoutOf(r)->get_workID(), key);
    EXPECT_EQ(grid->QuickGetText(kLayoutColOrder, r), std::to_wstring(L(r).GetOrder()));
    // Equal neighbours are allowed here: the load has to sort by the order, but this check does
    // not demand that the numbers be unique.
    if (r > 0) EXPECT_LE(L(r - 1).GetOrder(), L(r).GetOrder());
  }
  EXPECT_TRUE(grid->SortedByOrder());
  CUGCell head;
  // Row -1 is the heading row, whose cell carries the sort arrow.
  grid->GetCell(kLayoutColOrder, -1, &head);
  EXPECT_EQ(head.GetCellTypeEx(), UGCT_SORTARROWUP);
  EXPECT_EQ(grid->QuickGetText(kLayoutColWeb, 0), L(0).GetWebName());
}

TEST_F(LayoutGridTest, RouteEntryFindsItsFirstSpanByDirectionOrKeepsAnUnknownName) {
  const auto [route, count] = LongRoute(0);
  ASSERT_GE(count, 2);
  // An unknown start route keeps its text with route -1 and span 0; the end side takes span 1.
  ASSERT_TRUE(grid->SetCellValue(kLayoutColStartRoute, 0, 1, grid->GetRowKey(0), L"NOSUCH"));
  EXPECT_EQ(L(0).GetStRouteName(), L"NOSUCH");
  // 0xFFFFFFFF is -1 held in an unsigned 32-bit id and marks a route that was not found.
  EXPECT_EQ(L(0).GetStRouteID(), 0xFFFFFFFFu);
  EXPECT_EQ(L(0).GetStSpanNum(), 0);
  EXPECT_EQ(grid->QuickGetText(kLayoutColStartSpan, 0), L"0");
  ASSERT_TRUE(grid->SetCellValue(kLayoutColEndRoute, 0, 1, grid->GetRowKey(0), L"NOSUCH"));
  EXPECT_EQ(L(0).GetEndSpanNum(), 1);

  // Direction 1 (upstream) starts at the route's last span, direction 0 at its first.
  L(0).SetDir(CProfileLayoutDat::LAYOUTDIR_UPSTREAM);
  ASSERT_TRUE(grid->SetCellValue(kLayoutColStartRoute, 0, 1, grid->GetRowKey(0), route));
  // Going upstream, a route of three spans starts at span number 3, whose id is the last in the
  // sorted list.
  EXPECT_EQ(L(0).GetStSpanNum(), count);
  EXPECT_EQ(L(0).GetStMaxSpanNum(), count);
  dw::IdList spans;
  // The spans are read with the same arguments as in LongRoute, so the last and first ids here
  // match the counted span numbers.
  store.GetSortSpanInRoute(static_cast<int32_t>(L(0).GetStRouteID()), spans, false);
  EXPECT_EQ(L(0).GetSTSpanID(), static_cast<uint32_t>(spans.back()));
  L(0).SetDir(CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM);
  // The route is entered again after the direction has changed, because entering it is the step
  // that has to pick the start span.
  ASSERT_TRUE(grid->SetCellValue(kLayoutColStartRoute, 0, 1, grid->GetRowKey(0), route));
  EXPECT_EQ(L(0).GetStSpanNum(), 1);
  EXPECT_EQ(L(0).GetSTSpanID(), static_cast<uint32_t>(spans.front()));
}

// A start or end route typed through an input method: full-width digits and letters name the
// route whose number reads the same, and the row keeps the number in its plain form; a number
// naming no route keeps what was typed with no route.
TEST_F(LayoutGridTest, ARouteTypedFullWidthOrMixedNamesTheRouteAndIsKeptPlain) {
  const auto [route, count] = LongRoute(0);
  ASSERT_FALSE(route.empty());
  // Turns ASCII letters and digits among the first upTo characters into their full-width forms and
  // leaves other characters alone. The digit 1 is 0x31; minus 0x20 plus 0xFF00 gives 0xFF11, the
  // full-width 1. A limit of 1 gives a mixed entry with at most its first character wide.
  const auto wide = [](std::wstring text, std::size_t upTo) {
    for (std::size_t i = 0; i < text.size() && i < upTo; ++i)
      if ((text[i] >= L'0' && text[i] <= L'9') || (text[i] >= L'A' && text[i] <= L'Z') || (text[i] >= L'a' && text[i] <= L'z'))
        text[i] = static_cast<wchar_t>(text[i] - 0x20 + 0xFF00);
    return text;
  };
  const int32_t routeId = store.GetRouteIdFromRouteNum(route, static_cast<int32_t>(L(0).GetWebID()));
  // The lookup answers 0 for a number it does not know, while a layout marks a missing route with
  // 0xFFFFFFFF. The two must not be mixed up.
  ASSERT_NE(routeId, 0);
  // The cases are the plain number, the number fully wide, the number with only its first
  // character widened, and a wide number with a 9 added that must name no route.
  const struct {
    std::wstring typed;
    bool names;
  } cases[] = {{route, true}, {wide(route, route.size()), true}, {wide(route, 1), true}, {wide(route + L"9", 99), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.typed));
    for (const int col : {kLayoutColStartRoute, kLayoutColEndRoute}) {
      ASSERT_TRUE(grid->SetCellValue(col, 0, 1, grid->GetRowKey(0), c.typed));
      const bool start = col == kLayoutColStartRoute;
      EXPECT_EQ(start ? L(0).GetStRouteID() : L(0).GetEndRouteID(), c.names ? static_cast<uint32_t>(routeId) : 0xFFFFFFFFu);
      // The maximum span number follows the route: the span count for a known one, 0 for an
      // unknown one.
      EXPECT_EQ(start ? L(0).GetStMaxSpanNum() : L(0).GetEndMaxSpanNum(), c.names ? count : 0);
      // Even when no route matches, the name expected in the row is the entry after
      // PlainTypedName, not the raw characters typed.
      EXPECT_EQ(start ? L(0).GetStRouteName() : L(0).GetEndRouteName(), c.names ? route : dw::PlainTypedName(c.typed));
    }
  }
}

TEST_F(LayoutGridTest, SpanSpinWrapsBothWaysAndTypedSpansStayInRange) {
  const auto [route, count] = LongRoute(0);
  ASSERT_TRUE(grid->SetCellValue(kLayoutColStartRoute, 0, 1, grid->GetRowKey(0), route));
  // Fixes the starting point for the wrap below: a step down from span 1 has to land on the last
  // span.
  ASSERT_EQ(L(0).GetStSpanNum(), 1);
  ASSERT_TRUE(grid->SpinStep(kLayoutColStartSpan, 0, false));  // below 1: the last span
  EXPECT_EQ(L(0).GetStSpanNum(), count);
  EXPECT_EQ(grid->QuickGetText(kLayoutColStartSpan, 0), std::to_wstring(count));
  ASSERT_TRUE(grid->SpinStep(kLayoutColStartSpan, 0, true));  // above the last: span 1
  EXPECT_EQ(L(0).GetStSpanNum(), 1);
  // Typing does not wrap as the spin does. On a route of three spans a typed 4 or 0 is refused,
  // while stepping up from 3 goes to 1.
  EXPECT_FALSE(grid->SetCellValue(kLayoutColStartSpan, 0, 1, grid->GetRowKey(0), std::to_wstring(count + 1)));
  EXPECT_FALSE(grid->SetCellValue(kLayoutColStartSpan, 0, 1, grid->GetRowKey(0), L"0"));
  // Span 2 exists because LongRoute returns only routes with two or more spans.
  EXPECT_TRUE(grid->SetCellValue(kLayoutColStartSpan, 0, 1, grid->GetRowKey(0), L"2"));
  EXPECT_EQ(L(0).GetStSpanNum(), 2);
  // Without a known route the spin has nothing to count.
  grid->SetCellValue(kLayoutColStartRoute, 0, 1, grid->GetRowKey(0), L"NOSUCH");
  EXPECT_FALSE(grid->SpinStep(kLayoutColStartSpan, 0, true));
  // The datum height spins without bounds and becomes fixed.
  const double dl = L(0).GetDlhi();
  ASSERT_TRUE(grid->SpinStep(kLayoutColDlHeight, 0, false));
  // One step changes the height by exactly 1, and the step alone marks the height as fixed in both
  // the layout and the cell.
  EXPECT_EQ(L(0).GetDlhi(), dl - 1);
  EXPECT_TRUE(L(0).IsDlFix());
  EXPECT_TRUE(grid->IsCellFixed(0, kLayoutColDlHeight));
}

TEST_F(LayoutGridTest, StartPositionMovesTheEndAndPagesMustBePositive) {
  // Taken before the edit, because the end position is checked as the start plus this length.
  const double length = L(0).GetLength();
  EXPECT_FALSE(grid->SetCellValue(kLayoutColStartPos, 0, 1, grid->GetRowKey(0), L"-1"));
  EXPECT_TRUE(grid->SetCellValue(kLayoutColStartPos, 0, 1, grid->GetRowKey(0), L"5"));
  EXPECT_DOUBLE_EQ(L(0).GetStPosition(), 5);
  // Moving the start keeps the length and shifts the end: a length of 120.5 with start 5 ends at
  // 125.5.
  EXPECT_DOUBLE_EQ(L(0).GetEndPosition(), length + 5);
  wchar_t expected[64];
  // The end cell was not typed into, so its text shows whether the grid refreshed it; 125.5 has to
  // read 125.5000.
  std::swprintf(expected, 64, L"%.4f", length + 5);
  EXPECT_EQ(grid->QuickGetText(kLayoutColEndPos, 0), expected);
  const int32_t pageNo = L(0).GetPage();
  EXPECT_FALSE(grid->SetCellValue(kLayoutColPage, 0, 1, grid->GetRowKey(0), L"0"));
  // A refused 0 must leave the old page number in place, not a half-made change.
  EXPECT_EQ(L(0).GetPage(), pageNo);
  EXPECT_TRUE(grid->SetCellValue(kLayoutColPage, 0, 1, grid->GetRowKey(0), L"7"));
  EXPECT_EQ(L(0).GetPage(), 7);
}

TEST_F(LayoutGridTest, ChoosingTheRowsOwnNetworkChangesNothing) {
  const auto& webs = grid->WebIds();
  // The drop list has the order of WebIds, so the position of the row's network in that list is
  // the index to choose.
  const auto own = std::find(webs.begin(), webs.end(), L(0).GetWebID());
  ASSERT_NE(own, webs.end());
  // A copy by value, since L returns a reference and would show the changed layout after the
  // choice.
  const CProfileLayoutDat before = L(0);
  // Choosing the network the row already has must not run the reset that a real change needs, or
  // the route and span entries would be lost.
  ASSERT_TRUE(grid->ChooseDropListEntry(kLayoutColWeb, 0, static_cast<int>(own - webs.begin())));
  EXPECT_EQ(L(0).GetStRouteID(), before.GetStRouteID());
  EXPECT_EQ(L(0).GetSTSpanID(), before.GetSTSpanID());
  EXPECT_EQ(L(0).GetEndSpanNum(), before.GetEndSpanNum());
  EXPECT_EQ(L(0).GetEndRouteName(), before.GetEndRouteName());
  // An index outside the list empties the routes.
  ASSERT_TRUE(grid->StoreListIndex(kLayoutColWeb, 0, 99));
  EXPECT_EQ(L(0).GetWebID(), 0u);
  EXPECT_EQ(L(0).GetStRouteID(), 0xFFFFFFFFu);
  EXPECT_EQ(L(0).GetStRouteName(), L"");
  // An emptied route leaves start span 1, unlike an unknown route name, which leaves 0.
  EXPECT_EQ(L(0).GetStSpanNum(), 1);
}

TEST_F(LayoutGridTest, AddedDistanceWalksTheSelectedRows) {
  ASSERT_GE(grid->GetNumberRows(), 3);
  // The fixture's format scale is the format's; set 500 for the arithmetic.
  CDrawformdat* format = nullptr;
  dw::IdList formats;
  ASSERT_TRUE(store.GetDrawformdatIdList(formats));
  format = store.GetDrawformdatObjectOriginal(formats.front());
  // With scale 500 a length adds length * 500 / 1000. Row 0 has distance 100 and length 50, so row
  // 1 gets 100 + 25 = 125; row 1 has length 20, so row 2 gets 125 + 10 = 135.
  format->WriteSubAttribute(L"dfdxacale", L"500");
  L(0).SetAddDist(100);
  L(0).SetLength(50);
  L(1).SetLength(20);
  // The selection is made of two ranges that together cover rows 0 to 2, so the walk must carry on
  // from one range into the next. The first selected row keeps its value and serves as the start.
  grid->SelectRange(kLayoutColAddDist, 0, kLayoutColAddDist, 1);
  grid->SelectRange(kLayoutColAddDist, 2, kLayoutColAddDist, 2);
  ASSERT_TRUE(grid->ApplyAdditionalDistance(false));
  EXPECT_DOUBLE_EQ(L(1).GetAddDist(), 125);
  EXPECT_DOUBLE_EQ(L(2).GetAddDist(), 135);
  EXPECT_EQ(grid->QuickGetText(kLayoutColAddDist, 1), L"125.0000");
  ASSERT_TRUE(grid->ApplyAdditionalDistance(true));
  // With true the amounts are subtracted, again from row 0, whose 100 was left unchanged: 100 - 25
  // = 75.
  EXPECT_DOUBLE_EQ(L(1).GetAddDist(), 75);
  // Both steps are needed: the old selection has to go, and the current cell has to be in another
  // column.
  grid->ClearSelections();
  grid->GotoCell(kLayoutColPage, 0);
  EXPECT_FALSE(grid->ApplyAdditionalDistance(false));  // no added-distance cell selected
}

TEST_F(LayoutGridTest, NewRowsGetALayoutAndDeletedRowsLeaveThePage) {
  const int before = page.GetLayoutSize();
  grid->GotoCell(1, 0);
  grid->OnInsertRow();  // after the current row
  ASSERT_EQ(page.GetLayoutSize(), before + 1);
  ASSERT_EQ(grid->GetNumberRows(), before + 1);
  CProfileLayoutDat* added = grid->LayoutOf(1);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetPage(), 1);
  // The new row sits right after row 0, so it takes order 2 and the rows behind it move up by one.
  EXPECT_EQ(added->GetOrder(), 2);
  // Work ids keep counting down for new rows. With three layouts loaded the lowest id in use is
  // 2147483645, so the new one must be smaller and cannot clash with a loaded row.
  EXPECT_LT(added->get_workID(), 2147483647u - static_cast<uint32_t>(before) + 1);
  for (long r = 0; r < grid->GetNumberRows(); ++r) EXPECT_EQ(L(r).GetOrder(), r + 1);
  EXPECT_TRUE(warned.empty());

  // Deleting the row takes its layout off the page and closes the order gap.
  grid->OnSH_LClicked(-1, 1, 1, false);
  // The row was selected by a click on its side heading (column -1), which marks the whole row and
  // not a single cell.
  grid->OnEditDelete();
  EXPECT_EQ(page.GetLayoutSize(), before);
  for (long r = 0; r < grid->GetNumberRows(); ++r) EXPECT_EQ(L(r).GetOrder(), r + 1);
}

TEST_F(LayoutGridTest, CopiedRowsPasteAsNewLayoutsRenumbered) {
  const int before = page.GetLayoutSize();
  grid->OnSH_LClicked(-1, 0, 1, false);
  grid->OnEditCopy();
  ASSERT_FALSE(grid->IsRowClipboardEmpty());
  // The copied row is still selected here, so the paste goes directly after it and the new layout
  // is row 1.
  grid->OnEditPaste();
  ASSERT_EQ(page.GetLayoutSize(), before + 1);
  // The pasted row carries the contents of the copied row but needs a key of its own, because the
  // key leads to the layout.
  EXPECT_NE(grid->GetRowKey(1), grid->GetRowKey(0));
  EXPECT_EQ(L(1).GetStRouteName(), L(0).GetStRouteName());
  for (long r = 0; r < grid->GetNumberRows(); ++r) EXPECT_EQ(L(r).GetOrder(), r + 1);
}

// Past nine rows the input order sorts as numbers both ways (as text 10 and 11 would come
// between 1 and 2).
TEST_F(LayoutGridTest, TheInputOrderSortsAsNumbersPastNineRows) {
  grid->OnSH_LClicked(-1, 0, 1, false);
  grid->OnEditCopy();
  while (grid->GetNumberRows() < 12) grid->OnEditPaste();
  // Read after the pasting, since the loop only guarantees that there are at least 12 rows.
  const long rows = grid->GetNumberRows();
  // Reads the order from the text of the cells, so it reports what the user sees and not what the
  // layouts hold.
  auto shown = [&] {
    std::vector<int32_t> orders;
    for (long r = 0; r < rows; ++r) orders.push_back(std::stoi(grid->QuickGetText(kLayoutColOrder, r)));
    return orders;
  };
  std::vector<int32_t> ascending(static_cast<size_t>(rows));
  for (long r = 0; r < rows; ++r) ascending[static_cast<size_t>(r)] = static_cast<int32_t>(r + 1);
  ASSERT_EQ(shown(), ascending);
  const std::vector<int32_t> descending(ascending.rbegin(), ascending.rend());
  // The rows start out ascending, so the first double-click on the heading turns the order round
  // and the second restores it.
  grid->OnTH_DClicked(kLayoutColOrder, -1, false);
  EXPECT_EQ(shown(), descending);
  // Sorting moves rows but does not renumber them. With 12 rows, row 0 now shows the layout with
  // order 12, which also proves that text and layout moved together.
  for (long r = 0; r < rows; ++r) EXPECT_EQ(L(r).GetOrder(), rows - r) << "the row's own layout";
  grid->OnTH_DClicked(kLayoutColOrder, -1, false);
  EXPECT_EQ(shown(), ascending);
}

TEST_F(LayoutGridTest, MovingARowRenumbersTheInputOrder) {
  ASSERT_GE(grid->GetNumberRows(), 2);
  const int32_t key = grid->GetRowKey(0);
  grid->GotoCell(kLayoutColPage, 0);
  // An argument of 1 moves the current row down by one. The current cell goes with it and stays in
  // its column, so that repeated moves carry the same row along.
  grid->MoveLine(1);
  EXPECT_EQ(grid->GetRowKey(1), key);
  EXPECT_EQ(grid->GetCurrentRow(), 1);
  EXPECT_EQ(grid->GetCurrentCol(), kLayoutColPage);
  // Unlike a sort, a move renumbers: the orders again run from 1 to the row count from top to
  // bottom.
  for (long r = 0; r < grid->GetNumberRows(); ++r) EXPECT_EQ(L(r).GetOrder(), r + 1);
  // The last row as a whole row cannot be deleted when it is the only one.
  while (grid->GetNumberRows() > 1) {
    // Removes row 0 again and again until one row is left. The row must be selected anew for each
    // deletion, because the one selected before is gone.
    grid->OnSH_LClicked(-1, 0, 1, false);
    grid->OnEditDelete();
  }
  grid->OnSH_LClicked(-1, 0, 1, false);
  EXPECT_FALSE(grid->CanDelete());
}

}  // namespace
}  // namespace dw::viewer::test
