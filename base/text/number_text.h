#pragma once
// Numbers typed into grid cells or read from files. All conversions use the C numeric
// conventions (a decimal point), whatever locale the process runs in. On failure the functions
// return false and leave the value untouched; they show no message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Standard wide-text-to-double conversion (leading white space, sign, digits, point, exponent,
// "inf"/"nan" texts). False when the value is infinite (an infinity text or an overflow) or
// when anything follows the number; the empty text gives 0 and true, a NaN text is accepted.
bool zun_strtod(const wchar_t* text, double& value);

// Validates a number and rounds it to `decimals` places the way the grids show it: 3.14159 at
// 2 gives 3.14, 0.05 at 3 gives "0.050", 3.7 at 0 gives 4 and the text "4." (with the point).
// Halves round away from zero (2.5 at 0 gives 3). Fails as zun_strtod, for a NaN, and for a
// negative value when allowNegative is false. normalized (may be null) receives the text.
bool zun_get_double(const wchar_t* text, int32_t decimals, double& value, bool allowNegative,
                    std::wstring* normalized);

// True only when every character is a decimal digit, except a leading '-' with allowMinus;
// the value is then the text's integer clamped to the 32-bit range. The empty text (and a lone
// '-' when allowed) passes with 0.
bool zun_get_int(const wchar_t* text, int32_t& value, bool allowMinus);

// True when the text's leading integer (after spaces and an optional sign) is not 0.
bool zun_wtob(const wchar_t* text);

namespace dw {

// What a person typed into a number cell or field, read as the number it plainly is, the same
// way in every locale: blanks at either end (space, tab, no-break and ideographic space) are
// dropped; full-width digits, point and signs and the minus sign U+2212 read as their ASCII
// forms; a leading "+" is dropped. What remains must be an optional "-", digits and, unless
// `whole`, at most one "." with digits on at least one side of it. Anything else (a comma,
// an exponent, a second point, an inner blank, a letter) refuses the whole text: false, and
// `plain` is left as it was. On success `plain` is the number in the C conventions ("-12.5",
// "12"), ready for zun_get_double or zun_get_int; a blank text gives the empty text.
bool ReadTypedNumber(const std::wstring& typed, bool whole, std::wstring& plain);

// ReadTypedNumber followed by zun_get_double (negatives allowed) or zun_get_int; ReadTypedReal
// takes the number unrounded (zun_strtod). On failure the value is left as it was.
bool ReadTypedDouble(const std::wstring& typed, int32_t decimals, double& value);
bool ReadTypedInt(const std::wstring& typed, int32_t& value);
bool ReadTypedReal(const std::wstring& typed, double& value);

// A dialog field's number: as ReadTypedInt or ReadTypedReal, except that a blank field is no
// number. Nothing when the text is none.
std::optional<int32_t> TypedFieldInt(const std::wstring& typed);
std::optional<double> TypedFieldReal(const std::wstring& typed);

// A name a person types to point at an object (a route number, a manhole number, a web or group
// name), read as the number rule reads digits: full-width digits and full-width Latin letters
// become their ASCII forms; every other character (kana, kanji, full-width punctuation, blanks)
// stays as typed. Two names point at the same object when their plain forms are equal.
std::wstring PlainTypedName(std::wstring_view typed);
bool SameTypedName(std::wstring_view a, std::wstring_view b);

}  // namespace dw
