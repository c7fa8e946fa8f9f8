/*
 * Builds and applies the plane transforms; since points are row vectors, the leftmost matrix of a
 * product acts first, which is what the order of factors in RotateAbout relies on.
 */
#include "solver/design/plane_transform.h"

#include <cmath>

void matrix::SetRotation(double angle) {
  m[0][0] = std::cos(angle);
  m[0][1] = std::sin(angle);
  m[1][0] = -std::sin(angle);
  m[1][1] = std::cos(angle);
}

matrix matrix::operator*(matrix right) const {
  matrix out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out.m[i][j] = m[i][0] * right.m[0][j] + m[i][1] * right.m[1][j] + m[i][2] * right.m[2][j];
  return out;
}

position position::operator*(const matrix& t) const {
  const double w = x * t.m[0][2] + y * t.m[1][2] + t.m[2][2];
  double nx = (x * t.m[0][0] + y * t.m[1][0] + t.m[2][0]) / w;
  double ny = (x * t.m[0][1] + y * t.m[1][1] + t.m[2][1]) / w;
  // Turning (1, 0) by pi/2 leaves x near 6e-17 from the cosine; this makes it exactly 0.
  if (std::fabs(nx) < 1e-10) nx = 0.0;
  if (std::fabs(ny) < 1e-10) ny = 0.0;
  return {nx, ny, z};
}

position RotateAbout(double x, double y, double cx, double cy, double angle) {
  return position(x, y, 0.0) * (matrix::Translation(-cx, -cy) * matrix::Rotation(angle) * matrix::Translation(cx, cy));
}
