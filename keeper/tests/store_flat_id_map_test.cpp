// The flat table behind the store's indexes: a long random run of adds, finds and erasures,
// checked against a standard map after every step. The keys crowd a few home slots (multiples of
// the table's prime sizes, negative ids, a shared stride), so runs wrap round the end of the
// table and erasures must shift the run back without losing a key.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "keeper/store/flat_id_map.h"
#include "keeper/store/id_index.h"

namespace dw::test {
namespace {

TEST(FlatIdMap, EveryKeyIsFoundAfterAddsAndErasuresThatWrapRoundTheTable) {
  const std::vector<int32_t> crowded{0, 17, 34, 37, 74, 79, 163, 331, -1, -17, 2147483546, -2147483647 - 1};
  std::mt19937 random(11);
  CFlatIdMap<int64_t> table;
  std::map<int32_t, int64_t> expected;
  for (int step = 0; step < 20000; ++step) {
    int32_t key = 0;
    switch (random() % 3) {
      case 0: key = crowded[random() % crowded.size()]; break;
      case 1: key = static_cast<int32_t>((random() % 400) * 37); break;  // a stride sharing a prime
      default: key = static_cast<int32_t>(random() % 2000) - 1000; break;
    }
    if (random() % 5 < 3) {
      const auto [value, made] = table.FindOrAdd(key, [&] { return static_cast<int64_t>(step); });
      const auto [at, inserted] = expected.try_emplace(key, step);
      ASSERT_EQ(inserted, made) << "step " << step << ", key " << key;
      ASSERT_EQ(at->second, *value) << "step " << step << ", key " << key;
    } else {
      ASSERT_EQ(expected.erase(key) == 1, table.Erase(key)) << "step " << step << ", key " << key;
    }
    ASSERT_EQ(expected.size(), table.Size());
    if (step % 97 == 0) {
      for (const auto& [k, v] : expected) {
        const int64_t* found = table.Find(k);
        ASSERT_NE(nullptr, found) << "step " << step << ", key " << k << " lost";
        ASSERT_EQ(v, *found);
      }
      std::size_t visited = 0;
      table.ForEach([&](int32_t k, const int64_t& v) {
        ++visited;
        EXPECT_EQ(expected.at(k), v);
      });
      ASSERT_EQ(expected.size(), visited);
    }
  }
  for (const auto& entry : expected) ASSERT_TRUE(table.Erase(entry.first));
  EXPECT_EQ(0u, table.Size());
  EXPECT_EQ(nullptr, table.Find(0));
}

// An id held at several places keeps them in list order; removing the first hands its place to
// the next, and a place can be looked up to refresh what it carries.
TEST(FlatIdMap, AnIdIndexKeepsRepeatedIdsInOrder) {
  CIdIndex<int> index;
  index.Add(5, 10);
  index.Add(7, 11);
  index.Add(5, 12);
  index.Add(5, 13);
  EXPECT_EQ((std::vector<int>{10, 12, 13}), index.All(5));
  ASSERT_NE(nullptr, index.Stored(5, 12));
  EXPECT_EQ(nullptr, index.Stored(5, 11));
  EXPECT_TRUE(index.Remove(5, 10));
  int first = 0;
  ASSERT_TRUE(index.First(5, first));
  EXPECT_EQ(12, first);
  EXPECT_FALSE(index.Remove(5, 10));
  EXPECT_TRUE(index.Remove(5, 13));
  EXPECT_TRUE(index.Remove(5, 12));
  EXPECT_FALSE(index.Contains(5));
  EXPECT_EQ((std::vector<int>{11}), index.All(7));
  EXPECT_EQ(1u, index.IdCount());
}

}  // namespace
}  // namespace dw::test
