// Positions along a span in plan (straight or circular arc) and the placing of a route's
// ground-level change points on its spans.
#include <cmath>

#include "base/text/format.h"
#include "intake/csv_import.h"
#include "intake/intake_module.h"

using namespace dw::intake;

namespace {

// Works out points on spans from the attributes of the store's records, and writes the placing of
// change points back to those records. For a tick across a span, GetOnSpanHigePos finds the point
// on the span, through GetOnSpanPos on an arc, and steps to both sides of it. For change points,
// GetSortGlchange must run first for a route: it fills m_glchangeWork, and GetGlchangeSpan then
// picks one span's points out of that list. The next route's call starts the list afresh.
constexpr double kArcRadius = 1e-10;  // a radius at or below this is a straight span
constexpr double kTwoPi = 6.283185308;

double Attr(const CPipeObject& record, const wchar_t* key) { return record.GetSubAttributeDouble(key, 0.0); }

// Clears rounding residue of a rotation: turning (1, 0) by a quarter about the origin gives an x
// near 6e-17, which becomes 0.
double ZeroIfTiny(double value) { return std::abs(value) < 1e-10 ? 0.0 : value; }

// The unit vector of (x, y); left as it is when it has no length.
void Normalise(double& x, double& y) {
  const double length = std::hypot(x, y);
  if (length == 0.0) return;
  x /= length;
  y /= length;
}

}  // namespace

// On false, for a missing span or one of zero length, x and y are left unwritten.
bool CCsvImport::GetOnSpanPos(int32_t spanId, double distance, double& x, double& y) {
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const double length = Attr(*span, L"splength");
  if (length == 0.0) return false;
  const double csx = Attr(*span, L"csx");
  const double csy = Attr(*span, L"csy");
  if (distance > length) {
    x = csx;
    y = csy;
    return true;
  }
  const double radius = Attr(*span, L"sprad");
  if (!(radius > kArcRadius)) {
    // The share is taken of the stored length, not of the distance between the end points, so a
    // distance equal to splength gives t = 1 and lands on the end point.
    const double t = distance / length;
    x = csx + (Attr(*span, L"cex") - csx) * t;
    y = csy + (Attr(*span, L"cey") - csy) * t;
    return true;
  }
  // Turning the start point about the centre by the arc's angle; counter-clockwise is positive.
  double angle = distance / (radius * kTwoPi) * kTwoPi;
  // The two factors kTwoPi above cancel, so the angle is distance / radius in radians: 5 along a
  // radius of 10 turns by 0.5, or by -0.5 when sparcdir is not 0.
  if (span->GetSubAttributeInt(L"sparcdir", 0) != 0) angle = -angle;
  const double cx = Attr(*span, L"cx");
  const double cy = Attr(*span, L"cy");
  const double dx = csx - cx;
  const double dy = csy - cy;
  x = ZeroIfTiny(cx + dx * std::cos(angle) - dy * std::sin(angle));
  y = ZeroIfTiny(cy + dx * std::sin(angle) + dy * std::cos(angle));
  return true;
}

// (px, py) is the point on the span; (x1, y1) lies to the left of the span's direction and (x2,
// y2) to the right, each at the same distance from it. Missing project data is reported by a
// message, a missing or zero-length span only by false.
bool CCsvImport::GetOnSpanHigePos(int32_t spanId, double distance, double size, double& x1, double& y1, double& x2,
                                  double& y2, double& px, double& py) {
  CDwintakeResourceOverride guard;
  int32_t projectId = 0;
  const CProject* project = m_pStore->GetProjectId(projectId) ? m_pStore->GetProjectObjectOriginal() : nullptr;
  const double drawUnit = project != nullptr ? Attr(*project, L"dwgdrawunit") : 0.0;
  // Without a drawing unit the half-length would be infinite: treated as project data missing.
  if (project == nullptr || !(drawUnit > 0.0)) {
    SendMess(IDS_NO_PROJECT, 1);
    return false;
  }
  // Each side gets this length, so the whole tick is twice as long: a drawing unit of 500 and a
  // size of 3 give 6 to each side.
  const double half = 1000.0 / drawUnit * size;
  const CSpan* span = m_pStore->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const double length = Attr(*span, L"splength");
  if (length == 0.0) return false;
  const double csx = Attr(*span, L"csx");
  const double csy = Attr(*span, L"csy");
  const double cex = Attr(*span, L"cex");
  const double cey = Attr(*span, L"cey");
  if (!(Attr(*span, L"spradt") > kArcRadius)) {
    if (distance > length) {
      px = csx;
      py = csy;
    } else {
      const double t = distance / length;
      px = csx + (cex - csx) * t;
      py = csy + (cey - csy) * t;
    }
    double ux = cex - csx;
    double uy = cey - csy;
    // If start and end coincide, the direction stays (0, 0) and both tick ends fall on (px, py).
    Normalise(ux, uy);
    // (-uy, ux) is the direction turned a quarter to the left: for a span running along +x, point
    // 1 lies at py + half and point 2 at py - half.
    x1 = px - half * uy;
    y1 = py + half * ux;
    x2 = px + half * uy;
    y2 = py - half * ux;
    return true;
  }
  if (!GetOnSpanPos(spanId, distance, px, py)) return false;
  double vx = Attr(*span, L"cx") - px;
  double vy = Attr(*span, L"cy") - py;
  Normalise(vx, vy);
  // The centre lies to the left of a counter-clockwise arc and to the right of a clockwise one.
  const double sign = span->GetSubAttributeInt(L"sparcdir", 0) == 0 ? 1.0 : -1.0;
  x1 = px + sign * half * vx;
  y1 = py + sign * half * vy;
  x2 = px - sign * half * vx;
  y2 = py - sign * half * vy;
  return true;
}

// An unplaced point is no failure: the result is false only when the route's spans can't be
// listed, and the work list is then empty.
bool CCsvImport::GetSortGlchange(int32_t routeId) {
  m_glchangeWork.clear();
  dw::IdList spanIds;
  if (!m_pStore->GetSortSpanInRoute(routeId, spanIds, false)) return false;
  std::vector<std::pair<int32_t, double>> spans;  // id and length, top down
  double total = 0.0;
  for (int32_t id : spanIds) {
    const CSpan* span = m_pStore->GetSpanObjectOriginal(id);
    // A span without a record keeps its place with length 0, so that span numbers still index the
    // list correctly.
    const double length = span != nullptr ? Attr(*span, L"splength") : 0.0;
    spans.emplace_back(id, length);
    total += length;
  }
  dw::IdList points;
  m_pStore->GetGlChangeIdList(routeId, points);
  for (int32_t pointId : points) {
    CGlChange* point = m_pStore->GetGlChangeObjectOriginal(pointId);
    if (point == nullptr) continue;
    // A positive number counts spans from 1 at the top, with d measured from that span's start; 0
    // means d is measured from the top of the route.
    const int32_t n = point->GetSubAttributeInt(L"glspannum", 0);
    const double d = Attr(*point, L"glindist");
    int32_t placedSpan = 0;
    double placedDist = 0.0;
    if (n > 0) {
      if (static_cast<size_t>(n) <= spans.size() && !(d > spans[n - 1].second)) {
        placedSpan = spans[n - 1].first;
        placedDist = d;
      }
    } else if (n == 0 && !(d > total) && !spans.empty()) {
      double before = 0.0;
      for (size_t i = 0; i < spans.size(); ++i) {
        const bool last = i + 1 == spans.size();
        // A point on a joint goes to the span below: with lengths 30 and 20, d = 30 gives the
        // second span at 0. The last span has no successor, so d = 50 needs the test for last and
        // gives the second span at 20.
        if (before + spans[i].second > d || last) {
          placedSpan = spans[i].first;
          placedDist = d - before;
          break;
        }
        before += spans[i].second;
      }
    }
    // A negative span number is placed nowhere, like every other point that does not fit.
    if (placedSpan == 0) {
      // Clears an earlier placing, so that the point no longer refers to a span; its gldist stays
      // as it was.
      point->WriteSubAttribute(L"glspanid", L"0");
      continue;
    }
    point->WriteSubAttributeInt(L"glspanid", placedSpan);
    point->WriteSubAttributeDouble(L"gldist", placedDist, 13);
    m_glchangeWork.push_back(pointId);
  }
  return true;
}

// Inserts the span's points by distance, then by order; points equal in both keep the order of the
// work list. The list passed in isn't cleared, so the result also counts what it already held, and
// that part must be sorted the same way.
int32_t CCsvImport::GetGlchangeSpan(int32_t spanId, dw::RecordPtrList<CGlChange>& points) {
  for (int32_t id : m_glchangeWork) {
    CGlChange* point = m_pStore->GetGlChangeObjectOriginal(id);
    if (point == nullptr || point->GetSubAttributeInt(L"glspanid", 0) != spanId) continue;
    const double dist = Attr(*point, L"gldist");
    const int32_t order = point->GetSubAttributeInt(L"order", 0);
    auto at = points.begin();
    for (; at != points.end(); ++at) {
      const double otherDist = Attr(**at, L"gldist");
      if (otherDist > dist || (otherDist == dist && (*at)->GetSubAttributeInt(L"order", 0) > order)) break;
    }
    points.insert(at, point);
  }
  return static_cast<int32_t>(points.size());
}
