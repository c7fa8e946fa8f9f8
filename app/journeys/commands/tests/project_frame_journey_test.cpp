// The open project's windows in the started DrainWright (classic look, English), over two projects
// the test writes through the program's own store and writer: a project named on the command
// line opens with no window and no tab of its own in sight; a route grid opened from the toolbar
// and closed by its tab leaves the project open and asks nothing; a changed project replaced
// through File > Open (the real file dialog) is asked about once, and the second project opens as
// quietly; leaving it changed asks once more, and the program (built with the address and leak
// sanitizers) ends normally.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "test_support/journey.h"

#include <filesystem>

#include "app/document/tests/doc_test_support.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace project_frame_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// Points inside the main window (classic look, as it opens on the test's screen): the toolbar's
// Route button and the document area's tab row. The first web is found in the project view by
// the tree's geometry, the menu bar's File > Open and Exit and Longitudinal section drawing >
// Manage Layout by their labels; in "Select longitudinal layout" its Add and OK, and the OK of
// the layout name it asks for.
constexpr int kRouteX = 290, kRouteY = 66;
constexpr int kTabRowY = 152;
using dw::test::outputs::ChooseFromMenuBar;

// A project of two webs named `name` (the main window's title shows it), written as UTF-16
// (data version 16).
fs::path WriteProject(const fs::path& file, const wchar_t* name) {
  CObjectManager store;
  dw::doc::test::BuildTwoWebProject(store, 16, 11);
  store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", name);
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

class ProjectRun {
 public:
  ProjectRun(const fs::path& project, const std::string& label)
      : m_j("DrainWright", {"-classic", project.string()}, Journey::English, label, {}, Journey::AccessibilityBus) {
    m_main = m_j.WaitForMainWindow();
  }
  Journey& J() { return m_j; }
  const ShownWindow& Main() const { return m_main; }

  // Whether the document area, its tab row included, shows nothing but its background.
  bool AreaEmpty(const wxImage& shot) const {
    const int x0 = m_main.x + 260, x1 = m_main.x + 1000;
    const int y0 = m_main.y + kTabRowY - 10, y1 = m_main.y + kTabRowY + 150;
    const unsigned char r = shot.GetRed(x0, y0), g = shot.GetGreen(x0, y0), b = shot.GetBlue(x0, y0);
    for (int y = y0; y <= y1; y += 2) {
      for (int x = x0; x <= x1; x += 2) {
        if (shot.GetRed(x, y) != r || shot.GetGreen(x, y) != g || shot.GetBlue(x, y) != b) return false;
      }
    }
    return true;
  }
  // The screen read again until the document area is (or is not) empty, or the limit passes.
  bool AreaBecomes(bool empty, const std::string& shotName, std::chrono::milliseconds limit = 15s) {
    const bool came = m_j.Until([&] { return AreaEmpty(m_j.Screenshot()) == empty; }, "", limit);
    m_j.Screenshot(shotName);
    return came;
  }
  // A dialog or message box over the main window (not a tooltip), or none within the limit.
  ShownWindow Box(std::chrono::milliseconds limit) {
    return m_j.WaitFor([&](const ShownWindow& w) { return w.id != m_main.id && w.width > 250 && w.height > 90; }, limit);
  }
  // A layout group added through Manage Layout: the project is changed.
  bool AddLayoutGroup(const std::string& name) {
    if (!ChooseFromMenuBar(m_j, "Longitudinal section drawing", "Manage Layout")) return false;
    const ShownWindow select = m_j.WaitForWindow("Select longitudinal layout", 20s);
    if (!select) return false;
    m_j.WaitForQuiet();
    if (!m_j.ClickControl("push button", "Add", select.title, 30s)) return false;
    const ShownWindow named = m_j.WaitForWindow("Layout name", 10s);
    if (!named) return false;
    m_j.Focus(named);
    m_j.Type(name);
    m_j.WaitForQuiet();
    if (!m_j.ClickControl("push button", "OK", named.title, 30s)) return false;
    if (!m_j.WaitUntilGone("Layout name", 10s)) return false;
    m_j.WaitForQuiet();
    if (!m_j.ClickControl("push button", "OK", select.title, 30s)) return false;
    const bool gone = m_j.WaitUntilGone("Select longitudinal layout", 10s);
    m_j.WaitForQuiet();
    return gone;
  }

 private:
  Journey m_j;
  ShownWindow m_main;
};

TEST(ProjectFrameJourney, TheProjectsOwnFrameIsNeverSeenAndItsCloseAsksOnce) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project_frame_files");
  const fs::path first = WriteProject(folder / "first.hxx", L"First plan");
  const fs::path second = WriteProject(folder / "second.hxx", L"Second plan");
  ProjectRun run(first, "project_frame");
  Journey& j = run.J();
  const ShownWindow& main = run.Main();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  // Opened from the command line: the main window alone, its document area empty.
  EXPECT_NE(j.Refresh(main).title.find("First plan"), std::string::npos) << j.Refresh(main).title;
  EXPECT_EQ(j.Windows().size(), 1u) << j.WindowTitles();
  EXPECT_TRUE(run.AreaBecomes(true, "first_opened", 5s)) << "something shows in the document area";

  // A route grid of the first web opens as a tab and closes by its tab's middle button; the
  // project stays open, nothing is asked.
  const dw::test::ShownControl view = dw::test::ProjectViewTree(j, main);
  ASSERT_TRUE(view);
  dw::test::ClickTree(j, dw::test::TreeItem(view, 1, 1));
  j.Click(main, kRouteX, kRouteY);
  ASSERT_TRUE(run.AreaBecomes(false, "route_grid")) << "the route grid did not open; windows: " << j.WindowTitles();
  j.Click(main, 330, kTabRowY, 2);
  EXPECT_TRUE(run.AreaBecomes(true, "route_grid_closed")) << "the route grid stayed";
  j.WaitForQuiet();
  EXPECT_EQ(j.Windows().size(), 1u) << j.WindowTitles();
  EXPECT_NE(j.Refresh(main).title.find("First plan"), std::string::npos) << j.Refresh(main).title;

  // Changed, then replaced through File > Open: one question (No), and the second project opens
  // with nothing of its own in sight.
  ASSERT_TRUE(run.AddLayoutGroup("Plan A")) << j.WindowTitles();
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Open"));
  const ShownWindow dialog = run.Box(20s);
  ASSERT_TRUE(dialog) << "Open showed no file dialog; windows: " << j.WindowTitles();
  ASSERT_TRUE(j.EnterInFileDialog(dialog, second)) << j.WindowTitles();
  const ShownWindow question = run.Box(20s);
  ASSERT_TRUE(question) << "the changed project was not asked about; windows: " << j.WindowTitles();
  const std::string asked = j.MessageBoxText(question);
  EXPECT_NE(asked.find("Save changes to"), std::string::npos) << asked;
  j.Focus(question);
  j.Keys("n");
  ASSERT_TRUE(j.WaitUntilGone(question.title, 10s) || !j.Refresh(question)) << j.WindowTitles();
  j.WaitForQuiet();
  EXPECT_FALSE(run.Box(2s)) << "asked again; windows: " << j.WindowTitles();
  EXPECT_NE(j.Refresh(main).title.find("Second plan"), std::string::npos) << j.Refresh(main).title;
  EXPECT_EQ(j.Windows().size(), 1u) << j.WindowTitles();
  EXPECT_TRUE(run.AreaBecomes(true, "second_opened", 5s)) << "something shows in the document area";
  ASSERT_TRUE(j.Alive()) << j.Stderr();

  // The second project changed, then File > Exit: one question (No), and a normal end.
  ASSERT_TRUE(run.AddLayoutGroup("Plan B")) << j.WindowTitles();
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  const ShownWindow onExit = run.Box(20s);
  ASSERT_TRUE(onExit) << "no question on exit; windows: " << j.WindowTitles();
  const std::string exitText = j.MessageBoxText(onExit);
  EXPECT_NE(exitText.find("Save changes to"), std::string::npos) << exitText;
  j.Focus(onExit);
  j.Keys("n");
  ASSERT_TRUE(j.WaitForExit(30s)) << "the program stayed; windows: " << j.WindowTitles();
  EXPECT_TRUE(j.ExitedNormally()) << "status " << j.Status() << "\n" << j.Stderr();
}

}  // namespace project_frame_journey_test
