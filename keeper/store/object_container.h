#pragma once
// The working part of a kind's container (CObjectDataBase<T>, object_database.h), shared by all
// 93 kinds: the records are held as CPipeObject and freed through their virtual destructor, and
// the one thing that needs the record class, copying a record, comes in as a function. So the
// lists, the indexes, the passes and the transaction steps exist once, not once per kind.
//
// Every record the container references is owned by exactly one of its lists:
//  - the live list: the stored records, in stored order (the order in which they were added);
//  - the snapshot list: copies taken when the outermost transaction began;
//  - the backup list: copies taken for the auto-save output;
//  - the deferred-free list: records that are no longer live (removed records, and the callers'
//    objects that an update took over) but stay allocated until the outermost commit or the
//    clearing of the store, so that pointers callers still hold stay valid until then.
// The records carry their ids: the id list is the live records' ids in stored order, read from
// them when asked, and a record is stored under its own id.
//
// Lookups keep the semantics of a walk from the head (the first record that matches wins) but go
// through an index by id, so adding and finding n records costs O(n), not O(n^2). The index
// follows every change the container makes itself; it holds each record under the id it had when
// it was added. A record whose id is changed in place (only renumbering does this) is found under
// its new id after ResetIdList (the store's ResetObjectIdList), which renumbering calls when it is
// done, and until then its old id stays taken.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/id_index.h"
#include "keeper/store/node_pool.h"
#include "keeper/store/reference_index.h"
#include "records/base/text_output.h"

class CPipeObject;

namespace dw {

// The largest id a container accepts; the top 101 values of the signed range are refused.
inline constexpr int32_t kMaxObjectId = 2147483546;  // 0x7FFFFF9A

// Ids are held unsigned by the records and handled signed by the store.
int32_t ObjectIdOf(const CPipeObject& record) noexcept;

class CObjectContainer {
 public:
  using RecordList = PooledRecordList;
  using IdList = PooledIdList;
  // Makes a new record of the container's class as a copy of the given one.
  using CopyFunction = CPipeObject* (*)(const CPipeObject& record);

  CObjectContainer(int32_t kind, CopyFunction copy);
  virtual ~CObjectContainer();
  CObjectContainer(const CObjectContainer&) = delete;
  CObjectContainer& operator=(const CObjectContainer&) = delete;

  int32_t GetKind() const noexcept { return m_kind; }

  // ---- the live records ----
  std::size_t GetCount() const noexcept { return m_live.size(); }
  // Room in the container's indexes for `count` more records: an import that knows how many
  // records of the kind it will make has its indexes grow once, not copied at every doubling.
  // Without the memory for it nothing changes.
  void Reserve(std::size_t count) noexcept;
  bool IsEmpty() const noexcept { return m_live.empty(); }
  const RecordList& GetObjectList() const noexcept { return m_live; }
  // The ids the live records hold, in stored order (a list of its own, read from the records).
  IdList GetIdList() const { return IdsOf(m_live); }
  // Whether a live record was stored under the id (one look-up, no walk).
  bool HoldsId(int32_t id) const { return m_liveIndex.Contains(id); }
  CPipeObject* GetHeadRecord() const noexcept { return m_live.empty() ? nullptr : m_live.front().get(); }

  // Stores the record under the id and takes it over; false (the record stays the caller's)
  // when the id is above kMaxObjectId, when a live record is stored under the id already, and
  // for a null record or one that the container owns already. The caller passes the record's own
  // id.
  bool AddRecord(int32_t id, CPipeObject* record);
  // The same for a record the caller has just made (so no list can hold it): the ownership
  // check is left out, and the id is refused by the probe that adds it.
  bool AddCreatedRecord(int32_t id, CPipeObject* record);
  // Unlinks every live record that holds the argument's id and puts it on the deferred-free list
  // (once). The argument may be a
  // copy of the stored record: the stored record is what moves, the copy stays the caller's.
  // False for a null argument or when no live record holds the id.
  bool RemoveRecord(const CPipeObject* record);
  // The first live record that holds the id, or null; the record stays the container's.
  CPipeObject* FindRecord(int32_t id) const;

  // Writes every live record in stored order (CPipeObject::FileOut, unsorted). With both a
  // counter and a progress window, each record first moves the progress to the counter, lets
  // the window run, raises the counter and throws CPipeObjectException with the cancel message
  // when the person has cancelled. False as soon as a record cannot be written.
  bool FileOutObjects(ITextOutput& file, int32_t* counter, IProgress* progress, int32_t dataVersion) const;

  // Frees the live records, the backup copies and the deferred records. The transaction
  // snapshot and the depth stay: they belong to the open transaction.
  void Clear();

  // ---- the live records by reference (reference_index.h) ----
  // Makes the container keep an index of its live records by their references; the record
  // container of a kind with references does so from its construction.
  void IndexReferences(int slots, CReferenceIndex::Reader reader);
  bool HasReferenceIndex() const noexcept { return m_references != nullptr; }
  // The live records whose reference `slot` is `key`, in stored order (nothing without an index);
  // valid until the container or a reference next changes.
  const CReferenceIndex::EntryList& RecordsReferencing(int slot, int32_t key) const;
  // Builds the index now when it is stale (a read, a clearing, a renumbering left it so), as the
  // next question would.
  void PrepareReferenceIndex() const;
  // See CReferenceIndex::Order (entries of RecordsReferencing only).
  uint32_t ReferenceOrder(const CReferenceIndex::Entry& entry) const noexcept { return m_references->Order(entry); }
  // Removes the record of an entry of RecordsReferencing (while nothing has changed since, the
  // record itself is not read); what RemoveRecord returns.
  bool RemoveReferenced(const CReferenceIndex::Entry& entry);
  // See CReferenceIndex::Version.
  uint64_t ReferenceVersion(int slot, int32_t key) const;
  // See CReferenceIndex::SlotChanges; without an index, the count of every reference changed.
  uint64_t ReferenceSlotChanges(int slot) const;
  // The debug check: an empty text when the index agrees with a fresh walk of the live records.
  std::string CheckReferenceIndex() const;

  // ---- lists that other parts of the library fill or read ----
  // The copies of the auto-save snapshot; the backup output frees them.
  RecordList& GetBackupList() noexcept { return m_backup; }
  const RecordList& GetBackupList() const noexcept { return m_backup; }
  // A new copy of a record of this container's class (for the backup snapshot).
  std::unique_ptr<CPipeObject> CopyRecord(const CPipeObject& record) const;
  const RecordList& GetSnapshotList() const noexcept { return m_snapshot; }
  IdList GetSnapshotIdList() const { return IdsOf(m_snapshot); }
  std::size_t GetDeferredCount() const noexcept { return m_deferred.size(); }
  bool IsDeferredRecord(const CPipeObject* record) const {
    return !m_deferred.empty() && DeferredSet().count(record) != 0;
  }
  // Takes an object that is not a stored record over into the deferred-free list, unless the
  // list holds it already. The updates keep the caller's object this way until the outermost
  // commit.
  void DeferFreeRecord(CPipeObject* object);

  // ---- whole-store passes ----
  // Appends every live record, in stored order.
  void AppendLiveRecords(std::list<CPipeObject*>& records) const;
  // The larger of `start` and the highest id that a live record holds (signed comparison).
  int32_t GetMaxObjectId(int32_t start) const;
  // Indexes the live records again under the ids they hold now.
  void ResetIdList();

  // ---- transaction steps (the store calls them for the outermost transaction only) ----
  // Takes the snapshot when the depth is 0, then raises the depth. On running out of memory the
  // partial snapshot is freed and the depth stays.
  void TransactionBegin();
  // Undoes a TransactionBegin whose transaction could not be opened as a whole.
  void TransactionUndoBegin();
  // Lowers the depth; at 0 frees the snapshot and the deferred records. Nothing at depth 0.
  void TransactionCommit();
  // Lowers the depth; at 0 frees the live and backup records and makes the snapshot the live
  // records again. Nothing at depth 0. When the transaction added and removed nothing, the
  // copies are swapped into the places of the live records and the indexes stay as they are, so
  // the abort costs no more than freeing what the transaction held.
  void TransactionAbort();
  int32_t GetDepth() const noexcept { return m_depth; }

  // ---- for readers that keep their own copy of what the container holds ----
  // Every record added or removed, every rebuilding of the indexes and every clearing raises
  // the first count; the rebuildings and clearings alone raise the second. While the second
  // stays, the records added since the first read `n` lie within the last (growth of the first)
  // places of the lists, as they are only ever appended.
  uint64_t GetShapeChanges() const noexcept { return m_shapeChanges; }
  uint64_t GetRebuilds() const noexcept { return m_rebuilds; }
  // The aborts that put the records of their begin back (their values too: a key written in
  // place within the transaction reads as before, whether or not the list's shape changed).
  uint64_t GetRestores() const noexcept { return m_restores; }

 private:
  using LivePosition = RecordList::iterator;
  // A live record's place in the list; the record is read from the list's node there. (The
  // nodes of a kind lie in a row in its pool, so the look-ups of a walk in stored order read them
  // in a row too; holding the record's address beside the place cost 8 bytes an id in the
  // index, about 2 MB over a web of 26,000 spans with its change points.) Equal by place.
  struct LiveSlot {
    LivePosition position{};
    CPipeObject* Record() const noexcept { return position->get(); }
    bool operator==(const LiveSlot& other) const noexcept { return position == other.position; }
  };

  static IdList IdsOf(const RecordList& records);
  // False (nothing changed) when a live record is stored under the id already.
  bool AppendLive(int32_t id, CPipeObject* record);
  void Defer(std::unique_ptr<CPipeObject> record);
  bool IsOwned(const CPipeObject* record) const;
  std::vector<LiveSlot> VerifiedLivePositions(int32_t id);
  // Takes the live record at the slot off the lists and indexes and defers it; `entry`, when
  // given, is the record's entry in the reference index.
  void UnlinkLive(int32_t id, const LiveSlot& slot, const CReferenceIndex::Entry* entry = nullptr);
  // The deferred records as a set, brought up to date with the list first.
  const std::unordered_set<const CPipeObject*>& DeferredSet() const;
  void ForgetDeferred() noexcept;
  void RebuildIndexes();

  int32_t m_kind;
  CopyFunction m_copy;
  CNodePool m_nodes;  // every list's nodes below; it outlives them
  RecordList m_live;
  RecordList m_snapshot;
  RecordList m_backup;
  std::vector<std::unique_ptr<CPipeObject>> m_deferred;
  int32_t m_depth = 0;

  CIdIndex<LiveSlot> m_liveIndex;  // by the ids the live records held when they were indexed
  // The deferred records by address, for the questions whether a record is one of them. A delete
  // only appends to the list: the set takes in the records appended since it was last asked
  // (a delete of every cumulative area set of a web paid a node of the set, its allocation and
  // the set's growth for each record, and no delete asks the set).
  mutable std::unordered_set<const CPipeObject*> m_deferredSet;
  mutable std::size_t m_deferredInSet = 0;  // the first m_deferredInSet records of the list are in it
  std::unique_ptr<CReferenceIndex> m_references;  // by the records' references, when the kind has any
  // Counts the changes to the shape of the live list (records added or removed, indexes
  // rebuilt); an abort whose transaction made none puts the snapshot back place for place.
  uint64_t m_shapeChanges = 0;
  uint64_t m_shapeAtBegin = 0;
  uint64_t m_rebuilds = 0;  // the rebuildings and clearings among the shape changes
  uint64_t m_restores = 0;
};

}  // namespace dw
