/*
 * Reads integers from text in two ways: a strict one that refuses the whole text, and a lenient
 * one that takes what leads it.
 */
#include "keeper/files/xml/integer_text.h"

#include <string>

#include "records/base/record_text.h"

bool IsIntegerText(std::wstring_view text) {
  if (text.empty()) return false;
  std::size_t i = text[0] == L'-' ? 1 : 0;
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
  }
  return true;
}

namespace dw::xml {

bool ParseIntegerText(std::wstring_view text, int32_t& value) {
  if (!IsIntegerText(text)) return false;
  const bool negative = text[0] == L'-';
  int64_t v = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    v = v * 10 + (text[i] - L'0');
    // Lets 2147483648 pass so that "-2147483648" can parse; without the minus, the range check
    // below refuses it. Stopping here also keeps long digit runs from overflowing v.
    if (v > int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t LeadingInteger(std::wstring_view text) {
  // The copy supplies the terminating null, which a view need not have.
  const std::wstring copy(text);
  return ReadLeadingInt32(copy.c_str());
}

}  // namespace dw::xml
