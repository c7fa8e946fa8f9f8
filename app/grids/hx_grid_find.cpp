// Find and replace over the grid's cells: the search round the grid in either direction, the
// replacement handed to each cell's object by its value kind, and the replace dialog's life.
#include <string>

#include "app/grids/grid_strings.h"
#include "app/grids/hx_grid.h"
#include "app/grids/hx_grid_values.h"
#include "base/app/user_interface.h"
#include "base/text/fold_string.h"

namespace dw {

// Does nothing while either search dialog is up. The selection limits the search only when there
// is one and `cols` holds more than one entry; otherwise the whole grid is searched. With no
// factory registered, `m_replaceDialog` is left as it was and nothing opens.
void CHxGrid::OnEditReplace(void* owner) {
  if (IsFindDialogRunning() || m_replaceDialog) return;  // one search dialog at a time
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  const bool selectionOnly = HasSelection() && cols.size() > 1;
  const HxReplaceDialogFactory& factory = HxGetReplaceDialogFactory();
  if (!factory) return;
  m_replaceDialog = factory(this, HxProcessSearchSettings(), selectionOnly, owner);
}

// The settings must be copied out before `reset()`, since they are read from the dialog. They go
// to the process-wide settings, which seed the next replace dialog. A second call finds no dialog
// and returns.
void CHxGrid::OnFindReplaceClose() {
  if (!m_replaceDialog) return;
  HxSearchSettings& shared = HxProcessSearchSettings();
  shared = m_replaceDialog->GetSettings();
  m_replaceDialog.reset();
}

// With no replace dialog open, the options keep their last values, so a later find repeats the
// previous search.
void CHxGrid::LoadSearchOptions() {
  if (m_replaceDialog) SetSearchOptions(m_replaceDialog->GetSettings(), m_replaceDialog->SelectionOnly());
}

void CHxGrid::ShowNotFound(const std::wstring& text) {
  std::wstring message = LoadGridString(IDS_GRID_SEARCH_NOT_FOUND);
  // Replaces just the first `%1`, two characters long; a `%1` inside the searched text is not
  // expanded again. A message without the placeholder is shown unchanged.
  if (const auto at = message.find(L"%1"); at != std::wstring::npos) message.replace(at, 2, text);
  GetUserInterface().MessageBox(message, LoadGridString(IDS_GRID_SEARCH_ERROR), MsgButtons::Ok, MsgIcon::Warning,
                                MsgResult::Ok);
}

// Returns true with the match in `col` and `row`, which stay untouched on failure. When
// `continuing`, the start cell is stepped over first; otherwise it is examined first.
bool CHxGrid::FindNextMatch(const std::wstring& text, int* col, long* row, int stopCol, long stopRow,
                            bool continuing) {
  const int cols = GetNumberCols();
  const long rows = GetNumberRows();
  if (cols <= 0 || rows <= 0 || text.empty()) return false;
  const HxSearchSettings& o = m_searchOptions;
  const int caseSensitive = o.caseSensitive ? 1 : 0;
  const int widthSensitive = o.widthSensitive ? 1 : 0;
  auto inside = [&](int c, long r) { return c >= 0 && c < cols && r >= 0 && r < rows; };
  // Direction 0 runs along a row and then down; any other value runs down a column and then
  // across. With 3 columns and 2 rows, direction 0 goes from (2,0) to (0,1), and from (2,1) back
  // to (0,0).
  auto step = [&](int* c, long* r) {
    if (o.direction == 0) {
      if (++*c >= cols) {
        *c = 0;
        if (++*r >= rows) *r = 0;
      }
    } else if (++*r >= rows) {
      *r = 0;
      if (++*c >= cols) *c = 0;
    }
  };
  auto stepBack = [&](int* c, long* r) {
    if (o.direction == 0) {
      if (--*c < 0) {
        *c = cols - 1;
        if (--*r < 0) *r = rows - 1;
      }
    } else if (--*r < 0) {
      *r = rows - 1;
      if (--*c < 0) *c = cols - 1;
    }
  };
  // An out-of-range coordinate resets the pair: column 5, row 1 in a 3-column grid starts at
  // (0,0), not (0,1).
  int c = inside(*col, *row) ? *col : 0;
  long r = inside(*col, *row) ? *row : 0;
  int lastCol = inside(stopCol, stopRow) ? stopCol : 0;
  long lastRow = inside(stopCol, stopRow) ? stopRow : 0;
  // The stop cell is examined before the loop ends. A fresh search therefore moves it back one:
  // starting and stopping at (0,0) in a 3 by 2 grid makes (2,1) the last cell. Without this, the
  // search would end after one cell.
  if (continuing) step(&c, &r);
  else stepBack(&lastCol, &lastRow);
  // Once round the grid at most, whatever the stop cell.
  for (long long left = static_cast<long long>(cols) * rows; left > 0; --left) {
    CUGCell cell;
    GetCell(c, r, &cell);
    // Read-only cells are skipped only when their base type is normal; those of other types are
    // still searched.
    const bool examined = (!cell.GetReadOnly() || BaseCellType(cell.GetCellType()) != UGCT_NORMAL) &&
                          (!m_searchSelectionOnly || IsSelected(c, r));
    if (examined && !cell.GetText().empty() &&
        zun_find_string(cell.GetText(), text, o.wholeCell ? 1 : 0, caseSensitive, widthSensitive, 0, nullptr,
                        nullptr)) {
      *col = c;
      *row = r;
      return true;
    }
    if (c == lastCol && r == lastRow) break;
    step(&c, &r);
  }
  return false;
}

// Start and stop are both the current cell, so it is examined last, and a sole match there is
// found again instead of being reported missing.
void CHxGrid::OnFindNext() {
  LoadSearchOptions();
  const std::wstring& text = m_searchOptions.search;
  if (text.empty()) return;
  int col = GetCurrentCol();
  long row = GetCurrentRow();
  if (FindNextMatch(text, &col, &row, col, row, true)) GotoCell(col, row);
  else ShowNotFound(text);
}

void CHxGrid::OnReplace() {
  LoadSearchOptions();
  const HxSearchSettings& o = m_searchOptions;
  if (o.search.empty()) return;
  int col = GetCurrentCol();
  long row = GetCurrentRow();
  // Not continuing, so a current cell that matches is the one replaced.
  if (!FindNextMatch(o.search, &col, &row, col, row, false)) {
    ShowNotFound(o.search);
    return;
  }
  std::wstring replaced;
  if (zun_replace_string(QuickGetText(col, row).c_str(), o.search.c_str(), o.replacement.c_str(), o.caseSensitive,
                         o.widthSensitive, replaced)) {
    ReplaceCellText(col, row, replaced);
    GotoCell(col, row);
  }
}

void CHxGrid::OnReplaceAll() {
  LoadSearchOptions();
  const HxSearchSettings& o = m_searchOptions;
  if (o.search.empty()) return;
  int col = 0;
  long row = 0;
  int lastCol = -1;
  long lastRow = -1;
  // Counts matching cells, not successful replacements, so the not-found message appears only when
  // nothing matched.
  long matches = 0;
  // Each later search steps past the cell just handled, so a replacement that contains the search
  // text is not matched again at once.
  for (bool found = FindNextMatch(o.search, &col, &row, 0, 0, false); found;
       found = FindNextMatch(o.search, &col, &row, 0, 0, true)) {
    // Back at the first cell: it was examined first and is not replaced again.
    if (matches > 0 && col == 0 && row == 0) break;
    ++matches;
    std::wstring replaced;
    if (zun_replace_string(QuickGetText(col, row).c_str(), o.search.c_str(), o.replacement.c_str(), o.caseSensitive,
                           o.widthSensitive, replaced)) {
      ReplaceCellText(col, row, replaced);
      lastCol = col;
      lastRow = row;
    }
  }
  if (matches == 0) {
    ShowNotFound(o.search);
    return;
  }
  // A negative `lastRow` means no replacement text was produced. A search limited to the selection
  // leaves the cursor where it is.
  if (!m_searchSelectionOnly && lastRow >= 0) GotoCell(lastCol, lastRow);
}

// False means the cell could not be read or the text does not suit its kind, and nothing was
// changed. True means the value reached `ApplyEditedValue`, even if it was refused there.
bool CHxGrid::ReplaceCellText(int col, long row, const std::wstring& text) {
  CUGCell cell;
  if (GetCell(col, row, &cell) != UG_SUCCESS) return false;
  const int kind = GetCellValueKind(cell);
  bool allowed = false;
  long integer = 0;
  double real = 0;
  int index = -1;
  std::wstring handed = text;
  switch (kind) {
    case kHxValueText:
      allowed = CanReplaceText(col, row, text);
      break;
    case kHxValueInt:
      allowed = hxgrid::ReadInt(text, &integer) && CanReplaceInt(col, row, integer);
      break;
    case kHxValueReal:
      allowed = hxgrid::ReadReal(text, cell.GetNumberDecimals(), &real) && CanReplaceDouble(col, row, real);
      break;
    case kHxValueList:
      index = FindDropListIndex(col, row, text);
      allowed = index >= 0;
      // List cells hand over the entry's index as text, so a match at index 2 is passed as "2". A
      // negative index ends in the `allowed` check below.
      handed = std::to_wstring(index);
      break;
    default:
      break;
  }
  if (!allowed) return false;
  MarkModified();
  if (!ApplyEditedValue(col, row, 1, false, handed, true)) {
    m_editAccepted = true;  // a refused replacement leaves the cell and lets the cursor move on
    return true;
  }
  // Written only after acceptance, using the value parsed above, so numbers and list choices are
  // not stored as plain text.
  if (kind == kHxValueInt) QuickSetNumber(col, row, static_cast<double>(integer));
  else if (kind == kHxValueReal) QuickSetNumber(col, row, real);
  else if (kind == kHxValueList) SetDropListByIndex(col, row, index);
  else QuickSetText(col, row, text);
  RedrawCell(col, row);
  return true;
}

}  // namespace dw
