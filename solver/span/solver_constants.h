#pragma once
// Constants and comparisons the design and editing engines share, one definition each.
//   kEps     two lengths, levels or gradients closer than this are equal
//   kTwoPi   2 pi to nine decimals, as the angles of plan positions were always figured
//   Greater  a exceeds b by more than kEps

namespace dw::solver_constants {

inline constexpr double kEps = 1e-10;
inline constexpr double kTwoPi = 6.283185308;

inline bool Greater(double a, double b) { return a - b > kEps; }

}  // namespace dw::solver_constants
