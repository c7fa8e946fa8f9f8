// Span states shared by the change points of one question.
#include "solver/span/span_state_cache.h"

#include "solver/span/span_cale.h"

namespace dw::solver {

CSpanStateCache::CSpanStateCache(CObjectManager* store) : m_pStore(store) {}

CSpanStateCache::CSpanStateCache(CObjectManager* store, CRouteCache& routes) : m_pStore(store), m_pRoutes(&routes) {}

// Defined here, where CSpanCale is complete, because the map's unique_ptr values need the full
// type to delete it.
CSpanStateCache::~CSpanStateCache() = default;

CSpanCale* CSpanStateCache::Get(int32_t spanId) {
  // A refused span is found too, as a null entry, so its set-up is not retried.
  const auto found = m_states.find(spanId);
  if (found != m_states.end()) return found->second.get();
  ++m_nSetUps;
  auto state = std::make_unique<CSpanCale>();
  if (m_pStore == nullptr || state->SpanCaleInit(m_pStore, nullptr, spanId, false, false, m_pRoutes) == 0)
    state.reset();
  // States live on the heap, so pointers handed out survive a rehash.
  return m_states.emplace(spanId, std::move(state)).first->second.get();
}

// Refusals are dropped too; the set-up count runs on.
void CSpanStateCache::ForgetStates() { m_states.clear(); }

}  // namespace dw::solver
