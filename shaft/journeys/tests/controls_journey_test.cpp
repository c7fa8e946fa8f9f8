// dwshaft driven through its controls found by what they are (the accessibility bus, not places
// on the screen): the toolbar shows its buttons by their labels where they stand, Help > About
// opens the about box through the menu bar's items, and the box's OK button ends it.
#include <algorithm>

#include "test_support/journey.h"

namespace shaft_controls_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;

TEST(ShaftControlsJourney, TheMenusAndTheAboutBoxAreDrivenThroughTheirLabelledControls) {
  Journey j("dwshaft", {}, Journey::English, "controls", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow(120s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

  // The toolbar's buttons, each by its label, inside the main window's top rows.
  for (const char* label : {"New", "Open...", "Save", "Insert Row", "Delete Row"}) {
    const ShownControl button = j.WaitForControl("push button", label, "dwshaft", 30s);
    ASSERT_TRUE(button) << label << "; controls: " << j.Controls().size();
    EXPECT_GE(button.x, main.x) << label;
    EXPECT_LE(button.x + button.width, main.x + main.width) << label;
    EXPECT_LT(button.y, main.y + 100) << label;
  }

  // Help, then its About item: the about box.
  const std::vector<ShownWindow> before = j.Windows();
  const ShownControl help = j.WaitForControl("menu", "Help", "dwshaft", 30s);
  ASSERT_TRUE(help);
  j.Click(help);
  const ShownControl about = j.WaitForControl("menu item", "About dwshaft...", "", 30s);
  ASSERT_TRUE(about) << "the Help menu did not show its About item";
  j.Click(about);
  const ShownWindow box = j.WaitForNewWindow(before, 30s);
  ASSERT_TRUE(box) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("about");
  const ShownControl ok = j.WaitForControl("push button", "OK", box.title, 30s);
  ASSERT_TRUE(ok) << "no OK button in [" << box.title << "]";
  j.Click(ok);
  EXPECT_TRUE(j.WaitUntilClosed(box)) << j.WindowTitles();
  EXPECT_TRUE(j.Quit("alt+f x")) << j.WindowTitles() << j.Stderr().substr(0, 2000);
}

}  // namespace shaft_controls_journey_test
