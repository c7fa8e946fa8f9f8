/*
 * Shows dockable panes and draws, resizes and lays out the bars at the sides of a frame. In a
 * resize bar the docked side picks the axis: GetEdgeRect gives the strip to grab, OnMouse follows
 * a drag of it, and TrackEdge sets the new size on release and has the frame lay itself out.
 * CResizeBarX keeps room for a gripper and a button, and its size event calls LayoutContent, which
 * the output and tree bars override to fit their child window into GetContentRect.
 */
#include "widgets/controls/panes.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include "base/app/resource_override.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"
#include "widgets/controls/color_controls.h"
#include "widgets/controls/tree_ctrl.h"

namespace {

// Right and bottom lie one past the last pixel: x 10 and width 100 give right 110, where
// wxRect::GetRight gives 109.
dw::RectL ToRectL(const wxRect& r) { return dw::RectL{r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

// --- CXRDockablePane --------------------------------------------------------------------------

CXRDockablePane::CXRDockablePane(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {}

void CXRDockablePane::ShowPane(bool show, bool delay, bool activate) {
  wxAuiManager* manager = wxAuiManager::GetManager(this);
  wxAuiPaneInfo* pane = manager ? &manager->GetPane(this) : nullptr;
  // For a window the manager does not know, GetPane returns an info that is not IsOk; the pane is
  // then shown as a plain window.
  if (!pane || !pane->IsOk()) {
    Show(show);
    if (activate && show) SetFocus();
    return;
  }
  if (show && pane->IsFloating() && pane->frame) {
    std::vector<dw::RectL> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) displays.push_back(ToRectL(wxDisplay(i).GetGeometry()));
    const dw::RectL where = ToRectL(pane->frame->GetScreenRect());
    if (!displays.empty() && !dw::IsOnAnyDisplay(where, displays)) {
      const dw::RectL back = dw::BringIntoView(where, ToRectL(wxDisplay(0u).GetClientArea()));
      pane->frame->SetSize(back.left, back.top, back.Width(), back.Height());
      // The stored position is moved along with the frame, or the manager's next Update could put
      // the frame back where it was.
      pane->FloatingPosition(back.left, back.top);
    }
  }
  pane->Show(show);
  // With delay the change waits in the pane info until the manager's Update is run, so several
  // panes can change in one layout.
  if (!delay) manager->Update();
  if (activate && show) SetFocus();
}

// --- CLockSplitterWnd -------------------------------------------------------------------------

CLockSplitterWnd::CLockSplitterWnd(wxWindow* parent, wxWindowID id)
    : wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE) {
  // While locked the bars neither move nor show the sizing cursor.
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    // Bound handlers run before the splitter's own; without Skip the press never reaches it and no
    // drag begins. The lock is read at each event, so SetLock works at once.
    if (!m_nLock) e.Skip();
  });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
    if (m_nLock) {
      SetCursor(wxNullCursor);
    } else {
      e.Skip();
    }
  });
  Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& e) {
    if (m_nLock) {
      e.SetCursor(*wxSTANDARD_CURSOR);
    } else {
      e.Skip();
    }
  });
  Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& e) {
    if (m_nLock) e.Veto();
  });
  Bind(wxEVT_SPLITTER_DOUBLECLICKED, [this](wxSplitterEvent& e) {
    if (m_nLock) e.Veto();
  });
}

// --- CResizeBar -------------------------------------------------------------------------------

CResizeBar::CResizeBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size)
    : wxPanel(parent, id, wxDefaultPosition, size, wxFULL_REPAINT_ON_RESIZE),
      m_side(side),
      m_horzSize(size),
      m_vertSize(size),
      m_floatSize(size),
      m_hilight(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)),
      m_shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)),
      m_face(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) {
  SetBackgroundColour(m_face);
  SetMinSize(size);
  // DrawBar is virtual and runs at paint time, when the whole object is built, so a derived bar's
  // override draws.
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawBar(dc);
  });
  Bind(wxEVT_LEFT_DOWN, &CResizeBar::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &CResizeBar::OnMouse, this);
  Bind(wxEVT_MOTION, &CResizeBar::OnMouse, this);
  // When the system takes the capture away the drag ends with no resize. wx demands this handler
  // of a window that captures the mouse.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_bTracking = false; });
}

void CResizeBar::SetDockedSide(dw::DockSide side) {
  m_side = side;
  Refresh();
}

// An int64_t keeps -1 apart from the colour value 0xFFFFFFFF, which a 32-bit parameter could not.
void CResizeBar::SetCustumColorHilight(int64_t color) {
  m_hilight = color == -1 ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)
                          : dw::ToWxColour(static_cast<dw::COLORREF>(color));
}
void CResizeBar::SetCustumColorShadow(int64_t color) {
  m_shadow = color == -1 ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)
                         : dw::ToWxColour(static_cast<dw::COLORREF>(color));
}
void CResizeBar::SetCustumColorFace(int64_t color) {
  m_face = color == -1 ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE) : dw::ToWxColour(static_cast<dw::COLORREF>(color));
  SetBackgroundColour(m_face);
}

// The strip lies opposite the docked side: a bar with a 200 by 200 client area docked left gets x
// 195, width 5 and the full height. Floating gives an empty rectangle, so no press starts a drag
// and DrawBar draws nothing.
wxRect CResizeBar::GetEdgeRect() const {
  const wxSize s = GetClientSize();
  switch (m_side) {
    case dw::DockSide::Top: return wxRect(0, s.y - kEdgeWidth, s.x, kEdgeWidth);
    case dw::DockSide::Bottom: return wxRect(0, 0, s.x, kEdgeWidth);
    case dw::DockSide::Left: return wxRect(s.x - kEdgeWidth, 0, kEdgeWidth, s.y);
    case dw::DockSide::Right: return wxRect(0, 0, kEdgeWidth, s.y);
    case dw::DockSide::Floating: break;
  }
  return wxRect();
}

int32_t CResizeBar::GetBarExtent() const { return IsHorzDocked() ? GetSize().y : GetSize().x; }

int32_t CResizeBar::FreeExtent() const {
  const wxWindow* frame = GetParent();
  if (!frame) return 0;
  const wxSize client = frame->GetClientSize();
  return (IsHorzDocked() ? client.y : client.x) - GetBarExtent();
}

void CResizeBar::TrackEdge(int32_t dx, int32_t dy) {
  if (m_side == dw::DockSide::Floating) return;
  const int32_t minimum = IsHorzDocked() ? m_minSize.y : m_minSize.x;
  const int32_t size = dw::TrackedBarSize(GetBarExtent(), dw::EdgeDisplacement(m_side, dx, dy), minimum, FreeExtent());
  wxSize s = GetSize();
  if (IsHorzDocked()) {
    s.y = size;
    m_horzSize = s;
  } else {
    s.x = size;
    m_vertSize = s;
  }
  // A sizer goes by the minimum size, so it is set before Layout; otherwise the bar would spring
  // back to its old extent.
  SetMinSize(s);
  SetSize(s);
  if (wxWindow* frame = GetParent()) frame->Layout();
}

void CResizeBar::OnMouse(wxMouseEvent& event) {
  const bool overEdge = GetEdgeRect().Contains(event.GetPosition());
  if (event.LeftDown() && overEdge && m_bDragEnabled) {
    m_bTracking = true;
    // Start and end are both taken in screen coordinates and only their difference counts. The bar
    // keeps its size during the drag and changes once, on release.
    m_trackStart = ClientToScreen(event.GetPosition());
    CaptureMouse();
    return;
  }
  if (event.LeftUp() && m_bTracking) {
    m_bTracking = false;
    // The capture may be gone already, and ReleaseMouse without it asserts.
    if (HasCapture()) ReleaseMouse();
    const wxPoint end = ClientToScreen(event.GetPosition());
    TrackEdge(end.x - m_trackStart.x, end.y - m_trackStart.y);
    return;
  }
  if (event.Moving() || event.Dragging()) {
    SetCursor(overEdge || m_bTracking ? wxCursor(IsVertDocked() ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS) : wxNullCursor);
  }
  event.Skip();
}

void CResizeBar::DrawBar(wxDC& dc) {
  const wxRect edge = GetEdgeRect();
  if (edge.IsEmpty()) return;
  dc.SetPen(wxPen(m_hilight));
  dc.DrawLine(edge.GetLeft(), edge.GetTop(), edge.GetRight(), edge.GetTop());
  dc.DrawLine(edge.GetLeft(), edge.GetTop(), edge.GetLeft(), edge.GetBottom());
  dc.SetPen(wxPen(m_shadow));
  dc.DrawLine(edge.GetLeft(), edge.GetBottom(), edge.GetRight(), edge.GetBottom());
  dc.DrawLine(edge.GetRight(), edge.GetTop(), edge.GetRight(), edge.GetBottom());
}

// --- CResizeBarX ------------------------------------------------------------------------------

CResizeBarX::CResizeBarX(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size)
    : CResizeBar(parent, id, side, size) {
  m_close = new CFlatButton(this, IDC_CLOSE, L"×");
  m_close->SetSize(13, 13);
  {
    ZUResourceOverride guard(GetDwwidgetsModuleHandle());
    m_close->SetToolTip(dw::ToWx(dw::LoadWidgetsString(dw::widgets::IDS_HIDE_DOCKING_WINDOW)));
  }
  // The bar is hidden, not destroyed, so it can be shown again; Layout then shares out its room.
  m_close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    Hide();
    if (wxWindow* frame = GetParent()) frame->Layout();
  });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    PlaceButton();
    LayoutContent();
  });
  Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& e) {
    if (m_nMenuID < 0) return;
    // CreateContextMenu hands over ownership: the menu is deleted once PopupMenu returns, so an
    // override must give a new one each time, or null for no menu.
    wxMenu* menu = CreateContextMenu(m_nMenuID);
    if (!menu) return;
    wxPoint at = e.GetPosition() == wxDefaultPosition ? wxPoint(5, 5) : ScreenToClient(e.GetPosition());
    PopupMenu(menu, at);
    delete menu;
  });
  PlaceButton();
}

wxMenu* CResizeBarX::CreateContextMenu(int32_t) { return nullptr; }

void CResizeBarX::SetUseButton(bool on) {
  m_bUseButton = on;
  PlaceButton();
}

// Index 1 is the button, any other value the gripper. Docked at top or bottom, the gripper stands
// upright at the left, below the button: in a bar 200 high it starts at 18, where the button (5 +
// 13) ends, and is 200 - 12 - 18 = 170 high; without the button it starts at 3. Docked left or
// right, it lies along the top. The clamp to 0 gives a small bar an empty rectangle, which DrawBar
// skips.
wxRect CResizeBarX::GetItemRect(int32_t which) const {
  const wxSize s = GetClientSize();
  if (IsHorzDocked()) {
    if (which == 1) return wxRect(2, 5, 13, 13);
    const int top = m_bUseButton ? 18 : 3;
    return wxRect(1 + 3, top, 3, std::max(0, s.y - 12 - top));
  }
  if (IsVertDocked()) {
    if (which == 1) return wxRect(s.x - 13 - 13, 5, 13, 13);
    const int right = m_bUseButton ? 24 : 9;
    return wxRect(5, 3 + 4, std::max(0, s.x - right - 5), 3);
  }
  return wxRect();
}

// 22 units are kept for gripper and button, then the drag edge, then 5 all round. Docked left at
// 200 by 200: y 22, height 178 and width 195, and after Deflate (5, 27) with 185 by 168.
wxRect CResizeBarX::GetContentRect() const {
  wxRect r(wxPoint(0, 0), GetClientSize());
  const wxRect edge = GetEdgeRect();
  if (IsHorzDocked()) {
    r.x += 22;
    r.width -= 22;
  } else if (IsVertDocked()) {
    r.y += 22;
    r.height -= 22;
  }
  switch (GetDockedSide()) {
    case dw::DockSide::Top: r.height -= edge.height; break;
    case dw::DockSide::Bottom: r.y += edge.height; r.height -= edge.height; break;
    case dw::DockSide::Left: r.width -= edge.width; break;
    case dw::DockSide::Right: r.x += edge.width; r.width -= edge.width; break;
    case dw::DockSide::Floating: break;
  }
  return r.Deflate(5);
}

void CResizeBarX::PlaceButton() {
  if (!m_close) return;
  const wxRect r = GetItemRect(1);
  const bool show = m_bUseButton && !r.IsEmpty();
  if (show) m_close->SetSize(r);
  m_close->Show(show);
}

void CResizeBarX::DrawBar(wxDC& dc) {
  CResizeBar::DrawBar(dc);
  if (!m_bDrawGrip) return;
  const wxRect g = GetItemRect(0);
  if (g.IsEmpty()) return;
  // Two raised lines, the second 4 units further across the bar.
  for (int k = 0; k < 2; ++k) {
    // Each line is 3 thick, so a step of 4 leaves a gap of 1 between them.
    const wxRect line = IsHorzDocked() ? wxRect(g.x + 4 * k, g.y, g.width, g.height) : wxRect(g.x, g.y + 4 * k, g.width, g.height);
    dc.SetPen(wxPen(GetColorHilight()));
    dc.DrawLine(line.GetLeft(), line.GetTop(), line.GetRight(), line.GetTop());
    dc.DrawLine(line.GetLeft(), line.GetTop(), line.GetLeft(), line.GetBottom());
    dc.SetPen(wxPen(GetColorShadow()));
    dc.DrawLine(line.GetLeft(), line.GetBottom(), line.GetRight(), line.GetBottom());
    dc.DrawLine(line.GetRight(), line.GetTop(), line.GetRight(), line.GetBottom());
  }
}

// --- COutputBar and CTreeBar ------------------------------------------------------------------

COutputBar::COutputBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size, long listStyle)
    : CResizeBarX(parent, id, side, size) {
  m_list = new wxListBox(this, IDC_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                         listStyle | wxLB_HSCROLL | wxLB_ALWAYS_SB | wxBORDER_SUNKEN);
  // The list's id is the same IDC_LIST in each output bar, so the bar's own id lets the frame tell
  // the bars apart. The list's event is not skipped and stops here.
  m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) {
    // The frame hears of it under the bar's id, with the list as its source.
    wxCommandEvent notice(wxEVT_LISTBOX_DCLICK, GetId());
    notice.SetEventObject(m_list);
    notice.SetInt(e.GetInt());
    if (wxWindow* frame = GetParent()) frame->GetEventHandler()->ProcessEvent(notice);
  });
  // The base constructor cannot reach this override, so the first layout is done here, once the
  // list exists.
  LayoutContent();
}

void COutputBar::LayoutContent() {
  if (m_list) m_list->SetSize(GetContentRect());
}

CTreeBar::CTreeBar(wxWindow* parent, wxWindowID id, dw::DockSide side, const wxSize& size, long treeStyle)
    : CResizeBarX(parent, id, side, size) {
  m_frame = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
  // A nonzero treeStyle replaces the default styles as a whole, unlike listStyle, which is added
  // to.
  m_tree = new CTreeCtrlX(m_frame, IDC_TREE, wxDefaultPosition, wxDefaultSize,
                          treeStyle ? treeStyle : wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
  LayoutContent();
}

void CTreeBar::LayoutContent() {
  if (!m_frame) return;
  m_frame->SetSize(GetContentRect());
  // The tree is sized from the panel's client area, so the panel has to get its size first; 2
  // units stay as a margin.
  m_tree->SetSize(wxRect(wxPoint(0, 0), m_frame->GetClientSize()).Deflate(2));
}
