// The SPAN line of the classic layout: its order, the identification of the span (or route),
// its connections and manholes, and the area and population columns.
//
// Values "per unit" come from the span's calculation S in span unit and from the route's last
// span's calculation T in route unit (ClassicGroup::D). The line was begun by the group, so the
// columns of inflows without records of their own stand before its column 781.
#include <cmath>

#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_constants.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"

using dw::flowtable_constants::kRecordCodeColumn;
using dw::flowtable_constants::kZero;

using namespace dw::flowtable;

namespace {

// The pointers are borrowed: they stay good only while the list that owns the sets lives. A null
// list gives an empty vector rather than null, so WriteAreaset, which returns at once for a null
// pointer, still runs its loop over the numbers.
std::vector<const CAreaSet*> ClassicPlainSets(const CQtableOut::AreaSetList* sets) {
  std::vector<const CAreaSet*> out;
  if (sets == nullptr) return out;
  for (const auto& set : *sets) out.push_back(set.get());
  return out;
}

// The first set of the list whose number key is n; null when none.
template <class List>
auto ClassicFirstOfNumber(const List& sets, const wchar_t* key, int n) -> decltype(&**sets.begin()) {
  // Callers ask for the numbers 1 to 20, so a set numbered outside that range is not written, and
  // of two sets with the same number only the earlier one counts.
  for (const auto& set : sets)
    if (set->GetSubAttributeInt(key, 0) == n) return &*set;
  return nullptr;
}

}  // namespace

// Fills one SPAN line and stops with false at the first step that fails; columns written before
// that are not taken back here. The order matters: the area sets are gathered before the area
// columns, WriteSlant picks the spans for minC and maxC, and the design flow and velocities found
// on the way feed WriteDepth.
bool CQtableOut::OnRecordSpanOutput(ClassicGroup& g) {
  CDwflowtableResourceOverride guard;
  CSpanCale* S = g.S;
  const uint32_t routeId = g.route->GetObjectId();
  WriteString(L"SPAN", kRecordCodeColumn);
  if (m_viewerOut) {
    // The web and route ids are written only when the route changes, while the span ids below go
    // on each line.
    if (routeId != g.prevRouteId) {
      WriteInt(S->GetClacWebID(), 910);
      WriteInt(static_cast<int>(routeId), 911);
    }
    WriteInt(static_cast<int>(g.span->GetObjectId()), 912);
    WriteInt(static_cast<int>(g.span->GetUpperNodeId()), 914);
    // Columns 913 and 915 describe the span that closes the unit: the span itself in span unit,
    // the route's last span in route unit. Columns 912 and 914 stay with g.span in both cases.
    const CSpan* unit = m_spanUnit ? g.span : g.lastSpan;
    WriteInt(static_cast<int>(unit->GetObjectId()), 913);
    WriteInt(static_cast<int>(unit->GetUpperNodeId()), 915);
  }
  WriteString(S->GetWebname(), 873);
  // Only the first span of a route carries the route number and sub number; later lines put "-"
  // there but still count on in column 780.
  if (g.spanIndex == 1) {
    WriteString(GetKansenString(g.route->GetSubAttributeInt(L"rttype", 0), g.route->GetSubAttribute(L"routenum")), 1);
    WriteInt(g.spanIndex, 780);
    WriteString(g.route->GetSubAttribute(L"subnum"), 20);
  } else {
    WriteString(L"-", 1);
    WriteInt(g.spanIndex, 780);
    WriteString(L"-", 20);
  }
  WriteString(g.route->GetSubAttribute(L"rtcomment"), 905);
  WriteInt(g.route->GetSubAttributeInt(L"rttype", 0), 782);
  if (!WriteConnectnum(g.isLastSpan, routeId, g.route->GetConnectId(), g.connectText)) return false;
  if (!WriteFlowinRoutenum(m_webId, g.prevRouteId, routeId)) return false;
  WriteString((m_spanUnit ? g.span : g.lastSpan)->GetSubAttribute(L"spcommentf"), 906);
  if (!WriteManholeNoAndComment(true, g.span->GetUpperNodeId(), g.lastSpan->GetLowerNodeId(), 8, 907)) return false;
  if (!WriteManholeNoAndComment(false, g.span->GetLowerNodeId(), g.lastSpan->GetLowerNodeId(), 9, 908)) return false;

  // The area columns further down are built on this cumulative list, so without it the line is
  // given up here with a message to the user.
  if (S->GetAreaTSet() == nullptr || S->GetAreaTSet()->empty()) {
    ShowError(IDS_QT_NOT_CALCULATED);
    return false;
  }
  // Both lists are rebuilt for this line, or sets of an earlier route would be counted again.
  // routeAreaSets borrows objects from the object manager; routeAreaSetCopies owns its copies and
  // is filled only in route unit, where GetSewageRunoffParam needs an owning list.
  g.routeAreaSets.clear();
  g.routeAreaSetCopies.clear();
  for (int32_t id : g.routeSpanIds) {
    dw::IdList sets;
    // A span whose set list cannot be had is skipped and adds nothing; it does not fail the line.
    if (!m_objMan->GetAreaSetIdList(id, sets)) continue;
    for (int32_t setId : sets)
      if (const CAreaSet* set = m_objMan->GetAreaSetObjectOriginal(setId)) {
        g.routeAreaSets.push_back(set);
        if (!m_spanUnit) g.routeAreaSetCopies.push_back(std::make_unique<CAreaSet>(*set));
      }
  }
  if (m_isRural) {
    if (!WritePopulation(g)) return false;
  } else if (!WriteArea(g)) {
    return false;
  }
  // Number 1 goes to 720, 826 and 846, number 20 to 739, 845 and 865. The second and third blocks
  // touch at 845 and 846, so a limit above 20 would write into the neighbouring block.
  for (int n = 1; n <= 20; ++n) {
    WriteSheetDigits(m_areaT.inArea[n - 1], 720 + n - 1, L"area");
    WriteSheetDigits(m_areaT.inRainConv[n - 1], 826 + n - 1, L"area");
    WriteSheetDigits(m_areaT.inSewageConv[n - 1], 846 + n - 1, L"area");
  }
  WriteSheetDigits(m_areaT.inTotal, 783, L"area");

  if (!WriteLength(g)) return false;
  double designFlow = 0.0;
  if (!WriteQ(g, designFlow)) return false;
  std::wstring kind;
  if (!WriteSection(g.span, kind)) return false;
  // WriteSlant sets these to the spans at the two ends of the range; they must be known before
  // minC and maxC can be built.
  uint32_t minSpanId = 0;
  uint32_t maxSpanId = 0;
  if (!WriteSlant(S, routeId, g.span, minSpanId, maxSpanId)) return false;
  CSpanCale minC;
  CSpanCale maxC;
  // Frees both calculations on whichever return is taken below. It is declared after minC and
  // maxC, so it runs before they are destroyed, and before the two InitClassicCale calls, so a
  // failed start is released as well.
  struct Release {
    CSpanCale& a;
    CSpanCale& b;
    ~Release() {
      a.SpanCaleFree();
      b.SpanCaleFree();
    }
  } release{minC, maxC};
  if (!InitClassicCale(maxC, static_cast<int32_t>(maxSpanId))) return false;
  if (!InitClassicCale(minC, static_cast<int32_t>(minSpanId))) return false;
  double actual = 0.0;
  double actualMin = 0.0;
  double actualMax = 0.0;
  if (!WriteFlowVelocity(S, &minC, &maxC, g.span, actual, actualMin, actualMax)) return false;
  WriteSheetRounded(S->GetQu(), 77, L"qu");
  WriteSheetRounded(minC.GetQu(), 127, L"qu");
  WriteSheetRounded(maxC.GetQu(), 128, L"qu");
  if (!m_omitLevels && !WriteBottomAndGroundLevel(g, kind)) return false;
  if (!WriteDepth(S, &minC, &maxC, designFlow, actual, actualMin, actualMax)) return false;
  if (!WriteMarginratio(g, &minC, &maxC)) return false;
  // Route attribute 0 is new and 1 is existing; any other value is shown as planned.
  const int routeAttribute = g.route->GetSubAttributeInt(L"rtattrib", 0);
  WriteString(LoadFlowtableString(routeAttribute == 0   ? IDS_QT_ROUTE_NEW
                                  : routeAttribute == 1 ? IDS_QT_ROUTE_EXISTING
                                                        : IDS_QT_ROUTE_PLANNED),
              101);
  WriteString(LoadFlowtableString(g.span->GetSubAttributeInt(L"spattrib", 0) == 0 ? IDS_QT_SPAN_SINGLE
                                                                                  : IDS_QT_SPAN_SUBSIDIZED),
              144);
  if (!m_workText.empty()) WriteString(m_workText, 102);
  // In route unit this is the number of spans less one: a route of 3 spans writes 2, and a route
  // with a single span leaves the column blank.
  if (!m_spanUnit && g.routeSpanIds.size() >= 2) WriteInt(static_cast<int>(g.routeSpanIds.size()) - 1, 105);
  if (!WriteRatio(g)) return false;
  return WriteHydraulic(g);
}

// The text comes by value, so putting the kind of the connected route in front does not change the
// group's connectText. The connected route is looked up before the test for the last span, so a
// missing one fails the line for the other spans of the route too.
bool CQtableOut::WriteConnectnum(bool lastSpan, uint32_t routeId, uint32_t connectId, std::wstring text) {
  if (connectId != 0) {
    const CRoute* connected = m_objMan->GetRouteObjectOriginal(static_cast<int32_t>(connectId));
    if (connected == nullptr) return false;
    text = GetKansenString(connected->GetSubAttributeInt(L"rttype", 0), text);
  }
  // In span unit only the line of the route's last span names where the route goes on; in route
  // unit the one line always does.
  if (m_spanUnit && !lastSpan) return true;
  WriteString(text, 3);
  if (m_viewerOut) {
    dw::IdList next;
    // With more than one following route the others go to columns 916 to 918. The route of
    // connectId is passed over because column 3 already serves it, and it uses up no column;
    // whatever is left after 918 is dropped.
    if (get_NextRouteList(routeId, next) > 1) {
      int column = 916;
      for (int32_t id : next) {
        if (column > 918) break;
        if (static_cast<uint32_t>(id) == connectId) continue;
        const CRoute* route = m_objMan->GetRouteObjectOriginal(id);
        if (route == nullptr) return false;
        WriteString(GetKansenString(route->GetSubAttributeInt(L"rttype", 0), route->GetSubAttribute(L"routenum")),
                    column++);
      }
    }
  }
  return true;
}

bool CQtableOut::WriteFlowinRoutenum(uint32_t webId, uint32_t prevRouteId, uint32_t routeId) {
  // The routes flowing into this one, in the web's route order (kept for the run, so that a
  // group does not walk every route of the web).
  if (!EnsureRouteConnections(webId)) return false;
  const auto found = m_routesFlowingInto.find(static_cast<int32_t>(routeId));
  // No entry means that nothing flows in: the columns stay blank and the call still succeeds.
  if (found == m_routesFlowingInto.end()) return true;
  int column = 4;
  for (int32_t id : found->second) {
    // Four columns, 4 to 7, are available and further routes are dropped. The previous route is
    // skipped without using a column: with the list previous, B, C, B goes to 4 and C to 5.
    if (column > 7) break;
    if (static_cast<uint32_t>(id) == prevRouteId) continue;
    const CRoute* route = m_objMan->GetRouteObjectOriginal(id);
    if (route == nullptr) return false;
    WriteString(GetKansenString(route->GetSubAttributeInt(L"rttype", 0), route->GetSubAttribute(L"routenum")),
                column++);
  }
  return true;
}

bool CQtableOut::WriteManholeNoAndComment(bool upper, uint32_t nodeId, uint32_t lastNodeId, int numberColumn,
                                          int commentColumn) {
  const CNode* node = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(nodeId));
  if (node == nullptr) return false;
  std::wstring number = node->GetSubAttribute(L"mholeno");
  // A line in route unit ends at the foot of the route, so its lower number is that of the node
  // below the last span. The upper call does not use lastNodeId.
  if (!m_spanUnit && !upper) {
    const CNode* last = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(lastNodeId));
    if (last == nullptr) return false;
    number = last->GetSubAttribute(L"mholeno");
  }
  WriteString(number, numberColumn);
  WriteString(node->GetSubAttribute(L"ndcommentf"), commentColumn);
  return true;
}

// Writes areas of the unit, cumulative areas, converted areas and then the details by kind of
// sewer. The base ratio and type are fetched once here and handed on; without sewage they stay 0,
// and WriteAreaset does not use them then.
bool CQtableOut::WriteArea(ClassicGroup& g) {
  CSpanCale* S = g.S;
  CSpanCale* T = g.T;
  CSpanCale* D = g.D();
  double svBase = 0.0;
  int svType = 0;
  if (m_hasSewage) {
    S->GetSvRatioBase(&svBase);
    svType = S->GetSvType();
  }
  double area = 0.0;
  if (m_spanUnit)
    area = S->GetAreaAll();
  else
    S->GetRouteAreaAll(&area);
  // The writer returns the rounded figure, so the sum in column 880 agrees with what column 10
  // shows: at two digits, rounding to nearest, 1.234 shows as 1.23, and a mountArea of 2 gives
  // 3.23, not 3.234.
  area = WriteSheetRounded(area, 10, L"area");
  double t = m_spanUnit ? S->getSumOfAreaT(S->GetAreaTSet(), 0) : T->getSumOfAreaT(T->GetAreaTSet(), 0);
  t = WriteSheetRounded(t, 11, L"area");
  WriteSheetDigits(g.mountArea, 879, L"area");
  const double h = D->GetHareaT();
  // Column 15 is written only for a positive value, and its rounded figure is added to t, so
  // column 881 is the sum of columns 11 and 15 as shown.
  if (h > kZero) t += WriteSheetRounded(h, 15, L"area");
  WriteSheetDigits(area + g.mountArea, 880, L"area");
  WriteSheetDigits(t, 881, L"area");
  if (!m_omitAddArea && !WriteKanzanArea(g, SheetInt(L"sfarearfig"), SheetInt(L"sfarearmode"))) return false;
  WriteSheetDigits(getRainRatioByArea(D), 16, L"arear");
  const AreaSetPtrs spanSets = ClassicPlainSets(S->GetAreaSet());
  if (!WriteAreaset(S, m_spanUnit ? &spanSets : &g.routeAreaSets, svBase, svType, SheetInt(L"sfareafig"),
                    SheetInt(L"sfarearfig"), SheetInt(L"sfareamode")))
    return false;
  if (!WriteAreatset(m_spanUnit ? S->GetAreaTSet() : T->GetAreaTSet(), SheetInt(L"sfareafig"), SheetInt(L"sfareamode")))
    return false;
  if (m_hasRain && !WriteAreaRainType(g)) return false;
  if (m_hasSewage) WriteAreaSewageType(g, svBase);
  return true;
}

// Converted areas: column 12 for the unit itself and 13 for the cumulative value, each holding the
// rain figure if the sheet has rain and the sewage figure otherwise. Columns 17 and 18 give both
// cumulative figures in either case.
bool CQtableOut::WriteKanzanArea(ClassicGroup& g, int digits, int mode) {
  CSpanCale* S = g.S;
  CSpanCale* T = g.T;
  CSpanCale* D = g.D();
  double v = 0.0;
  if (m_spanUnit) {
    v = m_hasRain ? S->GetRareaR() : S->GetRareaS();
  } else {
    double convR = 0.0;
    double convS = 0.0;
    // Converts the sets of the whole route in one go. The sums are rounded afterwards, not set by
    // set: 1.24 and 1.24 at one digit, rounded to nearest, give 2.5, while rounding each first
    // would give 2.4.
    T->convertAreaSet(g.routeAreaSets, &convR, &convS);
    if (T->GetConvArea() != 0) {
      const int d = T->GetClacFig(L"cfarearfig");
      const int m = T->GetClacFig(L"cfarearmode");
      v = m_hasRain ? FRoundCol(GetConvertMountArea(S) + convR, d, m) : FRoundCol(convS, d, m);
    } else {
      v = m_hasRain ? convR : convS;
    }
  }
  // This form of WriteDouble rounds v in place, so the subtraction for column 882 starts from the
  // figure shown in column 12. Swapping the two lines would change the result.
  WriteDouble(v, 12, digits, mode);
  WriteDouble(v - g.mountConvArea, 882, digits);
  const double rt = FRoundCol(D->GetRareaRT(), digits, mode);
  const double st = FRoundCol(D->GetRareaST(), digits, mode);
  WriteDouble(m_hasRain ? rt : st, 13, digits);
  WriteDouble(rt - m_areaT.mountRainConv, 883, digits);
  WriteDouble(rt, 17, digits);
  WriteDouble(st, 18, digits);
  return true;
}

// Writes one column per ratio number in each block: number 3 uses 302 for area, 322 for houses,
// 382 for rain and 402 for sewage. A set whose number has no ratio set makes the call fail, since
// its converted areas cannot be found.
bool CQtableOut::WriteAreaset(CSpanCale* S, const AreaSetPtrs* sets, double svBase, int svType, int a, int r, int am) {
  (void)r;
  if (sets == nullptr) return true;
  double qrBase = 0.0;
  if (m_hasRain) S->GetQrRatioBase(&qrBase);
  for (int n = 1; n <= 20; ++n) {
    const CAreaSet* set = nullptr;
    for (const CAreaSet* s : *sets)
      if (s->GetSubAttributeInt(L"asratiosetnum", 0) == n) {
        set = s;
        break;
      }
    double A = 0.0;
    double houses = 0.0;
    double rain = 0.0;
    double sew = 0.0;
    if (set == nullptr) {
      // The viewer leaves an absent number blank, including its columns from 786 and 806. Other
      // output goes on with zeros for area and houses.
      if (m_viewerOut) continue;
    } else {
      A = set->GetSubAttributeDouble(L"asarea", 0);
      houses = set->GetSubAttributeDouble(L"ashouser", 0) + set->GetSubAttributeDouble(L"ashousel", 0);
      const CPipeObject* ratio = RatioSet(n);
      if (ratio == nullptr) return false;
      rain = ratio->GetSubAttributeDouble(L"rtrainratio", 0);
      sew = SewageRatioOf(*ratio, svType);
    }
    // The writer rounds its argument in place: each column gets a copy.
    auto rounded = [this, a, am](double v, int column) { WriteDouble(v, column, a, am); };
    rounded(A, 300 + n - 1);
    rounded(houses, 320 + n - 1);
    if (m_hasRain) {
      // The area is weighted by its ratio against the base: area 2.0, ratio 0.6 and base 0.5 give
      // 2.4. The test on the base also keeps the division away from zero.
      if (rain > kZero && qrBase > kZero) rounded(A * rain / qrBase, 380 + n - 1);
      WriteSheetDigits(m_areaT.setRainConv[n - 1], 786 + n - 1, L"arear");
    }
    if (m_hasSewage) {
      if (sew > kZero && svBase > kZero) rounded(A * sew / svBase, 400 + n - 1);
      WriteSheetDigits(m_areaT.setSewageConv[n - 1], 806 + n - 1, L"arear");
    }
  }
  return true;
}

// The cumulative counterpart of WriteAreaset, for areas and houses only. Number 20 ends at 359 and
// 379, just before the rain block that starts at 380.
bool CQtableOut::WriteAreatset(const AreaTSetList* sets, int a, int am) {
  if (sets == nullptr) return true;
  for (int n = 1; n <= 20; ++n) {
    const CAreatset* set = ClassicFirstOfNumber(*sets, L"atratiosetnum", n);
    if (set == nullptr && m_viewerOut) continue;
    double area = set != nullptr ? set->GetSubAttributeDouble(L"atarea", 0) : 0.0;
    double houses =
        set != nullptr ? set->GetSubAttributeDouble(L"athouser", 0) + set->GetSubAttributeDouble(L"athousel", 0) : 0.0;
    WriteDouble(area, 340 + n - 1, a, am);
    WriteDouble(houses, 360 + n - 1, a, am);
  }
  return true;
}

bool CQtableOut::WriteAreaRainType(ClassicGroup& g) {
  CSpanCale* S = g.S;
  CSpanCale* D = g.D();
  double t = GetTimeinSpan(S, g.T);
  // A negative time means that GetTimeinSpan has none to offer, so it is worked out from the path
  // times, which come in seconds and are shown in minutes.
  if (t < 0) {
    t = 0.0;
    if (m_spanUnit) {
      double seconds = 0.0;
      if (S->getPathTime(&seconds) != 0) t = seconds / 60.0;
    } else {
      double sum = 0.0;
      // In route unit a temporary calculation is built for each span and freed before its result
      // is tested, so a failure does not leave it behind. Rounding is applied to the sum: 90 s and
      // 150 s make 240 s, which is 4 minutes if RoundTime leaves it as it is.
      for (int32_t id : g.routeSpanIds) {
        CSpanCale state;
        const bool built = InitClassicCale(state, id);
        double seconds = 0.0;
        if (built) state.getPathTime(&seconds);
        state.SpanCaleFree();
        if (!built) return false;
        sum += seconds;
      }
      t = S->RoundTime(sum, S->GetClacFigMode(L"cftimemode"), S->GetTimeStep()) / 60.0;
      t = FRoundCol(t, S->GetClacFig(L"cftimefig"), S->GetClacFigMode(L"cftimemode"));
    }
  }
  WriteSheetRounded(t, 48, L"time");
  WriteSheetRounded(D->GetTimeT() / 60.0, 49, L"time");
  return WriteAreaRainQuantity(m_spanUnit ? g.span : g.lastSpan, *D, SheetInt(L"sfqrfig"), SheetInt(L"sfqrmode"),
                               S->GetClacFig(L"cfarearfig"), S->GetClacFig(L"cfarearmode"));
}

bool CQtableOut::WriteAreaRainQuantity(const CSpan* span, CSpanCale& C, int qf, int qm, int af, int am) {
  // With conversion on, the quantity rests on the converted area, rounded by the calculation's own
  // digits; otherwise on the plain cumulative sum.
  const double A = C.GetConvArea() != 0 ? FRoundCol(C.GetRareaRT(), af, am) : C.getSumOfAreaT(C.GetAreaTSet(), 2);
  const double Tt = C.GetTimeT();
  const double Lt = C.GetLenT();
  double u = 0.0;
  if (C.getCQperUnit(A, Tt, Lt, 2, &u) == 0) return false;
  double h = 0.0;
  double riverTime = 0.0;
  C.GetCQperHa(A, Tt, Lt, &h, &riverTime, false);
  const double Qa = h * A;
  double q = 0.0;
  C.getQrR(&q, 0);
  // The minimum is applied before the units are chosen, so columns 53, 2039 and 2040 show the same
  // flow.
  q = std::max(q, m_minQr);
  const double rain = UnitRainfall(span, &C, Tt);
  const double l = m_flowInLiter ? 1000.0 : 1.0;
  // Columns 51 to 53, 219 and 228 follow the sheet's flow unit, while 2037 to 2040 are fixed: the
  // plain value and the value times 1000. With h at 0.1 and A at 3, column 219 shows 0.3, or 300
  // in litres.
  const struct {
    int column;
    double value;
  } columns[] = {{51, u * l}, {2037, u}, {2038, u * 1000.0}, {52, h * l},    {219, Qa * l},
                 {53, q * l}, {2039, q}, {2040, q * 1000.0}, {228, rain * l}};
  for (const auto& c : columns) {
    // The writer rounds its argument in place and the table is const, so each value is copied
    // first.
    double v = c.value;
    WriteDouble(v, c.column, qf, qm);
  }
  return true;
}

bool CQtableOut::WriteAreaSewageType(ClassicGroup& g, double svBase) {
  CSpanCale* D = g.D();
  tagSEWAGERUNOFFPARAM p;
  GetSewageRunoffParam(m_spanUnit, *D, m_spanUnit ? g.S->GetAreaSet() : &g.routeAreaSetCopies,
                       m_spanUnit ? g.S->GetAreaTSet() : g.T->GetAreaTSet(), svBase, g.routeSpanIds, p);
  const double l = m_flowInLiter ? 1000.0 : 1.0;
  // The minimum is in the unscaled unit, so it is applied before the factor: a flow of 0 with a
  // minimum of 0.0001 shows as 0.1 in litres. The population is left out because it is not a flow.
  for (double* v : {&p.areaSewage, &p.areaSewageT, &p.popSewage, &p.popSewageT, &p.industrial, &p.industrialT,
                    &p.groundwater, &p.groundwaterT, &p.channel, &p.channelT})
    *v = std::max(*v, m_minQr) * l;
  WriteSheetRounded(p.areaSewage, 205, L"qr");
  WriteSheetRounded(p.areaSewageT, 206, L"qr");
  WriteSheetRounded(p.popSewage, 208, L"qr");
  WriteSheetRounded(p.popSewageT, 209, L"qr");
  WriteSheetRounded(p.industrial, 230, L"iratio");
  WriteSheetRounded(p.industrialT, 231, L"iratio");
  WriteSheetRounded(p.groundwater, 232, L"gratio");
  WriteSheetRounded(p.groundwaterT, 233, L"gratio");
  WriteSheetRounded(p.channel, 235, L"cratio");
  WriteSheetRounded(p.channelT, 236, L"cratio");
  if (p.population > kZero) WriteSheetRounded(p.population, 41, L"man");
  putMenT(g.S, g.T);
  return true;
}

// Writes the population by ratio number from column 420 and the total in column 42, rounded by the
// web's first sheet. Only sewage types 2 and 3 count; with other types, or with no cumulative
// area, nothing is written and the call still succeeds.
bool CQtableOut::putMenT(CSpanCale* S, CSpanCale* T) {
  dw::IdList sheets;
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  const CSheetfig* sheet = m_objMan->GetSheetfigObjectOriginal(sheets.front());
  if (sheet == nullptr || S == nullptr || T == nullptr || S->GetAreaTSet() == nullptr) return false;
  const bool roundBy = S->GetPopuRoundBy() != 0;
  const int mf = sheet->GetSubAttributeInt(L"sfmanfig", 0);
  const int mm = sheet->GetSubAttributeInt(L"sfmanmode", 0);
  double total = 0.0;
  if (S->getSumOfAreaT(S->GetAreaTSet(), 0) > kZero) {
    for (int n = 1; n <= 20; ++n) {
      const CAreatset* set = ClassicFirstOfNumber(*S->GetAreaTSet(), L"atratiosetnum", n);
      if (set == nullptr) continue;
      const double a = set->GetSubAttributeDouble(L"atarea", 0);
      const CPipeObject* ratio = RatioSet(n);
      if (ratio == nullptr) return false;
      const int svType = S->GetSvType();
      double p = ratio->GetSubAttributeDouble(L"rtpopularatio", 0) * a;
      if ((svType == 2 || svType == 3) && p > kZero) {
        if (roundBy) p = FRoundCol(p, S->GetClacFig(L"cfmanfig"), S->GetClacFig(L"cfmanmode"));
        p = FRoundCol(p, mf, mm);
        WriteDouble(p, 420 + n - 1, mf);
        total += p;
      }
    }
  }
  if (total > kZero) {
    // With roundBy set, the total is the sum of the rounded parts, so it matches the columns: 10.4
    // and 10.4 in whole numbers give 20. Otherwise getMenT replaces that sum with the
    // calculation's own total before rounding.
    if (!roundBy) (m_spanUnit ? S : T)->getMenT(&total);
    WriteDouble(FRoundCol(total, mf, mm), 42, mf);
  }
  return true;
}

// Stands in for WriteArea on rural sheets: houses by ratio number, then houses, people and
// inflowing people for the unit and cumulatively.
bool CQtableOut::WritePopulation(ClassicGroup& g) {
  CSpanCale* S = g.S;
  CSpanCale* T = g.T;
  CSpanCale* D = g.D();
  const AreaSetPtrs sets = ClassicPlainSets(S->GetAreaSet());
  for (int n = 1; n <= 20; ++n) {
    const CAreaSet* set = nullptr;
    for (const CAreaSet* s : sets)
      if (s->GetSubAttributeInt(L"asratiosetnum", 0) == n) {
        set = s;
        break;
      }
    if (set == nullptr && m_viewerOut) continue;
    double houses =
        set != nullptr ? set->GetSubAttributeDouble(L"ashouser", 0) + set->GetSubAttributeDouble(L"ashousel", 0) : 0.0;
    WriteDouble(houses, 320 + n - 1, 0, 0);
  }
  if (S->GetAreaTSet() != nullptr) {
    for (int n = 1; n <= 20; ++n) {
      const CAreatset* set = ClassicFirstOfNumber(*S->GetAreaTSet(), L"atratiosetnum", n);
      if (set == nullptr && m_viewerOut) continue;
      // Rounds to a whole number with halves going up. The extra 0.0001 catches halves that fall
      // slightly short: 2.49995 becomes 3.00005 and gives 3.
      const double houses = set != nullptr ? std::floor(set->GetSubAttributeDouble(L"athouser", 0) +
                                                        set->GetSubAttributeDouble(L"athousel", 0) + 0.5001)
                                           : 0.0;
      WriteDouble(houses, 360 + n - 1, 0);
    }
  }
  double houses = 0.0;
  double housesT = 0.0;
  double men = 0.0;
  if (m_spanUnit) {
    houses = S->getHouse();
    housesT = S->GetHouseT();
    S->getMenEach(&men, true);
  } else {
    // In route unit houses and people are gathered over the route's spans, while the cumulative
    // houses come from the last span, which already holds what lies above it.
    if (!GetRouteUnitPopulation(g.routeSpanIds, &houses, &men)) return false;
    housesT = T->GetHouseT();
  }
  double menT = 0.0;
  D->getMenT(&menT);
  WriteDouble(std::floor(houses + 0.5001), 39, 0);
  WriteDouble(std::floor(housesT + 0.5001), 40, 0);
  WriteSheetRounded(men, 41, L"man");
  WriteSheetRounded(menT, 42, L"man");
  double inMen = 0.0;
  if (m_spanUnit)
    S->getInMen(&g.writtenAreaInflows, &inMen);
  else
    T->getInMen(&g.areaInflows, &inMen);
  double inMenT = 0.0;
  D->getInMenT(&inMenT);
  // Inflowing population is shown only when there is some; otherwise columns 43 and 44 stay blank
  // rather than showing 0.
  if (inMen > 0) WriteSheetRounded(inMen, 43, L"man");
  if (inMenT > 0) WriteSheetRounded(inMenT, 44, L"man");
  return true;
}
