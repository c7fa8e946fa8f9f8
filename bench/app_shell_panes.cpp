// The project explorer over one web of 1,000, 5,000 and 20,000 spans (routes of 10 spans in a
// binary tree, a crossing and a house connection on every span), on the in-memory tree:
// the rebuild in display mode 0, the recheck of every span after a catalogue change (0x531),
// and 1,000 relayed span-added messages. Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/shell/panes/explorer_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;
using namespace dw::panes;

// The explorer is constructed over control and host and is given the document, so it is declared
// last and thereby destroyed first.
struct CExplorerWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  std::vector<int32_t> spans;
  CMemoryTreeControl control;
  IExplorerHost host;
  std::unique_ptr<CProjectExplorerModel> explorer;
};

// Routes are made parents first. routes and topNodes run in parallel, one entry per route, so that
// a later route can look up the id and the top node of the route it flows into.
std::unique_ptr<CExplorerWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CExplorerWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next)->WriteSubAttribute(L"prjname", L"P");
  const auto web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  const int32_t routeCount = spanCount / kSpansPerRoute;
  std::vector<int32_t> routes;
  std::vector<int32_t> topNodes;
  for (int32_t r = 0; r < routeCount; ++r) {
    // Route r flows into route (r - 1) / 2: 1 and 2 into 0, 3 and 4 into 1. That index is below r
    // for every r from 1 up, so the parent is already in the list. Route 0 is the root and
    // connects to nothing.
    const int32_t connect = r == 0 ? 0 : routes[static_cast<std::size_t>((r - 1) / 2)];
    CRoute* route = Put<CRoute>(*store, next, static_cast<uint32_t>(web), static_cast<uint32_t>(connect));
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    route->WriteSubAttributeInt(L"order", r + 1);
    const auto routeId = static_cast<int32_t>(route->GetObjectId());
    routes.push_back(routeId);
    // Only the root makes a lower end of its own; any other route starts at the top node of its
    // parent, which joins the two.
    int32_t lower = connect == 0 ? static_cast<int32_t>(Put<CNode>(*store, next)->GetObjectId())
                                 : topNodes[static_cast<std::size_t>((r - 1) / 2)];
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<int32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, static_cast<uint32_t>(upper), static_cast<uint32_t>(lower),
                               static_cast<uint32_t>(routeId));
      span->WriteSubAttribute(L"splength", L"10.0");
      span->WriteSubAttributeInt(L"spno", s);
      CLateral* lateral = Put<CLateral>(*store, next, static_cast<uint32_t>(routeId));
      // The house connection, like the crossing below, names its span by route and span number and
      // not by the span's id, so the number must equal the spno written above.
      lateral->WriteSubAttributeInt(L"laspannum", s);
      lateral->WriteSubAttribute(L"laindist", L"5.0");
      const auto facility = static_cast<int32_t>(Put<CInters>(*store, next)->GetObjectId());
      CIntPos* crossing = Put<CIntPos>(*store, next, static_cast<uint32_t>(routeId), facility);
      crossing->WriteSubAttributeInt(L"ipspannum", s);
      crossing->WriteSubAttribute(L"ipindist", L"4.0");
      built->spans.push_back(static_cast<int32_t>(span->GetObjectId()));
      lower = upper;
    }
    // After the loop lower holds the upper node of span 1, the top of the route. One entry must be
    // added per route or the indices no longer match those of routes.
    topNodes.push_back(lower);
  }
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->explorer = std::make_unique<CProjectExplorerModel>(built->control, built->host);
  // The document is given to the explorer only when it already holds the filled store.
  built->explorer->SetDocument(built->doc.get());
  return built;
}

// All passes share one explorer and one control, so each rebuild after the first starts from the
// tree that the pass before it left.
void BM_RebuildTreeMode0(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    web->explorer->RebuildTree(web->doc.get(), 0, false, false);
    benchmark::DoNotOptimize(web->control.Count());
  }
  state.SetComplexityN(state.range(0));
}

// The tree is built once before the timing, so that the message meets a filled tree. A result
// other than 1 is reported as an error.
void BM_CatalogueRecheck(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  web->explorer->RebuildTree(web->doc.get(), 0, false, false);
  const dw::shell::CShellMessage changed(dw::shell::WM_SECTION_CATALOGUE_CHANGED);
  for (auto _ : state) {
    if (web->explorer->OnShellMessage(changed) != 1) state.SkipWithError("the recheck stopped");
  }
  state.SetComplexityN(state.range(0));
}

// The tree is rebuilt with the timer paused, so that each pass sends its messages to a newly built
// tree. Their number is fixed at 1,000 while the web grows, so the fit shows how the cost of a
// message depends on the size of the web.
void BM_ThousandSpansAdded(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    web->explorer->RebuildTree(web->doc.get(), 0, false, false);
    state.ResumeTiming();
    dw::shell::CShellMessage added(dw::shell::WM_SPAN_ADDED);
    for (size_t i = 0; i < 1000; ++i) {
      // Spreads the 1,000 messages evenly over the web: with 5,000 spans it takes indices 0, 5, 10
      // up to 4,995, with 1,000 each span once. The multiplication must come before the division,
      // or every index would be a multiple of a rounded step. Below 1,000 spans some would repeat.
      added.objectId = static_cast<uint32_t>(web->spans[i * web->spans.size() / 1000]);
      if (web->explorer->OnShellMessage(added) != 1) state.SkipWithError("a span was not placed");
    }
  }
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

// Without an argument, Complexity picks the best-fitting growth curve itself, so a result other
// than linear shows in the report and does not fail the run.
BENCHMARK(BM_RebuildTreeMode0)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_CatalogueRecheck)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_ThousandSpansAdded)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();

}  // namespace
