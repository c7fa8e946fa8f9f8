// The id counter and the spans of a web by membership. A web's spans are the spans whose route
// belongs to the web; nothing stores that link beyond the ids in the records, so it is found by
// looking each span's route up.
#include "keeper/store/object_manager.h"

int32_t CObjectManager::IssueObjectId() noexcept { return ++m_nObjectId; }

int32_t CObjectManager::GetNextObjectId() const noexcept { return m_nObjectId + 1; }

bool CObjectManager::GetSpanFromWeb(int32_t webId, dw::IdList& spanIds) const {
  for (const CSpan* span : m_dbSpan) {
    const CRoute* route = m_dbRoute.FindObject(static_cast<int32_t>(span->GetRouteId()));
    // A span whose route is gone means the network is damaged: the answer is no answer, even
    // though the spans found so far stay in the list.
    if (route == nullptr) return false;
    if (static_cast<int32_t>(route->GetWebId()) == webId) spanIds.push_back(dw::ObjectIdOf(*span));
  }
  return !spanIds.empty();
}
