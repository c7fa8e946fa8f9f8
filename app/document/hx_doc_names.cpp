// Route numbers, destination route numbers, web names and the project name: their rules, the
// lookups by number and name, proposals of new and unique names, and the renames with what they
// carry over to the routes that flow into a renamed route and whom they tell.
//
// A route number is unique in its web (compared exactly), is never the web's flow-end name and
// never the destination of the downmost route below it; a destination that names no route of the
// web is allowed: the route waits ("rtstate" 0) until a route of that number appears.
#include <algorithm>

#include "app/document/doc_strings.h"
#include "app/document/hx_doc.h"
#include "base/text/format.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_web.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

int32_t CHxDoc::IsWebExist(int32_t webId) const {
  return m_pObjectManager != nullptr && m_pObjectManager->GetWebObjectOriginal(webId) != nullptr ? 1 : 0;
}

int32_t CHxDoc::FindRouteIdByRoutenum(int32_t webId, const std::wstring& number, int32_t& routeId,
                                      int32_t excluded) const {
  IdList routes;
  if (m_pObjectManager == nullptr) return 0;
  m_pObjectManager->GetRouteIdList(webId, routes);
  for (const int32_t id : routes) {
    if (excluded != 0 && id == excluded) continue;
    if (GetRoutenum(id) == number) {
      routeId = id;
      return 1;
    }
  }
  return 0;
}

int32_t CHxDoc::FindWebIdByName(const std::wstring& name, int32_t& webId, int32_t excluded) const {
  IdList webs;
  if (m_pObjectManager == nullptr) return 0;
  m_pObjectManager->GetWebIdList(webs);
  for (const int32_t id : webs) {
    if (excluded != 0 && id == excluded) continue;
    const CWeb* web = m_pObjectManager->GetWebObjectOriginal(id);
    if (web != nullptr && web->GetSubAttribute(L"webname") == name) {
      webId = id;
      return 1;
    }
  }
  return 0;
}

int32_t CHxDoc::IsUpperRoute(int32_t routeA, int32_t routeB) const {
  if (routeA == routeB) return 0;
  IdList upper;
  GetUpperRouteIdList(routeA, upper);
  return std::find(upper.begin(), upper.end(), routeB) != upper.end() ? 1 : -1;
}

bool CHxDoc::IsDownmostConnectnum(int32_t webId, int32_t routeId, const std::wstring& number) const {
  if (m_pObjectManager == nullptr) return false;
  IdList routes;
  IdList chain;
  m_pObjectManager->GetRouteIdList(webId, routes);
  m_pObjectManager->GetConnectRouteLowerAll(routeId, routes, chain);
  if (chain.empty()) return false;
  const CRoute* downmost = m_pObjectManager->GetRouteObjectOriginal(chain.back());
  return downmost != nullptr && downmost->GetSubAttribute(L"connectnum") == number;
}

int32_t CHxDoc::CheckRoutenum(int32_t webId, int32_t routeId, const std::wstring* number) const {
  if (m_pObjectManager == nullptr) return IDS_ENTER_ROUTENUM;
  const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
  const std::wstring tested = number != nullptr ? *number : GetRoutenum(routeId);
  if (tested.empty()) return IDS_ENTER_ROUTENUM;
  int32_t other = 0;
  if (FindRouteIdByRoutenum(webId, tested, other, routeId) != 0) return IDS_DUPLICATE_ROUTENUM;
  const CWeb* web = m_pObjectManager->GetWebObjectOriginal(webId);
  if (web != nullptr && web->GetSubAttribute(L"wbendrname") == tested) return IDS_RESERVED_FLOW_END;
  if (route != nullptr && route->GetSubAttribute(L"connectnum") == tested) return IDS_ROUTENUM_IS_CONNECTNUM;
  if (IsDownmostConnectnum(webId, routeId, tested)) return IDS_DOWNMOST_CONNECTNUM;
  return 0;
}

int32_t CHxDoc::CheckConnectnum(int32_t routeId, const std::wstring* number) const {
  const std::wstring own = GetRoutenum(routeId);
  const std::wstring tested = number != nullptr ? *number : own;
  if (tested.empty()) return IDS_ENTER_CONNECTNUM;
  if (tested == own) return IDS_ROUTENUM_IS_CONNECTNUM;
  IdList upper;
  GetUpperRouteIdList(routeId, upper);
  for (const int32_t id : upper)
    if (GetRoutenum(id) == tested) return IDS_UPSTREAM_CONNECTION;
  return 0;
}

// The web may be another than the route's own: a route moving with its upstream routes needs a
// number free in the target web and unlike the numbers of the routes moving with it.
bool CHxDoc::MakeUniqueRoutenum(int32_t webId, int32_t routeId, std::wstring& number) const {
  const std::wstring start = GetRoutenum(routeId);
  number = start;
  int32_t counter = 1;
  IdList upper;
  GetUpperRouteIdList(routeId, upper);
  for (;;) {
    while (CheckRoutenum(webId, routeId, &number) != 0) number = FormatW(L"%ls(%d)", start.c_str(), counter++);
    const bool upstreamHasIt =
        std::any_of(upper.begin(), upper.end(), [&](int32_t id) { return GetRoutenum(id) == number; });
    if (!upstreamHasIt) break;
    number = FormatW(L"%ls(%d)", start.c_str(), counter++);
  }
  return number != start;
}

std::wstring CHxDoc::GetNewRoutenum(int32_t webId, const std::wstring* base) const {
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
    used.insert(route->GetSubAttribute(L"routenum"));
    if (route->GetSubAttribute(L"rtstate") == L"0") used.insert(route->GetSubAttribute(L"connectnum"));
  }
  for (int32_t candidate = static_cast<int32_t>(routes.size()) + 1;; ++candidate) {
    std::wstring text = FormatW(L"%d", candidate);
    if (used.count(text) == 0 && text != reserved) return text;
  }
}

void CHxDoc::MakeCopyName(const std::set<std::wstring>& taken, std::wstring& name) {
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

int32_t CHxDoc::ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames) {
  const int32_t check = CheckRoutenum(route.GetWebid(), route.id(), &number);
  if (check == IDS_RESERVED_FLOW_END || check == IDS_DOWNMOST_CONNECTNUM) {
    Line(FormatDocString(static_cast<uint32_t>(check), number), true);
    return 0;
  }
  if (check != 0) {
    ShowMessageId(static_cast<uint32_t>(check));
    return 0;
  }
  route.SetRoutenum(number);
  route.flush();
  UpdateConnectedRoutenum(sender, route);
  if (notifyFrames) NotifyObjectFrames(route, 2, kHintChanged);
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

void CHxDoc::UpdateConnectedRoutenum(const void* sender, const CHxRoute& route) {
  if (m_pObjectManager == nullptr) return;
  const std::wstring number = route.GetRoutenum();
  const int32_t webId = route.GetWebid();
  RecordPtrList<CRoute> routes;
  m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, false);
  for (CRoute* other : routes) {
    if (static_cast<int32_t>(other->GetObjectId()) == route.id()) continue;
    const std::wstring destination = other->GetSubAttribute(L"connectnum");
    if (static_cast<int32_t>(other->GetConnectId()) == route.id()) {
      if (destination == number) continue;
      other->WriteSubAttribute(L"connectnum", number);
      const CHxRoute wrapper(other);
      UpdateViews(sender, kHintChanged | kHintRoute, &wrapper);
    } else if (other->GetConnectId() == 0 && other->GetSubAttributeInt(L"rtstate", 0) == 0 && destination == number) {
      if (!LinkRoute(*m_pObjectManager, other, route.id(), webId)) continue;
      const CHxRoute wrapper(other);
      NotifyObjectFrames(wrapper, 2, kHintChanged);
      UpdateViews(sender, kHintChanged | kHintRoute, &wrapper);
    }
  }
}

void CHxDoc::LinkWaitingRoutes(const CHxRoute& route) {
  if (m_pObjectManager == nullptr) return;
  const int32_t webId = route.GetWebid();
  RecordPtrList<CRoute> routes;
  m_pObjectManager->GetRouteObjectListFromWeb(webId, routes, true, false);
  for (CRoute* other : routes) {
    if (static_cast<int32_t>(other->GetObjectId()) == route.id() || other->GetConnectId() != 0 ||
        other->GetSubAttribute(L"connectnum") != route.GetRoutenum())
      continue;
    if (!LinkRoute(*m_pObjectManager, other, route.id(), webId)) continue;
    const CHxRoute wrapper(other);
    NotifyObjectFrames(wrapper, 2, kHintChanged);
    UpdateViews(nullptr, kHintChanged | kHintRoute, &wrapper);
  }
}

int32_t CHxDoc::RenameWeb(int32_t webId, const std::wstring& name, bool notifyMain, bool notifyFrames) {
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
  if (notifyFrames) NotifyObjectFrames(web, 1, kHintChanged);
  SetModifiedFlag();
  return result;
}

void CHxDoc::SetProjectName(const std::wstring& name, bool notifyMain) {
  CProject* record = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  if (record == nullptr) return;
  CHxProject project(record);
  project.SetPrjname(name);
  project.flush();
  if (notifyMain) SendToMain(0x503, 0, name, 0);
  SetModifiedFlag();
}

int32_t CHxDoc::GetWebNameList(KeyValueArray& names) const {
  IdList webs;
  if (m_pObjectManager == nullptr || !m_pObjectManager->GetWebIdList(webs)) return 0;
  for (const int32_t id : webs) {
    const CWeb* web = m_pObjectManager->GetWebObjectOriginal(id);
    names.emplace_back(FormatW(L"%d", id), web != nullptr ? web->GetSubAttribute(L"webname") : std::wstring());
  }
  return 1;
}

void CHxDoc::ShowMessageId(uint32_t id) { Line(LoadDocString(id), true); }

}  // namespace dw::doc
