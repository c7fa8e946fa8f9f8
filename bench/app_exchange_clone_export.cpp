// Clone Web and the web export on webs of 1,000, 5,000 and 20,000 spans in routes of ten spans
// (each route hung at the top of an earlier one), each span with three band texts, each route
// with a crossing, a ground-level change point and an out-of-area inflow, and a mountain inflow
// on every route. The clone copies the web as storm water inside the same store (the copy is
// deleted between runs, outside the timing); the export writes the web with both catalogues as
// UTF-16 (".hxx") and as code page 932 (".hxw"). Reports only; the time should grow in step with
// the spans: each source list is read once and every id translation is one map look-up.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/exchange/model/copy_web.h"
#include "app/exchange/model/export_web.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

dw::KeyValueArray CloneBenchPairs(std::initializer_list<std::pair<const wchar_t*, std::wstring>> pairs) {
  dw::KeyValueArray result;
  for (const auto& [key, value] : pairs) result.emplace_back(key, value);
  return result;
}

// The project with its storm method, and a sanitary web of `spans` spans; the web's id.
int32_t FillCloneSource(CObjectManager& store, int32_t spans) {
  constexpr int32_t kPerRoute = 10;
  Made(store.CreateProject(CloneBenchPairs({{L"prjname", L"P"}, {L"defqr", L"QR"}})));
  Made(store.CreateQrrational(CloneBenchPairs({{L"qrname", L"QR"}})));
  Made(store.CreatePipe(CloneBenchPairs({{L"pename", L"P300"}})));
  Made(store.CreateManHole(CloneBenchPairs({{L"mhcode", L"No1"}})));
  const int32_t web = IdOf(store.CreateWeb(0, CloneBenchPairs({{L"webname", L"W"}, {L"wbendrname", L"END"}})));
  std::vector<int32_t> routes, tops;
  const int32_t end = IdOf(store.CreateNode(dw::KeyValueArray{}));
  for (int32_t r = 0; r < spans / kPerRoute; ++r) {
    const int32_t into = r == 0 ? -1 : (r - 1) / 2;
    const int32_t route = IdOf(store.CreateRoute(web, into < 0 ? 0 : routes[static_cast<std::size_t>(into)],
                                                 CloneBenchPairs({{L"routenum", std::to_wstring(r + 1)}})));
    int32_t lower = into < 0 ? end : tops[static_cast<std::size_t>(into)];
    int32_t firstSpan = 0;
    for (int32_t s = 0; s < kPerRoute; ++s) {
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t span =
          IdOf(store.CreateSpan(upper, lower, route, CloneBenchPairs({{L"spsecrecname", L"P300"}})));
      if (firstSpan == 0) firstSpan = span;
      for (int32_t band = 0; band < 3; ++band)
        Made(store.CreateDrawbelttx(web, CloneBenchPairs({{L"dbtspanid", std::to_wstring(span)}})));
      lower = upper;
    }
    routes.push_back(route);
    tops.push_back(lower);
    const std::wstring at = std::to_wstring(firstSpan);
    Made(store.CreateGlChange(route, CloneBenchPairs({{L"glspanid", at}})));
    Made(store.CreateMountInq(route, CloneBenchPairs({{L"mtspanid", at}})));
    Made(store.CreateAreaInq(route, CloneBenchPairs({{L"arspanid", at}})));
    const int32_t facility = IdOf(store.CreateInters(dw::KeyValueArray{}));
    Made(store.CreateIntPos(route, facility, CloneBenchPairs({{L"ipspanid", at}})));
  }
  return web;
}

void BM_CloneWeb(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto spans = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  const int32_t web = FillCloneSource(store, spans);
  dw::exchange::CCopyWebChoice choice;
  choice.sourceWebId = web;
  choice.disposalType = 2;
  choice.name = L"Storm copy";
  for (auto _ : state) {
    dw::exchange::CCopyWeb copy(&store);
    if (copy.Copy(choice) != dw::exchange::CCopyWeb::kDone) {
      state.SkipWithError("the copy failed");
      break;
    }
    state.PauseTiming();
    store.DeleteWebObject(copy.GetNewWebId());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);
}
BENCHMARK(BM_CloneWeb)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

class CBenchExportDialogs : public dw::exchange::IExportWebDialogs {
 public:
  std::wstring path;
  bool SelectWeb(const std::vector<std::wstring>&, std::wstring& chosen, int32_t& sections, int32_t& manholes) override {
    chosen = L"W";
    sections = manholes = 1;
    return true;
  }
  std::wstring AskSavePath(const std::wstring&, const std::wstring&) override { return path; }
};

class CNoProgress : public dw::IProgress {
 public:
  void SetRange(int32_t, int32_t) override {}
  void SetPos(int32_t) override {}
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {}
  bool IsContinue() const override { return true; }
};

// Answers every box with its default; its progress windows show nothing and never cancel.
class CQuietExportInterface : public dw::IUserInterface {
 public:
  dw::MsgResult MessageBox(const std::wstring&, const std::wstring&, dw::MsgButtons, dw::MsgIcon,
                           dw::MsgResult answer) override {
    return answer;
  }
  int32_t TaskDialog(const dw::TaskDialogSpec&) override { return 2; }
  std::unique_ptr<dw::IProgress> CreateProgress(const std::wstring&) override { return std::make_unique<CNoProgress>(); }
};

void BM_ExportWeb(benchmark::State& state) {
  dw::bench::InstallDefaults();
  const auto spans = static_cast<int32_t>(state.range(0));
  CObjectManager store;
  FillCloneSource(store, spans);
  CQuietExportInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  CBenchExportDialogs dialogs;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / (state.range(1) != 0 ? "dw_bench_export.hxx" : "dw_bench_export.hxw");
  dialogs.path = dw::TextFromPath(file);
  for (auto _ : state) {
    dw::exchange::CExportWebManipulate worker(&store, dialogs);
    worker.Export();
    if (worker.LastOutcome() != dw::exchange::CExportWebManipulate::kWritten) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  state.SetItemsProcessed(state.iterations() * spans);
}
BENCHMARK(BM_ExportWeb)->ArgsProduct({{1000, 5000, 20000}, {1, 0}})->ArgNames({"spans", "utf16"})->Unit(benchmark::kMillisecond);

}  // namespace
