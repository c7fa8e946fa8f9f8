#pragma once
// The rules of the breakpoint dialog's two lists: the inflowing spans ordered by their
// downstream invert, and the clearance of each change point, crossing and house connection to
// the pipe. Numbers show "%.4f"; what can't be computed shows "-".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dw::solver {

// Text ids of the rows.
enum : uint32_t {
  IDS_SR_HOUSE_CONNECTION = 2437,
  IDS_SR_CHANGE_POINT = 2442,
  IDS_SR_PLANNED = 2484,
  IDS_SR_CIRCLE = 2489,
  IDS_SR_FACILITY_FIRST = 2430,  // "Water supply" .. "Communication" by "ittype" 0..6
  IDS_SR_STORM = 2431,
  IDS_SR_SANITARY = 2432,
};

// Ids and downstream inverts of the inflowing spans, lowest invert first (of equal inverts the
// earlier stays first).
void OrderInletsByInvert(std::vector<std::pair<int32_t, double>>& inlets);

struct CStepOuterSize {
  double width = 0;
  double height = 0;
  bool circular = false;
};

// The outer size of an underground facility: "shape" 0 takes the catalogue size of its section
// code (none: no size), 1 a circle and 2 a square "inwidth" wide, 3 a rectangle "inwidth" by
// "inheight"; the height times "itcol", the width times "itrow". Other shapes: no size.
std::optional<CStepOuterSize> FacilityOuterSize(int32_t shape, double inWidth, double inHeight, double itcol,
                                                double itrow, std::optional<CStepOuterSize> catalogue);

// The string id of a facility's type ("ittype" 0..6) and of its figure without a section code
// ("shape" 1..3); 0 for other values.
uint32_t FacilityTypeText(int32_t itType);
uint32_t FacilityShapeText(int32_t shape);
// "Planned", "Existing", "Planned + Existing" by "gltype".
uint32_t ChangePointTypeText(int32_t glType);

// The span's invert level at a distance from its upstream end, when it can be computed.
using InvertAt = std::function<std::optional<double>(double distance)>;

struct CClearanceInput {
  double distance = 0;   // e
  double width = 0;      // W, outer
  double height = 0;     // H, outer
  double elevation = 0;  // h, the object's outer bottom
  bool widthFlag = false;
  double gradient = 0;      // the span's, per mille
  double pipeTopDepth = 0;  // from the invert to the outer top of the span's section
  double pipeBelow = 0;     // U: bottom wall (and foundation) under the invert
};

// The vertical clearance of an object to the pipe: above it, from the pipe's outer top at the
// upper check distance; below it, from the object's top to the pipe's underside at the lower one.
std::optional<double> ClearanceOffset(const CClearanceInput& in, const InvertAt& invertAt);

// "%.4f", or "-" for no value.
std::wstring ListNumber(std::optional<double> value);

}  // namespace dw::solver
