// The provisional pass before a design scan and the calculation mode of a web's sewage flows.
//
// When the design chooses the manhole types and some node has none yet, the scan first designs
// every span once without a word to the person, so that each node receives a manhole code and
// the real scan designs against manholes of known size. That pass leaves only what the design
// itself writes: it divides nothing, adds no penetration figures, opens no breakpoint and leaves
// the route parameters as the scan found them.
#include <memory>
#include <vector>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "platform/ini/profile.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/record_reads.h"

using namespace dw::solver;

namespace {

int32_t PassWebInt(const CWeb* web, const wchar_t* key) { return web ? web->GetSubAttributeInt(key, 0) : 0; }

}  // namespace

bool CProfileSim::IsKaricale(int32_t webId) {
  const CWeb* web = m_store ? m_store->GetWebObjectOriginal(webId) : nullptr;
  if (PassWebInt(web, L"invpos") != 1 || PassWebInt(web, L"mholetypeflg") != 1) return false;
  dw::RecordPtrList<CNode> nodes;
  if (!m_store->GetNodeObjectListFromWeb(webId, nodes, false)) return false;
  for (const CNode* node : nodes)
    if (dw::solver::IsBlankAttribute(*node, dw::AttrKey<L"manholecode">())) return true;
  return false;
}

int32_t CProfileSim::KariCalcScan(int32_t /*webId: its routes are given*/, const dw::IdList& routeOrder,
                                  int32_t flowEndNode, std::list<std::wstring>& mainList,
                                  std::list<std::wstring>& subList) {
  CDwsolverResourceOverride guard;
  std::list<CManHole*> manholes;
  if (GetManholeList(&manholes) == 0) return 1;

  std::unique_ptr<dw::IProgress> progress = dw::GetUserInterface().CreateProgress(LoadSolverString(IDS_PS_ANALYSING));
  if (progress) {
    progress->SetRange(0, static_cast<int32_t>(routeOrder.size()));
    progress->SetText(LoadSolverString(IDS_PS_ANALYSING));
  }
  // Nothing is said or asked during the pass; the scan's own settings come back after it.
  struct Silence {
    CProfileSim& engine;
    bool ask;
    explicit Silence(CProfileSim& e) : engine(e), ask(e.m_askContinue) {
      engine.m_askContinue = false;
      if (engine.m_errOut) engine.m_errOut->set_dispout(2);
    }
    ~Silence() {
      engine.m_askContinue = ask;
      if (engine.m_errOut) engine.m_errOut->set_dispout(0);
    }
  } silence(*this);
  int32_t done = 0;
  int32_t result = 0;
  for (int32_t routeId : routeOrder) {
    if (progress) {
      progress->SetPos(done);
      progress->PeekAndPump();
      if (!progress->IsContinue()) {
        result = 1;
        break;
      }
    }
    GetRouteLinkDat(routeId);
    const int32_t routeResult = KariCalcRoute(routeId, flowEndNode, manholes, mainList, subList);
    RouteLinkDatFree();
    if (routeResult < 0) {
      result = 1;
      break;
    }
    if (routeResult != 0) result = 1;
    ++done;
  }
  // The route cache answered this pass's questions; the scan starts from the store afresh.
  m_routeCache.Clear();
  return result;
}

int32_t CProfileSim::KariCalcRoute(int32_t routeId, int32_t flowEndNode, std::list<CManHole*>& manholes,
                                   std::list<std::wstring>& mainList, std::list<std::wstring>& subList) {
  dw::IdList spans;
  if (!m_store->GetSortSpanInRoute(routeId, spans, false)) return -1;
  int32_t result = 0;
  for (int32_t spanId : spans) {
    const CSpan* stored = m_store->GetSpanObjectOriginal(spanId);
    const int32_t simType = stored ? stored->GetSubAttributeInt(dw::AttrKey<L"simtype">(), 0) : 0;
    if (m_spanCale.SpanCaleInit(m_store, m_errOut, spanId, true, true, &m_routeCache) != 1) {
      m_spanCale.SpanCaleFree();
      return -1;
    }
    m_spanCale.SetMapSpan(&m_lowNodeSpanMap);
    m_spanCale.SetEndNodeID(flowEndNode);
    m_spanCale.SetMholeRecList(&manholes);
    m_spanCale.SetMainSecList(&mainList);
    m_spanCale.SetSubSecList(&subList);
    if (simType < 0 || simType > 3) {
      // No design of that number: the span stays as it was, as in the scan, and the pass goes on.
      m_spanCale.SpanCaleFree();
      result = 1;
      continue;
    }
    if (DesignAttempts(spanId, simType) != 0) {
      m_spanCale.SpanCaleFree();
      return -1;
    }
    m_spanCale.set_WaterDepth();
    // The spans below read this span's cumulative area sets through the run's cache.
    std::vector<int32_t> cumulativeSets;
    if (const auto* sets = m_spanCale.GetAreaTSet())
      for (const auto& set : *sets) cumulativeSets.push_back(static_cast<int32_t>(dw::ObjectIdOf(*set)));
    if (m_spanCale.SpanCaleUpDate() == 0) {
      m_spanCale.SpanCaleFree();
      return -1;
    }
    m_routeCache.SetIds(CRouteCache::Related::kAreatsetOfSpan, spanId, std::move(cumulativeSets));
    m_spanCale.SpanCaleFree();
  }
  return result;
}

// ---- calculation mode ----

std::wstring CProfileSim::CalcModeFilePath() const {
  // Without a support folder there is no file to read: the root folder is no stand-in for it.
  if (m_support.empty()) return std::wstring();
  return dw::TextFromPath(dw::PathFromText(m_support) / "HXCAL.INI");
}

bool CProfileSim::MixesSewageMethods(int32_t webId) const {
  dw::IdList spans;
  if (!m_store->GetSpanFromWeb(webId, spans)) return false;
  std::wstring first;
  bool any = false;
  for (int32_t spanId : spans) {
    const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
    if (span == nullptr) continue;
    std::wstring name = span->GetSubAttribute(dw::AttrKey<L"calcstylename">());
    std::wstring kind;
    const int32_t id = m_store->GetFuncRecId(name, kind);
    if (id == 0) continue;
    if (kind == L"combi") {
      const auto combi = m_store->GetCombiObject(id);
      if (!combi) continue;
      name = combi->GetSubAttribute(dw::AttrKey<L"cssvname">());
    }
    if (!any) {
      first = name;
      any = true;
    } else if (name != first) {
      return true;
    }
  }
  return false;
}

void CProfileSim::SetSqrmode(int32_t webId) {
  CWeb* web = m_store ? m_store->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) return;
  bool bySpan = false;
  const int32_t disposal = web->GetDisposalType();
  // Only webs that carry sewage sum it; a storm web has none to sum.
  if (disposal == 0 || disposal == 1 || disposal == 3) {
    const std::wstring path = CalcModeFilePath();
    const int32_t mode = path.empty() ? 0 : dw::platform::ini::GetPrivateProfileInt(L"CALCMODE", L"SQRTMODE", 0, path);
    if (mode == 2)
      bySpan = true;
    else if (mode != 0)
      bySpan = MixesSewageMethods(webId);
  }
  web->WriteSubAttribute(dw::AttrKey<L"wbsqrmode">(), bySpan ? L"2" : L"0");
}
