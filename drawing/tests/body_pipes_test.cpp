// Pipes of a page: their pens by route and span attribute with the fallbacks, a section missing
// from the catalogue, the existing pipe laid in a span and the outer walls.
#include <gtest/gtest.h>

#include "body_test_support.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_line.h"

using namespace dw::drawing::test;

namespace {

class BodyPipes : public BodyPageTest {
 protected:
  int Draw() {
    Bind(w.group);
    pane.shownTexts.clear();
    return page.DrawPipe();
  }
  void RemovePen(int type) {
    dw::IdList ids;
    store.GetDrawpendatIdList(ids);
    for (int32_t id : ids)
      if (store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0) == type) store.DeleteDrawpendatObject(id);
  }
  std::vector<const CProfileEntLine*> LinesOfType(DrawPenType type) const {
    std::vector<const CProfileEntLine*> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); line && line->GetDpdtype() == type)
        out.push_back(line);
    return out;
  }
};

TEST_F(BodyPipes, ExistingSubsidisedPipesFallBackToTheGeneralPenAndReportOnlyWhenBothAreMissing) {
  store.GetRouteObjectOriginal(w.branch1)->WriteSubAttribute(L"rtattrib", L"1");
  for (int32_t span : w.branch1Spans) store.GetSpanObjectOriginal(span)->WriteSubAttribute(L"spattrib", L"1");
  ASSERT_EQ(1, Draw());
  // Route 1-1: invert and top of three 300 mm spans with the specific pen.
  EXPECT_EQ(6u, LinesOfType(74).size());
  EXPECT_TRUE(pane.shownTexts.empty());

  RemovePen(74);
  ASSERT_EQ(1, Draw());
  EXPECT_EQ(6u, LinesOfType(8).size());
  EXPECT_TRUE(pane.shownTexts.empty()) << "the general pen stands in silently";

  RemovePen(8);
  ASSERT_EQ(1, Draw());
  EXPECT_EQ(6u, LinesOfType(8).size()) << "drawn with the general type and pen number 1";
  ASSERT_FALSE(pane.shownTexts.empty());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"74"));
}

TEST_F(BodyPipes, ASectionMissingFromTheCatalogueLeavesExactlyItsSpanOut) {
  store.GetSpanObjectOriginal(w.trunkSpans[1])->WriteSubAttribute(L"spsecrecname", L"X999");
  ASSERT_EQ(1, Draw());
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"X999"));
  // The trunk's inverts (pen 71): spans 1 and 3 only, each still from its own manhole.
  std::vector<std::pair<double, double>> spans;
  for (const CProfileEntLine* line : LinesOfType(71))
    if (line->GetStPosX() < 222) spans.emplace_back(line->GetStPosX(), line->GetEndPosX());
  for (const auto& [a, b] : spans) EXPECT_TRUE((a == 40 && b == 100) || (a == 160 && b == 220)) << a << ".." << b;
  EXPECT_FALSE(spans.empty());
}

TEST_F(BodyPipes, LargePipesGetOuterWallsAndTheLaidPipeItsOwnPen) {
  ASSERT_EQ(1, Draw());
  // The trunk's 600 mm spans: invert, top, outer top, outer bottom; route 1-1's 300 mm: two.
  size_t trunk = 0, branch = 0;
  for (const CProfileEntLine* line : LinesOfType(71)) (line->GetStPosX() < 222 ? trunk : branch)++;
  EXPECT_EQ(12u, trunk);
  EXPECT_EQ(6u, branch);
  // The laid 300 mm pipe of the trunk's second span follows the main section's walls: invert,
  // top, outer top and outer bottom, and its centre line.
  EXPECT_EQ(4u, LinesOfType(37).size());
  EXPECT_EQ(1u, LinesOfType(47).size());
}

TEST_F(BodyPipes, OmittedPipesKeepTheirPieceNextToTheManholeWithACuttingMark) {
  SetFormat(L"comitleng", L"5");  // 10 mm at 1:500
  SetFormat(L"cextleng", L"2");   // the centre line 4 mm further
  Bind(w.group);
  const CSpan& span = *std::as_const(store).GetSpanObjectOriginal(w.branch1Spans[0]);
  const double I1 = span.GetSubAttributeDouble(L"uppercentinv", 0), I2 = span.GetSubAttributeDouble(L"lowercentinv", 0);
  const double dl = 10, level1 = kBodyFirstDatum + (I1 - dl) * 10, level2 = kBodyFirstDatum + (I2 - dl) * 10;
  const double m = (level2 - level1) / 60;  // 30 m at 1:500 is 60 mm
  CProfileEntPos end;
  // The last 10 mm of a 300 mm pipe drawn left to right from x 100: its lower end kept.
  ASSERT_EQ(1, page.DrawStOmitPipe(w.branch1Spans[0], CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM,
                                   CProfileLayoutDat::COLUMNSETTING_LOWER, 100, dl, end));
  EXPECT_NEAR(160, end.GetX(), 1e-9);
  EXPECT_NEAR(level2, end.GetY(), 1e-9);
  auto outline = LinesOfType(71);
  ASSERT_EQ(2u, outline.size()) << "invert and top, no walls below 0.5 m";
  EXPECT_NEAR(150, outline[0]->GetStPosX(), 1e-9);
  EXPECT_NEAR(level2 - 10 * m, outline[0]->GetStPosY(), 1e-9);
  EXPECT_NEAR(3, outline[1]->GetStPosY() - outline[0]->GetStPosY(), 1e-9);
  auto centre = LinesOfType(79);
  ASSERT_EQ(1u, centre.size());
  EXPECT_NEAR(146, centre[0]->GetStPosX(), 1e-9);
  std::vector<const CProfileEntArc*> arcs;
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* arc = dynamic_cast<const CProfileEntArc*>(page.GetEntDat(i))) arcs.push_back(arc);
  ASSERT_EQ(2u, arcs.size()) << "a round pipe's mark: an ellipse and a half";
  EXPECT_NEAR(150, arcs[0]->GetCenPosX(), 1e-9);
  EXPECT_NEAR(outline[0]->GetStPosY() + 0.75, arcs[0]->GetCenPosY(), 1e-9);
  EXPECT_NEAR(0.75, arcs[0]->GetVrad(), 1e-9);
  EXPECT_NEAR(0.375, arcs[0]->GetHrad(), 1e-9);
  EXPECT_NEAR(outline[0]->GetStPosY() + 2.25, arcs[1]->GetCenPosY(), 1e-9);
  EXPECT_NEAR(1.570796327, arcs[1]->GetStAng(), 1e-9) << "the half facing away from the kept piece";

  // A box's first 10 mm drawn right to left: its upper end kept, a break line across the cut.
  page.RemoveAllEnt();
  const int32_t box = w.branch2Spans[0];
  ASSERT_TRUE(page.DrawEndOmitPipe(box, CProfileLayoutDat::LAYOUTDIR_UPSTREAM, CProfileLayoutDat::COLUMNSETTING_UPPER,
                                   300, dl, end));
  EXPECT_NEAR(300, end.GetX(), 1e-9);
  const auto pen = LinesOfType(71);
  // Invert, top, outer top and outer bottom (1 m > 0.5), then the five strokes of the break line.
  ASSERT_EQ(9u, pen.size());
  const CProfileEntLine* first = pen[4];
  const CProfileEntLine* last = pen[8];
  const double hb = 0.15 * 10, cut = hb + (1.0 + 0.15) * 10;
  EXPECT_NEAR(290, first->GetStPosX(), 1e-9);
  EXPECT_NEAR(pen[0]->GetStPosY() - hb - 0.2, first->GetStPosY(), 1e-9) << "from below the outer wall";
  EXPECT_NEAR(pen[0]->GetStPosY() - hb + cut + 0.2, last->GetEndPosY(), 1e-9);
  EXPECT_NEAR(290.25, pen[5]->GetEndPosX(), 1e-9);

  page.RemoveAllEnt();
  store.GetSpanObjectOriginal(box)->WriteSubAttribute(L"spsecrecname", L"X999");
  EXPECT_FALSE(page.DrawEndOmitPipe(box, CProfileLayoutDat::LAYOUTDIR_UPSTREAM, CProfileLayoutDat::COLUMNSETTING_UPPER,
                                    300, dl, end));
  EXPECT_EQ(0, page.DrawStOmitPipe(box, CProfileLayoutDat::LAYOUTDIR_UPSTREAM, CProfileLayoutDat::COLUMNSETTING_UPPER,
                                   300, dl, end));
  EXPECT_EQ(0, page.GetEntSize());
  EXPECT_TRUE(pane.shownTexts.empty()) << "the caller decides";
}

}  // namespace
