// Printing the longitudinal section in the started DrainWright (classic look, English), on the
// three-page profile project: F7 opens the confirmation view; File > Print Setup chooses "Print by
// view", which the open view takes; File > Print then asks the program's own print dialog (the
// one with the printing method, not the toolkit's), opened on the view's method. A cancelled
// Print keeps the method: the next Print opens on it again. Project > Web Info gives the web a
// new author, and a print right after it (to the desktop's "Print to File") shows the new author
// on both pages. File > Print Preview, closed, gives the keyboard back to the main window:
// Ctrl+S, typed without a click, saves the project.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/desktop_print_dialog.h"
#include "test_support/journey.h"

#include <cstdlib>
#include <filesystem>

namespace print_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The File menu with its Print, Print Setup and Exit items, and inside the print dialogs (print
// and setup have one layout) "Print by view" and OK, by their labels on the accessibility bus.
using dw::test::outputs::ChooseFromMenuBar;

TEST(PrintJourney, PrintAsksTheProgramsDialogOnTheViewsMethod) {
  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  const fs::path folder = fs::path(DW_TEST_OUT) / "print_project";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(fixture / "profile3.hxx", folder / "profile3.hxx");
  fs::copy_file(fixture / "north.dxf", folder / "north.dxf");
  // The print system offers no printer (the scheduler's address leads nowhere): the desktop's
  // dialog has its file printer only, and the machine's printers are never asked.
  Journey j("DrainWright", {"-classic", (folder / "profile3.hxx").string()}, Journey::English, "print",
            {{"CUPS_SERVER", (folder / "no-print-system").string()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  // Print Setup: by view, OK.
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Print Setup"));
  const ShownWindow setup = j.WaitForWindow("Print Setup", 20s);
  ASSERT_TRUE(setup) << j.WindowTitles();
  j.WaitForQuiet();
  ASSERT_TRUE(j.ClickControl("radio button", "Print by view", "Print Setup", 30s));
  j.WaitForQuiet();
  j.Screenshot("setup_by_view");
  ASSERT_TRUE(j.ClickControl("push button", "OK", "Print Setup", 30s));
  ASSERT_TRUE(j.WaitUntilGone("Print Setup", 10s)) << j.WindowTitles();
  j.WaitForQuiet();
  // Print, twice: the program's dialog, as wide as the setup's, each time on "Print by view"
  // (the screenshots show it chosen); the first is cancelled after choosing by scaling.
  for (const char* shot : {"print_first", "print_after_cancel"}) {
    SCOPED_TRACE(shot);
    ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Print"));
    const ShownWindow print = j.WaitFor([&](const ShownWindow& w) { return w.title == "Print"; }, 20s);
    ASSERT_TRUE(print) << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot(shot);
    EXPECT_LT(std::abs(print.width - setup.width), 60) << "not the program's print dialog: " << print.width << " x "
                                                       << print.height << " against " << setup.width;
    EXPECT_LT(std::abs(print.height - setup.height), 30);
    ASSERT_TRUE(j.ClickControl("radio button", "Print by scaling", "Print", 30s));  // then Cancel
    j.Focus(print);
    j.Keys("Escape");
    ASSERT_TRUE(j.WaitUntilGone("Print", 10s)) << j.WindowTitles();
    j.WaitForQuiet();
  }
  EXPECT_TRUE(j.Alive()) << j.Stderr();
  {
    // Project > Web Info gives the web another author, and right after it File > Print (by
    // scaling, the whole page) through Printer... to the desktop's "Print to File": both pages
    // of the PDF show the new author, the page the view had drawn before the change among them.
    SCOPED_TRACE("a print after the web's information changed");
    const std::vector<ShownWindow> before = j.Windows();
    ASSERT_TRUE(ChooseFromMenuBar(j, "Project", "Web Info"));
    const ShownWindow info = j.WaitForNewWindow(before, 30s);
    ASSERT_TRUE(info) << "Web Info opened no dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    const dw::test::ShownControl author = j.WaitForField("Author:", info.title, 30s);
    ASSERT_TRUE(author) << dw::test::outputs::ControlsShown(j, info.title);
    j.Click(author);
    j.Keys("ctrl+a");
    j.Type("Suzuki");
    j.Screenshot("web_info_author");
    ASSERT_TRUE(j.ClickControl("push button", "OK", info.title, 30s));
    ASSERT_TRUE(j.WaitUntilClosed(info)) << j.WindowTitles();
    j.WaitForQuiet();
    // The PDFs anywhere below the home folder (where the file printer writes by default).
    const auto pdfsBelow = [&] {
      std::vector<fs::path> found;
      for (const std::string& file : dw::test::FilesBelow(j.Home()))
        if (fs::path(file).extension() == ".pdf") found.push_back(j.Home() / file);
      return found;
    };
    const std::vector<fs::path> pdfsBefore = pdfsBelow();
    ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Print"));
    const ShownWindow print = j.WaitFor([&](const ShownWindow& w) { return w.title == "Print"; }, 20s);
    ASSERT_TRUE(print) << j.WindowTitles();
    ASSERT_TRUE(j.ClickControl("radio button", "Print by scaling", "Print", 30s));
    ASSERT_TRUE(dw::test::outputs::Press(j, print.title, "Printer..."));
    const ShownWindow desktop = dw::test::DesktopPrintDialog(j, {print, main});
    ASSERT_TRUE(desktop) << "no print dialog of the desktop; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::PrintToFileThere(j, desktop)) << dw::test::outputs::ControlsShown(j, desktop.title);
    ASSERT_TRUE(j.ClickControl("push button", "OK", "Print", 30s));
    ASSERT_TRUE(j.WaitUntilClosed(print)) << j.WindowTitles();
    std::vector<fs::path> pdfs;
    j.Until(
        [&] {
          pdfs = pdfsBelow();
          return pdfs.size() > pdfsBefore.size();
        },
        "", 60s);
    ASSERT_GT(pdfs.size(), pdfsBefore.size()) << "no PDF below " << j.Home();
    ASSERT_TRUE(j.WaitForFileWritten(pdfs.back(), fs::file_time_type::min(), 60s));
    j.WaitForQuiet();
    const std::string pdf = pdfs.back().string();
    const std::string pages = Journey::Run("pdfinfo '" + pdf + "' 2>&1");
    ASSERT_NE(pages.find("Pages:           2"), std::string::npos) << pages;
    for (const char* page : {"1", "2"}) {
      const std::string text = Journey::Run(std::string("pdftotext -f ") + page + " -l " + page + " '" + pdf + "' - 2>&1");
      EXPECT_NE(text.find("Suzuki"), std::string::npos) << "page " << page << ":\n" << text;
      EXPECT_EQ(text.find("Tanaka"), std::string::npos) << "page " << page << " shows the old author";
    }
  }
  {
    // File > Print Preview, closed by its Close button; then Ctrl+S, typed with no click on any
    // window: the keyboard is the main window's again, and the project (changed by the check
    // layout the confirmation view made) is written.
    SCOPED_TRACE("Ctrl+S after Print Preview");
    ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Print Preview"));
    const ShownWindow preview = j.WaitForWindow("Print Preview", 30s);
    ASSERT_TRUE(preview) << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("print_preview");
    ASSERT_TRUE(j.ClickControl("push button", "Close", "Print Preview", 30s));
    ASSERT_TRUE(j.WaitUntilClosed(preview)) << j.WindowTitles();
    j.WaitForQuiet();
    const fs::path project = folder / "profile3.hxx";
    const fs::file_time_type before = fs::last_write_time(project);
    const std::string held = dw::test::ReadWholeFile(project);
    j.Keys("ctrl+s");
    EXPECT_TRUE(j.WaitForFileWritten(project, before, 60s))
        << "Ctrl+S after the preview wrote nothing; windows: " << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("saved_after_preview");
    EXPECT_NE(dw::test::ReadWholeFile(project), held) << "the check layout is not in the file";
    EXPECT_EQ(j.Windows().size(), 1u) << "a question stands after Ctrl+S: " << j.WindowTitles();
  }
  ASSERT_TRUE(ChooseFromMenuBar(j, "File", "Exit"));
  // Saved: Exit asks nothing (a question would be answered No).
  if (const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.width < 900; }, 10s)) {
    ADD_FAILURE() << "Exit asked after the save: " << box.title;
    j.Focus(box);
    j.Keys("n");
  }
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace print_journey_test
