// The band text and line primitives: widths with their margins, merged value lists, blocks of
// manhole texts, band lines with ticks, and the route-number frames.
#include <gtest/gtest.h>

#include <cmath>

#include "band_test_support.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/texts/band_texts.h"

using namespace dw::drawing::test;

namespace {

CBeltDat PrimitiveBand(double size, double pitch, int direction = 0) {
  CBeltDat band;
  band.DataFontDat.SetDftsize(size);
  band.DataFontDat.SetDftlgap(pitch);
  band.dbddtdir = direction;
  band.dbddathi = 10;
  return band;
}

TEST(BandPrimitives, WidthsCarryTheLineGapOrHalfAMillimetre) {
  CProfileDrawPage page;
  page.SetTextMeasure(&FixedBandMetric);
  const CBeltDat noGap = PrimitiveBand(2.5, 2.5), gap = PrimitiveBand(2.5, 3.5);
  EXPECT_DOUBLE_EQ(0.5 + 8, page.GetTextDrawWid(&noGap, L"1.25", false));
  EXPECT_DOUBLE_EQ(1.0 + 8, page.GetTextDrawWid(&gap, L"1.25", false));
  const CBeltDat vertical = PrimitiveBand(2.5, 3.5, 1);
  EXPECT_DOUBLE_EQ(1.0 + 3.5, page.GetTextDrawWid(&vertical, L"12.5", L"12.5"));
  EXPECT_DOUBLE_EQ(1.0 + 7.0, page.GetTextDrawWid(&vertical, L"12.5", L"12.6"));
  // The merged list 1.20, 1.35, b: three lines on a vertical band, the widest line across.
  EXPECT_DOUBLE_EQ(1.0 + 3 * 3.5, page.GetTextDrawWid(&vertical, {L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
  EXPECT_DOUBLE_EQ(1.0 + 8, page.GetTextDrawWid(&gap, {L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
}

TEST(BandPrimitives, RunsMergeWithTheCompanionOfTheirFirstEntry) {
  EXPECT_EQ((std::vector<std::wstring>{L"1.20", L"1.35", L"b"}),
            dw::drawing::MergeTextRuns({L"1.20", L"1.20", L"1.35"}, {L"", L"a", L"b"}));
  EXPECT_TRUE(dw::drawing::MergeTextRuns({}, {}).empty());
}

TEST(BandPrimitives, ManholeTextBlocksAreCentredAndTheLineTicksAroundThem) {
  CProfileDrawPage::EntArray out;
  const CBeltDat band = PrimitiveBand(2.5, 3.0);
  ASSERT_TRUE(CProfileDrawPage::DrawMholeText(&band, {5, 0}, {5, 0}, {L"A", L"B", L"C"}, {L"", L"", L""}, true, 28,
                                              true, 14, out));
  ASSERT_EQ(5u, out.size());
  const double bottoms[3] = {0.75, 3.75, 6.75};  // C, B, A
  const wchar_t* texts[3] = {L"C", L"B", L"A"};
  for (int i = 0; i < 3; ++i) {
    auto* text = dynamic_cast<CProfileEntText*>(out[static_cast<size_t>(i)].get());
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(texts[i], text->GetText());
    EXPECT_NEAR(bottoms[i], text->GetInsPosY(), 1e-9);
  }
  // The band line as two 1 mm ticks, since texts stand on it.
  auto* low = dynamic_cast<CProfileEntLine*>(out[3].get());
  auto* high = dynamic_cast<CProfileEntLine*>(out[4].get());
  ASSERT_TRUE(low && high);
  EXPECT_NEAR(1.0, low->GetEndPosY() - low->GetStPosY(), 1e-9);
  EXPECT_NEAR(10.0, high->GetStPosY(), 1e-9);
  EXPECT_NEAR(9.0, high->GetEndPosY(), 1e-9);

  out.clear();
  EXPECT_FALSE(CProfileDrawPage::DrawMholeText(&band, {5, 0}, {5, 0}, {}, {}, true, 28, true, 14, out));
  ASSERT_EQ(1u, out.size()) << "an empty value: a whole line";
  EXPECT_NEAR(10.0, dynamic_cast<CProfileEntLine*>(out[0].get())->GetEndPosY(), 1e-9);
  out.clear();
  CProfileDrawPage::DrawBeltInteritemVLine({3, 20}, 4, 26, out);
  EXPECT_NEAR(16, dynamic_cast<CProfileEntLine*>(out[0].get())->GetEndPosY(), 1e-9);
}

TEST(BandPrimitives, RouteNumberFrames) {
  CProfileDrawPage::EntArray out;
  CProfileDrawPage::DrawRouteNumKoban({0, 0}, 12, 6, 0, 1, 28, false, out);
  ASSERT_EQ(4u, out.size());
  auto* arc = dynamic_cast<CProfileEntArc*>(out[0].get());
  ASSERT_NE(nullptr, arc);
  EXPECT_DOUBLE_EQ(3, arc->GetHrad());
  for (size_t i = 2; i < 4; ++i) {
    auto* straight = dynamic_cast<CProfileEntLine*>(out[i].get());
    ASSERT_NE(nullptr, straight);
    EXPECT_NEAR(6, std::hypot(straight->GetEndPosX() - straight->GetStPosX(), straight->GetEndPosY() - straight->GetStPosY()),
                1e-6);
    EXPECT_NEAR(3, std::fabs(straight->GetStPosY()), 1e-6);
  }
  out.clear();
  CProfileDrawPage::DrawRouteNumKoban({0, 0}, 6, 6, 0, 1, 28, false, out);
  ASSERT_EQ(1u, out.size()) << "no straights: a circle";
  out.clear();
  CProfileDrawPage::DrawRouteNumCircle({0, 0}, 10, 6, 0, 1, 28, true, out);
  ASSERT_EQ(2u, out.size());
  auto* outer = dynamic_cast<CProfileEntArc*>(out[0].get());
  auto* inner = dynamic_cast<CProfileEntArc*>(out[1].get());
  EXPECT_DOUBLE_EQ(5, outer->GetHrad());
  EXPECT_DOUBLE_EQ(3, outer->GetVrad());
  EXPECT_DOUBLE_EQ(4, inner->GetHrad());
  EXPECT_DOUBLE_EQ(2, inner->GetVrad());
  out.clear();
  CProfileDrawPage::DrawDataCenterLine(0, 5, 10, 0, 2, 0, 1, 0.5, false, 25, out);
  ASSERT_EQ(2u, out.size()) << "half 0 still makes two lines meeting at the middle";
}

}  // namespace
