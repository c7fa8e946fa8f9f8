// The three export writers (network CSV with its catalogues, management-system CSV, GIS CSV)
// over synthetic webs of 1,000, 5,000 and 20,000 spans in routes of 10, each span with four
// house connections (a unit and a geometry point each; 20,000 connections at 5,000 spans) and
// every fifth span with two crossings given by route distance (2,000 at 5,000 spans), and the
// GIS attribute file holding a section per span. Each writer lists a route's points once and
// hands them to their spans, and keeps its lookups by key for the run, so the time per span
// should stay flat from 1,000 to 20,000 spans. Reports the time per span; never asserts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/bench_store.h"
#include "flowtable/csvout/csv_gis_out.h"
#include "flowtable/csvout/csv_out.h"
#include "flowtable/csvout/csv_sis_out.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

// Records live in the store, and routes and spans hold their ids in creation order for the writers
// to take as output lists. The unique_ptr makes the type movable but not copyable, which is enough
// for the map that keeps it.
struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  dw::IdList routes;
  dw::IdList spans;
  std::filesystem::path attributes;
};

// Records are made before those that name them by id: nodes before their span, a unit before its
// lateral, a lateral before its geometry. The size is tested only between routes, so the count
// rounds up to a multiple of ten: 1,005 would give 1,010 spans.
Web Build(int32_t spans) {
  dw::bench::InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  Made(store.CreateProject(dw::KeyValueArray{CKeyValue(L"dwgdrawscale", L"500"), CKeyValue(L"dwgdrawunit", L"1")}));
  const int32_t webId = IdOf(store.CreateWeb(1, dw::KeyValueArray{CKeyValue(L"webname", L"7"), CKeyValue(L"wbendrname", L"9999999")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"H")}));
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D250"), CKeyValue(L"pesectionkey", L"H"),
                                          CKeyValue(L"pedia2", L"250")}));
  Made(store.CreateAttBox(dw::KeyValueArray{CKeyValue(L"abcode2", L"M"), CKeyValue(L"abname", L"M")}));
  const int32_t facility = IdOf(store.CreateInters(dw::KeyValueArray{CKeyValue(L"ittype", L"0")}));
  web.attributes = std::filesystem::temp_directory_path() / ("dw_bench_gis_" + std::to_string(spans) + ".ini");
  // Binary mode keeps each "\r\n" as written. The stream closes when the function returns, so the
  // text is flushed before a writer opens the file.
  std::ofstream ini(web.attributes, std::ios::binary);
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    // Ten spans need eleven nodes: span k runs from node k to node k + 1, and this is the head of
    // the route.
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"mholeno", L"1")}));
    for (int32_t k = 1; k <= 10; ++k, ++done) {
      const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"mholeno", std::to_wstring(k + 1))}));
      const int32_t id = IdOf(store.CreateSpanNoarea(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25"),
                            CKeyValue(L"spsecrecname", L"D250"), CKeyValue(L"newgl", L"10")}));
      web.spans.push_back(id);
      // Sections are keyed by store ids, not by the number within the route: the span's id here
      // and the unit's id, not the lateral's, below.
      ini << "[SPAN" << id << "]\r\nPlantNo=" << id << "\r\nStartDate=2024/4/1\r\n";
      for (int32_t n = 1; n <= 4; ++n) {
        const int32_t unit = IdOf(store.CreateLaunit(
            dw::KeyValueArray{CKeyValue(L"lunum", std::to_wstring(n)), CKeyValue(L"lucode", L"M")}));
        // The lateral names its span twice, by number within the route and by id, and the two must
        // agree.
        const int32_t lateral = IdOf(store.CreateLateral(
            routeId, dw::KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(k)), CKeyValue(L"laindist", L"5"),
                                       CKeyValue(L"laspanid", std::to_wstring(id)),
                                       CKeyValue(L"launitid", std::to_wstring(unit)),
                                       CKeyValue(L"lasecrecname", L"D250")}));
        Made(store.CreateGeometry(lateral, dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"cx", L"1")}));
        ini << "[MASU" << unit << "]\r\nHousingNum=1\r\nHousingName0=h\r\n";
      }
      // Spans 5 and 10 get the crossings. The distance is measured along the route with 25 per
      // span, the same as splength above: for span 5 it is (4 + 0.5) * 25 = 112.5 and (4 + 0.75) *
      // 25 = 118.75.
      if (k % 5 == 0)
        for (const wchar_t* at : {L"0.5", L"0.75"})
          Made(store.CreateIntPos(routeId, facility,
                                  dw::KeyValueArray{CKeyValue(L"ipspannum", L"0"),
                                                    CKeyValue(L"ipindist", std::to_wstring((k - 1 + std::stod(at)) * 25))}));
      // Sharing the node is what chains the spans into one route.
      upper = lower;
    }
    web.routes.push_back(routeId);
  }
  return web;
}

// Keeps one web per size, so the three writers at one size read the same records and the build
// stays outside the timed part. Map elements do not move on insertion, so a returned reference
// stays valid when a later size is added.
Web& Cached(int32_t spans) {
  static std::map<int32_t, Web> webs;
  auto found = webs.find(spans);
  if (found == webs.end()) found = webs.emplace(spans, Build(spans)).first;
  return found->second;
}

// The values double as the benchmark's "writer" argument, so the order decides the number shown in
// the report: 0, 1, 2. The enum is unscoped so that the names convert to integers in ArgsProduct.
enum Writer { Network, Management, Gis };

void BM_CsvExport(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const auto which = static_cast<Writer>(state.range(1));
  Web& web = Cached(spans);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_bench_csv_export.csv";
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    // The clock covers building the writer, its output and its destruction, since each writer ends
    // with its own branch.
    const auto start = std::chrono::steady_clock::now();
    int written = 0;
    if (which == Network) {
      CCsvOut writer(web.store.get(), dw::TextFromPath(file), L"bench");
      // The four stages run in this order and the first that returns zero stops the rest, so
      // written is 1 only when all succeeded.
      writer.SetOutList(web.routes);
      written = writer.OnPreFileOutput() && writer.OnFileOutput() && writer.OnOneDBOutput() && writer.OnPostFileOutput();
    } else if (which == Management) {
      CCsvSisOut writer(web.store.get(), dw::TextFromPath(file), web.spans, 1);
      written = writer.Output();
    } else {
      CCsvGisOut writer(web.store.get(), dw::TextFromPath(file), dw::TextFromPath(web.attributes));
      writer.SetOutList(web.routes);
      written = writer.Output();
    }
    total += std::chrono::steady_clock::now() - start;
    if (written == 0) state.SkipWithError("the file was not written");
  }
  state.counters["spans"] = spans;
  // The size must be read before the file is removed. With an error code a missing file does not
  // throw; the result is then the largest uintmax_t value.
  std::error_code error;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file, error));
  std::filesystem::remove(file);
  // As an example, 50 ms in one iteration over 5,000 spans gives 10 us per span.
  state.counters["us_per_span"] = std::chrono::duration<double, std::micro>(total).count() /
                                  static_cast<double>(state.iterations()) / static_cast<double>(spans);
}

BENCHMARK(BM_CsvExport)
    ->ArgNames({"spans", "writer"})
    ->ArgsProduct({{1000, 5000, 20000}, {Network, Management, Gis}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
