// Reading and updating stored records beyond the per-kind families (which the class declaration
// generates from the kind table): lookups by other keys, route navigation by connection and
// flow order, and the default attributes that creation and the drawing-format conversion read.
#include <unordered_set>

#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

CProfilearang* CObjectManager::GetProfilearangObjectFromName(const std::wstring& name) {
  for (CProfilearang* group : m_dbProfilearang)
    if (group->GetSubAttribute(L"parangname") == name) return group;
  return nullptr;
}

const CProfilearang* CObjectManager::GetProfilearangObjectFromName(const std::wstring& name) const {
  return const_cast<CObjectManager*>(this)->GetProfilearangObjectFromName(name);
}

// ---- route navigation ----

namespace {

// Appends the collected routes: one as it is, several in flow order; false when there is none.
bool AppendInFlowOrder(const CObjectManager& store, dw::IdList& collected, dw::IdList& result) {
  if (collected.size() != 1) store.SortFlowOrder(collected);
  if (collected.empty()) return false;
  result.splice(result.end(), collected);
  return true;
}

}  // namespace

bool CObjectManager::GetNextRouteId(int32_t routeId, const dw::IdList& candidates, dw::IdList& result) const {
  dw::IdList collected;
  GetConnectRoute(routeId, candidates, collected);
  return AppendInFlowOrder(*this, collected, result);
}

bool CObjectManager::GetNextRouteIdAll(int32_t routeId, dw::IdList& result) const {
  dw::IdList collected;
  GetConnectRouteAll(routeId, collected);
  return AppendInFlowOrder(*this, collected, result);
}

bool CObjectManager::GetLowRouteId(const dw::IdList& routes, dw::IdList& result) const {
  if (routes.empty()) return false;
  const std::unordered_set<int32_t> inSet(routes.begin(), routes.end());
  for (int32_t id : routes) {
    const CRoute* route = m_dbRoute.FindObject(id);
    // An id that names no route has no connection to judge and no flow order: it is passed over.
    if (route == nullptr) continue;
    if (inSet.count(static_cast<int32_t>(route->GetConnectId())) != 0) continue;
    result.push_back(id);
  }
  SortFlowOrder(result);
  return true;
}

bool CObjectManager::GetUpperRouteId(const dw::IdList& routes, dw::IdList& result) const {
  if (routes.empty()) return false;
  std::unordered_set<int32_t> connected;
  bool anyRoute = false;
  for (int32_t id : routes) {
    const CRoute* route = m_dbRoute.FindObject(id);
    if (route == nullptr) continue;
    anyRoute = true;
    connected.insert(static_cast<int32_t>(route->GetConnectId()));
  }
  if (!anyRoute) return false;
  for (int32_t id : routes)
    if (connected.count(id) == 0) result.push_back(id);
  return true;
}

// ---- default attributes ----

bool CObjectManager::GetDefValue(const std::wstring& elementName, dw::CAttributeMap& values) const {
  if (gpObDefManager == nullptr) {
    values.RemoveAll();
    return false;
  }
  return gpObDefManager->GetDefValue(elementName, values);
}

bool CObjectManager::GetDefValue(uint32_t penId, const std::wstring& elementName, dw::CAttributeMap& values) const {
  if (penId != 0) {
    if (const CDrawpendat* pen = m_dbDrawpendat.FindObject(static_cast<int32_t>(penId))) {
      pen->GetSubAttribute(values);
      return true;
    }
  }
  return GetDefValue(elementName, values);
}
