#include "entities/method/hx_sewage.h"

DW_IMPLEMENT_DYNAMIC(CHxSv, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxSvperarea, CHxSv)
DW_IMPLEMENT_DYNAMIC(CHxSvperpopula, CHxSv)
DW_IMPLEMENT_DYNAMIC(CHxSvyokohama, CHxSv)
DW_IMPLEMENT_DYNAMIC(CHxRural, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxRatioset, CHxObject)

#include "entities/generated/hx_ratioset_fields.inc"
#include "entities/generated/hx_rural_fields.inc"
#include "entities/generated/hx_sv_fields.inc"
#include "entities/generated/hx_svperarea_fields.inc"
#include "entities/generated/hx_svperpopula_fields.inc"
#include "entities/generated/hx_svyokohama_fields.inc"

// ---- CHxSv ----------------------------------------------------------------------------------

CHxSv::CHxSv(const CHxSv& other) : CHxCalc() { CHxSv::Copy(static_cast<const CHxObject*>(&other)); }

CHxSv::CHxSv(CPipeObject* record) : CHxCalc() { CHxObject::Copy(record); }

void CHxSv::Initialize() {
  CHxCalc::Initialize();
  InitFields();
}

void CHxSv::Copy(const CHxObject* other) {
  CHxCalc::Copy(other);
  const CHxSv* sv = dynamic_cast<const CHxSv*>(other);
  if (sv && sv != this) CopyFields(*sv);
}

int CHxSv::IsEqual(const CHxObject* other) const {
  const CHxSv* sv = dynamic_cast<const CHxSv*>(other);
  return sv && CHxCalc::IsEqual(other) && EqualFields(*sv) ? 1 : 0;
}

DW_HX_KIND_DEFINITIONS(CHxSvperarea, CSvperarea, CHxSv)
DW_HX_KIND_DEFINITIONS(CHxSvperpopula, CSvperpopula, CHxSv)
DW_HX_KIND_DEFINITIONS(CHxSvyokohama, CSvyokohama, CHxSv)
DW_HX_KIND_DEFINITIONS(CHxRural, CRural, CHxCalc)

// ---- CHxRatioset ----------------------------------------------------------------------------

CHxRatioset::CHxRatioset(const CHxRatioset& other) : CHxObject() {
  CHxRatioset::Copy(static_cast<const CHxObject*>(&other));
}

CHxRatioset::CHxRatioset(CRaitoSet* record) : CHxObject() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }

void CHxRatioset::Initialize() {
  ClearBase();
  InitFields();
}

void CHxRatioset::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxRatioset::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxRatioset::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxRatioset* set = dynamic_cast<const CHxRatioset*>(other);
  if (set && set != this) CopyFields(*set);
}

int CHxRatioset::IsEqual(const CHxObject* other) const {
  const CHxRatioset* set = dynamic_cast<const CHxRatioset*>(other);
  return set && EqualBase(*set) && EqualFields(*set) ? 1 : 0;
}
