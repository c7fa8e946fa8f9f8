#pragma once
// What the bands of one band pass ask the store for span by span, asked once per pass: every
// band walks the same rows, and the store answers these questions by scanning the web.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "keeper/store/key_rows.h"
#include "keeper/store/store_types.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_state_cache.h"

class CObjectManager;
class CGlChange;

class CBeltPassCache {
 public:
  explicit CBeltPassCache(const CObjectManager* store) : m_store(store) {}
  // Sharing the route cache of a page run, whose other set-ups (pipes, fittings, leaders) place
  // the same routes' records: a route is then placed once for the run, not once per user.
  CBeltPassCache(const CObjectManager* store, std::shared_ptr<dw::solver::CRouteCache> routes)
      : m_store(store), m_sharedRoutes(std::move(routes)) {}

  // The span's ground-level change points in distance order; false when it has none.
  bool GlChanges(const class CSpan* span, std::vector<CGlChange*>& points);
  // The band texts of the span in the groups (see CProfileDrawPage::get_kukandat); negative when
  // the span or its route is missing.
  int Intervals(int32_t spanId, const std::vector<std::wstring>& groups, dw::IdList& ids);
  // The web's interval records of the span (not those of "dbtmode" 1 or 11) in store order, the
  // web's listed once; false when the span or its route is missing.
  bool SpanIntervalRecords(int32_t spanId, std::vector<const class CDrawbelttx*>& records);
  // The manhole type of the node; false when no span touches it.
  bool ManholeType(int32_t nodeId, int* type);
  // The web's flow end (CObjectManager::GetFlowEndNodeId), asked of the store once per web.
  bool FlowEndNode(int32_t webId, int32_t& node);
  // The top nodes of the web's upper routes (CObjectManager::GetMostUpperNode), listed once per
  // web; null when the store gives none.
  const dw::IdList* MostUpperNodes(int32_t webId);
  // The route lengths the route-distance bands summed (CBeltRouteLen::RouteLength), by route,
  // whether code-0 manholes are drawn and how they are summed: one route's spans are summed
  // once per pass (or page run), not once per page.
  using RouteLengthKey = std::tuple<uint32_t, bool, int>;
  std::map<RouteLengthKey, double>& RouteLengths() { return m_routeLengths; }
  // The route cache the bands' span set-ups share: each route's records placed once per pass
  // (or page run), not once per band and page.
  dw::solver::CRouteCache& RouteCache() { return m_sharedRoutes ? *m_sharedRoutes : m_routeCache; }
  // The span states the depth and cover bands read, set up once per pass (or page run) for
  // every band of it; `store` is the pass's store.
  dw::solver::CSpanStateCache& SpanStates(CObjectManager* store) {
    if (!m_spanStates) m_spanStates = std::make_unique<dw::solver::CSpanStateCache>(store, RouteCache());
    return *m_spanStates;
  }
  // The span of the route that ends where the span starts (the last such in the route's span
  // list), 0 when none: each route's spans are listed once per pass (or page run) for it.
  int32_t SpanAbove(const class CSpan& span);
  // How many spans the per-span answers above (change points, band texts, span states) are held
  // for, the band texts counted by span and text group, the manholes' types by manhole.
  size_t SpansHeld() const;
  // Gives back the per-span and per-manhole answers once more than `spans` spans or manholes are
  // held, and keeps those of whole routes and webs. A page run calls it between pages (nothing
  // handed out is in use then), so its memory follows the pages built, not the web: the answers
  // of a page are asked again only by the page itself and its neighbour at a shared span.
  void ForgetSpansBeyond(size_t spans);

 private:
  const CObjectManager* m_store;
  dw::solver::CRouteCache m_routeCache;
  std::shared_ptr<dw::solver::CRouteCache> m_sharedRoutes;  // used instead of m_routeCache when set
  std::unique_ptr<dw::solver::CSpanStateCache> m_spanStates;
  std::map<const CSpan*, std::pair<bool, std::vector<CGlChange*>>> m_glChanges;
  // The change points of every span of a route, placed once per route: the route's points span by
  // span in one list, and where each span's run lies in it (by span id). A table of one list per
  // span held a node, a bucket and a list grown to eight places for each span: 3.4 MB over the
  // 26,000 spans of a long web, against 1.4 MB so.
  struct RoutePoints {
    struct Run {
      int32_t span;
      uint32_t first;
      uint32_t count;
    };
    std::vector<CGlChange*> points;
    std::vector<Run> runs;  // ascending by span
  };
  std::unordered_map<int32_t, RoutePoints> m_routeGlChanges;
  std::map<std::pair<int32_t, std::vector<std::wstring>>, std::pair<int, dw::IdList>> m_intervals;
  std::map<int32_t, std::pair<bool, int>> m_manholeTypes;
  std::map<RouteLengthKey, double> m_routeLengths;
  std::unordered_map<int32_t, std::pair<bool, int32_t>> m_flowEnds;
  std::unordered_map<int32_t, std::pair<bool, dw::IdList>> m_mostUpperNodes;
  // Each route's spans by the node they end at, as (node, span) ascending by node and, for one
  // node, in list order (the last listed of those ending at a node answers). A table a route held
  // a hashed node for each span.
  std::unordered_map<int32_t, dw::CKeyRows<int32_t, int32_t>> m_routeSpansByLowerNode;
  // The interval records of each span of a web, listed once per web: (span, record) ascending by
  // span and, for one span, in list order. A map of one list per span held a tree node and a list
  // of its own for every span (1.8 MB over the 26,000 spans of a long web, against 0.4 MB so).
  std::map<int32_t, dw::CKeyRows<int32_t, const class CDrawbelttx*>> m_webIntervals;
};
