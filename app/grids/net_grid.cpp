// What the route, span and longitudinal-design grids share: the document and web, the row index and
// the message pane.
#include "app/grids/net_grid.h"

#include <algorithm>
#include <unordered_map>

#include "app/document/doc_network.h"
#include "app/grids/net_grid_strings.h"
#include "base/files/message_box.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "records/base/pipe_object.h"

namespace dw {

CNetGrid::CNetGrid() { SetTextLookup([](int id) { return LoadNetGridString(static_cast<uint32_t>(id)); }); }

// Keys are record addresses, and emplace keeps the first row if a record stood in two. Storing the
// row generation marks which state of the rows the index describes, and zeroing both counters
// restarts the drift that RowOfRecord allows for.
void CNetGrid::RebuildRowIndex() {
  m_rowIndex.clear();
  m_rowIndex.reserve(static_cast<std::size_t>(GetNumberRows()));
  for (long r = 0; r < GetNumberRows(); ++r) {
    const auto* record = static_cast<const CPipeObject*>(GetRowObject(r));
    if (record != nullptr) m_rowIndex.emplace(record, r);
  }
  m_indexedGeneration = GetRowGeneration();
  m_rowIndexBuilt = true;
  m_rowsInserted = m_rowsDeleted = 0;
}

namespace {
// Beyond this many own row changes a rebuild is cheaper than the searches they would cost.
constexpr long kNetIndexDriftLimit = 256;
}  // namespace

// Rows below the new one keep their old index entries, now one too low; RowOfRecord corrects them
// when they are asked for. wasFresh has to describe the index before the insertion: taking over
// the new generation for an index that was already behind would hide the changes it missed. The
// 256th insertion since the last rebuild is still followed, the 257th drops the index.
void CNetGrid::IndexRowInserted(bool wasFresh, long row, const CPipeObject* record) {
  if (!wasFresh || record == nullptr || ++m_rowsInserted > kNetIndexDriftLimit) {
    m_rowIndexBuilt = false;
    return;
  }
  m_rowIndex[record] = row;
  m_indexedGeneration = GetRowGeneration();
}

// Erasing the entry lets a later lookup of this record answer -1 at once instead of searching.
// Rows below the deleted one stay indexed one too high until RowOfRecord meets them.
void CNetGrid::IndexRowDeleted(bool wasFresh, const CPipeObject* record) {
  if (!wasFresh || ++m_rowsDeleted > kNetIndexDriftLimit) {
    m_rowIndexBuilt = false;
    return;
  }
  m_rowIndex.erase(record);
  m_indexedGeneration = GetRowGeneration();
}

// Finds a record's row from the index, but trusts an entry only after checking that the row still
// holds the record. The pointer is compared and hashed, not dereferenced, so OnConnectSpan can
// pass the address of a record that is already deleted. Null gives -1.
long CNetGrid::RowOfRecord(const CPipeObject* record) {
  if (record == nullptr) return -1;
  const long rows = GetNumberRows();
  const auto holds = [&](long r) { return r >= 0 && r < rows && GetRowObject(r) == record; };
  auto it = m_rowIndex.find(record);
  if (it != m_rowIndex.end() && holds(it->second)) return it->second;
  if (RowIndexFresh()) {
    // Unknown to an index that followed every row change: the record has no row.
    if (it == m_rowIndex.end()) return -1;
    // Moved only by the grid's own inserts and deletes: nearby, nearest first.
    for (long step = 1; step <= std::max(m_rowsInserted, m_rowsDeleted); ++step) {
      // Inserts can only have pushed a row down and deletes only pulled it up, so each direction
      // is searched no further than its own counter. With an indexed row of 12, two inserts and
      // one delete, the rows tried are 13, 11 and 14; row 10 is skipped because a single delete
      // can't reach it.
      for (const long r : {it->second + step, it->second - step}) {
        if ((r > it->second ? step > m_rowsInserted : step > m_rowsDeleted) || !holds(r)) continue;
        it->second = r;
        return r;
      }
    }
  }
  // Rows changed otherwise since the index was built: one rebuild answers.
  RebuildRowIndex();
  it = m_rowIndex.find(record);
  return it == m_rowIndex.end() ? -1 : it->second;
}

// The first match on sheet 0 wins; -1 means that the grid has no such column.
int CNetGrid::ColumnOfHeading(int headingId) const {
  for (int c = 0; c < GetSheetColumnCount(0); ++c)
    if (GetColumn(0, c)->heading == headingId) return c;
  return -1;
}

int CNetGrid::HeadingOfColumn(int col) const {
  const _COLATTRIBUTE* column = col >= 0 ? GetColumn(0, col) : nullptr;
  return column ? column->heading : 0;
}

// The pointer has to be a CPipeObject address passed as void, since it is cast straight back. A
// record without a row here is ignored.
void CNetGrid::RefreshObjectRow(const void* record) {
  const long row = RowOfRecord(static_cast<const CPipeObject*>(record));
  if (row < 0) return;
  RefreshRow(row);
  RedrawRow(row);
}

// The text is also kept in m_refusalText, so the last line shown can be read back after the pane
// has moved on.
void CNetGrid::ShowLine(const std::wstring& text) {
  m_refusalText = text;
  IMessageOutput& pane = GetMessageOutput();
  pane.Beep();
  pane.ShowMessage(text);
}

// The result is always false, so that an entry check can refuse and return in one statement. With
// report off nothing beeps or appears, but the reason is still stored.
bool CNetGrid::RefuseEntry(const std::wstring& text, bool report) {
  if (report) ShowLine(text);
  else m_refusalText = text;
  return false;
}

bool CNetGrid::RefuseInvalidEntry(int col, bool report) {
  return RefuseEntry(ColumnRefusalText(col, IDS_NET_INPUT_INVALID), report);
}

std::wstring CNetGrid::ColumnRefusalText(int col, uint32_t id) {
  const std::wstring heading = ColumnHeadingText(col);
  return heading.empty() ? LoadNetGridString(id) : heading + L": " + LoadNetGridString(id);
}

void CNetGrid::ShowLineId(uint32_t id, const wchar_t* argument) {
  ShowLine(InsertMessageArgs(LoadNetGridString(id), argument, nullptr));
}

MsgResult CNetGrid::Ask(uint32_t textId, uint32_t captionId, const wchar_t* argument, MsgButtons buttons) {
  const std::wstring text = InsertMessageArgs(LoadNetGridString(textId), argument, nullptr);
  // Every question here deletes, divides or reconnects: Return answers No (or Cancel).
  const MsgResult safe = buttons == MsgButtons::OkCancel ? MsgResult::Cancel : MsgResult::No;
  return GetUserInterface().MessageBox(text, LoadNetGridString(captionId), buttons, MsgIcon::Question, safe);
}

void CNetGrid::NotifyPanes(uint32_t flags, const CPipeObject* record, int32_t extra) {
  if (m_ports.panes) m_ports.panes->NotifyObjectChange(Sender(), flags, record, extra);
}

void CNetGrid::BroadcastHint(uint32_t code, const CHxObject* object) {
  if (m_ports.doc) m_ports.doc->BroadcastHint(Sender(), code, object);
}

void CNetGrid::TakeInputOrderColumn() { m_rowNumberColumn = ColumnOfHeading(3029); }

// The enumeration goes cell by cell, so a highlighted row turns up once per column; the search
// keeps it to one entry. Negative rows, the headings, are left out. Rows come in enumeration
// order, which need not be ascending.
std::vector<long> CNetGrid::SelectedRows() {
  std::vector<long> rows;
  int col;
  long row;
  for (int ok = EnumFirstSelected(&col, &row); ok == UG_SUCCESS; ok = EnumNextSelected(&col, &row))
    if (row >= 0 && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  return rows;
}

// One entry serves both passes: with a state object the command only updates its enabled state,
// with null it runs. Commands not handled here go on to the base grid.
bool CNetGrid::RouteCommand(int commandId, HxCmdState* state) {
  switch (commandId) {
    case kNetCmdDivide:
      state ? OnUpdateDivideSpan(state) : OnDivideSpan();
      return true;
    case kNetCmdConnect:
      state ? OnUpdateConnectSpan(state) : OnConnectSpan();
      return true;
    case kNetCmdDivideRoute:
      state ? OnUpdateDivideRoute(state) : OnDivideRoute();
      return true;
    default:
      return CZunGridX::RouteCommand(commandId, state);
  }
}

// ---- the span commands of the span and design views ------------------------------------

namespace {
int32_t NetSpanId(const CSpan* span) { return span ? static_cast<int32_t>(span->GetObjectId()) : 0; }
}  // namespace

// Any other sort clears m_rowsInWebOrder, and nothing here sets it again, so ShiftLaterOrders then
// takes its slower general path.
int CSpanRowsGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags) {
  // Only the ascending sort by order (the set-up's) keeps the rows in the web's order.
  if (GetSortColumn() != GetRowNumberColumn() || GetSortState() != 1) m_rowsInWebOrder = false;
  return CNetGrid::OnSortEvaluate(cell1, cell2, flags);
}

// Moves the orders of the rows below by one, to open or close a gap. With fromOrder 5 and
// increase, orders 5, 6 and 7 become 6, 7 and 8, while a 4 stays. The short walk from row + 1 is
// enough only while the rows stand in web order; after another sort a later order may stand above,
// so ShiftOrders does the work.
void CSpanRowsGrid::ShiftLaterOrders(long row, int fromOrder, bool increase) {
  const int orderCol = GetRowNumberColumn();
  if (!m_rowsInWebOrder || orderCol < 0) {
    ShiftOrders(row, fromOrder, increase, -1);
    return;
  }
  for (long r = row + 1; r < GetNumberRows(); ++r) {
    const CUGCell* cell = PeekCell(orderCol, r);
    const CUGCell::Param object = GetCellParam(-1, r);
    if (cell == nullptr || !cell->HasNumber() || cell->GetNumber() < fromOrder || object == 0) continue;
    const int order = static_cast<int>(cell->GetNumber()) + (increase ? 1 : -1);
    // Record and cell are both written, so that the number shown matches the stored one without
    // refreshing the whole row.
    SetObjectOrder(r, object, order);
    QuickSetNumber(orderCol, r, order);
    RedrawCell(orderCol, r);
  }
}

void CSpanRowsGrid::OnRowChange(long, long newrow) {
  const CSpan* span = SpanRowObject(newrow);
  if (m_ready && span != nullptr) NotifyPanes(doc::kHintSelected | doc::kHintSpan, span);
}

// The current route is set only on a move between two real rows; moving along a row, or the first
// placing of the cursor with a negative oldrow, leaves it alone.
void CSpanRowsGrid::OnCellChange(int, int, long oldrow, long newrow) {
  const CSpan* span = SpanRowObject(newrow);
  if (m_ready && oldrow != newrow && oldrow >= 0 && newrow >= 0 && span != nullptr)
    Doc()->SetCurrentRoute(Sender(), static_cast<int32_t>(span->GetRouteId()), false);
}

long CSpanRowsGrid::GetRowObjectId(long row) { return NetSpanId(SpanRowObject(row)); }

int CSpanRowsGrid::GetRowOrder(long row) {
  const CSpan* span = SpanRowObject(row);
  return span ? span->GetSubAttributeInt(L"order", -1) : -1;
}

bool CSpanRowsGrid::SetRowOrder(long row, int order) {
  if (CSpan* span = SpanRowObject(row)) set_order(span, order);
  return true;
}

bool CSpanRowsGrid::SetObjectOrder(long, CUGCell::Param object, int order) {
  if (object) set_order(reinterpret_cast<CSpan*>(object), order);
  return true;
}

long CSpanRowsGrid::GetObjectIdOfParam(CUGCell::Param param) {
  return param ? NetSpanId(reinterpret_cast<const CSpan*>(param)) : 0;
}

// The id given here is the route's, not the span's as in GetRowObjectId. It pairs with
// SelectRowByObjectId, which goes to the first row of that route, so the exact span is not
// restored.
long CSpanRowsGrid::GetCurrentObjectId() {
  const CSpan* span = SpanRowObject(GetCurrentRow());
  return span ? static_cast<long>(span->GetRouteId()) : 0;
}

bool CSpanRowsGrid::SelectRowByObjectId(long routeId) {
  for (long r = 0; r < GetNumberRows(); ++r) {
    const CSpan* span = SpanRowObject(r);
    if (span != nullptr && static_cast<long>(span->GetRouteId()) == routeId) {
      GotoRow(r);
      return true;
    }
  }
  return false;
}

// Out-of-range rows give null, so callers may pass a cursor row or -1 unchecked. The cast relies
// on the grid's rows holding spans.
CSpan* CNetGrid::SpanRowObject(long row) const {
  return row >= 0 && row < GetNumberRows() ? static_cast<CSpan*>(GetRowObject(row)) : nullptr;
}

// The route is divided at the cursor span's spno, and the command is off for spno 1. Without a
// span under the cursor the state stays as it came.
void CNetGrid::OnUpdateDivideRoute(HxCmdState* state) {
  if (const CSpan* span = SpanRowObject(GetCurrentRow())) state->Enable(span->GetSubAttributeInt(L"spno", 0) != 1);
}

// The limit is exclusive: a length of 0.0002 leaves the command off, 0.0003 turns it on.
void CNetGrid::OnUpdateDivideSpan(HxCmdState* state) {
  if (const CSpan* span = SpanRowObject(GetCurrentRow())) state->Enable(span->GetSubAttributeDouble(L"splength", 0) > 2e-4);
}

// Only a route with spanfigfixflg set raises the question, and anything but Yes stops the
// division. A missing route passes without asking.
bool CNetGrid::DivideAsked(const CRoute* route) {
  if (route == nullptr || route->GetSubAttributeInt(L"spanfigfixflg", 0) == 0) return true;
  const std::wstring number = route->GetSubAttribute(L"routenum");
  return Ask(IDS_NET_DIVIDE_FIXED, IDS_NET_CONFIRMATION, number.c_str(), MsgButtons::YesNo) == MsgResult::Yes;
}

void CNetGrid::OnDivideRoute() {
  CSpan* span = SpanRowObject(GetCurrentRow());
  if (span == nullptr) {
    ShowLineId(IDS_NET_DIVIDE_CHOOSE_SPAN);
    return;
  }
  doc::CHxDoc& doc = *Doc();
  CObjectManager& store = *doc.GetObjectManager();
  const int32_t routeId = static_cast<int32_t>(span->GetRouteId());
  const CRoute* divided = store.GetRouteObjectOriginal(routeId);
  // The number is copied before the division, so both messages can name the route without reading
  // the old record again. Afterwards the records are fetched anew by id.
  const std::wstring number = divided != nullptr ? divided->GetSubAttribute(L"routenum") : std::wstring();
  if (!DivideAsked(divided)) return;
  int32_t newRoute = 0;
  IdList changed;
  // The engine names its reason in the message pane; the line after it says nothing changed.
  if (!doc.Network().DivideRoute(Sender(), routeId, span->GetSubAttributeInt(L"spno", 0), newRoute, changed)) {
    ShowLineId(IDS_NET_NOT_DIVIDED, number.c_str());
    return;
  }
  const CRoute* created = store.GetRouteObjectOriginal(newRoute);
  const std::wstring newNumber = created != nullptr ? created->GetSubAttribute(L"routenum") : std::wstring();
  ShowLine(InsertMessageArgs(LoadNetGridString(IDS_NET_DIVIDED), number.c_str(), newNumber.c_str()));
  if (const CRoute* route = store.GetRouteObjectOriginal(routeId)) {
    doc::CFrameMessage param;
    param.record = route;
    param.wParam = route->GetConnectId();
    doc.SendToWebFrame(route, doc::kHintReconnected, param, Ports().webId);
    NotifyPanes(doc::kHintReconnected | doc::kHintRoute, route);
  }
  for (const int32_t id : changed) {
    // An id whose record is gone yields null and then -1, so it is skipped just like a span that
    // this grid doesn't show.
    const long row = RowOfRecord(store.GetSpanObjectOriginal(id));
    if (row < 0) continue;
    RefreshRow(row, 0, false, {}, true);
    RedrawRow(row);
  }
}

void CNetGrid::OnDivideSpan() {
  const long current = GetCurrentRow();
  CSpan* span = SpanRowObject(current);
  if (span == nullptr || m_dialogs == nullptr) return;
  doc::CHxDoc& doc = *Doc();
  CObjectManager& store = *doc.GetObjectManager();
  if (!DivideAsked(store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())))) return;
  double distance = 0;
  if (!m_dialogs->AskSplitDistance(span->GetSubAttributeDouble(L"splength", 0), &distance)) return;
  int32_t newSpan = 0;
  IdList changed;
  if (!doc.Network().DivideSpan(Sender(), NetSpanId(span), distance, newSpan, changed)) return;
  // The row is added only if the new span has none yet; a row already made while the document
  // divided the span would otherwise appear twice.
  if (CSpan* created = newSpan != 0 ? store.GetSpanObjectOriginal(newSpan) : nullptr; created && RowOfRecord(created) < 0) {
    const long row = current + 1;
    if (row >= GetNumberRows()) AppendRow();
    else InsertRow(row);
    ApplyColDefaultsToRow(row);
    // Column -1 carries the row's record, the same place ShiftLaterOrders reads it from. It has to
    // be set before RefreshRow, which fills the cells from the record.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(created));
    RefreshRow(row, 0, false, {}, true);
    RedrawRow(row);
  }
  for (const int32_t id : changed) {
    const long row = RowOfRecord(store.GetSpanObjectOriginal(id));
    if (row < 0) continue;
    RefreshRow(row);
    RedrawRow(row);
  }
}

// Decides whether the selection can be joined and leaves the spans in m_connectList for
// OnConnectSpan, which does not look at the selection again. It takes whole highlighted rows, at
// least two spans, all of one route.
void CNetGrid::OnUpdateConnectSpan(HxCmdState* state) {
  m_connectList.clear();
  state->Enable(false);
  if (!IsHighlightRow()) return;
  std::vector<CSpan*> spans;
  for (const long row : SelectedRows())
    if (CSpan* span = SpanRowObject(row)) spans.push_back(span);
  if (spans.size() < 2) return;
  const uint32_t route = spans.front()->GetRouteId();
  if (std::any_of(spans.begin(), spans.end(), [route](const CSpan* s) { return s->GetRouteId() != route; })) return;
  std::stable_sort(spans.begin(), spans.end(), [](const CSpan* a, const CSpan* b) {
    return a->GetSubAttributeInt(L"spno", 0) < b->GetSubAttributeInt(L"spno", 0);
  });
  const int32_t first = spans.front()->GetSubAttributeInt(L"spno", 0);
  // After sorting, the numbers must run without gap or repeat: rows selected as 3, 5, 4 become 3,
  // 4, 5 and pass, while 3 and 5 alone, or 3, 3, 4, leave the command off.
  for (std::size_t i = 0; i < spans.size(); ++i)
    if (spans[i]->GetSubAttributeInt(L"spno", 0) != first + static_cast<int32_t>(i)) return;
  m_connectList = spans;
  state->Enable(true);
}

// Runs on the list from the last OnUpdateConnectSpan and does nothing with fewer than two spans.
// Any nonzero flag in kFlags counts as fixed data; the question comes once for the whole list, and
// a refusal leaves list and selection as they were.
void CNetGrid::OnConnectSpan() {
  if (m_connectList.size() < 2 || Doc() == nullptr) return;
  static constexpr const wchar_t* kFlags[] = {
      L"minstepfixflg",  L"newglfixflg",      L"oldglfixflg",      L"secrecfixflg",    L"slantfixflg",
      L"upperinvfixflg", L"lowerinvfixflg",   L"uppercoverfixflg", L"lowercoverfixflg", L"subsecfaifixflg",
      L"spoutminusfix",  L"spinminusfix",     L"spareafix",        L"splengthfix"};
  IdList ids;
  bool asked = false;
  for (const CSpan* span : m_connectList) {
    const bool fixedData =
        std::any_of(std::begin(kFlags), std::end(kFlags), [span](const wchar_t* f) { return span->GetSubAttributeInt(f, 0) != 0; });
    if (fixedData && !asked) {
      if (Ask(IDS_NET_CONNECT_FIXED_SPANS, IDS_NET_CONFIRMATION, nullptr, MsgButtons::YesNo) != MsgResult::Yes) return;
      asked = true;
    }
    ids.push_back(NetSpanId(span));
  }
  ClearSelections();
  doc::CHxDoc& doc = *Doc();
  CObjectManager& store = *doc.GetObjectManager();
  IdList removed, changed;
  // The rows by id, taken before the document deletes what it joins.
  std::unordered_map<int32_t, const CSpan*> joined;
  for (const CSpan* span : m_connectList) joined.emplace(NetSpanId(span), span);
  // The list holds plain record pointers that the join may leave dangling, so it is emptied first.
  // Even if ConnectSpan fails, another attempt needs a new update pass.
  m_connectList.clear();
  if (!doc.Network().ConnectSpan(Sender(), ids, removed, changed)) return;
  for (const int32_t id : removed) {
    const auto it = joined.find(id);
    const long row = it != joined.end() ? RowOfRecord(it->second) : -1;
    if (row >= 0) DeleteRow(row);
    // Only a record the document left standing is deleted, so each joined span goes once.
    if (store.GetSpanObjectOriginal(id) != nullptr) doc.Network().DeleteSpan(Sender(), id);
  }
  for (const int32_t id : changed) {
    const long row = RowOfRecord(store.GetSpanObjectOriginal(id));
    if (row < 0) continue;
    RefreshRow(row, 0, false, {}, true);
    RedrawRow(row);
  }
}

// A cell inside the selection keeps it, so a menu command can act on all selected rows; a cell
// outside drops the selection and takes the cursor. Positions outside the grid change nothing.
void CNetGrid::MoveCursorForMenu(int col, long row) {
  if (col < 0 || col >= GetNumberCols() || row < 0 || row >= GetNumberRows() || IsSelected(col, row)) return;
  ClearSelections();
  GotoCell(col, row);
}

}  // namespace dw
