#pragma once
// CProSimCommon: the data of one run of the editing and query engine (CProSimEx). A run works on
// one web of one store: InitCommon finds the web's calculation-digit and drawing-digit records,
// InitError sets up the message channel and log, the loaders collect the web's attached objects
// (resolving their positions on the routes and writing them back), and the queries answer per
// span from what was loaded. The lists hold the store's own records: never copied, never freed;
// the engine changes them in place.
//
// Files: pro_sim_common.cpp (run start, change lists), engine_messages.cpp (messages and log),
// column_rounding.cpp (rounding), web_loading.cpp and web_catalogues.cpp (loaders),
// span_queries.cpp (per-span lists, ground level, outer sizes), facility_levels.cpp (levels of
// crossings and laterals).
//
// Rounding (u = 10^-d for d > 0, else 1; bias b = 0.5001 / 0.0001 / 0.9999 for the modes 0 half
// up / 1 cut / 2 up; any other mode leaves the value):
//   column  FRoundCol(x, d, mode) = floor((b * u + x) / u) * u
//   height  RoundHeight(x, mode)  = floor(x * 1000 + b) / 1000   (its own order of operations)
//
// Ground level GetGl(span, g, x, u, round): straight line between the nearest brackets around x:
// the span's upper end (its "newgl", or "oldgl" for g = 1), the next span's upper end or the
// lower node ("ndnewgl" / "ndoldgl") at the span length, and, with u != 0, the change points of
// that ground (u = 1: only points given as an elevation). A point exactly at x is the lower bracket.
#include <cstdint>
#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"
#include "solver/editing/span_index.h"
#include "solver/editing/touched_ids.h"

class CObjectManager;
namespace dw {
class IMessageOutput;
namespace solver {
class CSpanStateCache;
}
}  // namespace dw

class CProSimCommon {
 public:
  // Message types of Errout.
  enum : int32_t { kError = 0, kWarning = 1, kNotice = 2, kConfirmation = 3, kLogOnly = 4 };
  // Where lines are shown (InitError): the process's message pane, the caller's output, nowhere.
  enum : int32_t { kToMessagePane = 0, kToOutputWindow = 1 };

  CProSimCommon();
  virtual ~CProSimCommon();
  CProSimCommon(const CProSimCommon&) = delete;
  CProSimCommon& operator=(const CProSimCommon&) = delete;

  // ---- run (pro_sim_common.cpp) ----
  // Keeps the store and web, empties every loaded list and change list, and finds the web's
  // first calculation-digit and drawing-digit records. False, silently, when either is missing.
  bool InitCommon(CObjectManager* store, int32_t webId);
  CObjectManager* GetObjectManager() const noexcept { return m_pStore; }
  int32_t GetCalcWebID() const noexcept { return m_nWebId; }
  CPipeObject* GetCalcfigRecord() const noexcept { return m_pCalcfig; }
  CPipeObject* GetDrawfigRecord() const noexcept { return m_pDrawfig; }

  // ---- change lists (pro_sim_common.cpp) ----
  void AddNewObj(CPipeObject* record) { m_newObjects.push_back(record); }
  // A record created and deleted in the same run leaves the new records and is not listed.
  void AddDelObj(CPipeObject* record);
  void GetNewObj(dw::RecordPtrList<CPipeObject>& out) const { out.assign(m_newObjects.begin(), m_newObjects.end()); }
  void GetDelObj(dw::RecordPtrList<CPipeObject>& out) const { out.assign(m_delObjects.begin(), m_delObjects.end()); }
  // Touched ids: each once, in the order of its first addition; Get empties the caller's list.
  void AddUpRoute(int32_t id) { m_upRoute.Add(id); }
  void AddAddSpan(int32_t id) { m_addSpan.Add(id); }
  void AddUpInters(int32_t id) { m_upInters.Add(id); }
  void AddUpGlch(int32_t id) { m_upGlch.Add(id); }
  void AddUpLateral(int32_t id) { m_upLateral.Add(id); }
  void AddUpAreaInq(int32_t id) { m_upAreaInq.Add(id); }
  void AddUpAreaOutq(int32_t id) { m_upAreaOutq.Add(id); }
  void AddUpFixInq(int32_t id) { m_upFixInq.Add(id); }
  void AddUpMountInq(int32_t id) { m_upMountInq.Add(id); }
  void AddUpOutq(int32_t id) { m_upOutq.Add(id); }
  void AddAddGlch(int32_t id) { m_addGlch.Add(id); }
  void GetUpRoute(dw::IdList& out) const { m_upRoute.CopyTo(out); }
  void GetAddSpan(dw::IdList& out) const { m_addSpan.CopyTo(out); }
  void GetUpInters(dw::IdList& out) const { m_upInters.CopyTo(out); }
  void GetUpGlch(dw::IdList& out) const { m_upGlch.CopyTo(out); }
  void GetUpLateral(dw::IdList& out) const { m_upLateral.CopyTo(out); }
  void GetUpAreaInq(dw::IdList& out) const { m_upAreaInq.CopyTo(out); }
  void GetUpAreaOutq(dw::IdList& out) const { m_upAreaOutq.CopyTo(out); }
  void GetUpFixInq(dw::IdList& out) const { m_upFixInq.CopyTo(out); }
  void GetUpMountInq(dw::IdList& out) const { m_upMountInq.CopyTo(out); }
  void GetUpOutq(dw::IdList& out) const { m_upOutq.CopyTo(out); }
  void GetAddGlch(dw::IdList& out) const { m_addGlch.CopyTo(out); }

  // ---- rounding (column_rounding.cpp) ----
  static double FRoundCol(double value, int32_t digits, int32_t mode);
  // Digits and mode read (leading decimal digits; missing: 0) from the calculation-digit record,
  // or for FRoundColD from the drawing-digit record. Need InitCommon.
  double FRoundCol(double value, const wchar_t* digitsKey, const wchar_t* modeKey) const;
  double FRoundColD(double value, const wchar_t* digitsKey, const wchar_t* modeKey) const;
  // 3 digits and mode 3 (no rounding) when `full` is non-zero; otherwise the calculation-digit
  // record's two attributes. The last two keys are not consulted.
  void GetColAndMode(int32_t full, const std::wstring& digitsKey, const std::wstring& modeKey,
                     const std::wstring& unusedKey1, const std::wstring& unusedKey2, int32_t& digits,
                     int32_t& mode) const;
  static double RoundHeight(double value, int32_t mode);

  // ---- messages and log (engine_messages.cpp) ----
  // Output mode (kToMessagePane, kToOutputWindow, other: not shown), the output for mode 1 (not
  // owned), and when both are given the five warning display and break switches. A non-empty
  // path creates or truncates the run's log (UTF-16LE, no byte-order mark, CR LF); a log still
  // open from an earlier run is closed first. False, after error 2534, when it cannot be opened.
  bool InitError(const std::wstring& logPath, int32_t outputMode, dw::IMessageOutput* output,
                 const bool* displaySwitches, const bool* breakSwitches);
  // Composes "[span]" + route prefix (2447) + severity word + message [+ " [detail]"], shows it
  // by type and warning group, marks the span ("breakflg" 2) for a warning whose break switch
  // is on, and logs it. Route and span ids are 0 when there is none.
  void Errout(int32_t type, uint32_t messageId, const wchar_t* detail, int32_t routeId, int32_t spanId);
  void Errout(int32_t type, const wchar_t* text, const wchar_t* detail, int32_t routeId, int32_t spanId);
  bool IsLogOpen() const noexcept { return m_pLog != nullptr; }
  int32_t GetOutputMode() const noexcept { return m_nOutputMode; }

  // ---- loaders (web_loading.cpp, web_catalogues.cpp) ----
  // Each empties its list first. The int loaders return the number loaded, or -1 on failure.
  bool InitSelManhole();
  bool InitSelSection();
  // With a route id, only that route's change points are placed and loaded (an edit of one span
  // reads no other); the web is walked all the same.
  int32_t InitGlChange(int32_t onlyRouteId = 0);
  int32_t InitIntPos();
  int32_t InitLateral();
  int32_t InitVjoint();
  int32_t InitAreaInq();
  int32_t InitAreaOutq();
  int32_t InitFixInq();
  int32_t InitMountInq();
  int32_t InitOutq();
  bool InitLowNodeSpanMap();
  // Every loader in the order the operations call them, stopping at the first failure.
  bool InitAllObjects();
  // While kept, the loaders above that walk the web's routes share one walk of them and their
  // spans (the first loader's) instead of listing the web's spans again each: for a run of
  // loaders between which no route or span changes (the drawing's regulation). InitCommon drops
  // it as DropRouteWalk does.
  void KeepRouteWalk();
  void DropRouteWalk();
  // The spans whose lower node is the node, or null.
  const dw::IdList* GetInSpanList(int32_t nodeId) const;
  const std::list<CPipeObject*>& GetManholeList() const noexcept { return m_manholes; }
  const std::list<std::wstring>& GetMainSectionNames() const noexcept { return m_mainSections; }
  const std::list<std::wstring>& GetSubSectionNames() const noexcept { return m_subSections; }
  const std::vector<CGlChange*>& GetGlChangeList() const noexcept { return m_glChanges; }
  const std::vector<CIntPos*>& GetIntPosList() const noexcept { return m_intPositions; }
  const std::vector<CLateral*>& GetLateralList() const noexcept { return m_laterals; }
  const std::list<CVjoint*>& GetVjointList() const noexcept { return m_vjoints; }
  const std::vector<CAreaInq*>& GetAreaInqList() const noexcept { return m_areaInqs; }
  const std::vector<CAreaOutq*>& GetAreaOutqList() const noexcept { return m_areaOutqs; }
  const std::vector<CFixInq*>& GetFixInqList() const noexcept { return m_fixInqs; }
  const std::vector<CMountInq*>& GetMountInqList() const noexcept { return m_mountInqs; }
  const std::vector<COutq*>& GetOutqList() const noexcept { return m_outqs; }

  // ---- span queries (span_queries.cpp) ----
  // Append to the caller's list (not emptied) and return its count afterwards. The ordered
  // queries sort by distance along the span, then "order", keeping load order among equals.
  // Change points: filter 0 drops "gltype" 1, filter 1 drops "gltype" 0, others keep all.
  int32_t GetGlchangeSpan(int32_t spanId, int32_t typeFilter, dw::RecordPtrList<CGlChange>& out);
  // Without takeAll, points whose "ipprofiledefflg" is 0 are left out.
  int32_t GetIntPosSpan(int32_t spanId, dw::RecordPtrList<CIntPos>& out, bool takeAll);
  int32_t GetLateralSpan(int32_t spanId, dw::RecordPtrList<CLateral>& out);
  int32_t GetVjointSpan(int32_t spanId, dw::RecordPtrList<CVjoint>& out);
  // By the span's route and "spno", in load order.
  int32_t GetAreaInqSpan(int32_t spanId, dw::RecordPtrList<CAreaInq>& out);
  int32_t GetAreaOutqSpan(int32_t spanId, dw::RecordPtrList<CAreaOutq>& out);
  int32_t GetFixInqSpan(int32_t spanId, dw::RecordPtrList<CFixInq>& out);
  int32_t GetMountInqSpan(int32_t spanId, dw::RecordPtrList<CMountInq>& out);
  int32_t GetOutqSpan(int32_t spanId, dw::RecordPtrList<COutq>& out);
  // Takes the loaded change point with the id out of the loaded list (before a run deletes it).
  void RemoveGlchangeDat(int32_t id);
  // Operations that move loaded objects to other spans call this so that the next query
  // indexes them afresh.
  void MarkSpanIndexStale() noexcept { m_indexStale = true; }
  double GetGl(int32_t spanId, int32_t groundType, double distance, int32_t useChangePoints, bool round);

  // ---- range-data rules (range_data.cpp) ----
  // The ids of the web's rules ("CRetainauto") of the group, in store order, and the type of the
  // group's last rule (0 without rules); the number of rules. The list is emptied first.
  int32_t get_Autokukanlist(const wchar_t* ruleGroup, int32_t& ruleType, dw::IdList& ruleIds);

  // ---- span division for the design (span_division.cpp) ----
  // Divides the span into `count` pieces of the given lengths (flow order, summing to its
  // length) at new nodes with the given planned and existing ground levels (count - 1 each),
  // copies the span's design settings to the new pieces, places them in plan (only in output
  // mode kToOutputWindow), and renumbers every object attached to the route. False, silently,
  // for fewer than 2 pieces, a failed division or a failed renumbering.
  bool DivideSpan(int32_t spanId, int32_t count, const double* lengths, const double* newGround,
                  const double* oldGround);
  // Outer width, height above and depth below the reference level, section record id, inner
  // height, top and bottom thickness of a facility or a span's section (see span_queries.cpp).
  bool GetIntersSize(CPipeObject* object, double* width, double* above, double* below, int32_t* sectionId,
                     double* innerHeight, double* topThick, double* bottomThick);
  bool GetLateralSize(CLateral* lateral, double* width, double* above, double* below, int32_t* sectionId,
                      double* innerHeight, double* topThick, double* bottomThick);

  // ---- span states of one question (depth_cover_figures.cpp) ----
  // A question (a figure, or a run that places change points) lends its cache for its own
  // duration (QuestionStates): the figures asked inside it set each change point's span up
  // once, and GetGl takes the span below from the cache's listing of the web. A question may
  // add change points but relinks no span. Null outside a question, so no state outlives the
  // question that set it up.
  class QuestionStates {
   public:
    QuestionStates(CProSimCommon& common, dw::solver::CSpanStateCache& states) : m_common(common) {
      m_common.m_pQuestionStates = &states;
    }
    ~QuestionStates() { m_common.m_pQuestionStates = nullptr; }
    QuestionStates(const QuestionStates&) = delete;
    QuestionStates& operator=(const QuestionStates&) = delete;

   private:
    CProSimCommon& m_common;
  };
  dw::solver::CSpanStateCache* GetQuestionStates() const noexcept { return m_pQuestionStates; }

 private:
  dw::solver::CSpanStateCache* m_pQuestionStates = nullptr;

 protected:
  // The renumbering after a division; each takes the piece list (divided span first).
  bool UpdateSpanSpanDiv(const dw::IdList& pieces);
  bool UpdateAreaInqSpanDiv(const dw::IdList& pieces);
  bool UpdateAreaOutqSpanDiv(const dw::IdList& pieces);
  bool UpdateFixInqSpanDiv(const dw::IdList& pieces);
  bool UpdateMountInqSpanDiv(const dw::IdList& pieces);
  bool UpdateOutqSpanDiv(const dw::IdList& pieces);
  bool UpdateIntPosSpanDiv(const dw::IdList& pieces);
  bool UpdateGlChnageSpanDiv(const dw::IdList& pieces);
  bool UpdateLateralSpanDiv(const dw::IdList& pieces);

  // ---- levels of crossings and laterals (facility_levels.cpp) ----
  bool SetIntPosInvSize(CIntPos* position);
  bool SetLateralInvSize(CLateral* lateral);


 private:
  template <class T>
  struct SpanIndex {
    dw::solver::CSpanBuckets<T> buckets;
  };
  struct RouteSpans;
  struct RouteWalk;  // the routes walked while kept and how the walk ended
  // Per-span indexes over the loaded lists, rebuilt when a loader or an edit made them stale.
  void EnsureSpanIndex();
  bool SectionSizes(const std::wstring& name, double* width, double* above, double* below, int32_t* sectionId,
                    double* innerHeight, double* topThick, double* bottomThick) const;
  bool SpanRouteAndNumber(int32_t spanId, int32_t& routeId, int32_t& spanNo) const;
  bool LoadSectionGroup(const std::wstring& groupName, std::list<std::wstring>& names);
  // Walks the web's routes with their spans in order; false when the web has no route or a
  // route has no span (after the callback was told, for the messages of InitGlChange).
  template <class Visit, class Fail>
  bool WalkRoutes(Visit visit, Fail fail);
  // Ids lists the route's objects of the kind, Original gives the stored record of an id.
  template <class T, class Ids, class Original>
  int32_t LoadBySpanNumber(std::vector<T*>& list, Ids ids, Original original, const wchar_t* numberKey,
                           const wchar_t* idKey);
  void EmitLine(const std::wstring& line, bool show);
  void LogLine(const std::wstring& line);

  // Run.
  bool m_keepRouteWalk = false;
  std::shared_ptr<RouteWalk> m_routeWalk;  // while kept, once walked
  CObjectManager* m_pStore = nullptr;
  int32_t m_nWebId = 0;
  // Loaded lists (store records).
  std::list<CPipeObject*> m_manholes;
  std::list<std::wstring> m_mainSections;
  std::list<std::wstring> m_subSections;
  // The points of a long web are many (five change points a span): held in a row, a pointer each,
  // where a list paid a node of three pointers and its allocation for every point.
  std::vector<CGlChange*> m_glChanges;
  std::vector<CIntPos*> m_intPositions;
  std::vector<CLateral*> m_laterals;
  std::list<CVjoint*> m_vjoints;
  std::vector<CAreaInq*> m_areaInqs;
  std::vector<CAreaOutq*> m_areaOutqs;
  std::vector<CFixInq*> m_fixInqs;
  std::vector<CMountInq*> m_mountInqs;
  std::vector<COutq*> m_outqs;
  dw::IdListMap m_lowNodeSpans;
  // Digit records.
  int32_t m_nCalcfigId = 0;
  CPipeObject* m_pCalcfig = nullptr;
  int32_t m_nDrawfigId = 0;
  CPipeObject* m_pDrawfig = nullptr;
  // Touched ids, new and deleted records.
  dw::solver::CTouchedIdList m_upRoute, m_addSpan, m_upInters, m_upGlch, m_upLateral, m_upAreaInq, m_upAreaOutq,
      m_upFixInq, m_upMountInq, m_upOutq, m_addGlch;
  std::list<CPipeObject*> m_newObjects;
  std::list<CPipeObject*> m_delObjects;
  // Messages and log.
  int32_t m_nOutputMode = kToMessagePane;
  dw::IMessageOutput* m_pOutput = nullptr;
  std::wstring m_strLogPath;
  std::FILE* m_pLog = nullptr;
  bool m_bDisplay[5] = {false, false, false, false, false};
  bool m_bBreak[5] = {false, false, false, false, false};
  // Span indexes: ordered kinds by span id; area-like kinds by route id and span number.
  bool m_indexStale = true;
  SpanIndex<CGlChange> m_glIndex;
  SpanIndex<CIntPos> m_ipIndex;
  SpanIndex<CLateral> m_laIndex;
  SpanIndex<CVjoint> m_vjIndex;
  SpanIndex<CAreaInq> m_arIndex;
  SpanIndex<CAreaOutq> m_aoIndex;
  SpanIndex<CFixInq> m_fxIndex;
  SpanIndex<CMountInq> m_mtIndex;
  SpanIndex<COutq> m_oqIndex;
};
