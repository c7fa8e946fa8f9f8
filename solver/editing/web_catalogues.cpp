// The catalogues a run offers the design: the manholes in their "order", and the section names
// of the web's main and sub section groups, range record by range record.
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"

// The old list is cleared before any check, so a failed load leaves no manholes from an earlier
// run. Ids without a record are skipped.
bool CProSimCommon::InitSelManhole() {
  m_manholes.clear();
  if (m_pStore == nullptr) return false;
  dw::IdList ids;
  if (!m_pStore->GetManHoleIdList(ids) || ids.empty()) return false;
  std::vector<CPipeObject*> holes;
  for (int32_t id : ids)
    if (CManHole* hole = m_pStore->GetManHoleObjectOriginal(id)) holes.push_back(hole);
  // The exchange pass of the catalogue screens, so equal "order" values come out as they do there.
  for (size_t i = 0; i < holes.size(); ++i)
    for (size_t j = i + 1; j < holes.size(); ++j)
      if (holes[j]->GetSubAttributeInt(L"order", 0) < holes[i]->GetSubAttributeInt(L"order", 0))
        std::swap(holes[i], holes[j]);
  // The pass above is not stable: orders 2, 2, 1 come out as the third, second and first record,
  // where a stable sort would give third, first, second.
  m_manholes.assign(holes.begin(), holes.end());
  return true;
}

namespace {

// The catalogue entries of a section kind (0 pipe, 1 closed box, 2 open box, 3 U-shaped, 4 egg)
// and the attribute that names them.
CPipeObject* CatalogueEntry(CObjectManager& store, int32_t kind, int32_t id) {
  // An id is looked up only among the records of its kind. An unknown kind gives null, which
  // LoadSectionGroup skips.
  switch (kind) {
    case 0: return store.GetPipeObjectOriginal(id);
    case 1: return store.GetCboxObjectOriginal(id);
    case 2: return store.GetOboxObjectOriginal(id);
    case 3: return store.GetUboxObjectOriginal(id);
    case 4: return store.GetEggObjectOriginal(id);
    default: return nullptr;
  }
}

// The array positions must follow the kind numbers used in CatalogueEntry.
const wchar_t* NameKey(int32_t kind) {
  static const wchar_t* const kKeys[] = {L"pename", L"cbname", L"obname", L"ubname", L"egname"};
  return kind >= 0 && kind <= 4 ? kKeys[kind] : L"";
}

bool SortCatalogueByOrder(CObjectManager& store, dw::RecordPtrList<CPipeObject>& records) {
  if (records.empty()) return true;
  try {
    return store.SortOrderPipeObject(records, 0, -1);
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace

// Appends to names as it goes, so a failure midway leaves the names found up to then. The caller
// must have checked m_pStore.
bool CProSimCommon::LoadSectionGroup(const std::wstring& groupName, std::list<std::wstring>& names) {
  const int32_t groupId = m_pStore->GetSectGroupId(groupName);
  if (groupId == 0) return false;
  dw::IdList rangeIds;
  if (!m_pStore->GetSectGroupRecIdListOfSectGroup(groupId, rangeIds) || rangeIds.empty()) return false;
  dw::RecordPtrList<CPipeObject> ranges;
  for (int32_t id : rangeIds)
    if (CSectGroupRec* range = m_pStore->GetSectGroupRecObjectOriginal(id)) ranges.push_back(range);
  if (!SortCatalogueByOrder(*m_pStore, ranges)) return false;

  for (const CPipeObject* range : ranges) {
    int32_t sectionId = 0;
    if (!m_pStore->GetSectId(range->GetSubAttribute(L"srsectionkey"), sectionId)) return false;
    dw::IdList entryIds;
    int32_t kind = 0;
    if (!m_pStore->GetPipeIdListOfSection(sectionId, entryIds, kind)) return false;
    dw::RecordPtrList<CPipeObject> entries;
    for (int32_t id : entryIds)
      if (CPipeObject* entry = CatalogueEntry(*m_pStore, kind, id)) entries.push_back(entry);
    if (!SortCatalogueByOrder(*m_pStore, entries)) return false;

    // A start that is not empty means the range has not begun; it is cleared once its entry is
    // met. Both ends are included: of A, B, C, D, start B and end C give B, C. An empty start
    // begins at the first entry and an empty end runs to the last. A start that matches no entry
    // adds nothing and is not a failure.
    std::wstring start = range->GetSubAttribute(L"srstsecname");
    const std::wstring end = range->GetSubAttribute(L"srendsecname");
    for (const CPipeObject* entry : entries) {
      const std::wstring name = entry->GetSubAttribute(NameKey(kind));
      if (!start.empty()) {
        if (name != start) continue;
        start.clear();
      }
      // A name met twice, even in two different ranges of the group, fails the whole load.
      if (std::find(names.begin(), names.end(), name) != names.end()) return false;
      names.push_back(name);
      if (!end.empty() && end == name) break;
    }
  }
  return true;
}

// Both groups must yield at least one name. They fill separate lists, so one name may stand in
// both.
bool CProSimCommon::InitSelSection() {
  m_mainSections.clear();
  m_subSections.clear();
  if (m_pStore == nullptr) return false;
  const CWeb* web = m_pStore->GetWebObjectOriginal(m_nWebId);
  if (web == nullptr) return false;
  if (!LoadSectionGroup(web->GetSubAttribute(L"wbsecgroupnamemain"), m_mainSections) || m_mainSections.empty())
    return false;
  if (!LoadSectionGroup(web->GetSubAttribute(L"wbsecgroupnamesub"), m_subSections)) return false;
  return !m_subSections.empty();
}
