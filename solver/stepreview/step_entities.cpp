/*
 * Holds the preview's drawable shapes in zoom 1 units and multiplies by the zoom only while
 * drawing, so one list can be painted at another zoom without being rebuilt. The line, circle and
 * polygon constructors that take geometry also fill the extent; UnionExtent later merges the
 * extents into the box of the whole picture. Each Draw selects its own tools or text settings,
 * makes the device call and puts the former ones back, so one entity's settings don't leak into
 * the next.
 */
#include "solver/stepreview/step_entities.h"

#include <algorithm>

#include "platform/device/dc.h"

namespace dw::solver {

using namespace dw::platform::device;

// An empty extent starts inside out, so the first point sets all four sides: adding (3, 5) gives
// left = right = 3 and top = bottom = 5, which no longer counts as empty.
void CStepExtent::Add(double x, double y) {
  top = std::max(top, y);
  bottom = std::min(bottom, y);
  left = std::min(left, x);
  right = std::max(right, x);
}

// Adding an empty extent changes nothing, because its DBL_MAX limits lose every comparison.
void CStepExtent::Add(const CStepExtent& other) {
  top = std::max(top, other.top);
  bottom = std::min(bottom, other.bottom);
  left = std::min(left, other.left);
  right = std::max(right, other.right);
}

CStepExtent UnionExtent(const StepEntityList& entities) {
  CStepExtent all;
  for (const auto& e : entities) all.Add(e->extent);
  return all;
}

namespace {

// Only a solid pen keeps its width: the device draws patterned pens one pixel wide.
CPen EntityPen(int32_t style, int32_t width, COLORREF colour) {
  CPen pen;
  pen.CreatePen(static_cast<uint32_t>(style), style == static_cast<int32_t>(PS_SOLID) ? width : 0, colour);
  return pen;
}

// The cast drops the fraction toward zero: 2.7 becomes 2 and -2.7 becomes -2. The product must fit
// an int32_t.
int32_t Scaled(double v, double zoom) { return static_cast<int32_t>(v * zoom); }

// Puts back the pen and brush a drawing selected.
class SelectionGuard {
 public:
  // The guard must be a named local: an unnamed one would be destroyed at the end of its own
  // statement, before anything is drawn.
  SelectionGuard(CDC* dc, const CPen& pen, const CBrush& brush)
      : m_dc(dc), m_pen(dc->SelectObject(pen)), m_brush(dc->SelectObject(brush)) {}
  ~SelectionGuard() {
    m_dc->SelectObject(m_pen);
    m_dc->SelectObject(m_brush);
  }
  SelectionGuard(const SelectionGuard&) = delete;
  SelectionGuard& operator=(const SelectionGuard&) = delete;

 private:
  CDC* m_dc;
  CPen m_pen;
  CBrush m_brush;
};

// A BS_NULL brush leaves the interior unpainted, so shapes drawn earlier stay visible inside an
// outline.
CBrush NullBrush() {
  CBrush brush;
  LOGBRUSH none{BS_NULL, 0, 0};
  brush.CreateBrushIndirect(none);
  return brush;
}

}  // namespace

CStepLine::CStepLine(const position& start, const position& endPoint, int32_t, int32_t, COLORREF c)
    : penStyle(static_cast<int32_t>(PS_SOLID)), end(endPoint) {
  colour = c;
  pos = start;
  extent.Add(start.x, start.y);
  extent.Add(end.x, end.y);
}

CStepLine::CStepLine(double x1, double y1, double x2, double y2, int32_t style, int32_t width, COLORREF c)
    : penStyle(style), penWidth(width), end(x2, y2, 0) {
  colour = c;
  pos = position(x1, y1, 0);
  extent.Add(x1, y1);
  extent.Add(x2, y2);
}

void CStepLine::Draw(CDC* dc, double zoom) const {
  // A line has no interior, so the current brush is simply selected again to satisfy the guard.
  SelectionGuard guard(dc, EntityPen(penStyle, penWidth, colour), dc->GetCurrentBrush());
  dc->MoveTo(Scaled(pos.x, zoom), Scaled(pos.y, zoom));
  dc->LineTo(Scaled(end.x, zoom), Scaled(end.y, zoom));
}

CStepCircle::CStepCircle(double r, const position& centre, int32_t, int32_t, COLORREF c, int32_t)
    : penStyle(static_cast<int32_t>(PS_SOLID)), filled(false), radius(r) {
  colour = c;
  pos = centre;
  extent.top = centre.y + r;
  extent.bottom = centre.y - r;
  extent.left = centre.x - r;
  extent.right = centre.x + r;
}

void CStepCircle::Draw(CDC* dc, double zoom) const {
  SelectionGuard guard(dc, EntityPen(penStyle, penWidth, colour), filled ? CBrush(colour) : NullBrush());
  const double r = radius * zoom;
  const double cx = pos.x * zoom;
  const double cy = pos.y * zoom;
  // y points up, so the top edge is cy + r. With centre x 100, radius 20 and zoom 1.5 the ellipse
  // runs from x 120 to 180.
  dc->Ellipse(static_cast<int32_t>(cx - r), static_cast<int32_t>(cy + r), static_cast<int32_t>(cx + r),
              static_cast<int32_t>(cy - r));
}

CStepPolygon::CStepPolygon(const std::vector<position>& points, int32_t, int32_t, COLORREF c, const LOGBRUSH* fill)
    : penStyle(static_cast<int32_t>(PS_SOLID)), filled(fill != nullptr) {
  colour = c;
  if (fill) brush = *fill;
  // Without points the extent stays empty and Draw returns at once.
  if (points.empty()) return;
  pos = points.front();
  for (const position& p : points) {
    // Points (10, 20) and (15, 30) are kept as (0, 0) and (5, 10) with pos (10, 20). The extent
    // takes the absolute values, so changing pos later would not move it.
    vertices.emplace_back(p.x - pos.x, p.y - pos.y, p.z);
    extent.Add(p.x, p.y);
  }
}

void CStepPolygon::Draw(CDC* dc, double zoom) const {
  if (vertices.empty()) return;
  CBrush fill;
  // If the brush can't be created the outline is still drawn, unfilled.
  if (!filled || !fill.CreateBrushIndirect(brush)) fill = NullBrush();
  SelectionGuard guard(dc, EntityPen(penStyle, penWidth, colour), fill);
  std::vector<POINT> points;
  points.reserve(vertices.size() + 1);
  for (const position& v : vertices) points.push_back({Scaled(pos.x + v.x, zoom), Scaled(pos.y + v.y, zoom)});
  // The device wants two points at least: a lone vertex is a polygon shrunk to a point.
  if (points.size() == 1) points.push_back(points.front());
  dc->Polygon(points.data(), static_cast<int32_t>(points.size()));
}

double CStepText::DrawnHeight(double zoom) const {
  const double h = zoom * height;
  // With height 40 and limit 50, zoom 1 draws 40 and zoom 2 draws 50 instead of 80. A limit of
  // zero or less means none.
  return heightLimit > 0 && heightLimit < h ? heightLimit : h;
}

void CStepText::Draw(CDC* dc, double zoom) const {
  LOGFONTW lf;
  SetFaceName(lf, L"MS UI Gothic");
  lf.lfHeight = static_cast<int32_t>(DrawnHeight(zoom));
  // The font takes tenths of a degree with the sign reversed: an angle of 45 becomes -450.
  lf.lfEscapement = lf.lfOrientation = static_cast<int32_t>(-10 * angle);
  CFont font;
  font.CreateFontIndirect(lf);
  const CFont oldFont = dc->SelectObject(font);
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int32_t oldMode = dc->SetBkMode(TRANSPARENT);
  const uint32_t oldAlign = dc->SetTextAlign(alignment);
  dc->TextOut(Scaled(pos.x, zoom), Scaled(pos.y, zoom), text);
  dc->SetTextAlign(oldAlign);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColour);
  // The local font ends with this function, so the old one is selected back first.
  dc->SelectObject(oldFont);
}

}  // namespace dw::solver
