// Keeping a span clear of what lies on it: ground-level change points (the pipe stays under the
// ground line with its cover), crossing facilities and spans, and house connections (passed
// above or below with their clearances). Each object becomes a band of forbidden upper inverts
// at the span's current gradient; the span conflicts with a band when its upper invert lies
// inside it by more than 0.1 mm on both sides.
#include <algorithm>
#include <cmath>

#include "keeper/store/object_container.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

namespace {

// A pipe that just touches a bound, or enters it by no more than this, is not in conflict.
constexpr double kClear = 0.0001;
// Both tables are indexed by the band's kind as BuildBands sets it: 0 ground, 1 crossing, 2 house
// connection. The order must stay the same in all three places.
constexpr uint32_t kWarnings[3] = {kGroundConflict, kCrossingConflict, kHouseConflict};
constexpr uint32_t kFixedErrors[3] = {kGroundFixed, kCrossingFixed, kHouseFixed};

// passBelow is the highest upper invert that goes under the object, passAbove the lowest that goes
// over it. For a band from 4.200 to 5.100 an invert of 4.650 conflicts, while 4.20005 does not.
bool InConflict(double h0, const CInterDat& band) {
  return h0 - (band.passBelow + kClear) > 1e-10 && (band.passAbove - kClear) - h0 > 1e-10;
}

// Whether a ground-level change point belongs to the ground line the route follows.
bool FollowsGround(const CGlChange& point, int32_t glMode) {
  // Type 2 belongs to both grounds, and a missing type reads as 0, the planned ground.
  const int32_t type = point.GetSubAttributeInt(dw::AttrKey<L"gltype">(), 0);
  if (glMode == 0) return type != 1;
  if (glMode == 1) return type != 0;
  return true;
}

// Stable descending order by passAbove: equal bands keep their order of arrival.
bool HigherAbove(const std::unique_ptr<CInterDat>& a, const std::unique_ptr<CInterDat>& b) {
  // The comparison must stay strict, because the sort and the merge require an ordering in which
  // equal bands are not before each other.
  return a->passAbove > b->passAbove;
}

}  // namespace

// Object distances are shortened by this amount, and cut at 0, before they are used along the
// pipe.
double CProfileSim::Setback(CSpanCale* span) const { return span->GetInvPos() != 0 ? span->GetOutMinus() : 0.0; }

double CProfileSim::UnderDepth(CSpanCale* span) const {
  return span->GetPipebaseDefine() != 0 ? span->getSectUnder2(1) : span->getSectUnder(1);
}

// Appends the bands of the chosen object groups to out. Each bound at distance d is carried to the
// upper end by adding g * d, so the bands hold while the pipe moves parallel to itself and must be
// built again when its gradient changes. Returns -1 and adds nothing for a span without length,
// since the gradient is divided by it.
int32_t CProfileSim::BuildBands(CSpanCale* span, CInterDatList& out, bool grounds, bool crossings, bool houses,
                                bool forShift, bool pressure) {
  const double length = span->getCSpanLen();
  if (length < 1e-10) return -1;
  const double j = span->getSectDepth(1);
  const double k = UnderDepth(span);
  const double g = (span->getSpanHighHeight(0) - span->getSpanLowHeight(0)) / length;
  const double s = Setback(span);
  if (grounds) {
    const int32_t glMode = span->GetRtglmode();
    // Grows as the points are visited. Without forShift a band reaches up from the highest ground
    // met so far, not from the point's own level, so a pipe lying just above a low point is still
    // in conflict.
    double ground = std::max(span->getSpanHighEndNewGl(), span->getSpanLowEndNewGl());
    for (CGlChange* point : *span->GetlstGlChangeSpan()) {
      if (!FollowsGround(*point, glMode)) continue;
      const double e = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
      const double c = point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0);
      const double d = std::max(point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0) - s, 0.0);
      ground = std::max(ground, e);
      auto band = std::make_unique<CInterDat>();
      band->kind = 0;
      // Point level 10.000, cover 1.200, depth 0.300, gradient 0.004 and distance 25 give 8.500 at
      // the point and 8.600 at the upper end.
      band->passBelow = e - c - j + g * d;
      band->passAbove = (forShift ? e : ground) + c + k + g * d;
      band->noAvoid = 0;
      band->objectId = dw::ObjectIdOf(*point);
      out.push_back(std::move(band));
    }
  }
  if (crossings) {
    // Crossing data and crossed objects are two lists walked side by side, so their order must
    // agree; the walk ends with the shorter one.
    auto object = span->GetlstIntersSpan()->begin();
    for (CIntPos* crossing : *span->GetlstInterPosSpan()) {
      if (object == span->GetlstIntersSpan()->end()) break;
      CPipeObject* crossed = *object++;
      double d = std::max(crossing->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0) - s, 0.0);
      // A base of 1 or 2 puts the crossing at the upper or lower end of the span, whatever
      // distance is stored.
      const int32_t base = crossing->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0);
      if (base == 1) d = 0.0;
      if (base == 2) d = length;
      double w = crossing->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0 ? span->get_interswidth(crossed) / 2.0 : 0.0;
      // The tight spot for passing over is the edge where the pipe lies lowest, for passing under
      // the edge where it lies highest. In a rising pipe these edges change places, which the
      // negative half width does.
      if (g < 0.0) w = -w;
      if (forShift) w *= span->get_intersrow(crossed);
      const double h = span->get_intershight(crossed) * span->get_interscol(crossed);
      const double bottom = crossing->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
      auto band = std::make_unique<CInterDat>();
      band->kind = 1;
      // With bottom 3.000, height 0.500, top gap 0.200, k 0.050, gradient 0.010, distance 20 and
      // half width 1 this is 3.750 + 0.210 = 3.960.
      band->passAbove = bottom + h + crossing->GetSubAttributeDouble(dw::AttrKey<L"iptgap">(), 0.0) + k + g * (d + w);
      // The same crossing with a bottom gap of 0.200 and depth 0.300 gives 2.500 + 0.190 = 2.690.
      band->passBelow = bottom - crossing->GetSubAttributeDouble(dw::AttrKey<L"ipbgap">(), 0.0) - j + g * (d - w);
      // Such a band still counts as a conflict and is warned about, but it does not make PathInter
      // move the span.
      band->noAvoid = pressure || crossing->GetSubAttributeInt(dw::AttrKey<L"ipprofiledefflg">(), 0) == 0 ? 1 : 0;
      band->objectId = dw::ObjectIdOf(*crossing);
      band->crossId = dw::ObjectIdOf(*crossed);
      out.push_back(std::move(band));
    }
  }
  if (houses) {
    // House connections follow the same geometry as crossings, with their own level, height and
    // gaps, and without the row and column factors.
    for (CLateral* house : *span->GetlstLateralSpan()) {
      const double d = std::max(house->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0) - s, 0.0);
      double w = house->GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0 ? house->GetSubAttributeDouble(dw::AttrKey<L"lawidth">(), 0.0) / 2.0
                                                                     : 0.0;
      if (g < 0.0) w = -w;
      const double e = house->GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0);
      auto band = std::make_unique<CInterDat>();
      band->kind = 2;
      band->passAbove = e + house->GetSubAttributeDouble(dw::AttrKey<L"laheight">(), 0.0) + house->GetSubAttributeDouble(dw::AttrKey<L"latgap">(), 0.0) +
                        k + g * (d + w);
      band->passBelow = e - house->GetSubAttributeDouble(dw::AttrKey<L"labgap">(), 0.0) - j + g * (d - w);
      band->noAvoid = pressure || house->GetSubAttributeInt(dw::AttrKey<L"laprofiledefflg">(), 0) == 0 ? 1 : 0;
      band->objectId = dw::ObjectIdOf(*house);
      out.push_back(std::move(band));
    }
  }
  return 1;
}

// Adds to what the list already holds and returns its whole size, or -1 after reporting a bad
// length. The bands are collected apart first, so a failure leaves the list unchanged.
int32_t CProfileSim::get_interdatlist(CSpanCale* span, CInterDatList* list, int32_t sorted, bool grounds,
                                      bool crossings, bool houses) {
  CDwsolverResourceOverride guard;
  CInterDatList added;
  if (BuildBands(span, added, grounds, crossings, houses, false, false) < 0) {
    ReportOn(span, kBadSpanLength, 0);
    return -1;
  }
  // Marks where the new bands start. The merge needs the part before it to be in descending order
  // already, so a caller that passes a filled list with sorted set must have kept it sorted.
  const auto middle = static_cast<std::ptrdiff_t>(list->size());
  for (auto& band : added) list->push_back(std::move(band));
  if (sorted != 0) {
    // Each new band goes after every band at least as high: one stable sort of the new bands
    // and one merge instead of an insertion per band.
    std::stable_sort(list->begin() + middle, list->end(), HigherAbove);
    std::inplace_merge(list->begin(), list->begin() + middle, list->end(), HigherAbove);
  }
  return static_cast<int32_t>(list->size());
}

// Returns 1 with the data of the highest avoidable band in conflict, thanks to the sorted list,
// and 0 with the three outputs untouched. A bad length gives -1 and is reported in spite of the
// method's name.
int32_t CProfileSim::CheckIntersNoMess(CSpanCale* span, int32_t& kind, int32_t& objectId, int32_t& crossId,
                                       bool grounds, bool crossings, bool houses) {
  CInterDatList list;
  if (get_interdatlist(span, &list, 1, grounds, crossings, houses) < 0) return -1;
  const double h0 = span->getSpanHighHeight(0);
  for (const auto& band : list) {
    if (band->noAvoid == 0 && InConflict(h0, *band)) {
      kind = band->kind;
      objectId = band->objectId;
      crossId = band->crossId;
      return 1;
    }
  }
  return 0;
}

// Checks the present position without moving the span. Returns 0 for a bad length or when the user
// declines to go on.
int32_t CProfileSim::CheckInters(CSpanCale* span, bool ask) {
  CDwsolverResourceOverride guard;
  CInterDatList list;
  const int32_t count = get_interdatlist(span, &list, 0, true, true, true);
  if (count < 0) return 0;
  const double h0 = span->getSpanHighHeight(0);
  int32_t conflicts[3] = {0, 0, 0};
  int32_t avoidable[3] = {0, 0, 0};
  for (const auto& band : list) {
    if (!InConflict(h0, *band)) continue;
    ++conflicts[band->kind];
    if (band->noAvoid == 0) ++avoidable[band->kind];
  }
  // Without questions there is one warning per kind, however many objects of that kind are hit,
  // and the result is 1.
  if (!ask) {
    for (int32_t kind = 0; kind < 3; ++kind)
      if (conflicts[kind] > 0) ReportOn(span, kWarnings[kind], 1);
    return 1;
  }
  for (int32_t kind = 0; kind < 3; ++kind) {
    if (avoidable[kind] == 0) continue;
    ReportOn(span, kWarnings[kind], 0);
    if (!AskContinue(kWarnings[kind])) return 0;
  }
  // Conflicts that cannot be avoided are left for a warning: 3 crossings of which 1 is avoidable
  // give the error and question above and this warning too.
  for (int32_t kind = 0; kind < 3; ++kind)
    if (conflicts[kind] > avoidable[kind]) ReportOn(span, kWarnings[kind], 1);
  return 1;
}

// Shifts the whole span down (upward 0) or up until no avoidable band is in conflict. Returns 1 to
// go on, 0 on failure or when the user declines.
int32_t CProfileSim::PathInter(CSpanCale* span, int32_t upward, int32_t* moved) {
  CDwsolverResourceOverride guard;
  *moved = 0;
  bool pressure = false;
  if (!span->HasSecRecName()) {
    span->SetSecRecFixFlg(0);
  } else {
    // For such a span the crossing and house bands are built as not avoidable; ground points still
    // are.
    pressure = span->GetSecAttib() == 1 && span->GetSecRecFixFlg() != 0 && !span->IsPressurePipeAvoiding();
  }
  const bool fixed = span->IsEqFixHigh() != 0 || span->IsEqFixLow() != 0;
  // upward also chooses the manhole: lowering adjusts the step at the upper end and raising the
  // one at the lower end, so widening a step continues in the direction of the move. A span with a
  // fixed end must not be shifted and skips this.
  if (!fixed && (SetGap2(span, upward) == 0 || RoundStep(span, upward) == 0)) {
    ReportOn(span, kDropPipeFailed, 0);
    return 0;
  }
  if (span->getCSpanLen() < 1e-10) {
    ReportOn(span, kBadSpanLength, 0);
    return 0;
  }
  CInterDatList list;
  // Built once for all passes, since the moves below keep the gradient. The length was tested just
  // before, so the result needs no check.
  BuildBands(span, list, true, true, true, true, pressure);
  const auto n = static_cast<int32_t>(list.size());
  for (int32_t pass = 1;; ++pass) {
    const double h0 = span->getSpanHighHeight(0);
    int32_t conflicts[3] = {0, 0, 0};
    int32_t avoidable[3] = {0, 0, 0};
    double move = 0.0;
    bool any = false;
    for (const auto& band : list) {
      if (h0 <= band->passBelow + kClear) continue;
      if (band->kind != 0 && h0 >= band->passAbove - kClear) continue;
      // Under a ground line there is no way over: a point conflicts whenever the pipe lies above
      // its lower bound.
      any = true;
      if (band->noAvoid == 0) {
        // The farthest bound wins, so one move clears all bands found in this pass: from 5.000
        // with bounds 4.800 and 4.650 the move is -0.350.
        if (upward == 0) {
          move = std::min(move, band->passBelow - h0);
        } else if (band->kind == 0) {
          // Raising the pipe cannot clear a ground point, so the search ends here and the user
          // decides.
          ReportOn(span, kGroundUpward, 0);
          return AskContinue(kGroundUpward) ? 1 : 0;
        } else {
          move = std::max(move, band->passAbove - h0);
        }
        ++avoidable[band->kind];
      }
      ++conflicts[band->kind];
    }
    if (!any) {
      // *moved stays 1 only when the pipe ends up beneath all bands. If it rests above any of them
      // it is set back to 0, although the span has been shifted.
      if (*moved != 0) {
        for (const auto& band : list) {
          if (h0 > band->passAbove - kClear) {
            *moved = 0;
            break;
          }
        }
      }
      return 1;
    }
    const bool anyAvoidable = avoidable[0] + avoidable[1] + avoidable[2] > 0;
    if (!anyAvoidable) {
      for (int32_t kind = 0; kind < 3; ++kind)
        if (conflicts[kind] > 0) ReportOn(span, kWarnings[kind], 1);
      return 1;
    }
    // With a fixed end the span stays where it is. The question comes for each kind concerned,
    // even after a refusal, and one refusal is enough for 0.
    if (fixed) {
      bool goOn = true;
      for (int32_t kind = 0; kind < 3; ++kind) {
        if (avoidable[kind] == 0) continue;
        ReportOn(span, kFixedErrors[kind], 0);
        if (!AskContinue(kFixedErrors[kind])) goOn = false;
      }
      for (int32_t kind = 0; kind < 3; ++kind)
        if (conflicts[kind] > 0) ReportOn(span, kWarnings[kind], 1);
      return goOn ? 1 : 0;
    }
    // Away from the current position, rounded up to the millimetre.
    span->moveSpanHeight(upward != 0 ? span->RoundHeight(move, 2) : -span->RoundHeight(-move, 2));
    *moved = 1;
    // The move changed the steps, and correcting them can push the pipe into another band; the
    // next pass tests for that.
    if (SetGap2(span, upward) == 0 || RoundStep(span, upward) == 0) {
      ReportOn(span, kDropPipeFailed, 0);
      return 0;
    }
    // Bounds the search: with 2 bands the third move ends in failure instead of going on without
    // end.
    if (pass > n) {
      ReportOn(span, kAvoidFailed, 0);
      return 0;
    }
  }
}

// Keeps the upper invert and lowers the lower end, trying steeper gradients that could clear the
// objects. Returns 0 when nothing was in conflict, 1 when a drop solved it, 2 when none did, and
// -1 on a bad length.
int32_t CProfileSim::PathInterSwing(CSpanCale* span) {
  CDwsolverResourceOverride guard;
  double r = span->GetSlant() / 1000.0;
  const double smax = span->getSmax();
  const double s = span->GetInvPos() == 1 ? span->GetOutMinus() : 0.0;
  const double j = span->getSectDepth(1);
  const double k = UnderDepth(span);
  const double h0 = span->getSpanHighHeight(0);
  const double length = span->getCSpanLen();
  const int32_t glMode = span->GetRtglmode();
  bool raised = false;
  for (CGlChange* point : *span->GetlstGlChangeSpan()) {
    if (!FollowsGround(*point, glMode)) continue;
    const double d = std::max(point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0) - s, 0.0);
    if (d < 1e-10) continue;
    // The gradient that brings the pipe under the point: from 8.800 down to 8.500 over 25 is
    // 0.012. Points needing more than the maximum are passed over, and r ends as the steepest of
    // the rest.
    const double h = (h0 - (point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0) - point->GetSubAttributeDouble(dw::AttrKey<L"glgap">(), 0.0) - j)) / d;
    if (h > smax) continue;
    if (h > r) {
      r = h;
      raised = true;
    }
  }
  std::vector<double> drops;
  if (raised) drops.push_back(std::floor(length * r * 1000.0 + 0.0001) / 1000.0);
  auto object = span->GetlstIntersSpan()->begin();
  for (CIntPos* crossing : *span->GetlstInterPosSpan()) {
    if (object == span->GetlstIntersSpan()->end()) break;
    CPipeObject* crossed = *object++;
    const double d = std::max(crossing->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0) - s, 0.0);
    // Turning about the upper end changes nothing at distance 0, and crossings that are not to be
    // avoided or sit at an end offer no gradient to try.
    if (crossing->GetSubAttributeInt(dw::AttrKey<L"ipprofiledefflg">(), 0) == 0 || crossing->GetSubAttributeInt(dw::AttrKey<L"defbase">(), 0) != 0 ||
        d < 1e-10)
      continue;
    double w = crossing->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0 ? span->get_interswidth(crossed) / 2.0 : 0.0;
    w *= span->get_intersrow(crossed);
    if (r < 0.0) w = -w;
    const double h = span->get_interscol(crossed) * span->get_intershight(crossed);
    const double bottom = crossing->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
    const double a = (h0 - (h + bottom + crossing->GetSubAttributeDouble(dw::AttrKey<L"iptgap">(), 0.0) + k)) / (d + w);
    // The steepest gradient that still passes over, so its drop is cut to the millimetre: (4.000 -
    // 3.750) / 21 over a length of 30 is 0.3571 and becomes 0.357. The small addend keeps a whole
    // millimetre from being lost to floating point.
    if (r < a && a < smax) drops.push_back(std::floor(a * length * 1000.0 + 0.0001) / 1000.0);
    const double b = (h0 - (bottom - crossing->GetSubAttributeDouble(dw::AttrKey<L"ipbgap">(), 0.0) - j)) / (d - w);
    // The gentlest gradient that passes under, so its drop is rounded up: (4.000 - 2.500) / 19
    // over 30 is 2.3684 and becomes 2.369.
    if (r < b && b < smax) drops.push_back(std::floor(b * length * 1000.0 + 0.9999) / 1000.0);
  }
  for (CLateral* house : *span->GetlstLateralSpan()) {
    const double d = std::max(house->GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0) - s, 0.0);
    double w = house->GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0 ? house->GetSubAttributeDouble(dw::AttrKey<L"lawidth">(), 0.0) / 2.0
                                                                   : 0.0;
    if (r < 0.0) w = -w;
    const double t = (h0 - (house->GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0) - house->GetSubAttributeDouble(dw::AttrKey<L"labgap">(), 0.0) - j)) /
                     (d - w);
    if (r < t && t < smax) drops.push_back(std::floor(t * length * 1000.0 + 0.9999) / 1000.0);
  }
  // Ascending; equal drops keep their order of arrival.
  std::stable_sort(drops.begin(), drops.end());
  int32_t kind = 0, objectId = 0, crossId = 0;
  int32_t found = CheckIntersNoMess(span, kind, objectId, crossId, true, true, true);
  if (found <= 0) return found;
  // The smallest drop comes first, so the pipe goes no deeper than the first candidate that works.
  // Each trial changes the gradient, and the check builds the bands anew from the new levels.
  for (double drop : drops) {
    span->setSpanLowHeight(h0 - drop);
    span->setSpanLowCover(-1);
    span->setGradient();
    found = CheckIntersNoMess(span, kind, objectId, crossId, true, true, true);
    if (found < 0) return -1;
    if (found == 0) return 1;
  }
  // The span keeps the levels of the last drop tried; the former lower invert is not restored.
  return 2;
}
