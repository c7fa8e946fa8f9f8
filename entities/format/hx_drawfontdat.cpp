/*
 * Moves a font's values between a record's attribute map, the wrapper's fields and a key/value
 * list. Reading resets the fields, overlays the map and dates the font by one key. The pitch an
 * older font lacks is not filled in while reading; the caller asks for it through UpConversion(),
 * with the format at hand.
 */
#include "entities/format/hx_drawfontdat.h"

#include <utility>

#include "entities/format/hx_draw_formdat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawfontdat, CHxDrawBase)

#include "entities/generated/hx_drawfontdat_fields.inc"

CHxDrawfontdat::CHxDrawfontdat(const CHxDrawfontdat& other) : CHxDrawBase() {
  Initialize();
  Copy(&other);
}

CHxDrawfontdat::CHxDrawfontdat(CDrawfontdat* record) : CHxDrawBase(record) {
  Initialize(record->GetSubAttribute());
}

void CHxDrawfontdat::Initialize() {
  ClearBase();
  InitFields();
  m_version = VERSION_CURRENT;
}

void CHxDrawfontdat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
  // Set after the reset, which puts in the current version. Only the key's presence counts, so a
  // stored pitch of 0 is still current.
  m_version = map.Contains(L"dftlgap") ? VERSION_CURRENT : VERSION_0;
}

void CHxDrawfontdat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxDrawfontdat::Copy(const CHxObject* other) {
  // Taking any wrapper as a font would read past a smaller object.
  const auto* font = dynamic_cast<const CHxDrawfontdat*>(other);
  // Null fails the cast too, and at this point not even the base words have been touched.
  if (!font || font == this) return;
  CHxObject::Copy(other);
  CopyFields(*font);
  m_version = font->m_version;
}

int CHxDrawfontdat::IsEqual(const CHxObject* other) const {
  const auto* font = dynamic_cast<const CHxDrawfontdat*>(other);
  return font && EqualBase(*font) && EqualFields(*font) ? 1 : 0;
}

std::wstring CHxDrawfontdat::GetDfttypeString(int32_t type) {
  // The ids do not run in step with the kinds (5 is 2443, 6 is 2436), so no fixed offset can
  // replace the table.
  static constexpr std::pair<int32_t, uint32_t> kNames[] = {
      {1, 2365},  {2, 2435},  {3, 2441},  {4, 2442},  {5, 2443},  {6, 2436},  {7, 2437},
      {8, 2444},  {9, 2445},  {10, 2448}, {11, 2438}, {12, 2439}, {13, 2446}, {14, 2447},
  };
  for (const auto& [kind, id] : kNames)
    if (kind == type) return dw::EntityString(id);
  return {};
}

bool CHxDrawfontdat::UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format) {
  if (version < VERSION_1) return false;
  // Only a format read from a format record can say which layout it was written in.
  const auto* record = dynamic_cast<const CDrawformdat*>(format.object());
  if (!record || record->IsSubAttribute(L"openpipetop")) return false;
  // Size 3.0 gives pitch 3.5. The format decides, not m_version, so a pitch already read is
  // replaced.
  m_dftlgap = m_dftsize + 0.5;
  return true;
}
