/*
 * Implements the value semantics of a macro item and the lookups around it. Copy is the one place
 * that transfers state: the copy constructor, the assignment and the reset all go through it.
 * Descriptions are turned from a string id into text when they are set, and the stored record is
 * fetched from the object manager at each call, so an item holds an object's id and never a
 * pointer to it.
 */
#include "keeper/macros/macro_item.h"

#include "base/app/module.h"
#include "keeper/macros/macro_strings.h"
#include "keeper/store/keeper_module.h"
#include "keeper/store/object_manager.h"

DW_IMPLEMENT_DYNCREATE(XRCMacroItem, dw::CObject)

XRCMacroItem::XRCMacroItem(MACROTYPE macroType, DATATYPE dataType) : m_macroType(macroType), m_dataType(dataType) {}

XRCMacroItem::XRCMacroItem(const XRCMacroItem& other) : dw::CObject(other) { Copy(other); }

XRCMacroItem& XRCMacroItem::operator=(const XRCMacroItem& other) { return Copy(other); }

XRCMacroItem::~XRCMacroItem() = default;

// Resets by copying a default-constructed item, so the defaults stay in one place: the constructor
// and the initialisers in the header, such as 4 for the rounding figure.
void XRCMacroItem::Initislize() { Copy(XRCMacroItem()); }

void XRCMacroItem::Set(MACROTYPE macroType, DATATYPE dataType, objectdata::OBJECTTYPE objectType,
                       const std::wstring& objectName, const std::wstring& attrib, const std::wstring& macro,
                       uint32_t descId, uint32_t objectId, int32_t roundMode, int32_t roundFig,
                       const std::wstring& defaultValue, const std::wstring& value, intptr_t intParam,
                       const std::wstring& strParam) {
  m_macroType = macroType;
  m_dataType = dataType;
  m_objectType = objectType;
  m_objectName = objectName;
  m_attrib = attrib;
  m_macro = macro;
  // The text is stored and not the id, so a language change after this call leaves the description
  // as it was.
  m_desc = GetDescFromRes(descId);
  m_objectId = objectId;
  m_roundMode = roundMode;
  m_roundFig = roundFig;
  m_defaultValue = defaultValue;
  m_value = value;
  m_intParam = intParam;
  m_strParam = strParam;
}

XRCMacroItem& XRCMacroItem::Copy(const XRCMacroItem& source) {
  // Each field has to be listed below: one left out would keep its old value after an assignment
  // and after Initislize().
  if (&source == this) return *this;
  m_macroType = source.m_macroType;
  m_dataType = source.m_dataType;
  m_objectType = source.m_objectType;
  m_objectId = source.m_objectId;
  m_objectName = source.m_objectName;
  m_attrib = source.m_attrib;
  m_macro = source.m_macro;
  m_desc = source.m_desc;
  m_defaultValue = source.m_defaultValue;
  m_value = source.m_value;
  m_roundFig = source.m_roundFig;
  m_roundMode = source.m_roundMode;
  m_intParam = source.m_intParam;
  m_strParam = source.m_strParam;
  return *this;
}

void XRCMacroItem::SetDesc(uint32_t descId) { m_desc = GetDescFromRes(descId); }

std::wstring XRCMacroItem::GetMacroFromAttrib(const std::wstring& attrib) {
  // Attribute names are ASCII; a locale-free upper case keeps the keys the same everywhere.
  std::wstring macro = L"[M:" + attrib + L"]";
  for (wchar_t& c : macro)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return macro;
}

std::wstring XRCMacroItem::GetDescFromRes(uint32_t descId) {
  dw::RegisterMacroStrings();
  // Only the library's own table: another module's string of the same id is not a description.
  return dw::LoadResString(&dw::GetKeeperModule(), descId);
}

const CPipeObject* XRCMacroItem::GetPipeObject(const CObjectManager* manager) const {
  // Id 0 means that no object is set, so it is answered here without asking the store.
  if (manager == nullptr || m_objectId == 0) return nullptr;
  const auto id = static_cast<int32_t>(m_objectId);
  switch (m_objectType) {
    case objectdata::NODE: return manager->GetNodeObjectOriginal(id);
    case objectdata::SPAN:
    // A section item carries the id of its span, hence the same lookup for both kinds.
    case objectdata::SECTION: return manager->GetSpanObjectOriginal(id);
    case objectdata::ROUTE: return manager->GetRouteObjectOriginal(id);
    case objectdata::WEB: return manager->GetWebObjectOriginal(id);
    case objectdata::AREAINQ: return manager->GetAreaInqObjectOriginal(id);
    case objectdata::FIXINQ: return manager->GetFixInqObjectOriginal(id);
    case objectdata::INTPOS: return manager->GetIntPosObjectOriginal(id);
    case objectdata::LATERAL: return manager->GetLateralObjectOriginal(id);
    case objectdata::MOUNTINQ: return manager->GetMountInqObjectOriginal(id);
    case objectdata::OUTQ: return manager->GetOutqObjectOriginal(id);
    default: return nullptr;
  }
}
