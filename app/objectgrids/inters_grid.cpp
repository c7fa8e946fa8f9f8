// The underground-facility grid on the data-entry grid layer, with the span's break-point mark.
#include "app/objectgrids/inters_grid.h"

#include <algorithm>
#include <string>

#include "app/document/doc_calc.h"
#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/objectgrids/grid_columns.h"
#include "app/objectgrids/inters_strings.h"
#include "app/shell/model/hx_settings.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

// Shows the crossings of one web as grid rows and turns the user's edits into calls on the model.
// OnSetup lays out the columns, then ShowRows binds grid rows to the model's records. An edit
// enters through one of the SetCell methods, which translates the column into its key, lets the
// model write the record and then shows again the cells that the write may have touched. Grid and
// model share their row numbers, except that an empty model is shown with one placeholder row that
// has no record. The break mark comes from the span record, looked up through the network for the
// row in question.
CIntersGrid::CIntersGrid(doc::CHxDoc& doc, int32_t webId)
    : CPointGridBase(doc, webId, this, &LoadIntersString, &IntersListId, "inters", doc::kHintIntPos) {}

const CPipeObject* CIntersGrid::RecordAt(long row) const { return m_model.PointAt(row); }

// The order matters: the column set depends on the slave flag, ColumnOfKey needs the columns in
// place, and ShowRows comes after AddBitmap because filling cells uses m_breakBitmap.
void CIntersGrid::OnSetup() {
  const bool slave = !Settings().m_bMasterMode;
  m_model.SetSlaveMode(slave);
  m_model.Setup();
  SetSheetColumns(0, ToColAttributes(IntersColumnSet(slave)));
  CZunGridX::OnSetup();
  SetSH_NumberCols(2);
  m_rowNumberColumn = ColumnOfKey(kColItOrder);
  m_firstEditCol = 1;
  m_breakBitmap = AddBitmap(kBreakBitmap);
  SetSH_Width(50);
  // Heading columns -1 and -2 get 25 each, which together fill the heading width of 50.
  for (int col = -1; col >= -2; --col) SetSH_ColWidth(col, 25);
  SetDefRowHeight(25);
  ShowRows();
  // Refresh, then New/Delete with the three commands, or the commands alone in slave mode.
  AddPopupMenuItems(14);
  AddPopupMenuItems(slave ? 21 : 20);
}

// Binds the grid afresh to the model: parameter 0 holds the crossing and -1 the heading record.
// These are raw record pointers, so this has to run again whenever the model's records or row
// positions change as a whole.
void CIntersGrid::ShowRows() {
  const long rows = m_model.GetRowCount();
  if (rows == 0) {
    // The placeholder row carries null parameters, and PointAt(0) is null too, so UpdateCellValue
    // leaves it alone.
    SetNumberRows(1);
    SetCellParam(0, 0, 0);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) {
    ApplyColDefaultsToRow(row);
    SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(m_model.PointAt(row)));
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.HeadingAt(row)));
    RefreshRow(row);
  }
}

// A cell is read-only if either the model's look or the column definition says so. The grey text
// comes from the model alone, so a read-only column such as the order keeps its normal text
// colour.
void CIntersGrid::ShowLook(int col, long row, int32_t key) {
  const IntersCellLook look = m_model.CellLook(row, key);
  const shell::CHxSettings& s = Settings();
  const _COLATTRIBUTE* column = GetColumn(0, col);
  QuickSetReadOnly(col, row, look.readOnly || (column != nullptr && column->readOnly != 0));
  QuickSetTextColor(col, row, look.grey ? s.m_clrGridGrayText : s.m_clrGridText);
  // Placement errors are shown in these two columns; the background of the others is not touched
  // here.
  if (key == kColItSpan || key == kColItDistance)
    QuickSetBackColor(col, row,
                      look.colour == IntersCellLook::kNg2   ? s.m_clrGridNg2
                      : look.colour == IntersCellLook::kNg1 ? s.m_clrGridNg1
                                                            : s.m_clrGridBk);
}

bool CIntersGrid::UpdateCellValue(int col, long row, bool) {
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (column == nullptr || m_model.PointAt(row) == nullptr) return true;
  // The mark belongs to the row, not to the cell, so showing one cell also brings the mark in
  // column -2 up to date.
  QuickSetBitmap(-2, row, m_model.HasBreakMark(row) ? m_breakBitmap : -1);
  const std::wstring text = m_model.CellText(row, column->heading);
  // For drop lists the model's text is the list index in digits, so "2" selects the third entry.
  if (column->cellType == UGCT_DROPLIST) SetDropListByIndex(col, row, HxReadInt(text));
  else ShowCellText(*this, *column, col, row, text);
  ShowLook(col, row, column->heading);
  return true;
}

void CIntersGrid::RecolourRow(long row) { RecolourCells(row, {kColItSpan, kColItDistance}); }

bool CIntersGrid::SetCellInt(int col, long row, long value, bool show) {
  const bool ok = m_model.SetCellInt(row, KeyOf(col), value, show);
  // Recoloured whatever the outcome: the model stores a span number that does not fit the route
  // and leaves the colour to show it.
  if (KeyOf(col) == kColItSpan) RecolourRow(row);
  return Refused(ok);
}

bool CIntersGrid::SetCellDouble(int col, long row, double value, bool show) {
  const bool ok = m_model.SetCellDouble(row, KeyOf(col), value, show);
  if (KeyOf(col) == kColItDistance) RecolourRow(row);
  // The model stores a rounded text, so the cell is read back to show what the record holds.
  if (ok && KeyOf(col) == kColItPipeHeight) UpdateCellValue(col, row, false);
  return Refused(ok);
}

bool CIntersGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellText(row, key, text, show);
  if (key == kColItRoute) {
    // A new route may place the crossing on another span: every cell of the row again.
    if (ok) RefreshRow(row);
    RecolourRow(row);
  }
  // For shapes other than 0 the model rounds the typed width before storing it, so the stored text
  // is shown in place of the typed one.
  if (ok && key == kColItWidth) UpdateCellValue(col, row, false);
  return Refused(ok);
}

bool CIntersGrid::SetCellListIndex(int col, long row, int index, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellListIndex(row, key, index, show);
  if (!ok) UpdateCellValue(col, row, false);  // the cell shows the stored choice again
  // A new shape can reset the pipe height and the width, and it also decides whether the height
  // can be edited. Both cells are therefore read again and redrawn.
  if (ok && key == kColItShape) {
    for (const int32_t other : {kColItWidth, kColItPipeHeight}) {
      const int c = ColumnOfKey(other);
      if (c < 0) continue;
      UpdateCellValue(c, row, false);
      RedrawCell(c, row);
    }
  }
  if (key == kColItDirection) RecolourRow(row);
  return Refused(ok);
}

void CIntersGrid::OnDClicked(int col, long row, bool processed) {
  if (col == -2) {
    OnToggleBreakPoint();
    return;
  }
  CZunGridX::OnDClicked(col, row, processed);
}

// Cut is off for the placeholder row and while whole rows are highlighted; otherwise the base
// class decides.
void CIntersGrid::OnUpdateEditCut(HxCmdState* state) {
  if (m_model.GetRowCount() == 0 || IsHighlightRow()) state->Enable(false);
  else CZunGridX::OnUpdateEditCut(state);
}

// Serves two purposes: with a state object the command's appearance is updated, without one the
// command is carried out. True means the id was handled here, and unknown ids go on to the base
// class.
bool CIntersGrid::RouteCommand(int commandId, HxCmdState* state) {
  if (commandId == kSelectPipeSectionCode) {
    state != nullptr ? OnUpdateSelectPipeSectionCode(state) : OnSelectPipeSectionCode();
    return true;
  }
  if (commandId == kAutoGenerateStrings) {
    state != nullptr ? OnUpdateAutoGenerateStrings(state) : OnAutoGenerateStrings();
    return true;
  }
  if (commandId == kBreakPoint || commandId == kBreakPointRibbon) {
    state != nullptr ? OnUpdateBreakPoint(state) : OnToggleBreakPoint();
    return true;
  }
  return CZunGridX::RouteCommand(commandId, state);
}

void CIntersGrid::Refresh() {
  // Leaves before painting is switched off, so the placeholder row stays as it is.
  if (m_model.GetRowCount() == 0) return;
  SetPaintMode(false);
  // The levels are recalculated before the cells are read, or the rows would show the old heights.
  if (m_model.IsSlaveMode()) m_doc.Calc().UpdateIntPosLevels(m_webId);
  m_model.DropSpanCache();
  for (long row = 0; row < m_model.GetRowCount(); ++row) RefreshRow(row);
  SetPaintMode(true);
  RedrawAll();
}

// ---- break points

int32_t CIntersGrid::SpanIdOfRow(long row) {
  // Zero stands for no span: the row has no record, the crossing has no route, or no span was
  // found.
  CIntPos* point = m_model.PointAt(row);
  if (point == nullptr) return 0;
  int32_t route = 0, span = 0;
  m_doc.Network().ResolveIntPosSpan(point, &route, nullptr, &span);
  return route != 0 ? span : 0;
}

void CIntersGrid::OnToggleBreakPoint() {
  const long row = GetCurrentRow();
  if (m_model.PointAt(row) == nullptr) return;
  CSpan* record = m_model.FindBreakSpan(row, true);
  if (record == nullptr) return;
  CHxSpan span(record);
  span.SetBreakflg(span.GetBreakflg() != 0 ? 0 : 1);
  // The new flag is set on the wrapper, while UpdateBreakPointMarks and the listener are given the
  // record, so the flush has to come first.
  span.flush();
  m_doc.SetModifiedFlag();
  UpdateBreakPointMarks(*record);
  if (m_breakListener) m_breakListener(*record);
}

void CIntersGrid::OnUpdateBreakPoint(HxCmdState* state) {
  const int32_t spanId = SpanIdOfRow(GetCurrentRow());
  const CSpan* span = spanId != 0 ? m_doc.GetObjectManager()->GetSpanObjectOriginal(spanId) : nullptr;
  const bool on = span != nullptr && span->GetSubAttributeInt(L"breakflg", 0) != 0;
  if (state->checked != on) state->SetCheck(on);
  // Kind 0 takes no text. Kind 1 gets the menu wording and the other kinds the button wording, in
  // both cases naming the action that would follow, set or clear.
  if (state->kind == 0) return;
  const bool menu = state->kind == 1;
  state->SetText(LoadIntersString(on ? (menu ? IDS_IT_CLEAR_BREAK_MENU : IDS_IT_CLEAR_BREAK_BUTTON)
                                     : (menu ? IDS_IT_SET_BREAK_MENU : IDS_IT_SET_BREAK_BUTTON)));
}

void CIntersGrid::UpdateBreakPointMarks(const CSpan& span) {
  const auto id = static_cast<int32_t>(span.GetObjectId());
  // An empty attribute counts as off, just like "0"; a value such as "1" is on.
  const bool on = span.GetSubAttribute(L"breakflg") != L"0" && !span.GetSubAttribute(L"breakflg").empty();
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    // Several crossings can lie on one span, so the loop goes on after the first match.
    if (SpanIdOfRow(row) != id) continue;
    QuickSetBitmap(-2, row, on ? m_breakBitmap : -1);
    RedrawCell(-2, row);
  }
}

int CIntersGrid::OnSpanChanged(int32_t kind, int32_t spanId) {
  // Dropped before the rows are resolved, so that they are matched against the spans as they now
  // are.
  m_model.DropSpanCache();
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    if (SpanIdOfRow(row) != spanId) continue;
    CIntPos* point = m_model.PointAt(row);
    // A new length can put a stored distance in or out of range, so the crossing's placement is
    // checked again; the result is left in its status.
    if (kind == doc::kSubLength)
      m_model.CheckPlacement(point, m_model.RouteOfRow(row), point->GetSubAttributeInt(L"ipspannum", 0), nullptr);
    RecolourRow(row);
  }
  return 0;
}

void CIntersGrid::RemoveRowsOfRoute(int32_t routeId) {
  if (m_model.RemoveRowsOfRoute(routeId) == 0) return;
  // Rows below the removed ones have moved up, so the record pointers are bound again for the
  // whole grid.
  ShowRows();
  RedrawAll();
}

// Takes the id of the crossing, not that of its facility; an unknown id gives false and leaves the
// current row alone.
bool CIntersGrid::SelectRowOfObject(long objectId) {
  const long row = m_model.RowOfPoint(static_cast<int32_t>(objectId));
  return row >= 0 && GotoRow(row);
}

// ---- row commands

void* CIntersGrid::CreateRowObject(int, long row, bool inserting) {
  // The copy source: the crossing of the row the new one follows (the current row when
  // inserting below it, the last row when appending); none above the first row.
  if (row < 0 || row > m_model.GetRowCount()) return nullptr;
  CIntPos* source = m_model.PointAt(row - 1);
  // Inserted: the source's order (the grid base then moves every order from it up, the
  // source's excepted); appended: after the last row.
  const int32_t order = inserting && source != nullptr ? source->GetSubAttributeInt(L"order", 0)
                                                       : static_cast<int32_t>(m_model.GetRowCount()) + 1;
  // Example: inserting below order 3 of 5 creates the record with order 3; the shift that follows
  // moves it to 4 and the former 4 and 5 to 5 and 6, while the source stays at 3.
  CIntPos* made = m_model.CreateRow(row, source, order);
  if (made == nullptr) {
    // The grid base has already added the grid row for the new record, and the aborted store
    // holds other copies of the records the rows named: the rows are shown again from the
    // model, without the added one.
    ShowRows();
    RedrawAll();
    return nullptr;
  }
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(made));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.HeadingAt(row)));
  return m_model.HeadingAt(row);
}

int CIntersGrid::DeleteRowObject(long row) {
  // Read before the deletion, since the clipboard check below needs the id after the record is
  // gone.
  const int32_t id = m_model.IdAt(row);
  if (id == 0) return -1;
  const int32_t order = m_model.DeleteRow(row);
  // The grid row still exists here but its records do not, so both pointers are cleared.
  SetCellParam(0, row, 0);
  SetCellParam(-1, row, 0);
  ClearClipboardIfHolds(id);
  return order;
}

// Example: after order 2 of 1, 2, 3, 4 is deleted, a call with order 2 and up false turns the
// remaining 1, 3, 4 into 1, 2, 3.
void CIntersGrid::ShiftOrderColumn(long skipRow, int order, bool up) {
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    const CIntPos* point = m_model.PointAt(row);
    if (row == skipRow || point == nullptr) continue;
    const int32_t at = point->GetSubAttributeInt(L"order", 0);
    if (at >= order) m_model.SetRowOrder(row, up ? at + 1 : at - 1);
  }
  ShowOrders();
}

void CIntersGrid::OnEditPaste() {
  if (!IsHighlightRow()) {
    CZunGridX::OnEditPaste();
    return;
  }
  if (m_model.IsSlaveMode()) return;
  const std::vector<int32_t> ids = ClipboardRecordIds();
  if (!ids.empty()) {
    // Pasted crossings are appended, so the rows from this number on are the new ones.
    const long before = m_model.GetRowCount();
    if (m_model.PasteRows(ids) > 0) {
      if (before == 0) SetNumberRows(0);  // the placeholder row goes
      SetNumberRows(m_model.GetRowCount());
      for (long row = before; row < m_model.GetRowCount(); ++row) {
        ApplyColDefaultsToRow(row);
        SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(m_model.PointAt(row)));
        SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.HeadingAt(row)));
        RefreshRow(row);
      }
    }
  }
  ClearRowHighlight();
  ClearSelections();
  RedrawAll();
}

void CIntersGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) {
  const std::vector<long> rows = RowsSelectedIn(kColItWidth);
  // The emptiness test is needed because all_of is true for an empty selection. One row that takes
  // no code disables the command for the whole selection.
  state->Enable(!rows.empty() &&
                std::all_of(rows.begin(), rows.end(), [this](long row) { return m_model.TakesPipeCode(row); }));
}

void CIntersGrid::OnSelectPipeSectionCode() {
  // Asks the update handler first, so the command follows the same rule as its menu entry however
  // it was started.
  HxCmdState state;
  OnUpdateSelectPipeSectionCode(&state);
  if (!state.enabled) return;
  const std::vector<long> rows = RowsSelectedIn(kColItWidth);
  std::wstring code;
  if (m_doc.Catalogues().EditPipeSectionDb(code) != 1) return;
  const int col = ColumnOfKey(kColItWidth);
  for (const long row : rows) {
    m_model.SetPipeCode(row, code);
    // Read back even if the model refused the code, so the cell shows what is stored.
    UpdateCellValue(col, row, false);
  }
  RedrawCol(col);
}

void CIntersGrid::OnUpdateAutoGenerateStrings(HxCmdState* state) { state->Enable(!RowsSelectedIn(kColItLeader).empty()); }

void CIntersGrid::OnAutoGenerateStrings() {
  const std::vector<long> rows = RowsSelectedIn(kColItLeader);
  if (rows.empty()) return;
  m_model.AutoGenerateStrings(rows);
  const int col = ColumnOfKey(kColItLeader);
  for (const long row : rows) UpdateCellValue(col, row, false);
  RedrawCol(col);
}

}  // namespace dw::objectgrids
