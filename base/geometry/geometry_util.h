#pragma once
// What the plane-geometry classes share: their coordinate tolerance and the conversion of a
// scaled model coordinate to a device coordinate.
#include <cmath>
#include <cstdint>
#include <limits>

namespace dw {

// Two coordinates (or lengths, or angles) are the same when they differ by at most this.
inline constexpr double kGeometryTolerance = 1e-5;

// A double converted to int toward zero, as the device coordinates of the drawing are made.
// Values beyond the 32-bit range stick at its ends and a NaN gives 0, so a stray coordinate
// can't overflow the conversion.
inline int32_t TruncToInt32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// A sum of device coordinates brought back into the 32-bit range.
inline int32_t ClampToInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace dw
