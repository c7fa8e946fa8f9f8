// The rainfall columns (webs with a rain kind), the sewage columns (webs with a sewage kind) and
// the household and population columns of rural webs, which take the place of both and of the
// area columns. Times are seconds in the span states and minutes in the table; f turns flows
// into litres when the settings ask for them.
#include <algorithm>
#include <list>

#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

// The flag of the current span tells where its time T was taken from, and each case subtracts the
// time that belongs to that origin. Cases 1 to 3 look the origin up by the stored id. False means
// there is no usable origin; output_record_arearain then leaves column 1756 unwritten but does not
// fail the record.
bool CQtableOut::get_sabuntimet(double& difference) {
  difference = 0.0;
  CSpanCale& cur = *m_curCale;
  const double T = cur.GetTimeT();
  switch (cur.GetTimeTFlg()) {
    case 0:
      difference = T - cur.GetTimeInRef();
      return true;
    case 1: {
      const CSpan* span = m_objMan->GetSpanObjectOriginal(cur.GetTimeTID());
      if (span == nullptr) return false;
      difference = T - span->GetSubAttributeDouble(L"sptimet", 0);
      return true;
    }
    case 2: {
      const CAreaInq* inflow = m_objMan->GetAreaInqObjectOriginal(cur.GetTimeTID());
      if (inflow == nullptr) return false;
      // The attribute is scaled by 60 to match T, which is in seconds: with T = 600 and a stored 8
      // the difference is 600 - 480 = 120, printed as 2 minutes.
      difference = T - inflow->GetSubAttributeDouble(L"ararrivetime", 0) * 60.0;
      return true;
    }
    case 3: {
      const CAreaInq* inflow = m_objMan->GetAreaInqObjectOriginal(cur.GetTimeTID());
      double v = 0.0;
      // The test on v guards the division below. With T = 300, a length of 120 and v = 1.5 the
      // difference is 300 - 80 = 220.
      if (inflow == nullptr || cur.getSupposeVe(&v) == 0 || !(v > kZero)) return false;
      difference = T - inflow->GetSubAttributeDouble(L"arlength", 0) / v;
      return true;
    }
    default:
      return false;
  }
}

bool CQtableOut::output_record_arearain(bool) {
  CSpanCale& cur = *m_curCale;
  CSpanCale& caleOrLast = m_spanUnit ? *m_curCale : *m_lastCale;
  const CSpan* spanOrLast = m_spanUnit ? m_curSpan : m_lastSpan;
  const double f = m_flowInLiter ? 1000.0 : 1.0;

  // A result of zero or more is written without scaling. A negative one sends the record to the
  // path times below, which are in seconds and are divided by 60 when written.
  double t = GetTimeinSpan(m_curCale.get(), m_lastCale.get());
  if (t >= 0) {
    WriteR(t, 48, L"time");
  } else if (m_spanUnit) {
    t = 0.0;
    cur.getPathTime(&t);
    WriteR(t / 60.0, 48, L"time");
  } else {
    // The loop below reads the route's span states, so they have to be ready first; if they cannot
    // be built, the whole record fails.
    if (!PrepareRouteStates()) return false;
    t = 0.0;
    for (auto& span : m_routeCales) {
      double s = 0.0;
      span->getPathTime(&s);
      t += s;
    }
    t = cur.RoundTime(t, cur.GetClacFigMode(L"cftimemode"), cur.GetTimeStep());
    // This second rounding works on minutes, the unit that is printed, and turns the result back
    // into seconds. With two decimals and rounding to nearest, 100 s is 1.6667 minutes, becomes
    // 1.67 and goes on as 100.2 s.
    t = FRoundCol(t / 60.0, cur.GetClacFig(L"cftimefig"), cur.GetClacFigMode(L"cftimemode")) * 60.0;
    WriteR(t / 60.0, 48, L"time");
  }
  double difference = 0.0;
  if (get_sabuntimet(difference)) WriteR(difference / 60.0, 1756, L"time");
  const double T = caleOrLast.GetTimeT();
  const double L = caleOrLast.GetLenT();
  WriteR(T / 60.0, 49, L"time");

  // The area chosen here feeds both flow calls and column 219, so the three agree on it. In route
  // unit it is taken from the last span.
  const double A = cur.GetConvArea() != 0 ? RoundCalc(cur, caleOrLast.GetRareaRT(), L"arear")
                                          : caleOrLast.getSumOfAreaT(caleOrLast.GetAreaTSet(), 2);
  double q = 0.0;
  if (caleOrLast.getCQperUnit(A, T, L, 2, &q) == 0) return false;
  // Column 51 follows the litre setting, while 2037 and 2038 hold the same flow in fixed units:
  // 0.125 is written there as 0.125 and 125.
  WriteR(q * f, 51, L"qr");
  WriteR(q, 2037, L"qr");
  WriteR(q * 1000.0, 2038, L"qr");
  double c = 0.0, river = 0.0;
  caleOrLast.GetCQperHa(A, T, L, &c, &river, false);
  WriteR(c * f, 52, L"qr");
  WriteR(c * A * f, 219, L"qr");
  double r = 0.0;
  caleOrLast.getQrR(&r, 0);
  // The lower limit is applied before any scaling, so m_minQr is compared in the same unit
  // whatever the litre setting is.
  r = std::max(r, m_minQr);
  WriteR(r * f, 53, L"qr");
  WriteR(r, 2039, L"qr");
  WriteR(r * 1000.0, 2040, L"qr");
  WriteR(UnitRainfall(spanOrLast, &caleOrLast, T) * f, 228, L"qr");

  // A zero average runoff coefficient is no coefficient: an empty column, and the plain mean of
  // the sets' coefficients in its companion.
  double average = m_spanUnit ? getRainRatio(m_curCale.get()) : getRainRatioRoute(m_lastCale.get());
  if (average < kZero)
    WriteString(L"", 58);
  else
    WriteR(average, 58, L"rratio");
  // The value tested above is still in average, so the plain mean replaces it only where column 58
  // was left empty; otherwise column 1754 repeats column 58.
  if (average < kZero) average = m_spanUnit ? getTanRainRatio(m_curCale.get()) : getTanRainRatioRoute(m_lastCale.get());
  WriteR(average, 1754, L"rratio");
  const double averageT = getRainRatioT(&caleOrLast);
  if (averageT < kZero)
    WriteString(L"", 108);
  else
    WriteR(averageT, 108, L"rratio");
  return true;
}

// The ratios come from the current span's state in route unit too, unlike the totals, which the
// callers take from the last span.
void CQtableOut::WriteSewageRatios() {
  struct Ratio {
    const wchar_t* key;
    int column;
    const wchar_t* stem;  // null: written unrounded with 13 digits
  };
  static const Ratio kRatios[] = {{L"rtsewageratio", 109, L"sratio"}, {L"rtpopularatio", 110, L"pratio"},
                                  {L"rtmanratio", 111, L"mratio"},    {L"rtindus", 112, nullptr},
                                  {L"rtground", 113, nullptr},        {L"rtchannel", 114, nullptr}};
  for (const Ratio& r : kRatios) {
    const double value = getSewageRatio(m_curCale.get(), r.key);
    if (r.stem != nullptr) {
      // The test is made on the rounded value, so a ratio that would print as zero leaves its
      // column unwritten. With three decimals 0.0004 rounds to 0 and is dropped.
      if (RoundSheet(value, r.stem) > kZero) WriteR(value, r.column, r.stem);
    } else if (value > kZero) {
      WriteDouble(value, r.column, 13);
    }
  }
}

// The kind picks the basis of the flows: areas for 1, population for 2 and 3, with two more pairs
// of flows for 3. A flow that the kind does not use keeps its initial 0 and is still written.
bool CQtableOut::output_record_areasewage(bool) {
  CSpanCale& S = m_spanUnit ? *m_curCale : *m_lastCale;
  const std::vector<const CAreaSet*> sets = RecordAreaSets();
  AreaTSetList* tSets = m_spanUnit ? m_curAreaTSets : m_lastCale->GetAreaTSet();
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  const int kind = m_curCale->GetSvType();
  double sb = 0.0;
  m_curCale->GetSvRatioBase(&sb);
  const CWeb* web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_curWebId));
  const int sqrMode = web != nullptr ? web->GetSubAttributeInt(L"wbsqrmode", 0) : 0;
  const wchar_t* flowStem = S.GetDisposaltype() == 3 ? L"multisq" : L"qr";

  double J = 0, P4 = 0, P3 = 0, M = 0, I1 = 0, I2 = 0, G1 = 0, G2 = 0, C1 = 0, C2 = 0, N = 0;
  if (kind == 1) {
    if (S.GetConvArea() != 0) {
      double y = S.GetRareaS();
      // In route unit S is the last span, so its own area gives way to one converted from the
      // record's sets, rounded before the ratio base is applied.
      if (!m_spanUnit) {
        double x = 0.0;
        y = 0.0;
        S.convertAreaSet(sets, &x, &y);
        y = RoundCalc(S, y, L"arear");
      }
      J = RoundCalc(S, y * sb, flowStem);
      P4 = RoundCalc(S, S.GetRareaST() * sb, flowStem);
    } else {
      S.AreaSetToSQrArea(sets, 1, &J);
      S.AreaSetToSQrAreaT(tSets, 1, &P4);
    }
  } else if (kind == 2 || kind == 3) {
    if (!GetPopulation(m_spanUnit, S, m_routeSpanIds, N)) return false;
    P3 = RoundCalc(S, S.getSewagePerManSec() * N, flowStem);
    double sum = 0.0;
    // Mode 2 adds up the flows stored on the sets; the other modes multiply the flow per person by
    // the number of people. Either sum is rounded once, afterwards.
    if (sqrMode == 2) {
      if (m_curAreaTSets != nullptr)
        for (const auto& set : *m_curAreaTSets) sum += set->GetSubAttributeDouble(L"atsqr", 0);
    } else {
      double men = 0.0;
      S.getMenT(&men);
      sum = S.getSewagePerManSec() * men;
    }
    M = RoundCalc(S, sum, flowStem);
    if (kind == 3) {
      S.AreaSetToSQrArea(sets, 4, &I1);
      S.AreaSetToSQrAreaT(tSets, 4, &I2);
      S.AreaSetToSQrArea(sets, 6, &C1);
      S.AreaSetToSQrAreaT(tSets, 6, &C2);
    }
  }
  if (kind >= 1 && kind <= 3) {
    S.AreaSetToSQrArea(sets, 5, &G1);
    S.AreaSetToSQrAreaT(tSets, 5, &G2);
  }
  WriteR(J * f, 205, L"qr");
  WriteR(P4 * f, 206, L"qr");
  WriteR(P3 * f, 208, L"qr");
  WriteR(std::max(M, m_minQr) * f, 209, L"qr");
  WriteR(I1 * f, 230, L"iratio");
  WriteR(I2 * f, 231, L"iratio");
  WriteR(G1 * f, 232, L"gratio");
  WriteR(G2 * f, 233, L"gratio");
  WriteR(C1 * f, 235, L"cratio");
  WriteR(C2 * f, 236, L"cratio");
  if (N > kZero) WriteR(N, 41, L"man");

  // Population by ratio set.
  if (m_curCale->getSumOfAreaT(m_curAreaTSets, 0) > kZero) {
    const bool roundEach = m_curCale->GetPopuRoundBy() != 0;
    double sum = 0.0;
    for (int k = 0; k < 20; ++k) {
      // Set numbers start at 1 and k at 0, so set 1 goes to column 420 and set 20 to column 439.
      // The first set with the number is taken.
      const auto found = std::find_if(m_curAreaTSets->begin(), m_curAreaTSets->end(),
                                      [k](const auto& s) { return s->GetSubAttributeInt(L"atratiosetnum", 0) == k + 1; });
      if (found == m_curAreaTSets->end()) continue;
      const CPipeObject* ratios = RatioSet(k + 1);
      if (ratios == nullptr) return false;
      // An area of 12.5 with a ratio of 60 gives 750 people. Other kinds get 0 here and write no
      // population.
      double p = kind == 2 || kind == 3
                     ? (*found)->GetSubAttributeDouble(L"atarea", 0) * ratios->GetSubAttributeDouble(L"rtpopularatio", 0)
                     : 0.0;
      if (!(p > kZero)) continue;
      if (roundEach) p = RoundCalc(*m_curCale, p, L"man");
      WriteR(p, 420 + k, L"man");
      sum += RoundSheet(p, L"man");
    }
    if (sum > kZero) {
      // Without rounding per set, the sum so far only shows that some set has people; the total
      // written is the state's own.
      if (!roundEach) {
        sum = 0.0;
        S.getMenT(&sum);
      }
      WriteR(sum, 42, L"man");
    }
  }
  WriteSewageRatios();
  return true;
}

// Set numbers 1 to 20 map to columns 320 to 339 for the record's sets and 360 to 379 for the T
// sets. Below them, the record's own values come from the span or the whole route, and the totals
// from the last span in route unit.
bool CQtableOut::output_record_areasyuhi(bool) {
  CSpanCale& cur = *m_curCale;
  CSpanCale& caleOrLast = m_spanUnit ? *m_curCale : *m_lastCale;
  if (m_curAreaSets != nullptr)
    for (int k = 0; k < 20; ++k)
      for (const auto& set : *m_curAreaSets)
        if (set->GetSubAttributeInt(L"asratiosetnum", 0) == k + 1) {
          WriteR(set->GetSubAttributeDouble(L"ashousel", 0) + set->GetSubAttributeDouble(L"ashouser", 0), 320 + k, L"area");
          break;
        }
  if (m_curAreaTSets != nullptr)
    for (int k = 0; k < 20; ++k)
      for (const auto& set : *m_curAreaTSets)
        if (set->GetSubAttributeInt(L"atratiosetnum", 0) == k + 1) {
          WriteR(set->GetSubAttributeDouble(L"athousel", 0) + set->GetSubAttributeDouble(L"athouser", 0), 360 + k, L"area");
          break;
        }

  double h = 0, hT = 0, N = 0, NT = 0;
  if (m_spanUnit) {
    h = cur.getHouse();
    cur.getMenEach(&N, true);
  } else if (!GetRouteUnitPopulation(m_routeSpanIds, &h, &N)) {
    return false;
  }
  hT = caleOrLast.GetHouseT();
  caleOrLast.getMenT(&NT);
  WriteR(h, 39, L"area");
  WriteR(hT, 40, L"area");
  if (m_curRoute->GetSubAttributeInt(L"rttype", 0) == 0) {
    double upArea = 0.0, upHouse = 0.0;
    get_upmainrouteareaKei(upArea, upHouse);
    // The total is rounded as it is printed before the subtraction: with no decimals, 120.4 less
    // 45 gives 75.
    WriteDouble2(RoundSheet(hT, L"area") - upHouse, 1627, L"sfareafig");
  }
  WriteR(N, 41, L"man");
  WriteR(NT, 42, L"man");

  std::vector<CAreaInq*> inflows;
  // Span unit keeps only the inflows attached to the current span; route unit takes the whole
  // list. The outflows below are chosen in the same way.
  for (CAreaInq* inflow : *cur.GetAreaInq())
    if (!m_spanUnit || static_cast<uint32_t>(inflow->GetSubAttributeInt(L"arspanid", 0)) == m_curSpanId)
      inflows.push_back(inflow);
  double men = 0.0;
  (m_spanUnit ? cur : *m_lastCale).getInMen(&inflows, &men);
  // Zero people leave the column unwritten. The variable is cleared before each call so that no
  // earlier count can be carried over.
  if (men > 0) WriteR(men, 43, L"man");
  men = 0.0;
  caleOrLast.getInMenT(&men);
  if (men > 0) WriteR(men, 44, L"man");

  std::vector<CAreaOutq*> outflows;
  for (CAreaOutq* outflow : *cur.GetAreaOutq())
    if (!m_spanUnit || static_cast<uint32_t>(outflow->GetSubAttributeInt(L"aospanid", 0)) == m_curSpanId)
      outflows.push_back(outflow);
  men = 0.0;
  (m_spanUnit ? cur : *m_lastCale).getOutMen(&outflows, &men);
  if (men > 0) WriteR(men, 2031, L"man");
  men = 0.0;
  caleOrLast.getOutMenT(&men);
  if (men > 0) WriteR(men, 2032, L"man");
  WriteSewageRatios();
  return true;
}
