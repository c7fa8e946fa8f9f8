// DrainWright started on the hillside project (a trunk over many sheets, three levels of
// tributaries, four-digit levels, laid out in "OUTPROFILE" with the shipped sample format),
// under a file name with a dot in its stem ("hill.v2.hxx"): the normal view, opened from the
// classic menu bar, goes to page 2, which continues the routes of page 1 (the view's Page box),
// and is pictured in English and Japanese; in English Export > DXF writes every
// page, each file's name ends in ".dxf", and the section checker holds every page to the
// project, the running distance going on along the flow path on every sheet, the pipe sizes
// and every span's length among its checks. The designed shipped sample, the format editor's
// sample and the high pass project are exported and held to their projects the same way.
#include <cstdlib>

#include "app/journeys/tests/section_view_steps.h"
#include "test_support/journey.h"
#include "test_support/section_page_check.h"

namespace continuing_pages_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The nearest control of the role right of the label `caption` on its line, in the windows whose
// name holds `windowPart`: the box a caption names.
ShownControl ControlRightOf(Journey& j, const std::string& role, const std::string& caption,
                            const std::string& windowPart = std::string()) {
  const ShownControl label = j.WaitForControl("label", caption, windowPart, 30s);
  ShownControl found;
  if (!label) return found;
  for (const ShownControl& c : j.Controls(windowPart))
    if (c.role == role && c.x >= label.x + label.width &&
        std::abs((c.y + c.height / 2) - (label.y + label.height / 2)) < 12 && (!found || c.x < found.x))
      found = c;
  return found;
}

// The drawing area of the view: the largest panel under the Page box's bar, as wide as the bar.
ShownControl DrawingArea(Journey& j, const std::string& caption) {
  const ShownControl box = ControlRightOf(j, "combo box", caption);
  ShownControl area;
  if (!box) return area;
  for (const ShownControl& c : j.Controls())
    if (c.role == "panel" && c.y >= box.y + box.height && c.x <= box.x && c.x + c.width >= box.x + box.width &&
        (!area || c.width * c.height > area.width * area.height))
      area = c;
  return area;
}

// Zoom (the second item of the view's context menu) and a box drawn from corner to corner over
// the lower left of the page the view fits into its drawing area (the page's height nine tenths
// of the area's, A3 across, in the middle): the band block under the rows on the left of the
// page fills the view.
void ZoomIntoTheBands(Journey& j, const std::string& caption) {
  const ShownControl area = DrawingArea(j, caption);
  ASSERT_TRUE(area) << "no drawing area under the page box; " << j.WindowTitles();
  const ShownWindow screen;
  const double h = area.height * 0.9, w = h * 420.0 / 297.0;
  const double left = area.x + (area.width - w) / 2, top = area.y + (area.height - h) / 2;
  const int cx = area.x + area.width / 2, cy = area.y + area.height / 2;
  j.Focus(j.Largest());
  j.Click(screen, cx, cy);
  j.Keys("Escape");
  j.WaitForQuiet();
  const std::vector<ShownWindow> before = j.Windows();
  j.Click(screen, cx, cy, 3);
  const ShownWindow menu = j.WaitForNewWindow(before, 30s);
  ASSERT_TRUE(menu) << "no context menu; windows: " << j.WindowTitles();
  j.WaitForQuiet();
  j.Keys("Down Down Return");
  ASSERT_TRUE(j.WaitUntilClosed(menu)) << j.WindowTitles();
  j.WaitForQuiet();
  j.Click(screen, static_cast<int>(left + 0.02 * w), static_cast<int>(top + 0.56 * h));
  j.MoveTo(screen, static_cast<int>(left + 0.3 * w), static_cast<int>(top + 0.8 * h));
  j.Click(screen, static_cast<int>(left + 0.44 * w), static_cast<int>(top + 0.99 * h));
  j.WaitForQuiet();
}

TEST(ContinuingPagesJourney, TheNormalViewGoesOnWithTheRunningDistanceOnEverySheetOfTheTrunk) {
  for (const Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string tag = language == Journey::English ? "en" : "ja";
    SCOPED_TRACE(tag);
    const fs::path folder = fs::path(DW_TEST_OUT) / ("continuing-pages-" + tag);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path project = folder / "hill.v2.hxx";
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/hillside/hillside.hxx", project);

    Journey j("DrainWright", {"-classic", project.string()}, language, "continuing-pages-" + tag, {},
              Journey::AccessibilityBus);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    // Longitudinal section drawing > View: F10 opens File, Left four times reaches the section
    // menu, View is its second item.
    j.Focus(j.Largest());
    j.Keys("F10 Left Left Left Left Down Down Return");
    j.WaitForQuiet();
    j.Screenshot("first-page-" + tag);
    // The paging keys: Page Down and Ctrl+Right forward, Page Up and Ctrl+Left back, ending on page 2.
    ASSERT_NO_FATAL_FAILURE(
        dw::test::PageByKeys(j, {{"Page_Down", 2}, {"Page_Down", 3}, {"Page_Up", 2}, {"ctrl+Left", 1}, {"ctrl+Right", 2}}));
    j.Screenshot("continuing-page-" + tag);
    // The continuing rows' band block larger, where its values can be read.
    ASSERT_NO_FATAL_FAILURE(ZoomIntoTheBands(j, language == Journey::English ? "Page:" : "ページ:"));
    j.Screenshot("continuing-page-bands-" + tag);
    if (language == Journey::English) {
      ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
      // The run is done when its last page is written, into the home folder the dialog proposes.
      EXPECT_TRUE(j.WaitForFileWritten(j.Home() / "hill.v2(Hillside) - Longitudinal Section13.dxf",
                                       fs::file_time_type::min(), 120s))
          << j.WindowTitles();
      j.WaitForFilesWritten({j.Home(), j.Home() / "Documents"}, ".dxf", 13, 60s);
      std::vector<fs::path> written;
      for (const fs::path& root : {j.Home(), j.Home() / "Documents"})
        if (fs::exists(root))
          for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename().string().find("Longitudinal Section") != std::string::npos)
              written.push_back(entry.path());
      ASSERT_EQ(written.size(), 13u) << "the thirteen pages of the layout";
      std::vector<std::pair<int, fs::path>> numbered;
      for (const fs::path& page : written) {
        // "hill.v2(Hillside) - Longitudinal Section<n>.dxf": the page number, then the extension.
        EXPECT_EQ(page.extension(), ".dxf") << page;
        const std::string stem = page.stem().string();
        numbered.emplace_back(std::stoi(stem.substr(stem.find_last_not_of("0123456789") + 1)), page);
      }
      const std::string report = dw::test::CheckSectionPages(
          project, "OUTPROFILE", numbered,
          "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes");
      EXPECT_EQ(report.find("chainage  enforced texts compared: 0,"), std::string::npos) << report;
      EXPECT_EQ(report.find("routes    enforced texts compared: 0,"), std::string::npos) << report;
      EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
    }
    // Nothing was changed: the program ends without a question, or No keeps the file as it came.
    EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
  }
}

// The designed shipped sample (under a Japanese file name) and the high pass project (two webs, a
// trunk of 64 spans over many sheets, rows of one span): the normal view's Export > DXF writes
// every page under the names the dialog proposes, each ending in ".dxf", and the checker holds
// every page to the project. The format editor's sample names no format file: the normal view
// asks for one first, in a question over the window; "Set up a longitudinal view format file."
// opens the project's information, where the Sanitary format is picked in the program's own file
// chooser (the shipped format of the format folder), and OK goes on with the view, whose pages
// the checker holds to the project and that format.
TEST(ContinuingPagesJourney, TheExportWritesEveryPageOfTheSampleAndTheGeneratedProjectsAsTheyHoldThem) {
  constexpr const char* kEvery =
      "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes";
  const struct {
    fs::path source;
    const char* name;
    size_t pages;
    bool asksForFormat;  // the project names no format file
  } cases[] = {
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/sample/sample.hxx", "サンプル.hxx", 5, false},
      {fs::path(DW_SOURCE_DIR) / "support/drawsample.hxf", "drawsample.hxf", 2, true},
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/pass/pass.hxx", "pass.hxx", 20, false},
  };
  // The shipped format in the started program's format folder.
  const fs::path shippedFormat = fs::path(Journey::ProgramFolder()).parent_path() / "share/drainwright/form/sample.hxd";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.filename().string());
    const fs::path folder = fs::path(DW_TEST_OUT) / ("export-" + c.source.stem().string());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path project = folder / fs::u8path(c.name);
    fs::copy_file(c.source, project);

    Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "export-" + c.source.stem().string(), {},
              Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    // Longitudinal section drawing > View, as above.
    j.Focus(j.Largest());
    j.Keys("F10 Left Left Left Left Down Down Return");
    j.WaitForQuiet();
    j.Screenshot("view");
    fs::path format;  // the format the checker reads the bands from: the project's own
    if (c.asksForFormat) {
      const ShownWindow question = j.WaitForWindow("Confirm Longitudinal Format File", 30s);
      ASSERT_TRUE(question) << j.WindowTitles();
      EXPECT_EQ(j.Top().id, question.id) << "the question stands under another window: " << j.WindowTitles();
      const ShownControl setUp = j.WaitForControl("push button", "Set up a longitudinal view format file.",
                                                  "Confirm Longitudinal Format File", 30s);
      ASSERT_TRUE(setUp) << "no command to set up the format file in the question";
      j.Click(setUp);
      const ShownWindow info = j.WaitForWindow("Edit Project Information", 30s);
      ASSERT_TRUE(info) << j.WindowTitles();
      // The Sanitary row of the longitudinal formats comes first: the topmost browse button.
      ShownControl browse;
      j.Until([&] {
        for (const ShownControl& control : j.Controls("Edit Project Information"))
          if (control.role == "push button" && control.name == "..." && (!browse || control.y < browse.y))
            browse = control;
        return static_cast<bool>(browse);
      }, "", 30s);
      ASSERT_TRUE(browse) << "no browse button in the project's information";
      j.Click(browse);
      const ShownWindow chooser =
          j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != info.id; }, 30s);
      ASSERT_TRUE(chooser) << "no file chooser for the format; " << j.WindowTitles();
      // The path typed into the chooser's location entry, which its Ctrl+L opens.
      j.WaitForQuiet();
      j.Focus(chooser);
      j.Keys("ctrl+l");
      j.WaitForQuiet();
      j.Type(shippedFormat.string());
      j.WaitForQuiet();
      j.Keys("Return");
      ASSERT_TRUE(j.WaitUntilClosed(chooser)) << j.WindowTitles();
      // The sample's project has no name, and OK waits for one.
      const ShownControl name = ControlRightOf(j, "text", "Project name:", "Edit Project Information");
      ASSERT_TRUE(name) << "no project name box";
      j.Click(name);
      j.Type("drawsample");
      const ShownControl ok = j.WaitForControl("push button", "OK", "Edit Project Information", 30s);
      ASSERT_TRUE(ok) << "no OK in the project's information";
      j.Click(ok);
      ASSERT_TRUE(j.WaitUntilGone("Edit Project Information", 30s)) << j.WindowTitles();
      j.WaitForQuiet();
      j.Screenshot("view-with-the-chosen-format");
      format = shippedFormat;
    }
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
    const std::vector<fs::path> roots = {j.Home(), j.Home() / "Documents"};
    j.WaitForFilesWritten(roots, ".dxf", c.pages, 120s);
    std::vector<fs::path> written;
    for (const fs::path& root : roots)
      if (fs::exists(root))
        for (const auto& entry : fs::directory_iterator(root))
          if (entry.path().filename().string().find("Longitudinal Section") != std::string::npos)
            written.push_back(entry.path());
    ASSERT_EQ(written.size(), c.pages) << j.WindowTitles();
    std::vector<std::pair<int, fs::path>> numbered;
    for (const fs::path& page : written) {
      EXPECT_EQ(page.extension(), ".dxf") << page;
      EXPECT_EQ(page.filename().string().rfind(project.stem().string() + "(", 0), 0u) << page;
      const std::string stem = page.stem().string();
      numbered.emplace_back(std::stoi(stem.substr(stem.find_last_not_of("0123456789") + 1)), page);
    }
    const std::string report = dw::test::CheckSectionPages(project, "OUTPROFILE", numbered, kEvery, format);
    EXPECT_EQ(report.find("values    enforced texts compared: 0,"), std::string::npos) << report;
    EXPECT_EQ(report.find("chainage  enforced texts compared: 0,"), std::string::npos) << report;
    EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
    EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
  }
}

}  // namespace continuing_pages_journey_test
