// Clone Web: the copy dialog's rules, and one web with what hangs on it copied into a new web of
// the same store.
#include "app/exchange/model/copy_web.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>

#include "app/exchange/model/exchange_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::exchange {

namespace {

// The disposal types as the webs store them. Type 0, sanitary, has no constant; the order 0 to 3
// is also the order of TypeNames and of kDefaultKeys, so a type serves as an index into both.
constexpr int32_t kAgricultural = 1;
constexpr int32_t kStorm = 2;
constexpr int32_t kCombined = 3;

int32_t CopyIdOf(const CPipeObject& record) { return static_cast<int32_t>(record.GetObjectId()); }

std::wstring CopyWebCaption() { return LoadExchangeString(IDS_COPY_WEB_CAPTION); }

// For a Yes/No question the last argument is No, and Accept goes on only when the answer is
// exactly Yes.
MsgResult CopyWebMessage(uint32_t id, MsgButtons buttons, MsgIcon icon) {
  return GetUserInterface().MessageBox(LoadExchangeString(id), CopyWebCaption(), buttons, icon,
                                       buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok);
}

// The name of a method kind's first record; nothing when the kind has no record.
template <class Record, class ListAll>
std::optional<std::wstring> FirstMethodName(ListAll listAll, const wchar_t* key) {
  RecordPtrList<Record> records;
  listAll(records);
  // No record and a record with an empty name are different results: only the first gives nullopt
  // and lets ChooseCalcStyle try the next kind. An empty name ends the search.
  if (records.empty()) return std::nullopt;
  return records.front()->GetSubAttribute(key);
}

// The records of an owner grouped by owner id, in store order: one pass over the kind.
template <class Record, class OwnerOf>
std::unordered_map<int32_t, std::vector<Record*>> GroupByOwner(const RecordPtrList<Record>& all, OwnerOf ownerOf) {
  // Owners 7, 9, 7 give group 7 with the first and third record and group 9 with the second. The
  // order inside a group matters, as the copy matches records by position. The single pass spares
  // a search of the whole kind for each span or inflow.
  std::unordered_map<int32_t, std::vector<Record*>> groups;
  for (Record* record : all) groups[static_cast<int32_t>(ownerOf(*record))].push_back(record);
  return groups;
}

}  // namespace

// ---- the dialog's rules ----

CCopyWebForm::CCopyWebForm(const CObjectManager& store) : m_store(store) {
  // Lists the web names in store order and starts with the first web as source and its type as the
  // new type. Webs the store cannot return are left out, so an index into m_names is not an index
  // into the id list; Accept therefore finds the source by name.
  IdList ids;
  store.GetWebIdList(ids);
  int32_t firstType = -1;
  for (const int32_t id : ids) {
    const CWeb* web = store.GetWebObjectOriginal(id);
    if (web == nullptr) continue;
    if (m_names.empty()) firstType = web->GetDisposalType();
    m_names.push_back(web->GetSubAttribute(L"webname"));
  }
  // With no web listed, source and type are left as they were, and Accept then closes nothing.
  if (!m_names.empty()) {
    m_nSource = 0;
    m_nType = firstType;
  }
}

std::vector<std::wstring> CCopyWebForm::TypeNames() {
  return {LoadExchangeString(IDS_TYPE_SANITARY), LoadExchangeString(IDS_TYPE_AGRICULTURAL),
          LoadExchangeString(IDS_TYPE_STORM), LoadExchangeString(IDS_TYPE_COMBINED)};
}

// Checks the input and turns the chosen name into a web id by going through the store again. The
// choice is written only just before Ok::Close, so a caller that gets Ok::StayOpen finds it
// unchanged.
CCopyWebForm::Ok CCopyWebForm::Accept(CCopyWebChoice& choice) const {
  if (m_strName.empty()) {
    CopyWebMessage(IDS_COPY_INPUT_INVALID, MsgButtons::Ok, MsgIcon::Warning);
    return Ok::StayOpen;
  }
  // This must come before the index is used below; a dialog with nothing selected stays open
  // without a message.
  if (m_nSource < 0 || m_nSource >= static_cast<int32_t>(m_names.size())) return Ok::StayOpen;
  const std::wstring& sourceName = m_names[static_cast<std::size_t>(m_nSource)];
  IdList ids;
  m_store.GetWebIdList(ids);
  int32_t sourceId = 0;
  int32_t sourceType = 0;
  for (const int32_t id : ids) {
    const CWeb* web = m_store.GetWebObjectOriginal(id);
    if (web == nullptr) continue;
    const std::wstring name = web->GetSubAttribute(L"webname");
    // The source web is in this list too, so a copy cannot keep its source's name. The comparison
    // is exact: names that differ only in case count as different.
    if (name == m_strName) {
      CopyWebMessage(IDS_COPY_DUPLICATE_WEB_NAME, MsgButtons::Ok, MsgIcon::Warning);
      return Ok::StayOpen;
    }
    // Of several webs of the source's name the last is copied.
    if (name == sourceName) {
      sourceId = id;
      sourceType = web->GetDisposalType();
    }
  }
  // Reached with sourceId 0 when no web of the store bears the source's name any more; web ids are
  // taken to be nonzero here.
  if (m_nType < 0 || sourceId == 0) return Ok::StayOpen;
  int32_t reset = 0;
  // Asks only when exactly one of the two types is agricultural. From sanitary (0) to storm (2)
  // both sides are false and the area data is copied; from storm (2) to agricultural (1) they
  // differ, and only Yes goes on, with the area data reset.
  if ((sourceType == kAgricultural) != (m_nType == kAgricultural)) {
    if (CopyWebMessage(IDS_COPY_AREA_RESET_QUESTION, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
      return Ok::StayOpen;
    reset = 1;
  }
  choice.sourceWebId = sourceId;
  choice.disposalType = m_nType;
  choice.name = m_strName;
  choice.resetAreaData = reset;
  return Ok::Close;
}

// ---- the copy ----

int32_t CCopyWeb::Execute(ICopyWebDialog& dialog) {
  // The dialog runs before any transaction is begun, so cancelling it leaves nothing to undo.
  if (m_pObjectManager == nullptr) return kFailed;
  CCopyWebChoice choice;
  if (!dialog.RunCopyWebDlg(*m_pObjectManager, choice)) return kCancelled;
  return Copy(choice);
}

// Copies the chosen web in one transaction: either all steps succeed and are committed, or what
// was made is taken back and the result is kFailed. The choice is checked again here, as a caller
// may come without the dialog.
int32_t CCopyWeb::Copy(const CCopyWebChoice& choice) {
  if (m_pObjectManager == nullptr) return kFailed;
  m_lSrcWebId = choice.sourceWebId;
  m_nDisposalType = choice.disposalType;
  m_strNewWebName = choice.name;
  m_bResetAreaData = choice.resetAreaData;
  // The results of an earlier run are dropped first. Old entries left in the maps would make this
  // run link new records to those of an earlier clone.
  m_lNewWebId = 0;
  m_strCalcStyleName.clear();
  m_mapNodeId.clear();
  m_mapSpanId.clear();
  m_mapRouteId.clear();
  const CWeb* source = m_pObjectManager->GetWebObjectOriginal(m_lSrcWebId);
  // The upper bound also protects ChooseCalcStyle, which uses the type as an index into a table of
  // four keys.
  if (source == nullptr || m_nDisposalType < 0 || m_nDisposalType > kCombined) return kFailed;
  const int32_t sourceType = source->GetDisposalType();
  // With an unchanged type m_strCalcStyleName stays empty, and the spans keep the method names
  // they take over. The choice is made before the transaction begins, so a failure here can simply
  // return.
  if (sourceType != m_nDisposalType && !ChooseCalcStyle(m_nDisposalType)) return kFailed;

  // Inside a caller's transaction an abort here would not act: the new web is deleted then.
  const bool nested = m_pObjectManager->GetTransactionDepth() > 0;
  m_pObjectManager->BeginTransaction();
  if (RunSteps()) {
    m_pObjectManager->CommitTransaction();
    return kDone;
  }
  // The deletion has to come before the abort, while the new web's id is still known. The id is 0
  // when the failure came before the web was created, and there is then nothing to delete.
  if (nested && m_lNewWebId != 0) m_pObjectManager->DeleteWebObject(m_lNewWebId);
  m_pObjectManager->AbortTransaction();
  // A failed copy must not leave the id of a web that has been taken back.
  m_lNewWebId = 0;
  return kFailed;
}

// The order is fixed by what each step needs: the web id comes first, the spans need the node and
// route maps, and the later steps need the route and span maps. The first step that fails stops
// the rest.
bool CCopyWeb::RunSteps() {
  return CopyWebRecords() && CopyNodes() && CopyRoutes() && CopySpans() && CopyIntersections() && CopyRouteBound() &&
         CopyWebBound();
}

// Gives the target all attributes of the source, then, if a span key is named, points that
// attribute at the copied span. With 17 mapped to 52, "17" becomes "52". Text that is empty, not
// wholly a number such as "17a", or without a mapped span stays as taken over. Span keys work only
// after CopySpans has filled the map.
void CCopyWeb::TakeOver(CPipeObject& target, const CPipeObject& source, const wchar_t* spanKey) const {
  target.SetSubAttribute(source.GetSubAttribute());
  if (spanKey == nullptr) return;
  std::wstring text;
  if (!target.GetSubAttribute(spanKey, text) || text.empty()) return;
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != L'\0') return;
  const auto it = m_mapSpanId.find(static_cast<int32_t>(value));
  if (it != m_mapSpanId.end()) target.WriteSubAttribute(spanKey, FormatW(L"%d", it->second));
}

// Answers 0 for an id that was not copied. CopySpans takes that as a failure, while CopyRoutes
// stores it as the connection.
int32_t CCopyWeb::Mapped(const IdMap& map, int32_t oldId) const {
  const auto it = map.find(oldId);
  return it != map.end() ? it->second : 0;
}

// Step 1: the project's default method of the new type, else the first method of its kinds.
bool CCopyWeb::ChooseCalcStyle(int32_t type) {
  CObjectManager& store = *m_pObjectManager;
  int32_t projectId = 0;
  if (!store.GetProjectId(projectId)) return false;
  const CProject* project = store.GetProjectObjectOriginal(projectId);
  if (project == nullptr) return false;
  static const wchar_t* const kDefaultKeys[] = {L"defsv", L"defrural", L"defqr", L"defcombi"};
  const std::wstring name = project->GetSubAttribute(kDefaultKeys[type]);
  std::wstring element;
  // The default counts only if the store still finds a method of that name; a name that is empty
  // or no longer known falls through to the search below. The element filled in by the call is not
  // used.
  if (!name.empty() && store.GetFuncRecId(name, element) != 0) {
    m_strCalcStyleName = name;
    return true;
  }
  // Otherwise the first record of the type's method kinds, tried in their order.
  std::optional<std::wstring> first;
  switch (type) {
    case 0:
      first = FirstMethodName<CSvperarea>([&](auto& l) { store.GetSvperareaObjectList(l); }, L"saname");
      if (!first) first = FirstMethodName<CSvperpopula>([&](auto& l) { store.GetSvperpopulaObjectList(l); }, L"spname");
      if (!first) first = FirstMethodName<CSvyokohama>([&](auto& l) { store.GetSvyokohamaObjectList(l); }, L"syname");
      break;
    case kAgricultural:
      first = FirstMethodName<CRural>([&](auto& l) { store.GetRuralObjectList(l); }, L"rrname");
      break;
    case kStorm:
      first = FirstMethodName<CQrrational>([&](auto& l) { store.GetQrrationalObjectList(l); }, L"qrname");
      if (!first) first = FirstMethodName<CQrexperiment>([&](auto& l) { store.GetQrexperimentObjectList(l); }, L"qename");
      if (!first) first = FirstMethodName<CQrmulti>([&](auto& l) { store.GetQrmultiObjectList(l); }, L"qmname");
      break;
    // Copy has limited the type to 0 to 3, so only the combined type gets here.
    default:
      first = FirstMethodName<CCombi>([&](auto& l) { store.GetCombiObjectList(l); }, L"csname");
      break;
  }
  // Without any method for the new type the whole copy fails, before a record has been created.
  if (!first) return false;
  m_strCalcStyleName = *first;
  return true;
}

// Step 2: the web, its three settings records, its span-division and drop-pipe settings.
bool CCopyWeb::CopyWebRecords() {
  CObjectManager& store = *m_pObjectManager;
  const CWeb* source = store.GetWebObjectOriginal(m_lSrcWebId);
  if (source == nullptr) return false;
  // The clone is listed after every web there is: an input order of its own, past the highest.
  int32_t lastOrder = 0;
  IdList webs;
  store.GetWebIdList(webs);
  // A web without an order counts as 0. Orders 1, 4 and 2 give the clone order 5; in a store where
  // none is above 0 it gets 1.
  for (const int32_t id : webs)
    if (const CWeb* each = store.GetWebObjectOriginal(id))
      lastOrder = std::max(lastOrder, each->GetSubAttributeInt(L"order", 0));
  CWeb* web = store.CreateWeb(m_nDisposalType, {});
  if (web == nullptr) return false;
  m_lNewWebId = CopyIdOf(*web);
  // This replaces all attributes of the new web, so the three writes below must follow it:
  // otherwise the clone would bear its source's name and order and name one of the source's routes
  // as current.
  TakeOver(*web, *source);
  web->WriteSubAttribute(L"webcurrentrouteid", L"0");
  web->WriteSubAttribute(L"webname", m_strNewWebName);
  web->WriteSubAttribute(L"order", std::to_wstring(lastOrder + 1));

  // The first id a list gives for the web, or 0 when there is none. The member pointer lets one
  // helper serve the three settings kinds.
  const auto firstOf = [](bool (CObjectManager::*list)(int32_t, IdList&) const, const CObjectManager& s, int32_t w) {
    IdList ids;
    return (s.*list)(w, ids) && !ids.empty() ? ids.front() : 0;
  };
  CCalcfig* newCalc = store.GetCalcfigObjectOriginal(firstOf(&CObjectManager::GetCalcfigIdList, store, m_lNewWebId));
  const CCalcfig* oldCalc = store.GetCalcfigObjectOriginal(firstOf(&CObjectManager::GetCalcfigIdList, store, m_lSrcWebId));
  CDrawfig* newDraw = store.GetDrawfigObjectOriginal(firstOf(&CObjectManager::GetDrawfigIdList, store, m_lNewWebId));
  const CDrawfig* oldDraw = store.GetDrawfigObjectOriginal(firstOf(&CObjectManager::GetDrawfigIdList, store, m_lSrcWebId));
  CSheetfig* newSheet = store.GetSheetfigObjectOriginal(firstOf(&CObjectManager::GetSheetfigIdList, store, m_lNewWebId));
  const CSheetfig* oldSheet =
      store.GetSheetfigObjectOriginal(firstOf(&CObjectManager::GetSheetfigIdList, store, m_lSrcWebId));
  // The new web's settings records are looked up, not created here: the code relies on CreateWeb
  // having made one of each kind. If one is absent on either side, the copy fails.
  if (newCalc == nullptr || oldCalc == nullptr || newDraw == nullptr || oldDraw == nullptr || newSheet == nullptr ||
      oldSheet == nullptr)
    return false;
  TakeOver(*newCalc, *oldCalc);
  TakeOver(*newDraw, *oldDraw);
  TakeOver(*newSheet, *oldSheet);

  IdList divisions;
  // The list call's result is not checked, because a web without such records is no error: the
  // loop just does nothing. A listed id whose record cannot be read does fail the copy.
  store.GetDivideSpanRecIdList(m_lSrcWebId, divisions);
  for (const int32_t id : divisions) {
    const CDivideSpanRec* old = store.GetDivideSpanRecObjectOriginal(id);
    CDivideSpanRec* created = old != nullptr ? store.CreateDivideSpanRec(m_lNewWebId, {}) : nullptr;
    if (created == nullptr) return false;
    TakeOver(*created, *old);
  }
  IdList drops;
  store.GetSubSecRecIdList(m_lSrcWebId, drops);
  for (const int32_t id : drops) {
    const CSubSecRec* old = store.GetSubSecRecObjectOriginal(id);
    CSubSecRec* created = old != nullptr ? store.CreateSubSecRec(m_lNewWebId, {}) : nullptr;
    if (created == nullptr) return false;
    TakeOver(*created, *old);
  }
  return true;
}

// Step 3: the nodes in route and span order.
bool CCopyWeb::CopyNodes() {
  RecordPtrList<CNode> nodes;
  m_pObjectManager->GetNodeObjectListFromWeb(m_lSrcWebId, nodes, true);
  for (const CNode* old : nodes) {
    const int32_t oldId = CopyIdOf(*old);
    if (m_mapNodeId.count(oldId) != 0) continue;  // a route's bottom node is another's upper node
    CNode* created = m_pObjectManager->CreateNode({});
    if (created == nullptr) return false;
    TakeOver(*created, *old);
    // Spans are later joined to the new nodes through this map, so a shared node must have just
    // one copy for the copied routes to meet as the old ones did.
    m_mapNodeId.emplace(oldId, CopyIdOf(*created));
  }
  return true;
}

// Step 4: the routes by route order, then their connections.
bool CCopyWeb::CopyRoutes() {
  RecordPtrList<CRoute> routes;
  m_pObjectManager->GetRouteObjectListFromWeb(m_lSrcWebId, routes, true, true);
  // The connections need a second pass, since a route may connect to one that comes later in the
  // list: if route 3 leads to route 8, the copy of 8 has no id yet when 3 is copied.
  std::vector<std::pair<const CRoute*, CRoute*>> made;
  made.reserve(routes.size());
  for (const CRoute* old : routes) {
    CRoute* created = m_pObjectManager->CreateRoute(m_lNewWebId, 0, {});
    if (created == nullptr) return false;
    TakeOver(*created, *old);
    m_mapRouteId[CopyIdOf(*old)] = CopyIdOf(*created);
    made.emplace_back(old, created);
  }
  for (const auto& [old, created] : made) {
    if (m_mapRouteId.count(CopyIdOf(*old)) == 0) return false;
    // Set after TakeOver, so the mapped id is the one that stays. A connection to a route outside
    // the copied web becomes 0 and does not tie the clone to a foreign route.
    created->SetConnectId(static_cast<uint32_t>(Mapped(m_mapRouteId, static_cast<int32_t>(old->GetConnectId()))));
  }
  return true;
}

// Step 5: the spans in route order, each with its area sets by position.
bool CCopyWeb::CopySpans() {
  CObjectManager& store = *m_pObjectManager;
  RecordPtrList<CSpan> spans;
  store.GetSpanObjectListFromWeb(m_lSrcWebId, spans);
  std::unordered_map<int32_t, std::vector<CAreaSet*>> areaSets;
  // The area sets of the whole store are gathered only if they will be copied; a reset leaves the
  // map empty and the loop below never looks into it.
  if (!spans.empty() && m_bResetAreaData == 0) {
    RecordPtrList<CAreaSet> all;
    store.GetAreaSetObjectListAll(all);
    areaSets = GroupByOwner(all, [](const CAreaSet& set) { return set.GetSpanId(); });
  }
  for (const CSpan* old : spans) {
    const int32_t upper = Mapped(m_mapNodeId, static_cast<int32_t>(old->GetUpperNodeId()));
    const int32_t lower = Mapped(m_mapNodeId, static_cast<int32_t>(old->GetLowerNodeId()));
    const int32_t route = Mapped(m_mapRouteId, static_cast<int32_t>(old->GetRouteId()));
    // A span cannot stand without both nodes and its route, so one that was not copied ends the
    // whole copy.
    if (upper == 0 || lower == 0 || route == 0) return false;
    CSpan* created = store.CreateSpan(upper, lower, route, {});
    if (created == nullptr) return false;
    TakeOver(*created, *old);
    // Must follow TakeOver, which has just brought in the method name of the old type.
    if (!m_strCalcStyleName.empty()) created->WriteSubAttribute(L"calcstylename", m_strCalcStyleName);
    const int32_t newId = CopyIdOf(*created);
    // Noted before the reset check below, because the later steps translate span ids in a reset
    // copy as well.
    m_mapSpanId.emplace(CopyIdOf(*old), newId);
    if (m_bResetAreaData != 0) continue;
    const auto sets = areaSets.find(CopyIdOf(*old));
    // When area data is kept, a source span without an area set fails the copy.
    if (sets == areaSets.end() || sets->second.empty()) return false;
    RecordPtrList<CAreaSet> first;
    store.GetAreaSetObjectList(newId, first);
    for (std::size_t i = 0; i < sets->second.size(); ++i) {
      // A new span may already have an area set from its creation. The first old set is written
      // into that one and the others get new records: three old sets end as three, not four.
      CAreaSet* target = i == 0 && !first.empty() ? first.front() : store.CreateAreaSet(newId, {});
      if (target == nullptr) return false;
      TakeOver(*target, *sets->second[i]);
    }
  }
  return true;
}

// Step 6: every intersection point gets a new facility of its own.
bool CCopyWeb::CopyIntersections() {
  CObjectManager& store = *m_pObjectManager;
  RecordPtrList<CIntPos> points;
  store.GetIntPosObjectListFromWeb(m_lSrcWebId, points);
  for (const CIntPos* old : points) {
    const int32_t first = static_cast<int32_t>(old->GetObj1Id());
    const int32_t second = static_cast<int32_t>(old->GetObj2Id());
    // A point joins a route and a facility, and either may be its first object. The side whose id
    // is among the copied routes is the route; the other is looked up as the facility. If neither
    // is a copied route, the copy fails.
    const bool routeFirst = m_mapRouteId.count(first) != 0;
    if (!routeFirst && m_mapRouteId.count(second) == 0) return false;
    const int32_t newRoute = Mapped(m_mapRouteId, routeFirst ? first : second);
    const CInters* facility = store.GetIntersObjectOriginal(routeFirst ? second : first);
    // A point whose facility does not exist is left out and does not fail the copy. The test
    // stands before any creation, so nothing half made remains.
    if (facility == nullptr) continue;
    CInters* newFacility = store.CreateInters({});
    if (newFacility == nullptr) return false;
    TakeOver(*newFacility, *facility);
    const int32_t facilityId = CopyIdOf(*newFacility);
    // The route keeps the side it had in the old point, first or second.
    CIntPos* created = routeFirst ? store.CreateIntPos(newRoute, facilityId, {})
                                  : store.CreateIntPos(facilityId, newRoute, {});
    if (created == nullptr) return false;
    TakeOver(*created, *old, L"ipspanid");
  }
  return true;
}

namespace {

// One kind bound to a route: each record is created anew on the mapped route.
template <class Record, class ListOfWeb, class Create>
bool CopyBoundToRoute(ListOfWeb listOfWeb, Create create, const std::unordered_map<int32_t, int32_t>& routes,
                      const std::function<void(CPipeObject&, const CPipeObject&)>& takeOver) {
  RecordPtrList<Record> records;
  listOfWeb(records);
  for (const Record* old : records) {
    // The records were listed for the source web, so each should lie on a copied route; one that
    // does not ends the copy, as the new record would have no route.
    const auto route = routes.find(static_cast<int32_t>(old->GetRouteId()));
    if (route == routes.end()) return false;
    Record* created = create(route->second);
    if (created == nullptr) return false;
    takeOver(*created, *old);
  }
  return true;
}

}  // namespace

// Steps 7 to 12.
bool CCopyWeb::CopyRouteBound() {
  CObjectManager& s = *m_pObjectManager;
  const int32_t web = m_lSrcWebId;
  // Binds the attribute that holds the span id of a kind, so that the shared template can call
  // TakeOver without knowing the key. The function holds this object's pointer and is used only
  // during the call.
  const auto with = [this](const wchar_t* key) {
    return std::function<void(CPipeObject&, const CPipeObject&)>(
        [this, key](CPipeObject& target, const CPipeObject& source) { TakeOver(target, source, key); });
  };
  if (!CopyBoundToRoute<CGlChange>([&](auto& l) { s.GetGlChangeObjectListFromWeb(web, l); },
                                   [&](int32_t r) { return s.CreateGlChange(r, {}); }, m_mapRouteId, with(L"glspanid")))
    return false;
  if (!CopyBoundToRoute<CLateral>([&](auto& l) { s.GetLateralObjectListFromWeb(web, l); },
                                  [&](int32_t r) { return s.CreateLateral(r, {}); }, m_mapRouteId, with(L"laspanid")))
    return false;
  // Out-of-area inflows with their in-area sets by position (the store makes the first).
  std::unordered_map<int32_t, std::vector<CInareaset*>> inareaSets;
  // Grouped by the id of the old inflow, as the area sets are by span in CopySpans.
  if (m_bResetAreaData == 0) {
    RecordPtrList<CInareaset> all;
    s.GetInareasetObjectListAll(all);
    inareaSets = GroupByOwner(all, [](const CInareaset& set) { return set.GetAreaInqId(); });
  }
  RecordPtrList<CAreaInq> inflows;
  s.GetAreaInqObjectListFromWeb(web, inflows);
  for (const CAreaInq* old : inflows) {
    const auto route = m_mapRouteId.find(static_cast<int32_t>(old->GetRouteId()));
    if (route == m_mapRouteId.end()) return false;
    CAreaInq* created = s.CreateAreaInq(route->second, {});
    if (created == nullptr) return false;
    TakeOver(*created, *old, L"arspanid");
    // A reset drops only the in-area sets; the inflow itself has been copied with its attributes
    // by now.
    if (m_bResetAreaData != 0) continue;
    const auto sets = inareaSets.find(CopyIdOf(*old));
    // As with the spans, an inflow without sets fails a copy that keeps area data.
    if (sets == inareaSets.end() || sets->second.empty()) return false;
    RecordPtrList<CInareaset> first;
    s.GetInareasetObjectList(CopyIdOf(*created), first);
    for (std::size_t i = 0; i < sets->second.size(); ++i) {
      // Position 0 uses the set that came with the new inflow, if there is one; each further set
      // is created.
      CInareaset* target = i == 0 && !first.empty() ? first.front() : s.CreateInareaset(CopyIdOf(*created), {});
      if (target == nullptr) return false;
      TakeOver(*target, *sets->second[i]);
    }
  }
  if (!CopyBoundToRoute<CFixInq>([&](auto& l) { s.GetFixInqObjectListFromWeb(web, l); },
                                 [&](int32_t r) { return s.CreateFixInq(r, {}); }, m_mapRouteId, with(L"fxspanid")))
    return false;
  // Mountain inflows belong to storm water: a sanitary or agricultural copy has none.
  if (m_nDisposalType == kStorm || m_nDisposalType == kCombined) {
    if (!CopyBoundToRoute<CMountInq>([&](auto& l) { s.GetMountInqObjectListFromWeb(web, l); },
                                     [&](int32_t r) { return s.CreateMountInq(r, {}); }, m_mapRouteId,
                                     with(L"mtspanid")))
      return false;
  }
  return CopyBoundToRoute<COutq>([&](auto& l) { s.GetOutqObjectListFromWeb(web, l); },
                                 [&](int32_t r) { return s.CreateOutq(r, {}); }, m_mapRouteId, with(L"oqspanid"));
}

// Steps 13 to 15: band texts, earth-retaining settings, inserted figures.
bool CCopyWeb::CopyWebBound() {
  CObjectManager& s = *m_pObjectManager;
  // These kinds hang on the web itself, so they need its new id and no route map. An empty list
  // copies nothing and is no failure.
  IdList texts;
  s.GetDrawbelttxIdList(m_lSrcWebId, texts);
  for (const int32_t id : texts) {
    const CDrawbelttx* old = s.GetDrawbelttxObjectOriginal(id);
    CDrawbelttx* created = old != nullptr ? s.CreateDrawbelttx(m_lNewWebId, {}) : nullptr;
    if (created == nullptr) return false;
    // A band text can name a span, so its id is translated like those of the route-bound records;
    // the earth-retaining settings below are taken over without a span key.
    TakeOver(*created, *old, L"dbtspanid");
  }
  IdList retains;
  s.GetRetainautoIdList(m_lSrcWebId, retains);
  for (const int32_t id : retains) {
    const CRetainauto* old = s.GetRetainautoObjectOriginal(id);
    CRetainauto* created = old != nullptr ? s.CreateRetainauto(m_lNewWebId, {}) : nullptr;
    if (created == nullptr) return false;
    TakeOver(*created, *old);
  }
  IdList figures;
  s.GetSpdxfinIdList(m_lSrcWebId, figures);
  for (const int32_t id : figures) {
    const CSpdxfin* old = s.GetSpdxfinObjectOriginal(id);
    CSpdxfin* created = old != nullptr ? s.CreateSpdxfin(m_lNewWebId, {}) : nullptr;
    if (created == nullptr) return false;
    // Inserted figures carry a span id as well, translated through the map that CopySpans filled.
    TakeOver(*created, *old, L"sdispanid");
  }
  return true;
}

}  // namespace dw::exchange
