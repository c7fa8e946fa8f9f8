// The hydraulic grade line over a small designed web whose levels are worked out here by hand:
// a main route of four 300 mm pipes (top A, B, C, outlet D) and a branch of one span E entering
// the main route at B's upper manhole. Flows, capacities and velocities are stored as a design
// leaves them, so every level below follows from Manning's full-flow friction gradient and the
// part-full depth of a circle.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/profile_sim.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

constexpr double kGradePi = 3.14159265358979;
constexpr double kD = 0.3;
constexpr double kN = 0.013;
constexpr double kVelocity = 0.5;

// Manning's friction gradient of the flow at the full 300 mm section.
double FullFlowGradient(double q) {
  const double area = kGradePi * kD * kD / 4.0;
  const double radius = kD / 4.0;
  const double s = kN * q / (area * std::pow(radius, 2.0 / 3.0));
  return s * s;
}

// The depth at which the flow at the stored velocity fills the circle's segment.
double GradePartFullDepth(double q) {
  const double wanted = q / kVelocity;
  const double r = kD / 2.0;
  double lo = 0.0;
  double hi = kD;
  for (int i = 0; i < 200; ++i) {
    const double h = (lo + hi) / 2.0;
    const double area = r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2.0 * r * h - h * h);
    (area < wanted ? lo : hi) = h;
  }
  return (lo + hi) / 2.0;
}

struct SpanData {
  double length, upper, lower, flow;
};

// Top to bottom; D carries more than its capacity of 0.07.
constexpr SpanData kA{40.0, 11.20, 11.00, 0.01};
constexpr SpanData kB{60.0, 10.68, 10.60, 0.03};
constexpr SpanData kC{40.0, 10.50, 10.30, 0.05};
constexpr SpanData kD_{50.0, 10.20, 10.00, 0.08};
constexpr SpanData kE{30.0, 11.10, 10.95, 0.02};
constexpr double kCapacity = 0.07;

class GradeLineTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    Pipe(L"P300", L"0.300000", L"0.05");
    std::wstring kind;
    CPipe* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P300", kind, nullptr)));
    for (const wchar_t* key : {L"pewamng", L"pewaktr"}) pipe->WriteSubAttributeDouble(key, kGradePi * kD * kD / 4.0, 13);
    for (const wchar_t* key : {L"pewpmng", L"pewpktr"}) pipe->WriteSubAttributeDouble(key, kGradePi * kD, 13);
    pipe->WriteSubAttributeInt(L"perate", 1);
    pipe->WriteSubAttributeDouble(L"penv", kN, 13);
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* digits = store.GetCalcfigObjectOriginal(figures.front());
    for (const wchar_t* key : {L"cfdhfig", L"cfwdepthfig"}) digits->WriteSubAttribute(key, L"9");
    for (const wchar_t* key : {L"cfdhmode", L"cfwdepthmode"}) digits->WriteSubAttribute(key, L"0");

    mainRoute = Route(L"1");
    branchRoute = Route(L"2");
    const std::vector<int32_t> main = Spans(mainRoute, {kA.length, kB.length, kC.length, kD_.length});
    a = main[0];
    b = main[1];
    c = main[2];
    d = main[3];
    e = Spans(branchRoute, {kE.length}).front();
    Stored(e)->SetLowerNodeId(Stored(b)->GetUpperNodeId());
    store.GetRouteObjectOriginal(branchRoute)->SetConnectId(static_cast<uint32_t>(mainRoute));
    for (auto [id, data] : {std::pair{a, kA}, std::pair{b, kB}, std::pair{c, kC}, std::pair{d, kD_}, std::pair{e, kE}}) {
      CSpan* s = Stored(id);
      s->WriteSubAttribute(L"spsecrecname", L"P300");
      s->WriteSubAttributeDouble(L"uppercentinv", data.upper, 13);
      s->WriteSubAttributeDouble(L"lowercentinv", data.lower, 13);
      s->WriteSubAttributeDouble(L"spqrall", data.flow, 13);
      s->WriteSubAttributeDouble(L"spqu", kCapacity, 13);
      s->WriteSubAttributeDouble(L"spve", kVelocity, 13);
      s->WriteSubAttributeInt(L"splastvetype", 1);
    }
    StartLevel(mainRoute, true, 10.40);
    engine.SetSendMesWnd(&pane);
  }

  void StartLevel(int32_t route, bool given, double level) {
    CRoute* r = store.GetRouteObjectOriginal(route);
    r->WriteSubAttributeInt(L"mvwaflg", given ? 1 : 0);
    r->WriteSubAttributeDouble(L"stwalvl", level, 13);
  }
  int32_t Run(int32_t option = 0) {
    CUserInterfaceScope scope(ui);
    return engine.CalcMW2(&store, web, option);
  }
  double Value(int32_t id, const wchar_t* key) { return Stored(id)->GetSubAttributeDouble(key, 0.0); }
  int32_t Flag(int32_t id, const wchar_t* key) { return Stored(id)->GetSubAttributeInt(key, -1); }
  std::string Messages() const {
    std::string all;
    for (const std::wstring& text : pane.shownTexts) all += NarrowForTest(text) + "\n";
    return all;
  }
  static std::string NarrowForTest(const std::wstring& text) {
    std::string out;
    for (wchar_t ch : text) out += ch < 128 ? static_cast<char>(ch) : '?';
    return out;
  }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts)
      if (text.find(words) != std::wstring::npos) return true;
    return false;
  }
  void ExpectLevels(int32_t id, double low, double high, int32_t flowable, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(Value(id, L"mwlow"), low, 1e-6);
    EXPECT_NEAR(Value(id, L"mwhigh"), high, 1e-6);
    EXPECT_EQ(Flag(id, L"mwflowable"), flowable);
  }

  int32_t mainRoute = 0;
  int32_t branchRoute = 0;
  int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
  CProfileSim engine{1};
  CScriptedMessageOutput pane;
  CScriptedUserInterface ui;
};

constexpr wchar_t kBelowCrown[] = L"The start water level is specified lower than the pipe crown at the downstream end.";
constexpr wchar_t kRaised[] = L"Running water level of upstream side was set to the elevation of inside bottom of pipe.";

// Downstream up, each span shows one way its level is set: D runs over capacity from the given
// start level, C is backed up by D's water, B's level is held at its crown because D and C's
// line carried on over B would rise above it, and A runs free above the water below it.
TEST_F(GradeLineTest, LevelsRunFromTheOutletUp) {
  ASSERT_EQ(Run(), 0) << Messages();
  EXPECT_TRUE(Said(L"Start the calculation of Hydraulic gradeline.")) << Messages();
  EXPECT_TRUE(Said(L"Successful calculation of Hydraulic gradeline.")) << Messages();
  EXPECT_FALSE(Said(kBelowCrown)) << Messages();

  const double fallD = kD_.length * FullFlowGradient(kD_.flow);
  const double highD = 10.40 + fallD;
  ExpectLevels(d, 10.40, highD, 1, "D: the start level, over capacity");
  const double fallC = kC.length * FullFlowGradient(kC.flow);
  ASSERT_GT(highD, kC.lower + kD);
  ExpectLevels(c, highD, highD + fallC, 2, "C: under D's water");
  const double crownB = kB.lower + kD;
  ASSERT_LE(highD + fallC, crownB);
  ASSERT_GT(highD + fallC + fallC / kC.length * kB.length, kB.upper + kD);
  const double fallB = kB.length * FullFlowGradient(kB.flow);
  ExpectLevels(b, crownB, crownB + fallB, 2, "B: at its crown");
  const double depthA = GradePartFullDepth(kA.flow);
  ExpectLevels(a, kA.lower + depthA, kA.upper + depthA, 0, "A: free surface");
  // The branch has no start level and hangs on B's grade line: it runs free too.
  const double depthE = GradePartFullDepth(kE.flow);
  ExpectLevels(e, kE.lower + depthE, kE.upper + depthE, 0, "E: free surface under B");

  EXPECT_NEAR(Value(d, L"mwgradient"), FullFlowGradient(kD_.flow), 1e-9);
  EXPECT_NEAR(Value(a, L"mwgradient"), FullFlowGradient(kA.flow), 1e-9);
  for (int32_t id : {a, b, c, d, e}) EXPECT_EQ(Flag(id, L"mwcalcflg"), 1) << id;
}

// The start level at the outlet is used as given, with notices where it is below what the pipe
// or the water below asks for; an upper level under the invert is lifted to it.
TEST_F(GradeLineTest, GivenStartLevelsAreUsedWithTheirNotices) {
  const double fallD = kD_.length * FullFlowGradient(kD_.flow);
  const double fallE = kE.length * FullFlowGradient(kE.flow);
  struct Row {
    const char* what;
    int32_t route;
    double level;
    int32_t span;
    double low, high;
    bool belowCrown, belowRequired, raised;
  };
  const Row rows[] = {
      {"below the outlet crown", mainRoute, 10.25, d, 10.25, 10.25 + fallD, true, false, false},
      {"below the outlet invert too", mainRoute, 9.50, d, 9.50, kD_.upper, true, false, true},
      {"a branch below the water it enters", branchRoute, 11.10, e, 11.10, 11.10 + fallE, false, true, false},
      {"... and below its own invert", branchRoute, 10.96, e, 10.96, kE.upper, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StartLevel(mainRoute, true, 10.40);
    StartLevel(branchRoute, false, 0.0);
    StartLevel(row.route, true, row.level);
    pane.shownTexts.clear();
    ASSERT_EQ(Run(), 0) << Messages();
    EXPECT_NEAR(Value(row.span, L"mwlow"), row.low, 1e-6);
    EXPECT_NEAR(Value(row.span, L"mwhigh"), row.high, 1e-6);
    EXPECT_EQ(Said(kBelowCrown), row.belowCrown) << Messages();
    EXPECT_EQ(Said(L"Lower start level is specified lower than the requested level."), row.belowRequired)
        << Messages();
    EXPECT_EQ(Said(kRaised), row.raised) << Messages();
  }
}

// With the option set, a span whose water below runs free (D over capacity is not held at a
// crown) gets free-surface levels whatever the water below it does.
TEST_F(GradeLineTest, OptionFollowsFreeWaterBelow) {
  ASSERT_EQ(Run(1), 0) << Messages();
  ExpectLevels(d, 10.40, 10.40 + kD_.length * FullFlowGradient(kD_.flow), 1, "D");
  for (auto [id, data, name] : {std::tuple{c, kC, "C"}, std::tuple{b, kB, "B"}, std::tuple{a, kA, "A"}}) {
    const double depth = GradePartFullDepth(data.flow);
    ExpectLevels(id, data.lower + depth, data.upper + depth, 0, name);
  }
}

// A route without a start level needs a computed span below it; the main route has none, so it
// and the branch hanging on it are passed over and keep their earlier grade line.
TEST_F(GradeLineTest, RoutesWithoutAStartOrComputedSpanBelowArePassedOver) {
  StartLevel(mainRoute, false, 0.0);
  Stored(e)->WriteSubAttributeDouble(L"mwhigh", 12.5, 13);
  Stored(e)->WriteSubAttributeInt(L"mwcalcflg", 1);
  ASSERT_EQ(Run(), 0) << Messages();
  for (int32_t id : {a, b, c, d, e}) EXPECT_EQ(Flag(id, L"mwcalcflg"), 0) << id;
  EXPECT_DOUBLE_EQ(Value(e, L"mwhigh"), 12.5);
}

// The older run takes the level from its caller for the start route's outlet (or the outlet's
// crown), marks it held, and reaches every route above the start route without reading the
// routes' start levels or the computed marks.
TEST_F(GradeLineTest, OlderRunStartsWhereTheCallerSays) {
  StartLevel(mainRoute, false, 0.0);
  const double fallD = kD_.length * FullFlowGradient(kD_.flow);
  {
    CUserInterfaceScope scope(ui);
    ASSERT_EQ(engine.CalcMW(&store, web, mainRoute, 10.25, 1, 0), 0) << Messages();
  }
  ExpectLevels(d, 10.25, 10.25 + fallD, 2, "D at the given level");
  EXPECT_FALSE(Said(kBelowCrown)) << Messages();
  EXPECT_NEAR(Value(e, L"mwlow"), kE.lower + GradePartFullDepth(kE.flow), 1e-6);
  for (int32_t id : {a, d, e}) EXPECT_EQ(Flag(id, L"mwcalcflg"), -1) << id;

  {
    CUserInterfaceScope scope(ui);
    ASSERT_EQ(engine.CalcMW(&store, web, mainRoute, 10.25, 0, 0), 0) << Messages();
  }
  ExpectLevels(d, kD_.lower + kD, kD_.lower + kD + fallD, 2, "D at its crown");

  // From the branch only: the main route is left alone.
  Stored(d)->WriteSubAttributeDouble(L"mwlow", 1.0, 13);
  {
    CUserInterfaceScope scope(ui);
    ASSERT_EQ(engine.CalcMW(&store, web, branchRoute, 10.96, 1, 0), 0) << Messages();
  }
  ExpectLevels(e, 10.96, 10.96 + kE.length * FullFlowGradient(kE.flow), 2, "E at the given level");
  EXPECT_DOUBLE_EQ(Value(d, L"mwlow"), 1.0);
  EXPECT_FALSE(Said(L"Lower start level is specified lower than the requested level.")) << Messages();

  // No start route: every route of the web, each outlet without a span below at the level.
  {
    CUserInterfaceScope scope(ui);
    ASSERT_EQ(engine.CalcMW(&store, web, 0, 10.35, 1, 0), 0) << Messages();
  }
  ExpectLevels(d, 10.35, 10.35 + fallD, 2, "D of the whole web");
  EXPECT_NEAR(Value(e, L"mwlow"), kE.lower + GradePartFullDepth(kE.flow), 1e-6);
}

TEST_F(GradeLineTest, CancelAndMissingRoutes) {
  ui.cancelAtPosition = 2;
  EXPECT_EQ(Run(), -1) << Messages();
  EXPECT_TRUE(Said(L"Calculation is aborted by user.")) << Messages();
  EXPECT_FALSE(Said(L"Successful calculation of Hydraulic gradeline.")) << Messages();
  EXPECT_EQ(Flag(b, L"mwcalcflg"), 0);

  const int32_t empty = IdOf(store.CreateWeb(disposalType, KeyValueArray{CKeyValue(L"webname", L"V")}));
  pane.shownTexts.clear();
  CUserInterfaceScope scope(ui);
  EXPECT_EQ(engine.CalcMW2(&store, empty, 0), 1);
  EXPECT_TRUE(Said(L"Failed to get the route data.")) << Messages();
}

// A span that cannot have its grade line stops the run after its own message.
struct Failure {
  const char* name;
  char span;  // 'A' to 'E'
  const wchar_t* key;
  const wchar_t* value;
  const wchar_t* said;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class GradeLineFailureTest : public GradeLineTest, public ::testing::WithParamInterface<Failure> {
 protected:
  int32_t SpanNamed(char name) const {
    const int32_t ids[] = {a, b, c, d, e};
    return ids[name - 'A'];
  }
};

TEST_P(GradeLineFailureTest, StopsTheRun) {
  const Failure& f = GetParam();
  Stored(SpanNamed(f.span))->WriteSubAttribute(f.key, f.value);
  EXPECT_EQ(Run(), 1) << Messages();
  EXPECT_TRUE(Said(f.said)) << Messages();
  EXPECT_TRUE(Said(L"Failed to compute Dynamic level.")) << Messages();
  EXPECT_FALSE(Said(L"Successful calculation of Hydraulic gradeline.")) << Messages();
  // Nothing above the failing span was reached.
  EXPECT_EQ(Flag(a, L"mwcalcflg"), 0);
}

INSTANTIATE_TEST_SUITE_P(Spans, GradeLineFailureTest,
                         ::testing::Values(Failure{"UnknownSection", 'C', L"spsecrecname", L"PX",
                                                   L"Cannot find Section code[PX]."},
                                           Failure{"SpanBelowWithoutLength", 'D', L"splength", L"0",
                                                   L"Span length is invalid."}),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw::test
