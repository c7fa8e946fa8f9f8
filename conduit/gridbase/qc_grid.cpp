// The catalogue editors' grid base: the grid control, its in-cell editor, tabs and row rules.
#include "conduit/gridbase/qc_grid.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "base/text/format.h"
#include "base/text/number_text.h"
#include "grid/ug_clipboard.h"
#include "platform/text/codepage.h"

namespace dw::qcgrid {

namespace {

// Builds grid sheets from column definition tables and carries typed or pasted values through to
// virtual hooks that a derived grid overrides to store them. A typed text is checked in
// OnEditFinish, parsed by SetCellValue according to its column and handed to a Commit hook;
// PasteCell feeds the same SetCellValue. The current tab's position selects the column table,
// column count, sort and lock state. The column tables and sheet count have to be set before
// OnSetup, which lays the sheets out from them. Row commands work on selection blocks that include
// column 0, and a refused edit leaves a flag that the next Enter character reads.
constexpr int kQcRowHeadingWidth = 25;
constexpr uint32_t kQcSysWindow = 0xFFFFFF, kQcSysWindowText = 0x000000;
// Colours are stored as 0xBBGGRR, like kQcBlue: 0xD77800 is red 0, green 0x78, blue 0xD7.
constexpr uint32_t kQcSysHighlight = 0xD77800, kQcSysHighlightText = 0xFFFFFF;

// Copies the value in the machine's own byte order, which QcBytesInt32 reads back the same way.
std::string QcInt32Bytes(int32_t value) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// Fewer than 4 bytes give false and leave value untouched; bytes beyond the fourth are ignored.
bool QcBytesInt32(const std::string& bytes, int32_t& value) {
  if (bytes.size() < 4) return false;
  std::memcpy(&value, bytes.data(), 4);
  return true;
}

// Works as QcBytesInt32 does, with 8 bytes as the least length.
bool QcBytesDouble(const std::string& bytes, double& value) {
  if (bytes.size() < 8) return false;
  std::memcpy(&value, bytes.data(), 8);
  return true;
}

// Cuts the decoded text at its first null, so the terminator that CopyCell appends does not end up
// in a cell. A block without a null is taken whole.
std::wstring QcBytesText(const std::string& bytes) {
  std::wstring text = dw::platform::text::FromUtf16Le(bytes);
  if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
  return text;
}

}  // namespace

// ---- CQcEdit

bool CQcEdit::EndKey(int key, bool shift, bool singleLine, int* col, long* row) const {
  // Without a grid both counts are 0, so from a column of 0 or more Tab and Enter to the right
  // find no next cell, and the width loop below does not touch m_grid.
  const int cols = m_grid ? m_grid->GetNumberCols() : 0;
  const long rows = m_grid ? m_grid->GetNumberRows() : 0;
  switch (key) {
    case kQcKeyTab:
      *col += shift ? -1 : 1;
      // Tab neither wraps to another row nor skips hidden columns: with 5 columns, Tab from column
      // 4 gives 5 and so -1, and Shift+Tab from column 0 gives -1 directly.
      if (*col < 0 || *col >= cols) *col = -1;
      return true;
    case kQcKeyEscape:
      *col = -1;
      return true;
    case kQcKeyUp:
    case kQcKeyDown:
      // In an editor that has grown taller, Up and Down do not end the edit.
      if (!singleLine) return false;
      *row += key == kQcKeyUp ? -1 : 1;
      // The row is left out of range here; callers have to test col for -1 before they use row.
      if (*row < 0 || *row >= rows) *col = -1;
      return true;
    case kQcKeyReturn:
      // Enter directions: 0 left, 1 right, 2 up, 3 down. Another value still ends the edit, but
      // leaves col and row as they were, so editing continues in the same cell.
      switch (m_enter) {
        case 0:
          if (--*col < 0) *col = -1;
          break;
        case 1: {
          // Columns of zero width are stepped over: with widths 65, 0, 65, Enter in column 0 goes
          // on in column 2. If only hidden columns follow, the edit ends with -1.
          int next = *col + 1;
          while (next < cols && m_grid->GetColWidth(next) <= 0) ++next;
          *col = next < cols ? next : -1;
          break;
        }
        case 2:
          if (--*row < 0) *col = -1;
          break;
        case 3:
          if (++*row >= rows) *col = -1;
          break;
        default: break;
      }
      return true;
    default: return false;
  }
}

// ---- CQcGrid

CQcGrid::CQcGrid()
    : m_editor(this),
      m_window(kQcSysWindow),
      m_windowText(kQcSysWindowText),
      m_highlight(kQcSysHighlight),
      m_highlightText(kQcSysHighlightText) {}

CQcGrid::~CQcGrid() = default;

void CQcGrid::OnSetup() {
  // The font is added once; running set-up again reuses its index.
  if (m_font < 0) m_font = AddFont(L"Sans", 9, 400);
  SetDefFont(m_font);
  m_editor.Attach(this);
  SetNewEditClass(&m_editor);
}

// ---- CQcTab

void CQcTab::SetTabState(int index, long id, int table, int value, int colCount) {
  // Positions outside 0 to 63 are ignored here, and the getters answer them with fixed defaults.
  if (!Valid(index)) return;
  m_id[index] = static_cast<int>(id);
  m_table[index] = table;
  m_value[index] = value;
  m_colCount[index] = colCount;
  // A new tab counts as sorted ascending by column 0, so the first double-click on that heading
  // sorts descending, while one on another heading sorts ascending.
  m_sortCol[index] = 0;
  m_sortAsc[index] = true;
  // A new tab starts as locked, so the first OnToggleLock sets the locked columns and rows to 0.
  m_locked[index] = true;
}

int CQcTab::DeleteTab(long id) {
  // The position is looked up before the base class removes the tab, because afterwards the id no
  // longer leads to it.
  const int index = GetTabIndex(id);
  if (CUGTab::DeleteTab(id) != UG_SUCCESS) return UG_ERROR;
  // The state of the following tabs moves down one position; the panes-locked flags stay where
  // they are.
  for (int i = std::max(index, 0); i + 1 < kMaxTabs; ++i) {
    // Deleting position 1 moves the state of 2 to 1, of 3 to 2, and so on. Position 63 has no
    // successor and keeps its old values, so a tab added later needs its own SetTabState. A new
    // per-tab array has to be considered here too.
    m_id[i] = m_id[i + 1];
    m_table[i] = m_table[i + 1];
    m_value[i] = m_value[i + 1];
    m_colCount[i] = m_colCount[i + 1];
    m_sortCol[i] = m_sortCol[i + 1];
    m_sortAsc[i] = m_sortAsc[i + 1];
  }
  return UG_SUCCESS;
}

// ---- CQcCmnGrid: set-up

CQcCmnGrid::CQcCmnGrid(QcGridProfile profile) : m_profile(std::move(profile)) {
  m_editor.SetEnterDirection(m_enterDirection);
}

CQcCmnGrid::~CQcCmnGrid() = default;

// Replacing the tables invalidates references from GetColumnTable and pointers from ColumnDef, so
// neither may be kept across this call.
void CQcCmnGrid::SetColumnTables(std::vector<std::vector<QcColumnDef>> tables, std::vector<int> lockedColumns) {
  m_tables = std::move(tables);
  m_lockedColumns = std::move(lockedColumns);
  // Keeps one count per table: three tables with the single count 1 become 1, 0, 0, and surplus
  // counts are dropped.
  m_lockedColumns.resize(m_tables.size(), 0);
}

// An index outside the tables yields a shared empty table, so callers see zero columns and need no
// check of their own.
const std::vector<QcColumnDef>& CQcCmnGrid::GetColumnTable(int table) const {
  static const std::vector<QcColumnDef> none;
  return table >= 0 && table < static_cast<int>(m_tables.size()) ? m_tables[table] : none;
}

// Null for an unknown table or column, including the row heading at column -1; callers have to
// test it.
const QcColumnDef* CQcCmnGrid::ColumnDef(int table, int col) const {
  const std::vector<QcColumnDef>& defs = GetColumnTable(table);
  return col >= 0 && col < static_cast<int>(defs.size()) ? &defs[col] : nullptr;
}

// The direction is held twice: OnKeyDown uses the grid's copy for Enter outside an edit, and
// CQcEdit::EndKey the editor's. Setting only one would make Enter behave differently in the two
// states.
void CQcCmnGrid::SetEnterDirection(int direction) {
  m_enterDirection = direction;
  m_editor.SetEnterDirection(direction);
}

int CQcCmnGrid::CurrentTabIndex() const { return m_profile.tabs ? GetTabIndex(GetCurrentTab()) : 0; }

int CQcCmnGrid::CurrentTable() const { return m_profile.tabs ? m_tab.GetTable(CurrentTabIndex()) : 0; }

// With tabs this is the count given to SetTabState, not the size of the table. RefreshRow and the
// Enter key go by it, while SheetSetup creates as many columns as the table has, so the two have
// to agree.
int CQcCmnGrid::CurrentColCount() const {
  return m_profile.tabs ? m_tab.GetColCount(CurrentTabIndex()) : static_cast<int>(GetColumnTable(0).size());
}

void CQcCmnGrid::CreateTabBar() {
  m_tab.SetCtrl(this);
  SetNewTabClass(&m_tab);
}

// Without a measure function the width is estimated at 7 units a character: a six-letter heading
// gives 42.
int CQcCmnGrid::MeasureText(const std::wstring& text) const {
  return m_measure ? m_measure(text) : static_cast<int>(text.size()) * 7;
}

void CQcCmnGrid::BuildMenu() {
  // SheetSetup runs this once per sheet, so the menu is emptied first; otherwise its entries would
  // pile up.
  EmptyMenu();
  for (const UGMenuItem& item : m_profile.menuEdit) AddMenuItem(item);
  // Tested only while the menu is built: a later SetRowsMayBeAdded does not change the entries
  // until SheetSetup runs again.
  if (m_rowsMayBeAdded)
    for (const UGMenuItem& item : m_profile.menuInsert) AddMenuItem(item);
  EnablePopupMenu(true);
}

void CQcCmnGrid::OnSetup() {
  // The base set-up comes first because SheetSetup uses the font index it obtains.
  CQcGrid::OnSetup();
  // The control gets at least one sheet, but with a sheet count of 0 the loop below sets up none.
  SetNumberSheets(std::max(m_sheetCount, 1));
  for (int sheet = 0; sheet < m_sheetCount; ++sheet) SheetSetup(sheet);
}

void CQcCmnGrid::SheetSetup(int sheet) {
  SetSheetNumber(sheet);
  const int table = CurrentTable();
  const std::vector<QcColumnDef>& defs = GetColumnTable(table);
  SetNumberCols(static_cast<int>(defs.size()));
  SetNewEditClass(&m_editor);
  LockColumns(table < static_cast<int>(m_lockedColumns.size()) ? m_lockedColumns[table] : 0);
  SetDefFont(m_font);
  SetSH_Width(kQcRowHeadingWidth);
  // The sort arrow type is registered once and its index shared by all sheets; OnTH_DClicked needs
  // it to mark a heading.
  if (m_sortArrowIndex < 0) m_sortArrowIndex = AddCellType(&m_sortArrow);
  SetMultiSelectMode(1);
  SetCurrentCellMode(2);
  BuildMenu();

  CUGCell gridDefault;
  // The existing default is read, altered and written back, so its other attributes survive.
  GetGridDefault(&gridDefault);
  gridDefault.SetAlignment(UG_ALIGNLEFT);
  // The highlight colours are read at this point; SetHighlightColor afterwards changes only the
  // member until a sheet is set up again.
  gridDefault.SetHBackColor(m_highlight);
  gridDefault.SetHTextColor(m_highlightText);
  SetGridDefault(&gridDefault);

  SetDefColWidth(m_profile.defaultColWidth);
  for (int col = 0; col < static_cast<int>(defs.size()); ++col) {
    const QcColumnDef& def = defs[col];
    const std::wstring heading = Text(def.heading);
    CUGCell head;
    head.SetDataType(UGCELLDATA_STRING);
    head.SetText(heading);
    head.SetAlignment(UG_ALIGNLEFT);
    SetCell(col, -1, &head);
    // With the estimate of 7 a character and the default profile, a heading of 12 characters gives
    // 84 - 15 = 69, and one of 8 gives 41, raised to 65.
    int width = std::max(MeasureText(heading) - m_profile.headingAllowance, m_profile.defaultColWidth);

    CUGCell cell;
    cell.SetCellType(def.cellType);
    if (def.cellType != 0) cell.SetCellTypeEx(def.cellTypeEx);
    if (def.listId != 0) {
      const std::wstring label = Text(def.listId);
      cell.SetLabelText(label);
      // The entries go into m_tables by index because defs is a const view of the same table. The
      // table itself is not resized, so defs and def stay valid. The index is in range, since an
      // unknown table has no columns to loop over.
      m_tables[table][col].entries = SplitDropList(label);
      // List entries get no allowance: one of 12 characters asks for the full 84.
      for (const std::wstring& entry : m_tables[table][col].entries) width = std::max(width, MeasureText(entry));
    }
    cell.SetDataType(def.dataType);
    // Numbers with decimals are aligned right; integer columns are aligned left like text.
    if (def.dataType == UGCELLDATA_NUMBER) {
      cell.SetNumberDecimals(def.decimals);
      cell.SetAlignment(def.decimals != 0 ? UG_ALIGNRIGHT : UG_ALIGNLEFT);
    } else {
      cell.SetAlignment(UG_ALIGNLEFT);
    }
    cell.SetReadOnly(def.readOnly != 0);
    // A read-only drop list keeps the normal text colour; CanPaste and CanDelete likewise do not
    // treat it as closed to changes.
    if (def.readOnly != 0 && def.cellType != UGCT_DROPLIST) cell.SetTextColor(m_readOnlyText);
    SetColDefault(col, &cell);
    SetColWidth(col, width);
  }
}

// ---- rows, keys and kinds

bool CQcCmnGrid::AppendNewRow() {
  AppendRow();
  const long row = GetNumberRows() - 1;
  // The default hook gives the row no key, and OnCharDown refuses typing in a row whose key is 0,
  // so a derived grid has to call SetRowKey once the row has a record.
  OnRowAdded(row);
  RedrawRow(row);
  return true;
}

// A row without a heading cell gives 0, the same answer as a row without a record.
int32_t CQcCmnGrid::GetRowKey(long row) const {
  const CUGCell* cell = PeekCell(-1, row);
  return cell ? static_cast<int32_t>(cell->GetParam()) : 0;
}

void CQcCmnGrid::SetRowKey(long row, int32_t key) { QuickSetParam(-1, row, key); }

// Needs both row highlighting and a block that spans column 0: columns 0 to 5 count, columns 2 to
// 5 do not.
bool CQcCmnGrid::IsRowSelectionActive() const {
  if (!IsHighlightRow()) return false;
  CQcCmnGrid& self = const_cast<CQcCmnGrid&>(*this);
  int c1 = 0, c2 = 0;
  long r1 = 0, r2 = 0;
  for (int ok = self.EnumFirstBlock(&c1, &r1, &c2, &r2); ok == UG_SUCCESS; ok = self.EnumNextBlock(&c1, &r1, &c2, &r2))
    if (c1 <= 0 && c2 >= 0) return true;
  return false;
}

std::vector<long> CQcCmnGrid::SelectedRows() {
  // The set removes duplicates and sorts: blocks of rows 2 to 4 and 3 to 6 give 2, 3, 4, 5, 6.
  // OnEditDelete depends on that order.
  std::set<long> rows;
  int c1 = 0, c2 = 0;
  long r1 = 0, r2 = 0;
  for (int ok = EnumFirstBlock(&c1, &r1, &c2, &r2); ok == UG_SUCCESS; ok = EnumNextBlock(&c1, &r1, &c2, &r2)) {
    if (c1 > 0 || c2 < 0) continue;
    // The ends of a block may come in either order, hence min and max.
    for (long r = std::min(r1, r2); r <= std::max(r1, r2); ++r) rows.insert(r);
  }
  return {rows.begin(), rows.end()};
}

bool CQcCmnGrid::FirstSelected(int* col, long* row) {
  if (EnumFirstSelected(col, row) == UG_SUCCESS) return true;
  return false;
}

int CQcCmnGrid::GetCellKind(const CUGCell& cell) const {
  // The cell type is tested before the data type, so a check box or drop list whose data is a
  // number is not taken for a number cell.
  const int type = BaseCellType(cell.GetCellType());
  if (type == UGCT_DROPLIST) return kQcKindList;
  if (type == UGCT_CHECKBOX) return kQcKindCheck;
  if (cell.GetDataType() == UGCELLDATA_NUMBER) return cell.GetNumberDecimals() > 0 ? kQcKindDouble : kQcKindInteger;
  return kQcKindText;
}

// ---- editing

// Every key goes into a number cell's editor: a key refused while typing would let the digits
// around it join into another number. The whole text is read when the edit ends.
int CQcCmnGrid::OnEditVerify(int col, long row, CGridEdit* edit, wchar_t* vcKey) {
  return CUGCtrl::OnEditVerify(col, row, edit, vcKey);
}

bool CQcCmnGrid::SetCellValue(int sheet, int col, long row, int mode, int32_t key, const std::wstring& text) {
  // Mode 1 stores the text; any other mode shows the record with the given key through
  // RefreshCell. The sheet argument is an index of a column table, as CurrentTable returns it.
  if (mode != 1) return RefreshCell(sheet, col, row, key);
  const QcColumnDef* def = ColumnDef(sheet, col);
  if (!def) return true;
  if (def->dataType == UGCELLDATA_NUMBER && def->decimals != 0) {
    double value = 0;
    // A text that does not parse reaches no Commit hook, yet gives true: false would make
    // PasteCell stop and OnEditFinish report failure.
    if (!dw::ReadTypedDouble(text, def->decimals, value)) return true;
    return CommitDouble(sheet, col, row, value);
  }
  if (def->dataType == UGCELLDATA_NUMBER) {
    int32_t value = 0;
    if (!dw::ReadTypedInt(text, value)) return true;
    return CommitInteger(sheet, col, row, value);
  }
  if (def->dataType == UGCELLDATA_STRING) return CommitText(sheet, col, row, text);
  return true;
}

int CQcCmnGrid::OnEditFinish(int col, long row, CGridEdit* /*edit*/, const std::wstring& text, bool cancelled) {
  // Cleared at the start of the ending, so that a refusal from an earlier edit cannot hold the
  // cursor after this one.
  m_valueRefused = false;
  if (cancelled) return true;
  // A number column takes a number of zero or more; an empty text stores nothing, as before.
  if (const QcColumnDef* number = ColumnDef(CurrentTable(), col);
      number && number->dataType == UGCELLDATA_NUMBER && text.find_first_not_of(L" \t") != std::wstring::npos) {
    double value = 0;
    int32_t whole = 0;
    const bool parsed = number->decimals != 0 ? dw::ReadTypedDouble(text, number->decimals, value)
                                              : dw::ReadTypedInt(text, whole);
    // Refused: the edit ends and the cell keeps the value it had.
    if (!parsed) {
      OnValueRefused(CurrentTable(), col, row, text, Refusal::NotANumber);
      m_valueRefused = true;
      return true;
    }
    // Both branches are compared as double, which holds a 32-bit integer exactly: -3 is refused in
    // either kind of column, and 0 passes.
    if ((number->decimals != 0 ? value : whole) < 0) {
      OnValueRefused(CurrentTable(), col, row, text, Refusal::Negative);
      m_valueRefused = true;
      return true;
    }
  }
  // The commit comes before the cell is written, so a hook that returns false leaves the cell
  // untouched by the code below.
  if (!SetCellValue(CurrentTable(), col, row, 1, 0, text)) return false;
  // Accepted: the cell keeps what was typed (a number with its column's decimals), unless the
  // commit has already shown the record's value there.
  const QcColumnDef* def = ColumnDef(CurrentTable(), col);
  double value = 0;
  int32_t integer = 0;
  if (def && def->dataType == UGCELLDATA_NUMBER && def->decimals != 0 && dw::ReadTypedDouble(text, def->decimals, value))
    QuickSetNumber(col, row, value);
  else if (def && def->dataType == UGCELLDATA_NUMBER && def->decimals == 0 && dw::ReadTypedInt(text, integer))
    QuickSetNumber(col, row, integer);
  else if (def && def->dataType == UGCELLDATA_STRING)
    QuickSetText(col, row, text);
  return true;
}

int CQcCmnGrid::OnCellTypeNotify(long, int, long, long, long) { return false; }

bool CQcCmnGrid::RefreshRow(long row, int mode, int32_t key, const std::wstring& text) {
  bool result = true;
  // With a mode other than 1, each column ends in RefreshCell by default, so a derived grid can
  // fill a whole row by overriding that one hook.
  for (int col = 0; col < CurrentColCount(); ++col) result = SetCellValue(CurrentTable(), col, row, mode, key, text);
  return result;
}

// The defaults from here to AcceptPastedText store nothing and agree to everything; the true from
// a Commit hook is what lets OnEditFinish put the typed value in the cell.
bool CQcCmnGrid::RefreshCell(int, int, long, int32_t) { return true; }
bool CQcCmnGrid::CommitInteger(int, int, long, int32_t) { return true; }
bool CQcCmnGrid::CommitDouble(int, int, long, double) { return true; }
bool CQcCmnGrid::CommitText(int, int, long, const std::wstring&) { return true; }
bool CQcCmnGrid::AcceptPastedInteger(int, long, int32_t) { return true; }
bool CQcCmnGrid::AcceptPastedText(int, long, const std::wstring&) { return true; }

bool CQcCmnGrid::AcceptPastedListIndex(int col, long row, int32_t index) {
  CUGCell cell;
  GetCell(col, row, &cell);
  const auto lines = std::count(cell.GetLabelText().begin(), cell.GetLabelText().end(), L'\n');
  // Entries each end with a newline, so their number is the number of newlines: three entries
  // allow indexes up to 2, and 3 is refused.
  return index <= static_cast<int32_t>(lines) - 1;
}

bool CQcCmnGrid::OnRowAdded(long) { return true; }

std::vector<long> CQcCmnGrid::DeleteRecordsOfRows(const std::vector<long>& rows) {
  std::vector<long> deleted;
  // Row numbers stay valid throughout the loop, because the rows themselves leave the grid only
  // later, in OnEditDelete. A row whose hook returns false is left out of the result and so stays.
  for (long row : rows)
    if (OnRowDeleting(row)) deleted.push_back(row);
  return deleted;
}
bool CQcCmnGrid::OnRowDeleting(long) { return true; }

// ---- clipboard

bool CQcCmnGrid::CopyCell() {
  // The plain text of the selection is taken first and goes to the clipboard together with the
  // private block.
  const std::wstring selection = CreateSelectedString();
  int col = 0;
  long row = 0;
  if (!FirstSelected(&col, &row) || !m_clipboard) return false;
  CUGCell cell;
  GetCell(col, row, &cell);
  std::map<std::string, std::string> blocks;
  switch (GetCellKind(cell)) {
    case kQcKindInteger: {
      int32_t value = 0;
      // A text that is not a number ends the copy before SetBlocks, so the clipboard keeps its
      // content.
      if (!zun_get_int(cell.GetText().c_str(), value, true)) return false;
      blocks[FormatName("integer")] = QcInt32Bytes(value);
      break;
    }
    case kQcKindDouble: {
      double value = 0;
      if (!zun_get_double(cell.GetText().c_str(), cell.GetNumberDecimals(), value, true, nullptr)) return false;
      std::string bytes(8, '\0');
      std::memcpy(bytes.data(), &value, 8);
      blocks[FormatName("double")] = bytes;
      break;
    }
    // Text, list and check cells are written as UTF-16LE with a two-byte terminator: "AB" becomes
    // 41 00 42 00 00 00.
    default: blocks[FormatName("string")] = dw::platform::text::ToUtf16Le(cell.GetText()) + std::string(2, '\0');
  }
  if (!m_clipboard->SetBlocks(blocks, &selection)) return false;
  ClearSelections();
  RedrawAll();
  return true;
}

bool CQcCmnGrid::CanPaste() {
  const long rows = GetNumberRows();
  // An empty grid has no cell to paste into, so only copied rows count, and only while rows may be
  // added.
  if (m_rowsMayBeAdded && rows == 0) return !IsRowClipboardEmpty();
  if (rows == 0) return false;
  if (IsHighlightRow()) return m_rowsMayBeAdded && !IsRowClipboardEmpty();
  if (!m_clipboard) return false;
  static constexpr const char* kKinds[] = {"string", "integer", "double", "combo", "checkbox"};
  static constexpr int kKindOf[] = {kQcKindText, kQcKindInteger, kQcKindDouble, kQcKindList, kQcKindCheck};
  int clipKind = -1;
  // The first format present in the order of kKinds decides: with both "string" and "integer" on
  // the clipboard, the content counts as text.
  for (int i = 0; i < 5 && clipKind < 0; ++i)
    if (m_clipboard->HasFormat(FormatName(kKinds[i]))) clipKind = kKindOf[i];
  if (clipKind < 0) return false;
  int col = 0;
  long row = 0;
  if (EnumFirstSelected(&col, &row) != UG_SUCCESS) return true;
  std::string bytes;
  do {
    CUGCell cell;
    GetCell(col, row, &cell);
    const int kind = GetCellKind(cell);
    // One selected cell of another kind is enough to refuse the whole paste.
    if (kind != clipKind) return false;
    const int type = BaseCellType(cell.GetCellType());
    // Read-only cells refuse a paste, except drop lists and check boxes.
    if (cell.GetReadOnly() && type != UGCT_DROPLIST && type != UGCT_CHECKBOX) return false;
    int32_t value = 0;
    // From here on the derived grid may veto the clipboard's value for each selected cell, and one
    // veto refuses the paste. Doubles have no such hook and pass on kind and read-only state
    // alone.
    if (kind == kQcKindInteger && m_clipboard->GetBlock(FormatName("integer"), &bytes) && QcBytesInt32(bytes, value) &&
        !AcceptPastedInteger(col, row, value))
      return false;
    if (kind == kQcKindCheck && m_clipboard->GetBlock(FormatName("checkbox"), &bytes) && QcBytesInt32(bytes, value) &&
        !AcceptPastedInteger(col, row, value))
      return false;
    if (kind == kQcKindText && m_clipboard->GetBlock(FormatName("string"), &bytes) &&
        !AcceptPastedText(col, row, QcBytesText(bytes)))
      return false;
    if (kind == kQcKindList && m_clipboard->GetBlock(FormatName("combo"), &bytes) && QcBytesInt32(bytes, value) &&
        !AcceptPastedListIndex(col, row, value))
      return false;
  } while (EnumNextSelected(&col, &row) == UG_SUCCESS);
  return true;
}

bool CQcCmnGrid::PasteCell() {
  int col = 0;
  long row = 0;
  if (!m_clipboard || EnumFirstSelected(&col, &row) != UG_SUCCESS) return false;
  CUGCell first;
  GetCell(col, row, &first);
  // The first selected cell decides which block is read; a drop-list cell reads "string" here.
  const int kind = GetCellKind(first);
  const char* format = kind == kQcKindInteger ? "integer" : kind == kQcKindDouble ? "double"
                       : kind == kQcKindCheck ? "checkbox" : "string";
  std::string bytes;
  if (!m_clipboard->GetBlock(FormatName(format), &bytes)) return false;
  int32_t integer = 0;
  double real = 0;
  std::wstring text;
  if (kind == kQcKindInteger || kind == kQcKindCheck) {
    if (!QcBytesInt32(bytes, integer)) return false;
    // The value is also kept as text, because SetCellValue takes text and parses it again for the
    // column.
    text = FormatW(L"%d", integer);
  } else if (kind == kQcKindDouble) {
    if (!QcBytesDouble(bytes, real)) return false;
    // Thirteen decimals carry the value: 0.25 becomes "0.2500000000000", which SetCellValue then
    // reads with the column's own decimals.
    text = FormatW(L"%.*f", 13, real);
  } else {
    text = QcBytesText(bytes);
  }
  // The cells to paste into, gathered first: applying a value may redraw or renumber.
  std::vector<std::pair<int, long>> cells{{col, row}};
  while (EnumNextSelected(&col, &row) == UG_SUCCESS) {
    CUGCell cell;
    GetCell(col, row, &cell);
    // Selected cells of a kind other than the first one's are passed over.
    if (GetCellKind(cell) == kind) cells.emplace_back(col, row);
  }
  SetPaintMode(false);
  for (const auto& [c, r] : cells) {
    // Unlike OnEditFinish, the cell is written before the commit, so a hook that shows the
    // record's value in the cell has the last word.
    if (kind == kQcKindInteger) QuickSetNumber(c, r, integer);
    else if (kind == kQcKindCheck) QuickSetBool(c, r, integer != 0);
    else if (kind == kQcKindDouble) QuickSetNumber(c, r, real);
    else QuickSetText(c, r, text);
    // A refused value ends the loop but keeps the cells already pasted. It has to be a break, not
    // a return, because painting is switched on again below.
    if (!SetCellValue(CurrentTable(), c, r, 1, 0, text)) break;
  }
  ClearSelections();
  SetPaintMode(true);
  return true;
}

// ---- commands

bool CQcCmnGrid::CanDelete() const {
  if (GetNumberRows() == 0) return false;
  if (IsHighlightRow()) return m_rowsMayBeAdded;
  CUGCell cell;
  // Read-only state and type come from the column's default, not from the current cell.
  GetColDefault(GetCurrentCol(), &cell);
  const int type = BaseCellType(cell.GetCellType());
  return !cell.GetReadOnly() || type == UGCT_DROPLIST || type == UGCT_CHECKBOX;
}

// Stores nothing itself: it opens an edit with an empty text, and OnEditFinish handles the result
// when that edit ends. If the edit is cancelled, nothing is committed.
void CQcCmnGrid::ClearCurrentCell() {
  StartEditWithText(std::wstring());
  RedrawAll();
  ClearSelections();
}

void CQcCmnGrid::OnEditDelete() {
  if (!CanDelete()) return;
  // Row highlighting alone is not enough to delete rows: without a selected block across column 0
  // the current cell is cleared instead.
  if (!IsRowSelectionActive()) {
    ClearCurrentCell();
    return;
  }
  // Only the rows whose record the concrete grid deleted leave the grid: a refused deletion
  // keeps its record and its row.
  const std::vector<long> rows = DeleteRecordsOfRows(SelectedRows());
  long removed = 0;
  SetPaintMode(false);
  ClearSelections();
  // Each removal moves the later rows up by one, so the count removed so far is subtracted: rows
  // 2, 5, 6 are deleted as 2, 4, 4. This is right only if DeleteRecordsOfRows returns ascending
  // rows.
  for (long row : rows) DeleteRow(row - removed++);
  SetPaintMode(true);
  RedrawAll();
}

void CQcCmnGrid::OnUpdateEditDelete(CQcCmdUI& ui) const {
  ui.Enable(CanDelete());
  if (ui.enabled) ui.SetText(Text(IsHighlightRow() ? m_profile.idsDeleteRow : m_profile.idsClearValue));
}

void CQcCmnGrid::OnEditCopy() {
  if (IsHighlightRow()) {
    if (m_clipboard) m_clipboard->SetText(CreateSelectedString());
    // Emptied before the loop so that a copy replaces the rows of the previous one. The selection
    // is left standing, which OnEditCut needs.
    ClearRowClipboard();
    for (long row : SelectedRows()) CopyRowToRowClipboard(row);
    return;
  }
  CopyCell();
}

void CQcCmnGrid::OnUpdateEditCopy(CQcCmdUI& ui) const { ui.Enable(m_rowsMayBeAdded && GetNumberRows() > 0); }

void CQcCmnGrid::OnEditCut() {
  if (!CanDelete()) return;
  if (IsHighlightRow()) {
    // Copying comes first, since deleting removes the rows; OnEditDelete then finds the same rows
    // still selected.
    OnEditCopy();
    OnEditDelete();
    return;
  }
  // CopyCell may clear the selection, but ClearCurrentCell works on the current cell and does not
  // need it.
  CopyCell();
  ClearCurrentCell();
}

void CQcCmnGrid::OnUpdateEditCut(CQcCmdUI& ui) const { ui.Enable(CanDelete()); }

void CQcCmnGrid::OnEditPaste() {
  if (!CanPaste()) return;
  if (IsHighlightRow()) {
    // -1 stands for a grid without rows, where there is no current row to paste at.
    PasteRowClipboardAt(GetNumberRows() > 0 ? GetCurrentRow() : -1);
    return;
  }
  if (GetNumberRows() == 0) {
    PasteRowClipboardAt(-1);
    return;
  }
  PasteCell();
  ClearSelections();
}

void CQcCmnGrid::OnUpdateEditPaste(CQcCmdUI& ui) { ui.Enable(CanPaste()); }

void CQcCmnGrid::OnToggleLock() {
  const int index = CurrentTabIndex();
  if (!m_tab.GetPanesLocked(index)) {
    int col = 0;
    long row = 0;
    if (!FirstSelected(&col, &row)) col = GetCurrentCol(), row = GetCurrentRow();
    // The arguments are counts, so what lies before the cell is locked: a cell in column 2, row 3
    // locks columns 0 and 1 and rows 0 to 2.
    LockColumns(col);
    LockRows(static_cast<int>(row));
  } else {
    LockColumns(0);
    LockRows(0);
  }
  // The flag belongs to the tab position, and DeleteTab does not move it when a tab before it
  // goes.
  m_tab.SetPanesLocked(index, !m_tab.GetPanesLocked(index));
  RedrawAll();
}

void CQcCmnGrid::OnUpdateToggleLock(CQcCmdUI& ui) {
  int col = 0;
  long row = 0;
  // The cell at column 0, row 0 has nothing before it to lock, so the command is disabled there.
  if (GetNumberRows() == 0 || IsHighlightRow() || !FirstSelected(&col, &row) || (col == 0 && row == 0)) {
    ui.Enable(false);
    return;
  }
  ui.Enable(true);
  ui.SetText(Text(m_tab.GetPanesLocked(CurrentTabIndex()) ? m_profile.idsUnlockPanes : m_profile.idsLockPanes));
}

void CQcCmnGrid::OnEditFind() {
  // The search scope is set before the dialog opens each time, because OnFindInColumn leaves it on
  // a single column.
  FindInAllCols(true);
  FindDialog(Text(m_profile.idsFindTitle), Text(m_profile.idsFindNotFound), 0);
}

void CQcCmnGrid::OnFindInColumn() {
  FindInAllCols(false);
  FindDialog(Text(m_profile.idsFindTitle), Text(m_profile.idsFindNotFound), 0);
}

void CQcCmnGrid::OnUpdateEditFind(CQcCmdUI& ui) const { ui.Enable(GetNumberRows() > 0); }
void CQcCmnGrid::OnUpdateFindInColumn(CQcCmdUI& ui) const { ui.Enable(GetNumberRows() > 0); }

void CQcCmnGrid::OnSelectAll() {
  ClearSelections();
  // The range includes both ends: 5 columns and 10 rows select from 0, 0 to 4, 9.
  if (GetNumberRows() > 0 && GetNumberCols() > 0) SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
  RedrawAll();
}

void CQcCmnGrid::OnUpdateSelectAll(CQcCmdUI& ui) const { ui.Enable(GetNumberRows() > 0); }

void CQcCmnGrid::OnSelectRow() {
  const long row = GetCurrentRow();
  // Has to be read before ClearSelections, since the answer depends on the selected blocks.
  const bool active = IsRowSelectionActive();
  ClearSelections();
  if (!active) SetHighlightRow(true);
  // Starting at column 0 is what makes SelectedRows and IsRowSelectionActive recognise the block
  // as a row.
  SelectRange(0, row, GetNumberCols() - 1, row);
  GotoRow(row);
  RedrawAll();
}

void CQcCmnGrid::OnUpdateSelectRow(CQcCmdUI& ui) const { ui.Enable(GetNumberRows() > 0); }

void CQcCmnGrid::OnInsertRow() {
  if (!m_rowsMayBeAdded) return;
  long target = GetCurrentRow();
  if (IsHighlightRow()) {
    int c1 = 0, c2 = 0;
    long r1 = 0, r2 = 0;
    for (int ok = EnumFirstBlock(&c1, &r1, &c2, &r2); ok == UG_SUCCESS; ok = EnumNextBlock(&c1, &r1, &c2, &r2))
      target = std::max(r1, r2);
  }
  if (GetNumberRows() == 0) {
    // An empty grid gets its first row by setting the count, and the new row is then row 0.
    SetNumberRows(1);
    target = 0;
  } else {
    InsertRow(target);
  }
  // Called after the row exists, as in AppendNewRow, so the hook can set the key of the row it is
  // given.
  OnRowAdded(target);
  RedrawRow(target);
}

void CQcCmnGrid::OnUpdateInsertRow(CQcCmdUI& ui) const { ui.Enable(m_rowsMayBeAdded); }

void CQcCmnGrid::OnUpdateDeleteRows(CQcCmdUI& ui) const {
  ui.Enable(m_rowsMayBeAdded && GetNumberRows() > 0 && IsHighlightRow());
}

void CQcCmnGrid::OnUpdatePercolationRatio(CQcCmdUI& ui) {
  ui.Enable(false);
  if (GetNumberRows() == 0 || IsHighlightRow()) return;
  // Counted back from the end: 20 columns and the default 15 give column 5. The command is enabled
  // if at least one selected cell lies in that column.
  const int target = CurrentColCount() - m_profile.percolationFromEnd;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (col == target) return ui.Enable(true);
}

// True means that the id is known, not that something changed: OnInsertRow, for example, returns
// at once when rows may not be added.
bool CQcCmnGrid::RunCommand(int id) {
  switch (id) {
    case kQcCmdCut: OnEditCut(); break;
    case kQcCmdCopy: OnEditCopy(); break;
    case kQcCmdPaste: OnEditPaste(); break;
    case kQcCmdDelete: OnEditDelete(); break;
    case kQcCmdSelectAll: OnSelectAll(); break;
    case kQcCmdSelectRow: OnSelectRow(); break;
    case kQcCmdFindAll: OnEditFind(); break;
    case kQcCmdFindColumn: OnFindInColumn(); break;
    case kQcCmdLockPanes: OnToggleLock(); break;
    case kQcCmdInsertRow: OnInsertRow(); break;
    default: return false;
  }
  return true;
}


// ---- keys and the mouse

void CQcCmnGrid::OnKeyDown(int* vcKey, bool processed) {
  // Setting the key to 0 below marks it as used up; where a branch returns without doing so, the
  // key is passed on unchanged.
  if (processed) return;
  const int cols = CurrentColCount();
  const long rows = GetNumberRows();
  const int col = GetCurrentCol();
  const long row = GetCurrentRow();
  switch (*vcKey) {
    case kQcKeyReturn:
      if (rows == 0) return;
      // Enter in the last cell, such as column 2, row 3 of a grid of 3 columns and 4 rows, appends
      // a row if that is allowed. This comes before the direction is looked at.
      if (col >= cols - 1 && row >= rows - 1) {
        if (m_rowsMayBeAdded) {
          AppendNewRow();
          *vcKey = 0;
        }
        return;
      }
      if (m_enterDirection == 1) {
        // From the last column, direction 1 goes on at the start of the next row, which exists
        // because the last cell was handled above.
        if (col >= cols - 1) GotoCell(0, row + 1);
        else GotoCell(col + 1, row);
        *vcKey = 0;
        return;
      }
      // Directions other than 1 all move down here, unlike in the editor, and in the last row
      // append a new one.
      if (row >= rows - 1) {
        if (m_rowsMayBeAdded) {
          AppendNewRow();
          *vcKey = 0;
        }
        return;
      }
      GotoCell(col, row + 1);
      *vcKey = 0;
      return;
    case kQcKeyDelete:
      OnEditDelete();
      *vcKey = 0;
      return;
    case kQcKeyInsert:
      if (m_rowsMayBeAdded) OnInsertRow();
      *vcKey = 0;
      return;
    default: break;
  }
  if (CtrlDown()) {
    if (*vcKey == 'C') OnEditCopy(), *vcKey = 0;
    else if (*vcKey == 'V') OnEditPaste(), *vcKey = 0;
    else if (*vcKey == 'X') OnEditCut(), *vcKey = 0;
  }
}

void CQcCmnGrid::OnCharDown(wchar_t* vcKey, bool processed) {
  if (processed) return;
  if (*vcKey == L'\r') {
    // A refused value keeps the cursor on its cell, so that it can be typed again.
    if (m_valueRefused) {
      // The flag holds back one Enter only; the next one moves the cursor again.
      m_valueRefused = false;
      return;
    }
    // An edit ended with Enter: the grid moves on as for Enter outside an edit.
    int key = kQcKeyReturn;
    // OnKeyDown gets a copy of the key, so the caller's character is not set to 0.
    OnKeyDown(&key, false);
    return;
  }
  if (!UGTypedCharacter(*vcKey) || CtrlDown()) return;
  // A row with key 0 has no record to take the value, so typing does not open the editor.
  if (GetNumberRows() <= 0 || GetRowKey(GetCurrentRow()) == 0) return;
  // The key that starts an edit is the editor's first character, whatever it is: a number
  // cell reads the whole text when the edit ends.
  StartEdit(*vcKey);
}

void CQcCmnGrid::OnLClicked(int, long, int updn, bool processed) {
  // A click on a cell ends row highlighting; outside that mode nothing is done here.
  if (updn != 0 || processed || !IsHighlightRow()) return;
  SetHighlightRow(false);
  ClearSelections();
  RedrawAll();
}

void CQcCmnGrid::OnDClicked(int col, long row, bool) {
  if (col < 0 || row < 0) return;
  // The edit starts only if the grid could move to the clicked cell.
  if (GotoCell(col, row) == UG_SUCCESS) StartEdit();
}

void CQcCmnGrid::OnSH_LClicked(int, long row, int updn, bool) {
  if (updn != 1 || row < 0 || row >= GetNumberRows()) return;
  const int last = GetNumberCols() - 1;
  SetHighlightRow(true);
  // Ctrl adds the row to the selection, as nothing is cleared first.
  if (CtrlDown()) {
    GotoRow(row);
    SelectRange(0, row, last, row);
  } else if (ShiftDown()) {
    // The current row is the fixed end of the range and is not moved by this branch: with row 3
    // current, Shift-clicks on 6 and then 1 select 3 to 6 and then 1 to 3.
    const long from = GetCurrentRow();
    ClearSelections();
    SelectRange(0, std::min(from, row), last, std::max(from, row));
  } else {
    ClearSelections();
    GotoRow(row);
    SelectRange(0, row, last, row);
  }
  RedrawAll();
}

void CQcCmnGrid::OnTH_DClicked(int col, long, bool) {
  if (GetNumberRows() < 2 || col < 0) return;
  const int index = CurrentTabIndex();
  const int old = m_tab.GetSortCol(index);
  bool ascending = true;
  // Only a second double-click on the same heading reverses the order; another column starts
  // ascending.
  if (old == col) ascending = !m_tab.GetSortAscending(index);
  // The old heading is reset before the new one is marked; when both are the same column, the
  // other order would wipe out the arrow.
  QuickSetCellType(old, -1, UGCT_NORMAL);
  m_tab.SetSort(index, col, ascending);
  SortBy(col, ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
  QuickSetCellType(col, -1, m_sortArrowIndex);
  // The heading's arrow: 32 while ascending, 16 while descending.
  QuickSetCellTypeEx(col, -1, ascending ? UGCT_SORTARROWDOWN : UGCT_SORTARROWUP);
  RedrawAll();
}

void CQcCmnGrid::OnGetCell(int col, long row, CUGCell* cell) {
  // Marks the current row by altering the cell handed in when it is asked for, so no stored cell
  // has to be updated as the cursor moves.
  if (col == -1 && row >= 0 && row == GetCurrentRow()) cell->SetCellType(UGCT_ARROW);
}

void CQcCmnGrid::OnTabSelected(int id) {
  // A tab's id serves as its sheet number, so the ids given to tabs have to match the sheets.
  if (id != GetSheetNumber()) SetSheetNumber(id);
  RedrawAll();
}

}  // namespace dw::qcgrid
