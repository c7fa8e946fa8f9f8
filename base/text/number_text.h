#pragma once
// Numbers typed into grid cells or read from files. All conversions use the C numeric
// conventions (a decimal point), whatever locale the process runs in. On failure the functions
// return false and leave the value untouched; they show no message.
#include <cstdint>
#include <string>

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
