#pragma once
// What the breakpoint preview shows and how, carried from one breakpoint of a calculation run to
// the next: the layers' visibility and colours, one entry per listed object (keyed by object id,
// so that nothing outlives the records), the previous span's outline, the scale denominators and
// the preview's zoom and position.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/device/gdi_types.h"

namespace dw::solver {

using dw::platform::device::COLORREF;

// How one layer of the preview, or one listed object, is shown.
struct tagDISPLAYINFO {
  bool visible = false;
  COLORREF colour = 0;
};

using DisplayMap = std::unordered_map<int32_t, tagDISPLAYINFO>;

struct tagSTEPVIEWINFO {
  tagDISPLAYINFO elevationLines{true, 0xE0E0E0};
  DisplayMap inletSpans;
  tagDISPLAYINFO inletSpanDefault{false, 0xFFFF00};
  DisplayMap changePoints;
  tagDISPLAYINFO changePointDefault{false, 0x804000};
  DisplayMap crossings;
  tagDISPLAYINFO crossingDefault{true, 0x0000FF};
  DisplayMap houseConnections;
  tagDISPLAYINFO houseConnectionDefault{true, 0x00FF00};
  tagDISPLAYINFO upstreamManhole{true, 0x808080};
  tagDISPLAYINFO downstreamManhole{true, 0x808080};
  tagDISPLAYINFO plannedGround{true, 0x004080};
  tagDISPLAYINFO existingGround{true, 0x000080};
  tagDISPLAYINFO previousSpan{true, 0x8080C0};
  tagDISPLAYINFO span{true, 0x000000};
  tagDISPLAYINFO gradient{true, 0x800080};
  tagDISPLAYINFO waterLine{true, 0xFFC0C0};

  // Into a dialog before it opens: the layers always; the per-object maps and their defaults
  // only withMaps (the same span shown again).
  void SetViewInfo(const tagSTEPVIEWINFO& from, bool withMaps);
  // The entry of an object, or the default (inserted) when the map has none.
  static tagDISPLAYINFO& Entry(DisplayMap& map, int32_t objectId, const tagDISPLAYINFO& deflt);
};

// Span length, upstream invert, downstream invert and inner section height of a span; a block
// whose length is DBL_MIN holds no span.
struct CSpanBlock {
  double length = DBL_MIN;
  double upperInvert = 0;
  double lowerInvert = 0;
  double height = 0;
  bool Present() const { return length != DBL_MIN; }
};

// The levels the preview must cover; empty until widened.
struct CLevelRange {
  double highest = -DBL_MAX;
  double lowest = DBL_MAX;
  void Widen(double level) {
    if (level > highest) highest = level;
    if (level < lowest) lowest = level;
  }
  bool Empty() const { return highest < lowest; }
};

// The preview shows the span at 1/horizontal by 1/vertical; each within 1..10000.
struct CStepScales {
  uint32_t horizontal = 500;
  uint32_t vertical = 100;
  bool operator==(const CStepScales&) const = default;
  static bool Valid(uint32_t denominator) { return denominator >= 1 && denominator <= 10000; }
};

// The denominators in force for the process: 1/500 and 1/100 at start, then the last ones a
// dialog closed with. Never saved.
CStepScales& ProcessStepScales();

// What one opening of the breakpoint dialog takes in and gives back.
struct CStepOpening {
  // In: the carried state. `view` has already been through SetViewInfo.
  bool firstOfRun = true;
  tagSTEPVIEWINFO view;
  CSpanBlock previousSpan;  // present only when the same span is shown again
  std::vector<int32_t> inletWidths;
  std::vector<int32_t> clearanceWidths;
  CStepScales scales;
  int32_t zoomStep = -1;  // -1: the preview fits the picture on its first paint
  int32_t originX = INT_MIN;
  int32_t originY = 0;
  // Out (besides the fields above, which the dialog updates): its current span's block.
  CSpanBlock currentSpan;
};

// The state a review carries between the openings of one run (the engine's copy).
class CStepCarry {
 public:
  // The opening for the next breakpoint.
  CStepOpening Prepare() const;
  // Takes back what a dialog closed with; an answer of Terminate carries nothing.
  void Keep(int32_t answer, const CStepOpening& closed);

 private:
  bool m_hasView = false;
  int32_t m_lastAnswer = 0;
  tagSTEPVIEWINFO m_view;
  CSpanBlock m_block;
  std::vector<int32_t> m_inletWidths;
  std::vector<int32_t> m_clearanceWidths;
  CStepScales m_scalesAtOpen;  // the denominators in force when the last dialog opened
  int32_t m_zoomStep = -1;
  int32_t m_originX = INT_MIN;
  int32_t m_originY = 0;
};

}  // namespace dw::solver
