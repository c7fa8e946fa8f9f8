// The wrappers at the size of a large project: binding a wrapper to each of 50,000 span records
// and flushing it back, one refresh of the properties pane (the display record of every key)
// for a span, a web, a route and a rainfall method, a copy of a large section catalogue, and the
// deletion of earth-retaining settings over 10,000 rules. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/method/hx_rainfall.h"
#include "entities/network/hx_route.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"
#include "entities/section/hx_section.h"

namespace {

constexpr int32_t kSpans = 50000;

// A span record as a calculated project holds it: every written key plus a few of its own.
std::unique_ptr<CSpan> MakeSpan(uint32_t id) {
  auto record = std::make_unique<CSpan>(id, id, id + 1, 1);
  std::vector<CKeyValue> pairs;
  CHxSpan().GetSubAttrib(pairs);
  record->AddSubAttribute(pairs);
  record->WriteSubAttribute(L"splength", dw::FormatW(L"%.*f", 13, 20.0 + id % 17));
  record->WriteSubAttribute(L"spsecrecname", L"D300");
  record->WriteSubAttribute(L"mwhigh", L"12.5000000000000");
  return record;
}

void BM_WrapAndFlushSpans(benchmark::State& state) {
  std::vector<std::unique_ptr<CSpan>> records;
  for (int32_t id = 1; id <= kSpans; ++id) records.push_back(MakeSpan(static_cast<uint32_t>(id)));
  for (auto _ : state) {
    for (const auto& record : records) {
      CHxSpan span(record.get());
      span.SetSplength(span.GetSplength() + 1.0);
      span.flush();
    }
  }
  state.SetItemsProcessed(state.iterations() * kSpans);
}
BENCHMARK(BM_WrapAndFlushSpans)->Unit(benchmark::kMillisecond);

// Every key the pane lists: the record's own keys and the wrapper's written ones.
template <class Wrapper>
void RefreshAll(Wrapper& wrapper, const std::vector<std::wstring>& keys, std::vector<std::wstring>& values) {
  for (const std::wstring& key : keys) {
    try {
      benchmark::DoNotOptimize(wrapper.GetTransformedSubAttribute(key.c_str(), values));
    } catch (const dw::CInvalidArgException&) {
    }
  }
}

template <class Wrapper>
std::vector<std::wstring> PaneKeys(const Wrapper& wrapper, const CPipeObject& record) {
  std::vector<CKeyValue> pairs;
  wrapper.GetSubAttrib(pairs);
  std::vector<std::wstring> keys;
  for (const CKeyValue& kv : pairs) keys.push_back(kv.GetKeyRef());
  for (const auto& [key, value] : record.GetSubAttribute()) keys.push_back(key);
  return keys;
}

void BM_DisplayRefreshSpan(benchmark::State& state) {
  auto record = MakeSpan(1);
  CHxSpan span(record.get());
  const std::vector<std::wstring> keys = PaneKeys(span, *record);
  std::vector<std::wstring> values;
  for (auto _ : state) RefreshAll(span, keys, values);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_DisplayRefreshSpan)->Unit(benchmark::kMicrosecond);

void BM_DisplayRefreshWeb(benchmark::State& state) {
  CWeb record(1, 2);
  std::vector<CKeyValue> pairs;
  CHxWeb().GetSubAttrib(pairs);
  record.AddSubAttribute(pairs);
  record.WriteSubAttribute(L"wbcalsta", L"2");
  CHxWeb web(&record);
  const std::vector<std::wstring> keys = PaneKeys(web, record);
  std::vector<std::wstring> values;
  for (auto _ : state) RefreshAll(web, keys, values);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_DisplayRefreshWeb)->Unit(benchmark::kMicrosecond);

// A catalogue of 10,000 sections with three cross-sections each, copied whole: every copy clones
// its cross-sections.
void BM_CopySections(benchmark::State& state) {
  constexpr int kSections = 10000;
  std::vector<CHxSection> sections(kSections);
  for (CHxSection& section : sections) {
    section.SetSekeyword(L"VU");
    for (int i = 0; i < 3; ++i) {
      auto pipe = std::make_unique<CHxPipe>();
      pipe->SetPedia(0.2 + 0.05 * i);
      section.GetKandanmenList().push_back(std::move(pipe));
    }
  }
  for (auto _ : state) {
    std::vector<CHxSection> copies(sections.begin(), sections.end());
    benchmark::DoNotOptimize(copies.data());
  }
  state.SetItemsProcessed(state.iterations() * kSections);
}
BENCHMARK(BM_CopySections)->Unit(benchmark::kMillisecond);

void BM_DisplayRefreshRoute(benchmark::State& state) {
  CRoute record(1, 2, 3);
  std::vector<CKeyValue> pairs;
  CHxRoute().GetSubAttrib(pairs);
  record.AddSubAttribute(pairs);
  for (const wchar_t* key : {L"mvwaflg", L"stwalvl", L"rtpstyle", L"cx", L"cy", L"cz"}) record.WriteSubAttribute(key, L"0");
  CHxRoute route(&record);
  const std::vector<std::wstring> keys = PaneKeys(route, record);
  std::vector<std::wstring> values;
  for (auto _ : state) RefreshAll(route, keys, values);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_DisplayRefreshRoute)->Unit(benchmark::kMicrosecond);

void BM_DisplayRefreshRainfallMethod(benchmark::State& state) {
  CQrrational record(1);
  std::vector<CKeyValue> pairs;
  CHxQrrational().GetSubAttrib(pairs);
  record.AddSubAttribute(pairs);
  CHxQrrational method(&record);
  const std::vector<std::wstring> keys = PaneKeys(method, record);
  std::vector<std::wstring> values;
  for (auto _ : state) RefreshAll(method, keys, values);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_DisplayRefreshRainfallMethod)->Unit(benchmark::kMicrosecond);

// Deleting every setting of a web with 10,000 rules in 100 settings, half of them new.
void BM_DeleteRetainSettings(benchmark::State& state) {
  constexpr int32_t kRules = 10000;
  for (auto _ : state) {
    state.PauseTiming();
    CHxRetainAutoData data;
    for (int32_t i = 0; i < kRules; ++i) {
      auto rule = std::make_unique<CHxRetainAutoRec>();
      rule->SetID(i % 2 == 0 ? 0 : i);
      rule->set_Grname(L"S" + std::to_wstring(i % 100));
      data.AdoptRetainAutoRec(std::move(rule));
    }
    state.ResumeTiming();
    for (int32_t s = 0; s < 100; ++s) data.del_Grname(L"S" + std::to_wstring(s));
    benchmark::DoNotOptimize(data.IsGrname(L"S0"));
  }
  state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_DeleteRetainSettings)->Unit(benchmark::kMillisecond);

}  // namespace
