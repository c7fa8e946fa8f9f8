// A drawing format writes and compares several hundred pairs: the round trip the format editor
// makes for every dialog (write the pairs, read them back into a format, compare).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "entities/format/hx_draw_formdat.h"

static void BM_FormatRoundTrip(benchmark::State& state) {
  CHxDrawFormdat format;
  format.SetDformname(L"A1");
  format.SetOfrmlgap(12.5);
  CHxDrawFormdat reread;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      std::vector<CKeyValue> list;
      format.GetSubAttrib(list);
      dw::CAttributeMap map;
      map.Reserve(list.size());
      for (const CKeyValue& kv : list) map.SetAt(kv.GetKeyRef(), kv.GetValueRef());
      reread.Initialize(map);
      benchmark::DoNotOptimize(reread.IsEqualAttribute(format));
    }
  }
}
BENCHMARK(BM_FormatRoundTrip)->Unit(benchmark::kMillisecond);

// The format editor's open: read a format file's first format record and convert an older one.
static void BM_FormatLoad(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_bench_format_load.xml";
  {
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version = \"1.0\" encoding = \"UTF-8\"?>\n<pipedata>\n\t<drawformdat id = \"1\">\n";
    for (int i = 0; i < 300; ++i) out << "\t\t<key" << i << " contents = \"" << i << ".5\"/>\n";
    out << "\t\t<ileadmar contents = \"12.5\"/>\n\t</drawformdat>\n</pipedata>\n";
  }
  const std::wstring path = dw::TextFromPath(file);
  CHxDrawFormdat format;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) benchmark::DoNotOptimize(format.Load(path));
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_FormatLoad)->Unit(benchmark::kMillisecond);
