// A drawing format writes and compares several hundred pairs: the round trip the format editor
// makes for every dialog (write the pairs, read them back into a format, compare).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "entities/format/disp_pen.h"
#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawpendat.h"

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

// The pen page's open: the three views of the tree built from a format's 92 pens. Every eighth
// pen has a colour of 0, so the correction from the default pen runs as it does for old files.
static void BM_PenTreeInitialize(benchmark::State& state) {
  std::vector<std::unique_ptr<CHxDrawpendat>> owned;
  std::vector<CHxDrawpendat*> pens;
  for (int32_t type = 1; type <= 92; ++type) {
    auto pen = std::make_unique<CHxDrawpendat>();
    pen->SetDpdtype(type);
    pen->SetDpltype(1);
    pen->SetDplwidth(2);
    pen->SetDplcolordxf(7);
    pen->SetDplayerdxf(L"PEN");
    if (type % 8 != 0) pen->SetDplcolor(3);
    owned.push_back(std::move(pen));
    pens.push_back(owned.back().get());
  }
  dw::CAttributeMap defaults;
  defaults.SetAt(L"dplcolor", L"4");
  defaults.SetAt(L"dplwidth", L"1");
  CDispPen tree;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      tree.Initialize(pens, defaults);
      benchmark::DoNotOptimize(tree.GetDetailArray().size());
    }
  }
}
BENCHMARK(BM_PenTreeInitialize)->Unit(benchmark::kMillisecond);
