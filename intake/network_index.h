#pragma once
// CNetworkIndex: the importer's lookups of webs by name, routes by route number, spans by span
// number and spans by the manhole number of their upper node, answered from maps instead of a
// walk over the store per data line (a web file of n spans would otherwise cost O(n^2)).
//
// The maps are built from the store on the first lookup and follow it as it grows: every lookup
// first takes in the webs, routes, spans and nodes created since the last one (the store hands
// out ids from one rising counter, so they are exactly the ids above the last counter seen).
// A changed key of an indexed record is taken in only when the writer says so (Touched). A hit
// is checked against the store before it is returned; a stale one (a record deleted or re-keyed
// behind the index's back) makes the index rebuild itself and answer again, so a lookup never
// returns a record that does not match. An abort that put records back (their keys as at the
// begin, a rename within it undone) makes it rebuild too: a name it would miss has no hit to check. Reset forgets everything, for steps that reshape the
// network wholesale.
//
// A route's spans, the spans leaving a node and a span's area sets are asked of the store's own
// indexes by reference (they follow every change, so they need no check); the copies this index
// kept of them made a line of the web file cost a map node per area set, and the rebuild after
// each reset walked every area set of the store.
//
// Orders follow the store's walks: among several matches the one stored first wins.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CObjectManager;

namespace dw {
class CObjectContainer;
}  // namespace dw

namespace dw::intake {

class CNetworkIndex {
 public:
  // Forgets everything; the next lookup rebuilds from the store.
  void Reset();
  // The record's keys were changed in place ("webname", "routenum", "spno", "mholeno"): index
  // it under its present keys.
  void Touched(CObjectManager& store, int32_t id);

  // The ids of the webs of exactly that name, in stored order.
  std::vector<int32_t> WebsNamed(CObjectManager& store, const std::wstring& name);
  // The first route of the web with the number; 0 when none.
  int32_t RouteByNumber(CObjectManager& store, int32_t webId, const std::wstring& routeNum);
  // The first span of the route whose "spno" reads as the number; 0 when none.
  int32_t SpanByNumber(CObjectManager& store, int32_t routeId, int32_t spanNo);
  // The first span of the web starting at the first node (stored order) whose "mholeno" is the
  // number; 0 when none.
  int32_t SpanFromManhole(CObjectManager& store, int32_t webId, const std::wstring& mholeNo);
  // The last span of the route (stored order) whose "spno" reads as the number; 0 when none.
  int32_t LastSpanByNumber(CObjectManager& store, int32_t routeId, int32_t spanNo);
  // The route's spans in stored order.
  std::vector<int32_t> SpansOfRoute(CObjectManager& store, int32_t routeId);
  // The first span (stored order) whose upper node is the node; 0 when none.
  int32_t FirstSpanFrom(CObjectManager& store, int32_t nodeId);
  // The span's area sets in stored order.
  std::vector<int32_t> AreaSetsOfSpan(CObjectManager& store, int32_t spanId);

 private:
  using Seq = uint64_t;
  struct SpanEntry {
    Seq seq = 0;
    int32_t route = 0;
    int32_t web = 0;
    int32_t upper = 0;
    int32_t number = 0;
  };
  struct NodeEntry {
    Seq seq = 0;
    std::wstring mholeNo;
  };
  struct RouteEntry {
    Seq seq = 0;
    int32_t web = 0;
    std::wstring number;
  };
  // Spans of one web under one manhole number, ordered by (node's seq, span's seq).
  using ManholeSpans = std::map<std::pair<Seq, Seq>, int32_t>;

  void Bind(CObjectManager& store);
  void Build(CObjectManager& store);
  // The spans by manhole number and the nodes' numbers they need, built on the first lookup by
  // manhole number (a file matched by span numbers never asks one) and kept from then on.
  void BuildManholes(CObjectManager& store);
  void AddManhole(CObjectManager& store, int32_t id, const SpanEntry& entry);
  // Takes in the records whose ids the store has handed out since the last call.
  void Sync(CObjectManager& store);
  void AddWeb(CObjectManager& store, int32_t id);
  void AddRoute(CObjectManager& store, int32_t id);
  void AddNode(CObjectManager& store, int32_t id);
  // A span keeps its place in the stored order when `seq` is given.
  void AddSpan(CObjectManager& store, int32_t id, Seq seq = 0);
  void RemoveSpan(int32_t id);
  void RemoveRoute(int32_t id);
  NodeEntry& NodeOf(CObjectManager& store, int32_t id);
  static std::wstring RouteKey(int32_t web, const std::wstring& number);
  static std::wstring ManholeKey(int32_t web, const std::wstring& number);
  static uint64_t SpanNumberKey(int32_t route, int32_t number);

  // What the four kinds' containers had seen when last synchronised (see Sync).
  struct ContainerMark {
    uint64_t shape = 0;
    uint64_t rebuilds = 0;
    uint64_t restores = 0;
  };
  // Adds the ids in [m_nextId, next) that may belong to the container to `candidates`; false
  // when only asking every id of the range finds them all.
  bool NewIdsOf(const dw::CObjectContainer& container, ContainerMark& mark, int32_t next,
                std::vector<int32_t>& candidates);
  void MarkContainers(CObjectManager& store);
  // Whether an abort put records of the four kinds back since the marks: their keys may read as
  // they did before the transaction (a web renamed within it), which no lookup's check sees.
  bool RestoredSinceMarks(CObjectManager& store) const;

  CObjectManager* m_store = nullptr;
  bool m_built = false;
  int32_t m_nextId = 0;  // the store's next id when last synchronised
  ContainerMark m_marks[4];  // webs, routes, nodes, spans
  // A record was added under an id the store had not handed out yet: it is found only by asking
  // every id of the range once the store reaches it, as before the marks (until the next reset).
  bool m_askEveryId = false;
  std::vector<int32_t> m_candidates;
  Seq m_seq = 0;
  std::unordered_map<std::wstring, std::map<Seq, int32_t>> m_webs;
  std::unordered_map<int32_t, std::pair<Seq, std::wstring>> m_webEntries;
  std::unordered_map<std::wstring, std::map<Seq, int32_t>> m_routes;
  std::unordered_map<int32_t, RouteEntry> m_routeEntries;
  bool m_manholesBuilt = false;  // m_nodes and m_manholes follow the store
  std::unordered_map<int32_t, NodeEntry> m_nodes;
  std::unordered_map<int32_t, SpanEntry> m_spanEntries;
  // The spans of a route under one span number, by SpanNumberKey (hashed: a tree of every span
  // of a city's network made each span taken in walk a path of cache misses).
  std::unordered_map<uint64_t, std::map<Seq, int32_t>> m_spansByNumber;
  std::unordered_map<std::wstring, ManholeSpans> m_manholes;
};

}  // namespace dw::intake
