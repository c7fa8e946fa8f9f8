#pragma once
// The type-independent half of the store's per-kind members. The store's families come in 93
// copies, one per kind (kind_table.h); whatever in them does not need the record class — walking
// a container, gathering matches, sorting by "order", removing, copying through the container's
// copy function — is written here once over CObjectContainer and CPipeObject, and the per-kind
// members only cast the records they hand out. Every per-kind instantiation is a function of its
// own under the sanitizers, so this keeps both the compile and the library small.
//
// Only the store's own sources include this header; the store's interface stays typed.
#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "keeper/store/object_container.h"
#include "keeper/store/reference_index.h"
#include "records/base/pipe_object.h"

namespace dw::kind_core {

using Records = std::vector<CPipeObject*>;

// The live records in stored order that the match accepts (a predicate on const CPipeObject&).
template <class Match>
Records Matching(const CObjectContainer& db, Match match) {
  Records found;
  for (const auto& record : db.GetObjectList())
    if (match(*record)) found.push_back(record.get());
  return found;
}

// The same with a match that reads the record as its class T (the container's record class).
template <class T, class Match>
Records MatchingAs(const CObjectContainer& db, Match match) {
  return Matching(db, [&](const CPipeObject& record) { return match(static_cast<const T&>(record)); });
}

// Every live record, in stored order.
Records All(const CObjectContainer& db);
// The live records whose reference `slot` is `key`, in stored order; a list of its own, so the
// caller may change the store while it walks it.
Records Referencing(const CObjectContainer& db, int slot, int32_t key);

// Orders the records by their "order" attribute (absent: 0), equal keys as an exchange sort
// leaves them.
void SortByOrder(Records& records);

// Appends the ids of the records; false, appending nothing, when there are none.
bool AppendIds(const Records& records, std::list<int32_t>& result);
// The same for the entries of an index by reference, whose ids ride in the entries: the records
// themselves are not read.
bool AppendIds(const CReferenceIndex::EntryList& entries, std::list<int32_t>& result);
// The entries' ids in the order of their records' "order" attribute (absent: 0), equal keys as
// an exchange sort leaves them; of each record only that attribute is read, once, by the name's
// handle. False, appending nothing, when there are none.
bool AppendIdsByOrder(const CReferenceIndex::EntryList& entries, std::list<int32_t>& result);
// Appends the ids (first) in the order of their keys (second), equal keys as an exchange sort
// leaves them; false, appending nothing, when there are none.
bool AppendIdsByKey(std::vector<std::pair<int32_t, int32_t>> keyed, std::list<int32_t>& result);

// Appends the records as the caller's record type; false, appending nothing, when there are none.
template <class U>
bool AppendRecords(const Records& records, std::list<U*>& result) {
  if (records.empty()) return false;
  for (CPipeObject* record : records) result.push_back(static_cast<U*>(record));
  return true;
}

// Removes the first live record with the id; false when there is none or the removal fails.
bool RemoveById(CObjectContainer& db, int32_t id);
// Removes the live records whose reference `slot` is `key`, the result of each removal unread;
// whether there were any. A single record is removed without a list of its own.
bool RemoveReferencing(CObjectContainer& db, int slot, int32_t key);
// Removes each record, the result of each removal unread; whether there were any.
bool RemoveEach(CObjectContainer& db, const Records& records);
// Removes each record; false at the first removal that fails.
bool RemoveAllOrStop(CObjectContainer& db, const Records& records);

// A new copy of the stored record with the id (the caller owns it), or null.
std::unique_ptr<CPipeObject> CopyOf(const CObjectContainer& db, int32_t id);

// The stored record that an update with the object would overwrite: the first live record with
// the object's id; null for a null object, when no record has the id and when the object is the
// stored record itself (it would be freed while still live).
CPipeObject* UpdateTarget(const CObjectContainer& db, const CPipeObject* object);

}  // namespace dw::kind_core
