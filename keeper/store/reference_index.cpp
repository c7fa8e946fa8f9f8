#include "keeper/store/reference_index.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/text/format.h"
#include "records/base/pipe_object.h"
#include "records/base/reference_changes.h"

namespace dw {

namespace {

int32_t IdOfRecord(const CPipeObject& record) noexcept { return static_cast<int32_t>(record.GetObjectId()); }

}  // namespace

CReferenceIndex::CReferenceIndex(int slots, Reader reader) : m_slots(std::min(slots, kMaxSlots)), m_reader(reader) {}

void CReferenceIndex::Added(CPipeObject* record) noexcept {
  if (m_stale) return;
  if (m_nextOrder > std::numeric_limits<uint32_t>::max()) {
    // Four thousand million records added since the last rebuild: the next question rebuilds,
    // which numbers the live records from 0 again.
    m_stale = true;
    return;
  }
  // The record is already live when it is indexed: running out of memory here must not undo
  // that, so the index gives up instead and is rebuilt at the next question.
  try {
    const bool reuse = !m_freeItems.empty();
    uint32_t place = 0;
    if (reuse) {
      place = m_freeItems.back();
    } else {
      if (m_items.size() == m_items.capacity()) {
        // The free places are kept in room reserved before the items', so a removal never
        // allocates.
        const std::size_t room = m_items.empty() ? 16 : m_items.size() * 2;
        m_freeItems.reserve(room);
        m_items.reserve(room);
      }
      place = static_cast<uint32_t>(m_items.size());
    }
    auto [known, made] = m_places.FindOrAdd(record, [place] { return place; });
    if (!made) {
      if (*known < m_items.size() && m_items[*known].record == record) {
        m_stale = true;  // added twice without a removal: trust nothing
        return;
      }
      // An address left by a record removed through its entry, now another record's.
      *known = place;
      --m_leftAddresses;
    }
    Item item{record, static_cast<uint32_t>(m_nextOrder++), IdOfRecord(*record), {}};
    for (int s = 0; s < m_slots; ++s) {
      item.keys[static_cast<std::size_t>(s)] = m_reader(*record, s);
      Insert(s, item.keys[static_cast<std::size_t>(s)], Entry{item.id, place, record}, item.order);
    }
    if (reuse) {
      m_freeItems.pop_back();
      m_items[place] = item;
    } else {
      m_items.push_back(item);  // within the room reserved above
    }
  } catch (...) {
    m_stale = true;
  }
}

void CReferenceIndex::Reserve(std::size_t total) {
  if (m_stale) {
    m_roomFor = std::max(m_roomFor, total);
    return;
  }
  MakeRoom(total);
}

void CReferenceIndex::MakeRoom(std::size_t total) {
  if (total > m_items.capacity()) {
    // The free places keep their room beside the items', as at a growth in Added.
    m_freeItems.reserve(total);
    m_items.reserve(total);
  }
  m_places.Reserve(total);
}

uint32_t CReferenceIndex::PlaceOf(const CPipeObject* record) const {
  const uint32_t* place = m_places.Find(record);
  if (place == nullptr || *place >= m_items.size() || m_items[*place].record != record) return kNoPlace;
  return *place;
}

void CReferenceIndex::Drop(uint32_t place) {
  Item& item = m_items[place];
  for (int s = 0; s < m_slots; ++s) Erase(s, item.keys[static_cast<std::size_t>(s)], item.record, item.order);
  item = Item{};
  m_freeItems.push_back(place);  // within the room reserved with the items
}

void CReferenceIndex::Removed(const CPipeObject* record) {
  if (m_stale) return;
  const uint32_t* place = m_places.Find(record);
  if (place == nullptr) return;
  const uint32_t at = *place;
  m_places.Erase(record);
  if (at >= m_items.size() || m_items[at].record != record) {
    --m_leftAddresses;  // a left address: its record was removed already
    return;
  }
  Drop(at);
}

void CReferenceIndex::Removed(const Entry& entry) {
  if (m_stale) return;
  if (entry.item >= m_items.size() || m_items[entry.item].record != entry.record) {
    Removed(entry.record);
    return;
  }
  Drop(entry.item);
  // The address stays in m_places until a new record takes it or the left addresses outnumber
  // the items' places: the clearing walks those places, so the removals before it pay for it.
  if (++m_leftAddresses > m_items.size() + 1024) ForgetDroppedAddresses();
}

bool CReferenceIndex::Current(const Entry& entry) const noexcept {
  return !m_stale && ReferenceChangeCount() == m_logPosition && entry.item < m_items.size() &&
         m_items[entry.item].record == entry.record && m_items[entry.item].id == entry.id;
}

void CReferenceIndex::ForgetDroppedAddresses() {
  m_places.Clear();
  m_leftAddresses = 0;
  try {
    m_places.Reserve(LiveItems());
    for (uint32_t place = 0; place < m_items.size(); ++place)
      if (m_items[place].record != nullptr) m_places.FindOrAdd(m_items[place].record, [place] { return place; });
  } catch (...) {
    m_stale = true;
  }
}

void CReferenceIndex::Insert(int slot, int32_t key, const Entry& entry, uint32_t order) {
  ++m_slotChanges[static_cast<std::size_t>(slot)];
  Bucket& bucket = *m_buckets[static_cast<std::size_t>(slot)].FindOrAdd(key, [] { return Bucket(); }).first;
  bucket.version = m_nextVersion++;
  EntryList& entries = bucket.entries;
  // The entries' own items are indexed already; the new one's may not be yet.
  if (entries.empty() || OrderOf(entries.back()) < order) {
    entries.push_back(entry);
    return;
  }
  // Within the run: the holes go first, so that the entries after it move once.
  CloseHoles(bucket);
  auto at = std::lower_bound(entries.begin(), entries.end(), order,
                             [this](const Entry& e, uint32_t o) { return m_items[e.item].order < o; });
  entries.insert(at, entry);
}

void CReferenceIndex::CloseHoles(Bucket& bucket) noexcept {
  if (bucket.holes == 0) return;
  EntryList& entries = bucket.entries;
  const Entry* kept = std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.record == nullptr; });
  entries.truncate(static_cast<std::size_t>(kept - entries.begin()));
  bucket.holes = 0;
}

void CReferenceIndex::Erase(int slot, int32_t key, const CPipeObject* record, uint32_t order) {
  ++m_slotChanges[static_cast<std::size_t>(slot)];
  auto& buckets = m_buckets[static_cast<std::size_t>(slot)];
  Bucket* bucket = buckets.Find(key);
  if (bucket == nullptr) return;
  EntryList& entries = bucket->entries;
  bool erased = false;
  if (!entries.empty() && entries.back().record == record) {
    // From the end (a division, an undone create): nothing moves; the holes before it go too.
    entries.truncate(entries.size() - 1);
    while (!entries.empty() && entries.back().record == nullptr) {
      entries.truncate(entries.size() - 1);
      --bucket->holes;
    }
    erased = true;
  } else {
    // The entries stand in order (holes too): the record's own is found by its order.
    Entry* at = std::lower_bound(entries.begin(), entries.end(), order,
                                 [this](const Entry& e, uint32_t o) { return OrderOf(e) < o; });
    if (at == entries.end() || at->record != record) {
      at = std::find_if(entries.begin(), entries.end(), [record](const Entry& e) { return e.record == record; });
    }
    if (at != entries.end()) {
      at->record = nullptr;
      at->item = order;
      ++bucket->holes;
      erased = true;
    }
  }
  if (!erased) return;
  if (entries.size() == bucket->holes) {
    buckets.Erase(key);
    return;
  }
  if (bucket->holes * 2 > entries.size()) CloseHoles(*bucket);
  bucket->version = m_nextVersion++;
}

void CReferenceIndex::Reread(CPipeObject* record, uint32_t place) {
  Item& item = m_items[place];
  const int32_t id = IdOfRecord(*record);
  if (id != item.id) {
    item.id = id;
    for (int s = 0; s < m_slots; ++s) {
      const auto i = static_cast<std::size_t>(s);
      Bucket* bucket = m_buckets[i].Find(item.keys[i]);
      if (bucket == nullptr) continue;
      for (Entry& entry : bucket->entries)
        if (entry.record == record) entry.id = id;
      bucket->version = m_nextVersion++;
    }
  }
  std::array<int32_t, kMaxSlots> keys{};
  bool changed = false;
  for (int s = 0; s < m_slots; ++s) {
    keys[static_cast<std::size_t>(s)] = m_reader(*record, s);
    changed = changed || keys[static_cast<std::size_t>(s)] != item.keys[static_cast<std::size_t>(s)];
  }
  if (!changed) return;
  for (int s = 0; s < m_slots; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (keys[i] != item.keys[i]) {
      Erase(s, item.keys[i], record, item.order);
      Insert(s, keys[i], Entry{item.id, place, record}, item.order);
    } else {
      // Its other reference moved: what is computed from this set (a chain of nodes) changes.
      if (Bucket* bucket = m_buckets[i].Find(keys[i])) bucket->version = m_nextVersion++;
    }
  }
  item.keys = keys;
}

void CReferenceIndex::Rebuild(const RecordList& live) {
  m_stale = true;  // until every record is in again
  m_logPosition = ReferenceChangeCount();
  m_items.clear();
  m_freeItems.clear();
  m_places.Clear();
  m_leftAddresses = 0;
  for (auto& buckets : m_buckets) buckets.Clear();
  // The room Reserve asked for is a help: without the memory for it, room for the live records.
  const std::size_t asked = m_roomFor;
  m_roomFor = 0;
  try {
    MakeRoom(std::max(live.size(), asked));
  } catch (const std::bad_alloc&) {
    MakeRoom(live.size());
  } catch (const std::length_error&) {
    MakeRoom(live.size());
  }
  // Each reference's table with room for its keys and no more: grown by doubling, the tables of
  // a span's two end nodes kept room for 4,000 nodes more than a long web's 28,600.
  std::vector<int32_t> keys;
  keys.reserve(live.size());
  for (int s = 0; s < m_slots; ++s) {
    keys.clear();
    for (const auto& record : live) keys.push_back(m_reader(*record, s));
    std::sort(keys.begin(), keys.end());
    m_buckets[static_cast<std::size_t>(s)].Reserve(
        static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin()));
  }
  m_nextOrder = 0;
  m_stale = false;
  for (auto& changes : m_slotChanges) ++changes;
  for (const auto& record : live) Added(record.get());
}

void CReferenceIndex::Refresh(const RecordList& live) {
  if (m_stale) {
    Rebuild(live);
    return;
  }
  if (ReferenceChangeCount() == m_logPosition) return;
  uint64_t to = 0;
  if (!ReferenceChangesSince(m_logPosition, to, m_noted)) {
    Rebuild(live);
    return;
  }
  m_logPosition = to;
  for (const void* noted : m_noted) {
    const auto* record = static_cast<const CPipeObject*>(noted);
    // Only a record this index holds live is read: others may be gone.
    if (const uint32_t place = PlaceOf(record); place != kNoPlace) Reread(const_cast<CPipeObject*>(record), place);
  }
}

const CReferenceIndex::EntryList& CReferenceIndex::Records(const RecordList& live, int slot, int32_t key) {
  static const EntryList kNone;
  Refresh(live);
  if (slot < 0 || slot >= m_slots) return kNone;
  Bucket* bucket = m_buckets[static_cast<std::size_t>(slot)].Find(key);
  if (bucket == nullptr) return kNone;
  CloseHoles(*bucket);
  return bucket->entries;
}

uint64_t CReferenceIndex::SlotChanges(const RecordList& live, int slot) {
  Refresh(live);
  if (slot < 0 || slot >= m_slots) return 0;
  return m_slotChanges[static_cast<std::size_t>(slot)];
}

uint64_t CReferenceIndex::Version(const RecordList& live, int slot, int32_t key) {
  Refresh(live);
  if (slot < 0 || slot >= m_slots) return 0;
  const Bucket* bucket = m_buckets[static_cast<std::size_t>(slot)].Find(key);
  return bucket == nullptr ? 0 : bucket->version;
}

std::string CReferenceIndex::Check(const RecordList& live) {
  Refresh(live);
  if (LiveItems() != live.size()) return FormatA("%zu records indexed, %zu live", LiveItems(), live.size());
  for (const auto& record : live)
    if (PlaceOf(record.get()) == kNoPlace) return FormatA("record %d has no item", IdOfRecord(*record));
  for (int s = 0; s < m_slots; ++s) {
    std::unordered_map<int32_t, std::vector<const CPipeObject*>> walked;
    for (const auto& record : live) walked[m_reader(*record, s)].push_back(record.get());
    auto& buckets = m_buckets[static_cast<std::size_t>(s)];
    if (walked.size() != buckets.Size())
      return FormatA("reference %d: %zu keys indexed, %zu in the records", s, buckets.Size(), walked.size());
    for (const auto& [key, records] : walked) {
      Bucket* bucket = buckets.Find(key);
      if (bucket == nullptr) return FormatA("reference %d: key %d not indexed", s, key);
      if (bucket->entries.back().record == nullptr) return FormatA("reference %d, key %d: ends in a hole", s, key);
      CloseHoles(*bucket);
      const EntryList& entries = bucket->entries;
      if (entries.size() != records.size())
        return FormatA("reference %d, key %d: %zu indexed, %zu in the records", s, key, entries.size(), records.size());
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (entries[i].record != records[i])
          return FormatA("reference %d, key %d: record %zu out of place", s, key, i);
        if (entries[i].id != IdOfRecord(*records[i]))
          return FormatA("reference %d, key %d: record %zu indexed under id %d, holds %d", s, key, i, entries[i].id,
                         IdOfRecord(*records[i]));
        if (entries[i].item >= m_items.size() || m_items[entries[i].item].record != records[i])
          return FormatA("reference %d, key %d: record %zu names another item", s, key, i);
        if (i > 0 && m_items[entries[i - 1].item].order >= m_items[entries[i].item].order)
          return FormatA("reference %d, key %d: order falls at %zu", s, key, i);
      }
    }
  }
  return std::string();
}

}  // namespace dw
