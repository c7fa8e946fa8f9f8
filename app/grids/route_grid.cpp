// The route grid of one web: number, destination, class, first span's ground levels and the rest,
// building the tree.
#include "app/grids/route_grid.h"

#include <algorithm>

#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "app/grids/net_grid_columns.h"
#include "app/grids/net_grid_strings.h"
#include "base/files/message_box.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/network/hx_span.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "records/base/value_ranges.h"

namespace dw {

namespace {

// Shows the routes of one web as rows and turns cell edits into changes of the document. A row's
// own parameter holds the route record and the parameter of its column 0 holds the first span;
// columns are recognised by heading id, since their set depends on the settings. Routes link by
// typed numbers: connectnum names the destination, rtstate "0" marks a route still waiting for it,
// and floworder ranks the routes entering the same destination. Edits made here are announced with
// BroadcastHint, SendFrame and NotifyPanes, and changes made elsewhere arrive through ApplyHint.
// m_notifyRowChange is off while code moves the cursor, so that such moves are not announced.
constexpr int kHdOrder = 3029, kHdRoutenum = 2005, kHdConnect = 2006, kHdClass = 2007, kHdAttrib = 2008,
              kHdArea = 2009, kHdLength = 2010, kHdSpans = 2011, kHdOldGl = 2012, kHdNewGl = 2013,
              kHdSubnum = 3271, kHdComment = 2751;
using doc::kHintAdded;
using doc::kHintAreaSet;
using doc::kHintChanged;
using doc::kHintDeleting;
using doc::kHintRemovedById;
using doc::kHintRoute;
using doc::kHintSelected;
using doc::kHintSpan;

// A missing route gives 0, the same id GetConnectId holds for a route without a destination route.
// ChangeConnectNumber relies on this when no row carries the typed number.
int32_t RouteId(const CRoute* route) { return route ? static_cast<int32_t>(route->GetObjectId()) : 0; }
// The record is used without a null test, so callers pass an existing route.
int32_t FloworderOf(const CRoute* route) { return route->GetSubAttributeInt(L"floworder", 0); }

}  // namespace

// The default attributes are read once and copied for each route CreateRowObject makes. Without a
// definition manager the map stays empty and the defaults are initialised from nothing.
CRouteGrid::CRouteGrid() {
  SetPrivateClipboardFormat("route");
  CAttributeMap defaults;
  if (gpObDefManager != nullptr) gpObDefManager->GetDefValue(L"route", defaults);
  m_defaultRoute.Initialize(defaults);
}

// Null has two meanings here: a row number out of range, or the empty row shown while the web has
// no routes. Callers treat both as nothing to edit.
CRoute* CRouteGrid::RouteOfRow(long row) const {
  return row >= 0 && row < GetNumberRows() ? static_cast<CRoute*>(GetRowObject(row)) : nullptr;
}

// The span pointer is a copy kept in the row, not looked up each time. ShowSpanCells renews it, so
// it has to run after a change to the route's spans.
CSpan* CRouteGrid::FirstSpanOfRow(long row) const {
  return row >= 0 && row < GetNumberRows() ? reinterpret_cast<CSpan*>(GetCellParam(0, row)) : nullptr;
}

// Gives an empty name when there is no document or the web is not found.
std::wstring CRouteGrid::FlowEndName() const {
  const CWeb* web = Doc() ? Doc()->GetObjectManager()->GetWebObjectOriginal(Ports().webId) : nullptr;
  return web ? web->GetSubAttribute(L"wbendrname") : std::wstring();
}

void CRouteGrid::OnSetup() {
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr) return;
  CObjectManager& store = *doc->GetObjectManager();
  const int32_t webId = Ports().webId;
  const CWeb* web = store.GetWebObjectOriginal(webId);
  // Reset before the call, so that 0 remains if the document does not fill it in.
  m_disposalType = 0;
  doc->Network().GetWebDisposalType(webId, m_disposalType);
  // This flag of the web decides which column set is shown and whether a route's area is taken
  // over its spans or from the first span alone. ShowSpanCells and RefreshRouteArea follow it too.
  m_areaBySpan = web != nullptr && web->GetSubAttributeInt(L"wbareasetflg", 0) != 0;
  m_viewId = m_areaBySpan ? kGridRouteAreaBySpan : kGridRoute;
  std::vector<_COLATTRIBUTE> columns =
      NetVisibleColumns(m_viewId, m_areaBySpan ? m_settingAreaBySpan : m_settingRoute);
  const bool slave = !Settings().m_bMasterMode;
  // The flag is worked out afresh for each column. Slave mode locks the destination and the span
  // count, disposal type 1 locks the area, and the order and the drop lists are never typed in.
  for (_COLATTRIBUTE& c : columns) {
    c.readOnly = 0;
    if ((slave && (c.heading == kHdConnect || c.heading == kHdSpans)) || (c.heading == kHdArea && m_disposalType == 1) ||
        c.heading == kHdOrder || c.cellType == UGCT_DROPLIST)
      c.readOnly = 1;
  }
  std::vector<CRoute*> routes;
  store.GetRouteObjectArrayFromWeb(webId, routes);
  // Copied to the base type because the sort takes pipe objects. The sort gets the last index,
  // which would be -1 for an empty list, hence the test before it.
  std::vector<CPipeObject*> sorted(routes.begin(), routes.end());
  if (!sorted.empty()) doc::CDocNetwork::sort_object_by_order(sorted, 0, static_cast<int32_t>(sorted.size()) - 1);
  SetSheetColumns(0, std::move(columns), !sorted.empty());
  m_addRowOnEnter = true;
  m_insertRowAllowed = true;
  m_insertAtCursorAllowed = false;
  m_rowDeleteAllowed = true;
  m_rowMovesAllowed = true;
  SetNumberCols(GetSheetColumnCount(0));
  SetupAllColumnHeadings();
  TakeInputOrderColumn();
  const bool notify = m_notifyRowChange;
  // GotoCell below would otherwise announce a selection the user did not make. The former value
  // comes back once the cursor stands.
  m_notifyRowChange = false;
  if (sorted.empty()) {
    SetupEmptyRow();
  } else {
    SetNumberRows(static_cast<long>(sorted.size()));
    for (long r = 0; r < static_cast<long>(sorted.size()); ++r) {
      auto* route = static_cast<CRoute*>(sorted[static_cast<std::size_t>(r)]);
      ApplyColDefaultsToRow(r);
      // ShowRow gives up on a row without a route, so the record is attached first.
      SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(route));
      // Orders are rewritten from the sorted position, which closes gaps: stored orders 2, 5 and 9
      // become 1, 2 and 3.
      set_order(route, static_cast<int32_t>(r + 1));
      // ShowSpanCells sets this pointer as well, but it runs from ShowRow only when a span column
      // is visible. Setting it here keeps FirstSpanOfRow working without one.
      SetCellParam(0, r, reinterpret_cast<CUGCell::Param>(store.GetSpanObjectOriginal(doc->Network().GetFirstSpanId(RouteId(route)))));
      ShowRow(r);
    }
  }
  // The cursor goes to the document's current route, or to the top row when that route has no row
  // here.
  const long current = RowOfRecord(store.GetRouteObjectOriginal(doc->GetCurRouteId()));
  GotoCell(1, current >= 0 ? current : 0);
  m_notifyRowChange = notify;
  ReplacePopupMenu(1);
  AddPopupMenuItems(14);
  AddPopupMenuItems(slave ? 10 : 13);
}

// The ids come in the order of GetSortSpanIdList, and ShowSpanCells takes the front one as the
// first span. No route or no document gives an empty list.
std::vector<int32_t> CRouteGrid::SpanIdsOf(const CRoute* route) const {
  IdList ids;
  if (route && Doc()) Doc()->Network().GetSortSpanIdList(RouteId(route), ids);
  return std::vector<int32_t>(ids.begin(), ids.end());
}

// Returns false for the empty row. The span columns are filled together when the loop reaches the
// leftmost of them.
bool CRouteGrid::ShowRow(long row) {
  if (RouteOfRow(row) == nullptr) return false;
  for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, row, true);
  return true;
}

void CRouteGrid::ShowConnectCell(long row, const CRoute* route) {
  const int col = ColumnOfHeading(kHdConnect);
  // The column may be hidden by the settings. The link itself does not depend on it, so there is
  // simply nothing to draw.
  if (col < 0) return;
  QuickSetText(col, row, route->GetSubAttribute(L"connectnum"));
  // Text alone is enough for a locked column; the waiting colour is kept for a cell in which the
  // user can change the destination.
  if (GetColumn(0, col)->readOnly) return;
  // A route at the web's flow end has destination id 0 but rtstate "1" and counts as linked. Id 0
  // together with rtstate "0" means the number typed matches no route yet, and the text takes the
  // warning colour.
  const bool linked = route->GetConnectId() != 0 || route->GetSubAttribute(L"rtstate") != L"0";
  QuickSetTextColor(col, row, linked ? Settings().m_clrGridText : GetStateColor(kNetNgState));
  RedrawCell(col, row);
}

// Writes the visible span columns from one list of span ids. The caller supplies the list, which
// lets RefreshRouteFromSpan leave out a span that is being deleted. Both the document and the
// route must exist.
void CRouteGrid::ShowSpanCells(long row, const CRoute* route, const std::vector<int32_t>& spanIds) {
  doc::CHxDoc* doc = Doc();
  CObjectManager& store = *doc->GetObjectManager();
  CSpan* first = spanIds.empty() ? nullptr : store.GetSpanObjectOriginal(spanIds.front());
  // Renewed even if no span column is visible, since the former first span may have been deleted
  // or replaced. An empty list stores null.
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(first));
  const IdList ids(spanIds.begin(), spanIds.end());
  for (const int heading : {kHdOldGl, kHdNewGl, kHdLength, kHdSpans, kHdArea}) {
    const int col = ColumnOfHeading(heading);
    if (col < 0) continue;
    switch (heading) {
      case kHdOldGl:
      case kHdNewGl:
        if (first == nullptr) break;
        QuickSetNumber(col, row, first->GetSubAttributeDouble(heading == kHdOldGl ? L"oldgl" : L"newgl", 0));
        SetCellFixedColor(col, row, first->GetSubAttributeInt(heading == kHdOldGl ? L"oldglfixflg" : L"newglfixflg", 0) != 0);
        break;
      case kHdLength:
        SetNumberCell(col, row, static_cast<int>(ids.size()), doc->Network().GetSpanLength(ids));
        break;
      case kHdSpans:
        QuickSetNumber(col, row, static_cast<double>(ids.size()));
        // The fixed colour belongs to an editable count; in slave mode the column is locked and
        // keeps its plain look.
        if (!GetColumn(0, col)->readOnly) SetCellFixedColor(col, row, route->GetSubAttributeInt(L"spanfigfixflg", 0) != 0);
        break;
      case kHdArea: {
        int32_t count = 0;
        // A web with areas by span adds up the whole span list. Otherwise the first span's area
        // stands for the route, and a route without spans shows 0.
        const double area = m_areaBySpan ? doc->Network().GetSpanListArea(ids, &count)
                                         : (first ? doc->Network().GetSpanArea(static_cast<int32_t>(first->GetObjectId()), count) : 0.0);
        if (!GetColumn(0, col)->readOnly) SetNumberCell(col, row, count, area);
        else QuickSetNumber(col, row, area);
        break;
      }
    }
  }
}

// Finds the leftmost visible span column, which UpdateCellValue uses as the trigger for
// ShowSpanCells. The result follows the current column order and is -1 when the settings hide all
// five.
int CRouteGrid::FirstSpanColumn() const {
  for (int c = 0; c < GetSheetColumnCount(0); ++c) {
    const int heading = HeadingOfColumn(c);
    if (heading == kHdOldGl || heading == kHdNewGl || heading == kHdLength || heading == kHdSpans || heading == kHdArea)
      return c;
  }
  return -1;
}

// Fills one cell from the route record. The empty row and unknown headings are left alone and
// still count as handled.
bool CRouteGrid::UpdateCellValue(int col, long row, bool) {
  const CRoute* route = RouteOfRow(row);
  if (route == nullptr || Doc() == nullptr) return true;
  switch (HeadingOfColumn(col)) {
    case kHdOrder:
      QuickSetNumber(col, row, route->GetSubAttributeInt(L"order", 0));
      break;
    case kHdRoutenum:
      QuickSetText(col, row, route->GetSubAttribute(L"routenum"));
      break;
    case kHdConnect:
      ShowConnectCell(row, route);
      break;
    case kHdClass:
      SetDropListByIndex(col, row, route->GetSubAttributeInt(L"rttype", 0));
      break;
    case kHdAttrib:
      SetDropListByIndex(col, row, route->GetSubAttributeInt(L"rtattrib", 0));
      break;
    case kHdSubnum:
      QuickSetText(col, row, route->GetSubAttribute(L"subnum"));
      break;
    case kHdComment:
      QuickSetText(col, row, route->GetSubAttribute(L"comment"));
      break;
    // With span headings in columns 5, 6 and 8, the call for column 5 fills all three and the
    // calls for 6 and 8 do nothing. ShowRow thus reads the route's spans once, not three times.
    case kHdOldGl:
    case kHdNewGl:
    case kHdLength:
    case kHdSpans:
    case kHdArea:
      // The span cells come from one reading of the route's spans, at its first column.
      if (col == FirstSpanColumn()) ShowSpanCells(row, route, SpanIdsOf(route));
      break;
    default:
      break;
  }
  return true;
}

// Turns a message id into the text of a refusal and returns what RefuseEntry returns, so that the
// setters can hand it straight on as their own result.
bool CRouteGrid::Refuse(uint32_t id, const std::wstring& heading, bool report, const wchar_t* argument) {
  // A value the project refused is named with what was entered, when it was entered in a cell.
  if (id == IDS_NET_INVALID_FOR_COLUMN && !GetEnteredText().empty())
    return RefuseEntry(InsertMessageArgs(LoadNetGridString(IDS_NET_VALUE_REFUSED), heading.c_str(), GetEnteredText().c_str()),
                       report);
  // The message takes the given argument, such as the number that was typed, and falls back to the
  // column's heading when there is none.
  return RefuseEntry(InsertMessageArgs(LoadNetGridString(id), argument ? argument : heading.c_str(), nullptr), report);
}

// Changes the number of spans of a route. The order matters: the value is checked, the loss of
// spans confirmed, the document changed, and the cells are then read back from it.
bool CRouteGrid::SetCellInt(int col, long row, long value, bool report) {
  CRoute* route = RouteOfRow(row);
  if (route == nullptr || HeadingOfColumn(col) != kHdSpans) return true;
  const std::wstring heading = LookupText(kHdSpans);
  // A route keeps at least one span, so 0 and negative counts are refused before the document is
  // asked.
  if (value < 1) return Refuse(IDS_NET_SPAN_COUNT_ZERO, heading, report);
  CHxRoute wrapper(route);
  // Counted from the document rather than taken from the cell, which already holds the new entry.
  const int32_t shown = static_cast<int32_t>(SpanIdsOf(route).size());
  // Fewer spans delete the downstream ones with their data: asked first; No keeps every span
  // and the cell shows the count again.
  if (value < shown) {
    const std::wstring number = route->GetSubAttribute(L"routenum");
    // The question names how many spans would go, not how many stay: typing 3 for a route with 5
    // spans asks about 2.
    const std::wstring count = std::to_wstring(shown - value);
    const MsgResult answer = GetUserInterface().MessageBox(
        InsertMessageArgs(LoadNetGridString(IDS_NET_FEWER_SPANS), number.c_str(), count.c_str()),
        LoadNetGridString(IDS_NET_CONFIRMATION), MsgButtons::YesNo, MsgIcon::Question, MsgResult::No);
    // Declining is not an error. The old count is drawn again and the entry is reported as
    // handled, so no refusal message follows.
    if (answer != MsgResult::Yes) {
      ShowSpanCells(row, route, SpanIdsOf(route));
      return true;
    }
  }
  if (Doc()->Network().ChangeRouteSpanCount(Sender(), wrapper, shown, static_cast<int32_t>(value)) == 0)
    return Refuse(IDS_NET_INVALID_FOR_COLUMN, heading, report);
  // The list is read again, because the change altered the count and may affect the length and the
  // area.
  ShowSpanCells(row, route, SpanIdsOf(route));
  return true;
}

// Gives the smallest value a number column accepts; minus infinity means no lower limit.
double CRouteGrid::LeastValueOfColumn(int col) {
  // The route's length is its spans', its area their area sets' (the table the imports check too).
  const int heading = HeadingOfColumn(col);
  // The range is used without a null test, so the table must keep its entries for splength and
  // asarea.
  if (heading == kHdLength) return dw::StoredNumberRange(L"splength")->least;
  if (heading == kHdArea) return dw::StoredNumberRange(L"asarea")->least;
  return -HUGE_VAL;
}

// Passes ground levels, length and area to the network code, where a result of 0 means refused.
// Columns of any other heading are accepted unchanged.
bool CRouteGrid::SetCellDouble(int col, long row, double value, bool report) {
  CRoute* route = RouteOfRow(row);
  CSpan* first = FirstSpanOfRow(row);
  if (route == nullptr) return true;
  const int heading = HeadingOfColumn(col);
  doc::CHxDoc& doc = *Doc();
  int32_t ok = 1;
  switch (heading) {
    case kHdOldGl:
    case kHdNewGl: {
      // Ground levels are stored on the first span, so without one there is nowhere to put the
      // value.
      if (first == nullptr) return Refuse(IDS_NET_INVALID_FOR_COLUMN, LookupText(heading), report);
      CHxSpan span(first);
      ok = heading == kHdOldGl ? doc.Network().SetSpanOldgl(value, Sender(), span) : doc.Network().SetSpanNewgl(value, Sender(), span);
      break;
    }
    case kHdLength:
      ok = doc.Network().SetRouteLength(Sender(), value, RouteId(route));
      break;
    case kHdArea:
      // A route without a first span yields 0 here and so ends in the same refusal as a value the
      // document rejects.
      ok = first ? doc.Network().SetSpanArea(value, Sender(), static_cast<int32_t>(first->GetObjectId()), true) : 0;
      break;
    default:
      return true;
  }
  if (ok == 0) return Refuse(IDS_NET_INVALID_FOR_COLUMN, LookupText(heading), report);
  // The whole group is shown again, since these cells are derived from the same spans and one edit
  // can affect several of them.
  ShowSpanCells(row, route, SpanIdsOf(route));
  return true;
}

bool CRouteGrid::SetCellText(int col, long row, const std::wstring& text, bool report) {
  CRoute* route = RouteOfRow(row);
  if (route == nullptr) return true;
  switch (HeadingOfColumn(col)) {
    // A typed number is taken in its plain form (full-width digits and letters as ASCII).
    case kHdRoutenum: {
      const std::wstring number = PlainTypedName(text);
      // The unchanged number is accepted at once, before ChangeRouteNumber can check it or relink
      // any routes.
      return number == route->GetSubAttribute(L"routenum") || ChangeRouteNumber(row, route, number, report);
    }
    case kHdConnect: {
      const std::wstring number = PlainTypedName(text);
      // Retyping the same destination must not touch the flow order, so it ends here.
      if (number == route->GetSubAttribute(L"connectnum")) return true;
      if (!ChangeConnectNumber(row, route, number, report)) return false;
      // A destination no route carries yet is taken: the route waits for it, and the pane says so.
      if (report && route->GetSubAttribute(L"rtstate") == L"0")
        GetMessageOutput().ShowMessage(InsertMessageArgs(LoadNetGridString(IDS_NET_ROUTE_WAITS),
                                                         route->GetSubAttribute(L"routenum").c_str(), number.c_str()));
      return true;
    }
    case kHdSubnum:
    case kHdComment: {
      const wchar_t* key = HeadingOfColumn(col) == kHdSubnum ? L"subnum" : L"comment";
      // Leaves the document unmodified when the text is the same.
      if (text == route->GetSubAttribute(key)) return true;
      // No other route refers to these texts, so they are written directly, without the checks and
      // messages a route number needs.
      route->WriteSubAttribute(key, text);
      Doc()->SetModifiedFlag();
      return true;
    }
    default:
      return true;
  }
}

// Stores a choice from the class or attribute list. The class is written and announced here, while
// the attribute goes through the network code together with the sender.
bool CRouteGrid::SetCellListIndex(int col, long row, int index, bool report) {
  CRoute* route = RouteOfRow(row);
  if (route == nullptr) return true;
  const int heading = HeadingOfColumn(col);
  CHxRoute wrapper(route);
  if (heading == kHdClass) {
    if (wrapper.SetRttype(index) == 0) return Refuse(IDS_NET_INVALID_FOR_COLUMN, LookupText(heading), report);
    // Flushed before the hint goes out, so that a receiver reading the route finds the new class
    // in the record.
    wrapper.flush();
    BroadcastHint(kHintChanged | kHintRoute, &wrapper);
    return true;
  }
  if (heading == kHdAttrib && Doc()->Network().SetRouteRtattrib(Sender(), wrapper, index) == 0)
    return Refuse(IDS_NET_INVALID_FOR_COLUMN, LookupText(heading), report);
  return true;
}

// Tells whether a cell's value is fixed. The ground level flags sit on the first span and the span
// count flag on the route; other columns cannot be fixed.
bool CRouteGrid::GetCellFixFlag(long row, int col) {
  // This value in either argument stands for the current row or column.
  if (row == static_cast<long>(0x80000000)) row = GetCurrentRow();
  if (col == static_cast<int>(0x80000000)) col = GetCurrentCol();
  const CRoute* route = RouteOfRow(row);
  const CSpan* first = FirstSpanOfRow(row);
  switch (HeadingOfColumn(col)) {
    case kHdOldGl:
      return first && first->GetSubAttributeInt(L"oldglfixflg", 0) != 0;
    case kHdNewGl:
      return first && first->GetSubAttributeInt(L"newglfixflg", 0) != 0;
    case kHdSpans:
      return route && route->GetSubAttributeInt(L"spanfigfixflg", 0) != 0;
    default:
      return false;
  }
}

void CRouteGrid::SetCellFixFlag(bool fixed, long row, int col) {
  if (row == static_cast<long>(0x80000000)) row = GetCurrentRow();
  if (col == static_cast<int>(0x80000000)) col = GetCurrentCol();
  // An unchanged flag is not sent to the document. This also ends a request to unfix a column that
  // has no flag, as GetCellFixFlag reports false there.
  if (GetCellFixFlag(row, col) == fixed) return;
  CRoute* route = RouteOfRow(row);
  CSpan* first = FirstSpanOfRow(row);
  // Starts as failure, so the cell is recoloured only after the document has accepted the change.
  int32_t ok = 0;
  switch (HeadingOfColumn(col)) {
    case kHdOldGl:
    case kHdNewGl: {
      if (first == nullptr) return;
      CHxSpan span(first);
      ok = HeadingOfColumn(col) == kHdOldGl ? Doc()->Network().SetSpanOldglfixflg(Sender(), span, fixed ? 1 : 0)
                                            : Doc()->Network().SetSpanNewglfixflg(Sender(), span, fixed ? 1 : 0);
      break;
    }
    case kHdSpans: {
      if (route == nullptr) return;
      CHxRoute wrapper(route);
      ok = Doc()->Network().SetRouteSpanfigfixflg(Sender(), wrapper, fixed ? 1 : 0);
      break;
    }
    default:
      return;
  }
  if (ok != 0) SetCellFixedColor(col, row, fixed);
}

// Gives 0 for the empty row, which callers such as DeleteSelectedRoutes take as no route.
long CRouteGrid::GetRowObjectId(long row) { return RouteId(RouteOfRow(row)); }

// The -1 for a missing route cannot be confused with an order, as orders are numbered from 1 in
// OnSetup.
int CRouteGrid::GetRowOrder(long row) {
  const CRoute* route = RouteOfRow(row);
  return route ? route->GetSubAttributeInt(L"order", -1) : -1;
}

bool CRouteGrid::SetRowOrder(long row, int order) {
  CRoute* route = RouteOfRow(row);
  if (route) set_order(route, order);
  return true;
}

// The object arrives as the row parameter that OnSetup stored, which is a route record. Null comes
// from the empty row and is passed over.
bool CRouteGrid::SetObjectOrder(long, CUGCell::Param object, int order) {
  if (object) set_order(reinterpret_cast<CRoute*>(object), order);
  return true;
}

long CRouteGrid::GetObjectIdOfParam(CUGCell::Param param) {
  return param ? RouteId(reinterpret_cast<const CRoute*>(param)) : 0;
}

long CRouteGrid::GetCurrentObjectId() { return GetRowObjectId(GetCurrentRow()); }

bool CRouteGrid::SelectRowByObjectId(long id) {
  const CRoute* route = Doc() ? Doc()->GetObjectManager()->GetRouteObjectOriginal(static_cast<int32_t>(id)) : nullptr;
  const long row = RowOfRecord(route);
  if (row < 0) return false;
  const bool notify = m_notifyRowChange;
  // Selecting a row here often answers a selection hint from another view. Announcing it again
  // would send the same selection back out.
  m_notifyRowChange = false;
  GotoRow(row);
  m_notifyRowChange = notify;
  return true;
}

// Packs the record with an optional number and text into one message for the frame of this web.
// The document is not tested here, so callers must have one.
void CRouteGrid::SendFrame(const CPipeObject* record, uint32_t code, int64_t wParam, const std::wstring& text) {
  doc::CFrameMessage param;
  param.record = record;
  param.wParam = wParam;
  param.text = text;
  Doc()->SendToWebFrame(record, code, param, Ports().webId);
}

// Counts the routes whose destination id is 0. Routes waiting for an unknown number have id 0 too
// and are included.
int32_t CRouteGrid::FlowEndCount() const {
  IdList ids;
  Doc()->Network().GetNextRouteIdList(Ports().webId, 0, ids);
  return static_cast<int32_t>(ids.size());
}

// ---- linking by numbers -------------------------------------------------------------------

bool CRouteGrid::ChangeRouteNumber(long row, CRoute* route, const std::wstring& number, bool report) {
  doc::CHxDoc& doc = *Doc();
  const bool linkRoute = Settings().m_bLinkRoute;
  // Counted before the loop below detaches routes, which would add to the flow end. In linking
  // mode none are detached and the count is not needed.
  const int32_t flowEndCount = linkRoute ? 0 : FlowEndCount();
  const int32_t ownOrder = FloworderOf(route);
  // The check comes before the first write, so a refused number leaves this route and its
  // followers untouched.
  if (const int32_t message = doc.Network().CheckRoutenum(Ports().webId, RouteId(route), &number); message != 0)
    return Refuse(static_cast<uint32_t>(message), {}, report, number.c_str());
  // Kept before it is overwritten, because the loop finds the followers by the old number.
  const std::wstring old = route->GetSubAttribute(L"routenum");
  route->WriteSubAttribute(L"routenum", number);
  const int connectCol = ColumnOfHeading(kHdConnect);
  for (long r = 0; r < GetNumberRows(); ++r) {
    CRoute* other = RouteOfRow(r);
    if (r == row || other == nullptr || !SameTypedName(other->GetSubAttribute(L"connectnum"), old)) continue;
    // Suppose route 3 is renamed 7 and another route flows into 3. With linking on, that route's
    // connectnum becomes 7 and it stays attached. With linking off it keeps 3, is detached to id 0
    // and gets rtstate "0", so it now waits for a route 3.
    if (linkRoute) {
      other->WriteSubAttribute(L"connectnum", number);
    } else {
      doc.GetObjectManager()->ChangeConnectRoute(RouteId(other), 0, Ports().webId, Ports().webId);
      other->WriteSubAttribute(L"rtstate", L"0");
      if (flowEndCount != ownOrder) other->WriteSubAttributeInt(L"floworder", flowEndCount + 1);
      SendFrame(other, doc::kHintReconnected);
      NotifyPanes(doc::kHintReconnected | kHintRoute, other);
    }
    if (connectCol >= 0) ShowConnectCell(r, other);
  }
  // Routes that were already waiting for the new number can now be attached. The number has to be
  // in the record and the old followers dealt with before this step.
  ConnectWaitingRoutes(row, RouteId(route), number);
  const CHxRoute wrapper(route);
  BroadcastHint(kHintChanged | kHintRoute, &wrapper);
  SendFrame(route, 0x4010000, 0, number);
  NotifyPanes(0x5010002, route);
  doc.SetModifiedFlag();
  return true;
}

bool CRouteGrid::ChangeConnectNumber(long row, CRoute* route, const std::wstring& number, bool report) {
  doc::CHxDoc& doc = *Doc();
  // Checked before anything is changed, so a refusal needs no undoing.
  if (const int32_t message = doc.Network().CheckConnectnum(RouteId(route), &number); message != 0)
    return Refuse(static_cast<uint32_t>(message), {}, report, number.c_str());
  // The destination is looked for among the rows of this grid. The route's own row is left out, so
  // it can never be its own destination.
  CRoute* target = nullptr;
  for (long r = 0; r < GetNumberRows() && target == nullptr; ++r) {
    CRoute* other = RouteOfRow(r);
    if (r != row && other != nullptr && SameTypedName(other->GetSubAttribute(L"routenum"), number)) target = other;
  }
  // The web's flow-end name is a valid destination without being a route. In that case target
  // stays null and the id is 0, yet the route counts as connected.
  const bool connected = target != nullptr || SameTypedName(number, FlowEndName());
  const int32_t flowEndCount = FlowEndCount();
  const int32_t ownOrder = FloworderOf(route);
  const int32_t targetId = RouteId(target);
  const int32_t oldDestination = static_cast<int32_t>(route->GetConnectId());
  // The same id does not mean the same meaning: the flow end and an unknown number both have id 0.
  // Just the text, the state and perhaps the position at the flow end change, and no relinking is
  // needed.
  if (targetId == oldDestination) {
    route->WriteSubAttribute(L"connectnum", number);
    route->WriteSubAttribute(L"rtstate", connected ? L"1" : L"0");
    if (!connected && flowEndCount != ownOrder) {
      // A route that starts waiting moves behind the others at id 0. With four there and its own
      // order 2, it takes 4, and the shift below turns the others' 3 and 4 into 2 and 3.
      route->WriteSubAttributeInt(L"floworder", flowEndCount);
      ShiftFloworders(row, oldDestination, ownOrder + 1, false);
    }
    ShowConnectCell(row, route);
    SendFrame(route, 0x3010000);
    NotifyPanes(0x3010002, route);
    SendFrame(route, connected ? doc::kHintMarked : doc::kHintReconnected);
    return true;
  }
  // Closes the gap at the old destination before the link changes, because ShiftFloworders picks
  // routes by their present destination id. With own order 2, the others at 1 and 3 become 1 and
  // 2.
  ShiftFloworders(row, oldDestination, ownOrder, false);
  if (!doc.GetObjectManager()->ChangeConnectRoute(RouteId(route), targetId, Ports().webId, Ports().webId)) {
    // Undoes the shift after a failed relink: the others at 1 and 2 return to 1 and 3, and the
    // route itself was never renumbered.
    ShiftFloworders(row, oldDestination, ownOrder, true);
    return Refuse(IDS_NET_INVALID_FOR_COLUMN, LookupText(kHdConnect), report);
  }
  route->WriteSubAttribute(L"connectnum", number);
  route->WriteSubAttribute(L"rtstate", connected ? L"1" : L"0");
  if (connected) {
    // The newly connected route goes first. Routes already at the target with orders 1 and 2 move
    // to 2 and 3, which frees 1.
    ShiftFloworders(row, targetId, 1, true);
    route->WriteSubAttribute(L"floworder", L"1");
  } else {
    // The count was taken while this route still flowed elsewhere, so adding one puts it behind
    // the others: with three there it becomes the fourth.
    route->WriteSubAttributeInt(L"floworder", flowEndCount + 1);
  }
  // Drawn after the link and rtstate are written, since the text colour is derived from both.
  ShowConnectCell(row, route);
  SendFrame(route, 0x3010000);
  SendFrame(route, doc::kHintReconnected, targetId);
  SendFrame(route, kHintSelected);
  NotifyPanes(0x3010002, route);
  NotifyPanes(doc::kHintReconnected | kHintRoute, route);
  NotifyPanes(kHintSelected | kHintRoute, route);
  doc.SetModifiedFlag();
  return true;
}

// Attaches the routes that wait for a number to the route that now carries it. A route qualifies
// when its connectnum matches and its rtstate is "0". The caller must have stored the number in
// the new route already.
void CRouteGrid::ConnectWaitingRoutes(long row, int32_t routeId, const std::wstring& number) {
  struct Waiting {
    long row;
    CRoute* route;
    int32_t order;
  };
  std::vector<Waiting> waiting;
  for (long r = 0; r < GetNumberRows(); ++r) {
    CRoute* other = RouteOfRow(r);
    if (r == row || other == nullptr || !SameTypedName(other->GetSubAttribute(L"connectnum"), number) ||
        other->GetSubAttribute(L"rtstate") != L"0")
      continue;
    // The order is noted now, because the shifts below rewrite the floworder of routes in the
    // grid.
    waiting.push_back({r, other, FloworderOf(other)});
  }
  // A stable sort keeps the row sequence for routes with equal orders.
  std::stable_sort(waiting.begin(), waiting.end(), [](const Waiting& a, const Waiting& b) { return a.order < b.order; });
  // Worked from the highest order down, for two reasons. Taking out a higher route does not alter
  // the noted order of a lower one. And as each route is put in first place, the original sequence
  // survives: with waiting orders 2 and 5, route 5 goes in first and is then pushed to second
  // place by route 2.
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
    ShiftFloworders(it->row, static_cast<int32_t>(it->route->GetConnectId()), it->order + 1, false);
    if (!Doc()->GetObjectManager()->ChangeConnectRoute(RouteId(it->route), routeId, Ports().webId, Ports().webId))
      continue;
    it->route->WriteSubAttribute(L"rtstate", L"1");
    it->route->WriteSubAttribute(L"floworder", L"1");
    ShowConnectCell(it->row, it->route);
    // The attached route has just taken order 1, so the routes already at this destination make
    // room. Its own row is excepted and keeps the 1.
    ShiftFloworders(it->row, routeId, 1, true);
    SendFrame(it->route, doc::kHintReconnected, routeId);
    NotifyPanes(doc::kHintReconnected | kHintRoute, it->route);
  }
}

// Moves the flow orders of one destination up or down by one, from a given order on. The
// destination is read from the records at that moment, so it matters whether a caller relinks
// before or after this call. The excepted row is the route being moved, whose order the caller
// sets itself.
void CRouteGrid::ShiftFloworders(long exceptRow, int32_t destinationId, int32_t fromOrder, bool increase) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    CRoute* other = RouteOfRow(r);
    if (r == exceptRow || other == nullptr || static_cast<int32_t>(other->GetConnectId()) != destinationId) continue;
    const int32_t order = FloworderOf(other);
    if (order >= fromOrder) other->WriteSubAttributeInt(L"floworder", order + (increase ? 1 : -1));
  }
}

// ---- rows ----------------------------------------------------------------------------------

void* CRouteGrid::CreateRowObject(int, long row, bool insert) {
  // Creates the route behind a new row in the document and attaches the route and its first span
  // to that row. A null result means no route was made. OnRowCreated does the announcing and the
  // shifting of flow orders.
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr) return nullptr;
  // For an insertion the neighbour is the row below, pushed down from this place; for an added row
  // it is the one above.
  CRoute* predecessor = insert ? RouteOfRow(row + 1) : (row > 0 ? RouteOfRow(row - 1) : nullptr);
  std::wstring number = L"1";
  const std::wstring flowEnd = FlowEndName();
  if (row > 0 || (insert && GetNumberRows() > 1)) {
    // The first route of a web is simply "1". Later ones ask the document for a new number, which
    // gets the flow-end name as well.
    number = doc->Network().GetNewRoutenum(Ports().webId, &flowEnd);
    // When the neighbour waits for a missing destination, the new route takes that number. If
    // route 1 flows into a nonexistent 2, the new row becomes route 2.
    if (m_followDestination && predecessor != nullptr && predecessor->GetSubAttribute(L"rtstate") == L"0")
      number = predecessor->GetSubAttribute(L"connectnum");
  }
  // An inserted route takes over the order of the row it pushes down, and ShiftOrders below moves
  // the others on.
  const int32_t order = insert && predecessor ? predecessor->GetSubAttributeInt(L"order", 0)
                                              : static_cast<int32_t>(GetNumberRows());
  CHxRoute route(m_defaultRoute);
  route.SetOrder(order);
  route.SetFloworder(1);
  route.SetWebid(Ports().webId);
  route.SetRoutenum(number);
  // A new route starts connected to the web's flow end: destination id 0, the flow-end name as its
  // number and state 1. It therefore does not count as waiting.
  route.SetConnectid(0);
  route.SetConnectnum(flowEnd);
  route.SetRtstate(1);
  route.SetXData(reinterpret_cast<uintptr_t>(predecessor));
  CSpan* first = nullptr;
  CRoute* created = doc->Network().CreateRoute(Sender(), route, first, false, insert);
  if (created == nullptr || first == nullptr) return nullptr;
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(first));
  if (insert) ShiftOrders(row, order, true, -1);
  return created;
}

void CRouteGrid::OnRowCreated(int, long row, void* object, int) {
  auto* route = static_cast<CRoute*>(object);
  const auto* predecessor = row > 0 ? RouteOfRow(row - 1) : nullptr;
  // The new route was created with floworder 1, so the others at its destination move up, 1 and 2
  // becoming 2 and 3.
  ShiftFloworders(row, static_cast<int32_t>(route->GetConnectId()), 1, true);
  CHxRoute wrapper(route);
  // The predecessor's record travels with the hint. A receiving route grid reads it in
  // InsertRouteRow and puts the new row right after it.
  wrapper.SetXData(reinterpret_cast<uintptr_t>(predecessor));
  BroadcastHint(kHintAdded | kHintRoute, &wrapper);
  SendFrame(route, kHintAdded);
  NotifyPanes(kHintAdded | kHintRoute, route);
  // Runs after the route has been announced as added, so that the reconnection messages refer to a
  // route the receivers have already been told about.
  if (row != 0 && m_followDestination && predecessor != nullptr && predecessor->GetSubAttribute(L"rtstate") == L"0")
    ConnectWaitingRoutes(row, RouteId(route), route->GetSubAttribute(L"routenum"));
}

void CRouteGrid::OnKeyDown(int* vcKey, bool processed) {
  // Ctrl+Enter suspends the rule that a new route takes the number its predecessor waits for.
  // OnCharDown switches it on again.
  if (*vcKey == 13 && CtrlDown()) m_followDestination = false;
  CNetGrid::OnKeyDown(vcKey, processed);
}

// Restores the following of destinations after a Ctrl+Enter. If the cursor is in the very last
// cell and there is a next editable one, it goes there and the character is not passed on.
void CRouteGrid::OnCharDown(wchar_t* vcKey, bool processed) {
  if (!m_followDestination) {
    m_followDestination = true;
    int col = 0;
    long row = 0;
    if (GetCurrentRow() == GetNumberRows() - 1 && GetCurrentCol() == GetNumberCols() - 1 &&
        GetNextEditCell(GetCurrentCol(), GetCurrentRow(), &col, &row)) {
      GotoCell(col, row);
      return;
    }
  }
  CNetGrid::OnCharDown(vcKey, processed);
}

// Deletes the selected routes in three stages: it collects them and asks its questions, removes
// the rows, then deletes the records. Nothing is changed until the last question is answered, so
// leaving early has nothing to undo.
void CRouteGrid::DeleteSelectedRoutes() {
  doc::CHxDoc* doc = Doc();
  if (doc == nullptr || !m_rowDeleteAllowed) return;
  std::vector<const CRoute*> all;
  doc->GetObjectManager()->GetRouteObjectArrayFromWeb(static_cast<uint32_t>(Ports().webId), all);
  // The upstream flag is the answer given for that route and is later passed to DeleteRoutes,
  // which deletes the routes flowing into it as well.
  struct Listed {
    int32_t id;
    bool upstream;
  };
  std::vector<Listed> routes;
  std::vector<long> rows;
  // Routes listed without a question of their own (no route flows into them), and the routes
  // a Yes above takes along: one question covers the first before anything is deleted.
  std::vector<std::wstring> unasked;
  std::vector<int32_t> takenAlong;
  for (const long row : SelectedRows()) {
    const CRoute* route = RouteOfRow(row);
    const int32_t id = RouteId(route);
    // Passes over the empty row and a route that is already listed.
    if (id == 0 || std::any_of(routes.begin(), routes.end(), [id](const Listed& l) { return l.id == id; })) continue;
    std::vector<const CRoute*> pool = all, upper;
    doc->Network().CollectUpperRoutes(pool, id, true, false, upper);
    bool withUpstream = false;
    if (!upper.empty()) {
      const std::wstring number = route->GetSubAttribute(L"routenum");
      const MsgResult answer =
          Ask(IDS_NET_DELETE_UPSTREAM, IDS_NET_ROUTE_DELETE_CAPTION, number.c_str(), MsgButtons::YesNoCancel);
      // Cancel drops the whole deletion, including routes for which Yes was answered before.
      if (answer == MsgResult::Cancel) return;
      withUpstream = answer == MsgResult::Yes;
      if (withUpstream) {
        for (const CRoute* up : upper) {
          // Noted so that the closing question does not name a route again that this answer
          // already covers.
          takenAlong.push_back(RouteId(up));
          const long upRow = RowOfRecord(up);
          if (upRow >= 0 && std::find(rows.begin(), rows.end(), upRow) == rows.end()) rows.push_back(upRow);
          // An upstream route selected itself goes with this one.
          routes.erase(std::remove_if(routes.begin(), routes.end(), [&](const Listed& l) { return l.id == RouteId(up); }),
                       routes.end());
        }
      }
    }
    // No route flows into this one, so it has not been asked about yet and belongs in the closing
    // question.
    if (upper.empty()) unasked.push_back(route->GetSubAttribute(L"routenum"));
    routes.push_back({id, withUpstream});
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  }
  if (rows.empty()) return;
  std::wstring numbers;
  // Collects the numbers for the closing question. If routes 3 and 5 are selected and just 3 has a
  // route flowing into it, 3 had its own question and this one names 5.
  for (const Listed& l : routes) {
    if (!l.upstream && std::find(takenAlong.begin(), takenAlong.end(), l.id) != takenAlong.end()) continue;
    const CRoute* route = doc->GetObjectManager()->GetRouteObjectOriginal(l.id);
    const std::wstring number = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
    if (std::find(unasked.begin(), unasked.end(), number) == unasked.end()) continue;
    numbers += (numbers.empty() ? L"" : L", ") + number;
  }
  if (!numbers.empty() && Ask(IDS_NET_DELETE_ROUTES, IDS_NET_ROUTE_DELETE_CAPTION, numbers.c_str(), MsgButtons::YesNo) !=
                              MsgResult::Yes)
    return;
  SetPaintMode(false);
  std::sort(rows.begin(), rows.end());
  // Rows go from the bottom up, because deleting one renumbers those below it: removing row 2
  // first would make the former row 6 answer to 5.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // The id has to be read while the row still exists.
    ClearClipboardIfHolds(static_cast<std::int32_t>(GetRowObjectId(*it)));
    DeleteRow(*it);
  }
  // The records go after their rows, which hold pointers to them. A route may already have gone
  // along with an earlier one, so its presence is tested first.
  for (const Listed& l : routes)
    if (doc->GetObjectManager()->GetRouteObjectOriginal(l.id) != nullptr) doc->Network().DeleteRoutes(Sender(), l.id, l.upstream);
  if (GetNumberRows() > 0) {
    // The gaps left by the deleted rows are closed, first in the input order and then in the flow
    // order.
    RenumberOrders(-1);
    doc->Network().RenumberFloworder(Ports().webId);
  } else {
    // A grid without routes still shows one empty row, in which the first route can be entered.
    SetNumberRows(1);
    SetupEmptyRow();
  }
  ClearSelections();
  SetPaintMode(true);
}

void CRouteGrid::OnUpdateConnectRoute(HxCmdState* state) {
  // Cleared on each update, so OnConnectRoute cannot act on a route remembered from an earlier
  // cursor position.
  m_connectRoute = nullptr;
  CRoute* route = RouteOfRow(GetCurrentRow());
  bool enable = false;
  if (route != nullptr && route->GetConnectId() != 0 && Doc()) {
    std::vector<const CRoute*> pool, upper;
    Doc()->GetObjectManager()->GetRouteObjectArrayFromWeb(static_cast<uint32_t>(Ports().webId), pool);
    Doc()->Network().CollectUpperRoutes(pool, static_cast<int32_t>(route->GetConnectId()), false, false, upper);
    // With one route collected at the destination the command is available; with two it is not.
    enable = upper.size() < 2;
  }
  if (enable) m_connectRoute = route;
  state->Enable(enable);
}

// Joins the route remembered by OnUpdateConnectRoute with its destination. It does nothing unless
// that update found the command possible.
void CRouteGrid::OnConnectRoute() {
  if (m_connectRoute == nullptr || Doc() == nullptr) return;
  doc::CHxDoc& doc = *Doc();
  CObjectManager& store = *doc.GetObjectManager();
  CRoute* route = m_connectRoute;
  CRoute* destination = store.GetRouteObjectOriginal(static_cast<int32_t>(route->GetConnectId()));
  // Joining affects a span count that may be fixed on either route. If both are fixed, the
  // question names the current route.
  const CRoute* fixedRoute = route->GetSubAttributeInt(L"spanfigfixflg", 0) != 0 ? route
                             : destination && destination->GetSubAttributeInt(L"spanfigfixflg", 0) != 0 ? destination
                                                                                                         : nullptr;
  if (fixedRoute != nullptr) {
    const std::wstring number = fixedRoute->GetSubAttribute(L"routenum");
    if (Ask(IDS_NET_CONNECT_FIXED_ROUTE, IDS_NET_CONFIRMATION, number.c_str(), MsgButtons::YesNo) != MsgResult::Yes)
      return;
  }
  ClearSelections();
  int32_t removed = 0;
  IdList changed;
  if (!doc.Network().ConnectRoute(Sender(), RouteId(route), removed, changed)) return;
  // The joined route is one of the two; the document may have deleted its record already.
  const CRoute* joined = removed == RouteId(route) ? route : removed == RouteId(destination) ? destination : nullptr;
  const long removedRow = RowOfRecord(joined);
  // The joined route may not be shown here or its row may have gone already, so a missing row is
  // passed over.
  if (removedRow >= 0) DeleteRow(removedRow);
  // The document deleted the joined route; a record still standing goes once, here.
  if (store.GetRouteObjectOriginal(removed) != nullptr) store.DeleteRouteObject(removed, false);
  doc.SetModifiedFlag();
  m_connectRoute = nullptr;
  // Rows are looked up after the deletion above, which may have moved them. Changed routes without
  // a row in this grid are skipped.
  for (const int32_t id : changed) {
    const long row = RowOfRecord(store.GetRouteObjectOriginal(id));
    if (row < 0) continue;
    ShowRow(row);
    RedrawRow(row);
  }
  // Keeps the one empty row that the other methods expect in a grid without routes.
  if (GetNumberRows() == 0) {
    SetNumberRows(1);
    SetupEmptyRow();
  }
}

// Asks before making the current route the flow end, then leaves the rearranging to the document.
void CRouteGrid::OnMakeRouteLast() {
  const CRoute* route = RouteOfRow(GetCurrentRow());
  if (route == nullptr || Doc() == nullptr) return;
  const std::wstring number = route->GetSubAttribute(L"routenum");
  if (Ask(IDS_NET_MAKE_FLOW_END, IDS_NET_FLOW_END_CAPTION, number.c_str(), MsgButtons::OkCancel) == MsgResult::Ok)
    Doc()->Network().ResetFlowEnd(RouteId(route));
}

void CRouteGrid::OnInterpolateGroundLevel() {
  IdList ids;
  // The empty row has id 0 and is left out.
  for (const long row : SelectedRows())
    if (const int32_t id = RouteId(RouteOfRow(row)); id != 0) ids.push_back(id);
  // With nothing selected the web's current route is used instead. If that is unset too, the list
  // is handed over empty.
  if (ids.empty()) {
    const CWeb* web = Doc()->GetObjectManager()->GetWebObjectOriginal(Ports().webId);
    const int32_t current = web ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
    if (current != 0) ids.push_back(current);
  }
  Doc()->Calc().InterpolateGroundLevel(ids);
  Doc()->SetModifiedFlag();
}

void CRouteGrid::OnUpdateInterpolateGroundLevel(HxCmdState* state) {
  state->Enable(RouteOfRow(GetCurrentRow()) != nullptr && Doc() && Doc()->Network().GetRouteCount(Ports().webId) > 0);
}

// Serves two purposes: with a state it reports whether a command is available, without one it
// carries the command out. The result says whether the command was handled here.
bool CRouteGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kHxCmdDeleteRow:
      // Availability is still decided by the base grid; the work itself is replaced, since
      // deleting routes involves the routes upstream of them.
      if (state) return CZunGridX::RouteCommand(commandId, state);
      DeleteSelectedRoutes();
      return true;
    case kHxCmdEditPaste:
      if (state) return CZunGridX::RouteCommand(commandId, state);
      PasteRoutes();
      return true;
    case kNetCmdInterpolateGl:
      state ? OnUpdateInterpolateGroundLevel(state) : OnInterpolateGroundLevel();
      return true;
    case kNetCmdConnectRoute:
      state ? OnUpdateConnectRoute(state) : OnConnectRoute();
      return true;
    case kNetCmdMakeRouteLast:
      if (!state) OnMakeRouteLast();
      return true;
    case kNetCmdFix2:
      return CZunGridX::RouteCommand(kHxCmdFix, state);
    case kNetCmdDivideRoute:
      // Routes are divided at a span, in the span and design views: the route grid says where.
      if (state) state->Enable(RouteOfRow(GetCurrentRow()) != nullptr);
      else ShowLineId(IDS_NET_DIVIDE_IN_SPAN_VIEW);
      return true;
    // Reported as not handled, and not passed to the base class either.
    case kNetCmdDivide:
    case kNetCmdConnect:
      return false;
    default:
      return CNetGrid::RouteCommand(commandId, state);
  }
}

void CRouteGrid::PasteRoutes() {
  // Without a highlighted row this is an ordinary paste into cells. With one, whole routes are
  // copied, which is limited to master mode.
  if (!IsHighlightRow()) {
    PasteFromClipboard();
  } else if (Settings().m_bMasterMode && Doc() != nullptr) {
    const CRoute* current = RouteOfRow(GetCurrentRow());
    // The copies flow into the same destination as the current route, or get id 0 when there is
    // none.
    const int32_t destination = current ? static_cast<int32_t>(current->GetConnectId()) : 0;
    const std::vector<std::int32_t> words = GetClipboardIds();
    // Route ids start at the second word, so a list with a single word copies nothing.
    for (std::size_t i = 1; i < words.size(); ++i) {
      // An id that no longer leads to a web is skipped and the remaining routes are still copied.
      const int32_t source = Doc()->Network().GetWebIdOfObject(words[i]);
      if (source > 0) Doc()->Network().CopyRoute(source, words[i], Ports().webId, destination, false, false);
    }
    // Done once after the loop, when the copies are all in place.
    Doc()->Network().RenumberFloworder(Ports().webId);
  }
  ClearSelections();
}

void CRouteGrid::OnUpdateEditCut(HxCmdState* state) {
  // Whole routes are not cut: a highlighted row disables the command, as does a web without
  // routes.
  if (Doc() == nullptr || Doc()->Network().GetRouteCount(Ports().webId) == 0 || IsHighlightRow()) {
    state->Enable(false);
    return;
  }
  CNetGrid::OnUpdateEditCut(state);
}

void CRouteGrid::OnUpdateEditPaste(HxCmdState* state) {
  // The base class decides first. What follows can withdraw its permission but never grant one.
  CNetGrid::OnUpdateEditPaste(state);
  if (!state->enabled || IsHighlightRow() || Doc() == nullptr) return;
  const CRoute* current = RouteOfRow(GetCurrentRow());
  const int32_t destination = current ? static_cast<int32_t>(current->GetConnectId()) : 0;
  if (destination == 0) return;
  const std::vector<std::int32_t> words = GetClipboardIds();
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (Doc()->Network().GetWebIdOfObject(words[i]) == Ports().webId && Doc()->Network().IsUpperRoute(destination, words[i]) >= 0) {
      state->Enable(false);
      return;
    }
  }
}

// Announces the route the cursor has moved to. The empty row and moves made with notification off
// stay silent.
void CRouteGrid::OnRowChange(long, long newrow) {
  const CRoute* route = RouteOfRow(newrow);
  if (!m_notifyRowChange || route == nullptr || Doc() == nullptr) return;
  SendFrame(route, doc::kHintSelected);
  NotifyPanes(doc::kHintSelected | kHintRoute, route);
}

void CRouteGrid::Refresh() {
  // A single row without a route is the empty row and has nothing to refresh.
  if (Doc() == nullptr || !(GetNumberRows() > 1 || (GetNumberRows() == 1 && RouteOfRow(0) != nullptr))) return;
  SetPaintMode(false);
  // Renumbered before the rows are shown, so the order cells take the new values.
  RenumberOrders(-1);
  for (long r = 0; r < GetNumberRows(); ++r) ShowRow(r);
  SetPaintMode(true);
}

int CRouteGrid::OnMenuStart(int col, long row, int) {
  // Without routes no menu is shown. Otherwise the cursor moves to the clicked cell first, as the
  // menu commands work on the current row.
  if (Doc() == nullptr || Doc()->Network().GetRouteCount(Ports().webId) == 0) return false;
  MoveCursorForMenu(col, row);
  return true;
}

// ---- following the document ---------------------------------------------------------------

void CRouteGrid::ApplyHint(uint32_t code, const CHxObject* object) {
  // The code carries a kind, which picks the branch below, and an operation, which says what
  // happened. Web hints and hints without an object are ignored.
  const doc::CObjectHint hint = doc::CObjectHint::FromCode(code);
  if (object == nullptr || Doc() == nullptr || (hint.kind & doc::kHintWeb) != 0) return;
  CObjectManager& store = *Doc()->GetObjectManager();
  if ((hint.kind & kHintRoute) != 0) {
    const CRoute* route = store.GetRouteObjectOriginal(object->id());
    // Routes of other webs do not concern this grid. A deletion is still let through, and then
    // takes effect only if a row is found for the route.
    if (route == nullptr || static_cast<int32_t>(route->GetWebId()) != Ports().webId) {
      if ((hint.operation & kHintDeleting) == 0) return;
    }
    if ((hint.operation & kHintChanged) != 0) {
      RefreshObjectRow(route);
    } else if ((hint.operation & kHintAdded) != 0) {
      InsertRouteRow(*static_cast<const CHxRoute*>(object));
    } else if ((hint.operation & kHintDeleting) != 0) {
      const long row = RowOfRecord(route);
      if (row >= 0) {
        // The order is read from the row's record, so the other orders are shifted before the row
        // goes.
        ShiftOrders(row, GetRowOrder(row), false, -1);
        DeleteRow(row);
        if (GetNumberRows() == 0) {
          SetNumberRows(1);
          SetupEmptyRow();
        }
      }
    } else if ((hint.operation & kHintRemovedById) != 0) {
      SetPaintMode(false);
      for (long r = 0; r < GetNumberRows(); ++r) {
        const CRoute* other = RouteOfRow(r);
        // A row without a route is the empty one, so there is nothing further to show.
        if (other == nullptr) break;
        if (GetRowNumberColumn() >= 0) QuickSetNumber(GetRowNumberColumn(), r, other->GetSubAttributeInt(L"order", 0));
        ShowConnectCell(r, other);
      }
      SetPaintMode(true);
    }
    // Handled after the other operations, so a route added by the same hint already has its row.
    if ((hint.operation & kHintSelected) != 0) SelectRowByObjectId(object->id());
    return;
  }
  // A span hint is carried over to the route that owns the span, provided that route belongs to
  // this web.
  if ((hint.kind & kHintSpan) != 0) {
    const CSpan* span = store.GetSpanObjectOriginal(object->id());
    if (span == nullptr) return;
    const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    if (route == nullptr || static_cast<int32_t>(route->GetWebId()) != Ports().webId) return;
    // A span's "removed by id" is no order change of the routes: its route is shown again.
    if ((hint.operation & (kHintChanged | kHintRemovedById)) != 0) RefreshObjectRow(route);
    else if ((hint.operation & kHintAdded) != 0) RefreshRouteFromSpan(span, false);
    else if ((hint.operation & kHintDeleting) != 0) RefreshRouteFromSpan(span, true);
    if ((hint.operation & kHintSelected) != 0) SelectRowByObjectId(RouteId(route));
    return;
  }
  // Area sets affect the area cell alone, so the rest of the row is not read again.
  if ((hint.kind & kHintAreaSet) != 0) {
    const CAreaSet* set = store.GetAreaSetObjectOriginal(object->id());
    if (set == nullptr) return;
    RefreshRouteArea(set, (hint.operation & kHintDeleting) != 0);
  }
}

void CRouteGrid::InsertRouteRow(const CHxRoute& wrapper) {
  CObjectManager& store = *Doc()->GetObjectManager();
  CRoute* route = store.GetRouteObjectOriginal(wrapper.id());
  // A route that already has a row, such as one just created in this grid, must not get a second.
  if (route == nullptr || RowOfRecord(route) >= 0) return;
  long row;
  // The first route takes over the empty row instead of being added below it.
  if (GetNumberRows() == 1 && RouteOfRow(0) == nullptr) {
    row = 0;
    CanCreateRow(0, 0, false);
  } else {
    // With the predecessor in row 2 the route goes to row 3. If no row is found for it, the route
    // goes to the end.
    const long after = RowOfRecord(reinterpret_cast<const CRoute*>(wrapper.GetXData()));
    row = after >= 0 ? after + 1 : GetNumberRows();
    if (row >= GetNumberRows()) AppendRow();
    else InsertRow(row);
    ApplyColDefaultsToRow(row);
  }
  // Both pointers are attached before ShowRow, which shows nothing for a row without a route.
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(route));
  SetCellParam(0, row, reinterpret_cast<CUGCell::Param>(store.GetSpanObjectOriginal(Doc()->Network().GetFirstSpanId(wrapper.id()))));
  ShowRow(row);
  RedrawRow(row);
  // Done last, so this route has its row by the time waiting routes are linked to it.
  Doc()->Network().LinkWaitingRoutes(CHxRoute(route));
}

void CRouteGrid::RefreshRouteFromSpan(const CSpan* span, bool exclude) {
  CObjectManager& store = *Doc()->GetObjectManager();
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  const long row = RowOfRecord(route);
  if (row < 0) return;
  std::vector<int32_t> ids = SpanIdsOf(route);
  // A span being deleted is still in the route's list at this point and is taken out by hand. If
  // it was the first, the next span becomes the front one, and ShowSpanCells stores that in the
  // row.
  if (exclude) ids.erase(std::remove(ids.begin(), ids.end(), static_cast<int32_t>(span->GetObjectId())), ids.end());
  ShowSpanCells(row, route, ids);
  RedrawRow(row);
}

// Adds up the area of a route again after one of its area sets changed. The route is reached
// through the set's span, and nothing happens when the span, the row or the area column is absent.
void CRouteGrid::RefreshRouteArea(const CAreaSet* set, bool exclude) {
  CObjectManager& store = *Doc()->GetObjectManager();
  const CSpan* span = store.GetSpanObjectOriginal(static_cast<int32_t>(set->GetSpanId()));
  const CRoute* route = span ? store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
  const long row = RowOfRecord(route);
  const int col = ColumnOfHeading(kHdArea);
  if (row < 0 || col < 0) return;
  RecordPtrList<CAreaSet> sets;
  Doc()->Network().GetAreaSetListOfRoute(RouteId(route), sets, m_areaBySpan);
  double total = 0;
  int32_t count = 0;
  for (const CAreaSet* s : sets) {
    // A set being deleted may still be listed. With areas of 1.2, 0.8 and 0.5 and the second one
    // going, the total is 1.7 from two sets.
    if (exclude && s == set) continue;
    total += s->GetSubAttributeDouble(L"asarea", 0);
    ++count;
  }
  SetNumberCell(col, row, m_areaBySpan ? 2 : count, total);
  RedrawRow(row);
}

}  // namespace dw
