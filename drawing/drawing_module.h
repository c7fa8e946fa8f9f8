#pragma once
// dwdrawing's own module and string table (Japanese and English per id), which is all the
// library sets up when it is loaded: the table follows the program's language setting, as the
// English satellite library did. Ids overlap with other libraries' tables, so every text is
// loaded from this module explicitly, under CProfileDrawRcOverride.
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/resource_override.h"

// The module from which dwdrawing loads its texts; null once the library has been unloaded.
dw::ModuleHandle GetDwdrawingModuleHandle();

// Makes dwdrawing's module the current resource module for a scope (every public writer).
class CProfileDrawRcOverride : public ZUResourceOverride {
 public:
  CProfileDrawRcOverride() : ZUResourceOverride(GetDwdrawingModuleHandle()) {}
};

namespace dw::drawing {

enum : uint32_t {
  IDS_DXF_WRITE_FAILED = 170,   // %1: the output path
  IDS_DXF_HEADER_FAILED = 171,  // %1: the header template
  IDS_DXF_TABLE_FAILED = 172,   // %1: the table template
  IDS_DXF_BLOCK_FAILED = 173,   // %1: the block template
  IDS_PER_MILLE = 185,          // the sign that DXF output replaces by an inserted block
  IDS_DEFAULT_FACE = 192,       // the face of system-font texts that name none
  IDS_PEN_NOT_DEFINED = 212,    // %1: the pen type number, %2: its name
  IDS_REVISION_DIVIDE_BY_ZERO = 240,  // %1: the band's title
  IDS_PAGE_REVISION_ZERO = 241,       // a page value corrected by a division by 0
  IDS_BUILD_FAILED_SPAN = 250,        // %1: the route number, %2: the span number, %3: the message
  IDS_BUILD_SPAN_NO_METHOD = 251,     // the failed span has no calculation method
  IDS_BUILD_SPAN_NOT_SET_UP = 252,    // %1: the failed span's calculation method
  IDS_BUILD_BAND_NO_KIND = 253,       // %1: the band's order, %2: its title, %3: its type
  IDS_BUILD_BAND_NOT_DRAWN = 254,     // %1: the band's order, %2: its title
  IDS_LAYING_OUT = 266,               // the progress window of an automatic layout
  IDS_SXF_REFUSED = 270,              // %1: how many entities were not written, %2: the output path
  IDS_SXF_WRITE_FAILED = 271,         // %1: the output path
  IDS_SXF_LAYER_TOO_LONG = 272,       // %1: the layer name
  IDS_SXF_FONT_TOO_LONG = 273,        // %1: the font name
  IDS_FONT_NOT_DEFINED = 274,         // %1: the font type number
  IDS_DXF_TEMPLATE_DAMAGED = 275,       // %1: the template, %2: what is wrong with it
  IDS_DXF_TEMPLATE_EMPTY = 276,         // the template holds nothing
  IDS_DXF_TEMPLATE_CONTROL_BYTE = 277,  // %1: the line number
  IDS_DXF_TEMPLATE_LONG_LINE = 278,     // %1: the line number, %2: the longest line taken
  IDS_DXF_TEMPLATE_NO_GROUP_CODE = 279, // %1: the line number, %2: the line
  IDS_DXF_TEMPLATE_UNPAIRED = 280,      // %1: the line of the group code without a value
  IDS_DXF_TEMPLATE_MISPLACED = 281,     // %1: the line number, %2: the record
  IDS_DXF_TEMPLATE_LEFT_OPEN = 282,     // it ends inside a section or table it opened
  IDS_DXF_TEMPLATE_NO_EOF = 283,        // the last template does not end the file
  IDS_DXF_TEMPLATE_CLOSED = 284,        // it closes the section the page goes on in
};

// The text of the id from dwdrawing's table in the current language (empty for an unknown id).
std::wstring LoadDrawingString(uint32_t id);

// The pattern with each %1 ... %9 replaced by the argument of that position; inserted texts are
// not scanned again.
std::wstring ReplaceArgument(const std::wstring& pattern, const std::wstring& argument);
// The same with %1 ... %9 taken from the arguments in order (a number without an argument
// stays as it is).
std::wstring ReplaceArguments(const std::wstring& pattern, const std::vector<std::wstring>& arguments);

}  // namespace dw::drawing
