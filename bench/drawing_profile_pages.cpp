// Every page of a long web built: 500, 1,000, 2,000 and 5,000 spans with 5 change points per span and
// a crossing every third span, 20 spans a page, one layout row a page. The pages also carry what
// a page draws outside its bands: five range-value rows (route numbers, route lengths, manhole
// distances, slopes, interval texts with a band text on every span), a lateral every other span
// and a one-span route joining at every tenth manhole (its inflow pipe and leader); the spans
// carry a section and a calculation style so that every one of these is drawn. The vacuum web
// (disposal type 4) has an access hole and a section valve on every span instead of laterals.
// Time and entities should grow linearly with the web (Complexity(oN)); the rows' walks stop at
// their end spans, the change points are cached per span, the web's relations are set up once
// per page run, the fittings of a span are looked up by span, and the span set-ups place their
// route's laterals and crossings once per page run (see docs/performance.md). Also the
// duplicate-line pass over 50,000 lines. Reports only.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "bench/long_web.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

namespace {

using dw::bench::kSpansPerPage;
using dw::bench::LongWeb;
using dw::bench::WebOf;

void BuildEveryPage(benchmark::State& state, bool vacuum) {
  LongWeb& web = WebOf(static_cast<int>(state.range(0)), vacuum);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  int64_t entities = 0;
  for (auto _ : state) {
    CProfileDrawPage page;
    page.SetProgressDlgDisp(false);
    // Every page of an unchanged store, as printing and exporting build them: the web's
    // relations are set up once for the run.
    CProfilePageRun run(page);
    entities = 0;
    for (int p = 1; p <= web.pages; ++p) {
      if (!page.CreatePageProfile(&web.store, web.group, p, L"", L"", L"", nullptr, false)) {
        // The library keeps the text, not a copy.
        static std::string reason;
        reason = "a page failed: " +
                 (quiet.shownTexts.empty() ? std::string() : dw::platform::text::ToUtf8(quiet.shownTexts.back()));
        std::fprintf(stderr, "%s\n", reason.c_str());
        state.SkipWithError(reason.c_str());
        return;
      }
      entities += page.GetEntSize();
    }
  }
  state.counters["pages"] = web.pages;
  state.counters["entities"] = static_cast<double>(entities);
  state.SetComplexityN(state.range(0));
}
void BM_BuildEveryPage(benchmark::State& state) { BuildEveryPage(state, false); }
void BM_BuildEveryVacuumPage(benchmark::State& state) { BuildEveryPage(state, true); }
BENCHMARK(BM_BuildEveryPage)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_BuildEveryVacuumPage)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

class DedupePage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::RemoveDuplicateLines;
};

void BM_RemoveDuplicateLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    DedupePage page;
    // A grid of short lines, every fifth one drawn twice (once the other way round).
    for (int i = 0; i < lines; ++i) {
      const double x = (i % 250) * 1.5, y = (i / 250) * 1.5;
      if (i % 5 == 4)
        page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x - 1.5, y + 1), CProfileEntPos(x - 1.5, y),
                                                      24, 0u));
      else
        page.AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x, y), CProfileEntPos(x, y + 1), 24, 0u));
    }
    state.ResumeTiming();
    page.RemoveDuplicateLines();
    benchmark::DoNotOptimize(page.GetEntSize());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveDuplicateLines)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
