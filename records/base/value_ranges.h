#pragma once
// The ranges of the real numbers a project stores, by attribute name: what the grids let a person
// type and what an import lets a file bring in. Every stored real number lies within
// ±kStoredNumberLimit, so that the levels, depths and differences made of it stay finite and its
// 13-decimal text stays short; lengths, areas and house counts are not negative.
#include <string>
#include <string_view>

namespace dw {

inline constexpr double kStoredNumberLimit = 1e12;

struct ValueRange {
  double least = -kStoredNumberLimit;
  double most = kStoredNumberLimit;
  bool Holds(double value) const noexcept { return value >= least && value <= most; }  // false for NaN
};

// The range of the attribute's numbers; null when the attribute is not a real number of the
// table. An attribute of an area group numbered by a suffix ("asarea2", "iashouser12") takes the
// range of its name without the digits.
const ValueRange* StoredNumberRange(std::wstring_view attribute);

// A bound as the messages show it: "0", "1000000000000", "-1000000000000".
std::wstring RangeBoundText(double bound);

}  // namespace dw
