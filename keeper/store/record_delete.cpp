// Plain deletes (one record by id) and bulk deletes by parent. A removed record goes to its
// container's deferred-free list, so pointers handed out before stay readable until the
// outermost commit and an abort brings the record back.
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::RefId;

namespace {

template <class T>
bool RemoveById(CObjectDataBase<T>& db, int32_t id) {
  T* record = db.FindObject(id);
  return record != nullptr && db.RemoveObject(record);
}

template <class T, class Match>
std::vector<T*> MatchingToDelete(const CObjectDataBase<T>& db, Match match) {
  std::vector<T*> found;
  for (T* record : db)
    if (match(*record)) found.push_back(record);
  return found;
}

// Removes what matches, the result of each removal unread; whether anything matched.
template <class T, class Match>
bool RemoveMatching(CObjectDataBase<T>& db, Match match) {
  const std::vector<T*> found = MatchingToDelete(db, match);
  for (T* record : found) db.RemoveObject(record);
  return !found.empty();
}

// Removes what matches; false at the first removal that fails.
template <class T, class Match>
bool RemoveAllOrStop(CObjectDataBase<T>& db, Match match) {
  for (T* record : MatchingToDelete(db, match))
    if (!db.RemoveObject(record)) return false;
  return true;
}

}  // namespace

#define DW_KEEPER_PLAIN_DELETE_DEFINITION(Kind) \
  bool CObjectManager::Delete##Kind##Object(int32_t id) { return RemoveById(m_db##Kind, id); }
DW_KEEPER_PLAIN_DELETES(DW_KEEPER_PLAIN_DELETE_DEFINITION)
#undef DW_KEEPER_PLAIN_DELETE_DEFINITION

bool CObjectManager::DeleteGeometrySelfObject(int32_t id) { return RemoveById(m_dbGeometry, id); }

// The records of one parent come from the container's index by reference (a copy of the list,
// so the removals may change the index).
bool CObjectManager::DeleteSpanAreaset(int32_t spanId) {
  const std::vector<CAreaSet*> found = m_dbAreaSet.Referencing(dw::kOwner, spanId);
  for (CAreaSet* record : found) m_dbAreaSet.RemoveObject(record);
  return !found.empty();
}

bool CObjectManager::DeleteSpanAreatset(int32_t spanId) {
  const std::vector<CAreatset*> found = m_dbAreatset.Referencing(dw::kOwner, spanId);
  for (CAreatset* record : found) m_dbAreatset.RemoveObject(record);
  return !found.empty();
}

bool CObjectManager::DeleteAreatset(int32_t spanId) {
  DeleteSpanAreatset(spanId);
  return true;
}

bool CObjectManager::DeleteSpanSpdxfin(int32_t spanId) {
  return RemoveAllOrStop(m_dbSpdxfin,
                         [spanId](const CSpdxfin& r) { return r.GetSubAttributeInt(L"sdispanid", 0) == spanId; });
}

bool CObjectManager::DeleteSpanDrawbelttx(int32_t spanId) {
  return RemoveAllOrStop(m_dbDrawbelttx,
                         [spanId](const CDrawbelttx& r) { return r.GetSubAttributeInt(L"dbtspanid", 0) == spanId; });
}

bool CObjectManager::DeleteAreaInqInareaset(int32_t areaInqId) {
  return RemoveMatching(m_dbInareaset,
                        [areaInqId](const CInareaset& r) { return RefId(r.GetAreaInqId()) == areaInqId; });
}

bool CObjectManager::DeleteAreaOutqOutareaset(int32_t areaOutqId) {
  return RemoveMatching(m_dbOutareaset,
                        [areaOutqId](const COutareaset& r) { return RefId(r.GetAreaOutqId()) == areaOutqId; });
}

bool CObjectManager::DeleteGeometryObject(int32_t objectId) {
  return RemoveMatching(m_dbGeometry, [objectId](const CGeometry& r) { return RefId(r.GetGmobjId()) == objectId; });
}

void CObjectManager::DeleteAreasupveObject(const std::wstring& methodName) {
  RemoveMatching(m_dbAreasupve, [&](const CAreasupve& r) { return r.GetSubAttribute(L"avqrname") == methodName; });
}

void CObjectManager::DeleteQrmultidatObject(const std::wstring& methodName) {
  RemoveMatching(m_dbQrmultidat,
                 [&](const CQrmultidat& r) { return r.GetSubAttribute(L"qmdqrmultiname") == methodName; });
}

void CObjectManager::DeleteQrrivertimeObject(const std::wstring& methodName) {
  RemoveMatching(m_dbQrrivertime, [&](const CQrrivertime& r) { return r.GetSubAttribute(L"qtqrname") == methodName; });
}

bool CObjectManager::DeleteAreaInqObject(int32_t id) {
  if (!RemoveById(m_dbAreaInq, id)) return false;
  DeleteAreaInqInareaset(id);
  return true;
}

bool CObjectManager::DeleteAreaOutqObject(int32_t id) {
  if (!RemoveById(m_dbAreaOutq, id)) return false;
  DeleteAreaOutqOutareaset(id);
  return true;
}

namespace {

// A runoff method: its assumed-velocity rows by its name, then the method.
template <class T>
bool DeleteMethod(CObjectManager& store, CObjectDataBase<T>& db, int32_t id, const wchar_t* nameAttribute) {
  T* method = db.FindObject(id);
  if (method == nullptr) return false;
  store.DeleteAreasupveObject(method->GetSubAttribute(nameAttribute));
  return db.RemoveObject(method);
}

}  // namespace

bool CObjectManager::DeleteQrrationalObject(int32_t id) { return DeleteMethod(*this, m_dbQrrational, id, L"qrname"); }
bool CObjectManager::DeleteQrexperimentObject(int32_t id) {
  return DeleteMethod(*this, m_dbQrexperiment, id, L"qename");
}
bool CObjectManager::DeleteQrlineObject(int32_t id) { return DeleteMethod(*this, m_dbQrline, id, L"qlname"); }
bool CObjectManager::DeleteQrriverObject(int32_t id) { return DeleteMethod(*this, m_dbQrriver, id, L"qvname"); }

bool CObjectManager::DeleteQrmultiObject(int32_t id) {
  CQrmulti* combination = m_dbQrmulti.FindObject(id);
  if (combination == nullptr) return false;
  const std::wstring name = combination->GetSubAttribute(L"qmname");
  DeleteQrmultidatObject(name);
  DeleteQrrivertimeObject(name);
  return m_dbQrmulti.RemoveObject(combination);
}

bool CObjectManager::DeleteExecObject(int32_t id) {
  if (!RemoveById(m_dbExec, id)) return false;
  if (!RemoveAllOrStop(m_dbExecdivide, [id](const CExecdivide& r) { return RefId(r.GetExecId()) == id; }))
    return false;
  return RemoveAllOrStop(m_dbLcarry, [id](const CLcarry& r) { return RefId(r.GetExecId()) == id; });
}
