// The ground-level change point grid's rules: rows per route, columns, colours and the placement
// check.
#include "app/objectgrids/glchange_grid_model.h"

#include <algorithm>
#include <cmath>

#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/objectgrids/gllateral_strings.h"
#include "base/text/format.h"
#include "entities/network/hx_points.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

namespace {

// Keeps one web's change points as a list of record pointers in m_rows and turns cell edits into
// writes on those records. Setup fills the list from the object manager, and the row methods
// insert, move or drop entries in it. A cell writer finds its point through PointAt, stores the
// value and marks the document modified; edits of the span number and the leader string also go
// out through NotifyChanged. In slave mode, edits of route, span number or distance additionally
// refresh the point's span or plan coordinates. Unacceptable input ends in Refuse before the
// record is flushed.
constexpr int32_t kGlBadSpanNo = 0x1, kGlBadDistance = 0x2;
constexpr uint32_t kGlSubLeader = 5, kGlSubSpanNumber = 6;

// Column keys have the same values as the heading string ids, so key 2026 loads the text of
// IDS_GL_HEIGHT for use in a refusal message.
std::wstring GlHeading(int32_t key) { return LoadGlLateralString(static_cast<uint32_t>(key)); }

}  // namespace

std::vector<ObjectColumn> GlChangeColumnSet() {
  static const PointColumnSpec kSpecs[] = {{kColGlOrder, true, 0, false},     {kColGlRoute, false, 0, false},
                                           {kColGlSpan, true, 0, false},      {kColGlDirection, false, 0, false},
                                           {kColGlDistance, true, 4, true},   {kColGlHeightStd, false, 0, false},
                                           {kColGlHeight, true, 4, true},     {kColGlClass, false, 0, false},
                                           {kColGlGap, true, 4, true},        {kColGlLeader, false, 0, false},
                                           {kColGlStation, false, 0, false}};
  std::vector<ObjectColumn> columns;
  for (const PointColumnSpec& spec : kSpecs) {
    ObjectColumn column = PointColumn(spec, static_cast<int32_t>(IDS_GL_UNIT_M), GlChangeListId(spec.key) != 0);
    // The order is maintained by the row methods and a list is changed by picking an item, so
    // neither takes typed text. ToColAttributes drops the read-only mark again for lists to keep
    // them selectable.
    column.readOnly = spec.key == kColGlOrder || column.dropList;
    columns.push_back(column);
  }
  return columns;
}

// The result 0 doubles as the test for "not a list": GlChangeColumnSet compares with it to decide
// which columns become drop lists.
uint32_t GlChangeListId(int32_t key) {
  switch (key) {
    case kColGlDirection: return IDS_GL_LIST_DIRECTION;
    case kColGlHeightStd: return IDS_GL_LIST_HEIGHT_STD;
    case kColGlClass: return IDS_GL_LIST_CLASS;
    default: return 0;
  }
}

CGlChangeGridModel::CGlChangeGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender)
    : CPointGridModelBase(doc, webId, sender) {}

long CGlChangeGridModel::Setup() {
  // Rows and cached spans are dropped before the store is tested, so a document without a store
  // leaves an empty grid and not the previous rows.
  m_rows.clear();
  DropSpanCache();
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return 0;
  RecordPtrList<CGlChange> points;
  store->GetGlChangeObjectListFromWeb(m_webId, points);
  m_rows = ByOrder(points);
  // Renumbering closes gaps in the records themselves: orders 2, 5, 9 become 1, 2, 3.
  for (long row = 0; row < GetRowCount(); ++row) SetRowOrder(row, static_cast<int32_t>(row) + 1);
  return GetRowCount();
}

// The range check for the whole class: a row below 0 or past the end gives null, and the callers
// test for that instead of checking the row themselves.
CGlChange* CGlChangeGridModel::PointAt(long row) const {
  return row >= 0 && row < GetRowCount() ? m_rows[static_cast<std::size_t>(row)] : nullptr;
}

int32_t CGlChangeGridModel::IdAt(long row) const {
  return PointAt(row) != nullptr ? static_cast<int32_t>(PointAt(row)->GetObjectId()) : 0;
}

int32_t CGlChangeGridModel::RouteOfRow(long row) const {
  return PointAt(row) != nullptr ? static_cast<int32_t>(PointAt(row)->GetRouteId()) : 0;
}

// Linear search over existing rows, so the 0 that IdAt gives for a missing row cannot produce a
// match here.
long CGlChangeGridModel::RowOfPoint(int32_t id) const {
  for (long row = 0; row < GetRowCount(); ++row)
    if (IdAt(row) == id) return row;
  return -1;
}

void CGlChangeGridModel::SetRowOrder(long row, int32_t order) {
  if (CGlChange* point = PointAt(row)) point->WriteSubAttributeInt(L"order", order);
}

int32_t CGlChangeGridModel::CheckPlacement(CGlChange* point, int32_t routeId, int32_t spanNumber, CSpan** span) {
  // Cleared before the null test, so the caller gets a defined result on the early return too.
  if (span != nullptr) *span = nullptr;
  if (point == nullptr) return 0;
  // A span number outside the route finds no span for a change point.
  m_doc.Network().CheckPositionOnRoute(kGlChangeKind, point, spanNumber, span, routeId, false);
  // The result is read from the point's status after the check, with unrelated bits masked out: a
  // status of 0x6 returns 0x2, a bad distance alone.
  return point->GetStatus() & (kGlBadSpanNo | kGlBadDistance);
}

void CGlChangeGridModel::NotifyChanged(CGlChange* point, uint32_t subKind) {
  // The wrapper lives on the stack, so a receiver of the hint can use the pointer during the
  // broadcast but must not keep it.
  const CHxGlChange wrapper(point);
  m_doc.BroadcastHint(m_sender, doc::kHintChanged | doc::kHintGlChange, &wrapper);
  // The sub-kind travels in the top byte: the leader's 5 becomes 0x05000000, combined with the
  // hint bits below it.
  m_doc.NotifyObjectChange(m_sender, (subKind << 24) | doc::kHintChanged | doc::kHintGlChange, point, 0);
}

void CGlChangeGridModel::ResolveSlaveSpan(CGlChange* point) {
  if (point == nullptr) return;
  const auto route = static_cast<int32_t>(point->GetRouteId());
  double offset = 0;
  int32_t span = m_doc.Network().LocateOnRoute(point->GetSubAttributeDouble(L"glindist", 0.0), route,
                                     point->GetSubAttributeInt(L"glspannum", 0), offset);
  // With no span at that distance the point is attached to the first span in the sorted list, and
  // gets id 0 when the route has no spans.
  if (span == 0) {
    const std::vector<int32_t>& spans = SortedSpans(route);
    span = spans.empty() ? 0 : spans.front();
  }
  // The span id is stored first because the coordinate update receives just the point's id and can
  // learn of the new span through the record alone.
  point->WriteSubAttribute(L"glspanid", FormatW(L"%d", span));
  m_doc.Calc().UpdateGlChangeXY(static_cast<int32_t>(point->GetObjectId()));
}

// ---- cells

std::wstring CGlChangeGridModel::CellText(long row, int32_t key) {
  CGlChange* point = PointAt(row);
  if (point == nullptr) return {};
  // For the list columns direction, height standard and class the text is the stored item index,
  // such as "1", and not the item's wording.
  switch (key) {
    case kColGlOrder: return point->GetSubAttribute(L"order");
    case kColGlRoute: return m_doc.Network().GetRoutenum(static_cast<int32_t>(point->GetRouteId()));
    case kColGlSpan: return std::to_wstring(point->GetSubAttributeInt(L"glspannum", 0));
    case kColGlDirection: return std::to_wstring(point->GetSubAttributeInt(L"gldistdir", 0));
    case kColGlDistance: return point->GetSubAttribute(L"glindist");
    case kColGlHeightStd: return std::to_wstring(point->GetSubAttributeInt(L"glhilevel", 0));
    case kColGlHeight: return point->GetSubAttribute(L"glinhi");
    case kColGlClass: return std::to_wstring(point->GetSubAttributeInt(L"gltype", 0));
    case kColGlGap: return point->GetSubAttribute(L"glgap");
    case kColGlLeader: return point->GetSubAttribute(L"glouttext");
    case kColGlStation: return point->GetSubAttribute(L"glstationno");
    default: return {};
  }
}

GlCellLook CGlChangeGridModel::CellLook(long row, int32_t key) {
  GlCellLook look;
  CGlChange* point = PointAt(row);
  if (point == nullptr) return look;
  const auto route = static_cast<int32_t>(point->GetRouteId());
  // The placement check runs for these two columns alone; the others keep the background colour
  // without paying for it.
  if (key == kColGlSpan || key == kColGlDistance) {
    const int32_t bits = CheckPlacement(point, route, point->GetSubAttributeInt(L"glspannum", 0), nullptr);
    // Each column reacts to its own bit. With both bits set (0x3) the span cell turns kNg2 and the
    // distance cell kNg1.
    if (key == kColGlSpan && (bits & kGlBadSpanNo) != 0) look.colour = GlCellLook::kNg2;
    if (key == kColGlDistance && (bits & kGlBadDistance) != 0) look.colour = GlCellLook::kNg1;
  }
  if (key == kColGlStation) look.fixed = IsFixed(row);
  return look;
}

// ---- writers

bool CGlChangeGridModel::SetCellInt(long row, int32_t key, long value, bool) {
  CGlChange* point = PointAt(row);
  // True means "not refused", so a missing row or a column this writer does not handle also
  // returns true, without a write.
  if (point == nullptr || key != kColGlSpan) return true;
  const auto number = static_cast<int32_t>(value);
  if (number != point->GetSubAttributeInt(L"glspannum", 0)) {
    CSpan* span = nullptr;
    // The check gets the new number as an argument and runs before it is stored; its span result
    // supplies the id written below.
    const int32_t bits = CheckPlacement(point, static_cast<int32_t>(point->GetRouteId()), number, &span);
    point->WriteSubAttribute(L"glspannum", FormatW(L"%d", number));
    // When the number is outside the route, or no span came back, the id becomes 0 while the typed
    // number stays in glspannum.
    const int32_t spanId = (bits & kGlBadSpanNo) == 0 && span != nullptr ? static_cast<int32_t>(span->GetObjectId()) : 0;
    point->WriteSubAttribute(L"glspanid", FormatW(L"%d", spanId));
    m_doc.SetModifiedFlag();
    NotifyChanged(point, kGlSubSpanNumber);
  }
  // An out-of-range number is kept and only coloured.
  if (m_slave) ResolveSlaveSpan(point);
  return true;
}

bool CGlChangeGridModel::SetCellDouble(long row, int32_t key, double value, bool show) {
  CGlChange* point = PointAt(row);
  if (point == nullptr) return true;
  if (key == kColGlDistance) {
    // The tolerance keeps a retyped equal distance from marking the document modified: 12.5 over
    // 12.5 writes nothing.
    if (std::fabs(value - point->GetSubAttributeDouble(L"glindist", 0.0)) > 1e-10) {
      m_doc.Network().SetPositionDistance(m_sender, kGlChangeKind, point, value);
      m_doc.SetModifiedFlag();
    }
    if (m_slave) {
      // Span number 0 names no particular span, so the span itself is resolved again; with any
      // other number just the coordinates are recomputed.
      if (point->GetSubAttributeInt(L"glspannum", 0) == 0) ResolveSlaveSpan(point);
      else m_doc.Calc().UpdateGlChangeXY(static_cast<int32_t>(point->GetObjectId()));
    }
    // The returned bits are not needed here, because CellLook repeats the check when it chooses
    // the colour.
    CheckPlacement(point, static_cast<int32_t>(point->GetRouteId()), point->GetSubAttributeInt(L"glspannum", 0),
                   nullptr);
    return true;
  }
  if (key == kColGlHeight || key == kColGlGap) {
    CHxGlChange wrapper(point);
    const int ok = key == kColGlHeight ? wrapper.SetInhi(value) : wrapper.SetGap(value);
    // The setter worked on the wrapper. Returning before Flush means the refused value is not
    // flushed to the record.
    if (ok == 0) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {GlHeading(key)}), show);
    wrapper.Flush(point);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CGlChangeGridModel::SetCellText(long row, int32_t key, const std::wstring& text, bool show) {
  CGlChange* point = PointAt(row);
  if (point == nullptr) return true;
  if (key == kColGlRoute) {
    int32_t moved = 0;
    // One refusal covers two cases: an empty entry asks for a route number, any other text is
    // quoted back as not existing.
    if (!m_doc.Network().SetPositionRoutenum(m_sender, kGlChangeKind, point, text, m_webId, moved))
      return Refuse(text.empty() ? LoadGlLateralString(IDS_GL_ENTER_ROUTE)
                                 : FormatGlLateral(IDS_GL_ROUTE_MISSING, {text}),
                    show);
    m_doc.SetModifiedFlag();
    if (m_slave) ResolveSlaveSpan(point);
    return true;
  }
  if (key == kColGlLeader) {
    // The second test writes the attribute when it is absent even if the texts compare equal, so
    // clearing the cell leaves an explicit empty string.
    if (text != point->GetSubAttribute(L"glouttext") || !point->IsSubAttribute(L"glouttext")) {
      point->WriteSubAttribute(L"glouttext", text);
      m_doc.SetModifiedFlag();
      NotifyChanged(point, kGlSubLeader);
    }
    return true;
  }
  if (key == kColGlStation) {
    CHxGlChange wrapper(point);
    if (wrapper.SetStationno(text) == 0)
      return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {GlHeading(kColGlStation)}), show);
    // A point with a station number is fixed; clearing the number frees it.
    wrapper.SetGlFixflg(text.empty() ? 0 : 1);
    wrapper.Flush(point);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CGlChangeGridModel::SetCellListIndex(long row, int32_t key, int index, bool show) {
  CGlChange* point = PointAt(row);
  if (point == nullptr) return true;
  if (key == kColGlDirection) {
    // The list has two items, 0 for upstream and 1 for downstream. The check stands here because
    // SetPositionDirection is called without looking at a result.
    if (index < 0 || index > 1) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {GlHeading(key)}), show);
    m_doc.Network().SetPositionDirection(m_sender, kGlChangeKind, point, index);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (key == kColGlHeightStd || key == kColGlClass) {
    CHxGlChange wrapper(point);
    const int ok = key == kColGlHeightStd ? wrapper.SetHilevel(index) : wrapper.SetType(index);
    if (ok == 0) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {GlHeading(key)}), show);
    wrapper.Flush(point);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CGlChangeGridModel::IsFixed(long row) const {
  const CGlChange* point = PointAt(row);
  // Exactly 1 counts as fixed; a missing flag or another value reads as free.
  return point != nullptr && point->GetSubAttributeInt(L"glfixflg", 0) == 1;
}

bool CGlChangeGridModel::SetFixed(long row, bool fixed) {
  CGlChange* point = PointAt(row);
  // False tells the caller that nothing was written, which covers both a missing row and a state
  // that is already as asked.
  if (point == nullptr || IsFixed(row) == fixed) return false;
  point->WriteSubAttributeInt(L"glfixflg", fixed ? 1 : 0);
  m_doc.SetModifiedFlag();
  return true;
}

// ---- rows

CGlChange* CGlChangeGridModel::CreateRow(long row, const CGlChange* source, int32_t order) {
  CObjectManager* store = m_doc.GetObjectManager();
  // A row equal to the count is allowed and appends; the insert further down relies on this range.
  if (store == nullptr || row < 0 || row > GetRowCount()) return nullptr;
  CHxGlChange point;
  int32_t route = 0;
  if (source != nullptr) {
    // A copy carries the source's own attributes, its order included; the order argument applies
    // to the template branch alone.
    point.Copy(const_cast<CGlChange*>(source));
    route = static_cast<int32_t>(source->GetRouteId());
  } else {
    CAttributeMap defaults;
    if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"glchange", defaults)) point.Initialize(defaults);
    const CWeb* web = store->GetWebObjectOriginal(m_webId);
    route = web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
    // The web's current route may be unset or name a route that no longer exists; both cases fall
    // back to the lowest route.
    if (route == 0 || store->GetRouteObjectOriginal(route) == nullptr) route = m_doc.Network().GetLowestRouteId(m_webId);
    const std::vector<int32_t>& spans = SortedSpans(route);
    point.SetGlspanid(spans.empty() ? 0 : spans.front());
    point.SetSpannum(1);
    point.SetOrder(order);
  }
  // Without a route the method leaves before the store, the rows or the modified flag are touched.
  if (route == 0) return nullptr;
  KeyValueArray attributes;
  point.GetSubAttrib(attributes);
  CGlChange* made = store->CreateGlChange(route, attributes);
  if (made == nullptr) return nullptr;
  m_doc.SetModifiedFlag();
  m_rows.insert(m_rows.begin() + row, made);
  // Sent after the insert, so a receiver that asks this model for the new id finds its row.
  m_doc.NotifyObjectChange(m_sender, doc::kHintAdded | doc::kHintGlChange, made,
                           static_cast<int32_t>(made->GetObjectId()));
  return made;
}

int32_t CGlChangeGridModel::DeleteRow(long row) {
  CGlChange* point = PointAt(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (point == nullptr || store == nullptr) return -1;
  // Order and id are read now because the record must not be used once the store has deleted it.
  const int32_t order = point->GetSubAttributeInt(L"order", -1);
  const auto id = static_cast<int32_t>(point->GetObjectId());
  // The row goes before the record, so m_rows holds no pointer to a deleted point while the notice
  // is handled. The remaining orders are not closed up here.
  m_rows.erase(m_rows.begin() + row);
  if (store->DeleteGlChangeObject(id)) m_doc.SetModifiedFlag();
  m_doc.NotifyObjectChange(m_sender, doc::kHintRemovedById | doc::kHintGlChange, nullptr, id);
  return order;
}

bool CGlChangeGridModel::MoveRow(long row, long target) {
  if (PointAt(row) == nullptr || PointAt(target) == nullptr || row == target) return false;
  // The point leaves its row before the row goes: the record itself is never deleted.
  CGlChange* point = m_rows[static_cast<std::size_t>(row)];
  m_rows.erase(m_rows.begin() + row);
  // The target is the final index in both directions: in A B C D, moving 0 to 2 gives B C A D, and
  // moving 3 to 1 gives A D B C. The stored orders stay as they were; SetRowOrder writes them.
  m_rows.insert(m_rows.begin() + target, point);
  return true;
}

long CGlChangeGridModel::AppendPoint(CGlChange* point) {
  if (point == nullptr) return -1;
  // A point already listed is turned away, so handling the same addition twice makes one row.
  if (RowOfPoint(static_cast<int32_t>(point->GetObjectId())) >= 0) return -1;
  const auto order = static_cast<int32_t>(GetRowCount()) + 1;
  for (CGlChange* other : m_rows) {
    const int32_t at = other->GetSubAttributeInt(L"order", 0);
    // Makes room when orders have gaps: with 1, 2, 4 the new point takes 4 and the old 4 becomes
    // 5. With 1, 2, 3 nothing shifts.
    if (at >= order) other->WriteSubAttributeInt(L"order", at + 1);
  }
  m_rows.push_back(point);
  point->WriteSubAttributeInt(L"order", order);
  return GetRowCount() - 1;
}

void CGlChangeGridModel::RemoveRow(long row) {
  CGlChange* point = PointAt(row);
  if (point == nullptr) return;
  const int32_t order = point->GetSubAttributeInt(L"order", 0);
  m_rows.erase(m_rows.begin() + row);
  for (CGlChange* other : m_rows) {
    const int32_t at = other->GetSubAttributeInt(L"order", 0);
    // Removing order 2 from 1, 2, 3, 4 turns 3 and 4 into 2 and 3.
    if (at >= order) other->WriteSubAttributeInt(L"order", at - 1);
  }
}

int CGlChangeGridModel::AutoGenerateStrings(const std::vector<long>& rows) {
  int changed = 0;
  std::vector<long> seen;
  for (const long row : rows) {
    // A repeated row is handled once. For rows 3, 3, 9 in a grid of five, row 3 is processed once
    // and 9 has no point, so the result is at most 1.
    if (std::find(seen.begin(), seen.end(), row) != seen.end()) continue;
    seen.push_back(row);
    CGlChange* point = PointAt(row);
    if (point == nullptr) continue;
    std::wstring note;
    if (!m_doc.Network().ResolveGlChangeNote(IdAt(row), note)) continue;
    // An unchanged text is neither written nor counted, so the result is the number of strings
    // that really changed.
    if (note == point->GetSubAttribute(L"glouttext")) continue;
    point->WriteSubAttribute(L"glouttext", note);
    m_doc.SetModifiedFlag();
    NotifyChanged(point, kGlSubLeader);
    ++changed;
  }
  return changed;
}

}  // namespace dw::objectgrids
