#pragma once
// The row of a construction table (retaining walls, timbering, foundations by covering) that
// applies to a value: the one with the smallest threshold not below the value, the first of equal
// thresholds in store order; `fallback` when no row reaches the value. Both engines choose their
// construction numbers so.
#include <cstdint>
#include <functional>

#include "keeper/store/store_types.h"
#include "records/base/pipe_object.h"

namespace dw::solver {

inline int32_t PickByThreshold(const dw::IdList& ids, const std::function<const CPipeObject*(int32_t)>& record,
                               const wchar_t* thresholdKey, const wchar_t* numberKey, double value, int32_t fallback) {
  constexpr double kEps = 1e-10;
  bool found = false;
  double best = 0.0;
  int32_t number = fallback;
  for (int32_t id : ids) {
    const CPipeObject* row = record(id);
    if (row == nullptr) continue;
    const double threshold = row->GetSubAttributeDouble(thresholdKey, 0.0);
    if (value > threshold + kEps) continue;
    if (!found || threshold < best - kEps) {
      found = true;
      best = threshold;
      number = row->GetSubAttributeInt(numberKey, 0);
    }
  }
  return number;
}

}  // namespace dw::solver
