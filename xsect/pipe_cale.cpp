/*
 * Computes the hydraulics of a circular pipe in both directions: depth to wetted area and
 * perimeter, and area back to depth. Dimensions are read from the pipe record on each call, so a
 * setter's change shows in the next calculation. calcWaWp describes a single pipe, while
 * calcWaToWh takes the area of all parallel pipes and first divides it by the rate. Both use the
 * same rounded pi for the full pipe, so a full area converts back to the full depth.
 */
#include "xsect/pipe_cale.h"

#include <cmath>

#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

// 2 pi to nine decimals (pi: kPi9): the full-pipe perimeter that earlier versions stored.
constexpr double kTwoPi9 = 6.283185308;

}  // namespace

CPipeCale::CPipeCale(CSection* pSection, CPipe* pPipe) : CSectionCale(pSection), shapeRecord(pPipe) {}

CPipeCale::~CPipeCale() = default;

CPipeObject* CPipeCale::GetShapeObject() const { return shapeRecord; }
// The initialisers are matched to the key fields by position; swapping two would still compile but
// read and write the wrong attributes.
const CSectionCale::tagSHAPEKEYS& CPipeCale::GetShapeKeys() const {
  static const tagSHAPEKEYS keys = {
      dw::AttrKey<L"perate">(),
      dw::AttrKey<L"pewamng">(),
      dw::AttrKey<L"pewpmng">(),
      dw::AttrKey<L"penewmarginmng">(),
      dw::AttrKey<L"peoldmarginmng">(),
      dw::AttrKey<L"pestdslantmng">(),
      dw::AttrKey<L"peminslantmng">(),
      dw::AttrKey<L"pemaxslantmng">(),
      dw::AttrKey<L"pewaktr">(),
      dw::AttrKey<L"pewpktr">(),
      dw::AttrKey<L"penewmarginktr">(),
      dw::AttrKey<L"peoldmarginktr">(),
      dw::AttrKey<L"pestdslantktr">(),
      dw::AttrKey<L"peminslantktr">(),
      dw::AttrKey<L"pemaxslantktr">(),
      dw::AttrKey<L"pebase">()};
  return keys;
}

double CPipeCale::GetDia() const { return ReadShape(dw::AttrKey<L"pedia">()); }
void CPipeCale::SetDia(double value) { WriteShape(dw::AttrKey<L"pedia">(), value); }
double CPipeCale::GetThickDat() const { return ReadShape(dw::AttrKey<L"pethick">()); }
void CPipeCale::SetThickDat(double value) { WriteShape(dw::AttrKey<L"pethick">(), value); }
double CPipeCale::GetEnv() const { return ReadShape(dw::AttrKey<L"penv">()); }
void CPipeCale::SetEnv(double value) { WriteShape(dw::AttrKey<L"penv">(), value); }

double CPipeCale::GetNv() const { return GetEnv(); }
// Read from its own attribute, not derived from the inner diameter.
double CPipeCale::getPipeExpDia() const { return ReadShape(dw::AttrKey<L"pedia2">()); }
double CPipeCale::getInnerHeight() const { return GetDia(); }
double CPipeCale::getInnerTopWidth() const { return GetDia(); }
double CPipeCale::getBThick() const { return GetThickDat(); }
double CPipeCale::getTThick() const { return GetThickDat(); }

bool CPipeCale::IsLegalInputData(std::wstring& text) const {
  using namespace dw::xsect;
  // Missing attributes read as 0 and fail here; when both values are bad, the roughness is the one
  // reported.
  if (!(GetEnv() >= kTiny)) return SetIllegal(text, IDS_XS_NV, IDS_XS_POSITIVE);
  if (!(GetDia() >= kTiny)) return SetIllegal(text, IDS_XS_DIA, IDS_XS_POSITIVE);
  return true;
}

int32_t CPipeCale::calcWaWp(double* area, double* perimeter, double depth) const {
  const double dia = GetDia();
  // The negated test also rejects a NaN depth; the outputs are then left unwritten.
  if (!(depth >= -kTiny) || depth > dia + kTiny) return kCaleOutOfSection;
  if (depth < kTiny) {
    *area = 0.0;
    *perimeter = 0.0;
    return kCaleDone;
  }
  const double r = dia / 2.0;
  // Also takes depths up to kTiny above the crown, where (r - Y) / r falls below -1 and acos has
  // no value.
  if (std::abs(dia - depth) < kTiny) {
    *area = r * kPi9 * r;
    *perimeter = r * kTwoPi9;
    return kCaleDone;
  }
  return calcCirclePart(area, perimeter, r, depth) == kSolveDone ? kCaleDone : kCaleNotFormed;
}

int32_t CPipeCale::calcWaToWh(double* depth, double area) const {
  *depth = 0.0;
  if (!(area >= kTiny)) return kCaleDone;
  const int32_t rate = GetRate();
  // With rate 2, an area of 3 becomes 1.5 per pipe; a rate of 0 or 1 leaves it unchanged.
  if (rate > 1) area /= rate;
  const double dia = GetDia();
  const double r = dia / 2.0;
  // A negative diameter would give a negative depth; a pipe of no diameter is full at once and
  // answers its own depth, 0, below.
  if (!(dia >= 0.0)) return kCaleNotFormed;
  const double full = r * kPi9 * r;
  // An area beyond the full one is no error: the depth stops at the diameter.
  if (full < area + kFullAreaTolerance) {
    *depth = dia;
    return kCaleDone;
  }
  return SolveCircleDepth(depth, area, r) ? 0 : 3;
}
