// The test-mode design: the section and inverts stay as stored; the span gets its upstream totals
// and time of concentration, its flows, its velocity and capacity at the stored gradient, and its
// time of flow. The scan adds the water depth when it writes the span back.
#include "solver/design/design_message_ids.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

using namespace dw::solver;

void CProfileSim::UseTestMode() {
  SetDesignHook([](CProfileSim& engine, CSpanCale& span, int32_t, int32_t) { return engine.DesignTestMode(span); });
}

int32_t CProfileSim::DesignTestMode(CSpanCale& span) {
  CDwsolverResourceOverride guard;
  if (span.GetSpanLen() <= 1e-10) {
    Report(kSpanLengthInvalid, 0, true);
    return 1;
  }
  int32_t arrival = 0;
  if (span.GetQrArrTime(&arrival) == 0) return 1;
  if (TotalsStart(span, true, false, arrival, true) == 0) return 1;
  // Each upstream span is set up once, read, and released.
  const auto upstream = m_lowNodeSpanMap.find(span.GetUpperNodeID());
  if (upstream != m_lowNodeSpanMap.end()) {
    for (int32_t upperId : upstream->second) {
      CSpanCale upper;
      if (upper.SpanCaleInitUpstream(m_store, m_errOut, upperId, &m_routeCache) != 1) {
        upper.SpanCaleFree();
        Report(2334, 0, true);
        return 1;
      }
      upper.SetMapSpan(&m_lowNodeSpanMap);
      const int32_t added = TotalsAddUpstream(span, upper, arrival, true);
      if (upper.GetQrR() > span.GetUpRainQr()) span.SetUpRainQr(upper.GetQrR());
      upper.SpanCaleFree();
      if (added == 0) return 1;
    }
  }
  if (TotalsOwnFlows(span, arrival) == 0) return 1;
  TotalsAddOwnLength(span);
  const double seconds = span.GetTimeT();
  if (span.setQrAll() == 0) return 1;
  if (span.setVQ(seconds) == 0) return 1;
  if (span.calcTimeT(seconds) == 0) return 1;
  if (span.setQrAll() == 0) return 1;
  span.setQRatio();
  return 0;
}
