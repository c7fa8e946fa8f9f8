// The grid control's bitmaps, its cell controls (drop lists, check boxes, spin and button cells)
// and its find dialog's search.
#include <cwctype>

#include "grid/model/ug_ctrl.h"

namespace dw {

// Returns the index of the resource in the list and appends it only when it is new: adding 7, 9
// and 7 again to an empty list gives 0, 1 and 0. Indexes handed out earlier stay valid because new
// entries go to the end.
int CUGCtrl::AddBitmap(int resource) {
  for (std::size_t i = 0; i < m_bitmaps.size(); ++i)
    if (m_bitmaps[i] == resource) return static_cast<int>(i);
  m_bitmaps.push_back(resource);
  return static_cast<int>(m_bitmaps.size()) - 1;
}

// ---- Cell controls

std::vector<std::wstring> CUGCtrl::SplitDropList(const std::wstring& label) {
  // "a\nb\nc" gives "a" and "b"; an empty label gives no entries, while a lone line break gives
  // one empty entry.
  std::vector<std::wstring> entries;
  // Each entry ends with a line break; text after the last one is no entry.
  for (std::size_t start = 0, end; (end = label.find(L'\n', start)) != std::wstring::npos; start = end + 1)
    entries.push_back(label.substr(start, end - start));
  return entries;
}

bool CUGCtrl::OpenDropList(int col, long row) {
  CUGCell cell;
  if (row < 0 || GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_DROPLIST)
    return false;
  const std::vector<std::wstring> entries = SplitDropList(cell.GetLabelText());
  if (entries.empty() || !m_view) return false;
  // Stays -1 when the cell's text matches no entry; among equal entries the first is the current
  // one.
  int current = -1;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == cell.GetText()) {
      current = static_cast<int>(i);
      break;
    }
  return m_view->ShowDropList(col, row, entries, current);
}

bool CUGCtrl::ChooseDropListEntry(int col, long row, int index) {
  CUGCell cell;
  if (row < 0 || GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_DROPLIST)
    return false;
  // The label is split again here, so the index is checked against the entries the cell has now,
  // not those shown when the list was opened.
  const std::vector<std::wstring> entries = SplitDropList(cell.GetLabelText());
  if (index < 0 || index >= static_cast<int>(entries.size())) return false;
  // The text is stored before the notification, so a handler that reads the cell finds the new
  // choice.
  QuickSetText(col, row, entries[index]);
  if (CUGCellType* type = GetCellType(cell.GetCellType())) type->SetCurSel(index);
  RedrawCell(col, row);
  // The result is the handler's answer: false can also mean that the text was stored and the
  // handler returned 0.
  return OnCellTypeNotify(cell.GetCellType(), col, row, UGCT_DROPLISTSELECT, index) != 0;
}

bool CUGCtrl::ToggleCheck(int col, long row) {
  CUGCell cell;
  if (row < 0 || GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_CHECKBOX ||
      cell.GetReadOnly())
    return false;
  // Zero becomes checked and any other number unchecked, so a cell holding 5 toggles to false.
  const bool checked = cell.GetNumberOrText() == 0;
  QuickSetBool(col, row, checked);
  RedrawCell(col, row);
  return OnCellTypeNotify(cell.GetCellType(), col, row, UGCT_CHECKBOXSET, checked ? 1 : 0) != 0;
}

bool CUGCtrl::SpinStep(int col, long row, bool up) {
  CUGCell cell;
  if (row < 0 || GetCell(col, row, &cell) != UG_SUCCESS || BaseCellType(cell.GetCellType()) != UGCT_SPIN ||
      cell.GetReadOnly())
    return false;
  // No value is changed here; stepping is left to the notification's handler. The redraw comes
  // after it to show what the handler wrote.
  const bool taken =
      OnCellTypeNotify(cell.GetCellType(), col, row, up ? UGCT_SPINBUTTONUP : UGCT_SPINBUTTONDOWN, 0) != 0;
  RedrawCell(col, row);
  return taken;
}

bool CUGCtrl::PressButton(int col, long row) {
  CUGCell cell;
  if (row < 0 || GetCell(col, row, &cell) != UG_SUCCESS) return false;
  const int type = BaseCellType(cell.GetCellType());
  if (type != UGCT_BUTTON && type != UGCT_BUTTON2) return false;
  return OnCellTypeNotify(cell.GetCellType(), col, row, UGCT_BUTTONCLICK, 0) != 0;
}

// ---- Find

int CUGCtrl::FindDialog(const std::wstring& title, const std::wstring& notFound, int flags) {
  m_findNotFound = notFound;
  // The control's own setting can only add the all-columns flag, never remove one the caller
  // passed.
  m_findFlags = m_findAllCols ? (flags | UG_FIND_ALLCOLUMNS) : flags;
  // While a search dialog is running, a repeated call still updates the message and flags but does
  // not ask the view for a second dialog.
  if (m_findRunning) return UG_SUCCESS;
  if (!m_view || !m_view->ShowFindDialog(title, m_findFlags)) return UG_ERROR;
  // Set only once the view has shown the dialog, so a failed attempt can be repeated.
  m_findRunning = true;
  return UG_SUCCESS;
}

namespace {

// Folds one character at a time, so the length stays the same; the searched text and the cell text
// must both go through it with the same flag to be comparable.
std::wstring UGFold(const std::wstring& text, bool matchCase) {
  if (matchCase) return text;
  std::wstring folded = text;
  for (wchar_t& c : folded) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return folded;
}

}  // namespace

bool CUGCtrl::FindNext(const std::wstring& text, int flags) {
  const long rows = GetNumberRows();
  const int cols = GetNumberCols();
  if (text.empty() || rows == 0 || cols == 0) return false;
  const bool all = (flags & UG_FIND_ALLCOLUMNS) != 0, up = (flags & UG_FIND_UP) != 0;
  const bool matchCase = (flags & UG_FIND_MATCHCASE) != 0, whole = (flags & UG_FIND_WHOLECELL) != 0;
  const std::wstring wanted = UGFold(text, matchCase);
  const int firstCol = all ? 0 : GetCurrentCol(), lastCol = all ? cols - 1 : GetCurrentCol();
  const long width = lastCol - firstCol + 1;
  // Cells in reading order over the searched columns, starting after the current cell and
  // ending with it, so a match in the current cell itself is found last.
  const long count = rows * width;
  // Position of the current cell in that order. With a single column the width is 1 and the offset
  // 0, so it is simply the row.
  const long start = GetCurrentRow() * width + (GetCurrentCol() - firstCol);
  for (long step = 1; step <= count; ++step) {
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // count: with 3 rows of 4 columns, start 1 and step 3 upwards, -2 becomes 10, which is column
    // 2 of row 2.
    const long at = ((up ? start - step : start + step) % count + count) % count;
    const int col = firstCol + static_cast<int>(at % width);
    const long row = at / width;
    const std::wstring cellText = UGFold(QuickGetText(col, row), matchCase);
    if (whole ? cellText == wanted : cellText.find(wanted) != std::wstring::npos) {
      // The first match ends the search even if the move to it fails; false is then returned
      // without the not-found message.
      return GotoCell(col, row) == UG_SUCCESS;
    }
  }
  if (m_view) {
    std::wstring message = m_findNotFound.empty() ? std::wstring(L"%1") : m_findNotFound;
    // Only the first placeholder is replaced, and with the text as typed, not its folded form.
    if (const std::size_t at = message.find(L"%1"); at != std::wstring::npos) message.replace(at, 2, text);
    m_view->ShowMessage(message);
  }
  return false;
}

}  // namespace dw
