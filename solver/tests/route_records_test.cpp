// A route's records grouped by key: each key's records in the list's order, whether they lie in
// a row in the list or apart, and none for a key without records.
#include <gtest/gtest.h>

#include <vector>

#include "solver/span/route_records.h"

namespace {

struct Item {
  int value;
};

std::vector<int> Values(std::span<Item* const> part) {
  std::vector<int> values;
  for (const Item* item : part) values.push_back(item->value);
  return values;
}

TEST(KeyedRecordsTest, EachKeyGivesItsRecordsInListOrder) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // the key of record i (whose value is i)
  };
  const Case cases[] = {
      {"every key's records in a row", {7, 7, 3, 3, 3, 9}},
      {"a key met again later", {7, 3, 7, 9, 3, 7}},
      {"keys falling", {9, 8, 8, 5, 2}},
      {"one record", {4}},
      {"none", {}},
  };
  for (const Case& c : cases) {
    std::vector<Item> items;
    for (size_t i = 0; i < c.keys.size(); ++i) items.push_back({static_cast<int>(i)});
    dw::solver::KeyedRecords<Item> records;
    for (size_t i = 0; i < c.keys.size(); ++i) records.Add(c.keys[i], &items[i]);
    records.Seal();
    std::vector<int> all;
    for (const Item* item : records.all) all.push_back(item->value);
    std::vector<int> order;
    for (size_t i = 0; i < c.keys.size(); ++i) order.push_back(static_cast<int>(i));
    EXPECT_EQ(all, order) << c.name << ": the list keeps the order added";
    for (int key = 0; key <= 10; ++key) {
      std::vector<int> expected;
      for (size_t i = 0; i < c.keys.size(); ++i)
        if (c.keys[i] == key) expected.push_back(static_cast<int>(i));
      EXPECT_EQ(Values(records.At(key)), expected) << c.name << ", key " << key;
    }
  }
}

TEST(KeyedRecordsTest, AHandleReadsTheSharedGroups) {
  std::vector<Item> items{{0}, {1}, {2}};
  auto shared = std::make_shared<dw::solver::KeyedRecords<Item>>();
  shared->Add(5, &items[0]);
  shared->Add(6, &items[1]);
  shared->Add(5, &items[2]);
  shared->Seal();
  dw::solver::RouteRecords<Item> handle;
  EXPECT_TRUE(handle.At(5).empty()) << "a handle without records";
  handle.Share(shared);
  EXPECT_EQ(Values(handle.At(5)), (std::vector<int>{0, 2}));
  EXPECT_EQ(Values(handle.At(6)), (std::vector<int>{1}));
  EXPECT_EQ(handle.size(), 3u);
}

}  // namespace
