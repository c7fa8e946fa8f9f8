// The span operations that belong to the design engine (water depth, velocity, invert along the
// span, converted areas). They are declared with the span state because its rules and the
// exported functions call them; until the engine supplies them, each call throws
// CNotYetAvailable so that a caller never computes on a made-up value.
#include "solver/span/not_yet_available.h"
#include "solver/span/span_cale.h"

using dw::solver::CNotYetAvailable;

bool CSpanCale::SpanHeightAt(double, double*) { throw CNotYetAvailable("SpanHeightAt"); }
bool CSpanCale::SpanHeightAt2(double, double*) { throw CNotYetAvailable("SpanHeightAt2"); }
int32_t CSpanCale::calcWaterDepth(double*) { throw CNotYetAvailable("calcWaterDepth"); }
double CSpanCale::VelocF(double) { throw CNotYetAvailable("VelocF"); }
double CSpanCale::getWaforQu(double) { throw CNotYetAvailable("getWaforQu"); }
double CSpanCale::GetConvArea(double) { throw CNotYetAvailable("GetConvArea"); }
