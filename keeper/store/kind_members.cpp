// The per-kind read and update families, generated from the kind table (kind_table.h): an owned
// copy, the stored record, and the update that writes a caller's object over the stored record.
#include "keeper/store/object_manager.h"

namespace {

template <class T>
std::unique_ptr<T> CopyOf(const CObjectDataBase<T>& db, int32_t id) {
  const T* stored = db.FindObject(id);
  return stored != nullptr ? std::make_unique<T>(*stored) : nullptr;
}

// Assigns the object to the stored record with its id and keeps the object on the kind's
// deferred-free list; true when the object was taken over. The stored record itself is not
// taken: it would be freed while it is still live.
template <class T>
bool UpdateFrom(CObjectDataBase<T>& db, T* object) {
  if (object == nullptr) return false;
  T* stored = db.FindObject(dw::ObjectIdOf(*object));
  if (stored == nullptr || stored == object) return false;
  *stored = *object;
  db.DeferFree(object);
  return true;
}

}  // namespace

#define DW_KEEPER_DEFINE_COPY_1(Kind)                                             \
  std::unique_ptr<C##Kind> CObjectManager::Get##Kind##Object(int32_t id) const { \
    return CopyOf(m_db##Kind, id);                                                \
  }
#define DW_KEEPER_DEFINE_COPY_0(Kind)

#define DW_KEEPER_DEFINE_ORIGINAL_1(Kind) \
  C##Kind* CObjectManager::Get##Kind##ObjectOriginal(int32_t id) { return m_db##Kind.FindObject(id); }
#define DW_KEEPER_DEFINE_ORIGINAL_2(Kind) \
  DW_KEEPER_DEFINE_ORIGINAL_1(Kind)       \
  const C##Kind* CObjectManager::Get##Kind##ObjectOriginal(int32_t id) const { return m_db##Kind.FindObject(id); }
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
