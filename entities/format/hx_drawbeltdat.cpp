#include "entities/format/hx_drawbeltdat.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawbeltFontinfo, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CHxDrawbeltdat, CHxDrawBase)

#include "entities/generated/hx_drawbeltdat_fields.inc"

CHxDrawbeltFontinfo::CHxDrawbeltFontinfo(bool useVF, const std::wstring& ttfName, bool bold, bool italic,
                                         bool underline, bool strikeout, double size, double linespacing,
                                         double vfScale, int32_t horizontalAlign, int32_t verticalAlign,
                                         int32_t orientation)
    : m_useVF(useVF),
      m_ttfName(ttfName),
      m_ttfBold(bold),
      m_ttfItalic(italic),
      m_ttfUnderline(underline),
      m_ttfStrikeout(strikeout),
      m_size(size),
      m_linespacing(linespacing),
      m_vfScale(vfScale),
      m_horizontalAlign(horizontalAlign),
      m_verticalAlign(verticalAlign),
      m_orientation(orientation) {}

CHxDrawbeltFontinfo& CHxDrawbeltFontinfo::Copy(const CHxDrawbeltFontinfo& other) {
  m_useVF = other.m_useVF;
  m_ttfName = other.m_ttfName;
  m_ttfBold = other.m_ttfBold;
  m_ttfItalic = other.m_ttfItalic;
  m_ttfUnderline = other.m_ttfUnderline;
  m_ttfStrikeout = other.m_ttfStrikeout;
  m_size = other.m_size;
  m_linespacing = other.m_linespacing;
  m_vfScale = other.m_vfScale;
  m_horizontalAlign = other.m_horizontalAlign;
  m_verticalAlign = other.m_verticalAlign;
  m_orientation = other.m_orientation;
  return *this;
}

CHxDrawbeltdat::CHxDrawbeltdat(const CHxDrawbeltdat& other) : CHxDrawBase() { Copy(&other); }

CHxDrawbeltdat::CHxDrawbeltdat(CDrawbeltdat* record) : CHxDrawBase(record) { Initialize(record->GetSubAttribute()); }

void CHxDrawbeltdat::Initialize() {
  ClearBase();
  InitFields();
  m_version = VERSION_CURRENT;
}

void CHxDrawbeltdat::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
  if (map.Contains(L"dbdgcin")) {
    m_version = VERSION_CURRENT;
    ReadFieldsExt(map);
    // Bands written before the extended fraction mode existed used the plain one.
    if (!map.Contains(L"dbdrtfraex")) m_dbdrtfraex = m_dbdrtfra;
  } else {
    m_version = VERSION_0;
  }
  ReadFieldsTail(map);
}

void CHxDrawbeltdat::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
  if (m_version > VERSION_0) WriteFieldsExt(list);
  WriteFieldsTail(list);
}

void CHxDrawbeltdat::Copy(const CHxObject* other) {
  // Taking any wrapper as a band would read past a smaller object.
  const CHxDrawbeltdat* band = dynamic_cast<const CHxDrawbeltdat*>(other);
  if (!band || band == this) return;
  CHxObject::Copy(other);
  CopyFields(*band);
  m_version = band->m_version;
  if (band->m_version > VERSION_0) CopyFieldsExt(*band);
  CopyFieldsTail(*band);
}

int CHxDrawbeltdat::IsEqual(const CHxObject* other) const {
  const CHxDrawbeltdat* band = dynamic_cast<const CHxDrawbeltdat*>(other);
  if (!band || !EqualBase(*band)) return 0;
  if (!EqualFields(*band)) return 0;
  if (band->m_version > VERSION_0 && !EqualFieldsExt(*band)) return 0;
  return EqualFieldsTail(*band) ? 1 : 0;
}

bool CHxDrawbeltdat::IsNeedCodeZeroMholeSumMode(int32_t type) {
  return type == 0 || type == 1 || (type >= 3 && type <= 26) || type == 32 || type == 42 || type == 47;
}

bool CHxDrawbeltdat::IsNeedCodeZeroMhole(int32_t type) {
  return (type >= 0 && type <= 27) || type == 32 || (type >= 42 && type <= 45) || type == 47 || type == 48;
}

bool CHxDrawbeltdat::IsNeedFigFlg(int32_t type) {
  return (type >= 1 && type <= 41) || (type >= 43 && type <= 46) || type == 49;
}

bool CHxDrawbeltdat::IsNeedDrawBeltline(int32_t) { return true; }
