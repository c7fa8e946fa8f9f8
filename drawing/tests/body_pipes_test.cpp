// Pipes of a page: their pens by route and span attribute with the fallbacks, a section missing
// from the catalogue, the existing pipe laid in a span and the outer walls.
#include <gtest/gtest.h>

#include "body_test_support.h"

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

}  // namespace
