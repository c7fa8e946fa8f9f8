// The longitudinal section's digit grid: a wider item column and a digit count that wraps round as
// the spin does.
#include "app/grids/drawfig_grid.h"

#include <cwchar>

#include "app/grids/layout_grid_strings.h"
#include "base/app/user_interface.h"

namespace dw {

void CDrawfigGrid::OnSetup() {
  CSheetfigGrid::OnSetup();
  SetColWidth(0, GetColWidth(0) * 3 / 2);
}

bool CDrawfigGrid::IsValidInt(int col, long, long value) const {
  return col != FindColumn(IDS_LG_DIGITS) || (value >= 0 && value <= kMaxDigits);
}

bool CDrawfigGrid::SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) {
  CHxCmnFig* fig = static_cast<CHxCmnFig*>(GetRowObject(row));
  if (fig == nullptr || col != FindColumn(IDS_LG_DIGITS)) return true;
  long value = fig->GetFig();
  if (step == 2) {
    std::size_t first = text.find_first_not_of(L" \t");
    std::size_t last = text.find_last_not_of(L" \t");
    if (first == std::wstring::npos) return true;  // nothing typed: nothing changes
    const std::wstring typed = text.substr(first, last - first + 1);
    wchar_t* end = nullptr;
    value = std::wcstol(typed.c_str(), &end, 10);
    if (end == typed.c_str() || *end != L'\0') return false;
    if (IsPasteRun() && !IsValidInt(col, row, value)) {
      m_refusalText = LayoutGridRangeText(IDS_LG_DIGITS, 0, kMaxDigits);
      if (interactive) {
        GetMessageOutput().Beep();
        GetMessageOutput().ShowMessage(m_refusalText);
      }
      return false;
    }
  } else {
    value += step == 0 ? 1 : -1;
  }
  // The count goes round: past 10 is 0, below 0 is 10.
  if (value > kMaxDigits) value = 0;
  if (value < 0) value = kMaxDigits;
  fig->SetFig(static_cast<int32_t>(value));
  UpdateCellValue(col, row, false);
  RedrawCell(col, row);
  return true;
}

}  // namespace dw
