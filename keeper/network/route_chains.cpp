#include "keeper/network/route_chains.h"

#include "base/text/format.h"
#include "keeper/network/graph_scan.h"

namespace dw {

bool CRouteChains::Fresh(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward,
                         std::vector<CSpan*>& walked) {
  walked.clear();
  const std::vector<CSpan*> route = graph::SpansOfRoute<CSpan>(spans, routeId);
  int32_t start = 0;
  if (route.empty() || !graph::EndNode(route, upward, start)) return false;
  if (graph::WalkChain(route, start, upward, walked)) return true;
  walked.clear();
  return false;
}

const std::vector<CSpan*>* CRouteChains::Walk(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward) {
  const uint64_t version = spans.ReferenceVersion(kSpanRoute, routeId);
  Chain& chain = m_chains[upward ? 1 : 0][routeId];
  if (!chain.walked || chain.version != version) {
    chain.whole = Fresh(spans, routeId, upward, chain.spans);
    chain.version = version;
    chain.walked = true;
  }
  return chain.whole ? &chain.spans : nullptr;
}

std::string CRouteChains::Check(const CObjectDataBase<CSpan>& spans) const {
  for (int upward = 0; upward < 2; ++upward) {
    for (const auto& [routeId, chain] : m_chains[upward]) {
      if (!chain.walked || chain.version != spans.ReferenceVersion(kSpanRoute, routeId)) continue;
      std::vector<CSpan*> walked;
      const bool whole = Fresh(spans, routeId, upward != 0, walked);
      if (whole != chain.whole || (whole && walked != chain.spans))
        return FormatA("route %d: the kept chain (%s) differs from a walk", routeId, upward ? "upward" : "downward");
    }
  }
  return std::string();
}

}  // namespace dw
