#include "entities/network/hx_route.h"

#include "entities/base/hx_reference.h"

DW_IMPLEMENT_DYNAMIC(CHxRoute, CHxObject)

#include "entities/generated/hx_route_fields.inc"

CHxRoute::CHxRoute(const CHxRoute& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxRoute::CHxRoute(CRoute* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxRoute::Initialize() {
  ClearBase();
  InitFields();
  m_webid = 0;
  m_connectid = 0;
}

void CHxRoute::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxRoute::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxRoute::Flush(CPipeObject* record) const {
  dw::FlushWithReferences<CRoute>(*this, record, [this](CRoute& route) {
    route.SetWebId(static_cast<uint32_t>(m_webid));
    route.SetConnectId(static_cast<uint32_t>(m_connectid));
  });
}

void CHxRoute::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  dw::ReadReferences<CRoute>(record, [this](const CRoute& route) {
    m_webid = static_cast<int32_t>(route.GetWebId());
    m_connectid = static_cast<int32_t>(route.GetConnectId());
  });
}

void CHxRoute::Copy(const CHxObject* other) {
  // Another class may be smaller than a route: reading it as one would read past its end.
  const CHxRoute* route = dynamic_cast<const CHxRoute*>(other);
  if (!route || route == this) return;
  CHxObject::Copy(other);
  m_webid = route->m_webid;
  m_connectid = route->m_connectid;
  CopyFields(*route);
}

int CHxRoute::IsEqual(const CHxObject* other) const {
  const CHxRoute* route = dynamic_cast<const CHxRoute*>(other);
  if (!route || !EqualBase(*route)) return 0;
  if (m_webid != route->m_webid || m_connectid != route->m_connectid) return 0;
  return EqualFields(*route) ? 1 : 0;
}

stTRANSFORMEDSUBATTRIB CHxRoute::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);
  ApplyDisplayRow(DisplayTable(), result, values);
  return result;
}

std::wstring CHxRoute::GetRttypeString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2001);
  return dw::ValueListItem(list, index);
}

std::wstring CHxRoute::GetRtattribString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2002);
  return dw::ValueListItem(list, index);
}
