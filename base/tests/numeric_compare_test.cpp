#include "base/numeric/compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericCompare, SignIsOppositeOfATextComparison) {
  struct Case {
    double a, b, eps;
    int32_t expected;
  };
  const Case cases[] = {
      {2.0, 1.0, 1e-5, -1},       // the first is larger
      {1.0, 2.0, 1e-5, +1},
      {0.0, 1e-5, 1e-5, 0},       // a difference of exactly eps is equal
      {1e-5, 0.0, 1e-5, 0},       // ... from either side
      {1.0, 1.000005, 1e-5, 0},
      {1.00002, 1.0, 1e-5, -1},
      {-1.0, -1.00002, 1e-5, -1},
      {1.0, 1.0, 0.0, 0},
      {kNaN, 1.0, 1e-5, +1},      // not a number falls to the last case
      {1.0, kNaN, 1e-5, +1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, zun_compare_double(c.a, c.b, c.eps)) << c.a << " vs " << c.b;
  }
}

TEST(NumericCompare, InclusiveEqualityExclusiveSignTests) {
  EXPECT_TRUE(zun_is_zero(0.0, 0.0));
  EXPECT_FALSE(zun_is_zero(1e-300, 0.0));
  EXPECT_TRUE(zun_is_zero(-1e-5, 1e-5));
  EXPECT_FALSE(zun_is_zero(kNaN, 1e-5));

  EXPECT_FALSE(zun_is_positive(1e-6, 1e-5));
  EXPECT_FALSE(zun_is_positive(1e-5, 1e-5));
  EXPECT_TRUE(zun_is_positive(2e-5, 1e-5));
  EXPECT_FALSE(zun_is_negative(-1e-6, 1e-5));
  EXPECT_FALSE(zun_is_negative(-1e-5, 1e-5));
  EXPECT_TRUE(zun_is_negative(-2e-5, 1e-5));

  EXPECT_TRUE(zun_same_double(1.0, 1.00001, 1e-5 + 1e-12));
  EXPECT_FALSE(zun_same_double(1.0, 1.0001, 1e-5));
  EXPECT_FALSE(zun_same_double(kNaN, kNaN, 1e-5));
}

TEST(NumericRound, ModesDigitsAndSigns) {
  struct Case {
    double x;
    int32_t digits, mode;
    double expected;
  };
  const Case cases[] = {
      // mode 0: round half up, with 1.2349999... still reaching 1.24
      {1.235, 2, 0, 1.24},
      {1.2345, 2, 0, 1.23},
      {1.2349995, 2, 0, 1.24},  // remainder 0.49995 of a unit
      {1.23498, 2, 0, 1.23},    // remainder 0.498 of a unit stays below
      {-1.235, 2, 0, -1.23},   // a negative half resolves towards +infinity
      {-1.236, 2, 0, -1.24},
      // mode 1: cut, except a remainder of 0.9999 of a unit
      {1.239, 2, 1, 1.23},
      {1.2399999, 2, 1, 1.24},
      {-1.239, 2, 1, -1.24},   // floor-based: away from zero
      // mode 2: round up, except a remainder of 0.0001 of a unit or less
      {1.231, 2, 2, 1.24},
      {1.2300001, 2, 2, 1.23},
      {-1.231, 2, 2, -1.23},   // floor-based: towards zero
      // no rounding to tens: digits of 0 or less mean whole units
      {12.7, 0, 0, 13.0},
      {12.7, -1, 0, 13.0},
      {12.7, -3, 1, 12.0},
      {12.2, 0, 2, 13.0},
      {0.12345, 4, 0, 0.1235},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.expected, zun_round_double(c.x, c.digits, c.mode))
        << c.x << " digits " << c.digits << " mode " << c.mode;
  }
}

TEST(NumericRound, OtherModesLeaveTheValueAlone) {
  for (const int32_t mode : {3, -1, 100, std::numeric_limits<int32_t>::min()}) {
    EXPECT_EQ(1.23456789, zun_round_double(1.23456789, 2, mode)) << mode;
    EXPECT_EQ(-7.5, zun_round_double(-7.5, 0, mode)) << mode;
  }
}

// Settings of absurd digits (a damaged file, a typing slip) round to nothing finer than a double
// holds: the value stays as it was, never an infinity or a NaN.
TEST(NumericRound, DigitsBeyondADoubleLeaveTheValueAlone) {
  for (const int32_t digits : {330, 99999, INT32_MAX}) {
    for (const int32_t mode : {0, 1, 2}) {
      EXPECT_EQ(0.0123, zun_round_double(0.0123, digits, mode)) << digits << " " << mode;
      EXPECT_EQ(-4.5e10, zun_round_double(-4.5e10, digits, mode)) << digits << " " << mode;
    }
  }
  EXPECT_EQ(1e300, zun_round_double(1e300, 300, 0));  // 1e600 steps: none to count
  EXPECT_DOUBLE_EQ(0.13, zun_round_double(0.125, 2, 0));  // ordinary digits as before
}

TEST(NumericRound, CalcAppliesTheOperationThenRounds) {
  EXPECT_DOUBLE_EQ(0.333, zun_calc_double(1.0, 3.0, ZUN_CALC_DIV, 3, 0));
  EXPECT_DOUBLE_EQ(0.334, zun_calc_double(1.0, 3.0, ZUN_CALC_DIV, 3, 2));
  EXPECT_DOUBLE_EQ(2.0, zun_calc_double(2.0, 5.0, 7, 0, 0));  // unknown op keeps a, then rounds
  EXPECT_DOUBLE_EQ(3.0, zun_calc_double(2.6, 5.0, -1, 0, 0));
  EXPECT_DOUBLE_EQ(7.35, zun_calc_double(1.2, 6.15, ZUN_CALC_ADD, 2, 0));
  EXPECT_DOUBLE_EQ(-4.95, zun_calc_double(1.2, 6.15, ZUN_CALC_SUB, 2, 0));
  EXPECT_DOUBLE_EQ(7.38, zun_calc_double(1.2, 6.15, ZUN_CALC_MUL, 2, 0));
  EXPECT_DOUBLE_EQ(1.0 / 3.0, zun_calc_double(1.0, 3.0, ZUN_CALC_DIV, 3, 5));  // unrounded
  EXPECT_TRUE(std::isinf(zun_calc_double(1.0, 0.0, ZUN_CALC_DIV, 2, 9)));     // no divisor check
}

}  // namespace
