// Figures every part of the flow-volume table writer shares.
#pragma once

namespace dw::flowtable_constants {

// Below this a flow, area or rainfall counts as none.
inline constexpr double kZero = 1e-10;
// The column whose value names a record's kind (4 span, 5 flow-to...).
inline constexpr int kRecordCodeColumn = 781;

}  // namespace dw::flowtable_constants
