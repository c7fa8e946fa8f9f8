// The project explorer's tree: each item's object kind, an index from object id to items, expanded
// ids.
#include "app/workbench/panes/explorer_tree.h"

#include <algorithm>

namespace dw::panes {

// Keeps an index beside the tree control so that lookups by object id seldom need a walk.
// SetItemObject adds entries, and the control's delete notices, which arrive because the
// constructor registers this object as listener, take them out. The destructor unregisters it, so
// the control must outlive this object. Expanded ids are held apart from items.
CProjectExplorerTree::CProjectExplorerTree(ITreeControl& control) : m_control(control) { m_control.SetListener(this); }

CProjectExplorerTree::~CProjectExplorerTree() { m_control.SetListener(nullptr); }

bool CProjectExplorerTree::SetItemObject(TreeItem item, uint32_t id, int32_t kind) {
  // The control is written first: if it refuses, the index is left as it was.
  if (!m_control.SetItemData(item, id)) return false;
  const auto [at, added] = m_items.try_emplace(item, ItemObject{id, kind});
  if (!added) {
    // An item given a new object must leave its old id's list, or that id would still find it.
    Forget(at->second.id, item);
    at->second = ItemObject{id, kind};
  }
  m_idKind[id] = kind;
  // A new id starts with an empty first slot; later items queue in more.
  ItemsOfId& items = m_idItems[id];
  (items.first == kNoItem ? items.first : items.more.emplace_back()) = item;
  return true;
}

void CProjectExplorerTree::Forget(uint32_t id, TreeItem item) {
  const auto it = m_idItems.find(id);
  if (it == m_idItems.end()) return;
  ItemsOfId& items = it->second;
  if (items.first == item) {
    if (items.more.empty()) {
      m_idItems.erase(it);
      return;
    }
    // The next item moves up, so first is empty only when the id has no items.
    items.first = items.more.front();
    items.more.erase(items.more.begin());
  } else {
    items.more.erase(std::remove(items.more.begin(), items.more.end(), item), items.more.end());
  }
}

int32_t CProjectExplorerTree::GetItemKind(TreeItem item) const {
  const auto it = m_items.find(item);
  return it == m_items.end() ? -1 : it->second.kind;
}

TreeItem CProjectExplorerTree::WalkFind(uint32_t id, TreeItem start) const {
  for (TreeItem at = start; at != kNoItem; at = m_control.GetNextSiblingItem(at)) {
    if (m_control.GetItemData(at) == id) return at;
    if (const TreeItem child = m_control.GetChildItem(at); child != kNoItem) {
      if (const TreeItem found = WalkFind(id, child); found != kNoItem) return found;
    }
  }
  return kNoItem;
}

TreeItem CProjectExplorerTree::FindItemById(uint32_t id, TreeItem start) const {
  if (start != kNoItem) return WalkFind(id, start);
  const TreeItem root = m_control.GetRootItem();
  if (root == kNoItem) return kNoItem;
  const auto it = m_idItems.find(id);
  const size_t count = it == m_idItems.end() ? 0 : it->second.Count();
  // Every item's data is written through SetItemObject, so the index knows every carrier.
  if (count == 0) return kNoItem;
  if (count == 1) return it->second.first;
  // The index holds items in the order they were set, not tree order, so duplicates need the walk.
  return WalkFind(id, root);
}

bool CProjectExplorerTree::IsExpandedId(uint32_t id) const {
  return std::find(m_expandedIds.begin(), m_expandedIds.end(), id) != m_expandedIds.end();
}

void CProjectExplorerTree::OnTreeItemDeleted(TreeItem item) {
  if (const auto it = m_items.find(item); it != m_items.end()) {
    Forget(it->second.id, item);
    m_items.erase(it);
  }
}

// Expanded ids stay, so they still answer after the tree is refilled.
void CProjectExplorerTree::OnAllTreeItemsDeleted() {
  m_items.clear();
  m_idItems.clear();
}

void CProjectExplorerTree::OnTreeItemExpanded(TreeItem item, bool expanded) {
  const uint32_t id = m_control.GetItemData(item);
  // Items with data 0 are not remembered as expanded.
  if (id == 0) return;
  if (expanded) {
    if (!IsExpandedId(id)) m_expandedIds.push_back(id);
  } else {
    m_expandedIds.remove(id);
  }
}

}  // namespace dw::panes
