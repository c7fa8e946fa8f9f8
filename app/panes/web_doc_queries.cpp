// The route tree's queries answered from the open project, and the route records the tree is built
// from.
#include "app/panes/web_doc_queries.h"

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "entities/network/hx_route.h"
#include "keeper/store/object_manager.h"

namespace dw {

namespace {

// Turns ids into stored records and keeps a route tree in step with them. StoredRoute and
// StoredWeb return null for a missing store or an id of 0 or less, and the functions below rely on
// that null instead of checking for themselves. A rebuild reads the header, then the route
// records, and hands both to the tree. Later changes arrive through ApplyWebFrameMessage, which
// looks up the current record where the message carries too little. WriteTreeFloworder goes the
// other way, from the order of the tree back into the store.
const CRoute* StoredRoute(const doc::CHxDoc& doc, int32_t id) {
  CObjectManager* store = doc.GetObjectManager();
  return store != nullptr && id > 0 ? store->GetRouteObjectOriginal(id) : nullptr;
}

// A null result is also how IsWeb tells a web's id from a route's, so the callers that accept both
// kinds try this lookup first.
const CWeb* StoredWeb(const doc::CHxDoc& doc, int32_t id) {
  CObjectManager* store = doc.GetObjectManager();
  return store != nullptr && id > 0 ? store->GetWebObjectOriginal(id) : nullptr;
}

}  // namespace

bool CWebDocQueries::IsRouteStored(int32_t routeId) const { return StoredRoute(m_doc, routeId) != nullptr; }

bool CWebDocQueries::IsWeb(int32_t id) const { return StoredWeb(m_doc, id) != nullptr; }

int32_t CWebDocQueries::IsUpperRoute(int32_t a, int32_t b) const { return m_doc.Network().IsUpperRoute(a, b); }

bool CWebDocQueries::HasUpstream(int32_t id) const {
  if (IsWeb(id)) return m_doc.Network().GetRouteCount(id) > 0;
  const CRoute* route = StoredRoute(m_doc, id);
  if (route == nullptr) return false;
  IdList upstream;
  // Both halves are needed: a failed query and a successful one with an empty list each mean that
  // nothing flows in.
  return m_doc.Network().GetNextRouteIdList(static_cast<int32_t>(route->GetWebId()), id, upstream) && !upstream.empty();
}

// A route has no type of its own here and takes that of its web. An unknown id and a failed lookup
// both give -1, which RouteDropEffectFor treats as a refusal.
int32_t CWebDocQueries::DisposalTypeOf(int32_t id) const {
  int32_t webId = id;
  if (!IsWeb(id)) {
    const CRoute* route = StoredRoute(m_doc, id);
    if (route == nullptr) return -1;
    webId = static_cast<int32_t>(route->GetWebId());
  }
  int32_t type = -1;
  return m_doc.Network().GetWebDisposalType(webId, type) ? type : -1;
}

bool CWebDocQueries::FindRoute(const std::wstring& number, int32_t& routeId) const {
  return m_doc.Network().FindRouteIdByRoutenum(m_webId, number, routeId, 0) != 0;
}

bool CWebDocQueries::IsDownmostConnectnum(int32_t routeId, const std::wstring& number) const {
  return m_doc.Network().IsDownmostConnectnum(m_webId, routeId, number);
}

std::vector<RouteTreeRecord> ReadRouteTreeRecords(const doc::CHxDoc& doc, int32_t webId) {
  std::vector<RouteTreeRecord> records;
  const CObjectManager* store = doc.GetObjectManager();
  if (store == nullptr || StoredWeb(doc, webId) == nullptr) return records;
  // These pointers are borrowed from the store. Everything the tree needs is copied into the
  // records, so the result does not depend on the routes staying alive.
  std::vector<const CRoute*> routes;
  store->GetRouteObjectArrayFromWeb(static_cast<uint32_t>(webId), routes);
  records.reserve(routes.size());
  for (const CRoute* route : routes) {
    RouteTreeRecord record;
    record.id = static_cast<int32_t>(route->GetObjectId());
    record.routenum = route->GetSubAttribute(L"routenum");
    record.connectid = static_cast<int32_t>(route->GetConnectId());
    record.floworder = route->GetSubAttributeInt(L"floworder", 0);
    // The fallback is 1, so a route without a stored "rtstate" counts as linked; a value of 0
    // marks it as waiting.
    record.waiting = route->GetSubAttributeInt(L"rtstate", 1) == 0;
    records.push_back(std::move(record));
  }
  return records;
}

// The header is filled after the lookup has succeeded, so on false the caller's fields keep the
// values they had.
bool ReadWebTreeHeader(const doc::CHxDoc& doc, int32_t webId, WebTreeHeader& header) {
  const CWeb* web = StoredWeb(doc, webId);
  if (web == nullptr) return false;
  header.name = web->GetSubAttribute(L"webname");
  header.endName = web->GetSubAttribute(L"wbendrname");
  header.disposalType = static_cast<int32_t>(web->GetDisposalType());
  return true;
}

int32_t RebuildRouteTreeFromDocument(CRouteTreeModel& tree, const doc::CHxDoc& doc, int32_t webId) {
  WebTreeHeader header;
  if (!ReadWebTreeHeader(doc, webId, header)) {
    tree.Clear();
    return 0;
  }
  const int32_t current = doc.GetCurRouteId();
  const CRoute* route = StoredRoute(doc, current);
  // The current route may lie in another web or be gone from the store. Either case passes 0
  // instead of an id this tree has no item for.
  const int32_t selected = route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId ? current : 0;
  return tree.Rebuild(header.name, webId, header.disposalType, ReadRouteTreeRecords(doc, webId), selected);
}

}  // namespace dw

namespace dw {

WebFrameMessageResult ApplyWebFrameMessage(CRouteTreeModel& tree, doc::CHxDoc& doc, int32_t webId,
                                           const doc::CFrameMessage& message) {
  using R = WebFrameMessageResult;
  // Handled ahead of the root check because this message may be what creates the root. The
  // messages below work on an existing tree and are ignored without one.
  if (message.message == kWebFrameWebAdded) {
    const auto* record = dynamic_cast<const CWeb*>(message.record);
    // A cast of a null or different record gives null, and the name then comes from the message
    // text.
    const std::wstring name = record != nullptr ? record->GetSubAttribute(L"webname") : message.text;
    const CWeb* stored = StoredWeb(doc, message.lParam);
    tree.WebAdded(name, message.lParam, stored != nullptr,
                  stored != nullptr ? static_cast<int32_t>(stored->GetDisposalType()) : -1);
    return R::kChanged;
  }
  if (tree.Root() == nullptr) return R::kIgnored;
  const int32_t id = message.lParam;
  switch (message.message) {
    case kWebFrameWebRenamed:
      return tree.SetLabel(webId, message.text) ? R::kChanged : R::kIgnored;
    case kWebFrameRouteAdded: {
      const CRoute* route = StoredRoute(doc, id);
      // A route of another web is ignored, so its item cannot land in this tree.
      if (route == nullptr || static_cast<int32_t>(route->GetWebId()) != webId) return R::kIgnored;
      RouteTreeRecord record;
      record.id = id;
      record.routenum = route->GetSubAttribute(L"routenum");
      record.connectid = static_cast<int32_t>(route->GetConnectId());
      record.floworder = route->GetSubAttributeInt(L"floworder", 0);
      record.waiting = route->GetSubAttributeInt(L"rtstate", 1) == 0;
      return tree.AddRoute(record) != nullptr ? R::kChanged : R::kIgnored;
    }
    case kWebFrameRouteRenamed:
      return tree.SetLabel(id, message.text) ? R::kChanged : R::kIgnored;
    case kWebFrameRouteDeleting:
      // No store lookup here: the item is found by its id in the tree, so the deletion does not
      // depend on the record still being present.
      return tree.DeleteRoute(id, static_cast<int>(message.wParam)) != nullptr ? R::kChanged : R::kIgnored;
    case kWebFrameRouteSelected: {
      CRouteTreeModel::Item* item = tree.FindRoute(id);
      if (item == nullptr) return R::kIgnored;
      tree.Select(item);
      return R::kChanged;
    }
    case kWebFrameRouteReconnected: {
      const CRoute* route = StoredRoute(doc, id);
      if (route == nullptr) return R::kIgnored;
      const bool waiting = route->GetSubAttributeInt(L"rtstate", 1) == 0;
      return tree.MoveRoute(id, static_cast<int32_t>(route->GetConnectId()), waiting) ? R::kChanged : R::kIgnored;
    }
    case kWebFrameFlowOrder:
      // An id of 0 stands for the web and so for the root. The write covers one level and sends no
      // hint, so handling a message does not broadcast another.
      return WriteTreeFloworder(tree, doc, id == 0 ? webId : id, false, false, nullptr) ? R::kChanged : R::kIgnored;
    case kWebFrameRouteMarked:
      if (tree.FindRoute(id) == nullptr) return R::kIgnored;
      tree.SetWaiting(id, message.wParam != 0);
      return R::kChanged;
    default:
      return R::kIgnored;
  }
}

bool WriteTreeFloworder(const CRouteTreeModel& tree, doc::CHxDoc& doc, int32_t id, bool recursive, bool notify,
                        const void* sender) {
  const CRouteTreeModel::Item* root = tree.Root();
  // Both 0 and the web's own id choose the root; other ids are searched among the routes. Without
  // a root the search runs on the tree as it is, and a null item ends in false below.
  const CRouteTreeModel::Item* item = root != nullptr && (id == 0 || id == root->data) ? root : tree.FindRoute(id);
  CObjectManager* store = doc.GetObjectManager();
  if (item == nullptr || store == nullptr) return false;
  for (const auto& [routeId, order] : tree.RenumberFloworder(item, recursive)) {
    CRoute* record = store->GetRouteObjectOriginal(routeId);
    // A route the tree still shows but the store no longer holds is passed over, and the rest are
    // still written.
    if (record == nullptr) continue;
    CHxRoute route(record);
    // Unchanged routes cost neither a write nor a hint. With stored orders 1, 3, 2 and a tree
    // order of 1, 2, 3, the first is skipped and the other two are written.
    if (route.GetFloworder() == order) continue;
    route.SetFloworder(order);
    route.flush();
    // Sent after the flush. The hint carries a pointer to a local wrapper that ends with this pass
    // of the loop, so a receiver must not keep it.
    if (notify) doc.BroadcastHint(sender, doc::kHintChanged | doc::kHintRoute, &route);
  }
  return true;
}

}  // namespace dw
