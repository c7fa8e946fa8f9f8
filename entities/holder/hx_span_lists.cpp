/*
 * Both assignments pass the base part through Copy and then their own members, returning early on
 * self-assignment.
 */
#include "entities/holder/hx_span_lists.h"

DW_IMPLEMENT_DYNAMIC(CHxSubnum, CHxObject)
DW_IMPLEMENT_DYNAMIC(CSpanDivData, CHxObject)
DW_IMPLEMENT_DYNAMIC(CSubSectData, CHxObject)
DW_IMPLEMENT_DYNAMIC(CStairsData, CHxObject)

#include "entities/generated/hx_spdxfin_fields.inc"

CHxSpdxfin& CHxSpdxfin::operator=(const CHxSpdxfin& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  CopyFields(other);
  return *this;
}

CHxSubnum& CHxSubnum::operator=(const CHxSubnum& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  // Only the pointer is copied, so both holders refer to one route record, which must outlive
  // their use of it.
  m_route = other.m_route;
  m_subOrder = other.m_subOrder;
  m_routenum = other.m_routenum;
  m_subnum = other.m_subnum;
  return *this;
}
