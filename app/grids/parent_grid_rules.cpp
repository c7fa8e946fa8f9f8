// The rules of a dialog hosting one grid: the sizes it keeps, when columns fit its width, keys left
// to the editor.
#include "app/grids/parent_grid_rules.h"

#include <string>

#include "app/grids/hx_grid.h"

namespace dw {

namespace {
// Saving and restoring both build their names here, so the two sides match; column 3 becomes
// "column width 3".
std::wstring HxColumnWidthName(int col) { return L"column width " + std::to_wstring(col); }
std::wstring HxRowHeightName(long row) { return L"row height " + std::to_wstring(row); }
}  // namespace

void CHxParentGridRules::SaveLayout(CHxGrid& grid, const HxDialogValues& values) const {
  if (!values.set) return;
  if (ColumnWidthsManaged())
    for (int c = 0; c < grid.GetNumberCols(); ++c)
      values.set(HxColumnWidthName(c), static_cast<uint32_t>(grid.GetColWidth(c)));
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    values.set(HxRowHeightName(r), static_cast<uint32_t>(grid.GetRowHeight(r)));
}

void CHxParentGridRules::RestoreLayout(CHxGrid& grid, const HxDialogValues& values) const {
  if (!values.get) return;
  uint32_t value = 0;
  if (ColumnWidthsManaged())
    for (int c = 0; c < grid.GetNumberCols(); ++c)
      if (values.get(HxColumnWidthName(c), &value)) grid.SetColWidth(c, static_cast<int>(value));
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    if (values.get(HxRowHeightName(r), &value)) grid.SetRowHeight(r, static_cast<int>(value));
}

void CHxParentGridRules::OnShow(CHxGrid& grid, const HxDialogValues& values) {
  // After the first fitting, later showings also come this way; with unmanaged widths
  // RestoreLayout then brings back the row heights only.
  if (m_columnsFitted || ColumnWidthsManaged()) {
    RestoreLayout(grid, values);
    return;
  }
  grid.FitColumnsToWidth(grid.GetNumberCols() - 1);
  grid.AdjustComponentSizes();
  m_columnsFitted = true;
}

void CHxParentGridRules::OnSize(CHxGrid& grid) const {
  // A resize before the first OnShow does nothing, as the columns are not fitted yet. With managed
  // widths m_columnsFitted stays false, since OnShow returns before setting it.
  if (!m_columnsFitted || m_keepColumnWidths || !m_autoColumnWidth) return;
  grid.FitToWindow(0, grid.GetNumberCols() - 1);
  grid.AdjustComponentSizes();
}

}  // namespace dw
