// Times of flow on a storm route of two spans (40 m and 60 m) with the rational method: the
// velocity adopted for the time, the route's velocity and its notices, and the time of flow by
// the method's arrival-time mode, worked out by hand.
#include <gtest/gtest.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class TimeOfFlowTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    disposalType = 2;
    SpanStoreTest::SetUp();
    sink.ErrOutInit(L"", -1, 1, &pane);
    store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")});
    store.CreateQrrational(KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1")});
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"timestep", L"1");
    IdList figures;
    store.GetCalcfigIdList(web, figures);
    figures_ = store.GetCalcfigObjectOriginal(figures.front());
    figures_->WriteSubAttribute(L"cfvafig", L"2");
    ids = Spans(Route(L"7"), {40.0, 60.0}, KeyValueArray{CKeyValue(L"calcstylename", L"QR1")});
  }
  // The method's settings: arrival-time mode, route velocity mode and so on ("qr" + suffix).
  void Method(const wchar_t* suffix, const wchar_t* value) {
    std::wstring kind;
    const int32_t id = store.GetFuncRecId(L"QR1", kind);
    store.GetQrrationalObjectOriginal(id)->WriteSubAttribute(std::wstring(L"qr") + suffix, value);
  }
  void Velocity(int32_t index, const wchar_t* v) { Stored(ids[index])->WriteSubAttribute(L"spve", v); }
  void Load(CSpanCale& span, int32_t index) {
    ASSERT_EQ(span.SpanCaleInit(&store, &sink, ids[index], false, false), 1);
  }
  bool Said(const wchar_t* words) const {
    for (const std::wstring& text : pane.shownTexts) {
      if (text.find(words) != std::wstring::npos) return true;
    }
    return false;
  }

  CCalcfig* figures_ = nullptr;
  std::vector<int32_t> ids;
  CScriptedMessageOutput pane;
  CErrOut sink;
};

// Mode 1: the time handed in plus 40 m at the span's 0.8 m/s (50 s), snapped to whole minutes
// by the time rounding mode.
TEST_F(TimeOfFlowTest, ModeOneAddsThePathTimeAndSnapsIt) {
  Method(L"arrtime", L"1");
  Velocity(0, L"0.8");
  struct Row {
    const wchar_t* mode;
    double seconds;
  } rows[] = {{L"0", 360.0}, {L"1", 300.0}, {L"2", 360.0}};
  for (const Row& row : rows) {
    figures_->WriteSubAttribute(L"cftimemode", row.mode);
    CSpanCale span;
    Load(span, 0);
    double path = 0.0;
    ASSERT_EQ(span.getPathTime(&path), 1);
    EXPECT_DOUBLE_EQ(path, 50.0);
    ASSERT_EQ(span.calcTimeT(300.0), 1);
    EXPECT_DOUBLE_EQ(span.GetTimeT(), row.seconds) << "cftimemode " << row.mode;
  }
}

// Mode 0: the first span carries the whole route (100 m at 0.8 m/s = 125 s, 2 minutes); later
// spans keep the time handed in; a fixed time anywhere on the route replaces both.
TEST_F(TimeOfFlowTest, ModeZeroFirstSpanCarriesTheRoute) {
  Method(L"arrtime", L"0");
  Velocity(0, L"0.8");
  CSpanCale first;
  Load(first, 0);
  ASSERT_EQ(first.calcTimeT(300.0), 1);
  EXPECT_DOUBLE_EQ(first.GetTimeT(), 420.0);
  CSpanCale second;
  Load(second, 1);
  ASSERT_EQ(second.calcTimeT(300.0), 1);
  EXPECT_DOUBLE_EQ(second.GetTimeT(), 300.0);

  Stored(ids[1])->WriteSubAttribute(L"sptimetfix", L"1");
  Stored(ids[1])->WriteSubAttribute(L"sptimet", L"900");
  CSpanCale fixedOnRoute;
  Load(fixedOnRoute, 0);
  double fixed = 0.0;
  ASSERT_EQ(fixedOnRoute.get_fixtimet(fixed), 1);
  EXPECT_DOUBLE_EQ(fixed, 900.0);
  ASSERT_EQ(fixedOnRoute.calcTimeT(300.0), 1);
  EXPECT_DOUBLE_EQ(fixedOnRoute.GetTimeT(), 900.0);
  // The span whose own time is fixed keeps it whatever is computed.
  Stored(ids[1])->WriteSubAttribute(L"sptimet", L"1000");
  CSpanCale ownFixed;
  Load(ownFixed, 1);
  ASSERT_EQ(ownFixed.calcTimeT(300.0), 1);
  EXPECT_DOUBLE_EQ(ownFixed.GetTimeT(), 1000.0);
}

// Mode 4: the time is rebuilt from the flow length at the assumed velocity (300 m at 0.8 m/s,
// 375 s -> 6 minutes) and the reference inflow time (7 minutes); the time handed in is dropped.
TEST_F(TimeOfFlowTest, ModeFourRebuildsFromFlowLengthAndInflowTime) {
  Method(L"arrtime", L"4");
  Method(L"supvemode", L"0");
  Method(L"supvemain", L"0.8");
  Stored(ids[0])->WriteSubAttribute(L"splent", L"300");
  Stored(ids[0])->WriteSubAttribute(L"sptimeinref", L"420");
  CSpanCale span;
  Load(span, 0);
  double v = 0.0;
  ASSERT_EQ(span.getSupposeVe(&v), 1);
  EXPECT_DOUBLE_EQ(v, 0.8);
  ASSERT_EQ(span.calcTimeT(5000.0), 1);
  EXPECT_DOUBLE_EQ(span.GetTimeT(), 780.0);
}

// Arrival mode 0 with the route velocity mode 0: every span after the first adopts the first
// span's stored velocity, rounded to the adopted-velocity digits.
TEST_F(TimeOfFlowTest, LaterSpansAdoptTheFirstSpansVelocity) {
  Method(L"arrtime", L"0");
  Velocity(0, L"1.234");
  Velocity(1, L"0.5");
  CSpanCale second;
  Load(second, 1);
  double v = 0.0;
  ASSERT_EQ(second.getVAv(&v), 1);
  EXPECT_DOUBLE_EQ(v, 1.23);
}

// Route velocity modes 1 (largest) and 2 (length-weighted mean), and the notices of which span
// gave it; a span of the route without a velocity leaves the first span's.
TEST_F(TimeOfFlowTest, RouteVelocityLargestOrMean) {
  Method(L"arrtime", L"0");
  Velocity(0, L"1.0");
  Velocity(1, L"1.5");
  struct Row {
    const wchar_t* mode;
    const wchar_t* second;
    double v;
    const wchar_t* notice;
  } rows[] = {
      {L"1", L"0", 1.0, L"The Route[7] has not been calculated"},
      {L"1", L"1.5", 1.5, L"Flow velocity of the Route[7] was adopted as flow velocity of 2 th span."},
      {L"2", L"0", 1.0, L"The Route[7] has not been calculated"},
      {L"2", L"1.5", 1.3, nullptr},  // (1.0 x 40 + 1.5 x 60) / 100
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::wstring(L"mode ") + row.mode + L", second span " + row.second);
    pane.shownTexts.clear();
    Method(L"vemode", row.mode);
    Velocity(1, row.second);
    CSpanCale span;
    Load(span, 0);
    double v = 0.0;
    ASSERT_EQ(span.getVAv(&v), 1);
    EXPECT_DOUBLE_EQ(v, row.v);
    if (row.notice != nullptr) EXPECT_TRUE(Said(row.notice));
    if (row.notice == nullptr) EXPECT_TRUE(pane.shownTexts.empty());
  }
}

TEST_F(TimeOfFlowTest, RouteMinima) {
  Velocity(0, L"1.2");
  Velocity(1, L"0.9");
  Stored(ids[0])->WriteSubAttribute(L"spqu", L"0.3");
  Stored(ids[1])->WriteSubAttribute(L"spqu", L"0.4");
  CSpanCale span;
  Load(span, 1);
  double v = 0.0;
  ASSERT_EQ(span.getRouteVMin(&v), 1);
  EXPECT_DOUBLE_EQ(v, 0.9);
  ASSERT_EQ(span.getRouteQuMin(&v), 1);
  EXPECT_DOUBLE_EQ(v, 0.3);
}

}  // namespace
}  // namespace dw::test
