// The conversion-file converter at scale: the import of a 10,000-line file and the export of
// the web it builds, and the export of webs of 1k, 5k and 20k spans. Routes of ten spans form a
// tree (route r flows into route r / 2); the counters give the time per line or span, so linear
// growth shows as a flat figure across the sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench/bench_store.h"
#include "platform/text/codepage.h"
#include "tabular/convert.h"

namespace {

constexpr int32_t kSpansPerRoute = 10;

// The parameter file of the benchmark's one set, written once per process.
std::wstring SetFile() {
  static const std::wstring path = [] {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("dw-bench-convert-" + std::to_string(::getpid()) + ".ini");
    std::ofstream(file) << "[ConvertControl]\r\nRegistSet=1\r\n[C1]\r\nName=Bench\r\nFormat=1\r\nEnd=OUT\r\n"
                           "Fields=500,1,3,8,9,45,530,78,79\r\nCols=2,8,8,8,8,8.2,8,8.3,8.3\r\n";
    return dw::platform::text::FromUtf8(file.string());
  }();
  return path;
}

// A conversion file of about `lines` span records and its outlet record.
std::string ConversionFile(int32_t lines) {
  std::string text;
  const int32_t routes = (lines + kSpansPerRoute - 1) / kSpansPerRoute;
  for (int32_t r = 1; r <= routes; ++r) {
    const std::string connect = r == 1 ? "OUT" : std::to_string(r / 2);
    for (int32_t k = 0; k < kSpansPerRoute; ++k)
      text += "0,\"" + std::to_string(r) + "\",\"" + connect + "\",\"M" + std::to_string(r) + "-" + std::to_string(k) +
              "\",\"\",25.00,\"D600\",10.000,9.900\r\n";
  }
  text += "1,\"OUT\",\"OUT\",\"Z\",\"OUT\",0.00,\"\",0.000,0.000\r\n";
  return text;
}

struct ConvertWeb {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t web = 0;
};

ConvertWeb EmptyWeb() {
  dw::bench::InstallDefaults();
  ConvertWeb w;
  // No default calculation style: the spans' calculation is set up with the plain defaults.
  dw::bench::Made(w.store->CreateProject(dw::KeyValueArray{}));
  // Disposal type 5 has no flow method: the export reads the spans without a flow calculation.
  w.web = dw::bench::IdOf(w.store->CreateWeb(5, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  dw::bench::Made(w.store->CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD600")}));
  dw::bench::Made(w.store->CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"),
                                                        CKeyValue(L"pethick", L"0.05"),
                                                        CKeyValue(L"pesectionkey", L"KD600")}));
  return w;
}

void Bind(dw::tabular::CConvert& engine, ConvertWeb& w) {
  engine.m_strIniPath = SetFile();
  engine.m_nSetNumber = 1;
  engine.m_nWebId = w.web;
  engine.m_pStore = w.store.get();
  if (engine.ReadSet() == 0) {
    std::fprintf(stderr, "the benchmark's conversion set cannot be read\n");
    std::exit(1);
  }
}

bool Import(ConvertWeb& w, const std::string& file) {
  dw::tabular::CConvert engine;
  Bind(engine, w);
  dw::tabular::CLineReader reader(file);
  return engine.ImportRecords(reader);
}

// The bytes written, 0 when the export failed.
std::size_t Export(ConvertWeb& w) {
  dw::tabular::CConvert engine;
  Bind(engine, w);
  return engine.BuildExport(0, false) == 1 ? engine.Output().size() : 0;
}

void BM_ImportLines(benchmark::State& state) {
  const std::string file = ConversionFile(static_cast<int32_t>(state.range(0)));
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    state.PauseTiming();
    ConvertWeb w = EmptyWeb();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    if (!Import(w, file)) state.SkipWithError("import failed");
    total += std::chrono::steady_clock::now() - start;
  }
  state.counters["lines"] = static_cast<double>(state.range(0));
  state.counters["us_per_line"] = std::chrono::duration<double, std::micro>(total).count() /
                                  static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_ImportLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ExportSpans(benchmark::State& state) {
  ConvertWeb w = EmptyWeb();
  if (!Import(w, ConversionFile(static_cast<int32_t>(state.range(0))))) {
    state.SkipWithError("building the web failed");
    return;
  }
  std::chrono::steady_clock::duration total{};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bytes = Export(w);
    total += std::chrono::steady_clock::now() - start;
    if (bytes == 0) {
      state.SkipWithError("export failed");
      return;
    }
  }
  state.counters["spans"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["us_per_span"] = std::chrono::duration<double, std::micro>(total).count() /
                                  static_cast<double>(state.iterations()) / static_cast<double>(state.range(0));
}
BENCHMARK(BM_ExportSpans)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
