// The grid base's keys, clicks on cells and headings, the whole-row highlight and the fitting of
// columns to their texts and to the window.
#include <algorithm>

#include "app/grids/grid_key_codes.h"
#include "app/grids/hx_grid.h"

namespace dw {

namespace {
// Turns mouse clicks and keys into selection, editing and sorting, and works out column widths and
// row heights from the cell texts. The click handlers and OnKeyDown stop at once when the event
// arrives already processed. SelectRowAt switches the whole-row highlight on, while a click on a
// cell, Escape or ClearRowHighlight switches it off, unless m_highlightLocked holds it. The
// fitting rests on MeasureCellText, which AutoFitColumns, WidestCellText and the sort heading
// share. FitColumnsToWidth then scales the widths to the window and respects the minimum widths
// that AutoFitColumns leaves behind.
constexpr int kHxFitMaxWidth = 1024;
constexpr int kHxFitMinWidth = 30;
// Despite the name, check box, UGCT_BUTTON2 and integer-edit columns get this extra as well.
constexpr int kHxFitDropListExtra = 20;

}  // namespace

void CHxGrid::OnLClicked(int, long, int, bool processed) {
  if (processed) return;
  if (IsHighlightRow() && !m_highlightLocked) {
    ClearSelections();
    SetHighlightRow(false);
    RedrawAll();
  }
}

void CHxGrid::OnDClicked(int col, long row, bool processed) {
  if (processed) return;
  // Editing starts only if the move succeeded; otherwise the edit would open on the cell that was
  // current before.
  if (GotoCell(col, row) == UG_SUCCESS) StartEdit();
}

void CHxGrid::OnTH_DClicked(int col, long, bool processed) {
  // A sort state of 0 means the grid is not sorted by headings, so the double-click does nothing.
  if (processed || GetNumberRows() == 0 || m_sortState == 0 || col < 0) return;
  ClearSelections();
  const int old = m_sortColumn;
  // The heading of the previous sort column goes back to a normal cell before another column takes
  // over the sort.
  if (old >= 0 && old != col) QuickSetCellType(old, -1, UGCT_NORMAL);
  // Another column starts at state 1; the same column alternates, so repeated double-clicks on it
  // give 1, 2, 1.
  const int state = (col == old && m_sortState == 1) ? 2 : 1;
  SetSortColumn(col, state, true);
  RedrawAll();
}

void CHxGrid::OnSH_LClicked(int, long row, int updn, bool processed) {
  if (processed || !updn) return;
  SelectRowAt(row);
}

void CHxGrid::OnCB_LClicked(int updn, bool processed) {
  if (processed || !updn || GetNumberRows() == 0 || GetNumberCols() == 0) return;
  ClearSelections();
  SelectRange(0, 0, GetNumberCols() - 1, GetNumberRows() - 1);
}

// The two lists run in parallel, one entry per selected cell, so a row repeats: two selected cells
// in row 4 give rows {4, 4}. A caller that wants each row once must remove the repeats.
void CHxGrid::GetSelectedColsAndRows(std::vector<unsigned>* cols, std::vector<unsigned>* rows) {
  cols->clear();
  rows->clear();
  int col;
  long row;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row)) {
    // Heading cells have negative indices, which would turn into huge numbers in the unsigned
    // lists.
    if (col < 0 || row < 0) continue;
    cols->push_back(static_cast<unsigned>(col));
    rows->push_back(static_cast<unsigned>(row));
  }
}

void CHxGrid::SelectRowAt(long row) {
  if (!IsHighlightRow()) SetHighlightRow(true);
  // A row with a selected cell is left as it is, without a click, a redraw or a move.
  for (int c = 0; c < GetNumberCols(); ++c)
    if (IsSelected(c, row)) return;
  SelectClick(0, row, CtrlDown(), ShiftDown());
  RedrawAll();
  GotoRow(row);
}

void CHxGrid::ClearRowHighlight() {
  // A locked highlight keeps the selection too, so a caller that needs the selection gone must
  // clear it itself.
  if (m_highlightLocked) return;
  ClearSelections();
  SetHighlightRow(false);
  RedrawAll();
}

void CHxGrid::OnKeyDown(int* vcKey, bool processed) {
  if (processed || GetNumberRows() == 0 || GetNumberCols() == 0) return;
  if (GetCurrentCol() < 0 || GetCurrentRow() < 0) return;
  const int mods = KeyModifiers();
  // GridKey is asked first and CommandKey only for what it leaves. A key that either one takes is
  // handed back as 0, so that it counts as used up.
  if (GridKey(*vcKey, mods) || CommandKey(*vcKey, mods)) *vcKey = 0;
}

bool CHxGrid::GridKey(int key, int mods) {
  if (key == kHxKeyEscape && mods == kHxModNone) {
    ClearRowHighlight();
  } else if (key == kHxKeySpace && mods == kHxModCtrl) {
    SelectRowAt(GetCurrentRow());
  } else if (key == kHxKeyF2 && mods == kHxModNone) {
    CUGCell cell;
    GetCell(GetCurrentCol(), GetCurrentRow(), &cell);
    if (!cell.GetReadOnly()) StartEdit();
  } else if (key == 'A' && mods == kHxModCtrl) {
    OnCB_LClicked(1, false);
  } else if (key == 'I' && mods == kHxModCtrl) {
    if (CanAddRow()) AddRow();
  } else {
    return false;
  }
  return true;
}

// The keys that call the edit, find and fix commands (Alt+Space, Insert, Shift/Ctrl+Insert,
// Delete, Ctrl+Delete, Ctrl+B/C/D/F/Shift+F/H/L/T/U/V/X, F10): one case each, beside the
// commands they call. Letters arrive as their capitals.
bool CHxGrid::CommandKey(int key, int /*mods*/) { return OnEditCommandKey(key); }

// Kinds 0, 1, 4 and 5 are up, down, top and bottom; others are refused. Both outputs are written
// even on refusal, so the target counts only when the result is true. With 5 rows and the current
// row 0, kind 5 gives 4, while kind 0 gives -1 and is refused.
bool CHxGrid::GetLineMoveTarget(int kind, long* current, long* target) const {
  *current = GetCurrentRow();
  *target = -1;
  if (!m_rowMovesAllowed || GetNumberRows() == 0 || *current < 0) return false;
  const long last = GetNumberRows() - 1;
  switch (kind) {
    case 0: *target = *current - 1; break;
    case 1: *target = *current + 1; break;
    case 4: *target = 0; break;
    case 5: *target = last; break;
    default: return false;
  }
  if (*target < 0 || *target > last) return false;
  // Top on the first row and bottom on the last pass the range check above, yet would move the row
  // onto itself.
  if ((kind == 0 || kind == 4) && *current == 0) return false;
  if ((kind == 1 || kind == 5) && *current == last) return false;
  return true;
}

std::pair<int, int> CHxGrid::MeasureCellText(const std::wstring& text, int marginClass) const {
  std::pair<int, int> size;
  if (m_measure) {
    size = m_measure(text);
  } else {
    // Without a window: a fixed cell of the grid font's size per character, lines stacked.
    const int height = std::max(std::abs(Settings().m_nGridFontSize), 1);
    int widest = 0, lines = 0;
    for (std::size_t start = 0;; ++lines) {
      const std::size_t end = text.find(L'\n', start);
      const std::size_t length = (end == std::wstring::npos ? text.size() : end) - start;
      widest = std::max(widest, static_cast<int>(length) * (height * 2 / 3));
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
    size = {widest, (lines + 1) * height};
  }
  static const std::pair<int, int> margins[] = {{0, 0}, {2, 1}, {4, 2}, {8, 4}, {16, 8}, {32, 12}};
  const auto margin = marginClass >= 1 && marginClass <= 5 ? margins[marginClass] : margins[0];
  return {size.first + 2 * margin.first, size.second + 2 * margin.second};
}

// Joins the texts with newlines and measures them once, since the width of a text of several lines
// is that of its widest line. An empty list gives 0.
int CHxGrid::WidestCellText(const std::vector<std::wstring>& texts, int marginClass) const {
  if (texts.empty()) return 0;
  std::size_t length = texts.size();
  for (const std::wstring& text : texts) length += text.size();
  std::wstring lines;
  lines.reserve(length);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) lines += L'\n';
    lines += texts[i];
  }
  return MeasureCellText(lines, marginClass).first;
}

// One pass over the cells row by row (a row's cells are kept together, so a column-by-column
// walk would fetch every row once per column), each text read where it is kept and copied only
// when it has blanks to trim; the window is redrawn once at the end, not per row.
int CHxGrid::AutoFitColumns() {
  const int cols = GetNumberCols();
  if (cols == 0) return 0;
  // The earlier paint mode is put back at the end instead of being switched on, so a caller that
  // had painting off keeps it off.
  const bool painting = GetPaintMode();
  SetPaintMode(false);
  int tallestHeading = 0, tallestData = 0;
  std::vector<int> widths(static_cast<std::size_t>(cols), 0);
  auto measure = [this](const std::wstring* raw, int* widest, int* tallest) {
    if (!raw) return;
    const auto first = raw->find_first_not_of(L" \t");
    if (first == std::wstring::npos) return;
    const auto last = raw->find_last_not_of(L" \t");
    const auto size = first == 0 && last + 1 == raw->size() ? MeasureCellText(*raw, 3)
                                                            : MeasureCellText(raw->substr(first, last - first + 1), 3);
    *widest = std::max(*widest, size.first);
    if (tallest) *tallest = std::max(*tallest, size.second);
  };
  // Heading rows are numbered from -1 downwards, so two of them are rows -2 and -1. Their heights
  // are kept apart from those of the data rows.
  for (int r = -GetTH_NumberRows(); r < 0; ++r)
    for (int c = 0; c < cols; ++c) measure(PeekText(c, r), &widths[c], &tallestHeading);
  for (long r = 0; r < GetNumberRows(); ++r)
    for (int c = 0; c < cols; ++c) measure(PeekText(c, r), &widths[c], &tallestData);
  for (int c = 0; c < cols; ++c) {
    int widest = widths[c];
    CUGCell def;
    GetColDefault(c, &def);
    const int type = BaseCellType(def.GetCellType());
    if (type == UGCT_DROPLIST) {
      const std::wstring& label = def.GetLabelText();
      // An entry counts only when a newline ends it, which is why the drop-list texts close with
      // one.
      for (std::size_t start = 0, end; (end = label.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        const std::wstring entry = label.substr(start, end - start);
        measure(&entry, &widest, nullptr);
      }
    }
    if (GetColWidth(c) < widest) {
      if (type == UGCT_DROPLIST || type == UGCT_CHECKBOX || type == UGCT_BUTTON2 || type == UGCT_INTEGER_EDIT)
        widest += kHxFitDropListExtra;
      widest = std::clamp(widest, kHxFitMinWidth, kHxFitMaxWidth);
      // The old minimum is lifted before the new width is set. The fitted width then becomes the
      // minimum, which keeps FitColumnsToWidth from squeezing a scaled column below its text.
      SetColMinWidth(c, 0);
      SetColWidth(c, widest);
      SetColMinWidth(c, widest);
    }
  }
  const int side = MeasureCellText(L"1", 2).first;
  if (SetSH_Width(side * GetSH_NumberCols()) == UG_SUCCESS)
    for (int col = -1; SetSH_ColWidth(col, side) == UG_SUCCESS; --col) {}
  if (GetTH_Height() < tallestHeading + 10) SetTopHeadingHeight(tallestHeading + 10);
  FitSortHeading();
  // The common row height is never below 10, and the width limit caps it as well. Rows that are
  // already taller keep their height.
  const int height = tallestData > 9 ? std::min(tallestData, kHxFitMaxWidth)
                                     : std::max(MeasureCellText(L"1", 3).second, 10);
  for (long r = 0; r < GetNumberRows(); ++r)
    if (GetRowHeight(r) < height) SetRowHeight(r, height);
  SetDefRowHeight(height);
  SetPaintMode(painting);
  return height;
}

void CHxGrid::FitSortHeading() {
  if (m_sortState == 0) return;
  CUGCtrl::FitSortHeading(m_sortColumn, [this](const std::wstring& text) { return MeasureCellText(text, 3).first; },
                          kHxFitMaxWidth);
}

void CHxGrid::SetTopHeadingHeight(int height) {
  // The total is set first, then the heading rows from -1 downwards until the grid refuses an
  // index.
  if (SetTH_Height(height * GetTH_NumberRows()) == UG_SUCCESS)
    for (int row = -1; SetTH_RowHeight(row, height) == UG_SUCCESS; --row) {}
}

// Scales columns 0 to lastCol to the width of the cell area; later columns stay as they are.
// Widths of 100 and 300 in an area of 200 become 50 and 150.
void CHxGrid::FitColumnsToWidth(int lastCol) {
  if (lastCol < 0 || lastCol >= GetNumberCols() || !GetView()) return;
  constexpr int kLowerBound = 4;
  long sum = 0;
  for (int c = 0; c <= lastCol; ++c) sum += GetColWidth(c);
  const int area = GetView()->CellAreaWidth();
  if (sum <= 0 || sum == area) return;
  int used = 0;
  for (int c = 0; c < lastCol; ++c) {
    // The product is formed in 64 bits so that it cannot overflow before the division.
    int w = std::max(static_cast<int>(static_cast<long long>(GetColWidth(c)) * area / sum), kLowerBound);
    if (GetColMaxWidth(c) > 0) w = std::min(w, GetColMaxWidth(c));
    if (GetColMinWidth(c) > 0) w = std::max(w, GetColMinWidth(c));
    SetColWidth(c, w);
    // The width is read back, so the sum holds what the column really took.
    used += GetColWidth(c);
  }
  // The last column takes the remainder, including what the rounding down and the limits of the
  // others left over.
  SetColWidth(lastCol, std::max(area - used, kLowerBound));
  RedrawAll();
}

}  // namespace dw
