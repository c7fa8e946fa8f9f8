// The span grid over a document: its column set, typed ground levels and lengths, pasted spans
// and the hints that add and remove rows.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <tuple>
#include <vector>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/span_grid.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "base/files/message_box.h"
#include "entities/network/hx_route.h"
#include "grid/ug_clipboard.h"
#include "solver/datalist/datalist_strings.h"

namespace {

using dw::CSpanGrid;

class SpanGridTest : public dw::test::NetGridTest {
 protected:
  SpanGridTest() {
    m_web = Net().Web(L"W", L"END");
    m_main = Net().Route(m_web, L"1", {10, 20, 30, 40, 50, 60});
    m_branch = Net().Route(m_web, L"2", {15, 25, 35}, m_main, L"1");
    m_doc->SetCurWebId(m_web);
  }
  CSpan* Span(int32_t route, std::size_t index) { return SpanRecord(Net().Spans(route)[index]); }

  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

TEST_F(SpanGridTest, TheWebChoosesTheColumnSetAndCoordinatesNeedTheirOption) {
  struct Case {
    int disposal;
    const wchar_t* areaFlag;
    bool coordinates;
    int32_t set;
    int columns;
  } cases[] = {{0, L"0", false, 2612, 13}, {0, L"1", false, 2613, 14}, {1, L"0", false, 2614, 15},
               {1, L"1", true, 2614, 17}, {3, L"0", true, 2612, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Store().GetWebObjectOriginal(m_web)->SetDisposalType(static_cast<uint32_t>(c.disposal));
    Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbareasetflg", c.areaFlag);
    m_gridSettings.m_bInputCoord = c.coordinates;
    CSpanGrid grid;
    Attach(grid, m_web);
    EXPECT_EQ(grid.GetViewId(), c.set);
    EXPECT_EQ(grid.GetNumberCols(), c.columns);
    EXPECT_EQ(grid.ColumnOfHeading(2511) >= 0, c.coordinates);
    EXPECT_EQ(grid.ColumnOfHeading(2181) >= 0, c.set == 2614);
  }
  m_gridSettings.m_bInputCoord = false;
}

TEST_F(SpanGridTest, ATypedExistingLevelIsFixedAndAnUnfixedPlannedLevelFollows) {
  CSpanGrid grid;
  Attach(grid, m_web);
  CSpan* span = Span(m_main, 1);
  const long row = grid.RowOfRecord(span);
  ASSERT_TRUE(grid.ApplyEditedValue(grid.ColumnOfHeading(2012), row, 1, true, L"12.5", true));
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"oldgl", 0), 12.5);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"newgl", 0), 12.5);
  EXPECT_EQ(span->GetSubAttributeInt(L"oldglfixflg", 0), 1);
  EXPECT_EQ(span->GetSubAttributeInt(L"newglfixflg", 0), 1);
  dw::CUGCell cell;
  grid.GetCell(grid.ColumnOfHeading(2013), row, &cell);
  EXPECT_EQ(cell.GetTextColor(), m_gridSettings.m_clrGridFix);
  EXPECT_EQ(grid.QuickGetText(grid.ColumnOfHeading(2013), row), L"12.5000");
  const auto id = static_cast<int32_t>(span->GetObjectId());
  EXPECT_EQ(SavedAttribute("span", id, "oldgl"), "12.5000000000000\n");
  EXPECT_EQ(SavedAttribute("span", id, "oldglfixflg"), "1\n");
  EXPECT_EQ(SavedAttribute("span", id, "newglfixflg"), "1\n");
}

TEST_F(SpanGridTest, ALengthNotAbove1e5TakesTheShortSpanStateAndBit) {
  CSpanGrid grid;
  Attach(grid, m_web);
  CSpan* span = Span(m_main, 2);
  const long row = grid.RowOfRecord(span);
  const int col = grid.ColumnOfHeading(2016);
  for (const auto& [text, shortSpan] : {std::pair{L"0", true}, {L"0.00001", true}, {L"0.001", false}, {L"3", false}}) {
    SCOPED_TRACE(dw::doc::test::U8(text));
    grid.ApplyEditedValue(col, row, 1, true, text, true);
    dw::CUGCell cell;
    grid.GetCell(col, row, &cell);
    EXPECT_EQ(cell.GetBackColor(), grid.GetStateColor(shortSpan ? 2 : 0));
    EXPECT_EQ((span->GetStatus() & 0x2) != 0, shortSpan);
  }
}

TEST_F(SpanGridTest, PastedSpansFollowTheCurrentSpanInClipboardOrder) {
  CSpanGrid grid;
  dw::CUGFakeClipboard clipboard;
  grid.SetClipboard(&clipboard);
  Attach(grid, m_web);
  const std::vector<int32_t> copied = {Net().Spans(m_branch)[2], Net().Spans(m_branch)[0], Net().Spans(m_branch)[1]};
  clipboard.SetBlocks({{"span", grid.EncodeIdBlock(copied)}}, nullptr);
  const long row = grid.RowOfRecord(Span(m_main, 4));  // span 5 of the main route
  grid.GotoRow(row);
  grid.SelectRange(0, row, grid.GetNumberCols() - 1, row);
  grid.SetHighlightRow(true);
  grid.PasteSpans();
  const int spno = grid.ColumnOfHeading(2014);
  for (int k = 0; k < 3; ++k) {
    const CSpan* created = grid.SpanOfRow(row + 1 + k);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRouteId(), static_cast<uint32_t>(m_main));
    EXPECT_EQ(created->GetSubAttributeInt(L"spno", 0), 6 + k);
    EXPECT_EQ(grid.QuickGetText(spno, row + 1 + k), std::to_wstring(6 + k));
    EXPECT_DOUBLE_EQ(created->GetSubAttributeDouble(L"splength", 0),
                     SpanRecord(copied[static_cast<std::size_t>(k)])->GetSubAttributeDouble(L"splength", 0));
  }
  EXPECT_EQ(Span(m_main, 5)->GetSubAttributeInt(L"spno", 0), 9);  // the old span 6
  EXPECT_EQ(grid.GetNumberRows(), 12);
}

TEST_F(SpanGridTest, DeleteSpanAsksNamingTheSpansAndNoIsTheDefault) {
  using dw::MsgResult;
  CSpanGrid grid;
  Attach(grid, m_web);
  const int32_t third = Net().Spans(m_main)[2], fourth = Net().Spans(m_main)[3];
  const auto selectRows = [&](std::initializer_list<int32_t> spans) {
    grid.ClearSelections();
    for (const int32_t span : spans) {
      const long row = grid.RowOfRecord(SpanRecord(span));
      grid.SelectRange(0, row, grid.GetNumberCols() - 1, row);
    }
    grid.SetHighlightRow(true);
  };
  const std::wstring bothNamed =
      dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_SPAN_NAMED), L"1", L"3") +
      dw::LoadNetGridString(dw::IDS_NET_LIST_SEPARATOR) +
      dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_SPAN_NAMED), L"1", L"4");
  // The menu's Delete Span and Edit > Delete on highlighted rows ask the same question; Return
  // (the default answer) and No keep the spans.
  struct Way {
    const char* what;
    std::function<void()> run;
    std::deque<MsgResult> answers;
  } ways[] = {
      {"Delete Span, Return", [&] { grid.RouteCommand(dw::kHxCmdDeleteRow, nullptr); }, {}},
      {"Edit > Delete, No", [&] { grid.RouteCommand(dw::kHxCmdEditClear, nullptr); }, {MsgResult::No}},
  };
  for (const Way& w : ways) {
    m_ui.shownMessages.clear();
    m_ui.messageAnswers = w.answers;
    selectRows({third, fourth});
    w.run();
    ASSERT_EQ(m_ui.shownMessages.size(), 1u) << w.what;
    EXPECT_EQ(m_ui.shownMessages[0].text,
              dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DELETE_SPANS), bothNamed.c_str(), nullptr))
        << w.what;
    EXPECT_EQ(m_ui.shownMessages[0].buttons, dw::MsgButtons::YesNo) << w.what;
    EXPECT_NE(SpanRecord(third), nullptr) << w.what;
    EXPECT_NE(SpanRecord(fourth), nullptr) << w.what;
    EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 9) << w.what;
  }
  // Yes deletes the span named; the one after it takes its number.
  m_ui.shownMessages.clear();
  m_ui.messageAnswers = {MsgResult::Yes};
  selectRows({third});
  grid.RouteCommand(dw::kHxCmdDeleteRow, nullptr);
  ASSERT_EQ(m_ui.shownMessages.size(), 1u);
  EXPECT_NE(m_ui.shownMessages[0].text.find(L"span 3 of route 1"), std::wstring::npos);
  EXPECT_EQ(SpanRecord(third), nullptr);
  EXPECT_EQ(SpanRecord(fourth)->GetSubAttributeInt(L"spno", 0), 3);
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 8);
}

TEST_F(SpanGridTest, HintsAddAndRemoveRowsAndTheLastRemovalClosesTheFrame) {
  const int32_t lone = Net().Web(L"L", L"END");
  const int32_t route = Net().Route(lone, L"1", {7});
  CSpanGrid grid;
  int closed = 0;
  grid.SetCloseFrame([&closed]() { ++closed; });
  Attach(grid, lone);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  const CHxSpan span(SpanRecord(Net().Spans(route)[0]));
  grid.ApplyHint(dw::doc::kHintDeleting | dw::doc::kHintSpan, &span);
  EXPECT_EQ(grid.GetNumberRows(), 0);
  EXPECT_EQ(closed, 1);
  // A span added to an empty grid takes order 1 and a row with the real columns.
  grid.SetNumberRows(1);
  grid.SetupEmptyRow();
  grid.ApplyHint(dw::doc::kHintAdded | dw::doc::kHintSpan, &span);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_EQ(grid.SpanOfRow(0), SpanRecord(Net().Spans(route)[0]));
  EXPECT_EQ(grid.QuickGetText(grid.ColumnOfHeading(2016), 0), L"7.0000");
}

// Spans the document adds elsewhere (one after a span inside the main route, two more at the
// branch by its span count) reach the grid as "added" hints: each new row stands where a fresh
// set-up, which renumbers the whole web, puts it, with the same orders and span numbers.
TEST_F(SpanGridTest, AddedSpansTakeTheRowsAndNumbersOfAWholeRenumber) {
  CSpanGrid grid, elsewhere;
  Attach(grid, m_web);
  Attach(elsewhere, m_web);
  std::vector<CSpan*> added;
  added.push_back(elsewhere.CreateSpanAfter(CHxSpan(), Span(m_main, 2), 0, true));
  ASSERT_NE(added.back(), nullptr);
  CHxRoute branch(RouteRecord(m_branch));
  ASSERT_NE(m_doc->Network().ChangeRouteSpanCount(&elsewhere, branch, 3, 5), 0);
  dw::IdList branchSpans;
  m_doc->Network().GetSortSpanIdList(m_branch, branchSpans);
  for (const int32_t id : branchSpans)
    if (grid.RowOfRecord(SpanRecord(id)) < 0) added.push_back(SpanRecord(id));
  ASSERT_EQ(added.size(), 3u);
  for (CSpan* span : added) {
    const CHxSpan wrapper(span);
    grid.ApplyHint(dw::doc::kHintAdded | dw::doc::kHintSpan, &wrapper);
  }
  // The document's hints of changed (renumbered) spans reach the grid as they reach every view.
  for (const auto& update : m_views.updates) {
    if (update.sender == &grid || update.code != (dw::doc::kHintChanged | dw::doc::kHintSpan)) continue;
    if (CSpan* record = SpanRecord(update.id)) {
      const CHxSpan renumbered(record);
      grid.ApplyHint(update.code, &renumbered);
    }
  }
  using Row = std::tuple<const CSpan*, int, int, std::wstring>;
  const auto rows = [](CSpanGrid& g) {
    std::vector<Row> shown;
    for (long r = 0; r < g.GetNumberRows(); ++r) {
      const CSpan* span = g.SpanOfRow(r);
      shown.emplace_back(span, span ? span->GetSubAttributeInt(L"order", 0) : 0,
                         span ? span->GetSubAttributeInt(L"spno", 0) : 0, g.QuickGetText(g.ColumnOfHeading(2014), r));
    }
    return shown;
  };
  const std::vector<Row> incremental = rows(grid);
  ASSERT_EQ(incremental.size(), 12u);
  CSpanGrid fresh;
  Attach(fresh, m_web);
  EXPECT_EQ(incremental, rows(fresh));
  for (std::size_t r = 0; r < incremental.size(); ++r) EXPECT_EQ(std::get<1>(incremental[r]), static_cast<int>(r) + 1);
}

// The rows a hint looks for are found after every kind of row change: the grid's own inserts
// and deletes (followed by the index), a sort by heading and a record put into a row directly
// (both caught by the control's change count), and a record that has no row stays without.
TEST_F(SpanGridTest, RowsAreFoundAfterInsertsDeletesSortsAndDirectWrites) {
  CSpanGrid grid, elsewhere;
  Attach(grid, m_web);
  Attach(elsewhere, m_web);
  const auto rowOk = [&](const CSpan* span) {
    const long row = grid.RowOfRecord(span);
    return row >= 0 && grid.SpanOfRow(row) == span;
  };
  CSpan* last = Span(m_branch, 2);
  ASSERT_TRUE(rowOk(last));
  // Three spans made after the first main span: every row below moves down by one each time.
  CSpan* made[3];
  for (CSpan*& span : made) {
    span = elsewhere.CreateSpanAfter(CHxSpan(), Span(m_main, 0), 0, true);
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(grid.RowOfRecord(span), -1);
    const CHxSpan wrapper(span);
    grid.ApplyHint(dw::doc::kHintAdded | dw::doc::kHintSpan, &wrapper);
  }
  for (const CSpan* span : {made[0], made[1], made[2], last, Span(m_main, 5), Span(m_main, 0)})
    EXPECT_TRUE(rowOk(span));
  const CHxSpan gone(made[1]);
  grid.ApplyHint(dw::doc::kHintDeleting | dw::doc::kHintSpan, &gone);
  EXPECT_EQ(grid.RowOfRecord(made[1]), -1);
  EXPECT_TRUE(rowOk(last));
  EXPECT_TRUE(rowOk(made[2]));
  // A sort by the length heading, then a changed length reaching its row.
  grid.SetSortColumn(grid.ColumnOfHeading(2016), 2, true);
  last->WriteSubAttribute(L"splength", L"99");
  const CHxSpan changed(last);
  grid.ApplyHint(dw::doc::kHintChanged | dw::doc::kHintSpan, &changed);
  EXPECT_EQ(grid.QuickGetText(grid.ColumnOfHeading(2016), grid.RowOfRecord(last)), L"99.0000");
  EXPECT_TRUE(rowOk(last));
  // A record written into a row by hand is found there.
  grid.SetCellParam(-1, 0, reinterpret_cast<dw::CUGCell::Param>(made[1]));
  EXPECT_EQ(grid.RowOfRecord(made[1]), 0);
}

// The pipe-section catalogue's dialog answering with a code, or Cancel.
class CChosenSection : public dw::doc::ICatalogueDialogs {
 public:
  std::wstring code;
  int asked = 0;
  int32_t SelectPipeSection(CHxPipeData&, const dw::doc::CPipeTemplates&, std::wstring& chosen, bool& changed) override {
    ++asked;
    changed = false;
    chosen = code;
    return code.empty() ? dw::doc::kDialogCancel : dw::doc::kDialogOk;
  }
  int32_t EditManholes(std::vector<CHxManhole*>&, const CHxManhole&, std::wstring&, int32_t&) override {
    return dw::doc::kDialogCancel;
  }
};

TEST_F(SpanGridTest, ExistingPipeCellsTakeACatalogueCodeOrTheDesignedPipe) {
  CSpanGrid grid;
  Attach(grid, m_web);
  CChosenSection catalogue;
  m_doc->Catalogues().SetCatalogueDialogs(&catalogue);
  const int section = grid.ColumnOfHeading(2722), slope = grid.ColumnOfHeading(2723);
  const int upper = grid.ColumnOfHeading(2724), lower = grid.ColumnOfHeading(2725);
  ASSERT_TRUE(section >= 0 && slope >= 0 && upper >= 0 && lower >= 0);
  const long r1 = grid.RowOfRecord(Span(m_main, 1)), r2 = grid.RowOfRecord(Span(m_main, 2));
  const auto enabled = [&](int command) {
    dw::HxCmdState state;
    EXPECT_TRUE(grid.RouteCommand(command, &state));
    return state.enabled;
  };
  // States: only cells of the existing-pipe columns, never whole rows.
  grid.SelectRange(section, r1, section, r2);
  EXPECT_TRUE(enabled(dw::kNetCmdSelectSection));
  EXPECT_TRUE(enabled(dw::kNetCmdGetDesignPipe));
  grid.SelectRange(slope, r1, lower, r1);
  EXPECT_FALSE(enabled(dw::kNetCmdSelectSection));
  EXPECT_TRUE(enabled(dw::kNetCmdGetDesignPipe));
  grid.SelectRange(grid.ColumnOfHeading(2016), r1, grid.ColumnOfHeading(2016), r1);
  EXPECT_FALSE(enabled(dw::kNetCmdGetDesignPipe));
  grid.ClearSelections();
  grid.SelectRange(0, r1, grid.GetNumberCols() - 1, r1);
  grid.SetHighlightRow(true);
  EXPECT_FALSE(enabled(dw::kNetCmdSelectSection));
  EXPECT_FALSE(enabled(dw::kNetCmdGetDesignPipe));
  grid.SetHighlightRow(false);
  grid.ClearSelections();

  // Cancel changes nothing; a chosen code goes to each selected row once.
  grid.SelectRange(section, r1, section, r2);
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdSelectSection, nullptr));
  EXPECT_EQ(Span(m_main, 1)->GetSubAttribute(L"spsecrecnamesub"), L"");
  catalogue.code = L"HP250";
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdSelectSection, nullptr));
  EXPECT_EQ(catalogue.asked, 2);
  for (const long r : {r1, r2}) {
    EXPECT_EQ(grid.SpanOfRow(r)->GetSubAttribute(L"spsecrecnamesub"), L"HP250");
    EXPECT_EQ(grid.QuickGetText(section, r), L"HP250");
  }

  // Get Design Pipe Data copies each selected cell's designed value.
  CSpan* span = Span(m_main, 3);
  span->WriteSubAttribute(L"spsecrecname", L"D300");
  span->WriteSubAttribute(L"spslant", L"4.5");
  span->WriteSubAttribute(L"uppercentinv", L"10.25");
  span->WriteSubAttribute(L"lowercentinv", L"10.1");
  const long r3 = grid.RowOfRecord(span);
  grid.ClearSelections();
  grid.SelectRange(section, r3, upper, r3);  // not the downstream level
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdGetDesignPipe, nullptr));
  EXPECT_EQ(span->GetSubAttribute(L"spsecrecnamesub"), L"D300");
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"spslantsub", 0), 4.5);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"upperinvsub", 0), 10.25);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"lowerinvsub", 0), 0);
  EXPECT_EQ(grid.QuickGetText(upper, r3), L"10.2500");
  m_doc->Catalogues().SetCatalogueDialogs(nullptr);
}

TEST_F(SpanGridTest, RefreshRenumbersEveryRouteAndThePopupNeedsASpan) {
  CSpanGrid grid;
  Attach(grid, m_web);
  const int spno = grid.ColumnOfHeading(2014);
  Span(m_branch, 0)->WriteSubAttribute(L"spno", L"7");
  // The orders are issued again by ascending number, without moving rows.
  const int order = grid.ColumnOfHeading(3029);
  grid.QuickSetNumber(order, 0, 99);
  ASSERT_TRUE(grid.RouteCommand(dw::kHxCmdRefresh, nullptr));
  EXPECT_EQ(Span(m_branch, 0)->GetSubAttributeInt(L"spno", 0), 1);
  EXPECT_EQ(grid.QuickGetText(spno, grid.RowOfRecord(Span(m_branch, 0))), L"1");
  EXPECT_EQ(grid.QuickGetText(order, 0), L"9");
  EXPECT_EQ(grid.QuickGetText(order, 1), L"1");
  EXPECT_TRUE(grid.OnMenuStart(0, 0, 0));
  CSpanGrid empty;
  Attach(empty, Net().Web(L"E", L"END"));
  EXPECT_FALSE(empty.OnMenuStart(0, 0, 0));
}

// A right click makes the clicked row current before the popup opens (its Delete Span acts on
// that row); a click inside the selection keeps the selection and the cursor.
TEST_F(SpanGridTest, ARightClickMovesTheCursorToItsRowUnlessInsideTheSelection) {
  CSpanGrid grid;
  Attach(grid, m_web);
  ASSERT_GE(grid.GetNumberRows(), 3);
  grid.GotoCell(1, 0);
  EXPECT_TRUE(grid.OnMenuStart(2, 2, 0));
  EXPECT_EQ(grid.GetCurrentRow(), 2);
  EXPECT_EQ(grid.GetCurrentCol(), 2);
  grid.SelectRange(1, 0, 2, 1);
  EXPECT_TRUE(grid.OnMenuStart(1, 1, 0));
  EXPECT_TRUE(grid.IsSelected(2, 0)) << "the selection stays";
  EXPECT_EQ(grid.GetCurrentRow(), 2) << "the cursor stays";
  EXPECT_TRUE(grid.OnMenuStart(1, -1, 0));  // a heading: nothing moves
  EXPECT_EQ(grid.GetCurrentRow(), 2);
}

// Lengths, areas and counts of houses cannot be negative: a value below 0, typed or pasted, is
// refused with a message that names the column and the range, and the span keeps its value; 0
// itself is a length the span takes (shown as a short span).
TEST_F(SpanGridTest, ANegativeLengthOrAreaIsRefusedNamingTheColumnAndItsRange) {
  dw::CScriptedMessageOutput out;
  dw::CMessageOutputScope scope(out);
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbareasetflg", L"1");
  CSpanGrid grid;
  Attach(grid, m_web);
  CSpan* span = Span(m_main, 2);
  const long row = grid.RowOfRecord(span);
  const auto id = static_cast<int32_t>(span->GetObjectId());
  for (const dw::Language language : {dw::Language::English, dw::Language::Japanese}) {
    dw::SetUiLanguage(language);
    struct Case {
      int heading;
      const wchar_t* text;
      const char* key;
    } cases[] = {{2016, L"-10", "splength"}, {2016, L"-0.0001", "splength"}, {2009, L"-2.5", "asarea"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(dw::doc::test::U8(c.text));
      const int col = grid.ColumnOfHeading(c.heading);
      ASSERT_GE(col, 0);
      const std::wstring shown = grid.QuickGetText(col, row);
      const std::size_t before = out.shownTexts.size();
      EXPECT_FALSE(grid.ApplyEditedValue(col, row, 1, true, c.text, true));
      ASSERT_EQ(out.shownTexts.size(), before + 1);
      const std::wstring heading = grid.ColumnHeadingText(col);
      const std::wstring expected = language == dw::Language::English
                                        ? heading + L": enter a value of 0 or more; the value is left as it was."
                                        : heading + L": 0 以上の値を入力してください。元の値のままです。";
      EXPECT_EQ(out.shownTexts.back(), expected);
      EXPECT_EQ(grid.GetRefusalText(), expected);
      EXPECT_EQ(grid.QuickGetText(col, row), shown);
    }
  }
  dw::SetUiLanguage(dw::Language::English);
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", 0), 30.0);
  EXPECT_EQ(SavedAttribute("span", id, "splength"), "30.000\n");
  // Not refused: 0 (a short span, marked), and the levels and slopes that may well be negative.
  EXPECT_TRUE(grid.ApplyEditedValue(grid.ColumnOfHeading(2016), row, 1, true, L"0", true));
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", -1), 0.0);
  EXPECT_NE(0u, span->GetStatus() & 0x2);
  EXPECT_TRUE(grid.ApplyEditedValue(grid.ColumnOfHeading(2012), row, 1, true, L"-1.5", true));
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"oldgl", 0), -1.5);
  EXPECT_TRUE(grid.ApplyEditedValue(grid.ColumnOfHeading(2724), row, 1, true, L"-3", true));
}

// A value the document refuses (an area or a count of houses on a span with no area set) is
// named by its column in the message pane, one line with its beep, and kept as the grid's last
// refusal; not reported (a clear of several cells gathers them itself), it is only kept. The
// document's own window hears nothing of it.
TEST_F(SpanGridTest, ARefusedEntryIsOneLineOfTheMessagePaneNamingItsColumn) {
  Store().GetWebObjectOriginal(m_web)->WriteSubAttribute(L"wbareasetflg", L"1");
  CSpan* span = Span(m_main, 1);
  // The area of a storm web's span, the counts of houses of a sanitary one.
  const struct {
    uint32_t disposal;
    int heading;
  } cases[] = {{0, 2009}, {1, 2181}, {1, 2182}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Store().GetWebObjectOriginal(m_web)->SetDisposalType(c.disposal);
    CSpanGrid grid;
    Attach(grid, m_web);
    const long row = grid.RowOfRecord(span);
    ASSERT_GE(row, 0);
    const int col = grid.ColumnOfHeading(c.heading);
    ASSERT_GE(col, 0);
    const std::wstring expected = grid.ColumnHeadingText(col) + L": Input value is invalid.";
    for (const bool report : {true, false}) {
      m_out.shownTexts.clear();
      m_out.beeps = 0;
      EXPECT_FALSE(grid.ApplyEditedValue(col, row, 1, true, L"5", report));
      EXPECT_EQ(grid.GetRefusalText(), expected);
      EXPECT_EQ(m_out.shownTexts, report ? std::vector<std::wstring>{expected} : std::vector<std::wstring>{});
      EXPECT_EQ(m_out.beeps, report ? 1 : 0);
    }
  }
  EXPECT_TRUE(m_window.lines.empty());
}

// The span attribute in Japanese reads as the data list writes it (単独, 補助).
TEST_F(SpanGridTest, TheAttributeReadsAsTheDataListWritesIt) {
  const auto listWord = [](uint32_t id) {
    for (const dw::StringResource& r : dw::solver::DatalistStrings())
      if (r.id == id) return std::wstring(r.ja);
    return std::wstring();
  };
  dw::SetUiLanguage(dw::Language::Japanese);
  Span(m_main, 0)->WriteSubAttribute(L"spattrib", L"0");
  Span(m_main, 1)->WriteSubAttribute(L"spattrib", L"1");
  CSpanGrid grid;
  Attach(grid, m_web);
  const int col = grid.ColumnOfHeading(2008);
  EXPECT_EQ(grid.QuickGetText(col, grid.RowOfRecord(Span(m_main, 0))), listWord(2618));
  EXPECT_EQ(grid.QuickGetText(col, grid.RowOfRecord(Span(m_main, 1))), listWord(2619));
  EXPECT_EQ(listWord(2618), L"単独");
  dw::SetUiLanguage(dw::Language::English);
}

// Divide Route says what it did: the spans from the chosen one on form a new route into which
// the old one flows, so that a branch can end at that manhole; at a first span the engine's
// reason and a line that nothing changed; without a span row, which row to choose.
TEST_F(SpanGridTest, DivideRouteSaysWhatItDidOrWhyNot) {
  std::vector<int32_t> spans;
  const int32_t web = EngineReadyWeb(spans);
  const auto route = static_cast<int32_t>(SpanRecord(spans[0])->GetRouteId());
  CSpanGrid grid;
  Attach(grid, web);
  // Without a span row: which row to choose.
  grid.GotoRow(-1);
  CSpanGrid empty;
  Attach(empty, Net().Web(L"E2", L"END"));
  ASSERT_TRUE(empty.RouteCommand(dw::kNetCmdDivideRoute, nullptr));
  EXPECT_EQ(LastLine(), dw::LoadNetGridString(dw::IDS_NET_DIVIDE_CHOOSE_SPAN));

  CSpan* third = SpanRecord(spans[2]);
  grid.GotoRow(grid.RowOfRecord(third));
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdDivideRoute, nullptr));
  EXPECT_EQ(LastLine(), dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_DIVIDED), L"1", L"1-1"));
  int32_t created = 0;
  m_doc->Network().FindRouteIdByRoutenum(web, L"1-1", created, 0);
  ASSERT_NE(created, 0);
  EXPECT_EQ(static_cast<int32_t>(third->GetRouteId()), created);
  EXPECT_EQ(third->GetSubAttributeInt(L"spno", 0), 1);
  EXPECT_EQ(RouteRecord(route)->GetConnectId(), static_cast<uint32_t>(created));
  EXPECT_EQ(SavedAttribute("route", route, "connectnum"), "1-1\n");

  // The first span of a route: no division; the engine gives the reason, the grid the outcome.
  grid.GotoRow(grid.RowOfRecord(SpanRecord(spans[0])));
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdDivideRoute, nullptr));
  EXPECT_EQ(LastLine(), dw::InsertMessageArgs(dw::LoadNetGridString(dw::IDS_NET_NOT_DIVIDED), L"1", nullptr));
  EXPECT_EQ(static_cast<int32_t>(SpanRecord(spans[0])->GetRouteId()), route);
}

}  // namespace
