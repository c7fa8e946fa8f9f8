// What the breakpoint dialog reads of a span: the inlet list's order and first shown span, and
// the clearance list's rows for change points, facilities and house connections.
#include <gtest/gtest.h>

#include "solver/span/span_cale.h"
#include "solver/stepreview/step_collect.h"
#include "solver/tests/stepreview_fixture.h"

namespace dw::test {
namespace {

using dw::solver::CStepSpanData;

class StepCollectTest : public StepSpanTest {
 protected:
  void Collect(int32_t spanId) {
    ASSERT_EQ(span.SpanCaleInit(&store, nullptr, spanId, false, true), 1);
    dw::solver::CollectStepSpan(store, span, {}, data);
  }
  const dw::solver::CStepListRow* Row(int32_t id) const {
    for (const auto& r : data.clearanceRows)
      if (r.objectId == id) return &r;
    return nullptr;
  }

  CSpanCale span;
  CStepSpanData data;
};

TEST_F(StepCollectTest, InletsLowestFirstAndTheFirstShown) {
  Collect(spansA[1]);
  ASSERT_EQ(data.inletRows.size(), 2u);
  EXPECT_EQ(data.inletRows[0].objectId, spansB[1]);
  EXPECT_EQ(data.inletRows[0].cells[0], L"R-2");
  EXPECT_EQ(data.inletRows[0].cells[3], L"10.1200");
  EXPECT_EQ(data.picture.inlets[0].innerHeight, 0.3);
  dw::solver::tagSTEPVIEWINFO view;
  dw::solver::RegisterStepRows(view, data);
  EXPECT_TRUE(view.inletSpans.at(spansB[1]).visible);
  EXPECT_FALSE(view.inletSpans.at(spansA[0]).visible);
  EXPECT_EQ(data.levels.highest, 13.0);  // the upstream ground
  EXPECT_EQ(data.levels.lowest, 9.75);

  // At the head of a route nothing flows in.
  span.SpanCaleFree();
  Collect(spansA[0]);
  EXPECT_TRUE(data.inletRows.empty());
}

TEST_F(StepCollectTest, ClearanceRows) {
  const int32_t box = Facility(3, L"0.6", {CKeyValue(L"inheight", L"0.4"), CKeyValue(L"itcol", L"2"),
                                           CKeyValue(L"itrow", L"1"), CKeyValue(L"ittype", L"4")});
  const int32_t round = Facility(1, L"0.5", {CKeyValue(L"itrow", L"1"), CKeyValue(L"ittype", L"0")});
  Crossing(routeA, box, 2, 12.0, 1, 11.0);
  Crossing(routeA, round, 2, 5.0, 1, 11.5);
  const int32_t point = GlChange(routeA, 2, 10.0, 0, 1, 12.5, 2);
  Collect(spansA[1]);
  const auto* rect = Row(box);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->cells[0], L"Gas");
  EXPECT_EQ(rect->cells[1], L"Rectangle");
  EXPECT_EQ(rect->cells[2], L"0.6000");
  EXPECT_EQ(rect->cells[3], L"0.8000");
  const auto* circle = Row(round);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->cells[0], L"Water supply");
  EXPECT_EQ(circle->cells[1], L"Circle");
  EXPECT_EQ(circle->cells[6], circle->cells[5]);  // no section: the inside bottom is the elevation
  // The circle lies nearer the upstream end: the list runs by distance.
  const auto* change = Row(point);
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->cells[0], L"Change-point ground");
  EXPECT_EQ(change->cells[1], L"Planned + Existing");
  EXPECT_EQ(change->cells[4], L"10.0000");
  ASSERT_EQ(data.picture.crossings.size(), 2u);
  EXPECT_EQ(data.picture.crossings[0].id, round);
  EXPECT_TRUE(data.picture.crossings[0].circular);
}

}  // namespace
}  // namespace dw::test
