// Nested transactions. Only the outermost begin takes a snapshot (a copy of every record of
// every container, the id lists and the counter), and only the call that closes the outermost
// transaction acts: a commit keeps every change and frees the snapshot and the records waiting
// on the deferred-free lists; an abort puts the snapshot back in place of the live records.
//
// A commit or abort with no transaction open does nothing: counting it would leave the depth
// below zero, after which no transaction would take a snapshot or restore anything.
#include "keeper/store/object_manager.h"

namespace {

dw::CObjectContainer& At(const std::array<dw::CObjectContainer*, dw::kStoredKindCount>& containers, int32_t kind) {
  return *containers[static_cast<size_t>(kind)];
}

}  // namespace

void CObjectManager::BeginTransaction() {
  if (m_nTransactionDepth == 0) {
    m_listSavedObjectId.push_front(m_nObjectId);
    std::size_t begun = 0;
    try {
      for (int32_t kind : dw::kStorePassOrder) {
        At(m_containers, kind).TransactionBegin();
        ++begun;
      }
    } catch (...) {
      // Out of memory part-way: take back what was begun so that the store is as before.
      for (std::size_t i = 0; i < begun; ++i) At(m_containers, dw::kStorePassOrder[i]).TransactionUndoBegin();
      m_listSavedObjectId.pop_front();
      throw;
    }
  }
  ++m_nTransactionDepth;
}

void CObjectManager::CommitTransaction() {
  if (m_nTransactionDepth <= 0) return;
  if (--m_nTransactionDepth != 0) return;
  if (!m_listSavedObjectId.empty()) m_listSavedObjectId.pop_front();
  for (int32_t kind : dw::kStorePassOrder) At(m_containers, kind).TransactionCommit();
}

void CObjectManager::AbortTransaction() {
  if (m_nTransactionDepth <= 0) return;
  if (--m_nTransactionDepth != 0) return;
  if (!m_listSavedObjectId.empty()) {
    m_nObjectId = m_listSavedObjectId.front();
    m_listSavedObjectId.pop_front();
  }
  for (int32_t kind : dw::kStorePassOrder) At(m_containers, kind).TransactionAbort();
  // The records of the begin are back in place of those the answer was worked out from, and no
  // count it was kept with has moved.
  m_spanRouteCheck.valid = false;
}
