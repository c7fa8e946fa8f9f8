#pragma once
// The rainfall intensity that the flow-volume table prints for a storm span, from the span's
// rational-formula record ("qrrational") and a flow time in minutes. It is the table's own form
// and differs on purpose from the span calculation's: type 2 takes the common (base 10)
// logarithm, and the general type is not scaled.
//
//   t minutes; a "qrrfalla", b "qrrfallb", m "qrrfallm", n "qrrfalln", P "qrrfallp"
//   type 1   I = m / (a + t) / 1000                       (0 when a + t = 0)
//   type 2   I = a (1 + m log10 P) / (t + b)^n / 1000      (0 when the divisor is 0)
//   other    I = a / (t'^m + b)^n, t' = t or, with "qrtimemode" 1, t / 60 hours to 0.01 h
//            half up; 0 unless the base and n exceed 1e-10
#include "records/base/pipe_object.h"

namespace dw::flowtable {

double TableRainIntensity(const CPipeObject& rational, double minutes);

}  // namespace dw::flowtable
