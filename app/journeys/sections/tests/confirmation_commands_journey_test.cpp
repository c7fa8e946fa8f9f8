#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"

namespace confirmation_commands_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

TEST(ConfirmationCommandsJourney, Scratch) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "confirm-commands";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  Journey j("DrainWright", {(folder / "profile3.hxx").string()}, Journey::Japanese, "confirm-commands", {},
            Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Screenshot("start");
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  j.Screenshot("confirmation");
  main = j.Largest();
  std::printf("main %dx%d at %d,%d\n", main.width, main.height, main.x, main.y);
  j.Click(main, 407, 40);
  j.WaitForQuiet();
  j.Screenshot("tab");
  struct B { const char* name; int x, y; } buttons[] = {{"layout", 235, 96}, {"hpgl", 728, 96}, {"view", 83, 96}};
  for (const B& b : buttons) {
    j.Click(main, 407, 40);
    j.WaitForQuiet();
    const auto before = j.Windows();
    j.Click(main, b.x, b.y);
    j.WaitForQuiet();
    const ShownWindow w = j.WaitForNewWindow(before, 5s);
    std::printf("%s: new window [%s]; windows %s\n", b.name, w ? w.title.c_str() : "", j.WindowTitles().c_str());
    if (w) std::printf("text: %s\n", j.MessageBoxText(w).c_str());
    j.Screenshot(b.name);
    if (w) { j.Focus(w); j.Keys("Escape"); j.WaitForQuiet(); }
  }
}

}  // namespace confirmation_commands_journey_test
