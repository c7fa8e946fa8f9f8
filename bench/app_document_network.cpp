// The document's network queries and sequence keepers on one web of 1,000, 5,000 and 20,000
// spans: routes of 10 spans in a binary tree (route i flows into route (i - 1) / 2), one house
// connection per span placed by span number. Measured: every route upstream of the most
// downstream one, the flow order of the whole web, the span numbers of the whole web, and the
// house-connection list of every span. Reports only; the growth should be linear or n log n.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_store.h"
#include "bench/route_tree.h"
#include "bench/doc_settings.h"
#include "app/document/hx_doc.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CNetworkWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
  int32_t lowest = 0;
  std::vector<int32_t> spans;
};

std::unique_ptr<CNetworkWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CNetworkWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  built->web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  const int32_t routeCount = spanCount / dw::bench::kRouteTreeSpansPerRoute;
  const std::vector<int32_t> routes = dw::bench::BuildRouteTree(
      *store, next, built->web, spanCount, L"10.0",
      [&](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", routeCount - r); },
      [&](int32_t, int32_t s, CSpan* span, int32_t) {
        CLateral* lateral = Put<CLateral>(*store, next, static_cast<uint32_t>(span->GetRouteId()));
        lateral->WriteSubAttributeInt(L"laspannum", s);
        lateral->WriteSubAttribute(L"laindist", L"5.0");
        built->spans.push_back(static_cast<int32_t>(span->GetObjectId()));
      });
  store->SetCurrentObjectId(next);
  built->lowest = routes.front();
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

void BM_UpperRoutesOfLowest(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::IdList upper;
  for (auto _ : state) {
    web->doc->Network().GetUpperRouteIdList(web->lowest, upper);
    benchmark::DoNotOptimize(upper);
  }
  state.SetComplexityN(state.range(0));
}

void BM_RenumberFloworder(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) web->doc->Network().RenumberFloworder(web->web);
  state.SetComplexityN(state.range(0));
}

void BM_RenumberSpanNo(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::IdList spans;
  for (auto _ : state) {
    web->doc->Network().RenumberSpanNo(web->web, spans);
    benchmark::DoNotOptimize(spans);
  }
  state.SetComplexityN(state.range(0));
}

void BM_LateralListOfEverySpan(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::RecordPtrList<CLateral> laterals;
  for (auto _ : state) {
    std::size_t found = 0;
    for (const int32_t span : web->spans) {
      web->doc->Network().GetSpanLateralList(span, laterals, nullptr);
      found += laterals.size();
    }
    if (found != web->spans.size()) state.SkipWithError("a house connection was not found on its span");
  }
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

BENCHMARK(BM_UpperRoutesOfLowest)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_RenumberFloworder)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_RenumberSpanNo)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_LateralListOfEverySpan)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();

}  // namespace
