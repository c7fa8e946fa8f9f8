// The writer itself: construction, the output settings, the file, the field grammar and the
// record hooks.
//
// Grammar: a record is one line ended by CR LF; its fields are separated by ","; a field is
// the column id in decimal, ",", and the value between double quotes. Values are not escaped
// (the readers of these tables expect a quote inside a value as it is); CR and LF are removed
// from texts. In UNICODESCALAR mode every value but the record code of column 781 is written
// as "\U+xxxx" per UTF-16 unit ("\U+xxxxxx" for a character outside the basic plane).
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "base/app/user_interface.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "base/numeric/compare.h"
#include "base/text/ansi.h"
#include "base/text/format.h"
#include "flowtable/flowtable_module.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/base/text_output.h"
#include "solver/span/span_cale.h"
#include "flowtable/qtable_constants.h"
#include "flowtable/temporary_table_file.h"

using dw::flowtable_constants::kRecordCodeColumn;

using namespace dw::flowtable;

namespace {

// The viewer drops the fields of these columns, and moves every other column it writes by
// kViewerColumnOffset.
constexpr int kViewerFirstDropped = 786;
// Both ends belong to the dropped range. The writers test the id before they add the offset, so
// the bounds are plain column ids: 785 is written as 10785, 786 is dropped and 866 becomes 10866.
constexpr int kViewerLastDropped = 865;
constexpr int kViewerColumnOffset = 10000;

// A line feed inside a value would end the record early, since a record is one line. Breaks are
// removed and not replaced by a space, so a two-line text "a", "b" becomes "ab"; null gives an
// empty text.
std::wstring WithoutLineBreaks(const wchar_t* text) {
  std::wstring out;
  if (text == nullptr) return out;
  for (const wchar_t* p = text; *p != L'\0'; ++p)
    if (*p != L'\r' && *p != L'\n') out += *p;
  return out;
}

}  // namespace

CQtableOut::CQtableOut() = default;

CQtableOut::CQtableOut(CObjectManager* store, const std::wstring& path, const dw::IdList& routeIds,
                       bool unicodeScalar)
    : m_qtableFile(path),
      m_objMan(store),
      m_outRouteIdList(routeIds),
      m_outRouteIds(routeIds.begin(), routeIds.end()),
      m_outputUnicodeScalar(unicodeScalar) {
  // An empty path asks for a temporary table. Should the name still be empty after this, OpenFile
  // reports it and the run stops there.
  if (m_qtableFile.empty()) m_qtableFile = dw::flowtable::MakeTemporaryTableFile();
}

// Frees the calculations still held and closes the read descriptor that no caller collected
// through TakeWrittenTable.
CQtableOut::~CQtableOut() {
  if (m_curCale) m_curCale->SpanCaleFree();
  if (m_lastCale) m_lastCale->SpanCaleFree();
  // An uncommitted file is discarded by m_file's own destructor.
  if (m_writtenTable >= 0) ::close(m_writtenTable);
}

// The argument goes into the message text and the reason follows in parentheses. Setting
// m_messageShown keeps output_csvplus from adding its general message after a more exact one.
void CQtableOut::ShowError(uint32_t messageId, const std::wstring& argument, const std::wstring& reason) {
  CDwflowtableResourceOverride guard;
  std::wstring text = LoadFlowtableString(messageId);
  if (!argument.empty()) text = dw::InsertMessageArgs(text, argument.c_str(), nullptr);
  if (!reason.empty()) text += L" (" + reason + L")";
  dw::ShowMessage(text, L"", MB_OK | MB_ICONERROR);
  m_messageShown = true;
}

// ---- settings ----

bool CQtableOut::initialization(const CPipeObject* settings) {
  if (m_objMan == nullptr) return false;
  const CProject* project = m_objMan->GetProjectObjectOriginal();
  if (settings == nullptr) {
    // Without settings of its own a run uses the project's. Settings that are passed in must be a
    // project or a sheet arrangement; any other record type is refused.
    settings = project;
  } else if (dynamic_cast<const CProject*>(settings) == nullptr &&
             dynamic_cast<const CSheetarang*>(settings) == nullptr) {
    return false;
  }
  if (m_outRouteIdList.empty()) return false;
  // The first route of the list supplies the web the run starts with, so the list must not be
  // empty and its first id must be known to the store.
  const CRoute* first = m_objMan->GetRouteObjectOriginal(m_outRouteIdList.front());
  if (first == nullptr) return false;
  m_webId = first->GetWebId();
  if (project == nullptr || settings == nullptr) return false;
  // Read from the project even when a sheet arrangement supplies the rest, which is why a project
  // is required in both cases.
  m_minQrSet = project->GetSubAttributeBool(L"minqrset", false);

  m_routeOrder = settings->GetSubAttributeInt(L"sheetrorder", 0);
  m_spanUnit = settings->GetSubAttributeBool(L"sheetouttype", false);
  m_flowToRecord = settings->GetSubAttributeInt(L"sheettorec", 0);
  m_fixInflowRec = settings->GetSubAttributeBool(L"sheetfinqrec", false);
  m_areaInflowRec = settings->GetSubAttributeBool(L"sheetoinqrec", false);
  m_fixOutflowRec = settings->GetSubAttributeBool(L"sheetoutqrec", false);
  m_areaOutflowRec = settings->GetSubAttributeBool(L"sheetoutarec", false);
  m_icpInflowRec = settings->GetSubAttributeBool(L"sheetiinqrec", false);
  m_flowInLiter = settings->GetSubAttributeBool(L"sheetqrfig", false);
  m_stepInCm = settings->GetSubAttributeBool(L"sheetstepfig", false);
  m_dropInCm = settings->GetSubAttributeBool(L"sheetgapfig", false);
  m_waterDepthUnit = settings->GetSubAttributeInt(L"sheetwlinefig", 0);
  // One setting feeds two flags: 1 turns the real velocity on, 2 turns it on for the calculation
  // row only and so sets both, and every other value leaves both off.
  const int realVelocity = settings->GetSubAttributeInt(L"sheetrealve", 0);
  m_realVelocity = realVelocity == 1 || realVelocity == 2;
  m_realVelocityCalcRowOnly = realVelocity == 2;
  m_qrAllMargin = settings->GetSubAttributeBool(L"sheetqrall", false);
  m_omitAddArea = settings->GetSubAttributeBool(L"sheetrarea", false);
  m_omitLevels = settings->GetSubAttributeBool(L"sheethiinfo", false);
  m_omitOpenCover = settings->GetSubAttributeBool(L"sheetoboxcover", false);
  m_isMainSub = settings->GetSubAttributeBool(L"sheetrtype", false);
  return true;
}

// ---- the file ----

bool CQtableOut::OpenFile() {
  CDwflowtableResourceOverride guard;
  std::wstring message;
  if (m_qtableFile.empty() || !m_file.Open(dw::PathFromText(m_qtableFile), message)) {
    ShowError(IDS_QT_CANNOT_OPEN, m_qtableFile, message);
    return false;
  }
  m_fileOpen = true;
  // Lost texts are located by record and line number in this file, so the list and the counters
  // start again together.
  m_lostTexts.clear();
  m_recordsDone = m_linesDone = 0;
  m_lineHasText = false;
  return true;
}

// A value that is not finite does not stop the run. It is written as an empty field, and the place
// of the first one is kept, as in "12 / 3, 45" for route 12, third span, column 45. CommitFile
// then refuses the table, so the empty field does not reach the engineer.
std::wstring CQtableOut::ValueText(double value, int colId, int digits) {
  if (std::isfinite(value)) return dw::FormatFixedW(value, digits);
  if (m_notFiniteAt.empty()) {
    std::wstring route;
    int position = 0;
    if (m_classicRun) {
      route = m_classicRouteNum;
      position = m_classicSpanIndex;
    } else if (m_curRoute != nullptr) {
      route = m_curRoute->GetSubAttribute(L"routenum");
      dw::IdList spans;
      // The position is found by walking the route's sorted spans. It stays 0 when the route's
      // spans cannot be read or the current span is not among them.
      if (m_objMan->GetSortSpanInRoute(static_cast<int32_t>(m_curRouteId), spans, false)) {
        int at = 1;  // counted from 1, as the classic run names its spans
        for (int32_t span : spans) {
          if (static_cast<uint32_t>(span) == m_curSpanId) position = at;
          ++at;
        }
      }
    }
    m_notFiniteAt = dw::FormatW(L"%ls / %d, %d", route.c_str(), position, colId);
  }
  return {};
}

// Makes the written file the table, or leaves the previous table in place. A second call returns
// false, because the first one has closed the run's file.
bool CQtableOut::CommitFile() {
  if (!m_fileOpen) return false;
  if (!m_notFiniteAt.empty()) {
    // A value beyond what a number holds came out of the web's data: the engineer's previous
    // table stays as it was, and the message names where.
    ShowError(IDS_QT_NOT_FINITE, m_notFiniteAt);
    DiscardFile();
    return false;
  }
  m_fileOpen = false;
  std::wstring message;
  // The descriptor for reading back is opened before the commit and kept only if the commit
  // succeeds. A negative one does not fail the table; TakeWrittenTable then has nothing to hand
  // out.
  const int readBack = m_file.OpenForReadingBack();
  if (!m_file.Commit(message)) {
    if (readBack >= 0) ::close(readBack);
    ShowError(IDS_QT_CANNOT_OPEN, m_qtableFile, message);
    return false;
  }
  // Only the latest table is held open, so the descriptor of an earlier run that nobody took is
  // closed first.
  if (m_writtenTable >= 0) ::close(m_writtenTable);
  m_writtenTable = readBack;
  return true;
}

// Ownership passes to the caller, who must close the descriptor. A second call returns -1.
int CQtableOut::TakeWrittenTable() {
  const int fd = m_writtenTable;
  m_writtenTable = -1;
  return fd;
}

// Clearing the flag makes any later Write return false. After a write failure output_csvplus comes
// here twice, once before the message and once on its way out.
void CQtableOut::DiscardFile() {
  m_fileOpen = false;
  m_file.Discard();
}

// ---- the value writers ----

bool CQtableOut::Write(const wchar_t* text) { return Write(text, nullptr); }

// The count of unmappable characters is set to 0 first, so it is valid on every return. False
// means only that no file is open; a failed write reaches output_csvplus as an exception.
bool CQtableOut::Write(const wchar_t* text, std::size_t* unmappable) {
  if (unmappable != nullptr) *unmappable = 0;
  if (!m_fileOpen) return false;
  if (text == nullptr || *text == L'\0') return true;
  const std::string bytes = dw::platform::text::ToCp932(text, unmappable);
  CountLines(bytes);
  m_file.WriteBytes(bytes);
  return true;
}

void CQtableOut::CountLines(std::string_view bytes) {
  // No byte of a double-byte character of the code page is a line feed.
  for (const char c : bytes) {
    if (c == '\n') {
      // A blank line counts as a line but not as a record: "a", CR LF, CR LF adds one record and
      // two lines. Carriage returns do not make a line count as text.
      if (m_lineHasText) ++m_recordsDone;
      ++m_linesDone;
      m_lineHasText = false;
    } else if (c != '\r') {
      m_lineHasText = true;
    }
  }
}

// The field count goes back to 0 here, so the first field of the next line gets no comma in front.
bool CQtableOut::PutNewLine() {
  m_fieldCount = 0;
  return Write(L"\r\n");
}

// All column writers end here. The value 12.50 for column 45 becomes 45,"12.50", with a comma
// before it unless it is the first field of the line. Raw keeps the value as plain characters in
// the UNICODESCALAR mode.
bool CQtableOut::PutField(int colId, const std::wstring& value, bool raw) {
  OnPreFieldOutput();
  std::wstring field = std::to_wstring(colId);
  field += L",\"";
  if (m_outputUnicodeScalar && !raw && !value.empty())
    field += zun_UTF16BEtoScalar(value.c_str(), false, true);
  else
    field += value;
  field += L'"';
  // Taken before the field is written, so they name the line it stands on. The record is the
  // number of finished ones and so counts from 0, while the line counts from 1.
  const std::size_t record = m_recordsDone, line = m_linesDone + 1;
  std::size_t lost = 0;
  const bool written = Write(field.c_str(), &lost);
  // A character the code page cannot hold is written as "?" (only the value can hold one): the
  // whole text is kept for the workbook laid out from the table and for the words that say where.
  if (lost != 0) m_lostTexts.push_back({record, line, colId, value});
  OnPostFieldOutput();
  return written;
}

bool CQtableOut::WriteInt(int value, int colId) {
  // Decided before the viewer offset changes the id; after the shift the comparison would no
  // longer find the record code column.
  const bool raw = colId == kRecordCodeColumn;
  if (m_viewerOut) {
    // A dropped column reports success, since callers treat false as a failed write.
    if (colId >= kViewerFirstDropped && colId <= kViewerLastDropped) return true;
    colId += kViewerColumnOffset;
  }
  return PutField(colId, dw::FormatW(L"%d", value), raw);
}

// Prints with the given digits but applies no rounding mode. The overload with a mode rounds
// first.
bool CQtableOut::WriteDouble(double value, int colId, int digits) {
  if (m_viewerOut) {
    if (colId >= kViewerFirstDropped && colId <= kViewerLastDropped) return true;
    colId += kViewerColumnOffset;
  }
  return PutField(colId, ValueText(value, colId, digits), false);
}

// The rounded value is stored back into the caller's variable, so later sums and columns go on
// with the figure that was printed.
bool CQtableOut::WriteDouble(double& value, int colId, int digits, int mode) {
  value = FRoundCol(value, digits, mode);
  return WriteDouble(value, colId, digits);
}

bool CQtableOut::WriteDouble2(double value, int colId, const wchar_t* digitsKey) {
  // Without a sheet digits record the value is printed with no decimals.
  const int digits = m_sheetFig != nullptr ? m_sheetFig->GetSubAttributeInt(digitsKey, 0) : 0;
  return PutField(colId, ValueText(value, colId, digits), false);
}

bool CQtableOut::WriteString(const wchar_t* text, int colId) {
  const std::wstring value = WithoutLineBreaks(text);
  if (m_viewerOut) {
    // The viewer gets no field for an empty text, while the plain table keeps the column with an
    // empty value.
    if ((colId >= kViewerFirstDropped && colId <= kViewerLastDropped) || value.empty()) return true;
    colId += kViewerColumnOffset;
  }
  return PutField(colId, value, false);
}

// Leaves the column out when the text is null or empty, where WriteString would write an empty
// field in the plain table.
bool CQtableOut::WriteString2(const wchar_t* text, int colId) {
  if (text == nullptr || *text == L'\0') return true;
  return PutField(colId, WithoutLineBreaks(text), false);
}

// ---- column rounding ----

double CQtableOut::FRoundCol(double value, int digits, int mode) const {
  return zun_round_double(value, digits, mode);
}

double CQtableOut::FRoundColF(double value, const wchar_t* digitsKey, const wchar_t* modeKey, bool sheet) const {
  // Chooses between the digits for the sheet and those for the calculation. If the chosen record
  // is missing, digits and mode are both 0. The cast gives the two pointers a common type for the
  // conditional.
  const CPipeObject* record = sheet ? static_cast<const CPipeObject*>(m_sheetFig) : m_calcFig;
  const int digits = record != nullptr ? record->GetSubAttributeInt(digitsKey, 0) : 0;
  const int mode = record != nullptr ? record->GetSubAttributeInt(modeKey, 0) : 0;
  return FRoundCol(value, digits, mode);
}

// ---- hooks ----

bool CQtableOut::OnPreFieldOutput() {
  // The comma goes in front of each field but the first, so a record needs no clean-up at its end
  // whichever field happens to be last. PutField raises the count after the field.
  if (m_fieldCount != 0) Write(L",");
  return true;
}

bool CQtableOut::OnPostFieldOutput() {
  ++m_fieldCount;
  return true;
}

bool CQtableOut::OnPreRecordOutput() {
  m_fieldCount = 0;
  return true;
}

// Ends the record and, when a flow-to line is due and not suppressed, adds it: setting 1 writes a
// line with column 104 alone, setting 2 a blank line, and any other setting nothing.
bool CQtableOut::OnPostRecordOutput(bool noFlowTo) {
  PutNewLine();
  if (!m_flowToDue || noFlowTo) return true;
  m_fieldCount = 0;
  if (m_flowToRecord == 1) {
    WriteString(m_flowToText, 104);
    PutNewLine();
  } else if (m_flowToRecord == 2) {
    PutNewLine();
  }
  return true;
}

// Differs from OnPostRecordOutput in setting 1: the line is a full record with code 5, and its
// text is worked out here from the current route instead of being taken from m_flowToText.
bool CQtableOut::OnPostRecordOutput2(bool noFlowTo) {
  PutNewLine();
  if (!m_flowToDue || noFlowTo) return true;
  m_fieldCount = 0;
  if (m_flowToRecord == 2) {
    PutNewLine();
    return true;
  }
  if (m_flowToRecord != 1 || m_curRoute == nullptr) return true;

  std::wstring flowTo;
  // The target is the next route's number. If there is no such route, it is the web's outflow area
  // name, or its end river name field when that is empty; with no web either, the text stays
  // empty.
  const CRoute* next = m_curRoute->GetConnectId() != 0 ? m_objMan->GetRouteObjectOriginal(m_curRoute->GetConnectId())
                                                        : nullptr;
  if (next != nullptr) {
    flowTo = next->GetSubAttribute(L"routenum");
    if (m_isMainSub && next->GetSubAttributeInt(L"rttype", 0) == 0) flowTo = L"(" + flowTo + L")";
  } else if (const CWeb* web = m_objMan->GetWebObjectOriginal(m_curWebId)) {
    flowTo = web->GetSubAttribute(L"outareaname");
    if (flowTo.empty()) flowTo = web->GetSubAttribute(L"wbendrname");
  }
  WriteInt(5, kRecordCodeColumn);
  WriteString(flowTo, 104);
  WriteString(m_curRoute->GetSubAttribute(L"rtcomment"), 905);
  const CNode* lower = nullptr;
  std::wstring spanComment;
  // Both comments describe the lower end of the route, so they come from its last span; without
  // one, the two columns get empty texts.
  if (m_lastSpan != nullptr) {
    spanComment = m_lastSpan->GetSubAttribute(L"spcommentf");
    lower = m_objMan->GetNodeObjectOriginal(m_lastSpan->GetLowerNodeId());
  }
  WriteString(spanComment, 906);
  WriteString(lower != nullptr ? lower->GetSubAttribute(L"ndcommentf") : std::wstring(), 908);
  PutNewLine();
  return true;
}

void CQtableOut::RouteWritten() {
  // Counted even without a progress display, so the position is right whenever one is attached.
  ++m_routesDone;
  if (m_progress == nullptr) return;
  m_progress->SetPos(m_routesDone);
  m_progress->PeekAndPump();
}

// ---- the CSV-plus run ----

void CQtableOut::ClearWorkData() {
  // An id of 0 stands for none. The previous ids are cleared as well, so the first route of a run
  // is not compared with the last one of an earlier run.
  m_curWebId = m_prevWebId = 0;
  m_curRouteId = m_prevRouteId = 0;
  m_curSpanId = m_prevSpanId = 0;
  m_curCale.reset();
  m_lastCale.reset();
  m_curRoute = nullptr;
  m_curSpan = nullptr;
  m_lastSpan = nullptr;
  m_lastSpanId = 0;
  m_curAreaSets = nullptr;
  m_curAreaTSets = nullptr;
  m_areaTArray.clear();
  m_areaTIndex.clear();
  ReleaseRouteStates();
  m_webSpansByLowerNode.clear();
  m_routesByConnect.clear();
}

// Runs in a fixed order: settings, file, header, page, blank line, cleared work data, records,
// commit. The table is put in place only when every step succeeds.
bool CQtableOut::output_csvplus(int kind, bool unicodeScalar, const CPipeObject* settings) {
  CDwflowtableResourceOverride guard;
  m_sheetKind = kind;
  m_outputUnicodeScalar = unicodeScalar;
  m_messageShown = false;
  m_notFiniteAt.clear();
  m_classicRun = false;
  if (!initialization(settings)) return false;
  // These values replace what the settings gave, so the block has to stay after initialization.
  // Kind 1 always has one row per span, shows the levels and prints route numbers without
  // parentheses.
  if (kind == 1) {
    m_routeOrder = 1;
    m_spanUnit = true;
    m_omitLevels = false;
    m_omitOpenCover = false;
    m_isMainSub = false;
  }
  m_fieldCount = 0;
  if (!OpenFile()) return false;
  m_routeCache = std::make_unique<dw::solver::CRouteCache>();

  bool written = false;
  try {
    output_header();
    if (!output_page()) {
      ShowError(IDS_QT_PAGE_FAILED);
    } else {
      Write(L"\r\n");
      ClearWorkData();
      written = output_record();
      // A failure without a message of its own (a store query, a span calculation, a column
      // group) is still the engineer's to know: the table is not written.
      if (!written && !m_messageShown) ShowError(IDS_QT_RECORDS_FAILED);
    }
  } catch (const dw::CFileWriteError& failure) {
    // The file is given up before the message is shown, and the shared clean-up below still runs.
    // Only write failures are caught here; any other exception leaves the method.
    DiscardFile();
    ShowError(IDS_QT_CANNOT_OPEN, m_qtableFile, failure.Description());
    written = false;
  }
  // Reached after success, failure and a caught write error alike. The calculations and route
  // states are released before the route cache made for this run.
  if (m_curCale) m_curCale->SpanCaleFree();
  if (m_lastCale) m_lastCale->SpanCaleFree();
  m_curCale.reset();
  m_lastCale.reset();
  m_curAreaSets = nullptr;
  m_curAreaTSets = nullptr;
  ReleaseRouteStates();
  m_routeCache.reset();
  if (!written) {
    DiscardFile();
    return false;
  }
  // The run can still fail here with every record written, because a value that is not finite is
  // reported only at the commit.
  return CommitFile();
}
