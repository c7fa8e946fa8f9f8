// Range data of one web of 1,000, 5,000 and 20,000 spans (routes of 10 spans in a binary tree)
// with three band texts per span. Measured: preparing a band-text group that already covers
// every span (the whole group renumbered along the routes), and converting version-6 range marks
// (a start, an end and a second start per span) into band texts, the web built afresh outside
// the timing for every conversion. Both index the web's texts by span once, so the growth should
// be linear. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/doc_settings.h"
#include "bench/route_tree.h"
#include "app/document/hx_doc.h"
#include "app/document/doc_layouts.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;

using dw::bench::Put;

struct CRangeWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
};

enum class Texts { Group, OldMarks };

std::unique_ptr<CRangeWeb> BuildWeb(int32_t spanCount, Texts texts) {
  auto built = std::make_unique<CRangeWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  built->web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  std::vector<int32_t> spans;
  dw::bench::BuildRouteTree(
      *store, next, built->web, spanCount, L"30.0",
      [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [&](int32_t, int32_t, CSpan* span, int32_t) { spans.push_back(static_cast<int32_t>(span->GetObjectId())); });
  for (const int32_t span : spans) {
    for (int32_t k = 0; k < 3; ++k) {
      CDrawbelttx* text = Put<CDrawbelttx>(*store, next, static_cast<uint32_t>(built->web));
      text->WriteSubAttributeInt(L"dbtspanid", span);
      if (texts == Texts::Group) {
        text->WriteSubAttribute(L"dbtgrname", L"G");
        text->WriteSubAttributeInt(L"dbtstdist", k * 10);
        text->WriteSubAttributeInt(L"dbtenddist", k * 10 + 10);
        text->WriteSubAttribute(L"dbtmode", L"0");
      } else {
        // start of kind 2 at 0, its end at 10, a second start at 20
        text->WriteSubAttribute(L"dbttype", k == 1 ? L"12" : L"2");
        text->WriteSubAttributeInt(L"dbtdist", k * 10);
      }
    }
  }
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

void BM_PrepareDrawbelttxGroup(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)), Texts::Group);
  for (auto _ : state)
    if (!web->doc->Layouts().PrepareDrawbelttxGroup(web->web, L"G")) state.SkipWithError("the group was not prepared");
  state.SetComplexityN(state.range(0));
}

// The store creates records from the defaults of their kind: an empty default for every kind.
void InstallEmptyDefaults() {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  CObjectManager().ReSetDefManager(defaults);
}

void BM_ConvertRangeDataV6(benchmark::State& state) {
  InstallEmptyDefaults();
  dw::CScriptedUserInterface ui;  // takes the conversion's notice
  dw::CUserInterfaceScope scope(ui);
  for (auto _ : state) {
    state.PauseTiming();
    auto web = BuildWeb(static_cast<int32_t>(state.range(0)), Texts::OldMarks);
    ui.shownMessages.clear();
    state.ResumeTiming();
    if (!web->doc->Layouts().ConvertRangeDataV6() || ui.shownMessages.size() != 1) {
      state.SkipWithError("the marks were not converted");
      break;
    }
    state.PauseTiming();
    web.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

BENCHMARK(BM_PrepareDrawbelttxGroup)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity();
BENCHMARK(BM_ConvertRangeDataV6)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
