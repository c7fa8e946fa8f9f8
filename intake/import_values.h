#pragma once
// How the importer reads a column's text and writes it into a record or a change line: numbers
// with 13 decimals, integers as "%d", texts as they stand; the change of an attribute as
// " old -> new ".
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "records/base/attribute_name.h"
#include "records/base/pipe_object.h"
#include "records/base/record_text.h"

namespace dw::intake {

// A text that is a plain decimal number and nothing else: an optional minus, digits without a
// leading zero (a lone "0" aside), and optionally a point with at least one digit after it.
// The exporter writes every number so. `digits` is the number without its point (below 2^53),
// `decimals` the digits after the point, `integerDigits` those before it.
struct PlainDecimal {
  bool negative = false;
  uint64_t digits = 0;
  int decimals = 0;
  int integerDigits = 0;
};
inline bool ReadPlainDecimal(const std::wstring& text, PlainDecimal& number) {
  const wchar_t* p = text.data();
  const wchar_t* const end = p + text.size();
  number = PlainDecimal{};
  if (p != end && *p == L'-') {
    number.negative = true;
    ++p;
  }
  // The digits are gathered without a check of their count, which is made once at the end: at
  // most 16 (the integer wraps only beyond 19, and such a text is refused then).
  uint64_t digits = 0;
  const auto gather = [&digits, &p, end]() {
    for (; p != end; ++p) {
      const auto digit = static_cast<uint32_t>(*p) - static_cast<uint32_t>(L'0');
      if (digit > 9) break;
      digits = digits * 10 + digit;
    }
  };
  const wchar_t* const first = p;
  gather();
  number.integerDigits = static_cast<int>(p - first);
  if (number.integerDigits == 0 || (number.integerDigits > 1 && *first == L'0')) return false;
  if (p != end) {
    if (*p != L'.') return false;
    const wchar_t* const point = p++;
    gather();
    if (p != end) return false;
    number.decimals = static_cast<int>(p - point - 1);
    if (number.decimals == 0) return false;
  }
  if (number.integerDigits + number.decimals > 16 || digits >= (uint64_t{1} << 53)) return false;
  number.digits = digits;
  return true;
}
// Its value: the digits (exact, below 2^53) divided by 10^decimals (exact, at most 10^16) is one
// correctly rounded division, the double nearest to the text, as every correct reading gives.
inline double PlainDecimalValue(const PlainDecimal& number) {
  static constexpr double kPowers[17] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
  const double value = static_cast<double>(number.digits) / kPowers[number.decimals];
  return number.negative ? -value : value;
}

// A number field of a file read whole, by the rules of a typed number (dw::ReadTypedNumber):
// blanks at either end dropped, full-width digits, point and signs and U+2212 read as what they
// are; anything else in the field (a letter, a comma, an exponent, an inner blank) refuses it.
// On success `plain` is the number in the C conventions; `whole` refuses a point as well.
inline bool ReadFileNumber(const std::wstring& text, bool whole, std::wstring& plain) {
  return dw::ReadTypedNumber(text, whole, plain) && !plain.empty();
}
// The real columns of the keyed CSV that no stored range covers: the placement angle, in degrees.
inline bool IsUnrangedRealColumn(std::wstring_view key) { return key == L"ang"; }
// The columns of the keyed CSV that hold whole numbers: order and span numbers, coefficient-set
// numbers of the area groups, flags, modes and the integer codes of the attached kinds. (The real
// numbers are those of dw::StoredNumberRange.)
inline bool IsWholeNumberColumn(std::wstring_view key) {
  static constexpr std::wstring_view kWhole[] = {
      L"order",     L"spno",      L"dbtmode",    L"dbtfix",     L"gltype",    L"ittype",    L"shape",
      L"itcol",     L"itrow",     L"ipdistdir",  L"gldistdir",  L"ladistdir", L"iphilevel", L"glhilevel",
      L"lahilevel", L"defbase",   L"sdihimode",  L"sdiangmode", L"lucode",    L"vucode",    L"spattrib",
      L"ladir",     L"ndtype"};
  for (std::wstring_view name : kWhole)
    if (key == name) return true;
  // The fixed flags: "newglfixflg", "splengthfix".
  if (key.size() > 3 && (key.substr(key.size() - 3) == L"flg" || key.substr(key.size() - 3) == L"fix")) return true;
  // "asratiosetnum2", "iasratiosetnum12": a group's coefficient-set number.
  std::size_t end = key.size();
  while (end > 0 && key[end - 1] >= L'0' && key[end - 1] <= L'9') --end;
  constexpr std::wstring_view kSet = L"ratiosetnum";
  return end < key.size() && end >= kSet.size() && key.substr(end - kSet.size(), kSet.size()) == kSet;
}

inline double ReadNumber(const std::wstring& text) {
  PlainDecimal number;
  if (ReadPlainDecimal(text, number)) return PlainDecimalValue(number);
  return dw::ReadLeadingDouble(text.c_str());
}
inline int32_t ReadInt(const std::wstring& text) { return dw::ReadLeadingInt32(text.c_str()); }
// GetSubAttributeInt by the name's handle (a name asked of record after record): the default
// when the record lacks the attribute, else its leading integer.
inline int32_t StoredInt(const CPipeObject& record, dw::CAttributeName name, int32_t defaultValue) {
  const auto value = record.GetSubAttribute().Lookup(name);
  if (!value) return defaultValue;
  int32_t number = 0;
  if (value->IsNarrow() && dw::ReadPlainInt32(value->NarrowData(), value->size(), number)) return number;
  return dw::ReadLeadingInt32(value->str().c_str());
}
inline std::wstring NumberText(double value) { return dw::FormatFixedW(value, 13); }
// The same written over a text that keeps its room (the pairs an import hands the store again
// and again).
inline void NumberTextInto(std::wstring& out, double value) { dw::FormatFixedInto(out, value, 13); }
// A column's number read once and written later: ReadNumber's value, and whether the text is
// already the 13-decimal text NumberTextInto would write for it. A plain decimal of at most 13
// decimals below 512 in magnitude is, once padded with zeros: its double lies within half a unit
// of the last place (at most 2^-45 there) of the text, less than half of 10^-13, so rounding it
// to 13 decimals gives the text back, without a tie. Only other texts are formatted.
struct ColumnNumber {
  double value = 0.0;
  int decimals = -1;  // those of a text that is its own 13-decimal form; -1: it has to be formatted
};
inline ColumnNumber ReadColumnNumber(const std::wstring& text) {
  ColumnNumber number;
  PlainDecimal plain;
  if (!ReadPlainDecimal(text, plain)) {
    number.value = dw::ReadLeadingDouble(text.c_str());
    return number;
  }
  number.value = PlainDecimalValue(plain);
  if (plain.decimals <= 13 && plain.integerDigits <= 3 && std::fabs(number.value) < 512.0) number.decimals = plain.decimals;
  return number;
}
// The 13-decimal text of the number read from `text`, written over `out`.
inline void ColumnNumberTextInto(std::wstring& out, const std::wstring& text, const ColumnNumber& number) {
  if (number.decimals < 0) {
    NumberTextInto(out, number.value);
    return;
  }
  out.assign(text);
  if (number.decimals == 0) out += L'.';
  if (number.decimals < 13) out.append(static_cast<std::size_t>(13 - number.decimals), L'0');
}
// Both in one: the value, and its text over `out`.
inline double NumberTextFrom(std::wstring& out, const std::wstring& text) {
  const ColumnNumber number = ReadColumnNumber(text);
  ColumnNumberTextInto(out, text, number);
  return number.value;
}
inline std::wstring NumberTextOf(const std::wstring& text) {
  std::wstring out;
  NumberTextFrom(out, text);
  return out;
}
// "%d" without printf: std::to_wstring formats through swprintf, and an import writes one for
// every record and looks its column names up by them. Written over a text that keeps its room.
inline void IntTextInto(std::wstring& out, int32_t value) {
  char digits[12];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // 12 places hold every 32-bit value
  // Widened in place: assigning the narrow range would build a wide text of it first.
  const auto length = static_cast<std::size_t>(end - digits);
  out.resize(length);
  for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<wchar_t>(digits[i]);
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
// " %d -> %d " and " %f -> %f ", made without printf: a change line is written for nearly every
// node a web file names again.
inline std::wstring IntChange(int32_t from, int32_t to) { return L" " + IntText(from) + L" -> " + IntText(to) + L" "; }
inline std::wstring NumberChange(double from, double to) {
  return L" " + dw::PrintfFixedW(from, 6) + L" -> " + dw::PrintfFixedW(to, 6) + L" ";
}
inline std::wstring TextChange(const std::wstring& from, const std::wstring& to) {
  return L" " + from + L" -> " + to + L" ";
}

}  // namespace dw::intake
