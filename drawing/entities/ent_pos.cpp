/*
 * Turns a point about a centre and compares two points by coordinate.
 */
#include "drawing/entities/ent_pos.h"

#include <cmath>

#include "base/numeric/compare.h"

DW_IMPLEMENT_DYNCREATE(CProfileEntPos, dw::CObject)

void CProfileEntPos::Rotate(double angle, const CProfileEntPos& centre) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Both offsets are taken before m_x changes, since the new m_y needs the old x.
  const double dx = m_x - centre.m_x, dy = m_y - centre.m_y;
  m_x = centre.m_x + dx * c - dy * s;
  m_y = centre.m_y + dx * s + dy * c;
}

bool CProfileEntPos::IsEqual(const CProfileEntPos& other) const {
  return zun_same_double(m_x, other.m_x, 1e-5) && zun_same_double(m_y, other.m_y, 1e-5);
}
