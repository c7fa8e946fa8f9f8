// The project explorer over one web of 1,000, 5,000 and 20,000 spans (routes of 10 spans in a
// binary tree, a crossing and a house connection on every span), on the in-memory tree:
// the rebuild in display mode 0, the recheck of every span after a catalogue change (0x531),
// and 1,000 relayed span-added messages. Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/workbench/panes/explorer_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/route_tree.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;
using namespace dw::panes;

// BuildWeb fills one of these for each run of a benchmark, which then drives the explorer directly
// through RebuildTree and OnShellMessage. The members stand in order of dependence: the document
// is built on the settings, and the explorer on the control, the host and the document, so
// destruction in reverse order drops the explorer first.
struct CExplorerWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  std::vector<int32_t> spans;
  CMemoryTreeControl control;
  IExplorerHost host;
  std::unique_ptr<CProjectExplorerModel> explorer;
};

std::unique_ptr<CExplorerWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CExplorerWeb>();
  auto store = std::make_unique<CObjectManager>();
  // The last id handed out. Put raises it before use, so the project gets 1 and the web 2, and the
  // callbacks below go on from the same counter.
  int32_t next = 0;
  Put<CProject>(*store, next)->WriteSubAttribute(L"prjname", L"P");
  const auto web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *store, next, web, spanCount, L"10.0",
      [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [&](int32_t, int32_t s, CSpan* span, int32_t) {
        // Three records are added per span. The lateral and the crossing name the route by its id
        // but the span by its number s, and the facility is made before the crossing, which needs
        // its id.
        const auto routeId = static_cast<uint32_t>(span->GetRouteId());
        CLateral* lateral = Put<CLateral>(*store, next, routeId);
        lateral->WriteSubAttributeInt(L"laspannum", s);
        lateral->WriteSubAttribute(L"laindist", L"5.0");
        const auto facility = static_cast<int32_t>(Put<CInters>(*store, next)->GetObjectId());
        CIntPos* crossing = Put<CIntPos>(*store, next, routeId, facility);
        crossing->WriteSubAttributeInt(L"ipspannum", s);
        crossing->WriteSubAttribute(L"ipindist", L"4.0");
        built->spans.push_back(static_cast<int32_t>(span->GetObjectId()));
      });
  // Put numbers the records itself and adds them straight to the containers, so the store has to
  // be told the highest id in use.
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  // The callbacks above reach the store through this pointer, so it can be handed over only once
  // the tree is complete.
  built->doc->SetObjectManager(std::move(store));
  built->explorer = std::make_unique<CProjectExplorerModel>(built->control, built->host);
  built->explorer->SetDocument(built->doc.get());
  return built;
}

void BM_RebuildTreeMode0(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    web->explorer->RebuildTree(web->doc.get(), 0, false, false);
    benchmark::DoNotOptimize(web->control.Count());
  }
  state.SetComplexityN(state.range(0));
}

void BM_CatalogueRecheck(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  web->explorer->RebuildTree(web->doc.get(), 0, false, false);
  const dw::shell::CShellMessage changed(dw::shell::WM_SECTION_CATALOGUE_CHANGED);
  for (auto _ : state) {
    if (web->explorer->OnShellMessage(changed) != 1) state.SkipWithError("the recheck stopped");
  }
  state.SetComplexityN(state.range(0));
}

void BM_ThousandSpansAdded(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    // Each round starts from a freshly built tree, untimed, so that the messages do not meet the
    // state left by the round before.
    web->explorer->RebuildTree(web->doc.get(), 0, false, false);
    state.ResumeTiming();
    dw::shell::CShellMessage added(dw::shell::WM_SPAN_ADDED);
    for (size_t i = 0; i < 1000; ++i) {
      // Spreads the 1,000 messages evenly over the web: of 5,000 spans it takes 0, 5, 10 and so on
      // up to 4,995.
      added.objectId = static_cast<uint32_t>(web->spans[i * web->spans.size() / 1000]);
      if (web->explorer->OnShellMessage(added) != 1) state.SkipWithError("a span was not placed");
    }
  }
  // The number of messages stays the same at every size, so growth here is growth in the cost of
  // one message.
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

BENCHMARK(BM_RebuildTreeMode0)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_CatalogueRecheck)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_ThousandSpansAdded)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();

}  // namespace
