#pragma once
// A store with a drawing format, pen and font records, for the drawing tests.
#include <initializer_list>
#include <string>
#include <utility>

#include "keeper/store/object_manager.h"

namespace dw::drawing::test {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

inline void WriteAll(CPipeObject* record, Attributes attributes) {
  for (const auto& [key, value] : attributes) record->WriteSubAttribute(key, value);
}

inline CDrawpendat* AddPen(CObjectManager& store, Attributes attributes) {
  store.CreateDrawpendat(dw::CAttributeMap());
  CDrawpendat* pen = store.GetDrawpendatObjectOriginal(store.GetCurrentObjectId());
  pen->SetSubAttribute(dw::CAttributeMap());
  WriteAll(pen, attributes);
  return pen;
}

inline CDrawfontdat* AddFont(CObjectManager& store, Attributes attributes) {
  store.CreateDrawfontdat(dw::CAttributeMap());
  CDrawfontdat* font = store.GetDrawfontdatObjectOriginal(store.GetCurrentObjectId());
  font->SetSubAttribute(dw::CAttributeMap());
  WriteAll(font, attributes);
  return font;
}

inline const CDrawformdat* AddFormat(CObjectManager& store, Attributes attributes) {
  store.CreateDrawformdat(dw::CAttributeMap());
  CDrawformdat* form = store.GetDrawformdatObjectOriginal(store.GetCurrentObjectId());
  form->SetSubAttribute(dw::CAttributeMap());
  WriteAll(form, attributes);
  return form;
}

}  // namespace dw::drawing::test
