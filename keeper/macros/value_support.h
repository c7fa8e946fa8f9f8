#pragma once
// Helpers the macro value functions share (not exported).
#include <string>

#include "base/text/format.h"
#include "keeper/macros/macro_resolver.h"
#include "keeper/macros/macro_values.h"
#include "keeper/store/object_manager.h"

namespace xrcmacro::detail {

// The stored record of the kind with the id; null for a null store, id 0 or none.
inline const CPipeObject* Record(Store om, objectdata::OBJECTTYPE kind, uint32_t id) {
  if (om == nullptr || id == 0) return nullptr;
  const dw::CObjectContainer* container = om->GetContainer(kind);
  return container != nullptr ? container->FindRecord(static_cast<int32_t>(id)) : nullptr;
}

// The attribute of the record as stored.
inline bool AttribText(Store om, objectdata::OBJECTTYPE kind, uint32_t id, const wchar_t* attrib, Text& text) {
  text.clear();
  const CPipeObject* record = Record(om, kind, id);
  if (record == nullptr) return false;
  text = record->GetSubAttribute(attrib);
  return true;
}

// v by the rounding pair of the drawing settings that the two attributes name.
inline std::wstring ByPair(const CPipeObject& settings, const wchar_t* mode, const wchar_t* figure, double v,
                           bool signed_ = false) {
  return dw::macro::RoundedText(v, settings.GetSubAttributeInt(figure, 0), settings.GetSubAttributeInt(mode, 0),
                                signed_);
}

// A double attribute of a record by a pair of the drawing settings.
inline bool AttribByPair(Store om, Drawfig df, objectdata::OBJECTTYPE kind, uint32_t id, const wchar_t* attrib,
                         const wchar_t* mode, const wchar_t* figure, Text& text) {
  text.clear();
  if (df == nullptr) return false;
  const CPipeObject* record = Record(om, kind, id);
  if (record == nullptr) return false;
  text = ByPair(*df, mode, figure, record->GetSubAttributeDouble(attrib, 0.0));
  return true;
}

inline constexpr wchar_t kSectionMarker[] = L"[M:SECDISP]";

// The out-text with the name put after its first section marker.
inline std::wstring WithSectionName(const std::wstring& outText, const std::wstring& name) {
  const std::wstring marker = kSectionMarker;
  const std::size_t p = outText.find(marker);
  if (p == std::wstring::npos) return outText;
  return outText.substr(0, p) + marker + name + outText.substr(p + marker.size());
}

}  // namespace xrcmacro::detail
