#pragma once
// CDocNetwork: the sewer network of the project over the store — webs, routes and spans with
// what hangs on them (area sets, inflows, crossings, house connections, change points): the
// queries and sums the views read, creation, copying, moving, dividing and deleting, the
// attributes edited through the grids with their checks, route numbers and web names, the
// sequence numbers kept in order, renumbering in bulk and the leader notes. The document holds
// one (CHxDoc::Network()).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/document/doc_area.h"
#include "app/document/hx_doc.h"
#include "app/document/hx_doc_renumber.h"

namespace dw::doc {

class CDocNetwork : public CDocArea {
 public:
  explicit CDocNetwork(CHxDoc& doc) : CDocArea(doc) {}

  // ---- network queries and sums (hx_doc_queries.cpp) ----
  // Lists of records are the stored records, valid until the next edit of the store.
  bool GetRouteIdList(int32_t webId, IdList& ids) const;
  int32_t GetRouteCount(int32_t webId) const;
  bool GetSortSpanIdList(int32_t routeId, IdList& ids) const;
  bool GetSpanIdList(int32_t routeId, IdList& ids) const;
  int32_t GetSpanCount(int32_t webId) const;
  int32_t GetFirstSpanId(int32_t routeId) const;
  int32_t GetSpanIdByNo(int32_t routeId, int32_t number) const;
  std::wstring GetRoutenum(int32_t routeId) const;
  double GetSpanLength(const IdList& spanIds) const;
  int32_t GetLowestRouteId(int32_t webId) const;
  bool GetNextRouteIdList(int32_t webId, int32_t routeId, IdList& ids) const;
  // Every route flowing into the route, directly or through others (never the route itself).
  void GetUpperRouteIdList(int32_t routeId, IdList& ids) const;
  // Moves the pool's routes that flow into the route into `result` (see the header of the unit).
  void CollectUpperRoutes(std::vector<const CRoute*>& pool, int32_t routeId, bool recursive, bool sorted,
                          std::vector<const CRoute*>& result) const;
  bool IsFlowEndNode(int32_t webId, int32_t nodeId) const;
  bool GetWebDisposalType(int32_t webId, int32_t& type) const;
  CHxWeb GetWeb(int32_t id) const;
  CHxRoute GetRoute(int32_t id) const;
  CHxSpan GetSpan(int32_t id) const;
  // The web the object belongs to; 0 for catalogue and coefficient-set records; -1 for no object.
  int32_t GetWebIdOfObject(int32_t id) const;
  // Whether the object (a web, a route or what hangs on one) belongs to the web; false for web 0.
  bool IsObjectInWeb(const CHxObject& object, int32_t webId) const;
  double GetNodeCoordinate(int32_t spanId, bool x, bool upper) const;
  bool GetSpanDistancePoint(int32_t spanId, double distance, double& x, double& y) const;
  // The first span of the walk at which the summed lengths reach the distance; false, with the
  // walk's last span (0 for none), when they never do. Direction 1 walks from downstream.
  bool FindSpanAtDistance(int32_t routeId, int32_t direction, int32_t* spanId,
                          const RecordPtrList<const CSpan>* spans, double distance) const;
  int32_t LocateOnRoute(double distance, int32_t routeId, int32_t spanNumber, double& offset) const;
  bool GetAreaSetListOfSpan(int32_t spanId, RecordPtrList<CAreaSet>& sets) const;
  bool GetAreaSetListOfRoute(int32_t routeId, RecordPtrList<CAreaSet>& sets, bool all) const;
  bool GetAreaSetListOfWeb(int32_t webId, RecordPtrList<CAreaSet>& sets, bool all) const;
  bool GetSpanListsOfWeb(int32_t webId, RecordPtrList<CSpan>& spans, bool sortRoutes, bool flow,
                         bool sortedSpans) const;
  double GetSpanArea(int32_t spanId, int32_t& count) const;
  double GetSpanHousel(int32_t spanId, int32_t& count) const;
  double GetSpanHouser(int32_t spanId, int32_t& count) const;
  double GetSpanListArea(const IdList& spanIds, int32_t* count) const;
  using SetSums = std::map<std::wstring, double>;
  double SumSpanArea(int32_t spanId, SetSums& perSet) const;
  double SumRouteArea(int32_t routeId, SetSums& perSet, int32_t firstSpanNo) const;
  void SumSpanHouses(int32_t spanId, double* left, SetSums& leftPerSet, double* right, SetSums& rightPerSet) const;
  void SumRouteHouses(int32_t routeId, double* left, SetSums& leftPerSet, double* right, SetSums& rightPerSet,
                      int32_t firstSpanNo) const;
  bool GetAreaInqHouseArea(int32_t areaInqId, double& houses, double& area, std::wstring& text) const;
  bool GetAreaOutqHouseArea(int32_t areaOutqId, double& houses, double& area, std::wstring& text) const;

  // ---- positions of crossings, house connections and change points (hx_doc_positions.cpp) ----
  // Status bits of a positioned record: 1 the span number names no span of the route, 2 the
  // distance lies beyond its span (or the route).
  static constexpr int32_t kStatusBadSpanNo = 0x1;
  static constexpr int32_t kStatusBadDistance = 0x2;
  int32_t ResolveIntPosSpan(CIntPos* point, int32_t* routeId, int32_t* facilityId, int32_t* spanId);
  int32_t ResolveLateralSpan(CLateral* lateral);
  int32_t ResolveGlChangeSpan(CGlChange* point);
  bool GetSpanIntersList(int32_t spanId, std::vector<CInters*>& facilities, std::vector<CIntPos*>& points,
                         const RecordPtrList<const CSpan>* routeSpans);
  bool GetSpanLateralList(int32_t spanId, RecordPtrList<CLateral>& laterals,
                          const RecordPtrList<const CSpan>* routeSpans);
  bool GetSpanGlChangeList(int32_t spanId, RecordPtrList<CGlChange>& points,
                           const RecordPtrList<const CSpan>* routeSpans);
  // Kinds with a position along a route: 18 change point, 20 crossing, 21 house connection.
  // A span number outside the route gives its last span unless `lastSpanWhenBeyond` is false
  // (then no span): the resolvers want a span to work on, the crossing grid wants "none".
  int32_t CheckPositionOnRoute(int32_t kind, CPipeObject* record, int32_t spanNumber, CSpan** span, int32_t routeId,
                               bool lastSpanWhenBeyond = true);
  bool CheckPositionDistance(double distance, int32_t kind, CPipeObject* record, CSpan** span);
  int32_t SetPositionDistance(const void* sender, int32_t kind, CPipeObject* record, double distance);
  bool SetPositionRoutenum(const void* sender, int32_t kind, CPipeObject* record, const std::wstring& number,
                           int32_t webId, int32_t& newRouteId);
  int32_t SetPositionDirection(const void* sender, int32_t kind, CPipeObject* record, int32_t direction);
  // While a route is kept, the position checks of records on it (CheckPositionOnRoute) read the
  // route's spans, their order and running lengths from what was kept, not from the store for
  // each record: for a walk over a route's records that leaves its spans as they are (the
  // explorer's rebuild). Keeping another route forgets the one kept.
  void KeepRouteSpans(int32_t routeId);
  void ForgetRouteSpans() noexcept { m_keptRoute.reset(); }

  // ---- route numbers, web names (hx_doc_names.cpp) ----
  int32_t IsWebExist(int32_t webId) const;
  int32_t FindRouteIdByRoutenum(int32_t webId, const std::wstring& number, int32_t& routeId, int32_t excluded) const;
  int32_t FindWebIdByName(const std::wstring& name, int32_t& webId, int32_t excluded) const;
  int32_t IsUpperRoute(int32_t routeA, int32_t routeB) const;
  bool IsDownmostConnectnum(int32_t webId, int32_t routeId, const std::wstring& number) const;
  // 0 when valid, else the id of the message that says why.
  int32_t CheckRoutenum(int32_t webId, int32_t routeId, const std::wstring* number) const;
  int32_t CheckConnectnum(int32_t routeId, const std::wstring* number) const;
  bool MakeUniqueRoutenum(int32_t webId, int32_t routeId, std::wstring& number) const;
  std::wstring GetNewRoutenum(int32_t webId, const std::wstring* base) const;
  static void MakeCopyName(const std::set<std::wstring>& taken, std::wstring& name);
  int32_t ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames);
  void UpdateConnectedRoutenum(const void* sender, const CHxRoute& route);
  // ChangeRoutenum for each route (its stored number taken as the new one), in order, with the
  // same checks, messages and hints, through one index of the current web's numbers and
  // connections instead of two scans of the web per route.
  void ChangeRoutenums(const IdList& routeIds);
  void LinkWaitingRoutes(const CHxRoute& route);
  int32_t RenameWeb(int32_t webId, const std::wstring& name, bool notifyMain, bool notifyFrames);
  void SetProjectName(const std::wstring& name, bool notifyMain);
  int32_t GetWebNameList(KeyValueArray& names) const;

  // ---- creating network objects (hx_doc_create.cpp) ----
  // Creation passes the wrapper's attributes to the store unchecked; a null result is a refusal.
  CRoute* CreateRoute(const void* sender, const CHxRoute& route, CSpan*& firstSpan, bool announce, bool shiftOrder);
  // The wrapper's upper-node field names the span after which the new span goes.
  CSpan* CreateSpan(const void* sender, const CHxSpan& span);
  CAreaSet* CreateAreaSet(const void* sender, const CHxAreaSet& set);
  CAreaInq* CreateAreaInq(const CHxAreaInq& inflow);
  CFixInq* CreateFixInq(const CHxFixInq& inflow);
  CMountInq* CreateMountInq(const CHxMountInq& inflow);
  CAreaOutq* CreateAreaOutq(const CHxAreaoutq& outflow);
  COutq* CreateOutq(const CHxOutq& outflow);
  CLateral* CreateLateral(const CHxLateral& lateral);
  CIntPos* CreateIntPos(const CHxIntPos& point);
  CInters* CreateInters(const CHxInters& facility);
  CRaitoSet* CreateRaitoSet(const CHxRatioset& set);
  CAreasupve* CreateAreasupve(const CHxQrAreasupve& row);
  CQrrivertime* CreateQrrivertime(const CHxQrrivertime& row);
  CQrmultidat* CreateQrmultidat(const CHxQrmultidat& row);
  // A flow method with its area rows (and a river method's time rows).
  CQrexperiment* CreateQrexperiment(const CHxQr& method);
  CQrline* CreateQrline(const CHxQr& method);
  CQrrational* CreateQrrational(const CHxQr& method);
  CQrriver* CreateQrriver(const CHxQrriver& method);

  // ---- copying, moving and deleting (hx_doc_routes.cpp) ----
  // None of these opens a store transaction: a caller that wants a refusal to leave no trace
  // runs the call in one and aborts it on a false result.
  int32_t CopyWeb(int32_t webId);
  int32_t CopyRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t targetRouteId, bool withUpstream,
                    bool renumberFloworder);
  bool MoveRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t newTargetRouteId,
                 const std::wstring* destination, bool announce);
  void DeleteRoutes(const void* sender, int32_t routeId, bool withUpstream);
  void DeleteSpan(const void* sender, int32_t spanId);
  void DeleteRatioset(const void* sender, int32_t setId, bool renumber);
  // "Make This Route Last": the route becomes its web's flow end.
  void ResetFlowEnd(int32_t routeId);
  int32_t GetClipRouteId() const noexcept { return m_clipRouteId; }
  void SetClipRouteId(int32_t id) noexcept { m_clipRouteId = id; }

  // ---- dividing and connecting (hx_doc_divide.cpp) ----
  // The engine edits the store; the document announces what it reports, deletes the route and
  // spans it took out of use, and fills the out lists (emptied first) only on success.
  bool DivideRoute(const void* sender, int32_t routeId, int32_t spanNo, int32_t& newRouteId, IdList& spanIds);
  bool ConnectRoute(const void* sender, int32_t routeId, int32_t& deletedRouteId, IdList& routeIds);
  bool DivideSpan(const void* sender, int32_t spanId, double distance, int32_t& newSpanId, IdList& spanIds);
  bool ConnectSpan(const void* sender, const IdList& spanIds, IdList& deletedSpanIds, IdList& changedSpanIds);

  // ---- span and route attributes (hx_doc_attributes.cpp) ----
  static constexpr int32_t kStatusShortSpan = 0x2;
  static constexpr int32_t kStatusMargin = 0x4;
  static constexpr int32_t kStatusNoSection = 0x20;
  bool CheckSpanLength(double length, CPipeObject* record);
  bool CheckUpCoverNew(double cover, CSpan* span);
  bool CheckLowCoverNew(double cover, CSpan* span);
  bool CheckUpCoverOld(double cover, CSpan* span);
  bool CheckLowCoverOld(double cover, CSpan* span);
  bool CheckSectionName(CPipeObject* record, const std::wstring& name, bool mark, CPipeSection** section,
                        int32_t* kind);
  bool CheckSectionMargin(CSpan* span, int32_t routeAttribute, const CPipeSection* section, int32_t kind,
                          double margin);
  int32_t CheckSpanSection(const CRoute* route, CSpan* span, const std::wstring& name, bool mark);
  int32_t SetRouteRtattrib(const void* sender, CHxRoute& route, int32_t value);
  int32_t SetRouteSpanfigfixflg(const void* sender, CHxRoute& route, int32_t value);
  int32_t SetRouteLength(const void* sender, double length, int32_t routeId);
  int32_t ChangeRouteSpanCount(const void* sender, CHxRoute& route, int32_t oldCount, int32_t newCount);
  int32_t SetSpanArea(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanHouser(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanHousel(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetNodeCoordinate(int32_t spanId, bool x, bool upper, double value);
  int32_t SetSpanOldgl(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanNewgl(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanOldglfixflg(const void* sender, CHxSpan& span, int32_t value);
  int32_t SetSpanNewglfixflg(const void* sender, CHxSpan& span, int32_t value);
  int32_t SetSpanMinStep(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanLength(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanUpcovernew(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanLowcovernew(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanUpcoverold(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanLowcoverold(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetLateralSecrecname(const void* sender, CHxLateral& lateral, const std::wstring& name);
  // Whether a fixed minimum step at the span's upstream junction agrees with the fix flags.
  bool IsMinStepFixable(int32_t spanId);
  // The project's automatic span division and ground-level supplement; true when not asked for.
  bool AutoEqualizeSpanLengths(int32_t routeId);
  bool AutoSupplementGroundLevels(int32_t routeId);

  // ---- the end-point manhole and pipe-length reductions (hx_doc_node_edit.cpp) ----
  void SetNodeEditDialogs(INodeEditDialogs* dialogs) noexcept { m_pNodeEditDialogs = dialogs; }
  // End Point Manhole (32848) on the current web: the flow-end manhole, its spans and the
  // web's end-point name; a new name reaches the routes that connect to it by name (each
  // announced as a changed route). OK marks the document modified even without a change.
  void EditEndPointManholes();
  // The reductions of the spans at the manhole: OK rewrites the outflow span and every inflow
  // span the dialog changed, and marks the document modified.
  void EditPipeLengthReduction(int32_t nodeId);

  // ---- renumbering in bulk with change logs (hx_doc_renumber.cpp) ----
  void SetRenumberPorts(IRenumberPorts* ports) noexcept { m_pRenumberPorts = ports; }
  // Route numbers of the current web; each changed number then passes ChangeRoutenums. True
  // when the dialog was confirmed (the caller marks the document modified then).
  bool RenumberRoutes();
  // Extra numbers ("subnum"); marks the document modified when confirmed.
  bool SetExtraNumbers();
  // Manhole numbers; the document is marked modified whatever the dialog's answer.
  bool RenumberManholes();
  // Change points at intervals, and their station numbers; both mark the document modified
  // whatever the answer. True when the engine ran and succeeded.
  bool AutoCreateGlChange();
  bool RenumberGlChange();

  // ---- sequence keepers (hx_doc_sequence.cpp) ----
  // "floworder" 1, 2, ... within each group of routes flowing into the same route, in the
  // reverse of the store's listing.
  void RenumberFloworder(int32_t webId);
  // "spno" 1, 2, ... from the upstream end; the crossings placed by span number follow.
  void RenumberRouteSpanNo(int32_t routeId);
  int32_t RenumberSpanNo(int32_t webId, IdList& spanIds);
  static void sort_object_by_order(std::vector<CPipeObject*>& records, int32_t first, int32_t last);
  bool GetSpanAttachedObjects(CSpan* span, const std::wstring& kind, RecordPtrList<CPipeObject>& objects,
                              const IdList* spanIds);
  bool UpdateAttachedSpanNumbers(CSpan* span, const std::wstring& key, const std::wstring& oldValue,
                                 const std::wstring& newValue, const IdList* spanIds);

  // ---- leader notes (hx_doc_point_notes.cpp) ----
  // The note of a crossing from the active template set of the system settings file, for the
  // facility type of `otherId` (a facility, or a span: storm 1, any other web 2).
  bool ResolveIntersNote(int32_t crossingId, int32_t otherId, std::wstring& note);
  // The note of a ground-level change point ("Gltype%dMacro" of its class) and of a house
  // connection ("LateralMacro") from the active template set of the system settings file
  // (hx_doc_point_notes.cpp); false when the record is not stored or the template fails.
  bool ResolveGlChangeNote(int32_t pointId, std::wstring& note);
  bool ResolveLateralNote(int32_t lateralId, std::wstring& note);

 private:
  // Before a span goes: the layout rows that start or end at it start or end at the next span
  // of their run instead; a row of that span alone goes with it.
  void FollowLayoutRowsPastSpan(int32_t spanId);
  friend class CManHoleReNumberManipulate;
  class CRoutenumIndex;  // hx_doc_names.cpp
  int32_t CheckRoutenum(CRoutenumIndex& index, int32_t routeId, const std::wstring& number) const;
  // With an index, the checks and the routes passed on come from it (the route in its web).
  int32_t ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames,
                         CRoutenumIndex* index);
  // One route of the web told of the route's number; true when a waiting route was linked.
  bool PassRoutenumOn(const void* sender, const CHxRoute& route, const std::wstring& number, CRoute* other);
  CSpan* HoldingSpanOf(int32_t kind, CPipeObject* record, int32_t routeId, int32_t spanNumber, bool& beyondRoute,
                       double& limit);
  int32_t RouteOfPositioned(int32_t kind, CPipeObject* record);
  void AnnounceDivision(const void* sender, const _DIVUNIINFO& info);
  int32_t SetAreaSetValue(const wchar_t* key, double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanCover(int32_t which, double value, const void* sender, CHxSpan& span, bool keep);
  void AnnounceRouteSpans(const void* sender, int32_t routeId, uint32_t code);

  struct KeptRoute;  // hx_doc_positions.cpp
  // The route kept, read when first asked for; null when another route (or none) is kept.
  const KeptRoute* KeptRouteOf(int32_t routeId);
  std::shared_ptr<KeptRoute> m_keptRoute;
  int32_t m_clipRouteId = 0;
  IRenumberPorts* m_pRenumberPorts = nullptr;
  INodeEditDialogs* m_pNodeEditDialogs = nullptr;
};

// The change points (kind 18) or house connections (kind 21) of one route placed on its spans
// in one pass over the route's records, for a walk over every span of the route: PointsOn
// gives, span after span, what GetSpanGlChangeList or GetSpanLateralList gives for the span (the
// records in the store's order), and with Finish after the walk the records' status bits are
// as those lists, called span after span, leave them. The spans are the route's own and the
// store does not change during the walk.
class CRoutePointsBySpan {
 public:
  CRoutePointsBySpan(CObjectManager& store, int32_t kind, int32_t routeId, const RecordPtrList<const CSpan>* routeSpans);
  ~CRoutePointsBySpan();
  CRoutePointsBySpan(const CRoutePointsBySpan&) = delete;
  CRoutePointsBySpan& operator=(const CRoutePointsBySpan&) = delete;

  std::vector<CPipeObject*> PointsOn(const CSpan& span);
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace dw::doc
