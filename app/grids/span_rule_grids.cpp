// The span-division and drop-pipe rule tables of the longitudinal design, each sorted by main-pipe
// diameter.
#include "app/grids/span_rule_grids.h"

#include "app/grids/setting_grid_strings.h"

namespace dw {

namespace {

// Fills two dialog tables from lists of rule records and writes edits straight into those records,
// with no copy in between. The host sets the list before OnSetup, which defines the columns, runs
// the base setup and then ties each record to a grid row through the parameter of column -1.
// RowData finds the record again from the row for showing, editing and deleting. TakeRows cuts
// those ties before the list goes back to the host.
_COLATTRIBUTE RuleColumn(int heading, int decimals) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = IDS_SG_UNIT_M;
  c.dataType = UGCELLDATA_NUMBER;
  c.decimals = decimals;
  return c;
}

// Shows the rows in list order, then sorts them by main-pipe diameter (column 0, ascending,
// with the sort arrow in its heading).
template <class Row>
void ShowRuleRows(CZunDlgGrid& grid, const std::list<Row*>& rows) {
  grid.SetNumberRows(static_cast<long>(rows.size()));
  long r = 0;
  for (Row* row : rows) {
    // The record must be attached before the row is refreshed, because UpdateCellValue leaves a
    // cell alone when its row has no record.
    grid.SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(row));
    grid.ApplyColDefaultsToRow(r);
    grid.RefreshRow(r);
    ++r;
  }
  grid.SetSortColumn(0, 1, true);
}

// Only the pointers in the cells are dropped; the records live on in the row list.
void ClearRowParams(CZunDlgGrid& grid) {
  for (long r = 0; r < grid.GetNumberRows(); ++r) grid.SetCellParam(-1, r, 0);
}

}  // namespace

// ---- span division ----

CSpanDivGrid::CSpanDivGrid() {
  SetTextLookup([](int id) { return LoadSettingGridString(static_cast<uint32_t>(id)); });
}

std::list<CSpanDivDataRec*> CSpanDivGrid::TakeRows() {
  // Must come before Take: afterwards the host owns the records and may free them while the grid
  // still exists.
  ClearRowParams(*this);
  return m_rows.Take();
}

void CSpanDivGrid::OnSetup() {
  SetColumns({RuleColumn(IDS_SG_MAIN_PIPE_DIAMETER, 3), RuleColumn(IDS_SG_MAX_INTERVAL, 3)});
  m_addRowAllowed = true;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = true;
  m_rowMovesAllowed = false;
  // The base setup runs with the columns and the row flags already set; the rows are added after
  // it.
  CZunDlgGrid::OnSetup();
  ShowRuleRows(*this, m_rows.Rows());
}

void* CSpanDivGrid::CreateRowObject(int, long row, bool) {
  // The record joins the end of the list whatever the grid row is, so list order and shown order
  // can differ. The row list owns it until TakeRows.
  CSpanDivDataRec* made = m_rows.Make(NextNewRowId());
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  return made;
}

int CSpanDivGrid::DeleteRowObject(long row) {
  if (CSpanDivDataRec* data = RowData(row)) {
    // Cleared first, since Remove frees a record made here and the cell would keep a dangling
    // pointer. A record with id 7 stays in the list with id 0; one with id -2 is gone.
    SetCellParam(-1, row, 0);
    m_rows.Remove(data);
  }
  return -1;
}

bool CSpanDivGrid::SetCellDouble(int col, long row, double value, bool) {
  CSpanDivDataRec* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  // A row without a record is passed over and still reported as handled.
  if (data == nullptr || column == nullptr) return true;
  if (column->heading == IDS_SG_MAIN_PIPE_DIAMETER) data->SetPipeDiameter(value);
  else if (column->heading == IDS_SG_MAX_INTERVAL) data->SetMaxInterval(value);
  return true;
}

bool CSpanDivGrid::UpdateCellValue(int col, long row, bool) {
  CSpanDivDataRec* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  if (column->heading == IDS_SG_MAIN_PIPE_DIAMETER) QuickSetNumber(col, row, data->GetPipeDiameter());
  else if (column->heading == IDS_SG_MAX_INTERVAL) QuickSetNumber(col, row, data->GetMaxInterval());
  return true;
}

// ---- drop pipes ----

CSubSectGrid::CSubSectGrid() {
  SetTextLookup([](int id) { return LoadSettingGridString(static_cast<uint32_t>(id)); });
}

std::list<CSubSectDataRec*> CSubSectGrid::TakeRows() {
  ClearRowParams(*this);
  return m_rows.Take();
}

void CSubSectGrid::OnSetup() {
  // Drop pipe diameters show four decimals, one more than the main pipe's.
  SetColumns({RuleColumn(IDS_SG_MAIN_PIPE_DIAMETER, 3), RuleColumn(IDS_SG_DROP_PIPE_DIAMETER, 4)});
  m_addRowAllowed = true;
  m_insertRowAllowed = true;
  m_insertAtCursorAllowed = false;
  m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  ShowRuleRows(*this, m_rows.Rows());
}

void* CSubSectGrid::CreateRowObject(int, long row, bool) {
  CSubSectDataRec* made = m_rows.Make(NextNewRowId());
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  return made;
}

int CSubSectGrid::DeleteRowObject(long row) {
  if (CSubSectDataRec* data = RowData(row)) {
    // As in CSpanDivGrid, the cell lets go of the record before Remove can free it.
    SetCellParam(-1, row, 0);
    m_rows.Remove(data);
  }
  return -1;
}

bool CSubSectGrid::SetCellDouble(int col, long row, double value, bool) {
  CSubSectDataRec* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  // The column is told by its heading, not its index, so moving a column in OnSetup needs no
  // change here.
  if (column->heading == IDS_SG_MAIN_PIPE_DIAMETER) data->SetPipeDiameter(value);
  else if (column->heading == IDS_SG_DROP_PIPE_DIAMETER) data->SetSubPipeDiameter(value);
  return true;
}

bool CSubSectGrid::UpdateCellValue(int col, long row, bool) {
  CSubSectDataRec* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  if (column->heading == IDS_SG_MAIN_PIPE_DIAMETER) QuickSetNumber(col, row, data->GetPipeDiameter());
  else if (column->heading == IDS_SG_DROP_PIPE_DIAMETER) QuickSetNumber(col, row, data->GetSubPipeDiameter());
  return true;
}

}  // namespace dw
