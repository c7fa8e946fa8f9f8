// Printing arithmetic over fake printer metrics, and what a printed page draws on a recording
// device: the printable area, the by-view ratio and target, the page at half size from the
// printable corner without backdrop or axis mark, and the backdrop and the window's axis mark
// printed by view.
#include "sectionview/section_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_support/recording_dc.h"

namespace dw::outputs {
namespace {

using platform::device::CRecordingDC;

// A page that records the zoom and clip it is drawn with, and draws one line of its paper.
class CPrintedPage : public IProfileViewPage {
 public:
  bool GetPaperSize(int32_t& width, int32_t& height) override {
    width = 4200;
    height = 2970;
    return true;
  }
  CRect GetDrawingExtent() override { return {0, 0, 4200, 2970}; }
  void Draw(platform::device::CDC& dc, const CRect& clip, double zoom, bool) override {
    zooms.push_back(zoom);
    clips.push_back(clip);
    dc.MoveTo(0, static_cast<int32_t>(2970 * zoom));
    dc.LineTo(static_cast<int32_t>(4200 * zoom), static_cast<int32_t>(2970 * zoom));
  }
  std::vector<double> zooms;
  std::vector<CRect> clips;
};

TEST(SectionPrint, PrintableAreaAndPlansOverPrinterMetrics) {
  struct Case {
    const char* what;
    SectionPrinterMetrics metrics;
    bool byScaling;
    int32_t scale;
    CRect visible;
    CRect printable, target;
    double zoom;
  };
  // A4 landscape at 600 ppi with 1/6 inch margins (100 px): 4233 x 2910 tenths inside 297 x 210 mm.
  const SectionPrinterMetrics a4{-100, -100, 600, 600, 280, 193};
  const SectionPrinterMetrics a3{-50, -75, 300, 300, 410, 287};
  const Case cases[] = {
      {"A4 by scaling 50 %", a4, true, 50, {}, {42, 42, 2842, 1972}, {42, 42, 2842, 1972}, 0.5},
      {"A4 by scaling 100 %", a4, true, 100, {}, {42, 42, 2842, 1972}, {42, 42, 2842, 1972}, 1.0},
      {"a scale above 100 is taken as 100", a4, true, 250, {}, {42, 42, 2842, 1972}, {42, 42, 2842, 1972}, 1.0},
      {"a scale of 0 is taken as 1", a4, true, 0, {}, {42, 42, 2842, 1972}, {42, 42, 2842, 1972}, 0.01},
      // Width limits: 2800 / 1400 = 2 against 1930 / 700 = 2.757.
      {"A4 by view, wide region", a4, false, 100, {100, 200, 1500, 900}, {42, 42, 2842, 1972}, {200, -130, 3000, 1800},
       2.0},
      // Height limits: 4100 / 4000 = 1.025 against 2870 / 2000 = 1.435 -> 1.025.
      {"A3 by view, tall region", a3, false, 100, {0, 0, 4000, 2000}, {42, 63, 4142, 2933}, {0, -820, 4100, 2050},
       1.025},
  };
  for (const Case& c : cases) {
    const SectionPrintPlan plan = PlanSectionPrint(c.metrics, c.byScaling, c.scale, c.visible);
    EXPECT_EQ(plan.printable, c.printable) << c.what;
    EXPECT_EQ(plan.target, c.target) << c.what;
    EXPECT_NEAR(plan.zoom, c.zoom, 1e-12) << c.what;
  }
}

TEST(SectionPrint, ByScalingDrawsHalfSizeFromThePrintableCornerWithoutBackdropOrAxis) {
  const SectionPrinterMetrics a4{-100, -100, 600, 600, 280, 193};
  const SectionPrintPlan plan = PlanSectionPrint(a4, true, 50, {});
  CRecordingDC dc(4000, 3000, 600, true);
  CPrintedPage page;
  SectionPrintLook look;
  look.paper = {0, 0, 4200, 2970};
  PrintSectionPage(dc, page, plan, look, false);
  ASSERT_EQ(page.zooms, (std::vector<double>{0.5}));
  EXPECT_TRUE(dc.GetCalls("FillSolidRect").empty()) << "no backdrop";
  EXPECT_TRUE(dc.GetCalls("Polyline").empty()) << "no axis mark";
  // The paper's upper edge, half size, lands on the device's top row at its left edge.
  POINT from{0, 1485}, to{2100, 1485};
  dc.LPtoDP(&from);
  dc.LPtoDP(&to);
  EXPECT_EQ(from.x, 0);
  EXPECT_EQ(from.y, 0);
  // 2100 tenths of a millimetre at 600 ppi.
  EXPECT_NEAR(to.x, 2100 / 254.0 * 600, 1.0);
}

TEST(SectionPrint, ByViewPrintsTheVisibleRegionWithBackdropAndAxis) {
  const SectionPrinterMetrics a4{-100, -100, 600, 600, 280, 193};
  const CRect visible{100, 200, 1500, 900};
  const SectionPrintPlan plan = PlanSectionPrint(a4, false, 100, visible);
  CRecordingDC dc(4000, 3000, 600, true);
  CPrintedPage page;
  SectionPrintLook look;
  look.paper = {0, 0, 4200, 2970};
  PrintSectionPage(dc, page, plan, look, false);
  EXPECT_EQ(dc.GetCalls("FillSolidRect").size(), 2u) << "backdrop and paper";
  // The printed mark is the window's: cross, triangle and the letters X and Y, stroke for stroke,
  // before the page.
  CRecordingDC window(1000, 1000, 96);
  DrawProfileAxisMark(window);
  const std::vector<std::string> mark = window.GetCallStrings({"MoveTo", "LineTo", "Polyline"});
  ASSERT_EQ(mark.size(), 12u);
  EXPECT_EQ(mark[6], "LineTo(80,-5)") << "the X's first stroke";
  EXPECT_EQ(mark[10], "MoveTo(-20,135)") << "the Y's second stroke";
  std::vector<std::string> printed = dc.GetCallStrings({"MoveTo", "LineTo", "Polyline"});
  ASSERT_GE(printed.size(), mark.size());
  printed.resize(mark.size());
  EXPECT_EQ(printed, mark);
  ASSERT_EQ(page.clips.size(), 1u);
  EXPECT_EQ(page.clips[0], CRect(200, -130, 3000, 1800));
  // The visible region's upper left corner, enlarged, is the device's corner.
  POINT corner{visible.left * 2, visible.bottom * 2};
  dc.LPtoDP(&corner);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);

  CRecordingDC bare(4000, 3000, 600, true);
  look.axis = false;
  look.paperFrame = false;
  PrintSectionPage(bare, page, plan, look, false);
  EXPECT_TRUE(bare.GetCalls("FillSolidRect").empty());
  EXPECT_TRUE(bare.GetCalls("Polyline").empty());
}

}  // namespace
}  // namespace dw::outputs
