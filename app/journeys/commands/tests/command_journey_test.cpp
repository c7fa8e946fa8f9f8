// Commands of the started DrainWright (classic look, English) on a project the test writes
// through the program's own store and writer: Longitudinal design > Parameters opens the hub,
// each of its five web setting buttons opens its dialog, and the drop-pipe settings' "Initial
// Value..." opens the initial value settings; every dialog goes on its Cancel (Escape).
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

// Points inside the hub's window (English, as it opens on the test's screen): the column of its
// buttons and the rows of the buttons the test presses.
constexpr int kHubButtonX = 159;
struct HubButton {
  int y;
  const char* opens;
};
constexpr HubButton kWebButtons[] = {{95, "Web Allowable Settings"},
                                     {183, "Determine the Pipe Section Order"},
                                     {227, "Bottom Level Settings"},
                                     {315, "Main line Auto Settings"},
                                     {491, "Other Settings"}};
constexpr int kDropPipeY = 447;
// "Initial Value..." inside the drop-pipe settings.
constexpr int kInitialValueX = 525, kInitialValueY = 103;

// The dialog named `title` over everything else, answered by Escape (its Cancel); false when it
// did not come or did not go.
bool OpensAndCancels(Journey& j, const char* title) {
  const ShownWindow shown = j.WaitForWindow(title, 20s);
  if (!shown) return false;
  Journey::Settle(500ms);
  j.Focus(shown);
  j.Keys("Escape");
  return j.WaitUntilGone(title, 20s);
}

TEST(CommandJourney, TheDesignParameterHubsWebButtonsAndInitialValueOpenTheirDialogs) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/hub_files");
  const fs::path project = WriteProject(folder);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "hub");
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  Journey::Settle(2000ms);
  // Longitudinal design > Parameters.
  j.Click(main, 334, 12);
  Journey::Settle(1000ms);
  j.Keys("Down Down Down Return");
  ShownWindow hub = j.WaitForWindow("Longitudinal Parameters", 20s);
  ASSERT_TRUE(hub) << j.WindowTitles();
  Journey::Settle(1000ms);
  j.Screenshot("hub");
  for (const HubButton& b : kWebButtons) {
    SCOPED_TRACE(b.opens);
    hub = j.Refresh(hub);
    ASSERT_TRUE(hub) << j.WindowTitles();
    j.Click(hub, kHubButtonX, b.y);
    EXPECT_TRUE(OpensAndCancels(j, b.opens)) << j.WindowTitles();
  }
  // Drop pipe... then its Initial Value... (the dialog's own button).
  j.Click(j.Refresh(hub), kHubButtonX, kDropPipeY);
  const ShownWindow drop = j.WaitForWindow("Drop pipe settings", 20s);
  ASSERT_TRUE(drop) << j.WindowTitles();
  Journey::Settle(1000ms);
  j.Screenshot("drop_pipe");
  j.Click(drop, kInitialValueX, kInitialValueY);
  const ShownWindow values = j.WaitForWindow("Initial Value Settings", 20s);
  ASSERT_TRUE(values) << "Initial Value... opened nothing; windows: " << j.WindowTitles();
  Journey::Settle(1000ms);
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

}  // namespace command_journey_test
