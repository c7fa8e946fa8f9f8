#pragma once
// dwbase's own module: its string tables join the program's search chain while the library is
// loaded. It is made when the library is loaded and goes away when it is unloaded.
//
// Each area of dwbase adds its table where it is first needed, from a function-local static,
// so that the order in which the library's files are initialised does not matter:
//
//   const bool kRegistered = dw::AddDwbaseStrings(kSupportStrings);
#include <span>

#include "base/app/module.h"

// dwbase's module, not the program's: select it with ZUResourceOverride to load dwbase's own
// strings. Null once the library has been unloaded.
dw::ModuleHandle GetDwbaseModuleHandle();

namespace dw {

// Adds a string table (which must outlive the library) to dwbase's module. Returns true, or
// false once the library has been unloaded.
bool AddDwbaseStrings(std::span<const StringResource> strings);

}  // namespace dw
