#include "app/panes/wx/web_frame_view.h"

#include <wx/sizer.h>

#include "app/grids/grid_view_rules.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_grid_commands.h"
#include "app/shell/model/hx_settings.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebFrame, CChildFrame);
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
  m_client = new dw::CWebFrame(frame, *document->GetViewCore(), m_webId, fullMode);
  // The main window's Edit, Fix and Refresh commands for this tab reach the web view's grid.
  dw::BindWebGridFrameCommands(*frame, [this](int32_t command, dw::HxCmdState* state) {
    return m_client != nullptr && GetFrame() != nullptr && m_client->View()->RouteGridCommand(command, state);
  });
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

// The tree and the web view go with the view's window; a view left without one hears nothing.
int64_t CWebView::OnFrameMessage(const dw::doc::CFrameMessage& message) {
  return m_client != nullptr && GetFrame() != nullptr ? m_client->OnDocumentMessage(message) : 0;
}

void CWebView::OnHint(wxView*, wxObject* hint) {
  if (auto* change = dynamic_cast<CHxViewHint*>(hint); change != nullptr && m_client != nullptr && GetFrame() != nullptr)
    m_client->View()->OnDocumentHint(change->hint, change->object);
}
