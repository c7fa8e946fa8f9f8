// The catalogue and method steps of the project import: catalogues of 1,000, 5,000 and 20,000
// pipes in sections of 100, as many coefficient sets and as many rational methods (each naming
// a set, with two assumed-velocity rows), imported into a project that holds as many of each
// under the same section keywords. Every section is touched, so each is re-sorted over its 200
// pipes; sets are renumbered and the methods follow them. Reports only; the time should grow in
// step with the records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/exchange/model/import_manipulate.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::Made;

class CNoDialogs : public dw::exchange::IImportDialogs {
 public:
  int32_t RunImportDlg(std::wstring&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunProjectDbDlg(dw::exchange::CProjectDbFlags&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunWebDlg(CObjectManager&, dw::exchange::CImportWebChoice&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunRouteDlg(CObjectManager&, CObjectManager&, dw::exchange::CImportRouteChoice&) override {
    return dw::exchange::kImportResultCancel;
  }
  int32_t RunCalcParaDlg(CObjectManager&, CObjectManager&, dw::exchange::CImportCalcChoice&) override {
    return dw::exchange::kImportResultCancel;
  }
};

class CSilentOutput : public dw::IMessageOutput {
 public:
  void ShowMessage(const std::wstring&) override {}
  void Beep() override {}
};

dw::KeyValueArray ImportPairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
  dw::KeyValueArray result;
  for (const auto& [key, value] : pairs) result.emplace_back(key, value);
  return result;
}

// A catalogue of `records` pipes (names prefixed), sets and methods.
void FillCatalogue(CObjectManager& store, int32_t records, const wchar_t* prefix) {
  constexpr int32_t kPerSection = 100;
  for (int32_t s = 0; s < records / kPerSection; ++s) {
    const std::wstring keyword = dw::FormatW(L"K%d", s);
    Made(store.CreateSection(0, ImportPairs({{L"sekeyword", keyword}, {L"order", dw::FormatW(L"%d", s + 1)}})));
    for (int32_t p = 0; p < kPerSection; ++p) {
      // Diameters interleave between the two catalogues, so the sort moves records.
      Made(store.CreatePipe(ImportPairs({{L"pename", dw::FormatW(L"%ls%d-%d", prefix, s, p)},
                                         {L"pesectionkey", keyword},
                                         {L"pedia", dw::FormatW(L"%d", 100 + 2 * p + (prefix[0] == L'S' ? 1 : 0))}})));
    }
  }
  Made(store.CreateSectGroup(ImportPairs({{L"sgname", std::wstring(prefix) + L"G"}})));
  for (int32_t n = 1; n <= records; ++n) {
    Made(store.CreateRaitoSet(ImportPairs({{L"rtnumber", dw::FormatW(L"%d", n)}})));
    const std::wstring name = dw::FormatW(L"%lsQ%d", prefix, n);
    Made(store.CreateQrrational(ImportPairs({{L"qrname", name}, {L"qrratiosetnum", dw::FormatW(L"%d", n)}})));
    for (int32_t row = 0; row < 2; ++row) Made(store.CreateAreasupve(ImportPairs({{L"avqrname", name}})));
  }
}

void BM_ImportCatalogues(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto records = static_cast<int32_t>(state.range(0));
  CSilentOutput quiet;
  dw::CMessageOutputScope scope(quiet);
  CObjectManager source;
  FillCatalogue(source, records, L"S");
  CNoDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto dest = std::make_unique<CObjectManager>();
    FillCatalogue(*dest, records, L"D");
    dw::exchange::CImportWebManipulate worker(dest.get(), dialogs);
    worker.m_pSrcManager = &source;
    worker.m_bOverwriteSection = 1;
    state.ResumeTiming();
    const bool ok = worker.ImportPipeSectionDB() && worker.ImportRaitoSets() && worker.ImportQrrationals();
    benchmark::DoNotOptimize(ok);
    state.PauseTiming();
    if (!ok) state.SkipWithError("the import stopped");
    worker.m_pSrcManager = nullptr;
    dest.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ImportCatalogues)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The store's part of it: the same creates into the same destination (pipes, sets, methods and
// their rows), without the import's look-ups, copies and sorts.
void BM_StoreCreatesAlone(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto records = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto dest = std::make_unique<CObjectManager>();
    FillCatalogue(*dest, records, L"D");
    state.ResumeTiming();
    for (int32_t n = 0; n < records; ++n) {
      Made(dest->CreatePipe(dw::KeyValueArray{}));
      Made(dest->CreateRaitoSet(dw::KeyValueArray{}));
      Made(dest->CreateQrrational(dw::KeyValueArray{}));
      Made(dest->CreateAreasupve(dw::KeyValueArray{}));
      Made(dest->CreateAreasupve(dw::KeyValueArray{}));
    }
    state.PauseTiming();
    dest.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_StoreCreatesAlone)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
