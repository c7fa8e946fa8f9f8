#pragma once
// The text form of one root of the settings store (UTF-8; described in docs/registry.md).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/registry/registry_tree.h"

namespace dw::platform::registry::detail {

// The first line of every file of this format.
extern const char kFileHeader[];

// The whole root as text.
std::string WriteTree(const Node& root);

// Reads a whole file into root (emptied first). False with the line number (1-based; 0 for
// the file as a whole) and a description when the text is not a file of this format; an empty
// text is an empty root.
bool ParseTree(std::string_view text, Node& root, int32_t& line, std::wstring& detail);

}  // namespace dw::platform::registry::detail
