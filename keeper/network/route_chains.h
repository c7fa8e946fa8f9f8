#pragma once
// The chains of the routes' spans, kept between questions. A route is asked for its spans in flow
// order once per span by the engines (a division, a set-up, a band); walking the chain each time
// costs the route's length per question. A chain is kept with the version of the route's spans in
// the store's index (reference_index.h), which changes whenever a span joins or leaves the route
// or changes one of its nodes, so a kept chain is used only while it is what a walk would give.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/store/object_database.h"

namespace dw {

class CRouteChains {
 public:
  // The route's spans walked from its bottom node upward (upward true) or from its top node
  // downward, in walking order; null when the chain is broken (as the walk would answer false).
  const std::vector<CSpan*>* Walk(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward);
  // The same chain's span ids, in the same order. Kept beside the chain: a question that hands
  // out ids then reads no record (on a large web each record is a scattered cache line).
  const std::vector<int32_t>* WalkIds(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward);
  void Clear() noexcept {
    m_chains[0].clear();
    m_chains[1].clear();
  }
  // The debug check: each kept chain that is still current against a fresh walk; an empty text
  // when all agree.
  std::string Check(const CObjectDataBase<CSpan>& spans) const;

 private:
  struct Chain {
    uint64_t version = 0;
    bool walked = false;
    bool whole = false;
    std::vector<CSpan*> spans;
    std::vector<int32_t> ids;  // of the spans; an id changed in place changes the version
  };
  Chain& Current(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward);
  static bool Fresh(const CObjectDataBase<CSpan>& spans, int32_t routeId, bool upward, std::vector<CSpan*>& walked);

  std::unordered_map<int32_t, Chain> m_chains[2];  // [upward]
};

}  // namespace dw
