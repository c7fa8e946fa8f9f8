// The pipe-section database view's work that grows with the catalogue: the two duplicate checks
// (pipe codes over ten classes, manhole codes) over 1,000, 5,000 and 20,000 codes, a paste of
// whole rows (250, 500 and 1,000 copied and pasted in one class) and the recalculation of every
// row of a class (1,000, 2,000 and 4,000 pipes). Reports only; each should grow linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/grids/manhole_grid.h"
#include "app/objectgrids/pipesec_grid3.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"
#include "grid/tests/fake_view.h"
#include "grid/ug_clipboard.h"

namespace {

using dw::bench::CQuietSettings;

// Codes "C<n>", every hundredth repeating an earlier one.
std::wstring CodeOf(int32_t n) { return dw::FormatW(L"C%d", n % 100 == 99 ? n - 50 : n); }

// Pipes are dealt to the ten classes in turn by n % 10. A repeated code is taken from 50 places
// earlier, which has the same last digit, so both pipes of a pair land in one class: number 99 is
// named C49 and joins the real C49 in class 9. A count of 1,000 holds ten such pairs.
void BM_PipeCodeDuplicates(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  CHxPipeData data;
  for (int32_t c = 0; c < 10; ++c) {
    auto* section = new CHxSection();
    section->SetSekeyword(dw::FormatW(L"K%d", c));
    data.GetSectionList().push_back(section);
  }
  for (int32_t n = 0; n < count; ++n) {
    auto pipe = std::make_unique<CHxPipe>();
    pipe->SetName(CodeOf(n));
    // The move passes ownership of the pipe to the list of its class.
    data.GetSectionList()[static_cast<std::size_t>(n % 10)]->GetKandanmenList().push_back(std::move(pipe));
  }
  for (auto _ : state) benchmark::DoNotOptimize(dw::objectgrids::FindDuplicateCodes(data, nullptr));
  state.SetComplexityN(state.range(0));
  // Emptied after the loop, so the clean-up is not part of the measured time.
  data.Clear(false);
}

// With 1,000 codes the last one, M999, is overwritten by M0, so rows 0 and 999 form the pair. The
// count must be at least 1, since front and back need an element.
void BM_ManholeCodeDuplicates(benchmark::State& state) {
  std::vector<std::wstring> codes;
  for (int32_t n = 0; n < state.range(0); ++n) codes.push_back(dw::FormatW(L"M%d", n));
  codes.back() = codes.front();  // the only pair: found at the end of the walk
  for (auto _ : state) benchmark::DoNotOptimize(dw::FindDuplicateManholeRow(codes));
  state.SetComplexityN(state.range(0));
}

// The grid is given the addresses of view, clipboard and gridSettings. The whole is handed about
// by unique_ptr, so these members stay where they are when the pointer is moved.
struct CPipeClass {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  std::unique_ptr<dw::objectgrids::CPipesecGrid3> grid;
  dw::test::FakeUGView view;
  dw::CUGFakeClipboard clipboard;
  dw::shell::CHxSettings gridSettings;
};

// The defaults are installed by the initialiser of a static, so they are set on the first call
// only, however many classes are built. The store is filled before the document takes it, and the
// view is attached last, when the grid has its settings and clipboard.
std::unique_ptr<CPipeClass> BuildClass(int32_t pipes) {
  // Pasted rows are created records: the kinds' defaults are needed.
  static const bool installed = (dw::bench::InstallDefaults(), true);
  (void)installed;
  auto built = std::make_unique<CPipeClass>();
  auto store = std::make_unique<CObjectManager>();
  const auto pairs = [](std::initializer_list<std::pair<const wchar_t*, std::wstring>> list) {
    dw::KeyValueArray array;
    for (const auto& [key, value] : list) array.emplace_back(key, value);
    return array;
  };
  store->CreateSection(0, pairs({{L"sekeyword", L"HP"}, {L"order", L"1"}, {L"sewdepth", L"100"}, {L"sestdv", L"0.6"},
                                 {L"seminv", L"1"}, {L"semaxv", L"3"}, {L"sewatercale", L"1"}, {L"seslantcale", L"1"},
                                 {L"secvtype", L"3"}}),
                       nullptr);
  // Codes are unique, but the diameters are rounded to three decimals, so neighbours share values:
  // pipe 1 gets 0.200, pipe 10 gets 0.201 and pipe 4,000 gets 0.600. The key "HP" is the one the
  // class above was created with.
  for (int32_t n = 1; n <= pipes; ++n)
    store->CreatePipe(pairs({{L"pesectionkey", L"HP"}, {L"pename", dw::FormatW(L"D%d", n)},
                             {L"order", std::to_wstring(n)}, {L"pedia", dw::FormatW(L"%.3f", 0.2 + n * 1e-4)},
                             {L"penv", L"0.013"}}),
                      nullptr);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->grid = std::make_unique<dw::objectgrids::CPipesecGrid3>(*built->doc);
  built->grid->SetSettings(&built->gridSettings);
  built->grid->SetClipboard(&built->clipboard);
  built->grid->AttachView(&built->view);
  return built;
}

// A paste doubles the rows, so each pass needs a class of its own; a second paste into the same
// grid would start from twice the size. Building, copying and tearing down happen while the timer
// is paused.
void BM_PasteWholeRows(benchmark::State& state) {
  const auto rows = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto built = BuildClass(rows);
    dw::objectgrids::CPipesecGrid3& grid = *built->grid;
    grid.SelectRowAt(0);
    grid.SelectRange(0, 0, grid.GetNumberCols() - 1, rows - 1);
    grid.OnEditCopy();
    // The block is selected again so that the paste starts from the same whole rows, whatever the
    // copy did to the selection.
    grid.SelectRowAt(0);
    grid.SelectRange(0, 0, grid.GetNumberCols() - 1, rows - 1);
    state.ResumeTiming();
    grid.OnEditPaste();
    // The paste has to add rows and not overwrite the selected ones: 250 rows must become 500.
    if (grid.GetNumberRows() != 2 * rows) {
      state.SkipWithError("a pasted row is missing");
      break;
    }
    state.PauseTiming();
    // Freed here, with the timer paused, because leaving it to the end of the scope would add the
    // destruction to the measured time.
    built.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

// One class serves all passes, so from the second pass on the rows have already been calculated
// once.
void BM_CalcAllRows(benchmark::State& state) {
  const auto built = BuildClass(static_cast<int32_t>(state.range(0)));
  std::wstring message;
  for (auto _ : state)
    if (!built->grid->CalcAllRows(built->grid->GetCurrentClass(), message)) state.SkipWithError("a row failed");
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_PipeCodeDuplicates)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_ManholeCodeDuplicates)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_PasteWholeRows)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CalcAllRows)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();
