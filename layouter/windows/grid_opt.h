#pragma once
// CGridOpt: the list of the column-options dialog. Its rows are the column settings of the
// grid being set up, one XRCColumnUI per column in column order: "Order" and "Name" read-only,
// "Show" and "Auto column width" as check boxes, "Width" typed (read-only while the row's
// automatic width is on). It edits its own copy of the list; no row is added, inserted, deleted
// or moved.
#include <cstdint>

#include "layouter/windows/dwlayouter_grid.h"
#include "layouter/windows/xrc_column_ui.h"

namespace dw::layouter {

enum : int {
  GRIDOPT_COL_ORDER = 0,
  GRIDOPT_COL_NAME = 1,
  GRIDOPT_COL_SHOW = 2,
  GRIDOPT_COL_AUTO_WIDTH = 3,
  GRIDOPT_COL_WIDTH = 4,
};

class CGridOpt : public CDwlayouterGrid {
 public:
  explicit CGridOpt(XRCColumnUIList columns);

  void OnSetup() override;
  void OnSheetSetup(int sheet) override;
  bool RefreshCell(int col, long row, int index) override;
  bool SetIntValue(int col, long row, int32_t value, bool notify) override;
  bool SetCheckValue(int col, long row, bool value, bool notify) override;
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  int32_t GetRowOrder(long row) const override;

  const XRCColumnUIList& Columns() const { return m_columns; }
  // The entry of a row (by its object key); null for a row without one.
  XRCColumnUI* Entry(long row);

 private:
  XRCColumnUIList m_columns;
  int m_widthColumn = GRIDOPT_COL_WIDTH;
};

}  // namespace dw::layouter
