// Levels along a span: one invert from the other and the gradient, each end from what fixes
// it, the ground-level change point that lies deepest under the design line, and the running
// infiltration total.
#include <cmath>

#include "base/numeric/compare.h"
#include "solver/span/span_cale.h"

namespace {

// The drop of a span for the rounding mode: 1 cuts, any other non-zero mode rounds up (mm).
double CutDrop(double millimetres) { return std::floor(millimetres + 0.0001) / 1000.0; }
double UpDrop(double millimetres) { return std::floor(millimetres + 0.9999) / 1000.0; }

}  // namespace

bool CSpanCale::set_UpperHi(int32_t mode) {
  const double length = GetInvPos() != 0 ? getPipeLen() : GetSpanLen();
  const double d = GetSlant() / 1000.0 * length * 1000.0;
  const double drop = mode == 0 ? calcDropOfPipe(0) : mode == 1 ? CutDrop(d) : UpDrop(d);
  if (IsFixUpperInv() == 0) SetUpperCentInv(GetLowCentInv() + drop);
  return true;
}

// 1 when the web's drop rounding gives a drop other than the one the mode asks for (the web's
// drop is then taken), else 0.
int32_t CSpanCale::set_LowerHi(int32_t mode) {
  const double length = GetInvPos() != 0 ? getPipeLen() : GetSpanLen();
  const double d = GetSlant() / 1000.0 * length * 1000.0;
  const double web = calcDropOfPipe(1);
  double drop = web;
  int32_t result = 0;
  if (mode == 1) {
    const double cut = CutDrop(d);
    if (cut < web - 1e-10) {
      result = 1;
    } else {
      drop = cut;
    }
  } else if (mode != 0) {
    const double up = UpDrop(d);
    if (web < up - 1e-10) {
      result = 1;
    } else {
      drop = up;
    }
  }
  if (IsFixLowerInv() == 0) SetLowCentInv(GetUpperCentInv() - drop);
  return result;
}

bool CSpanCale::up_UpperHi() {
  const int32_t ground = GetRtglmode();
  if (IsFixUpperInv() != 0) return setSpanHighCover(ground) != 0;
  if (IsFixUpperCover() != 0) return setupHighCoverToBottom() != 0;
  if (GetMinStepFixFlg() == 0 && GetMHoleStepfixFlg() == 0) return false;
  // A fixed step at the top of a route without inflows starts the span at the minimum cover.
  dw::IdList inflows;
  if (!InflowSpans(inflows) || inflows.empty()) {
    const double gl = ground == 1 ? GetOldgl() : GetNewgl();
    setSpanHighHeight(gl - getMinCover() - getSectDepth(1));
  }
  return setSpanHighCover(ground) != 0;
}

bool CSpanCale::up_LowerHi() {
  if (IsFixLowerInv() != 0) return setSpanLowCover(GetRtglmode()) != 0;
  if (IsFixLowerCover() != 0) return setupLowCoverToBottom() != 0;
  return false;
}

int32_t CSpanCale::get_deepgl(int32_t& glId, int32_t useMinimum) const {
  glId = 0;
  const double upper = FRoundCol(GetNewgl(), 4, 0);
  const double lower = getSpanLowEndNewGl();
  const double length = GetSpanLen();
  const double smin = getSmin();
  const double smax = getSmax();
  // A span without length follows the ground at the smallest gradient.
  double s = length > 1e-5 ? (upper - lower) / length : smin;
  if (s < smin - 1e-10) s = smin;
  if (smax < s - 1e-10) s = smax;
  bool found = false;
  double deepest = 0.0;
  for (const CGlChange* point : m_lstGlChangeSpan) {
    if (point->GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0) == 1) continue;
    const double a = upper - point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0) * (useMinimum != 0 ? smin : s) -
                     (point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0) - point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0));
    if (!found || zun_compare_double(a, deepest, 1e-10) == -1) {
      deepest = a;
      glId = static_cast<int32_t>(point->GetObjectId());
    }
    found = true;
  }
  return found ? 1 : 0;
}

void CSpanCale::up_peneT() { SetPeneT(GetPeneT() + GetPene() + GetUpPene()); }
