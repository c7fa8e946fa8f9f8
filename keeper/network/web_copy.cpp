// Copies of parts of the network inside the same store: a node, a span with its nodes and area
// sets, a route, a route with everything upstream, a whole web. The copies are the records'
// own copies with new ids; only the references between them are pointed at the other copies.
//
// A copy run gathers once what it reads of the sources (their spans route by route, their area
// sets span by span), so a web of S spans is copied in about O(S) rather than a scan of the
// store per span, route and node. The sources are never changed, so what was gathered stays
// true while the copies are added.
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

// The span copies of one route copy: bottom first.
struct RouteCopy {
  std::vector<CSpan*> spans;
};

class CCopier {
 public:
  explicit CCopier(CObjectManager& store) : m_store(store) {
    for (CSpan* span : store.GetSpanDb()) m_spansByRoute[RefId(span->GetRouteId())].push_back(span);
    for (CAreaSet* set : store.GetAreaSetDb()) m_setsBySpan[RefId(set->GetSpanId())].push_back(set);
  }

  // The next id of the store's single counter, as every create takes it.
  int32_t Issue() {
    const int32_t id = m_store.GetCurrentObjectId() + 1;
    m_store.SetCurrentObjectId(id);
    return id;
  }

  // A copy of the stored record under a new id (written to newId), added to its container.
  template <class T>
  T* Copy(CObjectDataBase<T>& db, const T& source, int32_t& newId) {
    auto copy = std::make_unique<T>(source);
    newId = Issue();
    copy->SetObjectId(static_cast<uint32_t>(newId));
    T* stored = copy.get();
    return db.AddObject(newId, copy) ? stored : nullptr;  // a refused copy goes with `copy`
  }

  bool Node(int32_t nodeId, int32_t& newId) {
    const CNode* source = m_store.GetNodeDb().FindObject(nodeId);
    return source != nullptr && Copy(m_store.GetNodeDb(), *source, newId) != nullptr;
  }

  bool AreaSets(int32_t sourceSpanId, int32_t newSpanId) {
    auto it = m_setsBySpan.find(sourceSpanId);
    if (it == m_setsBySpan.end()) return false;  // every stored span has one; none: not a span to copy
    for (const CAreaSet* source : it->second) {
      CAreaSet* created = m_store.CreateAreaSet(newSpanId, dw::KeyValueArray{});
      if (created == nullptr) return false;
      created->SetSubAttribute(source->GetSubAttribute());
    }
    return true;
  }

  CSpan* Span(const CSpan& source, int32_t lowerNodeId, int32_t& newId) {
    int32_t upper = 0;
    if (!Node(RefId(source.GetUpperNodeId()), upper)) return nullptr;
    if (lowerNodeId == 0 && !Node(RefId(source.GetLowerNodeId()), lowerNodeId)) return nullptr;
    auto copy = std::make_unique<CSpan>(source);
    newId = Issue();
    copy->SetObjectId(static_cast<uint32_t>(newId));
    if (!AreaSets(IdOf(&source), newId)) return nullptr;
    copy->SetUpperNodeId(static_cast<uint32_t>(upper));
    copy->SetLowerNodeId(static_cast<uint32_t>(lowerNodeId));
    CSpan* stored = copy.get();
    return m_store.GetSpanDb().AddObject(newId, copy) ? stored : nullptr;
  }

  // The source route's spans bottom first, as GetSortSpanInRoute walks them.
  bool SpansBottomUp(int32_t routeId, std::vector<CSpan*>& walked) const {
    auto it = m_spansByRoute.find(routeId);
    if (it == m_spansByRoute.end()) return false;
    int32_t bottom = 0;
    return dw::graph::EndNode(it->second, true, bottom) && dw::graph::WalkChain(it->second, bottom, true, walked);
  }

  bool TopNode(int32_t routeId, int32_t& nodeId) const {
    auto it = m_spansByRoute.find(routeId);
    return it != m_spansByRoute.end() && dw::graph::EndNode(it->second, false, nodeId);
  }

  CRoute* Route(int32_t routeId, int32_t connectId, int32_t& newId, RouteCopy* made) {
    const CRoute* source = m_store.GetRouteDb().FindObject(routeId);
    if (source == nullptr) return nullptr;
    std::vector<CSpan*> chain;
    if (!SpansBottomUp(routeId, chain)) return nullptr;
    int32_t lower = 0;
    if (connectId != 0 && !TopNode(connectId, lower)) return nullptr;
    std::vector<CSpan*> copies;
    copies.reserve(chain.size());
    for (const CSpan* span : chain) {
      int32_t spanId = 0;
      CSpan* copy = Span(*span, lower, spanId);
      if (copy == nullptr) return nullptr;
      copies.push_back(copy);
      lower = RefId(copy->GetUpperNodeId());
    }
    auto copy = std::make_unique<CRoute>(*source);
    const int32_t id = Issue();
    copy->SetObjectId(static_cast<uint32_t>(id));
    copy->SetConnectId(static_cast<uint32_t>(connectId));
    CRoute* stored = copy.get();
    if (!m_store.GetRouteDb().AddObject(id, copy)) return nullptr;
    newId = id;
    for (CSpan* span : copies) span->SetRouteId(static_cast<uint32_t>(id));
    m_spansByRoute[id] = copies;  // a later copy may flow into this one
    if (made != nullptr) made->spans = std::move(copies);
    return stored;
  }

  // The per-web records of one kind, in store order, as records of the new web.
  template <class T>
  bool WebRecords(CObjectDataBase<T>& db, int32_t webId, int32_t newWebId) {
    std::vector<const T*> sources;
    for (const T* record : db)
      if (RefId(record->GetWebId()) == webId) sources.push_back(record);
    for (const T* source : sources) {
      int32_t id = 0;
      T* copy = Copy(db, *source, id);
      if (copy == nullptr) return false;
      copy->SetWebId(static_cast<uint32_t>(newWebId));
    }
    return true;
  }

 private:
  CObjectManager& m_store;
  std::unordered_map<int32_t, std::vector<CSpan*>> m_spansByRoute;
  std::unordered_map<int32_t, std::vector<CAreaSet*>> m_setsBySpan;
};

}  // namespace

bool CObjectManager::CopyNodeObject(int32_t nodeId, int32_t& newId) {
  const CNode* source = m_dbNode.FindObject(nodeId);
  return source != nullptr && CCopier(*this).Copy(m_dbNode, *source, newId) != nullptr;
}

bool CObjectManager::CopyAreaInqObject(int32_t /*areaInqId*/, int32_t& /*newId*/) { return true; }

bool CObjectManager::CopySpanObject(int32_t spanId, int32_t lowerNodeId, int32_t& newId) {
  const CSpan* source = m_dbSpan.FindObject(spanId);
  return source != nullptr && CCopier(*this).Span(*source, lowerNodeId, newId) != nullptr;
}

bool CObjectManager::CopyAreasetObjectFromSpan(int32_t sourceSpanId, int32_t newSpanId) {
  return CCopier(*this).AreaSets(sourceSpanId, newSpanId);
}

bool CObjectManager::CopyRouteObject(int32_t routeId, int32_t connectId, int32_t& newId) {
  return CCopier(*this).Route(routeId, connectId, newId, nullptr) != nullptr;
}

bool CObjectManager::CopyAllUpperRouteObject(int32_t routeId, int32_t connectId, dw::IdList& newRouteIds) {
  return CopyAllUpperRouteObjectSub(routeId, connectId, newRouteIds);
}

bool CObjectManager::CopyAllUpperRouteObjectSub(int32_t routeId, int32_t connectId, dw::IdList& newRouteIds) {
  // Depth first without recursion, so a deep network cannot exhaust the stack: each route is
  // copied before the routes above it, and the inflows of a route in their flow order. A route
  // met twice means the connections close a loop.
  CCopier copier(*this);
  std::unordered_set<int32_t> visited{routeId};
  std::vector<std::pair<int32_t, int32_t>> stack{{routeId, connectId}};
  while (!stack.empty()) {
    const auto [source, connect] = stack.back();
    stack.pop_back();
    int32_t copy = 0;
    if (copier.Route(source, connect, copy, nullptr) == nullptr) return false;
    newRouteIds.push_back(copy);
    dw::IdList inflows;
    GetNextRouteIdAll(source, inflows);
    for (auto it = inflows.rbegin(); it != inflows.rend(); ++it) {
      if (!visited.insert(*it).second) return false;
      stack.emplace_back(*it, copy);
    }
  }
  return true;
}

bool CObjectManager::CopyWebObject(int32_t webId, int32_t& newId) {
  const CWeb* source = m_dbWeb.FindObject(webId);
  if (source == nullptr) return false;
  CCopier copier(*this);
  CWeb* web = copier.Copy(m_dbWeb, *source, newId);
  if (web == nullptr) return false;
  const int32_t newWebId = newId;
  const dw::IdList routes = dw::graph::RoutesOfWeb(m_dbRoute, webId);
  if (routes.empty()) return true;  // the web record alone

  // Each route copied as it flows now (attached to the top of its source receiving route);
  // the flow-end routes first in the work list.
  struct Copied {
    CRoute* route;
    int32_t sourceConnect;
    RouteCopy spans;
  };
  std::unordered_map<int32_t, int32_t> newOf;
  std::vector<Copied> copies;
  copies.reserve(routes.size());
  std::list<std::size_t> work;
  for (int32_t routeId : routes) {
    const int32_t connect = RefId(m_dbRoute.FindObject(routeId)->GetConnectId());
    Copied copied{nullptr, connect, {}};
    int32_t id = 0;
    copied.route = copier.Route(routeId, connect, id, &copied.spans);
    if (copied.route == nullptr) return false;
    newOf[routeId] = id;
    copies.push_back(std::move(copied));
    if (connect == 0) {
      work.push_front(copies.size() - 1);
    } else {
      work.push_back(copies.size() - 1);
    }
  }

  // Re-connected among the copies, outlets first: a copy's bottom span moves to the top node of
  // the copy it flows into, a flow-end copy to the new web's outlet (a new node for the first).
  std::unordered_map<int32_t, int32_t> topNodeOf;
  for (const Copied& copied : copies)
    topNodeOf[IdOf(copied.route)] = RefId(copied.spans.spans.back()->GetUpperNodeId());
  int32_t outlet = 0;
  for (std::size_t index : work) {
    Copied& copied = copies[index];
    int32_t target = 0;
    int32_t end = 0;
    if (copied.sourceConnect != 0) {
      auto it = newOf.find(copied.sourceConnect);
      if (it == newOf.end()) return false;  // flows into a route of another web
      target = it->second;
      end = topNodeOf[target];
    } else {
      if (outlet == 0 && !CreateNode(dw::KeyValueArray{}, &outlet)) return false;
      end = outlet;
    }
    copied.route->SetConnectId(static_cast<uint32_t>(target));
    copied.spans.spans.front()->SetLowerNodeId(static_cast<uint32_t>(end));
    copied.route->SetWebId(static_cast<uint32_t>(newWebId));
  }

  // The nodes the flow-end copies left, and any other node of the store without a span.
  std::unordered_set<int32_t> used;
  for (const CSpan* span : m_dbSpan) {
    used.insert(RefId(span->GetUpperNodeId()));
    used.insert(RefId(span->GetLowerNodeId()));
  }
  dw::IdList unused;
  for (const CNode* node : m_dbNode)
    if (used.count(IdOf(node)) == 0) unused.push_back(IdOf(node));
  for (int32_t node : unused)
    if (!DeleteNodeObject(node)) return false;

  return copier.WebRecords(m_dbCalcfig, webId, newWebId) && copier.WebRecords(m_dbDrawfig, webId, newWebId) &&
         copier.WebRecords(m_dbSheetfig, webId, newWebId) && copier.WebRecords(m_dbDivideSpanRec, webId, newWebId) &&
         copier.WebRecords(m_dbSubSecRec, webId, newWebId);
}
