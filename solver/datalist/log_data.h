#pragma once
// CLogData: the calculation data list of one web, a comma-separated listing of its data and
// results (routes, spans, design results, manholes, areas, calculation parameters, attached
// objects, inflows and outflows, coefficient sets, the section and manhole catalogues, layouts,
// band texts and inserted figures) for people and spreadsheets; nothing reads it back.
//
// The caller constructs one, turns on the blocks it wants, calls WriteList once and destroys
// it. The file is code page 932 text, "," after the fields, CR LF written explicitly, nothing
// quoted: a comma inside a text value shifts the later fields of its line. It goes to a
// temporary file beside the target and replaces the target only when complete, so a list that
// fails leaves an earlier file as it was.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/kinds/record_classes.h"

class CObjectManager;

namespace dw {
class CAtomicFile;
namespace solver {
class CRouteCache;
struct SpanFigures;
}  // namespace solver
}  // namespace dw

class CLogData {
 public:
  CLogData();
  virtual ~CLogData();
  CLogData(const CLogData&) = delete;
  CLogData& operator=(const CLogData&) = delete;

  // Block switches: each turns one block on; nothing turns one off.
  void SetRouteOut() { m_route = true; }
  void SetSpanOut() { m_span = true; }
  void SetCalcOut() { m_calc = true; }
  void SetNodeOut() { m_node = true; }
  void SetAreaOut() { m_area = true; }
  void SetParameterOut() { m_parameter = true; }
  void SetGlchangeOut() { m_glchange = true; }
  void SetIntersOut() { m_inters = true; }
  void SetLateralOut() { m_lateral = true; }
  void SetMasuOut() { m_masu = true; }
  void SetAreainqOut() { m_areainq = true; }
  void SetAreaoutqOut() { m_areaoutq = true; }
  void SetFixinqOut() { m_fixinq = true; }
  void SetIcpinqOut() { m_icpinq = true; }
  void SetMountinqOut() { m_mountinq = true; }
  void SetOutqOut() { m_outq = true; }
  void SetRatiosetOut() { m_ratioset = true; }
  void SetDrawLayoutOut() { m_drawLayout = true; }
  void SetSheetLayoutOut() { m_sheetLayout = true; }
  void SetVolcLayoutOut() { m_volcLayout = true; }
  void SetDltextLayoutOut() { m_dltext = true; }
  void SetPipedatOut() { m_pipedat = true; }
  void SetMholedatOut() { m_mholedat = true; }
  void SetSpdxfin() { m_spdxfin = true; }
  // All blocks route by route instead of one table per kind.
  void EachRouteOut() { m_eachRoute = true; }
  // Writes the headings (they are left out until this is called).
  void HeaderOut() { m_headerOff = false; }
  // X and Y of every manhole line.
  void XRPout() { m_xrp = true; }
  // 13 decimals in every decimal column.
  void RoundOut() { m_fullPrecision = true; }

  // Writes the list of the web to the path. 1 when written, and when the path is empty (nothing
  // is written); 0 when the web has no sheet-digit record (no file, no message), when the file
  // can't be made or written (a message; an earlier file stays as it was), or when a
  // route-by-route list stops at a route it can't list (a message naming the route; nothing is
  // saved).
  int WriteList(CObjectManager* store, const std::wstring& path, int32_t webId);

 private:
  int WriteListEach();
  int WriteListOnRoot();
  void WriteWholeWebBlocks();
  const CSheetfig* GetSheetfig() const;
  bool ListRoutes(std::vector<int32_t>& routes) const;
  bool HeadingDue(int32_t index) const { return !m_headerOff && (index == 1 || m_eachRoute); }

  // The route, its number and its spans in flow order; false when the spans can't be listed.
  bool RouteSpans(int32_t routeId, const std::vector<int32_t>*& spans);
  // The calculation figures of a span, set up on first use and kept for the whole list; null
  // (after the message 2334) when the span can't be set up.
  const dw::solver::SpanFigures* Figures(int32_t spanId, bool report = true);
  std::wstring RouteNum(int32_t routeId) const;
  // The ids of the web's spans whose lower node is the span's upper node (store order).
  std::vector<int32_t> InflowSpans(int32_t spanId);
  std::vector<int32_t> SpansAtNode(int32_t nodeId);

  // Route, span, design-result and manhole blocks.
  int PutRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutSpanInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutCalcsInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutHoleInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  void PutTerminalHole(int32_t lastSpanId, const CSheetfig* fig);

  // Area, calculation-parameter and attached-object blocks.
  int PutArea(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutRootAttr(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutGroundInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutObstacleInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutLateralInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutMasuInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  // Calls `each` with the figures of each span of the route in flow order; 0 when the spans
  // can't be listed or a span can't be set up (after the message).
  int EachSpanOfRoute(int32_t routeId,
                      const std::function<void(const dw::solver::SpanFigures&, const std::wstring&)>& each);
  int PutGround(const CGlChange* point, const CSheetfig* fig, const std::wstring& routeNum);
  int PutObstacle(const CIntPos* point, const CPipeObject* crossing, const CSheetfig* fig,
                  const std::wstring& routeNum);
  int PutLateral(const CLateral* lateral, const CSheetfig* fig, const std::wstring& routeNum);
  int PutMasu(const CLaunit* unit, const CSheetfig* fig);
  int PutMasu(const CLateral* lateral, const CLaunit* unit, const CSheetfig* fig, const std::wstring& routeNum);
  void PutMasuTail(const CLaunit* unit, const CSheetfig* fig);
  // Invert, planned and existing ground at a point of the span; false when the span is 0 or
  // can't be set up.
  bool PointFigures(int32_t spanId, uint32_t pointId, double distance, double& invert, double& newGl,
                    double& oldGl, bool& section, double& crown);

  // Inflow, outflow and coefficient-set blocks.
  int PutFinArea(const CAreaInq* inflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutFoutArea(const CAreaOutq* outflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutFinVol(const CFixInq* inflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutIcpinVol(const CIcpInq* inflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutFinHill(const CMountInq* inflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutFoutVol(const COutq* outflow, const CSheetfig* fig, const std::wstring& routeNum);
  int PutFinAreaInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutFinVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutIcpinVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutFinHillInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutFoutAreaInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutFoutVolInRoot(int32_t routeId, const CSheetfig* fig, int32_t index);
  int PutRatioSet();

  // Catalogue blocks.
  int PutPipe();
  int PutCbox();
  int PutObox();
  int PutUbox();
  int PutEgg();
  int PutMhole(const CSheetfig* fig);

  // Layout, band-text and figure blocks.
  int PutDrawLayout();
  int PutSheetLayout();
  int PutVolcLayout();
  void PutPageRanges(bool ledger);
  int PutBelttx();
  int PutSpdxfin();

  // Field writers: each writes its text in code page 932, then "," when sep is non-zero.
  int PutHeader(uint32_t id);
  int PutRouteNo(const wchar_t* text, int sep);
  int PutLineNo(int32_t n);
  int WriteInt(int32_t value, int sep);
  int WriteDouble(double value, int sep, int32_t digits);
  int WriteString(const wchar_t* text, int sep);
  int WriteString(const std::wstring& text, int sep) { return WriteString(text.c_str(), sep); }
  int WriteString(uint32_t id, int sep);
  int Write(const wchar_t* text);
  int OnEndOfLine();
  void WriteBytes(const char* bytes, size_t size);
  void Empty(int32_t count);  // that many empty fields

  CObjectManager* m_store = nullptr;
  int32_t m_webId = 0;
  int32_t m_projectId = 0;
  bool m_rural = false;
  int32_t m_areaSetFlag = 0;
  dw::CAtomicFile* m_file = nullptr;

  bool m_route = false, m_span = false, m_calc = false, m_node = false, m_area = false, m_parameter = false;
  bool m_glchange = false, m_inters = false, m_lateral = false, m_masu = false, m_areainq = false;
  bool m_areaoutq = false, m_fixinq = false, m_icpinq = false, m_mountinq = false, m_outq = false;
  bool m_ratioset = false, m_drawLayout = false, m_sheetLayout = false, m_volcLayout = false, m_dltext = false;
  bool m_pipedat = false, m_mholedat = false, m_spdxfin = false;
  bool m_eachRoute = false;
  bool m_headerOff = true;
  bool m_xrp = false;
  bool m_fullPrecision = false;
  bool m_stopped = false;  // a route-by-route list ended at a route
  // The message for the first value that is not a finite number (its line and its column's
  // heading), empty while none: the value is left empty and the list is not kept.
  std::wstring m_notFiniteAt;
  uint32_t m_lastHeading = 0;  // the heading written last
  int32_t m_lineNumber = 0;    // lines ended so far
  int32_t m_fieldIndex = 0;    // fields ended so far on this line

  // What one list reads once: the store's route orders and related-record index, and each
  // span's figures.
  std::unique_ptr<dw::solver::CRouteCache> m_cache;
  std::unordered_map<int32_t, std::unique_ptr<dw::solver::SpanFigures>> m_figures;
  std::unordered_map<int32_t, std::vector<int32_t>> m_spansEndingAt;  // web's spans by lower node
  bool m_spansEndingAtBuilt = false;
};
