/*
 * Turns GDI-style calls in logical coordinates into device-space paths and text runs, which a
 * derived device paints through RenderPath and RenderText. Pen, brush, font, colours, mapping,
 * clip and current position live together in m_state, which SaveDC and RestoreDC copy as a whole.
 * The classic figures pass through Output, which paints them or, between BeginPath and EndPath,
 * collects them in m_path for a later stroke or fill to consume. The double-precision calls at the
 * end take their pen or brush as an argument, follow the smoothing flag and paint at once, even
 * inside a path bracket.
 */
#include "platform/device/dc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dw::platform::device {

namespace {

constexpr double kPi = std::numbers::pi;

// Rounds halves away from zero (2.5 to 3, -2.5 to -3) and holds the result to the int32 range,
// because casting a double outside it is undefined. NaN, the one value not equal to itself,
// becomes 0.
int32_t RoundToInt32(double v) {
  if (!(v == v)) return 0;
  const double r = std::round(v);
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

// Appends src to dst. With `continues`, a leading move to the point dst's open figure already
// ends at is dropped, so the figure goes on.
void AppendPath(CGraphicsPath& dst, const CGraphicsPath& src, bool continues) {
  bool first = true;
  for (const CGraphicsPath::Element& e : src.GetElements()) {
    switch (e.kind) {
      case CGraphicsPath::Kind::Move:
        // Just the very first element can be dropped; later moves start figures of their own.
        // Without an open figure in dst the move is kept, since the following line needs a
        // starting point.
        if (!(first && continues && dst.HasOpenFigure())) dst.MoveTo(e.p[0]);
        break;
      case CGraphicsPath::Kind::Line:
        dst.LineTo(e.p[0]);
        break;
      case CGraphicsPath::Kind::Curve:
        dst.CurveTo(e.p[0], e.p[1], e.p[2]);
        break;
      case CGraphicsPath::Kind::Close:
        dst.CloseFigure();
        break;
    }
    first = false;
  }
}

// The parameter angle of the point where the ray at angle `phi` meets the ellipse (rx, ry).
double ParameterOf(double phi, double rx, double ry) {
  // On an ellipse the two angles differ except on the axes: with rx = 2 and ry = 1 the ray at 45
  // degrees meets the point whose parameter is atan2(2, 1), about 63 degrees. Using atan2 keeps
  // the quadrant.
  return std::atan2(rx * std::sin(phi), ry * std::cos(phi));
}

// Returns lengths in device pixels, alternately on and off and starting with on; an empty list
// means a solid line. Wide pens scale the pattern with their width, so PS_DASH at width 3 gives 9
// on and 3 off, while thin pens use fixed lengths.
std::vector<double> DashPattern(const CPen& pen, double width, double logicalScale) {
  const bool thin = width <= 1.0;
  const double w = thin ? 1.0 : width;
  switch (pen.GetLineStyle()) {
    case PS_DASH:
      return thin ? std::vector<double>{18, 6} : std::vector<double>{3 * w, w};
    case PS_DOT:
      return thin ? std::vector<double>{3, 3} : std::vector<double>{w, w};
    case PS_DASHDOT:
      return thin ? std::vector<double>{9, 6, 3, 6} : std::vector<double>{3 * w, w, w, w};
    case PS_DASHDOTDOT:
      return thin ? std::vector<double>{9, 3, 3, 3, 3, 3}
                  : std::vector<double>{3 * w, w, w, w, w, w};
    case PS_ALTERNATE:
      return {1, 1};
    case PS_USERSTYLE: {
      std::vector<double> d;
      double sum = 0;
      for (uint32_t e : pen.GetStyleEntries()) {
        // A geometric pen's entries are logical lengths and follow the mapping; a cosmetic pen's
        // are taken as device pixels.
        d.push_back(pen.IsGeometric() ? e * logicalScale : e);
        sum += d.back();
      }
      if (d.size() % 2 == 1) {  // an odd list repeats with on and off swapped, as GDI does
        const size_t n = d.size();
        for (size_t i = 0; i < n; ++i) d.push_back(d[i]);
      }
      // Cairo puts a context into an error state for a pattern of nothing but zeros, so such a
      // list is drawn solid instead.
      if (!(sum > 0)) d.clear();
      return d;
    }
    default:
      return {};
  }
}

}  // namespace

// A resolution that is not positive, NaN included, becomes 96, so the divisions by m_dpi are well
// defined.
CDC::CDC(double widthPx, double heightPx, double dpi, bool printing)
    : m_widthPx(widthPx), m_heightPx(heightPx), m_dpi(dpi > 0 ? dpi : 96), m_printing(printing) {}

// Does nothing at this level; the drawing calls hand it an operation name, its numbers and any
// text.
void CDC::Trace(std::string_view, std::span<const double>, std::wstring_view) {}

// Flattens the points to x, y, x, y and so on. A null array or a count below 1 is passed on as an
// empty list, so callers can trace before they check their arguments.
void CDC::TracePoints(std::string_view op, const POINT* points, int32_t count) {
  std::vector<double> args;
  if (points && count > 0) {
    args.reserve(static_cast<size_t>(count) * 2);
    for (int32_t i = 0; i < count; ++i) {
      args.push_back(points[i].x);
      args.push_back(points[i].y);
    }
  }
  Trace(op, args, {});
}

// The `head` numbers come before the coordinates in the traced list.
void CDC::TracePoints(std::string_view op, std::span<const PointF> points,
                      std::initializer_list<double> head) {
  std::vector<double> args(head);
  for (const PointF& p : points) {
    args.push_back(p.x);
    args.push_back(p.y);
  }
  Trace(op, args, {});
}

// Printable and physical size are reported as equal, so there are no unprintable margins. Indexes
// not handled here give 0.
int32_t CDC::GetDeviceCaps(int32_t index) const {
  switch (index) {
    case HORZRES:
    case PHYSICALWIDTH:
      return RoundToInt32(m_widthPx);
    case VERTRES:
    case PHYSICALHEIGHT:
      return RoundToInt32(m_heightPx);
    case HORZSIZE:
      // Pixels to inches to millimetres: 816 pixels at 96 dpi are 8.5 inches, 215.9 mm, reported
      // as 216.
      return RoundToInt32(m_widthPx / m_dpi * 25.4);
    case VERTSIZE:
      return RoundToInt32(m_heightPx / m_dpi * 25.4);
    case LOGPIXELSX:
    case LOGPIXELSY:
      return RoundToInt32(m_dpi);
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- objects and attributes

CPen CDC::SelectObject(const CPen& pen) {
  // The previous pen is returned by value, so a caller restores it by selecting it again. The
  // brush and font overloads work the same way.
  CPen old = m_state.pen;
  m_state.pen = pen;
  T("SelectPen", {static_cast<double>(pen.GetStyle()), pen.GetWidth(),
                  static_cast<double>(pen.GetColor())});
  return old;
}

CBrush CDC::SelectObject(const CBrush& brush) {
  CBrush old = m_state.brush;
  m_state.brush = brush;
  T("SelectBrush", {static_cast<double>(brush.GetStyle()), static_cast<double>(brush.GetColor()),
                    static_cast<double>(brush.GetHatch())});
  return old;
}

CFont CDC::SelectObject(const CFont& font) {
  CFont old = m_state.font;
  m_state.font = font;
  const LOGFONTW& lf = font.GetLogFont();
  T("SelectFont",
    {static_cast<double>(lf.lfHeight), static_cast<double>(lf.lfWidth),
     static_cast<double>(lf.lfEscapement), static_cast<double>(lf.lfOrientation),
     static_cast<double>(lf.lfWeight)},
    GetFaceName(lf));
  return old;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  const COLORREF old = m_state.textColour;
  // Keeps the three colour bytes and drops the top one, so the value returned by a later call is a
  // plain RGB colour.
  m_state.textColour = colour & 0x00FFFFFF;
  T("SetTextColor", {static_cast<double>(m_state.textColour)});
  return old;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
  const COLORREF old = m_state.bkColour;
  m_state.bkColour = colour & 0x00FFFFFF;
  T("SetBkColor", {static_cast<double>(m_state.bkColour)});
  return old;
}

int32_t CDC::SetBkMode(int32_t mode) {
  // An unknown mode changes nothing and returns 0. The fill mode and arc direction setters refuse
  // in the same manner.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  const int32_t old = m_state.bkMode;
  m_state.bkMode = mode;
  T("SetBkMode", {static_cast<double>(mode)});
  return old;
}

uint32_t CDC::SetTextAlign(uint32_t align) {
  const uint32_t old = m_state.textAlign;
  m_state.textAlign = align;
  T("SetTextAlign", {static_cast<double>(align)});
  return old;
}

int32_t CDC::SetPolyFillMode(int32_t mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  const int32_t old = m_state.polyFillMode;
  m_state.polyFillMode = mode;
  T("SetPolyFillMode", {static_cast<double>(mode)});
  return old;
}

int32_t CDC::SetArcDirection(int32_t direction) {
  if (direction != AD_COUNTERCLOCKWISE && direction != AD_CLOCKWISE) return 0;
  const int32_t old = m_state.arcDirection;
  m_state.arcDirection = direction;
  T("SetArcDirection", {static_cast<double>(direction)});
  return old;
}

// Read by StrokeWith and FillWith; the classic figures are painted without antialiasing whatever
// it says.
bool CDC::SetSmoothingMode(bool smooth) {
  const bool old = m_state.smoothing;
  m_state.smoothing = smooth;
  T("SetSmoothingMode", {smooth ? 1.0 : 0.0});
  return old;
}

// ---------------------------------------------------------------- mapping

double CDC::ScaleX() const { return m_state.viewportExt.x / m_state.windowExt.x; }
// Negative when y grows upwards, as in the metric, English and twips modes. Code that needs a size
// and not a direction takes the absolute value.
double CDC::ScaleY() const { return m_state.viewportExt.y / m_state.windowExt.y; }

// Changes the extents and leaves both origins alone. The fixed modes are given as units per inch;
// an unknown mode returns 0 before anything is changed.
int32_t CDC::SetMapMode(int32_t mode) {
  const int32_t old = m_state.mapMode;
  double unitsPerInch = 0;
  switch (mode) {
    case MM_TEXT:
      m_state.windowExt = {1, 1};
      m_state.viewportExt = {1, 1};
      break;
    case MM_LOMETRIC:
      unitsPerInch = 254;
      break;
    case MM_HIMETRIC:
      unitsPerInch = 2540;
      break;
    case MM_LOENGLISH:
      unitsPerInch = 100;
      break;
    case MM_HIENGLISH:
      unitsPerInch = 1000;
      break;
    case MM_TWIPS:
      unitsPerInch = 1440;
      break;
    case MM_ISOTROPIC:
    case MM_ANISOTROPIC:
      break;  // the extents of the previous mode stay until they are set
    default:
      return 0;
  }
  if (unitsPerInch > 0) {
    // One inch of logical units maps to one inch of pixels: in MM_LOMETRIC at 96 dpi, 254 units
    // become 96 pixels. The negative y extent makes logical y grow upwards.
    m_state.windowExt = {unitsPerInch, unitsPerInch};
    m_state.viewportExt = {m_dpi, -m_dpi};
  }
  m_state.mapMode = mode;
  // Needed at once because the extents carried over from the previous mode may have different
  // scales for x and y.
  if (mode == MM_ISOTROPIC) FixIsotropic();
  T("SetMapMode", {static_cast<double>(mode)});
  return old;
}

// Makes both axes use the same scale by shrinking the viewport extent of the larger one; copysign
// keeps the axis directions. With a window of 100 x 100 and a viewport of 200 x -100 the scales
// are 2 and 1, so the viewport becomes 100 x -100.
void CDC::FixIsotropic() {
  PointF& w = m_state.windowExt;
  PointF& v = m_state.viewportExt;
  const double sx = std::fabs(v.x / w.x);
  const double sy = std::fabs(v.y / w.y);
  if (sx > sy) v.x = std::copysign(sy * std::fabs(w.x), v.x);
  else if (sy > sx) v.y = std::copysign(sx * std::fabs(w.y), v.y);
}

CPoint CDC::SetWindowOrg(int32_t x, int32_t y) {
  const CPoint old = GetWindowOrg();
  m_state.windowOrg = {static_cast<double>(x), static_cast<double>(y)};
  T("SetWindowOrg", {static_cast<double>(x), static_cast<double>(y)});
  return old;
}

CPoint CDC::GetWindowOrg() const {
  return {RoundToInt32(m_state.windowOrg.x), RoundToInt32(m_state.windowOrg.y)};
}

CPoint CDC::SetViewportOrg(int32_t x, int32_t y) {
  const CPoint old = GetViewportOrg();
  m_state.viewportOrg = {static_cast<double>(x), static_cast<double>(y)};
  T("SetViewportOrg", {static_cast<double>(x), static_cast<double>(y)});
  return old;
}

CPoint CDC::GetViewportOrg() const {
  return {RoundToInt32(m_state.viewportOrg.x), RoundToInt32(m_state.viewportOrg.y)};
}

CSize CDC::SetWindowExt(int32_t cx, int32_t cy) {
  // Extents can be set in the two free modes alone. Zero is refused because the scales divide by
  // the window extent.
  if ((m_state.mapMode != MM_ISOTROPIC && m_state.mapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
    return {};
  const CSize old = GetWindowExt();
  m_state.windowExt = {static_cast<double>(cx), static_cast<double>(cy)};
  // The adjustment changes the viewport extent, not the window extent just set. It can only shrink
  // it, so a caller that wants the full viewport used sets the viewport extent after the window
  // extent.
  if (m_state.mapMode == MM_ISOTROPIC) FixIsotropic();
  T("SetWindowExt", {static_cast<double>(cx), static_cast<double>(cy)});
  return old;
}

CSize CDC::GetWindowExt() const {
  return {RoundToInt32(m_state.windowExt.x), RoundToInt32(m_state.windowExt.y)};
}

CSize CDC::SetViewportExt(int32_t cx, int32_t cy) {
  // Zero is refused here as well: it would make the scale zero, and DeviceToLogical divides by the
  // scale.
  if ((m_state.mapMode != MM_ISOTROPIC && m_state.mapMode != MM_ANISOTROPIC) || cx == 0 || cy == 0)
    return {};
  const CSize old = GetViewportExt();
  m_state.viewportExt = {static_cast<double>(cx), static_cast<double>(cy)};
  if (m_state.mapMode == MM_ISOTROPIC) FixIsotropic();
  T("SetViewportExt", {static_cast<double>(cx), static_cast<double>(cy)});
  return old;
}

CSize CDC::GetViewportExt() const {
  return {RoundToInt32(m_state.viewportExt.x), RoundToInt32(m_state.viewportExt.y)};
}

// Shifts by the window origin, scales, then shifts by the viewport origin. With window origin 10,
// scale 2 and viewport origin 5, logical 30 becomes (30 - 10) * 2 + 5 = 45.
PointF CDC::LogicalToDevice(PointF p) const {
  return {(p.x - m_state.windowOrg.x) * ScaleX() + m_state.viewportOrg.x,
          (p.y - m_state.windowOrg.y) * ScaleY() + m_state.viewportOrg.y};
}

// Undoes the steps of LogicalToDevice in reverse order: 45 gives (45 - 5) / 2 + 10 = 30.
PointF CDC::DeviceToLogical(PointF p) const {
  return {(p.x - m_state.viewportOrg.x) / ScaleX() + m_state.windowOrg.x,
          (p.y - m_state.viewportOrg.y) / ScaleY() + m_state.windowOrg.y};
}

// Converts in place and rounds to whole pixels, so going there and back can lose precision when
// the scale is below 1. A null array or a count of zero is ignored.
void CDC::LPtoDP(POINT* points, int32_t count) const {
  for (int32_t i = 0; points && i < count; ++i) {
    const PointF d = LogicalToDevice({static_cast<double>(points[i].x), static_cast<double>(points[i].y)});
    points[i] = {RoundToInt32(d.x), RoundToInt32(d.y)};
  }
}

void CDC::DPtoLP(POINT* points, int32_t count) const {
  for (int32_t i = 0; points && i < count; ++i) {
    const PointF l = DeviceToLogical({static_cast<double>(points[i].x), static_cast<double>(points[i].y)});
    points[i] = {RoundToInt32(l.x), RoundToInt32(l.y)};
  }
}

// The corners are converted one by one and not sorted, so with an upward y axis top and bottom
// keep their roles but swap their order.
void CDC::LPtoDP(RECT* rect) const {
  if (!rect) return;
  POINT p[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  LPtoDP(p, 2);
  *rect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

void CDC::DPtoLP(RECT* rect) const {
  if (!rect) return;
  POINT p[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
  DPtoLP(p, 2);
  *rect = {p[0].x, p[0].y, p[1].x, p[1].y};
}

// The centre of the pixel that the logical point falls on: with a scale of 1, x = 10 gives 10.5. A
// one-pixel line drawn there covers pixel 10 exactly instead of straddling two.
PointF CDC::ToDevicePixel(int32_t x, int32_t y) const {
  const PointF d = LogicalToDevice({static_cast<double>(x), static_cast<double>(y)});
  return {d.x + 0.5, d.y + 0.5};
}

// Maps two opposite corners and sorts them, so min and max are in order for a flipped axis or
// swapped arguments. There is no half-pixel shift: these are the edges of the box, not pixel
// centres.
void CDC::DeviceBox(int32_t left, int32_t top, int32_t right, int32_t bottom, PointF& min,
                    PointF& max) const {
  const PointF a = LogicalToDevice({static_cast<double>(left), static_cast<double>(top)});
  const PointF b = LogicalToDevice({static_cast<double>(right), static_cast<double>(bottom)});
  min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// ---------------------------------------------------------------- state stack and clipping

int32_t CDC::SaveDC() {
  // Copies the state and leaves it in force. The path being collected is not part of it, so saving
  // and restoring do not touch m_path.
  m_saved.push_back(m_state);
  const int32_t depth = static_cast<int32_t>(m_saved.size());
  T("SaveDC", {static_cast<double>(depth)});
  return depth;
}

// A positive argument is a depth returned by SaveDC; a negative one counts back from the latest.
// With three saved states, -1 restores the third and 1 the first.
bool CDC::RestoreDC(int32_t saved) {
  const int64_t size = static_cast<int64_t>(m_saved.size());
  const int64_t index = saved < 0 ? size + saved : static_cast<int64_t>(saved) - 1;
  if (saved == 0 || index < 0 || index >= size) return false;
  m_state = m_saved[static_cast<size_t>(index)];
  // Drops the restored entry and those saved after it, so their depths are no longer valid.
  m_saved.resize(static_cast<size_t>(index));
  T("RestoreDC", {static_cast<double>(saved)});
  return true;
}

int32_t CDC::IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  PointF min, max;
  DeviceBox(left, top, right, bottom, min, max);
  // The clip is kept as a box in device units, so later changes to the mapping do not move it. A
  // further rectangle can just reduce it.
  if (m_state.clipped) {
    min = {std::max(min.x, m_state.clipMin.x), std::max(min.y, m_state.clipMin.y)};
    max = {std::min(max.x, m_state.clipMax.x), std::min(max.y, m_state.clipMax.y)};
    // Boxes that do not meet would give max below min. Clip 0..10 with 20..30 yields min 20 and
    // max 10, so max is raised to 20: an empty clip, not one of negative size.
    max = {std::max(max.x, min.x), std::max(max.y, min.y)};
  }
  m_state.clipped = true;
  m_state.clipMin = min;
  m_state.clipMax = max;
  T("IntersectClipRect", {static_cast<double>(left), static_cast<double>(top),
                          static_cast<double>(right), static_cast<double>(bottom)});
  return (max.x > min.x && max.y > min.y) ? SIMPLEREGION : NULLREGION;
}

int32_t CDC::IntersectClipRect(const RECT& r) {
  return IntersectClipRect(r.left, r.top, r.right, r.bottom);
}

// Replaces the clip instead of narrowing it, by clearing the old one before the intersection. Null
// removes the clip altogether.
int32_t CDC::SelectClipRect(const RECT* rect) {
  if (!rect) {
    m_state.clipped = false;
    T("SelectClipRect", {});
    return SIMPLEREGION;
  }
  m_state.clipped = false;
  return IntersectClipRect(*rect);
}

// Without a clip the whole device area is reported. The return value depends on the device box, so
// a rectangle that rounds to nothing in logical units can still be a SIMPLEREGION.
int32_t CDC::GetClipBox(RECT* rect) const {
  PointF min{0, 0}, max{m_widthPx, m_heightPx};
  if (m_state.clipped) {
    min = m_state.clipMin;
    max = m_state.clipMax;
  }
  if (rect) {
    const PointF a = DeviceToLogical(min);
    const PointF b = DeviceToLogical(max);
    *rect = {RoundToInt32(a.x), RoundToInt32(a.y), RoundToInt32(b.x), RoundToInt32(b.y)};
  }
  return (max.x > min.x && max.y > min.y) ? SIMPLEREGION : NULLREGION;
}

// ---------------------------------------------------------------- pens

double CDC::PenDeviceWidth(const CPen& pen) const {
  // Cosmetic pens are one pixel wide at any scale. Geometric widths follow the geometric mean of
  // the two scales and do not fall below 1: in MM_TWIPS at 96 dpi the scale is 1/15, so a width of
  // 30 gives 2 pixels.
  if (!pen.IsGeometric() || pen.GetWidth() <= 0) return 1;
  return std::max(1.0, pen.GetWidth() * std::sqrt(std::fabs(ScaleX() * ScaleY())));
}

bool CDC::MakeStroke(const CPen& pen, CDeviceStroke& stroke) const {
  // A null pen draws nothing; false tells the caller to skip the stroke, and `stroke` is then left
  // as it was.
  if (pen.IsNull()) return false;
  stroke.colour = pen.GetColor();
  stroke.width = PenDeviceWidth(pen);
  // One-pixel lines end where they end: a cap would light the pixel past the end point.
  stroke.cap = stroke.width <= 1 ? PS_ENDCAP_FLAT : (pen.GetStyle() & PS_ENDCAP_MASK);
  stroke.join = pen.GetStyle() & PS_JOIN_MASK;
  stroke.dashes = DashPattern(pen, stroke.width, std::sqrt(std::fabs(ScaleX() * ScaleY())));
  return true;
}

// How far the centre line of the outline lies inside the box. Half a pixel puts a thin line on
// pixel centres: a box 0..10 is outlined from 0.5 to 9.5 and lights pixels 0 to 9. A
// PS_INSIDEFRAME pen 5 wide adds 2, so its stroke covers 0 to 5 and stays in the box.
double CDC::FrameInset() const {
  double inset = 0.5;
  if (m_state.pen.GetLineStyle() == PS_INSIDEFRAME)
    inset += std::max(0.0, (PenDeviceWidth(m_state.pen) - 1) / 2);
  return inset;
}

// ---------------------------------------------------------------- figures

bool CDC::Output(const CGraphicsPath& outline, const CGraphicsPath* fillFigure, bool fill,
                 bool continues) {
  // Inside a path bracket nothing is painted and the pen and brush do not matter; the outline is
  // collected, not the fill figure. `continues` lets a run of LineTo calls form one figure.
  if (m_inPath) {
    AppendPath(m_path, outline, continues);
    return true;
  }
  // The fill goes first so that the outline lies on top. It can use its own figure because the
  // outline is inset while the fill reaches the edges of the box.
  if (fill && !m_state.brush.IsNull())
    RenderPath(fillFigure ? *fillFigure : outline, &m_state.brush, m_state.polyFillMode, nullptr,
               false);
  CDeviceStroke stroke;
  if (MakeStroke(m_state.pen, stroke)) RenderPath(outline, nullptr, 0, &stroke, false);
  return true;
}

// The current position stays in logical units, so a later change of mapping affects where the next
// line starts. An open path bracket also gets a new figure here.
CPoint CDC::MoveTo(int32_t x, int32_t y) {
  const CPoint old = m_state.currentPos;
  m_state.currentPos = {x, y};
  if (m_inPath) m_path.MoveTo(ToDevicePixel(x, y));
  T("MoveTo", {static_cast<double>(x), static_cast<double>(y)});
  return old;
}

// Starts at the current position and moves it to the end point. The start is read before the
// position is overwritten.
bool CDC::LineTo(int32_t x, int32_t y) {
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(m_state.currentPos.x, m_state.currentPos.y));
  p.LineTo(ToDevicePixel(x, y));
  m_state.currentPos = {x, y};
  Output(p, nullptr, false, true);
  T("LineTo", {static_cast<double>(x), static_cast<double>(y)});
  return true;
}

// Leaves the current position alone, unlike PolylineTo. The call is traced before the check, so a
// refused one is traced too.
bool CDC::Polyline(const POINT* points, int32_t count) {
  TracePoints("Polyline", points, count);
  if (!points || count < 2) return false;
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(points[0].x, points[0].y));
  for (int32_t i = 1; i < count; ++i) p.LineTo(ToDevicePixel(points[i].x, points[i].y));
  return Output(p, nullptr, false);
}

bool CDC::PolylineTo(const POINT* points, int32_t count) {
  TracePoints("PolylineTo", points, count);
  // One point is enough here because the current position supplies the start.
  if (!points || count < 1) return false;
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(m_state.currentPos.x, m_state.currentPos.y));
  for (int32_t i = 0; i < count; ++i) p.LineTo(ToDevicePixel(points[i].x, points[i].y));
  m_state.currentPos = points[count - 1];
  return Output(p, nullptr, false, true);
}

bool CDC::PolyBezier(const POINT* points, int32_t count) {
  TracePoints("PolyBezier", points, count);
  // A start point plus three points per curve: 4, 7, 10 and so on. Other counts are refused whole,
  // with nothing drawn.
  if (!points || count < 4 || (count - 1) % 3 != 0) return false;
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(points[0].x, points[0].y));
  for (int32_t i = 1; i + 2 < count; i += 3)
    p.CurveTo(ToDevicePixel(points[i].x, points[i].y),
              ToDevicePixel(points[i + 1].x, points[i + 1].y),
              ToDevicePixel(points[i + 2].x, points[i + 2].y));
  return Output(p, nullptr, false);
}

bool CDC::PolyBezierTo(const POINT* points, int32_t count) {
  TracePoints("PolyBezierTo", points, count);
  // The current position is the start, so the count must be a multiple of three. The last point
  // becomes the new current position.
  if (!points || count < 3 || count % 3 != 0) return false;
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(m_state.currentPos.x, m_state.currentPos.y));
  for (int32_t i = 0; i + 2 < count; i += 3)
    p.CurveTo(ToDevicePixel(points[i].x, points[i].y),
              ToDevicePixel(points[i + 1].x, points[i + 1].y),
              ToDevicePixel(points[i + 2].x, points[i + 2].y));
  m_state.currentPos = points[count - 1];
  return Output(p, nullptr, false, true);
}

bool CDC::Polygon(const POINT* points, int32_t count) {
  TracePoints("Polygon", points, count);
  // Two points are accepted and give a line there and back. Closing the figure adds the edge from
  // the last point to the first, so the caller need not repeat it.
  if (!points || count < 2) return false;
  CGraphicsPath p;
  p.MoveTo(ToDevicePixel(points[0].x, points[0].y));
  for (int32_t i = 1; i < count; ++i) p.LineTo(ToDevicePixel(points[i].x, points[i].y));
  p.CloseFigure();
  return Output(p, nullptr, true);
}

bool CDC::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  T("Rectangle", {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                  static_cast<double>(bottom)});
  PointF min, max;
  DeviceBox(left, top, right, bottom, min, max);
  const double in = FrameInset();
  // `whole` is the area to fill and `outline` the inset centre line of the pen. The size of the
  // outline is held at zero for boxes smaller than the inset on both sides, where it would turn
  // negative.
  CGraphicsPath whole, outline;
  whole.AddRectangle(min.x, min.y, max.x - min.x, max.y - min.y);
  outline.AddRectangle(min.x + in, min.y + in, std::max(0.0, max.x - min.x - 2 * in),
                       std::max(0.0, max.y - min.y - 2 * in));
  return Output(outline, &whole, true);
}

bool CDC::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t ellipseW,
                    int32_t ellipseH) {
  T("RoundRect", {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                  static_cast<double>(bottom), static_cast<double>(ellipseW),
                  static_cast<double>(ellipseH)});
  PointF min, max;
  DeviceBox(left, top, right, bottom, min, max);
  // The corner ellipse is a size, so it is scaled but not shifted, and the sign of the axis is
  // dropped.
  const double ew = std::fabs(ellipseW * ScaleX());
  const double eh = std::fabs(ellipseH * ScaleY());
  const double in = FrameInset();
  CGraphicsPath whole, outline;
  whole.AddRoundRect(min.x, min.y, max.x, max.y, ew, eh);
  // The corners shrink by the inset on both sides together with the box, which keeps the inner
  // curve parallel to the outer one.
  outline.AddRoundRect(min.x + in, min.y + in, std::max(min.x + in, max.x - in),
                       std::max(min.y + in, max.y - in), std::max(0.0, ew - 2 * in),
                       std::max(0.0, eh - 2 * in));
  return Output(outline, &whole, true);
}

bool CDC::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  T("Ellipse", {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                static_cast<double>(bottom)});
  PointF min, max;
  DeviceBox(left, top, right, bottom, min, max);
  const double in = FrameInset();
  CGraphicsPath whole, outline;
  whole.AddEllipse(min.x, min.y, max.x - min.x, max.y - min.y);
  // Same inset as for Rectangle, so an ellipse touches the frame of a rectangle drawn with the
  // same coordinates.
  outline.AddEllipse(min.x + in, min.y + in, std::max(0.0, max.x - min.x - 2 * in),
                     std::max(0.0, max.y - min.y - 2 * in));
  return Output(outline, &whole, true);
}

// Draws the part of the ellipse in the box between two rays from its centre through the start and
// end points. Those points need not lie on the ellipse; just their direction counts.
bool CDC::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
              int32_t yStart, int32_t xEnd, int32_t yEnd) {
  T("Arc", {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
            static_cast<double>(bottom), static_cast<double>(xStart), static_cast<double>(yStart),
            static_cast<double>(xEnd), static_cast<double>(yEnd)});
  PointF min, max;
  DeviceBox(left, top, right, bottom, min, max);
  const PointF c{(min.x + max.x) / 2, (min.y + max.y) / 2};
  // One pixel is taken off the diameter to keep the line on pixel centres: a box 0..11 has its
  // centre at 5.5 and a radius of 5, so the arc spans 0.5 to 10.5.
  const double rx = std::max(0.0, (max.x - min.x - 1) / 2);
  const double ry = std::max(0.0, (max.y - min.y - 1) / 2);
  const PointF s = ToDevicePixel(xStart, yStart);
  const PointF e = ToDevicePixel(xEnd, yEnd);
  const double t0 = ParameterOf(std::atan2(s.y - c.y, s.x - c.x), rx, ry);
  const double t1 = ParameterOf(std::atan2(e.y - c.y, e.x - c.x), rx, ry);
  // Device y grows downwards: counter-clockwise as seen is a falling parameter.
  double dt = t1 - t0;
  // Brings the sweep into the range from one full turn to just above zero, with the sign of the
  // direction. From the right (0) to the bottom (pi / 2), counter-clockwise gives -3 pi / 2, the
  // long way over the top. Equal angles give a full turn, so coinciding rays draw the whole
  // ellipse.
  if (m_state.arcDirection == AD_COUNTERCLOCKWISE) {
    while (dt >= 0) dt -= 2 * kPi;
    while (dt < -2 * kPi) dt += 2 * kPi;
  } else {
    while (dt <= 0) dt += 2 * kPi;
    while (dt > 2 * kPi) dt -= 2 * kPi;
  }
  CGraphicsPath p;
  p.AddEllipticArc(c.x, c.y, rx, ry, t0, dt, false);
  return Output(p, nullptr, false);
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour) {
  T("FillSolidRect", {static_cast<double>(rect.left), static_cast<double>(rect.top),
                      static_cast<double>(rect.right), static_cast<double>(rect.bottom),
                      static_cast<double>(colour)});
  // Uses a brush of its own and goes straight to RenderPath, so neither the selected pen and brush
  // nor an open path bracket has a say. The box is filled edge to edge without an inset.
  PointF min, max;
  DeviceBox(rect.left, rect.top, rect.right, rect.bottom, min, max);
  CGraphicsPath p;
  p.AddRectangle(min.x, min.y, max.x - min.x, max.y - min.y);
  const CBrush brush(colour);
  RenderPath(p, &brush, ALTERNATE, nullptr, false);
}

void CDC::FillSolidRect(int32_t x, int32_t y, int32_t cx, int32_t cy, COLORREF colour) {
  FillSolidRect(RECT{x, y, x + cx, y + cy}, colour);
}

bool CDC::FillRect(const RECT& rect, const CBrush& brush) {
  T("FillRect", {static_cast<double>(rect.left), static_cast<double>(rect.top),
                 static_cast<double>(rect.right), static_cast<double>(rect.bottom),
                 static_cast<double>(brush.GetStyle()), static_cast<double>(brush.GetColor())});
  // A null brush paints nothing, yet the call succeeds.
  if (brush.IsNull()) return true;
  PointF min, max;
  DeviceBox(rect.left, rect.top, rect.right, rect.bottom, min, max);
  CGraphicsPath p;
  p.AddRectangle(min.x, min.y, max.x - min.x, max.y - min.y);
  RenderPath(p, &brush, ALTERNATE, nullptr, false);
  return true;
}

// ---------------------------------------------------------------- text

CDeviceFont CDC::MakeDeviceFont() const {
  const LOGFONTW& lf = m_state.font.GetLogFont();
  CDeviceFont f;
  f.face = GetFaceName(lf);
  // The sign of lfHeight selects the meaning and not the size: positive is a cell height, negative
  // an em height. Zero is passed on as zero, which the Cairo device takes as a request for its
  // default size.
  const double h = std::fabs(static_cast<double>(lf.lfHeight));
  f.height = h * std::fabs(ScaleY());
  f.cellHeight = lf.lfHeight > 0;
  // Zero leaves the width to the font's own proportions. A weight that is not positive means
  // normal.
  f.width = std::fabs(static_cast<double>(lf.lfWidth)) * std::fabs(ScaleX());
  f.weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int32_t>(lf.lfWeight, 1000);
  f.italic = lf.lfItalic != 0;
  f.underline = lf.lfUnderline != 0;
  f.strikeOut = lf.lfStrikeOut != 0;
  f.antialias = lf.lfQuality != NONANTIALIASED_QUALITY;
  return f;
}

// Finds the left end of the baseline in device pixels and hands back the angle and the run's
// width, which TextOut needs to move the current position. With TA_UPDATECP the arguments x and y
// are ignored in favour of the current position.
PointF CDC::TextOrigin(int32_t x, int32_t y, std::wstring_view text, double* angle, double* width) const {
  const CDeviceFont font = MakeDeviceFont();
  const CDeviceFontMetrics m = MeasureFont(font);
  *width = MeasureText(font, text);
  const bool updateCp = (m_state.textAlign & TA_UPDATECP) != 0;
  const POINT at = updateCp ? POINT(m_state.currentPos) : POINT{x, y};
  const PointF d = LogicalToDevice({static_cast<double>(at.x), static_cast<double>(at.y)});
  *angle = m_state.font.GetLogFont().lfEscapement / 10.0 * kPi / 180;
  // lfEscapement counts tenths of a degree counter-clockwise. At 900 `along` is (0, -1), up the
  // page, and `down` is (1, 0), so the feet of the glyphs point right.
  const PointF along{std::cos(*angle), -std::sin(*angle)};  // reading direction, device space
  const PointF down{std::sin(*angle), std::cos(*angle)};    // from the glyph tops to their feet
  const uint32_t h = m_state.textAlign & TA_HMASK;
  const uint32_t v = m_state.textAlign & TA_VMASK;
  // The masked values are compared whole because in Win32 TA_CENTER contains the TA_RIGHT bit and
  // TA_BASELINE the TA_BOTTOM bit. For upright text aligned to the top with an ascent of 12, a
  // point at y = 100 puts the baseline at 112.
  const double dx = h == TA_CENTER ? -*width / 2 : h == TA_RIGHT ? -*width : 0;
  const double dy = v == TA_BASELINE ? 0 : v == TA_BOTTOM ? -m.descent : m.ascent;
  return {d.x + along.x * dx + down.x * dy, d.y + along.y * dx + down.y * dy};
}

bool CDC::TextOut(int32_t x, int32_t y, std::wstring_view text) {
  T("TextOut", {static_cast<double>(x), static_cast<double>(y)}, text);
  // Text is not collected into a path by this call; TextPath is the one for an open bracket.
  if (m_inPath) return false;
  if (text.empty()) return true;
  double angle = 0, width = 0;
  const PointF origin = TextOrigin(x, y, text, &angle, &width);
  // Copied to a local because RenderText takes a pointer, with null standing for a transparent
  // background.
  const COLORREF bk = m_state.bkColour;
  RenderText(MakeDeviceFont(), text, origin, angle, m_state.textColour, m_state.bkMode == OPAQUE ? &bk : nullptr);

  const uint32_t h = m_state.textAlign & TA_HMASK;
  // The position moves by the run's width in the reading direction: forwards for left-aligned text
  // and backwards for right-aligned text, so successive runs join up. Centred text leaves it in
  // place.
  if ((m_state.textAlign & TA_UPDATECP) != 0 && h != TA_CENTER) {
    const double run = h == TA_RIGHT ? -width : width;
    // The run moves the current position itself, not the aligned origin.
    const PointF d = LogicalToDevice({static_cast<double>(m_state.currentPos.x), static_cast<double>(m_state.currentPos.y)});
    const PointF along{std::cos(angle), -std::sin(angle)};
    // The step is made in device space, where width and angle are known, and then converted back
    // to the logical units of the current position.
    const PointF l = DeviceToLogical({d.x + along.x * run, d.y + along.y * run});
    m_state.currentPos = {RoundToInt32(l.x), RoundToInt32(l.y)};
  }
  return true;
}

// Appends the glyph outlines to the open path, placed by the same alignment rules as TextOut. It
// needs an open bracket and reports the device's failure to produce outlines.
bool CDC::TextPath(int32_t x, int32_t y, std::wstring_view text) {
  T("TextPath", {static_cast<double>(x), static_cast<double>(y)}, text);
  if (!m_inPath) return false;
  if (text.empty()) return true;
  double angle = 0, width = 0;
  const PointF origin = TextOrigin(x, y, text, &angle, &width);
  return OutlineText(MakeDeviceFont(), text, origin, angle, m_path);
}

// The default for a device that cannot give glyph outlines: it refuses, and TextPath then returns
// false.
bool CDC::OutlineText(const CDeviceFont&, std::wstring_view, PointF, double, CGraphicsPath&) { return false; }

bool CDC::FlattenPath() {
  T("FlattenPath", {});
  // Works on a finished path alone, after EndPath and before a stroke or fill has used it up. The
  // result replaces m_path and keeps its fill mode.
  if (!m_pathReady) return false;
  CGraphicsPath flat(m_path.GetFillMode());
  PointF current;
  for (const CGraphicsPath::Element& e : m_path.GetElements()) {
    switch (e.kind) {
      case CGraphicsPath::Kind::Move:
        flat.MoveTo(e.p[0]);
        current = e.p[0];
        break;
      case CGraphicsPath::Kind::Line:
        flat.LineTo(e.p[0]);
        current = e.p[0];
        break;
      case CGraphicsPath::Kind::Curve: {
        // Sixteen chords of the cubic: well under a device pixel for the curves of glyphs and arcs.
        constexpr int kChords = 16;
        for (int i = 1; i <= kChords; ++i) {
          const double t = static_cast<double>(i) / kChords, u = 1 - t;
          // The Bernstein weights of a cubic, which add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8
          // and 1/8, applied to the current point, the two control points and the end point. At i
          // = 16 the end point comes out exactly.
          const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          flat.LineTo({a * current.x + b * e.p[0].x + c * e.p[1].x + d * e.p[2].x,
                       a * current.y + b * e.p[0].y + c * e.p[1].y + d * e.p[2].y});
        }
        current = e.p[2];
        break;
      }
      case CGraphicsPath::Kind::Close:
        flat.CloseFigure();
        break;
    }
  }
  m_path = flat;
  return true;
}

int32_t CDC::GetPath(std::vector<POINT>& points, std::vector<uint8_t>& types) const {
  points.clear();
  types.clear();
  // Both vectors have been emptied by now, so -1 comes with no stale data. An empty but finished
  // path returns 0.
  if (!m_pathReady) return -1;
  auto add = [&](PointF device, uint8_t type) {
    const PointF l = DeviceToLogical(device);
    points.push_back({RoundToInt32(l.x), RoundToInt32(l.y)});
    types.push_back(type);
  };
  for (const CGraphicsPath::Element& e : m_path.GetElements()) {
    switch (e.kind) {
      case CGraphicsPath::Kind::Move: add(e.p[0], PT_MOVETO); break;
      case CGraphicsPath::Kind::Line: add(e.p[0], PT_LINETO); break;
      case CGraphicsPath::Kind::Curve:
        // A curve gives three entries, two control points and the end point; its start is the
        // entry before them.
        for (const PointF& p : e.p) add(p, PT_BEZIERTO);
        break;
      case CGraphicsPath::Kind::Close:
        // Closing adds no point of its own but is a flag on the last one, so the returned count
        // covers points and not path elements.
        if (!types.empty()) types.back() |= PT_CLOSEFIGURE;
        break;
    }
  }
  return static_cast<int32_t>(points.size());
}

// Measured in device pixels and divided by the scales, so the result is in logical units. Empty
// text has width 0 but still the full line height. The text's angle plays no part.
PointF CDC::GetTextExtentF(std::wstring_view text) const {
  const CDeviceFont font = MakeDeviceFont();
  const CDeviceFontMetrics m = MeasureFont(font);
  const double width = text.empty() ? 0 : MeasureText(font, text);
  return {width / std::fabs(ScaleX()), (m.ascent + m.descent) / std::fabs(ScaleY())};
}

CSize CDC::GetTextExtent(std::wstring_view text) const {
  const PointF e = GetTextExtentF(text);
  return {RoundToInt32(e.x), RoundToInt32(e.y)};
}

bool CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
  if (!metrics) return false;
  const CDeviceFont font = MakeDeviceFont();
  const CDeviceFontMetrics m = MeasureFont(font);
  const double sx = std::fabs(ScaleX());
  const double sy = std::fabs(ScaleY());
  TEXTMETRICW tm;
  tm.tmAscent = RoundToInt32(m.ascent / sy);
  tm.tmDescent = RoundToInt32(m.descent / sy);
  // Added up from the rounded parts, so height equals ascent plus descent exactly. Ascent 10.4 and
  // descent 3.4 give 10 + 3 = 13, where rounding the sum would give 14.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = RoundToInt32(m.internalLeading / sy);
  tm.tmExternalLeading = RoundToInt32(m.externalLeading / sy);
  tm.tmAveCharWidth = RoundToInt32(m.aveCharWidth / sx);
  tm.tmMaxCharWidth = RoundToInt32(m.maxCharWidth / sx);
  tm.tmWeight = font.weight;
  tm.tmItalic = font.italic;
  tm.tmUnderlined = font.underline;
  tm.tmStruckOut = font.strikeOut;
  *metrics = tm;
  return true;
}

// ---------------------------------------------------------------- path bracket

bool CDC::BeginPath() {
  // Starts over: a path still being collected, or finished and not yet used, is discarded.
  // m_inPath and m_pathReady are not both true at any time.
  m_path.Reset();
  m_inPath = true;
  m_pathReady = false;
  T("BeginPath", {});
  return true;
}

// Ends collecting and makes the path available. Without an open bracket it fails and leaves a
// finished path as it is.
bool CDC::EndPath() {
  T("EndPath", {});
  if (!m_inPath) return false;
  m_inPath = false;
  m_pathReady = true;
  return true;
}

// Drops the path in whichever stage it is, and succeeds when there is none.
bool CDC::AbortPath() {
  T("AbortPath", {});
  m_inPath = m_pathReady = false;
  m_path.Reset();
  return true;
}

bool CDC::CloseFigure() {
  T("CloseFigure", {});
  if (!m_inPath) return false;
  m_path.CloseFigure();
  return true;
}

bool CDC::StrokePath() {
  T("StrokePath", {});
  // Takes a path finished by EndPath and uses it up, even when a null pen draws nothing. A second
  // call therefore returns false until another bracket is completed.
  if (!m_pathReady) return false;
  CDeviceStroke stroke;
  if (MakeStroke(m_state.pen, stroke)) RenderPath(m_path, nullptr, 0, &stroke, false);
  m_path.Reset();
  m_pathReady = false;
  return true;
}

bool CDC::FillPath() {
  T("FillPath", {});
  if (!m_pathReady) return false;
  // The fill mode is the one in force now, not the one at BeginPath, and likewise for the brush.
  if (!m_state.brush.IsNull()) RenderPath(m_path, &m_state.brush, m_state.polyFillMode, nullptr, false);
  m_path.Reset();
  m_pathReady = false;
  return true;
}

bool CDC::StrokeAndFillPath() {
  T("StrokeAndFillPath", {});
  if (!m_pathReady) return false;
  // Fills before it strokes, so the line lies over the edge of the fill. Both use the same path,
  // which is why it is reset at the end and not in between.
  if (!m_state.brush.IsNull()) RenderPath(m_path, &m_state.brush, m_state.polyFillMode, nullptr, false);
  CDeviceStroke stroke;
  if (MakeStroke(m_state.pen, stroke)) RenderPath(m_path, nullptr, 0, &stroke, false);
  m_path.Reset();
  m_pathReady = false;
  return true;
}

// ---------------------------------------------------------------- smoothed drawing

CGraphicsPath CDC::ToDevice(const CGraphicsPath& logical) const {
  // Applies the same half-pixel shift as ToDevicePixel but without rounding, so whole logical
  // coordinates land on pixel centres and fractions are kept. Strokes and fills are both shifted,
  // so an outline fits its fill.
  return logical.Transformed([this](PointF p) {
    const PointF d = LogicalToDevice(p);
    return PointF{d.x + 0.5, d.y + 0.5};
  });
}

// Paints straight away with the given pen; the selected pen, the current position and an open path
// bracket are left alone. An empty path or a null pen draws nothing and still counts as success.
bool CDC::StrokeWith(const CPen& pen, const CGraphicsPath& logicalPath) {
  CDeviceStroke stroke;
  if (!logicalPath.IsEmpty() && MakeStroke(pen, stroke))
    RenderPath(ToDevice(logicalPath), nullptr, 0, &stroke, m_state.smoothing);
  return true;
}

bool CDC::FillWith(const CBrush& brush, const CGraphicsPath& logicalPath) {
  // Takes the fill mode from the path itself, whereas FillPath without arguments uses the one in
  // the state.
  if (!logicalPath.IsEmpty() && !brush.IsNull())
    RenderPath(ToDevice(logicalPath), &brush, logicalPath.GetFillMode(), nullptr,
               m_state.smoothing);
  return true;
}

bool CDC::DrawLine(const CPen& pen, double x1, double y1, double x2, double y2) {
  T("DrawLine", {x1, y1, x2, y2});
  CGraphicsPath p;
  p.AddLine({x1, y1}, {x2, y2});
  return StrokeWith(pen, p);
}

bool CDC::DrawLines(const CPen& pen, std::span<const PointF> points) {
  TracePoints("DrawLines", points, {});
  if (points.size() < 2) return false;
  CGraphicsPath p;
  p.AddLines(points);
  return StrokeWith(pen, p);
}

bool CDC::DrawBeziers(const CPen& pen, std::span<const PointF> points) {
  TracePoints("DrawBeziers", points, {});
  CGraphicsPath p;
  // The point count is checked by AddBeziers; when it refuses, nothing is drawn.
  if (!p.AddBeziers(points)) return false;
  return StrokeWith(pen, p);
}

bool CDC::DrawArc(const CPen& pen, double x, double y, double w, double h, double startDeg,
                  double sweepDeg) {
  T("DrawArc", {x, y, w, h, startDeg, sweepDeg});
  CGraphicsPath p;
  p.AddArc(x, y, w, h, startDeg, sweepDeg);
  return StrokeWith(pen, p);
}

bool CDC::DrawRectangle(const CPen& pen, double x, double y, double w, double h) {
  T("DrawRectangle", {x, y, w, h});
  CGraphicsPath p;
  p.AddRectangle(x, y, w, h);
  return StrokeWith(pen, p);
}

bool CDC::DrawEllipse(const CPen& pen, double x, double y, double w, double h) {
  T("DrawEllipse", {x, y, w, h});
  CGraphicsPath p;
  p.AddEllipse(x, y, w, h);
  return StrokeWith(pen, p);
}

bool CDC::DrawPolygon(const CPen& pen, std::span<const PointF> points) {
  TracePoints("DrawPolygon", points, {});
  // Fewer than two points are refused, as in the classic Polygon call.
  if (points.size() < 2) return false;
  CGraphicsPath p;
  p.AddPolygon(points);
  return StrokeWith(pen, p);
}

bool CDC::DrawPath(const CPen& pen, const CGraphicsPath& path) {
  T("DrawPath", {static_cast<double>(path.GetPointCount())});
  return StrokeWith(pen, path);
}

bool CDC::FillRectangle(const CBrush& brush, double x, double y, double w, double h) {
  T("FillRectangle", {x, y, w, h});
  CGraphicsPath p;
  p.AddRectangle(x, y, w, h);
  return FillWith(brush, p);
}

bool CDC::FillEllipse(const CBrush& brush, double x, double y, double w, double h) {
  T("FillEllipse", {x, y, w, h});
  CGraphicsPath p;
  p.AddEllipse(x, y, w, h);
  return FillWith(brush, p);
}

bool CDC::FillPolygon(const CBrush& brush, std::span<const PointF> points) {
  TracePoints("FillPolygon", points, {});
  if (points.size() < 2) return false;
  // FillWith reads the fill mode from the path, so the mode selected in the state has to be given
  // to it here for self-crossing polygons.
  CGraphicsPath p(m_state.polyFillMode);
  p.AddPolygon(points);
  return FillWith(brush, p);
}

bool CDC::FillPath(const CBrush& brush, const CGraphicsPath& path) {
  // Traced under a name of its own, so that it can be told from the path bracket's FillPath.
  T("FillGraphicsPath", {static_cast<double>(path.GetPointCount())});
  return FillWith(brush, path);
}

}  // namespace dw::platform::device
