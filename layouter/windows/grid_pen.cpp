// The pen grid of the pen dialog over its model.
#include "layouter/windows/grid_pen.h"

#include <string>

#include "base/text/number_text.h"
#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/layouter_context.h"
#include "grid/model/ug_cell.h"

namespace dw::layouter {

namespace {

// Shows the pen items of the current view and writes edits to them through the model. Each row
// keeps the key of its item, and ModelRow turns the key into the item's index, so a row that has
// been moved still edits the same item. Moving therefore never has to be reported to the model.
// Edits go to the model first; the grid is then marked as modified if the model says so, and the
// cell's background is set again to show whether its pens still disagree.
constexpr uint32_t kPenItemTitleId = 2218;

bool IsPenDropColumn(int col) {
  return col == PEN_COL_VIEW_TYPE || col == PEN_COL_VIEW_COLOR || col == PEN_COL_VIEW_WIDTH || col == PEN_COL_CAD_TYPE ||
         col == PEN_COL_SXF_TYPE || col == PEN_COL_SXF_COLOR || col == PEN_COL_SXF_WIDTH;
}

}  // namespace

// Only moving rows is switched on. The model is loaded here, while the rows themselves appear when
// OnSheetSetup runs.
CGridPen::CGridPen(const std::vector<CHxDrawpendat>& pens, const CAttributeMap& defaults, CDispPen::VIEWMODE mode) {
  m_model.Load(pens, defaults, mode);
  m_appendOnEnter = false;
  m_addRow = false;
  m_insertBelow = false;
  m_insertAbove = false;
  m_rowOperations = false;
  m_lineMove = true;
  m_firstColumn = PEN_COL_NUMBER;
  auto& defs = ColumnDefs();
  // The sequence must match the PEN_COL_ constants, and IsPenDropColumn must name exactly the
  // columns given a drop list here.
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(kPenItemTitleId, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 0, 0, true, true);
  defs.emplace_back(IDS_PEN_COL_NUMBER, GRID_CELL_SPIN, GRID_DATA_WHOLE, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_VIEW_TYPE, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_LINE_TYPES, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_VIEW_COLOR, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_VIEW_COLORS, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_VIEW_WIDTH, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_VIEW_WIDTHS, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_CAD_TYPE, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_CAD_LINE_TYPES, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_CAD_COLOR, GRID_CELL_SPIN, GRID_DATA_WHOLE, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_CAD_LAYER, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_SXF_TYPE, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_SXF_LINE_TYPES, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_SXF_COLOR, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_SXF_COLORS, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_SXF_WIDTH, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_PEN_SXF_WIDTHS, 0, 0, false, true);
  defs.emplace_back(IDS_PEN_COL_SXF_LAYER, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
}

// Also serves SwitchViewMode, so it has to work on a sheet that is already filled: the row count
// and all keys are set anew from the model.
void CGridPen::OnSheetSetup(int sheet) {
  CDwlayouterGrid::OnSheetSetup(sheet);
  UseHints(true);
  SetPaintMode(false);
  SetNumberRows(m_model.RowCount());
  for (int32_t row = 0; row < m_model.RowCount(); ++row) {
    SetRowParam(row, m_model.RowKey(row));
    RefreshRow(row, 0, 0, {}, false);
  }
  SetPaintMode(true);
  // Fitting comes after the rows are filled, because it depends on the cell texts.
  AutoFitColumns();
  if (GetLayouterContext().settings.autoColumnWidth != 0) FitColumnsToWidth(1, GetNumberCols() - 1);
  // The rows are filled in the tree's order already.
  SetSortColumn(PEN_COL_ORDER, 1, false);
  SetModified(false);
  // An empty view has no cell to go to, so the cursor is placed only if there is a row.
  if (m_model.RowCount() > 0) GotoCell(PEN_COL_NUMBER, 0);
}

// The model must change its view first, since the setup reads the row count and keys from it. Keys
// from the former view do not carry over.
void CGridPen::SwitchViewMode(CDispPen::VIEWMODE mode) {
  m_model.SetViewMode(mode);
  OnSheetSetup(0);
}

// Keys are one above the item index. If the item with key 3 is moved to the top, ModelRow(0) gives
// 2 while GetRowOrder(0) gives 1.
int32_t CGridPen::ModelRow(long row) const { return RowKeyAt(row) - 1; }

// Sets the plain background as well as the mixed one; otherwise a cell would stay coloured after
// an edit had made its pens agree.
void CGridPen::ShowBackground(int col, long row) {
  QuickSetBackColor(col, row, m_model.IsMixed(col, ModelRow(row)) ? kPenMixedBackground : kUGNoColor);
}

bool CGridPen::RefreshCell(int col, long row, int) {
  const int32_t at = ModelRow(row);
  if (!m_model.Item(at)) return true;
  // "Order" numbers the rows as shown: a moved row takes its new number, not its item's.
  if (col == PEN_COL_ORDER) QuickSetText(col, row, std::to_wstring(GetRowOrder(row)));
  else if (IsPenDropColumn(col)) SetDropListByIndex(col, row, m_model.DropListPosition(col, at));
  else QuickSetText(col, row, m_model.CellText(col, at));
  // The order and item columns before the number hold no pen value, so they get no mixed
  // background.
  if (col >= PEN_COL_NUMBER) ShowBackground(col, row);
  return true;
}

bool CGridPen::SetTextValue(int col, long row, const std::wstring& text, bool) {
  const bool taken = m_model.SetText(ModelRow(row), col, text);
  // A value can be taken without changing anything, so the model is asked before the grid is
  // marked as modified.
  if (taken && m_model.IsModified()) SetModified(true);
  ShowBackground(col, row);
  return taken;
}

bool CGridPen::SetDropListValue(int col, long row, int32_t position, bool) {
  const bool taken = m_model.SetDropList(ModelRow(row), col, position);
  if (taken && m_model.IsModified()) SetModified(true);
  ShowBackground(col, row);
  return taken;
}

// Typed text that is not a whole number is refused before the model is reached. An accepted value
// is read back from the model, so the cell shows what was stored.
bool CGridPen::SetSpinValue(int col, long row, int32_t action, const std::wstring& text, bool) {
  int32_t typed = 0;
  if (action == 2 && !zun_get_int(text.c_str(), typed, true)) return false;
  const bool taken = m_model.SetSpin(ModelRow(row), col, static_cast<SpinAction>(action), typed);
  if (taken) {
    QuickSetText(col, row, m_model.CellText(col, ModelRow(row)));
    if (m_model.IsModified()) SetModified(true);
    ShowBackground(col, row);
  }
  return taken;
}

// Only a cell whose pens disagree has a hint. It uses ModelRow like the edits do, so the hint
// follows a moved row.
int CGridPen::OnHint(int col, long row, int, std::wstring* text) {
  if (!text || !m_model.IsMixed(col, ModelRow(row))) return false;
  *text = LoadLayouterString(IDS_PEN_MIXED_HINT);
  return true;
}

}  // namespace dw::layouter
