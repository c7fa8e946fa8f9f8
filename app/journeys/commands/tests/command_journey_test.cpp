// Commands of the started DrainWright (classic look, English) on a project the test writes
// through the program's own store and writer: Longitudinal design > Parameters opens the hub,
// each of its five web setting buttons opens its dialog, and the drop-pipe settings' "Initial
// Value..." opens the initial value settings (every dialog goes on its Cancel, Escape); a layout
// group added through Manage Layout makes leaving the program ask whether to save.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"

#include <filesystem>

#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "base/files/path_text.h"
#include "platform/text/codepage.h"
#include "keeper/files/project_writer.h"
#include "test_support/scratch_folder.h"

namespace command_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// A project of one web "W" with routes 1 <- 2, written as UTF-16 (data version 16).
fs::path WriteProject(const fs::path& folder) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  dw::doc::test::CNetworkBuilder net(store);
  const int32_t web = net.Web(L"W");
  const int32_t trunk = net.Route(web, L"1", {10, 10});
  net.Route(web, L"2", {5}, trunk, L"1");
  const fs::path file = folder / "hub.hxx";
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

// The hub's buttons the test presses (by their labels, English) and the dialogs they open.
struct HubButton {
  const char* label;
  const char* opens;
};
constexpr HubButton kWebButtons[] = {{"Web permission...", "Web Allowable Settings"},
                                     {"Pipe section order...", "Determine the Pipe Section Order"},
                                     {"Bottom level...", "Bottom Level Settings"},
                                     {"Main line auto mode...", "Main line Auto Settings"},
                                     {"Other...", "Other Settings"}};
// The main window's menu bar (classic look, English) is chosen from by the mouse, its menus and
// items found by their labels on the accessibility bus: File, Longitudinal design, and
// Longitudinal section drawing with its Manage Layout item; in "Select longitudinal layout" its
// Add and OK buttons, and the OK of the layout name it asks for.
using dw::test::outputs::ChooseFromMenuBar;

// The dialog named `title` over everything else, answered by Escape (its Cancel); false when it
// did not come or did not go.
bool OpensAndCancels(Journey& j, const char* title) {
  const ShownWindow shown = j.WaitForWindow(title, 20s);
  if (!shown) return false;
  j.WaitForQuiet();
  j.Focus(shown);
  j.Keys("Escape");
  return j.WaitUntilGone(title, 20s);
}

TEST(CommandJourney, TheDesignParameterHubsWebButtonsAndInitialValueOpenTheirDialogs) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/hub_files");
  const fs::path project = WriteProject(folder);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "hub", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // Longitudinal design > Parameters.
  ASSERT_TRUE(dw::test::outputs::Press(j, "", "Longitudinal design", "menu"));
  j.Keys("Down Down Down Return");
  ShownWindow hub = j.WaitForWindow("Longitudinal Parameters", 20s);
  ASSERT_TRUE(hub) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("hub");
  for (const HubButton& b : kWebButtons) {
    SCOPED_TRACE(b.opens);
    hub = j.Refresh(hub);
    ASSERT_TRUE(hub) << j.WindowTitles();
    ASSERT_TRUE(j.ClickControl("push button", b.label, hub.title, 30s));
    EXPECT_TRUE(OpensAndCancels(j, b.opens)) << j.WindowTitles();
  }
  // Drop pipe... then its Initial Value... (the dialog's own button).
  ASSERT_TRUE(j.ClickControl("push button", "Drop pipe...", hub.title, 30s));
  const ShownWindow drop = j.WaitForWindow("Drop pipe settings", 20s);
  ASSERT_TRUE(drop) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("drop_pipe");
  ASSERT_TRUE(j.ClickControl("push button", "Initial Value...", drop.title, 30s));
  const ShownWindow values = j.WaitForWindow("Initial Value Settings", 20s);
  ASSERT_TRUE(values) << "Initial Value... opened nothing; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("initial_values");
  j.Focus(values);
  j.Keys("Escape");
  EXPECT_TRUE(j.WaitUntilGone("Initial Value Settings", 20s));
  EXPECT_TRUE(OpensAndCancels(j, "Drop pipe settings"));
  EXPECT_TRUE(OpensAndCancels(j, "Longitudinal Parameters"));
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));
}

// File > Exit of the main window.
void ExitFromTheMenu(Journey& j) { ChooseFromMenuBar(j, "File", "Exit"); }

// A layout group added through Longitudinal section drawing > Manage Layout marks the project
// modified: leaving the program then asks whether to save it (answered No), where leaving it
// untouched asks nothing.
TEST(CommandJourney, ALayoutGroupAddedByManageLayoutIsAskedAboutOnExit) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/layout_group_files");
  const fs::path project = WriteProject(folder);
  {
    Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "untouched", {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    ExitFromTheMenu(j);
    EXPECT_TRUE(j.WaitForExit(30s)) << "an untouched project kept the program; windows: " << j.WindowTitles();
  }
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "added", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  ASSERT_TRUE(ChooseFromMenuBar(j, "Longitudinal section drawing", "Manage Layout"));
  const ShownWindow select = j.WaitForWindow("Select longitudinal layout", 20s);
  ASSERT_TRUE(select) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "Add", select.title, 30s));
  const ShownWindow name = j.WaitForWindow("Layout name", 10s);
  ASSERT_TRUE(name) << j.WindowTitles();
  j.Focus(name);
  j.Type("Plan A");
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("push button", "OK", name.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Layout name", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("added");
  ASSERT_TRUE(j.ClickControl("push button", "OK", select.title, 30s));
  ASSERT_TRUE(j.WaitUntilGone("Select longitudinal layout", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  ExitFromTheMenu(j);
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 20s);
  ASSERT_TRUE(box) << "no question on exit; windows: " << j.WindowTitles();
  j.Screenshot("question");
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("Save changes to"), std::string::npos) << text;
  j.Focus(box);
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace command_journey_test
