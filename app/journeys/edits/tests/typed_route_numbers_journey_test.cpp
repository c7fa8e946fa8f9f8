// Route numbers typed through a real input method (IBus with anthy, started by the test for its X
// server) in the started DrainWright on the shipped sample, Japanese desktop, classic look: anthy
// commits full-width digits, which name the route whose number reads the same. In web 汚水 (routes
// 1, 2 and 3, routes 2 and 3 flowing into route 1), route 3's destination given ２ connects route 3
// to route 2; route 3 renamed ２ beside route 2 is refused as a duplicate in the message pane and
// keeps its number; an inflow typed on route ２ in the inflow grid's empty row is made on route 2;
// the automatic layout's area given ２ as its lower and upper routes lays route 2 out.
// Each is read back from the file Ctrl+S writes, with xmllint.
#include "app/journeys/edits/tests/edit_steps.h"
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/input_method.h"
#include "test_support/saved_project.h"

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

// In the automatic layout dialog: its Add and OK buttons, and the first row's lower and upper
// route cells (columns as the grid opens: input order, web, lower route, upper route).
constexpr Point kAreaAddButton{50, 25}, kAreaOkButton{702, 347}, kAreaLowerRouteCell{478, 146},
    kAreaUpperRouteCell{700, 146};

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

  // Longitudinal section drawing > Layout; its Automatic layout; Add makes an area of the first
  // web, whose lower and upper routes get ２ (route 2 alone); OK lays the pages out, Longitudinal
  // section view keeps them.
  j.Focus(r.Main());
  ASSERT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, "縦断図", "レイアウト"));
  ShownWindow layout = j.WaitForWindow("縦断レイアウト", 30s);
  ASSERT_TRUE(layout) << "no layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  layout = j.Refresh(layout);
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "自動レイアウト"));
  ShownWindow area = j.WaitForWindow("自動レイアウト", 30s);
  ASSERT_TRUE(area) << "no automatic layout dialog; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  area = j.Refresh(area);
  // (The dialog stands over the layout dialog, which has an Add of its own: the dialog's buttons
  // and cells are clicked where they stand in it.)
  j.Click(area, kAreaAddButton.x, kAreaAddButton.y);
  j.WaitForQuiet();
  j.Screenshot("area_added");
  // Each cell's edit ends with a click on the other one (Return in the last column would add a
  // row of its own).
  const auto imWindow = [&] { return dw::test::RealInputMethod::CandidateWindow(j.XDisplay()); };
  for (const Point cell : {kAreaLowerRouteCell, kAreaUpperRouteCell}) {
    j.Click(area, cell.x, cell.y);
    j.WaitForQuiet();
    j.Keys("2");
    ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of the area's route ２", 20s));
    j.Keys("Return");
    ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the commit of the area's route ２", 20s));
    j.WaitForQuiet();
  }
  j.Click(area, kAreaLowerRouteCell.x, kAreaLowerRouteCell.y);
  j.WaitForQuiet();
  j.Screenshot("area_committed");
  j.Click(area, kAreaOkButton.x, kAreaOkButton.y);
  ASSERT_TRUE(j.WaitUntilGone("自動レイアウト", 60s)) << "the automatic layout stays (route ２ refused?); windows: "
                                                     << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("laid_out");
  ASSERT_TRUE(dw::test::outputs::Press(j, layout.title, "縦断図表示"));
  ASSERT_TRUE(j.WaitUntilGone("縦断レイアウト", 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
  EXPECT_EQ(dw::test::ProfileAreas(dw::test::ReadWholeFile(project)), 1);
  const std::string route2Laid = Saved(project, "string(" + RouteOf("汚水", "2") + "/@id)");
  EXPECT_EQ(Saved(project, "string(//profilearea/pareastrouteid/@contents)"), route2Laid)
      << "the area does not start at route 2";
  EXPECT_EQ(Saved(project, "string(//profilearea/pareaendrouteid/@contents)"), route2Laid)
      << "the area does not end at route 2";

  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();
}

}  // namespace edit_journey_test
