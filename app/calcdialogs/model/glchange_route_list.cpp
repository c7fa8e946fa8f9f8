// The route lists of the two change-point dialogs: a range of route numbers resolved to ordered
// route ids.
#include "app/calcdialogs/model/glchange_route_list.h"

#include <algorithm>

#include "keeper/store/object_manager.h"

namespace dw::calcdlg {

bool ResolveGlchangeRange(const CObjectManager& store, int32_t webId, const std::wstring& lower,
                          const std::wstring& upper, IdList& routes) {
  routes.clear();
  // A web without routes counts as a failure, not as an empty range.
  if (lower.empty() && upper.empty()) return store.GetRouteIdList(webId, routes) && !routes.empty();
  if (lower.empty()) return false;  // an upper route alone names no range
  const int32_t lowerId = store.GetRouteIdFromRouteNum(lower, webId);
  if (lowerId == 0) return false;
  if (upper.empty()) {
    // The web's routes are the candidates among which the upstream search looks.
    IdList all;
    store.GetRouteIdList(webId, all);
    IdList upstream;
    store.GetConnectRouteUpperAll(lowerId, all, upstream);
    // The lower route is put in front by hand and skipped in the search result, so it appears once
    // whether or not the search returns it.
    routes.push_back(lowerId);
    for (const int32_t id : upstream)
      if (id != lowerId) routes.push_back(id);
    return true;
  }
  const int32_t upperId = store.GetRouteIdFromRouteNum(upper, webId);
  if (upperId == 0) return false;
  // The ids go in as upper, then lower, the reverse of this function's own parameters.
  return store.GetRouteIdListFromTo(upperId, lowerId, webId, routes) && !routes.empty();
}

bool BuildGlchangeRouteList(const CObjectManager& store, int32_t webId, const std::wstring& lower,
                            const std::wstring& upper, int32_t searchOrder, int32_t direction, IdList& routes) {
  routes.clear();
  // The unordered range stays in a local list, because the sorts read one list and fill another.
  IdList range;
  if (!ResolveGlchangeRange(store, webId, lower, upper, range)) return false;
  // Only 1 means lower to upper; other values run from upper to lower. In the same way a search
  // order other than 0 selects the branch search.
  const bool upward = direction == 1;
  if (searchOrder == 0)
    return upward ? store.SortRouteMaxExtendLower(range, routes) : store.SortRouteMaxExtendUpper(range, routes);
  return upward ? store.SortRouteBranchLower(range, routes) : store.SortRouteBranchUpper(range, routes);
}

GlchangeOkResult CGlchangeAutoData::OnOK(const CObjectManager& store, int32_t webId) {
  // Written as a negated comparison so that a NaN interval also keeps the dialog open.
  if (!(interval > 0.0f)) return GlchangeOkResult::kStayOpen;
  return BuildGlchangeRouteList(store, webId, lower, upper, searchOrder, direction, routes) ? GlchangeOkResult::kOk
                                                                                            : GlchangeOkResult::kCancel;
}

// Has no interval to check, so this dialog never answers kStayOpen.
GlchangeOkResult CGlchangeReNumberData::OnOK(const CObjectManager& store, int32_t webId) {
  return BuildGlchangeRouteList(store, webId, lower, upper, searchOrder, direction, routes) ? GlchangeOkResult::kOk
                                                                                            : GlchangeOkResult::kCancel;
}

}  // namespace dw::calcdlg
