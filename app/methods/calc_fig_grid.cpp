// The calculated digit setting's grid: digits and rounding mode of each item.
#include "app/methods/calc_fig_grid.h"

#include <cwctype>

#include "app/methods/calc_area_grid.h"
#include "app/methods/method_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"

namespace dw::methods {

namespace {

// An integer text: optional blanks and sign, then digits only.
bool ReadWholeInt(const std::wstring& text, long* value) {
  // first and last bound the text without its surrounding blanks, with last one past the final
  // character.
  std::size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  if (first == last) return false;
  std::size_t digits = first;
  if (text[digits] == L'-' || text[digits] == L'+') ++digits;
  // A lone sign is refused, and so are more than nine digits, not counting the sign. The largest
  // value let through, 999999999, fits a 32-bit long, so the cast below loses nothing.
  if (digits == last || last - digits > 9) return false;
  for (std::size_t i = digits; i < last; ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  // The loop has already proved that only digits follow the sign, so the end pointer need not be
  // examined.
  wchar_t* end = nullptr;
  *value = static_cast<long>(WcstollC(text.c_str() + first, &end, 10));
  return true;
}

// Spin cells stay open for typing, while the drop list and the item text are marked read-only.
// entries names the text that supplies the list and is 0 for columns without one.
_COLATTRIBUTE FigColumn(int heading, int cellType, int dataType, int entries) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.cellType = cellType;
  c.dataType = dataType;
  c.entries = entries;
  c.readOnly = heading == IDS_SETTING_ITEMS || (cellType != UGCT_NORMAL && cellType != UGCT_SPIN) ? 1 : 0;
  return c;
}

}  // namespace

CCalcFigGrid::CCalcFigGrid() { SetTextLookup(MethodGridText); }

int CCalcFigGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column ? column->heading : 0;
}

void CCalcFigGrid::OnSetup() {
  SetColumns({FigColumn(IDS_SETTING_ITEMS, UGCT_NORMAL, UGCELLDATA_STRING, 0),
              FigColumn(IDS_NUMBER_OF_DIGITS, UGCT_SPIN, UGCELLDATA_NUMBER, 0),
              FigColumn(IDS_ROUNDING, UGCT_DROPLIST, UGCELLDATA_STRING, IDS_ROUNDING_ENTRIES)});
  m_firstEditCol = 1;
  // The rows stand for a fixed set of items, so every way of adding, inserting, deleting or moving
  // one is switched off.
  m_addRowAllowed = m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  // Multiplying before dividing gives one and a half times the width: 101 becomes 151, whereas 3 /
  // 2 on its own would be 1.
  SetColWidth(0, GetColWidth(0) * 3 / 2);
  SetNumberRows(static_cast<long>(m_items.size()));
  for (long r = 0; r < static_cast<long>(m_items.size()); ++r) {
    ApplyColDefaultsToRow(r);
    // The row holds the address of a vector element. Adding to or replacing m_items after this
    // point could leave the rows pointing at freed memory.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(&m_items[r]));
    for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, r, false);
  }
}

bool CCalcFigGrid::UpdateCellValue(int col, long row, bool) {
  const CHxCmnFig* item = ItemAt(row);
  if (!item) return true;
  switch (HeadingOf(col)) {
    case IDS_SETTING_ITEMS:
      QuickSetText(col, row, item->GetContents());
      break;
    case IDS_NUMBER_OF_DIGITS:
      QuickSetNumber(col, row, item->GetFig());
      break;
    case IDS_ROUNDING:
      SetDropListByIndex(col, row, item->GetStoe());
      break;
    default:
      break;
  }
  return true;
}

bool CCalcFigGrid::IsValidInt(int col, long, long value) {
  return HeadingOf(col) != IDS_NUMBER_OF_DIGITS || (value >= 0 && value <= kMaxDigits);
}

// Refuses an out-of-range number without wrapping it and leaves the item unchanged. The refusal
// text is kept in m_refusalText even when the caller wants no message shown.
bool CCalcFigGrid::SetCellInt(int col, long row, long value, bool showMessage) {
  CHxCmnFig* item = ItemAt(row);
  if (!item || HeadingOf(col) != IDS_NUMBER_OF_DIGITS) return false;
  if (!IsValidInt(col, row, value)) {
    m_refusalText = FormatMethodString(IDS_RANGE, LoadMethodString(IDS_NUMBER_OF_DIGITS), FormatW(L"%d", 0),
                                       FormatW(L"%d", kMaxDigits));
    if (showMessage) {
      GetMessageOutput().ShowMessage(m_refusalText);
      GetMessageOutput().Beep();
    }
    return false;
  }
  item->SetFig(static_cast<int32_t>(value));
  return true;
}

// Step 0 counts up and step 1 counts down from the stored digits. Any other step takes the typed
// text instead, and text that is no whole number changes nothing.
bool CCalcFigGrid::SetCellSpin(int col, long row, int step, const std::wstring& text, bool) {
  CHxCmnFig* item = ItemAt(row);
  if (!item || HeadingOf(col) != IDS_NUMBER_OF_DIGITS) return false;
  long value = item->GetFig();
  if (step == 0) {
    ++value;
  } else if (step == 1) {
    --value;
  } else if (!ReadWholeInt(text, &value)) {
    return false;
  }
  // Counting up from 10 gives 11 and wraps to 0, and counting down from 0 gives -1 and wraps to
  // 10. Typed numbers go the same way, so 25 becomes 0 and -3 becomes 10.
  if (value > kMaxDigits) value = 0;
  if (value < 0) value = kMaxDigits;
  item->SetFig(static_cast<int32_t>(value));
  // The cell is rewritten because the stored number may differ from the one typed.
  QuickSetNumber(col, row, static_cast<double>(value));
  return true;
}

// The list index is itself the rounding mode, 0 to 3, so the order of the list entries must match
// the modes.
bool CCalcFigGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxCmnFig* item = ItemAt(row);
  if (!item || HeadingOf(col) != IDS_ROUNDING || index < 0 || index > 3) return false;
  item->SetStoe(index);
  return true;
}

bool CCalcFigGrid::ApplyEditedValue(int col, long row, int kind, bool byText, const std::wstring& text,
                                    bool interactive) {
  // Only this combination bypasses the base class, so the grid has to be marked modified here. A
  // refused value leaves that mark alone.
  if (kind == 1 && !byText && HeadingOf(col) == IDS_NUMBER_OF_DIGITS) {
    long value = 0;
    const bool ok = ReadWholeInt(text, &value) && SetCellInt(col, row, value, interactive);
    if (ok) MarkModified();
    return ok;
  }
  return CZunDlgGrid::ApplyEditedValue(col, row, kind, byText, text, interactive);
}

}  // namespace dw::methods
