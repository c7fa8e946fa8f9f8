#pragma once
// The value conversions the converter's export and import share: numbers read from records
// (a missing record or attribute reads as 0 or empty), and the texts records are given
// (reals with 13 decimals, integers with "%d", "order" values with "%ld").
#include <cstdint>
#include <string>

#include "base/text/format.h"
#include "records/base/pipe_object.h"

namespace dw::tabular {

inline double RecordDouble(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr ? record->GetSubAttributeDouble(key, 0.0) : 0.0;
}
inline int32_t RecordInt(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr ? record->GetSubAttributeInt(key, 0) : 0;
}
inline std::wstring RecordText(const CPipeObject* record, const wchar_t* key) {
  return record != nullptr ? record->GetSubAttribute(key) : std::wstring();
}
// value × 1000 + 0.5 cut toward zero.
inline int32_t MilliRounded(double value) { return static_cast<int32_t>(value * 1000.0 + 0.5); }

inline std::wstring RealText(double value) { return dw::FormatW(L"%.*f", 13, value); }
inline std::wstring IntegerText(int32_t value) { return dw::FormatW(L"%d", value); }
inline std::wstring OrderText(int32_t value) { return dw::FormatW(L"%ld", static_cast<long>(value)); }
// A field read as a real: the C library's conversion of the whole field (empty or not a number: 0).
inline double RealOf(const std::wstring& text) { return dw::WcstodC(text.c_str(), nullptr); }
// The largest magnitude a numeric field of a conversion file may give: beyond it a double no
// longer keeps a tenth of a millimetre, and far beyond it sums and differences of values overflow.
inline constexpr double kFieldNumberLimit = 1e12;

}  // namespace dw::tabular
