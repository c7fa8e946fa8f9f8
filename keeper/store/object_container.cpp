#include "keeper/store/object_container.h"

#include <iterator>
#include <utility>

#include "keeper/files/pipe_object_exception.h"
#include "records/base/pipe_object.h"

namespace dw {

int32_t ObjectIdOf(const CPipeObject& record) noexcept { return static_cast<int32_t>(record.GetObjectId()); }

CObjectContainer::CObjectContainer(int32_t kind, CopyFunction copy) : kind_(kind), copy_(copy) {}

CObjectContainer::~CObjectContainer() { Clear(); }

bool CObjectContainer::AddRecord(int32_t id, CPipeObject* record) {
  // A null record would break every later walk, and a record the container holds already
  // would be freed twice: both are refused like a taken id.
  if (record == nullptr || id > kMaxObjectId || idIndex_.Contains(id)) return false;
  if (IsOwned(record)) return false;
  AppendLive(id, record);
  return true;
}

void CObjectContainer::AppendLive(int32_t id, CPipeObject* record) {
  live_.emplace_back();  // may throw; nothing is taken over yet
  LivePosition position = std::prev(live_.end());
  try {
    ids_.push_back(id);
  } catch (...) {
    live_.pop_back();
    throw;
  }
  IdPosition idPosition = std::prev(ids_.end());
  try {
    idIndex_.Add(id, idPosition);
    liveIndex_.Add(ObjectIdOf(*record), position);
  } catch (...) {
    idIndex_.Remove(id, idPosition);
    ids_.pop_back();
    live_.pop_back();
    throw;
  }
  position->reset(record);
}

bool CObjectContainer::IsOwned(const CPipeObject* record) const {
  if (deferredSet_.count(record) != 0) return true;
  for (LivePosition position : liveIndex_.All(ObjectIdOf(*record)))
    if (position->get() == record) return true;
  return false;
}

bool CObjectContainer::RemoveRecord(const CPipeObject* record) {
  if (record == nullptr) return false;
  const int32_t id = ObjectIdOf(*record);
  std::vector<LivePosition> positions = VerifiedLivePositions(id);
  if (positions.empty()) return false;
  for (LivePosition position : positions) {
    liveIndex_.Remove(id, position);
    std::unique_ptr<CPipeObject> stored = std::move(*position);
    live_.erase(position);
    Defer(std::move(stored));
    IdPosition idPosition;
    if (idIndex_.First(id, idPosition)) {
      idIndex_.Remove(id, idPosition);
      ids_.erase(idPosition);
    }
  }
  return true;
}

CPipeObject* CObjectContainer::FindRecord(int32_t id) const {
  LivePosition position;
  if (!liveIndex_.First(id, position)) return nullptr;
  if (ObjectIdOf(**position) == id) return position->get();
  // The record's id was changed in place since it was indexed: walk as the list reads.
  for (const auto& record : live_)
    if (ObjectIdOf(*record) == id) return record.get();
  return nullptr;
}

std::vector<CObjectContainer::LivePosition> CObjectContainer::VerifiedLivePositions(int32_t id) {
  std::vector<LivePosition> positions = liveIndex_.All(id);
  for (LivePosition position : positions) {
    if (ObjectIdOf(**position) != id) {
      RebuildIndexes();
      return liveIndex_.All(id);
    }
  }
  return positions;
}

bool CObjectContainer::FileOutObjects(ITextOutput& file, int32_t* counter, IProgress* progress,
                                      int32_t dataVersion) const {
  for (const auto& record : live_) {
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
  FreeObjects(live_, &ids_);
  liveIndex_.Clear();
  idIndex_.Clear();
  backup_.clear();
  deferredSet_.clear();
  deferred_.clear();
}

void CObjectContainer::FreeObjects(RecordList& list, IdList* idList) {
  list.clear();
  if (idList != nullptr) idList->clear();
}

std::unique_ptr<CPipeObject> CObjectContainer::CopyRecord(const CPipeObject& record) const {
  return std::unique_ptr<CPipeObject>(copy_(record));
}

void CObjectContainer::DeferFreeRecord(CPipeObject* object) {
  if (object == nullptr || deferredSet_.count(object) != 0) return;
  deferred_.emplace_back();
  deferred_.back().reset(object);
  try {
    deferredSet_.insert(object);
  } catch (...) {
    deferred_.back().release();  // the object stays the caller's
    deferred_.pop_back();
    throw;
  }
}

void CObjectContainer::Defer(std::unique_ptr<CPipeObject> record) {
  const CPipeObject* raw = record.get();
  deferred_.push_back(std::move(record));
  deferredSet_.insert(raw);
}

void CObjectContainer::AppendLiveRecords(std::list<CPipeObject*>& records) const {
  for (const auto& record : live_) records.push_back(record.get());
}

int32_t CObjectContainer::GetMaxObjectId(int32_t start) const {
  int32_t result = start;
  for (const auto& record : live_) {
    const int32_t id = ObjectIdOf(*record);
    if (id > result) result = id;
  }
  return result;
}

void CObjectContainer::ResetIdList() {
  IdList rebuilt;
  for (const auto& record : live_) rebuilt.push_back(ObjectIdOf(*record));
  ids_.swap(rebuilt);
  RebuildIndexes();
}

void CObjectContainer::RebuildIndexes() {
  liveIndex_.Clear();
  idIndex_.Clear();
  liveIndex_.Reserve(live_.size());
  idIndex_.Reserve(ids_.size());
  for (LivePosition position = live_.begin(); position != live_.end(); ++position)
    liveIndex_.Add(ObjectIdOf(**position), position);
  for (IdPosition position = ids_.begin(); position != ids_.end(); ++position) idIndex_.Add(*position, position);
}

void CObjectContainer::TransactionBegin() {
  if (depth_ == 0) {
    RecordList copies;
    for (const auto& record : live_) copies.push_back(CopyRecord(*record));
    IdList idCopies(ids_);
    snapshot_.swap(copies);
    snapshotIds_.swap(idCopies);
  }
  ++depth_;
}

void CObjectContainer::TransactionUndoBegin() {
  if (depth_ <= 0) return;
  if (--depth_ == 0) FreeObjects(snapshot_, &snapshotIds_);
}

void CObjectContainer::TransactionCommit() {
  if (depth_ <= 0) return;
  if (--depth_ == 0) {
    FreeObjects(snapshot_, &snapshotIds_);
    deferredSet_.clear();
    deferred_.clear();
  }
}

void CObjectContainer::TransactionAbort() {
  if (depth_ <= 0) return;
  if (--depth_ == 0) {
    FreeObjects(live_, &ids_);
    backup_.clear();
    live_.swap(snapshot_);
    ids_.swap(snapshotIds_);
    RebuildIndexes();
  }
}

}  // namespace dw
