// The web frame's route tree for webs of 1k, 5k and 20k spans in routes of ten (100, 500 and
// 2,000 routes, each flowing into a route three times nearer the flow end, so the tree is both
// deep and wide): the rebuild from the route records, and the print layout with its page split
// on A4-sized pages. Expected growth: near-linear in the number of routes for both (the split
// finds each element's pages from its coordinates instead of testing every page).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/panes/route_tree_model.h"
#include "app/panes/route_tree_print.h"

namespace {

constexpr int kSpansPerRoute = 10;

std::vector<dw::RouteTreeRecord> BenchRoutes(int spans) {
  std::vector<dw::RouteTreeRecord> routes;
  const int count = spans / kSpansPerRoute;
  for (int i = 1; i <= count; ++i) {
    const int destination = i == 1 ? 0 : i / 3;
    routes.push_back({i, std::to_wstring(i), destination, i % 3 + 1, i % 17 == 0});
  }
  return routes;
}

class BenchTextMetrics : public dw::IRouteTreeTextMetrics {
 public:
  dw::CSize Measure(const std::wstring& text) const override {
    return dw::CSize(static_cast<int32_t>(text.size()) * 25, 35);
  }
};

void BM_RouteTreeRebuild(benchmark::State& state) {
  const std::vector<dw::RouteTreeRecord> routes = BenchRoutes(static_cast<int>(state.range(0)));
  dw::CRouteTreeModel tree;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.Rebuild(L"Web", 1000000, 1, routes, routes.back().id));
  }
  state.SetComplexityN(static_cast<int64_t>(routes.size()));
}
BENCHMARK(BM_RouteTreeRebuild)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity();

void BM_RouteTreePrintLayout(benchmark::State& state) {
  dw::CRouteTreeModel tree;
  tree.Rebuild(L"Web", 1000000, 1, BenchRoutes(static_cast<int>(state.range(0))), 0);
  const BenchTextMetrics metrics;
  int pages = 0;
  for (auto _ : state) {
    dw::CRouteTreePrintLayout layout;
    pages = layout.LayoutTreePages(tree, L"END", true, metrics, dw::CRect(0, 0, 1900, -2770));
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(static_cast<int64_t>(tree.ItemCount()));
}
BENCHMARK(BM_RouteTreePrintLayout)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity();

}  // namespace
