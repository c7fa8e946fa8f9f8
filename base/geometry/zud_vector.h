#pragma once
// A vector of three components in model units. Only x and y take part in transformations; z
// is carried along.
#include "base/app/runtime_class.h"

class ZUDMatrix;
class ZUDPoint;

class ZUDVector : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUDVector)

 public:
  ZUDVector() = default;
  ZUDVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  ZUDVector(const ZUDVector& other) = default;
  ~ZUDVector() override = default;

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  double GetZ() const { return z_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void SetZ(double z) { z_ = z; }
  void Set(double x, double y, double z) { x_ = x, y_ = y, z_ = z; }
  void Initialize() { x_ = y_ = z_ = 0; }

  const ZUDVector& Copy(const ZUDVector& other);
  ZUDVector& operator=(const ZUDVector& other) = default;

  // All three components within 1e-5.
  bool IsEqual(const ZUDVector& other) const;
  bool operator==(const ZUDVector& other) const { return IsEqual(other); }
  bool operator!=(const ZUDVector& other) const { return !IsEqual(other); }

  double GetLength() const;
  // Scales to length 1; a vector no longer than 1e-5 is left as it is.
  void Normalize();

  // (x, y) transformed as a point [x y 1] x m and divided by the homogeneous coordinate; a
  // result coordinate below 1e-5 in magnitude becomes exactly 0. z is kept.
  ZUDVector operator*(const ZUDMatrix& m) const;
  ZUDVector operator+(const ZUDVector& v) const { return {x_ + v.x_, y_ + v.y_, z_ + v.z_}; }
  // The point moved by (x, y).
  ZUDPoint operator+(const ZUDPoint& p) const;
  ZUDVector operator*(double s) const { return {s * x_, s * y_, s * z_}; }

 private:
  double x_ = 0;
  double y_ = 0;
  double z_ = 0;
};
