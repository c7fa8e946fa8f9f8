// The frame of the calculation data list: switches, the two layouts, the file and the field
// writers.
#include "solver/datalist/log_data.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <span>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/ansi.h"
#include "keeper/files/atomic_file.h"
#include "keeper/store/object_manager.h"
#include "records/base/text_output.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/span_figures.h"
#include "solver/solver_module.h"
#include "solver/span/route_cache.h"

using dw::solver::FormatPositional;
using dw::solver::LoadSolverString;

namespace {
// Text id of the message that names the route at which WriteListOnRoot gave up.
constexpr uint32_t kRouteStopped = 2641;
}

CLogData::CLogData() = default;
CLogData::~CLogData() = default;

// Sets up the state the other methods read, then writes the list into a file that replaces the old
// one on Commit. An empty path asks for the setup alone and returns 1 without touching a file. The
// result is 0 when nothing was saved.
int CLogData::WriteList(CObjectManager* store, const std::wstring& path, int32_t webId) {
  CDwsolverResourceOverride guard;
  m_store = store;
  m_webId = webId;
  if (store == nullptr) return path.empty() ? 1 : 0;
  int32_t projectId = 0;
  m_projectId = store->GetProjectId(projectId) ? projectId : 0;
  const CWeb* web = store->GetWebObjectOriginal(webId);
  m_areaSetFlag = web ? web->GetSubAttributeInt(L"wbareasetflg", 0) : 0;
  m_rural = web != nullptr && web->GetDisposalType() == 1;
  if (path.empty()) return 1;
  dw::IdList figs;
  // A web without a sheet-digit record gets no list; this is settled before the file is opened,
  // and no message is shown.
  if (!store->GetSheetfigIdList(webId, figs) || figs.empty()) return 0;

  dw::CAtomicFile file;
  std::wstring message;
  if (!file.Open(dw::PathFromText(path), message)) {
    dw::GetUserInterface().MessageBox(FormatPositional(LoadSolverString(dw::solver::IDS_SV_CANNOT_OPEN), {path}),
                                      L"", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
    return 0;
  }
  // All field writers reach the file through this pointer to a local object, so it is set after a
  // successful Open and cleared again before the return.
  m_file = &file;
  // Cached route orders and span figures hold for one list; starting empty keeps results from an
  // earlier store or web out of this one.
  m_cache = std::make_unique<dw::solver::CRouteCache>();
  m_figures.clear();
  m_spansEndingAt.clear();
  m_spansEndingAtBuilt = false;
  int result = 1;
  try {
    // The layouts' own results are not looked at, except a route-by-route list that stopped at
    // a route: it is incomplete, and it is not saved.
    m_stopped = false;
    // WriteDouble records a position only while this text is empty, so it has to be cleared before
    // each list, together with the line and field counters it reports.
    m_notFiniteAt.clear();
    m_lastHeading = 0;
    m_lineNumber = 0;
    m_fieldIndex = 0;
    if (m_eachRoute)
      WriteListOnRoot();
    else
      WriteListEach();
    // Tested first because WriteListOnRoot has already told the person about the stop; a second
    // message about a number would follow otherwise.
    if (m_stopped) {
      result = 0;
    } else if (!m_notFiniteAt.empty()) {
      // A value beyond what a number holds: the engineer's previous list stays as it was.
      file.Discard();
      dw::GetUserInterface().MessageBox(m_notFiniteAt, L"", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      result = 0;
    } else if (!file.Commit(message))
      throw dw::CFileWriteError(message);
  } catch (const dw::CFileWriteError& error) {
    // Failed field writes and a failed Commit both arrive here, so the discard and the message
    // exist once.
    file.Discard();
    const std::wstring text = FormatPositional(LoadSolverString(dw::solver::IDS_SV_CANNOT_OPEN), {path});
    dw::GetUserInterface().MessageBox(text + L"\n" + error.Description(), L"", dw::MsgButtons::Ok, dw::MsgIcon::Error,
                                      dw::MsgResult::Ok);
    result = 0;
  }
  // The file object ends with this call and the cached data belongs to it, so pointers handed out
  // by Figures or RouteSpans must not be kept beyond this point.
  m_file = nullptr;
  m_cache.reset();
  m_figures.clear();
  m_spansEndingAt.clear();
  return result;
}

// Returns the web's first sheet-digit record, or null without a store, a list or a record;
// Decimals accepts that null and gives 0.
const CSheetfig* CLogData::GetSheetfig() const {
  dw::IdList ids;
  if (m_store == nullptr || !m_store->GetSheetfigIdList(m_webId, ids) || ids.empty()) return nullptr;
  return m_store->GetSheetfigObjectOriginal(ids.front());
}

// Fills routes in the order of SortRouteInputNumber, which both layouts follow. On false the
// caller's vector is left as it was.
bool CLogData::ListRoutes(std::vector<int32_t>& routes) const {
  dw::IdList ids;
  if (!m_store->GetRouteIdList(m_webId, ids)) return false;
  dw::IdList sorted;
  m_store->SortRouteInputNumber(ids, sorted);
  routes.assign(sorted.begin(), sorted.end());
  return true;
}

// Block-by-block layout: the outer loop runs over kinds of data and the inner one over routes, so
// one block holds the records of the whole web. The writers' results are ignored, and a route that
// fails doesn't stop the others.
int CLogData::WriteListEach() {
  std::vector<int32_t> routes;
  if (!ListRoutes(routes)) return 0;
  const CSheetfig* fig = GetSheetfig();
  using RouteWriter = int (CLogData::*)(int32_t, const CSheetfig*, int32_t);
  // Each switch is paired with its writer, and the order of the pairs is the order of the blocks
  // in the list.
  const std::pair<bool, RouteWriter> routeBlocks[] = {
      {m_route, &CLogData::PutRoot},    {m_span, &CLogData::PutSpanInRoot}, {m_calc, &CLogData::PutCalcsInRoot},
      {m_node, &CLogData::PutHoleInRoot}, {m_area, &CLogData::PutArea},     {m_parameter, &CLogData::PutRootAttr},
  };
  for (const auto& [on, writer] : routeBlocks) {
    if (!on) continue;
    // Writers get the route's position counted from 1, so the first route in input order is 1.
    for (size_t i = 0; i < routes.size(); ++i) (this->*writer)(routes[i], fig, static_cast<int32_t>(i + 1));
    OnEndOfLine();
  }

  // The attached objects, kind by kind: one heading before the first record of the block.
  const auto listBlock = [&](bool on, uint32_t heading, auto&& each) {
    if (!on) return;
    bool headed = false;
    // Callers run head just before a record they are sure to write. The first call puts the
    // heading and later calls do nothing, so a block without records consists of its closing blank
    // line alone.
    const auto head = [&] {
      if (!headed && !m_headerOff) PutHeader(heading);
      headed = true;
    };
    for (int32_t routeId : routes) each(routeId, RouteNum(routeId), head);
    OnEndOfLine();
  };
  listBlock(m_glchange, dw::solver::IDS_DL_HEAD_GROUND_POINT, [&](int32_t routeId, const std::wstring& num, auto&& head) {
    dw::IdList ids;
    if (!m_store->GetGlChangeIdList(routeId, ids)) return;
    for (int32_t id : ids)
      if (const CGlChange* point = m_store->GetGlChangeObjectOriginal(id)) {
        head();
        PutGround(point, fig, num);
      }
  });
  listBlock(m_inters, dw::solver::IDS_DL_HEAD_FACILITY, [&](int32_t routeId, const std::wstring& num, auto&& head) {
    dw::IdList ids;
    if (!m_store->GetIntPosIdList(routeId, ids)) return;
    for (int32_t id : ids) {
      const CIntPos* point = m_store->GetIntPosObjectOriginal(id);
      if (point == nullptr) continue;
      // A crossing point joins two objects and the route may be either of them. For route 12 and a
      // point holding 40 and 12, other becomes 40; if 40 isn't a facility, or neither side is this
      // route, the point is skipped.
      int32_t other = 0;
      if (static_cast<int32_t>(point->GetObj1Id()) == routeId)
        other = static_cast<int32_t>(point->GetObj2Id());
      else if (static_cast<int32_t>(point->GetObj2Id()) == routeId)
        other = static_cast<int32_t>(point->GetObj1Id());
      const CInters* facility = other != 0 ? m_store->GetIntersObjectOriginal(other) : nullptr;
      if (facility == nullptr) continue;
      head();
      PutObstacle(point, facility, fig, num);
    }
  });
  listBlock(m_lateral, dw::solver::IDS_DL_HEAD_LATERAL, [&](int32_t routeId, const std::wstring& num, auto&& head) {
    dw::IdList ids;
    if (!m_store->GetLateralIdList(routeId, ids)) return;
    for (int32_t id : ids)
      if (const CLateral* lateral = m_store->GetLateralObjectOriginal(id)) {
        head();
        PutLateral(lateral, fig, num);
      }
  });
  // These units are listed from the store without a route id, so the block can't go through
  // listBlock and keeps its own heading flag.
  if (m_masu) {
    dw::IdList ids;
    bool headed = false;
    if (m_store->GetLaunitIdList(ids))
      for (int32_t id : ids)
        if (const CLaunit* unit = m_store->GetLaunitObjectOriginal(id)) {
          if (!headed && !m_headerOff) PutHeader(dw::solver::IDS_DL_HEAD_INLET);
          headed = true;
          PutMasu(unit, fig);
        }
    OnEndOfLine();
  }
  // Adapts listBlock to kinds that differ just in their types: list is the store's id query for a
  // route, get turns an id into a record or null, and put writes it. A null record is passed over
  // before head, so it can't bring out a heading.
  const auto recordBlock = [&](bool on, uint32_t heading, bool (CObjectManager::*list)(int32_t, dw::IdList&) const,
                               auto&& get, auto&& put) {
    listBlock(on, heading, [&](int32_t routeId, const std::wstring& num, auto&& head) {
      dw::IdList ids;
      if (!(m_store->*list)(routeId, ids)) return;
      for (int32_t id : ids)
        if (const auto* record = get(id)) {
          head();
          put(record, num);
        }
    });
  };
  recordBlock(
      m_areainq, dw::solver::IDS_DL_HEAD_AREA_INFLOW, &CObjectManager::GetAreaInqIdList,
      [&](int32_t id) { return m_store->GetAreaInqObjectOriginal(id); },
      [&](const CAreaInq* r, const std::wstring& num) { PutFinArea(r, fig, num); });
  recordBlock(
      m_fixinq, dw::solver::IDS_DL_HEAD_FIXED_INFLOW, &CObjectManager::GetFixInqIdList,
      [&](int32_t id) { return m_store->GetFixInqObjectOriginal(id); },
      [&](const CFixInq* r, const std::wstring& num) { PutFinVol(r, fig, num); });
  recordBlock(
      m_icpinq, dw::solver::IDS_DL_HEAD_INTERCEPTOR, &CObjectManager::GetIcpInqIdListFromRoute,
      [&](int32_t id) { return m_store->GetIcpInqObjectOriginal(id); },
      [&](const CIcpInq* r, const std::wstring& num) { PutIcpinVol(r, fig, num); });
  recordBlock(
      m_mountinq, dw::solver::IDS_DL_HEAD_MOUNTAIN_INFLOW, &CObjectManager::GetMountInqIdList,
      [&](int32_t id) { return m_store->GetMountInqObjectOriginal(id); },
      [&](const CMountInq* r, const std::wstring& num) { PutFinHill(r, fig, num); });
  recordBlock(
      m_areaoutq, dw::solver::IDS_DL_HEAD_AREA_OUTFLOW, &CObjectManager::GetAreaOutqIdList,
      [&](int32_t id) { return m_store->GetAreaOutqObjectOriginal(id); },
      [&](const CAreaOutq* r, const std::wstring& num) { PutFoutArea(r, fig, num); });
  recordBlock(
      m_outq, dw::solver::IDS_DL_HEAD_FIXED_OUTFLOW, &CObjectManager::GetOutqIdList,
      [&](int32_t id) { return m_store->GetOutqObjectOriginal(id); },
      [&](const COutq* r, const std::wstring& num) { PutFoutVol(r, fig, num); });

  WriteWholeWebBlocks();
  return 1;
}

// Route-by-route layout: everything about one route is written before the next begins. The block
// switches that WriteListEach tests are not consulted here; every writer in the table runs for
// every route.
int CLogData::WriteListOnRoot() {
  std::vector<int32_t> routes;
  if (!ListRoutes(routes)) return 0;
  const CSheetfig* fig = GetSheetfig();
  using RouteWriter = int (CLogData::*)(int32_t, const CSheetfig*, int32_t);
  static constexpr RouteWriter kWriters[] = {
      &CLogData::PutRoot,          &CLogData::PutSpanInRoot,    &CLogData::PutCalcsInRoot,
      &CLogData::PutHoleInRoot,    &CLogData::PutArea,          &CLogData::PutRootAttr,
      &CLogData::PutFinAreaInRoot, &CLogData::PutFinVolInRoot,  &CLogData::PutIcpinVolInRoot,
      &CLogData::PutFinHillInRoot, &CLogData::PutFoutAreaInRoot, &CLogData::PutFoutVolInRoot,
      &CLogData::PutGroundInRoot,  &CLogData::PutObstacleInRoot, &CLogData::PutLateralInRoot,
      &CLogData::PutMasuInRoot,
  };
  for (size_t i = 0; i < routes.size(); ++i) {
    for (RouteWriter writer : kWriters) {
      // Zero means failure, so a writer with nothing to list for a route must still return
      // non-zero, or the whole list is given up.
      if ((this->*writer)(routes[i], fig, static_cast<int32_t>(i + 1)) != 0) continue;
      // The list ends at a route it can't list; it is not saved, and the person learns where.
      m_stopped = true;
      dw::GetUserInterface().MessageBox(FormatPositional(LoadSolverString(kRouteStopped), {RouteNum(routes[i])}), L"",
                                        dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
      // Leaving here also skips the whole-web blocks; m_stopped makes WriteList return 0.
      return 0;
    }
    OnEndOfLine();
  }
  WriteWholeWebBlocks();
  return 1;
}

// Closes both layouts, and its switches apply in both. One switch covers the five section tables
// from PutPipe to PutEgg.
void CLogData::WriteWholeWebBlocks() {
  if (m_ratioset) PutRatioSet();
  if (m_pipedat) {
    PutPipe();
    PutCbox();
    PutObox();
    PutUbox();
    PutEgg();
  }
  if (m_mholedat) PutMhole(GetSheetfig());
  if (m_drawLayout) PutDrawLayout();
  if (m_sheetLayout) PutSheetLayout();
  if (m_volcLayout) PutVolcLayout();
  if (m_dltext) PutBelttx();
  if (m_spdxfin) PutSpdxfin();
}

// ---- what a list reads once ----

bool CLogData::RouteSpans(int32_t routeId, const std::vector<int32_t>*& spans) {
  const dw::solver::CRouteCache::RouteOrder* order = m_cache->Get(*m_store, routeId);
  if (order == nullptr) return false;
  spans = &order->spanIds;
  return true;
}

// Reads a span's figures once per list. A failure is stored as a null entry, so it isn't tried
// again, but each call with report set shows the message. Callers must test for null; the object
// stays owned by m_figures.
const dw::solver::SpanFigures* CLogData::Figures(int32_t spanId, bool report) {
  auto it = m_figures.find(spanId);
  if (it == m_figures.end()) {
    auto figures = std::make_unique<dw::solver::SpanFigures>();
    if (!dw::solver::ReadSpanFigures(*m_store, *m_cache, spanId, *figures)) figures.reset();
    it = m_figures.emplace(spanId, std::move(figures)).first;
  }
  if (it->second == nullptr && report)
    dw::GetUserInterface().MessageBox(LoadSolverString(dw::solver::IDS_SV_SPAN_INIT_FAILED), L"", dw::MsgButtons::Ok,
                                      dw::MsgIcon::Error, dw::MsgResult::Ok);
  return it->second.get();
}

// A missing route gives an empty text, so messages and fields can use the result without a test.
std::wstring CLogData::RouteNum(int32_t routeId) const {
  const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
  return route ? route->GetSubAttribute(L"routenum") : std::wstring();
}

// The cache returns a view of its own ids; the copy stays valid whatever is read into the cache
// afterwards.
std::vector<int32_t> CLogData::SpansAtNode(int32_t nodeId) {
  const std::span<const int32_t> ids = m_cache->Ids(*m_store, dw::solver::CRouteCache::Related::kSpanAtNode, nodeId);
  return std::vector<int32_t>(ids.begin(), ids.end());
}

// Finds the spans of this web that end where the given span begins. With one span from node 1 to 2
// and another from 2 to 3, the second has the first as inflow. The index by lower node is built on
// the first call, which saves a pass over all spans for each later one.
std::vector<int32_t> CLogData::InflowSpans(int32_t spanId) {
  if (!m_spansEndingAtBuilt) {
    // The web's spans by their lower node, in store order, as the store lists a span's inflows.
    std::unordered_map<int32_t, bool> webRoutes;
    // The walk covers the spans of the whole store. webRoutes remembers per route whether it
    // belongs to the web, so its record is looked up once; spans of a missing route or another web
    // are left out.
    for (const CSpan* span : m_store->GetSpanDb()) {
      const auto routeId = static_cast<int32_t>(span->GetRouteId());
      auto known = webRoutes.find(routeId);
      if (known == webRoutes.end()) {
        const CRoute* route = m_store->GetRouteObjectOriginal(routeId);
        known = webRoutes.emplace(routeId, route != nullptr && static_cast<int32_t>(route->GetWebId()) == m_webId).first;
      }
      if (known->second)
        m_spansEndingAt[static_cast<int32_t>(span->GetLowerNodeId())].push_back(
            static_cast<int32_t>(span->GetObjectId()));
    }
    // A separate flag, since an empty map is also the proper result for a web without spans and
    // would otherwise be rebuilt at each call.
    m_spansEndingAtBuilt = true;
  }
  const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return {};
  auto it = m_spansEndingAt.find(static_cast<int32_t>(span->GetUpperNodeId()));
  return it == m_spansEndingAt.end() ? std::vector<int32_t>{} : it->second;
}

// ---- field writers ----

void CLogData::WriteBytes(const char* bytes, size_t size) {
  // The line and field the next byte falls in (code page 932 never uses "," or a line feed
  // inside a character), for a message that names where a value could not be written.
  for (size_t i = 0; i < size; ++i) {
    if (bytes[i] == ',') {
      ++m_fieldIndex;
    } else if (bytes[i] == '\n') {
      ++m_lineNumber;
      m_fieldIndex = 0;
    }
  }
  m_file->WriteBytes(std::string_view(bytes, size));
}

int CLogData::Write(const wchar_t* text) {
  const std::unique_ptr<char[]> bytes = zun_wchar2char(text);
  WriteBytes(bytes.get(), std::strlen(bytes.get()));
  return 1;
}

// Keeps the heading's id so that WriteDouble can look up a column name in its text. Nothing is
// added after the text, so any line end has to be part of it.
int CLogData::PutHeader(uint32_t id) {
  m_lastHeading = id;
  return Write(LoadSolverString(id).c_str());
}

// Puts a blank before the route number: "12" becomes " 12,".
int CLogData::PutRouteNo(const wchar_t* text, int sep) {
  WriteBytes(" ", 1);
  return WriteString(text, sep);
}

int CLogData::PutLineNo(int32_t n) { return WriteInt(n, 1); }

int CLogData::WriteInt(int32_t value, int sep) {
  // The longest value, -2147483648, takes 11 characters. to_chars adds no terminating zero, so the
  // length comes from the end pointer.
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  WriteBytes(buffer, static_cast<size_t>(end - buffer));
  if (sep != 0) WriteBytes(",", 1);
  return 1;
}

int CLogData::WriteDouble(double value, int sep, int32_t digits) {
  // Fixed point, rounded as printf rounds, and never in the locale's decimal mark.
  const int32_t precision = m_fullPrecision ? 13 : (digits < 0 ? 6 : digits);
  if (!std::isfinite(value)) {
    // The first such value is the one reported; the list is still written to its end, and
    // WriteList then discards it.
    if (m_notFiniteAt.empty()) {
      // Named by the list's line and the heading of its column.
      std::wstring column;
      const std::wstring heading = m_lastHeading != 0 ? LoadSolverString(m_lastHeading) : std::wstring();
      size_t start = 0;
      // The commas already written on this line tell the column. With the heading "No,Name,Length"
      // and a field index of 2, start moves past two commas and the name is "Length". A heading
      // with fewer columns leaves the name empty.
      for (int32_t field = 0; field < m_fieldIndex && start != std::wstring::npos; ++field) {
        start = heading.find(L',', start);
        if (start != std::wstring::npos) ++start;
      }
      if (start != std::wstring::npos) column = heading.substr(start, heading.find_first_of(L",\r\n", start) - start);
      // Lines are counted from 0 internally and from 1 in the message.
      m_notFiniteAt = FormatPositional(LoadSolverString(dw::solver::IDS_SV_LIST_NOT_FINITE),
                                       {std::to_wstring(m_lineNumber + 1), column});
    }
    // The separator still goes out, so the fields after this one keep their index.
    if (sep != 0) WriteBytes(",", 1);
    return 1;
  }
  // The largest double has 309 digits before the point; with sign, point and 13 decimals that
  // makes 324 characters, which fit.
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  if (error == std::errc()) WriteBytes(buffer, static_cast<size_t>(end - buffer));
  if (sep != 0) WriteBytes(",", 1);
  return 1;
}

// A null text gives an empty field instead of being passed on to the conversion.
int CLogData::WriteString(const wchar_t* text, int sep) {
  Write(text != nullptr ? text : L"");
  if (sep != 0) WriteBytes(",", 1);
  return 1;
}

int CLogData::WriteString(uint32_t id, int sep) { return WriteString(LoadSolverString(id).c_str(), sep); }

// Through WriteBytes the line feed also advances the line counter. Called right after a finished
// line, it makes the blank line that separates blocks.
int CLogData::OnEndOfLine() {
  WriteBytes("\r\n", 2);
  return 1;
}

// Writes count bare separators, one for each field left empty; zero or a negative count writes
// nothing.
void CLogData::Empty(int32_t count) {
  for (int32_t i = 0; i < count; ++i) WriteBytes(",", 1);
}
