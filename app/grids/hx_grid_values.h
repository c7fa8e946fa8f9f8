#pragma once
// How the grid reads pasted and replaced texts as numbers (the C conventions, whatever the
// locale). Internal to the grid base's sources.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/text/number_text.h"

namespace dw::hxgrid {

// Digits with an optional leading "-".
inline bool ReadInt(const std::wstring& text, long* value) {
  std::int32_t v = 0;
  if (!zun_get_int(text.c_str(), v, true)) return false;
  *value = v;
  return true;
}

// A real number, rounded to the decimals when the cell has them.
inline bool ReadReal(const std::wstring& text, int decimals, double* value) {
  double v = 0;
  const bool ok = decimals >= 0 ? zun_get_double(text.c_str(), decimals, v, true, nullptr) : zun_strtod(text.c_str(), v);
  if (!ok || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

}  // namespace dw::hxgrid
