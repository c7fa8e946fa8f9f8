#include "entities/network/hx_node.h"

DW_IMPLEMENT_DYNAMIC(CHxNode, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxManhole, CHxObject)

#include "entities/generated/hx_manhole_fields.inc"
#include "entities/generated/hx_node_fields.inc"

// ---- CHxNode --------------------------------------------------------------------------------

CHxNode::CHxNode(const CHxNode& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); }

CHxNode::CHxNode(CNode* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }

void CHxNode::Initialize() {
  ClearBase();
  InitFields();
}

void CHxNode::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxNode::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxNode::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxNode* node = dynamic_cast<const CHxNode*>(other);
  if (node && node != this) CopyFields(*node);
}

int CHxNode::IsEqual(const CHxObject* other) const {
  const CHxNode* node = dynamic_cast<const CHxNode*>(other);
  return node && EqualBase(*node) && EqualFields(*node) ? 1 : 0;
}

stTRANSFORMEDSUBATTRIB CHxNode::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) {
  stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);
  ApplyDisplayRow(DisplayTable(), result, values);
  return result;
}

std::wstring CHxNode::GetNdtypeString(int32_t index) {
  static const std::vector<std::wstring> list = dw::EntityValueList(2006);
  return dw::ValueListItem(list, index);
}

// ---- CHxManhole -----------------------------------------------------------------------------

CHxManhole::CHxManhole(const CHxManhole& other) : CHxObject() {
  CopyRow(other);
  m_manholeObject = other.m_manholeObject;
}

void CHxManhole::operator=(const CHxManhole& other) {
  if (this != &other) CopyRow(other);
}

void CHxManhole::CopyRow(const CHxManhole& other) {
  m_manholeObjectId = other.m_manholeObjectId;
  m_rowOrder = other.m_rowOrder;
  CopyFields(other);
}

void CHxManhole::Initialize(const dw::CAttributeMap& map) { ReadFields(map); }
