#pragma once
// How the importer reads a column's text and writes it into a record or a change line: numbers
// with 13 decimals, integers as "%d", texts as they stand; the change of an attribute as
// " old -> new ".
#include <cstdint>
#include <string>

#include "base/text/format.h"
#include "records/base/record_text.h"

namespace dw::intake {

inline double ReadNumber(const std::wstring& text) { return dw::ReadLeadingDouble(text.c_str()); }
inline int32_t ReadInt(const std::wstring& text) { return dw::ReadLeadingInt32(text.c_str()); }
inline std::wstring NumberText(double value) { return dw::FormatFixedW(value, 13); }
inline std::wstring IntText(int32_t value) { return std::to_wstring(value); }
// A flag column: 0 or 1.
inline bool IsFlag(const std::wstring& text) {
  const int32_t value = ReadInt(text);
  return value == 0 || value == 1;
}
inline std::wstring IntChange(int32_t from, int32_t to) { return dw::FormatW(L" %d -> %d ", from, to); }
inline std::wstring NumberChange(double from, double to) { return dw::FormatW(L" %f -> %f ", from, to); }
inline std::wstring TextChange(const std::wstring& from, const std::wstring& to) {
  return L" " + from + L" -> " + to + L" ";
}

}  // namespace dw::intake
