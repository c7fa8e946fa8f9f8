// The second half of the classic SPAN line: lengths, flows (planned sewage, design flow, total
// flow with margin, infiltration, inflow and outflow volumes, flows of the area totals by ratio
// set), the section, slopes, velocities and capacities of the span and of the route's flattest
// and steepest spans, levels, covers and depths, water depths, capacity margins, ratios and the
// hydraulic grade line and vacuum figures.
//
// (l) below: x 1000 when flows are listed in litres ("sheetqrfig").
#include <algorithm>
#include <cmath>

#include "flowtable/qtable_constants.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/gradient_stats.h"
#include "solver/span/span_cale.h"

using dw::flowtable_constants::kZero;

namespace {

// The margin figures stand at this value when there is no flow to compare with.
constexpr double kNoMargin = 1000000.0;

}  // namespace

// Adds up the stored lengths of the route's spans; an id without a span object adds nothing.
// Column 45 follows the span or route unit of the table, while 909 takes the route sum in both
// cases. Spans of 30 and 40 give 70 before rounding.
bool CQtableOut::WriteLength(ClassicGroup& g) {
  double routeLen = 0.0;
  for (int32_t id : g.routeSpanIds)
    if (const CSpan* span = m_objMan->GetSpanObjectOriginal(id))
      routeLen += span->GetSubAttributeDouble(L"splength", 0);
  if (m_spanUnit)
    WriteSheetRounded(g.S->GetSpanLen(), 45, L"spanlen");
  else
    WriteSheetRounded(routeLen, 45, L"routelen");
  WriteSheetRounded(routeLen, 909, L"routelen");
  WriteSheetRounded(g.D()->GetLenT(), 46, L"addlen");
  return true;
}

// Writes the flows and hands designFlow back to the caller, which is the flow WriteDepth expects.
// It fails only when the population of a rural route cannot be found; designFlow is then still 0
// and the columns from 67 on are not written.
bool CQtableOut::WriteQ(ClassicGroup& g, double& designFlow) {
  CSpanCale* S = g.S;
  CSpanCale* D = g.D();
  designFlow = 0.0;
  double X = 0.0;
  const double l = m_flowInLiter ? 1000.0 : 1.0;
  AreaSetList* sets = m_spanUnit ? S->GetAreaSet() : &g.routeAreaSetCopies;
  if (m_hasSewage) {
    double s = 0.0;
    D->getQrS(&s, 0);
    s = std::max(s, m_minQr);
    WriteSheetRounded(s * l, 54, L"qr");
    // Columns 2041 and 2042 do not follow l: a flow of 0.0125 gives 0.0125 and 12.5 before
    // rounding, whichever unit the table lists.
    WriteSheetRounded(s, 2041, L"qr");
    WriteSheetRounded(s * 1000.0, 2042, L"qr");
    // The outflow can exceed everything that comes in, so the balance is held at the minimum flow.
    // With 0.010 + 0.002 - 0.015 the result is -0.003, and m_minQr is used instead.
    X = std::max(s + S->GetQin() + S->GetIcpQin() - S->GetQout(), m_minQr);
    WriteSheetRounded(X * l, 55, L"qr");
  }
  // The result is dropped on purpose of flow: when the style has no usable method the columns by
  // ratio set stay unwritten and the rest of the line goes on.
  putAreaSetT(S, g.span->GetSubAttribute(L"calcstylename"));
  if (m_hasSewage) GetSewageRunoffParam2(m_spanUnit, *D, sets, g.routeSpanIds, X);
  if (m_isRural) {
    double men = 0.0;
    if (m_spanUnit) {
      S->getMenEach(&men, true);
    } else if (!GetRouteUnitPopulation(g.routeSpanIds, nullptr, &men)) {
      return false;
    }
    // The head count is rounded before it is multiplied, so the flow belongs to the rounded count.
    // With keys for whole numbers, 100.4 persons count as 100.
    men = FRoundColF(men, L"cfmanfig", L"cfmanmode", false);
    X = std::max(S->getSewagePerManSec() * men, m_minQr);
  }
  const wchar_t* stem = m_disposalType == 3 ? L"multisq" : L"qr";
  // The value is rounded with the calculation keys first and the sheet keys are applied on
  // writing. The hourly column starts from the rounded value: 0.0125 rounded up to 0.013 gives
  // 46.8 per hour, not 45.
  const double Xr = FRoundCol(X, S->GetClacFig(std::wstring(L"cf") + stem + L"fig"),
                              S->GetClacFig(std::wstring(L"cf") + stem + L"mode"));
  double qa = D->GetQrAll(false);
  const double room = D->getSectRoomRatio();
  double qa1 = D->GetQrAll(true);
  const double pene = D->GetPene();
  const double upPene = D->GetUpPene();
  const double peneT = D->GetPeneT();
  const double spanPene = D->cal_spanpene();
  const double nodePene = D->cal_nodepene();
  const double inc1 = D->GetIncrq1val();
  const double inc2 = D->GetIncrq2val();
  const double qaT = D->GetQrAllT();
  // The margin comes before the minimum below. With a minimum of 0.001 and a ratio of 1.2, a flow
  // of 0.0005 becomes 0.0006 and is then raised to 0.001; the other order would give 0.0012.
  if (m_qrAllMargin) {
    qa *= room;
    qa1 *= room;
  }
  // designFlow leaves this method unrounded and without the factor l, because WriteDepth divides
  // it by a velocity to get an area. Scaling it here would make that area 1000 times too large.
  designFlow = std::max(qa, m_minQr);
  qa1 = std::max(qa1, m_minQr);

  WriteSheetRounded(Xr * l, 67, L"qr");
  WriteSheetRounded(Xr * l * 3600.0, 147, L"qr");
  WriteSheetDigits(designFlow * l, 68, L"qr");
  WriteSheetDigits(designFlow * l * 3600.0, 148, L"qr");
  WriteSheetRounded(designFlow, 2043, L"qr");
  WriteSheetRounded(designFlow * 1000.0, 2044, L"qr");
  WriteSheetRounded(qaT * inc1, 2045, L"qr");
  WriteSheetRounded(qaT * inc1 * 1000.0, 2046, L"qr");
  WriteSheetRounded(qaT, 2047, L"qr");
  WriteSheetRounded(qaT * 1000.0, 2048, L"qr");
  WriteSheetDigits(qa1 * l, 870, L"qr");
  // Column 876 adds the two values as rounded for 867 and 868, so the printed sum matches its
  // printed parts. At three decimals, 0.0014 and 0.0014 show as 0.001 each and add up to 0.002,
  // where the raw sum would round to 0.003.
  const double peneR = WriteSheetRounded(pene, 867, L"qr");
  const double upPeneR = WriteSheetRounded(upPene, 868, L"qr");
  WriteSheetDigits(peneR + upPeneR, 876, L"qr");
  WriteSheetRounded(peneT, 869, L"qr");
  WriteSheetRounded(spanPene, 871, L"qr");
  WriteSheetRounded(nodePene, 872, L"qr");
  WriteSheetRounded(m_areaT.peneSum, 874, L"qr");
  WriteSheetRounded(m_areaT.upPeneSum, 875, L"qr");
  WriteSheetDigits(S->GetRtpeneconi(), 878, L"qr");
  WriteSheetDigits(S->GetRtpeneconh(), 877, L"qr");
  WriteSheetDigits(inc1, 2035, L"qr");
  WriteSheetDigits(inc2, 2036, L"qr");

  const uint32_t routeId = g.route->GetObjectId();
  const uint32_t spanId = g.span->GetObjectId();
  // When the fixed inflows have the record flag set, columns 69 and 149 are left alone here. The
  // test uses the absolute value, so a negative volume is written and one near zero leaves the
  // columns unwritten. The next two blocks follow the same rule.
  if (!m_fixInflowRec) {
    const double v = getQinVol(routeId, spanId);
    if (std::fabs(v) > kZero) {
      WriteSheetRounded(v * l, 69, L"qr");
      WriteSheetRounded(v * l * 3600.0, 149, L"qr");
    }
  }
  if (!m_icpInflowRec) {
    const double v = getIcpQinVol(routeId, spanId);
    if (std::fabs(v) > kZero) WriteSheetRounded(v * l, 2050, L"qr");
  }
  if (!m_fixOutflowRec) {
    const double v = getQoutVol(routeId, spanId);
    if (std::fabs(v) > kZero) WriteSheetRounded(v * l, 115, L"qr");
  }
  // These three totals come from D and do not depend on the record flags tested above.
  if (const double v = D->GetQin(); std::fabs(v) > kZero) WriteSheetRounded(v * l, 70, L"qr");
  if (const double v = D->GetIcpQin(); std::fabs(v) > kZero) WriteSheetRounded(v * l, 2051, L"qr");
  if (const double v = D->GetQout(); std::fabs(v) > kZero) WriteSheetDigits(v * l, 116, L"qr");
  return true;
}

// Splits the accumulated areas by ratio set and writes the flow of each set in its own column. A
// false return can come after some columns are written, since a missing ratio set stops the loop
// where it stands; WriteQ ignores the result.
bool CQtableOut::putAreaSetT(CSpanCale* S, const std::wstring& calcStyleName) {
  if (S == nullptr || S->GetAreaTSet() == nullptr) return false;
  dw::IdList sheets;
  // The list serves only as a test that the web has a sheet record; its ids are not used
  // afterwards.
  if (!m_objMan->GetSheetfigIdList(static_cast<int32_t>(m_webId), sheets) || sheets.empty()) return false;
  std::wstring kind;
  const int32_t id = m_objMan->GetFuncRecId(calcStyleName, kind);
  if (id == 0) return false;
  // Flow per person and second of the style's sewage method.
  auto perPerson = [this](const std::wstring& k, int32_t recordId, double& q) {
    const CPipeObject* record = GetMethodRecord(k, static_cast<uint32_t>(recordId));
    q = 0.0;
    // Dividing by the 86400 seconds of a day turns the record's daily amount into a flow per
    // second: 0.432 gives 0.000005. Any kind other than these three leaves q at 0.
    if (k == L"svperpopula") q = record != nullptr ? record->GetSubAttributeDouble(L"spqpp", 0) / 86400.0 : 0.0;
    if (k == L"svyokohama") q = record != nullptr ? record->GetSubAttributeDouble(L"syqpp", 0) / 86400.0 : 0.0;
    if (k == L"rural") q = record != nullptr ? record->GetSubAttributeDouble(L"rrqpp", 0) / 86400.0 : 0.0;
  };
  double Q = 0.0;
  // A combined style does not hold the sewage figures itself but names a second method, so the
  // lookup is done twice. Only three kinds are accepted there; svperarea passes with Q at 0,
  // because a flow by area needs no amount per person.
  if (kind == L"combi") {
    const CPipeObject* combi = GetMethodRecord(kind, static_cast<uint32_t>(id));
    if (combi == nullptr) return false;
    std::wstring sewageKind;
    const int32_t sewageId = m_objMan->GetFuncRecId(combi->GetSubAttribute(L"cssvname"), sewageKind);
    if (sewageId == 0 || (sewageKind != L"svperarea" && sewageKind != L"svperpopula" && sewageKind != L"svyokohama"))
      return false;
    perPerson(sewageKind, sewageId, Q);
  } else {
    perPerson(kind, id, Q);
  }
  // Each value is rounded with the calculation keys, held at least at the minimum flow, then
  // rounded with the sheet keys.
  auto twoStep = [&](double v, int column, const wchar_t* stem) {
    // A part that is 0 is also raised to m_minQr here, so with a positive minimum the parts a
    // method does not use still show that minimum.
    v = FRoundCol(v, S->GetClacFig(std::wstring(L"cf") + stem + L"fig"),
                  S->GetClacFig(std::wstring(L"cf") + stem + L"mode"));
    WriteSheetRounded(std::max(v, m_minQr), column, stem);
  };
  // The number picks the column within blocks of twenty: set 3 goes to 502, 602, 622, 642, 662 and
  // 682. Areas numbered outside 1 to 20 match no n, which keeps every column inside its block.
  for (int n = 1; n <= 20; ++n) {
    for (const auto& set : *S->GetAreaTSet()) {
      if (set->GetSubAttributeInt(L"atratiosetnum", 0) != n) continue;
      const double a = set->GetSubAttributeDouble(L"atarea", 0);
      const CPipeObject* ratio = RatioSet(n);
      if (ratio == nullptr) return false;
      const double rain = ratio->GetSubAttributeDouble(L"rtrainratio", 0);
      const double sew = ratio->GetSubAttributeDouble(L"rtsewageratio", 0);
      const double pop = ratio->GetSubAttributeDouble(L"rtpopularatio", 0);
      const double ind = ratio->GetSubAttributeDouble(L"rtindus", 0);
      const double ground = ratio->GetSubAttributeDouble(L"rtground", 0);
      const double channel = ratio->GetSubAttributeDouble(L"rtchannel", 0);
      if (m_hasSewage) {
        double living = 0.0;
        double industrial = 0.0;
        double groundwater = 0.0;
        double channelled = 0.0;
        double total = 0.0;
        // Each type builds the total from its own parts, and an unknown type leaves them all at 0.
        switch (S->GetSvType()) {
          case 1:
            living = sew * a;
            groundwater = ground * a;
            total = groundwater + sew * a;
            break;
          case 2:
            groundwater = ground * a;
            total = groundwater + pop * a * Q;
            break;
          case 3:
            industrial = ind * a;
            channelled = channel * a;
            groundwater = ground * a;
            // Only the population part needs Q; the others are flows per area. With a = 2, pop =
            // 50, Q = 0.000005, ind = 0.0001, ground = 0.0002 and no channel flow, the total is
            // 0.0002 + 0.0005 + 0.0004 = 0.0011.
            total = industrial + pop * a * Q + groundwater + channelled;
            break;
          default:
            break;
        }
        twoStep(living, 500 + n - 1, L"sratio");
        twoStep(industrial, 640 + n - 1, L"iratio");
        twoStep(groundwater, 660 + n - 1, L"gratio");
        twoStep(channelled, 680 + n - 1, L"cratio");
        twoStep(total, 600 + n - 1, L"qr");
      }
      if (m_hasRain) {
        double cq = 0.0;
        double riverTime = 0.0;
        // The call returns a flow per unit of area for the time and length totals, so it still has
        // to be multiplied by the runoff ratio and the area: 0.05 x 0.6 x 2 gives 0.06.
        S->GetCQperHa(a, S->GetTimeT(), S->GetLenT(), &cq, &riverTime, false);
        twoStep(cq * rain * a, 620 + n - 1, L"qr");
      }
    }
  }
  return true;
}

// Writes the six section columns for the main section and, when the span names one, again for the
// sub section. The kind comes from the main section only; WriteBottomAndGroundLevel takes such a
// kind to recognise open sections. A main section that cannot be read ends the method before the
// sub section is tried.
bool CQtableOut::WriteSection(const CSpan* span, std::wstring& kind) {
  auto one = [this](const std::wstring& name, const int columns[6], std::wstring* kindOut) {
    CPipeSection::tagSPEC spec;
    spec.name = name;
    std::wstring dims, mark, file, sub, keyword;
    int code = 0;
    if (!GetSectionString(spec, dims, mark, file, sub, keyword, code)) return false;
    if (kindOut != nullptr) *kindOut = spec.kindName;
    WriteString(dims, columns[0]);
    WriteString(mark, columns[1]);
    WriteString(file, columns[2]);
    WriteString(sub, columns[3]);
    WriteString(keyword, columns[4]);
    WriteInt(code, columns[5]);
    return true;
  };
  // The order of the numbers must match the order of the writes in the lambda: dims, mark, file,
  // sub, keyword, code.
  static constexpr int kMain[6] = {71, 72, 65, 66, 64, 866};
  static constexpr int kSub[6] = {884, 885, 886, 887, 888, 889};
  if (!one(span->GetSubAttribute(L"spsecrecname"), kMain, &kind)) return false;
  const std::wstring sub = span->GetSubAttribute(L"spsecrecnamesub");
  // An empty sub section name is a normal case: its columns stay unwritten and the method still
  // succeeds.
  return sub.empty() || one(sub, kSub, nullptr);
}

// Besides writing the slopes, this finds the spans with the smallest and largest gradient and
// returns their ids. WriteFlowVelocity and WriteDepth take calculators for such a pair as minC and
// maxC.
bool CQtableOut::WriteSlant(CSpanCale* S, uint32_t routeId, const CSpan* span, uint32_t& minSpanId,
                            uint32_t& maxSpanId) {
  dw::IdList spans;
  if (!m_objMan->GetSortSpanInRoute(static_cast<int32_t>(routeId), spans, false)) return false;
  // Both ids start at the span itself, so they name an existing span even when the gradient search
  // leaves them untouched.
  minSpanId = maxSpanId = span->GetObjectId();
  double smallest = 0.0;
  double largest = 0.0;
  // The search takes signed ids by reference, so it works on copies that are cast back once it has
  // succeeded.
  int32_t smallestId = static_cast<int32_t>(minSpanId);
  int32_t largestId = static_cast<int32_t>(maxSpanId);
  if (!GetMinMaxGradient(m_objMan, std::vector<int32_t>(spans.begin(), spans.end()), smallest, smallestId, largest,
                         largestId, false))
    return false;
  minSpanId = static_cast<uint32_t>(smallestId);
  maxSpanId = static_cast<uint32_t>(largestId);
  double average = 0.0;
  S->getRouteAveGradient(&average, 0, false);
  WriteSheetRounded(S->GetSlant(), 73, L"sl");
  WriteSheetRounded(S->GetSubSlant(), 890, L"sl");
  WriteSheetRounded(smallest, 120, L"sl");
  WriteSheetRounded(average, 122, L"sl");
  WriteSheetRounded(largest, 121, L"sl");
  return true;
}

// Works out a full and an actual velocity for the span and for the two extreme spans, and returns
// the actual ones for the water depths.
bool CQtableOut::WriteFlowVelocity(CSpanCale* S, CSpanCale* minC, CSpanCale* maxC, const CSpan* span, double& actual,
                                   double& actualMin, double& actualMax) {
  // The type of S decides for all three calculators, so their velocities stay comparable within
  // one line.
  const int type = S->GetLastVelocType();
  auto velocities = [type](CSpanCale* X, double& full, double& act) {
    full = 0.0;
    act = 0.0;
    if (type == 0) {
      // For type 0, getVe gives the full velocity and the actual one is derived from it; a failed
      // conversion counts as 0. For types 1 and 2 it is the other way round: getVe is the actual
      // velocity, and the full one is computed from the gradient unless the section attribute is
      // 1.
      full = X->getVe();
      if (X->calcVFullToVj(&act) == 0) act = 0.0;
    } else if (type == 1 || type == 2) {
      act = X->getVe();
      if (X->GetSecAttib() == 1) {
        full = act;
      } else {
        const double gradient = X->getGradient();
        // A gradient not above kZero gives a full velocity of 0 and VelocF is not called. For any
        // other type both values keep their initial 0.
        full = gradient > kZero ? X->VelocF(gradient) : 0.0;
      }
    }
  };
  double full = 0.0;
  double fullMin = 0.0;
  double fullMax = 0.0;
  velocities(S, full, actual);
  velocities(minC, fullMin, actualMin);
  velocities(maxC, fullMax, actualMax);
  WriteSheetRounded(full, 74, L"v");
  WriteSheetRounded(fullMin, 123, L"v");
  WriteSheetRounded(fullMax, 124, L"v");
  // This condition governs the columns only. The actual velocities go back to the caller even when
  // they are not listed.
  if (m_realVelocity && (!m_realVelocityCalcRowOnly || span->GetSubAttributeInt(L"splastvetype", 0) != 0)) {
    WriteSheetRounded(actual, 75, L"v");
    WriteSheetRounded(actualMin, 125, L"v");
    WriteSheetRounded(actualMax, 126, L"v");
  }
  double average = 0.0;
  if (m_hasRain && S->getVAv(&average) != 0) WriteSheetRounded(average, 76, L"va");
  return true;
}

// Derives levels, covers and depths at both ends, reading the upper end from S and the lower end
// from D. Positive depths lie below the ground; nothing is clamped, so a height above the ground
// gives a negative figure.
bool CQtableOut::WriteBottomAndGroundLevel(ClassicGroup& g, const std::wstring& kind) {
  CSpanCale* S = g.S;
  CSpanCale* D = g.D();
  const int glMode = g.glMode;
  const double hU = S->getSpanHighHeight(0);
  const double hUs = S->getSpanSubHighHeight(0);
  const double hL = D->getSpanLowHeight(0);
  const double hLs = D->getSpanSubLowHeight(0);
  const double inner = S->getInnerHeight();
  const double innerS = S->getSubInnerHeight();
  const double gNU = S->getSpanHighEndNewGl();
  const double gNL = D->getSpanLowEndNewGl();
  const double gOU = S->getSpanHighEndOldGl();
  const double gOL = D->getSpanLowEndOldGl();
  const double u = S->getSectUnder(0);
  const double uS = S->getSectUnderSub(0);
  const double uL = D->getSectUnder(0);
  const double uLS = D->getSectUnderSub(0);
  struct Column {
    int id;
    double value;
  };
  // Columns are grouped by stem because the stem selects the digits and the rounding mode for the
  // whole list.
  auto rows = [this](std::initializer_list<Column> columns, const wchar_t* stem) {
    for (const Column& c : columns) WriteSheetRounded(c.value, c.id, stem);
  };
  rows({{78, hU}, {891, hUs}, {79, hL}, {892, hLs}}, L"ph");
  // The inner height comes from S at both ends. With hU = 10.00 and inner = 0.25, the top is 10.25
  // and the centre in the next list 10.125.
  rows({{80, inner + hU}, {893, innerS + hUs}, {81, inner + hL}, {894, innerS + hLs}}, L"ph");
  rows({{82, inner / 2 + hU}, {895, innerS / 2 + hUs}, {83, inner / 2 + hL}, {896, innerS / 2 + hLs}}, L"ph");
  rows({{84, gNU}, {85, gNL}, {86, gOU}, {87, gOL}}, L"dh");
  rows({{88, hU - u}, {897, hUs - uS}, {89, hL - uL}, {898, hLs - uLS}}, L"bh");
  // With the omit option set, an open section (obox or ubox) gets none of the cover columns; the
  // depths below are still written.
  if (!(m_omitOpenCover && (kind == L"obox" || kind == L"ubox"))) {
    const double upper = S->GetUpCentCover();
    const double lower = D->GetLowCentCover();
    // Columns 2100 and 2101 refer to the new ground, 2102 and 2103 to the old. The calculator's
    // own cover is used for new ground when glMode is 0 and for old ground when it is 1. Otherwise
    // the cover is computed as ground minus height minus section depth: 12.00 - 10.00 - 0.28 =
    // 1.72.
    rows({{90, upper},
          {899, S->GetUpCentCoverSub()},
          {91, lower},
          {900, D->GetLowCentCoverSub()},
          {2100, glMode == 0 ? upper : gNU - hU - S->getSectDepth(1)},
          {2101, glMode == 0 ? lower : gNL - hL - D->getSectDepth(1)},
          {2102, glMode == 1 ? upper : gOU - hU - S->getSectDepth(1)},
          {2103, glMode == 1 ? lower : gOL - hL - D->getSectDepth(1)}},
         L"cover");
  }
  const double GU = glMode == 1 ? gNU : gOU;
  const double GL = glMode == 1 ? gNL : gOL;
  rows({{92, gNU - hU},
        {901, gNU - hUs},
        {93, gNL - hL},
        {902, gNL - hLs},
        {94, GU - (hU - uL)},
        {903, GU - (hUs - uLS)},
        {95, GL - (hL - uL)},
        {904, GL - (hLs - uLS)},
        {2104, gNU - (hU - uL)},
        {2105, gNL - (hL - uL)},
        {2106, gOU - (hU - uL)},
        {2107, gOL - (hL - uL)}},
       L"pdepth");
  const double mU = S->GetMholeDepth();
  const double mL = D->GetMholeLowDepth();
  // The manhole depth belongs to the new ground when glMode is 0 and to the old ground otherwise;
  // the other one is found by adding the ground difference. With new ground 12.0, old ground 11.5
  // and a depth of 2.0, mode 0 gives 2.0 and 1.5, and any other mode 2.5 and 2.0.
  rows({{96, mU},
        {97, mL},
        {2108, glMode != 0 ? gNU - gOU + mU : mU},
        {2110, glMode != 0 ? mU : gOU - gNU + mU},
        {2109, glMode != 0 ? gNL - gOL + mL : mL},
        {2111, glMode != 0 ? mL : gOL - gNL + mL}},
       L"mdepth");
  const double step = S->getUpperStep(0, 0);
  // The factor is applied before rounding, so the digits count for the unit shown: a step of 0.05
  // is rounded as 5 when listed in centimetres.
  WriteSheetRounded(m_stepInCm ? step * 100.0 : step, 99, L"ph");
  // In span mode column 100 gets 0, as the total drop is read only for a whole route.
  const double drop = m_spanUnit ? 0.0 : S->getTotalDrop();
  WriteSheetRounded(m_dropInCm ? drop * 100.0 : drop, 100, L"ph");
  return true;
}

// Finds the water depth from the wetted area, which is the design flow divided by the actual
// velocity: 0.05 at 1.25 gives 0.04. All three calculators get the same design flow, so the
// extreme spans are compared under equal load. A depth of 0.125 is listed as 125 for unit 2 and
// 12.5 for unit 1.
bool CQtableOut::WriteDepth(CSpanCale* S, CSpanCale* minC, CSpanCale* maxC, double designFlow, double actual,
                            double actualMin, double actualMax) {
  const double factor = m_waterDepthUnit == 2 ? 1000.0 : m_waterDepthUnit == 1 ? 100.0 : 1.0;
  auto depth = [&](CSpanCale* X, double velocity, int column) {
    double d = 0.0;
    // The negated comparison also catches a velocity that is not a number. The division is then
    // skipped and the depth is 0, as it is when the depth calculation fails.
    if (!(velocity >= kZero) || X->calcWaterDepthAdd(&d, designFlow / velocity) == 0) d = 0.0;
    WriteSheetRounded(d * factor, column, L"wdepth");
  };
  depth(S, actual, 98);
  depth(minC, actualMin, 129);
  depth(maxC, actualMax, 130);
  return true;
}

// Compares the capacity of the span and of the two extreme spans with one and the same flow. Both
// sides are rounded with the sheet keys first, so the percentages follow from the rounded flows:
// 0.065 against 0.050 gives a margin of 30 and a ratio of 130.
bool CQtableOut::WriteMarginratio(ClassicGroup& g, CSpanCale* minC, CSpanCale* maxC) {
  const double Qr = FRoundColF(g.D()->GetQrAll(false), L"sfqrfig", L"sfqrmode", true);
  auto one = [&](CSpanCale* X, int marginColumn, int ratioColumn) {
    const double qu = FRoundColF(X->GetQu(), L"sfqufig", L"sfqumode", true);
    double margin = kNoMargin;
    double ratio = kNoMargin;
    // A small flow can become 0 through the rounding above; it then counts as no flow and both
    // figures keep kNoMargin.
    if (Qr > kZero) {
      margin = (qu - Qr) / Qr * 100.0;
      ratio = margin + 100.0;
    }
    // The ratio is the larger of the two, so testing it is enough. A capacity of 600 against 0.05
    // gives 1200000, and both figures are then set to the limit.
    if (ratio > kNoMargin) margin = ratio = kNoMargin;
    WriteDouble(margin, marginColumn, 10, 0);
    WriteDouble(ratio, ratioColumn, 10, 0);
  };
  one(g.S, 56, 57);
  one(minC, 131, 133);
  one(maxC, 132, 134);
  return true;
}

// The same calculation for a capacity and a flow given by the caller, which are used without
// rounding. A capacity below the flow gives a negative margin: 0.04 against 0.05 gives -20 and a
// ratio of 80.
bool CQtableOut::WriteMarginratio(int marginColumn, int ratioColumn, double capacity, double flow, int digits,
                                  int mode) {
  double margin = kNoMargin;
  double ratio = kNoMargin;
  if (flow > kZero) {
    margin = (capacity - flow) / flow * 100.0;
    ratio = margin + 100.0;
  }
  if (ratio > kNoMargin) margin = ratio = kNoMargin;
  WriteDouble(margin, marginColumn, digits, mode);
  WriteDouble(ratio, ratioColumn, digits, mode);
  return true;
}

bool CQtableOut::WriteRatio(ClassicGroup& g) {
  CSpanCale* S = g.S;
  CSpanCale* D = g.D();
  if (m_hasRain) {
    double r = 0.0;
    if (m_spanUnit) {
      if (S->GetAreaSet() != nullptr) {
        // The vector only borrows the sets; the list of S keeps owning them and must outlive the
        // call.
        std::vector<const CAreaSet*> sets;
        for (const auto& set : *S->GetAreaSet()) sets.push_back(set.get());
        S->getAverageRvRatioArea(sets, &r);
      }
      if (r < kZero) r = 0.0;
    } else {
      r = getRainRatioRoute(g.T);
    }
    // A ratio below kZero is written as an empty text instead of a number, and column 108 follows
    // the same rule. Without a list of area totals rT stays at 0 and goes through the same test.
    if (r < kZero)
      WriteString(L"", 58);
    else
      WriteSheetRounded(r, 58, L"rratio");
    double rT = 0.0;
    if (D->GetAreaTSet() != nullptr) D->getAverageRvRatioAreaT(&rT);
    if (rT < kZero)
      WriteString(L"", 108);
    else
      WriteSheetRounded(rT, 108, L"rratio");
  }
  if (m_hasSewage || m_isRural) {
    const struct {
      const wchar_t* key;
      int column;
      const wchar_t* stem;
    } rounded[] = {
        {L"rtsewageratio", 109, L"sratio"}, {L"rtpopularatio", 110, L"pratio"}, {L"rtmanratio", 111, L"mratio"}};
    for (const auto& item : rounded) {
      // The value is rounded before it is tested, so a ratio that rounds to 0 leaves its column
      // unwritten: 0.0004 does so at three decimals when rounding to nearest. The joined key names
      // are temporaries that live until the call ends.
      const double x = FRoundColF(getSewageRatio(S, item.key), (std::wstring(L"sf") + item.stem + L"fig").c_str(),
                                  (std::wstring(L"sf") + item.stem + L"mode").c_str(), true);
      if (x > kZero) WriteSheetDigits(x, item.column, item.stem);
    }
    const struct {
      const wchar_t* key;
      int column;
    } plain[] = {{L"rtindus", 112}, {L"rtground", 113}, {L"rtchannel", 114}};
    // These three ratios have no sheet keys here and are written unrounded with 13 as the digits
    // argument.
    for (const auto& item : plain) {
      const double x = getSewageRatio(S, item.key);
      if (x > kZero) WriteDouble(x, item.column, 13);
    }
  }
  return true;
}

bool CQtableOut::WriteHydraulic(ClassicGroup& g) {
  CSpanCale* S = g.S;
  CSpanCale* D = g.D();
  // Columns 31 to 36 need both the option and a finished grade line calculation in S. The vacuum
  // part below does not depend on either.
  if (m_waterLevelOut && S->GetMwCalcFlg() == 1) {
    const double hi = S->MWGetHigh();
    const double gradient = S->MWGetGradient();
    const double lo = D->MWGetLow();
    // The gradient is listed per thousand. The next line takes the fall between both ends: levels
    // of 10.20 and 10.05 give 0.15.
    WriteSheetRounded(gradient * 1000.0, 31, L"dh");
    WriteSheetRounded(hi - lo, 32, L"dh");
    WriteSheetRounded(hi, 33, L"dh");
    WriteSheetRounded(lo, 34, L"dh");
    WriteSheetRounded(S->getSpanHighEndNewGl() - hi, 35, L"dh");
    WriteSheetRounded(D->getSpanLowEndNewGl() - lo, 36, L"dh");
  }
  if (m_disposalType == 4 || m_disposalType == 5) {
    dw::IdList spans;
    if (m_spanUnit) {
      spans.push_back(static_cast<int32_t>(g.span->GetObjectId()));
    } else if (!m_objMan->GetSpanIdList(static_cast<int32_t>(g.route->GetObjectId()), spans)) {
      return false;
    }
    // The running totals are read from one span only, so a route passes its last span while the
    // list covers all spans to be summed. Digits and mode come from the keys for levels.
    return WriteHydraulicVac(m_spanUnit ? g.span : g.lastSpan, spans, SheetInt(L"sfphfig"), SheetInt(L"sfphmode"));
  }
  return true;
}

// Sums the losses and lifts of the listed spans, but takes sphst, sphdt and sphfdt from the single
// span as they stand. An id without a span object is skipped, while span itself must not be null.
bool CQtableOut::WriteHydraulicVac(const CSpan* span, const dw::IdList& spanIds, int d, int m) {
  double hs = 0.0, hd = 0.0, hf = 0.0, hfd = 0.0, lift = 0.0, len = 0.0;
  int lifts = 0;
  for (int32_t id : spanIds) {
    const CSpan* s = m_objMan->GetSpanObjectOriginal(id);
    if (s == nullptr) continue;
    hs += s->GetSubAttributeDouble(L"sphs", 0);
    hd += s->GetSubAttributeDouble(L"sphd", 0);
    hf += s->GetSubAttributeDouble(L"sphf", 0);
    hfd += s->GetSubAttributeDouble(L"sphfd", 0);
    const double l = s->GetSubAttributeDouble(L"splifthi", 0);
    lift += l;
    // Only a positive lift counts: lifts of 0.3, 0 and 0.45 give a height of 0.75 and a count of
    // 2.
    if (l > 0) ++lifts;
    len += s->GetSubAttributeDouble(L"splength", 0);
  }
  // The friction figure is given per hundred of length: 0.35 over 70 gives 0.5. A list without
  // length gives 0 instead of a division by zero.
  const double ratio = len > kZero ? hf / len * 100.0 : 0.0;
  const struct {
    int column;
    double value;
  } columns[] = {{137, hs},
                 {139, hd},
                 {140, hf},
                 {141, hfd},
                 {143, ratio},
                 {135, lift},
                 {138, span->GetSubAttributeDouble(L"sphst", 0)},
                 {142, span->GetSubAttributeDouble(L"sphdt", 0)},
                 {145, span->GetSubAttributeDouble(L"sphfdt", 0)}};
  for (const auto& c : columns) {
    double v = c.value;
    WriteDouble(v, c.column, d, m);
  }
  WriteDouble(static_cast<double>(lifts), 136, 0);
  return true;
}
