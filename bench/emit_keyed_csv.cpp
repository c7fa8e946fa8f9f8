// Keyed-CSV export of a large web: 10,000 spans with 20 area sets each and 10,000 fixed
// inflows, in the current and the legacy layout. The per-object lookups (span by number, area
// sets of a span) go through indexes built once per export; a walk of the store per object
// would make this quadratic. Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "keeper/files/ob_def_manager.h"

namespace {

// 100 routes of 100 spans make the 10,000 spans, and 20 area sets on each make 200,000 area set
// records.
constexpr int32_t kRoutes = 100;
constexpr int32_t kSpansPerRoute = 100;
constexpr int32_t kAreaSets = 20;

// Built on the first call and kept until the process ends, so both layouts export the same records
// and neither benchmark times the build.
CObjectManager& Project() {
  static CObjectManager* store = [] {
    auto* s = new CObjectManager;
    auto* defaults = new CObDefManager;
    // One default per record type, added in numeric order so that a type's position in the list
    // equals its value. The list is handed to the store before the first record is created.
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    s->ReSetDefManager(defaults);
    const int32_t web = ObjectIdOf(*s->CreateWeb(3, {CKeyValue(L"webname", L"本線")}));
    for (int32_t r = 0; r < kRoutes; ++r) {
      const int32_t route = ObjectIdOf(*s->CreateRoute(
          web, 0, {CKeyValue(L"routenum", std::to_wstring(r + 1)), CKeyValue(L"order", std::to_wstring(r + 1))}));
      // Every route starts at a new node, though all of these carry the number M0. The routes are
      // therefore separate chains, and a manhole number alone does not identify a node.
      int32_t upper = ObjectIdOf(*s->CreateNode({CKeyValue(L"mholeno", L"M0")}));
      for (int32_t i = 0; i < kSpansPerRoute; ++i) {
        const int32_t lower = ObjectIdOf(*s->CreateNode(
            {CKeyValue(L"mholeno", dw::FormatW(L"M%d-%d", r, i + 1)), CKeyValue(L"mholedepth", L"1.5000000000000"),
             CKeyValue(L"cx", dw::FormatW(L"%.13f", 25.0 * i)), CKeyValue(L"cy", L"0.0000000000000")}));
        // The span number starts again at 1 in each route, so 100 spans share each number and a
        // lookup needs the route as well. The comment text holds double quotes, which a CSV field
        // cannot carry unescaped.
        const int32_t span = ObjectIdOf(*s->CreateSpanNoarea(
            upper, lower, route,
            {CKeyValue(L"spno", std::to_wstring(i + 1)), CKeyValue(L"splength", L"25.0000000000000"),
             CKeyValue(L"spslant", L"3.2000000000000"), CKeyValue(L"newgl", L"12.3450000000000"),
             CKeyValue(L"spsecrecname", L"φ250"), CKeyValue(L"sptimet", L"600.0000000000000"),
             CKeyValue(L"spcommentf", L"試験 \"区間\"")}));
        for (int32_t a = 0; a < kAreaSets; ++a)
          s->CreateAreaSet(span, {CKeyValue(L"asratiosetnum", std::to_wstring(a + 1)),
                                  CKeyValue(L"asarea", L"0.1250000000000"), CKeyValue(L"ashouser", L"2.0")});
        upper = lower;
      }
      // Creation runs against the order attribute: in route 0 span 1 gets order 100 and span 100
      // gets order 1, while route 1 covers 200 down to 101. No order value occurs twice among the
      // inflows.
      for (int32_t i = 0; i < kSpansPerRoute; ++i)
        s->CreateFixInq(route, {CKeyValue(L"order", std::to_wstring(r * kSpansPerRoute + kSpansPerRoute - i)),
                                CKeyValue(L"fxspannum", std::to_wstring(i + 1)), CKeyValue(L"fxinq", L"0.0150000000000"),
                                CKeyValue(L"fxouttext", L"流入")});
    }
    return s;
  }();
  return *store;
}

void Export(benchmark::State& state, bool legacy) {
  CObjectManager& store = Project();
  dw::IdList webs;
  store.GetWebIdList(webs);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dw_bench_emit";
  std::filesystem::create_directories(folder);
  for (auto _ : state) {
    // A new exporter for each pass, so that the cost of building its indexes is part of every
    // timing.
    CCsvExport exporter;
    exporter.SetExportWebID(webs);
    exporter.SetWriteMode(1);
    exporter.SetWebCsv(dw::TextFromPath(folder / "batch.csv"));
    exporter.ExportWeb();
    exporter.ExportFixinq();
    if (exporter.ExportOrder(store, legacy) != 0) state.SkipWithError("the export failed");
  }
  // Read before the folder is removed, as file_size throws on a missing file.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "batch.csv"));
  // The library may call this function several times while it settles the number of passes; the
  // folder is created afresh on each call.
  std::filesystem::remove_all(folder);
}

void BM_ExportCurrentLayout(benchmark::State& state) { Export(state, false); }
void BM_ExportLegacyLayout(benchmark::State& state) { Export(state, true); }

}  // namespace

BENCHMARK(BM_ExportCurrentLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportLegacyLayout)->Unit(benchmark::kMillisecond);
