#pragma once
// What the command states ask about a web at every update of the window's commands: how many
// routes it has and whether one of them has a span. Listing a large web's routes at each update
// (every menu, ribbon and tool button asks, at every idle moment and every move of the pointer)
// cost a steady share of a core; the answer is kept here and worked out again only when the web
// asked about, the store, or the store's routes and spans have changed since.
//
// A change is seen by counts the store keeps anyway: the route and span containers' shape
// changes and rebuildings (records added, removed, lists cleared or read again) and the log of
// changed references (a route moved to another web, a span to another route). While a
// transaction is open the answer is worked out afresh and not kept, as an abort can put the
// records of its begin back without a count moving.
#include <cstdint>

class CObjectManager;

namespace dw::doc {

struct WebSummary {
  int32_t routeCount = 0;
  bool hasSpans = false;
};

class CWebSummaryCache {
 public:
  // The summary of the web in the store (a web that does not exist has no routes).
  WebSummary Of(const CObjectManager& store, int32_t webId);
  // Drops what is kept: a store closed and another opened may sit at the same address.
  void Forget() noexcept { m_valid = false; }
  // How many times a summary was worked out from the store (for the tests).
  uint64_t Computations() const noexcept { return m_computations; }

 private:
  struct Stamp {
    const CObjectManager* store = nullptr;
    int32_t webId = 0;
    uint64_t routeShape = 0;
    uint64_t routeRebuilds = 0;
    uint64_t spanShape = 0;
    uint64_t spanRebuilds = 0;
    uint64_t references = 0;
    bool operator==(const Stamp&) const = default;
  };
  static bool StampOf(const CObjectManager& store, int32_t webId, Stamp& stamp);
  static WebSummary Compute(const CObjectManager& store, int32_t webId);

  bool m_valid = false;
  Stamp m_stamp;
  WebSummary m_summary;
  uint64_t m_computations = 0;
};

}  // namespace dw::doc
