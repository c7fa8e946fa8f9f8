#include "app/objectgrids/wx/gllateral_views.h"

#include <memory>

#include "app/document/hx_doc.h"
#include "app/grids/net_grid.h"
#include "app/objectgrids/glchange_grid.h"
#include "app/objectgrids/gllateral_strings.h"
#include "app/objectgrids/lateral_grid.h"
#include "app/objectgrids/pipesec_grid3.h"
#include "app/shell/frame/shell_events.h"
#include "app/shell/model/shell_message.h"
#include "app/shell/views/hx_base_view.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGlChangeView, CHxGridView);
wxIMPLEMENT_DYNAMIC_CLASS(CLateralView, CHxGridView);

using dw::objectgrids::CGlChangeGrid;
using dw::objectgrids::CLateralGrid;

namespace {

// The kinds of the objects in the views' rows, carried in their clipboard blocks.
constexpr int32_t kGlChangeObjects = 0x200;
constexpr int32_t kLateralObjects = 0x400;

// The ids of the web's records of a kind that lie on a route.
template <class Record, class List>
std::vector<Record*> RecordsOnRoute(const List& records, int32_t routeId) {
  std::vector<Record*> found;
  for (Record* record : records)
    if (static_cast<int32_t>(record->GetRouteId()) == routeId) found.push_back(record);
  return found;
}

}  // namespace

void RegisterGlLateralViews() {
  (void)CLASSINFO(CGlChangeView);
  (void)CLASSINFO(CLateralView);
}

// ---- CGlChangeView

CGlChangeView::CGlChangeView() : CObjectGridView(dw::objectgrids::IDS_GL_TITLE) {
  Bind(DW_EVT_SHELL_MESSAGE, &CGlChangeView::OnShellMessage, this);
}

CGlChangeGrid* CGlChangeView::GlChangeGrid() const { return static_cast<CGlChangeGrid*>(GetGrid()); }

bool CGlChangeView::OnCreate(wxDocument* doc, long flags) {
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  if (document != nullptr && document->GetViewCore() != nullptr) {
    auto grid = std::make_unique<CGlChangeGrid>(*document->GetViewCore(), document->GetViewCurrentWebId());
    grid->Model().SetSender(this);
    grid->SetMessageSink(PaneSink());
    SetGrid(std::move(grid), kGlChangeObjects);
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CGlChangeView::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  if (GlChangeGrid() == nullptr) return;
  dw::objectgrids::FitColumnsToHeadings(*GlChangeGrid());
  GlChangeGrid()->RedrawAll();
}

void CGlChangeView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  CGlChangeGrid* grid = GlChangeGrid();
  if (change == nullptr || grid == nullptr) return;
  const uint32_t code = change->hint.Code();
  if (HandleUpdateHint(sender, code, change->object) != 0 || sender == this || change->object == nullptr) return;
  const uint32_t kind = code & 0xFFFFu, operation = code & 0xFF0000u;
  if ((kind & (dw::doc::kHintSpan | dw::doc::kHintRoute)) != 0) grid->Model().DropSpanCache();
  dw::doc::CHxDoc* core = ViewDocument() != nullptr ? ViewDocument()->GetViewCore() : nullptr;
  CObjectManager* store = core != nullptr ? core->GetObjectManager() : nullptr;
  if (store == nullptr) return;
  const auto id = static_cast<int32_t>(change->object->id());
  if ((kind & dw::doc::kHintGlChange) != 0) {
    CGlChange* point = store->GetGlChangeObjectOriginal(id);
    // A point made elsewhere (32987 among them) joins even an empty grid.
    if (operation == dw::doc::kHintAdded && point != nullptr &&
        store->GetWebIdFromGlChange(point) == static_cast<int32_t>(GetCurrentWebId())) {
      grid->InsertObjectRow(point);
      return;
    }
    if (grid->Model().GetRowCount() == 0) return;
    if (operation == dw::doc::kHintChanged && point != nullptr) grid->RefreshObjectRow(point);
    else if (operation == dw::doc::kHintSelected) grid->SelectRowOfObject(id);
    else if (operation == dw::doc::kHintDeleting || operation == dw::doc::kHintRemovedById) grid->RemoveObjectRow(id);
    return;
  }
  if ((kind & dw::doc::kHintRoute) != 0) {
    dw::RecordPtrList<CGlChange> points;
    store->GetGlChangeObjectListFromWeb(static_cast<int32_t>(GetCurrentWebId()), points);
    for (CGlChange* point : RecordsOnRoute<CGlChange>(points, id)) {
      if (operation == dw::doc::kHintChanged) grid->RefreshObjectRow(point);
      else if (operation == dw::doc::kHintAdded) grid->InsertObjectRow(point);
      else if (operation == dw::doc::kHintDeleting) grid->RemoveObjectRow(static_cast<int32_t>(point->GetObjectId()));
    }
  } else if ((kind & dw::doc::kHintSpan) != 0 && grid->Model().GetRowCount() > 0) {
    grid->RefreshObjectRow(nullptr);
  }
}

void CGlChangeView::OnShellMessage(CShellMessageEvent& event) {
  const dw::shell::CShellMessage& message = event.Message();
  if (message.id != dw::shell::WM_SPAN_CHANGED || GlChangeGrid() == nullptr) {
    event.Skip();
    return;
  }
  event.SetResult(GlChangeGrid()->OnSpanChanged(static_cast<int32_t>(message.changeCode >> 24),
                                                static_cast<int32_t>(message.objectId)));
}

std::wstring CGlChangeView::LoadTitle() const {
  return dw::objectgrids::LoadGlLateralString(dw::objectgrids::IDS_GL_TITLE);
}

long CGlChangeView::GridCurrentRouteId() { return GlChangeGrid()->GetCurrentRouteId(); }

bool CGlChangeView::GridSelectRowOfRoute(long routeId) { return GlChangeGrid()->SelectRowOfRoute(routeId); }

// ---- CLateralView

CLateralView::CLateralView() : CObjectGridView(dw::objectgrids::IDS_LA_TITLE) {
  Bind(DW_EVT_SHELL_MESSAGE, &CLateralView::OnShellMessage, this);
}

CLateralGrid* CLateralView::LateralGrid() const { return static_cast<CLateralGrid*>(GetGrid()); }

bool CLateralView::OnCreate(wxDocument* doc, long flags) {
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  if (document != nullptr && document->GetViewCore() != nullptr) {
    auto grid = std::make_unique<CLateralGrid>(*document->GetViewCore(), document->GetViewCurrentWebId());
    grid->Model().SetSender(this);
    grid->SetMessageSink(PaneSink());
    SetGrid(std::move(grid), kLateralObjects);
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CLateralView::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  if (LateralGrid() == nullptr) return;
  dw::objectgrids::FitColumnsToHeadings(*LateralGrid());
  LateralGrid()->RedrawAll();
}

void CLateralView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  CLateralGrid* grid = LateralGrid();
  if (change == nullptr || grid == nullptr) return;
  const uint32_t code = change->hint.Code();
  if (HandleUpdateHint(sender, code, change->object) != 0 || sender == this || change->object == nullptr) return;
  if (grid->Model().GetRowCount() == 0) return;
  const uint32_t kind = code & 0xFFFFu, operation = code & 0xFF0000u;
  if ((kind & (dw::doc::kHintSpan | dw::doc::kHintRoute)) != 0) grid->Model().DropSpanCache();
  dw::doc::CHxDoc* core = ViewDocument() != nullptr ? ViewDocument()->GetViewCore() : nullptr;
  CObjectManager* store = core != nullptr ? core->GetObjectManager() : nullptr;
  if (store == nullptr) return;
  const auto id = static_cast<int32_t>(change->object->id());
  if ((kind & dw::doc::kHintLateral) != 0) {
    if (operation == dw::doc::kHintChanged) grid->RefreshObjectRow(store->GetLateralObjectOriginal(id));
    else if (operation == dw::doc::kHintSelected) grid->SelectRowOfObject(id);
    return;
  }
  if ((kind & dw::doc::kHintRoute) != 0) {
    dw::RecordPtrList<CLateral> laterals;
    store->GetLateralObjectListFromWeb(static_cast<int32_t>(GetCurrentWebId()), laterals);
    for (CLateral* lateral : RecordsOnRoute<CLateral>(laterals, id)) {
      if (operation == dw::doc::kHintChanged) grid->RefreshObjectRow(lateral);
      else if (operation == dw::doc::kHintDeleting)
        grid->RemoveObjectRow(static_cast<int32_t>(lateral->GetObjectId()));
    }
  } else if ((kind & dw::doc::kHintSpan) != 0) {
    grid->RefreshObjectRow(nullptr);
  }
}

void CLateralView::OnShellMessage(CShellMessageEvent& event) {
  const dw::shell::CShellMessage& message = event.Message();
  CLateralGrid* grid = LateralGrid();
  if (grid == nullptr) {
    event.Skip();
    return;
  }
  if (message.id == dw::shell::WM_SPAN_CHANGED) {
    event.SetResult(grid->OnSpanChanged(static_cast<int32_t>(message.changeCode >> 24),
                                        static_cast<int32_t>(message.objectId)));
  } else if (message.id == dw::shell::WM_SECTION_CATALOGUE_CHANGED) {
    grid->OnRecheckSectionNames();
    event.SetResult(0);
  } else {
    event.Skip();
  }
}

std::wstring CLateralView::LoadTitle() const {
  return dw::objectgrids::LoadGlLateralString(dw::objectgrids::IDS_LA_TITLE);
}

long CLateralView::GridCurrentRouteId() { return LateralGrid()->GetCurrentRouteId(); }

bool CLateralView::GridSelectRowOfRoute(long routeId) { return LateralGrid()->SelectRowOfRoute(routeId); }
