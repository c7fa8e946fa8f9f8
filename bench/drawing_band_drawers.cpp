// The procedural band drawers. A page of 30 bands (each drawer type in turn, draw mode 0) over
// one row of 50 spans with 4 ground-level change points each (200 in all); and single rows of
// 1,000, 5,000 and 20,000 spans for a loss band, a level band and a velocity band. Time should
// grow linearly with the spans (Complexity(oN)): each row takes its span chain once, the change
// data of the web are derived once, the route minimum velocity is asked once per route.
// The same for the drawers of texts over runs of spans (route numbers, pipes, slopes, manholes,
// slope lines, span numbers and attributes, range texts, span information): a page of 30 of
// them, and single rows for the slope, slope-line, route-number and range-text bands; the route
// gradients are asked once per route, the range records listed once per web and pass.
// Reports only.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

class DrawerBenchPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

constexpr int kDrawerTypes[] = {0, 5, 14, 15, 16, 17, 18, 22, 23, 26, 33, 34, 35, 36, 37, 38, 39, 40, 41, 46};
constexpr int kTextDrawerTypes[] = {2, 3, 4, 27, 32, 42, 43, 44, 45, 47, 48};

struct DrawerWeb {
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults{store};
  int32_t group = 0;

  // bandTypes: the bands, top first.
  DrawerWeb(int spans, int changePoints, const std::vector<int>& bandTypes) {
    store.CreateProject({CKeyValue(L"projectname", L"bench")});
    const int32_t web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Long")}));
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    dw::IdList ids0;
    if (!store.GetDrawfigIdList(web, ids0) || ids0.empty()) store.CreateDrawfig(web, {});
    if (!store.GetCalcfigIdList(web, ids0) || ids0.empty()) store.CreateCalcfig(web, {});
    // A calculation style for the span calculations of the level, step, velocity and depth bands.
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    std::vector<int32_t> nodes;
    for (int i = 0; i <= spans; ++i)
      nodes.push_back(dw::ObjectIdOf(*store.CreateNode({CKeyValue(L"ndstationno", L"No." + std::to_wstring(i)),
                                                        CKeyValue(L"manholecode", L"1"),
                                                        CKeyValue(L"mholeno", std::to_wstring(i + 1))})));
    const std::vector<int32_t> ids = dw::drawing::test::AddRouteSpans(store, route, nodes, 40.0, 38.0);
    for (size_t i = 0; i < ids.size(); ++i) {
      CSpan* span = store.GetSpanObjectOriginal(ids[i]);
      span->WriteSubAttribute(L"spve", i % 3 == 0 ? L"1.2" : L"1.1");
      span->WriteSubAttribute(L"sphd", L"0.25");
      span->WriteSubAttribute(L"calcstylename", L"SV1");
      span->WriteSubAttribute(L"spslant", i % 3 == 2 ? L"3.5" : L"2.0");
      span->WriteSubAttribute(L"spattrib", i % 4 == 0 ? L"1" : L"0");
      // A range text over every span, changing every third span.
      store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(ids[i])), CKeyValue(L"dbttxnum", L"1"),
                                   CKeyValue(L"dbtmode", L"0"), CKeyValue(L"dbtstdist", L"0"),
                                   CKeyValue(L"dbtenddist", L"30"),
                                   CKeyValue(L"dbttext", L"cut " + std::to_wstring(i / 3))});
      for (int p = 0; p < changePoints; ++p) {
        // Change points are filed by span number and distance, as a project holds them.
        store.CreateGlChange(route, {CKeyValue(L"glspannum", std::to_wstring(i + 1)),
                                     CKeyValue(L"glindist", std::to_wstring(4 + 5 * p)), CKeyValue(L"glelev", L"39"),
                                     CKeyValue(L"gltype", std::to_wstring(p % 3))});
      }
    }
    dw::drawing::test::WriteProfileFormat(store);
    int order = 0;
    for (int type : bandTypes)
      dw::drawing::test::AddBelt(store, {{L"order", std::to_wstring(++order).c_str()},
                                         {L"dbdtype", std::to_wstring(type).c_str()}, {L"dbddrawmode", L"0"},
                                         {L"dbddathi", L"6"}, {L"dbdgaphi", L"1"}, {L"dbdgcin", L"1"},
                                         {L"dbddtmline", L"1"}, {L"dbddtumline", L"1"}, {L"dbddtgline", L"1"},
                                         {L"dbddtugline", L"1"}, {L"dbdmmin", L"1"}, {L"dbdkdgrnum", L"1"}});
    group = dw::ObjectIdOf(*store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    store.CreateProfilelayout(group, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                      CKeyValue(L"ploutstspid", std::to_wstring(ids.front())),
                                      CKeyValue(L"ploutendspid", std::to_wstring(ids.back())),
                                      CKeyValue(L"ploutstpos", L"40"),
                                      CKeyValue(L"ploutdrawleng", std::to_wstring(spans * 60)),
                                      CKeyValue(L"ploutendpos", std::to_wstring(40 + spans * 60)),
                                      CKeyValue(L"ploutdlhi", L"30")});
  }
};

void RunBands(benchmark::State& state, DrawerWeb& web) {
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  DrawerBenchPage page(&web.store);
  page.SetProgressDlgDisp(false);
  page.SetTextMeasure([](const CProfileFontDat&, const std::wstring& text) { return 2.0 * static_cast<double>(text.size()); });
  if (page.SetDrawPageLayout(web.group, 1) == 0 || page.SetDrawForm() == 0) {
    state.SkipWithError("the page could not be bound");
    return;
  }
  int64_t entities = 0;
  for (auto _ : state) {
    page.RemoveAllEnt();
    if (!page.DrawBelt()) {
      state.SkipWithError("the band pass failed");
      break;
    }
    entities = page.GetEntSize();
  }
  page.ReleaseBuildState();
  state.counters["entities"] = static_cast<double>(entities);
}

// 30 bands of the types in turn.
template <size_t N>
std::vector<int> ThirtyBands(const int (&types)[N]) {
  std::vector<int> bands;
  for (size_t i = 0; i < 30; ++i) bands.push_back(types[i % N]);
  return bands;
}

void BM_DrawerPage(benchmark::State& state) {
  static DrawerWeb web(50, 4, ThirtyBands(kDrawerTypes));
  RunBands(state, web);
}
BENCHMARK(BM_DrawerPage)->Unit(benchmark::kMillisecond);

void BM_TextDrawerPage(benchmark::State& state) {
  static DrawerWeb web(50, 4, ThirtyBands(kTextDrawerTypes));
  RunBands(state, web);
}
BENCHMARK(BM_TextDrawerPage)->Unit(benchmark::kMillisecond);

// range(0): band type, range(1): spans.
void BM_DrawerRow(benchmark::State& state) {
  static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<DrawerWeb>> webs;
  auto& web = webs[{state.range(0), state.range(1)}];
  if (!web) web = std::make_unique<DrawerWeb>(static_cast<int>(state.range(1)), 1, std::vector<int>{static_cast<int>(state.range(0))});
  RunBands(state, *web);
  state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_DrawerRow)->ArgsProduct({{37}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{14}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{23}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{4}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{42}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{2}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawerRow)->ArgsProduct({{45}, {1000, 5000, 20000}})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
