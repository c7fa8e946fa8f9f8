/*
 * Moves a drawing format's settings between an attribute map, typed members and a list of
 * key/value pairs, and copies and compares them. The format, its lower leader block and that
 * block's text and section parts each have field functions (InitFields, ReadFields, WriteFields,
 * CopyFields, EqualFields) for their own keys, and the methods here run them in order and pass the
 * call down to the next level. Reading sets defaults first and then lays the map over them.
 */
#include "entities/format/hx_draw_formdat.h"

#include <algorithm>

DW_IMPLEMENT_DYNAMIC(CHxDrawFormdat, CHxObject)

#include "entities/generated/hx_draw_formdat_fields.inc"
#include "entities/generated/hx_ldr_lower_fields.inc"
#include "entities/generated/hx_ldr_section_fields.inc"
#include "entities/generated/hx_ldr_text_fields.inc"

// ---- Lower leader block ---------------------------------------------------------------------

void CHxDrawFormdat::CLdrLowerData::CLdrTextData::Initialize(const dw::CAttributeMap& map) {
  // Without this reset, a key missing from the map would leave the value of an earlier read in
  // place.
  Initialize();
  ReadFields(map);
}

CHxDrawFormdat::CLdrLowerData::CLdrTextData& CHxDrawFormdat::CLdrLowerData::CLdrTextData::Copy(
    const CLdrTextData& other) {
  if (&other != this) CopyFields(other);
  return *this;
}

int32_t CHxDrawFormdat::CLdrLowerData::CLdrTextData::GetLleadtxtorder(int index) const {
  switch (index) {
    case 1:
      return m_lleadtxtorder2;
    case 2:
      return m_lleadtxtorder3;
    default:
      return m_lleadtxtorder1;
  }
}

// Only the index is checked here, and the 1 to 3 limit on the value rests with the three setters.
// Index 3 changes nothing, although reading index 3 gives entry 0.
void CHxDrawFormdat::CLdrLowerData::CLdrTextData::SetLleadtxtorder(int index, int32_t value) {
  switch (index) {
    case 0:
      SetLleadtxtorder1(value);
      break;
    case 1:
      SetLleadtxtorder2(value);
      break;
    case 2:
      SetLleadtxtorder3(value);
      break;
    default:
      break;
  }
}

void CHxDrawFormdat::CLdrLowerData::CLdrSectionData::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadFields(map);
}

CHxDrawFormdat::CLdrLowerData::CLdrSectionData& CHxDrawFormdat::CLdrLowerData::CLdrSectionData::Copy(
    const CLdrSectionData& other) {
  if (&other != this) CopyFields(other);
  return *this;
}

void CHxDrawFormdat::CLdrLowerData::Initialize() {
  InitFields();
  m_text.Initialize();
  m_section.Initialize();
}

void CHxDrawFormdat::CLdrLowerData::Initialize(const dw::CAttributeMap& map) {
  // InitFields is enough here, because the two parts reset themselves in their own Initialize(map)
  // below.
  InitFields();
  ReadFields(map);
  m_text.Initialize(map);
  m_section.Initialize(map);
}

void CHxDrawFormdat::CLdrLowerData::GetSubAttrib(std::vector<CKeyValue>& list) const {
  WriteFields(list);
  m_text.GetSubAttrib(list);
  m_section.GetSubAttrib(list);
}

CHxDrawFormdat::CLdrLowerData& CHxDrawFormdat::CLdrLowerData::Copy(const CLdrLowerData& other) {
  if (&other == this) return *this;
  CopyFields(other);
  m_text.Copy(other.m_text);
  m_section.Copy(other.m_section);
  return *this;
}

void CHxDrawFormdat::CLdrLowerData::Copy(const CHxObject* object) {
  if (const auto* format = dynamic_cast<const CHxDrawFormdat*>(object))
    Copy(format->m_ldrLower);
  else
    Initialize();
}

void CHxDrawFormdat::CLdrLowerData::CLdrTextData::Copy(const CHxObject* object) {
  if (const auto* format = dynamic_cast<const CHxDrawFormdat*>(object))
    Copy(format->m_ldrLower.m_text);
  else
    Initialize();
}

void CHxDrawFormdat::CLdrLowerData::CLdrSectionData::Copy(const CHxObject* object) {
  if (const auto* format = dynamic_cast<const CHxDrawFormdat*>(object))
    Copy(format->m_ldrLower.m_section);
  else
    Initialize();
}

bool CHxDrawFormdat::CLdrLowerData::IsEqual(const CLdrLowerData& other) const {
  return EqualFields(other) && m_text.IsEqual(other.m_text) && m_section.IsEqual(other.m_section);
}

// ---- Drawing format -------------------------------------------------------------------------

CHxDrawFormdat::CHxDrawFormdat(const CHxDrawFormdat& other) : CHxObject() { Copy(&other); }

// The base binds the record first, then its attributes are read; the record is dereferenced here,
// so null is not allowed.
CHxDrawFormdat::CHxDrawFormdat(CDrawformdat* record) : CHxObject(record) { Initialize(record->GetSubAttribute()); }

void CHxDrawFormdat::Initialize() {
  ClearBase();
  InitFields();
  m_rtableFormat.Initialize();
  m_mleadFormat.Initialize();
  m_ldrLower.Initialize();
  m_version = VERSION_CURRENT;
}

void CHxDrawFormdat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
  // Must follow Initialize(), which sets version 7 and would overwrite the derived one.
  m_version = DeriveVersion(map);
  m_ldrLower.Initialize(map);
}

// Each generation of the format added keys; the first missing one tells which generation wrote
// the map. The rules apply in the order their keys are written, so a later one acts on the
// result of the earlier ones: "lvlmkgap1draw" overrides what "openpipetop" gave, and a present
// "lvlmkgap1draw" yields 6, which is why a map this class wrote reads back as 6, not 7.
CHxDrawFormdat::OBJECT_VERSION CHxDrawFormdat::DeriveVersion(const dw::CAttributeMap& map) {
  int32_t version = VERSION_CURRENT;
  if (!map.Contains(L"openpipetop")) version = VERSION_0;
  if (map.Contains(L"lvlmkgap1draw")) version = VERSION_6;
  // The minimum can only lower the version. A map with "lvlmkgap1draw" that lacks "ileadmargl" and
  // "mleadrfracex" goes 6, 1, 1, and one that lacks only "mleadrfracex" goes 6, 2. An empty map
  // stays at 0.
  for (const wchar_t* key : {L"lvlmemotxbase", L"ileadmargl", L"ileadmarla"})
    if (!map.Contains(key)) version = std::min<int32_t>(version, VERSION_1);
  for (const wchar_t* key : {L"rtablerfracex", L"mleadrfracex", L"lleadrfracex"})
    if (!map.Contains(key)) version = std::min<int32_t>(version, VERSION_2);
  return static_cast<OBJECT_VERSION>(version);
}

void CHxDrawFormdat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
  m_ldrLower.GetSubAttrib(list);
}

void CHxDrawFormdat::Copy(const CHxObject* other) {
  const CHxDrawFormdat* format = dynamic_cast<const CHxDrawFormdat*>(other);
  if (!format) {
    // A null pointer also ends here. The members that Initialize() skips keep this object's
    // earlier values.
    Initialize();
    return;
  }
  if (format == this) return;
  CHxObject::Copy(other);
  CopyFields(*format);  // the route-number formats' members are rows of the table
  m_ldrLower.Copy(format->m_ldrLower);
  m_version = format->m_version;
}

int CHxDrawFormdat::IsEqual(const CHxObject* other) const {
  // Taking any wrapper as a format would read past a smaller object.
  const CHxDrawFormdat* format = dynamic_cast<const CHxDrawFormdat*>(other);
  if (!format || !EqualBase(*format)) return 0;
  return IsEqualAttribute(*format) ? 1 : 0;
}

bool CHxDrawFormdat::IsEqualAttribute(const CHxDrawFormdat& other) const {
  // The block compares exactly: a double off by 0.000001 there makes the formats unequal, while
  // EqualFields accepts that difference outside its five exact keys.
  return EqualFields(other) && m_ldrLower.IsEqual(other.m_ldrLower);
}
