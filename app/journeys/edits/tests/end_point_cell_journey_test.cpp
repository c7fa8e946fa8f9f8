// DrainWright started on the two-web project, under an English and a German desktop: in the End point manhole dialog, a length typed into
// the inflow-length cell and Return end the cell's edit with the length taken, and the dialog
// stays (Return there once closed the dialog as OK and dropped the cell's text); OK then writes
// the length, and the saved project holds it.
#include <algorithm>

#include "test_support/journey.h"

namespace end_point_cell_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

void RunReturnInTheCell(const std::string& label, const std::map<std::string, std::string>& locale) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + label + "_files");
  const fs::path project = folder / "two_webs.hxf";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "app/journeys/entry/tests/data/two_webs.hxf", project,
                fs::copy_options::overwrite_existing);
  Journey j("DrainWright", {project.string()}, Journey::English, label, locale, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // The first web, the ribbon's Data tab, End Point Manhole (where the command sweep finds them).
  j.Click(main, 98, 208);
  j.WaitForQuiet();
  j.Click(main, 274, 41);
  j.WaitForQuiet();
  j.Click(main, 935, 89);
  const std::string title = "End point manhole";
  const ShownWindow dialog = j.WaitForWindow(title, 30s);
  ASSERT_TRUE(dialog) << "End Point Manhole opened no dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  // The project's end point has no name yet: OK wants one.
  const ShownControl name = j.WaitForField("End point name", title, 30s);
  ASSERT_TRUE(name) << "the dialog shows no end point name";
  j.Click(name);
  j.Type("OUT");
  // The grid's cells: the lowest of its panels (below the heading row and right of the row
  // headings). Its first row, then the third column (route number, span number, inflow length).
  ShownControl cells;
  for (const ShownControl& c : j.Controls(title))
    if (c.role == "panel" && c.width < dialog.width - 20 && (!cells || c.y > cells.y || (c.y == cells.y && c.x > cells.x)))
      cells = c;
  ASSERT_TRUE(cells) << "the dialog shows no grid";
  j.Click(dialog, cells.x - dialog.x + 12, cells.y - dialog.y + 8);
  j.WaitForQuiet();
  j.Keys("Right Right");
  j.WaitForQuiet();
  j.Screenshot("on-the-length");
  const std::size_t windows = j.Windows().size();
  j.TypeQuickly("0.35\n");
  j.WaitForQuiet();
  j.Screenshot("after-return");
  ASSERT_TRUE(j.Refresh(dialog)) << "Return in the cell closed the dialog; " << j.WindowTitles();
  EXPECT_EQ(j.Windows().size(), windows) << "Return in the cell opened a window; " << j.WindowTitles();
  ASSERT_TRUE(j.ClickControl("push button", "OK", title, 30s));
  ASSERT_TRUE(j.WaitUntilGone(title, 30s)) << "OK left the dialog; " << j.WindowTitles();
  j.WaitForQuiet();
  std::error_code error;
  const auto before = fs::last_write_time(project, error);
  j.Focus(main);
  j.Keys("ctrl+s");
  ASSERT_TRUE(j.WaitForFileWritten(project, before, 30s)) << "Ctrl+S wrote nothing";
  const std::string saved = dw::test::ReadWholeFile(project);
  EXPECT_NE(saved.find("<spinminus contents = \"0.35"), std::string::npos) << "the saved project lost the length";
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

TEST(EndPointCellJourney, ReturnInTheInflowLengthCellEndsTheEditAndTheDialogStays) {
  RunReturnInTheCell("end-point-cell", {});
}

// The same under a German desktop (its decimal comma the desktop's, the program's numbers its own).
TEST(EndPointCellJourney, ReturnInTheInflowLengthCellUnderAGermanDesktop) {
  RunReturnInTheCell("end-point-cell-de", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}});
}

}  // namespace end_point_cell_journey_test
