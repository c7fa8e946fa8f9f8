#pragma once
// dwwidgets' own module: its string tables (the save confirmation, the dialog texts of the
// progress window and the about box, the docking bar's tip) join the program's search chain
// while the library is loaded. Each area adds its table from a function-local static:
//
//   static const bool registered = dw::AddDwwidgetsStrings(kStrings);
#include <cstdint>
#include <span>
#include <string>

#include "base/app/module.h"

// dwwidgets' module; select it with ZUResourceOverride to load this library's strings.
// Null once the library has been unloaded.
dw::ModuleHandle GetDwwidgetsModuleHandle();

namespace dw {

// Adds a table (which must outlive the library) to dwwidgets' module; false after unloading.
bool AddDwwidgetsStrings(std::span<const StringResource> strings);

// A text of dwwidgets' own table in the current language, whatever module is current.
std::wstring LoadWidgetsString(uint32_t id);

}  // namespace dw
