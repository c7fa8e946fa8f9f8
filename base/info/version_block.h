#pragma once
// The version block that every module of the suite carries (built in from the project's one
// version, see dw_add_version_block), found by the module's file path, and queried the way the
// version resources of a Windows module are: "\" for the fixed numbers,
// "\VarFileInfo\Translation" for the language and code-page pairs, and
// "\StringFileInfo\<language><code page>\<name>" for a text.
//
// The block is text: a first line "DW-VERSION-BLOCK 1", then lines
//   FILEVERSION a.b.c.d / PRODUCTVERSION a.b.c.d / TRANSLATION 0411 04b0 /
//   STRING 041104b0 Name=value / END
// It lives in the ELF section ".dw_version" of the module file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/app/module.h"

namespace dw {

// The raw version block of a module file.
// False when the file can't be read, is not an ELF file, or has no version block.
bool ReadVersionBlock(const std::filesystem::path& file, std::vector<uint8_t>& block);

struct FixedVersion {
  uint32_t fileVersionMS = 0;  // major << 16 | minor
  uint32_t fileVersionLS = 0;  // build << 16 | revision
  uint32_t productVersionMS = 0;
  uint32_t productVersionLS = 0;
};

// The fixed numbers ("\").
// False when the block has no FILEVERSION line.
bool QueryFixedVersion(std::span<const uint8_t> block, FixedVersion& version);

// The language and code-page pairs ("\VarFileInfo\Translation"), in the block's order.
// False when the block has no translation list.
bool QueryTranslations(std::span<const uint8_t> block, std::vector<std::pair<uint16_t, uint16_t>>& pairs);

// A text of the string tables: subBlock is "\StringFileInfo\<8 hex digits>\<name>" (the
// digits in either case).
// False when the block has no such value.
bool QueryVersionString(std::span<const uint8_t> block, std::wstring_view subBlock, std::wstring& value);

// The file of a loaded module: the program's own file for the instance module or a module
// named like the program, else the loaded shared library lib<name>.so.
// False when no loaded file belongs to the module.
bool GetModuleFilePath(ModuleHandle module, std::filesystem::path& file);

// The file of dwbase itself.
// Empty when it can't be had.
std::filesystem::path GetDwbaseFilePath();

}  // namespace dw
