// Keyed-CSV import of a large web: the project of the export benchmark (100 routes of 100 spans,
// 20 area sets per span, 10,000 fixed inflows) written in the current and the legacy layout and
// read back into an empty project, webs and fixed inflows, in import modes 0 and 1 with every
// delete flag set; a quarter and a half of the web show how the time grows. Unlike the export
// benchmark's routes, which all start at one manhole number and flow nowhere, these form a tree
// (route r flows into route r / 2 at its top manhole), so that the lines are matched by span
// number and the connection checks at the end of the file join real routes.
//
// The per-line lookups (web by name, route by number, span by number, an object by its order
// number) and the checks' questions (a route's spans, the spans at a node, a span's area sets)
// are answered from indexes; a walk of the store per line would make this quadratic. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "bench/keyed_csv_project.h"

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

}  // namespace

// Arguments: import mode, legacy layout, routes of 100 spans.
BENCHMARK(BM_ImportIntoEmptyProject)
    ->ArgsProduct({{0, 1}, {0, 1}, {kRoutes}})
    ->Args({1, 0, kRoutes / 4})
    ->Args({1, 0, kRoutes / 2})
    ->Unit(benchmark::kMillisecond);
