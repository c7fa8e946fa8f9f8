// The type-independent half of the store's per-kind members (kind_core.h).
#include "keeper/store/kind_core.h"

#include <utility>
#include <vector>

#include "keeper/store/exchange_sort.h"
#include "records/base/attribute_name.h"

namespace dw::kind_core {

// The pointers are borrowed: the container keeps ownership, so the list must not outlive the
// records.
Records All(const CObjectContainer& db) {
  Records records;
  records.reserve(db.GetCount());
  for (const auto& record : db.GetObjectList()) records.push_back(record.get());
  return records;
}

Records Referencing(const CObjectContainer& db, int slot, int32_t key) {
  const CReferenceIndex::EntryList& entries = db.RecordsReferencing(slot, key);
  Records records;
  records.reserve(entries.size());
  for (const CReferenceIndex::Entry& entry : entries) records.push_back(entry.record);
  return records;
}

void SortByOrder(Records& records) {
  // A record without the attribute ties with one whose order is 0.
  ExchangeSortByKey(records, [](const CPipeObject* record) { return record->GetSubAttributeInt(L"order", 0); });
}

bool AppendIds(const Records& records, std::list<int32_t>& result) {
  if (records.empty()) return false;
  for (const CPipeObject* record : records) result.push_back(ObjectIdOf(*record));
  return true;
}

bool AppendIds(const CReferenceIndex::EntryList& entries, std::list<int32_t>& result) {
  for (const CReferenceIndex::Entry& entry : entries) result.push_back(entry.id);
  return !entries.empty();
}

bool AppendIdsByOrder(const CReferenceIndex::EntryList& entries, std::list<int32_t>& result) {
  // Interned on the first call only; later calls reuse the handle.
  static const CAttributeName kOrder = InternAttributeName(L"order");
  std::vector<std::pair<int32_t, int32_t>> keyed;
  keyed.reserve(entries.size());
  // Each pair is (id, order), the layout AppendIdsByKey expects: id 12 with order 3 becomes (12,
  // 3).
  for (const CReferenceIndex::Entry& entry : entries) keyed.emplace_back(entry.id, entry.record->GetSubAttributeInt(kOrder, 0));
  return AppendIdsByKey(std::move(keyed), result);
}

// A container holds a record once, so keys kept beside the ids are the keys a look-up by id
// would give, without a hash map node per record (a route's dependants are thousands on a long
// web).
bool AppendIdsByKey(std::vector<std::pair<int32_t, int32_t>> keyed, std::list<int32_t>& result) {
  if (keyed.empty()) return false;
  // Sorts on the second member: (7, 2), (9, 1) becomes (9, 1), (7, 2), so 9 is appended before 7.
  ExchangeSortByKey(keyed, [](const std::pair<int32_t, int32_t>& entry) { return entry.second; });
  // The ids gather in a list of their own, so an allocation that throws midway leaves result as it
  // was; the splice only relinks nodes.
  std::list<int32_t> gathered;
  for (const auto& entry : keyed) gathered.push_back(entry.first);
  result.splice(result.end(), gathered);
  return true;
}

bool RemoveById(CObjectContainer& db, int32_t id) {
  CPipeObject* record = db.FindRecord(id);
  // The null test comes first, so a missing id does not reach RemoveRecord.
  return record != nullptr && db.RemoveRecord(record);
}

bool RemoveEach(CObjectContainer& db, const Records& records) {
  for (CPipeObject* record : records) db.RemoveRecord(record);
  return !records.empty();
}

bool RemoveReferencing(CObjectContainer& db, int slot, int32_t key) {
  // Bound by reference: an empty result costs no copy, and the paths below copy what they need
  // before removing.
  const CReferenceIndex::EntryList& entries = db.RecordsReferencing(slot, key);
  if (entries.empty()) return false;
  if (entries.size() == 1) {
    const CReferenceIndex::Entry only = entries.front();  // the removal changes the entries
    db.RemoveReferenced(only);
    return true;
  }
  // A removal changes no other record, so the copied entries stay true.
  const std::vector<CReferenceIndex::Entry> each(entries.begin(), entries.end());
  for (const CReferenceIndex::Entry& entry : each) db.RemoveReferenced(entry);
  return true;
}

// Removals made before the failure are not undone. An empty list gives true here, where RemoveEach
// gives false.
bool RemoveAllOrStop(CObjectContainer& db, const Records& records) {
  for (CPipeObject* record : records)
    if (!db.RemoveRecord(record)) return false;
  return true;
}

std::unique_ptr<CPipeObject> CopyOf(const CObjectContainer& db, int32_t id) {
  const CPipeObject* stored = db.FindRecord(id);
  return stored != nullptr ? db.CopyRecord(*stored) : nullptr;
}

CPipeObject* UpdateTarget(const CObjectContainer& db, const CPipeObject* object) {
  if (object == nullptr) return nullptr;
  CPipeObject* stored = db.FindRecord(ObjectIdOf(*object));
  // The test compares addresses, not ids: a separate copy with id 5 yields the stored record 5,
  // while the stored record itself yields null, and UpdateFrom then neither assigns it nor queues
  // it for freeing.
  return stored == object ? nullptr : stored;
}

}  // namespace dw::kind_core
