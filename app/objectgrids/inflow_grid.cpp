// The external inflow grid on the data-entry grid layer, one sheet per inflow kind.
#include "app/objectgrids/inflow_grid.h"

#include <algorithm>
#include <set>

#include "app/document/doc_catalogues.h"
#include "app/shell/model/hx_settings.h"
#include "base/support/support_path_param.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "keeper/store/object_manager.h"

#include "app/objectgrids/grid_columns.h"
#include "app/objectgrids/inareaset_grid_model.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "entities/base/hx_object.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

namespace {

// Both tables are indexed by sheet number and must stay in the same order as the model's sheets.
// The third entry is reached only when the model reports three sheets.
const char* const kInflowFormats[] = {"areainq", "fixinq", "mountinq"};
constexpr uint32_t kInflowTabs[] = {IDS_OG_TAB_AREA_INFLOW, IDS_OG_TAB_FIXED_INFLOW, IDS_OG_TAB_MOUNTAIN_INFLOW};

}  // namespace

// The previous lookup is copied before it is replaced, so the new one can fall back on it for ids
// that are not column keys; reading m_lookup inside the lambda would reach the new lookup itself.
// The grid passes itself to the model as well.
CInflowGrid::CInflowGrid(doc::CHxDoc& doc, int32_t webId) : m_doc(doc), m_model(doc, webId, this) {
  TextLookup fallback = m_lookup;
  SetTextLookup([fallback](int id) {
    std::wstring text = ColumnKeyText(id);
    return text.empty() && fallback ? fallback(id) : text;
  });
  // Matches sheet 0, which OnSetup leaves current; OnTabSelected switches the format along with
  // the sheet.
  SetPrivateClipboardFormat(kInflowFormats[0]);
  m_insertRowAllowed = true;
}

// The heading of a column holds its key, which is how a grid column number becomes something the
// model understands. A column that does not exist gives 0.
int32_t CInflowGrid::KeyOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  return column != nullptr ? column->heading : 0;
}

// The model is set up first because the sheet count and the disposal type come from it. The
// columns have to be in place before the base class sets up the grid, and the rows are filled only
// after that.
void CInflowGrid::OnSetup() {
  m_model.Setup(Settings().m_bDisplayRatiosetComment);
  const int sheets = m_model.GetSheetCount();
  SetNumberSheets(sheets);
  for (int sheet = 0; sheet < sheets; ++sheet) {
    std::vector<_COLATTRIBUTE> columns = ToColAttributes(
        InflowColumnSet(sheet, m_model.GetDisposalType(), Settings().m_bDisplayRatiosetComment, !Settings().m_bMasterMode));
    // The coefficient sets of an out-of-area inflow: a read-only text with a button.
    for (_COLATTRIBUTE& column : columns)
      if (sheet == kSheetAreaInq && (column.heading == kColRatiosetNumber || column.heading == kColRatioset))
        column.cellType = UGCT_BUTTON2;
    SetSheetColumns(sheet, std::move(columns));
  }
  CZunGridX::OnSetup();
  // Counting down makes sheet 0 the last one selected, and so the current one when setup ends:
  // with three sheets the order is 2, 1, 0.
  for (int sheet = sheets - 1; sheet >= 0; --sheet) {
    SetSheetNumber(sheet);
    m_rowNumberColumn = 0;
    ShowRows(sheet);
  }
  for (int sheet = 0; sheet < sheets; ++sheet) AddTab(LoadObjectGridString(kInflowTabs[sheet]), sheet);
  m_firstEditCol = 1;
  // The layer's Edit items with the line moves and Insert Row; Refresh; New and Delete with
  // the two commands in full mode, the commands alone in the reduced one.
  AddPopupMenuItems(14);
  AddPopupMenuItems(Settings().m_bMasterMode ? 18 : 19);
}

// The argument selects the model's rows, but the grid calls act on the current sheet. Callers must
// therefore make the same sheet current first, as OnSetup and ApplyHint do.
void CInflowGrid::ShowRows(int sheet) {
  const long rows = m_model.GetRowCount(sheet);
  // A sheet without inflows still gets one row, with a row parameter of 0, so that there is a
  // place to type the first route number.
  if (rows == 0) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    ShowEmptyRow(0);
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(rows);
  for (long row = 0; row < rows; ++row) {
    ApplyColDefaultsToRow(row);
    // The row parameter, kept at column -1, holds a plain pointer to the stored record. The rows
    // must be shown again whenever the model's records are replaced.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_model.RecordAt(sheet, row)));
    RefreshRow(row);
  }
}

void CInflowGrid::OnTabSelected(int id) {
  // The range check also protects the clipboard format table, which is indexed with the same id.
  if (id < 0 || id >= m_model.GetSheetCount()) return;
  SetSheetNumber(id);
  SetPrivateClipboardFormat(kInflowFormats[id]);
  m_rowNumberColumn = 0;
}

// Both limits are needed because the grid can have one row more than the model, the one without an
// inflow, and that row has no order to show.
void CInflowGrid::ShowOrders() {
  for (long row = 0; row < GetNumberRows() && row < m_model.GetRowCount(GetSheetNumber()); ++row)
    UpdateCellValue(0, row, false);
  RedrawCol(0);
}

// For any other column the entries are left exactly as the caller passed them.
void CInflowGrid::GetDropListEntries(int sheet, int col, std::wstring* entries) {
  const _COLATTRIBUTE* column = GetColumn(sheet, col);
  if (column == nullptr) return;
  if (column->heading == kColPipeReference) *entries = LoadObjectGridString(IDS_OG_LIST_PIPE_REFERENCE);
  else if (column->heading == kColInheritance) *entries = LoadObjectGridString(IDS_OG_LIST_INHERITANCE);
}

// The value is always read again from the model, so this also undoes what a refused edit left in
// the cell. A row without a record is left alone and still reports true.
bool CInflowGrid::UpdateCellValue(int col, long row, bool) {
  const int sheet = GetSheetNumber();
  const _COLATTRIBUTE* column = GetColumn(sheet, col);
  if (column == nullptr || m_model.RecordAt(sheet, row) == nullptr) return true;
  const std::wstring text = m_model.CellText(sheet, row, column->heading);
  // The model gives the inheritance as the text of a number, and that number is used as the index
  // of the drop list entry.
  if (column->heading == kColInheritance) SetDropListByIndex(col, row, HxReadInt(text));
  else ShowCellText(*this, *column, col, row, text);
  return true;
}

// Hands the result through unchanged and, on a failure, copies the model's message into the grid's
// refusal text. It must run before another model call can replace that message.
bool CInflowGrid::Refused(bool ok) {
  if (!ok) m_refusalText = m_model.GetLastMessage();
  return ok;
}

bool CInflowGrid::SetCellInt(int col, long row, long value, bool) {
  return Refused(m_model.SetCellInt(GetSheetNumber(), row, KeyOf(col), value));
}

bool CInflowGrid::SetCellDouble(int col, long row, double value, bool) {
  const int32_t key = KeyOf(col);
  const bool ok = m_model.SetCellDouble(GetSheetNumber(), row, key, value);
  // A new area or gradient gives a new flow length.
  if (ok && GetSheetNumber() == kSheetMountInq && (key == kColArea || key == kColGradient))
    for (int c = 0; c < GetNumberCols(); ++c)
      if (KeyOf(c) == kColFlowLength) UpdateCellValue(c, row, false);
  return Refused(ok);
}

bool CInflowGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  return Refused(m_model.SetCellText(GetSheetNumber(), row, KeyOf(col), text));
}

bool CInflowGrid::SetCellListIndex(int col, long row, int index, bool) {
  const bool ok = m_model.SetCellListIndex(GetSheetNumber(), row, KeyOf(col), index);
  // Puts the model's value back in the cell, since the list would otherwise go on showing the
  // entry that was refused.
  if (!ok) UpdateCellValue(col, row, false);
  return Refused(ok);
}

// An insert goes below the row above it, so that row must hold an inflow. The test is skipped
// until setup is complete, and the base class has its say in either case.
bool CInflowGrid::CanCreateRow(int col, long row, bool inserting) {
  if (IsSetupComplete() && inserting && m_model.RecordAt(GetSheetNumber(), row - 1) == nullptr) return false;
  return CZunGridX::CanCreateRow(col, row, inserting);
}

void* CInflowGrid::CreateRowObject(int, long row, bool) {
  const int sheet = GetSheetNumber();
  // The row above is the anchor, and the position decides between inserting and appending: with
  // five inflows, row 5 appends and row 3 inserts below row 2. The grid's own insert flag is not
  // used.
  const long made = m_model.CreateRow(sheet, row - 1, row < m_model.GetRowCount(sheet));
  // The grid has already settled on its row, so a record at any other position, or the model's -1,
  // counts as no object.
  if (made != row) return nullptr;
  CPipeObject* record = m_model.RecordAt(sheet, made);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(record));
  return record;
}

// The whole order column is redrawn, because an inserted inflow can change the numbers of the rows
// below it.
void CInflowGrid::OnRowCreated(int, long, void*, int) { ShowOrders(); }

// Only the route cell can be typed into, and only where a row may be created; if the sheet has no
// route column, the key search gives -1 and every cell is read-only. The first column shows the
// coming number in grey, so row 4 shows 5.
void CInflowGrid::ShowEmptyRow(long row) {
  const int routeCol = ColumnOfKey(kColInflowRoute);
  for (int c = 0; c < GetNumberCols(); ++c) {
    QuickSetCellType(c, row, UGCT_NORMAL);
    QuickSetText(c, row, c == 0 ? FormatW(L"%ld", row + 1) : std::wstring());
    QuickSetReadOnly(c, row, c != routeCol || !MayCreateRowHere());
  }
  QuickSetTextColor(0, row, kUGSysGrayText);
  SetCellParam(-1, row, 0);
  RedrawRow(row);
}

bool CInflowGrid::CreateRowFromTypedRoute(long row, const std::wstring& text) {
  const int sheet = GetSheetNumber();
  // Only the row directly after the last inflow can become one: with four inflows that is row 4.
  // This keeps grid rows and model rows at the same index.
  if (row != m_model.GetRowCount(sheet)) return false;
  const long made = m_model.CreateRowOnTypedRoute(sheet, text);
  // The model creates the inflow from the typed text. A negative result means a refusal, whose
  // message is passed on while the row stays without an inflow.
  if (made < 0) return Refused(false);
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  ApplyColDefaultsToRow(made);
  SetCellParam(-1, made, reinterpret_cast<CUGCell::Param>(m_model.RecordAt(sheet, made)));
  RefreshRow(made);
  OnRowCreated(GetCurrentCol(), made, m_model.RecordAt(sheet, made), 0);
  RedrawRow(made);
  MarkModified();
  SetModifiedFlag();
  return true;
}

void CInflowGrid::OnKeyDown(int* vcKey, bool processed) {
  // Return on a row without an inflow moves on; it does not make one.
  if (*vcKey == 13 && !RowHasObject(GetCurrentRow())) {
    // Calls the handler of CHxGrid directly and so passes over the one in CZunGridX, which is used
    // for every other key and for rows that have an inflow.
    CHxGrid::OnKeyDown(vcKey, processed);
    return;
  }
  CZunGridX::OnKeyDown(vcKey, processed);
}

// On a row without an inflow, a double click does nothing except in the route cell, where it
// starts typing. The cell must become current first, so editing begins only if the move succeeds.
void CInflowGrid::OnDClicked(int col, long row, bool processed) {
  if (processed || RowHasObject(row)) {
    CZunGridX::OnDClicked(col, row, processed);
    return;
  }
  if (col != ColumnOfKey(kColInflowRoute) || !MayCreateRowHere()) return;
  if (GotoCell(col, row) == UG_SUCCESS) StartEdit();
}

// Only an uncancelled edit of the route cell in a row without an inflow is handled here. The host
// is asked before the text is looked at, so nothing is created while it does not accept edits.
int CInflowGrid::OnEditFinish(int col, long row, CGridEdit* edit, const std::wstring& text, bool cancelled) {
  if (cancelled || RowHasObject(row) || KeyOf(col) != kColInflowRoute)
    return CZunGridX::OnEditFinish(col, row, edit, text, cancelled);
  if (m_host && !m_host->AcceptsEdits()) return false;
  // Nothing typed leaves the row as it was, without an inflow.
  if (text.find_first_not_of(L" \t") == std::wstring::npos) return true;
  return CreateRowFromTypedRoute(row, text);
}

bool CInflowGrid::GetNextEditCell(int col, long row, int* outCol, long* outRow) {
  // The flag is up only during the base call. It lets AddRow tell a cursor move past the last row
  // from a request to add an inflow.
  m_movingPastLastRow = true;
  const bool result = CZunGridX::GetNextEditCell(col, row, outCol, outRow);
  m_movingPastLastRow = false;
  return result;
}

void CInflowGrid::AddRow() {
  if (!m_movingPastLastRow) {
    CZunGridX::AddRow();
    return;
  }
  // Past the last inflow, Return reaches a row without one (a single such row).
  const long rows = GetNumberRows();
  // If the last row already has no inflow, it is used again and no second one is added.
  if (rows > 0 && !RowHasObject(rows - 1)) return;
  // The count was taken before the append, so it is also the index of the new row: with four rows,
  // the new one is row 4.
  AppendRow();
  ShowEmptyRow(rows);
}

// The id and the order are read first, because the record can no longer be asked once the model
// has deleted it. The id is then used to clear a clipboard that still refers to this inflow. The
// result is the old order, or -1 if nothing was deleted.
int CInflowGrid::DeleteRowObject(long row) {
  const int sheet = GetSheetNumber();
  const int32_t id = m_model.IdAt(sheet, row);
  const int order = GetRowOrder(row);
  if (id == 0 || !m_model.DeleteRows(sheet, {row})) return -1;
  ClearClipboardIfHolds(id);
  return order;
}

void CInflowGrid::OnRowDeleted(int, long) {
  if (m_model.GetRowCount(GetSheetNumber()) == 0) {
    ShowRows(GetSheetNumber());  // an emptied sheet shows its placeholder row
    return;
  }
  ShowOrders();
}

// Gives -1 both for a row without a record and for a record without an order attribute.
int CInflowGrid::GetRowOrder(long row) {
  const CPipeObject* record = m_model.RecordAt(GetSheetNumber(), row);
  return record != nullptr ? record->GetSubAttributeInt(L"order", -1) : -1;
}

}  // namespace dw::objectgrids

namespace dw::objectgrids {

// Searches the current sheet only, since the sheets have different columns. Callers must expect -1
// when the key is not shown there.
int CInflowGrid::ColumnOfKey(int32_t key) const {
  const int sheet = GetSheetNumber();
  for (int col = 0; col < GetSheetColumnCount(sheet); ++col)
    if (GetColumn(sheet, col)->heading == key) return col;
  return -1;
}

int CInflowGrid::OnMenuStart(int, long, int) { return SheetHasRecords(); }

void CInflowGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
  CZunGridX::OnCellChange(oldcol, newcol, oldrow, newrow);
  // Moving within a row changes no route, and moves made during setup are not the user's. A row
  // without an inflow has route 0 and leaves the document's current route as it is.
  if (!IsSetupComplete() || newrow == oldrow) return;
  const int32_t route = m_model.GetRouteOfRow(GetSheetNumber(), newrow);
  if (route != 0) m_doc.SetCurrentRoute(m_model.GetSender(), route, false);
}

// Looks only at the current sheet and goes to the first row on that route. The result is false if
// there is none or if the move fails.
bool CInflowGrid::SelectRowOfRoute(long routeId) {
  const int sheet = GetSheetNumber();
  for (long row = 0; row < m_model.GetRowCount(sheet); ++row)
    if (m_model.GetRouteOfRow(sheet, row) == routeId) return GotoRow(row) == UG_SUCCESS;
  return false;
}

// Only a button click in the ratio set column of the out-of-area sheet is taken here; the base
// class gets every other notification.
int CInflowGrid::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  if (msg != UGCT_BUTTONCLICK || GetSheetNumber() != kSheetAreaInq || column == nullptr ||
      (column->heading != kColRatiosetNumber && column->heading != kColRatioset))
    return CZunGridX::OnCellTypeNotify(id, col, row, msg, param);
  EditAreaSetsOfRow(row);
  return true;
}

// The wrappers are loaded fresh for each call and edited in the dialog, and the model applies them
// only after OK. False covers a row without an inflow, no dialog, a cancelled dialog and a failed
// apply.
bool CInflowGrid::EditAreaSetsOfRow(long row) {
  const int32_t id = m_model.IdAt(kSheetAreaInq, row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (id == 0 || store == nullptr || m_areaSetDialog == nullptr) return false;
  std::vector<CHxAreaSet*> list = LoadInareasetList(*store, id);
  bool applied = false;
  if (m_areaSetDialog->EditInareasets(id, m_model.GetDisposalType(), list)) {
    applied = m_model.ApplyAreaSetDialog(row, list);
    if (applied) {
      // The refresh calls act on the current sheet, so the out-of-area sheet is selected for them
      // and the previous one restored afterwards.
      const int sheet = GetSheetNumber();
      SetSheetNumber(kSheetAreaInq);
      RefreshRow(row);
      RedrawRow(row);
      SetSheetNumber(sheet);
    }
  }
  // Runs after a cancel too: the list belongs to this method, including wrappers the dialog added
  // to it, so the dialog must not keep pointers to them.
  ClearCHxAreasetPtrArray(list);
  return applied;
}

// The same entry serves two purposes: with a state it only updates whether the command is enabled,
// and without one it carries the command out.
bool CInflowGrid::RouteCommand(int commandId, HxCmdState* state) {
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

void CInflowGrid::OnUpdateEditCut(HxCmdState* state) {
  if (!SheetHasRecords() || IsHighlightRow()) state->Enable(false);
  else CZunGridX::OnUpdateEditCut(state);
}

void CInflowGrid::OnEditPaste() {
  if (!IsHighlightRow()) {
    CZunGridX::OnEditPaste();
    return;
  }
  if (!Settings().m_bMasterMode) return;
  const std::vector<int32_t> words = GetClipboardIds();
  if (words.size() < 2) return;
  // The first word is the number of ids that follow, limited to the words really present. For 3,
  // 10, 11 the count is 2 and the ids are 10 and 11; a negative first word gives 0.
  const size_t count = std::min(static_cast<size_t>(std::max(0, words[0])), words.size() - 1);
  const std::vector<int32_t> ids(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(count));
  const int sheet = GetSheetNumber();
  if (m_model.PasteObjects(sheet, ids).empty()) return;
  ClearSelections();
  ShowRows(sheet);
  RedrawAll();
}

// With no selection, the current column decides. A column of -1, meaning that the sheet does not
// have it, is never the selected one, so the command stays disabled there.
bool CInflowGrid::OnlyColumnSelected(int col) {
  if (col < 0) return false;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (cols.empty()) return GetCurrentCol() == col;
  return std::all_of(cols.begin(), cols.end(), [col](unsigned c) { return static_cast<int>(c) == col; });
}

// With no selection, the current row is used. Rows without an inflow are dropped and repeated rows
// are taken once, so a caller can apply a change to each result exactly once.
std::vector<long> CInflowGrid::SelectedRecordRows() {
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) rows.push_back(static_cast<unsigned>(GetCurrentRow()));
  std::vector<long> result;
  std::set<long> seen;
  for (const unsigned r : rows)
    if (m_model.RecordAt(GetSheetNumber(), static_cast<long>(r)) != nullptr && seen.insert(static_cast<long>(r)).second)
      result.push_back(static_cast<long>(r));
  return result;
}

void CInflowGrid::OnSelectPipeSectionCode() {
  const int sheet = GetSheetNumber();
  const int col = ColumnOfKey(kColPipeCode);
  if (sheet == kSheetMountInq || col < 0) return;
  const std::vector<long> rows = SelectedRecordRows();
  if (rows.empty()) return;
  std::wstring code;
  if (m_doc.Catalogues().EditPipeSectionDb(code) != 1) return;
  // Each row is set on its own, so a refusal for one does not stop the others. Its cell is then
  // read back from the model and shows the code the record really has.
  for (const long row : rows) {
    Refused(m_model.SetCellText(sheet, row, kColPipeCode, code));
    UpdateCellValue(col, row, false);
  }
  RedrawCol(col);
}

void CInflowGrid::OnUpdateSelectPipeSectionCode(HxCmdState* state) {
  state->Enable(GetSheetNumber() != kSheetMountInq && SheetHasRecords() && OnlyColumnSelected(ColumnOfKey(kColPipeCode)));
}

// A path given with SetSettingsFile takes precedence; the support file path is looked up again on
// each call and is not stored.
std::wstring CInflowGrid::SettingsFile() const {
  if (!m_settingsFile.empty()) return m_settingsFile;
  return Settings().m_supportFiles.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
}

// The model writes the strings for all rows in one call, and the cells are read back afterwards.
// With whole rows highlighted, nothing is done.
void CInflowGrid::OnAutoGenerateStrings() {
  if (IsHighlightRow()) return;
  const int col = ColumnOfKey(kColLeader);
  const std::vector<long> rows = SelectedRecordRows();
  if (col < 0 || rows.empty()) return;
  m_model.AutoGenerateStrings(GetSheetNumber(), rows, SettingsFile());
  for (const long row : rows) UpdateCellValue(col, row, false);
  RedrawCol(col);
}

void CInflowGrid::OnUpdateAutoGenerateStrings(HxCmdState* state) {
  state->Enable(SheetHasRecords() && OnlyColumnSelected(ColumnOfKey(kColLeader)));
}

// A hint that this grid sent itself is ignored, as its cells are already up to date. Otherwise the
// model must follow the hint before the rows are shown, because they take their record pointers
// from it.
void CInflowGrid::ApplyHint(const void* sender, uint32_t code, const CHxObject* object) {
  if (sender == m_model.GetSender()) return;
  m_model.OnUpdate(sender, code, object);
  const int current = GetSheetNumber();
  for (int sheet = 0; sheet < m_model.GetSheetCount(); ++sheet) {
    SetSheetNumber(sheet);
    ShowRows(sheet);
  }
  // The loop leaves the last sheet selected, so the user's sheet is restored before redrawing.
  SetSheetNumber(current);
  RedrawAll();
}

}  // namespace dw::objectgrids
