// The drawing library at page scale: 100,000 entities on 200 layers written as a DXF file, and
// rendered on an image device. Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"

namespace {

constexpr int kLayers = 200;
constexpr int kEntities = 100000;

struct Page {
  CObjectManager store;
  // Declared after the store because the page is given the store's address: members are destroyed
  // in reverse order, so the page goes first.
  std::unique_ptr<CProfileDrawPage> built;

  Page() {
    for (int i = 1; i <= kLayers; ++i) {
      store.CreateDrawpendat(dw::CAttributeMap());
      // The new pen is fetched through the store's current object id, so no other record may be
      // created between these two calls.
      CDrawpendat* pen = store.GetDrawpendatObjectOriginal(store.GetCurrentObjectId());
      pen->WriteSubAttributeInt(L"dpdtype", i);
      pen->WriteSubAttribute(L"dplayerdxf", L"LAYER" + std::to_wstring(i));
      // Over the 200 pens the colours run from 2 to 201 and the line types cycle through 1 to 5:
      // pen 5 gets colour 6 and line type 1.
      pen->WriteSubAttributeInt(L"dplcolordxf", i % 255 + 1);
      pen->WriteSubAttributeInt(L"dpltypedxf", i % 5 + 1);
      pen->WriteSubAttributeInt(L"dpltype", i % 5 + 1);
    }
    built = std::make_unique<CProfileDrawPage>(&store);
    CProfileFontDat font;
    font.SetDftvtr(0);
    font.SetDftsize(2.5);
    font.SetDftlgap(2.5);
    for (int i = 0; i < kEntities; ++i) {
      // Entities 0 and 200 both take pen 1. As 200 is a multiple of 4, a layer holds just one kind
      // of entity.
      const int pen = i % kLayers + 1;
      // A grid of 400 columns and 250 rows, one unit apart: entity 99,999 lands at (399, 249).
      const double x = (i % 400) * 1.0, y = (i / 400) * 1.0;
      switch (i % 4) {
        case 0:
        case 1:
          built->AddEnt(std::make_unique<CProfileEntLine>(CProfileEntPos(x, y), CProfileEntPos(x + 3, y + 1), pen, 0u));
          break;
        case 2: {
          auto arc = std::make_unique<CProfileEntArc>(CProfileEntPos(x, y), 0.4, 0.4, 0, CProfileEntArc::kFullTurn, pen);
          // Exploded before the move below, which leaves this pointer null.
          arc->ExplodeArc();
          built->AddEnt(std::move(arc));
          break;
        }
        default:
          built->AddEnt(std::make_unique<CProfileEntText>(CProfileEntPos(x, y), L"No." + std::to_wstring(i), 0, font, pen));
      }
    }
    built->FinishEntities();
  }
};

// Built on the first call, ahead of the timed loops, then shared by both benchmarks and by
// repeated calls of each.
Page& ThePage() {
  static Page page;
  return page;
}

void BM_DxfOut(benchmark::State& state) {
  Page& p = ThePage();
  const auto folder = std::filesystem::temp_directory_path() / "dw_bench_drawing";
  std::filesystem::create_directories(folder);
  const std::wstring support = std::filesystem::path(DW_SUPPORT_DIR).wstring();
  for (auto _ : state) {
    const int ok = p.built->DxfOutProfile13((folder / "page.dxf").wstring(), support + L"/header.dxf",
                                            support + L"/table.dxf", support + L"/blocks.dxf");
    benchmark::DoNotOptimize(ok);
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_DxfOut)->Unit(benchmark::kMillisecond);

void BM_RenderOnImage(benchmark::State& state) {
  Page& p = ThePage();
  // At the scale of 5 set below, the 400 by 250 unit grid spans exactly 2000 by 1250 pixels.
  dw::platform::device::CImageDC image(2000, 1250);
  const dw::CRect clip(0, 0, 2000, 1250);
  const bool smooth = state.range(0) != 0;
  for (auto _ : state) {
    for (int i = 0; i < p.built->GetEntSize(); ++i) {
      CProfileEntBase* e = p.built->GetEntDat(i);
      e->SetDcScale(5);
      e->drawDC(&image, clip, smooth, true);
    }
  }
  state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_RenderOnImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
