// The house-connection grid's rules: one row per connection with its coordinate unit, columns and
// colours.
#include "app/objectgrids/lateral_grid_model.h"

#include <algorithm>
#include <cmath>

#include "app/document/doc_catalogues.h"
#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/objectgrids/gllateral_strings.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/network/hx_points.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"
#include "records/base/pipe_object.h"

namespace dw::objectgrids {

namespace {

// Keeps a list of rows, each pairing a connection record with the unit its launitid names, and
// turns cell reads and edits into reads and writes on those records. Setup fills the list and
// numbers it from 1; after that CreateRow, DeleteRow and RemoveRow alter it, and the caller has to
// keep the orders in step on insert and delete. Edits go through the document's network functions
// or through a wrapper flushed to the record. The rows hold bare pointers into the object store,
// so a row must go no later than its record does.
constexpr int32_t kLaBadSpanNo = 0x1, kLaBadDistance = 0x2;
// These travel in the top byte of the change notice: NotifyChanged shifts them left by 24, so 5
// becomes 0x05000000 and 6 becomes 0x06000000.
constexpr uint32_t kLaSubLeader = 5, kLaSubSpanNumber = 6;

std::wstring LaHeading(int32_t key) { return LoadGlLateralString(static_cast<uint32_t>(key)); }

// A stored flag shown as list entry 0 ("Consider", "Drawing") when set.
std::wstring FlagEntry(const CLateral* lateral, const wchar_t* key) {
  // A missing flag reads as 0 and so shows entry 1. SetCellListIndex undoes this inversion with 1
  // - index; the two must change together.
  return lateral->GetSubAttributeInt(key, 0) != 0 ? L"0" : L"1";
}

}  // namespace

// The table's sequence is the column sequence. Without coordinates the two span coordinate columns
// drop out, leaving 14 of the 16.
std::vector<ObjectColumn> LateralColumnSet(bool slave, bool coordinates) {
  static const PointColumnSpec kSpecs[] = {
      {kColLaOrder, true, 0, false},     {kColLaRoute, false, 0, false},     {kColLaSpan, true, 0, false},
      {kColLaDirection, false, 0, false}, {kColLaDistance, true, 4, true},   {kColLaHeightStd, false, 0, false},
      {kColLaHeight, true, 4, true},     {kColLaPipeCode, false, 0, false},  {kColLaUpperGap, true, 4, true},
      {kColLaLowerGap, true, 4, true},   {kColLaWidthDef, false, 0, false},  {kColLaDesignDef, false, 0, false},
      {kColLaDrawing, false, 0, false},  {kColLaLeader, false, 0, false},    {kColLaSpanX, true, 6, false},
      {kColLaSpanY, true, 6, false}};
  std::vector<ObjectColumn> columns;
  for (const PointColumnSpec& spec : kSpecs) {
    if (!coordinates && (spec.key == kColLaSpanX || spec.key == kColLaSpanY)) continue;
    ObjectColumn column = PointColumn(spec, static_cast<int32_t>(IDS_GL_UNIT_M), LateralListId(spec.key) != 0);
    // List columns are closed to plain entry because SetCellText ignores their keys; a choice
    // comes in through SetCellListIndex instead. In slave mode CellLook repeats the lock on route
    // and span for the single cell, so keep both in line.
    column.readOnly = spec.key == kColLaOrder || column.dropList ||
                      (slave && (spec.key == kColLaRoute || spec.key == kColLaSpan));
    columns.push_back(column);
  }
  return columns;
}

// Zero means "no list" and is tested as such by LateralColumnSet and SetCellListIndex. A key added
// here also needs its own case in SetCellListIndex, or its choice lands in the default branch and
// sets the drawing flag.
uint32_t LateralListId(int32_t key) {
  switch (key) {
    case kColLaDirection: return IDS_GL_LIST_DIRECTION;
    case kColLaHeightStd: return IDS_LA_LIST_HEIGHT_STD;
    case kColLaWidthDef:
    case kColLaDesignDef: return IDS_LA_LIST_CONSIDER;
    case kColLaDrawing: return IDS_LA_LIST_DRAWING;
    default: return 0;
  }
}

CLateralGridModel::CLateralGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender)
    : CPointGridModelBase(doc, webId, sender) {}

// Rebuilds all rows from the store and may be called again at any time; the span cache is dropped
// with the old rows so that later span lookups start afresh. Without a store the grid is left with
// no rows.
long CLateralGridModel::Setup() {
  m_rows.clear();
  DropSpanCache();
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr) return 0;
  RecordPtrList<CLateral> laterals;
  store->GetLateralObjectListFromWeb(m_webId, laterals);
  const std::vector<CLateral*> sorted = ByOrder(laterals);
  m_rows.reserve(sorted.size());
  for (CLateral* lateral : sorted) {
    Row row;
    row.lateral = lateral;
    const int32_t unit = lateral->GetSubAttributeInt(L"launitid", 0);
    // A launitid of 0 or none means that the connection has no unit yet. Its coordinate cells then
    // stay empty until SetCoordinate makes one.
    row.unit = unit != 0 ? store->GetLaunitObjectOriginal(unit) : nullptr;
    m_rows.push_back(row);
    // The row is already in the list here, so the count is one more than its index: the first row
    // gets index 0 and order 1. Gaps close this way; stored orders 2, 5, 9 become 1, 2, 3.
    SetRowOrder(GetRowCount() - 1, static_cast<int32_t>(GetRowCount()));
  }
  return GetRowCount();
}

// The pointer leads into m_rows, so it is good only until a row is inserted or erased. Any index
// outside 0 to count - 1 gives null, which lets the accessors below take unchecked row numbers.
const CLateralGridModel::Row* CLateralGridModel::RowAt(long row) const {
  return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<std::size_t>(row)] : nullptr;
}
CLateral* CLateralGridModel::LateralAt(long row) const { return RowAt(row) ? RowAt(row)->lateral : nullptr; }
CLaunit* CLateralGridModel::UnitAt(long row) const { return RowAt(row) ? RowAt(row)->unit : nullptr; }
// Gives 0 for a row without a record, as RouteOfRow does.
int32_t CLateralGridModel::IdAt(long row) const {
  return LateralAt(row) != nullptr ? static_cast<int32_t>(LateralAt(row)->GetObjectId()) : 0;
}
int32_t CLateralGridModel::RouteOfRow(long row) const {
  return LateralAt(row) != nullptr ? static_cast<int32_t>(LateralAt(row)->GetRouteId()) : 0;
}
long CLateralGridModel::RowOfLateral(int32_t id) const {
  for (long row = 0; row < GetRowCount(); ++row)
    if (IdAt(row) == id) return row;
  return -1;
}

// Writes the record only: no notice is sent and the modified flag is left alone.
void CLateralGridModel::SetRowOrder(long row, int32_t order) {
  if (CLateral* lateral = LateralAt(row)) lateral->WriteSubAttributeInt(L"order", order);
}

// Not a pure query: the check works on the record itself, and the result is read from the record's
// status afterwards. Only the two placement bits are returned, so a status of 0x23 gives 0x3 and
// the pipe-code bit 0x20 is masked out. The span number is a parameter so that SetCellInt can test
// a number before storing it.
int32_t CLateralGridModel::CheckPlacement(CLateral* lateral, int32_t routeId, int32_t spanNumber, CSpan** span) {
  // Cleared first so that a caller never reads a stale span when the record is null.
  if (span != nullptr) *span = nullptr;
  if (lateral == nullptr) return 0;
  m_doc.Network().CheckPositionOnRoute(kLateralKind, lateral, spanNumber, span, routeId, true);
  return lateral->GetStatus() & (kLaBadSpanNo | kLaBadDistance);
}

// An empty code returns false without a lookup, just like a code that is not found, so CellLook
// colours both the same.
bool CLateralGridModel::CheckPipeCode(long row) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return false;
  const std::wstring code = lateral->GetSubAttribute(L"lasecrecname");
  if (code.empty()) return false;
  return m_doc.Network().CheckSectionName(lateral, code, true, nullptr, nullptr);
}

// Tells the other listeners in two steps, first a hint with a wrapper, then an object change with
// the record and the sub-kind. The wrapper is a local object, so its address must not be kept
// beyond this call.
void CLateralGridModel::NotifyChanged(CLateral* lateral, uint32_t subKind) {
  const CHxLateral wrapper(lateral);
  m_doc.BroadcastHint(m_sender, doc::kHintChanged | doc::kHintLateral, &wrapper);
  m_doc.NotifyObjectChange(m_sender, (subKind << 24) | doc::kHintChanged | doc::kHintLateral, lateral, 0);
}

// ---- cells

std::wstring CLateralGridModel::CellText(long row, int32_t key) {
  const Row* r = RowAt(row);
  if (r == nullptr) return {};
  const CLateral* lateral = r->lateral;
  // Six decimals are fixed here, so 12.5 shows as 12.500000. A row without a unit gives an empty
  // text rather than zero, and SetCoordinate relies on that difference when it gets the other
  // cell's text.
  auto coordinate = [r](const wchar_t* name) {
    return r->unit != nullptr ? FormatW(L"%.*f", 6, r->unit->GetSubAttributeDouble(name, 0.0)) : std::wstring();
  };
  switch (key) {
    case kColLaOrder: return lateral->GetSubAttribute(L"order");
    // The record stores the route's id; the cell shows the route number that the document finds
    // for it.
    case kColLaRoute: return m_doc.Network().GetRoutenum(static_cast<int32_t>(lateral->GetRouteId()));
    case kColLaSpan: return std::to_wstring(lateral->GetSubAttributeInt(L"laspannum", 0));
    case kColLaDirection: return std::to_wstring(lateral->GetSubAttributeInt(L"ladistdir", 0));
    case kColLaDistance: return lateral->GetSubAttribute(L"laindist");
    case kColLaHeightStd: return std::to_wstring(lateral->GetSubAttributeInt(L"lahilevel", 0));
    case kColLaHeight: return lateral->GetSubAttribute(L"lainhi");
    case kColLaPipeCode: return lateral->GetSubAttribute(L"lasecrecname");
    case kColLaUpperGap: return lateral->GetSubAttribute(L"latgap");
    case kColLaLowerGap: return lateral->GetSubAttribute(L"labgap");
    case kColLaWidthDef: return FlagEntry(lateral, L"lawidthdefflg");
    case kColLaDesignDef: return FlagEntry(lateral, L"laprofiledefflg");
    case kColLaDrawing: return FlagEntry(lateral, L"ladrawflg");
    case kColLaLeader: return lateral->GetSubAttribute(L"laouttext");
    case kColLaSpanX: return coordinate(L"cx");
    case kColLaSpanY: return coordinate(L"cy");
    default: return {};
  }
}

// Asking for the look of the span, distance or pipe code cell runs the check again and so
// refreshes the record's status bits. Span and distance share one check but read different bits,
// so with 0x3 both cells are coloured, each in its own colour.
LateralCellLook CLateralGridModel::CellLook(long row, int32_t key) {
  LateralCellLook look;
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return look;
  const auto route = static_cast<int32_t>(lateral->GetRouteId());
  switch (key) {
    case kColLaRoute:
      if (m_slave) look.readOnly = look.grey = true;
      break;
    case kColLaSpan:
      if (m_slave) look.readOnly = look.grey = true;
      if (CheckPlacement(lateral, route, lateral->GetSubAttributeInt(L"laspannum", 0), nullptr) & kLaBadSpanNo)
        look.colour = LateralCellLook::kNg2;
      break;
    case kColLaDistance:
      if (CheckPlacement(lateral, route, lateral->GetSubAttributeInt(L"laspannum", 0), nullptr) & kLaBadDistance)
        look.colour = LateralCellLook::kNg1;
      break;
    case kColLaPipeCode:
      if (!CheckPipeCode(row)) look.colour = LateralCellLook::kNg3;
      break;
    default: break;
  }
  return look;
}

// ---- writers

bool CLateralGridModel::SetCellInt(long row, int32_t key, long value, bool show) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr || key != kColLaSpan) return true;
  const auto number = static_cast<int32_t>(value);
  if (number != lateral->GetSubAttributeInt(L"laspannum", 0)) {
    CSpan* span = nullptr;
    const int32_t bits = CheckPlacement(lateral, static_cast<int32_t>(lateral->GetRouteId()), number, &span);
    lateral->WriteSubAttribute(L"laspannum", FormatW(L"%d", number));
    // For a number outside the route the check hands back the route's last span, which must not be
    // linked as if it had been chosen. On a route with 5 spans, entering 9 stores laspannum 9 and
    // laspanid 0.
    const int32_t spanId =
        (bits & kLaBadSpanNo) == 0 && span != nullptr ? static_cast<int32_t>(span->GetObjectId()) : 0;
    lateral->WriteSubAttribute(L"laspanid", FormatW(L"%d", spanId));
    m_doc.SetModifiedFlag();
    NotifyChanged(lateral, kLaSubSpanNumber);
  }
  // The number stays stored; the message says what the range is.
  if ((lateral->GetStatus() & kLaBadSpanNo) != 0)
    Report(FormatGlLateral(IDS_LA_RANGE, {LoadGlLateralString(IDS_GL_SPAN), LoadGlLateralString(IDS_LA_ZERO),
                                          LoadGlLateralString(IDS_GL_SPAN_COUNT)}),
           show);
  return true;
}

bool CLateralGridModel::SetCellDouble(long row, int32_t key, double value, bool show) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return true;
  if (key == kColLaDistance) {
    // The tolerance keeps a re-entered value from marking the document as modified: 2.5 over a
    // stored 2.5 changes nothing.
    if (std::fabs(value - lateral->GetSubAttributeDouble(L"laindist", 0.0)) > 1e-10) {
      m_doc.Network().SetPositionDistance(m_sender, kLateralKind, lateral, value);
      m_doc.SetModifiedFlag();
    }
    // Runs for an unchanged value too, so that the distance bit in the status matches what is now
    // stored.
    CheckPlacement(lateral, static_cast<int32_t>(lateral->GetRouteId()), lateral->GetSubAttributeInt(L"laspannum", 0),
                   nullptr);
    return true;
  }
  if (key == kColLaHeight || key == kColLaUpperGap || key == kColLaLowerGap) {
    CHxLateral wrapper(lateral);
    const int ok = key == kColLaHeight     ? wrapper.SetInhi(value)
                   : key == kColLaUpperGap ? wrapper.SetTGap(value)
                                           : wrapper.SetBGap(value);
    // A setter that returns 0 has rejected the value; leaving here keeps Flush and the modified
    // flag from being reached.
    if (ok == 0) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {LaHeading(key)}), show);
    wrapper.Flush(lateral);
    m_doc.SetModifiedFlag();
  }
  return true;
}

// Edits the row's unit, or makes one when the row has none. The model keeps no half pair: a first
// coordinate is accepted but not stored, and it comes back as otherText when the second one is
// entered.
bool CLateralGridModel::SetCoordinate(long row, bool x, double value, const std::wstring& otherText) {
  const Row* r = RowAt(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (r == nullptr || store == nullptr) return true;
  if (r->unit != nullptr) {
    CHxLaunit unit(r->unit);
    x ? unit.SetX(value) : unit.SetY(value);
    unit.Flush(r->unit);
    m_doc.SetModifiedFlag();
    return true;
  }
  // A unit needs both coordinates: with the other cell still empty nothing is made.
  double other = 0;
  // Text that does not parse as a number counts like an empty cell.
  if (otherText.empty() || !zun_strtod(otherText.c_str(), other)) return true;
  CHxLaunit unit;
  CAttributeMap defaults;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"launit", defaults)) unit.Initialize(defaults);
  // The edited cell supplies value and its neighbour supplies other: entering Y = 20 beside an X
  // text of "10" has x false and gives X 10, Y 20.
  unit.SetX(x ? value : other);
  unit.SetY(x ? other : value);
  KeyValueArray attributes;
  unit.GetSubAttrib(attributes);
  CLaunit* made = store->CreateLaunit(attributes);
  if (made == nullptr) return true;  // the row stays without a unit, unreported
  m_doc.SetModifiedFlag();
  m_rows[static_cast<std::size_t>(row)].unit = made;
  // Setup finds the unit again only through this id, so without it the coordinates would vanish
  // from the row at the next rebuild.
  r->lateral->WriteSubAttribute(L"launitid", FormatW(L"%d", static_cast<int32_t>(made->GetObjectId())));
  return true;
}

bool CLateralGridModel::SetCellText(long row, int32_t key, const std::wstring& text, bool show) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return true;
  if (key == kColLaRoute) {
    int32_t moved = 0;
    // The document moves the connection to the route's span found with the stored span number
    // and distance (the route's last span for a number beyond it) and sends the notices.
    if (!m_doc.Network().SetPositionRoutenum(m_sender, kLateralKind, lateral, text, m_webId, moved))
      return Refuse(text.empty() ? LoadGlLateralString(IDS_GL_ENTER_ROUTE)
                                 : FormatGlLateral(IDS_GL_ROUTE_MISSING, {text}),
                    show);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (key == kColLaPipeCode) {
    CHxLateral wrapper(lateral);
    if (m_doc.Network().SetLateralSecrecname(m_sender, wrapper, text) == 0)
      return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {LaHeading(key)}), show);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (key == kColLaLeader) {
    // The second test covers a record that has no leader attribute at all: an empty entry would
    // compare equal to the missing text, yet it is still written so that the attribute exists.
    if (text != lateral->GetSubAttribute(L"laouttext") || !lateral->IsSubAttribute(L"laouttext")) {
      lateral->WriteSubAttribute(L"laouttext", text);
      m_doc.SetModifiedFlag();
      NotifyChanged(lateral, kLaSubLeader);
    }
  }
  return true;
}

bool CLateralGridModel::SetCellListIndex(long row, int32_t key, int index, bool show) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return true;
  // Direction goes through the document rather than the wrapper, so its range of 0 to 1 is checked
  // here.
  if (key == kColLaDirection) {
    if (index < 0 || index > 1) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {LaHeading(key)}), show);
    m_doc.Network().SetPositionDirection(m_sender, kLateralKind, lateral, index);
    m_doc.SetModifiedFlag();
    return true;
  }
  if (LateralListId(key) == 0) return true;
  CHxLateral wrapper(lateral);
  int ok = 0;
  switch (key) {
    case kColLaHeightStd: ok = wrapper.SetHilevel(index); break;
    // Entry 0 stands for a set flag, so index 0 writes 1 and index 1 writes 0, the reverse of
    // FlagEntry. The height level above is stored as the index itself.
    case kColLaWidthDef: ok = wrapper.SetWidthdefflg(1 - index); break;
    case kColLaDesignDef: ok = wrapper.SetProfiledefflg(1 - index); break;
    default: ok = wrapper.SetDrawflg(1 - index); break;
  }
  if (ok == 0) return Refuse(FormatGlLateral(IDS_GL_INVALID_FOR, {LaHeading(key)}), show);
  wrapper.Flush(lateral);
  m_doc.SetModifiedFlag();
  return true;
}

// ---- rows

CLateral* CLateralGridModel::CreateRow(long row, const CLateral* source, int32_t order) {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr || row < 0 || row > GetRowCount()) return nullptr;
  CHxLateral lateral;
  int32_t route = 0;
  if (source != nullptr) {
    lateral.Copy(const_cast<CLateral*>(source));
    route = static_cast<int32_t>(source->GetRouteId());
  } else {
    CAttributeMap defaults;
    if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"lateral", defaults)) lateral.Initialize(defaults);
    const CWeb* web = store->GetWebObjectOriginal(m_webId);
    route = web != nullptr ? web->GetSubAttributeInt(L"webcurrentrouteid", 0) : 0;
    // The web's current route is used only if it is set and still stored; otherwise the route with
    // the lowest id steps in. If that gives 0 as well, no connection is made.
    if (route == 0 || store->GetRouteObjectOriginal(route) == nullptr) route = m_doc.Network().GetLowestRouteId(m_webId);
    const std::vector<int32_t>& spans = SortedSpans(route);
    lateral.SetSpanid(spans.empty() ? 0 : spans.front());
    lateral.SetSpannum(1);
  }
  if (route == 0) return nullptr;
  lateral.SetRouteid(route);
  lateral.SetOrder(order);
  CLateral* made = m_doc.Network().CreateLateral(lateral);
  if (made == nullptr) return nullptr;
  Row added;
  added.lateral = made;
  const int32_t unit = made->GetSubAttributeInt(L"launitid", 0);
  added.unit = unit != 0 ? store->GetLaunitObjectOriginal(unit) : nullptr;
  // The row is in place before the notice goes out, so a listener that asks the model for the new
  // connection finds it.
  m_rows.insert(m_rows.begin() + row, added);
  m_doc.NotifyObjectChange(m_sender, doc::kHintAdded | doc::kHintLateral, made, 0);
  return made;
}

// Removes both the row and its record, but leaves the orders of the remaining rows as they were;
// the returned order tells the caller where the gap is. RemoveRow is the counterpart for a record
// that is deleted elsewhere.
int32_t CLateralGridModel::DeleteRow(long row) {
  CLateral* lateral = LateralAt(row);
  CObjectManager* store = m_doc.GetObjectManager();
  if (lateral == nullptr || store == nullptr) return -1;
  // Order and id are read now because the record cannot be touched once the store has deleted it.
  const int32_t order = lateral->GetSubAttributeInt(L"order", -1);
  const auto id = static_cast<int32_t>(lateral->GetObjectId());
  // The panes hear of it while the record still exists.
  m_doc.NotifyObjectChange(m_sender, doc::kHintDeleting | doc::kHintLateral, lateral, 0);
  m_rows.erase(m_rows.begin() + row);
  if (store->DeleteLateralObject(id)) m_doc.SetModifiedFlag();
  return order;
}

int CLateralGridModel::PasteRows(const std::vector<int32_t>& ids) {
  CObjectManager* store = m_doc.GetObjectManager();
  if (store == nullptr || m_slave) return 0;
  int made = 0;
  for (const int32_t id : ids) {
    const CLateral* source = store->GetLateralObjectOriginal(id);
    if (source == nullptr) continue;
    // Row and order both follow the current count, so skipped ids leave no gap: with 3 rows and
    // ids 10, 11, 12 of which 11 is gone, the copies get orders 4 and 5. An id listed twice is
    // copied twice.
    if (CreateRow(GetRowCount(), source, static_cast<int32_t>(GetRowCount()) + 1) != nullptr) ++made;
  }
  return made;
}

// Drops the row only and closes the gap in the orders; the store is not touched. The order is read
// from the record, so the call must come while that record still exists.
void CLateralGridModel::RemoveRow(long row) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return;
  const int32_t order = lateral->GetSubAttributeInt(L"order", 0);
  m_rows.erase(m_rows.begin() + row);
  for (const Row& other : m_rows) {
    const int32_t at = other.lateral->GetSubAttributeInt(L"order", 0);
    // Removing order 2 from 1, 2, 3, 4 turns 3 into 2 and 4 into 3, while 1 stays.
    if (at >= order) other.lateral->WriteSubAttributeInt(L"order", at - 1);
  }
}

// Same document call as the pipe code branch of SetCellText, but a failure is returned without a
// message, leaving any report to the caller.
bool CLateralGridModel::SetPipeCode(long row, const std::wstring& code) {
  CLateral* lateral = LateralAt(row);
  if (lateral == nullptr) return false;
  CHxLateral wrapper(lateral);
  if (m_doc.Network().SetLateralSecrecname(m_sender, wrapper, code) == 0) return false;
  m_doc.SetModifiedFlag();
  return true;
}

// Takes row numbers that may repeat or lie outside the grid: {4, 4, 2} handles row 4 once. A
// connection whose note cannot be resolved keeps its text, and an equal text is skipped, so the
// count and the notices cover real changes only.
int CLateralGridModel::AutoGenerateStrings(const std::vector<long>& rows) {
  int changed = 0;
  std::vector<long> seen;
  for (const long row : rows) {
    if (std::find(seen.begin(), seen.end(), row) != seen.end()) continue;
    seen.push_back(row);
    CLateral* lateral = LateralAt(row);
    if (lateral == nullptr) continue;
    std::wstring note;
    if (!m_doc.Network().ResolveLateralNote(IdAt(row), note)) continue;
    if (note == lateral->GetSubAttribute(L"laouttext")) continue;
    lateral->WriteSubAttribute(L"laouttext", note);
    m_doc.SetModifiedFlag();
    NotifyChanged(lateral, kLaSubLeader);
    ++changed;
  }
  return changed;
}

// Looks the codes up in the catalogue directly and sets only the status bit; no notice is sent and
// no cell is recoloured here. Rows with an empty code keep their bit as it was.
void CLateralGridModel::RecheckPipeCodes() {
  for (long row = 0; row < GetRowCount(); ++row) {
    CLateral* lateral = LateralAt(row);
    const std::wstring code = lateral->GetSubAttribute(L"lasecrecname");
    if (code.empty()) continue;
    const bool found = m_doc.Catalogues().FindSectionRecord(code, nullptr, nullptr, nullptr);
    // Only bit 0x20 changes, so the placement bits survive: 0x21 becomes 0x01 when the code is
    // found.
    lateral->SetStatus(found ? (lateral->GetStatus() & ~kLateralNoSection) : (lateral->GetStatus() | kLateralNoSection));
  }
}

}  // namespace dw::objectgrids
