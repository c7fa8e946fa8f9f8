// The flow columns of the span record: sewage flow, the flows of the span's area-T sets by
// ratio set, the planned flow of the span or route, the design flow with its margin,
// infiltration, and the fixed and interceptor inflows and the outflows at the span.
#include <algorithm>
#include <cmath>

#include "base/text/format.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

namespace {

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

// Finds the sewage amount per person from the span's calculation method and delivers it per
// second. False means that no usable method was found.
bool CQtableOut::SewagePerPersonDay(double& qpp) const {
  qpp = 0.0;
  std::wstring kind;
  uint32_t id = static_cast<uint32_t>(m_objMan->GetFuncRecId(m_curSpan->GetSubAttribute(L"calcstylename"), kind));
  const CPipeObject* method = GetMethodRecord(kind, id);
  // A combined method only names its sewage method, so a second lookup is needed. A rural method
  // is refused at this point, although it is accepted when the span names it directly.
  if (method != nullptr && kind == L"combi") {
    kind.clear();
    id = static_cast<uint32_t>(m_objMan->GetFuncRecId(method->GetSubAttribute(L"cssvname"), kind));
    method = kind == L"rural" ? nullptr : GetMethodRecord(kind, id);
  }
  if (method == nullptr) return false;
  // This method works by area and has no amount per person, so success with qpp at 0 is the right
  // answer.
  if (kind == L"svperarea") return true;
  const wchar_t* key = kind == L"svperpopula" ? L"spqpp"
                       : kind == L"svyokohama" ? L"syqpp"
                       : kind == L"rural"      ? L"rrqpp"
                                               : nullptr;
  if (key == nullptr) return false;
  // The stored amount is per day: 86.4 becomes 0.001 per second.
  qpp = method->GetSubAttributeDouble(key, 0) / kSecondsPerDay;
  return true;
}

// Works on the current span's area-T sets in both record modes. A missing list counts as success
// with nothing written, but for types 2 and 3 the amount per person must be found first, since
// their totals depend on it.
bool CQtableOut::output_record_areasetT(bool) {
  CSpanCale& cur = *m_curCale;
  const int kind = cur.GetSvType();
  double qpp = 0.0;
  if ((kind == 2 || kind == 3) && !SewagePerPersonDay(qpp)) return false;
  if (m_curAreaTSets == nullptr) return true;
  // A flow of a set is never less than the minimum flow where the settings ask for one.
  auto atLeast = [this, &cur](double value, const wchar_t* stem) { return std::max(RoundCalc(cur, value, stem), m_minQr); };
  // Adds up the sewage flow of one set according to the sewage type. For type 2, with ground ratio
  // 0.001, population ratio 100, area 2 and qpp 0.00001, it is 0.002 + 100 * 2 * 0.00001 = 0.004.
  auto totalOf = [&](const CPipeObject& ratios, double a) {
    const double ground = ratios.GetSubAttributeDouble(L"rtground", 0) * a;
    switch (kind) {
      case 1: return ground + ratios.GetSubAttributeDouble(L"rtsewageratio", 0) * a;
      case 2: return ground + ratios.GetSubAttributeDouble(L"rtpopularatio", 0) * a * qpp;
      case 3:
        return ratios.GetSubAttributeDouble(L"rtindus", 0) * a + ratios.GetSubAttributeDouble(L"rtpopularatio", 0) * a * qpp +
               ground + ratios.GetSubAttributeDouble(L"rtchannel", 0) * a;
      default: return 0.0;
    }
  };
  for (int k = 0; k < 20; ++k) {
    for (const auto& set : *m_curAreaTSets) {
      // There is no break after a match, so a second set with the same number writes the same
      // columns again.
      if (set->GetSubAttributeInt(L"atratiosetnum", 0) != k + 1) continue;
      const CPipeObject* ratios = RatioSet(k + 1);
      if (ratios == nullptr) return false;
      const double a = set->GetSubAttributeDouble(L"atarea", 0);
      if (m_hasSewage) {
        // Parts that do not apply to the sewage type stay 0. They still pass through atLeast, so
        // they print as the minimum flow when one is set.
        double S = 0, I = 0, G = 0, C = 0;
        if (kind >= 1 && kind <= 3) G = ratios->GetSubAttributeDouble(L"rtground", 0) * a;
        if (kind == 1) S = ratios->GetSubAttributeDouble(L"rtsewageratio", 0) * a;
        if (kind == 3) {
          I = ratios->GetSubAttributeDouble(L"rtindus", 0) * a;
          C = ratios->GetSubAttributeDouble(L"rtchannel", 0) * a;
        }
        // The value is rounded twice on purpose of the two settings: atLeast applies the
        // calculation digits and the minimum, then WriteR applies the sheet digits.
        WriteR(atLeast(S, L"sratio"), 500 + k, L"sratio");
        WriteR(atLeast(I, L"iratio"), 640 + k, L"iratio");
        WriteR(atLeast(G, L"gratio"), 660 + k, L"gratio");
        WriteR(atLeast(C, L"cratio"), 680 + k, L"cratio");
        WriteR(atLeast(totalOf(*ratios, a), L"qr"), 600 + k, L"qr");
      }
      if (m_hasRain) {
        double c = 0.0, river = 0.0;
        // The runoff per hectare is worked out anew for each set from that set's own area, then
        // multiplied by its rain ratio and area.
        cur.GetCQperHa(a, cur.GetTimeT(), cur.GetLenT(), &c, &river, false);
        WriteR(atLeast(c * ratios->GetSubAttributeDouble(L"rtrainratio", 0) * a, L"qr"), 620 + k, L"qr");
      }
    }
  }
  if (m_hasSewage) {
    const int digits = m_sheetFig != nullptr ? m_sheetFig->GetSubAttributeInt(L"sfqrfig", 0) : 0;
    // Goes through the list directly, so sets numbered above 20 have no column above but do appear
    // in this text.
    for (const auto& set : *m_curAreaTSets) {
      const int n = set->GetSubAttributeInt(L"atratiosetnum", 0);
      const CPipeObject* ratios = RatioSet(n);
      if (ratios == nullptr) return false;
      const double total = atLeast(totalOf(*ratios, set->GetSubAttributeDouble(L"atarea", 0)), L"qr");
      WriteString(dw::FormatW(L"%d=%.*f", n, digits, RoundSheet(total, L"qr")), 1802);
    }
  }
  return true;
}

// Works out the planned sewage flow from the parts that the sewage type calls for. Types 2 and 3
// need a population and fail without one; a type outside 1 to 3 succeeds with q at 0.
bool CQtableOut::get_osui_sewage(double& q) {
  q = 0.0;
  const int kind = m_curCale->GetSvType();
  double sb = 0.0;
  m_curCale->GetSvRatioBase(&sb);
  CSpanCale& S = m_spanUnit ? *m_curCale : *m_lastCale;
  const std::vector<const CAreaSet*> A = RecordAreaSets();
  // Returns one numbered part of the flow, summed over the record's area sets.
  auto part = [&](int n) {
    double x = 0.0;
    S.AreaSetToSQrArea(A, n, &x);
    return x;
  };
  auto population = [&](double& N) { return GetPopulation(m_spanUnit, *m_curCale, m_routeSpanIds, N); };
  double N = 0.0;
  switch (kind) {
    case 1:
      if (S.GetConvArea() == 0) {
        q = part(1) + part(5);
        return true;
      }
      if (m_spanUnit) {
        // Multiplying by the base ratio turns a converted area back into a flow: 6 at a base of
        // 0.001 gives 0.006.
        q = S.GetRareaS() * sb;
      } else {
        double x = 0.0, y = 0.0;
        S.convertAreaSet(A, &x, &y);
        // The route's converted area is rounded with the calculation digits before it is
        // multiplied, so the flow is based on the rounded area.
        q = RoundCalc(S, y, L"arear") * sb;
      }
      q += part(5);
      break;
    case 2:
      if (!population(N)) return false;
      q = m_curCale->getSewagePerManSec() * N + part(5);
      break;
    case 3:
      if (!population(N)) return false;
      q = part(4) + m_curCale->getSewagePerManSec() * N + part(5) + part(6);
      break;
    default:
      return true;
  }
  q = std::max(q, m_minQr);
  return true;
}

// The population is rounded before the multiplication, so the flow matches the rounded head count,
// and the minimum flow is applied last.
bool CQtableOut::get_osui_syuhi(double& q) {
  double N = 0.0;
  if (!GetPopulation(m_spanUnit, *m_curCale, m_routeSpanIds, N)) return false;
  N = RoundCalc(*m_curCale, N, L"man");
  q = std::max(m_curCale->getSewagePerManSec() * N, m_minQr);
  return true;
}

// Writes the flow columns in order and stops with false when the set flows or the planned flow
// cannot be worked out. Columns written up to that point stay written.
bool CQtableOut::output_record_Q(bool lastSpan) {
  CSpanCale& cur = *m_curCale;
  CSpanCale& caleOrLast = m_spanUnit ? *m_curCale : *m_lastCale;
  // Columns multiplied by f follow the chosen flow unit. Some values are also written as they are
  // and times 1000, as in 2041 and 2042, whatever that setting says.
  const double f = m_flowInLiter ? 1000.0 : 1.0;
  if (m_hasSewage) {
    const CWeb* web = m_objMan->GetWebObjectOriginal(static_cast<int32_t>(m_curWebId));
    double s = 0.0;
    if (web != nullptr && web->GetSubAttributeInt(L"wbsqrmode", 0) == 2)
      s = caleOrLast.GetQrS();
    else
      caleOrLast.getQrS(&s, 0);
    s = std::max(s, m_minQr);
    WriteR(s * f, 54, L"qr");
    WriteR(s, 2041, L"qr");
    WriteR(s * 1000.0, 2042, L"qr");
    // The minimum flow is applied to s before the inflows are added and the outflow is taken off,
    // so this balance can fall below the minimum: 0.5 + 0.1 + 0.05 - 0.2 = 0.45.
    WriteR((s + cur.GetQin() + cur.GetIcpQin() - cur.GetQout()) * f, 55, L"qr");
  }
  if (!output_record_areasetT(lastSpan)) return false;

  double q = 0.0;
  if (m_hasSewage && !get_osui_sewage(q)) return false;
  // If both flags are set, the rural result replaces the sewage one. If neither is, q stays 0 and
  // columns 67 and 147 are still written.
  if (m_isRural && !get_osui_syuhi(q)) return false;
  q = RoundCalc(cur, q, m_disposalType == 3 ? L"multisq" : L"qr");
  WriteR(q * f, 67, L"qr");
  // Flows are per second, so the factor 3600 gives the hourly value.
  WriteR(q * 3600.0 * f, 147, L"qr");

  const double Qa = caleOrLast.GetQrAll(false);
  const double room = caleOrLast.getSectRoomRatio();
  const double Qa1 = caleOrLast.GetQrAll(true);
  const double inc1 = caleOrLast.GetIncrq1val();
  const double inc2 = caleOrLast.GetIncrq2val();
  const double QT = caleOrLast.GetQrAllT();
  // The margin multiplies the flow before the minimum is applied: 0.2 with a room ratio of 1.2
  // becomes 0.24, and the minimum then acts on that.
  const double D = m_qrAllMargin ? room * Qa : Qa;
  const double D1 = m_qrAllMargin ? Qa1 * room : Qa1;
  const double Dm = std::max(D, m_minQr);
  const double D1m = std::max(D1, m_minQr);
  WriteR(Dm * f, 68, L"qr");
  WriteR(Dm * 3600.0 * f, 148, L"qr");
  WriteR(Dm, 2043, L"qr");
  WriteR(Dm * 1000.0, 2044, L"qr");
  WriteR(QT * inc1, 2045, L"qr");
  WriteR(QT * inc1 * 1000.0, 2046, L"qr");
  WriteR(QT, 2047, L"qr");
  WriteR(QT * 1000.0, 2048, L"qr");
  WriteR(D1m * f, 870, L"qr");

  const double pene = caleOrLast.GetPene();
  const double upPene = caleOrLast.GetUpPene();
  WriteR(pene, 867, L"qr");
  WriteR(upPene, 868, L"qr");
  // Adds the two values as they are printed in 867 and 868. At three digits to the nearest, 0.0014
  // and 0.0014 give 0.001 + 0.001 = 0.002, where rounding the sum would show 0.003.
  WriteDouble2(RoundSheet(pene, L"qr") + RoundSheet(upPene, L"qr"), 876, L"sfqrfig");
  WriteR(caleOrLast.GetPeneT(), 869, L"qr");
  WriteR(caleOrLast.cal_spanpene(), 871, L"qr");
  WriteR(caleOrLast.cal_nodepene(), 872, L"qr");
  WriteR(m_areaT.peneSum, 874, L"qr");
  WriteR(m_areaT.upPeneSum, 875, L"qr");
  // These factors go out without RoundSheet, so just the number of digits applies to them and not
  // the sheet's rounding mode.
  WriteDouble2(cur.GetRtpeneconi(), 878, L"sfqrfig");
  WriteDouble2(cur.GetRtpeneconh(), 877, L"sfqrfig");
  WriteDouble2(inc1, 2035, L"sfqrfig");
  WriteDouble2(inc2, 2036, L"sfqrfig");

  // With the flag set, columns 69 and 149 are left alone here. The test on the absolute value lets
  // negative volumes through and leaves the columns unwritten, not 0, when there is no inflow.
  if (!m_fixInflowRec) {
    const double v = getQinVol(m_curRouteId, m_curSpanId);
    if (std::fabs(v) > kZero) {
      WriteR(v * f, 69, L"qr");
      WriteR(v * 3600.0 * f, 149, L"qr");
    }
  }
  if (!m_icpInflowRec) {
    const double v = getIcpQinVol(m_curRouteId, m_curSpanId);
    if (std::fabs(v) > kZero) WriteR(v * f, 2050, L"qr");
  }
  if (!m_fixOutflowRec) {
    const double v = getQoutVol(m_curRouteId, m_curSpanId);
    if (std::fabs(v) > kZero) WriteR(v * f, 115, L"qr");
  }
  // These three come from the span state, not from the volumes looked up by route and span above,
  // and are written whatever the three flags say.
  if (std::fabs(caleOrLast.GetQin()) > kZero) WriteR(caleOrLast.GetQin() * f, 70, L"qr");
  if (std::fabs(caleOrLast.GetIcpQin()) > kZero) WriteR(caleOrLast.GetIcpQin() * f, 2051, L"qr");
  if (std::fabs(caleOrLast.GetQout()) > kZero) WriteR(caleOrLast.GetQout() * f, 116, L"qr");
  return true;
}
