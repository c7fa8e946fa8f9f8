#pragma once
// CDwkeeperResourceOverride: while it lives, dwkeeper's own module is the current resource
// module, so the strings and dialogs the library loads are its own even where another library
// uses the same ids. It puts back whatever module was current when it was made; guards nest.
#include "base/app/resource_override.h"

class CDwkeeperResourceOverride : public ZUResourceOverride {
 public:
  CDwkeeperResourceOverride();
  ~CDwkeeperResourceOverride() override;
  CDwkeeperResourceOverride(const CDwkeeperResourceOverride&) = delete;
  CDwkeeperResourceOverride& operator=(const CDwkeeperResourceOverride&) = delete;
};
