/*
 * Fills an inserted text from a record's attributes, lists it as key/value pairs, and copies and
 * compares it, taking the base words first and the generated fields second.
 */
#include "entities/format/hx_drawintextdat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawintextdat, CHxDrawBase)

#include "entities/generated/hx_drawintextdat_fields.inc"

CHxDrawintextdat::CHxDrawintextdat(const CHxDrawintextdat& other) : CHxDrawBase() {
  Initialize();
  Copy(&other);
}

// The record must not be null, as its attributes are read at once. Inside a constructor the
// virtual Initialize() resolves to this class's version.
CHxDrawintextdat::CHxDrawintextdat(CDrawintextdat* record) : CHxDrawBase(record) { Initialize(record->GetSubAttribute()); }

void CHxDrawintextdat::Initialize() {
  ClearBase();
  InitFields();
}

void CHxDrawintextdat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxDrawintextdat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxDrawintextdat::Copy(const CHxObject* other) {
  // Null and self leave before the base is copied; another kind of wrapper passes and gives its
  // base words only.
  if (!other || other == this) return;
  // The grid may hand any row wrapper; only an inserted text has these fields to give.
  CHxObject::Copy(other);
  if (const auto* same = dynamic_cast<const CHxDrawintextdat*>(other)) CopyFields(*same);
}

int CHxDrawintextdat::IsEqual(const CHxObject* other) const {
  const auto* same = dynamic_cast<const CHxDrawintextdat*>(other);
  return same && EqualBase(*same) && EqualFields(*same) ? 1 : 0;
}
