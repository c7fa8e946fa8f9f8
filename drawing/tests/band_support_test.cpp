// The drawer support: one band value through round, correct, round again; code-zero manholes
// read untrimmed; band texts ordered by distance.
#include <gtest/gtest.h>

#include "band_test_support.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/bands/belt_rounding.h"

using namespace dw::drawing::test;

namespace {

TEST(BandSupport, ADrawerRoundsBeforeItCorrects) {
  const CProfileDrawPage page;
  EXPECT_EQ(L"2.9", page.FormatDrawValue(2.35, 1, 0, true, 0.5, 0, 1, L"", L""));
  EXPECT_EQ(L"2.8", CDrawBeltDoubleItem::FormatDrawValue(2.35, CRounding(1, 0), CRevision(true, 0, 1, 0.5)));
  EXPECT_EQ(L"2.349", page.FormatDrawValue(2.349, 3, 3, false, 0, 0, 0, L"", L""));
  EXPECT_EQ(L"2.3", page.FormatDrawValue(2.37, 1, 3, true, 5, 7, 1, L"", L"")) << "no arithmetic, rounded again";
  // Prefix and suffix are joined as they stand, a percent sign included.
  EXPECT_EQ(L"%d=1.50%s", page.FormatDrawValue(1.5, 2, 0, false, 0, 0, 0, L"%d=", L"%s"));
}

class BandSupportTest : public BandFixtureTest {};

TEST_F(BandSupportTest, OnlyAnEmptyOrZeroCodeIsACodeZeroManhole) {
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[1]);
  const int32_t node = static_cast<int32_t>(span->GetUpperNodeId());
  CProfileDrawPage page(&store);
  for (const wchar_t* code : {L" 0", L"A1", L"0", L""}) {
    store.GetNodeObjectOriginal(node)->WriteSubAttribute(L"manholecode", code);
    bool boundary = false, line = false, gap = false;
    const bool zero = page.GetDrawVLineFlg(w.trunkSpans[1], w.trunkSpans[0], w.trunkSpans[2], node, w.trunk, w.trunk,
                                           L"", L"", true, true, {}, 0, boundary, line, gap);
    EXPECT_EQ(code[0] == 0 || std::wstring(code) == L"0", zero) << "code '" << code << "'";
  }
}

TEST_F(BandSupportTest, BandTextsComeByDistanceEqualOnesInListOrder) {
  dw::IdList source, destination;
  for (const wchar_t* dist : {L"5", L"2", L"2", L"9"})
    source.push_back(dw::ObjectIdOf(*store.CreateDrawbelttx(
        w.web, {CKeyValue(L"dbtspanid", std::to_wstring(w.trunkSpans[0])), CKeyValue(L"dbtdist", dist)})));
  const std::vector<int32_t> ids(source.begin(), source.end());
  CProfileDrawPage page(&store);
  page.GetBeltTxtList(source, destination);
  EXPECT_TRUE(source.empty());
  EXPECT_EQ((dw::IdList{ids[1], ids[2], ids[0], ids[3]}), destination);
}

TEST_F(BandSupportTest, AManholeDistanceValueStandsClearOfThePreviousOne) {
  CProfileDrawPage page(&store);
  page.SetTextMeasure(&FixedBandMetric);
  CBeltDat band;
  band.DataFontDat.SetDftsize(2.5);
  band.DataFontDat.SetDftlgap(3.5);
  band.dbddathi = 10;
  struct Case {
    int onePoint;
    bool takeCurrent;
    double previousCentre, previousWidth, centre;
  } const cases[] = {
      {1, true, 0, -1, 40},     // no previous text: at the point
      {1, true, 38, 4, 45.5},   // "12.50" is 10 + 1 wide: touching the previous block
      {1, false, 0, -1, 20},    // the cell start
      {0, false, 0, -1, 30},    // the cell's middle
      {0, false, 26, 9, 36},
  };
  for (const Case& c : cases) {
    page.ClearDrawEntArray();
    double cellStart = 20, previousCentre = c.previousCentre, previousWidth = c.previousWidth;
    ASSERT_TRUE(page.DrawBeltMholeLenText(12.5, 2, 0, false, 0, 0, 0, L"", L"", 0, c.onePoint, c.takeCurrent, 40, 0,
                                          28, 14, true, true, band, cellStart, previousCentre, previousWidth));
    const auto texts = TextsOfPen(page, 28);
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"12.50", texts[0]->GetText());
    EXPECT_DOUBLE_EQ(c.centre, texts[0]->GetInsPosX()) << c.onePoint << c.takeCurrent << c.previousWidth;
    EXPECT_DOUBLE_EQ(c.centre, previousCentre);
    EXPECT_DOUBLE_EQ(11, previousWidth);
    EXPECT_DOUBLE_EQ(40, cellStart) << "the next cell starts at the current x";
  }
}

TEST_F(BandSupportTest, CodeZeroEndsOfASpanByContinuityMode) {
  // The trunk's second span on the stretch of its first three: its upper node code zero.
  const CSpan* span = std::as_const(store).GetSpanObjectOriginal(w.trunkSpans[1]);
  const int32_t upper = static_cast<int32_t>(span->GetUpperNodeId());
  const int32_t lower = static_cast<int32_t>(span->GetLowerNodeId());
  store.GetNodeObjectOriginal(upper)->WriteSubAttribute(L"manholecode", L"0");
  store.GetNodeObjectOriginal(lower)->WriteSubAttribute(L"manholecode", L"M2");
  CProfileDrawPage page(&store);
  struct Case {
    int32_t first;
    int mode;
    std::wstring previous, subnum;
    CProfileDrawPage::VLineCodeZero zero;
    int type;
    bool line, gap;
  } const cases[] = {
      // At the stretch's first span the type is 0: a boundary, drawn with either line setting.
      {w.trunkSpans[1], 0, L"1", L"1", {false, true, false, true}, 0, true, true},
      {w.trunkSpans[1], 0, L"1", L"1", {false, false, false, false}, 0, false, false},
      // Inside the stretch mode 0 runs the cell through; the gap line by its inner setting.
      {w.trunkSpans[0], 0, L"1", L"1", {false, true, true, true}, 1, false, true},
      // Mode 2: the same route number continues, an empty one does not.
      {w.trunkSpans[0], 2, L"1", L"1", {false, true, false, false}, 1, false, false},
      {w.trunkSpans[0], 2, L"", L"", {false, true, false, false}, 0, true, false},
      // Mode 1 keeps the type; a negative mode always ends the cell.
      {w.trunkSpans[0], 1, L"", L"", {false, true, false, false}, 1, false, false},
      {w.trunkSpans[0], -1, L"1", L"1", {false, true, false, false}, 0, true, false},
      // With the inner line on the type stays.
      {w.trunkSpans[0], 2, L"", L"", {true, false, false, false}, 1, false, false},
  };
  for (const Case& c : cases) {
    int upperType = 1, lowerType = 1;
    CProfileDrawPage::VLineSpanOut out;
    const uint8_t bits = page.GetVLineDrawSetting(w.trunkSpans[1], c.first, w.trunkSpans[2], upper, upperType, lower,
                                                  lowerType, c.previous, c.subnum, false, false, c.zero, c.mode, out);
    EXPECT_EQ(1, bits) << "only the upper node is code zero";
    EXPECT_EQ(c.type, upperType) << c.mode << (c.first == w.trunkSpans[1]);
    EXPECT_EQ(c.line, out.upperLine) << c.mode << (c.first == w.trunkSpans[1]);
    EXPECT_EQ(c.gap, out.upperGap) << c.mode;
    EXPECT_EQ(1, lowerType);
    EXPECT_FALSE(out.lowerLine) << "the plain flags";
  }
  // Both ends code zero in mode 2 with an empty route number: both are cell boundaries.
  store.GetNodeObjectOriginal(lower)->WriteSubAttribute(L"manholecode", L"");
  int upperType = 1, lowerType = 1;
  CProfileDrawPage::VLineSpanOut out;
  EXPECT_EQ(3, page.GetVLineDrawSetting(w.trunkSpans[1], w.trunkSpans[0], w.trunkSpans[2], upper, upperType, lower,
                                        lowerType, L"", L"", true, true, {false, true, false, false}, 2, out));
  EXPECT_EQ(0, upperType);
  EXPECT_EQ(0, lowerType);
  EXPECT_TRUE(out.lowerBoundary);
  EXPECT_TRUE(out.upperLine && out.lowerLine);
}

}  // namespace
