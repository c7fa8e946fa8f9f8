#pragma once
// The process-wide file-output messages: what went wrong or was changed while records were
// written (values converted for the file's code page, characters or names that XML can't hold,
// failed writes). The file writer empties the list before it writes a file and hands a copy to
// its caller afterwards. The list is guarded: the auto-save worker writes records on its own
// thread while the program may write a file on another.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Replaces the contents of the list with a copy of the messages.
void GetFileOutErrorString(std::vector<std::wstring>& messages);
// Empties the message list.
void ClearFileOutErrorString();

namespace dw {

// Appends one message to the list.
void AddFileOutErrorString(std::wstring message);

// True when the text is a name that can stand as an element name in the data files: an XML
// name without a colon (a colon would make namespace-aware readers take it for a prefix).
bool IsXmlElementName(std::wstring_view name);

// True when XML 1.0 allows the character in a document.
constexpr bool IsXmlChar(wchar_t c) {
  const auto cp = static_cast<uint32_t>(c);
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
         (cp >= 0x10000 && cp <= 0x10FFFF);
}

}  // namespace dw
