// The flow-calculation method list over 50 methods and webs of n spans: the set-up (every
// span's method name read once, the methods and their area rows loaded) and an OK that renames
// ten of the methods (each span rewritten at most once). Expected growth: linear in n for both.
#include <benchmark/benchmark.h>

#include <string>

#include "app/methods/calc_list_model.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace {

constexpr int kMethodListCount = 50;

// One web with one route of n spans; 50 experimental methods, each with one area row, the spans
// using them in turn.
void BuildMethodStore(CObjectManager& store, int spans) {
  dw::bench::InstallDefaults();
  const int32_t web = dw::bench::IdOf(store.CreateWeb(0, {CKeyValue(L"webname", L"W")}));
  const int32_t route = dw::bench::IdOf(store.CreateRoute(web, 0, {}));
  int32_t upper = dw::bench::IdOf(store.CreateNode({}));
  for (int i = 0; i < spans; ++i) {
    const int32_t lower = dw::bench::IdOf(store.CreateNode({}));
    const std::wstring name = L"M" + std::to_wstring(i % kMethodListCount);
    dw::bench::Made(store.CreateSpanNoarea(upper, lower, route, {CKeyValue(L"calcstylename", name)}));
    upper = lower;
  }
  for (int m = 0; m < kMethodListCount; ++m) {
    const std::wstring name = L"M" + std::to_wstring(m);
    dw::bench::Made(store.CreateQrexperiment({CKeyValue(L"qename", name)}));
    dw::bench::Made(store.CreateAreasupve({CKeyValue(L"avqrname", name), CKeyValue(L"avarea", L"1")}));
  }
  store.CreateProject({CKeyValue(L"defqr", L"M0")});
}

void BM_MethodListSetup(benchmark::State& state) {
  CObjectManager store;
  BuildMethodStore(store, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dw::methods::CalcListModel list(store);
    benchmark::DoNotOptimize(list.GetRowCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MethodListSetup)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// Ten renames each round, alternately adding and taking off a suffix, so that every round
// rewrites the same number of spans.
void BM_MethodListRenameTenAndApply(benchmark::State& state) {
  CObjectManager store;
  BuildMethodStore(store, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dw::methods::CalcListModel list(store);
    for (std::size_t row = 0, renamed = 0; row < list.GetRowCount() && renamed < 10; row += 5, ++renamed) {
      std::wstring name = list.GetMethod(row).GetName();
      if (name.back() == L'x') name.pop_back();
      else name += L'x';
      list.Rename(row, name, false);
    }
    benchmark::DoNotOptimize(list.Apply());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MethodListRenameTenAndApply)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
