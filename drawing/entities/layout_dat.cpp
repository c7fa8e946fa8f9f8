#include "drawing/entities/layout_dat.h"

#include "keeper/store/object_manager.h"

DW_IMPLEMENT_DYNCREATE(CProfileLayoutDat, dw::CObject)

CProfileLayoutDat& CProfileLayoutDat::Copy(const CProfileLayoutDat& other) {
  if (&other == this) return *this;
  m_rangeId = other.m_rangeId;
  m_order = other.m_order;
  m_webId = other.m_webId;
  m_webName = other.m_webName;
  m_page = other.m_page;
  m_start = other.m_start;
  m_end = other.m_end;
  m_dir = other.m_dir;
  m_steps = other.m_steps;
  m_addDist = other.m_addDist;
  m_stPosition = other.m_stPosition;
  m_length = other.m_length;
  m_endPosition = other.m_endPosition;
  m_dlhi = other.m_dlhi;
  m_dlFix = other.m_dlFix;
  m_editMode = other.m_editMode;
  m_workId = other.m_workId;
  return *this;
}

bool CProfileLayoutDat::SetLayout(const CObjectManager* store, const CProfilelayout* record, bool resolve) {
  if (store == nullptr || record == nullptr) return false;
  m_order = record->GetSubAttributeInt(L"order", 0);
  m_page = record->GetSubAttributeInt(L"ploutpage", 0);
  m_start.m_spanId = static_cast<uint32_t>(record->GetSubAttributeInt(L"ploutstspid", 0));
  m_end.m_spanId = static_cast<uint32_t>(record->GetSubAttributeInt(L"ploutendspid", 0));
  const int32_t dir = record->GetSubAttributeInt(L"ploutdir", 0);
  m_dir = dir == 1 ? LAYOUTDIR_UPSTREAM : LAYOUTDIR_DOWNSTREAM;
  const int32_t steps = record->GetSubAttributeInt(L"ploutsteps", 0);
  m_steps = steps == 1 ? COLUMNSETTING_UPPER : COLUMNSETTING_LOWER;
  m_addDist = record->GetSubAttributeDouble(L"ploutaddleng", 0);
  m_stPosition = record->GetSubAttributeDouble(L"ploutstpos", 0);
  m_length = record->GetSubAttributeDouble(L"ploutdrawleng", 0);
  m_endPosition = record->GetSubAttributeDouble(L"ploutendpos", 0);
  m_dlhi = record->GetSubAttributeDouble(L"ploutdlhi", 0);
  m_dlFix = record->GetSubAttributeBool(L"ploutdlfix", false);
  return resolve ? SetWebRouteData(store) : true;
}

const CRoute* CProfileLayoutDat::CRouteNumSpanNo::SetRouteData(const CObjectManager* store) {
  if (store == nullptr || m_spanId == 0) return nullptr;
  const CSpan* span = store->GetSpanObjectOriginal(static_cast<int32_t>(m_spanId));
  if (span == nullptr) return nullptr;
  m_routeId = span->GetRouteId();
  const CRoute* route = store->GetRouteObjectOriginal(static_cast<int32_t>(m_routeId));
  if (route == nullptr) return nullptr;
  m_routeNum = route->GetSubAttribute(L"routenum");
  return route;
}

bool CRouteSpanNumbers::Find(uint32_t routeId, uint32_t spanId, int32_t& number, int32_t& count) {
  Route& route = m_routes[routeId];
  if (!route.listed) {
    dw::IdList spans;
    if (!m_store.GetSortSpanInRoute(static_cast<int32_t>(routeId), spans, false)) {
      m_routes.erase(routeId);
      return false;
    }
    route.numbers.reserve(spans.size());
    int32_t index = 0;
    // A span listed twice counts at its last place, as a search of the list from the top would.
    for (int32_t id : spans) route.numbers[static_cast<uint32_t>(id)] = ++index;
    route.count = index;
    route.listed = true;
  }
  const auto at = route.numbers.find(spanId);
  number = at == route.numbers.end() ? 0 : at->second;
  count = route.count;
  return true;
}

bool CProfileLayoutDat::SetWebRouteData(const CObjectManager* store) {
  if (store == nullptr) return false;
  CRouteSpanNumbers numbers(*store);
  return SetWebRouteData(store, numbers);
}

bool CProfileLayoutDat::SetWebRouteData(const CObjectManager* store, CRouteSpanNumbers& numbers) {
  if (store == nullptr) return false;
  const CRoute* startRoute = m_start.SetRouteData(store);
  if (startRoute == nullptr) return false;
  m_webId = startRoute->GetWebId();
  const CWeb* web = store->GetWebObjectOriginal(static_cast<int32_t>(m_webId));
  if (web == nullptr) return false;
  m_webName = web->GetSubAttribute(L"webname");
  int32_t startNumber = 0, startCount = 0;
  if (!numbers.Find(m_start.m_routeId, m_start.m_spanId, startNumber, startCount)) return false;
  if (startNumber == 0) return false;
  m_start.m_spanNum = startNumber;
  m_start.m_maxSpanNum = startCount;

  if (m_end.SetRouteData(store) == nullptr) return false;
  int32_t endNumber = 0, endCount = 0;
  if (!numbers.Find(m_end.m_routeId, m_end.m_spanId, endNumber, endCount)) return false;
  if (endNumber == 0) return false;
  m_end.m_spanNum = endNumber;
  m_end.m_maxSpanNum = endCount;
  return true;
}
