// Ground lines of a page: segments broken at change points, the change-point leaders by pass,
// and the ground pens switching lines off.
#include <gtest/gtest.h>

#include "body_test_support.h"

using namespace dw::drawing::test;

namespace {

class BodyGround : public BodyPageTest {
 protected:
  bool Draw() {
    Bind(w.group);
    return page.DrawGlline();
  }
  int Lines(DrawPenType pen) const {
    int n = 0;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i))) n += line->GetDpdtype() == pen;
    return n;
  }
  // The x of each change-point leader's start, in the list's order (decreasing x).
  std::vector<double> LeaderXs() const {
    std::vector<double> xs;
    for (int i = 0; i < page.GetMholeLeaderSize(); ++i)
      if (page.GetMholeLeader(i)->GetLeaderType() == CProfileMholeLeader::LEADER_GLCHANGE)
        xs.push_back(page.GetMholeLeader(i)->GetStPosX());
    return xs;
  }
};

TEST_F(BodyGround, SegmentsBreakAtTheChangePointsOfTheirGround) {
  ASSERT_TRUE(Draw());
  // Trunk spans: planned 2 + 1 + 2, existing 1 + 2 + 2; route 1-1 without points: 3 and 3.
  EXPECT_EQ(8, Lines(5));
  EXPECT_EQ(8, Lines(6));
  // The first planned segment runs from the trunk's upstream ground 14.2 to the point 10 m on
  // (20 mm at 1:500) at its level as the page's point list holds it, over DL 10 at the first tier's datum line.
  dw::IdList points;
  store.GetGlChangeIdListFromSpan(w.trunkSpans[0], points);
  ASSERT_EQ(1u, points.size());
  const double elev = store.GetGlChangeObjectOriginal(points.front())->GetSubAttributeDouble(L"glelev", 0);
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); line && line->GetDpdtype() == 5) {
      EXPECT_EQ(CProfileEntPos(40, kBodyFirstDatum + 4.2 * 10), line->GetStPos());
      EXPECT_NEAR(60, line->GetEndPos().GetX(), 1e-9);
      EXPECT_NEAR(kBodyFirstDatum + (elev - 10) * 10, line->GetEndPos().GetY(), 1e-9);
      break;
    }
  // One leader per point: the planned point (x 60), the existing one (124), the point on both
  // grounds (190) once.
  EXPECT_EQ((std::vector<double>{190, 124, 60}), LeaderXs());
}

TEST_F(BodyGround, WithoutThePlannedPenPointsOnBothGroundsTakeTheirLeaderFromTheExistingPass) {
  SetPen(5, L"0");
  ASSERT_TRUE(Draw());
  EXPECT_EQ(0, Lines(5));
  EXPECT_EQ((std::vector<double>{190, 124}), LeaderXs()) << "the planned-only point has none";
  // Without the existing pen its lines go, its leaders stay.
  SetPen(5, L"1");
  SetPen(6, L"0");
  ASSERT_TRUE(Draw());
  EXPECT_EQ(0, Lines(6));
  EXPECT_EQ((std::vector<double>{190, 124, 60}), LeaderXs());
}

TEST_F(BodyGround, VerticalsStandAtDrawnPointsWithTheLeaderPen) {
  SetFormat(L"gllinedraw", L"1");
  ASSERT_TRUE(Draw());
  // Planned points 60 and 190, existing points 124 and 190.
  EXPECT_EQ(4, Lines(40));
}

}  // namespace
