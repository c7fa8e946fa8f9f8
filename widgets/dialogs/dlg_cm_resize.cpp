#include "widgets/dialogs/dlg_cm_resize.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

CDlgCmResize::CDlgCmResize(uint32_t templateId, wxWindow* parent, const wxString& title)
    : CCmdUIDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_templateId(templateId) {
  Bind(wxEVT_SIZE, &CDlgCmResize::OnSize, this);
  Bind(wxEVT_PAINT, &CDlgCmResize::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CDlgCmResize::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &CDlgCmResize::OnMouse, this);
  Bind(wxEVT_MOTION, &CDlgCmResize::OnMouse, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDlgCmResize::OnCaptureLost, this);
  // The application's icon is the main window's.
  if (auto* main = wxTheApp ? dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow()) : nullptr) {
    if (main != this && !main->GetIcons().IsEmpty()) SetIcons(main->GetIcons());
  }
}

wxRect CDlgCmResize::GetGripBox() const {
  if (!m_resizable) return {};
  const wxSize client = GetClientSize();
  const int width = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  const int height = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
  return {client.x - width, client.y - height, width, height};
}

void CDlgCmResize::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxRect box = GetGripBox();
  if (box.IsEmpty()) return;
  // Three pairs of diagonal ridges, light above dark, as a size grip is drawn.
  const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  const wxPen dark(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  const int right = box.GetRight(), bottom = box.GetBottom();
  const int span = std::min(box.width, box.height);
  for (int step = span / 4; step < span; step += span / 4 > 0 ? span / 4 : 1) {
    dc.SetPen(dark);
    dc.DrawLine(right - step, bottom, right, bottom - step);
    dc.SetPen(light);
    dc.DrawLine(right - step + 1, bottom, right, bottom - step + 1);
  }
}

// The grip is the bottom-right sizing border: a drag there sizes the dialog, never below its
// first size nor past a locked width or height.
void CDlgCmResize::OnMouse(wxMouseEvent& event) {
  event.Skip();
  const wxPoint at = event.GetPosition();
  const bool onGrip = GetGripBox().Contains(at);
  if (event.LeftDown() && onGrip) {
    m_gripDrag = true;
    m_dragStart = ClientToScreen(at);
    m_dragSize = GetSize();
    if (!HasCapture()) CaptureMouse();
    return;
  }
  if (m_gripDrag && (event.Dragging() || event.Moving() || event.LeftUp())) {
    const wxPoint moved = ClientToScreen(at) - m_dragStart;
    int width = m_dragSize.x + moved.x, height = m_dragSize.y + moved.y;
    if (!m_minimum.IsEmpty()) dw::ClampDialogSize(m_minimum.width, m_minimum.height, m_lockFlags, &width, &height);
    SetSize(width, height);
    if (event.LeftUp()) {
      m_gripDrag = false;
      if (HasCapture()) ReleaseMouse();
    }
    return;
  }
  SetCursor(onGrip && m_resizable ? wxCursor(wxCURSOR_SIZENWSE) : wxNullCursor);
}

void CDlgCmResize::OnCaptureLost(wxMouseCaptureLostEvent&) { m_gripDrag = false; }

void CDlgCmResize::AddResizeControl(int group, int index, int controlId, uint32_t flags) {
  m_resizer.AddControl(group, index, controlId, flags);
}

bool CDlgCmResize::Show(bool show) {
  const bool result = CCmdUIDialog::Show(show);
  if (show && !m_initialised) FirstShowing();
  return result;
}

void CDlgCmResize::FirstShowing() {
  const wxSize client = GetClientSize();
  m_resizer.Capture(client.x, client.y, [this](int id, dw::ResizeRect* rect) {
    wxWindow* control = FindWindow(id);
    if (!control) return false;
    const wxRect r = control->GetRect();  // client coordinates of the dialog
    *rect = {r.x, r.y, r.x + r.width, r.y + r.height};
    return true;
  });
  m_minimum = GetRect();
  m_initialised = true;
  wxSize smallest = m_minimum.GetSize();
  wxSize largest = wxDefaultSize;
  if (m_lockFlags & dw::kResizeLockWidth) largest.x = smallest.x;
  if (m_lockFlags & dw::kResizeLockHeight) largest.y = smallest.y;
  SetSizeHints(smallest, largest);
  if (m_placement.IsEmpty()) m_placement = m_minimum;
  else SetSize(m_placement);
}

void CDlgCmResize::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_initialised || IsIconized() || !m_resizable) return;
  const wxSize client = GetClientSize();
  m_resizer.Resize(client.x, client.y, false, [this](int id, const dw::ResizeRect& r) {
    if (wxWindow* control = FindWindow(id)) control->SetSize(r.left, r.top, r.right - r.left, r.bottom - r.top);
  });
  m_placement = GetRect();
  Refresh();  // the grip moves with the corner
}

bool CDlgCmResize::Destroy() {
  if (m_initialised) m_placement = GetRect();
  m_initialised = false;
  m_resizer.Reset();
  return CCmdUIDialog::Destroy();
}
