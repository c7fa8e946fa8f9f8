// The network graph at project size: webs of 1,000, 5,000 and 20,000 spans in 100 to 2,000
// routes (a random tree of routes, each a chain of spans). Measured: every route's spans in
// flow order, a web's flow-end list, deleting and copying a web of 5,000 spans inside a
// transaction that is then aborted, the ground-level change points of every span, and the
// branch order with the accumulated lengths of a web of about 2,000 upstream ends. Reports only.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "keeper/store/object_manager.h"

namespace {

struct Network {
  int32_t web = 0;
  std::vector<int32_t> routes;
};

// Builds one web: route i flows into a random earlier route and ends at that route's top node.
Network Build(CObjectManager& store, int32_t spanCount, int32_t routeCount) {
  std::mt19937 random(7);
  int32_t id = store.GetCurrentObjectId();
  Network network;
  network.web = ++id;
  store.GetWebDb().AddObject(network.web, new CWeb(static_cast<uint32_t>(network.web)));
  std::vector<int32_t> topNode;
  const int32_t perRoute = std::max(1, spanCount / routeCount);
  for (int32_t r = 0; r < routeCount; ++r) {
    const int32_t target = r == 0 ? 0 : network.routes[random() % network.routes.size()];
    const int32_t routeId = ++id;
    store.GetRouteDb().AddObject(routeId, new CRoute(static_cast<uint32_t>(routeId), static_cast<uint32_t>(network.web),
                                                     static_cast<uint32_t>(target)));
    int32_t lower = 0;
    if (r == 0) {
      lower = ++id;
      store.GetNodeDb().AddObject(lower, new CNode(static_cast<uint32_t>(lower)));
    } else {
      lower = topNode[static_cast<std::size_t>(std::find(network.routes.begin(), network.routes.end(), target) -
                                               network.routes.begin())];
    }
    for (int32_t s = 0; s < perRoute; ++s) {
      const int32_t upper = ++id;
      store.GetNodeDb().AddObject(upper, new CNode(static_cast<uint32_t>(upper)));
      const int32_t spanId = ++id;
      store.GetSpanDb().AddObject(spanId, new CSpan(static_cast<uint32_t>(spanId), static_cast<uint32_t>(upper),
                                                    static_cast<uint32_t>(lower), static_cast<uint32_t>(routeId)));
      lower = upper;
    }
    network.routes.push_back(routeId);
    topNode.push_back(lower);
  }
  store.SetCurrentObjectId(id);
  return network;
}

int32_t RoutesFor(int32_t spans) { return std::clamp(spans / 10, 100, 2000); }

void BM_SortedSpansOfEveryRoute(benchmark::State& state) {
  CObjectManager store;
  const auto spans = static_cast<int32_t>(state.range(0));
  const Network network = Build(store, spans, RoutesFor(spans));
  for (auto _ : state) {
    std::size_t total = 0;
    for (int32_t route : network.routes) {
      dw::IdList ordered;
      store.GetSortSpanInRoute(route, ordered, false);
      total += ordered.size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_SortedSpansOfEveryRoute)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_FlowEndList(benchmark::State& state) {
  CObjectManager store;
  const auto spans = static_cast<int32_t>(state.range(0));
  const Network network = Build(store, spans, RoutesFor(spans));
  for (auto _ : state) {
    dw::IdList ends;
    store.GetFlowEndNodeIdList(network.web, ends);
    benchmark::DoNotOptimize(ends.size());
  }
}
BENCHMARK(BM_FlowEndList)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DeleteWebThenAbort(benchmark::State& state) {
  CObjectManager store;
  const auto spans = static_cast<int32_t>(state.range(0));
  const Network network = Build(store, spans, RoutesFor(spans));
  for (auto _ : state) {
    store.BeginTransaction();
    benchmark::DoNotOptimize(store.DeleteWebObject(network.web));
    store.AbortTransaction();
  }
}
BENCHMARK(BM_DeleteWebThenAbort)->Arg(5000)->Unit(benchmark::kMillisecond);


// The span loop check at 20,000 nodes: the web's chains closed into rings every 50 spans, with
// the peak resident memory of the process.
void BM_CheckSpanLoop(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, static_cast<int32_t>(state.range(0)), RoutesFor(static_cast<int32_t>(state.range(0))));
  int32_t id = store.GetCurrentObjectId();
  std::vector<CSpan*> spans(store.GetSpanDb().begin(), store.GetSpanDb().end());
  for (std::size_t i = 50; i < spans.size(); i += 50) {
    const int32_t spanId = ++id;
    store.GetSpanDb().AddObject(spanId, new CSpan(static_cast<uint32_t>(spanId), spans[i]->GetLowerNodeId(),
                                                  spans[i - 50]->GetUpperNodeId(), spans[i]->GetRouteId()));
  }
  store.SetCurrentObjectId(id);
  for (auto _ : state) {
    dw::IdList loops;
    benchmark::DoNotOptimize(store.CheckSpanLoop(network.web, loops));
    state.counters["loop_spans"] = static_cast<double>(loops.size());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_CheckSpanLoop)->Arg(20000)->Unit(benchmark::kMillisecond);

// The route integrity walk over every route of a web of 2,000 routes.
void BM_GetAbnormalRoute(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, 20000, static_cast<int32_t>(state.range(0)));
  const dw::IdList routes(network.routes.begin(), network.routes.end());
  for (auto _ : state) {
    dw::IdList pair, renumbered;
    benchmark::DoNotOptimize(store.GetAbnormalRoute(routes, pair, renumbered));
  }
}
BENCHMARK(BM_GetAbnormalRoute)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Gives every span of the store a length and an area set (as the editors make spans), and each
// route two ground-level change points, one by span number and one by distance along the route.
void Furnish(CObjectManager& store, const Network& network) {
  int32_t id = store.GetCurrentObjectId();
  std::vector<int32_t> spans;
  for (CSpan* span : store.GetSpanDb()) {
    span->WriteSubAttribute(L"splength", std::to_wstring(5 + spans.size() % 7));
    spans.push_back(static_cast<int32_t>(span->GetObjectId()));
  }
  for (int32_t span : spans) {
    ++id;
    store.GetAreaSetDb().AddObject(id, new CAreaSet(static_cast<uint32_t>(id), static_cast<uint32_t>(span)));
  }
  for (int32_t route : network.routes) {
    for (const wchar_t* number : {L"1", L"0"}) {
      ++id;
      auto* point = new CGlChange(static_cast<uint32_t>(id), static_cast<uint32_t>(route));
      point->WriteSubAttribute(L"glspannum", number);
      point->WriteSubAttribute(L"glindist", L"3");
      store.GetGlChangeDb().AddObject(id, point);
    }
  }
  store.SetCurrentObjectId(id);
}

// The branch order and the accumulated lengths of a web with about 2,000 upstream ends (a random
// tree of 4,000 routes has about half of them as leaves).
void BM_BranchSortAndSplent(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, 8000, 4000);
  Furnish(store, network);
  dw::IdList routes(network.routes.begin(), network.routes.end());
  for (auto _ : state) {
    dw::IdList ordered;
    benchmark::DoNotOptimize(store.SortRouteBranchUpper(routes, ordered));
    benchmark::DoNotOptimize(store.SetSpanMaxExtend(network.web));
  }
}
BENCHMARK(BM_BranchSortAndSplent)->Unit(benchmark::kMillisecond);

// The ground-level change points of every span of a 5,000-span web, as the drawing asks for them.
void BM_GroundLevelPointsOfEverySpan(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, 5000, RoutesFor(5000));
  Furnish(store, network);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const CSpan* span : store.GetSpanDb()) {
      std::vector<CGlChange*> points;
      store.GetAllGlChangeObjectArrayFromSpan(span, points, nullptr, true, 0);
      total += points.size();
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_GroundLevelPointsOfEverySpan)->Unit(benchmark::kMillisecond);

// The same as the drawing walks a web: route by route, handing each call the route's spans.
void BM_GroundLevelPointsRouteByRoute(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, 5000, RoutesFor(5000));
  Furnish(store, network);
  for (auto _ : state) {
    std::size_t total = 0;
    for (int32_t route : network.routes) {
      dw::RecordPtrList<const CSpan> spans;
      store.GetSortSpanInRoute(static_cast<uint32_t>(route), spans, false);
      for (const CSpan* span : spans) {
        std::vector<CGlChange*> points;
        store.GetAllGlChangeObjectArrayFromSpan(span, points, &spans, true, 0);
        total += points.size();
      }
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_GroundLevelPointsRouteByRoute)->Unit(benchmark::kMillisecond);

// A copy of a 5,000-span web inside a transaction that is then aborted.
void BM_CopyWebThenAbort(benchmark::State& state) {
  CObjectManager store;
  const Network network = Build(store, 5000, RoutesFor(5000));
  Furnish(store, network);
  for (auto _ : state) {
    store.BeginTransaction();
    int32_t copy = 0;
    benchmark::DoNotOptimize(store.CopyWebObject(network.web, copy));
    store.AbortTransaction();
  }
}
BENCHMARK(BM_CopyWebThenAbort)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// ---- the indexed queries, once per span ----
// The web of the store's indexes: a main route of half the spans and a branch of 10 spans at
// every 10th node of it; an area set, a cumulative area set, a fixed inflow, an outflow and a
// change point on every span. Each query is asked once per span (the lists of a route once per
// route: their length grows with the web, so once per span they would be quadratic by their
// output alone). The total per size, with the fitted growth; read the CPU column.
struct IndexedWeb {
  int32_t web = 0;
  std::vector<int32_t> routes;
  std::vector<int32_t> spans;
};

IndexedWeb BuildIndexedWeb(CObjectManager& store, int32_t spanCount) {
  int32_t id = store.GetCurrentObjectId();
  IndexedWeb built;
  built.web = ++id;
  store.GetWebDb().AddObject(built.web, new CWeb(static_cast<uint32_t>(built.web)));
  const auto addRoute = [&](int32_t connect) {
    const int32_t routeId = ++id;
    store.GetRouteDb().AddObject(routeId, new CRoute(static_cast<uint32_t>(routeId), static_cast<uint32_t>(built.web),
                                                     static_cast<uint32_t>(connect)));
    built.routes.push_back(routeId);
    return routeId;
  };
  const auto addNode = [&] {
    const int32_t node = ++id;
    store.GetNodeDb().AddObject(node, new CNode(static_cast<uint32_t>(node)));
    return node;
  };
  const auto addSpan = [&](int32_t routeId, int32_t upper, int32_t lower) {
    const auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    const int32_t spanId = ++id;
    store.GetSpanDb().AddObject(spanId, new CSpan(u(spanId), u(upper), u(lower), u(routeId)));
    built.spans.push_back(spanId);
    ++id;
    store.GetAreaSetDb().AddObject(id, new CAreaSet(u(id), u(spanId)));
    ++id;
    store.GetAreatsetDb().AddObject(id, new CAreatset(u(id), u(spanId)));
    ++id;
    store.GetFixInqDb().AddObject(id, new CFixInq(u(id), u(routeId)));
    ++id;
    store.GetOutqDb().AddObject(id, new COutq(u(id), u(routeId)));
    ++id;
    store.GetGlChangeDb().AddObject(id, new CGlChange(u(id), u(routeId)));
  };
  const int32_t main = addRoute(0);
  std::vector<int32_t> mainNodes{addNode()};
  for (int32_t k = 0; k < spanCount / 2; ++k) {
    const int32_t upper = addNode();
    addSpan(main, upper, mainNodes.back());
    mainNodes.push_back(upper);
  }
  for (std::size_t at = 10; at < mainNodes.size() && static_cast<int32_t>(built.spans.size()) + 10 <= spanCount;
       at += 10) {
    const int32_t routeId = addRoute(main);
    int32_t lower = mainNodes[at];
    for (int32_t k = 0; k < 10; ++k) {
      const int32_t upper = addNode();
      addSpan(routeId, upper, lower);
      lower = upper;
    }
  }
  store.SetCurrentObjectId(id);
  return built;
}

enum class Query {
  kSpanIdList,
  kSortedSpans,
  kSpanCount,
  kLowerSpan,
  kSpansAtNode,
  kAreaSets,
  kAreatsets,
  kFixInqs,
  kOutqs,
  kGlChanges,
  kRoutesOfWeb,
  kRoutesOfWebOnce,
  kDeleteAreatsets
};

// A query whose answer is a whole route's (or web's) list is asked once per route: asked once
// per span on a main route of half the web, the answers alone hold n^2 / 4 ids, whatever the
// store does. The rest are asked once per span.
// The web's route list asked once per route ("GetRouteIdList/per_route") still grows with the
// square: each answer is every route of the web (n / 20 of them), so the ids handed out alone
// are n^2 / 400. It stays to show that; "GetRouteIdList/per_web" asks it once for the web, which
// is how the engines ask it.
bool ByRoute(Query query) {
  return query == Query::kSortedSpans || query == Query::kRoutesOfWeb || query == Query::kSpanIdList ||
         query == Query::kFixInqs || query == Query::kOutqs || query == Query::kGlChanges;
}

void BM_IndexedQuery(benchmark::State& state, Query query) {
  CObjectManager store;
  const auto spans = static_cast<int32_t>(state.range(0));
  const IndexedWeb web = BuildIndexedWeb(store, spans);
  std::vector<int32_t> routeOf;
  std::vector<int32_t> upperOf;
  for (int32_t spanId : web.spans) {
    const CSpan* span = store.GetSpanObjectOriginal(spanId);
    routeOf.push_back(static_cast<int32_t>(span->GetRouteId()));
    upperOf.push_back(static_cast<int32_t>(span->GetUpperNodeId()));
  }
  // One round of the query's calls; its total of ids or counts.
  const auto askAll = [&]() {
    std::size_t total = 0;
    if (ByRoute(query)) {
      for (int32_t route : web.routes) {
        dw::IdList ids;
        switch (query) {
          case Query::kSortedSpans: store.GetSortSpanInRoute(route, ids, false); break;
          case Query::kRoutesOfWeb: store.GetRouteIdList(web.web, ids); break;
          case Query::kSpanIdList: store.GetSpanIdList(route, ids); break;
          case Query::kFixInqs: store.GetFixInqIdList(route, ids); break;
          case Query::kOutqs: store.GetOutqIdList(route, ids); break;
          case Query::kGlChanges: store.GetGlChangeIdList(route, ids); break;
          default: break;
        }
        total += ids.size();
      }
    } else if (query == Query::kRoutesOfWebOnce) {
      dw::IdList ids;
      store.GetRouteIdList(web.web, ids);
      total += ids.size();
    } else {
      for (std::size_t i = 0; i < web.spans.size(); ++i) {
        const int32_t spanId = web.spans[i];
        dw::IdList ids;
        switch (query) {
          case Query::kSpanCount: total += static_cast<std::size_t>(store.GetSpanNumInRoute(routeOf[i])); break;
          case Query::kLowerSpan: {
            int32_t lower = 0;
            total += store.GetLowerSpan(spanId, lower) ? 1 : 0;
            break;
          }
          case Query::kSpansAtNode: store.GetConnectALlSpanToNode(upperOf[i], ids); break;
          case Query::kAreaSets: {
            dw::RecordPtrList<CAreaSet> records;
            store.GetAreaSetObjectList(spanId, records);
            total += records.size();
            break;
          }
          case Query::kAreatsets: store.GetAreatsetIdList(spanId, ids); break;
          default: break;
        }
        total += ids.size();
      }
    }
    return total;
  };
  // A kind's index is read from the records at its first question after the web is built (the
  // load's work, measured with the loads). That read costs about eight rounds of a query's
  // calls; timed, it fell on the first round, and its share of a run grew with the web (fewer
  // rounds of the larger web fit the benchmark's time). Asked here once, untimed, every timed
  // round is the steady state.
  if (query == Query::kDeleteAreatsets) {
    dw::IdList ids;
    store.GetAreatsetIdList(web.spans.front(), ids);
  } else {
    benchmark::DoNotOptimize(askAll());
  }
  for (auto _ : state) {
    std::size_t total = 0;
    if (query == Query::kDeleteAreatsets) {
      // The transaction's snapshot of every record is not the query's: BM_TransactionBegin
      // measures it.
      state.PauseTiming();
      store.BeginTransaction();
      state.ResumeTiming();
      for (int32_t spanId : web.spans) total += store.DeleteSpanAreatset(spanId) ? 1 : 0;
      state.PauseTiming();
      store.AbortTransaction();
      // The abort puts copies in the records' places, so the index of the cumulative area sets
      // is read again from them at its next question: that is the abort's work (once per abort,
      // linear in the records), not the deletes', and it is done here, untimed.
      dw::IdList again;
      store.GetAreatsetIdList(web.spans.front(), again);
      // The removed records wait on the deferred-free lists until a commit, and an abort keeps
      // them: without one they would pile up over the iterations, and each round would append to
      // the lists of all the rounds before. An empty transaction's commit frees them.
      store.BeginTransaction();
      store.CommitTransaction();
      state.ResumeTiming();
    } else {
      total = askAll();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetComplexityN(spans);
}

// Opening the outermost transaction over the same web (its snapshot copies every record), then
// the abort that puts the records back, untimed.
void BM_TransactionBegin(benchmark::State& state) {
  CObjectManager store;
  BuildIndexedWeb(store, static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    store.BeginTransaction();
    state.PauseTiming();
    store.AbortTransaction();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TransactionBegin)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

const bool g_indexedQueries = [] {
  const std::pair<const char*, Query> queries[] = {
      {"GetSpanIdList/per_route", Query::kSpanIdList}, {"GetSortSpanInRoute/per_route", Query::kSortedSpans},
      {"GetSpanNumInRoute", Query::kSpanCount},     {"GetLowerSpan", Query::kLowerSpan},
      {"GetConnectALlSpanToNode", Query::kSpansAtNode}, {"GetAreaSetObjectList", Query::kAreaSets},
      {"GetAreatsetIdList", Query::kAreatsets},     {"GetFixInqIdList/per_route", Query::kFixInqs},
      {"GetOutqIdList/per_route", Query::kOutqs},   {"GetGlChangeIdList/per_route", Query::kGlChanges},
      {"GetRouteIdList/per_route", Query::kRoutesOfWeb}, {"GetRouteIdList/per_web", Query::kRoutesOfWebOnce},
      {"DeleteSpanAreatset", Query::kDeleteAreatsets}};
  for (const auto& [name, query] : queries) {
    benchmark::RegisterBenchmark((std::string("BM_IndexedQuery/") + name).c_str(), BM_IndexedQuery, query)
        ->Arg(1000)
        ->Arg(5000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
  }
  return true;
}();

}  // namespace
