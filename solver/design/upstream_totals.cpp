// The totals a span carries from upstream: converted areas and households, populations, flows
// from and to outside the district, infiltration, the longest path and the time of
// concentration with the object it came from.
//
// "splent" with arrival-time mode 4 follows the steps in their order: each upstream span first
// raises "splent" to its path when that is longer, and one whose time is larger then sets
// "splent" to its own path. The result is the path of the last upstream span (in list order)
// that raised the time, unless a later upstream span has a longer path, whose length then
// stands while the time stays. We keep that reading rather than the path of the time-defining
// span alone, because the stored results of earlier runs were made with it; the tie rule that
// the other reading needs has no effect under this one and is not applied.

#include <cmath>
#include <functional>

#include "keeper/store/object_manager.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver_constants;

using namespace dw::solver;

namespace {

double RoundArea(const CSpanCale& span, double value) {
  return CProfileSim::FRoundCol(value, span.GetClacFig(dw::AttrKey<L"cfarearfig">()), span.GetClacFig(dw::AttrKey<L"cfarearmode">()));
}

}  // namespace

int32_t CProfileSim::TotalsStart(CSpanCale& span, bool secondPass, bool upstreamOnly, int32_t arrivalMode,
                                 bool resetPene) {
  CDwsolverResourceOverride guard;
  if (m_areaSetsOnly) {
    // The first pass of a span whose sums the second pass sets: a sum the span does not hold
    // yet is made (0) where the whole start would make it, so that the span's attributes keep
    // their order; the cumulative area sets start again; the checks are made as the whole
    // start makes them.
    const auto make = [&span](dw::CAttributeName key, const auto& set) {
      if (!span.HoldsSpCalc(key)) set();
    };
    make(dw::AttrKey<L"spinmant">(), [&] { span.SetInManT(0.0); });
    double tin = 0.0;
    if (span.getFinTime(&tin) == 0) {
      Report(IDS_SV_NO_INFLOW_TIME, 0, true);
      return 0;
    }
    if (!span.HoldsSpCalc(dw::AttrKey<L"sptimetflg">()) || !span.HoldsSpCalc(dw::AttrKey<L"sptimetid">()) ||
        (span.GetTimeTFix() == 0 && !span.HoldsSpCalc(dw::AttrKey<L"sptimet">())))
      span.SetTimeT(0, 0, 0.0);
    make(dw::AttrKey<L"sptimeinref">(), [&] { span.SetTimeInRef(0.0); });
    make(dw::AttrKey<L"spmant">(), [&] { span.SetManT(0.0); });
    make(dw::AttrKey<L"sphareat">(), [&] { span.SetHareaT(0.0); });
    if (!secondPass) {
      if (!m_store->DeleteAreatset(span.GetCalcSpanID())) {
        Report(IDS_SV_AREATSET_INIT_FAILED, 0, true);
        return 0;
      }
      if (span.GetAreaTSet() != nullptr) span.GetAreaTSet()->clear();
    } else if (span.AreaTInit() == 0) {
      Report(IDS_SV_AREATSET_INIT_FAILED, 0, true);
      return 0;
    }
    make(dw::AttrKey<L"sprarear">(), [&] { span.SetRareaR(0.0); });
    make(dw::AttrKey<L"sprareas">(), [&] { span.SetRareaS(0.0); });
    make(dw::AttrKey<L"sprhouse">(), [&] { span.SetRHouse(0.0); });
    const int32_t disposal = span.GetDisposaltype();
    double mountain = 0.0;
    if (!upstreamOnly && (disposal == 2 || disposal == 3) && span.convertMountSet(&mountain) == 0) {
      Report(IDS_PS_AREA_CONVERSION_FAILED, 0, true);
      return 0;
    }
    make(dw::AttrKey<L"sprareart">(), [&] { span.SetRareaRT(0.0); });
    make(dw::AttrKey<L"sprareast">(), [&] { span.SetRareaST(0.0); });
    make(dw::AttrKey<L"sprinareart">(), [&] { span.SetRINareaRT(0.0); });
    make(dw::AttrKey<L"sprinareast">(), [&] { span.SetRINareaST(0.0); });
    make(dw::AttrKey<L"sprhouset">(), [&] { span.SetRHouseT(0.0); });
    make(dw::AttrKey<L"sprinhouset">(), [&] { span.SetRINhouseT(0.0); });
    make(dw::AttrKey<L"splent">(), [&] { span.SetLenT(0.0); });
    make(dw::AttrKey<L"spqin">(), [&] { span.SetQin(0.0); });
    make(dw::AttrKey<L"spicpqin">(), [&] { span.SetIcpQin(0.0); });
    make(dw::AttrKey<L"spqout">(), [&] { span.SetQout(0.0); });
    return 1;
  }
  span.SetInManT(0.0);
  double tin = 0.0;
  if (span.getFinTime(&tin) == 0) {
    Report(IDS_SV_NO_INFLOW_TIME, 0, true);
    return 0;
  }
  // The scan's map holds every span of the web by its lower node; the store is asked only
  // outside a scan (walking every span of the web for one span would make a scan quadratic).
  dw::IdList inflows;
  const bool hasUpstream =
      m_lowNodeSpanMap.empty()
          ? m_store != nullptr && m_store->GetFlowInSpanToSpan(span.GetClacWebID(), span.GetCalcSpanID(), inflows)
          : m_lowNodeSpanMap.count(span.GetUpperNodeID()) != 0;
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
    if (span.AreaTInit() == 0) {
      Report(IDS_SV_AREATSET_INIT_FAILED, 0, true);
      return 0;
    }
    if (resetPene) span.SetPeneT(0.0);
    double rain = 0.0, sewage = 0.0, houses = 0.0;
    const bool converted = span.convertAreaSet(&rain, &sewage) != 0 && span.convertHouseSet(&houses) != 0;
    if (!converted && !upstreamOnly) {
      Report(IDS_PS_AREA_CONVERSION_FAILED, 0, true);
      return 0;
    }
    if (span.GetConvArea() != 0) {
      rain = RoundArea(span, rain);
      sewage = RoundArea(span, sewage);
      houses = RoundArea(span, houses);
    }
    span.SetRareaR(rain);
    span.SetRareaS(sewage);
    span.SetRHouse(houses);
  }
  double mountain = 0.0;
  const int32_t disposal = span.GetDisposaltype();
  if (!upstreamOnly && (disposal == 2 || disposal == 3)) {
    if (span.convertMountSet(&mountain) == 0) {
      Report(IDS_PS_AREA_CONVERSION_FAILED, 0, true);
      return 0;
    }
    mountain = RoundArea(span, mountain);
    span.SetRareaR(span.GetRareaR() + mountain);
  }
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

int32_t CProfileSim::TotalsAddUpstream(CSpanCale& span, CSpanCale& upper, int32_t arrivalMode, bool withPene) {
  CDwsolverResourceOverride guard;
  if (span.addAreaSetT(upper.GetAreaTSet()) == 0) {
    Report(IDS_PS_AREA_SET_FAILED, 0, true);
    return 0;
  }
  if (m_areaSetsOnly) {
    // The first pass of a span whose sums the second pass sets (see TotalsStart).
    if (withPene && !span.HoldsSpCalc(dw::AttrKey<L"sppenet">())) span.SetPeneT(0.0);
    double own = 0.0, above = 0.0;
    if (span.getInMenT(&own) == 0 || upper.getInMenT(&above) == 0) {
      Report(IDS_PS_NO_CUMULATIVE_POPULATION, 0, true);
      return 0;
    }
    return 1;
  }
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
  if (Greater(upper.GetLenT(), span.GetLenT())) span.SetLenT(upper.GetLenT());
  double own = 0.0, above = 0.0;
  if (span.getInMenT(&own) == 0 || upper.getInMenT(&above) == 0) {
    Report(IDS_PS_NO_CUMULATIVE_POPULATION, 0, true);
    return 0;
  }
  span.SetInManT(own + above);
  if (Greater(upper.GetTimeT(), span.GetTimeT())) {
    span.SetTimeT(1, upper.GetCalcSpanID(), upper.GetTimeT());
    span.SetTimeInRef(upper.GetTimeInRef());
    if (arrivalMode == 4) span.SetLenT(upper.GetLenT());
  }
  return 1;
}

namespace {

// The base-ratio rule of inflow and outflow sets on sewage types 2 and 3: the sewage-side area
// is the population over the base ratio. 1 done, 0 failed (reported).
int32_t SewageAreaOfPopulation(CSpanCale& span, double population, double* sewage,
                               const std::function<void(uint32_t, int32_t)>& report) {
  const int32_t type = span.GetSvType();
  if (type != 2 && type != 3) return 1;
  double base = 0.0;
  if (span.GetSvRatioBase(&base) == 0) {
    report(IDS_SV_NO_RATIO_BASE, 0);
    return 0;
  }
  if (base < 1e-10) {
    if (span.GetConvArea() != 0) {
      report(IDS_PS_ZERO_BASE_RATIO, 0);
      return 0;
    }
    report(IDS_PS_ZERO_BASE_RATIO, 1);
    *sewage = 0.0;
    return 1;
  }
  *sewage = population / base;
  return 1;
}

}  // namespace

int32_t CProfileSim::TotalsOwnFlows(CSpanCale& span, int32_t arrivalMode) {
  CDwsolverResourceOverride guard;
  const auto report = [this](uint32_t id, int32_t kind) { Report(id, kind, true); };
  // The first pass of a span whose sums the second pass sets (see TotalsStart) makes the sets,
  // the checks and the totals of what leaves the district, which the second pass adds to; the
  // sums the second pass starts again it leaves as TotalsStart made them.
  const bool sums = !m_areaSetsOnly;
  double inflowPopulation = 0.0;
  if (span.IsAreaInq() != 0) {
    if (span.addAreaSetTAreaInq(span.GetAreaInq()) == 0) {
      Report(IDS_PS_AREA_SET_FAILED, 0, true);
      return 0;
    }
    double rain = 0.0, sewage = 0.0, houses = 0.0;
    if (span.convertAreaInSet(&rain, &sewage) == 0 || span.convertHouseInSet(&houses) == 0) {
      Report(IDS_PS_AREA_CONVERSION_FAILED, 0, true);
      return 0;
    }
    if (span.AreaSetToMenAreaInq(span.GetAreaInq(), &inflowPopulation) == 0) {
      Report(IDS_PS_POPULATION_CONVERSION_FAILED, 0, true);
      return 0;
    }
    if (SewageAreaOfPopulation(span, inflowPopulation, &sewage, report) == 0) return 0;
    if (sums) {
      span.SetRareaRT(span.GetRareaRT() + rain);
      span.SetRareaST(span.GetRareaST() + sewage);
      span.SetRHouseT(span.GetRHouseT() + houses);
      span.SetRINareaRT(span.GetRINareaRT() + rain);
      span.SetRINareaST(span.GetRINareaST() + sewage);
      span.SetRINhouseT(span.GetRINhouseT() + houses);
    }
    double men = 0.0;
    if (span.getInMenT(&men) == 0) {
      Report(IDS_PS_NO_CUMULATIVE_POPULATION, 0, true);
      return 0;
    }
    if (sums) span.SetInManT(men + inflowPopulation);
    if (InflowTimeOfConcentration(span, arrivalMode) == 0) return 0;
  }
  double each = 0.0;
  if (span.GetSvType() != 0 && span.getMenEach(&each, true) == 0) {
    Report(IDS_PS_NO_POPULATION, 0, true);
    return 0;
  }
  if (sums) span.SetManT(span.GetManT() + each + inflowPopulation);
  if (span.IsAreaOutq() != 0) {
    if (span.addAreaSetTAreaOutq(span.GetAreaOutq()) == 0) {
      Report(IDS_PS_AREA_SET_FAILED, 0, true);
      return 0;
    }
    double rain = 0.0, sewage = 0.0, houses = 0.0;
    if (span.convertAreaOutSet(&rain, &sewage) == 0 || span.convertHouseOutSet(&houses) == 0) {
      Report(IDS_PS_AREA_CONVERSION_FAILED, 0, true);
      return 0;
    }
    double leaving = 0.0;
    if (span.AreaSetToMenAreaOutq(span.GetAreaOutq(), &leaving) == 0) {
      Report(IDS_PS_POPULATION_CONVERSION_FAILED, 0, true);
      return 0;
    }
    if (SewageAreaOfPopulation(span, leaving, &sewage, report) == 0) return 0;
    if (sums) {
      span.SetRareaRT(span.GetRareaRT() - rain);
      span.SetRareaST(span.GetRareaST() - sewage);
      span.SetRHouseT(span.GetRHouseT() - houses);
    }
    span.SetROUTareaRT(span.GetROUTareaRT() + rain);
    span.SetROUTareaST(span.GetROUTareaST() + sewage);
    span.SetROUThouseT(span.GetROUThouseT() + houses);
    double men = 0.0;
    if (span.getOutMenT(&men) == 0) {
      Report(IDS_PS_NO_CUMULATIVE_POPULATION, 0, true);
      return 0;
    }
    span.SetOutManT(men + leaving);
    if (sums) span.SetManT(span.GetManT() - leaving);
  }
  if (!sums) return 1;
  if (span.IsFixInq() != 0) span.SetQin(span.GetQin() + span.GetFixSpanAllInq());
  if (span.IsIcpInq() != 0) span.SetIcpQin(span.GetIcpQin() + span.GetIcpSpanAllInq());
  if (span.IsOutq() != 0) span.SetQout(span.GetQout() + span.GetAllOutq());
  return 1;
}

int32_t CProfileSim::InflowTimeOfConcentration(CSpanCale& span, int32_t arrivalMode) {
  const int32_t mode = span.get_Tlsetmode();
  if (mode < 0) {
    Report(IDS_PS_BAD_INFLOW_TIME_FLAG, 0, true);
    return 0;
  }
  if (mode > 3) return 1;
  const bool a4 = arrivalMode == 4;
  // Asked only on the paths that use them, in this order.
  double v = 0.0;
  double tin = 0.0;
  const auto velocity = [&]() { return span.getSupposeVe(&v) != 0; };
  const auto inletTime = [&]() {
    if (span.getFinTime(&tin) != 0) return true;
    Report(IDS_SV_NO_INFLOW_TIME, 0, true);
    return false;
  };
  int32_t id = 0;
  double time = 0.0;
  double length = 0.0;
  switch (mode) {
    case 0: {
      int32_t timeId = 0;
      int32_t lengthId = 0;
      const double t = span.GetAreaInqMaxTime(timeId) * 60.0;
      const double l = span.GetAreaInqMaxLen(lengthId);
      if (!a4) {
        if (Greater(l, span.GetLenT())) span.SetLenT(l);
        if (Greater(t, span.GetTimeT())) span.SetTimeT(2, timeId, t);
        return 1;
      }
      if (Greater(t, span.GetTimeT())) {
        span.SetLenT(0.0);
        span.SetTimeT(2, timeId, t);
        span.SetTimeInRef(t);
      }
      if (!velocity()) return 0;
      if (v > 1e-10 && Greater(l / v, span.GetTimeT())) {
        span.SetLenT(l);
        span.SetTimeT(3, lengthId, l / v);
        span.SetTimeInRef(0.0);
      }
      return 1;
    }
    case 1:
      span.get_AinqMaxtimeData(id, time, length);
      time *= 60.0;
      if (Greater(time, span.GetTimeT())) {
        span.SetLenT(a4 ? 0.0 : length);
        span.SetTimeT(2, id, time);
        if (a4) span.SetTimeInRef(time);
      }
      return 1;
    case 2:
      span.get_AinqMaxlenData(id, time, length);
      time *= 60.0;
      if (!velocity()) return 0;
      if (v > 1e-10) {
        if (!inletTime()) return 0;
        if (Greater(length / v + tin, span.GetTimeT())) {
          span.SetLenT(length);
          span.SetTimeT(a4 ? 3 : 2, id, time);
          if (a4) span.SetTimeInRef(tin);
        }
      }
      return 1;
    default:  // 3: the out-of-district inflow to adopt
      span.get_AinqThisData(id, time, length);
      time *= 60.0;
      if (!a4) {
        span.SetLenT(length);
        span.SetTimeT(2, id, time);
        return 1;
      }
      if (!velocity()) return 0;
      if (v > 1e-10) {
        if (!inletTime()) return 0;
        if (Greater(time, length / v + tin)) {
          span.SetLenT(0.0);
          span.SetTimeT(2, id, time);
          span.SetTimeInRef(time);
        } else {
          span.SetLenT(length);
          span.SetTimeT(3, id, time);
          span.SetTimeInRef(tin);
        }
      }
      return 1;
  }
}

void CProfileSim::TotalsAddOwnLength(CSpanCale& span) { span.SetLenT(span.GetLenT() + span.GetSpanLen()); }
