/*
 * Maps the plot hooks to the toolkit's counted busy cursor, ignoring an end that has no begin.
 */
#include "widgets/app/wx_plot_hooks.h"

#include <wx/utils.h>

namespace dw {

void CWxPlotHooks::BeginWaitCursor() { wxBeginBusyCursor(); }

void CWxPlotHooks::EndWaitCursor() {
  if (wxIsBusy()) wxEndBusyCursor();
}

}  // namespace dw
