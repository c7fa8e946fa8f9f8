// The web view's route tree in the started DrainWright (classic look, English), on a project the
// test writes through the program's own store and writer: Input data > Web opens the tree of web
// "W"; routes dragged with the mouse: onto their own upstream branch nothing happens, onto another
// route a plain drop moves them there; leaving the program then asks whether to save, and the
// saved file shows the new connection.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/journey.h"

#include <filesystem>

#include "app/document/tests/doc_test_support.h"
#include "app/document/tests/network_fixture.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace web_tree_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

struct Routes {
  int32_t trunk = 0, two = 0, three = 0, four = 0;
};

// Web "W": routes 1 <- 2 and 1 <- 3 <- 4, written as UTF-16 (data version 16).
fs::path WriteProject(const fs::path& folder, Routes& routes) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  dw::doc::test::CNetworkBuilder net(store);
  const int32_t web = net.Web(L"W");
  routes.trunk = net.Route(web, L"1", {10, 10});
  routes.two = net.Route(web, L"2", {5}, routes.trunk, L"1");
  routes.three = net.Route(web, L"3", {5, 7}, routes.trunk, L"1");
  routes.four = net.Route(web, L"4", {5}, routes.three, L"3");
  const fs::path file = folder / "tree.hxx";
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

// Points inside the main window (classic look, English, as it opens on the test's screen): web
// "W" in the project view; in the web view's tree the items of routes 2, 3 and 4. The menu bar's
// Input data > Web and File > Exit are found by their labels on the accessibility bus.
constexpr int kProjectWebX = 74, kProjectWebY = 213;
constexpr int kRouteX = 315, kRouteTwoY = 221, kRouteThreeY = 242, kRouteFourX = 329, kRouteFourY = 263;
using dw::test::outputs::ChooseFromMenuBar;

// The stored value of an XPath over the saved project (xmllint), without its line end.
std::string Saved(const fs::path& file, const std::string& xpath) {
  std::string value = Journey::Run("xmllint --xpath '" + xpath + "' '" + file.string() + "' 2>&1");
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

// In the started program the web view's tree follows the mouse: a drag first selects the route
// it takes (the tab names it), a drop onto a route of the dragged route's own upstream branch is
// refused, and a plain drop onto another route moves the route there (a move, not a copy). The
// project is then modified: Exit asks, Yes saves, and the saved file connects route 4 to route 2
// while route 3 still flows into route 1.
TEST(WebTreeJourney, ARouteDraggedOntoAnotherRouteMovesThereAndIsSaved) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/web_tree_files");
  Routes routes;
  const fs::path project = WriteProject(folder, routes);
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "drag", {}, Journey::AccessibilityBus);
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // Web "W" in the project view, then Input data > Web.
  j.Click(main, kProjectWebX, kProjectWebY);
  j.WaitForQuiet();
  ASSERT_TRUE(ChooseFromMenuBar(j, "Input data", "Web"));
  j.Screenshot("web");
  j.Click(main, kRouteFourX, kRouteFourY);
  j.WaitForQuiet();
  j.Screenshot("route_four");
  // Route 3 onto route 4, which flows into it: the drag selects route 3; the drop is refused.
  j.Drag(main, kRouteX, kRouteThreeY, kRouteFourX, kRouteFourY, 12, [&] { j.Screenshot("over_own_branch"); });
  j.WaitForQuiet();
  // Route 4 onto route 2, without a key: a move.
  j.Drag(main, kRouteFourX, kRouteFourY, kRouteX, kRouteTwoY, 12, [&] { j.Screenshot("over_route_two"); });
  j.WaitForQuiet();
  j.Screenshot("moved");
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 20s);
  ASSERT_TRUE(box) << "the drop left the project unmodified; windows: " << j.WindowTitles();
  const std::string text = j.MessageBoxText(box);
  EXPECT_NE(text.find("Save changes to"), std::string::npos) << text;
  j.Focus(box);
  j.Keys("y");
  ASSERT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  // Routes of web "W" by their number.
  const auto route = [](const char* number) {
    return std::string("//route[@webid=//web[webname/@contents=\"W\"]/@id and routenum/@contents=\"") + number + "\"]";
  };
  EXPECT_EQ(Saved(project, "string(" + route("4") + "/connectnum/@contents)"), "2");
  EXPECT_EQ(Saved(project, "string(" + route("4") + "/@connectid)"), Saved(project, "string(" + route("2") + "/@id)"));
  EXPECT_EQ(Saved(project, "string(" + route("3") + "/connectnum/@contents)"), "1");
  EXPECT_EQ(Saved(project, "count(//route[@webid=//web[webname/@contents=\"W\"]/@id])"), "4") << "a copy was made";
}

}  // namespace web_tree_journey_test
