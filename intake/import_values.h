#pragma once
// How the importer reads a column's text and writes it into a record or a change line: numbers
// with 13 decimals, integers as "%d", texts as they stand; the change of an attribute as
// " old -> new ".
#include <charconv>
#include <cstdint>
#include <string>

#include "base/text/format.h"
#include "records/base/record_text.h"

namespace dw::intake {

inline double ReadNumber(const std::wstring& text) { return dw::ReadLeadingDouble(text.c_str()); }
inline int32_t ReadInt(const std::wstring& text) { return dw::ReadLeadingInt32(text.c_str()); }
inline std::wstring NumberText(double value) { return dw::FormatFixedW(value, 13); }
// The same written over a text that keeps its room (the pairs an import hands the store again
// and again).
inline void NumberTextInto(std::wstring& out, double value) { dw::FormatFixedInto(out, value, 13); }
// "%d" without printf: std::to_wstring formats through swprintf, and an import writes one for
// every record and looks its column names up by them. Written over a text that keeps its room.
inline void IntTextInto(std::wstring& out, int32_t value) {
  char digits[12];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // 12 places hold every 32-bit value
  out.assign(digits, end);
}
inline std::wstring IntText(int32_t value) {
  std::wstring text;
  IntTextInto(text, value);
  return text;
}
// A flag column: 0 or 1.
inline bool IsFlag(const std::wstring& text) {
  const int32_t value = ReadInt(text);
  return value == 0 || value == 1;
}
// A line's span number as the attached kinds take it: given and 0 or more.
inline bool ReadSpanNumber(const std::wstring& text, int32_t& number) {
  if (text.empty()) return false;
  number = ReadInt(text);
  return number >= 0;
}
// The project attribute naming the default calculation style of a web of the disposal type.
inline const wchar_t* CalcStyleKey(int32_t disposalType) {
  switch (disposalType) {
    case 0:
    case 4:
      return L"defsv";
    case 1:
    case 5:
      return L"defrural";
    case 2:
      return L"defqr";
    default:
      return L"defcombi";
  }
}
inline std::wstring IntChange(int32_t from, int32_t to) { return dw::FormatW(L" %d -> %d ", from, to); }
inline std::wstring NumberChange(double from, double to) { return dw::FormatW(L" %f -> %f ", from, to); }
inline std::wstring TextChange(const std::wstring& from, const std::wstring& to) {
  return L" " + from + L" -> " + to + L" ";
}

}  // namespace dw::intake
