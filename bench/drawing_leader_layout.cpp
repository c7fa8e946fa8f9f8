// The leader layout of one page: n manhole leaders of two text groups at random places along a
// row 400 mm wide (spread) or 5 mm wide (stacked: every block climbs the tower of those before
// it), laid out and drawn by DrawMholeLeader with the placed-block index and with the plain
// overlap scan, which restarts after each raise. Spread, both stay near n log n; stacked, the
// raises themselves grow as n^2 and the plain scan pays a rescan for each (n^3). Reports only.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <random>

#include "base/app/user_interface.h"
#include "base/geometry/zud_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"

namespace {

struct LeaderPage {
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults{store};
  dw::drawing::test::ProfileWeb web = dw::drawing::test::BuildProfileWeb(store);
  std::unique_ptr<CProfileDrawPage> page;

  LeaderPage() {
    for (const wchar_t* type : {L"8", L"9"})
      dw::drawing::test::AddFont(store, {{L"dfttype", type}, {L"dftname", L"IPAGothic"}, {L"dftsize", L"2.5"},
                                         {L"dftlgap", L"3.5"}, {L"dftjisscl", L"1"}});
    auto* format = const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal());
    for (const wchar_t* key : {L"mleaddraw", L"mleadtext"}) format->WriteSubAttribute(key, L"1");
    format->WriteSubAttribute(L"mleadmar", L"1");
    format->WriteSubAttribute(L"mleadbase", L"2");  // each leader keeps its own base
    page = std::make_unique<CProfileDrawPage>(&store);
    page->SetTextMeasure([](const CProfileFontDat& font, const std::wstring& text) {
      return font.GetDftsize() * 0.8 * static_cast<double>(text.size());
    });
  }
  void Fill(int n, unsigned seed, double spread) {
    page->RemoveAllEnt();
    while (page->GetMholeLeaderSize() > 0) page->RemoveProfileMholeLeader(page->GetMholeLeader(0));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> x(20, 20 + spread), y(120, 140);
    for (int i = 0; i < n; ++i) {
      auto* leader = new CProfileMholeLeader(CProfileEntPos(x(random), y(random)), 0, 0);
      leader->SetStPos(CProfileEntPos(leader->GetBasePosX(), 100));
      for (const wchar_t* text : {L"GL=12.34", L"MH No.12"}) {
        auto group = std::make_unique<std::list<ZUDText>>();
        ZUDText t;
        t.SetText(text);
        group->push_back(t);
        leader->AddOutTextList2(std::move(group));
      }
      page->SetProfileMholeLeader(leader);
    }
  }
};

void Layout(benchmark::State& state, bool plain) {
  LeaderPage p;
  p.page->SetLeaderOverlapPlain(plain);
  const int n = static_cast<int>(state.range(0));
  const double spread = static_cast<double>(state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    p.Fill(n, 7, spread);
    state.ResumeTiming();
    benchmark::DoNotOptimize(p.page->DrawMholeLeader());
  }
  state.SetComplexityN(n);
  state.counters["entities"] = p.page->GetEntSize();
}

void BM_LeaderLayoutIndexed(benchmark::State& state) { Layout(state, false); }
void BM_LeaderLayoutPlain(benchmark::State& state) { Layout(state, true); }

BENCHMARK(BM_LeaderLayoutIndexed)
    ->ArgsProduct({{125, 250, 500, 1000}, {400}})
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderLayoutPlain)->ArgsProduct({{125, 250, 500}, {400}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderLayoutIndexed)->ArgsProduct({{125, 250, 500}, {5}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderLayoutPlain)->ArgsProduct({{125, 250, 500}, {5}})->Unit(benchmark::kMillisecond);

}  // namespace
