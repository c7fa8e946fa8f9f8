// Population of a span (own, cumulative, of inflows and outflows), the sewage flow of its area
// sets by the flow method, the capacity area of a named section and the route's minima.
#include <algorithm>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/pipe_section.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

// Own population of the span: the ratio base times the converted houses or area, or else the own
// area sets put through AreaSetToMen. A method outside 2 to 4 succeeds with 0 persons, but a
// missing ratio base fails before the method is even looked at.
int32_t CSpanCale::getMenEach(double* men, bool round) {
  CDwsolverResourceOverride guard;
  *men = 0.0;
  double base = 0.0;
  if (GetSvRatioBase(&base) == 0) {
    MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
    return 0;
  }
  const int32_t method = GetSvType();
  if (method < 2 || method > 4) return 1;
  // Method 4 counts houses and is the one that honours round. Under methods 2 and 3 a caller
  // asking for the unrounded figure still gets a rounded one, here and in the AreaSetToMen call
  // below.
  if (GetPopuRoundBy() == 0 && GetConvArea() != 0) {
    if (method == 4) {
      *men = round ? RoundBy(GetRHouse() * base, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">()) : GetRHouse() * base;
    } else {
      *men = RoundBy(GetRareaS() * base, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
    }
    return 1;
  }
  if (AreaSetToMen(OwnAreaSets(), men, method == 4 ? round : true) == 0) {
    MakeMessage(IDS_SV_NO_POPULATION_CONVERSION, 0);
    return 0;
  }
  return 1;
}

// Cumulative counterpart of getMenEach, with GetManT taken as it stands for methods 2 and 3 when
// GetPopuRoundBy is 0. A missing ratio base returns 0 without a message from here, so the caller
// has to report it, as SewageFlowOfSets does.
int32_t CSpanCale::getMenT(double* men) {
  CDwsolverResourceOverride guard;
  *men = 0.0;
  const int32_t method = GetSvType();
  if (method < 2 || method > 4) return 1;
  if (GetPopuRoundBy() == 0) {
    if (method != 4) {
      *men = GetManT();
      return 1;
    }
    if (GetConvArea() != 0) {
      double base = 0.0;
      if (GetSvRatioBase(&base) == 0) return 0;
      *men = RoundBy(GetRHouseT() * base, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
      return 1;
    }
  }
  if (AreaSetToMen(m_pAreaTSet.get(), men) == 0) {
    MakeMessage(IDS_SV_NO_POPULATION_CONVERSION, 0);
    return 0;
  }
  return 1;
}

// The cumulative inflow, houses under method 4 and area under 2 and 3, is multiplied by the base
// first and rounded once. getOutMenT does the same for the outflows.
int32_t CSpanCale::getInMenT(double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (method < 2 || method > 4) return 1;
  double base = 0.0;
  if (GetSvRatioBase(&base) == 0) return 0;
  *men = RoundBy((method == 4 ? GetRINhouseT() : GetRINareaST()) * base, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
  return 1;
}

int32_t CSpanCale::getOutMenT(double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (method < 2 || method > 4) return 1;
  double base = 0.0;
  if (GetSvRatioBase(&base) == 0) return 0;
  *men = RoundBy((method == 4 ? GetROUThouseT() : GetROUTareaST()) * base, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
  return 1;
}

// Every inflow of the list counts, whatever span it enters at.
int32_t CSpanCale::getInMen(const std::vector<CAreaInq*>* inflows, double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (inflows == nullptr || method < 2 || method > 4) return 1;
  double base = 0.0;
  if (GetSvRatioBase(&base) == 0) return 0;
  // Shares are added unrounded and the sum is rounded at the end. With half-up rounding to whole
  // persons, two inflows of 10.4 give 20.8 and so 21, where rounding them one by one would give
  // 20.
  double sum = 0.0;
  for (const CAreaInq* inflow : *inflows) {
    dw::IdList ids;
    if (!m_pObjectManager->GetInareasetIdList(static_cast<int32_t>(inflow->GetObjectId()), ids)) return 0;
    double rain = 0.0;
    double converted = 0.0;
    const int32_t done = method == 4 ? convertHouseInSet(ids, &converted) : convertAreaInSet(ids, &rain, &converted);
    // men is written after the loop, so a failing inflow leaves 0 there and not a partial sum.
    if (done == 0) return 0;
    sum += converted * base;
  }
  *men = RoundBy(sum, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
  return 1;
}

// Outflow twin of getInMen: a null list is a success with 0 persons, and the rain value handed
// back by convertAreaOutSet plays no part in the population.
int32_t CSpanCale::getOutMen(const std::vector<CAreaOutq*>* outflows, double* men) {
  *men = 0.0;
  const int32_t method = GetSvType();
  if (outflows == nullptr || method < 2 || method > 4) return 1;
  double base = 0.0;
  if (GetSvRatioBase(&base) == 0) return 0;
  double sum = 0.0;
  for (const CAreaOutq* outflow : *outflows) {
    dw::IdList ids;
    if (!m_pObjectManager->GetOutareasetIdList(static_cast<int32_t>(outflow->GetObjectId()), ids)) return 0;
    double rain = 0.0;
    double converted = 0.0;
    const int32_t done = method == 4 ? convertHouseOutSet(ids, &converted) : convertAreaOutSet(ids, &rain, &converted);
    if (done == 0) return 0;
    sum += converted * base;
  }
  *men = RoundBy(sum, dw::solver::Rounding<L"cfmanfig", L"cfmanmode">());
  return 1;
}

// The sewage flow of part 0 by the method's name, before the column rounding of getQrS: at
// least the minimum flow.
int32_t CSpanCale::SewageFlowOfSets(const std::wstring& method, double* flow) {
  CDwsolverResourceOverride guard;
  *flow = 0.0;
  const bool fromAdditions = WebInt(dw::AttrKey<L"wbsqrmode">()) == 2;
  const bool converted = GetConvArea() != 0;
  const double qmin = getMinQr();
  const auto term = [&](int32_t kind, double* value) {
    if (AreaSetToSQrAreaT(m_pAreaTSet.get(), kind, value) != 0) return true;
    MakeMessage(IDS_SV_NO_SEWAGE_FROM_AREA, 0);
    return false;
  };
  const auto addition = [&](int32_t (CSpanCale::*op)(double*), double* value) {
    if ((this->*op)(value) != 0) return true;
    MakeMessage(IDS_SV_NO_SEWAGE_FROM_AREA, 0);
    return false;
  };
  double first = 0.0;
  if (method == L"svperarea") {
    if (!converted) {
      if (!(fromAdditions ? addition(&CSpanCale::get_sqrTaddSration, &first) : term(1, &first))) return 0;
    } else if (!fromAdditions) {
      double base = 0.0;
      if (GetSvRatioBase(&base) == 0) {
        MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
        return 0;
      }
      first = base * GetRareaST();
    } else if (!addition(&CSpanCale::get_sqrTaddSrationCov, &first)) {
      return 0;
    }
    double ground = 0.0;
    // The minimum applies to the sum and not to its parts: 0.012 plus 0.003 against a minimum of
    // 0.02 gives 0.02.
    if (!term(5, &ground)) return 0;
    *flow = std::max(first + ground, qmin);
    return 1;
  }
  // The branches here go by the name while getMenT goes by GetSvType, so both must stand for the
  // same method. With a type outside 2 to 4 getMenT succeeds with 0 persons and first becomes 0.
  const bool byHouses = method == L"rural";
  if (!fromAdditions) {
    double men = 0.0;
    if (getMenT(&men) == 0) {
      MakeMessage(IDS_SV_NO_CUMULATIVE_POPULATION, 0);
      return 0;
    }
    first = men * getSewagePerManSec();
  } else if (byHouses) {
    if (!addition(converted ? &CSpanCale::get_sqrTaddMrationCov : &CSpanCale::get_sqrTaddMration, &first)) return 0;
  } else if (!addition(converted ? &CSpanCale::get_sqrTaddPrationCov : &CSpanCale::get_sqrTaddPration, &first)) {
    return 0;
  }
  if (byHouses) {
    *flow = std::max(first, qmin);
    return 1;
  }
  double sum = first;
  // Kind 5 is added for the remaining methods, and kinds 4 and 6 for svyokohama as well; the rural
  // method has already returned without them.
  for (int32_t kind : method == L"svyokohama" ? std::vector<int32_t>{5, 4, 6} : std::vector<int32_t>{5}) {
    double value = 0.0;
    if (!term(kind, &value)) return 0;
    sum += value;
  }
  *flow = std::max(sum, qmin);
  return 1;
}

// Area of the section times its whole-number rate. For a pipe that is pewamng or pewaktr, as
// GetCvType selects, times perate. A missing area or rate reads as 0, so the result is then 0,
// just as for an empty or unknown name.
double CSpanCale::getWaforQu(const std::wstring& sectionName) {
  if (sectionName.empty() || m_pObjectManager == nullptr) return 0.0;
  std::wstring kind;
  CPipeSection* record = nullptr;
  if (m_pObjectManager->GetSectRecId(sectionName, kind, &record) == 0 || record == nullptr) {
    CDwsolverResourceOverride guard;
    MakeMessage(FormatPositional(LoadSolverString(IDS_SV_NO_SECTION_CODE), {sectionName}), 1, IDS_SV_NO_SECTION_CODE);
    return 0.0;
  }
  const wchar_t* prefix = kind == L"pipe"   ? L"pe"
                          : kind == L"cbox" ? L"cb"
                          : kind == L"obox" ? L"ob"
                          : kind == L"ubox" ? L"ub"
                          : kind == L"egg"  ? L"eg"
                                            : nullptr;
  if (prefix == nullptr) return 0.0;
  const std::wstring p(prefix);
  const double area = record->GetSubAttributeDouble(p + (GetCvType() != 0 ? L"wamng" : L"waktr"), 0.0);
  return area * static_cast<double>(record->GetSubAttributeInt(p + L"rate", 0));
}

// The first span found seeds the minimum: 1.2 and 0.8 give 0.8, while comparing against the
// initial 0 would keep 0. Ids without a span are skipped, a span without the attribute counts as
// 0, and an empty route gives 0, also with return value 1.
int32_t CSpanCale::RouteMinimum(const wchar_t* key, double* value) const {
  *value = 0.0;
  bool first = true;
  for (int32_t id : RouteSpanIds()) {
    const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(id);
    if (span == nullptr) continue;
    const double v = span->GetSubAttributeDouble(key, 0.0);
    if (first || zun_compare_double(*value, v, 1e-10) == -1) *value = v;
    first = false;
  }
  return 1;
}

int32_t CSpanCale::getRouteVMin(double* value) const { return RouteMinimum(L"spve", value); }
int32_t CSpanCale::getRouteQuMin(double* value) const { return RouteMinimum(L"spqu", value); }
int32_t CSpanCale::getRouteQrMin(double* value) const { return RouteMinimum(L"spqrall", value); }
