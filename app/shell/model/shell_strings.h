#pragma once
// The main program's own texts (both languages), in its module's string table.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::shell {

enum : uint32_t {
  IDS_EXTERNAL_PROGRAM_FAILED = 2373,
  IDS_RECOVERED_FROM_AUTOSAVE = 2634,
  IDS_AUTOSAVE_NOT_FOUND = 2635,
  IDS_LAUNCH_MANHOLE_DB_EDITOR = 2943,
  IDS_LAUNCH_PIPE_SECTION_DB_EDITOR = 2944,
  IDS_LAUNCH_LONGITUDINAL_FORMAT_EDITOR = 2945,
  IDS_LAUNCH_LONGITUDINAL_SECTION_VIEWER = 2946,
  IDS_LAUNCH_CLASSIC = 2947,
  IDS_OPEN_SUPPORT_FOLDER = 2948,
  // The program's own.
  IDS_RECOVERY_COPY_KEPT = 9301,  // %1 the auto-save file of the previous run
  IDS_COMMAND_LINE_HELP = 9302,
};

// The program's module, made on first use.
ModuleHandle GetShellModuleHandle();
// The text of an id of the program's table in the language in effect.
std::wstring LoadShellString(uint32_t id);

}  // namespace dw::shell
