// The route cache's groups of ids in sorted rows: each key's ids in the order added, keys found
// through the table by key (close together) or the binary search (far apart), and a group set
// again after it was sealed.
#include "solver/span/id_groups.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace {

using dw::solver::CIdGroups;

std::vector<int32_t> Listed(std::span<const int32_t> ids) { return {ids.begin(), ids.end()}; }

struct GroupCase {
  const char* what;
  std::vector<std::pair<int32_t, int32_t>> added;  // (key, id), in the order added
  std::vector<int32_t> absent;                     // keys with no ids
};

TEST(IdGroupsTest, EachKeyHasItsIdsInTheOrderAdded) {
  const std::vector<GroupCase> cases = {
      {"keys in a row, as a kind's nodes are made", {{7, 100}, {8, 100}, {8, 101}, {9, 101}, {9, 102}}, {6, 10, 0}},
      {"a key met again after others", {{30, 1}, {31, 2}, {30, 3}, {32, 4}, {30, 5}}, {29, 33}},
      {"falling keys", {{50, 9}, {49, 8}, {48, 7}, {48, 6}}, {47, 51}},
      {"keys far apart (route ids)", {{6, 1}, {229676, 2}, {6, 3}, {229679, 4}, {-5, 5}}, {0, 7, 229677, INT32_MAX}},
      {"the extremes of the ids", {{INT32_MIN, 1}, {INT32_MAX, 2}, {0, 3}}, {-1, 1, INT32_MAX - 1}},
      {"one", {{12, 40}}, {11, 13}},
      {"none", {}, {0, 12}},
  };
  for (const GroupCase& c : cases) {
    CIdGroups groups;
    std::map<int32_t, std::vector<int32_t>> expected;
    for (const auto& [key, id] : c.added) {
      groups.Add(key, id);
      expected[key].push_back(id);
    }
    groups.Seal();
    for (const auto& [key, ids] : expected) EXPECT_EQ(Listed(groups.Of(key)), ids) << c.what << ", key " << key;
    for (int32_t key : c.absent) EXPECT_TRUE(groups.Of(key).empty()) << c.what << ", key " << key;
    std::map<int32_t, std::vector<int32_t>> visited;
    int32_t last = INT32_MIN;
    bool rising = true;
    groups.ForEach([&](int32_t key, std::span<const int32_t> ids) {
      rising = rising && (visited.empty() || key > last);
      last = key;
      visited[key] = Listed(ids);
    });
    EXPECT_TRUE(rising) << c.what;
    EXPECT_EQ(visited, expected) << c.what;
  }
}

TEST(IdGroupsTest, WhatIsAddedAfterASealJoinsAtTheNextAndClearEmpties) {
  CIdGroups groups;
  groups.Add(5, 1);
  groups.Add(6, 2);
  groups.Seal();
  groups.Add(5, 3);
  groups.Add(900000, 4);  // far from the rest: the look-up changes to the search
  EXPECT_EQ(Listed(groups.Of(5)), std::vector<int32_t>({1})) << "not sealed yet";
  groups.Seal();
  EXPECT_EQ(Listed(groups.Of(5)), std::vector<int32_t>({1, 3}));
  EXPECT_EQ(Listed(groups.Of(6)), std::vector<int32_t>({2}));
  EXPECT_EQ(Listed(groups.Of(900000)), std::vector<int32_t>({4}));
  groups.Clear();
  EXPECT_TRUE(groups.Of(5).empty());
  EXPECT_TRUE(groups.Of(900000).empty());
}

}  // namespace
