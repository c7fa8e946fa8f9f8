// Edits of the chains of spans inside the store: new spans at a route's end or below a span, a
// span divided or two joined, spans removed from a route's end, and new routes with their first
// span. Each changes the stored records in place and makes the new ones with the ordinary
// creates, so every new record has its kind's defaults and every new span its area set.
#include <unordered_map>
#include <unordered_set>

#include "base/text/format.h"
#include "keeper/network/graph_scan.h"
#include "keeper/store/object_manager.h"

using dw::graph::IdOf;
using dw::graph::RefId;

namespace {

const dw::KeyValueArray kNoSpanAttributes;

// The two overloads let InsertBelow fill either kind of list: the type of the out list picks
// whether the id or the record is kept.
void Append(dw::IdList& out, int32_t id, CSpan* /*span*/) { out.push_back(id); }
void Append(dw::RecordPtrList<CSpan>& out, int32_t /*id*/, CSpan* span) { out.push_back(span); }

// count new spans one below the other, starting below the span; each goes to the out list.
template <class Out>
bool InsertBelow(CObjectManager& store, int32_t spanId, uint32_t count, Out& out) {
  // Each new span becomes the one the next is hung below, so the chain grows downwards and the out
  // list runs from top to bottom. With count 2 below a span ending at node N, the given span ends
  // at the first new node, the first new span runs from there to the second new node, and the
  // second one ends at N. A failure part way returns false and keeps what was already made and
  // listed. A count of 0 succeeds without looking the span up.
  int32_t current = spanId;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t created = 0;
    if (!store.CreateSpanNode(current, kNoSpanAttributes, &created, true)) return false;
    Append(out, created, store.GetSpanObjectOriginal(created));
    current = created;
  }
  return true;
}

}  // namespace

// ---- one new span and node ----

bool CObjectManager::CreateSpanNode(int32_t spanId, const dw::KeyValueArray& attributes, int32_t* newSpanId,
                                    bool divide) {
  // With divide set, the new node takes over the span's lower end and the new span runs from it to
  // the former lower node, so it lies below. Without divide the given span is unchanged and the
  // new one runs from the new node into its upper node, so it lies above. Either way the new span
  // takes the given span's route.
  CSpan* span = m_dbSpan.FindObject(spanId);
  if (span == nullptr) return false;  // before anything is made
  int32_t node = 0;
  if (!CreateNode(kNoSpanAttributes, &node)) return false;
  // The old lower node must be read before the next line replaces it; otherwise the new span would
  // start and end at the new node.
  const int32_t lower = divide ? RefId(span->GetLowerNodeId()) : RefId(span->GetUpperNodeId());
  if (divide) span->SetLowerNodeId(static_cast<uint32_t>(node));
  return CreateSpan(node, lower, RefId(span->GetRouteId()), attributes, newSpanId);
}

// Beyond the shorter form, this one needs the span's route and web to exist, since the number and
// the function name written to the new records come from the web. All of that is looked up before
// the node is made, so a missing record leaves the store unchanged.
bool CObjectManager::CreateSpanNode(int32_t spanId, const dw::KeyValueArray& attributes, int32_t* newSpanId,
                                    int32_t* newNodeId, bool divide) {
  if (newSpanId == nullptr || newNodeId == nullptr) return false;
  CSpan* span = m_dbSpan.FindObject(spanId);
  if (span == nullptr) return false;
  const CRoute* route = m_dbRoute.FindObject(RefId(span->GetRouteId()));
  if (route == nullptr) return false;
  const CWeb* web = m_dbWeb.FindObject(RefId(route->GetWebId()));
  if (web == nullptr) return false;
  // Counted before the span is made, hence the 1 added: in a web of 12 spans the new node and the
  // new span both get order 13.
  const int32_t ordinal = GetSpanNumInWeb(IdOf(web)) + 1;
  const int32_t disposalType = web->GetDisposalType();

  CNode* node = CreateNode(kNoSpanAttributes);
  if (node == nullptr) return false;
  *newNodeId = IdOf(node);
  node->WriteSubAttributeInt(L"order", ordinal);
  const int32_t lower = divide ? RefId(span->GetLowerNodeId()) : RefId(span->GetUpperNodeId());
  if (divide) span->SetLowerNodeId(static_cast<uint32_t>(*newNodeId));
  if (!CreateSpan(*newNodeId, lower, RefId(span->GetRouteId()), attributes, newSpanId)) return false;
  CSpan* created = m_dbSpan.FindObject(*newSpanId);
  created->WriteSubAttributeInt(L"order", ordinal);
  created->WriteSubAttribute(L"calcstylename", GetDefFunctionName(disposalType));
  return true;
}

// ---- several new spans ----

bool CObjectManager::AddSpan(int32_t routeId, uint32_t count, dw::IdList& spanIds) {
  // The bottom node serves only as a condition: a route for which none is found is refused, and
  // its id is not used further.
  int32_t last = 0, bottom = 0;
  if (!GetLastSpanFromRoute(routeId, last) || !GetMostLowerNodeId(routeId, bottom)) return false;
  return InsertBelow(*this, last, count, spanIds);
}

bool CObjectManager::AddSpan(int32_t routeId, uint32_t count, dw::RecordPtrList<CSpan>& spans) {
  int32_t last = 0, bottom = 0;
  if (!GetLastSpanFromRoute(routeId, last) || !GetMostLowerNodeId(routeId, bottom)) return false;
  return InsertBelow(*this, last, count, spans);
}

// The route id is ignored, because the new spans take their route from the span they are inserted
// below.
bool CObjectManager::InsertSpan(int32_t /*routeId*/, int32_t spanId, uint32_t count, dw::IdList& spanIds) {
  return InsertBelow(*this, spanId, count, spanIds);
}

bool CObjectManager::InsertSpan(int32_t /*routeId*/, int32_t spanId, uint32_t count, dw::RecordPtrList<CSpan>& spans) {
  return InsertBelow(*this, spanId, count, spans);
}

bool CObjectManager::CreateMultiSpanNode(int32_t routeId, const dw::KeyValueArray& attributes, int32_t count,
                                         dw::IdList& spanIds, dw::IdList& nodeIds) {
  int32_t current = 0;
  if (!GetLastSpanFromRoute(routeId, current)) return false;
  // Numbering goes on from the route's last span: if its spno is 4, three new spans get 5, 6 and
  // 7. An absent spno counts as 0, so the new ones then start at 1.
  const int32_t lastNumber = m_dbSpan.FindObject(current)->GetSubAttributeInt(L"spno", 0);
  const CRoute* route = m_dbRoute.FindObject(routeId);
  if (route == nullptr) return false;
  const CWeb* web = m_dbWeb.FindObject(RefId(route->GetWebId()));
  if (web == nullptr) return false;
  // Taken once before the loop, so that adding i gives each pair its own number while the web
  // grows. With 12 spans before, the second new span and its node get order 14.
  const int32_t spansBefore = GetSpanNumInWeb(IdOf(web));
  const int32_t disposalType = web->GetDisposalType();
  for (int32_t i = 1; i <= count; ++i) {
    int32_t span = 0, node = 0;
    if (!CreateSpanNode(current, attributes, &span, &node, true)) return false;
    spanIds.push_back(span);
    nodeIds.push_back(node);
    CSpan* created = m_dbSpan.FindObject(span);
    created->WriteSubAttributeInt(L"spno", lastNumber + i);
    created->WriteSubAttributeInt(L"order", spansBefore + i);
    created->WriteSubAttribute(L"calcstylename", GetDefFunctionName(disposalType));
    m_dbNode.FindObject(node)->WriteSubAttributeInt(L"order", spansBefore + i);
    current = span;
  }
  return true;
}

// ---- dividing and joining ----

bool CObjectManager::DivideSpan(int32_t spanId, uint32_t parts, dw::IdList& spanIds) {
  // The given span counts as the first part and heads the list: parts 1 only returns its id, parts
  // 3 makes two nodes and two spans below it. Zero parts are refused.
  if (parts == 0 || m_dbSpan.FindObject(spanId) == nullptr) return false;
  spanIds.push_back(spanId);
  const dw::KeyValueArray nodePairs{CKeyValue(L"planesetflg", L"0")};
  int32_t current = spanId;
  for (uint32_t i = 1; i < parts; ++i) {
    int32_t node = 0;
    if (!CreateNode(nodePairs, &node)) return false;
    CSpan* span = m_dbSpan.FindObject(current);
    // Lower node and route are read before the span is cut short at the new node; the new span
    // then takes over the rest of the way down.
    const int32_t lower = RefId(span->GetLowerNodeId());
    const int32_t route = RefId(span->GetRouteId());
    span->SetLowerNodeId(static_cast<uint32_t>(node));
    int32_t created = 0;
    if (!CreateSpan(node, lower, route, kNoSpanAttributes, &created)) return false;
    spanIds.push_back(created);
    current = created;
  }
  return true;
}

bool CObjectManager::ConnectSpan(int32_t upperSpanId, int32_t lowerSpanId) {
  CSpan* a = m_dbSpan.FindObject(upperSpanId);
  CSpan* b = m_dbSpan.FindObject(lowerSpanId);
  if (a == nullptr || b == nullptr || a == b) return false;
  // Only neighbours on one route can be joined: the upper span must end at the very node where the
  // lower one starts.
  if (a->GetRouteId() != b->GetRouteId() || a->GetLowerNodeId() != b->GetUpperNodeId()) return false;
  a->SetLowerNodeId(b->GetLowerNodeId());
  // The joined span is as long as both together, an absent length counting as 0.0: 30.0 and 12.5
  // give 42.5.
  a->WriteSubAttributeDouble(L"splength",
                             a->GetSubAttributeDouble(L"splength", 0.0) + b->GetSubAttributeDouble(L"splength", 0.0), 13);

  // The sets of both spans are taken before any changes hands, so a set handed to the upper span
  // is not summed into again; the first set of each ratio number receives the sums.
  std::unordered_map<int32_t, CAreaSet*> upperByNumber;
  std::vector<CAreaSet*> lowerSets;
  for (CAreaSet* set : m_dbAreaSet) {
    const int32_t owner = RefId(set->GetSpanId());
    if (owner == upperSpanId) {
      // emplace leaves an existing entry alone, which is what keeps the first set of a number as
      // the receiver.
      upperByNumber.emplace(set->GetSubAttributeInt(L"asratiosetnum", 0), set);
    } else if (owner == lowerSpanId) {
      lowerSets.push_back(set);
    }
  }
  for (CAreaSet* y : lowerSets) {
    auto it = upperByNumber.find(y->GetSubAttributeInt(L"asratiosetnum", 0));
    if (it == upperByNumber.end()) {
      // No set of the upper span has this number, so the whole set changes owner instead of being
      // summed. For example, if the upper span has number 1 with asarea 3.0 and the lower has
      // number 1 with 2.0 and number 2 with 5.0, the first becomes 5.0 and the set numbered 2
      // moves over as it is.
      y->SetSpanId(static_cast<uint32_t>(upperSpanId));
      continue;
    }
    CAreaSet* x = it->second;
    for (const wchar_t* key : {L"asarea", L"ashouser", L"ashousel"})
      x->WriteSubAttributeDouble(key, x->GetSubAttributeDouble(key, 0.0) + y->GetSubAttributeDouble(key, 0.0), 13);
  }
  // The lower span goes last, since its lower node, length and sets are read above.
  return DeleteSpanObject(lowerSpanId, false);
}

// ---- removing spans ----

namespace {

template <class Out>
bool RemoveLowest(CObjectManager& store, int32_t routeId, uint32_t count, Out* removed) {
  dw::IdList sorted;
  if (!store.GetSortSpanInRoute(routeId, sorted, true)) return false;
  // At least one span must stay, so a route of five can lose four at most. The last step relies on
  // this: it needs a remaining span to tie to the bottom node.
  if (count >= sorted.size()) return false;
  if (count == 0) return true;
  CObjectDataBase<CSpan>& spanDb = store.GetSpanDb();
  CObjectDataBase<CNode>& nodeDb = store.GetNodeDb();
  // The list starts with the lowest span, whose lower node is the chain's bottom. That node is
  // kept; each removed span takes its upper node with it. In a chain n1, n2, n3, n4 of three
  // spans, count 2 removes the two lower spans with n3 and n2, and the top span then runs from n1
  // to n4.
  const int32_t bottom = RefId(spanDb.FindObject(sorted.front())->GetLowerNodeId());

  // Spans of other routes that joined at a removed node follow the chain down to its bottom
  // node instead of pointing at a node that no longer exists.
  std::unordered_set<int32_t> removedSpans, removedNodes;
  auto it = sorted.begin();
  for (uint32_t i = 0; i < count; ++i, ++it) {
    removedSpans.insert(*it);
    removedNodes.insert(RefId(spanDb.FindObject(*it)->GetUpperNodeId()));
  }
  // This must run while the removed spans can still be looked up for their nodes. Spans of the
  // route itself are left out: the one that stays above the removed part is tied to the bottom
  // node at the end.
  for (CSpan* other : spanDb)
    if (removedSpans.count(IdOf(other)) == 0 && removedNodes.count(RefId(other->GetLowerNodeId())) != 0 &&
        RefId(other->GetRouteId()) != routeId)
      other->SetLowerNodeId(static_cast<uint32_t>(bottom));

  it = sorted.begin();
  for (uint32_t i = 0; i < count; ++i, ++it) {
    CSpan* span = spanDb.FindObject(*it);
    const int32_t nodeId = RefId(span->GetUpperNodeId());
    // The ids are gathered in a list of their own first, so the deletions do not disturb what is
    // being walked.
    dw::IdList units;
    store.GetNodeunitIdList(nodeId, units);
    for (int32_t unit : units)
      if (!store.DeleteNodeunitObject(unit)) return false;
    if (!store.DeleteIcpInqByNode(nodeId)) return false;
    CNode* node = nodeDb.FindObject(nodeId);
    if (node == nullptr || !nodeDb.RemoveObject(node)) return false;
    // The span's own records would otherwise name a span that is gone.
    store.DeleteSpanAreaset(*it);
    store.DeleteSpanAreatset(*it);
    if (!store.DeleteSpanDrawbelttx(*it) || !store.DeleteSpanSpdxfin(*it)) return false;
    if (!spanDb.RemoveObject(span)) return false;
    if (removed != nullptr) removed->push_back(span);
  }
  // After count steps the iterator stands at the lowest span that remains, whose lower node was
  // just removed.
  spanDb.FindObject(*it)->SetLowerNodeId(static_cast<uint32_t>(bottom));
  return true;
}

}  // namespace

bool CObjectManager::RemoveSpan(int32_t routeId, uint32_t count) {
  // The list type is spelled out because nullptr gives the template nothing to deduce it from.
  return RemoveLowest<dw::RecordPtrList<CSpan>>(*this, routeId, count, nullptr);
}

bool CObjectManager::RemoveSpan(int32_t routeId, uint32_t count, dw::RecordPtrList<CSpan>& spans) {
  return RemoveLowest(*this, routeId, count, &spans);
}

// ---- a new route ----

CRoute* CObjectManager::CreateRouteSpanNode(int32_t webId, int32_t connectId, const dw::KeyValueArray& attributes,
                                            CSpan*& span) {
  const CWeb* web = m_dbWeb.FindObject(webId);
  if (web == nullptr) return nullptr;
  const int32_t ordinal = GetSpanNumInWeb(webId) + 1;
  const int32_t disposalType = web->GetDisposalType();
  int32_t upper = 0, created = 0;
  // Without a route to join, the span ends at the web's flow end node, and a new lower node is
  // made only when none is found. Its route is 0 for now, as the route is made further down.
  if (connectId == 0) {
    int32_t lower = 0;
    if (!GetFlowEndNodeId(webId, lower) && !CreateNode(kNoSpanAttributes, &lower)) return nullptr;
    if (!CreateNode(kNoSpanAttributes, &upper)) return nullptr;
    if (!CreateSpan(upper, lower, 0, kNoSpanAttributes, &created)) return nullptr;
  } else {
    // To join a route, the new span is placed above the span found at that route's uppermost node
    // and flows into that node.
    int32_t top = 0, target = 0;
    if (!GetMostUpperNodeId(connectId, top) || !GetSpanConnectUpperNode(top, connectId, target)) return nullptr;
    if (!CreateSpanNode(target, kNoSpanAttributes, &created, &upper, false)) return nullptr;
  }
  m_dbNode.FindObject(upper)->WriteSubAttributeInt(L"order", ordinal);
  CRoute* route = CreateRoute(webId, connectId, attributes);
  if (route == nullptr) return nullptr;
  CSpan* stored = m_dbSpan.FindObject(created);
  // Until here the span has route 0 or, when joining, the route of the span it was placed above;
  // now it passes to the new one.
  stored->SetRouteId(static_cast<uint32_t>(IdOf(route)));
  stored->WriteSubAttributeInt(L"order", ordinal);
  stored->WriteSubAttribute(L"spno", L"1");
  stored->WriteSubAttribute(L"calcstylename", GetDefFunctionName(disposalType));
  // The caller's pointer is set only on success; the earlier returns leave it as it was.
  span = stored;
  return route;
}
