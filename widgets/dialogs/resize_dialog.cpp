/*
 * Takes a dialog from creation through resizing to its end. Create binds the handlers, and the
 * first Show captures the initial rectangles and derives the size limits before the window
 * appears. Later size events pass through HandleSize to the virtual OnSizeChanged, where
 * CResizeDialog moves its controls by the growth since that capture. The buttons, Escape and a
 * close that can be vetoed lead to OnOK or OnCancel, and both finish in EndWith. Idle events keep
 * the controls and toolbars up to date in the meantime.
 */
#include "widgets/dialogs/resize_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/toolbar.h>

#include "widgets/app/dialog_focus.h"

// --- CCmdUIDialog -----------------------------------------------------------------------------

CCmdUIDialog::CCmdUIDialog() { BindCommandUI(); }

CCmdUIDialog::CCmdUIDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
  BindCommandUI();
}

void CCmdUIDialog::BindCommandUI() { Bind(wxEVT_IDLE, &CCmdUIDialog::OnKickIdle, this); }

// The previous toolbar is handed back, not destroyed. Passing null stops the updates for this
// slot.
wxToolBar* CCmdUIDialog::SetToolbar(wxToolBar* toolbar) {
  wxToolBar* previous = m_pToolBar;
  m_pToolBar = toolbar;
  return previous;
}

wxToolBar* CCmdUIDialog::SetMFCToolbar(wxToolBar* toolbar) {
  wxToolBar* previous = m_pMFCToolBar;
  m_pMFCToolBar = toolbar;
  return previous;
}

void CCmdUIDialog::OnKickIdle(wxIdleEvent& event) {
  // Skipped first, so that other idle handlers still run even when the update below is turned off.
  event.Skip();
  if (!m_bUseUpdateCommandUI || !IsShown()) return;
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
  // The recursive call covers the dialog's own descendants; these calls also reach a toolbar that
  // has another parent.
  if (m_pToolBar) m_pToolBar->UpdateWindowUI();
  if (m_pMFCToolBar) m_pMFCToolBar->UpdateWindowUI();
}

void CToolCmdUI::Enable(bool on) {
  if (m_toolbar) m_toolbar->EnableTool(m_id, on);
}

void CToolCmdUI::SetCheck(int32_t state) {
  if (m_toolbar) m_toolbar->ToggleTool(m_id, state == 1);
}

// --- CDynamicLayoutDialog ---------------------------------------------------------------------

namespace {

// Right and bottom are exclusive: x 10, y 20, width 100, height 50 gives 10, 20, 110, 70, so
// Width() is again 100.
dw::RectL DialogToRectL(const wxRect& r) { return dw::RectL{r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

bool CDynamicLayoutDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                  const wxSize& size, long style) {
  // On failure nothing is bound and the size flags stay as they were.
  if (!wxDialog::Create(parent, id, title, pos, size, style)) return false;
  SetWndObjPtr(this);
  m_dwSizeFlags = dw::SizeFlagsForFrame((style & wxRESIZE_BORDER) != 0);
  BindLayout();
  return true;
}

void CDynamicLayoutDialog::BindLayout() {
  Bind(wxEVT_SIZE, &CDynamicLayoutDialog::HandleSize, this);
  Bind(wxEVT_PAINT, &CDynamicLayoutDialog::HandlePaint, this);
  Bind(wxEVT_BUTTON, &CDynamicLayoutDialog::HandleOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CDynamicLayoutDialog::HandleCancel, this, wxID_CANCEL);
  // The toolkit's own first-showing initialisation is replaced by ours (see Show).
  Bind(wxEVT_INIT_DIALOG, [](wxInitDialogEvent&) {});
  // Escape and the close box cancel through OnCancel, with or without a Cancel button.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    // A dialog that sets its escape id to wxID_NONE turns this off; the key then takes the other
    // branch like any other key.
    if (event.GetKeyCode() == WXK_ESCAPE && GetEscapeId() != wxID_NONE) {
      OnCancel();
    } else if (!dw::PressDefaultOnReturn(this, event)) {
      event.Skip();
    }
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    // A close that cannot be vetoed goes to the toolkit's handler without OnCancel, since a
    // refusal would have no effect.
    if (event.CanVeto()) {
      OnCancel();
    } else {
      event.Skip();
    }
  });
}

void CDynamicLayoutDialog::SetFlags(uint32_t flags) {
  m_dwSizeFlags = flags;
  UpdateTrackLimits();
}

void CDynamicLayoutDialog::LockDialogHeight() { SetFlags(m_dwSizeFlags & ~DLGSIZE_HEIGHT); }
void CDynamicLayoutDialog::LockDialogWidth() { SetFlags(m_dwSizeFlags & ~DLGSIZE_WIDTH); }

// The limits depend on the rectangle captured in OnInitDialog, so flags set before the first Show
// take effect only when Show calls this.
void CDynamicLayoutDialog::UpdateTrackLimits() {
  if (!m_bInitDialogDone) return;
  const dw::TrackLimits l = dw::ComputeTrackLimits(m_rcInitialWnd.Width(), m_rcInitialWnd.Height(), m_dwSizeFlags);
  SetMinSize(wxSize(l.minWidth, l.minHeight));
  SetMaxSize(wxSize(l.maxWidth, l.maxHeight));
}

bool CDynamicLayoutDialog::OnInitDialog() {
  Proc_OnInitDialog();
  TransferDataToWindow();
  // These rectangles are captured once and are the zero point for all later growth. Control
  // rectangles recorded by SetControlProperty should belong to this same client size.
  m_rcInitialWnd = DialogToRectL(GetScreenRect());
  const wxSize client = GetClientSize();
  m_rcInitialClient = dw::RectL{0, 0, client.x, client.y};
  m_currentSize = client;
  return true;
}

bool CDynamicLayoutDialog::Show(bool show) {
  if (show && !m_bInitDialogDone) {
    // Set before OnInitDialog, so that a nested Show does not initialise again and a lock set
    // there after the base call updates the limits at once.
    m_bInitDialogDone = true;
    OnInitDialog();
    UpdateTrackLimits();
    // Comes after OnInitDialog, so that a default button chosen there is kept.
    MakeOkTheDefault();
  }
  const bool changed = wxDialog::Show(show);
  if (changed) OnShowWindow(show, 0);
  return changed;
}

void CDynamicLayoutDialog::MakeOkTheDefault() {
  // Return in a one-line edit presses the default button (see PressDefaultOnReturn); a dialog
  // that named none of its own gets its OK, so that a value typed and Return goes ahead.
  if (GetDefaultItem() != nullptr) return;
  if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) ok->SetDefault();
}

void CDynamicLayoutDialog::OnShowWindow(bool show, uint32_t status) { Proc_OnShowWindow(show, status); }

bool CDynamicLayoutDialog::Destroy() {
  // The size has to be read while the window still exists, and the dialog data is finished before
  // the toolkit's Destroy.
  m_currentSize = GetClientSize();
  Proc_DestroyWindow();
  return wxDialog::Destroy();
}

void CDynamicLayoutDialog::OnOK() {
  StorePixelData(HKEY_CURRENT_USER);  // stored even when validation keeps the dialog open
  // Transfer runs only when validation passes; if either fails, the dialog stays open.
  if (Validate() && TransferDataFromWindow()) EndWith(wxID_OK);
}

void CDynamicLayoutDialog::OnCancel() {
  // False from Proc_OnCancel keeps the dialog open.
  if (Proc_OnCancel()) EndWith(wxID_CANCEL);
}

void CDynamicLayoutDialog::EndWith(int code) {
  SetReturnCode(code);  // also for a modeless dialog, whose caller reads it after it hides
  EndDialog(code);
}

void CDynamicLayoutDialog::HandleOk(wxCommandEvent&) { OnOK(); }
void CDynamicLayoutDialog::HandleCancel(wxCommandEvent&) { OnCancel(); }

void CDynamicLayoutDialog::HandleSize(wxSizeEvent& event) {
  // Lets the toolkit do its own size handling as well.
  event.Skip();
  if (!dw::ShouldFollowSize(IsInitFinished(), IsIconized(), m_dwSizeFlags)) return;
  const wxSize client = GetClientSize();
  // Updated before the virtual call, so that an override sees the new value in GetCurrentSize.
  // Sizes that are not followed leave it unchanged.
  m_currentSize = client;
  OnSizeChanged(client.x, client.y);
}

void CDynamicLayoutDialog::OnSizeChanged(int32_t, int32_t) {}

void CDynamicLayoutDialog::DrawGrip(wxDC& dc) {
  if (m_dwSizeFlags == 0) return;
  const wxSize client = GetClientSize();
  const int w = wxSystemSettings::GetMetric(wxSYS_VSCROLL_ARROW_Y, this);
  const int h = wxSystemSettings::GetMetric(wxSYS_HSCROLL_ARROW_X, this);
  // A metric the platform does not supply comes back as -1 and counts as 16; the side is never
  // below 8.
  const int side = std::max(8, std::min(w > 0 ? w : 16, h > 0 ? h : 16));
  const int right = client.x - 1;
  const int bottom = client.y - 1;
  const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  const wxPen dark(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  // Each step draws a dark diagonal with a light one just outside it. A side of 16 gives i = 3, 7,
  // 11, 15, so four ridges. In a 200 by 100 client area the first dark line runs from (196, 99) to
  // (199, 96).
  for (int i = 3; i < side; i += 4) {
    dc.SetPen(dark);
    dc.DrawLine(right - i, bottom, right, bottom - i);
    dc.SetPen(light);
    dc.DrawLine(right - i - 1, bottom, right, bottom - i - 1);
  }
}

void CDynamicLayoutDialog::HandlePaint(wxPaintEvent&) {
  // Created even when minimized: a paint handler needs its wxPaintDC, or the area stays invalid
  // and Windows keeps sending paint events.
  wxPaintDC dc(this);
  if (!IsIconized()) DrawGrip(dc);
}

// --- CResizeDialog ----------------------------------------------------------------------------

dw::RectL CResizeDialog::ControlRect(wxWindow* control) const {
  wxRect r = control->GetRect();
  // GetRect is relative to the direct parent, so a control nested in a panel is converted by way
  // of screen coordinates.
  if (control->GetParent() != this) {
    const wxPoint origin = ScreenToClient(control->GetParent()->ClientToScreen(r.GetPosition()));
    r.SetPosition(origin);
  }
  return DialogToRectL(r);
}

void CResizeDialog::PlaceControl(wxWindow* control, const dw::RectL& r) {
  wxPoint origin(r.left, r.top);
  if (control->GetParent() != this) origin = control->GetParent()->ScreenToClient(ClientToScreen(origin));
  // The flag makes -1 a real coordinate; without it wx would read -1 as "leave unchanged" for a
  // control just outside the edge.
  control->SetSize(origin.x, origin.y, r.Width(), r.Height(), wxSIZE_ALLOW_MINUS_ONE);
}

bool CResizeDialog::SetControlProperty(const tagDLGCTLINFO* rules, int32_t count) {
  for (int32_t i = 0; rules && i < count; ++i) {
    tagDLGCTLINFO rule = rules[i];
    wxWindow* control = FindWindow(rule.id);
    // A missing control, or an id that matches the dialog itself, gets an empty rectangle, which
    // RepositionControls skips. The rule is still kept in the list.
    rule.rect = control && control != this ? ControlRect(control) : dw::RectL{};
    m_controls.push_back(rule);
  }
  return true;
}

bool CResizeDialog::RepositionControls(int32_t cx, int32_t cy) {
  // Growth is measured from the initial client size, not from the last event: 400 by 300 resized
  // to 500 by 280 gives dx 100 and dy -20.
  const int32_t dx = cx - GetInitialClientRect().Width();
  const int32_t dy = cy - GetInitialClientRect().Height();
  bool moved = false;
  for (const tagDLGCTLINFO& rule : m_controls) {
    if (rule.rect.IsRectEmpty()) continue;
    wxWindow* control = FindWindow(rule.id);
    if (!control || control == this) continue;
    // Read inside the loop, so that a second rule for the same control starts from where the first
    // one left it.
    const dw::RectL current = ControlRect(control);
    PlaceControl(control, dw::ApplyControlRule(rule, current, dx, dy));
    moved = true;
  }
  return moved;
}

void CResizeDialog::OnSizeChanged(int32_t cx, int32_t cy) {
  RepositionControls(cx, cy);
  // Needed even when no control moved: the grip follows the corner, and erasing the background
  // removes the one drawn at the old place.
  Refresh(true);
}
