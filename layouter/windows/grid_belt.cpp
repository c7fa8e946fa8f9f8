// The bands grid of the bands dialog over its model.
#include "layouter/windows/grid_belt.h"

#include "base/text/format.h"
#include "layouter/windows/dlg_belt_edit_simple.h"

#include <algorithm>

#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option.h"
#include "layouter/windows/layouter_context.h"

namespace dw::layouter {

namespace {

// Shows a CBeltGridModel as a four-column grid and turns cell edits, row operations and two
// editing dialogs into calls on that model. The model holds the records, while the grid ties each
// of its rows to one by a key. Methods that change records first call SyncModelRows, so that a
// grid row number can serve as a model index. Changes to the set or order of rows then go through
// ShowRows, which refills the grid; changes within one band refresh just that row.
constexpr uint32_t kBeltItemTitleId = 2218;
constexpr uint32_t kBeltTitleNameId = 2318;
constexpr uint32_t kBeltUnitNameId = 2319;

}  // namespace

CGridBelt::CGridBelt(const std::vector<CHxDrawbeltdat>& bands, const CHxDrawbeltdat& templ, bool codeZero,
                     long startRow)
    : m_codeZero(codeZero), m_startRow(startRow) {
  m_model.Load(bands, templ);
  m_appendOnEnter = true;
  m_addRow = true;
  m_insertBelow = true;
  m_insertAbove = false;
  m_rowOperations = true;
  m_lineMove = true;
  m_firstColumn = BELT_COL_ITEM;
  m_initialRow = startRow;
  // The definitions are added in the order of the BELT_COL_ constants, which index them below and
  // arrive as col in the cell methods. A new column has to keep that match and raise the loop's
  // bound of 4.
  auto& defs = ColumnDefs();
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(kBeltItemTitleId, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_BELT_KIND_ITEMS, 0, 0, true, true);
  defs.emplace_back(kBeltTitleNameId, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
  defs.emplace_back(kBeltUnitNameId, GRID_CELL_NORMAL, GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
  for (int32_t i = 0; i < 4; ++i) defs[i].SetOrder(i + 1);
  defs[BELT_COL_ITEM].SetDroplistString(BeltKindItems());
}

void CGridBelt::OnSheetSetup(int sheet) {
  CDwlayouterGrid::OnSheetSetup(sheet);
  ShowRows(m_startRow);
  SetSortColumn(BELT_COL_ORDER, 1, false);
  AutoFitColumns();
  if (GetLayouterContext().settings.autoColumnWidth != 0) FitColumnsToWidth(1, GetNumberCols() - 1);
  // Cleared last, so that filling the grid does not leave it marked as modified.
  SetModified(false);
}

// Passes the row keys from top to bottom as the grid now shows them. It has to run before a grid
// row number is given to the model for a change.
void CGridBelt::SyncModelRows() {
  std::vector<int32_t> keys;
  for (long row = 0; row < GetNumberRows(); ++row) keys.push_back(RowKeyAt(row));
  m_model.SyncRows(keys);
}

// Refills the grid from the model with painting off until the end, then puts the cursor on the
// given row, keeping its column. The row is clamped: asking for row 4 when 3 rows are left goes to
// row 2. An empty model skips this, since the clamp's upper bound would be -1, below its lower
// one.
void CGridBelt::ShowRows(long current) {
  SetPaintMode(false);
  SetNumberRows(m_model.RowCount());
  for (int32_t row = 0; row < m_model.RowCount(); ++row) {
    SetRowParam(row, m_model.RowKey(row));
    RefreshRow(row, 0, 0, {}, false);
  }
  if (m_model.RowCount() > 0)
    GotoCell(std::max(GetCurrentCol(), 0), std::clamp<long>(current, 0, m_model.RowCount() - 1));
  SetPaintMode(true);
}

bool CGridBelt::RefreshCell(int col, long row, int) {
  if (col == BELT_COL_ITEM) {
    SetDropListByIndex(col, row, m_model.KindPosition(static_cast<int32_t>(row)));
  } else {
    QuickSetText(col, row, m_model.CellText(col, static_cast<int32_t>(row)));
  }
  return true;
}

bool CGridBelt::SetTextValue(int col, long row, const std::wstring& text, bool) {
  SyncModelRows();
  if (col == BELT_COL_TITLE) m_model.SetTitle(static_cast<int32_t>(row), text);
  else if (col == BELT_COL_UNIT) m_model.SetUnit(static_cast<int32_t>(row), text);
  return true;
}

bool CGridBelt::SetDropListValue(int col, long row, int32_t position, bool) {
  if (col != BELT_COL_ITEM) return true;
  SyncModelRows();
  // A position the model refuses ends the edit with false and leaves the other cells alone. After
  // an accepted one, title and unit are read again, as they may depend on the kind.
  if (!m_model.SetKindPosition(static_cast<int32_t>(row), position)) return false;
  QuickSetText(BELT_COL_TITLE, row, m_model.CellText(BELT_COL_TITLE, static_cast<int32_t>(row)));
  QuickSetText(BELT_COL_UNIT, row, m_model.CellText(BELT_COL_UNIT, static_cast<int32_t>(row)));
  RedrawRow(row);
  return true;
}

// Looks the row up by key instead of by position, so the answer holds even when the model's rows
// are not in the grid's order; -1 when no record has the key.
int32_t CGridBelt::GetRowOrder(long row) const {
  const int32_t key = RowKeyAt(row);
  for (int32_t at = 0; at < m_model.RowCount(); ++at)
    if (m_model.RowKey(at) == key) return m_model.GetRowOrder(at);
  return -1;
}

bool CGridBelt::SetRowOrder(long row, int32_t order) {
  SyncModelRows();
  return m_model.SetRowOrder(static_cast<int32_t>(row), order);
}

void CGridBelt::OnAddRow() {
  if (!CanAddRow()) return;
  SyncModelRows();
  const int32_t row = m_model.AppendRow();
  ShowRows(row);
  // ShowRows keeps the current column, so the cursor is moved to the item column of the new row
  // separately.
  GotoCell(BELT_COL_ITEM, row);
}

void CGridBelt::OnInsertRow(bool above) {
  SyncModelRows();
  const int32_t row = m_model.InsertRow(static_cast<int32_t>(GetCurrentRow()), above);
  if (row < 0) return;
  ShowRows(row);
}

void CGridBelt::DeleteSelectedRows() {
  if (!m_rowOperations) return;
  SyncModelRows();
  std::vector<int32_t> rows;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    rows.push_back(static_cast<int32_t>(row));
  // With nothing selected, the current row is the one deleted.
  if (rows.empty()) rows.push_back(static_cast<int32_t>(GetCurrentRow()));
  // Taken before the rows go; ShowRows clamps it if it now lies past the end.
  const long former = GetCurrentRow();
  m_model.DeleteRows(rows);
  ClearSelections();
  ShowRows(former);
}

void CGridBelt::OnLineMove(int32_t kind) {
  SyncModelRows();
  int32_t target = 0;
  if (!m_model.MoveRow(kind, static_cast<int32_t>(GetCurrentRow()), target)) return;
  ShowRows(target);
}

bool CGridBelt::CanEditDisplayFormat() const {
  const int32_t row = static_cast<int32_t>(GetCurrentRow());
  const CHxDrawbeltdat* band = m_model.Band(row);
  return band && m_model.CanEditDisplayFormat(row) && HasBeltOptionDialog(band->GetDbdtype());
}

void CGridBelt::EditDisplayFormat(wxWindow* parent) {
  SyncModelRows();
  const long row = GetCurrentRow();
  const CHxDrawbeltdat* band = m_model.Band(static_cast<int32_t>(row));
  if (!band) return;
  // The dialog edits its own copy of the band, so the model changes only on OK with an edit.
  std::unique_ptr<CDlgBeltOption> dialog = CreateBeltOptionDialog(*band, parent);
  if (!dialog) return;
  dialog->m_belt = *band;
  dialog->m_target = CDlgBeltOption::TARGET_BELT;
  if (dialog->ShowModal() == wxID_OK && dialog->IsEdited()) {
    m_model.ReplaceBand(static_cast<int32_t>(row), dialog->m_belt);
    RefreshRow(row, 0, 0, {}, false);
  }
  // Destroy() hands the deletion to wxWidgets, so the unique_ptr must let go of the dialog or it
  // would be deleted twice.
  dialog->Destroy();
  dialog.release();
}

void CGridBelt::EditBeltSimple(wxWindow* parent) {
  SyncModelRows();
  const long row = GetCurrentRow();
  const CHxDrawbeltdat* band = m_model.Band(static_cast<int32_t>(row));
  if (!band) return;
  auto* editor = new CDlgBeltEditSimple(*band, parent);
  const std::vector<std::wstring> kinds = BeltKindCaptions();
  const int32_t position = BeltPositionOfKind(band->GetDbdtype());
  // The caption is order and kind name; order 3 with a kind outside the list gives "3:". The kinds
  // vector must outlive this call, because c_str() points into it.
  editor->m_caption = FormatW(L"%d:%ls", band->GetOrder(),
                              position >= 0 && position < static_cast<int32_t>(kinds.size()) ? kinds[position].c_str() : L"");
  editor->m_codeZeroSetting = m_codeZero;
  if (editor->ShowModal() == wxID_OK && editor->IsEdited()) {
    m_model.ReplaceBand(static_cast<int32_t>(row), editor->m_belt);
    RefreshRow(row, 0, 0, {}, false);
  }
  editor->Destroy();
}

}  // namespace dw::layouter
