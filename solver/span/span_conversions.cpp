// Areas converted to the flow method's base ratio, so that areas of different land use can be
// summed: each area weighted by its own set's coefficient and divided by the base. Also the
// area-weighted and plain mean ratios of a list of sets.
#include "keeper/store/object_manager.h"
#include "solver/solver_module.h"
#include "solver/span/span_calc_style.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

namespace {

// An attribute without a value falls back to 0.0, so a missing coefficient makes its term 0
// instead of stopping the conversion.
double ConversionField(const CPipeObject& record, dw::CAttributeName key) { return record.GetSubAttributeDouble(key, 0.0); }

// The keys AverageSewageOfItems sums. Another key is not reported as an error: its sum stays 0 and
// the mean comes out as 0.
const wchar_t* const kSewageKeys[6] = {L"rtsewageratio", L"rtpopularatio", L"rtmanratio",
                                       L"rtindus",       L"rtground",      L"rtchannel"};

}  // namespace

// A base the web needs must be known; a base of 0 turns that side's terms to 0, which is an
// error only when the project calculates with converted areas.
bool CSpanCale::ConversionBases(bool sewage, bool rain, double* sewageBase, double* rainBase) {
  CDwsolverResourceOverride guard;
  *sewageBase = 0.0;
  *rainBase = 0.0;
  // The second argument of MakeMessage follows the outcome here: 0 goes with a false return that
  // stops the caller, 1 with a true return that lets the conversion go on with a base near 0.
  const auto check = [&](double base) {
    if (base > 1e-5) return true;
    if (GetConvArea() != 0) {
      MakeMessage(IDS_SV_ZERO_RATIO_BASE, 0);
      return false;
    }
    MakeMessage(IDS_SV_ZERO_RATIO_BASE, 1);
    return true;
  };
  // A side that was not asked for keeps its base at 0 and raises no message. The sewage base goes
  // first, and a failure there returns before the rain base is read.
  if (sewage) {
    if (GetSvRatioBase(sewageBase) == 0) {
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return false;
    }
    if (!check(*sewageBase)) return false;
  }
  if (rain) {
    if (GetQrRatioBase(rainBase) == 0) {
      MakeMessage(IDS_SV_NO_RATIO_BASE, 0);
      return false;
    }
    if (!check(*rainBase)) return false;
  }
  // True does not promise a base above 0, since a base near 0 passes when converted areas are not
  // in use. Callers must test the base against 1e-5 before they divide by it.
  return true;
}

// Picks the coefficient by the calculation style. For a main tag of combi the style's separate
// sewage tag decides, otherwise the main tag itself. Tags other than the three below, and a span
// without a style, give 0, so the sewage area converts to 0 without an error.
double CSpanCale::SewageCoefficient(const CRaitoSet& ratios) const {
  const std::wstring& main = m_pCalcStyle ? m_pCalcStyle->GetMainTag() : CSpanCalcStyle::NoTag();
  const std::wstring& kind = main == L"combi" ? m_pCalcStyle->GetCombiSvTag() : main;
  if (kind == L"svperarea") return ConversionField(ratios, dw::AttrKey<L"rtsewageratio">());
  if (kind == L"svperpopula" || kind == L"svyokohama") return ConversionField(ratios, dw::AttrKey<L"rtpopularatio">());
  return 0.0;
}

// Common body of the own, in and out conversions. Each term is coefficient * area / base: an area
// of 2.0 with coefficient 0.6 and base 0.5 counts as 2.4. The caller's outputs are 0 from the
// start and receive the sums only at the end, or in fail.
int32_t CSpanCale::ConvertItems(const std::vector<AreaItem>& items, bool roundTerms, double* rain, double* sewage) {
  *rain = 0.0;
  *sewage = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Disposal type 2 converts rain only, 3 converts both sides, and the other values sewage only.
  // The side left out stays 0 and its base is not asked for.
  const bool sewageSide = disposal != 2;
  const bool rainSide = disposal == 2 || disposal == 3;
  double bs = 0.0;
  double br = 0.0;
  if (!ConversionBases(sewageSide, rainSide, &bs, &br)) return 0;
  double rainSum = 0.0;
  double sewageSum = 0.0;
  // The in and out variants hand out nothing on failure; the own-set variant what it summed.
  const auto fail = [&]() {
    if (!roundTerms) {
      *rain = rainSum;
      *sewage = sewageSum;
    }
    CDwsolverResourceOverride guard;
    MakeMessage(IDS_SV_NO_RATIO_SET, 0);
    return 0;
  };
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) return fail();
    if (sewageSide) {
      // The test keeps a tolerated base of 0 from dividing; the term is then 0 but the item's
      // ratio set must still exist.
      const double term = bs > 1e-5 ? SewageCoefficient(*ratios) * item.area / bs : 0.0;
      // Rounding applies to each term and not to the total, so the result equals the sum of the
      // rounded terms. Moving it outside the loop could change the last digit.
      sewageSum += roundTerms ? RoundBy(term, dw::solver::Rounding<L"cfarearfig", L"cfarearmode">()) : term;
    }
    if (rainSide) {
      const double term = br > 1e-5 ? ConversionField(*ratios, dw::AttrKey<L"rtrainratio">()) * item.area / br : 0.0;
      rainSum += roundTerms ? RoundBy(term, dw::solver::Rounding<L"cfarearfig", L"cfarearmode">()) : term;
    }
  }
  *rain = rainSum;
  *sewage = sewageSum;
  return 1;
}

int32_t CSpanCale::convertAreaSet(const std::vector<const CAreaSet*>& sets, double* rain, double* sewage) {
  return ConvertItems(ItemsOf(sets), false, rain, sewage);
}
int32_t CSpanCale::convertAreaSet(double* rain, double* sewage) { return convertAreaSet(OwnAreaSets(), rain, sewage); }

int32_t CSpanCale::convertAreaInSet(const dw::IdList& ids, double* rain, double* sewage) {
  return ConvertItems(InItemsOf(ids), true, rain, sewage);
}
int32_t CSpanCale::convertAreaInSet(double* rain, double* sewage) {
  *rain = 0.0;
  *sewage = 0.0;
  dw::IdList ids;
  // The outputs are cleared above because this return comes before ConvertItems, which would
  // otherwise clear them.
  if (!InSetIdsHere(m_lstAreaInq, ids)) return 0;
  return convertAreaInSet(ids, rain, sewage);
}

int32_t CSpanCale::convertAreaOutSet(const dw::IdList& ids, double* rain, double* sewage) {
  return ConvertItems(OutItemsOf(ids), true, rain, sewage);
}
int32_t CSpanCale::convertAreaOutSet(double* rain, double* sewage) {
  *rain = 0.0;
  *sewage = 0.0;
  dw::IdList ids;
  if (!OutSetIdsHere(m_lstAreaOutq, ids)) return 0;
  return convertAreaOutSet(ids, rain, sewage);
}

// Mountain inflows carry their own rain ratio, so no ratio set is looked up. With ratio 0.5, area
// 4.0 and base 0.8 one entry adds 2.5. The terms are not rounded.
int32_t CSpanCale::convertMountSet(double* rain) {
  *rain = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Unlike ConvertItems, which skips the rain side for other disposal types, this reports an error
  // and fails.
  if (disposal != 2 && disposal != 3) {
    CDwsolverResourceOverride guard;
    MakeMessage(IDS_SV_BAD_FLOW_METHOD, 0);
    return 0;
  }
  double bs = 0.0;
  double br = 0.0;
  if (!ConversionBases(false, true, &bs, &br)) return 0;
  // A base near 0 that ConversionBases let through counts as success with a result of 0.
  if (br <= 1e-5) return 1;
  double sum = 0.0;
  for (const CMountInq* mountain : OwnPart(m_lstMountInq)) {
    sum += ConversionField(*mountain, dw::AttrKey<L"mtrainratio">()) * ConversionField(*mountain, dw::AttrKey<L"mtarea">()) / br;
  }
  *rain = sum;
  return 1;
}

// Same scheme as ConvertItems, but weighted by the number of houses and rtmanratio: 40 houses with
// ratio 3 and base 4 give 30.
int32_t CSpanCale::ConvertHouseItems(const std::vector<AreaItem>& items, bool roundTerms, double* houses) {
  *houses = 0.0;
  const int32_t disposal = GetDisposaltype();
  // Other disposal types have nothing to convert here and succeed with 0, before any base or ratio
  // set is checked.
  if (disposal != 1 && disposal != 5) return 1;
  double bs = 0.0;
  double br = 0.0;
  if (!ConversionBases(true, false, &bs, &br)) return 0;
  double sum = 0.0;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      // Without term rounding, the own-set case, the sum up to the missing set is handed out along
      // with the failure; otherwise the result stays 0.
      if (!roundTerms) *houses = sum;
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_SET, 0);
      return 0;
    }
    const double term = bs > 1e-5 ? ConversionField(*ratios, dw::AttrKey<L"rtmanratio">()) * item.houses / bs : 0.0;
    sum += roundTerms ? RoundBy(term, dw::solver::Rounding<L"cfarearfig", L"cfarearmode">()) : term;
  }
  *houses = sum;
  return 1;
}

int32_t CSpanCale::convertHouseSet(const std::vector<const CAreaSet*>& sets, double* houses) {
  return ConvertHouseItems(ItemsOf(sets), false, houses);
}
int32_t CSpanCale::convertHouseSet(double* houses) { return convertHouseSet(OwnAreaSets(), houses); }

int32_t CSpanCale::convertHouseInSet(const dw::IdList& ids, double* houses) {
  return ConvertHouseItems(InItemsOf(ids), true, houses);
}
int32_t CSpanCale::convertHouseInSet(double* houses) {
  *houses = 0.0;
  dw::IdList ids;
  if (!InSetIdsHere(m_lstAreaInq, ids)) return 0;
  return convertHouseInSet(ids, houses);
}

int32_t CSpanCale::convertHouseOutSet(const dw::IdList& ids, double* houses) {
  return ConvertHouseItems(OutItemsOf(ids), true, houses);
}
int32_t CSpanCale::convertHouseOutSet(double* houses) {
  *houses = 0.0;
  dw::IdList ids;
  if (!OutSetIdsHere(m_lstAreaOutq, ids)) return 0;
  return convertHouseOutSet(ids, houses);
}

// ---- averaged ratios ----

int32_t CSpanCale::AverageRainOfItems(const std::vector<AreaItem>& items, double* ratio) {
  *ratio = 0.0;
  const double weight = SumOfItems(items, 2);
  // No area to weigh by gives a ratio of 0 and success. This comes before the loop, so a missing
  // ratio set goes unreported in that case.
  if (weight <= 1e-5) return 1;
  double sum = 0.0;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_SET, 0);
      return 0;
    }
    // Larger areas pull the mean towards their ratio: 0.5 on area 2 and 0.8 on area 1 give 1.8 / 3
    // = 0.6 before rounding.
    sum += ConversionField(*ratios, dw::AttrKey<L"rtrainratio">()) * item.area;
  }
  *ratio = RoundBy(sum / weight, dw::solver::Rounding<L"cfrratiofig", L"cfrratiomode">());
  return 1;
}

int32_t CSpanCale::getAverageRvRatioArea(const std::vector<const CAreaSet*>& sets, double* ratio) {
  return AverageRainOfItems(ItemsOf(sets), ratio);
}
int32_t CSpanCale::getAverageRvRatioAreaT(double* ratio) { return AverageRainOfItems(ItemsOf(m_pAreaTSet.get()), ratio); }
int32_t CSpanCale::getAverageRvRatioAreaInq(const dw::IdList& ids, double* ratio) {
  return AverageRainOfItems(InItemsOf(ids), ratio);
}
int32_t CSpanCale::getAverageRvRatioAreaOutq(const dw::IdList& ids, double* ratio) {
  return AverageRainOfItems(OutItemsOf(ids), ratio);
}

// The mean of no ratios is not a number: an empty list gives 0 and says so through `defined`.
double CSpanCale::PlainMeanRainOfItems(const std::vector<AreaItem>& items, bool* defined) {
  if (defined != nullptr) *defined = false;
  if (items.empty()) return 0.0;
  double sum = 0.0;
  // Areas play no part: ratios 0.5 and 0.8 give 0.65 whatever their sizes, and a set used by two
  // items counts twice.
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_SET, 0);
      // Here `defined` is still false, which tells this 0 from a true mean of 0.
      return 0.0;
    }
    sum += ConversionField(*ratios, dw::AttrKey<L"rtrainratio">());
  }
  if (defined != nullptr) *defined = true;
  return RoundBy(sum / static_cast<double>(items.size()), dw::solver::Rounding<L"cfrratiofig", L"cfrratiomode">());
}

double CSpanCale::get_TanaveRRatio(const std::vector<const CAreaSet*>& sets, bool* defined) {
  return PlainMeanRainOfItems(ItemsOf(sets), defined);
}
double CSpanCale::get_TanaveRRatioAreaInq(const dw::IdList& ids, bool* defined) {
  return PlainMeanRainOfItems(InItemsOf(ids), defined);
}
double CSpanCale::get_TanaveRRatioAreaOutq(const dw::IdList& ids, bool* defined) {
  return PlainMeanRainOfItems(OutItemsOf(ids), defined);
}

int32_t CSpanCale::AverageSewageOfItems(const std::vector<AreaItem>& items, double* ratio, const std::wstring& key) {
  *ratio = 0.0;
  const double weight = SumOfItems(items, 1);
  if (weight <= 1e-5) return 1;
  bool known = false;
  for (const wchar_t* k : kSewageKeys) known = known || key == k;
  double sum = 0.0;
  for (const AreaItem& item : items) {
    const CRaitoSet* ratios = RatioSetOf(item.number);
    if (ratios == nullptr) {
      CDwsolverResourceOverride guard;
      MakeMessage(IDS_SV_NO_RATIO_SET, 0);
      return 0;
    }
    // The ratio set is looked up even for an unknown key, so a missing set fails the call either
    // way.
    if (known) sum += ratios->GetSubAttributeDouble(key, 0.0) * item.area;
  }
  double mean = sum / weight;
  // Three of the keys have rounding settings of their own; the mean for the rest is returned
  // unrounded.
  if (key == L"rtsewageratio") {
    mean = RoundBy(mean, dw::solver::Rounding<L"cfsratiofig", L"cfsratiomode">());
  } else if (key == L"rtpopularatio") {
    mean = RoundBy(mean, dw::solver::Rounding<L"cfpratiofig", L"cfpratiomode">());
  } else if (key == L"rtmanratio") {
    mean = RoundBy(mean, dw::solver::Rounding<L"cfmratiofig", L"cfmratiomode">());
  }
  *ratio = mean;
  return 1;
}

int32_t CSpanCale::getAverageSvRatioArea(const std::vector<const CAreaSet*>& sets, double* ratio,
                                         const std::wstring& key) {
  return AverageSewageOfItems(ItemsOf(sets), ratio, key);
}
int32_t CSpanCale::getAverageSvRatioAreaInq(const dw::IdList& ids, double* ratio, const std::wstring& key) {
  return AverageSewageOfItems(InItemsOf(ids), ratio, key);
}
int32_t CSpanCale::getAverageSvRatioAreaOutq(const dw::IdList& ids, double* ratio, const std::wstring& key) {
  return AverageSewageOfItems(OutItemsOf(ids), ratio, key);
}
