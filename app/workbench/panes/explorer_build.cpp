// The explorer's tree: the rebuild in its twelve display modes, the web numbering, the inserts
// of single items with their labels, and the branch operations (copy, expand, find by text).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/document/doc_network.h"
#include "app/workbench/panes/explorer_model.h"
#include "app/workbench/panes/pane_strings.h"
#include "base/text/fold_string.h"
#include "base/text/format.h"
#include "entities/network/hx_points.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/span.h"

namespace dw::panes {

namespace {

// Fills and edits the tree of a project's webs, routes, spans and the points on them, for a
// display mode from 0 to 11. Full rebuilds and refreshes of one web both run inside RunBuild,
// which puts off requests that arrive during a build. A full build descends from project to web,
// route and span; the route step then prunes what the mode leaves empty. A refresh builds the same
// branch in a memory tree, then adjusts the shown items or swaps the branch. GatherCrossings must
// run before the routes go in, and its maps live only as long as the build. Without them, the item
// inserts ask the document directly.
constexpr size_t kCopyTextLimit = 260;
// A rebuild over more spans than this shows its progress, span by span.
constexpr size_t kProgressSpans = 1000;

// The fallback string is loaded only when the text is empty, so a record without a name still gets
// a readable row.
std::wstring Or(const std::wstring& text, uint32_t fallback) { return text.empty() ? LoadPaneString(fallback) : text; }

// Which children a span shows in the mode, and what the mode prunes.
bool ShowsNodes(int32_t mode) { return mode < 4 || mode > 6; }
// Modes 4, 5 and 6 each single out one kind: crossings in 4, laterals in 5, ground level changes
// in 6, all without nodes. The other modes show nodes and all three kinds. A change to one of
// these four tests has to fit the other three and the early returns in InsertSpanBranch.
bool ShowsCrossings(int32_t mode) { return mode != 5 && mode != 6; }
bool ShowsLaterals(int32_t mode) { return mode != 4 && mode != 6; }
bool ShowsGlChanges(int32_t mode) { return mode != 4 && mode != 5; }
// Spans open in the full view and in the single-kind modes. Where this is false, InsertRouteItem
// neither expands spans nor collects the childless ones for removal.
bool ExpandsSpans(int32_t mode) { return mode == 0 || (mode >= 4 && mode <= 6); }
// Mode 3 prunes without expanding spans, so there only a route that has no span items at all goes;
// the spans themselves stay.
bool PrunesRoutes(int32_t mode) { return mode == 0 || (mode >= 3 && mode <= 6); }

// Modes 7 and 8 each leave out one route type, so a route with an empty rttype shows in both.
// Modes 9 to 11 ask for an exact rtattrib, so a route with an empty one shows in none of them.
bool RouteShownInMode(const CRoute& route, int32_t mode) {
  const std::wstring type = route.GetSubAttribute(L"rttype");
  const std::wstring attribute = route.GetSubAttribute(L"rtattrib");
  switch (mode) {
    case 7: return type != L"1";
    case 8: return type != L"0";
    case 9: return attribute == L"0";
    case 10: return attribute == L"1";
    case 11: return attribute == L"2";
    default: return true;
  }
}

}  // namespace

// Each level's base image is followed by five variants, one for each disposal type from 0 to 4:
// type 0 gives level + 1 and type 4 gives level + 5. A type outside that range keeps the base
// image. The project image and those from kImageCrossing up have no variants and come back
// unchanged, so the image constants must keep this spacing.
int32_t LevelImage(int32_t level, int32_t disposalType) {
  if (level == kImageProject || level >= kImageCrossing) return level;
  if (disposalType >= 0 && disposalType <= 4) return level + 1 + disposalType;
  return level;
}

CProjectExplorerModel::CProjectExplorerModel(ITreeControl& control, IExplorerHost& host) : m_tree(control), m_host(host) {}

// The inserts here all end in this method, which ties the record's id and kind to the new item.
// FindItemById, the comparison of branches and the restoring of the selection rely on that tie, so
// an item put in around it would be lost to them.
TreeItem CProjectExplorerModel::Insert(TreeItem parent, const std::wstring& text, int32_t image, uint32_t id,
                                       int32_t kind, TreeItem after, int32_t overlay) {
  const TreeItem item = Control().InsertItem(parent, after, text, image, overlay);
  if (item == kNoItem) return kNoItem;
  m_tree.SetItemObject(item, id, kind);
  return item;
}

// Without keepExpansion the item simply opens. With it, the remembered ids decide, and an item
// whose id is not among them is collapsed. Callers use it once the children are in.
void CProjectExplorerModel::ExpandOrRestore(TreeItem item, uint32_t id, bool keepExpansion) {
  if (!keepExpansion || m_tree.IsExpandedId(id)) {
    Control().Expand(item);
  } else {
    Control().Collapse(item);
  }
}

// Only one request is kept while a build runs: a later one replaces an earlier one, so several
// requests in a row cost one more rebuild, with the last arguments.
void CProjectExplorerModel::RebuildTree(doc::CHxDoc* document, int32_t mode, bool focus, bool keepExpansion) {
  ForgetHover();  // the items are made again
  // A long rebuild's progress window lets the program's events run while the tree is half
  // built: a rebuild asked for meanwhile follows this one, and the messages that came meanwhile
  // are handled after it, as they would be had the rebuild not let them run.
  if (m_building) {
    m_rebuildAgain = PendingRebuild{document, mode, focus, keepExpansion};
    return;
  }
  RunBuild([&] { BuildTree(document, mode, focus, keepExpansion); });
}

// Rebuilds one web's branch when that is possible and falls back to the whole tree when
// BuildWebItems declines. During a running build the request becomes a full rebuild in the current
// mode, without taking focus and with the expansion kept.
void CProjectExplorerModel::RefreshWebItems(doc::CHxDoc* document, uint32_t webId) {
  ForgetHover();  // the web's items are made again
  if (m_building) {
    m_rebuildAgain = PendingRebuild{document, m_mode, false, true};
    return;
  }
  RunBuild([&] {
    if (document == nullptr || !BuildWebItems(*document, webId)) BuildTree(document, m_mode, false, true);
  });
}

// Keeps m_building set from the first build through all that follow it, so a request made by an
// event in any of them lands in m_rebuildAgain instead of starting a build inside a build.
void CProjectExplorerModel::RunBuild(const std::function<void()>& build) {
  m_building = true;
  build();
  // A loop and not a single check, since the follow-up build can let events run too and be asked
  // for yet another. The request is copied and the slot emptied before building; emptied
  // afterwards, it would wipe out a request that came during that build.
  while (m_rebuildAgain) {
    const PendingRebuild again = *m_rebuildAgain;
    m_rebuildAgain.reset();
    BuildTree(again.document, again.mode, again.focus, again.keepExpansion);
  }
  m_building = false;
  // The list is moved out and m_building lowered before the messages are handled, because handling
  // one may start a new build that fills m_heldMessages again while this loop is still running.
  const std::vector<shell::CShellMessage> held = std::move(m_heldMessages);
  m_heldMessages.clear();
  for (const shell::CShellMessage& message : held) OnShellMessage(message);
}

// Does the full rebuild and expects RunBuild around it. Without a document, store or project, the
// tree is left empty and the wait cursor is taken back.
void CProjectExplorerModel::BuildTree(doc::CHxDoc* document, int32_t mode, bool focus, bool keepExpansion) {
  ITreeControl& tree = Control();
  if (!tree.HasWindow()) return;
  m_host.SetWaitCursor(true);
  // The selection is remembered by record id, as the item handle is worthless once the items are
  // deleted. An id of 0 means there is nothing to select again.
  const TreeItem selected = tree.GetSelectedItem();
  const uint32_t selectedId = selected == kNoItem ? 0 : tree.GetItemData(selected);
  tree.DeleteAllItems();
  m_mode = mode;
  // Forgetting the ids first makes a rebuild without keepExpansion start afresh, so a later one
  // that keeps expansion does not bring back older states.
  if (!keepExpansion) m_tree.ClearExpandedIds();
  CObjectManager* store = document != nullptr ? document->GetObjectManager() : nullptr;
  const TreeItem root = store != nullptr ? InsertProjectItem(store->GetProjectObjectOriginal(), false, false) : kNoItem;
  if (root == kNoItem) {
    m_host.SetWaitCursor(false);
    return;
  }
  ++m_projectBuilds;
  m_tree.SetBusy(true);
  m_buildSpans = 0;
  // The limit itself does not count: 1000 spans build without a window, 1001 with one.
  if (const size_t spans = store->GetSpanDb().GetCount(); spans > kProgressSpans) {
    m_buildProgress = GetUserInterface().CreateProgress(LoadPaneString(IDS_BUILDING_TREE));
    // A tree built half-way would hide what the project holds: the build goes to its end.
    m_buildProgress->OfferNoCancel();
    m_buildProgress->SetRange(0, static_cast<int32_t>(std::min<size_t>(spans, INT32_MAX)));
    m_buildProgress->PeekAndPump();
  }
  // Places every crossing once for the whole project. InsertSpanBranch then looks its crossings up
  // instead of asking the document to place them again for each span.
  GatherCrossings(*document);
  IdList webIds;
  store->GetWebIdList(webIds);
  int32_t number = 1;
  TreeItem webToSelect = kNoItem;
  uint32_t webToSelectId = 0;
  for (const int32_t webId : webIds) {
    IdList objects;
    // In the single-kind modes a web without such objects is skipped before it can take a number
    // or an item.
    if (mode == 4 && !store->GetIntPosIdListFromWeb(webId, objects)) continue;
    if (mode == 5 && !store->GetLateralIdListFromWeb(webId, objects)) continue;
    if (mode == 6 && !store->GetGlChangeIdListFromWeb(webId, objects)) continue;
    CWeb* web = store->GetWebObjectOriginal(webId);
    if (web == nullptr) continue;
    const int32_t disposal = web->GetDisposalType();
    // Webs that never had an "order" are numbered by their place among the webs shown.
    if (web->GetSubAttributeInt(L"order", 0) == 0) web->WriteSubAttribute(L"order", FormatW(L"%d", number));
    const TreeItem webItem = InsertWebItem(web, disposal, root, false, false);
    if (webItem == kNoItem) continue;
    // Counts each web that got an item, whether or not it has an order of its own. If the first
    // web already has order 5 and the second has none, the second is given 2.
    ++number;
    // The first web shown is the candidate until the document's current web turns up and replaces
    // it. If the candidate's item is pruned below, the variable goes back to kNoItem and the next
    // web shown takes its place.
    if (webToSelect == kNoItem || webId == document->GetCurWebId()) {
      webToSelect = webItem;
      webToSelectId = static_cast<uint32_t>(webId);
    }
    RecordPtrList<CRoute> routes;
    store->GetRouteObjectListFromWeb(webId, routes, true, true);
    for (CRoute* route : routes) {
      InsertRouteItem(*document, route, disposal, static_cast<uint32_t>(webId), webItem, mode, keepExpansion);
    }
    // Mode 1 leaves the webs as inserted, neither expanded nor pruned. Mode 0 keeps a web without
    // children, so an empty web stays visible in the full view; the other modes remove it.
    if (mode != 1) {
      if (tree.ItemHasChildren(webItem)) {
        ExpandOrRestore(webItem, static_cast<uint32_t>(webId), keepExpansion);
      } else if (mode != 0) {
        if (webToSelect == webItem) webToSelect = kNoItem;
        tree.DeleteItem(webItem);
      }
    }
  }
  m_buildProgress.reset();
  tree.Expand(root);
  // The old selection comes back if its record still has an item in this mode. When focus is taken
  // below, the web or the project is selected over it.
  if (selectedId != 0) {
    if (const TreeItem again = m_tree.FindItemById(selectedId); again != kNoItem) tree.SelectItem(again);
  }
  // Only a build that takes the focus changes the document's current web: to the web selected, or
  // to 0 when there is none and the project is selected instead.
  if (focus && m_host.MayTakeFocus()) {
    m_host.ActivatePane();
    tree.EnsureVisible(root);
    if (webToSelect != kNoItem && tree.SelectItem(webToSelect)) {
      document->SetCurrentWeb(nullptr, static_cast<int32_t>(webToSelectId), true);
    } else {
      tree.SelectItem(root);
      document->SetCurrentWeb(nullptr, 0, true);
    }
  }
  // The gathered entries hold pointers to records and describe the project as it was during this
  // build. Lowering the flag sends later single inserts to the document, so they see its present
  // state.
  m_crossingsGathered = false;
  m_flowEnds.clear();
  m_crossingsBySpanId.clear();
  m_crossingsBySpanNo.clear();
  m_tree.SetBusy(false);
  m_host.SetWaitCursor(false);
}

// Tells whether a web can be refreshed without the rest of the tree. The web must exist in the
// store and already have a web item directly under the project. A web not yet in the tree
// therefore needs a full rebuild, which also finds its place among the others.
bool CProjectExplorerModel::CanBuildWebAlone(doc::CHxDoc& document, uint32_t webId) const {
  const ITreeControl& tree = Control();
  CObjectManager* store = document.GetObjectManager();
  const TreeItem root = tree.GetRootItem();
  if (!tree.HasWindow() || store == nullptr || root == kNoItem || webId == 0) return false;
  if (store->GetWebObjectOriginal(static_cast<int32_t>(webId)) == nullptr) return false;
  const TreeItem item = m_tree.FindItemById(webId);
  if (item == kNoItem || m_tree.GetItemKind(item) != kKindWeb || tree.GetParentItem(item) != root) return false;
  // A rebuild numbers a web without an "order" by its place among the webs shown, which only
  // the whole tree knows.
  for (const CWeb* web : store->GetWebDb())
    if (web->GetSubAttributeInt(L"order", 0) == 0) return false;
  return true;
}

// Returns false before anything is changed when the web cannot be built alone, so the caller may
// still rebuild everything. True means the branch is up to date, which includes the case where the
// mode leaves nothing of the web and its item is gone.
bool CProjectExplorerModel::BuildWebItems(doc::CHxDoc& document, uint32_t webId) {
  if (!CanBuildWebAlone(document, webId)) return false;
  ITreeControl& tree = Control();
  CObjectManager& store = *document.GetObjectManager();
  CWeb* web = store.GetWebObjectOriginal(static_cast<int32_t>(webId));
  const TreeItem root = tree.GetRootItem();
  const TreeItem oldItem = m_tree.FindItemById(webId);
  m_host.SetWaitCursor(true);
  ++m_webBuilds;
  // The branch is built aside as a rebuild would build it. Where it holds the same items as the
  // tree's branch, only what differs (texts, marks, expansion) is set on the tree's own items:
  // the toolkit's tree lays every row of the tree out again after an item is put in or taken
  // out, which a city's hundreds of thousands of rows make felt.
  CMemoryTreeControl asideControl;
  // Control and host are declared before the model that is built on them, so they are destroyed
  // after it.
  IExplorerHost asideHost;
  CProjectExplorerModel aside(asideControl, asideHost);
  // The build aside reads the mode, the span order and the expanded ids from its own model. Each
  // has to be carried over, or the branch would differ from the one a full rebuild makes.
  aside.m_doc = &document;
  aside.m_mode = m_mode;
  aside.m_bSpansByOrder = m_bSpansByOrder;
  aside.m_tree.SetExpandedIds(m_tree.ExpandedIds());
  // A large web's progress window moves span by span through the build aside, then through the
  // copy into the tree.
  IdList spans;
  store.GetSpanFromWeb(static_cast<int32_t>(webId), spans);
  if (spans.size() > kProgressSpans) {
    aside.m_buildProgress = GetUserInterface().CreateProgress(LoadPaneString(IDS_BUILDING_TREE));
    aside.m_buildProgress->OfferNoCancel();
    // The range counts each span twice, once for the build aside and once for the copy. With 1500
    // spans it runs to 3000: the build moves the bar up to 1500 and the copy takes it on from
    // there.
    aside.m_buildProgress->SetRange(0, static_cast<int32_t>(std::min<size_t>(2 * spans.size(), INT32_MAX)));
    aside.m_buildProgress->PeekAndPump();
  }
  // A project item with id 0 serves as parent only, because InsertWebItem refuses to insert into a
  // tree that has no root. It is not copied.
  const TreeItem asideRoot = aside.Insert(kNoItem, std::wstring(), kImageProject, 0, kKindProject);
  const TreeItem built = aside.InsertWebBranch(document, *web, asideRoot);
  // The window and the span count move over together, so the copy continues the same bar instead
  // of starting again at zero.
  m_buildProgress = std::move(aside.m_buildProgress);
  m_buildSpans = aside.m_buildSpans;
  // The whole branch is compared before anything is touched. A mismatch found halfway through
  // updating would leave the shown branch partly changed.
  if (built != kNoItem && SameItems(aside, built, oldItem)) {
    TakeStates(aside, built, oldItem);
    m_buildProgress.reset();
    m_host.SetWaitCursor(false);
    return true;
  }
  // The selected item, when it lies in the branch, is found again by its id as a rebuild finds it.
  uint32_t selectedId = 0;
  if (const TreeItem selected = tree.GetSelectedItem(); selected != kNoItem) {
    // Climbs from the selected item towards the project. Meeting oldItem on the way means the
    // selection is about to be deleted with the branch; otherwise selectedId stays 0 and the
    // selection is left alone.
    for (TreeItem at = selected; at != kNoItem && at != root; at = tree.GetParentItem(at)) {
      if (at == oldItem) {
        selectedId = tree.GetItemData(selected);
        break;
      }
    }
  }
  // The neighbour has to be read while the old item still exists, as it marks where the new branch
  // goes. A web that stood first has none and is put in first again.
  const TreeItem before = tree.GetPrevSiblingItem(oldItem);
  tree.DeleteItem(oldItem);
  // When the mode leaves nothing of the web, nothing was built and the old branch simply
  // disappears.
  if (built != kNoItem) CopyFrom(aside, built, root, before == kNoItem ? kInsertFirst : before);
  m_buildProgress.reset();
  if (selectedId != 0) {
    if (const TreeItem again = m_tree.FindItemById(selectedId); again != kNoItem) tree.SelectItem(again);
  }
  m_host.SetWaitCursor(false);
  return true;
}

// Builds one web as a step of BuildTree's loop would, with the same tests for modes 4 to 6 and the
// same pruning, but with expansion always restored from the remembered ids. It assigns no order,
// which is why CanBuildWebAlone asks that all webs have one. Returns kNoItem when the mode shows
// nothing of the web.
TreeItem CProjectExplorerModel::InsertWebBranch(doc::CHxDoc& document, CWeb& web, TreeItem parent) {
  CObjectManager& store = *document.GetObjectManager();
  const auto key = static_cast<int32_t>(web.GetObjectId());
  IdList objects;
  if (m_mode == 4 && !store.GetIntPosIdListFromWeb(key, objects)) return kNoItem;
  if (m_mode == 5 && !store.GetLateralIdListFromWeb(key, objects)) return kNoItem;
  if (m_mode == 6 && !store.GetGlChangeIdListFromWeb(key, objects)) return kNoItem;
  const int32_t disposal = web.GetDisposalType();
  const TreeItem webItem = InsertWebItem(&web, disposal, parent, false, false);
  if (webItem == kNoItem) return kNoItem;
  m_tree.SetBusy(true);
  m_buildSpans = 0;
  // Gathers for this web alone, so a refresh does not place the crossings of the whole project.
  GatherCrossings(document, key);
  RecordPtrList<CRoute> routes;
  store.GetRouteObjectListFromWeb(key, routes, true, true);
  for (CRoute* route : routes) InsertRouteItem(document, route, disposal, web.GetObjectId(), webItem, m_mode, true);
  m_crossingsGathered = false;
  m_flowEnds.clear();
  m_crossingsBySpanId.clear();
  m_crossingsBySpanNo.clear();
  m_tree.SetBusy(false);
  if (m_mode != 1) {
    if (Control().ItemHasChildren(webItem)) {
      ExpandOrRestore(webItem, web.GetObjectId(), true);
    } else if (m_mode != 0) {
      Control().DeleteItem(webItem);
      return kNoItem;
    }
  }
  return webItem;
}

// Compares ids, kinds, images and the sequence of children, level by level. Texts and overlays are
// left out on purpose, since TakeStates can set them on existing items.
bool CProjectExplorerModel::SameItems(const CProjectExplorerModel& aside, TreeItem from, TreeItem to) const {
  const ITreeControl& source = aside.Control();
  const ITreeControl& tree = Control();
  if (source.GetItemData(from) != tree.GetItemData(to) || aside.m_tree.GetItemKind(from) != m_tree.GetItemKind(to) ||
      source.GetItemImage(from) != tree.GetItemImage(to))
    return false;
  // The toolkit's tree lays the whole tree out at once at each item collapsed: the branch is
  // put in anew instead, its items collapsed from the start, and laid out once.
  if (!source.IsExpanded(from) && tree.IsExpanded(to)) return false;
  // Both child lists are walked in step. If the tree's list is shorter, child runs out inside the
  // loop; if it is longer, child is still set after it. Either way the branches differ.
  TreeItem child = tree.GetChildItem(to);
  for (TreeItem each = source.GetChildItem(from); each != kNoItem; each = source.GetNextSiblingItem(each)) {
    if (child == kNoItem || !SameItems(aside, each, child)) return false;
    child = tree.GetNextSiblingItem(child);
  }
  return child == kNoItem;
}

// Needs a branch that SameItems has accepted: it walks both sides in step and does not check that
// they match. Texts and overlays are written only where they differ, so unchanged rows are not
// touched.
void CProjectExplorerModel::TakeStates(const CProjectExplorerModel& aside, TreeItem from, TreeItem to) {
  const ITreeControl& source = aside.Control();
  ITreeControl& tree = Control();
  if (const std::wstring text = source.GetItemText(from); text != tree.GetItemText(to)) tree.SetItemText(to, text);
  if (const int32_t overlay = source.GetItemOverlay(from); overlay != tree.GetItemOverlay(to))
    tree.SetItemOverlay(to, overlay);
  TreeItem child = tree.GetChildItem(to);
  for (TreeItem each = source.GetChildItem(from); each != kNoItem; each = source.GetNextSiblingItem(each)) {
    TakeStates(aside, each, child);
    child = tree.GetNextSiblingItem(child);
  }
  // Only the opening of items is handled, because SameItems has already turned down a branch in
  // which an item would have to be collapsed.
  if (source.IsExpanded(from) && !tree.IsExpanded(to)) tree.Expand(to);
}

// Copies an item with its id, kind, image and overlay, then its children in order. If the item
// itself cannot be inserted, nothing below it is tried.
TreeItem CProjectExplorerModel::CopyFrom(const CProjectExplorerModel& aside, TreeItem from, TreeItem parent,
                                         TreeItem after) {
  const ITreeControl& source = aside.Control();
  const TreeItem copy = Insert(parent, source.GetItemText(from), source.GetItemImage(from), source.GetItemData(from),
                               aside.m_tree.GetItemKind(from), after, source.GetItemOverlay(from));
  if (copy == kNoItem) return kNoItem;
  // Steps once for each span copied, which fills the second half of the range set in
  // BuildWebItems.
  if (aside.m_tree.GetItemKind(from) == kKindSpan) StepBuildProgress();
  for (TreeItem each = source.GetChildItem(from); each != kNoItem; each = source.GetNextSiblingItem(each))
    CopyFrom(aside, each, copy, kInsertLast);
  if (source.IsExpanded(from)) Control().Expand(copy);
  return copy;
}

// During a build the web's end node is asked for once and kept in m_flowEnds, so the many node
// inserts of a web share one search. Outside a build the network is asked each time, as the kept
// answer could be out of date.
bool CProjectExplorerModel::IsFlowEnd(doc::CHxDoc& document, uint32_t webId, uint32_t nodeId) {
  if (!m_crossingsGathered) return document.Network().IsFlowEndNode(static_cast<int32_t>(webId), static_cast<int32_t>(nodeId));
  auto [entry, isNew] = m_flowEnds.try_emplace(webId, 0);
  if (isNew) document.GetObjectManager()->GetFlowEndNodeId(static_cast<int32_t>(webId), entry->second);
  // The entry starts at 0, which stands for no end node; the test on nodeId keeps a node id of 0
  // from matching it.
  return nodeId != 0 && entry->second == static_cast<int32_t>(nodeId);
}

// Counts even when no window is open. PeekAndPump is where the program's events run in the middle
// of a build, and so where the requests held by RunBuild can come from.
void CProjectExplorerModel::StepBuildProgress() {
  ++m_buildSpans;
  if (m_buildProgress == nullptr) return;
  // The bar only: a cancel would leave a tree that shows part of the project, so the build goes on.
  m_buildProgress->SetPos(m_buildSpans);
  m_buildProgress->PeekAndPump();
}

// Places each crossing under one key, either a span id or a route with a span number, and raises
// m_crossingsGathered. A webId of 0 takes in the whole project. The maps are emptied first, so
// entries from an earlier pass cannot mix in.
void CProjectExplorerModel::GatherCrossings(doc::CHxDoc& document, int32_t webId) {
  m_crossingsBySpanId.clear();
  m_crossingsBySpanNo.clear();
  CObjectManager& store = *document.GetObjectManager();
  RecordPtrList<CIntPos> all;
  store.GetIntPosObjectListAll(all);
  // For one web, a point is placed only when it can come to lie on the web's spans: on one of
  // its routes, or bound to one of its spans (the placing by distance walks the route).
  std::unordered_set<int32_t> webRoutes;
  if (webId != 0) {
    IdList routes;
    store.GetRouteIdList(webId, routes);
    webRoutes.insert(routes.begin(), routes.end());
  }
  // Either of the two linked objects may be the route, so both are looked up among the web's
  // routes.
  const auto onWeb = [&](const CIntPos& point) {
    if (webId == 0) return true;
    for (const uint32_t linked : {point.GetObj1Id(), point.GetObj2Id()})
      if (webRoutes.count(static_cast<int32_t>(linked)) != 0) return true;
    const CSpan* bound = store.GetSpanObjectOriginal(point.GetSubAttributeInt(L"ipspanid", 0));
    return bound != nullptr && webRoutes.count(static_cast<int32_t>(bound->GetRouteId())) != 0;
  };
  size_t order = 0;
  // The same placing as the document's per-span list: bound to a span, by span number (an
  // outside number means the last span), or by distance along the route.
  std::unordered_map<int32_t, int32_t> spanCounts;
  for (CIntPos* point : all) {
    // Numbers the points by their place in the store's list. CrossingsOf needs this to join
    // entries from the two maps in that order.
    ++order;
    if (!onWeb(*point)) continue;
    const auto first = static_cast<int32_t>(point->GetObj1Id());
    const auto second = static_cast<int32_t>(point->GetObj2Id());
    int32_t route = 0;
    int32_t facility = 0;
    // The route may be stored as first or second object. In the second arrangement the facility is
    // not looked up here, so the entry's facility pointer may be null; InsertCrossingItem then
    // falls back on other label texts.
    if (store.GetRouteObjectOriginal(first) != nullptr && store.GetIntersObjectOriginal(second) != nullptr) {
      route = first;
      facility = second;
    } else if (store.GetRouteObjectOriginal(second) != nullptr) {
      route = second;
      facility = first;
    }
    if (route == 0 || facility == 0) continue;
    const CrossingOnSpan entry{order, store.GetIntersObjectOriginal(facility), point};
    const int32_t number = point->GetSubAttributeInt(L"ipspannum", 0);
    // A bound span wins over a span number, and a number wins over the distance.
    if (const int32_t bound = point->GetSubAttributeInt(L"ipspanid", 0); bound != 0) {
      m_crossingsBySpanId[static_cast<uint32_t>(bound)].push_back(entry);
    } else if (number != 0) {
      // The number of spans is asked for once for each route, as many crossings can lie on the
      // same one.
      auto [count, isNew] = spanCounts.try_emplace(route, 0);
      if (isNew) count->second = store.GetSpanNumInRoute(route);
      // On a route with 5 spans, number 3 stays 3, while 9 and -1 both become 5.
      const int32_t at = number >= 1 && number <= count->second ? number : count->second;
      m_crossingsBySpanNo[{static_cast<uint32_t>(route), at}].push_back(entry);
    } else {
      int32_t found = 0;
      document.Network().FindSpanAtDistance(route, point->GetSubAttributeInt(L"ipdistdir", 0), &found, nullptr,
                                  point->GetSubAttributeDouble(L"ipindist", 0.0));
      // A point for which no span is found at its distance is entered in neither map and gets no
      // item in this build.
      if (found != 0) m_crossingsBySpanId[static_cast<uint32_t>(found)].push_back(entry);
    }
  }
  m_crossingsGathered = true;
}

// Joins the crossings bound to the span by id with those placed by its route and number. Sorting
// by order brings back the store's sequence: if point 4 was bound by id and point 2 placed by
// number, 2 comes first. A span without crossings gives an empty list.
std::vector<CProjectExplorerModel::CrossingOnSpan> CProjectExplorerModel::CrossingsOf(const CSpan& span) const {
  std::vector<CrossingOnSpan> found;
  if (const auto byId = m_crossingsBySpanId.find(span.GetObjectId()); byId != m_crossingsBySpanId.end()) {
    found = byId->second;
  }
  // The span's number is read from spno, so the by-number entries depend on that attribute running
  // from 1 to the route's span count.
  const auto byNumber = m_crossingsBySpanNo.find({span.GetRouteId(), span.GetSubAttributeInt(L"spno", 0)});
  if (byNumber != m_crossingsBySpanNo.end()) found.insert(found.end(), byNumber->second.begin(), byNumber->second.end());
  std::sort(found.begin(), found.end(), [](const CrossingOnSpan& a, const CrossingOnSpan& b) { return a.order < b.order; });
  return found;
}

// Clears the whole tree before putting in the project, so it starts a tree and cannot be used to
// refresh the project's row. A null project leaves the tree as it is.
TreeItem CProjectExplorerModel::InsertProjectItem(const CProject* project, bool select, bool focus) {
  if (!Control().HasWindow() || project == nullptr) return kNoItem;
  Control().DeleteAllItems();
  const TreeItem item = Insert(kNoItem, Or(project->GetSubAttribute(L"prjname"), 2464), kImageProject,
                               project->GetObjectId(), kKindProject);
  if (item != kNoItem && select) Control().SelectItem(item);
  if (item != kNoItem && focus && m_host.MayTakeFocus()) m_host.ActivatePane();
  return item;
}

// Without a parent the web goes under the tree's root, and without a root nothing is inserted. A
// negative disposal type gives the plain web image.
TreeItem CProjectExplorerModel::InsertWebItem(const CWeb* web, int32_t disposalType, TreeItem parent, bool select,
                                              bool focus, TreeItem after) {
  if (!Control().HasWindow() || web == nullptr) return kNoItem;
  if (parent == kNoItem) parent = Control().GetRootItem();
  if (parent == kNoItem) return kNoItem;
  const int32_t image = disposalType < 0 ? kImageWeb : LevelImage(kImageWeb, disposalType);
  const TreeItem item =
      Insert(parent, Or(web->GetSubAttribute(L"webname"), 2825), image, web->GetObjectId(), kKindWeb, after);
  if (item != kNoItem && select) Control().SelectItem(item);
  if (item != kNoItem && focus && m_host.MayTakeFocus()) m_host.ActivatePane();
  return item;
}

// Inserts a route with all its spans and then prunes. kNoItem can mean that the mode hides the
// route or that nothing worth showing was left in it, not just that the insert failed.
TreeItem CProjectExplorerModel::InsertRouteItem(doc::CHxDoc& document, CRoute* route, int32_t disposalType,
                                                uint32_t webId, TreeItem webItem, int32_t mode, bool keepExpansion) {
  ITreeControl& tree = Control();
  if (!tree.HasWindow() || route == nullptr || !RouteShownInMode(*route, mode)) return kNoItem;
  if (webItem == kNoItem) webItem = m_tree.FindItemById(webId);
  if (webItem == kNoItem) return kNoItem;
  const uint32_t routeId = route->GetObjectId();
  const TreeItem item = Insert(webItem, Or(route->GetSubAttribute(L"routenum"), 2826),
                               LevelImage(kImageRoute, disposalType), routeId, kKindRoute);
  if (item == kNoItem) return kNoItem;
  CObjectManager& store = *document.GetObjectManager();
  RecordPtrList<CSpan> spans;
  // The sort is stable: spans with equal order values, including those without one, which count as
  // 0 and go before positive values, keep the sequence in which the store listed them.
  if (m_bSpansByOrder) {
    store.GetSpanObjectListFromRoute(static_cast<int32_t>(routeId), false, spans, false);
    std::vector<CSpan*> sorted(spans.begin(), spans.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const CSpan* a, const CSpan* b) {
      return a->GetSubAttributeInt(L"order", 0) < b->GetSubAttributeInt(L"order", 0);
    });
    spans.assign(sorted.begin(), sorted.end());
  } else {
    store.GetSpanObjectListFromRoute(static_cast<int32_t>(routeId), false, spans, true);
  }
  const RecordPtrList<const CSpan> spanList(spans.begin(), spans.end());
  // The route's house connections and change points are placed on its spans in one pass, and its
  // spans kept for the position checks of each item (the spans stay as they are meanwhile).
  doc::CDocNetwork& network = document.Network();
  // Has to be matched by ForgetRouteSpans once the spans are in. A return added in between would
  // leave the kept spans behind for later position checks.
  network.KeepRouteSpans(static_cast<int32_t>(routeId));
  std::optional<doc::CRoutePointsBySpan> laterals;
  std::optional<doc::CRoutePointsBySpan> glChanges;
  if (ShowsLaterals(mode)) laterals.emplace(store, kKindLateral, static_cast<int32_t>(routeId), &spanList);
  if (ShowsGlChanges(mode)) glChanges.emplace(store, kKindGlChange, static_cast<int32_t>(routeId), &spanList);
  // A null pointer here means that the mode does not show the kind. The pointers refer to locals
  // of this call and must not be kept beyond it.
  RoutePoints routePoints{laterals ? &*laterals : nullptr, glChanges ? &*glChanges : nullptr};
  // Shared by all spans of the route: one crossing, lateral or change on any of them sets it.
  bool childFound = false;
  std::vector<TreeItem> childless;
  for (CSpan* span : spans) {
    StepBuildProgress();
    const TreeItem spanItem = InsertSpanBranch(document, span, disposalType, webId, routeId, item, childFound,
                                               &spanList, mode, false, &routePoints);
    if (spanItem == kNoItem || !ExpandsSpans(mode)) continue;
    if (tree.ItemHasChildren(spanItem)) {
      ExpandOrRestore(spanItem, span->GetObjectId(), keepExpansion);
    } else {
      // Only noted for now, since a later span may still turn up something that keeps all of them.
      childless.push_back(spanItem);
    }
  }
  if (laterals) laterals->Finish();
  if (glChanges) glChanges->Finish();
  network.ForgetRouteSpans();
  // Childless spans go only when the whole route found nothing. In mode 5, a route of three spans
  // with one lateral keeps all three, so the lateral is seen in its place; without laterals all
  // three go, and then the empty route too.
  if (PrunesRoutes(mode)) {
    if (!childFound) {
      for (const TreeItem spanItem : childless) tree.DeleteItem(spanItem);
    }
    if (tree.ItemHasChildren(item)) {
      ExpandOrRestore(item, routeId, keepExpansion);
    } else {
      tree.DeleteItem(item);
      return kNoItem;
    }
  }
  return item;
}

// Inserts a span, then its upper and lower node, crossings, laterals and changes, as far as the
// mode shows them. With replace, an item that a point already has is deleted first, so a point
// that has moved to this span does not appear twice. childFound is set for points but not for
// nodes, and is not reset here.
TreeItem CProjectExplorerModel::InsertSpanBranch(doc::CHxDoc& document, CSpan* span, int32_t disposalType,
                                                 uint32_t webId, uint32_t routeId, TreeItem routeItem,
                                                 bool& childFound, const RecordPtrList<const CSpan>* spans,
                                                 int32_t mode, bool replace, RoutePoints* routePoints) {
  const TreeItem item = InsertSpanItem(document, span, disposalType, routeId, routeItem);
  if (item == kNoItem) return kNoItem;
  const uint32_t spanId = span->GetObjectId();
  if (ShowsNodes(mode)) {
    InsertNodeItem(document, disposalType, span->GetUpperNodeId(), webId, spanId, item, 1);
    InsertNodeItem(document, disposalType, span->GetLowerNodeId(), webId, spanId, item, 2);
  }
  if (ShowsCrossings(mode)) {
    std::vector<CInters*> facilities;
    std::vector<CIntPos*> points;
    // Uses the gathered crossings during a build; a single insert asks the network, which places
    // them for this span alone.
    if (m_crossingsGathered) {
      for (const CrossingOnSpan& crossing : CrossingsOf(*span)) {
        facilities.push_back(crossing.facility);
        points.push_back(crossing.point);
      }
    } else {
      document.Network().GetSpanIntersList(static_cast<int32_t>(spanId), facilities, points, spans);
    }
    for (size_t i = 0; i < points.size() && i < facilities.size(); ++i) {
      if (replace) Control().DeleteItem(m_tree.FindItemById(points[i]->GetObjectId()));
      InsertCrossingItem(document, facilities[i], points[i], spanId, item, false);
      childFound = true;
    }
  }
  if (mode == 4) return item;
  if (ShowsLaterals(mode)) {
    // The route's pass over its points is used when the caller has made one; otherwise the span's
    // own list is fetched from the network.
    if (routePoints != nullptr && routePoints->laterals != nullptr) {
      for (CPipeObject* lateral : routePoints->laterals->PointsOn(*span))
        AddPositionedItem(document, kKindLateral, lateral, item, replace, childFound);
    } else {
      RecordPtrList<CLateral> laterals;
      document.Network().GetSpanLateralList(static_cast<int32_t>(spanId), laterals, spans);
      for (CLateral* lateral : laterals) AddPositionedItem(document, kKindLateral, lateral, item, replace, childFound);
    }
  }
  if (mode == 5) return item;
  if (ShowsGlChanges(mode)) {
    if (routePoints != nullptr && routePoints->glChanges != nullptr) {
      for (CPipeObject* point : routePoints->glChanges->PointsOn(*span))
        AddPositionedItem(document, kKindGlChange, point, item, replace, childFound);
    } else {
      RecordPtrList<CGlChange> points;
      document.Network().GetSpanGlChangeList(static_cast<int32_t>(spanId), points, spans);
      for (CGlChange* point : points) AddPositionedItem(document, kKindGlChange, point, item, replace, childFound);
    }
  }
  return item;
}

// Serves laterals and ground level changes alike; the kind picks the attribute for the label, the
// fallback text and the image. childFound is set even if the insert fails, because it records that
// the span has such a point.
void CProjectExplorerModel::AddPositionedItem(doc::CHxDoc& document, int32_t kind, CPipeObject* record,
                                              TreeItem spanItem, bool replace, bool& childFound) {
  if (replace) Control().DeleteItem(m_tree.FindItemById(record->GetObjectId()));
  const bool lateral = kind == kKindLateral;
  const std::wstring label = Or(record->GetSubAttribute(lateral ? L"laouttext" : L"glouttext"), lateral ? 2830 : 2831);
  const TreeItem item =
      Insert(spanItem, label, lateral ? kImageLateral : kImageGlChange, record->GetObjectId(), kind);
  if (item != kNoItem) RefreshItemStatus(item, record, document, true);
  childFound = true;
}

// The checks run before the parent is looked up, so they take place even when no item comes of it.
// A span whose route is not in the store gets no item.
TreeItem CProjectExplorerModel::InsertSpanItem(doc::CHxDoc& document, CSpan* span, int32_t disposalType,
                                               uint32_t routeId, TreeItem routeItem) {
  if (!Control().HasWindow() || span == nullptr) return kNoItem;
  CObjectManager& store = *document.GetObjectManager();
  // The checks at insertion: a length counts from 1e-5, the covers by the span's own rule.
  document.Network().CheckSpanLength(span->GetSubAttributeDouble(L"splength", 0.0), span);
  document.Network().CheckUpCoverNew(span->GetSubAttributeDouble(L"upcovernew", 0.0), span);
  document.Network().CheckUpCoverOld(span->GetSubAttributeDouble(L"upcoverold", 0.0), span);
  document.Network().CheckLowCoverNew(span->GetSubAttributeDouble(L"lowcovernew", 0.0), span);
  document.Network().CheckLowCoverOld(span->GetSubAttributeDouble(L"lowcoverold", 0.0), span);
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  if (route == nullptr) return kNoItem;
  document.Network().CheckSpanSection(route, span, span->GetSubAttribute(L"spsecrecname"),
                            span->GetSubAttributeInt(L"secrecfixflg", 0) != 0);
  if (routeItem == kNoItem) routeItem = m_tree.FindItemById(routeId);
  if (routeItem == kNoItem) return kNoItem;
  const TreeItem item = Insert(routeItem, Or(span->GetSubAttribute(L"spno"), 2827), LevelImage(kImageSpan, disposalType),
                               span->GetObjectId(), kKindSpan);
  if (item != kNoItem) RefreshItemStatus(item, span, document, false);
  return item;
}

// The end is 1 for the upper node and 2 for the lower, and matters only for the label of a node
// without number and code. A node shared by two spans gets an item under each, so its id may occur
// more than once in the tree.
TreeItem CProjectExplorerModel::InsertNodeItem(doc::CHxDoc& document, int32_t disposalType, uint32_t nodeId,
                                               uint32_t webId, uint32_t spanId, TreeItem spanItem, int32_t end) {
  if (!Control().HasWindow()) return kNoItem;
  CObjectManager& store = *document.GetObjectManager();
  const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
  if (node == nullptr) return kNoItem;
  if (spanItem == kNoItem) spanItem = m_tree.FindItemById(spanId);
  if (spanItem == kNoItem) return kNoItem;
  std::wstring label = node->GetSubAttribute(L"mholeno");
  if (label.empty()) label = node->GetSubAttribute(L"manholecode");
  if (label.empty()) {
    const CWeb* web = store.GetWebObjectOriginal(static_cast<int32_t>(webId));
    if (end == 1) {
      label = LoadPaneString(IDS_UPSTREAM_MANHOLE);
    } else if (end == 2) {
      // At the downstream end of the web's flow the label is the web's own wbendrname; other lower
      // nodes get the general text.
      label = web != nullptr && IsFlowEnd(document, webId, nodeId)
                  ? web->GetSubAttribute(L"wbendrname")
                  : LoadPaneString(IDS_DOWNSTREAM_MANHOLE);
    } else {
      label = LoadPaneString(2828);
    }
  }
  return Insert(spanItem, label, LevelImage(kImageNode, disposalType), nodeId, kKindNode);
}

// Resolves the crossing's route first, because the position check needs it, and then looks for a
// label: the crossing's own text, the facility's type, a general text. A null facility is allowed
// and just skips the middle step.
TreeItem CProjectExplorerModel::InsertCrossingItem(doc::CHxDoc& document, const CInters* facility, CIntPos* crossing,
                                                   uint32_t spanId, TreeItem spanItem, bool select) {
  if (!Control().HasWindow() || crossing == nullptr) return kNoItem;
  int32_t routeId = 0;
  document.Network().ResolveIntPosSpan(crossing, &routeId, nullptr, nullptr);
  document.Network().CheckPositionOnRoute(kKindIntPos, crossing, crossing->GetSubAttributeInt(L"ipspannum", 0), nullptr, routeId);
  if (spanItem == kNoItem) spanItem = m_tree.FindItemById(spanId);
  if (spanItem == kNoItem) return kNoItem;
  std::wstring label = crossing->GetSubAttribute(L"ipouttext");
  // A label that still holds a macro placeholder says nothing: the facility's type does.
  if (label.find(L"[M:") != std::wstring::npos) label.clear();
  if (label.empty() && facility != nullptr) {
    const std::wstring type = facility->GetSubAttribute(L"ittype");
    if (!type.empty()) {
      try {
        // A type that cannot be read as a number must not break off the build: the exception is
        // caught, the label stays empty and the general text follows.
        label = CHxInters::GetIttypeString(HxReadInt(type));
      } catch (const CInvalidArgException&) {
        label.clear();
      }
    }
  }
  if (label.empty()) label = LoadPaneString(2829);
  const TreeItem item = Insert(spanItem, label, kImageCrossing, crossing->GetObjectId(), kKindIntPos);
  if (item == kNoItem) return kNoItem;
  if (select) Control().SelectItem(item);
  RefreshItemStatus(item, crossing, document, false);
  return item;
}

// Inserts a single lateral or ground level change and turns down other kinds. It does not look for
// an item the record may already have, since replace is passed as false.
TreeItem CProjectExplorerModel::InsertPointItem(doc::CHxDoc& document, int32_t kind, CPipeObject* record,
                                                uint32_t spanId, TreeItem spanItem, bool select) {
  if (!Control().HasWindow() || record == nullptr || (kind != kKindLateral && kind != kKindGlChange)) return kNoItem;
  if (spanItem == kNoItem) spanItem = m_tree.FindItemById(spanId);
  if (spanItem == kNoItem) return kNoItem;
  bool childFound = false;
  AddPositionedItem(document, kind, record, spanItem, false, childFound);
  // AddPositionedItem hands back no item, so the new one is looked up by id, starting at the
  // span's first child.
  const TreeItem item = m_tree.FindItemById(record->GetObjectId(), Control().GetChildItem(spanItem));
  if (item != kNoItem && select) Control().SelectItem(item);
  return item;
}

// An id of 0 stands for the project row at the root. Returns false when the record has no item,
// for example because the mode hides it.
bool CProjectExplorerModel::SetItemLabel(uint32_t id, const std::wstring& text, bool select) {
  const TreeItem item = id == 0 ? Control().GetRootItem() : m_tree.FindItemById(id);
  if (item == kNoItem) return false;
  Control().SetItemText(item, text);
  if (select) Control().SelectItem(item);
  return true;
}

// Opens the item before its descendants. Items without children end the recursion.
void CProjectExplorerModel::ExpandBranch(TreeItem item) {
  ITreeControl& tree = Control();
  if (!tree.ItemHasChildren(item)) return;
  tree.Expand(item);
  for (TreeItem child = tree.GetChildItem(item); child != kNoItem; child = tree.GetNextSiblingItem(child)) {
    ExpandBranch(child);
  }
}

// Copies a branch within the same tree and leaves the original in place, so until one of them is
// deleted each id occurs twice and a search by id may meet either. newParent has to lie outside
// the copied branch, because the children are read while copies are being added.
TreeItem CProjectExplorerModel::CopyBranch(TreeItem item, TreeItem newParent, TreeItem after) {
  ITreeControl& tree = Control();
  std::wstring text = tree.GetItemText(item);
  // A label of 300 characters is cut to its first 260 in the copy; the original keeps its full
  // text.
  if (text.size() > kCopyTextLimit) text.resize(kCopyTextLimit);
  const TreeItem copy = Insert(newParent, text, tree.GetItemImage(item), tree.GetItemData(item),
                               m_tree.GetItemKind(item), after, tree.GetItemOverlay(item));
  if (copy == kNoItem) return kNoItem;
  for (TreeItem child = tree.GetChildItem(item); child != kNoItem; child = tree.GetNextSiblingItem(child)) {
    CopyBranch(child, copy, kInsertLast);
  }
  if (tree.IsExpanded(item)) tree.Expand(copy);
  return copy;
}

bool CProjectExplorerModel::ItemMatches(TreeItem item, const std::wstring& pattern, bool matchCase,
                                        bool wholeWord) const {
  return zun_find_string(Control().GetItemText(item), pattern, wholeWord ? 1 : 0, matchCase ? 1 : 0, 1, 0, nullptr,
                         nullptr) != 0;
}

// Searches from first through its later siblings, testing each item before what lies below it, so
// the match nearest the top of the fully opened tree wins. Being called with kNoItem, as happens
// below a leaf, ends the recursion.
TreeItem CProjectExplorerModel::FindBelow(TreeItem first, const std::wstring& pattern, bool matchCase,
                                          bool wholeWord) {
  ITreeControl& tree = Control();
  for (TreeItem at = first; at != kNoItem; at = tree.GetNextSiblingItem(at)) {
    if (ItemMatches(at, pattern, matchCase, wholeWord)) return at;
    if (const TreeItem found = FindBelow(tree.GetChildItem(at), pattern, matchCase, wholeWord); found != kNoItem) {
      return found;
    }
  }
  return kNoItem;
}

// The start item itself is not tested, only what lies below it. Just the parent of the match is
// expanded, and selecting the match is left to the caller.
TreeItem CProjectExplorerModel::FindItemByText(TreeItem start, const std::wstring& text, bool matchCase,
                                               bool wholeWord) {
  const TreeItem found = FindBelow(Control().GetChildItem(start), text, matchCase, wholeWord);
  if (found != kNoItem) Control().Expand(Control().GetParentItem(found));
  return found;
}

}  // namespace dw::panes
