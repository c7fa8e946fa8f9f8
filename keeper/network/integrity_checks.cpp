// Checks of a store for data the rest of the system cannot work with: repeated catalogue names,
// loops and broken links in the route connections, names in use; and the removal of every
// drawing-format record.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/keeper_module.h"
#include "keeper/store/keeper_resource_override.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr uint32_t kIdsCheckingRoutes = 226;

// The first pair i < j (i the outer loop) of equal texts: i is the first entry whose text comes
// again, j the next entry with that text. Indexes into the entries, or false.
bool FirstEqualPair(const std::vector<std::pair<int32_t, std::wstring>>& entries, std::size_t& i, std::size_t& j) {
  // One pass is enough: each text keeps the index of its first entry and, once it repeats, of its
  // second; later repeats change nothing. The texts A, B, B, A give A (0, 3) and B (1, 2).
  std::unordered_map<std::wstring, std::pair<std::size_t, std::size_t>> seen(entries.size());
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    auto [it, added] = seen.try_emplace(entries[k].second, k, kNone);
    if (!added && it->second.second == kNone) it->second.second = k;
  }
  bool found = false;
  // The map has no useful order, so the pair with the smallest first index has to be searched for.
  // With A, B, B, A the answer is (0, 3), although B repeats sooner. Without a pair, i and j stay
  // as the caller set them.
  for (const auto& [text, pair] : seen) {
    if (pair.second != kNone && (!found || pair.first < i)) {
      i = pair.first;
      j = pair.second;
      found = true;
    }
  }
  return found;
}

// The entries keep store order, which is what makes "first" and "later" meaningful for the checks
// below. Empty texts are not left out, so two records with an empty text count as a pair.
template <class Db>
std::vector<std::pair<int32_t, std::wstring>> Texts(const Db& db, const wchar_t* name) {
  std::vector<std::pair<int32_t, std::wstring>> entries;
  entries.reserve(db.GetCount());
  for (const auto* record : db) entries.emplace_back(dw::ObjectIdOf(*record), record->GetSubAttribute(name));
  return entries;
}

// Yields the id of the second record of the pair, the one that repeats a text already taken. The
// id is written only when the answer is true.
template <class Db>
bool LaterOfFirstPair(const Db& db, const wchar_t* name, int32_t& id) {
  const auto entries = Texts(db, name);
  std::size_t i = 0, j = 0;
  if (!FirstEqualPair(entries, i, j)) return false;
  id = entries[j].first;
  return true;
}

}  // namespace

// The first group of a name survives and the later ones are removed, as is every group without a
// name. The groups A, (empty), A, A leave only the first A, and names holds A once. True means
// that something was removed, so names can be empty although the answer is true.
bool CObjectManager::DuplicateCheckSecgroup(dw::StringArray& names) {
  names.clear();
  std::vector<CSectGroup*> marked;
  std::unordered_set<std::wstring> seen;
  std::unordered_set<std::wstring> listed;
  for (CSectGroup* group : m_dbSectGroup) {
    const std::wstring name = group->GetSubAttribute(L"sgname");
    if (name.empty()) {
      marked.push_back(group);
    } else if (!seen.insert(name).second) {
      marked.push_back(group);
      if (listed.insert(name).second) names.push_back(name);
    }
  }
  // The ranges of a surviving group and of its removed namesakes form one numbered sequence.
  for (const std::wstring& name : names) {
    // The ranges are found by group name, so those of the survivor and of its namesakes come back
    // in one list. The numbers start at 1, and an id without a record uses none up.
    dw::IdList ids;
    if (GetSecgrouprecIdList(name, ids) == 0) continue;
    SortSectGroupRecIDList(ids);
    int32_t order = 0;
    for (int32_t id : ids)
      if (CSectGroupRec* range = m_dbSectGroupRec.FindObject(id)) range->WriteSubAttributeInt(L"order", ++order);
  }
  // Removal waits until here because the first loop iterates over this same container.
  for (CSectGroup* group : marked) m_dbSectGroup.RemoveObject(group);
  return !marked.empty();
}

// A range is a duplicate only when group name, section key, start and end all agree; the first one
// in store order stays. A key is reported once, even when ranges of several groups repeat it.
bool CObjectManager::DuplicateCheckSecgrouprec(dw::StringArray& keys) {
  keys.clear();
  std::vector<CSectGroupRec*> marked;
  std::unordered_set<std::wstring> seen;
  std::unordered_set<std::wstring> listed;
  for (CSectGroupRec* range : m_dbSectGroupRec) {
    const std::wstring key = range->GetSubAttribute(L"srsectionkey");
    // The line breaks keep the fields apart: without them group "A1" with key "2" and group "A"
    // with key "12" would both begin with "A12".
    const std::wstring identity = range->GetSubAttribute(L"srsecgroupname") + L"\n" + key + L"\n" +
                                  range->GetSubAttribute(L"srstsecname") + L"\n" +
                                  range->GetSubAttribute(L"srendsecname");
    if (seen.insert(identity).second) continue;
    marked.push_back(range);
    if (listed.insert(key).second) keys.push_back(key);
  }
  for (CSectGroupRec* range : marked) m_dbSectGroupRec.RemoveObject(range);
  return !marked.empty();
}

bool CObjectManager::CheckManHoleCode(int32_t& id) const { return LaterOfFirstPair(m_dbManHole, L"mhcode", id); }

bool CObjectManager::CheckSectGroupName(int32_t& id) const {
  std::wstring name;
  return CheckSectGroupName(id, name);
}

// Without a duplicate, name comes back empty and id keeps the caller's value.
bool CObjectManager::CheckSectGroupName(int32_t& id, std::wstring& name) const {
  name.clear();
  const auto entries = Texts(m_dbSectGroup, L"sgname");
  std::size_t i = 0, j = 0;
  if (!FirstEqualPair(entries, i, j)) return false;
  id = entries[j].first;
  name = entries[j].second;
  return true;
}

bool CObjectManager::CheckSection(int32_t& id) const { return LaterOfFirstPair(m_dbSection, L"sekeyword", id); }

// Compares the names gathered by GetAllSectName and, unlike the single-catalogue checks, reports
// both ids of the pair, the earlier entry first.
bool CObjectManager::CheckAllPipeName(int32_t& firstId, int32_t& secondId) const {
  std::list<dw::tagSeekSect> names;
  GetAllSectName(names);
  std::vector<std::pair<int32_t, std::wstring>> entries;
  entries.reserve(names.size());
  for (auto& entry : names) entries.emplace_back(entry.id, std::move(entry.name));
  std::size_t i = 0, j = 0;
  if (!FirstEqualPair(entries, i, j)) return false;
  firstId = entries[i].first;
  secondId = entries[j].first;
  return true;
}

// True means that no loop was found, which also holds for an unknown route id. The walk follows
// the connect ids until one is 0 or repeats: 1 -> 2 -> 3 -> 1 fails on the second 1, and 1 -> 2 ->
// 3 -> 2 fails too, although the loop does not pass through the start.
bool CObjectManager::CheckLoopRoute(int32_t routeId) const {
  std::unordered_set<int32_t> visited{routeId};
  const CRoute* current = m_dbRoute.FindObject(routeId);
  while (current != nullptr) {
    const auto next = static_cast<int32_t>(current->GetConnectId());
    if (next == 0) return true;
    if (!visited.insert(next).second) return false;
    current = m_dbRoute.FindObject(next);
  }
  // A connection to a route that does not exist ends the chain: it closes no loop.
  return true;
}

// Follows each given route down to its flow end. Answers 0 when nothing was found, -2 when only
// connection numbers were corrected, -1 for a loop, -3 for a missing or unjoined lower route, -4
// for a lower route in another web and 1 when the user stopped. The first fault ends the whole
// check with its two routes in faultyPair; corrections made until then stay written and listed in
// renumbered, whatever the code.
int32_t CObjectManager::GetAbnormalRoute(const dw::IdList& routes, dw::IdList& faultyPair, dw::IdList& renumbered) {
  faultyPair.clear();
  renumbered.clear();
  CDwkeeperResourceOverride resources;
  std::unique_ptr<dw::IProgress> progress =
      dw::GetUserInterface().CreateProgress(dw::xml::LoadFileString(kIdsCheckingRoutes));
  progress->SetRange(0, static_cast<int32_t>(routes.size()));
  bool corrected = false;
  int32_t position = 0;
  auto fault = [&](int32_t current, int32_t next, int32_t code) {
    faultyPair.push_back(current);
    faultyPair.push_back(next);
    return code;
  };

  for (int32_t start : routes) {
    std::unordered_set<int32_t> visited{start};
    int32_t current = start;
    CRoute* route = m_dbRoute.FindObject(current);
    int32_t next = route != nullptr ? static_cast<int32_t>(route->GetConnectId()) : 0;
    while (next != 0) {
      if (visited.count(next) != 0) return fault(current, next, -1);
      CRoute* lower = m_dbRoute.FindObject(next);
      // A route that flows into a route that does not exist cannot end at its top.
      if (lower == nullptr) return fault(current, next, -3);
      const std::wstring number = lower->GetSubAttribute(L"routenum");
      // An outdated number is no fault: it is corrected in place and the walk goes on. Routes
      // below several starts are walked again, but the texts then agree, so they are not listed
      // twice.
      if (route->GetSubAttribute(L"connectnum") != number) {
        route->WriteSubAttribute(L"connectnum", number);
        renumbered.push_back(current);
        corrected = true;
      }
      if (route->GetWebId() != lower->GetWebId()) return fault(current, next, -4);
      dw::IdList ownSpans, lowerSpans;
      int32_t below = 0;
      // Both lists run from the lowest span up, so the span below this route's first must be the
      // lower route's last: with 11, 12 flowing into 21, 22, the span below 11 has to be 22. The
      // tests for empty lists must come before front() and back(), which need an element.
      if (!GetSortSpanInRoute(current, ownSpans, true) || !GetSortSpanInRoute(next, lowerSpans, true) ||
          ownSpans.empty() || lowerSpans.empty() || !GetLowerSpan(ownSpans.front(), below) ||
          below != lowerSpans.back())
        return fault(current, next, -3);
      visited.insert(next);
      current = next;
      route = lower;
      next = static_cast<int32_t>(lower->GetConnectId());
    }
    progress->SetPos(++position);
    progress->PeekAndPump();
    // Asked after every start route, the last one included, so a stop at the very end still
    // answers 1 and not 0 or -2.
    if (!progress->IsContinue()) return 1;
  }
  return corrected ? -2 : 0;
}

// True means that the name is free: no listed route has it as its number, or the web gave no route
// list.
bool CObjectManager::CheckDuplicateFlowEndName(int32_t webId, const std::wstring& name) {
  dw::RecordPtrList<CRoute> routes;
  if (!GetRouteObjectListFromWeb(webId, routes, true, true)) return true;
  return std::none_of(routes.begin(), routes.end(),
                      [&](const CRoute* route) { return route->GetSubAttribute(L"routenum") == name; });
}

// The sense is opposite to the check above: true means that a span of the web uses the name, and a
// web without a span list answers false.
bool CObjectManager::IsUsedFunctionName(int32_t webId, const std::wstring& name) {
  dw::RecordPtrList<CSpan> spans;
  if (!GetSpanObjectListFromWeb(webId, spans)) return false;
  return std::any_of(spans.begin(), spans.end(),
                     [&](const CSpan* span) { return span->GetSubAttribute(L"calcstylename") == name; });
}

void CObjectManager::DrawFigureInitialize() {
  for (int32_t kind = 52; kind <= 58; ++kind) {
    dw::CObjectContainer* container = GetContainer(kind);
    std::vector<const CPipeObject*> records;
    // The pointers are collected first because RemoveRecord changes the list that this loop
    // iterates over.
    for (const auto& record : container->GetObjectList()) records.push_back(record.get());
    for (const CPipeObject* record : records) container->RemoveRecord(record);
  }
}
