#pragma once
// Plane transforms as 3 x 3 matrices of doubles applied to row vectors: a point (x, y) becomes
// (x, y, 1) times the matrix. m[2][0], m[2][1] hold the translation, m[0..1][0..1] rotation and
// scale, column 2 the projective part ((0, 0, 1) for every matrix built here). The product
// a.Multiply(b) applies a first, then b; a turn about a pivot p is T(-p) x R(a) x T(p).
#include "base/app/runtime_class.h"

class matrix {
 public:
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  void SetIdentity();
  // Sets the four rotation elements for `a` radians counter-clockwise; the other five stay.
  void SetRotate(double a);
  void SetTranslate(double dx, double dy) { m[2][0] = dx, m[2][1] = dy; }
  matrix Multiply(const matrix& r) const;

  // Turning by `a` radians counter-clockwise about (px, py).
  static matrix RotationAbout(double px, double py, double a);
};

class position : public dw::CObject {
  DW_DECLARE_DYNCREATE(position)

 public:
  double x = 0;
  double y = 0;
  double z = 0;

  position() = default;
  position(double px, double py, double pz) : x(px), y(py), z(pz) {}
  position(const position&) = default;
  position& operator=(const position&) = default;
  ~position() override = default;

  void Set(double px, double py, double pz) { x = px, y = py, z = pz; }
  void Reset() { x = y = z = 0; }
  // (x, y, 1) times the matrix, divided by its projective part; a coordinate within 1e-5 of
  // zero becomes exactly 0; z is carried over.
  position operator*(const matrix& t) const;
  position operator+(const position& o) const { return {x + o.x, y + o.y, z + o.z}; }
};
