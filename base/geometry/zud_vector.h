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
  ZUDVector(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}
  ZUDVector(const ZUDVector& other) = default;
  ~ZUDVector() override = default;

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetZ() const { return m_z; }
  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void SetZ(double z) { m_z = z; }
  void Set(double x, double y, double z) { m_x = x, m_y = y, m_z = z; }
  void Initialize() { m_x = m_y = m_z = 0; }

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
  ZUDVector operator+(const ZUDVector& v) const { return {m_x + v.m_x, m_y + v.m_y, m_z + v.m_z}; }
  // The point moved by (x, y).
  ZUDPoint operator+(const ZUDPoint& p) const;
  ZUDVector operator*(double s) const { return {s * m_x, s * m_y, s * m_z}; }

 private:
  double m_x = 0;
  double m_y = 0;
  double m_z = 0;
};
