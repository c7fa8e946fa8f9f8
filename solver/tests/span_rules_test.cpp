/*
 * Pins the numeric rules that span calculations rest on: rounding of sizes, levels, times and
 * gradients, averaging along a stretch, and the placing of ground points and crossings on a route.
 * The rounding and stretch tests call functions directly with plain numbers. The geometry tests
 * instead build a route and its spans in the store, write attributes onto the stored objects as
 * text, and then load a CSpanCale or pass the ids to free functions. Expected values are worked by
 * hand, so a changed tolerance or tie rule shows up here first.
 */
#include <gtest/gtest.h>

#include "solver/span/gradient_stats.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

// Exposes the protected rounding rules.
class CRules : public CSpanCale {
 public:
  using CSpanCale::FRoundCol;
  using CSpanCale::FRoundCol05;
};

TEST(SpanRoundingTest, ColumnHalfUnitLevelAndTimeRules) {
  struct Col { double v; int32_t digits, mode; double want; };
  // Mode 0 rounds half up, 1 cuts down, 2 goes up, and modes 3 and 5 return the value untouched.
  // Cutting has a tolerance: 1.234999995 is only 5e-9 short of 1.235 and counts as having reached
  // it. An excess of 2e-7 is still enough for mode 2 to go up. Zero or negative digits round to a
  // whole number.
  for (const Col& c : {Col{1.23449, 3, 0, 1.234}, Col{1.23450, 3, 0, 1.235}, Col{1.2349, 3, 1, 1.234},
                       Col{1.234999995, 3, 1, 1.235}, Col{1.2340002, 3, 2, 1.235}, Col{1.23456, 3, 3, 1.23456},
                       Col{1.23456, 3, 5, 1.23456}, Col{2.6, 0, 0, 3.0}, Col{2.6, -2, 0, 3.0}}) {
    EXPECT_DOUBLE_EQ(CRules::FRoundCol(c.v, c.digits, c.mode), c.want) << c.v << " " << c.mode;
  }
  struct Half { double v; int32_t mode; double want; };
  // Results lie on steps of 0.0005. The modes run opposite to FRoundCol: here 1 goes up and 2 goes
  // down. Mode 2 does not switch at the step itself, since 0.0067 still gives 0.006 while 0.0068
  // gives 0.0065.
  for (const Half& h : {Half{0.00612, 0, 0.006}, Half{0.00626, 0, 0.0065}, Half{0.00676, 0, 0.007},
                        Half{0.0061, 1, 0.0065}, Half{0.006, 1, 0.006}, Half{0.0067, 2, 0.006},
                        Half{0.0068, 2, 0.0065}}) {
    EXPECT_NEAR(CRules::FRoundCol05(h.v, h.mode, 3), h.want, 1e-12) << h.v << " " << h.mode;
  }
  CRules rules;
  EXPECT_DOUBLE_EQ(rules.RoundHeight(10.0004994, 0), 10.0);
  EXPECT_DOUBLE_EQ(rules.RoundHeight(10.0005, 0), 10.001);
  // The value is in seconds and the last argument in minutes, so 5 means steps of 300. 330 is 1.1
  // steps and falls to 300, while 450 is exactly 1.5 and goes up to 600. A step of 0 leaves the
  // time as it is.
  EXPECT_DOUBLE_EQ(rules.RoundTime(330, 0, 5), 300);
  EXPECT_DOUBLE_EQ(rules.RoundTime(330, 2, 5), 600);
  EXPECT_DOUBLE_EQ(rules.RoundTime(450, 0, 5), 600);
  EXPECT_DOUBLE_EQ(rules.RoundTime(123, 0, 0), 123);
  // The flow method's own time rounding.
  EXPECT_DOUBLE_EQ(CSpanCalcStyle::RoundTime(605, 0, 5), 600);
  EXPECT_DOUBLE_EQ(CSpanCalcStyle::RoundTime(605, 2, 5), 900);
  EXPECT_DOUBLE_EQ(CSpanCalcStyle::RoundTime(605, 1, 5), 600);
  // An exact multiple must not be pushed to the next step by rounding up.
  EXPECT_DOUBLE_EQ(CSpanCalcStyle::RoundTime(600, 2, 5), 600);
  double out = 0;
  // Touching the upper limit already returns 1. Below the minimum the result is 2 and out receives
  // the limit; strictly inside it is 0.
  EXPECT_EQ(rules.ConvergeValueMinToMax(5, 1, 5, out), 1);
  EXPECT_EQ(rules.ConvergeValueMinToMax(0.5, 1, 5, out), 2);
  EXPECT_DOUBLE_EQ(out, 1);
  EXPECT_EQ(rules.ConvergeValueMinToMax(3, 1, 5, out), 0);
}

TEST(SpanRoundingTest, HydraulicStepRule) {
  // In both cases the step is one unit of the gradient's leading decimal place.
  EXPECT_DOUBLE_EQ(CSpanCale::GradientStepFor(0.00004), 0.00001);
  EXPECT_DOUBLE_EQ(CSpanCale::GradientStepFor(0.002), 0.001);
  EXPECT_NEAR(CSpanCale::StepGradient(0.0123, 0.001, true, 0.001, 0.05), 0.012, 1e-12);
  EXPECT_NEAR(CSpanCale::StepGradient(0.0123, 0.001, false, 0.001, 0.05), 0.013, 1e-12);
  // Rounding up would give 0.013, above the maximum of 0.0125. The result drops to the multiple
  // below, 0.012, and not to the limit itself, so it stays on the step grid.
  EXPECT_NEAR(CSpanCale::StepGradient(0.0123, 0.001, false, 0.001, 0.0125), 0.012, 1e-12);
}

TEST(StretchTest, AggregationKinds) {
  using solver::AggregateStretch;
  // Kind 0 is the mean weighted by length: 50 m averaging 2.0 and 50 m averaging 2.5 give 225 /
  // 100 = 2.25.
  EXPECT_DOUBLE_EQ(AggregateStretch(0, 1.0, 2.0, 100.0, {{50.0, 3.0}}, 2, 0), 2.25);
  EXPECT_DOUBLE_EQ(AggregateStretch(2, 1.2, 1.5, 70.0, {}, 2, 0), 1.2);
  EXPECT_DOUBLE_EQ(AggregateStretch(0, 1.2, 1.5, 70.0, {}, 2, 0), 1.35);
  // The largest value, 1.506, is cut to two decimals; rounding to nearest would give 1.51.
  EXPECT_DOUBLE_EQ(AggregateStretch(1, 1.004, 1.5, 70.0, {{10.0, 1.506}}, 2, 1), 1.5);
  // A chain that rounds to no length: the ends' mean, not a division by zero.
  EXPECT_DOUBLE_EQ(AggregateStretch(0, 1.0, 2.0, 0.001, {{0.0, 3.0}}, 2, 0), 1.5);
}

class SpanGeometryTest : public SpanStoreTest {};

TEST_F(SpanGeometryTest, GradientStatisticsAndChain) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {30.0, 10.0, 5.0});
  store.GetSpanObjectOriginal(ids[0])->WriteSubAttribute(L"spslant", L"0.002");
  store.GetSpanObjectOriginal(ids[1])->WriteSubAttribute(L"spslant", L"0.004");
  double average = 0;
  // The last argument picks the mean. 0 weights by length, (30 * 0.002 + 10 * 0.004) / 40 =
  // 0.0025; 1 is the plain mean, 0.003.
  EXPECT_TRUE(GetAveGradient(&store, {ids[0], ids[1]}, average, false, 0));
  EXPECT_DOUBLE_EQ(average, 0.0025);
  EXPECT_TRUE(GetAveGradient(&store, {ids[0], ids[1]}, average, false, 1));
  EXPECT_DOUBLE_EQ(average, 0.003);
  // One id that is not in the store fails the whole average.
  EXPECT_FALSE(GetAveGradient(&store, {ids[0], 9999}, average, false, 1));
  store.GetSpanObjectOriginal(ids[0])->WriteSubAttribute(L"spslant", L"0.003");
  store.GetSpanObjectOriginal(ids[1])->WriteSubAttribute(L"spslant", L"0.001");
  store.GetSpanObjectOriginal(ids[2])->WriteSubAttribute(L"spslant", L"0.001");
  double lo = 0, hi = 0;
  int32_t loId = 0, hiId = 0;
  EXPECT_TRUE(GetMinMaxGradient(&store, ids, lo, loId, hi, hiId, false));
  // The second and third spans tie at 0.001; the earlier one is reported.
  EXPECT_EQ(loId, ids[1]);
  EXPECT_EQ(hiId, ids[0]);

  std::vector<const CSpan*> chain{store.GetSpanObjectOriginal(ids[0]), store.GetSpanObjectOriginal(ids[1])};
  CGlChange point;
  point.WriteSubAttributeInt(L"glspanid", ids[1]);
  point.WriteSubAttribute(L"gldist", L"12");
  double d = 0;
  EXPECT_TRUE(GetSpanGLDist(chain, &point, d));
  // The point lies 12 m into the second span, and the 30 m of the first are added.
  EXPECT_DOUBLE_EQ(d, 42.0);
  CGlChange a, b;
  a.WriteSubAttribute(L"gldist", L"12.00000000001");
  a.WriteSubAttribute(L"order", L"2");
  b.WriteSubAttribute(L"gldist", L"12.0");
  b.WriteSubAttribute(L"order", L"1");
  EXPECT_GT(CompareGlChange(&a, &b), 0);
}

TEST_F(SpanGeometryTest, PlacementGroundLevelsAndDrops) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {50.0, 40.0});
  store.GetSpanObjectOriginal(ids[0])->WriteSubAttribute(L"newgl", L"10.0");
  store.GetSpanObjectOriginal(ids[1])->WriteSubAttribute(L"newgl", L"9.0");
  store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"20"),
                                           CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", L"9.8"),
                                           CKeyValue(L"gltype", L"0")});
  // This point has type 1 and must not affect the new ground level. If it did, its level of 1.0 at
  // 25 m would spoil the value expected at 35 m.
  store.CreateGlChange(route, KeyValueArray{CKeyValue(L"glspannum", L"1"), CKeyValue(L"glindist", L"25"),
                                           CKeyValue(L"glhilevel", L"1"), CKeyValue(L"glinhi", L"1.0"),
                                           CKeyValue(L"gltype", L"1")});
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  double level = 0;
  // Levels are interpolated between neighbouring points. The span's end takes the next span's 9.0,
  // so 35 m, halfway between 9.8 at 20 m and 9.0 at 50 m, gives 9.4.
  for (auto [x, want] : {std::pair{10.0, 9.9}, {20.0, 9.8}, {35.0, 9.4}}) {
    EXPECT_EQ(span.getSpanNewGlPt(x, 0, &level, 0, 1e-5), 1);
    EXPECT_NEAR(level, want, 1e-9) << x;
  }
  // 50.2 m is past the 50 m span: refused with flag 0, accepted with flag 1.
  EXPECT_EQ(span.getSpanNewGlPt(50.2, 0, &level, 0, 1e-5), 0);
  EXPECT_EQ(span.getSpanNewGlPt(50.2, 0, &level, 1, 1e-5), 1);

  store.GetWebObjectOriginal(web)->WriteSubAttribute(L"seinvway", L"1");
  span.SpanCaleFree();
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, false), 1);
  // With this rounding way the drop goes up; to nearest it would be 0.023.
  EXPECT_DOUBLE_EQ(span.calcDrop(0.0234, 1), 0.024);
  EXPECT_EQ(span.VelocF(0.01), -1.0);  // no section: no velocity
}

TEST_F(SpanGeometryTest, CrossingsOnTheRoute) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {30.0, 40.0});
  const int32_t inters = IdOf(store.CreateInters(KeyValueArray{}));
  struct Case { const wchar_t* dist; int32_t spanIndex; double at; };
  std::vector<int32_t> positions;
  // Distances count from the start of the route, 70 m long in all. 30 is the joint and goes to the
  // second span at 0, 70 is still the last span's end, and anything beyond gets span id 0.
  for (const wchar_t* dist : {L"30", L"70", L"70.0000001"}) {
    positions.push_back(IdOf(store.CreateIntPos(route, inters, KeyValueArray{CKeyValue(L"ipspannum", L"0"),
                                                                           CKeyValue(L"ipindist", dist)})));
  }
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], false, true), 1);
  for (auto [index, spanIndex, at] : {std::tuple{0, 1, 0.0}, {1, 1, 40.0}}) {
    const CIntPos* p = store.GetIntPosObjectOriginal(positions[static_cast<size_t>(index)]);
    EXPECT_EQ(p->GetSubAttributeInt(L"ipspanid", 0), ids[static_cast<size_t>(spanIndex)]);
    EXPECT_DOUBLE_EQ(p->GetSubAttributeDouble(L"ipdist", -1), at);
  }
  EXPECT_EQ(store.GetIntPosObjectOriginal(positions[2])->GetSubAttribute(L"ipspanid"), L"0");
  // The stored owner is the second span, yet the first also claims the crossing because it sits on
  // their joint.
  EXPECT_TRUE(span.IsSpanIntpos(positions[0]));
  EXPECT_FALSE(span.IsSpanIntpos(positions[2]));
}

TEST_F(SpanGeometryTest, SetupUpdateAndRelease) {
  const int32_t route = Route(L"1");
  auto ids = Spans(route, {30.0}, KeyValueArray{CKeyValue(L"spsecrecname", L"unknown")});
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], true, true), 1);
  // An unknown section that is not fixed does not fail the load; the span simply ends up without
  // one.
  EXPECT_FALSE(span.IsSetdanmen());
  EXPECT_EQ(span.GetSecRecName(), L"");
  span.SpanCaleUpDate();
  EXPECT_EQ(store.GetSpanObjectOriginal(ids[0])->GetSubAttribute(L"spcalcflg"), L"1");
  span.SpanCaleFree();
  // Releasing an already released span must do no harm.
  span.SpanCaleFree();
  // A fixed but unknown section fails.
  store.GetSpanObjectOriginal(ids[0])->WriteSubAttribute(L"spsecrecname", L"unknown");
  store.GetSpanObjectOriginal(ids[0])->WriteSubAttribute(L"secrecfixflg", L"1");
  EXPECT_EQ(span.SpanCaleInit(&store, nullptr, ids[0], true, true), 0);
}

}  // namespace
}  // namespace dw::test
