// The network checks at the end of a web file. The lines leave routes that name their destination
// by text, spans that meet at one manhole on two node records and webs with several flow-end
// nodes; the checks resolve the destinations, chain each route's spans, merge the nodes and copy
// the flow-end node line onto the flow-end node.
//
// Each check indexes the spans once (by route and by node) and keeps the index in step as it
// re-points lower nodes, so that a check costs a pass over the network, not a pass per route.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "base/text/format.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "keeper/store/exchange_sort.h"
#include "records/base/record_text.h"

using namespace dw::intake;

namespace {

constexpr double kConnectionSamePoint = 1e-6;
constexpr size_t kNone = SIZE_MAX;

int32_t Ref(uint32_t id) { return static_cast<int32_t>(id); }

std::wstring MholeOf(CObjectManager& store, uint32_t nodeId) {
  const CNode* node = store.GetNodeObjectOriginal(Ref(nodeId));
  return node != nullptr ? node->GetSubAttribute(L"mholeno") : std::wstring();
}

// The first entry of the ascending positions that is not `skip`, and the one after it.
void FirstTwoExcept(const std::vector<size_t>* positions, size_t skip, size_t& first, size_t& second) {
  first = second = kNone;
  if (positions == nullptr) return;
  for (size_t p : *positions) {
    if (p == skip) continue;
    if (first == kNone) {
      first = p;
    } else {
      second = p;
      return;
    }
  }
}

void InsertSorted(std::vector<size_t>& positions, size_t p) {
  positions.insert(std::lower_bound(positions.begin(), positions.end(), p), p);
}

}  // namespace

// ---- shared steps -------------------------------------------------------------------------

void CCsvImport::RemoveOrphanNode(int32_t nodeId) {
  if (m_spanIndex.HasSpanAtNode(nodeId)) return;
  if (m_pStore->DeleteNodeObject(nodeId)) AddDelObj(nodeId);
}

void CCsvImport::RelinkLower(CSpan& span, int32_t nodeId) {
  const int32_t old = Ref(span.GetLowerNodeId());
  m_spanIndex.SetLowerNode(span, nodeId);
  if (old != nodeId) RemoveOrphanNode(old);
}

bool CCsvImport::MholeNoChk() {
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  for (int32_t webId : webs) {
    dw::IdList spans;
    if (!m_pStore->GetSpanFromWeb(webId, spans)) continue;
    for (int32_t spanId : spans) {
      const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      if (MholeOf(*m_pStore, span->GetUpperNodeId()).empty() || MholeOf(*m_pStore, span->GetLowerNodeId()).empty())
        return false;
    }
  }
  return true;
}

// ---- connection by route numbers ----------------------------------------------------------

bool CCsvImport::RouteNumConnectChk() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  m_spanIndex.Build(*m_pStore);
  for (int32_t webId : webs) {
    // Within the step of the lines, which has moved the bar to its end.
    KeepAnswering();
    const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
    if (web == nullptr) continue;
    std::wstring endName;
    if (ReadLastNodeData(webId)) endName = GetCsvData(L"routenum");
    if (endName.empty()) endName = web->GetSubAttribute(L"wbendrname");
    dw::IdList routes;
    if (!m_pStore->GetRouteIdList(webId, routes)) continue;

    for (int32_t routeId : routes) {
      CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
      if (route == nullptr) continue;
      SpanNoConnectChk(routeId);
      const int32_t connect = Ref(route->GetConnectId());
      const std::wstring target = route->GetSubAttribute(L"connectnum");
      const CRoute* current = connect != 0 && connect != routeId ? m_pStore->GetRouteObjectOriginal(connect) : nullptr;
      if (current != nullptr && target == current->GetSubAttribute(L"routenum")) {
        route->WriteSubAttribute(L"rtstate", L"1");
        continue;
      }
      if (target == endName) {
        route->SetConnectId(0);
        route->WriteSubAttribute(L"rtstate", L"1");
        continue;
      }
      int32_t found = GetRouteIdFromNum(target, webId);
      // A route that names itself would close its own chain into a ring: it stays unresolved.
      if (found == routeId) found = 0;
      if (found != 0) {
        route->SetConnectId(static_cast<uint32_t>(found));
        route->WriteSubAttribute(L"rtstate", L"1");
      } else {
        SendMess(FormatMessage2(LoadIntakeString(IDS_NO_CONNECT_ROUTE), route->GetSubAttribute(L"routenum"), target), 2);
        route->SetConnectId(0);
        route->WriteSubAttribute(L"rtstate", L"0");
      }
    }

    BreakRouteLoops(routes);

    for (int32_t routeId : routes) {
      const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
      if (route == nullptr) continue;
      int32_t bottom = 0;
      if (!m_spanIndex.BottomNode(routeId, bottom)) return false;
      const int32_t connect = Ref(route->GetConnectId());
      if (connect == 0) continue;
      int32_t top = 0;
      if (!m_spanIndex.TopNode(connect, top)) return false;
      if (bottom == top) continue;
      std::vector<CSpan*> spans;
      if (!m_spanIndex.FlowOrder(routeId, spans)) return false;
      RelinkLower(*spans.back(), top);
    }
  }
  return true;
}

void CCsvImport::BreakRouteLoops(const dw::IdList& routes) {
  // Each route is visited once: a walk down the destinations stops at a route already settled,
  // and meeting a route of the walk itself means the last route walked closes a ring.
  enum : uint8_t { kOnWalk = 1, kSettled = 2 };
  std::unordered_map<int32_t, uint8_t> state;
  std::vector<int32_t> walk;
  for (int32_t start : routes) {
    walk.clear();
    for (int32_t at = start; at != 0 && state[at] == 0;) {
      state[at] = kOnWalk;
      walk.push_back(at);
      CRoute* route = m_pStore->GetRouteObjectOriginal(at);
      const int32_t next = route != nullptr ? Ref(route->GetConnectId()) : 0;
      if (next != 0 && state[next] == kOnWalk) {
        int32_t bottom = 0;
        const std::wstring manhole = m_spanIndex.BottomNode(at, bottom) ? MholeOf(*m_pStore, static_cast<uint32_t>(bottom))
                                                                          : std::wstring();
        SendMess(FormatMessage2(LoadIntakeString(IDS_BAD_MHOLE_CONNECTION), route->GetSubAttribute(L"routenum"), manhole),
                 2);
        route->SetConnectId(0);
        route->WriteSubAttribute(L"rtstate", L"0");
        break;
      }
      at = next;
    }
    for (int32_t id : walk) state[id] = kSettled;
  }
}

bool CCsvImport::SpanNoConnectChk(int32_t routeId) {
  std::vector<CSpan*> spans = m_spanIndex.SpansOfRoute(routeId);
  auto number = [](const CSpan* span) { return span->GetSubAttributeInt(L"spno", 0); };
  // The exchange pass changes nothing in a list already in ascending order; most files are.
  bool ascending = true;
  for (size_t i = 1; i < spans.size() && ascending; ++i) ascending = number(spans[i - 1]) <= number(spans[i]);
  if (!ascending) dw::ExchangeSortByKey(spans, number);
  for (size_t i = 1; i < spans.size(); ++i) {
    CSpan& upper = *spans[i - 1];
    const int32_t joint = Ref(spans[i]->GetUpperNodeId());
    if (Ref(upper.GetLowerNodeId()) != joint) RelinkLower(upper, joint);
  }
  return true;
}

// ---- connection by manhole numbers --------------------------------------------------------

namespace {

// The top manholes of a web's routes, in stored order, for the search of a route's destination:
// which routes start at a manhole, and the first route whose top cannot be had or has no number
// (a search that reaches it fails).
class CRouteTops {
 public:
  CRouteTops(CObjectManager& store, const CSpanIndex& index, const std::vector<int32_t>& routes)
      : m_store(store), m_index(index), m_routes(routes), m_mholes(routes.size()) {
    for (size_t i = 0; i < routes.size(); ++i) Refresh(i);
  }
  void Refresh(size_t i) {
    auto old = m_byMhole.find(m_mholes[i]);
    if (old != m_byMhole.end()) std::erase(old->second, i);
    m_bad.erase(i);
    int32_t top = 0;
    m_mholes[i].clear();
    if (m_index.TopNode(m_routes[i], top)) m_mholes[i] = MholeOf(m_store, static_cast<uint32_t>(top));
    if (m_mholes[i].empty())
      m_bad.insert(i);
    else
      InsertSorted(m_byMhole[m_mholes[i]], i);
  }
  const std::vector<size_t>* Starting(const std::wstring& mhole) const {
    auto it = m_byMhole.find(mhole);
    return it == m_byMhole.end() ? nullptr : &it->second;
  }
  size_t FirstBad() const { return m_bad.empty() ? kNone : *m_bad.begin(); }

 private:
  CObjectManager& m_store;
  const CSpanIndex& m_index;
  const std::vector<int32_t>& m_routes;
  std::vector<std::wstring> m_mholes;
  std::unordered_map<std::wstring, std::vector<size_t>> m_byMhole;
  std::set<size_t> m_bad;
};

}  // namespace

bool CCsvImport::MholeNoConnectChk() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  m_spanIndex.Build(*m_pStore);
  for (int32_t webId : webs) {
    // Within the step of the lines, which has moved the bar to its end.
    KeepAnswering();
    const CWeb* web = m_pStore->GetWebObjectOriginal(webId);
    if (web == nullptr) continue;
    std::wstring endName;
    std::wstring endMhole;
    if (ReadLastNodeData(webId)) {
      endName = GetCsvData(L"routenum");
      endMhole = GetCsvData(L"mholeno");
    }
    if (endName.empty()) endName = web->GetSubAttribute(L"wbendrname");
    dw::IdList routeList;
    if (!m_pStore->GetRouteIdList(webId, routeList)) continue;
    const std::vector<int32_t> routes(routeList.begin(), routeList.end());

    for (int32_t routeId : routes)
      if (!SpanMholeNoConnectChk(routeId)) return false;

    CRouteTops tops(*m_pStore, m_spanIndex, routes);
    for (size_t i = 0; i < routes.size(); ++i) {
      CRoute* route = m_pStore->GetRouteObjectOriginal(routes[i]);
      if (route == nullptr) continue;
      int32_t bottom = 0;
      if (!m_spanIndex.BottomNode(routes[i], bottom)) return false;
      const std::wstring bottomMhole = MholeOf(*m_pStore, static_cast<uint32_t>(bottom));
      if (bottomMhole.empty()) return false;
      // The search goes through every route in stored order: a route without a numbered top
      // fails it unless a second match has been met before.
      size_t first = kNone;
      size_t second = kNone;
      FirstTwoExcept(tops.Starting(bottomMhole), kNone, first, second);
      if (tops.FirstBad() < second) return false;
      if (second != kNone) {
        SendMess(FormatMessage2(LoadIntakeString(IDS_BAD_MHOLE_CONNECTION), route->GetSubAttribute(L"routenum"),
                                bottomMhole),
                 1);
        return false;
      }
      if (first != kNone) {
        const int32_t targetId = routes[first];
        const CRoute* target = m_pStore->GetRouteObjectOriginal(targetId);
        route->SetConnectId(static_cast<uint32_t>(targetId));
        route->WriteSubAttribute(L"rtstate", L"1");
        route->WriteSubAttribute(L"connectnum", target != nullptr ? target->GetSubAttribute(L"routenum") : L"");
        int32_t top = 0;
        m_spanIndex.TopNode(targetId, top);
        if (top != bottom) {
          std::vector<CSpan*> spans;
          if (!m_spanIndex.FlowOrder(routes[i], spans)) return false;
          RelinkLower(*spans.back(), top);
          tops.Refresh(i);
        }
        continue;
      }
      if (endMhole == bottomMhole) {
        route->WriteSubAttribute(L"rtstate", L"0");
      } else {
        SendMess(FormatMessage2(LoadIntakeString(IDS_TO_FLOW_END), route->GetSubAttribute(L"routenum")), 2);
        route->WriteSubAttribute(L"rtstate", L"1");
      }
      route->SetConnectId(0);
      route->WriteSubAttribute(L"connectnum", endName);
    }
  }
  return true;
}

bool CCsvImport::SpanMholeNoConnectChk(int32_t routeId) {
  CDwintakeResourceOverride guard;
  const std::vector<CSpan*> spans = m_spanIndex.SpansOfRoute(routeId);
  const CRoute* route = m_pStore->GetRouteObjectOriginal(routeId);
  const std::wstring routeNum = route != nullptr ? route->GetSubAttribute(L"routenum") : std::wstring();
  // A span's lower manhole stays what it is: a lower node is only re-pointed to a node of the
  // same manhole number.
  std::unordered_map<std::wstring, std::vector<size_t>> byLower;
  std::vector<size_t> unnumbered;
  for (size_t i = 0; i < spans.size(); ++i) {
    const std::wstring mhole = MholeOf(*m_pStore, spans[i]->GetLowerNodeId());
    if (mhole.empty())
      unnumbered.push_back(i);
    else
      byLower[mhole].push_back(i);
  }
  auto reportTwice = [&](const std::wstring& mhole) {
    SendMess(FormatMessage2(LoadIntakeString(IDS_BAD_MHOLE_CONNECTION), routeNum, mhole), 1);
  };

  bool startKnown = false;
  int32_t start = 0;
  for (size_t i = 0; i < spans.size(); ++i) {
    CSpan& span = *spans[i];
    const std::wstring mhole = MholeOf(*m_pStore, span.GetUpperNodeId());
    if (mhole.empty()) return false;
    size_t empty = kNone;
    size_t ignored = kNone;
    FirstTwoExcept(&unnumbered, i, empty, ignored);
    size_t first = kNone;
    size_t second = kNone;
    auto it = byLower.find(mhole);
    FirstTwoExcept(it == byLower.end() ? nullptr : &it->second, i, first, second);
    if (empty < second) return false;
    if (second != kNone) {
      reportTwice(mhole);
      return false;
    }
    if (first != kNone) {
      CSpan& inflow = *spans[first];
      if (inflow.GetLowerNodeId() != span.GetUpperNodeId()) RelinkLower(inflow, Ref(span.GetUpperNodeId()));
      continue;
    }
    if (startKnown) {
      reportTwice(mhole);
      return false;
    }
    startKnown = true;
    start = Ref(span.GetUpperNodeId());
  }

  std::unordered_map<int32_t, CSpan*> byUpper;
  for (CSpan* span : spans) byUpper.emplace(Ref(span->GetUpperNodeId()), span);
  int32_t node = start;
  for (size_t n = 1; n <= spans.size(); ++n) {
    auto it = byUpper.find(node);
    if (it == byUpper.end()) break;
    it->second->WriteSubAttributeInt(L"spno", static_cast<int32_t>(n));
    node = Ref(it->second->GetLowerNodeId());
  }
  return true;
}

// ---- flow-end nodes -----------------------------------------------------------------------

bool CCsvImport::NodeConnectChk() {
  CDwintakeResourceOverride guard;
  dw::IdList webs;
  if (!m_pStore->GetWebIdList(webs)) return true;
  m_spanIndex.Build(*m_pStore);
  std::size_t done = 0;
  for (int32_t webId : webs) {
    ShowLineProgress(done++, webs.size());
    dw::IdList ends;
    if (!m_pStore->GetFlowEndNodeIdList(webId, ends)) continue;
    if (is_multinode(webId)) {
      if (!MultiNodeConnectChk(webId)) return false;
      continue;
    }
    const bool hasLine = ReadLastNodeData(webId);
    // A web whose spans close into a ring has no flow end: nothing to merge or to copy onto.
    if (ends.empty()) continue;
    const int32_t endNode = ends.front();
    if (!m_bUpdateOnly) {
      for (auto it = std::next(ends.begin()); it != ends.end(); ++it) {
        const std::vector<CSpan*> spans = m_spanIndex.SpansAtNode(*it);
        if (spans.empty()) return false;
        for (CSpan* span : spans) RelinkLower(*span, endNode);
      }
    }
    if (hasLine) CopyFlowEndLine(webId, endNode, true);
  }
  return true;
}

namespace {

struct EndPoint {
  int32_t nodeId;
  double x;
  double y;
};

bool EndPoints(CObjectManager& store, const dw::IdList& ends, std::vector<EndPoint>& points) {
  for (int32_t id : ends) {
    const CNode* node = store.GetNodeObjectOriginal(id);
    if (node != nullptr)
      points.push_back({id, node->GetSubAttributeDouble(L"cx", 0.0), node->GetSubAttributeDouble(L"cy", 0.0)});
  }
  return !points.empty();
}

bool Same(const EndPoint& a, const EndPoint& b) {
  return std::fabs(a.x - b.x) < kConnectionSamePoint && std::fabs(a.y - b.y) < kConnectionSamePoint;
}

using Cell = std::pair<int64_t, int64_t>;
Cell CellOf(const EndPoint& p) {
  return {static_cast<int64_t>(std::floor(p.x / kConnectionSamePoint)), static_cast<int64_t>(std::floor(p.y / kConnectionSamePoint))};
}

}  // namespace

bool CCsvImport::is_multinode(int32_t webId) {
  dw::IdList ends;
  if (!m_pStore->GetFlowEndNodeIdList(webId, ends)) return false;
  std::vector<EndPoint> points;
  if (!EndPoints(*m_pStore, ends, points)) return false;
  // Every pair lies at one point exactly when both coordinate ranges are below the tolerance.
  double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
  for (const EndPoint& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return !(maxX - minX < kConnectionSamePoint && maxY - minY < kConnectionSamePoint);
}

bool CCsvImport::MultiNodeConnectChk(int32_t webId) {
  CDwintakeResourceOverride guard;
  dw::IdList ends;
  if (!m_pStore->GetFlowEndNodeIdList(webId, ends)) return false;
  if (!m_bUpdateOnly) {
    std::vector<EndPoint> points;
    EndPoints(*m_pStore, ends, points);
    // Nodes within the tolerance lie in the same cell or a neighbouring one.
    std::map<Cell, std::vector<size_t>> cells;
    for (size_t i = 0; i < points.size(); ++i) cells[CellOf(points[i])].push_back(i);
    for (size_t a = 0; a < points.size(); ++a) {
      if (m_pStore->GetNodeObjectOriginal(points[a].nodeId) == nullptr) continue;
      std::vector<size_t> near;
      const Cell centre = CellOf(points[a]);
      for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
          auto it = cells.find({centre.first + dx, centre.second + dy});
          if (it != cells.end()) near.insert(near.end(), it->second.begin(), it->second.end());
        }
      std::sort(near.begin(), near.end());
      for (size_t b : near) {
        if (b == a || !Same(points[a], points[b])) continue;
        if (m_pStore->GetNodeObjectOriginal(points[b].nodeId) == nullptr) continue;
        const std::vector<CSpan*> spans = m_spanIndex.SpansAtNode(points[b].nodeId);
        if (spans.empty()) return false;
        for (CSpan* span : spans) RelinkLower(*span, points[a].nodeId);
      }
    }
    ends.clear();
    if (!m_pStore->GetFlowEndNodeIdList(webId, ends)) return false;
  }
  for (int32_t nodeId : ends) {
    const CNode* node = m_pStore->GetNodeObjectOriginal(nodeId);
    if (node == nullptr) continue;
    if (ReadLastNodeDataMulti(webId, node->GetSubAttributeDouble(L"cx", 0.0), node->GetSubAttributeDouble(L"cy", 0.0)))
      CopyFlowEndLine(webId, nodeId, false);
  }
  return true;
}
