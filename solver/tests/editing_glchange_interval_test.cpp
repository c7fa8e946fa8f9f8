// The editing engine's change points at intervals along routes and their station numbers, with
// the renumbering list as the person reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/tests/editing_fixture.h"
#include "test_support/scratch_folder.h"

namespace dw::test {
namespace {

class EditingGlchangeIntervalTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    // 30 m then 25 m, ground 10.0 - 13.0 - 15.5 (the lower node).
    routeC = Route(L"R-3");
    const std::vector<int32_t> nodes{GroundNode(0.0), GroundNode(0.0), GroundNode(15.5)};
    spansC = Chain(routeC, nodes, {30.0, 25.0}, {10.0, 13.0});
  }
  // The created points as (span, distance) in creation order.
  std::vector<std::pair<int32_t, double>> Created() {
    IdList added;
    engine.GetAddGlchIDList(added);
    std::vector<std::pair<int32_t, double>> out;
    for (const int32_t id : added) {
      const CGlChange* p = store.GetGlChangeObjectOriginal(id);
      out.emplace_back(p->GetSubAttributeInt(L"glspanid", 0), Attr(p, L"gldist"));
    }
    return out;
  }
  bool Interval(const IdList& routes, double interval, int32_t direction) {
    return engine.CreateGlchangeInterval(&store, web, routes, interval, 0, direction, 2, nullptr);
  }
  // The list as an outside reader decodes it (iconv from code page 932 to UTF-8).
  static std::string DecodedList(const CMemoryByteOutput& bytes) {
    const std::filesystem::path folder = ScratchFolder(DW_TEST_OUT);
    WriteWholeFile(folder / "ReNumGlchnage.txt", bytes.Bytes());
    const std::string command = "iconv -f CP932 -t UTF-8 '" + (folder / "ReNumGlchnage.txt").string() + "' > '" +
                                (folder / "decoded.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadWholeFile(folder / "decoded.txt");
  }
  CScriptedMessageOutput pane;
  CMessageOutputScope scope{pane};
  CProSimEx engine;
  int32_t routeC = 0;
  std::vector<int32_t> spansC;
};

TEST_F(EditingGlchangeIntervalTest, IntervalCarriesAcrossNodes) {
  using Points = std::vector<std::pair<int32_t, double>>;
  ASSERT_TRUE(Interval({routeC}, 20.0, 0));
  EXPECT_EQ(Created(), (Points{{spansC[0], 20.0}, {spansC[1], 10.0}}));
  IdList created;
  engine.GetAddGlchIDList(created);
  const CGlChange* first = store.GetGlChangeObjectOriginal(created.front());
  EXPECT_NEAR(Attr(first, L"glelev"), 12.0, 1e-9);  // 10.0 to 13.0 over 30 m, at 20 m
  EXPECT_EQ(first->GetSubAttribute(L"glhilevel"), L"1");
  EXPECT_EQ(first->GetSubAttribute(L"glspannum"), L"1");
  EXPECT_TRUE(first->GetSubAttribute(L"cx").empty());  // plan positions only on request

  // From the end: 5 m into the 25 m span, then 15 m into the 30 m span.
  CProSimEx fromEnd;
  ASSERT_TRUE(fromEnd.CreateGlchangeInterval(&store, web, {routeC}, 20.0, 1, 1, 2, nullptr));
  IdList added;
  fromEnd.GetAddGlchIDList(added);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_DOUBLE_EQ(Attr(store.GetGlChangeObjectOriginal(added.front()), L"gldist"), 5.0);
  EXPECT_DOUBLE_EQ(Attr(store.GetGlChangeObjectOriginal(added.back()), L"gldist"), 15.0);
}

TEST_F(EditingGlchangeIntervalTest, WholeIntervalsAndExistingPoints) {
  using Points = std::vector<std::pair<int32_t, double>>;
  // 15 m: a point at 15 falls on the node, so it goes to distance 0 of the next span.
  ASSERT_TRUE(Interval({routeC}, 15.0, 0));
  EXPECT_EQ(Created(), (Points{{spansC[0], 15.0}, {spansC[1], 0.0}, {spansC[1], 15.0}}));
  // A second run finds them all in place and creates nothing.
  CProSimEx again;
  ASSERT_TRUE(again.CreateGlchangeInterval(&store, web, {routeC}, 15.0, 0, 0, 2, nullptr));
  IdList added;
  again.GetAddGlchIDList(added);
  EXPECT_TRUE(added.empty());
  // An interval that does not advance is refused rather than walked forever.
  EXPECT_FALSE(again.CreateGlchangeInterval(&store, web, {routeC}, 0.0, 0, 0, 2, nullptr));
  EXPECT_FALSE(again.CreateGlchangeInterval(&store, web, {routeC}, -5.0, 0, 0, 2, nullptr));
}

TEST_F(EditingGlchangeIntervalTest, UnconnectedRouteStartsAfresh) {
  // R-2 (15 + 10 m) flows into R-1, so its last 15 m carry on into R-1; R-3 joins neither and
  // starts afresh.
  store.GetRouteObjectOriginal(routeB)->SetConnectId(static_cast<uint32_t>(routeA));
  ASSERT_TRUE(Interval({routeB, routeA, routeC}, 20.0, 0));
  std::map<int32_t, std::vector<double>> bySpan;
  for (const auto& [span, d] : Created()) bySpan[span].push_back(d);
  EXPECT_EQ(bySpan[spansB[1]], std::vector<double>{5.0});
  EXPECT_EQ(bySpan[spansA[0]], (std::vector<double>{15.0}));  // 5 m carried from R-2
  EXPECT_EQ(bySpan[spansC[0]], std::vector<double>{20.0});    // afresh, though R-1 ended 5 m short
}

TEST_F(EditingGlchangeIntervalTest, RenumberingAndItsList) {
  const int32_t a = GlChange(routeC, 1, 5.0, 0, 1, 10.0);
  const int32_t fixed = GlChange(routeC, 1, 10.0, 0, 1, 10.0);
  const int32_t b = GlChange(routeC, 2, 3.0, 0, 1, 10.0, 1);
  store.GetGlChangeObjectOriginal(fixed)->WriteSubAttribute(L"glfixflg", L"1");
  store.GetGlChangeObjectOriginal(fixed)->WriteSubAttribute(L"glstationno", L"K9");
  store.GetGlChangeObjectOriginal(a)->WriteSubAttribute(L"glstationno", L"No.1");

  CMemoryByteOutput bytes;
  CEncodedWriter list(bytes, 13);  // the system's lists: code page 932, CR LF
  ASSERT_TRUE(engine.GlchangeReNumber(&store, web, {routeC}, L"P", 1, L"", 0, &list, 2, nullptr));
  EXPECT_EQ(store.GetGlChangeObjectOriginal(a)->GetSubAttribute(L"glstationno"), L"P1");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(fixed)->GetSubAttribute(L"glstationno"), L"K9");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(b)->GetSubAttribute(L"glstationno"), L"P3");
  IdList updated;
  engine.GetUpGlchIDList(updated);
  EXPECT_EQ(updated, (IdList{a, b}));

  EXPECT_EQ(DecodedList(bytes),
            "NO    :        Old          New\r\n"
            "     1:       No.1           P1\r\n"
            "     2:                      P3\r\n");

  // From the end, without a list.
  ASSERT_TRUE(engine.GlchangeReNumber(&store, web, {routeC}, L"S-", 10, L"*", 1, nullptr, 2, nullptr));
  EXPECT_EQ(store.GetGlChangeObjectOriginal(b)->GetSubAttribute(L"glstationno"), L"S-10*");
  EXPECT_EQ(store.GetGlChangeObjectOriginal(a)->GetSubAttribute(L"glstationno"), L"S-12*");
}

// Japanese station numbers take two columns a character in the code page the list is read in:
// the columns stay aligned byte for byte.
TEST_F(EditingGlchangeIntervalTest, RenumberingListPadsByCodePageBytes) {
  const int32_t a = GlChange(routeC, 1, 5.0, 0, 1, 10.0);
  const int32_t b = GlChange(routeC, 2, 3.0, 0, 1, 10.0, 1);
  store.GetGlChangeObjectOriginal(a)->WriteSubAttribute(L"glstationno", L"測点1");
  store.GetGlChangeObjectOriginal(b)->WriteSubAttribute(L"glstationno", L"No.2");
  CMemoryByteOutput bytes;
  CEncodedWriter list(bytes, 13);
  ASSERT_TRUE(engine.GlchangeReNumber(&store, web, {routeC}, L"新", 1, L"号", 0, &list, 2, nullptr));

  EXPECT_EQ(DecodedList(bytes),
            "NO    :        Old          New\r\n"
            "     1:      測点1        新1号\r\n"
            "     2:       No.2        新2号\r\n");
  // Every line is as long in bytes, and its separator stands at the same byte.
  std::string text = bytes.Bytes();
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos; start = end + 2, end = text.find("\r\n", start)) {
    EXPECT_EQ(end - start, 31u);
    EXPECT_EQ(text.substr(start + 18, 3), "   ");
  }
}

// An interval that would put more than a million points on one span is refused before anything
// is made, with the run's failure message.
TEST_F(EditingGlchangeIntervalTest, AbsurdlyManyPointsAreRefused) {
  store.GetSpanObjectOriginal(spansC[1])->WriteSubAttribute(L"splength", L"1e30");
  const size_t before = store.GetGlChangeDb().GetCount();
  // Output mode 0: the run's lines go to the message pane.
  EXPECT_FALSE(engine.CreateGlchangeInterval(&store, web, {routeC}, 1.0, 0, 0, 0, nullptr));
  EXPECT_EQ(store.GetGlChangeDb().GetCount(), before);
  IdList added;
  engine.GetAddGlchIDList(added);
  EXPECT_TRUE(added.empty());
  ASSERT_FALSE(pane.shownTexts.empty());
  EXPECT_NE(pane.shownTexts.back().find(L"1,000,000"), std::wstring::npos);
  // With a sound length the same run makes its points.
  store.GetSpanObjectOriginal(spansC[1])->WriteSubAttribute(L"splength", L"25");
  EXPECT_TRUE(Interval({routeC}, 10.0, 0));
  engine.GetAddGlchIDList(added);
  EXPECT_EQ(added.size(), 5u);
}

// Division of pressure pipes at their planned change points, as the preparatory scan asks for
// it: R-1's first span (30 m, ground 12.0 to 13.0) is a pressure pipe of a fixed section.
class DivisionRun : public CProSimEx {
 public:
  bool Begin(CObjectManager* store, int32_t webId) {
    return BeginRun(store, webId, RunSettings{L"", 2, nullptr, nullptr, nullptr});
  }
  using CProSimEx::DivideSpanAtGl;
};

class EditingPressureDivisionTest : public EditingStoreTest {
 protected:
  void SetUp() override {
    EditingStoreTest::SetUp();
    store.GetWebObjectOriginal(web)->WriteSubAttribute(L"divconveyflg", L"1");
    store.GetSectionObjectOriginal(store.GetSectionId(L"HP"))->WriteSubAttribute(L"seattib", L"1");
    CSpan* pipe = Stored(spansA[0]);
    pipe->WriteSubAttribute(L"spsecrecname", L"D300");
    pipe->WriteSubAttribute(L"secrecfixflg", L"1");
    atStart = GlChange(routeA, 1, 0.0, 0, 1, 12.0);
    middle = GlChange(routeA, 1, 12.5, 0, 1, 12.2);
    atEnd = GlChange(routeA, 1, 30.0, 0, 1, 13.0);
    existing = GlChange(routeA, 1, 20.0, 0, 1, 14.0, 1);  // existing ground only: never divides
  }
  IdList RouteSpans() {
    IdList spans;
    EXPECT_TRUE(store.GetSortSpanInRoute(routeA, spans, false));
    return spans;
  }
  std::vector<double> Lengths() {
    std::vector<double> out;
    for (const int32_t id : RouteSpans()) out.push_back(Attr(Stored(id), L"splength"));
    return out;
  }
  CGlChange* Point(int32_t id) { return store.GetGlChangeObjectOriginal(id); }
  IdList Loaded(int32_t spanId) {
    IdList ids;
    engine.GetGlchangeSpan(spanId, ids);
    return ids;
  }
  DivisionRun engine;
  int32_t atStart = 0, middle = 0, atEnd = 0, existing = 0;
};

TEST_F(EditingPressureDivisionTest, PressurePipeDividesAtItsPlannedPoint) {
  ASSERT_TRUE(engine.Begin(&store, web));
  ASSERT_TRUE(engine.DivideSpanAtGl());
  // The points at the ends divide nothing: one new node, at 12.5.
  EXPECT_EQ(Lengths(), (std::vector<double>{12.5, 17.5, 25.0, 20.0}));
  const IdList spans = RouteSpans();
  const int32_t second = *std::next(spans.begin());
  const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(second)->GetUpperNodeId()));
  EXPECT_DOUBLE_EQ(Attr(node, L"ndnewgl"), 12.2);  // the point's own planned level
  // The existing ground there, through the existing-ground point: 12.0 + 2.0 * 12.5 / 20.
  EXPECT_DOUBLE_EQ(Attr(node, L"ndoldgl"), 13.25);
  EXPECT_DOUBLE_EQ(Attr(Stored(second), L"newgl"), 12.2);
  // The dividing point now starts the second piece and has left the run's points; the other
  // points stay loaded where they now lie.
  EXPECT_EQ(Point(middle)->GetSubAttributeInt(L"glspanid", 0), second);
  EXPECT_DOUBLE_EQ(Attr(Point(middle), L"gldist"), 0.0);
  EXPECT_EQ(Loaded(spansA[0]), (IdList{atStart}));
  EXPECT_EQ(Loaded(second), (IdList{existing, atEnd}));
  EXPECT_DOUBLE_EQ(Attr(Point(existing), L"gldist"), 7.5);
}

TEST_F(EditingPressureDivisionTest, OnlyFreePressurePipesOfDividingWebsAreDivided) {
  struct Case {
    const char* name;
    CPipeObject* record;
    const wchar_t* key;
    const wchar_t* value;
  };
  const int32_t section = store.GetSectionId(L"HP");
  const Case cases[] = {
      {"web does not divide", store.GetWebObjectOriginal(web), L"divconveyflg", L"0"},
      {"route's span count fixed", store.GetRouteObjectOriginal(routeA), L"spanfigfixflg", L"1"},
      {"gravity section", store.GetSectionObjectOriginal(section), L"seattib", L"0"},
      {"section not fixed", Stored(spansA[0]), L"secrecfixflg", L"0"},
      {"lower level fixed", Stored(spansA[0]), L"lowerinvfixflg", L"1"},
      {"lower cover fixed", Stored(spansA[0]), L"lowercoverfixflg", L"1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring before = c.record->GetSubAttribute(c.key);
    c.record->WriteSubAttribute(c.key, c.value);
    DivisionRun run;
    ASSERT_TRUE(run.Begin(&store, web));
    EXPECT_TRUE(run.DivideSpanAtGl());
    EXPECT_EQ(Lengths(), (std::vector<double>{30.0, 25.0, 20.0}));
    c.record->WriteSubAttribute(c.key, before);
  }
}

TEST_F(EditingPressureDivisionTest, PointPastTheSpanEndIsPassedOver) {
  ASSERT_TRUE(engine.Begin(&store, web));
  // The span was shortened after its points were placed: the one at 12.5 now lies past its end
  // and would leave a last piece of -2.5 m.
  Stored(spansA[0])->WriteSubAttribute(L"splength", Text(10.0));
  const std::wstring pointBefore = Point(middle)->GetSubAttribute(L"gldist");
  ASSERT_TRUE(engine.DivideSpanAtGl());
  EXPECT_EQ(Lengths(), (std::vector<double>{10.0, 25.0, 20.0}));
  EXPECT_EQ(Point(middle)->GetSubAttribute(L"gldist"), pointBefore);
  EXPECT_EQ(Point(middle)->GetSubAttributeInt(L"glspanid", 0), spansA[0]);
  EXPECT_EQ(Loaded(spansA[0]), (IdList{atStart, middle, existing, atEnd}));

  // Beside a point on the span, one past the end divides nothing: 12.5 + 17.5, not a third
  // piece of -5 m.
  Stored(spansA[0])->WriteSubAttribute(L"splength", Text(30.0));
  Point(atEnd)->WriteSubAttribute(L"gldist", Text(35.0));
  ASSERT_TRUE(engine.DivideSpanAtGl());
  EXPECT_EQ(Lengths(), (std::vector<double>{12.5, 17.5, 25.0, 20.0}));

  // A pressure pipe of no length with planned points has no piece to give: the division fails.
  DivisionRun again;
  ASSERT_TRUE(again.Begin(&store, web));
  Stored(spansA[0])->WriteSubAttribute(L"splength", Text(0.0));
  EXPECT_FALSE(again.DivideSpanAtGl());
}

}  // namespace
}  // namespace dw::test
