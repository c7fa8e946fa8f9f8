// The area and household grid's rules: column sets, coefficient sets, rows, and the writers of
// typed values.
#include "app/objectgrids/area_grid_model.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "app/document/doc_network.h"
#include "app/document/doc_ports.h"
#include "app/objectgrids/objectgrid_strings.h"
#include "base/text/format.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/store_types.h"

namespace dw::objectgrids {

namespace {

// Keeps one web's area sets as an ordered list of rows and enforces the rules for editing them.
// Setup lists the sets, numbers them from 1 and counts the coefficient sets in use under each key:
// the span itself in span unit, otherwise the first span of the route. Creating, pasting and
// choosing a coefficient set consult those counts, so each change to a set must also update m_used
// and m_counted. Orders follow the row positions, but after an insertion by another view the rows
// below are written later, from m_ordersBehindFrom on. Creations and deletions carry m_sender, and
// OnUpdate ignores hints with that sender.
constexpr int32_t kAreaSetKind = 0x800;

ObjectColumn NumberColumn(int32_t key, int32_t unit, int32_t decimals) { return {key, unit, true, decimals, false, false}; }
ObjectColumn TextColumn(int32_t key) { return {key, 0, false, 0, false, false}; }

}  // namespace

// Builds the columns from left to right. The route unit has five: order, route, area, coefficient
// set and comment. The span unit adds the span after the route, and the agricultural set also
// replaces the area with a right and a left house column, which makes seven.
std::vector<ObjectColumn> AreaColumnSet(int32_t setId, bool showComment) {
  std::vector<ObjectColumn> columns{NumberColumn(kColOrder, 0, 0), TextColumn(kColRoute)};
  if (setId != kAreaSetRouteUnit) columns.push_back(NumberColumn(kColSpan, 0, 0));
  if (setId == kAreaSetAgricultural) {
    columns.push_back(NumberColumn(kColHouseRight, 3308, 4));
    columns.push_back(NumberColumn(kColHouseLeft, 3308, 4));
  } else {
    columns.push_back(NumberColumn(kColArea, 3307, 4));
  }
  columns.push_back({RatiosetColumnKey(showComment), 0, false, 0, true, false});
  columns.push_back(TextColumn(kColComment));
  // Set last and for every column, whatever the entries above were built with. The coefficient set
  // is read-only too; its value changes through SetCellListIndex, by position in the list.
  for (ObjectColumn& column : columns)
    column.readOnly = column.key == kColRoute || column.key == kColSpan || column.key == kColRatiosetNumber ||
                      column.key == kColRatioset || column.key == kColOrder;
  return columns;
}

CAreaGridModel::CAreaGridModel(doc::CHxDoc& doc, int32_t webId, const void* sender)
    : m_doc(doc), m_webId(webId), m_sender(sender) {
  CAttributeMap defaults;
  // Without a definition manager or a default for area sets, m_template stays as constructed, and
  // CreateRow starts from that.
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(L"areaset", defaults)) m_template.Initialize(defaults);
}

void CAreaGridModel::Setup(bool showComment) {
  // The comment flag and the unit are stored before anything is listed: the coefficient-set list
  // depends on the first, the listing and the keys on the second. Disposal type 1 forces the span
  // unit whatever the web's flag says.
  m_showComment = showComment;
  const CHxWeb web = m_doc.Network().GetWeb(m_webId);
  m_disposalType = web.GetDisposaltype();
  m_spanUnit = m_disposalType == 1 || web.GetWbareasetflg() != 0;
  RebuildRatiosetList();
  RecordPtrList<CAreaSet> listed;
  m_doc.Network().GetAreaSetListOfWeb(m_webId, listed, m_spanUnit);
  m_rows.clear();
  m_rows.reserve(listed.size());
  // The loop below writes every order that differs, so nothing is left pending from an earlier
  // setup.
  m_ordersBehindFrom = -1;
  ClearCounts(listed.size());
  // One pass: each record's order is rewritten and its set counted while the record is at hand
  // (a pass for each read every record of a large web from memory twice).
  for (CAreaSet* record : listed) {
    const auto order = static_cast<int32_t>(m_rows.size()) + 1;
    m_rows.push_back({record, static_cast<int32_t>(record->GetObjectId())});
    // Read as a number, not a copied text; a missing order reads -1 and is written.
    if (record->GetSubAttributeInt(L"order", -1) != order) record->WriteSubAttributeInt(L"order", order);
    CountListed(*record);
  }
}

int32_t CAreaGridModel::GetColumnSetId() const {
  // Tested first because type 1 also sets m_spanUnit and would otherwise be taken for the plain
  // span unit.
  if (m_disposalType == 1) return kAreaSetAgricultural;
  return m_spanUnit ? kAreaSetSpanUnit : kAreaSetRouteUnit;
}

// Returns whether the text of the drop list changed, not whether the list was read: the vector is
// replaced either way. Without an object manager it becomes empty.
bool CAreaGridModel::RebuildRatiosetList() {
  const std::wstring before = RatiosetDropListText(m_ratiosets);
  m_ratiosets = m_doc.GetObjectManager() != nullptr ? BuildRatiosetList(*m_doc.GetObjectManager(), m_showComment)
                                                    : std::vector<RATIOSETCOMBODATA>{};
  return RatiosetDropListText(m_ratiosets) != before;
}

// Null for any index outside the rows, including -1 and the grid's placeholder. Many callers rely
// on this instead of checking the range themselves.
CAreaSet* CAreaGridModel::RecordAt(long row) const {
  return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)].record : nullptr;
}

// The id is kept in the row beside the pointer, so a row can still be identified once its record
// is gone. 0 means no such row.
int32_t CAreaGridModel::IdAt(long row) const {
  return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)].id : 0;
}

long CAreaGridModel::RowOfId(int32_t id) const {
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].id == id) return static_cast<long>(i);
  return -1;
}

std::wstring CAreaGridModel::CellText(long row, int32_t key) const {
  CAreaSet* record = RecordAt(row);
  if (record == nullptr) return {};
  // Pending orders have to be written before the wrapper below is built, because the wrapper takes
  // its attributes from the record at that moment.
  if (key == kColOrder) WriteOrders();
  CHxAreaSet set(record);
  const CObjectManager* store = m_doc.GetObjectManager();
  // A set whose span is not found shows empty route and span cells; its other cells do not depend
  // on the span.
  const CSpan* span = store->GetSpanObjectOriginal(set.GetSpanid());
  switch (key) {
    case kColRoute:
      return span != nullptr ? m_doc.Network().GetRoutenum(static_cast<int32_t>(span->GetRouteId())) : std::wstring();
    case kColSpan:
      return span != nullptr ? FormatW(L"%d", span->GetSubAttributeInt(L"spno", 0)) : std::wstring();
    case kColArea: return FormatW(L"%.4f", set.GetArea());
    case kColHouseRight: return FormatW(L"%.4f", set.GetHouser());
    case kColHouseLeft: return FormatW(L"%.4f", set.GetHousel());
    case kColRatiosetNumber:
    case kColRatioset: return RatiosetCellText(m_ratiosets, set.GetRatiosetnum(), m_showComment);
    case kColComment: return set.GetComment();
    case kColOrder: return FormatW(L"%d", set.GetOrder());
    default: return {};
  }
}

// Gives the key within which a coefficient set may be used once. In route unit all spans of a
// route share it: with spans 10, 11 and 12, of which 10 is the first, each gives 10. In span unit
// 11 stays 11. 0 means the span was not found, and callers treat it as no key.
int32_t CAreaGridModel::KeyOfSpan(int32_t spanId) const {
  const CObjectManager* store = m_doc.GetObjectManager();
  const CSpan* span = store != nullptr ? store->GetSpanObjectOriginal(spanId) : nullptr;
  if (span == nullptr) return 0;
  if (m_spanUnit) return spanId;
  return m_doc.Network().GetFirstSpanId(static_cast<int32_t>(span->GetRouteId()));
}

int32_t CAreaGridModel::KeyOf(const CAreaSet& set) const {
  return KeyOfSpan(static_cast<int32_t>(set.GetSpanId()));
}

// Counts occurrences rather than testing for presence, since a project may already hold the same
// number twice under one key. The first kInPlace numbers sit in the array, and number i beyond
// them is at i - kInPlace in m_more.
int32_t CAreaGridModel::CKeyUse::Count(int32_t number) const {
  int32_t found = 0;
  for (int32_t i = 0; i < m_size; ++i)
    found += (i < kInPlace ? m_inPlace[static_cast<size_t>(i)] : (*m_more)[static_cast<size_t>(i - kInPlace)]) == number;
  return found;
}

void CAreaGridModel::CKeyUse::Add(int32_t number) {
  if (m_size < kInPlace) {
    m_inPlace[static_cast<size_t>(m_size)] = number;
  } else {
    // The vector is allocated only when the array is full, so a key with few sets costs no heap
    // memory.
    if (!m_more) m_more = std::make_unique<std::vector<int32_t>>();
    m_more->push_back(number);
  }
  ++m_size;
}

void CAreaGridModel::CKeyUse::RemoveOne(int32_t number) {
  for (int32_t i = 0; i < m_size; ++i) {
    if (At(i) != number) continue;
    // The last number fills the gap, so the order is not kept: 3, 5, 8 without 3 becomes 8, 5.
    // m_size is lowered only after the test below, which needs the old size to tell whether the
    // last number was in m_more.
    At(i) = At(m_size - 1);
    if (m_size > kInPlace) m_more->pop_back();
    --m_size;
    return;
  }
}

// Empty when the span is unknown or each listed coefficient set is taken. A key missing from
// m_used has no sets yet, so every number is free for it. Only numbers in m_ratiosets are
// considered, as they were at the last rebuild.
std::optional<int32_t> CAreaGridModel::FreeRatioset(int32_t spanId) const {
  const int32_t key = KeyOfSpan(spanId);
  if (key == 0) return std::nullopt;
  const CKeyUse* used = m_used.Find(key);
  return FirstFreeRatioset(m_ratiosets, [&](int32_t number) { return used != nullptr && used->Count(number) > 0; });
}

int32_t CAreaGridModel::CountOfKey(int32_t key) const {
  const CKeyUse* used = m_used.Find(key);
  return used == nullptr ? 0 : used->Size();
}

// Lists the web afresh instead of walking m_rows, so the counts follow the store. The keys
// remembered in m_counted cannot be reused here: in route unit they name a route's first span,
// which may be another one by now.
void CAreaGridModel::CountKeys() {
  std::vector<CAreaSet*> sets;
  ListWeb(sets);
  ClearCounts(sets.size());
  for (const CAreaSet* set : sets) CountListed(*set);
}

void CAreaGridModel::ClearCounts(std::size_t sets) {
  m_used.Clear();
  m_counted.Clear();
  // Sized once for the web: growing the tables set by set moved them over and over.
  m_counted.Reserve(sets);
  m_used.Reserve(sets);
}

void CAreaGridModel::CountListed(const CAreaSet& set) {
  // The tables hold no earlier count of a listed set: nothing to take back first. In span unit a
  // listed set's key is its span, which the listing came from (no look-up of the span).
  const int32_t spanId = static_cast<int32_t>(set.GetSpanId());
  CountUnder(set, m_spanUnit ? spanId : KeyOfSpan(spanId));
}

// Serves new and changed sets alike. If a set goes from number 2 to 5, the earlier entry in
// m_counted still says 2, so 2 is taken back before 5 is counted. Calling it twice for one set
// does no harm.
void CAreaGridModel::AddToKey(const CAreaSet& set) {
  RemoveFromKey(static_cast<int32_t>(set.GetObjectId()));
  CountUnder(set, KeyOf(set));
}

// Both tables are written together: m_used answers what is taken under a key, and m_counted
// remembers what this set contributed, so that it can be taken back later. A set without the
// attribute counts as number 0.
void CAreaGridModel::CountUnder(const CAreaSet& set, int32_t key) {
  const int32_t number = set.GetSubAttributeInt(L"asratiosetnum", 0);
  m_used.FindOrAdd(key, [] { return CKeyUse{}; }).first->Add(number);
  *m_counted.FindOrAdd(static_cast<int32_t>(set.GetObjectId()), [] { return Counted{}; }).first = Counted{key, number};
}

// Works from the remembered key and number, never from the record, so it may be called after the
// record was changed or deleted. An id that was not counted is ignored.
void CAreaGridModel::RemoveFromKey(int32_t id) {
  const Counted* counted = m_counted.Find(id);
  if (counted == nullptr) return;
  const Counted was = *counted;
  if (CKeyUse* used = m_used.Find(was.key)) {
    used->RemoveOne(was.number);
    // An empty key is dropped, so the table holds only keys that have sets.
    if (used->Size() == 0) m_used.Erase(was.key);
  }
  m_counted.Erase(id);
}

void CAreaGridModel::ListWeb(std::vector<CAreaSet*>& sets) const {
  RecordPtrList<CAreaSet> listed;
  m_doc.Network().GetAreaSetListOfWeb(m_webId, listed, m_spanUnit);
  sets.assign(listed.begin(), listed.end());
}

// Const because showing a cell calls it: the rows stay as they are, and only the pending mark and
// the records' order attributes change.
void CAreaGridModel::WriteOrders() const {
  if (m_ordersBehindFrom < 0) return;
  const long from = m_ordersBehindFrom;
  m_ordersBehindFrom = -1;
  RenumberRows(from);
}

void CAreaGridModel::RenumberRows(long from) const {
  // Rows from `from` on are written now; any still behind above them as well.
  if (m_ordersBehindFrom >= 0) {
    // If rows from 3 on are pending and the caller asks for 6, writing starts at 3. Otherwise
    // clearing the mark would leave rows 3 to 5 with old numbers.
    from = std::min(from, m_ordersBehindFrom);
    m_ordersBehindFrom = -1;
  }
  for (long row = std::max(from, 0L); row < GetRowCount(); ++row) {
    CAreaSet* record = m_rows[static_cast<size_t>(row)].record;
    // Read and written without a wrapper (a wrapper reads and writes every attribute of the
    // record), as a number; a missing order reads -1 and is written.
    if (record->GetSubAttributeInt(L"order", -1) == row + 1) continue;
    record->WriteSubAttributeInt(L"order", static_cast<int32_t>(row + 1));
  }
}

void CAreaGridModel::Report(const std::wstring& text, bool show, bool beep) {
  // Kept even when it is not shown, because the grid fetches it afterwards as the text of the
  // refusal.
  m_lastMessage = text;
  if (show) ShowPaneMessage(text, beep);
}

bool CAreaGridModel::SetCellDouble(long row, int32_t key, double value, bool show) {
  // A key this method does not write counts as accepted, not refused; nothing is changed.
  if (key != kColArea && key != kColHouseRight && key != kColHouseLeft) return true;
  const int32_t id = IdAt(row);
  CAreaSet* record = m_doc.GetObjectManager()->GetAreaSetObjectOriginal(id);
  int32_t result = 0;
  if (record != nullptr) {
    const CHxAreaSet set(record);
    const double before = key == kColArea ? set.GetArea() : key == kColHouseRight ? set.GetHouser() : set.GetHousel();
    result = key == kColArea       ? m_doc.Network().SetSpanArea(value, m_sender, id, false)
             : key == kColHouseRight ? m_doc.Network().SetSpanHouser(value, m_sender, id, false)
                                     : m_doc.Network().SetSpanHousel(value, m_sender, id, false);
    // A new wrapper reads what the record holds after the write. The document is marked as
    // modified only when that differs from the value before, so typing the same number again
    // leaves it unmarked.
    const CHxAreaSet after(record);
    const double now = key == kColArea ? after.GetArea() : key == kColHouseRight ? after.GetHouser() : after.GetHousel();
    if (result != 0 && now != before) m_doc.SetModifiedFlag();
  }
  // Reached both when the network refuses the value and when the row has no record, since result
  // then still has its initial 0.
  if (result == 0) {
    Report(LoadObjectGridString(IDS_OG_INPUT_INVALID), show, true);
    return false;
  }
  return true;
}

bool CAreaGridModel::SetCellText(long row, int32_t key, const std::wstring& text, bool show) {
  if (key != kColComment) return true;
  CAreaSet* record = m_doc.GetObjectManager()->GetAreaSetObjectOriginal(IdAt(row));
  if (record == nullptr) {
    Report(LoadObjectGridString(IDS_OG_INPUT_INVALID), show, true);
    return false;
  }
  CHxAreaSet set(record);
  // An unchanged comment is accepted without a write, so leaving the cell does not mark the
  // document as modified.
  if (set.GetComment() == text) return true;
  set.SetComment(text);
  set.flush();
  m_doc.SetModifiedFlag();
  return true;
}

bool CAreaGridModel::SetCellListIndex(long row, int32_t key, int index, bool show) {
  if (key != kColRatiosetNumber && key != kColRatioset) return true;
  CObjectManager* store = m_doc.GetObjectManager();
  CAreaSet* record = store->GetAreaSetObjectOriginal(IdAt(row));
  if (record == nullptr) {
    Report(LoadObjectGridString(IDS_OG_INPUT_INVALID), show, true);
    return false;
  }
  // The list may be older than the project: the number must name a set the project has now.
  const bool listed = index >= 0 && index < static_cast<int>(m_ratiosets.size());
  // 0 stands for an index outside the list, and the test below refuses it before the store is
  // asked.
  const int32_t number = listed ? m_ratiosets[static_cast<size_t>(index)].number : 0;
  if (!listed || store->GetRaitoSetId(number) == 0) {
    Report(RatiosetRefusal(IDS_OG_RATIOSET_MISSING, m_showComment), show, true);
    return false;
  }
  CHxAreaSet set(record);
  const int32_t key2 = KeyOf(*record);
  const CKeyUse* used = m_used.Find(key2);
  const int32_t holders = used == nullptr ? 0 : used->Count(number);
  // The row's own use must not count against it. If only this row holds 3, holders and own are
  // both 1 and choosing 3 again is accepted. If another row holds it, holders is 1 and own 0,
  // which is refused. If both hold it, 2 against 1 is refused as well.
  const int32_t own = set.GetRatiosetnum() == number ? 1 : 0;
  if (key2 == 0 || holders > own) {
    Report(RatiosetRefusal(IDS_OG_RATIOSET_DUPLICATE, m_showComment), show, true);
    return false;
  }
  if (set.GetRatiosetnum() != number) {
    set.SetRatiosetnum(number);
    set.flush();
    // Comes after flush, because the count reads the number from the record and not from the
    // wrapper.
    AddToKey(*record);
    m_doc.SetModifiedFlag();
  }
  return true;
}

bool CAreaGridModel::CanInsertRows(long currentRow) const {
  const CAreaSet* record = RecordAt(currentRow);
  return record != nullptr && FreeRatioset(static_cast<int32_t>(record->GetSpanId())).has_value();
}

// Makes the same test as CanInsertRows, but for the row above the new one and with a message when
// it fails. It creates nothing and reserves no number, so CreateRow looks for the free one again.
bool CAreaGridModel::PrepareNewRow(long anchorRow) {
  const CAreaSet* anchor = RecordAt(anchorRow);
  if (anchor == nullptr) return false;
  if (FreeRatioset(static_cast<int32_t>(anchor->GetSpanId()))) return true;
  Report(LoadObjectGridString(IDS_OG_NO_FREE_RATIOSET), true, true);
  return false;
}

long CAreaGridModel::CreateRow(long anchorRow, bool inserting) {
  const CAreaSet* anchor = RecordAt(anchorRow);
  if (anchor == nullptr) return -1;
  const int32_t spanId = static_cast<int32_t>(anchor->GetSpanId());
  const std::optional<int32_t> free = FreeRatioset(spanId);
  if (!free) {
    Report(LoadObjectGridString(IDS_OG_NO_FREE_RATIOSET), true, true);
    return -1;
  }
  // With rows 0 to 4 and anchor 2, inserting gives row 3 with order 4, and the old row 3 moves to
  // row 4 with order 5. Appending gives row 5, whatever the anchor.
  const long row = inserting ? anchorRow + 1 : GetRowCount();
  CHxAreaSet buffer(m_template);
  // The template supplies the defaults; only id, order, span and coefficient set are replaced. The
  // new set's id is read from the record that comes back.
  buffer.set_id(0);
  buffer.SetOrder(static_cast<int32_t>(row + 1));
  buffer.SetSpanid(spanId);
  buffer.SetRatiosetnum(*free);
  CAreaSet* created = m_doc.Network().CreateAreaSet(m_sender, buffer);
  if (created == nullptr) return -1;
  m_rows.insert(m_rows.begin() + row, Row{created, static_cast<int32_t>(created->GetObjectId())});
  RenumberRows(row);
  AddToKey(*created);
  return row;
}

// True only if each key keeps at least one set after all the rows are gone. For a key with three
// sets, left goes 3, 2, 1 over two rows and they pass; a third row finds 1 and the whole selection
// is refused.
bool CAreaGridModel::CanProcessRows(const std::vector<long>& rows) const {
  // A selection lists a row once per selected cell.
  const std::set<long> distinct(rows.begin(), rows.end());
  if (distinct.empty()) return false;
  std::map<int32_t, int32_t> left;
  for (const long row : distinct) {
    const CAreaSet* record = RecordAt(row);
    if (record == nullptr) return false;
    const int32_t key = KeyOf(*record);
    // The count is stored when a key first appears; later rows of the same key find the lowered
    // value.
    auto it = left.try_emplace(key, CountOfKey(key)).first;
    if (it->second <= 1) return false;
    --it->second;
  }
  return true;
}

// Deletes from the highest row down, so the indexes still to come stay valid: of rows 2 and 4,
// removing 4 first leaves 2 in place. Duplicates go first, otherwise a repeated index would hit
// the row that moved up. A failure stops the loop, and rows already deleted stay deleted.
bool CAreaGridModel::DeleteRows(std::vector<long> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    CAreaSet* record = RecordAt(*it);
    if (record == nullptr) continue;
    // Taken before the deletion, because the hint is sent after it and the receivers need the
    // set's attributes and id.
    const CHxAreaSet copy(record);
    const int32_t id = IdAt(*it);
    if (!m_doc.GetObjectManager()->DeleteAreaSetObject(id)) return false;
    m_doc.BroadcastHint(m_sender, doc::kHintDeleting | kAreaSetKind, &copy);
    m_doc.SetModifiedFlag();
    RemoveFromKey(id);
    m_rows.erase(m_rows.begin() + *it);
    RenumberRows(*it);
  }
  return true;
}

// Tests each id by itself against the present counts. PasteObjects searches again for every copy,
// as each one made takes a number.
bool CAreaGridModel::CanPasteObjects(const std::vector<int32_t>& ids) const {
  if (ids.empty()) return false;
  for (const int32_t id : ids) {
    const CAreaSet* record = m_doc.GetObjectManager()->GetAreaSetObjectOriginal(id);
    if (record == nullptr || !FreeRatioset(static_cast<int32_t>(record->GetSpanId()))) return false;
  }
  return true;
}

std::vector<long> CAreaGridModel::PasteObjects(const std::vector<int32_t>& ids, long afterRow) {
  std::vector<long> made;
  // Past the end means append; -1 for afterRow puts the first copy at row 0.
  long at = std::min(afterRow + 1, GetRowCount());
  for (const int32_t id : ids) {
    CAreaSet* source = m_doc.GetObjectManager()->GetAreaSetObjectOriginal(id);
    if (source == nullptr) continue;
    // Searched anew for each id, after AddToKey has counted the previous copy. Two copies under
    // one key where 4 and 6 are free thus get different numbers. An id whose set is gone or whose
    // key is full is skipped.
    const std::optional<int32_t> free = FreeRatioset(static_cast<int32_t>(source->GetSpanId()));
    if (!free) continue;
    CHxAreaSet copy(source);
    copy.set_id(0);
    copy.SetRatiosetnum(*free);
    CAreaSet* created = m_doc.Network().CreateAreaSet(m_sender, copy);
    if (created == nullptr) continue;
    m_rows.insert(m_rows.begin() + at, Row{created, static_cast<int32_t>(created->GetObjectId())});
    AddToKey(*created);
    made.push_back(at++);
  }
  // One pass from the first new row is enough, since nothing above it moved. Until then the copies
  // carry their sources' order.
  if (!made.empty()) RenumberRows(made.front());
  return made;
}

long CAreaGridModel::ListingRowOf(const CAreaSet* record) const {
  // Next to its neighbours in its route's listing when the grid shows one of them: the place the
  // web's listing gives it while the rows follow that listing, without listing the whole web for
  // every set another view adds.
  const CSpan* span = m_doc.GetObjectManager()->GetSpanObjectOriginal(static_cast<int32_t>(record->GetSpanId()));
  if (span != nullptr) {
    RecordPtrList<CAreaSet> route;
    m_doc.Network().GetAreaSetListOfRoute(static_cast<int32_t>(span->GetRouteId()), route, m_spanUnit);
    const auto found = std::find(route.begin(), route.end(), record);
    if (found != route.end()) {
      // Goes back from the nearest predecessor, and the new row belongs right below the first one
      // shown. Only if none is shown do the successors decide, and the new row takes the place of
      // the nearest. In a route listing A, B, C with B new, A at row 4 gives 5; with only C shown
      // at row 5, the answer is also 5.
      for (auto before = std::make_reverse_iterator(found); before != route.rend(); ++before)
        if (const long row = RowOfId(static_cast<int32_t>((*before)->GetObjectId())); row >= 0) return row + 1;
      for (auto after = std::next(found); after != route.end(); ++after)
        if (const long row = RowOfId(static_cast<int32_t>((*after)->GetObjectId())); row >= 0) return row;
    }
  }
  // Reached when the route is unknown or shows no other set: the position in the whole web's
  // listing counts, or the end if the set is not in it.
  std::vector<CAreaSet*> sets;
  ListWeb(sets);
  const auto found = std::find(sets.begin(), sets.end(), record);
  return found == sets.end() ? GetRowCount() : static_cast<long>(found - sets.begin());
}

void CAreaGridModel::InsertRecord(CAreaSet* record) {
  const int32_t id = static_cast<int32_t>(record->GetObjectId());
  // Every row is counted under its key, so a set the table does not know is not shown yet (one
  // counted by a recount of the web may still lack its row: then the rows say).
  if (m_counted.Find(id) != nullptr && RowOfId(id) >= 0) return;
  // The web's listing may already hold sets that have no row yet, so its position can lie beyond
  // the last row.
  const long at = std::min(ListingRowOf(record), GetRowCount());
  m_rows.insert(m_rows.begin() + at, Row{record, id});
  // The new row's own number at once; the rows below it when the grid next shows or edits them.
  record->WriteSubAttributeInt(L"order", static_cast<int32_t>(at + 1));
  // The mark is the lowest row with an old order. Inserting at row 2 of a longer list sets it to
  // 3; a further insertion at row 0 lowers it to 1. A row added at the end leaves it unchanged.
  if (at + 1 < GetRowCount()) m_ordersBehindFrom = m_ordersBehindFrom < 0 ? at + 1 : std::min(m_ordersBehindFrom, at + 1);
  AddToKey(*record);
}

// The count is taken back even if the id has no row. Renumbering starts at the gap and also writes
// any rows still pending above it.
void CAreaGridModel::RemoveRecord(int32_t id, int32_t /*order*/) {
  RemoveFromKey(id);
  const long row = RowOfId(id);
  if (row < 0) return;
  m_rows.erase(m_rows.begin() + row);
  RenumberRows(row);
}

bool CAreaGridModel::OnUpdate(const void* sender, uint32_t code, const CHxObject* object) {
  if (sender == m_sender || object == nullptr || m_rows.empty()) return false;
  const doc::CObjectHint hint = doc::CObjectHint::FromCode(code);
  // Only a deletion reads the list again. A coefficient set that was added or changed appears
  // after the next Refresh.
  if (hint.kind == doc::kHintRatioSet) {
    if (hint.operation == doc::kHintDeleting) RebuildRatiosetList();
    return false;
  }
  if (hint.kind != doc::kHintRoute && hint.kind != doc::kHintSpan && hint.kind != doc::kHintAreaSet) return false;
  if (hint.kind == doc::kHintSpan && !m_spanUnit) return false;
  if (hint.operation == doc::kHintDeleting && hint.kind == doc::kHintAreaSet) {
    // The record may be gone already: the row is found by the copy's id.
    RemoveRecord(object->id(), object->GetOrder());
    return m_rows.empty();
  }
  // The deletion of an area set is handled before this test, so it never depends on finding the
  // object in the web.
  if (!m_doc.Network().IsObjectInWeb(*object, m_webId)) return false;
  // Routes, spans and single sets are all reduced to a list of area sets, so one loop serves the
  // three kinds.
  RecordPtrList<CAreaSet> sets;
  if (hint.kind == doc::kHintRoute) {
    m_doc.Network().GetAreaSetListOfRoute(object->id(), sets, m_spanUnit);
  } else if (hint.kind == doc::kHintSpan) {
    m_doc.Network().GetAreaSetListOfSpan(object->id(), sets);
  } else if (CAreaSet* record = m_doc.GetObjectManager()->GetAreaSetObjectOriginal(object->id())) {
    sets.push_back(record);
  }
  // A changed set is only counted again and keeps its row. Removing the rows of a deleted route or
  // span relies on the network still listing its sets when the hint arrives.
  for (CAreaSet* record : sets) {
    if (hint.operation == doc::kHintAdded) InsertRecord(record);
    else if (hint.operation == doc::kHintDeleting) RemoveRecord(static_cast<int32_t>(record->GetObjectId()), 0);
    else if (hint.operation == doc::kHintChanged) AddToKey(*record);
  }
  // A route or span that changed may have moved the first span of a route: count again.
  if (hint.kind != doc::kHintAreaSet) CountKeys();
  return hint.operation == doc::kHintDeleting && m_rows.empty();
}

// 0 when the row has no record or its span is not found. FindFirstRowOfRoute and
// OnCurrentRowChanged both build on this.
int32_t CAreaGridModel::GetRouteOfRow(long row) const {
  const CAreaSet* record = RecordAt(row);
  if (record == nullptr) return 0;
  const CSpan* span = m_doc.GetObjectManager()->GetSpanObjectOriginal(static_cast<int32_t>(record->GetSpanId()));
  return span != nullptr ? static_cast<int32_t>(span->GetRouteId()) : 0;
}

long CAreaGridModel::FindFirstRowOfRoute(int32_t routeId) const {
  for (long row = 0; row < GetRowCount(); ++row)
    if (GetRouteOfRow(row) == routeId) return row;
  return -1;
}

void CAreaGridModel::OnCurrentRowChanged(long row) {
  const int32_t route = GetRouteOfRow(row);
  // A row without a route leaves the document's current route as it is instead of clearing it.
  if (route != 0) m_doc.SetCurrentRoute(m_sender, route, false);
}

}  // namespace dw::objectgrids
