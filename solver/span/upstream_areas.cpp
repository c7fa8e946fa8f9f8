/*
 * Answers how much area flows in or is taken out upstream of a span, for a design that moves down
 * a route span by span. Each query first calls Follow, which decides whether the data held for the
 * route still applies, then reads the store only for what is not yet held. Sums over the route's
 * own records grow as a running sum with the span number, while sums over the routes above are
 * worked out once and kept. A result of 0 means some record had no sets; the area is still written
 * to `out`.
 */
#include "solver/span/upstream_areas.h"

#include <algorithm>

#include "keeper/store/object_manager.h"

#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace dw::solver {

namespace {

// Reads the route's records with their sets' values into `records` and indexes them: whether
// the numbers ascend, where the first record without sets stands, the records of each number.
// `ListSets` gives a record's set ids (false for none), `ValueOf` a set's value (0 for a set no
// longer stored, which adds nothing).
template <class Records, class List, class NumberOf, class ListSets, class ValueOf>
void ReadRecords(Records& records, const List& list, NumberOf numberOf, ListSets listSets, ValueOf valueOf) {
  // Appends to the lists, so `records` must be empty, as ForgetRoute leaves it. A record's values
  // lie side by side in `values`, beginning at its firstValue entry.
  for (const auto* record : list) {
    records.numbers.push_back(numberOf(*record));
    records.firstValue.push_back(records.values.size());
    dw::IdList ids;
    records.hasSets.push_back(listSets(dw::ObjectIdOf(*record), ids));
    for (int32_t id : ids) {
      records.setIds.push_back(id);
      records.values.push_back(valueOf(id));
    }
  }
  // One closing entry past the last record, so that firstValue[at + 1] ends the range of the last
  // record as well.
  records.firstValue.push_back(records.values.size());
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

// Drops what belongs to one route but keeps m_connections, which later routes of the same web use
// again.
void CUpstreamAreas::ForgetRoute() {
  m_holding = false;
  m_inflows = Records{};
  m_outflows = Records{};
  m_upRouteIn = Sum{};
  m_upRouteOut = Sum{};
  m_upperListed = false;
  m_upper.clear();
}

void CUpstreamAreas::Clear() {
  ForgetRoute();
  m_connected = false;
  m_connections.clear();
}

// Must run before any held data is used, because it sets m_routeId, m_webId and m_lastNumber for
// the queries. A span number lower than the last one means the route is being gone through again,
// so its held sums are dropped; the same or a higher number keeps them.
void CUpstreamAreas::Follow(const CSpanCale& span, const CRouteCache& routes) {
  const int32_t number = span.SpanInt(dw::AttrKey<L"spno">());
  // A new generation of the route cache drops the connections too. Clear also resets m_holding, so
  // the next condition starts the route afresh.
  if (m_holding && routes.Generation() != m_generation) Clear();
  if (!m_holding || span.m_nWebId != m_webId || span.m_nRouteId != m_routeId || number < m_lastNumber) {
    // The connections are the web's: another route of it keeps them.
    if (span.m_nWebId != m_webId) Clear();
    ForgetRoute();
    m_holding = true;
    m_generation = routes.Generation();
    m_webId = span.m_nWebId;
    m_routeId = span.m_nRouteId;
  }
  m_lastNumber = number;
}

// Sums the records whose span number is at most `number`. On meeting one without sets it returns
// 0, with the sum of the records before it in `out`.
int32_t CUpstreamAreas::SumUpTo(Records& records, int32_t number, double& out) {
  const std::size_t count = records.numbers.size();
  const auto addRecord = [&records](std::size_t at, double& sum) {
    for (std::size_t v = records.firstValue[at]; v < records.firstValue[at + 1]; ++v) sum += records.values[v];
  };
  // With numbers out of order the wanted records are no head of the list, so the whole list is
  // gone through on each call and no running sum is kept.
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
  // A record without sets matters only inside the head; further down the route it does not yet
  // make the sum incomplete.
  const bool complete = records.firstWithoutSets >= head;
  const std::size_t upTo = complete ? head : records.firstWithoutSets;
  // Only records not yet summed are added. For numbers 1, 1, 2, 4 with areas 5, 3, 2, 7, a call
  // for span 2 fills the running sums 5, 8, 10 and gives 10; a later call for span 4 adds only the
  // 7 and gives 17.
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

// Inflow values are read once for the route and not again, unlike the outflows, whose current span
// is read afresh on each call.
int32_t CUpstreamAreas::AllUpSpanInArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  const CObjectManager& store = *span.m_pObjectManager;
  if (!m_inflows.read) {
    ReadRecords(
        m_inflows, span.m_lstAreaInq, [](const CAreaInq& r) { return r.GetSubAttributeInt(dw::AttrKey<L"arspannum">(), 0); },
        [&store](int32_t id, dw::IdList& ids) { return store.GetInareasetIdList(id, ids); },
        [&store](int32_t id) {
          const CInareaset* set = store.GetInareasetObjectOriginal(id);
          return set ? set->GetSubAttributeDouble(dw::AttrKey<L"iasarea">(), 0.0) : 0.0;
        });
  }
  return SumUpTo(m_inflows, m_lastNumber, out);
}

int32_t CUpstreamAreas::AllUpSpanOutArea(const CSpanCale& span, const CRouteCache& routes, double& out) {
  Follow(span, routes);
  const CObjectManager& store = *span.m_pObjectManager;
  const auto taken = [&store](int32_t id) {
    const COutareaset* set = store.GetOutareasetObjectOriginal(id);
    return set ? set->GetSubAttributeDouble(dw::AttrKey<L"oasareat">(), 0.0) : 0.0;
  };
  if (!m_outflows.read) {
    ReadRecords(
        m_outflows, span.m_lstAreaOutq, [](const CAreaOutq& r) { return r.GetSubAttributeInt(dw::AttrKey<L"aospannum">(), 0); },
        [&store](int32_t id, dw::IdList& ids) { return store.GetOutareasetIdList(id, ids); }, taken);
  } else if (auto here = m_outflows.byNumber.find(m_lastNumber); here != m_outflows.byNumber.end()) {
    // This span's design has just written what its outflows took.
    for (std::size_t at : here->second) {
      for (std::size_t v = m_outflows.firstValue[at]; v < m_outflows.firstValue[at + 1]; ++v)
        m_outflows.values[v] = taken(m_outflows.setIds[v]);
      // Sums from this record on are stale after its values change. Pulling `summed` back makes
      // SumUpTo rebuild them from here while the sums before it stay valid.
      m_outflows.summed = std::min(m_outflows.summed, at);
    }
  }
  return SumUpTo(m_outflows, m_lastNumber, out);
}

// Built in two layers: the connection map once for the web, the list of upper routes once for the
// route. It uses m_webId and m_routeId, so Follow must have run for this span.
const dw::IdList& CUpstreamAreas::UpperRoutes(const CSpanCale& span) {
  if (m_upperListed) return m_upper;
  const CObjectManager& store = *span.m_pObjectManager;
  if (!m_connected) {
    dw::IdList webRoutes;
    if (store.GetRouteIdList(m_webId, webRoutes)) BuildConnectRouteMap(webRoutes, store, m_connections);
    // Set even when the web lists no routes, so an empty map is kept and the listing is not tried
    // at each call.
    m_connected = true;
  }
  store.GetConnectRouteUpperAll(m_routeId, m_connections, m_upper);
  m_upperListed = true;
  return m_upper;
}

// Gathers the inflow ids of all upper routes and sums them in one go. Value and completeness are
// kept together, so later spans of the route get the same answer without reading the store.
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

// Works like AllUpRouteInArea for the outflows. Unlike AllUpSpanOutArea it does not refresh values
// between spans; they stand until Follow or Clear drops them.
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
