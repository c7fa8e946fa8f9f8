// Design flows of a span: storm flow, sewage flow, fixed flows, peak factors and the storm
// infiltration bounded by the flow; the runoff per unit with the project's rounding switches;
// the capacity margin and the inflow time at the top of the span.
#include <algorithm>
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

// The method gives a daily quantity per person; the flows are per second.
double CSpanCale::getSewagePerManSec() const {
  // Without a calc style the quantity counts as zero instead of failing. A style value of 8640 a
  // day comes out as 0.1 a second.
  return m_pCalcStyle ? m_pCalcStyle->getSewagePerManSec() / 86400.0 : 0.0;
}

// GetConvArea picks the source of the ratio: the base ratio when it is set, the average runoff
// ratio otherwise. A failure is reported here already, so getCQperUnit and getQrR only add their
// own message on top.
int32_t CSpanCale::getRainRatioForQr(double* ratio) {
  CDwsolverResourceOverride guard;
  *ratio = 0.0;
  if (GetConvArea() != 0) {
    if (GetQrRatioBase(ratio) == 0) {
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return 0;
    }
    return 1;
  }
  if (getAverageRvRatioAreaT(ratio) == 0) {
    MakeMessage(IDS_SV_NO_AVERAGE_RUNOFF, 0);
    return 0;
  }
  return 1;
}

int32_t CSpanCale::GetCQperHa(double area, double seconds, double length, double* qPerHa, double* riverTime,
                              bool report) {
  *qPerHa = 0.0;
  *riverTime = -1.0;
  double river = -1.0;
  // A negative result of the style is the failure; zero and above count as success.
  if (!m_pCalcStyle || m_pCalcStyle->getCQperHa(area, seconds, length, qPerHa, &river) < 0) {
    if (report) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RUNOFF_PER_HA, 0);
    }
    return 0;
  }
  // riverTime keeps its -1 for "no time" unless the style gave one above 1e-5.
  if (river > 1e-5) *riverTime = river;
  return 1;
}

// Forms the product of two of the three storm factors (q per hectare, runoff ratio, area), so that
// the project's rounding falls on that partial product: type 0 is q * area, type 1 ratio * area,
// type 2 q * ratio. The caller multiplies by the factor left out.
int32_t CSpanCale::getCQperUnit(double area, double seconds, double length, int32_t type, double* value) {
  CDwsolverResourceOverride guard;
  *value = 0.0;
  double q = 0.0;
  double river = 0.0;
  double r = 0.0;
  switch (type) {
    case 0:
      if (GetCQperHa(area, seconds, length, &q, &river, true) == 0) return 0;
      *value = q * area;
      if (GetAreaHaRound() != 0) *value = FRoundCol(*value, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">()));
      return 1;
    case 1:
      if (getRainRatioForQr(&r) == 0) {
        MakeMessage(IDS_SV_NO_RUNOFF, 0);
        return 0;
      }
      *value = r * area;
      if (GetAreaRatioRound() != 0) *value = FRoundCol(*value, GetClacFig(dw::AttrKey<L"cfarearfig">()), GetClacFig(dw::AttrKey<L"cfarearmode">()));
      return 1;
    case 2:
      if (getRainRatioForQr(&r) == 0) {
        MakeMessage(IDS_SV_NO_RUNOFF, 0);
        return 0;
      }
      if (GetCQperHa(area, seconds, length, &q, &river, true) == 0) return 0;
      *value = q * r;
      if (GetHaRatioRound() != 0) *value = FRoundCol(*value, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">()));
      return 1;
    // An unknown type is no failure: the value stays 0.
    default:
      return 1;
  }
}

// Part 0 is the storm flow of the span's own area, part 1 the fixed flows, for which the area
// stays 0 and the storm term vanishes. The ratio and the runoff per hectare are still looked up in
// part 1, so it can fail for want of them. The sum is rounded to the flow digits and then raised
// to getMinQr if it is lower.
int32_t CSpanCale::getQrR(double* flow, int32_t part) {
  CDwsolverResourceOverride guard;
  *flow = 0.0;
  const double fixed = part == 1 ? GetQin() + GetIcpQin() - GetQout() : 0.0;
  const int32_t disposal = GetDisposaltype();
  // Only disposal types 2 and 3 carry storm water. The others return the fixed flows as they are,
  // with neither rounding nor the minimum.
  if (disposal != 2 && disposal != 3) {
    *flow = fixed;
    return 1;
  }
  double area = 0.0;
  if (part == 0) {
    if (GetConvArea() != 0) {
      // The converted area is rounded before any product is formed, unlike the sum over the area
      // sets below.
      area = FRoundCol(GetRareaRT(), GetClacFig(dw::AttrKey<L"cfarearfig">()), GetClacFig(dw::AttrKey<L"cfarearmode">()));
    } else if (m_pAreaTSet) {
      // Only sets that run off count towards the storm area.
      for (const auto& set : *m_pAreaTSet) {
        const CRaitoSet* ratios = RatioSetOf(set->GetSubAttributeInt(dw::AttrKey<L"atratiosetnum">(), 0));
        if (ratios && ratios->GetSubAttributeDouble(dw::AttrKey<L"rtrainratio">(), 0.0) > 1e-5) {
          area += set->GetSubAttributeDouble(dw::AttrKey<L"atarea">(), 0.0);
        }
      }
    }
  }
  const double t = GetTimeT();
  const double length = GetLenT();
  double storm = 0.0;
  double unit = 0.0;
  // All three branches multiply the same q, ratio and area and differ only in what is rounded
  // first; if both switches are on, this one wins. With q 0.125, ratio 0.5, area 3 and two digits
  // half up: q * area = 0.375 gives 0.38 and 0.19 in the end, q * ratio = 0.0625 gives 0.06 and
  // 0.18.
  if (GetAreaHaRound() != 0) {
    if (getCQperUnit(area, t, length, 0, &unit) == 0) {
      MakeMessage(IDS_SV_NO_UNIT_SEWAGE, 0);
      return 0;
    }
    double c = 0.0;
    if (getRainRatioForQr(&c) == 0) {
      MakeMessage(IDS_SV_NO_RUNOFF, 0);
      return 0;
    }
    storm = c * unit;
  } else if (GetAreaRatioRound() != 0) {
    if (getCQperUnit(area, t, length, 1, &unit) == 0) {
      MakeMessage(IDS_SV_NO_UNIT_SEWAGE, 0);
      return 0;
    }
    // getCQperUnit with type 1 leaves q out, so it is fetched here directly; the river time is not
    // used.
    double perHa = 0.0;
    double river = 0.0;
    if (!m_pCalcStyle || m_pCalcStyle->getCQperHa(area, t, length, &perHa, &river) < 0) {
      MakeMessage(IDS_SV_NO_RUNOFF_PER_HA, 0);
      return 0;
    }
    storm = perHa * unit;
  } else {
    if (getCQperUnit(area, t, length, 2, &unit) == 0) {
      MakeMessage(IDS_SV_NO_UNIT_SEWAGE, 0);
      return 0;
    }
    storm = unit * area;
  }
  *flow = std::max(FRoundCol(storm + fixed, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">())), getMinQr());
  return 1;
}

// Part 0 is the sewage of the area sets, part 1 the fixed flows. Disposal type 3 rounds with its
// own digits and mode.
int32_t CSpanCale::getQrS(double* flow, int32_t part) {
  *flow = 0.0;
  const bool combined = GetDisposaltype() == 3;
  double value = 0.0;
  if (part == 1) {
    value = GetQin() + GetIcpQin() - GetQout();
  } else if (part == 0) {
    const std::wstring& method = !m_pCalcStyle ? CSpanCalcStyle::NoTag()
                                 : combined    ? m_pCalcStyle->GetCombiSvTag()
                                               : m_pCalcStyle->GetMainTag();
    // Any other method, "qrrational" for one, is no error: the sewage flow is then 0.
    if (method == L"svperarea" || method == L"svperpopula" || method == L"svyokohama" || method == L"rural") {
      if (SewageFlowOfSets(method, &value) == 0) return 0;
    }
  }
  *flow = combined ? FRoundCol(value, GetClacFig(dw::AttrKey<L"cfmultisqfig">()), GetClacFig(dw::AttrKey<L"cfmultisqmode">()))
                   : FRoundCol(value, GetClacFig(dw::AttrKey<L"cfqrfig">()), GetClacFig(dw::AttrKey<L"cfqrmode">()));
  return 1;
}

// Relies on the time that getQrR reads through GetTimeT, so calcVeloc and calcVj run calcTimeT
// just before. If either flow fails, nothing is written.
int32_t CSpanCale::setQrAll() {
  CDwsolverResourceOverride guard;
  double rain = 0.0;
  if (getQrR(&rain, 0) == 0) {
    MakeMessage(IDS_SV_NO_STORM_FLOW, 0);
    return 0;
  }
  double sewage = 0.0;
  if (getQrS(&sewage, 0) == 0) {
    MakeMessage(IDS_SV_NO_SEWAGE_FLOW, 0);
    return 0;
  }
  const double qin = GetQin();
  const double qicp = GetIcpQin();
  const double qout = GetQout();
  // The plain total, without peak factors. It is stored on its own, feeds cal_kch and bounds the
  // infiltration below.
  const double total = sewage + rain + qin + qicp - qout;
  SetQrR(rain);
  SetQrS(sewage);
  SetQrAllT(total);
  double k1 = 1.0;
  if (WebInt(dw::AttrKey<L"wbincrqflg">()) == 1) {
    k1 = GetIncrq1val();
    if (k1 <= 0.0) k1 = 1.0;
  }
  double k2 = 1.0;
  const int32_t second = WebInt(dw::AttrKey<L"wbincrq2flg">());
  if (second == 1 || second == 2) {
    // cal_kch takes the plain total and applies the first factor itself, so k1 must not be
    // multiplied in here.
    k2 = second == 1 ? cal_kch(total) : GetIncrq2val();
    if (k2 <= 0.0) k2 = 1.0;
  }
  // The peak factors act on sewage and storm flow only. With sewage 0.02, k1 1.5, k2 2, inflow
  // 0.01 and outflow 0.005 the result is 0.06 + 0.005 = 0.065.
  SetQrAll((sewage + rain) * k1 * k2 + qin + qicp - qout);
  double spanPene = 0.0;
  double nodePene = 0.0;
  if (GetDisposaltype() == 2 && GetWbpeneflg() != 0) {
    const double qmin = getMinQr();
    const double upstream = GetSpCalcDouble(dw::AttrKey<L"sppenet">());
    const double span = cal_spanpene();
    const double node = cal_nodepene();
    const double reach = node + upstream;
    // Infiltration is granted in order: upstream, manhole, span, with qmin kept back once the flow
    // falls short. With total 0.010, qmin 0.001, upstream 0.004, node 0.003 and span 0.005, reach
    // is 0.007 and the span gets 0.002.
    if (total < reach - 1e-10) {
      // The flow cannot hold what would seep in: the manhole takes what is left, the span none.
      nodePene = total - upstream - qmin;
    } else {
      nodePene = node;
      spanPene = total < reach + span - 1e-10 ? total - reach - qmin : span;
    }
  }
  // Written also when zero, so that values of an earlier run do not survive a change of settings.
  PutDouble(dw::AttrKey<L"sppene">(), spanPene);
  if (m_pUpperNodeRec) m_pUpperNodeRec->WriteSubAttributeDouble(dw::AttrKey<L"ndpene">(), nodePene, 13);
  return 1;
}

int32_t CSpanCale::setQRatio() {
  const double q = GetQrAll(false);
  // Spare capacity in percent of the flow: capacity 0.12 against flow 0.10 gives 20, and a flow
  // above the capacity gives a negative margin. No flow counts as the cap of 1000000. GetQu must
  // be up to date, which setVQ sees to.
  const double margin = q > 1e-5 ? (GetQu() - q) / q * 100.0 : 1000000.0;
  SetMargin(std::min(margin, 1000000.0));
  return 1;
}

int32_t CSpanCale::getFinTime(double* seconds) {
  CDwsolverResourceOverride guard;
  *seconds = 0.0;
  double minutes = 0.0;
  if (GetQrTimeIn(&minutes) == 0) {
    MakeMessage(IDS_SV_NO_INFLOW_TIME, 0);
    return 0;
  }
  double t = minutes * 60.0;
  const int32_t disposal = GetDisposaltype();
  if (disposal == 2 || disposal == 3) {
    const std::wstring& method = !m_pCalcStyle   ? CSpanCalcStyle::NoTag()
                                 : disposal == 3 ? m_pCalcStyle->GetCombiQrTag()
                                                 : m_pCalcStyle->GetMainTag();
    // With the rational method the inflow time is at least the longest Kerby time of the mountain
    // areas, which are compared one by one, not added up.
    if (method == L"qrrational") {
      for (int32_t i = 0; i < GetMountInqSize(); ++i) {
        const double slope = GetMtSlant(i);
        // The slope is a divisor in KerbyMinutes. One flat area stops the whole calculation and
        // leaves the result at 0.
        if (slope <= 1e-5) {
          MakeMessage(IDS_SV_BAD_MOUNTAIN_SLOPE, 0);
          return 0;
        }
        const double tm = KerbyMinutes(GetMtLength(i), GetMtLaterRatio(i), slope) * 60.0;
        if (t < tm - 1e-10) t = tm;
      }
    }
  }
  *seconds = t;
  return 1;
}

// Length 100, retardance 0.2 and slope 0.04 give 218.67 to the power 0.467, about 12.4 minutes.
// The slope must be above zero, which getFinTime checks first.
double CSpanCale::KerbyMinutes(double length, double retardance, double slope) {
  return std::pow(2.1866666666666665 * length * retardance / std::sqrt(slope), 0.467);
}
