/*
 * Orders inflowing spans, sizes facilities, maps type codes to string ids and computes clearances.
 * The functions share no state; a value that can't be computed travels as an empty optional until
 * ListNumber turns it into a dash.
 */
#include "solver/stepreview/step_lists.h"

#include "base/text/format.h"

namespace dw::solver {

void OrderInletsByInvert(std::vector<std::pair<int32_t, double>>& inlets) {
  // Selection sort: each pass swaps the lowest remaining invert into place i.
  for (size_t i = 0; i < inlets.size(); ++i) {
    size_t lowest = i;
    for (size_t j = i + 1; j < inlets.size(); ++j)
      if (inlets[j].second < inlets[lowest].second) lowest = j;
    if (lowest != i) std::swap(inlets[i], inlets[lowest]);
  }
}

std::optional<CStepOuterSize> FacilityOuterSize(int32_t shape, double inWidth, double inHeight, double itcol,
                                                double itrow, std::optional<CStepOuterSize> catalogue) {
  CStepOuterSize size;
  switch (shape) {
    case 0:
      if (!catalogue) return std::nullopt;
      size = *catalogue;
      size.circular = false;
      break;
    case 1:
    case 2:
      size = {inWidth, inWidth, shape == 1};
      break;
    case 3:
      size = {inWidth, inHeight, false};
      break;
    default:
      return std::nullopt;
  }
  // A 0.6 wide, 0.4 high rectangle with itcol 2 and itrow 3 becomes 1.8 wide and 0.8 high.
  size.height *= itcol;
  size.width *= itrow;
  return size;
}

uint32_t FacilityTypeText(int32_t itType) {
  // The ids are consecutive, so type 2 gives 2432.
  return itType >= 0 && itType <= 6 ? IDS_SR_FACILITY_FIRST + static_cast<uint32_t>(itType) : 0;
}

uint32_t FacilityShapeText(int32_t shape) {
  return shape >= 1 && shape <= 3 ? IDS_SR_CIRCLE + static_cast<uint32_t>(shape - 1) : 0;
}

uint32_t ChangePointTypeText(int32_t glType) {
  return glType >= 0 && glType <= 2 ? IDS_SR_PLANNED + static_cast<uint32_t>(glType) : 0;
}

std::optional<double> ClearanceOffset(const CClearanceInput& in, const InvertAt& invertAt) {
  double above = in.distance, below = in.distance;
  if (in.widthFlag) {
    // A wide object is checked at its edge nearest the pipe: the upper edge above a falling pipe.
    const double half = in.width / 2;
    // Distance 20, width 2 and gradient 5 give 19 for above and 21 for below.
    above = in.gradient >= 0 ? in.distance - half : in.distance + half;
    below = in.gradient >= 0 ? in.distance + half : in.distance - half;
  }
  const std::optional<double> atAbove = invertAt(above);
  if (!atAbove) return std::nullopt;
  // The side is chosen by the invert. With invert 10 and pipeTopDepth 0.5, elevation 12 clears by
  // 1.5, while 10.3 gives -0.2, an overlap.
  if (in.elevation >= *atAbove) return in.elevation - (*atAbove + in.pipeTopDepth);
  const std::optional<double> atBelow = invertAt(below);
  if (!atBelow) return std::nullopt;
  // Invert 10, pipeBelow 0.2, elevation 8 and height 1 leave 9.8 - 9 = 0.8.
  return *atBelow - in.pipeBelow - (in.height + in.elevation);
}

std::wstring ListNumber(std::optional<double> value) { return value ? FormatW(L"%.4f", *value) : L"-"; }

}  // namespace dw::solver
