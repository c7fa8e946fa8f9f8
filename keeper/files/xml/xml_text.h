#pragma once
// The edge between Xerces' UTF-16 texts (XMLCh) and ours (std::wstring, one code point per
// wchar_t). Everything the parser hands over passes through here; nothing goes through a local
// code page, so characters outside code page 932 read back as they were written.
#include <xercesc/util/XercesDefs.hpp>

#include <string>
#include <string_view>

namespace dw::xml {

// UTF-16 to code points; a surrogate pair becomes one character, a lone surrogate U+FFFD.
// A null pointer gives an empty text.
std::wstring ToWString(const XMLCh* text);
std::wstring ToWString(const XMLCh* text, std::size_t length);
// The same into an existing text, whose room is reused (the reader's per-attribute path).
void AssignWString(std::wstring& out, const XMLCh* text);

// True when the UTF-16 text is exactly the name (compared as code points; a null text equals
// nothing).
bool EqualsName(const XMLCh* text, std::wstring_view name);

// Code points to a null-terminated UTF-16 text for the parser's interfaces.
std::u16string ToXmlString(std::wstring_view text);

// ASCII-only case folding comparison, for element and attribute names (which are ASCII in every
// file the system writes); other characters must match exactly.
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);

}  // namespace dw::xml
