// The calculation sheet's digit grid: a fixed list of items with their decimals and rounding rules.
#include "app/grids/sheetfig_grid.h"

#include <cwchar>

#include "app/grids/dialog_grid_column.h"
#include "app/grids/layout_grid_strings.h"
#include "base/app/user_interface.h"

namespace dw {

// Shows a list of digit and rounding items as grid rows and writes each accepted edit straight
// back into that list. OnSetup stores the address of an element of m_figs as each row's object;
// the cell setters reach the item through RowFig, and UpdateCellValue copies the item back into
// the cell. Because the rows hold addresses into the vector, m_figs must not be replaced or
// resized while the rows are shown.
CSheetfigGrid::CSheetfigGrid() {
  SetTextLookup([](int id) { return LoadLayoutGridString(static_cast<uint32_t>(id)); });
  SetColumns({DialogGridColumn(IDS_LG_SETTING_ITEMS, UGCT_NORMAL, UGCELLDATA_STRING, true),
              DialogGridColumn(IDS_LG_DIGITS, UGCT_SPIN, UGCELLDATA_NUMBER, false),
              DialogGridColumn(IDS_LG_ROUNDING, UGCT_DROPLIST, UGCELLDATA_STRING, true, 0, 0, IDS_LG_ROUNDING_ENTRIES)});
}

// Looks a column up by heading, so the setters do not depend on the column order; the loop ends at
// the null GetColumn gives past the last column.
int CSheetfigGrid::FindColumn(int headingId) const {
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == headingId) return c;
  return -1;
}

void CSheetfigGrid::OnSetup() {
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  // A fixed list: no row is added, inserted, removed or moved.
  m_addRowAllowed = m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  SetNumberRows(static_cast<long>(m_figs.size()));
  for (long r = 0; r < static_cast<long>(m_figs.size()); ++r) {
    // Column -1 carries the row's object. It is set before the refresh, as UpdateCellValue fills
    // nothing for a row without one.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(&m_figs[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
  SetSortColumn(0, 1, true);
}

bool CSheetfigGrid::SetCellInt(int col, long row, long value, bool interactive) {
  CHxCmnFig* fig = RowFig(row);
  if (fig == nullptr || col != FindColumn(IDS_LG_DIGITS)) return true;
  if (value < 0 || value > kMaxDigits) {
    // The text is stored even when nothing is shown, so a non-interactive caller's refusal leaves
    // its reason behind.
    m_refusalText = LayoutGridRangeText(IDS_LG_DIGITS, 0, kMaxDigits);
    if (interactive) {
      GetMessageOutput().Beep();
      GetMessageOutput().ShowMessage(m_refusalText);
    }
    return false;
  }
  fig->SetFig(static_cast<int32_t>(value));
  return true;
}

// The buttons step by one and wrap round 0 and 10; a typed number must lie in that range.
bool CSheetfigGrid::SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) {
  CHxCmnFig* fig = RowFig(row);
  if (fig == nullptr || col != FindColumn(IDS_LG_DIGITS)) return true;
  // Step 2 means typed text, 0 the up button, any other value down.
  if (step == 2) {
    wchar_t* end = nullptr;
    const long typed = std::wcstol(text.c_str(), &end, 10);
    // The whole text must be a number: an empty text, "abc" and "3a" are all refused.
    if (text.empty() || end == text.c_str() || *end != L'\0') return false;
    if (!SetCellInt(col, row, typed, interactive)) return false;
  } else {
    int32_t value = fig->GetFig() + (step == 0 ? 1 : -1);
    // Up from 10 gives 11 and wraps to 0; down from 0 gives -1 and wraps to 10.
    if (value > kMaxDigits) value = 0;
    if (value < 0) value = kMaxDigits;
    fig->SetFig(value);
  }
  UpdateCellValue(col, row, false);
  RedrawCell(col, row);
  return true;
}

bool CSheetfigGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxCmnFig* fig = RowFig(row);
  // A negative index, meaning no choice, leaves the rounding rule as it was.
  if (fig != nullptr && col == FindColumn(IDS_LG_ROUNDING) && index >= 0) fig->SetStoe(index);
  return true;
}

bool CSheetfigGrid::UpdateCellValue(int col, long row, bool) {
  const CHxCmnFig* fig = RowFig(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (fig == nullptr || column == nullptr) return true;
  if (column->heading == IDS_LG_SETTING_ITEMS) QuickSetText(col, row, fig->GetContents());
  else if (column->heading == IDS_LG_DIGITS) QuickSetNumber(col, row, fig->GetFig());
  else if (column->heading == IDS_LG_ROUNDING) SetDropListByIndex(col, row, fig->GetStoe());
  return true;
}

}  // namespace dw
