#pragma once
// A map from a 32-bit id (or a record's address) to a small value, held in one flat table (open
// addressing, linear probing). It is the store's map for keys with no order worth keeping (the
// records of a kind by their address) and for the ids the paged map (flat_id_map.h) does not
// cover; a node-based hash map costs two or three dependent cache misses a look-up (bucket,
// node, value), where this reads one slot, which holds the value itself.
//
// References to values stay valid only until the next insertion or erasure (either may move
// slots). Erasure shifts the following slots of the run back, so no tombstones pile up.
//
// Ids made one after the other sit in neighbouring slots (in blocks of 64 ids), so a kind whose
// records were made in a row (the cumulative area sets a design run makes again) fills runs of
// slots. A probe or a shift that walked such a run to its end made deleting them all, or asking
// for ids not there, grow with the square of their number. The table keeps the farthest any id
// lies from its home slot: no probe goes beyond it, and a shift stops once nothing further can
// belong before the hole.
//
// The blocks themselves are spread over the table by a multiplicative hash. With the id modulo
// the size as the home, ids past the size wrapped round onto the slots of the kind's older ids:
// an import that appended a catalogue of new records to one of old ones put every new id at the
// end of one run thousands of slots long, and the creates grew with the square of the records.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace dw {

// The key is an id; a pointer key (the records of a kind by their address) is spread by a hash of
// its own, as addresses have no order worth keeping (and is never null: a null key marks a free
// slot).
template <class Value, class Key = int32_t>
class CHashedIdMap {
 public:
  // The value of the id, or null.
  Value* Find(Key key) {
    if (m_count == 0) return nullptr;
    std::size_t i = Home(key);
    for (std::size_t probe = 0; probe <= m_farthest; ++probe, i = Next(i)) {
      Slot& slot = m_slots[i];
      if (!slot.Used()) return nullptr;
      if (slot.key == key) return &slot.value;
    }
    return nullptr;
  }
  const Value* Find(Key key) const { return const_cast<CHashedIdMap*>(this)->Find(key); }

  // The id's value, made from `make()` when the id is new; whether it was made.
  // One probe from the home slot does both: the id, when there, lies within the farthest
  // distance of it, and the first free slot of the run is where a new id goes (no tombstones).
  // A table that must grow for a new id grows first (unless the id is there: a found id moves
  // no slot), so the probe runs on the table that keeps the id.
  template <class Make>
  std::pair<Value*, bool> FindOrAdd(Key key, Make&& make) {
    if ((m_count + 1) * 2 > m_slots.size()) {
      if (Value* found = Find(key)) return {found, false};
      Grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    }
    std::size_t i = Home(key);
    std::size_t distance = 0;
    for (; m_slots[i].Used(); i = Next(i), ++distance) {
      if (distance <= m_farthest && m_slots[i].key == key) return {&m_slots[i].value, false};
    }
    Slot& slot = m_slots[i];
    slot.value = make();
    if (distance > m_farthest) m_farthest = distance;
    slot.key = key;
    slot.SetUsed();
    ++m_count;
    return {&slot.value, true};
  }

  // Forgets the id; false when it was not there.
  bool Erase(Key key) {
    if (m_count == 0) return false;
    std::size_t hole = Home(key);
    for (std::size_t probe = 0;; ++probe, hole = Next(hole)) {
      if (probe > m_farthest || !m_slots[hole].Used()) return false;
      if (m_slots[hole].key == key) break;
    }
    // Moves each later slot of the run into the hole when its home does not lie between the
    // hole and the slot (it would otherwise no longer be found). A slot farther from the hole
    // than any id lies from its home cannot have its home at or before the hole.
    std::size_t gap = 0;
    for (std::size_t i = Next(hole);; i = Next(i)) {
      if (++gap > m_farthest) break;
      Slot& slot = m_slots[i];
      if (!slot.Used()) break;
      const std::size_t home = Home(slot.key);
      const bool between = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (between) continue;
      m_slots[hole].key = slot.key;
      m_slots[hole].value = std::move(slot.value);
      hole = i;
      gap = 0;
    }
    m_slots[hole].SetFree();
    m_slots[hole].value = Value();
    --m_count;
    return true;
  }

  // Every id and value, in no particular order.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const Slot& slot : m_slots)
      if (slot.Used()) visit(slot.key, slot.value);
  }

  void Clear() noexcept {
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_count = 0;
    m_farthest = 0;
  }
  // Room for `count` ids without growing.
  void Reserve(std::size_t count) {
    if (count * 2 > m_slots.size()) Grow(count * 2);
  }
  std::size_t Size() const noexcept { return m_count; }
  // The most slots any id lies beyond its home: the longest probe a look-up makes.
  std::size_t Farthest() const noexcept { return m_farthest; }
  // The table's own heap, for the memory reports of the indexes.
  std::size_t HeapBytes() const noexcept { return m_slots.capacity() * sizeof(Slot); }

 private:
  struct IdSlot {
    Key key{};
    bool used = false;
    Value value{};
    bool Used() const noexcept { return used; }
    void SetUsed() noexcept { used = true; }
    void SetFree() noexcept { used = false; }
  };
  // A record's address is never null: a null key marks a free slot, which saves the flag and its
  // padding in a table with a slot for each record of a kind.
  struct AddressSlot {
    Key key{};
    Value value{};
    bool Used() const noexcept { return key != nullptr; }
    void SetUsed() noexcept {}
    void SetFree() noexcept { key = nullptr; }
  };
  using Slot = std::conditional_t<std::is_pointer_v<Key>, AddressSlot, IdSlot>;

  // Ids share a block when they differ only in their low kBlockBits bits. A block's ids keep
  // neighbouring slots from a start that a Fibonacci hash of the block number spreads over the
  // table, so ids asked in rising order (a walk of the store, whose ids rise with the order of
  // creation) read a few slots in a row before they jump, and no block's run lies where the next
  // block's ids begin. (Spreading every id on its own lost the walk's locality and made the
  // per-span queries slower, and so did blocks of 16 ids, which hold one span or two of a web;
  // the plain id modulo the size kept it but wrapped runs onto runs.)
  static constexpr uint32_t kBlockBits = 6;
  std::size_t Home(Key key) const noexcept {
    const std::size_t size = m_slots.size();
    if constexpr (std::is_pointer_v<Key>) {
      // Heap blocks lie 16 bytes apart or more; the low bits carry nothing. Addresses within one
      // 1 KiB of the heap share a block the same way ids do: records made one after the other
      // come from one run of the allocator, so they take neighbouring slots. Each address spread
      // on its own put every record's slot on a cache line of its own, and once the table of a
      // kind with millions of records (the area sets of an import of 100,000 spans) outgrew the
      // caches every record made waited for memory.
      const auto unit = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 4;
      const auto spread = static_cast<uint32_t>(((unit >> kBlockBits) * 0x9E3779B97F4A7C15ull) >> 32);
      const auto start = static_cast<std::size_t>((static_cast<uint64_t>(spread) * size) >> 32);
      return (start + static_cast<std::size_t>(unit & ((1u << kBlockBits) - 1u))) % size;
    } else {
      const auto id = static_cast<uint32_t>(key);
      const uint32_t spread = (id >> kBlockBits) * 2654435769u;
      const auto start = static_cast<std::size_t>((static_cast<uint64_t>(spread) * size) >> 32);
      const std::size_t home = start + (id & ((1u << kBlockBits) - 1u));
      return home % size;
    }
  }
  std::size_t Next(std::size_t i) const noexcept { return i + 1 == m_slots.size() ? 0 : i + 1; }

  // The smallest prime of the list not below the wanted size (past the list, the size itself,
  // odd, which is still spread well enough for a table that large).
  static std::size_t PrimeCapacity(std::size_t wanted) {
    static constexpr std::size_t kPrimes[] = {17,      37,      79,       163,      331,      673,      1361,
                                              2729,    5471,    10949,    21911,    43853,    87719,    175447,
                                              350899,  701819,  1403641,  2807303,  5614657,  11229331, 22458671,
                                              44917381, 89834777, 179669557, 359339171, 718678369, 1437356741};
    for (std::size_t prime : kPrimes)
      if (prime >= wanted) return prime;
    return wanted | 1u;
  }

  void Grow(std::size_t wanted) {
    std::vector<Slot> old(PrimeCapacity(wanted));
    old.swap(m_slots);
    m_farthest = 0;
    for (Slot& slot : old) {
      if (!slot.Used()) continue;
      std::size_t i = Home(slot.key);
      std::size_t distance = 0;
      for (; m_slots[i].Used(); i = Next(i)) ++distance;
      if (distance > m_farthest) m_farthest = distance;
      m_slots[i].key = slot.key;
      m_slots[i].SetUsed();
      m_slots[i].value = std::move(slot.value);
    }
  }

  std::vector<Slot> m_slots;
  std::size_t m_count = 0;
  std::size_t m_farthest = 0;  // the most slots any id lies beyond its home (never less)
};

}  // namespace dw
