// The span operations still to come with the design engine (converted areas, the sewage terms of
// the area sets, the time of flow, section information of other spans). They are declared with
// the span state because its rules and the exported functions call them; until they are built,
// each call throws CNotYetAvailable so that a caller never computes on a made-up value.
#include "solver/span/not_yet_available.h"
#include "solver/span/span_cale.h"

using dw::solver::CNotYetAvailable;

double CSpanCale::getWaforQu(double) { throw CNotYetAvailable("getWaforQu"); }
double CSpanCale::GetConvArea(double) { throw CNotYetAvailable("GetConvArea"); }
double CSpanCale::getWaforQu(const std::wstring&) { throw CNotYetAvailable("getWaforQu"); }
int32_t CSpanCale::convertAreaSet(const std::vector<const CAreaSet*>&, double*, double*) {
  throw CNotYetAvailable("convertAreaSet");
}
int32_t CSpanCale::convertAreaInSet(const dw::IdList&, double*, double*) { throw CNotYetAvailable("convertAreaInSet"); }
int32_t CSpanCale::convertAreaOutSet(const dw::IdList&, double*, double*) {
  throw CNotYetAvailable("convertAreaOutSet");
}
int32_t CSpanCale::calcTimeT(double) { throw CNotYetAvailable("calcTimeT"); }
int32_t CSpanCale::SewageFlowOfSets(const std::wstring&, double*) { throw CNotYetAvailable("SewageFlowOfSets"); }
