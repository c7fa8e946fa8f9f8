#pragma once
// What the calculation data list reads of one span's calculation state. The state is set up
// once per span and list; its figures and lists are kept here, small, and the state itself is
// freed again, so that a list of thousands of spans holds no more than their figures.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/kinds/record_classes.h"

class CObjectManager;
class CSpanCale;

namespace dw::solver {

class CRouteCache;

// Invert and ground levels at one attached point of the span.
struct PointLevels {
  double invert = 0.0;
  double newGl = 0.0;
  double oldGl = 0.0;
};

struct SpanFigures {
  int32_t disposalType = 0;  // of the span's web, as the state reads it
  double slant = 0.0, highInvert = 0.0, lowInvert = 0.0;
  double highNewGl = 0.0, highOldGl = 0.0, lowNewGl = 0.0, lowOldGl = 0.0;
  double upCoverNew = 0.0, upCoverOld = 0.0, lowCoverNew = 0.0, lowCoverOld = 0.0;
  double timeT = 0.0, velocity = 0.0, capacity = 0.0, outflow = 0.0, infiltration = 0.0;
  double sectUnder = 0.0, sectDepth = 0.0;
  bool hasSection = false;
  double spanLength = 0.0, areaAll = 0.0, houseL = 0.0, houseR = 0.0;
  double subSecFai = 0.0, minStep = 0.0, manholeDepth = 0.0, outMinus = 0.0, waterLevel = 0.0;
  double routeArea = 0.0, routeLength = 0.0;  // set for the first span of a route only
  // The span's own attached objects, as its state holds them (stored records).
  std::vector<CGlChange*> groundPoints;
  std::vector<std::pair<CIntPos*, CPipeObject*>> crossings;
  std::vector<CLateral*> laterals;
  // Levels at the route's ground points, crossings and house connections that name this span,
  // by record id.
  std::unordered_map<uint32_t, PointLevels> points;
};

// Sets the span's state up (no message sink, neither strict nor reporting) and reads its
// figures; false when the set-up fails.
bool ReadSpanFigures(CObjectManager& store, CRouteCache& cache, int32_t spanId, SpanFigures& figures);
// The levels at a distance along a set-up span.
PointLevels LevelsAt(CSpanCale& state, double distance);

}  // namespace dw::solver
