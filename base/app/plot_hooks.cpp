/*
 * Keeps the process-wide hooks in one atomic pointer, where null stands for a static object with
 * the base class's defaults.
 */
#include "base/app/plot_hooks.h"

#include <atomic>

namespace dw {
namespace {

std::atomic<IPlotHooks*> g_plotHooks{nullptr};

IPlotHooks& InertPlotHooks() {
  static IPlotHooks inert;
  return inert;
}

}  // namespace

IPlotHooks& GetPlotHooks() {
  IPlotHooks* hooks = g_plotHooks.load();
  return hooks ? *hooks : InertPlotHooks();
}

void SetPlotHooks(IPlotHooks* hooks) { g_plotHooks.store(hooks); }

}  // namespace dw
