/*
 * Turns the heavy calculation state of one span into a small set of plain figures. ReadSpanFigures
 * sets the state up, copies the single values, adds route totals for a route's first span, then
 * copies the attached objects and the levels at their points, and frees the state. Everything must
 * be read before that last step. LevelsAt works on any state that is already set up.
 */
#include "solver/datalist/span_figures.h"

#include "keeper/store/object_manager.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace dw::solver {

// Each level starts at 0.0 and keeps that value if the state writes nothing for the distance.
PointLevels LevelsAt(CSpanCale& state, double distance) {
  PointLevels levels;
  state.SpanHeightAt(distance, &levels.invert);
  state.getSpanNewGlPt(distance, 0, &levels.newGl, 1, 1e-5);
  state.getSpanOldGlPt(distance, 0, &levels.oldGl, 1, 1e-5);
  return levels;
}

namespace {

// The levels at every point of the route's list that names the span.
template <typename Points>
void LevelsOfPoints(CSpanCale& state, const Points& points, const wchar_t* spanKey, const wchar_t* distKey,
                    int32_t spanId, SpanFigures& figures) {
  // The list covers the whole route, so points naming another span are skipped. A point without a
  // stored distance is taken at 0.0.
  for (const auto* point : points) {
    if (point == nullptr || point->GetSubAttributeInt(spanKey, 0) != spanId) continue;
    figures.points[point->GetObjectId()] = LevelsAt(state, point->GetSubAttributeDouble(distKey, 0.0));
  }
}

}  // namespace

// Expects freshly constructed figures: the route area is added to and the crossings are appended,
// so a second call on the same object would double them. When the set-up fails the figures are
// left untouched.
bool ReadSpanFigures(CObjectManager& store, CRouteCache& cache, int32_t spanId, SpanFigures& f) {
  CSpanCale state;
  if (state.SpanCaleInit(&store, nullptr, spanId, false, false, &cache) == 0) {
    state.SpanCaleFree();
    return false;
  }
  f.disposalType = state.GetDisposaltype();
  f.slant = state.GetSlant();
  f.highInvert = state.getSpanHighHeight(0);
  f.lowInvert = state.getSpanLowHeight(0);
  f.highNewGl = state.getSpanHighEndNewGl();
  f.highOldGl = state.getSpanHighEndOldGl();
  f.lowNewGl = state.getSpanLowEndNewGl();
  f.lowOldGl = state.getSpanLowEndOldGl();
  f.upCoverNew = state.GetUpCoverNew();
  f.upCoverOld = state.GetUpCoverOld();
  f.lowCoverNew = state.GetLowCoverNew();
  f.lowCoverOld = state.GetLowCoverOld();
  f.timeT = state.GetTimeT();
  f.velocity = state.getVe();
  f.capacity = state.GetQu();
  f.outflow = state.GetQrAll(false);
  f.infiltration = state.GetPene();
  f.hasSection = state.IsSetdanmen();
  // The section values are asked for only when a section is set; otherwise they stay 0.0 and
  // hasSection tells the reader so.
  f.sectUnder = f.hasSection ? state.getSectUnder(1) : 0.0;
  f.sectDepth = f.hasSection ? state.getSectDepth(1) : 0.0;
  f.spanLength = state.GetSpanLen();
  f.areaAll = state.GetAreaAll();
  f.houseL = state.GetHouseL();
  f.houseR = state.GetHouseR();
  f.subSecFai = state.GetSubSecFai();
  f.minStep = state.GetMinStep();
  f.manholeDepth = state.GetMholeDepth();
  f.outMinus = state.GetOutMinus();
  f.waterLevel = state.GetWaterlebel();
  // The route's totals, which the list reads of a route's first span: the area summed as the
  // state sums it, but over the list's index rather than a pass over the store per span.
  const std::vector<int32_t>& routeSpans = state.GetRouteSpanIds();
  // For a route of spans 11, 12 and 13 only span 11 gets the totals; the sum runs over the area
  // sets of all three.
  if (!routeSpans.empty() && routeSpans.front() == spanId) {
    for (int32_t id : routeSpans)
      for (int32_t areaId : cache.Ids(store, CRouteCache::Related::kAreaSetOfSpan, id))
        if (const CAreaSet* set = store.GetAreaSetObjectOriginal(areaId)) f.routeArea += set->GetSubAttributeDouble(L"asarea", 0.0);
    state.GetRouteLen(&f.routeLength);
  }

  // Copied because the lists belong to the state, which is freed below; the figures hold the
  // record pointers without owning them.
  f.groundPoints.assign(state.GetlstGlChangeSpan()->begin(), state.GetlstGlChangeSpan()->end());
  auto object = state.GetlstIntersSpan()->begin();
  // Positions and crossing objects are two parallel lists paired by order. If the objects run out
  // first, the remaining positions get null: three positions and two objects leave the third
  // without one.
  for (CIntPos* point : *state.GetlstInterPosSpan()) {
    CPipeObject* crossing = object != state.GetlstIntersSpan()->end() ? *object++ : nullptr;
    f.crossings.emplace_back(point, crossing);
  }
  f.laterals.assign(state.GetlstLateralSpan()->begin(), state.GetlstLateralSpan()->end());
  // Ground points, crossings and laterals go into one map, which works because the key is the
  // record id.
  LevelsOfPoints(state, *state.GetlstGlChange(), L"glspanid", L"gldist", spanId, f);
  LevelsOfPoints(state, *state.GetlstInterPos(), L"ipspanid", L"ipdist", spanId, f);
  LevelsOfPoints(state, *state.GetlstLateral(), L"laspanid", L"ladist", spanId, f);
  state.SpanCaleFree();
  return true;
}

}  // namespace dw::solver
