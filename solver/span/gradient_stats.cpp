/*
 * Computes figures over a run of spans: average and extreme gradients from stored attributes, and
 * the average, largest or smallest depth or cover along a chain. For the latter, Stretch turns
 * each ground point into a distance from the chain's start and a value at that place, then
 * AggregateStretch combines these with the values at the two ends. Depth and cover share this path
 * and differ in one flag. The chain's order matters, because distances are built by adding up the
 * lengths of the spans before a point.
 */
#include "solver/span/gradient_stats.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "solver/span/span_state_cache.h"

namespace {

double Gradient(const CSpan& span, bool sub) {
  return span.GetSubAttributeDouble(sub ? L"spslantsub" : L"spslant", 0.0);
}

}  // namespace

// With plain set, each span counts equally; otherwise it counts by its length. Gradients 2 and 4
// on lengths 10 and 30 give 3 plain and (20 + 120) / 40 = 3.5 weighted. An unknown span id fails
// the whole call and leaves the average at 0.
bool GetAveGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& average, bool sub,
                    int32_t plain) {
  average = 0.0;
  if (spanIds.empty()) return false;
  double sum = 0.0;
  double lengths = 0.0;
  for (int32_t id : spanIds) {
    const CSpan* span = store->GetSpanObjectOriginal(id);
    if (span == nullptr) return false;
    const double length = span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
    sum += plain != 0 ? Gradient(*span, sub) : Gradient(*span, sub) * length;
    lengths += length;
  }
  if (plain != 0) {
    // The list is not empty here, so the division is sound. In the weighted branch a total length
    // of about zero leaves the average at 0, still with a true result.
    average = sum / static_cast<double>(spanIds.size());
  } else if (!zun_is_zero(lengths, 1e-5)) {
    average = sum / lengths;
  }
  return true;
}

bool GetMinMaxGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& smallest,
                       int32_t& smallestId, double& largest, int32_t& largestId, bool sub) {
  smallest = largest = 0.0;
  smallestId = largestId = 0;
  if (spanIds.empty()) return false;
  // The search runs on locals, so a span missing halfway leaves the outputs at 0 rather than half
  // filled. The strict comparisons below keep the first id among equal gradients.
  double lo = std::numeric_limits<double>::max();
  double hi = -std::numeric_limits<double>::max();
  int32_t loId = 0;
  int32_t hiId = 0;
  for (int32_t id : spanIds) {
    const CSpan* span = store->GetSpanObjectOriginal(id);
    if (span == nullptr) return false;
    const double g = Gradient(*span, sub);
    if (g < lo) {
      lo = g;
      loId = id;
    }
    if (g > hi) {
      hi = g;
      hiId = id;
    }
  }
  smallest = lo;
  smallestId = loId;
  largest = hi;
  largestId = hiId;
  return true;
}

bool GetMinMaxGradient(const CObjectManager* store, const std::vector<int32_t>& spanIds, double& smallest,
                       double& largest, bool sub) {
  int32_t a = 0;
  int32_t b = 0;
  return GetMinMaxGradient(store, spanIds, smallest, a, largest, b, sub);
}

// Distances equal within 1e-10 are decided by the order attribute, and 0 means that both tie. The
// sign of c is turned round on purpose of the ordering, so returning c itself would reverse it.
int CompareGlChange(const CGlChange* a, const CGlChange* b) {
  const int32_t c = zun_compare_double(a->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0), b->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0), 1e-10);
  if (c != 0) return c > 0 ? -1 : 1;  // a before b when its distance is the smaller
  const int32_t oa = a->GetSubAttributeInt(dw::AttrKey<L"order">(), 0);
  const int32_t ob = b->GetSubAttributeInt(dw::AttrKey<L"order">(), 0);
  return oa < ob ? -1 : (oa > ob ? 1 : 0);
}

// An empty chain gives 0, and the result is true in every case. The chain must hold no null
// pointers.
bool GetSpanLength(const std::vector<const CSpan*>& chain, double& length) {
  length = 0.0;
  for (const CSpan* span : chain) length += span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
  return true;
}

// Converts a distance on the point's own span into one from the chain's start. With lengths 30, 20
// and 40, a point at 5 on the third span lies at 30 + 20 + 5 = 55. Span id 0 returns the raw
// distance with false; a span not in the chain gives the chain's full length with true.
bool GetSpanGLDist(const std::vector<const CSpan*>& chain, const CGlChange* point, double& distance) {
  const double d = point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0);
  const int32_t spanId = point->GetSubAttributeInt(dw::AttrKey<L"glspanid">(), 0);
  if (spanId == 0) {
    distance = d;
    return false;
  }
  double sum = 0.0;
  for (const CSpan* span : chain) {
    if (dw::ObjectIdOf(*span) == spanId) {
      distance = sum + d;
      return true;
    }
    sum += span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0);
  }
  distance = sum;
  return true;
}

namespace dw::solver {

// Kind 0 is the mean weighted by distance, 1 the largest, 2 the smallest, 3 the plain mean; other
// kinds, and kind 0 without points, give the mean of the ends. For ends 2 and 4, length 10 and a
// point of 3 at distance 4, kind 0 gives (10 + 21) / 10 = 3.1 and kind 3 gives 9 / 3 = 3.
double AggregateStretch(int32_t kind, double upper, double lower, double chainLength,
                        const std::vector<std::pair<double, double>>& points, int32_t digits, int32_t mode) {
  const auto R = [&](double x) { return zun_round_double(x, digits, mode); };
  const double a = R(upper);
  const double b = R(lower);
  double sum = a + b;
  const double mid = (a + b) / 2.0;
  // The extremes are sought among unrounded values and rounded once on return, while the means
  // work with values rounded beforehand.
  double hi = std::max(upper, lower);
  double lo = std::min(upper, lower);
  const double length = R(chainLength);
  double prev = a;
  double prevDist = 0.0;
  double area = 0.0;
  for (const auto& [distance, value] : points) {
    const double d = R(distance);
    hi = std::max(hi, value);
    lo = std::min(lo, value);
    const double u = R(value);
    if (kind == 0) {
      // Adds the trapezoid from the previous point to this one. Points must come in rising
      // distance, or d - prevDist turns negative and subtracts area.
      area += (u + prev) * (d - prevDist) / 2.0;
      prev = u;
      prevDist = d;
    } else if (kind == 3) {
      sum += u;
    }
  }
  if (kind == 0 && !points.empty()) {
    // A chain of no length has no weights: its ends' mean stands for it.
    if (length == 0.0) return mid;
    // The last trapezoid runs from the final point to the lower end.
    return (area + (length - prevDist) * (prev + b) / 2.0) / length;
  }
  if (kind == 1) return R(hi);
  if (kind == 2) return R(lo);
  if (kind == 3) return sum / static_cast<double>(points.size() + 2);
  return mid;
}

}  // namespace dw::solver

namespace {

bool Stretch(CObjectManager* store, const std::vector<const CSpan*>& chain, const std::vector<CGlChange*>& points,
             int32_t kind, bool usePoints, double upper, double lower, int32_t sub, int32_t digits, int32_t mode,
             double& result, bool cover, dw::solver::CSpanStateCache* given) {
  // Set before any return, so a failed call leaves this value and not the caller's old number.
  result = 2.2250738585072014e-308;
  // Without the caller's cache the states are shared within this stretch only.
  std::unique_ptr<dw::solver::CSpanStateCache> own;
  // The cache is made just when the loop below will need it; in the other cases states may be
  // null, but is then not used.
  if (given == nullptr && usePoints && !points.empty()) own = std::make_unique<dw::solver::CSpanStateCache>(store);
  dw::solver::CSpanStateCache* states = given != nullptr ? given : own.get();
  double length = 0.0;
  GetSpanLength(chain, length);
  std::vector<std::pair<double, double>> values;
  if (usePoints) {
    for (const CGlChange* point : points) {
      if (point == nullptr) continue;
      double d = 0.0;
      GetSpanGLDist(chain, point, d);
      // Two distances are in play: d, from the chain's start, places the value for weighting,
      // while x, on the point's own span, is what the height lookup takes.
      const double x = point->GetSubAttributeDouble(dw::AttrKey<L"gldist">(), 0.0);
      const double g = point->GetSubAttributeDouble(dw::AttrKey<L"glelev">(), 0.0);
      CSpanCale* span = states->Get(point->GetSubAttributeInt(dw::AttrKey<L"glspanid">(), 0));
      if (span == nullptr) return false;
      double z = 0.0;
      if (sub != 0) span->SpanHeightAt2(x, &z);
      else span->SpanHeightAt(x, &z);
      // The sub-section's bottom at the point goes with the sub-section's own depth and under-depth.
      const double depth = sub != 0 ? span->getSectDepthSub(1) : span->getSectDepth(1);
      const double under = sub != 0 ? span->getSectUnderSub(1) : span->getSectUnder(1);
      // With ground 10, height 7, section depth 1.2 and under-depth 0.1, cover is 10 - 7 - 1.2 =
      // 1.8 and depth is 10 - (7 - 0.1) = 3.1.
      const double r = cover ? g - z - depth : g - (z - under);
      values.emplace_back(d, r);
    }
  }
  result = dw::solver::AggregateStretch(kind, upper, lower, length, values, digits, mode);
  return true;
}

}  // namespace

// The end values upper and lower are used as given, so they must already be depths, matching what
// Stretch works out at the points.
bool GetAveMinMaxDepth(CObjectManager* store, const std::vector<const CSpan*>& chain,
                       const std::vector<CGlChange*>& points, int32_t kind, bool usePoints, double upper, double lower,
                       int32_t sub, int32_t digits, int32_t mode, double& result,
                       dw::solver::CSpanStateCache* states) {
  return Stretch(store, chain, points, kind, usePoints, upper, lower, sub, digits, mode, result, false, states);
}

// Here upper and lower must be covers; passing depths would mix two measures in one result.
bool GetAveMinMaxCover(CObjectManager* store, const std::vector<const CSpan*>& chain,
                       const std::vector<CGlChange*>& points, int32_t kind, bool usePoints, double upper, double lower,
                       int32_t sub, int32_t digits, int32_t mode, double& result,
                       dw::solver::CSpanStateCache* states) {
  return Stretch(store, chain, points, kind, usePoints, upper, lower, sub, digits, mode, result, true, states);
}
