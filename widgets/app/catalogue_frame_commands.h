#pragma once
// The file and help commands both catalogue editors' frames carry, with the toolkit's standard
// command numbers; a frame derives from this beside its window class and adds its own commands.
#include "widgets/app/toolkit_command_ids.h"

struct CatalogueFrameCommands {
  enum : int {
    ID_NEW = ToolkitCommandId(57600),
    ID_OPEN = ToolkitCommandId(57601),
    ID_SAVE = ToolkitCommandId(57603),
    ID_SAVE_AS = ToolkitCommandId(57604),
    ID_MRU_FIRST = ToolkitCommandId(57616),
    ID_EXIT = ToolkitCommandId(57665),
    ID_ABOUT = ToolkitCommandId(57664),
    ID_HELP = ToolkitCommandId(57666),
  };
};
