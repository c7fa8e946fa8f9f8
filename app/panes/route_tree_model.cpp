// The flow tree of one web without a window: each route under the route it flows into, in inflow
// order.
#include "app/panes/route_tree_model.h"

#include <algorithm>

namespace dw {

// Keeps the tree as items that own their children, with m_index mapping each route id to its item
// and m_selected pointing at one item. Both hold plain pointers, so they must be brought up to
// date before an item is freed. The root stands for the web and is not in m_index, so a lookup by
// id finds routes only. Rebuild replaces the whole tree from records; the other editing methods
// change it in place, and RenumberFloworder then reads the inflow order back from the positions of
// the siblings.
int RouteTreeRootImage(int32_t disposalType) { return disposalType < 0 ? 1 : 2 + disposalType; }
int RouteTreeRouteImage(int32_t disposalType) { return disposalType < 0 ? 7 : 8 + disposalType; }

// Until Rebuild or WebAdded makes a new root, AddRoute returns null and SetLabel returns false.
// m_routeImage keeps its value.
void CRouteTreeModel::Clear() {
  m_index.clear();
  m_selected = nullptr;
  m_root.reset();
}

// Returns the id of the item it selects: currentRouteId if that route got into the tree, otherwise
// webId.
int32_t CRouteTreeModel::Rebuild(const std::wstring& webName, int32_t webId, int32_t disposalType,
                                 std::vector<RouteTreeRecord> routes, int32_t currentRouteId) {
  Clear();
  m_routeImage = RouteTreeRouteImage(disposalType);
  m_root = std::make_unique<Item>();
  m_root->label = webName;
  m_root->data = webId;
  m_root->image = RouteTreeRootImage(disposalType);

  // Grouped by destination in inflow order; records of equal order keep the store's order.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const RouteTreeRecord& a, const RouteTreeRecord& b) { return a.floworder < b.floworder; });
  // The pointers refer to elements of `routes`, which must not be resized or sorted again from
  // here on.
  std::unordered_map<int32_t, std::vector<const RouteTreeRecord*>> byDestination;
  for (const RouteTreeRecord& route : routes) byDestination[route.connectid].push_back(&route);

  Item* remembered = nullptr;
  // Destination 0 marks the routes directly under the root. A route that cannot be reached from
  // there gets no item: with 5 flowing into 6 and 6 into 5, neither appears.
  AddUpstream(m_root.get(), 0, byDestination, currentRouteId, remembered);
  if (remembered == nullptr) {
    m_selected = m_root.get();
    return webId;
  }
  m_selected = remembered;
  return remembered->data;
}

void CRouteTreeModel::AddUpstream(Item* parent, int32_t destination,
                                  std::unordered_map<int32_t, std::vector<const RouteTreeRecord*>>& byDestination,
                                  int32_t currentRouteId, Item*& remembered) {
  const auto found = byDestination.find(destination);
  if (found == byDestination.end()) return;
  // Taken out of the pool, so that a route names its upstream routes only once even when the
  // records hold a cycle.
  const std::vector<const RouteTreeRecord*> upstream = std::move(found->second);
  // Erased before the recursion, which erases further entries of the map; the loop runs over the
  // local vector and is not disturbed by that.
  byDestination.erase(found);
  for (const RouteTreeRecord* route : upstream) {
    // Of several records with one id, the first one reached stays. A second item would take over
    // the index entry of the first.
    if (m_index.count(route->id) != 0) continue;
    auto item = std::make_unique<Item>();
    item->label = route->routenum;
    item->data = route->id;
    item->image = m_routeImage;
    item->overlay = route->waiting ? kWaitingOverlay : 0;
    Item* added = InsertChild(parent, std::move(item), false);
    if (route->id == currentRouteId) remembered = added;
    AddUpstream(added, route->id, byDestination, currentRouteId, remembered);
  }
  if (!parent->children.empty()) parent->expanded = true;
}

CRouteTreeModel::Item* CRouteTreeModel::FindRoute(int32_t routeId) const {
  const auto found = m_index.find(routeId);
  return found == m_index.end() ? nullptr : found->second;
}

// Null only when there is no root.
CRouteTreeModel::Item* CRouteTreeModel::FindItemOrRoot(int32_t id) const {
  Item* item = FindRoute(id);
  return item != nullptr ? item : m_root.get();
}

// Does not check for an id already in use, so callers test m_index first. Only the item itself is
// indexed, not any children it brings along.
CRouteTreeModel::Item* CRouteTreeModel::InsertChild(Item* parent, std::unique_ptr<Item> item, bool first) {
  item->parent = parent;
  Item* raw = item.get();
  if (first) {
    parent->children.insert(parent->children.begin(), std::move(item));
  } else {
    parent->children.push_back(std::move(item));
  }
  m_index[raw->data] = raw;
  return raw;
}

// Drops the whole subtree from the index, so children that are to survive must be moved out of the
// item beforehand.
void CRouteTreeModel::Unindex(const Item* item) {
  m_index.erase(item->data);
  for (const auto& child : item->children) Unindex(child.get());
}

// The item must have a parent, so the root cannot be passed. Index and selection stay untouched:
// MoveRoute relies on that, and DeleteRoute calls Unindex itself.
std::unique_ptr<CRouteTreeModel::Item> CRouteTreeModel::Detach(Item* item) {
  auto& siblings = item->parent->children;
  const auto at = std::find_if(siblings.begin(), siblings.end(),
                               [item](const std::unique_ptr<Item>& child) { return child.get() == item; });
  std::unique_ptr<Item> owned = std::move(*at);
  siblings.erase(at);
  owned->parent = nullptr;
  return owned;
}

// The new route becomes the first child and the selection. If its destination is not in the tree,
// it goes under the root, but without the waiting overlay.
CRouteTreeModel::Item* CRouteTreeModel::AddRoute(const RouteTreeRecord& route) {
  if (!m_root) return nullptr;
  Item* parent = route.connectid != 0 ? FindRoute(route.connectid) : nullptr;
  auto item = std::make_unique<Item>();
  item->label = route.routenum;
  item->data = route.id;
  item->image = m_routeImage;
  if (parent == nullptr) {
    parent = m_root.get();
    if (route.connectid == 0 && route.waiting) item->overlay = kWaitingOverlay;
  }
  if (FindRoute(route.id) != nullptr) return nullptr;
  Item* added = InsertChild(parent, std::move(item), true);
  if (ItemCount() == 2) m_root->expanded = true;
  m_selected = added;
  return added;
}

// The item's own expanded flag does not count, only those of its ancestors; the root is always
// visible.
bool CRouteTreeModel::IsVisible(const Item* item) {
  for (const Item* up = item->parent; up != nullptr; up = up->parent) {
    if (!up->expanded) return false;
  }
  return true;
}

// The row above the item: the parent for a first child, otherwise the last open descendant of the
// previous sibling. With A open and holding a1 and a2, the row above its next sibling B is a2;
// with A closed it is A.
CRouteTreeModel::Item* CRouteTreeModel::PreviousVisible(const Item* item) {
  Item* parent = item->parent;
  if (parent == nullptr) return nullptr;
  const auto& siblings = parent->children;
  const auto at = std::find_if(siblings.begin(), siblings.end(),
                               [item](const std::unique_ptr<Item>& child) { return child.get() == item; });
  if (at == siblings.begin()) return parent;
  Item* above = std::prev(at)->get();
  while (above->expanded && !above->children.empty()) above = above->children.back().get();
  return above;
}

// Returns the new selection, or null for an unknown id. In a mode not handled below, the upstream
// routes are deleted together with the item.
CRouteTreeModel::Item* CRouteTreeModel::DeleteRoute(int32_t routeId, int mode) {
  Item* item = FindRoute(routeId);
  if (item == nullptr) return nullptr;
  // Found before any children move, as the modes below change the sibling lists. The row above
  // lies outside the deleted subtree, so it survives.
  Item* above = PreviousVisible(item);
  m_selected = above != nullptr ? above : m_root.get();

  if (mode == kUpstreamToFlowEnd && !item->children.empty()) {
    // The children must leave the item before Unindex and Detach, or they would be unindexed and
    // freed with it. With root children X, D and D holding a, b, deleting D leaves a, b, X.
    std::vector<std::unique_ptr<Item>> moved = std::move(item->children);
    item->children.clear();
    auto& top = m_root->children;
    for (auto& child : moved) child->parent = m_root.get();
    top.insert(top.begin(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    m_root->expanded = true;
  } else if (mode == kFirstUpstreamTakesPlace && !item->children.empty()) {
    // Only the first child survives, with its own subtree; the others stay under the item and go
    // with it. P, D, Q with D holding a, b becomes P, a, Q.
    std::unique_ptr<Item> first = std::move(item->children.front());
    item->children.erase(item->children.begin());
    Item* parent = item->parent;
    auto& siblings = parent->children;
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [item](const std::unique_ptr<Item>& child) { return child.get() == item; });
    first->parent = parent;
    // Right after the deleted item's previous sibling: the deleted item's own place.
    siblings.insert(at, std::move(first));
    parent->expanded = true;
  }
  // Must come before Detach, whose discarded result frees the item and its remaining children.
  Unindex(item);
  if (m_selected == item) m_selected = m_root.get();
  Detach(item);
  return m_selected;
}

// Returns false and leaves the tree unchanged if the route or the destination is unknown, or if
// the destination is the route itself or lies upstream of it.
bool CRouteTreeModel::MoveRoute(int32_t routeId, int32_t destinationId, bool waiting) {
  Item* item = FindRoute(routeId);
  if (item == nullptr) return false;
  Item* parent = destinationId != 0 ? FindRoute(destinationId) : m_root.get();
  if (parent == nullptr) return false;
  // A route cannot hang below itself.
  for (const Item* up = parent; up != nullptr; up = up->parent) {
    if (up == item) return false;
  }
  // The item keeps its address, so the index entries of its subtree and the selection stay valid.
  std::unique_ptr<Item> owned = Detach(item);
  // A route waiting at destination 0 goes to the end of the root's children; any other move puts
  // it first.
  const bool last = destinationId == 0 && waiting;
  owned->parent = parent;
  if (last) {
    parent->children.push_back(std::move(owned));
  } else {
    parent->children.insert(parent->children.begin(), std::move(owned));
  }
  parent->expanded = true;
  // Moved items with children show them, as the tree control's transfer leaves them.
  std::vector<Item*> pending{item};
  while (!pending.empty()) {
    Item* moved = pending.back();
    pending.pop_back();
    if (!moved->children.empty()) moved->expanded = true;
    for (const auto& child : moved->children) pending.push_back(child.get());
  }
  // Other moves leave the overlay as it was; SetWaiting with linked true clears it.
  if (last) item->overlay = kWaitingOverlay;
  return true;
}

// An existing root keeps its routes. With known false only the label changes, not the id or the
// images.
void CRouteTreeModel::WebAdded(const std::wstring& name, int32_t webId, bool known, int32_t disposalType) {
  if (!m_root) {
    m_root = std::make_unique<Item>();
    if (m_selected == nullptr) m_selected = m_root.get();
  }
  m_root->label = name;
  if (!known) return;
  m_root->data = webId;
  m_root->image = RouteTreeRootImage(disposalType);
  // Applies to routes added later; existing items keep their image.
  m_routeImage = RouteTreeRouteImage(disposalType);
}

void CRouteTreeModel::SetWaiting(int32_t routeId, bool linked) {
  Item* item = FindRoute(routeId);
  if (item == nullptr) return;
  item->overlay = linked ? 0 : kWaitingOverlay;
}

// The web's id is compared first, so the root is renamed if a route has the same id.
bool CRouteTreeModel::SetLabel(int32_t id, const std::wstring& label) {
  if (!m_root) return false;
  Item* item = id == m_root->data ? m_root.get() : FindRoute(id);
  if (item == nullptr) return false;
  item->label = label;
  return true;
}

// Returns pairs of route id and position among its siblings, counted from 1, and changes nothing.
// For a root with A (holding a1, a2) and B, the recursive result is A 1, a1 1, a2 2, B 2; without
// recursion it is A 1, B 2.
std::vector<std::pair<int32_t, int32_t>> CRouteTreeModel::RenumberFloworder(const Item* item, bool recursive) const {
  std::vector<std::pair<int32_t, int32_t>> orders;
  if (item == nullptr) return orders;
  // Depth first without recursion: a child's own children are numbered before its next sibling.
  std::vector<std::pair<const Item*, size_t>> stack{{item, 0}};
  while (!stack.empty()) {
    auto& [parent, next] = stack.back();
    if (next == parent->children.size()) {
      stack.pop_back();
      continue;
    }
    const Item* child = parent->children[next].get();
    // Advanced before the push below, which may reallocate the stack and leave `parent` and `next`
    // dangling.
    ++next;
    orders.emplace_back(child->data, static_cast<int32_t>(next));
    if (recursive && !child->children.empty()) stack.emplace_back(child, 0);
  }
  return orders;
}

}  // namespace dw
