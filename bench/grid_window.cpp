// The grid control in its window (needs a display: run under xvfb-run): a grid of n rows x 30
// columns is filled, scrolled page by page to its end, 100 cells are edited, it is sorted by
// one column and rows are moved. Expected growth: fill linear in n, sort n log n, the same cost
// for every page scrolled. Reports the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>
#include <string>

#include "grid/model/ug_ctrl.h"
#include "grid/ug_window.h"

namespace {

constexpr int kGridBenchCols = 30;

// Starts the toolkit once per process and remembers the outcome, so after a failure the other
// window benchmarks skip without a new attempt. The application object is set first because
// wxEntryStart uses it, and the arguments are static so that they outlive the call.
bool GridBenchToolkit() {
  static const bool started = [] {
    static int argc = 1;
    static char arg0[] = "dw_bench_grid_window";
    static char* argv[] = {arg0, nullptr};
    wxApp::SetInstance(new wxApp);
    return wxEntryStart(argc, argv);
  }();
  return started;
}

// No main loop runs here, so pending paint and window events are handled only when this is called.
void GridBenchPump() {
  wxTheApp->Yield(true);
  wxTheApp->ProcessPendingEvents();
}

double GridBenchPeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB. It is a peak of the whole process
  // and does not fall between benchmarks.
  return usage.ru_maxrss / 1024.0;
}

// The window works on the grid by reference. The destructor deletes the frame, and its child
// window with it, before the grid member is destroyed.
struct GridBenchWindow {
  dw::CUGCtrl grid;
  wxFrame* frame = nullptr;
  dw::CUGWindow* window = nullptr;
  GridBenchWindow() {
    frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(1024, 768));
    window = new dw::CUGWindow(frame, wxID_ANY, grid);
    frame->Show();
    GridBenchPump();
  }
  ~GridBenchWindow() { delete frame; }
  void Fill(long rows) {
    // Painting stays off while cells are set, so the fill measures the model and one repaint at
    // the end.
    grid.SetPaintMode(false);
    grid.SetNumberCols(kGridBenchCols);
    grid.SetNumberRows(rows);
    for (long r = 0; r < rows; ++r) {
      // Column -1 is the row heading, numbered from 1.
      grid.QuickSetParam(-1, r, r + 1);
      // The values look shuffled but are repeatable: column 0 holds 0, 7919, 15838 and so on,
      // wrapping at row 13 to 2944. As 100003 is prime, no value repeats within a column at these
      // sizes, so the sort meets no ties in filled cells.
      for (int c = 0; c < kGridBenchCols; ++c)
        grid.QuickSetNumber(c, r, static_cast<double>((r * 7919 + c * 104729) % 100003));
    }
    grid.SetPaintMode(true);
    GridBenchPump();
  }
};

void BM_GridFill(benchmark::State& state) {
  if (!GridBenchToolkit()) return state.SkipWithError("no display: run under xvfb-run");
  for (auto _ : state) {
    // Made inside the loop, so opening and closing the window count in the time.
    GridBenchWindow w;
    w.Fill(state.range(0));
  }
  state.SetComplexityN(state.range(0));
  state.counters["peak_MB"] = GridBenchPeakMemoryMb();
}
BENCHMARK(BM_GridFill)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_GridScrollPages(benchmark::State& state) {
  if (!GridBenchToolkit()) return state.SkipWithError("no display: run under xvfb-run");
  GridBenchWindow w;
  w.Fill(state.range(0));
  // Must be at least 1, or the walk below would not advance.
  const long page = w.window->VisibleRows();
  long pages = 0;
  for (auto _ : state) {
    for (long top = 0; top < w.grid.GetNumberRows(); top += page, ++pages) {
      w.grid.SetTopRow(top);
      // Forces the repaint now, so that successive pages are not merged into one.
      w.window->GetGrid()->Update();
      GridBenchPump();
    }
  }
  // An inverted rate is seconds per page: 500 pages in 2 s show as 0.004.
  state.counters["per_page"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = GridBenchPeakMemoryMb();
}
BENCHMARK(BM_GridScrollPages)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GridEditSortMove(benchmark::State& state) {
  if (!GridBenchToolkit()) return state.SkipWithError("no display: run under xvfb-run");
  GridBenchWindow w;
  w.Fill(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      // Edits are spread over the rows and wrap at the end: with 5,000 rows, edit 26 goes to row
      // 5122 - 5000 = 122.
      w.grid.GotoCell(i % kGridBenchCols, (i * 197) % state.range(0));
      w.grid.StartEdit(L'1');
      w.grid.FinishEdit(L"1" + std::to_wstring(i), false);
    }
    w.grid.SortBy(3, state.iterations() % 2 ? dw::UG_SORT_ASCENDING : dw::UG_SORT_DESCENDING);
    // Each insertion makes n + 1 rows, so index n is the last one and deleting it restores the
    // count.
    for (int i = 0; i < 100; ++i) {
      w.grid.InsertRow(i);
      w.grid.DeleteRow(state.range(0));
    }
    GridBenchPump();
  }
  state.SetComplexityN(state.range(0));
  state.counters["peak_MB"] = GridBenchPeakMemoryMb();
}
BENCHMARK(BM_GridEditSortMove)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

// Times the row order alone, without a window, so it needs no display. Source and target are
// scattered: i = 3 moves row 3757 before row 14187, while i = 0 names row 0 for both.
void BM_GridMemRowMoves(benchmark::State& state) {
  dw::CUGMem mem;
  mem.SetNumberRows(state.range(0));
  for (auto _ : state)
    for (long i = 0; i < 1000; ++i) mem.MoveRowBefore((i * 7919) % state.range(0), (i * 104729) % state.range(0));
}
BENCHMARK(BM_GridMemRowMoves)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
