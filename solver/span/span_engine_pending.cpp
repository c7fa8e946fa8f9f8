// The span operations still to come (section information of other spans, the drop in the next
// manhole, existing-pipe inverts). They are declared with the span state because its rules and
// the exported functions call them; until they are built, each call throws CNotYetAvailable so
// that a caller never computes on a made-up value.
#include "solver/span/not_yet_available.h"
#include "solver/span/span_cale.h"

using dw::solver::CNotYetAvailable;

double CSpanCale::getDropInHoleLower(double, int32_t) { throw CNotYetAvailable("getDropInHoleLower"); }
bool CSpanCale::get_secinfo(const std::wstring&, double*, double*, double*, int32_t*, double*, double*, double*) const {
  throw CNotYetAvailable("get_secinfo");
}
bool CSpanCale::SpanHeightAtSub(double, double*) { throw CNotYetAvailable("SpanHeightAtSub"); }
