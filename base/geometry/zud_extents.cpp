#include "base/geometry/zud_extents.h"

#include <algorithm>

#include "base/geometry/zud_line.h"

DW_IMPLEMENT_DYNCREATE(ZUDExtents, dw::CObject)

const ZUDExtents& ZUDExtents::Copy(const ZUDExtents& other) {
  *this = other;
  return *this;
}

bool ZUDExtents::IsEqual(const ZUDExtents& other) const {
  return lb_.IsEqual(other.lb_) && rt_.IsEqual(other.rt_);
}

bool ZUDExtents::Contains(const ZUDPoint& p) const {
  return lb_.GetX() <= p.GetX() && p.GetX() <= rt_.GetX() && lb_.GetY() <= p.GetY() &&
         p.GetY() <= rt_.GetY();
}

bool ZUDExtents::IsInside(const ZUDExtents& other) const {
  return other.Contains(lb_) && other.Contains(rt_);
}

void ZUDExtents::Normalize() {
  const ZUDPoint lb(std::min(lb_.GetX(), rt_.GetX()), std::min(lb_.GetY(), rt_.GetY()));
  const ZUDPoint rt(std::max(lb_.GetX(), rt_.GetX()), std::max(lb_.GetY(), rt_.GetY()));
  lb_ = lb;
  rt_ = rt;
}

void ZUDExtents::GetLines(std::vector<std::unique_ptr<ZUDEntity>>& lines) const {
  const double l = lb_.GetX(), b = lb_.GetY(), r = rt_.GetX(), t = rt_.GetY();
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
