#pragma once
// CGridFont: the font grid of the font dialog over a CFontGridModel: "Order", "Item" and the five
// font columns; no row is added, inserted, deleted or moved.
#include <cstdint>
#include <vector>

#include "layouter/model/font_dialog_model.h"
#include "layouter/windows/dwlayouter_grid.h"

namespace dw::layouter {

class CGridFont : public CDwlayouterGrid {
 public:
  explicit CGridFont(const std::vector<CHxDrawfontdat>& fonts);

  void OnSheetSetup(int sheet) override;
  bool RefreshCell(int col, long row, int index) override;
  bool SetDoubleValue(int col, long row, double value, bool notify) override;
  bool SetDropListValue(int col, long row, int32_t position, bool notify) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int32_t GetRowOrder(long row) const override;
  bool SetRowOrder(long, int32_t) override { return true; }
  // `CGridFont::SetFontSize` and the rest of a pick: what the font button runs after the
  // picker's OK.
  void TakeFontPick(long row, const CFontPick& pick);

  CFontGridModel& Model() { return m_model; }
  bool IsFontListModified() const { return m_model.IsModified(); }

 private:
  CFontGridModel m_model;
};

}  // namespace dw::layouter
