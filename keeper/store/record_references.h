#pragma once
// Which references of a kind the store indexes its records by (reference_index.h): the questions
// the network queries ask per span. A kind not listed here has no index.
#include <cstdint>

#include "records/kinds/record_classes.h"

namespace dw {

// The reference slots of the indexed kinds.
enum SpanReference : int { kSpanRoute = 0, kSpanUpperNode = 1, kSpanLowerNode = 2 };
enum RouteReference : int { kRouteWeb = 0, kRouteConnect = 1 };
enum IntPosReference : int { kIntPosObject1 = 0, kIntPosObject2 = 1 };
// Kinds with one reference index it as slot 0.
inline constexpr int kOwner = 0;

template <class T>
struct RecordReferences {
  static constexpr int kSlots = 0;
  static int32_t Read(const CPipeObject&, int) { return 0; }
};

template <>
struct RecordReferences<CSpan> {
  static constexpr int kSlots = 3;
  static int32_t Read(const CPipeObject& record, int slot) {
    const auto& span = static_cast<const CSpan&>(record);
    const uint32_t id = slot == kSpanRoute       ? span.GetRouteId()
                        : slot == kSpanUpperNode ? span.GetUpperNodeId()
                                                 : span.GetLowerNodeId();
    return static_cast<int32_t>(id);
  }
};

template <>
struct RecordReferences<CRoute> {
  static constexpr int kSlots = 2;
  static int32_t Read(const CPipeObject& record, int slot) {
    const auto& route = static_cast<const CRoute&>(record);
    return static_cast<int32_t>(slot == kRouteWeb ? route.GetWebId() : route.GetConnectId());
  }
};

template <>
struct RecordReferences<CIntPos> {
  static constexpr int kSlots = 2;
  static int32_t Read(const CPipeObject& record, int slot) {
    const auto& point = static_cast<const CIntPos&>(record);
    return static_cast<int32_t>(slot == kIntPosObject1 ? point.GetObj1Id() : point.GetObj2Id());
  }
};

#define DW_KEEPER_OWNER_REFERENCE(Cls, Get)                                                          \
  template <>                                                                                        \
  struct RecordReferences<Cls> {                                                                     \
    static constexpr int kSlots = 1;                                                                 \
    static int32_t Read(const CPipeObject& record, int) {                                            \
      return static_cast<int32_t>(static_cast<const Cls&>(record).Get());                            \
    }                                                                                                \
  };
// By span.
DW_KEEPER_OWNER_REFERENCE(CAreaSet, GetSpanId)
DW_KEEPER_OWNER_REFERENCE(CAreatset, GetSpanId)
// By route: inflows, outflows, change points, house connections, vacuum connections.
DW_KEEPER_OWNER_REFERENCE(CAreaInq, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CAreaOutq, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CFixInq, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CMountInq, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(COutq, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CGlChange, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CLateral, GetRouteId)
DW_KEEPER_OWNER_REFERENCE(CVjoint, GetRouteId)
// By node.
DW_KEEPER_OWNER_REFERENCE(CIcpInq, GetNodeID)
DW_KEEPER_OWNER_REFERENCE(CNodeunit, GetNodeId)
// By the inflow or outflow they belong to.
DW_KEEPER_OWNER_REFERENCE(CInareaset, GetAreaInqId)
DW_KEEPER_OWNER_REFERENCE(COutareaset, GetAreaOutqId)
// By the object they belong to.
DW_KEEPER_OWNER_REFERENCE(CGeometry, GetGmobjId)
// By web: the per-web settings, asked for each web as a project opens (a city's thousands).
DW_KEEPER_OWNER_REFERENCE(CCalcfig, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CDrawfig, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CSheetfig, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CSpdxfin, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CDrawbelttx, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CRetainauto, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CTimberauto, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CFounsecauto, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CFouncovauto, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CDivideSpanRec, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CSubSecRec, GetWebId)
DW_KEEPER_OWNER_REFERENCE(CAttuser, GetAboxId)
#undef DW_KEEPER_OWNER_REFERENCE

}  // namespace dw
