#pragma once
// Docking and sizing for the programs' frames.
//
//   CXRDockablePane   the base of every dockable pane (managed by the toolkit's docking
//                     manager): a floating pane left on a screen that is gone comes back
//                     into view when shown.
//   CLockSplitterWnd  a splitter whose bars can be locked.
//   CResizeBar        a bar docked at one side of its frame that the person resizes by
//                     dragging its inner edge; CResizeBarX adds a gripper, a close button
//                     and a context menu; COutputBar holds a message list, CTreeBar a tree.
#include <cstdint>

#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/splitter.h>

#include "widgets/controls/dock_rules.h"

class CFlatButton;
class CTreeCtrlX;
class wxMenu;

class CXRDockablePane : public wxPanel {
 public:
  CXRDockablePane(wxWindow* parent, wxWindowID id = wxID_ANY);
  // Shows or hides the pane through its docking manager (or directly without one); a floating
  // pane that lies on no display is first moved onto the primary one.
  virtual void ShowPane(bool show, bool delay, bool activate);
};

class CLockSplitterWnd : public wxSplitterWindow {
 public:
  CLockSplitterWnd(wxWindow* parent, wxWindowID id = wxID_ANY);
  void SetLock(int32_t lock) { m_nLock = lock; }
  int32_t GetLock() const { return m_nLock; }
  void ToggleLock() { m_nLock = m_nLock ? 0 : 1; }

 private:
  int32_t m_nLock = 1;
};

class CResizeBar : public wxPanel {
 public:
  static constexpr int32_t kEdgeWidth = 5;

  // size: the starting size of all three kinds (docked across, docked along, floating).
  CResizeBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size = wxSize(200, 200));

  dw::DockSide GetDockedSide() const { return m_side; }
  void SetDockedSide(dw::DockSide side);
  bool IsHorzDocked() const { return dw::IsHorizontal(m_side); }
  bool IsVertDocked() const { return dw::IsVertical(m_side); }
  void EnableDrag(bool on) { m_bDragEnabled = on; }
  wxSize GetMinimumSize() const { return m_minSize; }

  // -1 restores the system colour.
  void SetCustumColorHilight(int64_t color);
  void SetCustumColorShadow(int64_t color);
  void SetCustumColorFace(int64_t color);
  wxColour GetColorHilight() const { return m_hilight; }
  wxColour GetColorShadow() const { return m_shadow; }
  wxColour GetColorFace() const { return m_face; }

  // The draggable inner edge, in client coordinates (none when floating).
  wxRect GetEdgeRect() const;
  // The size on the sizing axis (height when docked at the top or bottom, else width).
  int32_t GetBarExtent() const;
  // A finished drag of the edge by (dx, dy): the bar takes its new size and the frame lays
  // itself out again.
  void TrackEdge(int32_t dx, int32_t dy);

 protected:
  virtual void DrawBar(wxDC& dc);
  // The room the frame leaves beside the bar on the sizing axis.
  int32_t FreeExtent() const;

 private:
  void OnMouse(wxMouseEvent& event);

  dw::DockSide m_side;
  wxSize m_horzSize, m_vertSize, m_floatSize;
  wxSize m_minSize{32, 32};
  wxColour m_hilight, m_shadow, m_face;
  bool m_bDragEnabled = true;
  bool m_bTracking = false;
  wxPoint m_trackStart;
};

class CResizeBarX : public CResizeBar {
 public:
  enum { IDC_CLOSE = 2000 };
  CResizeBarX(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size = wxSize(200, 200));

  int32_t GetMenuID() const { return m_nMenuID; }
  void SetMenuID(int32_t id) { m_nMenuID = id; }
  bool IsDrawGrip() const { return m_bDrawGrip; }
  void SetDrawGrip(bool on) { m_bDrawGrip = on; }
  bool IsUseButton() const { return m_bUseButton; }
  void SetUseButton(bool on);
  CFlatButton* GetCloseButton() const { return m_close; }
  // 0: the gripper, 1: the close button; empty when floating.
  wxRect GetItemRect(int32_t which) const;
  // The client area left for the bar's own content.
  wxRect GetContentRect() const;

 protected:
  void DrawBar(wxDC& dc) override;
  // The context menu of the menu id; none by default.
  virtual wxMenu* CreateContextMenu(int32_t menuId);
  virtual void LayoutContent() {}

 private:
  void PlaceButton();

  CFlatButton* m_close = nullptr;
  int32_t m_nMenuID = -1;
  bool m_bDrawGrip = true;
  bool m_bUseButton = true;
};

class COutputBar : public CResizeBarX {
 public:
  enum { IDC_LIST = 2023 };
  COutputBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size = wxSize(200, 200), long listStyle = 0);
  wxListBox* GetListBox() const { return m_list; }

 protected:
  void LayoutContent() override;

 private:
  wxListBox* m_list = nullptr;
};

class CTreeBar : public CResizeBarX {
 public:
  enum { IDC_TREE = 2024 };
  CTreeBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size = wxSize(200, 200), long treeStyle = 0);
  CTreeCtrlX* GetTreeCtrl() const { return m_tree; }

 protected:
  void LayoutContent() override;

 private:
  wxPanel* m_frame = nullptr;
  CTreeCtrlX* m_tree = nullptr;
};
