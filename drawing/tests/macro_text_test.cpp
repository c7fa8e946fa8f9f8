// Placeholders of drawing texts expanded into plain and special segments.
#include <gtest/gtest.h>

#include "base/geometry/zud_text.h"
#include "body_test_support.h"

using namespace dw::drawing::test;

namespace {

// Each test writes attributes into the stored web, expands a text for chosen route, span and node
// ids, and compares the segments. Nothing is drawn: the store, the web `w` and the page come from
// the fixture base, so an attribute has to be written before the expansion that reads it.
class MacroText : public BodyPageTest {
 protected:
  void SetUp() override {
    // The expected values below follow these figures: inverts show two decimals (10.456 reads
    // 10.46) and manhole depths one (2.3456 reads 2.3). Changing a figure here changes those
    // expectations.
    AddFigures(store, w.web, {{L"dfphfig", L"2"}, {L"dfphmode", L"0"}, {L"dfmdepthfig", L"1"}, {L"dfmdepthmode", L"0"}});
  }
  // Expands one text and returns its segments. An id left at 0 means that no such object is given.
  // The result code is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value; a failing call therefore still hands back whatever segments it produced.
  std::vector<std::wstring> Expand(const std::wstring& text, int32_t route = 0, int32_t span = 0, int32_t node = 0,
                                   int kind = 0, int32_t object = 0) {
    std::vector<std::wstring> out;
    EXPECT_EQ(1, page.GetMacroText2(text, out, nullptr, w.web, route, span, node, kind, object)) << text;
    return out;
  }
  CSpan* Span(int32_t id) { return store.GetSpanObjectOriginal(id); }
  int32_t UpperNode(int32_t span) { return static_cast<int32_t>(Span(span)->GetUpperNodeId()); }
};

using Segments = std::vector<std::wstring>;

// A known placeholder matches in either case and merges into the plain text around it. An unknown
// one stays but comes back in capitals, while the letters outside its brackets keep their case. A
// bracket that is never closed is plain text, and an empty text gives no segment rather than one
// empty segment.
TEST_F(MacroText, ScanningRulesForPlainTextsBracketsAndCase) {
  const int32_t span = w.trunkSpans[0];
  Span(span)->WriteSubAttribute(L"spno", L"1");
  struct Case {
    const wchar_t* text;
    Segments expected;
  } cases[] = {
      {L"plain text", {L"plain text"}},
      {L"", {}},
      {L"No.[m:sporder]", {L"No.1"}},
      {L"a[x:unknown]b", {L"a[X:UNKNOWN]b"}},
      {L"ab[M:SPORDER", {L"ab[M:SPORDER"}},
      {L"x[M:SPORDER]y[M:SPO", {L"x1y[M:SPO"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Expand(c.text, w.trunk, span)) << c.text;
  std::vector<std::wstring> out;
  // Called directly, since Expand expects a result of 1.
  EXPECT_EQ(0, page.GetMacroText2(L"x", out, nullptr, w.web, 0, 0, 0, 10, 0)) << "kind outside 0..9";
}

TEST_F(MacroText, SpecialSegmentsSplitThePlainText) {
  CRoute* route = store.GetRouteObjectOriginal(w.trunk);
  route->WriteSubAttribute(L"routenum", L"12");
  route->WriteSubAttribute(L"rttype", L"2");
  route->WriteSubAttribute(L"rtattrib", L"1");
  // A special segment keeps its tag in front of its value and is cut off from its plain
  // neighbours. Here the value is type 2, attribute 1 and number 12 run together: 2112.
  EXPECT_EQ((Segments{L"Route ", L"[M:ROUTENUM]2112", L" end"}), Expand(L"Route [M:ROUTENUM] end", w.trunk));
  Span(w.trunkSpans[0])->WriteSubAttribute(L"spsecrecname", L"D300");
  store.GetNodeObjectOriginal(UpperNode(w.trunkSpans[0]))->WriteSubAttribute(L"mholeno", L"5-1");
  // Two special placeholders side by side give two segments, with no empty plain one between them.
  EXPECT_EQ((Segments{L"[M:SECDISP]D300", L"[M:MHOLENO]5-1"}),
            Expand(L"[M:SECDISP][M:MHOLENO]", w.trunk, w.trunkSpans[0], UpperNode(w.trunkSpans[0])));
  // "[M:SECSIZE]" is a section display only for the viewer's output.
  EXPECT_EQ((Segments{L"[M:SECSIZE]"}), Expand(L"[M:SECSIZE]", w.trunk, w.trunkSpans[0]));
  // The switch stays on for the rest of the test, so the expansion for ordinary output has to come
  // first. After it the two placeholders together yield a single segment.
  page.set_vpipeout();
  EXPECT_EQ((Segments{L"[M:SECDISP]D300"}), Expand(L"[M:SECSIZE][M:SECTX]", w.trunk, w.trunkSpans[0]));
}

TEST_F(MacroText, NumbersAreRoundedSignedAndScaledByTheirKey) {
  const int32_t span = w.trunkSpans[0];
  Span(span)->WriteSubAttribute(L"uppercentinv", L"10.456");
  const int32_t node = UpperNode(span);
  store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"mholedepth", L"2.3456");
  // The code 7 links the node to the manhole type created next; the MHHEIGHT and MHNAME cases read
  // that type through it.
  store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"manholecode", L"7");
  store.CreateManHole({CKeyValue(L"mhcode", L"7"), CKeyValue(L"mhheight", L"1.2"), CKeyValue(L"mhname", L"No.1")});
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {{L"[M:UPPERINV]", L"10.46"},     {L"[M:UPPERINV2]", L"+10.46"},  {L"[M:MHOLEDEPTHMM]", L"2346"},
               {L"[M:MHOLEDEPTH]", L"2.3"},     {L"[M:MHHEIGHTCM]", L"120"},    {L"[M:MHHEIGHTM]", L"1.200"},
               {L"[M:MHHEIGHTMM]", L"1200"},    {L"[M:MHNAME]", L"No.1"},       {L"[M:DRAWHSCALE]", L"500"}};
  for (const Case& c : cases) {
    const Segments got = Expand(c.text, w.trunk, span, node);
    EXPECT_EQ(*c.expected ? Segments{c.expected} : Segments{}, got) << c.text;
  }
  // A negative value keeps its own minus sign in the signed form; only the positive one above
  // gains a plus.
  Span(span)->WriteSubAttribute(L"uppercentinv", L"-0.456");
  EXPECT_EQ((Segments{L"-0.46"}), Expand(L"[M:UPPERINV2]", w.trunk, span));
}

TEST_F(MacroText, InflowingSpansOfTheUpstreamManhole) {
  // The trunk's third span starts at the junction: the trunk's second span (10.70) and the
  // branches' last spans (11.95, 12.45) flow in.
  const int32_t span = w.trunkSpans[2];
  // The steps are measured from this invert: 12.45 - 10.5 = 1.95 at most and 10.70 - 10.5 = 0.20
  // at least.
  Span(span)->WriteSubAttribute(L"uppercentinv", L"10.5");
  struct Case {
    const wchar_t* text;
    const wchar_t* expected;
  } cases[] = {{L"[M:UPLOWERINVMIN]", L"10.70"}, {L"[M:UPLOWERINVMAX]", L"12.45"}, {L"[M:UPLOWERINV]", L"10.70"},
               {L"[M:UPLOWERINV2MAX]", L"+12.45"}, {L"[M:STEPMAX]", L"1.95"}, {L"[M:STEPMIN]", L"0.20"}};
  for (const Case& c : cases) EXPECT_EQ((Segments{c.expected}), Expand(c.text, w.trunk, span)) << c.text;
  // The drawn span is the kind-9 span when one is given.
  EXPECT_EQ((Segments{L"11.95"}), Expand(L"[M:UPLOWERINVDRW]", w.trunk, span, 0, 9, w.branch1Spans.back()));
  // The highest inflow, 12.45, belongs to route 1-2. Its type and attribute both read 0, hence 0,
  // 0 and 1-2.
  EXPECT_EQ((Segments{L"[M:ROUTENUM]001-2"}), Expand(L"[M:UPROUTENUMMAX]", w.trunk, span));
}

// Between inflowing spans of equal invert the first listed wins: the spans ending at a manhole
// are listed route by route in the routes' store order, each route's spans in store order, not
// by span id. A trunk span made last (the highest id) ties with route 1-2's last span.
TEST_F(MacroText, ATieAmongInflowingSpansGoesToTheFirstRouteInStoreOrder) {
  const int32_t span = w.trunkSpans[2];
  Span(span)->WriteSubAttribute(L"uppercentinv", L"10.5");
  const int32_t top = dw::ObjectIdOf(*store.CreateNode({}));
  const int32_t late = dw::ObjectIdOf(*store.CreateSpanNoarea(top, w.junctionNode, w.trunk, {CKeyValue(L"splength", L"10")}));
  // Guards the point of the test: if the late span did not have the higher id, id order and route
  // order would pick the same winner.
  ASSERT_GT(late, w.branch2Spans.back());
  // Copying the stored text makes the inverts exactly equal.
  Span(late)->WriteSubAttribute(L"lowercentinv", Span(w.branch2Spans.back())->GetSubAttribute(L"lowercentinv"));
  // Both tied spans would give this value; only the route number in the next check shows which one
  // won.
  EXPECT_EQ((Segments{L"12.45"}), Expand(L"[M:UPLOWERINVMAX]", w.trunk, span));
  EXPECT_EQ((Segments{L"[M:ROUTENUM]001"}), Expand(L"[M:UPROUTENUMMAX]", w.trunk, span));
  // Without the tie route 1-2 answers again, its span read from the row kept for the run.
  Span(late)->WriteSubAttribute(L"lowercentinv", L"12.0");
  EXPECT_EQ((Segments{L"[M:ROUTENUM]001-2"}), Expand(L"[M:UPROUTENUMMAX]", w.trunk, span));
}

TEST_F(MacroText, RowListJoinsRouteNumbersOfEachRow) {
  // Rows from route "1" to route "3" and within route "4".
  auto route = [&](const wchar_t* number) {
    const int32_t r = dw::ObjectIdOf(*store.CreateRoute(w.web, 0, {CKeyValue(L"routenum", number)}));
    const int32_t a = dw::ObjectIdOf(*store.CreateNode({})), b = dw::ObjectIdOf(*store.CreateNode({}));
    // Returns the id of the route's only span, not of the route, because layout rows name their
    // ends by span.
    return dw::ObjectIdOf(*store.CreateSpanNoarea(a, b, r, {CKeyValue(L"splength", L"10")}));
  };
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"routenum", L"1");
  const int32_t s3 = route(L"3"), s4 = route(L"4");
  auto row = [&](int32_t first, int32_t last) {
    return store.CreateProfilelayout(w.group, {CKeyValue(L"ploutstspid", std::to_wstring(first)),
                                               CKeyValue(L"ploutendspid", std::to_wstring(last))});
  };
  page.m_listLayout = {row(w.trunkSpans[0], s3), row(s4, s4)};
  // The first row runs from route 1 to route 3 and gives "1~3"; the second starts and ends in
  // route 4 and gives the number once. No ids are passed, so the result comes from the page's row
  // list.
  EXPECT_EQ((Segments{L"1~3,4"}), Expand(L"[M:DRAWNL]"));
  // The rows were made in the store, so the page's list lets go of them before the fixture is torn
  // down.
  page.m_listLayout.clear();
}

TEST_F(MacroText, LeaderGroupsGoToTheHeadAndEmptyExpansionsAreDropped) {
  CProfileMholeLeader leader;
  Span(w.trunkSpans[0])->WriteSubAttribute(L"spno", L"1");
  ASSERT_TRUE(page.ResolveMacro(&leader, L"first", nullptr, w.web, 0, 0, 0, 0, 0));
  ASSERT_TRUE(page.ResolveMacro(&leader, L"[M:SPORDER]", nullptr, w.web, w.trunk, w.trunkSpans[0], 0, 0, 0));
  // An empty expansion still counts as success but adds no group, so the size stays at 2.
  ASSERT_TRUE(page.ResolveMacro(&leader, L"[M:MHCODE]", nullptr, w.web, 0, 0, 0, 0, 0)) << "no node: empty";
  ASSERT_EQ(2, leader.GetOutTextListSize2());
  // The group resolved last stands at index 0, which pushes "first" to index 1.
  EXPECT_EQ(L"1", leader.GetOutTextList2(0)->front().GetText());
  EXPECT_EQ(L"first", leader.GetOutTextList2(1)->front().GetText());
  // A kind outside the range fails and leaves the leader's groups as they were, even though the
  // text itself is not empty.
  EXPECT_FALSE(page.ResolveMacro(&leader, L"x", nullptr, w.web, 0, 0, 0, 11, 0));
  EXPECT_EQ(2, leader.GetOutTextListSize2());
}

}  // namespace
