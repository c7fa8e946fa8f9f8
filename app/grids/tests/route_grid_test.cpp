// The route grid over a document: linking routes by their numbers, refused values, new and
// deleted route rows, Connect Route, and the hints it follows.
#include <gtest/gtest.h>

#include "app/document/doc_network.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/grid_key_codes.h"
#include "app/grids/route_grid.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "base/files/message_box.h"
#include "entities/network/hx_span.h"
#include "grid/ug_clipboard.h"

namespace {

using dw::CRouteGrid;
using dw::MsgResult;

enum RouteCol { kRtOrder = 0, kRtNumber = 1, kRtConnect = 2, kRtSpans = 8 };

class RouteGridTest : public dw::test::NetGridTest {
 protected:
  RouteGridTest() {
    m_web = Net().Web(L"W", L"END");
    m_main = Net().Route(m_web, L"1", {10, 20, 30}, 0, L"OUT");
    m_branch = Net().Route(m_web, L"2", {15}, m_main, L"1");
    m_doc->SetCurWebId(m_web);
  }
  void Open() { Attach(m_grid, m_web); }
  long RowOf(int32_t routeId) { return m_grid.RowOfRecord(RouteRecord(routeId)); }
  std::wstring Attr(int32_t routeId, const wchar_t* key) { return RouteRecord(routeId)->GetSubAttribute(key); }
  uint32_t ConnectCellColour(long row) {
    dw::CUGCell cell;
    m_grid.GetCell(kRtConnect, row, &cell);
    return cell.GetTextColor();
  }
  bool Type(int col, long row, const std::wstring& text) {
    return m_grid.ApplyEditedValue(col, row, 1, true, text, true);
  }

  CRouteGrid m_grid;
  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

TEST_F(RouteGridTest, ColumnsComeFromTheRouteSetAndShowTheRoutes) {
  Open();
  EXPECT_EQ(m_grid.GetViewId(), 2610);
  ASSERT_EQ(m_grid.GetNumberCols(), 12);
  EXPECT_EQ(m_grid.HeadingOfColumn(kRtSpans), 2011);
  EXPECT_EQ(m_grid.GetRowNumberColumn(), kRtOrder);
  EXPECT_EQ(m_grid.QuickGetText(kRtNumber, 0), L"1");
  EXPECT_EQ(m_grid.QuickGetText(kRtSpans, 0), L"3");
  EXPECT_EQ(m_grid.QuickGetText(m_grid.ColumnOfHeading(2010), 0), L"60.0000");
  EXPECT_EQ(m_grid.QuickGetText(kRtConnect, 1), L"1");
  EXPECT_EQ(m_grid.FirstSpanOfRow(0), SpanRecord(Net().Spans(m_main).front()));

  // A web that distributes areas per span takes set 2611, which has no Area column.
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbareasetflg", L"1");
  CRouteGrid perSpan;
  Attach(perSpan, m_web);
  EXPECT_EQ(perSpan.GetViewId(), 2611);
  EXPECT_EQ(perSpan.ColumnOfHeading(2009), -1);
  EXPECT_EQ(perSpan.GetNumberCols(), 11);
}

TEST_F(RouteGridTest, DestinationTypedBeforeItsRouteWaitsUntilThatRouteIsMade) {
  Open();
  ASSERT_TRUE(Type(kRtConnect, 1, L"A"));
  EXPECT_EQ(Attr(m_branch, L"rtstate"), L"0");
  EXPECT_EQ(RouteRecord(m_branch)->GetConnectId(), 0u);
  EXPECT_EQ(ConnectCellColour(1), m_grid.GetStateColor(dw::kNetNgState));

  // A new route after the waiting one is numbered after its destination and takes it.
  m_grid.GotoCell(1, 1);
  void* created = m_grid.AddObjectRow(true, 1);
  ASSERT_NE(created, nullptr);
  const auto* route = static_cast<const CRoute*>(created);
  EXPECT_EQ(route->GetSubAttribute(L"routenum"), L"A");
  EXPECT_EQ(RouteRecord(m_branch)->GetConnectId(), route->GetObjectId());
  EXPECT_EQ(Attr(m_branch, L"rtstate"), L"1");
  EXPECT_EQ(Attr(m_branch, L"floworder"), L"1");
  EXPECT_EQ(ConnectCellColour(1), m_gridSettings.m_clrGridText);
  EXPECT_EQ(m_grid.GetNumberRows(), 3);
  // The saved project says the same to an outside reader.
  EXPECT_EQ(SavedAttribute("route", m_branch, "connectnum"), "A\n");
  EXPECT_EQ(SavedAttribute("route", m_branch, "rtstate"), "1\n");
  EXPECT_EQ(SavedAttribute("route", m_branch, "floworder"), "1\n");
  EXPECT_EQ(SavedAttribute("route", static_cast<int32_t>(route->GetObjectId()), "routenum"), "A\n");
}

TEST_F(RouteGridTest, CtrlEnterGivesTheNextRouteAFreshNumber) {
  Open();
  ASSERT_TRUE(Type(kRtConnect, 1, L"A"));
  m_grid.GotoCell(1, 1);
  m_grid.SetModifiers(true, false, false);
  int enter = 13;
  m_grid.OnKeyDown(&enter, false);
  m_grid.SetModifiers(false, false, false);
  EXPECT_FALSE(m_grid.IsFollowingDestination());
  const auto* route = static_cast<const CRoute*>(m_grid.AddObjectRow(true, 1));
  ASSERT_NE(route, nullptr);
  EXPECT_NE(route->GetSubAttribute(L"routenum"), L"A");
  EXPECT_EQ(Attr(m_branch, L"rtstate"), L"0");  // still waiting
}

TEST_F(RouteGridTest, RenameKeepsOrDropsTheUpstreamLinkByTheLinkRouteSetting) {
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link);
    m_gridSettings.m_bLinkRoute = link;
    CRouteGrid grid;
    Attach(grid, m_web);
    const std::wstring number = link ? L"M" : L"N";
    ASSERT_TRUE(grid.ApplyEditedValue(kRtNumber, 0, 1, true, number, true));
    EXPECT_EQ(Attr(m_main, L"routenum"), number);
    if (link) {
      EXPECT_EQ(Attr(m_branch, L"connectnum"), L"M");
      EXPECT_EQ(RouteRecord(m_branch)->GetConnectId(), static_cast<uint32_t>(m_main));
    } else {
      EXPECT_EQ(Attr(m_branch, L"connectnum"), L"M");  // the old number: it waits for it
      EXPECT_EQ(RouteRecord(m_branch)->GetConnectId(), 0u);
      EXPECT_EQ(Attr(m_branch, L"rtstate"), L"0");
      dw::CUGCell cell;
      grid.GetCell(kRtConnect, 1, &cell);
      EXPECT_EQ(cell.GetTextColor(), grid.GetStateColor(dw::kNetNgState));
    }
  }
}

TEST_F(RouteGridTest, RefusedValuesLeaveTheRecordAsItWas) {
  const int32_t waiting = Net().Route(m_web, L"3", {5}, 0, L"X");
  RouteRecord(waiting)->WriteSubAttribute(L"rtstate", L"0");
  Open();
  // Zero spans.
  EXPECT_FALSE(Type(kRtSpans, 0, L"0"));
  EXPECT_EQ(LastLine(), dw::LoadNetGridString(dw::IDS_NET_SPAN_COUNT_ZERO));
  EXPECT_EQ(Net().Spans(m_main).size(), 3u);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 5);
  // Route numbers the document refuses, each with its message.
  struct Case {
    int32_t route;
    std::wstring number;
    uint32_t message;
  };
  const Case cases[] = {{m_branch, L"", 2079}, {m_branch, L"1", 2481}, {m_branch, L"END", 2299},
                        {m_branch, L"OUT", 2501}, {waiting, L"X", 2507}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::wstring before = Attr(c.route, L"routenum");
    EXPECT_FALSE(Type(kRtNumber, RowOf(c.route), c.number));
    EXPECT_EQ(Attr(c.route, L"routenum"), before);
    EXPECT_EQ(LastLine(), dw::InsertMessageArgs(dw::LoadNetGridString(c.message), c.number.c_str(), nullptr));
  }
}

// A value the project refuses (an area on a route whose first span has no area set) names the
// column and what was typed, and stores nothing.
TEST_F(RouteGridTest, AValueTheProjectRefusesNamesTheColumnAndWhatWasTyped) {
  Open();
  const int col = m_grid.ColumnOfHeading(2009);
  ASSERT_GE(col, 0);
  const long row = RowOf(m_branch);
  EXPECT_FALSE(Type(col, row, L"5"));
  EXPECT_EQ(LastLine(), dw::LoadNetGridString(2009) + L": '5' was not accepted; the value is left as it was.");
  EXPECT_EQ(m_grid.GetRefusalText(), LastLine());
  EXPECT_TRUE(m_grid.GetEnteredText().empty()) << "the entry is forgotten once applied";
}

TEST_F(RouteGridTest, DeleteWithUpstreamRoutesAsksYesNoOrCancel) {
  for (const MsgResult answer : {MsgResult::Cancel, MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    CRouteGrid grid;
    Attach(grid, m_web);
    m_ui.messageAnswers = {answer};
    // The main route alone, or with the branch that flows into it: each row goes once.
    grid.SelectRange(0, 0, 11, answer == MsgResult::Yes ? 1 : 0);
    ASSERT_TRUE(grid.RouteCommand(dw::kHxCmdDeleteRow, nullptr));
    if (answer == MsgResult::Cancel) {
      EXPECT_EQ(m_doc->Network().GetRouteCount(m_web), 2);
      EXPECT_EQ(grid.GetNumberRows(), 2);
    } else if (answer == MsgResult::No) {
      EXPECT_EQ(m_doc->Network().GetRouteCount(m_web), 1);
      EXPECT_EQ(grid.GetNumberRows(), 1);
    } else {
      EXPECT_EQ(m_doc->Network().GetRouteCount(m_web), 0);
      // Deleting the last route brings back the grey placeholder "1".
      ASSERT_EQ(grid.GetNumberRows(), 1);
      EXPECT_FALSE(grid.RowHasObject(0));
      EXPECT_EQ(grid.QuickGetText(0, 0), L"1");
    }
    EXPECT_EQ(m_ui.shownMessages.size(), 1u);
    m_ui.shownMessages.clear();
    if (answer == MsgResult::No) {
      // The upstream route now flows to the end; it gets a new destination for the next round.
      ASSERT_NE(RouteRecord(m_branch), nullptr);
      EXPECT_EQ(RouteRecord(m_branch)->GetConnectId(), 0u);
      m_main = Net().Route(m_web, L"1", {10, 20, 30}, 0, L"OUT");
      RouteRecord(m_branch)->WriteSubAttribute(L"connectnum", L"1");
      Store().ChangeConnectRoute(m_branch, m_main, m_web, m_web);
    }
  }
}

// Deleting spans or routes is asked first: fewer spans name the route and how many spans go,
// a route no other flows into names itself; No keeps everything, Yes does it.
TEST_F(RouteGridTest, FewerSpansAndADeletedRouteAreAskedFirst) {
  Open();
  const long row = RowOf(m_main);
  const std::vector<int32_t> spans = Net().Spans(m_main);
  m_ui.messageAnswers = {MsgResult::No};
  EXPECT_TRUE(Type(kRtSpans, row, L"1"));
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text,
            dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_FEWER_SPANS), L"1", L"2"));
  EXPECT_EQ(m_ui.shownMessages[0].buttons, dw::MsgButtons::YesNo);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 4);
  EXPECT_NE(SpanRecord(spans[2]), nullptr);
  EXPECT_EQ(m_grid.QuickGetText(kRtSpans, row), L"3");
  EXPECT_EQ(SavedAttribute("span", spans[2], "splength"), "30.000\n");
  // The same count is no loss: nothing is asked.
  m_ui.shownMessages.clear();
  EXPECT_TRUE(Type(kRtSpans, row, L"3"));
  EXPECT_TRUE(m_ui.shownMessages.empty());
  m_ui.messageAnswers = {MsgResult::Yes};
  EXPECT_TRUE(Type(kRtSpans, row, L"2"));
  EXPECT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 3);
  EXPECT_EQ(SpanRecord(spans[2]), nullptr);
  EXPECT_NE(SpanRecord(spans[1]), nullptr);
  EXPECT_EQ(m_grid.QuickGetText(kRtSpans, row), L"2");

  // The branch: no route flows into it.
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {MsgResult::No};
  m_grid.ClearSelections();
  m_grid.SelectRowAt(RowOf(m_branch));
  m_grid.DeleteSelectedRoutes();
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text,
            dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DELETE_ROUTES), L"2", nullptr));
  ASSERT_NE(RouteRecord(m_branch), nullptr);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 3);
  EXPECT_EQ(m_grid.GetNumberRows(), 2);
  // Ctrl+Delete takes the same way as the menu's Delete Route.
  m_ui.messageAnswers = {MsgResult::Yes};
  m_grid.ClearSelections();
  m_grid.GotoCell(1, RowOf(m_branch));
  m_grid.SetModifiers(true, false, false);
  m_grid.KeyDown(dw::kHxKeyDelete);
  m_grid.SetModifiers(false, false, false);
  EXPECT_EQ(m_ui.shownMessages.size(), 2u);
  EXPECT_EQ(RouteRecord(m_branch), nullptr);
  EXPECT_EQ(m_grid.GetNumberRows(), 1);
  // Edit > Delete on the highlighted row asks the same; Return (the default) keeps the route.
  m_ui.shownMessages.clear();
  m_ui.messageAnswers.clear();
  m_grid.ClearSelections();
  m_grid.SelectRowAt(RowOf(m_main));
  m_grid.SetHighlightRow(true);
  m_grid.RouteCommand(dw::kHxCmdEditClear, nullptr);
  m_grid.SetHighlightRow(false);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_EQ(m_ui.shownMessages[0].text,
            dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DELETE_ROUTES), L"1", nullptr));
  EXPECT_NE(RouteRecord(m_main), nullptr);
}

TEST_F(RouteGridTest, ANegativeRouteLengthIsRefusedAndTheSpansKeepTheirs) {
  dw::CScriptedMessageOutput out;
  dw::CMessageOutputScope scope(out);
  Open();
  const int col = m_grid.ColumnOfHeading(2010);
  ASSERT_GE(col, 0);
  const long row = RowOf(m_branch);
  EXPECT_FALSE(Type(col, row, L"-5"));
  ASSERT_FALSE(out.shownTexts.empty());
  EXPECT_EQ(out.shownTexts.back(), m_grid.ColumnHeadingText(col) + L": enter a value of 0 or more; the value is left as it was.");
  EXPECT_DOUBLE_EQ(SpanRecord(Net().Spans(m_branch)[0])->GetSubAttributeDouble(L"splength", 0), 15.0);
  EXPECT_TRUE(Type(col, row, L"25"));
  EXPECT_DOUBLE_EQ(SpanRecord(Net().Spans(m_branch)[0])->GetSubAttributeDouble(L"splength", 0), 25.0);
}

// Divide Route from the route grid says where routes are divided instead of doing nothing.
TEST_F(RouteGridTest, DivideRouteSaysWhereRoutesAreDivided) {
  Open();
  m_grid.GotoCell(1, RowOf(m_main));
  dw::HxCmdState state;
  ASSERT_TRUE(m_grid.RouteCommand(dw::kNetCmdDivideRoute, &state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(m_grid.RouteCommand(dw::kNetCmdDivideRoute, nullptr));
  EXPECT_EQ(LastLine(), dw::LoadNetGridString(dw::IDS_NET_DIVIDE_IN_SPAN_VIEW));
  EXPECT_EQ(m_doc->Network().GetRouteCount(m_web), 2);
}

TEST_F(RouteGridTest, ConnectRouteIsOffWhenTwoRoutesFlowIntoTheDestination) {
  Open();
  dw::HxCmdState state;
  m_grid.GotoCell(1, RowOf(m_branch));
  m_grid.OnUpdateConnectRoute(&state);
  EXPECT_TRUE(state.enabled);
  const int32_t second = Net().Route(m_web, L"5", {8}, m_main, L"1");
  (void)second;
  m_grid.OnUpdateConnectRoute(&state);
  EXPECT_FALSE(state.enabled);
}

TEST_F(RouteGridTest, ConnectRouteJoinsTheRoutesAndDeletesTheJoinedRowOnce) {
  std::vector<int32_t> spans;
  const int32_t web = EngineReadyWeb(spans);
  const int32_t upper = static_cast<int32_t>(SpanRecord(spans[0])->GetRouteId());
  int32_t lower = 0;
  dw::IdList moved;
  ASSERT_TRUE(m_doc->Network().DivideRoute(nullptr, upper, 2, lower, moved));
  CRouteGrid grid;
  Attach(grid, web);
  ASSERT_EQ(grid.GetNumberRows(), 2);
  grid.GotoCell(1, grid.RowOfRecord(RouteRecord(upper)));
  // Through the grid's command routing, as the route view's window sends it.
  dw::HxCmdState state;
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdConnectRoute, &state));
  ASSERT_TRUE(state.enabled);
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdConnectRoute, nullptr));
  EXPECT_EQ(m_doc->Network().GetRouteCount(web), 1);
  EXPECT_EQ(RouteRecord(lower), nullptr);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_EQ(grid.RouteOfRow(0), RouteRecord(upper));
  EXPECT_EQ(grid.QuickGetText(kRtSpans, 0), L"3");
  EXPECT_EQ(Store().CheckIndexes(), "");
}

TEST_F(RouteGridTest, HintsReachTheirRowsAndASpanRemovalIsNoOrderChange) {
  Open();
  // A route added elsewhere.
  const int32_t added = Net().Route(m_web, L"7", {3}, 0, L"END");
  m_grid.ApplyHint(dw::doc::kHintAdded | dw::doc::kHintRoute, std::make_unique<CHxRoute>(RouteRecord(added)).get());
  EXPECT_EQ(m_grid.GetNumberRows(), 3);
  EXPECT_EQ(m_grid.QuickGetText(kRtNumber, 2), L"7");
  // A span's "removed by id" shows its own route again and is no order change of the routes,
  // which would rewrite every row's order.
  m_grid.QuickSetNumber(kRtOrder, 1, 42);
  const CHxSpan span(SpanRecord(Net().Spans(m_main).front()));
  m_grid.ApplyHint(dw::doc::kHintRemovedById | dw::doc::kHintSpan, &span);
  EXPECT_EQ(m_grid.QuickGetText(kRtOrder, 1), L"42");
  const CHxRoute main(RouteRecord(m_main));
  m_grid.ApplyHint(dw::doc::kHintRemovedById | dw::doc::kHintRoute, &main);
  EXPECT_EQ(m_grid.QuickGetText(kRtOrder, 1), L"2");
  // A route being deleted leaves with its row.
  const CHxRoute gone(RouteRecord(added));
  m_grid.ApplyHint(dw::doc::kHintDeleting | dw::doc::kHintRoute, &gone);
  EXPECT_EQ(m_grid.GetNumberRows(), 2);
  // The explorer's web selection does not reach the grid.
  m_grid.ApplyHint(dw::doc::kHintWeb | dw::doc::kHintSelected | dw::doc::kHintRoute, &gone);
  EXPECT_EQ(m_grid.GetNumberRows(), 2);
}

// The route view as the grid sees it: the document's webs of the pasted ids.
struct RouteViewHost : dw::IZunGridHost {
  dw::doc::CHxDoc* doc = nullptr;
  long web = 0;
  long GetWebIdOfObject(long id) const override { return doc->Network().GetWebIdOfObject(static_cast<int32_t>(id)); }
  long GetCurrentWebId() const override { return web; }
};

TEST_F(RouteGridTest, PasteOfWholeRowsCopiesRoutesIntoTheCurrentDestination) {
  dw::CUGFakeClipboard clipboard;
  RouteViewHost host;
  host.doc = m_doc.get();
  host.web = m_web;
  m_grid.SetClipboard(&clipboard);
  m_grid.SetHost(&host);
  Open();
  const int32_t other = Net().Route(m_web, L"9", {4, 6}, 0, L"END");
  for (const int32_t span : Net().Spans(other)) Store().CreateAreaSet(span, dw::KeyValueArray{});  // as every stored span
  m_grid.GotoCell(1, RowOf(m_branch));  // flows into route 1
  const auto pasteState = [&](std::vector<int32_t> ids) {
    clipboard.SetBlocks({{"route", m_grid.EncodeIdBlock(ids)}}, nullptr);
    dw::HxCmdState state;
    m_grid.OnUpdateEditPaste(&state);
    return state.enabled;
  };
  // Without whole rows: off while the clipboard names the destination or a route above it.
  EXPECT_FALSE(pasteState({m_main}));
  EXPECT_FALSE(pasteState({other, m_branch}));
  EXPECT_TRUE(pasteState({other}));

  const auto pasteRows = [&](bool master) {
    m_gridSettings.m_bMasterMode = master;
    m_grid.GotoCell(1, RowOf(m_branch));
    m_grid.SelectRange(0, RowOf(m_branch), m_grid.GetNumberCols() - 1, RowOf(m_branch));
    m_grid.SetHighlightRow(true);
    EXPECT_TRUE(m_grid.RouteCommand(dw::kHxCmdEditPaste, nullptr));
    EXPECT_FALSE(m_grid.IsSelected(0, RowOf(m_branch)));
    m_grid.SetHighlightRow(false);
    m_gridSettings.m_bMasterMode = true;
  };
  pasteRows(false);  // the reduced mode only clears the selection
  EXPECT_EQ(m_doc->Network().GetRouteCount(m_web), 3);
  pasteRows(true);
  ASSERT_EQ(m_doc->Network().GetRouteCount(m_web), 4);
  // The copy flows into route 1 with route 9's two spans; route 9 stays where it was.
  dw::IdList into;
  m_doc->Network().GetNextRouteIdList(m_web, m_main, into);
  ASSERT_EQ(into.size(), 2u);
  const int32_t copy = into.front() == m_branch ? into.back() : into.front();
  EXPECT_NE(copy, other);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 3 + 1 + 2 + 2);
  EXPECT_EQ(RouteRecord(other)->GetConnectId(), 0u);
  EXPECT_EQ(Store().CheckIndexes(), "");
}

TEST_F(RouteGridTest, CutRowChangeRefreshAndPopupFollowTheWeb) {
  Open();
  dw::HxCmdState state;
  m_grid.GotoCell(kRtNumber, RowOf(m_branch));
  m_grid.OnUpdateEditCut(&state);
  EXPECT_TRUE(state.enabled);
  m_grid.SelectRange(0, 0, m_grid.GetNumberCols() - 1, 0);
  m_grid.SetHighlightRow(true);
  m_grid.OnUpdateEditCut(&state);
  EXPECT_FALSE(state.enabled);  // whole rows
  m_grid.SetHighlightRow(false);
  m_grid.ClearSelections();
  EXPECT_TRUE(m_grid.OnMenuStart(kRtNumber, RowOf(m_branch), 0));  // on the current cell: nothing moves
  EXPECT_EQ(m_grid.GetCurrentRow(), RowOf(m_branch));

  // A new current row names its route to the web frame and the panes.
  m_frames.views = {{5, m_web, false, true}};
  m_views.Clear();
  m_grid.GotoRow(RowOf(m_main));
  ASSERT_FALSE(m_frames.sent.empty());
  EXPECT_EQ(m_frames.sent.back().first, 5);
  EXPECT_EQ(m_frames.sent.back().second.message, 0x50Cu);
  EXPECT_EQ(m_frames.sent.back().second.lParam, m_main);
  ASSERT_FALSE(m_views.notices.empty());
  EXPECT_EQ(m_views.notices.back().flags, dw::doc::kHintSelected | dw::doc::kHintRoute);
  EXPECT_EQ(m_views.notices.back().id, m_main);

  // Refresh gives the orders 1..n again and shows each route from the store.
  m_grid.QuickSetNumber(kRtOrder, 0, 40);
  m_grid.QuickSetNumber(kRtOrder, 1, 30);
  RouteRecord(m_main)->WriteSubAttribute(L"routenum", L"1A");
  ASSERT_TRUE(m_grid.RouteCommand(dw::kHxCmdRefresh, nullptr));
  EXPECT_EQ(m_grid.QuickGetText(kRtOrder, 0), L"2");
  EXPECT_EQ(m_grid.QuickGetText(kRtOrder, 1), L"1");
  EXPECT_EQ(m_grid.QuickGetText(kRtNumber, RowOf(m_main)), L"1A");

  // A web without routes: no cut, no popup menu.
  CRouteGrid empty;
  Attach(empty, Net().Web(L"E", L"END"));
  empty.GotoCell(kRtNumber, 0);
  empty.OnUpdateEditCut(&state);
  EXPECT_FALSE(state.enabled);
  EXPECT_FALSE(empty.OnMenuStart(1, 0, 0));
}

}  // namespace

namespace {

// What an input method commits in the number and destination columns: full-width digits and
// letters name the route whose number reads the same, are stored in ASCII, and a destination no
// route carries yet leaves the route waiting with a line that says so.
TEST_F(RouteGridTest, FullWidthNumbersTypedOrPastedNameTheRoute) {
  const int32_t third = Net().Route(m_web, L"3", {5}, m_main, L"1");
  dw::CUGFakeClipboard clipboard;
  m_grid.SetClipboard(&clipboard);
  Open();
  const long row = RowOf(third);
  struct Case {
    const wchar_t* typed;
    bool pasted;
    int32_t destination;  // 0: waiting
    const wchar_t* stored;
  };
  const Case cases[] = {
      {L"２", false, m_branch, L"2"},  {L"１", true, m_main, L"1"},
      {L"2", false, m_branch, L"2"},   {L"Ａ1", false, 0, L"A1"},
      {L"ｂ２", true, 0, L"b2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
    m_out.shownTexts.clear();
    if (c.pasted) {
      clipboard.SetText(std::wstring(c.typed) + L"\n");
      m_grid.ClearSelections();
      m_grid.GotoCell(kRtConnect, row);
      ASSERT_TRUE(m_grid.PasteFromClipboard());
    } else {
      ASSERT_TRUE(m_grid.OnEditFinish(kRtConnect, row, nullptr, c.typed, false));
    }
    EXPECT_EQ(RouteRecord(third)->GetConnectId(), static_cast<uint32_t>(c.destination));
    EXPECT_EQ(Attr(third, L"connectnum"), c.stored);
    EXPECT_EQ(Attr(third, L"rtstate"), c.destination != 0 ? L"1" : L"0");
    EXPECT_EQ(m_grid.QuickGetText(kRtConnect, row), c.stored);
    if (c.destination == 0) {
      EXPECT_EQ(LastLine(), L"Route 3 waits for its destination route " + std::wstring(c.stored) +
                                L", which does not exist yet: it connects when route " + c.stored + L" is made.");
    } else {
      EXPECT_TRUE(m_out.shownTexts.empty()) << testing::PrintToString(LastLine());
    }
  }
  ASSERT_TRUE(m_grid.OnEditFinish(kRtConnect, row, nullptr, L"２", false));
  EXPECT_EQ(RouteRecord(third)->GetConnectId(), static_cast<uint32_t>(m_branch));
  EXPECT_EQ(SavedAttribute("route", third, "connectnum"), "2\n");
  EXPECT_EQ(SavedAttribute("route", third, "rtstate"), "1\n");
}

TEST_F(RouteGridTest, AFullWidthRouteNumberBesideTheSameNumberIsADuplicate) {
  const int32_t third = Net().Route(m_web, L"3", {5}, m_main, L"1");
  const int32_t upstream = Net().Route(m_web, L"4", {5}, third, L"3");
  Open();
  const long row = RowOf(third);
  for (const wchar_t* taken : {L"2", L"２", L"１"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(taken)));
    m_out.shownTexts.clear();
    EXPECT_FALSE(Type(kRtNumber, row, taken));
    EXPECT_EQ(Attr(third, L"routenum"), L"3");
    EXPECT_FALSE(m_out.shownTexts.empty());
  }
  // The route number read plain, and the routes flowing into it follow the stored form.
  ASSERT_TRUE(m_grid.OnEditFinish(kRtNumber, RowOf(third), nullptr, L"３Ａ", false));
  EXPECT_EQ(Attr(third, L"routenum"), L"3A");
  EXPECT_EQ(Attr(upstream, L"connectnum"), L"3A");
  EXPECT_EQ(m_grid.QuickGetText(kRtNumber, RowOf(third)), L"3A");
  // A route waiting for a full-width number connects when a route takes it typed either way.
  ASSERT_TRUE(Type(kRtConnect, RowOf(upstream), L"９"));
  EXPECT_EQ(Attr(upstream, L"rtstate"), L"0");
  ASSERT_TRUE(Type(kRtNumber, RowOf(third), L"9"));
  EXPECT_EQ(RouteRecord(upstream)->GetConnectId(), static_cast<uint32_t>(third));
  EXPECT_EQ(Attr(upstream, L"rtstate"), L"1");
  EXPECT_EQ(SavedAttribute("route", third, "routenum"), "9\n");
}

}  // namespace
