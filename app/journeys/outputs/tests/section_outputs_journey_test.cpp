// DrainWright's Plot out and Print reach real print queues: a scheduler of the test's own with a
// raw plotter queue and a page printer's queue, each writing its jobs into a file (the machine's
// own printing is never asked). The profile project's confirmation view (F7; two pages, its page
// box reads "1 / 2") is plotted with F11 through the desktop's print dialog; the scheduler
// receives one job per page, each an HP-GL program that the outside reader hp2xx draws, each page
// its own drawing, its lettering upright above the baselines of the words the printed page
// places, and the last job's bytes reach the queue's file. The view's Print goes through
// the program's own print dialog to the printer's queue (its default paper A4 portrait): the job
// is on the format's A3 sheet, the landscape drawing turned as a printer takes it, with every
// text where the DXF export puts it. Printed again "by view" with the page fitted to the window,
// the job's page 1 is the region the window shows (measured on the screen: the drawing area and
// the page's frame in it) enlarged to the sheet, every text at its place and height, with the
// view's axis mark. The pages exported as DXF, SFC and P21 are read by outside readers: the
// exchange files name themselves and carry the DXF's texts; the DXF pages replace links planted at
// their names and change nothing where the links pointed. The normal view's Export > HPGL
// writes every page as an HPGL file, which hp2xx draws with its lettering upright where the same
// view printed at 100 % puts the words. Pages 2-3 chosen in the desktop's dialog (behind the
// program's Printer...) print those two pages only, on the format's A3.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "test_support/plot_glyph_checker.h"
#include "app/journeys/outputs/tests/section_text_comparer.h"
#include "test_support/exchange_file_checker.h"
#include "test_support/gui/view_print_comparer.h"
#include "test_support/desktop_print_dialog.h"
#include "test_support/own_print_scheduler.h"

namespace section_outputs_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  return j.Until([&] { return j.Windows().size() == 1; }, "", limit);
}

// The HP-GL pen moves of a job: the points of its PU and PD instructions, in plotter units.
std::vector<std::pair<long, long>> PenPoints(const std::string& hpgl) {
  std::vector<std::pair<long, long>> points;
  static const std::regex move("P[UD](-?[0-9]+),(-?[0-9]+)");
  for (std::sregex_iterator it(hpgl.begin(), hpgl.end(), move), end; it != end; ++it)
    points.emplace_back(std::stol((*it)[1]), std::stol((*it)[2]));
  return points;
}

// The program's print dialog's OK, by its label.
bool PressOk(Journey& j, const ShownWindow& dialog) { return dw::test::outputs::Press(j, dialog.title, "OK"); }

TEST(SectionOutputsJourney, PlotPrintAndDxfOfTheConfirmationViewMeetTheirReaders) {
  const fs::path work = fs::path(DW_TEST_OUT) / "plot";
  fs::remove_all(work);
  fs::create_directories(work / "project");
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  const fs::path queueFile = work / "cups/out/plotter.plt";
  ASSERT_TRUE(cups.AddFileQueue("dwplotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.AddPageQueue("dwprinter", work / "cups/out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();

  const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile";
  fs::copy_file(fixture / "profile3.hxx", work / "project/profile3.hxx");
  fs::copy_file(fixture / "north.dxf", work / "project/north.dxf");
  Journey j("DrainWright", {"-classic", (work / "project/profile3.hxx").string()}, Journey::English, "run",
            {{"CUPS_SERVER", cups.Server()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  // The drawing area takes the keys after a click; Escape leaves any mouse mode.
  j.Click(main, main.width * 3 / 5, main.height / 2);
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Screenshot("confirmation");
  j.Keys("F11");
  const ShownWindow dialog = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
  ASSERT_TRUE(dialog) << "F11 opened no print dialog; " << j.WindowTitles();
  // The dialog asks the scheduler for its printers and selects the default one; until then its
  // Print button (Alt+P) is off, so it is pressed again until the dialog goes.
  j.WaitForQuiet();
  j.Screenshot("print-dialog");
  ASSERT_TRUE(j.PressUntilGone(dialog, "alt+p")) << "the print dialog's Print did not start the plot; " << j.WindowTitles();
  ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();

  ASSERT_TRUE(cups.WaitForCompletedJobs(2, 60s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  const std::vector<fs::path> kept = cups.KeptDocuments();
  ASSERT_EQ(kept.size(), 2u) << "one job per page; " << cups.Ask("lpstat -W all -o");
  std::vector<std::string> jobs;
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("job " + std::to_string(i + 1));
    const std::string hpgl = dw::test::ReadWholeFile(kept[i]);
    jobs.push_back(hpgl);
    EXPECT_EQ(hpgl.rfind("IN;", 0), 0u) << "not an HP-GL program: " << hpgl.substr(0, 80);
    const std::vector<std::pair<long, long>> points = PenPoints(hpgl);
    ASSERT_GT(points.size(), 1000u) << "too few pen moves for a section page";
    // hp2xx reads the job and draws it.
    // (hp2xx keeps a file's name in a short buffer: it is given short names inside the folder.)
    const std::string job = "job" + std::to_string(i + 1);
    const fs::path picture = work / (job + ".pbm");
    fs::copy_file(kept[i], work / (job + ".plt"), fs::copy_options::overwrite_existing);
    const std::string read = Journey::Run("cd '" + work.string() + "' && hp2xx -q -m pbm -f " + job + ".pbm " + job +
                                          ".plt 2>&1; echo status=$?");
    EXPECT_NE(read.find("status=0"), std::string::npos) << read;
    EXPECT_GT(fs::exists(picture) ? fs::file_size(picture) : 0, 1000u) << read;
  }
  EXPECT_NE(jobs[0], jobs[1]) << "pages 1 and 2 plotted the same drawing";
  // The queue's file holds the last job, as it reached the device.
  ASSERT_TRUE(fs::exists(queueFile)) << "no bytes reached the queue's file\n" << cups.Log();
  EXPECT_EQ(dw::test::ReadWholeFile(queueFile), jobs.back());

  {
    SCOPED_TRACE("Print from the view's context menu, through the program's print dialog");
    ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    j.Focus(main);
    j.Click(main, x, y, 3);
    j.WaitForQuiet();
    j.Screenshot("menu");
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, "Print..."));
    const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::outputs::ControlOf(j, print.title, "OK"));
    j.Screenshot("print");
    ASSERT_TRUE(PressOk(j, print));
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(3, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  }
  {
    SCOPED_TRACE("Print Setup from the view's context menu: the application's dialog with its printing method");
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    j.Focus(main);
    j.Click(main, x, y, 3);
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, "Print Setup..."));
    const ShownWindow setup = j.WaitForWindow("Print Setup", 30s);
    ASSERT_TRUE(setup) << "Print Setup opened no dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    j.Screenshot("print-setup");
    j.Focus(j.Refresh(setup));
    j.Keys("Escape");
    ASSERT_TRUE(j.WaitUntilGone("Print Setup", 20s)) << j.WindowTitles();
    j.WaitForQuiet();
  }
  // Print by view: the page fitted to the window (Home), measured on the screen, then printed
  // with "Print by view" chosen in the program's print dialog.
  dw::test::ViewOnScreen shown;
  {
    SCOPED_TRACE("Print by view of the page as the window shows it");
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    j.Focus(main);
    j.Click(main, x, y);
    j.Keys("Escape");
    j.Keys("Home");
    j.WaitForQuiet();
    // The right margin of the drawing area, beside the fitted page.
    shown = dw::test::MeasureViewOnScreen(j.Screenshot("by-view"), main.x + main.width - 12, main.y + y);
    ASSERT_TRUE(shown.found) << shown.why;
    j.Click(main, x, y, 3);
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, "Print..."));
    const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::outputs::Press(j, print.title, "Print by view", "radio button"));
    j.Screenshot("print-by-view");
    ASSERT_TRUE(PressOk(j, print));
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(4, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  }
  // Links someone planted at the pages' names: to a file of theirs in another folder, and into
  // that folder where nothing is.
  const fs::path elsewhere = work / "elsewhere";
  dw::test::WriteWholeFile(elsewhere / "decoy", "someone else's file\n");
  const fs::path page1 = j.Home() / "profile3(Sanitary) - Longitudinal Section1.dxf";
  const fs::path page2 = j.Home() / "profile3(Sanitary) - Longitudinal Section2.dxf";
  fs::create_symlink(elsewhere / "decoy", page1);
  fs::create_symlink(elsewhere / "made-through-the-link.dxf", page2);
  {
    SCOPED_TRACE("Export > DXF of the shown page");
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j, false));
    // The pages are regular files where the links stood; the decoy as it was, nothing made there.
    auto regular = [](const fs::path& f) { return fs::symlink_status(f).type() == fs::file_type::regular; };
    EXPECT_TRUE(j.Until([&] { return regular(page1) && regular(page2); }, "the pages at the links' names", 60s));
    EXPECT_EQ(dw::test::ReadWholeFile(elsewhere / "decoy"), "someone else's file\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
  }
  {
    SCOPED_TRACE("Export > SFC and Export > P21, every page");
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 1, false));
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 2, false));
  }
  const std::vector<fs::path> documents = cups.KeptDocuments();
  ASSERT_EQ(documents.size(), 4u) << cups.Ask("lpstat -W all -o");
  const fs::path printed = dw::test::PrintedPdf(documents[2], work / "printed.pdf");
  ASSERT_FALSE(printed.empty()) << "the printer's job is no PDF (nor PostScript that ps2pdf reads): "
                                << dw::test::ReadWholeFile(documents[2]).substr(0, 40);
  const std::string info = Journey::Run("pdfinfo -f 1 -l 9 '" + printed.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  // A printer takes every sheet portrait: the format's A3 landscape page reaches it as an A3
  // sheet with the drawing turned a quarter, which the text comparison below turns back.
  for (const char* page : {"Page    1 size:  841.89 x 1190.55 pts (A3)", "Page    2 size:  841.89 x 1190.55 pts (A3)"})
    EXPECT_NE(info.find(page), std::string::npos) << "not on the format's A3 sheet: " << info;
  const fs::path dxf = j.Home() / "profile3(Sanitary) - Longitudinal Section1.dxf";
  ASSERT_TRUE(fs::exists(dxf)) << "Export > DXF wrote no page 1";
  // Both DXF pages by the code page their headers name, their audit clean, drawn on the sheet.
  const fs::path sheet = work / "check_sheet.py";
  std::ofstream(sheet) << R"py(import sys, ezdxf
from ezdxf import bbox
for name in sys.argv[1:]:
    doc = ezdxf.readfile(name)
    a = doc.audit()
    e = bbox.extents(doc.modelspace())
    print(doc.header.get("$DWGCODEPAGE"), len(a.errors), len(a.fixes),
          "on the sheet" if min(e.extmin.x, e.extmin.y) >= 0 and e.extmax.x <= 420 and e.extmax.y <= 297 else e)
)py";
  EXPECT_EQ(Journey::Run("/usr/bin/python3 '" + sheet.string() + "' '" + dxf.string() + "' '" +
                         (j.Home() / "profile3(Sanitary) - Longitudinal Section2.dxf").string() + "' 2>&1"),
            "ANSI_932 0 0 on the sheet\nANSI_932 0 0 on the sheet\n");
  // The exchange files of both pages, read whole, name themselves and carry the DXF's texts.
  const fs::path exchange = dw::test::WriteExchangeFileChecker(work);
  for (const char* page : {"1", "2"})
    for (const auto& [extension, form] : {std::pair{".sfc", "SFC"}, std::pair{".p21", "AP202"}}) {
      const std::string stem = std::string("profile3(Sanitary) - Longitudinal Section") + page;
      const fs::path file = j.Home() / (stem + extension);
      SCOPED_TRACE(file.filename().string());
      ASSERT_TRUE(fs::exists(file)) << "not written";
      const std::string read = Journey::Run("/usr/bin/python3 '" + exchange.string() + "' '" + DW_SOURCE_DIR +
                                            "/drawing/tests/writers' " + form + " '" + file.string() + "' '" +
                                            (j.Home() / (stem + ".dxf")).string() + "' 2>&1");
      EXPECT_EQ(read.rfind("read ", 0), 0u) << read;
      EXPECT_GT(read.size() > 5 ? std::atoi(read.c_str() + 5) : 0, 20) << read;
    }
  const std::string verdict = Journey::Run("/usr/bin/python3 '" + dw::test::WriteSectionTextComparer(work).string() + "' '" +
                                           dxf.string() + "' '" + printed.string() + "' turned 2>&1");
  EXPECT_NE(verdict.find("compared"), std::string::npos) << verdict;
  EXPECT_NE(verdict.find("apart 0\n"), std::string::npos) << verdict;
  const size_t at = verdict.find("compared ");
  EXPECT_GT(at == std::string::npos ? 0 : std::stoi(verdict.substr(at + 9)), 50) << verdict;
  // The plotted page 1 as hp2xx draws it: the lettering upright in the printed words' boxes.
  const fs::path plotted = work / "page1.plt";
  fs::copy_file(kept[0], plotted, fs::copy_options::overwrite_existing);
  const std::string glyphs = Journey::Run("/usr/bin/python3 '" + dw::test::WritePlotGlyphChecker(work).string() + "' '" +
                                          DW_SOURCE_DIR + "/drawing/tests/writers' '" + plotted.string() + "' '" +
                                          dxf.string() + "' '" + printed.string() + "' 2>&1");
  EXPECT_EQ(glyphs.rfind("upright ", 0), 0u) << glyphs;

  // By view: the same sheet and pages; page 1 is the region the window showed, enlarged to the
  // printable area, every text at its place and height under one enlargement, which (with the
  // shift) is the one the window's region gives to the screen's precision; the axis mark with it.
  const fs::path byView = dw::test::PrintedPdf(documents[3], work / "printed-by-view.pdf");
  ASSERT_FALSE(byView.empty()) << dw::test::ReadWholeFile(documents[3]).substr(0, 40);
  const std::string viewInfo = Journey::Run("pdfinfo -f 1 -l 9 '" + byView.string() + "' 2>&1");
  EXPECT_NE(viewInfo.find("Pages:           2"), std::string::npos) << viewInfo;
  for (const char* page : {"Page    1 size:  841.89 x 1190.55 pts (A3)", "Page    2 size:  841.89 x 1190.55 pts (A3)"})
    EXPECT_NE(viewInfo.find(page), std::string::npos) << "not on the format's A3 sheet: " << viewInfo;
  const dw::test::ViewPrintVerdict viewed = dw::test::CompareViewPrint(work, dxf, byView, shown);
  ASSERT_NO_FATAL_FAILURE(dw::test::ExpectTheRegionTheWindowShowed(viewed, shown));
  // Printed by scaling at 100 % the enlargement would be 1; the fitted page here is smaller.
  EXPECT_LT(viewed.expected, 0.9) << viewed.text;
  EXPECT_GT(viewed.markPoints, 0) << viewed.text;
  EXPECT_GE(viewed.markDark, viewed.markPoints * 4 / 5) << "the axis mark is not printed by view\n" << viewed.text;
  {
    // The normal view of "OUTPROFILE" (Longitudinal section drawing > View of the classic menu
    // bar, drawn with the shipped sample format), whose Export offers HPGL: every page written as
    // an HPGL file, its DXF pages beside them (the confirmation view's pages put aside first: the
    // names are the same) and the view printed at 100 %. hp2xx draws each HPGL file, its lettering
    // upright in the boxes of the words the printed page places.
    SCOPED_TRACE("the normal view's Export > HPGL");
    const fs::path aside = work / "confirmation";
    fs::create_directories(aside);
    for (const char* extension : {".dxf", ".sfc", ".p21"})
      for (const fs::path& f : dw::test::FilesWithExtension({j.Home()}, extension)) fs::rename(f, aside / f.filename());
    j.Focus(j.Largest());
    j.Keys("F10 Left Left Left Left Down Down Return");
    j.WaitForQuiet();
    j.Screenshot("normal");
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 1));
    ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j));
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    j.Focus(main);
    j.Click(main, x, y, 3);
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, "Print..."));
    const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    // "Print by scaling" again (the dialog keeps the last print's "by view"), at its 100 %.
    ASSERT_TRUE(dw::test::outputs::Press(j, print.title, "Print by scaling", "radio button"));
    j.Screenshot("normal-print");
    ASSERT_TRUE(PressOk(j, print));
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(5, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
    const std::vector<fs::path> plots = dw::test::FilesWithExtension({j.Home()}, ".plt");
    const std::vector<fs::path> pages = dw::test::FilesWithExtension({j.Home()}, ".dxf");
    ASSERT_EQ(plots.size(), 3u) << "the normal view's three pages as HPGL";
    ASSERT_EQ(pages.size(), 3u) << "the normal view's three pages as DXF";
    const std::vector<fs::path> all = cups.KeptDocuments();
    ASSERT_EQ(all.size(), 5u) << cups.Ask("lpstat -W all -o");
    const fs::path normalPrint = dw::test::PrintedPdf(all[4], work / "printed-normal.pdf");
    ASSERT_FALSE(normalPrint.empty()) << dw::test::ReadWholeFile(all[4]).substr(0, 40);
    EXPECT_NE(Journey::Run("pdfinfo '" + normalPrint.string() + "' 2>&1").find("Pages:           3"), std::string::npos);
    for (size_t page = 0; page < plots.size(); ++page) {
      SCOPED_TRACE(plots[page].filename().string());
      EXPECT_EQ(plots[page].stem(), pages[page].stem());
      EXPECT_EQ(dw::test::ReadWholeFile(plots[page]).rfind("IN;", 0), 0u) << "not an HP-GL program";
      // hp2xx is given a short name: it overruns a buffer on long ones.
      const fs::path job = work / ("normal" + std::to_string(page + 1) + ".plt");
      fs::copy_file(plots[page], job, fs::copy_options::overwrite_existing);
      const dw::test::PlotGlyphVerdict glyphs =
          dw::test::CheckPlotGlyphs(work, job, pages[page], normalPrint, "turned", static_cast<int>(page) + 1);
      std::printf("exported %s: %s", plots[page].filename().c_str(), glyphs.text.c_str());
      EXPECT_GT(glyphs.words, 50) << glyphs.text;
      EXPECT_GE(glyphs.upright * 10, glyphs.words * 9) << glyphs.text;
    }
  }
  {
    // Pages 2-3 of the normal view's three: the program's dialog, its Printer... the desktop's
    // dialog, where the page printer (the default queue) stands chosen and "Pages:" gets 2-3;
    // Print there, OK in the program's dialog. The job holds those two pages, on the format's A3.
    SCOPED_TRACE("pages 2-3 through the desktop's dialog");
    main = j.Largest();
    const int x = main.width * 3 / 5, y = main.height / 2;
    j.Focus(main);
    j.Click(main, x, y, 3);
    ASSERT_TRUE(dw::test::outputs::PressMenuItem(j, "Print..."));
    const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::outputs::Press(j, print.title, "Printer..."));
    const ShownWindow desktop = dw::test::DesktopPrintDialog(j, {print, main});
    ASSERT_TRUE(desktop) << "no print dialog of the desktop; " << j.WindowTitles();
    j.WaitForQuiet();
    const dw::test::ShownControl pages =
        dw::test::outputs::ControlOf(j, desktop.title, "Pages:", "radio button");
    ASSERT_TRUE(pages);
    j.Click(pages);
    const dw::test::ShownControl range = dw::test::outputs::ControlRightOf(j, desktop.title, pages);
    ASSERT_TRUE(range);
    j.Click(range);
    j.Keys("ctrl+a");
    j.Type("2-3");
    j.WaitForQuiet();
    j.Screenshot("desktop-pages-2-3");
    // Print stays off until the dialog has the scheduler's printers.
    ASSERT_TRUE(j.PressUntilGone(desktop, "alt+p")) << "the desktop's Print did not end its dialog";
    j.WaitForQuiet();
    j.Screenshot("print-after-printer");
    // The program's dialog says what its OK prints.
    EXPECT_TRUE(dw::test::outputs::ControlOf(j, print.title, "dwprinter \u2014 pages 2 to 3", "label", 20s));
    ASSERT_TRUE(PressOk(j, j.Refresh(print)));
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(6, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
    const std::vector<fs::path> all = cups.KeptDocuments();
    ASSERT_EQ(all.size(), 6u) << cups.Ask("lpstat -W all -o");
    const fs::path ranged = dw::test::PrintedPdf(all[5], work / "printed-pages-2-3.pdf");
    ASSERT_FALSE(ranged.empty()) << dw::test::ReadWholeFile(all[5]).substr(0, 40);
    const std::string rangedInfo = Journey::Run("pdfinfo -f 1 -l 9 '" + ranged.string() + "' 2>&1");
    EXPECT_NE(rangedInfo.find("Pages:           2"), std::string::npos) << rangedInfo;
    for (const char* page : {"Page    1 size:  841.89 x 1190.55 pts (A3)", "Page    2 size:  841.89 x 1190.55 pts (A3)"})
      EXPECT_NE(rangedInfo.find(page), std::string::npos) << "not on the format's A3 sheet: " << rangedInfo;
    // Its pages are the section's pages 2 and 3: each reads as that page of the three-page job
    // printed by the same method before.
    const fs::path every = work / "printed-normal.pdf";
    for (const int page : {1, 2}) {
      const auto text = [](const fs::path& pdf, int p) {
        return Journey::Run("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                            pdf.string() + "' - 2>&1");
      };
      EXPECT_EQ(text(ranged, page), text(every, page + 1)) << "printed page " << page;
      EXPECT_NE(text(ranged, page), text(every, 1)) << "printed page " << page << " is the section's page 1";
    }
    const std::string jobs = cups.Ask("lpstat -W completed -o");
    EXPECT_NE(jobs.find("dwprinter-6 "), std::string::npos) << "the job is not the page printer's: " << jobs;
  }
  // The confirmation layout is a change of the project: the end of the session asks, No keeps
  // the file as it was.
  j.Signal(SIGTERM);
  if (const ShownWindow box = j.WaitForWindow("DrainWright", 20s); box && box.id != j.Largest().id) {
    j.Focus(box);
    j.Keys("n");
  }
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace section_outputs_journey_test
