#pragma once
// Decoding code page 932 that arrives in chunks (a file read part by part) straight into the
// UTF-16LE bytes an XML parser takes; the characters are those of FromCp932 (codepage.h).
#include <cstddef>
#include <string>
#include <string_view>

namespace dw::platform::text {

// Appends the decoded bytes to `out` and answers how many bytes were decoded. Unless `atEnd`, a
// lead byte that ends the chunk stays undecoded, to be handed in again with the next chunk.
// When given, *invalid is set to the number of codes that became U+FFFD.
std::size_t AppendCp932AsUtf16Le(std::string_view bytes, bool atEnd, std::string& out, std::size_t* invalid = nullptr);

}  // namespace dw::platform::text
