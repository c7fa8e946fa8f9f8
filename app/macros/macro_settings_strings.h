#pragma once
// The texts of the auto string macro definitions and their dialogs that carry a string id, in
// both languages: the built-in defaults (3033-3135), the kind names, the pick lists' headings and
// the messages. 12500-12599 are this library's own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::macros {

enum : uint32_t {
  IDS_COPY_SUFFIX = 2069,            // " copy", with its blank
  IDS_ENTER_SETUP_NAME = 2638,
  IDS_KIND_AREAINQ = 2084,
  IDS_KIND_FIXINQ = 2085,
  IDS_KIND_MOUNTINQ = 2086,
  IDS_KIND_OUTQ = 2104,
  IDS_KIND_INTERS = 2829,
  IDS_KIND_LATERAL = 2830,
  IDS_KIND_GLCHANGE = 2831,
  IDS_KIND_AREAOUTQ = 3236,
  IDS_INTERS_NAME = 3033,            // "Standard"; 3034-3040 main texts, 3041-3054 levels
  IDS_INTERS_SHAPE0 = 3069,          // 3069-3096: the four shape groups, 3097 the separator
  IDS_INTERS_SHAPE_X = 3097,
  IDS_GLCHANGE_NAME = 3098,          // 3099-3107
  IDS_LATERAL_NAME = 3108,           // 3109-3112
  IDS_AREAINQ_NAME = 3115,           // 3116, 3117
  IDS_FIXINQ_NAME = 3118,            // 3119, 3120
  IDS_MOUNTINQ_NAME = 3121,          // 3122
  IDS_OUTQ_NAME = 3123,              // 3124, 3125
  IDS_RESTORE_DEFAULTS = 3126,
  IDS_AREAOUTQ_NAME = 3133,          // 3134, 3135
  IDS_AREAOUTQ_CAPTION = 3250,
  IDS_AREAOUTQ_AREA_DIGITS = 3252,
  IDS_HEADING_NAME = 3268,
  IDS_HEADING_VALUE = 3269,
  IDS_HEADING_DESCRIPTION = 3270,
  IDS_HEADING_OBJECT_NAME = 3279,
  IDS_TIP_MACRO_TEXT = 4028,
  IDS_TIP_MACRO_LIST = 4029,
  IDS_SETTING_FILE_NOT_WRITTEN = 12500,  // %1 the file, %2 the sections, one a line
  IDS_ENTER_UNSIGNED = 12501,
  IDS_INVALID_ARGUMENT = 12502,        // a command refused: nothing selected
};

ModuleHandle MacroSettingsModule();
std::wstring LoadMacroString(uint32_t id);
// The string with %1 and %2 replaced.
std::wstring LoadMacroString(uint32_t id, const std::wstring& arg1, const std::wstring& arg2 = {});

}  // namespace dw::macros
