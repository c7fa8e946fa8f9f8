#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <list>
#include <random>
#include <utility>
#include <vector>

#include "keeper/store/node_pool.h"

namespace {

using PooledInts = std::list<int32_t, dw::CPoolAllocator<int32_t>>;

std::vector<int32_t> Values(const PooledInts& list) { return {list.begin(), list.end()}; }

TEST(NodePool, FreedNodesAreTakenAgainAndTheBlocksGoBackWithTheLastNode) {
  dw::CNodePool pool;
  {
    PooledInts list{dw::CPoolAllocator<int32_t>(&pool)};
    for (int32_t i = 0; i < 1000; ++i) list.push_back(i);  // several blocks
    EXPECT_EQ(1000u, pool.Used());
    const std::size_t room = pool.HeapBytes();
    EXPECT_GE(room, 1000 * dw::CNodePool::kSlotBytes);
    // Erasing and adding as many again takes the freed slots, not new room.
    for (auto it = list.begin(); it != list.end();) it = (*it % 2 == 0) ? list.erase(it) : std::next(it);
    EXPECT_EQ(500u, pool.Used());
    for (int32_t i = 0; i < 500; ++i) list.push_front(-i);
    EXPECT_EQ(1000u, pool.Used());
    EXPECT_EQ(room, pool.HeapBytes());
    EXPECT_EQ(-499, list.front());
    EXPECT_EQ(999, list.back());
  }
  EXPECT_EQ(0u, pool.Used());
  EXPECT_EQ(0u, pool.HeapBytes());
}

// Lists swap and move their allocator along (the containers swap their snapshot with their live
// list, and rebuilt lists made on the heap with pooled ones): every node must go back to the
// allocator it came from, which the sanitizer builds check on each free.
TEST(NodePool, ListsThatSwapOrMoveKeepEachNodeWithItsAllocator) {
  dw::CNodePool pool;
  {
    PooledInts pooled{dw::CPoolAllocator<int32_t>(&pool)};
    PooledInts heap;
    pooled.assign({1, 2, 3});
    heap.assign({7, 8});
    EXPECT_EQ(3u, pool.Used());

    pooled.swap(heap);  // the nodes and the allocators trade places
    EXPECT_EQ((std::vector<int32_t>{7, 8}), Values(pooled));
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(heap));
    pooled.push_back(9);  // on the heap now
    heap.push_back(4);    // in the pool
    EXPECT_EQ(4u, pool.Used());

    PooledInts moved(std::move(heap));
    EXPECT_EQ(&pool, moved.get_allocator().Pool());
    PooledInts assigned;
    assigned = std::move(moved);
    EXPECT_EQ(&pool, assigned.get_allocator().Pool());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Values(assigned));

    // A copy is made in its source's pool; a copy assignment keeps the target's own allocator.
    PooledInts copy(assigned);
    EXPECT_EQ(&pool, copy.get_allocator().Pool());
    EXPECT_EQ(8u, pool.Used());
    pooled = copy;
    EXPECT_EQ(nullptr, pooled.get_allocator().Pool());
    EXPECT_EQ(8u, pool.Used());
  }
  EXPECT_EQ(0u, pool.Used());
  EXPECT_EQ(0u, pool.HeapBytes());
}

TEST(NodePool, RandomInsertsAndErasesAgreeWithAListOnTheHeap) {
  dw::CNodePool pool;
  PooledInts pooled{dw::CPoolAllocator<int32_t>(&pool)};
  std::list<int32_t> model;
  std::mt19937 random(20261227);
  for (int step = 0; step < 12000; ++step) {
    const auto at = static_cast<std::size_t>(random() % (model.size() + 1));
    if (model.empty() || random() % 3 != 0) {
      const auto value = static_cast<int32_t>(random());
      pooled.insert(std::next(pooled.begin(), static_cast<std::ptrdiff_t>(at % (pooled.size() + 1))), value);
      model.insert(std::next(model.begin(), static_cast<std::ptrdiff_t>(at % (model.size() + 1))), value);
    } else {
      const auto place = static_cast<std::ptrdiff_t>(at % model.size());
      pooled.erase(std::next(pooled.begin(), place));
      model.erase(std::next(model.begin(), place));
    }
    if (step % 997 == 0) ASSERT_TRUE(std::equal(model.begin(), model.end(), pooled.begin(), pooled.end()));
    ASSERT_EQ(model.size(), pool.Used());
  }
  EXPECT_TRUE(std::equal(model.begin(), model.end(), pooled.begin(), pooled.end()));
}

#ifdef DW_NODE_POOL_ASAN
TEST(NodePoolDeathTest, ANodeReadAfterItsListLetItGoIsCaught) {
  dw::CNodePool pool;
  PooledInts list{dw::CPoolAllocator<int32_t>(&pool)};
  list.assign({1, 2});
  const volatile int32_t* value = &list.front();
  list.pop_front();
  EXPECT_DEATH((void)*value, "use-after-poison");
}
#endif

}  // namespace
