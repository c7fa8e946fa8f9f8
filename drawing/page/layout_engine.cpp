#include "drawing/page/layout_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/numeric/compare.h"
#include "drawing/drawing_module.h"
#include "keeper/store/object_manager.h"

namespace dw::drawing {

namespace {

constexpr double kTolerance = 1e-5;

// Work marks of a re-flow in the rows' edit-mode field.
constexpr auto kUntouched = static_cast<CProfileLayoutDat::EDITMODE>(0);
constexpr auto kLaidOut = static_cast<CProfileLayoutDat::EDITMODE>(1);
constexpr auto kInserted = static_cast<CProfileLayoutDat::EDITMODE>(2);

// Clears the marks of every row when a re-flow ends, however it ends: a mark left set would
// exempt its row from the stop test of a later run.
class MarkReset {
 public:
  explicit MarkReset(LayoutRows& rows) : m_rows(rows) {}
  ~MarkReset() {
    for (auto& row : m_rows)
      if (row) row->SetEditMode(kUntouched);
  }
  MarkReset(const MarkReset&) = delete;
  MarkReset& operator=(const MarkReset&) = delete;

 private:
  LayoutRows& m_rows;
};

// The upstream end of a row: the start span for direction 0, the end span otherwise.
uint32_t UpstreamEnd(const CProfileLayoutDat& row) {
  return row.GetDir() == 0 ? row.GetSTSpanID() : row.GetEndSpanID();
}

double UpstreamGround(const CObjectManager& store, const CProfileLayoutDat& row) {
  const CSpan* span = store.GetSpanObjectOriginal(static_cast<int32_t>(UpstreamEnd(row)));
  return span ? span->GetSubAttributeDouble(L"newgl", 0) : 0;
}

// Sum of the drawn lengths from the row's upstream end to its other end (or the end of the
// flow path when that end is not met).
double RowDrawnLength(const CObjectManager& store, const PaperFrame& frame, const CProfileLayoutDat& row) {
  std::vector<const CSpan*> spans;
  const bool forward = row.GetDir() == 0;
  RowSpans(store, forward ? row.GetSTSpanID() : row.GetEndSpanID(), forward ? row.GetEndSpanID() : row.GetSTSpanID(),
           0, spans);
  double length = 0;
  for (const CSpan* span : spans) length += frame.DrawnLength(*span);
  return length;
}

double RouteLengthMm(const CObjectManager& store, const PaperFrame& frame, uint32_t routeId) {
  dw::IdList ids;
  double length = 0;
  if (store.GetSpanIdList(static_cast<int32_t>(routeId), ids))
    for (int32_t id : ids)
      if (const CSpan* span = store.GetSpanObjectOriginal(id)) length += frame.DrawnLength(*span);
  return length;
}

// True when `next` carries the flow path on from `last` in the drawing direction: downstream
// from last's lower node (direction 0), upstream from its upper node (direction 1).
bool FollowsOn(const CSpan& last, const CSpan& next, int dir) {
  return dir == 0 ? last.GetLowerNodeId() == next.GetUpperNodeId() : last.GetUpperNodeId() == next.GetLowerNodeId();
}

std::wstring SpanLabel(const CObjectManager& store, const CSpan& span) {
  const CRoute* route = store.GetRouteObjectOriginal(static_cast<int32_t>(span.GetRouteId()));
  return (route ? route->GetSubAttribute(L"routenum") : std::wstring()) + L" - " + span.GetSubAttribute(L"order");
}

// The row at the index when it lies on the page; a row without a page is reported with 106 (its
// index as the line) and, like a null entry or a row of another page, gives null.
CProfileLayoutDat* RowOfPage(LayoutRows& rows, size_t index, int page, LayoutMessages& messages) {
  CProfileLayoutDat* row = rows[index].get();
  if (row == nullptr) return nullptr;
  if (row->GetPage() < 1) {
    messages.ReportText(106, ReplaceArguments(LoadDrawingString(106), {std::to_wstring(index)}));
    return nullptr;
  }
  return row->GetPage() == page ? row : nullptr;
}

// The indexes of the rows page by page, each page's in the rows' order, for a walk of pages
// that looks at each page's own rows instead of every row at every page (a whole city's layout
// has thousands of both). Null when a row has no page: the walk then goes over every row at
// each page, as it tells such a row at each page (106).
class CRowsByPage {
 public:
  explicit CRowsByPage(const LayoutRows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const CProfileLayoutDat* row = rows[i].get();
      if (row == nullptr) continue;
      if (row->GetPage() < 1) {
        m_every.resize(rows.size());
        for (size_t k = 0; k < rows.size(); ++k) m_every[k] = k;
        m_byPage.clear();
        m_indexed = false;
        return;
      }
      m_byPage[row->GetPage()].push_back(i);
    }
  }
  // The indexes to look at for the page.
  const std::vector<size_t>& Of(int page) const {
    if (!m_indexed) return m_every;
    const auto found = m_byPage.find(page);
    return found != m_byPage.end() ? found->second : m_none;
  }

 private:
  std::unordered_map<int, std::vector<size_t>> m_byPage;
  std::vector<size_t> m_every;
  const std::vector<size_t> m_none;
  bool m_indexed = true;
};

}  // namespace

PaperFrame PaperFrame::Of(const CDrawformdat& format) {
  auto value = [&](const wchar_t* key) { return format.GetSubAttributeDouble(key, 0); };
  PaperFrame frame;
  frame.left = value(L"belttlwid") + value(L"beltlgap") + value(L"beltmrgwid") + value(L"beltdatlgap");
  frame.right = value(L"dfdpaperwidth") - (value(L"beltrgap") + value(L"beltdatrgap"));
  frame.rowGap = value(L"profilegap");
  frame.xScale = value(L"dfdxacale");
  frame.datumGap = value(L"dlglgap");
  frame.datumStep = format.GetSubAttributeInt(L"lvlmkstep", 0) != 0;
  return frame;
}

double PaperFrame::DrawnLength(const CSpan& span) const {
  return span.GetSubAttributeDouble(L"splength", 0) * 1000 / xScale;
}

double PaperFrame::DatumHeight(double newGl) const {
  const auto n = static_cast<int>(std::trunc(newGl - datumGap));
  if (!datumStep) return n;
  // Multiples of 5 below: a whole negative multiple goes one step further (-5 gives -10).
  return 5.0 * (n / 5 - (n < 0 ? 1 : 0));
}

bool RowSpans(const CObjectManager& store, uint32_t startSpan, uint32_t endSpan, int dir,
              std::vector<const CSpan*>& spans) {
  spans.clear();
  const int32_t upper = static_cast<int32_t>(dir == 0 ? startSpan : endSpan);
  const int32_t lower = static_cast<int32_t>(dir == 0 ? endSpan : startSpan);
  std::unordered_set<int32_t> seen;
  int32_t id = upper;
  for (;;) {
    const CSpan* span = store.GetSpanObjectOriginal(id);
    // A chain that comes back to a span has looped on itself.
    if (span == nullptr || !seen.insert(id).second) break;
    spans.push_back(span);
    if (id == lower) {
      if (dir != 0) std::reverse(spans.begin(), spans.end());
      return true;
    }
    int32_t next = 0;
    if (!store.GetLowerSpan(id, next)) break;
    id = next;
  }
  if (dir != 0) std::reverse(spans.begin(), spans.end());
  return false;
}

int CheckRowLink(const CObjectManager& store, uint32_t startSpan, uint32_t endSpan, int dir, bool reportMissing,
                 LayoutMessages& messages) {
  const CSpan* start = store.GetSpanObjectOriginal(static_cast<int32_t>(startSpan));
  const CSpan* end = store.GetSpanObjectOriginal(static_cast<int32_t>(endSpan));
  if (start == nullptr || end == nullptr) {
    if (reportMissing) messages.Report(184);
    return 0;
  }
  if (startSpan == endSpan) return 1;
  std::vector<const CSpan*> spans;
  if (RowSpans(store, startSpan, endSpan, dir == 0 ? 0 : 1, spans)) return 1;
  messages.ReportText(104, ReplaceArguments(LoadDrawingString(104), {SpanLabel(store, *start), SpanLabel(store, *end)}));
  return 0;
}

// ---- route lists

uint32_t GatherAreaRoutes(const CObjectManager& store, int32_t webId, int32_t startRoute, int32_t endRoute,
                          dw::IdList& routes) {
  routes.clear();
  if (startRoute == 0 || endRoute == 0) {
    dw::IdList webRoutes;
    if (!store.GetRouteIdList(webId, webRoutes)) return 182;
    if (startRoute == 0)
      routes = std::move(webRoutes);
    else
      store.GetConnectRouteUpperAll(startRoute, webRoutes, routes);
    return 0;
  }
  if (startRoute == endRoute) {
    routes.push_back(startRoute);
    return 0;
  }
  return store.GetRouteIdListFromTo(endRoute, startRoute, webId, routes) ? 0 : 181;
}

uint32_t GatherCheckPath(const CObjectManager& store, int32_t webId, int32_t routeId, dw::IdList& routes) {
  routes.clear();
  dw::IdList webRoutes;
  if (!store.GetRouteIdList(webId, webRoutes)) return 182;
  if (routeId == 0) {
    routes = std::move(webRoutes);
    return 0;
  }
  dw::IdList upper;
  store.GetUpperRouteObjectList(routeId, upper);
  int32_t top = routeId;
  if (!upper.empty()) {
    dw::IdList sorted;
    if (!store.SortRouteMaxExtendUpper(upper, sorted) || sorted.empty()) return 182;
    top = sorted.front();
  }
  routes.push_back(top);
  store.GetConnectRouteLowerAll(top, webRoutes, routes);
  return 0;
}

bool OrderRoutes(const CObjectManager& store, int dir, const dw::IdList& routes, dw::IdList& ordered) {
  ordered.clear();
  return dir == 0 ? store.SortRouteMaxExtendUpper(routes, ordered) : store.SortRouteMaxExtendLower(routes, ordered);
}

// ---- the automatic layout pass

LayoutPass::LayoutPass(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, uint32_t group, int dir,
                       int startPage, int startOrder, LayoutMessages* messages)
    : m_store(store),
      m_frame(frame),
      m_rows(rows),
      m_group(group),
      m_dir(dir),
      m_startPage(startPage),
      m_messages(messages),
      m_cursor(frame.left),
      m_page(startPage),
      m_order(startOrder),
      m_numbers(store) {}

bool LayoutPass::BeginRoute(const CSpan& firstSpan, uint32_t routeId, bool keepWhole) {
  auto wholeRouteOverruns = [&] {
    return keepWhole && m_cursor + m_routeLength * 1000 / m_frame.xScale > m_frame.right;
  };
  if (m_previousSpan == nullptr) {
    // Every area starts on a new page.
    if (m_page != m_startPage && !CloseRow()) return false;
    NewPage();
  } else {
    const bool continues = (m_dir == 0 && m_previousSpan->GetLowerNodeId() == firstSpan.GetUpperNodeId()) ||
                           (m_dir == 1 && m_previousSpan->GetUpperNodeId() == firstSpan.GetLowerNodeId());
    if (continues) {
      if (routeId != m_previousRoute && wholeRouteOverruns()) {
        if (!CloseRow()) return false;
        NewPage();
      }
    } else {
      if (!CloseRow()) return false;
      m_cursor += m_frame.rowGap;
      if (m_cursor > m_frame.right || wholeRouteOverruns()) NewPage();
    }
  }
  m_previousRoute = routeId;
  return true;
}

bool LayoutPass::AddSpan(const CSpan& span) {
  const double d = m_frame.DrawnLength(span);
  m_cursor += d;
  if (m_cursor > m_frame.right) {
    if (m_rowStart == 0) {
      // A span longer than the room gets a page of its own; no empty page before it.
      if (m_cursor != m_frame.left + d) ++m_page;
    } else {
      if (!CloseRow()) return false;
      ++m_page;
    }
    m_cursor = m_frame.left + d;
  }
  const uint32_t id = span.GetObjectId();
  if (m_rowStart == 0) {
    m_rowStart = id;
    m_rowPosition = m_cursor - d;
    // A row that carries on the flow path of the row closed before it goes on with its running
    // distance: two manholes of one route never stand at one chainage. Any other row starts at 0.
    m_rowAddDist = m_closedEndSpan != nullptr && FollowsOn(*m_closedEndSpan, span, m_dir) ? m_closedEndDist : 0;
    m_rowMetres = 0;
    if (m_dir == 0) m_rowDatum = m_frame.DatumHeight(span.GetSubAttributeDouble(L"newgl", 0));
  }
  m_rowEnd = id;
  m_rowLength += d;
  m_rowMetres += span.GetSubAttributeDouble(L"splength", 0);
  if (m_dir != 0) m_rowDatum = m_frame.DatumHeight(span.GetSubAttributeDouble(L"newgl", 0));
  if (m_watchRoute != 0 && span.GetRouteId() == m_watchRoute) m_rowWatched = true;
  m_previousSpan = &span;
  return true;
}

bool LayoutPass::CloseRow() {
  auto row = std::make_unique<CProfileLayoutDat>();
  row->SetPlRangeID(m_group);
  row->SetOrder(m_order);
  row->SetPage(m_page);
  row->SetSTSpanID(m_rowStart);
  row->SetEndSpanID(m_rowEnd);
  row->SetDir(static_cast<CProfileLayoutDat::LAYOUTDIR>(m_dir));
  row->SetSteps(CProfileLayoutDat::COLUMNSETTING_LOWER);
  row->SetAddDist(m_rowAddDist);
  row->SetStPosition(m_rowPosition);
  row->SetLength(m_rowLength);
  row->SetEndPosition(m_rowPosition + m_rowLength);
  row->SetDlhi(m_rowDatum);
  row->SetDlFixFlg(false);
  if (!row->SetWebRouteData(&m_store, m_numbers)) {
    if (m_messages) m_messages->Report(103);
    return false;
  }
  if (m_rowWatched && m_watchedPage == 0) m_watchedPage = m_page;
  m_rows.push_back(std::move(row));
  ++m_order;
  m_closedEndDist = m_rowAddDist + m_rowMetres;
  m_closedEndSpan = m_previousSpan;
  m_rowAddDist = m_rowMetres = 0;
  m_rowStart = m_rowEnd = 0;
  m_rowPosition = m_rowLength = m_rowDatum = 0;
  m_rowWatched = false;
  return true;
}

// ---- re-flow with page breaks

bool ReflowRows(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, const ReflowOptions& options,
                LayoutMessages& messages) {
  MarkReset resetMarks(rows);
  const int firstPage = options.allRows ? 1 : options.firstPage;
  double cursor[2] = {frame.left, frame.left};
  int pageCounter[2] = {firstPage, firstPage};
  int inserted = 0;
  bool stopped = false;
  int stopOrder = 0;
  uint32_t lastRoute = 0;
  std::vector<const CSpan*> spans;
  CRouteSpanNumbers numbers(store);
  for (size_t i = 0; i < rows.size(); ++i) {
    CProfileLayoutDat& row = *rows[i];
    if (!options.allRows) {
      if (row.GetPage() < firstPage) continue;
      if (row.GetEditMode() == kUntouched && row.GetPage() > options.lastPage) {
        stopped = true;
        stopOrder = row.GetOrder();
        break;
      }
      row.SetEditMode(kLaidOut);
    }
    const int tier = row.GetSteps() == 0 ? 0 : 1;
    row.SetPage(pageCounter[tier]);
    if (!CheckRowLink(store, row.GetSTSpanID(), row.GetEndSpanID(), row.GetDir(), options.reportMissingSpan,
                      messages))
      return false;
    RowSpans(store, row.GetSTSpanID(), row.GetEndSpanID(), row.GetDir() == 0 ? 0 : 1, spans);
    double length = 0, metres = 0;
    double start = cursor[tier];
    const CSpan* lastFitted = nullptr;
    for (const CSpan* span : spans) {
      const double d = frame.DrawnLength(*span);
      cursor[tier] += d;
      const bool fits =
          !(cursor[tier] > frame.right ||
            (options.keepRoutesWhole && lastRoute != 0 && span->GetRouteId() != lastRoute &&
             cursor[tier] - d + RouteLengthMm(store, frame, span->GetRouteId()) > frame.right));
      if (!fits && lastFitted != nullptr) {
        // Split: the row ends at the last span that fitted, the rest continues in a new row
        // right after it, on the same tier.
        const uint32_t formerEnd = row.GetEndSpanID();
        row.SetEndSpanID(lastFitted->GetObjectId());
        if (!row.SetWebRouteData(&store, numbers)) {
          if (options.report103) messages.Report(103);
          return false;
        }
        auto rest = std::make_unique<CProfileLayoutDat>();
        rest->SetPlRangeID(row.GetPlRangeID());
        rest->SetOrder(row.GetOrder());
        rest->SetPage(pageCounter[tier] + 1);
        rest->SetSTSpanID(span->GetObjectId());
        rest->SetEndSpanID(formerEnd);
        rest->SetDir(row.GetDir());
        rest->SetSteps(row.GetSteps());
        rest->SetStPosition(frame.left);
        // The rest goes on with the running distance the row had reached.
        rest->SetAddDist(row.GetAddDist() + metres);
        rest->SetEditMode(kInserted);
        if (!rest->SetWebRouteData(&store, numbers)) {
          if (options.report103) messages.Report(103);
          return false;
        }
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
        ++inserted;
        row.SetOrder(row.GetOrder() - 1);
        break;
      }
      if (!fits) {
        if (cursor[tier] != frame.left + d) ++pageCounter[tier];
        cursor[tier] = frame.left + d;
        row.SetPage(pageCounter[tier]);
        start = frame.left;
      }
      length += d;
      metres += span->GetSubAttributeDouble(L"splength", 0);
      lastFitted = span;
      lastRoute = span->GetRouteId();
    }
    row.SetOrder(row.GetOrder() + inserted);
    row.SetStPosition(start);
    row.SetLength(length);
    row.SetEndPosition(start + length);
    if (!(options.keepFixedDatum && row.IsDlFix())) row.SetDlhi(frame.DatumHeight(UpstreamGround(store, row)));
    cursor[tier] += frame.rowGap;
    if (cursor[tier] > frame.right) {
      ++pageCounter[tier];
      cursor[tier] = frame.left;
    }
  }
  if (!options.allRows) {
    // The rows after the range follow the re-flowed ones.
    for (auto& row : rows) {
      if (row->GetEditMode() != kUntouched) continue;
      if (stopped && row->GetOrder() >= stopOrder) row->SetOrder(row->GetOrder() + inserted);
      if (row->GetPage() > options.lastPage) row->SetPage(row->GetPage() - options.lastPage + pageCounter[0]);
    }
  }
  return true;
}

// ---- positions without page breaks

bool PositionPages(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, int firstPage,
                   int lastPage, bool keepFixedDatum, bool reportMissingSpan, LayoutMessages& messages) {
  const int last = lastPage == 0 ? firstPage : lastPage;
  const CRowsByPage byPage(rows);
  for (int page = firstPage; page <= last; ++page) {
    double cursor[2] = {frame.left, frame.left};
    for (const size_t i : byPage.Of(page)) {
      CProfileLayoutDat* onPage = RowOfPage(rows, i, page, messages);
      if (onPage == nullptr) continue;
      CProfileLayoutDat& row = *onPage;
      if (!CheckRowLink(store, row.GetSTSpanID(), row.GetEndSpanID(), row.GetDir(), reportMissingSpan, messages))
        return false;
      const int tier = row.GetSteps() == 0 ? 0 : 1;
      const double length = RowDrawnLength(store, frame, row);
      row.SetStPosition(cursor[tier]);
      row.SetLength(length);
      row.SetEndPosition(cursor[tier] + length);
      if (!(keepFixedDatum && row.IsDlFix())) row.SetDlhi(frame.DatumHeight(UpstreamGround(store, row)));
      cursor[tier] += length + frame.rowGap;
    }
  }
  return true;
}

// ---- the check of a page range

bool CheckPages(const CObjectManager& store, const PaperFrame& frame, LayoutRows& rows, int firstPage, int lastPage,
                bool stopAtExcess, bool reportMissingSpan, LayoutMessages& messages) {
  bool inside = true;
  const CRowsByPage byPage(rows);
  for (int page = firstPage; page <= lastPage; ++page) {
    struct Extent {
      bool any = false;
      double least = 0, greatest = 0;
    } tiers[2];
    for (const size_t i : byPage.Of(page)) {
      CProfileLayoutDat* onPage = RowOfPage(rows, i, page, messages);
      if (onPage == nullptr) continue;
      CProfileLayoutDat& row = *onPage;
      if (!CheckRowLink(store, row.GetSTSpanID(), row.GetEndSpanID(), row.GetDir(), reportMissingSpan, messages))
        continue;
      const double start = row.GetStPosition();
      const double length = RowDrawnLength(store, frame, row);
      const double end = start + length;
      row.SetLength(length);
      row.SetEndPosition(end);
      Extent& extent = tiers[row.GetSteps() == 0 ? 0 : 1];
      if (!extent.any) {
        extent = {true, start, end};
        continue;
      }
      auto strictlyInside = [&](double x) {
        return zun_compare_double(x, extent.least, kTolerance) < 0 && zun_compare_double(x, extent.greatest, kTolerance) > 0;
      };
      if (strictlyInside(start) || strictlyInside(end))
        messages.ReportText(107, ReplaceArguments(LoadDrawingString(107), {std::to_wstring(i)}));
      extent.least = std::min(extent.least, start);
      extent.greatest = std::max(extent.greatest, end);
    }
    for (const Extent& extent : tiers) {
      if (!extent.any || (extent.least >= 0 && extent.greatest <= frame.right)) continue;
      messages.ReportText(108, ReplaceArguments(LoadDrawingString(108), {std::to_wstring(page)}));
      inside = false;
      if (stopAtExcess) return false;
      break;
    }
  }
  return inside;
}

}  // namespace dw::drawing
