// The zoom, pan and mouse-mode arithmetic of the section view, and what it renders, on an image
// device of a fixed size with a fake page.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sectionview/profile_view_model.h"
#include "platform/device/cairo_dc.h"

namespace dw::outputs {
namespace {

using platform::device::CImageDC;

// An A3 sheet (page units) whose entities cover a band inside it.
class CFakeViewPage : public IProfileViewPage {
 public:
  // 420.0 x 297.0 mm in tenths of a millimetre, landscape.
  bool GetPaperSize(int32_t& width, int32_t& height) override {
    width = paperWidth;
    height = paperHeight;
    return true;
  }
  CRect GetDrawingExtent() override { return extent; }
  // Counts the call and paints nothing, so the pixel tests below see just what the model itself
  // draws.
  void Draw(platform::device::CDC&, const CRect&, double, bool) override { ++draws; }
  int32_t paperWidth = 4200;
  int32_t paperHeight = 2970;
  // Lies wholly inside the paper, which lets a fit to the drawing show less than the whole sheet.
  CRect extent{500, 400, 3000, 2000};
  int draws = 0;
};

// Counts the model's requests. HasCapture answers from the flag that CaptureMouse and ReleaseMouse
// set, so the model sees a capture state that agrees with its own calls.
class CFakeViewWindow : public IProfileViewWindow {
 public:
  void Redraw() override { ++redraws; }
  void CaptureMouse() override { captured = true; }
  void ReleaseMouse() override { captured = false; }
  bool HasCapture() const override { return captured; }
  void DrawBand(const CPoint&, const CPoint&) override { ++bands; }
  void EraseBand() override { ++erased; }
  int redraws = 0, bands = 0, erased = 0;
  bool captured = false;
};

// An 800 x 600 pixel view with page and window attached but not yet painted or fitted, at zoom 1.
// The model is declared last: it is built on the finished device, and destroyed before the device,
// page and window it was given.
struct ViewFixture {
  ViewFixture() : dc(800, 600), model(dc) {
    model.SetPage(&page);
    model.SetWindow(&window);
    model.SetClientSize(800, 600);
    model.UpdateDrawingExtent();
    model.UpdatePaperRect();
  }
  // The drawing point (page units, as doubles) under the window's centre.
  std::pair<double, double> DrawingPointAtCentre() const {
    // Client coordinates are logical units at the current zoom; dividing by the zoom gives the
    // point in the drawing, which can be compared across zooms.
    const CPoint c = model.GetClientRect().CenterPoint();
    return {c.x / model.GetZoom(), c.y / model.GetZoom()};
  }
  CImageDC dc;
  CFakeViewPage page;
  CFakeViewWindow window;
  CProfileViewModel model;
};

TEST(ProfileViewModel, OriginSitsOneStepInFromTheLowerLeftAndUnitsAreTenthsOfAMillimetre) {
  ViewFixture f;
  EXPECT_EQ(f.model.GetViewportOrg().x, 20);
  EXPECT_EQ(f.model.GetViewportOrg().y, 580);
  // 96 dpi: 800 px are 8000 / 3.78 tenths of a millimetre; y grows upwards.
  const CRect& client = f.model.GetClientRect();
  // The origin is 20 px from the left, and 20 / 3.78 * 10 is about 53 tenths. To the right 780 px
  // remain, about 2064; above it 580 px, about 1535. Since y grows upwards, bottom holds the upper
  // edge.
  EXPECT_NEAR(client.left, -53, 1);
  EXPECT_NEAR(client.right, 2064, 1);
  EXPECT_NEAR(client.top, -53, 1);
  EXPECT_NEAR(client.bottom, 1535, 1);
  f.model.SetZoom(2.0);
  EXPECT_NEAR(f.model.GetVisibleRegion().right, client.right / 2, 1);
}

TEST(ProfileViewModel, WheelFromNinetyStopsAtHundredKeepingThePointUnderTheCentre) {
  ViewFixture f;
  f.model.SetZoom(90);
  const auto before = f.DrawingPointAtCentre();
  f.model.OnWheel(120);
  // One notch multiplies by 1.1: 90 becomes 99, and the next would give 108.9 but stops at 100.
  // The third notch checks that the limit holds.
  EXPECT_NEAR(f.model.GetZoom(), 99, 1e-9);
  f.model.OnWheel(120);
  EXPECT_NEAR(f.model.GetZoom(), 100, 1e-9);
  f.model.OnWheel(120);
  EXPECT_NEAR(f.model.GetZoom(), 100, 1e-9);
  const auto after = f.DrawingPointAtCentre();
  // Within a pixel's worth of drawing at that zoom: integer logical units, truncated twice.
  EXPECT_NEAR(after.first, before.first, 0.1);
  EXPECT_NEAR(after.second, before.second, 0.1);
  // And down to the floor.
  f.model.SetZoom(0.011);
  f.model.OnWheel(-120);
  EXPECT_NEAR(f.model.GetZoom(), 0.01, 1e-12);
}

// One click after the command fixes the first corner and leaves the model in band mode; the wheel
// must then leave the zoom at exactly 1.
TEST(ProfileViewModel, WheelIsIgnoredWhileTheRubberBandIsShown) {
  ViewFixture f;
  f.model.OnZoomWindowCommand();
  f.model.OnLeftDown({100, 100});
  f.model.OnLeftUp({100, 100});
  ASSERT_EQ(f.model.GetMouseMode(), kMouseZoomBand);
  f.model.OnWheel(120);
  EXPECT_EQ(f.model.GetZoom(), 1.0);
}

TEST(ProfileViewModel, ZoomToRectTakesNinetyPercentOfTheTighterDirection) {
  ViewFixture f;
  // Read before zooming, because the visible region shrinks as the zoom grows. It is about 2117 x
  // 1588 here, so width is tighter: 2.117 * 0.9 is about 1.9, against 7.9 for the height.
  const CRect visible = f.model.GetVisibleRegion();
  const CRect rect(0, 0, 1000, 200);
  f.model.ZoomToRect(rect);
  const double expected = std::min(visible.Width() / 1000.0, visible.Height() / 200.0) * 0.9;
  EXPECT_NEAR(f.model.GetZoom(), expected, 1e-12);
  // Centred: the rectangle's centre sits under the window's centre.
  const auto centre = f.DrawingPointAtCentre();
  EXPECT_NEAR(centre.first, 500, 1);
  EXPECT_NEAR(centre.second, 100, 1);
}

TEST(ProfileViewModel, ZoomButtonsAndPresetsClampAndDoNotRecentre) {
  ViewFixture f;
  // Moves the origin to an uneven place first, so that a command which recentred or reset it would
  // be noticed.
  f.model.ScrollByPixels(37, -11);
  const CPoint origin = f.model.GetViewportOrg();
  struct Case {
    double from;
    int32_t command;
    // The buttons multiply by 1.5 and 0.75; from 80 and 0.012 the results 120 and 0.009 are held
    // to the limits 100 and 0.01. The presets set their zoom whatever it was before.
    double to;
  } cases[] = {{1.0, 33258, 1.5}, {1.0, 33259, 0.75}, {80, 33258, 100}, {0.012, 33259, 0.01},
               {3.0, 33261, 1.0}, {3.0, 33262, 2.0},  {3.0, 33263, 4.0}, {3.0, 33264, 8.0},
               {3.0, 33265, 0.5}, {3.0, 33266, 0.25}};
  for (const Case& c : cases) {
    f.model.SetZoom(c.from);
    ASSERT_TRUE(f.model.OnZoomCommand(c.command));
    EXPECT_NEAR(f.model.GetZoom(), c.to, 1e-12) << c.command << " from " << c.from;
    EXPECT_EQ(f.model.GetViewportOrg().x, origin.x);
    EXPECT_EQ(f.model.GetViewportOrg().y, origin.y);
  }
  // An identifier that is no zoom command is reported as not handled.
  EXPECT_FALSE(f.model.OnZoomCommand(32852));
}

TEST(ProfileViewModel, ZoomWindowZoomsToTheDraggedRectangleThenReturnsToTheMode) {
  ViewFixture f;
  ASSERT_EQ(f.model.GetMouseMode(), kMousePan);
  f.model.OnZoomWindowCommand();
  EXPECT_EQ(f.model.GetMouseMode(), kMouseZoomWait);
  f.model.OnLeftDown({100, 500});
  f.model.OnLeftUp({100, 500});
  EXPECT_EQ(f.model.GetMouseMode(), kMouseZoomBand);
  f.model.OnMouseMove({200, 450}, false);
  f.model.OnMouseMove({300, 400}, false);
  // The first move has no band to erase; the second erases the first one before drawing its own.
  // The closing click erases the last band, which makes two.
  EXPECT_EQ(f.window.bands, 2);
  EXPECT_EQ(f.window.erased, 1);
  f.model.OnLeftDown({300, 400});
  EXPECT_EQ(f.window.erased, 2);
  // The rectangle is 200 x 100 px of 800 x 600, so the tighter ratio is 4, and 90 % of that is
  // 3.6.
  EXPECT_GT(f.model.GetZoom(), 3.0);
  EXPECT_EQ(f.model.GetMouseMode(), kMouseZoomBand);  // until the release
  f.model.OnLeftUp({300, 400});
  EXPECT_EQ(f.model.GetMouseMode(), kMousePan);
}

TEST(ProfileViewModel, EmptyZoomWindowIsIgnoredAndTheModeReturns) {
  // The second corner gives in turn a rectangle without width, one without height and a single
  // point.
  for (const CPoint second : {CPoint{100, 300}, CPoint{250, 100}, CPoint{100, 100}}) {
    ViewFixture f;
    // Leaves the initial pan mode, so the final check shows a return to the mode before the
    // command and not to a fixed default.
    f.model.OnCancelInput();
    ASSERT_EQ(f.model.GetMouseMode(), kMouseNone);
    f.model.OnZoomWindowCommand();
    f.model.OnLeftDown({100, 100});
    f.model.OnLeftUp({100, 100});
    // Taken after the first click, so the comparison covers the second click alone.
    const int renders = f.model.GetRenderCount();
    f.model.OnLeftDown(second);
    f.model.OnLeftUp(second);
    EXPECT_EQ(f.model.GetZoom(), 1.0);
    EXPECT_EQ(f.model.GetRenderCount(), renders);
    EXPECT_EQ(f.model.GetMouseMode(), kMouseNone);
  }
}

TEST(ProfileViewModel, ModesLeaveByEscapeOrTheZoomWindowCommand) {
  ViewFixture f;
  f.model.OnZoomWindowCommand();
  f.model.OnZoomWindowCommand();
  // Giving the command a second time ends in no mode at all, although the view began in pan mode.
  // A completed zoom window instead goes back to the earlier mode.
  EXPECT_EQ(f.model.GetMouseMode(), kMouseNone);
  EXPECT_FALSE(f.model.OnCancelInput());  // mode 0: default handling (the context menu)
  f.model.OnPanCommand();
  f.model.OnLeftDown({10, 10});
  EXPECT_TRUE(f.window.captured);
  // True means the cancel was used up. Cancelling in the middle of a drag must also release the
  // mouse capture.
  EXPECT_TRUE(f.model.OnCancelInput());
  EXPECT_FALSE(f.window.captured);
  EXPECT_EQ(f.model.CursorId(false), 0);
  f.model.OnPanCommand();
  EXPECT_EQ(f.model.CursorId(false), 10713);
  EXPECT_EQ(f.model.CursorId(true), 10714);
  f.model.OnZoomWindowCommand();
  EXPECT_EQ(f.model.CursorId(false), 10715);
}

TEST(ProfileViewModel, PanDragScrollsOnEverySixthMoveAndOnRelease) {
  ViewFixture f;
  // The counter is reached through the class, not the model, so moves made by earlier tests would
  // carry over and change which move scrolls.
  CProfileViewModel::PanMoveCounter() = 0;
  const CPoint origin = f.model.GetViewportOrg();
  f.model.OnLeftDown({100, 100});
  for (int i = 1; i <= 5; ++i) f.model.OnMouseMove({100 + i, 100}, true);
  EXPECT_EQ(f.model.GetViewportOrg().x, origin.x);
  f.model.OnMouseMove({110, 104}, true);
  // The sixth move catches up on the whole distance since the press, 110 - 100 = 10 and 104 - 100
  // = 4; the five skipped moves are not lost. The release adds the remaining 20 px in the same
  // way.
  EXPECT_EQ(f.model.GetViewportOrg().x, origin.x + 10);
  EXPECT_EQ(f.model.GetViewportOrg().y, origin.y + 4);
  f.model.OnLeftUp({130, 104});
  EXPECT_EQ(f.model.GetViewportOrg().x, origin.x + 30);
  EXPECT_FALSE(f.window.captured);
  EXPECT_EQ(f.model.GetMouseMode(), kMousePan);  // pan stays on after a drag
}

TEST(ProfileViewModel, KeysPanInModeOneAndZoomInModeTwo) {
  ViewFixture f;
  const CPoint origin = f.model.GetViewportOrg();
  f.model.OnKey(ProfileKey::Right);
  f.model.OnKey(ProfileKey::PageDown);
  EXPECT_EQ(f.model.GetViewportOrg().x, origin.x + 20);
  EXPECT_EQ(f.model.GetViewportOrg().y, origin.y + 80);
  // The same key handler now zooms: PageUp doubles the zoom from 1 to 2, and a key without a
  // meaning leaves it there.
  f.model.OnZoomWindowCommand();
  f.model.OnKey(ProfileKey::PageUp);
  EXPECT_NEAR(f.model.GetZoom(), 2.0, 1e-12);
  f.model.OnKey(ProfileKey::Other);
  EXPECT_NEAR(f.model.GetZoom(), 2.0, 1e-12);
}

// 100 px more height moves the origin from 580 to 680, still 20 px above the lower edge. The
// fixture has not been fitted; a fitted view is fitted anew on a resize, as a later test checks.
TEST(ProfileViewModel, ResizeKeepsTheDrawingsDistanceFromTheBottom) {
  ViewFixture f;
  const CPoint origin = f.model.GetViewportOrg();
  f.model.SetClientSize(800, 700);
  EXPECT_EQ(f.model.GetViewportOrg().y, origin.y + 100);
}

// ---- rendering

COLORREF PixelAt(const CImageDC& dc, int x, int y) { return dc.GetPixel(x, y) & 0xFFFFFF; }

TEST(ProfileViewRender, BackdropPaperAndFourPixelOutline) {
  ViewFixture f;
  // The axis mark is drawn in black at the origin, which is also the paper's corner, so it is left
  // out of this check of the paper's own colours.
  f.model.SetShowAxis(false);
  f.model.PrepareForPaint();  // fits paper and drawing
  ASSERT_TRUE(f.model.IsFitted());
  // The fit leaves a margin: the paper is about 720 of the 800 px wide, with some 40 px of
  // backdrop on either side. The corner pixel is therefore backdrop and the centre is paper.
  EXPECT_EQ(PixelAt(f.dc, 2, 2), kProfileBackdropColour);
  EXPECT_EQ(PixelAt(f.dc, 400, 300), 0xFFFFFFu);
  // The paper's left edge: walk right along the middle row from the backdrop.
  int x = 0;
  while (x < 800 && PixelAt(f.dc, x, 300) == kProfileBackdropColour) ++x;
  int outline = 0;
  while (x + outline < 800 && PixelAt(f.dc, x + outline, 300) == kProfilePaperOutlineColour) ++outline;
  EXPECT_GE(outline, 2);  // half of the 4 px pen falls outside the paper, half inside
  EXPECT_LE(outline, 4);
  EXPECT_EQ(PixelAt(f.dc, x + outline + 1, 300), 0xFFFFFFu);
}

// The mark's bounding box in pixels around the origin.
CRect AxisMarkBox(const CImageDC& dc) {
  // Starts inside out, so the first black pixel sets all four sides. If there is none, the width
  // stays negative. The sides are the outermost pixels themselves, so Width is one less than the
  // number of columns covered.
  CRect box(10000, 10000, -1, -1);
  for (int y = 0; y < dc.GetHeight(); ++y)
    for (int x = 0; x < dc.GetWidth(); ++x)
      if (PixelAt(dc, x, y) == 0) {
        box.left = std::min(box.left, x), box.top = std::min(box.top, y);
        box.right = std::max(box.right, x), box.bottom = std::max(box.bottom, y);
      }
  return box;
}

TEST(ProfileViewRender, AxisMarkHasOnePixelSizeAtEveryZoom) {
  std::vector<CRect> boxes;
  for (const double zoom : {0.25, 1.0, 4.0}) {
    ViewFixture f;
    f.model.SetShowPaperFrame(false);
    // Must come before Render, which draws nothing until the first paint. It also fits the view,
    // so the zoom under test is set after it.
    f.model.PrepareForPaint();
    f.model.SetZoom(zoom);
    f.model.RecalcClientRect();
    f.model.Render(false);
    boxes.push_back(AxisMarkBox(f.dc));
  }
  // Stops here if no mark was found, since boxes without a mark would all be equal and pass the
  // loop.
  ASSERT_GT(boxes[0].Width(), 10);
  for (const CRect& box : boxes) {
    EXPECT_EQ(box.Width(), boxes[0].Width());
    EXPECT_EQ(box.Height(), boxes[0].Height());
  }
}

TEST(ProfileViewRender, FitTakesThePaperOnlyWhenTheFrameIsShown) {
  for (const bool frame : {true, false}) {
    ViewFixture f;
    f.model.SetShowPaperFrame(frame);
    f.model.ZoomToFit();
    const CRect v = f.model.GetVisibleRegion();
    const CRect paper(0, 0, 4200, 2970);
    const bool paperInside = v.left <= paper.left && v.top <= paper.top && v.right >= paper.right &&
                             v.bottom >= paper.bottom;
    // Without the frame the 2500 wide extent takes 90 % of the window, so about 2778 units are
    // visible, too few for the 4200 wide paper. The extent itself must be visible in both cases.
    EXPECT_EQ(paperInside, frame);
    const CRect e = f.page.extent;
    EXPECT_TRUE(v.left <= e.left && v.top <= e.top && v.right >= e.right && v.bottom >= e.bottom);
  }
}

// The drawing extent's place in the window: the share of the window's width and height it takes,
// and its centre's offset from the window's centre (pixels).
struct ExtentInWindow {
  double width, height, dx, dy;
};
ExtentInWindow Placed(const ViewFixture& f, int32_t width, int32_t height) {
  const CRect e = f.page.extent;
  const CRect v = f.model.GetVisibleRegion();
  // Pixels per page unit in each direction. With 2778 units across 800 px that is 0.288, and an
  // extent of 2500 takes 2500 * 0.288 / 800 = 0.9 of the width. The absolute heights make the
  // result independent of the direction of y.
  const double sx = static_cast<double>(width) / v.Width(), sy = static_cast<double>(height) / std::abs(v.Height());
  return {e.Width() * sx / width, std::abs(e.Height()) * sy / height,
          ((e.left + e.right) / 2.0 - (v.left + v.right) / 2.0) * sx,
          ((e.top + e.bottom) / 2.0 - (v.top + v.bottom) / 2.0) * sy};
}

TEST(ProfileViewModel, AFittedViewIsFittedAgainWhenTheWindowIsResizedAndAZoomedOneKeepsItsZoom) {
  ViewFixture f;
  f.model.SetShowPaperFrame(false);
  f.model.PrepareForPaint();
  ASSERT_TRUE(f.model.IsAtFit());
  // The extent is about 1.56 times as wide as high, so the height limits the fit at 1200 x 500 and
  // the width at 600 x 900. The last size returns to the start.
  for (const auto& [width, height] : {std::pair{1200, 500}, std::pair{600, 900}, std::pair{800, 600}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    f.model.SetClientSize(width, height);
    const ExtentInWindow placed = Placed(f, width, height);
    // 90 % of the window in the tighter direction, centred.
    EXPECT_NEAR(std::max(placed.width, placed.height), 0.9, 0.01);
    EXPECT_NEAR(placed.dx, 0, 2);
    EXPECT_NEAR(placed.dy, 0, 2);
  }
  // Zoomed in by the wheel, the view keeps its zoom through a resize.
  f.model.OnWheel(120);
  EXPECT_FALSE(f.model.IsAtFit());
  const double zoom = f.model.GetZoom();
  f.model.SetClientSize(1000, 700);
  EXPECT_DOUBLE_EQ(f.model.GetZoom(), zoom);
  // Zoom to fit again: the next resize fits.
  f.model.ZoomToFit();
  f.model.SetClientSize(700, 700);
  // In a square window the width is the tighter direction for this extent, so it alone is checked
  // for the 90 %.
  EXPECT_NEAR(Placed(f, 700, 700).width, 0.9, 0.01);
}

TEST(ProfileViewRender, NothingIsDrawnBeforeTheFirstPaintAndWheelsOnlyDraw) {
  ViewFixture f;
  f.model.Render(true);
  EXPECT_EQ(f.page.draws, 0);
  EXPECT_EQ(f.window.redraws, 0);
  f.model.PrepareForPaint();
  f.model.PrepareForPaint();  // fitted once
  // The first paint fits and draws once; the second finds the view fitted and draws nothing more.
  EXPECT_EQ(f.page.draws, 1);
  // Alternating directions keep the zoom near its fitted value, far from both limits. Each notch
  // must draw the page once and ask for one redraw, which with the first paint makes 101.
  for (int i = 0; i < 100; ++i) f.model.OnWheel(i % 2 ? 120 : -120);
  EXPECT_EQ(f.page.draws, 101);
  EXPECT_EQ(f.window.redraws, 101);
}

}  // namespace
}  // namespace dw::outputs

// The image device measures through fontconfig, whose process-wide caches stay allocated at
// exit; those are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
