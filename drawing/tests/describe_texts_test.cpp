// Description cells: the rows of their items, the block stacked when it does not fit beside the
// route number, moved past the previous block with its dimension line dropped, the one-line
// forms, and the cells whose section record cannot be named.
#include <gtest/gtest.h>

#include <map>

#include "band_test_support.h"
#include "body_test_support.h"
#include "drawing/bands/belt_dat.h"
#include "drawing/entities/secinfo_dat.h"

using namespace dw::drawing::test;

namespace {

class DescribeCellTest : public BodyPageTest {
 protected:
  CBeltDat band;
  CSecInfoDat item;

  void SetUp() override {
    Bind(w.group);
    page.SetTextMeasure(&FixedBandMetric);  // 2 per character
    SetFormat(L"beltarwleng", L"2");
    SetFormat(L"beltarwwid", L"0.5");
    for (CProfileFontDat* font : {&band.DataFontDat, &item.FontDat}) font->SetDftsize(2.5), font->SetDftlgap(3.5);
    band.dbdtype = 1, band.dbddathi = 20, band.dbddtcline = 1, band.dbddtcarw = 1;
    band.dbdrttype = 2, band.dbdrtwsize = 9, band.dbdrthsize = 6;
    item.dsiddathi = 20, item.dsidcline = true, item.dsidcarw = true;
    item.dsidrttype = 2, item.dsidrtwsize = 6, item.dsidrthsize = 6;
  }
  std::map<std::wstring, const CProfileEntText*> Texts() const {
    std::map<std::wstring, const CProfileEntText*> texts;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* t = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i))) texts[t->GetText()] = t;
    return texts;
  }
  std::vector<const CProfileEntLine*> Dimension() const { return LinesOfPen(page, 25); }
};

TEST_F(DescribeCellTest, ABlockMovesPastThePreviousOneAndDropsItsDimensionLine) {
  band.dbdflg3 = 1, band.dbdaveflg = 1;  // T3 alone, stacked
  // Increasing order, centre 103, width 10: lastX 105 moves it to 110 and lastX to 115.
  double lastX = 105;
  ASSERT_TRUE(page.DrawDescribe(&band, 93, 113, 0, L"", 0, L"", L"ABCDE", L"", 1, 28, false, false, 0, 14, 1, 11,
                                &lastX));
  EXPECT_DOUBLE_EQ(115, lastX);
  EXPECT_DOUBLE_EQ(105, Texts()[L"ABCDE"]->GetInsPosX());
  EXPECT_TRUE(Dimension().empty());
  page.RemoveAllEnt();
  lastX = 90;
  ASSERT_TRUE(page.DrawDescribe(&band, 93, 113, 0, L"", 0, L"", L"ABCDE", L"", 1, 28, true, true, 1, 14, 1, 11,
                                &lastX));
  EXPECT_DOUBLE_EQ(108, lastX);
  EXPECT_EQ(6u, Dimension().size()) << "two halves and four arrowhead strokes";
  EXPECT_EQ(2u, LinesOfPen(page, 14).size()) << "the lines at both manholes";

  // A range row in decreasing order: centre 52, width 10, lastX 50 -> centre 45, lastX 40.
  item.dsidflg[2] = 1, item.dsidaveflg = 1;
  page.RemoveAllEnt();
  lastX = 50;
  ASSERT_TRUE(page.DrawDescribe(&item, 62, 42, 0, L"", 0, L"D300", L"ABCDE", L"", 1, 28, 1, 11, &lastX));
  EXPECT_DOUBLE_EQ(40, lastX);
  EXPECT_DOUBLE_EQ(40, Texts()[L"ABCDE"]->GetInsPosX());
  EXPECT_TRUE(Dimension().empty());
}

TEST_F(DescribeCellTest, RowsMoveApartAndEmptyRowsStillMoveThePosition) {
  band.dbdaveflg = 1;
  band.dbdflg2 = 1, band.dbdflg3 = 1, band.dbdflg4 = 1;  // T3 to row 2, T4 to row 2 and then 3
  band.dbdflg5 = 2;                                      // the mark text alone
  CSection* section = store.GetSectionObjectOriginal(store.GetSectionId(L"FP"));
  section->WriteSubAttribute(L"sedrawmk", L"MK");
  double lastX = -1e9;
  ASSERT_TRUE(page.DrawDescribe(&band, 0, 40, 0, L"", 0, L"D300", L"T3", L"T4", 1, 28, false, false, 0, 14, 1, 11,
                                &lastX));
  auto texts = Texts();
  ASSERT_EQ(3u, texts.size());
  EXPECT_DOUBLE_EQ(texts[L"MK"]->GetInsPosY() - 3.5, texts[L"T3"]->GetInsPosY());
  EXPECT_DOUBLE_EQ(texts[L"T3"]->GetInsPosY() - 3.5, texts[L"T4"]->GetInsPosY());

  // T4 alone in row 3: two pitches below where row 1 starts (ym + H/2 - pitch, H one pitch).
  band.dbdflg2 = 0, band.dbdflg3 = 0, band.dbdflg4 = 3;
  page.RemoveAllEnt();
  ASSERT_TRUE(page.DrawDescribe(&band, 0, 40, 0, L"", 0, L"", L"", L"T4", 1, 28, false, false, 0, 14, 1, 11, &lastX));
  EXPECT_DOUBLE_EQ(10 + 1.75 - 3.5 - 2 * 3.5, Texts()[L"T4"]->GetInsPosY());
}

TEST_F(DescribeCellTest, ASideBySideBlockThatDoesNotFitIsStackedAndKeepsItsDimensionLine) {
  band.dbdflg1 = 1, band.dbdflg3 = 1, band.dbdaveflg = 0;
  // K = frame 9, TW = 14: 9 + 1 + 14 = 24 > 20, so stacked with W = 14 <= 20.
  double lastX = -1e9;
  ASSERT_TRUE(page.DrawDescribe(&band, 0, 20, 0, L"7", 0, L"", L"ABCDEFG", L"", 1, 28, false, false, 0, 14, 1, 11,
                                &lastX));
  EXPECT_DOUBLE_EQ(17, lastX);
  auto texts = Texts();
  EXPECT_DOUBLE_EQ(10, texts[L"7"]->GetInsPosX()) << "the route number above the text, centred";
  EXPECT_DOUBLE_EQ(3, texts[L"ABCDEFG"]->GetInsPosX());
  // H = TH + L = 3.5 + 6: the number's centre at ym + H/2 - L/2, the text a pitch below the frame.
  EXPECT_DOUBLE_EQ(10 + 4.75 - 3 - 1.25, texts[L"7"]->GetInsPosY());
  EXPECT_DOUBLE_EQ(10 + 4.75 - 6 - 3.5, texts[L"ABCDEFG"]->GetInsPosY());
  EXPECT_EQ(6u, Dimension().size());

  // Wide enough: side by side, the text 1 right of the route number's room.
  page.RemoveAllEnt();
  lastX = -1e9;
  ASSERT_TRUE(page.DrawDescribe(&band, 0, 40, 0, L"7", 0, L"", L"ABCDEFG", L"", 1, 28, false, false, 0, 14, 1, 11,
                                &lastX));
  EXPECT_DOUBLE_EQ(20 - 12 + 9 + 1, Texts()[L"ABCDEFG"]->GetInsPosX());
  EXPECT_DOUBLE_EQ(32, lastX);
}

TEST_F(DescribeCellTest, OneLineCells) {
  item.dsidflg[0] = 1, item.dsidflg[2] = 1, item.dsidflg[3] = 2;  // route number, T3 row 1, T4 row 2
  double lastX = -1e9;
  ASSERT_TRUE(page.DrawDescribeH(&item, 0, 40, 0, L"7", 0, L"D300", L"AB", L"CDE", 1, 28, 1, 11, &lastX));
  // W = 6 + 4 + 6 = 16 from x 12: the number's centre at 15, the texts from one and a half
  // frame widths and 1 on.
  auto texts = Texts();
  EXPECT_DOUBLE_EQ(15, texts[L"7"]->GetInsPosX());
  EXPECT_DOUBLE_EQ(22, texts[L"AB"]->GetInsPosX());
  EXPECT_DOUBLE_EQ(27, texts[L"CDE"]->GetInsPosX());
  EXPECT_DOUBLE_EQ(10 - 1.25, texts[L"AB"]->GetInsPosY());
  auto dimension = Dimension();
  ASSERT_EQ(6u, dimension.size());
  EXPECT_DOUBLE_EQ(10 - 1.25 - 1, dimension[0]->GetStPosY()) << "below the text line";
  EXPECT_DOUBLE_EQ(28, lastX);

  band.dbdflg1 = 1, band.dbdflg3 = 1, band.dbdflg4 = 2;
  page.RemoveAllEnt();
  lastX = -1e9;
  ASSERT_TRUE(page.DrawDescribeH(&band, 0, 40, 0, L"7", 0, L"D300", L"AB", L"CDE", 1, 28, 1, 1, 14, 1, 11, &lastX));
  dimension = Dimension();
  ASSERT_EQ(6u, dimension.size());
  EXPECT_DOUBLE_EQ(10, dimension[0]->GetStPosY()) << "the band's line at the row's middle";
  EXPECT_EQ(2u, LinesOfPen(page, 14).size());
}

TEST_F(DescribeCellTest, ACellWhoseSectionCannotBeNamed) {
  // Band: message 197, the route number stays, the cell ends at the section's row.
  band.dbdflg1 = 1, band.dbdflg2 = 2, band.dbdflg3 = 1;
  double lastX = -1e9;
  EXPECT_FALSE(page.DrawDescribe(&band, 0, 40, 0, L"7", 0, L"NO-SUCH", L"T3", L"", 1, 28, true, true, 1, 14, 1, 11,
                                 &lastX));
  ASSERT_EQ(1u, pane.shownTexts.size());
  EXPECT_NE(std::wstring::npos, pane.shownTexts[0].find(L"NO-SUCH"));
  auto texts = Texts();
  EXPECT_EQ(2u, texts.size()) << "the route number and T3 of row 1";
  EXPECT_TRUE(Dimension().empty());
  EXPECT_TRUE(LinesOfPen(page, 14).empty());

  // Range: the record is resolved even with its row off, and nothing is drawn.
  item.dsidflg[0] = 1, item.dsidflg[2] = 1;
  page.RemoveAllEnt();
  EXPECT_FALSE(page.DrawDescribe(&item, 0, 40, 0, L"7", 0, L"NO-SUCH", L"T3", L"", 1, 28, 1, 11, &lastX));
  EXPECT_FALSE(page.DrawDescribeH(&item, 0, 40, 0, L"7", 0, L"NO-SUCH", L"T3", L"", 1, 28, 1, 11, &lastX));
  EXPECT_EQ(0, page.GetEntSize());
  EXPECT_EQ(1u, pane.shownTexts.size());
}

}  // namespace
