#pragma once
// The digit rows of the calculated digit setting dialog, CCalcFigGrid: one row per digit item
// in the item list's order, with the item's text, its number of digits (a spin cell, 0 to 10)
// and its rounding mode (0 round half up, 1 cut, 2 round up, 3 none). Typed and spun numbers
// wrap round (above 10 gives 0, below 0 gives 10); a pasted or replaced number outside 0 to 10
// is refused with a line in the message pane and the old value kept. Rows are neither added,
// inserted, deleted nor moved.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/method/hx_calc.h"

namespace dw::methods {

class CCalcFigGrid : public CZunDlgGrid {
 public:
  static constexpr int32_t kMaxDigits = 10;

  CCalcFigGrid();
  // The grid's own copy of the items; assigned before setup and not resized while it lives.
  void SetItems(std::vector<CHxCmnFig> items) { m_items = std::move(items); }
  const std::vector<CHxCmnFig>& GetItems() const { return m_items; }

  // Valid from 0 to 10 in the digits column, anything in the others (paste and replace).
  bool IsValidInt(int col, long row, long value);

  void OnSetup() override;
  bool SetCellInt(int col, long row, long value, bool showMessage) override;
  bool SetCellSpin(int col, long row, int step, const std::wstring& text, bool showMessage) override;
  bool SetCellListIndex(int col, long row, int index, bool showMessage) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool CanReplaceInt(int col, long row, long value) override { return IsValidInt(col, row, value); }
  // Pasted and replaced values of the digits column take the integer path (SetCellInt) with
  // its range check; typed ones the spin path.
  bool ApplyEditedValue(int col, long row, int kind, bool byText, const std::wstring& text, bool interactive) override;

 private:
  CHxCmnFig* ItemAt(long row) const { return static_cast<CHxCmnFig*>(GetRowObject(row)); }
  int HeadingOf(int col) const;

  std::vector<CHxCmnFig> m_items;
};

}  // namespace dw::methods
