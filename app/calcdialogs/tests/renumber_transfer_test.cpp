// The rules of the number transfer dialogs on webs built in code: formats of both dialogs, the
// route selection of every range case, ordering and the class filters, the range check and the
// pending route numbers, the check of new route numbers against the rest of the web, the
// stored values, and a web whose routes flow in a loop.
#include "app/calcdialogs/model/renumber_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/grids/renumber_grid.h"
#include "grid/tests/fake_view.h"
#include "widgets/dialogs/dialog_data.h"

namespace {

using namespace dw::calcdlg;
using dw::CRenumberGridData;
using Texts = std::vector<std::wstring>;

Texts Generate(const std::wstring& format, RenumberFormatStyle style, const std::wstring& start, int32_t step,
                 const Texts& current) {
  const dw::CRenumberFormat numbering = MakeRenumberFormat(ParseNumberFormat(format, style), start, step);
  Texts out;
  for (std::size_t i = 0; i < current.size(); ++i)
    out.push_back(dw::MakeRenumberNumber(numbering, static_cast<int32_t>(i), current[i]));
  return out;
}

TEST(RenumberTransferFormat, BothDialogsAsOneTable) {
  constexpr auto M = RenumberFormatStyle::Manhole;
  constexpr auto R = RenumberFormatStyle::Route;
  struct Case {
    const wchar_t* format;
    const wchar_t* start;
    Texts current;
    Texts manhole;
    Texts route;
  } const cases[] = {
      {L"###", L"1", {L"x", L"y"}, {L"001", L"002"}, {L"001", L"002"}},
      {L"A-#", L"1", {L"x", L"y"}, {L"A-1", L"A-2"}, {L"A-1", L"A-2"}},
      {L"*-#", L"1", {L"M5"}, {L"M5-1"}, {L"M5-1"}},
      {L"P*Q", L"1", {L"M5", L"M6"}, {L"PM5Q", L"PM6Q"}, {L"PM5Q", L"PM6Q"}},  // no "#"
      {L" P* ", L"1", {L"M5"}, {L" PM5 "}, {L" PM5 "}},  // no "#": as typed in both
      {L"", L"1", {L"M5", L"M6"}, {L"M5", L"M6"}, {L"M5", L"M6"}},
      {L"100%-#", L"1", {L"x"}, {L"100%-1"}, {L"100%-1"}},
      {L"%s-#", L"1", {L"x"}, {L"%s-1"}, {L"%s-1"}},
      {L"%n#", L"1", {L"x"}, {L"%n1"}, {L"%n1"}},
      {L"#", L"", {L"x", L"y"}, {L"0", L"1"}, {L"0", L"1"}},
      {L"R##A", L"1", {L"x"}, {L"R01A"}, {L"R01"}},
      {L" *-### ", L"1", {L"M5"}, {L" M5-001 "}, {L"M5-001"}},
      {L"##", L"B", {L"x", L"y"}, {L" B", L" C"}, {L" B", L" C"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.manhole, Generate(c.format, M, c.start, 1, c.current)) << c.format;
    EXPECT_EQ(c.route, Generate(c.format, R, c.start, 1, c.current)) << c.format;
  }
  // The start "a" with step 1 over 30 rows: a to z, then a, b, c, d (letters wrap upward by 26).
  Texts letters = Generate(L"#", M, L"a", 1, Texts(30, L"x"));
  Texts expected;
  for (wchar_t c = L'a'; c <= L'z'; ++c) expected.emplace_back(1, c);
  for (const wchar_t* c : {L"a", L"b", L"c", L"d"}) expected.emplace_back(c);
  EXPECT_EQ(expected, letters);
  // The pieces hold no conversion of printf's: "%" is only ever literal text.
  const RenumberParsedFormat parsed = ParseNumberFormat(L"%d%##", M);
  ASSERT_EQ(1U, parsed.pieces.size());
  EXPECT_EQ((dw::CRenumberPiece{L"%d%", dw::CRenumberPiece::Counter, 2}), parsed.pieces[0]);
}

TEST(RenumberTransferFormat, StartStepAndTheFormatList) {
  struct Start {
    const wchar_t* text;
    bool accepted;
  } const starts[] = {{L"1", true},  {L"", true},   {L"-3", true}, {L"a", true},  {L"Z", true},
                      {L"1.5", false}, {L"ab", false}, {L"1a", false}, {L"あ", false},
                      // A number is read whole as typed anywhere: blanks at the ends and an input
                      // method's full-width digits taken, a comma refused.
                      {L" 1", true},   {L"\uFF11\uFF10", true}, {L"\u2212" L"2", true}, {L"1,5", false}};
  for (const Start& s : starts) EXPECT_EQ(s.accepted, IsRenumberStartAccepted(s.text)) << s.text;
  int32_t step = 7;
  EXPECT_TRUE(ParseRenumberStep(L"-2", step));
  EXPECT_EQ(-2, step);
  EXPECT_FALSE(ParseRenumberStep(L"b", step));
  EXPECT_EQ(-2, step);
  EXPECT_FALSE(ParseRenumberStep(L"1,5", step));
  EXPECT_EQ(-2, step);
  EXPECT_TRUE(ParseRenumberStep(L"\uFF15", step));
  EXPECT_EQ(5, step);

  std::vector<std::wstring> formats = {L"A#", L"B#"};
  EXPECT_EQ(1, AddRenumberFormat(formats, L"b#"));  // listed (any case): keeps its place
  EXPECT_EQ(0, AddRenumberFormat(formats, L"C#"));
  EXPECT_EQ((std::vector<std::wstring>{L"C#", L"A#", L"B#"}), formats);
  for (const wchar_t* f : {L"D#", L"E#", L"F#", L"G#", L"H#"}) AddRenumberFormat(formats, f);
  ASSERT_EQ(8U, formats.size());
  EXPECT_EQ(0, AddRenumberFormat(formats, L"I#"));  // a ninth drops the last one
  EXPECT_EQ((std::vector<std::wstring>{L"I#", L"H#", L"G#", L"F#", L"E#", L"D#", L"C#", L"A#"}), formats);
}

// Routes 1 <- 2 <- 3 (1 flows into no route), 4 flowing into 2 and 5 into 3, one 10 m span
// each, except 3 with two.
class RenumberTransferWeb : public dw::doc::test::NetworkTest {
 protected:
  RenumberTransferWeb() {
    m_web = Net().Web(L"W", L"END");
    r[1] = Net().Route(m_web, L"1", {10});
    r[2] = Net().Route(m_web, L"2", {10}, r[1]);
    r[3] = Net().Route(m_web, L"3", {10, 10}, r[2]);
    r[4] = Net().Route(m_web, L"4", {10}, r[2]);
    r[5] = Net().Route(m_web, L"5", {10}, r[3]);
    for (const auto& [number, id] : r) m_number[id] = number;
  }
  std::vector<int> Numbers(const dw::IdList& routes) const {
    std::vector<int> out;
    for (const int32_t id : routes) out.push_back(m_number.at(id));
    return out;
  }
  std::vector<int> RowRoutes(const std::vector<CRenumberGridData*>& rows) const {
    std::vector<int> out;
    for (const CRenumberGridData* row : rows) out.push_back(m_number.at(row->id));
    return out;
  }
  CNode* NodeRecord(int32_t id) { return Store().GetNodeObjectOriginal(id); }
  int32_t UpperNode(int32_t span) { return static_cast<int32_t>(SpanRecord(span)->GetUpperNodeId()); }

  int32_t m_web = 0;
  std::map<int, int32_t> r;
  std::map<int32_t, int> m_number;
};

TEST_F(RenumberTransferWeb, BranchesAndRelations) {
  CRenumberRouteWalk walk;
  ASSERT_TRUE(walk.Build(Store(), m_web));
  EXPECT_EQ((std::vector<int>{4, 5}), Numbers(walk.LeafRoutes()));
  ASSERT_EQ(2U, walk.Branches().size());
  EXPECT_EQ((std::vector<int>{4, 2, 1}), Numbers(walk.Branches()[0].routes));
  EXPECT_EQ((std::vector<int>{5, 3, 2, 1}), Numbers(walk.Branches()[1].routes));
  EXPECT_DOUBLE_EQ(50.0, walk.Branches()[1].length);
  EXPECT_DOUBLE_EQ(40.0, walk.FlowEndLength(r[3]));
  EXPECT_EQ((std::vector<int>{2, 1}), Numbers(walk.Downstream(r[3])));
  EXPECT_EQ((std::vector<int>{4, 3, 5}), Numbers(walk.Upstream(r[2])));
  dw::IdList path;
  EXPECT_TRUE(walk.FromTo(r[5], r[2], path));
  EXPECT_EQ((std::vector<int>{5, 3, 2}), Numbers(path));
  EXPECT_EQ((std::vector<int>{1}), Numbers(walk.WithoutUpstream({r[1], r[2], r[3], r[4], r[5]}, r[2])));
}

TEST_F(RenumberTransferWeb, SelectionOfEveryRangeCase) {
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    bool branch;
    bool edge;
    std::vector<int> expected;
  } const cases[] = {
      {L"", L"", false, false, {4, 2, 1, 5, 3}},
      {L"1", L"3", false, false, {3, 2, 1}},
      {L"2", L"3", true, true, {2, 3, 4}},
      {L"2", L"3", true, false, {2, 3, 4}},
      {L"3", L"5", true, true, {3, 4, 5}},
      {L"3", L"5", true, false, {3, 5}},     // the sibling 4 of the lower route goes
      {L"3", L"5", false, true, {5, 3}},     // a disabled "Include edge" changes nothing here
      {L"2", L"", false, false, {2, 4, 3, 5}},
      {L"", L"3", false, false, {3, 2, 1}},
      {L"", L"3", true, true, {1, 2, 3, 4}},
      {L"", L"3", true, false, {1, 2, 3, 4}},
      {L"", L"1", true, true, {1}},
      {L"", L"1", true, false, {}},          // U flows into no route: nothing
  };
  CRenumberRouteWalk walk;
  ASSERT_TRUE(walk.Build(Store(), m_web));
  for (const Case& c : cases) {
    dw::IdList selection;
    ASSERT_TRUE(walk.SelectRoutes({c.lower, c.upper, c.branch, c.edge}, selection)) << c.lower << "/" << c.upper;
    EXPECT_EQ(c.expected, Numbers(selection)) << c.lower << "/" << c.upper << " " << c.branch << c.edge;
  }
  dw::IdList selection;
  EXPECT_FALSE(walk.SelectRoutes({L"9", L"", false, false}, selection));
  EXPECT_FALSE(walk.SelectRoutes({L"1", L"9", true, false}, selection));
}

TEST_F(RenumberTransferWeb, DisabledIncludeEdgeStillCountsInTheTransfer) {
  // "Include edge" is disabled without a lower number, but its stored value is used.
  CRouteRenumberTransfer transfer(&Store(), m_web, 0);
  transfer.range = {L"", L"1", true, true};
  ASSERT_TRUE(transfer.Open());
  EXPECT_EQ((std::vector<int>{1}), RowRoutes(transfer.Rows()));
  transfer.range.includeEdge = false;
  ASSERT_TRUE(transfer.OrderRows());
  EXPECT_TRUE(transfer.Rows().empty());
}

TEST_F(RenumberTransferWeb, NoneFollowsTheOrderValuesAndClassesFilter) {
  // Input orders 3, 1, 2, 1, 3: equal ones keep their former sequence.
  const int orders[] = {0, 3, 1, 2, 1, 3};
  for (int n = 1; n <= 5; ++n) RouteRecord(r[n])->WriteSubAttribute(L"order", std::to_wstring(orders[n]));
  CRouteRenumberTransfer transfer(&Store(), m_web, 0);
  ASSERT_TRUE(transfer.Open());
  EXPECT_EQ(CRenumberTransfer::kNoOrder, transfer.order);
  // The selection 4, 2, 1, 5, 3 in the order of the values: 4 and 2 (1), 3 (2), 1 and 5 (3).
  EXPECT_EQ((std::vector<int>{4, 2, 3, 1, 5}), RowRoutes(transfer.Rows()));
  for (std::size_t i = 0; i < transfer.Rows().size(); ++i) EXPECT_EQ(static_cast<int>(i) + 1, transfer.Rows()[i]->order);

  // Branch line ("rttype" 1) on 3, 4 and 5; a sorted order, then an attribute filter over the
  // same selection keeps the sorted sequence.
  for (const int n : {3, 4, 5}) RouteRecord(r[n])->WriteSubAttribute(L"rttype", L"1");
  RouteRecord(r[4])->WriteSubAttribute(L"rtattrib", L"1");
  CRouteRenumberTransfer sorted(&Store(), m_web, 0);
  sorted.order = CRenumberTransfer::kBranchSearch;
  sorted.classIndex = 2;
  ASSERT_TRUE(sorted.Open());
  const std::vector<int> branchRows = RowRoutes(sorted.Rows());
  EXPECT_EQ(3U, branchRows.size());
  for (const int n : branchRows) EXPECT_TRUE(n == 3 || n == 4 || n == 5) << n;
  sorted.attribute = 1;  // "New": "rtattrib" 0
  sorted.Refilter();
  std::vector<int> expected = branchRows;
  expected.erase(std::remove(expected.begin(), expected.end(), 4), expected.end());
  EXPECT_EQ(expected, RowRoutes(sorted.Rows()));

  // Manholes: class "New" keeps the nodes with "ndtype" 0.
  const int32_t existing = UpperNode(Net().Spans(r[3])[0]);
  NodeRecord(existing)->WriteSubAttribute(L"ndtype", L"1");
  CManholeRenumberTransfer manholes(&Store(), m_web);
  ASSERT_TRUE(manholes.Open());
  EXPECT_EQ(6U, manholes.Rows().size());  // one per span
  manholes.classIndex = 1;
  manholes.Refilter();
  EXPECT_EQ(5U, manholes.Rows().size());
  for (const CRenumberGridData* row : manholes.Rows()) EXPECT_NE(existing, row->id);
  manholes.classIndex = 2;
  manholes.Refilter();
  ASSERT_EQ(1U, manholes.Rows().size());
  EXPECT_EQ(existing, manholes.Rows()[0]->id);
}

TEST_F(RenumberTransferWeb, ManholeRowsCarryTheirSpanAndFollowTheDirection) {
  NodeRecord(UpperNode(Net().Spans(r[3])[0]))->WriteSubAttribute(L"mholeno", L"M5");
  NodeRecord(UpperNode(Net().Spans(r[3])[0]))->WriteSubAttribute(L"manholecode", L"K1");
  CManholeRenumberTransfer manholes(&Store(), m_web);
  manholes.range.lower = L"3";
  manholes.range.upper = L"3";  // the same route: the lower one is emptied at opening
  manholes.order = CRenumberTransfer::kLengthSearch;
  ASSERT_TRUE(manholes.Open());
  EXPECT_EQ(L"", manholes.range.lower);
  EXPECT_EQ(L"3", manholes.range.upper);
  // U followed by the routes below it: 3 (two spans), 2, 1, upper to lower.
  ASSERT_EQ(4U, manholes.Rows().size());
  const auto* first = static_cast<const dw::CRenumberMholenoGridData*>(manholes.Rows()[0]);
  EXPECT_EQ(UpperNode(Net().Spans(r[3])[0]), first->id);
  EXPECT_EQ(L"M5", first->current);
  EXPECT_EQ(L"K1", first->manholeCode);
  EXPECT_EQ(L"3", first->routenum);
  EXPECT_EQ(1, first->spno);
  EXPECT_EQ(Net().Spans(r[3])[0], first->spanId);
  EXPECT_EQ(UpperNode(Net().Spans(r[3])[1]), manholes.Rows()[1]->id);
}

TEST_F(RenumberTransferWeb, FiveHundredAndOneRoutesOpenWithNone) {
  // A chain of 501 routes in a web of its own.
  const int32_t web = Net().Web(L"Big");
  int32_t below = 0;
  for (int i = 0; i < 501; ++i) below = Net().Route(web, L"B" + std::to_wstring(i), {1}, below);
  CRouteRenumberTransfer transfer(&Store(), web, 0);
  transfer.order = CRenumberTransfer::kLengthSearch;
  ASSERT_TRUE(transfer.Open());
  EXPECT_EQ(CRenumberTransfer::kNoOrder, transfer.order);
  EXPECT_EQ(501U, transfer.Rows().size());
  // Afterwards the person may choose the search; no limit then.
  transfer.order = CRenumberTransfer::kLengthSearch;
  ASSERT_TRUE(transfer.OrderRows());
  EXPECT_EQ(CRenumberTransfer::kLengthSearch, transfer.order);
  // 500 routes stay sorted at opening.
  CManholeRenumberTransfer manholes(&Store(), web);
  manholes.order = CRenumberTransfer::kBranchSearch;
  manholes.range.upper = L"B499";  // B499 .. B0: 500 routes
  ASSERT_TRUE(manholes.Open());
  EXPECT_EQ(CRenumberTransfer::kBranchSearch, manholes.order);
  EXPECT_EQ(500U, manholes.Rows().size());
}

TEST_F(RenumberTransferWeb, RangeCheckAtOpeningAndAfterAChangeOfWeb) {
  struct Case {
    const wchar_t* lower;
    const wchar_t* upper;
    const wchar_t* lowerAfter;
    const wchar_t* upperAfter;
  } const cases[] = {
      {L"2", L"2", L"", L"2"},   // the same route: the lower one is emptied
      {L"3", L"1", L"1", L"3"},  // reversed: exchanged
      {L"4", L"3", L"", L"3"},   // no path either way
      {L"9", L"3", L"", L"3"},   // not in the web
      {L"1", L"5", L"1", L"5"},
  };
  for (const Case& c : cases) {
    RenumberRange range{c.lower, c.upper, false, false};
    CheckRouteRange(&Store(), m_web, range);
    EXPECT_EQ(c.lowerAfter, range.lower) << c.lower << "/" << c.upper;
    EXPECT_EQ(c.upperAfter, range.upper) << c.lower << "/" << c.upper;
  }
  const int32_t other = Net().Web(L"Other");
  Net().Route(other, L"1", {5});
  CRouteRenumberTransfer transfer(&Store(), m_web, 1);
  transfer.range = {L"1", L"5", false, false};
  ASSERT_TRUE(transfer.Open());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 5}), RowRoutes(transfer.Rows()));  // "None": by "order"
  ASSERT_TRUE(transfer.ChangeWeb(other));
  EXPECT_EQ(L"1", transfer.range.lower);
  EXPECT_EQ(L"", transfer.range.upper);  // the new web lacks it
  ASSERT_EQ(1U, transfer.Rows().size());
  EXPECT_EQ(L"END", static_cast<const dw::CRenumberRoutenumGridData*>(transfer.Rows()[0])->connectnum);
}

TEST_F(RenumberTransferWeb, PendingRouteNumbers) {
  CRouteRenumberTransfer transfer(&Store(), m_web, 0);
  transfer.range = {L"1", L"3", false, false};
  ASSERT_TRUE(transfer.Open());
  const std::vector<int> before = RowRoutes(transfer.Rows());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), before);  // "None": by "order"
  // Left unchanged: not pending, nothing to check.
  transfer.Pending().LowerLeft(L"1");
  EXPECT_FALSE(transfer.Pending().LowerPending());
  // An unknown lower number: the error, the focus back, the preview as it was.
  transfer.range.lower = L"99";
  transfer.Pending().LowerLeft(transfer.range.lower);
  CPendingRouteNumbers::Outcome out = transfer.CheckPending();
  EXPECT_FALSE(out.ok);
  EXPECT_TRUE(out.lowerMissing);
  EXPECT_FALSE(out.reorder);
  EXPECT_EQ(before, RowRoutes(transfer.Rows()));
  // A known lower number with no path from U: U is emptied, the range ordered again.
  transfer.range.lower = L"4";
  transfer.Pending().LowerLeft(transfer.range.lower);
  out = transfer.CheckPending();
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.upperEmptied);
  EXPECT_EQ(L"", transfer.range.upper);
  EXPECT_EQ((std::vector<int>{4}), RowRoutes(transfer.Rows()));
  // An unknown upper number.
  transfer.range.upper = L"x";
  transfer.Pending().UpperLeft(transfer.range.upper);
  out = transfer.CheckPending();
  EXPECT_FALSE(out.ok);
  EXPECT_TRUE(out.upperMissing);
  // A known upper number below the lower one empties the lower.
  transfer.range.upper = L"2";
  transfer.Pending().UpperLeft(transfer.range.upper);
  out = transfer.CheckPending();
  EXPECT_TRUE(out.ok);
  EXPECT_TRUE(out.lowerEmptied);
  EXPECT_EQ(L"", transfer.range.lower);
  EXPECT_EQ((std::vector<int>{1, 2}), RowRoutes(transfer.Rows()));
}

TEST_F(RenumberTransferWeb, NewRouteNumbersAreCheckedAgainstTheRestOfTheWeb) {
  dw::SetUiLanguage(dw::Language::English);
  // Preview of 5, 3, 2, 1 (the range 1..5); route 4 stays outside with its number "4".
  CRouteRenumberTransfer transfer(&Store(), m_web, 0);
  transfer.range = {L"1", L"5", false, false};
  ASSERT_TRUE(transfer.Open());
  EXPECT_EQ(Texts{L"4"}, transfer.KeptRouteNumbers());
  dw::test::FakeUGView view;
  dw::CRenumberGrid grid(&Store(), transfer.Rows(), transfer.MakeRenumberArg(L""), m_web, dw::CRenumberGrid::kRoutenum);
  grid.AttachView(&view);
  grid.LoadRows(0, 1);
  const int col = grid.GetNewNumberColumn();
  const Texts typed = {L"", L"END", L"7", L"7"};
  for (long row = 0; row < 4; ++row) ASSERT_TRUE(grid.ApplyEditedValue(col, row, 1, true, typed[static_cast<std::size_t>(row)], false));
  EXPECT_FALSE(grid.ValidateNewRouteNumbers(m_web, transfer.KeptRouteNumbers()));
  const std::vector<dw::CUGCell::Param> marks = {2079, 2299, 2481, 0};
  for (long row = 0; row < 4; ++row) EXPECT_EQ(marks[static_cast<std::size_t>(row)], grid.GetCellParam(col, row)) << row;
  EXPECT_EQ(0L, grid.GetCurrentRow());
  EXPECT_EQ(col, grid.GetCurrentCol());

  // A new number equal to the number of the route outside the preview is marked as well.
  for (CRenumberGridData* row : transfer.Rows()) row->fixed = false;
  dw::CRenumberGrid second(&Store(), transfer.Rows(), transfer.MakeRenumberArg(L"R#"), m_web,
                           dw::CRenumberGrid::kRoutenum);
  dw::test::FakeUGView view2;
  second.AttachView(&view2);
  second.LoadRows(0, 1);
  ASSERT_TRUE(second.ApplyEditedValue(col, 2, 1, true, L"4", false));
  EXPECT_TRUE(second.ValidateNewRouteNumbers(m_web));  // the rows alone pass
  EXPECT_FALSE(second.ValidateNewRouteNumbers(m_web, transfer.KeptRouteNumbers()));
  EXPECT_EQ(2481, second.GetCellParam(col, 2));
  EXPECT_EQ(2L, second.GetCurrentRow());
}

TEST_F(RenumberTransferWeb, StoredValuesWithTheirNamesAndDefaults) {
  CImplDialogData empty;
  CManholeRenumberTransfer manholes(&Store(), m_web);
  manholes.LoadSettings(empty);
  EXPECT_EQ((std::vector<std::wstring>{L"[M:ROUTENUM]-[M:SPNO2]"}), manholes.formats);
  EXPECT_EQ(0, manholes.formatSel);
  EXPECT_EQ(CRenumberTransfer::kNoOrder, manholes.order);
  EXPECT_EQ(L"1", manholes.start);
  EXPECT_EQ(1, manholes.step);
  CRouteRenumberTransfer routes(&Store(), m_web, 0);
  routes.LoadSettings(empty);
  EXPECT_EQ((std::vector<std::wstring>{L"*-###"}), routes.formats);
  EXPECT_STREQ(L"CDlgRenumberRoutenum", routes.DialogName());
  EXPECT_STREQ(L"CDlgRenumberSubnum", CRouteRenumberTransfer(&Store(), m_web, 1).DialogName());

  routes.classIndex = 2;
  routes.attribute = 3;
  routes.range = {L"1", L"5", true, false};
  routes.order = 1;
  routes.direction = 1;
  routes.formats = {L"A#", L"B##"};
  routes.formatSel = 1;
  routes.start = L"c";
  routes.step = 3;
  routes.contrastTable = true;
  routes.changeFixed = false;
  CImplDialogData stored;
  routes.SaveSettings(stored);
  const std::map<std::wstring, std::wstring> texts = {{L"renum route lowernum", L"1"},
                                                      {L"renum route uppernum", L"5"},
                                                      {L"renum route format 0", L"A#"},
                                                      {L"renum route format 1", L"B##"},
                                                      {L"renum route startnum", L"c"}};
  for (const auto& [name, value] : texts) {
    std::wstring text;
    ASSERT_TRUE(stored.GetDialogData(name, text)) << name;
    EXPECT_EQ(value, text) << name;
  }
  const std::map<std::wstring, uint32_t> numbers = {
      {L"renum route type", 2},          {L"renum route attrib", 3},       {L"renum route flag eda", 1},
      {L"renum route flag edge", 0},     {L"renum route order", 1},        {L"renum route dir", 1},
      {L"renum route format number", 2}, {L"renum route current format", 1}, {L"renum route delta", 3},
      {L"renum route flag fix", 1},      {L"renum route flag report", 0}};
  for (const auto& [name, value] : numbers) {
    uint32_t number = 99;
    ASSERT_TRUE(stored.GetDialogData(name, number)) << name;
    EXPECT_EQ(value, number) << name;
  }
  // They read back as they were.
  CRouteRenumberTransfer again(&Store(), m_web, 0);
  again.LoadSettings(stored);
  EXPECT_EQ(routes.formats, again.formats);
  EXPECT_EQ(1, again.formatSel);
  EXPECT_EQ(L"c", again.start);
  EXPECT_EQ(L"3", again.variance);
  EXPECT_EQ(2, again.classIndex);
  EXPECT_EQ(3, again.attribute);
  EXPECT_TRUE(again.range.includeBranch);
  EXPECT_TRUE(again.contrastTable);
  EXPECT_EQ(1, again.direction);
}

TEST_F(RenumberTransferWeb, AWebWithALoopIsRefusedBeforeAnyWalk) {
  // 1 flows into 3: 1 -> 3 -> 2 -> 1.
  RouteRecord(r[1])->SetConnectId(static_cast<uint32_t>(r[3]));
  CRenumberRouteWalk walk;
  EXPECT_FALSE(walk.Build(Store(), m_web));
  EXPECT_TRUE(walk.HasLoop());
  EXPECT_TRUE(walk.Branches().empty());
  CManholeRenumberTransfer manholes(&Store(), m_web);
  manholes.range = {L"1", L"3", true, false};
  EXPECT_FALSE(manholes.Open());
  EXPECT_TRUE(manholes.Rows().empty());
  EXPECT_FALSE(manholes.OrderRows());
  CRouteRenumberTransfer routes(&Store(), m_web, 0);
  EXPECT_FALSE(routes.Open());
  EXPECT_TRUE(routes.Rows().empty());
}

}  // namespace
