#pragma once
// The automatic hydraulic values of one size of a pipe section: the water area and wetted
// perimeter at the section's full-flow depth and the gradients that give its standard, minimum
// and maximum velocities, by Manning and by Kutter. The pipe-section dialog runs it over every
// row of its dimension grid; a row keeps all its values when the calculation fails.
#include <cstdint>

class CHxSection;
class CHxPipeParent;

namespace dw {

class CPipesecGrid2 {
 public:
  // One calculation's results; gradients in per mille.
  struct CWaWpSlant {
    double wa = 0, wp = 0;
    double stdSlantMng = 0, minSlantMng = 0, maxSlantMng = 0;
    double stdSlantKtr = 0, minSlantKtr = 0, maxSlantKtr = 0;
  };

  // Computes the values of a shape (0 pipe, 1 closed box, 2 open box, 3 U-shaped gutter, 4 egg)
  // from the section's design values and the row's dimensions; false when the shape is unknown,
  // the dimensions are refused or any step fails (whatever formula the section asks for).
  static bool CalcValues(int32_t shapeType, const CHxSection& section, const CHxPipeParent& row, CWaWpSlant* out);
  // Recomputes the row's automatic values as the section's flags and formula ask: true on
  // success or when no automatic value is asked for; on failure the row is not changed.
  static bool AutoCalcSectionValues(int32_t shapeType, const CHxSection& section, CHxPipeParent& row);
};

}  // namespace dw
