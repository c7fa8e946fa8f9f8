// The format editor's editing grid itself (not only its rules) over 1,000 to 100,000 cells,
// without a window: fitting every column to its widest text (a fake measure of seven pixels a
// character stands in for the font, so the cache of distinct texts is what is measured), a
// search that finds its only match in the last cell, Replace All over every cell, and a block
// paste that writes every cell. All should grow linearly with the cells.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

#include "layouter/windows/dwlayouter_grid.h"
#include "grid/ug_clipboard.h"

namespace {

namespace ly = dw::layouter;

constexpr int kWindowBenchColumns = 10;

class CBenchGrid : public ly::CDwlayouterGrid {
 public:
  explicit CBenchGrid(long rows) {
    for (int col = 0; col < kWindowBenchColumns; ++col) {
      ColumnDefs().emplace_back(9200 + col, ly::GRID_CELL_NORMAL, ly::GRID_DATA_TEXT, 0, 0, 4, 0, false, true);
      ColumnDefs().back().SetTitle(L"column " + std::to_wstring(col));
    }
    SetClipboard(&m_clipboard);
    SetTextMeasure([](const std::wstring& text) { return std::pair<int32_t, int32_t>(7 * int32_t(text.size()), 12); });
    OnSheetSetup(0);
    SetNumberRows(rows);
    for (long row = 0; row < rows; ++row) {
      SetRowParam(row, static_cast<int32_t>(row + 1));
      for (int col = 0; col < kWindowBenchColumns; ++col)
        QuickSetText(col, row, L"band " + std::to_wstring((row * kWindowBenchColumns + col) % 97));
    }
  }
  dw::CUGFakeClipboard m_clipboard;
};

// A paste block of every cell, the fields named after their cells and a round.
std::wstring PasteBlockText(long rows, int round) {
  std::wstring text;
  for (long row = 0; row < rows; ++row) {
    for (int col = 0; col < kWindowBenchColumns; ++col) {
      if (col > 0) text += L'\t';
      text += L"r" + std::to_wstring(round) + L"c" + std::to_wstring(col);
    }
    text += L'\n';
  }
  return text;
}

void BM_GridAutoFitColumns(benchmark::State& state) {
  CBenchGrid grid(state.range(0) / kWindowBenchColumns);
  for (auto _ : state) {
    grid.AutoFitColumns();
    benchmark::DoNotOptimize(grid.GetColWidth(0));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GridAutoFitColumns)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_GridFindLastCell(benchmark::State& state) {
  CBenchGrid grid(state.range(0) / kWindowBenchColumns);
  grid.QuickSetText(kWindowBenchColumns - 1, grid.GetNumberRows() - 1, L"needle");
  for (auto _ : state) {
    int col = 0;
    long row = 0;
    benchmark::DoNotOptimize(grid.FindCell(L"needle", &col, &row, 0, 0, true));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GridFindLastCell)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_GridReplaceAll(benchmark::State& state) {
  CBenchGrid grid(state.range(0) / kWindowBenchColumns);
  bool forth = true;
  for (auto _ : state) {
    // Back and forth, so every round replaces in every cell.
    benchmark::DoNotOptimize(grid.ReplaceAll(forth ? L"band" : L"belt", forth ? L"belt" : L"band"));
    forth = !forth;
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GridReplaceAll)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_GridPasteBlock(benchmark::State& state) {
  CBenchGrid grid(state.range(0) / kWindowBenchColumns);
  const std::wstring texts[2] = {PasteBlockText(grid.GetNumberRows(), 0), PasteBlockText(grid.GetNumberRows(), 1)};
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    grid.m_clipboard.SetText(texts[round]);
    round = 1 - round;
    grid.GotoCell(0, 0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(grid.PasteFromClipboard());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GridPasteBlock)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
