#include "base/geometry/zud_rectangle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/geometry/geometry_util.h"
#include "base/geometry/zud_line.h"
#include "base/numeric/segment.h"

DW_IMPLEMENT_DYNCREATE(ZUDRectangle, dw::CObject)

ZUDRectangle::ZUDRectangle(const ZUDRectangle& other) : ZUDEntity(other) {
  for (int i = 0; i < 4; ++i) m_v[i] = other.m_v[i];
}

ZUDRectangle& ZUDRectangle::operator=(const ZUDRectangle& other) {
  Copy(&other);
  return *this;
}

void ZUDRectangle::SetVertex(int i, const ZUDPoint& p, bool update) {
  m_v[i] = p;
  if (update) UpdateExtents();
}

void ZUDRectangle::Set(const ZUDPoint& pt0, const ZUDPoint& pt1, const ZUDPoint& pt2,
                       const ZUDPoint& pt3) {
  m_v[0] = pt0;
  m_v[1] = pt1;
  m_v[2] = pt2;
  m_v[3] = pt3;
  UpdateExtents();
}

void ZUDRectangle::Initialize() {
  ZUDEntity::Initialize();
  for (ZUDPoint& v : m_v) v.Initialize();
  UpdateExtents();
}

void ZUDRectangle::Move(double dx, double dy) {
  for (ZUDPoint& v : m_v) v.Move(dx, dy);
  UpdateExtents();
}

void ZUDRectangle::Rotate(double angle, const ZUDPoint& centre) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (ZUDPoint& v : m_v) {
    const double dx = v.GetX() - centre.GetX();
    const double dy = v.GetY() - centre.GetY();
    v.Set(dx * c - dy * s + centre.GetX(), dx * s + dy * c + centre.GetY());
  }
  UpdateExtents();
}

std::unique_ptr<ZUDEntity> ZUDRectangle::CreateZUDEntity() const {
  return std::make_unique<ZUDRectangle>();
}

ZUDEntity* ZUDRectangle::Copy(const ZUDEntity* src) {
  ZUDEntity::Copy(src);
  if (const auto* r = dynamic_cast<const ZUDRectangle*>(src))
    for (int i = 0; i < 4; ++i) m_v[i] = r->m_v[i];
  return this;
}

bool ZUDRectangle::IsEqual(const ZUDEntity* other) const {
  const auto* r = dynamic_cast<const ZUDRectangle*>(other);
  if (!r || !ZUDEntity::IsEqual(other)) return false;
  for (int i = 0; i < 4; ++i)
    if (!m_v[i].IsEqual(r->m_v[i])) return false;
  return true;
}

bool ZUDRectangle::IsInside(const ZUDExtents& box) const {
  return std::all_of(std::begin(m_v), std::end(m_v), [&](const ZUDPoint& v) { return box.Contains(v); });
}

void ZUDRectangle::UpdateExtents() {
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = -std::numeric_limits<double>::max(), maxY = maxX;
  for (const ZUDPoint& v : m_v) {
    minX = std::min(minX, v.GetX());
    minY = std::min(minY, v.GetY());
    maxX = std::max(maxX, v.GetX());
    maxY = std::max(maxY, v.GetY());
  }
  SetExtents(ZUDExtents(minX, minY, maxX, maxY));
}

bool ZUDRectangle::Contains(const ZUDPoint& p) const {
  const tagDPOINT2D polygon[4] = {{m_v[0].GetX(), m_v[0].GetY()}, {m_v[1].GetX(), m_v[1].GetY()},
                                  {m_v[2].GetX(), m_v[2].GetY()}, {m_v[3].GetX(), m_v[3].GetY()}};
  return zun_IsInsideRegion({p.GetX(), p.GetY()}, polygon, dw::kGeometryTolerance);
}

void ZUDRectangle::GetLines(std::vector<std::unique_ptr<ZUDEntity>>& lines) const {
  for (int i = 0; i < 4; ++i) lines.push_back(std::make_unique<ZUDLine>(m_v[i], m_v[(i + 1) % 4]));
}

ZUDEntity::eIntersectStatus ZUDRectangle::IsIntersect(const ZUDLine& line,
                                                      std::vector<ZUDPoint>& points) const {
  points.clear();
  if (Contains(line.GetSpt()) && Contains(line.GetEpt())) return eInside;
  std::vector<std::unique_ptr<ZUDEntity>> sides;
  GetLines(sides);
  for (const auto& side : sides) {
    ZUDPoint at;
    if (static_cast<const ZUDLine&>(*side).IsIntersect(line, at)) points.push_back(at);
  }
  return points.empty() ? eNoIntersect : eCrossing;
}

bool ZUDRectangle::IsIntersect(const ZUDLine& line) const {
  std::vector<ZUDPoint> points;
  return IsIntersect(line, points) == eCrossing;
}

ZUDEntity::eIntersectStatus ZUDRectangle::IsIntersect(const ZUDRectangle& other,
                                                      std::vector<ZUDPoint>& points) const {
  points.clear();
  if (std::all_of(std::begin(other.m_v), std::end(other.m_v),
                  [&](const ZUDPoint& v) { return Contains(v); }))
    return eInside;
  std::vector<std::unique_ptr<ZUDEntity>> mine, theirs;
  GetLines(mine);
  other.GetLines(theirs);
  for (const auto& a : mine) {
    for (const auto& b : theirs) {
      ZUDPoint at;
      if (static_cast<const ZUDLine&>(*a).IsIntersect(static_cast<const ZUDLine&>(*b), at))
        points.push_back(at);
    }
  }
  return points.empty() ? eNoIntersect : eCrossing;
}

bool ZUDRectangle::IsIntersect(const ZUDRectangle& other) const {
  std::vector<ZUDPoint> points;
  return IsIntersect(other, points) == eCrossing;
}

void ZUDRectangle::Draw(dw::CDC* dc, double scale) const {
  if (!dc) return;
  std::vector<std::unique_ptr<ZUDEntity>> sides;
  GetLines(sides);
  for (const auto& side : sides) {
    side->SetColor(GetColor());
    side->Draw(dc, scale);
  }
}
