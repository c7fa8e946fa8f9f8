// The importer's lists of created, changed and deleted ids: random adds and removals, ids added
// again after their removal, and enough removals to squeeze the holes out, checked against a
// plain list after every step (the order is what the caller's refresh and the undo read).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <random>

#include "intake/id_order_list.h"

namespace dw::intake::test {
namespace {

TEST(IdOrderList, KeepsTheOrderOfAPlainListThroughRemovalsAndReadds) {
  std::mt19937 random(3);
  CIdOrderList ids;
  std::list<int32_t> expected;
  for (int step = 0; step < 6000; ++step) {
    const auto id = static_cast<int32_t>(random() % 300) + 1;
    const bool held = std::find(expected.begin(), expected.end(), id) != expected.end();
    ASSERT_EQ(held, ids.Contains(id)) << "step " << step;
    if (random() % 5 < 3) {
      ids.Add(id);
      if (!held) expected.push_back(id);
    } else {
      ASSERT_EQ(held, ids.Remove(id)) << "step " << step;
      expected.remove(id);
    }
    std::list<int32_t> listed;
    ids.AppendTo(listed);
    ASSERT_EQ(expected, listed) << "step " << step;
  }
  ids.Clear();
  std::list<int32_t> listed;
  ids.AppendTo(listed);
  EXPECT_TRUE(listed.empty());
  EXPECT_FALSE(ids.Contains(1));
}

}  // namespace
}  // namespace dw::intake::test
