// The viewer's layout grids at engineering sizes: a page-layout grid of n rows (14 columns) set
// up and sorted by input order, a find over all columns, 500 copied rows pasted with renumbering;
// the layout dialog's OK writing n rows back to the store (the group's rows deleted and created in
// one transaction); a range grid of n areas loaded, set up and saved. Rows find their objects through a map, so
// growth stays linear (n log n for the sort).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "grid/tests/fake_view.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/draw_layout_grid.h"
#include "viewer/model/layout_dialog_model.h"
#include "viewer/model/range_grid.h"

namespace {

using dw::viewer::CDrawLayoutGrid;
using dw::viewer::CDrawLayoutRangeGrid;

void FillPage(CProfileDrawPage& page, int rows) {
  for (int i = 0; i < rows; ++i) {
    auto l = std::make_unique<CProfileLayoutDat>();
    l->SetOrder((i * 7919) % rows + 1);  // shuffled input order
    l->SetPage(i / 5 + 1);
    l->SetStRouteName(std::to_wstring(i).c_str());
    l->SetEndRouteName(std::to_wstring(i + 1).c_str());
    l->SetLength(50);
    page.AddLayoutDat(std::move(l));
  }
}

void BM_LayoutGridSetUpAndSort(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    CProfileDrawPage page;
    FillPage(page, rows);
    CDrawLayoutGrid grid(nullptr, &page);
    dw::test::FakeUGView view;
    state.ResumeTiming();
    grid.AttachView(&view);
    benchmark::DoNotOptimize(grid.GetNumberRows());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutGridSetUpAndSort)->Arg(1000)->Arg(7000)->Complexity(benchmark::oNLogN);

void BM_LayoutGridFindAllColumns(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CProfileDrawPage page;
  FillPage(page, rows);
  CDrawLayoutGrid grid(nullptr, &page);
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  for (auto _ : state) benchmark::DoNotOptimize(grid.FindNext(L"no such text", dw::UG_FIND_ALLCOLUMNS));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutGridFindAllColumns)->Arg(1000)->Arg(7000)->Complexity(benchmark::oN);

void BM_LayoutGridPaste500Rows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    CProfileDrawPage page;
    FillPage(page, rows);
    CDrawLayoutGrid grid(nullptr, &page);
    dw::test::FakeUGView view;
    grid.AttachView(&view);
    grid.OnSH_LClicked(-1, 0, 1, false);
    grid.SetModifiers(false, true, false);
    grid.OnSH_LClicked(-1, 499, 1, false);
    grid.SetModifiers(false, false, false);
    grid.OnEditCopy();
    state.ResumeTiming();
    grid.PasteRowClipboardAt(rows - 1);
    benchmark::DoNotOptimize(grid.GetNumberRows());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutGridPaste500Rows)->Arg(1000)->Arg(7000)->Complexity(benchmark::oN);

void BM_LayoutDialogOkWritesRowsBack(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  // The records' defaults, as the program reads them at start-up.
  std::wstring message;
  if (!gpObDefManager->ReadDefFile(dw::platform::text::FromUtf8(DW_SUPPORT_DIR "/zudata_default.txt"), message)) {
    state.SkipWithError("the defaults file could not be read");
    return;
  }
  CObjectManager store;
  if (!dw::CreatePipeObjectFromFile(store, dw::platform::text::FromUtf8(DW_PROFILE3_FIXTURE), message, false)) {
    state.SkipWithError("the section project could not be read");
    return;
  }
  dw::viewer::CRvDrawLayoutModel model;
  model.SetWarn([](uint32_t) {});
  // A file of the shipped support folder: the fixture's format lies in the "form" folder there.
  model.SetSupportFolder(dw::platform::text::FromUtf8(DW_SUPPORT_DIR "/zudata_default.txt"));
  if (!model.Create(&store)) {
    state.SkipWithError("the layout dialog could not be prepared");
    return;
  }
  CDrawLayoutGrid& grid = model.Grid();
  dw::test::FakeUGView view;
  grid.AttachView(&view);
  // The project's rows copied and pasted until there are n of them.
  while (grid.GetNumberRows() > 0 && grid.GetNumberRows() < rows) {
    const long last = std::min<long>(grid.GetNumberRows(), rows - grid.GetNumberRows()) - 1;
    grid.OnSH_LClicked(-1, 0, 1, false);
    grid.SetModifiers(false, true, false);
    grid.OnSH_LClicked(-1, last, 1, false);
    grid.SetModifiers(false, false, false);
    grid.OnEditCopy();
    grid.PasteRowClipboardAt(grid.GetNumberRows() - 1);
  }
  if (grid.GetNumberRows() != rows || !model.Ok()) {
    state.SkipWithError("OK refused the rows");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(model.Ok());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutDialogOkWritesRowsBack)->Arg(1000)->Arg(7000)->Complexity(benchmark::oN);

void BM_RangeGridLoadSetUpSave(benchmark::State& state) {
  const int areas = static_cast<int>(state.range(0));
  CObjectManager store;
  int32_t web = 0, group = 0;
  store.CreateWeb(0, {CKeyValue(L"webname", L"Sanitary")}, &web);
  store.CreateProfilearang({CKeyValue(L"parangname", L"OUTPROFILE")}, &group);
  for (int i = 0; i < areas; ++i) {
    int32_t id = 0;
    store.CreateProfilearea(group, {CKeyValue(L"order", std::to_wstring(i + 1)), CKeyValue(L"pareawebid", std::to_wstring(web))},
                            &id);
  }
  for (auto _ : state) {
    CDrawLayoutRangeGrid grid;
    grid.SetWarn([](uint32_t) {});
    dw::test::FakeUGView view;
    grid.Load(&store, group);
    grid.AttachView(&view);
    uint32_t failed = 0;
    benchmark::DoNotOptimize(grid.Save(&failed));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RangeGridLoadSetUpSave)->Arg(500)->Arg(2000)->Complexity(benchmark::oN);

}  // namespace
