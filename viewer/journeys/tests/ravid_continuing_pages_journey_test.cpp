// Ravid on the shipped projects and on a route that fills many sheets:
//  - the quick check (/q) of the shipped sample, not designed yet, and of the format editor's
//    designed sample, which names no active web, draws a page with no message over it;
//  - a message the quick check gives (a span whose section the catalogue does not know) stands
//    over the main window, and its OK button takes it away;
//  - the hillside project (a trunk over many sheets, three levels of tributaries, four-digit
//    levels): File > Output > DXF writes every page, and the section checker holds each to the
//    project, the running distance going on along the flow path on every sheet among its
//    checks; the continuing page 2 is shown (Ctrl+Right) and pictured in English and Japanese;
//  - the designed shipped sample, the format editor's sample and the high pass project: every
//    page written as DXF and held to the project the same way;
//  - the two-web project: the status bar's web pane follows the page shown across the webs;
//  - the quick check draws with the check format of the person's own folder (the one the main
//    program filled at its first start, which the format editor edits and the main program
//    draws with): a band title typed in the format editor and saved there is on the page Ravid
//    writes.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "test_support/journey.h"
#include "test_support/section_page_check.h"
#include "viewer/journeys/tests/ravid_steps.h"
#include "test_support/layouter_steps.h"

namespace ravid_continuing_pages_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The dark pixels of the window's area of the screen: the lines and texts of a drawn page.
long DarkPixels(const wxImage& screen, const ShownWindow& w) {
  long dark = 0;
  for (int y = std::max(0, w.y); y < std::min(screen.GetHeight(), w.y + w.height); ++y)
    for (int x = std::max(0, w.x); x < std::min(screen.GetWidth(), w.x + w.width); ++x)
      if (screen.GetRed(x, y) + screen.GetGreen(x, y) + screen.GetBlue(x, y) < 3 * 100) ++dark;
  return dark;
}

TEST(RavidContinuingPagesJourney, TheQuickCheckOfTheShippedProjectsDrawsAPageAndItsMessagesStandOverTheWindow) {
  long empty = 0;
  {
    Journey j("Ravid", {}, Journey::English, "quick-empty");
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    empty = DarkPixels(j.Screenshot("empty"), j.Refresh(main));
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
  const fs::path support = fs::path(DW_SOURCE_DIR) / "support";
  for (const fs::path& source : {support / "sample" / "sample.hxx", support / "drawsample.hxf"}) {
    SCOPED_TRACE(source.filename().string());
    const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-quick-" + source.stem().string());
    fs::copy_file(source, folder / source.filename(), fs::copy_options::overwrite_existing);
    Journey j("Ravid", {"/q", (folder / source.filename()).string()}, Journey::English, "quick-" + source.stem().string());
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    // The page is drawn once the window holds it and the program waits; no box comes over it
    // meanwhile.
    j.WaitForQuiet();
    EXPECT_EQ(j.Top().id, j.Largest().id) << "a window over the main one: " << j.WindowTitles();
    main = j.Refresh(main);
    const long drawn = DarkPixels(j.Screenshot("page"), main);
    EXPECT_GT(drawn, 3 * empty + 5000) << "the page is not drawn (see " << (j.Dir() / "page.png") << "); " << drawn
                                       << " dark pixels, " << empty << " without a file";
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }

  // A span of the designed sample in a section the catalogue does not know: the quick check
  // says so in a box over its window.
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-quick-unknown-section");
  {
    std::ifstream in(support / "drawsample.hxf", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string known = "<spsecrecname contents = \"D600\"/>";
    const std::size_t at = text.find(known);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, known.size(), "<spsecrecname contents = \"D999\"/>");
    std::ofstream(folder / "unknown.hxf", std::ios::binary) << text;
  }
  Journey j("Ravid", {"/q", (folder / "unknown.hxf").string()}, Journey::English, "quick-unknown-section");
  const ShownWindow box = j.WaitFor([](const ShownWindow& w) { return w.width < 600; }, 60s);
  ASSERT_TRUE(box) << j.WindowTitles() << "\n" << j.Stderr();
  const ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles();
  const std::vector<ShownWindow> stack = j.Windows();
  const auto place = [&](const ShownWindow& w) {
    return std::find_if(stack.begin(), stack.end(), [&](const ShownWindow& s) { return s.id == w.id; }) - stack.begin();
  };
  j.Screenshot("message");
  EXPECT_GT(place(box), place(main)) << "the box stands under the main window: " << j.WindowTitles();
  EXPECT_EQ(j.Top().id, box.id) << j.WindowTitles();
  const std::string said = j.MessageBoxText(box);
  EXPECT_NE(said.find("D999"), std::string::npos) << said;
  // Its OK button: every box the pages give is answered the same way.
  for (int boxes = 0; boxes < 10; ++boxes) {
    const ShownWindow top = j.Top();
    if (!top || top.id == j.Largest().id) break;
    j.Focus(top);
    j.Keys("Return");
    j.WaitFor([&](const ShownWindow&) { return !j.Refresh(top); }, 10s);
    // The next page's box, if any, comes once the program has drawn that page.
    j.WaitForQuiet();
  }
  EXPECT_EQ(j.Top().id, j.Largest().id) << j.WindowTitles();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

TEST(RavidContinuingPagesJourney, EveryPageOfARouteOverManySheetsGoesOnWithItsRunningDistance) {
  for (const Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string tag = language == Journey::English ? "en" : "ja";
    SCOPED_TRACE(tag);
    const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-ravid-hillside-" + tag);
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/hillside/hillside.hxx", folder / "hillside.hxx",
                  fs::copy_options::overwrite_existing);
    Journey j("Ravid", {(folder / "hillside.hxx").string()}, language, "ravid-hillside-" + tag, {}, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    EXPECT_EQ(j.Top().id, j.Largest().id) << "a window over the main one: " << j.WindowTitles();
    // Page 2 goes on with the trunk that page 1 began. Page Down shows it as Ctrl+Right does,
    // Page Up page 1 again, as Ctrl+Left does.
    j.Focus(j.Largest());
    const wxImage first = j.Screenshot("first-page-" + tag);
    // The same page again when the status bar's strip (its page pane "2 / 13" the one of its
    // panes that pages change) is the same to the pixel.
    const ShownWindow frame = j.Largest();
    const auto same = [&](const wxImage& a, const wxImage& b) {
      if (a.GetSize() != b.GetSize()) return false;
      long differing = 0;
      const int bottom = std::min(frame.y + frame.height, a.GetHeight());
      for (int y = std::max(0, bottom - 20); y < bottom; ++y)
        for (int x = std::max(0, frame.x); x < std::min(frame.x + frame.width, a.GetWidth()); ++x)
          differing += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                       a.GetBlue(x, y) != b.GetBlue(x, y);
      std::printf("status bar pixels differing: %ld\n", differing);
      return differing == 0;
    };
    j.Keys("Page_Down");
    j.WaitForQuiet();
    const wxImage second = j.Screenshot("page-down-" + tag);
    EXPECT_FALSE(same(first, second)) << "Page Down showed no other page";
    j.Keys("Page_Up");
    j.WaitForQuiet();
    EXPECT_TRUE(same(first, j.Screenshot("page-up-" + tag))) << "Page Up did not show page 1 again";
    j.Keys("ctrl+Right");
    j.WaitForQuiet();
    EXPECT_TRUE(same(second, j.Screenshot("continuing-page-" + tag))) << "Page Down and Ctrl+Right showed other pages";
    j.Keys("ctrl+Left");
    j.WaitForQuiet();
    EXPECT_TRUE(same(first, j.Screenshot("back-" + tag))) << "Ctrl+Left did not show page 1 again";
    j.Keys("ctrl+Right");
    j.WaitForQuiet();
    if (language == Journey::English) {
      const fs::path pages = folder / "pages";
      ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));
      const std::vector<fs::path> files = dw::test::WrittenPages(j, pages, 13, 120s);
      ASSERT_EQ(files.size(), 13u) << j.WindowTitles();
      for (const fs::path& file : files) EXPECT_EQ(file.extension(), ".dxf") << file;
      const std::string report = dw::test::CheckSectionPages(
          folder / "hillside.hxx", "OUTPROFILE", dw::test::NumberedPages(files),
          "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes");
      EXPECT_EQ(report.find("chainage  enforced texts compared: 0,"), std::string::npos) << report;
      EXPECT_EQ(report.find("spans     enforced texts compared: 0,"), std::string::npos) << report;
      EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
    }
    EXPECT_TRUE(j.Alive()) << j.Stderr();
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

// The designed shipped sample (under a Japanese folder and file name), the format editor's
// sample as shipped and the high pass project (two webs, a trunk of 64 spans over many sheets,
// rows of one span): File > Output > DXF writes every page, each name ending in ".dxf", and the
// checker holds every page to the project.
TEST(RavidContinuingPagesJourney, EveryPageOfTheSampleAndTheGeneratedProjectsIsWrittenAsTheProjectHoldsIt) {
  constexpr const char* kEvery =
      "values,drops,changes,presence,titles,leaders,distance,chainage,spans,overlap,frame,marks,routes";
  const struct {
    fs::path source;
    const char* folder;
    const char* name;
    int pages;
    const char* enforced;
  } cases[] = {
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/sample/sample.hxx", "縦断-sample", "サンプル.hxx", 5, kEvery},
      {fs::path(DW_SOURCE_DIR) / "support/drawsample.hxf", "drawsample", "drawsample.hxf", 2, kEvery},
      {fs::path(DW_SOURCE_DIR) / "drawing/tests/data/pass/pass.hxx", "pass", "pass.hxx", 20, kEvery},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.filename().string());
    const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-ravid-" + c.folder);
    const fs::path project = folder / fs::u8path(c.name);
    fs::copy_file(c.source, project, fs::copy_options::overwrite_existing);
    Journey j("Ravid", {project.string()}, Journey::English, std::string("ravid-pages-") + c.source.stem().string(), {},
              Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    EXPECT_EQ(j.Top().id, j.Largest().id) << "a window over the main one: " << j.WindowTitles();
    const fs::path pages = folder / "pages";
    ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxf(j, pages));
    const std::vector<fs::path> files = dw::test::WrittenPages(j, pages, c.pages, 120s);
    ASSERT_EQ(files.size(), static_cast<size_t>(c.pages)) << j.WindowTitles();
    for (const fs::path& file : files) EXPECT_EQ(file.extension(), ".dxf") << file;
    const std::string report =
        dw::test::CheckSectionPages(project, "OUTPROFILE", dw::test::NumberedPages(files), c.enforced);
    EXPECT_EQ(report.find("values    enforced texts compared: 0,"), std::string::npos) << report;
    EXPECT_EQ(report.find("chainage  enforced texts compared: 0,"), std::string::npos) << report;
    EXPECT_EQ(report.find("routes    enforced texts compared: 0,"), std::string::npos) << report;
    EXPECT_NE(report.find("exit 0"), std::string::npos) << report;
    EXPECT_TRUE(j.Alive()) << j.Stderr();
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

// The two-web project, its pages 1-5 of North (the project's active web) and 6-8 of South: the
// status bar's web pane follows the page shown. The panes are drawn, not read out, so the bar's
// strip is compared: from page 1 to page 2 (one web) only the page pane changes; from page 5 to
// page 6 the web's pane, left of it, changes as well; from page 6 to page 7 again only the page pane.
TEST(RavidContinuingPagesJourney, TheStatusBarsWebPaneFollowsThePageShownAcrossTwoWebs) {
  for (const Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string tag = language == Journey::English ? "en" : "ja";
    SCOPED_TRACE(tag);
    const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-ravid-twowebs-" + tag);
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/twowebs/twowebs.hxx", folder / "twowebs.hxx",
                  fs::copy_options::overwrite_existing);
    Journey j("Ravid", {(folder / "twowebs.hxx").string()}, language, "ravid-twowebs-" + tag, {},
              Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    j.Focus(j.Largest());
    const ShownWindow frame = j.Largest();
    // The leftmost column of the bar's strip (its bottom 20 rows) that differs between two
    // pictures; -1 when none does.
    const auto firstDiffering = [&](const wxImage& a, const wxImage& b) {
      const int bottom = std::min(frame.y + frame.height, a.GetHeight());
      for (int x = std::max(0, frame.x); x < std::min(frame.x + frame.width, a.GetWidth()); ++x)
        for (int y = std::max(0, bottom - 20); y < bottom; ++y)
          if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
              a.GetBlue(x, y) != b.GetBlue(x, y))
            return x;
      return -1;
    };
    std::vector<wxImage> pages{j.Screenshot("twowebs-page-1-" + tag)};
    for (int page = 2; page <= 7; ++page) {
      j.Keys("Page_Down");
      j.WaitForQuiet();
      pages.push_back(j.Screenshot("twowebs-page-" + std::to_string(page) + "-" + tag));
    }
    const int oneWeb = firstDiffering(pages[0], pages[1]);
    const int acrossWebs = firstDiffering(pages[4], pages[5]);
    const int southOnly = firstDiffering(pages[5], pages[6]);
    std::printf("first differing column: pages 1-2 %d, 5-6 %d, 6-7 %d\n", oneWeb, acrossWebs, southOnly);
    ASSERT_GE(oneWeb, 0) << "Page Down changed nothing in the status bar";
    ASSERT_GE(southOnly, 0) << "Page Down changed nothing in the status bar";
    // The web and treatment panes stand left of the page pane, each wider than 40 pixels.
    EXPECT_LT(acrossWebs, std::min(oneWeb, southOnly) - 40)
        << "the web pane named the same web on pages of North and South";
    EXPECT_GE(southOnly, oneWeb - 40) << "on pages of one web more than the page pane changed";
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
  }
}

// DrainWright's first start fills the person's folder from the shipped support set; the person
// then opens the check format there in dwlayouter (over the same user folder), types a title of
// their own ("Resurveyed GL") over the first band's, "Planned GL", in the bands dialog, and saves
// with Ctrl+S. Ravid's quick check of the shipped sample, started over the same user folder,
// draws with that format: its DXF page carries the typed title and not the old one.
TEST(RavidContinuingPagesJourney, TheQuickCheckDrawsWithTheBandTitleTheFormatEditorSavedInThePersonsFolder) {
  using namespace dw::test::layouter;
  std::map<std::string, std::string> person;
  fs::path own;
  {
    Journey first("DrainWright", {}, Journey::English, "first-start");
    ASSERT_TRUE(first.WaitForMainWindow()) << first.WindowTitles() << "\n" << first.Stderr();
    first.WaitForQuiet();
    person = first.SameUserFolder();
    own = dw::test::FindFileBelow(first.Home(), "zudata_view.hxd");
    first.Signal(SIGTERM);
    EXPECT_TRUE(first.WaitForExit(30s)) << first.WindowTitles();
  }
  ASSERT_FALSE(own.empty()) << "the first start filled no support folder of the person's";
  ASSERT_NE(own.string().find("/KELDMARROW/DRAIN WRIGHT/"), std::string::npos) << own;
  const std::string before = dw::test::ReadWholeFile(own);
  {
    // The format editor's places on the screen are those of its Japanese ribbon.
    Journey editor("dwlayouter", {own.string()}, Journey::Japanese, "edit-own-format", person,
                   Journey::AccessibilityBus);
    const ShownWindow main = editor.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << editor.WindowTitles() << "\n" << editor.Stderr();
    const ShownWindow bands = OpenDialog(editor, main, kProfileTab, kBandButton);
    ASSERT_TRUE(bands) << editor.WindowTitles();
    const std::string shipped = CellText(editor, main, kBandTitleRow1);
    ASSERT_NE(shipped.find("Planned GL"), std::string::npos) << "the first band's title: " << shipped;
    editor.Click(main, kBandTitleRow1[0], kBandTitleRow1[1]);
    editor.Type("Resurveyed GL");
    editor.Keys("Return");
    editor.Screenshot("band-typed");
    EXPECT_EQ("Resurveyed GL", CellText(editor, main, kBandTitleRow1));
    ASSERT_TRUE(editor.ClickControl("push button", "OK", bands.title, 30s));
    ASSERT_TRUE(Closed(editor, bands)) << editor.WindowTitles();
    ASSERT_TRUE(Alone(editor)) << editor.WindowTitles();
    editor.Focus(main);
    editor.Keys("ctrl+s");
    ASSERT_TRUE(editor.WaitForFileChanged(own, before, 30s)) << "Ctrl+S saved nothing; " << editor.WindowTitles();
    // Saved: the title no longer marked changed, and the end asks nothing.
    EXPECT_TRUE(editor.WaitForWindow("zudata_view.hxd - ", 30s)) << "still marked changed: " << editor.WindowTitles();
    editor.Focus(main);
    editor.Click(main, kHomeTab[0], kHomeTab[1]);
    editor.Click(main, kExitButton[0], kExitButton[1]);
    EXPECT_TRUE(editor.WaitForExit(60s)) << editor.WindowTitles();
  }
  const std::string saved = Journey::Run("iconv -f CP932 -t UTF-8 '" + own.string() + "'");
  EXPECT_NE(saved.find("<dbdtltext contents = \"Resurveyed GL\"/>"), std::string::npos)
      << "the typed title is not in " << own;
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/project-quick-own-format");
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/sample/sample.hxx", folder / "sample.hxx",
                fs::copy_options::overwrite_existing);
  Journey j("Ravid", {"/q", (folder / "sample.hxx").string()}, Journey::English, "quick-own-format", person,
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Screenshot("own-format");
  ASSERT_NO_FATAL_FAILURE(dw::test::OutputEveryPageAsDxfByMouse(j, folder / "out"));
  const std::vector<fs::path> pages = dw::test::WrittenPages(j, folder / "out", 1, 120s);
  ASSERT_FALSE(pages.empty()) << "no DXF page written";
  const std::string dxf = dw::test::ReadWholeFile(pages.front());
  EXPECT_NE(dxf.find("Resurveyed GL"), std::string::npos) << "the person's band title is not on " << pages.front();
  EXPECT_EQ(dxf.find("Planned GL"), std::string::npos) << "the shipped band title is on " << pages.front();
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_continuing_pages_journey_test
