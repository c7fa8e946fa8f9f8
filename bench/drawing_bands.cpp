// The band pass of one page: 40 blank bands over one row of 100, 250 and 500 spans, each span
// with 2 ground-level change points and 1 band interval text; then the same with 40 band
// objects of the distance and conduit types (describe, route number, pipe size, gradient,
// route, manhole and added distance, pipe length, gradient line) in turn, which also walk route
// lengths and set up span calculations; then every band type with a drawer, drawn by the
// procedural drawers of drawing mode 0 and of drawing mode 1. Time should grow linearly with
// the spans (Complexity(oN)): the next position is found from the current one, not from the
// row's start, and the band texts are ordered by one sort. Reports only.
//
// Each iteration frees the previous pass's entities (some 200,000 at 500 spans) and makes them
// again. An allocator that hands freed pages back to the system faults them in again on the next
// pass, a cost that grows faster than the heap and belongs to the loop, not to the band pass (a
// page draws its bands once): the benchmark keeps its freed memory (jemalloc's options below).
#include <benchmark/benchmark.h>

#include <iterator>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace {

constexpr int kBenchBands = 40;

}  // namespace

// Read by jemalloc when it starts: freed pages are never given back to the system.
extern "C" const char* malloc_conf;
const char* malloc_conf = "dirty_decay_ms:-1,muzzy_decay_ms:-1";

namespace {

class BandBenchPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

struct BandWeb {
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults{store};
  int32_t group = 0;

  // conduit: the bands cycle through the band-object types of the distances and the conduit,
  // and the spans carry what those read; levels: through the other band-object types and the
  // depth curves.
  // drawerMode 0 or 1: the bands cycle through every band type the tables draw, all drawn in
  // that mode (-1: as above).
  BandWeb(int spans, bool conduit, bool levels = false, int drawerMode = -1) {
    store.CreateProject({CKeyValue(L"projectname", L"bench")});
    const int32_t web = dw::ObjectIdOf(*store.CreateWeb(0, {CKeyValue(L"webname", L"Long")}));
    const int32_t route = dw::ObjectIdOf(*store.CreateRoute(web, 0, {CKeyValue(L"routenum", L"1")}));
    std::vector<int32_t> nodes;
    for (int i = 0; i <= spans; ++i) nodes.push_back(dw::ObjectIdOf(*store.CreateNode({})));
    const std::vector<int32_t> ids = dw::drawing::test::AddRouteSpans(store, route, nodes, 40.0, 38.0);
    for (int i = 0; i < spans; ++i) {
      for (int p = 0; p < 2; ++p) {
        CGlChange* point = store.CreateGlChange(route, {CKeyValue(L"glspanid", std::to_wstring(ids[static_cast<size_t>(i)])),
                                                        CKeyValue(L"gltype", std::to_wstring(p))});
        point->WriteSubAttribute(L"gldist", p == 0 ? L"8" : L"21");
      }
      store.CreateDrawbelttx(web, {CKeyValue(L"dbtspanid", std::to_wstring(ids[static_cast<size_t>(i)])),
                                   CKeyValue(L"dbttxnum", L"1"), CKeyValue(L"dbtmode", L"0"),
                                   CKeyValue(L"dbtstdist", L"5"), CKeyValue(L"dbtenddist", L"17")});
    }
    dw::drawing::test::WriteProfileFormat(store);
    static const wchar_t* const kConduitTypes[] = {L"1", L"2", L"3", L"4", L"6", L"7", L"8", L"9", L"42"};
    // Type and drawing mode: the band objects, then the depth curves.
    static const std::pair<const wchar_t*, const wchar_t*> kLevelTypes[] = {
        {L"5", L"2"},  {L"10", L"2"}, {L"11", L"2"}, {L"12", L"2"}, {L"13", L"2"}, {L"14", L"2"}, {L"15", L"2"},
        {L"16", L"2"}, {L"17", L"2"}, {L"18", L"2"}, {L"19", L"2"}, {L"20", L"2"}, {L"21", L"2"}, {L"22", L"2"},
        {L"23", L"2"}, {L"24", L"2"}, {L"25", L"2"}, {L"26", L"2"}, {L"27", L"2"}, {L"32", L"2"}, {L"43", L"2"},
        {L"44", L"2"}, {L"45", L"2"}, {L"47", L"2"}, {L"48", L"2"}, {L"12", L"1"}, {L"19", L"1"}, {L"20", L"1"}};
    conduit = conduit || levels || drawerMode >= 0;
    // The types with a drawer: 0 to 48 without 28 to 31.
    std::vector<std::wstring> drawerTypes;
    for (int t = 0; t <= 48; ++t)
      if (t < 28 || t > 31) drawerTypes.push_back(std::to_wstring(t));
    const std::wstring drawerModeText = std::to_wstring(drawerMode);
    const int bands = drawerMode >= 0 ? static_cast<int>(drawerTypes.size()) : kBenchBands;
    for (int b = 0; b < bands; ++b) {
      const auto& level = kLevelTypes[static_cast<size_t>(b) % std::size(kLevelTypes)];
      const wchar_t* type = drawerMode >= 0 ? drawerTypes[static_cast<size_t>(b)].c_str()
                            : levels        ? level.first
                            : conduit       ? kConduitTypes[b % 9]
                                            : L"0";
      const wchar_t* mode = drawerMode >= 0 ? drawerModeText.c_str() : levels ? level.second : L"2";
      CDrawbeltdat* band = dw::drawing::test::AddBelt(
          store, {{L"order", std::to_wstring(b + 1).c_str()}, {L"dbdtype", type},
                  {L"dbddrawmode", mode},
                  {L"dbddathi", L"6"}, {L"dbdgaphi", L"1"}, {L"dbdgcin", L"1"}, {L"dbdkdin", L"1"},
                  {L"dbdkdgrnum", L"1"}, {L"dbddtmline", L"1"}, {L"dbddtgline", L"1"}});
      if (levels)
        dw::drawing::test::WriteAll(band, {{L"dbdflg4", L"1"}, {L"dbdftext1", L"[M:SCOMMENT]"}});
      else if (conduit)
        dw::drawing::test::WriteAll(band, {{L"dbdflg1", L"1"}, {L"dbdflg2", L"1"}, {L"dbdflg3", L"2"}});
    }
    if (conduit) {
      store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
      store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
      store.CreateSection(0, {CKeyValue(L"sekeyword", L"FP"), CKeyValue(L"seattib", L"0"),
                              CKeyValue(L"seplanetext", L"600")});
      store.CreatePipe({CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"), CKeyValue(L"pethick", L"0.06"),
                        CKeyValue(L"pesectionkey", L"FP")});
      for (size_t i = 0; i < ids.size(); ++i)
        dw::drawing::test::WriteAll(store.GetSpanObjectOriginal(ids[i]),
                                    {{L"calcstylename", L"SV1"}, {L"spsecrecname", L"D600"},
                                     {L"spslant", i % 3 == 0 ? L"3.0" : L"4.5"}});
      dw::drawing::test::AddFigures(store, web, {{L"dfaddlenfig", L"2"}, {L"dfslfig", L"1"}});
    }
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

BandWeb& BandWebOf(int spans, bool conduit, bool levels, int drawerMode) {
  static std::map<std::tuple<int, bool, bool, int>, std::unique_ptr<BandWeb>> webs;
  auto& web = webs[{spans, conduit, levels, drawerMode}];
  if (!web) web = std::make_unique<BandWeb>(spans, conduit, levels, drawerMode);
  return *web;
}

void DrawBelts(benchmark::State& state, bool conduit, bool levels = false, int drawerMode = -1) {
  BandWeb& web = BandWebOf(static_cast<int>(state.range(0)), conduit, levels, drawerMode);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  BandBenchPage page(&web.store);
  page.SetProgressDlgDisp(false);
  if (page.SetDrawPageLayout(web.group, 1) == 0 || page.SetDrawForm() == 0) {
    state.SkipWithError("the page could not be bound");
    return;
  }
  // One pass untimed: the heap grows to the page's size once, as in the first build of a page.
  page.DrawBelt();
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
  state.SetComplexityN(state.range(0));
}
void BM_DrawBelt(benchmark::State& state) { DrawBelts(state, false); }
void BM_DrawConduitBelts(benchmark::State& state) { DrawBelts(state, true); }
void BM_DrawLevelBelts(benchmark::State& state) { DrawBelts(state, false, true); }
void BM_DrawBeltsByDrawersMode0(benchmark::State& state) { DrawBelts(state, true, false, 0); }
void BM_DrawBeltsByDrawersMode1(benchmark::State& state) { DrawBelts(state, true, false, 1); }
BENCHMARK(BM_DrawBelt)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawConduitBelts)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawLevelBelts)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawBeltsByDrawersMode0)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawBeltsByDrawersMode1)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
