/*
 * Builds a path as a flat list of move, line, curve and close elements. Additions of every shape
 * come down to MoveTo, LineTo, CurveTo and CloseFigure, which append to m_elements and keep
 * m_open, m_current and m_start in step with it. Begin decides whether a piece joins the open
 * figure or starts another, and round shapes pass through AddEllipticArc, which turns them into
 * cubics.
 */
#include "platform/device/graphics_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dw::platform::device {

namespace {

constexpr double kPathPi = std::numbers::pi;

// The parameter angle of the point where the ray at geometric angle `phi` meets the ellipse.
double PathParameterOf(double phi, double rx, double ry) {
  // Follows from tan(phi) = ry sin t / (rx cos t). With rx 2, ry 1 and phi 45 degrees, t is about
  // 63.4 degrees, giving the point (0.894, 0.894). The result lies within -pi to pi, so callers
  // must unwrap differences.
  return std::atan2(rx * std::sin(phi), ry * std::cos(phi));
}

}  // namespace

void CGraphicsPath::MoveTo(PointF p) {
  m_elements.push_back({Kind::Move, {p, {}, {}}});
  m_open = true;
  m_current = m_start = p;
}

void CGraphicsPath::LineTo(PointF p) {
  if (!m_open) {
    MoveTo(p);
    return;
  }
  m_elements.push_back({Kind::Line, {p, {}, {}}});
  m_current = p;
}

void CGraphicsPath::CurveTo(PointF c1, PointF c2, PointF end) {
  if (!m_open) MoveTo(c1);
  m_elements.push_back({Kind::Curve, {c1, c2, end}});
  m_current = end;
}

void CGraphicsPath::CloseFigure() {
  if (!m_open) return;
  m_elements.push_back({Kind::Close, {}});
  m_open = false;
  // LineTo and Begin check m_open first, so nothing is drawn on from this point.
  m_current = m_start;
}

void CGraphicsPath::Begin(PointF p, bool connect) {
  if (connect && m_open) {
    // Pieces that meet exactly get no zero-length line between them.
    if (!(p == m_current)) LineTo(p);
  } else {
    MoveTo(p);
  }
}

void CGraphicsPath::AddLine(PointF a, PointF b) {
  Begin(a, true);
  LineTo(b);
}

void CGraphicsPath::AddLines(std::span<const PointF> points) {
  if (points.empty()) return;
  Begin(points[0], true);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
}

void CGraphicsPath::AddBezier(PointF p0, PointF p1, PointF p2, PointF p3) {
  Begin(p0, true);
  CurveTo(p1, p2, p3);
}

bool CGraphicsPath::AddBeziers(std::span<const PointF> points) {
  // The size test comes first because size() - 1 would wrap on an empty span. Seven points give
  // two curves; six are refused.
  if (points.size() < 4 || (points.size() - 1) % 3 != 0) return false;
  Begin(points[0], true);
  for (size_t i = 1; i + 2 < points.size(); i += 3) CurveTo(points[i], points[i + 1], points[i + 2]);
  return true;
}

void CGraphicsPath::AddEllipticArc(double cx, double cy, double rx, double ry, double t0, double dt,
                                   bool connect) {
  // The small subtraction keeps rounding from adding a piece to an exact quarter turn. A sweep of
  // 100 degrees gives two pieces of 50; a zero sweep still gives one, so the division below is
  // defined.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(dt) / (kPathPi / 2) - 1e-9)));
  const double step = dt / pieces;
  // Length of the control arms relative to the radii, about 0.5523 for a quarter turn. It turns
  // negative with the step, so backward arcs need no separate case.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto at = [&](double t) { return PointF{cx + rx * std::cos(t), cy + ry * std::sin(t)}; };
  Begin(at(t0), connect);
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + step * i;
    const double b = a + step;
    const PointF p0 = at(a);
    const PointF p3 = at(b);
    const PointF c1{p0.x - k * rx * std::sin(a), p0.y + k * ry * std::cos(a)};
    const PointF c2{p3.x + k * rx * std::sin(b), p3.y - k * ry * std::cos(b)};
    CurveTo(c1, c2, p3);
  }
}

void CGraphicsPath::AddArc(double x, double y, double w, double h, double startDeg,
                           double sweepDeg) {
  const double rx = w / 2;
  const double ry = h / 2;
  const double cx = x + rx;
  const double cy = y + ry;
  const double phi0 = startDeg * kPathPi / 180;
  const double t0 = PathParameterOf(phi0, rx, ry);
  double dt;
  // Both ends of a full turn have the same parameter angle, so their difference would lose the
  // sweep.
  if (std::fabs(sweepDeg) >= 360) {
    dt = sweepDeg > 0 ? 2 * kPathPi : -2 * kPathPi;
  } else {
    // On a circle, 170 degrees plus a sweep of 20 ends at -170; the difference of -340 is brought
    // back to 20 by adding a turn.
    dt = PathParameterOf(phi0 + sweepDeg * kPathPi / 180, rx, ry) - t0;
    if (sweepDeg > 0) {
      while (dt < 0) dt += 2 * kPathPi;
    } else if (sweepDeg < 0) {
      while (dt > 0) dt -= 2 * kPathPi;
    } else {
      dt = 0;
    }
  }
  AddEllipticArc(cx, cy, rx, ry, t0, dt, true);
}

void CGraphicsPath::AddRectangle(double x, double y, double w, double h) {
  // Starts its own figure even when one is open; that one stays unclosed.
  MoveTo({x, y});
  LineTo({x + w, y});
  LineTo({x + w, y + h});
  LineTo({x, y + h});
  CloseFigure();
}

void CGraphicsPath::AddEllipse(double x, double y, double w, double h) {
  AddEllipticArc(x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * kPathPi, false);
  CloseFigure();
}

void CGraphicsPath::AddPolygon(std::span<const PointF> points) {
  if (points.empty()) return;
  MoveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
  CloseFigure();
}

void CGraphicsPath::AddRoundRect(double x0, double y0, double x1, double y1, double ellipseW,
                                 double ellipseH) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // Radii stop at half the side: a width of 100 with ellipseW 300 gives rx 50, and the top and
  // bottom edges shrink to nothing.
  const double rx = std::min(std::fabs(ellipseW) / 2, (x1 - x0) / 2);
  const double ry = std::min(std::fabs(ellipseH) / 2, (y1 - y0) / 2);
  if (rx <= 0 || ry <= 0) {
    AddRectangle(x0, y0, x1 - x0, y1 - y0);
    return;
  }
  // Each line ends where the next corner arc begins, so the arcs connect without a visible extra
  // segment.
  MoveTo({x0 + rx, y0});
  LineTo({x1 - rx, y0});
  AddEllipticArc(x1 - rx, y0 + ry, rx, ry, -kPathPi / 2, kPathPi / 2, true);
  LineTo({x1, y1 - ry});
  AddEllipticArc(x1 - rx, y1 - ry, rx, ry, 0, kPathPi / 2, true);
  LineTo({x0 + rx, y1});
  AddEllipticArc(x0 + rx, y1 - ry, rx, ry, kPathPi / 2, kPathPi / 2, true);
  LineTo({x0, y0 + ry});
  AddEllipticArc(x0 + rx, y0 + ry, rx, ry, kPathPi, kPathPi / 2, true);
  CloseFigure();
}

void CGraphicsPath::Reset() {
  // The fill mode survives a reset.
  m_elements.clear();
  m_open = false;
  m_current = m_start = {};
}

int32_t CGraphicsPath::GetPointCount() const {
  int32_t n = 0;
  for (const Element& e : m_elements) {
    // A curve's start is the previous element's end and isn't counted again: an ellipse has 1 + 4
    // * 3 = 13 points.
    if (e.kind == Kind::Curve) n += 3;
    else if (e.kind != Kind::Close) n += 1;
  }
  return n;
}

bool CGraphicsPath::GetBounds(PointF& min, PointF& max) const {
  bool any = false;
  for (const Element& e : m_elements) {
    // Only the slots the kind uses are read; the unused ones would pull the box towards points
    // that aren't on the path.
    const int count = e.kind == Kind::Curve ? 3 : e.kind == Kind::Close ? 0 : 1;
    for (int i = 0; i < count; ++i) {
      if (!any) {
        min = max = e.p[i];
        any = true;
      }
      min.x = std::min(min.x, e.p[i].x);
      min.y = std::min(min.y, e.p[i].y);
      max.x = std::max(max.x, e.p[i].x);
      max.y = std::max(max.y, e.p[i].y);
    }
  }
  return any;
}

}  // namespace dw::platform::device
