#pragma once
// CProSimEx: the editing and query engine that the main program and the drawing construct for a
// task, use and destroy. It owns the run's common data (CProSimCommon) and one span object
// (CSpanCaleEx); every operation that works on a web begins a run the same way (BeginRun:
// resource guard, InitCommon, InitError, the loaders), so the change lists read back after it
// describe that run alone.
//
// Progress: InitProgress(total) opens a progress window through dw::IUserInterface titled with
// the web's name and "Computing ..."; StepProgress shows the next position and answers false
// once the person has cancelled.
#include <cstdint>
#include <memory>
#include <string>

#include "keeper/store/store_types.h"
#include "solver/editing/div_uni_info.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/editing/span_cale_ex.h"

namespace dw {
class IProgress;
class IMessageOutput;
class ITextOutput;
}  // namespace dw

class CProSimEx {
 public:
  // The message settings of a run (InitError): an empty path means no log.
  struct RunSettings {
    std::wstring logPath;
    int32_t outputMode = CProSimCommon::kToMessagePane;
    dw::IMessageOutput* output = nullptr;
    const bool* displaySwitches = nullptr;
    const bool* breakSwitches = nullptr;
  };

  CProSimEx();
  virtual ~CProSimEx();
  CProSimEx(const CProSimEx&) = delete;
  CProSimEx& operator=(const CProSimEx&) = delete;

  // Read-back of the last run's changes: each empties the caller's list first.
  void GetUpRouteIDList(dw::IdList& out) const { m_pCommon->GetUpRoute(out); }
  void GetAddSpanIDList(dw::IdList& out) const { m_pCommon->GetAddSpan(out); }
  void GetUpIntersIDList(dw::IdList& out) const { m_pCommon->GetUpInters(out); }
  void GetUpGlchIDList(dw::IdList& out) const { m_pCommon->GetUpGlch(out); }
  void GetUpLateralIDList(dw::IdList& out) const { m_pCommon->GetUpLateral(out); }
  // The run's web as WebDataRegulation loaded it: the records it placed (read only).
  const CProSimCommon& LoadedWeb() const noexcept { return *m_pCommon; }
  void GetUpAreaInqIDList(dw::IdList& out) const { m_pCommon->GetUpAreaInq(out); }
  void GetUpAreaOutqIDList(dw::IdList& out) const { m_pCommon->GetUpAreaOutq(out); }
  void GetUpFixInqIDList(dw::IdList& out) const { m_pCommon->GetUpFixInq(out); }
  void GetUpMountInqIDList(dw::IdList& out) const { m_pCommon->GetUpMountInq(out); }
  void GetUpOutqIDList(dw::IdList& out) const { m_pCommon->GetUpOutq(out); }
  void GetAddGlchIDList(dw::IdList& out) const { m_pCommon->GetAddGlch(out); }
  void GetNewObj(dw::RecordPtrList<CPipeObject>& out) const { m_pCommon->GetNewObj(out); }
  void GetDelObj(dw::RecordPtrList<CPipeObject>& out) const { m_pCommon->GetDelObj(out); }

  // Per-span ids for the drawing, in order along the span: change points of both grounds,
  // every crossing point, laterals, vacuum laterals. -1 without a run on a store and web.
  int32_t GetGlchangeSpan(int32_t spanId, dw::IdList& out);
  int32_t GetIntposSpan(int32_t spanId, dw::IdList& out);
  int32_t GetLateralSpan(int32_t spanId, dw::IdList& out);
  int32_t GetVjointSpan(int32_t spanId, dw::IdList& out);

  // ---- span levels (match_span_height.cpp) ----
  // Fixes one item of the span (0 gradient, 1 start bottom level, 2 end bottom level, 3 start
  // covering, 4 end covering; a covering fixed against the ground of `glMode`) and re-derives
  // the others; any other item changes nothing. Runs in the caller's transaction.
  bool MatchSpanHeight(CObjectManager* store, int32_t spanId, int32_t item, int32_t glMode);

  // ---- depth and cover figures (depth_cover_figures.cpp) ----
  // The arguments as CSpanCaleEx::GetAveMaxDepth. A span that cannot be set up reports 2334, one
  // without a section 2415. A route's average (kind 0) is the plain mean of its span figures,
  // rounded by the calculation digits (rounding 0), the drawing digits (1) or not at all; every
  // other kind gives the largest span figure. A route without spans answers false.
  // Called by: the drawing page's depth and cover queries (drawing/page/page_queries.cpp), the
  // depth bands (drawing/bands/drawers/point_level_bands.cpp, drawing/bands/objects/belt_depth.cpp,
  // belt_dep_bands.cpp) and, for a route, the automatic layout (drawing/page/page_auto_layout.cpp).
  bool GetSpanDepth(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                    int32_t ground, double* result, int32_t sub);
  bool GetSpanCover(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                    int32_t ground, double* result, int32_t sub);
  bool GetSpanDepth2(CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                     int32_t ground, double* result, double* upperDepth, double* lowerDepth);
  bool GetRouteDepth(CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding, bool usePoints,
                     int32_t ground, double* result);
  bool GetRouteCover(CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding, bool usePoints,
                     int32_t ground, double* result);

  // ---- plan positions (plan_positions.cpp) ----
  // Plan points of a span: its ends, the point at a distance along it (along the arc for an arc
  // of "sprad"; ends outside 0 to the length), and that point with the two points a width to its
  // left and right (as x, y of the point, left, right). False for a span the store does not hold
  // or one without a plan position (empty "csx").
  bool get_spanuppos(CObjectManager* store, int32_t spanId, double& x, double& y);
  bool get_spanlowpos(CObjectManager* store, int32_t spanId, double& x, double& y);
  bool get_spandistpos(CObjectManager* store, int32_t spanId, double distance, double& x, double& y);
  bool get_spandisthigepos(CObjectManager* store, int32_t spanId, double distance, double width, double& x,
                           double& y, double& leftX, double& leftY, double& rightX, double& rightY);
  // 1 when the lateral lies right of the span's direction, else 0 (also on the line, and for a
  // span or lateral the store does not hold).
  int32_t get_latedir(CObjectManager* store, int32_t spanId, int32_t lateralId);
  // At a distance along a span of the last run's web: existing and planned ground, bottom
  // level, outer size, top and bottom wall and foundation. False without an earlier run.
  bool GetSpanPosinfo(int32_t spanId, double distance, double* oldGround, double* newGround, double* bottom,
                      double* outer, double* topWall, double* bottomWall, double* base);

  // ---- span selection (span_selection.cpp) ----
  // Appends to `out` (not emptied) the web's spans that meet the conditions: "qr_sp3" by their
  // covering range (">=" / ">" test the largest covering, "<=" / "<" the least), "qr_sp4" by
  // planned ground minus grade line at the start ("==", ">=", ">", "<=", "<", "!="). A condition
  // with an empty value, or an operator outside the table, holds; a span is selected only when
  // both conditions hold. Any other function selects nothing and answers true.
  bool GetCalcObjectByFunction(CObjectManager* store, int32_t webId, const std::wstring& function,
                               const std::wstring& operator1, const std::wstring& value1,
                               const std::wstring& operator2, const std::wstring& value2, dw::IdList& out,
                               int32_t outputMode, dw::IMessageOutput* output);

  // ---- change points at intervals and their station numbers (glchange_interval.cpp) ----
  // Creates change points of `type` every `interval` metres (above 0) along the routes in the
  // list's order, from each route's start or (direction non-zero) its end, carrying the rest of
  // an interval over a node into a connected route. Existing points of the type at a computed
  // place stay and restart the interval. Plan positions only with set_vpipeout or set_slave.
  // A failed set-up is reported and answers true with nothing created; a cancel, or an interval
  // that is not above 0, answers false.
  // Called by: CDocNetwork::AutoCreateGlChange (app/document/hx_doc_renumber.cpp), the command
  // of automatic change points (kCommandAutoGlChange, app/program/design_commands.cpp).
  bool CreateGlchangeInterval(CObjectManager* store, int32_t webId, const dw::IdList& routeIds, double interval,
                              int32_t type, int32_t direction, int32_t outputMode, dw::IMessageOutput* output);
  // Gives the change points along the routes the station numbers prefix + n + suffix from
  // `first`; a point whose number is fixed keeps it and uses up its n. The optional list gets a
  // header and one line per renumbered point (the caller's output chooses the encoding).
  // Called by: CDocNetwork::RenumberGlChange (app/document/hx_doc_renumber.cpp), the station
  // number transfer (kCommandRenumberGlChange, app/program/design_commands.cpp).
  bool GlchangeReNumber(CObjectManager* store, int32_t webId, const dw::IdList& routeIds, const wchar_t* prefix,
                        int32_t first, const wchar_t* suffix, int32_t direction, dw::ITextOutput* list,
                        int32_t outputMode, dw::IMessageOutput* output);

  // ---- dividing and connecting spans and routes (span_connection.cpp, route_connection.cpp) ----
  // Each reports in the caller's record (emptied first, even when refused) and its messages go
  // to the message pane. The engine opens no store transaction and keeps no undo: the caller
  // wraps each call in a store transaction and aborts it on false, since a refusal after the
  // first write leaves the store as far as the operation got. On true the caller deletes the
  // route lDelRouteID and the spans of lstDelSpan itself.
  //
  // Called by: CDocNetwork::DivideSpan, ConnectSpan, DivideRoute and ConnectRoute
  // (app/document/hx_doc_divide.cpp), which the route and span grids' Divide and Connect commands
  // run (app/grids/net_grid.cpp, app/grids/route_grid.cpp).
  //
  // Divides the span `distance` from its upper end into two at a new node (2565 unless the
  // distance lies strictly inside the span).
  bool DivideSpan(CObjectManager* store, int32_t spanId, double distance, _DIVUNIINFO* info);
  // Joins the first span of the list with the spans below it on its route, as many as the list
  // has further entries (the span below is followed afresh each time; of the further entries only
  // the last is read). Every entry, and each span below, must be a stored span of the same route
  // that no other route's span flows into at the joint (2315, 2568: refused before anything is
  // written). An empty list throws std::invalid_argument.
  bool ConnectSpan(CObjectManager* store, const dw::IdList& spanIds, _DIVUNIINFO* info);
  // Makes the route's spans from number `spanNo` on (2 to the span count, else 2562) a new route
  // into which the rest flows.
  bool DivideRoute(CObjectManager* store, int32_t routeId, int32_t spanNo, _DIVUNIINFO* info);
  // Takes over the route that the route flows into, when nothing else flows into it (2564).
  bool ConnectRoute(CObjectManager* store, int32_t routeId, _DIVUNIINFO* info);

  // ---- range data from rules (range_data.cpp) ----
  enum : int32_t { kRangeDone = 0, kRangeFailed = 1, kRangeCancelled = -1 };
  // Replaces the band texts of `textGroup` (mode 1 texts always, mode 0 texts when runMode is 0)
  // with texts made span by span from the rules of `ruleGroup`; the last output arguments as
  // InitError. kRangeFailed when a span cannot be figured or a text not created (texts made
  // before stay), kRangeCancelled when the run did not start or was cancelled. Deleted texts stay
  // deleted whatever the result: the caller wraps the call in a store transaction and aborts it
  // unless the result is kRangeDone (the engine opens none).
  // Called by: IRangeDataPorts::ScanAutoSetting (app/document/hx_doc_auto_range.cpp), the run of
  // an automatic range-data setting (Auto-setting Range Data).
  int32_t AutokukanScan(CObjectManager* store, int32_t webId, const wchar_t* ruleGroup, int32_t runMode,
                        const wchar_t* textGroup, int32_t outputMode, dw::IMessageOutput* output);

  // ---- retaining, timbering and foundation texts (band_texts.cpp) ----
  // One band text per span of the web: type 1 retaining, 2 timbering, 3 foundation by section,
  // 4 by covering; any other type visits the spans and creates nothing. False at the first
  // failure (reported) or a cancel; texts created before stay, so the caller wraps the call in a
  // store transaction and aborts it on false (the engine opens none).
  // Called by: the engine's tests only (solver/tests/editing_band_texts_test.cpp); no program
  // runs it.
  bool BeltStringScan(CObjectManager* store, int32_t webId, int32_t type);

  void set_vpipeout() noexcept { m_bVpipeOut = true; }
  void set_slave() noexcept { m_bSlave = true; }

 protected:
  // The division result record: RetInfoInit empties it, RetInfoChk leaves each created,
  // absorbed or merged object named only by the field that tells its fate.
  void RetInfoInit(_DIVUNIINFO* info);
  void RetInfoChk(_DIVUNIINFO* info);
  // The joint of one ConnectSpan step: the kept span takes the lower span's lower node, length
  // and area sets (2568 when they do not meet on one route).
  bool ConnectSpanObcp(int32_t keptSpanId, int32_t lowerSpanId, _DIVUNIINFO* info);
  // Merges the source span's area sets into the destination's by coefficient-set number: equal
  // numbers are summed, others copied into new sets (2381 when either has none, 2397).
  bool AreaMove(int32_t destinationSpanId, int32_t sourceSpanId, _DIVUNIINFO* info);
  bool init_kukandata(const wchar_t* textGroup, int32_t runMode, int32_t& textNumber);
  int32_t AutokukanScanMain(const wchar_t* ruleGroup, const wchar_t* textGroup, int32_t textNumber);

  // Starts a run on the web: InitCommon, InitError with the settings, then every loader in
  // order. On a failure of InitCommon or a loader, error 2533 is reported and false returned.
  // The caller holds the resource guard for its whole operation.
  bool BeginRun(CObjectManager* store, int32_t webId, const RunSettings& settings);
  CProSimCommon& GetCommon() noexcept { return *m_pCommon; }
  CSpanCaleEx& GetSpanObject() noexcept { return m_span; }

  void InitProgress(int32_t total);
  bool StepProgress();

  // Set-up of the change-point operations: false (after its report) when nothing may be done.
  bool BeginGlchangeRun(CObjectManager* store, int32_t webId, int32_t outputMode, dw::IMessageOutput* output);
  // Divides the pressure pipes of the current run's web at their planned change points (when
  // the web's "divconveyflg" is set; routes with a fixed span count are left alone): a span
  // whose pressure section is fixed and whose lower level and cover are free becomes one piece
  // per stretch between the points, the new nodes taking the points' ground levels. Points at
  // the start, at or past the end, or behind an earlier point are passed over. The divided
  // points leave the loaded change points. False when a route, span or set-up fails.
  bool DivideSpanAtGl();
  bool SeekCover(dw::IdList& out, const std::wstring& operator1, const std::wstring& value1,
                 const std::wstring& operator2, const std::wstring& value2);
  bool SeekMwater(dw::IdList& out, const std::wstring& operator1, const std::wstring& value1,
                  const std::wstring& operator2, const std::wstring& value2);

  double GetUpperLowestTop() const noexcept { return m_dUpperLowestTop; }
  void SetUpperLowestTop(double v) noexcept { m_dUpperLowestTop = v; }
  double GetUpperLowestBottom() const noexcept { return m_dUpperLowestBottom; }
  void SetUpperLowestBottom(double v) noexcept { m_dUpperLowestBottom = v; }
  double GetUpperLowestPipesGradient() const noexcept { return m_dUpperLowestPipesGradient; }
  void SetUpperLowestPipesGradient(double v) noexcept { m_dUpperLowestPipesGradient = v; }
  double GetUpperJointHeight() const noexcept { return m_dUpperJointHeight; }
  void SetUpperJointHeight(double v) noexcept { m_dUpperJointHeight = v; }
  double GetUpperSmallestGradient() const noexcept { return m_dUpperSmallestGradient; }
  void SetUpperSmallestGradient(double v) noexcept { m_dUpperSmallestGradient = v; }
  int32_t GetLowestUpperType() const noexcept { return m_nLowestUpperType; }
  void SetLowestUpperType(int32_t v) noexcept { m_nLowestUpperType = v; }
  bool IsVpipeOut() const noexcept { return m_bVpipeOut; }
  bool IsSlave() const noexcept { return m_bSlave; }

  // ---- the preparatory scan and the drawing's regulation (web_regulation.cpp) ----
 public:
  // Results of CalcScan.
  enum : int32_t { kScanDone = 0, kScanFailed = 1, kScanCancelled = 255 };
  // Prepares the web for design inside the caller's transaction: clears every span's flow
  // results, divides pressure pipes at their planned change points, then visits the spans
  // upstream first (a span only after every span flowing into it) and, for each span designed
  // by minimum covering, gathers what the spans above impose and resets its tallies. Records
  // written stay whatever the result; the upper conditions left are those of the last span
  // treated. The arguments after the log path as InitError.
  // Called by: the engine's tests only (solver/tests/editing_calc_scan_test.cpp); no program
  // runs it.
  int32_t CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logPath, const bool* displaySwitches,
                   const bool* breakSwitches, int32_t outputMode, dw::IMessageOutput* output);
  // Loads the web's attached objects for the per-span lists the drawing asks for; false, without
  // a report of its own, at the first step that fails.
  bool WebDataRegulation(CObjectManager* store, int32_t webId);

 protected:
  int32_t CalcScanMain();
  bool ClearSpandata();
  // The upper conditions of the span bound to the span object. An incoming span without a
  // section is reported (2415) and stops it: its inner height and joining height are unknown.
  bool SetUpperCond();
  bool DesignShallow();

 private:
  bool HasRun() const noexcept { return m_pCommon->GetObjectManager() != nullptr && m_pCommon->GetCalcWebID() != 0; }
  // The start of an editing operation on a web: messages without a log, InitCommon and, for the
  // operations that read ground levels or figures, the change points (of the route `pointsOf`
  // alone when it is not 0). False, without a report, when any of them fails.
  enum class Points { None, Load };
  bool BeginEdit(CObjectManager* store, int32_t webId, Points points, int32_t pointsOf = 0,
                 int32_t outputMode = CProSimCommon::kToMessagePane, dw::IMessageOutput* output = nullptr);
  // The checks of ConnectSpan's steps before it writes anything.
  bool CheckConnectSpan(CObjectManager* store, const dw::IdList& spanIds);
  // The start of a query on a web: InitCommon, a silent message channel, the change points.
  bool BeginQuery(CObjectManager* store, int32_t webId);
  // Binds a query's span object; reports 2334 or 2415 on failure.
  bool BindQuerySpan(CSpanCaleEx& span, int32_t routeId, int32_t spanId);
  bool SpanFigure(bool cover, CObjectManager* store, int32_t spanId, int32_t kind, int32_t rounding, bool usePoints,
                  int32_t ground, double* result, int32_t sub, CSpanCaleEx* bound);
  bool RouteFigure(bool cover, CObjectManager* store, int32_t routeId, int32_t kind, int32_t rounding, bool usePoints,
                   int32_t ground, double* result);

  std::unique_ptr<CProSimCommon> m_pCommon;
  std::unique_ptr<dw::IProgress> m_pProgress;
  int32_t m_nProgressTotal = 0;
  int32_t m_nProgressPos = 0;
  CSpanCaleEx m_span;
  bool m_bVpipeOut = false;
  bool m_bSlave = false;
  double m_dUpperLowestTop = 0.0;
  double m_dUpperLowestBottom = 0.0;
  double m_dUpperLowestPipesGradient = 0.0;
  double m_dUpperJointHeight = 0.0;
  double m_dUpperSmallestGradient = 0.0;
  int32_t m_nLowestUpperType = 0;
};
