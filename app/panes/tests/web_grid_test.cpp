// The web view's route summary over a document: what it shows, which rows take values, the
// refusals, the fixing re-entry and a destination naming no route.
#include <gtest/gtest.h>

#include <string>

#include "app/document/doc_network.h"
#include "test_support/char_cell_measure.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/hx_grid.h"
#include "app/panes/web_grid.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "grid/tests/fake_view.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

namespace {

using dw::WebGridRow;

class WebGridTest : public dw::doc::test::NetworkTest {
 protected:
  WebGridTest() {
    m_web = Net().Web(L"W", L"END");
    m_main = Net().Route(m_web, L"1", {10, 20}, 0, L"END");
    m_branch = Net().Route(m_web, L"2", {15}, m_main, L"1");
    for (const int32_t span : Net().Spans(m_branch)) {
      SpanRecord(span)->WriteSubAttribute(L"oldgl", L"12.5");
      SpanRecord(span)->WriteSubAttribute(L"newgl", L"12.5");
    }
    m_doc->SetCurWebId(m_web);
  }
  void Open(bool fullMode = true) {
    m_grid.SetSettings(&m_gridSettings);
    m_grid.SetTextMeasure([](const std::wstring& t) { return dw::test::CharCellMeasure(t, 7); });
    m_grid.SetDocument(m_doc.get(), &m_grid);
    m_grid.SetFullMode(fullMode);
    m_grid.AttachView(&m_view);
  }
  static long Row(WebGridRow row) { return static_cast<long>(row); }
  std::wstring Shown(WebGridRow row) { return m_grid.QuickGetText(0, Row(row)); }
  uint32_t Colour(WebGridRow row) {
    dw::CUGCell cell;
    m_grid.GetCell(0, Row(row), &cell);
    return cell.GetTextColor();
  }
  bool Type(WebGridRow row, const std::wstring& text) { return m_grid.OnEditFinish(0, Row(row), nullptr, text, false) != 0; }
  bool Editable(WebGridRow row) { return m_grid.IsCellEditableAt(0, Row(row)); }
  dw::HxCmdState State(int command, int kind = 1) {
    dw::HxCmdState state;
    state.kind = kind;
    EXPECT_TRUE(m_grid.RouteCommand(command, &state)) << command;
    return state;
  }
  void Hint(uint32_t code, const CHxObject& object) {
    m_grid.OnViewHint(dw::doc::CObjectHint::FromCode(code), &object, m_web);
  }

  dw::test::CEnglishScope m_english;
  dw::shell::CHxSettings m_gridSettings;
  dw::test::FakeUGView m_view;
  // The message pane as the grid reaches it.
  dw::CScriptedMessageOutput m_out;
  dw::CMessageOutputScope m_outScope{m_out};
  dw::CWebGrid m_grid;
  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

TEST_F(WebGridTest, ShowsTheRouteAndLengthIsEditableOnlyWithOneSpan) {
  Open();
  ASSERT_EQ(m_grid.GetNumberRows(), 9);
  EXPECT_EQ(m_grid.QuickGetText(-1, Row(WebGridRow::kSpanCount)), L"Number of spans");
  ASSERT_TRUE(m_grid.LoadRoute(m_main));
  EXPECT_EQ(Shown(WebGridRow::kRoutenum), L"1");
  EXPECT_EQ(Shown(WebGridRow::kConnectnum), L"END");
  EXPECT_EQ(Shown(WebGridRow::kRouteLength), L"30.0000");
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"2");
  EXPECT_EQ(Shown(WebGridRow::kClass), L"Main");
  EXPECT_FALSE(Editable(WebGridRow::kRouteLength));
  EXPECT_EQ(Colour(WebGridRow::kRouteLength), m_gridSettings.m_clrGridGrayText);
  EXPECT_FALSE(Editable(WebGridRow::kClass));  // chosen from its list, never typed

  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  EXPECT_EQ(Shown(WebGridRow::kConnectnum), L"1");
  EXPECT_TRUE(Editable(WebGridRow::kRouteLength));
  ASSERT_TRUE(Type(WebGridRow::kRouteLength, L"18.25"));
  EXPECT_EQ(SpanRecord(Net().Spans(m_branch).front())->GetSubAttribute(L"splength").substr(0, 5), L"18.25");
  EXPECT_EQ(Shown(WebGridRow::kRouteLength), L"18.2500");

  // A route the store does not have shows nothing and takes nothing.
  EXPECT_FALSE(m_grid.LoadRoute(999999));
  EXPECT_FALSE(Type(WebGridRow::kExistingGl, L"3"));
}

TEST_F(WebGridTest, RefusedEntriesLeaveTheRecordsAndSayWhy) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  struct Case {
    WebGridRow row;
    const wchar_t* text;
    int32_t message;
  };
  for (const Case& c : {Case{WebGridRow::kExistingGl, L"abc", 2954}, Case{WebGridRow::kExistingGl, L"nan", 2954},
                        Case{WebGridRow::kPlannedGl, L"1e999", 2954}, Case{WebGridRow::kExistingGl, L"4.8e1", 2954},
                        Case{WebGridRow::kExistingGl, L"１６，５５", 2954}, Case{WebGridRow::kExistingGl, L"", 0},
                        Case{WebGridRow::kSpanCount, L"0", 2454}, Case{WebGridRow::kSpanCount, L"-2", 2454}}) {
    SCOPED_TRACE(c.text);
    const std::size_t lines = m_out.shownTexts.size();
    const int32_t beeps = m_out.beeps;
    EXPECT_FALSE(Type(c.row, c.text));
    EXPECT_EQ(m_grid.LastRefusal(), c.message);
    // A refusal with a message is one line of the message pane with its beep; an empty entry
    // says nothing.
    const std::size_t said = c.message != 0 ? 1 : 0;
    ASSERT_EQ(m_out.shownTexts.size(), lines + said);
    EXPECT_EQ(m_out.beeps, beeps + static_cast<int32_t>(said));
    if (said != 0) EXPECT_EQ(m_out.shownTexts.back(), m_grid.GetRefusalText());
  }
  EXPECT_EQ(first->GetSubAttribute(L"oldgl"), L"12.5");
  EXPECT_EQ(Net().Spans(m_branch).size(), 1u);
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"1");
  ASSERT_FALSE(m_out.shownTexts.empty());
  EXPECT_EQ(m_out.shownTexts.back(), L"Enter a value greater than 0 for the number of spans.");
  // Not reported (a clear of several cells gathers the refusals itself): the text is kept for
  // the caller and the pane gets no line of the grid's own.
  m_out.shownTexts.clear();
  EXPECT_FALSE(m_grid.SetCellText(0, Row(WebGridRow::kRouteLength), L"-4", false));
  EXPECT_TRUE(m_out.shownTexts.empty());
  EXPECT_EQ(m_grid.GetRefusalText(), L"Route length: enter a value of 0 or more; the value is left as it was.");
}

// What an input method commits reads as the number it shows; a text that is no number names the
// row it was typed into and what was typed, and leaves the record as it was.
TEST_F(WebGridTest, FullWidthNumbersReadWholeAndRefusalsNameTheRow) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  ASSERT_TRUE(Type(WebGridRow::kExistingGl, L"１６．５５"));
  EXPECT_EQ(first->GetSubAttributeDouble(L"oldgl", 0), 16.55);
  ASSERT_TRUE(Type(WebGridRow::kPlannedGl, L"−２．５"));
  EXPECT_EQ(first->GetSubAttributeDouble(L"newgl", 0), -2.5);

  EXPECT_FALSE(Type(WebGridRow::kExistingGl, L"4.8e1"));
  EXPECT_EQ(first->GetSubAttributeDouble(L"oldgl", 0), 16.55);
  ASSERT_FALSE(m_out.shownTexts.empty());
  EXPECT_EQ(m_out.shownTexts.back(),
            m_grid.QuickGetText(-1, Row(WebGridRow::kExistingGl)) + L": '4.8e1' is not a number; the value is left as it was.");
  EXPECT_FALSE(Type(WebGridRow::kRouteLength, L"１８。２"));
  EXPECT_EQ(m_out.shownTexts.back(),
            m_grid.QuickGetText(-1, Row(WebGridRow::kRouteLength)) + L": '１８。２' is not a number; the value is left as it was.");
  EXPECT_EQ(SpanRecord(Net().Spans(m_branch).front())->GetSubAttribute(L"splength").substr(0, 2), L"15");
}

// A value the document refuses says which row and what was entered, never only that the input was
// invalid: a number (an area on a span without an area set), a count that is no whole number, a
// destination the store cannot take and an entry of a list; nothing is stored.
TEST_F(WebGridTest, ARefusalNamesTheRowAndWhatWasEntered) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  const auto heading = [&](WebGridRow row) { return m_grid.QuickGetText(-1, Row(row)); };
  const std::wstring area = Shown(WebGridRow::kArea);
  struct Case {
    WebGridRow row;
    const wchar_t* typed;
    const wchar_t* why;
  };
  for (const Case& c : {Case{WebGridRow::kArea, L"5", L"' was not accepted; the value is left as it was."},
                        Case{WebGridRow::kSpanCount, L"2.5", L"' was not accepted; the value is left as it was."},
                        Case{WebGridRow::kSpanCount, L"x", L"' is not a number; the value is left as it was."}}) {
    SCOPED_TRACE(c.typed);
    m_out.shownTexts.clear();
    EXPECT_FALSE(Type(c.row, c.typed));
    ASSERT_EQ(m_out.shownTexts.size(), 1u);
    EXPECT_EQ(m_out.shownTexts.back(), heading(c.row) + L": '" + c.typed + c.why);
    EXPECT_EQ(m_grid.GetRefusalText(), m_out.shownTexts.back());
  }
  EXPECT_EQ(Shown(WebGridRow::kArea), area);
  EXPECT_EQ(Net().Spans(m_branch).size(), 1u);
  // A list entry the route cannot take is named as the list shows it (an index beyond the list
  // by its number).
  m_out.shownTexts.clear();
  const std::wstring type = RouteRecord(m_branch)->GetSubAttribute(L"rttype");
  EXPECT_FALSE(m_grid.OnCellTypeNotify(0, 0, Row(WebGridRow::kClass), dw::UGCT_DROPLISTSELECT, 5));
  ASSERT_FALSE(m_out.shownTexts.empty());
  EXPECT_EQ(m_out.shownTexts.back(), heading(WebGridRow::kClass) + L": '5' was not accepted; the value is left as it was.");
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"rttype"), type);
}

// The route number and destination rows take what an input method commits as the route it names.
TEST_F(WebGridTest, FullWidthRouteNumbersNameTheRouteAndAreStoredPlain) {
  Open();
  const int32_t third = Net().Route(m_web, L"3", {5}, m_main, L"1");
  ASSERT_TRUE(m_grid.LoadRoute(third));
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"２"));
  EXPECT_EQ(RouteRecord(third)->GetConnectId(), static_cast<uint32_t>(m_branch));
  EXPECT_EQ(RouteRecord(third)->GetSubAttribute(L"connectnum"), L"2");
  // The same route again, typed either way, changes nothing.
  EXPECT_TRUE(Type(WebGridRow::kConnectnum, L"2"));
  EXPECT_EQ(RouteRecord(third)->GetConnectId(), static_cast<uint32_t>(m_branch));

  // Renamed to a number that reads as the branch's: refused, the number kept.
  EXPECT_FALSE(Type(WebGridRow::kRoutenum, L"１"));
  EXPECT_EQ(RouteRecord(third)->GetSubAttribute(L"routenum"), L"3");
  ASSERT_TRUE(Type(WebGridRow::kRoutenum, L"３Ａ"));
  EXPECT_EQ(RouteRecord(third)->GetSubAttribute(L"routenum"), L"3A");
}

// A negative length is refused naming the row and the range; fewer spans ask first, and No keeps
// every span.
TEST_F(WebGridTest, ANegativeLengthIsRefusedAndFewerSpansAskFirst) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  EXPECT_FALSE(Type(WebGridRow::kRouteLength, L"-4"));
  ASSERT_FALSE(m_out.shownTexts.empty());
  EXPECT_EQ(m_out.shownTexts.back(), L"Route length: enter a value of 0 or more; the value is left as it was.");
  EXPECT_DOUBLE_EQ(SpanRecord(Net().Spans(m_branch).front())->GetSubAttributeDouble(L"splength", 0), 15.0);

  ASSERT_TRUE(m_grid.LoadRoute(m_main));
  ui.messageAnswers = {dw::MsgResult::No};
  EXPECT_TRUE(Type(WebGridRow::kSpanCount, L"1"));
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Delete 1 span(s) at the downstream end of route 1, with their data?");
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 3);
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"2");
  ui.messageAnswers = {dw::MsgResult::Yes};
  EXPECT_TRUE(Type(WebGridRow::kSpanCount, L"1"));
  EXPECT_EQ(m_doc->Network().GetSpanCount(m_web), 2);
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"1");
}

TEST_F(WebGridTest, ReenteringTheExistingLevelFixesIt) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  EXPECT_FALSE(m_grid.GetCellFixFlag(Row(WebGridRow::kExistingGl), 0));
  ASSERT_TRUE(Type(WebGridRow::kExistingGl, Shown(WebGridRow::kExistingGl)));
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"1");
  EXPECT_TRUE(m_grid.GetCellFixFlag(Row(WebGridRow::kExistingGl), 0));
  EXPECT_EQ(Colour(WebGridRow::kExistingGl), m_gridSettings.m_clrGridFix);
  // Unfixing goes through the document too.
  m_grid.SetCellFixFlag(false, Row(WebGridRow::kExistingGl), 0);
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"0");
  EXPECT_EQ(Colour(WebGridRow::kExistingGl), m_gridSettings.m_clrGridText);
  // The same text on a row that is not fixable is taken without a change.
  ASSERT_TRUE(Type(WebGridRow::kRoutenum, L"2"));
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"routenum"), L"2");
}

TEST_F(WebGridTest, ADestinationNamingNoRouteMakesTheRouteWaitUnderTheRoot) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"X9"));
  const CRoute* route = RouteRecord(m_branch);
  EXPECT_EQ(route->GetConnectId(), 0u);
  EXPECT_EQ(route->GetSubAttribute(L"connectnum"), L"X9");
  EXPECT_EQ(route->GetSubAttribute(L"rtstate"), L"0");
  EXPECT_EQ(Colour(WebGridRow::kConnectnum), m_gridSettings.m_clrGridNg);
  // Back onto route 1: linked again in the text colour.
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"1"));
  EXPECT_EQ(route->GetConnectId(), static_cast<uint32_t>(m_main));
  EXPECT_EQ(Colour(WebGridRow::kConnectnum), m_gridSettings.m_clrGridText);
}

TEST_F(WebGridTest, ReducedModeGreysNumberDestinationAndSpanCount) {
  Open(false);
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  for (const WebGridRow row : {WebGridRow::kRoutenum, WebGridRow::kConnectnum, WebGridRow::kSpanCount}) {
    EXPECT_FALSE(Editable(row));
    EXPECT_EQ(Colour(row), m_gridSettings.m_clrGridGrayText);
    EXPECT_FALSE(Type(row, L"3"));
  }
  for (const WebGridRow row : {WebGridRow::kExistingGl, WebGridRow::kPlannedGl, WebGridRow::kRouteLength}) EXPECT_TRUE(Editable(row));
}

// Class and attribute are chosen from their lists (typing is refused); the choice reaches the
// record and the other views, and an index the route does not take is refused with 2141.
TEST_F(WebGridTest, ClassAndAttributeAreChosenFromTheirLists) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  const long classRow = Row(WebGridRow::kClass), attributeRow = Row(WebGridRow::kAttribute);
  dw::CUGCell cell;
  m_grid.GetCell(0, classRow, &cell);
  EXPECT_EQ(m_grid.BaseCellType(cell.GetCellType()), dw::UGCT_DROPLIST);
  EXPECT_EQ(cell.GetLabelText(), L"Main\nBranch\n");
  EXPECT_FALSE(Type(WebGridRow::kClass, L"Branch"));  // typing is refused

  m_views.Clear();
  ASSERT_TRUE(m_grid.ChooseDropListEntry(0, classRow, 1));
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"rttype"), L"1");
  EXPECT_EQ(Shown(WebGridRow::kClass), L"Branch");
  ASSERT_FALSE(m_views.updates.empty());
  EXPECT_EQ(m_views.updates.back().code, dw::doc::kHintChanged | dw::doc::kHintRoute);
  EXPECT_EQ(m_views.updates.back().id, m_branch);
  EXPECT_TRUE(m_doc->IsModified());

  ASSERT_TRUE(m_grid.ChooseDropListEntry(0, attributeRow, 2));
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"rtattrib"), L"2");
  EXPECT_EQ(Shown(WebGridRow::kAttribute), L"Planned");

  // An index outside the route's range: refused, the record and the cell keep their value.
  EXPECT_FALSE(m_grid.OnCellTypeNotify(0, 0, classRow, dw::UGCT_DROPLISTSELECT, 5));
  EXPECT_EQ(m_grid.LastRefusal(), 2141);
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"rttype"), L"1");
  EXPECT_EQ(Shown(WebGridRow::kClass), L"Branch");
}

// The Edit commands' states with and without a shown route, and on a value that takes typing.
TEST_F(WebGridTest, EditCommandStatesFollowTheShownRouteAndTheRow) {
  Open();
  struct Case {
    const char* what;
    bool loaded;
    WebGridRow row;
    int command;
    bool enabled;
  };
  const Case cases[] = {
      {"remove", true, WebGridRow::kExistingGl, dw::kHxCmdEditClear, false},
      {"insert row", true, WebGridRow::kExistingGl, dw::kHxCmdInsertRow, false},
      {"copy", true, WebGridRow::kClass, dw::kHxCmdEditCopy, true},
      {"paste", true, WebGridRow::kRoutenum, dw::kHxCmdEditPaste, true},
      {"cut a level", true, WebGridRow::kExistingGl, dw::kHxCmdEditCut, true},
      {"cut the area", true, WebGridRow::kArea, dw::kHxCmdEditCut, true},
      {"cut the number", true, WebGridRow::kRoutenum, dw::kHxCmdEditCut, false},
      {"cut the class", true, WebGridRow::kClass, dw::kHxCmdEditCut, false},
      {"copy, no route", false, WebGridRow::kClass, dw::kHxCmdEditCopy, false},
      {"paste, no route", false, WebGridRow::kRoutenum, dw::kHxCmdEditPaste, false},
      {"cut, no route", false, WebGridRow::kExistingGl, dw::kHxCmdEditCut, false},
      {"fix, no route", false, WebGridRow::kExistingGl, dw::kHxCmdFix, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.loaded) {
      ASSERT_TRUE(m_grid.LoadRoute(m_branch));
    } else {
      m_grid.LoadRoute(0);
    }
    m_grid.ClearSelections();
    m_grid.GotoCell(0, Row(c.row));
    EXPECT_EQ(State(c.command).enabled, c.enabled);
  }
  // Insert Row does nothing even when sent.
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  EXPECT_TRUE(m_grid.RouteCommand(dw::kHxCmdInsertRow, nullptr));
  EXPECT_EQ(m_grid.GetNumberRows(), 9);
}

// Fix and Unfix name the row of a single fixable cell, "Cell" otherwise; the ribbon has its
// own texts; Fix over several rows fixes every fixable one.
TEST_F(WebGridTest, FixNamesTheRowAndWorksOnEverySelectedFixableRow) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  m_grid.GotoCell(0, Row(WebGridRow::kExistingGl));
  dw::HxCmdState state = State(dw::kHxCmdFix);
  EXPECT_TRUE(state.enabled);
  EXPECT_FALSE(state.checked);
  EXPECT_EQ(state.text, L"Fixing Existing GL\tF10");
  EXPECT_TRUE(m_grid.FixAction());
  EXPECT_EQ(State(dw::kHxCmdFix, 3).text, L"Fix Existing GL");
  ASSERT_TRUE(m_grid.RouteCommand(dw::kHxCmdFix, nullptr));
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"1");
  state = State(dw::kHxCmdFix);
  EXPECT_TRUE(state.checked);
  EXPECT_EQ(state.text, L"Unfixing Existing GL\tF10");
  EXPECT_FALSE(m_grid.FixAction());

  // A row that cannot be fixed: "Cell", off.
  m_grid.GotoCell(0, Row(WebGridRow::kRouteLength));
  state = State(dw::kHxCmdFix);
  EXPECT_FALSE(state.enabled);
  EXPECT_EQ(state.text, L"Fixing Cell\tF10");

  // Existing GL (fixed) to Number of spans (not): "Cell", and Fix fixes both fixable rows
  // that are not fixed yet; the length between them is left alone.
  m_grid.SelectRange(0, Row(WebGridRow::kExistingGl), 0, Row(WebGridRow::kSpanCount));
  state = State(dw::kHxCmdFix);
  EXPECT_TRUE(state.enabled);
  EXPECT_EQ(state.text, L"Fixing Cell\tF10");
  ASSERT_TRUE(m_grid.RouteCommand(dw::kHxCmdFix, nullptr));
  EXPECT_EQ(first->GetSubAttribute(L"newglfixflg"), L"1");
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"spanfigfixflg"), L"1");
  EXPECT_EQ(Colour(WebGridRow::kSpanCount), m_gridSettings.m_clrGridFix);
  // All fixed now: Unfix over the block.
  state = State(dw::kHxCmdFix);
  EXPECT_EQ(state.text, L"Unfixing Cell\tF10");
  EXPECT_EQ(State(dw::kHxCmdFix, 3).text, L"Unfix Cell");
  ASSERT_TRUE(m_grid.RouteCommand(dw::kHxCmdFix, nullptr));
  EXPECT_EQ(first->GetSubAttribute(L"oldglfixflg"), L"0");
  EXPECT_EQ(RouteRecord(m_branch)->GetSubAttribute(L"spanfigfixflg"), L"0");
}

// A pasted block puts its first line, trimmed, into every selected cell; a cell that takes no
// typing keeps its value.
TEST_F(WebGridTest, APastedBlockPutsItsFirstLineIntoEverySelectedCell) {
  Open();
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  m_grid.SelectRange(0, Row(WebGridRow::kClass), 0, Row(WebGridRow::kPlannedGl));
  m_grid.PasteTextBlock({L"  14.5\t", L"99", L"98"});
  CSpan* first = SpanRecord(Net().Spans(m_branch).front());
  EXPECT_EQ(first->GetSubAttribute(L"oldgl").substr(0, 4), L"14.5");
  EXPECT_EQ(first->GetSubAttribute(L"newgl").substr(0, 4), L"14.5");
  EXPECT_EQ(Shown(WebGridRow::kClass), L"Main");
  EXPECT_EQ(Shown(WebGridRow::kExistingGl), L"14.5000");
}

// The popup menu: editing, Refresh, the web's route commands and Fix.
TEST_F(WebGridTest, ThePopupMenuHoldsEditingRefreshTheRouteCommandsAndFix) {
  Open();
  ASSERT_TRUE(m_grid.IsPopupMenuEnabled());
  std::vector<int> ids;
  for (const dw::UGMenuItem& item : m_grid.GetPopupMenu())
    if (item.id != 0) ids.push_back(item.id);
  EXPECT_EQ((std::vector<int>{57635, 57634, 57637, 57632, 57642, 32905, 32840, 32969, 32795, 32790, 32986, 32970, 32784}),
            ids);
}

// The document's hints for the shown route's spans and area sets: the form follows them,
// leaving out what is about to go, and ignores another route's.
TEST_F(WebGridTest, SpanAndAreaSetChangesUpdateTheForm) {
  Open();
  const std::vector<int32_t> spans = Net().Spans(m_main);
  Net().AreaSet(spans[0], L"1", 2.5);
  ASSERT_TRUE(m_grid.LoadRoute(m_main));
  EXPECT_EQ(Shown(WebGridRow::kArea), L"2.5000");
  EXPECT_TRUE(Editable(WebGridRow::kArea));

  // A second area set on the first span: the sum, no longer editable.
  CAreaSet* second = Net().AreaSet(spans[0], L"2", 1.25);
  Hint(dw::doc::kHintAreaSet | dw::doc::kHintAdded, CHxAreaSet(second));
  EXPECT_EQ(Shown(WebGridRow::kArea), L"3.7500");
  EXPECT_FALSE(Editable(WebGridRow::kArea));
  // It is about to be deleted: left out, editable again.
  Hint(dw::doc::kHintAreaSet | dw::doc::kHintDeleting, CHxAreaSet(second));
  EXPECT_EQ(Shown(WebGridRow::kArea), L"2.5000");
  EXPECT_TRUE(Editable(WebGridRow::kArea));

  // The second span is about to be deleted: one span of 10, the length editable.
  Hint(dw::doc::kHintSpan | dw::doc::kHintDeleting, CHxSpan(SpanRecord(spans[1])));
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"1");
  EXPECT_EQ(Shown(WebGridRow::kRouteLength), L"10.0000");
  EXPECT_TRUE(Editable(WebGridRow::kRouteLength));

  // A span of another route changes nothing; a change of the route's record shows it again.
  Hint(dw::doc::kHintSpan | dw::doc::kHintDeleting, CHxSpan(SpanRecord(Net().Spans(m_branch).front())));
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"1");
  RouteRecord(m_main)->WriteSubAttribute(L"routenum", L"1-A");
  Hint(dw::doc::kHintRoute | dw::doc::kHintChanged, CHxRoute(RouteRecord(m_main)));
  EXPECT_EQ(Shown(WebGridRow::kRoutenum), L"1-A");
  EXPECT_EQ(Shown(WebGridRow::kSpanCount), L"2");

  // An object of another web is not the view's.
  const int32_t other = Net().Web(L"V");
  const int32_t foreign = Net().Route(other, L"9", {5});
  Net().AreaSet(Net().Spans(foreign).front(), L"1", 40);
  RouteRecord(m_main)->WriteSubAttribute(L"routenum", L"1-B");
  Hint(dw::doc::kHintRoute | dw::doc::kHintChanged, CHxRoute(RouteRecord(foreign)));
  EXPECT_EQ(Shown(WebGridRow::kRoutenum), L"1-A");
}

// A new destination closes up the inflow orders under the old and the new destination.
TEST_F(WebGridTest, ADestinationChangeRenumbersTheOldAndTheNewDestination) {
  Open();
  std::vector<int32_t> renumbered;
  m_grid.SetFloworderRenumber([&](int32_t id) { renumbered.push_back(id); });
  ASSERT_TRUE(m_grid.LoadRoute(m_branch));
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"END"));
  EXPECT_EQ((std::vector<int32_t>{m_main, 0}), renumbered);
  // Waiting under the root is still the flow end: nothing to renumber.
  renumbered.clear();
  ASSERT_TRUE(Type(WebGridRow::kConnectnum, L"X9"));
  EXPECT_TRUE(renumbered.empty());
}

}  // namespace
