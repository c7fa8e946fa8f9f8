#pragma once
// CSpanStateCache: span calculation states set up once per span for the length of one question.
// A figure along a stretch reads the bottom level and section sizes of a change point's span at
// every point; setting a state up reads the span's route, section and related records, so a
// span with several points would be set up once per point. The cache sets each span up on its
// first use (with one route cache for all of them) and hands the same state to later uses.
//
// The states are copies of the store as it was when each was set up: a cache lives for one
// question (a span or route figure) and is dropped before anything edits the store, so the next
// question sees the edit. A span that cannot be set up stays refused for the cache's lifetime.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "solver/span/route_cache.h"

class CObjectManager;
class CSpanCale;

namespace dw::solver {

class CSpanStateCache {
 public:
  explicit CSpanStateCache(CObjectManager* store);
  // With the listings of a longer-lived owner (a page run's), which must outlive the cache and
  // follow the same rules: the states then add no listing of their own.
  CSpanStateCache(CObjectManager* store, CRouteCache& routes);
  ~CSpanStateCache();
  CSpanStateCache(const CSpanStateCache&) = delete;
  CSpanStateCache& operator=(const CSpanStateCache&) = delete;

  // The span's state (set up as the figures do: no messages, not strict); null when the store
  // cannot set it up.
  CSpanCale* Get(int32_t spanId);
  // The listings of routes and related records the set-ups share; a question that only needs
  // the web's layout (the span below a span) asks it directly.
  CRouteCache& Routes() noexcept { return *m_pRoutes; }
  // How many set-ups the cache has made, refused ones included.
  int32_t SetUps() const noexcept { return m_nSetUps; }
  // How many spans the cache holds a state (or a refusal) for.
  size_t Held() const noexcept { return m_states.size(); }
  // Gives every state back and keeps the route cache: a span asked again is set up again, the
  // same while the store is unchanged. No state handed out before may be used after it.
  void ForgetStates();

 private:
  CObjectManager* m_pStore;
  CRouteCache m_routes;
  CRouteCache* m_pRoutes = &m_routes;  // m_routes, or the owner's
  std::unordered_map<int32_t, std::unique_ptr<CSpanCale>> m_states;  // null: refused
  int32_t m_nSetUps = 0;
};

}  // namespace dw::solver
