// The project explorer of the started DrainWright (classic look, English, 1024 x 768, a copy of
// data/two_webs.hxf): its Find selects the item it finds and says when it searched to the end,
// and after New Project over a changed project it shows the new project. It follows a manhole
// number and a span length typed into their grids and a route deleted in the route tree (its
// Find tells whether a label is there; the span's check mark is read from the screen).
#include "test_support/journey.h"

namespace explorer_find_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window: the explorer's root line, its tree (top and bottom), the
// project view's first web, the toolbar's route button.
constexpr int kExplorerRootX = 96, kExplorerRootY = 368;
constexpr int kExplorerTreeTop = 340, kExplorerTreeBottom = 432;
// Where the tree's rows end on the right: its scroll bar stands beside them from here.
constexpr int kExplorerRowsRight = 226;
// The explorer's second line (the first web) and where its label starts.
constexpr int kExplorerWebY = 390, kExplorerWebLabelX = 110;
constexpr int kFirstWebX = 98, kFirstWebY = 191;
constexpr int kRouteButtonX = 290, kWebInfoButtonX = 225, kButtonY = 66;

bool SelectionBlue(const wxImage& shot, int x, int y) {
  return shot.GetBlue(x, y) > 180 && shot.GetRed(x, y) < 100 && shot.GetGreen(x, y) < 170;
}

class FindRun {
 public:
  FindRun()
      : m_dir(dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/explorer_find_files")),
        m_j("DrainWright", {"-classic", Copy()}, Journey::English, "explorer_find", {},
            Journey::AccessibilityBus) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }
  // The Find dialog's text field ("Search for:"), clicked.
  void ClickFindField(const ShownWindow& find) {
    const dw::test::ShownControl field = m_j.WaitForField("Search for:", find.title, std::chrono::seconds(30));
    ASSERT_TRUE(field) << "the Find dialog shows no search field; " << m_j.WindowTitles();
    m_j.Click(field);
  }

  // The lines of the explorer's tree (main-window y) on which the selection's colour shows
  // wider than an item's icon.
  std::vector<int> SelectedLines(const wxImage& shot) const {
    std::vector<int> lines;
    for (int y = kExplorerTreeTop; y <= kExplorerTreeBottom; ++y) {
      int run = 0;
      for (int x = 4; x < kExplorerRowsRight; ++x) {
        run = SelectionBlue(shot, m_main.x + x, m_main.y + y) ? run + 1 : 0;
        if (run >= 20) {
          lines.push_back(y);
          break;
        }
      }
    }
    return lines;
  }
  // The right end of what is drawn on the explorer's line at `y` right of `fromX` (its label,
  // or the label's selection box): the last pixel that is not the tree's white.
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
  // Polls the screen until `wanted` holds or the limit passes.
  bool ScreenUntil(const std::function<bool(const wxImage&)>& wanted, std::chrono::milliseconds limit) {
    return m_j.Until([&] { return wanted(m_j.Screenshot()); }, "", limit);
  }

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

bool OnRootLine(int y) { return y >= kExplorerRootY - 12 && y <= kExplorerRootY + 12; }

// Find from the explorer's menu on its root: "1-2" (a route of the first web, further down the
// tree) becomes the selection; "zzz" (nothing of the project) is answered by a message box. A
// web renamed in the project view is renamed in the explorer. Then a route number is typed (the project is changed) and Ctrl+N makes a new project, the
// old one not saved: the explorer shows the new project's root, as the project view does.
TEST(ExplorerFindJourney, FindSelectsWhatItFindsAndTheExplorerShowsANewProjectMadeOverAChangedOne) {
  FindRun run;
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles();
  j.WaitForQuiet();
  const std::vector<int> atStart = run.SelectedLines(j.Screenshot("start"));
  ASSERT_FALSE(atStart.empty()) << "nothing selected in the explorer";
  ASSERT_TRUE(std::all_of(atStart.begin(), atStart.end(), OnRootLine)) << "the explorer's root is not the selection";

  // The tip of the item under the pointer goes when the item's context menu opens over it.
  j.MoveTo(run.Main(), kExplorerWebLabelX, kExplorerWebY);
  j.MoveTo(run.Main(), kExplorerWebLabelX + 6, kExplorerWebY);
  ASSERT_TRUE(j.Until([&] { return !j.WindowsOfType("TOOLTIP").empty(); }, "the web's tip", 10s))
      << "no tip over the explorer's web: " << j.WindowTitles();
  j.Click(run.Main(), kExplorerWebLabelX + 6, kExplorerWebY, 3);
  ASSERT_TRUE(j.Until([&] { return !j.WindowsOfType("POPUP_MENU").empty(); }, "the web's menu", 10s))
      << "no context menu: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Screenshot("menu_without_tip");
  EXPECT_TRUE(j.WindowsOfType("TOOLTIP").empty()) << "a tip stays over the context menu";
  j.Keys("Escape");
  EXPECT_TRUE(j.Until([&] { return j.WindowsOfType("POPUP_MENU").empty(); }, "the menu closed", 10s));

  j.Click(run.Main(), kExplorerRootX, kExplorerRootY);
  j.WaitForQuiet();
  j.Click(run.Main(), kExplorerRootX, kExplorerRootY, 3);
  j.WaitForQuiet();
  j.Keys("f");
  const ShownWindow find = j.WaitForWindow("Find", 10s);
  ASSERT_TRUE(find) << j.WindowTitles();
  j.WaitForQuiet();
  run.ClickFindField(find);
  j.Type("1-2");
  ASSERT_TRUE(j.ClickControl("push button", "Find", find.title, 30s));
  EXPECT_TRUE(run.ScreenUntil(
      [&](const wxImage& shot) {
        const std::vector<int> lines = run.SelectedLines(shot);
        return !lines.empty() && std::none_of(lines.begin(), lines.end(), OnRootLine);
      },
      10s))
      << "Find left the selection where it was";
  j.Screenshot("found");
  EXPECT_EQ(j.Windows().size(), 2u) << "a found item was answered with more: " << j.WindowTitles();

  run.ClickFindField(find);
  j.Keys("ctrl+a");
  j.Type("zzz");
  ASSERT_TRUE(j.ClickControl("push button", "Find", find.title, 30s));
  // The program's box says so.
  const ShownWindow end = j.WaitFor(
      [&](const ShownWindow& w) { return w.id != run.Main().id && w.id != find.id && w.title == "DRAIN WRIGHT"; }, 10s);
  ASSERT_TRUE(end) << "searching to the end said nothing: " << j.WindowTitles();
  j.Screenshot("searched_to_end");
  EXPECT_NE(j.MessageBoxText(end).find("Searched to the end."), std::string::npos);
  j.Keys("Return");
  j.Until([&] { return !j.Refresh(end); }, "", 10s);
  EXPECT_FALSE(j.Refresh(end)) << "the box stayed: " << j.WindowTitles();
  ASSERT_TRUE(j.ClickControl("push button", "Cancel", find.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone("Find", 10s)) << j.WindowTitles();

  // The first web renamed through Edit Web Information is renamed in the explorer (its tree
  // scrolled back to the top, where the first web is the second line).
  j.Click(run.Main(), kExplorerRootX, kExplorerRootY);
  j.Keys("Home");
  j.WaitForQuiet();
  const int webBefore = run.LabelEnd(j.Screenshot("web_before"), kExplorerWebLabelX, kExplorerWebY);
  ASSERT_GT(webBefore, kExplorerWebLabelX) << "no label on the explorer's web line";
  j.Click(run.Main(), kFirstWebX, kFirstWebY);
  j.WaitForQuiet();
  j.Click(run.Main(), kWebInfoButtonX, kButtonY);
  const ShownWindow info = j.WaitForWindow("Edit Web Information", 15s);
  ASSERT_TRUE(info) << j.WindowTitles();
  j.WaitForQuiet();
  // Its first field, the web's name, has the focus with its text selected.
  j.Focus(info);
  j.Type("First web, renamed");
  ASSERT_TRUE(j.ClickControl("push button", "OK", info.title, 30s));
  EXPECT_TRUE(j.WaitUntilGone("Edit Web Information", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_NE(j.Refresh(run.Main()).title.find("First web, renamed"), std::string::npos) << j.Refresh(run.Main()).title;
  const int webAfter = run.LabelEnd(j.Screenshot("web_renamed"), kExplorerWebLabelX, kExplorerWebY);
  EXPECT_GE(webAfter - webBefore, 40) << "the explorer kept the web's old name (label ended at " << webBefore
                                      << ", then " << webAfter << ")";

  // A change: route 1 of the first web becomes R9.
  j.Click(run.Main(), kFirstWebX, kFirstWebY);
  j.WaitForQuiet();
  j.Click(run.Main(), kRouteButtonX, kButtonY);
  j.WaitForQuiet();
  j.Keys("Home Right");
  j.Type("R9");
  j.Keys("Return");
  j.WaitForQuiet();
  j.Focus(run.Main());
  j.Keys("ctrl+n");
  const ShownWindow dialog = j.WaitForWindow("New Project", 15s);
  ASSERT_TRUE(dialog) << j.WindowTitles();
  j.WaitForQuiet();
  j.Focus(dialog);
  j.Type("Fresh");
  ASSERT_TRUE(j.ClickControl("push button", "OK", dialog.title, 30s));
  const ShownWindow ask = j.WaitFor([&](const ShownWindow& w) { return w.id != run.Main().id && w.id != dialog.id; }, 15s);
  ASSERT_TRUE(ask) << "the changed project was not asked about: " << j.WindowTitles();
  EXPECT_NE(j.MessageBoxText(ask).find("Save changes to"), std::string::npos);
  j.Keys("n");
  EXPECT_TRUE(j.WaitUntilGone("New Project", 15s)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_NE(j.Refresh(run.Main()).title.find("Fresh"), std::string::npos) << j.Refresh(run.Main()).title;
  const std::vector<int> lines = run.SelectedLines(j.Screenshot("new_project"));
  EXPECT_FALSE(lines.empty()) << "the explorer shows nothing of the new project";
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), OnRootLine)) << "the explorer's selection is not its root";
  EXPECT_TRUE(j.Alive()) << j.Stderr();
}

}  // namespace explorer_find_journey_test

namespace explorer_follow_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using explorer_find_journey_test::FindRun;
namespace fs = std::filesystem;

// Points inside the main window (classic look, 1024 x 768): the data-entry toolbar's web, span
// and manhole buttons; the project view's first web; the explorer's root line and its tree.
constexpr int kButtonY = 66, kWebButtonX = 266, kSpanButtonX = 314, kManholeButtonX = 338;
constexpr int kFirstWebX = 98, kFirstWebY = 191;
constexpr int kRootX = 96, kRootY = 368;
constexpr int kTreeLeft = 4, kTreeRight = 228, kTreeTop = 340, kTreeBottom = 432;
// The grids' columns: the manhole grid's manhole number, the span grid's length.
constexpr int kManholeNumberColumn = 4, kSpanLengthColumn = 5;
// A cell of the span grid's first and second rows; route 1-2 in the route tree of the web view.
constexpr int kGridX = 400, kGridRow1Y = 212, kGridRow2Y = 236;
constexpr int kRouteTreeX = 340, kRouteTreeY = 240;

// What the explorer's Find answers for a text searched from its root: found (the selection left
// the root) or not (the program's "Searched to the end." box, answered).
enum class Found { Yes, No, Neither };

class FollowRun : public FindRun {
 public:
  Found Find(const std::string& text) {
    const std::string shot = "find_" + std::to_string(++m_finds);
    Journey& j = J();
    j.Click(Main(), kRootX, kRootY);
    j.Keys("Home");
    j.WaitForQuiet();
    j.Click(Main(), kRootX, kRootY, 3);
    j.WaitForQuiet();
    j.Keys("f");
    const ShownWindow find = j.WaitForWindow("Find", 10s);
    if (!find) {
      j.Screenshot(shot + "_no_dialog");
      return Found::Neither;
    }
    j.WaitForQuiet();
    j.Focus(find);
    ClickFindField(find);
    j.Keys("ctrl+a");
    j.Type(text);
    j.ClickControl("push button", "Find", find.title, 30s);
    Found answer = Found::Neither;
    const auto deadline = std::chrono::steady_clock::now() + j.StepLimit(10s);
    while (answer == Found::Neither && std::chrono::steady_clock::now() < deadline) {
      const ShownWindow end = j.WaitFor(
          [&](const ShownWindow& w) { return w.id != Main().id && w.id != find.id && w.title == "DRAIN WRIGHT"; }, 300ms);
      if (end) {
        j.Screenshot(shot);
        const bool said = j.MessageBoxText(end).find("Searched to the end.") != std::string::npos;
        j.Keys("Return");
        j.Until([&] { return !j.Refresh(end); }, "", 10s);
        answer = said ? Found::No : Found::Neither;
        break;
      }
      const std::vector<int> lines = SelectedLines(j.Screenshot());
      if (!lines.empty() && std::none_of(lines.begin(), lines.end(), [](int y) { return y >= kRootY - 12 && y <= kRootY + 12; })) {
        j.Screenshot(shot);
        answer = Found::Yes;
      }
    }
    if (answer == Found::Neither) j.Screenshot(shot + "_no_answer");
    j.ClickControl("push button", "Cancel", find.title, 30s);
    j.WaitUntilGone("Find", 10s);
    return answer;
  }
  // The pixels of the explorer's tree in the red of a span's "length is zero" mark.
  int RedMarks(const wxImage& shot) const {
    int count = 0;
    for (int y = kTreeTop; y <= kTreeBottom; ++y) {
      for (int x = kTreeLeft; x <= kTreeRight; ++x) {
        const int px = Main().x + x, py = Main().y + y;
        if (shot.GetRed(px, py) > 190 && shot.GetGreen(px, py) < 70 && shot.GetBlue(px, py) < 70) ++count;
      }
    }
    return count;
  }
  void TypeInto(int col, const std::string& text) {
    std::string keys = "Home";
    for (int c = 0; c < col; ++c) keys += " Right";
    J().Keys(keys);
    J().Type(text);
    J().Keys("Return");
    J().WaitForQuiet();
  }

 private:
  int m_finds = 0;
};

// The explorer follows what is typed into the grids and done in the route tree: a manhole number
// typed into the manhole grid is its manhole's label (Find finds it); a span length typed as -5
// marks the span with the red "length is zero" overlay, and a positive length takes the mark away
// again; a route deleted in the route tree leaves the explorer (Find no longer finds it).
TEST(ExplorerFollowJourney, ManholeNumbersSpanLengthsAndDeletedRoutesShowInTheExplorer) {
  FollowRun run;
  Journey& j = run.J();
  ASSERT_TRUE(run.Main()) << j.WindowTitles();
  j.WaitForQuiet();

  // The first manhole of route 1 (number 1) becomes Q55.
  j.Click(run.Main(), kManholeButtonX, kButtonY);
  j.WaitForQuiet();
  run.TypeInto(kManholeNumberColumn, "Q55");
  EXPECT_EQ(run.Find("Q55"), Found::Yes) << "the explorer does not list the manhole under its new number";

  // The span grid of the first web; span 1 of route 1 chosen in it (from row 2, so that the
  // row changes) is the explorer's selection, in sight.
  j.Click(run.Main(), kFirstWebX, kFirstWebY);
  j.WaitForQuiet();
  j.Click(run.Main(), kSpanButtonX, kButtonY);
  j.WaitForQuiet();
  j.Click(run.Main(), kGridX, kGridRow2Y);
  j.WaitForQuiet();
  j.Click(run.Main(), kGridX, kGridRow1Y);
  j.WaitForQuiet();
  const int before = run.RedMarks(j.Screenshot("span_selected"));
  run.TypeInto(kSpanLengthColumn, "0");
  j.Focus(run.Main());
  // The explorer redraws its mark once the grid has taken the value.
  j.Until([&] { return run.RedMarks(j.Screenshot()) > before + 10; }, "", 10s);
  const int marked = run.RedMarks(j.Screenshot("span_zero"));
  EXPECT_GT(marked, before + 10) << "the explorer does not mark a span whose length was typed as 0";
  run.TypeInto(kSpanLengthColumn, "53.5");
  j.Focus(run.Main());
  j.WaitForQuiet();
  EXPECT_LE(run.RedMarks(j.Screenshot("span_positive")), before) << "the explorer kept the mark of a span now 53.5 long";

  // Route 1-2 of the first web deleted in its route tree.
  ASSERT_EQ(run.Find("1-2"), Found::Yes) << "the fixture's route 1-2 is not in the explorer";
  j.Click(run.Main(), kFirstWebX, kFirstWebY);
  j.WaitForQuiet();
  j.Click(run.Main(), kWebButtonX, kButtonY);
  j.WaitForQuiet();
  j.Click(run.Main(), kRouteTreeX, kRouteTreeY);
  j.WaitForQuiet();
  j.Screenshot("route_tree");
  j.Keys("Delete");
  // Delete Route asks first; Yes, by its button's key.
  const ShownWindow question =
      j.WaitFor([&](const ShownWindow& w) { return w.id != run.Main().id && w.width > 250 && w.height > 60; }, 10s);
  ASSERT_TRUE(question) << "Delete Route did not ask; windows: " << j.WindowTitles();
  j.Focus(question);
  j.Keys("y");
  EXPECT_TRUE(j.WaitUntilGone(question.title, 10s) || !j.Refresh(question));
  j.WaitForQuiet();
  j.Screenshot("route_deleted");
  const Found gone = run.Find("1-2");
  EXPECT_EQ(gone, Found::No) << "the explorer still lists the deleted route (" << static_cast<int>(gone) << ")";
  EXPECT_TRUE(j.Alive()) << j.Stderr();
}

}  // namespace explorer_follow_journey_test
