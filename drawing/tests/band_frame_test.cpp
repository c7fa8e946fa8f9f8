// The band frame: the tiers and their block tops, the lines of a band and of the gap below it,
// titles split into lines, and titles spread over their column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "band_test_support.h"

using namespace dw::drawing::test;

namespace {

// Builds profile pages from a few hand-made bands and checks the lines, block tops and titles that
// come out. SetUp clears the fixture's bands and fixes the format's distances; Band then adds
// bands from the top down and SetTier moves rows between the tiers, both by writing attributes to
// the shared store. These writes must come before Build or SetDrawForm, which work from the stored
// values. Some title tests call DrawBeltTitleUnit directly, with a cell of known size.
class BandFrameTest : public BandFixtureTest {
 protected:
  // Raised before use, so the first band gets order 1 and each later one stands below those added
  // before it.
  int order = 0;
  void SetUp() override {
    BandFixtureTest::SetUp();
    RemoveBelts(store);
    // The expected numbers rest on these sizes: the first tier's block stands on beltbgap 15, the
    // second's on beltbgap2 150, and belttlwid 20 is the column that titles are spread over.
    WriteAll(Format(), {{L"beltlgap", L"20"}, {L"belttlwid", L"20"}, {L"beltmrgwid", L"10"}, {L"beltrgap", L"10"},
                        {L"beltbgap", L"15"}, {L"beltbgap2", L"150"}, {L"beltlengauto", L"0"},
                        {L"profiledouble", L"0"}});
    // Both rows of page 1 on the first tier; the tests move them.
    SetTier(w.branch1Spans[0], 0);
  }
  // Every frame flag on; added top first.
  CDrawbeltdat* Band(double height, double gap, const wchar_t* title = L"", int titleDir = 0) {
    CDrawbeltdat* band = AddBelt(
        store, {{L"order", std::to_wstring(++order).c_str()}, {L"dbdtype", L"0"}, {L"dbddathi", Num(height).c_str()},
                {L"dbdgaphi", Num(gap).c_str()}, {L"dbdtltext", title},
                {L"dbdtldir", std::to_wstring(titleDir).c_str()}, {L"dbdbtlsize", L"2.5"}, {L"dbdtllgap", L"3.5"}});
    // Sixteen flags: twelve give the lines of the band itself and four the lines of the gap below
    // it, hence the 12 and 4 in the line counts.
    for (const wchar_t* flag : {L"dbdtlulline", L"dbdtlurline", L"dbddtulline", L"dbddturline", L"dbdtlbline",
                                L"dbdtlcline", L"dbdtltline", L"dbdtllline", L"dbdtlrline", L"dbdbkbline",
                                L"dbdbkcline", L"dbdbktline", L"dbddtbline", L"dbddttline", L"dbddtlline",
                                L"dbddtrline"})
      band->WriteSubAttribute(flag, L"1");
    return band;
  }
  // Finds the row by the span id in ploutstspid and writes its tier, 0 being the first. An id that
  // matches no row changes nothing and reports nothing.
  void SetTier(int32_t spanId, int tier) {
    dw::IdList ids;
    store.GetProfilelayoutIdList(w.group, ids);
    for (int32_t id : ids) {
      CProfilelayout* row = store.GetProfilelayoutObjectOriginal(id);
      if (row->GetSubAttributeInt(L"ploutstspid", 0) == spanId)
        row->WriteSubAttribute(L"ploutsteps", std::to_wstring(tier).c_str());
    }
  }
};

TEST_F(BandFrameTest, TiersAndTheirBlockTops) {
  Band(8, 2);
  Band(10, 3);
  {
    BandPage page;
    ASSERT_TRUE(Build(page));
    // Counted upwards from beltbgap 15: the lower band's 10, then the upper band's gap 2 and
    // height 8, so 35.
    EXPECT_DOUBLE_EQ(15 + 10 + 2 + 8, page.GetBeltFrameTop()) << "the lowest band's gap does not count";
    EXPECT_EQ(2u * 12 + 4, LinesOfPen(page, 26).size()) << "twelve cell lines each, four gap lines once";
  }
  // Both rows of page 1 on the second tier: the first tier has no rows, and without
  // "profiledouble" the second is not drawn.
  SetTier(w.trunkSpans[0], 1);
  SetTier(w.branch1Spans[0], 1);
  {
    BandPage page;
    ASSERT_TRUE(Build(page));
    // A tier without rows stacks no bands, so its top stays at beltbgap.
    EXPECT_DOUBLE_EQ(15, page.GetBeltFrameTop());
    EXPECT_TRUE(LinesOfPen(page, 26).empty());
  }
  SetTier(w.trunkSpans[0], 0);
  WriteAll(Format(), {{L"profiledouble", L"1"}});
  {
    BandPage page;
    ASSERT_TRUE(Build(page));
    EXPECT_DOUBLE_EQ(35, page.GetBeltFrameTop());
    // The second tier repeats the stack of 10 + 2 + 8 = 20 above beltbgap2, so its top is 170 and
    // the lines double to 56.
    EXPECT_DOUBLE_EQ(150 + 20, page.GetBeltFrameTop2());
    EXPECT_EQ(2u * 28, LinesOfPen(page, 26).size());
  }
  // The branch row stays on the second tier, so a count of 28 shows that the setting alone
  // switches that tier off.
  WriteAll(Format(), {{L"profiledouble", L"0"}});
  {
    BandPage page;
    ASSERT_TRUE(Build(page));
    EXPECT_EQ(28u, LinesOfPen(page, 26).size()) << "only the first tier";
  }
}

TEST_F(BandFrameTest, ABandOfNoHeightGetsNothingButItsGapMovesTheNextOne) {
  Band(6, 1, L"TOP");
  Band(0, 4, L"NONE");
  Band(10, 3, L"LOW");
  BandPage page;
  ASSERT_TRUE(Build(page));
  // LOW fills 15 to 25. NONE adds no height, but its gap lifts the stack to 29, the gap of TOP to
  // 30, and TOP ends at 36.
  EXPECT_DOUBLE_EQ(15 + 10 + 4 + 1 + 6, page.GetBeltFrameTop());
  const auto lines = LinesOfPen(page, 26);
  // The top band's bottom line lies at 15 + 10 + 4 + 1.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CProfileEntLine* l) {
    return std::fabs(l->GetStPosY() - 30) < 1e-9 && std::fabs(l->GetEndPosY() - 30) < 1e-9;
  }));
  const auto titles = TextsOfPen(page, 27);
  EXPECT_EQ(2u, titles.size());
  EXPECT_TRUE(std::none_of(titles.begin(), titles.end(), [](const CProfileEntText* t) { return t->GetText() == L"NONE"; }));
  // No line below the lowest band.
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const CProfileEntLine* l) {
    // If the gap of 3 under LOW were drawn, its lines would reach down to 12 and be found here.
    return std::min(l->GetStPosY(), l->GetEndPosY()) < 15 - 1e-9;
  }));
}

TEST_F(BandFrameTest, WithTheFramePenOffTheBlockTopStillCountsTheHeights) {
  Band(8, 2);
  Band(10, 3);
  dw::IdList pens;
  store.GetDrawpendatIdList(pens);
  for (int32_t id : pens)
    if (CDrawpendat* pen = store.GetDrawpendatObjectOriginal(id); pen->GetSubAttributeInt(L"dpdtype", 0) == 26)
      pen->WriteSubAttribute(L"dpdpen", L"0");
  BandPage page;
  ASSERT_TRUE(Build(page));
  EXPECT_TRUE(LinesOfPen(page, 26).empty());
  EXPECT_DOUBLE_EQ(35, page.GetBeltFrameTop()) << "the bands are drawn there all the same";
}

TEST_F(BandFrameTest, TitleLinesAndSpreading) {
  CDrawbeltdat* band = Band(10, 0, L"A\\nB");
  BandPage page;
  // A fixed width per character keeps the positions independent of real fonts; it must be set
  // before the titles are measured.
  page.SetTextMeasure(&FixedBandMetric);
  ASSERT_TRUE(Build(page));
  auto titles = TextsOfPen(page, 27);
  ASSERT_EQ(2u, titles.size());
  // The two lines are told apart by their text, so the order of drawing does not matter.
  const CProfileEntText* a = titles[0]->GetText() == L"A" ? titles[0] : titles[1];
  const CProfileEntText* b = titles[0]->GetText() == L"B" ? titles[0] : titles[1];
  EXPECT_GT(a->GetInsPosY(), b->GetInsPosY()) << "the first line on top";
  EXPECT_NEAR(3.5, a->GetInsPosY() - b->GetInsPosY(), 1e-9);

  // Four characters of width 2 spread over a usable width of 20: gaps of 4, so centres 6 apart.
  page.m_entities.clear();
  ASSERT_TRUE(page.DrawBeltTitleUnit(L"WXYZ", *band, 0, 0, 24, 10, 2, 10, 0));
  titles = TextsOfPen(page, 27);
  ASSERT_EQ(4u, titles.size());
  // The first character starts at the margin, 2, and is 2 wide, so its centre is 3; the others
  // follow at 9, 15 and 21, and the last ends at 22, the right margin.
  EXPECT_NEAR(3, titles[0]->GetInsPosX(), 1e-9);
  for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(6, titles[i]->GetInsPosX() - titles[i - 1]->GetInsPosX(), 1e-9);
}

TEST_F(BandFrameTest, SpreadTitlesShareTheNarrowestMargin) {
  Band(5, 0, L"ABCD", 10);
  Band(5, 0, L"WXYZ", 10);
  Band(5, 0, L"NOT SPREAD", 0);
  BandPage page(&store);
  // ABCD measures 10 and WXYZ 16, since one W sets the width for the whole text. NOT SPREAD
  // measures 25, more than the column's 20, so it would show in the result if it took part.
  page.SetTextMeasure([](const CProfileFontDat&, const std::wstring& text) {
    return (text.find(L'W') != std::wstring::npos ? 4.0 : 2.5) * static_cast<double>(text.size());
  });
  // SetDrawForm is called here without Build, so the group has to be set first and the state
  // released by hand at the end.
  page.SetGroup(w.group);
  ASSERT_NE(0, page.SetDrawForm());
  // Four characters leave five margins, three between them and two outside. ABCD alone would get
  // (20 - 10) / 5 = 2; the smaller 0.8 of WXYZ wins.
  EXPECT_NEAR((20 - 16) / 5.0, page.GetDrawBeltTitleSpace(), 1e-9);
  page.ReleaseBuildState();
}

TEST_F(BandFrameTest, TurnedAndVerticalTitlesByDirection) {
  // Size 2.5, pitch 3.5, a cell of 24 x 10 at the origin, margin 2; each character 2 wide.
  struct Placed {
    const wchar_t* text;
    double x, y, angle, charAngle;  // the characters' own angle as the text keeps it
  };
  // An empty list, as for direction 7, means that the call succeeds and draws no title. Direction
  // 11 places the two-line title exactly as direction 1 does: it is stacked, not spread.
  struct Case {
    int direction;
    bool vertical;  // the font's vertical-writing flag
    const wchar_t* title;
    std::vector<Placed> placed;  // in drawing order
  } const cases[] = {
      {1, false, L"A\\nB", {{L"B", 15.5, 5, 90, 90}, {L"A", 12, 5, 90, 90}}},
      {1, true, L"A\\nB", {{L"B", 12, 5, 90, 0}, {L"A", 8.5, 5, 90, 0}}},
      {2, false, L"A\\nB", {{L"B", 12, 3.25, 0, 90}, {L"A", 12, 6.75, 0, 90}}},
      {2, true, L"A\\nB", {{L"B", 14.5, 2, 0, 90}, {L"A", 14.5, 5.5, 0, 90}}},
      {3, false, L"A\\nB", {{L"B", 14.25, 5, 270, 270}, {L"A", 10.75, 5, 270, 270}}},
      {3, true, L"A\\nB", {{L"B", 15.5, 2.5, 270, 90}, {L"A", 12, 2.5, 270, 90}}},
      // Spread over the height: gaps (10 - 4) / 3 = 2 from the bottom.
      {11, false, L"CD", {{L"C", 13.75, 3, 90, 90}, {L"D", 13.75, 7, 90, 90}}},
      {11, false, L"A\\nB", {{L"B", 15.5, 5, 90, 90}, {L"A", 12, 5, 90, 90}}},
      {12, false, L"A\\nB", {{L"B", 12.5, 3.25, 0, 90}, {L"A", 12.5, 6.75, 0, 90}}},
      {13, false, L"CD", {{L"C", 12.5, 3, 270, 270}, {L"D", 12.5, 7, 270, 270}}},
      {13, true, L"CD", {{L"C", 13.75, 0.5, 270, 90}, {L"D", 13.75, 4.5, 270, 90}}},
      {7, false, L"A", {}},
  };
  for (const Case& c : cases) {
    CDrawbeltdat* band = Band(10, 0, c.title, c.direction);
    band->WriteSubAttribute(L"dbdtlvtr", c.vertical ? L"1" : L"0");
    BandPage page(&store);
    page.SetTextMeasure(&FixedBandMetric);
    ASSERT_TRUE(page.DrawBeltTitleUnit(c.title, *band, 0, 0, 24, 10, 2, c.direction, 0));
    const auto titles = TextsOfPen(page, 27);
    // A wrong count must stop the test, because the loop below uses one index for both lists.
    ASSERT_EQ(c.placed.size(), titles.size()) << c.direction << c.vertical;
    for (size_t i = 0; i < titles.size(); ++i) {
      const Placed& p = c.placed[i];
      EXPECT_EQ(p.text, titles[i]->GetText()) << c.direction << c.vertical << i;
      EXPECT_NEAR(p.x, titles[i]->GetInsPosX(), 1e-9) << c.direction << c.vertical << i;
      EXPECT_NEAR(p.y, titles[i]->GetInsPosY(), 1e-9) << c.direction << c.vertical << i;
      EXPECT_NEAR(p.angle, titles[i]->GetTextAngle(), 1e-6) << c.direction << c.vertical << i;
      EXPECT_NEAR(p.charAngle, titles[i]->GetChAngle(), 1e-6) << c.direction << c.vertical << i;
    }
  }
}

}  // namespace
