// The web and route steps of the import: whole webs with their flow-end node, routes appended to
// webs of the project at a connecting route or the flow end, and the spans of each route with
// the upper node of every span. Names that collide take the copy suffix; every reference is
// pointed at the new records.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/exchange/model/exchange_strings.h"
#include "app/exchange/model/import_manipulate.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// The first free name: the name itself, then with the copy suffix, then with the suffix and
// (1), (2) ... Names compare exactly.
template <class Taken>
std::wstring FreeName(const std::wstring& name, const Taken& taken) {
  // Nothing is reserved here: the caller has to add the returned name to its taken names before
  // asking again, or two copies would get the same one.
  if (!taken(name)) return name;
  const std::wstring suffix = LoadExchangeString(IDS_COPY_SUFFIX);
  std::wstring candidate = name + suffix;
  // With "A" and "A" plus the suffix both taken, i = 1 tries the suffixed name with "(1)", then
  // "(2)" and so on. It ends because the taken names are finite and each number gives a new
  // candidate.
  for (int32_t i = 1; taken(candidate); ++i) candidate = name + suffix + L"(" + std::to_wstring(i) + L")";
  return candidate;
}

// The whole attribute map of the source in place of the new record's defaults.
void CopyAttributes(CPipeObject& target, const CPipeObject& source) { target.SetSubAttribute(source.GetSubAttribute()); }

// The project's default method for a web of the disposal type.
const wchar_t* DefaultMethodKey(int32_t disposalType) {
  switch (disposalType) {
    case 0: return L"defsv";
    case 1: return L"defrural";
    case 2: return L"defqr";
    default: return L"defcombi";
  }
}

}  // namespace

void CImportWebManipulate::ForgetDestinationLookups() {
  // These four hold answers read from the destination, which may have changed since the last step,
  // so ImportWebs and AppendRoutes drop them first. References from DestRoutes die with them. The
  // rename maps, the copied routes and the lists of new ids are kept, as they carry results
  // onward.
  m_destRoutes.clear();
  m_kindCounts.clear();
  m_sectionKnown.clear();
  m_manholeKnown.clear();
}

CImportWebManipulate::WebRoutes& CImportWebManipulate::DestRoutes(int32_t destWebId) {
  // The routes of a web are read on first use only, so ImportRoutes has to add the numbers it
  // makes itself. The unique_ptr keeps the returned reference valid when further webs are added to
  // the map. If two routes bear one number, emplace keeps the first.
  auto& slot = m_destRoutes[destWebId];
  if (!slot) {
    slot = std::make_unique<WebRoutes>();
    IdList routeIds;
    m_pDestManager->GetRouteIdList(destWebId, routeIds);
    slot->byNumber.reserve(routeIds.size());
    for (int32_t id : routeIds)
      if (const CRoute* route = m_pDestManager->GetRouteObjectOriginal(id))
        slot->byNumber.emplace(route->GetSubAttribute(L"routenum"), id);
  }
  return *slot;
}

std::wstring CImportWebManipulate::MappedRouteNum(int32_t sourceWebId, int32_t destWebId,
                                                  const std::wstring& number) const {
  // Only renames are recorded, so a number without an entry is still right as it stands. Both webs
  // belong to the key because one source number can get different names in different destination
  // webs.
  const auto found = m_mapRouteNum.find(RouteNumKey{sourceWebId, destWebId, number});
  return found == m_mapRouteNum.end() ? number : found->second;
}

int32_t CImportWebManipulate::CopyOfRoute(int32_t sourceRouteId, int32_t destWebId) const {
  // 0 means that the route has no copy in that web; the same source route may have one copy in
  // each of several webs.
  const auto found = m_copiedRoute.find({sourceRouteId, destWebId});
  return found == m_copiedRoute.end() ? 0 : found->second;
}

bool CImportWebManipulate::DestHasSection(const std::wstring& code) {
  // The emplace both looks up and reserves the entry, so the destination is searched once per code
  // and a code it lacks is remembered too.
  const auto [at, added] = m_sectionKnown.emplace(code, false);
  if (added) {
    std::wstring element;
    at->second = m_pDestManager->GetSectRecId(code, element, nullptr) != 0;
  }
  return at->second;
}

// A node's manhole code the destination lacks is reported; the code stays.
void CImportWebManipulate::CheckManhole(const std::wstring& code) {
  if (code.empty()) return;
  const auto [at, added] = m_manholeKnown.emplace(code, false);
  if (added) at->second = m_pDestManager->GetManHoleId(code) != 0;
  // The lookup is made once per code, but the message comes for each node that bears a missing
  // one.
  if (!at->second) ShowFormattedResourceTextInOutputPane(IDS_MANHOLE_CODE_MISSING, code, true);
}

// Takes each web in turn: the web record, its section groups, the flow-end node, the routes hung
// on that node, then the settings and layouts. The first failure ends the import with false and
// leaves the records made so far in place.
bool CImportWebManipulate::ImportWebs(const IdList& sourceWebIds) {
  Step("ImportWebs");
  ForgetDestinationLookups();
  std::unordered_set<std::wstring> webNames;
  for (const CWeb* web : m_pDestManager->GetWebDb()) webNames.insert(web->GetSubAttribute(L"webname"));
  const auto nameTaken = [&webNames](const std::wstring& name) { return webNames.count(name) != 0; };

  for (int32_t sourceWebId : sourceWebIds) {
    const CWeb* sourceWeb = m_pSrcManager->GetWebObjectOriginal(sourceWebId);
    if (sourceWeb == nullptr) {
      ShowExchangeTextInOutputPane(IDS_WEB_NOT_ACQUIRED);
      return false;
    }
    const std::wstring oldName = sourceWeb->GetSubAttribute(L"webname");
    const std::wstring newName = FreeName(oldName, nameTaken);

    CWeb* web = m_pDestManager->CreateWeb(sourceWeb->GetDisposalType(), {});
    if (web == nullptr) {
      ShowExchangeTextInOutputPane(IDS_WEB_CREATE_FAILED);
      return false;
    }
    const int32_t newWebId = static_cast<int32_t>(web->GetObjectId());
    // The copy replaces the whole attribute map, so the writes below have to follow it. The copied
    // current route would be an id of the source store and is reset to 0.
    CopyAttributes(*web, *sourceWeb);
    web->WriteSubAttribute(L"webcurrentrouteid", L"0");
    web->WriteSubAttribute(L"webname", newName);
    // Added at once so that a later web of this import sees it: of two source webs named "A", with
    // none in the destination, the first stays "A" and the second takes the suffix.
    webNames.insert(newName);
    if (newName != oldName) m_mapWebName[oldName] = newName;
    m_listNewId[kNewWeb].push_back(newWebId);

    for (const auto& [groupKey, defaultKey] : {std::pair{L"wbsecgroupnamemain", L"defsecgroupnamemain"},
                                               std::pair{L"wbsecgroupnamesub", L"defsecgroupnamesub"}}) {
      const std::wstring group = web->GetSubAttribute(groupKey);
      // Main and sub group are tested separately. A group the destination lacks is reported under
      // its old name and then replaced by the project's default, or by an empty name when there is
      // no destination project.
      if (m_pDestManager->GetSectGroupId(group) != 0) continue;
      ShowFormattedResourceTextInOutputPane(IDS_SECTION_GROUP_MISSING, group, true);
      web->WriteSubAttribute(groupKey,
                             m_pDestProject != nullptr ? m_pDestProject->GetSubAttribute(defaultKey) : std::wstring());
    }

    int32_t sourceEndId = 0;
    if (!m_pSrcManager->GetFlowEndNodeId(sourceWebId, sourceEndId)) {
      ShowExchangeTextInOutputPane(IDS_END_NODE_MISSING);
      return false;
    }
    const CNode* sourceEnd = m_pSrcManager->GetNodeObjectOriginal(sourceEndId);
    // The node is made before any route because the lowest spans need a lower node to end at. A
    // source node that is not found and a failed creation both leave attach null and share one
    // message.
    CNode* attach = sourceEnd != nullptr ? m_pDestManager->CreateNode({}) : nullptr;
    if (attach == nullptr) {
      ShowExchangeTextInOutputPane(IDS_NODE_CREATE_FAILED);
      return false;
    }
    CopyAttributes(*attach, *sourceEnd);
    CheckManhole(attach->GetSubAttribute(L"manholecode"));

    IdList routeIds;
    m_pSrcManager->GetRouteIdList(sourceWebId, routeIds);
    if (!ImportRoutes(routeIds, newWebId, static_cast<int32_t>(attach->GetObjectId()))) return false;

    // The settings are copied for each web without a flag, in this order, and the first that fails
    // ends the import; only the two layouts below depend on the user's choice.
    for (bool (CImportWebManipulate::*copy)(int32_t, int32_t) :
         {&CImportWebManipulate::CopySplitSpanSettings, &CImportWebManipulate::CopyDropPipeSettings,
          &CImportWebManipulate::CopyCalculationDigits, &CImportWebManipulate::CopyProfileDigits,
          &CImportWebManipulate::CopyFlowReportDigits, &CImportWebManipulate::CopyEarthRetainingSettings,
          &CImportWebManipulate::CopyShoringSettings, &CImportWebManipulate::CopyFoundationBySectionSettings,
          &CImportWebManipulate::CopyFoundationByCoverSettings})
      if (!(this->*copy)(sourceWebId, newWebId)) return false;
    if (m_bImportProfileLayout != 0 && !ImportLongitudinalLayouts(sourceWebId, newWebId)) return false;
    if (m_bImportSheetLayout != 0 && !ImportFlowReportLayouts(sourceWebId, newWebId)) return false;
  }
  return true;
}

bool CImportWebManipulate::AppendRoutes() {
  Step("AppendRoutes");
  ForgetDestinationLookups();
  for (const CImportRouteArea* row : m_listRouteArea) {
    IdList routeIds;
    // The row's two ids choose the routes: neither set takes the whole source web, only the lower
    // one takes that route and those above it, and both take the path between them. An upper id
    // alone would reach the path search with a lower id of 0; CheckImportRouteRow refuses such a
    // row.
    if (row->upperRouteId == 0 && row->lowerRouteId == 0) {
      m_pSrcManager->GetRouteIdList(row->sourceWebId, routeIds);
    } else if (row->upperRouteId == 0) {
      IdList all;
      m_pSrcManager->GetRouteIdList(row->sourceWebId, all);
      routeIds.push_back(row->lowerRouteId);
      m_pSrcManager->GetConnectRouteUpperAll(row->lowerRouteId, all, routeIds);
    } else if (!m_pSrcManager->GetRouteIdListFromTo(row->upperRouteId, row->lowerRouteId, row->sourceWebId,
                                                   routeIds)) {
      ShowExchangeTextInOutputPane(IDS_RANGE_NOT_CONNECTED);
      return false;
    }

    int32_t attachNodeId = 0;
    // With a connecting route, the imported routes are hung at its topmost node; id 0 hangs them
    // at the flow end of the destination web. The id -1 would count as a route here, so rows have
    // to pass their check first.
    const bool found = row->connectRouteId != 0
                           ? m_pDestManager->GetMostUpperNodeId(row->connectRouteId, attachNodeId)
                           : m_pDestManager->GetFlowEndNodeId(row->destWebId, attachNodeId);
    if (!found) {
      ShowExchangeTextInOutputPane(IDS_ACCESS_POINT_MISSING);
      return false;
    }
    if (!ImportRoutes(routeIds, row->destWebId, attachNodeId)) return false;
  }
  return true;
}

namespace {

// One route made by an ImportRoutes call: its source, its lowest span and its top node.
struct CopiedRoute {
  int32_t sourceId = 0;
  int32_t newId = 0;
  // Stays 0 when the route got no span, which ends the import once the connections are made.
  int32_t lowestSpanId = 0;
  int32_t topNodeId = 0;
  std::wstring connectNum;  // the source's connect number, mapped
  int32_t target = -1;      // the index of the route of this call it flows into, or -1
  bool loopBroken = false;
};

// A route whose connections among the call's routes lead back to it would hang on itself: in
// each such loop the first route made is hung at the attach node instead.
void BreakLoops(std::vector<CopiedRoute>& routes) {
  enum : char { kUnseen, kOnPath, kDone };
  // Each route flows into at most one other, so a walk along the targets ends at a route without
  // one, at a route already done, or back on its own path. Only the last is a loop. Each route is
  // walked once, which keeps the work linear.
  std::vector<char> state(routes.size(), kUnseen);
  std::vector<std::size_t> path;
  for (std::size_t start = 0; start < routes.size(); ++start) {
    path.clear();
    std::size_t at = start;
    while (state[at] == kUnseen) {
      state[at] = kOnPath;
      path.push_back(at);
      if (routes[at].target < 0) break;
      at = static_cast<std::size_t>(routes[at].target);
    }
    // The walk also stops on the path at a route without a target, hence the second test. Example:
    // routes 0, 1 and 2 with targets 2, 2 and 1 give the path 0, 2, 1 and come back to 2. The loop
    // is 2 and 1, its lowest index is 1, so route 1 loses its target while 0 and 2 keep theirs.
    if (state[at] == kOnPath && routes[at].target >= 0) {
      // at is on the present path and leads on: the loop is the path from at to its end.
      std::size_t first = at;
      bool inLoop = false;
      for (std::size_t i : path) {
        if (i == at) inLoop = true;
        if (inLoop && i < first) first = i;
      }
      routes[first].target = -1;
      routes[first].loopBroken = true;
    }
    // Marked done whether or not a loop was cut, so a later walk that runs into these routes stops
    // there and cuts nothing twice.
    for (std::size_t i : path) state[i] = kDone;
  }
}

}  // namespace

// Works in passes, because a route may flow into one that comes later in the list. First all
// routes are made with their spans, each lowest span ending at the attach node; then the receiving
// route of each is found and loops are cut; last the connections are written and lowest spans
// moved to the top node of their receiving route.
bool CImportWebManipulate::ImportRoutes(const IdList& sourceRouteIds, int32_t destWebId, int32_t attachNodeId) {
  WebRoutes& destRoutes = DestRoutes(destWebId);
  std::vector<CopiedRoute> copied;
  copied.reserve(sourceRouteIds.size());
  std::unordered_map<std::wstring, std::size_t> copiedByNumber;
  const auto numberTaken = [&destRoutes](const std::wstring& n) { return destRoutes.byNumber.count(n) != 0; };

  for (int32_t sourceRouteId : sourceRouteIds) {
    const CRoute* sourceRoute = m_pSrcManager->GetRouteObjectOriginal(sourceRouteId);
    CRoute* route = sourceRoute != nullptr ? m_pDestManager->CreateRoute(destWebId, 0, {}) : nullptr;
    if (route == nullptr) {
      ShowExchangeTextInOutputPane(IDS_ROUTE_CREATE_FAILED);
      return false;
    }
    const int32_t sourceWebId = static_cast<int32_t>(sourceRoute->GetWebId());
    const std::wstring oldNumber = sourceRoute->GetSubAttribute(L"routenum");
    const std::wstring newNumber = FreeName(oldNumber, numberTaken);
    // Recorded so that MappedRouteNum can translate connect numbers that still carry the old
    // number.
    if (newNumber != oldNumber) m_mapRouteNum[RouteNumKey{sourceWebId, destWebId, oldNumber}] = newNumber;
    const int32_t newRouteId = static_cast<int32_t>(route->GetObjectId());
    CopyAttributes(*route, *sourceRoute);
    route->WriteSubAttribute(L"routenum", newNumber);
    // Added before the next route is named: with "5" in the destination and two source routes "5",
    // the first copy takes the suffix and the second the suffix and "(1)".
    destRoutes.byNumber.emplace(newNumber, newRouteId);
    m_copiedRoute[{sourceRouteId, destWebId}] = newRouteId;
    m_listNewId[kNewRoute].push_back(newRouteId);
    // The size before emplace_back is the index the new entry gets, so this line has to stay ahead
    // of the next.
    copiedByNumber.emplace(newNumber, copied.size());
    CopiedRoute& made = copied.emplace_back();
    made.sourceId = sourceRouteId;
    made.newId = newRouteId;

    IdList& newSpans = m_listNewId[kNewSpan];
    // The span list runs on over all routes of the import, so its last position is kept to find
    // where this route's spans begin. If it ends in 7, 8 and ImportSpans appends 9 and 10, the
    // step after 8 gives 9, the lowest span. An empty list has no last entry, so its new beginning
    // is used. This needs IdList iterators that stay valid while the list grows.
    const bool noSpansYet = newSpans.empty();
    const auto lastBefore = noSpansYet ? newSpans.end() : std::prev(newSpans.end());
    if (!ImportSpans(sourceRouteId, newRouteId, attachNodeId)) return false;
    // The spans were made from downstream up: the first is the lowest, the last node the top.
    const auto firstMade = noSpansYet ? newSpans.begin() : std::next(lastBefore);
    if (firstMade != newSpans.end()) {
      made.lowestSpanId = *firstMade;
      made.topNodeId = m_listNewId[kNewNode].back();
    }

    using Copy = bool (CImportWebManipulate::*)(int32_t, int32_t);
    const std::pair<int32_t, Copy> attached[] = {
        {m_bImportAreaInq, &CImportWebManipulate::ImportOutOfAreaInflows},
        {m_bImportFixInq, &CImportWebManipulate::ImportFixedInflows},
        {m_bImportMountInq, &CImportWebManipulate::ImportMountainInflows},
        {m_bImportAreaOutq, &CImportWebManipulate::ImportRegionalOutflows},
        {m_bImportOutq, &CImportWebManipulate::ImportFixedOutflows},
        {m_bImportInters, &CImportWebManipulate::ImportUndergroundFacilities},
        {m_bImportGlChange, &CImportWebManipulate::ImportGroundLevelChanges},
        {m_bImportLateral, &CImportWebManipulate::ImportHouseConnections},
    };
    // Each copy gets the source route and the destination web, the same pair that keys
    // m_copiedRoute, so the entry above has to be in place first.
    for (const auto& [flag, copy] : attached)
      if (flag != 0 && !(this->*copy)(sourceRouteId, destWebId)) return false;
  }

  // The connections, once every route exists.
  const CWeb* destWeb = m_pDestManager->GetWebObjectOriginal(destWebId);
  // Only whether a flow end is found matters here; the id itself is not used further on.
  int32_t flowEndId = 0;
  if (destWeb == nullptr || !m_pDestManager->GetFlowEndNodeId(destWebId, flowEndId)) {
    ShowExchangeTextInOutputPane(IDS_ACCESS_POINT_MISSING);
    return false;
  }
  // These values hold when no span leads on from the attach node, as at the flow end of a web: no
  // receiving route, the end name from the web's own attributes, and flow order 1.
  int32_t receivingRouteId = 0;
  std::wstring connectText = destWeb->GetSubAttribute(L"wbendrname");
  int32_t flowOrder = 1;
  IdList atAttach;
  m_pDestManager->GetConnectALlSpanToNode(attachNodeId, atAttach);
  for (int32_t spanId : atAttach) {
    const CSpan* span = m_pDestManager->GetSpanObjectOriginal(spanId);
    // The list may hold spans that end at the node as well as one that starts there. The span
    // whose upper node is the attach node carries the flow onward, so its route is the receiving
    // one. With three spans listed, flowOrder becomes 3.
    if (span == nullptr || static_cast<int32_t>(span->GetUpperNodeId()) != attachNodeId) continue;
    receivingRouteId = static_cast<int32_t>(span->GetRouteId());
    const CRoute* receiving = m_pDestManager->GetRouteObjectOriginal(receivingRouteId);
    connectText = receiving != nullptr ? receiving->GetSubAttribute(L"routenum") : std::wstring();
    flowOrder = static_cast<int32_t>(atAttach.size());
    break;
  }

  std::unordered_map<int32_t, std::size_t> copiedBySource;
  // If a source route was listed twice, emplace keeps its first copy as the receiving one.
  for (std::size_t i = 0; i < copied.size(); ++i) copiedBySource.emplace(copied[i].sourceId, i);
  for (CopiedRoute& made : copied) {
    if (made.lowestSpanId == 0) {
      ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
      return false;
    }
    const CRoute* sourceRoute = m_pSrcManager->GetRouteObjectOriginal(made.sourceId);
    // The route it flows into in the source, when that one was copied too: by id, so that two
    // source routes of one number each keep their own receiving route.
    const auto into = copiedBySource.find(static_cast<int32_t>(sourceRoute->GetConnectId()));
    // The pointer difference is the index of made itself, so a route that names itself is not
    // linked by id. It goes on to the search by number, as does a route whose receiving route was
    // not copied in this call.
    if (sourceRoute->GetConnectId() != 0 && into != copiedBySource.end() && into->second != static_cast<std::size_t>(&made - copied.data())) {
      made.target = static_cast<int32_t>(into->second);
      const CRoute* receiving = m_pDestManager->GetRouteObjectOriginal(copied[into->second].newId);
      // Read from the new record, so it is the number after any renaming.
      made.connectNum = receiving != nullptr ? receiving->GetSubAttribute(L"routenum") : std::wstring();
      continue;
    }
    made.connectNum = MappedRouteNum(static_cast<int32_t>(sourceRoute->GetWebId()), destWebId,
                                     sourceRoute->GetSubAttribute(L"connectnum"));
    // Found by the new number: if route "5" was renamed, MappedRouteNum turns a connect number of
    // "5" into the new name, which is the key here. A number outside this call leaves the target
    // at -1, and the route is hung at the attach node.
    if (const auto found = copiedByNumber.find(made.connectNum); found != copiedByNumber.end())
      made.target = static_cast<int32_t>(found->second);
  }
  // Has to run after all targets are known and before any is written, since the pass below takes
  // target as final.
  BreakLoops(copied);

  for (const CopiedRoute& made : copied) {
    CRoute* route = m_pDestManager->GetRouteObjectOriginal(made.newId);
    CSpan* lowest = m_pDestManager->GetSpanObjectOriginal(made.lowestSpanId);
    if (route == nullptr || lowest == nullptr) {
      ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
      return false;
    }
    route->WriteSubAttribute(L"rtstate", L"1");
    if (made.target >= 0) {
      const CopiedRoute& into = copied[static_cast<std::size_t>(made.target)];
      // Connect id, connect number and the lower node of the lowest span state the same connection
      // and have to change together. The span leaves the attach node for the top node of the
      // receiving route.
      route->SetConnectId(static_cast<uint32_t>(into.newId));
      route->WriteSubAttribute(L"connectnum", made.connectNum);
      lowest->SetLowerNodeId(static_cast<uint32_t>(into.topNodeId));
      continue;
    }
    if (made.loopBroken)
      ShowFormattedResourceTextInOutputPane(IDS_ROUTE_CONNECTION_LOOP, route->GetSubAttribute(L"routenum"), true);
    // The lowest span of such a route already ends at the attach node, where ImportSpans put it,
    // so only the route's own record is written.
    route->SetConnectId(static_cast<uint32_t>(receivingRouteId));
    route->WriteSubAttribute(L"connectnum", connectText);
    route->WriteSubAttribute(L"floworder", std::to_wstring(flowOrder));
  }
  return true;
}

// Builds the chain from downstream up. Starting at lower node 10, the first span gets a new upper
// node, say 11, and runs from 11 to 10; the next gets 12 and runs from 12 to 11. This relies on
// the source spans being sorted from the lowest up.
bool CImportWebManipulate::ImportSpans(int32_t sourceRouteId, int32_t newRouteId, int32_t lowerNodeId) {
  IdList sourceSpans;
  if (!m_pSrcManager->GetSortSpanInRoute(sourceRouteId, sourceSpans, true)) {
    ShowExchangeTextInOutputPane(IDS_SPAN_DATA_MISSING);
    return false;
  }
  const CRoute* newRoute = m_pDestManager->GetRouteObjectOriginal(newRouteId);
  const CWeb* web = newRoute != nullptr ? m_pDestManager->GetWebObjectOriginal(static_cast<int32_t>(newRoute->GetWebId()))
                                        : nullptr;
  const wchar_t* methodKey = DefaultMethodKey(web != nullptr ? web->GetDisposalType() : 0);
  // Remembers for this route which calculation methods the destination has, so that spans sharing
  // a method cost one search.
  std::unordered_map<std::wstring, bool> methodKnown;

  int32_t lowerId = lowerNodeId;
  for (int32_t sourceSpanId : sourceSpans) {
    const CSpan* sourceSpan = m_pSrcManager->GetSpanObjectOriginal(sourceSpanId);
    const CNode* sourceUpper =
        sourceSpan != nullptr ? m_pSrcManager->GetNodeObjectOriginal(static_cast<int32_t>(sourceSpan->GetUpperNodeId()))
                              : nullptr;
    // A missing source span leaves sourceUpper null and so ends here as well, which is why
    // sourceSpan can be used below without a test.
    CNode* node = sourceUpper != nullptr ? m_pDestManager->CreateNode({}) : nullptr;
    if (node == nullptr) {
      ShowExchangeTextInOutputPane(IDS_NODE_CREATE_FAILED);
      return false;
    }
    const int32_t nodeId = static_cast<int32_t>(node->GetObjectId());
    // Node and span are appended in step, one of each per source span, so after the last span the
    // back of the node list is the route's top node, which ImportRoutes reads.
    m_listNewId[kNewNode].push_back(nodeId);
    CopyAttributes(*node, *sourceUpper);
    CheckManhole(node->GetSubAttribute(L"manholecode"));

    CSpan* span = m_pDestManager->CreateSpan(nodeId, lowerId, newRouteId, {});
    if (span == nullptr) {
      ShowExchangeTextInOutputPane(IDS_SPAN_CREATE_FAILED);
      return false;
    }
    const int32_t spanId = static_cast<int32_t>(span->GetObjectId());
    m_listNewId[kNewSpan].push_back(spanId);
    CopyAttributes(*span, *sourceSpan);

    const std::wstring section = span->GetSubAttribute(L"spsecrecname");
    // A section code the destination lacks is only reported and stays in the span; an empty code
    // is passed over.
    if (!section.empty() && !DestHasSection(section))
      ShowFormattedResourceTextInOutputPane(IDS_SECTION_CODE_MISSING, section, true);
    const std::wstring method = span->GetSubAttribute(L"calcstylename");
    const auto [known, added] = methodKnown.emplace(method, false);
    if (added) {
      std::wstring element;
      known->second = m_pDestManager->GetFuncRecId(method, element) != 0;
    }
    if (!known->second) {
      // Unlike the section, a missing method is replaced: the message names the old one, then the
      // project's default for the web's disposal type is written, or an empty name without a
      // destination project.
      ShowFormattedResourceTextInOutputPane(IDS_METHOD_MISSING, method, true);
      span->WriteSubAttribute(L"calcstylename",
                              m_pDestProject != nullptr ? m_pDestProject->GetSubAttribute(methodKey) : std::wstring());
    }

    // Area sets are copied for each span; range data and graphics only when their flags are set.
    if (!ImportAreaSets(sourceSpanId, spanId)) return false;
    if (m_bImportRangeData != 0 && !ImportRangeData(sourceSpanId, spanId)) return false;
    if (m_bImportGraphic != 0 && !ImportGraphicData(sourceSpanId, spanId)) return false;
    // The upper node just made becomes the lower node of the next span, which keeps the route in
    // one piece.
    lowerId = nodeId;
  }
  return true;
}

}  // namespace dw::exchange
