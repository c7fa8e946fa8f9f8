/*
 * Reads, lists, copies and compares a pen, and adds the few rules that go beyond single fields.
 * Reading can derive the layer colour from the DXF colour, the two-argument SFC setters can carry
 * a value over to P21, and UpConversion() turns an older pen number into a colour and a width. The
 * caller runs that conversion separately, because reading does not.
 */
#include "entities/format/hx_drawpendat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawpendat, CHxDrawBase)

#include "entities/generated/hx_drawpendat_fields.inc"

CHxDrawpendat::CHxDrawpendat(const CHxDrawpendat& other) : CHxDrawBase() { Copy(&other); }

CHxDrawpendat::CHxDrawpendat(CDrawpendat* record) : CHxDrawBase(record) { Initialize(record->GetSubAttribute()); }

void CHxDrawpendat::Initialize() {
  ClearBase();
  InitFields();
  m_version = VERSION_CURRENT;
}

void CHxDrawpendat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  // Has to come before the test below, which looks at the DXF colour just read: a 12 without a
  // layer colour gives layer colour 12, while a 0 leaves the default 7.
  ReadFields(map);
  // Formats before the layer colour drew DXF layers in the pen's own DXF colour.
  if (!map.Contains(L"dplcolorlayer") && map.Contains(L"dplcolordxf") && m_dplcolordxf >= 1 && m_dplcolordxf <= 255)
    m_dplcolorlayer = m_dplcolordxf;
  // Unlike a font, a pen is not dated by its keys: it reads as current whatever the map lacks.
  m_version = VERSION_CURRENT;
}

void CHxDrawpendat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxDrawpendat::Copy(const CHxObject* other) {
  if (other == this) return;
  CHxObject::Copy(other);
  const auto* pen = dynamic_cast<const CHxDrawpendat*>(other);
  if (!pen) return;
  CopyFields(*pen);
  m_version = pen->m_version;
}

int CHxDrawpendat::IsEqual(const CHxObject* other) const {
  if (!EqualBase(*other)) return 0;
  const auto* pen = dynamic_cast<const CHxDrawpendat*>(other);
  return pen && EqualFields(*pen) ? 1 : 0;
}

int CHxDrawpendat::SetDpltypesfc(int32_t value, bool alsoP21) {
  // The one-argument setter does the range check, so its 0 stops the value before it reaches P21.
  // The result speaks for SFC alone; the P21 setter's answer is not passed on.
  if (!SetDpltypesfc(value)) return 0;
  if (alsoP21) SetDpltypep21(value);
  return 1;
}

int CHxDrawpendat::SetDplcolorsfc(int32_t value, bool alsoP21) {
  if (!SetDplcolorsfc(value)) return 0;
  if (alsoP21) SetDplcolorp21(value);
  return 1;
}

int CHxDrawpendat::SetDplwidthsfc(int32_t value, bool alsoP21) {
  if (!SetDplwidthsfc(value)) return 0;
  if (alsoP21) SetDplwidthp21(value);
  return 1;
}

int CHxDrawpendat::SetDplayersfc(const wchar_t* name, bool alsoP21) {
  // A std::wstring must not be built from a null pointer, so null becomes an empty layer name.
  const std::wstring text = name ? name : L"";
  SetDplayersfc(text);
  if (alsoP21) SetDplayerp21(text);
  return 1;
}

bool CHxDrawpendat::GetDpdtypeString(int32_t type, std::wstring& text) {
  // The text is replaced whatever the outcome, so a false result leaves it empty.
  text = CDrawpendat::GetPentypeString(type);
  return type == 0 || !text.empty();
}

bool CHxDrawpendat::UpConversion(OBJECT_VERSION target, const int (&colors)[8], const int (&widths)[8]) {
  if (target < VERSION_1) return false;
  if (m_dpdpen >= 1 && m_dpdpen <= 8) {
    // Pen numbers start at 1 and the arrays at 0: pen 3 looks up colors[2], and an index of 4
    // there becomes colour 5. An index out of range keeps the present value, and the result is
    // still true.
    const int color = colors[m_dpdpen - 1];
    if (color >= 0 && color <= 15) m_dplcolor = color + 1;
    const int width = widths[m_dpdpen - 1];
    if (width >= 0 && width <= 8) m_dplwidth = width + 1;
    return true;
  }
  if (m_dpdpen == 0) {
    m_dplcolor = 1;
    m_dplwidth = 1;
    return true;
  }
  return false;
}
