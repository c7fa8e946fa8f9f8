// The route calculation dialog's grid: one row per route with how the design calculates it.
#include "app/grids/route_calc_grid.h"

#include "app/grids/setting_grid_strings.h"

namespace dw {

namespace {

// Builds the column table and ties each cell to a route's calculation data through the column's
// heading id. OnSetup stores the address of each m_rows element as its row's parameter, so the
// callbacks that show and store cells reach the data through RowData and write straight into
// m_rows. That vector must therefore not grow, shrink or be replaced once setup has run. Drop list
// columns keep the index of the chosen entry and turn it into text when shown, while the
// processing formula column keeps the entry's text itself.
_COLATTRIBUTE CalcColumn(int heading, int unit, int cellType, int entries, int dataType, int decimals) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.cellTypeEx = cellType == UGCT_NORMAL ? 4 : 0;
  c.entries = entries;
  c.dataType = dataType;
  c.decimals = decimals;
  return c;
}

}  // namespace

CRouteCalcGrid::CRouteCalcGrid() {
  // The column table carries string ids, not texts, so the lookup is installed here, before
  // OnSetup hands the columns over.
  SetTextLookup([](int id) { return LoadSettingGridString(static_cast<uint32_t>(id)); });
}

void CRouteCalcGrid::OnSetup() {
  std::vector<_COLATTRIBUTE> columns = {
      CalcColumn(IDS_SG_ROUTE_NUMBER, 0, UGCT_NORMAL, 0, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_FLOW_FORMULA, 0, UGCT_DROPLIST, IDS_SG_FLOW_FORMULA_ENTRIES, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_VELOCITY, 0, UGCT_DROPLIST, IDS_SG_VELOCITY_ENTRIES, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_SIMULATION, 0, UGCT_DROPLIST, IDS_SG_SIMULATION_ENTRIES, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_JOINING, 0, UGCT_DROPLIST, IDS_SG_JOINING_ENTRIES, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_WATER_LEVEL_RATIO, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      CalcColumn(IDS_SG_PROCESSING_FORMULA, 0, UGCT_DROPLIST, 0, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_GROUND_LEVEL_TYPE, 0, UGCT_DROPLIST, IDS_SG_GROUND_LEVEL_ENTRIES, UGCELLDATA_STRING, 0),
      CalcColumn(IDS_SG_OSMOTIC_COEFFICIENT, 0, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
      CalcColumn(IDS_SG_SATURATED_CONDUCTIVITY, IDS_SG_UNIT_M_PER_H, UGCT_NORMAL, 0, UGCELLDATA_NUMBER, 4),
  };
  // The route number is shown only, and drop lists are chosen, never typed.
  for (_COLATTRIBUTE& c : columns) c.readOnly = (c.heading == IDS_SG_ROUTE_NUMBER || c.cellType != UGCT_NORMAL) ? 1 : 0;
  // The read-only flags have to be settled by now, because the list is moved away here and is not
  // usable afterwards.
  SetColumns(std::move(columns), 1);
  // Column 0 is the read-only route number, so editing starts one column further on.
  m_firstEditCol = 1;
  // Rows and m_rows elements match one to one. A row added by the user would have no data behind
  // it, so adding, inserting, deleting and moving are all switched off.
  m_addRowAllowed = m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  SetNumberRows(static_cast<long>(m_rows.size()));
  for (long r = 0; r < static_cast<long>(m_rows.size()); ++r) {
    // Column -1 addresses the row's own parameter, which RowData reads back. It is set before
    // RefreshRow because UpdateCellValue shows nothing for a row without data.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(&m_rows[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
  SetSortColumn(0, 1, true);
  // With no routes there is no cell to go to. Otherwise the cursor starts in the first editable
  // column.
  if (GetNumberRows() > 0) GotoCell(1, 0);
}

void CRouteCalcGrid::GetDropListEntries(int col, std::wstring* entries) {
  // Cleared first, so a caller's leftover text is never taken for this column's entries.
  entries->clear();
  const _COLATTRIBUTE* column = GetColumn(col);
  // This drop list is the one declared with 0 as its entries id: its choices are the style names
  // the dialog handed in, not a fixed text.
  if (column != nullptr && column->heading == IDS_SG_PROCESSING_FORMULA) *entries = m_styleNames;
}

std::wstring CRouteCalcGrid::EntryText(int col, int index) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  // The index comes from stored data and may not fit the list: with three entries, 0 to 2 give a
  // text, while -1 or 3 give an empty cell.
  if (column == nullptr || index < 0 || index >= static_cast<int>(column->entryList.size())) return {};
  return column->entryList[static_cast<std::size_t>(index)];
}

bool CRouteCalcGrid::UpdateCellValue(int col, long row, bool) {
  CHxRouteCalcData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_SG_ROUTE_NUMBER: QuickSetText(col, row, data->GetRouteName()); break;
    case IDS_SG_FLOW_FORMULA: QuickSetText(col, row, EntryText(col, data->GetSpcvType())); break;
    case IDS_SG_VELOCITY: QuickSetText(col, row, EntryText(col, data->GetSpvelocType())); break;
    case IDS_SG_SIMULATION: QuickSetText(col, row, EntryText(col, data->GetSimType())); break;
    case IDS_SG_JOINING: QuickSetText(col, row, EntryText(col, data->GetJointType())); break;
    case IDS_SG_WATER_LEVEL_RATIO: QuickSetNumber(col, row, data->GetSpwaterLevel()); break;
    case IDS_SG_GROUND_LEVEL_TYPE: QuickSetText(col, row, EntryText(col, data->GetRtglmode())); break;
    case IDS_SG_OSMOTIC_COEFFICIENT: QuickSetNumber(col, row, data->GetRtpeneconi()); break;
    case IDS_SG_SATURATED_CONDUCTIVITY: QuickSetNumber(col, row, data->GetRtpeneconh()); break;
    case IDS_SG_PROCESSING_FORMULA:
      // A route without a style takes the first one of the list once it is shown.
      if (data->GetCalcStylename().empty() && !column->entryList.empty()) data->SetCalcStylename(column->entryList.front());
      // Read after the default may have been filled in, so the cell shows the adopted name.
      // Showing the cell can thus change the row that the dialog reads back.
      QuickSetText(col, row, data->GetCalcStylename());
      break;
    default: break;
  }
  return true;
}

bool CRouteCalcGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxRouteCalcData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  // Just the three number columns store something. Any other column is accepted without effect,
  // and values are stored without a range check.
  switch (column->heading) {
    case IDS_SG_WATER_LEVEL_RATIO: data->SetSpwaterLevel(value); break;
    case IDS_SG_OSMOTIC_COEFFICIENT: data->SetRtpeneconi(value); break;
    case IDS_SG_SATURATED_CONDUCTIVITY: data->SetRtpeneconh(value); break;
    default: break;
  }
  return true;
}

bool CRouteCalcGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxRouteCalcData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  // An index outside the column's entries chooses nothing.
  if (data == nullptr || column == nullptr || index < 0 || index >= static_cast<int>(column->entryList.size())) return true;
  switch (column->heading) {
    case IDS_SG_FLOW_FORMULA: data->SetSpcvType(index); break;
    case IDS_SG_VELOCITY: data->SetSpvelocType(index); break;
    case IDS_SG_SIMULATION: data->SetSimType(index); break;
    case IDS_SG_JOINING: data->SetJointType(index); break;
    case IDS_SG_GROUND_LEVEL_TYPE: data->SetRtglmode(index); break;
    // The style is stored by its name, unlike the other lists, which store the index.
    // UpdateCellValue accordingly shows it without going through EntryText.
    case IDS_SG_PROCESSING_FORMULA: data->SetCalcStylename(EntryText(col, index)); break;
    default: break;
  }
  return true;
}

}  // namespace dw
