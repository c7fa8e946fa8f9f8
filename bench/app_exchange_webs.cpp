// The web and route steps of the project import: a source web of 1,000, 5,000 and 20,000 spans
// in routes of ten spans (each route hung at the top of an earlier one, so the routes branch),
// three band texts per span and one record of every route-attached kind per route, imported
// whole into a project, and every route of it appended into a project that already holds the
// same web (so every route number collides). Reports only; the time should grow in step with the
// spans.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/exchange/model/import_manipulate.h"
#include "base/app/user_interface.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

// Each choice is put straight into the worker's fields before a step runs, so the benchmarks need
// no dialog. One that did open gets the cancel result and writes nothing to its choice argument.
class CNoWebDialogs : public dw::exchange::IImportDialogs {
 public:
  int32_t RunImportDlg(std::wstring&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunProjectDbDlg(dw::exchange::CProjectDbFlags&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunWebDlg(CObjectManager&, dw::exchange::CImportWebChoice&) override { return dw::exchange::kImportResultCancel; }
  int32_t RunRouteDlg(CObjectManager&, CObjectManager&, dw::exchange::CImportRouteChoice&) override {
    return dw::exchange::kImportResultCancel;
  }
  int32_t RunCalcParaDlg(CObjectManager&, CObjectManager&, dw::exchange::CImportCalcChoice&) override {
    return dw::exchange::kImportResultCancel;
  }
};

// Drops the import's messages, so no output of theirs is written while the clock runs.
class CQuietPane : public dw::IMessageOutput {
 public:
  void ShowMessage(const std::wstring&) override {}
  void Beep() override {}
};

// Pairs are appended in the order given, and a repeated key is not merged. Values are held as
// std::wstring so that literals and std::to_wstring results can stand in the same list.
dw::KeyValueArray WebPairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
  dw::KeyValueArray result;
  for (const auto& [key, value] : pairs) result.emplace_back(key, value);
  return result;
}

// The catalogue records both stores share, and the project record.
void FillProject(CObjectManager& store) {
  // FillWeb refers to these records by key: set number 1, group G, method M and pipe P300. A key
  // changed here has to change there too.
  Made(store.CreateProject(WebPairs({{L"prjname", L"P"}})));
  Made(store.CreateRaitoSet(WebPairs({{L"rtnumber", L"1"}})));
  Made(store.CreateSectGroup(WebPairs({{L"sgname", L"G"}})));
  Made(store.CreateSvperarea(WebPairs({{L"saname", L"M"}})));
  Made(store.CreatePipe(WebPairs({{L"pename", L"P300"}})));
}

// A web of `spans` spans; its id.
int32_t FillWeb(CObjectManager& store, int32_t spans) {
  // The route count is an integer division, so spans beyond a multiple of ten are dropped: 1000
  // gives 100 routes, and 1005 would as well.
  constexpr int32_t kPerRoute = 10;
  const int32_t web = IdOf(store.CreateWeb(0, WebPairs({{L"webname", L"W"}, {L"wbsecgroupnamemain", L"G"},
                                                         {L"wbsecgroupnamesub", L"G"}, {L"wbendrname", L"END"}})));
  std::vector<int32_t> routes;
  std::vector<int32_t> tops;
  const int32_t end = IdOf(store.CreateNode(dw::KeyValueArray{}));
  for (int32_t r = 0; r < spans / kPerRoute; ++r) {
    // Routes form a binary tree: 1 and 2 join route 0, 3 and 4 join route 1. Route 0 needs its own
    // case because (0 - 1) / 2 truncates to 0, which would make it its own parent and index an
    // empty vector.
    const int32_t into = r == 0 ? -1 : (r - 1) / 2;
    // Numbers in the records are one-based while the vectors are zero-based: r = 3 gets routenum 4
    // and connectnum 2, from into = 1. The root passes 0 as its parent and carries the web's own
    // end name, END.
    const int32_t route = IdOf(store.CreateRoute(
        web, into < 0 ? 0 : routes[static_cast<std::size_t>(into)],
        WebPairs({{L"routenum", std::to_wstring(r + 1)}, {L"connectnum", into < 0 ? L"END" : std::to_wstring(into + 1)}})));
    // Starting from the parent's top node makes the two routes share that node, which is what
    // joins them in the network.
    int32_t lower = into < 0 ? end : tops[static_cast<std::size_t>(into)];
    int32_t firstSpan = 0;
    for (int32_t s = 0; s < kPerRoute; ++s) {
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t span = IdOf(store.CreateSpan(
          upper, lower, route,
          WebPairs({{L"calcstylename", L"M"}, {L"spsecrecname", L"P300"}, {L"order", std::to_wstring(s + 1)}})));
      // Zero stands for "not set yet", so this keeps the span at the route's lower end. The
      // attached records below all refer to it.
      if (firstSpan == 0) firstSpan = span;
      dw::IdList sets;
      store.GetAreaSetIdList(span, sets);
      // front() needs a non-empty list, so this relies on CreateSpan having given the new span at
      // least one area set.
      store.GetAreaSetObjectOriginal(sets.front())->WriteSubAttribute(L"asratiosetnum", L"1");
      for (int32_t band = 0; band < 3; ++band)
        Made(store.CreateDrawbelttx(web, WebPairs({{L"dbtspanid", std::to_wstring(span)}, {L"dbttype", L"0"}})));
      // The upper node becomes the next span's lower one, so ten spans add ten nodes. After the
      // loop, lower holds the route's top.
      lower = upper;
    }
    routes.push_back(route);
    // Pushed together with the route id, so one index finds both a route and its top node.
    tops.push_back(lower);
    const std::wstring at = std::to_wstring(firstSpan);
    Made(store.CreateFixInq(route, WebPairs({{L"fxspanid", at}, {L"fxsecrecname", L"P300"}})));
    Made(store.CreateMountInq(route, WebPairs({{L"mtspanid", at}})));
    Made(store.CreateAreaOutq(route, WebPairs({{L"aospanid", at}, {L"aosecrec", L"P300"}})));
    Made(store.CreateOutq(route, WebPairs({{L"oqspanid", at}, {L"oqsecrecname", L"P300"}})));
    Made(store.CreateGlChange(route, WebPairs({{L"glspanid", at}})));
    Made(store.CreateLateral(route, WebPairs({{L"laspanid", at}, {L"lasecrecname", L"P300"}})));
    CAreaInq* inflow = Made(store.CreateAreaInq(route, WebPairs({{L"arspanid", at}, {L"arsecrecname", L"P300"}})));
    dw::IdList inflowSets;
    store.GetInareasetIdList(IdOf(inflow), inflowSets);
    // As with the spans, the inflow must already own a set when front() is called.
    store.GetInareasetObjectOriginal(inflowSets.front())->WriteSubAttribute(L"iasratiosetnum", L"1");
    // The facility is created ahead of its position record, which takes the facility's id.
    const int32_t facility = IdOf(store.CreateInters(WebPairs({{L"shape", L"1"}})));
    Made(store.CreateIntPos(route, facility, WebPairs({{L"ipspanid", at}})));
  }
  return web;
}

// Covers the kinds attached to routes. Range data and graphics are switched on separately, and
// only by the whole-web import.
void AllKinds(dw::exchange::CImportWebManipulate& worker) {
  worker.m_bImportAreaInq = worker.m_bImportFixInq = worker.m_bImportMountInq = worker.m_bImportAreaOutq = 1;
  worker.m_bImportOutq = worker.m_bImportInters = worker.m_bImportGlChange = worker.m_bImportLateral = 1;
}

void BM_ImportWeb(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto spans = static_cast<int32_t>(state.range(0));
  CQuietPane quiet;
  // Declared after the pane it refers to, so the scope ends before the pane is destroyed.
  dw::CMessageOutputScope scope(quiet);
  CObjectManager source;
  FillProject(source);
  const int32_t web = FillWeb(source, spans);
  CNoWebDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto dest = std::make_unique<CObjectManager>();
    FillProject(*dest);
    dw::exchange::CImportWebManipulate worker(dest.get(), dialogs);
    worker.m_pSrcManager = &source;
    // The project record belongs to dest, so this has to follow FillProject and be fetched again
    // for each new destination.
    worker.m_pDestProject = dest->GetProjectObjectOriginal();
    AllKinds(worker);
    worker.m_bImportRangeData = worker.m_bImportGraphic = 1;
    state.ResumeTiming();
    const bool ok = worker.ImportWebs(dw::IdList{web});
    state.PauseTiming();
    if (!ok) state.SkipWithError("the import stopped");
    // The source is a local that serves every iteration, so the worker lets go of it here.
    // Resetting dest before the clock resumes keeps the freeing of a whole store out of the
    // measured time.
    worker.m_pSrcManager = nullptr;
    dest.reset();
    state.ResumeTiming();
  }
  state.counters["spans"] = static_cast<double>(spans);
}
BENCHMARK(BM_ImportWeb)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_AppendEveryRoute(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto spans = static_cast<int32_t>(state.range(0));
  CQuietPane quiet;
  dw::CMessageOutputScope scope(quiet);
  CObjectManager source;
  FillProject(source);
  const int32_t web = FillWeb(source, spans);
  CNoWebDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto dest = std::make_unique<CObjectManager>();
    FillProject(*dest);
    // The same builder fills both stores, so with 1000 spans each web holds route numbers 1 to
    // 100.
    const int32_t destWeb = FillWeb(*dest, spans);
    dw::exchange::CImportWebManipulate worker(dest.get(), dialogs);
    worker.m_pSrcManager = &source;
    worker.m_pDestProject = dest->GetProjectObjectOriginal();
    AllKinds(worker);
    dw::exchange::CImportRouteArea row;
    row.sourceWebId = web;
    row.destWebId = destWeb;
    // The list holds the address of a local. The row is declared after the worker and so destroyed
    // before it, which is why the list is emptied once the append is done.
    worker.m_listRouteArea = {&row};
    state.ResumeTiming();
    const bool ok = worker.AppendRoutes();
    state.PauseTiming();
    if (!ok) state.SkipWithError("the append stopped");
    worker.m_listRouteArea.clear();
    worker.m_pSrcManager = nullptr;
    dest.reset();
    state.ResumeTiming();
  }
  state.counters["spans"] = static_cast<double>(spans);
}
BENCHMARK(BM_AppendEveryRoute)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
