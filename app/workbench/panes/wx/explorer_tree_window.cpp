// The project explorer's tree window: lines counted by branch, painted by line number.
#include "app/workbench/panes/wx/explorer_tree_window.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/fontutil.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/treectrl.h>

#include <gtk/gtk.h>

namespace {

// The toolkit's tree on this desktop: a level's indent, the expander's centre to the picture, the
// picture to the label, the first line's top and the scroll step.
constexpr int kIndent = 15;
constexpr int kSpacing = 18;
constexpr int kImageMargin = 4;
constexpr int kTopMargin = 2;
constexpr int kScrollUnit = 10;
constexpr int kButtonSize = 9;
// Typed letters within this many milliseconds go on looking for the same label.
constexpr long kFindPrefixDelay = 500;

}  // namespace

struct CExplorerTreeWindow::Node {
  Node* parent = nullptr;
  Node* first = nullptr;
  Node* last = nullptr;
  Node* next = nullptr;
  Node* prev = nullptr;
  wxString text;
  ItemValues values;
  int image = -1;
  int level = 0;
  int textWidth = -1;  // not measured yet: an item's label is measured when it first shows
  int textHeight = 0;
  size_t lines = 1;  // the lines the branch takes: the item's own and, open, its children's
  size_t children = 0;
  bool expanded = false;
};

CExplorerTreeWindow::CExplorerTreeWindow(wxWindow* parent, wxWindowID id, long style)
    : wxScrolled<wxWindow>(parent, id, wxDefaultPosition, wxDefaultSize, style | wxHSCROLL | wxVSCROLL) {
  m_measure = gtk_widget_create_pango_layout(GetHandle(), nullptr);
  // The colours and font of a list, as the toolkit's tree takes them.
  SetOwnForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
  SetOwnBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  SetOwnFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  pango_layout_set_font_description(static_cast<PangoLayout*>(m_measure), GetFont().GetNativeFontInfo()->description);
  m_lineHeight = GetCharHeight() + 4 + 2;
  // GTK's overlay scroll bars fade in and out over the rows as the pointer moves over the window,
  // every step of a fade repainting what is in view: the scroll bars stand beside the rows.
  if (GtkWidget* widget = GetHandle(); widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
  SetScrollRate(kScrollUnit, kScrollUnit);

  Bind(wxEVT_PAINT, &CExplorerTreeWindow::OnPaint, this);
  // Every event of the pointer, clicks, wheel, coming and going among them: each asks the item's
  // tip again, as the toolkit's tree does.
  for (const wxEventType type :
       {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
        wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN, wxEVT_AUX1_UP, wxEVT_AUX1_DCLICK,
        wxEVT_AUX2_DOWN, wxEVT_AUX2_UP, wxEVT_AUX2_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
        wxEVT_MOUSEWHEEL, wxEVT_MAGNIFY})
    Bind(wxEventTypeTag<wxMouseEvent>(type), &CExplorerTreeWindow::OnMouse, this);
  Bind(wxEVT_KEY_DOWN, &CExplorerTreeWindow::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CExplorerTreeWindow::OnChar, this);
  Bind(wxEVT_SET_FOCUS, &CExplorerTreeWindow::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CExplorerTreeWindow::OnFocus, this);
}

CExplorerTreeWindow::~CExplorerTreeWindow() {
  // The items go without their deletion events: whoever listened is going too.
  for (Node* node = m_root; node != nullptr;) {
    if (node->first != nullptr) {
      node = node->first;
      continue;
    }
    Node* parent = node->parent;
    if (parent != nullptr) {
      parent->first = node->next;
      if (parent->first == nullptr) parent->last = nullptr;
    }
    delete node;
    node = parent;
  }
  if (m_measure != nullptr) g_object_unref(m_measure);
}

void CExplorerTreeWindow::SetImageList(wxImageList* images) {
  m_images = images;
  m_imageWidth = m_imageHeight = 0;
  if (m_images != nullptr && m_images->GetImageCount() > 0) m_images->GetSize(0, m_imageWidth, m_imageHeight);
  // A line is as high as the font's characters with a margin, or the pictures, and two pixels.
  int height = GetCharHeight() + 4;
  height = std::max(height, m_imageHeight);
  m_lineHeight = height < 30 ? height + 2 : height + height / 10;
  m_edgesStale = true;  // every label stands after the picture
  MarkChanged();
}

bool CExplorerTreeWindow::SetFont(const wxFont& font) {
  if (!wxScrolled<wxWindow>::SetFont(font)) return false;
  if (m_measure == nullptr) return true;  // made in the constructor, which measures nothing yet
  pango_layout_set_font_description(static_cast<PangoLayout*>(m_measure), GetFont().GetNativeFontInfo()->description);
  m_labelSizes.clear();
  SetImageList(m_images);  // the widest found again by a walk after the labels are measured
  for (Node* node = m_root; node != nullptr; node = NextInTree(node, false))
    if (node->textWidth >= 0) Measure(*node);
  return true;
}

// ---- items ----

CExplorerTreeWindow::Node* CExplorerTreeWindow::NewNode(Node* parent, const wxString& text, int image,
                                                          const ItemValues& values) {
  auto* node = new Node;
  node->parent = parent;
  node->text = text;
  node->image = image;
  node->values = values;
  node->level = parent == nullptr ? 0 : parent->level + 1;
  ++m_items;
  return node;
}

void CExplorerTreeWindow::Measure(Node& node) {
  const wxScopedCharBuffer utf8 = node.text.utf8_str();
  const auto [known, added] = m_labelSizes.try_emplace(std::string(utf8.data(), utf8.length()));
  if (added) {
    auto* layout = static_cast<PangoLayout*>(m_measure);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
    pango_layout_get_pixel_size(layout, &known->second.first, &known->second.second);
  }
  node.textWidth = known->second.first;
  node.textHeight = known->second.second;
  // A label taller than the lines (another script's font) makes every line as high.
  int height = std::max(m_imageHeight, node.textHeight + 2);
  height = height < 30 ? height + 2 : height + height / 10;
  if (height > m_lineHeight) {
    m_lineHeight = height;
    MarkChanged();
  }
}

void CExplorerTreeWindow::ShowLine(Node& node) {
  if (node.textWidth < 0) Measure(node);
  CountEdge(node);
}

void CExplorerTreeWindow::HideLine(const Node& node) { UncountEdge(node); }

void CExplorerTreeWindow::ShowOpenBranch(Node& branch) {
  // The lines the branch shows, below it: each label measured once, as it first shows.
  for (Node* node = NextInBranch(&branch, branch); node != nullptr; node = NextInBranch(node, branch)) ShowLine(*node);
}

void CExplorerTreeWindow::HideOpenBranch(const Node& branch) {
  auto* top = const_cast<Node*>(&branch);
  for (Node* node = NextInBranch(top, branch); node != nullptr; node = NextInBranch(node, branch)) HideLine(*node);
}

void CExplorerTreeWindow::CountEdge(const Node& node) {
  if (m_edgesStale || node.textWidth < 0) return;  // counted by the walk to come
  const auto edge = static_cast<size_t>(std::max(0, RightEdge(node)));
  if (edge >= m_edges.size()) m_edges.resize(edge + 1, 0);
  ++m_edges[edge];
  if (static_cast<int>(edge) > m_widest) {
    m_widest = static_cast<int>(edge);
    m_scrollbarsStale = true;
  }
}

void CExplorerTreeWindow::UncountEdge(const Node& node) {
  if (m_edgesStale || node.textWidth < 0) return;
  const auto edge = static_cast<size_t>(std::max(0, RightEdge(node)));
  if (edge >= m_edges.size() || m_edges[edge] == 0) return;
  --m_edges[edge];
  if (static_cast<int>(edge) != m_widest || m_edges[edge] > 0) return;
  // The last of the widest lines went: the next edge down that a line reaches.
  size_t widest = edge;
  while (widest > 0 && m_edges[widest] == 0) --widest;
  m_widest = static_cast<int>(widest);
  m_scrollbarsStale = true;
}

int CExplorerTreeWindow::ItemX(const Node& node) const { return node.level * kIndent + kIndent + kSpacing; }

int CExplorerTreeWindow::LabelX(const Node& node) const {
  return ItemX(node) + (m_images != nullptr ? m_imageWidth + kImageMargin : 0);
}

int CExplorerTreeWindow::RightEdge(const Node& node) const { return LabelX(node) + node.textWidth + 2; }

ExplorerTreeItem CExplorerTreeWindow::AddRoot(const wxString& text, int image, const ItemValues& values) {
  if (m_root != nullptr) return 0;
  m_root = NewNode(nullptr, text, image, values);
  ShowLine(*m_root);
  // The root stands chosen from the start, as in the toolkit's tree (no event: nobody chose it).
  m_selected = m_root;
  m_clearedOnPurpose = false;
  MarkChanged();
  return Item(m_root);
}

ExplorerTreeItem CExplorerTreeWindow::InsertItem(ExplorerTreeItem parentItem, ExplorerTreeItem afterItem, bool last,
                                                 const wxString& text, int image, const ItemValues& values) {
  Node* parent = NodeOf(parentItem);
  if (parent == nullptr) return 0;
  Node* after = last ? parent->last : NodeOf(afterItem);
  if (after != nullptr && after->parent != parent) return 0;
  Node* node = NewNode(parent, text, image, values);
  node->prev = after;
  node->next = after != nullptr ? after->next : parent->first;
  (node->prev != nullptr ? node->prev->next : parent->first) = node;
  (node->next != nullptr ? node->next->prev : parent->last) = node;
  ++parent->children;
  AddLines(node, 1);
  if (parent->expanded && IsOpen(parent)) {
    ShowLine(*node);
    MarkChanged();
  } else if (parent->first == node) {
    RefreshLineOf(parent);  // its expander comes
  }
  return Item(node);
}

namespace {

template <typename Node>
bool IsWithin(const Node* node, const Node* branch) {
  for (; node != nullptr; node = node->parent)
    if (node == branch) return true;
  return false;
}

}  // namespace

void CExplorerTreeWindow::Delete(ExplorerTreeItem item) {
  Node* node = NodeOf(item);
  if (node == nullptr) return;
  Node* parent = node->parent;
  // A chosen item that goes hands the choice on once idle: to the next sibling, else the parent.
  Node* heir = node->next != nullptr ? node->next : parent;
  if (IsWithin(m_selected, node)) {
    m_selected = nullptr;
    m_selectAtIdle = heir;
  }
  if (IsWithin(m_selectAtIdle, node)) m_selectAtIdle = heir;
  if (IsWithin(m_underMouse, node)) m_underMouse = nullptr;
  const bool shown = parent == nullptr || (parent->expanded && IsOpen(parent));
  if (shown) {
    // Its open lines leave the range.
    HideLine(*node);
    HideOpenBranch(*node);
  }
  AddLines(node, -static_cast<ptrdiff_t>(node->lines));
  if (parent != nullptr) {
    (node->prev != nullptr ? node->prev->next : parent->first) = node->next;
    (node->next != nullptr ? node->next->prev : parent->last) = node->prev;
    --parent->children;
  } else {
    m_root = nullptr;
  }
  DeleteBranch(node);
  if (m_root == nullptr) {
    m_edges.clear();
    m_widest = 0;
    m_edgesStale = false;
    m_selected = m_selectAtIdle = nullptr;
  }
  if (shown) {
    MarkChanged();
  } else if (parent != nullptr && parent->first == nullptr) {
    RefreshLineOf(parent);  // its expander goes
  }
}

void CExplorerTreeWindow::DeleteBranch(Node* node) {
  // Children before their parent; each item still readable while its event is handled.
  for (Node* child = node->first; child != nullptr;) {
    Node* next = child->next;
    DeleteBranch(child);
    child = next;
  }
  if (m_deleteEvents) {
    wxTreeEvent event = MakeEvent(wxEVT_TREE_DELETE_ITEM, node);
    SendTreeEvent(event);
  }
  if (m_cachedNode == node) m_cachedNode = nullptr;
  --m_items;
  delete node;
}

void CExplorerTreeWindow::DeleteAllItems(DeleteEvents events) {
  if (m_root == nullptr) return;
  m_deleteEvents = events == DeleteEvents::Each;
  Delete(Item(m_root));
  m_deleteEvents = true;
}

ExplorerTreeItem CExplorerTreeWindow::GetItemParent(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? Item(node->parent) : 0;
}

ExplorerTreeItem CExplorerTreeWindow::GetFirstChild(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? Item(node->first) : 0;
}

ExplorerTreeItem CExplorerTreeWindow::GetNextSibling(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? Item(node->next) : 0;
}

ExplorerTreeItem CExplorerTreeWindow::GetPrevSibling(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? Item(node->prev) : 0;
}

bool CExplorerTreeWindow::ItemHasChildren(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr && node->first != nullptr;
}

size_t CExplorerTreeWindow::GetChildrenCount(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? node->children : 0;
}

wxString CExplorerTreeWindow::GetItemText(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? node->text : wxString();
}

void CExplorerTreeWindow::SetItemText(ExplorerTreeItem item, const wxString& text) {
  Node* node = NodeOf(item);
  if (node == nullptr || node->text == text) return;
  if (node->textWidth >= 0 && IsOpen(node)) {
    HideLine(*node);
    node->text = text;
    Measure(*node);
    ShowLine(*node);
  } else {
    node->text = text;
    node->textWidth = -1;  // measured when it shows
  }
  RefreshLineOf(node);
}

int CExplorerTreeWindow::GetItemImage(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr ? node->image : -1;
}

void CExplorerTreeWindow::SetItemImage(ExplorerTreeItem item, int image) {
  Node* node = NodeOf(item);
  if (node == nullptr || node->image == image) return;
  node->image = image;
  RefreshLineOf(node);
}

CExplorerTreeWindow::ItemValues* CExplorerTreeWindow::Values(ExplorerTreeItem item) const {
  Node* node = NodeOf(item);
  return node != nullptr ? &node->values : nullptr;
}

// ---- expansion and choice ----

wxTreeEvent CExplorerTreeWindow::MakeEvent(wxEventType type, const Node* node) const {
  wxTreeEvent event(type, GetId());
  event.SetEventObject(const_cast<CExplorerTreeWindow*>(this));
  event.SetItem(wxTreeItemId(const_cast<Node*>(node)));
  return event;
}

bool CExplorerTreeWindow::SendTreeEvent(wxTreeEvent& event) { return GetEventHandler()->ProcessEvent(event); }

void CExplorerTreeWindow::Expand(ExplorerTreeItem item) {
  Node* node = NodeOf(item);
  if (node == nullptr || node->first == nullptr || node->expanded) return;
  wxTreeEvent event = MakeEvent(wxEVT_TREE_ITEM_EXPANDING, node);
  if (SendTreeEvent(event) && !event.IsAllowed()) return;
  node->expanded = true;
  size_t lines = 1;
  for (const Node* child = node->first; child != nullptr; child = child->next) lines += child->lines;
  const ptrdiff_t delta = static_cast<ptrdiff_t>(lines) - static_cast<ptrdiff_t>(node->lines);
  node->lines = lines;
  AddLines(node, delta);
  if (IsOpen(node)) {
    ShowOpenBranch(*node);
    MarkChanged();
  }
  event.SetEventType(wxEVT_TREE_ITEM_EXPANDED);
  SendTreeEvent(event);
}

void CExplorerTreeWindow::Collapse(ExplorerTreeItem item) {
  Node* node = NodeOf(item);
  if (node == nullptr || !node->expanded) return;
  wxTreeEvent event = MakeEvent(wxEVT_TREE_ITEM_COLLAPSING, node);
  if (SendTreeEvent(event) && !event.IsAllowed()) return;
  // A choice inside the closed branch goes to the closed item once idle.
  if (m_selected != node && IsWithin(m_selected, node)) {
    m_selected = nullptr;
    m_selectAtIdle = node;
  }
  if (m_selectAtIdle != node && IsWithin(m_selectAtIdle, node)) m_selectAtIdle = node;
  // The lines it showed leave the range, which shrinks when they were the widest.
  if (IsOpen(node)) HideOpenBranch(*node);
  node->expanded = false;
  AddLines(node, 1 - static_cast<ptrdiff_t>(node->lines));
  node->lines = 1;
  if (IsOpen(node)) MarkChanged();
  event.SetEventType(wxEVT_TREE_ITEM_COLLAPSED);
  SendTreeEvent(event);
}

void CExplorerTreeWindow::Toggle(ExplorerTreeItem item) {
  if (IsExpanded(item)) {
    Collapse(item);
  } else {
    Expand(item);
  }
}

bool CExplorerTreeWindow::IsExpanded(ExplorerTreeItem item) const {
  const Node* node = NodeOf(item);
  return node != nullptr && node->expanded;
}

void CExplorerTreeWindow::SelectItem(ExplorerTreeItem item) {
  if (item != 0) {
    ChooseItem(NodeOf(item));
    return;
  }
  // Nothing chosen, and nothing chosen for it once idle either.
  Node* old = m_selected;
  m_selected = m_selectAtIdle = nullptr;
  m_clearedOnPurpose = true;
  RefreshLineOf(old);
}

void CExplorerTreeWindow::ChooseItem(Node* node) {
  m_selectAtIdle = nullptr;
  if (node == nullptr || node == m_selected) return;
  wxTreeEvent event = MakeEvent(wxEVT_TREE_SEL_CHANGING, node);
  event.SetOldItem(wxTreeItemId(m_selected));
  if (SendTreeEvent(event) && !event.IsAllowed()) return;
  for (Node* parent = node->parent; parent != nullptr; parent = parent->parent) Expand(Item(parent));
  Node* old = m_selected;
  m_selected = node;
  m_clearedOnPurpose = false;
  RefreshLineOf(old);
  RefreshLineOf(node);
  EnsureVisible(Item(node));
  event.SetEventType(wxEVT_TREE_SEL_CHANGED);
  SendTreeEvent(event);
}

void CExplorerTreeWindow::EnsureVisible(ExplorerTreeItem item) {
  Node* node = NodeOf(item);
  if (node == nullptr) return;
  for (Node* parent = node->parent; parent != nullptr; parent = parent->parent) Expand(Item(parent));
  ScrollTo(*node);
}

void CExplorerTreeWindow::ScrollTo(const Node& node) {
  FitScrollbars();
  int itemY = LineTop(node);
  int startX = 0, startY = 0;
  GetViewStart(&startX, &startY);
  const int clientHeight = GetClientSize().y;
  const int itemHeight = m_lineHeight + 2;
  if (itemY + itemHeight > startY * kScrollUnit + clientHeight) {
    // Below the view: scrolled up just far enough to show it whole (the step rounded up).
    Scroll(-1, (itemY + itemHeight - clientHeight + kScrollUnit - 1) / kScrollUnit);
  } else if (itemY < startY * kScrollUnit) {
    Scroll(-1, itemY / kScrollUnit);  // above: it becomes the top line
  }
}

// ---- lines ----

bool CExplorerTreeWindow::IsOpen(const Node* node) const {
  for (const Node* parent = node->parent; parent != nullptr; parent = parent->parent)
    if (!parent->expanded) return false;
  return true;
}

void CExplorerTreeWindow::MarkChanged() {
  m_scrollbarsStale = true;
  m_cachedNode = nullptr;
  // Once until the paint: a project's build puts in every item one after another.
  if (!m_refreshPending) {
    m_refreshPending = true;
    Refresh();
  }
}

void CExplorerTreeWindow::AddLines(Node* node, ptrdiff_t delta) {
  m_cachedNode = nullptr;
  for (Node* parent = node->parent; parent != nullptr && parent->expanded; parent = parent->parent)
    parent->lines = static_cast<size_t>(static_cast<ptrdiff_t>(parent->lines) + delta);
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::NextInTree(Node* node, bool openOnly) {
  if (node->first != nullptr && (node->expanded || !openOnly)) return node->first;
  while (node != nullptr && node->next == nullptr) node = node->parent;
  return node != nullptr ? node->next : nullptr;
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::NextInBranch(Node* node, const Node& branch, bool openOnly) {
  // The tree's order keeps a branch's items together after it: the first item past them stands
  // no deeper than the branch.
  Node* next = NextInTree(node, openOnly);
  return next != nullptr && next->level > branch.level ? next : nullptr;
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::PrevOpen(Node* node) {
  if (node->prev == nullptr) return node->parent;
  node = node->prev;
  while (node->expanded && node->last != nullptr) node = node->last;
  return node;
}

size_t CExplorerTreeWindow::LineOf(const Node& node) const {
  if (&node == m_cachedNode) return m_cachedLine;
  size_t line = 0;
  if (node.parent == nullptr) {
    line = 0;
  } else if (node.prev != nullptr && node.prev == m_cachedNode) {
    // The next sibling of the line found last: siblings are mostly asked for in order.
    line = m_cachedLine + node.prev->lines;
  } else {
    line = LineOf(*node.parent) + 1;
    for (const Node* sibling = node.parent->first; sibling != &node; sibling = sibling->next) line += sibling->lines;
  }
  m_cachedNode = &node;
  m_cachedLine = line;
  return line;
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::NodeAtLine(size_t line) const {
  if (m_root == nullptr || line >= m_root->lines) return nullptr;
  Node* node = nullptr;
  if (m_cachedNode != nullptr && line >= m_cachedLine && line - m_cachedLine < 64) {
    // Near the line found last (the pointer moves a line or two): counted on from there.
    node = const_cast<Node*>(m_cachedNode);
    for (size_t at = m_cachedLine; at < line && node != nullptr; ++at) node = NextInTree(node);
  } else {
    // Down the branches, each sibling before the line skipped whole.
    node = m_root;
    for (size_t left = line; left > 0;) {
      --left;  // the item's own line
      Node* child = node->first;
      while (child != nullptr && left >= child->lines) {
        left -= child->lines;
        child = child->next;
      }
      if (child == nullptr) return nullptr;
      node = child;
    }
  }
  if (node != nullptr) {
    m_cachedNode = node;
    m_cachedLine = line;
  }
  return node;
}

size_t CExplorerTreeWindow::OpenLineCount() const { return m_root != nullptr ? m_root->lines : 0; }

int CExplorerTreeWindow::LineTop(const Node& node) const {
  return kTopMargin + static_cast<int>(LineOf(node)) * m_lineHeight;
}

void CExplorerTreeWindow::FitScrollbars() {
  m_scrollbarsStale = false;
  if (m_edgesStale) {
    // Every edge moved: the open lines counted again.
    m_edgesStale = false;
    m_edges.clear();
    m_widest = 0;
    for (Node* node = m_root; node != nullptr; node = NextInTree(node)) ShowLine(*node);
  }
  if (m_root == nullptr) {
    SetScrollbars(0, 0, 0, 0);
    return;
  }
  // One more scroll unit and two pixels beyond the last line and the widest label.
  const int width = m_widest + kScrollUnit + 2;
  const int height = kTopMargin + static_cast<int>(OpenLineCount()) * m_lineHeight + kScrollUnit + 2;
  int x = 0, y = 0;
  GetViewStart(&x, &y);
  int unitsX = 0, unitsY = 0;
  GetScrollPixelsPerUnit(&unitsX, &unitsY);
  const wxSize now = GetVirtualSize();
  if (unitsX == kScrollUnit && now.x / kScrollUnit == width / kScrollUnit && now.y / kScrollUnit == height / kScrollUnit)
    return;
  SetScrollbars(kScrollUnit, kScrollUnit, width / kScrollUnit, height / kScrollUnit, x, y, true);
  Refresh();
}

void CExplorerTreeWindow::RefreshLineOf(const Node* node) {
  if (node == nullptr || IsFrozen() || !IsOpen(node)) return;
  if (m_refreshPending) return;  // the whole window is to be painted anyway
  int y = 0;
  CalcScrolledPosition(0, LineTop(*node), nullptr, &y);
  const wxRect line(0, y, GetClientSize().x, m_lineHeight);
  if (line.Intersects(GetClientRect())) RefreshRect(line);
}

bool CExplorerTreeWindow::GetBoundingRect(ExplorerTreeItem item, wxRect& rect, bool textOnly) const {
  const Node* node = NodeOf(item);
  if (node == nullptr || !IsOpen(node)) return false;
  if (textOnly) {
    rect.x = LabelX(*node);
    rect.width = node->textWidth + 2;
  } else {
    rect.x = 0;
    rect.width = GetClientSize().x;
  }
  rect.y = LineTop(*node);
  rect.height = m_lineHeight;
  rect.SetTopLeft(CalcScrolledPosition(rect.GetTopLeft()));
  return true;
}

ExplorerTreeItem CExplorerTreeWindow::HitTest(const wxPoint& point, int& flags) const {
  flags = 0;
  const wxSize size = GetSize();
  if (point.x < 0) flags |= wxTREE_HITTEST_TOLEFT;
  if (point.x > size.x) flags |= wxTREE_HITTEST_TORIGHT;
  if (point.y < 0) flags |= wxTREE_HITTEST_ABOVE;
  if (point.y > size.y) flags |= wxTREE_HITTEST_BELOW;
  if (flags != 0) return 0;
  return Item(HitNode(CalcUnscrolledPosition(point), flags));
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::HitNode(const wxPoint& at, int& flags) const {
  flags = 0;
  Node* found = at.y < kTopMargin ? nullptr : NodeAtLine(static_cast<size_t>((at.y - kTopMargin) / m_lineHeight));
  if (found == nullptr) {
    flags = wxTREE_HITTEST_NOWHERE;
    return nullptr;
  }
  const Node& node = *found;
  const int middle = LineTop(node) + m_lineHeight / 2;
  flags |= at.y < middle ? static_cast<int>(wxTREE_HITTEST_ONITEMUPPERPART) : static_cast<int>(wxTREE_HITTEST_ONITEMLOWERPART);
  const int itemX = ItemX(node);
  const int cross = itemX - kSpacing;
  if (node.first != nullptr && at.x > cross - 6 && at.x < cross + 6 && at.y > middle - 6 && at.y < middle + 6) {
    flags |= wxTREE_HITTEST_ONITEMBUTTON;
  } else if (at.x >= itemX && at.x <= RightEdge(node)) {
    const bool onPicture = m_images != nullptr && at.x <= itemX + m_imageWidth + 1;
    flags |= onPicture ? static_cast<int>(wxTREE_HITTEST_ONITEMICON) : static_cast<int>(wxTREE_HITTEST_ONITEMLABEL);
  } else {
    flags |= at.x < itemX ? static_cast<int>(wxTREE_HITTEST_ONITEMINDENT) : static_cast<int>(wxTREE_HITTEST_ONITEMRIGHT);
  }
  return found;
}

wxSize CExplorerTreeWindow::DoGetBestSize() const {
  // As the toolkit's tree guesses it: the labels down the last children, without the walk of
  // every item.
  wxSize size;
  for (const Node* node = m_root; node != nullptr && IsOpen(node); node = node->expanded ? node->last : nullptr) {
    wxRect rect;
    if (GetBoundingRect(Item(node), rect, true)) size.IncTo(wxSize(rect.GetRight() + 1, rect.GetBottom() + 1));
  }
  if (size.x == 0 || size.y == 0) return wxScrolled<wxWindow>::DoGetBestSize();
  size.IncBy(4, 4);
  const wxSize border = GetWindowBorderSize();
  size.IncBy(border);
  if (const int dx = (size.x - border.x) % kScrollUnit) size.x += kScrollUnit - dx;
  if (const int dy = (size.y - border.y) % kScrollUnit) size.y += kScrollUnit - dy;
  return size;
}

void CExplorerTreeWindow::OnInternalIdle() {
  wxScrolled<wxWindow>::OnInternalIdle();
  // Nothing chosen (the choice was deleted or closed away): the heir, else the root.
  if (m_selected == nullptr && m_root != nullptr && !m_clearedOnPurpose)
    ChooseItem(m_selectAtIdle != nullptr ? m_selectAtIdle : m_root);
  if (m_scrollbarsStale && !IsFrozen()) FitScrollbars();
}

// ---- painting ----

void CExplorerTreeWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  const wxRect box = GetUpdateRegion().GetBox();
  m_refreshPending = false;  // what was to be painted is painted now (what is covered, when uncovered)
  if (m_onPaint) m_onPaint(box);
  if (m_root == nullptr) return;
  dc.SetFont(GetFont());
  int top = 0;
  CalcUnscrolledPosition(0, box.y, nullptr, &top);
  const int bottom = top + box.height;
  const int first = std::max(0, (top - kTopMargin) / m_lineHeight);
  const int last = (bottom - kTopMargin) / m_lineHeight;
  size_t painted = 0;
  Node* node = NodeAtLine(static_cast<size_t>(first));
  // The open branches whose connecting lines run down the painted lines: the first line's parents,
  // and each painted item that is open.
  std::vector<std::pair<const Node*, size_t>> branches;
  if (node != nullptr)
    for (const Node* parent = node->parent; parent != nullptr; parent = parent->parent)
      branches.emplace_back(parent, LineOf(*parent));
  for (int line = first; line <= last && node != nullptr; ++line, node = NextInTree(node)) {
    PaintLine(dc, *node, kTopMargin + line * m_lineHeight);
    if (node->expanded && node->first != nullptr) branches.emplace_back(node, static_cast<size_t>(line));
    ++painted;
  }
  PaintBranchLines(dc, branches);
  if (m_onLinesPainted) m_onLinesPainted(painted);
}

void CExplorerTreeWindow::PaintBranchLines(wxDC& dc, const std::vector<std::pair<const Node*, size_t>>& branches) {
  // As the toolkit's tree draws them: down each open branch from below its expander to the
  // middle of its last child, each in one stroke from the top of the view at the highest (the
  // dots fall where the toolkit's fall).
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_DOT));
  int viewTop = 0;
  CalcUnscrolledPosition(0, 0, nullptr, &viewTop);
  const int viewBottom = viewTop + GetClientSize().y;
  for (const auto& [branch, line] : branches) {
    const size_t lastLine = line + branch->lines - branch->last->lines;
    const int from = std::max(kTopMargin + static_cast<int>(line) * m_lineHeight + m_lineHeight / 2 + 5, viewTop);
    const int to = std::min(kTopMargin + static_cast<int>(lastLine) * m_lineHeight + m_lineHeight / 2, viewBottom);
    const int x = branch->level * kIndent + kIndent;
    if (from < to) dc.DrawLine(x, from, x, to);
  }
}

void CExplorerTreeWindow::PaintLine(wxDC& dc, const Node& node, int top) {
  const int itemX = ItemX(node);
  const int labelX = LabelX(node);
  const int middle = top + m_lineHeight / 2;
  const bool selected = &node == m_selected;
  if (selected) {
    // The selection box around the label (the picture left on the background).
    const wxRect box(labelX - 3, top, node.textWidth + 6, m_lineHeight);
    int flags = wxCONTROL_SELECTED;
    if (m_hasFocus) flags |= wxCONTROL_FOCUSED | wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawItemSelectionRect(this, dc, box, flags);
  }
  if (m_images != nullptr && node.image >= 0 && node.image < m_images->GetImageCount()) {
    m_images->Draw(node.image, dc, itemX, top + std::max(0, (m_lineHeight - m_imageHeight) / 2), wxIMAGELIST_DRAW_TRANSPARENT);
  }
  wxColour text = GetForegroundColour();
  if (selected)
    text = wxSystemSettings::GetColour(m_hasFocus ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT);
  dc.SetTextForeground(text);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawText(node.text, labelX, top + std::max(0, (m_lineHeight - node.textHeight) / 2));
  PaintConnectingLines(dc, node, top);
  if (node.first != nullptr) {
    int flags = node.expanded ? static_cast<int>(wxCONTROL_EXPANDED) : 0;
    if (&node == m_underMouse) flags |= wxCONTROL_CURRENT;
    const int cross = itemX - kSpacing;
    wxRendererNative::Get().DrawTreeItemButton(
        this, dc, wxRect(cross - kButtonSize / 2, middle - kButtonSize / 2, kButtonSize, kButtonSize), flags);
  }
}

void CExplorerTreeWindow::PaintConnectingLines(wxDC& dc, const Node& node, int top) {
  // The toolkit's tree draws a dotted line from each item's expander column (the root's from the
  // left edge) to its picture; the lines down the open branches come after the lines are painted.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_DOT));
  const int middle = top + m_lineHeight / 2;
  const int x = node.level * kIndent + kIndent;
  dc.DrawLine(x > kIndent ? x - kIndent : 3, middle, x + kSpacing, middle);
}

// ---- the pointer and the keys ----

void CExplorerTreeWindow::OnMouse(wxMouseEvent& event) {
  if (m_root == nullptr) {
    event.Skip();
    return;
  }
  int flags = 0;
  const wxPoint point = event.GetPosition();
  Node* hit = HitNode(CalcUnscrolledPosition(point), flags);
  // The item's tip, asked for at every event of the pointer but on the lit expander, as the
  // toolkit's tree asks it: GTK shows the tip a move, a click or a wheel step sets, so that it
  // comes back after a click and follows a jump of the pointer to another item.
  const bool askTip = hit != m_underMouse;
  // The expander under the pointer is drawn lit: its line painted as the pointer comes and goes.
  Node* button = hit != nullptr && (flags & wxTREE_HITTEST_ONITEMBUTTON) != 0 && !event.LeftIsDown() ? hit : nullptr;
  if (button != m_underMouse) {
    Node* old = m_underMouse;
    m_underMouse = button;
    RefreshLineOf(old);
    RefreshLineOf(button);
  }
  if (askTip && hit != nullptr) AskToolTip(*hit, event.Moving() || event.Dragging());
  if (!(event.LeftDown() || event.RightDown() || event.LeftDClick())) {
    event.Skip();
    return;
  }
  if (event.LeftDown()) {
    SetFocus();
    event.Skip();
  }
  if (hit == nullptr) {
    event.Skip();
    return;
  }
  if (event.LeftDown()) {
    if ((flags & wxTREE_HITTEST_ONITEMBUTTON) != 0) {
      Toggle(Item(hit));
      return;
    }
    ChooseItem(hit);
  } else if (event.LeftDClick()) {
    if ((flags & wxTREE_HITTEST_ONITEMBUTTON) != 0) return;  // the two clicks have toggled it twice
    ChooseItem(hit);
    wxTreeEvent activated = MakeEvent(wxEVT_TREE_ITEM_ACTIVATED, hit);
    activated.SetPoint(point);
    // Nobody took the double click: it opens or closes the item.
    if (!SendTreeEvent(activated) && hit->first != nullptr) Toggle(Item(hit));
  } else if (event.RightDown()) {
    ChooseItem(hit);
    wxTreeEvent click = MakeEvent(wxEVT_TREE_ITEM_RIGHT_CLICK, hit);
    click.SetPoint(point);
    event.Skip(!SendTreeEvent(click));
    wxTreeEvent menu = MakeEvent(wxEVT_TREE_ITEM_MENU, hit);
    menu.SetPoint(point);
    SendTreeEvent(menu);
  }
}

void CExplorerTreeWindow::AskToolTip(Node& node, bool moving) {
  wxTreeEvent tip = MakeEvent(wxEVT_TREE_ITEM_GETTOOLTIP, &node);
  if (!SendTreeEvent(tip)) {
    // Nobody answers: the whole label of an item cut by the window's edge, as the toolkit's tree
    // tells it, else none.
    if (RightEdge(node) > GetClientSize().x) {
      tip.SetLabel(node.text);
    } else {
      tip.Veto();
    }
  }
  // A click, a wheel step or the pointer's coming hides GTK's tip: the tip is set again even when
  // it is the same text, as GTK asks the window for its tip anew at each setting. A move keeps
  // the tip up, and the same text is not set again (each setting costs GTK a look at where the
  // pointer is).
  if (!tip.IsAllowed()) {
    if (GetToolTip() != nullptr) UnsetToolTip();
  } else if (!moving || GetToolTip() == nullptr || GetToolTipText() != tip.GetToolTip()) {
    SetToolTip(tip.GetToolTip());
  }
}

void CExplorerTreeWindow::OnKeyDown(wxKeyEvent& event) {
  wxTreeEvent key = MakeEvent(wxEVT_TREE_KEY_DOWN, nullptr);
  key.SetKeyEvent(event);
  if (SendTreeEvent(key)) return;
  event.Skip();
}

void CExplorerTreeWindow::OnChar(wxKeyEvent& event) {
  if (m_selected == nullptr) {
    event.Skip();
    return;
  }
  Node* current = m_selected;
  // The keys of the toolkit's tree: Page Up and Down, and whatever else it leaves, go on to the
  // window's scrolling, which moves the view and not the choice.
  switch (const int key = event.GetKeyCode()) {
    case '+':
    case WXK_ADD: Expand(Item(current)); break;
    case '*':
    case WXK_MULTIPLY:
      if (!current->expanded) {
        // The whole branch opened.
        for (Node* node = current; node != nullptr; node = NextInBranch(node, *current, false)) Expand(Item(node));
        break;
      }
      Collapse(Item(current));
      break;
    case '-':
    case WXK_SUBTRACT: Collapse(Item(current)); break;
    case WXK_MENU: {
      wxRect label;
      GetBoundingRect(Item(current), label, true);
      wxTreeEvent menu = MakeEvent(wxEVT_TREE_ITEM_MENU, current);
      menu.SetPoint(wxPoint(label.x, label.y + label.height / 2));
      SendTreeEvent(menu);
      break;
    }
    case ' ':
    case WXK_RETURN:
      if (!event.HasModifiers()) {
        wxTreeEvent activated = MakeEvent(wxEVT_TREE_ITEM_ACTIVATED, current);
        SendTreeEvent(activated);
      }
      event.Skip();
      break;
    case WXK_UP:
      if (Node* prev = PrevOpen(current)) ChooseItem(prev);
      break;
    case WXK_DOWN:
      if (Node* next = NextInTree(current)) ChooseItem(next);
      break;
    case WXK_LEFT:
      // An open item closes; a closed one (or one without children) gives the choice to its parent.
      if (current->expanded) {
        Collapse(Item(current));
      } else if (current->parent != nullptr) {
        ChooseItem(current->parent);
      }
      break;
    case WXK_RIGHT:
      // A closed item opens; an open one gives the choice to its first child.
      if (current->first != nullptr) {
        if (current->expanded) {
          ChooseItem(current->first);
        } else {
          Expand(Item(current));
        }
      }
      break;
    case WXK_HOME: ChooseItem(m_root); break;
    case WXK_END: {
      Node* last = m_root;
      while (last->expanded && last->last != nullptr) last = last->last;
      ChooseItem(last);
      break;
    }
    default: {
      const bool letter =
          (key >= '0' && key <= '9') || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || key == '_';
      if (event.HasModifiers() || !letter) {
        event.Skip();
        break;
      }
      // The letters typed within half a second look for a label starting with them (case aside);
      // a letter that finds nothing is not kept, and the same letter typed again steps to the
      // next label starting with it.
      const long long now = wxGetLocalTimeMillis().GetValue();
      if (now - m_findTypedAt > kFindPrefixDelay) m_findPrefix.clear();
      m_findTypedAt = now;
      const wxString typed = wxString(static_cast<wxChar>(key)).Lower();
      Node* found = nullptr;
      if (m_findPrefix.length() == 1 && m_findPrefix == typed) {
        found = FindLabel(current, typed);
      } else {
        found = FindLabel(current, m_findPrefix + typed);
        if (found != nullptr) m_findPrefix += typed;
      }
      if (found != nullptr) ChooseItem(found);
      break;
    }
  }
}

CExplorerTreeWindow::Node* CExplorerTreeWindow::FindLabel(Node* from, const wxString& prefix) const {
  // From the item after the choice for one letter (so that the same letter steps on), from the
  // choice itself for more; every item, open or not, round to the top and up to the choice.
  const auto starts = [&prefix](const Node* node) { return node->text.Lower().StartsWith(prefix); };
  Node* node = prefix.length() == 1 ? NextInTree(from, false) : from;
  for (; node != nullptr; node = NextInTree(node, false))
    if (starts(node)) return node;
  for (node = m_root; node != nullptr && node != from; node = NextInTree(node, false))
    if (starts(node)) return node;
  return nullptr;
}

void CExplorerTreeWindow::OnFocus(wxFocusEvent& event) {
  m_hasFocus = event.GetEventType() == wxEVT_SET_FOCUS;
  RefreshLineOf(m_selected);
  event.Skip();
}
