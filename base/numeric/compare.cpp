#include "base/numeric/compare.h"

double zun_round_double(double x, int32_t digits, int32_t mode) {
  // The mode is taken as unsigned, so negative modes also mean "no rounding".
  const auto m = static_cast<uint32_t>(mode);
  if (m > 2) return x;
  static constexpr double kAddend[3] = {0.5001, 0.0001, 0.9999};
  const double unit = digits > 0 ? std::pow(10.0, -static_cast<double>(digits)) : 1.0;
  // Evaluated in exactly this order; changing it changes results in the last bit.
  const double steps = (x + unit * kAddend[m]) / unit;
  // More digits than a double holds (a unit of 0, or more steps than a double can count) leave
  // nothing to round: the value stays as it is rather than becoming an infinity or a NaN.
  if (!std::isfinite(steps)) return x;
  return std::floor(steps) * unit;
}

double zun_calc_double(double a, double b, int32_t op, int32_t digits, int32_t mode) {
  double r = a;
  switch (op) {
    case ZUN_CALC_ADD: r = a + b; break;
    case ZUN_CALC_SUB: r = a - b; break;
    case ZUN_CALC_MUL: r = a * b; break;
    case ZUN_CALC_DIV: r = a / b; break;
    default: break;
  }
  return zun_round_double(r, digits, mode);
}
