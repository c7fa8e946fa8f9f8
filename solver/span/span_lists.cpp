// The route order and the lists of the route's related records, resolved against that order.
#include <algorithm>

#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

bool CSpanCale::set_RouteLengNum(CRouteCache* cache) {
  m_routeSpanIds.clear();
  m_routeSpanLengths.clear();
  CRouteCache::RouteOrder own;
  const CRouteCache::RouteOrder* order = nullptr;
  if (cache != nullptr) {
    order = cache->Get(*m_pObjectManager, m_nRouteId);
  } else if (ReadRouteOrder(*m_pObjectManager, m_nRouteId, own)) {
    order = &own;
  }
  if (order == nullptr) {
    MakeMessage(IDS_SV_NO_SPAN_DATA, 0);
    return false;
  }
  m_routeSpanIds = order->spanIds;
  m_routeSpanLengths = order->lengths;
  m_nRouteSpanNum = static_cast<int32_t>(m_routeSpanIds.size());
  m_dRouteDistance = 0.0;
  for (size_t i = 0; i < m_routeSpanIds.size() && m_routeSpanIds[i] != m_nSpanId; ++i) {
    m_dRouteDistance += m_routeSpanLengths[i];
  }
  return true;
}

template <class T, class Getter>
void CSpanCale::ListBySpanNumber(std::list<T*>& list, Getter ids, const wchar_t* numberKey, const wchar_t* idKey,
                                 uint32_t message, bool report) {
  list.clear();
  dw::IdList found;
  if (!ids(found)) return;
  for (int32_t id : found) {
    T* record = nullptr;
    if constexpr (std::is_same_v<T, CAreaInq>) record = m_pObjectManager->GetAreaInqObjectOriginal(id);
    else if constexpr (std::is_same_v<T, CAreaOutq>) record = m_pObjectManager->GetAreaOutqObjectOriginal(id);
    else if constexpr (std::is_same_v<T, CFixInq>) record = m_pObjectManager->GetFixInqObjectOriginal(id);
    else if constexpr (std::is_same_v<T, CMountInq>) record = m_pObjectManager->GetMountInqObjectOriginal(id);
    else record = m_pObjectManager->GetOutqObjectOriginal(id);
    if (record == nullptr) continue;
    const int32_t n = record->GetSubAttributeInt(numberKey, 0);
    if (n > m_nRouteSpanNum) {
      if (report) MakeMessage(message, 0);
      continue;
    }
    for (int32_t spanId : m_routeSpanIds) {
      const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
      if (span != nullptr && span->GetSubAttributeInt(L"spno", 0) == n) {
        record->WriteSubAttributeInt(idKey, spanId);
        break;
      }
    }
    list.push_back(record);
  }
}

void CSpanCale::set_lstAreaInq(bool report) {
  ListBySpanNumber(m_lstAreaInq, [&](dw::IdList& l) { return m_pObjectManager->GetAreaInqIdList(m_nRouteId, l); },
                   L"arspannum", L"arspanid", IDS_SV_AREAINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstAreaOutq(bool report) {
  ListBySpanNumber(m_lstAreaOutq, [&](dw::IdList& l) { return m_pObjectManager->GetAreaOutqIdList(m_nRouteId, l); },
                   L"aospannum", L"aospanid", IDS_SV_AREAOUTQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstFixInq(bool report) {
  ListBySpanNumber(m_lstFixInq, [&](dw::IdList& l) { return m_pObjectManager->GetFixInqIdList(m_nRouteId, l); },
                   L"fxspannum", L"fxspanid", IDS_SV_FIXINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstMountInq(bool report) {
  ListBySpanNumber(m_lstMountInq, [&](dw::IdList& l) { return m_pObjectManager->GetMountInqIdList(m_nRouteId, l); },
                   L"mtspannum", L"mtspanid", IDS_SV_MOUNTINQ_BAD_SPANNUM, report);
}
void CSpanCale::set_lstOutq(bool report) {
  ListBySpanNumber(m_lstOutq, [&](dw::IdList& l) { return m_pObjectManager->GetOutqIdList(m_nRouteId, l); },
                   L"oqspannum", L"oqspanid", IDS_SV_OUTQ_BAD_SPANNUM, report);
}

void CSpanCale::set_lstIcpInq(bool) {
  // Interceptor inflows come with the flow queries of the span; until then the list is empty.
  m_lstIcpInq.clear();
}

bool CSpanCale::PlaceOnRoute(CPipeObject& record, const PlaceKeys& keys, bool report) {
  const int32_t k = record.GetSubAttributeInt(keys.spanNum, 0);
  double x = record.GetSubAttributeDouble(keys.inDist, 0.0);
  const bool fromBottom = record.GetSubAttributeInt(keys.distDir, 0) == 1;
  const auto reject = [&](uint32_t message, bool say) {
    record.WriteSubAttribute(keys.spanId, L"0");
    if (keys.profileFlag != nullptr) record.WriteSubAttribute(keys.profileFlag, L"0");
    if (report && say) MakeMessage(message, 0);
    return false;
  };
  const auto place = [&](size_t index, double distance) {
    record.WriteSubAttributeInt(keys.spanId, m_routeSpanIds[index]);
    record.WriteSubAttributeDouble(keys.dist, distance, 13);
    return true;
  };
  if (k > m_nRouteSpanNum) {
    record.WriteSubAttribute(keys.spanId, L"0");
    if (report && m_nSpanNo == 1) MakeMessage(keys.badNumber, 0);
    return false;
  }
  if (k >= 1) {
    const auto index = static_cast<size_t>(k - 1);
    const double length = m_routeSpanLengths[index];
    if (zun_compare_double(length, x, 1e-10) > 0) return reject(keys.beyondSpan, k == m_nSpanNo);
    return place(index, fromBottom ? length - x : x);
  }
  double total = 0.0;
  for (double length : m_routeSpanLengths) total += length;
  if (k < 0 || zun_compare_double(total, x, 1e-10) > 0) return reject(keys.beyondRoute, m_nSpanNo == 1);
  if (fromBottom) x = total - x;
  double c = 0.0;
  for (size_t i = 0; i < m_routeSpanLengths.size(); ++i) {
    if (zun_compare_double(x, c + m_routeSpanLengths[i], 1e-10) > 0) return place(i, x - c);
    c += m_routeSpanLengths[i];
  }
  if (!m_routeSpanLengths.empty() && zun_same_double(c, total, 1e-10)) {
    return place(m_routeSpanLengths.size() - 1, m_routeSpanLengths.back());
  }
  return reject(keys.beyondRoute, m_nSpanNo == 1);
}

void CSpanCale::set_lstGlChange(bool report) {
  m_lstGlChange.clear();
  m_lstGlChangeSpan.clear();
  dw::IdList ids;
  if (!m_pObjectManager->GetGlChangeIdList(m_nRouteId, ids)) return;
  const PlaceKeys keys{L"glspannum", L"glindist", L"gldistdir", L"glspanid", L"gldist", nullptr,
                       IDS_SV_GL_BAD_SPANNUM, IDS_SV_GL_BEYOND_SPAN, IDS_SV_GL_BEYOND_ROUTE};
  for (int32_t id : ids) {
    CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(id);
    if (point == nullptr || !PlaceOnRoute(*point, keys, report)) continue;
    if (point->GetSubAttributeInt(L"glhilevel", 0) == 1) {
      point->WriteSubAttribute(L"glelev", point->GetSubAttribute(L"glinhi"));
    }
    m_lstGlChange.push_back(point);
    if (point->GetSubAttributeInt(L"glspanid", 0) == m_nSpanId) m_lstGlChangeSpan.push_back(point);
  }
  m_lstGlChangeSpan.sort([](const CGlChange* a, const CGlChange* b) { return CompareGlChange(a, b) < 0; });
  if (!report) return;
  for (CGlChange* point : m_lstGlChangeSpan) {
    if (point->GetSubAttributeInt(L"glhilevel", 0) != 0) continue;
    double level = 0.0;
    const double d = point->GetSubAttributeDouble(L"gldist", 0.0);
    const int32_t ok = point->GetSubAttributeInt(L"gltype", 0) == 1 ? getSpanOldGlPt(d, 1, &level, 1, 1e-5)
                                                                    : getSpanNewGlPt(d, 1, &level, 1, 1e-5);
    if (ok != 0) point->WriteSubAttributeDouble(L"glelev", level - point->GetSubAttributeDouble(L"glinhi", 0.0), 13);
  }
}

bool CSpanCale::set_lstIntersDat(bool report) {
  m_lstInters.clear();
  m_lstInterPos.clear();
  m_lstIntersSpan.clear();
  m_lstInterPosSpan.clear();
  dw::IdList ids;
  if (!m_pObjectManager->GetIntPosIdList(m_nRouteId, ids)) return true;
  const PlaceKeys keys{L"ipspannum", L"ipindist", L"ipdistdir", L"ipspanid", L"ipdist", L"ipprofiledefflg",
                       IDS_SV_IP_BAD_SPANNUM, IDS_SV_IP_BEYOND_SPAN, IDS_SV_IP_BEYOND_ROUTE};
  for (int32_t id : ids) {
    CIntPos* position = m_pObjectManager->GetIntPosObjectOriginal(id);
    if (position == nullptr || !PlaceOnRoute(*position, keys, report)) continue;
    CPipeObject* crossed = nullptr;
    const auto first = static_cast<int32_t>(position->GetObj1Id());
    const auto second = static_cast<int32_t>(position->GetObj2Id());
    if (first == m_nRouteId) {
      crossed = m_pObjectManager->GetIntersObjectOriginal(second);
      if (crossed == nullptr) crossed = m_pObjectManager->GetSpanObjectOriginal(second);
    } else if (second == m_nRouteId) {
      crossed = m_pObjectManager->GetIntersObjectOriginal(first);
    }
    if (crossed == nullptr) continue;
    m_lstInterPos.push_back(position);
    m_lstInters.push_back(crossed);
    if (position->GetSubAttributeInt(L"ipspanid", 0) == m_nSpanId) {
      m_lstInterPosSpan.push_back(position);
      m_lstIntersSpan.push_back(crossed);
    }
  }
  return true;
}

bool CSpanCale::set_lstLateral(bool report) {
  m_lstLateral.clear();
  m_lstLateralSpan.clear();
  dw::IdList ids;
  if (!m_pObjectManager->GetLateralIdList(m_nRouteId, ids)) return true;
  const PlaceKeys keys{L"laspannum", L"laindist", L"ladistdir", L"laspanid", L"ladist", L"laprofiledefflg",
                       IDS_SV_LA_BAD_SPANNUM, IDS_SV_LA_BEYOND_SPAN, IDS_SV_LA_BEYOND_ROUTE};
  for (int32_t id : ids) {
    CLateral* lateral = m_pObjectManager->GetLateralObjectOriginal(id);
    if (lateral == nullptr || !PlaceOnRoute(*lateral, keys, report)) continue;
    m_lstLateral.push_back(lateral);
    if (lateral->GetSubAttributeInt(L"laspanid", 0) == m_nSpanId) m_lstLateralSpan.push_back(lateral);
  }
  return true;
}

bool CSpanCale::IsSpanIntpos(int32_t id) const {
  return std::any_of(m_lstInterPos.begin(), m_lstInterPos.end(),
                     [&](const CIntPos* p) { return dw::ObjectIdOf(*p) == id; });
}

bool CSpanCale::IsSpanLateral(int32_t id) const {
  return std::any_of(m_lstLateral.begin(), m_lstLateral.end(),
                     [&](const CLateral* p) { return dw::ObjectIdOf(*p) == id; });
}
