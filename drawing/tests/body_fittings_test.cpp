// The fittings of a span by the web's disposal type: laterals in gravity webs, vacuum joints,
// access holes and section valves in vacuum webs; their leaders and the clearance leaders with
// the clearance itself as their text.
#include <gtest/gtest.h>

#include "body_test_support.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "solver/span/span_cale.h"

using namespace dw::drawing::test;

namespace {

class BodyFittings : public BodyPageTest {
 protected:
  CLateral* lateral = nullptr;

  void SetUp() override {
    dw::IdList ids;
    store.GetLateralIdList(static_cast<int32_t>(w.trunk), ids);
    ASSERT_EQ(1u, ids.size());
    // The fixture's house connection, 8 m into the trunk's fourth span (page 2), its outer bottom
    // at 9.0 (the web's regulation writes "laelev" from these).
    lateral = store.GetLateralObjectOriginal(ids.front());
    for (auto [key, value] : {std::pair{L"lasecrecname", L"D300"}, {L"lahilevel", L"1"}, {L"lainhi", L"9.0"}})
      lateral->WriteSubAttribute(key, value);
    SetFormat(L"gleaddraw", L"1");
    SetFormat(L"gleadtext", L"1");
    AddFigures(store, w.web, {{L"dfgapfig", L"3"}, {L"dfgapmode", L"0"}});
  }
  void Vacuum() { store.GetWebObjectOriginal(w.web)->SetDisposalType(4); }
  void BindPage2() {
    Bind(w.group);
    ASSERT_EQ(1, page.SetDrawPageLayout(w.group, 2));
  }
  std::vector<double> LeaderStartsX() const {
    std::vector<double> xs;
    for (int i = 0; i < page.GetMholeLeaderSize(); ++i) xs.push_back(page.GetMholeLeader(i)->GetStPosX());
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  std::vector<std::wstring> GapTexts() const {
    std::vector<std::wstring> out;
    for (const CProfileEntText* t : Ents<CProfileEntText>(21)) out.push_back(t->GetText());
    return out;
  }
  // The clearance below the trunk's fourth span at dist to a fitting's top.
  double ClearanceBelow(double dist, double top) {
    CSpanCale cale;
    EXPECT_NE(0, cale.SpanCaleInit(&store, nullptr, w.trunkSpans[3], false, false));
    EXPECT_EQ(0, cale.GetPipebaseDefine());
    double invert = 0;
    if (dist == 0) invert = cale.getSpanHighHeight(0);
    else EXPECT_TRUE(cale.SpanHeightAt2(dist, &invert));
    const double c = invert - cale.getSectUnder(1) - top;
    cale.SpanCaleFree();
    return c;
  }
};

TEST_F(BodyFittings, TheWebsDisposalTypeChoosesLateralsOrTheVacuumFittings) {
  store.CreateOhaul({CKeyValue(L"ohspid", std::to_wstring(w.trunkSpans[3])), CKeyValue(L"ohdist", L"5")});
  store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(w.trunkSpans[3])), CKeyValue(L"svdist", L"0")});
  store.CreateVjoint(w.trunk, {CKeyValue(L"vjspnum", L"4"), CKeyValue(L"vjindist", L"10"), CKeyValue(L"vjdrawflg", L"1"),
                               CKeyValue(L"vjsecrecname", L"D300"), CKeyValue(L"vjspinv", L"9.0")});
  SetFormat(L"gleadrange", L"0");
  using Step = bool (BodyPage::*)();
  const struct {
    Step step;
    const char* name;
    bool inGravity, inVacuum;
    double x;  // the leader's start
  } steps[] = {{&BodyPage::DrawLateral, "laterals", true, false, 56},
               {&BodyPage::DrawVjoint, "joints", false, true, 60},
               {&BodyPage::DrawOhauls, "access holes", false, true, 50},
               {&BodyPage::DrawSecvalves, "section valves", false, true, 40}};
  for (bool vacuum : {false, true}) {
    if (vacuum) Vacuum();
    for (const auto& s : steps) {
      BindPage2();
      ASSERT_TRUE((page.*s.step)()) << s.name;
      const bool expected = vacuum ? s.inVacuum : s.inGravity;
      ASSERT_EQ(expected ? 1 : 0, page.GetMholeLeaderSize()) << s.name << (vacuum ? " vacuum" : " gravity");
      if (!expected) {
        EXPECT_EQ(0, page.GetEntSize()) << s.name;
        continue;
      }
      const CProfileMholeLeader* leader = page.GetMholeLeader(0);
      EXPECT_EQ(CProfileMholeLeader::LEADER_LATERAL, leader->GetLeaderType());
      EXPECT_NEAR(s.x, leader->GetStPosX(), 1e-9) << s.name;
    }
  }
  // The sections: the lateral in its own pen, the joint in the general utility pen, each with
  // its outer bottom at 9.0 over the datum line at 5.
  BindPage2();
  ASSERT_TRUE(page.DrawVjoint());
  EXPECT_FALSE(Ents<CProfileEntArc>(13).empty());
  EXPECT_NEAR(kBodyFirstDatum + 40 + (0.03 + 0.3 + 0.03) * 10, page.GetMholeLeader(0)->GetStPosY(), 1e-9);
}

TEST_F(BodyFittings, AccessHolesInOrderOfDistanceWithinTheSpanOnly) {
  Vacuum();
  for (const wchar_t* d : {L"12", L"5", L"5", L"30"})
    store.CreateOhaul({CKeyValue(L"ohspid", std::to_wstring(w.trunkSpans[3])), CKeyValue(L"ohdist", d)});
  BindPage2();
  ASSERT_TRUE(page.DrawOhauls());
  // Two at 5 m, one at 12 m; none at the span's own length (its lower manhole).
  EXPECT_EQ((std::vector<double>{50, 50, 64}), LeaderStartsX());
  for (int i = 0; i < page.GetMholeLeaderSize(); ++i) EXPECT_NEAR(kBodyFirstDatum, page.GetMholeLeader(i)->GetStPosY(), 1e-9);
  // Based on the planned ground at the hole when "ileadbase" is 2: a valve at 0 stands on the
  // span's upstream-end ground.
  SetFormat(L"ileadbase", L"2");
  store.CreateSecvalve({CKeyValue(L"svspid", std::to_wstring(w.trunkSpans[3])), CKeyValue(L"svdist", L"0")});
  BindPage2();
  ASSERT_TRUE(page.DrawSecvalves());
  ASSERT_EQ(1, page.GetMholeLeaderSize());
  const double ground = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[3])->GetSubAttributeDouble(L"newgl", 0);
  EXPECT_NEAR(kBodyFirstDatum + (ground - 5) * 10 + 5, page.GetMholeLeader(0)->GetBasePosY(), 1e-9);
}

TEST_F(BodyFittings, ALateralBelowThePipeIsLabelledWithTheClearanceNotTheClearanceLessItsAllowance) {
  double Hi = 0, Wi = 0, Tt = 0, Tb = 0;
  ASSERT_TRUE(page.GetPipeInfo(L"D300", &Hi, &Wi, &Tt, &Tb, nullptr, nullptr));
  const double clearance = ClearanceBelow(8, 9.0 + Tb + Hi + Tt);
  ASSERT_GT(clearance, 0.2);
  lateral->WriteSubAttribute(L"latgap", dw::FormatW(L"%.12f", clearance - 0.2));
  const struct {
    const wchar_t* range;
    bool leader;
  } cases[] = {{L"0.30", true}, {L"0.20", false}};
  for (const auto& c : cases) {
    SetFormat(L"gleadrange", c.range);
    BindPage2();
    ASSERT_TRUE(page.DrawLateral());
    if (!c.leader) {
      EXPECT_TRUE(GapTexts().empty()) << "exactly the range";
      continue;
    }
    EXPECT_EQ((std::vector<std::wstring>{dw::FormatW(L"%.3f", CProfileDrawPage::FRoundCol(clearance, 3, 0))}),
              GapTexts());
  }
}

TEST_F(BodyFittings, AJointAtTheUpstreamEndTakesItsClearanceFromTheSpansUpstreamInvert) {
  Vacuum();
  store.CreateVjoint(w.trunk, {CKeyValue(L"vjspnum", L"4"), CKeyValue(L"vjindist", L"0"), CKeyValue(L"vjdrawflg", L"1"),
                               CKeyValue(L"vjsecrecname", L"D300"), CKeyValue(L"vjspinv", L"9.0")});
  double Hi = 0, Wi = 0, Tt = 0, Tb = 0;
  ASSERT_TRUE(page.GetPipeInfo(L"D300", &Hi, &Wi, &Tt, &Tb, nullptr, nullptr));
  const double clearance = ClearanceBelow(0, 9.0 + Tb + Hi + Tt);
  SetFormat(L"gleadrange", L"10");
  BindPage2();
  ASSERT_TRUE(page.DrawVjoint());
  EXPECT_EQ((std::vector<std::wstring>{dw::FormatW(L"%.3f", CProfileDrawPage::FRoundCol(clearance, 3, 0))}),
            GapTexts());
  // A joint whose section the catalogue lacks fails the step.
  dw::IdList joints;
  store.GetVjointIdList(w.trunk, joints);
  store.GetVjointObjectOriginal(joints.front())->WriteSubAttribute(L"vjsecrecname", L"X999");
  BindPage2();
  EXPECT_FALSE(page.DrawVjoint());
}

}  // namespace
