#pragma once
// Two routines on a cubic Bezier curve P0, P1, P2, P3 (doubles; parameter 0 at P0, 1 at P3):
// halving at parameter 0.5 (de Casteljau), and the search for the parameter at which the length
// along the curve from its start reaches a target. The dashed-curve drawing cuts curves with it
// where a dash or gap is used up.
//
// Search: a piece whose control polygon A exceeds its chord C by more than the tolerance, or
// that would take the length sum past target + tolerance, is halved and its halves searched in
// order (the right one only while the target is not reached); any other piece is accepted: A is
// added to the length sum and 1/2^depth to the parameter sum, and the target is set to exactly 0
// once the length sum lies within the tolerance of it. A target of 0.01 or less counts as
// reached at once. The depth is passed down the recursion (no shared state), and a tolerance
// that is not positive is refused, since it would never let a piece be accepted.
namespace dw::drawing {

struct CurvePoint {
  double x = 0;
  double y = 0;
};

using CubicCurve = CurvePoint[4];

void bezier_split_half(const CubicCurve& source, CubicCurve& left, CubicCurve& right);

// Splits at any parameter t in [0, 1] (de Casteljau).
void bezier_split_at(const CubicCurve& source, double t, CubicCurve& left, CubicCurve& right);

// The caller zeroes both sums. Afterwards: target 0 = reached (the parameter sum is where);
// target unchanged = the curve is shorter (the parameter sum grew by 1, the length sum by the
// curve's length). False, and nothing changed, for a tolerance of 0 or less (or not a number).
bool bezier_param_at_length(const CubicCurve& curve, double& target, double& paramSum, double& lengthSum,
                            double tolerance);

}  // namespace dw::drawing
