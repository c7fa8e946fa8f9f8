/*
 * Splits cubic curves and finds the parameter at a given length by recursive halving. Search
 * visits the pieces from the start of the curve onwards and adds up the length and parameter width
 * of each accepted piece; a target of exactly 0 tells the outer calls to stop.
 */
#include "drawing/bands/curve_length.h"

#include <cmath>

namespace dw::drawing {
namespace {

CurvePoint Mid(const CurvePoint& a, const CurvePoint& b) { return {a.x / 2 + b.x / 2, a.y / 2 + b.y / 2}; }

double Distance(const CurvePoint& a, const CurvePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void Search(const CubicCurve& piece, double& target, double& paramSum, double& lengthSum, double tolerance,
            int depth) {
  if (target <= 0.01) {
    target = 0;
    return;
  }
  const double polygon = Distance(piece[0], piece[1]) + Distance(piece[1], piece[2]) + Distance(piece[2], piece[3]);
  const double chord = Distance(piece[0], piece[3]);
  // Example: an evenly spaced straight curve of length 16, target 10, tolerance 0.1. The pieces
  // accepted are 8 at depth 1 and 2 at depth 3, so the parameter sum is 0.5 + 0.125 = 0.625.
  if (polygon - chord > tolerance || lengthSum + polygon > target + tolerance) {
    CubicCurve left, right;
    bezier_split_half(piece, left, right);
    Search(left, target, paramSum, lengthSum, tolerance, depth + 1);
    // Left goes first because the sums run from the start of the curve; once it reaches the
    // target, the right half must add nothing.
    if (target != 0) Search(right, target, paramSum, lengthSum, tolerance, depth + 1);
    return;
  }
  lengthSum += polygon;
  paramSum += std::ldexp(1.0, -depth);
  if (std::fabs(lengthSum - target) <= tolerance) target = 0;
}

}  // namespace

void bezier_split_half(const CubicCurve& s, CubicCurve& left, CubicCurve& right) {
  const CurvePoint q0 = Mid(s[0], s[1]), q1 = Mid(s[1], s[2]), q2 = Mid(s[2], s[3]);
  const CurvePoint r0 = Mid(q0, q1), r1 = Mid(q1, q2);
  const CurvePoint m = Mid(r0, r1);
  // The end points are copied before any output is written, so left or right may be the same array
  // as s.
  const CurvePoint p0 = s[0], p3 = s[3];
  left[0] = p0, left[1] = q0, left[2] = r0, left[3] = m;
  right[0] = m, right[1] = r1, right[2] = q2, right[3] = p3;
}

void bezier_split_at(const CubicCurve& s, double t, CubicCurve& left, CubicCurve& right) {
  auto lerp = [t](const CurvePoint& a, const CurvePoint& b) {
    return CurvePoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  };
  const CurvePoint q0 = lerp(s[0], s[1]), q1 = lerp(s[1], s[2]), q2 = lerp(s[2], s[3]);
  const CurvePoint r0 = lerp(q0, q1), r1 = lerp(q1, q2);
  const CurvePoint m = lerp(r0, r1);
  const CurvePoint p0 = s[0], p3 = s[3];
  left[0] = p0, left[1] = q0, left[2] = r0, left[3] = m;
  right[0] = m, right[1] = r1, right[2] = q2, right[3] = p3;
}

bool bezier_param_at_length(const CubicCurve& curve, double& target, double& paramSum, double& lengthSum,
                            double tolerance) {
  // Written as a negation so that a tolerance that is not a number is refused too.
  if (!(tolerance > 0)) return false;
  Search(curve, target, paramSum, lengthSum, tolerance, 0);
  return true;
}

}  // namespace dw::drawing
