// The append-route grid: one row per range of source routes hung into a destination web.
#include "app/exchange/model/import_route_grid.h"

#include <algorithm>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_route_rules.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// Keeps the visible grid and the list of row records in step: the heading cell of a grid row
// (column -1) carries a raw pointer to a record that m_rows owns, and the cell methods reach the
// record through RowData. OnSetup takes the ids of both stores' webs once, and a drop list index
// is later read as a position in those lists. Edits go through the functions of
// import_route_rules, while UpdateCellValue turns the record back into cell contents. A pointer
// has to leave its heading cell before its record is destroyed or handed away.
_COLATTRIBUTE RouteGridColumn(int heading, int cellType, int dataType, bool readOnly) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.cellType = cellType;
  c.dataType = dataType;
  c.readOnly = readOnly ? 1 : 0;
  return c;
}

std::vector<int32_t> RouteGridWebs(const CObjectManager& store) {
  IdList ids;
  store.GetWebIdList(ids);
  return {ids.begin(), ids.end()};
}

std::wstring RouteGridWebName(const CObjectManager& store, int32_t id) {
  const CWeb* web = store.GetWebObjectOriginal(id);
  return web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring();
}

}  // namespace

CImportRouteGrid::CImportRouteGrid(CObjectManager& dest, CObjectManager& source) : m_dest(dest), m_source(source) {
  SetTextLookup([](int id) { return LoadExchangeString(static_cast<uint32_t>(id)); });
}

RouteAreaList CImportRouteGrid::TakeRows() {
  // The headings are cleared before the records go, because the caller owns them from here on and
  // may destroy them. A later RowData then gives null, which the cell methods accept, and the move
  // leaves m_rows empty.
  for (long r = 0; r < GetNumberRows(); ++r) SetCellParam(-1, r, 0);
  return std::move(m_rows);
}

// Gives 0 for a column that does not exist, which matches none of the heading ids, so callers fall
// through to doing nothing.
int CImportRouteGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column != nullptr ? column->heading : 0;
}

int CImportRouteGrid::ColumnOf(int heading) const {
  // The scan has no column count to go by; it ends at the first index for which GetColumn gives
  // null.
  for (int col = 0; GetColumn(col) != nullptr; ++col)
    if (GetColumn(col)->heading == heading) return col;
  return -1;
}

std::wstring CImportRouteGrid::WebNames(const std::vector<int32_t>& webs, const CObjectManager& store) const {
  std::wstring names;
  // Each name ends in a line break, the last one too. A web that is not found still adds an empty
  // entry, so entry n stays in step with webs[n], which SetCellListIndex relies on.
  for (const int32_t id : webs) names += RouteGridWebName(store, id) + L"\n";
  return names;
}

void CImportRouteGrid::OnSetup() {
  m_sourceWebs = RouteGridWebs(m_source);
  m_destWebs = RouteGridWebs(m_dest);
  SetColumns({RouteGridColumn(IDS_GRID_ORDER, UGCT_NORMAL, UGCELLDATA_NUMBER, true),
              RouteGridColumn(IDS_GRID_SOURCE_WEB, UGCT_DROPLIST, UGCELLDATA_STRING, false),
              RouteGridColumn(IDS_GRID_LOWER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false),
              RouteGridColumn(IDS_GRID_UPPER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false),
              RouteGridColumn(IDS_GRID_CONNECT_WEB, UGCT_DROPLIST, UGCELLDATA_STRING, false),
              RouteGridColumn(IDS_GRID_CONNECT_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false)});
  // These indexes follow the column order set above: 0 is the order column and 1 the source web. A
  // column put in front of them has to shift both.
  m_rowNumberColumn = 0;
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_addRowAllowed = true;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = true;
  CZunDlgGrid::OnSetup();
  // The order heading keeps room for the sort mark the grid draws beside it.
  const int orderCol = ColumnOf(IDS_GRID_ORDER);
  SetColWidth(orderCol, std::max(GetColWidth(orderCol), MeasureCellText(LoadExchangeString(IDS_GRID_ORDER), 0).first + 28));
  // A web column is at least as wide as its widest name; the source's half as wide again.
  for (const int heading : {IDS_GRID_SOURCE_WEB, IDS_GRID_CONNECT_WEB}) {
    const int col = ColumnOf(heading);
    const bool fromSource = heading == IDS_GRID_SOURCE_WEB;
    int width = GetColWidth(col);
    for (const int32_t id : fromSource ? m_sourceWebs : m_destWebs)
      width = std::max(width, MeasureCellText(RouteGridWebName(fromSource ? m_source : m_dest, id), 0).first);
    // Integer arithmetic: a widest name of 101 gives 303 / 2 = 151.
    if (fromSource) width = width * 3 / 2;
    SetColWidth(col, width);
  }
  SetNumberRows(static_cast<long>(m_rows.size()));
  long r = 0;
  for (const auto& row : m_rows) {
    // Records already held are numbered from 1 in list order. The pointer goes into the heading
    // before the row is refreshed, since cell values are found through RowData.
    row->order = static_cast<int32_t>(r + 1);
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(row.get()));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
    ++r;
  }
}

void CImportRouteGrid::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  if (HeadingOf(col) == IDS_GRID_SOURCE_WEB) *entries = WebNames(m_sourceWebs, m_source);
  if (HeadingOf(col) == IDS_GRID_CONNECT_WEB) *entries = WebNames(m_destWebs, m_dest);
}

// CreateRowObject takes the front of both web lists, which is undefined for an empty vector, so a
// row needs at least one web on each side.
bool CImportRouteGrid::CanAddRow() { return !m_sourceWebs.empty() && !m_destWebs.empty(); }

bool CImportRouteGrid::UpdateCellValue(int col, long row, bool) {
  const CImportRouteArea* area = RowData(row);
  if (area == nullptr) return true;
  switch (HeadingOf(col)) {
    // The order cell shows the grid position, not the record's order: row 0 shows 1 whatever
    // area->order holds.
    case IDS_GRID_ORDER: QuickSetNumber(col, row, static_cast<double>(row + 1)); break;
    case IDS_GRID_SOURCE_WEB: SetDropListByText(col, row, RouteGridWebName(m_source, area->sourceWebId)); break;
    case IDS_GRID_LOWER_ROUTE: QuickSetText(col, row, area->lowerRouteNum); break;
    case IDS_GRID_UPPER_ROUTE: QuickSetText(col, row, area->upperRouteNum); break;
    case IDS_GRID_CONNECT_WEB: QuickSetText(col, row, RouteGridWebName(m_dest, area->destWebId)); break;
    case IDS_GRID_CONNECT_ROUTE: QuickSetText(col, row, area->connectRouteNum); break;
    default: break;
  }
  return true;
}

bool CImportRouteGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CImportRouteArea* area = RowData(row);
  if (area == nullptr) return true;
  // Only the three route columns take text; a web arrives through SetCellListIndex. The result is
  // true even for a number without a route, which leaves id -1 in the record for
  // CheckImportRouteRow to refuse.
  switch (HeadingOf(col)) {
    case IDS_GRID_UPPER_ROUTE: ApplyRouteNumber(*area, RouteField::Upper, text, m_dest, m_source); break;
    case IDS_GRID_LOWER_ROUTE: ApplyRouteNumber(*area, RouteField::Lower, text, m_dest, m_source); break;
    case IDS_GRID_CONNECT_ROUTE: ApplyRouteNumber(*area, RouteField::Connect, text, m_dest, m_source); break;
    default: break;
  }
  return true;
}

bool CImportRouteGrid::SetCellListIndex(int col, long row, int index, bool) {
  CImportRouteArea* area = RowData(row);
  if (area == nullptr || index < 0) return true;
  const int heading = HeadingOf(col);
  // The index is checked against the list taken in OnSetup, so an entry past its end changes
  // nothing.
  if (heading == IDS_GRID_SOURCE_WEB && index < static_cast<int>(m_sourceWebs.size())) {
    ChooseSourceWeb(*area, m_sourceWebs[static_cast<std::size_t>(index)]);
  } else if (heading == IDS_GRID_CONNECT_WEB && index < static_cast<int>(m_destWebs.size())) {
    ChooseDestWeb(*area, m_destWebs[static_cast<std::size_t>(index)]);
  } else {
    return true;
  }
  // Choosing a web also empties route numbers shown in other cells, so the whole row is read again
  // and not just this cell.
  RefreshRow(row);
  RedrawAll();
  return true;
}

void* CImportRouteGrid::CreateRowObject(int, long row, bool inserting) {
  if (!CanAddRow()) return nullptr;
  const auto* reference = static_cast<const CImportRouteArea*>(GetRememberedRowObject());
  auto made = std::make_unique<CImportRouteArea>();
  made->sourceWebId = m_sourceWebs.front();
  made->destWebId = m_destWebs.front();
  // An insert copies the order of the remembered row: if that is 3, the new record holds 3 as
  // well. Otherwise the grid's row count is taken.
  made->order = inserting && reference != nullptr ? reference->order : static_cast<int32_t>(GetNumberRows());
  CImportRouteArea* area = made.get();
  // The record goes to the end of m_rows wherever its grid row stands, which keeps the list in
  // order of making. Growth of the vector moves the unique_ptrs but not the records, so pointers
  // in the heading cells stay valid.
  m_rows.push_back(std::move(made));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(area));
  return area;
}

int CImportRouteGrid::DeleteRowObject(long row) {
  CImportRouteArea* area = RowData(row);
  if (area == nullptr) return -1;
  // The order is read and the heading cleared while the record still exists, because the erase
  // below destroys it.
  const int order = area->order;
  SetCellParam(-1, row, 0);
  std::erase_if(m_rows, [area](const std::unique_ptr<CImportRouteArea>& kept) { return kept.get() == area; });
  return order;
}

int CImportRouteGrid::GetRowOrder(long row) {
  const CImportRouteArea* area = RowData(row);
  return area != nullptr ? area->order : -1;
}

bool CImportRouteGrid::SetRowOrder(long row, int order) {
  // Only the number in the record changes; m_rows is not rearranged, so TakeRows still hands the
  // rows over in order of making.
  if (CImportRouteArea* area = RowData(row)) area->order = order;
  return true;
}

}  // namespace dw::exchange
