// Flow ends of generated networks, written out for an independent graph library to check
// (tools/check_flow_ends.py). Each web is a random forest of spans (one or several outlets),
// a ring, or a ring with a tree draining into it, with its spans in shuffled store order. The
// file of a web lists its spans ("upper lower") and then the flow-end nodes our store reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "keeper/tests/network_fixture.h"

namespace dw::test {
namespace {

using NetworkFlowEnds = NetworkTest;

std::filesystem::path DumpFolder() {
  const char* folder = std::getenv("DW_FLOW_ENDS_DUMP");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path(DW_TEST_OUT);
}

TEST_F(NetworkFlowEnds, GeneratedWebsAreWrittenWithTheirFlowEnds) {
  std::mt19937 random(20161);
  const std::filesystem::path folder = DumpFolder();
  std::filesystem::create_directories(folder);
  for (int32_t sample = 0; sample < 24; ++sample) {
    const int32_t web = Web();
    const int32_t route = Route(web);
    std::vector<int32_t> nodes;
    const int32_t count = 2 + static_cast<int32_t>(random() % 60);
    for (int32_t i = 0; i < count; ++i) nodes.push_back(Node());
    std::vector<std::pair<int32_t, int32_t>> edges;  // upper, lower
    const int32_t shape = sample % 3;
    const int32_t ring = shape == 0 ? 0 : std::min<int32_t>(count, 2 + static_cast<int32_t>(random() % 5));
    for (int32_t i = 0; i < ring; ++i) edges.emplace_back(nodes[i], nodes[(i + 1) % ring]);
    for (int32_t i = std::max(ring, 1); i < count; ++i) {
      // A forest: most nodes drain into an earlier node, some start a tree of their own.
      if (shape == 0 && random() % 7 == 0) continue;
      edges.emplace_back(nodes[i], nodes[random() % i]);
    }
    if (shape == 2 && ring < count) edges.erase(edges.begin() + ring, edges.end());  // the bare ring
    if (edges.empty()) edges.emplace_back(nodes[1], nodes[0]);
    std::shuffle(edges.begin(), edges.end(), random);
    for (const auto& [upper, lower] : edges) Span(upper, lower, route);

    IdList ends;
    ASSERT_TRUE(store.GetFlowEndNodeIdList(web, ends));
    int32_t first = 0;
    EXPECT_EQ(!ends.empty(), store.GetFlowEndNodeId(web, first));
    if (!ends.empty()) {
      EXPECT_EQ(ends.front(), first);
    }

    std::ofstream out(folder / ("web" + std::to_string(sample) + ".txt"));
    for (const auto& [upper, lower] : edges) out << upper << ' ' << lower << '\n';
    out << "ends";
    for (int32_t node : ends) out << ' ' << node;
    out << '\n';
    ASSERT_TRUE(out.good());
  }
}

}  // namespace
}  // namespace dw::test
