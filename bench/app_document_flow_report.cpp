// The flow report of a whole storm web as the program writes it: CDocSheets::OutputFlowReport
// with the shipped storm layout beside its form, so the flow table's CSV is written, then read
// into the laid-out workbook beside it. Synthetic webs of 10,000 and 100,000 spans
// (bench/flowtable_web.h: routes of 10, span unit, the web's flow-report digits set). For each
// size it prints the CPU time of the report, the resident size before it and the peak during it
// (the process's peak counter is reset before each report, so the web's own build is not in
// it), the CSV's and the workbook's sizes, and the ratio of each figure to the size before; with
// --table, the same figures of the table alone (the CSV written, nothing read). The workbook is
// written a row at a time as the table is read: its part of the peak (the report's beyond the
// table's alone) should stay nil at every size, and the time within 11 times per 10 times the
// spans. A size's figures are clean when it runs alone (--sizes=100000): memory an earlier size
// freed may still be resident. Reports only.
//
//   dw_bench_app_document_flow_report [--sizes=10000,100000] [--keep=<folder>] [--table]
//                                     [--project=<file.hxx> --layout=<file.dwsheet> [--span-unit]]
//
// --keep leaves each size's form, CSV and workbook in <folder>/<spans>/ (report.csv,
// report.xlsx), for comparing workbooks (tools/compare_sheet_workbooks.py). --project opens a
// project file instead (its first web with routes, every route of it) and writes its report with
// the layout given, in the arrangement's default unit (route unit) or in span unit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/doc_sheets.h"
#include "app/document/hx_doc.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/doc_settings.h"
#include "bench/flowtable_web.h"
#include "bench/run_figures.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace {

namespace fs = std::filesystem;

// The web's flow-report digits, one per stem of the storm layout.
constexpr std::pair<const wchar_t*, const wchar_t*> kDigits[] = {
    {L"sfspanlenfig", L"2"}, {L"sfroutelenfig", L"1"}, {L"sfaddlenfig", L"2"}, {L"sfareafig", L"3"},
    {L"sfqrfig", L"4"},      {L"sfslfig", L"1"},       {L"sfvfig", L"3"},      {L"sfqufig", L"4"},
    {L"sfphfig", L"3"},      {L"sfcoverfig", L"2"},
};

// One line of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return static_cast<double>(std::stoll(line.substr(prefix.size()))) / 1024.0;
  return 0;
}

// Resets the process's peak resident size to its present size; false where the system can't.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code missing;
  const std::uintmax_t bytes = fs::file_size(file, missing);
  return missing ? 0 : bytes;
}

// What the program said, for a report that was not written.
void PrintMessages(const dw::CScriptedUserInterface& ui) {
  for (const auto& shown : ui.shownMessages) std::printf("  said: %s\n", dw::platform::text::ToUtf8(shown.text).c_str());
}

struct Report {
  double cpuMs = 0, beforeMb = 0, peakMb = 0;
  std::uintmax_t csvBytes = 0, bookBytes = 0;
  bool written = false, peakReset = false;
};

// Writes the report of the document's arrangement with the layout beside the form in folder.
Report WriteReport(dw::doc::CHxDoc& doc, const CSheetarang* arrangement, const fs::path& layout, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path form = folder / "report.xls";
  std::ofstream(form) << "form";
  fs::copy_file(layout, folder / "report.dwsheet", fs::copy_options::overwrite_existing);
  fs::remove(folder / "report.xlsx");
  Report report;
  report.beforeMb = StatusMb("VmRSS");
  report.peakReset = ResetPeak();
  const double start = dw::bench::CpuMs();
  // As the flow report's command writes it: the arrangement's routes through the dialog's filter
  // (none of its tests on), the CSV in the layout's record kinds.
  const dw::doc::CDataSheetFilter filter;
  const bool output = doc.Sheets().OutputFlowReport(dw::TextFromPath(form), true, &filter, arrangement);
  report.cpuMs = dw::bench::CpuMs() - start;
  report.peakMb = report.peakReset ? StatusMb("VmHWM") : dw::bench::PeakMb();
  report.written = output && fs::exists(folder / "report.xlsx");
  report.csvBytes = SizeOf(folder / "report.csv");
  report.bookBytes = SizeOf(folder / "report.xlsx");
  return report;
}

// The flow table alone, written as the report writes it (its routes, the filter's writer), for
// the part of the report's figures that is the table's.
Report WriteTableAlone(dw::doc::CHxDoc& doc, const CSheetarang* arrangement, const fs::path& folder) {
  fs::create_directories(folder);
  Report report;
  dw::IdList routes;
  doc.Sheets().GetSheetRouteList(static_cast<int32_t>(arrangement->GetObjectId()), routes);
  report.beforeMb = StatusMb("VmRSS");
  report.peakReset = ResetPeak();
  const double start = dw::bench::CpuMs();
  {
    CQtableOut writer(doc.GetObjectManager(), dw::TextFromPath(folder / "table.csv"), routes, false);
    report.written = writer.output_csvplus(0, false, arrangement);
  }
  report.cpuMs = dw::bench::CpuMs() - start;
  report.peakMb = report.peakReset ? StatusMb("VmHWM") : dw::bench::PeakMb();
  report.csvBytes = SizeOf(folder / "table.csv");
  std::error_code ignored;
  fs::remove(folder / "table.csv", ignored);
  return report;
}

void Print(const char* what, const Report& report, const Report* before, double sizeRatio) {
  std::printf("%-14s cpu %9.0f ms  resident before %7.1f MB  peak %7.1f MB (+%.1f)  csv %7.1f MB  workbook %5.2f MB%s\n",
              what, report.cpuMs, report.beforeMb, report.peakMb, report.peakMb - report.beforeMb,
              static_cast<double>(report.csvBytes) / 1e6, static_cast<double>(report.bookBytes) / 1e6,
              report.written ? "" : "  NOT WRITTEN");
  if (before != nullptr)
    std::printf("%-14s x%.1f spans: cpu x%.2f, peak over before x%.2f\n", "", sizeRatio, report.cpuMs / before->cpuMs,
                (report.peakMb - report.beforeMb) / std::max(0.1, before->peakMb - before->beforeMb));
  if (!report.peakReset) std::printf("%-14s (the peak could not be reset: it is the process's so far)\n", "");
  std::fflush(stdout);
}

// The storm web of the flow-table benchmarks in a document, with an arrangement over it.
std::unique_ptr<dw::doc::CHxDoc> StormWeb(dw::doc::IDocSettings& settings, int32_t spans, const CSheetarang*& arrangement) {
  dw::bench::flowtable::Web web = dw::bench::flowtable::Build(spans);
  CObjectManager& store = *web.store;
  dw::IdList webs;
  store.GetWebIdList(webs);
  const int32_t webId = webs.front();
  // The web's own digits record, made with the web.
  dw::IdList figs;
  store.GetSheetfigIdList(webId, figs);
  for (const auto& [name, value] : kDigits) store.GetSheetfigObjectOriginal(figs.front())->WriteSubAttribute(name, value);
  web.sheet->WriteSubAttribute(L"sheetouttype", L"1");
  store.CreateSheetarea(static_cast<int32_t>(web.sheet->GetObjectId()),
                        dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"sareawebid", std::to_wstring(webId))});
  arrangement = web.sheet;
  auto doc = std::make_unique<dw::doc::CHxDoc>(settings, nullptr);
  doc->SetObjectManager(std::move(web.store));
  return doc;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{10000, 100000};
  bool tableOnly = false, spanUnit = false;
  fs::path keep, project, layout = fs::path(DW_SUPPORT_DIR) / "sheet" / "flow_storm.dwsheet";
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--sizes=", 0) == 0) {
      sizes = dw::bench::ParseSizes(option.substr(8));
    } else if (option.rfind("--keep=", 0) == 0) {
      keep = option.substr(7);
    } else if (option == "--span-unit") {
      spanUnit = true;
    } else if (option == "--table") {
      tableOnly = true;
    } else if (option.rfind("--project=", 0) == 0) {
      project = option.substr(10);
    } else if (option.rfind("--layout=", 0) == 0) {
      layout = option.substr(9);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--sizes=10000,100000] [--keep=<folder>] [--table]"
                   " [--project=<file.hxx> --layout=<file.dwsheet> [--span-unit]]\n",
                   argv[0]);
      return 2;
    }
  }
  const fs::path scratch = fs::temp_directory_path() / ("dw_bench_flow_report_" + std::to_string(::getpid()));
  const fs::path out = keep.empty() ? scratch : keep;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  dw::bench::CQuietSettings settings;
  int failed = 0;
  if (!project.empty()) {
    dw::bench::InstallDefaults();
    auto doc = std::make_unique<dw::doc::CHxDoc>(settings, nullptr);
    doc->Files().OnOpenDocument(dw::TextFromPath(project));
    CObjectManager& store = *doc->GetObjectManager();
    dw::IdList webs;
    store.GetWebIdList(webs);
    // The first web with routes.
    int32_t webId = 0;
    for (const int32_t candidate : webs) {
      dw::IdList routes;
      if (webId == 0 && store.GetRouteIdList(candidate, routes) && !routes.empty()) webId = candidate;
    }
    if (webId == 0) {
      std::fprintf(stderr, "%s: no web with routes\n", project.c_str());
      return 1;
    }
    const int32_t arrangement = doc->Sheets().CreateSheetArang(L"bench", 0);
    store.CreateSheetarea(arrangement, dw::KeyValueArray{CKeyValue(L"order", L"1"),
                                                         CKeyValue(L"sareawebid", std::to_wstring(webId))});
    CSheetarang* record = store.GetSheetarangObjectOriginal(arrangement);
    if (spanUnit) record->WriteSubAttribute(L"sheetouttype", L"1");
    const Report report = WriteReport(*doc, record, layout, out / (project.stem().string() + (spanUnit ? "_span" : "")));
    Print(project.filename().c_str(), report, nullptr, 0);
    if (!report.written) PrintMessages(ui);
    failed += report.written ? 0 : 1;
  } else {
    std::printf("load: %s", [] {
      std::ifstream load("/proc/loadavg");
      std::string line;
      std::getline(load, line);
      return line + "\n";
    }().c_str());
    Report previous;
    int previousSize = 0;
    for (const int spans : sizes) {
      const CSheetarang* arrangement = nullptr;
      auto doc = StormWeb(settings, spans, arrangement);
      const fs::path folder = out / std::to_string(spans);
      const Report report =
          tableOnly ? WriteTableAlone(*doc, arrangement, folder) : WriteReport(*doc, arrangement, layout, folder);
      const std::string what = std::to_string(spans) + (tableOnly ? " table" : " report");
      Print(what.c_str(), report, previousSize > 0 ? &previous : nullptr,
            previousSize > 0 ? static_cast<double>(spans) / previousSize : 0);
      if (!report.written) PrintMessages(ui);
      failed += report.written ? 0 : 1;
      previous = report;
      previousSize = spans;
    }
  }
  if (keep.empty()) {
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
  }
  return failed == 0 ? 0 : 1;
}
