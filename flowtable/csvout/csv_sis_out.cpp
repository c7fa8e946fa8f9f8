// CCsvSisOut: the run, the value writers, the information and manhole lines.
#include "flowtable/csvout/csv_sis_out.h"

#include <stdexcept>

#include "base/text/format.h"
#include "flowtable/csvout/csv_strings.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/temporary_table_file.h"
#include "keeper/store/object_manager.h"

using namespace dw::flowtable::csv;

namespace {

// Runs the export from opening the target to putting it in place, and composes the information and
// manhole lines. Output opens the file, runs OnFileOutput through m_file and then either finishes
// or discards what was written. OnFileOutput passes over the same span list three times, for
// manholes, pipes and house connections, with sets of written ids and numbers keeping repeats out.
// Fields gather in m_line, and OnEndOfLine hands the finished line to m_file. A record writer that
// returns 0 ends the run.
bool ValidClassDigit(int digit) {
  return digit == 1 || digit == 2 || digit == 5 || digit == 6 || digit == 7 || digit == 9;
}

}  // namespace

CCsvSisOut::CCsvSisOut() = default;

// The web of the first listed span is fixed here and used for the sub-area, the flow end and the
// disposal type of the whole run. The class digit is stored unchecked; OnPreFileOutput tests it.
CCsvSisOut::CCsvSisOut(CObjectManager* store, std::wstring fileName, const dw::IdList& spanIds, int classDigit)
    : m_fileName(std::move(fileName)), m_spanIds(spanIds.begin(), spanIds.end()), m_classDigit(classDigit),
      m_store(store) {
  if (m_spanIds.empty()) throw std::invalid_argument("CCsvSisOut: no span to write");
  // Chosen at construction, so GetFileName returns the real target before Output has run.
  if (m_fileName.empty()) m_fileName = dw::flowtable::MakeTemporaryTableFile();
  const CSpan* first = m_store != nullptr ? m_store->GetSpanObjectOriginal(m_spanIds.front()) : nullptr;
  const CRoute* route = first != nullptr ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(first->GetRouteId()))
                                         : nullptr;
  // A first span or route that is missing leaves no web: the run then fails on that span.
  m_webId = route != nullptr ? static_cast<int32_t>(route->GetWebId()) : 0;
}

// A file that was not put in place is dropped by m_file.
CCsvSisOut::~CCsvSisOut() = default;

// ---- the run ----

int CCsvSisOut::Output() {
  CDwflowtableResourceOverride guard;
  if (OnPreFileOutput() == 0) {
    m_file.Discard();
    return 0;
  }
  int result = m_file.Guarded([this] { return OnFileOutput(); }, m_fileName);
  // Finishing is tried only after a complete body, and a failed finish takes the same discard path
  // as a failed body.
  if (result != 0) result = OnPostFileOutput();
  if (result == 0) {
    m_file.Discard();
    ShowCsvMessage(IDS_CSV_OUTPUT_FAILED);
    return 0;
  }
  ShowCsvMessage(IDS_CSV_OUTPUT_FINISHED, {}, {}, true);
  return result;
}

int CCsvSisOut::OnPreFileOutput() {
  CDwflowtableResourceOverride guard;
  m_fieldCount = 0;
  m_line.clear();
  if (!m_file.OpenOrTell(m_fileName)) return 0;
  // The file is open by now, so a refused digit such as 3 must discard it again.
  if (!ValidClassDigit(m_classDigit)) {
    m_file.Discard();
    return 0;
  }
  return 1;
}

int CCsvSisOut::OnPostFileOutput() { return m_file.Finish(true, m_fileName); }

int CCsvSisOut::OnFileOutput() {
  CDwflowtableResourceOverride guard;
  if (m_store == nullptr) return 0;
  // The destructor clears the lookups on every way out, early returns and exceptions included, so
  // no later run reads values from an older state of the store.
  struct RunEnd {
    CCsvSisOut* writer;
    ~RunEnd() {
      writer->m_inRun = false;
      writer->m_flowEndNode = -1;
      writer->m_lateralRoute = 0;
      writer->m_lateralsBySpan.clear();
      writer->m_spanCounts.clear();
      writer->m_inletBoxNames.reset();
    }
  } runEnd{this};
  // From here the lookup helpers keep their results. Record writers called outside a run query the
  // store each time.
  m_inRun = true;

  if (WriteConvertInfoRecord() == 0) return 0;

  // A listed id that names no span, or a span whose route is missing, fails the run with the
  // span named in the message instead of being read through a null record.
  const auto spanAndRoute = [this](int32_t spanId, uint32_t messageId, const CSpan*& span, const CRoute*& route) {
    span = m_store->GetSpanObjectOriginal(spanId);
    route = span != nullptr ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    if (route != nullptr) return true;
    // A missing span can only be named by its id; a span whose route is missing is named by its
    // spno.
    ShowCsvMessage(messageId, {}, span != nullptr ? span->GetSubAttribute(L"spno") : std::to_wstring(spanId));
    return false;
  };

  // Emptied at the start of the run: leftovers from an earlier Output on this object would
  // suppress nodes already written then.
  m_writtenNodes.clear();
  m_manholeNumbers.clear();
  for (const int32_t spanId : m_spanIds) {
    if (spanId == 0) break;
    const CSpan* span = nullptr;
    const CRoute* route = nullptr;
    if (!spanAndRoute(spanId, IDS_CSV_MANHOLE_DATA_INVALID, span, route)) return 0;
    const int32_t upper = static_cast<int32_t>(span->GetUpperNodeId());
    // A span without an upper node ends the manhole pass silently; the pipe pass still reaches
    // that span and fails it with a message.
    if (upper == 0) break;
    // The id is inserted before writing, so a node shared by spans gets one line. With spans 1 to
    // 2 and 2 to 3, node 2 is written as the lower node of the first span and skipped as the upper
    // node of the second.
    if (m_writtenNodes.insert(upper).second && WriteConvertNodeRecord(route, span) == 0) return 0;
    const int32_t lower = static_cast<int32_t>(span->GetLowerNodeId());
    if (lower != 0 && m_writtenNodes.insert(lower).second && WriteConvertLastNodeRecord(route, span) == 0) return 0;
  }

  m_writtenSpans.clear();
  for (const int32_t spanId : m_spanIds) {
    if (spanId == 0) break;
    if (!m_writtenSpans.insert(spanId).second) continue;
    const CSpan* span = nullptr;
    const CRoute* route = nullptr;
    if (!spanAndRoute(spanId, IDS_CSV_SPAN_INVALID, span, route)) return 0;
    if (WriteConvertPipeRecord(route, span) == 0) return 0;
  }

  m_inletNumbers.clear();
  m_writtenLaterals.clear();
  for (const int32_t spanId : m_spanIds) {
    if (spanId == 0) break;
    // Needs no null test because the pipe pass has covered the same ids, up to the first zero, and
    // failed on a missing span.
    const CSpan* span = m_store->GetSpanObjectOriginal(spanId);
    if (WriteConvertLaFile(static_cast<int32_t>(span->GetRouteId()), spanId) == 0) return 0;
  }
  return 1;
}

// ---- value writers ----

int CCsvSisOut::WriteString(const std::wstring& text) {
  // The comma depends on the field count, not on m_line being empty, so empty fields keep their
  // place: 2, an empty text and 5 give "2,,5".
  if (m_fieldCount != 0) m_line += L',';
  m_line += text;
  ++m_fieldCount;
  return 1;
}

int CCsvSisOut::WriteInt(int value) { return WriteString(dw::FormatW(L"%d", value)); }

int CCsvSisOut::WriteDouble(double value, int) { return WriteString(dw::FormatW(L"%f", value)); }

int CCsvSisOut::Write(const std::wstring& text) {
  m_line += text;
  return 1;
}

// Record writers that follow call FailLine first, so text still in m_line cannot run into their
// line.
int CCsvSisOut::OnEndOfLine() {
  m_fieldCount = 0;
  return m_file.PutLine(m_line);
}

// Drops the part of a line composed before a failure.
int CCsvSisOut::FailLine() {
  // Returning 0 lets an error path clear the line and fail in one statement. Record writers also
  // call this, ignoring the result, to start from an empty line.
  m_line.clear();
  m_fieldCount = 0;
  return 0;
}

// ---- information and manhole lines ----

int CCsvSisOut::WriteConvertInfoRecord() {
  CDwflowtableResourceOverride guard;
  int32_t projectId = 0;
  const CProject* project =
      m_store != nullptr && m_store->GetProjectId(projectId) ? m_store->GetProjectObjectOriginal(projectId) : nullptr;
  if (project == nullptr) {
    ShowCsvMessage(IDS_CSV_NO_PROJECT);
    return FailLine();
  }
  WriteInt(0);
  WriteInt(static_cast<int>(project->GetSubAttributeDouble(L"dwgdrawscale", 0)));
  // Only a value of exactly 1 gives 0; any other value, 0 included, gives 1.
  WriteInt(project->GetSubAttributeDouble(L"dwgdrawunit", 0) == 1.0 ? 0 : 1);
  return OnEndOfLine();
}

int32_t CCsvSisOut::FlowEndNode() {
  if (m_inRun && m_flowEndNode >= 0) return m_flowEndNode;
  int32_t node = 0;
  // A web without a flow end is remembered as 0, which differs from -1, so the failed lookup is
  // not repeated during the run.
  if (!m_store->GetFlowEndNodeId(m_webId, node)) node = 0;
  if (m_inRun) m_flowEndNode = node;
  return node;
}

// A lower manhole is described as the span starting there would describe it. If route 12 flows
// into route 30, the manhole takes 30 and the ground level of the downstream span. The route and
// span must not be null; a null lower only rules out the flow-end case, and a null groundLevel
// asks for the route number alone.
void CCsvSisOut::LowerManholeSource(const CRoute* route, const CSpan* span, const CNode* lower,
                                    std::wstring& routeNumber, double* groundLevel) {
  int32_t downstreamId = 0;
  const CSpan* downstream =
      m_store->GetLowerSpan(dw::ObjectIdOf(*span), downstreamId) ? m_store->GetSpanObjectOriginal(downstreamId) : nullptr;
  const CRoute* downstreamRoute =
      downstream != nullptr ? m_store->GetRouteObjectOriginal(static_cast<int32_t>(downstream->GetRouteId())) : nullptr;
  if (downstream != nullptr && downstreamRoute != nullptr) {
    routeNumber = downstreamRoute->GetSubAttribute(L"routenum");
    if (groundLevel != nullptr) *groundLevel = downstream->GetSubAttributeDouble(L"newgl", 0);
    return;
  }
  const CWeb* web = m_store->GetWebObjectOriginal(m_webId);
  if (web != nullptr && lower != nullptr && FlowEndNode() == dw::ObjectIdOf(*lower)) {
    // This name takes the place of a route number, so MakeMHoleNo accepts it only as one to seven
    // digits when it has to build the number.
    routeNumber = web->GetSubAttribute(L"wbendrname");
    if (groundLevel != nullptr) *groundLevel = lower->GetSubAttributeDouble(L"ndnewgl", 0);
    return;
  }
  routeNumber = route->GetSubAttribute(L"routenum");
  if (groundLevel != nullptr) *groundLevel = span->GetSubAttributeDouble(L"newgl", 0);
}

namespace {

// Fields 3 to 10 of a manhole line; false when the node names a manhole type that does not
// exist.
bool ManholeFields(CObjectManager& store, const CNode& node, double groundLevel, CCsvSisOut& writer) {
  const std::wstring code = node.GetSubAttribute(L"manholecode");
  const CManHole* type = nullptr;
  // A node without a code is accepted and gets zeros for the type's values; a code that finds no
  // type is an error.
  if (!code.empty()) {
    type = store.GetManHoleObjectOriginal(static_cast<int32_t>(store.GetManHoleId(code)));
    if (type == nullptr) return false;
  }
  const int codeNumber = node.GetSubAttributeInt(L"manholecode", 0);
  writer.WriteDouble(groundLevel);
  // An empty code, or one that reads as 0, is written as 99.
  writer.WriteInt(code.empty() || codeNumber == 0 ? 99 : codeNumber);
  writer.WriteDouble(node.GetSubAttributeDouble(L"cx", 0));
  writer.WriteDouble(node.GetSubAttributeDouble(L"cy", 0));
  writer.WriteDouble(type != nullptr ? type->GetSubAttributeDouble(L"mhinminus", 0) : 0.0);
  writer.WriteDouble(type != nullptr ? type->GetSubAttributeDouble(L"mhoutminus", 0) : 0.0);
  writer.WriteInt(codeNumber == 48 ? 1 : 0);
  writer.WriteDouble(node.GetSubAttributeDouble(L"mholedepth", 0));
  return true;
}

}  // namespace

// Shared by both node writers, which differ only in the node, route number and ground level they
// pass in.
int CCsvSisOut::ManholeLine(const CRoute* route, const CSpan* span, const CNode* node,
                            const std::wstring& routeNumber, double groundLevel) {
  if (node == nullptr) {
    ShowCsvMessage(IDS_CSV_MANHOLE_DATA_INVALID, route->GetSubAttribute(L"routenum"), span->GetSubAttribute(L"spno"));
    return FailLine();
  }
  WriteInt(1);
  std::wstring number;
  if (MakeMHoleNo(routeNumber, node->GetSubAttribute(L"mholeno"), &number) == 0) return FailLine();
  WriteString(number);
  // Repeated nodes were filtered out by id before, so a clash here means two different nodes share
  // one number, and the run fails.
  if (!m_manholeNumbers.insert(number).second) {
    ShowCsvMessage(IDS_CSV_MANHOLE_DUPLICATED, number);
    return FailLine();
  }
  if (!ManholeFields(*m_store, *node, groundLevel, *this)) {
    ShowCsvMessage(IDS_CSV_MANHOLE_DATA_INVALID, route->GetSubAttribute(L"routenum"), span->GetSubAttribute(L"spno"));
    return FailLine();
  }
  return OnEndOfLine();
}

int CCsvSisOut::WriteConvertNodeRecord(const CRoute* route, const CSpan* span) {
  CDwflowtableResourceOverride guard;
  if (route == nullptr || span == nullptr) return 0;
  FailLine();
  const CNode* node = span->GetUpperNodeId() != 0
                          ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetUpperNodeId()))
                          : nullptr;
  return ManholeLine(route, span, node, route->GetSubAttribute(L"routenum"), span->GetSubAttributeDouble(L"newgl", 0));
}

int CCsvSisOut::WriteConvertLastNodeRecord(const CRoute* route, const CSpan* span) {
  CDwflowtableResourceOverride guard;
  if (route == nullptr || span == nullptr) return 0;
  FailLine();
  const CNode* node = span->GetLowerNodeId() != 0
                          ? m_store->GetNodeObjectOriginal(static_cast<int32_t>(span->GetLowerNodeId()))
                          : nullptr;
  std::wstring routeNumber;
  double groundLevel = 0;
  // For a missing node the empty number and zero level are never written, as ManholeLine rejects
  // the null node first.
  if (node != nullptr) LowerManholeSource(route, span, node, routeNumber, &groundLevel);
  return ManholeLine(route, span, node, routeNumber, groundLevel);
}
