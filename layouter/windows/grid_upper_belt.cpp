// The range-value grid of the range values dialog over its model.
#include "layouter/windows/grid_upper_belt.h"

#include <algorithm>
#include <memory>

#include <wx/window.h>

#include "layouter/model/grid_rules.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/record_grid_strings.h"
#include "layouter/model/upper_belt_detail_tables.h"
#include "layouter/windows/dlg_belt_option.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/font_picker.h"
#include "layouter/windows/layouter_context.h"
#include "grid/model/ug_cell.h"

namespace dw::layouter {

namespace {

// Edits the range-value items in a grid whose model holds the records. Methods that change a
// record or the list first call SyncModelRows, which gives the model the row keys in displayed
// order, and then address the model by plain row number. Changes to the set or sequence of rows
// are followed by ShowRows, while cell edits refresh just what they can affect. Fonts, display
// formats and details are set in dialogs, and their results are stored only after they are
// confirmed.
constexpr uint32_t kUpperItemTitleId = 2218;
constexpr int32_t kFontButtonStyle = 4;

}  // namespace

// Both the items and a template record go to the model. This grid inserts below the current row,
// and the switch for appending on Enter is on.
CGridUpperBelt::CGridUpperBelt(const std::vector<CHxDrawsecinfodat>& items, const CHxDrawsecinfodat& templ) {
  m_model.Load(items, templ);
  m_appendOnEnter = true;
  m_addRow = true;
  m_insertBelow = true;
  m_insertAbove = false;
  m_rowOperations = true;
  m_lineMove = true;
  m_firstColumn = UPPER_COL_ITEM;
  auto& defs = ColumnDefs();
  // Later code reaches columns by number, as with UPPER_COL_ITEM below, so this sequence and the
  // constants must change together.
  defs.emplace_back(kOrderColumnTitleId, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 0, 0, true, true);
  defs.emplace_back(kUpperItemTitleId, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_UPPER_KIND_ITEMS, 0, 0, false, true);
  defs.emplace_back(IDS_UPPER_COL_ITEM_NUMBER, GRID_CELL_NORMAL, GRID_DATA_WHOLE, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_UPPER_COL_HEIGHT, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_UPPER_COL_CLINE, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_UPPER_DRAW_ITEMS, 0, 0, false, true);
  defs.emplace_back(IDS_UPPER_COL_CARROW, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_UPPER_DRAW_ITEMS, 0, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_VECTOR, GRID_CELL_DROPLIST, GRID_DATA_TEXT, 0, IDS_FONT_VECTOR_ITEMS, 0, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_FACE, GRID_CELL_BUTTON, GRID_DATA_TEXT, kFontButtonStyle, 0, 0, 0, true, true);
  defs.emplace_back(IDS_FONT_COL_SIZE, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_SPACING, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  defs.emplace_back(IDS_FONT_COL_SCALE, GRID_CELL_NORMAL, GRID_DATA_REAL, 0, 0, 4, 0, false, true);
  for (size_t i = 0; i < defs.size(); ++i) defs[i].SetOrder(static_cast<int32_t>(i) + 1);
  // The texts of the kind list come from UpperKindItems(). RefreshCell selects by the model's
  // KindPosition, so the two must count the kinds in the same order.
  defs[UPPER_COL_ITEM].SetDroplistString(UpperKindItems());
}

void CGridUpperBelt::OnSheetSetup(int sheet) {
  CDwlayouterGrid::OnSheetSetup(sheet);
  ShowRows(0);
  SetSortColumn(UPPER_COL_ORDER, 1, false);
  AutoFitColumns();
  if (GetLayouterContext().settings.autoColumnWidth != 0) FitColumnsToWidth(1, GetNumberCols() - 1);
  SetModified(false);
}

// Must run before a displayed row number is given to the model for a change, because the sheet and
// the model may hold the rows in different orders.
void CGridUpperBelt::SyncModelRows() {
  std::vector<int32_t> keys;
  for (long row = 0; row < GetNumberRows(); ++row) keys.push_back(RowKeyAt(row));
  m_model.SyncRows(keys);
}

void CGridUpperBelt::ShowRows(long current) {
  SetPaintMode(false);
  SetNumberRows(m_model.RowCount());
  for (int32_t row = 0; row < m_model.RowCount(); ++row) {
    // The key is stored before the refresh, so the row can already be traced back to its record.
    // RefreshCell itself reads the model by position, which matches here because both loops count
    // the same rows.
    SetRowParam(row, m_model.RowKey(row));
    RefreshRow(row, 0, 0, {}, false);
  }
  if (m_model.RowCount() > 0)
    GotoCell(std::max(GetCurrentCol(), 0), std::clamp<long>(current, 0, m_model.RowCount() - 1));
  SetPaintMode(true);
}

bool CGridUpperBelt::RefreshCell(int col, long row, int) {
  const auto at = static_cast<int32_t>(row);
  const CHxDrawsecinfodat* item = m_model.Row(at);
  if (!item) return true;
  switch (col) {
    case UPPER_COL_ITEM:
      SetDropListByIndex(col, row, m_model.KindPosition(at));
      break;
    case UPPER_COL_CLINE:
      // The list has "drawn" first, so a set flag is position 0 and a cleared one is position 1;
      // the arrow column works the same way.
      SetDropListByIndex(col, row, item->GetDsidcline() ? 0 : 1);
      break;
    case UPPER_COL_CARROW:
      SetDropListByIndex(col, row, item->GetDsidcarw() ? 0 : 1);
      break;
    case UPPER_COL_FONT + FONT_COL_VECTOR:
      SetDropListByIndex(col, row, VectorFontPosition(FontValuesOf(*item)));
      break;
    case UPPER_COL_ITEM_NUMBER:
      QuickSetText(col, row, m_model.CellText(col, at));
      // Whether the number can be typed depends on the row's item, so the lock is set anew at each
      // refresh.
      QuickSetReadOnly(col, row, !m_model.IsItemNumberEditable(at));
      break;
    default:
      QuickSetText(col, row, m_model.CellText(col, at));
      break;
  }
  return true;
}

// Only the item number is stored as a whole number; for other columns the value is accepted and
// nothing is done.
bool CGridUpperBelt::SetIntValue(int col, long row, int32_t value, bool) {
  if (col != UPPER_COL_ITEM_NUMBER) return true;
  SyncModelRows();
  return m_model.SetItemNumber(static_cast<int32_t>(row), value);
}

bool CGridUpperBelt::SetDoubleValue(int col, long row, double value, bool notify) {
  SyncModelRows();
  const bool taken = m_model.SetDouble(static_cast<int32_t>(row), col, value);
  // An accepted number refreshes the entire row, so cells that depend on it are brought up to date
  // too.
  if (taken) RefreshRow(row, 0, 0, {}, false);
  else if (notify && col >= UPPER_COL_FONT + FONT_COL_SIZE && col <= UPPER_COL_FONT + FONT_COL_SCALE) {
    // A font value outside its range: the column and the range told, the cell keeps its value.
    const auto [least, most] = FontColumnRange(col - UPPER_COL_FONT);
    // The range is looked up by the column's offset within the font group, hence the subtraction
    // of UPPER_COL_FONT above.
    ReportOutOfRange(col, value, least, most);
  }
  return taken;
}

bool CGridUpperBelt::SetDropListValue(int col, long row, int32_t position, bool) {
  SyncModelRows();
  if (!m_model.SetDropList(static_cast<int32_t>(row), col, position)) return false;
  // A new kind can change the item number and whether it may be typed, so that cell is refreshed
  // as well. Other lists affect only their own cell.
  if (col == UPPER_COL_ITEM) {
    RefreshCell(UPPER_COL_ITEM_NUMBER, row, 0);
    RedrawRow(row);
  }
  return true;
}

int CGridUpperBelt::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  if (msg != UGCT_BUTTONCLICK || col != UPPER_COL_FONT + FONT_COL_FACE)
    return CDwlayouterGrid::OnCellTypeNotify(id, col, row, msg, param);
  SyncModelRows();
  const CHxDrawsecinfodat* item = m_model.Row(static_cast<int32_t>(row));
  if (!item) return false;
  CFontPick pick;
  // A cancelled picker leaves the record untouched, and the click still counts as handled.
  if (PickFixedFont(dynamic_cast<wxWindow*>(GetView()), InitialFontPick(FontValuesOf(*item), false), pick)) TakeFontPick(row, pick);
  return true;
}

// Stores a pick in the given row. The sync is repeated here so that the method does not rely on
// its caller having done it.
void CGridUpperBelt::TakeFontPick(long row, const CFontPick& pick) {
  SyncModelRows();
  if (m_model.SetFontPick(static_cast<int32_t>(row), pick)) RefreshRow(row, 0, 0, {}, false);
}

// Finds the item by its key, which holds in any display order, and gives -1 when the key has no
// item.
int32_t CGridUpperBelt::GetRowOrder(long row) const {
  const CHxDrawsecinfodat* item = m_model.ByKey(RowKeyAt(row));
  return item ? item->GetOrder() : -1;
}

bool CGridUpperBelt::SetRowOrder(long row, int32_t order) {
  SyncModelRows();
  return m_model.SetRowOrder(static_cast<int32_t>(row), order);
}

void CGridUpperBelt::OnAddRow() {
  if (!CanAddRow()) return;
  SyncModelRows();
  const int32_t row = m_model.AppendRow();
  ShowRows(row);
  // ShowRows keeps the former column, so the cursor is moved once more to let entry in the new row
  // begin with its kind.
  GotoCell(UPPER_COL_ITEM, row);
}

void CGridUpperBelt::OnInsertRow(bool above) {
  SyncModelRows();
  const int32_t row = m_model.InsertRow(static_cast<int32_t>(GetCurrentRow()), above);
  // A negative row means that the model inserted nothing; the sheet then stays as it is.
  if (row >= 0) ShowRows(row);
}

void CGridUpperBelt::DeleteSelectedRows() {
  if (!m_rowOperations) return;
  SyncModelRows();
  std::vector<int32_t> rows = SelectedRows();
  if (rows.empty()) rows.push_back(static_cast<int32_t>(GetCurrentRow()));
  // The current row is noted before the deletion and offered to ShowRows afterwards, which limits
  // it to the rows that remain. Deleting the last of four rows, row 3, puts the cursor on row 2.
  const long former = GetCurrentRow();
  m_model.DeleteRows(rows);
  ClearSelections();
  ShowRows(former);
}

void CGridUpperBelt::OnLineMove(int32_t kind) {
  SyncModelRows();
  int32_t target = 0;
  // The target has a meaning only after a successful move; the cursor then follows the moved row.
  if (m_model.MoveRow(kind, static_cast<int32_t>(GetCurrentRow()), target)) ShowRows(target);
}

bool CGridUpperBelt::CanEditDisplayFormat() const {
  return m_model.CanEditDisplayFormat(static_cast<int32_t>(GetCurrentRow()));
}

// Opens the option dialog on a copy of the current item, so cancelling needs no undoing. Nothing
// happens if there is no current item or no dialog for it.
void CGridUpperBelt::EditDisplayFormat(wxWindow* parent) {
  SyncModelRows();
  const long row = GetCurrentRow();
  const CHxDrawsecinfodat* item = m_model.Row(static_cast<int32_t>(row));
  if (!item) return;
  std::unique_ptr<CDlgBeltOption> dialog = CreateSecinfoOptionDialog(*item, parent);
  if (!dialog) return;
  // The item and the target must be set before the dialog is shown, as it edits its own copy.
  dialog->m_secinfo = *item;
  dialog->m_target = CDlgBeltOption::TARGET_SECINFO;
  if (dialog->ShowModal() == wxID_OK && dialog->IsEdited()) {
    // The edited copy replaces the whole record, and the row is refreshed because its cells may
    // show changed values.
    m_model.Replace(static_cast<int32_t>(row), dialog->m_secinfo);
    RefreshRow(row, 0, 0, {}, false);
  }
  dialog->Destroy();
  // In wxWidgets a dialog is deleted through Destroy(), so the pointer gives up ownership here;
  // otherwise its destructor would delete the dialog a second time.
  dialog.release();
}

bool CGridUpperBelt::CanEditDetail() const { return m_model.CanEditDetail(static_cast<int32_t>(GetCurrentRow())); }

// Returns true only if the dialog was confirmed with edits. The record is fetched as mutable
// because the result is written straight into it, so the model's rows must not be rebuilt while
// the dialog is open.
bool CGridUpperBelt::EditDetail(wxWindow* parent) {
  SyncModelRows();
  const auto row = static_cast<int32_t>(GetCurrentRow());
  CHxDrawsecinfodat* item = m_model.MutableRow(row);
  if (!item) return false;
  // The same specification builds the dialog and later steers the copying, so both deal with the
  // settings of this item.
  const BeltOptionSpec spec = UpperDetailSpecFor(*item);
  auto* dialog = new CDlgBeltOptionPlain(spec, parent);
  dialog->m_secinfo = *item;
  dialog->m_target = CDlgBeltOption::TARGET_SECINFO;
  bool changed = false;
  if (dialog->ShowModal() == wxID_OK && dialog->IsEdited()) {
    CopyUpperDetailSettings(spec, dialog->m_secinfo, *item);
    // The settings were written through the pointer, past the model's own setters, so the model
    // has to be told of the change.
    m_model.SetModified();
    changed = true;
  }
  dialog->Destroy();
  return changed;
}

}  // namespace dw::layouter
