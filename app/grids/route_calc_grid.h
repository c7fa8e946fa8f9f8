#pragma once
// CRouteCalcGrid: the route calculation dialog's grid, one row per route of the web, in which
// the user chooses how the longitudinal design calculates each route (flow formula, velocity,
// simulation, pipe joining, water level connection ratio, calculation style, reference ground
// level, infiltration coefficients). The dialog hands the rows and the style names in before
// setup and reads the edited rows back on OK; every value is accepted as chosen or typed.
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "entities/holder/hx_route_calc_data.h"

namespace dw {

class CRouteCalcGrid : public CZunDlgGrid {
 public:
  CRouteCalcGrid();
  // The rows (the grid keeps them; their addresses stand in the rows, so set them before
  // setup only) and the calculation style names, one per line.
  void SetRows(std::vector<CHxRouteCalcData> rows) { m_rows = std::move(rows); }
  const std::vector<CHxRouteCalcData>& GetRows() const { return m_rows; }
  std::vector<CHxRouteCalcData>& GetRows() { return m_rows; }
  void SetStyleNames(std::wstring names) { m_styleNames = std::move(names); }

  void OnSetup() override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellDouble(int col, long row, double value, bool interactive) override;
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  // The style names for the "Processing formula" column, nothing for the others.
  void GetDropListEntries(int col, std::wstring* entries) override;
  void GetDropListItems(int col, std::wstring* items) override { GetDropListEntries(col, items); }

 private:
  CHxRouteCalcData* RowData(long row) const { return reinterpret_cast<CHxRouteCalcData*>(GetRowObject(row)); }
  std::wstring EntryText(int col, int index) const;

  std::vector<CHxRouteCalcData> m_rows;
  std::wstring m_styleNames;
};

}  // namespace dw
