#pragma once
// The row code that the page's layout operations and the older layout class share: the paper
// frame of a format, the connection test of a row, the pass that cuts routes into rows and
// pages, the re-flow of rows with page breaks, the position update of the rows of a page and
// the check of a page range. The callers differ only in how they report (LayoutMessages) and in
// a few switches (the option structures below).
//
// Nothing here opens a store transaction or writes a layout record; rows are the caller's
// array, which these routines edit in place.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/entities/layout_dat.h"
#include "keeper/store/store_types.h"
#include "records/base/attribute_map.h"

class CObjectManager;
class CDrawformdat;
class CSpan;

namespace dw::drawing {

using LayoutRows = std::vector<std::unique_ptr<CProfileLayoutDat>>;

// How a layout operation shows its messages: by id alone, or by id with its formatted text.
class LayoutMessages {
 public:
  virtual ~LayoutMessages() = default;
  virtual void Report(uint32_t id) = 0;
  virtual void ReportText(uint32_t id, const std::wstring& text) = 0;
};

// The profile areas of a layout group as they stand, put back by Restore: the automatic layout
// is asked over areas its dialog has just stored, and a layout that fails leaves them as they
// were (areas made since are removed, changed ones get their values back, removed ones come
// again), so that the next run does not lay the same stretch out twice.
class ProfileAreaSnapshot {
 public:
  ProfileAreaSnapshot(CObjectManager& store, int32_t groupId);
  void Restore();

 private:
  CObjectManager& m_store;
  int32_t m_groupId;
  std::vector<std::pair<int32_t, dw::CAttributeMap>> m_areas;
};

// The project key of the format file of a web's disposal type ("drawforms" ... "drawformvv").
const wchar_t* FormKeyOfDisposal(int32_t disposal);
// Reads a format file in place of the store's format records (they are removed first, also
// when the read fails); the store's file header stays as it was. False when the file cannot
// be read.
bool ReplaceFormatFromFile(CObjectManager& store, const std::wstring& path);

// The horizontal room of a page, from the first format record of the store (missing keys 0).
struct PaperFrame {
  double left = 0;       // x where the first row of a page starts (mm)
  double right = 0;      // no row may reach beyond it (mm)
  double rowGap = 0;     // room between two rows of one page (mm)
  double xScale = 0;     // "dfdxacale"
  double datumGap = 0;   // "dlglgap" (m)
  bool datumStep = false;  // "lvlmkstep": datum heights lowered to multiples of 5 m

  static PaperFrame Of(const CDrawformdat& format);
  // "splength" * 1000 / "dfdxacale" (mm).
  double DrawnLength(const CSpan& span) const;
  // The datum height rule of a row on one span's "newgl".
  double DatumHeight(double newGl) const;
};

// The spans of a row in drawing order: for direction 0 from the start span down to the end
// span, otherwise from the start span up to the end span. False when the other end is not met
// below the upstream end (the spans walked are still listed).
bool RowSpans(const CObjectManager& store, uint32_t startSpan, uint32_t endSpan, int dir,
              std::vector<const CSpan*>& spans);

// The connection test of a row: 1 when the end span lies on the flow path below the upstream end
// (or both are one span). A missing span gives 184 when reportMissing, else nothing; spans that
// do not connect give 104 naming both ends by route number, " - " and the span's "order".
int CheckRowLink(const CObjectManager& store, uint32_t startSpan, uint32_t endSpan, int dir, bool reportMissing,
                 LayoutMessages& messages);

// The routes of a profile area before they are ordered: start route 0 all routes of the web;
// end route 0 the routes upstream of the start route (not itself); equal routes that route;
// otherwise the end route down to the start route. 0, or the id of the failure's message (182
// web routes not listed, 181 no chain from the end to the start route).
uint32_t GatherAreaRoutes(const CObjectManager& store, int32_t webId, int32_t startRoute, int32_t endRoute,
                          dw::IdList& routes);
// The flow path of the check layout, unordered: route 0 every route of the web; otherwise the
// upper end of the longest chain upstream of the route (the route itself when none lies
// upstream) and every route below it. 0, or 182.
uint32_t GatherCheckPath(const CObjectManager& store, int32_t webId, int32_t routeId, dw::IdList& routes);
// SortRouteMaxExtendUpper for direction 0, SortRouteMaxExtendLower otherwise.
bool OrderRoutes(const CObjectManager& store, int dir, const dw::IdList& routes, dw::IdList& ordered);

// The running state of an automatic layout: cursor, page, order and the row in progress. Rows
// are appended to the given array as they are closed.
class LayoutPass {
 public:
  LayoutPass(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, uint32_t group, int dir,
             int startPage, int startOrder, LayoutMessages* messages);

  // The whole length of a route's spans (m); the caller measures it once per route.
  void SetRouteLength(double metres) { m_routeLength = metres; }
  // Before the first kept span of a route: starts a page for an area's first route, goes on
  // with the row when the route continues the previous one, else opens the next row (new page
  // when the gap or, with keepWhole, the whole route does not fit). False when a row cannot be
  // closed (103 given when messages are given).
  bool BeginRoute(const CSpan& firstSpan, uint32_t routeId, bool keepWhole);
  // Lays one span out, breaking the page when the room is used up.
  bool AddSpan(const CSpan& span);
  // A new area: the next route opens a new page.
  void BeginArea() { m_previousSpan = nullptr, m_previousRoute = 0; }
  // Closes the row in progress (also when it holds no span: then 103 and false).
  bool Finish() { return CloseRow(); }

  // The span whose rows' pages are asked for (the check layout's route): its route.
  void WatchRoute(uint32_t routeId) { m_watchRoute = routeId; }
  // The page of the first closed row holding a span of the watched route; 0 when none.
  int WatchedPage() const { return m_watchedPage; }

 private:
  bool CloseRow();
  void NewPage() { ++m_page, m_cursor = m_frame.left; }

  const CObjectManager& m_store;
  PaperFrame m_frame;
  LayoutRows& m_rows;
  uint32_t m_group;
  int m_dir;
  int m_startPage;
  LayoutMessages* m_messages;
  double m_cursor;
  int m_page;
  int m_order;
  double m_routeLength = 0;
  const CSpan* m_previousSpan = nullptr;
  uint32_t m_previousRoute = 0;
  // The row in progress.
  uint32_t m_rowStart = 0, m_rowEnd = 0;
  double m_rowPosition = 0, m_rowLength = 0, m_rowDatum = 0;
  // The running distance (m) the row in progress starts at and the length of its spans; the
  // distance the last closed row ended at, and its last span, which a row carrying the same
  // flow path on (the next page, or the next route joined to it) starts from.
  double m_rowAddDist = 0, m_rowMetres = 0;
  double m_closedEndDist = 0;
  const CSpan* m_closedEndSpan = nullptr;
  bool m_rowWatched = false;
  uint32_t m_watchRoute = 0;
  int m_watchedPage = 0;
  // The closed rows' span numbers, the routes listed once for the pass.
  CRouteSpanNumbers m_numbers;
};

// Switches of a re-flow.
struct ReflowOptions {
  int firstPage = 1, lastPage = 1;
  bool keepRoutesWhole = false;
  // The older class: every row re-flowed from page 1, no marks and no renumbering pass.
  bool allRows = false;
  // A row with a fixed datum keeps its datum height (the page's operations).
  bool keepFixedDatum = true;
  // The page reports a failed derived-data fill of a split row with 103; the older class fails
  // silently.
  bool report103 = true;
  // The page reports a missing span of a row with 184.
  bool reportMissingSpan = true;
};

// Re-flows the rows (sorted by order) with page breaks, splitting a row that no longer fits.
// True on success. Work marks are cleared on every way out.
bool ReflowRows(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, const ReflowOptions& options,
                LayoutMessages& messages);

// Recomputes positions, lengths and datum heights of the rows on each page of the range without
// moving any row to another page. A row of page below 1 is reported with 106 (its 0-based
// index) on every page of the range; a failed connection test fails at once.
bool PositionPages(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, int firstPage,
                   int lastPage, bool keepFixedDatum, bool reportMissingSpan, LayoutMessages& messages);

// Checks each page of the range: page set (106), rows connected (104/184, passed over), rows of
// one tier not overlapping (107 with the 0-based index), rows inside the paper (108 with the
// page). Lengths and end positions are written back. stopAtExcess: the first page beyond the
// paper ends the check with false; otherwise every page is checked. True when every page lay
// inside the paper.
bool CheckPages(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, int firstPage, int lastPage,
                bool stopAtExcess, bool reportMissingSpan, LayoutMessages& messages);

}  // namespace dw::drawing
