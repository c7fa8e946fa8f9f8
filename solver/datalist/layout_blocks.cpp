// The layout, band-text and figure blocks of the calculation data list: page layouts of the
// longitudinal sections, flow-report settings and page ranges, quantity-ledger page ranges,
// range-value band texts and inserted figures. Every field of these lines, the last included,
// is followed by ",".
#include "keeper/store/object_manager.h"
#include "solver/datalist/catalogue_order.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/list_helpers.h"
#include "solver/datalist/log_data.h"

namespace {

// The records of the ids ordered by "order" with the list's exchange sort; missing ones dropped.
template <typename Record>
std::vector<const Record*> ByOrder(CObjectManager& store, const dw::IdList& ids,
                                   Record* (CObjectManager::*get)(int32_t)) {
  // Each entry's id field holds an index into records, not a store id. Ids 7, 8 and 9, with 8
  // missing and orders 3 and 1 on the other two, give the entries (3, 0) and (1, 1); sorted, they
  // return 9 and then 7.
  std::vector<const Record*> records;
  std::vector<dw::solver::OrderedEntry> entries;
  for (int32_t id : ids)
    if (const Record* r = (store.*get)(id)) {
      // The index is the size of records before the push, so this line has to stay ahead of
      // push_back. A record without the attribute sorts as order 0.
      entries.push_back({nullptr, r->GetSubAttributeInt(L"order", 0), static_cast<int32_t>(records.size())});
      records.push_back(r);
    }
  dw::solver::ExchangeSortByOrder(entries);
  std::vector<const Record*> sorted;
  sorted.reserve(entries.size());
  for (const dw::solver::OrderedEntry& e : entries) sorted.push_back(records[static_cast<size_t>(e.id)]);
  return sorted;
}

}  // namespace

// Writes one block per arrangement and reaches each row's web, route numbers and span numbers
// through the row's start and end span ids. The result is 1 on every path; an id list that can't
// be read ends the listing at that point.
int CLogData::PutDrawLayout() {
  dw::IdList arrangements;
  if (!m_store->GetProfilearangIdList(arrangements)) return 1;
  for (int32_t arrangementId : arrangements) {
    const CProfilearang* a = m_store->GetProfilearangObjectOriginal(arrangementId);
    if (a == nullptr) continue;
    const std::wstring name = a->GetSubAttribute(L"parangname");
    // The arrangement of this name is the design check's own, not a page layout.
    if (name == L"CHKPROFILE") continue;
    dw::IdList rowIds;
    if (!m_store->GetProfilelayoutIdList(arrangementId, rowIds)) return 1;
    int32_t count = 0;
    for (const CProfilelayout* r : ByOrder(*m_store, rowIds, &CObjectManager::GetProfilelayoutObjectOriginal)) {
      // Rows are counted before their links are resolved, so a dropped row leaves a gap: with the
      // second of three rows unresolved, the numbers written are 1 and 3. The heading likewise
      // goes out at the first row, whether or not that row is written.
      ++count;
      if (count == 1 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_DRAW_LAYOUT);
      const CSpan* start = m_store->GetSpanObjectOriginal(r->GetSubAttributeInt(L"ploutstspid", 0));
      const CRoute* startRoute = start ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(start->GetRouteId())) : nullptr;
      const CWeb* web = startRoute ? m_store->GetWebObjectOriginal(static_cast<int32_t>(startRoute->GetWebId())) : nullptr;
      const CSpan* end = m_store->GetSpanObjectOriginal(r->GetSubAttributeInt(L"ploutendspid", 0));
      const CRoute* endRoute = end ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(end->GetRouteId())) : nullptr;
      // A web implies a start span and its route, and an end route implies an end span, so these
      // two tests cover all the pointers used below.
      if (web == nullptr || endRoute == nullptr) continue;
      WriteInt(count, 1);
      WriteString(name, 1);
      WriteInt(r->GetSubAttributeInt(L"ploutpage", 0), 1);
      WriteString(web->GetSubAttribute(L"webname"), 1);
      WriteString(r->GetSubAttributeInt(L"ploutdir", 0) == 0 ? 2540u : 2541u, 1);
      PutRouteNo(startRoute->GetSubAttribute(L"routenum").c_str(), 1);
      WriteInt(start->GetSubAttributeInt(L"spno", 0), 1);
      PutRouteNo(endRoute->GetSubAttribute(L"routenum").c_str(), 1);
      WriteInt(end->GetSubAttributeInt(L"spno", 0), 1);
      WriteString(r->GetSubAttributeInt(L"ploutsteps", 0) == 0 ? 2542u : 2543u, 1);
      // Four decimals each, unless the full-precision switch in WriteDouble overrides them; a
      // missing attribute is written as zero.
      for (const wchar_t* key : {L"ploutaddleng", L"ploutstpos", L"ploutdrawleng", L"ploutendpos", L"ploutdlhi"})
        WriteDouble(r->GetSubAttributeDouble(key, 0.0), 1, 4);
      OnEndOfLine();
    }
    // The last row has already ended its own line, so this leaves a blank line after the
    // arrangement, even one without rows.
    OnEndOfLine();
  }
  return 1;
}

// The settings make a single line that needs a project record; the page ranges follow with or
// without it.
int CLogData::PutSheetLayout() {
  if (const CProject* project = m_store->GetProjectObjectOriginal()) {
    const auto flag = [&](const wchar_t* key) { return project->GetSubAttributeInt(key, 0); };
    constexpr uint32_t kMake = 2551, kNot = 2552;
    if (!m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_SHEET_SETTINGS);
    // TextOf picks by position and lets the last id catch every other value: 0, 1 and 2 give 2545,
    // 2546 and 2547, while 3, 9 or -1 give 2548. Reordering a list changes what the stored numbers
    // mean.
    WriteString(dw::solver::TextOf(flag(L"sheetrorder"), {2545, 2546, 2547, 2548}), 1);
    WriteString(dw::solver::TextOf(flag(L"sheetouttype"), {2549, 2550}), 1);
    // Three-way setting: 0 gives kNot, 1 gives kMake and any other value gives 2553.
    WriteString(dw::solver::TextOf(flag(L"sheettorec"), {kNot, kMake, 2553}), 1);
    for (const wchar_t* key : {L"sheetfinqrec", L"sheetiinqrec", L"sheetoinqrec", L"sheetoutqrec", L"sheetoutarec"})
      WriteString(flag(key) == 0 ? kNot : kMake, 1);
    WriteString(dw::solver::TextOf(flag(L"sheetqrfig"), {2554, 2555}), 1);
    WriteString(dw::solver::TextOf(flag(L"sheetstepfig"), {2556, 2557}), 1);
    WriteString(dw::solver::TextOf(flag(L"sheetgapfig"), {2556, 2557}), 1);
    WriteString(dw::solver::TextOf(flag(L"sheetwlinefig"), {2556, 2557, 2558}), 1);
    WriteString(dw::solver::TextOf(flag(L"sheetrealve"), {kNot, kMake, 2559}), 1);
    for (const wchar_t* key : {L"sheetqrall", L"sheetrarea", L"sheethiinfo", L"sheetoboxcover", L"sheetrtype"})
      WriteString(flag(key) == 0 ? kNot : kMake, 1);
    OnEndOfLine();
  }
  PutPageRanges(false);
  return 1;
}

int CLogData::PutVolcLayout() {
  PutPageRanges(true);
  return 1;
}

// Shared by PutSheetLayout, which passes false, and PutVolcLayout, which passes true.
void CLogData::PutPageRanges(bool ledger) {
  dw::IdList arrangements;
  if (!m_store->GetSheetarangIdList(arrangements)) return;
  for (int32_t arrangementId : arrangements) {
    const CSheetarang* g = m_store->GetSheetarangObjectOriginal(arrangementId);
    // Type 1 belongs to the ledger and any other value, a missing attribute included, to the flow
    // report, so the two calls split the arrangements without overlap.
    if (g == nullptr || (g->GetSubAttributeInt(L"sarangtype", 0) == 1) != ledger) continue;
    dw::IdList areaIds;
    // Unlike in PutDrawLayout, a list that can't be read skips just this arrangement, and the
    // later ones are still written.
    if (!m_store->GetSheetareaIdList(arrangementId, areaIds)) continue;
    int32_t count = 0;
    for (const CSheetarea* e : ByOrder(*m_store, areaIds, &CObjectManager::GetSheetareaObjectOriginal)) {
      ++count;
      if (count == 1 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_PAGE_RANGE);
      const CWeb* web = m_store->GetWebObjectOriginal(e->GetSubAttributeInt(L"sareawebid", 0));
      if (web == nullptr) continue;
      WriteInt(count, 1);
      WriteString(g->GetSubAttribute(L"sarangname"), 1);
      WriteString(web->GetSubAttribute(L"webname"), 1);
      for (const wchar_t* key : {L"sareastrouteid", L"sareaendrouteid"}) {
        const int32_t routeId = e->GetSubAttributeInt(key, 0);
        // Id 0 stands for no route. That and an id without a route record both end in an empty
        // field, which keeps the following columns in place.
        const CRoute* route = routeId != 0 ? m_store->GetRouteObjectOriginal(routeId) : nullptr;
        if (route != nullptr)
          PutRouteNo(route->GetSubAttribute(L"routenum").c_str(), 1);
        else
          Empty(1);
      }
      OnEndOfLine();
    }
    OnEndOfLine();
  }
}

// Lists the band texts of the current web. A text whose span or route can't be found is left out.
int CLogData::PutBelttx() {
  dw::IdList ids;
  if (!m_store->GetDrawbelttxIdList(m_webId, ids)) return 1;
  int32_t count = 0;
  for (const CDrawbelttx* t : ByOrder(*m_store, ids, &CObjectManager::GetDrawbelttxObjectOriginal)) {
    const CSpan* span = m_store->GetSpanObjectOriginal(t->GetSubAttributeInt(L"dbtspanid", 0));
    const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route == nullptr) continue;
    // The heading waits for the first text that is really written, so a web without any gets no
    // heading. The test must come before ++count; since skipped texts aren't counted, the numbers
    // run without gaps.
    if (count == 0 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_BAND_TEXT);
    WriteInt(++count, 1);
    PutRouteNo(route->GetSubAttribute(L"routenum").c_str(), 1);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1);
    WriteString(t->GetSubAttribute(L"dbtgrname"), 1);
    WriteDouble(t->GetSubAttributeDouble(L"dbtstdist", 0.0), 1, 4);
    WriteDouble(t->GetSubAttributeDouble(L"dbtenddist", 0.0), 1, 4);
    WriteString(t->GetSubAttribute(L"dbttext"), 1);
    OnEndOfLine();
  }
  return 1;
}

// Works like PutBelttx: the current web's figures, numbered without gaps, with the heading held
// back until one is written.
int CLogData::PutSpdxfin() {
  dw::IdList ids;
  if (!m_store->GetSpdxfinIdList(m_webId, ids)) return 1;
  int32_t count = 0;
  for (const CSpdxfin* f : ByOrder(*m_store, ids, &CObjectManager::GetSpdxfinObjectOriginal)) {
    const CSpan* span = m_store->GetSpanObjectOriginal(f->GetSubAttributeInt(L"sdispanid", 0));
    const CRoute* route = span ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route == nullptr) continue;
    if (count == 0 && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_FIGURE);
    WriteInt(++count, 1);
    PutRouteNo(route->GetSubAttribute(L"routenum").c_str(), 1);
    WriteInt(span->GetSubAttributeInt(L"spno", 0), 1);
    for (const wchar_t* key : {L"sdidist", L"sdihigh", L"sdiang", L"sdiscl"})
      WriteDouble(f->GetSubAttributeDouble(key, 0.0), 1, 4);
    WriteString(f->GetSubAttributeInt(L"sdidflg", 0) != 0 ? 2498u : 2499u, 1);
    // Folder and file name share one field, joined by a backslash.
    WriteString(f->GetSubAttribute(L"sdipath") + L"\\" + f->GetSubAttribute(L"sdifname"), 1);
    OnEndOfLine();
  }
  return 1;
}
