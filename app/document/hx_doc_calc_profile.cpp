// Read-only figures for the design views: the derived values beside a span in the profile
// grid, the clearance of a house connection or crossing, and the longest chain of routes
// upstream of a span. None of them writes to the store.
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/document/doc_calc.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/span.h"
#include "solver/design/profile_sim.h"

namespace dw::doc {

bool CDocCalc::GetPipeInfo(const std::wstring& name, double* height, double* width, double* topWall,
                           double* bottomWall, double* base, std::wstring& kind) const {
  return m_pObjectManager != nullptr &&
         m_pObjectManager->GetPipeInfo(name, height, width, topWall, bottomWall, base, kind);
}

namespace {

// The bottom of span `span`'s pipe at the distance its own crossing record gives.
bool CrossingBottom(const CHxDoc& doc, const CSpan& span, const CIntPos& counterpart, double& height) {
  double bottomWall = 0;
  std::wstring kind;
  if (!doc.Calc().GetPipeInfo(span.GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, &bottomWall, nullptr, kind))
    return false;
  const double length = span.GetSubAttributeDouble(L"splength", 0.0);
  // A span of no length has no slope to follow: leave the level as it is rather than write
  // the non-finite value the division would give.
  if (!(std::fabs(length) > 0.0)) return false;
  const double upper = span.GetSubAttributeDouble(L"uppercentinv", 0.0);
  const double lower = span.GetSubAttributeDouble(L"lowercentinv", 0.0);
  height = upper - (upper - lower) / length * counterpart.GetSubAttributeDouble(L"ipdist", 0.0) - bottomWall;
  return std::isfinite(height);
}

// A web's crossing records by (crossed object, carrying span).
using CrossingIndex = std::unordered_map<uint64_t, const CIntPos*>;
uint64_t CrossingKey(uint32_t crossed, int32_t carrier) {
  return (static_cast<uint64_t>(crossed) << 32) | static_cast<uint32_t>(carrier);
}

}  // namespace

bool CDocCalc::GetCrossingPipeBottom(int32_t webId, int32_t spanId, int32_t carrierSpanId, double& height) const {
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  RecordPtrList<CIntPos> positions;
  if (!store.GetIntPosObjectListFromWeb(webId, positions)) return false;
  for (const CIntPos* position : positions)
    if (static_cast<int32_t>(position->GetObj2Id()) == carrierSpanId && position->GetSubAttributeInt(L"ipspanid", 0) == spanId)
      return CrossingBottom(m_doc, *span, *position, height);
  return false;
}

// The counterpart of each position is found through an index of the crossing span's web, built
// once per web: a web with many crossings is not searched again for every one.
void CDocCalc::UpdateIntPosLevels(int32_t webId) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  RecordPtrList<CIntPos> positions;
  if (!store.GetIntPosObjectListFromWeb(webId, positions)) return;
  std::unordered_map<int32_t, CrossingIndex> indexes;
  auto indexOf = [&](int32_t web) -> const CrossingIndex& {
    auto [it, inserted] = indexes.try_emplace(web);
    if (inserted) {
      RecordPtrList<CIntPos> all;
      if (store.GetIntPosObjectListFromWeb(web, all))
        for (const CIntPos* p : all)
          it->second.try_emplace(CrossingKey(p->GetObj2Id(), p->GetSubAttributeInt(L"ipspanid", 0)), p);
    }
    return it->second;
  };
  for (CIntPos* position : positions) {
    // Only positions where another span crosses; an underground facility is not a span.
    const CSpan* crossing = store.GetSpanObjectOriginal(static_cast<int32_t>(position->GetObj2Id()));
    if (crossing == nullptr) continue;
    const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(crossing->GetRouteId()));
    if (route == nullptr) continue;
    const CrossingIndex& index = indexOf(static_cast<int32_t>(route->GetWebId()));
    const auto counterpart = index.find(CrossingKey(static_cast<uint32_t>(position->GetSubAttributeInt(L"ipspanid", 0)),
                                                    static_cast<int32_t>(crossing->GetObjectId())));
    double bottom = 0;
    if (counterpart == index.end() || !CrossingBottom(m_doc, *crossing, *counterpart->second, bottom)) continue;
    const std::wstring text = FormatW(L"%.*f", 13, bottom);
    position->WriteSubAttribute(L"ipinhi", text);
    position->WriteSubAttribute(L"ipinv", text);
  }
}

double CDocCalc::RoundUpThousandth(double value) {
  // The column rounding's round-up: add 0.9999 of the unit and take the floor, so a value that
  // lies a hair above a multiple (noise of earlier arithmetic) is not pushed a whole unit up.
  return std::floor(value * 1000.0 + 0.9999) / 1000.0;
}

namespace {

double GroundDifference(const CPipeObject& record, const wchar_t* planned, const wchar_t* existing) {
  return record.GetSubAttributeDouble(planned, 0.0) - record.GetSubAttributeDouble(existing, 0.0);
}

// Planned minus existing ground level at the downstream end of the span.
double LowerGroundDifference(const CObjectManager* store, const CSpan& span) {
  if (store == nullptr) return 0.0;
  int32_t lowerId = 0;
  if (store->GetLowerSpan(static_cast<int32_t>(span.GetObjectId()), lowerId))
    if (const CSpan* lower = store->GetSpanObjectOriginal(lowerId)) return GroundDifference(*lower, L"newgl", L"oldgl");
  if (const CNode* node = store->GetNodeObjectOriginal(static_cast<int32_t>(span.GetLowerNodeId())))
    return GroundDifference(*node, L"ndnewgl", L"ndoldgl");
  return 0.0;
}

}  // namespace

double CDocCalc::CalcUpCoverOldFromNew(const CSpan& span) {
  return span.GetSubAttributeDouble(L"upcovernew", 0.0) - GroundDifference(span, L"newgl", L"oldgl");
}

double CDocCalc::CalcUpCoverNewFromOld(const CSpan& span) {
  return span.GetSubAttributeDouble(L"upcoverold", 0.0) + GroundDifference(span, L"newgl", L"oldgl");
}

double CDocCalc::CalcLowCoverOldFromNew(const CSpan& span) const {
  return span.GetSubAttributeDouble(L"lowcovernew", 0.0) - LowerGroundDifference(m_pObjectManager.get(), span);
}

double CDocCalc::CalcLowCoverNewFromOld(const CSpan& span) const {
  return span.GetSubAttributeDouble(L"lowcoverold", 0.0) + LowerGroundDifference(m_pObjectManager.get(), span);
}

bool CDocCalc::GetSpanProfileValues(int32_t spanId, stSPANPROFILEVALUES& values) const {
  values = stSPANPROFILEVALUES{};
  if (m_pObjectManager == nullptr) return false;
  const CObjectManager& store = *m_pObjectManager;
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  if (span == nullptr || store.GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) == nullptr)
    return false;
  auto value = [](const CPipeObject* record, const wchar_t* key) { return record->GetSubAttributeDouble(key, 0.0); };

  int32_t lowerId = 0;
  const CSpan* lower = store.GetLowerSpan(spanId, lowerId) ? store.GetSpanObjectOriginal(lowerId) : nullptr;
  double bottomWall = 0;
  double base = 0;
  std::wstring kind;
  const bool found =
      store.GetPipeInfo(span->GetSubAttribute(L"spsecrecname"), nullptr, nullptr, nullptr, &bottomWall, &base, kind);

  stSPANPROFILEVALUES result;
  if (span->GetSubAttributeInt(L"mwcalcflg", 0) == 1 && found) {
    result.mwgradient = value(span, L"mwgradient");
    result.mwhigh = value(span, L"mwhigh");
    result.mwlow = value(span, L"mwlow");
  }
  result.upcovernew = value(span, L"upcovernew");
  result.lowcovernew = value(span, L"lowcovernew");
  result.upcoverold = value(span, L"upcoverold");
  result.lowcoverold = value(span, L"lowcoverold");
  if (found) {
    const double b = RoundUpThousandth(bottomWall + base);
    const double upBase = value(span, L"uppercentinv") - b;
    result.upDepthNew = value(span, L"newgl") - upBase;
    result.upDepthOld = value(span, L"oldgl") - upBase;
    double lowNew = 0;
    double lowOld = 0;
    if (lower != nullptr) {
      lowNew = value(lower, L"newgl");
      lowOld = value(lower, L"oldgl");
    } else if (const CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))) {
      lowNew = value(node, L"ndnewgl");
      lowOld = value(node, L"ndoldgl");
    } else {
      return false;
    }
    const double lowBase = value(span, L"lowercentinv") - b;
    result.lowDepthNew = lowNew - lowBase;
    result.lowDepthOld = lowOld - lowBase;
  }
  if (lower != nullptr) result.dropToLower = value(span, L"lowercentinv") - value(lower, L"uppercentinv");
  if (!found) return false;
  values = result;
  return true;
}

bool CDocCalc::GetClearance(int32_t spanId, int32_t otherId, bool crossing, double& clearance) const {
  clearance = 0;
  if (m_pObjectManager == nullptr) return false;
  CProfileSim engine;
  return engine.get_rikaku(m_pObjectManager.get(), spanId, otherId, crossing, clearance);
}

// The chains are enumerated depth first: at a route, its first inflowing route extends the
// chain that arrived there and every further one starts a new chain (a copy of the arriving
// chain) at the end of the list, so the list holds the chains in the order they were started.
// Each route flows into one route only, so a route met twice means the routes loop.
bool CDocCalc::GetLongestFlowPath(int32_t spanId, double& length, IdList& routeIds, int32_t* loopRouteId) const {
  length = 0;
  if (loopRouteId != nullptr) *loopRouteId = 0;
  if (m_pObjectManager == nullptr) return false;
  const CObjectManager& store = *m_pObjectManager;
  const CSpan* span = store.GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  const auto rootId = static_cast<int32_t>(span->GetRouteId());
  const CRoute* root = store.GetRouteObjectOriginal(rootId);
  if (root == nullptr) return false;
  const auto webId = static_cast<int32_t>(root->GetWebId());
  IdList webRoutes;
  if (!m_doc.Network().GetRouteIdList(webId, webRoutes)) return false;
  // The web's routes grouped by the route they flow into, once: each route then asks only
  // its own group for its inflows in flow order.
  std::unordered_map<int32_t, IdList> byDestination;
  for (const int32_t id : webRoutes)
    if (const CRoute* route = store.GetRouteObjectOriginal(id))
      byDestination[static_cast<int32_t>(route->GetConnectId())].push_back(id);
  auto inflowsOf = [&](int32_t routeId, IdList& out) {
    const auto group = byDestination.find(routeId);
    if (group == byDestination.end()) return true;
    return store.GetNextRouteId(routeId, group->second, out);
  };
  IdList inflows;
  if (!inflowsOf(rootId, inflows)) return false;

  std::vector<std::vector<int32_t>> chains{{rootId}};
  std::unordered_set<int32_t> visited{rootId};
  struct Frame {
    std::size_t chain;        // the chain this route was appended to
    std::size_t arrival;      // that chain's length once the route was appended
    std::vector<int32_t> inflows;
    std::size_t next = 0;     // the next inflow to take
  };
  std::vector<Frame> stack;
  stack.push_back({0, 1, std::vector<int32_t>(inflows.begin(), inflows.end())});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.inflows.size()) {
      stack.pop_back();
      continue;
    }
    const int32_t routeId = top.inflows[top.next];
    std::size_t chain = top.chain;
    if (top.next > 0) {
      // A copy of the chain as it was when this route's parent was appended.
      chains.emplace_back(chains[top.chain].begin(),
                          chains[top.chain].begin() + static_cast<std::ptrdiff_t>(top.arrival));
      chain = chains.size() - 1;
    }
    ++top.next;
    if (!visited.insert(routeId).second) {
      if (loopRouteId != nullptr) *loopRouteId = routeId;
      return false;
    }
    chains[chain].push_back(routeId);
    const std::size_t arrival = chains[chain].size();
    IdList upper;
    inflowsOf(routeId, upper);
    stack.push_back({chain, arrival, std::vector<int32_t>(upper.begin(), upper.end())});
  }

  std::unordered_map<int32_t, double> routeLength;
  auto lengthOf = [&](int32_t routeId) {
    auto [it, inserted] = routeLength.try_emplace(routeId, 0.0);
    if (inserted) {
      IdList spans;
      store.GetSpanIdList(routeId, spans);
      for (const int32_t id : spans)
        if (const CSpan* s = store.GetSpanObjectOriginal(id)) it->second += s->GetSubAttributeDouble(L"splength", 0.0);
    }
    return it->second;
  };
  // The last of the ascending sorted lengths, equal ones kept in order: the later chain wins a tie.
  double best = 0;
  const std::vector<int32_t>* bestChain = nullptr;
  for (const std::vector<int32_t>& chain : chains) {
    double sum = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) sum += lengthOf(chain[i]);
    if (bestChain == nullptr || sum >= best) {
      best = sum;
      bestChain = &chain;
    }
  }
  if (bestChain == nullptr || std::fabs(best) < 1e-5) return false;
  length = best;
  routeIds.insert(routeIds.end(), bestChain->begin(), bestChain->end());
  return true;
}

}  // namespace dw::doc
