// Ravid's Print of a page range reaches a real print queue with those pages only: a scheduler of
// the test's own (its configuration, spool and logs in the test's folder; the machine's printing
// is never asked) with a page printer as its default queue. Every page is printed once through
// the desktop's print dialog; then pages 2-3 are typed into its "Pages:" box. The second job holds
// two pages, on the drawing format's A3, and their texts are those of pages 2 and 3 of the first.
#include "test_support/journey.h"
#include "test_support/own_print_scheduler.h"

namespace ravid_print_range_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  return j.WaitForWindowCount(1, limit) && j.Windows().size() == 1;
}

// Ctrl+P, Return in the print size dialog (its stored choice, 100 %), and the desktop's print
// dialog that follows; empty (the test failed) when either does not come.
ShownWindow OpenThePrintDialog(Journey& j) {
  j.Focus(j.Largest());
  j.Keys("ctrl+p");
  const ShownWindow size = j.WaitForWindow("Print size", 30s);
  if (!size) {
    ADD_FAILURE() << "Ctrl+P showed no print size dialog; " << j.WindowTitles();
    return {};
  }
  j.Focus(size);
  j.Keys("Return");
  const ShownWindow dialog = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
  if (!dialog) ADD_FAILURE() << "no print dialog after the print size; " << j.WindowTitles();
  // The dialog asks the scheduler for its printers and chooses the default one.
  j.WaitForQuiet();
  return dialog;
}

// The text box right of the control on its row (the page range after its radio button).
ShownControl TextRightOf(Journey& j, const std::string& window, const ShownControl& beside) {
  ShownControl found;
  const int row = beside.y + beside.height / 2;
  for (const ShownControl& c : j.Controls(window))
    if (c.role == "text" && c.x >= beside.x + beside.width && c.y <= row && row < c.y + c.height &&
        (!found || c.x < found.x))
      found = c;
  return found;
}

std::string PageText(const fs::path& pdf, int page) {
  return Journey::Run("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                      pdf.string() + "' - 2>&1");
}

TEST(RavidPrintRangeJourney, PagesTwoToThreeChosenInTheDesktopsDialogAreTheJob) {
  const fs::path work = fs::path(DW_TEST_OUT) / "print-range";
  fs::remove_all(work);
  fs::create_directories(work);
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  ASSERT_TRUE(cups.AddPageQueue("dwprinter", work / "cups/out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");

  const fs::path project = work / "plan.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", project);
  Journey j("Ravid", {project.string()}, Journey::English, "run", {{"CUPS_SERVER", cups.Server()}},
            Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  {
    SCOPED_TRACE("every page");
    const ShownWindow dialog = OpenThePrintDialog(j);
    ASSERT_TRUE(dialog);
    j.Screenshot("print-dialog");
    // Print stays off until the dialog has the scheduler's printers.
    ASSERT_TRUE(j.PressUntilGone(dialog, "alt+p")) << "the desktop's Print did not end its dialog";
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(1, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  }
  {
    SCOPED_TRACE("pages 2-3");
    const ShownWindow dialog = OpenThePrintDialog(j);
    ASSERT_TRUE(dialog);
    const ShownControl pages = j.WaitForControl("radio button", "Pages:", dialog.title, 30s);
    ASSERT_TRUE(pages) << "no \"Pages:\" in the print dialog; " << j.WindowTitles();
    j.Click(pages);
    j.WaitForQuiet();
    const ShownControl range = TextRightOf(j, dialog.title, pages);
    ASSERT_TRUE(range) << "no page range box right of \"Pages:\"";
    j.Click(range);
    j.Keys("ctrl+a");
    j.Type("2-3");
    j.WaitForQuiet();
    j.Screenshot("pages-2-3");
    ASSERT_TRUE(j.PressUntilGone(j.Refresh(dialog), "alt+p")) << "the desktop's Print did not end its dialog";
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(2, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  }
  const std::vector<fs::path> jobs = cups.KeptDocuments();
  ASSERT_EQ(jobs.size(), 2u) << cups.Ask("lpstat -W all -o");
  const fs::path every = dw::test::PrintedPdf(jobs[0], work / "every.pdf");
  const fs::path ranged = dw::test::PrintedPdf(jobs[1], work / "pages-2-3.pdf");
  ASSERT_FALSE(every.empty()) << dw::test::ReadWholeFile(jobs[0]).substr(0, 40);
  ASSERT_FALSE(ranged.empty()) << dw::test::ReadWholeFile(jobs[1]).substr(0, 40);
  const std::string everyInfo = Journey::Run("pdfinfo -f 1 -l 9 '" + every.string() + "' 2>&1");
  EXPECT_NE(everyInfo.find("Pages:           3"), std::string::npos) << everyInfo;
  const std::string info = Journey::Run("pdfinfo -f 1 -l 9 '" + ranged.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  // The drawing format's paper (A3), whichever way the printer takes it.
  for (const char* page : {"Page    1 size:", "Page    2 size:"}) {
    const size_t at = info.find(page);
    ASSERT_NE(at, std::string::npos) << info;
    const std::string line = info.substr(at, info.find('\n', at) - at);
    EXPECT_NE(line.find("(A3)"), std::string::npos) << "not on the format's A3 sheet: " << line;
  }
  // Its pages are the section's pages 2 and 3.
  for (const int page : {1, 2}) {
    const std::string text = PageText(ranged, page);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, PageText(every, page + 1)) << "printed page " << page;
    EXPECT_NE(text, PageText(every, 1)) << "printed page " << page << " is the section's page 1";
  }
}

}  // namespace ravid_print_range_journey_test
