// The area columns of the span record (webs that are not rural): the span's or route's area,
// the cumulative area, mountain areas, converted areas, the area-weighted rain ratio and, per
// ratio set, the areas, households and texts of the area sets and area-T sets, with what flows
// in from the listed routes upstream taken off where a column asks for the route's own share.
//
// Areas and household values print with the area digits ("sfareafig"), converted areas with
// the converted-area digits ("sfarearfig").
#include <algorithm>

#include "base/text/format.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

namespace {

// Per-ratio-set groups run over the ratio sets 1 to 20 only.
constexpr int kRatioSets = 20;

// Adds the two house attributes as they are stored. Rounding is left to the callers, so the two
// counts are rounded once as a sum and not one by one.
double HouseOf(const CPipeObject& set, const wchar_t* left, const wchar_t* right) {
  return set.GetSubAttributeDouble(left, 0) + set.GetSubAttributeDouble(right, 0);
}

}  // namespace

// Gives the area sets the record covers: the current span's when the record stands for a span, the
// route's collected sets otherwise. The pointers are borrowed from the lists that own the sets, so
// the result must not outlive them. A span without a list yields an empty vector.
std::vector<const CAreaSet*> CQtableOut::RecordAreaSets() const {
  if (!m_spanUnit) return m_areaSets;
  std::vector<const CAreaSet*> sets;
  if (m_curAreaSets != nullptr)
    for (const auto& set : *m_curAreaSets) sets.push_back(set.get());
  return sets;
}

// In route mode the cumulative sets are those of the route's last span. The result can be null, so
// callers test it before walking the list.
CQtableOut::AreaTSetList* CQtableOut::RecordAreaTSets() const {
  return m_spanUnit ? m_curAreaTSets : m_lastCale->GetAreaTSet();
}

// Calls the visitor once per span that flows into the head of this route from a listed route of
// the same web. The span state passed in is freed right after the call, so a visitor must copy
// numbers out and keep no pointer into it.
template <class Visit>
void CQtableOut::ForUpstreamListedSpans(Visit visit) {
  // Calling front() on an empty list is undefined, so this test has to stay ahead of the lookup
  // below.
  if (m_routeSpanIds.empty()) return;
  // The spans of the web whose lower node is the first span's upper node, in store order, found
  // through the node's references rather than a walk over every span of the store.
  const CSpan* first = m_objMan->GetSpanObjectOriginal(m_routeSpanIds.front());
  // A first span that is not found and an upper node id of 0 both end as 0, which the next test
  // treats as nothing upstream.
  const uint32_t top = first != nullptr ? first->GetUpperNodeId() : 0;
  dw::IdList atTop;
  if (top == 0 || !m_objMan->GetConnectALlSpanToNode(static_cast<int32_t>(top), atTop)) return;
  for (int32_t id : atTop) {
    const CSpan* span = m_objMan->GetSpanObjectOriginal(id);
    // The node's references also name spans that leave it, the route's own first span among them.
    // Comparing the lower node keeps those that end here, and the route must be a listed one as
    // well.
    if (span == nullptr || span->GetLowerNodeId() != top || !is_outrouteid(span->GetRouteId())) continue;
    const CRoute* route = m_objMan->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
    if (route == nullptr || route->GetWebId() != m_curWebId) continue;
    CSpanCale up;
    // A span that cannot be read ends the sum with what it holds so far.
    if (!InitSpanState(up, id)) return;
    visit(up);
    // The state is released before the next span is set up. The early return above needs no such
    // call, because InitSpanState frees the state itself when it fails.
    up.SpanCaleFree();
  }
}

// Fills two arrays, which must hold at least kRatioSets entries, with the upstream area and
// households per ratio set. Set n goes to index n - 1. Both are zeroed first, so they are usable
// even when nothing flows in.
void CQtableOut::get_upmainroutearea(double* area, double* house) {
  std::fill(area, area + kRatioSets, 0.0);
  std::fill(house, house + kRatioSets, 0.0);
  ForUpstreamListedSpans([&](CSpanCale& up) {
    const AreaTSetList* sets = up.GetAreaTSet();
    if (sets == nullptr) return;
    for (int n = 1; n <= kRatioSets; ++n)
      for (const auto& set : *sets)
        if (set->GetSubAttributeInt(L"atratiosetnum", 0) == n) {
          // Rounded before adding, so the sum agrees with the printed figures: at one decimal to
          // the nearest, 1.24 and 1.24 add up as 1.2 + 1.2 = 2.4, not 2.5. The break below counts
          // just the first set with number n in a span, which matches how the area-T columns pick
          // their set.
          area[n - 1] += RoundSheet(set->GetSubAttributeDouble(L"atarea", 0), L"area");
          house[n - 1] += RoundSheet(HouseOf(*set, L"athouser", L"athousel"), L"area");
          break;
        }
  });
}

// The same upstream walk as for the per-set arrays, but with one total per span, so sets numbered
// above kRatioSets are not filtered out here. Each span's total is rounded before it is added.
void CQtableOut::get_upmainrouteareaKei(double& area, double& house) {
  area = house = 0.0;
  ForUpstreamListedSpans([&](CSpanCale& up) {
    area += RoundSheet(up.getSumOfAreaT(up.GetAreaTSet(), 0), L"area");
    house += RoundSheet(up.GetHouseT(), L"area");
  });
}

// Writes the columns group by group and returns false when a base ratio is too small or a ratio
// set cannot be found. A false from further down comes after earlier columns have been written, so
// the caller must not take it to mean that the record is untouched.
bool CQtableOut::output_record_area(bool) {
  CSpanCale& cur = *m_curCale;
  // Cumulative values are read at the downstream end of what the record covers: the span itself,
  // or the route's last span.
  CSpanCale& caleOrLast = m_spanUnit ? *m_curCale : *m_lastCale;
  const int sewageKind = m_hasSewage ? cur.GetSvType() : 0;
  double sewageBase = 0.0;
  double rainBase = 0.0;
  if (m_hasSewage) cur.GetSvRatioBase(&sewageBase);
  if (m_hasRain) cur.GetQrRatioBase(&rainBase);
  // Both bases are divisors further down. Stopping here keeps the mountain conversion from
  // dividing by a value near zero.
  if ((m_hasSewage && sewageBase < kZero) || (m_hasRain && rainBase < kZero)) return false;

  auto area = [this](double x) { return RoundSheet(x, L"area"); };
  auto arear = [this](double x) { return RoundSheet(x, L"arear"); };
  // Rounds with the calculation digits. The two lambdas above round with the sheet's digits, and
  // some values below pass through both, calculation first.
  auto calc = [this](double x) { return FRoundColF(x, L"cfarearfig", L"cfarearmode", false); };
  auto areaOut = [this](double value, int column) { return WriteDouble2(value, column, L"sfareafig"); };
  auto convOut = [this](double value, int column) { return WriteDouble2(value, column, L"sfarearfig"); };
  const int areaDigits = m_sheetFig != nullptr ? m_sheetFig->GetSubAttributeInt(L"sfareafig", 0) : 0;
  const int arearDigits = m_sheetFig != nullptr ? m_sheetFig->GetSubAttributeInt(L"sfarearfig", 0) : 0;

  // ---- mountain areas ----
  double M = 0.0, MR = 0.0;
  const int spanNo = m_curSpan->GetSubAttributeInt(L"spno", 0);
  for (const CMountInq* mount : *cur.GetlstMountInq()) {
    // In span mode just the mountain areas entered for this span number count. In route mode the
    // whole list is summed.
    if (m_spanUnit && mount->GetSubAttributeInt(L"mtspannum", 0) != spanNo) continue;
    // The raw area feeds both sums, so the converted share does not inherit the rounding of M.
    // With area 2, ratio 0.3 and base 0.6 the converted share is 0.3 * 2 / 0.6 = 1.0.
    const double a = mount->GetSubAttributeDouble(L"mtarea", 0);
    M += area(a);
    // Rounded with the area digits, like the mountain area itself.
    if (m_hasRain) MR += area(mount->GetSubAttributeDouble(L"mtrainratio", 0) * a / rainBase);
  }

  // ---- area and cumulative area ----
  double own = 0.0;
  if (m_spanUnit)
    own = cur.GetAreaAll();
  else
    cur.GetRouteAreaAll(&own);
  const double A = area(own);
  areaOut(A, 10);
  const AreaTSetList* areaTSets = RecordAreaTSets();
  double T = area(cur.getSumOfAreaT(areaTSets, 0));
  areaOut(T, 11);
  double upArea = 0.0, upHouse = 0.0;
  get_upmainrouteareaKei(upArea, upHouse);
  // The route's own share is the cumulative area less what arrives from upstream. It has to be
  // written before T is enlarged below.
  areaOut(T - upArea, 1626);
  areaOut(M, 879);
  const double H = caleOrLast.GetHareaT();
  // From here on T includes this extra area, while columns 11 and 1626 were written without it.
  // With T = 12.5 and H = 1.5, column 11 shows 12.5 and column 881 shows 14.0.
  if (H > kZero) {
    areaOut(area(H), 15);
    T += area(H);
  }
  areaOut(M + A, 880);
  areaOut(T, 881);
  areaOut(MR, 919);

  // ---- converted areas ----
  if (!m_omitAddArea) {
    // In span mode just one of RR and RS is computed, rain taking precedence. The other stays 0
    // and is still written to its column.
    double RR = 0.0, RS = 0.0, c = 0.0;
    if (m_spanUnit) {
      if (m_hasRain) {
        c = cur.GetRareaR();
        RR = calc(c);
      } else {
        c = cur.GetRareaS();
        RS = calc(c);
      }
    } else {
      double x = 0.0, y = 0.0;
      m_lastCale->convertAreaSet(m_areaSets, &x, &y);
      RR = calc(x);
      RS = calc(y);
      // With converted areas in use the value is rounded with the calculation digits, and for rain
      // the mountain share is added before that rounding. Otherwise x or y goes on unrounded and
      // is first rounded by arear below.
      const bool converted = m_lastCale->GetConvArea() != 0;
      if (m_hasRain)
        c = converted ? calc(x + MR) : x;
      else
        c = converted ? calc(y) : y;
    }
    convOut(arear(c), 12);
    convOut(RR, 1752);
    convOut(RS, 1753);
    convOut(arear(c) - MR, 882);
    const double RT = arear(caleOrLast.GetRareaRT());
    const double ST = arear(caleOrLast.GetRareaST());
    // Column 13 holds one cumulative value, the rain one if the web carries rain, while columns 17
    // and 18 show both.
    convOut(m_hasRain ? RT : ST, 13);
    convOut(RT - m_areaT.mountRainConv, 883);
    convOut(RT, 17);
    convOut(ST, 18);
  }
  // Stands outside the m_omitAddArea block, so the rain ratio is written even when the converted
  // areas are left out.
  convOut(arear(getRainRatioByArea(&caleOrLast)), 16);

  // ---- area sets by ratio set ----
  const std::vector<const CAreaSet*> sets = RecordAreaSets();
  // The column is the group's base plus k, so ratio set 1 goes to 300 and ratio set 20 to 319. The
  // first set with a number is used, and a number without a set leaves its columns unwritten.
  for (int k = 0; k < kRatioSets; ++k) {
    const auto found = std::find_if(sets.begin(), sets.end(), [k](const CAreaSet* s) {
      return s->GetSubAttributeInt(L"asratiosetnum", 0) == k + 1;
    });
    if (found == sets.end()) continue;
    const CPipeObject* ratios = RatioSet(k + 1);
    if (ratios == nullptr) return false;
    const double a = (*found)->GetSubAttributeDouble(L"asarea", 0);
    const double rain = ratios->GetSubAttributeDouble(L"rtrainratio", 0);
    const double sewage = SewageRatioOf(*ratios, sewageKind);
    // Looks at both sewage ratios whatever the sewage type is, whereas the converted area below
    // uses the ratio picked for that type.
    const bool sewageSet = ratios->GetSubAttributeDouble(L"rtsewageratio", 0) + ratios->GetSubAttributeDouble(L"rtpopularatio", 0) > 0;
    areaOut(area(a), 300 + k);
    areaOut(area(HouseOf(**found, L"ashousel", L"ashouser")), 320 + k);
    WriteString((*found)->GetSubAttribute(L"ascomment"), 960 + k);
    // Scales the area by the set's ratio over the base ratio: ratio 0.5, area 3 and base 0.6 give
    // 2.5.
    if (m_hasRain && rain > kZero && rainBase > kZero) convOut(area(rain * a / rainBase), 380 + k);
    if (m_hasSewage && sewage > kZero && sewageBase > kZero) convOut(area(sewage * a / sewageBase), 400 + k);
    // A set without a rain ratio gets a written 0 here, unlike a missing set, whose column is not
    // touched.
    areaOut(rain > 0 ? area(a) : 0.0, 1668 + k);
    areaOut(sewageSet ? area(a) : 0.0, 1689 + k);
  }

  // ---- area-set texts (of the route's first span only, unless the web lists every span's) ----
  const bool everySpan = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_curWebId)) != nullptr &&
                         m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_curWebId))->GetSubAttributeInt(L"wbareasetflg", 0) != 0;
  for (const CAreaSet* set : sets) {
    if (!everySpan) {
      // Sets whose owning span is not found are dropped together with those of spans other than
      // number 1.
      const CSpan* owner = m_objMan->GetSpanObjectOriginal(static_cast<int32_t>(set->GetSpanId()));
      if (owner == nullptr || owner->GetSubAttributeInt(L"spno", 0) != 1) continue;
    }
    // Set 2 with an area of 1.5 and two digits becomes "2=1.50". Each set that passes the filter
    // gets its own entry, so two sets with the same number give two.
    WriteString(dw::FormatW(L"%d=%.*f", set->GetSubAttributeInt(L"asratiosetnum", 0), areaDigits,
                            area(set->GetSubAttributeDouble(L"asarea", 0))),
                1800);
    WriteString(set->GetSubAttribute(L"ascomment"), 1803);
  }

  // ---- runoff per hectare ----
  double total = 0.0;
  // The cumulative area handed to the runoff calculation is the converted rain area, rounded with
  // the calculation digits, if conversion is on, and a plain sum over the area-T sets if not.
  if (cur.GetConvArea() != 0)
    total = FRoundCol(caleOrLast.GetRareaRT(), cur.GetClacFig(L"cfarearfig"), cur.GetClacFig(L"cfarearmode"));
  else
    total = caleOrLast.getSumOfAreaT(caleOrLast.GetAreaTSet(), 2);
  double cq = 0.0, river = 0.0;
  caleOrLast.GetCQperHa(total, caleOrLast.GetTimeT(), caleOrLast.GetLenT(), &cq, &river, false);
  // The factor is applied once here, so the products with cq below, for the area sets and for the
  // area-T sets, follow the flow unit.
  if (m_flowInLiter) cq *= 1000.0;

  // ---- rain-equivalent areas by ratio set ----
  int largest = 0;
  for (const CAreaSet* set : sets) largest = std::max(largest, set->GetSubAttributeInt(L"asratiosetnum", 0));
  double E = 0.0, V = 0.0;
  // Sets sharing a number are merged here, unlike in the columns above: two sets numbered 3 with
  // areas 1.2 and 0.8 and a rain ratio of 0.5 give s = 2.0 and e = 1.0. With no sets largest stays
  // 0 and the loop does not run.
  for (int n = 1; n <= std::min(largest, kRatioSets); ++n) {
    double s = 0.0, rain = 0.0;
    bool any = false;
    for (const CAreaSet* set : sets) {
      if (set->GetSubAttributeInt(L"asratiosetnum", 0) != n) continue;
      const CPipeObject* ratios = RatioSet(n);
      if (ratios == nullptr) return false;
      s += set->GetSubAttributeDouble(L"asarea", 0);
      rain = ratios->GetSubAttributeDouble(L"rtrainratio", 0);
      any = true;
    }
    if (!any) continue;
    const double e = s * rain;
    // E and V add unrounded values and are rounded once when written, so they can differ in the
    // last digit from the sum of the texts.
    E += e;
    WriteString(dw::FormatW(L"%d=%.*f", n, arearDigits, arear(e)), 2065);
    const double v = s * cq;
    V += v;
    WriteString(dw::FormatW(L"%d=%.*f", n, arearDigits, arear(v)), 2068);
  }
  convOut(arear(E), 2064);
  convOut(arear(V), 2067);

  for (int k = 0; k < kRatioSets; ++k) {
    if (m_hasRain) convOut(m_areaT.setRainConv[k], 786 + k);
    if (m_hasSewage) convOut(m_areaT.setSewageConv[k], 806 + k);
  }

  double rainSets = 0.0, sewageSets = 0.0;
  for (const CAreaSet* set : sets) {
    const CPipeObject* ratios = RatioSet(set->GetSubAttributeInt(L"asratiosetnum", 0));
    if (ratios == nullptr) return false;
    // Rounded per set before adding, so the totals match the printed areas. A set with both a rain
    // and a sewage ratio counts in both totals.
    const double W = area(set->GetSubAttributeDouble(L"asarea", 0));
    if (ratios->GetSubAttributeDouble(L"rtrainratio", 0) > 0) rainSets += W;
    if (ratios->GetSubAttributeDouble(L"rtsewageratio", 0) + ratios->GetSubAttributeDouble(L"rtpopularatio", 0) > 0)
      sewageSets += W;
  }
  areaOut(rainSets, 1688);
  areaOut(sewageSets, 1709);

  // ---- area-T sets by ratio set, less what the listed routes upstream bring ----
  double UA[kRatioSets], UH[kRatioSets];
  // UA and UH hold no defined values until this call has zeroed and filled them.
  get_upmainroutearea(UA, UH);
  // Without a list the area-T columns are left unwritten and the record still succeeds.
  if (areaTSets != nullptr) {
    for (int k = 0; k < kRatioSets; ++k) {
      const auto found = std::find_if(areaTSets->begin(), areaTSets->end(), [k](const std::unique_ptr<CAreatset>& s) {
        return s->GetSubAttributeInt(L"atratiosetnum", 0) == k + 1;
      });
      if (found == areaTSets->end()) continue;
      const double a = area((*found)->GetSubAttributeDouble(L"atarea", 0));
      const double h = area(HouseOf(**found, L"athousel", L"athouser"));
      areaOut(a, 340 + k);
      areaOut(h, 360 + k);
      // Both sides are sums of rounded values, so the difference needs no rounding of its own: 5.0
      // here less 1.2 and 1.3 from upstream prints as 2.5.
      areaOut(a - UA[k], 1628 + k);
      areaOut(h - UH[k], 1648 + k);
      const CPipeObject* ratios = RatioSet(k + 1);
      if (ratios == nullptr) return false;
      areaOut(ratios->GetSubAttributeDouble(L"rtrainratio", 0) > 0 ? a : 0.0, 1710 + k);
      areaOut(ratios->GetSubAttributeDouble(L"rtsewageratio", 0) + ratios->GetSubAttributeDouble(L"rtpopularatio", 0) > 0 ? a : 0.0,
              1731 + k);
    }
    double Z = 0.0;
    // Walks the list itself and not the numbers 1 to 20, so higher numbers and repeated ones also
    // get their texts and count in Z.
    for (const auto& set : *areaTSets) {
      const int n = set->GetSubAttributeInt(L"atratiosetnum", 0);
      const CPipeObject* ratios = RatioSet(n);
      if (ratios == nullptr) return false;
      const double a = set->GetSubAttributeDouble(L"atarea", 0);
      WriteString(dw::FormatW(L"%d=%.*f", n, areaDigits, area(a)), 1801);
      WriteString(dw::FormatW(L"%d=%.*f", n, arearDigits, arear(ratios->GetSubAttributeDouble(L"rtrainratio", 0) * a)), 2066);
      const double z = cq * a;
      Z += z;
      WriteString(dw::FormatW(L"%d=%.*f", n, arearDigits, arear(z)), 2070);
    }
    convOut(arear(Z), 2069);
    double rainT = 0.0, sewageT = 0.0;
    for (const auto& set : *areaTSets) {
      const CPipeObject* ratios = RatioSet(set->GetSubAttributeInt(L"atratiosetnum", 0));
      if (ratios == nullptr) return false;
      const double a = area(set->GetSubAttributeDouble(L"atarea", 0));
      if (ratios->GetSubAttributeDouble(L"rtrainratio", 0) > 0) rainT += a;
      if (ratios->GetSubAttributeDouble(L"rtsewageratio", 0) + ratios->GetSubAttributeDouble(L"rtpopularatio", 0) > 0)
        sewageT += a;
    }
    areaOut(rainT, 1730);
    areaOut(sewageT, 1751);
  }
  return true;
}
