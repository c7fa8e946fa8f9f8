// Ravid's Print as a person prints: the print size first, then the desktop's print dialog, to
// its "Print to File" printer (the only one: the test's scheduler address leads nowhere, so the
// machine's printers are never asked). The printed PDF is read back with pdfinfo and
// pdftotext -bbox and held against page 1 as the drawing library renders it into a PDF of its
// own (profile_sample): every word of the page at its place and size within 0.5 mm, on the
// paper of the page's drawing format, in its orientation.
//
// A print size chosen and then cancelled in the print dialog is not kept: the print that
// follows starts from the stored choice (100 %), which the placement of every word shows.
// Printed then "as displayed", page 1 is the region of the page the window shows (measured on
// the screen: the drawing area and the paper's outline in it) enlarged to the paper, every text
// of the page's DXF at its place and height, with the axes mark at the page's origin. Zoomed into
// the page's lower left corner by a rectangle (the paper's edges and the drawing's frame then lie
// on the screen where the fitted view's scale and the rectangle put them), the print as displayed
// is that detail filling the paper, about three times the page's size, every text of it in its
// place and the axes mark at its own size. Plot Out (Ctrl+L) to the same file printer writes the
// three pages whole at full size, page 1's words at their places, and a box says so.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "test_support/gui/view_print_comparer.h"
#include "test_support/desktop_print_dialog.h"
#include "test_support/journey.h"

namespace ravid_print_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

struct Word {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
};

struct Page {
  double width = 0, height = 0;  // points
  std::vector<Word> words;
};

// The pages of a PDF as pdftotext -bbox gives them.
std::vector<Page> ReadPages(const fs::path& pdf) {
  const std::string html = Journey::Run("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
  std::vector<Page> pages;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
  std::istringstream lines(html);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, page)) {
      pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    } else if (!pages.empty() && std::regex_search(line, m, word)) {
      pages.back().words.push_back({m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
  }
  return pages;
}

constexpr double kPointsPerMm = 72 / 25.4;

// The farthest any edge of the word's box lies from the other's, in mm.
double Apart(const Word& a, const Word& b) {
  return std::max({std::abs(a.xMin - b.xMin), std::abs(a.yMin - b.yMin), std::abs(a.xMax - b.xMax),
                   std::abs(a.yMax - b.yMax)}) /
         kPointsPerMm;
}

ShownWindow PrintDialog(Journey& j) {
  return j.WaitFor([](const ShownWindow& w) { return w.title == "Print" || w.title == "印刷"; }, 30s);
}

bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  return j.WaitForWindowCount(1, limit) && j.Windows().size() == 1;
}

// The print dialog that follows the print-size choice: the first row of its printer list (its
// Print button is off until a printer is chosen), then Print; true once only the main window is
// left. A picture of the dialog is taken under `picture` when one is named.
bool PrintToTheFirstPrinter(Journey& j, const std::string& picture = {}) {
  const ShownWindow dialog = PrintDialog(j);
  if (!dialog) {
    ADD_FAILURE() << "no print dialog; " << j.WindowTitles();
    return false;
  }
  // The dialog fills its printer list as the print backends answer: the row is chosen again and
  // Print pressed until the dialog goes (a press before the list has its row does nothing).
  j.WaitForQuiet();
  const dw::test::ShownControl list = dw::test::PrinterList(j, dialog);
  if (!list) {
    ADD_FAILURE() << "no printer list in the print dialog; " << j.WindowTitles();
    return false;
  }
  for (int attempt = 0; attempt < 10 && j.Refresh(dialog); ++attempt) {
    dw::test::ClickFirstPrinter(j, list);
    if (attempt == 0 && !picture.empty()) j.Screenshot(picture);
    if (!j.Refresh(dialog)) break;
    j.Focus(j.Refresh(dialog));
    j.Keys("alt+p");
    j.Until([&] { return !j.Refresh(dialog); }, "", 2s);
  }
  if (OnlyTheMainWindow(j, 60s)) return true;
  ADD_FAILURE() << "the print dialog stays; " << j.WindowTitles();
  return false;
}

// What pdfinfo says of the printed file once it reads its pages (the file is complete then), or
// its last answer after a minute.
std::string PrintedFileInfo(Journey& j, const fs::path& printed) {
  std::string info;
  j.Until(
      [&] {
        info = Journey::Run("pdfinfo -f 1 -l 99 '" + printed.string() + "' 2>&1");
        return info.find("Pages:") != std::string::npos;
      },
      "", 60s);
  return info;
}

// The view after a zoom by rectangle: where the paper's outline lies on the screen (off it, mostly),
// found from the fitted view and the rectangle, in the measurement's own terms.
struct ZoomedView {
  dw::test::ViewOnScreen view;
  double factor = 0;     // the zoom's enlargement of the fitted view
  double precision = 0;  // the relative error one pixel of the rectangle gives the factor
};

// Zoom mode (Ctrl+Z), then two clicks at the corners of a rectangle from 3 mm left of the paper
// and 100 mm up to 130 mm right and 3 mm below it: the band titles and the first manholes. The
// view takes the rectangle to nine tenths of the drawing area in its tighter direction, centred
// on the area, so the paper's outline moves to where the fitted view's scale and the rectangle put
// it. Escape leaves the zoom mode.
ZoomedView ZoomIntoTheCorner(Journey& j, const dw::test::ViewOnScreen& fitted, double paperWidth, double paperHeight) {
  ZoomedView zoomed;
  const double perMm = ((fitted.frameRight - fitted.frameLeft) / paperWidth +
                        (fitted.frameBottom - fitted.frameTop) / paperHeight) / 2;
  // A click lands on a pixel, whose centre is half a pixel in.
  const int ax = static_cast<int>(std::lround(fitted.frameLeft - 3 * perMm - 0.5));
  const int ay = static_cast<int>(std::lround(fitted.frameBottom - 100 * perMm - 0.5));
  const int bx = static_cast<int>(std::lround(fitted.frameLeft + 130 * perMm - 0.5));
  const int by = static_cast<int>(std::lround(fitted.frameBottom + 3 * perMm - 0.5));
  const double width = fitted.areaRight - fitted.areaLeft, height = fitted.areaBottom - fitted.areaTop;
  const bool across = width / (bx - ax) < height / (by - ay);
  zoomed.factor = std::min(width / (bx - ax), height / (by - ay)) * 0.9;
  zoomed.precision = 2.0 / (across ? bx - ax : by - ay);
  // The rectangle's centre, in mm of the page, comes to the area's centre.
  const double cx = (ax + bx + 1 - 2 * fitted.frameLeft) / 2 / perMm;
  const double cy = (2 * fitted.frameBottom - ay - by - 1) / 2 / perMm;
  const double zoomedPerMm = perMm * zoomed.factor;
  zoomed.view = fitted;
  zoomed.view.frameLeft = fitted.areaLeft + std::floor(width / 2) + 0.5 - cx * zoomedPerMm;
  zoomed.view.frameRight = zoomed.view.frameLeft + paperWidth * zoomedPerMm;
  zoomed.view.frameBottom = fitted.areaTop + std::floor(height / 2) + 0.5 + cy * zoomedPerMm;
  zoomed.view.frameTop = zoomed.view.frameBottom - paperHeight * zoomedPerMm;

  const ShownWindow main = j.Largest();
  j.Focus(main);
  j.Keys("ctrl+z");
  j.WaitForQuiet();
  j.Click(main, ax - main.x, ay - main.y);
  for (int step = 1; step <= 8; ++step) j.MoveTo(main, ax + (bx - ax) * step / 8 - main.x, ay + (by - ay) * step / 8 - main.y);
  j.Click(main, bx - main.x, by - main.y);
  j.WaitForQuiet();
  j.Keys("Escape");
  j.WaitForQuiet();
  return zoomed;
}

// How far the drawing's outer frame lies inside the paper: the DXF's extents from the paper's
// left and bottom edges, in mm (0, 0 when they can't be read).
std::pair<double, double> DrawingInset(const fs::path& dxf) {
  const fs::path script = dxf.parent_path() / "extents.py";
  std::ofstream(script) << "import sys, ezdxf\nfrom ezdxf import bbox\n"
                           "e = bbox.extents(ezdxf.readfile(sys.argv[1]).modelspace())\n"
                           "print('%.3f %.3f' % (e.extmin.x, e.extmin.y))\n";
  const std::string read = Journey::Run("/usr/bin/python3 '" + script.string() + "' '" + dxf.string() + "' 2>&1");
  double left = 0, bottom = 0;
  if (std::sscanf(read.c_str(), "%lf %lf", &left, &bottom) != 2) return {0, 0};
  return {left, bottom};
}

TEST(RavidPrintJourney, PrintsOnTheFormatsPaperWithEveryWordAtItsPlaceAndSize) {
  const fs::path work = fs::path(DW_TEST_OUT) / "print";
  fs::remove_all(work);
  fs::create_directories(work / "reference");
  const fs::path project = work / "plan.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", project);

  // Page 1 as the drawing library writes it into a PDF: the places and sizes the print must give.
  // In the program's language: the fonts the texts fall back to follow it.
  const std::string sample = Journey::Run("LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LANGUAGE=ja '" + std::string(DW_PROFILE_SAMPLE) + "' '" + project.string() + "' '" +
                                          DW_SOURCE_DIR + "/support' '" + (work / "reference").string() +
                                          "' 2>&1; echo status=$?");
  ASSERT_NE(sample.find("status=0"), std::string::npos) << sample;
  const std::vector<Page> reference = ReadPages(work / "reference/page1.pdf");
  ASSERT_EQ(reference.size(), 1u);
  ASSERT_GT(reference[0].words.size(), 50u) << "the reference page has too few words to compare";

  // In Japanese, the language the sample page is drawn in (its range marks are full-width).
  Journey j("Ravid", {project.string()}, Journey::Japanese, "run",
            {{"CUPS_SERVER", (work / "no-scheduler.sock").string()}}, Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();
  // Print to File's own name in the home folder, in the program's language (the desktop's dialog
  // speaks it).
  const fs::path printed = j.Home() / j.Say("\xe5\x87\xba\xe5\x8a\x9b.pdf", "output.pdf");  // 出力.pdf
  ASSERT_FALSE(fs::exists(printed));

  {
    SCOPED_TRACE("print as displayed chosen, then the print cancelled");
    j.Focus(j.Largest());
    j.Keys("ctrl+p");
    const ShownWindow size = j.WaitForWindow(j.Say("印刷サイズ", "Print size"), 30s);
    ASSERT_TRUE(size) << j.WindowTitles();
    j.Focus(size);
    ASSERT_TRUE(j.ClickControl("radio button", j.Say("表示画面で印刷", "Print as displayed screen"), size.title, 30s));
    j.Screenshot("size-as-displayed");
    j.Keys("Return");
    const ShownWindow dialog = PrintDialog(j);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    j.WaitForQuiet();
    j.Keys("Escape");
    ASSERT_TRUE(OnlyTheMainWindow(j, 30s)) << j.WindowTitles();
    EXPECT_FALSE(fs::exists(printed)) << "a cancelled print wrote a file";
  }
  {
    SCOPED_TRACE("Print: the stored size, then Print to File");
    j.Focus(j.Largest());
    j.Keys("ctrl+p");
    const ShownWindow size = j.WaitForWindow(j.Say("印刷サイズ", "Print size"), 30s);
    ASSERT_TRUE(size) << j.WindowTitles();
    j.Focus(size);
    j.Screenshot("size-again");
    j.Keys("Return");
    ASSERT_TRUE(PrintToTheFirstPrinter(j, "print-to-file"));
  }
  const std::string info = PrintedFileInfo(j, printed);
  ASSERT_NE(info.find("Pages:"), std::string::npos) << "nothing printed to " << printed << ": " << info;
  const std::vector<Page> pages = ReadPages(printed);
  ASSERT_EQ(pages.size(), 3u) << "the project's three pages; " << info;

  // The format's paper, in its orientation, on every page.
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_NEAR(pages[i].width, reference[0].width, 1) << info;
    EXPECT_NEAR(pages[i].height, reference[0].height, 1) << info;
    EXPECT_GT(pages[i].width, pages[i].height) << "a landscape format printed upright";
  }

  // Every word of the page where the drawing puts it, at its size; nothing more on the page.
  const std::vector<Word>& words = pages[0].words;
  EXPECT_EQ(words.size(), reference[0].words.size());
  int misplaced = 0;
  for (const Word& want : reference[0].words) {
    double nearest = 1e9;
    const Word* found = nullptr;
    for (const Word& w : words)
      if (w.text == want.text && Apart(w, want) < nearest) nearest = Apart(w, want), found = &w;
    if (found == nullptr) {
      ADD_FAILURE() << "\"" << want.text << "\" is not on the printed page";
    } else if (nearest > 0.5 && ++misplaced <= 10) {
      ADD_FAILURE() << "\"" << want.text << "\" printed " << nearest << " mm off: at " << found->xMin << ","
                    << found->yMin << " to " << found->xMax << "," << found->yMax << " pt, drawn at " << want.xMin
                    << "," << want.yMin << " to " << want.xMax << "," << want.yMax;
    }
  }
  EXPECT_EQ(misplaced, 0) << "words more than 0.5 mm from their place";

  dw::test::ViewOnScreen shown;
  {
    SCOPED_TRACE("print as displayed: the page as the window shows it, measured on the screen");
    fs::rename(printed, work / "magnified.pdf");
    const ShownWindow main = j.Largest();
    // The right margin of the drawing area, beside the fitted page; the four lines met from the
    // area's edges are the paper's outline.
    shown = dw::test::MeasureViewOnScreen(j.Screenshot("as-displayed-view"), main.x + main.width - 20,
                                          main.y + main.height / 2);
    ASSERT_TRUE(shown.found) << shown.why;
    j.Focus(main);
    j.Keys("ctrl+p");
    const ShownWindow size = j.WaitForWindow(j.Say("印刷サイズ", "Print size"), 30s);
    ASSERT_TRUE(size) << j.WindowTitles();
    j.Focus(size);
    ASSERT_TRUE(j.ClickControl("radio button", j.Say("表示画面で印刷", "Print as displayed screen"), size.title, 30s));
    j.Keys("Return");
    ASSERT_TRUE(PrintToTheFirstPrinter(j));
    const std::string again = PrintedFileInfo(j, printed);
    ASSERT_NE(again.find("Pages:           3"), std::string::npos) << "nothing printed to " << printed << ": " << again;
    const std::vector<Page> displayed = ReadPages(printed);
    ASSERT_EQ(displayed.size(), 3u);
    EXPECT_NEAR(displayed[0].width, reference[0].width, 1) << again;
    EXPECT_NEAR(displayed[0].height, reference[0].height, 1) << again;
    // Page 1 against the drawing library's DXF of the same page, through the window's region.
    const dw::test::ViewPrintVerdict viewed = dw::test::CompareViewPrint(
        work, work / "reference/page1.dxf", printed, shown,
        "paper:" + std::to_string(std::lround(reference[0].width / kPointsPerMm)) + ":" +
            std::to_string(std::lround(reference[0].height / kPointsPerMm)),
        "upright");
    ASSERT_NO_FATAL_FAILURE(dw::test::ExpectTheRegionTheWindowShowed(viewed, shown));
    EXPECT_LT(viewed.expected, 0.95) << "the window shows more than the page: the print is smaller than at 100 %\n"
                                     << viewed.text;
    // The axes mark at the page's origin, at its own size whatever the enlargement.
    std::printf("as displayed: %s", viewed.text.c_str());
    EXPECT_GT(viewed.markPoints, 0) << viewed.text;
    EXPECT_GE(viewed.markDark * 5, viewed.markPoints * 4) << "the axes mark is not printed as displayed\n" << viewed.text;
  }
  {
    SCOPED_TRACE("print as displayed after zooming into the page's lower left corner");
    ASSERT_TRUE(fs::exists(printed));
    fs::rename(printed, work / "as-displayed.pdf");
    const double paperWidth = reference[0].width / kPointsPerMm, paperHeight = reference[0].height / kPointsPerMm;
    const ZoomedView zoomed = ZoomIntoTheCorner(j, shown, paperWidth, paperHeight);
    if (HasFatalFailure()) return;
    const wxImage screen = j.Screenshot("zoomed-view");
    // What the window shows, against where the zoom puts it: from the area's left edge along its
    // middle row the paper's left edge and then the drawing's outer frame, from its bottom edge
    // up its middle column the paper's bottom edge and then the frame.
    const auto [insetLeft, insetBottom] = DrawingInset(work / "reference/page1.dxf");
    ASSERT_GT(std::min(insetLeft, insetBottom), 1) << "the reference page's frame is not inside its paper";
    const int row = (shown.areaTop + shown.areaBottom) / 2, column = (shown.areaLeft + shown.areaRight) / 2;
    const std::vector<double> across = dw::test::LinesMetFrom(screen, shown.areaLeft, row, 1, 0, 2, 2000);
    const std::vector<double> up = dw::test::LinesMetFrom(screen, column, shown.areaBottom - 1, 0, -1, 2, 2000);
    ASSERT_EQ(across.size(), 2u);
    ASSERT_EQ(up.size(), 2u);
    // Within two pixels, the lines' own width on the screen, and the zoom factor's own
    // uncertainty (a pixel of the rectangle each way, see precision) over the line's distance
    // from the area's centre, where the zoom puts the rectangle's centre.
    const double perMm = (zoomed.view.frameRight - zoomed.view.frameLeft) / paperWidth;
    const double centreX = shown.areaLeft + std::floor((shown.areaRight - shown.areaLeft) / 2.0) + 0.5;
    const double centreY = shown.areaTop + std::floor((shown.areaBottom - shown.areaTop) / 2.0) + 0.5;
    const auto near = [&](double at, double centre) { return 2 + std::abs(at - centre) * zoomed.precision; };
    const double left = zoomed.view.frameLeft, frameLeft = left + insetLeft * perMm;
    const double bottom = zoomed.view.frameBottom, frameBottom = bottom - insetBottom * perMm;
    EXPECT_NEAR(across[0], left, near(left, centreX)) << "the paper's left edge";
    EXPECT_NEAR(across[1], frameLeft, near(frameLeft, centreX)) << "the frame's left line";
    EXPECT_NEAR(up[0], bottom, near(bottom, centreY)) << "the paper's bottom edge";
    EXPECT_NEAR(up[1], frameBottom, near(frameBottom, centreY)) << "the frame's bottom line";

    j.Focus(j.Largest());
    j.Keys("ctrl+p");
    const ShownWindow size = j.WaitForWindow(j.Say("印刷サイズ", "Print size"), 30s);
    ASSERT_TRUE(size) << j.WindowTitles();
    j.Focus(size);
    j.Screenshot("size-zoomed");
    j.Keys("Return");  // as displayed, the choice the last print stored
    ASSERT_TRUE(PrintToTheFirstPrinter(j));
    const std::string info = PrintedFileInfo(j, printed);
    ASSERT_NE(info.find("Pages:           3"), std::string::npos) << "nothing printed to " << printed << ": " << info;
    const std::vector<Page> detail = ReadPages(printed);
    ASSERT_EQ(detail.size(), 3u);
    EXPECT_NEAR(detail[0].width, reference[0].width, 1) << info;
    EXPECT_NEAR(detail[0].height, reference[0].height, 1) << info;
    const dw::test::ViewPrintVerdict viewed = dw::test::CompareViewPrint(
        work, work / "reference/page1.dxf", printed, zoomed.view,
        "paper:" + std::to_string(std::lround(paperWidth)) + ":" + std::to_string(std::lround(paperHeight)), "upright");
    std::printf("zoomed in %.3f times: %s", zoomed.factor, viewed.text.c_str());
    ASSERT_TRUE(viewed.read) << viewed.text;
    // Every text of the detail at its place and height under one enlargement, the one the zoomed
    // window's region gives; the zoom's rectangle is taken on the screen, so the enlargement is
    // held to the screen's precision over the rectangle (a pixel of it each way).
    EXPECT_EQ(viewed.apart, 0) << viewed.text;
    EXPECT_GT(viewed.compared, 20) << viewed.text;
    EXPECT_NEAR(viewed.scale, viewed.expected, viewed.expected * zoomed.precision + 0.002) << viewed.text;
    EXPECT_LT(std::abs(viewed.shiftX), 1.5 * viewed.pixel + 0.3) << viewed.text;
    EXPECT_LT(std::abs(viewed.shiftY), 1.5 * viewed.pixel + 0.3) << viewed.text;
    // The detail is drawn larger than the page at 100 %, the axes mark at its own size still.
    EXPECT_GT(viewed.expected, 1.5) << viewed.text;
    EXPECT_GE(viewed.markDark * 5, viewed.markPoints * 4) << "the axes mark is not printed with the detail\n"
                                                          << viewed.text;
  }

  {
    // Plot Out (Ctrl+L) to the same file printer: every page whole at full size into the PDF it
    // names, whatever the print size; a box says what was written, answered by its OK (Return,
    // its default button).
    SCOPED_TRACE("Plot Out to Print to File");
    fs::remove(printed);
    const ShownWindow main = j.Largest();
    j.Focus(main);
    j.Keys("ctrl+l");
    const ShownWindow dialog = dw::test::DesktopPrintDialog(j, {main});
    ASSERT_TRUE(dialog) << "Ctrl+L opened no print dialog; " << j.WindowTitles();
    ASSERT_TRUE(dw::test::PrintToFileThere(j, dialog)) << j.WindowTitles();
    const ShownWindow box = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 60s);
    ASSERT_TRUE(box) << "the plot said nothing; " << j.WindowTitles();
    const std::string said = j.MessageBoxText(box);
    std::printf("plotted: %s\n", said.c_str());
    EXPECT_NE(said.find(printed.string()), std::string::npos) << said;
    EXPECT_NE(said.find("3"), std::string::npos) << said;
    j.Focus(box);
    j.Keys("Return");
    ASSERT_TRUE(OnlyTheMainWindow(j, 30s)) << j.WindowTitles();
    const std::string info = PrintedFileInfo(j, printed);
    const std::vector<Page> plotted = ReadPages(printed);
    ASSERT_EQ(plotted.size(), 3u) << info;
    EXPECT_NEAR(plotted[0].width, reference[0].width, 1) << info;
    EXPECT_NEAR(plotted[0].height, reference[0].height, 1) << info;
    // Page 1 whole at full size: every word of the drawing where the drawing puts it.
    int misplaced = 0;
    for (const Word& want : reference[0].words) {
      double nearest = 1e9;
      for (const Word& w : plotted[0].words)
        if (w.text == want.text) nearest = std::min(nearest, Apart(w, want));
      if (nearest > 0.5) ++misplaced;
    }
    EXPECT_EQ(misplaced, 0) << "of " << reference[0].words.size() << " words";
  }

  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_print_journey_test
