// A drawing format writes and compares several hundred pairs: the round trip the format editor
// makes for every dialog (write the pairs, read them back into a format, compare).
#include <benchmark/benchmark.h>

#include <vector>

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
