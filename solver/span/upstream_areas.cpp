#include "solver/span/upstream_areas.h"

#include <algorithm>

#include "keeper/store/object_manager.h"

#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace dw::solver {

namespace {

// Lists the route's records with their sets' values; `ListSets` gives a record's set ids (false
// for none), `ValueOf` a set's value (0 for a set no longer stored, which adds nothing).
template <class List, class NumberOf, class ListSets, class ValueOf>
void ReadRecords(const List& list, NumberOf numberOf, ListSets listSets, ValueOf valueOf,
                 std::vector<int32_t>& numbers, std::vector<bool>& hasSets, std::vector<std::size_t>& firstValue,
                 std::vector<int32_t>& setIds, std::vector<double>& values) {
  for (const auto* record : list) {
    numbers.push_back(numberOf(*record));
    firstValue.push_back(values.size());
    dw::IdList ids;
    const bool any = listSets(dw::ObjectIdOf(*record), ids);
    hasSets.push_back(any);
    for (int32_t id : ids) {
      setIds.push_back(id);
      values.push_back(valueOf(id));
    }
  }
  firstValue.push_back(values.size());
}

}  // namespace

void CUpstreamAreas::Clear() {
  m_holding = false;
  m_inflows = Records{};
  m_outflows = Records{};
  m_upRouteIn = Sum{};
  m_upRouteOut = Sum{};
  m_upperListed = false;
  m_upper.clear();
  m_connected = false;
  m_connections.clear();
}

void CUpstreamAreas::Follow(const CSpanCale& span, const CRouteCache& routes) {
  const int32_t number = span.SpanInt(L"spno");
  if (m_holding && routes.Generation() != m_generation) Clear();
  if (!m_holding || span.m_nWebId != m_webId || span.m_nRouteId != m_routeId || number < m_lastNumber) {
    const bool keepConnections = m_holding && m_connected && span.m_nWebId == m_connectionsWeb;
    dw::IdListMap connections;
    if (keepConnections) connections.swap(m_connections);
    Clear();
    if (keepConnections) {
      m_connections.swap(connections);
      m_connected = true;
    }
    m_holding = true;
    m_generation = routes.Generation();
    m_webId = span.m_nWebId;
    m_routeId = span.m_nRouteId;
  }
  m_lastNumber = number;
}

int32_t CUpstreamAreas::SumUpTo(Records& records, int32_t number, double& out) {
  const std::size_t count = records.numbers.size();
  const auto addRecord = [&records](std::size_t at, double& sum) {
    for (std::size_t v = records.firstValue[at]; v < records.firstValue[at + 1]; ++v) sum += records.values[v];
  };
  if (!records.ascending) {
    double sum = 0.0;
    for (std::size_t at = 0; at < count; ++at) {
      if (records.numbers[at] > number) continue;
      if (!records.hasSets[at]) {
        out = sum;
        return 0;
      }
      addRecord(at, sum);
    }
    out = sum;
    return 1;
  }
  // Ascending: the records up to the number are a head of the list, and their sum the running
  // sum at its end.
  const std::size_t head = static_cast<std::size_t>(
      std::upper_bound(records.numbers.begin(), records.numbers.end(), number) - records.numbers.begin());
  const bool complete = records.firstWithoutSets >= head;
  const std::size_t upTo = complete ? head : records.firstWithoutSets;
  if (records.summed < upTo) {
    double sum = records.summed > 0 ? records.after[records.summed - 1] : 0.0;
    for (std::size_t at = records.summed; at < upTo; ++at) {
      addRecord(at, sum);
      records.after[at] = sum;
    }
    records.summed = upTo;
  }
  out = upTo > 0 ? records.after[upTo - 1] : 0.0;
  return complete ? 1 : 0;
}

namespace {

// Finishes a freshly read list: whether its numbers ascend, where the first record without sets
// stands, and the records of each number.
template <class Records>
void IndexRecords(Records& records) {
  const std::size_t count = records.numbers.size();
  records.ascending = std::is_sorted(records.numbers.begin(), records.numbers.end());
  records.firstWithoutSets = count;
  for (std::size_t at = 0; at < count; ++at) {
    records.byNumber[records.numbers[at]].push_back(at);
    if (!records.hasSets[at] && records.firstWithoutSets == count) records.firstWithoutSets = at;
  }
  records.after.assign(count, 0.0);
  records.summed = 0;
  records.read = true;
}

}  // namespace

int32_t CUpstreamAreas::AllUpSpanInArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  const CObjectManager& store = *span.m_pObjectManager;
  if (!m_inflows.read) {
    ReadRecords(
        span.m_lstAreaInq, [](const CAreaInq& r) { return r.GetSubAttributeInt(L"arspannum", 0); },
        [&store](int32_t id, dw::IdList& ids) { return store.GetInareasetIdList(id, ids); },
        [&store](int32_t id) {
          const CInareaset* set = store.GetInareasetObjectOriginal(id);
          return set ? set->GetSubAttributeDouble(L"iasarea", 0.0) : 0.0;
        },
        m_inflows.numbers, m_inflows.hasSets, m_inflows.firstValue, m_inflows.setIds, m_inflows.values);
    IndexRecords(m_inflows);
  }
  return SumUpTo(m_inflows, m_lastNumber, out);
}

int32_t CUpstreamAreas::AllUpSpanOutArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  const CObjectManager& store = *span.m_pObjectManager;
  const auto taken = [&store](int32_t id) {
    const COutareaset* set = store.GetOutareasetObjectOriginal(id);
    return set ? set->GetSubAttributeDouble(L"oasareat", 0.0) : 0.0;
  };
  if (!m_outflows.read) {
    ReadRecords(
        span.m_lstAreaOutq, [](const CAreaOutq& r) { return r.GetSubAttributeInt(L"aospannum", 0); },
        [&store](int32_t id, dw::IdList& ids) { return store.GetOutareasetIdList(id, ids); }, taken,
        m_outflows.numbers, m_outflows.hasSets, m_outflows.firstValue, m_outflows.setIds, m_outflows.values);
    IndexRecords(m_outflows);
  } else if (auto here = m_outflows.byNumber.find(m_lastNumber); here != m_outflows.byNumber.end()) {
    // This span's design has just written what its outflows took.
    for (std::size_t at : here->second) {
      for (std::size_t v = m_outflows.firstValue[at]; v < m_outflows.firstValue[at + 1]; ++v)
        m_outflows.values[v] = taken(m_outflows.setIds[v]);
      m_outflows.summed = std::min(m_outflows.summed, at);
    }
  }
  return SumUpTo(m_outflows, m_lastNumber, out);
}

const dw::IdList& CUpstreamAreas::UpperRoutes(const CSpanCale& span) {
  if (m_upperListed) return m_upper;
  const CObjectManager& store = *span.m_pObjectManager;
  if (!m_connected) {
    dw::IdList webRoutes;
    if (store.GetRouteIdList(m_webId, webRoutes)) BuildConnectRouteMap(webRoutes, store, m_connections);
    m_connectionsWeb = m_webId;
    m_connected = true;
  }
  store.GetConnectRouteUpperAll(m_routeId, m_connections, m_upper);
  m_upperListed = true;
  return m_upper;
}

int32_t CUpstreamAreas::AllUpRouteInArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  if (!m_upRouteIn.read) {
    dw::IdList inflows;
    for (int32_t route : UpperRoutes(span)) span.m_pObjectManager->GetAreaInqIdList(route, inflows);
    bool complete = true;
    m_upRouteIn.value = span.SumInflowAreas(inflows, true, &complete);
    m_upRouteIn.result = complete ? 1 : 0;
    m_upRouteIn.read = true;
  }
  out = m_upRouteIn.value;
  return m_upRouteIn.result;
}

int32_t CUpstreamAreas::AllUpRouteOutArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  if (!m_upRouteOut.read) {
    dw::IdList outflows;
    for (int32_t route : UpperRoutes(span)) span.m_pObjectManager->GetAreaOutqIdList(route, outflows);
    bool complete = true;
    m_upRouteOut.value = span.SumOutflowAreas(outflows, true, &complete);
    m_upRouteOut.result = complete ? 1 : 0;
    m_upRouteOut.read = true;
  }
  out = m_upRouteOut.value;
  return m_upRouteOut.result;
}

}  // namespace dw::solver
