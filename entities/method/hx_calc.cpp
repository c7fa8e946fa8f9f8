/*
 * Clears, reads, copies and compares the method wrappers and the small value classes beside them.
 * In the CHxCalc family a class handles its own fields and hands the rest to its base, using
 * dynamic_cast to see how much it shares with the other object. Records are held as plain
 * pointers, so a copy refers to the same record as its source and nothing here frees one.
 */
#include "entities/method/hx_calc.h"

DW_IMPLEMENT_DYNAMIC(CHxCalc, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxCombi, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxCalcFig, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxDrawfig, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxAidData, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxChikamai, CHxObject)

#include "entities/generated/hx_calc_fields.inc"
#include "entities/generated/hx_combi_fields.inc"

// ---- CHxCalc --------------------------------------------------------------------------------

CHxCalc::CHxCalc(const CHxCalc& other) : CHxObject() { CopyCalc(other); }

CHxCalc::CHxCalc(CPipeObject* record) : CHxObject() { CHxCalc::Copy(record); }

void CHxCalc::Initialize() {
  ClearBase();
  m_data = nullptr;
  InitFields();
}

void CHxCalc::CopyCalc(const CHxCalc& other) {
  // Naming CHxObject switches off virtual dispatch: a plain Copy(&other) would come back through
  // CHxCalc::Copy to this method without end.
  CHxObject::Copy(&other);
  CopyFields(other);
  m_data = other.m_data;
}

bool CHxCalc::EqualCalc(const CHxCalc& other) const {
  // Data is compared by address, so two records with equal contents still make the methods differ.
  return EqualBase(other) && EqualFields(other) && m_data == other.m_data;
}

void CHxCalc::Copy(const CHxObject* other) {
  const CHxCalc* calc = dynamic_cast<const CHxCalc*>(other);
  if (!calc) {
    CHxObject::Copy(other);
    return;
  }
  if (calc != this) CopyCalc(*calc);
}

int CHxCalc::IsEqual(const CHxObject* other) const {
  const CHxCalc* calc = dynamic_cast<const CHxCalc*>(other);
  return calc && EqualCalc(*calc) ? 1 : 0;
}

// ---- CHxCombi -------------------------------------------------------------------------------

CHxCombi::CHxCombi(const CHxCombi& other) : CHxCalc() { CHxCombi::Copy(static_cast<const CHxObject*>(&other)); }

// The record is copied in the body, when the object already counts as a CHxCombi, so virtual calls
// made by the base copy reach the overrides here; from the CHxCalc constructor they would not.
CHxCombi::CHxCombi(CCombi* record) : CHxCalc() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }

void CHxCombi::Initialize() {
  CHxCalc::Initialize();
  InitFields();
}

void CHxCombi::Initialize(const dw::CAttributeMap& map) {
  // Clearing comes first so that a key absent from the map leaves the reset value, not one from an
  // earlier read.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxCombi::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxCombi::Copy(const CHxObject* other) {
  CHxCalc::Copy(other);
  const CHxCombi* combi = dynamic_cast<const CHxCombi*>(other);
  // After a copy from another kind of method, the CHxCombi fields keep their old values.
  if (combi && combi != this) CopyFields(*combi);
}

int CHxCombi::IsEqual(const CHxObject* other) const {
  const CHxCombi* combi = dynamic_cast<const CHxCombi*>(other);
  return combi && CHxCalc::IsEqual(other) && EqualFields(*combi) ? 1 : 0;
}

// ---- digit settings -------------------------------------------------------------------------

CHxCalcFig& CHxCalcFig::operator=(const CHxCalcFig& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  m_record = other.m_record;
  m_items = other.m_items;
  m_cfslfig = other.m_cfslfig;
  m_cfslmode = other.m_cfslmode;
  return *this;
}

CHxDrawfig::CHxDrawfig(const CHxDrawfig& other) : CHxObject(), m_record(other.m_record), m_items(other.m_items) {}

CHxDrawfig& CHxDrawfig::operator=(const CHxDrawfig& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  m_record = other.m_record;
  m_items = other.m_items;
  return *this;
}

// ---- CHxAidData, CHxChikamai ----------------------------------------------------------------

void CHxAidData::operator=(const CHxAidData& other) {
  m_aidFlag = other.m_aidFlag;
  m_aidInAreaFlag = other.m_aidInAreaFlag;
  m_aidFai = other.m_aidFai;
  m_aidQr = other.m_aidQr;
  m_aidArea = other.m_aidArea;
}

CHxChikamai::CHxChikamai(const CHxChikamai& other)
    : CHxObject(other), m_intPos(other.m_intPos), m_inters(other.m_inters) {}

const CHxChikamai& CHxChikamai::operator=(const CHxChikamai& other) {
  Copy(other);
  return *this;
}

// An overload, not an override: a copy made through a CHxObject pointer does not come here.
void CHxChikamai::Copy(const CHxChikamai& other) {
  if (this == &other) return;
  m_intPos.Copy(static_cast<const CHxObject*>(&other.m_intPos));
  m_inters.Copy(static_cast<const CHxObject*>(&other.m_inters));
}

void CHxChikamai::Initialize(const dw::CAttributeMap& intPos, const dw::CAttributeMap& inters) {
  m_intPos.Initialize(intPos);
  m_inters.Initialize(inters);
}

// The id lives in the intersection point, where GetRouteid reads it back; the result is 1 for any
// id.
int CHxChikamai::SetRouteid(int32_t id) {
  m_intPos.SetObj1id(id);
  return 1;
}
