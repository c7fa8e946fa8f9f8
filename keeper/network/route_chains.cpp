/*
 * Answers questions for a route's span chain from kept walks, one per route and direction. Walk
 * and WalkIds both go through Current, which walks again through Fresh only when the route's
 * version has moved on. The pointers they return lead into the kept entry, so they must not be
 * held across Clear or a later question that renews the same chain.
 */
#include "keeper/network/route_chains.h"

#include "base/text/format.h"
#include "keeper/network/graph_scan.h"

namespace dw {

bool CRouteChains::Fresh(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward,
                         std::vector<CSpan*>& walked) {
  walked.clear();
  const std::vector<CSpan*> route = graph::SpansOfRoute<CSpan>(spans, routeId);
  int32_t start = 0;
  // The direction also picks the starting end: upward starts at the bottom node. Spans with upper
  // and lower nodes 1-2 and 2-3 start at 3 and give 2-3, then 1-2.
  if (route.empty() || !graph::EndNode(route, upward, start)) return false;
  if (graph::WalkChain(route, start, upward, walked)) return true;
  // A failed walk leaves the spans it had reached, which must not pass for a chain.
  walked.clear();
  return false;
}

CRouteChains::Chain& CRouteChains::Current(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward) {
  const uint64_t version = spans.ReferenceVersion(kSpanRoute, routeId);
  Chain& chain = m_chains[upward ? 1 : 0][routeId];
  // The walked flag is needed because a new entry has version 0, which alone could match the
  // index. Broken chains are kept too, so they are not walked again until the version changes.
  if (!chain.walked || chain.version != version) {
    chain.whole = Fresh(spans, routeId, upward, chain.spans);
    chain.ids.clear();
    for (const CSpan* span : chain.spans) chain.ids.push_back(graph::IdOf(span));
    chain.version = version;
    chain.walked = true;
  }
  return chain;
}

const std::vector<CSpan*>* CRouteChains::Walk(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward) {
  const Chain& chain = Current(spans, routeId, upward);
  return chain.whole ? &chain.spans : nullptr;
}

const std::vector<int32_t>* CRouteChains::WalkIds(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward) {
  const Chain& chain = Current(spans, routeId, upward);
  return chain.whole ? &chain.ids : nullptr;
}

std::string CRouteChains::Check(const CObjectDataBase<CSpan>& spans) const {
  for (int upward = 0; upward < 2; ++upward) {
    for (const auto& [routeId, chain] : m_chains[upward]) {
      // An outdated chain is no error, since Current renews it before it is used.
      if (!chain.walked || chain.version != spans.ReferenceVersion(kSpanRoute, routeId)) continue;
      std::vector<CSpan*> walked;
      const bool whole = Fresh(spans, routeId, upward != 0, walked);
      if (whole != chain.whole || (whole && walked != chain.spans))
        return FormatA("route %d: the kept chain (%s) differs from a walk", routeId, upward ? "upward" : "downward");
      std::vector<int32_t> ids;
      for (const CSpan* span : walked) ids.push_back(graph::IdOf(span));
      if (whole && ids != chain.ids)
        return FormatA("route %d: the kept chain's ids (%s) differ from the records'", routeId,
                       upward ? "upward" : "downward");
    }
  }
  return std::string();
}

}  // namespace dw
