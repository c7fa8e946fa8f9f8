/*
 * Answers lookups of webs, routes, spans and manholes by name or number from ordered maps kept
 * beside the object store. A lookup on those maps first calls Bind, which builds the index or
 * brings it up to date, then compares the hit with the live record; a mismatch drops the whole
 * index and the lookup runs once more on a fresh build. Entries sharing a key are ordered by a
 * sequence number given when a record is taken in, so duplicates resolve to the earliest. Touched
 * refiles a record whose attributes changed or that was deleted. The last three functions read the
 * store's own reference lists and need no Bind.
 */
#include "intake/network_index.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "keeper/store/object_manager.h"
#include "records/base/record_text.h"

namespace dw::intake {

namespace {

// The leading integer of "spno", 0 when missing (the lookups check every hit by it).
int32_t SpanNumberOf(const CSpan& span) { return span.GetSubAttributeInt(L"spno", 0); }

// Whether the record's attribute reads as the text (a missing one as the empty text), compared
// where it is stored.
bool StoredAs(const CPipeObject& record, std::wstring_view key, const std::wstring& text) {
  const auto value = record.FindSubAttribute(key);
  return value ? *value == std::wstring_view(text) : text.empty();
}

// "<web>\x1f<number>": the web's id written without swprintf (std::to_wstring's way), since a
// key is made for every lookup and every span taken in.
std::wstring WebScopedKey(int32_t web, const std::wstring& number) {
  // Twelve characters hold the longest int32_t, "-2147483648" with its 11, so to_chars cannot run
  // out of room; it writes no terminator, hence the length taken from the end pointer.
  char digits[12];
  const char* const end = std::to_chars(digits, digits + sizeof digits, web).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  // The string is made at full size out of separators, then the digits overwrite the front and the
  // number the tail, leaving one separator between them. Web 12 with "A3" gives length 2 and a key
  // of 5 characters. Without the separator, web 1 with "23" and web 12 with "3" would share a key.
  std::wstring key(length + 1 + number.size(), L'\x1f');
  for (std::size_t i = 0; i < length; ++i) key[i] = static_cast<wchar_t>(digits[i]);
  key.replace(length + 1, number.size(), number);
  return key;
}

// The first entry of an ordered set, 0 when it is empty or missing.
template <typename Map, typename Key>
int32_t FirstOf(const Map& map, const Key& key) {
  auto it = map.find(key);
  // Removing an entry leaves its key behind with an empty set, so a found key does not yet mean
  // that there is an entry.
  if (it == map.end() || it->second.empty()) return 0;
  return it->second.begin()->second;
}

}  // namespace

// Forgets the store as well, so the next Bind builds anew. The container marks are left as they
// are because Build overwrites them.
void CNetworkIndex::Reset() {
  m_store = nullptr;
  m_built = false;
  m_nextId = 0;
  m_seq = 0;
  m_webs.clear();
  m_webEntries.clear();
  m_routes.clear();
  m_routeEntries.clear();
  m_nodes.clear();
  m_spanEntries.clear();
  m_spansByNumber.clear();
  m_manholes.clear();
  m_manholesBuilt = false;
  m_askEveryId = false;
}

std::wstring CNetworkIndex::RouteKey(int32_t web, const std::wstring& number) { return WebScopedKey(web, number); }

std::wstring CNetworkIndex::ManholeKey(int32_t web, const std::wstring& number) { return WebScopedKey(web, number); }

// The route fills the upper 32 bits and the span number the lower: route 5 with number 2 gives
// 0x0000000500000002. Both pass through uint32_t first, as a negative number widened directly
// would spread its sign over the route's half.
uint64_t CNetworkIndex::SpanNumberKey(int32_t route, int32_t number) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(route)) << 32) | static_cast<uint32_t>(number);
}

void CNetworkIndex::Bind(CObjectManager& store) {
  if (m_store != &store) {
    Reset();
    m_store = &store;
  }
  // Sync only looks for added records, so a restore in one of the containers is answered by
  // starting over. The marks mean something only once the index has been built.
  if (m_built && RestoredSinceMarks(store)) {
    Reset();
    m_store = &store;
  }
  if (!m_built) Build(store);
  Sync(store);
}

bool CNetworkIndex::RestoredSinceMarks(CObjectManager& store) const {
  // The marks are matched to containers by position, so this order must be the same here, in
  // MarkContainers and in Sync.
  const dw::CObjectContainer* containers[4] = {&store.GetWebDb(), &store.GetRouteDb(), &store.GetNodeDb(),
                                               &store.GetSpanDb()};
  for (int k = 0; k < 4; ++k)
    if (containers[k]->GetRestores() != m_marks[k].restores) return true;
  return false;
}

// Nodes are left out here, as only the manhole map needs them; BuildManholes takes them in when it
// is first asked for. The id limit and the marks are set after the walks, so that the next Sync
// starts where this build ended.
void CNetworkIndex::Build(CObjectManager& store) {
  m_built = true;
  for (const CWeb* web : store.GetWebDb()) AddWeb(store, ObjectIdOf(*web));
  for (const CRoute* route : store.GetRouteDb()) AddRoute(store, ObjectIdOf(*route));
  for (const CSpan* span : store.GetSpanDb()) AddSpan(store, ObjectIdOf(*span));
  m_nextId = store.GetNextObjectId();
  MarkContainers(store);
}

void CNetworkIndex::MarkContainers(CObjectManager& store) {
  const dw::CObjectContainer* containers[4] = {&store.GetWebDb(), &store.GetRouteDb(), &store.GetNodeDb(),
                                               &store.GetSpanDb()};
  for (int k = 0; k < 4; ++k)
    m_marks[k] = {containers[k]->GetShapeChanges(), containers[k]->GetRebuilds(), containers[k]->GetRestores()};
}

// Collects the new ids of one container and moves its mark forward. True means the candidates are
// complete for this kind; false means that Sync must ask every id in the new range instead.
bool CNetworkIndex::NewIdsOf(const dw::CObjectContainer& container, ContainerMark& mark, int32_t next,
                             std::vector<int32_t>& candidates) {
  const uint64_t shape = container.GetShapeChanges();
  const uint64_t rebuilds = container.GetRebuilds();
  const uint64_t changes = shape - mark.shape;
  const bool rebuilt = rebuilds != mark.rebuilds;
  mark = {shape, rebuilds, container.GetRestores()};
  if (changes == 0) return true;  // nothing added: none of the new ids is this kind's
  // Records are only ever appended, so those added since the mark are among the last `changes`
  // of the list (removals only make them fewer).
  const dw::CObjectContainer::RecordList& records = container.GetObjectList();
  auto it = records.end();
  // The number of changes is only an upper bound on the records added, so the walk may reach older
  // ones; the id test below drops them.
  for (uint64_t n = 0; n < changes && it != records.begin(); ++n) {
    const int32_t id = dw::ObjectIdOf(**--it);
    // An id at or above the store's next one is not taken now, and by the time the range reaches
    // it, it may no longer be among the last changes. The flag therefore stays set until Reset and
    // makes each Sync walk the full range.
    if (id >= next) m_askEveryId = true;
    // With m_nextId 100 and next 130, the ids 100 to 129 are collected; 95 belongs to an earlier
    // call.
    if (id >= m_nextId && id < next) candidates.push_back(id);
  }
  // Rebuilt indexes (ids renumbered in place, an abort) may hold new ids anywhere in the list.
  return !rebuilt && !m_askEveryId;
}

void CNetworkIndex::Sync(CObjectManager& store) {
  const int32_t next = store.GetNextObjectId();
  // Each id the store handed out since the last call is asked of the four kinds in turn. Nearly
  // all of them are area sets and other kinds (twenty and more a line of a web file), so only the
  // ids that the kinds' containers took in since then are asked; the rest could be none of them.
  m_candidates.clear();
  const dw::CObjectContainer* containers[4] = {&store.GetWebDb(), &store.GetRouteDb(), &store.GetNodeDb(),
                                               &store.GetSpanDb()};
  bool listed = !m_askEveryId;
  // The call stands to the left of && so that it runs for all four containers even after one has
  // returned false; the other way round, the later marks would not move forward.
  for (int k = 0; k < 4; ++k) listed = NewIdsOf(*containers[k], m_marks[k], next, m_candidates) && listed;
  auto take = [&](int32_t id) {
    if (id <= 0) return;
    if (store.GetWebObjectOriginal(id) != nullptr)
      AddWeb(store, id);
    else if (store.GetRouteObjectOriginal(id) != nullptr)
      AddRoute(store, id);
    else if (store.GetNodeObjectOriginal(id) != nullptr)
      AddNode(store, id);
    else if (store.GetSpanObjectOriginal(id) != nullptr)
      AddSpan(store, id);
  };
  if (listed) {
    // In rising order, as asking every id takes them.
    std::sort(m_candidates.begin(), m_candidates.end());
    m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
    for (int32_t id : m_candidates) take(id);
  } else {
    for (int32_t id = m_nextId; id < next; ++id) take(id);
  }
  // The limit only rises, so a lower counter from the store does not bring old ids back into the
  // range.
  if (next > m_nextId) m_nextId = next;
}

void CNetworkIndex::AddWeb(CObjectManager& store, int32_t id) {
  if (m_webEntries.count(id) != 0) return;
  const CWeb* web = store.GetWebObjectOriginal(id);
  if (web == nullptr) return;
  const Seq seq = ++m_seq;
  std::wstring name = web->GetSubAttribute(L"webname");
  m_webs[name].emplace(seq, id);
  // The name is kept as the one the web is filed under: once the record has changed, Touched can
  // find the old entry only through it.
  m_webEntries.emplace(id, std::make_pair(seq, std::move(name)));
}

void CNetworkIndex::AddRoute(CObjectManager& store, int32_t id) {
  if (m_routeEntries.count(id) != 0) return;
  const CRoute* route = store.GetRouteObjectOriginal(id);
  if (route == nullptr) return;
  RouteEntry entry{++m_seq, static_cast<int32_t>(route->GetWebId()), route->GetSubAttribute(L"routenum")};
  m_routes[RouteKey(entry.web, entry.number)].emplace(entry.seq, id);
  m_routeEntries.emplace(id, std::move(entry));
}

// A node gets its sequence number the first time it is asked for. A node the store does not have
// still gets an entry, with an empty number.
CNetworkIndex::NodeEntry& CNetworkIndex::NodeOf(CObjectManager& store, int32_t id) {
  auto it = m_nodes.find(id);
  if (it != m_nodes.end()) return it->second;
  NodeEntry entry;
  entry.seq = ++m_seq;
  if (const CNode* node = store.GetNodeObjectOriginal(id)) entry.mholeNo = node->GetSubAttribute(L"mholeno");
  return m_nodes.emplace(id, std::move(entry)).first->second;
}

void CNetworkIndex::AddNode(CObjectManager& store, int32_t id) {
  // Until the manhole map exists a new node can be passed over, since BuildManholes walks all the
  // stored nodes.
  if (m_manholesBuilt) NodeOf(store, id);
}

void CNetworkIndex::BuildManholes(CObjectManager& store) {
  m_manholesBuilt = true;
  // The nodes in stored order first, as a build of the whole index takes them, then the spans
  // in the order the index took them in.
  for (const CNode* node : store.GetNodeDb()) NodeOf(store, ObjectIdOf(*node));
  std::vector<std::pair<Seq, int32_t>> spans;
  spans.reserve(m_spanEntries.size());
  for (const auto& [id, entry] : m_spanEntries) spans.emplace_back(entry.seq, id);
  std::sort(spans.begin(), spans.end());
  for (const auto& [seq, id] : spans) AddManhole(store, id, m_spanEntries.at(id));
}

void CNetworkIndex::AddManhole(CObjectManager& store, int32_t id, const SpanEntry& entry) {
  const NodeEntry& upper = NodeOf(store, entry.upper);
  // The node's place counts before the span's. If nodes with places 4 and 9 carry the same number,
  // span 30 from node 4 is filed as (4, 30) and comes before span 20 from node 9, filed as (9,
  // 20).
  m_manholes[ManholeKey(entry.web, upper.mholeNo)].emplace(std::make_pair(upper.seq, entry.seq), id);
}

// A seq of 0 asks for a new place at the end; any other value is used as given, which lets Touched
// put a changed span back where it was.
void CNetworkIndex::AddSpan(CObjectManager& store, int32_t id, Seq seq) {
  if (m_spanEntries.count(id) != 0) return;
  const CSpan* span = store.GetSpanObjectOriginal(id);
  if (span == nullptr) return;
  SpanEntry entry;
  entry.route = static_cast<int32_t>(span->GetRouteId());
  entry.upper = static_cast<int32_t>(span->GetUpperNodeId());
  entry.number = SpanNumberOf(*span);
  if (const CRoute* route = store.GetRouteObjectOriginal(entry.route)) entry.web = static_cast<int32_t>(route->GetWebId());
  entry.seq = seq != 0 ? seq : ++m_seq;
  m_spansByNumber[SpanNumberKey(entry.route, entry.number)].emplace(entry.seq, id);
  if (m_manholesBuilt) AddManhole(store, id, entry);
  m_spanEntries.emplace(id, entry);
}

// The keys come from the remembered entry, not from the record, which may already hold other
// values or be gone. The entry is erased last because the reference above points into it.
void CNetworkIndex::RemoveSpan(int32_t id) {
  auto it = m_spanEntries.find(id);
  if (it == m_spanEntries.end()) return;
  const SpanEntry& entry = it->second;
  m_spansByNumber[SpanNumberKey(entry.route, entry.number)].erase(entry.seq);
  auto node = m_nodes.find(entry.upper);
  // Without a node entry, the span was not filed under a manhole, as AddManhole makes the node's
  // entry first.
  if (node != m_nodes.end())
    m_manholes[ManholeKey(entry.web, node->second.mholeNo)].erase(std::make_pair(node->second.seq, entry.seq));
  m_spanEntries.erase(it);
}

void CNetworkIndex::RemoveRoute(int32_t id) {
  auto it = m_routeEntries.find(id);
  if (it == m_routeEntries.end()) return;
  m_routes[RouteKey(it->second.web, it->second.number)].erase(it->second.seq);
  m_routeEntries.erase(it);
}

// Must be called after the store has changed, as it reads the new values from the record. An id
// the index does not hold falls through all four tests with no effect.
void CNetworkIndex::Touched(CObjectManager& store, int32_t id) {
  if (m_store != &store || !m_built) return;  // the next lookup builds from scratch anyway
  if (auto web = m_webEntries.find(id); web != m_webEntries.end()) {
    const CWeb* record = store.GetWebObjectOriginal(id);
    // The entry leaves the old name's set before that name is overwritten, and it keeps its
    // sequence number under the new one.
    m_webs[web->second.second].erase(web->second.first);
    if (record == nullptr) {
      m_webEntries.erase(web);
      return;
    }
    web->second.second = record->GetSubAttribute(L"webname");
    m_webs[web->second.second].emplace(web->second.first, id);
    return;
  }
  if (auto route = m_routeEntries.find(id); route != m_routeEntries.end()) {
    // The place is copied first because RemoveRoute invalidates the iterator. A route with place 7
    // renumbered to a number already held by place 9 then comes first under it.
    const Seq seq = route->second.seq;
    RemoveRoute(id);
    if (const CRoute* record = store.GetRouteObjectOriginal(id)) {
      RouteEntry entry{seq, static_cast<int32_t>(record->GetWebId()), record->GetSubAttribute(L"routenum")};
      m_routes[RouteKey(entry.web, entry.number)].emplace(seq, id);
      m_routeEntries.emplace(id, std::move(entry));
    }
    return;
  }
  if (auto span = m_spanEntries.find(id); span != m_spanEntries.end()) {
    const Seq seq = span->second.seq;
    RemoveSpan(id);
    // For a deleted span AddSpan finds no record and returns, so only the removal remains.
    AddSpan(store, id, seq);  // the same place in the stored order
    return;
  }
  if (auto node = m_nodes.find(id); node != m_nodes.end()) {
    const CNode* record = store.GetNodeObjectOriginal(id);
    std::wstring number = record != nullptr ? record->GetSubAttribute(L"mholeno") : std::wstring();
    if (number == node->second.mholeNo) return;
    const Seq nodeSeq = node->second.seq;
    // The spans leaving the node that the index holds, under the node's old and new numbers.
    for (const CSpan* span : store.GetSpanDb().Referencing(dw::kSpanUpperNode, id)) {
      const int32_t spanId = ObjectIdOf(*span);
      auto entry = m_spanEntries.find(spanId);
      // A span whose entry names another upper node is not filed under this one, so there is
      // nothing to move for it here.
      if (entry == m_spanEntries.end() || entry->second.upper != id) continue;
      const int32_t web = entry->second.web;
      const Seq spanSeq = entry->second.seq;
      m_manholes[ManholeKey(web, node->second.mholeNo)].erase(std::make_pair(nodeSeq, spanSeq));
      m_manholes[ManholeKey(web, number)].emplace(std::make_pair(nodeSeq, spanSeq), spanId);
    }
    // The new number is stored only after the loop, which still needs the old one to find the keys
    // to erase from.
    node->second.mholeNo = std::move(number);
  }
}

std::vector<int32_t> CNetworkIndex::WebsNamed(CObjectManager& store, const std::wstring& name) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Bind(store);
    std::vector<int32_t> ids;
    bool stale = false;
    if (auto it = m_webs.find(name); it != m_webs.end()) {
      for (const auto& [seq, id] : it->second) {
        const CWeb* web = store.GetWebObjectOriginal(id);
        // One outdated hit is enough to discard the whole list and rebuild; if the second pass
        // finds one too, the result is empty.
        if (web == nullptr || !StoredAs(*web, L"webname", name)) stale = true;
        ids.push_back(id);
      }
    }
    if (!stale) return ids;
    Reset();
  }
  return {};
}

int32_t CNetworkIndex::RouteByNumber(CObjectManager& store, int32_t webId, const std::wstring& routeNum) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Bind(store);
    const int32_t id = FirstOf(m_routes, RouteKey(webId, routeNum));
    // A hit is checked against the record but a miss is returned as it is, so a changed number has
    // to be reported through Touched to be found here under its new value.
    if (id == 0) return 0;
    const CRoute* route = store.GetRouteObjectOriginal(id);
    if (route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId &&
        StoredAs(*route, L"routenum", routeNum))
      return id;
    Reset();
  }
  return 0;
}

int32_t CNetworkIndex::SpanByNumber(CObjectManager& store, int32_t routeId, int32_t spanNo) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Bind(store);
    const int32_t id = FirstOf(m_spansByNumber, SpanNumberKey(routeId, spanNo));
    if (id == 0) return 0;
    const CSpan* span = store.GetSpanObjectOriginal(id);
    if (span != nullptr && static_cast<int32_t>(span->GetRouteId()) == routeId && SpanNumberOf(*span) == spanNo)
      return id;
    Reset();
  }
  return 0;
}

int32_t CNetworkIndex::LastSpanByNumber(CObjectManager& store, int32_t routeId, int32_t spanNo) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Bind(store);
    auto it = m_spansByNumber.find(SpanNumberKey(routeId, spanNo));
    if (it == m_spansByNumber.end() || it->second.empty()) return 0;
    // Takes the highest place instead of the lowest: with places 3, 8 and 11 under one number,
    // SpanByNumber picks 3 and this picks 11.
    const int32_t id = it->second.rbegin()->second;
    const CSpan* span = store.GetSpanObjectOriginal(id);
    if (span != nullptr && static_cast<int32_t>(span->GetRouteId()) == routeId && SpanNumberOf(*span) == spanNo)
      return id;
    Reset();
  }
  return 0;
}

int32_t CNetworkIndex::SpanFromManhole(CObjectManager& store, int32_t webId, const std::wstring& mholeNo) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    Bind(store);
    // Has to follow Bind, which may reset the index and with it the manhole map.
    if (!m_manholesBuilt) BuildManholes(store);
    const int32_t id = FirstOf(m_manholes, ManholeKey(webId, mholeNo));
    if (id == 0) return 0;
    const CSpan* span = store.GetSpanObjectOriginal(id);
    // The check goes through the span's present upper node and route, so a span moved to another
    // node or a route moved to another web also shows up as outdated.
    const CNode* upper = span != nullptr ? store.GetNodeObjectOriginal(span->GetUpperNodeId()) : nullptr;
    const CRoute* route = span != nullptr ? store.GetRouteObjectOriginal(span->GetRouteId()) : nullptr;
    if (upper != nullptr && route != nullptr && static_cast<int32_t>(route->GetWebId()) == webId &&
        StoredAs(*upper, L"mholeno", mholeNo))
      return id;
    Reset();
  }
  return 0;
}

std::vector<int32_t> CNetworkIndex::SpansOfRoute(CObjectManager& store, int32_t routeId) {
  std::vector<int32_t> ids;
  for (const auto& entry : store.GetSpanDb().RecordsReferencing(dw::kSpanRoute, routeId))
    ids.push_back(ObjectIdOf(*entry.record));
  return ids;
}

// Gives 0 when no span leaves the node.
int32_t CNetworkIndex::FirstSpanFrom(CObjectManager& store, int32_t nodeId) {
  const CSpan* span = store.GetSpanDb().FirstReferencing(dw::kSpanUpperNode, nodeId);
  return span != nullptr ? ObjectIdOf(*span) : 0;
}

std::vector<int32_t> CNetworkIndex::AreaSetsOfSpan(CObjectManager& store, int32_t spanId) {
  std::vector<int32_t> ids;
  const auto& entries = store.GetAreaSetDb().RecordsReferencing(dw::kOwner, spanId);
  ids.reserve(entries.size());
  for (const auto& entry : entries) ids.push_back(ObjectIdOf(*entry.record));
  return ids;
}

}  // namespace dw::intake
