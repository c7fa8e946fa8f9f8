// The project explorer's tree: each item's object kind, an index from object id to items, expanded
// ids.
#include "app/workbench/panes/explorer_tree.h"

#include <algorithm>

namespace dw::panes {

CProjectExplorerTree::CProjectExplorerTree(ITreeControl& control) : m_control(control) { m_control.SetListener(this); }

CProjectExplorerTree::~CProjectExplorerTree() { m_control.SetListener(nullptr); }

bool CProjectExplorerTree::SetItemObject(TreeItem item, uint32_t id, int32_t kind) {
  if (!m_control.SetItemData(item, id)) return false;
  if (const auto old = m_itemId.find(item); old != m_itemId.end()) {
    std::vector<TreeItem>& items = m_idItems[old->second];
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
  }
  m_itemKind[item] = kind;
  m_idKind[id] = kind;
  m_itemId[item] = id;
  m_idItems[id].push_back(item);
  return true;
}

int32_t CProjectExplorerTree::GetItemKind(TreeItem item) const {
  const auto it = m_itemKind.find(item);
  return it == m_itemKind.end() ? -1 : it->second;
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
  const size_t count = it == m_idItems.end() ? 0 : it->second.size();
  // Every item's data is written through SetItemObject, so the index knows every carrier.
  if (count == 0) return kNoItem;
  if (count == 1) return it->second.front();
  return WalkFind(id, root);
}

bool CProjectExplorerTree::IsExpandedId(uint32_t id) const {
  return std::find(m_expandedIds.begin(), m_expandedIds.end(), id) != m_expandedIds.end();
}

void CProjectExplorerTree::OnTreeItemDeleted(TreeItem item) {
  m_itemKind.erase(item);
  if (const auto it = m_itemId.find(item); it != m_itemId.end()) {
    auto items = m_idItems.find(it->second);
    if (items != m_idItems.end()) {
      items->second.erase(std::remove(items->second.begin(), items->second.end(), item), items->second.end());
      if (items->second.empty()) m_idItems.erase(items);
    }
    m_itemId.erase(it);
  }
}

void CProjectExplorerTree::OnTreeItemExpanded(TreeItem item, bool expanded) {
  const uint32_t id = m_control.GetItemData(item);
  if (id == 0) return;
  if (expanded) {
    if (!IsExpandedId(id)) m_expandedIds.push_back(id);
  } else {
    m_expandedIds.remove(id);
  }
}

}  // namespace dw::panes
