// The document windows' decisions without the toolkit: current web and route, title, closing with a
// web.
#include "app/shell/model/child_frame_rules.h"

#include "app/shell/model/frame_strings.h"
#include "app/shell/model/frame_document.h"

namespace dw::shell {

void OnChildFrameActivated(IFrameDocument* document, IChildFrameView* view, const void* sender) {
  if (!document || !view) return;
  const int32_t webId = view->GetWebId();
  if (webId == 0) return;
  const int32_t frameRoute = view->GetCurrentRouteId();
  // Remembered before SetCurrentWeb can make the two equal. The grid may follow the document's
  // route only if the web was current beforehand.
  const bool webWasCurrent = document->GetCurrentWebId() == webId;
  if (!webWasCurrent && document->HasOperation(DocOperation::SetCurrentWeb)) {
    document->SetCurrentWeb(webId, sender, true);
  }
  if (!document->HasOperation(DocOperation::SetCurrentRoute)) return;
  if (frameRoute == 0) {
    if (document->GetCurrentRouteId() != 0) document->SetCurrentRoute(0, sender, false);
    return;
  }
  // Read after the web switch, so the comparison uses the route the document has now. With an
  // unchanged web, frame route 5 and document route 8, the grid moves to 8 if it has that row;
  // otherwise the document takes 5.
  const int32_t documentRoute = document->GetCurrentRouteId();
  if (frameRoute == documentRoute) return;
  // The grid follows the document when it can show the document's route.
  if (webWasCurrent && documentRoute != 0 && view->GotoRouteRow(documentRoute)) return;
  document->SetCurrentRoute(frameRoute, sender, false);
}

std::wstring ChildFrameTitle(bool webFrame, int32_t viewWebId, const std::wstring& webName, const std::wstring& text,
                             const std::wstring& current) {
  if (!webFrame) return text;
  if (viewWebId == 0) return current;
  // The web name goes in first although it is shown last: "A" and "Plan" give "Plan of Web(A)".
  return FormatFrameString(LoadFrameString(IDS_CHILD_TITLE_OF_WEB), {webName, text});
}

bool ChildFrameClosesForDeletedWeb(bool hasDataView, int32_t viewWebId, uint32_t deletedWebId) {
  if (!hasDataView) return deletedWebId == 0;
  // The ids are compared as unsigned, so a data view without a web (0) also closes for id 0.
  return static_cast<uint32_t>(viewWebId) == deletedWebId;
}

}  // namespace dw::shell
