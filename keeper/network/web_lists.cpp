// The spans and nodes of one web route by route, and the ground-level change points that lie
// on one span.
//
// A web's lists walk every route's chain, each from the route's own spans in stored order (the
// index of spans by route; the same walk GetSortSpanInRoute makes): a web costs its own spans,
// not a pass over the store's, which a loop over every web of a city would make quadratic. The points of a
// span are found in one pass over the points, with the route's chain put in flow order once for
// all the points placed by distance.
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/key_rows.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The status flags of a ground-level change point written here.
constexpr int32_t kOutsideRoute = 1;  // its span number was beyond the route
constexpr int32_t kBeyondLength = 2;  // its distance was beyond its span (or route)

void SetFlag(CGlChange* point, int32_t flag, bool on) {
  point->SetStatus(on ? (point->GetStatus() | flag) : (point->GetStatus() & ~flag));
}

// Each route's chain lowest span first, into one list of chains in route order; false when a
// chain cannot be walked.
template <class RouteList>
bool ChainsOf(const CObjectDataBase<CSpan>& spanDb, const RouteList& routes,
              std::vector<std::vector<CSpan*>>& chains) {
  for (const CRoute* route : routes) {
    std::vector<CSpan*> walked;
    if (!dw::graph::WalkUpFromBottom(dw::graph::SpansOfRoute<CSpan>(spanDb, IdOf(route)), walked)) return false;
    chains.push_back(std::move(walked));
  }
  return true;
}

}  // namespace

// ---- spans and nodes of a web ----

bool CObjectManager::GetSpanObjectListFromWeb(int32_t webId, dw::RecordPtrList<CSpan>& spans) {
  dw::RecordPtrList<CRoute> routes;
  if (!GetRouteObjectListFromWeb(webId, routes, true, true)) return false;
  std::vector<std::vector<CSpan*>> chains;
  if (!ChainsOf(m_dbSpan, routes, chains)) return false;
  for (const auto& chain : chains) spans.insert(spans.end(), chain.begin(), chain.end());
  return true;
}

bool CObjectManager::GetSpanObjectListFromWebCopy(int32_t webId, std::list<std::unique_ptr<CSpan>>& copies) {
  dw::RecordPtrList<CRoute> routes;
  GetConnectRouteSortOrder(webId, 0, routes);
  if (routes.empty()) return false;
  std::vector<std::vector<CSpan*>> chains;
  if (!ChainsOf(m_dbSpan, routes, chains)) return false;
  for (const auto& chain : chains)
    for (const CSpan* span : chain) copies.push_back(std::make_unique<CSpan>(*span));
  return true;
}

bool CObjectManager::GetNodeObjectListFromWeb(int32_t webId, dw::RecordPtrList<CNode>& nodes, bool sorted) {
  std::vector<CNode*> collected;
  std::unordered_set<int32_t> seen;
  // A node that names no stored record adds nothing: the list carries only stored nodes.
  auto collect = [&](int32_t nodeId) {
    CNode* node = m_dbNode.FindObject(nodeId);
    if (node != nullptr) collected.push_back(node);
  };
  if (sorted) {
    dw::RecordPtrList<CRoute> routes;
    GetConnectRouteSortOrder(webId, 0, routes);
    if (routes.empty()) return false;
    std::vector<std::vector<CSpan*>> chains;
    if (!ChainsOf(m_dbSpan, routes, chains)) return false;
    for (const auto& chain : chains) {
      const int32_t bottom = RefId(chain.front()->GetLowerNodeId());
      if (seen.insert(bottom).second) collect(bottom);
      for (const CSpan* span : chain) {
        seen.insert(RefId(span->GetUpperNodeId()));
        collect(RefId(span->GetUpperNodeId()));
      }
    }
  } else {
    if (m_dbNode.GetCount() == 0) return false;
    const auto routes = dw::graph::ToSet(dw::graph::RoutesOfWeb(m_dbRoute, webId));
    for (const CSpan* span : m_dbSpan) {
      if (routes.count(RefId(span->GetRouteId())) == 0) continue;
      for (const int32_t node : {RefId(span->GetUpperNodeId()), RefId(span->GetLowerNodeId())})
        if (seen.insert(node).second) collect(node);
    }
  }
  nodes.insert(nodes.end(), collected.begin(), collected.end());
  return !nodes.empty();
}

bool CObjectManager::GetNodeObjectListAll(dw::RecordPtrList<CNode>& nodes) {
  if (m_dbNode.GetCount() == 0) return false;
  for (CNode* node : m_dbNode) nodes.push_back(node);
  return true;
}

// ---- ground-level change points of a span ----

bool CObjectManager::GetAllGlChangeObjectArrayFromSpan(const CSpan* span, std::vector<CGlChange*>& points,
                                                       const dw::RecordPtrList<const CSpan>* routeSpans,
                                                       bool sorted, int32_t groundLine) const {
  points.clear();
  if (span == nullptr || m_dbGlChange.GetCount() == 0) return false;
  const int32_t spanId = IdOf(span);
  const int32_t routeId = RefId(span->GetRouteId());
  const int32_t spanNumber = span->GetSubAttributeInt(L"spno", 0);
  const double spanLength = span->GetSubAttributeDouble(L"splength", 0.0);
  const auto count = static_cast<int32_t>(m_dbSpan.CountReferencing(dw::kSpanRoute, routeId));
  if (count == 0) return false;

  // The route in flow order, once, for the points placed by distance (the caller's list when given).
  dw::RecordPtrList<const CSpan> flowOrder;
  const dw::RecordPtrList<const CSpan>* chain = routeSpans;
  bool chainListed = routeSpans != nullptr;
  // The route's own points, in stored order, from the index (not a walk of every point).
  for (CGlChange* point : m_dbGlChange.Referencing(dw::kOwner, routeId)) {
    const int32_t type = point->GetSubAttributeInt(L"gltype", 0);
    if ((groundLine == 0 && type == 1) || (groundLine == 1 && type == 0)) continue;
    const int32_t number = point->GetSubAttributeInt(L"glspannum", 0);
    const double distance = point->GetSubAttributeDouble(L"glindist", 0.0);
    const int32_t boundTo = point->GetSubAttributeInt(L"glspanid", 0);
    if (boundTo != 0) {
      if (boundTo != spanId) continue;
      points.push_back(point);
      if (number != 0) SetFlag(point, kBeyondLength, distance > spanLength);
    } else if (number != 0) {
      const bool outside = number < 0 || number > count;
      SetFlag(point, kOutsideRoute, outside);
      if ((outside ? count : number) == spanNumber) {
        points.push_back(point);
        SetFlag(point, kBeyondLength, distance > spanLength);
      }
    } else {
      if (!chainListed) {
        chainListed = true;
        if (GetSpanObjectListFromRoute(static_cast<uint32_t>(routeId), false, flowOrder, true)) chain = &flowOrder;
      }
      int32_t found = 0;
      const bool within = GetSpanFromDistAndDir(static_cast<uint32_t>(routeId), distance,
                                                point->GetSubAttributeInt(L"gldistdir", 0), &found, chain, nullptr);
      SetFlag(point, kBeyondLength, !within);
      if (found == spanId) points.push_back(point);
    }
  }
  if (sorted && points.size() > 1) SortGLChange(points);
  return !points.empty();
}

bool CObjectManager::GetAllGlChangeObjectArraysOfRoute(int32_t routeId,
                                                       std::unordered_map<int32_t, std::vector<CGlChange*>>& bySpan,
                                                       bool sorted, int32_t groundLine,
                                                       const std::vector<int32_t>* routePoints) const {
  bySpan.clear();
  std::span<const int32_t> listed;
  if (routePoints != nullptr) listed = *routePoints;
  const bool placed = PlaceGlChangesOfRoute(routeId, groundLine, routePoints != nullptr ? &listed : nullptr,
                                            [&bySpan](int32_t spanId, CGlChange* point) { bySpan[spanId].push_back(point); });
  if (placed && sorted)
    for (auto& [id, points] : bySpan)
      if (points.size() > 1) SortGLChange(points);
  return placed;
}

bool CObjectManager::PlaceGlChangesOfRoute(int32_t routeId, int32_t groundLine, const std::span<const int32_t>* routePoints,
                                           const std::function<void(int32_t spanId, CGlChange* point)>& place) const {
  if (m_dbGlChange.GetCount() == 0) return false;
  const auto count = static_cast<int32_t>(m_dbSpan.CountReferencing(dw::kSpanRoute, routeId));
  if (count == 0) return false;
  // The route's spans by id (their lengths) and by span number (a number may be shared), as
  // rows sorted by key: over a route of 26,000 spans two hashed tables (one with a list for
  // every number) held 2 MB while the points were placed.
  dw::CKeyRows<int32_t, double> lengths;
  dw::CKeyRows<int32_t, int32_t> byNumber;  // span ids by span number, a number's in stored order
  lengths.Reserve(static_cast<std::size_t>(count));
  byNumber.Reserve(static_cast<std::size_t>(count));
  for (const CSpan* span : m_dbSpan.Referencing(dw::kSpanRoute, routeId)) {
    const int32_t id = IdOf(span);
    lengths.Add(id, span->GetSubAttributeDouble(L"splength", 0.0));
    byNumber.Add(span->GetSubAttributeInt(L"spno", 0), id);
  }
  lengths.Seal();
  byNumber.Seal();
  dw::RecordPtrList<const CSpan> flowOrder;
  const dw::RecordPtrList<const CSpan>* chain = nullptr;
  bool chainListed = false;
  const auto placePoint = [&](CGlChange* point) {
    const int32_t type = point->GetSubAttributeInt(L"gltype", 0);
    if ((groundLine == 0 && type == 1) || (groundLine == 1 && type == 0)) return;
    const int32_t number = point->GetSubAttributeInt(L"glspannum", 0);
    const double distance = point->GetSubAttributeDouble(L"glindist", 0.0);
    const int32_t boundTo = point->GetSubAttributeInt(L"glspanid", 0);
    if (boundTo != 0) {
      const double* bound = lengths.First(boundTo);
      if (bound == nullptr) return;
      place(boundTo, point);
      if (number != 0) SetFlag(point, kBeyondLength, distance > *bound);
    } else if (number != 0) {
      const bool outside = number < 0 || number > count;
      SetFlag(point, kOutsideRoute, outside);
      const auto [first, last] = byNumber.Of(outside ? count : number);
      for (auto numbered = first; numbered != last; ++numbered) {
        const int32_t id = numbered->second;
        place(id, point);
        SetFlag(point, kBeyondLength, distance > *lengths.First(id));
      }
    } else {
      if (!chainListed) {
        chainListed = true;
        if (GetSpanObjectListFromRoute(static_cast<uint32_t>(routeId), false, flowOrder, true)) chain = &flowOrder;
      }
      int32_t found = 0;
      const bool within = GetSpanFromDistAndDir(static_cast<uint32_t>(routeId), distance,
                                                point->GetSubAttributeInt(L"gldistdir", 0), &found, chain, nullptr);
      SetFlag(point, kBeyondLength, !within);
      if (found != 0 && lengths.First(found) != nullptr) place(found, point);
    }
  };
  if (routePoints != nullptr) {
    // The caller's list of the route's points, read in place.
    for (int32_t id : *routePoints)
      if (CGlChange* point = m_dbGlChange.FindObject(id)) placePoint(point);
  } else {
    for (CGlChange* point : m_dbGlChange.Referencing(dw::kOwner, routeId)) placePoint(point);
  }
  return true;
}

bool CObjectManager::GetAllGlChangeObjectArrayFromSpan(uint32_t spanId, std::vector<CGlChange*>& points,
                                                       const dw::RecordPtrList<const CSpan>* routeSpans,
                                                       bool sorted, int32_t groundLine) const {
  const CSpan* span = m_dbSpan.FindObject(static_cast<int32_t>(spanId));
  if (span == nullptr) return false;
  return GetAllGlChangeObjectArrayFromSpan(span, points, routeSpans, sorted, groundLine);
}

bool CObjectManager::GetAllGlChangeObjectListFromSpan(const CSpan* span, dw::RecordPtrList<CGlChange>& points,
                                                      const dw::RecordPtrList<const CSpan>* routeSpans,
                                                      bool sorted, int32_t groundLine) const {
  points.clear();
  std::vector<CGlChange*> array;
  if (!GetAllGlChangeObjectArrayFromSpan(span, array, routeSpans, sorted, groundLine)) return false;
  GLChangeArrayToList(array, points);
  return true;
}

bool CObjectManager::GetAllGlChangeObjectListFromSpan(uint32_t spanId, dw::RecordPtrList<CGlChange>& points,
                                                      const dw::RecordPtrList<const CSpan>* routeSpans,
                                                      bool sorted, int32_t groundLine) const {
  const CSpan* span = m_dbSpan.FindObject(static_cast<int32_t>(spanId));
  if (span == nullptr) return false;
  return GetAllGlChangeObjectListFromSpan(span, points, routeSpans, sorted, groundLine);
}
