// The three channels of a network notice (the views, the main frame, the web frames), the
// current web and route, and the frame-side commands that go with them.
//
// Every network edit of the document announces itself the same way: the views get the
// object-change code as a hint with the object's wrapper (the sending view excluded), the main
// frame and its panes get NotifyObjectChange, and the frames showing the object's web get a
// private message, sent synchronously so that a frame's handler sees the records as the document
// left them.
#include <set>

#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "app/document/hx_doc.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// Private messages of the frames.
enum : uint32_t {
  WM_WEB_ADDED = 0x501,
  WM_ROUTE_ADDED = 0x502,
  WM_WEB_RENAMED = 0x504,
  WM_ROUTE_RENAMED = 0x505,
  WM_WEB_DELETING = 0x506,
  WM_ROUTE_DELETING = 0x507,
  WM_ROUTE_SELECTED = 0x50C,
  WM_ROUTE_REMOVED = 0x50E,
  WM_FLOW_ORDER = 0x50F,
  WM_ROUTE_RECONNECTED = 0x510,
  WM_ROUTE_ROWS = 0x512,
  WM_ROUTE_MARKED = 0x514,
};

// The message SendToWebFrame sends for a code: the changed bit first, the others whole.
uint32_t WebFrameMessage(uint32_t code) {
  if ((code & kHintChanged) != 0) return (code >> 24) == kSubRoutenum ? WM_ROUTE_RENAMED : WM_ROUTE_ROWS;
  switch (code) {
    case kHintAdded: return WM_ROUTE_ADDED;
    case kHintDeleting: return WM_ROUTE_DELETING;
    case kHintRemovedById: return WM_ROUTE_REMOVED;
    case kHintSelected: return WM_ROUTE_SELECTED;
    case kHintReconnected: return WM_ROUTE_RECONNECTED;
    case kHintFlowOrder: return WM_FLOW_ORDER;
    case kHintMarked: return WM_ROUTE_MARKED;
    default: return 0;
  }
}

}  // namespace

void CHxDoc::SetObjectManager(std::unique_ptr<CObjectManager> store) {
  m_pObjectManager = std::move(store);
  m_curWebId = 0;
  m_curRouteId = 0;
  int32_t projectId = 0;
  m_projectId = m_pObjectManager != nullptr && m_pObjectManager->GetProjectId(projectId) ? projectId : 0;
}

void CHxDoc::UpdateViews(const void* sender, uint32_t code, const CHxObject* object) {
  if (m_pViews != nullptr) m_pViews->UpdateAllViews(sender, CObjectHint::FromCode(code), object);
}

void CHxDoc::NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) {
  if (m_pViews != nullptr) m_pViews->NotifyObjectChange(sender, flags, record, extra);
}

int64_t CHxDoc::SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam) {
  if (m_pViews == nullptr) return 0;
  CFrameMessage sent;
  sent.message = message;
  sent.wParam = wParam;
  sent.text = text;
  sent.lParam = lParam;
  return m_pViews->SendToMainFrame(sent);
}

void CHxDoc::NotifyObjectFrames(const CHxObject& object, int32_t type, uint32_t code) {
  if (m_pFrames == nullptr || m_pObjectManager == nullptr) return;
  CFrameMessage sent;
  sent.lParam = object.id();
  int32_t webId = 0;
  if (type == 1) {
    const auto* web = dynamic_cast<const CHxWeb*>(&object);
    if (web == nullptr) return;
    webId = object.id();
    if (code == kHintChanged) {
      sent.message = WM_WEB_RENAMED;
      sent.text = web->GetWebname();
    } else if (code == kHintAdded) {
      sent.message = WM_WEB_ADDED;
      sent.record = m_pObjectManager->GetWebObjectOriginal(object.id());
    } else if (code == kHintDeleting) {
      sent.message = WM_WEB_DELETING;
    }
  } else if (type == 2) {
    const auto* route = dynamic_cast<const CHxRoute*>(&object);
    if (route == nullptr) return;
    webId = route->GetWebid();
    if (code == kHintChanged) {
      sent.message = WM_ROUTE_RENAMED;
      sent.text = route->GetRoutenum();
    } else if (code == kHintAdded) {
      sent.message = WM_ROUTE_ADDED;
      sent.record = m_pObjectManager->GetRouteObjectOriginal(object.id());
    } else if (code == kHintDeleting) {
      sent.message = WM_ROUTE_DELETING;
      sent.wParam = static_cast<int64_t>(route->GetXData());
    }
  }
  if (sent.message == 0) return;
  // Several views may share a frame: each frame hears the notice once.
  std::set<int32_t> sentTo;
  for (const CViewFrame& view : m_pFrames->ListViews()) {
    if (!view.dataView || !view.visible || view.activeWebId != webId) continue;
    if (sentTo.insert(view.frameId).second) m_pFrames->SendToFrame(view.frameId, sent);
  }
}

int64_t CHxDoc::SendToWebFrame(const CPipeObject* record, uint32_t code, const CFrameMessage& param, int32_t webId) {
  if (m_pFrames == nullptr) return 0;
  int32_t target = webId;
  CFrameMessage sent = param;
  sent.lParam = 0;
  if (record != nullptr) {
    const auto* route = dynamic_cast<const CRoute*>(record);
    target = route != nullptr ? static_cast<int32_t>(route->GetWebId()) : Network().GetWebIdOfObject(record->GetObjectId());
    sent.lParam = static_cast<int32_t>(record->GetObjectId());
  }
  sent.message = WebFrameMessage(code);
  for (const CViewFrame& view : m_pFrames->ListViews()) {
    if (!view.webView || view.activeWebId != target) continue;
    return sent.message == 0 ? 0 : m_pFrames->SendToFrame(view.frameId, sent);
  }
  return 0;
}

void CHxDoc::SetCurrentRoute(const void* sender, int32_t routeId, bool notify) {
  m_curRouteId = routeId;
  if (routeId == 0 || m_pObjectManager == nullptr) return;
  CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  if (route == nullptr) return;
  if (CWeb* webRecord = m_pObjectManager->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()))) {
    CHxWeb web(webRecord);
    web.SetWebcurrentrouteid(routeId);
    web.flush();
  }
  if (notify) {
    SendToWebFrame(route, kHintSelected, {}, 0);
    NotifyChange(sender, kHintSelected | kHintRoute, route, 0);
  }
}

void CHxDoc::SetCurrentWeb(const void* sender, int32_t webId, bool notify) {
  m_curWebId = webId;
  if (m_curRouteId != 0 && m_pObjectManager != nullptr) {
    const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(m_curRouteId);
    if (route == nullptr || static_cast<int32_t>(route->GetWebId()) != webId) m_curRouteId = 0;
  }
  if (m_pObjectManager == nullptr) return;
  if (webId != 0) {
    if (notify) NotifyChange(sender, kHintSelected | kHintWeb, m_pObjectManager->GetWebObjectOriginal(webId), 0);
  } else {
    NotifyChange(sender, kHintSelected | kHintProject, m_pObjectManager->GetProjectObjectOriginal(), 0);
  }
}

void CHxDoc::ApplyCellMoveMode() {
  if (m_pViews != nullptr) m_pViews->SetGridCursorDirection(m_settings.GetCellMoveMode() == 1 ? 3 : 1);
}

void CHxDoc::ShowMessageId(uint32_t id) { Line(LoadDocString(id), true); }

}  // namespace dw::doc
