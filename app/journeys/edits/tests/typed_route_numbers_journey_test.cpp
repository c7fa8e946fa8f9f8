// Route numbers typed through a real input method (IBus with anthy, started by the test for its X
// server) in the started DrainWright on the shipped sample, Japanese desktop, classic look: anthy
// commits full-width digits, which name the route whose number reads the same. In web 汚水 (routes
// 1, 2 and 3, routes 2 and 3 flowing into route 1), route 3's destination given ２ connects route 3
// to route 2; route 3 renamed ２ beside route 2 is refused as a duplicate in the message pane and
// keeps its number; an inflow typed on route ２ in the inflow grid's empty row is made on route 2.
// Each is read back from the file Ctrl+S writes, with xmllint.
#include "app/journeys/edits/tests/edit_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/input_method.h"

namespace edit_journey_test {

namespace {

// Types the digits through the input method into the current cell: anthy composes them (its
// window shows), Return commits them to the grid, and Return ends the cell's edit.
void CommitThroughInputMethod(Journey& j, const std::string& keys, const std::string& what) {
  const auto imWindow = [&] { return dw::test::RealInputMethod::CandidateWindow(j.XDisplay()); };
  j.Keys(keys);
  ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of " + what, 20s));
  j.Keys("Return");
  ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the commit of " + what, 20s));
  j.WaitForQuiet();
  j.Keys("Return");
  j.WaitForQuiet();
}

}  // namespace

TEST(TypedRouteNumbersJourney, FullWidthRouteNumbersCommittedByTheInputMethodNameTheirRoutes) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/typed_route_numbers_files");
  dw::test::RealInputMethod im(dir / "ibus");
  ASSERT_TRUE(im.Ready()) << im.Failure();
  const fs::path project = ShippedSample(dir);
  EditRun r(project, Journey::Japanese, "typed_route_numbers", im.ProgramEnvironment(), Journey::AccessibilityBus);
  Journey& j = r.J();
  ASSERT_TRUE(r.Main()) << j.WindowTitles() << j.Stderr();
  const std::string route1 = Saved(project, "string(" + RouteOf("汚水", "1") + "/@id)");
  ASSERT_FALSE(route1.empty());
  ASSERT_EQ(Saved(project, "string(" + RouteOf("汚水", "3") + "/@connectid)"), route1) << "the sample as it ships";
  r.Press(kFirstWeb);

  // Route grid: route 3's destination ２ (as anthy commits it) connects route 3 to route 2.
  r.Press(kRouteButton);
  ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, "3")) << "no row of route 3";
  r.Column(kRouteConnectColumn);
  ASSERT_NO_FATAL_FAILURE(CommitThroughInputMethod(j, "2", "the destination ２"));
  r.Column(kRouteConnectColumn);
  EXPECT_EQ(r.CellSettled("2"), "2") << "the destination as the grid shows it";
  j.Screenshot("destination_committed");
  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  // (A saved project numbers its records anew: route 2 is found by its number.)
  const std::string route2 = Saved(project, "string(" + RouteOf("汚水", "2") + "/@id)");
  ASSERT_FALSE(route2.empty());
  EXPECT_EQ(Saved(project, "string(" + RouteOf("汚水", "3") + "/@connectid)"), route2) << "route 3 not connected to route 2";
  EXPECT_EQ(Saved(project, "string(" + RouteOf("汚水", "3") + "/connectnum/@contents)"), "2");

  // Route 3 renamed ２ beside route 2: refused as a duplicate, naming the fault in the pane; Escape
  // gives the cell its number back, and the file keeps route 3.
  ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, "3")) << "no row of route 3";
  const std::string duplicate = "路線番号が重複しています。重複しない路線番号を入力してください。";
  ASSERT_NO_FATAL_FAILURE(CommitThroughInputMethod(j, "2", "the number ２"));
  EXPECT_NE(dw::test::PaneLineHolding(j, duplicate, 20s), "") << "route 3 renamed ２ without a word";
  j.Screenshot("duplicate_refused");
  j.Keys("Escape");
  j.WaitForQuiet();
  r.Column(kRouteNumberColumn);
  EXPECT_EQ(r.CellSettled("3"), "3");
  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  EXPECT_EQ(Count(project, RouteOf("汚水", "3")), "1") << "route 3 lost its number";
  EXPECT_EQ(Count(project, RouteOf("汚水", "2")), "1") << "two routes read 2";
  EXPECT_EQ(Count(project, RouteOf("汚水", "２")), "0");

  // Inflow grid, on the sheet it opens with (out-of-area inflows; the web has none): route ２
  // typed in its empty row makes an inflow on route 2.
  r.Press(kInflowButton);
  j.Click(r.Main(), kFirstRowOrder.x, kFirstRowOrder.y);
  j.WaitForQuiet();
  r.Column(1);
  ASSERT_NO_FATAL_FAILURE(CommitThroughInputMethod(j, "2", "the inflow's route ２"));
  j.Screenshot("inflow_committed");
  j.Keys("Escape");
  j.WaitForQuiet();
  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  const std::string route2Now = Saved(project, "string(" + RouteOf("汚水", "2") + "/@id)");
  EXPECT_EQ(Count(project, "//areainq"), "1") << "no inflow made on route ２";
  EXPECT_EQ(Saved(project, "string(//areainq/@arrouteid)"), route2Now) << "the inflow is not on route 2";

  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();
}

}  // namespace edit_journey_test
