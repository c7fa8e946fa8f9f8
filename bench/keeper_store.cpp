// The object store at the size of a large project: adding and finding 100,000 records, creating
// spans with their defaults, and a transaction over all of them (the outermost begin copies
// every record, the commit frees the copies). The abort of a transaction that changed every span
// is timed beside its begin for projects of 1,000 to 100,000 spans; the summary after the run
// prints the ratio and how the abort grows with the project.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/text/format.h"
#include "bench/keeper_project.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr int32_t kRecords = 100000;

void FillSpans(CObjectManager& store, int32_t count) {
  for (int32_t id = 1; id <= count; ++id) {
    auto* span = new CSpan(static_cast<uint32_t>(id), static_cast<uint32_t>(id), static_cast<uint32_t>(id + 1), 1);
    span->WriteSubAttribute(L"splength", L"25.0000000000000");
    span->WriteSubAttribute(L"spsecrecname", L"D300");
    store.GetSpanDb().AddObject(id, span);
  }
}

void BM_AddRecords(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    CObjectManager store;
    FillSpans(store, count);
    benchmark::DoNotOptimize(store.GetSpanDb().GetCount());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddRecords)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_FindRecords(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  FillSpans(store, count);
  for (auto _ : state) {
    for (int32_t id = 1; id <= count; ++id) benchmark::DoNotOptimize(store.GetSpanObjectOriginal(id));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FindRecords)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_CreateSpansWithDefaults(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  auto* defaults = new CObDefManager;
  for (const wchar_t* element : {L"span", L"areaset"}) {
    auto set = std::make_unique<CObDefault>(objectdata::Name2Type(element), element);
    for (int i = 0; i < 40; ++i) set->GetSubattribute().SetAt(dw::FormatW(L"attr%d", i), L"0");
    defaults->GetDefList().push_back(std::move(set));
  }
  CObjectManager owner;
  owner.ReSetDefManager(defaults);
  const dw::KeyValueArray pairs{CKeyValue(L"splength", L"25")};
  for (auto _ : state) {
    CObjectManager store;
    for (int32_t i = 0; i < count; ++i) store.CreateSpan(i, i + 1, 1, pairs);
    benchmark::DoNotOptimize(store.GetCurrentObjectId());
  }
  owner.ReSetDefManager(new CObDefManager);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateSpansWithDefaults)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_BeginCommitTransaction(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  FillSpans(store, count);
  for (auto _ : state) {
    store.BeginTransaction();
    store.CommitTransaction();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BeginCommitTransaction)->Arg(kRecords)->Unit(benchmark::kMillisecond);

void BM_BeginAbortTransaction(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  FillSpans(store, count);
  for (auto _ : state) {
    store.BeginTransaction();
    store.AbortTransaction();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BeginAbortTransaction)->Arg(kRecords)->Unit(benchmark::kMillisecond);

// A project built with the create calls and their defaults; the transaction changes one value of
// every span (so each span's attributes become its own) and is then aborted. Begin, change and
// abort are timed apart; the benchmark's own time is the abort.
void BM_AbortChangedEverySpan(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto spans = static_cast<int32_t>(state.range(0));
  dw::bench::InstallProjectDefaults();
  CObjectManager store;
  dw::bench::BuildProject(store, spans);
  Clock::duration begin{}, change{}, abort{};
  for (auto _ : state) {
    state.PauseTiming();
    auto t0 = Clock::now();
    store.BeginTransaction();
    auto t1 = Clock::now();
    int32_t i = 0;
    for (CSpan* span : store.GetSpanDb()) span->WriteSubAttributeDouble(L"splength", 20.0 + (i++ % 50), 13);
    auto t2 = Clock::now();
    state.ResumeTiming();
    store.AbortTransaction();
    auto t3 = Clock::now();
    begin += t1 - t0;
    change += t2 - t1;
    abort += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations());
  auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
  state.counters["begin_ms"] = ms(begin);
  state.counters["change_ms"] = ms(change);
  state.counters["abort_ms"] = ms(abort);
  dw::bench::Figures()[dw::bench::Key("begin_ms", spans)] = ms(begin);
  dw::bench::Figures()[dw::bench::Key("abort_ms", spans)] = ms(abort);
}
BENCHMARK(BM_AbortChangedEverySpan)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSummary() {
  using dw::bench::Key;
  std::printf("\nFigures of this run (measured / reference = ratio):\n");
  for (int64_t spans : {1000, 10000, 100000}) {
    const std::string what = "abort ms / its begin ms, " + std::to_string(spans) + " spans";
    dw::bench::PrintRatio(what.c_str(), Key("abort_ms", spans), Key("begin_ms", spans), "<= 3x");
  }
  dw::bench::PrintRatio("abort growth 1k -> 10k spans", Key("abort_ms", 10000), Key("abort_ms", 1000), "linear: 10x");
  dw::bench::PrintRatio("abort growth 10k -> 100k spans", Key("abort_ms", 100000), Key("abort_ms", 10000),
                        "linear: 10x");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
