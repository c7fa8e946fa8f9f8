/*
 * Cuts lines and curves into dashes by jumping from one pattern boundary to the next. m_index and
 * m_remaining keep the place in the pattern between calls, so it runs on round corners; MoveTo
 * must come first to set the current point. LineTo counts whole steps and hands each boundary to
 * DashBoundary, while BezierTo splits the curve repeatedly and carries the unrounded split point
 * along. An empty pattern lets segments through uncut.
 */
#include "drawing/entities/dash_stroker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/bands/curve_length.h"

namespace dw::drawing {
namespace {
dw::PointF F(dw::POINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
dw::POINT Round(const CurvePoint& p) {
  return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}
constexpr int kMaxCurvePieces = 100;
constexpr double kCurveTolerance = 0.5;
}  // namespace

CDashStroker::CDashStroker(dw::CDC& dc, const int* pattern, unsigned count, bool smooth)
    : m_dc(dc), m_pattern(pattern, pattern + count), m_smooth(smooth) {
  m_remaining = m_pattern.empty() ? 0 : m_pattern[0];
}

void CDashStroker::MoveTo(int32_t x, int32_t y) {
  m_index = 0;
  m_remaining = m_pattern.empty() ? 0 : m_pattern[0];
  m_path.Reset();
  m_current = {x, y};
  m_exactX = x, m_exactY = y;
  m_dc.MoveTo(x, y);
}

void CDashStroker::NextElement() {
  m_index = (m_index + 1) % m_pattern.size();
  m_remaining = m_pattern[m_index];
}

// The current element has just been used up at p: a dash starts or ends there.
void CDashStroker::DashBoundary(dw::POINT p) {
  NextElement();
  // The index has already advanced, so an even one means a gap has just ended and only the start
  // of the new dash is noted; an odd one means a dash has just ended and is drawn now.
  if (m_index % 2 == 0) {
    if (m_smooth) {
      m_dashStart = p;
    } else {
      m_dc.MoveTo(p);
    }
  } else if (m_smooth) {
    m_path.MoveTo(F(m_dashStart));
    m_path.LineTo(F(p));
    m_dashStart = p;
  } else {
    m_dc.LineTo(p);
  }
}

void CDashStroker::LineTo(int32_t x, int32_t y) {
  const dw::POINT from = m_current, to{x, y};
  m_current = to;
  m_exactX = x, m_exactY = y;
  if (m_pattern.empty()) {
    if (m_smooth) {
      m_path.MoveTo(F(from));
      m_path.LineTo(F(to));
    } else {
      m_dc.LineTo(to);
    }
    return;
  }
  m_dashStart = m_dc.GetCurrentPosition();
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  const bool majorY = std::llabs(dy) > std::llabs(dx);
  const int64_t n = majorY ? std::llabs(dy) : std::llabs(dx);
  const int64_t m = majorY ? std::llabs(dx) : std::llabs(dy);
  const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  auto pointAt = [&](int64_t k) {
    // Used only inside the loop, so a zero-length line, with n = 0, never divides. From (0,0) to
    // (10,4), k = 5 gives 5 * 4 / 10 = 2, the point (5,2).
    const int64_t minor = k * m / n;
    const int64_t stepX = majorY ? minor : k, stepY = majorY ? k : minor;
    return dw::POINT{static_cast<int32_t>(from.x + sx * stepX), static_cast<int32_t>(from.y + sy * stepY)};
  };
  int64_t k = 0;
  while (k < n) {
    // With pattern {6, 3} and 10 steps, boundaries fall at k = 6 and 9; the last step leaves 5 of
    // the next dash for the following segment.
    if (m_remaining > n - k) {
      m_remaining -= static_cast<int>(n - k);
      break;
    }
    k += m_remaining;
    DashBoundary(pointAt(k));
    if (k == n) return;  // the element ended exactly on the end point
  }
  if (m_index % 2 == 0) {
    if (m_smooth) {
      m_path.MoveTo(F(m_dashStart));
      m_path.LineTo(F(to));
    } else {
      m_dc.LineTo(to);
    }
  }
}

void CDashStroker::BezierTo(dw::POINT c1, dw::POINT c2, dw::POINT end) {
  if (m_pattern.empty()) {
    if (m_smooth) {
      m_path.MoveTo(F(m_current));
      m_path.CurveTo(F(c1), F(c2), F(end));
    } else {
      const dw::POINT points[3] = {c1, c2, end};
      m_dc.PolyBezierTo(points, 3);
    }
    m_current = end;
    m_exactX = end.x, m_exactY = end.y;
    return;
  }
  CubicCurve curve = {{m_exactX, m_exactY},
                      {double(c1.x), double(c1.y)},
                      {double(c2.x), double(c2.y)},
                      {double(end.x), double(end.y)}};
  for (int piece = 0; piece < kMaxCurvePieces; ++piece) {
    double correction = 0;
    if (m_remaining < 3) {
      // Short elements would be lost in the rounding of the points: measure from the rounded
      // current point instead of the exact one.
      const CurvePoint& e = curve[3];
      // From an exact start of 0.4, a rounded one of 0 and an end at 10 on one axis, this is 9.6 -
      // 10 = -0.4; an element of 2 then gets target 1.6 and ends at 2.
      correction = std::hypot(e.x - curve[0].x, e.y - curve[0].y) - std::hypot(e.x - m_current.x, e.y - m_current.y);
    }
    double target = m_remaining + correction, paramSum = 0, lengthSum = 0;
    bezier_param_at_length(curve, target, paramSum, lengthSum, kCurveTolerance);
    const bool reached = target == 0;
    if (reached) {
      m_remaining = 0;
    } else {
      const long used = std::lround(lengthSum - correction);
      // An unfinished element keeps at least 1, even where rounding says it is used up, so the
      // next segment doesn't begin with an empty element.
      m_remaining = std::max(1, m_remaining - static_cast<int>(std::max(0L, used)));
    }
    CubicCurve first, rest;
    // When the curve ends before the element does, splitting at 1.0 puts all that is left of it
    // into first.
    bezier_split_at(curve, reached ? std::min(paramSum, 1.0) : 1.0, first, rest);
    const dw::POINT p1 = Round(first[1]), p2 = Round(first[2]), p3 = Round(first[3]);
    if (m_index % 2 == 0) {
      if (m_smooth) {
        m_path.MoveTo(F(m_current));
        m_path.CurveTo(F(p1), F(p2), F(p3));
      } else {
        const dw::POINT points[3] = {p1, p2, p3};
        m_dc.PolyBezierTo(points, 3);
      }
    } else {
      // The device position must follow through the gap, because the next PolyBezierTo starts from
      // it.
      m_dc.MoveTo(p3);
    }
    m_current = p3;
    std::copy(std::begin(rest), std::end(rest), std::begin(curve));
    m_exactX = curve[0].x, m_exactY = curve[0].y;
    if (!reached) break;
    NextElement();
  }
}

}  // namespace dw::drawing
