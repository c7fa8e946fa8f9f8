/*
 * Compares, turns and draws a single point; ZUDLine::Rotate turns its ends through Rotate here.
 */
#include "base/geometry/zud_point.h"

#include <cmath>

#include "base/geometry/geometry_util.h"
#include "base/numeric/compare.h"
#include "platform/device/dc.h"

DW_IMPLEMENT_DYNCREATE(ZUDPoint, dw::CObject)

const ZUDPoint& ZUDPoint::Copy(const ZUDPoint& other) {
  m_x = other.m_x;
  m_y = other.m_y;
  return *this;
}

bool ZUDPoint::IsEqual(const ZUDPoint& other) const {
  return zun_same_double(m_x, other.m_x, dw::kGeometryTolerance) &&
         zun_same_double(m_y, other.m_y, dw::kGeometryTolerance);
}

void ZUDPoint::Rotate(double angle, const ZUDPoint& centre) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // Both offsets are taken before m_x changes, because the new y needs the old x too. Turning (3,
  // 1) by a quarter turn about (1, 1) gives (1, 3).
  const double dx = m_x - centre.m_x;
  const double dy = m_y - centre.m_y;
  m_x = dx * c - dy * s + centre.m_x;
  m_y = dx * s + dy * c + centre.m_y;
}

void ZUDPoint::Draw(dw::CDC* dc, double scale) const {
  if (!dc) return;
  // Draws a cross with the device's current pen. The sums are made in 64 bits and limited only
  // when passed on. At scale 1, (10, 10) gives strokes (8, 10)-(12, 10) and (10, 8)-(10, 12).
  const int64_t px = dw::TruncToInt32(scale * m_x);
  const int64_t py = dw::TruncToInt32(scale * m_y);
  const int64_t a = dw::TruncToInt32(2 * scale);
  const int64_t c = dw::TruncToInt32(4 * scale);
  using dw::ClampToInt32;
  dc->MoveTo(ClampToInt32(px - a), ClampToInt32(py));
  dc->LineTo(ClampToInt32(px - a + c), ClampToInt32(py));
  dc->MoveTo(ClampToInt32(px - 2 * a + c), ClampToInt32(py - a));
  dc->LineTo(ClampToInt32(px - 2 * a + c), ClampToInt32(py - a + c));
}
