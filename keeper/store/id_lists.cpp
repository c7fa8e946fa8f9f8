// Id lists, object lists and lookups by key. Every member reads the live records of one kind in
// stored order and changes nothing in the store. The common contract: the matches are gathered
// apart; none gives false and leaves the caller's list as it was; otherwise they are put in
// order when the member sorts and appended as a whole.
#include <unordered_set>

#include "base/text/number_text.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/kind_core.h"
#include "keeper/store/object_manager.h"

using dw::graph::RefId;

// The helpers below take the kind's container as its non-template core (dw::CObjectContainer)
// and hand records around as CPipeObject; only the lists of typed records that members return
// are filled per kind (kind_core.h).
namespace {

namespace core = dw::kind_core;

// Shared body of the whole-kind id getters below. Nothing is sorted here: the ids come out in
// stored order, unlike the ByOrder helpers.
bool AllIds(const dw::CObjectContainer& db, dw::IdList& result) { return core::AppendIds(core::All(db), result); }

// A template, unlike its neighbours, because the match reads the typed record T. The matches are
// sorted in a local list before they are appended, so ids the caller already had keep their places
// and are not sorted in among the new ones.
template <class T, class Match>
bool IdsByOrder(const CObjectDataBase<T>& db, dw::IdList& result, Match match) {
  core::Records found = core::MatchingAs<T>(db, match);
  core::SortByOrder(found);
  return core::AppendIds(found, result);
}

// The records of the parent, from the container's index by reference (slot 0), stored order.
bool OwnedIds(const dw::CObjectContainer& db, int32_t parentId, dw::IdList& result) {
  return core::AppendIds(db.RecordsReferencing(dw::kOwner, parentId), result);
}

// Takes the same records as OwnedIds but has the core put them in order first. Choose between the
// two by whether the caller depends on the records' own order or on stored order.
bool OwnedIdsByOrder(const dw::CObjectContainer& db, int32_t parentId, dw::IdList& result) {
  return core::AppendIdsByOrder(db.RecordsReferencing(dw::kOwner, parentId), result);
}

// U is deduced from the caller's list, while the container comes in as its untyped core, so
// nothing in this signature ties the two together. Each caller must pass the container that really
// holds records of kind U.
template <class U>
bool OwnedRecords(const dw::CObjectContainer& db, int32_t parentId, dw::RecordPtrList<U>& result) {
  return core::AppendRecords(core::Referencing(db, dw::kOwner, parentId), result);
}

// The same pairing of container and U holds as for OwnedRecords. U may also be a const type, which
// is how the const overloads of the box lists get read-only pointers from the same helper.
template <class U>
bool AllRecords(const dw::CObjectContainer& db, dw::RecordPtrList<U>& result) {
  return core::AppendRecords(core::All(db), result);
}

// The records whose attribute is the name (an absent attribute matches the empty name).
core::Records RecordsNamed(const dw::CObjectContainer& db, const wchar_t* attribute, const std::wstring& name) {
  // A record that has the attribute with empty text and a record that lacks it both match an empty
  // name. With the name "A", only a record that carries exactly "A" matches, since the comparison
  // is an exact one.
  return core::Matching(db, [&](const CPipeObject& record) {
    const auto value = record.FindSubAttribute(attribute);
    return value ? *value == name : name.empty();
  });
}

}  // namespace

// ---- every record of a kind ----

bool CObjectManager::GetSectGroupRecIdList(dw::IdList& result) const { return AllIds(m_dbSectGroupRec, result); }
bool CObjectManager::GetSectGroupIdList(dw::IdList& result) const { return AllIds(m_dbSectGroup, result); }
bool CObjectManager::GetEggIdList(dw::IdList& result) const { return AllIds(m_dbEgg, result); }
bool CObjectManager::GetUboxIdList(dw::IdList& result) const { return AllIds(m_dbUbox, result); }
bool CObjectManager::GetOboxIdList(dw::IdList& result) const { return AllIds(m_dbObox, result); }
bool CObjectManager::GetCboxIdList(dw::IdList& result) const { return AllIds(m_dbCbox, result); }
bool CObjectManager::GetPipeIdList(dw::IdList& result) const { return AllIds(m_dbPipe, result); }
bool CObjectManager::GetSectionIdList(dw::IdList& result) const { return AllIds(m_dbSection, result); }
bool CObjectManager::GetManHoleIdList(dw::IdList& result) const { return AllIds(m_dbManHole, result); }
bool CObjectManager::GetSvperareaIdList(dw::IdList& result) const { return AllIds(m_dbSvperarea, result); }
bool CObjectManager::GetSvperpopulaIdList(dw::IdList& result) const { return AllIds(m_dbSvperpopula, result); }
bool CObjectManager::GetSvyokohamaIdList(dw::IdList& result) const { return AllIds(m_dbSvyokohama, result); }
bool CObjectManager::GetQrrationalIdList(dw::IdList& result) const { return AllIds(m_dbQrrational, result); }
bool CObjectManager::GetQrexperimentIdList(dw::IdList& result) const { return AllIds(m_dbQrexperiment, result); }
bool CObjectManager::GetQrmultiIdList(dw::IdList& result) const { return AllIds(m_dbQrmulti, result); }
bool CObjectManager::GetQrmultidatIdList(dw::IdList& result) const { return AllIds(m_dbQrmultidat, result); }
bool CObjectManager::GetQrlineIdList(dw::IdList& result) const { return AllIds(m_dbQrline, result); }
bool CObjectManager::GetQrriverIdList(dw::IdList& result) const { return AllIds(m_dbQrriver, result); }
bool CObjectManager::GetAreasupveIdList(dw::IdList& result) const { return AllIds(m_dbAreasupve, result); }
bool CObjectManager::GetQrrivertimeIdList(dw::IdList& result) const { return AllIds(m_dbQrrivertime, result); }
bool CObjectManager::GetCombiIdList(dw::IdList& result) const { return AllIds(m_dbCombi, result); }
bool CObjectManager::GetRuralIdList(dw::IdList& result) const { return AllIds(m_dbRural, result); }

// Webs are the one kind in this group whose ids come out sorted. The match accepts every record,
// so IdsByOrder serves here only for its sort.
bool CObjectManager::GetWebIdList(dw::IdList& result) const {
  return IdsByOrder(m_dbWeb, result, [](const CWeb&) { return true; });
}

// ---- the records of one parent ----

bool CObjectManager::GetAreaSetIdList(int32_t spanId, dw::IdList& result) const {
  // The span is the owner of these records, so its id is looked up in the owner slot of the index
  // and the container is not walked.
  return OwnedIds(m_dbAreaSet, spanId, result);
}

bool CObjectManager::GetInareasetIdList(int32_t areaInqId, dw::IdList& result) const {
  return OwnedIds(m_dbInareaset, areaInqId, result);
}

bool CObjectManager::GetOutareasetIdList(int32_t areaOutqId, dw::IdList& result) const {
  return OwnedIds(m_dbOutareaset, areaOutqId, result);
}

bool CObjectManager::GetAreatsetIdList(int32_t spanId, dw::IdList& result) const {
  return OwnedIds(m_dbAreatset, spanId, result);
}

// From here to the mount records the lists of one owner are sorted, where the area set lists above
// keep stored order.
bool CObjectManager::GetAreaInqIdList(int32_t routeId, dw::IdList& result) const {
  return OwnedIdsByOrder(m_dbAreaInq, routeId, result);
}

bool CObjectManager::GetAreaOutqIdList(int32_t routeId, dw::IdList& result) const {
  return OwnedIdsByOrder(m_dbAreaOutq, routeId, result);
}

bool CObjectManager::GetFixInqIdList(int32_t routeId, dw::IdList& result) const {
  return OwnedIdsByOrder(m_dbFixInq, routeId, result);
}

// The owner here is a node, not a route. GetIcpInqIdListFromRoute below collects the same kind of
// record for a whole route.
bool CObjectManager::GetIcpInqIdList(int32_t nodeId, dw::IdList& result) const {
  return OwnedIdsByOrder(m_dbIcpInq, nodeId, result);
}

bool CObjectManager::GetMountInqIdList(int32_t routeId, dw::IdList& result) const {
  return OwnedIdsByOrder(m_dbMountInq, routeId, result);
}

// Routes refer to their web through a slot of their own, kRouteWeb, not the owner slot. The answer
// is read from the list after the append, so ids the caller passed in count towards it; start with
// an empty list to learn about this web alone.
bool CObjectManager::GetRouteIdList(int32_t webId, dw::IdList& result) const {
  if (m_dbRoute.IsEmpty()) return false;
  core::AppendIds(m_dbRoute.RecordsReferencing(dw::kRouteWeb, webId), result);
  return !result.empty();
}

// Works as GetRouteIdList does, one level down: the spans of a route, in stored order, with the
// answer again read from the whole list.
bool CObjectManager::GetSpanIdList(int32_t routeId, dw::IdList& result) const {
  if (m_dbSpan.IsEmpty()) return false;
  core::AppendIds(m_dbSpan.RecordsReferencing(dw::kSpanRoute, routeId), result);
  return !result.empty();
}

// Derives the nodes from the web's spans: first the upper node of each span, in span order, then
// the lower nodes that are not listed yet. For spans 1 to 2 and 2 to 3 the upper nodes are 1, 2
// and the lower ones 2, 3, so the result is 1, 2, 3: node 3, where the chain ends, comes only from
// the second pass.
bool CObjectManager::GetNodeIdList(int32_t webId, dw::IdList& result) const {
  dw::IdList spanIds;
  // Leaves before the caller's list is touched when the web has no spans to offer.
  if (!GetSpanFromWeb(webId, spanIds)) return false;
  std::vector<int32_t> upper;
  std::vector<int32_t> lower;
  upper.reserve(spanIds.size());
  lower.reserve(spanIds.size());
  for (int32_t spanId : spanIds) {
    // The span is used without a null test, so this relies on GetSpanFromWeb giving only ids of
    // spans that m_dbSpan holds.
    const CSpan* span = m_dbSpan.FindObject(spanId);
    upper.push_back(RefId(span->GetUpperNodeId()));
    lower.push_back(RefId(span->GetLowerNodeId()));
  }
  const std::unordered_set<int32_t> upperSet(upper.begin(), upper.end());
  // The upper nodes go in one per span, without a check for repeats: two spans that leave the same
  // node list it twice. Only lower nodes are filtered.
  result.insert(result.end(), upper.begin(), upper.end());
  // Built after the upper nodes are in, and from the whole list, so a lower node the caller had
  // already passed in is skipped too. The loop adds to it as it goes, which keeps a node where
  // several spans end from being listed more than once.
  std::unordered_set<int32_t> listed(result.begin(), result.end());
  for (int32_t node : lower) {
    if (upperSet.count(node) != 0 || listed.count(node) != 0) continue;
    result.push_back(node);
    listed.insert(node);
  }
  return true;
}

// Joins two kinds through the nodes: it gathers the upper nodes of the route's spans, then takes
// the records whose node is among them. A node that is only the lower end of a span, such as the
// last one of the route, contributes nothing.
bool CObjectManager::GetIcpInqIdListFromRoute(int32_t routeId, dw::IdList& result) const {
  if (m_dbSpan.IsEmpty()) return false;
  // A set, so that each record costs one look-up however many spans the route has. Each record is
  // tested once, so spans that share an upper node do not repeat its records.
  std::unordered_set<int32_t> upperNodes;
  for (const CSpan* span : m_dbSpan)
    if (RefId(span->GetRouteId()) == routeId) upperNodes.insert(RefId(span->GetUpperNodeId()));
  if (upperNodes.empty()) return false;
  return IdsByOrder(m_dbIcpInq, result,
                    [&](const CIcpInq& r) { return upperNodes.count(RefId(r.GetNodeID())) != 0; });
}

// Differs from the lists above: the caller's list is emptied first, and the answer is the number
// of ids found, with 0 for none. The ids stay in stored order.
int32_t CObjectManager::GetSecgrouprecIdList(const std::wstring& groupName, dw::IdList& result) const {
  result.clear();
  for (const CSectGroupRec* range : m_dbSectGroupRec)
    if (range->GetSubAttribute(L"srsecgroupname") == groupName) result.push_back(dw::ObjectIdOf(*range));
  return static_cast<int32_t>(result.size());
}

// ---- object lists ----

bool CObjectManager::GetAreaSetObjectList(int32_t spanId, dw::RecordPtrList<CAreaSet>& result) {
  // The object lists use the same owner slot and stored order as the id lists of the same kinds,
  // so the two line up record by record.
  return OwnedRecords(m_dbAreaSet, spanId, result);
}

bool CObjectManager::GetInareasetObjectList(int32_t areaInqId, dw::RecordPtrList<CInareaset>& result) {
  return OwnedRecords(m_dbInareaset, areaInqId, result);
}

bool CObjectManager::GetOutareasetObjectList(int32_t areaOutqId, dw::RecordPtrList<COutareaset>& result) {
  return OwnedRecords(m_dbOutareaset, areaOutqId, result);
}

bool CObjectManager::GetAreatsetObjectList(int32_t spanId, dw::RecordPtrList<CAreatset>& result) {
  return OwnedRecords(m_dbAreatset, spanId, result);
}

bool CObjectManager::GetAreaSetObjectListAll(dw::RecordPtrList<CAreaSet>& result) { return AllRecords(m_dbAreaSet, result); }
bool CObjectManager::GetInareasetObjectListAll(dw::RecordPtrList<CInareaset>& result) {
  return AllRecords(m_dbInareaset, result);
}
bool CObjectManager::GetOutareasetObjectListAll(dw::RecordPtrList<COutareaset>& result) {
  return AllRecords(m_dbOutareaset, result);
}
bool CObjectManager::GetPpMarkObjectList(dw::RecordPtrList<CPpMark>& result) { return AllRecords(m_dbPpMark, result); }
bool CObjectManager::GetAttBoxObjectList(dw::RecordPtrList<CAttBox>& result) { return AllRecords(m_dbAttBox, result); }
bool CObjectManager::GetAttBoxvuObjectList(dw::RecordPtrList<CAttBoxvu>& result) { return AllRecords(m_dbAttBoxvu, result); }
// Overload for a const manager: the caller gets pointers to const records, and the deduced U is
// const CAttBox.
bool CObjectManager::GetAttBoxObjectList(dw::RecordPtrList<const CAttBox>& result) const {
  return AllRecords(m_dbAttBox, result);
}
bool CObjectManager::GetAttBoxvuObjectList(dw::RecordPtrList<const CAttBoxvu>& result) const {
  return AllRecords(m_dbAttBoxvu, result);
}
bool CObjectManager::GetRuralObjectList(dw::RecordPtrList<CRural>& result) { return AllRecords(m_dbRural, result); }
bool CObjectManager::GetSvperareaObjectList(dw::RecordPtrList<CSvperarea>& result) { return AllRecords(m_dbSvperarea, result); }
bool CObjectManager::GetSvperpopulaObjectList(dw::RecordPtrList<CSvperpopula>& result) {
  return AllRecords(m_dbSvperpopula, result);
}
bool CObjectManager::GetSvyokohamaObjectList(dw::RecordPtrList<CSvyokohama>& result) {
  return AllRecords(m_dbSvyokohama, result);
}
bool CObjectManager::GetQrrationalObjectList(dw::RecordPtrList<CQrrational>& result) {
  return AllRecords(m_dbQrrational, result);
}
bool CObjectManager::GetQrexperimentObjectList(dw::RecordPtrList<CQrexperiment>& result) {
  return AllRecords(m_dbQrexperiment, result);
}
bool CObjectManager::GetQrmultiObjectList(dw::RecordPtrList<CQrmulti>& result) { return AllRecords(m_dbQrmulti, result); }
bool CObjectManager::GetQrmultidatObjectList(dw::RecordPtrList<CQrmultidat>& result) {
  return AllRecords(m_dbQrmultidat, result);
}
bool CObjectManager::GetQrlineObjectList(dw::RecordPtrList<CQrline>& result) { return AllRecords(m_dbQrline, result); }
bool CObjectManager::GetQrriverObjectList(dw::RecordPtrList<CQrriver>& result) { return AllRecords(m_dbQrriver, result); }
bool CObjectManager::GetAreasupveObjectList(dw::RecordPtrList<CAreasupve>& result) { return AllRecords(m_dbAreasupve, result); }
bool CObjectManager::GetQrrivertimeObjectList(dw::RecordPtrList<CQrrivertime>& result) {
  return AllRecords(m_dbQrrivertime, result);
}
bool CObjectManager::GetCombiObjectList(dw::RecordPtrList<CCombi>& result) { return AllRecords(m_dbCombi, result); }

// Overload that keeps only the records naming the given method. An empty methodName selects those
// without a method name, not all of them; the overload without a name gives all.
bool CObjectManager::GetAreasupveObjectList(const std::wstring& methodName, dw::RecordPtrList<CAreasupve>& result) {
  return core::AppendRecords(RecordsNamed(m_dbAreasupve, L"avqrname", methodName), result);
}

bool CObjectManager::GetQrrivertimeObjectList(const std::wstring& methodName, dw::RecordPtrList<CQrrivertime>& result) {
  return core::AppendRecords(RecordsNamed(m_dbQrrivertime, L"qtqrname", methodName), result);
}

bool CObjectManager::GetQrmultidatObjectList(const std::wstring& methodName, dw::RecordPtrList<CQrmultidat>& result) {
  return core::AppendRecords(RecordsNamed(m_dbQrmultidat, L"qmdqrmultiname", methodName), result);
}

// The owner may be an object of another kind, so only its id is passed. The records are sorted
// before the append, unlike the other object lists of one owner.
bool CObjectManager::GetGeometryObjectList(int32_t objectId, dw::RecordPtrList<CGeometry>& result) {
  core::Records found = core::Referencing(m_dbGeometry, dw::kOwner, objectId);
  core::SortByOrder(found);
  return core::AppendRecords(found, result);
}

// Replaces the caller's list instead of adding to it, so a false answer leaves it empty.
bool CObjectManager::GetProfilearangObjectListAll(dw::RecordPtrList<CProfilearang>& result) {
  result.clear();
  return AllRecords(m_dbProfilearang, result);
}

// Also replaces the list. Having been cleared first, it is non-empty at the end only if the store
// has a layout.
bool CObjectManager::GetProfilelayoutObjectAll(std::vector<CProfilelayout*>& result) {
  result.clear();
  for (CProfilelayout* layout : m_dbProfilelayout) result.push_back(layout);
  return !result.empty();
}

// ---- lookups by key ----

bool CObjectManager::GetProjectId(int32_t& id) const {
  const CProject* project = m_dbProject.GetHead();
  if (project == nullptr) return false;
  id = dw::ObjectIdOf(*project);
  return true;
}

// Walks the webs in stored order, so the first of several webs with one name wins. 0 means no web
// has the name.
int32_t CObjectManager::GetWebIdFormName(const std::wstring& name) const {
  for (const CWeb* web : m_dbWeb)
    if (web->GetSubAttribute(L"webname") == name) return dw::ObjectIdOf(*web);
  return 0;
}

// A webId of 0 stands for the project's active web, and without a project the lookup gives 0. The
// first matching route in stored order wins. Every call walks the routes; GetRouteNumIndex serves
// callers with many numbers to look up.
int32_t CObjectManager::GetRouteIdFromRouteNum(const std::wstring& routeNum, int32_t webId) const {
  if (m_dbRoute.IsEmpty()) return 0;
  if (webId == 0) {
    const CProject* project = m_dbProject.GetHead();
    if (project == nullptr) return 0;
    webId = project->GetSubAttributeInt(L"activweb", 0);
  }
  // The number is matched by SameTypedName, not by plain equality as the web name is.
  for (const CRoute* route : m_dbRoute)
    if (RefId(route->GetWebId()) == webId && dw::SameTypedName(route->GetSubAttribute(L"routenum"), routeNum))
      return dw::ObjectIdOf(*route);
  return 0;
}

// Gathers in one walk what GetRouteIdFromRouteNum finds one number at a time, with the same
// meaning for a webId of 0. The keys are the stored texts and compare exactly. If routes 10 and 14
// both carry the number "3", in that order, the entry is "3" to 10, since try_emplace leaves an
// existing key alone.
std::map<std::wstring, int32_t> CObjectManager::GetRouteNumIndex(int32_t webId) const {
  std::map<std::wstring, int32_t> index;
  if (webId == 0) {
    const CProject* project = m_dbProject.GetHead();
    if (project == nullptr) return index;
    webId = project->GetSubAttributeInt(L"activweb", 0);
  }
  // The first route of a number wins, as in the lookup of one number.
  for (const CRoute* route : m_dbRoute)
    if (RefId(route->GetWebId()) == webId) index.try_emplace(route->GetSubAttribute(L"routenum"), dw::ObjectIdOf(*route));
  return index;
}

// Adds the names to what the caller's array holds, in stored order and with repeats kept.
void CObjectManager::GetSectGroupNameList(dw::StringArray& names) const {
  for (const CSectGroup* group : m_dbSectGroup) names.push_back(group->GetSubAttribute(L"sgname"));
}

// The spec is both question and answer: its name and kindName select the section, and on success
// the whole of it is overwritten by the section's own spec.
bool CObjectManager::GetPipeSpec(CPipeSection::tagSPEC& spec) const {
  CPipeSection* section = nullptr;
  const uint32_t id = GetSectRecId(spec.name, spec.kindName, &section);
  // Written before the tests below, so the caller sees the id found, or 0, even when the call then
  // fails. On success the assignment of the section's spec replaces this value as well.
  spec.ownerId = id;
  if (id == 0 || section == nullptr) return false;
  // The spec must be loaded before GetSpec is copied; if loading fails, the caller's spec keeps
  // its other fields.
  if (!section->LoadSpec(false)) return false;
  spec = section->GetSpec();
  return true;
}
