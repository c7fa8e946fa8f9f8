// The output ranges of the flow report and the quantity ledger: a web and an optional range of its
// routes a row.
#include "app/grids/sheet_area_grids.h"

#include <algorithm>

#include "app/document/doc_network.h"
#include "app/grids/setting_grid_strings.h"
#include "keeper/network/route_ranges.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "base/text/number_text.h"

namespace dw {

namespace {

// Edits a list of output ranges, each a web with an optional lower and upper route. A row carries
// its CHxSheetArea pointer as the parameter under column -1; UpdateCellValue copies the record
// into the cells, while typed text and list choices are written to the record at once. Each route
// is kept as a text and an id together: id 0 for blank, -1 for a number not found, otherwise the
// route's id. Wrong numbers are therefore accepted while typing and refused by ValidateRows.
// TakeRows finally hands the listed records to the host.
_COLATTRIBUTE RangeColumn(int heading, int cellType, int dataType, bool readOnly) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.cellType = cellType;
  c.dataType = dataType;
  c.readOnly = readOnly ? 1 : 0;
  return c;
}

}  // namespace

CSheetRangeGrid::CSheetRangeGrid() {
  SetTextLookup([](int id) { return LoadSettingGridString(static_cast<uint32_t>(id)); });
}

void CSheetRangeGrid::SetWebs(const KeyValueArray* webs) {
  // Only the pointer is kept, so the array must outlive its use here, and the positions in
  // m_webIndex hold only while it is unchanged. Call this again after changing it.
  m_webs = webs;
  m_webIndex.clear();
  if (webs == nullptr) return;
  for (std::size_t i = 0; i < webs->size(); ++i)
    m_webIndex.emplace(static_cast<int32_t>(std::wcstol((*webs)[i].GetKey().c_str(), nullptr, 10)), i);
}

std::list<CHxSheetArea*> CSheetRangeGrid::TakeRows() {
  // The rows let go of their records first, since these belong to the host after the return.
  for (long r = 0; r < GetNumberRows(); ++r) SetCellParam(-1, r, 0);
  std::list<CHxSheetArea*> rows;
  rows.swap(m_rows);
  // Only the rows still listed go to the host; a row made here and dropped from the list since
  // (the host gave the grid other rows) stays with the grid, which frees it.
  std::erase_if(m_made, [&rows](std::unique_ptr<CHxSheetArea>& made) {
    if (std::find(rows.begin(), rows.end(), made.get()) == rows.end()) return false;
    (void)made.release();
    // The pointer has been released, so erasing its slot frees nothing.
    return true;
  });
  return rows;
}

int CSheetRangeGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  // 0 is none of the headings used here, so callers treat a missing column as one they do not
  // handle.
  return column != nullptr ? column->heading : 0;
}

void CSheetRangeGrid::OnSetup() {
  SetColumns({RangeColumn(IDS_SG_ORDER, UGCT_NORMAL, UGCELLDATA_NUMBER, true),
              RangeColumn(IDS_SG_WEB_NAME, UGCT_DROPLIST, UGCELLDATA_STRING, true),
              RangeColumn(IDS_SG_LOWER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false),
              RangeColumn(IDS_SG_UPPER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false)});
  // These positions follow the order of the list above, as does the column 1 that ValidateRows
  // jumps to; change them together.
  m_rowNumberColumn = 0;
  m_lowerRouteCol = 2;
  m_upperRouteCol = 3;
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_addRowAllowed = true;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = true;
  CZunDlgGrid::OnSetup();
  LoadRows(false);
  // Sorting comes after LoadRows because the order is read from the records.
  if (m_sortByOrder) SetSortColumn(m_rowNumberColumn, 1, true);
}

void CSheetRangeGrid::LoadRows(bool reset) {
  if (reset) SetNumberRows(0);
  SetNumberRows(static_cast<long>(m_rows.size()));
  long r = 0;
  for (CHxSheetArea* area : m_rows) {
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(area));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
    ++r;
  }
  RedrawAll();
}

void CSheetRangeGrid::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  if (HeadingOf(col) != IDS_SG_WEB_NAME || m_webs == nullptr) return;
  // Entries keep the order of m_webs, so the index SetCellListIndex receives is a position in that
  // array. Webs A and B give "A\nB\n".
  for (const CKeyValue& web : *m_webs) *entries += web.GetValue() + L"\n";
}

bool CSheetRangeGrid::UpdateCellValue(int col, long row, bool) {
  const CHxSheetArea* area = RowData(row);
  if (area == nullptr) return true;
  switch (HeadingOf(col)) {
    case IDS_SG_ORDER: QuickSetNumber(col, row, area->GetOrder()); break;
    case IDS_SG_WEB_NAME:
      // A web id missing from the index leaves the cell as it is.
      if (const auto found = m_webIndex.find(area->GetSareawebid()); m_webs != nullptr && found != m_webIndex.end())
        QuickSetText(col, row, (*m_webs)[found->second].GetValue());
      break;
    case IDS_SG_LOWER_ROUTE: QuickSetText(col, row, area->GetSareastroute()); break;
    case IDS_SG_UPPER_ROUTE: QuickSetText(col, row, area->GetSareaendroute()); break;
    default: break;
  }
  return true;
}

bool CSheetRangeGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxSheetArea* area = RowData(row);
  const int heading = HeadingOf(col);
  if (area == nullptr || (heading != IDS_SG_LOWER_ROUTE && heading != IDS_SG_UPPER_ROUTE)) return true;
  // Kept in its plain form; a number the row's web does not have is told by ValidateRows.
  const std::wstring number = PlainTypedName(text);
  int32_t routeId = 0;
  if (!number.empty()) {
    // Stays -1 when the web has no such route or there is no document. An unknown "99" is thus
    // stored with -1, while a blank text gets 0 and passes as no limit.
    routeId = -1;
    int32_t found = 0;
    if (m_doc != nullptr && m_doc->Network().FindRouteIdByRoutenum(area->GetSareawebid(), number, found, 0) != 0)
      routeId = found;
  }
  if (heading == IDS_SG_LOWER_ROUTE) {
    area->SetSareastroute(number);
    area->SetSareastrouteid(routeId);
  } else {
    area->SetSareaendroute(number);
    area->SetSareaendrouteid(routeId);
  }
  return true;
}

bool CSheetRangeGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxSheetArea* area = RowData(row);
  if (area == nullptr || HeadingOf(col) != IDS_SG_WEB_NAME || m_webs == nullptr || index < 0 ||
      index >= static_cast<int>(m_webs->size()))
    return true;
  area->SetSareawebid(static_cast<int32_t>(std::wcstol((*m_webs)[static_cast<std::size_t>(index)].GetKey().c_str(), nullptr, 10)));
  // Routes belong to a web: another web clears both.
  area->SetSareastrouteid(0);
  area->SetSareastroute(L"");
  area->SetSareaendrouteid(0);
  area->SetSareaendroute(L"");
  // The setters change only the record, so both route cells are refilled from it.
  UpdateCellValue(m_lowerRouteCol, row, false);
  UpdateCellValue(m_upperRouteCol, row, false);
  RedrawAll();
  return true;
}

void* CSheetRangeGrid::CreateRowObject(int, long row, bool inserting) {
  auto made = std::make_unique<CHxSheetArea>();
  const auto* reference = static_cast<const CHxSheetArea*>(GetRememberedRowObject());
  made->SetOrder(inserting && reference != nullptr ? reference->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  // A new row starts with the web of the remembered row, or with the first web if there is none.
  if (reference != nullptr) made->SetSareawebid(reference->GetSareawebid());
  else if (m_webs != nullptr && !m_webs->empty())
    made->SetSareawebid(static_cast<int32_t>(std::wcstol(m_webs->front().GetKey().c_str(), nullptr, 10)));
  CHxSheetArea* area = made.get();
  // m_made owns the record and m_rows lists it; the plain pointer was taken before this move,
  // which empties made.
  m_made.push_back(std::move(made));
  m_rows.push_back(area);
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(area));
  return area;
}

int CSheetRangeGrid::DeleteRowObject(long row) {
  CHxSheetArea* area = RowData(row);
  if (area == nullptr) return -1;
  const int order = area->GetOrder();
  SetCellParam(-1, row, 0);
  // A stored record stays in m_rows with its id negated, 5 becoming -5, so TakeRows still passes
  // it to the host. The inner test keeps an id that is already negative from turning positive
  // again.
  if (area->GetID() != 0) {
    if (area->GetID() > 0) area->SetID(-area->GetID());  // the host deletes its record
    return order;
  }
  // A row with id 0 has no stored record to delete: it leaves the list before m_made frees it.
  m_rows.remove(area);
  std::erase_if(m_made, [area](const std::unique_ptr<CHxSheetArea>& made) { return made.get() == area; });
  return order;
}

int CSheetRangeGrid::GetRowOrder(long row) {
  const CHxSheetArea* area = RowData(row);
  return area != nullptr ? area->GetOrder() : -1;
}

bool CSheetRangeGrid::SetRowOrder(long row, int order) {
  if (CHxSheetArea* area = RowData(row)) area->SetOrder(order);
  return true;
}

bool CSheetRangeGrid::RouteOfWeb(int32_t routeId, int32_t webId) const {
  // Turns away the -1 of an unknown number, and every route while there is no document.
  if (routeId <= 0 || webId <= 0 || m_doc == nullptr || m_doc->GetObjectManager() == nullptr) return false;
  const CRoute* route = m_doc->GetObjectManager()->GetRouteObjectOriginal(routeId);
  return route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId;
}

// Stops at the first row that fails, sets the message and moves the cursor to the cell at fault.
// The message is left untouched when all rows pass.
bool CSheetRangeGrid::ValidateRows(std::wstring* message) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CHxSheetArea* area = RowData(r);
    if (area == nullptr) continue;
    int col = -1;
    uint32_t text = 0;
    // The order of the tests picks the message. Lower 0 with upper 40 is an upper side alone;
    // lower 0 with upper -1 falls through to the last test and is reported as not in the web. Both
    // 0, or a valid lower route alone, pass.
    if (area->GetSareastrouteid() != 0 && !RouteOfWeb(area->GetSareastrouteid(), area->GetSareawebid())) {
      col = m_lowerRouteCol;
      text = IDS_SG_LOWER_NOT_IN_WEB;
    } else if (area->GetSareastrouteid() == 0 && area->GetSareaendrouteid() > 0) {
      col = m_lowerRouteCol;
      text = IDS_SG_UPPER_ONLY;
    } else if (area->GetSareaendrouteid() != 0 && !RouteOfWeb(area->GetSareaendrouteid(), area->GetSareawebid())) {
      col = m_upperRouteCol;
      text = IDS_SG_UPPER_NOT_IN_WEB;
    }
    if (col < 0) continue;
    *message = LoadSettingGridString(text);
    GotoCell(col, r);
    return false;
  }
  // Compared only after each row has passed by itself, so the ids here are 0 or real routes of the
  // row's web.
  const std::vector<RouteRangeRow> ranges = ListedRanges();
  if (const RepeatedRange repeated = FindRepeatedRange(ranges); repeated.Found()) {
    std::wstring name;
    if (m_webs != nullptr)
      for (const CKeyValue& web : *m_webs)
        if (std::wcstol(web.GetKey().c_str(), nullptr, 10) == ranges[static_cast<std::size_t>(repeated.row)].webId) name = web.GetValue();
    *message = RepeatedRangeText(LoadSettingGridString(IDS_SG_REPEATED_WEB), repeated, name);
    GotoCell(1, repeated.row);
    return false;
  }
  return true;
}

std::vector<RouteRangeRow> CSheetRangeGrid::ListedRanges() const {
  std::vector<RouteRangeRow> ranges;
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CHxSheetArea* area = RowData(r);
    // A row without a record still adds an empty range: positions must equal grid rows, because
    // ValidateRows uses the repeated range's row for GotoCell.
    ranges.push_back(area != nullptr ? RouteRangeRow{area->GetSareawebid(), area->GetSareastrouteid(), area->GetSareaendrouteid()}
                                     : RouteRangeRow{});
  }
  return ranges;
}

}  // namespace dw
