// The CSV-plus flow table of a whole storm web: synthetic webs of 1,000, 5,000 and 20,000 spans
// in routes of 10, each route joining a node of an earlier one, every span with a drainage area,
// a cumulative area set (as a design run leaves it) and an area inflow on every second route.
// Measured with one row per span and one row per route, and as the quantity ledger (one row per
// span with the node records and one house connection per span). Each run builds one span
// calculation per span written, the area totals of the web once and the span calculations of
// each route once for the velocity block, so the time per span should stay flat from 1,000 to
// 20,000 spans. Reports the time per span and the process's peak resident size
// (the sizes run in increasing order, so each figure is the peak up to that size). Reports only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/flowtable_web.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::flowtable::Cached;
using dw::bench::flowtable::Web;

void BM_CsvPlus(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const bool spanUnit = state.range(1) != 0;
  const int kind = static_cast<int>(state.range(2));  // 0 flow report, 1 quantity ledger
  Web& web = Cached(spans, kind == 1);
  web.sheet->WriteSubAttribute(L"sheetouttype", spanUnit ? L"1" : L"0");
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_bench_flowtable.csv";
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CQtableOut writer(web.store.get(), dw::TextFromPath(file), web.routes, false);
    if (!writer.output_csvplus(kind, false, web.sheet)) state.SkipWithError("the table was not written");
    total += std::chrono::steady_clock::now() - start;
  }
  std::filesystem::remove(file);
  dw::bench::flowtable::ReportPerSpan(state, total, spans);
}

BENCHMARK(BM_CsvPlus)
    ->ArgNames({"spans", "span_unit", "ledger"})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 1})
    ->Args({5000, 1, 0})
    ->Args({5000, 0, 0})
    ->Args({5000, 1, 1})
    ->Args({20000, 1, 0})
    ->Args({20000, 0, 0})
    ->Args({20000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
