// The project explorer's tree control as its rules see it, and the tree in memory the tests use.
#include "app/workbench/panes/tree_control.h"

#include <algorithm>

namespace dw::panes {

// Keeps a tree of items in memory: a map from handle to node, plus ordered lists of handles that
// give each parent's children and the top level. Edits check their handles through Find and change
// the map and the lists together, so a handle in a list has its node in the map. Navigation reads
// the order from those lists, and display order also from each node's expanded flag. The listener
// hears of deletions and of UserExpand, while Expand, Collapse and SelectItem stay silent.
const CMemoryTreeControl::Node* CMemoryTreeControl::Find(TreeItem item) const {
  const auto it = m_nodes.find(item);
  return it == m_nodes.end() ? nullptr : &it->second;
}

std::vector<TreeItem>& CMemoryTreeControl::SiblingsOf(TreeItem parent) {
  return parent == kNoItem ? m_top : m_nodes.at(parent).children;
}

const std::vector<TreeItem>& CMemoryTreeControl::SiblingsOf(TreeItem parent) const {
  return parent == kNoItem ? m_top : m_nodes.at(parent).children;
}

TreeItem CMemoryTreeControl::InsertItem(TreeItem parent, TreeItem after, const std::wstring& text, int32_t image,
                                        int32_t overlay) {
  // Checked first because SiblingsOf uses at(), which throws for a parent that is not in the map.
  if (parent != kNoItem && Find(parent) == nullptr) return kNoItem;
  std::vector<TreeItem>& siblings = SiblingsOf(parent);
  auto where = siblings.end();
  if (after == kInsertFirst) {
    where = siblings.begin();
  } else if (after != kInsertLast) {
    where = std::find(siblings.begin(), siblings.end(), after);
    // The sibling must be under this same parent; otherwise nothing is inserted and no handle is
    // used up.
    if (where == siblings.end()) return kNoItem;
    // vector::insert puts the item before the iterator, so it steps past the sibling: with 5, 7
    // and after = 5 the result is 5, new, 7.
    ++where;
  }
  // Handles count up from 1 and are not reused, even after DeleteAllItems, so an old handle cannot
  // come to mean a new item.
  const TreeItem item = m_next++;
  siblings.insert(where, item);
  Node& node = m_nodes[item];
  node.parent = parent;
  node.text = text;
  node.image = image;
  node.overlay = overlay;
  return item;
}

// Children go before their parent: for A with children B and C the notices are B, C, A. The list
// that holds the top item is DeleteItem's job; the inner lists vanish with their nodes.
void CMemoryTreeControl::DeleteBranch(TreeItem item) {
  const std::vector<TreeItem> children = m_nodes.at(item).children;
  for (const TreeItem child : children) DeleteBranch(child);
  if (m_selected == item) m_selected = kNoItem;
  m_nodes.erase(item);
  // Sent after the erase, so a listener that asks for this item's text, data or parent gets the
  // answer for an unknown item.
  if (m_listener != nullptr) m_listener->OnTreeItemDeleted(item);
}

void CMemoryTreeControl::DeleteItem(TreeItem item) {
  const Node* node = Find(item);
  if (node == nullptr) return;
  std::vector<TreeItem>& siblings = SiblingsOf(node->parent);
  siblings.erase(std::find(siblings.begin(), siblings.end(), item));
  DeleteBranch(item);
}

void CMemoryTreeControl::DeleteAllItems() {
  // As the program's tree does: the items go without a notice each, the listener told once.
  ITreeListener* listener = m_listener;
  m_listener = nullptr;
  // A copy, because DeleteItem takes each item out of m_top while the loop runs.
  const std::vector<TreeItem> top = m_top;
  for (const TreeItem item : top) DeleteItem(item);
  m_listener = listener;
  if (m_listener != nullptr) m_listener->OnAllTreeItemsDeleted();
}

TreeItem CMemoryTreeControl::GetParentItem(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr ? kNoItem : node->parent;
}

TreeItem CMemoryTreeControl::GetChildItem(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr || node->children.empty() ? kNoItem : node->children.front();
}

// Among siblings 4, 9, 6, item 9 with step +1 gives 6; item 4 with step -1 reaches index -1 and
// gives kNoItem.
TreeItem CMemoryTreeControl::Sibling(TreeItem item, int step) const {
  const Node* node = Find(item);
  if (node == nullptr) return kNoItem;
  const std::vector<TreeItem>& siblings = SiblingsOf(node->parent);
  const auto at = std::find(siblings.begin(), siblings.end(), item) - siblings.begin();
  const auto next = at + step;
  return next < 0 || next >= static_cast<std::ptrdiff_t>(siblings.size()) ? kNoItem
                                                                           : siblings[static_cast<size_t>(next)];
}

TreeItem CMemoryTreeControl::GetNextVisibleItem(TreeItem item) const {
  const Node* node = Find(item);
  if (node == nullptr) return kNoItem;
  // Both tests are needed: the expanded flag stays set when an item's last child is deleted.
  if (node->expanded && !node->children.empty()) return node->children.front();
  // Starts with the item's own next sibling, then climbs until an ancestor has one.
  for (TreeItem at = item; at != kNoItem; at = GetParentItem(at)) {
    const TreeItem next = GetNextSiblingItem(at);
    if (next != kNoItem) return next;
  }
  return kNoItem;
}

std::wstring CMemoryTreeControl::GetItemText(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr ? std::wstring() : node->text;
}

void CMemoryTreeControl::SetItemText(TreeItem item, const std::wstring& text) {
  if (const Node* node = Find(item)) const_cast<Node*>(node)->text = text;
}

int32_t CMemoryTreeControl::GetItemImage(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr ? -1 : node->image;
}

// 0 can be a stored value or an unknown item; SetItemData's result tells the two apart.
uint32_t CMemoryTreeControl::GetItemData(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr ? 0 : node->data;
}

bool CMemoryTreeControl::SetItemData(TreeItem item, uint32_t data) {
  const Node* node = Find(item);
  if (node == nullptr) return false;
  const_cast<Node*>(node)->data = data;
  return true;
}

int32_t CMemoryTreeControl::GetItemOverlay(TreeItem item) const {
  const Node* node = Find(item);
  return node == nullptr ? 0 : node->overlay;
}

void CMemoryTreeControl::SetItemOverlay(TreeItem item, int32_t overlay) {
  if (const Node* node = Find(item)) const_cast<Node*>(node)->overlay = overlay;
}

void CMemoryTreeControl::Expand(TreeItem item) {
  const Node* node = Find(item);
  if (node != nullptr && !node->children.empty()) const_cast<Node*>(node)->expanded = true;
}

void CMemoryTreeControl::Collapse(TreeItem item) {
  if (const Node* node = Find(item)) const_cast<Node*>(node)->expanded = false;
}

bool CMemoryTreeControl::IsExpanded(TreeItem item) const {
  const Node* node = Find(item);
  return node != nullptr && node->expanded;
}

bool CMemoryTreeControl::SelectItem(TreeItem item) {
  if (item != kNoItem && Find(item) == nullptr) return false;
  m_selected = item;
  return true;
}

// The state changes before the notice, so the listener reads the new expansion. An unknown handle
// gives no notice.
void CMemoryTreeControl::UserExpand(TreeItem item, bool expand) {
  if (expand) Expand(item); else Collapse(item);
  if (m_listener != nullptr && Find(item) != nullptr) m_listener->OnTreeItemExpanded(item, expand);
}

// Takes the first of a run of siblings and walks the rest itself, so a call with kNoItem adds
// nothing. Root A with child B gives "A", then "B" indented by two spaces.
void CMemoryTreeControl::DumpBranch(TreeItem item, int depth, std::wstring& out) const {
  for (TreeItem at = item; at != kNoItem; at = GetNextSiblingItem(at)) {
    out += std::wstring(static_cast<size_t>(depth) * 2, L' ') + GetItemText(at) + L"\n";
    DumpBranch(GetChildItem(at), depth + 1, out);
  }
}

std::wstring CMemoryTreeControl::Dump() const {
  std::wstring out;
  DumpBranch(GetRootItem(), 0, out);
  return out;
}

}  // namespace dw::panes
