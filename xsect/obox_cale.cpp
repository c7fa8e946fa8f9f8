#include "xsect/obox_cale.h"

#include <algorithm>
#include <cmath>

#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

enum class BottomZoneKind { Haunch, Arch, Fillet, Flat };

// The bottom zone: its kind and size, its height g, the width wg of the channel at its top
// and, for fillets, the flat between them.
struct Bottom {
  BottomZoneKind kind = BottomZoneKind::Flat;
  double size = 0.0;  // haunch size, arch radius or fillet radius
  double height = 0.0;
  double topWidth = 0.0;
  double flat = 0.0;
};

}  // namespace

COboxCale::COboxCale(CSection* pSection, CObox* pObox) : CSectionCale(pSection), shapeRecord(pObox) {}

COboxCale::~COboxCale() = default;

CPipeObject* COboxCale::GetShapeObject() const { return shapeRecord; }
const CSectionCale::tagSHAPEKEYS& COboxCale::GetShapeKeys() const {
  static const tagSHAPEKEYS keys = {
      dw::AttrKey<L"obrate">(),
      dw::AttrKey<L"obwamng">(),
      dw::AttrKey<L"obwpmng">(),
      dw::AttrKey<L"obnewmarginmng">(),
      dw::AttrKey<L"oboldmarginmng">(),
      dw::AttrKey<L"obstdslantmng">(),
      dw::AttrKey<L"obminslantmng">(),
      dw::AttrKey<L"obmaxslantmng">(),
      dw::AttrKey<L"obwaktr">(),
      dw::AttrKey<L"obwpktr">(),
      dw::AttrKey<L"obnewmarginktr">(),
      dw::AttrKey<L"oboldmarginktr">(),
      dw::AttrKey<L"obstdslantktr">(),
      dw::AttrKey<L"obminslantktr">(),
      dw::AttrKey<L"obmaxslantktr">(),
      dw::AttrKey<L"obbase">()};
  return keys;
}

double COboxCale::GetTwidth() const { return ReadShape(dw::AttrKey<L"obtwidth">()); }
void COboxCale::SetTwidth(double value) { WriteShape(dw::AttrKey<L"obtwidth">(), value); }
double COboxCale::GetBwidth() const { return ReadShape(dw::AttrKey<L"obbwidth">()); }
void COboxCale::SetBwidth(double value) { WriteShape(dw::AttrKey<L"obbwidth">(), value); }
double COboxCale::GetHeight() const { return ReadShape(dw::AttrKey<L"obheight">()); }
void COboxCale::SetHeight(double value) { WriteShape(dw::AttrKey<L"obheight">(), value); }
double COboxCale::GetBthickDat() const { return ReadShape(dw::AttrKey<L"obbthick">()); }
void COboxCale::SetBthickDat(double value) { WriteShape(dw::AttrKey<L"obbthick">(), value); }
double COboxCale::GetTthickDat() const { return ReadShape(dw::AttrKey<L"obtthick">()); }
void COboxCale::SetTthickDat(double value) { WriteShape(dw::AttrKey<L"obtthick">(), value); }
double COboxCale::GetBrad() const { return ReadShape(dw::AttrKey<L"obbrad">()); }
void COboxCale::SetBrad(double value) { WriteShape(dw::AttrKey<L"obbrad">(), value); }
double COboxCale::GetBhunch() const { return ReadShape(dw::AttrKey<L"obbhunch">()); }
void COboxCale::SetBhunch(double value) { WriteShape(dw::AttrKey<L"obbhunch">(), value); }
double COboxCale::GetBhunchR() const { return ReadShape(dw::AttrKey<L"obbhunchr">()); }
void COboxCale::SetBhunchR(double value) { WriteShape(dw::AttrKey<L"obbhunchr">(), value); }
double COboxCale::GetBnv() const { return ReadShape(dw::AttrKey<L"obbnv">()); }
void COboxCale::SetBnv(double value) { WriteShape(dw::AttrKey<L"obbnv">(), value); }
double COboxCale::GetSnv() const { return ReadShape(dw::AttrKey<L"obsnv">()); }
void COboxCale::SetSnv(double value) { WriteShape(dw::AttrKey<L"obsnv">(), value); }

double COboxCale::getBottomRH() const {
  const double radius = GetBrad();
  if (!(radius > kTiny)) return 0.0;
  const double half = GetBwidth() / 2.0;
  const double square = radius * radius - half * half;
  // A radius shorter than half the width cannot span it: no arch.
  return square < 0.0 ? 0.0 : radius - std::sqrt(square);
}

double COboxCale::getInnerHeight() const { return GetHeight(); }
double COboxCale::getInnerTopWidth() const { return GetTwidth(); }
double COboxCale::getBThick() const { return GetBthickDat(); }
double COboxCale::getTThick() const { return GetTthickDat(); }

double COboxCale::GetNv() const {
  double p = GetWpMng();
  if (p < kTiny) p = GetWpKtr();
  if (!(p >= kTiny)) return 0.0;
  const double bb = GetBwidth();
  return CompositeNv(std::pow(GetBnv(), kNvExp) * bb + std::pow(GetSnv(), kNvExp) * (p - bb), p);
}

double COboxCale::getPipeExpDia() const {
  double area = 0.0, perimeter = 0.0;
  if (calcWaWp(&area, &perimeter, GetHeight()) != kCaleDone || !(area >= 0.0)) return 0.0;
  return 2.0 * std::sqrt(area / kPi9);
}

bool COboxCale::IsLegalInputData(std::wstring& text) const {
  using namespace dw::xsect;
  if (!(GetBnv() >= kTiny)) return SetIllegal(text, IDS_XS_BNV, IDS_XS_POSITIVE);
  if (!(GetSnv() >= kTiny)) return SetIllegal(text, IDS_XS_SNV, IDS_XS_POSITIVE);
  const double bt = GetTwidth();
  const double bb = GetBwidth();
  const double h = GetHeight();
  if (!(bt >= kTiny)) return SetIllegal(text, IDS_XS_TWIDTH, IDS_XS_POSITIVE);
  if (!(bb >= kTiny)) return SetIllegal(text, IDS_XS_BWIDTH, IDS_XS_POSITIVE);
  if (!(h >= kTiny)) return SetIllegal(text, IDS_XS_HEIGHT, IDS_XS_POSITIVE);
  // An arch radius of 0 means no arch; a positive one must span the bottom width.
  const double brad = GetBrad();
  if (!(brad >= -kTiny)) return SetIllegal(text, IDS_XS_BRAD, IDS_XS_NOT_NEGATIVE);
  if (brad > kTiny && bb / 2.0 - brad > kTiny) return SetIllegal(text, IDS_XS_BRAD, IDS_XS_OUT_OF_RANGE);
  const double haunch = GetBhunch();
  if (!(haunch >= -kTiny)) return SetIllegal(text, IDS_XS_BHUNCH, IDS_XS_NOT_NEGATIVE);
  if (haunch - std::min(bb / 2.0, h / 2.0) > kTiny) return SetIllegal(text, IDS_XS_BHUNCH, IDS_XS_OUT_OF_RANGE);
  // Round fillets may reach the full height of the walls, not only half of it.
  const double fillet = GetBhunchR();
  if (!(fillet >= -kTiny)) return SetIllegal(text, IDS_XS_BHUNCHR, IDS_XS_NOT_NEGATIVE);
  if (fillet - std::min(bb / 2.0, h) > kTiny) return SetIllegal(text, IDS_XS_BHUNCHR, IDS_XS_OUT_OF_RANGE);
  return true;
}

namespace {

// The bottom zone of a channel of bottom width bb, top width bt and height h.
Bottom MakeBottom(double bb, double bt, double h, double haunch, double rise, double archRadius, double fillet) {
  Bottom z;
  z.topWidth = bb;
  if (haunch > kTiny) {
    z.kind = BottomZoneKind::Haunch;
    z.size = haunch;
    z.height = haunch;
    z.topWidth = CSectionCale::TableDivideLen(bb, bt, h, haunch);
  } else if (rise > kTiny) {
    z.kind = BottomZoneKind::Arch;
    z.size = archRadius;
    z.height = rise;
  } else if (fillet > kTiny) {
    z.kind = BottomZoneKind::Fillet;
    z.size = fillet;
    const CSectionCale::tagWALLFILLET wf = CSectionCale::WallFillet(bb, bt, h, fillet);
    z.height = wf.zoneHeight;
    z.flat = wf.flat;
    z.topWidth = bb + 2.0 * z.height / std::tan(wf.alpha);
  }
  return z;
}

// A bottom zone that fits the channel: positive widths and height, a zone no taller than the
// walls and fillets that leave a flat.
bool CanForm(double bb, double bt, double h, const Bottom& z) {
  if (!(bb >= kTiny) || !(bt >= kTiny) || !(h >= kTiny)) return false;
  if (z.height > h + kTiny) return false;
  return !(z.kind == BottomZoneKind::Fillet && z.flat < -kTiny);
}

// Area and perimeter of the bottom zone filled to y (at most its height). False when a
// building block cannot be formed.
bool BottomPart(const Bottom& z, double bb, double bt, double h, double y, double* area, double* perimeter) {
  switch (z.kind) {
    case BottomZoneKind::Haunch:
      return CSectionCale::calcHunchPart(area, perimeter, bb, bt, h, z.size, y) == CSectionCale::kSolveDone;
    case BottomZoneKind::Arch:
      return CSectionCale::calcCirclePart(area, perimeter, z.size, y) == CSectionCale::kSolveDone;
    case BottomZoneKind::Fillet: {
      double a = 0.0, l = 0.0;
      if (CSectionCale::calcCirclePart(&a, &l, z.size, y) != CSectionCale::kSolveDone) return false;
      *area = a + z.flat * y;
      *perimeter = l + z.flat;
      return true;
    }
    case BottomZoneKind::Flat:
      break;
  }
  *area = 0.0;
  *perimeter = bb;
  return true;
}

// Depth of an area held by straight haunches at the foot of the walls: the root of
// q y^2 + w0 y = A, where w0 is the flat between the haunches and q the widening per unit of
// height over two. Vertical walls give the 45-degree haunch, q = 1.
double HaunchDepth(double area, double bb, double bt, double h, double haunch) {
  if (std::fabs(bt - bb) <= kTiny) {
    const double flat = bb - 2.0 * haunch;
    const double arg = flat * flat + 4.0 * area;
    return arg < 0.0 ? 0.0 : (std::sqrt(arg) - flat) / 2.0;
  }
  // Leaning walls: the haunch legs follow the wall's slant, so the corner widens by more (or
  // less) than 2 per unit of height and the 45-degree root does not invert the area.
  const double slant = std::sqrt(h * h + ((bt - bb) / 2.0) * ((bt - bb) / 2.0));
  const double flat = bb - 2.0 * haunch * slant / h;
  const double spread = CSectionCale::TableDivideLen(bb, bt, h, haunch) - flat;
  const double q = spread / (2.0 * haunch);
  const double arg = flat * flat + 4.0 * q * area;
  if (arg < 0.0 || !(q > kTiny)) return 0.0;
  return 2.0 * area / (flat + std::sqrt(arg));
}

}  // namespace

int32_t COboxCale::calcWaWp(double* area, double* perimeter, double depth) const {
  const double h = GetHeight();
  if (!(depth >= -kTiny) || depth > h + kTiny) return kCaleOutOfSection;
  if (depth < kTiny) {
    *area = 0.0;
    *perimeter = 0.0;
    return kCaleDone;
  }
  const double bb = GetBwidth();
  const double bt = GetTwidth();
  const Bottom z = MakeBottom(bb, bt, h, GetBhunch(), getBottomRH(), GetBrad(), GetBhunchR());
  if (!CanForm(bb, bt, h, z)) return kCaleNotFormed;

  const double g = z.height;
  double u = 0.0, o = bb;
  if (z.kind != BottomZoneKind::Flat) {
    if (depth < g + kTiny) return BottomPart(z, bb, bt, h, depth, area, perimeter) ? 0 : 1;
    if (!BottomPart(z, bb, bt, h, g, &u, &o)) return kCaleNotFormed;
  }

  // Above the zone the walls lean from wg to Bt.
  const double y = depth - g;
  const double k = h - g > kTiny ? (bt - z.topWidth) / 2.0 * y / (h - g) : 0.0;
  *area = u + z.topWidth * y + k * y;
  *perimeter = o + 2.0 * std::sqrt(k * k + y * y);
  return kCaleDone;
}

int32_t COboxCale::calcWaToWh(double* depth, double area) const {
  *depth = 0.0;
  if (!(area >= kTiny)) return kCaleDone;
  const int32_t rate = GetRate();
  if (rate > 1) area /= rate;
  const double h = GetHeight();
  const double bb = GetBwidth();
  const double bt = GetTwidth();
  const Bottom z = MakeBottom(bb, bt, h, GetBhunch(), getBottomRH(), GetBrad(), GetBhunchR());
  if (!CanForm(bb, bt, h, z)) return kCaleNotFormed;

  // Bottom zone, full area m.
  const double g = z.height;
  double m = 0.0, unused = 0.0;
  switch (z.kind) {
    case BottomZoneKind::Haunch:
      if (!BottomPart(z, bb, bt, h, g, &m, &unused)) return kCaleNotFormed;
      if (area <= m) {
        *depth = HaunchDepth(area, bb, bt, h, z.size);
        return kCaleDone;
      }
      break;
    case BottomZoneKind::Arch:
      if (!(z.size > kTiny) || !(g < 2.0 * z.size + kTiny)) return kCaleNotFormed;
      if (!BottomPart(z, bb, bt, h, g, &m, &unused)) return kCaleNotFormed;
      if (area <= m) return SolveCircleDepth(depth, area, z.size) ? 0 : 3;
      break;
    case BottomZoneKind::Fillet:
      if (!BottomPart(z, bb, bt, h, g, &m, &unused)) return kCaleNotFormed;
      if (area <= m) return SolveFilletDepth(depth, area, z.size, z.flat) ? 0 : 3;
      break;
    case BottomZoneKind::Flat:
      break;
  }

  // Above the zone: a trapezoid from width o at g to r at H.
  const double o = z.topWidth;
  const double r = h < kTiny ? 0.0 : bt;
  if (area < (r + o) * (h - g) / 2.0 + m + kTiny) {
    if (std::fabs(o - r) > kTiny) {
      *depth = g + TableHeight(area - m, o, (h - g) / ((o - r) / 2.0));
    } else {
      *depth = r > kTiny ? g + (area - m) / r : g;
    }
  } else {
    *depth = h;
  }
  return kCaleDone;
}
