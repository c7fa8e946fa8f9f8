#include "solver/stepreview/step_view_info.h"

#include "base/app/user_interface.h"

namespace dw::solver {

void tagSTEPVIEWINFO::SetViewInfo(const tagSTEPVIEWINFO& from, bool withMaps) {
  if (withMaps) {
    inletSpans = from.inletSpans;
    changePoints = from.changePoints;
    crossings = from.crossings;
    houseConnections = from.houseConnections;
    inletSpanDefault = from.inletSpanDefault;
    changePointDefault = from.changePointDefault;
    crossingDefault = from.crossingDefault;
    houseConnectionDefault = from.houseConnectionDefault;
  }
  elevationLines = from.elevationLines;
  upstreamManhole = from.upstreamManhole;
  downstreamManhole = from.downstreamManhole;
  plannedGround = from.plannedGround;
  existingGround = from.existingGround;
  previousSpan = from.previousSpan;
  span = from.span;
  gradient = from.gradient;
  waterLine = from.waterLine;
}

tagDISPLAYINFO& tagSTEPVIEWINFO::Entry(DisplayMap& map, int32_t objectId, const tagDISPLAYINFO& deflt) {
  return map.try_emplace(objectId, deflt).first->second;
}

CStepScales& ProcessStepScales() {
  static CStepScales scales;
  return scales;
}

CStepOpening CStepCarry::Prepare() const {
  CStepOpening opening;
  opening.scales = ProcessStepScales();
  if (!m_hasView) return opening;
  opening.firstOfRun = false;
  opening.inletWidths = m_inletWidths;
  opening.clearanceWidths = m_clearanceWidths;
  // Another span starts with empty per-object maps; the same span shown again keeps them.
  const bool sameSpan = m_lastAnswer == kStepUpdateDrawing;
  opening.view.SetViewInfo(m_view, sameSpan);
  if (sameSpan) {
    opening.previousSpan = m_block;
    // A changed scale makes the saved zoom and position meaningless: the picture is fitted anew.
    if (opening.scales == m_scalesAtOpen) {
      opening.zoomStep = m_zoomStep;
      opening.originX = m_originX;
      opening.originY = m_originY;
    }
  }
  return opening;
}

void CStepCarry::Keep(int32_t answer, const CStepOpening& closed) {
  if (answer == kStepTerminate) return;
  m_hasView = true;
  m_lastAnswer = answer;
  m_scalesAtOpen = ProcessStepScales();
  ProcessStepScales() = closed.scales;
  m_zoomStep = closed.zoomStep;
  m_originX = closed.originX;
  m_originY = closed.originY;
  // Only "Update the drawing" shows the same span again, with what it showed as the outline.
  m_block = answer == kStepUpdateDrawing ? closed.currentSpan : CSpanBlock{};
  m_view = closed.view;
  m_inletWidths = closed.inletWidths;
  m_clearanceWidths = closed.clearanceWidths;
}

}  // namespace dw::solver
