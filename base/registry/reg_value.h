#pragma once
// Reading and writing one registry value of a given caller type, the per-program key path, and
// copying, clearing and listing keys.
//
// Stored forms (readers never look at the stored type; an integer reader takes any value whose
// data fits in its 4 or 8 bytes, a text reader any value, as UTF-16 up to the first NUL):
//   int -> REG_DWORD, int64 -> REG_QWORD, bool -> REG_DWORD 1 or 0, text -> REG_SZ,
//   double -> REG_SZ "%.*f" with the caller's decimals, rectangle -> REG_SZ "%d,%d,%d,%d".
// No function shows a message; none closes a handle it was given.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/value_holder.h"
#include "base/registry/reg_types.h"

// HKEY_CURRENT_USER\software\<company>\<application>, created when missing, open for reading
// and writing; the caller closes it. Null when "software" can't be opened or a key can't be made.
HKEY zun_get_app_key(const wchar_t* application, const wchar_t* company);

// <section> below the application key, created when missing; null when a step fails.
HKEY zun_get_section_key(const wchar_t* section, const wchar_t* application, const wchar_t* company);

// The value's text, or defaultText when it is missing or can't be read.
std::wstring zun_get_reg_string(HKEY key, const wchar_t* name, const wchar_t* defaultText);
// True and text set when the value was read; false and text untouched otherwise.
bool zun_get_reg_string2(HKEY key, const wchar_t* name, std::wstring& text);

// The value of up to 4 bytes, or the default (a longer value counts as missing).
uint32_t zun_get_reg_int(HKEY key, const wchar_t* name, int32_t defaultValue);
bool zun_get_reg_int2(HKEY key, const wchar_t* name, int32_t& value);
// The value of up to 8 bytes.
bool zun_get_reg_int64(HKEY key, const wchar_t* name, int64_t& value);
// True when the value of up to 4 bytes is not 0.
bool zun_get_reg_bool(HKEY key, const wchar_t* name, bool& value);

// The value's text converted as a leading number (0 when it has none); a missing value gives
// the default rounded to `decimals` places (it is read through its "%.*f" text).
double zun_get_reg_double(HKEY key, const wchar_t* name, double defaultValue, int32_t decimals);
// True with value set when the text was read (0 for a text without a number).
bool zun_get_reg_double2(HKEY key, const wchar_t* name, double& value);

// Reads "left,top,right,bottom"; exactly four fields give true (each field's leading integer,
// 0 when it has none); any other count gives false with rect untouched.
bool zun_get_reg_rect(HKEY key, const wchar_t* name, dw::RectL* rect);

// Writers: true when the store accepted the value.
bool zun_write_reg_int(HKEY key, const wchar_t* name, int32_t value);
bool zun_write_reg_int64(HKEY key, const wchar_t* name, int64_t value);
bool zun_write_reg_bool(HKEY key, const wchar_t* name, bool value);
bool zun_write_reg_string(HKEY key, const wchar_t* name, const wchar_t* text);
bool zun_write_reg_double(HKEY key, const wchar_t* name, double value, int32_t decimals);
bool zun_write_reg_rect(HKEY key, const wchar_t* name, const dw::RectL* rect);

// Copies HKEY_CURRENT_USER\sourcePath with everything below it into HKEY_CURRENT_USER\targetPath
// (created when missing). True when both steps succeed.
bool zun_copy_regkey(const wchar_t* sourcePath, const wchar_t* targetPath);

// With a value name: deletes the first value whose name equals it exactly (case-sensitive).
// Without one (null): deletes every value and every sub-key that has no sub-keys of its own.
// True when every deletion succeeded, also when there was nothing to delete.
bool zun_clear_regentry(HKEY key, const wchar_t* valueName);
bool zun_clear_regkey(HKEY key);
// The same on key\subKey; false when it can't be opened.
bool zun_clear_regkey(HKEY key, const wchar_t* subKey, const wchar_t* valueName);

// The names of the key's sub-keys, in the store's order; false only when the key can't be
// queried.
bool zun_enum_regsubkey(HKEY key, std::vector<std::wstring>& names);
// The same on key\subKey; false with names untouched when it can't be opened.
bool zun_enum_regsubkey(HKEY key, const wchar_t* subKey, std::vector<std::wstring>& names);
