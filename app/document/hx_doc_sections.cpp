// The section records by shape (0 pipe, 1 rectangular culvert, 2 open box, 3 U-shaped, 4 egg):
// looked up by id or by a span's section name, created from their wrappers and deleted.
#include "app/document/doc_catalogues.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// Finds, creates and deletes section records by picking the store call that fits the shape. A
// lookup by name goes from the name to the shape record and from there, through its key attribute,
// to the general section. Creation flattens a wrapper into an attribute list and passes it to the
// store, which returns the new id. Without a store each of the catalogue methods fails quietly
// with null or false.
KeyValueArray WrapperAttributes(const CHxObject& wrapper) {
  KeyValueArray attributes;
  wrapper.GetSubAttrib(attributes);
  return attributes;
}

}  // namespace

CPipeSection* CDocCatalogues::GetSectionKindObject(int32_t id, int32_t shapeKind) const {
  if (m_pObjectManager == nullptr) return nullptr;
  switch (shapeKind) {
    case 0: return m_pObjectManager->GetPipeObjectOriginal(id);
    case 1: return m_pObjectManager->GetCboxObjectOriginal(id);
    case 2: return m_pObjectManager->GetOboxObjectOriginal(id);
    case 3: return m_pObjectManager->GetUboxObjectOriginal(id);
    case 4: return m_pObjectManager->GetEggObjectOriginal(id);
    default: return nullptr;
  }
}

// Each output may be null if the caller does not need it. The result is false as soon as one
// requested output cannot be filled, though the others are still set. If the name is unknown, the
// outputs are not touched at all.
bool CDocCatalogues::FindSectionRecord(const std::wstring& name, CSection** section, CPipeSection** record,
                                       int32_t* kind) const {
  if (m_pObjectManager == nullptr) return false;
  std::wstring element;
  const int32_t id = static_cast<int32_t>(m_pObjectManager->GetSectRecId(name, element, nullptr));
  if (id == 0) return false;
  struct Shape {
    const wchar_t* element;
    int32_t kind;
    int32_t shape;
    const wchar_t* key;
  };
  // The reported kind and the shape number are two separate numberings that do not run in step:
  // obox is kind 8 but shape 2, cbox is kind 9 but shape 1.
  static constexpr Shape kShapes[] = {{L"pipe", 7, 0, L"pesectionkey"}, {L"obox", 8, 2, L"obsectionkey"},
                                      {L"cbox", 9, 1, L"cbsectionkey"}, {L"ubox", 10, 3, L"ubsectionkey"},
                                      {L"egg", 11, 4, L"egsectionkey"}};
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes)
    if (element == candidate.element) shape = &candidate;
  CPipeSection* found = shape != nullptr ? GetSectionKindObject(id, shape->shape) : nullptr;
  bool result = true;
  if (record != nullptr) {
    *record = found;
    if (found == nullptr) result = false;
  }
  if (section != nullptr) {
    *section = nullptr;
    int32_t sectionId = 0;
    // The shape entry is certain to exist here, since a record is looked up only when the element
    // name matched the table.
    if (found != nullptr && m_pObjectManager->GetSectId(found->GetSubAttribute(shape->key), sectionId))
      *section = m_pObjectManager->GetSectionObjectOriginal(sectionId);
    if (*section == nullptr) result = false;
  }
  if (kind != nullptr) {
    *kind = shape != nullptr ? shape->kind : -1;
    if (*kind == -1) result = false;
  }
  return result;
}

bool CDocCatalogues::CreateSection(const CHxSection& section, int32_t& id) {
  return m_pObjectManager != nullptr &&
         m_pObjectManager->CreateSection(section.GetSetype(), WrapperAttributes(section), &id);
}

bool CDocCatalogues::CreatePipeParent(const CHxPipeParent& shape, int32_t& id) {
  // Zeroed first, so the caller has a defined id even without a store or with an unknown type.
  id = 0;
  if (m_pObjectManager == nullptr) return false;
  const KeyValueArray attributes = WrapperAttributes(shape);
  switch (shape.GetType()) {
    case CHxPipeParent::PIPE: return m_pObjectManager->CreatePipe(attributes, &id);
    case CHxPipeParent::CBOX: return m_pObjectManager->CreateCbox(attributes, &id);
    case CHxPipeParent::OBOX: return m_pObjectManager->CreateObox(attributes, &id);
    case CHxPipeParent::UBOX: return m_pObjectManager->CreateUbox(attributes, &id);
    case CHxPipeParent::EGG: return m_pObjectManager->CreateEgg(attributes, &id);
    default: return false;
  }
}

bool CDocCatalogues::DeleteSectionKindObject(int32_t kind, int32_t id) {
  if (m_pObjectManager == nullptr) return false;
  bool deleted = false;
  // These are the shape numbers 0 to 4 that GetSectionKindObject takes, not the kinds 7 to 11 that
  // FindSectionRecord reports; any other number deletes nothing.
  switch (kind) {
    case 0: deleted = m_pObjectManager->DeletePipeObject(id); break;
    case 1: deleted = m_pObjectManager->DeleteCboxObject(id); break;
    case 2: deleted = m_pObjectManager->DeleteOboxObject(id); break;
    case 3: deleted = m_pObjectManager->DeleteUboxObject(id); break;
    case 4: deleted = m_pObjectManager->DeleteEggObject(id); break;
    default: return false;
  }
  // A deletion the store refuses leaves the document's modified state as it was.
  if (deleted) SetModifiedFlag();
  return deleted;
}

}  // namespace dw::doc
