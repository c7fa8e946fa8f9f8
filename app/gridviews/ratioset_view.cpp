// The coefficient-set data view over its grid, refreshed on every notice.
#include "app/gridviews/ratioset_view.h"

#include <wx/docview.h>

#include <memory>

#include "app/grids/ratioset_grid.h"
#include "app/grids/setting_grid_strings.h"
#include "app/workbench/views/hx_base_view.h"

// The view makes its grid in the constructor, before a document is known, so its methods use the
// grid without a null test. OnCreate then hands over the document and the column setting ahead of
// the window, and OnInitialUpdate widens the columns once the window exists. Hints and activation
// both drop the grid's number usage before the base class acts.
wxIMPLEMENT_DYNAMIC_CLASS(CRatiosetView, CHxGridView);

namespace {
const dw::shell::CGridColumnSettingMap* g_ratiosetColumnSettings = nullptr;
}  // namespace

void SetRatiosetViewColumnSettings(const dw::shell::CGridColumnSettingMap* settings) {
  g_ratiosetColumnSettings = settings;
}

void RegisterRatiosetView() {
  dw::RegisterRatiosetColumnTable();
  (void)CLASSINFO(CRatiosetView);
}

CRatiosetView::CRatiosetView() : CHxGridView(dw::IDS_SG_RATIOSET_TITLE) {
  SetGrid(std::make_unique<dw::CRatiosetGrid>(), 26);
}

dw::CRatiosetGrid* CRatiosetView::RatiosetGrid() const { return static_cast<dw::CRatiosetGrid*>(GetGrid()); }

bool CRatiosetView::OnCreate(wxDocument* doc, long flags) {
  if (auto* document = dynamic_cast<dw::IHxViewDocument*>(doc); document && document->GetViewCore())
    RatiosetGrid()->SetDocument(document->GetViewCore(), this);
  // The grid sets up its columns when the window is made, below.
  if (g_ratiosetColumnSettings != nullptr) {
    const auto found = g_ratiosetColumnSettings->find(dw::kGridRatioset);
    if (found != g_ratiosetColumnSettings->end()) RatiosetGrid()->SetColumnSetting(found->second.get());
  }
  return CHxGridView::OnCreate(doc, flags);
}

void CRatiosetView::OnInitialUpdate() {
  CHxGridView::OnInitialUpdate();
  dw::CHxGrid* grid = GetGrid();
  grid->ApplyDefaultRowHeight();
  // Whole headings, the comment's trailing blanks included (they keep the column wide).
  for (int col = 0; col < grid->GetNumberCols(); ++col) {
    // Row -1 is the heading, and 8 pixels are added as margin. Columns only grow: a heading
    // measured at 92 needs 100, so a column of 80 becomes 100 and one of 120 stays.
    const int width = grid->MeasureCellText(grid->QuickGetText(col, -1), 0).first + 8;
    if (grid->GetColWidth(col) < width) grid->SetColWidth(col, width);
  }
  grid->RedrawAll();
}

void CRatiosetView::OnHint(wxView* sender, wxObject* hint) {
  // Dropped before the base class handles the hint, so a redraw it causes cannot use the old
  // counts.
  RatiosetGrid()->InvalidateNumberUsage();
  CHxGridView::OnHint(sender, hint);
}

void CRatiosetView::OnActivateView(bool activate, wxView* activated, wxView* deactivated) {
  // Losing the focus leaves the counts alone; they are dropped on the way back in.
  if (activate) RatiosetGrid()->InvalidateNumberUsage();
  CHxGridView::OnActivateView(activate, activated, deactivated);
}

std::wstring CRatiosetView::LoadTitle() const { return dw::LoadSettingGridString(GetTitleId()); }
