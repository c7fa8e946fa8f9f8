#include "base/geometry/zud_vector.h"

#include <cmath>

#include "base/geometry/geometry_util.h"
#include "base/geometry/zud_matrix.h"
#include "base/geometry/zud_point.h"
#include "base/numeric/compare.h"

DW_IMPLEMENT_DYNCREATE(ZUDVector, dw::CObject)

const ZUDVector& ZUDVector::Copy(const ZUDVector& other) {
  *this = other;
  return *this;
}

bool ZUDVector::IsEqual(const ZUDVector& other) const {
  return zun_same_double(m_x, other.m_x, dw::kGeometryTolerance) &&
         zun_same_double(m_y, other.m_y, dw::kGeometryTolerance) &&
         zun_same_double(m_z, other.m_z, dw::kGeometryTolerance);
}

double ZUDVector::GetLength() const { return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }

void ZUDVector::Normalize() {
  const double len = GetLength();
  if (len <= dw::kGeometryTolerance) return;
  m_x /= len;
  m_y /= len;
  m_z /= len;
}

ZUDVector ZUDVector::operator*(const ZUDMatrix& m) const {
  const double X = m_x * m.GetElement(0, 0) + m_y * m.GetElement(1, 0) + m.GetElement(2, 0);
  const double Y = m_x * m.GetElement(0, 1) + m_y * m.GetElement(1, 1) + m.GetElement(2, 1);
  const double W = m_x * m.GetElement(0, 2) + m_y * m.GetElement(1, 2) + m.GetElement(2, 2);
  auto snap = [](double v) { return std::fabs(v) < dw::kGeometryTolerance ? 0.0 : v; };
  return {snap(X / W), snap(Y / W), m_z};
}

ZUDPoint ZUDVector::operator+(const ZUDPoint& p) const { return {m_x + p.GetX(), m_y + p.GetY()}; }
