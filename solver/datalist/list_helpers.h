#pragma once
// Small readings the blocks of the calculation data list share.
#include <cstdint>
#include <initializer_list>

#include "records/kinds/record_classes.h"

namespace dw::solver {

// The decimals a digit setting of the web's sheet-digit record gives (0 without the record or
// the attribute).
inline int32_t Decimals(const CSheetfig* fig, const wchar_t* key) { return fig ? fig->GetSubAttributeInt(key, 0) : 0; }

// The text id of an enumerated value: ids[value] for 0 <= value < size - 1, the last id for any
// other value.
inline uint32_t TextOf(int32_t value, std::initializer_list<uint32_t> ids) {
  const auto last = static_cast<int32_t>(ids.size()) - 1;
  return *(ids.begin() + (value >= 0 && value < last ? value : last));
}

}  // namespace dw::solver
