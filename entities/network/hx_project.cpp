#include "entities/network/hx_project.h"

DW_IMPLEMENT_DYNAMIC(CHxProject, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxProfileArea, CHxObject)

#include "entities/generated/hx_project_fields.inc"

// ---- CHxProject -----------------------------------------------------------------------------

CHxProject::CHxProject(const CHxProject& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxProject::CHxProject(CProject* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxProject::Initialize() {
  ClearBase();
  InitFields();
}

void CHxProject::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxProject::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxProject::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxProject* project = dynamic_cast<const CHxProject*>(other);
  if (project && project != this) CopyFields(*project);
}

int CHxProject::IsEqual(const CHxObject* other) const {
  const CHxProject* project = dynamic_cast<const CHxProject*>(other);
  return project && EqualBase(*project) && EqualFields(*project) ? 1 : 0;
}

stTRANSFORMEDSUBATTRIB CHxProject::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);
  ApplyDisplayRow(DisplayTable(), result, values);
  return result;
}

// ---- CHxProfileArea -------------------------------------------------------------------------

CHxProfileArea::CHxProfileArea(const CHxProfileArea& other) : CHxObject() { Copy(other); }

CHxProfileArea& CHxProfileArea::operator=(const CHxProfileArea& other) {
  CHxObject::Copy(static_cast<const CHxObject*>(&other));
  return Copy(other);
}

CHxProfileArea& CHxProfileArea::Copy(const CHxProfileArea& other) {
  m_areaId = other.m_areaId;
  m_areaOrder = other.m_areaOrder;
  m_pareawebid = other.m_pareawebid;
  m_pareastrouteid = other.m_pareastrouteid;
  m_pareaendrouteid = other.m_pareaendrouteid;
  m_pareastroute = other.m_pareastroute;
  m_pareaendroute = other.m_pareaendroute;
  return *this;
}

void CHxProfileArea::Initialize(const dw::CAttributeMap& map) {
  if (const auto text = dw::LookupText(map, L"pareawebid")) m_pareawebid = dw::HxReadInt(*text);
  if (const auto text = dw::LookupText(map, L"pareastrouteid")) m_pareastrouteid = dw::HxReadInt(*text);
  if (const auto text = dw::LookupText(map, L"pareaendrouteid")) m_pareaendrouteid = dw::HxReadInt(*text);
  m_pareastroute.clear();
  m_pareaendroute.clear();
}
