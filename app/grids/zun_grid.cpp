// The layers between the grid base and the concrete grids: grids in a view, data-entry views and
// their column tables.
#include "app/grids/zun_grid.h"

#include <algorithm>

#include "app/grids/grid_strings.h"
#include "base/app/module.h"

namespace dw {

namespace {

constexpr std::uint32_t kZunSystemGrayText = kUGSysGrayText;

// Splits at line breaks. A break at the end adds no empty entry, but one in the middle does:
// "A\nB\n" gives A and B, while "A\n\nB" gives A, an empty entry and B. Empty text gives no
// entries.
std::vector<std::wstring> ZunSplitEntries(const std::wstring& text) {
  std::vector<std::wstring> entries;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    entries.push_back(text.substr(start, end - start));
  }
  return entries;
}

// The heading cell and the width of one column; the heading and row heights grow with a tall
// heading text.
void ZunSetupHeading(CZunGrid& grid, const _COLATTRIBUTE& column, int col, int* headingHeight, int* rowHeight) {
  std::wstring text = grid.LookupText(column.heading);
  if (grid.Settings().m_bDisplayHeaderUnit && column.unit != 0) {
    std::wstring unit = grid.LookupText(kZunUnitFormatId);
    // A unit format without the mark is added to the heading as it stands.
    const auto mark = unit.find(L"%1");
    if (mark != std::wstring::npos) unit.replace(mark, 2, grid.LookupText(column.unit));
    text += L" " + unit;
  }
  CUGCell heading;
  // The cell is read before it is changed, so the properties not set here keep their values.
  grid.GetCell(col, -1, &heading);
  heading.SetDataType(UGCELLDATA_STRING);
  heading.SetText(text);
  heading.SetAlignment(UG_ALIGNLEFT);
  heading.SetBitmap(column.fixKind != 0 ? grid.GetHeadingBitmap() : -1);
  grid.SetCell(col, -1, &heading);
  // Four wide letters are measured along with the text to leave spare room beside it.
  const auto size = grid.MeasureCellText(text + L"WWWW", 0);
  int width = std::max(size.first, kZunMinColumnWidth);
  if (column.fixKind != 0) width += kZunFixBitmapExtra;
  grid.SetColWidth(col, width);
  // Both heights carry over from column to column. With a text 20 high and a heading height of 18,
  // the heading becomes 30 and the rows 24; a later heading changes them again only if its text is
  // at least 30 high.
  if (size.second >= *headingHeight) {
    *headingHeight = size.second * 3 / 2;
    *rowHeight = size.second * 6 / 5;
  }
}

// The column's default cell from its description; the drop-list entries come from the string
// or, without one, from the grid.
void ZunSetupDefault(CZunGrid& grid, _COLATTRIBUTE& column, int col, const std::wstring& suppliedEntries, bool view) {
  CUGCell cell;
  grid.GetColDefault(col, &cell);
  // The description names the general drop-list type, but the cell needs the index under which
  // this grid holds its own; OnCellTypeNotify compares against the same index.
  cell.SetCellType(column.cellType == UGCT_DROPLIST ? grid.GetDropListTypeIndex() : column.cellType);
  if (column.cellTypeEx != 0) cell.SetCellTypeEx(column.cellTypeEx);
  const bool list = column.cellType == UGCT_DROPLIST;
  const bool button = column.cellType == UGCT_BUTTON;
  if (list) {
    const std::wstring entries = column.entries != 0 ? grid.LookupText(column.entries) : suppliedEntries;
    cell.SetLabelText(entries);
    // The split list is kept in the description, which is why the column is passed as changeable.
    column.entryList = ZunSplitEntries(entries);
    // The list's button takes the cell's right end (at most 16 pixels and a gap of 2): the widest
    // entry is whole beside it.
    constexpr int kDropButtonRoom = 18;
    // Starts from the width that the heading gave the column, so ZunSetupHeading must run first;
    // the entries can only widen it.
    int widest = grid.GetColWidth(col);
    if (!column.entryList.empty())
      widest = std::max(widest, grid.WidestCellText(column.entryList, 3) + kDropButtonRoom);
    if (widest > grid.GetColWidth(col)) grid.SetColWidth(col, widest);
  }
  if (button) {
    // For a button, the entries id names its caption, not a list.
    cell.SetText(grid.LookupText(column.entries));
    cell.SetAlignment(UG_ALIGNCENTER);
    cell.SetTextColor(kUGSysButtonText);
    cell.SetHTextColor(kUGSysButtonText);
    cell.SetBackColor(kUGSysButtonFace);
    cell.SetHBackColor(kUGSysButtonFace);
  }
  cell.SetDataType(column.dataType);
  if (column.dataType == UGCELLDATA_NUMBER) {
    int decimals = column.decimals;
    // In a view, the digits stored for the heading replace the described ones: described 2 and
    // stored 4 gives 4. A column described with 0 decimals stays whole and is aligned left.
    if (view && column.decimals != 0) {
      int stored = 0;
      if (grid.LookupColumnDigits(column.heading, &stored)) decimals = stored;
    }
    cell.SetNumberDecimals(decimals);
    cell.SetAlignment(decimals > 0 ? UG_ALIGNRIGHT : UG_ALIGNLEFT);
  } else if (!button) {
    cell.SetAlignment(UG_ALIGNLEFT);
  }
  cell.SetReadOnly(column.readOnly != 0);
  // Lists keep their text colour and buttons the one set above, even when they are read-only.
  if (column.readOnly != 0 && !list && !button) cell.SetTextColor(grid.Settings().m_clrGridGrayText);
  // An existing first row gets the cell as its own as well. CanCreateRow relies on this to undo
  // the plain read-only cells that SetupEmptyRow puts there.
  if (grid.GetNumberRows() > 0) grid.SetCell(col, 0, &cell);
  grid.SetColDefault(col, &cell);
}


// Replaces only the first mark, and a mark inside the argument is not expanded.
std::wstring ZunFormat(std::wstring text, const std::wstring& arg) {
  const auto mark = text.find(L"%1");
  if (mark != std::wstring::npos) text.replace(mark, 2, arg);
  return text;
}

}  // namespace

// ---- CZunGrid

CZunGrid::CZunGrid() : m_lookup(LayerText) {}

// Ids of zero or below give empty text; the check comes before the cast, which would turn a
// negative id into a large one.
std::wstring CZunGrid::LayerText(int id) { return id <= 0 ? std::wstring() : LoadGridString(static_cast<std::uint32_t>(id)); }

// An id of 0 means no text and is not handed to the lookup, whichever one is set.
std::wstring CZunGrid::LookupText(int id) const { return id == 0 ? std::wstring() : m_lookup(id); }

// Returns 1 when the host was told of the change, and 0 when there is no host or it is not a view.
int CZunGrid::SetModifiedFlag() {
  if (!m_host || !m_host->IsView()) return 0;
  m_host->SetModifiedFlag();
  return 1;
}

// States below 2 give an editable cell in the normal colour, 2 and above a read-only grey one. A
// negative column is ignored.
void CZunGrid::SetNumberCell(int col, long row, int state, double value) {
  if (col < 0) return;
  QuickSetNumber(col, row, value);
  QuickSetReadOnly(col, row, state >= 2);
  QuickSetTextColor(col, row, state < 2 ? Settings().m_clrGridText : Settings().m_clrGridGrayText);
}

// Goes to the first row whose cell in the given column refers to the object with that id. Cells
// that refer to no object are skipped before their id is asked for; without a match the cursor
// stays where it is.
bool CZunGrid::SelectRowOfObject(int, long id, int col) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CUGCell::Param param = GetCellParam(col, r);
    if (param != 0 && GetObjectIdOfParam(param) == id) {
      CUGCtrl::GotoRow(r);
      return true;
    }
  }
  return false;
}

// ---- CZunGridX

void CZunGridX::SetSheetColumns(int sheet, std::vector<_COLATTRIBUTE> columns, bool buildDefaults) {
  if (sheet < 0) return;
  // Sheets skipped over get empty tables: setting sheet 2 first makes three, of which 0 and 1 have
  // no columns.
  if (static_cast<int>(m_tables.size()) <= sheet) m_tables.resize(sheet + 1);
  m_tables[sheet] = {std::move(columns), true, buildDefaults};
}

int CZunGridX::GetSheetColumnCount(int sheet) const {
  return sheet >= 0 && sheet < static_cast<int>(m_tables.size()) ? static_cast<int>(m_tables[sheet].columns.size()) : 0;
}

// The pointer leads into the sheet's table, so it must not be kept across a call of
// SetSheetColumns.
const _COLATTRIBUTE* CZunGridX::GetColumn(int sheet, int col) const {
  if (col < 0 || col >= GetSheetColumnCount(sheet)) return nullptr;
  return &m_tables[sheet].columns[col];
}

void CZunGridX::OnSetup() {
  // Without tables nothing is set up here, not even the base grid's part.
  if (m_tables.empty()) return;
  m_addRowOnEnter = true;
  SetupAllColumnHeadings();
}

void CZunGridX::SetupAllColumnHeadings() {
  const int sheets = std::min<int>(GetNumberSheets(), static_cast<int>(m_tables.size()));
  for (int sheet = 0; sheet < sheets; ++sheet) {
    // The calls that follow work on the current sheet, so it is chosen first. The last sheet set
    // up stays current.
    if (GetNumberSheets() >= 2) SetSheetNumber(sheet);
    CHxGrid::OnSetup();
    SetNumberCols(GetSheetColumnCount(sheet));
    // One row must exist before the headings are built, because ZunSetupDefault writes the default
    // cell into row 0 as well.
    SetNumberRows(1);
    SetupColumnHeadings(sheet);
  }
}

void CZunGridX::SetupColumnHeadings(int sheet) {
  if (sheet < 0 || sheet >= static_cast<int>(m_tables.size())) return;
  SetDefColWidth(kZunMinColumnWidth);
  int headingHeight = GetTH_Height();
  int rowHeight = GetDefRowHeight();
  SheetColumns& table = m_tables[sheet];
  // With buildHeadings off, texts, widths and defaults stay as they are and only the heights below
  // are set again.
  if (table.buildHeadings) {
    for (int col = 0; col < static_cast<int>(table.columns.size()); ++col) {
      ZunSetupHeading(*this, table.columns[col], col, &headingHeight, &rowHeight);
      // The default comes after the heading, whose width is the least that a drop list may have.
      if (table.buildDefaults) SetupColumnDefault(sheet, col);
    }
  }
  SetTopHeadingHeight(headingHeight);
  // Rows that already exist are set one by one; the default height serves those added later.
  for (long r = 0; r < GetNumberRows(); ++r) SetRowHeight(r, rowHeight);
  SetDefRowHeight(rowHeight);
}

void CZunGridX::SetupColumnDefault(int sheet, int col) {
  if (col < 0 || col >= GetSheetColumnCount(sheet)) return;
  _COLATTRIBUTE& column = m_tables[sheet].columns[col];
  std::wstring supplied;
  // The grid is asked for the entries only when the description names no string for them.
  if (column.cellType == UGCT_DROPLIST && column.entries == 0) GetDropListEntries(sheet, col, &supplied);
  ZunSetupDefault(*this, column, col, supplied, true);
  // The order column is recognised by its heading. RenumberOrders, ShiftOrders and ResetRowNumbers
  // do nothing while no such column is known.
  if (column.heading == kZunOrderHeadingId) m_rowNumberColumn = col;
}

// Turns row 0 into a placeholder for a sheet without objects: plain read-only cells and a grey 1
// in the first column. CanCreateRow turns it back into a working row.
void CZunGridX::SetupEmptyRow() {
  if (GetNumberRows() < 1) SetNumberRows(1);
  for (int c = 0; c < GetNumberCols(); ++c) {
    QuickSetCellType(c, 0, UGCT_NORMAL);
    QuickSetReadOnly(c, 0, true);
  }
  QuickSetText(0, 0, L"1");
  QuickSetTextColor(0, 0, kZunSystemGrayText);
  RedrawRow(0);
  const int sheet = GetSheetNumber();
  // Keeps a later heading setup from writing the default cells over the placeholder.
  if (sheet < static_cast<int>(m_tables.size())) m_tables[sheet].buildDefaults = false;
}

// Only row 0 can be the placeholder, so other rows need no preparation. The answer is always yes;
// the work is in rebuilding the defaults first.
bool CZunGridX::CanCreateRow(int, long row, bool) {
  if (row != 0) return true;
  const int sheet = GetSheetNumber();
  if (sheet >= static_cast<int>(m_tables.size())) return true;
  m_tables[sheet].buildHeadings = false;
  m_tables[sheet].buildDefaults = true;
  // The defaults are built directly, because SetupColumnHeadings passes over them while
  // buildHeadings is off.
  for (int c = 0; c < GetSheetColumnCount(sheet); ++c) SetupColumnDefault(sheet, c);
  return true;
}

bool CZunGridX::MayCreateRowHere() {
  return Settings().m_bMasterMode || IsEditable() || m_insertRowAllowed;
}

// A row with an object is left to the base grid. On an empty row a new object is made, and the
// edit starts only if the cursor could move there and the object was created.
void CZunGridX::OnDClicked(int col, long row, bool processed) {
  if (processed) return;
  if (RowHasObject(row)) {
    CHxGrid::OnDClicked(col, row, false);
    return;
  }
  if (!MayCreateRowHere()) return;
  if (GotoCell(col, row) != UG_SUCCESS) return;
  if (AddObjectRow(false, -1)) StartEdit();
}

// Enter on an empty row makes an object. The base grid then hears that the key was used; if no
// object was made, it handles Enter as usual.
void CZunGridX::OnKeyDown(int* vcKey, bool processed) {
  if (*vcKey == 13 && !processed && !RowHasObject(GetCurrentRow()) && MayCreateRowHere())
    processed = AddObjectRow(false, -1) != nullptr;
  CHxGrid::OnKeyDown(vcKey, processed);
}

int CZunGridX::OnCellTypeNotify(long id, int col, long row, long msg, long param) {
  CUGCell cell;
  GetCell(col, row, &cell);
  if (cell.GetCellType() == GetDropListTypeIndex() && RowHasObject(row)) {
    // For a list on an object's row only a selection counts; other messages end here and do not
    // reach the base grid.
    if (msg != UGCT_DROPLISTSELECT) return false;
    const bool ok = SetCellListIndex(col, row, GetDropListSel(col, row), true);
    if (ok) SetModifiedFlag();
    return ok;
  }
  return CHxGrid::OnCellTypeNotify(id, col, row, msg, param);
}

int CZunGridX::OnEditFinish(int col, long row, CGridEdit*, const std::wstring& text, bool cancelled) {
  // Escape ends the edit whatever was refused before it: the cell shows its value again and the
  // cursor is free to move.
  if (cancelled) {
    EditCancelled();
    if (RowHasObject(row)) ShowRowFromObject(row);
    return true;
  }
  // False refuses the end of the edit; a host that takes no edits is asked before anything is
  // stored.
  if (m_host && !m_host->AcceptsEdits()) return false;
  const bool ok = ApplyEditedValue(col, row, 1, true, text, true);
  if (ok && (!m_host || m_host->IsView())) SetModifiedFlag();
  // The row is shown again from its object, so the cell has the stored value in its own format
  // instead of the typed text.
  if (ok) ShowRowFromObject(row);
  return ok;
}

void CZunGridX::RefreshObjectRow(const void* record) {
  const long row = FindRowByParam(reinterpret_cast<CUGCell::Param>(record), -1);
  // A record that this grid does not show is passed over.
  if (row < 0) return;
  // With 0 and no text the cell is shown from the record, where OnEditFinish passes 1 and a text
  // to store one.
  for (int c = 0; c < GetNumberCols(); ++c) ApplyEditedValue(c, row, 0, false, {}, true);
  RedrawRow(row);
}

// Numbers the rows 1, 2, 3 in the sequence of their present order numbers, without moving them:
// orders 5, 2 and 9 become 2, 1 and 3. The given column is the one whose cells refer to the
// objects.
void CZunGridX::RenumberOrders(int col) {
  const int orderCol = GetRowNumberColumn();
  if (orderCol < 0) return;
  struct Order {
    double number;
    long row;
    CUGCell::Param object;
  };
  std::vector<Order> orders;
  for (long r = 0; r < GetNumberRows(); ++r) {
    CUGCell cell;
    GetCell(orderCol, r, &cell);
    // Rows whose order cell holds no number take no part.
    if (cell.HasNumber()) orders.push_back({cell.GetNumber(), r, GetCellParam(col, r)});
  }
  // The sort promises nothing for equal numbers, so two rows with the same order may come out
  // either way round.
  std::sort(orders.begin(), orders.end(), [](const Order& a, const Order& b) { return a.number < b.number; });
  int next = 1;
  for (const Order& o : orders) {
    SetObjectOrder(o.row, o.object, next);
    QuickSetNumber(orderCol, o.row, next++);
    RedrawCell(orderCol, o.row);
  }
}

// Moves each order from fromOrder upwards by one, in the object and in the cell. Opening a place
// at 3 turns 1, 2, 3, 4 into 1, 2, 4, 5, and exceptRow can then take the 3. Rows without an object
// keep their number.
void CZunGridX::ShiftOrders(long exceptRow, int fromOrder, bool increase, int col) {
  const int orderCol = GetRowNumberColumn();
  if (orderCol < 0) return;
  for (long r = 0; r < GetNumberRows(); ++r) {
    if (r == exceptRow) continue;
    // Every row is read, few are written: the order cell is read in place.
    const CUGCell* cell = PeekCell(orderCol, r);
    if (cell == nullptr || !cell->HasNumber() || cell->GetNumber() < fromOrder) continue;
    const CUGCell::Param object = GetCellParam(col, r);
    if (object == 0) continue;
    // The number is taken out before the writes below, as the cell is only looked at in place.
    const int order = static_cast<int>(cell->GetNumber()) + (increase ? 1 : -1);
    SetObjectOrder(r, object, order);
    QuickSetNumber(orderCol, r, order);
    RedrawCell(orderCol, r);
  }
}

// Writes the row's position plus one into its order cell and leaves the objects alone. The
// direction changes only the sequence of writing: three rows from the bottom are written 3, 2, 1.
void CZunGridX::ResetRowNumbers(bool fromBottom) {
  const int orderCol = GetRowNumberColumn();
  if (orderCol < 0) return;
  const long rows = GetNumberRows();
  for (long i = 0; i < rows; ++i) {
    const long r = fromBottom ? rows - 1 - i : i;
    QuickSetNumber(orderCol, r, static_cast<double>(r + 1));
  }
}

bool CZunGridX::IsColumnFixable(int col) {
  // The smallest int stands for the current column. A highlighted whole row has no single column
  // to ask about, so the answer is no.
  if (col == static_cast<int>(0x80000000u)) {
    if (IsHighlightRow()) return false;
    col = GetCurrentCol();
  }
  const _COLATTRIBUTE* column = GetColumn(GetSheetNumber(), col);
  return column && column->fixKind != 0;
}

// Works out what the fix command would do now and keeps it in m_fixAction, so that OnEditFix does
// what the command's text last announced. A row without an object returns the untouched state with
// an empty subject, by which OnUpdateFix knows to leave the text alone.
CZunGridX::FixState CZunGridX::OnUpdateEditFix() {
  FixState state;
  if (!RowHasObject(GetCurrentRow())) return state;
  state.subject = LayerText(kZunCellSubjectId);
  int c1, c2;
  long r1, r2;
  int blocks = 0;
  for (int r = EnumFirstBlock(&c1, &r1, &c2, &r2); r == UG_SUCCESS; r = EnumNextBlock(&c1, &r1, &c2, &r2)) ++blocks;
  // The counting loop has moved the corners on, so the first block is read again before it is
  // tested for being one cell.
  EnumFirstBlock(&c1, &r1, &c2, &r2);
  const bool single = !HasSelection() || (blocks == 1 && c1 == c2 && r1 == r2);
  bool found = false;
  if (single && !IsHighlightRow()) {
    const int col = GetCurrentCol();
    if (IsColumnFixable(col)) {
      found = true;
      state.subject = QuickGetText(col, -1);
      // The command offers the opposite of the cell's present flag.
      state.fix = !GetCellFixFlag(GetCurrentRow(), col);
    }
  } else {
    bool allFixed = true;
    int col;
    long row;
    for (int r = EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = EnumNextSelected(&col, &row)) {
      if (!IsColumnFixable(col)) continue;
      found = true;
      allFixed = allFixed && GetCellFixFlag(row, col);
    }
    // The command releases only when each fixable cell in the selection is fixed already; one
    // fixed and one free cell are both fixed.
    state.fix = !(found && allFixed);
  }
  m_fixAction = state.fix;
  state.enabled = found;
  state.checked = found && !state.fix;
  return state;
}

void CZunGridX::OnUpdateFix(HxCmdState* state) {
  const FixState fix = OnUpdateEditFix();
  state->Enable(fix.enabled);
  state->SetCheck(fix.checked);
  if (fix.subject.empty()) return;  // no object in the row: the text stays
  const bool ribbon = state->kind == 3;
  const int id = ribbon ? (fix.fix ? kZunFixRibbonId : kZunUnfixRibbonId) : (fix.fix ? kZunFixMenuId : kZunUnfixMenuId);
  state->SetText(ZunFormat(LayerText(id), fix.subject));
}

void CZunGridX::OnUpdateEditClear(HxCmdState* state) {
  if (RowHasObject(GetCurrentRow())) CHxGrid::OnUpdateEditClear(state);
  else state->Enable(false);
}

void CZunGridX::OnEditCut() {
  OnEditCopy();
  OnEditClear();
}

void CZunGridX::OnUpdateEditCut(HxCmdState* state) {
  state->Enable(RowHasObject(GetCurrentRow()) && !IsHighlightRow() && IsCellEditableAt(GetCurrentCol(), GetCurrentRow()));
}

void CZunGridX::OnUpdateEditPaste(HxCmdState* state) {
  state->Enable(true);
  const std::vector<std::int32_t> words = GetClipboardIds();
  // The first word is not an object id, so at least two are needed to speak of objects.
  if (words.size() < 2) return;  // no object ids: text pastes
  if (!IsEditable() || !m_host) {
    state->Enable(false);
    return;
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    const long web = m_host->GetWebIdOfObject(words[i]);
    // An id that the document does not know makes the whole clipboard useless here, so it is
    // emptied as well.
    if (web == -1) {
      GetClipboard()->Clear();
      state->Enable(false);
      return;
    }
    // Web 0 is accepted in any web; a single object of another web turns the command off for the
    // whole set.
    if (web != 0 && web != m_host->GetCurrentWebId()) {
      state->Enable(false);
      return;
    }
  }
}

void CZunGridX::OnUpdateLockFrame(HxCmdState* state) {
  const bool locked = IsFrameLocked();
  state->SetCheck(locked);
  int col = 0;
  long row = 0;
  EnumFirstSelected(&col, &row);
  // With nothing selected both values stay 0, which counts as the top left cell. There is no row
  // above or column before it to lock, so the command is off.
  state->Enable(RowHasObject(GetCurrentRow()) && !IsHighlightRow() && !(col == 0 && row == 0));
  const bool menu = state->kind == 1;
  const int id = menu ? (locked ? kZunUnlockFrameMenuId : kZunLockFrameMenuId)
                      : (locked ? kZunUnlockFrameBarId : kZunLockFrameBarId);
  state->SetText(LayerText(id));
}

void CZunGridX::OnUpdateFindCurrentColumn(HxCmdState* state) { state->Enable(RowHasObject(GetCurrentRow())); }

void CZunGridX::OnSelectRow() {
  ClearSelections();
  SelectRowAt(GetCurrentRow());
}

// Fixes or releases the selected cells as OnUpdateEditFix last decided, passing over columns that
// cannot be fixed.
void CZunGridX::OnEditFix() {
  int col;
  long row;
  for (int r = EnumFirstSelected(&col, &row); r == UG_SUCCESS; r = EnumNextSelected(&col, &row))
    if (IsColumnFixable(col)) SetCellFixFlag(m_fixAction, row, col);
}

void CZunGridX::OnRefresh() {
  // A lone row without an object is the placeholder and must not be filled from a record.
  if (!(GetNumberRows() > 1 || (GetNumberRows() == 1 && RowHasObject(0)))) return;
  // Painting is held back while the cells change and must be turned on again at the end.
  SetPaintMode(false);
  RenumberOrders(-1);
  for (long r = 0; r < GetNumberRows(); ++r)
    for (int c = 0; c < GetNumberCols(); ++c) ApplyEditedValue(c, r, 0, false, {}, true);
  SetPaintMode(true);
}

// Each id must be known and belong to the current web or to web 0. Without a host nothing can be
// pasted; an empty list passes.
bool CZunGridX::CanPasteObjects(const std::vector<long>& ids) {
  if (!m_host) return false;
  for (long id : ids) {
    const long web = m_host->GetWebIdOfObject(id);
    if (web == -1 || (web != 0 && web != m_host->GetCurrentWebId())) return false;
  }
  return true;
}

// ---- CZunDlgGrid

void CZunDlgGrid::SetColumns(std::vector<_COLATTRIBUTE> columns, int lockedColumns) {
  // The columns are only stored here; OnSetup builds the grid from them.
  m_columns = std::move(columns);
  m_lockedColumns = lockedColumns;
}

const _COLATTRIBUTE* CZunDlgGrid::GetColumn(int col) const {
  return col >= 0 && col < static_cast<int>(m_columns.size()) ? &m_columns[col] : nullptr;
}

void CZunDlgGrid::OnSetup() {
  CHxGrid::OnSetup();
  SetNumberCols(static_cast<int>(m_columns.size()));
  // The columns must exist before the first of them can be locked.
  if (m_lockedColumns > 0) LockColumns(m_lockedColumns);
  SetupColumnHeadings();
}

void CZunDlgGrid::SetupColumnHeadings() {
  SetDefColWidth(kZunMinColumnWidth);
  int headingHeight = GetTH_Height();
  // Rows start from the margins and not from the default height: a margin of 3 gives 26, until a
  // tall heading changes it.
  int rowHeight = 2 * GetVerticalMargin() + 20;
  for (int col = 0; col < static_cast<int>(m_columns.size()); ++col) {
    ZunSetupHeading(*this, m_columns[col], col, &headingHeight, &rowHeight);
    SetupColumnDefault(col);
  }
  SetTopHeadingHeight(headingHeight);
  for (long r = 0; r < GetNumberRows(); ++r) SetRowHeight(r, rowHeight);
  SetDefRowHeight(rowHeight);
}

void CZunDlgGrid::SetupColumnDefault(int col) {
  if (col < 0 || col >= static_cast<int>(m_columns.size())) return;
  _COLATTRIBUTE& column = m_columns[col];
  std::wstring supplied;
  if (column.cellType == UGCT_DROPLIST && column.entries == 0) GetDropListEntries(col, &supplied);
  // The last argument marks this as no view, so the described decimals are used without asking for
  // stored digits.
  ZunSetupDefault(*this, column, col, supplied, false);
}

}  // namespace dw
