// The municipal sewer-ledger import at city sizes: 2,000, 10,000 and 40,000 stretches, each a
// route of one span draining into the next stretch of a tree (stretch s into s / 2), read into an
// empty project and joined. Every joint looks its route up by number; an index keeps that linear.
// Reports only; it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "base/files/path_text.h"
#include "intake/csv_import.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace {

void InstallDefaults() {
  static const bool installed = [] {
    auto* defaults = new CObDefManager;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
    return true;
  }();
  (void)installed;
}

// The ledger of the given number of stretches, written once per size into the temporary folder.
const std::filesystem::path& LedgerFile(int32_t stretches) {
  static std::map<int32_t, std::filesystem::path> files;
  auto [it, isNew] = files.try_emplace(stretches);
  if (!isNew) return it->second;
  it->second = std::filesystem::temp_directory_path() / ("dw_bench_ledger_" + std::to_string(stretches) + ".csv");
  std::wstring text = L"路線番号,接続先,延長,上流地盤高,下流地盤高,管種,上流管底高,下流管底高,予備1,予備2,上流人孔\r\n";
  for (int32_t s = 1; s <= stretches; ++s) {
    // Ground and inverts fall along the tree, so that joints meet at different grounds.
    const double ground = 50.0 - 0.001 * s, invert = ground - 1.8;
    text += std::to_wstring(s) + L"," + std::to_wstring(s / 2) + L",30.5," + std::to_wstring(ground) + L"," +
            std::to_wstring(ground - 0.3) + L",HP250," + std::to_wstring(invert) + L"," + std::to_wstring(invert - 0.3) +
            L",,,1号\r\n";
  }
  std::ofstream(it->second, std::ios::binary) << dw::platform::text::ToCp932(text);
  return it->second;
}

void BM_MunicipalLedgerImport(benchmark::State& state) {
  InstallDefaults();
  const auto stretches = static_cast<int32_t>(state.range(0));
  const std::filesystem::path& file = LedgerFile(stretches);
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<CObjectManager>();
    store->CreateProject({CKeyValue(L"defsv", L"sanitary")});
    state.ResumeTiming();
    CCsvImport reader;
    reader.set_Nagasakicsv(dw::TextFromPath(file));
    if (reader.ImportNagasaki(*store) != 0) state.SkipWithError("the import failed");
    state.PauseTiming();
    state.counters["routes"] = static_cast<double>(store->GetRouteDb().GetCount());
    store.reset();
    state.ResumeTiming();
  }
  state.counters["stretches"] = stretches;
}
BENCHMARK(BM_MunicipalLedgerImport)->Arg(2000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
