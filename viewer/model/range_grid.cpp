// The automatic layout's range grid: a layout group's profile areas, saved in one transaction.
#include "viewer/model/range_grid.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/app/user_interface.h"
#include "base/text/number_text.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/network/route_ranges.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {

// Edits copies of a layout group's profile areas in a grid and writes them back together on Save.
// Load takes the copies and sorts them into shown and removed ones, and OnSetup then makes the
// rows from the shown ones, so Load comes first. A row finds its area by its key, the area's
// object id, through m_byKey; that map points into objects owned by m_shown, so both must change
// together. The sequence of m_shown is not the sequence of the rows. Cell edits go into the copies
// at once, while the store is written only by Save.
constexpr int32_t kRangePlainEx = 4;

constexpr RvGridColumn kRangeColumns[] = {
    {1, IDS_LAYOUT_ORDER, 0, kRangePlainEx, 0, 2, 0, 1, 0},
    {1, IDS_LAYOUT_WEB, 1, 0, 0, 1, 0, 1, 0},
    {1, IDS_RANGE_DOWN_ROUTE, 0, kRangePlainEx, 0, 1, 0, 0, 0},
    {1, IDS_RANGE_UP_ROUTE, 0, kRangePlainEx, 0, 1, 0, 0, 0},
};
// Only the count is checked; the table's entries must be kept in the sequence of the kRangeCol
// values by hand.
static_assert(std::size(kRangeColumns) == kRangeColCount);

std::wstring RangeInt(int32_t v) { return std::to_wstring(v); }

// Looks only among the given web's routes, so an equal number in another web is no match. The
// first match in the store's list wins; 0 means none.
int32_t RangeRouteOfTyped(const CObjectManager* store, int32_t webId, const std::wstring& typed) {
  IdList routes;
  if (store == nullptr || !store->GetRouteIdList(webId, routes)) return 0;
  for (const int32_t id : routes) {
    const CRoute* route = store->GetRouteObjectOriginal(id);
    if (route != nullptr && SameTypedName(route->GetSubAttribute(L"routenum"), typed)) return id;
  }
  return 0;
}

}  // namespace

CDrawLayoutRangeGrid::CDrawLayoutRangeGrid() {
  m_warn = [](uint32_t id) {
    GetUserInterface().MessageBox(LoadRavidString(id), std::wstring(), MsgButtons::Ok, MsgIcon::Warning,
                                  MsgResult::Ok);
  };
}

CDrawLayoutRangeGrid::~CDrawLayoutRangeGrid() = default;

int32_t CDrawLayoutRangeGrid::NextTemporaryKey() {
  // Counts down before use: the first key is 2147483646, the next 2147483645. IsTemporaryKey takes
  // whatever is at or above the lowest one handed out as temporary, so stored ids must stay below
  // that range. Load does not restart the count.
  m_lowestTemporary = --m_nextKey;
  return m_lowestTemporary;
}

bool CDrawLayoutRangeGrid::Load(CObjectManager* store, int32_t groupId) {
  m_store = store;
  m_group = groupId;
  m_shown.clear();
  m_removed.clear();
  m_byKey.clear();
  if (!store) return false;
  dw::IdList areas;
  store->GetProfileareaIdList(groupId, areas);
  store->SortOrderProfilearea(areas);
  auto exists = [store](int32_t id, bool web) {
    // Id 0 means that nothing is named, as for a route bound left open, and so counts as existing.
    return id == 0 || (web ? store->GetWebObjectOriginal(id) != nullptr : store->GetRouteObjectOriginal(id) != nullptr);
  };
  for (int32_t id : areas) {
    std::unique_ptr<CProfilearea> area = store->GetProfileareaObject(id);
    if (!area) continue;
    const bool valid = exists(area->GetSubAttributeInt(L"pareawebid", 0), true) &&
                       exists(area->GetSubAttributeInt(L"pareastrouteid", 0), false) &&
                       exists(area->GetSubAttributeInt(L"pareaendrouteid", 0), false);
    // The pointer is taken before the move below, which empties the unique_ptr but leaves the
    // object at its address. Areas that fail the check get no key and no row, and Save deletes
    // them from the store.
    if (valid) m_byKey[area->GetObjectId()] = area.get();
    (valid ? m_shown : m_removed).push_back(std::move(area));
  }
  // One area without an order is enough to number them all again in the sorted sequence: 0, 1, 2
  // becomes 1, 2, 3.
  const bool unordered = std::any_of(m_shown.begin(), m_shown.end(), [](const auto& a) {
    return a->GetSubAttributeInt(L"order", 0) == 0;
  });
  if (unordered)
    for (size_t i = 0; i < m_shown.size(); ++i)
      m_shown[i]->WriteSubAttribute(L"order", RangeInt(static_cast<int32_t>(i + 1)));

  m_webIds.clear();
  m_webNames.clear();
  m_webLabel.clear();
  dw::IdList webs;
  if (!store->GetWebIdList(webs) || webs.empty()) {
    Tell(IDS_WEB_DATA_FAILED);
    return false;
  }
  for (int32_t id : webs) {
    const CWeb* web = store->GetWebObjectOriginal(id);
    m_webIds.push_back(id);
    // A web that cannot be fetched still gets an empty name, because ids, names and label lines
    // must keep the same index: the list's choice is turned into an id by position.
    m_webNames.push_back(web ? web->GetSubAttribute(L"webname") : std::wstring());
    m_webLabel += m_webNames.back() + L"\n";
  }
  return true;
}

void CDrawLayoutRangeGrid::OnSetup() {
  SetColumns(kRangeColumns, kRangeColCount);
  m_canAddRows = true;
  m_insertAfter = true;
  m_lockedCols = 0;
  m_firstCol = 1;
  m_firstRow = 0;
  m_rowNumberCol = kRangeColOrder;
  CRvDlgGrid::OnSetup();
  CUGCell cell;
  GetColDefault(kRangeColWeb, &cell);
  cell.SetLabelText(m_webLabel);
  SetColDefault(kRangeColWeb, &cell);
  m_entries[kRangeColWeb] = m_webNames;

  SetPaintMode(false);
  SetNumberRows(static_cast<long>(m_shown.size()));
  for (size_t i = 0; i < m_shown.size(); ++i) AddRowFor(static_cast<long>(i), m_shown[i].get());
  // The sort state is set even for a single row, where there is nothing to sort, because
  // SortedByOrder decides whether later additions and moves renumber the orders.
  if (!m_shown.empty()) {
    m_sorted = true;
    m_sortCol = kRangeColOrder;
    m_sortAscending = true;
    QuickSetCellType(kRangeColOrder, -1, SortArrowIndex());
    QuickSetCellTypeEx(kRangeColOrder, -1, UGCT_SORTARROWUP);
    if (m_shown.size() > 1) SortBy(kRangeColOrder, UG_SORT_ASCENDING);
  }
  SetPaintMode(true);
}

void CDrawLayoutRangeGrid::AddRowFor(long row, CProfilearea* area) {
  FillRowDefaults(row);
  // The key goes in before the refresh, since RefreshCell finds the area by it. Callers adding a
  // new area must have entered it in m_byKey by then.
  SetRowKey(row, static_cast<int32_t>(area->GetObjectId()));
  RefreshRow(row, 0, static_cast<int32_t>(area->GetObjectId()), std::wstring());
}

// Goes by the row's key and not its index, so it holds after sorting and moving. Null for the
// heading row, a row out of range or one with no area yet.
CProfilearea* CDrawLayoutRangeGrid::AreaOf(long row) const {
  if (row < 0 || row >= GetNumberRows()) return nullptr;
  const auto it = m_byKey.find(static_cast<uint32_t>(GetRowKey(row)));
  return it == m_byKey.end() ? nullptr : it->second;
}

bool CDrawLayoutRangeGrid::RefreshCell(int col, long row, int32_t) {
  const CProfilearea* a = AreaOf(row);
  if (!a) return false;
  auto routeNum = [this](int32_t id) {
    const CRoute* route = id && m_store ? m_store->GetRouteObjectOriginal(id) : nullptr;
    return route ? route->GetSubAttribute(L"routenum") : std::wstring();
  };
  switch (col) {
    case kRangeColOrder: QuickSetNumber(col, row, a->GetSubAttributeInt(L"order", 0)); break;
    case kRangeColWeb: {
      const int32_t web = a->GetSubAttributeInt(L"pareawebid", 0);
      // The cell takes a list position, not an id; a web that is not in the list, 0 included,
      // shows as blank.
      const auto it = std::find(m_webIds.begin(), m_webIds.end(), web);
      if (it != m_webIds.end()) SelectListEntry(col, row, static_cast<int>(it - m_webIds.begin()));
      else QuickSetText(col, row, std::wstring());
      break;
    }
    case kRangeColDownRoute: QuickSetText(col, row, routeNum(a->GetSubAttributeInt(L"pareastrouteid", 0))); break;
    case kRangeColUpRoute: QuickSetText(col, row, routeNum(a->GetSubAttributeInt(L"pareaendrouteid", 0))); break;
    default: break;
  }
  return true;
}

bool CDrawLayoutRangeGrid::StoreText(int col, long row, const std::wstring& text) {
  CProfilearea* a = AreaOf(row);
  if (!a) return false;
  if (col != kRangeColDownRoute && col != kRangeColUpRoute) return true;
  // Stays 0 for an emptied cell, which removes the bound on that side.
  int32_t route = 0;
  if (!text.empty()) {
    // The route whose number reads as typed (full-width digits and letters as ASCII); one the
    // web does not hold is refused, naming the column and the text, and the area keeps its route.
    route = RangeRouteOfTyped(m_store, a->GetSubAttributeInt(L"pareawebid", 0), text);
    if (route <= 0) {
      std::wstring message = Text(IDS_GRID_NO_SUCH_ROUTE);
      if (const auto at = message.find(L"%1"); at != std::wstring::npos) message.replace(at, 2, QuickGetText(col, -1));
      if (const auto at = message.find(L"%2"); at != std::wstring::npos) message.replace(at, 2, text);
      GetUserInterface().MessageBox(message, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
      return false;
    }
  }
  a->WriteSubAttribute(col == kRangeColDownRoute ? L"pareastrouteid" : L"pareaendrouteid", RangeInt(route));
  // The cell shows the route's number as the network holds it.
  RefreshCell(col, row, 0);
  return true;
}

bool CDrawLayoutRangeGrid::StoreListIndex(int col, long row, int32_t index) {
  CProfilearea* a = AreaOf(row);
  if (!a) return false;
  if (col != kRangeColWeb) return true;
  if (index < 0 || index >= static_cast<int32_t>(m_webIds.size())) return false;
  const int32_t web = m_webIds[static_cast<size_t>(index)];
  if (web == 0) return false;
  // The bounding routes belong to the old web, so a change clears both in the area and in the
  // cells. Choosing the same web again keeps them.
  if (web != a->GetSubAttributeInt(L"pareawebid", 0)) {
    a->WriteSubAttribute(L"pareawebid", RangeInt(web));
    a->WriteSubAttribute(L"pareastrouteid", L"0");
    a->WriteSubAttribute(L"pareaendrouteid", L"0");
    QuickSetText(kRangeColDownRoute, row, std::wstring());
    QuickSetText(kRangeColUpRoute, row, std::wstring());
  }
  return true;
}

void CDrawLayoutRangeGrid::OnRowAdded(long row) {
  if (row < 0 || row >= GetNumberRows()) return;
  // A row that already has its area needs no new one and goes straight to the base class.
  if (AreaOf(row)) {
    CRvDlgGrid::OnRowAdded(row);
    return;
  }
  dw::CAttributeMap defaults;
  // Without default attributes no area can be made, so the new row is taken out again and the
  // cursor goes to the row before it.
  if (!gpObDefManager || !gpObDefManager->GetDefValue(L"profilearea", defaults)) {
    DeleteRow(row);
    if (GetNumberRows() > 0) GotoCell(m_firstCol, std::max(row - 1, 0L));
    return;
  }
  auto area = std::make_unique<CProfilearea>();
  area->SetSubAttribute(defaults);
  area->SetObjectId(static_cast<uint32_t>(NextTemporaryKey()));
  // The row is already counted here, so a fourth row gets order 4. In a grid sorted by order, the
  // renumbering below replaces this with the row's position when the row is not the first.
  area->WriteSubAttribute(L"order", RangeInt(static_cast<int32_t>(GetNumberRows())));
  area->WriteSubAttribute(L"pareawebid", RangeInt(m_webIds.empty() ? 0 : m_webIds.front()));
  CProfilearea* raw = area.get();
  m_byKey[raw->GetObjectId()] = raw;
  m_shown.push_back(std::move(area));
  AddRowFor(row, raw);
  if (SortedByOrder() && row > 0) RenumberOrders();
  GotoCell(m_firstCol, row);
}

// Makes the orders follow the rows as displayed. Call it only while the grid is sorted by order;
// under another sort it would overwrite the user's order with that sort's sequence.
void CDrawLayoutRangeGrid::RenumberOrders() {
  RenumberRows();
  for (long r = 0; r < GetNumberRows(); ++r)
    if (CProfilearea* a = AreaOf(r)) a->WriteSubAttribute(L"order", RangeInt(static_cast<int32_t>(r + 1)));
}

bool CDrawLayoutRangeGrid::CanDelete() const {
  if (IsHighlightRow() && GetNumberRows() <= 1) return false;
  return CRvDlgGrid::CanDelete();
}

bool CDrawLayoutRangeGrid::OnRowDeleting(long row) {
  // A grid keeps at least one row, so the last one is refused.
  if (GetNumberRows() <= 1) return false;
  CProfilearea* a = AreaOf(row);
  if (!a) return true;
  const int32_t order = a->GetSubAttributeInt(L"order", 0);
  // Closes the gap by comparing order values, not row positions, so it works under any sort:
  // deleting order 2 from 1, 2, 3, 4 turns 3 and 4 into 2 and 3.
  for (long r = 0; r < GetNumberRows(); ++r) {
    CProfilearea* other = AreaOf(r);
    if (other && other != a && other->GetSubAttributeInt(L"order", 0) > order) {
      other->WriteSubAttribute(L"order", RangeInt(other->GetSubAttributeInt(L"order", 0) - 1));
      RefreshCell(kRangeColOrder, r, GetRowKey(r));
    }
  }
  m_byKey.erase(a->GetObjectId());
  auto it = std::find_if(m_shown.begin(), m_shown.end(), [a](const auto& p) { return p.get() == a; });
  // The area is kept, not destroyed, because Save needs its id to delete the stored one.
  m_removed.push_back(std::move(*it));
  m_shown.erase(it);
  return true;
}

void CDrawLayoutRangeGrid::CopyRowToRowClipboard(long row) {
  // A full copy, so later edits or the deletion of the row do not touch the clipboard. It carries
  // the source's id, which pasting replaces.
  if (const CProfilearea* a = AreaOf(row)) m_rowClipboard.push_back(std::make_unique<CProfilearea>(*a));
}

void CDrawLayoutRangeGrid::PasteRowClipboardAt(long row) {
  if (m_rowClipboard.empty()) return;
  SetPaintMode(false);
  // Rows go in after the given one, and -1 puts them at the top. With three rows and row 1, two
  // buffered areas land at 2 and 3; row 5 is taken as the last row, 2, and the first area is
  // appended at 3.
  long at = std::clamp(row, -1L, GetNumberRows() - 1);
  for (const auto& buffered : m_rowClipboard) {
    auto area = std::make_unique<CProfilearea>();
    area->SetSubAttribute(buffered->GetSubAttribute());
    area->SetObjectId(static_cast<uint32_t>(NextTemporaryKey()));
    ++at;
    if (at >= GetNumberRows()) AppendRow();
    else InsertRow(at);
    // Under another sort the pasted area goes last in order, the count including its new row. When
    // sorted by order, one renumbering after the loop sets all orders.
    if (!SortedByOrder()) area->WriteSubAttribute(L"order", RangeInt(static_cast<int32_t>(GetNumberRows())));
    CProfilearea* raw = area.get();
    m_byKey[raw->GetObjectId()] = raw;
    m_shown.push_back(std::move(area));
    AddRowFor(at, raw);
  }
  if (SortedByOrder()) RenumberOrders();
  SetPaintMode(true);
}

void CDrawLayoutRangeGrid::MoveLine(int direction) {
  const long target = MoveTarget(direction);
  if (target < 0) return;
  const long from = GetCurrentRow();
  const int col = GetCurrentCol();
  CProfilearea* a = AreaOf(from);
  SetPaintMode(false);
  InsertRow(target);
  // Inserting at or above the current row pushes it down by one. From row 2 to target 1, the old
  // row is deleted at 3 and the line ends at 1; to target 4, it is deleted at 2 and the line ends
  // at 3. Both rows share the area's key until then, and m_shown is not touched.
  const long old = target <= from ? from + 1 : from;
  if (a) AddRowFor(target, a);
  DeleteRow(old);
  const long now = target > from ? target - 1 : target;
  // Under another sort the move changes only the display, not the stored orders.
  if (SortedByOrder()) RenumberOrders();
  SetPaintMode(true);
  GotoCell(col, now);
}

bool CDrawLayoutRangeGrid::CreateArea(int32_t groupId, int32_t* newId) {
  return m_store->CreateProfilearea(groupId, {}, newId);
}

bool CDrawLayoutRangeGrid::DeleteArea(int32_t id) { return m_store->DeleteProfileareaObject(id); }

std::vector<RouteRangeRow> CDrawLayoutRangeGrid::ListedRanges() const {
  std::vector<RouteRangeRow> ranges;
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CProfilearea* a = AreaOf(r);
    // A row without an area still adds an empty range, so that an index in the result is also the
    // grid row; ValidateRows relies on this to place the cursor.
    ranges.push_back(a ? RouteRangeRow{a->GetSubAttributeInt(L"pareawebid", 0), a->GetSubAttributeInt(L"pareastrouteid", 0),
                                       a->GetSubAttributeInt(L"pareaendrouteid", 0)}
                       : RouteRangeRow{});
  }
  return ranges;
}

bool CDrawLayoutRangeGrid::ValidateRows(std::wstring* message) {
  const std::vector<RouteRangeRow> ranges = ListedRanges();
  const RepeatedRange repeated = FindRepeatedRange(ranges);
  if (!repeated.Found()) return true;
  const auto at = std::find(m_webIds.begin(), m_webIds.end(), ranges[static_cast<size_t>(repeated.row)].webId);
  const std::wstring name = at != m_webIds.end() ? m_webNames[static_cast<size_t>(at - m_webIds.begin())] : std::wstring();
  if (message) *message = RepeatedRangeText(LoadRavidString(IDS_RANGE_REPEATED_WEB), repeated, name);
  GotoCell(kRangeColWeb, repeated.row);
  return false;
}

bool CDrawLayoutRangeGrid::Save(uint32_t* failedTextId) {
  if (!m_store) return false;
  // All or nothing: the automatic layout must not run on half-saved ranges.
  m_store->BeginTransaction();
  for (const auto& area : m_shown) {
    auto id = static_cast<int32_t>(area->GetObjectId());
    // An area made in the grid is first created empty in the store, and id then takes the store's
    // number. From here new and existing areas go the same way, while the copy keeps its temporary
    // key.
    if (IsTemporaryKey(id)) {
      if (!CreateArea(m_group, &id)) {
        m_store->AbortTransaction();
        if (failedTextId) *failedTextId = IDS_RANGE_SAVE_FAILED;
        return false;
      }
    }
    CProfilearea* stored = m_store->GetProfileareaObjectOriginal(id);
    // Also reached when an area was deleted from the store during editing; the whole save then
    // fails.
    if (!stored) {
      m_store->AbortTransaction();
      if (failedTextId) *failedTextId = IDS_RANGE_SAVE_FAILED;
      return false;
    }
    stored->SetSubAttribute(area->GetSubAttribute());
  }
  for (const auto& area : m_removed) {
    const auto id = static_cast<int32_t>(area->GetObjectId());
    // Areas both made and deleted in the grid were never stored, so there is nothing to delete.
    if (IsTemporaryKey(id) || id == 0) continue;
    if (!DeleteArea(id)) {
      m_store->AbortTransaction();
      if (failedTextId) *failedTextId = IDS_RANGE_SAVE_FAILED;
      return false;
    }
  }
  m_store->CommitTransaction();
  m_store->SetModifiedFlag(true);
  return true;
}

}  // namespace dw::viewer
