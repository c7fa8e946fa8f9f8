// The level, water-level and vacuum columns of the span record. The upper-end values come from
// the current span (the route's first in route unit), the lower-end values from the record span
// (the current span, or the route's last in route unit).
//
// The route's ground-level mode G says which ground the calculation's own covers and manhole
// depths refer to (0 planned, else existing); the columns give both. Depths 94 and 95 test
// G = 1 while the rest of the block tests G != 0, so a G of 2 takes the existing-ground branch
// there only; readers of these tables rely on that.
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

bool CQtableOut::output_record_hi(bool) {
  CSpanCale& U = *m_curCale;
  CSpanCale& E = m_spanUnit ? *m_curCale : *m_lastCale;
  const int G = m_curRoute != nullptr ? m_curRoute->GetSubAttributeInt(L"rtglmode", 0) : 0;

  const double ih = U.getInnerHeight();
  const double sih = U.getSubInnerHeight();
  const double su = E.getSectUnder(0);
  const double sus = E.getSectUnderSub(0);
  const double d = U.getSpanHighHeight(0);
  const double g = U.getSpanSubHighHeight(0);
  const double m = E.getSpanLowHeight(0);
  const double n = E.getSpanSubLowHeight(0);
  const double H = U.getSpanHighEndNewGl();
  const double J = E.getSpanLowEndNewGl();
  const double Ho = U.getSpanHighEndOldGl();
  const double Jo = E.getSpanLowEndOldGl();
  const double ub = d - su;
  const double lb = m - su;

  WriteR(d, 78, L"ph");
  WriteR(g, 891, L"ph");
  WriteR(m, 79, L"ph");
  WriteR(n, 892, L"ph");
  WriteR(d + ih, 80, L"ph");
  WriteR(g + sih, 893, L"ph");
  WriteR(m + ih, 81, L"ph");
  WriteR(n + sih, 894, L"ph");
  WriteR(d + ih * 0.5, 82, L"ph");
  WriteR(g + sih * 0.5, 895, L"ph");
  WriteR(m + ih * 0.5, 83, L"ph");
  WriteR(n + sih * 0.5, 896, L"ph");
  WriteR(H, 84, L"dh");
  WriteR(J, 85, L"dh");
  WriteR(Ho, 86, L"dh");
  WriteR(Jo, 87, L"dh");
  WriteR(ub, 88, L"bh");
  WriteR(g - sus, 897, L"bh");
  WriteR(lb, 89, L"bh");
  WriteR(n - sus, 898, L"bh");

  // Open boxes and U-gutters have no cover over them when the settings say so.
  auto coverShown = [this](const wchar_t* codeKey) {
    std::wstring kind;
    m_objMan->GetSectRecId(m_curSpan->GetSubAttribute(codeKey), kind, nullptr);
    return !(m_omitOpenCover && (kind == L"obox" || kind == L"ubox"));
  };
  if (coverShown(L"spsecrecname")) {
    WriteR(U.GetUpCentCover(), 90, L"cover");
    WriteR(E.GetLowCentCover(), 91, L"cover");
    WriteR(G != 0 ? (H - d) - U.getSectDepth(1) : U.GetUpCentCover(), 2100, L"cover");
    WriteR(G != 0 ? (J - m) - E.getSectDepth(1) : E.GetLowCentCover(), 2101, L"cover");
    WriteR(G != 0 ? U.GetUpCentCover() : (Ho - d) - U.getSectDepth(1), 2102, L"cover");
    WriteR(G != 0 ? E.GetLowCentCover() : (Jo - m) - E.getSectDepth(1), 2103, L"cover");
  }
  if (coverShown(L"spsecrecnamesub")) {
    WriteR(U.GetUpCentCoverSub(), 899, L"cover");
    WriteR(E.GetLowCentCoverSub(), 900, L"cover");
  }
  WriteR(H - d, 92, L"pdepth");
  WriteR(H - g, 901, L"pdepth");
  WriteR(J - m, 93, L"pdepth");
  WriteR(J - n, 902, L"pdepth");
  WriteR((G == 1 ? H : Ho) - ub, 94, L"pdepth");
  WriteR(Ho - (g - sus), 903, L"pdepth");
  WriteR(H - ub, 2104, L"pdepth");
  WriteR(Ho - ub, 2106, L"pdepth");
  WriteR((G == 1 ? J : Jo) - lb, 95, L"pdepth");
  WriteR(Jo - (n - sus), 904, L"pdepth");
  WriteR(J - lb, 2105, L"pdepth");
  WriteR(Jo - lb, 2107, L"pdepth");
  const double upDepth = U.GetMholeDepth();
  const double lowDepth = E.GetMholeLowDepth();
  WriteR(upDepth, 96, L"mdepth");
  WriteR(upDepth + (G != 0 ? H - Ho : 0.0), 2108, L"mdepth");
  WriteR(upDepth + (G == 0 ? Ho - H : 0.0), 2110, L"mdepth");
  WriteR(lowDepth, 97, L"mdepth");
  WriteR(lowDepth + (G != 0 ? J - Jo : 0.0), 2109, L"mdepth");
  WriteR(lowDepth + (G == 0 ? Jo - J : 0.0), 2111, L"mdepth");
  const double step = U.getUpperStep(0, 0);
  WriteR(m_stepInCm ? step * 100.0 : step, 99, L"ph");
  const double drop = m_spanUnit ? 0.0 : U.getTotalDrop();
  WriteR(m_dropInCm ? drop * 100.0 : drop, 100, L"ph");
  return true;
}

bool CQtableOut::output_record_mw(bool) {
  CSpanCale& U = *m_curCale;
  CSpanCale& E = m_spanUnit ? *m_curCale : *m_lastCale;
  WriteR(U.MWGetGradient() * 1000.0, 31, L"dh");
  WriteR(U.MWGetHigh() - E.MWGetLow(), 32, L"dh");
  WriteR(U.MWGetHigh(), 33, L"dh");
  WriteR(E.MWGetLow(), 34, L"dh");
  WriteR(U.getSpanHighEndNewGl() - U.MWGetHigh(), 35, L"dh");
  WriteR(E.getSpanLowEndNewGl() - E.MWGetLow(), 36, L"dh");
  return true;
}

bool CQtableOut::output_record_vac(bool) {
  double hs = 0, hd = 0, hf = 0, hfd = 0, lift = 0, length = 0, hst = 0, hdt = 0, hfdt = 0;
  int lifts = 0;
  auto add = [&](const CSpan& span) {
    hs += span.GetSubAttributeDouble(L"sphs", 0);
    hd += span.GetSubAttributeDouble(L"sphd", 0);
    hf += span.GetSubAttributeDouble(L"sphf", 0);
    hfd += span.GetSubAttributeDouble(L"sphfd", 0);
    const double h = span.GetSubAttributeDouble(L"splifthi", 0);
    lift += h;
    if (h > 0) ++lifts;
    length += span.GetSubAttributeDouble(L"splength", 0);
    // Running totals along the route: the record's value is the last span's.
    hst = span.GetSubAttributeDouble(L"sphst", 0);
    hdt = span.GetSubAttributeDouble(L"sphdt", 0);
    hfdt = span.GetSubAttributeDouble(L"sphfdt", 0);
  };
  if (m_spanUnit) {
    add(*m_curSpan);
    length = m_curCale->GetSpanLen();
  } else {
    for (int32_t id : m_routeSpanIds)
      if (const CSpan* span = m_objMan->GetSpanObjectOriginal(id)) add(*span);
  }
  WriteR(hs, 137, L"ph");
  WriteR(hd, 139, L"ph");
  WriteR(hf, 140, L"ph");
  WriteR(hfd, 141, L"ph");
  WriteR(length > kZero ? hf / length * 100.0 : 0.0, 143, L"ph");
  WriteR(lift, 135, L"ph");
  WriteR(hst, 138, L"ph");
  WriteR(hdt, 142, L"ph");
  WriteR(hfdt, 145, L"ph");
  WriteDouble(static_cast<double>(lifts), 136, 0);
  return true;
}
