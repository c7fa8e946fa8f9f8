#pragma once
// The text form of one root of the settings store (UTF-8; described in docs/registry.md).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/registry_tree.h"

namespace dw::platform::registry::detail {

// The first line of every file this version writes, and its last line: a file that lacks the
// end line was cut short (a full disk, a copy that stopped, a crash outside our own saves).
extern const char kFileHeader[];
extern const char kFileEnd[];
// The first line of the earlier format, which had no end line; such files are still read (and
// written in the current format at the next change).
extern const char kFileHeaderWithoutEnd[];

// The whole root as text.
std::string WriteTree(const Node& root);

// Reads a whole file into root (emptied first), in time linear in its length. False with the
// line number (1-based; 0 for the file as a whole) and a description when the text is not a
// complete file of this format: an empty text and a text without its end line are damaged too.
bool ParseTree(std::string_view text, Node& root, int32_t& line, std::wstring& detail);

}  // namespace dw::platform::registry::detail
