// The route, span and longitudinal-design data views over their grids, and the ports their grids
// ask through.
#include "app/gridviews/net_grid_views.h"

#include <wx/docview.h>

#include <memory>

#include "app/grids/net_grid_columns.h"
#include "app/grids/net_grid_strings.h"
#include "app/grids/profile_grid.h"
#include "app/grids/route_grid.h"
#include "app/grids/span_grid.h"
#include "app/gridviews/divide_span_dialog.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/workbench/views/hx_base_view.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/sdmv_template.h"

// These records let wxWidgets create the views by class name, which requires a constructor without
// arguments. The base named is CHxGridView because CNetGridView declares no class record, so wx's
// run-time class information does not show that layer.
wxIMPLEMENT_DYNAMIC_CLASS(CRouteView, CHxGridView);
wxIMPLEMENT_DYNAMIC_CLASS(CSpanView, CHxGridView);
wxIMPLEMENT_DYNAMIC_CLASS(CProfileView, CHxGridView);

void RegisterNetworkGridViews() {
  dw::RegisterNetColumnTables();
  // Naming the classes keeps this library's class records in the program.
  (void)CLASSINFO(CRouteView);
  (void)CLASSINFO(CSpanView);
  (void)CLASSINFO(CProfileView);
}

// Writes the distance only when the dialog closed with OK; on false the caller's value is
// untouched. The decimals are read from the grid's settings each time, so a changed setting
// applies to the next question.
bool CNetGridDialogs::AskSplitDistance(double spanLength, double* distance) {
  CDlgEditDivideSpan dialog(spanLength, m_view.GetGrid()->Settings().m_nGridDecimal, m_view.GetFrame());
  if (dialog.ShowModal() != wxID_OK) return false;
  *distance = dialog.GetDistance();
  return true;
}

// Goes from the span's grid to the main window, finds the facility view's frame for the same web
// and hands the span to its active view. Each missing link on the way, including a span id with no
// object, ends the call without marking anything.
void CNetGridDialogs::UpdateFacilityBreakMarks(int32_t spanId) {
  auto* grid = dynamic_cast<dw::CNetGrid*>(m_view.GetGrid());
  CMainFrame* main = m_view.GetMainFrame();
  if (grid == nullptr || grid->Doc() == nullptr || main == nullptr) return;
  wxDocument* document = m_view.GetDocument();
  auto* views = dynamic_cast<CSDMVTemplate*>(document ? document->GetDocumentTemplate() : nullptr);
  // Uses the web stored in the grid's ports, not the document's current web, which may have
  // changed since this view was created.
  CChildFrame* child = main->FindChildFrameForCommand(kFacilityViewCommand, grid->Ports().webId, views);
  auto* marks = child ? dynamic_cast<dw::IFacilityBreakMarks*>(child->GetActiveView()) : nullptr;
  const CSpan* span = grid->Doc()->GetObjectManager()->GetSpanObjectOriginal(spanId);
  if (marks != nullptr && span != nullptr) marks->UpdateBreakPointMark(*span);
}

bool CNetGridView::OnCreate(wxDocument* doc, long flags) {
  // The grid's document, web and notice ports before the window runs its setup.
  if (auto* document = dynamic_cast<dw::IHxViewDocument*>(doc); document && document->GetViewCore()) {
    dw::NetGridPorts ports;
    ports.doc = document->GetViewCore();
    ports.webId = document->GetViewCurrentWebId();
    ports.sender = this;
    // The grids' notices of added, renamed and deleted objects reach the project tree, the
    // explorer and the properties pane through the document's views.
    ports.panes = ports.doc->GetViewPorts();
    // A document without a view core leaves the ports unset, yet creation continues, so code using
    // the grid's document has to allow for null, as UpdateFacilityBreakMarks does.
    NetGrid()->SetPorts(ports);
  }
  NetGrid()->SetDialogs(&m_dialogs);
  return CHxGridView::OnCreate(doc, flags);
}

// Hints of other types are ignored. HandleUpdateHint sees each CHxViewHint first, and a nonzero
// result ends the handling. The rest goes to the grid unless this view sent it: the grid's ports
// name the view as sender, so a change made in this grid is not applied to it a second time.
void CNetGridView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr) return;
  if (HandleUpdateHint(sender, change->hint.Code(), change->object) != 0) return;
  if (sender != this) ApplyHint(change->hint.Code(), change->object);
}

std::wstring CNetGridView::LoadTitle() const { return dw::LoadNetGridString(GetTitleId()); }

// The grid type chosen here is what the unchecked static_cast in ApplyHint relies on; a different
// grid class needs both changed. The span and profile views follow the same rule.
CRouteView::CRouteView() : CNetGridView(2278, 33199) { SetGrid(std::make_unique<dw::CRouteGrid>(), 3); }

void CRouteView::ApplyHint(uint32_t code, const CHxObject* object) {
  static_cast<dw::CRouteGrid*>(GetGrid())->ApplyHint(code, object);
}

CSpanView::CSpanView() : CNetGridView(2279, 33208) { SetGrid(std::make_unique<dw::CSpanGrid>(), 2); }

bool CSpanView::OnCreate(wxDocument* doc, long flags) {
  // A hint that removed the last span closes the view's window.
  static_cast<dw::CSpanGrid*>(GetGrid())->SetCloseFrame([this]() { DestroyParentFrame(); });
  return CNetGridView::OnCreate(doc, flags);
}

void CSpanView::ApplyHint(uint32_t code, const CHxObject* object) {
  static_cast<dw::CSpanGrid*>(GetGrid())->ApplyHint(code, object);
}

CProfileView::CProfileView() : CNetGridView(2284, 33216) {
  SetGrid(std::make_unique<dw::CProfileGrid>(), 2);
  Bind(DW_EVT_SHELL_MESSAGE, &CProfileView::OnDocumentMessage, this);
}

bool CProfileView::OnCreate(wxDocument* doc, long flags) {
  if (auto* document = dynamic_cast<dw::IHxViewDocument*>(doc); document && document->GetViewCore()) {
    // The pending span has to reach the grid before the base OnCreate, which runs the window's
    // setup; handed over later, it would miss that setup.
    static_cast<dw::CProfileGrid*>(GetGrid())->SetPendingSpanId(document->GetViewCore()->TakePendingSpanId());
  }
  return CNetGridView::OnCreate(doc, flags);
}

// A handled message stops here with its result set for the sender: 0 after the pipe section
// change, 1 after the calculation. Other ids are skipped, because without Skip wxWidgets would
// count them as handled and look for no further handler.
void CProfileView::OnDocumentMessage(CShellMessageEvent& event) {
  auto* grid = static_cast<dw::CProfileGrid*>(GetGrid());
  switch (event.Message().id) {
    case 0x531:
      grid->OnPipeSectionDbChanged();
      event.SetResult(0);
      break;
    case 0x534:
      grid->OnCalculated();
      event.SetResult(1);
      break;
    default:
      event.Skip();
      break;
  }
}

void CProfileView::ApplyHint(uint32_t code, const CHxObject* object) {
  static_cast<dw::CProfileGrid*>(GetGrid())->ApplyHint(code, object);
}
