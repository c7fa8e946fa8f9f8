#pragma once
// The project explorer's tree over a tree control: the object kind of every item, an index
// from object id to the items that carry it, and the ids the person expanded.
//
// The index keeps every item whose data SetItemObject wrote, and loses an item when the control
// reports it deleted, so it never names a dead item. FindItemById from the root answers from
// the index when one item carries the id; when several do (a tree that shows an object twice)
// it walks the tree, so the answer is always the first in pre-order.
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "app/workbench/panes/tree_control.h"

namespace dw::panes {

class CProjectExplorerTree : public ITreeListener {
 public:
  explicit CProjectExplorerTree(ITreeControl& control);
  ~CProjectExplorerTree() override;
  CProjectExplorerTree(const CProjectExplorerTree&) = delete;
  CProjectExplorerTree& operator=(const CProjectExplorerTree&) = delete;

  ITreeControl& Control() { return m_control; }
  const ITreeControl& Control() const { return m_control; }

  // Sets the item's data to the id and, only when that worked, records the kind.
  bool SetItemObject(TreeItem item, uint32_t id, int32_t kind);
  // The recorded kind, -1 for none.
  int32_t GetItemKind(TreeItem item) const;
  // The first item carrying the id: from the root over the whole tree (start kNoItem), or from
  // the start item through its subtree and its following siblings' subtrees.
  TreeItem FindItemById(uint32_t id, TreeItem start = kNoItem) const;
  bool IsExpandedId(uint32_t id) const;
  const std::list<uint32_t>& ExpandedIds() const { return m_expandedIds; }
  void ClearExpandedIds() { m_expandedIds.clear(); }
  void SetExpandedIds(const std::list<uint32_t>& ids) { m_expandedIds = ids; }
  bool IsBusy() const { return m_busy; }
  void SetBusy(bool busy) { m_busy = busy; }

  void OnTreeItemDeleted(TreeItem item) override;
  void OnAllTreeItemsDeleted() override;
  void OnTreeItemExpanded(TreeItem item, bool expanded) override;

 private:
  TreeItem WalkFind(uint32_t id, TreeItem start) const;

  ITreeControl& m_control;
  // An item's object and kind; the items of an id, the first held in place (a city's tree has a
  // hundred thousand items, nearly every id on one of them: emptying the tree frees no list each).
  struct ItemObject {
    uint32_t id = 0;
    int32_t kind = -1;
  };
  struct ItemsOfId {
    TreeItem first = kNoItem;
    std::vector<TreeItem> more;
    size_t Count() const { return (first != kNoItem ? 1 : 0) + more.size(); }
  };
  void Forget(uint32_t id, TreeItem item);

  std::unordered_map<TreeItem, ItemObject> m_items;
  std::unordered_map<uint32_t, int32_t> m_idKind;
  std::unordered_map<uint32_t, ItemsOfId> m_idItems;
  std::list<uint32_t> m_expandedIds;
  bool m_busy = false;
};

}  // namespace dw::panes
