// The manhole number transfer on webs of 200 and 2,000 routes (2,000 and 20,000 spans, routes
// of ten spans in a binary tree): opening (branches, rows, the selection, and the 500-route
// guard that turns the order to "None"), a branch-search ordering of the whole web, and one
// keystroke in the format combo (every row's new number generated, with its macros resolved or
// without macros). Reports only: the branches grow with leaves x depth, ordering and a format
// change without macros linearly with the rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/calcdialogs/model/renumber_transfer.h"
#include "app/grids/renumber_grid.h"
#include "bench/bench_store.h"
#include "bench/route_tree.h"
#include "keeper/macros/macro_args.h"
#include "keeper/store/object_manager.h"
#include "grid/tests/fake_view.h"

namespace {

using dw::bench::Put;

struct CRenumberWeb {
  std::unique_ptr<CObjectManager> store;
  int32_t web = 0;
};

CRenumberWeb BuildRenumberWeb(int32_t spanCount) {
  dw::bench::InstallDefaults();
  CRenumberWeb built;
  built.store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*built.store, next);
  built.web = static_cast<int32_t>(Put<CWeb>(*built.store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *built.store, next, built.web, spanCount, L"10.0",
      [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [&built](int32_t r, int32_t s, CSpan*, int32_t upper) {
        built.store->GetNodeObjectOriginal(upper)->WriteSubAttributeInt(L"order", r * 10 + s);
      });
  built.store->SetCurrentObjectId(next);
  return built;
}

void BM_OpenManholeTransfer(benchmark::State& state) {
  const CRenumberWeb web = BuildRenumberWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::calcdlg::CManholeRenumberTransfer transfer(web.store.get(), web.web);
    transfer.order = dw::calcdlg::CRenumberTransfer::kBranchSearch;
    if (!transfer.Open()) state.SkipWithError("the web was refused");
    benchmark::DoNotOptimize(transfer.Rows().data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_BranchSearchOrdering(benchmark::State& state) {
  const CRenumberWeb web = BuildRenumberWeb(static_cast<int32_t>(state.range(0)));
  dw::calcdlg::CManholeRenumberTransfer transfer(web.store.get(), web.web);
  if (!transfer.Open()) state.SkipWithError("the web was refused");
  transfer.order = dw::calcdlg::CRenumberTransfer::kBranchSearch;
  for (auto _ : state)
    if (!transfer.OrderRows()) state.SkipWithError("the selection failed");
  state.SetComplexityN(state.range(0));
}

void BM_FormatKeystrokeWithMacros(benchmark::State& state) {
  const CRenumberWeb web = BuildRenumberWeb(static_cast<int32_t>(state.range(0)));
  dw::calcdlg::CManholeRenumberTransfer transfer(web.store.get(), web.web);
  if (!transfer.Open()) state.SkipWithError("the web was refused");
  XRCMacroArgSpan arg;
  arg.SetObjMan(web.store.get());
  arg.SetPipeObjectType(objectdata::NODE);
  dw::CRenumberArg numbering = transfer.MakeRenumberArg(L"[M:ROUTENUM]-[M:SPNO2]");
  numbering.macroArg = &arg;
  dw::CRenumberGrid grid(web.store.get(), transfer.Rows(), numbering, web.web, dw::CRenumberGrid::kMholeno);
  const CObjectManager* store = web.store.get();
  const int32_t webId = web.web;
  auto resolver = std::make_shared<dw::calcdlg::CManholeMacroResolver>(store, &webId);
  grid.SetMacroResolver([resolver](int32_t route, int32_t span, int32_t node, const XRCArgHeader& a,
                                   std::wstring& text) { return (*resolver)(route, span, node, a, text); });
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  grid.LoadRows(0, 1);
  // Alternating texts, as a person types and takes back one character; with macros (range 1)
  // or without.
  const bool macros = state.range(1) != 0;
  const wchar_t* formats[] = {macros ? L"[M:ROUTENUM]-[M:SPNO2]-" : L"M-###-", macros ? L"[M:ROUTENUM]-[M:SPNO2]" : L"M-###"};
  int i = 0;
  for (auto _ : state) {
    dw::CRenumberArg typed = transfer.MakeRenumberArg(formats[i++ % 2]);
    typed.macroArg = &arg;
    grid.SetRenumberArg(typed);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_OpenManholeTransfer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BranchSearchOrdering)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
// Arguments: spans, macros in the format. Each row's macros are resolved for that row alone, so
// a keystroke grows with the rows, with or without macros.
BENCHMARK(BM_FormatKeystrokeWithMacros)
    ->Args({2000, 0})
    ->Args({20000, 0})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
