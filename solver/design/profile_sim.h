#pragma once
// CProfileSim: the profile design engine. The main program creates one for one command, gives it
// the registry key, runs one operation on the open store and reads the touched-id lists back to
// refresh its views. The engine owns the span state it re-initialises for every span it designs,
// the node-to-spans map of the web and the route cache of the run; the records in its route-link
// lists and the manhole list are the store's own and are only ever emptied.
//
// CalcScan designs a web route by route from upstream, each route span by span from its top:
// up to 10 design attempts per span, the span written back as soon as it is designed, an
// optional division into pieces, the step review at breakpoints, progress and cancel once per
// span. Results: 0 done, 1 stopped on an error or ended in the step review, -1 cancelled.
//
// The design and span division plug in through hooks. The default design is the span's design
// mode (DesignSpan); the test mode, which keeps section and inverts as stored and computes only
// the upstream totals, time of concentration, flows, velocity, time of flow and water depth, is
// a hook a caller installs (UseTestMode).
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "keeper/store/store_types.h"
#include "records/kinds/record_classes.h"
#include "solver/design/inter_dat.h"
#include "solver/span/err_out.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"
#include "solver/span/upstream_areas.h"

class CObjectManager;
namespace dw::solver {
struct CDividedSpan;
}  // namespace dw::solver

namespace dw {
class IMessageOutput;
class IProgress;
class IStepReview;
}  // namespace dw

class CProfileSim {
 public:
  // The design of one attempt of a span: the span state (loaded, both flags true), the span's
  // design mode "simtype" (0-3) and the attempt number k (0-9). 0 designed, non-zero failed
  // (the hook has reported why).
  using DesignHook = std::function<int32_t(CProfileSim& engine, CSpanCale& span, int32_t simType, int32_t attempt)>;
  // The number of pieces a designed span needs (1: none).
  using PiecesHook = std::function<int32_t(CProfileSim& engine, CSpanCale& span)>;
  // Divides the span at its 1-based route position into the pieces; the upper piece keeps the
  // span's id and the new spans follow it in the route. 0 done, non-zero failed.
  using DivideHook = std::function<int32_t(CProfileSim& engine, int32_t spanId, int32_t position, int32_t pieces)>;

  CProfileSim();
  // Mode 1 sends the messages to the sink given by SetSendMesWnd; every other mode to the pane.
  explicit CProfileSim(int32_t mode);
  virtual ~CProfileSim();
  CProfileSim(const CProfileSim&) = delete;
  CProfileSim& operator=(const CProfileSim&) = delete;

  void set_vpipeout() { m_vpipeout = true; }
  void set_slave() { m_slave = true; }
  void SetSendMesWnd(dw::IMessageOutput* output) { m_sendMesWnd = output; }
  void SetRegKey(const std::wstring& key) { m_regKey = key; }
  void set_support(const std::wstring& folder) { m_support = folder; }
  int32_t GetMesOutMode() const { return m_mesOutMode; }
  bool IsVpipeout() const { return m_vpipeout; }
  bool IsSlave() const { return m_slave; }

  // Column rounding: modes 0 half up, 1 cut, 2 up; every other mode leaves the value.
  static double FRoundCol(double value, int32_t digits, int32_t mode);

  // The ids a run created or changed; each empties the caller's list and copies the engine's.
  void GetUpRouteIDList(dw::IdList& out) const { out = m_upRouteIDList; }
  void GetAddSpanIDList(dw::IdList& out) const { out = m_addSpanIDList; }
  void GetUpAreaInqIDList(dw::IdList& out) const { out = m_upAreaInqIDList; }
  void GetUpAreaOutqIDList(dw::IdList& out) const { out = m_upAreaOutqIDList; }
  void GetUpFixInqIDList(dw::IdList& out) const { out = m_upFixInqIDList; }
  void GetUpMountInqIDList(dw::IdList& out) const { out = m_upMountInqIDList; }
  void GetUpOutqIDList(dw::IdList& out) const { out = m_upOutqIDList; }
  void GetIntersIDList(dw::IdList& out) const { out = m_intersIDList; }
  void GetGlchangeIDList(dw::IdList& out) const { out = m_glchangeIDList; }
  void GetLateralIDList(dw::IdList& out) const { out = m_lateralIDList; }
  void GetDrawbelttxIDList(dw::IdList& out) const { out = m_drawbelttxIDList; }

  // The design scan of the web; the log path may be empty (no log file).
  // Called by: CDocCalc::CalcProfile, mode 0 (app/document/hx_doc_calc.cpp), the command
  // Longitudinal Design > Calculation (kCommandCalculate, app/program/design_commands.cpp).
  int32_t CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logPath);

  // Hooks; an empty function puts the default back (the design modes; the span state's pieces,
  // DivideSpans; DivideSpan).
  void SetDesignHook(DesignHook hook) { m_designHook = std::move(hook); }
  void SetPiecesHook(PiecesHook hook) { m_piecesHook = std::move(hook); }
  void SetDivideHook(DivideHook hook) { m_divideHook = std::move(hook); }

  // The confirmation question of a failed design check (text of the message id): true to go on.
  // "Yes all" answers true and stops the questions for the rest of the run.
  bool AskContinue(uint32_t messageId);
  bool IsAskContinue() const { return m_askContinue; }

  // The test-mode design of one span, and the hook that makes the scan run it.
  int32_t DesignTestMode(CSpanCale& span);
  void UseTestMode();

  // ---- upstream totals and time of concentration of a span ----
  // T1: starting values. The first pass resets the span's cumulative area sets and own areas;
  // the second converts the own areas. upstreamOnly leaves the span's own mountain area out.
  int32_t TotalsStart(CSpanCale& span, bool secondPass, bool upstreamOnly, int32_t arrivalMode, bool resetPene);
  // T2: the sums from one upstream span (withPene: "sppenet" too).
  int32_t TotalsAddUpstream(CSpanCale& span, CSpanCale& upper, int32_t arrivalMode, bool withPene);
  // T3: the span's own inflows and outflows.
  int32_t TotalsOwnFlows(CSpanCale& span, int32_t arrivalMode);
  // The time of concentration by the span's area inflows (their common time setting).
  int32_t InflowTimeOfConcentration(CSpanCale& span, int32_t arrivalMode);
  // T4: the longest path grows by the span's length.
  void TotalsAddOwnLength(CSpanCale& span);

  // Read access for the hooks and tests.
  CObjectManager* GetStore() const { return m_store; }
  CErrOut* GetErrOut() const { return m_errOut; }
  const CSpanCale::SpanMap& GetLowNodeSpanMap() const { return m_lowNodeSpanMap; }
  dw::solver::CRouteCache& GetRouteCache() { return m_routeCache; }

  // Upstream condition of the current span.
  double GetUpperLowestTop() const { return m_upperLowestTop; }
  void SetUpperLowestTop(double v) { m_upperLowestTop = v; }
  double GetUpperLowestBottom() const { return m_upperLowestBottom; }
  void SetUpperLowestBottom(double v) { m_upperLowestBottom = v; }
  double GetUpperLowestPipesGradient() const { return m_upperLowestPipesGradient; }
  void SetUpperLowestPipesGradient(double v) { m_upperLowestPipesGradient = v; }
  double GetUpperJointHeight() const { return m_upperJointHeight; }
  void SetUpperJointHeight(double v) { m_upperJointHeight = v; }
  double GetUpperSmallestGradient() const { return m_upperSmallestGradient; }
  void SetUpperSmallestGradient(double v) { m_upperSmallestGradient = v; }
  double GetHouseTRoute() const { return m_houseTRoute; }
  void SetHouseTRoute(double v) { m_houseTRoute = v; }
  double GetMinStep() const { return m_minStep; }
  void SetMinStep(double v) { m_minStep = v; }
  int32_t GetLowestUpperType() const { return m_lowestUpperType; }
  // Accepts 0, 1 and 2; any other value is reported (2390) and kept out.
  bool SetLowestUpperType(int32_t type);

  // ---- input lists ----
  // The manhole catalogue in "order"; false (list untouched) when there is none.
  int32_t GetManholeList(std::list<CManHole*>* list);
  // Message 2316 for a manhole list that could not be made, saying so when the project holds
  // no manhole record at all.
  // The refusals of a web whose catalogues cannot serve it, with what is missing put after them.
  void ReportNoManholes(int32_t webId);
  void ReportNoSelectionList(int32_t webId);
  // The section names of the web's main and branch groups, range by range; true when both
  // were built and the branch list is not empty.
  bool GetSelctPipeList(int32_t webId, std::list<std::wstring>& mainList, std::list<std::wstring>& subList);
  // The nine route-link lists of the route; always true.
  bool GetRouteLinkDat(int32_t routeId);
  void RouteLinkDatFree();
  void RouteLinkDatUpdate() { RouteLinkDatFree(); }
  bool GetAreaInqList(int32_t routeId, std::vector<CAreaInq*>* list);
  bool GetAreaOutqList(int32_t routeId, std::vector<CAreaOutq*>* list);
  bool GetFixInqList(int32_t routeId, std::vector<CFixInq*>* list);
  bool GetMountInqList(int32_t routeId, std::vector<CMountInq*>* list);
  bool GetOutqList(int32_t routeId, std::vector<COutq*>* list);
  bool GetGlChangeList(int32_t routeId, std::vector<CGlChange*>* list);
  bool GetLateralList(int32_t routeId, std::list<CLateral*>* list);
  // Obstacles of the route and their crossing records, paired one to one.
  bool GetIntersList(int32_t routeId, std::list<CPipeObject*>* obstacles, std::list<CIntPos*>* crossings);
  const std::vector<CAreaInq*>& AreaInqList() const { return m_areaInqList; }
  const std::vector<CAreaOutq*>& AreaOutqList() const { return m_areaOutqList; }
  const std::vector<CFixInq*>& FixInqList() const { return m_fixInqList; }
  const std::vector<CMountInq*>& MountInqList() const { return m_mountInqList; }
  const std::vector<COutq*>& OutqList() const { return m_outqList; }
  const std::list<CPipeObject*>& IntersList() const { return m_intersList; }
  const std::list<CIntPos*>& IntPosList() const { return m_intPosList; }
  const std::vector<CGlChange*>& GlChangeList() const { return m_glChangeList; }
  const std::list<CLateral*>& LateralList() const { return m_lateralList; }
  // 1-based position of the span in its route; -1 when it is not on the route's flow order.
  int32_t GetSpanOrder(int32_t spanId);
  // The span at the 1-based position of the route; 0 when out of range.
  int32_t GetSpanID(int32_t routeId, int32_t position);

  // Resets the results of an earlier calculation on the spans; true.
  bool ClearSpandata(const dw::IdList* spanIds);
  // The hydraulic grade line of the spans is no longer valid; true.
  bool ClearMwSpan(const dw::IdList* spanIds);
  // Copies the route's calculation parameters from the first span to the others.
  void set_routecalcpara(const dw::IdList& spanIds);

  // Binds a store for the operations above outside a run (tests, other runs).
  void SetStore(CObjectManager* store) { m_store = store; }

 protected:
  // The span as the engine sees it: a message bound to the current span when it is loaded.
  void Report(uint32_t messageId, int32_t kind, bool bound);
  void ReportText(const std::wstring& text, uint32_t messageId, int32_t kind);

  // The message sink of one run: the engine's sink while it lives, taken back when the run ends
  // however it ends.
  class CRunSink {
   public:
    // Messages by the engine's output mode to its window; no log.
    explicit CRunSink(CProfileSim& engine);
    // Messages to the log (none for an empty path) by the web's message flags ("wbcalflg", -1
    // when unset), to the window only in output mode 1.
    CRunSink(CProfileSim& engine, const std::wstring& logPath, int32_t webId);
    ~CRunSink();
    CRunSink(const CRunSink&) = delete;
    CRunSink& operator=(const CRunSink&) = delete;

   private:
    CErrOut m_out;
    CErrOut*& m_bound;
  };
  // The progress of a run over spanCount spans: titled, with its range, only beyond ten spans.
  static std::unique_ptr<dw::IProgress> OpenProgress(const std::wstring& title, size_t spanCount);
  // Moves the progress to the span counted and lets the person cancel; false once cancelled.
  static bool StepProgress(dw::IProgress* progress, int32_t counter);
  // The web's routes in branch order, downstream or upstream first, and its spans; false
  // (reported, noSpanMessage for the spans) when either cannot be had.
  bool SortedWebRoutes(int32_t webId, bool downstreamFirst, dw::IdList& order, dw::IdList& spans,
                       uint32_t noSpanMessage);
  // The web's context for the spans a run designs: the node-to-spans map, the outlet node, the
  // manhole types and the section lists; false (reported) without manholes or section lists.
  bool LoadRunContext(int32_t webId);
  // Hands that context to the engine's loaded span.
  void AttachRunContext();

 private:
  struct ScanState;
  int32_t ScanRoutes(ScanState& state);
  // One span of the route: 0 go on, 1 end with result 1.
  int32_t ScanSpan(ScanState& state, int32_t routeId, std::list<int32_t>& routeSpans,
                   std::list<int32_t>::iterator& at);
  int32_t DesignAttempts(int32_t spanId, int32_t simType);
  // Whether the span's upper-manhole type is chosen by depth (by the web's manhole modes).
  bool ChoosesManholeByDepth(const CSpanCale& span) const;
  void ReleaseRun();

  CObjectManager* m_store = nullptr;
  CSpanCale m_spanCale;
  CErrOut* m_errOut = nullptr;
  int32_t m_mesOutMode = 0;
  bool m_vpipeout = false;
  bool m_slave = false;
  dw::IMessageOutput* m_sendMesWnd = nullptr;
  double m_upperLowestTop = 0.0;
  double m_upperLowestBottom = 0.0;
  double m_upperLowestPipesGradient = 0.0;
  double m_upperJointHeight = 0.0;
  double m_upperSmallestGradient = 0.0;
  int32_t m_lowestUpperType = 0;
  double m_houseTRoute = 0.0;
  double m_minStep = 0.0;
  double m_stairsStep = 0.0;
  int32_t m_aidAttrib = 0;
  std::vector<CAreaInq*> m_areaInqList;
  std::vector<CAreaOutq*> m_areaOutqList;
  std::vector<CFixInq*> m_fixInqList;
  std::vector<CMountInq*> m_mountInqList;
  std::vector<COutq*> m_outqList;
  std::list<CPipeObject*> m_intersList;
  std::list<CIntPos*> m_intPosList;
  std::vector<CGlChange*> m_glChangeList;
  std::list<CLateral*> m_lateralList;
  CSpanCale::SpanMap m_lowNodeSpanMap;
  dw::IdList m_upRouteIDList;
  dw::IdList m_addSpanIDList;
  dw::IdList m_upAreaInqIDList;
  dw::IdList m_upAreaOutqIDList;
  dw::IdList m_upFixInqIDList;
  dw::IdList m_upMountInqIDList;
  dw::IdList m_upOutqIDList;
  dw::IdList m_intersIDList;
  dw::IdList m_glchangeIDList;
  dw::IdList m_lateralIDList;
  dw::IdList m_drawbelttxIDList;
  bool m_askContinue = true;
  double m_coverInvUpper = 0.0;
  double m_coverInvLower = 0.0;
  std::wstring m_regKey;
  std::wstring m_support;

  DesignHook m_designHook;
  PiecesHook m_piecesHook;
  DivideHook m_divideHook;
  // The run's context handed to every span state.
  dw::solver::CRouteCache m_routeCache;
  // The aid judgement's upstream area sums of the route being designed.
  dw::solver::CUpstreamAreas m_upstreamAreas;
  std::list<CManHole*> m_manholes;
  std::list<std::wstring> m_mainSections;
  std::list<std::wstring> m_subSections;
  int32_t m_flowEndNode = 0;
  // The upstream span states of one span between the two passes of its upstream condition
  // (UpstreamTwice): the first pass reads them from the store, the second uses them again.
  // Neither pass writes an upstream span, so the second would read the same.
  struct KeptUppers {
    bool keep = false;
    std::vector<std::unique_ptr<CSpanCale>> spans;
  };
  KeptUppers m_keptUppers;
  // The span the scan designed last, handed over by its update for its set-up as the upstream
  // span of the next one (CSpanCale::SpanCaleUpDate(CSpanCale&)): held from that update to the
  // next span's design only, and dropped wherever the store may have changed in between (a
  // division, a review, a method check that rewrote names).
  std::unique_ptr<CSpanCale> m_finished;
  // The route whose route-link lists the scan reads only when it needs them (a division, a
  // review), as they stood when the route's design began: nothing before those steps adds,
  // removes or reorders those records. 0 when they are read or no route is being designed.
  int32_t m_routeLinkDue = 0;
  void ReadDueRouteLinks();
  // The handed-over state of that span, or null.
  std::unique_ptr<CSpanCale> TakeFinished(int32_t spanId);
  // During the first pass of a span's upstream condition that defines no main routes (any span
  // but a route's first): the totals leave the span's sums alone and only rebuild its cumulative
  // area sets and make their checks, since the second pass sets every sum again from the start.
  bool m_areaSetsOnly = false;

  // ---- upstream condition, manhole steps, level checks and sizing for the flow ----
  // Each works on the span state it is given (the engine's own during a scan); messages go to
  // the run's sink bound to that span.
 public:
  // The sink of the messages outside a run (tests, other runs).
  void SetErrOut(CErrOut* out) { m_errOut = out; }
  // The upstream condition of a gravity span: two passes (firstPass 1 rebuilds the cumulative
  // area sets and defines the main routes, 0 recomputes the totals and goes on to the section,
  // the first gradient, the minimum step and the upper invert). 1 done, 0 failed (reported).
  int32_t SetUpperCond(CSpanCale* span, int32_t attempt, int32_t upstreamOnly, int32_t firstPass);
  // The same for a pressure pipe ("seattib" 1); 0 without a message for any other section.
  int32_t GetUpperValue(CSpanCale* span, int32_t firstPass);
  // The minimum step at the upper manhole into the engine's minimum step; 0 when it cannot be had.
  int32_t SetMinStep(CSpanCale* span);
  // Move the span so that the drop at its upper (lowerEnd 0) or lower manhole reaches the
  // drop-pipe step, or is rounded to the manhole's unit. 0 when the lower span's step is missing.
  int32_t SetGap2(CSpanCale* span, int32_t lowerEnd);
  int32_t RoundStep(CSpanCale* span, int32_t lowerEnd);
  // Query forms for the upper manhole: 0 with the step to use, 1 when nothing is to change.
  int32_t get_substep(CSpanCale* span, double* step);
  int32_t get_mholeslantstep(CSpanCale* span, double* step);
  int32_t get_roundstep(CSpanCale* span, double* step);
  // 1 when the span's upper invert may stand under what enters its upper node (0.0001 over is
  // still accepted); pinned levels above it are put to the user.
  int32_t CheckHeight(CSpanCale* span, bool report);
  // Clears the free inverts and recomputes the gradient.
  void InitHeight(CSpanCale* span);
  // Sets both inverts under the highest admissible upper invert (the largest double: none) and
  // the cover limits; 1, or 0 when the levels were refused (inverts cleared).
  int32_t SetHeight(CSpanCale* span, double upperLimit, bool unused = false, double unusedValue = 0.0);
  // 0 accepted, 1 minimum cover not met, 2 maximum cover exceeded, 3 upper invert refused.
  int32_t chk_height(CSpanCale* span);
  // 1 when the gradient and velocity may stand (warnings aside), 0 otherwise.
  int32_t CheckSV(CSpanCale* span, int32_t compareUpstream);
  // 0 the capacity carries the flow with the margin, 1 without it, 2 not at all, -1 unknown.
  int32_t QCheck(CSpanCale* span);
  // Sizes the section at the span's gradient. 0 sized; 1 a locked section short of its margin;
  // 2 no larger section or the user said no; 3 the user accepted a short section; -1 failure.
  int32_t CalcWithFixedGradient(CSpanCale* span, double vUp, double seconds, int32_t velocityMode);
  // Sizes the section for the span's velocity and derives the gradient (ratio, before rounding).
  int32_t CalcForVe(CSpanCale* span, double seconds, double* gradient);
  // One check-and-enlarge step: 0 accepted, 1 enlarged (call again), -1 failure.
  int32_t calc_secQ(CSpanCale* span, double seconds);

  // Obstacles on the span. Adds a band per object of the chosen kinds (sorted: highest
  // passAbove first, equal bands in order of arrival); the number of bands, -1 for a span
  // without length.
  int32_t get_interdatlist(CSpanCale* span, CInterDatList* list, int32_t sorted, bool grounds, bool crossings,
                           bool houses);
  // The first avoidable conflict in sorted order: 1 with its kind and ids, 0 none, -1 no list.
  int32_t CheckIntersNoMess(CSpanCale* span, int32_t& kind, int32_t& objectId, int32_t& crossId, bool grounds,
                            bool crossings, bool houses);
  // Reports the conflicts at the span's position (asking about avoidable ones when ask): 1 go
  // on, 0 stop.
  int32_t CheckInters(CSpanCale* span, bool ask);
  // Shifts the span up or down until it is clear; 1 go on, 0 not placed or stopped. moved: 1
  // when the span was moved and passes below every object.
  int32_t PathInter(CSpanCale* span, int32_t upward, int32_t* moved);
  // Swings the span about its upper end: -1 error, 0 no conflict, 1 cleared, 2 not cleared.
  int32_t PathInterSwing(CSpanCale* span);
  // One object of the span by its ids (kind as in CInterDat): the levels over and under which
  // the invert passes it and the distances of its edges, without the gradient term.
  bool get_intersinfo(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind, double& top,
                      double& topDistance, double& bottom, double& bottomDistance);
  // Outer sizes of a facility's or a house connection's section (all 0 on entry); 0 when the
  // section is unknown (2331) or of a kind without sizes.
  int32_t GetIntersSize(CInters* facility, double* width, double* up, double* down, int32_t* sectionId,
                        double* inner, double* topWall, double* bottomWall);
  int32_t GetLateralSize(CLateral* house, double* width, double* up, double* down, int32_t* sectionId,
                         double* inner, double* topWall, double* bottomWall);
  // Swings about a fixed end: -1 error, 0 no conflict, 1 cleared, 2 not cleared (kind: the
  // object still in the way).
  int32_t path_upfixslant(CSpanCale* span, int32_t& kind);
  int32_t path_lowfixslant(CSpanCale* span);
  // A free span between the cover limits: the slide or the tilt, the shallower kept (a tie keeps
  // the slide). -1 error, 1 no conflict at the start, 0 cleared, 2 not cleared.
  int32_t path_freeslant(CSpanCale* span);
  // Whether the free span takes the tilt's position over the slide's (by result and cover sum).
  static bool PrefersTilt(int32_t slide, int32_t tilt, double coverSlide, double coverTilt);
  int32_t path_freeslideIntLa(CSpanCale* span);
  int32_t path_freeslantIntLa(CSpanCale* span);
  int32_t path_freeslantIntLaPindown(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind);
  int32_t path_freeslantIntLaPinup(CSpanCale* span, int32_t objectId, int32_t crossId, int32_t kind);
  int32_t path_freeslantGl(CSpanCale* span);
  // The invert bounds from the minimum cover that the free mode gives the free-span searches.
  void SetCoverInv(double upper, double lower) {
    m_coverInvUpper = upper;
    m_coverInvLower = lower;
  }

 private:
  void ReportOn(CSpanCale* span, uint32_t messageId, int32_t kind);
  int32_t ReportSectionName(CSpanCale* span, uint32_t messageId);
  CManHole* UpperManhole(const CSpanCale& span) const;
  // Room above and drop beyond the step at one end: 1 found, 0 nothing to do, -1 failed.
  int32_t StepRoom(CSpanCale* span, bool lowerEnd, bool roundStep, double& room, double& gap);
  void ResetUpperCond();
  bool UpstreamSpans(const CSpanCale& span, dw::IdList& ids) const;
  void LowestOwnInflow(double lowest);
  int32_t ChooseStartSection(CSpanCale* span, const std::wstring& mainCandidate, const std::wstring& subCandidate,
                             const std::wstring& inflowCandidate, double upstreamArea);
  int32_t SetUpperInvert(CSpanCale* span);
  int32_t FlowsAt(CSpanCale* span, double seconds, bool withVelocity);
  double Setback(CSpanCale* span) const;
  double UnderDepth(CSpanCale* span) const;
  int32_t BuildBands(CSpanCale* span, CInterDatList& out, bool grounds, bool crossings, bool houses, bool forShift,
                     bool pressure);
  int32_t FirstConflict(CSpanCale* span, int32_t& kind, int32_t& objectId, int32_t& crossId);
  int32_t PlaceAtCoverLimits(CSpanCale* span);
  int32_t CapAtCoverLimits(CSpanCale* span, double level, double distance, bool pinDown, int32_t& h);

  // ---- the design modes and their fix modes ----
  // Each designs the loaded span state it is given; 0 designed, non-zero failed (reported).
 public:
  // Puts the scan's default design back: every span by its design mode (a pressure pipe always
  // by DesignGland).
  void UseDesignModes();
  // One design attempt of the span by its mode "simtype" (0-3).
  int32_t DesignSpan(CSpanCale* span, int32_t simType, int32_t attempt);
  int32_t DesignGradient(CSpanCale* span, int32_t attempt);   // mode 0: standard gradient
  int32_t DesignShallow(CSpanCale* span, int32_t attempt);    // mode 1: minimum cover
  int32_t DesignVelocity(CSpanCale* span, int32_t attempt);   // mode 2: constant velocity
  int32_t DesignShallow2(CSpanCale* span, int32_t attempt);   // mode 3: minimum average cover
  int32_t DesignGland(CSpanCale* span);                       // pressure pipe
  // The fix mode of mode 3 by what the span holds fixed: upper end, lower end, gradient.
  enum class EFixMode { kAll, kSlant, kUpper, kLower, kFree };
  static EFixMode ChooseFixMode(bool upperFixed, bool lowerFixed, bool gradientFixed);
  int32_t Allfixsim(CSpanCale* span);
  int32_t Slantfixsim(CSpanCale* span);
  int32_t Upperfixsim(CSpanCale* span);
  int32_t Lowerfixsim(CSpanCale* span);
  int32_t Freesim(CSpanCale* span);
  // Non-zero when the span is to be designed as a pressure pipe.
  int32_t IsPress(CSpanCale* span);
  // The invert at which the pipe has exactly the minimum cover at that end.
  double GetCoverInv(CSpanCale* span, bool upper);
  // The provisional upper invert: under the minimum cover, the joint level and the step.
  double AdoptTempUPPERCENTINV(CSpanCale* span);
  bool RecalcInvAndCover(CSpanCale* span, bool lower);
  bool AdoptTempSPSLANT(CSpanCale* span, bool lower);
  // Velocity, time of flow and runoff of a span without fall; 1 or 0 (reported).
  int32_t setZeroGradient(CSpanCale* span);
  // The subsidy attribute "spattrib" of a designed span; 1, or 0 when it cannot be had.
  int32_t SetAid(CSpanCale* span);
  // Rounds of Lowerfixsim and Freesim before they give up (2335).
  static constexpr int32_t kMaxFixRounds = 50;

  // ---- stepped junctions ----
  // Turns every rectangular span that falls into the next span with a step over the web's
  // "stairsmaxstep" into pieces, each one step under the pipes above it. The third argument is
  // not used. 0 done, 1 stopped on a failure (reported), -1 cancelled.
  int32_t StairsScan(CObjectManager* store, int32_t webId, int32_t unused);
  // Cuts the span loaded in the engine's span state (number spanNo of its route) into the
  // pieces and sets the step of one junction; 1 done, 0 failed (reported).
  int32_t DivideSteps(int32_t spanId, int32_t spanNo, int32_t pieces);
  // Hangs the loaded piece one step under the pipes above it, keeping its hydraulics; 0 done,
  // 1 failed (reported).
  int32_t DesignHight();
  // The height of one junction when the total step is shared over the pieces: the share rounded
  // up to the largest unit of 1, 0.1, 0.01, 0.001 m the pieces fit in, rounded down when the
  // last junction would be left nothing. 0 with the step, or 2379 when no unit fits.
  static uint32_t StairsStepOf(double total, int32_t pieces, double& step);
  double GetStairsStep() const { return m_stairsStep; }

  // The reverse invert calculation: the routes flowing into the start route, downstream first,
  // each span hung under the span it flows into with its section and gradient kept. 0 done,
  // 1 stopped on an error, -1 cancelled.
  // Called by: CDocCalc::CalcProfile, mode 1 (app/document/hx_doc_calc.cpp), the command Pipe
  // Bottom Inverse Calculation (kCommandReverseCalculate, app/program/design_commands.cpp).
  int32_t CalcScanReverse(CObjectManager* store, int32_t webId, int32_t startRouteId, const std::wstring& logPath);
  // The engine's current span under its lower span: 0 done (or nothing to do), 1 failed.
  int32_t DesignLowest();

 private:
  bool GradientFree(CSpanCale* span) const;
  double UpperInvertLimit(CSpanCale* span);
  double ReferenceGround(CSpanCale* span, bool lower) const;
  int32_t UpstreamTwice(CSpanCale* span, int32_t attempt);
  // The steps every mode ends with once section and gradient are chosen: the inverts from the
  // ends and the upstream limit, the velocity check, obstacle avoidance, covers and manholes.
  int32_t FinishDesign(CSpanCale* span, int32_t compareUpstream);
  // The end of every design once the inverts stand: covers, flow ratio, manhole depth and class,
  // the drop pipe, the subsidy attribute. 0 done, 1 failed (reported).
  int32_t FinishManholes(CSpanCale* span);
  // The three step checks of the upper manhole after a fix-mode round: true when all settled.
  bool SettleSteps(CSpanCale* span, bool freeMode, bool& failed);

  // ---- provisional pass, calculation-mode file and clearance ----
 public:
  // The vertical clearance between the span's pipe and a crossing record (crossing true) or a
  // house connection lying on that span: from the pipe's top up to an obstacle above it, or
  // from the pipe's bottom down from one below it. False, clearance 0, when the span, the
  // record or a level along the span cannot be had. Nothing is reported; the engine's own
  // store and span state are left as they were.
  // Called by: CDocCalc::GetClearance (app/document/hx_doc_calc_profile.cpp) and the properties
  // pane's crossing items (app/workbench/panes/property_sets.cpp).
  bool get_rikaku(CObjectManager* store, int32_t spanId, int32_t objectId, bool crossing, double& clearance);
  // The same for any crossing record or house connection, whether the span lists it or not,
  // with the obstacle's rows and columns counted.
  bool get_rikaku2(CObjectManager* store, uint32_t spanId, uint32_t objectId, bool crossing, double& clearance);
  // The calculation-mode file "HXCAL.INI" in the support folder; empty while no folder is set.
  std::wstring CalcModeFilePath() const;

 protected:
  // Whether the web's manholes are chosen by the design and some node still has no type.
  bool IsKaricale(int32_t webId);
  // The silent first pass of the scan: every span of the routes designed once, written back,
  // nothing divided, no breakpoint, nothing reported or asked (the run's sink is silenced and
  // set back to show everything afterwards). 0 when every span was designed, 1 otherwise.
  int32_t KariCalcScan(int32_t webId, const dw::IdList& routeOrder, int32_t flowEndNode,
                       std::list<std::wstring>& mainList, std::list<std::wstring>& subList);
  // Writes the web's "wbsqrmode": "2" when the sewage flows are summed span by span.
  void SetSqrmode(int32_t webId);

 private:
  // Whether the web's spans use more than one sewage method (a combined method counts as its
  // sewage method).
  bool MixesSewageMethods(int32_t webId) const;
  // The provisional design of one route's spans, upstream end first: 0 all designed, 1 stop.
  int32_t KariCalcRoute(int32_t routeId, int32_t flowEndNode, std::list<CManHole*>& manholes,
                        std::list<std::wstring>& mainList, std::list<std::wstring>& subList);
  struct ClearanceFigures;
  bool ClearanceOf(CSpanCale& span, const ClearanceFigures& figures, double& clearance) const;
  // The figures of a house connection: false when its size cannot be had.
  bool HouseFigures(CLateral& record, ClearanceFigures& figures);
  // ---- span division, division at ground-level change points, ground-level interpolation ----
 public:
  // Ground levels at the upper ends of a chain of consecutive spans of one route (flow order),
  // all but the first: each planned and existing level interpolated between the nearest change
  // points of its kind behind and ahead (the previous span's upper end and the chain's end with
  // the levels given for it standing in), rounded to the web's ground digits. `unused` is not
  // read. 1 done; 0 when the web has no calculation digits or the route's order cannot be had.
  int32_t MakeUpGl(CObjectManager* store, dw::IdList& spanIds, int32_t unused, double newGl, double oldGl);
  // Length p of all pieces but the last and q of the last when `length` is cut into `pieces`:
  // p is a whole number of the largest unit of 1, 0.1, 0.01, 0.001 m that fits. False when even
  // 0.001 m does not.
  static bool DivisionLengths(double length, int32_t pieces, double& p, double& q);

 protected:
  // Cuts the span (number spanNo of its route) into pieces: new nodes and spans in the store, the
  // design settings and ground levels handed on, the plan kept, and every object tied to a span
  // number of the route moved to where it lay. Uses the route-link lists of the span's route. 1
  // done; 0 not divided (2318 pieces too short, 2336 the store refused; the store is untouched
  // unless the store's own division failed half way).
  int32_t DivideSpan(int32_t spanId, int32_t spanNo, int32_t pieces);
  // Cuts every span of the routes that carries a fixed pressure-pipe section at the ground-level
  // change points on it. 1 all routes handled; 0 at the first failure (reported).
  int32_t DivideSpanAtGl(const dw::IdList* routeIds);
  // Pieces of a span the store has just cut (k from 1): the first keeps its route in the touched
  // routes and ends at the plan point `end`; a later one is a touched new span placed from
  // `start` to `end` (on an arc the last piece keeps the span's own end point).
  void PlacePiece(const dw::solver::CDividedSpan& span, int32_t k, int32_t pieceId, double start, double end,
                  bool last);
  // The piece now ends where the divided span used to: the node-to-spans map follows.
  void RelinkLowNode(int32_t dividedId, int32_t pieceId);
  // After the span number spanNo of the route became the pieces (lengths in flow order): objects
  // of later spans are renumbered, objects of the span itself relocated onto their piece, and
  // all of them reported touched. renewShiftedIds: renumbered change points and house
  // connections also take the span id of their new number (crossings always do).
  void MoveDividedObjects(const dw::solver::CDividedSpan& span, int32_t spanNo, const dw::IdList& pieces,
                          const std::vector<double>& lengths, bool renewShiftedIds);

 private:
  // The route's spans in flow order, "spno" rewritten 1, 2, ... along it; empty on failure.
  std::vector<int32_t> RenumberRouteSpans(int32_t routeId);
  // One span of DivideSpanAtGl; divisionPoints: how many points the span was cut at.
  int32_t DivideOneAtGl(int32_t spanId, int32_t spanNo, int32_t& divisionPoints);
  // ---- hydraulic grade line, span-height matching and band strings ----
 public:
  // The grade line of every span of the web, downstream first; each route from its outlet at
  // its given start level ("mvwaflg", "stwalvl"), or under the span it flows into once that has
  // been computed in this run (otherwise the route is passed over). A non-zero option gives a
  // span free-surface levels whenever the water below it runs free. 0 done, 1 stopped on an
  // error, -1 cancelled.
  // Called by: the hydraulic grade line dialog's Calculation (EngineGradeLineCalc and
  // EditGradeLine, app/calcdialogs/grade_line.cpp), opened by its command in
  // app/program/design_commands.cpp.
  int32_t CalcMW2(CObjectManager* store, int32_t webId, int32_t option);
  // The older form for the start route and the routes above it, with the start level (used when
  // useLevel is set, else the outlet crown) given by the caller. Results as CalcMW2.
  // Called by: the engine's tests only (solver/tests/grade_line_test.cpp); no program runs it.
  int32_t CalcMW(CObjectManager* store, int32_t webId, int32_t startRouteId, double startLevel, int32_t useLevel,
                 int32_t option);
  // Re-balances the stored span after the edited value; 1 matched and written, 0 when the span
  // cannot be loaded or matched.
  // Called by: CDocCalc::MatchSpanHeight (app/document/hx_doc_calc_levels.cpp), after a design
  // value typed into the longitudinal design grid (app/grids/profile_grid.cpp).
  int32_t MatchSpanHeight(CObjectManager* store, int32_t spanId, CSpanCale::EDITITEM item, int32_t glMode);
  // Records one construction number of every span with a section as a band text of the web:
  // 1 retaining wall, 2 timbering, 3 foundation by section, 4 foundation by cover (any other
  // kind picks nothing); the new texts' ids in the band-text list. 1 done, 0 failed or cancelled.
  // Called by: the engine's tests only (solver/tests/span_bands_test.cpp); no program runs it.
  int32_t BeltStringScan(CObjectManager* store, int32_t webId, int32_t type);

 protected:
  // The grade line of the engine's loaded span: 0 written, 1 failed (reported when it could be).
  int32_t SetMW2(int32_t first, double startLevel, int32_t unused, int32_t option);
  int32_t SetMW(int32_t first, double startLevel, int32_t useLevel, int32_t option);

 private:
  int32_t GradeLineRun(int32_t webId, const dw::IdList& order, size_t spanCount, int32_t startRouteId,
                       double startLevel, int32_t useLevel, int32_t option, bool perRouteLevels);
  // Whether the span below the route's outlet span had its grade line computed in this run.
  bool LowerSpanComputed(const dw::IdList& routeSpansFromOutlet) const;
  int32_t GradeLineSpan(bool withNotices, int32_t first, double startLevel, int32_t useLevel, int32_t option);
};
