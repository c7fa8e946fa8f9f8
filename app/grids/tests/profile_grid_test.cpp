// The longitudinal design grid over a document: typed design values and their fix flags, the
// flags a fix clears, the margin and concentration-time cells, and the span commands' states.
#include <gtest/gtest.h>

#include "app/document/doc_network.h"
#include "app/grids/net_grid_columns.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/profile_grid.h"
#include "app/grids/split_distance.h"
#include "app/grids/tests/net_grid_fixture.h"
#include "test_support/language_scope.h"
#include "entities/network/hx_span.h"

namespace {

using dw::CProfileGrid;
using dw::MsgResult;

// Builds one web with a main route of five spans and a branch of one. It keeps only ids, and the
// helpers look the records up in the store on demand. A derived test can still attach its grid to
// another web of the same document through Attach.
class ProfileGridTest : public dw::test::NetGridTest {
 protected:
  ProfileGridTest() {
    m_web = Net().Web(L"W", L"END");
    // Several tests rely on these lengths and their places. Index 1 must be 20 m for the refused
    // negative length, and index 2 is the 0.0002 m span that cannot be divided. The margin test
    // expects five spans here and one in the branch, so six rows.
    m_main = Net().Route(m_web, L"1", {10, 20, 0.0002, 30, 40});
    m_branch = Net().Route(m_web, L"2", {15}, m_main, L"1");
    m_doc->SetCurWebId(m_web);
  }
  void Open(CProfileGrid& grid) { Attach(grid, m_web); }
  // The index counts from 0 along the route while span numbers count from 1, so index 1 is span
  // number 2.
  CSpan* Span(int32_t route, std::size_t index) { return SpanRecord(Net().Spans(route)[index]); }
  long RowOf(const CSpan* span, CProfileGrid& grid) { return grid.RowOfRecord(span); }
  int Flag(const CSpan* span, const wchar_t* key) { return span->GetSubAttributeInt(key, 0); }
  // Ends an edit of the cell with Enter, Shift held or not.
  bool Enter(CProfileGrid& grid, int col, long row, const std::wstring& text, bool shift) {
    grid.GotoCell(col, row);
    // OnEditFinish takes no argument for Shift, so the modifier state has to be set before the
    // call. It is reset afterwards so that a held Shift does not reach the next action on the same
    // grid.
    grid.SetModifiers(false, shift, false);
    const int result = grid.OnEditFinish(col, row, nullptr, text, false);
    grid.SetModifiers(false, false, false);
    return result != 0;
  }

  int32_t m_web = 0, m_main = 0, m_branch = 0;
};

// Shift+Enter must store the gradient, set its fix flag and send none of the counted notices.
// Plain Enter stores the same value, leaves the flag at 0 and sends five of them for the edited
// span.
TEST_F(ProfileGridTest, GradientWithShiftEnterIsFixedWithoutMatchingAndWithEnterMatches) {
  CProfileGrid grid;
  Open(grid);
  const int col = grid.ColumnOfHeading(2038);
  // Matching the heights after a gradient (kind 0) re-checks every cover and the length of the
  // span, each with its notice; a fixed entry matches nothing.
  const auto matchNotices = [&](const CSpan* span) {
    int count = 0;
    // A notice counts only when it names this span and carries one of the two flag values, so
    // notices about neighbouring spans do not disturb the total.
    for (const auto& n : m_views.notices)
      if (n.id == static_cast<int32_t>(span->GetObjectId()) && (n.flags == 0x0A010004 || n.flags == 0x0B010004)) ++count;
    return count;
  };
  for (const bool shift : {true, false}) {
    SCOPED_TRACE(shift);
    // Both passes share one grid and one set of records. The second pass therefore takes another
    // span, whose gradient was not fixed by the first.
    CSpan* span = Span(m_main, shift ? 0 : 1);
    // Notices collected while the grid was opened, or during the previous pass, would otherwise be
    // added to the count.
    m_views.Clear();
    ASSERT_TRUE(Enter(grid, col, RowOf(span, grid), L"5", shift));
    EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"spslant", 0), 5.0);
    EXPECT_EQ(Flag(span, L"slantfixflg"), shift ? 1 : 0);
    EXPECT_EQ(matchNotices(span), shift ? 0 : 5);
  }
}

// Runs the four combinations of rtglmode 0 or 1 with the invert columns shown or hidden. The
// outcome must be the same in all of them: the gradient and the upstream invert stay fixed, and
// the downstream invert and both cover flags are released.
TEST_F(ProfileGridTest, FixingTheGradientKeepsOnlyTheUpstreamInvertWhateverIsShown) {
  for (const int mode : {0, 1}) {
    for (const bool hidden : {false, true}) {
      SCOPED_TRACE(testing::Message() << "rtglmode " << mode << (hidden ? ", inverts hidden" : ""));
      RouteRecord(m_main)->WriteSubAttributeInt(L"rtglmode", mode);
      CSpan* span = Span(m_main, 1);
      // rtglmode decides which pair of cover flags is in force: the "new" keys for mode 0 and the
      // "old" keys for mode 1. Only the pair of the current mode is set and checked.
      const wchar_t* up = mode == 0 ? L"upcovernewfixflg" : L"upcoveroldfixflg";
      const wchar_t* low = mode == 0 ? L"lowcovernewfixflg" : L"lowcoveroldfixflg";
      // These flags start at 1 so that a 0 below proves that fixing the gradient cleared them. The
      // plain uppercoverfixflg and lowercoverfixflg are not set here, so their checks show that
      // they stay unset.
      for (const wchar_t* key : {L"upperinvfixflg", L"lowerinvfixflg", up, low}) span->WriteSubAttribute(key, L"1");
      span->WriteSubAttribute(L"slantfixflg", L"0");
      std::vector<dw::shell::_COLATTRIBUTE> table = dw::NetDefaultColumnTable(dw::kGridProfile);
      // The show marks have to change before the setting is built from the table, because
      // BuildVisibleColumns works on the setting's columns. The ASSERT on ColumnOfHeading, which
      // is negative for a hidden column, confirms that the hiding took effect.
      for (auto& c : table)
        if (hidden && (c.headingId == 2039 || c.headingId == 2040)) c.show = 0;
      dw::shell::CGridColumnSetting setting(dw::kGridProfile, table);
      setting.BuildVisibleColumns();
      CProfileGrid grid;
      // The grid receives only the address of the setting. The setting is declared first and so is
      // destroyed after the grid.
      grid.SetColumnSetting(&setting);
      Open(grid);
      ASSERT_EQ(grid.ColumnOfHeading(2039) < 0, hidden);
      // The row comes before the column here, the reverse of GotoCell, GetCell and SetCellDouble.
      grid.SetCellFixFlag(true, RowOf(span, grid), grid.ColumnOfHeading(2038));
      EXPECT_EQ(Flag(span, L"slantfixflg"), 1);
      EXPECT_EQ(Flag(span, L"upperinvfixflg"), 1);
      EXPECT_EQ(Flag(span, L"lowerinvfixflg"), 0);
      EXPECT_EQ(Flag(span, up), 0);
      EXPECT_EQ(Flag(span, low), 0);
      EXPECT_EQ(Flag(span, L"uppercoverfixflg"), 0);
      EXPECT_EQ(Flag(span, L"lowercoverfixflg"), 0);
    }
  }
}

// With the length known, a gradient and one invert already give the other invert. Fixing the upper
// invert therefore keeps the fixed gradient and releases the lower invert and the upper cover,
// which would be a second statement of the same level.
TEST_F(ProfileGridTest, ShiftEnterOnAnInvertClearsWhatItOverDetermines) {
  CSpan* span = Span(m_main, 0);
  for (const wchar_t* key : {L"slantfixflg", L"lowerinvfixflg", L"upcovernewfixflg"}) span->WriteSubAttribute(key, L"1");
  CProfileGrid grid;
  Open(grid);
  ASSERT_TRUE(Enter(grid, grid.ColumnOfHeading(2039), RowOf(span, grid), L"12.5", true));
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"uppercentinv", 0), 12.5);
  EXPECT_EQ(Flag(span, L"upperinvfixflg"), 1);
  EXPECT_EQ(Flag(span, L"slantfixflg"), 1);
  EXPECT_EQ(Flag(span, L"lowerinvfixflg"), 0);
  EXPECT_EQ(Flag(span, L"upcovernewfixflg"), 0);
}

// A negative span length is refused before the span sees it; the gradient may be negative.
TEST_F(ProfileGridTest, ANegativeLengthIsRefusedAndTheSpanKeepsItsOwn) {
  dw::CScriptedMessageOutput out;
  dw::CMessageOutputScope scope(out);
  CProfileGrid grid;
  Open(grid);
  CSpan* span = Span(m_main, 1);
  const int col = grid.ColumnOfHeading(2016);
  ASSERT_GE(col, 0);
  EXPECT_FALSE(Enter(grid, col, RowOf(span, grid), L"-10", false));
  // This must be an ASSERT, since calling back() on an empty vector in the next check is
  // undefined.
  ASSERT_FALSE(out.shownTexts.empty());
  EXPECT_EQ(out.shownTexts.back(), grid.ColumnHeadingText(col) + L": enter a value of 0 or more; the value is left as it was.");
  // 20.0 is the length the fixture gave this span, so the refused text changed nothing in the
  // record. The 25 typed next shows that the cell still accepts a valid value after a refusal.
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", 0), 20.0);
  EXPECT_TRUE(Enter(grid, col, RowOf(span, grid), L"25", false));
  EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"splength", 0), 25.0);
}

// The limit itself counts as infinite: 1000000 and 1e9 both read "Infinite". The order must be by
// number, because sorted as text 150.0000 would come before 25.0000 and 3.0000.
TEST_F(ProfileGridTest, MarginFromAMillionIsInfiniteAndSortsAboveEveryNumber) {
  Span(m_branch, 0)->WriteSubAttribute(L"spmargin", L"-2");
  const double margins[] = {1000000, 25, 150, 1e9, 3};
  for (std::size_t i = 0; i < 5; ++i) Span(m_main, i)->WriteSubAttributeDouble(L"spmargin", margins[i], 4);
  CProfileGrid grid;
  Open(grid);
  const int col = grid.ColumnOfHeading(2048);
  EXPECT_EQ(grid.QuickGetText(col, RowOf(Span(m_main, 0), grid)), L"Infinite");
  grid.SetSortColumn(col, dw::UG_SORT_ASCENDING, true);
  std::vector<std::wstring> shown;
  // The sort moves the rows, so the texts are read by position from the top and not through the
  // spans.
  for (long r = 0; r < grid.GetNumberRows(); ++r) shown.push_back(grid.QuickGetText(col, r));
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"-2.0000", L"3.0000", L"25.0000", L"150.0000", L"Infinite", L"Infinite"}));
}

// The record holds seconds and the cell shows minutes: 600 reads as 10.0000, and typing 5 stores
// 300. For types 0 and 1 the cell is read-only and shows 0.0000, although the record still holds
// 600.
TEST_F(ProfileGridTest, ConcentrationTimeIsInMinutesAndOnlyTypedInStormAndCombinedWebs) {
  for (const int type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    Store().GetWebObjectOriginal(m_web)->SetDisposalType(static_cast<uint32_t>(type));
    CSpan* span = Span(m_main, 0);
    // Both values are written again in each pass because the pass for type 2 leaves 300 and a set
    // fix flag in the shared record.
    span->WriteSubAttribute(L"sptimet", L"600");
    span->WriteSubAttribute(L"sptimetfix", L"0");
    CProfileGrid grid;
    Open(grid);
    const int col = grid.ColumnOfHeading(3292);
    const long row = RowOf(span, grid);
    const bool input = type >= 2;
    EXPECT_EQ(grid.QuickGetText(col, row), input ? L"10.0000" : L"0.0000");
    dw::CUGCell cell;
    grid.GetCell(col, row, &cell);
    EXPECT_EQ(cell.GetReadOnly(), !input);
    // The value is also set on the read-only cells, to show that the record keeps its 600 and its
    // fix flag stays 0 even when the write bypasses the cell editor.
    grid.SetCellDouble(col, row, 5, true);
    EXPECT_DOUBLE_EQ(span->GetSubAttributeDouble(L"sptimet", 0), input ? 300.0 : 600.0);
    EXPECT_EQ(Flag(span, L"sptimetfix"), input ? 1 : 0);
  }
}

TEST_F(ProfileGridTest, DivideAndConnectStatesFollowTheSpansAndTheSelection) {
  CProfileGrid grid;
  Open(grid);
  dw::HxCmdState state;
  const auto divideSpan = [&](const CSpan* span) {
    grid.GotoRow(RowOf(span, grid));
    // Starting from a fresh state makes the answer depend on this update alone and not on the span
    // asked about before.
    state = {};
    grid.OnUpdateDivideSpan(&state);
    return state.enabled;
  };
  EXPECT_FALSE(divideSpan(Span(m_main, 2)));  // 0.0002 m
  EXPECT_TRUE(divideSpan(Span(m_main, 1)));
  grid.GotoRow(RowOf(Span(m_main, 0), grid));
  // The state is passed on without a reset and still says enabled from the divide check above. The
  // false expected next must therefore be written by this update, and likewise the true for span
  // number 4.
  grid.OnUpdateDivideRoute(&state);
  EXPECT_FALSE(state.enabled);  // span number 1
  grid.GotoRow(RowOf(Span(m_main, 3), grid));
  grid.OnUpdateDivideRoute(&state);
  EXPECT_TRUE(state.enabled);

  // Selects the given spans and returns whether they can be connected. With wholeRows the
  // selection covers every column and row highlighting is on; without it only column 0 is
  // selected, and the same two neighbouring spans are refused.
  const auto connect = [&](std::vector<const CSpan*> spans, bool wholeRows) {
    // Without this the rows of the previous case would still belong to the selection.
    grid.ClearSelections();
    for (const CSpan* s : spans) {
      const long r = RowOf(s, grid);
      grid.SelectRange(0, r, wholeRows ? grid.GetNumberCols() - 1 : 0, r);
    }
    grid.SetHighlightRow(wholeRows);
    state = {};
    grid.OnUpdateConnectSpan(&state);
    return state.enabled;
  };
  EXPECT_TRUE(connect({Span(m_main, 1), Span(m_main, 2)}, true));
  EXPECT_FALSE(connect({Span(m_main, 1), Span(m_main, 2), Span(m_main, 4)}, true));  // 2, 3, 5
  EXPECT_FALSE(connect({Span(m_main, 0), Span(m_branch, 0)}, true));                 // two routes
  EXPECT_FALSE(connect({Span(m_main, 1), Span(m_main, 2)}, false));                  // cells only
}

// Two spans with different fixed data must still lead to a single question. No leaves the rows as
// they are, and Yes joins the two into one.
TEST_F(ProfileGridTest, ConnectingSpansWithFixedDataAsksOnce) {
  std::vector<int32_t> spans;
  const int32_t web = EngineReadyWeb(spans);
  SpanRecord(spans[0])->WriteSubAttribute(L"slantfixflg", L"1");
  SpanRecord(spans[1])->WriteSubAttribute(L"secrecfixflg", L"1");

  // No has to come first: Yes removes the second span from the store, and the other pass needs
  // both spans to select.
  for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    CProfileGrid grid;
    Attach(grid, web);
    for (std::size_t i = 0; i < 2; ++i) {
      const long r = grid.RowOfRecord(SpanRecord(spans[i]));
      grid.SelectRange(0, r, grid.GetNumberCols() - 1, r);
    }
    grid.SetHighlightRow(true);
    dw::HxCmdState state;
    grid.OnUpdateConnectSpan(&state);
    ASSERT_TRUE(state.enabled);
    m_ui.messageAnswers = {answer};
    // The list is emptied in each pass so that the count of 1 below refers to this command alone.
    m_ui.shownMessages.clear();
    const long rows = grid.GetNumberRows();
    ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdConnect, nullptr));
    EXPECT_EQ(m_ui.shownMessages.size(), 1u);
    EXPECT_EQ(grid.GetNumberRows(), answer == MsgResult::Yes ? rows - 1 : rows);
  }
  // The joined span went from the store once; the first span carries both lengths.
  EXPECT_EQ(m_doc->Network().GetSpanCount(web), 2);
  EXPECT_EQ(SpanRecord(spans[1]), nullptr);
  // The two joined spans are 10 m each, so the remaining one carries 20 m.
  EXPECT_DOUBLE_EQ(SpanRecord(spans[0])->GetSubAttributeDouble(L"splength", 0), 20.0);
  EXPECT_EQ(Store().CheckIndexes(), "");
}

// The text names what the command would do next, so it changes from Set to Clear once the flag is
// on, together with the check mark. Kind 1 carries an access key and the F9 shortcut after a tab;
// kind 3 is plain text.
TEST_F(ProfileGridTest, BreakPointTextFlipsOnMenusAndTheRibbon) {
  CProfileGrid grid;
  Open(grid);
  grid.GotoRow(0);
  const auto text = [&](int kind) {
    dw::HxCmdState state;
    state.kind = kind;
    grid.OnUpdateBreakPoint(&state);
    return std::make_pair(state.text, state.checked);
  };
  EXPECT_EQ(text(1), std::make_pair(std::wstring(L"Set Break point(&K)\tF9"), false));
  EXPECT_EQ(text(3), std::make_pair(std::wstring(L"Set break point"), false));
  grid.ToggleBreakPoint();
  EXPECT_EQ(grid.SpanOfRow(0)->GetSubAttributeInt(L"breakflg", 0), 1);
  EXPECT_EQ(text(1), std::make_pair(std::wstring(L"Clear Break point(&K)\tF9"), true));
  EXPECT_EQ(text(3), std::make_pair(std::wstring(L"Clear break point"), true));
}

// An empty web still shows one row, which has no object behind it. The first added span must fill
// that row, so the count stays at 1 and does not become 2.
TEST_F(ProfileGridTest, ASpanAddedIntoAnEmptyGridTakesThePlaceholderRow) {
  const int32_t empty = Net().Web(L"E", L"END");
  CProfileGrid grid;
  Attach(grid, empty);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_FALSE(grid.RowHasObject(0));
  const int32_t route = Net().Route(empty, L"1", {12});
  const CHxSpan span(SpanRecord(Net().Spans(route).front()));
  grid.ApplyHint(dw::doc::kHintAdded | dw::doc::kHintSpan, &span);
  ASSERT_EQ(grid.GetNumberRows(), 1);
  EXPECT_TRUE(grid.RowHasObject(0));
  dw::CUGCell cell;
  grid.GetCell(grid.ColumnOfHeading(2038), 0, &cell);
  EXPECT_FALSE(cell.GetReadOnly());  // the real column defaults
  EXPECT_EQ(grid.QuickGetText(grid.ColumnOfHeading(2016), 0), L"12.0000");
}

// The split-distance question answered by the test: the distance to give, or Cancel.
class CScriptedSplitDistance : public dw::INetGridDialogs {
 public:
  bool AskSplitDistance(double spanLength, double* distance) override {
    // The length is recorded before the answer is looked at, so cancelled questions are counted
    // too. Any negative answer means Cancel and leaves the caller's distance untouched.
    asked.push_back(spanLength);
    if (answer < 0) return false;
    *distance = answer;
    return true;
  }
  double answer = -1;
  std::vector<double> asked;
};

TEST_F(ProfileGridTest, DivideSpanSplitsAtTheAnsweredDistanceAndCancelChangesNothing) {
  std::vector<int32_t> spans;
  const int32_t web = EngineReadyWeb(spans);
  CProfileGrid grid;
  Attach(grid, web);
  CScriptedSplitDistance dialogs;
  grid.SetDialogs(&dialogs);
  grid.GotoRow(grid.RowOfRecord(SpanRecord(spans[1])));
  // The command reports true although the question was cancelled, so the unchanged row and span
  // counts are what prove the cancel.
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdDivide, nullptr));  // Cancel
  EXPECT_EQ(grid.GetNumberRows(), 3);
  EXPECT_EQ(m_doc->Network().GetSpanCount(web), 3);

  dialogs.answer = 4;
  ASSERT_TRUE(grid.RouteCommand(dw::kNetCmdDivide, nullptr));
  // Both questions offered 10 m, which shows that the cancelled one had not changed the span.
  EXPECT_EQ(dialogs.asked, (std::vector<double>{10, 10}));
  ASSERT_EQ(grid.GetNumberRows(), 4);
  EXPECT_EQ(m_doc->Network().GetSpanCount(web), 4);
  // The new row stands below the divided span and each shows its part of the length.
  const long row = grid.RowOfRecord(SpanRecord(spans[1]));
  const int length = grid.ColumnOfHeading(2016);
  // Dividing 10 m at 4 leaves 4 m with the original span, which keeps its id, and gives the
  // remaining 6 m to the new one.
  EXPECT_EQ(grid.QuickGetText(length, row), L"4.0000");
  EXPECT_EQ(grid.QuickGetText(length, row + 1), L"6.0000");
  EXPECT_EQ(Store().CheckIndexes(), "");
}

// The proposal is half the length without trailing zeros, as in 15 or 3.75, while the length text
// is rounded to the given decimals. One step is the last shown decimal, and a distance may lie
// from one step up to the length less one step, both ends included.
TEST(SplitDistanceQuestion, ProposesHalfAndTakesOnlyDistancesAStepFromEitherEnd) {
  dw::test::CEnglishScope english;
  const dw::SplitDistanceQuestion q30 = dw::MakeSplitDistanceQuestion(30, 4);
  EXPECT_EQ(q30.proposedText, L"15");
  EXPECT_EQ(q30.lengthText, L"The length of this span is 30.0000 m.");
  EXPECT_EQ(dw::MakeSplitDistanceQuestion(12.345, 2).lengthText, L"The length of this span is 12.35 m.");
  EXPECT_EQ(dw::MakeSplitDistanceQuestion(7.5, 4).proposedText, L"3.75");
  using Check = dw::SplitDistanceCheck;
  // For 30 m and four decimals the range is 0.0001 to 29.9999. For 0.00015 m the upper end would
  // be 0.00005, below the lower end of 0.0001, so even 0.0001 is out of range. Surrounding spaces
  // are accepted, but trailing letters, a decimal comma and "nan" are not numbers.
  const struct {
    double length;
    int decimals;
    const wchar_t* text;
    Check check;
    double distance;
  } cases[] = {
      {30, 4, L"0.0001", Check::Ok, 0.0001},
      {30, 4, L" 29.9999 ", Check::Ok, 29.9999},
      {30, 4, L"0.00009", Check::OutOfRange, 0},
      {30, 4, L"30", Check::OutOfRange, 0},
      {30, 4, L"-1", Check::OutOfRange, 0},
      {30, 2, L"29.995", Check::OutOfRange, 0},  // two decimals: 0.01 to 29.99
      {30, 4, L"", Check::NotANumber, 0},
      {30, 4, L"12m", Check::NotANumber, 0},
      {30, 4, L"1,5", Check::NotANumber, 0},
      {30, 4, L"nan", Check::NotANumber, 0},
      {0.00015, 4, L"0.0001", Check::OutOfRange, 0},  // shorter than two steps: nothing fits
      {0.0001, 4, L"0.0001", Check::OutOfRange, 0},
      {0.0001, 4, L"0.00005", Check::OutOfRange, 0},
      {30, 4, L"abc", Check::NotANumber, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.decimals << " case " << (&c - cases));
    const dw::SplitDistanceQuestion q = dw::MakeSplitDistanceQuestion(c.length, c.decimals);
    double distance = 0;
    EXPECT_EQ(dw::CheckSplitDistance(c.text, q, &distance), c.check);
    // The distance is compared only for accepted texts, so the 0 in the refused cases is a filler
    // and says nothing about the output.
    if (c.check == Check::Ok) {
      EXPECT_DOUBLE_EQ(distance, c.distance);
    }
  }
  // The limits in the message come from the question and its decimals, here one step from either
  // end of 30 m.
  EXPECT_EQ(dw::SplitDistanceRefusal(Check::OutOfRange, q30, 4), L"Enter a number between 0.0001 and 29.9999.");
  EXPECT_EQ(dw::SplitDistanceRefusal(Check::NotANumber, q30, 4), L"Enter a number.");
}

}  // namespace
