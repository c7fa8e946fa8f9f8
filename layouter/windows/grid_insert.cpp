// The inserted-figure and inserted-text grids over their models.
#include "layouter/windows/grid_insert.h"

#include <wx/window.h>

#include <algorithm>

#include "base/text/number_text.h"
#include "layouter/model/grid_rules.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/windows/font_picker.h"
#include "layouter/windows/layouter_context.h"
#include "grid/model/ug_cell.h"

namespace dw::layouter {

namespace {

// Feeds the two insert grids from their models and passes the user's edits back. The models own
// the records, and each sheet row carries its record's key as the row parameter. Before an edit or
// a row operation reaches the model, SyncModelRows hands over the keys in displayed order, so that
// a plain row index means the same record on both sides. Adding, inserting, deleting and moving
// then fill the sheet again through ShowRows. The shared template does this row work, while the
// two concrete grids define their columns and translate between cells and record values.
constexpr int32_t kInsertButtonStyle = 4;
constexpr uint32_t kInsertTitleFile = 2199;
constexpr uint32_t kInsertTitleMode = 2426;
constexpr uint32_t kInsertTitleX = 2200;
constexpr uint32_t kInsertTitleY = 2201;
constexpr uint32_t kInsertTitleAngle = 2202;
constexpr uint32_t kInsertTitleScale = 2203;
constexpr uint32_t kInsertTitleText = 2231;
constexpr uint32_t kInsertTitleHpos = 2240;
constexpr uint32_t kInsertTitleVpos = 2241;

}  // namespace

template <class Model>
TInsertGrid<Model>::TInsertGrid() {
  m_appendOnEnter = false;
  m_addRow = true;
  m_insertBelow = false;
  m_insertAbove = true;
  m_rowOperations = true;
  m_lineMove = true;
  // Column 0 holds the read-only order number, so work in the grid starts at column 1.
  m_firstColumn = 1;
}

// Needs a model already loaded by the derived constructor. The rows are filled before the columns
// are fitted, because the fitting depends on their texts, and the modified mark is cleared last so
// that the filling does not count as an edit.
template <class Model>
void TInsertGrid<Model>::OnSheetSetup(int sheet) {
  CDwlayouterGrid::OnSheetSetup(sheet);
  UseHints(true);
  ShowRows(0);
  AutoFitColumns();
  // The range leaves out the order column: with the seven columns of the figure grid it is 1 to 6.
  if (GetLayouterContext().settings.autoColumnWidth != 0) FitColumnsToWidth(1, GetNumberCols() - 1);
  SetSortColumn(0, 1, false);
  SetModified(false);
}

// The sheet can show its rows in another order than the model holds them. Callers pass bare row
// numbers to the model right after this call; without it an edit could land on a different record.
template <class Model>
void TInsertGrid<Model>::SyncModelRows() {
  std::vector<int32_t> keys;
  for (long row = 0; row < GetNumberRows(); ++row) keys.push_back(RowKeyAt(row));
  m_model.SyncRows(keys);
}

// Rebuilds all rows from the model and puts the cursor on the wanted row. Row keys are set before
// a row is refreshed, since other methods find the record through the key.
template <class Model>
void TInsertGrid<Model>::ShowRows(long current) {
  SetPaintMode(false);
  SetNumberRows(m_model.RowCount());
  for (int32_t row = 0; row < m_model.RowCount(); ++row) {
    SetRowParam(row, m_model.RowKey(row));
    RefreshRow(row, 0, 0, {}, false);
  }
  // The wanted row may no longer exist. If row 4 was current and three rows are left, the clamp
  // gives row 2; an empty model skips the move, as there is no row to go to.
  if (m_model.RowCount() > 0)
    GotoCell(std::max(GetCurrentCol(), 1), std::clamp<long>(current, 0, m_model.RowCount() - 1));
  SetPaintMode(true);
}

// Looks the record up by key and not by position, so it needs no sync and can stay const. A row
// whose key has no record gives -1.
template <class Model>
int32_t TInsertGrid<Model>::GetRowOrder(long row) const {
  const auto* record = m_model.ByKey(RowKeyAt(row));
  return record ? record->GetOrder() : -1;
}

template <class Model>
bool TInsertGrid<Model>::SetRowOrder(long row, int32_t order) {
  SyncModelRows();
  return m_model.SetRowOrder(static_cast<int32_t>(row), order);
}

template <class Model>
void TInsertGrid<Model>::OnAddRow() {
  SyncModelRows();
  ShowRows(m_model.AppendRow());
}

// The argument is ignored, and the model is told to insert above the current row in every case. A
// negative result means that nothing was inserted, and the sheet is then left as it is.
template <class Model>
void TInsertGrid<Model>::OnInsertRow(bool) {
  SyncModelRows();
  // Only insertion above is offered.
  const int32_t row = m_model.InsertRow(static_cast<int32_t>(GetCurrentRow()), true);
  if (row >= 0) ShowRows(row);
}

// Deletes the selected rows, or the current row when nothing is selected. The row numbers are
// collected after the sync, because the model reads them as its own positions.
template <class Model>
void TInsertGrid<Model>::DeleteSelectedRows() {
  SyncModelRows();
  std::vector<int32_t> rows = SelectedRows();
  if (rows.empty()) rows.push_back(static_cast<int32_t>(GetCurrentRow()));
  const long former = GetCurrentRow();
  m_model.DeleteRows(rows);
  // The selection still refers to row numbers from before the deletion, so it is dropped before
  // the rows are shown again.
  ClearSelections();
  ShowRows(former);
}

template <class Model>
void TInsertGrid<Model>::OnLineMove(int32_t kind) {
  SyncModelRows();
  int32_t target = 0;
  // The target row is used only when the model reports a move; a refused move leaves both the
  // sheet and the cursor alone.
  if (m_model.MoveRow(kind, static_cast<int32_t>(GetCurrentRow()), target)) ShowRows(target);
}

// The template's methods are defined in this source file, so these instantiations provide the code
// that other sources link to. A grid over a further model type needs its own line here.
template class TInsertGrid<CInDxfGridModel>;
template class TInsertGrid<CInTextGridModel>;

// ---- inserted figures

CGridInDxf::CGridInDxf(const std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults) {
  m_model.Load(records, defaults);
  auto& defs = ColumnDefs();
  // The definitions must be appended in the order of the INDXF_COL_ constants, because cells are
  // addressed by their position in this list.
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(kInsertTitleFile, GRID_CELL_BUTTON, GRID_DATA_TEXT, kInsertButtonStyle, 0, 4, 0, false, true);
  defs.emplace_back(kInsertTitleMode, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_INSERT_MODE_ITEMS, 0, 0, false, true);
  for (uint32_t title : {kInsertTitleX, kInsertTitleY, kInsertTitleAngle, kInsertTitleScale})
    defs.emplace_back(title, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  // Orders count from 1 while positions count from 0, so the first column gets 1 and the last of
  // the seven gets 7.
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
}

bool CGridInDxf::RefreshCell(int col, long row, int) {
  const auto at = static_cast<int32_t>(row);
  const CHxDrawindxfdat* record = m_model.Row(at);
  if (!record) return true;
  if (col == INDXF_COL_MODE) {
    // A negative mode in the record is shown as the first item of the list, position 0.
    SetDropListByIndex(col, row, std::max<int32_t>(record->GetDiddinsmode(), 0));
    return true;
  }
  QuickSetText(col, row, m_model.CellText(col, at));
  // Whether a point can be typed differs from row to row, so the read-only state of X and Y is set
  // again at every refresh.
  if (col == INDXF_COL_X || col == INDXF_COL_Y) QuickSetReadOnly(col, row, !m_model.IsPointEditable(at));
  return true;
}

bool CGridInDxf::SetDoubleValue(int col, long row, double value, bool notify) {
  SyncModelRows();
  const bool taken = m_model.SetDouble(static_cast<int32_t>(row), col, value);
  // A negative scale: the column told, the cell keeps its value.
  if (!taken && notify && col == INDXF_COL_SCALE) ReportBelowLeast(col, value, 0);
  return taken;
}

bool CGridInDxf::SetTextValue(int col, long row, const std::wstring& text, bool) {
  SyncModelRows();
  return m_model.SetText(static_cast<int32_t>(row), col, text);
}

// A refused choice returns before anything is redrawn. After an accepted one the whole row is
// refreshed, not just this cell, so that the read-only state of X and Y is asked from the model
// again.
bool CGridInDxf::SetDropListValue(int col, long row, int32_t position, bool) {
  SyncModelRows();
  if (!m_model.SetDropList(static_cast<int32_t>(row), col, position)) return false;
  RefreshRow(row, 0, 0, {}, false);
  RedrawRow(row);
  return true;
}

// Handles just the click on the file button and leaves other notifications to the base grid.
int CGridInDxf::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  if (msg != UGCT_BUTTONCLICK || col != INDXF_COL_FILE) return CDwlayouterGrid::OnCellTypeNotify(id, col, row, msg, param);
  SyncModelRows();
  const CHxDrawindxfdat* record = m_model.Row(static_cast<int32_t>(row));
  if (!record) return false;
  // The picker works on a copy of the name, so the record changes only if a file is picked and the
  // model takes it.
  std::wstring path = record->GetDiddfname();
  if (PickSymbolFile(path) && m_model.SetText(static_cast<int32_t>(row), INDXF_COL_FILE, path))
    RefreshRow(row, 0, 0, {}, false);
  return true;
}

// Offers the file cell's text as its hint. A row without a positive key asks the model for row -1,
// and an empty text means that no hint is shown.
int CGridInDxf::OnHint(int col, long row, int, std::wstring* text) {
  if (!text || col != INDXF_COL_FILE) return false;
  *text = m_model.CellText(col, RowKeyAt(row) > 0 ? static_cast<int32_t>(row) : -1);
  return !text->empty();
}

// ---- inserted texts

CGridInText::CGridInText(const std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults) {
  m_model.Load(records, defaults);
  auto& defs = ColumnDefs();
  // These four helpers keep the repeated flags in one place; a column that differs, such as the
  // order number or the font button, is added in full.
  const auto real = [&defs](uint32_t title) { defs.emplace_back(title, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true); };
  const auto text = [&defs](uint32_t title) { defs.emplace_back(title, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 4, 0, false, true); };
  const auto drop = [&defs](uint32_t title, uint32_t items) {
    defs.emplace_back(title, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, items, 0, 0, false, true);
  };
  const auto spin = [&defs](uint32_t title) { defs.emplace_back(title, GRID_CELL_SPIN, GRID_DATA_WHOLE, 0, 0, 4, 0, false, true); };
  // From here on the sequence must follow the INTEXT_COL_ constants, since a column's position in
  // the list is its number.
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  text(kInsertTitleText);
  real(kInsertTitleX);
  real(kInsertTitleY);
  real(kInsertTitleAngle);
  spin(IDS_PEN_COL_NUMBER);
  drop(IDS_PEN_COL_VIEW_COLOR, IDS_PEN_VIEW_COLORS);
  drop(IDS_PEN_COL_VIEW_WIDTH, IDS_PEN_VIEW_WIDTHS);
  text(IDS_PEN_COL_CAD_LAYER);
  spin(IDS_PEN_COL_CAD_COLOR);
  text(IDS_PEN_COL_SXF_LAYER);
  drop(IDS_PEN_COL_SXF_COLOR, IDS_PEN_SXF_COLORS);
  drop(IDS_PEN_COL_SXF_WIDTH, IDS_PEN_SXF_WIDTHS);
  drop(IDS_FONT_COL_VECTOR, IDS_FONT_VECTOR_ITEMS);
  defs.emplace_back(IDS_FONT_COL_FACE, GRID_CELL_BUTTON, GRID_DATA_TEXT, kInsertButtonStyle, 0, 0, 0, true, true);
  real(IDS_FONT_COL_SIZE);
  drop(kInsertTitleHpos, IDS_INSERT_HPOS_ITEMS);
  drop(kInsertTitleVpos, IDS_INSERT_VPOS_ITEMS);
  real(IDS_FONT_COL_SCALE);
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
}

bool CGridInText::RefreshCell(int col, long row, int) {
  const auto at = static_cast<int32_t>(row);
  if (!m_model.Row(at)) return true;
  // The model decides which columns are drop lists: a position of 0 or more selects a list item,
  // and a negative one means that the cell shows plain text.
  const int32_t position = m_model.DropListPosition(col, at);
  if (position >= 0) SetDropListByIndex(col, row, position);
  else QuickSetText(col, row, m_model.CellText(col, at));
  return true;
}

// A refused value is reported only for size and scale, and only if the caller asked for
// notification; in other columns the false result is the sole sign.
bool CGridInText::SetDoubleValue(int col, long row, double value, bool notify) {
  SyncModelRows();
  const bool taken = m_model.SetDouble(static_cast<int32_t>(row), col, value);
  if (!taken && notify && (col == INTEXT_COL_SIZE || col == INTEXT_COL_SCALE)) {
    // A size or scale outside its range: the column and the range told, the cell keeps its value.
    const auto [least, most] = FontColumnRange(col == INTEXT_COL_SIZE ? FONT_COL_SIZE : FONT_COL_SCALE);
    ReportOutOfRange(col, value, least, most);
  }
  return taken;
}

bool CGridInText::SetTextValue(int col, long row, const std::wstring& text, bool) {
  SyncModelRows();
  return m_model.SetText(static_cast<int32_t>(row), col, text);
}

bool CGridInText::SetDropListValue(int col, long row, int32_t position, bool) {
  SyncModelRows();
  return m_model.SetDropList(static_cast<int32_t>(row), col, position);
}

// Action 2 carries typed text and the other actions are steps from the present value. For a step
// the text is not read and the typed value passed on stays 0.
bool CGridInText::SetSpinValue(int col, long row, int32_t action, const std::wstring& text, bool) {
  SyncModelRows();
  int32_t typed = 0;
  if (action == 2 && !zun_get_int(text.c_str(), typed, true)) return false;
  const bool taken = m_model.SetSpin(static_cast<int32_t>(row), col, static_cast<SpinAction>(action), typed);
  // The cell text is taken back from the model, so it shows the number that was stored after a
  // step or a typed entry.
  if (taken) QuickSetText(col, row, m_model.CellText(col, static_cast<int32_t>(row)));
  return taken;
}

int CGridInText::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  if (msg != UGCT_BUTTONCLICK || col != INTEXT_COL_FACE) return CDwlayouterGrid::OnCellTypeNotify(id, col, row, msg, param);
  SyncModelRows();
  const CHxDrawintextdat* record = m_model.Row(static_cast<int32_t>(row));
  if (!record) return false;
  CFontPick pick;
  // The order of the two conditions matters: the model is given the pick only after the dialog was
  // confirmed. The row is refreshed as a whole because a pick can touch more than the face column.
  if (PickFixedFont(dynamic_cast<wxWindow*>(GetView()), InitialFontPick(FontValuesOf(*record), true), pick) &&
      m_model.SetFontPick(static_cast<int32_t>(row), pick))
    RefreshRow(row, 0, 0, {}, false);
  return true;
}

}  // namespace dw::layouter
