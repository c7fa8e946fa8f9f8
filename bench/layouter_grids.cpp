// The format editor's grid rules over growing grids (up to 100,000 cells): a search that finds
// its only match in the last cell, Replace All over every cell, a paste block spread and
// converted into every cell, and the widest text of every column measured through the cache
// of distinct texts (a fake measure stands in for the font). All should grow linearly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "layouter/model/grid_clipboard.h"
#include "layouter/model/grid_find.h"
#include "layouter/model/grid_rules.h"

namespace {

namespace ly = dw::layouter;

// The benchmark arguments are row counts, so 100 to 10,000 rows make 1,000 to 100,000 cells; the
// complexity fits use rows times this constant, which is the cell count.
constexpr int32_t kBenchColumns = 10;

class CBenchCells : public ly::IGridFindCells {
 public:
  explicit CBenchCells(int32_t rows) : m_rows(rows), m_texts(static_cast<size_t>(rows) * kBenchColumns) {
    // The texts repeat after 97 cells ("band 0" to "band 96"), so a grid of any size holds at most
    // 97 distinct ones. Each contains "band", which gives Replace All a match in every cell, and
    // none contains "needle".
    for (size_t i = 0; i < m_texts.size(); ++i) m_texts[i] = L"band " + std::to_wstring(i % 97);
  }
  int32_t ColumnCount() const override { return kBenchColumns; }
  int32_t RowCount() const override { return m_rows; }
  std::wstring CellText(int32_t col, int32_t row) const override { return m_texts[Index(col, row)]; }
  bool IsSearchable(int32_t, int32_t, bool) const override { return true; }
  void Set(int32_t col, int32_t row, const std::wstring& text) { m_texts[Index(col, row)] = text; }

 private:
  // Row by row: column 3 of row 2 is 2 * 10 + 3 = 23. Nothing checks the range, so callers keep
  // the column below kBenchColumns and the row below m_rows.
  size_t Index(int32_t col, int32_t row) const { return static_cast<size_t>(row) * kBenchColumns + col; }
  int32_t m_rows;
  std::vector<std::wstring> m_texts;
};

void BM_FindLastCell(benchmark::State& state) {
  CBenchCells cells(static_cast<int32_t>(state.range(0)));
  // The last cell in row order, index rows * 10 - 1, gets the only match.
  cells.Set(kBenchColumns - 1, cells.RowCount() - 1, L"needle");
  for (auto _ : state) {
    int32_t col = 0;
    int32_t row = 0;
    benchmark::DoNotOptimize(ly::FindGridCell(cells, {}, L"needle", col, row, 0, 0, true));
  }
  state.SetComplexityN(state.range(0) * kBenchColumns);
}
BENCHMARK(BM_FindLastCell)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_ReplaceAll(benchmark::State& state) {
  for (auto _ : state) {
    // The cells are rebuilt for each pass, outside the timing, because a pass turns "band" into
    // "belt" and a second one over the same cells would find nothing to replace.
    state.PauseTiming();
    CBenchCells cells(static_cast<int32_t>(state.range(0)));
    state.ResumeTiming();
    const ly::GridReplaceAllResult result =
        ly::ReplaceAllGridCells(cells, {}, L"band", L"belt", [&](int32_t col, int32_t row, const std::wstring& text) {
          cells.Set(col, row, text);
          return true;
        });
    benchmark::DoNotOptimize(result.written);
  }
  state.SetComplexityN(state.range(0) * kBenchColumns);
}
BENCHMARK(BM_ReplaceAll)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_PasteBlock(benchmark::State& state) {
  const int32_t rows = static_cast<int32_t>(state.range(0));
  std::wstring text;
  for (int32_t row = 0; row < rows; ++row) {
    // The tab goes before every field but the first, so a line has exactly ten fields: row 2 reads
    // 2, 3, up to 11.
    for (int32_t col = 0; col < kBenchColumns; ++col) text += (col ? L"\t" : L"") + std::to_wstring(row + col);
    text += L"\r\n";
  }
  ly::GridPasteTarget target;
  target.info.dataType = ly::GRID_DATA_REAL;
  target.info.decimals = 2;
  for (auto _ : state) {
    int64_t converted = 0;
    // Splitting, planning and converting are all timed; the converted values are only counted, not
    // stored in a grid.
    for (const ly::GridPasteCell& cell : ly::PlanPasteBlock(ly::SplitPastedLines(text), 0, 0, kBenchColumns, rows)) {
      ly::GridPastedValue value;
      value.string = cell.field;
      converted += ly::ConvertPastedValue(value, target).has_value() ? 1 : 0;
    }
    benchmark::DoNotOptimize(converted);
  }
  state.SetComplexityN(state.range(0) * kBenchColumns);
}
BENCHMARK(BM_PasteBlock)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_WidestTextsThroughTheCache(benchmark::State& state) {
  CBenchCells cells(static_cast<int32_t>(state.range(0)));
  // Seven units a character: "band 96" has 7 characters and measures 49 wide.
  const ly::CTextMeasureCache::Measure measure = [](const std::wstring& text) {
    return std::make_pair(static_cast<int32_t>(text.size()) * 7, 14);
  };
  for (auto _ : state) {
    // A new cache for each pass, so that every pass pays for measuring the distinct texts once
    // more instead of finding them left by the pass before.
    ly::CTextMeasureCache cache;
    // One maximum over all the columns, clamped once at the end; with these texts it is 49.
    int32_t widest = 0;
    for (int32_t col = 0; col < kBenchColumns; ++col)
      for (int32_t row = 0; row < cells.RowCount(); ++row)
        widest = std::max(widest, cache.Get(L"Gothic 9", cells.CellText(col, row), measure).first);
    benchmark::DoNotOptimize(ly::ClampAutoColumnWidth(widest));
  }
  state.SetComplexityN(state.range(0) * kBenchColumns);
}
BENCHMARK(BM_WidestTextsThroughTheCache)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

}  // namespace
