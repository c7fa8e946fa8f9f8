// Re-flow of layout rows with and without page breaks, the check of a page range, and the
// older layout class over the same rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing/page/profile_draw.h"
#include "layout_web_fixture.h"

using namespace dw::drawing::test;

namespace {

class ReflowTest : public LayoutWebTest {
 protected:
  // One route of ten spans of 40 m: two spans fill a page (10 + 80, a third would reach 130).
  int32_t route = 0;
  std::vector<int32_t> r;
  CProfileDrawPage page;

  void SetUp() override {
    LayoutWebTest::SetUp();
    route = Route(L"R", 0, 0, std::vector<double>(10, 40), r);
  }
  void Add(int order, int page_, int first, int last, int steps = 0, double start = 0) {
    page.AddLayoutDat(Row(order, page_, r[static_cast<size_t>(first)], r[static_cast<size_t>(last)], steps, start));
  }
};

TEST_F(ReflowTest, ARowThatNoLongerFitsIsSplitAndTheRowsAfterTheRangeFollow) {
  Add(1, 1, 0, 1, 0, 10);
  Add(2, 2, 2, 3, 0, 10);
  Add(3, 3, 4, 6, 0, 10);  // three spans: no longer fits
  Add(4, 4, 7, 7, 0, 10);
  Add(5, 5, 8, 9, 0, 10);
  page.GetLayoutDat(1)->SetDlFixFlg(true);
  page.GetLayoutDat(1)->SetDlhi(99);
  page.GetLayoutDat(0)->SetDlhi(42);
  ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 2, 3, 0));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, r[0], r[1], 0, 10, 0},  // untouched
                                                   RowShape{2, 2, r[2], r[3], 0, 10, 80},
                                                   RowShape{3, 3, r[4], r[5], 0, 10, 80},
                                                   RowShape{4, 4, r[6], r[6], 0, 10, 40},
                                                   RowShape{5, 5, r[7], r[7], 0, 10, 0},
                                                   RowShape{6, 6, r[8], r[9], 0, 10, 0}));
  EXPECT_EQ(42.0, page.GetLayoutDat(0)->GetDlhi());
  EXPECT_EQ(99.0, page.GetLayoutDat(1)->GetDlhi());  // fixed datum
  EXPECT_EQ(10.0, page.GetLayoutDat(2)->GetDlhi());  // trunc(12.7 - 2)
  EXPECT_EQ(7, page.GetLayoutDat(3)->GetStSpanNum());  // the split row's own derived data
  for (int i = 0; i < page.GetLayoutSize(); ++i) EXPECT_EQ(0, page.GetLayoutDat(i)->GetEditMode()) << i;
}

TEST_F(ReflowTest, ReflowingToTheEndRenumbersNothingOutsideTheRange) {
  Add(1, 1, 0, 1, 0, 10);
  Add(2, 2, 2, 3, 0, 10);
  ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 2, 2, 0));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, r[0], r[1], 0, 10, 0},
                                                   RowShape{2, 2, r[2], r[3], 0, 10, 80}));
}

TEST_F(ReflowTest, TheSecondTierHasItsOwnCursorAndPagesAndASplitRowStaysOnIt) {
  Add(1, 1, 0, 1, 0);
  Add(2, 1, 2, 4, 1);  // second tier, three spans
  ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 1, 1, 0));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, r[0], r[1], 0, 10, 80},
                                                   RowShape{1, 2, r[2], r[3], 1, 10, 80},
                                                   RowShape{2, 3, r[4], r[4], 1, 10, 40}));
}

TEST_F(ReflowTest, AFailedReflowClearsItsMarks) {
  Add(1, 1, 0, 1, 0, 10);
  Add(2, 2, 3, 2, 0, 10);  // end span above the start span
  Add(3, 3, 4, 5, 0, 10);
  EXPECT_EQ(0, page.UpdateProfileLayout(&store, 0, 1, 2, 0));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(104):Conduits(R - 4) and Conduits(R - 3) are not connected."));
  for (int i = 0; i < page.GetLayoutSize(); ++i) EXPECT_EQ(0, page.GetLayoutDat(i)->GetEditMode()) << i;
  // A later run stops at the untouched row beyond its range as it should.
  page.GetLayoutDat(1)->SetEndSpanID(static_cast<uint32_t>(r[3]));
  page.GetLayoutDat(1)->SetSTSpanID(static_cast<uint32_t>(r[2]));
  page.GetLayoutDat(1)->SetPage(2);  // the failed run had already given it its tier's page
  ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 1, 1, 0));
  EXPECT_EQ(0.0, page.GetLayoutDat(1)->GetLength());
}

TEST_F(ReflowTest, KeepingRoutesWholeMovesTheNextRouteToANewPage) {
  // "P" (one span of 40 m) runs into "Q" (two spans of 10 m): one row of 60 mm.
  std::vector<int32_t> p, q, qNodes;
  const int32_t qRoute = Route(L"Q", 0, 0, {10, 10}, q, &qNodes);
  Route(L"P", qRoute, qNodes[0], {40}, p);
  page.AddLayoutDat(Row(1, 1, p[0], q[1]));
  for (int keep : {0, 1}) {
    ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 1, 1, keep));
    EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, p[0], q[1], 0, 10, 60})) << keep;
  }
  // A longer "Q" (75 m) no longer fits after "P" as a whole, though its first span would.
  store.GetSpanObjectOriginal(q[1])->WriteSubAttribute(L"splength", L"65");
  ASSERT_EQ(1, page.UpdateProfileLayout(&store, 0, 1, 1, 1));
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, p[0], p[0], 0, 10, 40},
                                                   RowShape{2, 2, q[0], q[1], 0, 10, 75}));
}

TEST_F(ReflowTest, PositionsWithoutPageBreaksAndTheCheckOfThePaper) {
  Add(1, 1, 0, 2, 0, 77);  // 120 mm: beyond the paper
  Add(2, 2, 3, 4, 0, 66);
  page.GetLayoutDat(0)->SetDlFixFlg(true);
  page.GetLayoutDat(0)->SetDlhi(7);
  ASSERT_EQ(1, page.UpdateProfilePageLayout(&store, 0, 1, 0, 0));  // page 1 alone
  EXPECT_THAT(Shapes(page), ::testing::ElementsAre(RowShape{1, 1, r[0], r[2], 0, 10, 120},
                                                   RowShape{2, 2, r[3], r[4], 0, 66, 0}));
  EXPECT_EQ(130.0, page.GetLayoutDat(0)->GetEndPosition());
  EXPECT_EQ(7.0, page.GetLayoutDat(0)->GetDlhi());
  EXPECT_FALSE(page.CheckProfileLayout(&store, 1, 1, 0));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(108):Exceed the drawing range.(1Page)"));

  // Last page 0 checks the page and the next: page 2 runs past the paper from 66.
  pane.shownTexts.clear();
  page.GetLayoutDat(0)->SetEndSpanID(static_cast<uint32_t>(r[1]));
  EXPECT_FALSE(page.CheckProfileLayout(&store, 1, 0, 0));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(108):Exceed the drawing range.(2Page)"));
  EXPECT_EQ(146.0, page.GetLayoutDat(1)->GetEndPosition());
}

TEST_F(ReflowTest, OverlapsWithinATierAndRowsWithoutAPage) {
  Add(1, 1, 0, 1, 0, 10);  // 10 .. 90
  Add(2, 1, 2, 2, 0, 50);  // 50 .. 90: starts inside the first
  Add(3, 1, 3, 3, 1, 50);  // second tier: no overlap with the first tier
  Add(4, 0, 4, 4, 0, 10);  // no page
  EXPECT_TRUE(page.CheckProfileLayout(&store, 1, 3, 0));
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(107):draw range overlap. (Line 1)",
                                                      L"ERR(106):Page is not set. (Line 1%)",
                                                      L"ERR(106):Page is not set. (Line 1%)",
                                                      L"ERR(106):Page is not set. (Line 1%)"));
  pane.shownTexts.clear();
  ASSERT_EQ(1, page.UpdateProfilePageLayout(&store, 0, 1, 2, 0));
  EXPECT_EQ(2u, pane.shownTexts.size());
  EXPECT_EQ(Shapes(page)[1], (RowShape{1, 2, r[2], r[2], 0, 95, 40}));
  EXPECT_EQ(Shapes(page)[2], (RowShape{1, 3, r[3], r[3], 1, 10, 40}));
}

TEST_F(ReflowTest, TheLineNumberOfPageMessagesInJapanese) {
  dw::SetUiLanguage(dw::Language::Japanese);  // the fixture's English scope puts English back
  Add(1, 0, 0, 0);
  Add(2, 1, 1, 1);
  page.CheckProfileLayout(&store, 1, 1, 0);
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR(106):ページが設定されていません。(行 0)"));
}

// ---- the older layout class

class OlderLayoutTest : public ReflowTest {
 protected:
  CProfileDraw older;
  void AddOld(int order, int page_, int first, int last, double start) {
    older.m_arLayoutDat.push_back(Row(order, page_, r[static_cast<size_t>(first)], r[static_cast<size_t>(last)], 0, start));
  }
};

TEST_F(OlderLayoutTest, TheCheckGoesOnAfterAPageBeyondThePaper) {
  AddOld(1, 1, 0, 0, 90);
  AddOld(2, 2, 1, 1, 100);
  AddOld(3, 3, 2, 2, 10);
  older.CheckProfileLayout(&store, 1, 3);
  EXPECT_THAT(pane.shownTexts, ::testing::ElementsAre(L"ERR:Exceed the drawing range.(1Page)",
                                                      L"ERR:Exceed the drawing range.(2Page)"));
  EXPECT_EQ(0, store.GetTransactionDepth());
}

TEST_F(OlderLayoutTest, ItsOwnTransactionIsAbortedOnFailureAndNoneOpenedInCallMode1) {
  const int32_t group = Group(L"CHKPROFILE");
  AddFormat(store, {{L"dformname", L"own"}});
  int pageOut = -1;
  EXPECT_EQ(0, older.CreateChkLayout(&store, group, (temp / "missing.hxf").wstring(), 0, web, route, 3, &pageOut));
  ASSERT_NE(nullptr, store.GetDrawformdatObjectOriginal());  // put back by the abort
  EXPECT_THAT(pane.shownTexts,
              ::testing::ElementsAre(L"ERR(101):Failed to get the datum of Style format for Longitudinal section."));

  older.m_nCallMode = 1;
  EXPECT_EQ(0, older.CreateChkLayout(&store, group, (temp / "missing.hxf").wstring(), 0, web, route, 3, &pageOut));
  EXPECT_EQ(nullptr, store.GetDrawformdatObjectOriginal());  // no transaction of its own
  ASSERT_EQ(1u, ui.shownMessages.size());
  EXPECT_EQ(L"ERR(101):Failed to get the datum of Style format for Longitudinal section.", ui.shownMessages[0].text);
}

TEST_F(OlderLayoutTest, CheckLayoutFindsThePathButBuildsNoRow) {
  older.m_arChkLayoutDat.push_back(Row(1, 1, r[0], r[0]));
  AddOld(1, 1, 0, 1, 10);
  int pageOut = -1;
  ASSERT_EQ(1, older.CreateChkLayout(&store, Group(L"CHKPROFILE"), formatFile.wstring(), 0, web, route, 3, &pageOut));
  EXPECT_EQ(0, pageOut);
  EXPECT_EQ(0, older.GetChkLayoutSize());
  EXPECT_EQ(1, older.GetLayoutSize());
  EXPECT_EQ(0, store.GetDrawformdatObjectOriginal()->GetSubAttributeInt(L"dformtype", 0));
}

TEST_F(OlderLayoutTest, LayoutReflowAndPositionsOverTheSameRows) {
  // The project names the format file of the web: the older class reads it as stored.
  const int32_t group = Group(L"OLD");
  store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                  CKeyValue(L"pareastrouteid", std::to_wstring(route)),
                                  CKeyValue(L"pareaendrouteid", std::to_wstring(route))});
  ASSERT_EQ(1, older.CreateProfileLayout(&store, group, 0));
  ASSERT_EQ(5, older.GetLayoutSize());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(i + 1, older.GetLayoutDat(i)->GetPage());
    EXPECT_EQ(static_cast<uint32_t>(r[static_cast<size_t>(2 * i)]), older.GetLayoutDat(i)->GetSTSpanID());
  }
  // Re-flow of every row: a fixed datum is set again; a row made longer is split.
  older.GetLayoutDat(0)->SetDlFixFlg(true);
  older.GetLayoutDat(0)->SetDlhi(99);
  older.GetLayoutDat(0)->SetEndSpanID(static_cast<uint32_t>(r[2]));
  older.GetLayoutDat(1)->SetSTSpanID(static_cast<uint32_t>(r[3]));
  ASSERT_EQ(1, older.UpdateProfileLayout(&store, group));
  EXPECT_EQ(10.0, older.GetLayoutDat(0)->GetDlhi());
  ASSERT_EQ(6, older.GetLayoutSize());
  EXPECT_EQ(static_cast<uint32_t>(r[2]), older.GetLayoutDat(1)->GetSTSpanID());
  EXPECT_EQ(2, older.GetLayoutDat(1)->GetPage());
  // Positions with a null entry passed over.
  older.m_arLayoutDat.push_back(nullptr);
  older.GetLayoutDat(0)->SetStPosition(33);
  ASSERT_EQ(1, older.UpdateProfilePageLayout(&store, group, 1, 0));
  EXPECT_EQ(10.0, older.GetLayoutDat(0)->GetStPosition());
  EXPECT_EQ(0, store.GetTransactionDepth());
}

}  // namespace
