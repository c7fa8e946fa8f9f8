/*
 * Keeps a segment with its bounding box, and tests it against other segments and boxes. The box
 * test runs the segment test against each side from ZUDExtents::GetLines, and the segment test
 * hands segments on one common line to CollinearMeet. Changes to the ends are followed by
 * UpdateExtents, except where SetSpt or SetEpt is told not to; after that the extents are stale
 * until the next update.
 */
#include "base/geometry/zud_line.h"

#include <algorithm>
#include <cmath>

#include "base/geometry/geometry_util.h"
#include "platform/device/dc.h"

DW_IMPLEMENT_DYNCREATE(ZUDLine, dw::CObject)

namespace {

constexpr double kEps = dw::kGeometryTolerance;

// Segments on one common line (the crossing formula divides zero by zero there): they meet
// when they overlap, at the start of the overlap along p.
bool CollinearMeet(const ZUDPoint& p1, const ZUDPoint& p2, const ZUDPoint& q1, const ZUDPoint& q2,
                   ZUDPoint& at) {
  const double ax = p2.GetX() - p1.GetX(), ay = p2.GetY() - p1.GetY();
  const double bx = q2.GetX() - q1.GetX(), by = q2.GetY() - q1.GetY();
  const double la = ax * ax + ay * ay;
  const double lb = bx * bx + by * by;
  if (la == 0 && lb == 0) {
    if (!p1.IsEqual(q1)) return false;
    at = p1;
    return true;
  }
  // Only the position along q needs checking, because the caller comes here only when its cross
  // products are zero, which puts the point on q's line.
  if (la == 0) {  // p is a point on q's line: is it within q?
    const double s = ((p1.GetX() - q1.GetX()) * bx + (p1.GetY() - q1.GetY()) * by) / lb;
    if (s < -kEps || s > 1 + kEps) return false;
    at = p1;
    return true;
  }
  // q may be a point: it must lie on p's line.
  const double off = std::fabs(ax * (q1.GetY() - p1.GetY()) - ay * (q1.GetX() - p1.GetX()));
  // off divided by the length of p is the distance of q1 from p's line, so this compares a
  // distance with 1e-5 without dividing.
  if (off > kEps * std::sqrt(la)) return false;
  const double t1 = ((q1.GetX() - p1.GetX()) * ax + (q1.GetY() - p1.GetY()) * ay) / la;
  const double t2 = ((q2.GetX() - p1.GetX()) * ax + (q2.GetY() - p1.GetY()) * ay) / la;
  // q may run against p, so its two fractions along p are ordered first. For p (0, 0)-(10, 0) and
  // q (15, 0)-(4, 0) they are 1.5 and 0.4, and the overlap starts at (4, 0).
  const double lo = std::min(t1, t2);
  const double hi = std::max(t1, t2);
  if (hi < -kEps || lo > 1 + kEps) return false;
  // When q begins before p, lo is negative and the overlap starts at p1. The clamp also brings a
  // touch within the tolerance back onto p.
  const double t = std::clamp(lo, 0.0, 1.0);
  at.Set(p1.GetX() + t * ax, p1.GetY() + t * ay);
  return true;
}

}  // namespace

ZUDLine::ZUDLine(const ZUDLine& other) : ZUDEntity(other), m_start(other.m_start), m_end(other.m_end) {}

ZUDLine& ZUDLine::operator=(const ZUDLine& other) {
  Copy(&other);
  return *this;
}

void ZUDLine::SetSpt(const ZUDPoint& p, bool update) {
  m_start = p;
  if (update) UpdateExtents();
}

void ZUDLine::SetEpt(const ZUDPoint& p, bool update) {
  m_end = p;
  if (update) UpdateExtents();
}

void ZUDLine::Set(const ZUDPoint& start, const ZUDPoint& end) {
  // The first update still uses the old end; the second one leaves the extents right.
  SetSpt(start, true);
  SetEpt(end, true);
}

void ZUDLine::Initialize() {
  ZUDEntity::Initialize();
  Set(ZUDPoint(), ZUDPoint());
}

void ZUDLine::Move(double dx, double dy) {
  m_start.Move(dx, dy);
  m_end.Move(dx, dy);
  UpdateExtents();
}

void ZUDLine::Rotate(double angle, const ZUDPoint& centre) {
  m_start.Rotate(angle, centre);
  m_end.Rotate(angle, centre);
  UpdateExtents();
}

std::unique_ptr<ZUDEntity> ZUDLine::CreateZUDEntity() const { return std::make_unique<ZUDLine>(); }

ZUDEntity* ZUDLine::Copy(const ZUDEntity* src) {
  ZUDEntity::Copy(src);
  // The cast also fails for null. The extents came over with the base copy, so they need no update
  // here.
  if (const auto* line = dynamic_cast<const ZUDLine*>(src)) {
    m_start = line->m_start;
    m_end = line->m_end;
  }
  return this;
}

bool ZUDLine::IsEqual(const ZUDEntity* other) const {
  const auto* line = dynamic_cast<const ZUDLine*>(other);
  // Ends are compared in order, so the same segment drawn the other way is unequal.
  return line && ZUDEntity::IsEqual(other) && m_start.IsEqual(line->m_start) &&
         m_end.IsEqual(line->m_end);
}

bool ZUDLine::IsInside(const ZUDExtents& box) const {
  return box.Contains(m_start) && box.Contains(m_end);
}

void ZUDLine::UpdateExtents() {
  SetExtents(ZUDExtents(std::min(m_start.GetX(), m_end.GetX()), std::min(m_start.GetY(), m_end.GetY()),
                        std::max(m_start.GetX(), m_end.GetX()), std::max(m_start.GetY(), m_end.GetY())));
}

bool ZUDLine::IsIntersect(const ZUDLine& other) const {
  ZUDPoint unused;
  return IsIntersect(other, unused);
}

bool ZUDLine::IsIntersect(const ZUDLine& other, ZUDPoint& at) const {
  at.Set(0, 0);
  const ZUDPoint& p1 = m_start;
  const ZUDPoint& q1 = other.m_start;
  const ZUDPoint& q2 = other.m_end;
  const double ax = m_end.GetX() - p1.GetX(), ay = m_end.GetY() - p1.GetY();
  const double bx = q2.GetX() - q1.GetX(), by = q2.GetY() - q1.GetY();
  const double rx = q2.GetX() - p1.GetX(), ry = q2.GetY() - p1.GetY();
  const double denom = by * ax - ay * bx;
  const double numA = by * rx - ry * bx;
  const double numB = ry * ax - ay * rx;
  // All three are also zero when both segments are single points, wherever they lie; CollinearMeet
  // then compares the two points.
  if (denom == 0 && numA == 0 && numB == 0) {
    ZUDPoint meet;
    if (!CollinearMeet(p1, m_end, q1, q2, meet)) return false;
    at = meet;
    return true;
  }
  // Parallel segments on distinct lines give infinite fractions, which the tests reject.
  const double ua = numA / denom;  // along this segment from its start
  const double ub = numB / denom;  // along the other from its end back to its start
  // For (0, 0)-(10, 0) and (4, -2)-(4, 6), denom is 80, numA 32 and numB 60, so ua is 0.4, ub is
  // 0.75 and the point is (4, 0). If one segment is a point off the other's line, one fraction is
  // NaN and slips through these comparisons, but the other is infinite and rejects the pair.
  if (0 - ua > kEps || ua - 1 > kEps || 0 - ub > kEps || ub - 1 > kEps) return false;
  at.Set(ua * ax + p1.GetX(), ua * ay + p1.GetY());
  return true;
}

ZUDEntity::eIntersectStatus ZUDLine::IsIntersect(const ZUDExtents& box,
                                                 std::vector<ZUDPoint>& points) const {
  points.clear();
  // This comes before the sides are tried, so a line within the box that touches a border is still
  // eInside.
  if (IsInside(box)) return eInside;
  std::vector<std::unique_ptr<ZUDEntity>> sides;
  box.GetLines(sides);
  // Neighbouring sides share a corner, so a line through a corner yields that point twice: (-1,
  // -1)-(11, 11) against the box (0, 0)-(10, 10) gives four points, not two. The size of the list
  // is no count of distinct crossings.
  for (const auto& side : sides) {
    ZUDPoint at;
    if (IsIntersect(static_cast<const ZUDLine&>(*side), at)) points.push_back(at);
  }
  return points.empty() ? eNoIntersect : eCrossing;
}

bool ZUDLine::IsIntersect(const ZUDExtents& box) const {
  std::vector<ZUDPoint> points;
  return IsIntersect(box, points) == eCrossing;
}

void ZUDLine::Draw(dw::CDC* dc, double scale) const {
  if (!dc) return;
  dw::CPen pen;
  const dw::LOGBRUSH brush{dw::BS_SOLID, GetColor(), 0};
  if (!pen.CreatePen(dw::PS_GEOMETRIC | dw::PS_SOLID, 2, brush)) return;
  const dw::CPen old = dc->SelectObject(pen);
  dc->MoveTo(dw::TruncToInt32(scale * m_start.GetX()), dw::TruncToInt32(scale * m_start.GetY()));
  dc->LineTo(dw::TruncToInt32(scale * m_end.GetX()), dw::TruncToInt32(scale * m_end.GetY()));
  // The old pen goes back while `pen` still exists, as GDI does not allow a pen to be deleted
  // while it is selected.
  dc->SelectObject(old);
}
