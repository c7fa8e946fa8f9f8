/*
 * Builds the drawing records a test needs directly in a CObjectManager, and can take the band
 * records out again. The Add helpers share one path: create a record, fetch it through the store's
 * current object id, empty its attributes, then write the caller's pairs. A DefaultsScope on the
 * same store has to be alive before they run, because record creation depends on the defaults it
 * installs.
 */
#pragma once
// A store with a drawing format, pen and font records, for the drawing tests.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::drawing::test {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

inline void WriteAll(CPipeObject* record, Attributes attributes) {
  for (const auto& [key, value] : attributes) record->WriteSubAttribute(key, value);
}

inline CDrawpendat* AddPen(CObjectManager& store, Attributes attributes) {
  store.CreateDrawpendat(dw::CAttributeMap());
  CDrawpendat* pen = store.GetDrawpendatObjectOriginal(store.GetCurrentObjectId());
  // The empty map goes in before the caller's pairs; set afterwards it would replace what WriteAll
  // wrote.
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

inline CDrawbeltdat* AddBelt(CObjectManager& store, Attributes attributes) {
  store.CreateDrawbeltdat(dw::CAttributeMap());
  CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(store.GetCurrentObjectId());
  band->SetSubAttribute(dw::CAttributeMap());
  WriteAll(band, attributes);
  return band;
}

inline void RemoveBelts(CObjectManager& store) {
  dw::IdList ids;
  // The ids are gathered first, so deleting records does not disturb a list still being walked.
  store.GetDrawbeltdatIdList(ids, false);
  for (int32_t id : ids) store.DeleteDrawbeltdatObject(id);
}

// Installs an empty defaults set for every kind (the store creates records only for kinds with
// defaults) for the life of a scope; the library keeps an empty manager afterwards.
class DefaultsScope {
 public:
  explicit DefaultsScope(CObjectManager& store) : m_store(store) {
    auto* manager = new CObDefManager;
    // One default is added per kind, in kind order from 0 to kRecordTypeCount - 1.
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
      const std::wstring& element = objectdata::Type2Name(kind);
      manager->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind), element));
    }
    m_store.ReSetDefManager(manager);
  }
  // Still calls the store, so the store must outlive this scope: declare it first, as
  // DrawingStoreTest does.
  ~DefaultsScope() { m_store.ReSetDefManager(new CObDefManager); }
  DefaultsScope(const DefaultsScope&) = delete;
  DefaultsScope& operator=(const DefaultsScope&) = delete;

 private:
  CObjectManager& m_store;
};

}  // namespace dw::drawing::test
