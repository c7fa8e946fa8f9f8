// The classic flow table of a whole storm web: synthetic webs of 1,000, 5,000 and 20,000 spans
// in routes of 10, each route joining a node of an earlier one, every span with a drainage area,
// a cumulative area set (as a design run leaves it) and an area inflow on every second route.
// Measured in span unit and in route unit. The area totals of a group cover every route upstream
// of it; each route's totals are kept once computed, so the time per span should stay near flat
// from 1,000 to 20,000 spans (a plain walk of the upstream routes per group would grow with the
// web). Reports the time per span and the process's peak resident size (the sizes run in
// increasing order, so each figure is the peak up to that size). Reports only.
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

// The writer with the plain walk of the area totals switched on, for comparison.
class CPlainWalkQtable : public CQtableOut {
 public:
  using CQtableOut::CQtableOut;
  void PlainWalk(bool on) { m_areaTPlainWalk = on; }
};

void BM_Classic(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const bool spanUnit = state.range(1) != 0;
  const bool plainWalk = state.range(2) != 0;
  Web& web = Cached(spans);
  web.sheet->WriteSubAttribute(L"sheetouttype", spanUnit ? L"1" : L"0");
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_bench_flowtable_classic.csv";
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CPlainWalkQtable writer(web.store.get(), dw::TextFromPath(file), web.routes, false);
    writer.PlainWalk(plainWalk);
    if (!writer.Output(false, web.sheet)) state.SkipWithError("the table was not written");
    total += std::chrono::steady_clock::now() - start;
  }
  std::filesystem::remove(file);
  dw::bench::flowtable::ReportPerSpan(state, total, spans);
}

BENCHMARK(BM_Classic)
    ->ArgNames({"spans", "span_unit", "plain_walk"})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({5000, 1, 0})
    ->Args({5000, 0, 0})
    ->Args({20000, 1, 0})
    ->Args({20000, 0, 0})
    // The plain walk of every upstream route per group, for the two smaller webs only.
    ->Args({1000, 1, 1})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
