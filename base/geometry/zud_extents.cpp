/*
 * Compares, orders and draws a box held as two corners. GetLines turns it into four ZUDLine
 * objects, which serve both Draw here and the box test in ZUDLine. Contains takes left-bottom as
 * the lower bound, so an inverted box contains no point until Normalize has run.
 */
#include "base/geometry/zud_extents.h"

#include <algorithm>

#include "base/geometry/zud_line.h"

DW_IMPLEMENT_DYNCREATE(ZUDExtents, dw::CObject)

const ZUDExtents& ZUDExtents::Copy(const ZUDExtents& other) {
  *this = other;
  return *this;
}

bool ZUDExtents::IsEqual(const ZUDExtents& other) const {
  return m_lb.IsEqual(other.m_lb) && m_rt.IsEqual(other.m_rt);
}

bool ZUDExtents::Contains(const ZUDPoint& p) const {
  return m_lb.GetX() <= p.GetX() && p.GetX() <= m_rt.GetX() && m_lb.GetY() <= p.GetY() &&
         p.GetY() <= m_rt.GetY();
}

bool ZUDExtents::IsInside(const ZUDExtents& other) const {
  return other.Contains(m_lb) && other.Contains(m_rt);
}

void ZUDExtents::Normalize() {
  // Both new corners are worked out before either is stored, since each needs the old values of
  // both: (5, 1)-(2, 4) becomes (2, 1)-(5, 4).
  const ZUDPoint lb(std::min(m_lb.GetX(), m_rt.GetX()), std::min(m_lb.GetY(), m_rt.GetY()));
  const ZUDPoint rt(std::max(m_lb.GetX(), m_rt.GetX()), std::max(m_lb.GetY(), m_rt.GetY()));
  m_lb = lb;
  m_rt = rt;
}

// ZUDLine::IsIntersect casts each entry to ZUDLine without a check, so the entries must stay of
// that class.
void ZUDExtents::GetLines(std::vector<std::unique_ptr<ZUDEntity>>& lines) const {
  const double l = m_lb.GetX(), b = m_lb.GetY(), r = m_rt.GetX(), t = m_rt.GetY();
  lines.push_back(std::make_unique<ZUDLine>(ZUDPoint(l, b), ZUDPoint(r, b)));
  lines.push_back(std::make_unique<ZUDLine>(ZUDPoint(r, b), ZUDPoint(r, t)));
  lines.push_back(std::make_unique<ZUDLine>(ZUDPoint(r, t), ZUDPoint(l, t)));
  lines.push_back(std::make_unique<ZUDLine>(ZUDPoint(l, t), ZUDPoint(l, b)));
}

void ZUDExtents::Draw(dw::CDC* dc, double scale) const {
  std::vector<std::unique_ptr<ZUDEntity>> lines;
  GetLines(lines);
  for (const auto& line : lines) line->Draw(dc, scale);
}
