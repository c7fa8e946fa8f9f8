// Reading a project whose one record holds 100,000 distinct attributes (a hostile file: real
// records hold a few hundred). The attribute map is indexed at every size, so the read grows
// linearly with the attributes; 10,000 to 100,000 with the fitted growth. Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"

namespace {

std::filesystem::path HugeFile(int32_t attributes) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dw_bench_huge_record_" + std::to_string(attributes) + ".hxx");
  CObjectManager store;
  CFileProfile profile;
  profile.SetDataver(16);
  store.SetProfileObject(profile);
  auto node = std::make_unique<CNode>(1u);
  for (int32_t i = 0; i < attributes; ++i) node->WriteSubAttribute(L"h" + std::to_wstring(i), std::to_wstring(i));
  store.GetNodeDb().AddObject(1, node);
  std::wstring error;
  if (!dw::SavePipeDataFile(store, dw::TextFromPath(path), 16, error)) return {};
  return path;
}

void BM_ReadRecordOfManyAttributes(benchmark::State& state) {
  const auto attributes = static_cast<int32_t>(state.range(0));
  const std::filesystem::path path = HugeFile(attributes);
  if (path.empty()) {
    state.SkipWithError("the file was not written");
    return;
  }
  for (auto _ : state) {
    CObjectManager store;
    std::wstring message;
    if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(path), message, false)) {
      state.SkipWithError("the read failed");
      break;
    }
    benchmark::DoNotOptimize(store.GetNodeObjectOriginal(1));
  }
  state.SetComplexityN(attributes);
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_ReadRecordOfManyAttributes)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
