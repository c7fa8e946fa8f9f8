// The properties pane of the started DrainWright (classic look, 1024 x 768), on copies of the
// two-web project in both encodings and both languages: a click into the pane shows the object
// chosen in the project explorer, the explorer follows what is typed into the route and span
// grids, and a pane dragged wider by its dock's sash shows its names whole. What the panes show
// is read from the screen.
#include "test_support/journey.h"

namespace properties_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window: the explorer's root and its route 1 of the first web (the
// tree opens expanded: project, web, route, span ...), a row of the properties pane, and the
// pane's rows (left, top, right, bottom) as the frame lays them out.
constexpr int kRootX = 96, kRootY = 368, kRouteX = 84;
constexpr int kPaneRowX = 100, kPaneRowY = 530;
constexpr int kPaneLeft = 4, kPaneTop = 490, kPaneRight = 226, kPaneBottom = 570;
// The project view's first web, the toolbar's route button.
constexpr int kFirstWebX = 98, kFirstWebY = 191, kRouteButtonX = 290, kSpanButtonX = 314, kRouteButtonY = 66;
// The explorer's tree (left, top, right, bottom); the span grid's length column.
constexpr int kTreeLeft = 4, kTreeTop = 340, kTreeRight = 228, kTreeBottom = 450;
constexpr int kSpanLengthColumn = 5;
// The sash right of the left panes, and where it is dragged to (a pane some 560 pixels wide,
// in which every name of every set fits).
constexpr int kSashX = 243, kSashY = 420, kWideSashX = 575;

struct PaneCase {
  const char* fixture;
  Journey::Language language;
  const char* label;
  int routeY;  // the explorer's line of route 1 (the lines of the Japanese font are narrower)
};
constexpr PaneCase kRuns[] = {
    {"two_webs.hxf", Journey::English, "cp932_en", 414},
    {"two_webs.hxx", Journey::Japanese, "utf16_ja", 405},
};

class PaneRun {
 public:
  explicit PaneRun(const PaneCase& run)
      : m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + run.label + "_files")),
        m_j("DrainWright", {"-classic", Copy(run.fixture)}, run.language, run.label) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }

  // The pane's rows as drawn, one grey level a pixel, in the rectangle (main-window points).
  std::vector<int> Picture(const wxImage& shot, int right = kPaneRight) const {
    std::vector<int> pixels;
    for (int y = kPaneTop; y <= kPaneBottom; ++y)
      for (int x = kPaneLeft; x <= right; ++x) pixels.push_back(Grey(shot, x, y));
    return pixels;
  }
  // Whether text is drawn on the pane's rows.
  bool Shows(const wxImage& shot, int right = kPaneRight) const {
    for (int y = kPaneTop; y <= kPaneBottom; ++y)
      for (int x = kPaneLeft; x <= right; ++x)
        if (Grey(shot, x, y) < 128) return true;
    return false;
  }
  int Grey(const wxImage& shot, int x, int y) const {
    const int px = m_main.x + x, py = m_main.y + y;
    return (shot.GetRed(px, py) + shot.GetGreen(px, py) + shot.GetBlue(px, py)) / 3;
  }
  // The x of the line between the name and value columns: the column of the pane's rows that is
  // the grid's line grey on (nearly) every row; 0 when there is none.
  int NameColumnEdge(const wxImage& shot, int right) const {
    int best = 0, bestCount = 0;
    for (int x = kPaneLeft + 20; x < right - 12; ++x) {
      int count = 0;
      for (int y = kPaneTop; y <= kPaneBottom; ++y) {
        const int grey = Grey(shot, x, y);
        if (grey > 150 && grey < 245) ++count;
      }
      if (count > bestCount) best = x, bestCount = count;
    }
    return bestCount * 10 >= (kPaneBottom - kPaneTop + 1) * 9 ? best : 0;
  }
  // The right end of what is drawn on the explorer's line at `y` right of `fromX` (its label,
  // or the label's selection box): the last pixel that is not the tree's white.
  int LabelEnd(const wxImage& shot, int fromX, int y) const {
    int end = -1;
    for (int row = y - 5; row <= y + 5; ++row)
      for (int x = fromX; x < kPaneRight; ++x)
        if (Grey(shot, x, row) < 240) end = std::max(end, x);
    return end;
  }
  // The pixels of the explorer's tree in the red of a span's "length is zero" mark.
  int RedMarks(const wxImage& shot) const {
    int count = 0;
    for (int y = kTreeTop; y <= kTreeBottom; ++y) {
      for (int x = kTreeLeft; x <= kTreeRight; ++x) {
        const int px = m_main.x + x, py = m_main.y + y;
        if (shot.GetRed(px, py) > 190 && shot.GetGreen(px, py) < 70 && shot.GetBlue(px, py) < 70) ++count;
      }
    }
    return count;
  }
  // The current cell's text (the grid's Ctrl+C), read again until it shows `want` or the
  // limit passes; the last text read.
  std::string CellOnceItShows(const std::string& want, std::chrono::milliseconds limit = 10s) {
    std::string text;
    m_j.Until(
        [&] {
          text = m_j.CopiedText(2s);
          while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t')) text.pop_back();
          return text == want;
        },
        "", limit);
    return text;
  }
  // Chooses the explorer's item at the point (then `keys` in its tree), clicks into the
  // properties pane and waits until the pane's picture settles; the picture.
  std::vector<int> ChooseAndClickThePane(int x, int y, const std::string& keys, const std::string& shot) {
    m_j.Click(m_main, x, y);
    m_j.WaitForQuiet();
    if (!keys.empty()) {
      m_j.Keys(keys);
      m_j.WaitForQuiet();
    }
    m_j.Click(m_main, kPaneRowX, kPaneRowY);
    m_j.MoveTo(m_main, 600, 300);
    m_j.WaitForQuiet();
    return Picture(m_j.Screenshot(shot));
  }

 private:
  std::string Copy(const char* fixture) {
    const fs::path project = m_dir / fixture;
    fs::copy_file(fs::path(DW_TEST_DATA) / fixture, project, fs::copy_options::overwrite_existing);
    return project.string();
  }
  fs::path m_dir;
  Journey m_j;
  ShownWindow m_main;
};

bool Empty(const std::vector<int>& picture) {
  return std::none_of(picture.begin(), picture.end(), [](int grey) { return grey < 128; });
}

// The pane starts empty; a click into it shows the set of what the explorer has chosen: route
// 1, its first span, the project (three different pictures); a second click into the pane
// changes nothing. The explorer follows a route number typed into the route grid and a span
// length typed into the span grid. The left panes' sash dragged to the right makes the pane
// wider, and its name column follows to the width of the widest name.
TEST(PropertiesJourney, AClickIntoThePaneShowsTheExplorersChoiceAndAWiderPaneItsNamesWhole) {
  for (const PaneCase& r : kRuns) {
    SCOPED_TRACE(r.label);
    PaneRun run(r);
    Journey& j = run.J();
    ASSERT_TRUE(run.Main()) << j.WindowTitles();
    j.WaitForQuiet();
    ASSERT_TRUE(Empty(run.Picture(j.Screenshot("start")))) << "the properties pane was not empty";

    const std::vector<int> route = run.ChooseAndClickThePane(kRouteX, r.routeY, "", "route");
    EXPECT_FALSE(Empty(route)) << "a click into the pane did not show the route chosen in the explorer";
    const std::vector<int> span = run.ChooseAndClickThePane(kRouteX, r.routeY, "Down", "span");
    EXPECT_FALSE(Empty(span)) << "a click into the pane did not show the span chosen in the explorer";
    EXPECT_TRUE(span != route) << "the pane shows the same after the span was chosen as for its route";
    const std::vector<int> project = run.ChooseAndClickThePane(kRootX, kRootY, "", "project");
    EXPECT_FALSE(Empty(project)) << "a click into the pane did not show the project";
    EXPECT_TRUE(project != route) << "the project shows as its route did";
    EXPECT_TRUE(project != span) << "the project shows as its span did";
    // The pane has the keys now: a click on its first name row again shows the same set.
    j.Click(run.Main(), kPaneRowX, kPaneRowY);
    j.MoveTo(run.Main(), 600, 300);
    j.WaitForQuiet();
    const wxImage again = j.Screenshot("project_again");
    EXPECT_TRUE(run.Picture(again) == project) << "a second click changed the pane";
    const int narrowColumn = run.NameColumnEdge(again, kPaneRight);
    ASSERT_GT(narrowColumn, 0) << "no name column edge in the pane";

    // The explorer follows the route grid in this encoding: route 1 of the first web renumbered
    // R7777 there is relabelled on the explorer's line (four characters wider).
    j.Click(run.Main(), kFirstWebX, kFirstWebY);
    j.WaitForQuiet();
    const int labelBefore = run.LabelEnd(j.Screenshot("route_label"), kRouteX, r.routeY);
    ASSERT_GT(labelBefore, kRouteX) << "no label on the explorer's route line";
    j.Click(run.Main(), kRouteButtonX, kRouteButtonY);
    j.WaitForQuiet();
    j.Keys("Home Right");
    j.Type("R7777");
    j.Keys("Return");
    j.MoveTo(run.Main(), 800, 300);
    j.WaitForQuiet();
    const int labelAfter = run.LabelEnd(j.Screenshot("route_renumbered"), kRouteX, r.routeY);
    EXPECT_GE(labelAfter - labelBefore, 20) << "the explorer kept the old route number (label ends at " << labelBefore
                                            << ", then " << labelAfter << ")";

    // And the span grid: span 1 of route R7777 typed as 0 long is marked red in the explorer (a
    // length not above zero, stored as typed), typed as 41 again the mark goes.
    j.Click(run.Main(), kSpanButtonX, kRouteButtonY);
    j.WaitForQuiet();
    std::string toLength = "Home";
    for (int c = 0; c < kSpanLengthColumn; ++c) toLength += " Right";
    j.Keys(toLength);
    ASSERT_EQ(run.CellOnceItShows("41.0000"), "41.0000") << "the span grid did not open on span 1";
    const int marksBefore = run.RedMarks(j.Screenshot("span_grid"));
    j.Type("0");
    j.Keys("Return");
    j.MoveTo(run.Main(), 800, 300);
    // The explorer redraws its mark once the grid has taken the value.
    j.Until([&] { return run.RedMarks(j.Screenshot()) > marksBefore + 10; }, "", 10s);
    EXPECT_GT(run.RedMarks(j.Screenshot("span_zero")), marksBefore + 10)
        << "the explorer does not mark a span whose length was typed as 0";
    j.Keys("Left");
    j.Type("41");
    j.Keys("Return");
    j.WaitForQuiet();
    EXPECT_LE(run.RedMarks(j.Screenshot("span_positive")), marksBefore) << "the explorer kept the mark of a span 41 long";

    // The project chosen again, the pane dragged wider and clicked into.
    j.Click(run.Main(), kRootX, kRootY);
    j.WaitForQuiet();
    j.Drag(run.Main(), kSashX, kSashY, kWideSashX, kSashY);
    j.Click(run.Main(), kPaneRowX, kPaneRowY);
    j.MoveTo(run.Main(), 800, 300);
    j.WaitForQuiet();
    const wxImage wide = j.Screenshot("wide");
    EXPECT_TRUE(run.Shows(wide, kWideSashX - 20)) << "the pane did not follow the sash";
    const int wideColumn = run.NameColumnEdge(wide, kWideSashX - 20);
    EXPECT_GT(wideColumn, narrowColumn + 50) << "the name column did not follow the wider pane (" << narrowColumn
                                             << ", then " << wideColumn << ")";
    // Down the project's names, three rows at a time: the pictures show them whole (the long
    // ones of the flow report's files among them).
    for (int step = 1; step <= 3; ++step) {
      j.Keys("Down Down Down");
      j.WaitForQuiet();
      j.Screenshot("wide_" + std::to_string(step));
    }
    EXPECT_TRUE(j.Alive()) << j.Stderr();
  }
}

}  // namespace properties_journey_test
