// Screen rendering on the recording device: skips, dash patterns, smoothing, the arcs' curves,
// texts; and the curve-length search that cuts dashes along curves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/bands/curve_length.h"
#include "drawing/entities/dash_stroker.h"
#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "platform/device/cairo_dc.h"
#include "test_support/recording_dc.h"

// Rendering text on an image device loads fonts through fontconfig, whose process-wide caches
// stay allocated at exit; those are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

using dw::platform::device::CRecordingDC;
using dw::drawing::CubicCurve;

// Wide enough to hold all the coordinates used with it, so a test that passes it sees only the
// other reasons for skipping a line, not the clip.
const dw::CRect kWide(-100000, -100000, 100000, 100000);

// The box must be refreshed before a draw with the last drawDC argument true, since that argument
// turns on the clip test against it. Line type 1 is solid; the dash test passes 2.
CProfileEntLine Line(double x1, double y1, double x2, double y2, int lineType = 1) {
  CProfileEntLine line(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), 1, lineType, 0u);
  line.UpdateRect();
  return line;
}

TEST(DrawingRender, SmallLinesAreSkippedAndClipTestWidensFlatBoxes) {
  CRecordingDC dc;
  // 0.05 at scale 10 is half a logical unit, too small to draw. A skip still returns TRUE, so the
  // result alone does not tell drawn from skipped and the recorded calls have to be checked.
  CProfileEntLine tiny = Line(0, 0, 0.05, 0);
  tiny.SetDcScale(10);
  EXPECT_TRUE(tiny.drawDC(&dc, kWide, false, true));
  EXPECT_TRUE(dc.GetCalls().empty());

  CProfileEntLine outside = Line(200, 5, 300, 5);
  EXPECT_TRUE(outside.drawDC(&dc, dw::CRect(0, 0, 100, 100), false, true));
  EXPECT_TRUE(dc.GetCalls().empty());
  // A horizontal line has a box of no height, which a plain rectangle intersection would treat as
  // empty. Unless the box is widened for the test, this visible line would be dropped.
  CProfileEntLine inside = Line(10, 5, 50, 5);
  EXPECT_TRUE(inside.drawDC(&dc, dw::CRect(0, 0, 100, 100), false, true));
  EXPECT_THAT(dc.GetCallStrings({"MoveTo", "LineTo"}), ::testing::ElementsAre("MoveTo(10,5)", "LineTo(50,5)"));
}

TEST(DrawingRender, SolidLinesUseTheViewWidthAndEffectiveColour) {
  CRecordingDC dc;
  CProfileEntLine line = Line(0, 0, 10, 0);
  line.SetColorref(dw::RGB(255, 0, 0));
  line.SetLineWidth(5);
  line.SetDplwidthView(3);
  ASSERT_TRUE(line.drawDC(&dc, kWide, false, false));
  // Each recorded call carries the device state of that moment, so the pen is checked as it was
  // while drawing, not as it was left afterwards. The width is the view's 3, not the line's own 5.
  const auto lineTo = dc.GetCalls("LineTo");
  ASSERT_EQ(1u, lineTo.size());
  EXPECT_EQ(dw::RGB(255, 0, 0), lineTo[0].state.pen.GetColor());
  EXPECT_EQ(3, lineTo[0].state.pen.GetWidth());

  dc.Clear();
  ASSERT_TRUE(line.drawDC(&dc, kWide, true, false));
  const auto smooth = dc.GetCalls("DrawLine");
  ASSERT_EQ(1u, smooth.size());
  EXPECT_TRUE(smooth[0].state.smoothing);
  EXPECT_FALSE(dc.GetSmoothingMode()) << "the device's mode is put back";

  // The last constructor argument makes the recorder a printer. The same smoothing request then
  // falls back to the plain LineTo path.
  CRecordingDC printer(1000, 1000, 600, true);
  ASSERT_TRUE(line.drawDC(&printer, kWide, true, false));
  EXPECT_TRUE(printer.GetCalls("DrawLine").empty()) << "no smoothing when printing";
  EXPECT_EQ(1u, printer.GetCalls("LineTo").size());
}

TEST(DrawingRender, DashedLinesKeepTheirLengthAtEveryScale) {
  struct Case {
    double scale;
    double length;
    // Both cases end exactly where a gap ends, so the last call is a MoveTo without a LineTo: 13 *
    // 10 = 130 = 2 * (50 + 15), and 60 * 0.1 = 6 = 3 * (1 + 1). At scale 0.1 the dash would be 0.5
    // and the gap 0.15; both are held at 1.
    std::vector<std::string> calls;
  };
  // Scale 10: dashes of 50 and gaps of 15 logical units; scale 0.1: dashes and gaps of 1.
  for (const Case& c : {Case{10, 13, {"MoveTo(0,0)", "LineTo(50,0)", "MoveTo(65,0)", "LineTo(115,0)", "MoveTo(130,0)"}},
                        Case{0.1, 60, {"MoveTo(0,0)", "LineTo(1,0)", "MoveTo(2,0)", "LineTo(3,0)", "MoveTo(4,0)",
                                       "LineTo(5,0)", "MoveTo(6,0)"}}}) {
    CRecordingDC dc;
    CProfileEntLine line = Line(0, 0, c.length, 0, 2);
    line.SetDcScale(c.scale);
    ASSERT_TRUE(line.drawDC(&dc, kWide, false, false));
    EXPECT_EQ(c.calls, dc.GetCallStrings({"MoveTo", "LineTo"})) << c.scale;
    // The dashes are gathered in one path and stroked once, not dash by dash.
    EXPECT_EQ(1u, dc.GetCalls("StrokePath").size());
  }
}

TEST(DrawingRender, DashStrokerStepsAlongTheMajorAxis) {
  CRecordingDC dc;
  const int pattern[2] = {4, 2};
  dw::drawing::CDashStroker stroker(dc, pattern, 2, false);
  stroker.MoveTo(0, 0);
  // Pattern lengths count along y, the longer axis here, and x follows by proportion and is cut to
  // a whole number: y 4 gives 1.2, so 1; y 6 gives 1.8, so also 1. The last dash runs from y 6 to
  // 10 and ends on the end point.
  stroker.LineTo(3, 10);
  EXPECT_THAT(dc.GetCallStrings({"MoveTo", "LineTo"}),
              ::testing::ElementsAre("MoveTo(0,0)", "LineTo(1,4)", "MoveTo(1,6)", "LineTo(3,10)"));
  // The pattern carries on into the next segment: 2 of the dash were left... and a dash that
  // ends exactly on the end point draws nothing more.
  dc.Clear();
  // MoveTo starts the pattern at its first dash again. The previous line had just used up a dash,
  // so a state kept across MoveTo would open this one with the gap of 2.
  stroker.MoveTo(0, 0);
  stroker.LineTo(4, 0);
  EXPECT_THAT(dc.GetCallStrings({"MoveTo", "LineTo"}), ::testing::ElementsAre("MoveTo(0,0)", "LineTo(4,0)"));
}

TEST(DrawingRender, PolylinesDrawOneLinePerSegment) {
  CRecordingDC dc;
  // A polyline without vertices is a failure (FALSE), unlike an entity skipped for its size or the
  // clip, which reports TRUE.
  CProfileEntPolyLine empty;
  EXPECT_FALSE(empty.drawDC(&dc, kWide, false, false));
  CProfileEntRectangle box(CProfileEntPos(10, 10), 4, 2, 0, 0);
  box.UpdateRect();
  ASSERT_TRUE(box.drawDC(&dc, kWide, false, true));
  EXPECT_EQ(4u, dc.GetCalls("LineTo").size());
  dc.Clear();
  CProfileEntPolyLine open;
  // Closing would add the edge from the last vertex back to the first, giving 3 lines for these 3
  // vertices instead of 2.
  open.SetClosed(false);
  for (auto p : {CProfileEntPos(0, 0), CProfileEntPos(10, 0), CProfileEntPos(10, 10)}) open.AddVertex(p);
  ASSERT_TRUE(open.drawDC(&dc, kWide, false, false));
  EXPECT_EQ(2u, dc.GetCalls("LineTo").size());
}

TEST(DrawingRender, ArcsSmoothCircleEllipseAndDashedCurves) {
  CRecordingDC dc;
  CProfileEntArc circle(CProfileEntPos(50, 50), 20, 0, CProfileEntArc::kFullTurn);
  circle.ExplodeArc();
  circle.UpdateRect();
  ASSERT_TRUE(circle.drawDC(&dc, kWide, true, true));
  // The arguments are the left and top of the bounding square (50 - 20), its sides (2 * 20), then
  // the start and sweep in degrees.
  EXPECT_THAT(dc.GetCallStrings({"DrawArc", "DrawLines", "Polyline"}), ::testing::ElementsAre("DrawArc(30,30,40,40,0,360)"));

  dc.Clear();
  CProfileEntArc ellipse(CProfileEntPos(50, 50), 10, 20, 0, CProfileEntArc::kFullTurn, 1, 1);
  ellipse.ExplodeArc();
  ASSERT_TRUE(ellipse.drawDC(&dc, kWide, true, false));
  const auto lines = dc.GetCalls("DrawLines");
  ASSERT_EQ(1u, lines.size());
  // Every point adds an x and a y to the arguments. The count of 25 comes from 8 Bezier curves
  // that share their end points: 8 * 3 + 1.
  EXPECT_EQ(50u, lines[0].args.size()) << "25 points";
  EXPECT_FALSE(lines[0].state.smoothing) << "ellipses are drawn at speed";

  dc.Clear();
  CProfileEntArc dashed(CProfileEntPos(50, 50), 20, 0, CProfileEntArc::kFullTurn);
  dashed.SetDpltypeView(2);
  dashed.ExplodeArc();
  dashed.SetDcScale(10);
  ASSERT_TRUE(dashed.drawDC(&dc, kWide, false, false));
  // The radius is 200 units at scale 10, a circumference of about 1257, and a dash with its gap
  // takes 65. That makes some 19 dashes, so the curves must be split at dash ends.
  EXPECT_GT(dc.GetCalls("PolyBezierTo").size(), 8u) << "the 8 curves are cut into dashes";
  EXPECT_EQ(1u, dc.GetCalls("StrokePath").size());

  // Without a real dash (a tiny scale makes every element 1) the points are joined plainly.
  dc.Clear();
  dashed.SetDcScale(0.1);
  dashed.SetCenPos(5000, 5000);
  // At scale 0.1 this is still a radius of 20 units. The arc is exploded again below because its
  // centre and radii changed after the first time.
  dashed.SetHrad(200), dashed.SetVrad(200);
  dashed.ExplodeArc();
  ASSERT_TRUE(dashed.drawDC(&dc, kWide, false, false));
  EXPECT_EQ(1u, dc.GetCalls("Polyline").size());
}

TEST(DrawingRender, DashedArcMakesEightCurvesWhenThePatternIsLong) {
  CRecordingDC dc;
  // The dash is far longer than the circumference of about 628, so no dash ends inside a curve and
  // each of the 8 goes out whole.
  const int pattern[2] = {100000, 1};
  CProfileEntArc arc(CProfileEntPos(0, 0), 100, 0, CProfileEntArc::kFullTurn);
  arc.ExplodeArc();
  std::vector<dw::POINT> points;
  for (int i = 0; i < arc.GetExpSize(); ++i)
    points.push_back({int32_t(arc.GetExpDat(i)->GetStPosX()), int32_t(arc.GetExpDat(i)->GetStPosY())});
  // The exploded segments give only their start points, 24 of them. Curve i reads points 3i + 1 to
  // 3i + 3, so the last one needs index 24, the repeated first point, to close the circle.
  points.push_back(points.front());
  ASSERT_EQ(25u, points.size());
  dw::drawing::CDashStroker stroker(dc, pattern, 2, false);
  stroker.MoveTo(points[0].x, points[0].y);
  for (int i = 0; i < 8; ++i) stroker.BezierTo(points[3 * i + 1], points[3 * i + 2], points[3 * i + 3]);
  EXPECT_EQ(8u, dc.GetCalls("PolyBezierTo").size());
}

TEST(DrawingRender, TextsSkipWhenTooSmallAndStrokesDrawAsLines) {
  CRecordingDC dc;
  CProfileFontDat font;
  font.SetDftvtr(0);
  font.SetDftsize(1);
  font.SetDftlgap(1);
  CProfileEntText small(CProfileEntPos(0, 0), L"AB", 0, font, 1, 1);
  EXPECT_TRUE(small.drawDC(&dc, kWide, false, false));
  EXPECT_TRUE(dc.GetCalls().empty()) << "0.77 logical units high";
  small.SetDcScale(10);
  EXPECT_TRUE(small.drawDC(&dc, kWide, false, false));
  EXPECT_EQ(1u, dc.GetCalls("TextOut").size());

  dc.Clear();
  // With this flag set the text is drawn from its stored stroke lines instead of TextOut. Having
  // none yet is still a success that draws nothing.
  font.SetDftvtr(1);
  font.SetDftname(L"");
  CProfileEntText vector(CProfileEntPos(0, 0), L"AB", 0, font, 1, 1);
  vector.SetDcScale(10);
  EXPECT_TRUE(vector.drawDC(&dc, kWide, false, false));
  EXPECT_TRUE(dc.GetCalls().empty()) << "no strokes yet";
  vector.AddExpDat(std::make_unique<CProfileEntLine>(CProfileEntPos(0, 0), CProfileEntPos(1, 1), 0u));
  EXPECT_TRUE(vector.drawDC(&dc, kWide, false, false));
  EXPECT_EQ(1u, dc.GetCalls("LineTo").size());
}

TEST(DrawingRender, PaintsPixelsOnTheImageDevice) {
  dw::platform::device::CImageDC image(100, 100);
  CProfileEntLine line = Line(10, 50, 90, 50);
  line.SetDplwidthView(3);
  ASSERT_TRUE(line.drawDC(&image, kWide, true, false));
  // Only a difference from white is asked for, because smoothing may blend the line's colour.
  EXPECT_NE(dw::RGB(255, 255, 255), image.GetPixel(50, 50));
  EXPECT_EQ(dw::RGB(255, 255, 255), image.GetPixel(50, 80));
}

TEST(CurveLengthSearch, TableOfTargets) {
  const CubicCurve straight = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const CubicCurve dot = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  struct Case {
    const CubicCurve* curve;
    double target;
    double paramSum, lengthSum, targetAfter;
  };
  // The straight curve is 3 long and halved until within 0.5 of the target. For 2.2, the first
  // half (1.5) leaves 0.7, and the next quarter (0.75) is close enough: parameter 0.75, length
  // 2.25. For 2.0 the remaining 0.5 equals the tolerance and counts as reached. A target of 5 lies
  // past the end: the whole curve is used and the target stays 5, which tells the caller it was
  // not reached.
  for (const Case& c : {Case{&straight, 1.2, 0.5, 1.5, 0}, Case{&straight, 2.0, 0.5, 1.5, 0},
                        Case{&straight, 2.2, 0.75, 2.25, 0}, Case{&straight, 5, 1, 3, 5}, Case{&dot, 0.3, 1, 0, 0},
                        Case{&straight, 0.01, 0, 0, 0}}) {
    // The target is passed by reference and set to zero once reached, so each case works on its
    // own copy; the two sums start from zero.
    double target = c.target, paramSum = 0, lengthSum = 0;
    ASSERT_TRUE(dw::drawing::bezier_param_at_length(*c.curve, target, paramSum, lengthSum, 0.5));
    EXPECT_DOUBLE_EQ(c.paramSum, paramSum) << c.target;
    EXPECT_DOUBLE_EQ(c.lengthSum, lengthSum) << c.target;
    EXPECT_EQ(c.targetAfter, target) << c.target;
  }
}

TEST(CurveLengthSearch, RefusesToleranceThatNeverEnds) {
  const CubicCurve curve = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  // Halving cannot bring a difference within a zero or negative tolerance reliably, and NaN makes
  // every comparison false, so it needs its own check. Refusal must come before the target or sums
  // are changed.
  for (double tolerance : {0.0, -1.0, std::nan("")}) {
    double target = 5, paramSum = 0, lengthSum = 0;
    EXPECT_FALSE(dw::drawing::bezier_param_at_length(curve, target, paramSum, lengthSum, tolerance));
    EXPECT_EQ(5, target);
    EXPECT_EQ(0, paramSum);
  }
  CubicCurve left, right;
  // The halves meet at the curve's point for parameter 0.5: x = (0 + 3 * 0 + 3 * 10 + 10) / 8 = 5
  // and y = (0 + 3 * 10 + 3 * 10 + 0) / 8 = 7.5. The right half keeps the original end point.
  dw::drawing::bezier_split_half(curve, left, right);
  EXPECT_EQ(5, left[3].x);
  EXPECT_EQ(7.5, left[3].y);
  EXPECT_EQ(10, right[3].x);
}

}  // namespace
