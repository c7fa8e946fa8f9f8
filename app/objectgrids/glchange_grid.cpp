// The ground-level change point grid on the data-entry grid layer, over its headless model.
#include "app/objectgrids/glchange_grid.h"

#include <algorithm>
#include <string>

#include "app/document/doc_network.h"
#include "app/objectgrids/gllateral_strings.h"
#include "app/objectgrids/grid_columns.h"
#include "app/shell/model/hx_settings.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

// Shows ground-level change points as grid rows and passes the user's edits to the model, which
// holds the rows, their values and their orders. Each row's heading cell (column -1) carries the
// pointer of its point, so whatever adds, moves or removes a row in the model must show the
// affected rows again to keep the two in step. With no points the grid still has one placeholder
// row whose heading holds 0. OnSetup has to run first, since it builds the columns that the key
// lookups in the edit methods rely on.
CGlChangeGrid::CGlChangeGrid(doc::CHxDoc& doc, int32_t webId)
    : CPointGridBase(doc, webId, this, &LoadGlLateralString, &GlChangeListId, "glchange", doc::kHintGlChange) {}

const CPipeObject* CGlChangeGrid::RecordAt(long row) const { return m_model.PointAt(row); }

void CGlChangeGrid::OnSetup() {
  const bool slave = !Settings().m_bMasterMode;
  // Set before the model's Setup, so that the rows are built with the mode already known.
  m_model.SetSlaveMode(slave);
  m_model.Setup();
  std::vector<_COLATTRIBUTE> columns = ToColAttributes(GlChangeColumnSet());
  for (_COLATTRIBUTE& column : columns)
    if (column.heading == kColGlStation) column.fixKind = 1;  // the one fixable column
  SetSheetColumns(0, std::move(columns));
  CZunGridX::OnSetup();
  // Looked up by key once the columns are in place; MoveLine treats a negative value as having no
  // order column to renumber.
  m_rowNumberColumn = ColumnOfKey(kColGlOrder);
  m_firstEditCol = 1;
  ShowRows();
  // The cursor starts on the point last selected in the project explorer, else on row 0.
  const long last = m_model.RowOfPoint(m_doc.GetCurrentObjectId(doc::CHxDoc::CurrentObject::GlChange));
  GotoCell(1, last >= 0 ? last : 0);
  // Refresh, then New/Delete with the two commands, or the commands alone in slave mode.
  AddPopupMenuItems(14);
  AddPopupMenuItems(slave ? 24 : 23);
}

// Stores the model's current pointer in the heading, so this must run again for a row whenever a
// different point comes to stand there.
void CGlChangeGrid::ShowRow(long row) {
  ApplyColDefaultsToRow(row);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.PointAt(row)));
  RefreshRow(row);
}

void CGlChangeGrid::ShowRows() {
  const long rows = m_model.GetRowCount();
  // The model has no row here while the grid has one, so code that compares the two counts must
  // expect 0 against 1.
  if (rows == 0) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  // Called for its effect, with the answer ignored; it comes before the loop because ShowRow
  // applies the column defaults to each row.
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) ShowRow(row);
}

// Colours come from the model's verdict on the cell: span and distance cells take one of three
// backgrounds, the station cell its fixed colour, and other keys are left alone.
void CGlChangeGrid::ShowLook(int col, long row, int32_t key) {
  const GlCellLook look = m_model.CellLook(row, key);
  const shell::CHxSettings& s = Settings();
  if (key == kColGlSpan || key == kColGlDistance)
    QuickSetBackColor(col, row,
                      look.colour == GlCellLook::kNg2   ? s.m_clrGridNg2
                      : look.colour == GlCellLook::kNg1 ? s.m_clrGridNg1
                                                        : s.m_clrGridBk);
  if (key == kColGlStation) SetCellFixedColor(col, row, look.fixed);
}

bool CGlChangeGrid::UpdateCellValue(int col, long row, bool) {
  const _COLATTRIBUTE* column = GetColumn(0, col);
  // A placeholder row has no point to read, so the cell counts as handled and stays as it is.
  if (column == nullptr || m_model.PointAt(row) == nullptr) return true;
  const std::wstring text = m_model.CellText(row, column->heading);
  // For a drop list the model's text is the index of the choice, not its wording.
  if (column->cellType == UGCT_DROPLIST) SetDropListByIndex(col, row, HxReadInt(text));
  else ShowCellText(*this, *column, col, row, text);
  ShowLook(col, row, column->heading);
  return true;
}

void CGlChangeGrid::RecolourRow(long row) { RecolourCells(row, {kColGlSpan, kColGlDistance}); }

bool CGlChangeGrid::SetCellInt(int col, long row, long value, bool show) {
  const bool ok = m_model.SetCellInt(row, KeyOf(col), value, show);
  // Recoloured whether or not the value was accepted, because the colours are read back from the
  // model and so match what it now holds.
  if (KeyOf(col) == kColGlSpan) RecolourRow(row);
  return Refused(ok);
}

bool CGlChangeGrid::SetCellDouble(int col, long row, double value, bool show) {
  const bool ok = m_model.SetCellDouble(row, KeyOf(col), value, show);
  if (KeyOf(col) == kColGlDistance) RecolourRow(row);
  return Refused(ok);
}

bool CGlChangeGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellText(row, key, text, show);
  if (key == kColGlRoute) RecolourRow(row);
  // An accepted station number has its fixed colour read again and its cell redrawn; a refused one
  // leaves the look untouched.
  if (ok && key == kColGlStation) {
    ShowLook(col, row, key);
    RedrawCell(col, row);
  }
  return Refused(ok);
}

bool CGlChangeGrid::SetCellListIndex(int col, long row, int index, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellListIndex(row, key, index, show);
  if (!ok) UpdateCellValue(col, row, false);  // the cell shows the stored choice again
  if (key == kColGlDirection) RecolourRow(row);
  return Refused(ok);
}

bool CGlChangeGrid::GetCellFixFlag(long row, int col) {
  // 0x80000000 as row or column stands for the current one; -1 could not serve, as it addresses
  // the heading.
  if (row == static_cast<long>(0x80000000u)) row = GetCurrentRow();
  if (col == static_cast<int>(0x80000000u)) col = GetCurrentCol();
  return KeyOf(col) == kColGlStation && m_model.IsFixed(row);
}

void CGlChangeGrid::SetCellFixFlag(bool fix, long row, int col) {
  if (row == static_cast<long>(0x80000000u)) row = GetCurrentRow();
  if (col == static_cast<int>(0x80000000u)) col = GetCurrentCol();
  if (KeyOf(col) != kColGlStation) return;
  if (m_model.SetFixed(row, fix)) SetCellFixedColor(col, row, fix);
}

void CGlChangeGrid::OnUpdateFix(HxCmdState* state) {
  // The placeholder row can be current although it has no point to fix, so the command is disabled
  // before the base looks at the cell.
  if (m_model.GetRowCount() == 0) {
    state->Enable(false);
    return;
  }
  CZunGridX::OnUpdateFix(state);
}

// The row alone identifies the point; the object handed in is ignored.
bool CGlChangeGrid::SetObjectOrder(long row, CUGCell::Param, int order) {
  m_model.SetRowOrder(row, order);
  return true;
}

// A non-null state asks whether a command is available, a null one carries it out. Line moves are
// taken over only when carried out; their availability is left to the base grid.
bool CGlChangeGrid::RouteCommand(int commandId, HxCmdState* state) {
  if (commandId == kAutoGenerateStrings) {
    state != nullptr ? OnUpdateAutoGenerateStrings(state) : OnAutoGenerateStrings();
    return true;
  }
  if (commandId == kFixRibbon) return CZunGridX::RouteCommand(kHxCmdFix, state);
  // The rows are the model's: a move takes the point along instead of moving grid rows.
  const int kind = commandId == kHxCmdLineUp      ? kHxMoveUp
                   : commandId == kHxCmdLineDown  ? kHxMoveDown
                   : commandId == kHxCmdMoveTop   ? kHxMoveTop
                   : commandId == kHxCmdMoveBottom ? kHxMoveBottom
                                                   : -1;
  if (kind >= 0 && state == nullptr) {
    MoveLine(kind);
    return true;
  }
  return CZunGridX::RouteCommand(commandId, state);
}

// A null record refreshes every row.
void CGlChangeGrid::RefreshObjectRow(const void* record) {
  for (long row = 0; row < m_model.GetRowCount(); ++row)
    if (record == nullptr || m_model.PointAt(row) == record) RefreshRow(row);
  RedrawAll();
}

// ---- line moves

void CGlChangeGrid::MoveLine(int kind) {
  long row = 0, target = 0;
  if (!GetLineMoveTarget(kind, &row, &target) || !m_model.MoveRow(row, target)) return;
  const int col = GetCurrentCol();
  SetPaintMode(false);
  // The point now stands at the target: the rows between are shown again from the model.
  for (long r = std::min(row, target); r <= std::max(row, target); ++r) ShowRow(r);
  // Rows listed by their input order (as set-up lists them) keep orders 1..n from the top.
  if (m_rowNumberColumn >= 0 && (GetSortColumn() < 0 || GetSortColumn() == m_rowNumberColumn)) {
    // Skipped when the grid is sorted by another column, where a row's place says nothing about
    // its order. Otherwise the model's orders are rewritten from the places: moving row 3 to row 0
    // gives the moved point order 1 and the former rows 0 to 2 orders 2 to 4.
    ResetRowNumbers(false);
    for (long r = 0; r < m_model.GetRowCount(); ++r) m_model.SetRowOrder(r, static_cast<int32_t>(r) + 1);
    ShowOrders();
  }
  ShowRow(target);
  SetPaintMode(true);
  // The cursor follows the point to its new row and keeps its column.
  GotoCell(col, target);
  ClearSelections();
  m_doc.SetModifiedFlag();
}

// ---- rows

void* CGlChangeGrid::CreateRowObject(int, long row, bool inserting) {
  // A row equal to the count is allowed, being the place just after the last point.
  if (row < 0 || row > m_model.GetRowCount()) return nullptr;
  // The copy source: the point of the row that was current (an insertion's cursor row); a
  // placeholder row has none and the template is used.
  auto* remembered = static_cast<CGlChange*>(GetRememberedRowObject());
  CGlChange* source =
      remembered != nullptr && m_model.RowOfPoint(static_cast<int32_t>(remembered->GetObjectId())) >= 0 ? remembered
                                                                                                       : nullptr;
  // An insertion takes its order from the source, so without one it is refused; an append can go
  // on without a source.
  if (inserting && source == nullptr) return nullptr;
  // Inserted: the source's order (the grid base then moves every other order from it up);
  // appended: after the last row.
  const int32_t order = inserting ? source->GetSubAttributeInt(L"order", 0)
                                  : static_cast<int32_t>(m_model.GetRowCount()) + 1;
  CGlChange* made = m_model.CreateRow(row, source, order);
  if (made == nullptr) return nullptr;  // the new row stays without a point, unreported
  if (source != nullptr && !inserting) made->WriteSubAttributeInt(L"order", order);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  return made;
}

int CGlChangeGrid::DeleteRowObject(long row) {
  // The id is read before the deletion, while the row still leads to the point; the clipboard
  // check needs it afterwards. A row without an id returns -1 and changes nothing.
  const int32_t id = m_model.IdAt(row);
  if (id == 0) return -1;
  const int32_t order = m_model.DeleteRow(row);
  SetCellParam(-1, row, 0);
  ClearClipboardIfHolds(id);
  return order;
}

void CGlChangeGrid::InsertObjectRow(CGlChange* point) {
  // Must be asked before AppendPoint, which raises the count and would hide that the placeholder
  // was showing.
  const bool placeholder = m_model.GetRowCount() == 0;
  const long row = m_model.AppendPoint(point);
  // The model did not take the point, so the grid stays as it was.
  if (row < 0) return;
  if (placeholder) {
    ShowRows();  // the placeholder row is taken and set up as an object row
  } else {
    SetNumberRows(m_model.GetRowCount());
    ShowRow(row);
    ShowOrders();
  }
  GotoRow(row);
  RedrawAll();
}

void CGlChangeGrid::RemoveObjectRow(int32_t pointId) {
  const long row = m_model.RowOfPoint(pointId);
  if (row < 0) return;
  // All rows are shown again because those below the removed one move up and their headings would
  // otherwise hold the wrong points. When the last point goes, ShowRows brings back the
  // placeholder.
  m_model.RemoveRow(row);
  ShowRows();
  RedrawAll();
}

// Returns false when no row holds the object, leaving the cursor where it is.
bool CGlChangeGrid::SelectRowOfObject(long objectId) {
  const long row = m_model.RowOfPoint(static_cast<int32_t>(objectId));
  return row >= 0 && GotoRow(row);
}

int CGlChangeGrid::OnSpanChanged(int32_t kind, int32_t spanId) {
  // Dropped first, so that the spans resolved in the loop reflect the change and not cached
  // values.
  m_model.DropSpanCache();
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    CGlChange* point = m_model.PointAt(row);
    if (m_doc.Network().ResolveGlChangeSpan(point) != spanId) continue;
    // Placement is checked again only for a length change, and before the recolouring that shows
    // its outcome; other kinds just recolour. The loop runs on after a match, since several points
    // may lie on one span.
    if (kind == doc::kSubLength)
      m_model.CheckPlacement(point, m_model.RouteOfRow(row), point->GetSubAttributeInt(L"glspannum", 0), nullptr);
    RecolourRow(row);
  }
  return 0;
}

// ---- leader strings

void CGlChangeGrid::OnUpdateAutoGenerateStrings(HxCmdState* state) {
  state->Enable(!RowsSelectedIn(kColGlLeader).empty());
}

void CGlChangeGrid::OnAutoGenerateStrings() {
  const std::vector<long> rows = RowsSelectedIn(kColGlLeader);
  if (rows.empty()) return;
  // The model writes the strings first; the selected cells are then read back from it and the
  // column is redrawn once at the end.
  m_model.AutoGenerateStrings(rows);
  const int col = ColumnOfKey(kColGlLeader);
  for (const long row : rows) UpdateCellValue(col, row, false);
  RedrawCol(col);
}

}  // namespace dw::objectgrids
