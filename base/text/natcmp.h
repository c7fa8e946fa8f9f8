#pragma once
// Natural-order comparison: numbers inside texts compare by value (img2 < img10), white space
// is ignored, a run of digits that starts with '0' compares as a fraction (1.010 > 1.01).
// Bytes compare as signed 8-bit values, so every byte from 0x80 up (the double-byte characters
// of code page 932) orders before every ASCII character and before the end of the text.
// Results are -1, 0 or +1; 0 means equal in natural order, not necessarily identical.
#include <cstdint>

// Case-sensitive, on narrow (code page 932) texts. A null text counts as empty.
int32_t strnatcmp(const char* a, const char* b);

// The same with ASCII letters folded to upper case.
int32_t strnatcasecmp(const char* a, const char* b);

// Both texts converted to code page 932 (as zun_wchar2char does), then strnatcmp.
int32_t zun_strnatcmp(const wchar_t* a, const wchar_t* b);

// Both texts converted to code page 932, then strnatcasecmp.
int32_t zun_strnatcasecmp(const wchar_t* a, const wchar_t* b);
