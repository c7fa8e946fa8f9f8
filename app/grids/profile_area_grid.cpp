// The areas of an automatic page layout: one row per web and optional range of its routes.
#include "app/grids/profile_area_grid.h"

#include <algorithm>
#include <cwchar>

#include "app/document/doc_network.h"
#include "app/grids/dialog_grid_column.h"
#include "app/grids/layout_grid_strings.h"
#include "keeper/network/route_ranges.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "base/text/number_text.h"

namespace dw {

// Shows the areas of a page layout as editable rows and checks them before the dialog takes them
// back. Each row's -1 cell holds a pointer to its area, which RowArea reads, so cell edits write
// straight into the object and UpdateCellValue paints from it. m_rows lists the dialog's areas and
// the ones made here, while m_made owns just the latter. The dialog must set the template, webs,
// rows and document before OnSetup runs; ValidateRows then judges the route ids that SetCellText
// stored.
CProfileAreaGrid::CProfileAreaGrid() {
  SetTextLookup([](int id) { return LoadLayoutGridString(static_cast<uint32_t>(id)); });
  SetColumns({DialogGridColumn(IDS_LG_ORDER, UGCT_NORMAL, UGCELLDATA_NUMBER, true),
              DialogGridColumn(IDS_LG_WEB_NAME, UGCT_DROPLIST, UGCELLDATA_STRING, false),
              DialogGridColumn(IDS_LG_LOWER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false),
              DialogGridColumn(IDS_LG_UPPER_ROUTE, UGCT_NORMAL, UGCELLDATA_STRING, false)});
}

CProfileAreaGrid::~CProfileAreaGrid() = default;

int CProfileAreaGrid::FindColumn(int headingId) const {
  for (int c = 0; const _COLATTRIBUTE* column = GetColumn(c); ++c)
    if (column->heading == headingId) return c;
  return -1;
}

// The list keys are ids in decimal text, so "12" gives 12. An index past the end, as with an empty
// web list, gives 0, an id ValidateRows accepts for no route.
int32_t CProfileAreaGrid::WebIdOfEntry(std::size_t index) const {
  return index < m_webs.size() ? static_cast<int32_t>(std::wcstol(m_webs[index].GetKeyRef().c_str(), nullptr, 10)) : 0;
}

void CProfileAreaGrid::GetDropListEntries(int col, std::wstring* entries) {
  entries->clear();
  if (col != FindColumn(IDS_LG_WEB_NAME)) return;
  for (const CKeyValue& web : m_webs) *entries += web.GetValueRef() + L"\n";
}

void CProfileAreaGrid::OnSetup() {
  m_firstEditCol = 1;
  m_firstEditRow = 0;
  m_rowNumberColumn = FindColumn(IDS_LG_ORDER);
  m_lowerCol = FindColumn(IDS_LG_LOWER_ROUTE);
  m_upperCol = FindColumn(IDS_LG_UPPER_ROUTE);
  m_addRowAllowed = m_addRowOnEnter = true;
  m_insertAtCursorAllowed = true;
  CZunDlgGrid::OnSetup();
  // The web names are half as wide again as the widest of them.
  if (const int webCol = FindColumn(IDS_LG_WEB_NAME); webCol >= 0) {
    // The names are measured against the present width, and integer arithmetic gives the result: a
    // widest name of 101 makes a column of 151.
    int widest = GetColWidth(webCol);
    std::vector<std::wstring> names;
    names.reserve(m_webs.size());
    for (const CKeyValue& web : m_webs) names.push_back(web.GetValueRef());
    widest = std::max(widest, WidestCellText(names, 3));
    SetColWidth(webCol, widest * 3 / 2);
  }
  SetNumberRows(static_cast<long>(m_rows.size()));
  for (long r = 0; r < static_cast<long>(m_rows.size()); ++r) {
    // The pointer goes into the row before RefreshRow, because UpdateCellValue finds its area
    // through this cell and paints nothing without it.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(m_rows[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r, 0, false, {}, true);
  }
}

// An inserted row takes the order and web of the remembered row. An appended one takes its order
// from the row count and its web from the remembered row, or from the first list entry when there
// is none.
void* CProfileAreaGrid::CreateRowObject(int, long row, bool inserting) {
  auto area = std::make_unique<CHxProfileArea>();
  area->Copy(m_template);
  // Copying the template may bring its id along; 0 marks the area as not stored, which
  // DeleteRowObject relies on to tell the two kinds apart.
  area->SetID(0);
  const CHxProfileArea* from = static_cast<const CHxProfileArea*>(GetRememberedRowObject());
  if (inserting && from != nullptr) {
    area->SetOrder(from->GetOrder());
    area->SetPareawebid(from->GetPareawebid());
  } else {
    area->SetOrder(static_cast<int32_t>(GetNumberRows()));
    area->SetPareawebid(from != nullptr ? from->GetPareawebid() : WebIdOfEntry(0));
  }
  m_rows.push_back(area.get());
  m_made.push_back(std::move(area));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_made.back().get()));
  return m_made.back().get();
}

// A stored area stays in m_rows with its id negated, 7 becoming -7, so that the dialog still sees
// it through GetRows. One made here is dropped from both lists and freed. The return value is the
// order the row had, or -1 for a row without an area.
int CProfileAreaGrid::DeleteRowObject(long row) {
  CHxProfileArea* area = RowArea(row);
  if (area == nullptr) return -1;
  // Read now, since erasing from m_made below destroys the area.
  const int order = area->GetOrder();
  SetCellParam(-1, row, 0);
  if (area->GetID() != 0) {
    area->SetID(-std::abs(area->GetID()));  // the dialog's owner deletes its record
  } else {
    std::erase(m_rows, area);
    std::erase_if(m_made, [area](const std::unique_ptr<CHxProfileArea>& a) { return a.get() == area; });
  }
  return order;
}

bool CProfileAreaGrid::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxProfileArea* area = RowArea(row);
  if (area == nullptr || (col != m_lowerCol && col != m_upperCol)) return true;
  // Kept in its plain form; a number the row's web does not have is kept with id -1 for the
  // validation to refuse.
  const std::wstring number = PlainTypedName(text);
  // Three outcomes: 0 for an empty text, meaning no bound, the route's id when the number is found
  // in the row's web, and -1 when it is not found or no document is set.
  int32_t routeId = 0;
  if (!number.empty() &&
      (m_doc == nullptr || m_doc->Network().FindRouteIdByRoutenum(area->GetPareawebid(), number, routeId, 0) == 0))
    routeId = -1;
  if (col == m_lowerCol) {
    area->SetPareastroute(number);
    area->SetPareastrouteid(routeId);
  } else {
    area->SetPareaendroute(number);
    area->SetPareaendrouteid(routeId);
  }
  return true;
}

// Choosing a web resets the area to the template and empties both bounds, since route ids of the
// former web mean nothing in the new one. Id and order are carried over so the row keeps its
// record and place. Choosing the same web again resets it too.
bool CProfileAreaGrid::SetCellListIndex(int col, long row, int index, bool) {
  CHxProfileArea* area = RowArea(row);
  if (area == nullptr || col != FindColumn(IDS_LG_WEB_NAME) || index < 0 || index >= static_cast<int>(m_webs.size()))
    return true;
  const int32_t id = area->GetID(), order = area->GetOrder();
  area->Copy(m_template);
  area->SetID(id);
  area->SetOrder(order);
  area->SetPareawebid(WebIdOfEntry(static_cast<std::size_t>(index)));
  area->SetPareastrouteid(0);
  area->SetPareaendrouteid(0);
  area->SetPareastroute(L"");
  area->SetPareaendroute(L"");
  for (const int c : {col, m_lowerCol, m_upperCol}) {
    UpdateCellValue(c, row, false);
    RedrawCell(c, row);
  }
  return true;
}

bool CProfileAreaGrid::UpdateCellValue(int col, long row, bool) {
  const CHxProfileArea* area = RowArea(row);
  const _COLATTRIBUTE* column = GetColumn(col);
  if (area == nullptr || column == nullptr) return true;
  switch (column->heading) {
    case IDS_LG_ORDER: QuickSetNumber(col, row, area->GetOrder()); break;
    case IDS_LG_WEB_NAME: {
      QuickSetText(col, row, m_webNames.NameOf(std::to_wstring(area->GetPareawebid())));
      break;
    }
    case IDS_LG_LOWER_ROUTE: QuickSetText(col, row, area->GetPareastroute()); break;
    case IDS_LG_UPPER_ROUTE: QuickSetText(col, row, area->GetPareaendroute()); break;
    default: break;
  }
  return true;
}

int CProfileAreaGrid::GetRowOrder(long row) {
  const CHxProfileArea* area = RowArea(row);
  return area != nullptr ? area->GetOrder() : -1;
}

bool CProfileAreaGrid::SetRowOrder(long row, int order) {
  if (CHxProfileArea* area = RowArea(row)) area->SetOrder(order);
  return true;
}

// Checks each row's bounds first and repeated ranges after that, stopping at the first failure
// with its cell current. Rows without an area are passed over.
bool CProfileAreaGrid::ValidateRows(std::wstring* message) {
  CObjectManager* store = m_doc != nullptr ? m_doc->GetObjectManager() : nullptr;
  const auto routeOfWeb = [store](int32_t routeId, int32_t webId) {
    if (routeId < 0 || webId <= 0 || store == nullptr) return false;
    const CRoute* route = store->GetRouteObjectOriginal(routeId);
    return route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId;
  };
  for (long row = 0; row < GetNumberRows(); ++row) {
    const CHxProfileArea* area = RowArea(row);
    if (area == nullptr) continue;
    const int32_t web = area->GetPareawebid(), lower = area->GetPareastrouteid(), upper = area->GetPareaendrouteid();
    uint32_t text = 0;
    int col = -1;
    // An upper bound of -1 does not count as given here: lower 0 with upper -1 falls through to
    // the third test and is reported as a bad range end, not as a missing lower route.
    if (lower == 0 && upper > 0) {
      text = IDS_LG_ONLY_UPPER;
      col = m_lowerCol;
    } else if (lower != 0 && !routeOfWeb(lower, web)) {
      text = IDS_LG_NO_RANGE_START;
      col = m_lowerCol;
    } else if (upper != 0 && !routeOfWeb(upper, web)) {
      text = IDS_LG_NO_RANGE_END;
      col = m_upperCol;
    }
    if (text != 0) {
      if (message != nullptr) *message = LoadLayoutGridString(text);
      GotoCell(col, row);
      return false;
    }
  }
  // The list has one entry per grid row, so the row number of a repeated range can index it and
  // also serve as the cell to go to.
  const std::vector<RouteRangeRow> ranges = ListedRanges();
  if (const RepeatedRange repeated = FindRepeatedRange(ranges); repeated.Found()) {
    std::wstring name;
    for (const CKeyValue& web : m_webs)
      if (web.GetKeyRef() == std::to_wstring(ranges[static_cast<std::size_t>(repeated.row)].webId)) name = web.GetValueRef();
    if (message != nullptr) *message = RepeatedRangeText(LoadLayoutGridString(IDS_LG_REPEATED_WEB), repeated, name);
    GotoCell(FindColumn(IDS_LG_WEB_NAME), repeated.row);
    return false;
  }
  return true;
}

std::vector<RouteRangeRow> CProfileAreaGrid::ListedRanges() const {
  std::vector<RouteRangeRow> ranges;
  for (long row = 0; row < GetNumberRows(); ++row) {
    const CHxProfileArea* area = RowArea(row);
    // A row without an area still adds an empty entry; skipping it would shift the later indexes
    // away from their grid rows.
    ranges.push_back(area != nullptr ? RouteRangeRow{area->GetPareawebid(), area->GetPareastrouteid(), area->GetPareaendrouteid()}
                                     : RouteRangeRow{});
  }
  return ranges;
}

}  // namespace dw
