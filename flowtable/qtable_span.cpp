// The span record (code 4) of the CSV-plus layout: route, nodes and manholes, the downstream
// span, lengths, coordinates, gradients and attribute texts, the column groups in their fixed
// order, the area totals and the inflow columns.
//
// "Span or last" below is the current span when one row per span is written and the route's
// last span when one row per route is; R(x; stem) is x rounded by the sheet digits of the stem
// and printed with them.
#include "base/text/format.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kRecordCodeColumn;

using namespace dw::flowtable;

namespace {


// Three integers run together without a separator: the span's attribute, the route's attribute and
// the route's type. A null span counts as 0, so on a route with attribute 1 and type 0 it gives
// "010".
std::wstring Attributes(const CPipeObject* span, const CPipeObject& route) {
  return dw::FormatW(L"%d%d%d", span != nullptr ? span->GetSubAttributeInt(L"spattrib", 0) : 0,
                     route.GetSubAttributeInt(L"rtattrib", 0), route.GetSubAttributeInt(L"rttype", 0));
}

}  // namespace

// Writes the fields of one record but does not end the line itself. It needs a current span, a
// current route and both calculations, and returns false before the first field when one is
// missing. A column group that fails later also returns false, with the earlier fields already
// handed to the file; output_csvplus discards the whole table when output_record reports failure.
bool CQtableOut::output_record_span(bool lastSpan) {
  CDwflowtableResourceOverride guard;
  if (m_curSpan == nullptr || m_curRoute == nullptr || !m_curCale || !m_lastCale) return false;
  // m_lastSpan is not part of the check above, so this pointer can be null when one row per route
  // is written. Each use below tests it and falls back to an empty text, 0.0 or node id 0.
  const CSpan* spanOrLast = m_spanUnit ? m_curSpan : m_lastSpan;
  CSpanCale& caleOrLast = m_spanUnit ? *m_curCale : *m_lastCale;
  // The stem picks two keys of the sheet digits record: "ph" reads sfphfig for the digits and
  // sfphmode for the rounding mode. The same digits key goes to WriteDouble2, so the printed
  // decimals match the rounding.
  auto R = [this](double value, int column, const wchar_t* stem) {
    const std::wstring fig = std::wstring(L"sf") + stem + L"fig";
    const std::wstring mode = std::wstring(L"sf") + stem + L"mode";
    return WriteDouble2(FRoundColF(value, fig.c_str(), mode.c_str(), true), column, fig.c_str());
  };
  // Puts a route number in parentheses, "12" to "(12)", when main and sub routes are told apart
  // and the route's type is 0. It reads the type from the route passed in, because the connecting
  // routes have no calculation at hand here.
  auto wrapped = [this](const CRoute& route, const std::wstring& number) {
    return m_isMainSub && route.GetSubAttributeInt(L"rttype", 0) == 0 ? L"(" + number + L")" : number;
  };

  // ---- head ----
  const int spanNo = m_curSpan->GetSubAttributeInt(L"spno", 0);
  const std::wstring routeNum = m_curRoute->GetSubAttribute(L"routenum");
  WriteInt(4, kRecordCodeColumn);
  WriteString(m_curSpan->GetSubAttribute(L"spsecrecname"), 925);
  WriteString(m_curCale->GetWebname(), 873);
  WriteInt(m_disposalType, 924);
  // Sheet kind 1 repeats the plain route number in every row. The other kinds print it only in the
  // row of span number 1 and put "-" in the rows after it; the sub number in column 20 follows the
  // same rule.
  if (m_sheetKind == 1)
    WriteString(routeNum, 1);
  else if (spanNo == 1)
    WriteString(GetKansenString(m_curCale->GetType(), routeNum), 1);
  else
    WriteString(L"-", 1);
  WriteString(m_sheetKind == 1 || spanNo == 1 ? m_curRoute->GetSubAttribute(L"subnum") : std::wstring(L"-"), 20);
  WriteString(m_curRoute->GetSubAttribute(L"rtcomment"), 905);
  WriteInt(m_curCale->GetType(), 782);
  const std::wstring connectNum = m_curRoute->GetSubAttribute(L"connectnum");
  // The connecting route belongs to the end of a route, so it is written in a route row or in the
  // row of the last span. Between those, sheet kind 1 still repeats the number, while the other
  // kinds leave column 3 out of the record.
  if (!m_spanUnit || lastSpan) {
    // A connect id of 0 means that no route follows. Then, or when the id finds no route, the
    // stored connect number is printed without parentheses.
    const CRoute* next = m_curRoute->GetConnectId() != 0
                             ? m_objMan->GetRouteObjectOriginal(static_cast<int32_t>(m_curRoute->GetConnectId()))
                             : nullptr;
    WriteString(next != nullptr ? wrapped(*next, connectNum) : connectNum, 3);
  } else if (m_sheetKind == 1) {
    WriteString(connectNum, 3);
  }
  WriteString(Attributes(m_curSpan, *m_curRoute), 1790);

  // Routes flowing into this one, at most four, in the web's route order; the route of the
  // previous group is never among them.
  int inflowing = 0;
  // The map is keyed by the receiving route. A route that nothing joins has no entry, and the loop
  // then runs over an empty list.
  const auto joining = m_routesByConnect.find(m_curRouteId);
  for (int32_t id : joining != m_routesByConnect.end() ? joining->second : dw::IdList{}) {
    // Only routes that were written are counted, so skipped ids leave no gap: numbers fill columns
    // 4 to 7 from the left, and the attribute digits of the same route go to the matching column
    // of 1791 to 1794.
    if (inflowing == 4) break;
    if (static_cast<uint32_t>(id) == m_prevRouteId) continue;
    const CRoute* route = m_objMan->GetRouteObjectOriginal(id);
    if (route == nullptr) continue;
    const std::wstring number = route->GetSubAttribute(L"routenum");
    WriteString(m_sheetKind == 1 ? number : wrapped(*route, number), 4 + inflowing);
    // A route without spans has no last span to take the attribute digits from: its column is
    // left out rather than read from nothing.
    dw::IdList spans;
    m_objMan->GetSortSpanInRoute(id, spans, false);
    if (const CSpan* last = spans.empty() ? nullptr : m_objMan->GetSpanObjectOriginal(spans.back()))
      WriteString(Attributes(last, *route), 1791 + inflowing);
    ++inflowing;
  }
  WriteString(spanOrLast != nullptr ? spanOrLast->GetSubAttribute(L"spcommentf") : std::wstring(), 906);

  // ---- nodes and manholes ----
  auto node = [this](const CNode* n, int number, int comment, int code, int station) {
    // A missing node still passes four empty texts, which WriteString prints as empty fields
    // unless the viewer output is on. A missing manhole differs: its four columns are left out
    // altogether.
    WriteString(n != nullptr ? n->GetSubAttribute(L"mholeno") : std::wstring(), number);
    WriteString(n != nullptr ? n->GetSubAttribute(L"ndcommentf") : std::wstring(), comment);
    WriteString(n != nullptr ? n->GetSubAttribute(L"manholecode") : std::wstring(), code);
    WriteString(n != nullptr ? n->GetSubAttribute(L"ndstationno") : std::wstring(), station);
  };
  auto manhole = [this](const CManHole* m, int name, int height, int minus, int maker) {
    if (m == nullptr) return;
    WriteString(m->GetSubAttribute(L"mhname"), name);
    WriteDouble(m->GetSubAttributeDouble(L"mhheight", 0), height, 4);
    WriteDouble(m->GetSubAttributeDouble(L"mhoutminus", 0), minus, 4);
    WriteString(m->GetSubAttribute(L"mhmaker"), maker);
  };
  // The upper end comes from the current span in both row modes, the lower end from the span or
  // last. A route row therefore reaches from the current span's upper node to the lower node of
  // the route's last span.
  const CNode* upper = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(m_curSpan->GetUpperNodeId()));
  node(upper, 8, 907, 940, 945);
  manhole(get_manhole(upper), 939, 941, 942, 943);
  const uint32_t lowerId = spanOrLast != nullptr ? spanOrLast->GetLowerNodeId() : 0;
  const CNode* lower = m_objMan->GetNodeObjectOriginal(static_cast<int32_t>(lowerId));
  node(lower, 9, 908, 946, 947);
  manhole(get_manhole(lower), 948, 949, 950, 951);

  // ---- the downstream span ----
  dw::IdList atLower;
  // Of the spans listed at the lower node, only those that start there lie downstream. The first
  // whose section get_danmen can describe fills the four columns and ends the search; if none
  // qualifies, the columns are absent from the record.
  if (lowerId != 0 && m_objMan->GetConnectALlSpanToNode(static_cast<int32_t>(lowerId), atLower)) {
    for (int32_t id : atLower) {
      const CSpan* below = m_objMan->GetSpanObjectOriginal(id);
      std::wstring key, size, extra, plane;
      if (below == nullptr || below->GetUpperNodeId() != lowerId || !get_danmen(below, 2, key, size, extra, plane))
        continue;
      WriteString(size, 1757);
      R(caleOrLast.getSpanHighHeightLower(0), 1758, L"ph");
      // The step is scaled before it is rounded: 0.05 becomes 5 when steps are shown in
      // centimetres. Both units use the digits of the same stem, so the setting has to suit the
      // unit chosen.
      const double step = caleOrLast.getLowerStep(false);
      R(m_stepInCm ? step * 100.0 : step, 1759, L"ph");
      R(below->GetSubAttributeDouble(L"mwhigh", 0), 1789, L"dh");
      break;
    }
  }

  // ---- lengths, coordinates, sub-section diameter ----
  double routeLength = 0.0;
  // The route length is needed twice: always in column 909, and in column 45 when a row stands for
  // a route. Column 45 also changes its digits key with the row mode, spanlen for a span and
  // routelen for a route.
  m_curCale->GetRouteLen(&routeLength);
  if (m_spanUnit)
    R(m_curCale->GetSpanLen(), 45, L"spanlen");
  else
    R(routeLength, 45, L"routelen");
  R(routeLength, 909, L"routelen");
  R(caleOrLast.GetLenT(), 46, L"addlen");
  R(m_curCale->GetOutMinus(), 953, L"spanlen");
  R(caleOrLast.GetInMinus(), 954, L"spanlen");
  // The start point is that of the current span and the end point that of the span or last.
  // Coordinates are printed with 13 decimals and do not pass through the sheet's rounding.
  WriteDouble(m_curSpan->GetSubAttributeDouble(L"csx", 0), 1781, 13);
  WriteDouble(m_curSpan->GetSubAttributeDouble(L"csy", 0), 1782, 13);
  WriteDouble(spanOrLast != nullptr ? spanOrLast->GetSubAttributeDouble(L"cex", 0) : 0.0, 1783, 13);
  WriteDouble(spanOrLast != nullptr ? spanOrLast->GetSubAttributeDouble(L"cey", 0) : 0.0, 1784, 13);
  WriteDouble(caleOrLast.GetSubSecFai(), 955, 4);

  if (!output_record_danmen(lastSpan)) return false;

  // ---- gradients: per mille, per cent, ratio ----
  auto gradient = [&](double g, int perMille, int perCent, int ratio) {
    // The value arrives in per mille: 5 gives 5, 0.5 and 0.005. Each form is rounded from the
    // unrounded value, so the error of one does not carry into the next, and all three share the
    // digits of "sl".
    R(g, perMille, L"sl");
    R(g * 0.1, perCent, L"sl");
    R(g * 0.001, ratio, L"sl");
  };
  gradient(m_curCale->GetSlant(), 73, 1761, 1762);
  gradient(m_curCale->GetSubSlant(), 890, 1769, 1770);
  double g = 0.0;
  m_curCale->getRouteMinGradient(&g, false);
  gradient(g, 120, 1763, 1764);
  // Set back to zero before each query, so that a call which leaves it untouched prints 0 and not
  // the gradient of the query before.
  g = 0.0;
  m_curCale->getRouteAveGradient(&g, 0, false);
  gradient(g, 122, 1767, 1768);
  g = 0.0;
  m_curCale->getRouteMaxGradient(&g, false);
  gradient(g, 121, 1765, 1766);

  // ---- attribute texts and span count ----
  const int routeAttribute = m_curRoute->GetSubAttributeInt(L"rtattrib", 0);
  // 0 is new and 1 is existing; every other value is printed as planned. The span text below
  // treats 0 as single and any other value as subsidized.
  WriteString(LoadFlowtableString(routeAttribute == 0   ? IDS_QT_ROUTE_NEW
                                  : routeAttribute == 1 ? IDS_QT_ROUTE_EXISTING
                                                        : IDS_QT_ROUTE_PLANNED),
              101);
  WriteString(LoadFlowtableString(m_curSpan->GetSubAttributeInt(L"spattrib", 0) == 0 ? IDS_QT_SPAN_SINGLE
                                                                                     : IDS_QT_SPAN_SUBSIDIZED),
              144);
  // Written only in route rows of two or more spans, and one less than their number: a route of
  // four spans gives 3, and a route of one span has no column 105.
  if (!m_spanUnit && m_routeSpanIds.size() >= 2) WriteInt(static_cast<int>(m_routeSpanIds.size()) - 1, 105);

  // ---- column groups, in their fixed order ----
  if (!output_record_vqu(lastSpan)) return false;
  // Leaving the level columns out is a setting, not a failure, so the record goes on with the next
  // group. For sheet kind 1 output_csvplus clears the setting, and the levels are always
  // attempted.
  if (!m_omitLevels && !output_record_hi(lastSpan)) return false;
  // A rural table has one area group of its own. The others have the common group first, then rain
  // and sewage, each only where the table carries that kind of water.
  if (m_isRural) {
    if (!output_record_areasyuhi(lastSpan)) return false;
  } else {
    if (!output_record_area(lastSpan)) return false;
    if (m_hasRain && !output_record_arearain(lastSpan)) return false;
    if (m_hasSewage && !output_record_areasewage(lastSpan)) return false;
  }
  // All twenty slots are written, zeros included; slot 3 goes to columns 723, 829 and 849. The
  // ranges 826 to 845 and 846 to 865 touch, so a larger slot count would run into the next range.
  for (int k = 0; k < 20; ++k) {
    WriteDouble2(m_areaT.inArea[k], 720 + k, L"sfareafig");
    WriteDouble2(m_areaT.inRainConv[k], 826 + k, L"sfareafig");
    WriteDouble2(m_areaT.inSewageConv[k], 846 + k, L"sfareafig");
  }
  WriteDouble2(m_areaT.inTotal, 783, L"sfareafig");
  for (int k = 0; k < 20; ++k) {
    // The outflow side uses the same slots: slot 3 goes to 1923, 1983 and 2003. Here too the rain
    // range ends at 1999, directly before the sewage range.
    WriteDouble2(m_areaT.outArea[k], 1920 + k, L"sfareafig");
    WriteDouble2(m_areaT.outRainConv[k], 1980 + k, L"sfareafig");
    WriteDouble2(m_areaT.outSewageConv[k], 2000 + k, L"sfareafig");
  }
  WriteDouble2(m_areaT.outTotal, 2034, L"sfareafig");
  if (!output_record_Q(lastSpan)) return false;
  // Water levels need both the output setting and a calculation flag of 1 on this span; without
  // either, the group is skipped and the record continues. The group after it exists only for
  // disposal types 4 and 5.
  if (m_waterLevelOut && m_curCale->GetMwCalcFlg() == 1 && !output_record_mw(lastSpan)) return false;
  if ((m_disposalType == 4 || m_disposalType == 5) && !output_record_vac(lastSpan)) return false;

  // ---- inflow and outflow columns ----
  m_workText.clear();
  auto mine = [this](int32_t spanReference) {
    // A route row collects the inflows and outflows of the whole route, a span row only those that
    // name the current span.
    return !m_spanUnit || static_cast<uint32_t>(spanReference) == m_curSpanId;
  };
  // Column 102 takes the first out text of the record, unless that kind has records of its own.
  auto firstOutText = [this](const std::wstring& outText, bool ownRecords) {
    // The first text that is not empty holds the place for the rest of the record, even when its
    // kind has records of its own. Then column 102 stays out: an area inflow text "A" with own
    // records also keeps a later fixed inflow text "B" from column 102.
    if (!m_workText.empty()) return;
    m_workText = outText;
    if (!m_workText.empty() && !ownRecords) WriteString(m_workText, 102);
  };
  auto inflowText = [this](const std::wstring& text, bool ownRecords, int column) {
    // Each kind has its own column here, and the column is repeated within the record when several
    // inflows of that kind carry a text.
    if (!text.empty() && !ownRecords) WriteString(text, column);
  };
  // Flows are stored in cubic metres and multiplied by 1000 for litres: 0.012 prints as 12.
  const double f = m_flowInLiter ? 1000.0 : 1.0;

  for (const CAreaInq* inflow : *m_curCale->GetAreaInq()) {
    if (!mine(inflow->GetSubAttributeInt(L"arspanid", 0))) continue;
    const std::wstring out = inflow->GetSubAttribute(L"arouttext");
    const std::wstring section = inflow->GetSubAttribute(L"arsecrecname");
    firstOutText(GetOutText(out, section), m_areaInflowRec);
    if (!output_record_areainq(inflow, 1)) return false;
    inflowText(get_inqouttext(out, section), m_areaInflowRec, 920);
  }
  for (const CAreaOutq* outflow : *m_curCale->GetAreaOutq()) {
    if (!mine(outflow->GetSubAttributeInt(L"aospanid", 0))) continue;
    const std::wstring out = outflow->GetSubAttribute(L"aoouttext");
    const std::wstring section = outflow->GetSubAttribute(L"aosecrec");
    firstOutText(GetOutText(out, section), m_areaOutflowRec);
    if (!output_record_areaoutq(outflow, 1)) return false;
    inflowText(get_inqouttext(out, section), m_areaOutflowRec, 2033);
  }
  for (const CFixInq* inflow : *m_curCale->GetlstFixInq()) {
    if (!mine(inflow->GetSubAttributeInt(L"fxspanid", 0))) continue;
    const std::wstring out = inflow->GetSubAttribute(L"fxouttext");
    const std::wstring section = inflow->GetSubAttribute(L"fxsecrecname");
    firstOutText(GetOutText(out, section), m_fixInflowRec);
    const double q = inflow->GetSubAttributeDouble(L"fxinq", 0);
    // The same flow per second and per hour: 0.002 in litres gives 2 and 7200. Both are rounded
    // from the stored value, not one from the other.
    R(q * f, 2060, L"qr");
    R(q * 3600.0 * f, 2062, L"qr");
    inflowText(get_inqouttext(out, section), m_fixInflowRec, 921);
  }
  const uint32_t upperNode = m_curSpan->GetUpperNodeId();
  for (const CIcpInq* inflow : *m_curCale->GetlstIcpInq()) {
    // This kind of inflow hangs on a node and not on a span, so a span row takes those at the
    // upper node of its span.
    if (m_spanUnit && static_cast<uint32_t>(inflow->GetNodeID()) != upperNode) continue;
    // The section comes from another span, looked up through the inflow. When there is none the
    // section name is empty, which matters only to texts that hold the section placeholder.
    const int32_t lowSpan = m_objMan->GetIcpinqLowinvSpanID(static_cast<int32_t>(inflow->GetObjectId()));
    const CSpan* low = lowSpan != 0 ? m_objMan->GetSpanObjectOriginal(lowSpan) : nullptr;
    const std::wstring out = inflow->GetSubAttribute(L"icouttext");
    const std::wstring section = low != nullptr ? low->GetSubAttribute(L"spsecrecname") : std::wstring();
    firstOutText(GetOutText(out, section), m_icpInflowRec);
    R(inflow->GetSubAttributeDouble(L"icinq", 0) * f, 2063, L"qr");
    inflowText(get_inqouttext(out, section), m_icpInflowRec, 2052);
  }
  for (const COutq* outflow : *m_curCale->GetlstOutq()) {
    if (!mine(outflow->GetSubAttributeInt(L"oqspanid", 0))) continue;
    const std::wstring out = outflow->GetSubAttribute(L"oqouttext");
    const std::wstring section = outflow->GetSubAttribute(L"oqsecrecname");
    firstOutText(GetOutText(out, section), m_fixOutflowRec);
    R(outflow->GetSubAttributeDouble(L"oqoutq", 0) * f, 2061, L"qr");
    inflowText(get_inqouttext(out, section), m_fixOutflowRec, 922);
  }
  // These inflows take no part in column 102 and have no setting for own records. Their text goes
  // to column 923 as stored, with no section put in.
  for (const CMountInq* inflow : *m_curCale->GetlstMountInq()) {
    if (!mine(inflow->GetSubAttributeInt(L"mtspanid", 0))) continue;
    if (!output_record_mountinq(inflow, 1)) return false;
    const std::wstring out = inflow->GetSubAttribute(L"mtouttext");
    if (!out.empty()) WriteString(out, 923);
  }
  WriteDouble2(m_areaT.mountRainConv, 785, L"sfarearfig");
  return true;
}
