#pragma once
// The plot spooling library's window side in a toolkit program: the busy cursor while a plot
// file is sent to a printer or a port. Install once per program with dw::SetPlotHooks.
#include "base/app/plot_hooks.h"

namespace dw {

class CWxPlotHooks : public IPlotHooks {
 public:
  // Nested begins show the cursor until the outermost end.
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
};

}  // namespace dw
