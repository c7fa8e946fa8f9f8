#include "keeper/store/object_container.h"

#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

#include "keeper/files/pipe_object_exception.h"
#include "records/base/pipe_object.h"
#include "records/base/reference_changes.h"

namespace dw {

int32_t ObjectIdOf(const CPipeObject& record) noexcept { return static_cast<int32_t>(record.GetObjectId()); }

CObjectContainer::CObjectContainer(int32_t kind, CopyFunction copy)
    : m_kind(kind),
      m_copy(copy),
      m_live(RecordList::allocator_type(&m_nodes)),
      m_snapshot(RecordList::allocator_type(&m_nodes)),
      m_backup(RecordList::allocator_type(&m_nodes)) {}

CObjectContainer::~CObjectContainer() { Clear(); }

bool CObjectContainer::AddRecord(int32_t id, CPipeObject* record) {
  // A null record would break every later walk, and a record the container holds already
  // would be freed twice: both are refused like a taken id.
  if (record == nullptr || id > kMaxObjectId) return false;
  if (IsOwned(record)) return false;
  return AppendLive(id, record);
}

bool CObjectContainer::AddCreatedRecord(int32_t id, CPipeObject* record) {
  if (record == nullptr || id > kMaxObjectId) return false;
  return AppendLive(id, record);
}

void CObjectContainer::Reserve(std::size_t count) noexcept {
  // Room is a help, not a need: an index that cannot have it (no memory, or more than a container
  // can hold) grows as records come, and the other still takes its own.
  const auto help = [](auto&& makeRoom) noexcept {
    try {
      makeRoom();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
  };
  help([&] { m_liveIndex.Reserve(m_liveIndex.IdCount() + count); });
  if (m_references) help([&] { m_references->Reserve(m_live.size() + count); });
}

bool CObjectContainer::AppendLive(int32_t id, CPipeObject* record) {
  m_live.emplace_back();  // may throw; nothing is taken over yet
  LivePosition position = std::prev(m_live.end());
  // The index refuses a taken id in the same probe that adds a new one.
  bool added = false;
  try {
    added = m_liveIndex.AddNew(id, LiveSlot{position});
  } catch (...) {
    m_live.pop_back();
    throw;
  }
  if (!added) {
    m_live.pop_back();
    return false;
  }
  ++m_shapeChanges;
  position->reset(record);
  if (m_references) m_references->Added(record);
  return true;
}

bool CObjectContainer::IsOwned(const CPipeObject* record) const {
  if (IsDeferredRecord(record)) return true;
  return m_liveIndex.Any(ObjectIdOf(*record),
                         [record](const LiveSlot& slot) { return slot.position->get() == record; });
}

bool CObjectContainer::RemoveRecord(const CPipeObject* record) {
  if (record == nullptr) return false;
  const int32_t id = ObjectIdOf(*record);
  // Nearly always one live record holds the id, and it holds it still: no list of places.
  LiveSlot only;
  if (!m_liveIndex.First(id, only)) return false;
  if (m_liveIndex.Single(id) && ObjectIdOf(*only.Record()) == id) {
    ++m_shapeChanges;
    UnlinkLive(id, only);
    return true;
  }
  std::vector<LiveSlot> slots = VerifiedLivePositions(id);
  if (slots.empty()) return false;
  ++m_shapeChanges;
  for (const LiveSlot& slot : slots) UnlinkLive(id, slot);
  return true;
}

bool CObjectContainer::RemoveReferenced(const CReferenceIndex::Entry& entry) {
  // While the index is current the entry's id is the one the record holds, so the live record
  // under that id is this one when the slot names it: the same test RemoveRecord makes, without
  // reading the record (on a large web, a scattered cache line for every removal).
  LiveSlot only;
  if (m_references == nullptr || !m_references->Current(entry) || !m_liveIndex.First(entry.id, only) ||
      !m_liveIndex.Single(entry.id) || only.Record() != entry.record)
    return RemoveRecord(entry.record);
  ++m_shapeChanges;
  UnlinkLive(entry.id, only, &entry);
  return true;
}

void CObjectContainer::UnlinkLive(int32_t id, const LiveSlot& slot, const CReferenceIndex::Entry* entry) {
  const LivePosition position = slot.position;
  m_liveIndex.Remove(id, slot);
  if (m_references) {
    if (entry != nullptr) {
      m_references->Removed(*entry);
    } else {
      m_references->Removed(position->get());
    }
  }
  std::unique_ptr<CPipeObject> stored = std::move(*position);
  m_live.erase(position);
  Defer(std::move(stored));
}

CPipeObject* CObjectContainer::FindRecord(int32_t id) const {
  LiveSlot slot;
  if (!m_liveIndex.First(id, slot)) return nullptr;
  if (CPipeObject* record = slot.Record(); ObjectIdOf(*record) == id) return record;
  // The record's id was changed in place since it was indexed: walk as the list reads.
  for (const auto& record : m_live)
    if (ObjectIdOf(*record) == id) return record.get();
  return nullptr;
}

std::vector<CObjectContainer::LiveSlot> CObjectContainer::VerifiedLivePositions(int32_t id) {
  std::vector<LiveSlot> slots = m_liveIndex.All(id);
  for (const LiveSlot& slot : slots) {
    if (ObjectIdOf(**slot.position) != id) {
      RebuildIndexes();
      return m_liveIndex.All(id);
    }
  }
  return slots;
}

bool CObjectContainer::FileOutObjects(ITextOutput& file, int32_t* counter, IProgress* progress,
                                      int32_t dataVersion) const {
  for (const auto& record : m_live) {
    if (counter != nullptr && progress != nullptr) {
      progress->SetPos(*counter);
      progress->PeekAndPump();
      ++*counter;
      if (!progress->IsContinue()) {
        CPipeObjectException cancel;
        cancel.SetCancelMessage();
        throw cancel;
      }
    }
    if (!record->FileOut(file, dataVersion, false)) return false;
  }
  return true;
}

void CObjectContainer::Clear() {
  ++m_shapeChanges;
  ++m_rebuilds;
  if (m_references) m_references->Invalidate();
  m_live.clear();
  m_liveIndex.Clear();
  m_backup.clear();
  ForgetDeferred();
}

CObjectContainer::IdList CObjectContainer::IdsOf(const RecordList& records) {
  IdList ids;
  for (const auto& record : records) ids.push_back(ObjectIdOf(*record));
  return ids;
}

void CObjectContainer::IndexReferences(int slots, CReferenceIndex::Reader reader) {
  m_references = std::make_unique<CReferenceIndex>(slots, reader);
}

const CReferenceIndex::EntryList& CObjectContainer::RecordsReferencing(int slot, int32_t key) const {
  static const CReferenceIndex::EntryList kNone;
  return m_references ? m_references->Records(m_live, slot, key) : kNone;
}

void CObjectContainer::PrepareReferenceIndex() const {
  if (m_references) m_references->Records(m_live, 0, 0);
}

uint64_t CObjectContainer::ReferenceVersion(int slot, int32_t key) const {
  return m_references ? m_references->Version(m_live, slot, key) : 0;
}

uint64_t CObjectContainer::ReferenceSlotChanges(int slot) const {
  return m_references ? m_references->SlotChanges(m_live, slot) : dw::ReferenceChangeCount();
}

std::string CObjectContainer::CheckReferenceIndex() const {
  return m_references ? m_references->Check(m_live) : std::string();
}

std::unique_ptr<CPipeObject> CObjectContainer::CopyRecord(const CPipeObject& record) const {
  return std::unique_ptr<CPipeObject>(m_copy(record));
}

void CObjectContainer::DeferFreeRecord(CPipeObject* object) {
  if (object == nullptr || IsDeferredRecord(object)) return;
  m_deferred.emplace_back();  // may throw; the object stays the caller's
  m_deferred.back().reset(object);
}

// A record leaving the live list is not deferred already: the list owned it, and a deferred
// record can never be added again (AddRecord refuses it as owned).
void CObjectContainer::Defer(std::unique_ptr<CPipeObject> record) { m_deferred.push_back(std::move(record)); }

const std::unordered_set<const CPipeObject*>& CObjectContainer::DeferredSet() const {
  while (m_deferredInSet < m_deferred.size()) {
    m_deferredSet.insert(m_deferred[m_deferredInSet].get());  // may throw; the count stays true
    ++m_deferredInSet;
  }
  return m_deferredSet;
}

void CObjectContainer::ForgetDeferred() noexcept {
  m_deferredSet.clear();
  m_deferredInSet = 0;
  m_deferred.clear();
}

void CObjectContainer::AppendLiveRecords(std::list<CPipeObject*>& records) const {
  for (const auto& record : m_live) records.push_back(record.get());
}

int32_t CObjectContainer::GetMaxObjectId(int32_t start) const {
  int32_t result = start;
  for (const auto& record : m_live) {
    const int32_t id = ObjectIdOf(*record);
    if (id > result) result = id;
  }
  return result;
}

void CObjectContainer::ResetIdList() { RebuildIndexes(); }

void CObjectContainer::RebuildIndexes() {
  ++m_shapeChanges;
  ++m_rebuilds;
  if (m_references) m_references->Invalidate();
  m_liveIndex.Clear();
  m_liveIndex.Reserve(m_live.size());
  for (LivePosition position = m_live.begin(); position != m_live.end(); ++position)
    m_liveIndex.Add(ObjectIdOf(**position), LiveSlot{position});
}

void CObjectContainer::TransactionBegin() {
  if (m_depth == 0) {
    RecordList copies(m_live.get_allocator());
    for (const auto& record : m_live) copies.push_back(CopyRecord(*record));
    m_snapshot.swap(copies);
    m_shapeAtBegin = m_shapeChanges;
  }
  ++m_depth;
}

void CObjectContainer::TransactionUndoBegin() {
  if (m_depth <= 0) return;
  if (--m_depth == 0) m_snapshot.clear();
}

void CObjectContainer::TransactionCommit() {
  if (m_depth <= 0) return;
  if (--m_depth == 0) {
    m_snapshot.clear();
    ForgetDeferred();
  }
}

void CObjectContainer::TransactionAbort() {
  if (m_depth <= 0) return;
  if (--m_depth == 0) {
    ++m_restores;
    // Either way other records take the live places: the index is read again from them.
    if (m_references) m_references->Invalidate();
    m_backup.clear();
    if (m_shapeChanges == m_shapeAtBegin && m_live.size() == m_snapshot.size()) {
      // No record was added or removed and no index rebuilt: the lists still match place for
      // place, and the ids and indexes are those of the begin. Each copy takes its record's
      // place in the list, and only the records the transaction had are freed.
      // The index by id keeps each place, which now holds the copy.
      auto copy = m_snapshot.begin();
      bool indexed = true;
      for (LivePosition position = m_live.begin(); position != m_live.end(); ++position) {
        (copy++)->swap(*position);
        if (m_liveIndex.Stored(ObjectIdOf(**position), LiveSlot{position}) == nullptr) indexed = false;
      }
      if (!indexed) RebuildIndexes();
      m_snapshot.clear();
      return;
    }
    m_live.clear();
    m_live.swap(m_snapshot);
    RebuildIndexes();
  }
}

}  // namespace dw
