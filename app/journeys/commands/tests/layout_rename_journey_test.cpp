// Renaming a layout group in the started DrainWright (classic look, English), on the three-page
// profile project with its groups "OUTPROFILE" (shown as the default layout) and "VACUUM", once
// saved by the program (so that it opens unchanged and an untouched exit asks nothing):
// Longitudinal section drawing > Manage Layout, "VACUUM" chosen in the layout list, Rename to
// "VACUUM EAST", OK. The project is then modified: Exit asks whether to save it, Yes saves, and
// the saved file (read by xmllint) names the group by its new name, with its page layout.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"

#include <filesystem>

namespace layout_rename_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The main window's menu bar (classic look, English), chosen from by the mouse with its menus and
// items found by their labels on the accessibility bus: File with Save and Exit, Longitudinal
// section drawing with Manage Layout. In "Select longitudinal layout": the list's second entry
// (its rows are not on the bus), Rename and OK; in the name dialog its OK.
using dw::test::outputs::ChooseFromMenuBar;
constexpr int kSecondLayoutX = 42, kSecondLayoutY = 147;

std::string Saved(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath '" + xpath + "' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

TEST(LayoutRenameJourney, ARenamedLayoutGroupIsAskedAboutOnExitAndSavedUnderItsNewName) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "rename_project";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path project = folder / "profile3.hxx";
  fs::copy_file(fixture / "profile3.hxx", project);
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  const std::string group = "//profilearang[parangname/@contents=\"VACUUM\"]";
  ASSERT_EQ(Saved(project, "count(" + group + ")"), "1");
  ASSERT_EQ(Saved(project, "count(//profilelayout[@plrangid=" + group + "/@id])"), "1");

  // The fixture is of an older data version: opening converts it, which is a change of its own.
  // Saved once by the program, it opens unchanged: leaving it untouched asks nothing.
  {
    Journey first("DrainWright", {"-classic", project.string()}, Journey::English, "save_first", {},
                  Journey::AccessibilityBus);
    const ShownWindow main = first.WaitForMainWindow();
    ASSERT_TRUE(main) << first.WindowTitles() << "\n" << first.Stderr();
    first.WaitForQuiet();
    ASSERT_TRUE(ChooseFromMenuBar(first, "File", "Save"));
    ASSERT_TRUE(ChooseFromMenuBar(first, "File", "Exit"));
    ASSERT_TRUE(first.WaitForExit(30s)) << "saving left a question; windows: " << first.WindowTitles();
  }
  {
    Journey untouched("DrainWright", {"-classic", project.string()}, Journey::English, "untouched", {},
                      Journey::AccessibilityBus);
    const ShownWindow main = untouched.WaitForMainWindow();
    ASSERT_TRUE(main) << untouched.WindowTitles() << "\n" << untouched.Stderr();
    untouched.WaitForQuiet();
    ASSERT_TRUE(ChooseFromMenuBar(untouched, "File", "Exit"));
    ASSERT_TRUE(untouched.WaitForExit(30s)) << "an untouched project kept the program; windows: "
                                           << untouched.WindowTitles();
  }
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "rename", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  ASSERT_TRUE(ChooseFromMenuBar(j, "Longitudinal section drawing", "Manage Layout"));
  const ShownWindow select = j.WaitForWindow("Select longitudinal layout", 20s);
  ASSERT_TRUE(select) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(select, kSecondLayoutX, kSecondLayoutY);
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Rename", select.title, 30s));
  const ShownWindow name = j.WaitForWindow("Rename VACUUM", 10s);
  ASSERT_TRUE(name) << "Rename opened nothing; windows: " << j.WindowTitles();
  j.Focus(name);
  j.Keys("ctrl+a");
  j.Type("VACUUM EAST");
  j.WaitForQuiet();
  j.Screenshot("new_name");
  ASSERT_TRUE(j.ClickControl("push button", "OK", name.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Rename VACUUM", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("renamed");
  ASSERT_TRUE(j.ClickControl("push button", "OK", select.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Select longitudinal layout", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 20s);
  ASSERT_TRUE(box) << "no question on exit; windows: " << j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("Save changes to"), std::string::npos) << text;
  // Yes, its button pressed.
  ASSERT_TRUE(j.ClickControl("push button", "Yes", box.title, 30s));
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  EXPECT_EQ(Saved(project, "count(" + group + ")"), "0");
  const std::string renamed = "//profilearang[parangname/@contents=\"VACUUM EAST\"]";
  EXPECT_EQ(Saved(project, "count(" + renamed + ")"), "1");
  // The group keeps its page layout: its one row still names the group.
  EXPECT_EQ(Saved(project, "count(//profilelayout[@plrangid=" + renamed + "/@id])"), "1");
}

}  // namespace layout_rename_journey_test
