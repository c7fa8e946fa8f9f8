// The data views' decisions without a toolkit: which ribbon context category a view shows when
// activated or left.
#include "app/grids/grid_view_rules.h"

namespace dw {

void HxActivateMainRibbonCategory(IHxViewRibbon& ribbon) {
  if (ribbon.IsMinimised()) return;
  const int32_t index = ribbon.RememberedMainCategory();
  if (index >= 0 && ribbon.IsCategoryVisible(index)) ribbon.ActivateCategory(index);
}

namespace {

// Back to the normal category when a context one is active, then no context shown.
void HideContextTabs(IHxViewRibbon& ribbon) {
  if (ribbon.IsContextActive()) HxActivateMainRibbonCategory(ribbon);
  ribbon.HideContexts();
  ribbon.Relayout();
}

}  // namespace

void HxActivateRibbonContextCategory(IHxViewRibbon& ribbon, int32_t contextId, bool activate) {
  if (contextId == 0) {
    if (activate) HideContextTabs(ribbon);
    return;
  }
  if (!activate) {
    if (ribbon.IsContextShown(contextId)) HideContextTabs(ribbon);
    return;
  }
  if (ribbon.IsContextShown(contextId)) return;
  bool contextWasActive = false;
  if (ribbon.IsContextActive()) {
    HxActivateMainRibbonCategory(ribbon);
    contextWasActive = true;
  }
  ribbon.HideContexts();
  ribbon.ShowContext(contextId);
  ribbon.Relayout();
  if ((contextWasActive || ribbon.ActivatesContextTab()) && !ribbon.IsMinimised()) ribbon.ActivateContext(contextId);
}

}  // namespace dw
