// The macros of a manhole's new number in the manhole-number transfer, resolved as the profile
// pages resolve them.
#include "app/document/renumber_macros.h"

#include <memory>

#include "drawing/page/draw_page.h"
#include "keeper/macros/macro_args.h"
#include "keeper/macros/macro_manager.h"

namespace dw::doc {

bool ResolveManholeNumberMacros(const CObjectManager* store, int32_t webId, int32_t routeId, int32_t spanId,
                                int32_t nodeId, const XRCArgHeader& arg, std::wstring& text) {
  const CDrawfig* drawfig = nullptr;
  const CCalcfig* calcfig = nullptr;
  CProfileDrawPage::GetDrawFig(store, spanId, &drawfig, &calcfig);
  XRCMacroManager manager;
  manager.SetManager(store);
  manager.SetDrawfig(drawfig);
  manager.SetCalcfig(calcfig);
  manager.SetWebId(static_cast<uint32_t>(webId));
  manager.SetRouteId(static_cast<uint32_t>(routeId));
  manager.SetSpanId(static_cast<uint32_t>(spanId), false);
  manager.SetNodeId(static_cast<uint32_t>(nodeId));
  // A clone per row: the argument names the row's node, the dialog's own stays as it was.
  const std::unique_ptr<XRCArgHeader> clone(arg.Clone());
  auto* pipeObject = dynamic_cast<XRCMacroArgPipeObject*>(clone.get());
  if (pipeObject == nullptr) return false;
  pipeObject->SetPipeObjectId(static_cast<uint32_t>(nodeId));
  pipeObject->SetPipeObjectType(objectdata::NODE);
  std::wstring resolved;
  if (!manager.GetMacroValue(pipeObject, text, resolved)) return false;
  text = resolved;
  return true;
}

}  // namespace dw::doc
