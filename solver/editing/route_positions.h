#pragma once
// Puts the span-id form of every object attached to the routes back in step with its span
// number and distance, the form the editing operations change: the span id and the distance from
// that span's upper end, as a load would resolve them ("0" for a position the route no longer
// holds). Crossings, change points, laterals and vacuum laterals by their positions; inflows and
// outflows numbered by span by their span number. Spans of `leaving` (absorbed ones the caller
// is about to delete) are no part of their route; a route whose other spans form no single chain
// is left as it is.
#include <cstdint>

#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw::solver {

void RestoreSpanIdPositions(CObjectManager& store, const dw::IdList& routeIds, const dw::IdList& leaving = {});

// The web a route belongs to, 0 for no store or an unknown route.
int32_t WebOfRoute(CObjectManager* store, int32_t routeId);

}  // namespace dw::solver
