// The plot manager's work without its window: the plot files, the printer and Plot out.
#include "plotdesk/model/plot_desk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/files/path_text.h"
#include "plotdesk/model/plotdesk_strings.h"
#include "plotlib/plotlib.h"

namespace dw::plotdesk {

bool CPlotlibDeskSpooler::FindPort(const std::wstring& printer, std::wstring& port) {
  return zun_get_parallelport_name(printer, port);
}

bool CPlotlibDeskSpooler::SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) {
  return zun_print_file(printer, port, file);
}

CPlotDesk::CPlotDesk() : m_printer(LoadPlotDeskString(IDS_NO_PLOTTER)) {}

void CPlotDesk::AddFiles(const std::vector<std::wstring>& paths) { m_files.insert(m_files.end(), paths.begin(), paths.end()); }

void CPlotDesk::RemoveSelected(const std::vector<int32_t>& positions) {
  const std::set<int32_t> selected(positions.begin(), positions.end());
  std::vector<std::wstring> kept;
  for (std::size_t i = 0; i < m_files.size(); ++i)
    if (selected.count(static_cast<int32_t>(i)) == 0) kept.push_back(m_files[i]);
  m_files = std::move(kept);
}

void CPlotDesk::SetPrinter(const std::wstring& name) {
  if (name.empty()) return;
  m_printer = name;
  m_hasPrinter = true;
}

PlotDeskResult CPlotDesk::PlotOut(IPlotDeskSpooler& spooler) {
  PlotDeskResult result;
  if (m_files.empty()) return result;
  std::wstring port;
  if (!m_hasPrinter || !spooler.FindPort(m_printer, port)) {
    result.portMissing = true;
    // Without a printer chosen there is no printer to name: "No plotter." is what the dialog shows.
    result.message = m_hasPrinter ? FormatPlotDeskString(IDS_PORT_MISSING, m_printer)
                                  : LoadPlotDeskString(IDS_NO_PLOTTER_CHOSEN);
    return result;
  }
  // One job per file in list order; only a sent file leaves the list. A file the spooler did
  // not take is told apart by whether it can still be read: a missing file is the person's to
  // mend, a refusal the queue's.
  std::vector<std::wstring> unsent;
  std::vector<std::wstring> reasons;
  for (const std::wstring& file : m_files) {
    if (spooler.SendFile(m_printer, port, file)) {
      ++result.sent;
      continue;
    }
    ++result.failed;
    unsent.push_back(file);
    const bool readable = std::ifstream(PathFromText(file), std::ios::binary).good() &&
                          !std::filesystem::is_directory(PathFromText(file));
    if (!readable) ++result.missing;
    reasons.push_back(FormatPlotDeskString(readable ? IDS_QUEUE_REFUSED : IDS_FILE_NOT_FOUND, file));
  }
  const std::wstring tried = std::to_wstring(m_files.size());
  m_files = std::move(unsent);
  std::wstring summary = LoadPlotDeskString(IDS_SENT_COUNT);
  for (const auto& [marker, value] : {std::pair<const wchar_t*, std::wstring>{L"%1", std::to_wstring(result.sent)},
                                      {L"%2", tried}, {L"%3", m_printer}})
    if (const auto at = summary.find(marker); at != std::wstring::npos) summary.replace(at, 2, value);
  result.summary = summary;
  if (result.failed > 0) {
    result.message = summary;
    for (const std::wstring& reason : reasons) result.message += L"\n" + reason;
    result.message += L"\n" + FormatPlotDeskString(IDS_SEND_FAILED, m_printer);
  }
  return result;
}

std::wstring DefaultPrinterName() {
  std::wstring name;
  return zun_get_default_printer(name) ? name : std::wstring();
}

std::vector<std::wstring> PrinterNames() {
  std::vector<std::wstring> names;
  zun_get_printer_names(names);
  const std::wstring fallback = DefaultPrinterName();
  if (!fallback.empty()) {
    names.erase(std::remove(names.begin(), names.end(), fallback), names.end());
    names.insert(names.begin(), fallback);
  }
  return names;
}

}  // namespace dw::plotdesk
