// The longitudinal-design commands on the document's side: the run options asked for, the
// engine run over the current web, the outcome stamped into the web record, and the views told
// about every object the run touched, with the web's display order renumbered.
#include <memory>
#include <string>

#include "app/document/doc_calc.h"
#include "app/document/doc_files.h"
#include "app/document/doc_network.h"
#include "app/document/doc_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"

namespace dw::doc {

namespace {

constexpr uint32_t kMsgCalculated = 0x534;

// The document's own engine: the profile design engine for one command. A run's messages reach
// the message pane in batches: a large web's run writes a hundred thousand of them.
class CProfileSimEngine : public ICalcEngine {
 public:
  CProfileSimEngine(const std::wstring& regKey, bool slave) {
    m_engine.SetRegKey(regKey);
    if (slave) m_engine.set_slave();
  }
  int32_t CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logFile) override {
    CMessageBatchScope batch;
    return m_engine.CalcScan(store, webId, logFile);
  }
  int32_t CalcScanReverse(CObjectManager* store, int32_t webId, int32_t startRouteId,
                          const std::wstring& logFile) override {
    CMessageBatchScope batch;
    return m_engine.CalcScanReverse(store, webId, startRouteId, logFile);
  }
  int32_t StairsScan(CObjectManager* store, int32_t webId, int32_t projectId) override {
    CMessageBatchScope batch;
    return m_engine.StairsScan(store, webId, projectId);
  }
  CCalcResultIds Results() const override { return CalcResultsOf(m_engine); }

 private:
  CProfileSim m_engine;
};

}  // namespace

std::unique_ptr<ICalcEngine> CDocCalc::MakeCalcEngine() const {
  const std::wstring regKey = m_settings.GetRegistryKey();
  const bool slave = m_settings.IsSlaveMode();
  if (m_calcEngineFactory) return m_calcEngineFactory(regKey, slave);
  return std::make_unique<CProfileSimEngine>(regKey, slave);
}

CCalcResultIds CalcResultsOf(const CProfileSim& engine) {
  CCalcResultIds ids;
  engine.GetAddSpanIDList(ids.addedSpans);
  engine.GetUpRouteIDList(ids.routes);
  engine.GetUpAreaInqIDList(ids.areaInqs);
  engine.GetUpFixInqIDList(ids.fixInqs);
  engine.GetUpMountInqIDList(ids.mountInqs);
  engine.GetUpOutqIDList(ids.outqs);
  engine.GetIntersIDList(ids.inters);
  engine.GetGlchangeIDList(ids.glChanges);
  engine.GetLateralIDList(ids.laterals);
  return ids;
}

void CDocCalc::NotifyCalculated() {
  SendToMain(kMsgCalculated, 0, {}, 0);
  if (m_pViews != nullptr) {
    CFrameMessage message;
    message.message = kMsgCalculated;
    m_pViews->SendToViews(nullptr, message);
  }
}

void CDocCalc::CalcProfile(int32_t mode) {
  if (m_curWebId == 0 || m_pObjectManager == nullptr || m_pCalcDialogs == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  const std::wstring version = m_settings.GetProductVersion();
  CWeb* web = store.GetWebObjectOriginal(m_curWebId);
  if (web == nullptr) return;
  if (m_pWindow != nullptr) m_pWindow->ClearMessagePane();
  std::unique_ptr<ICalcEngine> engine = MakeCalcEngine();
  if (engine == nullptr) return;

  // Date and time from one reading of the clock: a run that ends at midnight cannot pair the
  // date of one day with the time of the next.
  auto stamp = [&](int32_t state) {
    web->WriteSubAttribute(L"wbcalsta", FormatW(L"%d", state));
    web->WriteSubAttribute(L"wblstver", version);
    const std::time_t now = m_clock();
    web->WriteSubAttribute(L"wblstdate", m_doc.Files().FormatLocalTime(now, L"%Y/%m/%d"));
    web->WriteSubAttribute(L"wblsttime", m_doc.Files().FormatLocalTime(now, L"%H:%M"));
  };

  if (mode == 0) {
    CCalcScanOptions options;
    if (!m_pCalcDialogs->CalcScan(store, m_curWebId, options)) return;
    const bool failed = engine->CalcScan(&store, m_curWebId, options.logFile) != 0;
    // The dialog has written whether this was a partial run.
    const bool partial = web->GetSubAttributeInt(L"wbbubunflg", 0) == 1;
    stamp(partial ? (failed ? 4 : 3) : (failed ? 2 : 1));
    ApplyCalcResult(engine->Results());
    NotifyCalculated();
    return;
  }

  CCalcReverseOptions options;
  const std::wstring flags = web->GetSubAttribute(L"wbcalflg");
  if (!flags.empty()) options.messageFlags = web->GetSubAttributeInt(L"wbcalflg", 0);
  if (!m_pCalcDialogs->CalcReverse(store, m_curWebId, options)) return;
  web->WriteSubAttribute(L"wbcalflg", FormatW(L"%d", options.messageFlags));
  const bool failed = engine->CalcScanReverse(&store, m_curWebId, options.startRouteId, options.logFile) != 0;
  stamp(failed ? 6 : 5);
  // Only the spans are refreshed: the reverse run adds nothing and moves no dependant.
  IdList routes;
  if (!store.GetRouteIdList(m_curWebId, routes)) return;
  for (const int32_t routeId : routes) {
    IdList spans;
    if (!store.GetSpanIdList(routeId, spans)) return;
    for (const int32_t spanId : spans) {
      if (CSpan* span = store.GetSpanObjectOriginal(spanId)) {
        const CHxSpan wrapper(span);
        UpdateViews(nullptr, kHintChanged | kHintSpan, &wrapper);
      }
    }
  }
  NotifyCalculated();
}

namespace {

template <class Wrapper, class Lookup>
void SendChanged(const IdList& ids, uint32_t kind, Lookup lookup, IDocViews* views) {
  if (views == nullptr) return;
  for (const int32_t id : ids) {
    auto* record = lookup(id);
    if (record == nullptr) continue;
    const Wrapper wrapper(record);
    views->UpdateAllViews(nullptr, CObjectHint::FromCode(kHintChanged | kind), &wrapper);
  }
}

}  // namespace

void CDocCalc::ApplyCalcResult(const CCalcResultIds& results) {
  if (m_pObjectManager == nullptr) return;
  CObjectManager& store = *m_pObjectManager;
  const int32_t webId = m_curWebId;

  // Spans the run added: the views insert each after the first span flowing into it.
  for (const int32_t id : results.addedSpans) {
    IdList inflows;
    CSpan* added = store.GetSpanObjectOriginal(id);
    if (added == nullptr || !store.GetFlowInSpanToSpan(webId, id, inflows) || inflows.empty()) continue;
    CSpan* upper = store.GetSpanObjectOriginal(inflows.front());
    if (upper == nullptr) continue;
    CHxSpan span(added);
    span.SetXData(reinterpret_cast<uintptr_t>(upper));
    UpdateViews(nullptr, kHintAdded | kHintSpan, &span);
    CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(added->GetUpperNodeId()));
    if (node != nullptr) {
      CHxNode wrapper(node);
      wrapper.SetXData(reinterpret_cast<uintptr_t>(store.GetNodeObjectOriginal(static_cast<int32_t>(upper->GetUpperNodeId()))));
      UpdateViews(nullptr, kHintAdded | kHintNode, &wrapper);
    }
  }
  SendChanged<CHxRoute>(results.routes, kHintRoute, [&](int32_t id) { return store.GetRouteObjectOriginal(id); },
                        m_pViews);

  // Display order: every span by its place in the web (routes by "order", spans from upstream),
  // its upper node the same number; the flow end, no span's upper node, keeps its own.
  IdList sequence;
  m_doc.Network().RenumberSpanNo(webId, sequence);
  std::vector<CSpan*> spans;
  spans.reserve(sequence.size());
  for (const int32_t id : sequence)
    if (CSpan* span = store.GetSpanObjectOriginal(id)) spans.push_back(span);
  // An order that stays as it was is not written again (a map's write makes it its own); its
  // record's views still hear of it, as the run changed its other values.
  const auto writeOrder = [](CPipeObject& record, int32_t order) {
    const std::wstring text = FormatW(L"%d", order);
    if (record.GetSubAttribute(L"order") != text) record.WriteSubAttribute(L"order", text);
  };
  int32_t counter = 0;
  for (CSpan* span : spans) {
    writeOrder(*span, ++counter);
    const CHxSpan wrapper(span);
    UpdateViews(nullptr, kHintChanged | kHintSpan, &wrapper);
  }
  counter = 0;
  for (const CSpan* span : spans) {
    ++counter;
    CNode* node = store.GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()));
    if (node == nullptr) continue;
    writeOrder(*node, counter);
    const CHxNode wrapper(node);
    UpdateViews(nullptr, kHintChanged | kHintNode, &wrapper);
  }

  // Area sets carry an order of their own only where they are listed per route.
  const CWeb* web = store.GetWebObjectOriginal(webId);
  if (web != nullptr &&
      (web->GetDisposalType() == 1 || web->GetSubAttributeInt(L"wbareasetflg", 0) == 1)) {
    RecordPtrList<CAreaSet> sets;
    m_doc.Network().GetAreaSetListOfWeb(webId, sets, true);
    counter = 0;
    for (CAreaSet* set : sets) {
      writeOrder(*set, ++counter);
      const CHxAreaSet wrapper(set);
      UpdateViews(nullptr, kHintChanged | kHintAreaSet, &wrapper);
    }
  }

  SendChanged<CHxAreaInq>(results.areaInqs, kHintAreaInq,
                          [&](int32_t id) { return store.GetAreaInqObjectOriginal(id); }, m_pViews);
  SendChanged<CHxFixInq>(results.fixInqs, kHintFixInq, [&](int32_t id) { return store.GetFixInqObjectOriginal(id); },
                         m_pViews);
  SendChanged<CHxMountInq>(results.mountInqs, kHintMountInq,
                           [&](int32_t id) { return store.GetMountInqObjectOriginal(id); }, m_pViews);
  SendChanged<CHxOutq>(results.outqs, kHintOutq, [&](int32_t id) { return store.GetOutqObjectOriginal(id); },
                       m_pViews);
  SendChanged<CHxInters>(results.inters, kHintInters, [&](int32_t id) { return store.GetIntersObjectOriginal(id); },
                         m_pViews);
  SendChanged<CHxGlChange>(results.glChanges, kHintGlChange,
                           [&](int32_t id) { return store.GetGlChangeObjectOriginal(id); }, m_pViews);
  SendChanged<CHxLateral>(results.laterals, kHintLateral,
                          [&](int32_t id) { return store.GetLateralObjectOriginal(id); }, m_pViews);
}

bool CDocCalc::SetSteppedJunction() {
  if (m_curWebId == 0 || m_pObjectManager == nullptr || m_pCalcDialogs == nullptr) return false;
  if (!m_pCalcDialogs->StairsSet(*m_pObjectManager, m_curWebId)) return false;
  std::unique_ptr<ICalcEngine> engine = MakeCalcEngine();
  if (engine == nullptr) return false;
  if (engine->StairsScan(m_pObjectManager.get(), m_curWebId, m_projectId) != 0)
    GetUserInterface().MessageBox(LoadDocString(IDS_STAIRS_FAILED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::None, MsgResult::Ok);
  // What a failed run wrote is shown all the same.
  ApplyCalcResult(engine->Results());
  SetModifiedFlag();
  return true;
}

}  // namespace dw::doc
