#include "keeper/store/object_manager.h"

#include "base/app/user_interface.h"

#include "keeper/store/keeper_module.h"

DW_IMPLEMENT_DYNCREATE(CObjectManager, dw::CObject)

CObjectManager::CObjectManager() {
  dw::RegisterKeeperStrings();
#define DW_KEEPER_REGISTER_CONTAINER(num, Kind, copy, orig, set) m_containers[num] = &m_db##Kind;
  DW_KEEPER_KINDS(DW_KEEPER_REGISTER_CONTAINER)
#undef DW_KEEPER_REGISTER_CONTAINER
}

// The members go in reverse order of declaration: the containers last, each freeing its live,
// backup, deferred and snapshot records.
CObjectManager::~CObjectManager() = default;

dw::CObjectContainer* CObjectManager::GetContainer(int32_t kind) const {
  if (kind < 0 || kind >= dw::kStoredKindCount) return nullptr;
  return m_containers[static_cast<size_t>(kind)];
}

void CObjectManager::Initialize() {
  m_nObjectId = 0;
  // The saved counter of an open transaction stays: its abort must still find the counter of
  // its begin, as it finds the records of its begin in the snapshots that clearing keeps.
  if (m_nTransactionDepth <= 0) m_listSavedObjectId.clear();
  for (int32_t kind : dw::kStorePassOrder) m_containers[static_cast<size_t>(kind)]->Clear();
  m_listSaveRead.clear();
  m_routeChains.Clear();
}

void CObjectManager::PrepareReferenceIndexes() const {
  for (const dw::CObjectContainer* container : m_containers) {
    container->PrepareReferenceIndex();
    dw::KeepWindowAnswering(true);
  }
}

std::string CObjectManager::CheckIndexes() const {
  for (const dw::CObjectContainer* container : m_containers) {
    const std::string difference = container->CheckReferenceIndex();
    if (!difference.empty()) return "kind " + std::to_string(container->GetKind()) + ": " + difference;
  }
  return m_routeChains.Check(m_dbSpan);
}

int32_t CObjectManager::GetAllDataCount() const {
  std::size_t count = 0;
  for (const dw::CObjectContainer* container : m_containers) count += container->GetCount();
  return static_cast<int32_t>(count);
}

void CObjectManager::SetProfileObject(const CFileProfile& profile) {
  if (&profile != &m_profile) m_profile = profile;
}

void CObjectManager::SaveReadObject(CPipeObject* record) {
  if (m_bSaveRead) m_listSaveRead.push_back(record);
}

void CObjectManager::GetSaveReadObject(dw::RecordPtrList<CPipeObject>& records) const {
  records.insert(records.end(), m_listSaveRead.begin(), m_listSaveRead.end());
}
