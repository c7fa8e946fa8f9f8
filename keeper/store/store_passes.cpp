// Ids and the passes over the whole store. One counter issues the ids of all kinds; the passes
// visit the containers in the store pass order (kind_orders.h).
#include "keeper/store/object_manager.h"

int32_t CObjectManager::GetMaxObjectId() const {
  int32_t result = 0;
  for (int32_t kind : dw::kStorePassOrder) result = m_containers[static_cast<size_t>(kind)]->GetMaxObjectId(result);
  return result;
}

void CObjectManager::GetAllObject(dw::RecordPtrList<CPipeObject>& records) const {
  for (int32_t kind : dw::kStorePassOrder) m_containers[static_cast<size_t>(kind)]->AppendLiveRecords(records);
}

void CObjectManager::ResetObjectIdList() {
  for (int32_t kind : dw::kStorePassOrder) m_containers[static_cast<size_t>(kind)]->ResetIdList();
}
