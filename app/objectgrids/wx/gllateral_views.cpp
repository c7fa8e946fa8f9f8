// The ground-level change point and house-connection views over their grids.
#include "app/objectgrids/wx/gllateral_views.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/grids/net_grid.h"
#include "app/objectgrids/glchange_grid.h"
#include "app/objectgrids/gllateral_strings.h"
#include "app/objectgrids/lateral_grid.h"
#include "app/objectgrids/pipesec_grid3.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/shell_message.h"
#include "app/workbench/views/hx_base_view.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"

// Turns document hints and shell messages into row operations on two grids, one of ground-level
// change points and one of house connections. The class template does the shared work: OnCreate
// builds the grid, OnInitialUpdate fits its columns, and TakeObjectHint filters a hint and splits
// it into kind, operation, store and id. The OnHint of the view then picks the row operation from
// those parts and looks records up in the store by id. The grid exists only if OnCreate found a
// document with a core, so the hint and message handlers test for it first.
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
  // The matches are gathered before the caller touches the grid, in list order and as borrowed
  // pointers. For route 7, records on routes 7, 3 and 7 give the first and the third; no match
  // gives an empty vector.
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

// ---- CPointGridView

template <class Grid>
CPointGridView<Grid>::CPointGridView(uint32_t titleId, int32_t objectKind)
    : CObjectGridView(titleId), m_titleId(titleId), m_objectKind(objectKind) {}

template <class Grid>
Grid* CPointGridView<Grid>::TypedGrid() const {
  // The unchecked cast relies on OnCreate below, which hands over a Grid of exactly this type.
  // Without a grid the result is null.
  return static_cast<Grid*>(GetGrid());
}

template <class Grid>
bool CPointGridView<Grid>::OnCreate(wxDocument* doc, long flags) {
  // A document that lacks this interface, or has no core yet, leaves the view without a grid, but
  // the base OnCreate still runs.
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  if (document != nullptr && document->GetViewCore() != nullptr) {
    auto grid = std::make_unique<Grid>(*document->GetViewCore(), document->GetViewCurrentWebId());
    // Must precede the move into SetGrid, which leaves the local pointer null. TakeObjectHint
    // later compares the sender with this view to pass over hints it sent itself.
    grid->Model().SetSender(this);
    SetGrid(std::move(grid), m_objectKind);
  }
  return CHxGridView::OnCreate(doc, flags);
}

template <class Grid>
void CPointGridView<Grid>::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  if (TypedGrid() == nullptr) return;
  dw::objectgrids::FitColumnsToHeadings(*TypedGrid());
  TypedGrid()->RedrawAll();
}

template <class Grid>
std::wstring CPointGridView<Grid>::LoadTitle() const {
  return dw::objectgrids::LoadGlLateralString(m_titleId);
}

template <class Grid>
long CPointGridView<Grid>::GridCurrentRouteId() {
  // No null test here: CObjectGridView::GetCurrentRouteId calls this only when a grid is set, and
  // any new caller must check likewise.
  return TypedGrid()->GetCurrentRouteId();
}

template <class Grid>
bool CPointGridView<Grid>::GridSelectRowOfRoute(long routeId) {
  return TypedGrid()->SelectRowOfRoute(routeId);
}

template <class Grid>
bool CPointGridView<Grid>::TakeObjectHint(wxView* sender, wxObject* hint, bool rowsOnly, ObjectHint& taken) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  Grid* grid = TypedGrid();
  if (change == nullptr || grid == nullptr) return false;
  const uint32_t code = change->hint.Code();
  // The order matters: HandleUpdateHint comes first, so it also sees hints sent by this view and
  // hints without an object. Only afterwards are those two sorts turned away.
  if (HandleUpdateHint(sender, code, change->object) != 0 || sender == this || change->object == nullptr) return false;
  if (rowsOnly && grid->Model().GetRowCount() == 0) return false;
  // The low 16 bits are the kind and the next 8 the operation, which keeps its place so that it
  // compares directly with the hint constants. A code of 0x020400, for example, splits into 0x0400
  // and 0x020000.
  taken.kind = code & 0xFFFFu;
  taken.operation = code & 0xFF0000u;
  if ((taken.kind & (dw::doc::kHintSpan | dw::doc::kHintRoute)) != 0) grid->Model().DropSpanCache();
  dw::doc::CHxDoc* core = ViewDocument() != nullptr ? ViewDocument()->GetViewCore() : nullptr;
  taken.store = core != nullptr ? core->GetObjectManager() : nullptr;
  // On false, `taken` may be partly filled, so callers must not read it then.
  if (taken.store == nullptr) return false;
  taken.id = static_cast<int32_t>(change->object->id());
  return true;
}

// The header declares these two instantiations extern, so their member code is emitted here only.
// Another grid type needs its own line in both places, or its members will not link.
template class CPointGridView<CGlChangeGrid>;
template class CPointGridView<CLateralGrid>;

// ---- CGlChangeView

CGlChangeView::CGlChangeView() : CPointGridView(dw::objectgrids::IDS_GL_TITLE, kGlChangeObjects) {
  // Bound before any grid exists, which is why the handler has to allow for a null grid.
  Bind(DW_EVT_SHELL_MESSAGE, &CGlChangeView::OnShellMessage, this);
}

CGlChangeGrid* CGlChangeView::GlChangeGrid() const { return TypedGrid(); }

void CGlChangeView::OnHint(wxView* sender, wxObject* hint) {
  ObjectHint taken;
  if (!TakeObjectHint(sender, hint, false, taken)) return;
  CGlChangeGrid* grid = GlChangeGrid();
  const uint32_t kind = taken.kind, operation = taken.operation;
  CObjectManager* store = taken.store;
  const int32_t id = taken.id;
  if ((kind & dw::doc::kHintGlChange) != 0) {
    // Looked up by id and possibly null: adding and changing need the point itself, while
    // selecting and removing work from the id alone.
    CGlChange* point = store->GetGlChangeObjectOriginal(id);
    // A point made elsewhere (32987 among them) joins even an empty grid.
    if (operation == dw::doc::kHintAdded && point != nullptr &&
        store->GetWebIdFromGlChange(point) == static_cast<int32_t>(GetCurrentWebId())) {
      grid->InsertObjectRow(point);
      return;
    }
    // An added point of another web, or one the store does not find, also gets here and matches no
    // branch below, so it is ignored.
    if (grid->Model().GetRowCount() == 0) return;
    if (operation == dw::doc::kHintChanged && point != nullptr) grid->RefreshObjectRow(point);
    else if (operation == dw::doc::kHintSelected) grid->SelectRowOfObject(id);
    else if (operation == dw::doc::kHintDeleting || operation == dw::doc::kHintRemovedById) grid->RemoveObjectRow(id);
    return;
  }
  if ((kind & dw::doc::kHintRoute) != 0) {
    dw::RecordPtrList<CGlChange> points;
    store->GetGlChangeObjectListFromWeb(static_cast<int32_t>(GetCurrentWebId()), points);
    // Here `id` is the route's, so the rows are found through the points lying on it. For a
    // deletion the store must still list those points, since the row ids are read from them.
    for (CGlChange* point : RecordsOnRoute<CGlChange>(points, id)) {
      if (operation == dw::doc::kHintChanged) grid->RefreshObjectRow(point);
      else if (operation == dw::doc::kHintAdded) grid->InsertObjectRow(point);
      else if (operation == dw::doc::kHintDeleting) grid->RemoveObjectRow(static_cast<int32_t>(point->GetObjectId()));
    }
  } else if ((kind & dw::doc::kHintSpan) != 0 && grid->Model().GetRowCount() > 0) {
    // TakeObjectHint has already dropped the span cache, so the refresh does not work from the old
    // spans.
    grid->RefreshObjectRow(nullptr);
  }
}

void CGlChangeView::OnShellMessage(CShellMessageEvent& event) {
  const dw::shell::CShellMessage& message = event.Message();
  if (message.id != dw::shell::WM_SPAN_CHANGED || GlChangeGrid() == nullptr) {
    event.Skip();
    return;
  }
  // The top byte of the change code goes to the grid as a number: 0x03000000 gives 3.
  event.SetResult(GlChangeGrid()->OnSpanChanged(static_cast<int32_t>(message.changeCode >> 24),
                                                static_cast<int32_t>(message.objectId)));
}

// ---- CLateralView

CLateralView::CLateralView() : CPointGridView(dw::objectgrids::IDS_LA_TITLE, kLateralObjects) {
  Bind(DW_EVT_SHELL_MESSAGE, &CLateralView::OnShellMessage, this);
}

CLateralGrid* CLateralView::LateralGrid() const { return TypedGrid(); }

void CLateralView::OnHint(wxView* sender, wxObject* hint) {
  ObjectHint taken;
  if (!TakeObjectHint(sender, hint, true, taken)) return;
  CLateralGrid* grid = LateralGrid();
  const uint32_t kind = taken.kind, operation = taken.operation;
  CObjectManager* store = taken.store;
  const int32_t id = taken.id;
  if ((kind & dw::doc::kHintLateral) != 0) {
    // Other operations on a house connection change no row; the return below keeps them from the
    // route and span branches.
    if (operation == dw::doc::kHintChanged) grid->RefreshObjectRow(store->GetLateralObjectOriginal(id));
    else if (operation == dw::doc::kHintSelected) grid->SelectRowOfObject(id);
    return;
  }
  if ((kind & dw::doc::kHintRoute) != 0) {
    dw::RecordPtrList<CLateral> laterals;
    store->GetLateralObjectListFromWeb(static_cast<int32_t>(GetCurrentWebId()), laterals);
    // Unlike in the change point view, a route that was added inserts no rows here; only changed
    // and deleting act.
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
    // The event is not skipped, so the search for further handlers ends here with 0 as the answer.
    grid->OnRecheckSectionNames();
    event.SetResult(0);
  } else {
    event.Skip();
  }
}

