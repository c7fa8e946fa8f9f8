// The write-backs of the longitudinal design dialogs on one web of 1,000, 5,000 and 20,000
// spans (routes of ten spans in a binary tree): the route-unit settings (rows read, every
// route's spans and route written), the minimum covers of every span, and the grade line's
// starts (every route reset, every other route a start). Each dialog answers OK with the rows
// as given. Reports only; the growth should be linear (one pass over the rows, routes reached
// through the rows' own records).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/calcdialogs/design_param_buttons.h"
#include "app/calcdialogs/grade_line.h"
#include "app/document/hx_doc.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "bench/route_tree.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::Put;

// Every sub-dialog answers OK without a change.
class COkDialogs : public IDesignParamDialogs {
 public:
  void ShowParameters(CDesignParamButtons&) override {}
  bool RouteCalc(const std::wstring&, std::vector<std::unique_ptr<CHxRouteCalcData>>&) override { return true; }
  bool WebCalc(const std::wstring&, std::vector<std::unique_ptr<CHxRouteCalcData>>&) override { return true; }
  bool MinCover(std::vector<std::unique_ptr<CHxMinCoverData>>&) override { return true; }
  bool Aid(CHxAidData&) override { return true; }
  bool SpanDiv(CSpanDivData&) override { return true; }
  bool SubSect(CSubSectData&) override { return true; }
};

// Every other route of the web becomes a start with a level.
class CEveryOtherStart : public dw::calcdlg::IGradeLineDialog {
 public:
  int32_t Run(dw::doc::CHxDoc&, const std::map<std::wstring, CHxMvWater>& routes,
              std::vector<std::unique_ptr<CHxMvWater>>& rows, bool&) override {
    rows.clear();
    bool take = true;
    for (const auto& [number, entry] : routes) {
      if (take) {
        rows.push_back(std::make_unique<CHxMvWater>(entry));
        rows.back()->SetStwalvl(1.5);
      }
      take = !take;
    }
    return 1;
  }
};

struct CDesignWeb {
  dw::bench::CQuietSettings settings;
  COkDialogs dialogs;
  std::unique_ptr<dw::doc::CHxDoc> doc;
};

std::unique_ptr<CDesignWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CDesignWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  Put<CSvperarea>(*store, next)->WriteSubAttribute(L"saname", L"Sanitary1");
  const auto web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *store, next, web, spanCount, L"10.0", [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [](int32_t, int32_t, CSpan* span, int32_t) { span->WriteSubAttribute(L"calcstylename", L"Sanitary1"); });
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->doc->SetCurWebId(web);
  return built;
}

void BM_RouteUnitWriteBack(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  CDesignParamButtons buttons(*web->doc, web->dialogs);
  for (auto _ : state)
    if (!buttons.RouteUnit()) state.SkipWithError("the route settings were not written");
  state.SetComplexityN(state.range(0));
}

void BM_MinCoverWriteBack(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  CDesignParamButtons buttons(*web->doc, web->dialogs);
  for (auto _ : state)
    if (!buttons.MinCovering()) state.SkipWithError("the covers were not written");
  state.SetComplexityN(state.range(0));
}

void BM_GradeLineWriteBack(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  CEveryOtherStart dialog;
  for (auto _ : state)
    if (dw::calcdlg::EditGradeLine(*web->doc, dialog, {}) != 1) state.SkipWithError("the starts were not written");
  state.SetComplexityN(state.range(0));
}

constexpr int64_t kSizes[] = {1000, 5000, 20000};

BENCHMARK(BM_RouteUnitWriteBack)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MinCoverWriteBack)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GradeLineWriteBack)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
