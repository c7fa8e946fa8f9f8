// A run's per-span index: the records of each key in the list's order, and the edits that move a
// record from one key to another or take it out, answered as a rebuilt index would answer them.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "solver/editing/span_index.h"

namespace {

struct BucketItem {
  int64_t key;
};

// What a rebuilt index answers: each key's items in list order.
std::map<int64_t, std::vector<const BucketItem*>> Grouped(const std::vector<BucketItem*>& list) {
  std::map<int64_t, std::vector<const BucketItem*>> groups;
  for (const BucketItem* item : list) groups[item->key].push_back(item);
  return groups;
}

void ExpectAnswers(const dw::solver::CSpanBuckets<BucketItem>& index, const std::vector<BucketItem*>& list, const char* when) {
  const auto expected = Grouped(list);
  for (int64_t key = -1; key <= 12; ++key) {
    const auto part = index.Find(key);
    const std::vector<const BucketItem*> found(part.begin(), part.end());
    const auto e = expected.find(key);
    EXPECT_EQ(found, e == expected.end() ? std::vector<const BucketItem*>() : e->second) << when << ", key " << key;
  }
}

TEST(SpanBucketsTest, EditsAnswerAsARebuiltIndex) {
  std::vector<BucketItem> items{{3}, {3}, {7}, {3}, {1}, {7}, {9}};
  std::vector<BucketItem*> list;
  for (BucketItem& item : items) list.push_back(&item);
  dw::solver::CSpanBuckets<BucketItem> index;
  const auto keyOf = [](const BucketItem& item) { return item.key; };
  index.Build(list, keyOf);
  ExpectAnswers(index, list, "built");

  // A record moved to a key that has records goes to the end of them.
  items[1].key = 7;
  index.Rekey(&items[1], 3, 7);
  std::vector<BucketItem*> moved = list;
  moved.erase(moved.begin() + 1);
  moved.push_back(&items[1]);
  ExpectAnswers(index, moved, "moved to a held key");

  // To a key without records, and a second move of the same record.
  items[4].key = 11;
  index.Rekey(&items[4], 1, 11);
  items[4].key = 12;
  index.Rekey(&items[4], 11, 12);
  moved.erase(std::find(moved.begin(), moved.end(), &items[4]));
  moved.push_back(&items[4]);
  ExpectAnswers(index, moved, "moved to new keys");

  // A record not held under the key it is said to leave stays where it is.
  index.Rekey(&items[6], 3, 5);
  ExpectAnswers(index, moved, "a record not held under the old key");

  // Taken out: the last of a key, then one of several.
  index.Unindex(&items[6], 9);
  index.Unindex(&items[0], 3);
  moved.erase(std::find(moved.begin(), moved.end(), &items[6]));
  moved.erase(std::find(moved.begin(), moved.end(), &items[0]));
  ExpectAnswers(index, moved, "taken out");

  // Built again, the edits are gone.
  index.Build(list, keyOf);
  ExpectAnswers(index, list, "built again");
}

}  // namespace
