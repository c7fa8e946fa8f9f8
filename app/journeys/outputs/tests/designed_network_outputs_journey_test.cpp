// The section outputs of a network of our own, designed in the started DrainWright: the sanitary
// web of two routes that the calculation journeys use (app/journeys/calc/tests/data/network.hxx,
// written by the document's own new-project and new-web commands), calculated through
// Longitudinal design > Calculation and saved; then its confirmation view (F7) is written as DXF,
// SFC and P21 through the view's Export menu and printed through its Print and the program's print dialog to
// the default printer, a queue of a print scheduler of the test's own that keeps the job (no
// printer of the machine is asked). ezdxf reads every file by the code page its header names,
// its audit finds nothing to report or repair, its drawing lies within the A3 sheet, and every
// invert level, planned ground and span length the saved design holds is a text of the drawing,
// as the project's digits give it; the printed page 1 is on the format's sheet (turned, as a
// printer takes a landscape page) with every text where the DXF puts it, at its height, within
// 0.5 mm; printed again by scaling at 50 %, every text is at half its height and half its
// distance from the sheet's corner. The SFC and P21 pages, read whole, name themselves and carry
// the DXF pages' texts. Plot out (F11) sends every page to a raw plotter queue of the same
// scheduler; hp2xx draws each job, and the lettering of nine words in ten at least stands
// upright in the boxes of the words the page printed at 100 % places. Ravid's quick check of the
// saved design writes its pages as DXF, which the same reader holds against the design, and as
// HPGL, SFC, P21 and BFO, which hp2xx and the exchange and BFO readers read whole; its print at
// 100 % reaches the page printer's queue with every text where its DXF page puts it, and each
// HPGL page's lettering, as hp2xx draws it, stands upright in the boxes of the words the same
// page of that print places.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/journeys/outputs/tests/dialog_steps.h"
#include "app/journeys/tests/pane_steps.h"
#include "app/journeys/tests/section_view_steps.h"
#include "app/journeys/outputs/tests/section_text_comparer.h"
#include "test_support/exchange_file_checker.h"
#include "test_support/own_print_scheduler.h"
#include "test_support/plot_glyph_checker.h"

namespace designed_network_outputs_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownControl;
using dw::test::ShownWindow;
using dw::test::outputs::ControlOf;
using dw::test::outputs::ControlRightOf;
using dw::test::outputs::Press;
using dw::test::outputs::PressMenuItem;
using dw::test::outputs::TextIn;
namespace fs = std::filesystem;

TEST(DesignedNetworkOutputsJourney, ACalculatedNetworksSectionIsWrittenWithItsDesignedValues) {
  const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/designed_project");
  const fs::path project = dir / "network.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "app/journeys/calc/tests/data/network.hxx", project);
  // The scheduler's folder short: its socket's path must fit a local socket's address.
  const fs::path spool = fs::path(DW_TEST_OUT) / "designed-cups";
  dw::test::OwnPrintScheduler cups(spool);
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  ASSERT_TRUE(cups.AddFileQueue("dwplotter", spool / "out/plotter.plt")) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.AddPageQueue("dwprinter", spool / "out/printer.out")) << cups.Ask("lpstat -t") << cups.Log();
  ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
  Journey j("DrainWright", {"-classic", project.string()}, Journey::English, "designed",
            {{"CUPS_SERVER", cups.Server()}}, Journey::AccessibilityBus);
  ShownWindow main = j.WaitForMainWindow();
  ASSERT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();

  // Longitudinal design > Calculation, Calculate.
  j.Focus(main);
  j.Keys("F10 Right Right Right Right Right Down Down Return");
  const ShownWindow calc = j.WaitForWindow("Calculation", 20s);
  ASSERT_TRUE(calc) << j.WindowTitles();
  ASSERT_TRUE(Press(j, calc.title, "Calculate"));
  ASSERT_TRUE(j.WaitUntilGone("Calculation", 120s)) << j.WindowTitles();
  j.WaitForQuiet();
  // File > Save.
  const auto before = fs::last_write_time(project);
  j.Focus(main);
  j.Keys("F10 Down Down Down Down Return");
  ASSERT_TRUE(j.WaitForFileWritten(project, before, 60s)) << "not saved; windows: " << j.WindowTitles();
  ASSERT_NE(fs::last_write_time(project), before) << "not saved; windows: " << j.WindowTitles();

  // The first route of the web in the project explorer (the web's node opened), then the
  // confirmation view of that route and its Export > DXF (the third item of its context menu).
  main = j.Largest();
  const ShownControl explorer = dw::test::ExplorerTree(j, main);
  ASSERT_TRUE(explorer);
  dw::test::ClickTree(j, dw::test::TreeExpander(explorer, 1, 1));  // the web node's expander, below the project
  dw::test::ClickTree(j, dw::test::TreeItem(explorer, 2, 2));      // the route below it
  j.Screenshot("route");
  j.Focus(j.Largest());
  j.Keys("F7");
  j.WaitForQuiet();
  main = j.Largest();
  const int x = main.width * 3 / 5, y = main.height / 2;
  j.Click(main, x, y);
  j.Keys("Escape");
  j.WaitForQuiet();
  j.Screenshot("confirmation");
  // Print (the fourth item of the context menu), OK in the program's print dialog; a scale given
  // is typed into its "Print by scaling" box first. Returns once the scheduler holds `jobs` jobs.
  const auto printPage = [&](const std::string& scale, size_t jobs) {
    SCOPED_TRACE("Print at " + (scale.empty() ? std::string("the dialog's scale") : scale + " %"));
    main = j.Largest();
    j.Focus(main);
    j.Click(main, x, y, 3);
    ASSERT_TRUE(PressMenuItem(j, "Print..."));
    const ShownWindow print = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(print) << "no print dialog; " << j.WindowTitles();
    const ShownControl ok = ControlOf(j, "Print", "OK");
    ASSERT_TRUE(ok);
    if (!scale.empty()) {
      // The scale box, right of "Print by scaling".
      const ShownControl byScaling = ControlOf(j, "Print", "Print by scaling", "radio button");
      ASSERT_TRUE(byScaling);
      const ShownControl box = ControlRightOf(j, "Print", byScaling);
      ASSERT_TRUE(box);
      j.Click(box);
      j.Keys("ctrl+a");
      j.Type(scale);
      j.WaitForQuiet();
    }
    j.Screenshot("print" + scale);
    j.Click(ok);
    j.Until([&] { return j.Windows().size() == 1; }, "", 60s);
    ASSERT_EQ(j.Windows().size(), 1u) << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(jobs, 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  };
  printPage("", 1);
  if (HasFatalFailure()) return;
  printPage("50", 2);
  if (HasFatalFailure()) return;
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportDxfFromTheSectionView(j, false));
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 1, false));  // SFC
  ASSERT_NO_FATAL_FAILURE(dw::test::ExportFromTheSectionView(j, 2, false));  // P21

  const std::vector<fs::path> files = dw::test::FilesWithExtension({j.Home(), j.Home() / "Documents"}, ".dxf");
  ASSERT_FALSE(files.empty()) << "no DXF file under " << j.Home();
  {
    // Plot out (F11) to the plotter's queue, made the default: the desktop's print dialog selects
    // it once it has asked the scheduler, and its Print button (Alt+P) is off until then.
    SCOPED_TRACE("Plot out of every page");
    ASSERT_TRUE(cups.SetDefault("dwplotter")) << cups.Ask("lpstat -d");
    main = j.Largest();
    j.Focus(main);
    j.Click(main, x, y);
    j.Keys("Escape");
    j.Keys("F11");
    const ShownWindow dialog = j.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(dialog) << "F11 opened no print dialog; " << j.WindowTitles();
    j.WaitForQuiet();
    ASSERT_TRUE(j.PressUntilGone(dialog, "alt+p")) << "the print dialog's Print did not start the plot; " << j.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(2 + files.size(), 90s)) << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  }

  const fs::path script = dir / "check_dxf.py";
  std::ofstream(script) << R"py(import sys, ezdxf
from ezdxf import bbox
import xml.etree.ElementTree as ET
project, dxfs = sys.argv[1], sys.argv[2:]
texts = set()
for name in dxfs:
    doc = ezdxf.readfile(name)
    assert doc.header["$DWGCODEPAGE"] == "ANSI_932", doc.header.get("$DWGCODEPAGE")
    a = doc.audit()
    assert not a.errors and not a.fixes, [str(e) for e in a.errors + a.fixes]
    # Everything drawn lies on the format's A3 sheet.
    e = bbox.extents(doc.modelspace())
    assert e.has_data and min(e.extmin.x, e.extmin.y) >= 0 and e.extmax.x <= 420 and e.extmax.y <= 297, (name, e)
    texts |= {t.dxf.text.strip() for t in doc.modelspace().query("TEXT")}
assert "\u8a08\u753b\u5730\u76e4\u9ad8" in texts, "no planned ground band title"
root = ET.parse(project).getroot().find("pipedata")
def value(record, key):
    element = record.find(key)
    return float(element.get("contents")) if element is not None and element.get("contents") else None
missing, checked = [], 0
for span in root.findall("span"):
    # Levels with the project's three decimals, lengths with two.
    wanted = [("%.3f", "uppercentinv"), ("%.3f", "lowercentinv"), ("%.3f", "newgl"), ("%.2f", "splength")]
    for form, key in wanted:
        v = value(span, key)
        assert v is not None, "span %s has no %s: not designed" % (span.get("id"), key)
        checked += 1
        if form % v not in texts:
            missing.append("span %s %s %s" % (span.get("id"), key, form % v))
    if "IL=%.3f" % value(span, "uppercentinv") not in texts:
        missing.append("span %s: no IL=%.3f leader" % (span.get("id"), value(span, "uppercentinv")))
assert checked >= 24, "too few designed spans: %d values" % checked
assert not missing, missing
print("designed values drawn", checked)
)py";
  std::string command = "/usr/bin/python3 '" + script.string() + "' '" + project.string() + "'";
  for (const fs::path& f : files) command += " '" + f.string() + "'";
  const std::string verdict = Journey::Run(command + " 2>&1");
  EXPECT_EQ(verdict.rfind("designed values drawn", 0), 0u) << verdict;
  // Every page's SFC and P21 file, read whole, names itself and carries the DXF page's texts.
  const fs::path exchange = dw::test::WriteExchangeFileChecker(dir);
  for (const fs::path& f : files)
    for (const auto& [extension, form] : {std::pair{".sfc", "SFC"}, std::pair{".p21", "AP202"}}) {
      const fs::path file = fs::path(f).replace_extension(extension);
      SCOPED_TRACE(file.filename().string());
      const std::string read = Journey::Run("/usr/bin/python3 '" + exchange.string() + "' '" + DW_SOURCE_DIR +
                                            "/drawing/tests/writers' " + form + " '" + file.string() + "' '" +
                                            f.string() + "' 2>&1");
      EXPECT_EQ(read.rfind("read ", 0), 0u) << read;
    }

  // The two printed jobs, then one plotted job per page.
  const std::vector<fs::path> documents = cups.KeptDocuments();
  ASSERT_EQ(documents.size(), 2 + files.size()) << cups.Ask("lpstat -W all -o");
  const fs::path printed = dw::test::PrintedPdf(documents.front(), dir / "printed.pdf");
  ASSERT_FALSE(printed.empty()) << "the printer's job is no PDF (nor PostScript that ps2pdf reads): "
                                << dw::test::ReadWholeFile(documents.front()).substr(0, 40);
  const std::string info = Journey::Run("pdfinfo '" + printed.string() + "' 2>&1");
  // The A3 landscape page reaches the printer as a portrait A3 sheet with the drawing turned.
  EXPECT_NE(info.find("Page size:       841.89 x 1190.55 pts (A3)"), std::string::npos)
      << "not on the format's A3 sheet: " << info;
  const std::string placed = Journey::Run("/usr/bin/python3 '" + dw::test::WriteSectionTextComparer(dir).string() +
                                          "' '" + files.front().string() + "' '" + printed.string() + "' turned 2>&1");
  EXPECT_NE(placed.find("apart 0\n"), std::string::npos) << placed;
  const size_t at = placed.find("compared ");
  EXPECT_GT(at == std::string::npos ? 0 : std::stoi(placed.substr(at + 9)), 40) << placed;
  // At 50 % the page is drawn at half its size from the sheet's upper left corner, on the same
  // sheet: every text at half its height, at half its distance from that corner.
  const fs::path half = dw::test::PrintedPdf(documents[1], dir / "printed-50.pdf");
  ASSERT_FALSE(half.empty()) << dw::test::ReadWholeFile(documents[1]).substr(0, 40);
  EXPECT_NE(Journey::Run("pdfinfo '" + half.string() + "' 2>&1").find("Page size:       841.89 x 1190.55 pts (A3)"),
            std::string::npos);
  const std::string halved = Journey::Run("/usr/bin/python3 '" + (dir / "compare_texts.py").string() + "' '" +
                                          files.front().string() + "' '" + half.string() + "' turned 0.5 2>&1");
  EXPECT_NE(halved.find("apart 0\n"), std::string::npos) << halved;
  const size_t halvedAt = halved.find("compared ");
  EXPECT_GT(halvedAt == std::string::npos ? 0 : std::stoi(halved.substr(halvedAt + 9)), 40) << halved;
  // Each plotted page as hp2xx draws it: its lettering stands upright in the boxes of the words
  // the same page printed at 100 % places.
  for (size_t page = 0; page < files.size(); ++page) {
    SCOPED_TRACE("plotted page " + std::to_string(page + 1));
    const std::string hpgl = dw::test::ReadWholeFile(documents[2 + page]);
    EXPECT_EQ(hpgl.rfind("IN;", 0), 0u) << "not an HP-GL program: " << hpgl.substr(0, 80);
    const fs::path job = dir / ("plotted" + std::to_string(page + 1) + ".plt");
    fs::copy_file(documents[2 + page], job, fs::copy_options::overwrite_existing);
    const dw::test::PlotGlyphVerdict glyphs =
        dw::test::CheckPlotGlyphs(dir, job, files[page], printed, "turned", static_cast<int>(page) + 1);
    std::printf("plotted page %zu: %s", page + 1, glyphs.text.c_str());
    EXPECT_GT(glyphs.words, 50) << glyphs.text;
    EXPECT_GE(glyphs.upright * 10, glyphs.words * 9) << glyphs.text;
  }

  j.Signal(SIGTERM);
  if (const ShownWindow box = j.WaitForWindow("DrainWright", 20s); box && box.id != j.Largest().id) {
    j.Focus(box);
    j.Keys("n");
  }
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();

  // The viewer's quick check of the saved design (Ravid /q, the web's current route): File >
  // Output > DXF writes every page, and the same reader finds every designed value in them.
  const fs::path pages = dir / "ravid-pages";
  fs::create_directories(pages);
  // Its prints go to the page printer's queue of the same scheduler.
  ASSERT_TRUE(cups.SetDefault("dwprinter")) << cups.Ask("lpstat -d");
  Journey r("Ravid", {"/q", project.string()}, Journey::English, "designed-ravid", {{"CUPS_SERVER", cups.Server()}},
            Journey::AccessibilityBus);
  ASSERT_TRUE(r.WaitForMainWindow()) << r.WindowTitles() << "\n" << r.Stderr();
  r.WaitForQuiet();
  r.Screenshot("quick-check");
  ASSERT_EQ(r.Windows().size(), 1u) << "a message over the quick check: " << r.WindowTitles();
  r.Focus(r.Largest());
  // The File menu opens on Open; the quick check saves nothing, so the keys pass over Save and
  // Save As, which are off, straight to Output.
  r.Keys("alt+f");
  r.WaitForQuiet();
  for (const char* move : {"Down", "Right"}) {
    r.Keys(move);
    r.WaitForQuiet();
  }
  r.Keys("d");
  const ShownWindow output = r.WaitForWindow("Output File", 30s);
  ASSERT_TRUE(output) << r.WindowTitles();
  r.Focus(output);
  r.WaitForQuiet();
  // The folder's box, and the base name's right of its label.
  const ShownControl folderBox = TextIn(r, output.title, "Folder");
  ASSERT_TRUE(folderBox);
  r.Click(folderBox);
  r.Keys("ctrl+a");
  r.Type(pages.string());
  const ShownControl baseLabel = ControlOf(r, output.title, "Base file name:", "label");
  ASSERT_TRUE(baseLabel);
  const ShownControl baseBox = ControlRightOf(r, output.title, baseLabel);
  ASSERT_TRUE(baseBox);
  r.Click(baseBox);
  r.Keys("ctrl+a");
  r.Type("page");
  r.Keys("Return");
  ASSERT_TRUE(r.WaitUntilGone("Output File", 30s)) << r.WindowTitles();
  // Every page written and closed, the program done writing.
  r.Until([&] { return !dw::test::FilesWithExtension({pages}, ".dxf").empty(); }, "", 60s);
  r.WaitForQuiet();
  r.WaitForFilesWritten({pages}, ".dxf", dw::test::FilesWithExtension({pages}, ".dxf").size(), 60s);
  const std::vector<fs::path> viewed = dw::test::FilesWithExtension({pages}, ".dxf");
  ASSERT_FALSE(viewed.empty()) << "File > Output > DXF wrote nothing";
  std::string again = "/usr/bin/python3 '" + script.string() + "' '" + project.string() + "'";
  for (const fs::path& f : viewed) again += " '" + f.string() + "'";
  const std::string read = Journey::Run(again + " 2>&1");
  EXPECT_EQ(read.rfind("designed values drawn", 0), 0u) << read;

  // The quick check's other outputs into the same folder: HPGL, SFC and P21 per page, BFO in one
  // file. hp2xx draws each HPGL page at its DXF page's proportions; each SFC and P21 page, read
  // whole, names itself and carries the DXF page's texts; the BFO file's records are in order,
  // every page in it with as many texts as its DXF page.
  for (const char* key : {"h", "s", "p", "b"}) {
    SCOPED_TRACE(std::string("the quick check's File > Output, the item of key ") + key);
    r.Focus(r.Largest());
    r.Keys("alt+f");
    r.WaitForQuiet();
    for (const char* move : {"Down", "Right"}) {
      r.Keys(move);
      r.WaitForQuiet();
    }
    r.Keys(key);
    const ShownWindow again = r.WaitForWindow("Output File", 30s);
    ASSERT_TRUE(again) << r.WindowTitles();
    r.Focus(again);
    r.WaitForQuiet();
    if (std::string(key) == "b") {
      // The long paths pasted whole, not typed letter by letter.
      const ShownControl fileBox = TextIn(r, again.title, "File");
      ASSERT_TRUE(fileBox);
      r.Click(fileBox);
      r.Keys("ctrl+a");
      r.Paste((pages / "pages.bfo").string());
    } else {
      const ShownControl folderBox = TextIn(r, again.title, "Folder");
      ASSERT_TRUE(folderBox);
      r.Click(folderBox);
      r.Keys("ctrl+a");
      r.Paste(pages.string());
      const ShownControl baseLabel = ControlOf(r, again.title, "Base file name:", "label");
      ASSERT_TRUE(baseLabel);
      const ShownControl baseBox = ControlRightOf(r, again.title, baseLabel);
      ASSERT_TRUE(baseBox);
      r.Click(baseBox);
      r.Keys("ctrl+a");
      r.Type("page");
    }
    r.Keys("Return");
    ASSERT_TRUE(r.WaitUntilGone("Output File", 30s)) << r.WindowTitles();
    r.Until([&] { return r.Windows().size() <= 1; }, "", 60s);
    r.WaitForQuiet();
  }
  const fs::path outputs = dir / "read_quick_outputs.py";
  std::ofstream(outputs) << R"py(import collections, os, struct, sys, ezdxf
from ezdxf import bbox
sys.path.insert(0, sys.argv[1])
import check_writers as c
folder, count = sys.argv[2], int(sys.argv[3])
os.chdir(folder)
texts = {}
for page in range(1, count + 1):
    doc = ezdxf.readfile("page%d.dxf" % page)
    texts[page] = len(doc.modelspace().query("TEXT"))
    e = bbox.extents(doc.modelspace())
    if not os.path.exists("page%d.plt" % page):
        c.fail("page %d: no HPGL file" % page)
    c.check_plot("page%d.plt" % page, [e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y], ".", [])
records = c.read_bfo("pages.bfo")
elements = collections.Counter()
for tag, payload in records[7:-2]:
    at, = struct.unpack_from("<i", payload, 0)
    page, = struct.unpack_from("<h", payload, at)
    elements[(page, tag)] += 1
per_page = collections.Counter()
for (page, tag), n in elements.items():
    per_page[page] += n
c.check_bfo("pages.bfo", dict(per_page))
bfo_texts = {page: elements[(page, 21)] for page in per_page}
if bfo_texts != texts:
    c.fail("BFO texts per page %r, the DXF pages' %r" % (bfo_texts, texts))
print("read", sorted(texts.items()))
)py";
  const std::string quick = Journey::Run("/usr/bin/python3 '" + outputs.string() + "' '" + DW_SOURCE_DIR +
                                         "/drawing/tests/writers' '" + pages.string() + "' " +
                                         std::to_string(viewed.size()) + " 2>&1");
  EXPECT_EQ(quick.rfind("read [(1, ", 0), 0u) << quick;
  for (size_t page = 1; page <= viewed.size(); ++page)
    for (const auto& [extension, form] : {std::pair{".sfc", "SFC"}, std::pair{".p21", "AP202"}}) {
      const fs::path file = pages / ("page" + std::to_string(page) + extension);
      SCOPED_TRACE(file.filename().string());
      const std::string exchanged = Journey::Run(
          "/usr/bin/python3 '" + exchange.string() + "' '" + DW_SOURCE_DIR + "/drawing/tests/writers' " + form + " '" +
          file.string() + "' '" + (pages / ("page" + std::to_string(page) + ".dxf")).string() + "' 2>&1");
      EXPECT_EQ(exchanged.rfind("read ", 0), 0u) << exchanged;
    }
  {
    // Print (Ctrl+P) at the print size it offers, 100 %, through the desktop's print dialog to
    // the default queue: page 1 on the format's A3 sheet (turned, as a printer takes a landscape
    // page), every text where the quick check's DXF page puts it, at its height. Each HPGL page the
    // quick check wrote, drawn by hp2xx, has its lettering upright in the boxes of the words of the
    // printed page of the same number.
    SCOPED_TRACE("the quick check's Print");
    r.Focus(r.Largest());
    r.Keys("ctrl+p");
    const ShownWindow size = r.WaitForWindow("Print size", 30s);
    ASSERT_TRUE(size) << r.WindowTitles();
    r.Focus(size);
    r.WaitForQuiet();
    r.Screenshot("print-size");
    r.Keys("Return");
    const ShownWindow dialog = r.WaitFor([](const ShownWindow& w) { return w.title == "Print"; }, 30s);
    ASSERT_TRUE(dialog) << r.WindowTitles();
    r.WaitForQuiet();
    ASSERT_TRUE(r.PressUntilGone(dialog, "alt+p")) << "the print dialog's Print did not print; " << r.WindowTitles();
    ASSERT_TRUE(cups.WaitForCompletedJobs(documents.size() + 1, 90s)) << cups.Ask("lpstat -W all -o") << "\n"
                                                                     << cups.Log();
    const std::vector<fs::path> jobs = cups.KeptDocuments();
    ASSERT_EQ(jobs.size(), documents.size() + 1) << cups.Ask("lpstat -W all -o");
    const fs::path ravidPrinted = dw::test::PrintedPdf(jobs.back(), dir / "ravid-printed.pdf");
    ASSERT_FALSE(ravidPrinted.empty()) << dw::test::ReadWholeFile(jobs.back()).substr(0, 40);
    const std::string ravidInfo = Journey::Run("pdfinfo -f 1 -l 9 '" + ravidPrinted.string() + "' 2>&1");
    EXPECT_NE(ravidInfo.find("Page    1 size:  841.89 x 1190.55 pts (A3)"), std::string::npos) << ravidInfo;
    const std::string ravidPlaced = Journey::Run("/usr/bin/python3 '" + (dir / "compare_texts.py").string() + "' '" +
                                                 (pages / "page1.dxf").string() + "' '" + ravidPrinted.string() +
                                                 "' turned 2>&1");
    std::printf("the quick check printed: %s", ravidPlaced.c_str());
    EXPECT_NE(ravidPlaced.find("apart 0\n"), std::string::npos) << ravidPlaced;
    const size_t ravidAt = ravidPlaced.find("compared ");
    EXPECT_GT(ravidAt == std::string::npos ? 0 : std::stoi(ravidPlaced.substr(ravidAt + 9)), 40) << ravidPlaced;
    for (size_t page = 1; page <= viewed.size(); ++page) {
      SCOPED_TRACE("the quick check's HPGL page " + std::to_string(page));
      const std::string name = "page" + std::to_string(page);
      const dw::test::PlotGlyphVerdict glyphs =
          dw::test::CheckPlotGlyphs(dir, pages / (name + ".plt"), pages / (name + ".dxf"), ravidPrinted, "turned",
                                    static_cast<int>(page));
      std::printf("the quick check's HPGL page %zu: %s", page, glyphs.text.c_str());
      EXPECT_GT(glyphs.words, 50) << glyphs.text;
      EXPECT_GE(glyphs.upright * 10, glyphs.words * 9) << glyphs.text;
    }
  }
  r.Signal(SIGTERM);
  EXPECT_TRUE(r.WaitForExit(30s)) << r.WindowTitles();
}

}  // namespace designed_network_outputs_journey_test
