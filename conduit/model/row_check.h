#pragma once
// The hydraulic values of one catalogue size, from its pipe class, through the section
// calculators of dwxsect: the flow area and wetted perimeter at the design full depth, and the
// gradients (per mille) at which the class's standard, minimum and maximum velocities are
// reached by Manning and by Kutter. The calculators' formulas are theirs (xsect/section_cale.h);
// this file only feeds them two temporary records and stores what the class asks for:
//   A  "sewatercale" 1: area and perimeter into wamng/waktr and wpmng/wpktr
//   S  "seslantcale" 1: gradients, Manning ones when "secvtype" is 2 or 3 (M), Kutter ones
//      when it is 1 or 3 (K)
// All six gradients are computed whatever the flags say; the first that fails fails the row.
#include "conduit/model/qc_records.h"

namespace dw::conduit {

// Computes the row's values and stores them in the row as the class asks; false (the row
// unchanged) when the calculator refuses the dimensions, the depth lies outside the section
// or a gradient cannot be solved.
bool ComputeRowHydraulics(const CQcSection& section, CQcPipeParent& row);

}  // namespace dw::conduit
