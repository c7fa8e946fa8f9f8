#pragma once
// _DIVUNIINFO: what one division or connection of routes or spans created, changed, moved and
// took out of use. The caller owns it and passes it by pointer to CProSimEx::DivideRoute,
// ConnectRoute, DivideSpan and ConnectSpan; it holds ids only (0 means none), so it stays valid
// whatever the store does afterwards. The lists keep the order in which the operation appended
// to them. The main program and the engine compile this one declaration.
//
// After a true result the caller deletes the route lDelRouteID and every span of lstDelSpan
// itself; a false result leaves the record's content undefined.
#include <cstdint>

#include "keeper/store/store_types.h"

struct _DIVUNIINFO {
  int32_t lNewRouteID = 0;   // DivideRoute: the route made for the downstream part
  int32_t lDelRouteID = 0;   // ConnectRoute: the route merged into the kept one
  int32_t lNewSpanID = 0;    // DivideSpan: the span made for the downstream piece
  dw::IdList lstDelSpan;     // ConnectSpan: the absorbed spans, in flow order
  int32_t lNewNodeID = 0;    // DivideSpan: the node at the division point
  dw::IdList lstDelNode;     // ConnectSpan: the nodes at which the absorbed spans began
  dw::IdList lstDelAreaSet;  // area sets taken out of use
  dw::IdList lstAddAreaSet;  // area sets made by merging
  dw::IdList lstUpAreaSet;   // area sets whose values changed
  dw::IdList lstUpNode;      // nodes whose "order" changed
  dw::IdList lstUpSpan;      // spans whose attributes changed
  dw::IdList lstUpRoute;     // routes whose attributes changed
  dw::IdList lstUpIntPos;    // intersection points renumbered on their route
  dw::IdList lstUpGlch;      // ground-level change points renumbered on their route
  dw::IdList lstUpLateral;   // laterals renumbered on their route
  dw::IdList lstUpAreaInq;   // area inflows whose span number changed
  dw::IdList lstUpAreaOutq;  // area outflows whose span number changed
  dw::IdList lstUpFixInq;    // fixed inflows whose span number changed
  dw::IdList lstUpMountInq;  // mountain inflows whose span number changed
  dw::IdList lstUpOutq;      // fixed outflows whose span number changed
  dw::IdList lstMoveSpan;    // spans that now belong to another route
  dw::IdList lstMoveIntPos;  // intersection points moved or re-measured along their route
  dw::IdList lstMoveGlch;    // ground-level change points moved or re-measured
  dw::IdList lstMoveLateral;  // laterals moved or re-measured
  dw::IdList lstMoveAreaInq;  // area inflows moved to another route
  dw::IdList lstMoveAreaOutq;  // area outflows moved to another route
  dw::IdList lstMoveFixInq;    // fixed inflows moved to another route
  dw::IdList lstMoveMountInq;  // mountain inflows moved to another route
  dw::IdList lstMoveOutq;      // fixed outflows moved to another route
};
