/*
 * Builds, combines and inverts affine transforms of points written as rows. Because the point
 * stands on the left, a * b applies a first and then b.
 */
#include "base/geometry/zud_matrix.h"

#include <cmath>

#include "base/geometry/geometry_util.h"
#include "base/numeric/compare.h"

DW_IMPLEMENT_DYNCREATE(ZUDMatrix, dw::CObject)

void ZUDMatrix::Initialize() {
  for (int r = 0; r < ROWNUM; ++r)
    for (int c = 0; c < COLNUM; ++c) m_[r][c] = r == c ? 1.0 : 0.0;
}

const ZUDMatrix& ZUDMatrix::Copy(const ZUDMatrix& other) {
  *this = other;
  return *this;
}

bool ZUDMatrix::IsEqual(const ZUDMatrix& other) const {
  for (int r = 0; r < ROWNUM; ++r)
    for (int c = 0; c < COLNUM; ++c)
      if (!zun_same_double(m_[r][c], other.m_[r][c], dw::kGeometryTolerance)) return false;
  return true;
}

void ZUDMatrix::SetMoveMatrix(double dx, double dy) {
  m_[2][0] = dx;
  m_[2][1] = dy;
}

void ZUDMatrix::SetScaleMatrix(double sx, double sy) {
  m_[0][0] = sx;
  m_[1][1] = sy;
}

void ZUDMatrix::SetRotateMatrix(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  m_[0][0] = c;
  m_[0][1] = s;
  m_[1][0] = -s;
  m_[1][1] = c;
}

void ZUDMatrix::SetInverse() {
  // The old values are copied first, since the lines below overwrite the elements they are
  // computed from. A scale of 2 with a move of (6, 4) has det 4 and becomes a scale of 0.5 with a
  // move of (-3, -2).
  const double a = m_[0][0], b = m_[0][1], c = m_[1][0], d = m_[1][1];
  const double e = m_[2][0], f = m_[2][1];
  const double det = a * d - b * c;
  // Callers get no sign that nothing was inverted. A uniform scale of 0.003 already falls here, as
  // its determinant is 0.000009.
  if (std::fabs(det) <= dw::kGeometryTolerance) return;
  m_[0][0] = d / det;
  m_[0][1] = -(b / det);
  m_[1][0] = -(c / det);
  m_[1][1] = a / det;
  m_[2][0] = (c * f - d * e) / det;
  m_[2][1] = (b * e - a * f) / det;
}

ZUDMatrix ZUDMatrix::operator*(const ZUDMatrix& m) const {
  ZUDMatrix out;
  for (int r = 0; r < ROWNUM; ++r)
    for (int c = 0; c < COLNUM; ++c)
      out.m_[r][c] = m_[r][0] * m.m_[0][c] + m_[r][1] * m.m_[1][c] + m_[r][2] * m.m_[2][c];
  return out;
}
