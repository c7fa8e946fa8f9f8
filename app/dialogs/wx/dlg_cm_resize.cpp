/*
 * Keeps a dialog's controls in step with its size. The first Show captures the client size and the
 * rectangles of the controls registered through AddResizeControl, so they have to be registered
 * and placed by then. After that each size event hands the new client size to the resizer and
 * applies the rectangles it gives back. The window's own rectangle is kept in m_placement along
 * the way, and Destroy ends the cycle by resetting the resizer.
 */
#include "app/dialogs/wx/dlg_cm_resize.h"

CDlgCmResize::CDlgCmResize(uint32_t templateId, wxWindow* parent, const wxString& title)
    : CCmdUIDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_templateId(templateId) {
  Bind(wxEVT_SIZE, &CDlgCmResize::OnSize, this);
}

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
  // Set before the SetSize below, because OnSize ignores size events until then and the controls
  // would not follow a restored placement.
  m_initialised = true;
  wxSize smallest = m_minimum.GetSize();
  wxSize largest = wxDefaultSize;
  // A locked axis gets a maximum equal to its minimum; the other stays at -1, which the toolkit
  // takes as no limit.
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
  Refresh();
}

bool CDlgCmResize::Destroy() {
  if (m_initialised) m_placement = GetRect();
  m_initialised = false;
  m_resizer.Reset();
  return CCmdUIDialog::Destroy();
}
