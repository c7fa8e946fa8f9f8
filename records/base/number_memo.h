#pragma once
// Number texts remembered per thread. The design engines read and write the same few hundred
// numbers over and over (a span's levels and sums, its section's shape values, each read many
// times a span and written again by every pass); reading a stored text and formatting a value
// are pure functions of their input, so each thread keeps the latest answers in two small
// tables keyed by the input itself. A hit gives exactly what the full reading or formatting
// gives; a miss costs one comparison more. Nothing is ever invalidated: a changed record simply
// holds another text.
#include <cstddef>
#include <string_view>

namespace dw {

// The number a stored text of one byte a character reads as: ReadPlainDouble's reading
// (record_text.h) where it takes the text, with its answers for texts of 1 to 24 bytes
// remembered, else ReadLeadingDouble's.
double ReadStoredNarrowDouble(const unsigned char* bytes, std::size_t length);

// The text of WritePlainFixed (record_text.h) for the value and decimals, remembered: a view of
// it in this thread's tables, valid until the thread's next call; empty where WritePlainFixed
// gives nullptr, and where the thread has no tables (at its very end), when the caller formats
// the value itself.
std::string_view PlainFixedTextMemo(double value, int decimals) noexcept;

}  // namespace dw
