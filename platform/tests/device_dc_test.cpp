// The device context's own rules, seen through the recording device: mapping modes, the state
// stack, clipping, objects, the path bracket and text measures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_support/recording_dc.h"

namespace dw {
namespace {

// Each row's resolution makes a pixel a whole number of logical units, so the way back is exact
// too. At 144 dpi a pixel is ten twips, as an inch holds 1440, and 300 twips give 30 pixels. In
// the metric, inch and twip modes y grows upwards, hence the minus sign on the device.
TEST(DeviceMapping, ModesTurnLogicalUnitsIntoPixels) {
  struct Case {
    const char* what;
    int32_t mode;
    double dpi;
    POINT logical;
    POINT device;
  };
  const Case cases[] = {
      {"text", MM_TEXT, 96, {30, 40}, {30, 40}},
      {"0.1 mm, y up", MM_LOMETRIC, 254, {30, 40}, {30, -40}},
      {"0.01 mm", MM_HIMETRIC, 254, {300, 400}, {30, -40}},
      {"0.01 inch", MM_LOENGLISH, 100, {30, 40}, {30, -40}},
      {"0.001 inch", MM_HIENGLISH, 100, {300, 400}, {30, -40}},
      {"twips", MM_TWIPS, 144, {300, 400}, {30, -40}},
  };
  for (const Case& c : cases) {
    CRecordingDC dc(1000, 1000, c.dpi);
    dc.SetMapMode(c.mode);
    POINT p = c.logical;
    dc.LPtoDP(&p);
    EXPECT_EQ(c.device, p) << c.what;
    dc.DPtoLP(&p);
    EXPECT_EQ(c.logical, p) << c.what;
  }
}

TEST(DeviceMapping, OriginsAndExtents) {
  CRecordingDC dc;
  dc.SetMapMode(MM_ANISOTROPIC);
  // The extents follow the mode because a fixed mode, such as the MM_TEXT a new context starts in,
  // would not take them.
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(200, -50);
  dc.SetWindowOrg(10, 10);
  dc.SetViewportOrg(500, 400);
  POINT p{20, 30};
  dc.LPtoDP(&p);
  // The window origin is taken off, the result scaled by viewport over window, and the viewport
  // origin added: (20 - 10) * 200 / 100 + 500 = 520 and (30 - 10) * -50 / 100 + 400 = 390.
  EXPECT_EQ((POINT{520, 390}), p);

  // Isotropic keeps units square by narrowing the viewport.
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(400, -200);
  // The scales asked for are 4 across and 2 down. The smaller one wins, so the width shrinks to
  // 100 * 2 = 200, while the height keeps its size and its negative sign.
  EXPECT_EQ(CSize(200, -200), dc.GetViewportExt());

  // The fixed modes ignore extents.
  dc.SetMapMode(MM_LOMETRIC);
  const CSize before = dc.GetWindowExt();
  // A refused call returns a zero size instead of the previous extent.
  EXPECT_EQ(CSize(0, 0), dc.SetWindowExt(5, 5));
  EXPECT_EQ(before, dc.GetWindowExt());
  // An unknown mode returns 0 and leaves the mode in force as it was.
  EXPECT_EQ(0, dc.SetMapMode(99));
  EXPECT_EQ(MM_LOMETRIC, dc.GetMapMode());
}

TEST(DeviceState, SaveAndRestore) {
  CRecordingDC dc;
  dc.SelectObject(CPen(PS_SOLID, 3, RGB(255, 0, 0)));
  dc.SetTextAlign(TA_CENTER | TA_BASELINE);
  // This level holds the red pen, the centred alignment, MM_TEXT and the unclipped surface. What
  // changes from here to the second save belongs to level 2.
  const int32_t first = dc.SaveDC();
  dc.SelectObject(CPen(PS_DOT, 0, 0));
  dc.SetMapMode(MM_LOMETRIC);
  dc.IntersectClipRect(0, 0, 10, 10);
  const int32_t second = dc.SaveDC();
  dc.SetTextAlign(TA_RIGHT);
  EXPECT_EQ(1, first);
  EXPECT_EQ(2, second);

  // A negative number counts back from the newest save, so -1 undoes just the TA_RIGHT set after
  // level 2.
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(TA_CENTER | TA_BASELINE, dc.GetTextAlign());
  EXPECT_EQ(MM_LOMETRIC, dc.GetMapMode());
  // A positive number names a level as SaveDC returned it. Restoring a level also uses it up,
  // which is why 1 fails further down; 0 names no level.
  EXPECT_TRUE(dc.RestoreDC(first));
  EXPECT_EQ(CPen(PS_SOLID, 3, RGB(255, 0, 0)), dc.GetCurrentPen());
  EXPECT_EQ(MM_TEXT, dc.GetMapMode());
  RECT box;
  EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
  EXPECT_EQ((RECT{0, 0, 1000, 1000}), box);
  // Nothing is saved any more.
  EXPECT_FALSE(dc.RestoreDC(-1));
  EXPECT_FALSE(dc.RestoreDC(1));
  EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(DeviceState, ClipBoxIntersectsAndResets) {
  CRecordingDC dc(200, 100);
  EXPECT_EQ(SIMPLEREGION, dc.IntersectClipRect(10, 10, 50, 50));
  EXPECT_EQ(SIMPLEREGION, dc.IntersectClipRect(CRect(30, 0, 100, 40)));
  RECT box;
  dc.GetClipBox(&box);
  // The clip is the overlap of both rectangles: x from 30 to 50, y from 10 to 40.
  EXPECT_EQ((RECT{30, 10, 50, 40}), box);
  // This rectangle misses the clip altogether. The empty clip stays in force until
  // SelectClipRect(nullptr) brings back the whole surface.
  EXPECT_EQ(NULLREGION, dc.IntersectClipRect(60, 60, 70, 70));
  EXPECT_EQ(NULLREGION, dc.GetClipBox(&box));
  dc.SelectClipRect(nullptr);
  dc.GetClipBox(&box);
  EXPECT_EQ((RECT{0, 0, 200, 100}), box);
  // In a y-up mode the box comes back in logical units, top above bottom.
  CRecordingDC metric(254, 254, 254);
  metric.SetMapMode(MM_LOMETRIC);
  metric.GetClipBox(&box);
  EXPECT_EQ((RECT{0, 0, 254, -254}), box);
}

TEST(DeviceObjects, PenCreationRules) {
  struct Case {
    const char* what;
    bool ok;
    std::function<bool(CPen&)> make;
  };
  const LOGBRUSH red{BS_SOLID, RGB(255, 0, 0), 0};
  const uint32_t dashes[] = {4, 2};
  const Case cases[] = {
      {"solid", true, [](CPen& p) { return p.CreatePen(PS_SOLID, 2, 0); }},
      {"zero width", true, [](CPen& p) { return p.CreatePen(PS_DASH, 0, 0); }},
      {"unknown style", false, [](CPen& p) { return p.CreatePen(12, 1, 0); }},
      {"negative width", false, [](CPen& p) { return p.CreatePen(PS_SOLID, -1, 0); }},
      {"geometric", true, [&](CPen& p) { return p.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, red); }},
      {"wide cosmetic", false, [&](CPen& p) { return p.CreatePen(PS_COSMETIC | PS_SOLID, 3, red); }},
      {"geometric alternate", false, [&](CPen& p) { return p.CreatePen(PS_GEOMETRIC | PS_ALTERNATE, 1, red); }},
      {"user style", true, [&](CPen& p) { return p.CreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, red, dashes); }},
      {"user style without lengths", false, [&](CPen& p) { return p.CreatePen(PS_GEOMETRIC | PS_USERSTYLE, 2, red); }},
      {"lengths for a solid pen", false, [&](CPen& p) { return p.CreatePen(PS_GEOMETRIC | PS_SOLID, 2, red, dashes); }},
  };
  for (const Case& c : cases) {
    // A fresh pen for each row, so that a refused creation can be checked to have left it equal to
    // a default one.
    CPen pen;
    EXPECT_EQ(c.ok, c.make(pen)) << c.what;
    if (!c.ok) {
      EXPECT_EQ(CPen(), pen) << c.what << " changed the pen";
    }
  }
  CPen hollow;
  // A null brush is no error: the creation succeeds and yields a pen that counts as null.
  ASSERT_TRUE(hollow.CreatePen(PS_GEOMETRIC | PS_SOLID, 2, LOGBRUSH{BS_NULL, 0, 0}));
  EXPECT_TRUE(hollow.IsNull());

  CBrush brush;
  // Hatch styles run from 0 to 5, so 6 is the first one refused.
  EXPECT_FALSE(brush.CreateHatchBrush(6, 0));
  EXPECT_TRUE(brush.CreateBrushIndirect({BS_HATCHED, RGB(0, 0, 255), HS_CROSS}));
  EXPECT_EQ(HS_CROSS, brush.GetHatch());
  EXPECT_FALSE(brush.CreateBrushIndirect({7, 0, 0}));

  CFont font;
  font.CreateFont(-20, 0, 900, 900, FW_BOLD, 1, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                  L"a face name longer than thirty-one characters");
  // A LOGFONT face holds 32 characters with its terminator, so a longer name is cut to 31.
  EXPECT_EQ(31u, GetFaceName(font.GetLogFont()).size());
  EXPECT_EQ(900, font.GetLogFont().lfEscapement);
}

TEST(DeviceRecording, KeepsEveryCallWithTheStateInForce) {
  CRecordingDC dc;
  const CPen red(PS_SOLID, 2, RGB(255, 0, 0));
  const CPen old = dc.SelectObject(red);
  dc.MoveTo(1, 2);
  dc.LineTo(3, 4);
  const POINT pts[] = {{0, 0}, {5, 0}, {5, 5}};
  dc.Polygon(pts, 3);
  dc.SelectObject(old);
  dc.TextOut(7, 8, L"日本");
  // The plain two-unit solid pen is recorded as geometric: 65536 is PS_GEOMETRIC with PS_SOLID,
  // which is 0. Red reads 255 because RGB keeps it in the lowest byte. Putting the old pen back is
  // recorded as a selection too.
  EXPECT_EQ((std::vector<std::string>{"SelectPen(65536,2,255)", "MoveTo(1,2)", "LineTo(3,4)",
                                      "Polygon(0,0,5,0,5,5)", "SelectPen(0,0,0)",
                                      "TextOut(7,8,\"日本\")"}),
            dc.GetCallStrings());
  const std::vector<CDCCall> lines = dc.GetCalls("LineTo");
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(red, lines[0].state.pen);
  // The state kept with a call is the one after it, so the position is already the line's end.
  EXPECT_EQ((CPoint{3, 4}), lines[0].state.currentPos);
  EXPECT_EQ(CPen(), dc.GetCalls("TextOut")[0].state.pen);
}

TEST(DeviceRecording, InvalidPointCountsFail) {
  CRecordingDC dc;
  const POINT pts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  EXPECT_FALSE(dc.Polyline(pts, 1));
  EXPECT_FALSE(dc.Polyline(nullptr, 3));
  // Each curve takes three points after a shared start: PolyBezier needs 3n + 1 points, so 4 pass
  // and 5 fail. PolyBezierTo starts at the current position and needs 3n, so 3 pass and 4 fail.
  EXPECT_FALSE(dc.PolyBezier(pts, 5));
  EXPECT_TRUE(dc.PolyBezier(pts, 4));
  EXPECT_FALSE(dc.PolyBezierTo(pts, 4));
  EXPECT_TRUE(dc.PolyBezierTo(pts, 3));
  EXPECT_EQ((CPoint{2, 2}), dc.GetCurrentPosition());
  EXPECT_FALSE(dc.DrawBeziers(CPen(), std::vector<PointF>{{0, 0}, {1, 1}}));
}

TEST(DeviceRecording, PathBracket) {
  CRecordingDC dc;
  EXPECT_FALSE(dc.StrokePath());  // nothing waiting
  dc.BeginPath();
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.LineTo(10, 10);
  EXPECT_TRUE(dc.CloseFigure());
  EXPECT_FALSE(dc.TextOut(0, 0, L"no text in a path"));
  EXPECT_FALSE(dc.FillPath());  // the bracket is still open
  EXPECT_TRUE(dc.EndPath());
  EXPECT_TRUE(dc.StrokeAndFillPath());
  EXPECT_FALSE(dc.StrokePath());  // used up
  EXPECT_FALSE(dc.CloseFigure());
}

TEST(DeviceRecording, TextMeasuresAndCurrentPosition) {
  CRecordingDC dc;
  CFont font;
  font.CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"MS Gothic");
  dc.SelectObject(font);
  // Each Latin letter is half the font's height wide and each Japanese one the full height: 2 * 10
  // + 2 * 20 = 60.
  EXPECT_EQ(CSize(60, 20), dc.GetTextExtent(L"AB日本"));
  TEXTMETRICW tm;
  ASSERT_TRUE(dc.GetTextMetrics(&tm));
  EXPECT_EQ(16, tm.tmAscent);
  EXPECT_EQ(4, tm.tmDescent);
  EXPECT_EQ(10, tm.tmAveCharWidth);

  // Logical units follow the mapping: at two pixels per unit the same font measures half.
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(2, 2);
  font.CreateFont(-10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"MS Gothic");
  dc.SelectObject(font);
  EXPECT_EQ(CSize(30, 10), dc.GetTextExtent(L"AB日本"));
  dc.SetMapMode(MM_TEXT);

  // TA_UPDATECP draws at the current position and moves it along the run.
  dc.MoveTo(100, 50);
  dc.SetTextAlign(TA_UPDATECP);
  dc.TextOut(0, 0, L"ABCD");
  // The 10-unit font is still selected, so four letters of 5 advance x from 100 to 120. The
  // coordinates given to TextOut are ignored.
  EXPECT_EQ((CPoint{120, 50}), dc.GetCurrentPosition());
  dc.SetTextAlign(TA_UPDATECP | TA_RIGHT);
  dc.TextOut(0, 0, L"AB");
  // Right-aligned text ends at the current position and moves it back to the run's start: 120 - 2
  // * 5 = 110.
  EXPECT_EQ((CPoint{110, 50}), dc.GetCurrentPosition());
  // Along the escapement: a quarter turn runs up the page (y down on the device).
  font.CreateFont(-20, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"MS Gothic");
  dc.SelectObject(font);
  dc.SetTextAlign(TA_UPDATECP);
  dc.TextOut(0, 0, L"ABC");
  // Three letters of 10 run upwards, so y falls from 50 to 20 and x stays.
  EXPECT_EQ((CPoint{110, 20}), dc.GetCurrentPosition());
}

}  // namespace
}  // namespace dw
