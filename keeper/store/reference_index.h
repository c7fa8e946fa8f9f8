#pragma once
// The records of one kind by the records they reference: a span by its route and by each of its
// end nodes, an area set by its span, an inflow by its route, a route by its web and by the route
// it flows into. The network queries ask these questions once per span; answering them from an
// index instead of a walk of the kind's container keeps a design run linear in the web's size.
//
// The index lives beside a container's live list and follows it:
//  - a record added or removed is indexed or dropped at once;
//  - a reference changed in place is seen through the reference log (reference_changes.h): each
//    question first re-reads the records noted since the last one;
//  - anything that replaces the live records wholesale (an abort, clearing, renumbering) marks
//    the index stale, and the next question rebuilds it from the records.
// So every answer is what a walk of the live list would give now, in the same (stored) order,
// and the debug check (Check) compares exactly that.
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/store/entry_run.h"
#include "keeper/store/flat_id_map.h"
#include "keeper/store/hashed_id_map.h"
#include "keeper/store/node_pool.h"

class CPipeObject;

namespace dw {

class CReferenceIndex {
 public:
  static constexpr int kMaxSlots = 3;
  // Reads reference `slot` (0 to slots - 1) of a record of the kind.
  using Reader = int32_t (*)(const CPipeObject& record, int slot);
  using RecordList = PooledRecordList;
  // The found record's id rides in the entry: the queries hand out ids, and reading the id from
  // the record cost each answer one more scattered cache line (on a web of 20,000 spans the
  // records no longer fit the caches). An id changed in place (renumbering) is seen like a
  // changed reference.
  // The entry also names the record's item (what it was indexed under, with its place in the
  // live list), so that a record removed through its entry is dropped without a look-up by its
  // address, which on a large web is a scattered cache line for every removal.
  struct Entry {
    int32_t id;     // the record's id
    uint32_t item;  // the record's place among the items
    CPipeObject* record;
  };
  // A bucket's single record lies in the bucket's own slot (entry_run.h).
  using EntryList = CEntryRun<Entry>;

  CReferenceIndex(int slots, Reader reader);

  int Slots() const noexcept { return m_slots; }
  // The live list's changes, in the order they happen.
  void Added(CPipeObject* record) noexcept;
  void Removed(const CPipeObject* record);
  // The same for a record found through one of its entries.
  void Removed(const Entry& entry);
  // Whether the entry, handed out by Records, is still what the index holds and nothing has
  // changed since that the index has not seen (its id is the record's own).
  bool Current(const Entry& entry) const noexcept;
  void Invalidate() noexcept { m_stale = true; }
  // Room for `total` records in all: a large import does not copy the items and their address
  // table again and again as they grow. A stale index makes the room when it is rebuilt.
  void Reserve(std::size_t total);

  // The live records whose reference `slot` is `key`, in stored order; valid until the
  // container or a reference next changes.
  const EntryList& Records(const RecordList& live, int slot, int32_t key);
  // Where an entry's record stands in the live list, against the other entries Records handed
  // out since the container or a reference last changed (to merge two such lists in stored
  // order).
  uint32_t Order(const Entry& entry) const noexcept { return m_items[entry.item].order; }
  // Changes whenever that set of records changes or one of them changes any of its references
  // (a cache of something computed from them, such as a route's chain, compares it).
  uint64_t Version(const RecordList& live, int slot, int32_t key);
  // Changes whenever any record's reference `slot` changes or a record comes or goes (what is
  // computed from that reference of every record, such as whether each span names a route,
  // compares it; a change of another reference leaves it).
  uint64_t SlotChanges(const RecordList& live, int slot);
  // Compares the index, brought up to date, with a fresh walk of the live list; an empty text
  // when they agree, else the first difference.
  std::string Check(const RecordList& live);

 private:
  // A record removed from within a bucket leaves a hole where its entry stood (no entry moves):
  // a record's references are mostly set after it is made, so the bucket of key 0 loses its
  // entries from the front, one at a time, and closing each gap moved all the rest. A hole keeps
  // its record's order in `item` (its record is null), so a search by order still holds, and the
  // holes are closed at once when they are half the bucket or the entries are handed out. The
  // last entry is never a hole.
  struct Bucket {
    EntryList entries;
    uint64_t version = 0;
    uint32_t holes = 0;
  };
  struct Item {
    const CPipeObject* record;  // null: a free place
    uint32_t order;             // rises with the place in the live list
    int32_t id;
    std::array<int32_t, kMaxSlots> keys;
  };

  void Refresh(const RecordList& live);
  void Rebuild(const RecordList& live);
  // Room in the items, their free places and the address table for `total` records.
  void MakeRoom(std::size_t total);
  static constexpr uint32_t kNoPlace = UINT32_MAX;
  // The place of the live record's item, or kNoPlace.
  uint32_t PlaceOf(const CPipeObject* record) const;
  // The records indexed: every place but the free ones.
  std::size_t LiveItems() const noexcept { return m_items.size() - m_freeItems.size(); }
  void Drop(uint32_t place);
  void ForgetDroppedAddresses();
  void Reread(CPipeObject* record, uint32_t place);
  void Insert(int slot, int32_t key, const Entry& entry, uint32_t order);
  void Erase(int slot, int32_t key, const CPipeObject* record, uint32_t order);
  // The order of an entry, a hole's included.
  uint32_t OrderOf(const Entry& entry) const noexcept {
    return entry.record == nullptr ? entry.item : m_items[entry.item].order;
  }
  static void CloseHoles(Bucket& bucket) noexcept;

  int m_slots;
  Reader m_reader;
  bool m_stale = true;
  uint64_t m_nextOrder = 0;  // past the items' 32 bits the index is rebuilt (renumbered from 0)
  uint64_t m_nextVersion = 1;
  std::array<uint64_t, kMaxSlots> m_slotChanges{};
  uint64_t m_logPosition = 0;
  // What each live record was indexed under, in the order they were indexed (after a rebuild:
  // the stored order, which is the order removals mostly come in), with its free places.
  std::vector<Item> m_items;
  std::vector<uint32_t> m_freeItems;
  // The place of each record's item by the record's address (a flat table: a node map cost each
  // created record an allocation and two dependent cache misses). A record removed through its
  // entry leaves its address here; a place is believed only when its item names the record, and
  // the left addresses are cleared out once they outnumber the items' places.
  CHashedIdMap<uint32_t, const CPipeObject*> m_places;
  std::size_t m_leftAddresses = 0;
  std::array<CFlatIdMap<Bucket>, kMaxSlots> m_buckets;
  std::vector<const void*> m_noted;  // kept for its capacity
  std::size_t m_roomFor = 0;  // the records Reserve asked room for while stale, for the rebuild
};

}  // namespace dw
