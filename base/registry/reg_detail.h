#pragma once
// Helpers shared by the registry value functions and the typed entries.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dw::registry_detail {

// The C library's _wtoi and _wtoi64: leading white space, an optional sign and the digits that
// follow; 0 when there are none; clamped to the type's range on overflow.
int32_t Wtoi(const wchar_t* text);
int64_t Wtoi64(const wchar_t* text);

// Bytes read as UTF-16 code units, low byte first (a final odd byte is a unit whose high byte
// is 0), up to the first NUL unit or the end.
std::wstring TextFromBytes(std::span<const uint8_t> bytes);

// The UTF-16 code units of the text and of its terminating NUL, low byte first.
std::vector<uint8_t> BytesFromText(const std::wstring& text);

}  // namespace dw::registry_detail
