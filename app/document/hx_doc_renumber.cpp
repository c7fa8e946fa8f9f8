// The bulk renumbering commands: route numbers, extra numbers, manhole numbers and the
// station numbers of ground-level change points, with their change logs.
#include <cerrno>
#include <filesystem>

#include "app/document/doc_strings.h"
#include "app/document/doc_network.h"
#include "app/document/hx_doc_renumber.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_points.h"
#include "entities/network/hx_route.h"
#include "keeper/store/object_manager.h"
#include "platform/shell/shell.h"
#include "platform/text/codepage.h"
#include "solver/editing/pro_sim_ex.h"
#include "base/files/path_text.h"

namespace dw::doc {

// Each command here follows one path: a dialog from the ports fills a choice, the accepted changes
// are written to the store's records, and views are told. Routes, extra numbers and manholes are
// changed row by row in this code, while change points are handed to a CProSimEx engine that
// reports back the ids it touched. The renumbering commands share CRenumberLog, which is opened
// only after the dialog is confirmed and must be closed before it is shown. Failing to open a log
// never stops a renumbering.
void IRenumberPorts::OpenLog(const std::wstring& path) { platform::shell::OpenDocument(PathFromText(path)); }

void IRenumberPorts::ShowMessage(const std::wstring& text) {
  GetUserInterface().MessageBox(text, L"DrainWright", MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
}

// ---- the change log -----------------------------------------------------------------------

CRenumberLog::~CRenumberLog() { Close(); }

// Finishes any log still open, then resets the count and the failure mark, so one object can write
// several logs in turn. An empty path is refused here, which is how LogPath's empty result turns
// into "no log". The reason for a failed open is dropped; callers get only the bool.
bool CRenumberLog::Open(const std::wstring& path) {
  Close();
  m_count = 0;
  m_failed = false;
  if (path.empty()) return false;
  std::wstring message;
  return m_file.Open(PathFromText(path), message);
}

std::string CRenumberLog::FormatLine(int32_t number, const std::wstring& oldValue, const std::wstring& newValue) {
  // Right-aligned in ten bytes of the list's code page, as the list's readers count columns.
  auto pad = [](const std::wstring& text) {
    // Padding is counted after conversion, because a Japanese character takes two bytes: three of
    // them give 6 bytes and 4 spaces in front. A value of ten bytes or more is kept whole, so it
    // widens its column instead of being cut.
    std::string bytes = platform::text::ToCp932(text);
    if (bytes.size() < 10) bytes.insert(0, 10 - bytes.size(), ' ');
    return bytes;
  };
  // The longest int32_t takes 11 characters, and with the colon, the space and the terminator it
  // still fits in 16. Number 12 gives "    12: ".
  char head[16];
  std::snprintf(head, sizeof head, "%6d: ", number);
  return head + pad(oldValue) + "   " + pad(newValue);
}

// Does nothing without an open file, so the row loops can call it without asking whether a log was
// wanted. The count rises only here; text sent through WriteString is not numbered.
void CRenumberLog::Add(const std::wstring& oldValue, const std::wstring& newValue) {
  if (!m_file.IsOpen()) return;
  Put(FormatLine(++m_count, oldValue, newValue) + "\r\n");
}

// A write error is only remembered, not passed on, so a failing log cannot break off a renumbering
// halfway through its rows. Close later reads the mark and discards the file.
void CRenumberLog::Put(std::string_view bytes) {
  try {
    m_file.WriteBytes(bytes);
  } catch (const CFileWriteError&) {
    m_failed = true;
  }
}

void CRenumberLog::WriteString(std::wstring_view text) {
  if (!m_file.IsOpen()) return;
  std::wstring lines;
  for (const wchar_t c : text) {
    // Callers must pass bare line feeds: "a\nb" becomes "a\r\nb", but text that already holds
    // "\r\n" would come out with two carriage returns.
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  Put(platform::text::ToCp932(lines));
}

bool CRenumberLog::Close() {
  // The failure mark outlives the file, so closing again, as the destructor does, repeats the
  // earlier result until the next Open resets it.
  if (!m_file.IsOpen()) return !m_failed;
  std::wstring message;
  if (m_failed) {
    m_file.Discard();
  } else if (!m_file.Commit(message)) {
    m_failed = true;
  }
  return !m_failed;
}

namespace {

// The log's place in the support folder; empty without one (or with a folder given relative to
// nothing): a log is never written into whatever folder the program happens to run in.
std::wstring LogPath(const IRenumberPorts& ports, const wchar_t* name) {
  const std::filesystem::path folder = PathFromText(ports.SupportFolder());
  if (folder.empty() || !folder.is_absolute()) return {};
  return TextFromPath(folder / PathFromText(name));
}

// Opens the log the person asked for; a file that cannot be created costs only the log.
void OpenLog(CRenumberLog& log, bool wanted, const std::wstring& path, const std::wstring& shownName,
             IRenumberPorts& ports) {
  // The result is not reported to the caller: Add and CloseAndShow both check for an open file, so
  // the run simply goes on without a log.
  if (!wanted || log.Open(path)) return;
  std::wstring text = LoadDocString(IDS_CANNOT_OPEN_FILE);
  // Only the first placeholder is filled; a text without one is shown as it stands.
  if (const auto at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, shownName);
  ports.ShowMessage(text);
}

void CloseAndShow(CRenumberLog& log, const std::wstring& path, IRenumberPorts& ports) {
  // Without an open log nothing is launched, so an older file of the same name is not shown as if
  // it belonged to this run.
  if (!log.IsOpen()) return;
  log.Close();
  ports.OpenLog(path);
}

}  // namespace

// ---- route numbers ------------------------------------------------------------------------

bool CRouteReNumberManipulate::Run(int32_t webId, const std::wstring& logPath, IdList& changedRoutes) {
  // Cleared before the dialog, so a cancelled run leaves an empty list and not the caller's old
  // content.
  changedRoutes.clear();
  CRenumberChoice choice;
  if (!m_ports.RenumberRoutenum(m_store, webId, 0, choice)) return false;
  CRenumberLog log;
  OpenLog(log, choice.writeLog, logPath, L".\\ReNumRoute.txt", m_ports);
  for (const CRenumberRow& row : choice.rows) {
    // Unticked rows and rows whose number stays the same are neither written nor logged, so the
    // log lines stay numbered without gaps.
    if (!row.take || row.newValue == row.oldValue) continue;
    CRoute* route = m_store.GetRouteObjectOriginal(row.id);
    if (route == nullptr) continue;
    route->WriteSubAttribute(L"routenum", row.newValue);
    changedRoutes.push_back(row.id);
    log.Add(row.oldValue, row.newValue);
  }
  // Runs once after the loop, when the final numbers are in place. If routes 1 and 2 swap numbers,
  // updating after each row would work from a moment when both are called 2.
  m_store.UpdateConnectRouteNum(webId);
  CloseAndShow(log, logPath, m_ports);
  return true;
}

bool CDocNetwork::RenumberRoutes() {
  if (m_pObjectManager == nullptr || m_pRenumberPorts == nullptr) return false;
  CRouteReNumberManipulate run(*m_pObjectManager, *m_pRenumberPorts);
  IdList changed;
  if (!run.Run(m_curWebId, LogPath(*m_pRenumberPorts, kRouteLogName), changed)) return false;
  // Gets just the routes whose number was really written, in the dialog's row order; a cancelled
  // dialog never comes this far.
  ChangeRoutenums(changed);
  return true;
}

// ---- extra numbers ------------------------------------------------------------------------

bool CDocNetwork::SetExtraNumbers() {
  if (m_pObjectManager == nullptr || m_pRenumberPorts == nullptr) return false;
  CRenumberChoice choice;
  if (!m_pRenumberPorts->RenumberRoutenum(*m_pObjectManager, m_curWebId, 1, choice)) return false;
  const std::wstring path = LogPath(*m_pRenumberPorts, kExtraLogName);
  CRenumberLog log;
  // With no usable support folder the path is empty, so the message falls back to the bare file
  // name.
  OpenLog(log, choice.writeLog, path, path.empty() ? std::wstring(kExtraLogName) : path, *m_pRenumberPorts);
  for (const CRenumberRow& row : choice.rows) {
    if (!row.take || row.newValue == row.oldValue) continue;
    CRoute* route = m_pObjectManager->GetRouteObjectOriginal(row.id);
    if (route == nullptr) continue;
    route->WriteSubAttribute(L"subnum", row.newValue);
    log.Add(row.oldValue, row.newValue);
    const CHxRoute wrapper(route);
    UpdateViews(nullptr, kHintChanged | kHintRoute, &wrapper);
  }
  CloseAndShow(log, path, *m_pRenumberPorts);
  // Set once the dialog is confirmed, even if no row led to a change.
  SetModifiedFlag();
  return true;
}

// ---- manhole numbers ----------------------------------------------------------------------

bool CManHoleReNumberManipulate::Run(CHxDoc& document, int32_t webId, const std::wstring& logPath) {
  CRenumberChoice choice;
  if (!m_ports.RenumberMholeno(m_store, webId, choice)) return false;
  CRenumberLog log;
  OpenLog(log, choice.writeLog, logPath, L".\\ReNumManHole.txt", m_ports);
  for (const CRenumberRow& row : choice.rows) {
    if (!row.take || row.newValue == row.oldValue) continue;
    CNode* node = m_store.GetNodeObjectOriginal(row.id);
    if (node == nullptr) continue;
    node->WriteSubAttribute(L"mholeno", row.newValue);
    const CHxNode wrapper(node);
    document.UpdateViews(nullptr, kHintChanged | kHintNode, &wrapper);
    // The reason for the change travels in the bits from 24 up, above the ordinary hint flags, so
    // a listener can tell a renumbering from other node changes.
    document.NotifyChange(nullptr, (kSubRenumbered << 24) | kHintChanged | kHintNode, node, 0);
    log.Add(row.oldValue, row.newValue);
  }
  CloseAndShow(log, logPath, m_ports);
  return true;
}

bool CDocNetwork::RenumberManholes() {
  bool confirmed = false;
  if (m_pObjectManager != nullptr && m_pRenumberPorts != nullptr) {
    CManHoleReNumberManipulate run(*m_pObjectManager, *m_pRenumberPorts);
    confirmed = run.Run(m_doc, m_curWebId, LogPath(*m_pRenumberPorts, kManholeLogName));
  }
  // The command marks the document modified whether or not the dialog was confirmed.
  SetModifiedFlag();
  return confirmed;
}

// ---- ground-level change points -----------------------------------------------------------

bool CDocNetwork::AutoCreateGlChange() {
  bool created = false;
  if (m_pObjectManager != nullptr && m_pRenumberPorts != nullptr) {
    CGlAutoChoice choice;
    if (m_pRenumberPorts->GlchangeAuto(*m_pObjectManager, m_curWebId, choice)) {
      CProSimEx engine;
      // The mode must be set before the engine starts its work.
      if (m_settings.IsSlaveMode()) engine.set_slave();
      created = engine.CreateGlchangeInterval(m_pObjectManager.get(), m_curWebId, choice.routeIds, choice.interval,
                                              choice.type, choice.direction, 0, nullptr);
      if (created) {
        IdList added;
        // The ids come from the same engine object that did the work, so it has to live until they
        // are read. Ids without a record are passed over.
        engine.GetAddGlchIDList(added);
        for (const int32_t id : added) {
          if (CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(id)) {
            const CHxGlChange wrapper(point);
            UpdateViews(nullptr, kHintAdded | kHintGlChange, &wrapper);
          }
        }
      }
    }
  }
  SetModifiedFlag();
  return created;
}

bool CDocNetwork::RenumberGlChange() {
  bool renumbered = false;
  if (m_pObjectManager != nullptr && m_pRenumberPorts != nullptr) {
    const std::wstring path = LogPath(*m_pRenumberPorts, kGlChangeLogName);
    CGlRenumberChoice choice;
    if (m_pRenumberPorts->GlchangeRenumber(*m_pObjectManager, m_curWebId, choice)) {
      // A list that cannot be created is skipped without a word.
      CRenumberLog log;
      if (choice.writeLog) log.Open(path);
      CProSimEx engine;
      renumbered = engine.GlchangeReNumber(m_pObjectManager.get(), m_curWebId, choice.routeIds, choice.prefix.c_str(),
                                           choice.start, choice.suffix.c_str(), choice.direction,
                                           log.IsOpen() ? &log : nullptr, 0, nullptr);
      // The list is shown only after a successful run. Otherwise the log's destructor closes it at
      // the end of the block and nothing is opened for the person.
      if (renumbered) {
        CloseAndShow(log, path, *m_pRenumberPorts);
        IdList updated;
        engine.GetUpGlchIDList(updated);
        for (const int32_t id : updated) {
          if (CGlChange* point = m_pObjectManager->GetGlChangeObjectOriginal(id)) {
            const CHxGlChange wrapper(point);
            UpdateViews(nullptr, kHintChanged | kHintGlChange, &wrapper);
          }
        }
      }
    }
  }
  SetModifiedFlag();
  return renumbered;
}

}  // namespace dw::doc
