// The totals a span carries from upstream: converted areas and households, populations, flows
// from and to outside the district, infiltration, the longest path and the time of
// concentration with the object it came from.
//
// "splent" with arrival-time mode 4: every upstream span raises "splent" to its longest path,
// and an upstream span with a larger time then sets it to its own path. The final "splent" is
// therefore the path of the last upstream span (in list order) that raised the time, unless a
// later upstream span has a longer path, whose length then stands while the time stays. We keep
// that reading: stored results of earlier runs were made with it, the longest path is what the
// flow methods that use a path length expect, and a span never ends with a path shorter than
// the longest one above it. The tie rule that would make "splent" the path of the time-defining
// span alone has no effect under it and is not applied.
//
// The area-set conversions (own areas, households, mountain areas, inflow and outflow sets and
// their populations) come with the span's flow conversions; until then a span that needs one
// throws CNotYetAvailable rather than carry a made-up total down the web.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/not_yet_available.h"

using namespace dw::solver;

namespace {

double RoundArea(const CSpanCale& span, double value) {
  return CProfileSim::FRoundCol(value, span.GetClacFig(L"cfarearfig"), span.GetClacFig(L"cfarearmode"));
}

bool HasOwnAreaSets(CSpanCale& span) { return span.GetAreaSet() != nullptr && !span.GetAreaSet()->empty(); }

bool HasCumulativeSets(const CSpanCale& span) {
  return const_cast<CSpanCale&>(span).GetAreaTSet() != nullptr && !const_cast<CSpanCale&>(span).GetAreaTSet()->empty();
}

}  // namespace

int32_t CProfileSim::TotalsStart(CSpanCale& span, bool secondPass, bool upstreamOnly, int32_t arrivalMode,
                                 bool resetPene) {
  span.SetInManT(0.0);
  double tin = 0.0;
  if (span.getFinTime(&tin) == 0) return 0;  // the span has reported it
  dw::IdList inflows;
  const bool hasUpstream =
      m_lowNodeSpanMap.count(span.GetUpperNodeID()) != 0 ||
      (m_store != nullptr && m_store->GetFlowInSpanToSpan(span.GetClacWebID(), span.GetCalcSpanID(), inflows));
  if (arrivalMode == 4 && hasUpstream) {
    // The time runs from the upstream spans alone.
    span.SetTimeT(0, 0, 0.0);
    span.SetTimeInRef(0.0);
  } else {
    span.SetTimeT(0, 0, tin);
    span.SetTimeInRef(tin);
  }
  span.SetManT(0.0);
  span.SetHareaT(upstreamOnly ? 0.0 : RoundArea(span, span.GetMtAreaAll()));
  if (!secondPass) {
    if (!m_store->DeleteAreatset(span.GetCalcSpanID())) {
      Report(IDS_SV_AREATSET_INIT_FAILED, 0, true);
      return 0;
    }
    if (span.GetAreaTSet() != nullptr) span.GetAreaTSet()->clear();
    span.SetRareaR(0.0);
    span.SetRareaS(0.0);
    span.SetRHouse(0.0);
  } else {
    if (span.AreaTInit() == 0) return 0;
    if (resetPene) span.SetPeneT(0.0);
    if (HasOwnAreaSets(span) && !upstreamOnly) throw CNotYetAvailable("converted own areas of a span");
    span.SetRareaR(0.0);
    span.SetRareaS(0.0);
    span.SetRHouse(0.0);
  }
  const double mountain = 0.0;
  const int32_t disposal = span.GetDisposaltype();
  if (!upstreamOnly && (disposal == 2 || disposal == 3) && span.GetMountInqSize() > 0)
    throw CNotYetAvailable("converted mountain areas of a span");
  span.SetRareaRT(span.GetRareaR());
  span.SetRareaST(span.GetRareaS());
  span.SetRINareaRT(mountain);
  span.SetRINareaST(0.0);
  span.SetRHouseT(span.GetRHouse());
  span.SetRINhouseT(0.0);
  span.SetLenT(0.0);
  span.SetQin(0.0);
  span.SetIcpQin(0.0);
  span.SetQout(0.0);
  return 1;
}

int32_t CProfileSim::TotalsAddUpstream(CSpanCale& span, const CSpanCale& upper, int32_t arrivalMode, bool withPene) {
  if (HasCumulativeSets(upper)) throw CNotYetAvailable("cumulative area sets of an upstream span");
  span.SetHareaT(span.GetHareaT() + upper.GetHareaT());
  span.SetRareaRT(span.GetRareaRT() + upper.GetRareaRT());
  span.SetRareaST(span.GetRareaST() + upper.GetRareaST());
  span.SetRHouseT(span.GetRHouseT() + upper.GetRHouseT());
  span.SetRINareaRT(span.GetRINareaRT() + upper.GetRINareaRT());
  span.SetRINareaST(span.GetRINareaST() + upper.GetRINareaST());
  span.SetRINhouseT(span.GetRINhouseT() + upper.GetRINhouseT());
  span.SetManT(span.GetManT() + upper.GetManT());
  span.SetQin(span.GetQin() + upper.GetQin());
  span.SetIcpQin(span.GetIcpQin() + upper.GetIcpQin());
  span.SetQout(span.GetQout() + upper.GetQout());
  if (withPene) span.SetPeneT(span.GetPeneT() + upper.GetPeneT());
  if (upper.GetLenT() > span.GetLenT() + 1e-10) span.SetLenT(upper.GetLenT());
  // The populations of the cumulative inflow areas: none without inflow areas or households.
  const bool inflowAreas = span.GetRINareaST() > 1e-10 || span.GetRINhouseT() > 1e-10 ||
                           upper.GetRINareaST() > 1e-10 || upper.GetRINhouseT() > 1e-10;
  if (inflowAreas) throw CNotYetAvailable("population of cumulative inflow areas");
  span.SetInManT(span.GetInManT() + upper.GetInManT());
  if (upper.GetTimeT() > span.GetTimeT() + 1e-10) {
    span.SetTimeT(1, upper.GetCalcSpanID(), upper.GetTimeT());
    span.SetTimeInRef(upper.GetTimeInRef());
    if (arrivalMode == 4) span.SetLenT(upper.GetLenT());
  }
  return 1;
}

int32_t CProfileSim::TotalsOwnFlows(CSpanCale& span, int32_t arrivalMode) {
  (void)arrivalMode;  // used by the area-inflow time rules, which come with the area conversions
  if (span.IsAreaInq() != 0) throw CNotYetAvailable("converted area inflows of a span");
  // The span's own population (sewage types other than 0) comes from its area sets.
  if (HasOwnAreaSets(span) && span.GetDisposaltype() != 2) throw CNotYetAvailable("population of a span");
  if (span.IsAreaOutq() != 0) throw CNotYetAvailable("converted area outflows of a span");
  if (span.IsFixInq() != 0) span.SetQin(span.GetQin() + span.GetFixSpanAllInq());
  if (span.IsIcpInq() != 0) span.SetIcpQin(span.GetIcpQin() + span.GetIcpSpanAllInq());
  if (span.IsOutq() != 0) span.SetQout(span.GetQout() + span.GetAllOutq());
  return 1;
}

void CProfileSim::TotalsAddOwnLength(CSpanCale& span) { span.SetLenT(span.GetLenT() + span.GetSpanLen()); }
