#pragma once
// The project explorer's tree window. A city's project puts every web, route and span in the
// explorer, a hundred thousand lines and more, all of them open: each item knows how many lines
// its branch takes, so that the window finds a line's item and an item's line by skipping whole
// branches, a paint costs the lines in view, and a change costs the items it changes and the
// counts of their parents. A label is measured when its item first shows (put in under an open
// item, or its branch opened), as the toolkit's tree measures only what is open, and the
// horizontal range covers the widest of the open lines: the right edges of the open lines are
// counted by pixel, so that a branch that opens or closes costs the lines it shows or hides.
//
// It looks and answers as the toolkit's own tree does on this desktop: the same line height,
// indent, expander, dotted connecting lines and selection box, the same keys, clicks and tips,
// and the toolkit's tree events (selection, expansion, deletion, activation, context menu,
// tooltip) sent to its handlers.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/scrolwin.h>
#include <wx/treebase.h>

class wxDC;
class wxImageList;
class wxTreeEvent;

using ExplorerTreeItem = uintptr_t;  // an item of the window, 0 none

class CExplorerTreeWindow : public wxScrolled<wxWindow> {
 public:
  // What the explorer keeps on an item beside its label and picture.
  struct ItemValues {
    uint32_t id = 0;
    int32_t image = 0;
    int32_t overlay = 0;
  };

  CExplorerTreeWindow(wxWindow* parent, wxWindowID id, long style);
  ~CExplorerTreeWindow() override;

  // The pictures of the items (not owned); the line height follows the pictures' height.
  void SetImageList(wxImageList* images);

  ExplorerTreeItem GetRootItem() const { return Item(m_root); }
  // A new item under `parent` (none: the root, refused when there is one) after `after` among
  // its siblings (none: first; `last` true: after the last).
  ExplorerTreeItem AddRoot(const wxString& text, int image, const ItemValues& values);
  ExplorerTreeItem InsertItem(ExplorerTreeItem parent, ExplorerTreeItem after, bool last, const wxString& text, int image,
                              const ItemValues& values);
  // Deletes the item and its branch, a deletion event for each (the children first).
  void Delete(ExplorerTreeItem item);
  // Whether the items deleted send their wxEVT_TREE_DELETE_ITEM, as the toolkit's tree does, or go
  // quietly (their owner forgets them all at once).
  enum class DeleteEvents { Each, None };
  void DeleteAllItems(DeleteEvents events = DeleteEvents::Each);

  ExplorerTreeItem GetItemParent(ExplorerTreeItem item) const;
  ExplorerTreeItem GetFirstChild(ExplorerTreeItem item) const;
  ExplorerTreeItem GetNextSibling(ExplorerTreeItem item) const;
  ExplorerTreeItem GetPrevSibling(ExplorerTreeItem item) const;
  bool ItemHasChildren(ExplorerTreeItem item) const;
  size_t GetChildrenCount(ExplorerTreeItem item) const;

  wxString GetItemText(ExplorerTreeItem item) const;
  void SetItemText(ExplorerTreeItem item, const wxString& text);
  // The picture shown (an index of the image list).
  int GetItemImage(ExplorerTreeItem item) const;
  void SetItemImage(ExplorerTreeItem item, int image);
  ItemValues* Values(ExplorerTreeItem item) const;

  void Expand(ExplorerTreeItem item);
  void Collapse(ExplorerTreeItem item);
  void Toggle(ExplorerTreeItem item);
  bool IsExpanded(ExplorerTreeItem item) const;

  // Selects the item (its branch opened, scrolled into view), with the selection events; none:
  // nothing selected.
  void SelectItem(ExplorerTreeItem item);
  ExplorerTreeItem GetSelection() const { return Item(m_selected); }
  // Opens the item's parents and scrolls the item into view.
  void EnsureVisible(ExplorerTreeItem item);

  // The item's line in client coordinates (its label and picture only: `textOnly`, its label).
  bool GetBoundingRect(ExplorerTreeItem item, wxRect& rect, bool textOnly) const;
  // The item at the client point, with the toolkit's wxTREE_HITTEST_* flags.
  ExplorerTreeItem HitTest(const wxPoint& point, int& flags) const;
  // The number of lines open (every item whose parents are all expanded).
  size_t OpenLineCount() const;

  bool SetFont(const wxFont& font) override;

  // For the tests: told the bounding box of each area the window paints, and the number of lines
  // each paint drew.
  std::function<void(const wxRect&)> m_onPaint;
  std::function<void(size_t)> m_onLinesPainted;

 // The choice made where none is, and the scroll range fitted to the lines (once idle).
  void OnInternalIdle() override;

 protected:
  wxSize DoGetBestSize() const override;

 private:
  struct Node;

  static ExplorerTreeItem Item(const Node* node) { return reinterpret_cast<ExplorerTreeItem>(node); }
  static Node* NodeOf(ExplorerTreeItem item) { return reinterpret_cast<Node*>(item); }

  Node* NewNode(Node* parent, const wxString& text, int image, const ItemValues& values);
  void Measure(Node& node);
  // The item's line comes into view or goes (its branch opened or closed, the item put in or
  // deleted): its right edge counted or no longer; a label is measured when it first shows.
  void ShowLine(Node& node);
  void HideLine(const Node& node);
  // The same for the open lines below an open item.
  void ShowOpenBranch(Node& branch);
  void HideOpenBranch(const Node& branch);
  int RightEdge(const Node& node) const;
  int ItemX(const Node& node) const;
  int LabelX(const Node& node) const;  // where the label starts, after the picture
  // An open item's line (0 the root's), and the item on a line (null past the last).
  size_t LineOf(const Node& node) const;
  Node* NodeAtLine(size_t line) const;
  // The item after this one in the tree's order: the next open one, or (`openOnly` false) the
  // next one whatever is closed.
  static Node* NextInTree(Node* node, bool openOnly = true);
  // The same within `branch`: null past its last item.
  static Node* NextInBranch(Node* node, const Node& branch, bool openOnly = true);
  static Node* PrevOpen(Node* node);
  // The item's branch grew or shrank by `delta` lines: its open parents' counts follow.
  void AddLines(Node* node, ptrdiff_t delta);
  void CountEdge(const Node& node);
  void UncountEdge(const Node& node);
  // The item on the line at the point of the whole area (unscrolled), without the window's bounds.
  Node* HitNode(const wxPoint& at, int& flags) const;
  void FitScrollbars();
  void DeleteBranch(Node* node);
  bool m_deleteEvents = true;
  bool IsOpen(const Node* node) const;
  int LineTop(const Node& node) const;
  void RefreshLineOf(const Node* node);
  void MarkChanged();
  bool SendTreeEvent(wxTreeEvent& event);
  wxTreeEvent MakeEvent(wxEventType type, const Node* node) const;
  void ChooseItem(Node* node);
  void ScrollTo(const Node& node);

  void OnPaint(wxPaintEvent& event);
  void PaintLine(wxDC& dc, const Node& node, int top);
  void PaintConnectingLines(wxDC& dc, const Node& node, int top);
  // The lines down the open branches (each with its line number) that run through the view.
  void PaintBranchLines(wxDC& dc, const std::vector<std::pair<const Node*, size_t>>& branches);
  void OnMouse(wxMouseEvent& event);
  // The item's tip asked for and set (`moving`: at a move of the pointer).
  void AskToolTip(Node& node, bool moving);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  // The first item whose label starts with the prefix (lower case), as the toolkit's tree's
  // type-ahead finds it from the choice.
  Node* FindLabel(Node* from, const wxString& prefix) const;
  void OnFocus(wxFocusEvent& event);

  Node* m_root = nullptr;
  Node* m_selected = nullptr;
  Node* m_selectAtIdle = nullptr;  // to select once idle when nothing is (a deleted or closed selection's heir)
  Node* m_underMouse = nullptr;    // the item whose expander the pointer is on
  wxImageList* m_images = nullptr;
  int m_lineHeight = 10;
  int m_imageWidth = 0, m_imageHeight = 0;
  size_t m_items = 0;
  // How many open lines end at each right edge (a pixel), the widest of them, and whether every
  // edge moved (the pictures or the font changed: counted again by a walk of the open lines).
  std::vector<uint32_t> m_edges;
  int m_widest = 0;
  bool m_edgesStale = false;
  // The line found last: the next sibling's or a nearby line is found from it.
  mutable const Node* m_cachedNode = nullptr;
  mutable size_t m_cachedLine = 0;
  bool m_scrollbarsStale = true;
  bool m_hasFocus = false;
  bool m_clearedOnPurpose = false;  // nothing selected because the program said so
  bool m_refreshPending = false;    // the whole window is to be painted
  wxString m_findPrefix;            // the letters that found a label, and when the last letter came
  long long m_findTypedAt = 0;
  void* m_measure = nullptr;        // the text layout labels are measured with
  // The size of each label text measured in the font: a city's tree shows a hundred thousand
  // labels, most of them texts it shows many times over ("1", "2", a route's numbers).
  std::unordered_map<std::string, std::pair<int, int>> m_labelSizes;
};
