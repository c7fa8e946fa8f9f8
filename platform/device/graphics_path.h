#pragma once
// A path of straight and cubic Bezier segments in double coordinates: the graphics path of the
// smoothed drawing (figures built with AddLine, AddArc, AddBezier...), and the form in which the
// device context keeps the path of a BeginPath/EndPath bracket.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/device/gdi_types.h"

namespace dw::platform::device {

class CGraphicsPath {
 public:
  enum class Kind : uint8_t { Move, Line, Curve, Close };
  // Move and Line use p[0]; Curve uses p[0] and p[1] as control points and p[2] as its end.
  struct Element {
    Kind kind = Kind::Move;
    PointF p[3];
  };

  // ALTERNATE (even-odd) or WINDING.
  explicit CGraphicsPath(int32_t fillMode = ALTERNATE) : m_fillMode(fillMode) {}

  int32_t GetFillMode() const { return m_fillMode; }
  void SetFillMode(int32_t mode) { m_fillMode = mode; }

  // ---- figure building: a figure starts at MoveTo and ends at the next MoveTo or CloseFigure.
  void MoveTo(PointF p);
  // A line from the current point; without a current figure one starts at p.
  void LineTo(PointF p);
  // A cubic curve from the current point; without a current figure one starts at c1.
  void CurveTo(PointF c1, PointF c2, PointF end);
  // Joins the figure's last point to its first and ends the figure.
  void CloseFigure();
  // Ends the current figure without closing it; the next addition starts a new one.
  void StartFigure() { m_open = false; }
  bool HasOpenFigure() const { return m_open; }
  PointF GetCurrentPoint() const { return m_current; }

  // ---- additions as the smoothed drawing offers them. Lines, Beziers and arcs continue an open
  // figure (joined to it by a straight line when they don't start at its last point);
  // rectangles, ellipses and polygons are closed figures of their own.
  void AddLine(PointF a, PointF b);
  void AddLines(std::span<const PointF> points);
  void AddBezier(PointF p0, PointF p1, PointF p2, PointF p3);
  // 1 + 3n points; other counts add nothing and return false.
  bool AddBeziers(std::span<const PointF> points);
  // The arc of the ellipse in the box (x, y, w, h) from startDeg over sweepDeg. Angles are
  // degrees from the x axis towards the y axis, measured to the point on the ellipse; a sweep
  // of 360 or more is the whole ellipse.
  void AddArc(double x, double y, double w, double h, double startDeg, double sweepDeg);
  void AddRectangle(double x, double y, double w, double h);
  void AddEllipse(double x, double y, double w, double h);
  void AddPolygon(std::span<const PointF> points);
  // A rectangle with corners rounded by quarter ellipses of the given width and height.
  void AddRoundRect(double x0, double y0, double x1, double y1, double ellipseW, double ellipseH);

  // The arc of the ellipse centred at (cx, cy) with radii rx, ry, from parameter angle t0 (radians,
  // x = cx + rx cos t, y = cy + ry sin t) over dt, as cubic curves of at most a quarter turn each.
  // It starts a new figure when `connect` is false or none is open, else joins it by a line.
  void AddEllipticArc(double cx, double cy, double rx, double ry, double t0, double dt, bool connect);

  void Reset();
  bool IsEmpty() const { return m_elements.empty(); }
  // Number of points, a curve counting three.
  int32_t GetPointCount() const;
  const std::vector<Element>& GetElements() const { return m_elements; }
  // The box around every point (control points included); false for an empty path.
  bool GetBounds(PointF& min, PointF& max) const;

  // A copy with every point mapped by `map` (a PointF -> PointF function).
  template <class Map>
  CGraphicsPath Transformed(Map map) const {
    CGraphicsPath out(m_fillMode);
    out.m_elements = m_elements;
    for (Element& e : out.m_elements)
      for (PointF& p : e.p) p = map(p);
    out.m_open = m_open;
    out.m_current = map(m_current);
    out.m_start = map(m_start);
    return out;
  }

 private:
  void Begin(PointF p, bool connect);

  int32_t m_fillMode;
  std::vector<Element> m_elements;
  bool m_open = false;
  PointF m_current;
  PointF m_start;
};

}  // namespace dw::platform::device
