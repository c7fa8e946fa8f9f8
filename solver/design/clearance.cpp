// The vertical clearance between a span's pipe and an obstacle crossing it or a house connection
// on it, for the main program's checks and displays. Each query sets up a span state of its
// own for the span's geometry and reports nothing.
#include <cmath>
#include <utility>

#include "base/numeric/compare.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"

// What a query knows of the obstacle: its bottom level, its height, the two points along the
// span where its edges lie (the point where the pipe may pass above first), and the rules of
// the query that asked.
struct CProfileSim::ClearanceFigures {
  double level = 0.0;
  double height = 0.0;
  double distance = 0.0;
  double half = 0.0;
  // A house connection right at the upper end is measured against the span's upper invert.
  bool house = false;
  // The second form compares with tolerances and swaps the edges only for a clear fall.
  bool tolerant = false;
};

namespace {

// The engine's store for the time of one query and no message sink: the size queries report
// through the engine, and a clearance query reports nothing.
class QueryScope {
 public:
  QueryScope(CObjectManager*& store, CErrOut*& sink, CObjectManager* queried)
      : m_store(store), m_sink(sink), m_savedStore(store), m_savedSink(sink) {
    m_store = queried;
    m_sink = nullptr;
  }
  ~QueryScope() {
    m_store = m_savedStore;
    m_sink = m_savedSink;
  }
  QueryScope(const QueryScope&) = delete;
  QueryScope& operator=(const QueryScope&) = delete;

 private:
  CObjectManager*& m_store;
  CErrOut*& m_sink;
  CObjectManager* m_savedStore;
  CErrOut* m_savedSink;
};

// The invert at a distance along the span; a level that is not a number cannot be had.
bool LevelAt(CSpanCale& span, double distance, double& level) {
  return span.SpanHeightAt2(distance, &level) && std::isfinite(level);
}

// The obstacle a crossing record names: its first object, or its second when the first is the
// span's own route; a facility of that id or else a span.
CPipeObject* CrossedBy(CObjectManager& store, const CIntPos& crossing, int32_t routeId) {
  const auto first = static_cast<int32_t>(crossing.GetObj1Id());
  const int32_t id = first == routeId ? static_cast<int32_t>(crossing.GetObj2Id()) : first;
  if (CInters* facility = store.GetIntersObjectOriginal(id)) return facility;
  return store.GetSpanObjectOriginal(id);
}

}  // namespace

bool CProfileSim::HouseFigures(CLateral& record, ClearanceFigures& f) {
  double width = 0, up = 0, down = 0, inner = 0, topWall = 0, bottomWall = 0;
  int32_t sectionId = 0;
  if (!GetLateralSize(&record, &width, &up, &down, &sectionId, &inner, &topWall, &bottomWall)) return false;
  f.house = true;
  f.distance = record.GetSubAttributeDouble(dw::AttrKey<L"ladist">(), 0.0);
  f.level = record.GetSubAttributeDouble(dw::AttrKey<L"laelev">(), 0.0);
  if (record.GetSubAttributeInt(dw::AttrKey<L"lawidthdefflg">(), 0) != 0) f.half = width * 0.5;
  // The connection stands on "laelev" with its whole outer height: inner height with the top
  // wall, and the bottom wall.
  f.height = up + down;
  return true;
}

bool CProfileSim::ClearanceOf(CSpanCale& span, const ClearanceFigures& f, double& clearance) const {
  const double s = span.GetSlant();
  const bool falling = f.tolerant ? zun_compare_double(0.0, s, 1e-5) >= 0 : s >= 0.0;
  const double first = falling ? f.distance - f.half : f.distance + f.half;
  const double second = falling ? f.distance + f.half : f.distance - f.half;
  double z1 = 0.0;
  double z2 = 0.0;
  if (f.house && zun_is_zero(first, 1e-10)) {
    z1 = z2 = span.getSpanHighHeight(0);
    if (!std::isfinite(z1)) return false;
  } else {
    if (!LevelAt(span, first, z1)) return false;
    // The second level is asked for only when it is needed, except at a house connection.
    if (f.house && !LevelAt(span, second, z2)) return false;
  }
  const bool above = f.tolerant ? zun_compare_double(z1, f.level, 1e-10) > 0 : z1 < f.level;
  if (above) {
    clearance = f.level - (z1 + span.getSectDepth(1));
    return true;
  }
  if (!f.house && !LevelAt(span, second, z2)) return false;
  const CWeb* web = m_store->GetWebObjectOriginal(span.GetClacWebID());
  const bool baseUnder = web != nullptr && web->GetSubAttributeInt(dw::AttrKey<L"pipebasedefine">(), 0) != 0;
  const double under = baseUnder ? span.getSectUnder2(1) : span.getSectUnder(1);
  clearance = z2 - under - (f.level + f.height);
  return true;
}

bool CProfileSim::get_rikaku(CObjectManager* store, int32_t spanId, int32_t objectId, bool crossing,
                             double& clearance) {
  clearance = 0.0;
  if (store == nullptr) return false;
  QueryScope scope(m_store, m_errOut, store);
  CSpanCale span;
  if (span.SpanCaleInitGIL(store, spanId) != 1) return false;
  ClearanceFigures f;
  double result = 0.0;
  bool ok = false;
  if (crossing) {
    // Only a crossing of this span: a distance along another span means nothing here.
    CIntPos* record = nullptr;
    for (CIntPos* p : *span.GetlstInterPosSpan())
      if (dw::ObjectIdOf(*p) == objectId) record = p;
    CPipeObject* obstacle = record ? CrossedBy(*store, *record, span.GetCalcRouteID()) : nullptr;
    if (obstacle != nullptr) {
      f.distance = record->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0);
      f.level = record->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
      if (record->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0)
        f.half = span.get_intersrow(obstacle) * span.get_interswidth(obstacle) * 0.5;
      f.height = span.get_intershight(obstacle);
      ok = ClearanceOf(span, f, result);
    }
  } else {
    CLateral* record = nullptr;
    for (CLateral* p : *span.GetlstLateralSpan())
      if (dw::ObjectIdOf(*p) == objectId) record = p;
    ok = record != nullptr && HouseFigures(*record, f) && ClearanceOf(span, f, result);
  }
  span.SpanCaleFree();
  if (ok) clearance = result;
  return ok;
}

bool CProfileSim::get_rikaku2(CObjectManager* store, uint32_t spanId, uint32_t objectId, bool crossing,
                              double& clearance) {
  clearance = 0.0;
  if (store == nullptr) return false;
  QueryScope scope(m_store, m_errOut, store);
  CSpanCale span;
  if (span.SpanCaleInitGIL(store, static_cast<int32_t>(spanId)) != 1) return false;
  ClearanceFigures f;
  f.tolerant = true;
  double result = 0.0;
  bool ok = false;
  if (crossing) {
    const CIntPos* record = store->GetIntPosObjectOriginal(static_cast<int32_t>(objectId));
    CPipeObject* obstacle = record ? CrossedBy(*store, *record, span.GetCalcRouteID()) : nullptr;
    if (obstacle != nullptr) {
      const double h = span.get_intershight(obstacle);
      double w = span.get_interswidth(obstacle);
      // A facility without a width of its own is as wide as it is high.
      if (zun_is_zero(w, 1e-5)) w = h;
      f.distance = record->GetSubAttributeDouble(dw::AttrKey<L"ipdist">(), 0.0);
      f.level = record->GetSubAttributeDouble(dw::AttrKey<L"ipinv">(), 0.0);
      if (record->GetSubAttributeInt(dw::AttrKey<L"widthdefflg">(), 0) != 0) f.half = span.get_intersrow(obstacle) * w * 0.5;
      f.height = span.get_interscol(obstacle) * h;
      ok = ClearanceOf(span, f, result);
    }
  } else {
    CLateral* record = store->GetLateralObjectOriginal(static_cast<int32_t>(objectId));
    ok = record != nullptr && HouseFigures(*record, f) && ClearanceOf(span, f, result);
  }
  span.SpanCaleFree();
  if (ok) clearance = result;
  return ok;
}
