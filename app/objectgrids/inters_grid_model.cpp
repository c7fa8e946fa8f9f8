// The underground-facility grid's rules: one row per crossing, its columns, colours and placement
// checks.
#include "app/objectgrids/inters_grid_model.h"

#include <algorithm>
#include <cmath>

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/objectgrids/inters_strings.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"
#include "records/base/pipe_object.h"
#include "keeper/files/ob_def_manager.h"

namespace dw::objectgrids {

namespace {

// Keeps the rows of the underground-facility grid and carries out the reading, checking and
// writing behind its cells. Setup resolves each crossing of the web to its route, span and
// facility and stores the record pointers in m_rows; a row without a facility is a sewer crossing,
// and many rules branch on that. Writers change a record, usually through a wrapper that is
// flushed back, then mark the document modified. Placement errors are kept as status bits on the
// crossing, set by CheckPlacement and read by the colours and messages. Creating or deleting a row
// changes the store and m_rows together, so row pointers must not be held across such a call.
constexpr int32_t kBadSpanNo = 0x1, kBadDistance = 0x2;
// Sub-kinds of a crossing's change notice besides the document's own.
constexpr uint32_t kSubLeaderOrClass = 5, kSubSpanNumber = 6;
// Maps the list index to the stored code. Example: index 1 is stored as 4, and a stored 1 is shown
// as index 2.
constexpr int32_t kHeightCodes[] = {0, 4, 1, 2, 3};

bool IsListColumn(int32_t key) { return IntersListId(key) != 0; }

std::wstring Number(double value, int32_t decimals) { return FormatW(L"%.*f", decimals, value); }

}  // namespace

// Builds the columns in display order from one table. The slave flag changes which columns are
// read-only, not which columns exist.
std::vector<ObjectColumn> IntersColumnSet(bool slave) {
  static const PointColumnSpec kSpecs[] = {
      {kColItOrder, true, 0, false},      {kColItRoute, false, 0, false},    {kColItSpan, true, 0, false},
      {kColItDirection, false, 0, false}, {kColItDistance, true, 4, true},   {kColItHeightStd, false, 0, false},
      {kColItHeight, true, 4, true},      {kColItClass, false, 0, false},    {kColItShape, false, 0, false},
      {kColItWidth, false, 4, true},      {kColItPipeHeight, true, 4, true}, {kColItLines, true, 0, false},
      {kColItRows, true, 0, false},       {kColItUpperGap, true, 4, true},   {kColItLowerGap, true, 4, true},
      {kColItWidthDef, false, 0, false},  {kColItDesignDef, false, 0, false}, {kColItRefStd, false, 0, false},
      {kColItDrawing, false, 0, false},   {kColItLeader, false, 0, false}};
  std::vector<ObjectColumn> columns;
  for (const PointColumnSpec& spec : kSpecs) {
    ObjectColumn column = PointColumn(spec, static_cast<int32_t>(IDS_IT_UNIT_M), IsListColumn(spec.key));
    // Drop-list columns are marked read-only along with the order; their choices reach the model
    // through SetCellListIndex instead of as typed text. In slave mode the route and span columns
    // are locked as well.
    column.readOnly = spec.key == kColItOrder || column.dropList ||
                      (slave && (spec.key == kColItRoute || spec.key == kColItSpan));
    columns.push_back(column);
  }
  return columns;
}

// Zero means the column has no list, which is also how IsListColumn tells the two sorts apart. The
// two consider flags share one list.
uint32_t IntersListId(int32_t key) {
  switch (key) {
    case kColItDirection: return IDS_IT_LIST_DIRECTION;
    case kColItHeightStd: return IDS_IT_LIST_HEIGHT_STD;
    case kColItClass: return IDS_IT_LIST_CLASS;
    case kColItShape: return IDS_IT_LIST_SHAPE;
    case kColItWidthDef:
    case kColItDesignDef: return IDS_IT_LIST_CONSIDER;
    case kColItRefStd: return IDS_IT_LIST_REF_STD;
    case kColItDrawing: return IDS_IT_LIST_DRAWING;
    default: return 0;
  }
}

// An index outside 0 to 4 gives -1, which is not among the stored codes.
int32_t HeightStandardCode(int index) { return index >= 0 && index < 5 ? kHeightCodes[index] : -1; }

// The reverse of HeightStandardCode; -1 for a code that is not in the table, which the caller has
// to deal with.
int HeightStandardIndex(int32_t code) {
  for (int index = 0; index < 5; ++index)
    if (kHeightCodes[index] == code) return index;
  return -1;
}

CIntersGridModel::CIntersGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender)
    : CPointGridModelBase(doc, webId, sender) {}

// Gives 0 if the network leaves the type unset.
int32_t CIntersGridModel::DisposalType() const {
  int32_t type = 0;
  m_doc.Network().GetWebDisposalType(m_webId, type);
  return type;
}

// Rebuilds the rows from the store and returns how many are shown. The old rows and the span cache
// go first, so nothing from an earlier state is mixed in.
long CIntersGridModel::Setup() {
  m_rows.clear();
  m_leftOut = 0;
  DropSpanCache();
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return 0;
  RecordPtrList<CIntPos> points;
  store->GetIntPosObjectListFromWeb(m_webId, points);
  for (CIntPos* point : ByOrder(points)) {
    Row row;
    row.point = point;
    int32_t facility = 0, span = 0;
    m_doc.Network().ResolveIntPosSpan(point, &row.route, &facility, &span);
    // A null facility is what marks the row as a sewer crossing from here on.
    row.facility = facility != 0 ? store->GetIntersObjectOriginal(facility) : nullptr;
    row.span = span != 0 ? store->GetSpanObjectOriginal(span) : nullptr;
    // What the crossing crosses: a facility, else a sewer span; anything else is not shown.
    const auto first = static_cast<int32_t>(point->GetObj1Id()), second = static_cast<int32_t>(point->GetObj2Id());
    // The route may be either of the crossing's two objects, so the other one is whichever is not
    // the route.
    const int32_t other = first == row.route ? second : first;
    const bool crossesSpan = store->GetSpanObjectOriginal(other) != nullptr;
    // A sewer row takes its heading from row.span, so it needs that record as well as a crossed
    // object that really is a span.
    if (row.route == 0 || (row.facility == nullptr && (!crossesSpan || row.span == nullptr))) {
      ++m_leftOut;
      continue;
    }
    m_rows.push_back(row);
    // Orders are renumbered from 1 without gaps over the rows shown. Example: stored orders 1, 4,
    // 7 with the middle crossing left out become 1 and 2.
    SetRowOrder(static_cast<long>(m_rows.size()) - 1, static_cast<int32_t>(m_rows.size()));
  }
  if (m_leftOut > 0) Report(FormatInters(IDS_IT_LEFT_OUT, {std::to_wstring(m_leftOut)}), true);
  return GetRowCount();
}

// The bounds check the other accessors rely on: null for a row outside the model, including the
// grid's placeholder row 0 when there are no rows. The pointer leads into m_rows and is void once
// a row is inserted or erased.
const CIntersGridModel::Row* CIntersGridModel::RowAt(long row) const {
  return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}

CIntPos* CIntersGridModel::PointAt(long row) const { return RowAt(row) ? RowAt(row)->point : nullptr; }
CInters* CIntersGridModel::FacilityAt(long row) const { return RowAt(row) ? RowAt(row)->facility : nullptr; }
// The facility takes precedence; a sewer row, having none, is headed by its span.
CPipeObject* CIntersGridModel::HeadingAt(long row) const {
  const Row* r = RowAt(row);
  if (r == nullptr) return nullptr;
  return r->facility != nullptr ? static_cast<CPipeObject*>(r->facility) : static_cast<CPipeObject*>(r->span);
}
// False for a row that does not exist, so false alone does not prove that there is a facility.
bool CIntersGridModel::IsSewerRow(long row) const { return RowAt(row) != nullptr && RowAt(row)->facility == nullptr; }
int32_t CIntersGridModel::IdAt(long row) const {
  return PointAt(row) != nullptr ? static_cast<int32_t>(PointAt(row)->GetObjectId()) : 0;
}
int32_t CIntersGridModel::RouteOfRow(long row) const { return RowAt(row) ? RowAt(row)->route : 0; }

// Searches by the crossing's id; -1 if no row shows it.
long CIntersGridModel::RowOfPoint(int32_t id) const {
  for (long row = 0; row < GetRowCount(); ++row)
    if (IdAt(row) == id) return row;
  return -1;
}

// The order is kept twice, on the crossing and on its facility, and both are written here so that
// they agree. A sewer row has it on the crossing alone; the span is not touched.
void CIntersGridModel::SetRowOrder(long row, int32_t order) {
  const Row* r = RowAt(row);
  if (r == nullptr) return;
  r->point->WriteSubAttributeInt(L"order", order);
  if (r->facility != nullptr) r->facility->WriteSubAttributeInt(L"order", order);
}

// Takes rows out of the model and closes the gaps in the order; the records themselves are not
// deleted here.
int CIntersGridModel::RemoveRowsOfRoute(int32_t routeId) {
  int removed = 0;
  // Runs from the end, so that erasing a row does not move those still to be visited.
  for (long row = GetRowCount() - 1; row >= 0; --row) {
    if (m_rows[static_cast<std::size_t>(row)].route != routeId) continue;
    const int32_t order = m_rows[static_cast<std::size_t>(row)].point->GetSubAttributeInt(L"order", 0);
    m_rows.erase(m_rows.begin() + row);
    ++removed;
    // The gap is closed after each removal. Example: with orders 1 to 4 and the rows 2 and 3 on
    // the route, removing 3 turns 4 into 3, and removing 2 then turns that into 2.
    for (long other = 0; other < GetRowCount(); ++other) {
      const int32_t at = PointAt(other)->GetSubAttributeInt(L"order", 0);
      if (at >= order) SetRowOrder(other, at - 1);
    }
  }
  return removed;
}

int32_t CIntersGridModel::CheckPlacement(CIntPos* point, int32_t routeId, int32_t spanNumber, CSpan** span) {
  // Cleared first, so that the caller does not read an old pointer when no span is found.
  if (span != nullptr) *span = nullptr;
  if (point == nullptr) return 0;
  // The document's one placement rule; a span number outside the route finds no span here.
  m_doc.Network().CheckPositionOnRoute(kIntPosKind, point, spanNumber, span, routeId, false);
  // The outcome is read from the crossing's status. Other status bits are masked out, so a result
  // of zero means that both span number and distance fit.
  return point->GetStatus() & (kBadSpanNo | kBadDistance);
}

// Sends the change in two forms: a broadcast with a wrapper, and a notice with the record itself.
// The sub-kind sits in the top byte of the notice, so 6 becomes 0x06000000 beside the hint bits.
// The wrapper is a local object and ends with this call.
void CIntersGridModel::NotifyChanged(CIntPos* point, uint32_t subKind) {
  const CHxIntPos wrapper(point);
  m_doc.BroadcastHint(m_sender, doc::kHintChanged | doc::kHintIntPos, &wrapper);
  m_doc.NotifyObjectChange(m_sender, (subKind << 24) | doc::kHintChanged | doc::kHintIntPos, point, 0);
}

// ---- cells

std::wstring CIntersGridModel::CellText(long row, int32_t key) {
  // Drop-list columns answer with a list index in digits, the others with the text to be shown. A
  // missing row or an unknown key gives an empty text.
  const Row* r = RowAt(row);
  if (r == nullptr) return {};
  CIntPos* point = r->point;
  const CInters* facility = r->facility;
  // In these lists index 0 stands for a set flag: a stored 1 gives "0", anything else, a missing
  // attribute included, gives "1". SetCellListIndex turns it back with 1 - index.
  auto flagIndex = [point](const wchar_t* name) { return std::to_wstring(point->GetSubAttributeInt(name, 0) == 1 ? 0 : 1); };
  switch (key) {
    case kColItOrder: return point->GetSubAttribute(L"order");
    case kColItRoute: return r->route != 0 ? m_doc.Network().GetRoutenum(r->route) : std::wstring();
    case kColItSpan: return std::to_wstring(point->GetSubAttributeInt(L"ipspannum", 0));
    case kColItDirection: return std::to_wstring(point->GetSubAttributeInt(L"ipdistdir", 0));
    case kColItDistance: return point->GetSubAttribute(L"ipindist");
    // A code outside the table would give -1, which is no list entry, so it is shown as the first
    // one.
    case kColItHeightStd: return std::to_wstring(std::max(0, HeightStandardIndex(point->GetSubAttributeInt(L"iphilevel", 0))));
    case kColItHeight: return point->GetSubAttribute(L"ipinhi");
    case kColItUpperGap: return point->GetSubAttribute(L"iptgap");
    case kColItLowerGap: return point->GetSubAttribute(L"ipbgap");
    case kColItLeader: return point->GetSubAttribute(L"ipouttext");
    case kColItWidthDef: return flagIndex(L"widthdefflg");
    case kColItDesignDef: return flagIndex(L"ipprofiledefflg");
    case kColItDrawing: return flagIndex(L"ipdrawflg");
    case kColItRefStd: return std::to_wstring(point->GetSubAttributeInt(L"defbase", 0));
    case kColItClass:
      // A sewer span stores no facility class, so the index is derived from the web's disposal
      // type: type 2 gives 1, other types give 2.
      if (facility == nullptr) return DisposalType() == 2 ? L"1" : L"2";
      return std::to_wstring(facility->GetSubAttributeInt(L"ittype", 0));
    case kColItShape: return facility != nullptr ? std::to_wstring(facility->GetSubAttributeInt(L"shape", 0)) : L"0";
    case kColItWidth: {
      // On a sewer row the width column shows the name of the span's section record.
      if (facility == nullptr) return r->span != nullptr ? r->span->GetSubAttribute(L"spsecrecname") : std::wstring();
      const std::wstring width = facility->GetSubAttribute(L"inwidth");
      // With shape 0 the width is a code and must stay as text. Other shapes hold a number, which
      // is shown with fixed decimals, or as zero if it cannot be read.
      if (facility->GetSubAttributeInt(L"shape", 0) == 0) return width;
      double value = 0;
      return Number(zun_strtod(width.c_str(), value) ? value : 0.0, kIntersSizeDecimals);
    }
    case kColItPipeHeight: {
      const int32_t shape = facility != nullptr ? facility->GetSubAttributeInt(L"shape", 0) : 0;
      // The height applies to shapes 3 and 4; the rest show zero whatever the record holds.
      if (facility == nullptr || (shape != 3 && shape != 4)) return Number(0.0, kIntersSizeDecimals);
      double value = 0;
      return Number(zun_strtod(facility->GetSubAttribute(L"inheight").c_str(), value) ? value : 0.0,
                    kIntersSizeDecimals);
    }
    // A sewer crossing counts as a single pipe, one line by one row.
    case kColItLines: return facility != nullptr ? facility->GetSubAttribute(L"itcol") : L"1";
    case kColItRows: return facility != nullptr ? facility->GetSubAttribute(L"itrow") : L"1";
    default: return {};
  }
}

// Works out a cell's state from the row's records on each call, so nothing has to be kept in step
// when a shape or flag changes. A missing row gets the default look.
IntersCellLook CIntersGridModel::CellLook(long row, int32_t key) {
  IntersCellLook look;
  const Row* r = RowAt(row);
  if (r == nullptr) return look;
  const bool sewer = r->facility == nullptr;
  auto fixed = [&look]() {
    look.readOnly = true;
    look.grey = true;
  };
  switch (key) {
    case kColItOrder: look.readOnly = true; break;
    case kColItRoute:
      if (m_slave) fixed();
      break;
    case kColItSpan:
      if (m_slave) fixed();
      // The check is run again instead of trusting the old status, because the route or its spans
      // may have changed since. It updates the crossing's status as it goes.
      if (CheckPlacement(r->point, r->route, r->point->GetSubAttributeInt(L"ipspannum", 0), nullptr) & kBadSpanNo)
        look.colour = IntersCellLook::kNg2;
      break;
    case kColItDistance:
      // Tests its own bit, so a wrong distance colours this cell and leaves the span cell to the
      // span number.
      if (CheckPlacement(r->point, r->route, r->point->GetSubAttributeInt(L"ipspannum", 0), nullptr) & kBadDistance)
        look.colour = IntersCellLook::kNg1;
      break;
    case kColItHeightStd:
    case kColItShape:
    case kColItLines:
    case kColItRows:
      if (sewer) fixed();
      break;
    case kColItClass:
      if (sewer || m_slave) fixed();
      break;
    case kColItWidth:
      // The section of such a span is fixed. SetCellText, SetPipeCode and TakesPipeCode test the
      // same flag and have to change together with this line.
      if (sewer && r->span != nullptr && r->span->GetSubAttributeInt(L"secrecfixflg", 0) != 0) fixed();
      break;
    case kColItPipeHeight: {
      const int32_t shape = sewer ? 0 : r->facility->GetSubAttributeInt(L"shape", 0);
      // Must name the same shapes as CellText, or a height shown as zero could be edited.
      if (sewer || (shape != 3 && shape != 4)) fixed();
      break;
    }
    default: break;
  }
  return look;
}

bool CIntersGridModel::HasBreakMark(long row) {
  const Row* r = RowAt(row);
  if (r == nullptr || r->route == 0) return false;
  int32_t span = 0;
  // Resolved anew rather than taken from the row's span pointer, so the mark follows the crossing
  // when its position changes.
  m_doc.Network().ResolveIntPosSpan(r->point, nullptr, nullptr, &span);
  const CSpan* record = span != 0 ? m_doc.GetObjectManager()->GetSpanObjectOriginal(span) : nullptr;
  return record != nullptr && record->GetSubAttributeInt(L"breakflg", 0) != 0;
}

// Finds the span whose break flag is to be toggled. Null means there is none; with report set, a
// missing route is also announced to the user.
CSpan* CIntersGridModel::FindBreakSpan(long row, bool report) {
  const Row* r = RowAt(row);
  if (r == nullptr) return nullptr;
  int32_t route = 0, span = 0;
  m_doc.Network().ResolveIntPosSpan(r->point, &route, nullptr, &span);
  if (route == 0) {
    if (report) Report(LoadIntersString(IDS_IT_NO_BREAK_SPAN), true);
    return nullptr;
  }
  // A misplaced crossing is announced too, but does not end the search: the span that was resolved
  // is still returned. The bits are those left by the last placement check.
  if (report && (r->point->GetStatus() & (kBadSpanNo | kBadDistance)) != 0)
    Report(LoadIntersString(IDS_IT_NO_BREAK_SPAN), true);
  return span != 0 ? m_doc.GetObjectManager()->GetSpanObjectOriginal(span) : nullptr;
}

// ---- writers

bool CIntersGridModel::SetCellInt(long row, int32_t key, long value, bool show) {
  // A missing row is answered with true, which counts as nothing refused and brings up no message.
  const Row* r = RowAt(row);
  if (r == nullptr) return true;
  CIntPos* point = r->point;
  if (key == kColItSpan) {
    const auto number = static_cast<int32_t>(value);
    // Entering the stored number again writes nothing and sends no notice, though the range check
    // below still reports a bad number.
    if (number != point->GetSubAttributeInt(L"ipspannum", 0)) {
      CSpan* span = nullptr;
      // Checked before writing, because the check also delivers the span whose id is stored beside
      // the number. Example: span number 9 on a route of five spans is stored as number 9 with
      // span id 0.
      CheckPlacement(point, r->route, number, &span);
      point->WriteSubAttribute(L"ipspannum", FormatW(L"%d", number));
      point->WriteSubAttribute(L"ipspanid",
                               FormatW(L"%d", span != nullptr ? static_cast<int32_t>(span->GetObjectId()) : 0));
      m_doc.SetModifiedFlag();
      NotifyChanged(point, kSubSpanNumber);
    }
    // A wrong number is reported but kept, so the result is still true and the cell is coloured
    // instead of being set back.
    if (point->GetStatus() & kBadSpanNo)
      Report(FormatInters(IDS_IT_RANGE, {LoadIntersString(IDS_IT_SPAN), LoadIntersString(IDS_IT_ZERO),
                                         LoadIntersString(IDS_IT_SPAN_COUNT)}),
             show);
    return true;
  }
  if (key == kColItLines || key == kColItRows) {
    if (r->facility == nullptr)
      return Refuse(FormatInters(IDS_IT_INVALID_FOR, {LoadIntersString(static_cast<uint32_t>(key))}), show);
    // The wrapper works on its own values until the flush. If SetCol or SetRow returns 0, the
    // method leaves before that, and the facility keeps its old count.
    CHxInters wrapper(r->facility);
    const int ok = key == kColItLines ? wrapper.SetCol(static_cast<int32_t>(value))
                                      : wrapper.SetRow(static_cast<int32_t>(value));
    if (ok == 0) return Refuse(FormatInters(IDS_IT_INVALID_FOR, {LoadIntersString(static_cast<uint32_t>(key))}), show);
    wrapper.Flush(r->facility);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CIntersGridModel::SetCellDouble(long row, int32_t key, double value, bool show) {
  const Row* r = RowAt(row);
  if (r == nullptr) return true;
  CIntPos* point = r->point;
  if (key == kColItDistance) {
    // The document writes the distance, moves the crossing to the span it now lies on (span
    // number 0) and sends the notices.
    if (std::fabs(value - point->GetSubAttributeDouble(L"ipindist", 0.0)) > 1e-10) {
      // Reached when the distance differs by more than 1e-10, so confirming an unchanged cell does
      // not mark the document modified.
      m_doc.Network().SetPositionDistance(m_sender, kIntPosKind, point, value);
      m_doc.SetModifiedFlag();
    }
    // Run even for an unchanged distance, with the span number read again since the move may have
    // changed it. The grid takes its colours from the result.
    CheckPlacement(point, r->route, point->GetSubAttributeInt(L"ipspannum", 0), nullptr);
    return true;
  }
  if (key == kColItHeight || key == kColItUpperGap || key == kColItLowerGap) {
    CHxIntPos wrapper(point);
    if (key == kColItHeight) wrapper.SetInhi(value);
    else if (key == kColItUpperGap) wrapper.SetTGap(value);
    else wrapper.SetBGap(value);
    wrapper.Flush(point);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (key == kColItPipeHeight) {
    if (r->facility == nullptr)
      return Refuse(FormatInters(IDS_IT_INVALID_FOR, {LoadIntersString(IDS_IT_PIPE_HEIGHT)}), show);
    double rounded = 0;
    std::wstring text;
    // The number is written out with 13 decimals and read back at the column's precision; the text
    // this yields is what gets stored, so record and cell show the same digits.
    if (!zun_get_double(FormatW(L"%.*f", 13, value).c_str(), kIntersSizeDecimals, rounded, true, &text))
      return Refuse(LoadIntersString(IDS_IT_INVALID), show);
    CHxInters wrapper(r->facility);
    wrapper.SetInheight(text);
    wrapper.Flush(r->facility);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CIntersGridModel::SetCellText(long row, int32_t key, const std::wstring& text, bool show) {
  const Row* r = RowAt(row);
  if (r == nullptr) return true;
  CIntPos* point = r->point;
  if (key == kColItRoute) {
    int32_t moved = 0;
    // The document looks the route number up within this web and moves the crossing. On failure
    // nothing in the row is changed, and the message tells an empty entry from an unknown number.
    if (!m_doc.Network().SetPositionRoutenum(m_sender, kIntPosKind, point, text, m_webId, moved)) {
      return Refuse(text.empty() ? LoadIntersString(IDS_IT_ENTER_ROUTE) : FormatInters(IDS_IT_ROUTE_MISSING, {text}),
                    show);
    }
    // The route (and with it the span) may have changed: resolve the row again.
    Row& changed = m_rows[static_cast<std::size_t>(row)];
    int32_t span = 0;
    m_doc.Network().ResolveIntPosSpan(point, &changed.route, nullptr, &span);
    // A sewer row keeps its span pointer, since that record is its heading.
    if (changed.facility != nullptr) changed.span = m_doc.GetObjectManager()->GetSpanObjectOriginal(span);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (key == kColItLeader) {
    // The second test lets an empty text be written to a record that has no such attribute yet,
    // which comparing the texts alone would take for unchanged.
    if (text != point->GetSubAttribute(L"ipouttext") || !point->IsSubAttribute(L"ipouttext")) {
      point->WriteSubAttribute(L"ipouttext", text);
      m_doc.SetModifiedFlag();
      NotifyChanged(point, kSubLeaderOrClass);
    }
    return true;
  }
  if (key == kColItWidth) {
    if (r->facility == nullptr) {
      // A fixed section is left as it is without a message; the cell is read-only in that case
      // anyway.
      if (r->span == nullptr || r->span->GetSubAttributeInt(L"secrecfixflg", 0) != 0) return true;
      // On a sewer row the width belongs to the span, so this edit changes the span record itself
      // and not just the crossing.
      CHxSpan wrapper(r->span);
      if (wrapper.SetSpsecrecname(text) == 0)
        return Refuse(FormatInters(IDS_IT_INVALID_FOR, {LoadIntersString(IDS_IT_WIDTH)}), show);
      wrapper.Flush(r->span);
      m_doc.SetModifiedFlag();
      return true;
    }
    CHxInters wrapper(r->facility);
    std::wstring stored = text;
    // Shape 0 takes the text unchanged as a code; the other shapes need a number.
    if (wrapper.GetShape() != 0) {
      double value = 0;
      // The whole typed text is read: what is no number is refused, so that the cell and the
      // record never disagree.
      std::wstring plain;
      if (!dw::ReadTypedNumber(text, false, plain) ||
          !zun_get_double(plain.c_str(), kIntersSizeDecimals, value, true, &stored))
        return Refuse(LoadIntersString(IDS_IT_INVALID), show);
    }
    if (wrapper.SetInwidth(stored) == 0)
      return Refuse(FormatInters(IDS_IT_INVALID_FOR, {LoadIntersString(IDS_IT_WIDTH)}), show);
    wrapper.Flush(r->facility);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CIntersGridModel::SetCellListIndex(long row, int32_t key, int index, bool show) {
  const Row* r = RowAt(row);
  if (r == nullptr) return true;
  CIntPos* point = r->point;
  // Column keys double as string ids, so the key alone gives the heading to name in a message.
  const auto heading = [key]() { return LoadIntersString(static_cast<uint32_t>(key)); };
  // These three columns have no meaning without a facility. Refusing them here also protects the
  // cases below, which use r->facility without testing it.
  if (r->facility == nullptr && (key == kColItHeightStd || key == kColItClass || key == kColItShape))
    return Refuse(FormatInters(IDS_IT_READ_ONLY, {heading()}), show);
  switch (key) {
    case kColItHeightStd: {
      CHxIntPos wrapper(point);
      // An index without a code arrives here as -1; a return of 0 leaves the crossing unflushed
      // and so unchanged.
      if (wrapper.SetHilevel(HeightStandardCode(index)) == 0)
        return Refuse(FormatInters(IDS_IT_INVALID_FOR, {heading()}), show);
      wrapper.Flush(point);
      break;
    }
    case kColItClass: {
      // The same lock as in CellLook, repeated here for calls that do not come through a read-only
      // cell.
      if (m_slave) return Refuse(LoadIntersString(IDS_IT_INVALID), show);
      CHxInters wrapper(r->facility);
      if (wrapper.SetType(index) == 0) return Refuse(FormatInters(IDS_IT_INVALID_FOR, {heading()}), show);
      wrapper.Flush(r->facility);
      // The class is stored on the facility, but the notice names the crossing, because that is
      // the object the other panes are told about.
      m_doc.NotifyObjectChange(m_sender, (kSubLeaderOrClass << 24) | doc::kHintChanged | doc::kHintIntPos, point, 0);
      break;
    }
    case kColItShape: {
      CHxInters wrapper(r->facility);
      if (wrapper.SetShape(index) == 0) return Refuse(FormatInters(IDS_IT_INVALID_FOR, {heading()}), show);
      // Shapes without a height lose the stored one, so a later return to shape 3 or 4 starts from
      // zero and not from a forgotten value.
      if (index != 3 && index != 4) wrapper.SetInheight(L"0.0");
      double width = 0;
      // Coming from shape 0 the width may be a code that is no number. It is replaced by zero; a
      // readable width is kept.
      if (index != 0 && !zun_strtod(wrapper.GetInwidth().c_str(), width))
        wrapper.SetInwidth(Number(0.0, kIntersSizeDecimals));
      wrapper.Flush(r->facility);
      break;
    }
    case kColItWidthDef:
    case kColItDesignDef:
    case kColItDrawing:
    case kColItRefStd: {
      CHxIntPos wrapper(point);
      int ok = 0;
      // The reverse of flagIndex in CellText: list index 0 stores 1 and index 1 stores 0.
      if (key == kColItWidthDef) ok = wrapper.SetWidthdefflg(1 - index);
      else if (key == kColItDesignDef) ok = wrapper.SetProfiledefflg(1 - index);
      else if (key == kColItDrawing) ok = wrapper.SetDrawflg(1 - index);
      else ok = index >= 0 && index <= 2 ? wrapper.SetDefbase(index) : 0;
      if (ok == 0) return Refuse(FormatInters(IDS_IT_INVALID_FOR, {heading()}), show);
      wrapper.Flush(point);
      break;
    }
    case kColItDirection:
      // The document writes the direction and is given the sender, so no wrapper or notice is
      // needed here.
      m_doc.Network().SetPositionDirection(m_sender, kIntPosKind, point, index);
      break;
    // Leaves before the modified flag is set, since nothing was written.
    default: return true;
  }
  m_doc.SetModifiedFlag();
  return true;
}

// ---- row commands

CIntPos* CIntersGridModel::CreateRow(long row, const CIntPos* source, int32_t order) {
  CObjectManager* store = m_doc.GetObjectManager();
  // A row equal to the row count is valid and means appending.
  if (store == nullptr || row < 0 || row > GetRowCount()) return nullptr;
  CHxIntPos point;
  CHxInters facility;
  int32_t route = 0;
  CAttributeMap defaults;
  if (source != nullptr) {
    // The copy brings along the source's object ids too; they are replaced below once the new
    // facility exists.
    point.Copy(const_cast<CIntPos*>(source));
    int32_t facilityId = 0;
    m_doc.Network().ResolveIntPosSpan(const_cast<CIntPos*>(source), &route, &facilityId, nullptr);
    // A source without a facility, that is a sewer crossing, gets a new facility from the
    // template, so a created row always has a facility of its own.
    if (const CInters* copied = facilityId != 0 ? store->GetIntersObjectOriginal(facilityId) : nullptr)
      facility.Copy(const_cast<CInters*>(copied));
    else if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"inters", defaults))
      facility.Initialize(defaults);
  } else {
    if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"intpos", defaults)) point.Initialize(defaults);
    CAttributeMap facilityDefaults;
    if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"inters", facilityDefaults))
      facility.Initialize(facilityDefaults);
    // Without a source the web's current route is used if it still exists, otherwise the one with
    // the lowest id. The crossing starts on the first span, number 1, or with span id 0 if the
    // route has no spans.
    const CWeb* web = store->GetWebObjectOriginal(m_webId);
    route = web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
    if (route == 0 || store->GetRouteObjectOriginal(route) == nullptr) route = m_doc.Network().GetLowestRouteId(m_webId);
    const std::vector<int32_t>& spans = SortedSpans(route);
    point.SetIpspanid(spans.empty() ? 0 : spans.front());
    point.SetSpannum(1);
  }
  // Tested before the transaction starts, so there is nothing to undo.
  if (route == 0) return nullptr;
  point.SetOrder(order);
  facility.SetOrder(order);
  // Both records or neither: a facility that no crossing names would stay in the project unseen.
  // Making the facility marks the document modified; an aborted pair changed nothing, so the
  // flag goes back as well or closing would ask to save an unchanged project.
  const bool wasModified = m_doc.IsModified();
  // An abort puts a copy of every record in the place of the live one, so the rows' records
  // have to be found again by id after it.
  struct RowIds {
    int32_t point, facility, span;
  };
  auto idOf = [](const CPipeObject* record) {
    return record != nullptr ? static_cast<int32_t>(record->GetObjectId()) : 0;
  };
  std::vector<RowIds> kept;
  kept.reserve(m_rows.size());
  // Index i here matches index i in m_rows; this holds because no row is added or removed before
  // the ids are used.
  for (const Row& r : m_rows) kept.push_back({idOf(r.point), idOf(r.facility), idOf(r.span)});
  store->BeginTransaction();
  CInters* made = m_doc.Network().CreateInters(facility);
  CIntPos* crossing = nullptr;
  if (made != nullptr) {
    // The route goes in first and the facility second. The facility's id is known only once
    // CreateInters has made the record, hence the order of the two creations.
    point.SetObj1id(route);
    point.SetObj2id(static_cast<int32_t>(made->GetObjectId()));
    crossing = m_doc.Network().CreateIntPos(point);
  }
  if (crossing == nullptr) {
    store->AbortTransaction();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
      // Facility and span are looked up only for ids other than 0, so a sewer row keeps its null
      // facility and remains a sewer row.
      m_rows[i].point = store->GetIntPosObjectOriginal(kept[i].point);
      m_rows[i].facility = kept[i].facility != 0 ? store->GetIntersObjectOriginal(kept[i].facility) : nullptr;
      m_rows[i].span = kept[i].span != 0 ? store->GetSpanObjectOriginal(kept[i].span) : nullptr;
    }
    m_doc.SetModifiedFlag(wasModified);
    Report(LoadIntersString(IDS_IT_INVALID), true);
    return nullptr;
  }
  store->CommitTransaction();
  m_doc.SetModifiedFlag();
  Row added;
  added.point = crossing;
  added.facility = made;
  added.route = route;
  int32_t span = 0;
  m_doc.Network().ResolveIntPosSpan(crossing, nullptr, nullptr, &span);
  added.span = span != 0 ? store->GetSpanObjectOriginal(span) : nullptr;
  // Inserted before the notice goes out, so a listener that asks this model already finds the new
  // row.
  m_rows.insert(m_rows.begin() + row, added);
  m_doc.NotifyObjectChange(m_sender, doc::kHintAdded | doc::kHintIntPos, crossing, route);
  return crossing;
}

// Deletes the crossing and its facility and returns the order that has become free, so the caller
// can close the gap; -1 if there is no such row or no store.
int32_t CIntersGridModel::DeleteRow(long row) {
  const Row* r = RowAt(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (r == nullptr || store == nullptr) return -1;
  // A copy, because the erase below makes r invalid while the records still have to be deleted.
  const Row gone = *r;
  const int32_t order = gone.point->GetSubAttributeInt(L"order", -1);
  // The panes hear of it while the records still exist.
  m_doc.NotifyObjectChange(m_sender, doc::kHintDeleting | doc::kHintIntPos, gone.point, gone.route);
  m_rows.erase(m_rows.begin() + row);
  // The facility belongs to this crossing and goes with it. On a sewer row the crossed span stays,
  // as it is part of the network.
  if (gone.facility != nullptr && store->DeleteIntersObject(static_cast<int32_t>(gone.facility->GetObjectId())))
    m_doc.SetModifiedFlag();
  if (store->DeleteIntPosObject(static_cast<int32_t>(gone.point->GetObjectId()))) m_doc.SetModifiedFlag();
  return order;
}

// Appends copies of the given crossings and returns how many were made. One that cannot be copied
// is skipped and the rest go on.
int CIntersGridModel::PasteRows(const std::vector<int32_t>& ids) {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr || m_slave) return 0;
  int made = 0;
  for (const int32_t id : ids) {
    // Looked up by id in each round, because an aborted creation replaces the live records; ids
    // that no longer exist are passed over.
    CIntPos* source = store->GetIntPosObjectOriginal(id);
    if (source == nullptr) continue;
    int32_t route = 0, facility = 0;
    m_doc.Network().ResolveIntPosSpan(source, &route, &facility, nullptr);
    if (route == 0 || facility == 0) continue;  // sewer crossings are not copied
    // Counted again each time: with three rows present, two pasted crossings get the orders 4 and
    // 5.
    const auto order = static_cast<int32_t>(GetRowCount()) + 1;
    if (CreateRow(GetRowCount(), source, order) != nullptr) ++made;
  }
  return made;
}

// A code fits where the width is a text: a facility of shape 0, or a sewer span whose section is
// not fixed.
bool CIntersGridModel::TakesPipeCode(long row) const {
  const Row* r = RowAt(row);
  if (r == nullptr) return false;
  if (r->facility != nullptr) return r->facility->GetSubAttributeInt(L"shape", 0) == 0;
  return r->span != nullptr && r->span->GetSubAttributeInt(L"secrecfixflg", 0) == 0;
}

bool CIntersGridModel::SetPipeCode(long row, const std::wstring& code) {
  const Row* r = RowAt(row);
  if (r == nullptr) return false;
  bool ok = false;
  if (r->facility != nullptr) {
    CHxInters wrapper(r->facility);
    ok = wrapper.SetInwidth(code) != 0;
    if (ok) wrapper.Flush(r->facility);
  } else if (r->span != nullptr) {
    // Counts as success without writing, as in SetCellText, so no message appears.
    if (r->span->GetSubAttributeInt(L"secrecfixflg", 0) != 0) return true;
    CHxSpan wrapper(r->span);
    ok = wrapper.SetSpsecrecname(code) != 0;
    if (ok) wrapper.Flush(r->span);
  }
  // Also reached by a row with neither facility nor span, where ok has stayed false.
  if (!ok) return Refuse(LoadIntersString(IDS_IT_INVALID), true);
  m_doc.SetModifiedFlag();
  return true;
}

// Writes the generated note into the leader text of the given rows and returns how many texts
// really changed.
int CIntersGridModel::AutoGenerateStrings(const std::vector<long>& rows) {
  int changed = 0;
  std::vector<long> seen;
  for (const long row : rows) {
    // A row may be listed more than once; it is handled the first time.
    if (std::find(seen.begin(), seen.end(), row) != seen.end()) continue;
    seen.push_back(row);
    const Row* r = RowAt(row);
    const CPipeObject* heading = HeadingAt(row);
    if (r == nullptr || heading == nullptr) continue;
    std::wstring note;
    if (!m_doc.Network().ResolveIntersNote(IdAt(row), static_cast<int32_t>(heading->GetObjectId()), note)) continue;
    // Cut before the comparison, so a note of 300 characters already stored as its first 255
    // counts as unchanged and sends no notice.
    if (note.size() > 255) note.resize(255);
    if (note == r->point->GetSubAttribute(L"ipouttext")) continue;
    r->point->WriteSubAttribute(L"ipouttext", note);
    m_doc.SetModifiedFlag();
    NotifyChanged(r->point, kSubLeaderOrClass);
    ++changed;
  }
  return changed;
}

}  // namespace dw::objectgrids
