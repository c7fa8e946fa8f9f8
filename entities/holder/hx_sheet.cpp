/*
 * Layouts start from InitFields and take their members through Copy, which assigns the area list
 * as bare pointers, so copied layouts point at the same areas.
 */
#include "entities/holder/hx_sheet.h"

DW_IMPLEMENT_DYNAMIC(CHxSheetArea, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CHxSheetArang, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxSheetfig, CHxObject)

#include "entities/generated/hx_sheet_arang_fields.inc"

CHxSheetArang::CHxSheetArang(const CHxSheetArang& other) : CHxObject() {
  InitFields();
  CHxSheetArang::Copy(static_cast<const CHxObject*>(&other));
}

CHxSheetArang::CHxSheetArang(CSheetarang* record) : CHxObject() {
  InitFields();
  CHxObject::Copy(static_cast<CPipeObject*>(record));
}

void CHxSheetArang::Initialize() { InitFields(); }

void CHxSheetArang::Initialize(const dw::CAttributeMap& map) {
  // Resetting first keeps values of a previously read record from showing through when the map is
  // read.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxSheetArang::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxSheetArang::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxSheetArang* layout = dynamic_cast<const CHxSheetArang*>(other);
  // For null or another kind of wrapper the cast yields null, and the copy ends with the base
  // part.
  if (!layout || layout == this) return;
  CopyFields(*layout);
  SetProject(layout->m_project);
  // Areas listed here before are dropped without being freed.
  SetSheetAreaList(layout->m_areas);
}

int CHxSheetArang::IsEqual(const CHxObject* other) const {
  const CHxSheetArang* layout = dynamic_cast<const CHxSheetArang*>(other);
  return layout && EqualBase(*layout) && EqualFields(*layout) ? 1 : 0;
}

void CHxSheetArang::ClearSheetAreaList() {
  // An area listed twice would be deleted twice, so each may appear only once.
  for (CHxSheetArea* area : m_areas) delete area;
  m_areas.clear();
}

CHxSheetfig& CHxSheetfig::operator=(const CHxSheetfig& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  m_record = other.m_record;
  m_items = other.m_items;
  return *this;
}
