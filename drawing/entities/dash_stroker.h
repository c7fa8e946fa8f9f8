#pragma once
// CDashStroker: strokes lines and cubic curves with a dash pattern in logical units, so that
// dashes keep their length at every zoom and follow curves. Even pattern indexes are dashes,
// odd ones gaps; the position in the pattern carries over from one segment to the next and
// MoveTo restarts it. In the plain mode the dashes are drawn on the device (inside the caller's
// path bracket); in the smooth mode they are collected as figures of a graphics path that the
// caller draws anti-aliased.
//
// Lines count dash lengths in steps along the major axis, as the stepping of the old raster
// walk did; the walk is not done pixel by pixel but jumps from one dash end to the next, the
// minor coordinate after k of n steps being floor(k * m / n) (m the minor difference).
#include <cstdint>
#include <vector>

#include "platform/device/dc.h"

namespace dw::drawing {

class CDashStroker {
 public:
  // The pattern values are logical units, each at least 1.
  CDashStroker(dw::CDC& dc, const int* pattern, unsigned count, bool smooth);

  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  // A cubic curve from the current point; cut by the pattern through the curve-length search.
  void BezierTo(dw::POINT c1, dw::POINT c2, dw::POINT end);

  const dw::platform::device::CGraphicsPath& GetPath() const { return m_path; }
  bool HasPattern() const { return !m_pattern.empty(); }

 private:
  void NextElement();
  void DashBoundary(dw::POINT p);

  dw::CDC& m_dc;
  std::vector<int> m_pattern;
  size_t m_index = 0;
  int m_remaining = 0;
  dw::POINT m_current;
  double m_exactX = 0, m_exactY = 0;  // the unrounded start of the curve still to do
  dw::POINT m_dashStart;
  bool m_smooth;
  dw::platform::device::CGraphicsPath m_path{dw::ALTERNATE};
};

}  // namespace dw::drawing
