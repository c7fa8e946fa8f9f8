#pragma once
// A point of the plane in model units, double precision.
#include "base/app/runtime_class.h"

namespace dw {
class CDC;
}

class ZUDPoint : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUDPoint)

 public:
  ZUDPoint() = default;
  ZUDPoint(double x, double y) : x_(x), y_(y) {}
  ZUDPoint(const ZUDPoint& other) = default;
  ~ZUDPoint() override = default;

  double GetX() const { return x_; }
  double GetY() const { return y_; }
  void SetX(double x) { x_ = x; }
  void SetY(double y) { y_ = y; }
  void Set(double x, double y) { x_ = x, y_ = y; }
  void Initialize() { x_ = y_ = 0; }

  const ZUDPoint& Copy(const ZUDPoint& other);
  ZUDPoint& operator=(const ZUDPoint& other) = default;

  // Both coordinates within 1e-5.
  bool IsEqual(const ZUDPoint& other) const;
  bool operator==(const ZUDPoint& other) const { return IsEqual(other); }
  bool operator!=(const ZUDPoint& other) const { return !IsEqual(other); }

  void Move(double dx, double dy) { x_ += dx, y_ += dy; }
  // Turns the point by `angle` radians, counter-clockwise in a y-up plane, about `centre`.
  void Rotate(double angle, const ZUDPoint& centre);

  // A cross of arms 2 * scale device units about (scale * x, scale * y), truncated toward zero,
  // stroked with the device's current pen; y is not flipped.
  void Draw(dw::CDC* dc, double scale) const;

 private:
  double x_ = 0;
  double y_ = 0;
};
