#include "base/geometry/zud_point.h"

#include <cmath>

#include "base/geometry/geometry_util.h"
#include "base/numeric/compare.h"
#include "platform/device/dc.h"

DW_IMPLEMENT_DYNCREATE(ZUDPoint, dw::CObject)

const ZUDPoint& ZUDPoint::Copy(const ZUDPoint& other) {
  x_ = other.x_;
  y_ = other.y_;
  return *this;
}

bool ZUDPoint::IsEqual(const ZUDPoint& other) const {
  return zun_same_double(x_, other.x_, dw::kGeometryTolerance) &&
         zun_same_double(y_, other.y_, dw::kGeometryTolerance);
}

void ZUDPoint::Rotate(double angle, const ZUDPoint& centre) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double dx = x_ - centre.x_;
  const double dy = y_ - centre.y_;
  x_ = dx * c - dy * s + centre.x_;
  y_ = dx * s + dy * c + centre.y_;
}

void ZUDPoint::Draw(dw::CDC* dc, double scale) const {
  if (!dc) return;
  const int64_t px = dw::TruncToInt32(scale * x_);
  const int64_t py = dw::TruncToInt32(scale * y_);
  const int64_t a = dw::TruncToInt32(2 * scale);
  const int64_t c = dw::TruncToInt32(4 * scale);
  using dw::ClampToInt32;
  dc->MoveTo(ClampToInt32(px - a), ClampToInt32(py));
  dc->LineTo(ClampToInt32(px - a + c), ClampToInt32(py));
  dc->MoveTo(ClampToInt32(px - 2 * a + c), ClampToInt32(py - a));
  dc->LineTo(ClampToInt32(px - 2 * a + c), ClampToInt32(py - a + c));
}
