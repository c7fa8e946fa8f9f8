// A layout range typed through a real input method (IBus with anthy, started by the test for its X
// server) in the started Ravid on the shipped sample, Japanese desktop: in the automatic
// placement's range dialog, Insert Row makes a range of the first web (汚水: routes 1, 2 and 3),
// and ２ as anthy commits it in the range's downstream and upstream routes names route 2; the
// placement runs over it, and the project Ctrl+S writes holds the range of route 2, read back
// with xmllint.
#include "test_support/input_method.h"
#include "test_support/journey.h"
#include "test_support/saved_project.h"
#include "viewer/journeys/tests/ravid_steps.h"

namespace ravid_typed_range_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

namespace {

std::string SavedValue(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath 'string(" + xpath + ")' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

// The cell the range grid's cursor is on, through its Ctrl+C (without the line end).
std::string CurrentCell(Journey& j) {
  std::string text = j.CopiedText(5s);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
  return text;
}

// The first row's downstream and upstream route cells in the range dialog (its grid at the
// dialog's top left, columns as it opens: input order, web, downstream route, upstream route), in
// the dialog.
struct CellPoint {
  int x, y;
};
constexpr CellPoint kDownRouteCell{276, 32}, kUpRouteCell{408, 32};

}  // namespace

TEST(RavidTypedRangeJourney, ARouteNumberCommittedFullWidthNamesTheRangesRoute) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/ravid-typed-range-files");
  dw::test::RealInputMethod im(folder / "ibus");
  ASSERT_TRUE(im.Ready()) << im.Failure();
  const fs::path project = folder / "sample.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/sample/sample.hxx", project, fs::copy_options::overwrite_existing);
  Journey j("Ravid", {project.string()}, Journey::Japanese, "ravid-typed-range", im.ProgramEnvironment(),
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  const auto imWindow = [&] { return dw::test::RealInputMethod::CandidateWindow(j.XDisplay()); };

  // Ctrl+A: the layout dialog; its automatic placement: the range dialog; Insert Row: a range of
  // the first web, every route of it.
  j.Focus(j.Largest());
  j.Keys("ctrl+a");
  ShownWindow layout = j.WaitForWindow("縦断図レイアウト", 60s);
  ASSERT_TRUE(layout) << j.WindowTitles();
  j.WaitForQuiet();
  j.Focus(layout);
  layout = j.Refresh(layout);
  ASSERT_TRUE(j.ClickControl("push button", "自動配置", layout.title, 30s));
  ShownWindow range = j.WaitForWindow("縦断図配置範囲", 30s);
  ASSERT_TRUE(range) << j.WindowTitles();
  j.WaitForQuiet();
  range = j.Refresh(range);
  ASSERT_TRUE(j.ClickControl("push button", "行挿入", range.title, 30s));
  j.WaitForQuiet();
  j.Screenshot("range_inserted");

  // The new range's downstream and upstream routes: ２ composed and committed by anthy in each,
  // the edit ended with Return (a range of route 2 alone). The cells then show route 2. (The keys
  // are with the button just pressed: a click on the cell gives them to the grid.)
  for (const CellPoint cell : {kDownRouteCell, kUpRouteCell}) {
    j.Click(range, cell.x, cell.y);
    j.WaitForQuiet();
    j.Keys("2");
    ASSERT_TRUE(j.Until([&] { return bool(imWindow()); }, "the composition of ２", 20s));
    j.Screenshot("range_composing");
    j.Keys("Return");
    ASSERT_TRUE(j.Until([&] { return !imWindow(); }, "the commit of ２", 20s));
    j.WaitForQuiet();
    const std::vector<ShownWindow> beforeEnd = j.Windows();
    j.Keys("Return");
    j.WaitForQuiet();
    EXPECT_FALSE(j.WaitForNewWindow(beforeEnd, 3s)) << "route ２ was refused: " << j.WindowTitles();
    j.Click(range, cell.x, cell.y);
    j.WaitForQuiet();
    std::string shown;
    j.Until([&] { return (shown = CurrentCell(j)) == "2"; }, "", 10s);
    EXPECT_EQ(shown, "2") << "the range's route as the grid shows it";
  }
  j.Screenshot("range_committed");

  // OK places the pages over the range; the layout dialog's OK keeps the rows; Ctrl+S saves.
  ASSERT_TRUE(j.ClickControl("push button", "OK", range.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("縦断図配置範囲", 60s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("placed");
  j.Focus(layout);
  ASSERT_TRUE(j.ClickControl("push button", "OK", layout.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("縦断図レイアウト", 30s)) << j.WindowTitles();
  j.WaitForQuiet();
  std::error_code error;
  const auto before = fs::last_write_time(project, error);
  j.Focus(j.Largest());
  j.Keys("ctrl+s");
  ASSERT_TRUE(j.WaitForFileWritten(project, before, 30s)) << "Ctrl+S wrote nothing";

  // (A saved project numbers its records anew: route 2 is found by its number.)
  const std::string web = SavedValue(project, "//web[webname/@contents=\"汚水\"]/@id");
  const std::string route2 = SavedValue(project, "//route[@webid=" + web + " and routenum/@contents=\"2\"]/@id");
  ASSERT_FALSE(route2.empty()) << "no route 2 in the saved project";
  EXPECT_EQ(dw::test::ProfileAreas(dw::test::ReadWholeFile(project)), 1);
  EXPECT_EQ(SavedValue(project, "//profilearea/pareawebid/@contents"), web);
  EXPECT_EQ(SavedValue(project, "//profilearea/pareastrouteid/@contents"), route2) << "the range does not start at route 2";
  EXPECT_EQ(SavedValue(project, "//profilearea/pareaendrouteid/@contents"), route2) << "the range does not end at route 2";
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_typed_range_journey_test
