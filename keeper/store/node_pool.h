#pragma once
// Room for the nodes of a container's lists (its records, their ids, the snapshot and backup
// copies), handed out from blocks of its own instead of one heap allocation each.
//
// A node from the heap sits wherever the allocator found a hole: between the record copies a
// snapshot made, or in the holes that the last transaction's frees left. On a web of 20,000
// spans those nodes no longer fit the caches, so every walk of a kind and every removal read a
// scattered cache line for the node, another for its neighbour, and the heap's free read the
// header of whatever block followed it. Here the nodes a container makes in a row lie in a row,
// and a freed node only goes onto the pool's own free list, which touches nothing but the node.
//
// A list made without a pool (a default-made allocator) uses the heap, as before. The pool
// belongs to one container and outlives its lists; it gives its blocks back when its last node
// is freed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// Under AddressSanitizer a free slot is poisoned, so that a node used after its list let go of it
// is still caught although the pool, not the heap, holds it.
#if defined(__SANITIZE_ADDRESS__)
#define DW_NODE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DW_NODE_POOL_ASAN 1
#endif
#endif
#ifdef DW_NODE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

class CPipeObject;

namespace dw {

class CNodePool {
 public:
  // Every list node the containers use fits: two links and a pointer or an id.
  static constexpr std::size_t kSlotBytes = 3 * sizeof(void*);

  CNodePool() = default;
  ~CNodePool() { Release(); }
  CNodePool(const CNodePool&) = delete;
  CNodePool& operator=(const CNodePool&) = delete;

  void* Allocate() {
    if (m_free != nullptr) {
      Slot* slot = m_free;
      Unpoison(slot);
      m_free = slot->next;
      ++m_used;
      return slot;
    }
    if (m_next == m_end) Grow();  // may throw: nothing changed
    void* slot = m_next;
    m_next += kSlotBytes;
    Unpoison(slot);
    ++m_used;
    return slot;
  }

  void Free(void* node) noexcept {
    Slot* slot = static_cast<Slot*>(node);
    slot->next = m_free;
    m_free = slot;
    Poison(slot);
    if (--m_used == 0) Release();
  }

  // The slots handed out and not freed.
  std::size_t Used() const noexcept { return m_used; }
  // The pool's own heap (for the memory reports).
  std::size_t HeapBytes() const noexcept {
    std::size_t bytes = m_blocks.capacity() * sizeof(Block);
    for (std::size_t b = 0; b < m_blocks.size(); ++b) bytes += BlockSlots(b) * kSlotBytes;
    return bytes;
  }

 private:
  struct Slot {
    Slot* next;
  };
  using Block = std::unique_ptr<std::byte[]>;
  // Blocks grow with the pool, from 64 slots to 8,192, so a small kind costs little and a large
  // one few allocations.
  static constexpr std::size_t kFirstSlots = 64;
  static constexpr std::size_t kDoublings = 7;  // to 8,192
  static std::size_t BlockSlots(std::size_t block) noexcept {
    return kFirstSlots << std::min(block, kDoublings);
  }

  void Grow() {
    const std::size_t bytes = BlockSlots(m_blocks.size()) * kSlotBytes;
    m_blocks.reserve(m_blocks.size() + 1);
    Block block(new std::byte[bytes]);
    m_next = block.get();
    m_end = m_next + bytes;
    Poison(m_next, bytes);
    m_blocks.push_back(std::move(block));
  }

  // With no node left, the blocks go back to the heap: a kind that was cleared keeps nothing.
  void Release() noexcept {
    for (std::size_t b = 0; b < m_blocks.size(); ++b) Unpoison(m_blocks[b].get(), BlockSlots(b) * kSlotBytes);
    m_blocks = std::vector<Block>();
    m_free = nullptr;
    m_next = m_end = nullptr;
  }

  static void Poison(void* slots, std::size_t bytes = kSlotBytes) noexcept {
#ifdef DW_NODE_POOL_ASAN
    ASAN_POISON_MEMORY_REGION(slots, bytes);
#else
    (void)slots;
    (void)bytes;
#endif
  }
  static void Unpoison(void* slots, std::size_t bytes = kSlotBytes) noexcept {
#ifdef DW_NODE_POOL_ASAN
    ASAN_UNPOISON_MEMORY_REGION(slots, bytes);
#else
    (void)slots;
    (void)bytes;
#endif
  }

  std::vector<Block> m_blocks;
  Slot* m_free = nullptr;
  std::byte* m_next = nullptr;
  std::byte* m_end = nullptr;
  std::size_t m_used = 0;
};

// A list's allocator over a pool; without one (or for what does not fit a slot) the heap.
// Lists that swap or move take their allocator along, so a node always goes back to where it
// came from.
template <class T>
class CPoolAllocator {
 public:
  using value_type = T;
  using propagate_on_container_swap = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using is_always_equal = std::false_type;

  CPoolAllocator() noexcept = default;
  explicit CPoolAllocator(CNodePool* pool) noexcept : m_pool(pool) {}
  template <class U>
  CPoolAllocator(const CPoolAllocator<U>& other) noexcept : m_pool(other.Pool()) {}

  T* allocate(std::size_t n) {
    if (Pooled(n)) return static_cast<T*>(m_pool->Allocate());
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (Pooled(n)) {
      m_pool->Free(p);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }

  CNodePool* Pool() const noexcept { return m_pool; }
  template <class U>
  bool operator==(const CPoolAllocator<U>& other) const noexcept {
    return m_pool == other.Pool();
  }
  template <class U>
  bool operator!=(const CPoolAllocator<U>& other) const noexcept {
    return m_pool != other.Pool();
  }

 private:
  bool Pooled(std::size_t n) const noexcept {
    return m_pool != nullptr && n == 1 && sizeof(T) <= CNodePool::kSlotBytes &&
           alignof(T) <= alignof(void*);
  }

  CNodePool* m_pool = nullptr;
};

// The lists a container keeps: its records (and their copies) and their ids.
using PooledRecordList = std::list<std::unique_ptr<CPipeObject>, CPoolAllocator<std::unique_ptr<CPipeObject>>>;
using PooledIdList = std::list<int32_t, CPoolAllocator<int32_t>>;

}  // namespace dw
