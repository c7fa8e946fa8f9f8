// The inflow, outflow and coefficient-set blocks of the calculation data list.
#include <functional>
#include <span>

#include "keeper/store/object_manager.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/list_helpers.h"
#include "solver/datalist/log_data.h"
#include "solver/span/route_cache.h"

namespace {

using dw::solver::Decimals;

constexpr uint32_t kFlowRefer = 2502, kFlowNoRefer = 2503;

}  // namespace

int CLogData::PutFinArea(const CAreaInq* inflow, const CSheetfig* fig, const std::wstring& routeNum) {
  dw::IdList ids;
  m_store->GetInareasetIdList(static_cast<int32_t>(inflow->GetObjectId()), ids);
  bool first = true;
  for (int32_t id : ids) {
    const CInareaset* s = m_store->GetInareasetObjectOriginal(id);
    if (s == nullptr) continue;
    if (first) {
      WriteInt(inflow->GetSubAttributeInt(L"order", 0), 1);
      PutRouteNo(routeNum.c_str(), 1);
      WriteInt(inflow->GetSubAttributeInt(L"arspannum", 0), 1);
    } else {
      Empty(3);
    }
    WriteDouble(m_rural ? s->GetSubAttributeDouble(L"iashouser", 0.0) + s->GetSubAttributeDouble(L"iashousel", 0.0)
                        : s->GetSubAttributeDouble(L"iasarea", 0.0),
                1, Decimals(fig, L"sfareafig"));
    if (first) {
      WriteString(inflow->GetSubAttribute(L"arsecrecname"), 1);
      WriteDouble(inflow->GetSubAttributeDouble(L"arinv", 0.0), 1, Decimals(fig, L"sfphfig"));
      WriteString(inflow->GetSubAttributeInt(L"arsecdefflg", 0) != 0 ? kFlowRefer : kFlowNoRefer, 1);
      WriteDouble(inflow->GetSubAttributeDouble(L"ararrivetime", 0.0), 1, Decimals(fig, L"sftimefig"));
      WriteDouble(inflow->GetSubAttributeDouble(L"arlength", 0.0), 1, Decimals(fig, L"sfspanlenfig"));
    } else {
      Empty(5);
    }
    WriteInt(s->GetSubAttributeInt(L"iasratiosetnum", 0), 1);
    if (first) WriteString(inflow->GetSubAttribute(L"arouttext"), 0);
    OnEndOfLine();
    first = false;
  }
  return 1;
}

int CLogData::PutFoutArea(const CAreaOutq* outflow, const CSheetfig* fig, const std::wstring& routeNum) {
  dw::IdList ids;
  m_store->GetOutareasetIdList(static_cast<int32_t>(outflow->GetObjectId()), ids);
  bool first = true;
  for (int32_t id : ids) {
    const COutareaset* s = m_store->GetOutareasetObjectOriginal(id);
    if (s == nullptr) continue;
    if (first) {
      WriteInt(outflow->GetSubAttributeInt(L"order", 0), 1);
      PutRouteNo(routeNum.c_str(), 1);
      WriteInt(outflow->GetSubAttributeInt(L"aospannum", 0), 1);
    } else {
      Empty(3);
    }
    WriteDouble(m_rural ? s->GetSubAttributeDouble(L"oashouser", 0.0) + s->GetSubAttributeDouble(L"oashousel", 0.0)
                        : s->GetSubAttributeDouble(L"oasarea", 0.0),
                1, Decimals(fig, L"sfareafig"));
    if (first) {
      WriteString(outflow->GetSubAttribute(L"aosecrec"), 1);
      WriteDouble(outflow->GetSubAttributeDouble(L"aoinv", 0.0), 1, Decimals(fig, L"sfphfig"));
      WriteString(outflow->GetSubAttributeInt(L"aosecdefflg", 0) != 0 ? kFlowRefer : kFlowNoRefer, 1);
    } else {
      Empty(3);
    }
    WriteInt(s->GetSubAttributeInt(L"oasratiosetnum", 0), 1);
    if (first) WriteString(outflow->GetSubAttribute(L"aoouttext"), 0);
    OnEndOfLine();
    first = false;
  }
  return 1;
}

int CLogData::PutFinVol(const CFixInq* f, const CSheetfig* fig, const std::wstring& routeNum) {
  WriteInt(f->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(f->GetSubAttributeInt(L"fxspannum", 0), 1);
  WriteDouble(f->GetSubAttributeDouble(L"fxinq", 0.0), 1, Decimals(fig, L"sfqrfig"));
  WriteString(f->GetSubAttribute(L"fxsecrecname"), 1);
  WriteDouble(f->GetSubAttributeDouble(L"fxinv", 0.0), 1, Decimals(fig, L"sfphfig"));
  WriteString(f->GetSubAttributeInt(L"fxsecdefflg", 0) != 0 ? kFlowRefer : kFlowNoRefer, 1);
  WriteString(f->GetSubAttribute(L"fxouttext"), 0);
  OnEndOfLine();
  return 1;
}

int CLogData::PutIcpinVol(const CIcpInq* c, const CSheetfig* fig, const std::wstring& routeNum) {
  WriteInt(c->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  const int32_t nodeId = c->GetNodeID();
  const std::span<const int32_t> connected =
      m_cache->Ids(*m_store, dw::solver::CRouteCache::Related::kSpanAtNode, nodeId);
  if (connected.empty()) {
    OnEndOfLine();
    return 0;
  }
  // The span that starts at the node (the last such); none: the column stays empty.
  const CSpan* starting = nullptr;
  for (int32_t id : connected)
    if (const CSpan* span = m_store->GetSpanObjectOriginal(id))
      if (static_cast<int32_t>(span->GetUpperNodeId()) == nodeId) starting = span;
  if (starting != nullptr)
    WriteInt(starting->GetSubAttributeInt(L"spno", 0), 1);
  else
    Empty(1);
  const CSpan* source = m_store->GetSpanObjectOriginal(m_store->GetIcpinqLowinvSpanID(static_cast<int32_t>(c->GetObjectId())));
  if (source == nullptr) {
    OnEndOfLine();
    return 0;
  }
  const CRoute* sourceRoute = m_store->GetRouteObjectOriginal(static_cast<int32_t>(source->GetRouteId()));
  const CWeb* sourceWeb =
      sourceRoute ? m_store->GetWebObjectOriginal(static_cast<int32_t>(sourceRoute->GetWebId())) : nullptr;
  WriteString(sourceWeb ? sourceWeb->GetSubAttribute(L"webname") : std::wstring(), 1);
  WriteString(sourceRoute ? sourceRoute->GetSubAttribute(L"routenum") : std::wstring(), 1);
  const int32_t mode = c->GetSubAttributeInt(L"icinqflg", 0);
  if (mode >= 0 && mode <= 2)
    WriteString(static_cast<uint32_t>(2637 + mode), 1);
  else
    Empty(1);
  WriteDouble(c->GetSubAttributeDouble(L"icinqcoef", 0.0), 1, Decimals(fig, L"sfqrfig"));
  WriteDouble(c->GetSubAttributeDouble(L"icinq", 0.0), 1, Decimals(fig, L"sfqrfig"));
  // This flag runs the other way from the other kinds': 0 refers to the pipe.
  WriteString(c->GetSubAttributeInt(L"icsecdefflg", 0) == 0 ? kFlowRefer : kFlowNoRefer, 1);
  WriteString(c->GetSubAttribute(L"icouttext"), 0);
  OnEndOfLine();
  return 1;
}

int CLogData::PutFinHill(const CMountInq* m, const CSheetfig* fig, const std::wstring& routeNum) {
  WriteInt(m->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(m->GetSubAttributeInt(L"mtspannum", 0), 1);
  WriteDouble(m->GetSubAttributeDouble(L"mtarea", 0.0), 1, Decimals(fig, L"sfareafig"));
  WriteDouble(m->GetSubAttributeDouble(L"mtlength", 0.0), 1, Decimals(fig, L"sfspanlenfig"));
  WriteDouble(m->GetSubAttributeDouble(L"mtslant", 0.0), 1, Decimals(fig, L"sfslfig"));
  WriteDouble(m->GetSubAttributeDouble(L"mtrainratio", 0.0), 1, Decimals(fig, L"sfrratiofig"));
  WriteDouble(m->GetSubAttributeDouble(L"mtlateratio", 0.0), 1, 5);
  WriteString(m->GetSubAttribute(L"mtouttext"), 0);
  OnEndOfLine();
  return 1;
}

int CLogData::PutFoutVol(const COutq* q, const CSheetfig* fig, const std::wstring& routeNum) {
  WriteInt(q->GetSubAttributeInt(L"order", 0), 1);
  PutRouteNo(routeNum.c_str(), 1);
  WriteInt(q->GetSubAttributeInt(L"oqspannum", 0), 1);
  WriteDouble(q->GetSubAttributeDouble(L"oqoutq", 0.0), 1, Decimals(fig, L"sfqrfig"));
  WriteString(q->GetSubAttribute(L"oqsecrecname"), 1);
  WriteDouble(q->GetSubAttributeDouble(L"oqinv", 0.0), 1, Decimals(fig, L"sfphfig"));
  WriteString(q->GetSubAttributeInt(L"oqsecdefflg", 0) != 0 ? kFlowRefer : kFlowNoRefer, 1);
  WriteString(q->GetSubAttribute(L"oqouttext"), 0);
  OnEndOfLine();
  return 1;
}

// ---- route by route: a heading per route that has records of the kind ----

namespace {

template <typename Record, typename Get, typename Put>
void RouteRecords(CObjectManager& store, bool headerOff, int32_t routeId, uint32_t heading,
                  bool (CObjectManager::*list)(int32_t, dw::IdList&) const, Get get, Put put,
                  const std::function<void(uint32_t)>& header) {
  dw::IdList ids;
  if (!(store.*list)(routeId, ids) || ids.empty()) return;
  if (!headerOff) header(heading);
  for (int32_t id : ids)
    if (const Record* record = get(id)) put(record);
}

}  // namespace

int CLogData::PutFinAreaInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_areainq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<CAreaInq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_AREA_INFLOW, &CObjectManager::GetAreaInqIdList,
      [&](int32_t id) { return m_store->GetAreaInqObjectOriginal(id); },
      [&](const CAreaInq* r) { PutFinArea(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutFinVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_fixinq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<CFixInq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_FIXED_INFLOW, &CObjectManager::GetFixInqIdList,
      [&](int32_t id) { return m_store->GetFixInqObjectOriginal(id); },
      [&](const CFixInq* r) { PutFinVol(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutIcpinVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_icpinq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<CIcpInq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_INTERCEPTOR, &CObjectManager::GetIcpInqIdListFromRoute,
      [&](int32_t id) { return m_store->GetIcpInqObjectOriginal(id); },
      [&](const CIcpInq* r) { PutIcpinVol(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutFinHillInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_mountinq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<CMountInq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_MOUNTAIN_INFLOW, &CObjectManager::GetMountInqIdList,
      [&](int32_t id) { return m_store->GetMountInqObjectOriginal(id); },
      [&](const CMountInq* r) { PutFinHill(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutFoutAreaInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_areaoutq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<CAreaOutq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_AREA_OUTFLOW, &CObjectManager::GetAreaOutqIdList,
      [&](int32_t id) { return m_store->GetAreaOutqObjectOriginal(id); },
      [&](const CAreaOutq* r) { PutFoutArea(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutFoutVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t) {
  if (!m_outq) return 1;
  const std::wstring num = RouteNum(routeId);
  RouteRecords<COutq>(
      *m_store, m_headerOff, routeId, dw::solver::IDS_DL_HEAD_FIXED_OUTFLOW, &CObjectManager::GetOutqIdList,
      [&](int32_t id) { return m_store->GetOutqObjectOriginal(id); },
      [&](const COutq* r) { PutFoutVol(r, fig, num); }, [&](uint32_t id) { PutHeader(id); });
  return 1;
}

int CLogData::PutRatioSet() {
  const CSheetfig* fig = GetSheetfig();
  if (fig == nullptr) return 1;
  dw::IdList ids;
  if (!m_store->GetRaitoSetIdList(ids)) return 1;
  int32_t count = 0;
  for (int32_t id : ids) {
    const CRaitoSet* set = m_store->GetRaitoSetObjectOriginal(id);
    if (set == nullptr) continue;
    if (count == 0 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_RATIO_SET);
    WriteInt(++count, 1);
    WriteInt(set->GetSubAttributeInt(L"rtnumber", 0), 1);
    WriteDouble(set->GetSubAttributeDouble(L"rtsewageratio", 0.0), 1, Decimals(fig, L"sfsratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtpopularatio", 0.0), 1, Decimals(fig, L"sfpratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtmanratio", 0.0), 1, Decimals(fig, L"sfmratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtrainratio", 0.0), 1, Decimals(fig, L"sfrratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtindus", 0.0), 1, Decimals(fig, L"sfiratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtground", 0.0), 1, Decimals(fig, L"sfgratiofig"));
    WriteDouble(set->GetSubAttributeDouble(L"rtchannel", 0.0), 0, Decimals(fig, L"sfcratiofig"));
    OnEndOfLine();
  }
  return 1;
}
