// Searches that clear a placed span of its obstacles when the span has a fixed end (a swing about
// that end through the gradients at which it just passes each object) or is free (a parallel
// slide under everything against a tilt pinned under the objects, keeping the shallower).
//
// A distance or edge width of zero would divide by zero in the limiting gradient of an object;
// such an object gives no candidate (the gradient cannot change how the pipe passes it).
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "keeper/store/object_container.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

namespace {

// An add of 0.9999 rounds up to the millimetre and 0.0001 rounds down, each with a little room for
// floating-point noise. 0.1234 becomes 0.124 with the first and 0.123 with the second, while an
// exact 0.123 stays 0.123 with both.
double Mm(double metres, double add) { return std::floor(metres * 1000.0 + add) / 1000.0; }

bool Usable(double denominator) { return std::fabs(denominator) >= 1e-10; }

// Mode 0 leaves out points of type 1 and mode 1 those of type 0. Other types, and all types under
// another mode, are kept.
bool FollowsGroundLine(const CGlChange& point, int32_t glMode) {
  const int32_t type = point.GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
  return !((glMode == 0 && type == 1) || (glMode == 1 && type == 0));
}

struct Position {
  double upper = 0, lower = 0, gradient = 0;
};

// This also changes the span: both covers are brought up to date with the current inverts. The
// searches read the cover sums straight after this call and depend on that.
Position PositionOf(CSpanCale& span) {
  span.setSpanHighCover(-1);
  span.setSpanLowCover(-1);
  return {span.getSpanHighHeight(0), span.getSpanLowHeight(0), span.GetSlant() / 1000.0};
}

// Puts back the heights and the gradient but does not refresh the covers the way PositionOf does.
// A caller that goes on to read covers must refresh them first.
void Apply(CSpanCale& span, const Position& p) {
  span.setSpanHighHeight(p.upper);
  span.setSpanLowHeight(p.lower);
  span.setGradient(p.gradient);
}

// An object is identified by all three numbers together. The chained searches keep these in a list
// to notice when an object comes round a second time.
struct ObjectRef {
  int32_t kind = 0, objectId = 0, crossId = 0;
  bool operator==(const ObjectRef& o) const {
    return kind == o.kind && objectId == o.objectId && crossId == o.crossId;
  }
};

}  // namespace

// Below zero is an error, 0 means the span is clear, and above zero means a conflict whose object
// is left in the three references. Kind 0 is a ground line, 1 a facility and anything else a
// house, as the messages of the upper-fixed mode show.
int32_t CProfileSim::FirstConflict(CSpanCale* span, int32_t& kind, int32_t& objectId, int32_t& crossId) {
  return CheckIntersNoMess(span, kind, objectId, crossId, true, true, true);
}

// ---- swings about a fixed end ----

int32_t CProfileSim::path_upfixslant(CSpanCale* span, int32_t& kind) {
  CDwsolverResourceOverride guard;
  kind = 0;
  // The running limit e starts at the present gradient and is only ever raised, by the ground
  // line. Candidates from crossings and houses must be steeper than it, so none of them can undo
  // what the ground line requires. The ground points must therefore be handled first.
  double e = span->GetSlant() / 1000.0;
  const double s = span->GetInvPos() == 1 ? span->GetOutMinus() : 0.0;
  const double j = span->getSectDepth(1);
  const double k = UnderDepth(span);
  const double h0 = span->getSpanHighHeight(0);
  const double spanLength = span->GetSpanLen();
  const double length = span->getCSpanLen();
  std::vector<double> drops;
  bool raised = false;
  for (CGlChange* point : *span->GetlstGlChangeSpan()) {
    if (!FollowsGroundLine(*point, span->GetRtglmode())) continue;
    const double d = std::max(point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0) - s, 0.0);
    if (!Usable(d)) continue;
    // The pipe top at d must stay under the ground less its gap. With h0 10.00, ground 11.50, gap
    // 1.20 and j 0.40, the invert there may be at most 9.90. At d 20 that asks for a gradient of
    // at least 0.005.
    const double t = span->get_RoundAdjustGradient(
        1, (h0 - (point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0) - point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0) - j)) / d);
    if (t > e) {
      e = t;
      raised = true;
    }
  }
  if (raised) drops.push_back(Mm(length * e, 0.9999));
  auto object = span->GetlstIntersSpan()->begin();
  for (CIntPos* crossing : *span->GetlstInterPosSpan()) {
    if (object == span->GetlstIntersSpan()->end()) break;
    // The crossings and their objects are two lists walked in parallel. The iterator must advance
    // before the test that skips an entry, or later crossings would be paired with the wrong
    // object.
    CPipeObject* crossed = *object++;
    const int32_t base = crossing->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0);
    // Base 1 belongs to the fixed upper end, where a swing changes nothing, so it is skipped. Base
    // 2 is taken at the full span length instead of at its stored distance.
    if (crossing->GetSubAttributeInt(dw::AttrKey<L"ipprofiledefflg">(), 0) == 0 || base == 1) continue;
    const double d = std::max((base == 2 ? spanLength : crossing->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0)) - s, 0.0);
    double w = crossing->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0
                   ? span->get_interswidth(crossed) / 2.0 * span->get_intersrow(crossed)
                   : 0.0;
    // On a falling pipe the critical edge is the downstream one when passing above and the
    // upstream one when passing below. If the pipe rises downstream the edges change places, which
    // the negated half width achieves in both formulas.
    if (e < 0.0) w = -w;
    const double h = span->get_interscol(crossed) * span->get_intershight(crossed);
    const double inv = crossing->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
    // The first candidate is the steepest gradient that still passes above the object, so its drop
    // is rounded down. The second, further below, is the flattest that passes under it, so its
    // drop is rounded up. Rounding the other way could push the pipe back into the object.
    if (Usable(w + d)) {
      const double a = span->get_RoundAdjustGradient(
          2, (h0 - (h + inv + crossing->GetSubAttributeDouble(dw::AttrKey<L"iptgap">(), 0.0) + k)) / (w + d));
      if (a > e) drops.push_back(Mm(a * length, 0.0001));
    }
    if (Usable(d - w)) {
      const double b =
          span->get_RoundAdjustGradient(1, (h0 - (inv - crossing->GetSubAttributeDouble(dw::AttrKey<L"ipbgap">(), 0.0) - j)) / (d - w));
      if (b > e) drops.push_back(Mm(b * length, 0.9999));
    }
  }
  for (CLateral* house : *span->GetlstLateralSpan()) {
    if (house->GetSubAttributeInt(dw::AttrKey<L"laprofiledefflg">(), 0) == 0) continue;
    const double d = std::max(house->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0) - s, 0.0);
    double w =
        house->GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0 ? house->GetSubAttributeDouble(dw::AttrKey<L"lawidth">(), 0.0) / 2.0 : 0.0;
    if (e < 0.0) w = -w;
    const double elev = house->GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0);
    if (Usable(w + d)) {
      const double a = span->get_RoundAdjustGradient(
          2, (h0 - (house->GetSubAttributeDouble(dw::AttrKey<L"laheight">(), 0.0) + elev + house->GetSubAttributeDouble(dw::AttrKey<L"latgap">(), 0.0) + k)) /
                 (w + d));
      if (a > e) drops.push_back(Mm(a * length, 0.0001));
    }
    if (Usable(d - w)) {
      const double b =
          span->get_RoundAdjustGradient(1, (h0 - (elev - house->GetSubAttributeDouble(dw::AttrKey<L"labgap">(), 0.0) - j)) / (d - w));
      if (b > e) drops.push_back(Mm(b * length, 0.9999));
    }
  }
  std::stable_sort(drops.begin(), drops.end());  // equal drops keep their order of arrival
  int32_t objectId = 0, crossId = 0;
  // The unchanged span is tested before any candidate, so a span that is already clear returns 0
  // and is not moved.
  int32_t found = FirstConflict(span, kind, objectId, crossId);
  if (found <= 0) {
    kind = 0;
    return found;
  }
  // The drops run from small to large, so the first clear one deepens the lower end least. Each
  // sets the lower end, takes the gradient from both ends, rounds it, and then derives the lower
  // end again so that it agrees with the rounded gradient.
  for (double drop : drops) {
    span->setSpanLowHeight(h0 - drop);
    span->setSpanLowCover(-1);
    span->setGradient();
    const double before = span->GetSlant() / 1000.0;
    span->RoundGradient();
    const double after = span->GetSlant() / 1000.0;
    span->set_LowerHi(0);
    found = FirstConflict(span, kind, objectId, crossId);
    if (found < 0) return -1;
    if (found == 0) return kind = 0, 1;
    if (before > after) {
      // The rounding flattened the gradient back into the object: round the other way.
      span->setGradient(before);
      span->RoundAdjustGradient(1, true);
      span->set_LowerHi(0);
      found = FirstConflict(span, kind, objectId, crossId);
      if (found < 0) return -1;
      if (found == 0) return kind = 0, 1;
    }
  }
  // No candidate cleared the span. It stays where the last trial put it, and kind still names the
  // last object hit, from which the caller picks its message.
  return 2;
}

int32_t CProfileSim::path_lowfixslant(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  double e = span->GetSlant() / 1000.0;
  const double s = span->GetInvPos() == 1 ? span->GetOutMinus() : 0.0;
  const double j = span->getSectDepth(1);
  const double k = UnderDepth(span);
  const double hl = span->getSpanLowHeight(0);
  const double length = span->getCSpanLen();
  // Distances are turned round to run from the fixed lower end. With a length of 50 and s 0.5, a
  // position of 20.5 becomes 30.
  auto fromLower = [&](double position) { return length - std::max(position - s, 0.0); };
  std::vector<double> rises;
  bool lowered = false;
  for (CGlChange* point : *span->GetlstGlChangeSpan()) {
    if (!FollowsGroundLine(*point, span->GetRtglmode())) continue;
    const double d = fromLower(point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0));
    if (!Usable(d)) continue;
    // Here the ground line sets the greatest gradient, and e is only lowered. With the lower end
    // at 9.00 and the invert at d 20 allowed up to 9.10, the gradient may be 0.005 at most.
    const double t = span->get_RoundAdjustGradient(
        2, (point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0) - point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0) - j - hl) / d);
    if (t < e) {
      e = t;
      lowered = true;
    }
  }
  if (lowered) rises.push_back(Mm(length * e, 0.0001));
  auto object = span->GetlstIntersSpan()->begin();
  for (CIntPos* crossing : *span->GetlstInterPosSpan()) {
    if (object == span->GetlstIntersSpan()->end()) break;
    CPipeObject* crossed = *object++;
    const int32_t base = crossing->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0);
    if (crossing->GetSubAttributeInt(dw::AttrKey<L"ipprofiledefflg">(), 0) == 0 || base == 2) continue;
    const double d = base == 1 ? length : fromLower(crossing->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0));
    double w = crossing->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0
                   ? span->get_interswidth(crossed) / 2.0 * span->get_intersrow(crossed)
                   : 0.0;
    if (e < 0.0) w = -w;
    const double h = span->get_interscol(crossed) * span->get_intershight(crossed);
    const double inv = crossing->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
    // Measured from the lower end, d - w is the downstream edge and d + w the upstream one.
    // Passing above is governed by the first and needs at least gradient a; passing below is
    // governed by the second and allows at most b. The rises are rounded accordingly, up for a and
    // down for b.
    if (Usable(d - w)) {
      const double a = span->get_RoundAdjustGradient(
          1, (h + inv + crossing->GetSubAttributeDouble(dw::AttrKey<L"iptgap">(), 0.0) + k - hl) / (d - w));
      if (a < e) rises.push_back(Mm(a * length, 0.9999));
    }
    if (Usable(d + w)) {
      const double b =
          span->get_RoundAdjustGradient(2, (inv - crossing->GetSubAttributeDouble(dw::AttrKey<L"ipbgap">(), 0.0) - j - hl) / (d + w));
      if (b < e) rises.push_back(Mm(b * length, 0.0001));
    }
  }
  for (CLateral* house : *span->GetlstLateralSpan()) {
    if (house->GetSubAttributeInt(dw::AttrKey<L"laprofiledefflg">(), 0) == 0) continue;
    const double d = fromLower(house->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0));
    double w =
        house->GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0 ? house->GetSubAttributeDouble(dw::AttrKey<L"lawidth">(), 0.0) / 2.0 : 0.0;
    if (e < 0.0) w = -w;
    const double elev = house->GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0);
    if (Usable(d - w)) {
      const double a = span->get_RoundAdjustGradient(
          1, (house->GetSubAttributeDouble(dw::AttrKey<L"laheight">(), 0.0) + elev + house->GetSubAttributeDouble(dw::AttrKey<L"latgap">(), 0.0) + k - hl) /
                 (d - w));
      if (a < e) rises.push_back(Mm(a * length, 0.9999));
    }
    if (Usable(d + w)) {
      const double b =
          span->get_RoundAdjustGradient(2, (elev - house->GetSubAttributeDouble(dw::AttrKey<L"labgap">(), 0.0) - j - hl) / (d + w));
      if (b < e) rises.push_back(Mm(b * length, 0.0001));
    }
  }
  // Largest rise first: the smallest change of gradient from the running limit.
  std::stable_sort(rises.begin(), rises.end(), std::greater<double>());
  int32_t kind = 0, objectId = 0, crossId = 0;
  int32_t found = FirstConflict(span, kind, objectId, crossId);
  if (found <= 0) return found;
  for (double rise : rises) {
    span->setSpanHighHeight(hl + rise);
    span->setSpanHighCover(-1);
    span->setGradient();
    const double before = span->GetSlant() / 1000.0;
    span->RoundGradient();
    const double after = span->GetSlant() / 1000.0;
    span->set_UpperHi(0);
    found = FirstConflict(span, kind, objectId, crossId);
    if (found < 0) return -1;
    if (found == 0) return 1;
    // Rounding made the gradient steeper and lifted the upper end again, possibly back into the
    // object. The unrounded gradient is restored and rounded with the other mode before this rise
    // is given up.
    if (after > before) {
      span->setGradient(before);
      span->RoundAdjustGradient(2, true);
      span->set_UpperHi(0);
      found = FirstConflict(span, kind, objectId, crossId);
      if (found < 0) return -1;
      if (found == 0) return 1;
    }
  }
  return 2;
}

// ---- free spans ----

int32_t CProfileSim::PlaceAtCoverLimits(CSpanCale* span) {
  span->setSpanHighHeight(m_coverInvUpper);
  span->setSpanLowHeight(m_coverInvLower);
  span->setGradient();
  if (span->RoundGradient() == 0) {
    ReportOn(span, kRoundingFailed, 0);
    return 0;
  }
  span->set_LowerHi(0);
  return 1;
}

// Returns 1 when nothing was in the way, 0 when a clear position was found, 2 when none was, and
// -1 on an error. The slide and the tilt are both run and compared even if the first succeeds.
int32_t CProfileSim::path_freeslant(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  int32_t kind = 0, objectId = 0, crossId = 0;
  int32_t found = FirstConflict(span, kind, objectId, crossId);
  if (found < 0) return -1;
  if (found == 0) return 1;
  const int32_t slide = path_freeslideIntLa(span);
  if (slide < 0) return -1;
  const Position a = PositionOf(*span);
  const double coverA = span->GetUpCentCover() + span->GetLowCentCover();
  // The tilt must start from the cover limits and not from where the slide ended, so the span is
  // placed afresh once the result of the slide has been noted.
  if (PlaceAtCoverLimits(span) == 0) return -1;
  const int32_t tilt = path_freeslantIntLa(span);
  if (tilt < 0) return -1;
  const Position b = PositionOf(*span);
  const double coverB = span->GetUpCentCover() + span->GetLowCentCover();
  if (slide == 2 && tilt == 2) return 2;
  Apply(*span, PrefersTilt(slide, tilt, coverA, coverB) ? b : a);
  // The chosen position is tested once more against all objects, since the two searches judge by
  // their own lists and may pass over objects marked noAvoid.
  found = FirstConflict(span, kind, objectId, crossId);
  if (found < 0) return -1;
  return found != 0 ? 2 : 0;
}

// Slide 3.10 against tilt 2.95 takes the tilt. If the slide failed the tilt is named even when it
// failed too, but the caller has already returned in that case.
bool CProfileSim::PrefersTilt(int32_t slide, int32_t tilt, double coverSlide, double coverTilt) {
  // The shallower of the two; equal covers keep the slide, which leaves the gradient alone.
  return slide == 2 || (tilt != 2 && coverSlide - coverTilt > 1e-10);
}

int32_t CProfileSim::path_freeslideIntLa(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  if (PlaceAtCoverLimits(span) == 0) return -1;
  const double smin = span->getSmin();
  const double smax = span->getSmax();
  const double g = span->GetSlant() / 1000.0;
  // g keeps the gradient from before the clamp, so the second test still knows which side was
  // exceeded. Too flat derives the lower end again, too steep the upper one.
  if (g < smin || g > smax) {
    span->setGradient(g < smin ? smin : smax);
    if (span->RoundGradient() == 0) {
      ReportOn(span, kRoundingFailed, 0);
      return -1;
    }
    if (g < smin) {
      span->set_LowerHi(0);
    } else {
      span->set_UpperHi(0);
    }
  }
  if (!span->HasSecRecName()) span->SetSecRecFixFlg(0);
  const bool fixed = span->IsEqFixHigh() != 0 || span->IsEqFixLow() != 0;
  if (!fixed && (SetGap2(span, 0) == 0 || RoundStep(span, 0) == 0)) {
    ReportOn(span, kDropPipeFailed, 0);
    return -1;
  }
  if (span->getCSpanLen() < 1e-10) {
    ReportOn(span, kBadSpanLength, 0);
    return -1;
  }
  CInterDatList list;
  const int32_t n = get_interdatlist(span, &list, 1, true, true, true);
  if (n < 0) return -1;
  if (n == 0) return 0;
  for (int32_t pass = 1;; ++pass) {
    const double h0 = span->getSpanHighHeight(0);
    double move = 0.0;
    bool avoidable = false;
    for (const auto& band : list) {
      // A band gives the upper inverts at which the pipe would hit its object. The 0.0001 on
      // either side lets a pipe lying exactly at a limit count as clear. With a band of 9.50 to
      // 10.10 and h0 9.80, the move is -0.30; with several bands the deepest move wins.
      if (!(h0 - (band->passBelow + 0.0001) > 1e-10 && (band->passAbove - 0.0001) - h0 > 1e-10)) continue;
      if (band->noAvoid == 0) {
        move = std::min(move, band->passBelow - h0);
        avoidable = true;
      }
    }
    if (!avoidable) return 0;
    if (fixed) return 2;
    // The rounding is applied to the distance as a positive number and the sign put back
    // afterwards. The move can lead into another band, and SetGap2 and RoundStep follow it, so the
    // heights are read and tested again on the next pass.
    span->moveSpanHeight(-span->RoundHeight(-move, 2));
    if (SetGap2(span, 0) == 0 || RoundStep(span, 0) == 0) {
      ReportOn(span, kDropPipeFailed, 0);
      return -1;
    }
    // A list of n bands allows n + 1 moves. A span still being pushed after that is given up,
    // which keeps the loop finite.
    if (pass > n) return 2;
  }
}

int32_t CProfileSim::path_freeslantIntLa(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  const double startUpper = span->getSpanHighHeight(0);
  const double startLower = span->getSpanLowHeight(0);
  CInterDatList list;
  const int32_t n = get_interdatlist(span, &list, 1, true, true, true);
  if (n < 0) return -1;
  if (n == 0) return 0;
  const double h0 = span->getSpanHighHeight(0);
  // Finds the first band that is in the way and may be avoided. It and all bands after it are then
  // tried as pins, including those the span does not touch now, because a tilt about another
  // object may give less cover.
  auto first = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<CInterDat>& band) {
    return band->noAvoid == 0 && h0 - (band->passBelow + 0.0001) > 1e-10 && (band->passAbove - 0.0001) - h0 > 1e-10;
  });
  if (first == list.end()) return 1;
  bool found = false;
  Position kept;
  double keptCover = 0.0;
  for (auto at = first; at != list.end(); ++at) {
    const int32_t r = path_freeslantIntLaPindown(span, (*at)->objectId, (*at)->crossId, (*at)->kind);
    if (r < 0) return -1;
    if (r == 2) continue;
    const Position p = PositionOf(*span);
    const double cover = span->GetUpCentCover() + span->GetLowCentCover();
    // Of the pins that cleared the span, the one with the smallest sum of covers is kept; equal
    // sums keep the earlier one.
    if (!found || cover < keptCover) {
      kept = p;
      keptCover = cover;
      found = true;
    }
  }
  list.clear();
  if (!found) return 2;
  Apply(*span, kept);
  span->setSpanHighCover(-1);
  span->setSpanLowCover(-1);
  const double minCover = span->getMinCover();
  // The lift is bounded by the end with less room to its starting height. With starts of 10.00 and
  // 9.80 and kept heights of 9.70 and 9.60, the room is 0.30 and 0.20, so the lift is 0.20. It is
  // made only if both ends have more spare cover than that.
  const double lift =
      span->RoundHeight(std::min(startUpper - span->getSpanHighHeight(0), startLower - span->getSpanLowHeight(0)), 2);
  if (span->GetUpCentCover() - minCover > lift && span->GetLowCentCover() - minCover > lift) {
    span->moveSpanHeight(lift);
    int32_t moved = 0;
    if (PathInter(span, 0, &moved) == 0) return 2;
  }
  // Creep up a millimetre at a time while the span stays clear and covered.
  for (int32_t step = 0; step < 20; ++step) {
    // These heights are the way back if the next millimetre causes a conflict or too little cover.
    // With 20 steps the span gains at most 20 mm, and it stops earlier when either end is within a
    // millimetre of its limit.
    const double upper = span->getSpanHighHeight(0);
    const double lower = span->getSpanLowHeight(0);
    if (m_coverInvUpper - upper < 0.001 || m_coverInvLower - lower < 0.001) break;
    span->moveSpanHeight(0.001);
    int32_t kind = 0, objectId = 0, crossId = 0;
    span->setSpanHighCover(-1);
    span->setSpanLowCover(-1);
    if (FirstConflict(span, kind, objectId, crossId) != 0 || minCover - span->GetUpCentCover() > 1e-10 ||
        minCover - span->GetLowCentCover() > 1e-10) {
      span->SetUpperCentInv(upper);
      span->SetLowCentInv(lower);
      break;
    }
  }
  return 1;
}

// Turns the pipe about the point at level and distance when an end lies above its cover limit.
// With the upper limit at 10.00 and the point at 9.90, 20 m along, the gradient becomes 0.005. A
// point too close to the end being corrected is left alone, as the division would fail. h passes
// on what set_LowerHi answered.
int32_t CProfileSim::CapAtCoverLimits(CSpanCale* span, double level, double distance, bool pinDown, int32_t& h) {
  const double length = span->getCSpanLen();
  const double upper = span->getSpanHighHeight(0);
  const double lower = span->getSpanLowHeight(0);
  if (upper > m_coverInvUpper && Usable(distance)) {
    span->setSpanHighHeight(m_coverInvUpper);
    span->setGradient((m_coverInvUpper - level) / distance);
    span->RoundAdjustGradient(1, true);
    h = span->set_LowerHi(pinDown ? 2 : 0);
  }
  if (lower > m_coverInvLower && Usable(length - distance)) {
    span->setSpanLowHeight(m_coverInvLower);
    span->setGradient((level - m_coverInvLower) / (length - distance));
    span->RoundAdjustGradient(2, true);
    span->set_UpperHi(pinDown ? 1 : 0);
    if (pinDown) h = span->set_LowerHi(2);
  }
  return 1;
}

int32_t CProfileSim::path_freeslantIntLaPindown(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind) {
  CDwsolverResourceOverride guard;
  const double spanLength = span->GetSpanLen();
  const double length = span->getCSpanLen();
  const double smin = span->getSmin();
  const double smax = span->getSmax();
  double top = 0, topDistance = 0, bottom = 0, bottomDistance = 0;
  if (!get_intersinfo(span, objectId, crossId, kind, top, topDistance, bottom, bottomDistance)) return -1;
  // With one point held, the sum of the end inverts grows with the gradient if the point is in the
  // downstream half and shrinks if it is in the upstream half. Starting with smax or smin
  // accordingly gives the shallowest pipe under the object.
  const bool downstreamHalf = bottomDistance > spanLength / 2.0;
  span->setGradient(downstreamHalf ? smax : smin);
  if (span->RoundGradient() == 0) {
    ReportOn(span, kRoundingFailed, 0);
    return -1;
  }
  const double m = span->GetSlant() / 1000.0;
  if (downstreamHalf) {
    // The pin fixes one end and the gradient the other. With bottom 9.00 at 30 m of 50 and a slope
    // of 0.01, the lower end is 8.80.
    span->setSpanLowHeight(span->RoundHeight(bottom - (length - bottomDistance) * m, 1));
    span->set_UpperHi(1);
  } else {
    span->setSpanHighHeight(span->RoundHeight(bottom + m * bottomDistance, 1));
  }
  int32_t h = span->set_LowerHi(2);
  CapAtCoverLimits(span, bottom, bottomDistance, true, h);

  const ObjectRef pinned{kind, objectId, crossId};
  ObjectRef hit;
  int32_t found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
  if (found < 0) return -1;
  if (found == 0) return 1;
  // Rounding can leave the pipe just touching the object it was pinned under, so it is lowered
  // once by a millimetre. If it still hits the same object the search ends with an error.
  if (hit == pinned) {
    span->moveSpanHeight(-0.001);
    found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
    if (found < 0) return -1;
    if (found == 0) return 1;
    if (hit == pinned) return -1;
  }
  // Chain: the line through the pin and the object now in the way, until nothing is in the way
  // or an object comes round again.
  std::vector<ObjectRef> visited{pinned, hit};
  double nTop = 0, nTopDistance = 0, nBottom = 0, nBottomDistance = 0;
  if (!get_intersinfo(span, hit.objectId, hit.crossId, hit.kind, nTop, nTopDistance, nBottom, nBottomDistance))
    return -1;
  for (;;) {
    // Two points at the same distance give no line, and the division below would be by zero.
    if (nBottomDistance == bottomDistance) return 2;
    // Both forms give the same value; the pin stays, and only the second point changes from round
    // to round. With the pin at 9.00 at 40 m and the other at 9.20 at 20 m, the gradient is 0.01.
    const double g = topDistance > nBottomDistance ? (nBottom - bottom) / (bottomDistance - nBottomDistance)
                                                   : (bottom - nBottom) / (nBottomDistance - bottomDistance);
    span->setGradient(g);
    const double slope = span->GetSlant() / 1000.0;
    if (bottomDistance > nBottomDistance) {
      span->setSpanLowHeight(span->RoundHeight(bottom - (length - bottomDistance) * slope, 1));
      span->RoundAdjustGradient(2, true);
      span->set_UpperHi(1);
    } else {
      span->setSpanHighHeight(span->RoundHeight(bottom + slope * bottomDistance, 1));
      span->RoundAdjustGradient(1, true);
    }
    h = span->set_LowerHi(2);
    CapAtCoverLimits(span, nBottom, nBottomDistance, true, h);
    const double now = span->GetSlant() / 1000.0;
    // A gradient outside the range is clamped instead of being refused. The pipe then no longer
    // runs through both points, and the conflict test that follows decides whether it is still
    // usable.
    if (now < smin) {
      span->setGradient(smin);
      h = span->set_LowerHi(2);
    } else if (now > smax) {
      span->setGradient(smax);
      span->set_UpperHi(1);
    }
    found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
    if (found < 0) return -1;
    if (found == 0) return 1;
    if (h == 1) {
      span->moveSpanHeight(-0.001);
      found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
      if (found < 0) return -1;
      if (found == 0) return 1;
    }
    // Meeting an object for the second time means the chain is going in circles. As each round
    // otherwise adds a new object, this also guarantees that the loop ends.
    if (std::find(visited.begin(), visited.end(), hit) != visited.end()) return 2;
    visited.push_back(hit);
    if (!get_intersinfo(span, hit.objectId, hit.crossId, hit.kind, nTop, nTopDistance, nBottom, nBottomDistance))
      return -1;
  }
}

int32_t CProfileSim::path_freeslantIntLaPinup(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind) {
  CDwsolverResourceOverride guard;
  // A ground line cannot be passed above, so this kind is refused before anything on the span is
  // changed.
  if (kind == 0) return -1;
  const double spanLength = span->GetSpanLen();
  const double length = span->getCSpanLen();
  const double h0 = span->getSpanHighHeight(0);
  const double smin = span->getSmin();
  const double smax = span->getSmax();
  double top = 0, topDistance = 0, bottom = 0, bottomDistance = 0;
  if (!get_intersinfo(span, objectId, crossId, kind, top, topDistance, bottom, bottomDistance)) return -1;
  const double pin = span->RoundHeight(top, 2);
  // The pipe would have to lie higher at the object than its upper end lies now, so passing above
  // is ruled out.
  if (pin > h0) return 2;
  const bool downstreamHalf = topDistance >= spanLength / 2.0;
  span->setGradient(topDistance < spanLength / 2.0 ? smin : smax);
  if (span->RoundGradient() == 0) {
    ReportOn(span, kRoundingFailed, 0);
    return -1;
  }
  const double m = span->GetSlant() / 1000.0;
  if (downstreamHalf) {
    span->setSpanLowHeight(span->RoundHeight(pin - (length - topDistance) * m, 2));
    span->set_UpperHi(0);
  } else {
    span->setSpanHighHeight(span->RoundHeight(m * topDistance + pin, 2));
    span->set_LowerHi(0);
  }
  int32_t h = 0;
  CapAtCoverLimits(span, top, topDistance, false, h);
  const ObjectRef pinned{kind, objectId, crossId};
  ObjectRef hit;
  int32_t found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
  if (found < 0) return -1;
  if (found == 0) return 1;
  if (hit == pinned) return -1;
  std::vector<ObjectRef> visited{pinned, hit};
  double nTop = 0, nTopDistance = 0, nBottom = 0, nBottomDistance = 0;
  if (!get_intersinfo(span, hit.objectId, hit.crossId, hit.kind, nTop, nTopDistance, nBottom, nBottomDistance))
    return -1;
  for (;;) {
    if (topDistance == nBottomDistance) return 2;
    const bool upstreamPin = topDistance <= nBottomDistance;
    // The line runs over the pinned object and under the next one. With a top of 9.60 at 10 m and
    // a bottom of 9.40 at 30 m, the gradient is 0.01.
    span->setGradient(upstreamPin ? (top - nBottom) / (nBottomDistance - topDistance)
                                  : (nBottom - top) / (topDistance - nBottomDistance));
    if (upstreamPin) {
      span->RoundAdjustGradient(1, true);
      span->set_LowerHi(0);
    } else {
      span->RoundAdjustGradient(2, true);
      span->set_UpperHi(0);
    }
    CapAtCoverLimits(span, top, topDistance, false, h);
    const double now = span->GetSlant() / 1000.0;
    // Unlike the pin-down search, a gradient outside the range is not clamped here but ends the
    // attempt.
    if (now < smin || now > smax) return 2;
    found = FirstConflict(span, hit.kind, hit.objectId, hit.crossId);
    if (found < 0) return -1;
    if (found == 0) return 1;
    if (std::find(visited.begin(), visited.end(), hit) != visited.end()) return 2;
    visited.push_back(hit);
    if (!get_intersinfo(span, hit.objectId, hit.crossId, hit.kind, nTop, nTopDistance, nBottom, nBottomDistance))
      return -1;
  }
}

int32_t CProfileSim::path_freeslantGl(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  CInterDatList list;
  const int32_t n = get_interdatlist(span, &list, 0, true, false, false);
  if (n < 0) return -1;
  if (n == 0) return 0;
  ObjectRef last;
  bool any = false;
  // Each pass lowers the span beneath the deepest ground band it is in, and last remembers the
  // band that caused the latest move. That point becomes the pivot for the tilt below.
  for (int32_t pass = 0; pass <= n; ++pass) {
    const double h0 = span->getSpanHighHeight(0);
    const CInterDat* lowest = nullptr;
    for (const auto& band : list) {
      if (!(h0 - (band->passBelow + 0.0001) > 1e-10 && (band->passAbove - 0.0001) - h0 > 1e-10)) continue;
      if (lowest == nullptr || band->passBelow - h0 < lowest->passBelow - h0) lowest = band.get();
    }
    if (lowest == nullptr) continue;
    any = true;
    last = {lowest->kind, lowest->objectId, lowest->crossId};
    span->moveSpanHeight(-span->RoundHeight(-(lowest->passBelow - h0), 2));
  }
  list.clear();
  if (!any) return 0;
  double top = 0, topDistance = 0, bottom = 0, x = 0;
  if (!get_intersinfo(span, last.objectId, last.crossId, last.kind, top, topDistance, bottom, x)) return -1;
  const double b = span->RoundHeight(bottom, 1);
  const double spanLength = span->GetSpanLen();
  const double smin = span->getSmin();
  const double smax = span->getSmax();
  std::vector<ObjectRef> visited{last};
  auto groundConflict = [&](ObjectRef& hit) {
    return CheckIntersNoMess(span, hit.kind, hit.objectId, hit.crossId, true, false, false);
  };
  const bool upstreamHalf = x <= spanLength / 2.0;
  if (upstreamHalf) {
    if (!Usable(spanLength - x)) return -1;
    // The lower end is aimed at its cover limit, but never flatter than smin. With b 9.50 at 10 m
    // of 50 and a limit of 9.30, the gradient is 0.005; a larger smin would take the lower end
    // below the limit.
    span->setGradient(std::max(smin, (b - m_coverInvLower) / (spanLength - x)));
    span->RoundAdjustGradient(2, true);
    const double m = span->GetSlant() / 1000.0;
    span->setSpanLowHeight(std::min(m_coverInvLower, span->RoundHeight(b - m * (spanLength - x), 1)));
    span->set_UpperHi(0);
  } else {
    if (!Usable(x)) return -1;
    span->setGradient(std::min(smax, (m_coverInvUpper - b) / x));
    span->RoundAdjustGradient(1, true);
    const double m = span->GetSlant() / 1000.0;
    span->setSpanHighHeight(std::min(m_coverInvUpper, span->RoundHeight(m * x + b, 1)));
    span->set_LowerHi(0);
  }
  for (;;) {
    ObjectRef hit;
    const int32_t found = groundConflict(hit);
    if (found < 0) return -1;
    if (found == 0) return 1;
    if (std::find(visited.begin(), visited.end(), hit) != visited.end()) return -1;
    visited.push_back(hit);
    double nTop = 0, nTopDistance = 0, nBottom = 0, nx = 0;
    if (!get_intersinfo(span, hit.objectId, hit.crossId, hit.kind, nTop, nTopDistance, nBottom, nx)) return -1;
    const double nb = span->RoundHeight(nBottom, 1);
    if (upstreamHalf) {
      // The pipe turns about x, and only a conflict further towards the far end can be answered by
      // tilting more. One at or behind the pivot ends the search, which also keeps the divisor
      // below positive.
      if (nx <= x) return -1;
      span->setGradient((b - nb) / (nx - x));
      span->RoundAdjustGradient(1, true);
      const double m = span->GetSlant() / 1000.0;
      span->setSpanLowHeight(span->RoundHeight(b - m * (spanLength - x), 1));
      span->set_UpperHi(0);
    } else {
      if (nx >= x) return -1;
      span->setGradient((nb - b) / (x - nx));
      span->RoundAdjustGradient(2, true);
      const double m = span->GetSlant() / 1000.0;
      span->setSpanHighHeight(span->RoundHeight(m * x + b, 1));
      span->set_LowerHi(0);
    }
  }
}
