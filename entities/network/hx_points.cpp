#include "entities/network/hx_points.h"

#include "entities/base/hx_reference.h"

DW_IMPLEMENT_DYNAMIC(CHxGlChange, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxInters, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxIntPos, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxLateral, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxLaunit, CHxObject)

#include "entities/generated/hx_gl_change_fields.inc"
#include "entities/generated/hx_int_pos_fields.inc"
#include "entities/generated/hx_inters_fields.inc"
#include "entities/generated/hx_lateral_fields.inc"
#include "entities/generated/hx_launit_fields.inc"

#define DW_HX_POINT_DEFINITIONS(Cls, Record)                                       \
  Cls::Cls(const Cls& other) : CHxObject() { Copy(static_cast<const CHxObject*>(&other)); } \
  Cls::Cls(Record* record) : CHxObject() { Copy(static_cast<CPipeObject*>(record)); }       \
  void Cls::Initialize() {                                                         \
    ClearBase();                                                                   \
    InitFields();                                                                  \
  }                                                                                \
  void Cls::Initialize(const dw::CAttributeMap& map) {                             \
    Initialize();                                                                  \
    ReadOrder(map);                                                                \
    ReadFields(map);                                                               \
  }                                                                                \
  void Cls::GetSubAttrib(std::vector<CKeyValue>& list) const {                     \
    CHxObject::GetSubAttrib(list);                                                 \
    WriteFields(list);                                                             \
  }                                                                                \
  void Cls::Copy(const CHxObject* other) {                                         \
    CHxObject::Copy(other);                                                        \
    const Cls* same = dynamic_cast<const Cls*>(other);                             \
    if (same && same != this) CopyFields(*same);                                   \
  }                                                                                \
  int Cls::IsEqual(const CHxObject* other) const {                                 \
    const Cls* same = dynamic_cast<const Cls*>(other);                             \
    return same && EqualBase(*same) && EqualFields(*same) ? 1 : 0;                 \
  }

#define DW_HX_POINT_DISPLAY_DEFINITION(Cls)                                                                   \
  stTRANSFORMEDSUBATTRIB Cls::GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) { \
    stTRANSFORMEDSUBATTRIB result = CHxObject::GetTransformedSubAttribute(key, values);                      \
    ApplyDisplayRow(DisplayTable(), result, values);                                                         \
    return result;                                                                                           \
  }

#define DW_HX_POINT_LIST_TEXT(Cls, Function, listId)                 \
  std::wstring Cls::Function(int32_t index) {                        \
    static const std::vector<std::wstring> list = dw::EntityValueList(listId); \
    return dw::ValueListItem(list, index);                           \
  }

DW_HX_POINT_DEFINITIONS(CHxGlChange, CGlChange)
DW_HX_POINT_DEFINITIONS(CHxInters, CInters)
DW_HX_POINT_DEFINITIONS(CHxIntPos, CIntPos)
DW_HX_POINT_DEFINITIONS(CHxLateral, CLateral)
DW_HX_POINT_DEFINITIONS(CHxLaunit, CLaunit)

DW_HX_POINT_DISPLAY_DEFINITION(CHxGlChange)
DW_HX_POINT_DISPLAY_DEFINITION(CHxInters)
DW_HX_POINT_DISPLAY_DEFINITION(CHxIntPos)
DW_HX_POINT_DISPLAY_DEFINITION(CHxLateral)

DW_HX_POINT_LIST_TEXT(CHxGlChange, GetGltypeString, 2013)
DW_HX_POINT_LIST_TEXT(CHxGlChange, GetGlhilevelString, 2014)
DW_HX_POINT_LIST_TEXT(CHxInters, GetIttypeString, 2007)
DW_HX_POINT_LIST_TEXT(CHxInters, GetShapeString, 2008)
DW_HX_POINT_LIST_TEXT(CHxInters, GetIthilevelString, 2010)
DW_HX_POINT_LIST_TEXT(CHxIntPos, GetIphilevelString, 2010)
DW_HX_POINT_LIST_TEXT(CHxIntPos, GetDefbaseString, 2011)
DW_HX_POINT_LIST_TEXT(CHxLateral, GetLahilevelString, 2012)

// ---- references -----------------------------------------------------------------------------

void CHxGlChange::Flush(CPipeObject* record) const {
  dw::FlushWithReferences<CGlChange>(*this, record,
                                     [this](CGlChange& r) { r.SetRouteId(static_cast<uint32_t>(m_glrouteid)); });
}

void CHxGlChange::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  dw::ReadReferences<CGlChange>(record, [this](const CGlChange& r) { m_glrouteid = static_cast<int32_t>(r.GetRouteId()); });
}

void CHxLateral::Flush(CPipeObject* record) const {
  dw::FlushWithReferences<CLateral>(*this, record,
                                    [this](CLateral& r) { r.SetRouteId(static_cast<uint32_t>(m_larouteid)); });
}

void CHxLateral::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  dw::ReadReferences<CLateral>(record, [this](const CLateral& r) { m_larouteid = static_cast<int32_t>(r.GetRouteId()); });
}

void CHxIntPos::Flush(CPipeObject* record) const {
  dw::FlushWithReferences<CIntPos>(*this, record, [this](CIntPos& r) {
    r.SetObj1Id(m_obj1id);
    r.SetObj2Id(m_obj2id);
  });
}

void CHxIntPos::Copy(CPipeObject* record) {
  CHxObject::Copy(record);
  dw::ReadReferences<CIntPos>(record, [this](const CIntPos& r) {
    m_obj1id = static_cast<int32_t>(r.GetObj1Id());
    m_obj2id = static_cast<int32_t>(r.GetObj2Id());
  });
}
