// Integer drawables of printed pages: clipping at page borders, page membership, drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/geometry/entity2d.h"
#include "test_support/recording_dc.h"

namespace {

using dw::CPoint;
using dw::CRect;

// A page as the network view passes it: y grows upward, so top is the greater y.
const CRect kPage(0, 100, 100, 0);

// IsIntersect reports in two parts: result 1 is a line wholly inside, 2 a line with cut points at
// the border, and 0 neither, while count says how many of p1 and p2 hold a cut.
TEST(ZULine2dTest, ClippingAtThePageBorder) {
  struct Case {
    const char* what;
    CRect rc;
    CPoint start, end;
    int result, count;
    CPoint p1, p2;
  };
  // Fills the columns for points that a case does not expect; it is never compared, because the
  // checks below stop at the expected count.
  const CPoint none(-999, -999);
  // The oblique rows follow from the slope: (50,50) to (150,100) rises 1 for every 2, so at x =
  // 100 it has y = 50 + 50 / 2 = 75. From (40,-40) to (60,40) it rises 4 for every 1, so y = 0 is
  // met at x = 50. The widened page takes in x = -1 but not x = 101, which is why two rows that
  // start alike end in results 1 and 2.
  const Case cases[] = {
      {"up out of the top", kPage, {50, 50}, {50, 150}, 2, 1, {50, 100}, none},
      {"down out of the bottom", kPage, {50, 50}, {50, -20}, 2, 1, {50, 0}, none},
      {"right out", kPage, {50, 50}, {130, 50}, 2, 1, {100, 50}, none},
      {"in from the left", kPage, {-30, 50}, {50, 50}, 2, 1, {0, 50}, none},
      {"in from the top", kPage, {50, 170}, {50, 50}, 2, 1, {50, 100}, none},
      {"in from the bottom", kPage, {50, -70}, {50, 50}, 2, 1, {50, 0}, none},
      {"right through, top to bottom", kPage, {50, 150}, {50, -50}, 2, 2, {50, 100}, {50, 0}},
      {"right through, bottom to top", kPage, {50, -50}, {50, 150}, 2, 2, {50, 100}, {50, 0}},
      {"starts on the border: the cut is its start", kPage, {100, 50}, {150, 50}, 0, 0, none, none},
      {"inside the widened page", kPage, {-1, 50}, {100, 100}, 1, 0, none, none},
      {"ends on the excluded widened edge", kPage, {-1, 50}, {101, 50}, 2, 1, {100, 50}, none},
      {"beside the page", kPage, {150, 150}, {150, -50}, 0, 0, none, none},
      {"above the page", kPage, {50, 150}, {50, 250}, 0, 0, none, none},
      // Horizontal lines right through a page, whichever way its top lies.
      {"across a y-up page", kPage, {-50, 50}, {150, 50}, 2, 2, {0, 50}, {100, 50}},
      {"across a y-down page", CRect(0, 0, 100, 100), {150, 50}, {-50, 50}, 2, 2, {0, 50}, {100, 50}},
      {"left of a y-down page", CRect(0, 0, 100, 100), {-50, 50}, {-10, 50}, 0, 0, none, none},
      // Oblique lines are cut where they leave the page.
      {"oblique out through the right", kPage, {50, 50}, {150, 100}, 2, 1, {100, 75}, none},
      {"oblique in through the bottom", kPage, {40, -40}, {60, 40}, 2, 1, {50, 0}, none},
      {"oblique both outside", kPage, {-50, -50}, {150, 150}, 0, 0, none, none},
  };
  for (const Case& c : cases) {
    const ZULine2d line(c.start, c.end);
    // No case expects -1, so a call that returns without setting the count fails here, also where
    // no cut is expected.
    int count = -1;
    CPoint p1 = none, p2 = none;
    EXPECT_EQ(c.result, line.IsIntersect(c.rc, count, p1, p2)) << c.what;
    EXPECT_EQ(c.count, count) << c.what;
    // Only the points covered by the count are compared; what the call leaves in the others is not
    // pinned down.
    if (c.count >= 1) {
      EXPECT_EQ(c.p1, p1) << c.what << ": " << p1.x << "," << p1.y;
    }
    if (c.count >= 2) {
      EXPECT_EQ(c.p2, p2) << c.what << ": " << p2.x << "," << p2.y;
    }
    // Membership has to agree with result 1 exactly: a line that is cut, even one ending a single
    // unit outside, is not inside.
    EXPECT_EQ(c.result == 1, line.IsInside(c.rc)) << c.what;
  }
}

// The cut lies at (50,100), on the edge the two pages share. Were that edge to count for one page
// only, one of the two pieces would fail its own page's test.
TEST(ZULine2dTest, CutPiecesBelongToBothNeighbouringPages) {
  const ZULine2d line(CPoint(50, 50), CPoint(50, 150));
  int count = 0;
  CPoint p1, p2;
  ASSERT_EQ(2, line.IsIntersect(kPage, count, p1, p2));
  // The next page up: its bottom, 100, is the top of kPage.
  const CRect above(0, 200, 100, 100);
  EXPECT_TRUE(ZULine2d(CPoint(50, 50), p1).IsInside(kPage));
  EXPECT_TRUE(ZULine2d(p1, CPoint(50, 150)).IsInside(above));
}

TEST(ZUEntity2dTest, OffsetCreateAndDraw) {
  ZUEntity2d base;
  // The base class makes no copy and lies on no page, so code holding a ZUEntity2d pointer has to
  // allow for a null result.
  EXPECT_EQ(nullptr, base.CreateZUObject());
  EXPECT_FALSE(base.IsInside(kPage));

  ZULine2d line(CPoint(1, 2), CPoint(3, 4));
  // Both ends move by the same step: (1,2) becomes (11,-8) and (3,4) becomes (13,-6). The copy
  // below is taken afterwards and so carries the moved ends.
  line.Offset(10, -10);
  EXPECT_EQ(CPoint(11, -8), line.GetSpt());
  // The copy belongs to the caller and arrives as a base pointer; the cast shows that the derived
  // type was kept.
  std::unique_ptr<ZUEntity2d> lineCopy = line.CreateZUObject();
  auto* made = dynamic_cast<ZULine2d*>(lineCopy.get());
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(CPoint(13, -6), made->GetEpt());

  ZUText2d text(L"No.1", CPoint(5, 6));
  text.Offset(1, 1);
  EXPECT_TRUE(text.IsInside(kPage));
  // One unit above the top, 100, is already off the page.
  EXPECT_FALSE(ZUText2d(L"x", CPoint(5, 101)).IsInside(kPage));
  std::unique_ptr<ZUEntity2d> textCopy = text.CreateZUObject();
  EXPECT_EQ(L"No.1", dynamic_cast<ZUText2d&>(*textCopy).GetText());
  EXPECT_EQ(CPoint(6, 7), dynamic_cast<ZUText2d&>(*textCopy).GetPoint());

  dw::CRecordingDC dc;
  line.Draw(&dc);
  text.Draw(&dc);
  ZUText2d().Draw(&dc);  // an empty text draws nothing
  EXPECT_EQ((std::vector<std::string>{"MoveTo(11,-8)", "LineTo(13,-6)", "TextOut(6,7,\"No.1\")"}),
            dc.GetCallStrings());

  // The lookup goes by the class's name as text, so renaming the class without this string breaks
  // it.
  const dw::CRuntimeClass* rc = dw::CRuntimeClass::FromName("ZURect2d");
  ASSERT_NE(nullptr, rc);
  EXPECT_STREQ("ZUEntity2d", rc->m_pBaseClass->m_lpszClassName);
}

TEST(ZURect2dTest, RoundFlagOffsetAndDrawing) {
  ZURect2d empty;
  // A null rectangle has four zero sides. Had the offset been applied, the sides would be 5 and
  // the rectangle would no longer count as null, nor be skipped when drawn.
  empty.Offset(5, 5);
  EXPECT_TRUE(empty.GetRect().IsRectNull());
  dw::CRecordingDC dc;
  empty.Draw(&dc);
  EXPECT_TRUE(dc.GetCalls().empty());

  const dw::RECT r{10, 40, 30, 20};
  const dw::POINT zero{0, 0};
  const dw::POINT corner{4, 6};
  // The corner ellipse decides the flag at construction: {0, 0} gives a plain rectangle, {4, 6} a
  // round one.
  ZURect2d plain(&r, &zero);
  EXPECT_FALSE(plain.IsRound());
  ZURect2d rounded(&r, &corner);
  EXPECT_TRUE(rounded.IsRound());
  rounded.Offset(1, 2);
  EXPECT_EQ(CRect(11, 42, 31, 22), rounded.GetRect());

  // The flag alone, with a zero ellipse: drawn round, but its copy is not.
  ZURect2d flagOnly(&r, nullptr);
  flagOnly.SetRoundFlg(true);
  // The copy takes its roundness from the ellipse and not from the flag, so a flag set by hand is
  // lost on the way, while the 4 by 6 corner below survives.
  std::unique_ptr<ZUEntity2d> copy = flagOnly.CreateZUObject();
  EXPECT_FALSE(dynamic_cast<ZURect2d&>(*copy).IsRound());
  std::unique_ptr<ZUEntity2d> roundCopy = rounded.CreateZUObject();
  EXPECT_TRUE(dynamic_cast<ZURect2d&>(*roundCopy).IsRound());
  EXPECT_EQ(CPoint(4, 6), dynamic_cast<ZURect2d&>(*roundCopy).GetRound());

  plain.Draw(&dc);
  flagOnly.Draw(&dc);
  rounded.Draw(&dc);
  EXPECT_EQ((std::vector<std::string>{"Rectangle(10,40,30,20)", "RoundRect(10,40,30,20,0,0)",
                                      "RoundRect(11,42,31,22,4,6)"}),
            dc.GetCallStrings());

  EXPECT_TRUE(plain.IsInside(kPage));
  // The right side, 102, is past the page's 100, and one side out is enough to refuse the whole
  // rectangle.
  const dw::RECT over{90, 50, 102, 10};
  EXPECT_FALSE(ZURect2d(&over, nullptr).IsInside(kPage));
}

}  // namespace
