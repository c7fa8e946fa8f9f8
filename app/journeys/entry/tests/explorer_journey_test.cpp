// The project explorer of the started DrainWright follows what is typed into the data grids
// (a copy of data/two_webs.hxf, classic look, 1024 x 768): its labels are measured on the
// screen, as drawn.
#include "test_support/journey.h"

namespace explorer_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window: the data-entry toolbar's route button; where the
// label of the explorer's third line starts and the line's middle.
constexpr int kRouteButtonX = 290, kButtonY = 66;
constexpr int kRouteLabelX = 84, kRouteLineY = 414;
// The middle of the message pane's first line; the properties pane's rows, top and bottom.
constexpr int kMessageLineY = 620;
constexpr int kPropertiesTop = 490, kPropertiesBottom = 570;
constexpr int kExplorerRootX = 96, kExplorerRootY = 368;
// The explorer's list of display modes and its tree's lines (top and bottom).
constexpr int kModeListX = 120, kModeListY = 295;
constexpr int kExplorerTreeTop = 340, kExplorerTreeBottom = 432;
// Where the tree's rows end on the right: its scroll bar stands beside them from here.
constexpr int kExplorerRowsRight = 226;
// The project tree's second web.
constexpr int kSecondWebX = 98, kSecondWebY = 214;
// The route tree of the web view: its first route's line.
constexpr int kWebButtonX = 266, kRouteTreeRouteX = 300, kRouteTreeRouteY = 200;

class ExplorerRun {
 public:
  ExplorerRun()
      : m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/explorer_files")),
        m_j("DrainWright", {"-classic", Copy()}, Journey::English, "explorer") {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }

  // Types `text` over the cell of column `col` in the current row of the active grid.
  void TypeInto(int col, const std::string& text) {
    std::string keys = "Home";
    for (int c = 0; c < col; ++c) keys += " Right";
    m_j.Keys(keys);
    m_j.Type(text);
    m_j.Keys("Return");
    m_j.WaitForQuiet();
  }
  // The right end of what is drawn on the explorer's line at `y` (its label, or the label's
  // selection box), right of `fromX`: the last pixel that is not the tree's white.
  int LabelEnd(const wxImage& shot, int fromX, int y) const {
    int end = -1;
    for (int row = y - 5; row <= y + 5; ++row) {
      for (int x = fromX; x < kExplorerRowsRight; ++x) {
        const int px = m_main.x + x, py = m_main.y + row;
        if (shot.GetRed(px, py) < 240 || shot.GetGreen(px, py) < 240 || shot.GetBlue(px, py) < 240) end = std::max(end, x);
      }
    }
    return end;
  }

  // The current cell's text (the grid's Ctrl+C).
  std::string Cell() {
    m_j.ClearClipboard();
    m_j.Keys("ctrl+c");
    m_j.WaitForQuiet();
    std::string text = m_j.Clipboard();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
    return text;
  }
  // Whether anything dark is drawn in the rectangle (text on a pane's white).
  bool DarkIn(const wxImage& shot, int left, int top, int right, int bottom) const {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (shot.GetRed(m_main.x + x, m_main.y + y) < 128) return true;
      }
    }
    return false;
  }
  // Whether the message pane's first line shows text.
  bool MessageLineShown(const wxImage& shot) const {
    return DarkIn(shot, 8, kMessageLineY - 7, 600, kMessageLineY + 7);
  }
  // The width of the selection's box in the explorer's tree (the selected item's label on the
  // selection colour): the widest run of that blue on one line of the tree.
  int SelectionWidth(const wxImage& shot) const {
    int widest = 0;
    for (int y = kExplorerTreeTop; y <= kExplorerTreeBottom; ++y) {
      int run = 0;
      for (int x = 4; x < kExplorerRowsRight; ++x) {
        const int px = m_main.x + x, py = m_main.y + y;
        const bool blue = shot.GetBlue(px, py) > 180 && shot.GetRed(px, py) < 100 && shot.GetGreen(px, py) < 170;
        run = blue ? run + 1 : 0;
        widest = std::max(widest, run);
      }
    }
    return widest;
  }
  // Whether the properties pane (below its caption) shows anything.
  bool PropertiesShown(const wxImage& shot) const { return DarkIn(shot, 4, kPropertiesTop, 226, kPropertiesBottom); }

 private:
  std::string Copy() {
    const fs::path project = m_dir / "two_webs.hxf";
    fs::copy_file(fs::path(DW_TEST_DATA) / "two_webs.hxf", project, fs::copy_options::overwrite_existing);
    return project.string();
  }
  fs::path m_dir;
  Journey m_j;
  ShownWindow m_main;
};

// The explorer's third line is route 1 of the first web (project, web, route; the tree opens
// expanded): the route number typed over in the route grid becomes its label at once; a number
// the web has already is refused with a message; the explorer's Property command fills the
// properties pane. Ctrl+N then starts a new project.
TEST(ExplorerJourney, ARouteNumberTypedIntoTheRouteGridRelabelsTheExplorerAndCtrlNStartsANewProject) {
  ExplorerRun run;
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles();
  j.WaitForQuiet();
  const int before = run.LabelEnd(j.Screenshot("before"), kRouteLabelX, kRouteLineY);
  ASSERT_GT(before, kRouteLabelX) << "no label on the explorer's route line";

  j.Click(run.Main(), kRouteButtonX, kButtonY);
  j.WaitForQuiet();
  run.TypeInto(1, "R7777");
  const int after = run.LabelEnd(j.Screenshot("renamed"), kRouteLabelX, kRouteLineY);
  // "1" became "R7777": four characters more, each some pixels wide.
  EXPECT_GE(after - before, 20) << "the explorer kept the old route number (label ends at " << before << ", then "
                                << after << ")";
  EXPECT_TRUE(j.Alive()) << j.Stderr();

  // A route number the web has already is refused: the message pane says why and the cell keeps
  // the number it had.
  ASSERT_FALSE(run.MessageLineShown(j.Screenshot("messages_before"))) << "the message pane was not empty";
  run.TypeInto(1, "1-1");
  j.Keys("Escape Home Right");
  EXPECT_EQ(run.Cell(), "R7777");
  EXPECT_TRUE(run.MessageLineShown(j.Screenshot("refused"))) << "a refused route number left no message";

  // The properties pane follows what the explorer shows chosen (the route the grid stands on)
  // without a click into it; the explorer's Property command on the project then shows the
  // project's groups there.
  EXPECT_TRUE(run.PropertiesShown(j.Screenshot("followed"))) << "the properties pane stayed empty while the explorer chose";
  j.Click(run.Main(), kExplorerRootX, kExplorerRootY);
  j.WaitForQuiet();
  j.Click(run.Main(), kExplorerRootX, kExplorerRootY, 3);
  j.WaitForQuiet();
  j.Keys("p");
  // The pointer away from the tree, so that no tooltip of it covers the pane.
  j.Focus(run.Main());
  j.WaitForQuiet();
  EXPECT_TRUE(run.PropertiesShown(j.Screenshot("properties"))) << "the properties pane stayed empty";

  // Ctrl+N is New Project: its dialog comes first (the open project is asked to close only on
  // its OK); Escape cancels it and the project stays.
  j.Focus(run.Main());
  j.Keys("Escape ctrl+n");
  const ShownWindow dialog = j.WaitForWindow("New Project", 15s);
  ASSERT_TRUE(dialog) << "Ctrl+N did nothing; windows: " << j.WindowTitles();
  j.Screenshot("new_project");
  j.Focus(dialog);
  j.Keys("Escape");
  EXPECT_TRUE(j.WaitUntilGone("New Project", 10s)) << j.WindowTitles();
  EXPECT_NE(j.Refresh(run.Main()).title.find("二処理区の計画"), std::string::npos) << j.Refresh(run.Main()).title;
  EXPECT_TRUE(j.Alive()) << j.Stderr();
}

// A route made in the route tree of the second web (Insert on its route A1 makes route "1"
// flowing into A1) is listed by the explorer at once, showing routes only: the tree's last line
// (End) is then the new route "1" where it was A2 before.
TEST(ExplorerJourney, ARouteMadeInTheRouteTreeIsListedByTheExplorer) {
  ExplorerRun run;
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles();
  j.WaitForQuiet();
  // The second web in the project tree; "Show Route", the explorer's third display mode.
  j.Click(run.Main(), kSecondWebX, kSecondWebY);
  j.WaitForQuiet();
  j.Click(run.Main(), kModeListX, kModeListY);
  j.WaitForQuiet();
  j.Keys("Down Down Return");
  j.WaitForQuiet();
  const auto lastLine = [&](const std::string& shot) {
    j.Click(run.Main(), kExplorerRootX, kExplorerRootY);
    j.WaitForQuiet();
    j.Keys("End");
    j.Focus(run.Main());
    j.WaitForQuiet();
    return run.SelectionWidth(j.Screenshot(shot));
  };
  const int before = lastLine("before");
  ASSERT_GT(before, 0) << "nothing selected on the explorer's last line";

  j.Click(run.Main(), kWebButtonX, kButtonY);
  j.WaitForQuiet();
  j.Click(run.Main(), kRouteTreeRouteX, kRouteTreeRouteY, 3);
  j.WaitForQuiet();
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Keys("Insert");
  j.WaitForQuiet();
  j.Screenshot("route_made");
  const int after = lastLine("after");
  // "1" is the narrower label.
  EXPECT_LT(after, before) << "the explorer's last line is not the new route";
  EXPECT_TRUE(j.Alive()) << j.Stderr();
}

}  // namespace explorer_journey_test
