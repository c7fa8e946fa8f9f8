// The record section of the CSV-plus layout: for every listed route and span a group of
// records ending with the span record, the work data each group reads, and which records a
// group holds.
//
// With one row per route (route unit) only the first span of a route is processed; its group
// stands for the whole route and carries the totals of the route's last span. The flow-to
// record (code 5) follows the last group of a route, or every group in route unit, unless the
// route flows into the very route written next.
#include <iterator>

#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

using namespace dw::flowtable;

namespace {


}  // namespace

bool CQtableOut::output_record() {
  uint32_t pageWebId = m_webId;
  m_routesDone = 0;
  for (auto route = m_outRouteIdList.begin(); route != m_outRouteIdList.end(); ++route) {
    const int32_t routeId = *route;
    const int32_t nextRouteId = std::next(route) != m_outRouteIdList.end() ? *std::next(route) : 0;
    const CRoute* record = m_objMan->GetRouteObjectOriginal(routeId);
    if (record == nullptr) return false;
    if (!WritePageOfNextWeb(pageWebId, *record, routeId, false)) return false;
    const uint32_t webId = record->GetWebId();
    const uint32_t connectId = record->GetConnectId();
    dw::IdList spans;
    m_objMan->GetSortSpanInRoute(routeId, spans, false);
    for (auto span = spans.begin(); span != spans.end(); ++span) {
      const bool lastSpan = std::next(span) == spans.end();
      m_flowToDue = !((connectId != 0 && connectId == static_cast<uint32_t>(nextRouteId)) || (m_spanUnit && !lastSpan));
      const CSpan* spanRecord = m_objMan->GetSpanObjectOriginal(*span);
      if (spanRecord == nullptr) return false;
      if (spanRecord->GetSubAttribute(L"spsecrecname").empty()) {
        ShowError(IDS_QT_NO_SECTION_CODE);
        return false;
      }
      if (!(spanRecord->GetSubAttributeDouble(L"splength", 0) > kZero)) {
        ShowError(IDS_QT_BAD_SPAN_LENGTH);
        return false;
      }
      if (!init_outworkdata(webId, static_cast<uint32_t>(routeId), static_cast<uint32_t>(*span))) return false;
      if (!output_record_main(lastSpan)) return false;
      if (!m_spanUnit) break;
    }
    RouteWritten();
  }
  return true;
}

bool CQtableOut::init_outworkdata(uint32_t webId, uint32_t routeId, uint32_t spanId) {
  if (webId != m_curWebId) {
    const CWeb* web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(webId));
    if (web == nullptr) return false;
    SetDisposalType(web->GetDisposalType());
    dw::IdList sheets;
    dw::IdList calcs;
    if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(webId), sheets) || sheets.empty()) return false;
    if (!m_objMan->GetCalcfigIdList(static_cast<int32_t>(webId), calcs) || calcs.empty()) return false;
    m_sheetFig = m_objMan->GetSheetfigObjectOriginal(sheets.front());
    m_calcFig = m_objMan->GetCalcfigObjectOriginal(calcs.front());
    if (!get_areaTall(webId)) return false;
    m_webSpansByLowerNode.clear();
    m_objMan->CreateMapLowNodeSpan(static_cast<int32_t>(webId), m_webSpansByLowerNode);
    // The web's routes by the route they flow into, in the web's route order.
    m_routesByConnect.clear();
    dw::IdList routes;
    m_objMan->GetRouteIdList(static_cast<int32_t>(webId), routes);
    for (int32_t id : routes)
      if (const CRoute* route = m_objMan->GetRouteObjectOriginal(id)) m_routesByConnect[route->GetConnectId()].push_back(id);
  }
  m_prevWebId = m_curWebId;
  m_curWebId = webId;

  if (routeId != m_curRouteId) {
    m_routeSpanIds.clear();
    m_objMan->GetSortSpanInRoute(static_cast<int32_t>(routeId), m_routeSpanIds, false);
    m_lastSpanId = m_routeSpanIds.empty() ? 0 : static_cast<uint32_t>(m_routeSpanIds.back());
    if (m_lastSpanId == 0) return false;
    m_lastSpan = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(m_lastSpanId));
    m_lastCale = std::make_unique<CSpanCale>();
    if (!InitSpanState(*m_lastCale, static_cast<int32_t>(m_lastSpanId))) {
      m_lastCale.reset();
      return false;
    }
    m_areaSets.clear();
    for (int32_t id : m_routeSpanIds) {
      dw::IdList sets;
      m_objMan->GetAreaSetIdList(id, sets);
      for (int32_t setId : sets)
        if (const CAreaSet* set = m_objMan->GetAreaSetObjectOriginal(setId)) m_areaSets.push_back(set);
    }
  }
  m_prevRouteId = m_curRouteId;
  m_curRouteId = routeId;
  m_curRoute = m_objMan->GetRouteObjectOriginal(static_cast<int32_t>(routeId));
  m_prevSpanId = m_curSpanId;
  m_curSpanId = spanId;
  m_curSpan = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(spanId));

  m_curCale = std::make_unique<CSpanCale>();
  m_curAreaSets = nullptr;
  m_curAreaTSets = nullptr;
  if (!InitSpanState(*m_curCale, static_cast<int32_t>(spanId))) return false;
  if (m_minQrSet) m_minQr = m_curCale->getMinQr();
  m_curAreaSets = m_curCale->GetAreaSet();
  m_curAreaTSets = m_curCale->GetAreaTSet();

  // Area-T sets are what a design run leaves behind: without them nothing can be listed.
  if (m_curAreaTSets == nullptr || m_curAreaTSets->empty()) {
    m_curCale->SpanCaleFree();
    m_curAreaSets = nullptr;
    m_curAreaTSets = nullptr;
    ShowError(IDS_QT_NOT_CALCULATED);
    return false;
  }
  if (m_lastCale->GetAreaTSet() == nullptr || m_lastCale->GetAreaTSet()->empty()) {
    ShowError(IDS_QT_NOT_CALCULATED);
    return false;
  }
  return get_areaTdat(m_spanUnit ? spanId : m_lastSpanId, m_areaT);
}

bool CQtableOut::output_record_main(bool lastSpan) {
  // One record: opened, written, ended with the given flow-to flag.
  auto record = [this](bool written, bool noFlowTo) {
    if (!written) return false;
    OnPostRecordOutput2(noFlowTo);
    return true;
  };
  auto mine = [this](int32_t spanReference) {
    return !m_spanUnit || static_cast<uint32_t>(spanReference) == m_curSpanId;
  };

  if (m_areaInflowRec)
    for (const CAreaInq* inflow : *m_curCale->GetAreaInq())
      if (mine(inflow->GetSubAttributeInt(L"arspanid", 0)))
        if (OnPreRecordOutput(); !record(output_record_areainq(inflow, 0), true)) return false;
  if (m_areaOutflowRec)
    for (const CAreaOutq* outflow : *m_curCale->GetAreaOutq())
      if (mine(outflow->GetSubAttributeInt(L"aospanid", 0)))
        if (OnPreRecordOutput(); !record(output_record_areaoutq(outflow, 0), true)) return false;
  if (m_fixInflowRec)
    for (const CFixInq* inflow : *m_curCale->GetlstFixInq())
      if (mine(inflow->GetSubAttributeInt(L"fxspanid", 0)))
        if (OnPreRecordOutput(); !record(output_record_fixinq(inflow, 0), true)) return false;
  if (m_icpInflowRec) {
    const uint32_t upperNode = m_curSpan != nullptr ? m_curSpan->GetUpperNodeId() : 0;
    for (const CIcpInq* inflow : *m_curCale->GetlstIcpInq())
      if (!m_spanUnit || static_cast<uint32_t>(inflow->GetNodeID()) == upperNode)
        if (OnPreRecordOutput(); !record(output_record_icpinq(inflow, 0), true)) return false;
  }
  if (m_fixOutflowRec)
    for (const COutq* outflow : *m_curCale->GetlstOutq())
      if (mine(outflow->GetSubAttributeInt(L"oqspanid", 0)))
        if (OnPreRecordOutput(); !record(output_record_outq(outflow, 0), true)) return false;
  if (m_sheetKind == 1) {
    if (OnPreRecordOutput(); !record(output_record_node(0), false)) return false;
    // The lower node only where no listed route goes on below: otherwise that route's group
    // writes it as its upper node.
    if (IsLastspan())
      if (OnPreRecordOutput(); !record(output_record_node(1), false)) return false;
    for (const CLateral* lateral : *m_curCale->GetlstLateral())
      if (mine(lateral->GetSubAttributeInt(L"laspanid", 0)))
        if (OnPreRecordOutput(); !record(output_record_late(lateral), true)) return false;
  }
  OnPreRecordOutput();
  return record(output_record_span(lastSpan), false);
}

const CManHole* CQtableOut::get_manhole(const CNode* node) const {
  if (node == nullptr) return nullptr;
  const uint32_t id = m_objMan->GetManHoleId(node->GetSubAttribute(L"manholecode"));
  return id != 0 ? m_objMan->GetManHoleObjectOriginal(static_cast<int32_t>(id)) : nullptr;
}
