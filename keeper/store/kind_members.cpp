// The per-kind read and update families, generated from the kind table (kind_table.h): an owned
// copy, the stored record, and the update that writes a caller's object over the stored record.
#include "keeper/store/kind_core.h"
#include "keeper/store/object_manager.h"

namespace {

// Assigns the object to the stored record with its id and keeps the object on the kind's
// deferred-free list; true when the object was taken over. Only the assignment needs the record
// class; finding the target is the same for every kind (kind_core.h).
template <class T>
bool UpdateFrom(CObjectDataBase<T>& db, T* object) {
  CPipeObject* stored = dw::kind_core::UpdateTarget(db, object);
  if (stored == nullptr) return false;
  *static_cast<T*>(stored) = *object;
  db.DeferFreeRecord(object);
  return true;
}

}  // namespace

#define DW_KEEPER_DEFINE_COPY_1(Kind)                                             \
  std::unique_ptr<C##Kind> CObjectManager::Get##Kind##Object(int32_t id) const { \
    return std::unique_ptr<C##Kind>(                                             \
        static_cast<C##Kind*>(dw::kind_core::CopyOf(m_db##Kind, id).release()));  \
  }
#define DW_KEEPER_DEFINE_COPY_0(Kind)

#define DW_KEEPER_DEFINE_ORIGINAL_1(Kind) \
  C##Kind* CObjectManager::Get##Kind##ObjectOriginal(int32_t id) {  \
    return static_cast<C##Kind*>(m_db##Kind.FindRecord(id));         \
  }
#define DW_KEEPER_DEFINE_ORIGINAL_2(Kind) \
  DW_KEEPER_DEFINE_ORIGINAL_1(Kind)       \
  const C##Kind* CObjectManager::Get##Kind##ObjectOriginal(int32_t id) const { \
    return static_cast<const C##Kind*>(m_db##Kind.FindRecord(id));               \
  }
#define DW_KEEPER_DEFINE_ORIGINAL_0(Kind)

#define DW_KEEPER_DEFINE_SET_1(Kind)                                                        \
  void CObjectManager::Set##Kind##ObjectData(C##Kind* object) { UpdateFrom(m_db##Kind, object); } \
  void CObjectManager::Set##Kind##ObjectData(std::unique_ptr<C##Kind>& object) {            \
    if (UpdateFrom(m_db##Kind, object.get())) object.release();                             \
  }
#define DW_KEEPER_DEFINE_SET_0(Kind)

#define DW_KEEPER_DEFINE_FAMILIES(num, Kind, copy, orig, set) \
  DW_KEEPER_DEFINE_COPY_##copy(Kind) DW_KEEPER_DEFINE_ORIGINAL_##orig(Kind) DW_KEEPER_DEFINE_SET_##set(Kind)

DW_KEEPER_KINDS(DW_KEEPER_DEFINE_FAMILIES)
