#pragma once
// Doubles of the records are written with 13 decimals.
#include <cstdint>

namespace dw::record_decimals {

inline constexpr int32_t kDecimals = 13;

}  // namespace dw::record_decimals
