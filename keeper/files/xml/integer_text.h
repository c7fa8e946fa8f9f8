#pragma once
// The integer rules of the data-file readers.
#include <cstdint>
#include <string_view>

// True when the text is non-empty and is made of decimal digits, with an optional '-' as its
// first character; a lone "-" passes (and reads as 0). No blanks, no '+'.
bool IsIntegerText(std::wstring_view text);

namespace dw::xml {

// The value of a text that passes IsIntegerText, as a 32-bit signed integer; false when the
// text does not pass or its value lies outside the 32-bit range (it would otherwise come back
// as some other id).
bool ParseIntegerText(std::wstring_view text, int32_t& value);

// The leading integer of a text the way the reference sub-attributes are read: optional
// leading blanks and sign, then decimal digits up to the first other character; a text without
// digits is 0; values beyond 32 bits are clamped.
int32_t LeadingInteger(std::wstring_view text);

}  // namespace dw::xml
