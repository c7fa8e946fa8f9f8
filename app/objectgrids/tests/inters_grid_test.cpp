// The underground-facility grid on the data-entry grid layer, without a display: its headings
// and rows, the state colours and read-only cells, a pipe width typed and read whole at
// Return, break points marking every row on their span with the command texts flipping,
// the popup menu of an empty web, and Refresh keeping the orders and, in slave mode, recomputing
// the heights of sewer crossings before it shows the rows again; a new row whose crossing the
// store refuses leaves the store, the rows and the modified flag as they were and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/grids/hx_grid.h"
#include "app/objectgrids/inters_grid.h"
#include "app/objectgrids/inters_strings.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"
#include "app/shell/model/hx_settings.h"
#include "keeper/files/ob_def_manager.h"
#include "grid/tests/fake_view.h"
#include "grid/tests/typing.h"

namespace dw::objectgrids::test {

namespace {

class IntersGridTest : public ObjectGridTest {
 protected:
  int32_t Crossing(int32_t route, uint32_t other, int32_t order, const wchar_t* spanNumber, const wchar_t* distance) {
    CIntPos* point = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(route), other);
    point->WriteSubAttributeInt(L"order", order);
    point->WriteSubAttribute(L"ipspannum", spanNumber);
    point->WriteSubAttribute(L"ipindist", distance);
    return static_cast<int32_t>(point->GetObjectId());
  }
  uint32_t Facility(const wchar_t* shape) {
    CInters* facility = Add<CInters>(Store(), Net().Next());
    facility->WriteSubAttribute(L"shape", shape);
    facility->WriteSubAttribute(L"inwidth", L"0.3");
    facilities.push_back(facility);
    return static_cast<uint32_t>(facility->GetObjectId());
  }
  dw::test::FakeUGView view;
  std::vector<CInters*> facilities;  // in the order made
};

TEST_F(IntersGridTest, RowsColoursAndTheWidthFilter) {
  Crossing(main, Facility(L"1"), 2, L"1", L"12");                          // beyond the 10 m span
  Crossing(main, Facility(L"0"), 1, L"0", L"3");
  Crossing(branch, static_cast<uint32_t>(Span(main, 1)), 3, L"0", L"5");  // a sewer crossing
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  ASSERT_EQ(20, grid.GetNumberCols());
  EXPECT_EQ(L"Input order", grid.QuickGetText(0, -1));
  EXPECT_EQ(L"Number of lines", grid.QuickGetText(11, -1));
  ASSERT_EQ(3, grid.GetNumberRows());
  EXPECT_EQ(L"1", grid.QuickGetText(1, 0));
  EXPECT_EQ(L"2", grid.QuickGetText(1, 2));
  CUGCell cell;
  grid.GetCell(4, 1, &cell);
  EXPECT_EQ(grid.Settings().m_clrGridNg1, cell.GetBackColor());
  grid.GetCell(4, 0, &cell);
  EXPECT_EQ(grid.Settings().m_clrGridBk, cell.GetBackColor());
  grid.GetCell(7, 2, &cell);  // the sewer row's class
  EXPECT_TRUE(cell.GetReadOnly());
  EXPECT_EQ(grid.Settings().m_clrGridGrayText, cell.GetTextColor());
  // Width of a "Circle": every key goes into the editor and the whole text is read at Return;
  // a text that is no number leaves the width as it was (never "05" of "0,5").
  grid.GotoCell(9, 1);
  dw::test::TypeIntoCell(grid, L"0,5");
  EXPECT_EQ(L"0,5", grid.GetEditText());
  EXPECT_FALSE(dw::test::CommitTypedCell(grid));
  EXPECT_EQ(L"0.3", facilities[0]->GetSubAttribute(L"inwidth"));
  grid.CancelEdit();
  dw::test::TypeIntoCell(grid, L" 0.45");
  EXPECT_TRUE(dw::test::CommitTypedCell(grid));
  EXPECT_EQ(L"0.4500", facilities[0]->GetSubAttribute(L"inwidth"));
}

TEST_F(IntersGridTest, EveryDropListEndsEachEntryWithALineFeed) {
  // The grid shows an entry only when a line feed ends it: "From downstream" was never offered.
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  int lists = 0;
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    std::wstring entries;
    grid.GetDropListEntries(0, col, &entries);
    if (entries.empty()) continue;
    ++lists;
    EXPECT_EQ(L'\n', entries.back()) << col;
  }
  EXPECT_GT(lists, 0);
}

TEST_F(IntersGridTest, BreakPointMarksEveryRowOnItsSpan) {
  Crossing(main, Facility(L"1"), 1, L"2", L"3");
  Crossing(main, Facility(L"1"), 2, L"2", L"8");
  Crossing(main, Facility(L"1"), 3, L"1", L"8");
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  std::vector<int32_t> told;
  grid.SetBreakPointListener([&told](const CSpan& span) { told.push_back(static_cast<int32_t>(span.GetObjectId())); });
  auto mark = [&grid](long row) {
    CUGCell cell;
    grid.GetCell(-2, row, &cell);
    return cell.GetBitmap() >= 0;
  };
  HxCmdState menu;
  menu.kind = 1;
  HxCmdState ribbon;
  ribbon.kind = 3;
  grid.GotoCell(1, 0);
  grid.RouteCommand(CIntersGrid::kBreakPoint, &menu);
  EXPECT_EQ(L"Set Break point(&K)\tF9", menu.text);
  grid.RouteCommand(CIntersGrid::kBreakPoint, nullptr);
  EXPECT_EQ(L"1", SpanRecord(Span(main, 1))->GetSubAttribute(L"breakflg"));
  EXPECT_TRUE(mark(0));
  EXPECT_TRUE(mark(1));
  EXPECT_FALSE(mark(2));
  EXPECT_EQ(std::vector<int32_t>{Span(main, 1)}, told);
  grid.RouteCommand(CIntersGrid::kBreakPoint, &menu);
  grid.RouteCommand(CIntersGrid::kBreakPointRibbon, &ribbon);
  EXPECT_TRUE(menu.checked);
  EXPECT_EQ(L"Clear Break point(&K)\tF9", menu.text);
  EXPECT_EQ(L"Clear break point", ribbon.text);
  grid.GotoCell(1, 1);
  grid.OnDClicked(-2, 1, false);  // the other row on the span clears it
  EXPECT_EQ(L"0", SpanRecord(Span(main, 1))->GetSubAttribute(L"breakflg"));
  EXPECT_FALSE(mark(0));
  grid.RouteCommand(CIntersGrid::kBreakPointRibbon, &ribbon);
  EXPECT_EQ(L"Set break point", ribbon.text);
  // Refresh keeps the orders as they stand.
  Store().GetIntPosObjectOriginal(grid.GetRowObjectId(2))->WriteSubAttribute(L"order", L"7");
  grid.Refresh();
  EXPECT_EQ(L"7", grid.QuickGetText(0, 2));
}

TEST_F(IntersGridTest, AnEmptyWebShowsThePlaceholderWithoutMenuOrCut) {
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  EXPECT_EQ(1, grid.GetNumberRows());
  EXPECT_EQ(0, grid.GetRowObjectId(0));
  EXPECT_FALSE(grid.OnMenuStart(1, 0, 0));
  HxCmdState cut;
  grid.OnUpdateEditCut(&cut);
  EXPECT_FALSE(cut.enabled);
  grid.RouteCommand(CIntersGrid::kBreakPoint, nullptr);  // nothing to toggle
  EXPECT_EQ(L"", SpanRecord(Span(main, 0))->GetSubAttribute(L"breakflg"));
  // New on the placeholder row: the templates on the most downstream route, at its first span.
  grid.GotoCell(1, 0);
  grid.OnInsertRow(false);
  ASSERT_EQ(1, grid.GetNumberRows());
  ASSERT_NE(0, grid.GetRowObjectId(0));
  EXPECT_EQ(L"1", grid.QuickGetText(1, 0));
  EXPECT_EQ(L"1", grid.QuickGetText(0, 0));
  CUGCell cell;
  grid.GetCell(6, 0, &cell);
  EXPECT_FALSE(cell.GetReadOnly());
}

TEST_F(IntersGridTest, CommandStatesFollowTheSelection) {
  Crossing(main, Facility(L"0"), 1, L"1", L"3");
  Crossing(main, Facility(L"1"), 2, L"1", L"5");
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  auto enabled = [&grid](int command) {
    HxCmdState state;
    grid.RouteCommand(command, &state);
    return state.enabled;
  };
  // Moving to another row announces its crossing as selected.
  m_views.notices.clear();
  grid.GotoCell(1, 1);
  ASSERT_FALSE(m_views.notices.empty());
  EXPECT_EQ(doc::kHintSelected | doc::kHintIntPos, m_views.notices.back().flags);
  EXPECT_EQ(grid.GetRowObjectId(1), m_views.notices.back().id);
  grid.SelectRange(19, 0, 19, 1);  // the leader column only
  EXPECT_TRUE(enabled(CIntersGrid::kAutoGenerateStrings));
  grid.SelectRange(18, 0, 19, 1);  // reaching outside it
  EXPECT_FALSE(enabled(CIntersGrid::kAutoGenerateStrings));
  grid.ClearSelections();
  grid.SelectRange(9, 0, 9, 0);  // the width of a "Pipe code" facility
  EXPECT_TRUE(enabled(CIntersGrid::kSelectPipeSectionCode));
  grid.SelectRange(9, 0, 9, 1);  // and of a "Circle"
  EXPECT_FALSE(enabled(CIntersGrid::kSelectPipeSectionCode));
}

TEST_F(IntersGridTest, NewAndDeletedRowsKeepTheOrdersInStep) {
  Crossing(main, Facility(L"1"), 1, L"1", L"3");
  Crossing(main, Facility(L"1"), 2, L"3", L"5");
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  // Inserted below the first row: a copy of it, the orders after it moved up.
  grid.GotoCell(1, 0);
  grid.OnInsertRow(false);
  ASSERT_EQ(3, grid.GetNumberRows());
  std::vector<std::wstring> orders;
  for (long row = 0; row < 3; ++row) orders.push_back(grid.QuickGetText(0, row));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3"}), orders);
  EXPECT_EQ(L"1", Store().GetIntPosObjectOriginal(grid.GetRowObjectId(1))->GetSubAttribute(L"ipspannum"));
  // Appended: after the last row.
  ASSERT_NE(grid.AddObjectRow(true, 1), nullptr);
  ASSERT_EQ(4, grid.GetNumberRows());
  EXPECT_EQ(L"4", grid.QuickGetText(0, 3));
  // Deleting the first row closes the gap.
  grid.GotoCell(1, 0);
  grid.SelectRange(-1, 0, grid.GetNumberCols() - 1, 0);
  grid.OnDeleteRow();
  ASSERT_EQ(3, grid.GetNumberRows());
  orders.clear();
  for (long row = 0; row < 3; ++row) orders.push_back(grid.QuickGetText(0, row));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3"}), orders);
}

TEST_F(IntersGridTest, SlaveModeMenusAndCells) {
  Crossing(main, Facility(L"1"), 1, L"1", L"3");
  const int32_t sewer = Crossing(branch, static_cast<uint32_t>(Span(main, 1)), 2, L"0", L"5");
  for (const bool slave : {false, true}) {
    shell::CHxSettings settings;
    settings.m_bMasterMode = !slave;
    CIntersGrid grid(*m_doc, web);
    grid.SetSettings(&settings);
    dw::test::FakeUGView gridView;
    grid.AttachView(&gridView);
    std::vector<int> items;
    for (const UGMenuItem& item : grid.GetPopupMenu()) items.push_back(item.id);
    for (const int id : {33201, 33190})
      EXPECT_EQ(!slave, std::find(items.begin(), items.end(), id) != items.end()) << id << " " << slave;
    for (const int id : {32877, 32870, 32864, 32905})
      EXPECT_NE(std::find(items.begin(), items.end(), id), items.end()) << id;
    for (const int col : {1, 2, 7}) {
      CUGCell cell;
      grid.GetCell(col, 0, &cell);
      EXPECT_EQ(slave, cell.GetReadOnly()) << col;
      EXPECT_EQ(slave ? settings.m_clrGridGrayText : settings.m_clrGridText, cell.GetTextColor()) << col;
    }
    // Refresh leaves the orders as they are in either mode.
    Store().GetIntPosObjectOriginal(sewer)->WriteSubAttribute(L"order", L"9");
    grid.Refresh();
    EXPECT_EQ(L"9", grid.QuickGetText(0, 1));
  }
}

// Two sewers crossing: the crossing on route 1 names route 2's span and the one on route 2
// names route 1's first span, each with its distance along the span it lies on. Each one's
// height is the bottom of the other sewer's pipe there, which only the document's level update
// writes; a facility's height is the engineer's and stays.
TEST_F(IntersGridTest, RefreshInSlaveModeRecomputesTheSewerHeightsBeforeShowingThem) {
  CPipe* pipe = Add<CPipe>(Store(), Net().Next());
  pipe->WriteSubAttribute(L"pename", L"D300");
  pipe->WriteSubAttribute(L"pedia", L"0.3");
  pipe->WriteSubAttribute(L"pethick", L"0.012");
  const int32_t mainSpan = Span(main, 0);     // 10 m
  const int32_t branchSpan = Span(branch, 0);  // 15 m
  for (const auto& [span, upper, lower] : {std::tuple{mainSpan, L"9.5", L"9.3"}, {branchSpan, L"10.0", L"9.7"}}) {
    SpanRecord(span)->WriteSubAttribute(L"spsecrecname", L"D300");
    SpanRecord(span)->WriteSubAttribute(L"uppercentinv", upper);
    SpanRecord(span)->WriteSubAttribute(L"lowercentinv", lower);
  }
  auto place = [this](int32_t id, int32_t span, const wchar_t* distance, const wchar_t* height) {
    CIntPos* point = Store().GetIntPosObjectOriginal(id);
    point->WriteSubAttribute(L"ipspanid", std::to_wstring(span));
    point->WriteSubAttribute(L"ipdist", distance);
    point->WriteSubAttribute(L"ipinhi", height);
    point->WriteSubAttribute(L"ipinv", height);
  };
  const int32_t onMain = Crossing(main, static_cast<uint32_t>(branchSpan), 1, L"1", L"4");
  place(onMain, mainSpan, L"4", L"1.0");
  const int32_t onBranch = Crossing(branch, static_cast<uint32_t>(mainSpan), 2, L"1", L"6");
  place(onBranch, branchSpan, L"6", L"1.0");
  const int32_t facility = Crossing(main, Facility(L"1"), 3, L"2", L"5");
  place(facility, Span(main, 1), L"5", L"3.0");
  auto stored = [this](int32_t id) { return Store().GetIntPosObjectOriginal(id)->GetSubAttributeDouble(L"ipinhi", 0); };
  const int heightCol = 6;
  for (const bool slave : {false, true}) {
    shell::CHxSettings settings;
    settings.m_bMasterMode = !slave;
    CIntersGrid grid(*m_doc, web);
    grid.SetSettings(&settings);
    dw::test::FakeUGView gridView;
    grid.AttachView(&gridView);
    ASSERT_EQ(3, grid.GetNumberRows());
    ASSERT_EQ(0u, grid.QuickGetText(heightCol, -1).rfind(L"Height", 0));
    ASSERT_EQ(std::wstring::npos, grid.QuickGetText(heightCol, -1).find(L"standard"));
    const std::vector<std::wstring> before{grid.QuickGetText(heightCol, 0), grid.QuickGetText(heightCol, 1)};
    grid.Refresh();
    if (!slave) {
      // Outside slave mode the heights are the engineer's: Refresh only shows them again.
      EXPECT_DOUBLE_EQ(1.0, stored(onMain));
      EXPECT_DOUBLE_EQ(1.0, stored(onBranch));
      EXPECT_EQ(before[0], grid.QuickGetText(heightCol, 0));
      EXPECT_EQ(before[1], grid.QuickGetText(heightCol, 1));
      continue;
    }
    // Route 2's pipe bottom 6 m down its span: 10.0 - 0.3 / 15 x 6 - 0.012; route 1's 4 m down
    // its first span: 9.5 - 0.2 / 10 x 4 - 0.012.
    EXPECT_NEAR(9.868, stored(onMain), 1e-9);
    EXPECT_NEAR(9.408, stored(onBranch), 1e-9);
    EXPECT_DOUBLE_EQ(3.0, stored(facility));
    // and the cells show the new heights, so the update ran before the rows were shown again.
    EXPECT_NEAR(9.868, std::stod(grid.QuickGetText(heightCol, 0)), 1e-3);
    EXPECT_NEAR(9.408, std::stod(grid.QuickGetText(heightCol, 1)), 1e-3);
    EXPECT_NEAR(3.0, std::stod(grid.QuickGetText(heightCol, 2)), 1e-3);
  }
}

// A defaults file without the crossing's kind makes the store refuse the crossing after it has
// made the facility: the new row must leave neither record, nor a row, and say why.
TEST_F(IntersGridTest, ANewRowWhoseCrossingIsRefusedLeavesTheStoreAsItWas) {
  Crossing(main, Facility(L"1"), 1, L"1", L"3");
  CIntersGrid grid(*m_doc, web);
  grid.AttachView(&view);
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    if (kind != objectdata::INTPOS)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  CObjectManager().ReSetDefManager(defaults);
  auto ids = [this](bool facilities) {
    IdList list;
    if (facilities) Store().GetIntersIdList(list);
    else Store().GetIntPosIdListFromWeb(web, list);
    return list;
  };
  const IdList crossings = ids(false);
  const IdList facilities = ids(true);
  const int32_t nextId = Store().GetNextObjectId();
  const std::pair<std::wstring, bool> refused{LoadIntersString(IDS_IT_INVALID), true};
  struct Case {
    const char* name;
    bool append;
  } const cases[] = {{"New below the row (a copy of it)", false}, {"appended after the last row", true}};
  for (const Case& c : cases) {
    shown.clear();
    m_views.notices.clear();
    m_doc->SetModifiedFlag(false);
    grid.GotoCell(1, 0);
    if (c.append) EXPECT_EQ(nullptr, grid.AddObjectRow(true, 1)) << c.name;
    else grid.OnInsertRow(false);
    EXPECT_EQ(1, grid.GetNumberRows()) << c.name;
    EXPECT_EQ(L"1", grid.QuickGetText(0, 0)) << c.name;
    // The abort put copies in the records' places: the row names the record the store holds now.
    EXPECT_EQ(Store().GetIntPosObjectOriginal(crossings.front()), grid.Model().PointAt(0)) << c.name;
    EXPECT_EQ(crossings.front(), grid.GetRowObjectId(0)) << c.name;
    EXPECT_EQ(crossings, ids(false)) << c.name;
    EXPECT_EQ(facilities, ids(true)) << c.name;  // no facility that no crossing names
    EXPECT_EQ(nextId, Store().GetNextObjectId()) << c.name;
    EXPECT_EQ(0, Store().GetTransactionDepth()) << c.name;
    EXPECT_EQ("", Store().CheckIndexes()) << c.name;
    EXPECT_FALSE(m_doc->IsModified()) << c.name;
    EXPECT_EQ(std::vector{refused}, shown) << c.name;
    for (const auto& notice : m_views.notices) EXPECT_EQ(0u, notice.flags & doc::kHintAdded) << c.name;
  }
}

}  // namespace

}  // namespace dw::objectgrids::test
