// The Auto Setting File exported with 500 and 5,000 rules (ten keys each) and imported back into
// an empty rule set. The export writes the file once, not once per key. Reports only; it asserts
// nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/autosettings/model/auto_setting_file.h"
#include "platform/ini/profile.h"

namespace {

// Ten consecutive rules share one name and are numbered 1 to 10 within it. For n = 23 the order is
// 4, the name "setting 2", the start 1.5, the end 2.0 and the text "sheet pile 23"; each end
// equals the next rule's start. Ownership of each rule moves into `data`.
void Rules(CHxRetainAutoData& data, int32_t count) {
  for (int32_t n = 0; n < count; ++n) {
    auto rule = std::make_unique<CHxRetainAutoRec>();
    rule->SetID(0);
    rule->SetOrder(n % 10 + 1);
    rule->set_Grname(L"setting " + std::to_wstring(n / 10));
    rule->set_Mode(1);
    rule->set_Strange(0.5 * (n % 10));
    rule->set_Strangemode(1);
    rule->set_Endrange(0.5 * (n % 10) + 0.5);
    rule->set_Basenum(1);
    rule->set_Text(L"sheet pile " + std::to_wstring(n));
    data.AdoptRetainAutoRec(std::move(rule));
  }
}

// The rule count is part of the name, so runs of different sizes do not overwrite each other's
// file.
std::filesystem::path FileFor(int32_t rules) {
  return std::filesystem::temp_directory_path() / ("dw_bench_autosetting_" + std::to_string(rules) + ".ini");
}

void BM_AutoSettingExport(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  CHxRetainAutoData data;
  Rules(data, count);
  const std::filesystem::path file = FileFor(count);
  for (auto _ : state) {
    state.PauseTiming();
    // The old file is removed with the clock stopped, so the timed export starts without an
    // existing file.
    std::filesystem::remove(file);
    state.ResumeTiming();
    if (!dw::shell::ExportAutoSettingFile(data, file.wstring())) state.SkipWithError("the export failed");
  }
  state.counters["rules"] = count;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

void BM_AutoSettingImport(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const std::filesystem::path file = FileFor(count);
  {
    CHxRetainAutoData data;
    Rules(data, count);
    dw::shell::ExportAutoSettingFile(data, file.wstring());
  }
  for (auto _ : state) {
    // Clearing the cache lies inside the timed loop, so its cost counts, as does creating the rule
    // set.
    dw::platform::ini::ClearProfileCache();
    CHxRetainAutoData data;
    std::vector<std::wstring> duplicates;
    if (dw::shell::ImportAutoSettingFile(data, file.wstring(), duplicates) != count) state.SkipWithError("rules lost");
  }
  state.counters["rules"] = count;
}

// One iteration per size means each reported time is a single measurement, not an average.
BENCHMARK(BM_AutoSettingExport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoSettingImport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
