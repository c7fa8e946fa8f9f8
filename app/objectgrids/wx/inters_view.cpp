// The underground-facility view over the crossings of the current web.
#include "app/objectgrids/wx/inters_view.h"

#include "app/document/hx_doc.h"
#include "app/grids/zun_grid.h"
#include "app/objectgrids/inters_grid.h"
#include "app/objectgrids/inters_strings.h"
#include "app/objectgrids/pipesec_grid3.h"
#include "app/workbench/frame/child_frame.h"
#include "app/workbench/frame/main_frame.h"
#include "app/workbench/frame/shell_events.h"
#include "app/shell/model/shell_message.h"
#include "app/workbench/views/hx_base_view.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"

// Keeps a grid of crossings in step with the document: OnCreate builds and wires the grid, while
// OnHint and OnSpanMessage turn outside changes into refreshed, removed or selected rows.
// Break-point marks travel both ways. A toggle in this grid goes through its listener to
// MarkDesignRow, which refreshes the row in the design view, and a toggle made there arrives
// through UpdateBreakPointMark. There is no grid until OnCreate has found a document core, so
// these paths check for one.
wxIMPLEMENT_DYNAMIC_CLASS(CIntersView, CHxGridView);

using dw::objectgrids::CIntersGrid;

namespace {

// The kind of the objects in the view's rows (crossings), carried in its clipboard blocks.
constexpr int32_t kCrossingObjects = 0x2000;
// The longitudinal-design view, whose rows carry their own break marks.
constexpr int32_t kDesignViewCommand = 32841;

}  // namespace

CIntersView::CIntersView() : CObjectGridView(2283) {
  Bind(DW_EVT_SHELL_MESSAGE, &CIntersView::OnSpanMessage, this);
}

CIntersGrid* CIntersView::IntersGrid() const { return static_cast<CIntersGrid*>(GetGrid()); }

bool CIntersView::OnCreate(wxDocument* doc, long flags) {
  auto* document = dynamic_cast<dw::IHxViewDocument*>(doc);
  if (document != nullptr && document->GetViewCore() != nullptr) {
    auto grid = std::make_unique<CIntersGrid>(*document->GetViewCore(), document->GetViewCurrentWebId());
    grid->Model().SetSender(this);
    // The listener holds a bare `this`, so the grid must not call it once the view is gone. It is
    // set before the move, after which `grid` is null.
    grid->SetBreakPointListener([this](const CSpan& span) { MarkDesignRow(span); });
    SetGrid(std::move(grid), kCrossingObjects);
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CIntersView::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  if (IntersGrid() == nullptr) return;
  dw::objectgrids::FitColumnsToHeadings(*IntersGrid());
  IntersGrid()->RedrawAll();
}

void CIntersView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  CIntersGrid* grid = IntersGrid();
  if (change == nullptr || grid == nullptr) return;
  const uint32_t code = change->hint.Code();
  // Hints sent by this view still reach HandleUpdateHint; only the row work below is withheld from
  // them.
  if (HandleUpdateHint(sender, code, change->object) != 0 || sender == this) return;
  if (grid->Model().GetRowCount() == 0) return;
  const uint32_t kind = code & 0xFFFFu, operation = code & 0xFF0000u;
  // Spans or routes changed: their spans are listed again; the rows are shown again.
  if ((kind & (dw::doc::kHintSpan | dw::doc::kHintRoute)) != 0) grid->Model().DropSpanCache();
  // Handled apart and ended with a return: the rows of a deleted route go away instead of being
  // refreshed. A hint without an object removes nothing.
  if ((kind & dw::doc::kHintRoute) != 0 && operation == dw::doc::kHintDeleting) {
    if (change->object != nullptr) grid->RemoveRowsOfRoute(change->object->id());
    return;
  }
  // The hint is not traced to single rows, so each row is refreshed and the grid is redrawn once
  // after the loop. A changed span is not in this mask; it only drops the cache above, and
  // OnSpanMessage passes span changes to the grid.
  if ((kind & (dw::doc::kHintInters | dw::doc::kHintIntPos | dw::doc::kHintRoute)) != 0 &&
      operation == dw::doc::kHintChanged) {
    for (long row = 0; row < grid->Model().GetRowCount(); ++row) grid->RefreshRow(row);
    grid->RedrawAll();
  } else if ((kind & dw::doc::kHintIntPos) != 0 && operation == dw::doc::kHintSelected && change->object != nullptr) {
    grid->SelectRowOfObject(static_cast<long>(change->object->id()));
  } else if ((kind & dw::doc::kHintSpan) != 0 &&
             (operation == dw::doc::kHintAdded || operation == dw::doc::kHintRemovedById)) {
    // The span cache was dropped above, so the rows are refreshed against a new span list.
    for (long row = 0; row < grid->Model().GetRowCount(); ++row) grid->RefreshRow(row);
    grid->RedrawAll();
  }
}

void CIntersView::OnSpanMessage(CShellMessageEvent& event) {
  const dw::shell::CShellMessage& message = event.Message();
  if (message.id != dw::shell::WM_SPAN_CHANGED || IntersGrid() == nullptr) {
    event.Skip();
    return;
  }
  // Only the top byte of the change code is passed on, so 0x02000000 arrives as 2.
  event.SetResult(IntersGrid()->OnSpanChanged(static_cast<int32_t>(message.changeCode >> 24),
                                              static_cast<int32_t>(message.objectId)));
}

void CIntersView::UpdateBreakPointMark(const CSpan& span) {
  if (IntersGrid() != nullptr) IntersGrid()->UpdateBreakPointMarks(span);
}

void CIntersView::MarkDesignRow(const CSpan& span) {
  CMainFrame* main = GetMainFrame();
  if (main == nullptr) return;
  // Only a design frame of the same web counts. With no such frame, or with another kind of view
  // or grid active in it, the chain of null tests ends in nothing being refreshed.
  CChildFrame* child = main->FindChildFrameForCommand(kDesignViewCommand, static_cast<int32_t>(GetCurrentWebId()));
  auto* design = child != nullptr ? dynamic_cast<CHxGridView*>(child->GetActiveView()) : nullptr;
  auto* grid = design != nullptr ? dynamic_cast<dw::CZunGridX*>(design->GetGrid()) : nullptr;
  // The design grid's row of the span shows the span's flag as it now stands.
  if (grid != nullptr) grid->RefreshObjectRow(&span);
}

std::wstring CIntersView::LoadTitle() const { return dw::objectgrids::LoadIntersString(dw::objectgrids::IDS_IT_TITLE); }

// Relies on the grid test in CObjectGridView::GetCurrentRouteId, as the next method relies on the
// one in GotoRouteRow.
long CIntersView::GridCurrentRouteId() { return IntersGrid()->GetCurrentRouteId(); }

bool CIntersView::GridSelectRowOfRoute(long routeId) { return IntersGrid()->SelectRowOfRoute(routeId); }
