#pragma once
// Plane geometry of the design engine: 3 x 3 transforms applied to row vectors, a point (x, y)
// becoming (x, y, 1) times the matrix. m[2][0], m[2][1] hold a translation; m[0..1][0..1] a
// rotation; column 2 the projective part. A turn of point p about centre c by angle a is
// p * T(-c) * R(a) * T(+c) (RotateAbout), counter-clockwise for a positive angle (x right, y up).
//
// The drawing library keeps a pair of its own with another contract (it snaps coordinates within
// 1e-5 of zero and shifts by points); the engine's results are fixed by the 1e-10 snap below, and
// the engine may not link the drawing library, so the two are kept apart.

class matrix {
 public:
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // Sets the four rotation elements for `angle` radians; the other five stay as they are.
  void SetRotation(double angle);
  // The ordinary product this x right.
  matrix operator*(matrix right) const;

  static matrix Translation(double tx, double ty) {
    matrix t;
    t.m[2][0] = tx;
    t.m[2][1] = ty;
    return t;
  }
  static matrix Rotation(double angle) {
    matrix r;
    r.SetRotation(angle);
    return r;
  }
};

class position {
 public:
  double x = 0;
  double y = 0;
  double z = 0;

  position() = default;
  position(double px, double py, double pz) : x(px), y(py), z(pz) {}

  // (x, y, 1) times the matrix over its projective part; a coordinate of magnitude below 1e-10
  // becomes exactly 0; z is carried over.
  position operator*(const matrix& t) const;
  // Shifted component-wise by (dx, dy, dz), forwards or back.
  position Plus(double dx, double dy, double dz) const { return {x + dx, y + dy, z + dz}; }
  position Minus(double dx, double dy, double dz) const { return {x - dx, y - dy, z - dz}; }
};

// The point (x, y) turned about (cx, cy) by `angle` radians, counter-clockwise when positive.
position RotateAbout(double x, double y, double cx, double cy, double angle);
