#pragma once
// The breakpoint preview of a span: a small longitudinal section (level grid, manholes, the
// previous outline, the pipe with its gradient and water, ground lines, change points, inflowing
// spans, crossings and house connections) as preview entities. The builder reads a plain picture
// description, which CollectStepPicture fills from the span calculation and the store.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/stepreview/step_entities.h"
#include "solver/stepreview/step_view_info.h"

namespace dw::solver {

struct CStepChangePoint {
  int32_t id = 0;
  int32_t glType = 0;  // 0 planned, 1 existing, 2 both
  double distance = 0;
  double level = 0;
};

struct CStepInlet {
  int32_t id = 0;
  double length = 0;
  double upperInvert = 0;
  double lowerInvert = 0;
  std::optional<double> innerHeight;  // when its section is in the catalogue
};

// A crossing or house connection with its outer size.
struct CStepObstacle {
  int32_t id = 0;
  double distance = 0;
  double bottom = 0;
  double width = 0;
  double height = 0;
  bool circular = false;
  bool drawn = true;  // false: listed but not drawn (a crossing sewer span)
};

struct CStepPicture {
  double length = 0;
  double upperInvert = 0;
  double lowerInvert = 0;
  double innerHeight = 0;
  double gradient = 0;  // per mille
  double upperPlannedGround = 0;
  double upperExistingGround = 0;
  double lowerPlannedGround = 0;
  double lowerExistingGround = 0;
  double upperManholeSize = 0;
  double upperManholeDepth = 0;
  double lowerManholeSize = 0;
  double lowerManholeDepth = 0;  // the depth the builder uses (fixed depth, or ground - invert)
  std::optional<double> waterDepth;
  std::vector<CStepChangePoint> changePoints;  // ascending distance
  std::vector<CStepInlet> inlets;              // in the inlet list's order
  std::vector<CStepObstacle> crossings;
  std::vector<CStepObstacle> houseConnections;
};

struct CStepPreviewInput {
  const CStepPicture* picture = nullptr;
  CStepScales scales;
  tagSTEPVIEWINFO* view = nullptr;  // map entries are read as they stand (absent: hidden)
  CSpanBlock previousSpan;
  CLevelRange levels;
  std::wstring perMille = L"\u2030";
};

// The entities in drawing order; `current` receives the block of the span drawn.
StepEntityList MakeStepEntities(const CStepPreviewInput& input, CSpanBlock* current);

// The label of an elevation line at level i between the datum d and the top t.
std::wstring ElevationLabel(int32_t level, int32_t datum, int32_t top);

}  // namespace dw::solver
