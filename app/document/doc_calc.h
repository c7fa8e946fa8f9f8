#pragma once
// CDocCalc: the longitudinal-design calculation over the store — the run and its results, the
// span profile figures and clearances the grids show, the ground levels derived along the
// routes and the rows of the design-parameter dialogs. The document holds one
// (CHxDoc::Calc()).
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_area.h"
#include "app/document/hx_doc.h"
#include "app/document/hx_doc_calc_ports.h"

namespace dw::doc {

// Derived figures of a span for the profile grid; see CDocCalc::GetSpanProfileValues.
struct stSPANPROFILEVALUES {
  double unused = 0;          // not set by the query
  double dropToLower = 0;     // "lowercentinv" minus the lower span's "uppercentinv"
  double mwgradient = 0;      // hydraulic gradeline, only when it was calculated for the span
  double mwhigh = 0;
  double mwlow = 0;
  double upcovernew = 0;
  double lowcovernew = 0;
  double upcoverold = 0;
  double lowcoverold = 0;
  double upDepthNew = 0;      // planned ground down to the underside of the pipe base, upstream
  double lowDepthNew = 0;     // the same downstream
  double upDepthOld = 0;      // existing ground down to the underside of the pipe base, upstream
  double lowDepthOld = 0;     // the same downstream
};

class CDocCalc : public CDocArea {
 public:
  explicit CDocCalc(CHxDoc& doc) : CDocArea(doc) {}

  // ---- span profile figures, clearance, longest upstream chain (hx_doc_calc_profile.cpp) ----
  // Read-only. The record is written all at once on success and left all zeros on failure
  // (no span, route or section, or no downstream ground level).
  bool GetSpanProfileValues(int32_t spanId, stSPANPROFILEVALUES& values) const;
  // Clearance between the span's pipe and a crossing (flag true) or house connection; 0 first.
  bool GetClearance(int32_t spanId, int32_t otherId, bool crossing, double& clearance) const;
  // The longest chain of routes upstream of the span's route: its pipe length (the span's own
  // route not counted) and its route ids from that route up, appended. Of equal lengths the
  // chain started later wins. False, length 0, when no chain is longer than 0 or the routes
  // loop (a damaged file); `loopRouteId` then names a route met twice, else it is set to 0.
  bool GetLongestFlowPath(int32_t spanId, double& length, IdList& routeIds, int32_t* loopRouteId = nullptr) const;
  // The other cover of the same end when one is typed: the planned cover minus (planned -
  // existing ground), and back. Downstream, the ground levels are the lower span's, else the
  // lower manhole's; with neither the difference is 0.
  static double CalcUpCoverOldFromNew(const CSpan& span);
  static double CalcUpCoverNewFromOld(const CSpan& span);
  double CalcLowCoverOldFromNew(const CSpan& span) const;
  double CalcLowCoverNewFromOld(const CSpan& span) const;
  // The section's dimensions by name; false when the section is unknown.
  bool GetPipeInfo(const std::wstring& name, double* height, double* width, double* topWall, double* bottomWall,
                   double* base, std::wstring& kind) const;
  // The bottom of the crossing span's pipe where it crosses the carrier span, from the
  // crossing span's own position record in the web; false when there is none, the section is
  // unknown or the crossing span has no length.
  bool GetCrossingPipeBottom(int32_t webId, int32_t spanId, int32_t carrierSpanId, double& height) const;
  // "ipinhi" and "ipinv" of every position of the web where a span crosses another span.
  void UpdateIntPosLevels(int32_t webId);
  // Rounded up to a multiple of 0.001; within 1e-7 above a multiple stays at it.
  static double RoundUpThousandth(double value);

  // ---- the longitudinal-design calculation and its results (hx_doc_calc.cpp) ----
  void SetCalcDialogs(ICalcDialogs* dialogs) noexcept { m_pCalcDialogs = dialogs; }
  // An empty factory puts the document's own engine back.
  void SetCalcEngineFactory(CalcEngineFactory factory) { m_calcEngineFactory = std::move(factory); }
  // Mode 0 the forward design of the current web, 1 the reverse (pipe-bottom) calculation. The
  // outcome is stamped into the web record ("wbcalsta" and the last run's version, date, time).
  void CalcProfile(int32_t mode);
  // Message 0x534 to the main frame, then to every view.
  void NotifyCalculated();
  // Stamps the display order of the current web and sends one hint per object the run touched.
  void ApplyCalcResult(const CCalcResultIds& results);
  // The stepped-junction design of the current web after its dialog; false when nothing ran.
  bool SetSteppedJunction();

  // ---- ground levels and derived positions (hx_doc_calc_levels.cpp) ----
  bool InterpolateGroundLevel(const IdList& routeIds);
  // The engine re-derives the span's levels after the edit; the other checks follow.
  int32_t MatchSpanHeight(const void* sender, CHxSpan& span, int32_t item, int32_t glMode);
  void UpdateGlChangeXY(int32_t glChangeId);

  // ---- rows of the design-parameter dialogs (hx_doc_calc_params.cpp) ----
  // Rows and record copies handed out belong to the caller; the Set operations free the rows
  // and copies they are given and empty the list. Row ids: above 0 an existing record, below 0
  // a new row, 0 a deleted one (its copy names the record).
  bool GetSubSectData(int32_t webId, CSubSectData& data) const;
  bool SetSubSectData(int32_t webId, std::list<CSubSectDataRec*>& rows);
  bool GetSpanDivData(int32_t webId, CSpanDivData& data) const;
  bool SetSpanDivData(int32_t webId, std::list<CSpanDivDataRec*>& rows);
  void SortSubSecRecIds(IdList& ids) const;
  void SortDivideSpanRecIds(IdList& ids) const;
  bool GetAidData(int32_t webId, CHxAidData& data) const;
  // The rows hold the stored spans.
  bool GetMinCoverDataList(int32_t webId, std::vector<std::unique_ptr<CHxMinCoverData>>& rows) const;
  // The names of the web's calculation styles, each ended by a line feed; false when none.
  bool GetCalcStyleNameList(int32_t webId, std::wstring& names) const;
  // Copies of the web's spans, route by route from upstream, appended.
  bool GetWebSpanCopies(int32_t webId, std::vector<std::unique_ptr<CSpan>>& spans) const;
  // One row per route; the rows borrow span copies that `spans` owns. A span whose style is no
  // longer among the web's gets the first one at once (stored and copy); with no style at all
  // the styles stay as they are.
  bool GetRouteCalcDataList(int32_t webId, std::vector<std::unique_ptr<CHxRouteCalcData>>& rows,
                            std::vector<std::unique_ptr<CSpan>>& spans);
  void SetRouteCalcDataList(const std::vector<std::unique_ptr<CHxRouteCalcData>>& rows);
  void WriteRouteCalcSpan(const CHxRouteCalcData& row, const CSpan& span, int32_t oldGlMode);
  // All rows by route number (the first of equal numbers kept), and the start rows numbered 1..
  bool GetMvWaterList(int32_t webId, std::map<std::wstring, CHxMvWater>& all,
                      std::vector<std::unique_ptr<CHxMvWater>>& starts) const;

 private:
  std::unique_ptr<ICalcEngine> MakeCalcEngine() const;

  ICalcDialogs* m_pCalcDialogs = nullptr;
  CalcEngineFactory m_calcEngineFactory;
};

}  // namespace dw::doc
