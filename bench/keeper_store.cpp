// The object store at the size of a large project: adding and finding 100,000 records, creating
// spans with their defaults, and a transaction over all of them (the outermost begin copies
// every record, the commit frees the copies).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/text/format.h"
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

}  // namespace
