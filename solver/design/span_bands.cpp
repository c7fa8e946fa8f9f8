// Two operations on designed spans outside the design scan: re-balancing one span after a value
// was edited in a grid (the span state's matching rule does the work), and recording one kind of
// construction number (retaining wall, timbering, foundation) of every span as a band text of
// the web for the longitudinal section.
#include <memory>

#include "base/app/user_interface.h"
#include "keeper/store/object_manager.h"
#include "solver/design/design_message_ids.h"
#include "solver/design/design_messages.h"
#include "solver/design/profile_sim.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"

using namespace dw::solver::design_ids;

using namespace dw::solver;

namespace {

// The progress text of a band kind; 0 for a kind that picks nothing.
uint32_t BandText(int32_t type) {
  switch (type) {
    case 1: return kRetainText;
    case 2: return kTimberText;
    case 3:
    case 4: return kFoundationText;
    default: return 0;
  }
}

}  // namespace

int32_t CProfileSim::MatchSpanHeight(CObjectManager* store, int32_t spanId, CSpanCale::EDITITEM item,
                                     int32_t glMode) {
  CDwsolverResourceOverride guard;
  m_store = store;
  const CRunSink sink(*this);
  CSpanCale span;
  if (span.SpanCaleInit(store, m_errOut, spanId, false, false) != 1) return 0;
  span.SetMapSpan(&m_lowNodeSpanMap);
  return span.matchSpanHeight(item, glMode) ? 1 : 0;
}

int32_t CProfileSim::BeltStringScan(CObjectManager* store, int32_t webId, int32_t type) {
  CDwsolverResourceOverride guard;
  m_store = store;
  m_drawbelttxIDList.clear();
  const CRunSink sink(*this);

  dw::IdList order;
  dw::IdList spans;
  if (!SortedWebRoutes(webId, false, order, spans, kNoSpanData)) return 0;
  const CWeb* web = store->GetWebObjectOriginal(webId);
  const std::wstring webName = web ? web->GetSubAttribute(dw::AttrKey<L"webname">()) : std::wstring();
  const uint32_t textId = BandText(type);
  const std::wstring title =
      webName + FormatPositional(LoadSolverString(kWhileSetting), {textId != 0 ? LoadSolverString(textId) : L""});
  std::unique_ptr<dw::IProgress> progress = OpenProgress(title, spans.size());
  const auto fail = [&](uint32_t messageId) {
    Report(messageId, 0, true);
    m_glChangeList.clear();
    m_spanCale.SpanCaleFree();
    progress.reset();
    return 0;
  };

  bool goOn = true;
  int32_t counter = 0;
  for (int32_t routeId : order) {
    if (!goOn) break;
    dw::IdList routeSpans;
    if (!store->GetSortSpanInRoute(routeId, routeSpans, false)) return fail(kNoSpanData);
    for (int32_t spanId : routeSpans) {
      if (!goOn) break;
      ++counter;
      goOn = StepProgress(progress.get(), counter);
      if (m_spanCale.SpanCaleInit(store, m_errOut, spanId, false, false) != 1) return fail(IDS_PS_SPAN_INIT_FAILED);
      if (!m_spanCale.HasSecRecName()) return fail(IDS_PS_SPAN_UPDATE_FAILED);
      int32_t bandId = 0;
      switch (type) {
        case 1: bandId = m_spanCale.DefineRetain(); break;
        case 2: bandId = m_spanCale.DefineTimber(); break;
        case 3: bandId = m_spanCale.DefineFoundation(1); break;
        case 4: bandId = m_spanCale.DefineFoundation(2); break;
        default: break;
      }
      if (bandId != 0) m_drawbelttxIDList.push_back(bandId);
      if (m_spanCale.SpanCaleUpDate() == 0) return fail(IDS_PS_SPAN_UPDATE_FAILED);
    }
    m_glChangeList.clear();
    m_spanCale.SpanCaleFree();
  }
  progress.reset();
  if (!goOn) {
    Report(IDS_PS_ABORTED_BY_USER, 2, false);
    return 0;
  }
  return 1;
}
