#pragma once
// The tree of the project explorer and network panes: in-place renaming on F2, Space or a
// keypad digit (the digit becomes the first character typed), the context menu offered to the
// parent, Ctrl+Home to the parent item, a depth-first search by item data, moving a branch to
// a new parent, and a page-wise printout of the expanded tree.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/treectrl.h>

#include "widgets/controls/tree_paging.h"

class wxDC;

// The number an item carries for its program (a record id, a kind).
class CTreeItemValue : public wxTreeItemData {
 public:
  explicit CTreeItemValue(uintptr_t value) : m_value(value) {}
  uintptr_t GetValue() const { return m_value; }

 private:
  uintptr_t m_value;
};

class CTreeCtrlX : public wxTreeCtrl {
 public:
  CTreeCtrlX(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize,
             long style = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT | wxTR_SINGLE);

  // The first item at the top level (below the hidden root when the root is hidden).
  wxTreeItemId GetFirstRootItem() const;
  // The item's number; 0 without one.
  uintptr_t GetItemValue(const wxTreeItemId& item) const;

  // The first item carrying the value, depth first from start (the first root item when
  // start is not valid), going on with start's following siblings; not valid when none.
  wxTreeItemId FindItemData(uintptr_t value, wxTreeItemId start = wxTreeItemId()) const;
  bool IsChildNode(const wxTreeItemId& item, const wxTreeItemId& parent) const;
  // The ancestor is the item itself or one of its ancestors.
  bool IsDescendantNode(const wxTreeItemId& item, const wxTreeItemId& ancestor) const;
  // Copies the branch under newParent after `after` (last when not valid), expands newParent,
  // and with deleteSource removes the source branch. Returns the copy.
  wxTreeItemId TransferItem(const wxTreeItemId& item, const wxTreeItemId& newParent, bool deleteSource,
                            const wxTreeItemId& after = wxTreeItemId());
  // Inserts an item (text cut to 127 characters) with both images and its number.
  wxTreeItemId AddItem(const wxTreeItemId& parent, const std::wstring& text, const wxTreeItemId& after,
                       int selectedImage, int image, uintptr_t value);
  // The tree's extent in items (width, depth); (0, 0) when empty.
  dw::TreeExtent GetSize() const;

  // Printing: the pages of the expanded tree for a printable area (logical units), and one
  // page drawn (pages counted from 1). The continue flag stays set until the last page.
  int32_t MakePaging(int32_t printableWidth, int32_t printableHeight);
  const std::vector<dw::PagingInfos>& GetPages() const { return m_pages; }
  void DrawTreeCtrl(wxDC& dc, int32_t page);
  int32_t GetContinuePrinting() const { return m_bContinuePrinting; }
  void SetContinuePrinting(int32_t on) { m_bContinuePrinting = on; }

 protected:
  // Offers the context menu to the parent (at the top-left corner plus (5, 5) for the keyboard).
  void ShowPopupMenu(wxPoint screenPoint);

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnTreeKeyDown(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnItemMenu(wxTreeEvent& event);
  void OnRightDown(wxMouseEvent& event);
  std::vector<wxTreeItemId> VisibleItems() const;

  std::vector<dw::PagingInfos> m_pages;
  std::vector<wxTreeItemId> m_pageItems;
  int32_t m_bContinuePrinting = 0;
};
