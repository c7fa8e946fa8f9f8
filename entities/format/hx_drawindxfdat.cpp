/*
 * Carries an inserted figure between its record's attributes, the wrapper's fields and a key/value
 * list, with the base's share handled before the generated field routines.
 */
#include "entities/format/hx_drawindxfdat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawindxfdat, CHxDrawBase)

#include "entities/generated/hx_drawindxfdat_fields.inc"

CHxDrawindxfdat::CHxDrawindxfdat(const CHxDrawindxfdat& other) : CHxDrawBase() {
  Initialize();
  Copy(&other);
}

CHxDrawindxfdat::CHxDrawindxfdat(CDrawindxfdat* record) : CHxDrawBase(record) { Initialize(record->GetSubAttribute()); }

void CHxDrawindxfdat::Initialize() {
  ClearBase();
  InitFields();
}

void CHxDrawindxfdat::Initialize(const dw::CAttributeMap& map) {
  // Without the reset, a wrapper read a second time would keep earlier values for keys that the
  // new map lacks.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxDrawindxfdat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxDrawindxfdat::Copy(const CHxObject* other) {
  if (!other || other == this) return;
  // The grid may hand any row wrapper; only an inserted figure has these fields to give.
  CHxObject::Copy(other);
  if (const auto* same = dynamic_cast<const CHxDrawindxfdat*>(other)) CopyFields(*same);
}

int CHxDrawindxfdat::IsEqual(const CHxObject* other) const {
  const auto* same = dynamic_cast<const CHxDrawindxfdat*>(other);
  // The cast result is tested first, so null gives 0 before anything is dereferenced.
  return same && EqualBase(*same) && EqualFields(*same) ? 1 : 0;
}
