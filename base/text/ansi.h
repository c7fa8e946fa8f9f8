#pragma once
// The program's texts in the ANSI code page of the files and CAD outputs (code page 932,
// Shift-JIS), and Unicode scalar notation for characters a file's code page can't hold.
// The conversions are local: the process locale is never changed.
#include <cstdint>
#include <memory>
#include <string>

// The text in code page 932 as a terminated byte array owned by the caller; characters the code
// page can't hold become '?'. A null text gives an empty array.
std::unique_ptr<char[]> zun_wchar2char(const wchar_t* text);

// 1 when the code page 932 form of the text holds a double-byte character, else 0. Characters
// the code page can't hold count as single-byte.
int32_t zun_exist_zenkaku(const wchar_t* text);

// Writes the text as Unicode scalar notation, "U+0041" per UTF-16 unit and "U+01f600" for a
// surrogate pair, nothing between the items; with withBackslash each item starts with '\'.
// With keepIfCodePage932 the text comes back unchanged when code page 932 holds all of it.
// A surrogate that is not part of a pair is written on its own as "U+d800".
std::wstring zun_UTF16BEtoScalar(const wchar_t* text, bool keepIfCodePage932, bool withBackslash);
