// The manhole and outflow data views over the node and outflow grids.
#include "app/gridviews/node_views.h"

#include <memory>
#include <utility>

#include "app/document/doc_network.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/node_grid.h"
#include "app/grids/outq_grid.h"
#include "app/shell/model/change_notify.h"
#include "app/shell/model/hx_settings.h"
#include "base/support/support_path_param.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/span.h"

// Each view builds its grid in OnCreate from the document's core and current web, narrows it to
// the visible columns of the settings map, hands it to SetGrid and then lets the base class create
// the window. A later hint goes to HandleUpdateHint first and reaches the grid only when that
// returns 0. The two grid subclasses put the views' own commands in front of their base grids'
// routing. The settings map and the area-set dialog are file-wide pointers read during OnCreate,
// so setting them later does not reach a view already created.
wxIMPLEMENT_DYNAMIC_CLASS(CNodeView, CHxGridView);
wxIMPLEMENT_DYNAMIC_CLASS(COutqView, CHxGridView);

namespace {

const dw::shell::CGridColumnSettingMap* g_columnSettings = nullptr;
dw::IAreaSetDialog* g_areaSetDialog = nullptr;

// The setting of the program's map; null without one (the grid then shows every column).
const dw::shell::CGridColumnSetting* ColumnSettingOf(int32_t settingId) {
  if (g_columnSettings == nullptr) return nullptr;
  const auto found = g_columnSettings->find(settingId);
  return found != g_columnSettings->end() ? found->second.get() : nullptr;
}

// The node grid with the view's two commands and the view's side of its port: closing is
// posted, so that the hint that removed the last row finishes before the grid goes.
class CNodeViewGrid : public dw::CNodeGrid, public dw::INodeGridView {
 public:
  CNodeViewGrid(dw::doc::CHxDoc& document, int32_t webId, CNodeView& view)
      : dw::CNodeGrid(document, webId), m_view(view) {
    // The grid serves as its own port, so CloseFrame and NotifyNodeRelabel below answer for the
    // view exactly as long as the grid exists.
    SetView(this);
  }
  // A non-null state asks how the command stands, a null one runs it. True ends the routing here;
  // other commands go on to the base grid.
  bool RouteCommand(int commandId, dw::HxCmdState* state) override {
    switch (commandId) {
      case kSelectManholeCode:
        state ? OnUpdateSelectManholeCode(state) : OnSelectManholeCode();
        return true;
      case kReductionCommand:
        // A state query leaves the state as it came and still counts as handled, so the base grid
        // does not see it.
        if (!state) EditPipeLengthReductionOfCurrentRow();
        return true;
      default:
        return dw::CNodeGrid::RouteCommand(commandId, state);
    }
  }
  void CloseFrame() override {
    // The posted call captures the view's address and not this, so it needs nothing of the grid
    // when it runs.
    m_view.CallAfter([view = &m_view]() { view->DestroyParentFrame(); });
  }
  void NotifyNodeRelabel(const CNode& node) override {
    using namespace dw::shell;
    NotifyObjectChange(&m_view, NOTIFY_NODE | NOTIFY_CHANGED | NOTIFY_CODE_TEXT, &node, 0);
  }

 private:
  CNodeView& m_view;
};

// The outflow grid with the view's two commands. It calls nothing on its view, so it keeps no
// reference to it and takes over the base constructors as they are.
class COutqViewGrid : public dw::COutqGrid {
 public:
  using dw::COutqGrid::COutqGrid;
  bool RouteCommand(int commandId, dw::HxCmdState* state) override {
    switch (commandId) {
      case kSelectPipeSectionCode:
        state ? OnUpdateSelectPipeSectionCode(state) : OnSelectPipeSectionCode();
        return true;
      case kAutoGenerateStrings:
        state ? OnUpdateAutoGenerateStrings(state) : OnAutoGenerateStrings();
        return true;
      default:
        return dw::COutqGrid::RouteCommand(commandId, state);
    }
  }
};

}  // namespace

// The CLASSINFO expressions do no work of their own; they refer to the static class records
// through which wxWidgets finds a class by its name.
void RegisterNodeDataViews() {
  dw::shell::SetDefaultColumnTable(dw::CNodeGrid::kColumnSettingId, dw::CNodeGrid::FullColumnTable());
  // The regional sheet has two ids because the web's disposal type picks its columns; the fixed
  // sheet has one. Each id gets its own full table.
  for (const int32_t id : {3237, 3243, 2607}) dw::shell::SetDefaultColumnTable(id, dw::COutqGrid::FullColumnTable(id));
  (void)CLASSINFO(CNodeView);
  (void)CLASSINFO(COutqView);
}

void SetNodeDataViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings) { g_columnSettings = settings; }

void SetOutflowAreaSetDialog(dw::IAreaSetDialog* dialog) { g_areaSetDialog = dialog; }

// ---- manholes

CNodeView::CNodeView() : CHxGridView(dw::IDS_DG_MANHOLE_VIEW_TITLE) { SetGridSettingsId(dw::CNodeGrid::kColumnSettingId); }

// Null until OnCreate has set a grid, and for good when there was no project document. The cast
// holds because OnCreate sets only a CNodeViewGrid.
dw::CNodeGrid* CNodeView::NodeGrid() const { return static_cast<dw::CNodeGrid*>(GetGrid()); }

bool CNodeView::OnCreate(wxDocument* doc, long flags) {
  // The grid edits through the project document: made before the window runs its setup.
  if (auto* document = dynamic_cast<dw::IHxViewDocument*>(doc); document && document->GetViewCore()) {
    // The web id is read once, here: the grid is made for the web that is current when the view is
    // created.
    auto grid = std::make_unique<CNodeViewGrid>(*document->GetViewCore(), document->GetViewCurrentWebId(), *this);
    if (const auto* setting = ColumnSettingOf(dw::CNodeGrid::kColumnSettingId))
      grid->SetVisibleColumns(setting->GetVisibleColumns());
    SetGrid(std::move(grid), objectdata::NODE);
  }
  // Also reached without a project document; the view is then created with no grid, which is why
  // OnHint tests for one.
  return CHxGridView::OnCreate(doc, flags);
}

void CNodeView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  // Covers a null hint as well as one of another class, since dynamic_cast gives null for both.
  if (change == nullptr) return;
  if (HandleUpdateHint(sender, change->hint.Code(), change->object) != 0) return;
  if (NodeGrid() != nullptr) NodeGrid()->OnObjectHint(change->hint.Code(), change->object);
}

std::wstring CNodeView::LoadTitle() const { return dw::LoadDataGridString(GetTitleId()); }

// ---- outflows

COutqView::COutqView() : CHxGridView(dw::IDS_DG_OUTQ_TITLE) {}

dw::COutqGrid* COutqView::OutqGrid() const { return static_cast<dw::COutqGrid*>(GetGrid()); }

bool COutqView::OnCreate(wxDocument* doc, long flags) {
  if (auto* document = dynamic_cast<dw::IHxViewDocument*>(doc); document && document->GetViewCore()) {
    std::wstring settingsFile;
    if (const dw::shell::CHxSettings* settings = document->GetViewSettings())
      settingsFile = settings->m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
    const int32_t webId = document->GetViewCurrentWebId();
    auto grid = std::make_unique<COutqViewGrid>(*document->GetViewCore(), webId, std::move(settingsFile));
    // The lookup's result is not tested, so this 0 stands if the call writes nothing.
    int32_t disposalType = 0;
    document->GetViewCore()->Network().GetWebDisposalType(webId, disposalType);
    for (const int sheet : {0, 1}) {
      // Each sheet has its own setting. On an agricultural web the pair is 3243 and 2607, on
      // others 3237 and 2607, so the disposal type must be known before this loop.
      if (const auto* setting = ColumnSettingOf(dw::COutqGrid::GridSettingsId(sheet, disposalType)))
        grid->SetVisibleColumns(sheet, setting->GetVisibleColumns());
    }
    grid->SetAreaSetDialog(g_areaSetDialog);
    SetGrid(std::move(grid), objectdata::AREAOUTQ, 2);
  }
  return CHxGridView::OnCreate(doc, flags);
}

int COutqView::GetGridSettingsId(int sheet) const {
  // Without a grid the disposal type counts as 0, the same start value OnCreate uses.
  const dw::COutqGrid* grid = OutqGrid();
  return dw::COutqGrid::GridSettingsId(sheet, grid ? grid->GetDisposalType() : 0);
}

void COutqView::OnHint(wxView* sender, wxObject* hint) {
  auto* change = dynamic_cast<CHxViewHint*>(hint);
  if (change == nullptr) return;
  if (HandleUpdateHint(sender, change->hint.Code(), change->object) != 0) return;
  if (OutqGrid() != nullptr) OutqGrid()->OnObjectHint(change->hint.Code(), change->object);
}

std::wstring COutqView::LoadTitle() const { return dw::LoadDataGridString(GetTitleId()); }
