// Finding a data line's place in the network: its web by name, its route by number, its span by
// span number or by the manhole at its upper end, a position along a route. (The flow-end node
// lines of a web file are found in flow_end_lines.cpp.)
#include <algorithm>
#include <cmath>
#include <iterator>

#include "intake/csv_import.h"
#include "intake/intake_module.h"
#include "records/base/record_text.h"

using namespace dw::intake;

namespace {

// Storm and combined webs only: the sanitary and agricultural types are passed over.
bool PassesStormFilter(const CWeb& web) {
  switch (web.GetDisposalType()) {
    case 0:
    case 1:
    case 4:
    case 5:
      return false;
    default:
      return true;
  }
}

}  // namespace

int32_t CCsvImport::SelectWeb(const std::wstring& name, bool stormOnly) {
  CDwintakeResourceOverride guard;
  if (!name.empty()) return GetWebID(name, stormOnly);
  dw::IdList webs;
  m_pStore->GetWebIdList(webs);
  int32_t chosen = 0;
  int32_t count = 0;
  for (int32_t id : webs) {
    const CWeb* web = m_pStore->GetWebObjectOriginal(id);
    if (web == nullptr) continue;
    if (stormOnly && web->GetDisposalType() != 2 && web->GetDisposalType() != 3) continue;
    chosen = id;
    ++count;
  }
  if (count != 1) return 0;
  SendMess(FormatMessage2(LoadIntakeString(IDS_NO_WEB_NAMED),
                          m_pStore->GetWebObjectOriginal(chosen)->GetSubAttribute(L"webname")),
           2);
  return chosen;
}

int32_t CCsvImport::GetWebID(const std::wstring& name, bool stormOnly) {
  std::vector<int32_t> named = m_network.WebsNamed(*m_pStore, name);
  if (named.size() > 1) {
    // Several webs of one name (the import never makes them): the first by "order" wins.
    dw::IdList ordered;
    m_pStore->GetWebIdList(ordered);
    std::vector<int32_t> byOrder;
    for (int32_t id : ordered)
      if (std::find(named.begin(), named.end(), id) != named.end()) byOrder.push_back(id);
    named = std::move(byOrder);
  }
  for (int32_t id : named) {
    const CWeb* web = m_pStore->GetWebObjectOriginal(id);
    if (web == nullptr || (stormOnly && !PassesStormFilter(*web))) continue;
    return id;
  }
  return 0;
}

int32_t CCsvImport::GetRouteIdFromNum(const std::wstring& routeNum, int32_t webId) {
  if (webId == 0) return m_pStore->GetRouteIdFromRouteNum(routeNum, webId);  // the active web
  return m_network.RouteByNumber(*m_pStore, webId, routeNum);
}

CSpan* CCsvImport::GetSpanDat(int32_t routeId, int32_t spanNo) {
  const int32_t id = m_network.SpanByNumber(*m_pStore, routeId, spanNo);
  return id != 0 ? m_pStore->GetSpanObjectOriginal(id) : nullptr;
}

bool CCsvImport::SelectRouteSpan(int32_t webId, const std::wstring& routeNum, const std::wstring& spanNo,
                                 const std::wstring& mholeNo, int32_t& routeId, int32_t& spanId) {
  routeId = 0;
  spanId = 0;
  if (!routeNum.empty() && !spanNo.empty()) {
    routeId = GetRouteIdFromNum(routeNum, webId);
    const CSpan* span = GetSpanDat(routeId, dw::ReadLeadingInt32(spanNo.c_str()));
    spanId = span != nullptr ? ObjectIdOf(*span) : 0;
  } else if (!mholeNo.empty()) {
    GetMholeRouteSpanID(mholeNo, webId, routeId, spanId);
  }
  return routeId != 0 && spanId != 0;
}

bool CCsvImport::GetMholeRouteSpanID(const std::wstring& mholeNo, int32_t webId, int32_t& routeId, int32_t& spanId) {
  routeId = 0;
  spanId = 0;
  // A node that only ends its route starts no span and is passed over for the next one.
  const int32_t id = m_network.SpanFromManhole(*m_pStore, webId, mholeNo);
  if (id == 0) return false;
  spanId = id;
  routeId = static_cast<int32_t>(m_pStore->GetSpanObjectOriginal(id)->GetRouteId());
  return true;
}

bool CCsvImport::GetSpanID(int32_t routeId, int32_t spanNo, double distance, double& inSpan, int32_t& spanId) {
  inSpan = 0.0;
  spanId = 0;
  dw::IdList spans;
  if (!m_pStore->GetSortSpanInRoute(routeId, spans, false)) return false;
  if (spanNo > 0) {
    if (static_cast<size_t>(spanNo) > spans.size()) return false;
    spanId = *std::next(spans.begin(), spanNo - 1);
    inSpan = distance;
    return true;
  }
  if (spanNo < 0) return false;
  double before = 0.0;
  for (int32_t id : spans) {
    const CSpan* span = m_pStore->GetSpanObjectOriginal(id);
    const double length = span != nullptr ? span->GetSubAttributeDouble(L"splength", 0.0) : 0.0;
    if (distance < before + length) {
      spanId = id;
      inSpan = distance - before;
      return true;
    }
    before += length;
  }
  return false;
}
