// The paper of a printed section page under desktops whose own paper is not the toolkit's
// Letter: a Japanese desktop (ja_JP, A4) with the Japanese interface and a German one (de_DE,
// A4, a decimal comma) with the English interface. DrainWright prints the profile project's
// confirmation view through its own print dialog to the default queue of a print scheduler of the
// test's own (its printer's paper A4), once with OK alone and once with the printer chosen in
// the desktop's dialog behind Printer..., and the normal view's three pages: every page reaches
// the queue on the format's A3 sheet, never on Letter or on the desktop's A4.
#include "app/journeys/outputs/tests/dialog_steps.h"
#include "test_support/desktop_print_dialog.h"
#include "test_support/own_print_scheduler.h"

namespace print_paper_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The queue's `jobs`-th completed job, kept as `pdf`: a PDF (or PostScript that ps2pdf reads) of
// `pages` pages, each on the format's A3 sheet (a printer takes every sheet portrait: the
// format's A3 landscape page reaches it as A3).
void ExpectLastJobOnA3(const dw::test::OwnPrintScheduler& cups, size_t jobs, const fs::path& pdf, int pages) {
  ASSERT_TRUE(cups.WaitForCompletedJobs(jobs, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  const std::vector<fs::path> documents = cups.KeptDocuments();
  ASSERT_EQ(documents.size(), jobs) << cups.Ask("lpstat -W all -o");
  const fs::path printed = dw::test::PrintedPdf(documents[jobs - 1], pdf);
  ASSERT_FALSE(printed.empty()) << "the printer's job is no PDF (nor PostScript that ps2pdf reads): "
                                << dw::test::ReadWholeFile(documents[jobs - 1]).substr(0, 40);
  const std::string info = Journey::Run("pdfinfo -f 1 -l 9 '" + printed.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages)), std::string::npos) << info;
  for (int page = 1; page <= pages; ++page)
    EXPECT_NE(info.find("Page    " + std::to_string(page) + " size:  841.89 x 1190.55 pts (A3)"), std::string::npos)
        << "not on the format's A3 sheet: " << info;
}

TEST(PrintPaperJourney, APrintUnderAJapaneseOrGermanDesktopIsOnTheFormatsPaper) {
  struct Desktop {
    const char* name;
    Journey::Language language;
    const char* locale;
    const char* menuItem;  // the view's context menu's Print...
    const char* dialog;    // the program's print dialog's title
  };
  const Desktop desktops[] = {{"ja", Journey::Japanese, "ja_JP.UTF-8", "印刷...", "印刷"},
                              {"de", Journey::English, "de_DE.UTF-8", "Print...", "Print"}};
  for (const Desktop& desktop : desktops) {
    SCOPED_TRACE(desktop.name);
    const fs::path work = fs::path(DW_TEST_OUT) / (std::string("paper_") + desktop.name);
    fs::remove_all(work);
    fs::create_directories(work / "project");
    dw::test::OwnPrintScheduler cups(work / "cups");
    if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
    ASSERT_TRUE(cups.AddPageQueue("dwprinter", work / "cups/out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();
    ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
    const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
    fs::copy_file(fixture / "profile3.hxx", work / "project/profile3.hxx");
    fs::copy_file(fixture / "north.dxf", work / "project/north.dxf");
    Journey j("DrainWright", {"-classic", (work / "project/profile3.hxx").string()}, desktop.language,
              std::string("run_") + desktop.name,
              {{"CUPS_SERVER", cups.Server()}, {"LANG", desktop.locale}, {"LC_ALL", desktop.locale}},
              Journey::AccessibilityBus);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    j.WaitForQuiet();
    j.Focus(j.Largest());
    j.Keys("F7");
    j.WaitForQuiet();
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    // The drawing area takes the keys after a click; Escape leaves any mouse mode.
    j.Click(main, x, y);
    j.Keys("Escape");
    j.WaitForQuiet();
    j.Click(main, x, y, 3);
    j.WaitForQuiet();
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, desktop.menuItem)) << j.WindowTitles();
    const std::string title = desktop.dialog;
    const ShownWindow print = j.WaitFor([&](const ShownWindow& w) { return w.title == title; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("print");
    // OK: the default printer, every page.
    ASSERT_TRUE(dw::test::outputs::Press(j, title, "OK")) << j.WindowTitles();
    ASSERT_TRUE(j.WaitUntilGone(title, 60s)) << j.WindowTitles();
    ASSERT_NO_FATAL_FAILURE(ExpectLastJobOnA3(cups, 1, work / "printed.pdf", 2));

    // Again through the desktop's dialog behind Printer... (Alt+P), the default queue chosen
    // there and its Print (Alt+P, once the dialog has the scheduler's printers): the program's
    // job keeps the format's paper over what the desktop's dialog knows of the printer.
    j.Focus(main);
    j.Click(main, x, y, 3);
    j.WaitForQuiet();
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, desktop.menuItem)) << j.WindowTitles();
    const ShownWindow again = j.WaitFor([&](const ShownWindow& w) { return w.title == title; }, 30s);
    ASSERT_TRUE(again) << "no print dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    j.Focus(again);
    j.Keys("alt+p");
    const ShownWindow chooser = dw::test::DesktopPrintDialog(j, {again, main});
    ASSERT_TRUE(chooser) << "no print dialog of the desktop; " << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("desktop");
    ASSERT_TRUE(j.PressUntilGone(chooser, "alt+p")) << "the desktop's Print did not end its dialog";
    j.WaitForQuiet();
    ASSERT_TRUE(dw::test::outputs::Press(j, title, "OK")) << j.WindowTitles();
    ASSERT_TRUE(j.WaitUntilGone(title, 60s)) << j.WindowTitles();
    ASSERT_NO_FATAL_FAILURE(ExpectLastJobOnA3(cups, 2, work / "printed-again.pdf", 2));

    // The normal view (Longitudinal section drawing > View of the classic menu bar, drawn with the
    // shipped sample format, A3 landscape): its three pages on A3 as well.
    j.Focus(j.Largest());
    j.Keys("F10 Left Left Left Left Down Down Return");
    j.WaitForQuiet();
    j.Screenshot("normal");
    main = j.Largest();
    j.Focus(main);
    j.Click(main, x, y);
    j.Keys("Escape");
    j.WaitForQuiet();
    j.Click(main, x, y, 3);
    j.WaitForQuiet();
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, desktop.menuItem)) << j.WindowTitles();
    const ShownWindow normal = j.WaitFor([&](const ShownWindow& w) { return w.title == title; }, 30s);
    ASSERT_TRUE(normal) << "no print dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    ASSERT_TRUE(dw::test::outputs::Press(j, title, "OK")) << j.WindowTitles();
    ASSERT_TRUE(j.WaitUntilGone(title, 60s)) << j.WindowTitles();
    ASSERT_NO_FATAL_FAILURE(ExpectLastJobOnA3(cups, 3, work / "printed-normal.pdf", 3));

    j.Signal(SIGTERM);
    const std::vector<ShownWindow> before = j.Windows();
    if (const ShownWindow box = j.WaitForNewWindow(before, 10s)) {
      j.Focus(box);
      j.Keys("n");
    }
    EXPECT_TRUE(j.WaitForExit(30s));
  }
}

}  // namespace print_paper_journey_test
