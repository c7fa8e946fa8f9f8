// The area and household grid on the data-entry grid layer, over its headless model.
#include "app/objectgrids/area_grid.h"

#include <algorithm>

#include "app/objectgrids/grid_columns.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "records/kinds/record_classes.h"

namespace dw::objectgrids {

// Connects the grid layer's callbacks to the headless model and shows the model's rows again when
// they change. OnSetup has to run the model's setup first, because the columns and rows are both
// read from it. An edit travels from the cell through its column's heading id to the model, and a
// refusal leaves the model's message in m_refusalText. Grid rows and model rows are matched by
// index, so creating and deleting keep the two in step row by row, while pastes and hints from
// other views rebuild the grid through ShowRows.
CAreaGrid::CAreaGrid(doc::CHxDoc& doc, int32_t webId) : m_model(doc, webId, this) {
  TextLookup fallback = m_lookup;
  SetTextLookup([fallback](int id) {
    std::wstring text = ColumnKeyText(id);
    return text.empty() && fallback ? fallback(id) : text;
  });
  SetPrivateClipboardFormat("areaset");
  m_insertRowAllowed = true;
  m_rowMovesAllowed = false;  // the rows keep the listing's order
}

// Gives the heading id under which the model knows the column, or 0 when the sheet has no such
// column. Column indexes cannot serve as keys, since the span column is present in some column
// sets only.
int32_t CAreaGrid::KeyOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  return column != nullptr ? column->heading : 0;
}

void CAreaGrid::OnSetup() {
  m_model.Setup(Settings().m_bDisplayRatiosetComment);
  std::vector<_COLATTRIBUTE> columns = ToColAttributes(AreaColumnSet(m_model.GetColumnSetId(), m_model.IsShowComment()));
  SetSheetColumns(0, std::move(columns));
  CZunGridX::OnSetup();
  for (int col = 0; col < GetSheetColumnCount(0); ++col)
    if (KeyOf(col) == kColOrder) m_rowNumberColumn = col;
  m_firstEditCol = m_model.IsSpanUnit() ? 2 : 1;
  ShowRows();
  // The layer's Edit items (without the line moves) and Insert Row; then Refresh and the
  // view's own New, Delete and Edit Coefficient Set.
  AddPopupMenuItems(14);
  AddPopupMenuItems(26);
}

void CAreaGrid::ShowRows() {
  const long rows = m_model.GetRowCount();
  if (rows == 0) {
    SetNumberRows(1);
    // The placeholder's heading cell holds 0 instead of a record, which GetObjectIdOfParam reads
    // as "no object".
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) {
    ApplyColDefaultsToRow(row);
    // Column -1 is the heading cell. GetObjectIdOfParam casts this parameter back to a CAreaSet,
    // so nothing but a record pointer or 0 may be stored there.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.RecordAt(row)));
    RefreshRow(row);
  }
}

// Both row counts bound the loop because the grid may show a placeholder the model does not have.
// Reading an order cell also makes the model write the orders it has left pending.
void CAreaGrid::ShowOrders() {
  if (m_rowNumberColumn < 0) return;
  for (long row = 0; row < GetNumberRows() && row < m_model.GetRowCount(); ++row)
    UpdateCellValue(m_rowNumberColumn, row, false);
  RedrawCol(m_rowNumberColumn);
}

void CAreaGrid::GetDropListEntries(int, int, std::wstring* entries) { *entries = m_model.GetDropListText(); }

bool CAreaGrid::UpdateCellValue(int col, long row, bool) {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  // A row without a record, such as the placeholder, counts as handled and its cells are left
  // alone.
  if (column == nullptr || m_model.RecordAt(row) == nullptr) return true;
  ShowCellText(*this, *column, col, row, m_model.CellText(row, column->heading));
  return true;
}

bool CAreaGrid::Refused(bool ok) {
  if (!ok) m_refusalText = m_model.GetLastMessage();
  return ok;
}

bool CAreaGrid::SetCellDouble(int col, long row, double value, bool show) {
  return Refused(m_model.SetCellDouble(row, KeyOf(col), value, show));
}

bool CAreaGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  return Refused(m_model.SetCellText(row, KeyOf(col), text, show));
}

bool CAreaGrid::SetCellListIndex(int col, long row, int index, bool show) {
  if (Refused(m_model.SetCellListIndex(row, KeyOf(col), index, show))) return true;
  UpdateCellValue(col, row, false);  // the cell shows the stored set again
  return false;
}

bool CAreaGrid::CanInsertRow() { return !IsSetupComplete() || m_model.CanInsertRows(GetCurrentRow()); }

bool CAreaGrid::CanCreateRow(int col, long row, bool inserting) {
  // For row 0 the anchor is -1, which the model refuses, so a new row always needs an existing one
  // above it. The model is asked first and reports the lack of a free coefficient set itself.
  if (!IsSetupComplete()) return CZunGridX::CanCreateRow(col, row, inserting);
  // The anchor is the row above the new one: the current row when inserting below it, the
  // last row when appending, the row above a placeholder that is filled.
  return m_model.PrepareNewRow(row - 1) && CZunGridX::CanCreateRow(col, row, inserting);
}

void* CAreaGrid::CreateRowObject(int, long row, bool) {
  // With rows 0 to 4, row 3 means anchor 2 and an insertion, and row 5 means anchor 4 and an
  // append. Both times the model answers with the same row number; its -1 for a failure ends in
  // null here.
  const long made = m_model.CreateRow(row - 1, row < m_model.GetRowCount());
  if (made != row) return nullptr;
  CAreaSet* record = m_model.RecordAt(made);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(record));
  return record;
}

void CAreaGrid::OnRowCreated(int, long, void*, int) { ShowOrders(); }

bool CAreaGrid::CanProcessRows(const std::vector<long>& rows) {
  return Settings().m_bMasterMode && m_rowDeleteAllowed && m_model.CanProcessRows(rows);
}

bool CAreaGrid::IsRowProcessable(long row) { return CanProcessRows({row}); }

int CAreaGrid::DeleteRowObject(long row) {
  // Id and order are read before the deletion, because afterwards the same index names the next
  // record.
  const int32_t id = m_model.IdAt(row);
  const int order = GetRowOrder(row);
  if (id == 0 || !m_model.DeleteRows({row})) return -1;
  ClearClipboardIfHolds(id);
  return order;
}

void CAreaGrid::OnRowDeleted(int, long) { ShowOrders(); }

int CAreaGrid::GetRowOrder(long row) {
  // Orders below a row added by another view may still be pending, so they are written before one
  // is read.
  m_model.WriteOrders();
  const CAreaSet* record = m_model.RecordAt(row);
  return record != nullptr ? record->GetSubAttributeInt(L"order", -1) : -1;
}

long CAreaGrid::GetObjectIdOfParam(CUGCell::Param param) {
  const auto* record = reinterpret_cast<const CAreaSet*>(param);
  return record != nullptr ? static_cast<long>(record->GetObjectId()) : 0;
}

void CAreaGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
  CZunGridX::OnCellChange(oldcol, newcol, oldrow, newrow);
  // Moving within a row leaves the document's current route alone.
  if (IsSetupComplete() && newrow != oldrow) m_model.OnCurrentRowChanged(newrow);
}

bool CAreaGrid::SelectRowOfRoute(long routeId) {
  const long row = m_model.FindFirstRowOfRoute(static_cast<int32_t>(routeId));
  return row >= 0 && GotoRow(row) == UG_SUCCESS;
}

bool CAreaGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kHxCmdLineUp:
    case kHxCmdLineDown:
    case kHxCmdMoveTop:
    case kHxCmdMoveBottom:
      if (state != nullptr) state->Enable(false);
      // Reported as handled even without a state, so the base never gets to carry out a line move.
      return true;
    default:
      return CZunGridX::RouteCommand(commandId, state);
  }
}

void CAreaGrid::OnUpdateEditCut(HxCmdState* state) {
  if (IsHighlightRow()) state->Enable(false);
  else CZunGridX::OnUpdateEditCut(state);
}

std::vector<int32_t> CAreaGrid::ClipboardObjectIds() {
  const std::vector<int32_t> words = GetClipboardIds();
  if (words.size() < 2) return {};
  // The first word is the number of ids that follow. It is held to the words really there: {3, 11,
  // 12} gives 11 and 12, and a negative count gives none.
  const size_t count = std::min(static_cast<size_t>(std::max(0, words[0])), words.size() - 1);
  return std::vector<int32_t>(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(count));
}

long CAreaGrid::LastHighlightedRow() {
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return GetCurrentRow();
  return static_cast<long>(*std::max_element(rows.begin(), rows.end()));
}

void CAreaGrid::OnEditPaste() {
  if (!IsHighlightRow()) {
    CZunGridX::OnEditPaste();
    return;
  }
  const std::vector<int32_t> ids = ClipboardObjectIds();
  if (ids.empty()) return;
  // With only the placeholder shown the model has no rows, so this becomes -1 and the copies start
  // at row 0.
  const long after = std::min(LastHighlightedRow(), m_model.GetRowCount() - 1);
  const std::vector<long> made = m_model.PasteObjects(ids, after);
  if (made.empty()) return;
  ClearSelections();
  ShowRows();
  RedrawAll();
  // The model lists the new rows in ascending order, so the last one is the lowest on the screen.
  GotoRow(made.back());
}

void CAreaGrid::OnUpdateEditPaste(HxCmdState* state) {
  if (!IsHighlightRow()) {
    // Text goes into the current cell only where that cell may be edited.
    CZunGridX::OnUpdateEditPaste(state);
    if (state->enabled && ClipboardObjectIds().empty())
      state->Enable(RowHasObject(GetCurrentRow()) && IsCellEditableAt(GetCurrentCol(), GetCurrentRow()));
    return;
  }
  // The model answers false for an empty list, so a clipboard without ids leaves Paste off here.
  const std::vector<int32_t> ids = ClipboardObjectIds();
  state->Enable(Settings().m_bMasterMode && m_model.CanPasteObjects(ids));
}

void CAreaGrid::Refresh() {
  if (!m_model.RebuildRatiosetList()) return;
  for (int col = 0; col < GetSheetColumnCount(0); ++col)
    if (KeyOf(col) == m_model.GetRatiosetColumnKey()) SetupColumnDefault(0, col);
  ShowRows();
  RedrawAll();
}

bool CAreaGrid::ApplyHint(const void* sender, uint32_t code, const CHxObject* object) {
  const bool close = m_model.OnUpdate(sender, code, object);
  // Hints sent by this grid are skipped, since its own callbacks already keep the rows in step.
  if (sender != m_model.GetSender()) ShowRows();
  return close;
}

}  // namespace dw::objectgrids
