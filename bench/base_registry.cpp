// The settings store with many values in one key: parsing the file (linear in its length) and a
// whole write, which reads the file again under the lock, changes one value and saves; a whole
// save of the add-on's settings; a key many levels deep. Reports only; it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/app/xrp_info_cu.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_file.h"
#include "platform/registry/registry_tree.h"

namespace {

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

// A store of its own in the temporary folder, never a real home.
void UseBenchStore() {
  const fs::path dir = fs::temp_directory_path() / "dw_bench_base_registry";
  fs::remove_all(dir);
  fs::create_directories(dir);
  setenv("DW_CONFIG_HOME", dir.c_str(), 1);
}

std::wstring ValueName(int64_t i) { return L"Recent File " + std::to_wstring(i); }

// The text of a root whose one key holds `count` text values.
std::string CrowdedFile(int64_t count) {
  reg::detail::Node root;
  bool created = false;
  reg::detail::Node* key = root.MakeChild(L"Software", created)->MakeChild(L"Crowded", created);
  for (int64_t i = 0; i < count; ++i) {
    key->values.push_back({ValueName(i), reg::kTypeString, reg::StringBytes(L"/home/user/projects/p" + std::to_wstring(i))});
  }
  return reg::detail::WriteTree(root);
}

void BM_ParseCrowdedKey(benchmark::State& state) {
  const std::string text = CrowdedFile(state.range(0));
  for (auto _ : state) {
    reg::detail::Node root;
    int32_t line = 0;
    std::wstring detail;
    benchmark::DoNotOptimize(reg::detail::ParseTree(text, root, line, detail));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseCrowdedKey)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// One SetValue in a key that holds `count` values: what a program pays per setting it saves.
void BM_SetValueInCrowdedKey(benchmark::State& state) {
  UseBenchStore();
  reg::Key key = nullptr;
  reg::CreateKey(reg::CurrentUser(), L"Software\\Crowded", reg::kAllAccess, key);
  for (int64_t i = 0; i < state.range(0); ++i) {
    reg::SetValue(key, ValueName(i), reg::kTypeString, reg::StringBytes(L"/home/user/projects/p" + std::to_wstring(i)));
  }
  uint32_t n = 0;
  for (auto _ : state) {
    const reg::Status status = reg::SetValue(key, ValueName(state.range(0) / 2), reg::kTypeDword, reg::DwordBytes(++n));
    if (status != reg::Status::Ok) state.SkipWithError("the store refused the write");
  }
  reg::CloseKey(key);
}
BENCHMARK(BM_SetValueInCrowdedKey)->Arg(1000)->Unit(benchmark::kMillisecond);

// A whole save of the add-on's per-user settings (a few hundred values): one write of the file
// for all of them.
void BM_SaveAddOnSettings(benchmark::State& state) {
  UseBenchStore();
  CXrpInfoCU info;
  info.Init(L"/opt/addon");
  info.SetProduct(L"ADDON");
  info.SetVersionText(L"3.0.0");
  for (auto _ : state) info.SaveData();
}
BENCHMARK(BM_SaveAddOnSettings)->Unit(benchmark::kMillisecond);

// A settings file with one key `depth` levels deep: read, released, and written again after a
// change, each in time linear in the depth.
void BM_KeyManyLevelsDeep(benchmark::State& state) {
  reg::detail::Node root;
  reg::detail::Node* node = &root;
  bool created = false;
  for (int64_t i = 0; i < state.range(0); ++i) node = node->MakeChild(L"level", created);
  node->values.push_back({L"v", reg::kTypeDword, reg::DwordBytes(1)});
  const std::string text = reg::detail::WriteTree(root);
  for (auto _ : state) {
    reg::detail::Node read;
    int32_t line = 0;
    std::wstring detail;
    if (!reg::detail::ParseTree(text, read, line, detail)) state.SkipWithError("the file did not read");
    benchmark::DoNotOptimize(reg::detail::WriteTree(read).size());
  }
  state.SetComplexityN(state.range(0));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_KeyManyLevelsDeep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
