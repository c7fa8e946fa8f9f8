// Route numbers, destination route numbers, web names and the project name: their rules, the
// lookups by number and name, proposals of new and unique names, and the renames with what they
// carry over to the routes that flow into a renamed route and whom they tell.
//
// A route number is unique in its web, is never the web's flow-end name and never the destination
// of the downmost route below it; a destination that names no route of the web is allowed: the
// route waits ("rtstate" 0) until a route of that number appears.
//
// Numbers and names are compared as a person reads them (dw::SameTypedName): a full-width "２"
// typed through an input method is route 2, whether the number was stored from a typed ASCII
// text or read from an older file that holds the full-width form. A typed route number is stored
// in its plain form; a web name is kept as typed (it is free text, shown as written), though a
// web whose name reads the same is a duplicate. Stored texts are left as they are.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/document/doc_strings.h"
#include "app/document/doc_network.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

int32_t CDocNetwork::IsWebExist(int32_t webId) const {
  return m_pObjectManager != nullptr && m_pObjectManager->GetWebObjectOriginal(webId) != nullptr ? 1 : 0;
}

int32_t CDocNetwork::FindRouteIdByRoutenum(int32_t webId, const std::wstring& number, int32_t& routeId,
                                           int32_t excluded) const {
  IdList routes;
  if (m_pObjectManager == nullptr) return 0;
  m_pObjectManager->GetRouteIdList(webId, routes);
  for (const int32_t id : routes) {
    if (excluded != 0 && id == excluded) continue;
    if (SameTypedName(GetRoutenum(id), number)) {
      routeId = id;
      return 1;
    }
  }
  return 0;
}

int32_t CDocNetwork::FindWebIdByName(const std::wstring& name, int32_t& webId, int32_t excluded) const {
  IdList webs;
  if (m_pObjectManager == nullptr) return 0;
  m_pObjectManager->GetWebIdList(webs);
  for (const int32_t id : webs) {
    if (excluded != 0 && id == excluded) continue;
    const CWeb* web = m_pObjectManager->GetWebObjectOriginal(id);
    if (web != nullptr && SameTypedName(web->GetSubAttribute(L"webname"), name)) {
      webId = id;
      return 1;
    }
  }
  return 0;
}

int32_t CDocNetwork::IsUpperRoute(int32_t routeA, int32_t routeB) const {
  if (routeA == routeB) return 0;
  IdList upper;
  GetUpperRouteIdList(routeA, upper);
  return std::find(upper.begin(), upper.end(), routeB) != upper.end() ? 1 : -1;
}

bool CDocNetwork::IsDownmostConnectnum(int32_t webId, int32_t routeId, const std::wstring& number) const {
  if (m_pObjectManager == nullptr) return false;
  IdList routes;
  IdList chain;
  m_pObjectManager->GetRouteIdList(webId, routes);
  m_pObjectManager->GetConnectRouteLowerAll(routeId, routes, chain);
  if (chain.empty()) return false;
  const CRoute* downmost = m_pObjectManager->GetRouteObjectOriginal(chain.back());
  return downmost != nullptr && SameTypedName(downmost->GetSubAttribute(L"connectnum"), number);
}

int32_t CDocNetwork::CheckRoutenum(int32_t webId, int32_t routeId, const std::wstring* number) const {
  if (m_pObjectManager == nullptr) return IDS_ENTER_ROUTENUM;
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  const std::wstring tested = number != nullptr ? *number : GetRoutenum(routeId);
  if (tested.empty()) return IDS_ENTER_ROUTENUM;
  int32_t other = 0;
  if (FindRouteIdByRoutenum(webId, tested, other, routeId) != 0) return IDS_DUPLICATE_ROUTENUM;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(webId);
  if (web != nullptr && SameTypedName(web->GetSubAttribute(L"wbendrname"), tested)) return IDS_RESERVED_FLOW_END;
  if (route != nullptr && SameTypedName(route->GetSubAttribute(L"connectnum"), tested))
    return IDS_ROUTENUM_IS_CONNECTNUM;
  if (IsDownmostConnectnum(webId, routeId, tested)) return IDS_DOWNMOST_CONNECTNUM;
  return 0;
}

// The numbers and connections of one web for a run that renames many of its routes: each
// rename asks the index in place of scanning the web twice. Route numbers stay as the run found
// them unless a rename reports a change; connections change only when a waiting route is linked,
// and the store may then move routes between webs, so a link drops the index and the next
// question builds it again (the link itself walks the whole store).
class CDocNetwork::CRoutenumIndex {
 public:
  CRoutenumIndex(CObjectManager& store, int32_t webId) : m_store(store), m_webId(webId) {}

  int32_t WebId() const noexcept { return m_webId; }
  void Drop() noexcept { m_built = false; }

  // How many routes of the web other than the route carry the number (read plain).
  std::size_t Others(int32_t routeId, const std::wstring& number) {
    Build();
    const auto it = m_numbers.find(PlainTypedName(number));
    if (it == m_numbers.end()) return 0;
    const CRoute* route = m_members.count(routeId) != 0 ? m_store.GetRouteObjectOriginal(routeId) : nullptr;
    const bool own = route != nullptr && SameTypedName(route->GetSubAttribute(L"routenum"), number);
    return it->second - (own ? 1 : 0);
  }

  void Renamed(int32_t routeId, const std::wstring& before, const std::wstring& after) {
    const std::wstring from = PlainTypedName(before), to = PlainTypedName(after);
    if (!m_built || from == to || m_members.count(routeId) == 0) return;
    if (const auto it = m_numbers.find(from); it != m_numbers.end() && --it->second == 0) m_numbers.erase(it);
    ++m_numbers[to];
  }

  // The bottom of the chain below the route among the web's routes (0 when the route flows
  // into no route of the web); false when the chain loops, for the caller to walk it as the
  // store does.
  bool Downmost(int32_t routeId, int32_t& downmost) {
    Build();
    std::vector<int32_t> path;
    std::unordered_set<int32_t> walked{routeId};
    int32_t current = routeId;
    int32_t bottom = 0;
    for (;;) {
      if (const auto known = m_bottom.find(current); known != m_bottom.end()) {
        bottom = known->second;
        break;
      }
      path.push_back(current);
      const CRoute* route = m_store.GetRouteObjectOriginal(current);
      const int32_t next = route != nullptr ? static_cast<int32_t>(route->GetConnectId()) : 0;
      if (next == 0 || m_members.count(next) == 0) {
        bottom = current;
        break;
      }
      if (!walked.insert(next).second) return false;
      current = next;
    }
    for (const int32_t id : path) m_bottom[id] = bottom;
    downmost = bottom == routeId ? 0 : bottom;
    return true;
  }

  // The routes flowing into the route and the unconnected routes waiting for the number, in
  // store order, the route itself left out.
  std::vector<CRoute*> Told(int32_t routeId, const std::wstring& number) {
    Build();
    static const std::vector<std::size_t> kNone;
    const auto inflows = m_inflows.find(routeId);
    const auto waiting = m_waiting.find(PlainTypedName(number));
    const std::vector<std::size_t>& a = inflows != m_inflows.end() ? inflows->second : kNone;
    const std::vector<std::size_t>& b = waiting != m_waiting.end() ? waiting->second : kNone;
    std::vector<std::size_t> merged;
    merged.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged));
    std::vector<CRoute*> told;
    told.reserve(merged.size());
    for (const std::size_t at : merged)
      if (static_cast<int32_t>(m_routes[at]->GetObjectId()) != routeId) told.push_back(m_routes[at]);
    return told;
  }

 private:
  void Build() {
    if (m_built) return;
    m_built = true;
    m_routes.clear();
    m_members.clear();
    m_numbers.clear();
    m_inflows.clear();
    m_waiting.clear();
    m_bottom.clear();
    // The same two listings the single rename scans: by web reference for the numbers and
    // chains, in store order for the routes told.
    IdList ids;
    m_store.GetRouteIdList(m_webId, ids);
    for (const int32_t id : ids) {
      if (!m_members.insert(id).second) continue;
      const CRoute* route = m_store.GetRouteObjectOriginal(id);
      ++m_numbers[route != nullptr ? PlainTypedName(route->GetSubAttribute(L"routenum")) : std::wstring()];
    }
    RecordPtrList<CRoute> routes;
    m_store.GetRouteObjectListFromWeb(m_webId, routes, true, false);
    m_routes.assign(routes.begin(), routes.end());
    for (std::size_t at = 0; at < m_routes.size(); ++at) {
      const CRoute* route = m_routes[at];
      if (route->GetConnectId() != 0)
        m_inflows[static_cast<int32_t>(route->GetConnectId())].push_back(at);
      else
        m_waiting[PlainTypedName(route->GetSubAttribute(L"connectnum"))].push_back(at);
    }
  }

  CObjectManager& m_store;
  int32_t m_webId;
  bool m_built = false;
  std::vector<CRoute*> m_routes;
  std::unordered_set<int32_t> m_members;
  std::unordered_map<std::wstring, std::size_t> m_numbers;  // by plain number
  std::unordered_map<int32_t, std::vector<std::size_t>> m_inflows;        // by the route flowed into
  std::unordered_map<std::wstring, std::vector<std::size_t>> m_waiting;  // unconnected, by plain destination
  std::unordered_map<int32_t, int32_t> m_bottom;                         // found chain bottoms
};

int32_t CDocNetwork::CheckRoutenum(CRoutenumIndex& index, int32_t routeId, const std::wstring& number) const {
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  if (number.empty()) return IDS_ENTER_ROUTENUM;
  if (index.Others(routeId, number) != 0) return IDS_DUPLICATE_ROUTENUM;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(index.WebId());
  if (web != nullptr && SameTypedName(web->GetSubAttribute(L"wbendrname"), number)) return IDS_RESERVED_FLOW_END;
  if (route != nullptr && SameTypedName(route->GetSubAttribute(L"connectnum"), number))
    return IDS_ROUTENUM_IS_CONNECTNUM;
  int32_t downmost = 0;
  if (!index.Downmost(routeId, downmost)) {
    if (IsDownmostConnectnum(index.WebId(), routeId, number)) return IDS_DOWNMOST_CONNECTNUM;
  } else if (const CRoute* bottom = downmost != 0 ? m_pObjectManager->GetRouteObjectOriginal(downmost) : nullptr;
             bottom != nullptr && SameTypedName(bottom->GetSubAttribute(L"connectnum"), number)) {
    return IDS_DOWNMOST_CONNECTNUM;
  }
  return 0;
}

int32_t CDocNetwork::CheckConnectnum(int32_t routeId, const std::wstring* number) const {
  const std::wstring own = GetRoutenum(routeId);
  const std::wstring tested = number != nullptr ? *number : own;
  if (tested.empty()) return IDS_ENTER_CONNECTNUM;
  if (SameTypedName(tested, own)) return IDS_ROUTENUM_IS_CONNECTNUM;
  IdList upper;
  GetUpperRouteIdList(routeId, upper);
  for (const int32_t id : upper)
    if (SameTypedName(GetRoutenum(id), tested)) return IDS_UPSTREAM_CONNECTION;
  return 0;
}

// The web may be another than the route's own: a route moving with its upstream routes needs a
// number free in the target web and unlike the numbers of the routes moving with it.
bool CDocNetwork::MakeUniqueRoutenum(int32_t webId, int32_t routeId, std::wstring& number) const {
  const std::wstring start = GetRoutenum(routeId);
  number = start;
  int32_t counter = 1;
  IdList upper;
  GetUpperRouteIdList(routeId, upper);
  for (;;) {
    while (CheckRoutenum(webId, routeId, &number) != 0) number = FormatW(L"%ls(%d)", start.c_str(), counter++);
    const bool upstreamHasIt =
        std::any_of(upper.begin(), upper.end(), [&](int32_t id) { return SameTypedName(GetRoutenum(id), number); });
    if (!upstreamHasIt) break;
    number = FormatW(L"%ls(%d)", start.c_str(), counter++);
  }
  return number != start;
}

std::wstring CDocNetwork::GetNewRoutenum(int32_t webId, const std::wstring* base) const {
  std::wstring reserved;
  if (base != nullptr) {
    reserved = *base;
  } else if (const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr) {
    reserved = web->GetSubAttribute(L"wbendrname");
  }
  std::set<std::wstring> used;
  RecordPtrList<CRoute> routes;
  if (m_pObjectManager != nullptr) m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, false);
  for (const CRoute* route : routes) {
    used.insert(PlainTypedName(route->GetSubAttribute(L"routenum")));
    if (route->GetSubAttribute(L"rtstate") == L"0") used.insert(PlainTypedName(route->GetSubAttribute(L"connectnum")));
  }
  for (int32_t candidate = static_cast<int32_t>(routes.size()) + 1;; ++candidate) {
    std::wstring text = FormatW(L"%d", candidate);
    if (used.count(text) == 0 && !SameTypedName(text, reserved)) return text;
  }
}

void CDocNetwork::MakeCopyName(const std::set<std::wstring>& taken, std::wstring& name) {
  const std::wstring suffix = LoadDocString(IDS_COPY_SUFFIX);
  int32_t counter = 1;
  while (taken.count(name) != 0) {
    const std::size_t at = name.find(suffix);
    if (at == std::wstring::npos)
      name += suffix;
    else
      name = FormatW(L"%ls%ls(%d)", name.substr(0, at).c_str(), suffix.c_str(), counter++);
  }
}

// A typed number: stored in its plain form.
int32_t CDocNetwork::ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames) {
  return ChangeRoutenum(sender, route, PlainTypedName(number), notifyFrames, nullptr);
}

int32_t CDocNetwork::ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames,
                                    CRoutenumIndex* index) {
  const int32_t check =
      index != nullptr ? CheckRoutenum(*index, route.id(), number) : CheckRoutenum(route.GetWebid(), route.id(), &number);
  if (check == IDS_RESERVED_FLOW_END || check == IDS_DOWNMOST_CONNECTNUM) {
    Line(FormatDocString(static_cast<uint32_t>(check), number), true);
    return 0;
  }
  if (check != 0) {
    ShowMessageId(static_cast<uint32_t>(check));
    return 0;
  }
  const std::wstring before = GetRoutenum(route.id());
  route.SetRoutenum(number);
  route.flush();
  if (index == nullptr) {
    UpdateConnectedRoutenum(sender, route);
  } else {
    index->Renamed(route.id(), before, GetRoutenum(route.id()));
    const std::wstring passed = route.GetRoutenum();
    for (CRoute* other : index->Told(route.id(), passed))
      if (PassRoutenumOn(sender, route, passed, other)) index->Drop();
  }
  if (notifyFrames) m_doc.NotifyObjectFrames(route, 2, kHintChanged);
  SendToMain(0x505, 0, number, route.id());
  UpdateViews(sender, kHintChanged | kHintRoute, &route);
  SetModifiedFlag();
  return 1;
}

namespace {

// Connects a waiting route to the route that now carries its destination number.
bool LinkRoute(CObjectManager& store, CRoute* waiting, int32_t target, int32_t webId) {
  if (!store.ChangeConnectRoute(static_cast<int32_t>(waiting->GetObjectId()), target, webId, webId)) return false;
  waiting->WriteSubAttribute(L"floworder", L"1");
  waiting->WriteSubAttribute(L"rtstate", L"1");
  return true;
}

}  // namespace

void CDocNetwork::UpdateConnectedRoutenum(const void* sender, const CHxRoute& route) {
  if (m_pObjectManager == nullptr) return;
  const std::wstring number = route.GetRoutenum();
  RecordPtrList<CRoute> routes;
  m_pObjectManager->GetRouteObjectListFromWeb(route.GetWebid(), routes, true, false);
  for (CRoute* other : routes)
    if (static_cast<int32_t>(other->GetObjectId()) != route.id()) PassRoutenumOn(sender, route, number, other);
}

bool CDocNetwork::PassRoutenumOn(const void* sender, const CHxRoute& route, const std::wstring& number, CRoute* other) {
  const std::wstring destination = other->GetSubAttribute(L"connectnum");
  if (static_cast<int32_t>(other->GetConnectId()) == route.id()) {
    if (destination == number) return false;  // the inflow carries the new text as it is
    other->WriteSubAttribute(L"connectnum", number);
    const CHxRoute wrapper(other);
    UpdateViews(sender, kHintChanged | kHintRoute, &wrapper);
    return false;
  }
  if (other->GetConnectId() != 0 || other->GetSubAttributeInt(L"rtstate", 0) != 0 || !SameTypedName(destination, number))
    return false;
  // A refused link may still have set the connection: either way the web has changed.
  if (LinkRoute(*m_pObjectManager, other, route.id(), route.GetWebid())) {
    const CHxRoute wrapper(other);
    m_doc.NotifyObjectFrames(wrapper, 2, kHintChanged);
    UpdateViews(sender, kHintChanged | kHintRoute, &wrapper);
  }
  return true;
}

void CDocNetwork::ChangeRoutenums(const IdList& routeIds) {
  if (m_pObjectManager == nullptr) return;
  CRoutenumIndex index(*m_pObjectManager, m_curWebId);
  for (const int32_t id : routeIds) {
    CRoute* record = m_pObjectManager->GetRouteObjectOriginal(id);
    if (record == nullptr) continue;
    CHxRoute route(record);
    const std::wstring number = record->GetSubAttribute(L"routenum");
    // A route of another web is renamed by the scans; what it links may touch this web.
    const bool indexed = route.GetWebid() == index.WebId();
    ChangeRoutenum(nullptr, route, number, true, indexed ? &index : nullptr);
    if (!indexed) index.Drop();
  }
}

void CDocNetwork::LinkWaitingRoutes(const CHxRoute& route) {
  if (m_pObjectManager == nullptr) return;
  const int32_t webId = route.GetWebid();
  RecordPtrList<CRoute> routes;
  m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, false);
  for (CRoute* other : routes) {
    if (static_cast<int32_t>(other->GetObjectId()) == route.id() || other->GetConnectId() != 0 ||
        !SameTypedName(other->GetSubAttribute(L"connectnum"), route.GetRoutenum()))
      continue;
    if (!LinkRoute(*m_pObjectManager, other, route.id(), webId)) continue;
    const CHxRoute wrapper(other);
    m_doc.NotifyObjectFrames(wrapper, 2, kHintChanged);
    UpdateViews(nullptr, kHintChanged | kHintRoute, &wrapper);
  }
}

int32_t CDocNetwork::RenameWeb(int32_t webId, const std::wstring& name, bool notifyMain, bool notifyFrames) {
  int32_t other = 0;
  if (FindWebIdByName(name, other, webId) != 0) {
    ShowMessageId(IDS_DUPLICATE_WEBNAME);
    return 0;
  }
  CWeb* record = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (record == nullptr) return 0;
  CHxWeb web(record);
  const int32_t result = web.SetWebname(name);
  if (result == 0) return 0;
  web.flush();
  if (notifyMain) SendToMain(0x504, 0, name, webId);
  if (notifyFrames) m_doc.NotifyObjectFrames(web, 1, kHintChanged);
  SetModifiedFlag();
  return result;
}

void CDocNetwork::SetProjectName(const std::wstring& name, bool notifyMain) {
  CProject* record = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  if (record == nullptr) return;
  CHxProject project(record);
  project.SetPrjname(name);
  project.flush();
  if (notifyMain) SendToMain(0x503, 0, name, 0);
  SetModifiedFlag();
}

int32_t CDocNetwork::GetWebNameList(KeyValueArray& names) const {
  IdList webs;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetWebIdList(webs)) return 0;
  for (const int32_t id : webs) {
    const CWeb* web = m_pObjectManager->GetWebObjectOriginal(id);
    names.emplace_back(FormatW(L"%d", id), web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring());
  }
  return 1;
}

}  // namespace dw::doc
