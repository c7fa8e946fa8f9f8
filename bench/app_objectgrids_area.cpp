// The area and household grid's rules on one web of 5,000, 10,000, 20,000 and 40,000 area sets
// (routes of 10 spans, one area set per span, three coefficient sets). Measured, in span unit: the
// set-up (listing, "order" rewritten, the per-key table built), 1,000 idle command-state passes
// (Insert Row, Delete Row and Paste asked for the current row, as the toolkit does while the view
// is idle), a paste of 500 whole rows, the same paste as a second view of the web sees it through
// the document's hints (its rows and key table kept current, its rows' numbers written once as
// its grid shows them), and 1,000 coefficient-set changes
// made in another view; in route unit (a set keyed by its route's first span) the set-up and the
// idle passes. Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/objectgrids/area_grid_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "entities/flow/hx_inflow.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CAreaWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
};

std::unique_ptr<CAreaWeb> BuildAreaWeb(int32_t setCount, bool spanUnit = true) {
  // Creating records (the pasted rows) needs the kinds' defaults.
  static const bool installed = (dw::bench::InstallDefaults(), true);
  (void)installed;
  auto built = std::make_unique<CAreaWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  for (int32_t n = 1; n <= 3; ++n) Put<CRaitoSet>(*store, next)->WriteSubAttributeInt(L"rtnumber", n);
  CWeb* web = Put<CWeb>(*store, next, 0u);
  web->WriteSubAttributeInt(L"wbareasetflg", spanUnit ? 1 : 0);
  built->web = static_cast<int32_t>(web->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  for (int32_t r = 0; r < setCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(*store, next, static_cast<uint32_t>(built->web), 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    route->WriteSubAttributeInt(L"order", r + 1);
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    auto lower = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      CAreaSet* set = Put<CAreaSet>(*store, next, static_cast<uint32_t>(span->GetObjectId()));
      set->WriteSubAttributeInt(L"asratiosetnum", 1);
      set->WriteSubAttribute(L"asarea", L"0.1");
      lower = upper;
    }
  }
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

void AreaGridSetup(benchmark::State& state, bool spanUnit) {
  const auto web = BuildAreaWeb(static_cast<int32_t>(state.range(0)), spanUnit);
  for (auto _ : state) {
    dw::objectgrids::CAreaGridModel model(*web->doc, web->web, nullptr);
    model.Setup(true);
    benchmark::DoNotOptimize(model.GetRowCount());
  }
  state.SetComplexityN(state.range(0));
}
void BM_AreaGridSetup(benchmark::State& state) { AreaGridSetup(state, true); }
void BM_AreaGridSetupRouteUnit(benchmark::State& state) { AreaGridSetup(state, false); }

void AreaGridIdleUpdates(benchmark::State& state, bool spanUnit) {
  const auto web = BuildAreaWeb(static_cast<int32_t>(state.range(0)), spanUnit);
  dw::objectgrids::CAreaGridModel model(*web->doc, web->web, nullptr);
  model.Setup(true);
  const long current = model.GetRowCount() / 2;
  const std::vector<int32_t> clipboard{model.IdAt(current)};
  for (auto _ : state) {
    int offered = 0;
    for (int pass = 0; pass < 1000; ++pass)
      offered += static_cast<int>(model.CanInsertRows(current)) + static_cast<int>(model.CanProcessRows({current})) +
                 static_cast<int>(model.CanPasteObjects(clipboard));
    benchmark::DoNotOptimize(offered);
  }
  state.SetComplexityN(state.range(0));
}
void BM_AreaGridIdleUpdates(benchmark::State& state) { AreaGridIdleUpdates(state, true); }
void BM_AreaGridIdleUpdatesRouteUnit(benchmark::State& state) { AreaGridIdleUpdates(state, false); }

// The document's views as the program relays its hints: every view but the sender gets each.
class CHintRelay : public dw::doc::IDocViews {
 public:
  std::vector<dw::objectgrids::CAreaGridModel*> views;
  void UpdateAllViews(const void* sender, const dw::doc::CObjectHint& hint, const CHxObject* object) override {
    for (dw::objectgrids::CAreaGridModel* view : views)
      if (view->GetSender() != sender) view->OnUpdate(sender, hint.Code(), object);
  }
  void NotifyObjectChange(const void*, uint32_t, const CPipeObject*, int32_t) override {}
  int64_t SendToMainFrame(const dw::doc::CFrameMessage&) override { return 0; }
};

// A paste of 500 whole rows in one view; with `peer`, a second view of the same web takes the
// document's hint of every set made (timed with the paste).
void AreaGridPaste500(benchmark::State& state, bool peer) {
  std::unique_ptr<CAreaWeb> web;
  std::unique_ptr<dw::objectgrids::CAreaGridModel> model;
  std::unique_ptr<dw::objectgrids::CAreaGridModel> other;
  const int pasting = 0;
  const int watching = 0;
  CHintRelay relay;
  for (auto _ : state) {
    // A fresh web each time (built and torn down outside the timing): every paste finds free sets.
    state.PauseTiming();
    if (web) web->doc->SetViewPorts(nullptr, nullptr);
    relay.views.clear();
    model.reset();
    other.reset();
    web = BuildAreaWeb(static_cast<int32_t>(state.range(0)));
    model = std::make_unique<dw::objectgrids::CAreaGridModel>(*web->doc, web->web, &pasting);
    model->Setup(true);
    if (peer) {
      other = std::make_unique<dw::objectgrids::CAreaGridModel>(*web->doc, web->web, &watching);
      other->Setup(true);
      relay.views = {model.get(), other.get()};
      web->doc->SetViewPorts(&relay, nullptr);
    }
    std::vector<int32_t> ids;
    for (long row = 0; row < 500; ++row) ids.push_back(model->IdAt(row));
    state.ResumeTiming();
    const std::vector<long> made = model->PasteObjects(ids, 250);
    // The second view's rows below the pasted ones get their numbers once, as its grid shows them.
    if (peer) other->WriteOrders();
    benchmark::DoNotOptimize(made.size());
    if (made.size() != ids.size() || (peer && other->GetRowCount() != model->GetRowCount())) {
      state.SkipWithError("a pasted row is missing");
      break;
    }
  }
  if (web) web->doc->SetViewPorts(nullptr, nullptr);
  state.SetComplexityN(state.range(0));
}
void BM_AreaGridPaste500(benchmark::State& state) { AreaGridPaste500(state, false); }
void BM_AreaGridPaste500SeenByAnotherView(benchmark::State& state) { AreaGridPaste500(state, true); }

// Another view changes the coefficient set of 1,000 area sets, one after another; the grid's
// key table follows each change hint.
void BM_AreaGridChangeHints(benchmark::State& state) {
  const auto web = BuildAreaWeb(static_cast<int32_t>(state.range(0)));
  const int watching = 0;
  const int changing = 0;
  dw::objectgrids::CAreaGridModel model(*web->doc, web->web, &watching);
  model.Setup(true);
  const long step = std::max(1L, model.GetRowCount() / 1000);
  int32_t number = 1;
  for (auto _ : state) {
    number = number % 3 + 1;
    for (long row = 0; row < 1000 && row * step < model.GetRowCount(); ++row) {
      CHxAreaSet set(model.RecordAt(row * step));
      set.SetRatiosetnum(number);
      set.flush();
      model.OnUpdate(&changing, dw::doc::kHintChanged | dw::doc::kHintAreaSet, &set);
    }
    benchmark::DoNotOptimize(model.CountOfKey(model.KeyOf(*model.RecordAt(0))));
  }
  state.SetComplexityN(state.range(0));
}

void AreaSizes(benchmark::internal::Benchmark* bench) {
  for (const int64_t sets : {5000, 10000, 20000, 40000}) bench->Arg(sets);
}

}  // namespace

BENCHMARK(BM_AreaGridSetup)->Apply(AreaSizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AreaGridSetupRouteUnit)->Apply(AreaSizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AreaGridIdleUpdates)->Apply(AreaSizes)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_AreaGridIdleUpdatesRouteUnit)->Apply(AreaSizes)->Unit(benchmark::kMicrosecond)->Complexity();
// A fresh web for every iteration: a fixed count keeps the untimed building within bounds.
BENCHMARK(BM_AreaGridPaste500)->Apply(AreaSizes)->Iterations(10)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AreaGridPaste500SeenByAnotherView)
    ->Apply(AreaSizes)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_AreaGridChangeHints)->Apply(AreaSizes)->Unit(benchmark::kMicrosecond)->Complexity();
