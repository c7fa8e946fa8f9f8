// Ground-level change points at a regular interval along routes, and their station numbers.
#include <cmath>

#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/base/text_output.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"

namespace {

std::wstring Decimal(double v) { return dw::FormatW(L"%.*f", 13, v); }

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
  const bool fromStart = direction == 0;
  double carried = interval;
  const CRoute* previous = nullptr;
  for (const int32_t routeId : routeIds) {
    if (!StepProgress()) return false;
    const CRoute* route = store->GetRouteObjectOriginal(routeId);
    // The interval runs on across a node only into a route that joins the previous one.
    if (previous != nullptr) {
      const bool joined = route != nullptr && (previous->GetSubAttributeInt(L"connectid", 0) == routeId ||
                                               route->GetSubAttributeInt(L"connectid", 0) ==
                                                   static_cast<int32_t>(previous->GetObjectId()));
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
              CKeyValue(L"glspannum", span->GetSubAttribute(L"spno")), CKeyValue(L"glindist", Decimal(p)),
              CKeyValue(L"gldist", Decimal(p)),                       CKeyValue(L"glhilevel", L"1"),
              CKeyValue(L"glinhi", Decimal(ground)),                  CKeyValue(L"glelev", Decimal(ground)),
              CKeyValue(L"gltype", dw::FormatW(L"%d", type)),         CKeyValue(L"glgap", L"0.0"),
              CKeyValue(L"glouttext", L""),                           CKeyValue(L"glstationno", L""),
              CKeyValue(L"glspanid", dw::FormatW(L"%d", spanId)),     CKeyValue(L"glglid", L"0")};
          double x = 0.0, y = 0.0;
          if ((IsVpipeOut() || IsSlave()) && get_spandistpos(store, spanId, p, x, y)) {
            values.push_back(CKeyValue(L"cx", Decimal(x)));
            values.push_back(CKeyValue(L"cy", Decimal(y)));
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
