// Plan positions along a span (straight or a circular arc), points beside it, the side of a
// house connection, and the levels and section at a distance along a span.
#include <cmath>

#include "keeper/store/object_manager.h"
#include "solver/design/plane_transform.h"
#include "solver/editing/pro_sim_ex.h"
#include "solver/solver_module.h"
#include "solver/span/solver_constants.h"

using namespace dw::solver_constants;

namespace {

// Answers plan questions from the coordinates stored on span records, and level questions through
// the span calculator. The plan queries read the store passed in and need no earlier run, while
// GetSpanPosinfo works on the data of a run already made. The point at a distance is found first,
// and the points beside it are offset from that result. An absent attribute reads as 0.0, so the
// functions test for a stored coordinate before trusting the numbers.
double D(const CPipeObject* record, const wchar_t* key) { return record->GetSubAttributeDouble(key, 0.0); }

const CSpan* PlannedSpan(CObjectManager* store, int32_t spanId) {
  const CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  // A span without a stored start coordinate has not been placed in plan. Without this test it
  // would appear to start at 0, 0.
  if (span == nullptr || span->GetSubAttribute(L"csx").empty()) return nullptr;
  return span;
}

}  // namespace

bool CProSimEx::get_spanuppos(CObjectManager* store, int32_t spanId, double& x, double& y) {
  CDwsolverResourceOverride guard;
  const CSpan* span = PlannedSpan(store, spanId);
  if (span == nullptr) return false;
  x = D(span, L"csx");
  y = D(span, L"csy");
  return true;
}

bool CProSimEx::get_spanlowpos(CObjectManager* store, int32_t spanId, double& x, double& y) {
  CDwsolverResourceOverride guard;
  const CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  // Tests the end coordinate instead of going through PlannedSpan, since this query needs nothing
  // of the start. On failure x and y keep the caller's values.
  if (span == nullptr || span->GetSubAttribute(L"cex").empty()) return false;
  x = D(span, L"cex");
  y = D(span, L"cey");
  return true;
}

bool CProSimEx::get_spandistpos(CObjectManager* store, int32_t spanId, double distance, double& x, double& y) {
  CDwsolverResourceOverride guard;
  x = y = 0.0;
  const CSpan* span = PlannedSpan(store, spanId);
  if (span == nullptr) return false;
  const double sx = D(span, L"csx"), sy = D(span, L"csy");
  const double ex = D(span, L"cex"), ey = D(span, L"cey");
  const double length = D(span, L"splength");
  // Distances outside the span are clamped to its ends. The two tests also keep a zero length away
  // from the division below: any positive distance then returns the end point.
  if (distance <= 0.0) {
    x = sx;
    y = sy;
    return true;
  }
  if (distance >= length) {
    x = ex;
    y = ey;
    return true;
  }
  const double radius = D(span, L"sprad");
  if (radius > 1e-10) {
    // The angle in radians equals distance over radius: 5 along a radius of 10 gives 0.5, negated
    // for a clockwise arc.
    double angle = distance / (radius * kTwoPi) * kTwoPi;
    if (span->GetSubAttributeInt(L"sparcdir", 0) != 0) angle = -angle;
    const position p = RotateAbout(sx, sy, D(span, L"cx"), D(span, L"cy"), angle);
    x = p.x;
    y = p.y;
    return true;
  }
  // Interpolates by the share of the stored length, so the result stays between the end points
  // even if that length differs from their plan distance. For 5 of 20 between x 0 and 40, x is 10.
  x = sx + distance / length * (ex - sx);
  y = sy + distance / length * (ey - sy);
  return true;
}

bool CProSimEx::get_spandisthigepos(CObjectManager* store, int32_t spanId, double distance, double width, double& x,
                                    double& y, double& leftX, double& leftY, double& rightX, double& rightY) {
  CDwsolverResourceOverride guard;
  x = y = leftX = leftY = rightX = rightY = 0.0;
  const CSpan* span = PlannedSpan(store, spanId);
  // A zero length has no direction to offset from, so it fails here with all six outputs already
  // 0.
  if (span == nullptr || D(span, L"splength") == 0.0) return false;
  if (!get_spandistpos(store, spanId, distance, x, y)) return false;
  if (D(span, L"spradt") > 1e-10) {
    // The offset on an arc runs along the radius, so the vector from the point to the centre is
    // scaled to width. Width is the offset to each side, making the two points twice that apart.
    double vx = D(span, L"cx") - x;
    double vy = D(span, L"cy") - y;
    const double norm = std::hypot(vx, vy);
    if (norm != 0.0) {
      vx /= norm;
      vy /= norm;
    }
    vx *= width;
    vy *= width;
    // Counterclockwise the centre lies to the left of the direction of travel.
    const double sign = span->GetSubAttributeInt(L"sparcdir", 0) == 0 ? 1.0 : -1.0;
    leftX = x + sign * vx;
    leftY = y + sign * vy;
    rightX = x - sign * vx;
    rightY = y - sign * vy;
    return true;
  }
  double ux = D(span, L"cex") - D(span, L"csx");
  double uy = D(span, L"cey") - D(span, L"csy");
  const double norm = std::hypot(ux, uy);
  if (norm != 0.0) {
    ux /= norm;
    uy /= norm;
  }
  // The left offset is the direction turned 90 degrees counterclockwise. Travelling along +x with
  // width 2, left is y + 2 and right is y - 2.
  leftX = x - uy * width;
  leftY = y + ux * width;
  rightX = x + uy * width;
  rightY = y - ux * width;
  return true;
}

int32_t CProSimEx::get_latedir(CObjectManager* store, int32_t spanId, int32_t lateralId) {
  CDwsolverResourceOverride guard;
  const CSpan* span = store ? store->GetSpanObjectOriginal(spanId) : nullptr;
  const CLateral* lateral = store ? store->GetLateralObjectOriginal(lateralId) : nullptr;
  // 0 is also the answer for the left side, so a caller can't tell a missing record from a
  // left-hand connection.
  if (span == nullptr || lateral == nullptr) return 0;
  double lx = D(lateral, L"csx"), ly = D(lateral, L"csy");
  dw::RecordPtrList<CGeometry> shapes;
  // The first geometry record, when there is one, takes precedence over the lateral's own start
  // coordinate.
  if (store->GetGeometryObjectList(lateralId, shapes) && !shapes.empty()) {
    lx = D(shapes.front(), L"cx");
    ly = D(shapes.front(), L"cy");
  }
  const double radius = D(span, L"spradt");
  if (radius > 1e-10) {
    const double r = std::hypot(lx - D(span, L"cx"), ly - D(span, L"cy"));
    // Counterclockwise the outside of the arc is on the right; clockwise the inside is.
    if (span->GetSubAttributeInt(L"sparcdir", 0) == 0) return radius < r ? 1 : 0;
    return r < radius ? 1 : 0;
  }
  const double dx = D(span, L"cex") - D(span, L"csx"), dy = D(span, L"cey") - D(span, L"csy");
  const double qx = lx - D(span, L"csx"), qy = ly - D(span, L"csy");
  // The sign of the cross product gives the side: 1 is right, 0 is left or exactly on the line.
  // For a span from 0, 0 to 10, 0 and a point at 5, -3 it is -30, so 1.
  return dx * qy - qx * dy < 0.0 ? 1 : 0;
}

bool CProSimEx::GetSpanPosinfo(int32_t spanId, double distance, double* oldGround, double* newGround, double* bottom,
                               double* outer, double* topWall, double* bottomWall, double* base) {
  if (!HasRun()) return false;
  CDwsolverResourceOverride guard;
  CSpanCaleEx span;
  if (!span.SpanCaleInit(m_pCommon.get(), spanId)) return false;
  // The outputs are filled in sequence, so after a false return some may already be written. Use
  // them only on true.
  if (!span.getSpanOldGlPt(distance, oldGround, true)) return false;
  if (!span.getSpanNewGlPt(distance, newGround, true)) return false;
  if (!span.SpanHeightAt(distance, bottom)) return false;
  return span.getSectInfo(outer, topWall, bottomWall, base);
}
