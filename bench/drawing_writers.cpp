// The plot and exchange writers at page scale: pages of 25,000 to 100,000 entities (lines, full
// circles, arcs and texts) on 200 layers written as HPGL, SFC, P21 and BFO. Layer and font
// numbers are looked up by hash, so the time grows with the entity count, not with the count
// times the layers. Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"

namespace {

constexpr int kWriterLayers = 200;

// A store and the page made from its address. The page is declared after the store and so is
// destroyed before it.
struct WriterPage {
  CObjectManager store;
  std::unique_ptr<CProfileDrawPage> page;

  explicit WriterPage(int entities) {
    store.CreateDrawformdat(dw::CAttributeMap());
    // The current object id is read straight after the create, to reach the record just made. Keep
    // the two calls together, here and for the pens below.
    CDrawformdat* format = store.GetDrawformdatObjectOriginal(store.GetCurrentObjectId());
    format->WriteSubAttribute(L"dfdpaperwidth", L"841");
    format->WriteSubAttribute(L"dfdpaperhight", L"594");
    for (int i = 1; i <= kWriterLayers; ++i) {
      store.CreateDrawpendat(dw::CAttributeMap());
      CDrawpendat* pen = store.GetDrawpendatObjectOriginal(store.GetCurrentObjectId());
      pen->WriteSubAttributeInt(L"dpdtype", i);
      pen->WriteSubAttribute(L"dplayerdxf", L"LAYER" + std::to_wstring(i));
      pen->WriteSubAttributeInt(L"dpltypedxf", i % 5 + 1);
    }
    page = std::make_unique<CProfileDrawPage>(&store);
    CProfileFontDat font;
    font.SetDftvtr(1);
    font.SetDftsize(2.5);
    font.SetDftlgap(2.5);
    for (int i = 0; i < entities; ++i) {
      // Runs through 1 to 200 and starts again, matching the dpdtype values given to the pens
      // above: entity 199 gets pen 200 and entity 200 gets pen 1. At 25,000 entities each layer
      // holds 125.
      const int pen = i % kWriterLayers + 1;
      // A grid of 400 columns and 290 rows, 2 mm apart, which keeps the start points within the
      // 841 by 594 paper (at most 798 and 578). It repeats only after 116,000 entities, so even
      // the largest page has a cell for each: entity 99,999 lies in row 249 at y = 498.
      const double x = (i % 400) * 2.0, y = (i / 400) % 290 * 2.0;
      std::unique_ptr<CProfileEntBase> e;
      switch (i % 4) {
        case 0:
        case 1:
          e = std::make_unique<CProfileEntLine>(CProfileEntPos(x, y), CProfileEntPos(x + 1.5, y + 1), pen, 0u);
          break;
        case 2: {
          // Only remainders 2 and 6 of i % 8 reach this case: entity 2 gets an arc ending at 3.0,
          // entity 6 a full circle. Every eight entities are thus four lines, one arc, one circle
          // and two texts.
          auto arc = std::make_unique<CProfileEntArc>(CProfileEntPos(x, y), 0.4, 0.4, 0, i % 8 == 2 ? 3.0 : CProfileEntArc::kFullTurn, pen);
          arc->ExplodeArc();
          e = std::move(arc);
          break;
        }
        default:
          e = std::make_unique<CProfileEntText>(CProfileEntPos(x, y), L"No." + std::to_wstring(i), 0, font, pen);
      }
      const std::wstring layer = L"LAYER" + std::to_wstring(pen);
      e->SetDplayersfc(layer);
      e->SetDplayerp21(layer);
      // Folds the 200 pens onto plotter pens 1 to 8: pen 7 gives 8, and pen 8 gives 1.
      e->SetDpdpen(pen % 8 + 1);
      page->AddEnt(std::move(e));
    }
    // Called once, after the last entity is added and before any writer sees the page.
    page->FinishEntities();
  }
};

WriterPage& PageOf(int entities) {
  static std::map<int, std::unique_ptr<WriterPage>> pages;
  // One page per size, kept until the process ends and shared by the four writers. Building it
  // stays out of their timings, but a writer that changed its entities would change the input of
  // those run after it.
  auto& p = pages[entities];
  if (!p) p = std::make_unique<WriterPage>(entities);
  return *p;
}

std::filesystem::path WriterFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "dw_bench_drawing_writers";
  std::filesystem::create_directories(folder);
  return folder;
}

void BM_HpglOut(benchmark::State& state) {
  WriterPage& p = PageOf(static_cast<int>(state.range(0)));
  const auto folder = WriterFolder();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // settings file before HpglOutProfile is given its path.
  std::ofstream(folder / "hxsys.ini") << "[Control]\nActivePlotter=1,1\n[PM1]\nPL1=Generic,P\n[P]\nUNIT=40\n"
                                         "Offset=0,0\nPt=C\nENTRY=IN;\nTERM=PU;SP0;\n";
  for (auto _ : state)
    benchmark::DoNotOptimize(p.page->HpglOutProfile((folder / "page.plt").wstring(), (folder / "hxsys.ini").wstring(), nullptr));
  // Counts entities, not pages, so the reported rate is entities per second and should stay level
  // as the page grows.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SfcOut(benchmark::State& state) {
  WriterPage& p = PageOf(static_cast<int>(state.range(0)));
  const auto folder = WriterFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(p.page->SfcOutProfile((folder / "page.sfc").wstring(), L"Bench", L"Bench", 0.001, 0.001));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_P21Out(benchmark::State& state) {
  WriterPage& p = PageOf(static_cast<int>(state.range(0)));
  const auto folder = WriterFolder();
  for (auto _ : state)
    benchmark::DoNotOptimize(p.page->P21OutProfile((folder / "page.p21").wstring(), L"Bench", L"Bench", 0.001, 0.001));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BfoOut(benchmark::State& state) {
  WriterPage& p = PageOf(static_cast<int>(state.range(0)));
  const auto folder = WriterFolder();
  for (auto _ : state) {
    // Null again in every pass, so that no pass carries on with a handle from the one before.
    void* handle = nullptr;
    benchmark::DoNotOptimize(p.page->BfoOutProfile((folder / "pages.bfo").wstring(), handle, 1, true, true));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Each step doubles the entities, so linear growth shows as a doubled time.
BENCHMARK(BM_HpglOut)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SfcOut)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_P21Out)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BfoOut)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
