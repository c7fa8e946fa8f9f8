// The span-id form of the objects attached to routes, resolved again after an edit.
#include "solver/editing/route_positions.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/editing/route_placement.h"

namespace dw::solver {

namespace {

// The lookup is passed in so that one loop serves every kind of record; ids without a record are
// skipped. The placement status is not needed here, since PlaceRecord itself writes span id 0 for
// an invalid position and then leaves the stored distance alone.
template <class Original>
void PlaceAll(const dw::IdList& ids, Original original, const PositionKeys& keys, const std::vector<CSpan*>& spans,
              const std::vector<double>& lengths, double length) {
  for (const int32_t id : ids) {
    if (CPipeObject* record = original(id)) PlaceRecord(*record, keys, spans, lengths, length);
  }
}

template <class Original>
void NumberAll(const dw::IdList& ids, Original original, const wchar_t* numberKey, const wchar_t* idKey,
               const std::vector<CSpan*>& spans) {
  for (const int32_t id : ids) {
    CPipeObject* record = original(id);
    if (record == nullptr) continue;
    const int32_t n = record->GetSubAttributeInt(numberKey, 0);
    // Span numbers count from 1 and the vector from 0: on a route of 3 spans, number 3 reads index
    // 2, while 0 or 4 writes span id 0.
    if (n < 1 || n > static_cast<int32_t>(spans.size())) record->WriteSubAttribute(idKey, L"0");
    else record->WriteSubAttributeInt(idKey, static_cast<int32_t>(spans[static_cast<size_t>(n - 1)]->GetObjectId()));
  }
}

// The route's spans upstream first, leaving out those of `leaving`; false when they form no
// single chain.
bool ChainOf(CObjectManager& store, int32_t routeId, const std::unordered_set<int32_t>& leaving,
             std::vector<CSpan*>& chain) {
  dw::IdList ids;
  if (!store.GetSpanIdList(routeId, ids)) return false;
  std::unordered_map<uint32_t, CSpan*> byUpperNode;
  std::unordered_set<uint32_t> lowerNodes;
  for (const int32_t id : ids) {
    if (leaving.count(id) != 0) continue;
    CSpan* span = store.GetSpanObjectOriginal(id);
    // Two spans starting at the same node would be a fork, so a failed insertion ends the search.
    if (span == nullptr || !byUpperNode.emplace(span->GetUpperNodeId(), span).second) return false;
    lowerNodes.insert(span->GetLowerNodeId());
  }
  // The top span is the one whose upper node is no other span's lower node. A second such span
  // means separate pieces or a confluence. A closed ring has none, which leaves the chain empty
  // and fails the last test.
  CSpan* top = nullptr;
  for (const auto& [node, span] : byUpperNode) {
    if (lowerNodes.count(node) != 0) continue;
    if (top != nullptr) return false;
    top = span;
  }
  // The size limit ends the walk when spans below the top run in a circle. With 3 spans 1-2, 2-3
  // and 3-2 it stops at 4 entries, which differs from the span count and gives false.
  for (CSpan* span = top; span != nullptr && chain.size() <= byUpperNode.size();) {
    chain.push_back(span);
    const auto next = byUpperNode.find(span->GetLowerNodeId());
    span = next == byUpperNode.end() ? nullptr : next->second;
  }
  return !chain.empty() && chain.size() == byUpperNode.size();
}

}  // namespace

void RestoreSpanIdPositions(CObjectManager& store, const dw::IdList& routeIds, const dw::IdList& leaving) {
  const std::unordered_set<int32_t> left(leaving.begin(), leaving.end());
  for (const int32_t routeId : routeIds) {
    std::vector<CSpan*> spans;
    if (!ChainOf(store, routeId, left, spans)) continue;
    std::vector<double> lengths;
    double length = 0.0;
    // Lengths are summed upstream first, the order in which Resolve adds them for direction 0. Its
    // exact comparison with the route length relies on this, so another summation order could miss
    // equality by a rounding step.
    for (const CSpan* span : spans) {
      lengths.push_back(span->GetSubAttributeDouble(L"splength", 0.0));
      length += lengths.back();
    }
    dw::IdList ids;
    // All calls share one id list, cleared and refilled each time. The returned reference holds
    // its contents only until the next call, so each list must be used up before another is
    // requested.
    const auto listed = [&](auto list) -> const dw::IdList& {
      ids.clear();
      (store.*list)(routeId, ids);
      return ids;
    };
    PlaceAll(listed(&CObjectManager::GetGlChangeIdList), [&](int32_t id) { return store.GetGlChangeObjectOriginal(id); },
             kGlKeys, spans, lengths, length);
    PlaceAll(listed(&CObjectManager::GetIntPosIdList), [&](int32_t id) { return store.GetIntPosObjectOriginal(id); },
             kIpKeys, spans, lengths, length);
    PlaceAll(listed(&CObjectManager::GetLateralIdList), [&](int32_t id) { return store.GetLateralObjectOriginal(id); },
             kLaKeys, spans, lengths, length);
    // These keys have no direction entry, so the distance is taken from the upstream end.
    PlaceAll(listed(&CObjectManager::GetVjointIdList), [&](int32_t id) { return store.GetVjointObjectOriginal(id); },
             kVjKeys, spans, lengths, length);
    // From here on the records are resolved by span number alone, so no lengths are passed.
    NumberAll(listed(&CObjectManager::GetAreaInqIdList), [&](int32_t id) { return store.GetAreaInqObjectOriginal(id); },
              L"arspannum", L"arspanid", spans);
    NumberAll(listed(&CObjectManager::GetAreaOutqIdList),
              [&](int32_t id) { return store.GetAreaOutqObjectOriginal(id); }, L"aospannum", L"aospanid", spans);
    NumberAll(listed(&CObjectManager::GetFixInqIdList), [&](int32_t id) { return store.GetFixInqObjectOriginal(id); },
              L"fxspannum", L"fxspanid", spans);
    NumberAll(listed(&CObjectManager::GetMountInqIdList),
              [&](int32_t id) { return store.GetMountInqObjectOriginal(id); }, L"mtspannum", L"mtspanid", spans);
    NumberAll(listed(&CObjectManager::GetOutqIdList), [&](int32_t id) { return store.GetOutqObjectOriginal(id); },
              L"oqspannum", L"oqspanid", spans);
  }
}

int32_t WebOfRoute(CObjectManager* store, int32_t routeId) {
  const CRoute* route = store ? store->GetRouteObjectOriginal(routeId) : nullptr;
  return route ? static_cast<int32_t>(route->GetWebId()) : 0;
}

}  // namespace dw::solver
