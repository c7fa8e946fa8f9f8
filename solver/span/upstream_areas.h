#pragma once
// CUpstreamAreas: the four area sums of a span's aid judgement — the area inflows and outflows
// above the span in its own route, and those of every route upstream of its route — answered
// from one reading of the route per pass. Each answer adds the same terms in the same order as
// CSpanCale's own members (GetAllUpSpanInArea, GetAllUpRouteInArea and their outflow twins), so
// the sums come out bit for bit the same.
//
// Asked span by span, those members list the web's routes and build their connections, walk
// every upstream route's inflow and outflow lists, and run through the whole of the span's own
// route list: a scan with the judgement on grew with spans × routes and with the square of a
// long route.
//
// What a pass changes, and how the cache follows it:
// - Designing a span writes the taken area ("oasareat") of the area outflows on that span (those
//   numbered as its "spno"). So each answer for a span reads the outflows of its own number
//   afresh; the outflows above it keep what was read when their own span was judged, after
//   their design. The routes upstream are designed before the route and not during it: their
//   sums are read once per route.
// - Inflow areas ("iasarea"), the area sets of inflows and outflows, the route lists, span
//   numbers and route connections are inputs that a scan changes only by dividing or relinking,
//   which clears the scan's route cache.
// The cache holds one route. It starts again for another route or web, for a span numbered below
// the last one asked (the route designed again: a second pass, a repeat after a review) and when
// the route cache was cleared since it was filled (its generation moved on); Clear drops it.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "keeper/store/store_types.h"

class CSpanCale;

namespace dw::solver {

class CRouteCache;

class CUpstreamAreas {
 public:
  // The same results (1 every record listed has area sets, else 0) and sums as the span's members.
  int32_t AllUpSpanInArea(const CSpanCale& span, const CRouteCache& routes, double& out);
  int32_t AllUpSpanOutArea(const CSpanCale& span, const CRouteCache& routes, double& out);
  int32_t AllUpRouteInArea(const CSpanCale& span, const CRouteCache& routes, double& out);
  int32_t AllUpRouteOutArea(const CSpanCale& span, const CRouteCache& routes, double& out);
  void Clear();

 private:
  // A route's area inflows (or outflows) in list order, each with its span number and the values
  // of its area sets.
  struct Records {
    std::vector<int32_t> numbers;
    std::vector<bool> hasSets;
    std::vector<std::size_t> firstValue;  // of each record in values; one more at the end
    std::vector<int32_t> setIds;
    std::vector<double> values;
    std::unordered_map<int32_t, std::vector<std::size_t>> byNumber;
    bool ascending = true;                 // numbers never fall along the list
    std::size_t firstWithoutSets = 0;      // the list's size when every record has sets
    // Ascending lists: the running sum after each record, valid for the first `summed` records.
    std::vector<double> after;
    std::size_t summed = 0;
    bool read = false;
  };
  struct Sum {
    bool read = false;
    int32_t result = 0;
    double value = 0.0;
  };

  void Follow(const CSpanCale& span, const CRouteCache& routes);
  // Drops what was read of the route, keeping the web's connections.
  void ForgetRoute();
  // The sum over the records numbered up to `number`, in list order; 0 at the first without sets.
  static int32_t SumUpTo(Records& records, int32_t number, double& out);
  const dw::IdList& UpperRoutes(const CSpanCale& span);

  int32_t m_webId = 0;
  int32_t m_routeId = 0;
  int32_t m_lastNumber = 0;
  uint64_t m_generation = 0;
  bool m_holding = false;
  Records m_inflows;
  Records m_outflows;
  Sum m_upRouteIn;
  Sum m_upRouteOut;
  bool m_upperListed = false;
  dw::IdList m_upper;
  // The web's route connections (the routes flowing into each), built once per web (m_webId's).
  bool m_connected = false;
  dw::IdListMap m_connections;
};

}  // namespace dw::solver
