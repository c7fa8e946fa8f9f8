// The breakpoint preview without a window: entities and how they draw, zoom fitting and zooming
// about the centre, the preview's construction, and the rules of its two lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solver/stepreview/step_entities.h"
#include "solver/stepreview/step_lists.h"
#include "solver/stepreview/step_preview.h"
#include "solver/stepreview/step_viewport.h"
#include "test_support/recording_dc.h"

namespace dw::solver {
namespace {

using dw::platform::device::CRecordingDC;

TEST(StepEntities, ExtentsPensAndTextLimits) {
  // The corners come in any order: from (10,5) and (2,9) the extent takes left 2, right 10, bottom
  // 5 and top 9. Top is the larger y, because logical y grows upward.
  const CStepLine line(10, 5, 2, 9, 0, 0, 0);
  EXPECT_EQ(line.extent.top, 9);
  EXPECT_EQ(line.extent.bottom, 5);
  EXPECT_EQ(line.extent.left, 2);
  EXPECT_EQ(line.extent.right, 10);

  CRecordingDC dc;
  const CStepLine dashed(0, 0, 10, 10, static_cast<int32_t>(PS_DASH), 5, 0xFF);
  const CStepLine solid(0, 0, 10, 10, static_cast<int32_t>(PS_SOLID), 5, 0xFF);
  dashed.Draw(&dc, 2.0);
  solid.Draw(&dc, 2.0);
  // Each Draw selects its own pen and then the old one, so entries 0 and 2 are the entities' pens
  // and 1 and 3 put the old pen back.
  const auto pens = dc.GetCalls("SelectPen");
  ASSERT_GE(pens.size(), 4u);
  EXPECT_EQ(pens[0].state.pen.GetWidth(), 0);  // a patterned pen is drawn thin
  EXPECT_EQ(pens[2].state.pen.GetWidth(), 5);
  // The pen is put back after each entity.
  EXPECT_EQ(dc.GetCurrentPen(), dw::platform::device::CPen());
  // Draw multiplies logical coordinates by the zoom: the end (10,10) at zoom 2.0 becomes (20,20).
  EXPECT_EQ(dc.GetCallStrings({"LineTo"}).front(), "LineTo(20,20)");

  CStepText text;
  text.height = 40;
  text.heightLimit = 50;
  EXPECT_EQ(text.DrawnHeight(1.0), 40);
  EXPECT_EQ(text.DrawnHeight(3.0), 50);  // above the limit: at the limit
  // A limit of -1 means no limit, so 40 at zoom 3 grows to 120. The drawing below still runs under
  // this setting, hence its font height.
  text.heightLimit = -1;
  EXPECT_EQ(text.DrawnHeight(3.0), 120);
  dc.Clear();
  text.text = L"x";
  text.Draw(&dc, 3.0);
  ASSERT_EQ(dc.GetCalls("TextOut").size(), 1u);
  EXPECT_EQ(dc.GetCalls("TextOut")[0].state.font.GetLogFont().lfHeight, 120);
  EXPECT_EQ(dc.GetTextColor(), 0u);

  // Degenerate shapes draw nothing harmful; a polygon keeps its vertices relative to the first.
  CStepPolygon none(std::vector<position>{}, 0, 0, 0, nullptr);
  dc.Clear();
  none.Draw(&dc, 1);
  EXPECT_TRUE(dc.GetCalls("Polygon").empty());
  CStepPolygon tri({{10, 10, 0}, {20, 10, 0}, {15, 20, 0}}, 0, 0, 0, nullptr);
  // The vertices are held as offsets (0,0), (10,0) and (5,10) from the first point, so setting pos
  // moves the whole triangle without touching them.
  tri.pos = position(0, 0, 0);
  tri.Draw(&dc, 1);
  EXPECT_EQ(dc.GetCallStrings({"Polygon"}).front(), "Polygon(0,0,10,0,5,10)");
  CStepCircle dot(0, position(5, 5, 0), 0, 0, 0, 0);
  dot.Draw(&dc, 1);
  // Unlike the polygon without vertices, a circle of zeros still makes its one Ellipse call.
  EXPECT_EQ(dc.GetCalls("Ellipse").size(), 1u);
}

TEST(StepViewport, FitSteps) {
  struct Case {
    double f;
    int32_t step;
  };
  // The fit stays at or below the factor asked for: 3.6 gives step 20, which is 300 %, and 1.0
  // gives step 9, which is 100 %. Factors beyond the table land on its ends, 0 and 25.
  for (const Case c : {Case{3.6, 20}, Case{0.57, 4}, Case{0.05, 0}, Case{1.0, 9}, Case{12.0, 25}, Case{1.15, 10}})
    EXPECT_EQ(FitZoomStep(c.f), c.step) << c.f;
  EXPECT_EQ(ClampZoomStep(26), 25);
  EXPECT_EQ(ClampZoomStep(-1), 0);
}

TEST(StepViewport, FullViewCentresAndZoomKeepsTheCentre) {
  // 254 dpi: one pixel per 0.1 mm. A window of 400 x 200 pixels, a picture of 100 x 50 units:
  // it has 4 times the room, f = 3.6, 300 %.
  CStepViewport view(400, 200, 254);
  CStepExtent picture;
  picture.Add(0, 0);
  picture.Add(100, 50);
  view.ZoomFull(picture);
  EXPECT_EQ(view.ZoomStep(), 20);
  const double z = view.Zoom();
  // The picture's middle (50,25), scaled by the zoom, must fall on the window's middle (200,100).
  // One pixel is allowed for rounding.
  EXPECT_NEAR(view.DeviceX(50 * z), 200, 1);
  EXPECT_NEAR(view.DeviceY(25 * z), 100, 1);

  // Step 9 is 100 % with the origin at device (13,170), so the point under the centre is (187,70).
  // At step 19, 200 %, it becomes (374,140) and must still map to (200,100), which puts the origin
  // near (-174,240).
  view.Restore(9, 13, 170);
  const double cx = (200 - 13) / 1.0, cy = (170 - 100) / 1.0;  // logical point under the centre
  view.SetZoom(19);
  EXPECT_EQ(view.ZoomStep(), 19);
  EXPECT_NEAR(view.DeviceX(cx * 2), 200, 1);
  EXPECT_NEAR(view.DeviceY(cy * 2), 100, 1);
  view.SetZoom(30);
  EXPECT_EQ(view.ZoomStep(), 25);

  // Nothing to show: no fault, 100 % at the bottom-left origin.
  CStepViewport empty(400, 200, 254);
  empty.ZoomFull(CStepExtent{});
  EXPECT_EQ(empty.ZoomStep(), 9);
  EXPECT_EQ(empty.OriginY(), 200);
}

class StepPreviewTest : public ::testing::Test {
 protected:
  // The values agree with each other: inverts 13.0 and 12.8 over 50 m fall 0.2 m, which is the 4
  // per mille of the gradient. A test changes one field at a time from this complete picture.
  StepPreviewTest() {
    pic.length = 50;
    pic.upperInvert = 13.0;
    pic.lowerInvert = 12.8;
    pic.innerHeight = 0.3;
    pic.gradient = 4;
    pic.upperPlannedGround = pic.lowerPlannedGround = 15.8;
    pic.upperExistingGround = pic.lowerExistingGround = 15.5;
    pic.upperManholeSize = pic.lowerManholeSize = 0.9;
    pic.upperManholeDepth = pic.lowerManholeDepth = 2.8;
    pic.waterDepth = 0.1;
    input.picture = &pic;
    input.view = &view;
    input.levels.Widen(12.3);
    input.levels.Widen(15.8);
  }
  // The input holds pointers to pic and view, so changes a test makes to them count at the next
  // call. Each call also fills current with the block of the span just built.
  StepEntityList Build() { return MakeStepEntities(input, &current); }
  // Picks the entities of one type in drawing order. The pointers belong to the list: a caller
  // that reads the entities keeps the list in a variable, while one that needs a count can pass a
  // temporary.
  template <class T>
  static std::vector<const T*> Of(const StepEntityList& list) {
    std::vector<const T*> out;
    for (const auto& e : list)
      if (auto* t = dynamic_cast<const T*>(e.get())) out.push_back(t);
    return out;
  }

  CStepPicture pic;
  tagSTEPVIEWINFO view;
  CStepPreviewInput input;
  CSpanBlock current;
};

TEST_F(StepPreviewTest, LevelGridScalesAndLabels) {
  const auto all = Build();
  std::vector<std::wstring> labels;
  // The angle separates the level labels from the texts written along the pipe.
  for (const CStepText* t : Of<CStepText>(all))
    if (t->angle == 0) labels.push_back(t->text);
  // Levels 12.3 to 15.8 give a grid from 11 to 17. The first and last labels are written out with
  // the unit, 15 in full as a multiple of five, and the rest as their last digit.
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"11 m ", L"2 ", L"3 ", L"4 ", L"15 ", L"6 ", L"17 m "}));
  // 1/500 and 1/100: 20 units a metre along, 100 up; level 11 is the datum.
  const CStepLine* datum = Of<CStepLine>(all).front();
  EXPECT_EQ(datum->pos.x, -200);
  EXPECT_EQ(datum->end.x, 50 * 20 + 100);
  EXPECT_EQ(datum->penWidth, 5);
  EXPECT_EQ(current.length, 50);
  EXPECT_EQ(current.height, 0.3);
  const CStepLine* second = Of<CStepLine>(all)[1];
  // One metre above the datum at 1/100 is 100 units.
  EXPECT_EQ(second->pos.y, 100);
  EXPECT_EQ(ElevationLabel(-3, -5, 2), L"-3 ");
  EXPECT_EQ(ElevationLabel(-10, -12, 2), L"-10 ");
}

TEST_F(StepPreviewTest, GradientTextAndWaterMark) {
  pic.gradient = 0;
  auto all = Build();
  bool found = false;
  for (const CStepText* t : Of<CStepText>(all))
    if (t->text.find(L"\u2030") != std::wstring::npos) {
      // A level pipe's text has the angle 360, not 0, so a search for angle 0, as for the level
      // labels, passes over it.
      EXPECT_NEAR(t->angle, 360, 1e-6);
      EXPECT_EQ(t->text, L"0 \u2030");
      found = true;
    }
  EXPECT_TRUE(found);
  const size_t withWater = Of<CStepPolygon>(all).size();
  pic.waterDepth = 0.0;
  all = Build();
  // The water body goes, the mark stays.
  EXPECT_EQ(Of<CStepPolygon>(all).size(), withWater - 1);
  view.waterLine.visible = false;
  // The depth is still zero here, so hiding the water line takes away the mark as well as the
  // body.
  EXPECT_EQ(Of<CStepPolygon>(Build()).size(), withWater - 2);
}

TEST_F(StepPreviewTest, ManholesOfNoSizeOrDepthAndThePreviousSpan) {
  const size_t full = Of<CStepPolygon>(Build()).size();
  pic.upperManholeSize = 0;
  pic.lowerManholeDepth = 0;
  // A manhole needs both a size and a depth to be drawn. The upper one loses its size and the
  // lower one its depth, so both go.
  EXPECT_EQ(Of<CStepPolygon>(Build()).size(), full - 2);
  input.previousSpan = {50, 13.1, 12.9, 0.3};
  // The previous span adds one polygon while the two manholes are still missing: -2 + 1 = -1.
  EXPECT_EQ(Of<CStepPolygon>(Build()).size(), full - 1);
}

TEST_F(StepPreviewTest, ListedObjectsFollowTheirMapEntries) {
  pic.changePoints = {{7, 0, 20, 15.9}};
  pic.crossings = {{8, 10, 14.0, 0.6, 0.8, false, true}, {9, 30, 14.0, 0.3, 0.3, false, false}};
  pic.inlets = {{11, 30, 13.3, 13.1, 0.3}};
  // The view's maps are still empty, so the differences below come from the entries alone.
  const size_t bare = Build().size();
  view.changePoints[7] = {true, 0x123456};
  view.crossings[8] = {true, 0xFF};
  view.crossings[9] = {true, 0xFF};  // another sewer's span: listed, never drawn
  view.inletSpans[11] = {true, 0xFFFF00};
  const auto all = Build();
  // Mark, leader and label; four box sides; invert and crown of the inlet.
  EXPECT_EQ(all.size(), bare + 3 + 4 + 2);
  // Hiding the change point removes its mark, leader and label, while the four box sides and two
  // inlet lines stay.
  view.changePoints[7].visible = false;
  EXPECT_EQ(Build().size(), bare + 4 + 2);
}

TEST(StepLists, InletOrderSizesAndTexts) {
  std::vector<std::pair<int32_t, double>> inlets{{1, 10.250}, {2, 10.120}, {3, 10.120}};
  // The lowest invert comes first, and equal inverts keep their order: 2 and 3, both at 10.120,
  // then 1.
  OrderInletsByInvert(inlets);
  EXPECT_EQ(inlets[0].first, 2);
  EXPECT_EQ(inlets[1].first, 3);
  std::vector<std::pair<int32_t, double>> none;
  OrderInletsByInvert(none);
  EXPECT_TRUE(none.empty());

  // The counts multiply the dimensions: two of 0.4 make the height 0.8, and one of 0.6 leaves the
  // width alone.
  const auto rect = FacilityOuterSize(3, 0.6, 0.4, 2, 1, std::nullopt);
  ASSERT_TRUE(rect);
  EXPECT_EQ(ListNumber(rect->width), L"0.6000");
  EXPECT_EQ(ListNumber(rect->height), L"0.8000");
  EXPECT_TRUE(FacilityOuterSize(1, 0.5, 0, 1, 1, std::nullopt)->circular);
  EXPECT_FALSE(FacilityOuterSize(0, 0, 0, 1, 1, std::nullopt));
  // Type 4 gives no size even when one is handed in.
  EXPECT_FALSE(FacilityOuterSize(4, 1, 1, 1, 1, CStepOuterSize{1, 1, false}));
  EXPECT_EQ(ListNumber(std::nullopt), L"-");
  EXPECT_EQ(FacilityShapeText(1), 2489u);
  EXPECT_EQ(FacilityTypeText(0), 2430u);
  // An unknown type gives 0 in place of a text id.
  EXPECT_EQ(FacilityTypeText(7), 0u);
  EXPECT_EQ(ChangePointTypeText(2), 2486u);
}

TEST(StepLists, ClearanceChecksTheNearEdge) {
  std::vector<double> asked;
  // The invert falls 1 m in 100 m from 10.0.
  const InvertAt invert = [&](double d) -> std::optional<double> {
    asked.push_back(d);
    if (d < 0 || d > 100) return std::nullopt;
    return 10.0 - d / 100;
  };
  CClearanceInput above{20, 1.0, 0.5, 12.0, true, 10, 0.4, 0.1};
  // The upstream edge is 20 - 1.0 / 2 = 19.5, where the invert is 9.805 and the crown 10.205. The
  // gap up to 12.0 is 1.795.
  EXPECT_NEAR(*ClearanceOffset(above, invert), 12.0 - (9.805 + 0.4), 1e-9);
  EXPECT_EQ(asked, std::vector<double>{19.5});
  asked.clear();
  CClearanceInput below = above;
  below.elevation = 7.0;
  // The first edge shows that the crossing lies below, so the other edge is asked too. There the
  // invert 9.795 less the wall 0.1 is 9.695, and the crossing's top is 7.5: a gap of 2.195.
  EXPECT_NEAR(*ClearanceOffset(below, invert), 9.795 - 0.1 - (0.5 + 7.0), 1e-9);
  EXPECT_EQ(asked, (std::vector<double>{19.5, 20.5}));
  below.gradient = -2;  // a rising pipe turns the edges
  asked.clear();
  ClearanceOffset(below, invert);
  EXPECT_EQ(asked, (std::vector<double>{20.5, 19.5}));
  below.distance = 200;
  // The invert function has no answer past 100 m, and the clearance then has none either.
  EXPECT_FALSE(ClearanceOffset(below, invert));
}

}  // namespace
}  // namespace dw::solver
