#pragma once
// Stack guard that makes a module the current resource module for the duration of a scope:
// a library that loads its own strings or shows its own dialog points the lookup at its own
// module and puts back whatever was current before, also when an exception leaves the scope.
//
//   ZUResourceOverride guard(GetDwbaseModuleHandle());
//   std::wstring text = dw::LoadResString(id);
//
// Guards nest; each restores what was current when it was made.
#include "base/app/module.h"

class ZUResourceOverride {
 public:
  // Saves the current resource module and makes `module` current; a null module means the
  // program's own instance.
  explicit ZUResourceOverride(dw::ModuleHandle module = nullptr);
  // Copies only the saved module: the copy restores the same module when it is destroyed.
  ZUResourceOverride(const ZUResourceOverride& other);
  ZUResourceOverride& operator=(const ZUResourceOverride& other);
  // Makes the saved module current again.
  virtual ~ZUResourceOverride();

 private:
  dw::ModuleHandle m_hSaved;
};
