#include "xsect/cbox_cale.h"

#include <algorithm>
#include <cmath>

#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

enum class ZoneKind { Haunch, Arch, Fillet, Flat };

// The bottom or top zone of the box: its kind, its height and, for an arch or fillets, the
// radius.
struct Zone {
  ZoneKind kind = ZoneKind::Flat;
  double height = 0.0;
  double radius = 0.0;
};

Zone MakeZone(double haunch, double rise, double archRadius, double filletRadius) {
  if (haunch > kTiny) return {ZoneKind::Haunch, haunch, 0.0};
  if (rise > kTiny) return {ZoneKind::Arch, rise, archRadius};
  if (filletRadius > kTiny) return {ZoneKind::Fillet, filletRadius, filletRadius};
  return {};
}

double ArchRise(double radius, double width) {
  if (!(radius > kTiny)) return 0.0;
  const double square = radius * radius - (width / 2.0) * (width / 2.0);
  // A radius shorter than half the width cannot span it: no arch.
  if (square < 0.0) return 0.0;
  return radius - std::sqrt(square);
}

// Area and perimeter of a haunch, arch or fillet zone filled to y, measured from the invert
// (bottom zone) or down from the crown (the empty part of the top zone). The flat between top
// fillets belongs to the wetted perimeter only when the zone holds air, y > 0. False when a
// building block cannot be formed.
bool ZonePart(const Zone& zone, double width, double height, double y, bool top, double* area, double* perimeter) {
  switch (zone.kind) {
    case ZoneKind::Haunch:
      return CSectionCale::calcHunchPart(area, perimeter, width, width, height, zone.height, y) ==
             CSectionCale::kSolveDone;
    case ZoneKind::Arch:
      return CSectionCale::calcCirclePart(area, perimeter, zone.radius, y) == CSectionCale::kSolveDone;
    case ZoneKind::Fillet: {
      const double flat = width - 2.0 * zone.radius;
      double a = 0.0, l = 0.0;
      if (CSectionCale::calcCirclePart(&a, &l, zone.radius, y) != CSectionCale::kSolveDone) return false;
      *area = a + flat * y;
      *perimeter = l + ((!top || y > kTiny) ? flat : 0.0);
      return true;
    }
    case ZoneKind::Flat:
      break;
  }
  *area = 0.0;
  *perimeter = 0.0;
  return true;
}

// Whether the two zones and the walls can be formed: a positive width and height, fillets no
// wider than the box, and bottom and top zones that do not overlap.
bool CanForm(double width, double height, const Zone& bottom, const Zone& top) {
  if (!(width >= kTiny) || !(height >= kTiny)) return false;
  for (const Zone* z : {&bottom, &top}) {
    if (z->kind == ZoneKind::Fillet && width - 2.0 * z->radius < -kTiny) return false;
  }
  return bottom.height + top.height <= height + kTiny;
}

}  // namespace

CCboxCale::CCboxCale(CSection* pSection, CCbox* pCbox) : CSectionCale(pSection), shapeRecord(pCbox) {}

CCboxCale::~CCboxCale() = default;

CPipeObject* CCboxCale::GetShapeObject() const { return shapeRecord; }
const CSectionCale::tagSHAPEKEYS& CCboxCale::GetShapeKeys() const {
  static const tagSHAPEKEYS keys = {
      dw::AttrKey<L"cbrate">(),
      dw::AttrKey<L"cbwamng">(),
      dw::AttrKey<L"cbwpmng">(),
      dw::AttrKey<L"cbnewmarginmng">(),
      dw::AttrKey<L"cboldmarginmng">(),
      dw::AttrKey<L"cbstdslantmng">(),
      dw::AttrKey<L"cbminslantmng">(),
      dw::AttrKey<L"cbmaxslantmng">(),
      dw::AttrKey<L"cbwaktr">(),
      dw::AttrKey<L"cbwpktr">(),
      dw::AttrKey<L"cbnewmarginktr">(),
      dw::AttrKey<L"cboldmarginktr">(),
      dw::AttrKey<L"cbstdslantktr">(),
      dw::AttrKey<L"cbminslantktr">(),
      dw::AttrKey<L"cbmaxslantktr">(),
      dw::AttrKey<L"cbbase">()};
  return keys;
}

double CCboxCale::GetWidth() const { return ReadShape(dw::AttrKey<L"cbwidth">()); }
void CCboxCale::SetWidth(double value) { WriteShape(dw::AttrKey<L"cbwidth">(), value); }
double CCboxCale::GetHeight() const { return ReadShape(dw::AttrKey<L"cbheight">()); }
void CCboxCale::SetHeight(double value) { WriteShape(dw::AttrKey<L"cbheight">(), value); }
double CCboxCale::GetBthickDat() const { return ReadShape(dw::AttrKey<L"cbbthick">()); }
void CCboxCale::SetBthickDat(double value) { WriteShape(dw::AttrKey<L"cbbthick">(), value); }
double CCboxCale::GetTthickDat() const { return ReadShape(dw::AttrKey<L"cbtthick">()); }
void CCboxCale::SetTthickDat(double value) { WriteShape(dw::AttrKey<L"cbtthick">(), value); }
double CCboxCale::GetBrad() const { return ReadShape(dw::AttrKey<L"cbbrad">()); }
void CCboxCale::SetBrad(double value) { WriteShape(dw::AttrKey<L"cbbrad">(), value); }
double CCboxCale::GetTrad() const { return ReadShape(dw::AttrKey<L"cbtrad">()); }
void CCboxCale::SetTrad(double value) { WriteShape(dw::AttrKey<L"cbtrad">(), value); }
double CCboxCale::GetBhunch() const { return ReadShape(dw::AttrKey<L"cbbhunch">()); }
void CCboxCale::SetBhunch(double value) { WriteShape(dw::AttrKey<L"cbbhunch">(), value); }
double CCboxCale::GetThunch() const { return ReadShape(dw::AttrKey<L"cbthunch">()); }
void CCboxCale::SetThunch(double value) { WriteShape(dw::AttrKey<L"cbthunch">(), value); }
double CCboxCale::GetBhunchR() const { return ReadShape(dw::AttrKey<L"cbbhunchr">()); }
void CCboxCale::SetBhunchR(double value) { WriteShape(dw::AttrKey<L"cbbhunchr">(), value); }
double CCboxCale::GetThunchR() const { return ReadShape(dw::AttrKey<L"cbthunchr">()); }
void CCboxCale::SetThunchR(double value) { WriteShape(dw::AttrKey<L"cbthunchr">(), value); }
double CCboxCale::GetBnv() const { return ReadShape(dw::AttrKey<L"cbbnv">()); }
void CCboxCale::SetBnv(double value) { WriteShape(dw::AttrKey<L"cbbnv">(), value); }
double CCboxCale::GetSnv() const { return ReadShape(dw::AttrKey<L"cbsnv">()); }
void CCboxCale::SetSnv(double value) { WriteShape(dw::AttrKey<L"cbsnv">(), value); }
double CCboxCale::GetTnv() const { return ReadShape(dw::AttrKey<L"cbtnv">()); }
void CCboxCale::SetTnv(double value) { WriteShape(dw::AttrKey<L"cbtnv">(), value); }

double CCboxCale::getBottomRH() const { return ArchRise(GetBrad(), GetWidth()); }
double CCboxCale::getTopRH() const { return ArchRise(GetTrad(), GetWidth()); }

double CCboxCale::getInnerHeight() const { return GetHeight(); }
double CCboxCale::getInnerTopWidth() const { return GetWidth(); }
double CCboxCale::getBThick() const { return GetBthickDat(); }
double CCboxCale::getTThick() const { return GetTthickDat(); }

double CCboxCale::GetNv() const {
  double p = GetWpMng();
  if (p < kTiny) p = GetWpKtr();
  if (!(p >= kTiny)) return 0.0;
  const double w = GetWidth();
  const double h = GetHeight();
  const double nb = std::pow(GetBnv(), kNvExp);
  const double ns = std::pow(GetSnv(), kNvExp);
  if (2.0 * h < p - w) {
    const double nt = std::pow(GetTnv(), kNvExp);
    return CompositeNv(nb * w + ns * 2.0 * h + nt * (p - 2.0 * h - w), p);
  }
  return CompositeNv(nb * w + ns * (p - w), p);
}

double CCboxCale::getPipeExpDia() const {
  double area = 0.0, perimeter = 0.0;
  if (calcWaWp(&area, &perimeter, GetHeight()) != kCaleDone || !(area >= 0.0)) return 0.0;
  return 2.0 * std::sqrt(area / kPi9);
}

bool CCboxCale::IsLegalInputData(std::wstring& text) const {
  using namespace dw::xsect;
  if (!(GetBnv() >= kTiny)) return SetIllegal(text, IDS_XS_BNV, IDS_XS_POSITIVE);
  if (!(GetSnv() >= kTiny)) return SetIllegal(text, IDS_XS_SNV, IDS_XS_POSITIVE);
  if (!(GetTnv() >= kTiny)) return SetIllegal(text, IDS_XS_TNV, IDS_XS_POSITIVE);
  const double w = GetWidth();
  const double h = GetHeight();
  if (!(w >= kTiny)) return SetIllegal(text, IDS_XS_WIDTH, IDS_XS_POSITIVE);
  if (!(h >= kTiny)) return SetIllegal(text, IDS_XS_HEIGHT, IDS_XS_POSITIVE);
  const double half = w / 2.0;
  const double cornerLimit = std::min(w / 2.0, h / 2.0);
  // An arch radius of 0 means no arch; a positive one must span the width.
  struct Check {
    double value;
    double limit;      // greater than this is out of range
    bool archRadius;   // out of range when positive and shorter than half the width instead
    uint32_t item;
  };
  const Check checks[] = {
      {GetBrad(), half, true, IDS_XS_BRAD},         {GetTrad(), half, true, IDS_XS_TRAD},
      {GetThunch(), cornerLimit, false, IDS_XS_THUNCH}, {GetBhunch(), cornerLimit, false, IDS_XS_BHUNCH},
      {GetThunchR(), cornerLimit, false, IDS_XS_THUNCHR}, {GetBhunchR(), cornerLimit, false, IDS_XS_BHUNCHR},
  };
  for (const Check& c : checks) {
    if (!(c.value >= -kTiny)) return SetIllegal(text, c.item, IDS_XS_NOT_NEGATIVE);
    const bool outOfRange = c.archRadius ? (c.value > kTiny && c.limit - c.value > kTiny) : (c.value - c.limit > kTiny);
    if (outOfRange) return SetIllegal(text, c.item, IDS_XS_OUT_OF_RANGE);
  }
  return true;
}

int32_t CCboxCale::calcWaWp(double* area, double* perimeter, double depth) const {
  const double h = GetHeight();
  if (!(depth >= -kTiny) || depth > h + kTiny) return kCaleOutOfSection;
  if (depth < kTiny) {
    *area = 0.0;
    *perimeter = 0.0;
    return kCaleDone;
  }
  const double w = GetWidth();
  const Zone bottom = MakeZone(GetBhunch(), getBottomRH(), GetBrad(), GetBhunchR());
  const Zone top = MakeZone(GetThunch(), getTopRH(), GetTrad(), GetThunchR());
  if (!CanForm(w, h, bottom, top)) return kCaleNotFormed;

  // Bottom zone: the water stands in it, or it is full (u, o).
  const double g = bottom.height;
  double u = 0.0, o = w;
  if (bottom.kind != ZoneKind::Flat) {
    if (depth < g + kTiny) return ZonePart(bottom, w, h, depth, false, area, perimeter) ? 0 : 1;
    if (!ZonePart(bottom, w, h, g, false, &u, &o)) return kCaleNotFormed;
  }

  // Middle zone of straight walls.
  const double c = top.height;
  const double v = h - g - c;
  if (depth < h - c + kTiny) {
    *area = u + w * (depth - g);
    *perimeter = o + 2.0 * (depth - g);
    if (depth > h - kTiny) *perimeter += w;  // the box runs full: the top is wetted
    return kCaleDone;
  }

  // Top zone: the full zone less its empty part of depth y below the crown.
  double fullArea = 0.0, fullPerimeter = w, emptyArea = 0.0, emptyPerimeter = 0.0;
  if (top.kind != ZoneKind::Flat) {
    const double y = h - depth;
    if (!ZonePart(top, w, h, c, true, &fullArea, &fullPerimeter)) return kCaleNotFormed;
    if (!ZonePart(top, w, h, y, true, &emptyArea, &emptyPerimeter)) return kCaleNotFormed;
  }
  *area = u + w * v + (fullArea - emptyArea);
  *perimeter = o + 2.0 * v + (fullPerimeter - emptyPerimeter);
  return kCaleDone;
}

int32_t CCboxCale::calcWaToWh(double* depth, double area) const {
  *depth = 0.0;
  if (!(area >= kTiny)) return kCaleDone;
  const int32_t rate = GetRate();
  if (rate > 1) area /= rate;
  const double w = GetWidth();
  const double h = GetHeight();
  const Zone bottom = MakeZone(GetBhunch(), getBottomRH(), GetBrad(), GetBhunchR());
  const Zone top = MakeZone(GetThunch(), getTopRH(), GetTrad(), GetThunchR());
  if (!CanForm(w, h, bottom, top)) return kCaleNotFormed;

  // Bottom zone, full area b.
  const double g = bottom.height;
  double b = 0.0, unused = 0.0;
  switch (bottom.kind) {
    case ZoneKind::Haunch: {
      if (!ZonePart(bottom, w, h, g, false, &b, &unused)) return kCaleNotFormed;
      if (area <= b) {
        const double flat = w - 2.0 * g;
        const double arg = flat * flat + 4.0 * area;
        *depth = arg < 0.0 ? 0.0 : (std::sqrt(arg) - flat) / 2.0;
        return kCaleDone;
      }
      break;
    }
    case ZoneKind::Arch:
      if (!(bottom.radius > kTiny) || !(g < 2.0 * bottom.radius + kTiny)) return kCaleNotFormed;
      if (!ZonePart(bottom, w, h, g, false, &b, &unused)) return kCaleNotFormed;
      if (area <= b) return SolveCircleDepth(depth, area, bottom.radius) ? 0 : 3;
      break;
    case ZoneKind::Fillet:
      if (!ZonePart(bottom, w, h, g, false, &b, &unused)) return kCaleNotFormed;
      if (area <= b) return SolveFilletDepth(depth, area, bottom.radius, w - 2.0 * bottom.radius) ? 0 : 3;
      break;
    case ZoneKind::Flat:
      break;
  }

  // Middle zone.
  const double c = top.height;
  const double m = w * (h - g - c);
  if (area < b + m + kTiny) {
    *depth = w > kTiny ? g + (area - b) / w : g;
    return kCaleDone;
  }

  // Top zone, full area t; above it the box is full.
  double t = 0.0;
  if (top.kind != ZoneKind::Flat && !ZonePart(top, w, h, c, true, &t, &unused)) return kCaleNotFormed;
  if (area - kTiny > b + m + t) {
    *depth = h;
    return kCaleDone;
  }
  const double empty = b + m + t - area;
  // The full box's own area (to within 1e-10) is the full box: a solve for an empty part of
  // nothing would settle a step short of the crown, where the top is no longer wetted.
  if (empty <= kTiny) {
    *depth = h;
    return kCaleDone;
  }
  double e = 0.0;
  switch (top.kind) {
    case ZoneKind::Haunch:
      *depth = (h - c) + TableHeight(area - b - m, w, 1.0);
      return kCaleDone;
    case ZoneKind::Arch:
    case ZoneKind::Fillet: {
      const bool solved = top.kind == ZoneKind::Arch ? SolveCircleDepth(&e, empty, top.radius)
                                                     : SolveFilletDepth(&e, empty, top.radius, w - 2.0 * top.radius);
      if (solved) {
        *depth = h - e;
        return kCaleDone;
      }
      // The solver cannot settle on an empty part that is next to nothing (the slope of the
      // segment vanishes at the crown), so an area within the full-area tolerance of the full
      // box is the full box, as for the circular pipe.
      if (empty < kFullAreaTolerance) {
        *depth = h;
        return kCaleDone;
      }
      return kCaleNotConverged;
    }
    case ZoneKind::Flat:
      break;
  }
  *depth = h;
  return kCaleDone;
}
