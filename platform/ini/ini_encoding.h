#pragma once
// How a settings file's bytes are read, shared by the reader and the writer so that a file is
// written back in the encoding it was read in. A settings file declares nothing, so:
//  - a UTF-16LE or UTF-8 byte-order mark names its encoding;
//  - without a mark, bytes that hold something beyond ASCII and are valid UTF-8 throughout
//    (no stray continuation byte, no overlong form, no surrogate) are UTF-8: text written in
//    code page 932 almost never is, as its lead bytes 0x81-0x9F can never start a UTF-8
//    character; only half-width kana pairs (0xC2-0xDF then 0xA1-0xBF) can, so the writer
//    writes a file whose code-page bytes would read as UTF-8 in UTF-8;
//  - everything else, ASCII-only files and new files included, is code page 932.
#include <string>

namespace dw::platform::ini {

enum class IniEncoding { Cp932, Utf8, Utf8Bom, Utf16LeBom };

// The file's encoding by the rules above, with its content decoded.
IniEncoding DecodeIni(const std::string& bytes, std::wstring& content);

}  // namespace dw::platform::ini
