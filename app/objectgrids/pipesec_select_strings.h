#pragma once
// The texts of the pipe-section code selection dialog (866), in a string table of its own.
#include <cstdint>
#include <string>

#include "base/app/module.h"

namespace dw::objectgrids {

enum : uint32_t {
  IDS_PSS_CAPTION = 12800,     // the dialog's caption
  IDS_PSS_SELECT = 12801,      // button 1
  IDS_PSS_CANCEL = 12802,      // button 2
  IDS_PSS_CLASS_TEXT = 12803,  // a class entry, "[%s] %s": keyword and name
};

ModuleHandle GetPipesecSelectModuleHandle();
std::wstring LoadPipesecSelectString(uint32_t id);

}  // namespace dw::objectgrids
