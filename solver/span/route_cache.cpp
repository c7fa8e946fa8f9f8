/*
 * Answers what a set-up asks about routes, spans and nodes from lists kept in memory, so that the
 * store is walked or asked once for an answer rather than once a span. Questions about related
 * records go through Ids and LowerSpan, which either build one index over the whole store on the
 * first question or, with m_byKey, read and keep one key at a time; both ways must give the same
 * ids in the same order. Route orders, flow ends and derived data are filled separately, on
 * demand. Forget and Clear drop what a changed record may have made stale, and the next question
 * reads the store again.
 */
#include "solver/span/route_cache.h"

#include <algorithm>
#include <atomic>

#include "base/app/user_interface.h"
#include "base/numeric/compare.h"
#include "keeper/store/exchange_sort.h"
#include "keeper/store/object_manager.h"
#include "keeper/store/record_references.h"

namespace dw::solver {

namespace {

template <class T>
int32_t Ref(T value) {
  return static_cast<int32_t>(value);
}

using Groups = std::unordered_map<int32_t, std::vector<int32_t>>;

// One pass over the container: each record's id goes to the group of its key, in store order.
template <class T, class KeyOf>
void Group(const CObjectDataBase<T>& db, Groups& groups, KeyOf keyOf) {
  for (const T* record : db) groups[keyOf(*record)].push_back(dw::ObjectIdOf(*record));
}

// The same grouping into sorted rows. Of and ForEach see what was added only after Seal, and
// because Seal sorts stably the ids of a key stay in store order.
template <class T, class KeyOf>
void Group(const CObjectDataBase<T>& db, CIdGroups& groups, KeyOf keyOf) {
  groups.Reserve(db.GetCount());
  for (const T* record : db) groups.Add(keyOf(*record), dw::ObjectIdOf(*record));
  groups.Seal();
}

// The store's lists of these kinds come in the exchange order of "order", applied to the
// matches in store order: the same pass over each group gives the same lists.
template <class T>
void SortGroupsByOrder(const CObjectDataBase<T>& db, Groups& groups) {
  // The sort works in place on each key's own vector, which is why the groups sorted by "order"
  // stay in the hashed table. A record without an "order" sorts as 0.
  for (auto& [key, ids] : groups) {
    dw::ExchangeSortByKey(ids, [&db](int32_t id) {
      const T* record = db.FindObject(id);
      return record != nullptr ? record->GetSubAttributeInt(dw::AttrKey<L"order">(), 0) : 0;
    });
  }
}

template <class T, class KeyOf>
void GroupByOrder(const CObjectDataBase<T>& db, Groups& groups, KeyOf keyOf) {
  Group(db, groups, keyOf);
  SortGroupsByOrder(db, groups);
}

// The ids of the kind's records whose reference `slot` is the key, in stored order.
template <class T>
std::vector<int32_t> Referencing(const CObjectDataBase<T>& db, int slot, int32_t key) {
  std::vector<int32_t> ids;
  for (const dw::CReferenceIndex::Entry& entry : db.RecordsReferencing(slot, key)) ids.push_back(entry.id);
  return ids;
}

// The same for the records naming the key in either of two references, each once, in stored
// order. The first question brings the index up to date, so the second leaves the first's list.
template <class T>
std::vector<int32_t> ReferencingEither(const CObjectDataBase<T>& db, int first, int second, int32_t key) {
  // Merges two lists that are each in stored order. A record that names the key in both references
  // comes up twice in a row, and the second time is dropped because its record equals the last one
  // taken. With a at places 3 and 7 and b at 3 and 5, the merge takes 3 from b, skips 3 from a,
  // then takes 5 and 7.
  const dw::CReferenceIndex::EntryList& a = db.RecordsReferencing(first, key);
  const dw::CReferenceIndex::EntryList& b = db.RecordsReferencing(second, key);
  std::vector<int32_t> ids;
  ids.reserve(a.size() + b.size());
  auto l = a.begin();
  auto r = b.begin();
  const CPipeObject* last = nullptr;
  while (l != a.end() || r != b.end()) {
    const bool takeFirst = r == b.end() || (l != a.end() && db.ReferenceOrder(*l) < db.ReferenceOrder(*r));
    const dw::CReferenceIndex::Entry& entry = takeFirst ? *l++ : *r++;
    if (entry.record != last) ids.push_back(entry.id);
    last = entry.record;
  }
  return ids;
}

template <class T>
std::vector<int32_t> OwnedByOrder(const CObjectDataBase<T>& db, int32_t key) {
  // A table of one group, so that the sort is the very one the full index uses and ties in "order"
  // fall out alike. Its single entry is then moved out.
  Groups one{{key, Referencing(db, dw::kOwner, key)}};
  SortGroupsByOrder(db, one);
  return std::move(one.begin()->second);
}

}  // namespace

// When the store cannot list the route, the caller's order is left as it was, since it is reset
// only after the listing succeeds.
bool ReadRouteOrder(const CObjectManager& store, int32_t routeId, CRouteCache::RouteOrder& order) {
  dw::IdList ids;
  if (!store.GetSortSpanInRoute(routeId, ids, false)) return false;
  order = CRouteCache::RouteOrder{};
  order.spanIds.assign(ids.begin(), ids.end());
  for (int32_t id : order.spanIds) {
    const CSpan* span = store.GetSpanObjectOriginal(id);
    // A span the store does not find counts as length 0 but still takes its place, which keeps
    // spanIds, lengths and above parallel.
    order.lengths.push_back(span ? span->GetSubAttributeDouble(dw::AttrKey<L"splength">(), 0.0) : 0.0);
    // The size of above before the push is this span's place. For lengths 30, 20 and 50 the places
    // are 0, 1 and 2, above becomes 0, 30 and 50, and length ends at 100.
    order.placeOf.Add(id, static_cast<uint32_t>(order.above.size()));
    order.above.push_back(order.length);
    order.length += order.lengths.back();
    if (span == nullptr || span->GetSubAttributeInt(dw::AttrKey<L"sptimetfix">(), 0) == 0) continue;
    const double t = span->GetSubAttributeDouble(dw::AttrKey<L"sptimet">(), 0.0);
    // The first fixed time is taken whatever it is. Without the timeFixed test the starting 0.0
    // would stand as the least, and no positive time could replace it.
    if (!order.timeFixed || zun_compare_double(t, order.fixedTime, 1e-10) == -1) order.fixedTime = t;
    order.timeFixed = true;
  }
  order.placeOf.Seal();
  return true;
}

// A route that cannot be listed is not remembered, so the next call asks the store again. The
// shared pointer keeps an order alive past Forget or Clear; the plain pointer from Get does not.
std::shared_ptr<const CRouteCache::RouteOrder> CRouteCache::Share(const CObjectManager& store, int32_t routeId) {
  auto it = m_routes.find(routeId);
  if (it != m_routes.end()) return it->second;
  auto order = std::make_shared<RouteOrder>();
  if (!ReadRouteOrder(store, routeId, *order)) return nullptr;
  return m_routes.emplace(routeId, std::move(order)).first->second;
}

namespace {
// Shared by the caches of the whole process, hence atomic. Relaxed order is enough, because the
// number guards no other data.
std::atomic<uint64_t> g_routeCacheIndexBuilds{0};
}  // namespace

uint64_t CRouteCache::IndexBuilds() { return g_routeCacheIndexBuilds.load(std::memory_order_relaxed); }

// Builds the whole index in one go and does nothing while it is current. It empties the groups
// first and sets m_indexed last, so a build that was broken off by an exception starts afresh at
// the next question.
void CRouteCache::Index(const CObjectManager& store) {
  if (m_indexed) return;
  g_routeCacheIndexBuilds.fetch_add(1, std::memory_order_relaxed);
  const auto groups = [this](Related group) -> Groups& { return m_related[static_cast<size_t>(group)]; };
  const auto rows = [this](Related group) -> CIdGroups& {
    m_inRows[static_cast<size_t>(group)] = true;
    return m_rows[static_cast<size_t>(group)];
  };
  for (Groups& g : m_related) g.clear();
  for (CIdGroups& g : m_rows) g.Clear();
  m_inRows.fill(false);
  // Derived data and flow ends kept before the build go as well, which is why a caller has to ask
  // for the ids before it keeps what it derives from them.
  for (auto& d : m_derived) d.clear();
  m_spansLeaving.Clear();
  m_lowerNodeOfSpan.Clear();
  m_flowEnds.clear();

  CIdGroups& ofRoute = rows(Related::kSpanOfRoute);
  CIdGroups& atNode = rows(Related::kSpanAtNode);
  ofRoute.Reserve(store.GetSpanDb().GetCount());
  // Room for two rows a span, one for each end.
  atNode.Reserve(2 * store.GetSpanDb().GetCount());
  for (const CSpan* span : store.GetSpanDb()) {
    const int32_t id = dw::ObjectIdOf(*span);
    const int32_t upper = Ref(span->GetUpperNodeId());
    const int32_t lower = Ref(span->GetLowerNodeId());
    ofRoute.Add(Ref(span->GetRouteId()), id);
    atNode.Add(upper, id);
    // A span that starts and ends at one node is listed there once, as ReferencingEither does when
    // reading by key. Span 7 from node 4 to node 5 gives the rows (4, 7) and (5, 7).
    if (lower != upper) atNode.Add(lower, id);
    m_spansLeaving.Add(upper, id);
    m_lowerNodeOfSpan.Add(id, lower);
  }
  ofRoute.Seal();
  atNode.Seal();
  m_spansLeaving.Seal();
  m_lowerNodeOfSpan.Seal();
  // A city's index takes a tenth of a second and more: a window held for the work answers
  // between its listings.
  dw::KeepWindowAnswering(true);
  Group(store.GetAreaSetDb(), rows(Related::kAreaSetOfSpan), [](const CAreaSet& r) { return Ref(r.GetSpanId());
  dw::KeepWindowAnswering(true); });
  // A scan sets a span's cumulative area sets again after each span (SetIds).
  Group(store.GetAreatsetDb(), groups(Related::kAreatsetOfSpan), [](const CAreatset& r) { return Ref(r.GetSpanId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetAreaInqDb(), groups(Related::kAreaInqOfRoute),
               [](const CAreaInq& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetAreaOutqDb(), groups(Related::kAreaOutqOfRoute),
               [](const CAreaOutq& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetFixInqDb(), groups(Related::kFixInqOfRoute), [](const CFixInq& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetMountInqDb(), groups(Related::kMountInqOfRoute),
               [](const CMountInq& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetOutqDb(), groups(Related::kOutqOfRoute), [](const COutq& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  GroupByOrder(store.GetIcpInqDb(), groups(Related::kIcpInqOfNode), [](const CIcpInq& r) { return Ref(r.GetNodeID());
  dw::KeepWindowAnswering(true); });
  Group(store.GetGlChangeDb(), rows(Related::kGlChangeOfRoute), [](const CGlChange& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  Group(store.GetLateralDb(), rows(Related::kLateralOfRoute), [](const CLateral& r) { return Ref(r.GetRouteId());
  dw::KeepWindowAnswering(true); });
  CIdGroups& ofObject = rows(Related::kIntPosOfObject);
  ofObject.Reserve(2 * store.GetIntPosDb().GetCount());
  for (const CIntPos* point : store.GetIntPosDb()) {
    const int32_t id = dw::ObjectIdOf(*point);
    const int32_t first = Ref(point->GetObj1Id());
    const int32_t second = Ref(point->GetObj2Id());
    ofObject.Add(first, id);
    if (second != first) ofObject.Add(second, id);  // a point names its object once
  }
  ofObject.Seal();
  m_indexed = true;
}

// Has to give the same list as Index for every group: the groups sorted by "order" go through
// OwnedByOrder, those with two references through ReferencingEither, the others through
// Referencing. A new group needs a case here and a fill in Index; without the case it would read
// as empty by key.
std::vector<int32_t> CRouteCache::ReadIds(const CObjectManager& store, Related group, int32_t key) {
  switch (group) {
    case Related::kAreaSetOfSpan: return Referencing(store.GetAreaSetDb(), dw::kOwner, key);
    case Related::kAreatsetOfSpan: return Referencing(store.GetAreatsetDb(), dw::kOwner, key);
    case Related::kAreaInqOfRoute: return OwnedByOrder(store.GetAreaInqDb(), key);
    case Related::kAreaOutqOfRoute: return OwnedByOrder(store.GetAreaOutqDb(), key);
    case Related::kFixInqOfRoute: return OwnedByOrder(store.GetFixInqDb(), key);
    case Related::kMountInqOfRoute: return OwnedByOrder(store.GetMountInqDb(), key);
    case Related::kOutqOfRoute: return OwnedByOrder(store.GetOutqDb(), key);
    case Related::kIcpInqOfNode: return OwnedByOrder(store.GetIcpInqDb(), key);
    case Related::kGlChangeOfRoute: return Referencing(store.GetGlChangeDb(), dw::kOwner, key);
    case Related::kLateralOfRoute: return Referencing(store.GetLateralDb(), dw::kOwner, key);
    case Related::kIntPosOfObject:
      return ReferencingEither(store.GetIntPosDb(), dw::kIntPosObject1, dw::kIntPosObject2, key);
    case Related::kSpanOfRoute: return Referencing(store.GetSpanDb(), dw::kSpanRoute, key);
    case Related::kSpanAtNode: return ReferencingEither(store.GetSpanDb(), dw::kSpanUpperNode, dw::kSpanLowerNode, key);
    case Related::kCount: break;
  }
  return {};
}

// Counts entries, not distinct records: a span listed under its route and at both its nodes counts
// three times. The route orders and the two node tables behind LowerSpan are left out.
std::size_t CRouteCache::HeldIds() const {
  std::size_t held = m_lowerSpans.size();
  for (const Groups& groups : m_related)
    for (const auto& [key, ids] : groups) held += ids.size();
  for (const CIdGroups& rows : m_rows) rows.ForEach([&held](int32_t, std::span<const int32_t> of) { held += of.size(); });
  return held;
}

std::span<const int32_t> CRouteCache::Ids(const CObjectManager& store, Related group, int32_t key) {
  const auto g = static_cast<size_t>(group);
  if (m_byKey) {
    // No index is built in this mode, but SetIds ignores its call unless the flag is set, and the
    // lists kept here must take its new ids.
    m_indexed = true;
    Groups& groups = m_related[g];
    auto it = groups.find(key);
    // An empty list is kept too, so a key without records is not asked for again. Adding other
    // keys does not move this vector, so ids handed out earlier stay valid.
    if (it == groups.end()) it = groups.emplace(key, ReadIds(store, group, key)).first;
    return it->second;
  }
  Index(store);
  if (m_inRows[g]) return m_rows[g].Of(key);
  const Groups& groups = m_related[g];
  auto it = groups.find(key);
  return it != groups.end() ? std::span<const int32_t>(it->second) : std::span<const int32_t>();
}

// Leaves lowerSpanId untouched when it returns false, which covers an unknown span as well as a
// lower node that no span leaves. If span 7 ends at node 5 and spans 9 and 12 leave that node, in
// this store order, the answer is 9.
bool CRouteCache::LowerSpan(const CObjectManager& store, int32_t spanId, int32_t& lowerSpanId) {
  if (m_byKey) {
    m_indexed = true;
    auto it = m_lowerSpans.find(spanId);
    if (it == m_lowerSpans.end()) {
      int32_t next = 0;
      if (const CSpan* span = store.GetSpanDb().FindObject(spanId)) {
        const dw::CReferenceIndex::EntryList& leaving =
            store.GetSpanDb().RecordsReferencing(dw::kSpanUpperNode, Ref(span->GetLowerNodeId()));
        if (!leaving.empty()) next = leaving.begin()->id;
      }
      // The 0 for "none" is kept as well, so the last span of a route asks the store only once.
      it = m_lowerSpans.emplace(spanId, next).first;
    }
    if (it->second == 0) return false;
    lowerSpanId = it->second;
    return true;
  }
  Index(store);
  // Two steps through the index: from the span to its lower node, then to the first span that has
  // this node as its upper one.
  const int32_t* lower = m_lowerNodeOfSpan.First(spanId);
  if (lower == nullptr) return false;
  const int32_t* next = m_spansLeaving.First(*lower);
  if (next == nullptr) return false;
  lowerSpanId = *next;
  return true;
}

int32_t CRouteCache::WebOfNode(const CObjectManager& store, int32_t nodeId) {
  const std::span<const int32_t> spans = Ids(store, Related::kSpanAtNode, nodeId);
  return spans.empty() ? 0 : store.GetWebIdFromSpan(store.GetSpanObjectOriginal(spans.back()));
}

// The set is kept even when it is empty, so a web without ends is not listed again for each node.
// A later build of the index drops the sets, and they are then read once more.
bool CRouteCache::IsFlowEnd(const CObjectManager& store, int32_t webId, int32_t nodeId) {
  auto it = m_flowEnds.find(webId);
  if (it == m_flowEnds.end()) {
    dw::IdList ends;
    store.GetFlowEndNodeIdList(webId, ends);  // a web without spans has no ends: the set stays empty
    it = m_flowEnds.emplace(webId, std::unordered_set<int32_t>(ends.begin(), ends.end())).first;
  }
  return it->second.count(nodeId) != 0;
}

// The pointer carries no type: the caller must cast it back to the type it gave KeepDerived for
// this group.
std::shared_ptr<void> CRouteCache::Derived(Related group, int32_t key) const {
  const auto& derived = m_derived[static_cast<size_t>(group)];
  auto it = derived.find(key);
  return it != derived.end() ? it->second : nullptr;
}

void CRouteCache::KeepDerived(Related group, int32_t key, std::shared_ptr<void> derived) {
  m_derived[static_cast<size_t>(group)][key] = std::move(derived);
}

// Drops the related records in both modes, including the lower spans read by key. The two node
// tables may stay, because LowerSpan reads them only after Index has refilled them. Derived data
// is not touched here, so a caller of Drop must clear it itself, as Forget and Clear do.
void CRouteCache::Drop() {
  m_indexed = false;
  for (Groups& g : m_related) g.clear();
  for (CIdGroups& g : m_rows) g.Clear();
  m_inRows.fill(false);
  m_lowerSpans.clear();
}

// Only this route's order goes, but the related records go for the whole store, since a relinked
// span can change the groups of other routes and nodes too. Styles, figures, the project and the
// sections stay.
void CRouteCache::Forget(int32_t routeId) {
  ++m_generation;
  m_routes.erase(routeId);
  Drop();
  m_flowEnds.clear();
  for (auto& d : m_derived) d.clear();
}

void CRouteCache::SetIds(Related group, int32_t key, std::vector<int32_t> ids) {
  if (!m_indexed) return;
  const auto g = static_cast<size_t>(group);
  auto& groups = m_related[g];
  // The rows cannot change a single key, so the whole group moves over and Ids reads it from the
  // table from then on. Ids handed out earlier for any key of this group are no longer valid.
  if (m_inRows[g]) {
    // A group held in rows is set for the first time: it goes over to the table.
    m_rows[g].ForEach([&groups](int32_t each, std::span<const int32_t> of) { groups[each].assign(of.begin(), of.end()); });
    m_rows[g].Clear();
    m_inRows[g] = false;
  }
  // In the full index a missing key already answers with an empty list, so the entry can go. When
  // reading by key, a missing key means "not read yet" and would send the next question to the
  // store, so the empty list has to be stored.
  if (ids.empty() && !m_byKey)
    groups.erase(key);
  else
    groups[key] = std::move(ids);
}

std::shared_ptr<CSpanCalcStyle> CRouteCache::LoadedStyle(int32_t webId, const std::wstring& name) const {
  auto it = m_styles.find({webId, name});
  return it != m_styles.end() ? it->second : nullptr;
}

void CRouteCache::KeepLoadedStyle(int32_t webId, const std::wstring& name, std::shared_ptr<CSpanCalcStyle> style) {
  m_styles[{webId, name}] = std::move(style);
}

// The pointer leads into the map and holds until Clear; keeping other webs' figures does not move
// it, while keeping this web's again overwrites what it points to.
const CRouteCache::Figures* CRouteCache::WebFigures(int32_t webId) const {
  auto it = m_figures.find(webId);
  return it != m_figures.end() ? &it->second : nullptr;
}

void CRouteCache::KeepWebFigures(int32_t webId, int32_t figuresId, std::shared_ptr<const CCalcfig> figures) {
  m_figures[webId] = Figures{figuresId, std::move(figures)};
}

void CRouteCache::KeepProject(int32_t projectId, std::shared_ptr<const CProject> project) {
  m_project = ProjectCopy{projectId, std::move(project)};
}

// Spans that share a section keep it alive through their own pointers. The generation does not
// move on, so what a scan keeps beside the cache still counts as current.
void CRouteCache::ForgetCopies() {
  m_project = ProjectCopy{};
  m_sections.clear();
}

// Empties the cache but leaves the ReadByKey mode as it was set, so the next scan reads in the
// same way.
void CRouteCache::Clear() {
  ++m_generation;
  m_styles.clear();
  m_figures.clear();
  ForgetCopies();
  m_routes.clear();
  Drop();
  m_flowEnds.clear();
  for (auto& d : m_derived) d.clear();
}

}  // namespace dw::solver
