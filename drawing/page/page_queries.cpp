// The page's data queries: where the rows of a tier begin and end, the highest ground of a
// row, the datum level to switch to, and the per-span point lists (ground-level change points,
// crossings, laterals, vacuum joints) handed out through cursors.
//
// A point list is cached per span: asking again for the cached span only rewinds the cursor.
// The web's relations are set up (WebDataRegulation) once per web and build, or once per
// page run (see BeginPageRun). A cursor counts positions
// from the head of its list; every "next" walks from the head to the cursor (the lists hold the
// few points of one span).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/numeric/compare.h"
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

int CProfileDrawPage::GetLastPos(int steps, double* pos) const {
  *pos = 0.0;
  for (const CProfilelayout* row : m_listLayout)
    if (row->GetSubAttributeInt(L"ploutsteps", 0) == steps)
      *pos = std::max(*pos, row->GetSubAttributeDouble(L"ploutendpos", 0));
  return 1;
}

int CProfileDrawPage::GetFirstPos(int steps, double* pos) const {
  *pos = GetFormat() ? GetFormat()->GetSubAttributeDouble(L"dfdpaperwidth", 0) : 0.0;
  for (const CProfilelayout* row : m_listLayout)
    if (row->GetSubAttributeInt(L"ploutsteps", 0) == steps)
      *pos = std::min(*pos, row->GetSubAttributeDouble(L"ploutstpos", 0));
  return 1;
}

double CProfileDrawPage::GetNewDl(double currentDl, double groundLevel, double) const {
  const CDrawformdat* format = GetFormat();
  const int mode = format ? format->GetSubAttributeInt(L"lvlmkcngstep", 0) : 0;
  if (mode == 2) return currentDl;
  const double gap = format ? format->GetSubAttributeDouble(L"dlglgap", 0) : 0.0;
  const auto v = static_cast<int>(std::trunc(groundLevel - gap));
  const auto c = static_cast<int>(std::trunc(currentDl));
  if (mode != 1) return v;
  // Up to a multiple of 5 (integer division of a non-positive v already rounds up).
  int r = v > 0 ? (v + 4) / 5 * 5 : v / 5 * 5;
  if (r >= c) r = r - 5 * ((r - c) / 5) - 5;
  return r;
}

int CProfileDrawPage::GetMaxGl(const CProfilelayout* row, double* maxGl) {
  const int newPen = PenNumber(5);
  const int oldPen = PenNumber(6);
  int32_t first = row->GetSubAttributeInt(L"ploutstspid", 0);
  int32_t last = row->GetSubAttributeInt(L"ploutendspid", 0);
  if (row->GetSubAttributeInt(L"ploutdir", 0) != 0) std::swap(first, last);
  bool failed = false;
  const bool reached = dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
    failed = !VisitSpanGrounds(span, newPen, oldPen, [&](double gl) { *maxGl = std::max(*maxGl, gl); });
    return !failed;
  });
  return reached && !failed ? 1 : 0;
}

struct CProfileDrawPage::RouteListing {
  const CObjectManager* store = nullptr;
  int32_t nextId = 0;
  // One route cache for every set-up of the run, the band pass's included.
  std::shared_ptr<dw::solver::CRouteCache> cache = std::make_shared<dw::solver::CRouteCache>();
  std::shared_ptr<CBeltPassCache> passCache;
  struct Gradients {
    bool ok = false;
    double minimum = 0, maximum = 0, average = 0;
  };
  std::map<std::pair<int32_t, bool>, Gradients> gradients;  // by route and sub-section flag
  std::unordered_map<int32_t, std::pair<bool, double>> lengths;  // by route
  using Points = std::vector<std::pair<int32_t, double>>;
  // By kind (holes first), web, then span; a web listed once has its entry even when empty.
  std::unordered_map<int32_t, std::unordered_map<int32_t, Points>> pointsOfWeb[2];
};

CProfileDrawPage::RouteListing& CProfileDrawPage::Listing() {
  if (!m_routeListing || m_routeListing->store != m_store || m_routeListing->nextId != m_store->GetNextObjectId()) {
    m_routeListing = std::make_shared<RouteListing>();
    m_routeListing->store = m_store;
    m_routeListing->nextId = m_store->GetNextObjectId();
  }
  return *m_routeListing;
}

dw::solver::CRouteCache& CProfileDrawPage::SpanCaleCache() { return *Listing().cache; }

std::shared_ptr<CBeltPassCache> CProfileDrawPage::PassCache() {
  RouteListing& listing = Listing();
  if (!listing.passCache) listing.passCache = std::make_shared<CBeltPassCache>(m_store, listing.cache);
  return listing.passCache;
}

void CProfileDrawPage::TrimPassCache() {
  // Some pages' worth (a page holds twenty to forty spans): the next page still finds the spans
  // it shares with this one.
  constexpr size_t kSpansKept = 512;
  if (m_routeListing && m_routeListing->passCache) m_routeListing->passCache->ForgetSpansBeyond(kSpansKept);
}

bool CProfileDrawPage::RouteGradientsOf(const CSpanCale& cale, bool sub, double& minimum, double& maximum,
                                        double& average) {
  auto [at, added] = Listing().gradients.try_emplace({cale.GetCalcRouteID(), sub});
  RouteListing::Gradients& g = at->second;
  if (added)
    g.ok = cale.getRouteMinGradient(&g.minimum, sub) != 0 && cale.getRouteMaxGradient(&g.maximum, sub) != 0 &&
           cale.getRouteAveGradient(&g.average, 0, sub) != 0;
  minimum = g.minimum, maximum = g.maximum, average = g.average;
  return g.ok;
}

bool CProfileDrawPage::RouteLengthOf(const CSpanCale& cale, double& length) {
  auto [at, added] = Listing().lengths.try_emplace(cale.GetCalcRouteID());
  if (added) at->second.first = cale.GetRouteLen(&at->second.second) != 0;
  length = at->second.second;
  return at->second.first;
}

const std::vector<std::pair<int32_t, double>>& CProfileDrawPage::SpanPointsOf(bool holes, int32_t webId,
                                                                              int32_t spanId) {
  static const RouteListing::Points kNone;
  auto [web, added] = Listing().pointsOfWeb[holes ? 0 : 1].try_emplace(webId);
  if (added) {
    dw::IdList ids;
    if (holes ? m_store->GetOhaulIdListFromWeb(webId, ids) : m_store->GetSecvalveIdListFromWeb(webId, ids))
      for (int32_t id : ids) {
        const CObjectManager& store = *m_store;
        const CPipeObject* point = holes ? static_cast<const CPipeObject*>(store.GetOhaulObjectOriginal(id))
                                         : store.GetSecvalveObjectOriginal(id);
        if (point != nullptr)
          web->second[point->GetSubAttributeInt(holes ? L"ohspid" : L"svspid", 0)].emplace_back(
              id, point->GetSubAttributeDouble(holes ? L"ohdist" : L"svdist", 0));
      }
  }
  const auto found = web->second.find(spanId);
  return found != web->second.end() ? found->second : kNone;
}

void CProfileDrawPage::clear_glchangelist() { m_glch.Reset(); }

bool CProfileDrawPage::LoadPointCache(PointCache& cache, PointKind kind, int32_t routeId, int32_t spanId) {
  cache.index = 0;
  const CRoute* route = m_store ? m_store->GetRouteObjectOriginal(routeId) : nullptr;
  const int32_t webId = route ? static_cast<int32_t>(route->GetWebId()) : 0;
  if (!RegulateWeb(webId)) return false;
  cache.routeId = routeId;
  if (spanId == cache.spanId) return true;
  cache.spanId = spanId;
  cache.ids.clear();
  switch (kind) {
    case kGlchange: SetupEngine().GetGlchangeSpan(spanId, cache.ids); break;
    case kInters: SetupEngine().GetIntposSpan(spanId, cache.ids); break;
    case kLateral: SetupEngine().GetLateralSpan(spanId, cache.ids); break;
    case kVjoint: SetupEngine().GetVjointSpan(spanId, cache.ids); break;
  }
  return true;
}

bool CProfileDrawPage::RegulateWeb(int32_t webId) {
  const bool same = webId == m_regulatedWeb &&
                    (webId == 0 || (m_store == m_regulatedStore && m_store->GetNextObjectId() == m_regulatedNextId));
  if (same) return true;
  // Stored first: a failed regulation is reported once, not at every later list of the web.
  m_regulatedWeb = webId;
  m_regulatedStore = m_store;
  const bool regulated = SetupEngine().WebDataRegulation(m_store, webId);
  m_regulatedNextId = m_store ? m_store->GetNextObjectId() : 0;
  if (m_store != nullptr) CompactPlacedRecords();
  // The cached span lists came from the relations before.
  m_glch.spanId = m_inters.spanId = m_lateral.spanId = m_vjoint.spanId = 0;
  if (!regulated) ErrOut(194);
  return regulated;
}

void CProfileDrawPage::CompactPlacedRecords() {
  // The set-up wrote each change point's, crossing's and lateral's span and distance into it, and
  // a record's attributes grew by doubling their room to take them: given back here, once the
  // web's every point has been written (the page run's own placing writes the same values again).
  // The web's placed records only, as the set-up lists them: a walk of every record of the
  // project for each web made a city's pages cost more the more webs stood beside them.
  const CProSimCommon& placed = SetupEngine().LoadedWeb();
  for (CGlChange* point : placed.GetGlChangeList()) point->ShrinkSubAttributes();
  for (CIntPos* point : placed.GetIntPosList()) point->ShrinkSubAttributes();
  for (CLateral* lateral : placed.GetLateralList()) lateral->ShrinkSubAttributes();
}

bool CProfileDrawPage::get_glchangelist(int32_t routeId, int32_t spanId) {
  return LoadPointCache(m_glch, kGlchange, routeId, spanId);
}
bool CProfileDrawPage::get_interslist(int32_t routeId, int32_t spanId) {
  return LoadPointCache(m_inters, kInters, routeId, spanId);
}
bool CProfileDrawPage::get_laterallist(int32_t routeId, int32_t spanId) {
  return LoadPointCache(m_lateral, kLateral, routeId, spanId);
}
bool CProfileDrawPage::get_vjointlist(int32_t routeId, int32_t spanId) {
  return LoadPointCache(m_vjoint, kVjoint, routeId, spanId);
}

bool CProfileDrawPage::get_nextglchange(int kind, bool skipRepeated, double* dist, double* elev, int32_t* id,
                                        int* gltype) {
  double prev = 0.0;
  int position = 0;
  const int start = m_glch.index;
  for (auto it = m_glch.ids.begin(); it != m_glch.ids.end(); ++it, ++position) {
    const CGlChange* point = m_store->GetGlChangeObjectOriginal(*it);
    if (position == start - 1 && point) prev = point->GetSubAttributeDouble(L"gldist", 0);
    if (position < m_glch.index) continue;
    if (point == nullptr) {
      ++m_glch.index;
      continue;
    }
    const int type = point->GetSubAttributeInt(L"gltype", 0);
    const double d = point->GetSubAttributeDouble(L"gldist", 0);
    const bool filtered = (kind == 1 && type == 1) || (kind == 2 && type == 0);
    if (filtered || (skipRepeated && d == prev)) {
      ++m_glch.index;
      continue;
    }
    *dist = d;
    *elev = point->GetSubAttributeDouble(L"glelev", 0);
    *id = *it;
    *gltype = type;
    ++m_glch.index;
    return true;
  }
  *dist = *elev = 0;
  *id = 0;
  *gltype = 0;
  return false;
}

bool CProfileDrawPage::is_zerogl() const {
  if (m_glch.ids.empty()) return false;
  const CGlChange* point = m_store->GetGlChangeObjectOriginal(m_glch.ids.front());
  return point != nullptr && zun_is_zero(point->GetSubAttributeDouble(L"gldist", 0), 1e-5);
}

namespace {

// The id at the cursor, skipping (and consuming) records whose draw flag is 0.
template <class Get>
bool NextDrawn(dw::IdList& ids, int& index, const wchar_t* flagKey, Get get, int32_t& id) {
  auto it = ids.begin();
  std::advance(it, std::min<size_t>(static_cast<size_t>(index), ids.size()));
  for (; it != ids.end(); ++it) {
    const auto* record = get(*it);
    ++index;
    if (record == nullptr || record->GetSubAttributeInt(flagKey, 0) == 0) continue;
    id = *it;
    return true;
  }
  id = 0;
  return false;
}

}  // namespace

bool CProfileDrawPage::get_nextlateral(int32_t& id) {
  return NextDrawn(m_lateral.ids, m_lateral.index, L"ladrawflg",
                   [&](int32_t i) { return m_store->GetLateralObjectOriginal(i); }, id);
}

bool CProfileDrawPage::get_nextvjoint(int32_t& id) {
  return NextDrawn(m_vjoint.ids, m_vjoint.index, L"vjdrawflg",
                   [&](int32_t i) { return m_store->GetVjointObjectOriginal(i); }, id);
}

bool CProfileDrawPage::get_nextinters(int32_t& intersId, int32_t& intposId) {
  auto it = m_inters.ids.begin();
  std::advance(it, std::min<size_t>(static_cast<size_t>(m_inters.index), m_inters.ids.size()));
  for (; it != m_inters.ids.end(); ++it) {
    const CIntPos* position = m_store->GetIntPosObjectOriginal(*it);
    if (position == nullptr || position->GetSubAttributeInt(L"ipdrawflg", 0) == 0) {
      ++m_inters.index;
      continue;
    }
    intposId = *it;
    if (static_cast<int32_t>(position->GetObj1Id()) != m_inters.routeId) {
      // A crossing of another route ends the iteration for the span.
      intersId = intposId = 0;
      return false;
    }
    intersId = position->GetObj2Id();
    ++m_inters.index;
    return true;
  }
  intersId = intposId = 0;
  return false;
}

void CProfileDrawPage::free_glchangeplus() { m_listKukan.clear(); }

bool CProfileDrawPage::get_nextglchangeplus(int kind, int withGlPoints, bool skipRepeated, double* dist,
                                            double* elev, int32_t* id, int* gltype) {
  auto distanceOf = [](const CPipeObject& entry) {
    if (dynamic_cast<const CGlChange*>(&entry)) return entry.GetSubAttributeDouble(L"gldist", 0);
    return entry.GetSubAttributeDouble(L"dbtdist", 0);
  };
  double prev = 0.0;
  if (m_nKukanIndex > 0 && m_nKukanIndex - 1 < static_cast<int>(m_listKukan.size()))
    prev = distanceOf(*m_listKukan[static_cast<size_t>(m_nKukanIndex - 1)]);
  while (m_nKukanIndex < static_cast<int>(m_listKukan.size())) {
    const CPipeObject& entry = *m_listKukan[static_cast<size_t>(m_nKukanIndex)];
    if (const auto* point = dynamic_cast<const CGlChange*>(&entry)) {
      const int type = point->GetSubAttributeInt(L"gltype", 0);
      const double d = point->GetSubAttributeDouble(L"gldist", 0);
      ++m_nKukanIndex;
      const bool filtered = (kind == 1 && type == 1) || (kind == 2 && type == 0);
      if (filtered || withGlPoints != 1 || (skipRepeated && zun_same_double(prev, d, 1e-5))) continue;
      *dist = d;
      *elev = point->GetSubAttributeDouble(L"glelev", 0);
      *id = static_cast<int32_t>(point->GetObjectId());
      *gltype = type;
      return true;
    }
    if (dynamic_cast<const CDrawbelttx*>(&entry) == nullptr) return false;
    const double d = entry.GetSubAttributeDouble(L"dbtdist", 0);
    ++m_nKukanIndex;
    if (skipRepeated && zun_same_double(prev, d, 1e-5)) continue;
    *dist = d;
    *elev = 0.0;
    *id = static_cast<int32_t>(entry.GetObjectId());
    *gltype = 3;
    return true;
  }
  *dist = *elev = 0;
  *id = 0;
  *gltype = 0;
  return false;
}

const CDrawbeltdat* CProfileDrawPage::GetBeltDat(int type, int* index, double* offset) const {
  double sum = 0;
  int count = 0;
  for (auto it = m_listDrawbelt.rbegin(); it != m_listDrawbelt.rend(); ++it, ++count) {
    if (count >= 1) sum += (*it)->GetSubAttributeDouble(L"dbdgaphi", 0);
    if ((*it)->GetSubAttributeInt(L"dbdtype", 0) == type) {
      *index = count;
      *offset = sum;
      return *it;
    }
    sum += (*it)->GetSubAttributeDouble(L"dbddathi", 0);
  }
  return nullptr;
}

const CDrawsecinfodat* CProfileDrawPage::GetSecInfoDat(int type, int* index, double* offset) const {
  double sum = 0;
  int count = 0;
  for (auto it = m_listDrawsecinfo.rbegin(); it != m_listDrawsecinfo.rend(); ++it, ++count) {
    if ((*it)->GetSubAttributeInt(L"dsidtype", 0) == type) {
      *index = count;
      *offset = sum;
      return *it;
    }
    sum += (*it)->GetSubAttributeDouble(L"dsiddathi", 0);
  }
  return nullptr;
}

bool CProfileDrawPage::GetSpanCover(CObjectManager* store, int32_t spanId, int kind, int rounding, bool usePoints,
                                    int ground, double* out, int sub) {
  if (!m_pFigureSimEx) m_pFigureSimEx = std::make_unique<CProSimEx>();
  return m_pFigureSimEx->GetSpanCover(store, spanId, kind, rounding, usePoints, ground, out, sub);
}

bool CProfileDrawPage::GetSpanDepth(CObjectManager* store, int32_t spanId, int kind, int rounding, bool usePoints,
                                    int ground, double* out, int sub) {
  if (!m_pFigureSimEx) m_pFigureSimEx = std::make_unique<CProSimEx>();
  return m_pFigureSimEx->GetSpanDepth(store, spanId, kind, rounding, usePoints, ground, out, sub);
}
