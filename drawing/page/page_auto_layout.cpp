// The page's automatic layout of a layout group, the check layout of one route, the re-flow of
// a page range with and without page breaks, and the check of a page range. The row code is
// layout_engine.cpp, which the older layout class shares.
#include <algorithm>

#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/layout_engine.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace {

using dw::drawing::LayoutRows;
using dw::drawing::PaperFrame;

// Carries the layout code's messages to the page's own ErrOut. It holds only a reference, so it is
// made as a local inside a page method and must not outlive the page.
class PageMessages : public dw::drawing::LayoutMessages {
 public:
  explicit PageMessages(const CProfileDrawPage& page) : m_page(page) {}
  void Report(uint32_t id) override { m_page.ErrOut(id); }
  void ReportText(uint32_t id, const std::wstring& text) override { m_page.ErrOut(id, text); }

 private:
  const CProfileDrawPage& m_page;
};

// Puts the rows back as they were unless the operation succeeded: a layout that replaces the
// rows keeps the old ones aside until it is done, one that appends removes what it appended.
class AppendedRows {
 public:
  // With replace the swap sets the old rows aside and leaves the array empty for the new layout.
  // Without it only the present count is noted: with 5 rows on entry and 3 appended, a failure
  // erases from index 5 on.
  AppendedRows(LayoutRows& rows, bool replace) : m_rows(rows), m_keep(replace ? 0 : rows.size()), m_replace(replace) {
    if (m_replace) m_previous.swap(m_rows);
  }
  // Runs on every return that did not pass through Succeed, which is why the layout methods can
  // simply return 0. In the replace case the swap moves the half-built rows into m_previous, and
  // they are destroyed together with this object.
  ~AppendedRows() {
    if (m_done) return;
    if (m_replace) {
      m_rows.swap(m_previous);
    } else if (m_rows.size() > m_keep) {
      m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(m_keep), m_rows.end());
    }
  }
  AppendedRows(const AppendedRows&) = delete;
  AppendedRows& operator=(const AppendedRows&) = delete;
  // Returns the success code so that it can stand in the return statement itself. It must come
  // last, because after it nothing is rolled back.
  int Succeed() {
    m_done = true;
    return 1;
  }

 private:
  LayoutRows& m_rows;
  LayoutRows m_previous;
  size_t m_keep;
  bool m_replace;
  bool m_done = false;
};

// The two tests differ on purpose of use: any nonzero value switches a condition on, but a class
// or attribute is accepted only by exactly 1. A flag of 2 passes On and fails Accept.
bool On(int32_t flag) { return flag != 0; }
bool Accept(int32_t flag) { return flag == 1; }

// Combines the four results of the route or span conditions.
bool Combine(const _DRAWLAYOUTOPTION& options, std::initializer_list<bool> results) {
  if (options.bAnyCondition != 0) return std::any_of(results.begin(), results.end(), [](bool r) { return r; });
  return std::all_of(results.begin(), results.end(), [](bool r) { return r; });
}

}  // namespace

int CProfileDrawPage::CheckLinkSpan(int32_t startSpan, int32_t endSpan, int dir) {
  PageMessages messages(*this);
  return dw::drawing::CheckRowLink(*m_store, static_cast<uint32_t>(startSpan), static_cast<uint32_t>(endSpan), dir,
                                   true, messages);
}

// Needs m_store set, as it is dereferenced without a test. The result is the store's own record,
// not the caller's to free, and null is returned only after 101 has been reported, so callers just
// leave.
const CDrawformdat* CProfileDrawPage::LoadLayoutFormat(uint32_t webId) {
  dw::IdList ids;
  const CDrawformdat* format = nullptr;
  if (LoadDrawForm(static_cast<int32_t>(webId)) != 0 && m_store->GetDrawformdatIdList(ids) && !ids.empty())
    format = m_store->GetDrawformdatObjectOriginal(ids.front());
  if (format == nullptr) {
    const std::wstring why = MissingFormatText(static_cast<int32_t>(webId));
    ErrOut(101, dw::drawing::LoadDrawingString(101) + (why.empty() ? std::wstring() : L" " + why));
  }
  return format;
}

// Builds the explanation that goes behind message 101: what is wrong for this web, then where to
// set it. Without a web or project record it is empty, and 101 then appears alone.
std::wstring CProfileDrawPage::MissingFormatText(int32_t webId) const {
  const CWeb* web = m_store ? m_store->GetWebObjectOriginal(webId) : nullptr;
  const CProject* project = m_store ? m_store->GetProjectObjectOriginal() : nullptr;
  if (web == nullptr || project == nullptr) return {};
  const int32_t disposal = web->GetDisposalType();
  // The clamp keeps the text id within 260 to 265, so a disposal type of 7 reads text 265 and -1
  // reads 260. The format key on the next line is looked up with the unclamped value.
  const std::wstring kind = dw::drawing::LoadDrawingString(static_cast<uint32_t>(260 + std::clamp(disposal, 0, 5)));
  // An empty entry means that no format file is set and selects text 256; otherwise text 257 also
  // names the stored file.
  const std::wstring stored = project->GetSubAttribute(dw::drawing::FormKeyOfDisposal(disposal));
  const std::wstring webName = web->GetSubAttribute(L"webname");
  const std::wstring what =
      stored.empty() ? dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(256), {webName, kind})
                     : dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(257), {webName, kind, stored});
  // Where the person sets it: the viewer's layout dialog has its own format settings.
  const uint32_t where = m_application == CALLAPP_VIEWER ? 259 : 258;
  return what + L" " + dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(where), {kind});
}

// ---- conditions

bool CProfileDrawPage::IsTargetRoute(int32_t routeId, const _DRAWLAYOUTOPTION& options) {
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  if (route == nullptr) return false;
  // Each result starts as true and is changed only when its condition is switched on, so with
  // bAnyCondition 0 a condition that is off does not restrict the route.
  bool routeClass = true, attribute = true, covering = true, depth = true;
  if (On(options.bRouteClass)) {
    // The default of -1 matches neither type, so a route without "rttype" fails this condition
    // once it is on. "rtattrib" below works the same way.
    const int32_t type = route->GetSubAttributeInt(L"rttype", -1);
    routeClass = (type == 0 && Accept(options.bMainLine)) || (type == 1 && Accept(options.bBranchLine));
  }
  if (On(options.bRouteAttrib)) {
    const int32_t attrib = route->GetSubAttributeInt(L"rtattrib", -1);
    attribute = (attrib == 0 && Accept(options.bNewly)) || (attrib == 1 && Accept(options.bExisting)) ||
                (attrib == 2 && Accept(options.bPlanned));
  }
  // Made at the first call and kept by the page, so later routes reuse the same object.
  if (!m_pFigureSimEx) m_pFigureSimEx = std::make_unique<CProSimEx>();
  double value = 0;
  // Target 0 measures the cover of the whole route here; target 1 leaves it to IsTargetSpan. The
  // value is compared only after a successful measurement, so a failed one fails the condition.
  // The digging depth follows the same pattern.
  if (On(options.bCovering) && options.nCoveringTarget == 0)
    covering = m_pFigureSimEx->GetRouteCover(m_store, routeId, options.nCoveringMode, 0, true, 0, &value) &&
               value >= options.dCovering;
  if (On(options.bDiggingDepth) && options.nDepthTarget == 0)
    depth = m_pFigureSimEx->GetRouteDepth(m_store, routeId, options.nDepthMode, 0, true, 0, &value) &&
            value >= options.dDiggingDepth;
  return Combine(options, {routeClass, attribute, covering, depth});
}

bool CProfileDrawPage::IsTargetSpan(int32_t spanId, const _DRAWLAYOUTOPTION& options) {
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return false;
  bool attribute = true, size = true, covering = true, depth = true;
  if (On(options.bSpanAttrib)) {
    // As with routes, a missing attribute reads as -1 and is accepted by neither flag.
    const int32_t attrib = span->GetSubAttributeInt(L"spattrib", -1);
    attribute = (attrib == 0 && Accept(options.bNoSubsidy)) || (attrib == 1 && Accept(options.bSubsidy));
  }
  if (On(options.bPipeDia)) {
    double first = 0, second = 0;
    std::wstring shape;
    // A section the catalogue does not know fails the span whatever the other conditions say.
    if (!GetPipeInfo(span->GetSubAttribute(L"spsecrecname"), &first, &second, nullptr, nullptr, nullptr, &shape))
      return false;
    // For "pipe" and "egg" the first dimension is held against dNominalDia, for every other shape
    // the second against dWidth. The limits are inclusive: a pipe of 250 passes a limit of 250.
    size = shape == L"pipe" || shape == L"egg" ? first >= options.dNominalDia : second >= options.dWidth;
  }
  double value = 0;
  // Only target 1 is measured per span. With target 0 the result stays true here, because
  // IsTargetRoute judges the cover.
  if (On(options.bCovering) && options.nCoveringTarget == 1)
    covering = GetSpanCover(m_store, spanId, options.nCoveringMode, 0, true, 0, &value, 0) && value >= options.dCovering;
  if (On(options.bDiggingDepth) && options.nDepthTarget == 1)
    depth = GetSpanDepth(m_store, spanId, options.nDepthMode, 0, true, 0, &value, 0) && value >= options.dDiggingDepth;
  return Combine(options, {attribute, size, covering, depth});
}

// ---- the routes of an area

int CProfileDrawPage::GetAreaRouteIDList(int32_t webId, int32_t startRoute, int32_t endRoute,
                                         const _DRAWLAYOUTOPTION& options, dw::IdList& routes) {
  dw::IdList gathered;
  // A nonzero result is itself the message id (181 or 182), so it can be reported as it is.
  if (const uint32_t failure = dw::drawing::GatherAreaRoutes(*m_store, webId, startRoute, endRoute, gathered)) {
    ErrOut(failure);
    return 0;
  }
  dw::IdList ordered;
  if (!dw::drawing::OrderRoutes(*m_store, options.nDir, gathered, ordered)) {
    ErrOut(183);
    return 0;
  }
  // Cleared only once gathering and ordering have succeeded; a failed call leaves the caller's
  // list untouched.
  routes.clear();
  for (int32_t route : ordered) {
    dw::IdList spans;
    // A route whose spans cannot be listed is passed over without a message and does not fail the
    // area.
    if (!m_store->GetSpanIdList(route, spans)) continue;
    const bool routePasses = IsTargetRoute(route, options);
    // Without bAnyCondition the route and one of its spans must pass; with it either suffices.
    if (options.bAnyCondition != 0 && routePasses) {
      routes.push_back(route);
      continue;
    }
    // Leaves before the spans are examined, since with both sides required no span could save this
    // route.
    if (options.bAnyCondition == 0 && !routePasses) continue;
    // One passing span is enough to list the route. Its other spans are not sorted out here;
    // CreateProfileLayout tests each one again before laying it out.
    if (std::any_of(spans.begin(), spans.end(), [&](int32_t span) { return IsTargetSpan(span, options); }))
      routes.push_back(route);
  }
  return 1;
}

// ---- automatic layout

namespace dw::drawing {

// Copies the attribute values rather than keeping record pointers, so the snapshot still holds
// them after a record is changed or deleted. The store is held by reference and must outlive the
// snapshot.
ProfileAreaSnapshot::ProfileAreaSnapshot(CObjectManager& store, int32_t groupId) : m_store(store), m_groupId(groupId) {
  dw::IdList ids;
  m_store.GetProfileareaIdList(groupId, ids);
  for (int32_t id : ids)
    if (const CProfilearea* area = m_store.GetProfileareaObjectOriginal(id)) m_areas.emplace_back(id, area->GetSubAttribute());
}

void ProfileAreaSnapshot::Restore() {
  dw::IdList now;
  m_store.GetProfileareaIdList(m_groupId, now);
  // Walks the id list taken beforehand, so deleting records does not disturb the loop. If the
  // snapshot held areas 4 and 5 and the group now has 5 and 6, area 6 is deleted, 5 gets its
  // values back and 4 is created anew.
  for (int32_t id : now) {
    const bool kept = std::any_of(m_areas.begin(), m_areas.end(), [id](const auto& area) { return area.first == id; });
    if (!kept) m_store.DeleteProfileareaObject(id);
  }
  for (const auto& [id, values] : m_areas) {
    CProfilearea* area = m_store.GetProfileareaObjectOriginal(id);
    if (area == nullptr) area = m_store.CreateProfilearea(m_groupId, {});
    if (area != nullptr) area->SetSubAttribute(values);
  }
}

}  // namespace dw::drawing

// Goes from areas to routes to spans and feeds the kept spans to one LayoutPass, which appends
// rows to m_arLayoutDat as it closes them. A failure in any area ends the whole layout, and the
// guard object then restores the earlier rows.
int CProfileDrawPage::CreateProfileLayout(CObjectManager* store, int32_t groupId, _DRAWLAYOUTOPTION options) {
  CProfileDrawRcOverride guard;
  m_store = store;
  if (store == nullptr) return 0;
  int greatestPage = 0;
  // Must be read before AppendedRows is built, because in replace mode that empties the array.
  for (const auto& row : m_arLayoutDat) greatestPage = std::max(greatestPage, row->GetPage());
  const bool append = options.bAppend == 1;
  AppendedRows appended(m_arLayoutDat, !append);
  dw::IdList areas;
  if (!store->GetProfileareaIdList(groupId, areas) || areas.empty()) {
    ErrOut(102);
    return 0;
  }
  // The first area's web decides the paper format for the whole group, while the routes of each
  // area are taken from that area's own web.
  const CProfilearea* firstArea = store->GetProfileareaObjectOriginal(areas.front());
  const CDrawformdat* format =
      LoadLayoutFormat(firstArea ? static_cast<uint32_t>(firstArea->GetSubAttributeInt(L"pareawebid", 0)) : 0);
  if (format == nullptr) return 0;
  const PaperFrame frame = PaperFrame::Of(*format);
  PageMessages messages(*this);
  // This is the last page in use, not the first to fill: rows reaching page 3 give 3. The order,
  // in contrast, is already the next free number, so a size of 12 gives 13.
  const int startPage = append ? greatestPage : 0;
  const int startOrder = append ? GetLayoutSize() + 1 : 1;
  // The pass keeps references to the store, the rows and the messages, so these must live as long
  // as it does; the frame is copied.
  dw::drawing::LayoutPass pass(*store, frame, m_arLayoutDat, static_cast<uint32_t>(groupId), options.nDir, startPage,
                               startOrder, &messages);
  const bool keepWhole = options.bNoSplitRoute == 1;
  int32_t areasDone = 0;
  for (int32_t areaId : areas) {
    if (m_layoutProgress != nullptr) {
      // Shows the number of areas begun before this one, so the first shows 0. Areas whose record
      // is missing are counted too.
      m_layoutProgress->SetPos(areasDone++);
      m_layoutProgress->PeekAndPump();
    }
    const CProfilearea* area = store->GetProfileareaObjectOriginal(areaId);
    if (area == nullptr) continue;
    dw::IdList routes;
    if (!GetAreaRouteIDList(area->GetSubAttributeInt(L"pareawebid", 0), area->GetSubAttributeInt(L"pareastrouteid", 0),
                            area->GetSubAttributeInt(L"pareaendrouteid", 0), options, routes))
      return 0;
    pass.BeginArea();
    for (int32_t routeId : routes) {
      dw::RecordPtrList<const CSpan> spans;
      // The sort flag follows nDir, as the pass must receive the spans in the order in which they
      // are drawn.
      if (!store->GetSortSpanInRoute(static_cast<uint32_t>(routeId), spans, options.nDir != 0)) {
        ErrOut(184);
        return 0;
      }
      std::vector<const CSpan*> kept;
      for (const CSpan* span : spans)
        if (IsTargetSpan(static_cast<int32_t>(span->GetObjectId()), options)) kept.push_back(span);
      // Must be tested before BeginRoute, which needs a first span. A route with nothing to draw
      // therefore opens neither row nor page.
      if (kept.empty()) continue;
      // Measures the whole route, including spans the conditions left out. It is needed only when
      // routes are kept whole, and must be set before BeginRoute decides whether the route fits.
      if (keepWhole) pass.SetRouteLength(GetRouteLength(routeId));
      if (!pass.BeginRoute(*kept.front(), static_cast<uint32_t>(routeId), keepWhole)) return 0;
      for (const CSpan* span : kept)
        if (!pass.AddSpan(*span)) return 0;
    }
  }
  // The last row is still open after the loop and enters the array only here. If no span was kept
  // in any area, this reports 103 and the layout fails.
  if (!pass.Finish()) return 0;
  return appended.Succeed();
}

// ---- check layout

int CProfileDrawPage::CreateChkLayout(CObjectManager* store, int32_t groupId, const std::wstring& path,
                                      CProfileLayoutDat::LAYOUTDIR dir, int32_t webId, int32_t routeId, int,
                                      int* page) {
  CProfileDrawRcOverride guard;
  m_store = store;
  m_lProfilearangId = groupId;
  // Cleared before the guard is built, so a failed check layout leaves the array empty and does
  // not bring the former rows back.
  m_arLayoutDat.clear();
  if (store == nullptr) return 0;
  AppendedRows appended(m_arLayoutDat, false);
  dw::IdList ids;
  const bool haveFormat = store->GetDrawformdatIdList(ids) && !ids.empty();
  // The store's own format is used only when one of the two flags is set and a record exists; in
  // all other cases the file at path replaces it.
  if (!((m_bVPipeOut || m_bSlave) && haveFormat)) {
    const bool read = dw::drawing::ReplaceFormatFromFile(*store, path);
    // Comes before the test of the result because the old format records are removed even when the
    // file cannot be read.
    ReadFormat();
    if (!read) {
      ErrOut(101);
      return 0;
    }
  }
  FormVersionConvert();
  // Read again because the conversion just before may have changed the format.
  ReadFormat();
  // The ids listed above may belong to records that the file has since replaced, so the list is
  // fetched afresh.
  ids.clear();
  CDrawformdat* format = nullptr;
  if (store->GetDrawformdatIdList(ids) && !ids.empty()) format = store->GetDrawformdatObjectOriginal(ids.front());
  if (format == nullptr) {
    ErrOut(101);
    return 0;
  }
  const PaperFrame frame = PaperFrame::Of(*format);
  // A later page build keeps this format only for the check group.
  format->WriteSubAttribute(L"dformtype", L"1");

  dw::IdList chain, ordered;
  if (const uint32_t failure = dw::drawing::GatherCheckPath(*store, webId, routeId, chain)) {
    ErrOut(failure);
    return 0;
  }
  if (!dw::drawing::OrderRoutes(*store, dir, chain, ordered)) {
    ErrOut(183);
    return 0;
  }
  // From here on a failure leaves 0 in *page; the returns above leave the caller's value as it
  // was.
  if (page) *page = 0;
  PageMessages messages(*this);
  dw::drawing::LayoutPass pass(*store, frame, m_arLayoutDat, static_cast<uint32_t>(groupId), dir, 0, 1, &messages);
  // Has to be set before any span is laid out, since the page is noted when a row holding the
  // route is closed.
  pass.WatchRoute(static_cast<uint32_t>(routeId));
  pass.BeginArea();
  for (int32_t route : ordered) {
    dw::RecordPtrList<const CSpan> spans;
    if (!store->GetSortSpanInRoute(static_cast<uint32_t>(route), spans, dir != 0)) {
      ErrOut(184);
      return 0;
    }
    if (spans.empty()) continue;
    // Routes may be split in a check layout, so no route length is measured beforehand. No span
    // conditions apply either; every span is drawn.
    if (!pass.BeginRoute(*spans.front(), static_cast<uint32_t>(route), false)) return 0;
    for (const CSpan* span : spans)
      if (!pass.AddSpan(*span)) return 0;
  }
  if (!pass.Finish()) return 0;
  // Asked only after Finish, because the watched route may lie in the last row. When no row held
  // it, page 1 is given.
  if (page) *page = pass.WatchedPage() != 0 ? pass.WatchedPage() : 1;
  return appended.Succeed();
}

// ---- re-flow and check

int CProfileDrawPage::UpdateProfileLayout(CObjectManager* store, int32_t, int firstPage, int lastPage,
                                          int keepRoutesWhole) {
  CProfileDrawRcOverride guard;
  m_store = store;
  if (store == nullptr) return 0;
  // ReflowRows expects the rows sorted by order. The sort also settles which row comes first and
  // so whose web supplies the format. An empty layout counts as success.
  OrderSortLayout();
  if (m_arLayoutDat.empty()) return 1;
  const CDrawformdat* format = LoadLayoutFormat(m_arLayoutDat.front()->GetWebID());
  if (format == nullptr) return 0;
  // The switches not set here keep their defaults: fixed datum heights stay, and 103 and 184 are
  // reported.
  dw::drawing::ReflowOptions options;
  options.firstPage = firstPage;
  options.lastPage = lastPage;
  options.keepRoutesWhole = keepRoutesWhole != 0;
  PageMessages messages(*this);
  return dw::drawing::ReflowRows(*store, PaperFrame::Of(*format), m_arLayoutDat, options, messages) ? 1 : 0;
}

int CProfileDrawPage::UpdateProfilePageLayout(CObjectManager* store, int32_t, int firstPage, int lastPage,
                                              uint32_t webId) {
  CProfileDrawRcOverride guard;
  m_store = store;
  if (store == nullptr) return 0;
  OrderSortLayout();
  if (m_arLayoutDat.empty()) return 1;
  // A webId of 0 stands for the web of the first row in order.
  const CDrawformdat* format = LoadLayoutFormat(webId != 0 ? webId : m_arLayoutDat.front()->GetWebID());
  if (format == nullptr) return 0;
  PageMessages messages(*this);
  return dw::drawing::PositionPages(*store, PaperFrame::Of(*format), m_arLayoutDat, firstPage, lastPage, true, true,
                                    messages)
             ? 1
             : 0;
}

bool CProfileDrawPage::CheckProfileLayout(CObjectManager* store, int firstPage, int lastPage, uint32_t webId) {
  CProfileDrawRcOverride guard;
  m_store = store;
  if (store == nullptr) return false;
  // Nothing to check counts as passed, whereas a missing store or format gives false. The rows are
  // taken in their present order, without the sort that the two update methods do.
  if (m_arLayoutDat.empty()) return true;
  const CDrawformdat* format = LoadLayoutFormat(webId != 0 ? webId : m_arLayoutDat.front()->GetWebID());
  if (format == nullptr) return false;
  PageMessages messages(*this);
  // A lastPage of 0 stands for the page after firstPage, so 3 and 0 are handed on as 3 and 4. The
  // check stops at the first page that reaches beyond the paper.
  return dw::drawing::CheckPages(*store, PaperFrame::Of(*format), m_arLayoutDat, firstPage,
                                 lastPage == 0 ? firstPage + 1 : lastPage, true, true, messages);
}
