#include "keeper/macros/macro_manager.h"

DW_IMPLEMENT_DYNCREATE(XRCMacroManager, dw::CObject)
