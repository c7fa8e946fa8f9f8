// The velocity, capacity and water-depth columns of the span record: each quantity for the
// current span, for the route's smallest- and largest-gradient spans and as a length-weighted
// route average, and a second block of minimum, maximum and average.
//
// The route statistics read every span of the route. Their span calculation states are built
// once per route and kept while the route's records are written, not rebuilt per record: what a
// state gives does not depend on the record that asks.
#include <algorithm>

#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"

using dw::flowtable_constants::kZero;

namespace {

constexpr double kMarginCap = 1000000.0;

// Margin of capacity over a flow (percent) and the capacity ratio, both capped.
void MarginAndRatio(double capacity, double flow, double& margin, double& ratio) {
  if (flow > kZero) {
    margin = (capacity - flow) / flow * 100.0;
    ratio = margin + 100.0;
    if (ratio > kMarginCap) margin = ratio = kMarginCap;
  } else {
    margin = ratio = kMarginCap;
  }
}

}  // namespace

CQtableOut::VquSpan CQtableOut::VquOf(CSpanCale& s, const VquFlow& flow) {
  VquSpan out;
  if (flow.type == 0) {
    out.vf = s.getVe();
    double v = 0.0;
    out.va = s.calcVFullToVj(&v) != 0 ? v : 0.0;
  } else {
    out.va = s.getVe();
    if (s.GetSecAttib() == 1) {
      out.vf = s.getVe();
    } else {
      const double g = s.getGradient();
      double v = 0.0;
      out.vf = g > kZero && s.VelocF(g, v) == 0 ? v : 0.0;
    }
  }
  out.qu = s.GetQu();
  if (out.va >= kZero) {
    double d = 0.0;
    if (s.calcWaterDepthAdd(&d, flow.design / out.va) == 0) d = 0.0;
    out.depth = m_waterDepthUnit == 1 ? d * 100.0 : m_waterDepthUnit == 2 ? d * 1000.0 : d;
  }
  MarginAndRatio(RoundSheet(out.qu, L"qu"), RoundSheet(flow.total, L"qr"), out.margin, out.ratio);
  return out;
}

CQtableOut::VquFlow CQtableOut::RecordFlow() const {
  CSpanCale& record = m_spanUnit ? *m_curCale : *m_lastCale;
  VquFlow flow;
  flow.type = m_curCale->GetLastVelocType();
  flow.total = record.GetQrAll(false);
  flow.design = m_qrAllMargin ? flow.total * record.getSectRoomRatio() : flow.total;
  flow.design = std::max(flow.design, m_minQr);
  return flow;
}

bool CQtableOut::PrepareRouteStates() {
  if (m_routeCalesOf == m_curRouteId && m_routeCales.size() == m_routeSpanIds.size()) return true;
  ReleaseRouteStates();
  for (int32_t id : m_routeSpanIds) {
    auto cale = std::make_unique<CSpanCale>();
    if (!InitSpanState(*cale, id)) {
      ReleaseRouteStates();
      return false;
    }
    m_routeCales.push_back(std::move(cale));
  }
  m_routeCalesOf = m_curRouteId;
  return true;
}

void CQtableOut::ReleaseRouteStates() {
  for (auto& cale : m_routeCales) cale->SpanCaleFree();
  m_routeCales.clear();
  m_routeCalesOf = 0;
  m_vquCache = {};
}

bool CQtableOut::RouteVqu(const VquFlow& flow, VquRoute& out) {
  if (!PrepareRouteStates() || m_routeCales.empty()) return false;
  // The statistics depend on the route and the record's flow only: a second ask for the same
  // (the route-unit block after the first block) takes them as they are.
  if (m_vquCache.routeId == m_curRouteId && m_vquCache.flow.type == flow.type &&
      m_vquCache.flow.total == flow.total && m_vquCache.flow.design == flow.design) {
    out = m_vquCache.route;
    return true;
  }
  out = VquRoute{};
  double least = 0.0, most = 0.0;
  std::size_t i = 0;
  for (auto id = m_routeSpanIds.begin(); id != m_routeSpanIds.end(); ++id, ++i) {
    const CSpan* span = m_objMan->GetSpanObjectOriginal(*id);
    const double slant = span != nullptr ? span->GetSubAttributeDouble(L"spslant", 0) : 0.0;
    const double length = span != nullptr ? span->GetSubAttributeDouble(L"splength", 0) : 0.0;
    out.length += length;
    // Ties keep the earlier span.
    if (i == 0 || slant < least) least = slant, out.least = i;
    if (i == 0 || slant > most) most = slant, out.most = i;
    const VquSpan v = VquOf(*m_routeCales[i], flow);
    out.vf += RoundSheet(v.vf, L"v") * length;
    out.va += RoundSheet(v.va, L"v") * length;
    out.qu += RoundSheet(v.qu, L"qu") * length;
    out.depth += RoundSheet(v.depth, L"wdepth") * length;
    out.margin += FRoundCol(v.margin, 10, 0) * length;
    out.ratio += FRoundCol(v.ratio, 10, 0) * length;
  }
  out.minSpan = VquOf(*m_routeCales[out.least], flow);
  out.maxSpan = VquOf(*m_routeCales[out.most], flow);
  m_vquCache = {m_curRouteId, flow, out};
  return true;
}

bool CQtableOut::output_record_vqu(bool lastSpan) {
  const VquFlow flow = RecordFlow();
  VquRoute route;
  if (!RouteVqu(flow, route)) return false;
  const VquSpan cur = VquOf(*m_curCale, flow);
  // A route whose spans have no length has no length-weighted average: 0 is written.
  auto average = [&route](double sum) { return route.length > kZero ? sum / route.length : 0.0; };
  auto A = [&](double sum, int column, const wchar_t* stem) {
    WriteDouble2(average(sum), column, (std::wstring(L"sf") + stem + L"fig").c_str());
  };
  auto P10 = [this](double value, int column) { WriteDouble(value, column, 10, 0); };

  WriteR(cur.vf, 74, L"v");
  WriteR(route.minSpan.vf, 123, L"v");
  WriteR(route.maxSpan.vf, 124, L"v");
  A(route.vf, 2071, L"v");
  if (ActualVelocityShown()) {
    WriteR(cur.va, 75, L"v");
    WriteR(route.minSpan.va, 125, L"v");
    WriteR(route.maxSpan.va, 126, L"v");
    A(route.va, 2072, L"v");
  }
  double meanVelocity = 0.0;
  if (m_hasRain && m_curCale->getVAv(&meanVelocity) != 0) WriteR(meanVelocity, 76, L"va");
  WriteR(cur.qu, 77, L"qu");
  WriteR(route.minSpan.qu, 127, L"qu");
  WriteR(route.maxSpan.qu, 128, L"qu");
  A(route.qu, 2073, L"qu");
  WriteR(cur.depth, 98, L"wdepth");
  WriteR(route.minSpan.depth, 129, L"wdepth");
  WriteR(route.maxSpan.depth, 130, L"wdepth");
  A(route.depth, 2074, L"wdepth");
  P10(cur.margin, 56);
  P10(cur.ratio, 57);
  P10(route.minSpan.margin, 131);
  P10(route.minSpan.ratio, 133);
  P10(route.maxSpan.margin, 132);
  P10(route.maxSpan.ratio, 134);
  P10(average(route.margin), 2075);
  P10(average(route.ratio), 2076);
  return m_spanUnit ? output_record_vquSpan(lastSpan) : output_record_vquRoute(lastSpan);
}

bool CQtableOut::ActualVelocityShown() const {
  return m_realVelocity && (!m_realVelocityCalcRowOnly || m_curCale->GetLastVelocType() != 0);
}

bool CQtableOut::output_record_vquSpan(bool) {
  const VquSpan cur = VquOf(*m_curCale, RecordFlow());
  auto thrice = [this](double value, int first, const wchar_t* stem) {
    for (int c = first; c < first + 3; ++c) WriteR(value, c, stem);
  };
  thrice(m_curCale->GetSlant(), 2077, L"sl");
  thrice(cur.vf, 2080, L"v");
  if (ActualVelocityShown()) thrice(cur.va, 2083, L"v");
  thrice(cur.qu, 2086, L"qu");
  thrice(cur.depth, 2089, L"wdepth");
  for (int c = 2092; c < 2095; ++c) {
    double margin = cur.margin;
    WriteDouble(margin, c, 10, 0);
  }
  for (int c = 2095; c < 2098; ++c) {
    double ratio = cur.ratio;
    WriteDouble(ratio, c, 10, 0);
  }
  return true;
}

bool CQtableOut::output_record_vquRoute(bool) {
  const VquFlow flow = RecordFlow();
  VquRoute route;
  if (!RouteVqu(flow, route)) return false;
  auto average = [&route](double sum) { return route.length > kZero ? sum / route.length : 0.0; };
  auto A = [&](double sum, int column, const wchar_t* stem) {
    WriteDouble2(average(sum), column, (std::wstring(L"sf") + stem + L"fig").c_str());
  };
  double g = 0.0;
  m_curCale->getRouteMinGradient(&g, false);
  WriteR(g, 2077, L"sl");
  g = 0.0;
  m_curCale->getRouteMaxGradient(&g, false);
  WriteR(g, 2078, L"sl");
  g = 0.0;
  m_curCale->getRouteAveGradient(&g, 0, false);
  WriteR(g, 2079, L"sl");
  WriteR(route.minSpan.vf, 2080, L"v");
  WriteR(route.maxSpan.vf, 2081, L"v");
  A(route.vf, 2082, L"v");
  if (ActualVelocityShown()) {
    WriteR(route.minSpan.va, 2083, L"v");
    WriteR(route.maxSpan.va, 2084, L"v");
    A(route.va, 2085, L"v");
  }
  WriteR(route.minSpan.qu, 2086, L"qu");
  WriteR(route.maxSpan.qu, 2087, L"qu");
  A(route.qu, 2088, L"qu");
  WriteR(route.minSpan.depth, 2089, L"wdepth");
  WriteR(route.maxSpan.depth, 2090, L"wdepth");
  A(route.depth, 2091, L"wdepth");
  // Against the unrounded design flow here, where the averages keep the rounded total flow.
  double m = 0.0, k = 0.0;
  MarginAndRatio(RoundSheet(route.minSpan.qu, L"qu"), flow.design, m, k);
  WriteDouble(m, 2092, 10, 0);
  WriteDouble(k, 2095, 10, 0);
  MarginAndRatio(RoundSheet(route.maxSpan.qu, L"qu"), flow.design, m, k);
  WriteDouble(m, 2093, 10, 0);
  WriteDouble(k, 2096, 10, 0);
  double averageMargin = average(route.margin);
  double averageRatio = average(route.ratio);
  WriteDouble(averageMargin, 2094, 10, 0);
  WriteDouble(averageRatio, 2097, 10, 0);
  return true;
}
