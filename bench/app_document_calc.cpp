// The calculation results and the route renumbering on one web of 1,000, 5,000 and 20,000
// spans: routes of 10 spans in a binary tree (route i flows into route (i - 1) / 2). Measured:
// ApplyCalcResult after a run, with three views that look each hinted row up by id; route
// renumbering of every route (no log); the longest upstream chain of the most downstream span.
// Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/document/doc_network.h"
#include "app/document/doc_calc.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/route_tree.h"
#include "bench/doc_settings.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;

using dw::bench::Put;

// Three views, each with its rows by object id: one lookup per hint.
class CLookupViews : public dw::doc::IDocViews {
 public:
  // One map per view, from object id to row number. BuildWeb fills them unevenly: span ids go into
  // all three, route ids only into the first, and the upper ids only into the second.
  std::unordered_map<int32_t, int32_t> rows[3];
  int64_t found = 0;
  // Does one hash lookup per view, so a hint for a span adds 3 to found and one for a route adds
  // 1. The object must not be null, because its id is read unchecked.
  void UpdateAllViews(const void*, const dw::doc::CObjectHint&, const CHxObject* object) override {
    for (auto& view : rows) found += view.count(object->id());
  }
  void NotifyObjectChange(const void*, uint32_t, const CPipeObject*, int32_t) override {}
  int64_t SendToMainFrame(const dw::doc::CFrameMessage&) override { return 0; }
};

// Every route gets a new number, no log.
class CAllRoutesPorts : public dw::doc::IRenumberPorts {
 public:
  dw::IdList routes;
  // Goes up by one per call, so a repeated pass over the same web still gets different numbers:
  // route 7 becomes R1-7, then R2-7. The id in the text keeps the numbers distinct within a pass.
  int32_t round = 0;
  bool RenumberRoutenum(CObjectManager& store, int32_t, int32_t, dw::doc::CRenumberChoice& choice) override {
    ++round;
    // Each id must belong to a route in the store, since the looked-up route is used without a
    // null check.
    for (const int32_t id : routes) {
      const std::wstring old = store.GetRouteObjectOriginal(id)->GetSubAttribute(L"routenum");
      choice.rows.push_back({id, old, dw::FormatW(L"R%d-%d", round, id), true});
    }
    return true;
  }
  bool RenumberMholeno(CObjectManager&, int32_t, dw::doc::CRenumberChoice&) override { return false; }
  bool GlchangeAuto(CObjectManager&, int32_t, dw::doc::CGlAutoChoice&) override { return false; }
  bool GlchangeRenumber(CObjectManager&, int32_t, dw::doc::CGlRenumberChoice&) override { return false; }
  std::wstring SupportFolder() const override { return L"/nonexistent"; }
  void OpenLog(const std::wstring&) override {}
  void ShowMessage(const std::wstring&) override {}
};

// The document is declared after the settings, views and ports it is given, so it is destroyed
// before them.
struct CCalcWeb {
  CQuietSettings settings;
  CLookupViews views;
  CAllRoutesPorts ports;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
  int32_t lowestSpan = 0;
};

// Returned through a pointer so that the addresses of the views and ports given to the document
// stay valid.
std::unique_ptr<CCalcWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CCalcWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  built->web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *store, next, built->web, spanCount, L"10.0",
      [&](int32_t r, CRoute* route) {
        route->WriteSubAttributeInt(L"order", r + 1);
        const auto routeId = static_cast<int32_t>(route->GetObjectId());
        built->ports.routes.push_back(routeId);
        built->views.rows[0][routeId] = r;
      },
      [&](int32_t r, int32_t s, CSpan* span, int32_t upper) {
        const auto spanId = static_cast<int32_t>(span->GetObjectId());
        for (auto& view : built->views.rows) view[spanId] = s;
        built->views.rows[1][upper] = s;
        // Route 0 is the root of the tree, as routes 1 and 2 both flow into it, so its last span
        // lies downstream of all the others.
        if (r == 0 && s == dw::bench::kRouteTreeSpansPerRoute) built->lowestSpan = spanId;
      });
  // The ids were counted here in next, so the store is told how far they got. This must come
  // before the move below, which leaves store empty.
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->doc->SetViewPorts(&built->views, nullptr);
  built->doc->Network().SetRenumberPorts(&built->ports);
  // The calls measured below pass no web id, so the current web is set here.
  built->doc->SetCurWebId(built->web);
  return built;
}

void BM_ApplyCalcResult(benchmark::State& state) {
  // Built before the timed loop, so the cost of making the web is not measured.
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) web->doc->Calc().ApplyCalcResult({});
  benchmark::DoNotOptimize(web->views.found);
  state.SetComplexityN(state.range(0));
}

void BM_RenumberEveryRoute(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  // The web is not rebuilt between passes.
  for (auto _ : state)
    if (!web->doc->Network().RenumberRoutes()) state.SkipWithError("the renumbering did not run");
  state.SetComplexityN(state.range(0));
}

void BM_LongestFlowPath(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::IdList chain;
  for (auto _ : state) {
    double length = 0;
    // Emptied on each pass so that ids from the previous one cannot pile up.
    chain.clear();
    web->doc->Calc().GetLongestFlowPath(web->lowestSpan, length, chain);
    benchmark::DoNotOptimize(length);
  }
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

// Complexity without an argument lets the library choose the best-fitting growth curve, using the
// span count each benchmark reports through SetComplexityN.
BENCHMARK(BM_ApplyCalcResult)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_RenumberEveryRoute)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_LongestFlowPath)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();

}  // namespace
