// The data view's window, a tab of the main frame, keeping the document's current web and route in
// step.
#include "app/workbench/frame/child_frame.h"

#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "app/workbench/frame/command_art.h"
#include "app/workbench/frame/main_frame.h"
#include "app/shell/model/template_pairs.h"
#include "app/shell/model/frame_document.h"
#include "base/text/shown_text.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/wx_text.h"

// Holds one document view in a panel that is a notebook page of the main frame, a child of another
// parent, or a hidden child. CreateForView stores the view, and menu events, route queries, titles
// and closing then go through that pointer; DataView narrows it to the data-view interface and
// gives null for other views. The frame does not own the view, so whichever goes first must cut
// the link: the view by DetachView, the window in its destructor. The title methods and the
// closing methods find the notebook through GetParent.
wxIMPLEMENT_DYNAMIC_CLASS(CChildFrame, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CNoWebChildFrame, CChildFrame);

// The template's current id counts only if its view class is exactly this view's; otherwise the
// first pair in the table with the same class name wins.
int32_t ViewKindCommand(wxDocument* doc, wxView* view) {
  if (view == nullptr || view->GetClassInfo() == nullptr) return 0;
  // The template's pair being made names the command; otherwise the program's table of pairs.
  if (auto* multi = dynamic_cast<CSDMVTemplate*>(doc != nullptr ? doc->GetDocumentTemplate() : nullptr)) {
    const int32_t current = multi->GetCurrentID();
    if (multi->GetViewClass(current) == view->GetClassInfo()) return current;
  }
  const wxString name = view->GetClassInfo()->GetClassName();
  for (const dw::shell::TemplatePair& pair : dw::shell::TemplatePairs()) {
    if (name == pair.viewClass) return pair.commandId;
  }
  return 0;
}

// The view is touched only while it still points here, so one that has already been given another
// frame keeps it. After DetachView nothing is done.
CChildFrame::~CChildFrame() {
  if (m_view != nullptr && m_view->GetFrame() == this) m_view->SetFrame(nullptr);
}

bool CChildFrame::CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) {
  // A frame the template makes while it shows none stays out of the tabs, hidden.
  if (auto* multi = dynamic_cast<CSDMVTemplate*>(doc != nullptr ? doc->GetDocumentTemplate() : nullptr);
      multi != nullptr && !multi->IsMakeVisible()) {
    if (parent == nullptr) return false;
    // Hiding before Create makes the window come up hidden, without a moment on screen.
    Hide();
    if (!Create(parent, wxID_ANY)) return false;
    m_view = view;
    m_hidden = true;
    return true;
  }
  auto* frame = dynamic_cast<CMainFrame*>(parent);
  wxWindow* host = frame && frame->GetDocumentTabs() ? static_cast<wxWindow*>(frame->GetDocumentTabs()) : parent;
  if (!host || !Create(host, wxID_ANY)) return false;
  // Set before AddPage, which selects the page at once, so that anything reacting to the selection
  // already finds the view. A failed Create returns earlier and leaves the pointer null.
  m_view = view;
  if (frame && frame->GetDocumentTabs()) {
    // The tab carries the picture of the command that opens its kind of view.
    const int32_t command = ViewKindCommand(doc, view);
    frame->GetDocumentTabs()->AddPage(this, wxEmptyString, true,
                                      command != 0 ? CommandTabBitmap(command, 16) : wxNullBitmap);
  }
  return true;
}

bool CChildFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  // ProcessEventLocally does not pass an unhandled event on to the application, so what the view
  // leaves goes through the panel's ordinary route just once.
  if (m_view != nullptr && (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) && m_view->ProcessEventLocally(event))
    return true;
  return wxPanel::TryBefore(event);
}

void CChildFrame::DiscardFrame() {
  // Detaching comes first, or the destructor would call back into a view that is letting go of its
  // window.
  DetachView();
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    const int index = tabs->GetPageIndex(this);
    if (index != wxNOT_FOUND) {
      // DeletePage destroys this window, so the method must return without touching a member.
      tabs->DeletePage(static_cast<size_t>(index));
      return;
    }
  }
  Destroy();
}

dw::shell::IChildFrameView* CChildFrame::DataView() const { return dynamic_cast<dw::shell::IChildFrameView*>(m_view); }

int32_t CChildFrame::GetCurrentRouteId() {
  dw::shell::IChildFrameView* view = DataView();
  return view ? view->GetCurrentRouteId() : 0;
}

int32_t CChildFrame::GotoRouteRow(int32_t routeId) {
  dw::shell::IChildFrameView* view = DataView();
  return view && view->GotoRouteRow(routeId) ? 1 : 0;
}

// The view's own text is kept for OnWebRenamed to compose the title again. The web name stays
// empty without a document, a web id or a stored web.
void CChildFrame::SetFrameTitle(const std::wstring& text) {
  m_titleText = text;
  dw::shell::IChildFrameView* view = DataView();
  const int32_t webId = view ? view->GetWebId() : 0;
  std::wstring webName;
  if (dw::shell::IFrameDocument* document = dw::shell::GetCurrentFrameDocument(); document && webId) {
    if (const CWeb* web = document->GetStore().GetWebObjectOriginal(webId)) webName = web->GetSubAttribute(L"webname");
  }
  SetWholeTitle(dw::shell::ChildFrameTitle(IsWebFrame(), webId, webName, text, m_title));
}

void CChildFrame::SetWholeTitle(const std::wstring& title) {
  m_title = title;
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    const int index = tabs->GetPageIndex(this);
    // The tab gets the text as ShownText turns it, while m_title keeps it as given. Outside a
    // notebook only m_title changes.
    if (index != wxNOT_FOUND) tabs->SetPageText(static_cast<size_t>(index), dw::ToWx(dw::ShownText(m_title)));
  }
}

bool CChildFrame::CanShowOnTabs() { return DataView() != nullptr; }

void CChildFrame::OnActivated() {
  dw::shell::OnChildFrameActivated(dw::shell::GetCurrentFrameDocument(), DataView(), this);
}

bool CChildFrame::OnWebRenamed(uint32_t webId) {
  dw::shell::IChildFrameView* view = DataView();
  // An empty m_titleText, as in a frame named only by SetWholeTitle, leaves the title alone.
  if (!IsWebFrame() || view == nullptr || webId == 0 || static_cast<uint32_t>(view->GetWebId()) != webId ||
      m_titleText.empty())
    return false;
  // The qualified call runs this class's own version even where a derived class overrides
  // SetFrameTitle.
  CChildFrame::SetFrameTitle(m_titleText);
  return true;
}

// On true the window is destroyed or about to be, so the caller must not use it again. The view is
// not detached here; the destructor clears its frame pointer.
bool CChildFrame::OnWebDeleted(uint32_t webId) {
  dw::shell::IChildFrameView* view = DataView();
  if (!dw::shell::ChildFrameClosesForDeletedWeb(view != nullptr, view ? view->GetWebId() : 0, webId)) return false;
  if (auto* tabs = dynamic_cast<wxAuiNotebook*>(GetParent())) {
    const int index = tabs->GetPageIndex(this);
    if (index != wxNOT_FOUND) {
      tabs->DeletePage(static_cast<size_t>(index));
      return true;
    }
  }
  Destroy();
  return true;
}
