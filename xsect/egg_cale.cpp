// The egg-shaped section. Zone functions of v = [h, a], h the depth and a a third of the
// height:
//   zone 1, invert circle of radius a/2, 0 <= h <= a/5:
//     EggA1 = (a^2/4) acos((a - 2h)/a) - ((a - 2h)/2) sqrt((a - h) h)      EggP1 = a acos((a - 2h)/a)
//   zone 2, side arcs of radius 3a, a/5 < h <= 2a:
//     EggA2 = a^2 (9 acos((2a - h)/(3a)) - 3.114) - 4ah - sqrt((5a - h)(h + a)) (2a - h)
//     EggP2 = (6 acos((2a - h)/(3a)) - 4.636) a
//   zone 3, crown semicircle of radius a, 2a < h <= 3a:
//     EggA3 = sqrt((h - 3a)(a - h)) (h - 2a) + (asin(h/a - 2) + 3.023) a^2
//     EggP3 = (2 asin(h/a - 2) + 4.788) a
// The D functions are the derivatives of the areas by h, the water-surface widths.
// The zone constants are rounded to three decimals as the catalogue's stored areas were
// computed with them; they differ from the exact geometry by a few parts in ten thousand.
#include "xsect/egg_cale.h"

#include <algorithm>
#include <cmath>

#include "base/numeric/segment.h"
#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

// Rounded constants of the zone areas and perimeters.
constexpr double kZone2Area = 3.114;
constexpr double kZone3Area = 3.023;
constexpr double kZone2Perimeter = 4.636;
constexpr double kZone3Perimeter = 4.788;

// Areas at the zone limits a/5 and 2a, in units of a^2, and the start values of the solve.
constexpr double kZone1Limit = 0.111823804;
constexpr double kZone2Limit = 3.023166941;
constexpr double kZone1Start = 0.1;
constexpr double kZone2Start = 1.0;
constexpr double kZone3Start = 2.5;

}  // namespace

double CSectionCale::EggA1(const double* v) {
  const double h = v[0], a = v[1];
  const double a1 = zun_acos((a - 2.0 * h) / a);
  return (a * a / 4.0) * a1 - ((a - 2.0 * h) / 2.0) * std::sqrt((a - h) * h);
}

double CSectionCale::EggA1D(const double* v) {
  const double h = v[0], a = v[1];
  return 2.0 * std::sqrt((a - h) * h);
}

double CSectionCale::EggP1(const double* v) {
  const double h = v[0], a = v[1];
  return zun_acos((a - 2.0 * h) / a) * a;
}

double CSectionCale::EggA2(const double* v) {
  const double h = v[0], a = v[1];
  return a * a * (9.0 * zun_acos((2.0 * a - h) / (3.0 * a)) - kZone2Area) - 4.0 * a * h -
         std::sqrt((5.0 * a - h) * (h + a)) * (2.0 * a - h);
}

double CSectionCale::EggA2D(const double* v) {
  const double h = v[0], a = v[1];
  return 2.0 * std::sqrt((5.0 * a - h) * (h + a)) - 4.0 * a;
}

double CSectionCale::EggP2(const double* v) {
  const double h = v[0], a = v[1];
  return (6.0 * zun_acos((2.0 * a - h) / (3.0 * a)) - kZone2Perimeter) * a;
}

double CSectionCale::EggA3(const double* v) {
  const double h = v[0], a = v[1];
  return std::sqrt(std::max(0.0, (h - 3.0 * a) * (a - h))) * (h - 2.0 * a) +
         (zun_asin(std::min(1.0, h / a - 2.0)) + kZone3Area) * a * a;
}

double CSectionCale::EggA3D(const double* v) {
  const double h = v[0], a = v[1];
  return 2.0 * std::sqrt((h - 3.0 * a) * (a - h));
}

double CSectionCale::EggP3(const double* v) {
  const double h = v[0], a = v[1];
  return (2.0 * zun_asin(std::min(1.0, h / a - 2.0)) + kZone3Perimeter) * a;
}

CEggCale::CEggCale(CSection* pSection, CEgg* pEgg) : CSectionCale(pSection), shapeRecord(pEgg) {}

CEggCale::~CEggCale() = default;

CPipeObject* CEggCale::GetShapeObject() const { return shapeRecord; }
const CSectionCale::tagSHAPEKEYS& CEggCale::GetShapeKeys() const {
  static const tagSHAPEKEYS keys = {
      dw::AttrKey<L"egrate">(),
      dw::AttrKey<L"egwamng">(),
      dw::AttrKey<L"egwpmng">(),
      dw::AttrKey<L"egnewmarginmng">(),
      dw::AttrKey<L"egoldmarginmng">(),
      dw::AttrKey<L"egstdslantmng">(),
      dw::AttrKey<L"egminslantmng">(),
      dw::AttrKey<L"egmaxslantmng">(),
      dw::AttrKey<L"egwaktr">(),
      dw::AttrKey<L"egwpktr">(),
      dw::AttrKey<L"egnewmarginktr">(),
      dw::AttrKey<L"egoldmarginktr">(),
      dw::AttrKey<L"egstdslantktr">(),
      dw::AttrKey<L"egminslantktr">(),
      dw::AttrKey<L"egmaxslantktr">(),
      dw::AttrKey<L"egbase">()};
  return keys;
}

double CEggCale::GetDia() const { return ReadShape(dw::AttrKey<L"egdia">()); }
void CEggCale::SetDia(double value) { WriteShape(dw::AttrKey<L"egdia">(), value); }
double CEggCale::GetThickDat() const { return ReadShape(dw::AttrKey<L"egthick">()); }
void CEggCale::SetThickDat(double value) { WriteShape(dw::AttrKey<L"egthick">(), value); }
double CEggCale::GetEnv() const { return ReadShape(dw::AttrKey<L"egnv">()); }
void CEggCale::SetEnv(double value) { WriteShape(dw::AttrKey<L"egnv">(), value); }

double CEggCale::GetNv() const { return GetEnv(); }
double CEggCale::getPipeExpDia() const { return ReadShape(dw::AttrKey<L"egdia2">()); }
double CEggCale::getInnerHeight() const { return GetDia(); }
double CEggCale::getInnerTopWidth() const { return GetDia(); }
double CEggCale::getBThick() const { return GetThickDat(); }
double CEggCale::getTThick() const { return GetThickDat(); }

bool CEggCale::IsLegalInputData(std::wstring& text) const {
  using namespace dw::xsect;
  if (!(GetEnv() >= kTiny)) return SetIllegal(text, IDS_XS_NV, IDS_XS_POSITIVE);
  if (!(GetDia() >= kTiny)) return SetIllegal(text, IDS_XS_DIA, IDS_XS_POSITIVE);
  return true;
}

int32_t CEggCale::calcWaWp(double* area, double* perimeter, double depth) const {
  const double h = GetDia();
  if (!(depth >= -kTiny) || depth > h + kTiny) return kCaleOutOfSection;
  if (depth < kTiny) {
    *area = 0.0;
    *perimeter = 0.0;
    return kCaleDone;
  }
  const double a = h / 3.0;
  const double v[2] = {depth, a};
  if (depth <= a / 5.0) {
    *area = EggA1(v);
    *perimeter = EggP1(v);
  } else if (depth <= 2.0 * a) {
    *area = EggA2(v);
    *perimeter = EggP2(v);
  } else {
    *area = EggA3(v);
    *perimeter = EggP3(v);
  }
  return kCaleDone;
}

int32_t CEggCale::calcWaToWh(double* depth, double area) const {
  *depth = 0.0;
  if (!(area >= kTiny)) return kCaleDone;
  const int32_t rate = GetRate();
  if (rate > 1) area /= rate;
  const double h = GetDia();
  // An egg without a height holds nothing.
  if (!(h >= kTiny)) return kCaleNotFormed;
  const double a = h / 3.0;
  const double top[2] = {h, a};
  const double full = EggA3(top);

  NEWTONFUNC f = &EggA3;
  NEWTONFUNC df = &EggA3D;
  double start = kZone3Start * a;
  if (area <= kZone1Limit * a * a) {
    f = &EggA1;
    df = &EggA1D;
    start = kZone1Start * a;
  } else if (area <= kZone2Limit * a * a) {
    f = &EggA2;
    df = &EggA2D;
    start = kZone2Start * a;
  }
  if (full < area + kFullAreaTolerance) {
    *depth = h;
    return kCaleDone;
  }
  double v[2] = {start, a};
  const double tolerance = kSolveTolerance;
  if (calcNewton(f, df, v, &area, &tolerance, kSolveIterations) != kSolveDone) return kCaleNotConverged;
  *depth = v[0];
  return kCaleDone;
}
