#include "xsect/section_cale.h"

#include <cmath>

#include "records/base/pipe_object.h"
#include "records/kinds/record_classes.h"
#include "xsect/cale_constants.h"
#include "xsect/xsect_module.h"

using namespace dw::xsect_cale;

namespace {

// Exponent of the hydraulic radius in Manning's formula (2/3, to sixteen digits).
constexpr double kManningExp = 0.6666666666666666;
// Exponent of R when Manning's formula is solved for the gradient: the eight-digit 4/3 that
// earlier versions stored gradients with, kept so that stored values compare equal.
constexpr double kManningRevExp = 1.33333333;

// Kutter's c = 23 + 0.00155 / I (metric form).
constexpr double kKutterC0 = 23.0;
constexpr double kKutterC1 = 0.00155;

// Secant search of the Kutter gradient.
constexpr double kKutterStartLarge = 0.001;  // stored Kutter area above 1 m2
constexpr double kKutterStartSmall = 0.004;
constexpr double kKutterMinGradient = 1e-6;
constexpr double kKutterDelta = 1e-5;        // secant offset and convergence step
constexpr int kKutterIterations = 10;

constexpr int32_t kDoubleDigits = 13;

// A missing attribute reads as 0, and so does a number too large for a double ("1e999"):
// no calculation is fed an infinite dimension.
double ReadDouble(const CPipeObject* record, dw::CAttributeName key) {
  const double value = record ? record->GetSubAttributeDouble(key, 0.0) : 0.0;
  return std::isfinite(value) ? value : 0.0;
}

void WriteDouble(CPipeObject* record, dw::CAttributeName key, double value) {
  if (record) record->WriteSubAttributeDouble(key, value, kDoubleDigits);
}

}  // namespace

CSectionCale::CSectionCale(CSection* pSection) : section(pSection) {}

CSectionCale::~CSectionCale() = default;

double CSectionCale::GetWdepth() const { return ReadDouble(section, dw::AttrKey<L"sewdepth">()); }
void CSectionCale::SetWdepth(double value) { WriteDouble(section, dw::AttrKey<L"sewdepth">(), value); }
double CSectionCale::GetGap() const { return ReadDouble(section, dw::AttrKey<L"segap">()); }
void CSectionCale::SetGap(double value) { WriteDouble(section, dw::AttrKey<L"segap">(), value); }
double CSectionCale::GetStdV() const { return ReadDouble(section, dw::AttrKey<L"sestdv">()); }
void CSectionCale::SetStdV(double value) { WriteDouble(section, dw::AttrKey<L"sestdv">(), value); }
double CSectionCale::GetMinV() const { return ReadDouble(section, dw::AttrKey<L"seminv">()); }
void CSectionCale::SetMinV(double value) { WriteDouble(section, dw::AttrKey<L"seminv">(), value); }
double CSectionCale::GetMaxV() const { return ReadDouble(section, dw::AttrKey<L"semaxv">()); }
void CSectionCale::SetMaxV(double value) { WriteDouble(section, dw::AttrKey<L"semaxv">(), value); }

double CSectionCale::ReadShape(dw::CAttributeName key) const { return ReadDouble(GetShapeObject(), key); }

void CSectionCale::WriteShape(dw::CAttributeName key, double value) { WriteDouble(GetShapeObject(), key, value); }

int32_t CSectionCale::GetRate() const {
  const CPipeObject* record = GetShapeObject();
  return record ? record->GetSubAttributeInt(GetShapeKeys().rate, 0) : 0;
}

void CSectionCale::SetRate(int32_t value) {
  if (CPipeObject* record = GetShapeObject()) record->WriteSubAttributeInt(GetShapeKeys().rate, value);
}

double CSectionCale::GetWaMng() const { return ReadShape(GetShapeKeys().wamng); }
double CSectionCale::GetWpMng() const { return ReadShape(GetShapeKeys().wpmng); }
double CSectionCale::GetNewMarginMng() const { return ReadShape(GetShapeKeys().newmarginmng); }
double CSectionCale::GetOldMarginMng() const { return ReadShape(GetShapeKeys().oldmarginmng); }
double CSectionCale::GetStdSlantMng() const { return ReadShape(GetShapeKeys().stdslantmng); }
double CSectionCale::GetMinSlantMng() const { return ReadShape(GetShapeKeys().minslantmng); }
double CSectionCale::GetMaxSlantMng() const { return ReadShape(GetShapeKeys().maxslantmng); }
double CSectionCale::GetWaKtr() const { return ReadShape(GetShapeKeys().waktr); }
double CSectionCale::GetWpKtr() const { return ReadShape(GetShapeKeys().wpktr); }
double CSectionCale::GetNewMarginKtr() const { return ReadShape(GetShapeKeys().newmarginktr); }
double CSectionCale::GetOldMarginKtr() const { return ReadShape(GetShapeKeys().oldmarginktr); }
double CSectionCale::GetStdSlantKtr() const { return ReadShape(GetShapeKeys().stdslantktr); }
double CSectionCale::GetMinSlantKtr() const { return ReadShape(GetShapeKeys().minslantktr); }
double CSectionCale::GetMaxSlantKtr() const { return ReadShape(GetShapeKeys().maxslantktr); }
double CSectionCale::getBase() const { return ReadShape(GetShapeKeys().base); }

void CSectionCale::SetWaMng(double value) { WriteShape(GetShapeKeys().wamng, value); }
void CSectionCale::SetWpMng(double value) { WriteShape(GetShapeKeys().wpmng, value); }
void CSectionCale::SetStdSlantMng(double value) { WriteShape(GetShapeKeys().stdslantmng, value); }
void CSectionCale::SetMinSlantMng(double value) { WriteShape(GetShapeKeys().minslantmng, value); }
void CSectionCale::SetMaxSlantMng(double value) { WriteShape(GetShapeKeys().maxslantmng, value); }
void CSectionCale::SetWaKtr(double value) { WriteShape(GetShapeKeys().waktr, value); }
void CSectionCale::SetWpKtr(double value) { WriteShape(GetShapeKeys().wpktr, value); }
void CSectionCale::SetStdSlantKtr(double value) { WriteShape(GetShapeKeys().stdslantktr, value); }
void CSectionCale::SetMinSlantKtr(double value) { WriteShape(GetShapeKeys().minslantktr, value); }
void CSectionCale::SetMaxSlantKtr(double value) { WriteShape(GetShapeKeys().maxslantktr, value); }

double CSectionCale::getWaForQuMng() const { return GetRate() * GetWaMng(); }

double CSectionCale::getWaForQuKtr() const { return GetRate() * GetWaKtr(); }

bool CSectionCale::IsLegalInputData() const {
  std::wstring text;
  return IsLegalInputData(text);
}

bool CSectionCale::SetIllegal(std::wstring& text, uint32_t itemId, uint32_t templateId) {
  text = dw::xsect::FormatItemMessage(templateId, itemId);
  return false;
}

double CSectionCale::getFullWh() const {
  const double height = getInnerHeight();
  double depth = height - GetGap();
  const double ratio = GetWdepth();
  if (depth > ratio * height / 100.0) depth = height * ratio / 100.0;
  return depth < 0.0 ? 0.0 : depth;
}

double CSectionCale::VelocityM(double gradient) const {
  const double area = GetWaMng();
  const double perimeter = GetWpMng();
  const double n = GetNv();
  // A zero perimeter or roughness would divide by zero and a negative gradient or radius has
  // no root: the velocity of such a section is taken as 0.
  if (!(area >= kTiny) || !(perimeter >= kTiny) || !(n >= kTiny) || !(gradient > 0.0)) return 0.0;
  const double r = area / perimeter;
  const double v = std::pow(r, kManningExp) * std::sqrt(gradient) / n;
  return std::isfinite(v) ? v : 0.0;
}

double CSectionCale::VelocityK(double gradient) const {
  const double area = GetWaKtr();
  const double perimeter = GetWpKtr();
  const double n = GetNv();
  // Kutter's c grows without bound as I goes to 0 while V goes to 0: a gradient that is not
  // positive (or so small that c overflows) gives 0, not 0 x infinity.
  if (!(area >= kTiny) || !(perimeter >= kTiny) || !(n >= kTiny) || !(gradient > 0.0)) return 0.0;
  const double r = area / perimeter;
  const double c = kKutterC0 + kKutterC1 / gradient;
  const double v = std::sqrt(r * gradient) * (1.0 / n + c) / (1.0 + n * c / std::sqrt(r));
  return std::isfinite(v) ? v : 0.0;
}

int32_t CSectionCale::calcRevVelocityM(double* gradient, double velocity) const {
  if (velocity < kTiny) {
    *gradient = 0.0;
    return kSolveDone;
  }
  const double area = GetWaMng();
  const double perimeter = GetWpMng();
  const double n = GetNv();
  if (!(area >= kTiny) || !(perimeter >= kTiny) || !(n >= kTiny)) return kSolveFailed;
  const double result = n * n * velocity * velocity / std::pow(area / perimeter, kManningRevExp);
  if (!std::isfinite(result)) return kSolveFailed;
  *gradient = result;
  return kSolveDone;
}

int32_t CSectionCale::calcRevVelocityK(double* gradient, double velocity) const {
  if (velocity < kTiny) {
    *gradient = 0.0;
    return kSolveDone;
  }
  const double area = GetWaKtr();
  if (!(area >= kTiny) || !(GetWpKtr() >= kTiny) || !(GetNv() >= kTiny)) return kSolveFailed;
  double slope = area > 1.0 ? kKutterStartLarge : kKutterStartSmall;
  for (int i = 0; i < kKutterIterations; ++i) {
    if (slope < kKutterMinGradient) slope = kKutterMinGradient;
    const double e1 = VelocityK(slope) - velocity;
    const double e2 = VelocityK(slope + kKutterDelta) - velocity;
    const double step = -e1 * kKutterDelta / (e2 - e1);
    // A flat velocity curve (equal e1 and e2) gives no secant: stop with the last gradient
    // rather than write an infinite or undefined one.
    if (!std::isfinite(step)) break;
    slope += step;
    if (std::fabs(step) <= kKutterDelta) {
      *gradient = slope;
      return kSolveDone;
    }
  }
  *gradient = slope;
  return kSolveFailed;
}

int32_t CSectionCale::calcWaToWp(double* perimeter, double area) const {
  double depth = 0.0;
  const int32_t code = calcWaToWh(&depth, area);
  if (code != kCaleDone) return code;
  double wetArea = 0.0;
  return calcWaWp(&wetArea, perimeter, depth);
}

double CSectionCale::CompositeNv(double weightedSum, double perimeter) {
  const double mean = weightedSum / perimeter;
  // Coefficients weighted by a negative share of the perimeter (a stored perimeter shorter
  // than the bottom width) can sum below zero, where the 2/3 power has no real value.
  if (!(mean > 0.0) || !std::isfinite(mean)) return 0.0;
  return std::pow(mean, kManningExp);
}
