// The settings store with many values in one key: parsing the file (linear in its length) and a
// whole write, which reads the file again under the lock, changes one value and saves. Reports
// only; it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
