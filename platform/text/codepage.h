#pragma once
// Conversion between the in-memory texts (std::wstring, one code point per wchar_t) and the
// byte encodings the data files use: code page 932 (Shift-JIS) and UTF-16 little-endian.
// The work is done by iconv (code page 932 is decoded through tables built once from iconv's
// answers for every code); nothing here touches the process locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace dw::platform::text {

// True for a byte that starts a double-byte character of code page 932 (0x81-0x9F, 0xE0-0xFC).
bool IsCp932LeadByte(unsigned char byte);

// Encodes as code page 932. A character the code page can't hold becomes '?' (the code page's
// default character) and, when given, *unmappable is set to the number of such characters.
std::string ToCp932(std::wstring_view text, std::size_t* unmappable = nullptr);

// True when every character of the text has a code page 932 form.
bool IsCp932Representable(std::wstring_view text);
// True when the text encoded as code page 932 decodes as the same text: every character has a
// form of its own there, not '?' nor a look-alike (U+301C comes back as U+FF5E).
bool KeptByCp932(std::wstring_view text);

// Decodes code page 932 bytes. An invalid or truncated sequence becomes U+FFFD; when given,
// *invalid is set to the number of such places.
std::wstring FromCp932(std::string_view bytes, std::size_t* invalid = nullptr);
// The same into a text whose room is used again (a reader decoding line after line).
void FromCp932(std::string_view bytes, std::wstring& out, std::size_t* invalid = nullptr);
// The same decoding straight into UTF-16LE bytes (no byte-order mark), as an XML parser takes them.
std::string Cp932ToUtf16Le(std::string_view bytes, std::size_t* invalid = nullptr);

// UTF-16 little-endian bytes, without a byte-order mark. Characters above U+FFFF become
// surrogate pairs.
std::string ToUtf16Le(std::wstring_view text);

// Decodes UTF-16LE bytes (no byte-order mark expected). Unpaired surrogates and an odd
// trailing byte become U+FFFD; when given, *invalid counts them.
std::wstring FromUtf16Le(std::string_view bytes, std::size_t* invalid = nullptr);

// UTF-8, for paths, the terminal and the toolkits.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes, std::size_t* invalid = nullptr);

// A file name's bytes as text and back without loss: a name is bytes, and one made under another
// encoding holds bytes that are not UTF-8. Each such byte b becomes U+DC00 + b (an unpaired low
// surrogate U+DC80..U+DCFF, which no decoded text holds) and goes back to the byte; the rest is
// UTF-8 both ways. ToPathBytes(FromPathBytes(b)) == b for any bytes b.
std::wstring FromPathBytes(std::string_view bytes);
std::string ToPathBytes(std::wstring_view text);
// Whether the text holds such a byte of a file name.
bool HoldsPathBytes(std::wstring_view text);

// Number of UTF-16 code units the text takes (characters above U+FFFF count two).
std::size_t Utf16Length(std::wstring_view text);

}  // namespace dw::platform::text
