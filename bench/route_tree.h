#pragma once
// The web several benchmarks of the project document and its views measure on: routes of ten
// spans in a binary tree (route r, counted from 0, flows into route (r - 1) / 2 and starts at that
// route's top node), each route numbered r + 1 and built from the bottom up ("spno" 10 at the
// bottom, the span above ending where the one below starts). Each benchmark adds what it needs
// per route and per span through its two callbacks.
#include <cstdint>
#include <vector>

#include "base/text/format.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace dw::bench {

inline constexpr int32_t kRouteTreeSpansPerRoute = 10;

// Builds spanCount / 10 routes into the web. onRoute(r, route) is called for each new route
// (before its spans), onSpan(r, s, span, upperNode) for each span, s from 10 down to 1. Returns
// the routes' ids in the order built (the lowest route first).
template <class OnRoute, class OnSpan>
std::vector<int32_t> BuildRouteTree(CObjectManager& store, int32_t& next, int32_t web, int32_t spanCount,
                                    const wchar_t* spanLength, OnRoute onRoute, OnSpan onSpan) {
  const int32_t routeCount = spanCount / kRouteTreeSpansPerRoute;
  std::vector<int32_t> routes;
  std::vector<int32_t> topNodes;
  for (int32_t r = 0; r < routeCount; ++r) {
    const int32_t connect = r == 0 ? 0 : routes[static_cast<std::size_t>((r - 1) / 2)];
    CRoute* route = Put<CRoute>(store, next, static_cast<uint32_t>(web), static_cast<uint32_t>(connect));
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    onRoute(r, route);
    const auto routeId = static_cast<int32_t>(route->GetObjectId());
    routes.push_back(routeId);
    int32_t lower = connect == 0 ? static_cast<int32_t>(Put<CNode>(store, next)->GetObjectId())
                                 : topNodes[static_cast<std::size_t>((r - 1) / 2)];
    for (int32_t s = kRouteTreeSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<int32_t>(Put<CNode>(store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(store, next, static_cast<uint32_t>(upper), static_cast<uint32_t>(lower),
                               static_cast<uint32_t>(routeId));
      span->WriteSubAttribute(L"splength", spanLength);
      span->WriteSubAttributeInt(L"spno", s);
      onSpan(r, s, span, upper);
      lower = upper;
    }
    topNodes.push_back(lower);
  }
  return routes;
}

}  // namespace dw::bench
