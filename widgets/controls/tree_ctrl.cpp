/*
 * Extends the wx tree control with a value on each added item, search, copying of branches, key
 * and menu handling, and printing. Printing takes two steps: MakePaging lists the rows of the
 * expanded tree and cuts them into pages, then DrawTreeCtrl draws one page from that stored list,
 * so the tree must not lose items in between. Walks over the whole tree start at GetFirstRootItem,
 * which passes over a hidden root. Menus asked for by mouse or key go through ShowPopupMenu to the
 * parent.
 */
#include "widgets/controls/tree_ctrl.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "widgets/app/wx_text.h"

CTreeCtrlX::CTreeCtrlX(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style) {
  Bind(wxEVT_KEY_DOWN, &CTreeCtrlX::OnKeyDown, this);
  Bind(wxEVT_TREE_KEY_DOWN, &CTreeCtrlX::OnTreeKeyDown, this);
  Bind(wxEVT_TREE_END_LABEL_EDIT, &CTreeCtrlX::OnEndLabelEdit, this);
  Bind(wxEVT_TREE_ITEM_MENU, &CTreeCtrlX::OnItemMenu, this);
  Bind(wxEVT_RIGHT_DOWN, &CTreeCtrlX::OnRightDown, this);
}

wxTreeItemId CTreeCtrlX::GetFirstRootItem() const {
  const wxTreeItemId root = GetRootItem();
  if (!root.IsOk() || !HasFlag(wxTR_HIDE_ROOT)) return root;
  wxTreeItemIdValue cookie;
  return GetFirstChild(root, cookie);
}

// Gives 0 both for an item without a value and for a stored 0.
uintptr_t CTreeCtrlX::GetItemValue(const wxTreeItemId& item) const {
  const auto* data = item.IsOk() ? dynamic_cast<CTreeItemValue*>(GetItemData(item)) : nullptr;
  return data ? data->GetValue() : 0;
}

// Depth first: an item, then its children, then its next sibling. A given start is searched
// together with its later siblings, not just its own branch; an invalid one means the whole tree.
// Items without a CTreeItemValue never match, even for 0.
wxTreeItemId CTreeCtrlX::FindItemData(uintptr_t value, wxTreeItemId start) const {
  if (!start.IsOk()) start = GetFirstRootItem();
  for (wxTreeItemId item = start; item.IsOk(); item = GetNextSibling(item)) {
    if (auto* data = dynamic_cast<CTreeItemValue*>(GetItemData(item)); data && data->GetValue() == value) return item;
    if (ItemHasChildren(item)) {
      wxTreeItemIdValue cookie;
      const wxTreeItemId child = GetFirstChild(item, cookie);
      if (child.IsOk()) {
        const wxTreeItemId found = FindItemData(value, child);
        if (found.IsOk()) return found;
      }
    }
  }
  return wxTreeItemId();
}

bool CTreeCtrlX::IsChildNode(const wxTreeItemId& item, const wxTreeItemId& parent) const {
  return item.IsOk() && GetItemParent(item) == parent;
}

// An item counts as its own descendant; TransferItem relies on this to refuse a move onto itself.
bool CTreeCtrlX::IsDescendantNode(const wxTreeItemId& item, const wxTreeItemId& ancestor) const {
  if (!ancestor.IsOk()) return false;
  for (wxTreeItemId i = item; i.IsOk(); i = GetItemParent(i)) {
    if (i == ancestor) return true;
  }
  return false;
}

// The label is cut to 127 characters, and an invalid `after` appends at the end. selectedImage
// stands before image here, while the wx calls take them the other way round. The tree owns the
// new data object and deletes it with the item.
wxTreeItemId CTreeCtrlX::AddItem(const wxTreeItemId& parent, const std::wstring& text, const wxTreeItemId& after,
                                 int selectedImage, int image, uintptr_t value) {
  const wxString label = dw::ToWx(text.substr(0, 127));
  auto* data = new CTreeItemValue(value);
  if (after.IsOk()) return InsertItem(parent, after, label, image, selectedImage, data);
  return AppendItem(parent, label, image, selectedImage, data);
}

wxTreeItemId CTreeCtrlX::TransferItem(const wxTreeItemId& item, const wxTreeItemId& newParent, bool deleteSource,
                                      const wxTreeItemId& after) {
  // A target inside the item's own branch is refused, or the recursion would run on into its own
  // copies.
  if (!item.IsOk() || !newParent.IsOk() || IsDescendantNode(newParent, item)) return wxTreeItemId();
  const std::wstring text = dw::FromWx(GetItemText(item)).substr(0, 48);
  const wxTreeItemId copy = AddItem(newParent, text, after, GetItemImage(item, wxTreeItemIcon_Selected),
                                    GetItemImage(item, wxTreeItemIcon_Normal), GetItemValue(item));
  Expand(newParent);
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();) {
    // The next sibling is taken first, since with deleteSource the child is gone after the call.
    // No `after` is passed, so the children are appended in their order.
    const wxTreeItemId next = GetNextSibling(child);
    TransferItem(child, copy, deleteSource);
    child = next;
  }
  if (deleteSource) Delete(item);
  return copy;
}

// Hides wxWindow::GetSize: the result describes the tree, not the window in pixels. Walk lists the
// depth of each item, collapsed branches included; a visible root with two children gives 0, 1, 1.
dw::TreeExtent CTreeCtrlX::GetSize() const {
  std::vector<int32_t> depths;
  struct Walker {
    const CTreeCtrlX& tree;
    std::vector<int32_t>& depths;
    void Walk(wxTreeItemId item, int32_t depth) {
      for (; item.IsOk(); item = tree.GetNextSibling(item)) {
        depths.push_back(depth);
        wxTreeItemIdValue cookie;
        Walk(tree.GetFirstChild(item, cookie), depth + 1);
      }
    }
  } walker{*this, depths};
  walker.Walk(GetFirstRootItem(), 0);
  return dw::MeasureTree(depths);
}

std::vector<wxTreeItemId> CTreeCtrlX::VisibleItems() const {
  // The expanded tree in display order (collapsed branches take no place).
  std::vector<wxTreeItemId> items;
  struct Walker {
    const CTreeCtrlX& tree;
    std::vector<wxTreeItemId>& items;
    void Walk(wxTreeItemId item) {
      for (; item.IsOk(); item = tree.GetNextSibling(item)) {
        items.push_back(item);
        if (tree.ItemHasChildren(item) && tree.IsExpanded(item)) {
          wxTreeItemIdValue cookie;
          Walk(tree.GetFirstChild(item, cookie));
        }
      }
    }
  } walker{*this, items};
  walker.Walk(GetFirstRootItem());
  return items;
}

int32_t CTreeCtrlX::MakePaging(int32_t printableWidth, int32_t printableHeight) {
  m_pageItems = VisibleItems();
  std::vector<dw::RectL> rects;
  const int rowHeight = GetCharHeight() + 4;
  for (std::size_t i = 0; i < m_pageItems.size(); ++i) {
    // Every row at its depth, one row height each: the printout does not depend on scrolling.
    int depth = 0;
    for (wxTreeItemId p = GetItemParent(m_pageItems[i]); p.IsOk() && p != GetRootItem(); p = GetItemParent(p)) ++depth;
    // Under a hidden root a top item has depth 0 and left 20, its grandchild 20 + 2 * 19 = 58.
    // DrawTreeCtrl repeats this formula and the row height, so change them together.
    const int left = 20 + depth * 19;
    const int width = GetTextExtent(GetItemText(m_pageItems[i])).x + 4;
    const int top = static_cast<int>(i) * rowHeight;
    rects.push_back(dw::RectL{left, top, left + width, top + rowHeight});
  }
  m_pages = dw::MakeTreePages(rects, printableWidth, printableHeight);
  return static_cast<int32_t>(m_pages.size());
}

void CTreeCtrlX::DrawTreeCtrl(wxDC& dc, int32_t page) {
  if (page < 1 || page > static_cast<int32_t>(m_pages.size())) return;
  m_bContinuePrinting = 1;
  const dw::PagingInfos& info = m_pages[static_cast<std::size_t>(page - 1)];
  const int rowHeight = GetCharHeight() + 4;
  dc.SetFont(GetFont());
  dc.SetTextForeground(*wxBLACK);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)));
  int firstLeft = -1;
  for (int32_t k = 0; k < info.itemCount; ++k) {
    const wxTreeItemId item = m_pageItems[static_cast<std::size_t>(info.firstItem + k)];
    int depth = 0;
    for (wxTreeItemId p = GetItemParent(item); p.IsOk() && p != GetRootItem(); p = GetItemParent(p)) ++depth;
    const int left = 20 + depth * 19;
    // Shifts the page so that its first row has x 20: with a first item at depth 2, left is 58 and
    // firstLeft 38, and an item at depth 3 gets 77 - 38 = 39. Left is at least 20, so a negative
    // firstLeft can only mean not set yet.
    if (firstLeft < 0) firstLeft = left - 20;
    const int x = left - firstLeft;
    const int y = k * rowHeight;
    dc.DrawLine(x - 10, y + rowHeight / 2, x - 2, y + rowHeight / 2);
    if (ItemHasChildren(item)) {
      // The plus or minus box of a branch.
      dc.DrawRectangle(x - 14, y + rowHeight / 2 - 4, 9, 9);
      dc.DrawLine(x - 12, y + rowHeight / 2, x - 7, y + rowHeight / 2);
      // Only a collapsed branch gets the upright stroke that turns the minus into a plus.
      if (!IsExpanded(item)) dc.DrawLine(x - 10, y + rowHeight / 2 - 2, x - 10, y + rowHeight / 2 + 3);
    }
    dc.DrawText(GetItemText(item), x + 2, y + 2);
  }
  if (page == static_cast<int32_t>(m_pages.size())) m_bContinuePrinting = 0;
}

void CTreeCtrlX::ShowPopupMenu(wxPoint screenPoint) {
  if (screenPoint == wxDefaultPosition) screenPoint = ClientToScreen(wxPoint(5, 5));
  wxWindow* parent = GetParent();
  if (!parent) return;
  // As a command event it climbs from the parent to the windows above until one handles it; in a
  // CTreeBar it thus reaches the bar's own menu handler.
  wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, GetId(), screenPoint);
  menu.SetEventObject(this);
  parent->GetEventHandler()->ProcessEvent(menu);
}

void CTreeCtrlX::OnKeyDown(wxKeyEvent& event) {
  const wxTreeItemId sel = GetFocusedItem();
  wxTextCtrl* editing = GetEditControl();
  if (editing || !sel.IsOk()) {
    event.Skip();
    return;
  }
  const int key = event.GetKeyCode();
  if (key == WXK_F2 || key == WXK_SPACE) {
    EditLabel(sel);
    return;
  }
  if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) {
    // The digit starts the new name.
    EditLabel(sel);
    // Editing may not have begun, and then there is no control to fill. Numpad 7 gives '0' + 7,
    // the text "7", with the caret after it so that typing goes on.
    if (wxTextCtrl* edit = GetEditControl()) {
      edit->SetValue(wxString(static_cast<wchar_t>(L'0' + (key - WXK_NUMPAD0))));
      edit->SetInsertionPointEnd();
    }
    return;
  }
  event.Skip();
}

void CTreeCtrlX::OnTreeKeyDown(wxTreeEvent& event) {
  const wxKeyEvent& key = event.GetKeyEvent();
  const wxTreeItemId sel = GetFocusedItem();
  if ((key.GetKeyCode() == WXK_F10 && key.ShiftDown()) || key.GetKeyCode() == WXK_WINDOWS_MENU) {
    if (sel.IsOk()) {
      wxRect r;
      // GetBoundingRect fails for an item out of view; the key then opens no menu.
      if (GetBoundingRect(sel, r, true)) ShowPopupMenu(ClientToScreen(r.GetTopRight()));
    }
    return;
  }
  if (key.GetKeyCode() == WXK_HOME && key.ControlDown() && sel.IsOk()) {
    const wxTreeItemId parent = GetItemParent(sel);
    // A hidden root cannot be selected, so Ctrl+Home stops at the top items.
    if (parent.IsOk() && !(HasFlag(wxTR_HIDE_ROOT) && parent == GetRootItem())) SelectItem(parent);
    return;
  }
  event.Skip();
}

void CTreeCtrlX::OnEndLabelEdit(wxTreeEvent& event) {
  if (event.IsEditCancelled() || event.GetLabel().empty()) {
    event.Veto();  // an empty name keeps the old one
    return;
  }
  event.Skip();  // accepted; the parent hears of it too
}

void CTreeCtrlX::OnItemMenu(wxTreeEvent& event) {
  const wxPoint p = event.GetPoint();
  ShowPopupMenu(p == wxDefaultPosition ? wxDefaultPosition : ClientToScreen(p));
}

void CTreeCtrlX::OnRightDown(wxMouseEvent& event) {
  int flags = 0;
  const wxTreeItemId item = HitTest(event.GetPosition(), flags);
  // The item under the pointer is selected first, so that a menu opened by this click applies to
  // it; a click beside the icon and label leaves the selection alone.
  if (item.IsOk() && (flags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMSTATEICON))) {
    SelectItem(item);
  }
  event.Skip();
}
