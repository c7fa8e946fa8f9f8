// DrainWright started on the designed three-page profile project, F7 showing the confirmation
// view of the current route: the main window's Longitudinal Section commands act while that view
// is the active one, in the ribbon (Japanese) as in the classic menus (English). Layout opens the
// layout dialog of the project's group; HPGL, which the confirmation view does not write, says
// so and where it is written; View opens the normal view, whose Export > HPGL then writes the
// pages, and the message pane says how many files it wrote, in which folder, from which name to
// which.
#include <functional>

#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"

namespace confirmation_commands_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The project in a folder of the test's own.
fs::path ProfileProject(const std::string& name) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  return folder / "profile3.hxx";
}

// How each command is chosen: a click on the ribbon's button, or the classic menu's item.
struct Chooser {
  std::function<void(const char* command)> choose;
};

// The three commands chosen while the confirmation view is the active window (it is so again
// before each: the dialog and the message leave it active).
void ChooseTheCommands(Journey& j, const Chooser& chooser) {
  // The confirmation view's two pages by the paging keys.
  ASSERT_NO_FATAL_FAILURE(dw::test::PageByKeys(j, {{"Page_Down", 2}, {"Page_Up", 1}, {"ctrl+Right", 2}, {"ctrl+Left", 1}}));
  // Layout: the layout dialog of the project's group; Escape leaves it.
  chooser.choose("layout");
  const std::string layoutTitle = j.Say("縦断レイアウト", "Longitudinal layout");
  const ShownWindow layout = j.WaitForWindow(layoutTitle, 30s);
  ASSERT_TRUE(layout) << "Layout opened nothing; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("layout");
  j.Focus(layout);
  j.Keys("Escape");
  ASSERT_TRUE(j.WaitUntilGone(layoutTitle, 30s)) << j.WindowTitles();
  j.WaitForQuiet();

  // HPGL: a message that the confirmation view writes none and where it is written; its OK.
  chooser.choose("hpgl");
  const std::string caption = j.Say("確認用縦断図ビュー", "Longitudinal Section View for Confirmation");
  const ShownWindow box = j.WaitForWindow(caption, 30s);
  ASSERT_TRUE(box && box.id != j.Largest().id) << "HPGL showed nothing; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find(j.Say("HPGLを出力しません", "writes no HPGL")), std::string::npos) << text;
  EXPECT_NE(text.find(j.Say("[縦断図] > [表示]", "Longitudinal Section > View")), std::string::npos) << text;
  ASSERT_TRUE(j.ClickControl("push button", "OK", box.title, 30s));
  ASSERT_TRUE(j.Until([&] { return j.Windows().size() == 1; }, "", 30s)) << "the message stays; " << j.WindowTitles();
  j.WaitForQuiet();

  // View: the normal view of the group; its Export > HPGL (the second export item there, which the
  // confirmation view does not have) writes the pages, the output file dialog ended by Return
  // typed in its folder's box.
  chooser.choose("view");
  j.WaitForQuiet();
  j.Screenshot("normal_view");
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 1, true, true));
  const std::vector<fs::path> plots = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".plt");
  ASSERT_EQ(plots.size(), 3u) << "the normal view's three pages as HPGL";
  // The pane says how many files went where.
  const std::string said = dw::test::FilesWrittenLine(j, "HPGL", plots);
  EXPECT_EQ(dw::test::PaneLineHolding(j, said, 30s), said);
}

// The ribbon look in Japanese: the 縦断図 tab, then its 表示, レイアウト or HPGL button (points
// inside the main window as it opens on the test's screen).
TEST(ConfirmationCommandsJourney, TheRibbonsViewLayoutAndHpglActWhileTheConfirmationViewIsActive) {
  const fs::path project = ProfileProject("confirm-ribbon");
  Journey j("DrainWright", {project.string()}, Journey::Japanese, "confirm-ribbon", {}, Journey::AccessibilityBus);
  const ShownWindow main = dw::test::ShowTheConfirmationView(j, "confirmation");
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  struct Button {
    const char* command;
    int x, y;
  };
  static constexpr Button kButtons[] = {{"view", 83, 96}, {"layout", 235, 96}, {"hpgl", 728, 96}};
  constexpr int kTabX = 407, kTabY = 40;
  Chooser ribbon{[&](const char* command) {
    j.Focus(main);
    j.Click(main, kTabX, kTabY);
    j.WaitForQuiet();
    for (const Button& b : kButtons)
      if (std::string(b.command) == command) j.Click(main, b.x, b.y);
  }};
  ChooseTheCommands(j, ribbon);
  dw::test::EndKeepingTheFile(j);
}

// The classic look in English: the menu bar's Longitudinal section drawing, then View, Layout or
// HPGL, by their labels.
TEST(ConfirmationCommandsJourney, TheClassicMenusViewLayoutAndHpglActWhileTheConfirmationViewIsActive) {
  const fs::path project = ProfileProject("confirm-classic");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "confirm-classic", {},
            Journey::AccessibilityBus);
  ASSERT_TRUE(dw::test::ShowTheConfirmationView(j, "confirmation")) << j.WindowTitles() << "\n" << j.Stderr();
  Chooser menus{[&](const char* command) {
    const std::string item = std::string(command) == "view" ? "View" : std::string(command) == "layout" ? "Layout" : "HPGL";
    j.Focus(j.Largest());
    EXPECT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, "Longitudinal section drawing", item));
  }};
  ChooseTheCommands(j, menus);
  dw::test::EndKeepingTheFile(j);
}

}  // namespace confirmation_commands_journey_test
