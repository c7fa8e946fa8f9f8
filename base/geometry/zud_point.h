#pragma once
// A point of the plane in model units, double precision.
#include "base/app/runtime_class.h"
#include "platform/device/dc_fwd.h"

class ZUDPoint : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUDPoint)

 public:
  ZUDPoint() = default;
  ZUDPoint(double x, double y) : m_x(x), m_y(y) {}
  ZUDPoint(const ZUDPoint& other) = default;
  ~ZUDPoint() override = default;

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  void SetX(double x) { m_x = x; }
  void SetY(double y) { m_y = y; }
  void Set(double x, double y) { m_x = x, m_y = y; }
  void Initialize() { m_x = m_y = 0; }

  const ZUDPoint& Copy(const ZUDPoint& other);
  ZUDPoint& operator=(const ZUDPoint& other) = default;

  // Both coordinates within 1e-5.
  bool IsEqual(const ZUDPoint& other) const;
  bool operator==(const ZUDPoint& other) const { return IsEqual(other); }
  bool operator!=(const ZUDPoint& other) const { return !IsEqual(other); }

  void Move(double dx, double dy) { m_x += dx, m_y += dy; }
  // Turns the point by `angle` radians, counter-clockwise in a y-up plane, about `centre`.
  void Rotate(double angle, const ZUDPoint& centre);

  // A cross of arms 2 * scale device units about (scale * x, scale * y), truncated toward zero,
  // stroked with the device's current pen; y is not flipped.
  void Draw(dw::CDC* dc, double scale) const;

 private:
  double m_x = 0;
  double m_y = 0;
};
