// The depth-curve bands (drawing mode 1) of cover, excavation depth and manhole depth on the
// fixture's trunk: three spans of 30 m from paper x 40 to 220.
#include <gtest/gtest.h>

#include <algorithm>

#include "band_drawer_fixture.h"
#include "drawing/bands/objects/belt_dep.h"
#include "records/kinds/record_classes.h"

using namespace dw::drawing::test;

namespace {

using CurveTexts = std::vector<std::wstring>;

class DepthCurveBandTest : public DrawerFixtureTest {
 protected:
  // The box adds 0.3 + 0.05 = 0.35 above the invert and 0.1 + 0.15 = 0.25 below it; the expected
  // covers and excavation depths rest on these sums.
  void SetUp() override {
    DrawerFixtureTest::SetUp();
    store.CreateCbox({CKeyValue(L"cbname", L"C300"), CKeyValue(L"cbwidth", L"0.3"), CKeyValue(L"cbheight", L"0.3"),
                      CKeyValue(L"cbtthick", L"0.05"), CKeyValue(L"cbbthick", L"0.1"), CKeyValue(L"cbbase", L"0.15"),
                      CKeyValue(L"cbsectionkey", L"FB")});
    for (size_t i = 0; i < 3; ++i) {
      WriteAll(Span(i), {{L"spsecrecname", L"C300"}, {L"newgl", L"10"}, {L"oldgl", L"9.5"}, {L"uppercentinv", L"8.5"},
                         {L"lowercentinv", L"8.5"}});
    }
    // The row's last manhole is the lower end of the third span. Its ground is set both on the
    // node and on the fourth span, which starts there, so the two agree.
    WriteAll(Node(3), {{L"ndnewgl", L"10"}, {L"ndoldgl", L"9.5"}});
    WriteAll(store.GetSpanObjectOriginal(w.trunkSpans[3]), {{L"newgl", L"10"}, {L"oldgl", L"9.5"}});
    // Covers and excavation depths get three decimals, manhole depths two, which is why 1.1 is
    // expected as "1.10".
    AddFigures(store, w.web, {{L"dfcoverfig", L"3"}, {L"dfpdepthfig", L"3"}, {L"dfmdepthfig", L"2"}});
  }
  // Removes earlier bands first, so one test can call it repeatedly with different keys and get
  // the texts of the last band alone. The keys are written after the defaults and can replace
  // them.
  CurveTexts DrawCurve(int type, Attributes keys = {}, std::vector<double>* xs = nullptr) {
    RemoveBelts(store);
    WriteAll(Band(type, {{L"dbddrawmode", L"1"}, {L"dbdmmin", L"1"}, {L"dbdgcin", L"0"}, {L"dbdkdin", L"0"}}), keys);
    BandPage page;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(Draw(page)) << type;
    if (xs != nullptr) *xs = TextXs(page);
    return Texts(page);
  }
};

// Makes the direction flag public, so a test can set it directly without loading a layout row.
struct ReversedDepthCurve : CBeltMhdep {
  using CBeltMhdep::m_reversed;
};

// Three spans have four manholes, and the inner ones belong to two spans but are written once.
// "dbdflg2" 1 switches from "mholedepth" to "oldmholedepth".
TEST_F(DepthCurveBandTest, EveryManholeShowsItsDepthOnce) {
  const wchar_t* depths[] = {L"1.1", L"1.2", L"1.3", L"1.4"};
  for (size_t i = 0; i < 4; ++i) WriteAll(Node(i), {{L"mholedepth", depths[i]}, {L"oldmholedepth", L"2"}});
  EXPECT_EQ((CurveTexts{L"1.10", L"1.20", L"1.30", L"1.40"}), DrawCurve(20));
  EXPECT_EQ((CurveTexts{L"2.00", L"2.00", L"2.00", L"2.00"}), DrawCurve(20, {{L"dbdflg2", L"1"}}));
}

TEST_F(DepthCurveBandTest, AOneSpanRowPushesOnlyItsLastManhole) {
  Row(w.trunkSpans[0], w.trunkSpans[0]);
  // A prefix of 30 characters: each text is some 60 mm wide, the span 60 mm long.
  const std::wstring prefix(30, L'x');
  std::vector<double> xs;
  const CurveTexts texts = DrawCurve(19, {{L"dbdflg2", L"1"}, {L"dbdftext1", prefix.c_str()}}, &xs);
  // 1.750 is the planned ground 10 less the invert 8.5, plus 0.25 for the box bottom and its base.
  EXPECT_EQ((CurveTexts{prefix + L"1.750", prefix + L"1.750"}), texts);
  ASSERT_EQ(2u, xs.size());
  EXPECT_DOUBLE_EQ(40, xs[0]) << "the first manhole stands at the row's start";
  EXPECT_GT(xs[1], 100 + 1e-6) << "the last is pushed clear of the first";
}

// The pair 1, 2 and the span's first pair 3, 4 change places with the direction; 5 and 6 appear in
// neither result.
TEST_F(DepthCurveBandTest, AReversedRowWritesTheSpansUpperValuesFirst) {
  ReversedDepthCurve curve;
  curve.m_reversed = 1;
  CBeltDep::Values out{};
  ASSERT_TRUE(curve.MakeMholeValues(1, 2, {3, 4, 5, 6}, out));
  EXPECT_EQ((CBeltDep::Values{3, 4, 1, 2}), out);
  curve.m_reversed = 0;
  ASSERT_TRUE(curve.MakeMholeValues(1, 2, {3, 4, 5, 6}, out));
  EXPECT_EQ((CBeltDep::Values{1, 2, 3, 4}), out);
}

TEST_F(DepthCurveBandTest, StoredCoversStandOnTheDesignGroundAndAreRecomputedOnTheOther) {
  Row(w.trunkSpans[0], w.trunkSpans[0]);
  store.GetRouteObjectOriginal(w.trunk)->WriteSubAttribute(L"rtglmode", L"0");
  // Values that a calculation would not give: 10 - 8.5 - 0.35 is 1.150 at both ends, so 1.111 and
  // 1.222 prove that the stored covers were used.
  WriteAll(Span(0), {{L"uppercentcover", L"1.111"}, {L"lowercentcover", L"1.222"}});
  // The planned ground, on which the route was designed: the stored covers as they are.
  EXPECT_EQ((CurveTexts{L"1.111", L"1.222"}), DrawCurve(12));
  // The existing ground: 9.5 - 8.5 - 0.35.
  EXPECT_EQ((CurveTexts{L"0.650", L"0.650"}), DrawCurve(12, {{L"dbdflg2", L"1"}}));
}

TEST_F(DepthCurveBandTest, TheAverageTitleStandsOncePerTier) {
  Row(w.trunkSpans[0], w.trunkSpans[0], L"0", 40, 100);
  // A second row on the same page, right of the first: two spans of 30 m take 120 of paper, from
  // 120 to 240. Both rows show averages, yet the title may appear once.
  store.CreateProfilelayout(w.group, {CKeyValue(L"order", L"2"), CKeyValue(L"ploutpage", L"1"),
                                      CKeyValue(L"ploutstspid", std::to_wstring(w.trunkSpans[1])),
                                      CKeyValue(L"ploutendspid", std::to_wstring(w.trunkSpans[2])),
                                      CKeyValue(L"ploutdir", L"0"), CKeyValue(L"ploutsteps", L"0"),
                                      CKeyValue(L"ploutstpos", L"120"), CKeyValue(L"ploutdrawleng", L"120"),
                                      CKeyValue(L"ploutendpos", L"240"), CKeyValue(L"ploutdlhi", L"10")});
  const CurveTexts texts =
      DrawCurve(19, {{L"dbdflg2", L"1"}, {L"dbdflg3", L"1"}, {L"dbdavetl", L"1"}, {L"dbdavetltx", L"AVE"}});
  EXPECT_EQ(1, std::count(texts.begin(), texts.end(), L"AVE"));
}

TEST_F(DepthCurveBandTest, AManholeWithTheTextPenOffIsNoFailure) {
  // Pen number 0 switches the band's texts off: the band writes nothing and the page stands.
  CDrawpendat* pen = PenOf(28);
  // Stops the test here if the pen record is missing, before the pointer is used.
  ASSERT_NE(nullptr, pen);
  pen->WriteSubAttribute(L"dpdpen", L"0");
  RemoveBelts(store);
  Band(20, {{L"dbddrawmode", L"1"}});
  BandPage page;
  ASSERT_TRUE(Draw(page));
  EXPECT_TRUE(BandTextsOfPen(page, 28).empty());
}

}  // namespace
