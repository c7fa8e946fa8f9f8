#pragma once
// Constants the section calculators share: one value each, so that every shape rounds, solves
// and compares its figures alike.
//   kTiny               a length or an area below this counts as zero
//   kPi9                pi to nine decimals, for the equivalent diameter and the full pipe
//   kNvExp              the exponent of each part's roughness in a composite roughness
//   kFullAreaTolerance  an area within this of the full area fills the section
//   kSolveTolerance     the tolerance of the depth and angle solves
//   kSolveIterations    the most steps a solve takes
#include <cstdint>

namespace dw::xsect_cale {

inline constexpr double kTiny = 1e-10;
inline constexpr double kPi9 = 3.141592654;
inline constexpr double kNvExp = 1.5;
inline constexpr double kFullAreaTolerance = 1e-5;
inline constexpr double kSolveTolerance = 1e-5;
inline constexpr int32_t kSolveIterations = 50;

}  // namespace dw::xsect_cale
