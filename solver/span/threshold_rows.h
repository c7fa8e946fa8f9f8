#pragma once
// Construction tables. The row of a construction table (retaining walls, timbering, foundations by covering) that
// applies to a value: the one with the smallest threshold not below the value, the first of equal
// thresholds in store order; `fallback` when no row reaches the value. Both engines choose their
// construction numbers so.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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

// The attribute of a catalogue entry of the section kind ("pipe", "cbox", "obox", "ubox", "egg")
// that names its section; null for any other kind.
inline const wchar_t* SectionKeyName(const std::wstring& kind) {
  static const std::pair<const wchar_t*, const wchar_t*> kKeys[] = {{L"pipe", L"pesectionkey"},
                                                                    {L"cbox", L"cbsectionkey"},
                                                                    {L"obox", L"obsectionkey"},
                                                                    {L"ubox", L"ubsectionkey"},
                                                                    {L"egg", L"egsectionkey"}};
  for (const auto& [name, key] : kKeys)
    if (kind == name) return key;
  return nullptr;
}

}  // namespace dw::solver
