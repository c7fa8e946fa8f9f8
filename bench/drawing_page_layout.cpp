// The automatic layout and the re-flow of a whole web: 1,000, 5,000 and 20,000 spans in 200
// routes (a trunk of 100 routes, each with a side branch joining at its top), 20 spans a page,
// routes kept whole. Route lengths are measured once per route; time should grow near n log n
// (Complexity(oNLogN)). Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "base/app/user_interface.h"
#include "bench/bench_store.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "keeper/files/project_writer.h"
#include "records/kinds/record_classes.h"

namespace {

// Should stay even, because the constructor builds the web in pairs of one trunk route and one
// side branch. An odd value such as 201 gives half = 100 and still only 200 routes.
constexpr int kRoutes = 200;

// 30 m spans at 1:500 draw 60 mm; the room from 10 to 1240 holds 20 of them.
std::wstring FormatFile() {
  // Initialised on the first call, so the format is saved once per process and later webs reuse
  // the same path.
  static const std::wstring path = [] {
    const auto file = std::filesystem::temp_directory_path() / "dw_bench_page_layout.hxf";
    CObjectManager format;
    dw::drawing::test::AddFormat(format, {{L"dformname", L"bench"}, {L"dfdpaperwidth", L"1240"},
                                          {L"dfdxacale", L"500"}, {L"belttlwid", L"10"}, {L"profilegap", L"5"},
                                          {L"dlglgap", L"2"}, {L"lvlmkstep", L"1"}});
    std::wstring error;
    // FormatFile has no benchmark state on which to record an error, so a failed save ends the
    // process with status 1.
    if (!dw::SavePipeDataFile(format, file.wstring(), 16, error)) {
      std::fprintf(stderr, "the benchmark's format file cannot be written\n");
      std::exit(1);
    }
    return file.wstring();
  }();
  return path;
}

struct LayoutWeb {
  CObjectManager store;
  int32_t group = 0;

  explicit LayoutWeb(int spans) {
    using dw::bench::IdOf;
    const std::wstring format = FormatFile();
    store.CreateProject({CKeyValue(L"projectname", L"bench"), CKeyValue(L"drawforms", format)});
    const int32_t web = IdOf(store.CreateWeb(0, {CKeyValue(L"webname", L"Bench")}));
    // Integer division: 1,000 spans give 5 per route, 5,000 give 25 and 20,000 give 100. A
    // remainder is dropped, so 1,100 would still build 1,000, and fewer than 200 would leave every
    // route without spans. At 60 mm a span, a route draws 300, 1,500 or 6,000 mm, so only at the
    // smallest size does a whole route fit the 1,230 mm of room.
    const int perRoute = spans / kRoutes;
    auto node = [&] { return IdOf(store.CreateNode({})); };
    // Builds one route as a chain of spans from its top node downwards. An into of 0 means that it
    // joins no other route, and a bottom of 0 that it ends in a node of its own.
    auto route = [&](const std::wstring& number, int32_t into, int32_t top, int32_t bottom) {
      const int32_t id = IdOf(store.CreateRoute(web, into, {CKeyValue(L"routenum", number)}));
      int32_t upper = top;
      for (int i = 0; i < perRoute; ++i) {
        // The last span closes on the given bottom node, which is how two routes come to share a
        // node. With 5 spans, i = 0 to 3 make new nodes and i = 4 takes bottom.
        const int32_t lower = i + 1 == perRoute && bottom != 0 ? bottom : node();
        store.CreateSpanNoarea(upper, lower, id,
                               {CKeyValue(L"splength", L"30"), CKeyValue(L"newgl", L"12.5"),
                                CKeyValue(L"order", std::to_wstring(i + 1))});
        upper = lower;
      }
      return id;
    };
    // The trunk from its outlet upwards: each route ends at the top of the one below it.
    const int half = kRoutes / 2;
    // The id and top node of the trunk route built in the pass before. Both are 0 for the first,
    // route 100, which is the outlet.
    int32_t below = 0, belowTop = 0;
    for (int i = half; i >= 1; --i) {
      const int32_t top = node();
      // The old value of below is read as the argument before the new id replaces it, so route 99
      // joins route 100. The branch on the next line must come after, since it joins the route
      // just made.
      below = route(std::to_wstring(i), below, top, belowTop);
      route(std::to_wstring(i) + L"-1", below, node(), top);
      belowTop = top;
    }
    group = IdOf(store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}));
    store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(web)),
                                    CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")});
  }
};

LayoutWeb& WebOf(int spans) {
  static std::map<int, std::unique_ptr<LayoutWeb>> webs;
  // Indexing inserts a null pointer for a size not seen before, which the test below takes as the
  // sign to build. Growing the map does not move the webs, so references handed out earlier stay
  // valid.
  auto& web = webs[spans];
  if (!web) {
    dw::bench::InstallDefaults();
    web = std::make_unique<LayoutWeb>(spans);
  }
  return *web;
}

_DRAWLAYOUTOPTION KeepRoutesWhole() {
  _DRAWLAYOUTOPTION options;
  options.bNoSplitRoute = 1;
  return options;
}

void BM_CreateProfileLayout(benchmark::State& state) {
  LayoutWeb& web = WebOf(static_cast<int>(state.range(0)));
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  int rows = 0;
  for (auto _ : state) {
    // A new page for each pass, so that no pass starts from the rows of the last; its construction
    // and destruction are timed too.
    CProfileDrawPage page;
    if (!page.CreateProfileLayout(&web.store, web.group, KeepRoutesWhole())) {
      // SkipWithError does not leave the loop by itself, hence the return.
      state.SkipWithError("the layout failed");
      return;
    }
    rows = page.GetLayoutSize();
  }
  state.counters["rows"] = rows;
  state.SetComplexityN(state.range(0));
}

void BM_UpdateProfileLayout(benchmark::State& state) {
  LayoutWeb& web = WebOf(static_cast<int>(state.range(0)));
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  // The first layout is made once, outside the timing. Every timed pass then re-flows this same
  // page, starting from the rows the previous pass left.
  CProfileDrawPage page;
  if (!page.CreateProfileLayout(&web.store, web.group, KeepRoutesWhole())) {
    state.SkipWithError("the layout failed");
    return;
  }
  int lastPage = 0;
  // The highest page number over all rows, so that the re-flow range of 1 to lastPage spans the
  // whole layout. It is taken once and not refreshed between passes.
  for (int i = 0; i < page.GetLayoutSize(); ++i) lastPage = std::max(lastPage, page.GetLayoutDat(i)->GetPage());
  for (auto _ : state) {
    if (!page.UpdateProfileLayout(&web.store, web.group, 1, lastPage, 1)) {
      state.SkipWithError("the re-flow failed");
      return;
    }
  }
  state.counters["rows"] = page.GetLayoutSize();
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CreateProfileLayout)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_UpdateProfileLayout)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace
