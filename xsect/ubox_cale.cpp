/*
 * Converts between water depth, wetted area and wetted perimeter for a trapezoidal section with
 * sharp or filleted bottom corners, and checks its input. The dimensions are not cached: each
 * calculation reads them from the shape record, so a value written by a setter counts from the
 * next call. Both directions build the same Gutter, reject it if it cannot be formed, and split
 * the work at the top of the fillet zone. The calculations do not run the input check themselves;
 * they report failure through their result codes.
 */
#include "xsect/ubox_cale.h"

#include <algorithm>
#include <cmath>

#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

// The gutter's geometry, shared by both directions.
struct Gutter {
  double bt, bb, h, r;
  double zone;  // e: height of the fillet zone
  double flat;  // w: flat between the fillets
  // Linear between the two widths and not clamped, so a depth a hair above the top still gets a
  // width. With bt 0.4, bb 0.3 and h 0.3, y = 0.15 gives 0.35.
  double Width(double y) const { return h < kTiny ? 0.0 : (bt - bb) / h * y + bb; }  // b(y)
};

// WallFillet takes the bottom width first, this function the top width; as all are doubles, a swap
// would compile unnoticed.
Gutter MakeGutter(double bt, double bb, double h, double r) {
  const CSectionCale::tagWALLFILLET wf = CSectionCale::WallFillet(bb, bt, h, r);
  return Gutter{bt, bb, h, r, wf.zoneHeight, wf.flat};
}

// Positive widths and height; fillets that leave a flat and fit below the top.
bool CanForm(const Gutter& g) {
  // The negated comparisons also reject NaN, which a plain "less than" test would let through.
  if (!(g.bb >= kTiny) || !(g.bt >= kTiny) || !(g.h >= kTiny)) return false;
  if (g.r < kTiny) return true;
  return g.flat >= -kTiny && g.zone <= g.h + kTiny;
}

}  // namespace

// Only the pointer is kept, and a copied calculator shares it, so the record must outlive them
// all.
CUboxCale::CUboxCale(CSection* pSection, CUbox* pUbox) : CSectionCale(pSection), shapeRecord(pUbox) {}

CUboxCale::~CUboxCale() = default;

CPipeObject* CUboxCale::GetShapeObject() const { return shapeRecord; }
const CSectionCale::tagSHAPEKEYS& CUboxCale::GetShapeKeys() const {
  // The entries are matched by position, so their order must follow the fields of tagSHAPEKEYS.
  // The static is built on the first call, which keeps the returned reference valid.
  static const tagSHAPEKEYS keys = {
      dw::AttrKey<L"ubrate">(),
      dw::AttrKey<L"ubwamng">(),
      dw::AttrKey<L"ubwpmng">(),
      dw::AttrKey<L"ubnewmarginmng">(),
      dw::AttrKey<L"uboldmarginmng">(),
      dw::AttrKey<L"ubstdslantmng">(),
      dw::AttrKey<L"ubminslantmng">(),
      dw::AttrKey<L"ubmaxslantmng">(),
      dw::AttrKey<L"ubwaktr">(),
      dw::AttrKey<L"ubwpktr">(),
      dw::AttrKey<L"ubnewmarginktr">(),
      dw::AttrKey<L"uboldmarginktr">(),
      dw::AttrKey<L"ubstdslantktr">(),
      dw::AttrKey<L"ubminslantktr">(),
      dw::AttrKey<L"ubmaxslantktr">(),
      dw::AttrKey<L"ubbase">()};
  return keys;
}

double CUboxCale::GetTwidth() const { return ReadShape(dw::AttrKey<L"ubtwidth">()); }
void CUboxCale::SetTwidth(double value) { WriteShape(dw::AttrKey<L"ubtwidth">(), value); }
double CUboxCale::GetBwidth() const { return ReadShape(dw::AttrKey<L"ubbwidth">()); }
void CUboxCale::SetBwidth(double value) { WriteShape(dw::AttrKey<L"ubbwidth">(), value); }
double CUboxCale::GetHeight() const { return ReadShape(dw::AttrKey<L"ubheight">()); }
void CUboxCale::SetHeight(double value) { WriteShape(dw::AttrKey<L"ubheight">(), value); }
double CUboxCale::GetBthickDat() const { return ReadShape(dw::AttrKey<L"ubbthick">()); }
void CUboxCale::SetBthickDat(double value) { WriteShape(dw::AttrKey<L"ubbthick">(), value); }
double CUboxCale::GetTthickDat() const { return ReadShape(dw::AttrKey<L"ubtthick">()); }
void CUboxCale::SetTthickDat(double value) { WriteShape(dw::AttrKey<L"ubtthick">(), value); }
double CUboxCale::GetBhunchR() const { return ReadShape(dw::AttrKey<L"ubbhunchr">()); }
void CUboxCale::SetBhunchR(double value) { WriteShape(dw::AttrKey<L"ubbhunchr">(), value); }
double CUboxCale::GetBnv() const { return ReadShape(dw::AttrKey<L"ubbnv">()); }
void CUboxCale::SetBnv(double value) { WriteShape(dw::AttrKey<L"ubbnv">(), value); }
double CUboxCale::GetSnv() const { return ReadShape(dw::AttrKey<L"ubsnv">()); }
void CUboxCale::SetSnv(double value) { WriteShape(dw::AttrKey<L"ubsnv">(), value); }

double CUboxCale::getInnerHeight() const { return GetHeight(); }
double CUboxCale::getInnerTopWidth() const { return GetTwidth(); }
double CUboxCale::getBThick() const { return GetBthickDat(); }
double CUboxCale::getTThick() const { return GetTthickDat(); }

double CUboxCale::GetNv() const {
  // The stored perimeters serve as the weights, the second standing in when the first is
  // practically zero. With p = 0.9 and a bottom width of 0.3, the bottom counts 0.3 and the walls
  // 0.6.
  double p = GetWpMng();
  if (p < kTiny) p = GetWpKtr();
  if (!(p >= kTiny)) return 0.0;
  const double bb = GetBwidth();
  return CompositeNv(std::pow(GetBnv(), kNvExp) * bb + std::pow(GetSnv(), kNvExp) * (p - bb), p);
}

// Diameter of the circle with the area of the full gutter: 0.105 gives about 0.366.
double CUboxCale::getPipeExpDia() const {
  double area = 0.0, perimeter = 0.0;
  if (calcWaWp(&area, &perimeter, GetHeight()) != kCaleDone || !(area >= 0.0)) return 0.0;
  return 2.0 * std::sqrt(area / kPi9);
}

bool CUboxCale::IsLegalInputData(std::wstring& text) const {
  using namespace dw::xsect;
  // The first failing test decides the message, so the order of these checks is visible to the
  // user.
  if (!(GetBnv() >= kTiny)) return SetIllegal(text, IDS_XS_BNV, IDS_XS_POSITIVE);
  if (!(GetSnv() >= kTiny)) return SetIllegal(text, IDS_XS_SNV, IDS_XS_POSITIVE);
  const double bb = GetBwidth();
  const double h = GetHeight();
  if (!(GetTwidth() >= kTiny)) return SetIllegal(text, IDS_XS_TWIDTH, IDS_XS_POSITIVE);
  if (!(bb >= kTiny)) return SetIllegal(text, IDS_XS_BWIDTH, IDS_XS_POSITIVE);
  if (!(h >= kTiny)) return SetIllegal(text, IDS_XS_HEIGHT, IDS_XS_POSITIVE);
  const double r = GetBhunchR();
  if (!(r >= -kTiny)) return SetIllegal(text, IDS_XS_BHUNCHR, IDS_XS_NOT_NEGATIVE);
  // For a bottom width of 0.5 and a height of 0.4 the largest radius accepted is 0.25.
  if (r - std::min(bb / 2.0, h) > kTiny) return SetIllegal(text, IDS_XS_BHUNCHR, IDS_XS_OUT_OF_RANGE);
  return true;
}

int32_t CUboxCale::calcWaWp(double* area, double* perimeter, double depth) const {
  const double h = GetHeight();
  // Failing returns leave both outputs untouched.
  if (!(depth >= -kTiny) || depth > h + kTiny) return kCaleOutOfSection;
  if (depth < kTiny) {
    *area = 0.0;
    *perimeter = 0.0;
    return kCaleDone;
  }
  const Gutter g = MakeGutter(GetTwidth(), GetBwidth(), h, GetBhunchR());
  if (!CanForm(g)) return kCaleNotFormed;
  const double bx = g.Width(depth);

  // Widths 0.3 below and 0.4 above, height 0.3, depth 0.15: bx = 0.35, area 0.04875, perimeter
  // about 0.604.
  if (g.r < kTiny) {
    *area = (bx + g.bb) * depth / 2.0;
    *perimeter = 2.0 * std::sqrt(((bx - g.bb) / 2.0) * ((bx - g.bb) / 2.0) + depth * depth) + g.bb;
    return kCaleDone;
  }

  // The fillets and the flat between them, up to the top of the fillet zone.
  const double m = std::min(depth, g.zone);
  double a = 0.0, l = 0.0;
  // The results cover both fillets together, so only the flat has to be added.
  if (calcCirclePart(&a, &l, g.r, m) != kSolveDone) return kCaleNotFormed;
  *area = a + g.flat * m;
  *perimeter = l + g.flat;
  if (depth <= g.zone) return kCaleDone;

  // The straight walls above it.
  const double ge = g.Width(g.zone);
  *area += (ge + bx) * (depth - g.zone) / 2.0;
  *perimeter += 2.0 * std::sqrt((depth - g.zone) * (depth - g.zone) + ((bx - ge) / 2.0) * ((bx - ge) / 2.0));
  return kCaleDone;
}

int32_t CUboxCale::calcWaToWh(double* depth, double area) const {
  *depth = 0.0;
  // Negative, NaN and negligible areas count as an empty section, not as an error.
  if (!(area >= kTiny)) return kCaleDone;
  const int32_t rate = GetRate();
  // The area is the total for all barrels; from here on it is the share of one.
  if (rate > 1) area /= rate;
  const double h = GetHeight();
  const Gutter g = MakeGutter(GetTwidth(), GetBwidth(), h, GetBhunchR());
  if (!CanForm(g)) return kCaleNotFormed;

  // Area of the fillet zone.
  double fillets = 0.0;
  if (g.r > kTiny) {
    if (!(g.zone < 2.0 * g.r + kTiny)) return kCaleNotFormed;
    double arc = 0.0;
    CSectionCale::calcCirclePart(&fillets, &arc, g.r, g.zone);
  }

  const double zoneArea = g.flat * g.zone + fillets;
  if (area > zoneArea) {
    const double rest = area - zoneArea;
    const double t = g.Width(g.zone);
    // Parallel walls need their own branch, since the slope term f would divide by zero.
    if (std::fabs(t - g.bt) > kTiny) {
      // Leaning walls: the trapezoid root, never above the top.
      const double f = (h - g.zone) / ((t - g.bt) / 2.0);
      const double b = t * f;
      const double d = b * b - 4.0 * f * rest;
      double y = 0.0;
      // Solves y * y - b * y + f * rest = 0. Widening walls make f and b negative, and the plus
      // root is the positive one; narrowing walls take the smaller root. With t = 0.3, top width
      // 0.4, 0.3 of wall height and rest = 0.04875: f = -6, b = -1.8, d = 4.41, y = 0.15.
      if (d >= 0.0) y = std::sqrt(d) > b ? (b + std::sqrt(d)) / 2.0 : (b - std::sqrt(d)) / 2.0;
      *depth = std::min(g.zone + y, h);
    } else {
      // Vertical walls: the depth goes on rising above the top with the area.
      *depth = t > kTiny ? g.zone + rest / t : g.zone;
    }
    return kCaleDone;
  }
  // Within the fillet zone the width follows a circle, so the depth has to be solved for; a failed
  // solve returns 3.
  return SolveFilletDepth(depth, area, g.r, g.flat) ? 0 : 3;
}
