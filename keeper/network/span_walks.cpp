// Walks across route boundaries: downstream from a span to the first span that leaves its lower
// node, upstream to the spans that end at its upper node. Each walk maps nodes to spans once per
// call (downstream: the store's index of spans by upper node) and remembers the spans it has passed, so a network whose spans close a loop ends the
// walk (a walk that answers a question answers false) instead of running for ever.
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "base/numeric/compare.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The first span, in store order, leaving each node.
std::unordered_map<int32_t, CSpan*> FirstSpanByUpperNode(const CObjectDataBase<CSpan>& db) {
  std::unordered_map<int32_t, CSpan*> byUpper;
  byUpper.reserve(db.GetCount());
  for (CSpan* span : db) byUpper.try_emplace(RefId(span->GetUpperNodeId()), span);
  return byUpper;
}

// The spans from the given one downstream, the given one first; stops at the end of the
// network, where the walk would pass a span again, or after the span `stopAt` (0: none). Each
// step takes the first span in store order that leaves the lower node, from the store's index
// of spans by upper node (a span without a lower node from a map of the whole list).
std::vector<CSpan*> WalkDown(const CObjectDataBase<CSpan>& db, CSpan* start, int32_t stopAt = 0) {
  std::vector<CSpan*> walked{start};
  std::unordered_map<int32_t, CSpan*> byUpper;
  bool mapped = false;
  std::unordered_set<const CSpan*> seen{start};
  for (CSpan* span = start;;) {
    const int32_t node = RefId(span->GetLowerNodeId());
    CSpan* next = nullptr;
    if (node != 0) {
      const dw::CReferenceIndex::EntryList& leaving = db.RecordsReferencing(dw::kSpanUpperNode, node);
      if (!leaving.empty()) next = db.FindObject(leaving.front().id);
    } else {
      if (!mapped) byUpper = FirstSpanByUpperNode(db), mapped = true;
      const auto it = byUpper.find(node);
      if (it != byUpper.end()) next = it->second;
    }
    if (next == nullptr || !seen.insert(next).second) break;
    span = next;
    walked.push_back(span);
    if (stopAt != 0 && IdOf(span) == stopAt) break;
  }
  return walked;
}

}  // namespace

int CompareSpanLowerInvert(const void* a, const void* b) {
  const CSpan* p = *static_cast<const CSpan* const*>(a);
  const CSpan* q = *static_cast<const CSpan* const*>(b);
  // zun_compare_double gives -1 when its first argument is the larger.
  return -zun_compare_double(p->GetSubAttributeDouble(L"lowercentinv", 0.0),
                             q->GetSubAttributeDouble(L"lowercentinv", 0.0), 1e-5);
}

bool CObjectManager::GetLowerSpan(int32_t spanId, int32_t& lowerSpanId) const {
  const CSpan* given = m_dbSpan.FindObject(spanId);
  if (given == nullptr) return false;
  // The id from the index's entry: the lower span's record is not read.
  const dw::CReferenceIndex::EntryList& leaving =
      m_dbSpan.RecordsReferencing(dw::kSpanUpperNode, RefId(given->GetLowerNodeId()));
  if (leaving.empty()) return false;
  lowerSpanId = leaving.front().id;
  return true;
}

void CObjectManager::GetLowerSpanObjectList(int32_t spanId, dw::RecordPtrList<CSpan>& spans,
                                            std::list<std::unique_ptr<CSpan>>& copies) {
  CSpan* given = m_dbSpan.FindObject(spanId);
  if (given == nullptr) return;
  const std::vector<CSpan*> walked = WalkDown(m_dbSpan, given);
  spans.push_back(given);
  for (std::size_t i = 1; i < walked.size(); ++i) {
    copies.push_back(std::make_unique<CSpan>(*walked[i]));
    spans.push_back(copies.back().get());
  }
}

void CObjectManager::GetLowerSpanObjectList(int32_t spanId, dw::IdList& spanIds) const {
  CSpan* given = m_dbSpan.FindObject(spanId);
  if (given == nullptr) return;
  for (const CSpan* span : WalkDown(m_dbSpan, given)) spanIds.push_back(IdOf(span));
}

bool CObjectManager::GetLowerSpanObjectList(int32_t fromSpanId, int32_t toSpanId, dw::IdList& spanIds) const {
  if (fromSpanId == toSpanId) {
    spanIds.push_back(fromSpanId);
    return true;
  }
  CSpan* from = m_dbSpan.FindObject(fromSpanId);
  if (from == nullptr) return false;
  const std::vector<CSpan*> walked = WalkDown(m_dbSpan, from, toSpanId);
  for (std::size_t i = 1; i < walked.size(); ++i) {
    if (IdOf(walked[i]) != toSpanId) continue;
    for (std::size_t k = 0; k <= i; ++k) spanIds.push_back(IdOf(walked[k]));
    return true;
  }
  return false;
}

int32_t CObjectManager::GetUpperSpan(uint32_t spanId, bool sorted, dw::IdList& spanIds) const {
  spanIds.clear();
  std::vector<const CSpan*> inflows;
  if (GetFlowInSpanToSpan(spanId, inflows) == 0) return 0;
  if (sorted && inflows.size() > 1)
    std::qsort(inflows.data(), inflows.size(), sizeof(const CSpan*), &CompareSpanLowerInvert);
  for (const CSpan* span : inflows) spanIds.push_back(IdOf(span));
  return static_cast<int32_t>(spanIds.size());
}

void CObjectManager::GetUpperSpanObjectList(int32_t webId, int32_t spanId, dw::IdList& spanIds) const {
  // The web's spans by lower node, in store order, built once for the whole walk.
  const std::unordered_set<int32_t> routes = dw::graph::ToSet(dw::graph::RoutesOfWeb(m_dbRoute, webId));
  std::unordered_map<int32_t, dw::IdList> byLower;
  for (const CSpan* span : m_dbSpan)
    if (routes.count(RefId(span->GetRouteId())) != 0) byLower[RefId(span->GetLowerNodeId())].push_back(IdOf(span));
  std::unordered_set<int32_t> seen{spanId};
  for (const CSpan* current = m_dbSpan.FindObject(spanId); current != nullptr;) {
    auto it = byLower.find(RefId(current->GetUpperNodeId()));
    if (it == byLower.end()) break;
    dw::IdList inflows = it->second;
    SortOrderSpanLowercentinv(inflows);
    const int32_t next = inflows.front();
    if (!seen.insert(next).second) break;
    spanIds.push_back(next);
    current = m_dbSpan.FindObject(next);
  }
}

void CObjectManager::GetUpperRouteObjectList(int32_t routeId, dw::IdList& routeIds) const {
  const CRoute* route = m_dbRoute.FindObject(routeId);
  int32_t lastSpan = 0;
  if (route == nullptr || !GetLastSpanFromRoute(routeId, lastSpan)) return;
  dw::IdList walked;
  GetUpperSpanObjectList(RefId(route->GetWebId()), lastSpan, walked);
  std::unordered_set<int32_t> listed(routeIds.begin(), routeIds.end());
  for (int32_t id : walked) {
    const int32_t spanRoute = RefId(m_dbSpan.FindObject(id)->GetRouteId());
    if (spanRoute != routeId && listed.insert(spanRoute).second) routeIds.push_back(spanRoute);
  }
}

bool CObjectManager::GetMostUpperNode(int32_t webId, dw::IdList& nodeIds) const {
  dw::IdList routes;
  if (!GetRouteIdList(webId, routes)) return false;
  dw::IdList upper;
  if (!GetUpperRouteId(routes, upper)) return false;
  dw::IdList found;
  for (int32_t id : upper) {
    int32_t node = 0;
    if (!GetMostUpperNodeId(id, node)) return false;
    found.push_back(node);
  }
  nodeIds.splice(nodeIds.end(), found);
  return true;
}

bool CObjectManager::GetOverlapNodeFromOtherWebs(int32_t webId, int32_t nodeId, dw::IdList& nodeIds) const {
  if (m_dbRoute.IsEmpty()) return false;
  dw::IdList webs;
  if (!GetWebIdList(webs)) return false;
  dw::IdList found;
  for (int32_t other : webs) {
    if (other == webId) continue;
    dw::IdList routes;
    if (!GetRouteIdList(other, routes)) return false;
    dw::IdList lowest;
    if (!GetLowRouteId(routes, lowest)) return false;
    for (int32_t id : lowest) {
      int32_t bottom = 0;
      if (!GetMostLowerNodeId(id, bottom)) return false;
      if (IsEqualCoordNode(nodeId, bottom)) found.push_back(bottom);
    }
  }
  if (found.empty()) return false;
  nodeIds.splice(nodeIds.end(), found);
  return true;
}

bool CObjectManager::IsEqualCoordNode(int32_t nodeA, int32_t nodeB) const {
  const CNode* a = m_dbNode.FindObject(nodeA);
  const CNode* b = m_dbNode.FindObject(nodeB);
  if (a == nullptr || b == nullptr) return false;
  const double d = GetDistancePtPt(a->GetSubAttributeDouble(L"cx", 0.0), a->GetSubAttributeDouble(L"cy", 0.0),
                                   a->GetSubAttributeDouble(L"cz", 0.0), b->GetSubAttributeDouble(L"cx", 0.0),
                                   b->GetSubAttributeDouble(L"cy", 0.0), b->GetSubAttributeDouble(L"cz", 0.0));
  return d < 1e-10;
}

double CObjectManager::GetDistancePtPt(double x1, double y1, double z1, double x2, double y2, double z2) const {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

int32_t CObjectManager::GetIcpinqLowinvSpanID(int32_t icpInqId) const {
  const CIcpInq* inflow = m_dbIcpInq.FindObject(icpInqId);
  if (inflow == nullptr) return 0;
  dw::IdList spans;
  if (!GetConnectALlSpanToNode(inflow->GetSubAttributeInt(L"icinnodeid", 0), spans)) return 0;
  int32_t best = 0;
  double lowest = 0.0;
  for (int32_t id : spans) {
    const CSpan* span = m_dbSpan.FindObject(id);
    if (span->GetSubAttribute(L"spsecrecname").empty()) continue;
    const double invert = span->GetSubAttributeDouble(L"lowercentinv", 0.0);
    if (best == 0 || invert < lowest) {
      best = id;
      lowest = invert;
    }
  }
  return best;
}

bool CObjectManager::CheckLinkSpan(uint32_t spanA, uint32_t spanB, int32_t direction) const {
  if (spanA == 0 || spanB == 0) return false;
  if (spanA == spanB) return true;
  const int32_t from = static_cast<int32_t>(direction == 1 ? spanB : spanA);
  const int32_t sought = static_cast<int32_t>(direction == 1 ? spanA : spanB);
  dw::IdList walked;
  GetLowerSpanObjectList(from, walked);
  for (int32_t id : walked)
    if (id == sought) return true;
  return false;
}
