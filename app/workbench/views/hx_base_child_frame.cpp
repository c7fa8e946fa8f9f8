// The window of every data view: its title from the view, and the view's state kept before it
// closes.
#include "app/workbench/views/hx_base_child_frame.h"

#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "app/workbench/frame/shell_events.h"
#include "app/workbench/views/hx_base_view.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHxBaseChildFrame, CChildFrame);

bool CHxBaseChildFrame::CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) {
  if (!CChildFrame::CreateForView(doc, view, parent)) return false;
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    tabs->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CHxBaseChildFrame::OnTabChanged, this);
  }
  return true;
}

CHxBaseChildFrame::~CHxBaseChildFrame() {
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    tabs->Unbind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &CHxBaseChildFrame::OnTabChanged, this);
  }
  wxView* view = GetActiveView();
  // The view keeps what it stores while its windows still stand; the windows go before the
  // view, since a grid window works on the view's grid to its end.
  if (auto* base = dynamic_cast<CHxBaseView*>(view)) base->OnDestroy();
  DestroyChildren();
  if (view) {
    view->SetFrame(nullptr);
    DetachView();
    delete view;
  }
}

bool CHxBaseChildFrame::IsActiveTab() const {
  auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent());
  if (!tabs) return true;
  const int selection = tabs->GetSelection();
  return selection != wxNOT_FOUND && tabs->GetPage(static_cast<size_t>(selection)) == this;
}

bool CHxBaseChildFrame::DestroyFrame() {
  if (m_closing) return false;
  m_closing = true;
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    const int index = tabs->GetPageIndex(this);
    if (index != wxNOT_FOUND) return tabs->DeletePage(static_cast<size_t>(index));
  }
  return Destroy();
}

bool CHxBaseChildFrame::TryBefore(wxEvent& event) {
  wxView* view = GetActiveView();
  if (view && !m_closing) {
    const wxEventType type = event.GetEventType();
    if ((type == wxEVT_MENU || type == wxEVT_UPDATE_UI || type == DW_EVT_SHELL_MESSAGE) &&
        view->ProcessEventLocally(event)) {
      return true;
    }
  }
  // The view had its turn above: the plain frame's forwarding would ask it again.
  return wxPanel::TryBefore(event);
}

// The window that becomes active leaves the previous one first, so that a tab the two views
// share is not hidden after it was shown; a window left for one of another kind leaves itself.
void CHxBaseChildFrame::OnTabChanged(wxAuiNotebookEvent& event) {
  event.Skip();
  auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent());
  if (!tabs || m_closing) return;
  auto pageAt = [tabs](int index) -> wxWindow* {
    return index != wxNOT_FOUND && static_cast<size_t>(index) < tabs->GetPageCount()
               ? tabs->GetPage(static_cast<size_t>(index))
               : nullptr;
  };
  wxWindow* oldPage = pageAt(event.GetOldSelection());
  wxWindow* newPage = pageAt(event.GetSelection());
  if (oldPage == newPage) return;
  if (newPage == this) {
    if (auto* old = dynamic_cast<CHxBaseChildFrame*>(oldPage); old && !old->m_closing && old->GetActiveView()) {
      old->GetActiveView()->OnActivateView(false, old->GetActiveView(), old->GetActiveView());
    }
    if (wxView* view = GetActiveView()) view->OnActivateView(true, view, view);
  } else if (oldPage == this && !dynamic_cast<CHxBaseChildFrame*>(newPage)) {
    if (wxView* view = GetActiveView()) view->OnActivateView(false, view, view);
  }
}
