#pragma once
// Tolerant comparison and rounding of doubles. No two computed lengths, levels or flows are ever
// compared exactly: callers pass the tolerance (1e-5 for lengths and levels, 1e-10 for finer
// quantities). Equality and zero tests include the tolerance; positive and negative tests and
// the "greater" case of the comparison exclude it, so a difference of exactly eps is equal.
#include <cmath>
#include <cstdint>

// |x| <= eps (false for a NaN).
inline bool zun_is_zero(double x, double eps) { return std::fabs(x) <= eps; }

// x > eps.
inline bool zun_is_positive(double x, double eps) { return x > eps; }

// x < -eps.
inline bool zun_is_negative(double x, double eps) { return x < -eps; }

// |a - b| <= eps (false when the difference is not a number).
inline bool zun_same_double(double a, double b, double eps) { return std::fabs(a - b) <= eps; }

// -1 when a exceeds b by more than eps, 0 when they lie within eps, +1 otherwise (also for a
// difference that is not a number). Note the sign: the opposite of a text comparison.
inline int32_t zun_compare_double(double a, double b, double eps) {
  const double d = a - b;
  if (d > eps) return -1;
  if (std::fabs(d) <= eps) return 0;
  return 1;
}

// Rounding modes of zun_round_double; any other mode leaves the value unrounded.
enum : int32_t {
  ZUN_ROUND_HALF_UP = 0,  // remainder of 0.4999 of a unit or more rounds up
  ZUN_ROUND_CUT = 1,      // remainder below 0.9999 of a unit is cut
  ZUN_ROUND_UP = 2,       // remainder above 0.0001 of a unit rounds up
};

// x rounded to `digits` decimals (digits <= 0: to whole units) by `mode`:
// floor((x + unit * addend) / unit) * unit with the addend 0.5001, 0.0001 or 0.9999.
// The rule is floor-based for both signs, so cutting moves negative values away from zero.
double zun_round_double(double x, int32_t digits, int32_t mode);

// Arithmetic operations of zun_calc_double; any other op keeps the first operand.
enum : int32_t { ZUN_CALC_ADD = 0, ZUN_CALC_SUB = 1, ZUN_CALC_MUL = 2, ZUN_CALC_DIV = 3 };

// a op b, then rounded as zun_round_double. A zero divisor is not checked.
double zun_calc_double(double a, double b, int32_t op, int32_t digits, int32_t mode);
