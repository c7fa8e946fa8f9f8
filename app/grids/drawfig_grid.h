#pragma once
// The digit grid of the longitudinal section (dialog 801). The calculation sheet's grid with
// two differences: the item column is half as wide again, and a typed number of digits wraps
// round like the spin buttons do (11 becomes 0, -1 becomes 10), where the sheet's grid refuses
// it. A pasted or replaced number outside 0 to 10 is still refused.
#include <string>

#include "app/grids/sheetfig_grid.h"

namespace dw {

class CDrawfigGrid : public CSheetfigGrid {
 public:
  void OnSetup() override;
  bool SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) override;
  bool CanReplaceInt(int col, long row, long value) override { return IsValidInt(col, row, value); }
  // A pasted or replaced integer: the digits column takes 0 to 10 only, the others anything.
  bool IsValidInt(int col, long row, long value) const;
};

}  // namespace dw
