// Writing and reading a generated project of 10,000 spans in both data versions, with xmllint's
// streaming parser on the same files for comparison. It reports; it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kSpans = 10000;

fs::path BenchFolder() {
  const fs::path dir = fs::temp_directory_path() / "dw_bench_keeper_files";
  fs::create_directories(dir);
  return dir;
}

fs::path ProjectFile(int32_t dataVersion) { return BenchFolder() / ("project.v" + std::to_string(dataVersion) + ".xml"); }

// One web, one route, a chain of nodes and spans with the attributes a computed project carries.
void FillProject(CObjectManager& store) {
  auto* web = new CWeb(1, 0);
  web->WriteSubAttribute(L"webname", L"本線");
  store.GetWebDb().AddObject(1, web);
  store.GetRouteDb().AddObject(2, new CRoute(2, 1, 0));
  int32_t id = 3;
  for (int32_t i = 0; i <= kSpans; ++i, ++id) {
    auto* node = new CNode(static_cast<uint32_t>(id));
    node->WriteSubAttribute(L"nodename", L"人孔" + std::to_wstring(i));
    node->WriteSubAttribute(L"cx", std::to_wstring(1000.0 + i * 25.0));
    node->WriteSubAttribute(L"cy", std::to_wstring(2000.0 + i * 3.5));
    node->WriteSubAttribute(L"ndnewgl", L"12.3450000000000");
    store.GetNodeDb().AddObject(id, node);
  }
  const int32_t firstNode = 3;
  for (int32_t i = 0; i < kSpans; ++i, ++id) {
    auto* span = new CSpan(static_cast<uint32_t>(id), static_cast<uint32_t>(firstNode + i),
                           static_cast<uint32_t>(firstNode + i + 1), 2);
    for (int32_t k = 0; k < 24; ++k) {
      span->WriteSubAttribute(L"spvalue" + std::to_wstring(k), std::to_wstring(k * 0.125 + i) + L"00000");
    }
    span->WriteSubAttribute(L"spmemo", L"区間 <" + std::to_wstring(i) + L"> & 備考");
    store.GetSpanDb().AddObject(id, span);
  }
  store.SetCurrentObjectId(id - 1);
}

void BM_WriteProject(benchmark::State& state) {
  const auto version = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  FillProject(store);
  std::wstring error;
  for (auto _ : state) {
    const bool ok = dw::SavePipeDataFile(store, dw::TextFromPath(ProjectFile(version)), version, error);
    if (!ok) state.SkipWithError("the save failed");
  }
  const auto bytes = static_cast<int64_t>(fs::file_size(ProjectFile(version)));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteProject)->Arg(16)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state) {
  const auto version = static_cast<int32_t>(state.range(0));
  {
    CObjectManager store;
    FillProject(store);
    std::wstring error;
    dw::SavePipeDataFile(store, dw::TextFromPath(ProjectFile(version)), version, error);
  }
  std::wstring message;
  for (auto _ : state) {
    CObjectManager store;
    if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(ProjectFile(version)), message, false)) {
      state.SkipWithError("the read failed");
    }
    benchmark::DoNotOptimize(store.GetSpanDb().GetCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(ProjectFile(version))));
}
BENCHMARK(BM_ReadProject)->Arg(16)->Arg(13)->Unit(benchmark::kMillisecond);

// xmllint --stream on the same file (version 13 after conversion to UTF-8, as xmllint's own
// Shift-JIS table differs from code page 932), as a yardstick for the parse alone.
void BM_XmllintStream(benchmark::State& state) {
  const auto version = static_cast<int32_t>(state.range(0));
  {
    CObjectManager store;
    FillProject(store);
    std::wstring error;
    dw::SavePipeDataFile(store, dw::TextFromPath(ProjectFile(version)), version, error);
  }
  fs::path file = ProjectFile(version);
  if (version < 14) {
    const fs::path utf8 = BenchFolder() / "project.v13.utf8.xml";
    const std::string convert = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/' > '" +
                                utf8.string() + "'";
    if (std::system(convert.c_str()) != 0) state.SkipWithError("iconv failed");
    file = utf8;
  }
  const std::string command = "xmllint --stream --noout '" + file.string() + "'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("xmllint failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_XmllintStream)->Arg(16)->Arg(13)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
