/*
 * Both ways of copying a row go through CopyMembers, so a new member must be added there or copies
 * silently lose it.
 */
#include "entities/holder/hx_route_calc_data.h"

DW_IMPLEMENT_DYNAMIC(CHxRouteCalcData, CHxObject)

CHxRouteCalcData::CHxRouteCalcData(const CHxRouteCalcData& other) : CHxObject() { CopyMembers(other); }

CHxRouteCalcData& CHxRouteCalcData::operator=(const CHxRouteCalcData& other) {
  if (this == &other) return *this;
  // Brings over the base part, which CopyMembers leaves alone; m_rowOrder is separate from the
  // base's order and follows below.
  Copy(static_cast<const CHxObject*>(&other));
  CopyMembers(other);
  return *this;
}

void CHxRouteCalcData::CopyMembers(const CHxRouteCalcData& other) {
  m_span = other.m_span;
  m_addSpans = other.m_addSpans;
  m_rowOrder = other.m_rowOrder;
  m_routeName = other.m_routeName;
  m_spcvType = other.m_spcvType;
  m_spvelocType = other.m_spvelocType;
  m_simType = other.m_simType;
  m_jointType = other.m_jointType;
  m_spwaterLevel = other.m_spwaterLevel;
  m_calcStylename = other.m_calcStylename;
  m_rtpeneconi = other.m_rtpeneconi;
  m_rtpeneconh = other.m_rtpeneconh;
  m_rtglmode = other.m_rtglmode;
}
