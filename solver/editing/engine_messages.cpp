// Messages of the editing engine: one line per report, shown in the message pane (or the
// caller's output), marking the span for the step calculation when its warning group asks, and
// written to the run's log in UTF-16LE with CR LF and no byte-order mark.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "platform/files/whole_file.h"
#include "platform/text/codepage.h"
#include "solver/editing/pro_sim_common.h"
#include "solver/solver_module.h"

using namespace dw::solver;

namespace {

// A warning group: its ids, the switches that show it and those that mark the span.
struct WarningGroup {
  std::initializer_list<uint32_t> ids;
  int32_t first;
  int32_t second;  // -1: none
};

const WarningGroup kGroups[] = {
    {{2306, 2307, 2308}, 4, -1},
    {{2320, 2321, 2322, 2323, 2324, 2343}, 1, -1},
    {{2325, 2341}, 3, -1},
    {{2326, 2342}, 2, -1},
    {{2327, 2354}, 1, 0},
    {{2328, 2329}, 2, 0},
    {{2392, 2393, 2394}, 4, 0},
};

const WarningGroup* GroupOf(uint32_t id) {
  for (const WarningGroup& g : kGroups)
    if (std::find(g.ids.begin(), g.ids.end(), id) != g.ids.end()) return &g;
  return nullptr;
}

bool GroupHolds(const WarningGroup& g, const bool* switches) {
  return switches[g.first] || (g.second >= 0 && switches[g.second]);
}

// The start and end notices of a calculation go out as their stored text alone.
bool IsRunNotice(uint32_t id) { return id >= 2508 && id <= 2513; }

const uint32_t kSeverityWord[4] = {IDS_SV_LABEL_ERROR, IDS_SV_LABEL_WARNING, IDS_SV_LABEL_NOTICE,
                                   IDS_SV_LABEL_CONFIRM};

}  // namespace

namespace {

// Creates or truncates the log for this engine alone: a second opener (another engine writing
// the same path) is refused before anything of the first one's log is cut away.
std::FILE* OpenExclusive(const std::wstring& path) {
  const std::filesystem::path file = dw::PathFromText(path);
  struct stat standing {};
  const bool stands = ::lstat(file.c_str(), &standing) == 0;
  // A link, a named pipe, a socket or a device at the log's name: a new log takes the name (a link
  // is never written through, a pipe never waited on; a device such as /dev/null is written as it
  // is), as every log of the suite is made.
  if (stands && !S_ISREG(standing.st_mode)) return dw::platform::files::OpenNewFileAt(file);
  // The log of an earlier run is emptied in place (its group, ACL and mode stay): only when it is
  // still a regular file once open, and only when no other engine writes it.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return nullptr;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* log = ::fdopen(fd, "wb");
  if (log == nullptr) ::close(fd);
  return log;
}

}  // namespace

bool CProSimCommon::InitError(const std::wstring& logPath, int32_t outputMode, dw::IMessageOutput* output,
                              const bool* displaySwitches, const bool* breakSwitches) {
  m_nOutputMode = outputMode;
  m_pOutput = output;
  if (displaySwitches != nullptr && breakSwitches != nullptr) {
    std::copy(displaySwitches, displaySwitches + 5, m_bDisplay);
    std::copy(breakSwitches, breakSwitches + 5, m_bBreak);
  }
  // A log left open by an earlier run on this engine is that run's: close it, so that this run
  // neither writes into it nor loses its own.
  if (m_pLog != nullptr) {
    std::fclose(m_pLog);
    m_pLog = nullptr;
  }
  m_strLogPath = logPath;
  if (logPath.empty()) return true;
  m_pLog = OpenExclusive(logPath);
  if (m_pLog == nullptr) {
    Errout(kError, static_cast<uint32_t>(2534), L"", 0, 0);
    return false;
  }
  return true;
}

namespace {

// "[span]" and the route prefix, or the route prefix with empty parentheses, or nothing.
std::wstring ObjectPrefix(CObjectManager* store, int32_t routeId, int32_t spanId) {
  if (store == nullptr || (spanId == 0 && routeId == 0)) return L"";
  const std::wstring pattern = LoadSolverString(IDS_SV_ROUTE_PREFIX);
  if (spanId != 0) {
    const CSpan* span = store->GetSpanObjectOriginal(spanId);
    const CRoute* route = span ? store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId())) : nullptr;
    const std::wstring number = route ? route->GetSubAttribute(L"routenum") : L"";
    const std::wstring spanNo = span ? std::to_wstring(span->GetSubAttributeInt(L"spno", 0)) : L"";
    return L"[" + std::to_wstring(spanId) + L"]" + FormatPositional(pattern, {number, spanNo});
  }
  const CRoute* route = store->GetRouteObjectOriginal(routeId);
  return FormatPositional(pattern, {route ? route->GetSubAttribute(L"routenum") : L"", L""});
}

std::wstring SeverityWord(int32_t type) {
  return type >= 0 && type <= 3 ? LoadSolverString(kSeverityWord[type]) : L"";
}

void AppendDetail(std::wstring& line, const wchar_t* detail) {
  if (detail != nullptr && *detail != L'\0') line += std::wstring(L" [") + detail + L"]";
}

}  // namespace

void CProSimCommon::Errout(int32_t type, uint32_t messageId, const wchar_t* detail, int32_t routeId, int32_t spanId) {
  std::wstring line;
  if (IsRunNotice(messageId)) line = LoadSolverString(messageId);
  else line = ObjectPrefix(m_pStore, routeId, spanId) + SeverityWord(type) + LoadSolverString(messageId);
  AppendDetail(line, detail);

  const WarningGroup* group = type == kWarning ? GroupOf(messageId) : nullptr;
  bool show = type != kLogOnly;
  if (group != nullptr) show = GroupHolds(*group, m_bDisplay);
  EmitLine(line, show);
  if (group != nullptr && spanId != 0 && GroupHolds(*group, m_bBreak) && m_pStore != nullptr) {
    if (CSpan* span = m_pStore->GetSpanObjectOriginal(spanId)) span->WriteSubAttribute(L"breakflg", L"2");
  }
  LogLine(line);
}

void CProSimCommon::Errout(int32_t type, const wchar_t* text, const wchar_t* detail, int32_t routeId,
                           int32_t spanId) {
  std::wstring line = ObjectPrefix(m_pStore, routeId, spanId) + SeverityWord(type) + (text ? text : L"");
  AppendDetail(line, detail);
  EmitLine(line, type != kLogOnly);
  LogLine(line);
}

void CProSimCommon::EmitLine(const std::wstring& line, bool show) {
  if (!show) return;
  if (m_nOutputMode == kToMessagePane) {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(line);
  } else if (m_nOutputMode == kToOutputWindow && m_pOutput != nullptr) {
    m_pOutput->ShowMessage(line);
  }
}

void CProSimCommon::LogLine(const std::wstring& line) {
  if (m_pLog == nullptr) return;
  // A failed write never stops the run; the line is simply missing from the log.
  const std::string bytes = dw::platform::text::ToUtf16Le(line + L"\r\n");
  std::fwrite(bytes.data(), 1, bytes.size(), m_pLog);
  std::fflush(m_pLog);
}
