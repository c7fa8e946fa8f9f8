// The start of an engine run and the lists of what it changed.
#include "solver/editing/pro_sim_common.h"

#include <algorithm>

#include "keeper/store/object_manager.h"

// Starts a run by resetting the state left from the one before and looking up the web's digit
// records, and keeps the run's list of deleted records consistent with its new ones. The log file
// is outside that reset and is closed on destruction.
CProSimCommon::CProSimCommon() = default;

CProSimCommon::~CProSimCommon() {
  if (m_pLog != nullptr) std::fclose(m_pLog);
}

bool CProSimCommon::InitCommon(CObjectManager* store, int32_t webId) {
  DropRouteWalk();
  m_pStore = store;
  m_nWebId = webId;
  m_manholes.clear();
  m_mainSections.clear();
  m_subSections.clear();
  m_glChanges.clear();
  m_intPositions.clear();
  m_laterals.clear();
  m_vjoints.clear();
  m_areaInqs.clear();
  m_areaOutqs.clear();
  m_fixInqs.clear();
  m_mountInqs.clear();
  m_outqs.clear();
  m_indexStale = true;
  for (auto* list : {&m_upRoute, &m_addSpan, &m_upInters, &m_upGlch, &m_upLateral, &m_upAreaInq, &m_upAreaOutq,
                     &m_upFixInq, &m_upMountInq, &m_upOutq, &m_addGlch})
    list->Clear();
  m_newObjects.clear();
  m_delObjects.clear();
  m_nCalcfigId = m_nDrawfigId = 0;
  m_pCalcfig = m_pDrawfig = nullptr;
  // Tested only after the reset, so a failed start leaves no loaded records of the previous web
  // behind.
  if (store == nullptr) return false;

  dw::IdList ids;
  if (!store->GetCalcfigIdList(webId, ids) || ids.empty()) return false;
  m_nCalcfigId = ids.front();
  m_pCalcfig = store->GetCalcfigObjectOriginal(m_nCalcfigId);
  ids.clear();
  if (!store->GetDrawfigIdList(webId, ids) || ids.empty()) return false;
  m_nDrawfigId = ids.front();
  m_pDrawfig = store->GetDrawfigObjectOriginal(m_nDrawfigId);
  return true;
}

void CProSimCommon::AddDelObj(CPipeObject* record) {
  if (record == nullptr) return;
  const uint32_t id = record->GetObjectId();
  const auto created = std::find_if(m_newObjects.begin(), m_newObjects.end(),
                                    [id](const CPipeObject* r) { return r->GetObjectId() == id; });
  // Records are matched by object id, not by pointer. If the run created 7 and then deletes 7 and
  // the older 3, only 3 is listed as deleted.
  if (created != m_newObjects.end()) {
    m_newObjects.erase(created);
    return;
  }
  m_delObjects.push_back(record);
}
