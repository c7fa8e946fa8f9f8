// The underground-facility grid's rules on webs of 1,000, 5,000 and 20,000 spans (routes of 10
// spans, two crossings of a facility per span). Measured: the set-up (crossings listed, sorted
// by "order", resolved and renumbered) and a full scroll (every cell's text and look, the
// placement check of the span-number and distance cells included, as drawing asks for them).
// Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/document/hx_doc.h"
#include "app/objectgrids/inters_grid_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

// Members are destroyed in reverse order of declaration, so the document, which is constructed
// over settings, goes before the settings do. Keep settings above doc.
struct CIntersWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
};

// Makes spanCount / 10 routes by integer division, so a remainder is dropped: 1,000 gives 100
// routes, 1,000 spans and 2,000 crossings, while 1,005 would give exactly the same web.
std::unique_ptr<CIntersWeb> BuildIntersWeb(int32_t spanCount) {
  auto built = std::make_unique<CIntersWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  CWeb* web = Put<CWeb>(*store, next, 0u);
  built->web = static_cast<int32_t>(web->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  int32_t order = 0;
  for (int32_t r = 0; r < spanCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(*store, next, static_cast<uint32_t>(built->web), 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    // Spans are chained from number 10 down to 1: the upper node of one span becomes the lower
    // node of the next, so a route of 10 spans uses 11 nodes.
    auto lower = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      span->WriteSubAttribute(L"splength", L"20");
      for (int32_t k = 0; k < 2; ++k) {
        CInters* facility = Put<CInters>(*store, next);
        facility->WriteSubAttribute(L"shape", L"3");
        facility->WriteSubAttribute(L"inwidth", L"0.5");
        CIntPos* point = Put<CIntPos>(*store, next, routeId, static_cast<uint32_t>(facility->GetObjectId()));
        // The counter runs on through the whole web and does not restart per route, so no two
        // crossings share an order. The first span made is number 10, which gets 1 and 2; the last
        // of 1,000 spans gets 1,999 and 2,000.
        point->WriteSubAttributeInt(L"order", ++order);
        point->WriteSubAttributeInt(L"ipspannum", s);
        point->WriteSubAttribute(L"ipindist", k == 0 ? L"5" : L"25");
      }
      lower = upper;
    }
  }
  // The counter that went through each Put is handed over after the last one. Both this and all
  // filling must come before the move below, which leaves the local pointer empty.
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

// The web is built once, outside the timing. A new model is made in each pass so that no pass
// starts from a model already set up; its construction and destruction are therefore timed too.
void BM_IntersGridSetup(benchmark::State& state) {
  const auto web = BuildIntersWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::objectgrids::CIntersGridModel model(*web->doc, web->web, nullptr);
    benchmark::DoNotOptimize(model.Setup());
  }
  state.SetComplexityN(state.range(0));
}

// Here the set-up is done once before the loop, so only the reading of cells is timed.
void BM_IntersGridFullScroll(benchmark::State& state) {
  const auto web = BuildIntersWeb(static_cast<int32_t>(state.range(0)));
  dw::objectgrids::CIntersGridModel model(*web->doc, web->web, nullptr);
  model.Setup();
  const std::vector<dw::objectgrids::ObjectColumn> columns = dw::objectgrids::IntersColumnSet(false);
  for (auto _ : state) {
    // The sum has no meaning of its own: it makes every text and look count towards a result that
    // the compiler has to keep.
    std::size_t size = 0;
    for (long row = 0; row < model.GetRowCount(); ++row)
      for (const auto& column : columns) {
        size += model.CellText(row, column.key).size();
        size += static_cast<std::size_t>(model.CellLook(row, column.key).colour);
      }
    benchmark::DoNotOptimize(size);
  }
  // The size given to the fit is the number of spans, not of crossings; two crossings per span is
  // a constant factor and leaves the fitted order unchanged.
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_IntersGridSetup)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_IntersGridFullScroll)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
