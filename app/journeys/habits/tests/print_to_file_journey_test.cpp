// Print to File from the section view of the started DrainWright (classic look), in both
// languages, on the shipped sample under a Japanese name: File > Print opens the program's print
// dialog; its Printer... button the desktop's print dialog, where the print system offers no
// printer (CUPS_SERVER points at nothing) and "Print to File" (PDF) stands chosen; Print there,
// then OK in the program's dialog, whose printer line now names the file printer. The PDF is
// written with a page a route, and outside readers take it: pdfinfo its pages and paper,
// pdftotext the page's texts (the band titles and the project's values on them). The desktop's
// print dialog and its file chooser (Save As) carry our titles and speak the program's language.
#include "app/journeys/habits/tests/habit_steps.h"
#include "test_support/desktop_print_dialog.h"

namespace print_to_file_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
using namespace dw::test::habits;
namespace fs = std::filesystem;

// Whether a control of the window shows the label (any role; the mnemonic the toolkit shows
// after it, "印刷(P)", counts), once the window has filled. The toolkit's own dialogs speak the
// program's language: Japanese here is the toolkit's message catalogue's.
bool ShowsLabel(Journey& j, const ShownWindow& window, const std::string& label) {
  return j.Until(
      [&] {
        for (const dw::test::ShownControl& c : j.Controls(window.title))
          if (dw::test::outputs::NamedAs(c.name, label)) return true;
        return false;
      },
      "", 20s);
}

// The labels of the desktop's dialog in the run's language; the test fails naming what shows.
void ExpectLabels(Journey& j, const ShownWindow& window, const std::vector<std::pair<const char*, const char*>>& labels) {
  for (const auto& [japanese, english] : labels)
    EXPECT_TRUE(ShowsLabel(j, window, j.Say(japanese, english)))
        << "[" << window.title << "] shows no " << j.Say(japanese, english) << ":\n"
        << dw::test::outputs::ControlsShown(j, window.title);
}

// The PDFs below the folder.
std::vector<fs::path> Pdfs(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const std::string& file : dw::test::FilesBelow(folder))
    if (fs::path(file).extension() == ".pdf") found.push_back(folder / file);
  return found;
}

// The PDF's text (pdftotext), printed with what pdfinfo says of it, once pdfinfo has counted a
// page a route of the sample's sanitary web on the format's A3 paper.
std::string TextOfThreeA3Pages(const fs::path& pdf) {
  const std::string info = Journey::Run("pdfinfo '" + pdf.string() + "' 2>&1");
  const std::string text = Journey::Run("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  std::printf("%s\n%s\n", info.c_str(), text.substr(0, 2000).c_str());
  const size_t pagesAt = info.find("Pages:");
  EXPECT_NE(pagesAt, std::string::npos) << info;
  if (pagesAt != std::string::npos) EXPECT_EQ(std::atoi(info.c_str() + pagesAt + 6), 3) << info;
  EXPECT_NE(info.find("(A3)"), std::string::npos) << info;
  return text;
}

TEST(PrintToFileJourney, PrintToFileWritesEveryPageOfTheSectionIntoAPdfThatOutsideReadersRead) {
  for (Journey::Language language : {Journey::English, Journey::Japanese}) {
    const std::string label = language == Journey::Japanese ? "print_ja" : "print_en";
    SCOPED_TRACE(label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/files_" + label);
    const fs::path project = ProjectIn(dir / "\xe8\xa8\xad\xe8\xa8\x88", true,
                                       "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab.hxx");
    Journey j("DrainWright", {"-classic", project.string()}, language, label,
              {{"CUPS_SERVER", (dir / "no-print-system").string()}}, Journey::AccessibilityBus);
    ShownWindow main = j.WaitForMainWindow();
    ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
    main = CalculatedSectionView(j, main);
    const std::vector<fs::path> before = Pdfs(j.Home());
    // File > Print: the program's dialog.
    ASSERT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, j.Say("ファイル", "File"), j.Say("印刷", "Print")))
        << "no File > Print; " << j.WindowTitles();
    const std::string printTitle = j.Say("\xe5\x8d\xb0\xe5\x88\xb7", "Print");
    const ShownWindow print = j.WaitFor([&](const ShownWindow& w) { return w.title == printTitle; }, 20s);
    ASSERT_TRUE(print) << j.WindowTitles();
    ASSERT_TRUE(dw::test::outputs::ControlOf(j, print.title, "OK"));
    j.Screenshot("print_dialog");
    // Printer...: the desktop's dialog over it.
    j.Focus(print);
    j.Keys("alt+p");
    const ShownWindow desktop = dw::test::DesktopPrintDialog(j, {print, main});
    ASSERT_TRUE(desktop) << "no print dialog of the desktop; windows: " << j.WindowTitles();
    j.Screenshot("desktop_print_dialog");
    // Our title; the desktop's own labels in the program's language.
    EXPECT_EQ(desktop.title, j.Say("プリンタの選択", "Select Printer"));
    ExpectLabels(j, desktop,
                 {{"全般", "General"}, {"ページの設定", "Page Setup"}, {"範囲", "Range"}, {"コピー", "Copies"},
                  {"キャンセル", "Cancel"}, {"印刷", "Print"}});
    // The print system offers nothing: the list's one row is the desktop's file printer; Print
    // there.
    ASSERT_TRUE(dw::test::PrintToFileThere(j, desktop))
        << "no file printer in the desktop's print dialog, or the dialog stayed:\n"
        << dw::test::outputs::ControlsShown(j, desktop.title);
    j.Screenshot("print_dialog_after_printer");
    // Return in the program's dialog: the printer chosen, the keyboard is on its OK (not on the
    // Printer... button, which would open the chooser again).
    j.WaitForQuiet();
    j.Focus(j.Refresh(print));
    j.Keys("Return");
    ASSERT_TRUE(j.Until([&] { return !j.Refresh(print); }, "", 60s))
        << "Return after the printer chooser did not print; windows: " << j.WindowTitles();
    std::vector<fs::path> written;
    j.Until(
        [&] {
          written = Pdfs(j.Home());
          return written.size() > before.size();
        },
        "", 120s);
    j.Screenshot("printed");
    ASSERT_GT(written.size(), before.size()) << "no PDF written below " << j.Home() << "; windows: " << j.WindowTitles();
    const fs::path pdf = written.back();
    ASSERT_TRUE(j.WaitForFileWritten(pdf, fs::file_time_type::min(), 60s)) << pdf;
    const std::string text = TextOfThreeA3Pages(pdf);
    // The bands' titles, and every span length of the web as the project holds it (two decimals,
    // as the length band shows it).
    EXPECT_NE(text.find(j.Say("\xe8\xa8\x88\xe7\x94\xbb\xe5\x9c\xb0\xe7\x9b\xa4\xe9\xab\x98", "Planned GL")),
              std::string::npos);
    const std::string lengths = Journey::Run(
        "xmllint --xpath '//span[@routeid=//route[@webid=//web[webname/@contents=\"\xe6\xb1\x9a\xe6\xb0\xb4\"]/@id]/@id]"
        "/splength/@contents' '" + project.string() + "' 2>&1");
    size_t spans = 0;
    for (size_t at = lengths.find("contents=\""); at != std::string::npos; at = lengths.find("contents=\"", at + 1)) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.2f", std::atof(lengths.c_str() + at + 10));
      EXPECT_NE(text.find(shown), std::string::npos) << "span length " << shown << " is on no page";
      ++spans;
    }
    EXPECT_EQ(spans, 9u) << lengths;
    // The message pane says where the pages went.
    j.Screenshot("message_pane");
    // File > Save As: the desktop's file chooser under our title, its labels in the program's
    // language; its Cancel leaves the project where it is.
    j.Focus(main);
    ASSERT_TRUE(dw::test::outputs::ChooseFromMenuBar(j, j.Say("ファイル", "File"), j.Say("名前を付けて保存", "Save As")));
    const std::string saveAs = j.Say("名前を付けて保存", "Save As");
    const ShownWindow chooser = j.WaitFor([&](const ShownWindow& w) { return w.title == saveAs; }, 30s);
    ASSERT_TRUE(chooser) << "no file chooser titled " << saveAs << "; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::outputs::FileDialogReady(j, chooser, true));
    j.Screenshot("file_chooser");
    ExpectLabels(j, chooser,
                 {{"名前", "Name:"}, {"ホーム", "Home"}, {"他の場所", "Other Locations"}, {"ファイル", "Files"},
                  {"保存", "Save"}, {"キャンセル", "Cancel"}});
    ASSERT_TRUE(dw::test::outputs::Press(j, chooser.title, j.Say("キャンセル", "Cancel")));
    EXPECT_TRUE(j.Until([&] { return !j.Refresh(chooser); }, "the file chooser gone after Cancel", 20s));
    EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
  }
}

// F7 opens the confirmation view of the shipped sample before anything is calculated (its
// inverts stand at 0); Longitudinal design > Calculation, Calculate, and the view, left open and
// never refreshed, draws the calculated design. Read back through Plot Out (F11): the desktop's
// print dialog, Print to File (PDF), Print writes every page into the PDF, the page the view
// holds as it holds it; pdfinfo counts a page a route, pdftotext finds every calculated invert of
// the web (as the saved project holds them, three decimals as the band shows them) and no
// "IL=0.0..." mark. Japanese: the journey of the user.
TEST(PrintToFileJourney, TheOpenViewDrawsTheCalculationAndPlotOutPrintsItToFile) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/files_follow");
  const fs::path project = ProjectIn(dir / "\xe8\xa8\xad\xe8\xa8\x88", true,
                                     "\xe3\x82\xb5\xe3\x83\xb3\xe3\x83\x97\xe3\x83\xab.hxx");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::Japanese, "follow",
            {{"CUPS_SERVER", (dir / "no-print-system").string()}}, Journey::AccessibilityBus);
  const ShownWindow main = dw::test::ShowTheConfirmationView(j, "view_before_calculation");
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  calc_journey_test::Calculate(j, main, false);
  j.Screenshot("view_after_calculation");

  // Plot Out with the view in front, to a file.
  const fs::path pdf = dw::test::PlotToFileFromTheSectionView(j, main);
  ASSERT_FALSE(pdf.empty());
  const std::string text = TextOfThreeA3Pages(pdf);

  // The calculated inverts as the saved project holds them, each on a page.
  j.Focus(j.Largest());
  const std::string names = CtrlSWrites(j, project, "the section view");
  ASSERT_FALSE(names.empty());
  const std::string inverts = Journey::Run(
      "xmllint --xpath '//span[@routeid=//route[@webid=//web[webname/@contents=\"\xe6\xb1\x9a\xe6\xb0\xb4\"]/@id]/@id]"
      "/uppercentinv/@contents' '" + project.string() + "' 2>&1");
  size_t spans = 0;
  for (size_t at = inverts.find("contents=\""); at != std::string::npos; at = inverts.find("contents=\"", at + 1)) {
    const double invert = std::atof(inverts.c_str() + at + 10);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.3f", invert);
    EXPECT_GT(invert, 1.0) << "the calculation left an invert at " << shown;
    EXPECT_NE(text.find(shown), std::string::npos) << "invert " << shown << " is on no page";
    ++spans;
  }
  EXPECT_EQ(spans, 9u) << inverts;
  EXPECT_EQ(text.find("IL=0.0"), std::string::npos) << "a page still shows the inverts before the calculation";
  EXPECT_TRUE(dw::test::EndKeepingTheFile(j)) << j.WindowTitles();
}

}  // namespace print_to_file_journey_test
