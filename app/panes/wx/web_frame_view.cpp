// The web frame and view as the program's template makes them for Data Entry/Web.
#include "app/panes/wx/web_frame_view.h"

#include <wx/sizer.h>

#include "app/grids/grid_view_rules.h"
#include "app/panes/web_frame_strings.h"
#include "app/panes/wx/web_frame.h"
#include "app/panes/wx/web_grid_commands.h"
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
  // The main window's commands for this tab (route, Edit, Fix, Refresh, New Route, printing)
  // and their states on the menu, toolbar and ribbon.
  frame->Bind(wxEVT_MENU, &CWebView::OnFrameCommand, this);
  frame->Bind(wxEVT_UPDATE_UI, &CWebView::OnFrameCommandState, this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_client, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Layout();
  return true;
}

void CWebView::OnInitialUpdate() {
  // The tab names the web, and the route while one is selected.
  auto* frame = dynamic_cast<CChildFrame*>(GetFrame());
  if (frame != nullptr && m_client != nullptr)
    m_client->SetTitleHandler([frame](const std::wstring& title) { frame->SetWholeTitle(title); });
  if (m_client != nullptr) m_client->Pane()->SetFocus();
}

int32_t CWebView::GetCurrentRouteId() {
  return m_client != nullptr ? m_client->Pane()->Model().GetSelectedObjectId() : 0;
}

void CWebView::SetPrintMethod(bool byScaling, int32_t scale) {
  if (m_client != nullptr) m_client->View()->SetPrintMethod(byScaling, scale);
}

int64_t CWebView::OnFrameMessage(const dw::doc::CFrameMessage& message) {
  return m_client != nullptr && GetFrame() != nullptr ? m_client->OnDocumentMessage(message) : 0;
}

void CWebView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr || sender == this || m_client == nullptr || GetFrame() == nullptr) return;
  m_client->View()->OnDocumentHint(change->hint, change->object);
}

void CWebView::OnFrameCommand(wxCommandEvent& event) {
  if (m_client == nullptr || GetFrame() == nullptr) {
    event.Skip();
    return;
  }
  m_client->OnCommandEvent(event, &dw::CWebFrame::IsTabCommand);
}

void CWebView::OnFrameCommandState(wxUpdateUIEvent& event) {
  if (m_client == nullptr || GetFrame() == nullptr) {
    event.Skip();
    return;
  }
  m_client->OnCommandStateEvent(event, &dw::CWebFrame::IsTabCommand);
}
