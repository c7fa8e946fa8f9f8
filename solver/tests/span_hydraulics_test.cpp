// Flows, velocities and water depth of a span on a small store: the peak coefficient table, the
// velocity increase, the part-full velocity iteration and the depth taken from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

constexpr double kPi = 3.14159265358979;

class SpanHydraulicsTest : public SpanStoreTest {
 protected:
  // A route of one span on a circular pipe of diameter d with its full-section design values,
  // Manning's formula and roughness 0.013.
  int32_t PipeSpan(double d, KeyValueArray extra = {}) {
    const std::wstring name = Pipe(L"P", FormatW(L"%.6f", d).c_str(), L"0.05");
    std::wstring kind;
    CPipe* pipe = store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(name, kind, nullptr)));
    const double r = d / 2.0;
    pipe->WriteSubAttributeDouble(L"pewamng", kPi * r * r, 13);
    pipe->WriteSubAttributeDouble(L"pewpmng", 2.0 * kPi * r, 13);
    pipe->WriteSubAttributeInt(L"perate", 1);
    pipe->WriteSubAttributeDouble(L"penv", 0.013, 13);
    // Designed to run at most 80 % deep.
    store.GetSectionObjectOriginal(store.GetSectionId(L"KP"))->WriteSubAttribute(L"sewdepth", L"80");
    KeyValueArray pairs{CKeyValue(L"spsecrecname", name), CKeyValue(L"spcvtype", L"1")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return Spans(Route(L"1"), {50.0}, pairs)[0];
  }
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    sink.ErrOutInit(L"", -1, 1, &pane);
  }
  void Load(CSpanCale& span, int32_t id) { ASSERT_EQ(span.SpanCaleInit(&store, &sink, id, false, false), 1); }
  CCalcfig* Figures() {
    IdList figures;
    EXPECT_TRUE(store.GetCalcfigIdList(web, figures));
    return store.GetCalcfigObjectOriginal(figures.front());
  }
  // The texts put out since the last call, each reduced to whether it holds the wanted words.
  bool Said(const wchar_t* words) {
    bool found = false;
    for (const std::wstring& text : pane.shownTexts) found = found || text.find(words) != std::wstring::npos;
    return found;
  }

  CScriptedMessageOutput pane;
  CErrOut sink;
};

// The coefficient is 5.0 below 5 L/s and jumps from 1.47 to 1.44 at 1000 L/s, as the stored
// results of the table were made with.
TEST_F(SpanHydraulicsTest, PeakCoefficientTable) {
  const int32_t id = Spans(Route(L"1"), {50.0})[0];
  CSpanCale span;
  Load(span, id);
  struct Row { double q, k; };
  for (const Row& row : {Row{0.0049, 5.0}, Row{0.005, 2.5}, Row{0.0075, 2.3}, Row{0.75, 1.485},
                         Row{0.99999, 1.4700006}, Row{1.0, 1.44}, Row{3.0, 1.44}}) {
    EXPECT_NEAR(span.cal_kch(row.q), row.k, 1e-9) << row.q;
    EXPECT_NEAR(span.GetIncrq2val(), row.k, 1e-9) << row.q;
  }
  // The first peak factor scales the flow first when the web turns it on.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbincrqflg", L"1");
  Stored(id)->WriteSubAttribute(L"spincrq1val", L"2");
  span.SpanCaleFree();
  Load(span, id);
  EXPECT_NEAR(span.cal_kch(0.0025), 2.5, 1e-9);
}

TEST_F(SpanHydraulicsTest, MinimumFlowIsOneUnitOfTheLastDigit) {
  const int32_t id = Spans(Route(L"1"), {50.0})[0];
  CSpanCale span;
  Load(span, id);
  EXPECT_EQ(span.getMinQr(), 0.0);
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"minqrset", L"1");
  Figures()->WriteSubAttribute(L"cfqrfig", L"3");
  span.SpanCaleFree();
  Load(span, id);
  EXPECT_DOUBLE_EQ(span.getMinQr(), 0.001);
  EXPECT_DOUBLE_EQ(std::max(0.0004, span.getMinQr()), 0.001);
}

TEST_F(SpanHydraulicsTest, VelocityIncreaseStopsAtTheMaximum) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbmaxv", L"3.0");
  const int32_t id = PipeSpan(0.3);
  struct Row { double v; int32_t result; double want; };
  for (const Row& row : {Row{2.7, 1, 2.835}, Row{2.91, 1, 3.0}, Row{3.0, 0, 3.0}, Row{2.99999999999, 0, 2.99999999999}}) {
    Stored(id)->WriteSubAttributeDouble(L"spve", row.v, 13);
    // A fresh sink per row: the sink drops a message that repeats the one before.
    CErrOut rowSink;
    rowSink.ErrOutInit(L"", -1, 1, &pane);
    pane.shownTexts.clear();
    CSpanCale span;
    ASSERT_EQ(span.SpanCaleInit(&store, &rowSink, id, false, false), 1);
    EXPECT_EQ(span.IncreaseVelocity(), row.result) << row.v;
    EXPECT_NEAR(span.getVe(), row.want, 1e-12) << row.v;
    EXPECT_EQ(Said(L"over the maximum flow velocity"), row.result == 0) << row.v;
  }
  // A pressure pipe keeps its standard velocity and cannot be raised.
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"KP"));
  ASSERT_NE(section, nullptr);
  section->WriteSubAttribute(L"seattib", L"1");
  section->WriteSubAttribute(L"sestdv", L"1.5");
  pane.shownTexts.clear();
  CSpanCale span;
  Load(span, id);
  EXPECT_EQ(span.getVe(), 1.5);
  span.setVe(2.0);
  EXPECT_EQ(span.GetSpVe(), 1.5);
  EXPECT_EQ(span.IncreaseVelocity(), 0);
  EXPECT_TRUE(Said(L"velocity of Pressure Pipe"));
}

TEST_F(SpanHydraulicsTest, VelocityAndCapacityAtTheStoredGradient) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbmaxv", L"3.0");
  const int32_t id = PipeSpan(0.3, {CKeyValue(L"spslant", L"5")});
  CSpanCale span;
  Load(span, id);
  const double r = 0.15, area = kPi * r * r;
  const double full = std::pow(r / 2.0, 2.0 / 3.0) * std::sqrt(0.005) / 0.013;
  ASSERT_EQ(span.setVQ(0.0), 1);
  EXPECT_NEAR(span.getVe(), full, 1e-9);
  EXPECT_NEAR(span.GetQu(), area * full, 1e-9);
  EXPECT_EQ(span.GetLastVelocType(), 0);
  double v = -1.0;
  EXPECT_EQ(span.calcVeloc(&v, 1e-5, 0.0), 1);  // flat: no velocity
  EXPECT_EQ(v, 0.0);
  // An actual-velocity span whose full-flow velocity stays below the maximum keeps it.
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"autofullvflg", L"1");
  CSpanCale keep;
  Stored(id)->WriteSubAttribute(L"spveloctype", L"1");
  Stored(id)->WriteSubAttribute(L"splastvetype", L"1");
  Load(keep, id);
  EXPECT_EQ(keep.calcVeloc(&v, 0.005, 0.0), 1);
  EXPECT_NEAR(v, full, 1e-9);
  EXPECT_EQ(keep.GetLastVelocType(), 0);
}

// Manning's part-full velocity by bisection on the depth, independent of the iteration under test.
double PartFullDepth(double d, double n, double gradient, double flow) {
  const double r = d / 2.0;
  auto q = [&](double h) {
    const double theta = 2.0 * std::acos((r - h) / r);
    const double a = r * r * (theta - std::sin(theta)) / 2.0;
    const double p = r * theta;
    return a / n * std::pow(a / p, 2.0 / 3.0) * std::sqrt(gradient);
  };
  double lo = 1e-9, hi = d * 0.8;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (q(mid) < flow ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

TEST_F(SpanHydraulicsTest, PartFullVelocityAndWaterDepth) {
  const int32_t id = PipeSpan(0.3, {CKeyValue(L"spqrall", L"0.02"), CKeyValue(L"spve", L"1.0"),
                                    CKeyValue(L"spslant", L"5"), CKeyValue(L"spveloctype", L"1"),
                                    CKeyValue(L"splastvetype", L"0")});
  Figures()->WriteSubAttribute(L"cfwdepthfig", L"4");
  Figures()->WriteSubAttribute(L"cfwdepthmode", L"3");
  CSpanCale span;
  Load(span, id);
  double v = 0.0;
  ASSERT_EQ(span.calcVj(&v, 0.005, 10.0, 1), 1);
  const double h = PartFullDepth(0.3, 0.013, 0.005, 0.02);
  const double r = 0.15, theta = 2.0 * std::acos((r - h) / r);
  const double area = r * r * (theta - std::sin(theta)) / 2.0;
  EXPECT_NEAR(v, 0.02 / area, 0.002);
  double depth = 0.0;
  ASSERT_EQ(span.calcWaterDepth(&depth), 1);
  EXPECT_NEAR(depth, h, 1e-3);
  EXPECT_TRUE(span.set_WaterDepth());
  EXPECT_NEAR(span.GetSpCalcDouble(L"spvacnextinv"), depth, 1e-12);

  // A flat span carries nothing; an unknown velocity type has no depth and writes 0.
  EXPECT_EQ(span.calcVj(&v, 1e-5, 10.0, 1), 1);
  EXPECT_EQ(v, 0.0);
  span.SetLastVelocType(3);
  EXPECT_EQ(span.calcWaterDepth(&depth), 0);
  EXPECT_FALSE(span.set_WaterDepth());
  EXPECT_EQ(span.GetSpCalcDouble(L"spvacnextinv"), 0.0);
  EXPECT_EQ(span.calcWaterDepthOver(&depth), -1);
  // A stored velocity of 0 gives depth 0, and the over-full test says so.
  span.SetLastVelocType(1);
  span.setVe(0.0);
  EXPECT_EQ(span.calcWaterDepth(&depth), 1);
  EXPECT_EQ(depth, 0.0);
  EXPECT_EQ(span.calcWaterDepthOver(&depth), 0);
  EXPECT_EQ(depth, 0.0);
  EXPECT_TRUE(Said(L"Provisional depth by current velocity of 0.0"));
  // At 0.9 m/s the flow stays below the design depth; at 0.2887 m/s it needs 98 % of the bore.
  span.setVe(0.9);
  EXPECT_EQ(span.calcWaterDepthOver(&depth), 0);
  EXPECT_GT(depth, 0.0);
  span.setVe(0.2887);
  EXPECT_EQ(span.calcWaterDepthOver(&depth), 2) << depth;
}

// Writes the part-full results of a table of flows and gradients for tools/check_part_full.py,
// which recomputes the depths with scipy.
TEST_F(SpanHydraulicsTest, PartFullTableForTheOutsideChecker) {
  const char* path = std::getenv("DW_PART_FULL_DUMP");
  if (path == nullptr) GTEST_SKIP() << "run by tools/check_part_full.py";
  const int32_t id = PipeSpan(0.45, {CKeyValue(L"spve", L"1.0"), CKeyValue(L"spveloctype", L"1"),
                                     CKeyValue(L"splastvetype", L"0")});
  Figures()->WriteSubAttribute(L"cfwdepthmode", L"3");  // depths as computed
  FILE* out = std::fopen(path, "w");
  ASSERT_NE(out, nullptr);
  for (double q : {0.005, 0.02, 0.05, 0.1}) {
    for (double slope : {1.5, 3.0, 8.0, 20.0}) {
      Stored(id)->WriteSubAttributeDouble(L"spqrall", q, 13);
      Stored(id)->WriteSubAttributeDouble(L"spslant", slope, 13);
      CSpanCale span;
      Load(span, id);
      double v = 0.0;
      ASSERT_EQ(span.calcVj(&v, slope / 1000.0, 10.0, 1), 1);
      double depth = 0.0;
      ASSERT_EQ(span.calcWaterDepthAdd(&depth, q / v), 1);
      std::fprintf(out, "%.13f %.13f %.13f %.13f %.13f %.13f\n", 0.45, 0.013, slope / 1000.0, q, v, depth);
    }
  }
  std::fclose(out);
}

TEST_F(SpanHydraulicsTest, InvertsAlongTheSpan) {
  const int32_t id = Spans(Route(L"1"), {10.0}, {CKeyValue(L"uppercentinv", L"5.0"),
                                                  CKeyValue(L"lowercentinv", L"4.97"),
                                                  CKeyValue(L"spslant", L"2.5")})[0];
  CSpanCale span;
  Load(span, id);
  double level = 0.0;
  ASSERT_TRUE(span.SpanHeightAt(4.1, &level));  // 10.25 mm rounds to 10 mm half up
  EXPECT_NEAR(level, 4.99, 1e-12);
  ASSERT_TRUE(span.SpanHeightAt2(5.0, &level));  // the straight line between the inverts
  EXPECT_NEAR(level, 4.985, 1e-12);
  EXPECT_EQ(span.get_UpperFixState(), 0);
  EXPECT_EQ(span.get_LowerFixState(), 0);
  span.SetFixLowerInv(1);
  EXPECT_EQ(span.get_LowerFixState(), 1);
  span.SetFixUpperCover(1);
  EXPECT_EQ(span.get_UpperFixState(), 1);
}

// One invert from the other: cut, round up, or the web's drop rounding; the web's drop wins the
// lower end when the mode's drop is the other side of it.
TEST_F(SpanHydraulicsTest, InvertsFromEachOther) {
  const int32_t id = Spans(Route(L"1"), {10.0}, {CKeyValue(L"uppercentinv", L"5.0"),
                                                  CKeyValue(L"lowercentinv", L"4.0"),
                                                  CKeyValue(L"spslant", L"2.5004")})[0];
  CSpanCale span;
  Load(span, id);
  struct Row {
    int32_t mode;
    int32_t result;
    double lower;
  } rows[] = {{1, 0, 4.975}, {2, 1, 4.975}, {0, 0, 4.975}};  // 25.004 mm: cut 25, up 26, web 25
  for (const Row& row : rows) {
    span.SetLowCentInv(4.0);
    EXPECT_EQ(span.set_LowerHi(row.mode), row.result) << row.mode;
    EXPECT_NEAR(span.GetLowCentInv(), row.lower, 1e-12) << row.mode;
  }
  span.SetSlant(2.5);
  EXPECT_EQ(span.set_LowerHi(1), 0);
  EXPECT_NEAR(span.GetLowCentInv(), 4.975, 1e-12);
  span.SetSlant(2.5004);
  ASSERT_TRUE(span.set_UpperHi(2));  // 26 mm up from the lower end
  EXPECT_NEAR(span.GetUpperCentInv(), 5.001, 1e-12);
  span.SetFixUpperInv(1);
  ASSERT_TRUE(span.set_UpperHi(1));
  EXPECT_NEAR(span.GetUpperCentInv(), 5.001, 1e-12);
  span.SetFixLowerInv(1);
  span.set_LowerHi(0);
  EXPECT_NEAR(span.GetLowCentInv(), 4.975, 1e-12);
  int32_t gl = -1;
  EXPECT_EQ(span.get_deepgl(gl, 0), 0);
  EXPECT_EQ(gl, 0);
}

TEST_F(SpanHydraulicsTest, InfiltrationTotalAddsSpanAndManhole) {
  const int32_t id = Spans(Route(L"1"), {10.0}, {CKeyValue(L"sppenet", L"0.01"), CKeyValue(L"sppene", L"0.002")})[0];
  store.GetNodeObjectOriginal(static_cast<int32_t>(Stored(id)->GetUpperNodeId()))->WriteSubAttribute(L"ndpene", L"0.003");
  CSpanCale span;
  Load(span, id);
  span.up_peneT();
  EXPECT_NEAR(span.GetPeneT(), 0.015, 1e-15);
}

// The gradient for 1 m/s full in a 0.5 m pipe: R = 0.125, R^(2/3) = 0.25, so
// I = (1 x 0.013 / 0.25)^2 = 0.002704.
TEST_F(SpanHydraulicsTest, GradientForAVelocity) {
  const int32_t id = PipeSpan(0.5);
  CSpanCale span;
  Load(span, id);
  double gradient = 0.0;
  ASSERT_EQ(span.calcVrev(&gradient, 1.0, 0.0, 1e-5), 1);
  EXPECT_NEAR(gradient, 0.002704, 1e-7);
  ASSERT_EQ(span.calcVrev(&gradient, 2.5, 0.0, 1e-5), 1);
  EXPECT_NEAR(gradient, 0.002704 * 6.25, 1e-6);
  // A pressure pipe runs at its standard velocity whatever the gradient: no gradient to find.
  store.GetSectionObjectOriginal(store.GetSectionId(L"KP"))->WriteSubAttribute(L"seattib", L"1");
  CSpanCale pressure;
  Load(pressure, id);
  gradient = -1.0;
  EXPECT_EQ(pressure.calcVrev(&gradient, 1.0, 0.0, 1e-5), 1);
  EXPECT_EQ(gradient, 0.0);
}

// Friction gradient of 0.1 m3/s in a full 0.5 m pipe: s = 0.013 x 0.1 / (0.19635 x 0.25) =
// 0.026483, s^2 x 1000 = 0.70136 -> 0.701 at three digits; two barrels share the flow.
TEST_F(SpanHydraulicsTest, FrictionGradientOfTheGradeLine) {
  const int32_t id = PipeSpan(0.5, {CKeyValue(L"spqrall", L"0.1")});
  Figures()->WriteSubAttribute(L"cfdhfig", L"3");
  CSpanCale span;
  Load(span, id);
  EXPECT_NEAR(span.MWCalcGradient(), 0.000701, 1e-15);
  std::wstring kind;
  store.GetPipeObjectOriginal(static_cast<int32_t>(store.GetSectRecId(L"P", kind, nullptr)))
      ->WriteSubAttributeInt(L"perate", 2);
  CSpanCale twin;
  Load(twin, id);
  EXPECT_NEAR(twin.MWCalcGradient(), 0.000175, 1e-15);  // 0.70136 / 4
}

TEST_F(SpanHydraulicsTest, CapacityAreaOfANamedSection) {
  const int32_t id = PipeSpan(0.5);
  CSpanCale span;
  Load(span, id);
  EXPECT_NEAR(span.getWaforQu(L"P"), kPi * 0.0625, 1e-12);
  EXPECT_EQ(span.getWaforQu(L""), 0.0);
  EXPECT_EQ(span.getWaforQu(L"NONE"), 0.0);
  EXPECT_TRUE(Said(L"Cannot find Section code[NONE]."));
}

TEST_F(SpanHydraulicsTest, PlainMeanOfAnEmptyListIsUndefined) {
  const int32_t id = Spans(Route(L"1"), {10.0})[0];
  CSpanCale span;
  Load(span, id);
  bool defined = true;
  EXPECT_EQ(span.get_TanaveRRatio({}, &defined), 0.0);
  EXPECT_FALSE(defined);
  // A set whose coefficient set is unknown gives 0 with 2421.
  CAreaSet unknown;
  unknown.WriteSubAttribute(L"asratiosetnum", L"77");
  EXPECT_EQ(span.get_TanaveRRatio({&unknown}, &defined), 0.0);
  EXPECT_FALSE(defined);
  EXPECT_TRUE(Said(L"Failed to get Coefficient set number."));
}

// A storm web with the rational method whose coefficient set runs off at 0.5.
class StormFlowTest : public SpanHydraulicsTest {
 protected:
  void SetUp() override {
    disposalType = 2;
    SpanHydraulicsTest::SetUp();
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1")});
  }
  int32_t StormSpan(KeyValueArray extra = {}) {
    const int32_t route = Route(L"1");
    KeyValueArray pairs{CKeyValue(L"calcstylename", L"QR1")};
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    return Spans(route, {40.0}, pairs)[0];
  }
};

// When the flow cannot hold what the manhole and the span would let in, the manhole takes what
// is left above the minimum flow and the span nothing.
TEST_F(StormFlowTest, InfiltrationIsBoundedByTheFlow) {
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"minqrset", L"1");
  Figures()->WriteSubAttribute(L"cfqrfig", L"3");
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbpeneflg", L"1");
  const int32_t id = StormSpan({CKeyValue(L"spqin", L"0.049"), CKeyValue(L"sppenet", L"0.02")});
  CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(Stored(id)->GetRouteId()));
  route->WriteSubAttribute(L"rtpeneconh", L"1");
  route->WriteSubAttribute(L"rtpeneconi", L"1");
  store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"mhpene", L"144")});
  const int32_t upper = static_cast<int32_t>(Stored(id)->GetUpperNodeId());
  store.GetNodeObjectOriginal(upper)->WriteSubAttribute(L"manholecode", L"M1");
  CSpanCale span;
  Load(span, id);
  EXPECT_NEAR(span.cal_nodepene(), 0.04, 1e-12);
  ASSERT_EQ(span.setQrAll(), 1);
  EXPECT_NEAR(span.GetQrR(), 0.001, 1e-12);  // no area: the minimum flow
  EXPECT_EQ(span.GetQrS(), 0.0);              // a storm web has no sewage flow
  EXPECT_NEAR(span.GetQrAllT(), 0.05, 1e-12);
  EXPECT_NEAR(span.GetQrAll(true), 0.05, 1e-12);
  ASSERT_EQ(span.SpanCaleUpDate(), 1);
  EXPECT_NEAR(store.GetNodeObjectOriginal(upper)->GetSubAttributeDouble(L"ndpene", -1), 0.029, 1e-12);
  EXPECT_EQ(Stored(id)->GetSubAttributeDouble(L"sppene", -1), 0.0);
}

TEST_F(StormFlowTest, PeakFactorsAndMargin) {
  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"wbincrq2flg", L"2");
  Figures()->WriteSubAttribute(L"cfqrfig", L"4");
  const int32_t id = StormSpan({CKeyValue(L"spqin", L"0.1"), CKeyValue(L"spincrq2val", L"0"),
                                CKeyValue(L"spqu", L"0.12")});
  CSpanCale span;
  Load(span, id);
  ASSERT_EQ(span.setQrAll(), 1);
  EXPECT_NEAR(span.GetQrAll(true), 0.1, 1e-12);  // a second factor of 0 counts as 1
  span.setQRatio();
  EXPECT_NEAR(span.GetMargin(), 20.0, 1e-9);
  span.SetQrAll(0.0);
  span.setQRatio();
  EXPECT_EQ(span.GetMargin(), 1000000.0);
}

// A mountain inflow far above the span sets a longer inflow time by Kerby's formula.
TEST_F(StormFlowTest, MountainInflowTimeByKerby) {
  EXPECT_NEAR(CSpanCale::KerbyMinutes(100, 0.2, 0.01), 17.11, 0.005);
  const int32_t id = StormSpan();
  const int32_t route = static_cast<int32_t>(Stored(id)->GetRouteId());
  store.CreateMountInq(route, KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtlength", L"100"),
                                            CKeyValue(L"mtlateratio", L"0.2"), CKeyValue(L"mtslant", L"0.01")});
  CSpanCale span;
  Load(span, id);
  double seconds = 0.0;
  ASSERT_EQ(span.getFinTime(&seconds), 1);
  EXPECT_NEAR(seconds, CSpanCale::KerbyMinutes(100, 0.2, 0.01) * 60.0, 1e-9);
  // A flat mountain slope has no overland time.
  span.GetlstMountInq()->front()->WriteSubAttribute(L"mtslant", L"0");  // the stored record
  CSpanCale flat;
  Load(flat, id);
  EXPECT_EQ(flat.getFinTime(&seconds), 0);
  EXPECT_TRUE(Said(L"the gradient value is invalid"));
}

}  // namespace
}  // namespace dw::test
