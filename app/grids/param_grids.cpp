// The dialog grids of the minimum covers of the spans and of the grade line's starting water
// levels.
#include "app/grids/param_grids.h"

#include <algorithm>

#include "app/grids/data_grid_strings.h"
#include "base/app/user_interface.h"
#include "base/numeric/compare.h"
#include "records/kinds/record_classes.h"

namespace dw {

namespace {

// A change of a minimum cover below this is no change.
constexpr double kCoverTolerance = 1e-5;

_COLATTRIBUTE ParamColumn(int heading, int unit, int cellType, int dataType, int decimals, bool readOnly) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.dataType = dataType;
  c.decimals = decimals;
  c.readOnly = readOnly ? 1 : 0;
  return c;
}

// The number comes from the route record itself; a null route yields an empty string, so callers
// can compare numbers without testing the pointer first.
std::wstring RouteNumberOf(const CRoute* route) { return route != nullptr ? route->GetSubAttribute(L"routenum") : L""; }

}  // namespace

// ---- minimum covers ----

CMinCoverParamGrid::CMinCoverParamGrid() {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  // The position in this list is the column index. The setters below recognise a column by its
  // heading, but OnSetup names columns 0 and 3 by index and must follow a change of this order.
  SetColumns({ParamColumn(IDS_DG_ORDER, 0, UGCT_NORMAL, UGCELLDATA_NUMBER, 0, true),
              ParamColumn(IDS_DG_ROUTE_NUMBER, 0, UGCT_NORMAL, UGCELLDATA_STRING, 0, true),
              ParamColumn(IDS_DG_SPAN_NUMBER, 0, UGCT_NORMAL, UGCELLDATA_NUMBER, 0, true),
              ParamColumn(IDS_DG_MIN_COVER, IDS_DG_UNIT_M, UGCT_NORMAL, UGCELLDATA_NUMBER, 4, false),
              ParamColumn(IDS_DG_PIPE_PRIORITY, 0, UGCT_CHECKBOX, UGCELLDATA_NUMBER, 0, false)});
}

void CMinCoverParamGrid::OnSetup() {
  // Columns 0 to 2 are read-only, so editing starts at the minimum cover. The row set is fixed:
  // one row per element of m_rows.
  m_firstEditCol = 3;
  m_rowNumberColumn = 0;
  m_addRowAllowed = m_addRowOnEnter = false;
  m_insertRowAllowed = m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = false;
  CZunDlgGrid::OnSetup();
  SetNumberRows(static_cast<long>(m_rows.size()));
  for (long r = 0; r < static_cast<long>(m_rows.size()); ++r) {
    // The address of the row's object goes in under column -1 before the row is refreshed, since
    // UpdateCellValue takes what it shows from that object. Ownership stays with m_rows.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(m_rows[static_cast<std::size_t>(r)].get()));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
}

bool CMinCoverParamGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxMinCoverData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr || column->heading != IDS_DG_MIN_COVER) return false;
  const double old = data->GetMinCover();
  // The new value is stored in any case; only the edit flag depends on the tolerance. Going from
  // 1.2 to 1.200004 is a change of 0.000004 and leaves the flag alone, going to 1.3 sets it. The
  // flag is not cleared here, so a value typed back stays marked.
  data->SetMinCover(value);
  if (!zun_same_double(old, value, kCoverTolerance)) data->SetEditFlg(true);
  return true;
}

bool CMinCoverParamGrid::SetCellCheck(int col, long row, bool value, bool) {
  CHxMinCoverData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr || column->heading != IDS_DG_PIPE_PRIORITY) return false;
  // The old flag is compared with what the object holds after the set, so ticking a box that was
  // already ticked does not mark the row as edited.
  const int32_t old = data->GetSpcoverflg();
  data->SetSpcoverflg(value ? 1 : 0);
  if (old != data->GetSpcoverflg()) data->SetEditFlg(true);
  return true;
}

bool CMinCoverParamGrid::UpdateCellValue(int col, long row, bool) {
  const CHxMinCoverData* data = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (data == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_DG_ORDER: QuickSetNumber(col, row, data->GetOrder()); break;
    case IDS_DG_ROUTE_NUMBER: QuickSetText(col, row, data->GetRouteName()); break;
    case IDS_DG_SPAN_NUMBER: QuickSetNumber(col, row, data->GetSpanNo()); break;
    case IDS_DG_MIN_COVER: QuickSetNumber(col, row, data->GetMinCover()); break;
    case IDS_DG_PIPE_PRIORITY: QuickSetBool(col, row, data->GetSpcoverflg() != 0); break;
    default: break;
  }
  return true;
}

int CMinCoverParamGrid::GetRowOrder(long row) {
  const CHxMinCoverData* data = RowData(row);
  return data != nullptr ? data->GetOrder() : -1;
}

bool CMinCoverParamGrid::SetRowOrder(long row, int order) {
  CHxMinCoverData* data = RowData(row);
  // Only a real change of order counts, and a new row is not marked as edited on top of being new.
  if (data != nullptr && data->GetOrder() != order) {
    data->SetOrder(order);
    if (!data->IsNew()) data->SetEditFlg(true);
  }
  return true;
}

// ---- starting water levels ----

CMvWaterGrid::CMvWaterGrid() {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  SetColumns({ParamColumn(IDS_DG_ROUTE_NUMBER, 0, UGCT_DROPLIST, UGCELLDATA_STRING, 0, false),
              ParamColumn(IDS_DG_START_WATER_LEVEL, IDS_DG_UNIT_M, UGCT_NORMAL, UGCELLDATA_NUMBER, 4, false)});
}

CMvWaterGrid::~CMvWaterGrid() = default;

void CMvWaterGrid::SetData(const std::map<std::wstring, CHxMvWater>& candidates,
                           std::vector<std::unique_ptr<CHxMvWater>> rows) {
  m_candidates = candidates;
  m_rows = std::move(rows);
}

std::vector<std::unique_ptr<CHxMvWater>> CMvWaterGrid::TakeRows() {
  // The grid rows stay behind when their objects leave, so their pointers are cleared first; the
  // caller is free to destroy the objects.
  for (long r = 0; r < GetNumberRows(); ++r) SetCellParam(-1, r, 0);
  return std::move(m_rows);
}

// Gives the position in m_entries, which is also the index in the drop list, or -1 when no
// candidate has this number.
int CMvWaterGrid::FindEntry(const std::wstring& routenum) const {
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (RouteNumberOf(m_entries[i].route) == routenum) return static_cast<int>(i);
  return -1;
}

void CMvWaterGrid::OnSetup() {
  // The used flags start from scratch here, and the loop over the shown rows sets those that are
  // taken. The map's key order becomes the order of the drop list.
  m_entries.clear();
  for (const auto& [number, candidate] : m_candidates) m_entries.push_back({candidate.GetRoute(), false});
  m_routeCol = 0;
  m_addRowAllowed = true;
  m_insertAtCursorAllowed = true;
  m_insertRowAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = false;
  CZunDlgGrid::OnSetup();
  // Objects with id 0 stay in m_rows but get no grid row, so grid row r and m_rows[r] can be
  // different objects. Use RowData to reach the object of a row.
  std::vector<CHxMvWater*> shown;
  for (const auto& row : m_rows)
    if (row->GetID() != 0) shown.push_back(row.get());
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    CHxMvWater* object = shown[static_cast<std::size_t>(r)];
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(object));
    if (const int entry = FindEntry(object->GetRoutenum()); entry >= 0) m_entries[static_cast<std::size_t>(entry)].used = true;
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
  SetSortColumn(m_routeCol, 1, true);
}

void CMvWaterGrid::OnUpdateAddRow(HxCmdState* state) {
  // A new row needs a free route: with three candidates the command is disabled at three rows.
  state->Enable(CanAddRow() && GetNumberRows() < static_cast<long>(m_entries.size()));
}

void CMvWaterGrid::OnUpdateInsertRow(HxCmdState* state) {
  state->Enable(CanInsertRowAtCursor() && GetNumberRows() > 0 && GetNumberRows() < static_cast<long>(m_entries.size()));
}

void* CMvWaterGrid::CreateRowObject(int, long row, bool inserting) {
  auto object = std::make_unique<CHxMvWater>();
  // New objects count down from -1, so their ids differ from one another and from 0, the mark of a
  // deleted row.
  object->SetID(m_nextId--);
  const auto* current = static_cast<const CHxMvWater*>(GetRememberedRowObject());
  object->SetOrder(inserting && current != nullptr ? current->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  // The first free route becomes the proposal and is reserved at once. If none is free, the object
  // stays without a route.
  for (ROUTENUMCOMBODATA& entry : m_entries) {
    if (entry.used) continue;
    object->SetRoute(entry.route);
    object->SetRoutenum(RouteNumberOf(entry.route));
    entry.used = true;
    break;
  }
  // The vector holds pointers, so its growth moves no row object and the addresses in the other
  // grid rows stay valid.
  m_rows.push_back(std::move(object));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_rows.back().get()));
  return m_rows.back().get();
}

int CMvWaterGrid::DeleteRowObject(long row) {
  CHxMvWater* object = RowData(row);
  if (object == nullptr) return -1;
  const int order = object->GetOrder();
  // The route is released while the object still exists, because the lookup needs its number.
  // Another row can then choose the route.
  if (const int entry = FindEntry(object->GetRoutenum()); entry >= 0) m_entries[static_cast<std::size_t>(entry)].used = false;
  SetCellParam(-1, row, 0);
  if (object->GetID() != 0) {
    object->SetID(0);  // the dialog deletes its record
  } else {
    std::erase_if(m_rows, [object](const std::unique_ptr<CHxMvWater>& r) { return r.get() == object; });
  }
  return order;
}

// The text is kept in m_refusalText even when nothing is shown. The result is always false, which
// lets a setter refuse with a single return.
bool CMvWaterGrid::Refuse(const std::wstring& text, bool interactive) {
  m_refusalText = text;
  if (interactive) {
    GetMessageOutput().Beep();
    GetMessageOutput().ShowMessage(text);
  }
  return false;
}

bool CMvWaterGrid::SetCellListIndex(int col, long row, int index, bool interactive) {
  CHxMvWater* object = RowData(row);
  if (col != m_routeCol || object == nullptr) return true;
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return true;
  ROUTENUMCOMBODATA& entry = m_entries[static_cast<std::size_t>(index)];
  const std::wstring number = RouteNumberOf(entry.route);
  for (long r = 0; r < GetNumberRows(); ++r) {
    if (r == row) continue;
    if (const CHxMvWater* other = RowData(r); other != nullptr && other->GetRoutenum() == number)
      return Refuse(LoadDataGridString(IDS_DG_DUPLICATE_ROUTENUM), interactive);
  }
  // Choosing the row's own route has to stop here. The lines below mark the chosen entry used and
  // then free the previous one; if both were the same entry, it would end up free while the row
  // still has it. Replacing 101 by 103 leaves 103 used and 101 free.
  if (object->GetRoutenum() == number) return true;
  entry.used = true;
  if (const int previous = FindEntry(object->GetRoutenum()); previous >= 0) m_entries[static_cast<std::size_t>(previous)].used = false;
  object->SetRoute(entry.route);
  object->SetRoutenum(number);
  SetModified(true);
  return true;
}

bool CMvWaterGrid::SetCellText(int col, long row, const std::wstring& text, bool interactive) {
  CHxMvWater* object = RowData(row);
  if (col != m_routeCol || object == nullptr) return true;
  if (text.empty()) return Refuse(LoadDataGridString(IDS_DG_ENTER_ROUTENUM), interactive);
  // The row's own number is accepted before the used test, which would otherwise report it as a
  // duplicate of itself.
  if (text == object->GetRoutenum()) return true;
  const int found = FindEntry(text);
  const int previous = FindEntry(object->GetRoutenum());
  if (found < 0) return Refuse(LoadDataGridString(IDS_DG_ROUTE_NOT_IN_WEB, text), interactive);
  if (m_entries[static_cast<std::size_t>(found)].used) return Refuse(LoadDataGridString(IDS_DG_DUPLICATE_ROUTENUM), interactive);
  object->SetRoute(m_entries[static_cast<std::size_t>(found)].route);
  object->SetRoutenum(text);
  m_entries[static_cast<std::size_t>(found)].used = true;
  if (previous >= 0) m_entries[static_cast<std::size_t>(previous)].used = false;
  return true;
}

bool CMvWaterGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxMvWater* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object != nullptr && column != nullptr && column->heading == IDS_DG_START_WATER_LEVEL) object->SetStwalvl(value);
  return true;
}

bool CMvWaterGrid::UpdateCellValue(int col, long row, bool) {
  const CHxMvWater* object = RowData(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (object == nullptr || column == nullptr) return true;
  if (column->heading == IDS_DG_ROUTE_NUMBER) QuickSetText(col, row, object->GetRoutenum());
  else if (column->heading == IDS_DG_START_WATER_LEVEL) QuickSetNumber(col, row, object->GetStwalvl());
  return true;
}

int CMvWaterGrid::GetRowOrder(long row) {
  const CHxMvWater* object = RowData(row);
  return object != nullptr ? object->GetOrder() : -1;
}

bool CMvWaterGrid::SetRowOrder(long row, int order) {
  if (CHxMvWater* object = RowData(row)) object->SetOrder(order);
  return true;
}

void CMvWaterGrid::GetDropListItems(int col, std::wstring* items) {
  items->clear();
  if (col != m_routeCol) return;
  // Routes in use are listed too: SetCellListIndex applies the list index straight to m_entries,
  // so leaving entries out would shift it. Each number ends in a newline.
  for (const ROUTENUMCOMBODATA& entry : m_entries) *items += RouteNumberOf(entry.route) + L"\n";
}

}  // namespace dw
