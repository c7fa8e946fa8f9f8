// Ground-level change points at a regular interval along routes, their station numbers, and
// the division of pressure pipes at their planned change points.
#include <cmath>
#include <vector>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/base/text_output.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"
#include "solver/span/span_state_cache.h"

namespace {

std::wstring IntervalDecimal(double v) { return dw::FormatW(L"%.*f", 13, v); }

}  // namespace

bool CProSimEx::BeginGlchangeRun(CObjectManager* store, int32_t webId, int32_t outputMode,
                                 dw::IMessageOutput* output) {
  const bool common = m_pCommon->InitCommon(store, webId);
  if (!common) {
    // The message channel is needed to say so.
    if (m_pCommon->InitError(L"", outputMode, output, nullptr, nullptr))
      m_pCommon->Errout(CProSimCommon::kError, static_cast<uint32_t>(2533), L"", 0, 0);
    return false;
  }
  if (!m_pCommon->InitError(L"", outputMode, output, nullptr, nullptr)) return false;
  if (m_pCommon->InitGlChange() < 0) {
    m_pCommon->Errout(CProSimCommon::kError, static_cast<uint32_t>(2537), L"", 0, 0);
    return false;
  }
  return true;
}

bool CProSimEx::CreateGlchangeInterval(CObjectManager* store, int32_t webId, const dw::IdList& routeIds,
                                       double interval, int32_t type, int32_t direction, int32_t outputMode,
                                       dw::IMessageOutput* output) {
  CDwsolverResourceOverride guard;
  // The walk along a span advances by the interval: one that does not advance would never end.
  if (!(interval > 0.0)) return false;
  // A failed set-up has created nothing: the caller's transaction has nothing to undo.
  if (!BeginGlchangeRun(store, webId, outputMode, output)) return true;
  InitProgress(static_cast<int32_t>(routeIds.size()));
  // The run adds change points only: the web's layout stays as listed once for every level.
  dw::solver::CSpanStateCache layout(store);
  const CProSimCommon::QuestionStates question(*m_pCommon, layout);
  const bool fromStart = direction == 0;
  double carried = interval;
  const CRoute* previous = nullptr;
  for (const int32_t routeId : routeIds) {
    if (!StepProgress()) return false;
    const CRoute* route = store->GetRouteObjectOriginal(routeId);
    // The interval runs on across a node only into a route that joins the previous one.
    if (previous != nullptr) {
      // The connection is the route's reference member, as the project reader fills it.
      const bool joined = route != nullptr && (static_cast<int32_t>(previous->GetConnectId()) == routeId ||
                                               route->GetConnectId() == previous->GetObjectId());
      if (!joined) carried = interval;
    }
    dw::IdList spans;
    if (route == nullptr || !store->GetSortSpanInRoute(routeId, spans, !fromStart)) {
      m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_NO_SPAN_DATA, L"", routeId, 0);
      return false;
    }
    for (const int32_t spanId : spans) {
      const CSpan* span = store->GetSpanObjectOriginal(spanId);
      if (span == nullptr) continue;
      const double length = span->GetSubAttributeDouble(L"splength", 0.0);
      dw::RecordPtrList<CGlChange> existing;
      m_pCommon->GetGlchangeSpan(spanId, type, existing);
      double p = fromStart ? 0.0 : length;
      for (;;) {
        p += fromStart ? carried : -carried;
        if (!(p >= 0.0 && p < length)) break;
        bool taken = false;
        for (const CGlChange* point : existing)
          if (std::fabs(point->GetSubAttributeDouble(L"gldist", 0.0) - p) < 1e-10) taken = true;
        if (!taken) {
          const double ground = m_pCommon->GetGl(spanId, type, p, 1, true);
          dw::KeyValueArray values{
              CKeyValue(L"glspannum", span->GetSubAttribute(L"spno")), CKeyValue(L"glindist", IntervalDecimal(p)),
              CKeyValue(L"gldist", IntervalDecimal(p)),                       CKeyValue(L"glhilevel", L"1"),
              CKeyValue(L"glinhi", IntervalDecimal(ground)),                  CKeyValue(L"glelev", IntervalDecimal(ground)),
              CKeyValue(L"gltype", dw::FormatW(L"%d", type)),         CKeyValue(L"glgap", L"0.0"),
              CKeyValue(L"glouttext", L""),                           CKeyValue(L"glstationno", L""),
              CKeyValue(L"glspanid", dw::FormatW(L"%d", spanId)),     CKeyValue(L"glglid", L"0")};
          double x = 0.0, y = 0.0;
          if ((IsVpipeOut() || IsSlave()) && get_spandistpos(store, spanId, p, x, y)) {
            values.push_back(CKeyValue(L"cx", IntervalDecimal(x)));
            values.push_back(CKeyValue(L"cy", IntervalDecimal(y)));
          }
          const CGlChange* created = store->CreateGlChange(routeId, values);
          if (created == nullptr) {
            m_pCommon->Errout(CProSimCommon::kError, static_cast<uint32_t>(2538), L"", routeId, spanId);
            return false;
          }
          m_pCommon->AddAddGlch(static_cast<int32_t>(created->GetObjectId()));
        }
        carried = interval;
      }
      // What is left of the interval runs on into the next span.
      carried = p < 0.0 ? -p : p - length;
    }
    previous = route;
  }
  return true;
}

bool CProSimEx::GlchangeReNumber(CObjectManager* store, int32_t webId, const dw::IdList& routeIds,
                                 const wchar_t* prefix, int32_t first, const wchar_t* suffix, int32_t direction,
                                 dw::ITextOutput* list, int32_t outputMode, dw::IMessageOutput* output) {
  CDwsolverResourceOverride guard;
  if (!BeginGlchangeRun(store, webId, outputMode, output)) return true;
  if (list != nullptr) list->WriteString(dw::FormatW(L"NO    : %10ls   %10ls\n", L"Old", L"New"));
  const bool fromStart = direction == 0;
  int32_t number = first;
  int32_t line = 1;
  for (const int32_t routeId : routeIds) {
    dw::IdList spans;
    if (!store->GetSortSpanInRoute(routeId, spans, !fromStart)) {
      m_pCommon->Errout(CProSimCommon::kError, dw::solver::IDS_SV_NO_SPAN_DATA, L"", routeId, 0);
      return false;
    }
    for (const int32_t spanId : spans) {
      dw::RecordPtrList<CGlChange> points;
      m_pCommon->GetGlchangeSpan(spanId, 2, points);
      if (!fromStart) points.reverse();
      for (CGlChange* point : points) {
        if (point->GetSubAttributeInt(L"glfixflg", 0) == 0) {
          const std::wstring name =
              dw::FormatW(L"%ls%d%ls", prefix ? prefix : L"", number, suffix ? suffix : L"");
          const std::wstring old = point->GetSubAttribute(L"glstationno");
          point->WriteSubAttribute(L"glstationno", name);
          m_pCommon->AddUpGlch(static_cast<int32_t>(point->GetObjectId()));
          if (list != nullptr) list->WriteString(dw::FormatW(L"%6d: %10ls   %10ls\n", line++, old.c_str(), name.c_str()));
        }
        ++number;  // a fixed station number uses up its place in the sequence
      }
    }
  }
  return true;
}

namespace {

// The pieces of one span between its kept change points, flow order.
struct PointDivision {
  std::vector<double> lengths;
  std::vector<double> newGround;
  std::vector<double> oldGround;
  std::vector<int32_t> points;
};

}  // namespace

bool CProSimEx::DivideSpanAtGl() {
  CObjectManager* store = m_pCommon->GetObjectManager();
  const int32_t webId = m_pCommon->GetCalcWebID();
  const CWeb* web = store != nullptr ? store->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return false;
  if (web->GetSubAttributeInt(L"divconveyflg", 0) == 0) return true;
  dw::RecordPtrList<CRoute> routes;
  if (!store->GetRouteObjectListFromWeb(webId, routes, true, true)) return false;
  for (const CRoute* route : routes) {
    if (route->GetSubAttributeInt(L"spanfigfixflg", 0) != 0) continue;
    const auto routeId = static_cast<int32_t>(route->GetObjectId());
    dw::RecordPtrList<CSpan> spans;
    if (!store->GetSpanObjectListFromRoute(routeId, false, spans, true)) return false;
    // Taken before any division: the pieces a division adds are not divided again.
    dw::IdList spanIds;
    for (const CSpan* span : spans) spanIds.push_back(static_cast<int32_t>(span->GetObjectId()));
    for (const int32_t spanId : spanIds) {
      CSpanCaleEx span;
      if (!span.SpanCaleInit(m_pCommon.get(), spanId)) return false;
      // Only a pressure pipe the design may not resize and whose lower end is free takes the
      // ground's breaks as its own nodes.
      if (!span.IsSectionSet() || span.GetSecAttib() != 1 || span.GetSecRecFixFlg() == 0 ||
          span.IsFixLowerInv() != 0 || span.IsFixLowerCover() != 0)
        continue;
      const double length = span.GetSpanLen();
      dw::RecordPtrList<CGlChange> points;
      if (m_pCommon->GetGlchangeSpan(spanId, 0, points) == 0) continue;
      PointDivision division;
      double q = 0.0;
      for (const CGlChange* point : points) {
        const double d = point->GetSubAttributeDouble(L"gldist", 0.0);
        // A point at the start, behind the last one kept, or at the end divides nothing; nor
        // does one past the end, which would leave a last piece of negative length.
        if (d < q + 1e-10 || d > length - 1e-10) continue;
        const double level = point->GetSubAttributeDouble(L"glelev", 0.0);
        const int32_t type = point->GetSubAttributeInt(L"gltype", 0);
        double planned = level;
        double existing = level;
        if (type == 0) existing = m_pCommon->GetGl(spanId, 1, d, 2, true);
        else if (type == 1) planned = m_pCommon->GetGl(spanId, 0, d, 2, true);
        division.lengths.push_back(d - q);
        division.newGround.push_back(planned);
        division.oldGround.push_back(existing);
        division.points.push_back(static_cast<int32_t>(point->GetObjectId()));
        q = d;
      }
      if (std::fabs(length - q) < 1e-10) return false;
      division.lengths.push_back(length - q);
      for (const int32_t id : division.points) m_pCommon->RemoveGlchangeDat(id);
      if (division.points.empty()) continue;
      if (!m_pCommon->DivideSpan(spanId, static_cast<int32_t>(division.lengths.size()), division.lengths.data(),
                                 division.newGround.data(), division.oldGround.data()))
        return false;
    }
  }
  return true;
}
