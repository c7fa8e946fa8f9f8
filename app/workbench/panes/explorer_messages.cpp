// The explorer's answers to the frame's relayed messages (objects added, relabelled, changed,
// deleted, selected elsewhere) and the pane's commands.
#include <memory>

#include "app/document/doc_network.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

namespace dw::panes {

namespace {

// Change codes of the senders, in the top byte of the notice's flags.
constexpr uint32_t Code(uint32_t code) { return code << 24; }

// Modes 0, 4, 5 and 6 open a newly added span; in the others it stays as the insertion left it.
bool ExpandsAddedSpan(int32_t mode) { return mode == 0 || (mode >= 4 && mode <= 6); }

}  // namespace

// Turns each message into a change of the tree, looking the object up in the store by its id.
// Mostly 1 means handled and 0 means ignored or not possible, but some cases answer 0 after doing
// their work, so the result is no reliable sign of a change.
intptr_t CProjectExplorerModel::OnShellMessage(const shell::CShellMessage& message) {
  using namespace shell;
  // What the message changed may show in the tip of the item under the pointer.
  ForgetHover();
  // While the tree is being built, a message is kept as a copy and answered with 0, so that no
  // handler inserts or deletes items in a half-made tree.
  if (m_building) {
    m_heldMessages.push_back(message);
    return 0;
  }
  ITreeControl& tree = Control();
  // Null without a document; the cases that read records test for it before use.
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  const uint32_t id = message.objectId;
  const auto key = static_cast<int32_t>(id);
  // Answers 1 whether or not the id has an item in the tree.
  const auto deleteItem = [&](uint32_t objectId) {
    tree.DeleteItem(m_tree.FindItemById(objectId));
    return intptr_t{1};
  };
  switch (message.id) {
    case WM_PROJECT_ADDED:
      if (store == nullptr) return 0;
      return InsertProjectItem(store->GetProjectObjectOriginal(), true, true) != kNoItem ? 1 : 0;
    case WM_PROJECT_CLOSED:
      Clear();
      return 1;
    case WM_PROJECT_TEXT:
      if (tree.GetRootItem() != kNoItem) tree.SetItemText(tree.GetRootItem(), message.text);
      return 1;
    case WM_WEB_ADDED: {
      const CWeb* web = store != nullptr ? store->GetWebObjectOriginal(key) : nullptr;
      if (web == nullptr) return 0;
      return InsertWebItem(web, web->GetDisposalType(), kNoItem, true, true) != kNoItem ? 1 : 0;
    }
    case WM_WEB_TEXT:
    case WM_ROUTE_TEXT:
    case WM_INTERS_TEXT:
      // Webs, routes, crossing facilities and spans pass true as the last argument, the point
      // kinds below pass false.
      SetItemLabel(id, message.text, true);
      return 1;
    case WM_INTPOS_TEXT:
    case WM_LATERAL_TEXT:
    case WM_GLCHANGE_TEXT:
      SetItemLabel(id, message.text, false);
      return 1;
    case WM_WEB_DELETED:
    case WM_ROUTE_DELETED:
    case WM_NODE_DELETED:
    case WM_INTERS_DELETED:
    case WM_INTPOS_DELETED:
    case WM_LATERAL_DELETED:
    case WM_GLCHANGE_DELETED:
      return deleteItem(id);
    case WM_OBJECT_REMOVED:
      // This message carries the id of the removed object in extra, not in objectId.
      return deleteItem(static_cast<uint32_t>(message.extra));
    case WM_ROUTE_ADDED: {
      CRoute* route = store != nullptr ? store->GetRouteObjectOriginal(key) : nullptr;
      if (route == nullptr) return 0;
      const CWeb* web = store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId()));
      // A missing web is answered with 1, unlike a missing route, although nothing is inserted in
      // either case.
      if (web == nullptr) return 1;
      InsertRouteItem(*m_doc, route, web->GetDisposalType(), route->GetWebId(), m_tree.FindItemById(route->GetWebId()),
                      m_mode, false);
      return 1;
    }
    case WM_SPAN_ADDED:
      return OnSpanAdded(message, id);
    case WM_SPAN_TEXT: {
      SetItemLabel(id, message.text, true);
      // A span's new text also leads to a re-check of the points below it, whose position checks
      // work with span numbers. The span's own status is not computed again.
      RefreshSpanChildren(m_tree.FindItemById(id));
      return 1;
    }
    case WM_SPAN_CHANGED:
      return OnSpanChanged(message);
    case WM_SPAN_DELETED:
      return 0;  // the item stays until the next rebuild
    case WM_NODE_ADDED: {
      if (store == nullptr) return 0;
      // Here extra is the id of the span and objectId that of the node. The web is reached by
      // climbing from span to route to web; a gap at any step leaves web null, so the one test
      // below covers the whole chain.
      const CSpan* span = store->GetSpanObjectOriginal(message.extra);
      const CRoute* route = span != nullptr ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
      const CWeb* web = route != nullptr ? store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
      if (web == nullptr) return 0;
      // The last argument tells the node's end of the span: 1 if it is the upper node, otherwise
      // 2.
      InsertNodeItem(*m_doc, web->GetDisposalType(), id, route->GetWebId(), span->GetObjectId(), kNoItem,
                     span->GetUpperNodeId() == id ? 1 : 2);
      return 1;
    }
    case WM_NODE_TEXT:
      return OnNodeText(id);
    case WM_INTERS_ADDED:
      return 1;
    case WM_INTPOS_ADDED: {
      CIntPos* point = store != nullptr ? store->GetIntPosObjectOriginal(key) : nullptr;
      if (point == nullptr) return 0;
      int32_t facilityId = 0;
      int32_t spanId = 0;
      m_doc->Network().ResolveIntPosSpan(point, nullptr, &facilityId, &spanId);
      const CInters* facility = store->GetIntersObjectOriginal(facilityId);
      // Both ids start at 0 and still hold it if the lookup finds nothing, so 0 means the crossing
      // has no place in the tree.
      if (facilityId == 0 || spanId == 0 || facility == nullptr) return 0;
      InsertCrossingItem(*m_doc, facility, point, static_cast<uint32_t>(spanId), kNoItem, false);
      return 1;
    }
    case WM_INTPOS_CHANGED: {
      const uint32_t code = message.changeCode;
      // Only these four codes make the item anew. The answer is 0 in any case, also after a
      // successful Reinsert.
      if (code == Code(4) || code == Code(6) || code == Code(9) || code == Code(12)) Reinsert(kKindIntPos, id);
      return 0;
    }
    case WM_LATERAL_ADDED: {
      CLateral* lateral = store != nullptr ? store->GetLateralObjectOriginal(key) : nullptr;
      if (lateral == nullptr) return 0;
      const int32_t spanId = m_doc->Network().ResolveLateralSpan(lateral);
      if (spanId == 0) return 0;
      InsertPointItem(*m_doc, kKindLateral, lateral, static_cast<uint32_t>(spanId), kNoItem, false);
      return 1;
    }
    case WM_LATERAL_CHANGED: {
      CLateral* lateral = store != nullptr ? store->GetLateralObjectOriginal(key) : nullptr;
      if (lateral == nullptr) return 0;
      // Code 7 leaves the lateral where it is and only checks it again. Any other code may have
      // moved it to another span, so its item is made anew.
      if (message.changeCode == Code(7)) {
        RefreshItemStatus(m_tree.FindItemById(id), lateral, *m_doc, true);
        return 1;
      }
      return Reinsert(kKindLateral, id);
    }
    case WM_GLCHANGE_ADDED:
      return OnGlChangeAdded(message);
    case WM_GLCHANGE_CHANGED:
      Reinsert(kKindGlChange, id);
      return 0;
    case WM_SECTION_CATALOGUE_CHANGED:
      return OnSectionCatalogueChanged();
    case WM_CALCULATION_DONE:
      // A calculation designs the document's current web: its branch alone is made again.
      if (!tree.HasWindow()) return 0;
      // Without a document the web id passed on is 0.
      RefreshWebItems(m_doc, m_doc != nullptr ? static_cast<uint32_t>(m_doc->GetCurWebId()) : 0);
      return 1;
    case WM_OBJECT_SELECTED: {
      // Selections are followed only while the link view is on. A message that this pane sent
      // itself is ignored, or its own selection would come back to it.
      if (!m_bLinkView || message.sender == m_handle) return 0;
      // Id 0 stands for no object, so it is passed on as kNoItem and not searched for.
      const TreeItem item = id == 0 ? kNoItem : m_tree.FindItemById(id);
      return tree.SelectItem(item) ? 1 : 0;
    }
    default:
      return 0;
  }
}

// Inserts the branch of one span below its route's item, which must already be in the tree.
// OnSpanChanged also calls it to place a span anew, after deleting the old item. The message
// itself is not read; only spanId counts.
intptr_t CProjectExplorerModel::OnSpanAdded(const shell::CShellMessage&, uint32_t spanId) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  CSpan* span = store != nullptr ? store->GetSpanObjectOriginal(static_cast<int32_t>(spanId)) : nullptr;
  if (span == nullptr) return 0;
  const uint32_t routeId = span->GetRouteId();
  const TreeItem routeItem = m_tree.FindItemById(routeId);
  const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(routeId));
  const CWeb* web = route != nullptr ? store->GetWebObjectOriginal(static_cast<int32_t>(route->GetWebId())) : nullptr;
  if (routeItem == kNoItem || web == nullptr) return 0;
  RecordPtrList<const CSpan> spans;
  // The list of the route's spans is handed to the insertion along with the span itself.
  store->GetSpanObjectListFromRoute(routeId, false, spans, true);
  bool childFound = false;
  const TreeItem item = InsertSpanBranch(*m_doc, span, web->GetDisposalType(), route->GetWebId(), routeId, routeItem,
                                         childFound, &spans, m_mode, true);
  // Expanding comes last because the children exist only once the whole branch is inserted. The
  // answer is 1 even if the insertion gave no item.
  if (item != kNoItem && ExpandsAddedSpan(m_mode) && Control().ItemHasChildren(item)) Control().Expand(item);
  return 1;
}

// Re-checks the points directly below a span. Node items match no case, so their record stays null
// and they are skipped. The item data holds the object's id, and the item's kind tells which store
// lookup fits it.
void CProjectExplorerModel::RefreshSpanChildren(TreeItem spanItem) {
  if (spanItem == kNoItem || m_doc == nullptr) return;
  CObjectManager& store = *m_doc->GetObjectManager();
  ITreeControl& tree = Control();
  for (TreeItem child = tree.GetChildItem(spanItem); child != kNoItem; child = tree.GetNextSiblingItem(child)) {
    const auto key = static_cast<int32_t>(tree.GetItemData(child));
    CPipeObject* record = nullptr;
    switch (m_tree.GetItemKind(child)) {
      case kKindIntPos: record = store.GetIntPosObjectOriginal(key); break;
      case kKindLateral: record = store.GetLateralObjectOriginal(key); break;
      case kKindGlChange: record = store.GetGlChangeObjectOriginal(key); break;
      default: break;
    }
    if (record != nullptr) RefreshItemStatus(child, record, *m_doc, true);
  }
}

// The change code decides how much is redone: 6 and 11 re-check the span and its points, 8
// exchanges the lower node, 12 places the branch anew, and any other code just shows the stored
// status again.
intptr_t CProjectExplorerModel::OnSpanChanged(const shell::CShellMessage& message) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  CSpan* span = store != nullptr ? store->GetSpanObjectOriginal(static_cast<int32_t>(message.objectId)) : nullptr;
  if (span == nullptr) return 0;
  ITreeControl& tree = Control();
  const TreeItem item = m_tree.FindItemById(message.objectId);
  const uint32_t code = message.changeCode;
  if (code == Code(6) || code == Code(11)) {
    if (item == kNoItem) return 0;
    RefreshItemStatus(item, span, *m_doc, true);
    RefreshSpanChildren(item);
    return 1;
  }
  // Finds the lower node's item by ruling out the upper one. With node items 10 and 20 and a span
  // that now runs from 10 to 30, item 10 matches the upper node, so the item holding 20 is given
  // id 30. If neither item matches the upper node, nothing is changed.
  if (code == Code(8)) {
    TreeItem nodes[2] = {kNoItem, kNoItem};
    int count = 0;
    // Points can stand among the children, so only nodes are counted; stopping at two keeps the
    // index within the array.
    for (TreeItem child = tree.GetChildItem(item); child != kNoItem && count < 2; child = tree.GetNextSiblingItem(child)) {
      if (m_tree.GetItemKind(child) == kKindNode) nodes[count++] = child;
    }
    if (count < 2) return 0;
    TreeItem other = kNoItem;
    if (tree.GetItemData(nodes[0]) == span->GetUpperNodeId()) {
      other = nodes[1];
    } else if (tree.GetItemData(nodes[1]) == span->GetUpperNodeId()) {
      other = nodes[0];
    }
    // An item that already holds the lower node's id is left alone.
    if (other != kNoItem && tree.GetItemData(other) != span->GetLowerNodeId()) {
      m_tree.SetItemObject(other, span->GetLowerNodeId(), kKindNode);
    }
    return 1;
  }
  if (code == Code(12)) {
    // The span's branch is placed anew; its old item goes first, or the tree would show the
    // span twice and a search by id would find the stale copy.
    tree.DeleteItem(item);
    return OnSpanAdded(message, message.objectId);
  }
  if (item == kNoItem) return 0;
  // Without a re-check: the status on the record is taken as it stands.
  RefreshItemStatus(item, span, *m_doc, false);
  return 1;
}

// Relabels every item of a node. One node can be the lower end of one span and the upper end of
// the next, so the walk goes through the whole tree and does not stop at the first match. It
// relies on the fixed depth of web, route, span and node.
intptr_t CProjectExplorerModel::OnNodeText(uint32_t nodeId) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  const CNode* node = store != nullptr ? store->GetNodeObjectOriginal(static_cast<int32_t>(nodeId)) : nullptr;
  if (node == nullptr) return 0;
  // The label is mholeno, or manholecode if that is empty. If both are empty, the text depends on
  // the node's place under each span and is chosen at the item.
  std::wstring label = node->GetSubAttribute(L"mholeno");
  if (label.empty()) label = node->GetSubAttribute(L"manholecode");
  ITreeControl& tree = Control();
  const TreeItem root = tree.GetRootItem();
  for (TreeItem web = tree.GetChildItem(root); web != kNoItem; web = tree.GetNextSiblingItem(web)) {
    for (TreeItem route = tree.GetChildItem(web); route != kNoItem; route = tree.GetNextSiblingItem(route)) {
      for (TreeItem span = tree.GetChildItem(route); span != kNoItem; span = tree.GetNextSiblingItem(span)) {
        int32_t number = 0;
        for (TreeItem child = tree.GetChildItem(span); child != kNoItem; child = tree.GetNextSiblingItem(child)) {
          if (m_tree.GetItemKind(child) != kKindNode) continue;
          // Counted before the id is compared, so that number is the node's place among the span's
          // nodes and not among the matches.
          ++number;
          if (tree.GetItemData(child) != nodeId) continue;
          // A fresh copy for each item: the same unnamed node may need the downstream text under
          // one span and the upstream text under the next.
          std::wstring text = label;
          if (text.empty()) {
            const uint32_t fallback = number == 1 ? uint32_t{IDS_UPSTREAM_MANHOLE} : number == 2 ? uint32_t{IDS_DOWNSTREAM_MANHOLE} : 2828u;
            text = LoadPaneString(fallback);
          }
          tree.SetItemText(child, text);
          // Each match is selected in turn, so the last one in tree order stays selected.
          tree.SelectItem(child);
        }
      }
    }
  }
  return 1;
}

// Moves a point by deleting its item and inserting a new one under the span it now resolves to. It
// serves crossings, laterals and GlChange points; any kind other than the first two is looked up
// as a GlChange.
intptr_t CProjectExplorerModel::Reinsert(int32_t kind, uint32_t id) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  ITreeControl& tree = Control();
  const TreeItem item = m_tree.FindItemById(id);
  if (store == nullptr) return 0;
  const auto key = static_cast<int32_t>(id);
  CPipeObject* record = kind == kKindIntPos    ? static_cast<CPipeObject*>(store->GetIntPosObjectOriginal(key))
                        : kind == kKindLateral ? static_cast<CPipeObject*>(store->GetLateralObjectOriginal(key))
                                               : static_cast<CPipeObject*>(store->GetGlChangeObjectOriginal(key));
  // Only a lateral goes on without an item, so one that had no place before can get one now.
  if (item == kNoItem && kind != kKindLateral) return 0;
  // A crossing without a record keeps its item. For the other two kinds the item is deleted below
  // even if the record is gone.
  if (record == nullptr && kind == kKindIntPos) return 0;
  // Has to be read before the deletion, after which the old item can no longer be asked; the new
  // item takes the selection over.
  const bool wasSelected = item != kNoItem && tree.GetSelectedItem() == item;
  tree.DeleteItem(item);
  if (record == nullptr) return 0;
  if (kind == kKindIntPos) {
    auto* point = static_cast<CIntPos*>(record);
    int32_t facilityId = 0;
    int32_t spanId = 0;
    m_doc->Network().ResolveIntPosSpan(point, nullptr, &facilityId, &spanId);
    const CInters* facility = store->GetIntersObjectOriginal(facilityId);
    // The old item is already gone here, so a crossing that does not resolve to a facility and a
    // span ends up without an item.
    if (facilityId == 0 || spanId == 0 || facility == nullptr) return 0;
    InsertCrossingItem(*m_doc, facility, point, static_cast<uint32_t>(spanId), kNoItem, wasSelected);
    return 1;
  }
  const int32_t spanId = kind == kKindLateral ? m_doc->Network().ResolveLateralSpan(static_cast<CLateral*>(record))
                                              : m_doc->Network().ResolveGlChangeSpan(static_cast<CGlChange*>(record));
  // As with crossings, a point that belongs to no span stays out of the tree.
  if (spanId == 0) return 0;
  InsertPointItem(*m_doc, kind, record, static_cast<uint32_t>(spanId), kNoItem, wasSelected);
  return 1;
}

intptr_t CProjectExplorerModel::OnGlChangeAdded(const shell::CShellMessage& message) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  CGlChange* point = store != nullptr ? store->GetGlChangeObjectOriginal(static_cast<int32_t>(message.objectId)) : nullptr;
  if (point == nullptr) return 0;
  const int32_t spanId = m_doc->Network().ResolveGlChangeSpan(point);
  // Span id 0 means the point lies on no span, and nothing is inserted.
  if (spanId == 0) return 0;
  InsertPointItem(*m_doc, kKindGlChange, point, static_cast<uint32_t>(spanId), kNoItem, false);
  return 1;
}

// Re-checks what depends on the section catalogue: spans for a missing section and their margin,
// laterals for a missing section. Crossings and GlChange points use no section and are passed
// over. Webs and routes come from the store, spans and laterals from the tree, so only objects
// with an item are refreshed.
intptr_t CProjectExplorerModel::OnSectionCatalogueChanged() {
  ITreeControl& tree = Control();
  if (!tree.HasWindow() || m_doc == nullptr) return 0;
  CObjectManager& store = *m_doc->GetObjectManager();
  IdList webs;
  store.GetWebIdList(webs);
  for (const int32_t webId : webs) {
    IdList routes;
    store.GetRouteIdList(webId, routes);
    for (const int32_t routeId : routes) {
      const TreeItem routeItem = m_tree.FindItemById(static_cast<uint32_t>(routeId));
      // A route can be in the store without having an item; it is skipped and the pass goes on.
      if (routeItem == kNoItem) continue;
      for (TreeItem spanItem = tree.GetChildItem(routeItem); spanItem != kNoItem;
           spanItem = tree.GetNextSiblingItem(spanItem)) {
        CSpan* span = store.GetSpanObjectOriginal(static_cast<int32_t>(tree.GetItemData(spanItem)));
        // Unlike a route without an item, a missing record ends the whole pass with 0. Items
        // refreshed before that keep their new status.
        if (span == nullptr || store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) == nullptr) return 0;
        RefreshItemStatus(spanItem, span, *m_doc, true);
        for (TreeItem child = tree.GetChildItem(spanItem); child != kNoItem; child = tree.GetNextSiblingItem(child)) {
          if (m_tree.GetItemKind(child) != kKindLateral) continue;
          CLateral* lateral = store.GetLateralObjectOriginal(static_cast<int32_t>(tree.GetItemData(child)));
          if (lateral == nullptr) return 0;
          RefreshItemStatus(child, lateral, *m_doc, true);
        }
      }
    }
  }
  return 1;
}

// ---- commands ----

bool CProjectExplorerModel::CanOpenView() const {
  const TreeItem item = Control().GetSelectedItem();
  // The root is left out, since OnOpenView has views only for the kinds below it.
  return Control().HasWindow() && item != kNoItem && item != Control().GetRootItem();
}

bool CProjectExplorerModel::CanOpenCloseItem() const {
  const TreeItem item = Control().GetSelectedItem();
  return Control().HasWindow() && item != kNoItem && Control().ItemHasChildren(item);
}

bool CProjectExplorerModel::CanMoveUp() const {
  const TreeItem item = Control().GetSelectedItem();
  const int32_t kind = m_tree.GetItemKind(item);
  // Only these three kinds can move, the same ones for which Move exchanges the order. The first
  // sibling has nowhere to go up to.
  return Control().HasWindow() && item != kNoItem && (kind == kKindSpan || kind == kKindRoute || kind == kKindWeb) &&
         Control().GetPrevSiblingItem(item) != kNoItem;
}

bool CProjectExplorerModel::CanMoveDown() const {
  const TreeItem item = Control().GetSelectedItem();
  const int32_t kind = m_tree.GetItemKind(item);
  return Control().HasWindow() && item != kNoItem && (kind == kKindSpan || kind == kKindRoute || kind == kKindWeb) &&
         Control().GetNextSiblingItem(item) != kNoItem;
}

// Opens the view that fits the selected item's kind and then goes to the object's row. The value
// in levels is the climb from the item to its web: 1 from a route, 2 from a span, 3 from a node or
// point below a span. GoToRow therefore gets the web's id along with the object's own.
void CProjectExplorerModel::OnOpenView() {
  const TreeItem item = Control().GetSelectedItem();
  if (item == kNoItem || m_doc == nullptr) return;
  const int32_t kind = m_tree.GetItemKind(item);
  const uint32_t id = Control().GetItemData(item);
  int32_t command = 0;
  int32_t levels = 0;
  switch (kind) {
    case kKindNode: {
      const TreeItem webItem = Ancestor(item, 3);
      // A flow end node has a command of its own and no row to go to, so the method ends here. The
      // test needs the web's id, hence the climb of three levels.
      if (m_doc->Network().IsFlowEndNode(static_cast<int32_t>(Control().GetItemData(webItem)), static_cast<int32_t>(id))) {
        m_host.PostCommand(32848);
        return;
      }
      command = 32797;
      levels = 3;
      break;
    }
    case kKindSpan: command = m_nSpanViewKind == 1 ? 32841 : 32796; levels = 2; break;
    case kKindRoute: command = 32795; levels = 1; break;
    // A web needs no row: the command alone is enough.
    case kKindWeb: m_host.SendCommand(32794); return;
    case kKindGlChange: command = 32801; levels = 3; break;
    case kKindInters:
    case kKindIntPos: command = 32800; levels = 3; break;
    case kKindLateral: command = 32802; levels = 3; break;
    default: return;
  }
  // The command goes first, because GoToRow then looks for the row under the same command number.
  m_host.SendCommand(command);
  if (id != 0) m_host.GoToRow(command, static_cast<int32_t>(Control().GetItemData(Ancestor(item, levels))), id);
}

// Fills in the message only if an item is selected; on false the caller's message is untouched. A
// parentId of 0 means that the item has no parent.
bool CProjectExplorerModel::PropertyRequest(shell::CShellMessage& message) const {
  const TreeItem item = Control().GetSelectedItem();
  if (item == kNoItem) return false;
  message = shell::CShellMessage(shell::WM_PROPERTY_REQUEST);
  message.kind = m_tree.GetItemKind(item);
  message.objectId = Control().GetItemData(item);
  const TreeItem parent = Control().GetParentItem(item);
  message.parentId = parent == kNoItem ? 0 : Control().GetItemData(parent);
  return true;
}

// Moves the selected branch past its neighbour in the tree first, then exchanges the two records'
// order values so that the next build gives the same sequence.
void CProjectExplorerModel::Move(bool up) {
  ITreeControl& tree = Control();
  const TreeItem item = tree.GetSelectedItem();
  if (item == kNoItem || (up ? !CanMoveUp() : !CanMoveDown())) return;
  const TreeItem other = up ? tree.GetPrevSiblingItem(item) : tree.GetNextSiblingItem(item);
  // The copy is inserted after this item. Among A, B and C, moving C up passes B and inserts after
  // A; moving B up finds nothing before A, so kInsertFirst is used. Moving down inserts right
  // after the neighbour.
  TreeItem after = other;
  if (up) {
    after = tree.GetPrevSiblingItem(other);
    if (after == kNoItem) after = kInsertFirst;
  }
  const TreeItem copy = CopyBranch(item, tree.GetParentItem(item), after);
  // The original is still in place here, so a failed copy loses nothing.
  if (copy == kNoItem) return;
  // The kind and both ids must be read before the deletion below, because they come from the old
  // items.
  const int32_t kind = m_tree.GetItemKind(item);
  const auto a = static_cast<int32_t>(tree.GetItemData(item));
  const auto b = static_cast<int32_t>(tree.GetItemData(other));
  tree.DeleteItem(item);
  tree.SelectItem(copy);
  // Without a document the tree keeps the move, but no order is stored.
  if (m_doc == nullptr) return;
  CObjectManager& store = *m_doc->GetObjectManager();
  CPipeObject* first = nullptr;
  CPipeObject* second = nullptr;
  uint32_t hintKind = 0;
  if (kind == kKindSpan) {
    first = store.GetSpanObjectOriginal(a);
    second = store.GetSpanObjectOriginal(b);
    // A moved span would not stay in its place if spans were sorted by anything but their order,
    // so that sorting is switched on and the host is told to store it. Routes and webs have no
    // such switch here.
    m_bSpansByOrder = true;
    m_host.StoreSpansByOrder(true);
    hintKind = 0x4;
  } else if (kind == kKindRoute) {
    first = store.GetRouteObjectOriginal(a);
    second = store.GetRouteObjectOriginal(b);
    hintKind = 0x2;
  } else if (kind == kKindWeb) {
    first = store.GetWebObjectOriginal(a);
    second = store.GetWebObjectOriginal(b);
    hintKind = 0x1;
  }
  if (first == nullptr || second == nullptr) return;
  // Kept aside because the next line overwrites it: orders 3 and 4 become 4 and 3.
  const int32_t firstOrder = first->GetSubAttributeInt(L"order", 0);
  first->WriteSubAttribute(L"order", FormatW(L"%d", second->GetSubAttributeInt(L"order", 0)));
  second->WriteSubAttribute(L"order", FormatW(L"%d", firstOrder));
  // The new order is part of the project: saved with it, and the other views re-sort.
  m_doc->SetModifiedFlag(true);
  // Both records have changed, so the views are told once for each. For a span the hint is 0x10000
  // | 0x4, which is 0x10004.
  for (CPipeObject* record : {first, second}) {
    // The wrapper lives for one turn of the loop only, so a view may use the pointer during the
    // call but must not keep it.
    std::unique_ptr<CHxObject> wrapper;
    if (kind == kKindSpan) wrapper = std::make_unique<CHxSpan>(static_cast<CSpan*>(record));
    if (kind == kKindRoute) wrapper = std::make_unique<CHxRoute>(static_cast<CRoute*>(record));
    if (kind == kKindWeb) wrapper = std::make_unique<CHxWeb>(static_cast<CWeb*>(record));
    m_host.UpdateAllViews(0x10000 | hintKind, wrapper.get());
  }
}

void CProjectExplorerModel::OnOpenCloseItem() {
  ITreeControl& tree = Control();
  const TreeItem item = tree.GetSelectedItem();
  if (item == kNoItem) return;
  if (tree.IsExpanded(item)) {
    tree.Collapse(item);
  } else {
    ExpandBranch(item);
    // Comes after the expansion, which can push the item out of sight.
    tree.EnsureVisible(item);
  }
}

// Searches onward from the selected item. Each turn first asks FindItemByText at the current item,
// then steps to the next visible item and tests that one itself. The loop ends at a match or when
// no visible item is left; the selection changes only on a match.
bool CProjectExplorerModel::FindNext(const std::wstring& pattern, bool matchCase, bool wholeWord) {
  ITreeControl& tree = Control();
  TreeItem at = tree.GetSelectedItem();
  if (at == kNoItem) return false;
  for (;;) {
    if (const TreeItem found = FindItemByText(at, pattern, matchCase, wholeWord); found != kNoItem) {
      tree.SelectItem(found);
      tree.EnsureVisible(found);
      return true;
    }
    at = tree.GetNextVisibleItem(at);
    // The search does not wrap round to the top: the user is told that the end was reached.
    if (at == kNoItem) {
      m_host.ShowMessage(LoadPaneString(IDS_SEARCHED_TO_END));
      return false;
    }
    if (ItemMatches(at, pattern, matchCase, wholeWord)) {
      tree.SelectItem(at);
      tree.EnsureVisible(at);
      return true;
    }
  }
}

// Builds the tree again in the current mode and leaves the project's profile as it is.
void CProjectExplorerModel::OnRefresh() { RebuildTree(m_doc, m_mode, true, true); }

// The display mode is kept in the project's profile, so choosing one marks the document as
// modified. There is no test for an unchanged mode: choosing the same one again also marks the
// document and rebuilds the tree.
void CProjectExplorerModel::OnDisplayModeChanged(int32_t mode) {
  if (m_doc == nullptr || m_doc->GetObjectManager() == nullptr) return;
  CObjectManager& store = *m_doc->GetObjectManager();
  CFileProfile profile = store.GetProfileObject();
  profile.WriteSubAttribute(L"treedispmode", FormatW(L"%d", mode));
  // The attribute was written to the local profile object, so it has to be handed back to the
  // store.
  store.SetProfileObject(profile);
  m_doc->SetModifiedFlag(true);
  RebuildTree(m_doc, mode, true, false);
}

}  // namespace dw::panes
