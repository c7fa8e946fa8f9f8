// The flow questions a span asks its loaded method: settings of the storm method that answers
// for the catchment area, unit runoff per hectare, sewage per person, runoff coefficients and
// the rounding of flow times.
#include <cmath>

#include "base/numeric/compare.h"
#include "records/base/record_text.h"
#include "solver/span/span_calc_style.h"

namespace {

// Writes the value with 13 decimals and reads it back: strips the noise of a division so that
// a whole number of units is recognised as whole.
double Reread(double v) { return dw::ReadBackFixed(v, 13); }

}  // namespace

// Picks the storm method for an area and reports how that went: 1 found, 2 when the main style is
// not one of the three storm styles, 0 when a combi rain style is not one of them or no method is
// loaded, -1 when qrmulti yields no index for the area. The pointers are written on 1 alone and
// point into this object's own lists, so they must not outlive a reload of those lists.
int32_t CSpanCalcStyle::AnsweringMethod(double area, const CQrMultiArea** method, const std::wstring** kind,
                                        const CRaitoSet** ratioSet) const {
  const std::wstring* style = &m_strMainTag;
  if (*style == L"combi") {
    style = &m_strCombiRainTag;
    if (!(*style == L"qrrational" || *style == L"qrexperiment" || *style == L"qrmulti")) return 0;
  } else if (!(*style == L"qrrational" || *style == L"qrexperiment" || *style == L"qrmulti")) {
    return 2;
  }
  if (*style == L"qrmulti") {
    const int32_t best = MultiIndexFromArea(area);
    if (best < 0) return -1;
    // One index serves methods, tags and ratio sets, so the three lists must be kept in the same
    // order and length for qrmulti.
    const auto b = static_cast<size_t>(best);
    *method = m_rainMethods[b].get();
    *kind = &m_rainTags[b];
    if (ratioSet) *ratioSet = m_rainRatioSets[b].get();
    return 1;
  }
  // Outside qrmulti the area plays no part: the first loaded method answers, and its tag must be
  // loaded along with it. The ratio set may be absent and is then handed back as null.
  if (m_rainMethods.empty()) return 0;
  *method = m_rainMethods.front().get();
  *kind = &m_rainTags.front();
  if (ratioSet) *ratioSet = m_rainRatioSets.empty() ? nullptr : m_rainRatioSets.front().get();
  return 1;
}

// Shared path of the setting getters. The pointer to member names the setting, and the key
// actually read depends on the kind of the answering method. A result of 1 tells the getter to
// supply its default. On 0 without a method or key table, and on -1, the reader is not run and the
// getter's output keeps its earlier value.
template <class Reader>
int32_t CSpanCalcStyle::ReadSetting(double area, dw::CAttributeName dw::solver::StormKeys::*setting,
                                    Reader read) const {
  const CQrMultiArea* method = nullptr;
  const std::wstring* kind = nullptr;
  const int32_t found = AnsweringMethod(area, &method, &kind, nullptr);
  if (found == 2) return 1;
  if (found != 1) return found;
  const dw::solver::StormKeys* keys = dw::solver::StormKeysOf(*kind);
  if (keys == nullptr) return 0;
  read(*method, keys->*setting);
  return 0;
}

int32_t CSpanCalcStyle::GetQrTimeIn(double area, double* minutes) const {
  const int32_t r = ReadSetting(area, &dw::solver::StormKeys::timeIn, [&](const CPipeObject& m, dw::CAttributeName key) {
    *minutes = m.GetSubAttributeDouble(key, 0.0);
  });
  // The result stays 1, so a caller can tell this default from a loaded setting.
  if (r == 1) *minutes = 10.0;
  return r;
}

int32_t CSpanCalcStyle::GetQrArrTime(double area, int32_t* value) const {
  const int32_t r = ReadSetting(area, &dw::solver::StormKeys::arrTime, [&](const CPipeObject& m, dw::CAttributeName key) {
    *value = m.GetSubAttributeInt(key, 0);
  });
  if (r == 1) *value = 0;
  return r;
}

int32_t CSpanCalcStyle::GetSupVeMode(double area, int32_t* value) const {
  const int32_t r = ReadSetting(area, &dw::solver::StormKeys::supVeMode, [&](const CPipeObject& m, dw::CAttributeName key) {
    *value = m.GetSubAttributeInt(key, 0);
  });
  if (r == 1) *value = 0;
  return r;
}

int32_t CSpanCalcStyle::GetSupVeMainSub(double area, int32_t sub, double* velocity) const {
  const auto setting = sub == 0 ? &dw::solver::StormKeys::supVeMain : &dw::solver::StormKeys::supVeSub;
  const int32_t r = ReadSetting(area, setting, [&](const CPipeObject& m, dw::CAttributeName key) {
    *velocity = m.GetSubAttributeDouble(key, 0.0);
  });
  if (r == 1) *velocity = 1.0;
  return r;
}

// Returns the mode itself, not a status: -1 passes through when qrmulti has no method for the
// area, and the other cases without a setting give 0.
int32_t CSpanCalcStyle::get_RouteVemode(double area) const {
  int32_t mode = 0;
  const int32_t r = ReadSetting(area, &dw::solver::StormKeys::veMode, [&](const CPipeObject& m, dw::CAttributeName key) {
    mode = m.GetSubAttributeInt(key, 0);
  });
  if (r == -1) return -1;
  return r == 0 ? mode : 0;
}

// Looks the velocity up in a table by method name and area. Returns 0 for a usable velocity, 1 for
// the default, -1 when qrmulti finds no method, and 2 when no row fits or the row's velocity is
// practically zero.
int32_t CSpanCalcStyle::GetSupVeArea(double area, double* velocity) const {
  const CQrMultiArea* method = nullptr;
  const std::wstring* kind = nullptr;
  const int32_t found = AnsweringMethod(area, &method, &kind, nullptr);
  if (found == 2) {
    *velocity = 1.0;
    return 1;
  }
  if (found == -1) return -1;
  std::wstring name;
  if (found == 1) {
    if (const dw::solver::StormKeys* keys = dw::solver::StormKeysOf(*kind)) name = method->GetSubAttribute(keys->name);
  }
  const CAreasupve* best = nullptr;
  double bestArea = 0.0;
  for (const auto& row : m_areaVelocities) {
    if (row->GetSubAttribute(dw::AttrKey<L"avqrname">()) != name) continue;
    const double rowArea = row->GetSubAttributeDouble(dw::AttrKey<L"avarea">(), 0.0);
    // Row areas are exclusive upper limits, and the smallest one above the area wins whatever the
    // row order. With rows 2, 5 and 10, an area of 3 takes row 5, but an area of exactly 5 takes
    // row 10.
    if (area < rowArea - 1e-10 && (best == nullptr || rowArea < bestArea)) {
      best = row.get();
      bestArea = rowArea;
    }
  }
  *velocity = best ? best->GetSubAttributeDouble(dw::AttrKey<L"avsupve">(), 0.0) : -1.0;
  return *velocity < 1e-10 ? 2 : 0;
}

// Chooses the formula by the kind of the answering method and rounds the unit value last, if
// rounding is on. The river time stays -1 unless a table time above zero replaced the flow time.
int32_t CSpanCalcStyle::getCQperHa(double area, double flowTime, double length, double* q, double* riverTime) const {
  *riverTime = -1.0;
  const CQrMultiArea* method = nullptr;
  const std::wstring* kind = nullptr;
  const int32_t found = AnsweringMethod(area, &method, &kind, nullptr);
  if (found == 2) {
    *q = 0.0;
    return 1;
  }
  if (found == -1) return -1;
  double value = 0.0;
  if (found == 1) {
    if (*kind == L"qrrational") {
      value = getCQgUnit(*method, flowTime, length);
    } else if (*kind == L"qrexperiment") {
      // The kinds qrline and qrriver arrive here only through qrmulti, because AnsweringMethod
      // does not accept them as a style of their own.
      value = getCQjUnit(*method, area);
    } else if (*kind == L"qrline") {
      value = getCQlinearUnit(*method, area);
    } else if (*kind == L"qrriver") {
      double t = -1.0;
      value = getCQriverUnit(*method, area, flowTime, &t);
      if (t > 0) *riverTime = t;
    }
  }
  if (m_nHaQrRound != 0) value = zun_round_double(value, m_nQrRoundUnit, m_nQrRoundMode);
  *q = value;
  return 0;
}

// Flow time comes in as seconds and is rounded twice: by RoundTime to its unit, then as minutes by
// the second unit. Types 1 and 2 divide by 1000, the remaining types by 360. For type 1 with mm
// 5000, a 40 and t 10, the result is 5000 / 50 / 1000 = 0.1.
double CSpanCalcStyle::getCQgUnit(const CPipeObject& m, double flowTime, double length) const {
  double t = RoundTime(flowTime, m_nTimeRoundMode, m_dTimeRoundUnit) / 60.0;
  t = zun_round_double(t, m_nTimeRoundUnitSec, m_nTimeRoundMode);
  const double a = m.GetSubAttributeDouble(dw::AttrKey<L"qrrfalla">(), 0.0);
  const double b = m.GetSubAttributeDouble(dw::AttrKey<L"qrrfallb">(), 0.0);
  const double mm = m.GetSubAttributeDouble(dw::AttrKey<L"qrrfallm">(), 0.0);
  const double n = m.GetSubAttributeDouble(dw::AttrKey<L"qrrfalln">(), 0.0);
  const double p = m.GetSubAttributeDouble(dw::AttrKey<L"qrrfallp">(), 0.0);
  const int32_t type = m.GetSubAttributeInt(dw::AttrKey<L"qrrtype">(), 0);
  if (type == 1) return (t + a) == 0.0 ? 0.0 : mm / (t + a) / 1000.0;
  if (type == 2) {
    const double d = std::pow(t + b, n);
    // The quotient of logarithms is log2(p), so p = 1 leaves a alone in the numerator and p = 2
    // gives a * (1 + mm).
    return d == 0.0 ? 0.0 : a * (1.0 + mm * std::log(p) / std::log(2.0)) / d / 1000.0;
  }
  // Turns minutes into hours, rounded half up to hundredths: 10 minutes is 0.1667 and becomes
  // 0.17. The small addend keeps a value lying on the half from falling below it. The power below
  // then works in hours.
  if (m.GetSubAttributeInt(dw::AttrKey<L"qrtimemode">(), 0) == 1) t = std::floor((t / 60.0 + 1e-10 + 0.005) / 0.01) * 0.01;
  const double d = std::pow(t, mm) + b;
  // A base that is not clearly positive, or a negative exponent, gives 0 instead of reaching the
  // power and division below.
  if (!(d > 1e-10 && n >= 0.0)) return 0.0;
  // The reduction grows with the root of the length: 400 gives 1 - 0.005 * 20 = 0.9.
  const double f = m.GetSubAttributeInt(dw::AttrKey<L"qrfaiflg">(), 0) != 0 ? 1.0 - 0.005 * std::sqrt(length) : 1.0;
  return a / std::pow(d, n) / 360.0 * f;
}

double CSpanCalcStyle::getCQjUnit(const CPipeObject& m, double area) const {
  if (!(area > 1e-10)) return 0.0;
  const double r = m.GetSubAttributeDouble(dw::AttrKey<L"qeexpderr">(), 0.0);
  const double s = m.GetSubAttributeDouble(dw::AttrKey<L"qeexpders">(), 0.0);
  const double n = m.GetSubAttributeDouble(dw::AttrKey<L"qeexpdern">(), 0.0);
  // With a positive n the factor exceeds 1 once the area is below s, and the flag caps it there.
  // For s 50 and n 0.5, an area of 200 gives 0.5, while 12.5 gives 2, capped to 1.
  double f = std::pow(s / area, n);
  if (m.GetSubAttributeInt(dw::AttrKey<L"qeignoreflg">(), 0) != 0 && f > 1.0) f = 1.0;
  return r / 360.0 * f;
}

double CSpanCalcStyle::getCQlinearUnit(const CPipeObject& m, double area) const {
  const double e = m.GetSubAttributeDouble(dw::AttrKey<L"qllinee">(), 0.0);
  const double f = m.GetSubAttributeDouble(dw::AttrKey<L"qllinef">(), 0.0);
  // The line e * area - f divided by the area; an area of practically zero uses e alone to avoid
  // the division.
  return area > 1e-10 ? e - f / area : e;
}

double CSpanCalcStyle::getCQriverUnit(const CPipeObject& m, double area, double flowTime, double* riverTime) const {
  *riverTime = -1.0;
  double t = flowTime / 60.0;
  // With the flag set, a time from the table replaces the flow time, chosen as in GetSupVeArea:
  // same name, smallest row area strictly above the area. Without a fitting row the flow time in
  // minutes stays in use and the river time remains -1. Table times enter the formula unconverted,
  // so they must be in minutes too.
  if (m.GetSubAttributeInt(dw::AttrKey<L"qvtimeflg">(), 0) != 0) {
    const std::wstring name = m.GetSubAttribute(dw::AttrKey<L"qvname">());
    const CQrrivertime* best = nullptr;
    double bestArea = 0.0;
    for (const auto& row : m_riverTimes) {
      if (row->GetSubAttribute(dw::AttrKey<L"qtqrname">()) != name) continue;
      const double rowArea = row->GetSubAttributeDouble(dw::AttrKey<L"qtarea">(), 0.0);
      if (area < rowArea - 1e-10 && (best == nullptr || rowArea < bestArea)) {
        best = row.get();
        bestArea = rowArea;
      }
    }
    if (best != nullptr) {
      t = best->GetSubAttributeDouble(dw::AttrKey<L"qttime">(), 0.0);
      *riverTime = t;
    }
  }
  const double g = m.GetSubAttributeDouble(dw::AttrKey<L"qvriverg">(), 0.0);
  const double mm = m.GetSubAttributeDouble(dw::AttrKey<L"qvriverm">(), 0.0);
  const double a = m.GetSubAttributeDouble(dw::AttrKey<L"qvrivera">(), 0.0);
  const double b = m.GetSubAttributeDouble(dw::AttrKey<L"qvriverb">(), 0.0);
  const double d = std::pow(t, mm) + b;
  return d > 1e-10 ? (a / d) * g : 0.0;
}

// The constant 0.78 answers for kinds without a setting of their own, and for rural within combi,
// where rrqpp is not read. A kind that does have a setting yields 0, not 0.78, when no sewage
// method is loaded.
double CSpanCalcStyle::getSewagePerManSec() const {
  const auto read = [&](dw::CAttributeName key) {
    return m_pSewageMethod ? m_pSewageMethod->GetSubAttributeDouble(key, 0.0) : 0.0;
  };
  const std::wstring* kind = &m_strMainTag;
  if (*kind == L"combi") {
    kind = &m_strCombiSewageTag;
    if (*kind == L"rural") return 0.78;
  }
  if (*kind == L"svperpopula") return read(dw::AttrKey<L"spqpp">());
  if (*kind == L"svyokohama") return read(dw::AttrKey<L"syqpp">());
  if (*kind == L"rural") return read(dw::AttrKey<L"rrqpp">());
  return 0.78;
}

// A result of 1 does not promise a loaded ratio: it is also returned with ratio 0 when the set is
// missing, or when combi holds a kind not listed here. Outside combi an unlisted kind returns 0.
int32_t CSpanCalcStyle::GetSvRatioBase(double* ratio) const {
  *ratio = 0.0;
  const auto read = [&](dw::CAttributeName key) {
    if (m_pSewageRatioSet) *ratio = m_pSewageRatioSet->GetSubAttributeDouble(key, 0.0);
    return 1;
  };
  const bool combi = m_strMainTag == L"combi";
  const std::wstring& kind = combi ? m_strCombiSewageTag : m_strMainTag;
  if (kind == L"svperarea") return read(dw::AttrKey<L"rtsewageratio">());
  if (kind == L"svperpopula" || kind == L"svyokohama") return read(dw::AttrKey<L"rtpopularatio">());
  if (!combi && kind == L"rural") return read(dw::AttrKey<L"rtmanratio">());
  return combi ? 1 : 0;
}

int32_t CSpanCalcStyle::GetQrRatioBase(double area, double* ratio) const {
  *ratio = 0.0;
  const bool combi = m_strMainTag == L"combi";
  const std::wstring& kind = combi ? m_strCombiRainTag : m_strMainTag;
  if (kind == L"qrrational" || kind == L"qrexperiment") {
    if (!m_rainRatioSets.empty() && m_rainRatioSets.front()) {
      *ratio = m_rainRatioSets.front()->GetSubAttributeDouble(dw::AttrKey<L"rtrainratio">(), 0.0);
    }
    return 1;
  }
  if (kind == L"qrmulti") {
    const CRaitoSet* set = nullptr;
    // Under qrmulti the ratio belongs to the method chosen for the area, so failing to find one
    // returns 0; a method without a ratio set still returns 1 with ratio 0.
    if (GetMultiFromArea(area, nullptr, nullptr, &set) != 1) return 0;
    if (set) *ratio = set->GetSubAttributeDouble(dw::AttrKey<L"rtrainratio">(), 0.0);
    return 1;
  }
  return combi ? 1 : 0;
}

// Takes and returns seconds, but the unit is in minutes. For 95 seconds and a unit of 0.5, k is
// 3.1667: modes 0 and 1 give 90, mode 2 gives 120. A unit near zero or an unknown mode leaves the
// time unchanged.
double CSpanCalcStyle::RoundTime(double seconds, int32_t mode, double unit) {
  if (unit < 1e-10) return seconds;
  // Without rereading, 18 seconds at a unit of 0.1 would give 0.3 / 0.1 = 2.9999999999999996, and
  // truncation would lose a whole unit, making 12 seconds of 18.
  const double k = Reread(Reread(seconds / 60.0) / unit);
  const double c = std::trunc(k);
  switch (mode) {
    case 0: return (k - c < 0.5 ? c : c + 1.0) * unit * 60.0;
    case 1: return c * unit * 60.0;
    case 2: return (k - c < 1e-10 ? c : c + 1.0) * unit * 60.0;
    default: return seconds;
  }
}
