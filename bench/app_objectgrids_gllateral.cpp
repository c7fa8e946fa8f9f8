// The change-point and house-connection grids' rules on webs of 1,000, 5,000 and 20,000 spans
// (routes of 10 spans, two change points and one house connection per span). Measured: each
// grid's set-up (records listed, sorted by "order" and renumbered) and a full scroll (every
// cell's text and look, the placement check of the span-number and distance cells and the
// house connections' pipe-code lookup included, as drawing asks for them). Reports only; the
// growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/objectgrids/glchange_grid_model.h"
#include "app/objectgrids/lateral_grid_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

// Members are destroyed in reverse order, so the document goes before the settings it was
// constructed with. Keep settings declared first.
struct CPointWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
};

// Builds whole routes only: a spanCount that is not a multiple of 10 loses its remainder. For
// 1,000 spans it makes 100 routes, 2,000 change points and 1,000 house connections.
std::unique_ptr<CPointWeb> BuildPointWeb(int32_t spanCount) {
  auto built = std::make_unique<CPointWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  CPipe* pipe = Put<CPipe>(*store, next);
  pipe->WriteSubAttribute(L"pename", L"D150");
  CWeb* web = Put<CWeb>(*store, next, 0u);
  built->web = static_cast<int32_t>(web->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  // Both counters run on across routes, so "order" is unique within the web and already ascending
  // in creation order, while span numbers fall from 10 to 1 within each route.
  int32_t glOrder = 0, laOrder = 0;
  for (int32_t r = 0; r < spanCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(*store, next, static_cast<uint32_t>(built->web), 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    // The chain is built from its lower end: each span's upper node becomes the lower node of the
    // next one made, giving 11 nodes for 10 spans.
    auto lower = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      span->WriteSubAttribute(L"splength", L"20");
      for (int32_t k = 0; k < 2; ++k) {
        CGlChange* point = Put<CGlChange>(*store, next, routeId);
        point->WriteSubAttributeInt(L"order", ++glOrder);
        point->WriteSubAttributeInt(L"glspannum", s);
        // With a span length of 20, distance 5 lies inside the span and 25 beyond its end, so the
        // placement check meets both cases.
        point->WriteSubAttribute(L"glindist", k == 0 ? L"5" : L"25");
        point->WriteSubAttribute(L"glstationno", L"No.1");
        point->WriteSubAttribute(L"glfixflg", L"1");
      }
      CLateral* lateral = Put<CLateral>(*store, next, routeId);
      lateral->WriteSubAttributeInt(L"order", ++laOrder);
      lateral->WriteSubAttribute(L"laspannum", L"0");
      // Distances grow as s falls: 7 for span 10, 27 for span 9, up to 187 for span 1, all within
      // the route's total length of 200.
      lateral->WriteSubAttribute(L"laindist", dw::FormatW(L"%d", (kSpansPerRoute - s) * 20 + 7).c_str());
      // Even spans name the one pipe made above and odd spans a code no pipe here has, so half of
      // the lookups find nothing.
      lateral->WriteSubAttribute(L"lasecrecname", s % 2 == 0 ? L"D150" : L"D999");
      lower = upper;
    }
  }
  // Must follow the last Put, when next has its final value, and precede the move that hands the
  // store to the document.
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

// The web is shared by all iterations but the model is new in each, so its construction and
// destruction are timed along with Setup.
void BM_GlChangeGridSetup(benchmark::State& state) {
  const auto web = BuildPointWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::objectgrids::CGlChangeGridModel model(*web->doc, web->web, nullptr);
    benchmark::DoNotOptimize(model.Setup());
  }
  state.SetComplexityN(state.range(0));
}

void BM_GlChangeGridFullScroll(benchmark::State& state) {
  const auto web = BuildPointWeb(static_cast<int32_t>(state.range(0)));
  dw::objectgrids::CGlChangeGridModel model(*web->doc, web->web, nullptr);
  model.Setup();
  const std::vector<dw::objectgrids::ObjectColumn> columns = dw::objectgrids::GlChangeColumnSet();
  for (auto _ : state) {
    // The sum has no meaning of its own; it makes every text and look count towards a result that
    // the compiler may not discard.
    std::size_t size = 0;
    for (long row = 0; row < model.GetRowCount(); ++row)
      for (const auto& column : columns) {
        size += model.CellText(row, column.key).size();
        size += static_cast<std::size_t>(model.CellLook(row, column.key).colour);
      }
    benchmark::DoNotOptimize(size);
  }
  state.SetComplexityN(state.range(0));
}

void BM_LateralGridSetup(benchmark::State& state) {
  const auto web = BuildPointWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::objectgrids::CLateralGridModel model(*web->doc, web->web, nullptr);
    benchmark::DoNotOptimize(model.Setup());
  }
  state.SetComplexityN(state.range(0));
}

// Set-up and the column list stay outside the timing. There is one row per span here, against two
// in the change-point scroll.
void BM_LateralGridFullScroll(benchmark::State& state) {
  const auto web = BuildPointWeb(static_cast<int32_t>(state.range(0)));
  dw::objectgrids::CLateralGridModel model(*web->doc, web->web, nullptr);
  model.Setup();
  const std::vector<dw::objectgrids::ObjectColumn> columns = dw::objectgrids::LateralColumnSet(false, true);
  for (auto _ : state) {
    std::size_t size = 0;
    for (long row = 0; row < model.GetRowCount(); ++row)
      for (const auto& column : columns) {
        size += model.CellText(row, column.key).size();
        size += static_cast<std::size_t>(model.CellLook(row, column.key).colour);
      }
    benchmark::DoNotOptimize(size);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Complexity fits the times against the span count given to SetComplexityN, not against the number
// of rows.
BENCHMARK(BM_GlChangeGridSetup)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GlChangeGridFullScroll)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LateralGridSetup)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LateralGridFullScroll)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
// Defines main, so only one source file linked into the program may contain it; it runs the
// benchmarks registered by every file linked with it.
BENCHMARK_MAIN();
