/*
 * Builds rotation matrices, chains them with Multiply and applies them to points; RotationAbout
 * joins the three steps of a turn about a pivot.
 */
#include "drawing/entities/transform.h"

#include <cmath>

#include "base/numeric/compare.h"

DW_IMPLEMENT_DYNCREATE(position, dw::CObject)

void matrix::SetIdentity() {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

void matrix::SetRotate(double a) {
  m[0][0] = std::cos(a);
  m[0][1] = std::sin(a);
  m[1][0] = -std::sin(a);
  m[1][1] = std::cos(a);
}

matrix matrix::Multiply(const matrix& r) const {
  matrix out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.m[i][j] = m[i][0] * r.m[0][j] + m[i][1] * r.m[1][j] + m[i][2] * r.m[2][j];
  return out;
}

matrix matrix::RotationAbout(double px, double py, double a) {
  matrix to, turn, back;
  to.SetTranslate(-px, -py);
  turn.SetRotate(a);
  back.SetTranslate(px, py);
  return to.Multiply(turn).Multiply(back);
}

position position::operator*(const matrix& t) const {
  const double w = x * t.m[0][2] + y * t.m[1][2] + t.m[2][2];
  double nx = (x * t.m[0][0] + y * t.m[1][0] + t.m[2][0]) / w;
  double ny = (x * t.m[0][1] + y * t.m[1][1] + t.m[2][1]) / w;
  // Removes rounding residue: (1, 0, 0) turned by a quarter about the origin has an x of about
  // 6e-17, which becomes 0. The test comes after the division by w, so it judges final
  // coordinates.
  if (zun_is_zero(nx, 1e-5)) nx = 0;
  if (zun_is_zero(ny, 1e-5)) ny = 0;
  return {nx, ny, z};
}
