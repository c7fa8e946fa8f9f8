// The route, span and longitudinal-design grids of one web of 1,000, 5,000 and 20,000 spans
// (routes of 10 spans in a binary tree), as their three views hold them:
//   - the hints of one calculation, one "changed" hint per span and per node, reaching all three
//     grids (each finds its row through the index it keeps, not by a scan);
//   - a leaf route's span count changed from 1 to 100 in the route grid, the document's
//     "added" hints reaching the span and design grids (the span grid renumbers only that
//     route). The way back to one span is not timed.
// Reports only; the growth should be linear in the web (flat for the span count).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/grids/profile_grid.h"
#include "app/grids/route_grid.h"
#include "app/grids/span_grid.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "bench/null_grid_view.h"
#include "bench/route_tree.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

// The three views of the web: each hint reaches every grid but its sender, as the document's
// views pass it on.
struct CNetViews : dw::doc::IDocViews {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
  std::vector<int32_t> routes, spans, nodes;
  dw::bench::NullGridView view;
  dw::CRouteGrid routeGrid;
  dw::CSpanGrid spanGrid;
  dw::CProfileGrid designGrid;

  void UpdateAllViews(const void* sender, const dw::doc::CObjectHint& hint, const CHxObject* object) override {
    if (sender != &routeGrid) routeGrid.ApplyHint(hint.Code(), object);
    if (sender != &spanGrid) spanGrid.ApplyHint(hint.Code(), object);
    if (sender != &designGrid) designGrid.ApplyHint(hint.Code(), object);
  }
  void NotifyObjectChange(const void*, uint32_t, const CPipeObject*, int32_t) override {}
  int64_t SendToMainFrame(const dw::doc::CFrameMessage&) override { return 0; }

  template <class Grid>
  void Open(Grid& grid) {
    dw::NetGridPorts ports;
    ports.doc = doc.get();
    ports.webId = web;
    grid.SetPorts(ports);
    grid.AttachView(&view);
  }
};

std::unique_ptr<CNetViews> BuildViews(int32_t spanCount) {
  // Every kind with empty defaults, so that the store's creations succeed.
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  CObjectManager().ReSetDefManager(defaults);
  auto built = std::make_unique<CNetViews>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  CWeb* web = Put<CWeb>(*store, next, 0u);
  web->WriteSubAttribute(L"wbendrname", L"END");
  built->web = static_cast<int32_t>(web->GetObjectId());
  built->routes = dw::bench::BuildRouteTree(
      *store, next, built->web, spanCount, L"10.0",
      [](int32_t r, CRoute* route) {
        route->WriteSubAttributeInt(L"order", r + 1);
        route->WriteSubAttribute(L"connectnum", r == 0 ? L"END" : dw::FormatW(L"%d", (r - 1) / 2 + 1));
        route->WriteSubAttribute(L"rtstate", L"1");
      },
      [&](int32_t, int32_t, CSpan* span, int32_t upper) {
        span->WriteSubAttribute(L"oldgl", L"12.0");
        span->WriteSubAttribute(L"newgl", L"12.0");
        store->CreateAreaSet(static_cast<int32_t>(span->GetObjectId()), dw::KeyValueArray{});  // as every stored span
        built->spans.push_back(static_cast<int32_t>(span->GetObjectId()));
        built->nodes.push_back(upper);
      });
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->doc->SetViewPorts(built.get(), nullptr);
  built->doc->SetCurWebId(built->web);
  built->Open(built->routeGrid);
  built->Open(built->spanGrid);
  built->Open(built->designGrid);
  return built;
}

void BM_NetViewsCalculationHints(benchmark::State& state) {
  const auto views = BuildViews(static_cast<int32_t>(state.range(0)));
  CObjectManager& store = *views->doc->GetObjectManager();
  for (auto _ : state) {
    for (const int32_t id : views->spans) {
      const CHxSpan span(store.GetSpanObjectOriginal(id));
      views->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintChanged | dw::doc::kHintSpan), &span);
    }
    for (const int32_t id : views->nodes) {
      const CHxNode node(store.GetNodeObjectOriginal(id));
      views->UpdateAllViews(nullptr, dw::doc::CObjectHint::FromCode(dw::doc::kHintChanged | dw::doc::kHintNode), &node);
    }
  }
  state.counters["hints"] = static_cast<double>(views->spans.size() + views->nodes.size());
  state.SetComplexityN(state.range(0));
}

void BM_NetViewsSpanCountTo100(benchmark::State& state) {
  const auto views = BuildViews(static_cast<int32_t>(state.range(0)));
  dw::CRouteGrid& grid = views->routeGrid;
  // Going back to one span asks whether the other 99 go with their data: each time Yes.
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  CObjectManager* store = views->doc->GetObjectManager();
  // The last route built is a leaf of the tree.
  const int32_t routeId = views->routes.back();
  CRoute* route = store->GetRouteObjectOriginal(routeId);
  const long row = grid.RowOfRecord(route);
  const int spans = grid.ColumnOfHeading(2011);
  const auto spansOfRoute = [&] {
    dw::IdList ids;
    store->GetSortSpanInRoute(routeId, ids, false);
    return ids.size();
  };
  const auto setCount = [&](const wchar_t* count, std::size_t expected) {
    if (expected < spansOfRoute()) ui.messageAnswers.push_back(dw::MsgResult::Yes);
    return grid.ApplyEditedValue(spans, row, 1, true, count, false) && spansOfRoute() == expected;
  };
  if (row < 0 || spans < 0 || !setCount(L"1", 1)) {
    state.SkipWithError("the route's span count could not be set");
    return;
  }
  for (auto _ : state) {
    if (!setCount(L"100", 100)) {
      state.SkipWithError("the route did not get 100 spans");
      break;
    }
    state.PauseTiming();
    const bool back = setCount(L"1", 1);
    state.ResumeTiming();
    if (!back) {
      state.SkipWithError("the route did not go back to one span");
      break;
    }
  }
  state.counters["rows"] = static_cast<double>(views->spanGrid.GetNumberRows());
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_NetViewsCalculationHints)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetViewsSpanCountTo100)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);
