// Keyed-CSV import of a large web: the project of the export benchmark (100 routes of 100 spans,
// 20 area sets per span, 10,000 fixed inflows) written in the current and the legacy layout and
// read back into an empty project, webs and fixed inflows, in import modes 0 and 1 with every
// delete flag set; a quarter and a half of the web, and ten times the web (100,000 spans), show
// how the time grows. Unlike the export benchmark's routes, which all start at one manhole number
// and flow nowhere, these form a tree (route r flows into route r / 2 at its top manhole), so
// that the lines are matched by span number and the connection checks at the end of the file
// join real routes.
//
// The per-line lookups (web by name, route by number, span by number, an object by its order
// number) and the checks' questions (a route's spans, the spans at a node, a span's area sets)
// are answered from indexes; a walk of the store per line would make this quadratic. Reports only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "bench/keyed_csv_project.h"
#include "bench/run_figures.h"

namespace {

using namespace dw::bench::keyed_csv;

void SetUpImport(CCsvImport& importer, int32_t mode, const std::filesystem::path& file) {
  importer.SetImportMode(mode);
  importer.SetAreaNum(kAreaSets);
  importer.ImportWeb();
  importer.ImportFixinq();
  importer.DelteWeb();
  importer.DelteAreainq();
  importer.DelteAreaoutq();
  importer.DelteFixinq();
  importer.DelteMountinq();
  importer.DelteOutq();
  importer.DelteInters();
  importer.DelteGlchange();
  importer.DelteLateral();
  importer.DelteBelttx();
  importer.DelteSpdxfin();
  importer.DelteVjoint();
  importer.SetWebCsv(dw::TextFromPath(file));
  importer.SetFixInqCsv(dw::TextFromPath(file));
}

void BM_ImportIntoEmptyProject(benchmark::State& state) {
  const bool legacy = state.range(1) != 0;
  const std::filesystem::path& file = ExportFile(legacy, static_cast<int32_t>(state.range(2)));
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<CObjectManager>();
    Catalogue(*store);
    state.ResumeTiming();
    CCsvImport importer;
    SetUpImport(importer, static_cast<int32_t>(state.range(0)), file);
    if (importer.ImportCSV(*store, legacy) != 0) state.SkipWithError("the import failed");
    state.PauseTiming();
    state.counters["spans"] = static_cast<double>(store->GetSpanDb().GetObjectList().size());
    state.counters["fixinqs"] = static_cast<double>(store->GetFixInqDb().GetObjectList().size());
    store.reset();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

// With DW_IMPORTED_OUT set: imports the 10,000-span web in both layouts and both import modes and
// saves each result in data versions 13 and 16 as <DW_IMPORTED_OUT>/imported_<layout>_<mode>_<version>.hxf,
// so that two builds' imports can be compared byte for byte (cmp). Without it, it measures nothing.
void BM_SaveImportedProjects(benchmark::State& state) {
  const char* out = std::getenv("DW_IMPORTED_OUT");
  for (auto _ : state) {
    if (out == nullptr) continue;
    for (int32_t legacy : {0, 1}) {
      for (int32_t mode : {0, 1}) {
        auto store = std::make_unique<CObjectManager>();
        Catalogue(*store);
        CCsvImport importer;
        SetUpImport(importer, mode, ExportFile(legacy != 0, kRoutes));
        if (importer.ImportCSV(*store, legacy != 0) != 0) state.SkipWithError("the import failed");
        for (int32_t version : {13, 16}) {
          const std::string path = std::string(out) + "/imported_" + (legacy != 0 ? "legacy" : "current") + "_" +
                                   std::to_string(mode) + "_" + std::to_string(version) + ".hxf";
          std::wstring error;
          if (!dw::SavePipeDataFile(*store, std::wstring(path.begin(), path.end()), version, error))
            state.SkipWithError("the project was not saved");
        }
      }
    }
  }
}
BENCHMARK(BM_SaveImportedProjects)->Iterations(1)->Unit(benchmark::kSecond);

// The growth of the import for ten times the spans, measured in turns: each turn imports the
// 10,000-span web and then the 100,000-span one (mode 1, current layout) into fresh projects, so
// that what the machine's neighbours add to a stretch of time falls on both alike and neither size
// alone runs on memory the allocator kept warm from the import before it. Counters: the median
// CPU milliseconds of each size and their ratio, and the least of each size and theirs (a turn
// can only be slowed by what else the machine does, so the least is the import with the least of
// that in it). `importOnce` gives one import's milliseconds, or a negative number when it failed.
template <typename ImportOnce>
void MeasureGrowthInTurns(benchmark::State& state, ImportOnce importOnce) {
  constexpr int kTurns = 9;
  const std::filesystem::path& small = ExportFile(false, kRoutes);
  const std::filesystem::path& large = ExportFile(false, kRoutes * 10);
  auto median = [](std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
  };
  for (auto _ : state) {
    std::vector<double> smallMs, largeMs;
    for (int turn = 0; turn < kTurns; ++turn) {
      smallMs.push_back(importOnce(small));
      largeMs.push_back(importOnce(large));
      if (smallMs.back() < 0 || largeMs.back() < 0) state.SkipWithError("the import failed");
    }
    state.counters["ms_10000"] = median(smallMs);
    state.counters["ms_100000"] = median(largeMs);
    state.counters["ratio"] = median(largeMs) / median(smallMs);
    const double leastSmall = *std::min_element(smallMs.begin(), smallMs.end());
    const double leastLarge = *std::min_element(largeMs.begin(), largeMs.end());
    state.counters["least_10000"] = leastSmall;
    state.counters["least_100000"] = leastLarge;
    state.counters["least_ratio"] = leastLarge / leastSmall;
  }
}

// The CPU milliseconds of one import of the file into a fresh project in this process, or a
// negative number when it failed.
double ImportHere(const std::filesystem::path& file) {
  auto store = std::make_unique<CObjectManager>();
  Catalogue(*store);
  const double t0 = dw::bench::CpuMs();
  CCsvImport importer;
  SetUpImport(importer, 1, file);
  if (importer.ImportCSV(*store, false) != 0) return -1;
  return dw::bench::CpuMs() - t0;
}

void BM_ImportGrowthInTurns(benchmark::State& state) { MeasureGrowthInTurns(state, ImportHere); }
BENCHMARK(BM_ImportGrowthInTurns)->Iterations(1)->Unit(benchmark::kSecond);

// One import of <file> in this process, as a person's first import after the program started, or
// with --times=N the Nth of N imports of it: prints the (last) import's CPU milliseconds on
// standard output. Returns the process's exit code.
int ImportOnce(const std::string& file, int times) {
  InstallDefaults();
  double ms = 0;
  for (int i = 0; i < times && ms >= 0; ++i) ms = ImportHere(file);
  if (ms < 0) return 1;
  std::printf("%.3f\n", ms);
  return 0;
}

// The CPU milliseconds of one import of <file> in a new process of this program, or a negative
// number when it could not be run.
double ImportInNewProcess(const std::filesystem::path& file) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string option = "--import-once=" + file.string();
  char self[] = "/proc/self/exe";
  std::vector<char*> args{self, const_cast<char*>(option.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string text;
  char buffer[64];
  for (ssize_t got; spawned == 0 && (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(got));
  close(pipeFds[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return std::atof(text.c_str());
}

// The same growth with each import in a process of its own, started for it: neither size runs on
// memory an earlier import left with the allocator, as in the program a person starts and imports
// into. Counters as in the turns above.
void BM_ImportGrowthInNewProcesses(benchmark::State& state) { MeasureGrowthInTurns(state, ImportInNewProcess); }
BENCHMARK(BM_ImportGrowthInNewProcesses)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Arguments: import mode, legacy layout, routes of 100 spans.
BENCHMARK(BM_ImportIntoEmptyProject)
    ->ArgsProduct({{0, 1}, {0, 1}, {kRoutes}})
    ->Args({1, 0, kRoutes / 4})
    ->Args({1, 0, kRoutes / 2})
    ->Args({1, 0, kRoutes * 10})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  std::string once;
  int times = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--import-once=", 0) == 0) once = option.substr(14);
    if (option.rfind("--times=", 0) == 0) times = std::max(1, std::atoi(option.c_str() + 8));
  }
  if (!once.empty()) return ImportOnce(once, times);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
