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
  return zun_same_double(x_, other.x_, dw::kGeometryTolerance) &&
         zun_same_double(y_, other.y_, dw::kGeometryTolerance) &&
         zun_same_double(z_, other.z_, dw::kGeometryTolerance);
}

double ZUDVector::GetLength() const { return std::sqrt(x_ * x_ + y_ * y_ + z_ * z_); }

void ZUDVector::Normalize() {
  const double len = GetLength();
  if (len <= dw::kGeometryTolerance) return;
  x_ /= len;
  y_ /= len;
  z_ /= len;
}

ZUDVector ZUDVector::operator*(const ZUDMatrix& m) const {
  const double X = x_ * m.GetElement(0, 0) + y_ * m.GetElement(1, 0) + m.GetElement(2, 0);
  const double Y = x_ * m.GetElement(0, 1) + y_ * m.GetElement(1, 1) + m.GetElement(2, 1);
  const double W = x_ * m.GetElement(0, 2) + y_ * m.GetElement(1, 2) + m.GetElement(2, 2);
  auto snap = [](double v) { return std::fabs(v) < dw::kGeometryTolerance ? 0.0 : v; };
  return {snap(X / W), snap(Y / W), z_};
}

ZUDPoint ZUDVector::operator+(const ZUDPoint& p) const { return {x_ + p.GetX(), y_ + p.GetY()}; }
