// The route list and the range filter of a flow-report arrangement over one web of 1,000, 5,000
// and 20,000 spans (routes of 10 spans in a binary tree, every span of the pipe "P300"): the
// arrangement names the whole web, in input order and in branch-search order, and the filter's
// size test reads every span's section. The lists are built once per arrangement and each
// section is looked up once, so the growth should be n log n (the sorts). Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/document/hx_doc.h"
#include "app/document/doc_sheets.h"
#include "base/app/user_interface.h"
#include "bench/doc_settings.h"
#include "bench/route_tree.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CSheetWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t arrangement = 0;
};

void InstallSheetDefaults() {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  CObjectManager().ReSetDefManager(defaults);
}

std::unique_ptr<CSheetWeb> BuildWeb(int32_t spanCount, int32_t order) {
  InstallSheetDefaults();
  auto built = std::make_unique<CSheetWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next)->WriteSubAttributeInt(L"sheetrorder", order);
  const int32_t web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  CPipe* pipe = Put<CPipe>(*store, next);
  pipe->WriteSubAttribute(L"pename", L"P300");
  pipe->WriteSubAttribute(L"pedia", L"0.3");
  dw::bench::BuildRouteTree(
      *store, next, web, spanCount, L"30.0",
      [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [](int32_t, int32_t, CSpan* span, int32_t) { span->WriteSubAttribute(L"spsecrecname", L"P300"); });
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->arrangement = built->doc->Sheets().CreateSheetArang(L"A", 0);
  CObjectManager& s = *built->doc->GetObjectManager();
  s.CreateSheetarea(built->arrangement, dw::KeyValueArray{CKeyValue(L"order", L"1"), CKeyValue(L"sareawebid", std::to_wstring(web))});
  return built;
}

void RouteListAndFilter(benchmark::State& state, int32_t order) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)), order);
  dw::doc::CDataSheetFilter filter;
  filter.sizeTest = true;
  filter.diameterLimit = 450;
  for (auto _ : state) {
    dw::IdList routes;
    if (web->doc->Sheets().GetSheetRouteList(web->arrangement, routes) == 0 || !web->doc->Sheets().FilterSheetRoutes(filter, routes) ||
        routes.size() * 10 != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the routes were not listed");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_SheetRoutesInputOrder(benchmark::State& state) { RouteListAndFilter(state, 0); }
void BM_SheetRoutesBranchOrder(benchmark::State& state) { RouteListAndFilter(state, 3); }

constexpr int64_t kSizes[] = {1000, 5000, 20000};

BENCHMARK(BM_SheetRoutesInputOrder)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetRoutesBranchOrder)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

}  // namespace
