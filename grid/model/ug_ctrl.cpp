/*
 * Keeps the state of a grid control apart from the window that draws it: sheets, tabs, column and
 * row layout, cells, selection, cursor and the edit in progress. Nearly all calls work on the
 * current sheet, whose rows and cells come from a shared data source or from its own memory. A
 * cell that is not stored is answered from a chain of defaults. Moves and edits first ask an On...
 * hook, which can refuse, then change the state and tell the attached view. Without a view the
 * model works the same and the redraws fall away.
 */
#include "grid/model/ug_ctrl.h"

#include <algorithm>
#include <cwctype>
#include <set>

namespace dw {

namespace {
// Added cell types are numbered from here, above the built-in numbers, which end at 8.
constexpr int kUGAddedTypeBase = 100;
constexpr int kUGDefaultColWidth = 75;
constexpr int kUGDefaultRowHeight = 20;
}  // namespace

// The layout, defaults and cursor of one sheet. The three column arrays hold one entry per column
// and are indexed straight by column number, so code that changes cols has to change them in the
// same step.
struct CUGCtrl::Sheet {
  CUGMem ownMem;
  int source = -1;  // index into the control's data sources, -1: ownMem
  int cols = 1;
  // A minimum or maximum of 0 means that the column has no such limit.
  std::vector<int> widths, minWidths, maxWidths;
  // Holds just the rows whose height was set; the others answer defRowHeight.
  std::map<long, int> heights;
  std::map<int, CUGCell> colDefaults;
  std::map<std::pair<int, long>, CUGCell> headings;  // row < 0
  int defColWidth = kUGDefaultColWidth;
  int defRowHeight = kUGDefaultRowHeight;
  int thRows = 1, thHeight = kUGDefaultRowHeight;
  std::vector<int> thRowHeights{kUGDefaultRowHeight};
  int shCols = 1, shWidth = 40;
  std::vector<int> shColWidths{40};
  int lockedCols = 0, lockedRows = 0;
  int curCol = 0;
  long curRow = 0, topRow = 0;
  // Columns that exist keep their widths. New ones take defColWidth as it stands now, so a later
  // change of the default does not reach them.
  void FitColumnArrays() {
    widths.resize(cols, defColWidth);
    minWidths.resize(cols, 0);
    maxWidths.resize(cols, 0);
  }
};

// Finds the cell an edit moves on to and leaves the cursor alone. Right goes along the row, and
// from the last column to firstCol of the next row; other directions go down in the same column.
// With 3 columns and 5 rows, right from column 2, row 4 with firstCol 1 gives column 1, row 5 and
// the answer that the last row was passed.
int CGridEdit::GetNextCell(int dir, int* col, long* row, int firstCol, long firstRow) const {
  const int cols = m_ctrl ? m_ctrl->GetNumberCols() : 0;
  const long rows = m_ctrl ? m_ctrl->GetNumberRows() : 0;
  if (dir == UG_EDIT_RIGHT && *col + 1 < cols) {
    ++*col;
    return UG_NEXTCELL_SAME_ROW;
  }
  if (dir == UG_EDIT_RIGHT) *col = firstCol;
  // A row above firstRow jumps straight to firstRow. The result is not held below the row count,
  // so the caller has to look at the return value before using it.
  long next = std::max(*row + 1, firstRow);
  *row = next;
  return next >= rows ? UG_NEXTCELL_PAST_LAST_ROW : UG_NEXTCELL_NEXT_ROW;
}

CUGCtrl::CUGCtrl() : m_ownEditor(this) {
  // S() indexes m_sheets, so the first sheet has to exist before the next line.
  m_sheets.push_back(std::make_unique<Sheet>());
  S().FitColumnArrays();
  m_headingDefault.SetAlignment(UG_ALIGNCENTER);
  m_headingDefault.SetReadOnly(true);
}

CUGCtrl::~CUGCtrl() = default;

// m_sheet must name an existing sheet here, since nothing is checked. SetNumberSheets keeps at
// least one sheet and pulls m_sheet back into range, and SetSheetNumber refuses a number outside
// it.
CUGCtrl::Sheet& CUGCtrl::S() { return *m_sheets[m_sheet]; }
const CUGCtrl::Sheet& CUGCtrl::S() const { return *m_sheets[m_sheet]; }

// Rows and cells live here, while column layout, row heights, headings and cursor stay in the
// sheet. Two sheets on one data source therefore show the same cells, each with a layout of its
// own.
CUGMem& CUGCtrl::Mem() {
  Sheet& s = S();
  if (s.source >= 0 && s.source < static_cast<int>(m_sources.size()) && m_sources[s.source]) return *m_sources[s.source];
  return s.ownMem;
}
const CUGMem& CUGCtrl::Mem() const { return const_cast<CUGCtrl*>(this)->Mem(); }

// The view is stored first, so that the setup hooks can already reach it.
void CUGCtrl::AttachView(IUGView* view) {
  m_view = view;
  OnSetup();
  // Read after OnSetup, so a sheet chosen there stays the current one.
  const int current = m_sheet;
  for (int i = 0; i < GetNumberSheets(); ++i) {
    // Calls made inside OnSheetSetup work on the current sheet, so each sheet is made current for
    // its own setup.
    m_sheet = i;
    OnSheetSetup(i);
  }
  m_sheet = current;
  RedrawAll();
}

// ---- Sheets, tabs, data sources

int CUGCtrl::SetNumberSheets(int sheets) {
  if (sheets < 1) return UG_ERROR;
  // Growing has to go through this loop, because resize would add null pointers. The resize below
  // then only ever cuts sheets off the end.
  while (GetNumberSheets() < sheets) {
    m_sheets.push_back(std::make_unique<Sheet>());
    m_sheets.back()->FitColumnArrays();
  }
  m_sheets.resize(sheets);
  if (m_sheet >= sheets) m_sheet = sheets - 1;
  return UG_SUCCESS;
}

int CUGCtrl::SetSheetNumber(int sheet) {
  if (sheet < 0 || sheet >= GetNumberSheets()) return UG_ERROR;
  // FinishEdit works on the current sheet's cursor, so the edit is cancelled before m_sheet
  // changes.
  if (m_editing) FinishEdit(m_editText, true);
  m_sheet = sheet;
  m_blocks.clear();
  RedrawAll();
  return UG_SUCCESS;
}

int CUGTab::AddTab(const std::wstring& label, long id) {
  m_tabs.emplace_back(label, id);
  return UG_SUCCESS;
}

int CUGTab::DeleteTab(long id) {
  const int index = GetTabIndex(id);
  if (index < 0) return UG_ERROR;
  m_tabs.erase(m_tabs.begin() + index);
  return UG_SUCCESS;
}

int CUGTab::SetTabLabel(long id, const std::wstring& label) {
  const int index = GetTabIndex(id);
  if (index < 0) return UG_ERROR;
  m_tabs[index].first = label;
  return UG_SUCCESS;
}

std::wstring CUGTab::GetTabLabel(int index) const {
  return index >= 0 && index < GetTabCount() ? m_tabs[index].first : std::wstring();
}

long CUGTab::GetTabID(int index) const { return index >= 0 && index < GetTabCount() ? m_tabs[index].second : -1; }

// Finds the first tab with the id. AddTab does not check for an id already in use, so of two equal
// ids the earlier tab is the one relabelled or deleted.
int CUGTab::GetTabIndex(long id) const {
  for (int i = 0; i < GetTabCount(); ++i)
    if (m_tabs[i].second == id) return i;
  return -1;
}

int CUGCtrl::AddTab(const std::wstring& label, long id) {
  const int result = m_tab->AddTab(label, id);
  if (m_view) m_view->TabsChanged();
  return result;
}

int CUGCtrl::DeleteTab(long id) {
  const int result = m_tab->DeleteTab(id);
  if (m_view) m_view->TabsChanged();
  return result;
}

int CUGCtrl::SetTabLabel(long id, const std::wstring& label) {
  const int result = m_tab->SetTabLabel(id, label);
  if (m_view) m_view->TabsChanged();
  return result;
}

// Replaces the object that keeps the tabs; null goes back to the control's own. The tabs are
// copied in order before the old object is emptied, so ids and labels survive the change.
void CUGCtrl::SetNewTabClass(CUGTab* tab) {
  CUGTab* next = tab ? tab : &m_ownTab;
  if (next == m_tab) return;
  for (int i = 0; i < m_tab->GetTabCount(); ++i) next->AddTab(m_tab->GetTabLabel(i), m_tab->GetTabID(i));
  while (m_tab->GetTabCount() > 0) m_tab->DeleteTab(m_tab->GetTabID(0));
  m_tab = next;
  m_tab->SetCtrl(this);
  if (m_view) m_view->TabsChanged();
}

std::wstring CUGCtrl::GetTabLabel(int index) const { return m_tab->GetTabLabel(index); }

// A tab's id doubles as the number of its sheet, here and in SetCurrentTab, so tabs have to be
// added with sheet numbers as ids.
long CUGCtrl::GetCurrentTab() const { return m_sheet; }

int CUGCtrl::SetCurrentTab(long id) {
  // The sheet is switched first, so the view and OnTabSelected already find the new one current.
  if (SetSheetNumber(static_cast<int>(id)) != UG_SUCCESS) return UG_ERROR;
  if (m_view) m_view->TabsChanged();
  OnTabSelected(static_cast<int>(id));
  return UG_SUCCESS;
}

// Takes ownership and answers the index by which sheets refer to the source, or -1 for null.
int CUGCtrl::AddDataSource(std::unique_ptr<CUGMem> source) {
  if (!source) return -1;
  m_sources.push_back(std::move(source));
  return static_cast<int>(m_sources.size()) - 1;
}

int CUGCtrl::SetDefDataSource(int index) {
  if (index < 0 || index >= static_cast<int>(m_sources.size()) || !m_sources[index]) return UG_ERROR;
  // Only the current sheet changes its source; the others keep theirs.
  S().source = index;
  RedrawAll();
  return UG_SUCCESS;
}

int CUGCtrl::GetDefDataSourceIndex() const { return S().source; }

CUGMem* CUGCtrl::GetDataSource(int index) const {
  return index >= 0 && index < static_cast<int>(m_sources.size()) ? m_sources[index].get() : nullptr;
}

int CUGCtrl::RemoveDataSource(int index) {
  if (!GetDataSource(index)) return UG_ERROR;
  // The slot is emptied and not erased, because sheets and callers hold indexes into the list.
  // Sheets that used the source fall back to their own memory.
  m_sources[index].reset();
  for (auto& s : m_sheets)
    if (s->source == index) s->source = -1;
  return UG_SUCCESS;
}

// Counts the filled slots, which is not the highest index plus one: after adding three sources and
// removing the second it answers 2, while index 2 is still in use.
int CUGCtrl::GetNumberDataSources() const {
  return static_cast<int>(std::count_if(m_sources.begin(), m_sources.end(), [](auto& p) { return p != nullptr; }));
}

// ---- Columns and rows

int CUGCtrl::SetNumberCols(int cols) {
  if (cols < 0) return UG_ERROR;
  S().cols = cols;
  S().FitColumnArrays();
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetNumberCols() const { return S().cols; }

int CUGCtrl::SetNumberRows(long rows) {
  if (rows < 0) return UG_ERROR;
  Mem().SetNumberRows(rows);
  // Rows that went take their heights with them: rows added later start at the default.
  S().heights.erase(S().heights.lower_bound(rows), S().heights.end());
  // The cursor is pulled up to the last row that is left, or to 0 when no row is.
  if (S().curRow >= rows) S().curRow = std::max(rows - 1, 0L);
  RedrawAll();
  return UG_SUCCESS;
}
long CUGCtrl::GetNumberRows() const { return Mem().GetNumberRows(); }
unsigned long long CUGCtrl::GetRowGeneration() const { return Mem().RowGeneration(); }

int CUGCtrl::InsertRow(long row) {
  if (!Mem().InsertRow(row)) return UG_ERROR;
  ShiftRowHeights(row, +1);
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::AppendRow() {
  Mem().AppendRow();
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::DeleteRow(long row) {
  if (!Mem().DeleteRow(row)) return UG_ERROR;
  ShiftRowHeights(row, -1);
  if (S().curRow >= GetNumberRows()) S().curRow = std::max(GetNumberRows() - 1, 0L);
  RedrawAll();
  return UG_SUCCESS;
}

// A row's height belongs to the row: an inserted row (by +1) starts at the default and moves
// the rows from it on down, a deleted one (by -1) takes its height away and moves them up.
void CUGCtrl::ShiftRowHeights(long row, int by) {
  // The moved heights are gathered in a second map, since writing them back at once would meet
  // entries not yet handled. With heights at rows 3 and 5, inserting at 3 gives rows 4 and 6, and
  // deleting 3 leaves only the second, at row 4.
  std::map<long, int>& heights = S().heights;
  std::map<long, int> moved;
  for (auto it = heights.begin(); it != heights.end();) {
    if (it->first < row) {
      ++it;
      continue;
    }
    if (!(by < 0 && it->first == row)) moved.emplace(it->first + by, it->second);
    it = heights.erase(it);
  }
  // No key can clash: what stayed lies above row, and what moved lies at row or below it.
  heights.merge(moved);
}

int CUGCtrl::InsertCol(int col) {
  Sheet& s = S();
  // A column equal to the count is allowed and appends, which is how AppendCol works.
  if (col < 0 || col > s.cols) return UG_ERROR;
  Mem().InsertCol(col);
  s.widths.insert(s.widths.begin() + col, s.defColWidth);
  s.minWidths.insert(s.minWidths.begin() + col, 0);
  s.maxWidths.insert(s.maxWidths.begin() + col, 0);
  // Defaults are keyed by column number, so those from the new column on move up by one. Negative
  // keys belong to the side heading and stay. The new column has no entry and falls back to the
  // grid default.
  std::map<int, CUGCell> defaults;
  for (auto& [c, cell] : s.colDefaults) defaults.emplace(c >= col ? c + 1 : c, cell);
  s.colDefaults.swap(defaults);
  ++s.cols;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::AppendCol() { return InsertCol(S().cols); }
int CUGCtrl::DeleteCol(int col) {
  Sheet& s = S();
  if (col < 0 || col >= s.cols) return UG_ERROR;
  Mem().DeleteCol(col);
  s.widths.erase(s.widths.begin() + col);
  s.minWidths.erase(s.minWidths.begin() + col);
  s.maxWidths.erase(s.maxWidths.begin() + col);
  // The deleted column's default goes with it and those to its right move down by one; otherwise
  // they would apply to their neighbours.
  std::map<int, CUGCell> defaults;
  for (auto& [c, cell] : s.colDefaults)
    if (c != col) defaults.emplace(c > col ? c - 1 : c, cell);
  s.colDefaults.swap(defaults);
  --s.cols;
  if (s.curCol >= s.cols) s.curCol = std::max(s.cols - 1, 0);
  RedrawAll();
  return UG_SUCCESS;
}

int CUGCtrl::SetColWidth(int col, int width) {
  Sheet& s = S();
  // Column -1 stands for the side heading as a whole.
  if (col == -1) return SetSH_Width(width);
  if (col < 0 || col >= s.cols || width < 0) return UG_ERROR;
  // The maximum is applied last and so wins over a larger minimum: with minimum 50 and maximum 40,
  // a width of 30 becomes 50 and then 40.
  if (s.minWidths[col] > 0) width = std::max(width, s.minWidths[col]);
  if (s.maxWidths[col] > 0) width = std::min(width, s.maxWidths[col]);
  s.widths[col] = width;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetColWidth(int col) const {
  if (col == -1) return GetSH_Width();
  return col >= 0 && col < S().cols ? S().widths[col] : 0;
}
int CUGCtrl::SetColMinWidth(int col, int width) {
  if (col < 0 || col >= S().cols || width < 0) return UG_ERROR;
  // The present width stays as it is; the limit counts from the next SetColWidth.
  S().minWidths[col] = width;
  return UG_SUCCESS;
}
int CUGCtrl::GetColMinWidth(int col) const { return col >= 0 && col < S().cols ? S().minWidths[col] : 0; }
int CUGCtrl::SetColMaxWidth(int col, int width) {
  if (col < 0 || col >= S().cols || width < 0) return UG_ERROR;
  S().maxWidths[col] = width;
  return UG_SUCCESS;
}
int CUGCtrl::GetColMaxWidth(int col) const { return col >= 0 && col < S().cols ? S().maxWidths[col] : 0; }
// Reaches only columns added later, unlike SetDefRowHeight, which at once changes each row without
// a height of its own.
int CUGCtrl::SetDefColWidth(int width) {
  if (width < 0) return UG_ERROR;
  S().defColWidth = width;
  return UG_SUCCESS;
}
int CUGCtrl::SetRowHeight(long row, int height) {
  if (row < 0 || row >= GetNumberRows() || height < 0) return UG_ERROR;
  S().heights[row] = height;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetRowHeight(long row) const {
  auto it = S().heights.find(row);
  return it == S().heights.end() ? S().defRowHeight : it->second;
}
int CUGCtrl::SetDefRowHeight(int height) {
  if (height < 0) return UG_ERROR;
  S().defRowHeight = height;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetDefRowHeight() const { return S().defRowHeight; }
void CUGCtrl::SetUserSizingMode(int mode) {
  m_userSizingMode = mode;
  RedrawAll();
}

int CUGCtrl::SetTH_NumberRows(int rows) {
  if (rows != 1) return UG_ERROR;  // the window shows one heading row
  return UG_SUCCESS;
}
int CUGCtrl::GetTH_NumberRows() const { return S().thRows; }
int CUGCtrl::SetTH_Height(int height) {
  if (height <= 0) return UG_ERROR;
  S().thHeight = height;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetTH_Height() const { return S().thHeight; }
int CUGCtrl::SetTH_RowHeight(int row, int height) {
  // Heading rows count upwards from the grid as -1, -2 and so on, so row -1 is index 0. The side
  // heading's columns are numbered the same way.
  const int index = -row - 1;
  if (index < 0 || index >= S().thRows || height < 0) return UG_ERROR;
  S().thRowHeights[index] = height;
  return UG_SUCCESS;
}
int CUGCtrl::SetSH_NumberCols(int cols) {
  if (cols < 1 || cols > 2) return UG_ERROR;
  S().shCols = cols;
  // A second heading column starts with the width of the first; going back to one drops the second
  // width.
  S().shColWidths.resize(cols, S().shColWidths.front());
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetSH_NumberCols() const { return S().shCols; }
int CUGCtrl::SetSH_Width(int width) {
  if (width <= 0) return UG_ERROR;
  S().shWidth = width;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetSH_Width() const { return S().shWidth; }
int CUGCtrl::SetSH_ColWidth(int col, int width) {
  const int index = -col - 1;
  if (index < 0 || index >= S().shCols || width < 0) return UG_ERROR;
  S().shColWidths[index] = width;
  return UG_SUCCESS;
}
int CUGCtrl::GetSH_ColWidth(int col) const {
  const int index = -col - 1;
  return index >= 0 && index < S().shCols ? S().shColWidths[index] : 0;
}

// Cells refer to a font by the index answered here. Fonts are only appended, so an index once
// given stays good.
int CUGCtrl::AddFont(const std::wstring& face, int height, int weight, int charset) {
  m_fonts.push_back({face, height, weight, charset});
  return static_cast<int>(m_fonts.size()) - 1;
}
const UGFont* CUGCtrl::GetFont(int index) const {
  return index >= 0 && index < GetNumberFonts() ? &m_fonts[index] : nullptr;
}
int CUGCtrl::SetDefFont(int index) {
  if (!GetFont(index)) return UG_ERROR;
  m_defFont = index;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::LockColumns(int cols) {
  if (cols < 0 || cols > S().cols) return UG_ERROR;
  S().lockedCols = cols;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::LockRows(int rows) {
  if (rows < 0) return UG_ERROR;
  S().lockedRows = rows;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetLockedColumns() const { return S().lockedCols; }
int CUGCtrl::GetLockedRows() const { return S().lockedRows; }

// ---- Cells

bool CUGCtrl::ValidCell(int col, long row) const {
  // Heading cells count as valid: with one heading row, one heading column, 5 columns and 10 rows,
  // columns run from -1 to 4 and rows from -1 to 9. Callers that want grid cells alone have to
  // test for negatives themselves.
  if (col < -S().shCols || col >= S().cols) return false;
  if (row < 0) return row >= -S().thRows;
  return row < GetNumberRows();
}

// The column's own default comes first, then the heading default for side heading columns or the
// grid default for the rest.
const CUGCell& CUGCtrl::ColDefaultOf(int col) const {
  auto it = S().colDefaults.find(col);
  return it != S().colDefaults.end() ? it->second : col < 0 ? m_headingDefault : m_gridDefault;
}

int CUGCtrl::GetColDefault(int col, CUGCell* cell) const {
  if (col < -S().shCols || col >= S().cols) return UG_ERROR;
  *cell = ColDefaultOf(col);
  return UG_SUCCESS;
}
int CUGCtrl::SetColDefault(int col, const CUGCell* cell) {
  if (col < -S().shCols || col >= S().cols) return UG_ERROR;
  // Shows at once in cells that are not stored, while stored cells keep what they hold.
  S().colDefaults[col] = *cell;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetHeadingDefault(CUGCell* cell) const {
  *cell = m_headingDefault;
  return UG_SUCCESS;
}
int CUGCtrl::SetHeadingDefault(const CUGCell* cell) {
  m_headingDefault = *cell;
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::GetGridDefault(CUGCell* cell) const {
  *cell = m_gridDefault;
  return UG_SUCCESS;
}
int CUGCtrl::SetGridDefault(const CUGCell* cell) {
  m_gridDefault = *cell;
  RedrawAll();
  return UG_SUCCESS;
}

int CUGCtrl::GetCell(int col, long row, CUGCell* cell) const {
  if (!ValidCell(col, row)) return UG_ERROR;
  // The top heading never looks at column defaults, so a column's type or colour does not spill
  // into its heading.
  if (row < 0) {
    auto it = S().headings.find({col, row});
    *cell = it != S().headings.end() ? it->second : m_headingDefault;
    return UG_SUCCESS;
  }
  if (const CUGCell* stored = Mem().FindCell(col, row)) {
    *cell = *stored;
    return UG_SUCCESS;
  }
  return GetColDefault(col, cell);
}

// Answers the cell to write to, or null outside the grid. Where nothing is stored yet, the default
// is handed along as the starting value, so setting one property keeps the others as they were
// shown.
CUGCell* CUGCtrl::EditCell(int col, long row) {
  if (!ValidCell(col, row)) return nullptr;
  // try_emplace copies the heading default only on the first edit. From then on the heading has
  // its own cell and no longer follows changes of that default.
  if (row < 0) return &S().headings.try_emplace({col, row}, m_headingDefault).first->second;
  return Mem().EditCell(col, row, ColDefaultOf(col));
}

// Measures the label memory of the current sheet and the control's defaults. A buffer is known by
// its address and counted once, so a thousand cells sharing a list of 100 characters add 100
// characters, not 100,000.
std::size_t CUGCtrl::HeldLabelBytes() const {
  std::set<const void*> seen;
  std::size_t bytes = 0;
  const auto count = [&](const CUGCell& cell) {
    if (cell.GetLabelBuffer() != nullptr && seen.insert(cell.GetLabelBuffer()).second)
      bytes += cell.GetLabelText().size() * sizeof(wchar_t);
  };
  count(m_gridDefault);
  count(m_headingDefault);
  for (const auto& [col, cell] : S().colDefaults) count(cell);
  for (const auto& [at, cell] : S().headings) count(cell);
  Mem().ForEachStoredCell(count);
  return bytes;
}

int CUGCtrl::SetCell(int col, long row, const CUGCell* cell) {
  CUGCell* target = EditCell(col, row);
  if (!target) return UG_ERROR;
  *target = *cell;
  RedrawCell(col, row);
  return UG_SUCCESS;
}

// Forms the whole body of a setter, with its returns, and relies on parameters named col and row.
// It stores the cell if needed, applies one change and redraws that cell.
#define DW_UG_QUICK(call)                   \
  CUGCell* cell = EditCell(col, row);       \
  if (!cell) return UG_ERROR;               \
  call;                                     \
  RedrawCell(col, row);                     \
  return UG_SUCCESS

int CUGCtrl::QuickSetText(int col, long row, const std::wstring& text) { DW_UG_QUICK(cell->SetText(text)); }
int CUGCtrl::QuickSetNumber(int col, long row, double number) { DW_UG_QUICK(cell->SetNumber(number)); }
int CUGCtrl::QuickSetDouble(int col, long row, double number) { DW_UG_QUICK(cell->SetNumber(number)); }
int CUGCtrl::QuickSetInt(int col, long row, long number) {
  DW_UG_QUICK(cell->SetNumber(static_cast<double>(number)));
}
int CUGCtrl::QuickSetBool(int col, long row, bool value) { DW_UG_QUICK(cell->SetNumber(value ? 1 : 0)); }
int CUGCtrl::QuickSetTextColor(int col, long row, std::uint32_t color) { DW_UG_QUICK(cell->SetTextColor(color)); }
int CUGCtrl::QuickSetHTextColor(int col, long row, std::uint32_t color) { DW_UG_QUICK(cell->SetHTextColor(color)); }
int CUGCtrl::QuickSetBackColor(int col, long row, std::uint32_t color) { DW_UG_QUICK(cell->SetBackColor(color)); }
int CUGCtrl::QuickSetCellType(int col, long row, int type) { DW_UG_QUICK(cell->SetCellType(type)); }
int CUGCtrl::QuickSetCellTypeEx(int col, long row, long ex) { DW_UG_QUICK(cell->SetCellTypeEx(ex)); }
int CUGCtrl::QuickSetReadOnly(int col, long row, bool readOnly) { DW_UG_QUICK(cell->SetReadOnly(readOnly)); }
int CUGCtrl::QuickSetBitmap(int col, long row, int bitmap) { DW_UG_QUICK(cell->SetBitmap(bitmap)); }
int CUGCtrl::QuickSetLabelText(int col, long row, const std::wstring& label) { DW_UG_QUICK(cell->SetLabelText(label)); }
int CUGCtrl::QuickSetParam(int col, long row, CUGCell::Param param) { DW_UG_QUICK(cell->SetParam(param)); }
#undef DW_UG_QUICK

const std::wstring* CUGCtrl::PeekText(int col, long row) const {
  const CUGCell* cell = PeekCell(col, row);
  return cell ? &cell->GetText() : nullptr;
}

// Follows the same chain as GetCell but copies nothing. The pointer leads into the grid's own
// storage, so it should be used up before cells, rows or defaults change.
const CUGCell* CUGCtrl::PeekCell(int col, long row) const {
  if (!ValidCell(col, row)) return nullptr;
  if (row < 0) {
    auto it = S().headings.find({col, row});
    return &(it != S().headings.end() ? it->second : m_headingDefault);
  }
  if (const CUGCell* stored = Mem().FindCell(col, row)) return stored;
  auto it = S().colDefaults.find(col);
  return &(it != S().colDefaults.end() ? it->second : col < 0 ? m_headingDefault : m_gridDefault);
}

std::wstring CUGCtrl::QuickGetText(int col, long row) const {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return {};
  return cell.GetText();
}

// Widens a sort-arrow column until its heading text and the arrow fit; it never narrows one.
// measure gives the width of a text, and a cap of 0 or less means none.
void CUGCtrl::FitSortHeading(int col, const std::function<int(const std::wstring&)>& measure, int cap) {
  if (col < 0 || col >= GetNumberCols() || GetTH_NumberRows() <= 0) return;
  const CUGCell* heading = PeekCell(col, -1);
  // The base type is compared, so an added cell type built on the sort arrow counts as well.
  if (!heading || BaseCellType(heading->GetCellType()) != UGCT_SORTARROW) return;
  int widest = 0;
  for (int row = -GetTH_NumberRows(); row < 0; ++row) {
    const std::wstring* text = PeekText(col, row);
    if (!text) continue;
    const auto first = text->find_first_not_of(L" \t");
    if (first == std::wstring::npos) continue;
    const auto last = text->find_last_not_of(L" \t");
    widest = std::max(widest, measure(text->substr(first, last - first + 1)));
  }
  if (widest == 0) return;
  // The arrow is sized by the height of one heading row, hence the division.
  widest += UGSortArrowWidth(GetTH_Height() / GetTH_NumberRows());
  if (cap > 0) widest = std::min(widest, cap);
  // The maximum is raised first, because SetColWidth would otherwise cut the new width back to it.
  if (GetColMaxWidth(col) > 0 && GetColMaxWidth(col) < widest) SetColMaxWidth(col, widest);
  if (GetColWidth(col) < widest) SetColWidth(col, widest);
}

// Adding the same object again answers the index it already has. The control keeps the bare
// pointer and does not delete it, so the object has to live as long as cells use its index.
int CUGCtrl::AddCellType(CUGCellType* type) {
  if (!type) return -1;
  for (auto& [index, known] : m_cellTypes)
    if (known == type) return index;
  const int index = kUGAddedTypeBase + static_cast<int>(m_cellTypes.size());
  m_cellTypes[index] = type;
  return index;
}
CUGCellType* CUGCtrl::GetCellType(int index) const {
  if (index == UGCT_DROPLIST) return const_cast<CUGDropListType*>(&m_ownDropList);
  auto it = m_cellTypes.find(index);
  return it == m_cellTypes.end() ? nullptr : it->second;
}
// Turns an added type into the built-in one it is based on. A number with no type object behind it
// is its own base.
int CUGCtrl::BaseCellType(int type) const {
  const CUGCellType* added = GetCellType(type);
  return added ? added->GetBaseType() : type;
}

// The path by which a window fetches a cell to draw. OnGetCell may change what is shown, and since
// it works on the caller's copy, the stored cell stays untouched.
void CUGCtrl::GetCellForView(int col, long row, CUGCell* cell) {
  CountCellRequest();
  GetCell(col, row, cell);
  OnGetCell(col, row, cell);
}

// ---- Selection

int CUGCtrl::SetMultiSelectMode(int mode) {
  m_multiSelect = mode;
  m_blocks.clear();
  return UG_SUCCESS;
}
int CUGCtrl::ClearSelections() {
  m_blocks.clear();
  RedrawAll();
  return UG_SUCCESS;
}
int CUGCtrl::SelectRange(int col1, long row1, int col2, long row2) {
  if (!ValidCell(col1, row1) || !ValidCell(col2, row2) || row1 < 0 || row2 < 0) return UG_ERROR;
  // The corners may come in any order; blocks are kept with the smaller column and row first,
  // which the enumeration and copying rely on.
  m_blocks.push_back({std::min(col1, col2), std::max(col1, col2), std::min(row1, row2), std::max(row1, row2)});
  m_selectedAtCol = S().curCol;
  m_selectedAtRow = S().curRow;
  RedrawAll();
  return UG_SUCCESS;
}
// A plain click selects one cell, ctrl adds a cell, and shift stretches the last block from the
// current cell. The cursor does not move on shift, so further shift clicks start from the same
// anchor.
void CUGCtrl::SelectClick(int col, long row, bool ctrl, bool shift) {
  if (!ValidCell(col, row) || row < 0 || col < 0) return;
  if (!shift && (col != S().curCol || row != S().curRow)) {
    OnClickingAway(S().curCol, S().curRow, col, row);
    // The cursor goes first: a move refused keeps the cursor, and with it the highlight, where
    // the keys still go.
    if (GotoCell(col, row) != UG_SUCCESS) return;
  }
  // In single-selection mode ctrl and shift are ignored here and one block remains.
  if (m_multiSelect == 0 || (!ctrl && !shift)) {
    m_blocks.assign(1, Block{col, col, row, row});
  } else if (shift && !m_blocks.empty()) {
    Block& last = m_blocks.back();
    const int anchorCol = S().curCol;
    const long anchorRow = S().curRow;
    // With the current cell at column 1, row 5, a shift click on column 3, row 2 makes the block
    // columns 1 to 3, rows 2 to 5.
    last = {std::min(anchorCol, col), std::max(anchorCol, col), std::min(anchorRow, row), std::max(anchorRow, row)};
  } else {
    m_blocks.push_back({col, col, row, row});
  }
  // Row highlighting widens the blocks to all columns, so copying and enumerating then take whole
  // rows too.
  if (m_highlightRow) {
    for (Block& b : m_blocks) {
      b.col1 = 0;
      b.col2 = std::max(S().cols - 1, 0);
    }
  }
  if (!shift) GotoCell(col, row);  // the cell clicked again: kept in view
  m_selectedAtCol = S().curCol;
  m_selectedAtRow = S().curRow;
  RedrawAll();
}
bool CUGCtrl::IsSelected(int col, long row) const {
  return std::any_of(m_blocks.begin(), m_blocks.end(), [&](const Block& b) { return b.Contains(col, row); });
}

// Walks the blocks one by one, along each row and then down. Its position is kept in members
// between calls, so only one enumeration can run at a time, and the selection has to stay
// unchanged meanwhile.
bool CUGCtrl::NextEnumerated(int* col, long* row) {
  while (m_enumBlock < m_blocks.size()) {
    const Block& b = m_blocks[m_enumBlock];
    while (m_enumRow <= b.row2) {
      while (m_enumCol <= b.col2) {
        // The column is advanced before the cell is answered, so the next call goes on behind it.
        const int c = m_enumCol++;
        // A cell inside an earlier block was visited there.
        bool earlier = false;
        // With blocks over columns 0 to 1 and 1 to 2 of one row, column 1 is answered for the
        // first block only, giving 0, 1, 2.
        for (std::size_t i = 0; i < m_enumBlock && !earlier; ++i) earlier = m_blocks[i].Contains(c, m_enumRow);
        if (!earlier) {
          *col = c;
          *row = m_enumRow;
          return true;
        }
      }
      ++m_enumRow;
      m_enumCol = b.col1;
    }
    if (++m_enumBlock < m_blocks.size()) {
      m_enumCol = m_blocks[m_enumBlock].col1;
      m_enumRow = m_blocks[m_enumBlock].row1;
    }
  }
  return false;
}

int CUGCtrl::EnumFirstSelected(int* col, long* row) {
  if (m_blocks.empty()) {
    // Without a selection the current cell is the selection.
    *col = S().curCol;
    *row = S().curRow;
    // With no blocks the next call finds nothing to walk, so the current cell is answered exactly
    // once.
    m_enumBlock = 0;
    m_enumCol = 1;
    m_enumRow = 0;
    return GetNumberRows() > 0 && S().cols > 0 ? UG_SUCCESS : UG_ERROR;
  }
  m_enumBlock = 0;
  m_enumCol = m_blocks[0].col1;
  m_enumRow = m_blocks[0].row1;
  return NextEnumerated(col, row) ? UG_SUCCESS : UG_ERROR;
}
int CUGCtrl::EnumNextSelected(int* col, long* row) { return NextEnumerated(col, row) ? UG_SUCCESS : UG_ERROR; }

int CUGCtrl::EnumFirstBlock(int* col1, long* row1, int* col2, long* row2) {
  // Block and cell enumeration share m_enumBlock, so starting one upsets the other.
  m_enumBlock = 0;
  return EnumNextBlock(col1, row1, col2, row2);
}
int CUGCtrl::EnumNextBlock(int* col1, long* row1, int* col2, long* row2) {
  if (m_enumBlock >= m_blocks.size()) return UG_ERROR;
  const Block& b = m_blocks[m_enumBlock++];
  *col1 = b.col1;
  *row1 = b.row1;
  *col2 = b.col2;
  *row2 = b.row2;
  return UG_SUCCESS;
}

void CUGCtrl::SetHighlightRow(bool on) {
  m_highlightRow = on;
  RedrawAll();
}

// Copies the rectangle around all blocks, with tabs between columns and a line end after each row.
// Cells outside the selection stay empty to keep the columns aligned: A at column 0, row 0 and B
// at column 2, row 1 give A and two tabs, then two tabs and B.
std::wstring CUGCtrl::CopySelectedText() const {
  if (m_blocks.empty()) return QuickGetText(S().curCol, S().curRow) + L"\n";
  int c1 = m_blocks[0].col1, c2 = m_blocks[0].col2;
  long r1 = m_blocks[0].row1, r2 = m_blocks[0].row2;
  for (const Block& b : m_blocks) {
    c1 = std::min(c1, b.col1);
    c2 = std::max(c2, b.col2);
    r1 = std::min(r1, b.row1);
    r2 = std::max(r2, b.row2);
  }
  std::wstring text;
  for (long r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) text += L'\t';
      if (IsSelected(c, r)) text += QuickGetText(c, r);
    }
    text += L'\n';
  }
  return text;
}

// ---- Navigation

int CUGCtrl::GetCurrentCol() const { return S().curCol; }
long CUGCtrl::GetCurrentRow() const { return S().curRow; }
long CUGCtrl::GetTopRow() const { return S().topRow; }

int CUGCtrl::SetTopRow(long row) {
  const long rows = GetNumberRows();
  // An empty grid gives row 0.
  row = std::clamp(row, 0L, std::max(rows - 1, 0L));
  const long old = S().topRow;
  if (row == old) return UG_SUCCESS;
  // The hook is asked while the old top row still stands, so a refusal leaves nothing to undo.
  if (!OnCanViewMove(S().curCol, old, S().curCol, row)) return UG_ERROR;
  S().topRow = row;
  if (m_view) m_view->ScrollToRow(row);
  OnTopRowChange(old, row);
  return UG_SUCCESS;
}

// Scrolls no further than needed. With top row 0 and 10 visible rows, row 12 makes row 3 the top,
// so rows 3 to 12 show. Without a view one row counts as visible.
void CUGCtrl::EnsureVisible(long row) {
  const long visible = m_view ? std::max(m_view->VisibleRows(), 1) : 1;
  if (row < S().topRow) SetTopRow(row);
  else if (row >= S().topRow + visible) SetTopRow(row - visible + 1);
}

// Moves the cursor, pulling a target outside the grid to the nearest cell. Either the hook or an
// edit that will not close can stop the move, and both are asked before anything changes.
int CUGCtrl::GotoCell(int col, long row) {
  const long rows = GetNumberRows();
  if (rows == 0 || S().cols == 0) return UG_ERROR;
  col = std::clamp(col, 0, S().cols - 1);
  row = std::clamp(row, 0L, rows - 1);
  const int oldCol = S().curCol;
  const long oldRow = S().curRow;
  if (col == oldCol && row == oldRow) {
    EnsureVisible(row);
    return UG_SUCCESS;
  }
  if (!OnCanMove(oldCol, oldRow, col, row)) return UG_ERROR;
  // FinishEdit takes its cell from the cursor, so the text has to be handed over before the cursor
  // moves; afterwards it would go to the new cell.
  if (m_editing && !FinishEdit(m_editText, false)) return UG_ERROR;
  if (m_view) m_view->LeavingCell(oldCol, oldRow);
  S().curCol = col;
  S().curRow = row;
  EnsureVisible(row);
  OnCellChange(oldCol, col, oldRow, row);
  // Comes after OnCellChange, and only when the row differs. Both hooks find the new cell already
  // current.
  if (row != oldRow) OnRowChange(oldRow, row);
  RedrawRow(oldRow);
  RedrawRow(row);
  return UG_SUCCESS;
}

// ---- Editing

int CUGCtrl::StartEdit(wchar_t key) {
  const int col = S().curCol;
  const long row = S().curRow;
  if (!ValidCell(col, row) || row < 0 || m_editing) return UG_ERROR;
  // The hook gets a local copy of the pointer, so a refused start leaves m_editor as it was. A
  // null from the hook keeps the present editor.
  CGridEdit* editor = m_editor;
  if (!OnEditStart(col, row, &editor)) return UG_ERROR;
  if (editor) m_editor = editor;
  // A typed character starts a new text in place of the cell's; without one the edit begins with
  // the text the cell holds.
  m_editText = key ? std::wstring(1, key) : QuickGetText(col, row);
  m_editing = true;
  if (m_view) m_view->ShowEditor(col, row, m_editText);
  return UG_SUCCESS;
}

int CUGCtrl::StartEditWithText(const std::wstring& text) {
  if (StartEdit() != UG_SUCCESS) return UG_ERROR;
  m_editText = text;
  // StartEdit has already shown the cell's own text, so the editor is shown again with the given
  // one.
  if (m_view) m_view->ShowEditor(S().curCol, S().curRow, m_editText);
  return UG_SUCCESS;
}

// Puts one typed character in place of the selected text. The hook sees the text before the key
// takes effect and can refuse the key or change it through the pointer.
bool CUGCtrl::EditKey(wchar_t* key, const std::wstring& text, int selStart, int selEnd) {
  if (!m_editing) return false;
  m_editor->SetEditState(text, selStart, selEnd);
  if (!OnEditVerify(S().curCol, S().curRow, m_editor, key)) return false;
  // Both ends are held inside the text, and the end is never before the start, so substr cannot
  // run out of range. With "abcd", selection 1 to 3 and the key x, the result is "axd".
  const std::size_t a = std::min<std::size_t>(std::max(selStart, 0), text.size());
  const std::size_t b = std::clamp<std::size_t>(std::max(selEnd, 0), a, text.size());
  m_editText = text.substr(0, a) + std::wstring(1, *key) + text.substr(b);
  return true;
}

bool CUGCtrl::FinishEdit(const std::wstring& text, bool cancelled) {
  // OnEditFinish may itself move the cursor, which leads back here through GotoCell. The flag lets
  // that inner call pass as finished instead of calling the hook again.
  if (!m_editing || m_finishingEdit) return true;
  m_editText = text;
  m_finishingEdit = true;
  const bool accepted = OnEditFinish(S().curCol, S().curRow, m_editor, text, cancelled) != 0;
  m_finishingEdit = false;
  // A refused text leaves the edit open, and GotoCell then stays on the cell.
  if (!accepted) return false;
  m_editing = false;
  if (m_view) m_view->HideEditor();
  RedrawCell(S().curCol, S().curRow);
  return true;
}

// ---- Painting

int CUGCtrl::SetPaintMode(bool on) {
  const bool was = m_paint;
  m_paint = on;
  // Redraws asked for while painting was off were dropped, so turning it on again draws everything
  // once.
  if (on && !was) RedrawAll();
  return UG_SUCCESS;
}
void CUGCtrl::Redraw(int col1, long row1, int col2, long row2) {
  if (m_paint && m_view) m_view->RefreshCells(col1, row1, col2, row2);
}
void CUGCtrl::RedrawAll() {
  if (m_paint && m_view) m_view->Refresh();
}
void CUGCtrl::RedrawRow(long row) { Redraw(-S().shCols, row, S().cols - 1, row); }
void CUGCtrl::RedrawCol(int col) { Redraw(col, -S().thRows, col, GetNumberRows() - 1); }
void CUGCtrl::RedrawCell(int col, long row) { Redraw(col, row, col, row); }

// ---- Sorting

int CUGCtrl::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int /*flags*/) {
  // One number is enough to compare both cells as numbers: the text "10" sorts after the number 9.
  // Two texts compare by character, so there "10" comes before "9".
  if (cell1->HasNumber() || cell2->HasNumber()) {
    const double a = cell1->GetNumberOrText(), b = cell2->GetNumberOrText();
    return a < b ? -1 : a > b ? 1 : 0;
  }
  return cell1->GetText().compare(cell2->GetText());
}

int CUGCtrl::SortBy(int col, int flags) {
  if (col < -S().shCols || col >= S().cols) return UG_ERROR;
  CUGCell def;
  // Cells that are not stored take part in the sort with the column's default.
  GetColDefault(col, &def);
  // OnSortEvaluate answers for ascending order; the direction reverses it.
  Mem().SortBy(
      col, def, [&](const CUGCell& a, const CUGCell& b) { return OnSortEvaluate(&a, &b, UG_SORT_ASCENDING); },
      flags == UG_SORT_DESCENDING);
  RedrawAll();
  return UG_SUCCESS;
}

// Scales the columns in proportion so that together they fill the view's cell area. It needs a
// view and a total width above 0, which is also the divisor.
int CUGCtrl::FitToWindow(int firstCol, int lastCol) {
  if (!m_view || firstCol < 0 || lastCol >= S().cols || firstCol > lastCol) return UG_ERROR;
  long sum = 0;
  for (int c = firstCol; c <= lastCol; ++c) sum += S().widths[c];
  const int area = m_view->CellAreaWidth();
  if (sum <= 0 || area <= 0) return UG_ERROR;
  int used = 0;
  for (int c = firstCol; c < lastCol; ++c) {
    // The product is formed in 64 bits, as two int factors could overflow. sum was taken
    // beforehand, so overwriting widths here does not shift the proportions.
    S().widths[c] = static_cast<int>(static_cast<long long>(S().widths[c]) * area / sum);
    used += S().widths[c];
  }
  // The last column takes what rounding down left over: three columns of 10 in an area of 100
  // become 33, 33 and 34.
  S().widths[lastCol] = std::max(area - used, 0);
  RedrawAll();
  return UG_SUCCESS;
}

// ---- Keys from the window

void CUGCtrl::KeyDown(int key) {
  // The hook gets the address of a copy, so it may change the key without touching the caller's
  // value.
  int k = key;
  OnKeyDown(&k, false);
}

void CUGCtrl::CharDown(wchar_t ch) {
  wchar_t c = ch;
  OnCharDown(&c, false);
}

}  // namespace dw
