#include "widgets/dialogs/progress_dialog.h"

#include "widgets/app/dialog_focus.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "base/app/module.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"

// --- CProgressCtrlX ---------------------------------------------------------------------------

CProgressCtrlX::CProgressCtrlX(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxGauge(parent, id, 100, pos, size, wxGA_HORIZONTAL | wxGA_SMOOTH),
      m_foreColor(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_bkColor(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)),
      m_textForeColor(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)),
      m_textBkColor(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)) {}

void CProgressCtrlX::SetRange(uint32_t minimum, uint32_t maximum) {
  m_scale.SetRange(minimum, maximum);
  wxGauge::SetRange(100);
}

void CProgressCtrlX::SetPos(int32_t position) {
  if (const auto percent = m_scale.SetPos(position); percent && *percent != GetValue()) SetValue(*percent);
}

int32_t CProgressCtrlX::OffsetPos(int32_t delta) {
  const int32_t previous = GetValue();
  SetValue(std::clamp(previous + delta, 0, 100));
  return previous;
}

int32_t CProgressCtrlX::SetStep(int32_t step) {
  const int32_t previous = m_step;
  m_step = step;
  return previous;
}

int32_t CProgressCtrlX::StepIt() {
  const int32_t previous = GetValue();
  int32_t next = previous + m_step;
  if (next > 100) next -= 100;
  if (next < 0) next = 0;
  SetValue(next);
  return previous;
}

// --- CDlgProgress -----------------------------------------------------------------------------

namespace {

using dw::widgets::IDS_PROGRESS_CANCEL;
using dw::widgets::IDS_PROGRESS_CAPTION;

wxWindow* MainWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

// While PeekAndPump(1) runs: Escape pressed in any window of the program cancels.
class EscapeFilter : public wxEventFilter {
 public:
  explicit EscapeFilter(CDlgProgress& dialog) : m_dialog(dialog) { wxEvtHandler::AddFilter(this); }
  ~EscapeFilter() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN || type == wxEVT_CHAR) {
      if (static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE && m_dialog.IsContinue()) {
        m_dialog.OnCancel();
        return Event_Processed;
      }
    }
    return Event_Skip;
  }

 private:
  CDlgProgress& m_dialog;
};

long StyleForLanguage() {
  // The Japanese window has a sizing frame; neither has a system menu or close box.
  return dw::GetUiLanguage() == dw::Language::Japanese ? wxCAPTION | wxRESIZE_BORDER : wxCAPTION;
}

}  // namespace

CDlgProgress::CDlgProgress(wxWindow* parent)
    : wxDialog(parent ? parent : MainWindow(), IDD, dw::ToWx(dw::LoadWidgetsString(IDS_PROGRESS_CAPTION)),
               wxDefaultPosition, wxDefaultSize, StyleForLanguage()) {
  // The bar and the button share one centre line; the button takes at least its label and the
  // theme's padding, the bar the rest of the width.
  m_progress = new CProgressCtrlX(this, IDC_PROGRESS, wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(160, 0)).x, -1));
  auto* cancel = new wxButton(this, IDC_CANCEL, dw::ToWx(dw::LoadWidgetsString(IDS_PROGRESS_CANCEL)));
  const wxSize least = ConvertDialogToPixels(wxSize(36, 14));
  cancel->SetMinSize(wxSize(std::max(least.x, cancel->GetBestSize().x), std::max(least.y, cancel->GetBestSize().y)));
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(m_progress, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, ConvertDialogToPixels(wxSize(4, 0)).x);
  row->Add(cancel, 0, wxALIGN_CENTER_VERTICAL);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(row, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(8, 0)).x);
  SetSizer(top);
  SetMinClientSize(top->GetMinSize());
  SetClientSize(wxSize(std::max(ConvertDialogToPixels(wxSize(214, 0)).x, top->GetMinSize().x), top->GetMinSize().y));
  cancel->SetDefault();
  SetEscapeId(IDC_CANCEL);
  Bind(wxEVT_BUTTON, &CDlgProgress::OnCancelButton, this, IDC_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &CDlgProgress::OnCloseWindow, this);

  CentreOnParent();
  m_focusBefore = wxWindow::FindFocus();
  Show();
  if (wxWindow* p = GetParent()) {
    m_disabledParent = p;
    p->Disable();
  }
}

CDlgProgress::~CDlgProgress() {
  const bool active = IsActive();
  if (IsShown()) Hide();
  if (wxWindow* p = m_disabledParent.get()) {
    p->Enable();
    p->Refresh(true);
    dw::GiveKeyboardBack(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(p)), m_focusBefore.get(), active);
  }
}

void CDlgProgress::PeekAndPump(int32_t cancelOnEscape) {
  if (m_bCancelled || !wxTheApp) return;
  if (std::chrono::steady_clock::now() - m_lastPump < kPumpInterval) return;
  std::unique_ptr<EscapeFilter> filter;
  if (cancelOnEscape && m_cancellable) filter = std::make_unique<EscapeFilter>(*this);
  // Yield(true) lets every waiting toolkit and program event run; a request to quit the main
  // loop stays with the loop, so the operation goes on until it checks IsContinue. Without a
  // running loop the toolkit would make and drop one for every pump.
  if (wxEventLoopBase::GetActive() == nullptr) {
    if (!m_pumpLoop) m_pumpLoop = std::make_unique<wxGUIEventLoop>();
    wxEventLoopActivator active(m_pumpLoop.get());
    wxTheApp->Yield(true);
  } else {
    wxTheApp->Yield(true);
  }
  m_lastPump = std::chrono::steady_clock::now();
}

void CDlgProgress::OnCancel() {
  if (!m_cancellable) return;
  m_bCancelled = true;
  if (IsShown()) Hide();
  if (wxWindow* main = MainWindow(); main && main != this) main->Raise();
}

void CDlgProgress::OfferNoCancel() {
  m_cancellable = false;
  SetEscapeId(wxID_NONE);
  if (wxWindow* cancel = FindWindow(IDC_CANCEL)) cancel->Hide();
  Layout();
}

void CDlgProgress::OnCancelButton(wxCommandEvent&) { OnCancel(); }

void CDlgProgress::OnCloseWindow(wxCloseEvent& event) {
  // Closing the window is cancelling it; the caller still owns and destroys the object.
  if (event.CanVeto()) event.Veto();
  OnCancel();
}
