#pragma once
// The digit grid of the calculation sheet: a fixed list of items, each with its number of
// decimal digits (0 to 10, in a spin cell) and its rounding rule (a drop list). Rows are
// neither added, inserted, removed nor moved; the dialog copies the items in and out.
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/method/hx_calc.h"

namespace dw {

class CSheetfigGrid : public CZunDlgGrid {
 public:
  static constexpr int kMaxDigits = 10;

  CSheetfigGrid();
  // The items (a copy of the holder's); set before setup, read back on OK.
  void SetFigs(std::vector<CHxCmnFig> figs) { m_figs = std::move(figs); }
  const std::vector<CHxCmnFig>& GetFigs() const { return m_figs; }
  int FindColumn(int headingId) const;

  void OnSetup() override;
  bool SetCellInt(int col, long row, long value, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool SetCellSpin(int col, long row, int step, const std::wstring& text, bool interactive) override;
  bool UpdateCellValue(int col, long row, bool byText) override;

 private:
  CHxCmnFig* RowFig(long row) const { return static_cast<CHxCmnFig*>(GetRowObject(row)); }
  std::vector<CHxCmnFig> m_figs;
};

}  // namespace dw
