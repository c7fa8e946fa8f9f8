// Points, transforms, the entity base with its pen attributes and dash cursors, lines,
// polylines, rectangles, arcs and their explode, fonts and texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/transform.h"
#include "drawing_fixture.h"
#include "records/kinds/record_classes.h"
#include "test_support/language_scope.h"

using namespace dw::drawing::test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equality allows for a small difference: 0.000004 still counts as equal and 0.00002 does not.
TEST(DrawingPoints, EqualityRotationAndTransforms) {
  EXPECT_EQ(CProfileEntPos(1.000004, 2), CProfileEntPos(1, 2));
  EXPECT_NE(CProfileEntPos(1.00002, 2), CProfileEntPos(1, 2));
  CProfileEntPos p(2, 1);
  p.Rotate(kPi / 2, CProfileEntPos(1, 1));
  EXPECT_NEAR(1.0, p.GetX(), 1e-12);
  EXPECT_NEAR(2.0, p.GetY(), 1e-12);

  matrix turn;
  turn.SetRotate(kPi / 2);
  // cos(pi / 2) is about 6e-17 in floating point, so the exact comparison with 0 relies on the
  // product snapping tiny coordinates.
  const position q = position(1, 0, 5) * turn;
  EXPECT_EQ(0.0, q.x) << "a coordinate within 1e-5 of zero becomes exactly 0";
  EXPECT_DOUBLE_EQ(1.0, q.y);
  EXPECT_EQ(5.0, q.z);
  matrix half;
  // The last diagonal element acts as a common divisor: (4, 6) with 2 there becomes (2, 3).
  half.m[2][2] = 2;
  const position r = position(4, 6, 0) * half;
  EXPECT_DOUBLE_EQ(2.0, r.x);
  EXPECT_DOUBLE_EQ(3.0, r.y);
  const position s = position(2, 0, 0) * matrix::RotationAbout(1, 0, kPi);
  EXPECT_EQ(0.0, s.x);
  EXPECT_EQ(0.0, s.y);
}

// Checks the edges of the fixed tables. Colour index 17 and width class 10 lie past the end and
// fall back to the value of index 0, and line type 9 falls back to CONTINUOUS.
TEST(DrawingEntityBase, PaletteWidthsAndDxfNames) {
  EXPECT_EQ(0u, CProfileEntBase::PaletteColour(0));
  EXPECT_EQ(0xFF0000u, CProfileEntBase::PaletteColour(2));
  EXPECT_EQ(0xC0C0C0u, CProfileEntBase::PaletteColour(16));
  EXPECT_EQ(0u, CProfileEntBase::PaletteColour(17));
  EXPECT_EQ(1, CProfileEntBase::WidthOfClass(0));
  EXPECT_EQ(20, CProfileEntBase::WidthOfClass(9));
  EXPECT_EQ(1, CProfileEntBase::WidthOfClass(10));
  CProfileEntLine line;
  for (auto [type, name] : {std::pair{1, L"CONTINUOUS"}, {2, L"DASHED"}, {5, L"DIVIDE"}, {9, L"CONTINUOUS"}}) {
    line.SetDpltypedxf(type);
    EXPECT_STREQ(name, line.GetLineTypeDxf());
  }
}

// A line hands out its dash row one value per call and wraps at the end. Argument 0 goes on from
// the cursor; 1 restarts, which is why two such calls both return 50.
TEST(DrawingEntityBase, FragmentCursorsCycleThroughTheRow) {
  CProfileEntLine line;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(0, line.getLineFragment(0)) << "solid";
  line.SetDpltypeView(2);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(line.getLineFragment(0));
  EXPECT_THAT(seen, ::testing::ElementsAre(50, -15, 50, -15, 50));
  EXPECT_EQ(50, line.getLineFragment(1));
  EXPECT_EQ(50, line.getLineFragment(1));

  line.SetDpltypeView(4);
  const int strokes[2] = {30, -5};
  // Row 3 is the one that view type 4 reads. The two strokes replace the first two values of four,
  // and the rest of the row stays: 30, -5, 6, -10.
  line.SetViewLtypeStroke(3, 2, strokes);
  seen.clear();
  for (int i = 0; i < 5; ++i) seen.push_back(line.getLineFragmentView(i == 0));
  EXPECT_THAT(seen, ::testing::ElementsAre(30, -5, 6, -10, 30));
  unsigned pattern[7] = {};
  // GetPattern returns the number of values and gives lengths without their sign: -5 becomes 5.
  ASSERT_EQ(4, line.GetPattern(pattern));
  EXPECT_THAT(std::vector<unsigned>(pattern, pattern + 4), ::testing::ElementsAre(30u, 5u, 6u, 10u));

  // Refused: line type 5 or 0, more than 7 values, all zero.
  const int zeros[2] = {0, 0};
  const int eight[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  line.SetViewLtypeStroke(5, 2, strokes);
  line.SetViewLtypeStroke(0, 2, strokes);
  line.SetViewLtypeStroke(3, 8, eight);
  line.SetViewLtypeStroke(3, 2, zeros);
  ASSERT_EQ(4, line.GetPattern(pattern));
  EXPECT_EQ(30u, pattern[0]);
}

// SetDpdinfo finds the pen record whose "dpdtype" matches the line's type and takes the line's
// look from it. Without a matching pen it returns false and leaves the line's values as they were.
TEST(DrawingEntityBase, SetDpdinfoReadsThePenOfItsType) {
  CObjectManager store;
  CProfileEntLine noPens(CProfileEntPos(), CProfileEntPos(1, 1), 7, 0u);
  EXPECT_FALSE(noPens.SetDpdinfo(&store)) << "a store without pens";

  AddPen(store, {{L"dpdtype", L"3"}, {L"dpdpen", L"2"}});
  // Two pens of type 7 follow one of type 3, so the match must go by type and stop at the first
  // hit. "dpdpen" 9 and "dpltypesfc" 16 are out of range and both read as 1.
  AddPen(store, {{L"dpdtype", L"7"}, {L"dpdpen", L"9"}, {L"dpltype", L"2"}, {L"dplcolor", L"5"}, {L"dplwidth", L"3"},
                 {L"dpltypedxf", L"4"}, {L"dplayerdxf", L"PIPE"}, {L"dpltypesfc", L"16"}, {L"dplayersfc", L"S"},
                 {L"dplwidthp21", L"4"}});
  AddPen(store, {{L"dpdtype", L"7"}, {L"dpdpen", L"4"}});
  AddPen(store, {{L"dpdtype", L"8"}, {L"dpdpen", L"0"}});

  CProfileEntLine line(CProfileEntPos(), CProfileEntPos(1, 1), 7, 0u);
  ASSERT_TRUE(line.SetDpdinfo(&store));
  EXPECT_EQ(1, line.GetDpdpen()) << "\"dpdpen\" 9 is out of range; the first pen of the type counts";
  EXPECT_EQ(2, line.GetDpltypeView());
  EXPECT_EQ(5, line.GetDplcolorView());
  EXPECT_EQ(3, line.GetDplwidthView());
  EXPECT_EQ(4, line.GetDpltypedxf());
  EXPECT_EQ(256, line.GetDplcolordxf()) << "missing \"dplcolordxf\"";
  EXPECT_EQ(L"PIPE", line.GetDplayerdxf());
  EXPECT_EQ(1, line.GetDpltypesfc());
  EXPECT_EQ(L"S", line.GetDplayersfc());
  EXPECT_EQ(4, line.GetDplwidthp21());
  EXPECT_EQ(0x0000FFu, line.GetColorref());

  CProfileEntLine zero(CProfileEntPos(), CProfileEntPos(1, 1), 8, 0u);
  ASSERT_TRUE(zero.SetDpdinfo(&store));
  EXPECT_EQ(0, zero.GetDpdpen()) << "\"dpdpen\" 0 stays 0";
  EXPECT_EQ(1, zero.GetDplwidthView()) << "missing \"dplwidth\" reads 0, out of range";

  CProfileEntLine other(CProfileEntPos(), CProfileEntPos(1, 1), 99, 0u);
  other.SetDplcolorView(6);
  other.SetDplayerdxf(L"KEEP");
  EXPECT_FALSE(other.SetDpdinfo(&store));
  EXPECT_EQ(6, other.GetDplcolorView());
  EXPECT_EQ(L"KEEP", other.GetDplayerdxf());
  EXPECT_EQ(1, other.GetDpdpen());
}

TEST(DrawingEntityBase, CopyKeepsTheLookAndEqualityIgnoresTheRectangle) {
  CProfileEntLine a(CProfileEntPos(1, 1), CProfileEntPos(5, 3), 3, 1, 0u);
  // The same end points in reverse order: IsEqual with true accepts either direction, while false
  // and operator== demand the same one.
  CProfileEntLine b(CProfileEntPos(5, 3), CProfileEntPos(1, 1), 3, 1, 0u);
  a.UpdateRect();
  EXPECT_TRUE(a.IsEqual(b, true));
  EXPECT_FALSE(a.IsEqual(b, false));
  EXPECT_FALSE(a == b);
  CProfileEntLine c(CProfileEntPos(1, 1), CProfileEntPos(5, 3), 3, 1, 0u);
  EXPECT_TRUE(a.IsEqual(&c)) << "only the rectangle differs";

  CProfileEntLine copy;
  copy.Copy(&a);
  // Copy fixes the resolved colour in the target. The source shows palette colour 3, so a later
  // change of the view colour to 5 no longer alters what GetColorref returns.
  copy.SetDplcolorView(5);
  EXPECT_EQ(CProfileEntBase::PaletteColour(3), copy.GetColorref()) << "the copy's colour is explicit now";
  CProfileEntArc arc(CProfileEntPos(), 1, 0, 1);
  CProfileEntLine untouched(CProfileEntPos(7, 7), CProfileEntPos(8, 8), 0u);
  untouched.Copy(&arc);
  EXPECT_EQ(CProfileEntPos(7, 7), untouched.GetStPos()) << "a line takes nothing from an arc";
}

TEST(DrawingLines, MeasuresRectanglesAndPolylines) {
  EXPECT_TRUE(CProfileEntLine(CProfileEntPos(0, 0), CProfileEntPos(0.000005, 0), 0u).IsZeroLength());
  CProfileEntLine line(CProfileEntPos(3, 7), CProfileEntPos(1, 2), 0u);
  line.UpdateRect();
  EXPECT_EQ(7, line.GetRectTop());
  EXPECT_EQ(2, line.GetRectBottom());
  EXPECT_EQ(1, line.GetRectLeft());
  EXPECT_EQ(3, line.GetRectRight());
  int x = 0, y = 0;
  // Integer positions are in hundredths and are cut toward zero: 123.9 gives 123 and -123.9 gives
  // -123, where rounding down would give -124.
  CProfileEntLine(CProfileEntPos(1.239, -1.239), CProfileEntPos(), 0u).GetStPosInt(&x, &y);
  EXPECT_EQ(123, x);
  EXPECT_EQ(-123, y);

  // Both vertices are negative, so bounds that started from 0 would wrongly report 0 as top and
  // right.
  CProfileEntPolyLine negative;
  negative.AddVertex({-5, -2});
  negative.AddVertex({-1, -4});
  negative.UpdateRect();
  EXPECT_EQ(-2, negative.GetRectTop());
  EXPECT_EQ(-1, negative.GetRectRight());
  CProfileEntPolyLine empty;
  empty.UpdateRect();
  EXPECT_EQ(0, empty.GetRectTop() + empty.GetRectBottom() + empty.GetRectLeft() + empty.GetRectRight());

  CProfileEntRectangle flat(CProfileEntPos(10, 10), 4, 2, 0, 5);
  ASSERT_EQ(4u, flat.GetVertices().size());
  EXPECT_EQ(CProfileEntPos(8, 9), flat.GetVertices()[0]);
  EXPECT_EQ(CProfileEntPos(8, 11), flat.GetVertices()[3]);
  EXPECT_EQ(5, flat.GetDpdtype());
  CProfileEntRectangle upright(CProfileEntPos(10, 10), 4, 2, kPi / 2, 5);
  // The first corner's offset (-2, -1) turned by 90 degrees is (1, -2), so the corner moves from
  // (8, 9) to (11, 8).
  EXPECT_EQ(CProfileEntPos(11, 8), upright.GetVertices()[0]);
}

// ExplodeArc divides the arc into chords of 15 degrees and fills 24 slots whatever the sweep. The
// first chord of a circle of radius 10 ends at (10 cos 15°, 10 sin 15°) = (9.659258, 2.588190).
// Index 24 is past the end and yields null.
TEST(DrawingArcs, ExplodeAlwaysGivesTwentyFourPieces) {
  CProfileEntArc circle(CProfileEntPos(0, 0), 10, 0, CProfileEntArc::kFullTurn);
  circle.ExplodeArc();
  ASSERT_EQ(24, circle.GetExpSize());
  EXPECT_NEAR(10, circle.GetExpDat(0)->GetStPosX(), 1e-9);
  EXPECT_NEAR(0, circle.GetExpDat(0)->GetStPosY(), 1e-9);
  EXPECT_NEAR(9.659258, circle.GetExpDat(0)->GetEndPosX(), 1e-6);
  EXPECT_NEAR(2.588190, circle.GetExpDat(0)->GetEndPosY(), 1e-6);
  EXPECT_NEAR(10, circle.GetExpDat(23)->GetEndPosX(), 1e-8);
  EXPECT_NEAR(0, circle.GetExpDat(23)->GetEndPosY(), 1e-8);
  EXPECT_EQ(nullptr, circle.GetExpDat(24));

  CProfileEntArc quarter(CProfileEntPos(0, 0), 5, 0, 1.5707963);
  // A quarter turn needs 90 / 15 = 6 chords. The other 18 pieces have no length and sit at the end
  // point, so code that walks the pieces must expect them.
  quarter.ExplodeArc();
  ASSERT_EQ(24, quarter.GetExpSize());
  int real = 0;
  for (int i = 0; i < 24; ++i) real += quarter.GetExpDat(i)->IsZeroLength() ? 0 : 1;
  EXPECT_EQ(6, real);
  EXPECT_NEAR(5, quarter.GetExpDat(5)->GetEndPosY(), 1e-6);
  EXPECT_TRUE(quarter.GetExpDat(6)->IsZeroLength());
  EXPECT_NEAR(5, quarter.GetExpDat(23)->GetStPosY(), 1e-6);

  // The start angle exceeds the end angle, so the arc runs through 0: the sweep is 0.5 - 5.5 + 2
  // pi, about 1.283, and the last point must still fall on angle 0.5.
  CProfileEntArc wrap(CProfileEntPos(0, 0), 1, 5.5, 0.5);
  wrap.ExplodeArc();
  CProfileEntPos end;
  ASSERT_TRUE(wrap.GetEndPoint(end));
  EXPECT_NEAR(std::cos(0.5), end.GetX(), 1e-9);
  EXPECT_NEAR(std::sin(0.5), end.GetY(), 1e-9);

  // Equal angles mean an arc without length, not a full turn, which is given by kFullTurn.
  CProfileEntArc point(CProfileEntPos(2, 0), 1, 1, 1);
  point.ExplodeArc();
  ASSERT_EQ(24, point.GetExpSize());
  EXPECT_TRUE(point.GetExpDat(0)->IsZeroLength());
}

TEST(DrawingArcs, RotationRectangleAndCopy) {
  // The first radius is the vertical one and the second the horizontal, so angle 0 lies at (4, 0)
  // and a 90 degree turn brings it to (0, 4).
  CProfileEntArc ellipse(CProfileEntPos(0, 0), 2, 4, 0, CProfileEntArc::kFullTurn, 1, 1);
  ellipse.ExplodeArc(180, true);
  EXPECT_EQ(0, ellipse.GetRotang()) << "180 degrees does not rotate";
  ellipse.ExplodeArc(90, true);
  EXPECT_EQ(90, ellipse.GetRotang());
  EXPECT_NEAR(0, ellipse.GetExpDat(0)->GetStPosX(), 1e-9);
  EXPECT_NEAR(4, ellipse.GetExpDat(0)->GetStPosY(), 1e-9);

  ellipse.SetStPos(7, 7);
  ellipse.UpdateRect();
  EXPECT_EQ(CProfileEntPos(7, 7), ellipse.GetStPos()) << "an ellipse keeps its points";
  EXPECT_EQ(2, ellipse.GetRectTop());
  EXPECT_EQ(-4, ellipse.GetRectLeft());
  // Unlike the ellipse, a circle has its end points recomputed from radius and angles by
  // UpdateRect: (3, 0) and (0, 3).
  CProfileEntArc circle(CProfileEntPos(0, 0), 3, 0, kPi / 2);
  circle.UpdateRect();
  EXPECT_NEAR(3, circle.GetStPosX(), 1e-12);
  EXPECT_NEAR(3, circle.GetEndPosY(), 1e-12);

  CProfileEntPos p;
  EXPECT_TRUE(ellipse.GetStartPoint(p));
  // The circle was never exploded, so copying it leaves the ellipse without pieces, and
  // GetStartPoint then reports failure.
  ellipse.Copy(&circle);
  EXPECT_EQ(0, ellipse.GetExpSize());
  EXPECT_FALSE(ellipse.GetStartPoint(p));
}

TEST(DrawingFonts, RecordsAlignmentsAndAcadMode) {
  CObjectManager store;
  const CDrawformdat* plain = AddFormat(store, {});
  const CDrawformdat* acad = AddFormat(store, {{L"jacadmode", L"1"}});
  CDrawfontdat* record = AddFont(store, {{L"dfttype", L"4"}, {L"dftvtr", L"0"}, {L"dftjisscl", L"0.8"},
                                        {L"dftsize", L"2.5"}, {L"dftlgap", L"3.0"}, {L"dfthpos", L"1"},
                                        {L"dftvpos", L"1"}, {L"dftname", L"Gothic"}});
  CProfileFontDat font;
  // The record's alignment codes are translated into the font's own: horizontal 1 becomes 6 and
  // vertical 1 becomes 24. Further down, horizontal 5 becomes 2.
  font.SetDrawFontDat(plain, record);
  EXPECT_EQ(4, font.GetDfttype());
  EXPECT_EQ(1.0, font.GetDftjisscl());
  EXPECT_EQ(6, font.GetCdchpos());
  EXPECT_EQ(24, font.GetCdcvpos());
  EXPECT_EQ(2.5, font.GetDftsize());

  // With "jacadmode" on, size and line gap both grow by 0.75, from 2.5 to 3.25 and from 3.0 to
  // 3.75, while GetOrgsize keeps the record's 2.5.
  font.SetDrawFontDat(acad, record);
  EXPECT_DOUBLE_EQ(3.25, font.GetDftsize());
  EXPECT_DOUBLE_EQ(3.75, font.GetDftlgap());
  EXPECT_EQ(2.5, font.GetOrgsize());
  record->WriteSubAttribute(L"dftvtr", L"1");
  record->WriteSubAttribute(L"dfthpos", L"5");
  // The font is loaded again after the record was edited; the size comes from the record's 2.5 and
  // not from the 3.25 enlarged before.
  font.SetDrawFontDat(acad, record);
  EXPECT_EQ(2.5, font.GetDftsize()) << "the vector font is not enlarged";
  EXPECT_EQ(2, font.GetCdchpos());

  dw::LOGFONTW lf;
  font.SetDftsize(3);
  EXPECT_EQ(0, font.GetLogFont(&lf, 0.5));
  ASSERT_EQ(1, font.GetLogFont(&lf, 1));
  EXPECT_EQ(3, lf.lfHeight);
  EXPECT_EQ(100, lf.lfWeight);
  font.SetDftname(std::wstring(40, L'F'));
  font.GetLogFont(&lf, 1);
  // lfFaceName has room for 32 characters including the terminating null, so a longer name is cut
  // to 31.
  EXPECT_EQ(31u, dw::GetFaceName(lf).size());
  // A height no font's height holds (a figure file's text of height 3e9) gives no font.
  for (const double size : {3e9, -3e9, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    // Converting a double that int can't hold, infinity or NaN to an integer is undefined in C++,
    // so the size must be checked before the cast.
    font.SetDftsize(size);
    EXPECT_EQ(0, font.GetLogFont(&lf, 1)) << size;
  }
  font.SetDftsize(2147483647.0);
  EXPECT_EQ(1, font.GetLogFont(&lf, 1));
  EXPECT_EQ(2147483647, lf.lfHeight);
}

TEST(DrawingFonts, StringWidthEstimates) {
  CObjectManager store;
  const CDrawformdat* plain = AddFormat(store, {});
  const CDrawformdat* acad = AddFormat(store, {{L"jacadmode", L"1"}});
  CProfileFontDat font;
  font.SetDrawFormDat(plain);
  font.SetDftvtr(0);
  font.SetDftsize(2);
  // A system font counts half the size for a Latin letter and the full size for a kanji: at size
  // 2, AB is 1 + 1 and two kanji are 2 + 2.
  EXPECT_DOUBLE_EQ(2.0, font.StringWidth(L"AB"));
  EXPECT_DOUBLE_EQ(4.0, font.StringWidth(L"管渠"));
  font.SetDftvtr(1);
  // In the vector font a letter takes the full size: 2 + 0.6 * 2 + 2 = 5.2.
  EXPECT_DOUBLE_EQ(5.2, font.StringWidth(L"A B")) << "a space of the vector font is 0.6 wide";

  CDrawfontdat* record = AddFont(store, {{L"dftvtr", L"0"}, {L"dftsize", L"2.5"}, {L"dftlgap", L"3.0"}});
  font.SetDrawFontDat(acad, record);
  EXPECT_DOUBLE_EQ(3.25, font.GetDftsize());
  EXPECT_DOUBLE_EQ(3.75, font.GetDftlgap());
  double full = 0, half = 0;
  font.get_fontviewscale(full, half);
  EXPECT_EQ(1, full);
  EXPECT_EQ(0.5, half);
}

CProfileFontDat SystemFont(double size, int hpos, int vpos) {
  CProfileFontDat font;
  font.SetDftvtr(0);
  font.SetDftsize(size);
  font.SetDftlgap(size);
  font.SetCdchpos(hpos);
  font.SetCdcvpos(vpos);
  return font;
}

TEST(DrawingTexts, CornersFollowAlignmentAndAngle) {
  dw::test::CEnglishScope english;
  struct Case {
    int vpos;
    double angle;
    double lbx, lby;
  };
  // The text is 3 * 1.25 = 3.75 wide and centred, so it starts at 10 - 1.875 = 8.125. Vertical
  // code 8 puts the bottom edge on the anchor and 0 the top edge, hence 20 - 2.5 = 17.5. At 90
  // degrees the offset (-1.875, 0) turns into (0, -1.875), giving (10, 18.125).
  for (const Case& c : {Case{8, 0, 8.125, 20}, Case{0, 0, 8.125, 17.5}, Case{8, 90, 10, 18.125}}) {
    CProfileEntText text(CProfileEntPos(10, 20), L"ABC", c.angle, SystemFont(2.5, 6, c.vpos), 1, 1);
    EXPECT_DOUBLE_EQ(3.75, text.GetTextLeng());
    text.SetRectPos();
    EXPECT_NEAR(c.lbx, text.GetLBPos().GetX(), 1e-9) << c.vpos << " " << c.angle;
    EXPECT_NEAR(c.lby, text.GetLBPos().GetY(), 1e-9) << c.vpos << " " << c.angle;
  }
  CProfileEntText text(CProfileEntPos(10, 20), L"ABC", 0, SystemFont(2.5, 6, 8), 1, 1);
  text.SetRectPos();
  text.UpdateRect();
  EXPECT_NEAR(8.125, text.GetLTPos().GetX(), 1e-9);
  EXPECT_NEAR(22.5, text.GetLTPos().GetY(), 1e-9);
  EXPECT_NEAR(11.875, text.GetRBPos().GetX(), 1e-9);
  EXPECT_NEAR(22.5, text.GetRectTop(), 1e-9);
  EXPECT_NEAR(11.875, text.GetRectRight(), 1e-9);
  EXPECT_EQ(L"MS Gothic", dw::GetFaceName(text.GetPrimitive().GetLogfont())) << "a system font without a face";
}

// Entities drawn with one pen, one dash pattern or one font share those values: a change made
// through one of them must stay its own.
TEST(DrawingEntityBase, SharedPenPatternAndFontChangeOnlyTheirOwner) {
  CObjectManager store;
  AddPen(store, {{L"dpdtype", L"7"}, {L"dpltypedxf", L"2"}, {L"dplayerdxf", L"PIPE"}, {L"dplayerp21", L"P"}});
  const CProfilePenTable pens(&store);
  CProfileEntLine a(CProfileEntPos(), CProfileEntPos(1, 1), 7, 0u), b(CProfileEntPos(), CProfileEntPos(1, 1), 7, 0u);
  ASSERT_TRUE(a.ApplyPen(pens));
  ASSERT_TRUE(b.ApplyPen(pens));
  EXPECT_TRUE(a.IsEqual(&b));
  // This setter must detach a from the values it shares with b; otherwise b's layer would change
  // along with it.
  a.SetDplayerdxf(L"OTHER");
  a.SetDplcolorsfc(5);
  EXPECT_EQ(L"OTHER", a.GetDplayerdxf());
  EXPECT_EQ(L"PIPE", b.GetDplayerdxf()) << "the pen's value, not the changed copy";
  EXPECT_EQ(1, b.GetDplcolorsfc());
  EXPECT_EQ(L"P", a.GetDplayerp21()) << "the rest of the changed copy is the pen's";
  EXPECT_EQ(2, a.GetDpltypedxf());
  EXPECT_FALSE(a.IsEqual(&b));
  CProfileEntLine fresh(CProfileEntPos(), CProfileEntPos(1, 1), 7, 0u);
  EXPECT_EQ(L"", fresh.GetDplayerdxf()) << "the defaults are untouched";
  EXPECT_EQ(256, fresh.GetDplcolordxf());

  // Two lines set the same pattern; changing one's again leaves the other's as set.
  const int first[2] = {30, -5}, second[2] = {40, -8};
  CProfileEntLine p, q;
  p.SetDpltypeView(4), q.SetDpltypeView(4);
  p.SetViewLtypeStroke(3, 2, first);
  q.SetViewLtypeStroke(3, 2, first);
  // q was given the same two strokes, so this second change would show up in q if a shared row
  // were edited in place.
  p.SetViewLtypeStroke(3, 2, second);
  unsigned pattern[7] = {};
  ASSERT_EQ(4, q.GetPattern(pattern));
  EXPECT_THAT(std::vector<unsigned>(pattern, pattern + 4), ::testing::ElementsAre(30u, 5u, 6u, 10u));
  ASSERT_EQ(4, p.GetPattern(pattern));
  EXPECT_THAT(std::vector<unsigned>(pattern, pattern + 4), ::testing::ElementsAre(40u, 8u, 6u, 10u));
  CProfileEntLine copy(q);
  q.SetViewLtypeStroke(3, 2, second);
  ASSERT_EQ(4, copy.GetPattern(pattern));
  EXPECT_EQ(30u, pattern[0]) << "a copy keeps the pattern it was made with";
  CProfileEntLine plain;
  plain.SetDpltypeView(4);
  ASSERT_EQ(4, plain.GetPattern(pattern));
  EXPECT_EQ(80u, pattern[0]) << "the fixed table is untouched";

  // Texts set with one font; one's alignment and height changed.
  CProfileEntText t1(CProfileEntPos(0, 0), L"A", 0, SystemFont(2.5, 0, 8), 1, 1);
  CProfileEntText t2(CProfileEntPos(5, 0), L"B", 0, SystemFont(2.5, 0, 8), 1, 1);
  ASSERT_TRUE(t1.GetDrawFont().IsIdentical(t2.GetDrawFont()));
  const int hpos = t2.GetDrawFont().GetCdchpos();
  // Chooses a code different from the current one, whatever that is, so the setter really changes
  // something.
  t1.SetHpos(hpos == 2 ? 0 : 2);
  t1.SetTextHi(4.0);
  EXPECT_EQ(hpos, t2.GetDrawFont().GetCdchpos());
  EXPECT_DOUBLE_EQ(2.5, t2.GetDrawFont().GetDftsize());
  EXPECT_DOUBLE_EQ(4.0, t1.GetDrawFont().GetDftsize());
  t2.Set(CProfileEntPos(1, 1), L"C", 0, t2.GetDrawFont());  // set again with its own font
  EXPECT_DOUBLE_EQ(2.5, t2.GetDrawFont().GetDftsize());
  EXPECT_EQ(L"C", t2.GetText());
}

TEST(DrawingTexts, SettersAndCopy) {
  CProfileEntText text(CProfileEntPos(0, 0), L"X", 0, SystemFont(2.5, 0, 8), 1, 1);
  text.SetHpos(6);
  EXPECT_EQ(1, text.GetDrawFont().GetDfthpos());
  text.SetVpos(24);
  EXPECT_EQ(1, text.GetDrawFont().GetDftvpos());
  CProfileEntLine line(CProfileEntPos(), CProfileEntPos(1, 1), 0u);
  line.SetDplayerdxf(L"L");
  // Copying from another kind of entity brings over pen attributes, such as the layer, whereas a
  // line copying from an arc kept its own points.
  text.Copy(&line);
  EXPECT_EQ(L"L", text.GetDplayerdxf());
  EXPECT_EQ(L"X", text.GetText()) << "the text keeps its own text";
  text.SetText(L"", true);
  EXPECT_EQ(L"", text.GetText());
}

}  // namespace
