// Building blocks of the section calculators: the circular segment, straight haunches, the
// linear wall width, the height of a trapezoid from its area, and the Newton solver with the
// circle and round-fillet functions it is used with.
//
//   calcCirclePart   segment of radius r at depth Y: theta = 2 acos((r - Y) / r),
//                    A = (theta - sin theta) r^2 / 2, arc P = theta r
//   calcHunchPart    corner zone with straight haunches: a trapezoid of flat w0 and spread k
//   TableDivideLen   width of a leaning wall at height y
//   TableHeight      y from y^2 - (f w) y + f A = 0
//   calcNewton       x += -(f(x) - target) / f'(x), halved while v[1] < 1
//   CircleAS(D)      theta - sin theta and its derivative
//   UBottomS(D)      two round fillets of radius v[1] joined by a flat v[2], at depth v[0]
#include <cmath>

#include "base/numeric/segment.h"
#include "xsect/cale_constants.h"
#include "xsect/section_cale.h"

using namespace dw::xsect_cale;

namespace {

// Circle and fillet solves.
constexpr double kSolveStartAngle = 3.141592654;

// Wall angle of vertical walls.
constexpr double kRightAngle = 1.570796327;

}  // namespace

int32_t CSectionCale::calcCirclePart(double* area, double* arc, double radius, double depth) {
  *area = 0.0;
  *arc = 0.0;
  if (!(radius > kTiny) || !(depth < 2.0 * radius + kTiny)) return kSolveFailed;
  const double theta = 2.0 * zun_acos((radius - depth) / radius);
  *arc = theta * radius;
  *area = (theta - std::sin(theta)) * radius * radius / 2.0;
  return kSolveDone;
}

double CSectionCale::TableDivideLen(double bottom, double top, double height, double y) {
  if (!(height >= kTiny)) return 0.0;
  return bottom + (top - bottom) / height * y;
}

int32_t CSectionCale::calcHunchPart(double* area, double* perimeter, double bottom, double top, double height,
                                    double haunch, double depth) {
  *area = 0.0;
  *perimeter = 0.0;
  if (depth < kTiny) return kSolveDone;
  // Without a height the wall has no slope, and without a haunch size the corner has no
  // extent: both would divide by zero.
  if (!(height >= kTiny) || !(haunch >= kTiny)) return kSolveFailed;
  const double slant = std::sqrt(height * height + ((top - bottom) / 2.0) * ((top - bottom) / 2.0));
  const double flat = bottom - 2.0 * haunch * slant / height;
  // Haunches wider than the bottom overlap: no corner zone can be formed.
  if (flat < -kTiny) return kSolveFailed;
  const double spread = TableDivideLen(bottom, top, height, haunch) - flat;
  *area = (flat + (spread / haunch) * depth + flat) * depth / 2.0;
  *perimeter = 2.0 * depth * std::sqrt((spread / 2.0) * (spread / 2.0) + haunch * haunch) / haunch + flat;
  return kSolveDone;
}

double CSectionCale::TableHeight(double area, double width, double factor) {
  const double b = factor * width;
  const double d = b * b - 4.0 * factor * area;
  if (!(d >= 0.0)) return 0.0;
  const double root = std::sqrt(d);
  return b < root ? (b + root) / 2.0 : (b - root) / 2.0;
}

int32_t CSectionCale::calcNewton(NEWTONFUNC f, NEWTONFUNC df, double* x, const double* target,
                                 const double* tolerance, int32_t maxIterations) {
  for (int32_t i = 0; i < maxIterations; ++i) {
    const double slope = df(x);
    // Written so that a slope that is not a number (the solver has left the function's
    // domain) fails as a flat one does.
    if (!(slope >= *tolerance)) return kSolveFailed;
    double step = -(f(x) - *target) / slope;
    if (!std::isfinite(step)) return kSolveFailed;
    if (x[1] < 1.0) step /= 2.0;
    x[0] += step;
    if (std::fabs(step) <= *tolerance) return kSolveDone;
  }
  return kSolveFailed;
}

double CSectionCale::CircleAS(const double* v) { return v[0] - std::sin(v[0]); }

double CSectionCale::CircleASD(const double* v) { return 1.0 - std::cos(v[0]); }

double CSectionCale::UBottomS(const double* v) {
  double area = 0.0;
  double arc = 0.0;
  calcCirclePart(&area, &arc, v[1], v[0]);
  return area + v[2] * v[0];
}

double CSectionCale::UBottomSD(const double* v) {
  return 2.0 * std::sqrt((2.0 * v[1] - v[0]) * v[0]) + v[2];
}

bool CSectionCale::SolveCircleDepth(double* depth, double area, double radius) {
  const double target = 2.0 * area / (radius * radius);
  const double tolerance = kSolveTolerance;
  double v[2] = {kSolveStartAngle, radius};
  if (calcNewton(&CircleAS, &CircleASD, v, &target, &tolerance, kSolveIterations) != kSolveDone) return false;
  *depth = radius - radius * std::cos(v[0] / 2.0);
  return true;
}

bool CSectionCale::SolveFilletDepth(double* depth, double area, double radius, double flat) {
  const double tolerance = kSolveTolerance;
  double v[3] = {radius / 2.0, radius, flat};
  if (calcNewton(&UBottomS, &UBottomSD, v, &area, &tolerance, kSolveIterations) != kSolveDone) return false;
  *depth = v[0];
  return true;
}

CSectionCale::tagWALLFILLET CSectionCale::WallFillet(double bottom, double top, double height, double radius) {
  tagWALLFILLET f{};
  const double spread = (top - bottom) / 2.0;
  if (std::fabs(spread) <= kTiny) {
    f.alpha = kRightAngle;
    f.zoneHeight = radius;
  } else {
    // The wall's rise from the horizontal, measured outwards from the invert. Walls that close
    // in towards the top rise by more than a right angle; atan alone would give a negative
    // angle there, a flat wider than the invert and a fillet zone below its true height.
    f.alpha = spread > 0.0 ? std::atan(height / spread) : std::atan2(height, spread);
    f.zoneHeight = radius - radius * std::cos(f.alpha);
  }
  f.flat = bottom - 2.0 * radius * std::tan(f.alpha / 2.0);
  return f;
}
