// The viewer's page-layout grid: one row per page-layout row of a layout group, edited in place.
#include "viewer/model/draw_layout_grid.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/app/user_interface.h"
#include "base/text/number_text.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {

constexpr int32_t kPlainEx = 4;
// Kept in the span id fields as well when a route has no spans to offer. RouteSpans treats both
// this value and 0 as "no route".
constexpr uint32_t kNoRoute = 0xFFFFFFFFu;  // -1: a route number the network does not hold

// The entries follow the order of the kLayoutCol constants; the assertion below checks only how
// many there are. Direction and steps name a fixed list text, while the network column has none
// because OnSetup builds its choices from the store.
constexpr RvGridColumn kLayoutColumns[] = {
    {1, IDS_LAYOUT_ORDER, 0, kPlainEx, 0, 2, 0, 1, 0},
    {1, IDS_LAYOUT_PAGE, 0, kPlainEx, 0, 2, 0, 0, 0},
    {1, IDS_LAYOUT_WEB, 1, 0, 0, 1, 0, 1, 0},
    {1, IDS_LAYOUT_DIR, 1, 0, IDS_LAYOUT_DIR_LIST, 1, 0, 1, 0},
    {1, IDS_LAYOUT_START_ROUTE, 0, kPlainEx, 0, 1, 0, 0, 0},
    {1, IDS_LAYOUT_START_SPAN, 5, 0, 0, 2, 0, 0, 0},
    {1, IDS_LAYOUT_END_ROUTE, 0, kPlainEx, 0, 1, 0, 0, 0},
    {1, IDS_LAYOUT_END_SPAN, 5, 0, 0, 2, 0, 0, 0},
    {1, IDS_LAYOUT_STEPS, 1, 0, IDS_LAYOUT_STEPS_LIST, 1, 0, 1, 0},
    {1, IDS_LAYOUT_ADD_DIST, 0, kPlainEx, 0, 2, 4, 0, 0},
    {1, IDS_LAYOUT_START_POS, 0, kPlainEx, 0, 2, 4, 0, 0},
    {1, IDS_LAYOUT_LENGTH, 0, kPlainEx, 0, 2, 4, 1, 0},
    {1, IDS_LAYOUT_END_POS, 0, kPlainEx, 0, 2, 4, 1, 0},
    {1, IDS_LAYOUT_DL_HEIGHT, 5, 0, 0, 2, 0, 0, 1},
};
static_assert(std::size(kLayoutColumns) == kLayoutColCount);

// Prints a fixed number of decimals: 12.5 with 4 decimals gives "12.5000".
std::wstring LayoutNumber(double v, int decimals) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.*f", decimals, v);
  return buf;
}

// Positions count from 1, as the span numbers in the grid do. In a list of 7, 9, 12 position 2
// gives 9, while 0 or 4 gives 0, which callers read as "no span".
int32_t SpanAt(const dw::IdList& spans, int32_t position) {
  if (position < 1 || position > static_cast<int32_t>(spans.size())) return 0;
  auto it = spans.begin();
  std::advance(it, position - 1);
  return *it;
}

}  // namespace

// The store or the page may be null: OnSetup then offers no networks and FillRows makes no rows.
// The warning handler set here shows a message box.
CDrawLayoutGrid::CDrawLayoutGrid(CObjectManager* store, CProfileDrawPage* page) : m_store(store), m_page(page) {
  m_warn = [](uint32_t id) {
    GetUserInterface().MessageBox(LoadRavidString(id), std::wstring(), MsgButtons::Ok, MsgIcon::Warning,
                                  MsgResult::Ok);
  };
}

CDrawLayoutGrid::~CDrawLayoutGrid() = default;

void CDrawLayoutGrid::OnSetup() {
  SetColumns(kLayoutColumns, kLayoutColCount);
  m_canAddRows = true;
  m_insertAfter = true;
  m_lockedCols = 0;
  m_firstCol = 1;
  m_firstRow = 0;
  m_rowNumberCol = kLayoutColOrder;

  // The ids and names are filled side by side, so one list index serves both; StoreListIndex
  // relies on this. A network without a record still takes a place, with an empty name, to keep
  // the two in step.
  m_webIds.clear();
  m_webNames.clear();
  m_webLabel.clear();
  dw::IdList webs;
  if (m_store && m_store->GetWebIdList(webs)) {
    for (int32_t id : webs) {
      const CWeb* web = m_store->GetWebObjectOriginal(id);
      m_webIds.push_back(static_cast<uint32_t>(id));
      m_webNames.push_back(web ? web->GetSubAttribute(L"webname") : std::wstring());
      // Each name ends with a line break, so networks A and B give "A\nB\n" as the choices of the
      // column.
      m_webLabel += m_webNames.back() + L"\n";
    }
  }
  CRvDlgGrid::OnSetup();
  CUGCell cell;
  GetColDefault(kLayoutColWeb, &cell);
  cell.SetLabelText(m_webLabel);
  SetColDefault(kLayoutColWeb, &cell);
  m_entries[kLayoutColWeb] = m_webNames;
  // The rows come last because RefreshCell looks up each network's name in the list built above.
  FillRows();
}

// Rebuilds all rows from the page. The key map is emptied with the rows, since it holds plain
// pointers to layouts that the page may no longer have.
void CDrawLayoutGrid::FillRows() {
  SetPaintMode(false);
  SetNumberRows(0);
  m_byKey.clear();
  const int count = m_page ? m_page->GetLayoutSize() : 0;
  SetNumberRows(count);
  for (int i = 0; i < count; ++i) {
    CProfileLayoutDat* layout = m_page->GetLayoutDat(i);
    // The layout gets a new key at each fill. The key, not the row number, ties a row to its
    // layout, because sorting moves rows without moving the layouts in the page.
    layout->set_workID(NextWorkKey());
    AddRowFor(i, layout);
  }
  m_sorted = false;
  // An empty page stays marked as unsorted, which SortedByOrder and the row commands may then see.
  if (count > 0) SortByOrder();
  SetPaintMode(true);
}

void CDrawLayoutGrid::ReloadRows() { FillRows(); }

// Makes the order column the ascending sort column. If another column was sorted before, its
// heading in row -1 first loses its arrow, so that two headings do not show one at once.
void CDrawLayoutGrid::SortByOrder() {
  if (m_sorted && m_sortCol != kLayoutColOrder) {
    QuickSetCellType(m_sortCol, -1, UGCT_NORMAL);
    QuickSetCellTypeEx(m_sortCol, -1, 0);
  }
  m_sortCol = kLayoutColOrder;
  m_sortAscending = true;
  m_sorted = true;
  QuickSetCellType(kLayoutColOrder, -1, SortArrowIndex());
  QuickSetCellTypeEx(kLayoutColOrder, -1, UGCT_SORTARROWUP);
  if (GetNumberRows() > 1) SortBy(kLayoutColOrder, UG_SORT_ASCENDING);
}

// Binds a row to its layout. The key and the map entry have to be in place before RefreshRow,
// since RefreshCell finds the layout through them and would fill nothing otherwise.
void CDrawLayoutGrid::AddRowFor(long row, CProfileLayoutDat* layout) {
  FillRowDefaults(row);
  SetRowKey(row, static_cast<int32_t>(layout->get_workID()));
  m_byKey[layout->get_workID()] = layout;
  RefreshRow(row, 0, static_cast<int32_t>(layout->get_workID()), std::wstring());
}

// Null for a row out of range, and also for a row whose key is not in the map. OnRowAdded uses the
// second case to recognise a new row that has no layout yet.
CProfileLayoutDat* CDrawLayoutGrid::LayoutOf(long row) const {
  if (row < 0 || row >= GetNumberRows()) return nullptr;
  auto it = m_byKey.find(static_cast<uint32_t>(GetRowKey(row)));
  return it == m_byKey.end() ? nullptr : it->second;
}

long CDrawLayoutGrid::RowOfKey(uint32_t key) const {
  for (long r = 0; r < GetNumberRows(); ++r)
    if (static_cast<uint32_t>(GetRowKey(r)) == key) return r;
  return -1;
}

// Compares addresses, so it finds this very layout and not an equal one. The result is the index
// in the page, which can differ from the row number, and -1 when the layout is not there.
int CDrawLayoutGrid::PageIndexOf(const CProfileLayoutDat* layout) const {
  for (int i = 0; m_page && i < m_page->GetLayoutSize(); ++i)
    if (m_page->GetLayoutDat(i) == layout) return i;
  return -1;
}

// The list is emptied first, so a refused route id leaves no spans of an earlier call behind. True
// also promises at least one span, which lets callers use front and back.
bool CDrawLayoutGrid::RouteSpans(uint32_t routeId, dw::IdList* spans) const {
  spans->clear();
  if (!m_store || routeId == 0 || routeId == kNoRoute) return false;
  return m_store->GetSortSpanInRoute(static_cast<int32_t>(routeId), *spans, false) && !spans->empty();
}

void CDrawLayoutGrid::RefreshCells(long row, std::initializer_list<int> cols) {
  for (int c : cols) RefreshCell(c, row, GetRowKey(row));
}

// The layout is found by the row, so the key argument is not used.
bool CDrawLayoutGrid::RefreshCell(int col, long row, int32_t) {
  const CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  switch (col) {
    case kLayoutColOrder: QuickSetNumber(col, row, l->GetOrder()); break;
    case kLayoutColPage: QuickSetText(col, row, std::to_wstring(l->GetPage())); break;
    case kLayoutColStartSpan: QuickSetText(col, row, std::to_wstring(l->GetStSpanNum())); break;
    case kLayoutColEndSpan: QuickSetText(col, row, std::to_wstring(l->GetEndSpanNum())); break;
    case kLayoutColWeb: {
      const CWeb* web = m_store ? m_store->GetWebObjectOriginal(static_cast<int32_t>(l->GetWebID())) : nullptr;
      // The store's current name comes first; the name kept in the layout is used when the network
      // cannot be found. A name that is not among the choices is shown as plain text below.
      const std::wstring name = web ? web->GetSubAttribute(L"webname") : l->GetWebName();
      const auto it = std::find(m_webNames.begin(), m_webNames.end(), name);
      if (it != m_webNames.end()) SelectListEntry(col, row, static_cast<int>(it - m_webNames.begin()));
      else QuickSetText(col, row, name);
      break;
    }
    // Index 1 is upstream and 0 is the other direction. StoreListIndex reads the same numbers
    // back, so the two must change together with the list text; the steps column works alike.
    case kLayoutColDir: SelectListEntry(col, row, l->GetDir() == CProfileLayoutDat::LAYOUTDIR_UPSTREAM ? 1 : 0); break;
    case kLayoutColSteps: SelectListEntry(col, row, l->GetSteps() == CProfileLayoutDat::COLUMNSETTING_UPPER ? 1 : 0); break;
    case kLayoutColStartRoute: QuickSetText(col, row, l->GetStRouteName()); break;
    case kLayoutColEndRoute: QuickSetText(col, row, l->GetEndRouteName()); break;
    case kLayoutColAddDist: QuickSetText(col, row, LayoutNumber(l->GetAddDist(), 4)); break;
    case kLayoutColStartPos: QuickSetText(col, row, LayoutNumber(l->GetStPosition(), 4)); break;
    case kLayoutColLength: QuickSetText(col, row, LayoutNumber(l->GetLength(), 4)); break;
    case kLayoutColEndPos: QuickSetText(col, row, LayoutNumber(l->GetEndPosition(), 4)); break;
    case kLayoutColDlHeight:
      QuickSetText(col, row, LayoutNumber(l->GetDlhi(), 0));
      SetCellFixedColor(col, row, l->IsDlFix());
      break;
    default: break;
  }
  return true;
}

bool CDrawLayoutGrid::StoreInteger(int col, long row, int32_t value) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  switch (col) {
    case kLayoutColPage:
      if (value <= 0) return RefuseNumber(col, value);
      l->SetPage(value);
      return true;
    case kLayoutColStartSpan:
    case kLayoutColEndSpan: {
      const bool start = col == kLayoutColStartSpan;
      // An unknown route has a maximum of 0, so every number is refused until a valid route is
      // entered.
      const int32_t max = start ? l->GetStMaxSpanNum() : l->GetEndMaxSpanNum();
      if (value < 1 || value > max) return RefuseNumber(col, value);
      dw::IdList spans;
      if (!RouteSpans(start ? l->GetStRouteID() : l->GetEndRouteID(), &spans)) return false;
      // The maximum was stored with the layout earlier, while the spans are read afresh. If the
      // route has become shorter, SpanAt gives 0 and the old number and id both stay.
      const int32_t span = SpanAt(spans, value);
      if (span == 0) return false;
      if (start) {
        // Number and id describe the same span and are changed together, as also in OnSpin.
        l->SetStSpanNum(value);
        l->SetSTSpanID(static_cast<uint32_t>(span));
      } else {
        l->SetEndSpanNum(value);
        l->SetEndSpanID(static_cast<uint32_t>(span));
      }
      return true;
    }
    case kLayoutColDlHeight:
      // Typing a height also fixes it, and the colour shows this at once; SetCellFixed can release
      // it again.
      l->SetDlhi(value);
      l->SetDlFixFlg(true);
      SetCellFixedColor(col, row, true);
      return true;
    default: return true;
  }
}

bool CDrawLayoutGrid::StoreDouble(int col, long row, double value) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  if (col == kLayoutColAddDist) {
    l->SetAddDist(value);
  } else if (col == kLayoutColStartPos) {
    // Only the start position refuses negative numbers; an additional distance may be below zero.
    if (value < 0) return RefuseNumber(col, value);
    l->SetStPosition(value);
    // The end follows from the start: with a length of 120, a start of 30 gives an end of 150. The
    // end cell has to be redrawn because the edit was made in another column.
    l->SetEndPosition(l->GetLength() + value);
    RefreshCells(row, {kLayoutColEndPos});
  }
  return true;
}

// Takes a typed route number for either end of the layout and resets that end's span to match. An
// unknown route is still accepted and its text kept, but with kNoRoute as the id and a maximum of
// 0.
bool CDrawLayoutGrid::StoreText(int col, long row, const std::wstring& text) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  if (col != kLayoutColStartRoute && col != kLayoutColEndRoute) return true;
  const bool start = col == kLayoutColStartRoute;
  // The number as the person typed it, read plain: a full-width ２ names route 2 and is kept as 2.
  const std::wstring routeNumber = dw::PlainTypedName(text);
  // The number is looked up within the row's own network, so the same number in another network
  // does not match.
  const int32_t routeId =
      m_store ? m_store->GetRouteIdFromRouteNum(routeNumber, static_cast<int32_t>(l->GetWebID())) : 0;
  dw::IdList spans;
  const bool found = routeId > 0 && RouteSpans(static_cast<uint32_t>(routeId), &spans);
  const bool up = l->GetDir() == CProfileLayoutDat::LAYOUTDIR_UPSTREAM;
  const auto count = static_cast<int32_t>(spans.size());
  // Direction decides which end of the route is taken. With spans 7, 9, 12, downstream gives span
  // 7 with number 1, and upstream gives span 12 with number 3. The list is read only when found is
  // true, as front and back need a span.
  const uint32_t first = found ? static_cast<uint32_t>(up ? spans.back() : spans.front()) : kNoRoute;
  const int32_t number = found ? (up ? count : 1) : (start ? 0 : 1);
  if (start) {
    l->SetStRouteName(routeNumber.c_str());
    l->SetStRouteID(found ? static_cast<uint32_t>(routeId) : kNoRoute);
    l->SetStMaxSpanNum(found ? count : 0);
    l->SetSTSpanID(first);
    l->SetStSpanNum(number);
    RefreshCells(row, {kLayoutColStartSpan});
  } else {
    l->SetEndRouteName(routeNumber.c_str());
    l->SetEndRouteID(found ? static_cast<uint32_t>(routeId) : kNoRoute);
    l->SetEndMaxSpanNum(found ? count : 0);
    l->SetEndSpanID(first);
    l->SetEndSpanNum(number);
    RefreshCells(row, {kLayoutColEndSpan});
  }
  return true;
}

bool CDrawLayoutGrid::StoreListIndex(int col, long row, int32_t index) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  if (col == kLayoutColDir) {
    l->SetDir(index == 1 ? CProfileLayoutDat::LAYOUTDIR_UPSTREAM : CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM);
    return true;
  }
  if (col == kLayoutColSteps) {
    l->SetSteps(index == 1 ? CProfileLayoutDat::COLUMNSETTING_UPPER : CProfileLayoutDat::COLUMNSETTING_LOWER);
    return true;
  }
  if (col != kLayoutColWeb) return true;
  const bool valid = index >= 0 && index < static_cast<int32_t>(m_webIds.size());
  // Choosing the network already set leaves the routes and spans as they are; only a real change
  // goes on to replace them.
  if (valid && m_webIds[static_cast<size_t>(index)] == l->GetWebID()) return true;
  const uint32_t webId = valid ? m_webIds[static_cast<size_t>(index)] : 0;
  l->SetWebID(webId);
  l->SetWebName(valid ? m_webNames[static_cast<size_t>(index)].c_str() : L"");
  dw::IdList routes, spans;
  int32_t routeId = 0;
  std::wstring routeNum;
  // The new network starts with its first route. Each failure on the way, from an invalid index to
  // a route without spans, leaves the span list empty and ends in the branch that clears both
  // ends.
  if (valid && m_store && m_store->GetRouteIdList(static_cast<int32_t>(webId), routes) && !routes.empty()) {
    routeId = routes.front();
    if (const CRoute* route = m_store->GetRouteObjectOriginal(routeId)) routeNum = route->GetSubAttribute(L"routenum");
    RouteSpans(static_cast<uint32_t>(routeId), &spans);
  }
  if (!spans.empty()) {
    const auto count = static_cast<int32_t>(spans.size());
    // Start and end both take the first span, so the row covers a single span until the user
    // changes it.
    const auto span = static_cast<uint32_t>(spans.front());
    l->SetStRouteID(static_cast<uint32_t>(routeId));
    l->SetStRouteName(routeNum.c_str());
    l->SetEndRouteID(static_cast<uint32_t>(routeId));
    l->SetEndRouteName(routeNum.c_str());
    l->SetStMaxSpanNum(count);
    l->SetEndMaxSpanNum(count);
    l->SetSTSpanID(span);
    l->SetEndSpanID(span);
  } else {
    l->SetStRouteID(kNoRoute);
    l->SetEndRouteID(kNoRoute);
    l->SetStRouteName(L"");
    l->SetEndRouteName(L"");
    l->SetStMaxSpanNum(0);
    l->SetEndMaxSpanNum(0);
    l->SetSTSpanID(kNoRoute);
    l->SetEndSpanID(kNoRoute);
  }
  l->SetStSpanNum(1);
  l->SetEndSpanNum(1);
  // These four cells depend on the network but are not the one being edited, so they have to be
  // refreshed here.
  RefreshCells(row, {kLayoutColStartRoute, kLayoutColStartSpan, kLayoutColEndRoute, kLayoutColEndSpan});
  return true;
}

bool CDrawLayoutGrid::OnSpin(int col, long row, bool up) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (!l) return false;
  const int32_t step = up ? 1 : -1;
  if (col == kLayoutColStartSpan || col == kLayoutColEndSpan) {
    const bool start = col == kLayoutColStartSpan;
    const int32_t max = start ? l->GetStMaxSpanNum() : l->GetEndMaxSpanNum();
    // Without spans there is nothing to step through, and the wrap below would have no valid
    // number to land on.
    if (max == 0) return false;
    int32_t n = (start ? l->GetStSpanNum() : l->GetEndSpanNum()) + step;
    // The number wraps round: with a maximum of 5, stepping up from 5 gives 1, and stepping down
    // from 1 gives 0 and then 5.
    if (n > max) n = 1;
    if (n <= 0) n = max;
    dw::IdList spans;
    RouteSpans(start ? l->GetStRouteID() : l->GetEndRouteID(), &spans);
    const auto span = static_cast<uint32_t>(SpanAt(spans, n));
    if (start) {
      l->SetStSpanNum(n);
      l->SetSTSpanID(span);
    } else {
      l->SetEndSpanNum(n);
      l->SetEndSpanID(span);
    }
    RefreshCells(row, {col});
    return true;
  }
  if (col == kLayoutColDlHeight) {
    l->SetDlhi(l->GetDlhi() + step);
    // A stepped height becomes fixed just as a typed one does; RefreshCell then also sets the
    // colour.
    l->SetDlFixFlg(true);
    RefreshCells(row, {col});
    return true;
  }
  return false;
}

bool CDrawLayoutGrid::IsCellFixed(long row, int col) {
  const CProfileLayoutDat* l = LayoutOf(row);
  return col == kLayoutColDlHeight && l && l->IsDlFix();
}

void CDrawLayoutGrid::SetCellFixed(int mode, long row, int col) {
  CProfileLayoutDat* l = LayoutOf(row);
  if (col != kLayoutColDlHeight || !l) return;
  // Releasing the height clears only the flag; the number itself stays in the layout.
  l->SetDlFixFlg(mode != 0);
  SetCellFixedColor(col, row, mode != 0);
  RedrawCell(col, row);
}

// Gives a new row a layout of its own, with defaults from the first network. The grid row already
// exists when this runs, so each failure has to remove it again.
void CDrawLayoutGrid::OnRowAdded(long row) {
  if (row < 0 || row >= GetNumberRows()) return;
  if (LayoutOf(row)) {
    CRvDlgGrid::OnRowAdded(row);
    return;
  }
  // Warns, takes the row away and moves to the row above it, or to row 0 when the new row was the
  // first.
  auto fail = [&](uint32_t id) {
    Tell(id);
    DeleteRow(row);
    if (GetNumberRows() > 0) GotoCell(m_firstCol, std::max(row - 1, 0L));
  };
  dw::IdList routes, spans;
  const int32_t web = m_webIds.empty() ? 0 : static_cast<int32_t>(m_webIds.front());
  if (web == 0 || !m_store || !m_store->GetRouteIdList(web, routes)) {
    fail(IDS_SPAN_DATA_FAILED);
    return;
  }
  // Stops at the first route that has spans. Since RouteSpans empties the list on each call, it is
  // empty after the loop only if no route had spans to give.
  for (int32_t route : routes) {
    if (RouteSpans(static_cast<uint32_t>(route), &spans)) break;
  }
  if (spans.empty()) {
    fail(IDS_SPAN_DATA_FAILED);
    return;
  }
  auto layout = std::make_unique<CProfileLayoutDat>();
  // The count includes the new row: added to three rows, it gets order 4, the last place.
  layout->SetOrder(static_cast<int32_t>(GetNumberRows()));
  layout->SetPage(1);
  layout->SetSTSpanID(static_cast<uint32_t>(spans.front()));
  layout->SetEndSpanID(static_cast<uint32_t>(spans.front()));
  layout->set_workID(NextWorkKey());
  // The span ids are set before this call, which receives nothing but the store besides what the
  // layout already holds.
  if (!layout->SetWebRouteData(m_store)) {
    fail(IDS_PLACEMENT_FAILED);
    return;
  }
  // The page takes ownership in the moves below, so the plain pointer is kept for binding the row.
  CProfileLayoutDat* raw = layout.get();
  // In input order the page's sequence should follow the rows. With rows A, new, B the layout goes
  // in at B's index, giving orders 1, 2, 3. At the end, or under another sort, it is appended to
  // the page.
  if (SortedByOrder() && row > 0 && row < GetNumberRows() - 1) {
    // Before the layout of the row that now follows it in input order.
    const int at = PageIndexOf(LayoutOf(row + 1));
    m_page->InsertLayoutDat(std::move(layout), at < 0 ? m_page->GetLayoutSize() : at);
    AddRowFor(row, raw);
    RenumberOrders();
  } else {
    m_page->AddLayoutDat(std::move(layout));
    AddRowFor(row, raw);
    if (SortedByOrder()) RenumberOrders();
  }
  GotoCell(m_firstCol, row);
}

// Writes the row position plus 1 into each layout. Callers do this only while the grid is sorted
// by order; under another sort it would overwrite the user's sequence with the displayed one.
void CDrawLayoutGrid::RenumberOrders() {
  RenumberRows();
  for (long r = 0; r < GetNumberRows(); ++r)
    if (CProfileLayoutDat* l = LayoutOf(r)) l->SetOrder(static_cast<int32_t>(r + 1));
}

bool CDrawLayoutGrid::OnRowDeleting(long row) {
  CProfileLayoutDat* l = LayoutOf(row);
  // A row without a layout, such as one whose adding failed, can go without further work.
  if (!l) return true;
  const int32_t order = l->GetOrder();
  for (long r = 0; r < GetNumberRows(); ++r) {
    CProfileLayoutDat* other = LayoutOf(r);
    // Closes the gap in the orders: deleting order 2 from 1, 2, 3, 4 turns 3 into 2 and 4 into 3.
    // The comparison is by order and not by row, so it works under any sort.
    if (other && other != l && other->GetOrder() > order) {
      other->SetOrder(other->GetOrder() - 1);
      RefreshCells(r, {kLayoutColOrder});
    }
  }
  // The key is read from the layout, so the map entry must go before the page deletes the layout.
  m_byKey.erase(l->get_workID());
  const int at = PageIndexOf(l);
  if (at >= 0) m_page->DeleteLayoutDat(at);
  return true;
}

bool CDrawLayoutGrid::CanDelete() const {
  // The group keeps at least one row: the last one cannot be deleted as a row.
  if (IsHighlightRow() && GetNumberRows() <= 1) return false;
  return CRvDlgGrid::CanDelete();
}

void CDrawLayoutGrid::CopyRowToRowClipboard(long row) {
  // A full copy is kept, so later edits or the deletion of the row do not reach the clipboard.
  if (const CProfileLayoutDat* l = LayoutOf(row)) m_rowClipboard.push_back(std::make_unique<CProfileLayoutDat>(*l));
}

void CDrawLayoutGrid::PasteRowClipboardAt(long row) {
  if (m_rowClipboard.empty() || !m_page) return;
  SetPaintMode(false);
  // Pasted rows go below the given row, and -1 puts them at the top. The variable then advances
  // with each paste, which keeps the rows in clipboard order.
  long at = std::clamp(row, -1L, GetNumberRows() - 1);
  const bool sorted = SortedByOrder();
  for (const auto& buffered : m_rowClipboard) {
    // The clipboard keeps its own layouts and can be pasted again; each copy gets a new key so
    // that no two rows share a map entry.
    auto copy = std::make_unique<CProfileLayoutDat>(*buffered);
    copy->set_workID(NextWorkKey());
    ++at;
    if (at >= GetNumberRows()) AppendRow();
    else InsertRow(at);
    // Under another sort the copy takes the last order. The count already includes its row, so the
    // second paste gets one more than the first.
    if (!sorted) copy->SetOrder(static_cast<int32_t>(GetNumberRows()));
    CProfileLayoutDat* raw = copy.get();
    // The copy goes before the layout of the row below it, as in OnRowAdded. With no such row, or
    // when not in input order, -1 leads to appending.
    const int index = sorted && at + 1 < GetNumberRows() ? PageIndexOf(LayoutOf(at + 1)) : -1;
    if (index >= 0) m_page->InsertLayoutDat(std::move(copy), index);
    else m_page->AddLayoutDat(std::move(copy));
    AddRowFor(at, raw);
  }
  // One renumbering after the loop is enough, and it replaces the orders the copies brought with
  // them.
  if (sorted) RenumberOrders();
  SetPaintMode(true);
}

// Moves the current row by inserting a new row at the target, binding the same layout to it and
// deleting the old row. A negative target means there is no move to make.
void CDrawLayoutGrid::MoveLine(int direction) {
  const long target = MoveTarget(direction);
  if (target < 0) return;
  const long from = GetCurrentRow();
  const int col = GetCurrentCol();
  CProfileLayoutDat* l = LayoutOf(from);
  SetPaintMode(false);
  InsertRow(target);
  // Inserting at or above the old row pushes it down by one. Moving row 1 to target 0 leaves the
  // old row at 2; with target 3 it stays at 1.
  const long old = target <= from ? from + 1 : from;
  if (l) AddRowFor(target, l);
  DeleteRow(old);
  // Deleting a row above the new one pulls that up by one: target 3 ends as row 2, while target 0
  // stays 0.
  const long now = target > from ? target - 1 : target;
  if (SortedByOrder()) RenumberOrders();
  if (l) RefreshRow(now, 0, GetRowKey(now), std::wstring());
  SetPaintMode(true);
  GotoCell(col, now);
}

// Runs the additional distance on through the selected cells of that column. The first selected
// row is the base and stays unchanged, so a single selected cell succeeds with no effect.
bool CDrawLayoutGrid::ApplyAdditionalDistance(bool subtract) {
  double xScale = 0, yScale = 0;
  if (!m_page || !m_page->GetDrawFormatScale(m_store, &xScale, &yScale)) return false;
  std::vector<long> rows;
  int col = 0;
  long row = 0;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (col == kLayoutColAddDist) rows.push_back(row);
  if (rows.empty()) return false;
  for (size_t i = 1; i < rows.size(); ++i) {
    const CProfileLayoutDat* prev = LayoutOf(rows[i - 1]);
    CProfileLayoutDat* l = LayoutOf(rows[i]);
    if (!prev || !l) continue;
    // With an xScale of 500, a length of 100 gives 100 / 1000 * 500 = 50. If the previous distance
    // is 10, this row gets 60, or -40 when subtracting. The next row builds on that new value, so
    // the rows must be handled in sequence.
    const double step = prev->GetLength() / 1000.0 * xScale;
    l->SetAddDist(prev->GetAddDist() + (subtract ? -step : step));
    RefreshCells(rows[i], {kLayoutColAddDist});
  }
  return true;
}

}  // namespace dw::viewer
