#include "base/numeric/segment.h"

#include <algorithm>
#include <cmath>

#include "base/numeric/compare.h"

namespace {

constexpr double kSegmentEps = 1e-5;
constexpr double kArcEps = 1e-10;
// The clamped end values are these ten-digit constants, not the exact pi/2 and pi, so that
// results match values computed and stored by earlier versions.
constexpr double kHalfPi10 = 1.570796327;
constexpr double kPi10 = 3.141592654;

}  // namespace

double zun_get_Length(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

bool zun_IsPointOnSegment(double px, double py, double x1, double y1, double x2, double y2) {
  // Bounding box of the segment, whichever way it runs, widened by the tolerance.
  if (px < std::min(x1, x2) - kSegmentEps || px > std::max(x1, x2) + kSegmentEps) return false;
  if (py < std::min(y1, y2) - kSegmentEps || py > std::max(y1, y2) + kSegmentEps) return false;
  const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  return std::fabs(cross) <= kSegmentEps;
}

bool zun_IsIntersectSegment(const tagDPOINT2D& p1, const tagDPOINT2D& p2, const tagDPOINT2D& q1,
                            const tagDPOINT2D& q2, tagDPOINT2D& crossing) {
  crossing = {0.0, 0.0};
  const double dpx = p2.x - p1.x, dpy = p2.y - p1.y;
  const double dqx = q2.x - q1.x, dqy = q2.y - q1.y;
  const double rx = q2.x - p1.x, ry = q2.y - p1.y;
  const double det = dqy * dpx - dpy * dqx;
  // Parallel segments have no single crossing; collinear ones would otherwise give 0/0 and a
  // "crossing" at a not-a-number point.
  if (det == 0.0) return false;
  const double t = (dqy * rx - ry * dqx) / det;  // along p, from p1
  const double u = (ry * dpx - dpy * rx) / det;  // along q, from q2 back to q1
  if (std::isnan(t) || std::isnan(u)) return false;
  if (t < -kSegmentEps) return false;
  if (t > 1.0 + kSegmentEps) return false;
  if (u < -kSegmentEps) return false;
  if (u > 1.0 + kSegmentEps) return false;
  crossing = {p1.x + t * dpx, p1.y + t * dpy};
  return true;
}

bool zun_IsInsideRegion(const tagDPOINT2D& point, std::span<const tagDPOINT2D> polygon, double eps) {
  if (polygon.empty()) return false;
  // A vertex is "above" when the point lies more than eps below it.
  auto above = [&](const tagDPOINT2D& v) { return zun_compare_double(point.y, v.y, eps) == 1; };
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const tagDPOINT2D& vi = polygon[i];
    const tagDPOINT2D& vj = polygon[j];
    if (above(vi) == above(vj)) continue;
    const double xc = (vj.x - vi.x) * (point.y - vi.y) / (vj.y - vi.y) + vi.x;
    if (point.x < xc - eps) inside = !inside;
  }
  return inside;
}

double zun_asin(double x) {
  if (!(x > -1.0 + kArcEps)) return -kHalfPi10;  // written this way so a NaN lands here too
  if (x >= 1.0 - kArcEps) return kHalfPi10;
  return std::asin(x);
}

double zun_acos(double x) {
  if (!(x > -1.0 + kArcEps)) return kPi10;
  if (x >= 1.0 - kArcEps) return 0.0;
  return std::acos(x);
}
