#pragma once
// CRouteCache: what a set-up reads of a whole route or web, listed once per scan. A set-up
// otherwise asks the store for the route order, the lower span, the route's spans and the
// records related to its span and route, and each of those questions walks a whole container of
// the store; a scan that loads every span of a web would walk each container once per span. A
// scan holds one cache and hands it to each set-up.
//
// Two parts, each filled on first use:
// - the span order and span lengths of each route (one route walk per route);
// - an index of related records: every container a set-up asks about is read once, in store
//   order, and its ids grouped by the key the store's own list is asked by (span, route, node or
//   linked object). Each group holds the ids the store's list gives for that key, in the same
//   order (the lists the store sorts by "order" are sorted the same way).
//
// A run over one web of a large project reads by key instead (ReadByKey): each key's ids are read
// from the store's indexes by reference the first time it is asked for and kept, so that the
// run reads what its web touches, not the whole store once a web. The answers are the same
// lists in the same order.
//
// The cache reflects the store when each part was first asked for. A scan that adds or removes
// records, relinks them (route, span, nodes, linked objects), changes an "order" or "splength",
// must call Forget for a changed route or Clear; either drops the whole index of related records.
// Attribute writes that set-up itself makes (resolved span ids, distances, levels) change none of
// these keys.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "keeper/store/key_rows.h"
#include "solver/span/id_groups.h"

class CObjectManager;
class CSpanCalcStyle;
class CCalcfig;
class CProject;
class CPipeObject;
class CSection;
class CSectionCale;

namespace dw::solver {

class CRouteCache {
 public:
  struct RouteOrder {
    std::vector<int32_t> spanIds;  // from the upstream end
    std::vector<double> lengths;   // "splength" of each span
    // The length above each span, summed from the top in order, and above none (the route's
    // length) for a span not on the route.
    std::vector<double> above;
    double length = 0.0;
    // Each span's places in spanIds, by span (the first answers).
    dw::CKeyRows<int32_t, uint32_t> placeOf;
    // The least "sptimet" of the route's spans whose time of flow is fixed ("sptimetfix"), read
    // with the order: a fixed time is an input that a scan does not write.
    bool timeFixed = false;
    double fixedTime = 0.0;

    double Above(int32_t spanId) const {
      const uint32_t* place = placeOf.First(spanId);
      return place != nullptr ? above[*place] : length;
    }
  };

  // The groups of the index of related records, each named by the store list it stands for.
  enum class Related {
    kAreaSetOfSpan,     // GetAreaSetIdList(span)
    kAreatsetOfSpan,    // GetAreatsetIdList(span)
    kAreaInqOfRoute,    // GetAreaInqIdList(route), by "order"
    kAreaOutqOfRoute,   // GetAreaOutqIdList(route), by "order"
    kFixInqOfRoute,     // GetFixInqIdList(route), by "order"
    kMountInqOfRoute,   // GetMountInqIdList(route), by "order"
    kOutqOfRoute,       // GetOutqIdList(route), by "order"
    kIcpInqOfNode,      // GetIcpInqIdList(node), by "order"
    kGlChangeOfRoute,   // GetGlChangeIdList(route)
    kLateralOfRoute,    // GetLateralIdList(route)
    kIntPosOfObject,    // GetIntPosIdList(object): points naming it as either end
    kSpanOfRoute,       // GetSpanIdList(route), in store order
    kSpanAtNode,        // GetConnectALlSpanToNode(node): spans ending or starting there
    kCount
  };

  // The route's order, listed from the store on first use; null when the store cannot list it.
  const RouteOrder* Get(const CObjectManager& store, int32_t routeId) { return Share(store, routeId).get(); }
  std::shared_ptr<const RouteOrder> Share(const CObjectManager& store, int32_t routeId);
  // The ids the store's list for the group and key gives; empty where the store finds none.
  // Valid until the index is next built or the group's key is set (SetIds).
  std::span<const int32_t> Ids(const CObjectManager& store, Related group, int32_t key);
  // Reads each key from the store when first asked for instead of indexing every container of the
  // store at the first question (see above); set before the first question.
  void ReadByKey(bool on) { m_byKey = on; }
  // The ids the cache holds in its groups (what it has read of the store).
  std::size_t HeldIds() const;
  // GetLowerSpan: the first span in store order that leaves the span's lower node.
  bool LowerSpan(const CObjectManager& store, int32_t spanId, int32_t& lowerSpanId);
  // GetWebIdFromNode: the web of the last span (store order) that touches the node; 0 for none.
  int32_t WebOfNode(const CObjectManager& store, int32_t nodeId);
  // Whether the node is among GetFlowEndNodeIdList(web); that list is read once per web.
  bool IsFlowEnd(const CObjectManager& store, int32_t webId, int32_t nodeId);

  // What a set-up derives from one key's records of a group (a route's inflows resolved against
  // the route's order, say), kept for the scan so that the spans of a route share it instead of
  // each deriving it again: empty until the first set-up fills it. It is dropped with the index,
  // so it follows the same rules; it holds pointers to the store's records, which live while the
  // index is current. Derive first (which may build the index), then keep.
  std::shared_ptr<void> Derived(Related group, int32_t key) const;
  void KeepDerived(Related group, int32_t key, std::shared_ptr<void> derived);

  // A flow method loaded for a span of the web under that name, or null; kept until Clear. The
  // spans that hold it share it, so a set-up only sets on it what it sets for every span of the
  // web alike (the web's rounding).
  std::shared_ptr<CSpanCalcStyle> LoadedStyle(int32_t webId, const std::wstring& name) const;
  void KeepLoadedStyle(int32_t webId, const std::wstring& name, std::shared_ptr<CSpanCalcStyle> style);

  // The id and a copy of the web's calculation figures (its first "calcfig"), or null; kept
  // until Clear.
  using Figures = std::pair<int32_t, std::shared_ptr<const CCalcfig>>;
  const Figures* WebFigures(int32_t webId) const;
  void KeepWebFigures(int32_t webId, int32_t figuresId, std::shared_ptr<const CCalcfig> figures);

  // The id and a copy of the project record, which a set-up reads and never writes, or null;
  // kept until Clear or ForgetCopies.
  using ProjectCopy = std::pair<int32_t, std::shared_ptr<const CProject>>;
  const ProjectCopy* Project() const { return m_project.second ? &m_project : nullptr; }
  void KeepProject(int32_t projectId, std::shared_ptr<const CProject> project);

  // A section loaded by name: its shape kind, copies of its shape and section records and the
  // calculator over them. The spans a scan designs share them: a scan does not change the
  // catalogue, and nothing writes these copies. Kept until Clear or ForgetCopies.
  struct SectionData {
    std::wstring kind;
    std::shared_ptr<CPipeObject> shape;
    std::shared_ptr<CSection> section;
    std::shared_ptr<CSectionCale> cale;
  };
  using SectionShare = std::unordered_map<std::wstring, SectionData>;
  SectionShare& Sections() { return m_sections; }

  // Drops the copies of the project and the sections, which a review (where the person may
  // change any record) leaves out of date.
  void ForgetCopies();

  void Forget(int32_t routeId);
  void Clear();
  // Moves on at every Forget and Clear: what a scan keeps beside the cache (derived from the same
  // records) holds while the generation it was read in does.
  uint64_t Generation() const { return m_generation; }
  // The scan rebuilt one key's records of a group in the store (a span's cumulative area sets
  // after it was written back): the index takes the new ids, in store order, without being
  // rebuilt. Nothing to do before the index is built, which then reads the store.
  void SetIds(Related group, int32_t key, std::vector<int32_t> ids);
  // How many times any cache of the process built its index of related records (a walk of every
  // container it covers): a run of many pages or webs that shares one cache builds it once.
  static uint64_t IndexBuilds();

 private:
  void Index(const CObjectManager& store);
  // The store's list of the group for the key, from its indexes by reference.
  static std::vector<int32_t> ReadIds(const CObjectManager& store, Related group, int32_t key);
  void Drop();

  bool m_byKey = false;
  std::unordered_map<int32_t, int32_t> m_lowerSpans;  // by span, read by key; 0 for none

  std::unordered_map<int32_t, std::shared_ptr<const RouteOrder>> m_routes;
  bool m_indexed = false;
  // Each group in sorted rows (m_rows), or, for the groups sorted by "order" and those a scan
  // sets again (SetIds), in a hashed table of a list for each key (m_related).
  std::array<std::unordered_map<int32_t, std::vector<int32_t>>, static_cast<std::size_t>(Related::kCount)> m_related;
  std::array<CIdGroups, static_cast<std::size_t>(Related::kCount)> m_rows;
  std::array<bool, static_cast<std::size_t>(Related::kCount)> m_inRows{};
  // A node's spans leaving it and a span's lower node, each in store order (the first answers).
  // (Hashed, they held some 36 bytes an entry more: 2 MB over a web of 28,600 spans.)
  dw::CKeyRows<int32_t, int32_t> m_spansLeaving;
  dw::CKeyRows<int32_t, int32_t> m_lowerNodeOfSpan;
  std::unordered_map<int32_t, std::unordered_set<int32_t>> m_flowEnds;  // by web, filled per web
  std::array<std::unordered_map<int32_t, std::shared_ptr<void>>, static_cast<std::size_t>(Related::kCount)> m_derived;
  uint64_t m_generation = 0;
  std::map<std::pair<int32_t, std::wstring>, std::shared_ptr<CSpanCalcStyle>> m_styles;
  std::unordered_map<int32_t, Figures> m_figures;
  ProjectCopy m_project;
  SectionShare m_sections;
};

// Lists the route's order from the store; false when it cannot.
bool ReadRouteOrder(const CObjectManager& store, int32_t routeId, CRouteCache::RouteOrder& order);

}  // namespace dw::solver
