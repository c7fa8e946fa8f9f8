#include "app/panes/wx/web_frame_view.h"

#include <wx/sizer.h>

#include "app/grids/grid_view_rules.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_frame.h"
#include "app/shell/model/hx_settings.h"
#include "widgets/app/toolkit_command_ids.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFrame, CHxBaseChildFrame);
wxIMPLEMENT_DYNAMIC_CLASS(CWebView, CHxBaseView);

void RegisterWebFrameView() {
  (void)CLASSINFO(CWebFrame);
  (void)CLASSINFO(CWebView);
}

bool CWebView::OnCreate(wxDocument* doc, long flags) {
  if (!CHxBaseView::OnCreate(doc, flags)) return false;
  dw::IHxViewDocument* document = ViewDocument();
  wxWindow* frame = GetFrame();
  if (document == nullptr || document->GetViewCore() == nullptr || frame == nullptr) return true;
  m_webId = document->GetViewCurrentWebId();
  // Slave mode shows the tree without drags, Delete or Insert.
  const dw::shell::CHxSettings* settings = document->GetViewSettings();
  const bool fullMode = settings == nullptr || settings->m_bMasterMode;
  // The tree pane keeps the size the person last gave it (the program's settings hand it on).
  auto* program = const_cast<dw::shell::CHxSettings*>(settings);
  m_client = new dw::CWebFrame(frame, *document->GetViewCore(), m_webId, fullMode,
                               program != nullptr ? program->m_szWebViewTree : nullptr);
  frame->Bind(wxEVT_MENU, &CWebView::OnFrameCommand, this);
  frame->Bind(wxEVT_UPDATE_UI, &CWebView::OnFrameCommandState, this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_client, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Layout();
  return true;
}

void CWebView::OnInitialUpdate() {
  if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()))
    frame->SetFrameTitle(dw::LoadWebFrameString(dw::IDS_WF_PRINT_TITLE));
  if (m_client != nullptr) m_client->Pane()->SetFocus();
}

int32_t CWebView::GetCurrentRouteId() {
  return m_client != nullptr ? m_client->Pane()->Model().GetSelectedObjectId() : 0;
}

void CWebView::SetPrintMethod(bool byScaling, int32_t scale) {
  if (m_client != nullptr) m_client->View()->SetPrintMethod(byScaling, scale);
}

void CWebView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr || sender == this || m_client == nullptr) return;
  m_client->View()->OnDocumentHint(change->hint.Code(), change->object);
}

void CWebView::OnFrameCommand(wxCommandEvent& event) {
  const int32_t command = CommandOfToolkitId(event.GetId());
  if (m_client == nullptr || !dw::CWebFrame::IsTabCommand(command)) {
    event.Skip();
    return;
  }
  m_client->RunCommand(command);
}

void CWebView::OnFrameCommandState(wxUpdateUIEvent& event) {
  const int32_t command = CommandOfToolkitId(event.GetId());
  if (m_client == nullptr || !dw::CWebFrame::IsTabCommand(command)) {
    event.Skip();
    return;
  }
  // The grid's Fix shows its check mark and its text (fix or release).
  if (dw::HxCmdState state; m_client->GridCommandState(command, state)) {
    event.Enable(state.enabled);
    if (command == dw::kHxCmdFix || command == dw::CWebFrame::kCmdWebFix2) event.Check(state.checked);
    if (!state.text.empty()) event.SetText(state.text);
    return;
  }
  event.Enable(m_client->IsCommandEnabled(command));
}
