// A test-mode scan over a small storm web: the results are the same on a second run, every
// written number reads back, and the table the outside checker recomputes is written from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"
#include "solver/tests/two_route_web.h"

namespace dw::test {
namespace {

// The keys the scan writes on a span, all of them numbers.
const wchar_t* const kResultKeys[] = {
    L"spqu",      L"spqrall",     L"spqrallt",  L"sewageqrall", L"rainqrall", L"spmargin",    L"sppene",
    L"sppenet",   L"spve",        L"sptimet",   L"sptimetflg",  L"sptimetid", L"sptimeinref", L"splent",
    L"sphareat",  L"sprareart",   L"sprareast", L"sprhouset",   L"spqin",     L"spicpqin",    L"spqout",
    L"spmant",    L"spinmant",    L"spcalcflg", L"spvacnextinv"};

class DesignResultsTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    for (auto [name, d] : {std::pair{L"P300", 0.3}, std::pair{L"P450", 0.45}}) PipeOf(name, d);
    SectionGroupG(store, web, {L"KP300", L"KP450"});
    IdList figures;
    ASSERT_TRUE(store.GetCalcfigIdList(web, figures));
    CCalcfig* digits = store.GetCalcfigObjectOriginal(figures.front());
    digits->WriteSubAttribute(L"cfwdepthfig", L"6");
    digits->WriteSubAttribute(L"cfwdepthmode", L"0");
    digits->WriteSubAttribute(L"cfqrfig", L"6");
    digits->WriteSubAttribute(L"cfqrmode", L"0");
    digits->WriteSubAttribute(L"cfrratiofig", L"2");
    digits->WriteSubAttribute(L"cfrratiomode", L"0");

    // A main route of three spans (Manning) and a branch of two (Kutter) joining it at the
    // second span; fixed inflows and drainage areas (running off at 0.5) at the top of each.
    TwoRoutes({CKeyValue(L"spsecrecname", L"P300"), CKeyValue(L"calcstylename", L"QR1"),
               CKeyValue(L"spcvtype", L"1"), CKeyValue(L"spveloctype", L"0")},
              {CKeyValue(L"spsecrecname", L"P450"), CKeyValue(L"calcstylename", L"QR1"),
               CKeyValue(L"spcvtype", L"0"), CKeyValue(L"spveloctype", L"0")});
    const double slants[] = {5.0, 4.0, 3.0};
    for (size_t i = 0; i < main.size(); ++i) Stored(main[i])->WriteSubAttributeDouble(L"spslant", slants[i], 13);
    // Below the junction the main route carries both areas in the larger pipe.
    for (size_t i = 1; i < main.size(); ++i) Stored(main[i])->WriteSubAttribute(L"spsecrecname", L"P450");
    for (int32_t id : branch) Stored(id)->WriteSubAttributeDouble(L"spslant", 2.5, 13);
  }

  // A 10 % capacity margin and gradients of 1 to 50 per mille (standard 3) for the sizing.
  void PipeOf(const wchar_t* name, double d) {
    SizedPipe(name, d);
    diameters[name] = d;
  }

  std::map<int32_t, std::map<std::wstring, std::wstring>> Results() {
    std::map<int32_t, std::map<std::wstring, std::wstring>> all;
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids)
        for (const wchar_t* key : kResultKeys) all[id][key] = Stored(id)->GetSubAttribute(key);
    return all;
  }

  // sized: each span takes its upstream condition and is sized for its flow at its gradient
  // (standard-gradient sizing) before the test-mode results are computed; its levels stay.
  int32_t Scan(bool sized = false) {
    CUserInterfaceScope scope(ui);
    CMessageOutputScope output(pane);
    CProfileSim engine;
    engine.UseTestMode();
    if (sized) {
      engine.SetDesignHook([this](CProfileSim& e, CSpanCale& span, int32_t, int32_t attempt) {
        const double upper = span.GetUpperCentInv();
        const double lower = span.GetLowCentInv();
        if (e.SetUpperCond(&span, attempt, 0, 1) != 1 || e.SetUpperCond(&span, attempt, 0, 0) != 1) return 1;
        span.SetUpperCentInv(upper);
        span.SetLowCentInv(lower);
        const int32_t sized = e.CalcWithFixedGradient(&span, span.getVe(), span.GetTimeT(), 0);
        if (sized != 0) return 1;
        margins[span.GetCalcSpanID()] = span.getSectRoomRatio();
        return e.DesignTestMode(span);
      });
    }
    return engine.CalcScan(&store, web, L"");
  }

  std::map<std::wstring, double> diameters;
  std::map<int32_t, double> margins;  // the margin ratio of each sized span
  CScriptedUserInterface ui;
  CScriptedMessageOutput pane;
};

TEST_F(DesignResultsTest, TestModeScanIsRepeatableAndReadsBack) {
  ASSERT_EQ(Scan(), 0);
  const auto first = Results();
  ASSERT_EQ(Scan(), 0);
  EXPECT_EQ(Results(), first);
  for (const auto& [id, values] : first) {
    for (const auto& [key, text] : values) {
      ASSERT_FALSE(text.empty()) << id << " " << std::string(key.begin(), key.end());
      wchar_t* end = nullptr;
      const double v = WcstodC(text.c_str(), &end);
      EXPECT_EQ(*end, L'\0') << std::string(key.begin(), key.end());
      EXPECT_TRUE(std::isfinite(v));
      // Written with 13 decimals or as an integer: the text is the value's own.
      const bool integral = text.find(L'.') == std::wstring::npos;
      EXPECT_EQ(text, integral ? std::to_wstring(static_cast<long long>(v)) : FormatFixedW(v, 13));
    }
    EXPECT_EQ(values.at(L"spcalcflg"), L"1");
  }
  // The flows accumulate down the web: the branch's inflow joins the main route at its second
  // span; the time of concentration there comes from the longer branch.
  EXPECT_NEAR(Stored(main[0])->GetSubAttributeDouble(L"spqin", 0), 0.015, 1e-12);
  EXPECT_NEAR(Stored(main[1])->GetSubAttributeDouble(L"spqin", 0), 0.035, 1e-12);
  // The longest path: the branch (25 + 35) beats the main route's top (30) at the junction.
  EXPECT_NEAR(Stored(main[1])->GetSubAttributeDouble(L"splent", 0), 60.0 + 40.0, 1e-9);
  EXPECT_NEAR(Stored(main[2])->GetSubAttributeDouble(L"splent", 0), 60.0 + 40.0 + 50.0, 1e-9);
  EXPECT_EQ(Stored(main[0])->GetSubAttributeInt(L"sptimetflg", -1), 0);
  EXPECT_NEAR(Stored(main[0])->GetSubAttributeDouble(L"sptimeinref", 0), 420.0, 1e-9);
}

// The table for the outside checker, from a scan that sizes every span for its flow: for every
// span its pipe, roughness, gradient, design flow, written velocity and water depth, its formula
// and the margin ratio it was sized with; the rational runoff per hectare at the top
// spans' inflow time; and Kerby's inflow time of a mountain inflow.
TEST_F(DesignResultsTest, ResultsForTheOutsideChecker) {
  const char* path = std::getenv("DW_DESIGN_RESULTS_DUMP");
  if (path == nullptr) GTEST_SKIP() << "written only for the outside checker";
  ASSERT_EQ(Scan(true), 0) << (pane.shownTexts.empty() ? std::string() : std::string(pane.shownTexts.back().begin(), pane.shownTexts.back().end()));
  std::FILE* out = std::fopen(path, "w");
  ASSERT_NE(out, nullptr);
  for (const auto* ids : {&main, &branch}) {
    for (int32_t id : *ids) {
      const CSpan* s = Stored(id);
      std::fprintf(out, "span %.6f 0.013 %.13f %.13f %.13f %.13f %d %.13f\n",
                   diameters[s->GetSubAttribute(L"spsecrecname")], s->GetSubAttributeDouble(L"spslant", 0) / 1000.0,
                   s->GetSubAttributeDouble(L"spqrall", 0), s->GetSubAttributeDouble(L"spve", 0),
                   s->GetSubAttributeDouble(L"spvacnextinv", 0), s->GetSubAttributeInt(L"spcvtype", 0), margins[id]);
    }
  }
  // The storm flow of each span from its cumulative area and its time of concentration.
  const double step = store.GetProjectObjectOriginal()->GetSubAttributeDouble(L"timestepcalc", 0);
  for (const auto* ids : {&main, &branch}) {
    for (int32_t id : *ids) {
      IdList sets;
      double area = 0.0;
      if (store.GetAreatsetIdList(id, sets))
        for (int32_t set : sets) area += store.GetAreatsetObjectOriginal(set)->GetSubAttributeDouble(L"atarea", 0);
      const CSpan* s = Stored(id);
      std::fprintf(out, "storm 5000 40 1 1 0.5 %.13f %.6f %.13f %.13f\n", s->GetSubAttributeDouble(L"sptimet", 0) / 60.0,
                   step, area, s->GetSubAttributeDouble(L"rainqrall", 0));
    }
  }
  CSpanCale top;
  ASSERT_EQ(top.SpanCaleInit(&store, nullptr, main[0], false, false), 1);
  const double seconds = Stored(main[0])->GetSubAttributeDouble(L"sptimeinref", 0);
  double perHa = 0.0, river = 0.0, unit = 0.0;
  ASSERT_EQ(top.GetCQperHa(1.0, seconds, 0.0, &perHa, &river, false), 1);
  for (double area : {1.0, 2.5}) {
    ASSERT_EQ(top.getCQperUnit(area, seconds, 0.0, 0, &unit), 1);
    std::fprintf(out, "rational 5000 40 1 1 0.5 %.6f %.6f %.6f %.13f %.13f\n", seconds / 60.0,
                 store.GetProjectObjectOriginal()->GetSubAttributeDouble(L"timestepcalc", 0), area, perHa, unit);
  }
  store.CreateMountInq(static_cast<int32_t>(Stored(main[0])->GetRouteId()),
                       KeyValueArray{CKeyValue(L"mtspannum", L"1"), CKeyValue(L"mtlength", L"100"),
                                     CKeyValue(L"mtlateratio", L"0.2"), CKeyValue(L"mtslant", L"0.01")});
  CSpanCale mountain;
  ASSERT_EQ(mountain.SpanCaleInit(&store, nullptr, main[0], false, false), 1);
  double inflow = 0.0;
  ASSERT_EQ(mountain.getFinTime(&inflow), 1);
  std::fprintf(out, "kerby 100 0.2 0.01 %.13f\n", inflow / 60.0);
  std::fclose(out);
}

}  // namespace
}  // namespace dw::test
