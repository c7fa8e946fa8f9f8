// The Layer Setting dialog: DXF layer, colour and line type of every pen item before a DXF export.
#include "app/outputs/wx/layer_dialog.h"

#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/grids/dialog_grid_column.h"
#include "sectionview/section_output_strings.h"
#include "entities/format/hx_drawpendat.h"
#include "grid/ug_window.h"

using namespace dw::outputs;

namespace {

// The grid's columns by heading, in the rules' column order.
constexpr int kLayerHeadings[kLayerColumns] = {IDS_SO_LAYER_ORDER,       IDS_SO_LAYER_ITEM,     IDS_SO_LAYER_LAYERS,
                                               IDS_SO_LAYER_LAYER_COLOR, IDS_SO_LAYER_LINETYPE, IDS_SO_LAYER_COLOR};

}  // namespace

// The pen view is filled before the rules are built on it. The heading ids given to the columns
// are also their identity: FindColumn and RulesColumn match on them, so a heading changed here
// must change in kLayerHeadings too.
CGridLayer::CGridLayer(std::span<CHxDrawpendat* const> pens, const dw::CAttributeMap& defaults) {
  SetTextLookup([](int id) { return LoadSectionOutputString(static_cast<uint32_t>(id)); });
  m_pens.Initialize(pens, defaults);
  m_rules = std::make_unique<CLayerGridRules>(m_pens);
  dw::_COLATTRIBUTE order = dw::DialogGridColumn(IDS_SO_LAYER_ORDER, dw::UGCT_NORMAL, dw::UGCELLDATA_NUMBER, true);
  SetColumns({order, dw::DialogGridColumn(IDS_SO_LAYER_ITEM, dw::UGCT_NORMAL, dw::UGCELLDATA_STRING, true),
              dw::DialogGridColumn(IDS_SO_LAYER_LAYERS, dw::UGCT_NORMAL, dw::UGCELLDATA_STRING, false),
              dw::DialogGridColumn(IDS_SO_LAYER_LAYER_COLOR, dw::UGCT_SPIN, dw::UGCELLDATA_NUMBER, false),
              dw::DialogGridColumn(IDS_SO_LAYER_LINETYPE, dw::UGCT_DROPLIST, dw::UGCELLDATA_STRING, true, 0, 0,
                                   IDS_SO_LAYER_LINETYPES),
              dw::DialogGridColumn(IDS_SO_LAYER_COLOR, dw::UGCT_SPIN, dw::UGCELLDATA_STRING, false)});
}

// Walks the columns until GetColumn returns null; -1 means that no column has the heading.
int CGridLayer::FindColumn(int headingId) const {
  for (int c = 0; const dw::_COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == headingId) return c;
  return -1;
}

// Translates a grid column into the rules' column by way of its heading, so the handlers below do
// not depend on where a column stands. They take -1 as a column that is not theirs.
int CGridLayer::RulesColumn(int col) const {
  const dw::_COLATTRIBUTE* column = GetColumn(col);
  if (!column) return -1;
  for (int c = 0; c < kLayerColumns; ++c)
    if (kLayerHeadings[c] == column->heading) return c;
  return -1;
}

void CGridLayer::OnSetup() {
  // A fixed list: no row is added, inserted, removed or moved; the cursor starts on "Layers".
  m_addRowAllowed = m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  m_firstEditCol = FindColumn(IDS_SO_LAYER_LAYERS);
  m_firstEditRow = 0;
  CZunDlgGrid::OnSetup();
}

void CGridLayer::OnSheetSetup(int sheet) {
  CZunDlgGrid::OnSheetSetup(sheet);
  const long rows = m_rules->RowCount();
  SetNumberRows(rows);
  for (long r = 0; r < rows; ++r) {
    // Column -1 holds the row's parameter, here a pointer to the rules' item. The cell only
    // borrows it.
    SetCellParam(-1, r, reinterpret_cast<dw::CUGCell::Param>(m_rules->Item(static_cast<int32_t>(r))));
    ApplyColDefaultsToRow(r);
    ShowRowCells(r);
  }
  SetSortColumn(FindColumn(IDS_SO_LAYER_ORDER), 1, true);
  // Showing the cells may already have given items their layer's colour: that is the view of
  // the pens as they come, not an edit of the grid.
  m_rules->ClearChanged();
  GotoCell(FindColumn(IDS_SO_LAYER_LAYERS), 0);
}

void CGridLayer::ShowRowCells(long row) {
  for (int c = 0; GetColumn(c) != nullptr; ++c) UpdateCellValue(c, row, false);
}

// Every cell is shown from the rules, never from what was typed, so the setters below change the
// rules first and then call this. A column or row unknown to the rules is left alone and still
// answers true.
bool CGridLayer::UpdateCellValue(int col, long row, bool) {
  const int column = RulesColumn(col);
  if (column < 0 || row < 0 || row >= m_rules->RowCount()) return true;
  const int32_t r = static_cast<int32_t>(row);
  const std::wstring text = m_rules->ShowCell(r, column);
  if (column == kLayerColLineType) {
    // The pen counts line types from 1 and the list from 0: type 3 selects entry 2, while 0 or a
    // negative type selects entry 0.
    const int32_t type = m_rules->Item(r)->GetDpltypedxf();
    SetDropListByIndex(col, row, type < 1 ? 0 : type - 1);
  } else if (column == kLayerColOrder || column == kLayerColLayerColour) {
    // The rules give text for these columns too, but the cells hold numbers; text that does not
    // begin with a number would become 0.
    QuickSetNumber(col, row, std::wcstol(text.c_str(), nullptr, 10));
  } else {
    QuickSetText(col, row, text);
  }
  QuickSetBackColor(col, row, m_rules->CellShade(r, column, GetStateColor(0)));
  return true;
}

// Takes text for the layer name column only. Naming a layer can alter the layer colour of several
// rows; the rules list them in rewritten, and those cells are shown again.
bool CGridLayer::SetCellText(int col, long row, const std::wstring& text, bool) {
  if (RulesColumn(col) != kLayerColLayer) return true;
  std::vector<int32_t> rewritten;
  if (!m_rules->SetLayerName(static_cast<int32_t>(row), text, rewritten)) return true;
  UpdateCellValue(col, row, false);
  const int colourColumn = FindColumn(IDS_SO_LAYER_LAYER_COLOR);
  for (const int32_t r : rewritten) {
    UpdateCellValue(colourColumn, r, false);
    RedrawCell(colourColumn, r);
  }
  return true;
}

bool CGridLayer::SetCellListIndex(int col, long row, int index, bool) {
  if (RulesColumn(col) != kLayerColLineType) return true;
  if (m_rules->SetLineType(static_cast<int32_t>(row), index)) {
    UpdateCellValue(col, row, false);
    RedrawCell(col, row);
  }
  return true;
}

// Serves the two colour columns. The cell is refreshed whether or not the rules accepted the
// value, which is how refused text disappears.
bool CGridLayer::SetCellSpin(int col, long row, int step, const std::wstring& text, bool) {
  const int column = RulesColumn(col);
  if (column != kLayerColColour && column != kLayerColLayerColour) return true;
  std::vector<int32_t> rewritten;
  // A typed number outside the range is not taken; the cell shows the value it keeps.
  const bool changed = m_rules->SetSpin(static_cast<int32_t>(row), column, step, text, rewritten);
  UpdateCellValue(col, row, false);
  RedrawCell(col, row);
  for (const int32_t r : rewritten) {
    // The edited row was already refreshed above.
    if (r == row) continue;
    UpdateCellValue(col, r, false);
    RedrawCell(col, r);
  }
  // False is returned only for step 2 with nothing changed; any other step answers true even if
  // the value stayed as it was.
  return changed || step != 2;
}

CDlgLayer::CDlgLayer(wxWindow* parent, std::vector<CHxDrawpendat*> pens, const dw::CAttributeMap& defaults)
    : CDlgParentGrid(IDD), m_pens(std::move(pens)) {
  Create(parent, wxID_ANY, wxString(LoadSectionOutputString(IDS_SO_LAYER_TITLE).c_str()));
  // The grid must be built from the member: the parameter pens was moved into m_pens and no longer
  // holds the list.
  auto grid = std::make_unique<CGridLayer>(m_pens, defaults);
  // The raw pointer is taken before ownership goes to AttachGrid, because the unique_ptr is null
  // after the move.
  m_grid = grid.get();
  wxWindow* window = AttachGrid(std::move(grid), IDC_GRID);
  window->SetMinSize(wxSize(620, 360));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(window, 1, wxEXPAND | wxALL, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);
}

bool CDlgLayer::OnInitDialog() {
  SetDialogName(L"CDlgLayer");
  return CDlgParentGrid::OnInitDialog();
}

// The grid edits its own view, so the pens change only here. SaveTo has to come before the loop,
// which asks each pen whether it was edited; null entries are skipped.
void CDlgLayer::OnOK() {
  m_grid->PenView().SaveTo(m_pens);
  m_edited = false;
  for (const CHxDrawpendat* pen : m_pens)
    if (pen && pen->IsEdit()) m_edited = true;
  CDlgParentGrid::OnOK();
}

// Nothing is written to the pens; the flag only tells the caller that changes in the grid were
// dropped.
void CDlgLayer::OnCancel() {
  m_edited = m_grid->IsChanged();
  CDlgParentGrid::OnCancel();
}
