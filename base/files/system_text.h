#pragma once
// Small services the programs use everywhere: a memory block for the clipboard, the system's
// text for an error number, a date and time text for a number of seconds, a themed colour and
// an emptiness test for a size.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/registry/reg_types.h"

// A zero-filled block of size bytes holding a copy of data, to hand to the clipboard;
// nullopt when the memory can't be had (or data is null while size is not 0).
std::optional<std::vector<uint8_t>> zun_make_gmemblock(const void* data, uint32_t size);

// The system's text for an error number (an errno value here); empty when the system has none.
std::wstring zun_errorcode_to_errormsg(uint32_t code);

// The local date and time of seconds since the epoch (plus the current time when fromNow) as
// "%F %R" (2024-03-05 14:07). False with an empty text for a time before 1970 or beyond the
// year 3000.
bool zun_ConvertSec2Day(int32_t seconds, bool fromNow, std::wstring& text);

// A colour of the visual style (0x00BBGGRR); without one, light grey 0xDCDCDC. The themed
// colours belong to the toolkit; the headless library has none.
uint32_t zun_GetSysColor(int32_t colorIndex, void* window, const wchar_t* classList);

// True when both the width and the height are 0 (also for no size at all).
bool zun_IsSizeEmpty(const dw::SIZE* size);
