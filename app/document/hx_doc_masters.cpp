// Master records after a merge: which catalogue and numbered records existed before a file was
// merged in, the removal of the duplicates the merge brought (each kind with its own rule for
// which copy survives), and the display order of the catalogue records afterwards.
//
// The duplicate search indexes each kind once by its key (a hash of key to ids) and keeps the
// index current as records go, so a list of n records costs O(n), not a scan per listed record.
#include <algorithm>
#include <unordered_map>

#include "app/document/doc_catalogues.h"
#include "entities/base/hx_object.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// An unknown kind returns false and leaves ids untouched. The callers in this file ignore the
// result, so such a kind simply reads as an empty list.
bool ListKind(const CObjectManager& store, const std::wstring& kind, IdList& ids) {
  if (kind == L"section") return store.GetSectionIdList(ids);
  if (kind == L"secgroup") return store.GetSectGroupIdList(ids);
  if (kind == L"secgrouprec") return store.GetSectGroupRecIdList(ids);
  if (kind == L"execution") return store.GetExecutionIdList(ids);
  if (kind == L"retain") return store.GetRetainIdList(ids);
  if (kind == L"timber") return store.GetTimberIdList(ids);
  if (kind == L"foundation") return store.GetFoundationIdList(ids);
  if (kind == L"ratioset") return store.GetRaitoSetIdList(ids);
  return false;
}

// A record of the kind by id (the stored record), or null.
const CPipeObject* FindMaster(CObjectManager& store, const std::wstring& kind, int32_t id) {
  if (kind == L"section") return store.GetSectionObjectOriginal(id);
  if (kind == L"secgroup") return store.GetSectGroupObjectOriginal(id);
  if (kind == L"secgrouprec") return store.GetSectGroupRecObjectOriginal(id);
  if (kind == L"execution") return store.GetExecutionObjectOriginal(id);
  if (kind == L"timber") return store.GetTimberObjectOriginal(id);
  if (kind == L"foundation") return store.GetFoundationObjectOriginal(id);
  if (kind == L"ratioset") return store.GetRaitoSetObjectOriginal(id);
  return nullptr;
}

// Deletes from the store only; a CMasterIndex in use must be told through Forget afterwards.
// "retain" has no branch here or in FindMaster, so records of that kind are listed but never
// removed.
bool DeleteMaster(CObjectManager& store, const std::wstring& kind, int32_t id) {
  if (kind == L"section") return store.DeleteSectionObject(id);
  if (kind == L"secgroup") return store.DeleteSectGroupObject(id);
  if (kind == L"secgrouprec") return store.DeleteSectGroupRecObject(id);
  if (kind == L"execution") return store.DeleteExecutionObject(id);
  if (kind == L"timber") return store.DeleteTimberObject(id);
  if (kind == L"foundation") return store.DeleteFoundationObject(id);
  if (kind == L"ratioset") return store.DeleteRaitoSetObject(id);
  return false;
}

// The number attribute of the numbered kinds; null for the others.
const wchar_t* NumberKey(const std::wstring& kind) {
  if (kind == L"execution") return L"ecnum";
  if (kind == L"timber") return L"tbnum";
  if (kind == L"foundation") return L"fdnum";
  if (kind == L"ratioset") return L"rtnumber";
  return nullptr;
}

// What two records of a kind are compared by; the range records by four texts joined with a
// separator no text holds.
std::wstring MatchKey(const std::wstring& kind, const CPipeObject& record) {
  if (kind == L"section") return record.GetSubAttribute(L"sekeyword");
  if (kind == L"secgroup") return record.GetSubAttribute(L"sgname");
  if (kind == L"secgrouprec") {
    // The separator keeps neighbouring texts apart: group "A" with section key "BC" and group "AB"
    // with section key "C" would otherwise both start the key as "ABC".
    std::wstring key = record.GetSubAttribute(L"srsecgroupname");
    for (const wchar_t* name : {L"srsectionkey", L"srstsecname", L"srendsecname"}) {
      key += L'\x1f';
      key += record.GetSubAttribute(name);
    }
    return key;
  }
  // The number is compared as an integer written back to text, so an unnumbered record read as 0
  // gets the key "0", which RemoveDuplicateMasters looks up by that very text.
  if (const wchar_t* number = NumberKey(kind)) return std::to_wstring(HxReadInt(record.GetSubAttribute(number)));
  return {};
}

}  // namespace

// The records of one kind by their match key, ids in store order; built on first use.
class CDocCatalogues::CMasterIndex {
 public:
  explicit CMasterIndex(CObjectManager& store) : m_store(store) {}

  // Returns the live list, and a key not seen before gets an empty one. A caller that calls Forget
  // while looping must loop over a copy.
  std::vector<int32_t>& Ids(const std::wstring& kind, const std::wstring& key) { return Kind(kind)[key]; }

  // Call it after the store has deleted the record. The key is passed in because it can no longer
  // be read from a deleted record.
  void Forget(const std::wstring& kind, const std::wstring& key, int32_t id) {
    auto& ids = Kind(kind)[key];
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  }

 private:
  // Lists the store once per kind; later calls return the same map. A deletion not reported
  // through Forget would therefore stay visible as a match.
  std::unordered_map<std::wstring, std::vector<int32_t>>& Kind(const std::wstring& kind) {
    auto found = m_kinds.find(kind);
    if (found != m_kinds.end()) return found->second;
    // The entry is made before the listing, so a kind without records also counts as built and is
    // not listed again.
    auto& byKey = m_kinds[kind];
    IdList ids;
    ListKind(m_store, kind, ids);
    for (int32_t id : ids)
      if (const CPipeObject* record = FindMaster(m_store, kind, id)) byKey[MatchKey(kind, *record)].push_back(id);
    return byKey;
  }

  CObjectManager& m_store;
  std::unordered_map<std::wstring, std::unordered_map<std::wstring, std::vector<int32_t>>> m_kinds;
};

// Appends pairs of kind and id text, the form RemoveDuplicateMasters takes. An empty kind lists
// all eight kinds; an unknown kind, or no store, adds nothing and still returns true.
bool CDocCatalogues::GetMasterIdList(KeyValueArray& list, const std::wstring& kind) const {
  if (m_pObjectManager == nullptr) return true;
  for (const wchar_t* name :
       {L"section", L"secgroup", L"secgrouprec", L"execution", L"retain", L"timber", L"foundation", L"ratioset"}) {
    if (!kind.empty() && kind != name) continue;
    IdList ids;
    ListKind(*m_pObjectManager, name, ids);
    // Range record ids are written as unsigned numbers, the others as signed: an id of -1 becomes
    // "4294967295" for a range record and "-1" elsewhere.
    for (int32_t id : ids)
      list.emplace_back(name, std::wstring(name) == L"secgrouprec" ? std::to_wstring(static_cast<uint32_t>(id))
                                                                    : std::to_wstring(id));
  }
  return true;
}

// Checks each listed record against the whole store, not just against the list. For sections and
// range records the listed one survives and its matches go; for section groups and numbered kinds
// the listed one goes. A false result stops the run midway, and deletions already made stand.
bool CDocCatalogues::RemoveDuplicateMasters(const KeyValueArray& list) {
  if (m_pObjectManager == nullptr) return false;
  // One index serves the whole list, so each kind is read from the store at most once per run.
  CMasterIndex index(*m_pObjectManager);
  for (const CKeyValue& pair : list) {
    const std::wstring& kind = pair.GetKeyRef();
    const int32_t id = HxReadInt(pair.GetValueRef());
    if (kind == L"section") {
      if (!MergeDuplicateSection(id, &index)) return false;
    } else if (kind == L"secgroup") {
      if (!MergeDuplicateSectGroup(id, &index)) return false;
    } else if (kind == L"secgrouprec") {
      MergeDuplicateSectGroupRec(id, &index);
    } else if (NumberKey(kind) != nullptr) {
      const CPipeObject* record = FindMaster(*m_pObjectManager, kind, id);
      if (record == nullptr) continue;
      const std::wstring number = MatchKey(kind, *record);
      // Every other record numbered the same or 0 deletes the listed one; the first deletion
      // succeeds, any further match finds it gone and fails the whole operation.
      std::size_t matches = 0;
      // With id 5 listed under number 3, id 8 also numbered 3 and id 9 numbered 0, this loop
      // counts 1 and the next one makes it 2.
      for (int32_t other : index.Ids(kind, number))
        if (other != id) ++matches;
      // A listed record numbered 0 has already met the other zeros in the loop above; without this
      // test each of them would count twice.
      if (number != L"0")
        for (int32_t other : index.Ids(kind, L"0"))
          if (other != id) ++matches;
      if (matches == 0) continue;
      if (!DeleteMaster(*m_pObjectManager, kind, id)) return false;
      // Keeps the deleted record from matching a later one: if ids 5 and 8 share number 3 and both
      // are listed, 5 goes, then 8 finds no match and stays.
      index.Forget(kind, number, id);
      if (matches > 1) return false;
    }
  }
  return true;
}

// Keeps the given section and deletes every other one with the same keyword, stopping at the first
// refused deletion. A section already gone is a success, since an earlier listed twin may have
// removed it.
bool CDocCatalogues::MergeDuplicateSection(int32_t sectionId, CMasterIndex* index) {
  if (m_pObjectManager == nullptr) return false;
  const CPipeObject* section = m_pObjectManager->GetSectionObjectOriginal(sectionId);
  if (section == nullptr) return true;
  // Costs nothing when an index was passed in, because an index reads the store only when first
  // asked.
  CMasterIndex own(*m_pObjectManager);
  CMasterIndex& lookup = index != nullptr ? *index : own;
  const std::wstring keyword = MatchKey(L"section", *section);
  // Copied because Forget below erases from the indexed list while this loop runs.
  const std::vector<int32_t> same = lookup.Ids(L"section", keyword);
  for (int32_t other : same) {
    if (other == sectionId) continue;
    if (!m_pObjectManager->DeleteSectionObject(other)) return false;
    lookup.Forget(L"section", keyword, other);
  }
  return true;
}

// The reverse of the section rule: the given group is the one deleted. One other group of the same
// name gives true; two give false, with the given group already deleted.
bool CDocCatalogues::MergeDuplicateSectGroup(int32_t groupId, CMasterIndex* index) {
  if (m_pObjectManager == nullptr) return false;
  const CPipeObject* group = m_pObjectManager->GetSectGroupObjectOriginal(groupId);
  if (group == nullptr) return true;
  CMasterIndex own(*m_pObjectManager);
  CMasterIndex& lookup = index != nullptr ? *index : own;
  const std::wstring name = MatchKey(L"secgroup", *group);
  const std::vector<int32_t> same = lookup.Ids(L"secgroup", name);
  // The older group gives way to the newer one; a second newer one finds it gone already.
  bool deleted = false;
  for (int32_t other : same) {
    if (other == groupId) continue;
    if (deleted || !m_pObjectManager->DeleteSectGroupObject(groupId)) return false;
    deleted = true;
    lookup.Forget(L"secgroup", name, groupId);
  }
  return true;
}

// Keeps the given range record, as with sections, but a refused deletion is passed over and not
// reported to the caller.
void CDocCatalogues::MergeDuplicateSectGroupRec(int32_t recordId, CMasterIndex* index) {
  if (m_pObjectManager == nullptr) return;
  const CPipeObject* record = m_pObjectManager->GetSectGroupRecObjectOriginal(recordId);
  if (record == nullptr) return;
  CMasterIndex own(*m_pObjectManager);
  CMasterIndex& lookup = index != nullptr ? *index : own;
  const std::wstring key = MatchKey(L"secgrouprec", *record);
  const std::vector<int32_t> same = lookup.Ids(L"secgrouprec", key);
  for (int32_t other : same) {
    if (other == recordId) continue;
    // Forgotten only when really deleted, so a record the store refused to delete still counts as
    // a match later.
    if (m_pObjectManager->DeleteSectGroupRecObject(other)) lookup.Forget(L"secgrouprec", key, other);
  }
}

// Sorts the ids in place. When the store reports failure, this also deletes the records of the
// rejected ids, so a call can change the document and not only the list.
bool CDocCatalogues::SortSectionMemberIds(int32_t shapeKind, IdList& ids) {
  if (m_pObjectManager == nullptr) return false;
  IdList rejected;
  const bool sorted = m_pObjectManager->SortPipeIDList(shapeKind, ids, rejected);
  if (!sorted) {
    for (int32_t id : rejected)
      for (int32_t shape = 0; shape <= 4; ++shape)
        if (GetSectionKindObject(id, shape) != nullptr) {
          // This call takes the shape first and the id second, the other way round from
          // GetSectionKindObject. Leaving the loop afterwards limits the deletion to one record
          // per rejected id.
          DeleteSectionKindObject(shape, id);
          break;
        }
  }
  return sorted;
}

// An empty kind renumbers manholes, sections and section groups in that order and stops at the
// first failure; numbers already written stay. An unknown kind changes nothing and returns true.
bool CDocCatalogues::RenumberMasterOrder(const std::wstring& kind) {
  if (m_pObjectManager == nullptr) return false;
  if (kind.empty() || kind == L"manhole") {
    IdList ids;
    m_pObjectManager->GetManHoleIdList(ids);
    m_pObjectManager->SortManholeIDList(ids);
    int32_t order = 0;
    for (int32_t id : ids) {
      std::unique_ptr<CManHole> copy = m_pObjectManager->GetManHoleObject(id);
      if (copy == nullptr) return false;
      // The increment comes before the write, so the display order starts at 1.
      copy->WriteSubAttributeInt(L"order", ++order);
      m_pObjectManager->SetManHoleObjectData(copy);
    }
  }
  if ((kind.empty() || kind == L"section") && !RenumberSectionOrder()) return false;
  if (kind.empty() || kind == L"secgroup") return RenumberSectGroupOrder();
  return true;
}

// Gathers the members of all sections in one pass over the five member tables, which spares
// RenumberSectionOrder a search per section. Members whose key names no section are kept here and
// simply never looked up.
std::unordered_map<std::wstring, IdList> CDocCatalogues::SectionMembersByKey() const {
  std::unordered_map<std::wstring, IdList> membersByKey;
  if (m_pObjectManager == nullptr) return membersByKey;
  const CObjectManager& store = *m_pObjectManager;
  const auto collect = [&](const auto& db, const wchar_t* key) {
    for (const auto* record : db) membersByKey[record->GetSubAttribute(key)].push_back(ObjectIdOf(*record));
  };
  collect(store.GetPipeDb(), L"pesectionkey");
  collect(store.GetCboxDb(), L"cbsectionkey");
  collect(store.GetOboxDb(), L"obsectionkey");
  collect(store.GetUboxDb(), L"ubsectionkey");
  collect(store.GetEggDb(), L"egsectionkey");
  return membersByKey;
}

// Numbers on two levels: sections run from 1 through the whole list, members start at 1 again in
// each section. Two sections with three and two members get 1 and 2, their members 1, 2, 3 and 1,
// 2.
bool CDocCatalogues::RenumberSectionOrder() {
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  IdList ids;
  store.GetSectionIdList(ids);
  store.SortSectIDList(ids);
  const auto membersByKey = SectionMembersByKey();
  int32_t order = 0;
  for (int32_t id : ids) {
    std::unique_ptr<CSection> copy = store.GetSectionObject(id);
    if (copy == nullptr) return false;
    // Keyword and shape are read before the copy is handed to the store, and the copy is not used
    // after that.
    const std::wstring keyword = copy->GetSubAttribute(L"sekeyword");
    const int32_t shape = copy->GetSeType();
    copy->WriteSubAttributeInt(L"order", ++order);
    store.SetSectionObjectData(copy);
    const auto found = membersByKey.find(keyword);
    if (found == membersByKey.end() || found->second.empty()) continue;
    // The sort rearranges its list in place and the map is const, so it works on a copy.
    IdList members = found->second;
    // A shape outside 0 to 4 leaves the members' order as it was; the section itself has already
    // been numbered.
    if (shape < 0 || shape > 4) continue;
    SortSectionMemberIds(shape, members);
    int32_t position = 0;
    for (int32_t member : members) {
      // Unlike the section above, the member is written through the pointer received, with no copy
      // to hand back. A member not found under the section's shape ends the whole renumbering with
      // false.
      CPipeSection* record = GetSectionKindObject(member, shape);
      if (record == nullptr) return false;
      record->WriteSubAttributeInt(L"order", ++position);
    }
  }
  return true;
}

// Same two levels as for sections: groups run from 1, and the range records of each group start at
// 1 again. A record that cannot be fetched returns false and leaves the rest with their former
// order.
bool CDocCatalogues::RenumberSectGroupOrder() {
  if (m_pObjectManager == nullptr) return false;
  IdList ids;
  m_pObjectManager->GetSectGroupIdList(ids);
  m_pObjectManager->SortSectGroupIDList(ids);
  int32_t order = 0;
  for (int32_t id : ids) {
    std::unique_ptr<CSectGroup> copy = m_pObjectManager->GetSectGroupObject(id);
    if (copy == nullptr) return false;
    copy->WriteSubAttributeInt(L"order", ++order);
    m_pObjectManager->SetSectGroupObjectData(copy);
    IdList ranges;
    m_pObjectManager->GetSectGroupRecIdListOfSectGroup(id, ranges);
    m_pObjectManager->SortSectGroupRecIDList(ranges);
    int32_t position = 0;
    for (int32_t range : ranges) {
      std::unique_ptr<CSectGroupRec> rangeCopy = m_pObjectManager->GetSectGroupRecObject(range);
      if (rangeCopy == nullptr) return false;
      rangeCopy->WriteSubAttributeInt(L"order", ++position);
      m_pObjectManager->SetSectGroupRecObjectData(rangeCopy);
    }
  }
  return true;
}

}  // namespace dw::doc
