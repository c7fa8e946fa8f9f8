// A full run of the data manager's keyed-CSV import: the keyed-CSV benchmark's 10,000-span export
// (webs and fixed inflows, one batch file) read into its project as the wizard's project page
// reads it, imported in update mode, the project backed up and rewritten (data version 16,
// UTF-16) through a temporary file. Every iteration starts from the same project file. Reports
// only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/keyed_csv_project.h"
#include "keeper/files/project_writer.h"
#include "switcher/model/switcher_runs.h"

namespace {

using namespace dw::bench::keyed_csv;
namespace fs = std::filesystem;

// The project the export came from, written once as a ".hxx" file, and a pristine copy.
const fs::path& PristineProject() {
  static const fs::path file = [] {
    InstallDefaults();
    const fs::path folder = fs::temp_directory_path() / "dw_bench_switcher";
    fs::create_directories(folder);
    CObjectManager source;
    BuildProject(source, kRoutes);
    const fs::path path = folder / "pristine.hxx";
    std::wstring error;
    if (!dw::SavePipeDataFile(source, dw::TextFromPath(path), 16, error)) std::abort();
    return path;
  }();
  return file;
}

void BM_ImportRunWithBackupAndRewrite(benchmark::State& state) {
  const fs::path& csv = ExportFile(false, kRoutes);
  const fs::path& pristine = PristineProject();
  const fs::path project = pristine.parent_path() / "net.hxx";
  dw::switcher::SwitcherOptions options;
  options.importAreaNum = kAreaSets;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(pristine, project, fs::copy_options::overwrite_existing);
    CObjectManager store;
    dw::switcher::CDataWizSheet sheet;
    sheet.mode = dw::switcher::kModeCsvImport;
    sheet.hxfPath = dw::TextFromPath(project);
    sheet.csvMode = 1;
    sheet.batchFile = dw::TextFromPath(csv);
    sheet.kindFlags[dw::switcher::kKindWeb] = 1;
    sheet.kindFlags[dw::switcher::kKindFixInq] = 1;
    state.ResumeTiming();
    std::wstring message;
    if (!dw::CreatePipeObjectFromFile(store, sheet.hxfPath, message, false)) state.SkipWithError("the read failed");
    dw::switcher::CSwitcherRun run(nullptr, false, L"", options);
    if (!run.RunImport(sheet, store)) state.SkipWithError("the run failed");
    state.PauseTiming();
    state.counters["spans"] = static_cast<double>(store.GetSpanDb().GetObjectList().size());
    state.counters["project_bytes"] = static_cast<double>(fs::file_size(project));
    state.ResumeTiming();
  }
  state.counters["csv_bytes"] = static_cast<double>(fs::file_size(csv));
}

}  // namespace

BENCHMARK(BM_ImportRunWithBackupAndRewrite)->Unit(benchmark::kMillisecond)->Iterations(3);
