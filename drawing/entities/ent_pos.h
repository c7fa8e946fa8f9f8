#pragma once
// CProfileEntPos: a point of a drawing page in page units (y grows upward). Equality allows
// 1e-5 in each coordinate, the tolerance of every point comparison of the entities.
#include "base/app/runtime_class.h"

class CProfileEntPos : public dw::CObject {
  DW_DECLARE_DYNCREATE(CProfileEntPos)

 public:
  CProfileEntPos() = default;
  CProfileEntPos(double x, double y) : m_x(x), m_y(y) {}
  CProfileEntPos(const CProfileEntPos& other) = default;
  CProfileEntPos& operator=(const CProfileEntPos& other) = default;
  ~CProfileEntPos() override = default;

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void Set(double x, double y) { m_x = x, m_y = y; }
  void Empty() { m_x = m_y = 0; }
  void Move(double dx, double dy) { m_x += dx, m_y += dy; }
  // Turns the point counter-clockwise by `angle` radians about `centre`.
  void Rotate(double angle, const CProfileEntPos& centre);
  const CProfileEntPos& Copy(const CProfileEntPos& other) { return *this = other; }

  bool IsEqual(const CProfileEntPos& other) const;
  bool operator==(const CProfileEntPos& other) const { return IsEqual(other); }
  bool operator!=(const CProfileEntPos& other) const { return !IsEqual(other); }

 private:
  double m_x = 0;
  double m_y = 0;
};
