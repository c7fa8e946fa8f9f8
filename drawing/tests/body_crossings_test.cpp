// Crossings of underground utilities: the block of conduits by shape, tiers and columns at the
// utility's depth, the symbol in place of the outlines, the leader handed to the leader list and
// the clearance leader at the edge of the format's range.
#include <gtest/gtest.h>

#include "body_test_support.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"
#include "solver/span/span_cale.h"

using namespace dw::drawing::test;

namespace {

class BodyCrossings : public BodyPageTest {
 protected:
  CInters* crossing = nullptr;
  CIntPos* position = nullptr;

  void SetUp() override {
    dw::IdList ids;
    store.GetIntersIdList(ids);
    ASSERT_EQ(1u, ids.size());
    crossing = store.GetIntersObjectOriginal(ids.front());
    // The fixture's water main crosses the trunk's fifth span (page 2) 14 m from its upper end.
    for (auto [key, value] : {std::pair{L"ittype", L"0"}, {L"shape", L"1"}, {L"inwidth", L"0.2"}, {L"itcol", L"2"},
                              {L"itrow", L"3"}})
      crossing->WriteSubAttribute(key, value);
    // Its bottom at 9.0, under the pipe (the web's regulation writes "ipinv" from these).
    ids.clear();
    store.GetIntPosIdList(static_cast<int32_t>(w.trunk), ids);
    ASSERT_EQ(1u, ids.size());
    store.GetIntPosObjectOriginal(ids.front())->WriteSubAttribute(L"iphilevel", L"3");
    store.GetIntPosObjectOriginal(ids.front())->WriteSubAttribute(L"ipinhi", L"9.0");
    SetFormat(L"scaleint", L"0.3");
    SetFormat(L"gleaddraw", L"1");
  }
  // Page 2 (the trunk's last three spans from x 40, datum 5) with its crossings drawn.
  bool Draw() {
    Bind(w.group);
    page.RemoveAllEnt();
    EXPECT_EQ(1, page.SetDrawPageLayout(w.group, 2));
    const bool ok = page.DrawInters();
    dw::IdList ids;
    store.GetIntPosIdList(static_cast<int32_t>(w.trunk), ids);
    position = ids.empty() ? nullptr : store.GetIntPosObjectOriginal(ids.front());
    return ok;
  }
  // The utility's reference point: its bottom at the crossing.
  CProfileEntPos Reference() const {
    return {100 + position->GetSubAttributeDouble(L"ipdist", 0) * 2,
            kBodyFirstDatum + (position->GetSubAttributeDouble(L"ipinv", 0) - 5) * 10};
  }
};

TEST_F(BodyCrossings, ACircleBlockOfTwoTiersOfThreeStandsCentredOnItsBottomAtTheVerticalScaleUpToTheThreshold) {
  ASSERT_TRUE(Draw());
  ASSERT_NE(nullptr, position);
  const CProfileEntPos p = Reference();
  auto arcs = Ents<CProfileEntArc>(49);
  ASSERT_EQ(6u, arcs.size());
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(p.GetX() + (static_cast<double>(i % 3) - 1) * 2, arcs[i]->GetCenPosX(), 1e-9);
    EXPECT_NEAR(p.GetY() + 1 + 2 * static_cast<double>(i / 3), arcs[i]->GetCenPosY(), 1e-9);
    EXPECT_NEAR(1, arcs[i]->GetVrad(), 1e-9);
    EXPECT_NEAR(1, arcs[i]->GetHrad(), 1e-9) << "0.2 m within 0.3: a true circle";
  }
  // The leader: a water main's, from the block's top, based over the datum line.
  ASSERT_EQ(1, page.GetMholeLeaderSize());
  const CProfileMholeLeader* leader = page.GetMholeLeader(0);
  EXPECT_EQ(CProfileMholeLeader::LEADER_INT_WATER, leader->GetLeaderType());
  EXPECT_NEAR(p.GetX(), leader->GetStPosX(), 1e-9);
  EXPECT_NEAR(p.GetY() + 4, leader->GetStPosY(), 1e-9);
  EXPECT_NEAR(kBodyFirstDatum + 5, leader->GetBasePosY(), 1e-9);

  SetFormat(L"scaleint", L"0.1");
  ASSERT_TRUE(Draw());
  arcs = Ents<CProfileEntArc>(49);
  ASSERT_EQ(6u, arcs.size());
  EXPECT_NEAR(1, arcs[0]->GetVrad(), 1e-9);
  EXPECT_NEAR(0.2, arcs[0]->GetHrad(), 1e-9) << "wider than 0.1: across at 1:500";
  EXPECT_NEAR(p.GetX() - 0.4, arcs[0]->GetCenPosX(), 1e-9);
}

TEST_F(BodyCrossings, ShapesRectangleGridUnknownShapeAndTheGeneralPen) {
  for (auto [key, value] : {std::pair{L"shape", L"3"}, {L"inwidth", L"0.5"}, {L"inheight", L"0.3"}, {L"itcol", L"1"},
                            {L"itrow", L"2"}, {L"ittype", L"9"}})
    crossing->WriteSubAttribute(key, value);
  ASSERT_TRUE(Draw());
  const auto lines = Ents<CProfileEntLine>(13);
  ASSERT_EQ(5u, lines.size()) << "three verticals and two horizontals";
  const CProfileEntPos p = Reference();
  // 0.5 m is wider than 0.3: 1 mm across each at 1:500; the block 2 mm wide, 3 mm high.
  EXPECT_NEAR(p.GetX() - 1, lines[0]->GetStPosX(), 1e-9);
  EXPECT_NEAR(p.GetX() + 1, lines[2]->GetStPosX(), 1e-9);
  EXPECT_NEAR(p.GetY() + 3, lines[4]->GetStPosY(), 1e-9);
  EXPECT_EQ(CProfileMholeLeader::LEADER_INTERS, page.GetMholeLeader(0)->GetLeaderType());

  crossing->WriteSubAttribute(L"shape", L"7");
  ASSERT_TRUE(Draw());
  EXPECT_TRUE(Ents<CProfileEntLine>(13).empty());
  ASSERT_EQ(1, page.GetMholeLeaderSize()) << "nothing drawn, the leader kept";
  EXPECT_NEAR(Reference().GetY(), page.GetMholeLeader(0)->GetStPosY(), 1e-9);
}

TEST_F(BodyCrossings, AClearanceLeaderOnlyBelowTheRangeAndASymbolInPlaceOfTheOutlines) {
  ASSERT_TRUE(Draw());
  ASSERT_NE(nullptr, position);
  // Below the pipe, measured at the crossing's centre: from the pipe's underside to the block's
  // top (two tiers of 0.2 m).
  CSpanCale cale;
  ASSERT_NE(0, cale.SpanCaleInit(&store, nullptr, w.trunkSpans[4], false, false));
  ASSERT_EQ(0, cale.GetPipebaseDefine());
  double invert = 0;
  ASSERT_TRUE(cale.SpanHeightAt2(position->GetSubAttributeDouble(L"ipdist", 0), &invert));
  const double clearance = invert - cale.getSectUnder(1) - (position->GetSubAttributeDouble(L"ipinv", 0) + 0.4);
  cale.SpanCaleFree();
  ASSERT_GT(clearance, 0.0);
  position->WriteSubAttribute(L"iptgap", L"0.05");
  const struct {
    double range;
    size_t lines;
  } cases[] = {{clearance - 0.05, 0}, {clearance - 0.05 + 0.001, 8}, {0, 0}};
  for (const auto& c : cases) {
    SetFormat(L"gleadrange", dw::FormatW(L"%.12f", c.range).c_str());
    ASSERT_TRUE(Draw());
    EXPECT_EQ(c.lines, Ents<CProfileEntLine>(20).size() + Ents<CProfileEntLine>(35).size()) << c.range;
  }

  // A symbol record: no outlines (its file missing adds nothing), the leader and clearance stay.
  SetFormat(L"gleadrange", L"10");
  store.CreateDrawindxfdat(dw::CAttributeMap());
  CDrawindxfdat* symbol = store.GetDrawindxfdatObjectOriginal(store.GetCurrentObjectId());
  symbol->WriteSubAttribute(L"diddinsmode", L"1");
  symbol->WriteSubAttribute(L"diddfname", L"/nonexistent/mark.dxf");
  ASSERT_TRUE(Draw());
  EXPECT_TRUE(Ents<CProfileEntArc>(49).empty());
  EXPECT_EQ(1, page.GetMholeLeaderSize());
  EXPECT_EQ(8u, Ents<CProfileEntLine>(20).size() + Ents<CProfileEntLine>(35).size());
}

}  // namespace
