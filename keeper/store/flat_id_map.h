#pragma once
// A map from a 32-bit id to a small value, laid out in the order of the ids. The store's indexes
// ask it once or twice for every record a network query touches, and the engines ask in the
// order of the web, which is nearly the order of the ids (a kind's records are made in a row).
// A hashed table spreads neighbouring ids over the whole table, so on a web of 20,000 spans,
// whose tables no longer fit the second-level cache, every look-up fetched a scattered cache
// line and the per-span queries grew faster than the web. Here neighbouring ids share a page:
//  - a directory, one entry for every 16 ids of the range it covers, names the id's page;
//  - a page (one cache line) holds, for each of its 16 ids, the place of the value in the pool;
//  - the pool holds the values in the order they were added (a rebuilt index: the stored order).
// So a run of look-ups in id order reads the directory, the pages and the pool front to back,
// which the processor fetches ahead.
//
// The directory covers one range of ids and grows in either direction only while it stays within
// a bound of the ids it holds (16 entries for each, and 4,096 besides), so a stray id far from
// the rest (a negative id, one near the top of the range) costs no directory of its own: such ids
// go to a hashed table beside it (hashed_id_map.h). An id that went there stays there, and every
// look-up that misses the pages asks that table when it holds anything.
//
// References to values stay valid until the next insertion (the pool may grow); an erasure moves
// no other value. A page stays once made, until the map is cleared or its last id erased.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "keeper/store/hashed_id_map.h"

namespace dw {

template <class Value>
class CFlatIdMap {
 public:
  // The value of the id, or null.
  Value* Find(int32_t key) {
    if (const uint32_t* place = Place(key); place != nullptr && *place != 0) return &m_pool[*place - 1].value;
    return m_far.Size() == 0 ? nullptr : m_far.Find(key);
  }
  const Value* Find(int32_t key) const { return const_cast<CFlatIdMap*>(this)->Find(key); }

  // The id's value, made from `make()` when the id is new; whether it was made.
  template <class Make>
  std::pair<Value*, bool> FindOrAdd(int32_t key, Make&& make) {
    uint32_t* known = Place(key);
    if (known != nullptr && *known != 0) return {&m_pool[*known - 1].value, false};
    if (m_far.Size() != 0) {
      if (Value* far = m_far.Find(key)) return {far, false};
    }
    // An id whose page is there already (every id of a run made in a row but each sixteenth) has
    // its place: neither the directory's bound nor the page is looked at again.
    if (known == nullptr && !Cover(key)) return m_far.FindOrAdd(key, std::forward<Make>(make));
    Value value = make();
    uint32_t& place = known != nullptr ? *known : MakePlace(key);  // may throw: nothing is changed but an empty page
    uint32_t index = 0;
    if (m_freeCount != 0) {
      index = m_freeHead;
      m_freeHead = static_cast<uint32_t>(m_pool[index].key);
      --m_freeCount;
      m_pool[index] = PoolSlot{key, true, std::move(value)};
    } else {
      if (m_pool.size() == m_pool.capacity()) m_pool.reserve(m_pool.empty() ? 16 : m_pool.size() * 2);
      index = static_cast<uint32_t>(m_pool.size());
      m_pool.push_back(PoolSlot{key, true, std::move(value)});
    }
    place = index + 1;
    return {&m_pool[index].value, true};
  }

  // Forgets the id; false when it was not there.
  bool Erase(int32_t key) {
    uint32_t* place = Place(key);
    if (place != nullptr && *place != 0) {
      const uint32_t index = *place - 1;
      *place = 0;
      if (InPages() == 1) {
        // Nothing is left in the pages: the next id starts the range again (a kind that empties
        // and fills again pays for no page of its past). The room stays until Clear: giving
        // back a large block makes the allocator sort all its small free blocks there and then.
        EmptyPages();
        return true;
      }
      // The erased slot joins the free slots, linked through its key: an erasure never
      // allocates, and the pool needs no list of its free slots beside it.
      PoolSlot& slot = m_pool[index];
      slot.value = Value();
      slot.used = false;
      slot.key = static_cast<int32_t>(m_freeHead);
      m_freeHead = index;
      ++m_freeCount;
      return true;
    }
    return m_far.Size() != 0 && m_far.Erase(key);
  }

  // Every id and value, in no particular order.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const PoolSlot& slot : m_pool)
      if (slot.used) visit(slot.key, slot.value);
    m_far.ForEach(visit);
  }

  void Clear() noexcept {
    ClearPages();
    m_far.Clear();
  }
  // Room for `count` ids without growing the pool, nor the pages when the ids are made in a row.
  void Reserve(std::size_t count) {
    m_pool.reserve(count);
    m_pages.reserve((count / kPageIds + 2) * kPageIds);
  }
  std::size_t Size() const noexcept { return InPages() + m_far.Size(); }
  // How many ids lie outside the pages (in the hashed table beside them).
  std::size_t FarSize() const noexcept { return m_far.Size(); }
  // The map's own heap, for the memory reports of the indexes.
  std::size_t HeapBytes() const noexcept {
    return (m_directory.capacity() + m_pages.capacity()) * sizeof(uint32_t) +
           m_pool.capacity() * sizeof(PoolSlot) + m_far.HeapBytes();
  }

 private:
  static constexpr int kPageBits = 4;
  static constexpr int64_t kPageIds = int64_t{1} << kPageBits;
  struct PoolSlot {
    int32_t key = 0;  // a free slot: the next free slot's index (kNoSlot: none)
    bool used = false;
    Value value{};
  };

  // The ids in the pages: every pool slot but the free ones.
  std::size_t InPages() const noexcept { return m_pool.size() - m_freeCount; }

  static int64_t PageOf(int32_t key) noexcept { return static_cast<int64_t>(key) >> kPageBits; }
  static std::size_t Within(int32_t key) noexcept { return static_cast<std::size_t>(key & (kPageIds - 1)); }

  // The id's place in its page (0: no value, else the pool index + 1); null when no page holds
  // it.
  uint32_t* Place(int32_t key) noexcept {
    const int64_t entry = PageOf(key) - m_firstPage;
    if (entry < 0 || entry >= static_cast<int64_t>(m_directory.size())) return nullptr;
    const uint32_t page = m_directory[static_cast<std::size_t>(entry)];
    if (page == 0) return nullptr;
    return &m_pages[(static_cast<std::size_t>(page) - 1) * kPageIds + Within(key)];
  }

  // The place of an id the directory covers, making its page when it has none.
  uint32_t& MakePlace(int32_t key) {
    uint32_t& page = m_directory[static_cast<std::size_t>(PageOf(key) - m_firstPage)];
    if (page == 0) {
      m_pages.resize(m_pages.size() + kPageIds, 0u);
      page = static_cast<uint32_t>(m_pages.size() / kPageIds);
    }
    return m_pages[(static_cast<std::size_t>(page) - 1) * kPageIds + Within(key)];
  }

  // Widens the directory to the id's page when the bound allows; whether it covers it now.
  bool Cover(int32_t key) {
    const int64_t page = PageOf(key);
    const int64_t size = static_cast<int64_t>(m_directory.size());
    if (page >= m_firstPage && page < m_firstPage + size) return true;
    const auto bound = static_cast<int64_t>(16 * (InPages() + 1) + 4096);
    if (size == 0) {
      m_directory.assign(1, 0u);
      m_firstPage = page;
      return true;
    }
    const int64_t first = std::min(m_firstPage, page);
    const int64_t end = std::max(m_firstPage + size, page + 1);
    if (end - first > bound) return false;
    if (first == m_firstPage) {
      m_directory.resize(static_cast<std::size_t>(end - first), 0u);
      return true;
    }
    // Downwards: room for as many pages again below, within the bound, so that ids falling
    // one by one do not copy the directory each time.
    const int64_t below = std::min(m_firstPage - first, bound - (end - first));
    const int64_t newFirst = std::max(first - below, PageOf(INT32_MIN));
    std::vector<uint32_t> wider(static_cast<std::size_t>(end - newFirst), 0u);
    std::copy(m_directory.begin(), m_directory.end(), wider.begin() + (m_firstPage - newFirst));
    m_directory.swap(wider);
    m_firstPage = newFirst;
    return true;
  }

  void EmptyPages() noexcept {
    m_directory.clear();
    m_pages.clear();
    m_pool.clear();
    m_freeHead = kNoSlot;
    m_freeCount = 0;
    m_firstPage = 0;
  }

  void ClearPages() noexcept {
    m_directory = std::vector<uint32_t>();
    m_pages = std::vector<uint32_t>();
    m_pool = std::vector<PoolSlot>();
    m_freeHead = kNoSlot;
    m_freeCount = 0;
    m_firstPage = 0;
  }

  std::vector<uint32_t> m_directory;  // the page number + 1 for each 16 ids from m_firstPage on
  std::vector<uint32_t> m_pages;      // 16 places a page
  std::vector<PoolSlot> m_pool;
  // Erased pool slots, used again first (the last erased first), linked through their keys.
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  uint32_t m_freeHead = kNoSlot;
  std::size_t m_freeCount = 0;
  CHashedIdMap<Value> m_far;          // the ids the directory does not cover
  int64_t m_firstPage = 0;
};

}  // namespace dw
