// The area and household view and the external inflow view over their grids.
#include "app/objectgrids/wx/objectgrid_views.h"

#include "app/document/doc_network.h"
#include "app/objectgrids/area_grid.h"
#include "app/objectgrids/inflow_grid.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "app/objectgrids/wx/gllateral_views.h"
#include "app/objectgrids/wx/inareaset_dialog.h"
#include "app/objectgrids/wx/inters_view.h"
#include "app/objectgrids/wx/pipesec_view.h"

// Builds the grids of the area view and the inflow view and passes document hints on to them,
// leaving each grid's ApplyHint to decide what changes. It also holds the route calls shared by
// the views derived from CObjectGridView, which check that a grid exists before calling the view's
// own override. RegisterObjectGridViews names the view classes, partly through the register
// functions of other files.
wxIMPLEMENT_DYNAMIC_CLASS(CAreaView, CHxGridView);
wxIMPLEMENT_DYNAMIC_CLASS(CInflowView, CHxGridView);

using dw::objectgrids::CAreaGrid;
using dw::objectgrids::CInflowGrid;

namespace {

// The kinds of the objects in the views' rows, carried in their clipboard blocks.
constexpr int32_t kAreaSetObjects = 0x800;
constexpr int32_t kInflowObjects = 0x10;

// The document's core and current web; null without a project document.
dw::doc::CHxDoc* CoreOf(wxDocument* doc, int32_t* webId) {
  // On a null return `webId` is left unwritten, so callers start it at 0 and use it only with a
  // core.
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  if (document == nullptr || document->GetViewCore() == nullptr) return nullptr;
  *webId = document->GetViewCurrentWebId();
  return document->GetViewCore();
}

}  // namespace

void RegisterObjectGridViews() {
  // Naming the classes keeps this library's class records in the program.
  (void)CLASSINFO(CAreaView);
  (void)CLASSINFO(CInflowView);
  (void)CLASSINFO(CIntersView);
  RegisterPipesecView();
  RegisterGlLateralViews();
}

// This test is what lets the GridCurrentRouteId overrides use their grid unchecked. Without a grid
// the answer is 0, and GotoRouteRow below answers false.
int32_t CObjectGridView::GetCurrentRouteId() { return GetGrid() ? static_cast<int32_t>(GridCurrentRouteId()) : 0; }

bool CObjectGridView::GotoRouteRow(int32_t routeId) { return GetGrid() && GridSelectRowOfRoute(routeId); }

// ---- CAreaView

CAreaView::CAreaView() : CObjectGridView(2291) {}

CAreaGrid* CAreaView::AreaGrid() const { return static_cast<CAreaGrid*>(GetGrid()); }

bool CAreaView::OnCreate(wxDocument* doc, long flags) {
  int32_t web = 0;
  if (dw::doc::CHxDoc* core = CoreOf(doc, &web)) {
    auto grid = std::make_unique<CAreaGrid>(*core, web);
    grid->Model().SetSender(this);
    SetGrid(std::move(grid), kAreaSetObjects);
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CAreaView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr || AreaGrid() == nullptr) return;
  // Hints from this view are not turned away here: the sender goes on to ApplyHint together with
  // the undivided code.
  if (HandleUpdateHint(sender, change->hint.Code(), change->object) != 0) return;
  // A deletion that took the last area set closes the view.
  if (AreaGrid()->ApplyHint(sender, change->hint.Code(), change->object)) DestroyParentFrame();
}

// The id comes from the grid, so it is 0 until OnCreate has set one.
int CAreaView::GetGridSettingsId(int) const { return AreaGrid() ? AreaGrid()->GetColumnSetId() : 0; }

std::wstring CAreaView::LoadTitle() const {
  // Only disposal type 1 gives the household title; any other type, or no grid yet, gives the area
  // title.
  const bool households = AreaGrid() && AreaGrid()->Model().GetDisposalType() == 1;
  return dw::objectgrids::LoadObjectGridString(households ? dw::objectgrids::IDS_OG_FRAME_HOUSEHOLDS
                                                          : dw::objectgrids::IDS_OG_FRAME_AREA);
}

long CAreaView::GridCurrentRouteId() { return AreaGrid()->GetCurrentRouteId(); }

bool CAreaView::GridSelectRowOfRoute(long routeId) { return AreaGrid()->SelectRowOfRoute(routeId); }

// ---- CInflowView

CInflowView::CInflowView() : CObjectGridView(2285) {}

// Defined where CAreaSetDialogs is a complete type, which the unique_ptr member needs in order to
// delete it.
CInflowView::~CInflowView() = default;

CInflowGrid* CInflowView::InflowGrid() const { return static_cast<CInflowGrid*>(GetGrid()); }

bool CInflowView::OnCreate(wxDocument* doc, long flags) {
  int32_t web = 0;
  // The store is required as well as the core, because the area-set dialogs keep a reference to
  // it. Without it no grid is made.
  if (dw::doc::CHxDoc* core = CoreOf(doc, &web); core != nullptr && core->GetObjectManager() != nullptr) {
    int32_t disposal = 0;
    // Read before SetGrid because the number of sheets depends on the disposal type.
    core->Network().GetWebDisposalType(web, disposal);
    auto grid = std::make_unique<CInflowGrid>(*core, web);
    grid->Model().SetSender(this);
    // The view owns the dialogs and the grid gets only a raw pointer, so this member must last as
    // long as the grid can open a dialog.
    m_areaSetDialogs = std::make_unique<dw::objectgrids::CAreaSetDialogs>(GetFrame(), *core->GetObjectManager());
    grid->SetAreaSetDialog(m_areaSetDialogs.get());
    SetGrid(std::move(grid), kInflowObjects, dw::objectgrids::InflowSheetCount(disposal));
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CInflowView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr || InflowGrid() == nullptr) return;
  if (HandleUpdateHint(sender, change->hint.Code(), change->object) != 0) return;
  InflowGrid()->ApplyHint(sender, change->hint.Code(), change->object);
}

int CInflowView::GetGridSettingsId(int sheet) const {
  // The column set depends on both the sheet and the disposal type, so each sheet can have
  // settings of its own.
  return InflowGrid() ? dw::objectgrids::InflowColumnSetId(sheet, InflowGrid()->Model().GetDisposalType()) : 0;
}

std::wstring CInflowView::LoadTitle() const {
  return dw::objectgrids::LoadObjectGridString(dw::objectgrids::IDS_OG_TITLE_INFLOW_VIEW);
}

// Called through the base class once a grid is known to exist; the same holds for the selection
// below.
long CInflowView::GridCurrentRouteId() { return InflowGrid()->GetCurrentRouteId(); }

bool CInflowView::GridSelectRowOfRoute(long routeId) { return InflowGrid()->SelectRowOfRoute(routeId); }
