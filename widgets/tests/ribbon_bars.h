#pragma once
// Finding a ribbon's button bars in a window test.
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>

// The first button bar below `ribbon` (depth first) that holds a button of the toolkit id, or
// null (also for a null ribbon).
inline wxRibbonButtonBar* RibbonButtonBarWith(wxWindow* ribbon, int toolkitId) {
  if (ribbon == nullptr) return nullptr;
  for (wxWindow* child : ribbon->GetChildren()) {
    auto* bar = dynamic_cast<wxRibbonButtonBar*>(child);
    if (bar && bar->GetItemById(toolkitId)) return bar;
    if (wxRibbonButtonBar* below = RibbonButtonBarWith(child, toolkitId)) return below;
  }
  return nullptr;
}
