#pragma once
// The tree control of the project explorer as its rules see it: items by handle (0 is none),
// their text, image, data word, overlay, expansion and the selection. The window layer adapts
// the toolkit's tree to it; CMemoryTreeControl holds a tree in memory for the tests and the
// benchmark. Deleting an item deletes its branch and tells the listener once per item, deepest
// first; a user's expanding or collapsing reaches the listener too, the program's own does not.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace dw::panes {

using TreeItem = uint64_t;
inline constexpr TreeItem kNoItem = 0;
// Where InsertItem puts the item: kLast (0) at the end, kFirst before the first child, else
// after the sibling given.
inline constexpr TreeItem kInsertLast = 0;
inline constexpr TreeItem kInsertFirst = ~TreeItem(0);

class ITreeListener {
 public:
  virtual ~ITreeListener() = default;
  virtual void OnTreeItemDeleted(TreeItem item) = 0;
  // Every item went at once (the tree emptied): told once, with no notice per item.
  virtual void OnAllTreeItemsDeleted() = 0;
  virtual void OnTreeItemExpanded(TreeItem item, bool expanded) = 0;
};

class ITreeControl {
 public:
  virtual ~ITreeControl() = default;
  void SetListener(ITreeListener* listener) { m_listener = listener; }

  // Whether the tree has its window (the rules do nothing to a tree without one).
  virtual bool HasWindow() const { return true; }
  // The first item at the top level; kNoItem when the tree is empty.
  virtual TreeItem GetRootItem() const = 0;
  // parent kNoItem: at the top level. The overlay (1 to 4, 0 for none) is the item's from the
  // start: the toolkit's tree measures an item again at each image set after it is in.
  virtual TreeItem InsertItem(TreeItem parent, TreeItem after, const std::wstring& text, int32_t image,
                              int32_t overlay) = 0;
  TreeItem InsertItem(TreeItem parent, TreeItem after, const std::wstring& text, int32_t image) {
    return InsertItem(parent, after, text, image, 0);
  }
  virtual void DeleteItem(TreeItem item) = 0;
  virtual void DeleteAllItems() = 0;
  virtual TreeItem GetParentItem(TreeItem item) const = 0;
  virtual TreeItem GetChildItem(TreeItem item) const = 0;
  virtual TreeItem GetNextSiblingItem(TreeItem item) const = 0;
  virtual TreeItem GetPrevSiblingItem(TreeItem item) const = 0;
  // The next item in display order among the items whose ancestors are all expanded.
  virtual TreeItem GetNextVisibleItem(TreeItem item) const = 0;
  virtual bool ItemHasChildren(TreeItem item) const { return GetChildItem(item) != kNoItem; }
  virtual std::wstring GetItemText(TreeItem item) const = 0;
  virtual void SetItemText(TreeItem item, const std::wstring& text) = 0;
  virtual int32_t GetItemImage(TreeItem item) const = 0;
  virtual uint32_t GetItemData(TreeItem item) const = 0;
  virtual bool SetItemData(TreeItem item, uint32_t data) = 0;
  // Overlay 1 to 4, 0 for none.
  virtual int32_t GetItemOverlay(TreeItem item) const = 0;
  virtual void SetItemOverlay(TreeItem item, int32_t overlay) = 0;
  virtual void Expand(TreeItem item) = 0;
  virtual void Collapse(TreeItem item) = 0;
  virtual bool IsExpanded(TreeItem item) const = 0;
  // kNoItem clears the selection. False when the item is not in the tree.
  virtual bool SelectItem(TreeItem item) = 0;
  virtual TreeItem GetSelectedItem() const = 0;
  virtual void EnsureVisible(TreeItem item) = 0;

 protected:
  ITreeListener* m_listener = nullptr;
};

class CMemoryTreeControl : public ITreeControl {
 public:
  TreeItem GetRootItem() const override { return m_top.empty() ? kNoItem : m_top.front(); }
  using ITreeControl::InsertItem;
  TreeItem InsertItem(TreeItem parent, TreeItem after, const std::wstring& text, int32_t image,
                      int32_t overlay) override;
  void DeleteItem(TreeItem item) override;
  void DeleteAllItems() override;
  TreeItem GetParentItem(TreeItem item) const override;
  TreeItem GetChildItem(TreeItem item) const override;
  TreeItem GetNextSiblingItem(TreeItem item) const override { return Sibling(item, +1); }
  TreeItem GetPrevSiblingItem(TreeItem item) const override { return Sibling(item, -1); }
  TreeItem GetNextVisibleItem(TreeItem item) const override;
  std::wstring GetItemText(TreeItem item) const override;
  void SetItemText(TreeItem item, const std::wstring& text) override;
  int32_t GetItemImage(TreeItem item) const override;
  uint32_t GetItemData(TreeItem item) const override;
  bool SetItemData(TreeItem item, uint32_t data) override;
  int32_t GetItemOverlay(TreeItem item) const override;
  void SetItemOverlay(TreeItem item, int32_t overlay) override;
  void Expand(TreeItem item) override;
  void Collapse(TreeItem item) override;
  bool IsExpanded(TreeItem item) const override;
  bool SelectItem(TreeItem item) override;
  TreeItem GetSelectedItem() const override { return m_selected; }
  void EnsureVisible(TreeItem) override {}

  // The person expands or collapses the item (the listener hears of it).
  void UserExpand(TreeItem item, bool expand);
  size_t Count() const { return m_nodes.size(); }
  // The branch as indented lines "text" (for failure messages of tests).
  std::wstring Dump() const;

 private:
  struct Node {
    TreeItem parent = kNoItem;
    std::vector<TreeItem> children;
    std::wstring text;
    int32_t image = 0;
    uint32_t data = 0;
    int32_t overlay = 0;
    bool expanded = false;
  };
  const Node* Find(TreeItem item) const;
  std::vector<TreeItem>& SiblingsOf(TreeItem parent);
  const std::vector<TreeItem>& SiblingsOf(TreeItem parent) const;
  TreeItem Sibling(TreeItem item, int step) const;
  void DeleteBranch(TreeItem item);
  void DumpBranch(TreeItem item, int depth, std::wstring& out) const;

  std::unordered_map<TreeItem, Node> m_nodes;
  std::vector<TreeItem> m_top;
  TreeItem m_next = 1;
  TreeItem m_selected = kNoItem;
};

}  // namespace dw::panes
