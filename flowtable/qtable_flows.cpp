// The values the table computes itself instead of taking them from the span calculation: the
// rainfall intensity, ratios averaged over area sets or a route, fixed inflows and outflows at
// a span, population of a route unit, the river method's flow time and the sewage items.
// Missing records give 0 rather than an error.
#include <cmath>

#include "flowtable/qtable_out.h"
#include "flowtable/table_rain.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

namespace {


// The result borrows the objects the unique_ptr list owns, so it is valid only while that list
// lives and is unchanged. A null list and an empty one both give an empty vector, so a caller that
// must tell them apart tests the list itself first.
std::vector<const CAreaSet*> Plain(const CQtableOut::AreaSetList* sets) {
  std::vector<const CAreaSet*> out;
  if (sets == nullptr) return out;
  out.reserve(sets->size());
  for (const auto& set : *sets) out.push_back(set.get());
  return out;
}

// The calculation digits and mode of a stem ("qr" gives "cfqrfig" and "cfqrmode").
int CalcDigits(const CSpanCale& cale, const wchar_t* stem) {
  return cale.GetClacFig(std::wstring(L"cf") + stem + L"fig");
}
int CalcMode(const CSpanCale& cale, const wchar_t* stem) {
  return cale.GetClacFig(std::wstring(L"cf") + stem + L"mode");
}

}  // namespace

namespace dw::flowtable {

// The caller passes t in minutes (see UnitRainfall). The record's qrrtype picks the formula: 1 is
// m / (a + t), 2 is a(1 + m log10 p) / (t + b)^n, and any other value, a missing one included, is
// a / (t^m + b)^n. Attributes the record lacks count as 0.
double TableRainIntensity(const CPipeObject& rational, double t) {
  const double a = rational.GetSubAttributeDouble(L"qrrfalla", 0);
  const double b = rational.GetSubAttributeDouble(L"qrrfallb", 0);
  const double m = rational.GetSubAttributeDouble(L"qrrfallm", 0);
  const double n = rational.GetSubAttributeDouble(L"qrrfalln", 0);
  const double p = rational.GetSubAttributeDouble(L"qrrfallp", 0);
  switch (rational.GetSubAttributeInt(L"qrrtype", 0)) {
    case 1: {
      // The zero test guards the division. With a = 40, m = 5000 and t = 10 the result is 5000 /
      // 50 / 1000 = 0.1.
      const double d = a + t;
      return d == 0.0 ? 0.0 : m / d / 1000.0;
    }
    case 2: {
      const double d = std::pow(t + b, n);
      return d == 0.0 ? 0.0 : a * (1.0 + m * std::log10(p)) / d / 1000.0;
    }
    default: {
      double hours = t;
      // Despite its name, hours keeps the minutes unless qrtimemode is 1. Then the time becomes
      // hours rounded to two decimals: 100 minutes is 1.6667, the added 0.005 makes 1.6717, and
      // the floor leaves 1.67. The tiny kZero keeps a value lying just on a step from falling to
      // the step below.
      if (rational.GetSubAttributeInt(L"qrtimemode", 0) == 1)
        hours = std::floor((t / 60.0 + kZero + 0.005) / 0.01) * 0.01;
      // An exponent n of 0 gives 0 here, not a. This branch also has no division by 1000, unlike
      // the two cases above.
      const double base = std::pow(hours, m) + b;
      if (base > kZero && n > kZero) return a / std::pow(base, n);
      return 0.0;
    }
  }
}

}  // namespace dw::flowtable

// Follows the span's calculation style to a qrrational record and evaluates it at the given time.
// A style that ends at any other kind of method gives 0.
double CQtableOut::UnitRainfall(const CSpan* span, CSpanCale* cale, double seconds) {
  if (span == nullptr || cale == nullptr) return 0.0;
  // The time is rounded to the calculation step while still in seconds, and only then turned into
  // minutes and rounded to the timecalc digits. Swapping the two would apply the step to the wrong
  // unit.
  double t = cale->RoundTime(seconds, CalcMode(*cale, L"timecalc"), cale->GetTimeStepCalc()) / 60.0;
  t = FRoundCol(t, CalcDigits(*cale, L"timecalc"), CalcMode(*cale, L"timecalc"));

  std::wstring kind;
  uint32_t id = static_cast<uint32_t>(m_objMan->GetFuncRecId(span->GetSubAttribute(L"calcstylename"), kind));
  if (id == 0) return 0.0;
  // A combined method only points to its rainfall method through csqrname, so the lookup runs a
  // second time. One level is followed: a combi that names another combi fails the qrrational test
  // below and gives 0.
  if (kind == L"combi") {
    const CPipeObject* combined = GetMethodRecord(kind, id);
    if (combined == nullptr) return 0.0;
    kind.clear();
    id = static_cast<uint32_t>(m_objMan->GetFuncRecId(combined->GetSubAttribute(L"csqrname"), kind));
    if (id == 0) return 0.0;
  }
  // A multi method is resolved by the span's whole area. The call takes kind by reference, so kind
  // and id must be tested again afterwards.
  if (kind == L"qrmulti") id = GetMultiFuncId(id, kind, cale->GetAreaAll());
  if (id == 0 || kind != L"qrrational") return 0.0;
  const CPipeObject* rational = GetMethodRecord(kind, id);
  return rational != nullptr ? dw::flowtable::TableRainIntensity(*rational, t) : 0.0;
}

// Returns the sum of ratio times area over the area-T sets, not divided by the total area: ratios
// 0.5 and 0.6 on areas 2 and 3 give 1.0 + 1.8 = 2.8.
double CQtableOut::getRainRatioByArea(CSpanCale* cale) {
  if (!m_hasRain || cale == nullptr || cale->GetAreaTSet() == nullptr) return 0.0;
  if (!(cale->getSumOfAreaT(cale->GetAreaTSet(), 2) > kZero)) return 0.0;
  double sum = 0.0;
  for (const auto& set : *cale->GetAreaTSet()) {
    const CPipeObject* ratioSet = m_objMan->GetRaitoSetObjectOriginal(
        static_cast<int32_t>(m_objMan->GetRaitoSetId(set->GetSubAttributeInt(L"atratiosetnum", 0))));
    // One set without a ratio record makes the whole result 0; the sum gathered so far is dropped.
    if (ratioSet == nullptr) return 0.0;
    sum += ratioSet->GetSubAttributeDouble(L"rtrainratio", 0) * set->GetSubAttributeDouble(L"atarea", 0);
  }
  return sum;
}

double CQtableOut::getRainRatio(CSpanCale* cale) {
  if (cale == nullptr || cale->GetAreaSet() == nullptr) return 0.0;
  double ratio = 0.0;
  cale->getAverageRvRatioArea(Plain(cale->GetAreaSet()), &ratio);
  // Negative and negligible averages become exactly 0.
  return ratio < kZero ? 0.0 : ratio;
}

double CQtableOut::getRainRatioT(CSpanCale* cale) {
  if (cale == nullptr || cale->GetAreaTSet() == nullptr) return 0.0;
  double ratio = 0.0;
  cale->getAverageRvRatioAreaT(&ratio);
  return ratio < kZero ? 0.0 : ratio;
}

double CQtableOut::getTanRainRatio(CSpanCale* cale) {
  if (cale == nullptr || cale->GetAreaSet() == nullptr) return 0.0;
  return cale->get_TanaveRRatio(Plain(cale->GetAreaSet()));
}

// A plain mean of the spans' ratios, not weighted by area. Spans with no ratio are left out of the
// count too, so 0.5, 0 and 0.7 give 0.6, not 0.4.
double CQtableOut::getRainRatioRoute(CSpanCale* cale) {
  if (cale == nullptr) return 0.0;
  dw::IdList spans;
  m_objMan->GetSpanIdList(cale->GetCalcRouteID(), spans);
  double sum = 0.0;
  int count = 0;
  for (int32_t spanId : spans) {
    CSpanCale span;
    span.SetStoreReadOnly(true);
    // A span whose calculation cannot be set up gives 0 for the whole route, not a mean over the
    // remaining spans.
    if (span.SpanCaleInit(m_objMan, nullptr, spanId, false, false) == 0) return 0.0;
    if (span.GetAreaSet() != nullptr) {
      double r = 0.0;
      span.getAverageRvRatioArea(Plain(span.GetAreaSet()), &r);
      if (r > kZero) {
        sum += r;
        ++count;
      }
    }
  }
  return count == 0 ? 0.0 : sum / count;
}

// Unlike getRainRatioRoute, this counts each span that has an area-set list even when its ratio is
// 0, so 0.5, 0 and 0.7 give 0.4.
double CQtableOut::getTanRainRatioRoute(CSpanCale* cale) {
  if (cale == nullptr) return 0.0;
  dw::IdList spans;
  m_objMan->GetSpanIdList(cale->GetCalcRouteID(), spans);
  double sum = 0.0;
  int count = 0;
  for (int32_t spanId : spans) {
    CSpanCale span;
    span.SetStoreReadOnly(true);
    if (span.SpanCaleInit(m_objMan, nullptr, spanId, false, false) == 0) return 0.0;
    if (span.GetAreaSet() != nullptr) {
      sum += span.get_TanaveRRatio(Plain(span.GetAreaSet()));
      ++count;
    }
  }
  return count == 0 ? 0.0 : sum / count;
}

double CQtableOut::getSewageRatio(CSpanCale* cale, const std::wstring& key) {
  if (cale == nullptr || cale->GetAreaSet() == nullptr) return 0.0;
  const std::vector<const CAreaSet*> sets = Plain(cale->GetAreaSet());
  double r = 0.0;
  cale->getAverageSvRatioArea(sets, &r, key);
  // The calculation's own average wins when it is not negligible. Otherwise the fallback below
  // takes the unweighted mean of the ratio stored under key in each area set's ratio set.
  if (r >= kZero) return r;
  if (sets.empty()) return 0.0;
  double sum = 0.0;
  for (const CAreaSet* set : sets) {
    const CPipeObject* ratioSet = m_objMan->GetRaitoSetObjectOriginal(
        static_cast<int32_t>(m_objMan->GetRaitoSetId(set->GetSubAttributeInt(L"asratiosetnum", 0))));
    if (ratioSet == nullptr) return 0.0;
    sum += ratioSet->GetSubAttributeDouble(key, 0);
  }
  const double mean = sum / static_cast<double>(sets.size());
  // Each of the three known keys has its own rounding stem; with any other key the mean is
  // returned unrounded.
  const wchar_t* stem = key == L"rtsewageratio"   ? L"sratio"
                        : key == L"rtpopularatio" ? L"pratio"
                        : key == L"rtmanratio"    ? L"mratio"
                                                  : nullptr;
  return stem != nullptr ? FRoundCol(mean, CalcDigits(*cale, stem), CalcMode(*cale, stem)) : mean;
}

// The sum of the amount key over the records of the list whose span reference is the span.
template <class Record>
double CQtableOut::SumAtSpan(const dw::IdList& ids, Record* (CObjectManager::*get)(int32_t), const wchar_t* spanKey,
                             const wchar_t* amountKey, uint32_t spanId) const {
  // The getter is a member pointer, so inflow and outflow records share this loop. Null records
  // are skipped, and a record without a span reference reads as span 0, so it matches no real
  // span.
  double sum = 0.0;
  for (int32_t id : ids) {
    const Record* record = (m_objMan->*get)(id);
    if (record != nullptr && static_cast<uint32_t>(record->GetSubAttributeInt(spanKey, 0)) == spanId)
      sum += record->GetSubAttributeDouble(amountKey, 0);
  }
  return sum;
}

double CQtableOut::getQinVol(uint32_t routeId, uint32_t spanId) const {
  dw::IdList ids;
  if (!m_objMan->GetFixInqIdList(static_cast<int32_t>(routeId), ids)) return 0.0;
  return SumAtSpan(ids, &CObjectManager::GetFixInqObjectOriginal, L"fxspanid", L"fxinq", spanId);
}

double CQtableOut::getQoutVol(uint32_t routeId, uint32_t spanId) const {
  dw::IdList ids;
  if (!m_objMan->GetOutqIdList(static_cast<int32_t>(routeId), ids)) return 0.0;
  return SumAtSpan(ids, &CObjectManager::GetOutqObjectOriginal, L"oqspanid", L"oqoutq", spanId);
}

double CQtableOut::getIcpQinVol(uint32_t routeId, uint32_t spanId) const {
  const CSpan* span = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(spanId));
  if (span == nullptr) return 0.0;
  dw::IdList ids;
  // The inflows at a span of the route are those of its upper node: asked of the node's own
  // list, not of the route's (which walks every span of the store), whenever the span is the
  // route's.
  if (span->GetRouteId() == routeId) {
    if (!m_objMan->GetIcpInqIdList(static_cast<int32_t>(span->GetUpperNodeId()), ids)) return 0.0;
  } else if (!m_objMan->GetIcpInqIdListFromRoute(static_cast<int32_t>(routeId), ids)) {
    return 0.0;
  }
  double sum = 0.0;
  for (int32_t id : ids) {
    const CIcpInq* inflow = m_objMan->GetIcpInqObjectOriginal(id);
    // The node test matters when the list came from the route, because that list can hold inflows
    // entering at other nodes.
    if (inflow != nullptr && static_cast<uint32_t>(inflow->GetNodeID()) == span->GetUpperNodeId())
      sum += inflow->GetSubAttributeDouble(L"icinq", 0);
  }
  return sum;
}

// Either output may be null, and with both null no span is calculated. The outputs are written
// only after every span succeeded, so on false they keep the caller's values.
bool CQtableOut::GetRouteUnitPopulation(const dw::IdList& spanIds, double* houses, double* population) {
  if (houses == nullptr && population == nullptr) return true;
  double houseSum = 0.0;
  double menSum = 0.0;
  for (int32_t spanId : spanIds) {
    if (spanId == 0) continue;
    CSpanCale cale;
    cale.SetStoreReadOnly(true);
    if (cale.SpanCaleInit(m_objMan, nullptr, spanId, false, false) == 0) return false;
    houseSum += cale.getHouse();
    double men = 0.0;
    cale.getMenEach(&men, true);
    menSum += men;
  }
  if (houses != nullptr) *houses = houseSum;
  if (population != nullptr) *population = menSum;
  return true;
}

bool CQtableOut::GetPopulation(bool spanUnit, CSpanCale& cale, const dw::IdList& spanIds, double& population) {
  population = 0.0;
  if (spanUnit) {
    cale.getMenEach(&population, true);
    return true;
  }
  return GetRouteUnitPopulation(spanIds, nullptr, &population);
}

// A result of -1 means no river time. The span state is needed even in route unit, because the
// conversion switch and the rounding digits are read from it while the area, time and length come
// from c.
double CQtableOut::GetTimeinSpan(CSpanCale* cale, CSpanCale* routeCale) {
  CSpanCale* c = m_spanUnit ? cale : routeCale;
  if (cale == nullptr || c == nullptr) return -1.0;
  double area = 0.0;
  if (cale->GetConvArea() != 0)
    area = FRoundCol(c->GetRareaRT(), CalcDigits(*cale, L"arear"), CalcMode(*cale, L"arear"));
  else
    area = c->getSumOfAreaT(c->GetAreaTSet(), 0);
  double perHa = 0.0;
  double riverTime = -1.0;
  // Only the time is wanted; perHa just receives the other output. riverTime starts at -1 so that
  // a call that leaves it alone still reports none.
  c->GetCQperHa(area, c->GetTimeT(), c->GetLenT(), &perHa, &riverTime, false);
  return riverTime;
}

// Fills the sewage items by the sewage type: 1 by area, 2 by population, 3 by population plus
// industrial and channel water. Groundwater is added for all three. False means a span of the
// route could not be calculated, and out is then only partly filled.
bool CQtableOut::GetSewageRunoffParam(bool spanUnit, CSpanCale& cale, AreaSetList* areaSets, AreaTSetList* areaTSets,
                                      double perArea, const dw::IdList& spanIds, tagSEWAGERUNOFFPARAM& out) {
  out = tagSEWAGERUNOFFPARAM{};
  const wchar_t* stem = cale.GetDisposaltype() == 3 ? L"multisq" : L"qr";
  auto round = [&](double x) { return FRoundCol(x, CalcDigits(cale, stem), CalcMode(cale, stem)); };
  const std::vector<const CAreaSet*> sets = Plain(areaSets);
  const int type = cale.GetSvType();
  if (type == 1) {
    // With area conversion the flow is converted area times perArea. In route unit the area is
    // converted afresh from the route's sets and rounded before the product, while the T area
    // comes from cale in both units.
    if (cale.GetConvArea() != 0) {
      double area = cale.GetRareaS();
      if (!spanUnit) {
        double rain = 0.0;
        area = 0.0;
        cale.convertAreaSet(sets, &rain, &area);
        area = FRoundCol(area, CalcDigits(cale, L"arear"), CalcMode(cale, L"arear"));
      }
      out.areaSewage = round(area * perArea);
      out.areaSewageT = round(cale.GetRareaST() * perArea);
    } else {
      // The number passed selects the item: 1 area sewage, 4 industrial, 5 groundwater, 6 channel.
      // The same codes serve GetSewageRunoffParam2.
      cale.AreaSetToSQrArea(sets, 1, &out.areaSewage);
      cale.AreaSetToSQrAreaT(areaTSets, 1, &out.areaSewageT);
    }
  } else if (type == 2 || type == 3) {
    if (spanUnit)
      cale.getMenEach(&out.population, true);
    else if (!GetRouteUnitPopulation(spanIds, nullptr, &out.population))
      return false;
    const double perPerson = cale.getSewagePerManSec();
    out.popSewage = round(perPerson * out.population);
    cale.getMenT(&out.populationT);
    out.popSewageT = round(perPerson * out.populationT);
    if (type == 3) {
      cale.AreaSetToSQrArea(sets, 4, &out.industrial);
      cale.AreaSetToSQrAreaT(areaTSets, 4, &out.industrialT);
      cale.AreaSetToSQrArea(sets, 6, &out.channel);
      cale.AreaSetToSQrAreaT(areaTSets, 6, &out.channelT);
    }
  } else {
    // Any other sewage type is no failure: all items stay 0, groundwater included.
    return true;
  }
  cale.AreaSetToSQrArea(sets, 5, &out.groundwater);
  cale.AreaSetToSQrAreaT(areaTSets, 5, &out.groundwaterT);
  return true;
}

// Gives one total instead of separate items, without the T sets and without rounding the flow. The
// choice of unit and sewage type follows GetSewageRunoffParam, so a change to one usually concerns
// the other.
bool CQtableOut::GetSewageRunoffParam2(bool spanUnit, CSpanCale& cale, AreaSetList* areaSets,
                                       const dw::IdList& spanIds, double& flow) {
  flow = 0.0;
  const std::vector<const CAreaSet*> sets = Plain(areaSets);
  bool lowerBound = true;
  const int type = cale.GetSvType();
  if (type == 1) {
    if (cale.GetConvArea() != 0) {
      double area = cale.GetRareaS();
      if (!spanUnit) {
        double rain = 0.0;
        area = 0.0;
        cale.convertAreaSet(sets, &rain, &area);
        area = FRoundCol(area, CalcDigits(cale, L"arear"), CalcMode(cale, L"arear"));
      }
      double base = 0.0;
      cale.GetSvRatioBase(&base);
      flow = base * area;
    } else {
      cale.AreaSetToSQrArea(sets, 1, &flow);
      // A flow taken directly from the area sets is exempt from the minimum applied at the end.
      lowerBound = false;
    }
  } else if (type == 2 || type == 3) {
    double population = 0.0;
    if (spanUnit)
      cale.getMenEach(&population, true);
    else if (!GetRouteUnitPopulation(spanIds, nullptr, &population))
      return false;
    flow = cale.getSewagePerManSec() * population;
    if (type == 3) {
      double more = 0.0;
      cale.AreaSetToSQrArea(sets, 4, &more);
      flow += more;
      // Cleared again so that a call that writes nothing cannot add the industrial flow a second
      // time.
      more = 0.0;
      cale.AreaSetToSQrArea(sets, 6, &more);
      flow += more;
    }
  } else {
    return true;
  }
  double groundwater = 0.0;
  cale.AreaSetToSQrArea(sets, 5, &groundwater);
  flow += groundwater;
  // The minimum is compared with the total including groundwater: with m_minQr 0.001, a flow of
  // 0.0004 plus 0.0003 groundwater becomes 0.001. Unknown sewage types returned earlier and stay
  // at 0.
  if (lowerBound) flow = std::max(flow, m_minQr);
  return true;
}

// Disposal type 3 uses the multi digits and mode, all others the qr pair. Each value is rounded on
// its own, so the rounded total need not equal the sum of rounded parts.
bool CQtableOut::FRoundEachAndTotalRunoff(int disposalType, int multiDigits, int multiMode, int qrDigits, int qrMode,
                                          double& each, double& total) const {
  const int digits = disposalType == 3 ? multiDigits : qrDigits;
  const int mode = disposalType == 3 ? multiMode : qrMode;
  each = FRoundCol(each, digits, mode);
  total = FRoundCol(total, digits, mode);
  return true;
}
