// The section view's context menu by the mouse alone, in the started DrainWright over a fresh user
// folder, on the shipped sample: after F7 the first mouse action is a right-click on the drawing.
// The view opens in pan mode; the right-button release leaves it and opens the menu. A click on "Export" opens its submenu, whose
// first item (DXF) clicked opens the output-file dialog.
#include "app/journeys/habits/tests/habit_steps.h"

namespace section_menu_mouse_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::habits;
namespace fs = std::filesystem;

TEST(SectionMenuMouseJourney, RightClickOpensTheMenuAndAClickOnExportOpensItsSubmenu) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/files_section_menu");
  const fs::path project = ProjectIn(dir, true, "sample.hxx");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "section_menu_mouse", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  main = CalculatedSectionView(j, main);
  const int x = main.width * 3 / 5, y = main.height / 2;

  // The first right-click opens the menu (it leaves the pan mode the view opens in, too).
  std::vector<ShownWindow> before = j.Windows();
  j.Click(main, x, y, 3);
  const ShownWindow menu = j.WaitForNewWindow(before, 20s);
  ASSERT_TRUE(menu) << "the first right-click on the new view opened no context menu; windows: " << j.WindowTitles();
  j.Screenshot("menu");

  // Export is the third of the menu's items (Pan, Zoom, Export, ...): the items share the
  // menu's height evenly but for the separators it has none of.
  const int items = 7;
  const int itemHeight = menu.height / items;
  before = j.Windows();
  j.Click(menu, menu.width / 3, itemHeight * 2 + itemHeight / 2);
  const ShownWindow submenu = j.WaitForNewWindow(before, 20s);
  ASSERT_TRUE(submenu) << "a click on Export opened no submenu; windows: " << j.WindowTitles();
  j.Screenshot("submenu");
  EXPECT_GE(submenu.x, menu.x + menu.width / 2) << "the submenu opens beside the menu";

  // DXF, the submenu's first item, by a click.
  j.Click(submenu, submenu.width / 3, submenu.height / 8);
  const ShownWindow dialog = j.WaitForWindow("Output file", 30s);
  ASSERT_TRUE(dialog) << "no output file dialog after a click on DXF; windows: " << j.WindowTitles();
  j.Focus(dialog);
  j.Keys("Escape");
  EXPECT_TRUE(j.WaitUntilGone("Output file", 30s));
  ASSERT_TRUE(j.Alive()) << j.Stderr();
  dw::test::EndKeepingTheFile(j);
}

}  // namespace section_menu_mouse_journey_test
