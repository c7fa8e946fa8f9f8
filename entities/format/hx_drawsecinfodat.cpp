/*
 * Handles a section row as three groups of fields: common, extended and tail. The version, set
 * while reading from the presence of one key, decides whether the extended group takes part in
 * listing, copying and comparing; the other two groups take part at either version. The group
 * order is the same when reading and listing.
 */
#include "entities/format/hx_drawsecinfodat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawsecinfodat, CHxDrawBase)

#include "entities/generated/hx_drawsecinfodat_fields.inc"

CHxDrawsecinfodat::CHxDrawsecinfodat(const CHxDrawsecinfodat& other) : CHxDrawBase() { Copy(&other); }

CHxDrawsecinfodat::CHxDrawsecinfodat(CDrawsecinfodat* record) : CHxDrawBase(record) {
  Initialize(record->GetSubAttribute());
}

void CHxDrawsecinfodat::Initialize() {
  ClearBase();
  InitFields();
  m_version = VERSION_CURRENT;
}

void CHxDrawsecinfodat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
  if (map.Contains(L"dsidgcin")) {
    m_version = VERSION_CURRENT;
    // Must precede the fallback below, which tells a missing "dsidrtfraex" from a stored one by
    // the map and then overwrites the field.
    ReadFieldsExt(map);
    // Rows written before the extended fraction mode existed used the plain one.
    if (!map.Contains(L"dsidrtfraex")) m_dsidrtfraex = m_dsidrtfra;
  } else {
    m_version = VERSION_0;
  }
  ReadFieldsTail(map);
}

void CHxDrawsecinfodat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
  if (m_version > VERSION_0) WriteFieldsExt(list);
  WriteFieldsTail(list);
}

void CHxDrawsecinfodat::Copy(const CHxObject* other) {
  if (other == this) return;
  CHxObject::Copy(other);
  const CHxDrawsecinfodat* row = dynamic_cast<const CHxDrawsecinfodat*>(other);
  if (!row) return;
  CopyFields(*row);
  m_version = row->m_version;
  // After copying a version-0 row, this row's own extended values stay in memory, but
  // GetSubAttrib() no longer lists them because the version taken over is 0.
  if (row->m_version > VERSION_0) CopyFieldsExt(*row);
  CopyFieldsTail(*row);
}

int CHxDrawsecinfodat::IsEqual(const CHxObject* other) const {
  if (!EqualBase(*other)) return 0;
  const CHxDrawsecinfodat* row = dynamic_cast<const CHxDrawsecinfodat*>(other);
  if (!row || !EqualFields(*row)) return 0;
  if (row->m_version > VERSION_0 && !EqualFieldsExt(*row)) return 0;
  return EqualFieldsTail(*row) ? 1 : 0;
}

bool CHxDrawsecinfodat::IsNeedCodeZeroMhole(int32_t type) {
  return type == 1 || type == 4 || type == 6 || type == 7 || type == 22;
}

// Shares the kind list above, so a kind added there counts here as well.
bool CHxDrawsecinfodat::IsNeedCodeZeroMholeSumMode(int32_t type) { return IsNeedCodeZeroMhole(type); }
