// Plain deletes (one record by id) and bulk deletes by parent. A removed record goes to its
// container's deferred-free list, so pointers handed out before stay readable until the
// outermost commit and an abort brings the record back.
#include <vector>

#include "keeper/network/graph_scan.h"
#include "keeper/store/kind_core.h"
#include "keeper/store/object_manager.h"

using dw::graph::RefId;

namespace {

namespace core = dw::kind_core;

// The removals work on the container's non-template core (kind_core.h); only the matches read
// the record as its class.
using core::RemoveById;

// Removes what matches, the result of each removal unread; whether anything matched.
template <class T, class Match>
bool RemoveMatching(CObjectDataBase<T>& db, Match match) {
  return core::RemoveEach(db, core::MatchingAs<T>(db, match));
}

// Removes what matches; false at the first removal that fails.
template <class T, class Match>
bool RemoveAllOrStop(CObjectDataBase<T>& db, Match match) {
  return core::RemoveAllOrStop(db, core::MatchingAs<T>(db, match));
}

}  // namespace

#define DW_KEEPER_PLAIN_DELETE_DEFINITION(Kind) \
  bool CObjectManager::Delete##Kind##Object(int32_t id) { return RemoveById(m_db##Kind, id); }
DW_KEEPER_PLAIN_DELETES(DW_KEEPER_PLAIN_DELETE_DEFINITION)
#undef DW_KEEPER_PLAIN_DELETE_DEFINITION

bool CObjectManager::DeleteGeometrySelfObject(int32_t id) { return RemoveById(m_dbGeometry, id); }

// The records of one parent come from the container's index by reference (a copy of the list
// when there are several, so the removals may change the index).
bool CObjectManager::DeleteSpanAreaset(int32_t spanId) {
  return core::RemoveReferencing(m_dbAreaSet, dw::kOwner, spanId);
}

bool CObjectManager::DeleteSpanAreatset(int32_t spanId) {
  return core::RemoveReferencing(m_dbAreatset, dw::kOwner, spanId);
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
bool DeleteMethod(CObjectManager& store, dw::CObjectContainer& db, int32_t id, const wchar_t* nameAttribute) {
  CPipeObject* method = db.FindRecord(id);
  if (method == nullptr) return false;
  store.DeleteAreasupveObject(method->GetSubAttribute(nameAttribute));
  return db.RemoveRecord(method);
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
