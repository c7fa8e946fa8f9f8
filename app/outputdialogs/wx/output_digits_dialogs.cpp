// The longitudinal and calculation-sheet digit setting dialogs of a web.
#include "app/outputdialogs/wx/output_digits_dialogs.h"

#include <wx/sizer.h>

#include <memory>
#include <utility>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/drawfig_grid.h"
#include "app/grids/sheetfig_grid.h"
#include "app/outputdialogs/flow_report_strings.h"
#include "entities/holder/hx_sheet.h"
#include "entities/method/hx_calc.h"
#include "grid/ug_window.h"

namespace dw::outdlg {

CDlgDigitsBase::CDlgDigitsBase(uint32_t templateId, uint32_t title, std::unique_ptr<CSheetfigGrid> grid, wxWindow* parent)
    : CDlgParentGrid(templateId) {
  // The base constructor receives only the template id, so the window is created here, before the
  // sizer and the children that need it as their parent.
  Create(parent, wxID_ANY, LoadFlowReportString(title), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  // The callback outlives the local grid, which is moved from below, so it captures this raw
  // pointer instead.
  CHxGrid* shown = grid.get();
  grid->SetTextMeasure(
      [this, shown](const std::wstring& text) { return UGMeasureText(*this, shown->GetFont(shown->GetNormalFont()), text); });
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Ownership of the grid passes on here; later code reaches it through Grid().
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(520, 420));
  top->Add(window, 1, wxEXPAND | wxALL, 6);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizerAndFit(top);
  // OK is always there to press.
  Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, wxID_OK);
}

// The cast is unchecked; it holds because the constructor accepts nothing but a CSheetfigGrid or a
// class derived from it.
CSheetfigGrid& CDlgDigitsBase::Grid() const { return *static_cast<CSheetfigGrid*>(GetGrid()); }

namespace {

template <class Grid>
std::unique_ptr<CSheetfigGrid> DigitGrid(const std::vector<CHxCmnFig>& items) {
  auto grid = std::make_unique<Grid>();
  grid->SetFigs(items);
  return grid;
}

}  // namespace

// The base is built before m_holder is bound, so the grid is filled from the parameter. The dialog
// keeps a reference, so the holder must outlive it.
CDlgDrawfig::CDlgDrawfig(CHxDrawfig& holder, wxWindow* parent)
    : CDlgDigitsBase(IDD, IDS_FR_TITLE_DRAW_DIGITS, DigitGrid<CDrawfigGrid>(holder.GetvecFig()), parent), m_holder(holder) {}

bool CDlgDrawfig::OnInitDialog() {
  SetDialogName(L"CDlgDrawfig");
  return CDlgParentGrid::OnInitDialog();
}

void CDlgDrawfig::OnOK() {
  // Stored before the base class handles OK, so its handling already finds the holder updated.
  m_holder.GetvecFig() = Grid().GetFigs();
  CDlgParentGrid::OnOK();
}

CDlgSheetfig::CDlgSheetfig(CHxSheetfig& holder, wxWindow* parent)
    : CDlgDigitsBase(IDD, IDS_FR_TITLE_SHEET_DIGITS, DigitGrid<CSheetfigGrid>(holder.GetvecFig()), parent),
      m_holder(holder) {}

bool CDlgSheetfig::OnInitDialog() {
  SetDialogName(L"CDlgSheetfig");
  return CDlgParentGrid::OnInitDialog();
}

void CDlgSheetfig::OnOK() {
  // Replaces the whole list rather than merging, so changes made to the holder's items while the
  // dialog was open are overwritten.
  m_holder.GetvecFig() = Grid().GetFigs();
  CDlgParentGrid::OnOK();
}

}  // namespace dw::outdlg
