// The maps behind the store's indexes, the paged one by id and the hashed one: a long random run
// of adds, finds and erasures, checked against a standard map after every step. The keys crowd a
// few home slots of the hashed table (multiples of its prime sizes, negative ids, a shared
// stride), so runs wrap round the end of the table and erasures must shift the run back without
// losing a key; in the paged map the same keys lie both in its pages and beyond them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "keeper/store/entry_run.h"
#include "keeper/store/flat_id_map.h"
#include "keeper/store/hashed_id_map.h"
#include "keeper/store/id_index.h"

namespace dw::test {
namespace {

struct RunEntry {
  uint64_t order;
  const void* record;
};
using EntryRun = CEntryRun<RunEntry>;

::testing::AssertionResult SameEntries(const std::vector<RunEntry>& expected, const EntryRun& run) {
  if (expected.size() != run.size() || run.empty() != expected.empty())
    return ::testing::AssertionFailure() << run.size() << " entries, expected " << expected.size();
  std::size_t i = 0;
  for (const RunEntry& entry : run) {
    if (entry.order != expected[i].order || entry.record != expected[i].record)
      return ::testing::AssertionFailure() << "entry " << i << " differs";
    ++i;
  }
  if (!run.empty() && (run.front().order != expected.front().order || run.back().order != expected.back().order))
    return ::testing::AssertionFailure() << "front or back differs";
  return ::testing::AssertionSuccess();
}

template <class Map>
class IdMaps : public ::testing::Test {};
using IdMapTypes = ::testing::Types<CFlatIdMap<int64_t>, CHashedIdMap<int64_t>>;
TYPED_TEST_SUITE(IdMaps, IdMapTypes);

TYPED_TEST(IdMaps, EveryKeyIsFoundAfterAddsAndErasuresThatWrapRoundTheTable) {
  const std::vector<int32_t> crowded{0, 17, 34, 37, 74, 79, 163, 331, -1, -17, 2147483546, -2147483647 - 1};
  std::mt19937 random(11);
  TypeParam table;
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

// Ids made in a row fill runs of neighbouring slots; ids made later (one and two table sizes on)
// land among them and may lie away from their homes. Erasing the run in each order, and asking
// for ids that are gone, must still find every id that is left and none that is not.
TYPED_TEST(IdMaps, ARunOfIdsMadeInARowKeepsEveryIdFindableThroughItsErasure) {
  for (int order = 0; order < 3; ++order) {
    TypeParam table;
    std::map<int32_t, int64_t> expected;
    for (int32_t id = 1000; id < 4000; ++id) {
      table.FindOrAdd(id, [&] { return id * 2; });
      expected.emplace(id, id * 2);
    }
    // One and two table sizes on (the table has grown to 10,949 slots).
    for (int32_t id : {1000 + 10949, 1500 + 10949, 3999 + 10949, 1000 + 2 * 10949}) {
      table.FindOrAdd(id, [&] { return -id; });
      expected.emplace(id, -id);
    }
    std::vector<int32_t> erase;
    for (int32_t id = 1000; id < 4000; ++id) erase.push_back(id);
    if (order == 1) std::reverse(erase.begin(), erase.end());
    if (order == 2) std::shuffle(erase.begin(), erase.end(), std::mt19937(order));
    for (std::size_t n = 0; n < erase.size(); ++n) {
      ASSERT_TRUE(table.Erase(erase[n])) << erase[n];
      expected.erase(erase[n]);
      ASSERT_EQ(nullptr, table.Find(erase[n]));
      if (n % 250 == 0 || n + 1 == erase.size()) {
        for (const auto& [id, value] : expected) {
          const int64_t* found = table.Find(id);
          ASSERT_NE(nullptr, found) << "order " << order << ", after " << n << " erasures, id " << id;
          ASSERT_EQ(value, *found);
        }
      }
    }
    EXPECT_EQ(4u, table.Size());
  }
}

// A catalogue appended to one of the same size: two runs of ids made in a row, the second made
// long after the first, so that its ids run past the table's size. Every id stays within a block's
// length of its home; when the ids past the size wrapped round onto the first run, each new id
// was placed at the end of a run thousands of slots long and the appends grew with the square
// of their number.
TEST(HashedIdMap, ARunMadeLongAfterAnotherKeepsEveryIdNearItsHome) {
  for (const int32_t gap : {100000, 43853 + 5000, 87719 + 3000, 2 * 175447 - 7000}) {
    CHashedIdMap<int32_t> table;
    for (int32_t id = 1; id <= 20000; ++id) table.FindOrAdd(id, [&] { return id; });
    for (int32_t id = gap; id < gap + 20000; ++id) table.FindOrAdd(id, [&] { return id; });
    ASSERT_EQ(40000u, table.Size());
    EXPECT_LE(table.Farthest(), 128u) << "second run from " << gap;
    for (const int32_t id : {1, 20000, gap, gap + 19999}) {
      const int32_t* found = table.Find(id);
      ASSERT_NE(nullptr, found) << id;
      EXPECT_EQ(id, *found);
    }
  }
}

// The paged map covers one range of ids and grows it only while the range stays near the ids it
// holds: an id far from the rest waits beside the pages and stays there once the range has grown
// over it; a range growing downwards keeps every id; a map emptied of all its ids starts a new
// range where the next id lies.
TEST(FlatIdMap, IdsFarFromTheRangeAreKeptBesideThePagesAndFoundLikeTheRest) {
  CFlatIdMap<int64_t> table;
  std::map<int32_t, int64_t> expected;
  const auto add = [&](int32_t id) {
    const auto [value, made] = table.FindOrAdd(id, [&] { return int64_t{id} * 3; });
    const bool inserted = expected.emplace(id, int64_t{id} * 3).second;
    ASSERT_EQ(inserted, made) << id;
    ASSERT_EQ(int64_t{id} * 3, *value) << id;
  };
  const auto same = [&](const char* when) {
    ASSERT_EQ(expected.size(), table.Size()) << when;
    for (const auto& [id, value] : expected) {
      const int64_t* found = table.Find(id);
      ASSERT_NE(nullptr, found) << when << ", id " << id;
      ASSERT_EQ(value, *found) << when << ", id " << id;
    }
    std::size_t visited = 0;
    table.ForEach([&](int32_t id, const int64_t& value) {
      ++visited;
      EXPECT_EQ(expected.at(id), value) << when;
    });
    ASSERT_EQ(expected.size(), visited) << when;
  };
  for (int32_t id = 500000; id < 520000; id += 20) add(id);
  for (const int32_t id : {10, -5, -2147483647 - 1, 2147483546, 3000000}) add(id);
  EXPECT_EQ(5u, table.FarSize());
  EXPECT_EQ(nullptr, table.Find(11));
  EXPECT_EQ(nullptr, table.Find(500001));
  same("far ids added");
  // Downwards one id at a time, then far enough up and down that the range grows over id 10.
  for (int32_t id = 499999; id > 400000; id -= 7) add(id);
  for (int32_t id = 0; id < 400000; id += 23) add(id);
  same("range grown downwards");
  EXPECT_NE(nullptr, table.Find(10));
  add(10);  // already there: beside the pages, not a second time in them
  ASSERT_TRUE(table.Erase(10));
  expected.erase(10);
  EXPECT_EQ(nullptr, table.Find(10));
  add(10);
  std::mt19937 random(3);
  std::vector<int32_t> ids;
  for (const auto& entry : expected) ids.push_back(entry.first);
  std::shuffle(ids.begin(), ids.end(), random);
  for (std::size_t n = 0; n < ids.size(); ++n) {
    ASSERT_TRUE(table.Erase(ids[n])) << ids[n];
    ASSERT_FALSE(table.Erase(ids[n])) << ids[n];
    expected.erase(ids[n]);
    if (n % 5000 == 0) same("erasing");
    if (n % 3 == 0 && n < ids.size() / 2) add(ids[n] + 1 == 2147483547 ? 1 : ids[n] + 1);
  }
  for (const auto& entry : std::map<int32_t, int64_t>(expected)) {
    ASSERT_TRUE(table.Erase(entry.first));
    expected.erase(entry.first);
  }
  EXPECT_EQ(0u, table.Size());
  // Empty again: a new range from the next id, nothing beside the pages.
  for (int32_t id = -3000; id < 3000; ++id) add(id);
  EXPECT_EQ(0u, table.FarSize());
  same("filled again");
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

// The bucket's run of entries keeps its single entry in place and moves to the heap from the
// second: inserts and erasures anywhere, copies and moves between the two forms, and runs held
// in a flat table whose growth and erasures move them between slots.
TEST(FlatIdMap, EntryRunsAgreeWithAVectorAcrossTheInlineAndHeapForms) {
  std::mt19937 random(5);
  CFlatIdMap<EntryRun> table;
  std::map<int32_t, std::vector<RunEntry>> expected;
  uint64_t next = 1;
  for (int step = 0; step < 20000; ++step) {
    const auto key = static_cast<int32_t>(random() % 300);
    const unsigned what = random() % 10;
    if (what < 5) {
      EntryRun& run = *table.FindOrAdd(key, [] { return EntryRun(); }).first;
      std::vector<RunEntry>& want = expected[key];
      const std::size_t at = want.empty() ? 0 : random() % (want.size() + 1);
      const RunEntry entry{next++, &want};
      want.insert(want.begin() + static_cast<std::ptrdiff_t>(at), entry);
      if (at == run.size()) {
        run.push_back(entry);
      } else {
        EXPECT_EQ(next - 1, run.insert(run.begin() + at, entry)->order);
      }
    } else if (what < 8) {
      EntryRun* run = table.Find(key);
      auto found = expected.find(key);
      ASSERT_EQ(found == expected.end(), run == nullptr) << "step " << step;
      if (run == nullptr) continue;
      const std::size_t at = random() % found->second.size();
      found->second.erase(found->second.begin() + static_cast<std::ptrdiff_t>(at));
      run->erase(run->begin() + at);
      if (found->second.empty()) {
        ASSERT_TRUE(run->empty());
        expected.erase(found);
        table.Erase(key);
      }
    } else if (EntryRun* run = table.Find(key)) {
      // A copy and a moved-from run stand on their own.
      EntryRun copy(*run);
      ASSERT_TRUE(SameEntries(expected[key], copy)) << "step " << step;
      EntryRun moved(std::move(copy));
      EXPECT_TRUE(copy.empty());
      copy = moved;
      *run = std::move(moved);
      EXPECT_TRUE(moved.empty());
      ASSERT_TRUE(SameEntries(expected[key], copy)) << "step " << step;
      copy.clear();
      EXPECT_TRUE(copy.empty());
    }
    if (step % 89 == 0) {
      ASSERT_EQ(expected.size(), table.Size());
      for (const auto& [k, want] : expected) {
        const EntryRun* run = table.Find(k);
        ASSERT_NE(nullptr, run) << "step " << step << ", key " << k;
        ASSERT_TRUE(SameEntries(want, *run)) << "step " << step << ", key " << k;
      }
    }
  }
}

// The reference index keeps what each record was indexed under by the record's address: heap
// addresses, 16 bytes apart and more, added and erased at random (as records are made and
// deleted), each found with its value until erased.
TEST(HashedIdMap, RecordAddressesAreFoundUntilErased) {
  struct Item {
    uint64_t order;
    int32_t keys[3];
  };
  std::vector<std::array<unsigned char, 48>> blocks(3000);
  std::mt19937 random(5);
  CHashedIdMap<Item, const void*> table;
  std::map<const void*, uint64_t> expected;
  for (uint64_t step = 0; step < 30000; ++step) {
    const void* address = blocks[random() % blocks.size()].data();
    if (random() % 3 != 0) {
      const auto [value, made] = table.FindOrAdd(address, [&] { return Item{step, {1, 2, 3}}; });
      const auto [at, inserted] = expected.try_emplace(address, step);
      ASSERT_EQ(inserted, made) << "step " << step;
      ASSERT_EQ(at->second, value->order) << "step " << step;
    } else {
      ASSERT_EQ(expected.erase(address) == 1, table.Erase(address)) << "step " << step;
    }
    ASSERT_EQ(expected.size(), table.Size());
  }
  for (const auto& block : blocks) {
    const Item* found = table.Find(block.data());
    const auto at = expected.find(block.data());
    ASSERT_EQ(at != expected.end(), found != nullptr);
    if (found != nullptr) EXPECT_EQ(at->second, found->order);
  }
}

}  // namespace
}  // namespace dw::test
