// The house-connection grid on the data-entry grid layer, over its headless model.
#include "app/objectgrids/lateral_grid.h"

#include <string>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/objectgrids/gllateral_strings.h"
#include "app/objectgrids/grid_columns.h"
#include "app/shell/model/hx_settings.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

// The base receives `this` while the derived part is not yet constructed, so its constructor may
// keep the pointer but cannot reach this class's overrides through it.
CLateralGrid::CLateralGrid(doc::CHxDoc& doc, int32_t webId)
    : CPointGridBase(doc, webId, this, &LoadGlLateralString, &LateralListId, "lateral", doc::kHintLateral) {}

const CPipeObject* CLateralGrid::RecordAt(long row) const { return m_model.LateralAt(row); }

// The order matters: the model learns the slave mode before it loads, the columns are laid out
// before any is looked up by key, and the rows exist before the cursor is placed on one.
void CLateralGrid::OnSetup() {
  const bool slave = !Settings().m_bMasterMode;
  m_model.SetSlaveMode(slave);
  m_model.Setup();
  // The column set varies with the mode and the coordinate setting, so a column's position is not
  // fixed; the code below goes through KeyOf and ColumnOfKey instead of fixed numbers.
  SetSheetColumns(0, ToColAttributes(LateralColumnSet(slave, Settings().m_bInputCoord)));
  CZunGridX::OnSetup();
  m_rowNumberColumn = ColumnOfKey(kColLaOrder);
  m_firstEditCol = 1;
  ShowRows();
  // The cursor starts on the house connection last selected in the project explorer, else row 0.
  const long last = m_model.RowOfLateral(m_doc.GetCurrentObjectId(doc::CHxDoc::CurrentObject::Lateral));
  // RowOfLateral gives -1 for an id without a row, which falls back to row 0; that row exists even
  // in an empty grid, as the placeholder.
  GotoCell(1, last >= 0 ? last : 0);
  // Refresh, then New/Delete with the two commands, or the commands alone in slave mode.
  AddPopupMenuItems(14);
  AddPopupMenuItems(slave ? 19 : 25);
}

// Two cell parameters tie a sheet row to its records: column -1 holds the house connection and
// column 0 its unit. Whatever creates, deletes or replaces either record must renew them.
void CLateralGrid::ShowRow(long row) {
  ApplyColDefaultsToRow(row);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.LateralAt(row)));
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(m_model.UnitAt(row)));
  RefreshRow(row);
}

// An empty model still shows one sheet row, with null parameters. The sheet's row count is then 1
// while the model's is 0, so loops over records must use the model's count.
void CLateralGrid::ShowRows() {
  const long rows = m_model.GetRowCount();
  if (rows == 0) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetCellParam(0, 0, 0);
    SetupEmptyRow();
    GotoRow(0);
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) ShowRow(row);
}

void CLateralGrid::ShowLook(int col, long row, int32_t key) {
  const LateralCellLook look = m_model.CellLook(row, key);
  const shell::CHxSettings& s = Settings();
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (key == kColLaRoute || key == kColLaSpan) {
    // The model can lock a cell in an editable column but cannot unlock one in a read-only column.
    QuickSetReadOnly(col, row, look.readOnly || (column != nullptr && column->readOnly != 0));
    QuickSetTextColor(col, row, look.grey ? s.m_clrGridGrayText : s.m_clrGridText);
  }
  // The background is written even when nothing is wrong, which is what removes an earlier mark
  // once the value is corrected.
  if (key == kColLaSpan || key == kColLaDistance || key == kColLaPipeCode)
    QuickSetBackColor(col, row,
                      look.colour == LateralCellLook::kNg2   ? s.m_clrGridNg2
                      : look.colour == LateralCellLook::kNg1 ? s.m_clrGridNg1
                      : look.colour == LateralCellLook::kNg3 ? s.m_clrGridNg3
                                                             : s.m_clrGridBk);
}

// The placeholder row has no house connection and is left as it is. Elsewhere the cell is filled
// from the model, never from what was typed, so calling this also restores a cell after a refused
// entry.
bool CLateralGrid::UpdateCellValue(int col, long row, bool) {
  const _COLATTRIBUTE* column = GetColumn(0, col);
  if (column == nullptr || m_model.LateralAt(row) == nullptr) return true;
  const std::wstring text = m_model.CellText(row, column->heading);
  // For a list column the model's text is the item index, so "1" selects the second item.
  if (column->cellType == UGCT_DROPLIST) SetDropListByIndex(col, row, HxReadInt(text));
  else if (text.empty() && column->dataType == UGCELLDATA_NUMBER) QuickSetText(col, row, L"");  // no unit yet
  else ShowCellText(*this, *column, col, row, text);
  ShowLook(col, row, column->heading);
  return true;
}

// These are the three columns whose background ShowLook sets; a column added there belongs here
// too.
void CLateralGrid::RecolourRow(long row) { RecolourCells(row, {kColLaSpan, kColLaDistance, kColLaPipeCode}); }

bool CLateralGrid::SetCellInt(int col, long row, long value, bool show) {
  const bool ok = m_model.SetCellInt(row, KeyOf(col), value, show);
  // Recoloured whether or not the value was accepted, so the marks follow the model's present
  // state.
  if (KeyOf(col) == kColLaSpan) RecolourRow(row);
  return Refused(ok);
}

bool CLateralGrid::SetCellDouble(int col, long row, double value, bool show) {
  const int32_t key = KeyOf(col);
  if (key == kColLaSpanX || key == kColLaSpanY) {
    // A coordinate is handed over together with its partner's displayed text. If the partner
    // column is absent, the lookup is negative and an empty text goes instead.
    const int other = ColumnOfKey(key == kColLaSpanX ? kColLaSpanY : kColLaSpanX);
    const bool ok = m_model.SetCoordinate(row, key == kColLaSpanX, value, other >= 0 ? QuickGetText(other, row) : L"");
    // The unit is read again after the write, so that column 0 holds the one the model has now.
    SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(m_model.UnitAt(row)));
    return Refused(ok);
  }
  const bool ok = m_model.SetCellDouble(row, key, value, show);
  if (key == kColLaDistance) RecolourRow(row);
  return Refused(ok);
}

bool CLateralGrid::SetCellText(int col, long row, const std::wstring& text, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellText(row, key, text, show);
  if (key == kColLaRoute) {
    // An accepted route refreshes the whole row, not just the typed cell; a refused one only has
    // its marks renewed.
    if (ok) RefreshRow(row);
    RecolourRow(row);
  }
  if (key == kColLaPipeCode) RecolourRow(row);
  return Refused(ok);
}

bool CLateralGrid::SetCellListIndex(int col, long row, int index, bool show) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellListIndex(row, key, index, show);
  // Puts the stored item back in place of the refused choice.
  if (!ok) UpdateCellValue(col, row, false);
  if (key == kColLaDirection) RecolourRow(row);
  return Refused(ok);
}

bool CLateralGrid::SetObjectOrder(long row, CUGCell::Param, int order) {
  m_model.SetRowOrder(row, order);
  return true;
}

// Cut is off for the placeholder row and while a whole row is highlighted; otherwise the base
// decides.
void CLateralGrid::OnUpdateEditCut(HxCmdState* state) {
  if (m_model.GetRowCount() == 0 || IsHighlightRow()) state->Enable(false);
  else CZunGridX::OnUpdateEditCut(state);
}

// One entry serves two purposes: with a state it only updates whether the command is enabled, with
// null it runs the command.
bool CLateralGrid::RouteCommand(int commandId, HxCmdState* state) {
  if (commandId == kSelectPipeSectionCode) {
    state != nullptr ? OnUpdateSelectPipeSectionCode(state) : OnSelectPipeSectionCode();
    return true;
  }
  if (commandId == kAutoGenerateStrings) {
    state != nullptr ? OnUpdateAutoGenerateStrings(state) : OnAutoGenerateStrings();
    return true;
  }
  return CZunGridX::RouteCommand(commandId, state);
}

// A null record refreshes every row.
void CLateralGrid::RefreshObjectRow(const void* record) {
  for (long row = 0; row < m_model.GetRowCount(); ++row)
    if (record == nullptr || m_model.LateralAt(row) == record) RefreshRow(row);
  RedrawAll();
}

// ---- rows

void* CLateralGrid::CreateRowObject(int, long row, bool inserting) {
  // A row equal to the count is allowed and means appending.
  if (row < 0 || row > m_model.GetRowCount()) return nullptr;
  auto* remembered = static_cast<CLateral*>(GetRememberedRowObject());
  // The remembered row serves as template only while its id still has a row in this grid.
  CLateral* source =
      remembered != nullptr && m_model.RowOfLateral(static_cast<int32_t>(remembered->GetObjectId())) >= 0 ? remembered
                                                                                                         : nullptr;
  if (inserting && source == nullptr) return nullptr;
  // An inserted row takes its source's order, say 3; an appended one comes last, so with 5 rows it
  // gets 6.
  const int32_t order = inserting ? source->GetSubAttributeInt(L"order", 0)
                                  : static_cast<int32_t>(m_model.GetRowCount()) + 1;
  CLateral* made = m_model.CreateRow(row, source, order);
  if (made == nullptr) return nullptr;  // the new row stays without a house connection, unreported
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(m_model.UnitAt(row)));
  return made;
}

int CLateralGrid::DeleteRowObject(long row) {
  // The id is read first because the row is gone after DeleteRow, and the clipboard still has to
  // be checked for it.
  const int32_t id = m_model.IdAt(row);
  if (id == 0) return -1;
  const int32_t order = m_model.DeleteRow(row);
  // Clears the parameters so the sheet row keeps no pointer to the deleted records.
  SetCellParam(-1, row, 0);
  SetCellParam(0, row, 0);
  ClearClipboardIfHolds(id);
  return order;
}

void CLateralGrid::RemoveObjectRow(int32_t lateralId) {
  const long row = m_model.RowOfLateral(lateralId);
  if (row < 0) return;
  m_model.RemoveRow(row);
  // All rows are laid out again since those below have moved up; if the last one went, the
  // placeholder returns.
  ShowRows();
  RedrawAll();
}

bool CLateralGrid::SelectRowOfObject(long objectId) {
  const long row = m_model.RowOfLateral(static_cast<int32_t>(objectId));
  return row >= 0 && GotoRow(row);
}

// Without a highlighted row this is an ordinary cell paste. With one, the clipboard's record ids
// become new rows at the end, wherever the highlight is; slave mode allows no new rows.
void CLateralGrid::OnEditPaste() {
  if (!IsHighlightRow()) {
    CZunGridX::OnEditPaste();
    return;
  }
  if (m_model.IsSlaveMode()) return;
  const std::vector<int32_t> ids = ClipboardRecordIds();
  if (!ids.empty()) {
    const long before = m_model.GetRowCount();
    if (m_model.PasteRows(ids) > 0) {
      // From 5 rows, pasting 2 sets the count to 7 and fills rows 5 and 6. From an empty grid the
      // count first drops to 0, so that row 0 is made anew.
      if (before == 0) SetNumberRows(0);  // the placeholder row goes
      SetNumberRows(m_model.GetRowCount());
      for (long row = before; row < m_model.GetRowCount(); ++row) ShowRow(row);
      GotoRow(m_model.GetRowCount() - 1);
    }
  }
  ClearRowHighlight();
  ClearSelections();
  RedrawAll();
}

int CLateralGrid::OnSpanChanged(int32_t kind, int32_t spanId) {
  // Must come before the loop, or the placement check could work with the spans as they were
  // before the change.
  m_model.DropSpanCache();
  for (long row = 0; row < m_model.GetRowCount(); ++row) {
    CLateral* lateral = m_model.LateralAt(row);
    if (m_doc.Network().ResolveLateralSpan(lateral) != spanId) continue;
    // Only a length change needs the placement worked out again; other kinds just recolour the
    // rows lying on the span. The null says the span found is not wanted.
    if (kind == doc::kSubLength)
      m_model.CheckPlacement(lateral, m_model.RouteOfRow(row), lateral->GetSubAttributeInt(L"laspannum", 0), nullptr);
    RecolourRow(row);
  }
  return 0;
}

// The codes themselves stay the same, so only the look of the cells is renewed, not their text.
void CLateralGrid::OnRecheckSectionNames() {
  m_model.RecheckPipeCodes();
  const int col = ColumnOfKey(kColLaPipeCode);
  if (col < 0) return;
  for (long row = 0; row < m_model.GetRowCount(); ++row) ShowLook(col, row, kColLaPipeCode);
  RedrawCol(col);
}

// ---- commands on the selection

void CLateralGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) {
  state->Enable(!RowsSelectedIn(kColLaPipeCode).empty());
}

void CLateralGrid::OnSelectPipeSectionCode() {
  const std::vector<long> rows = RowsSelectedIn(kColLaPipeCode);
  if (rows.empty()) return;
  std::wstring code;
  // Any result but 1 leaves the rows untouched.
  if (m_doc.Catalogues().EditPipeSectionDb(code) != 1) return;
  const int col = ColumnOfKey(kColLaPipeCode);
  for (const long row : rows) {
    // A refusal does not stop the loop: the remaining rows still get the code, and the refused
    // cell is filled from the model again.
    if (!m_model.SetPipeCode(row, code)) {
      // The main window's message pane, with the beep.
      m_model.ShowMessage(LoadGlLateralString(IDS_LA_INVALID));
    }
    UpdateCellValue(col, row, false);
  }
  RedrawCol(col);
}

void CLateralGrid::OnUpdateAutoGenerateStrings(HxCmdState* state) {
  state->Enable(!RowsSelectedIn(kColLaLeader).empty());
}

void CLateralGrid::OnAutoGenerateStrings() {
  const std::vector<long> rows = RowsSelectedIn(kColLaLeader);
  if (rows.empty()) return;
  // The model writes all the strings first; the cells are then read back from it.
  m_model.AutoGenerateStrings(rows);
  const int col = ColumnOfKey(kColLaLeader);
  for (const long row : rows) UpdateCellValue(col, row, false);
  RedrawCol(col);
}

}  // namespace dw::objectgrids
