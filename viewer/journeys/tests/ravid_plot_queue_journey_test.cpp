// Plot out from the started Ravid reaches a real print queue: a scheduler of the test's own
// (its configuration, spool and logs in the test's folder; the machine's own printing is never
// asked) with one raw queue that writes every job into a file. The pages are written once by
// File > Output > HPGL and once plotted through the print dialog to that queue; every job the
// scheduler received, and the bytes that reached the queue's file, are the HPGL of its page.
// Then File > Output writes the pages as DXF, SFC, P21 and BFO, which outside readers read; hp2xx
// draws page 1's HPGL with its lettering upright where the drawing library's PDF of the page puts
// the words.
#include <cstdio>
#include <fstream>
#include <regex>

#include "test_support/exchange_file_checker.h"
#include "test_support/own_print_scheduler.h"
#include "test_support/plot_glyph_checker.h"

namespace ravid_plot_queue_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

// The page number at the end of an output file's name ("page3.hgl" -> 3).
int PageOf(const fs::path& file) {
  std::smatch m;
  const std::string stem = file.stem().string();
  return std::regex_search(stem, m, std::regex("([0-9]+)$")) ? std::stoi(m[1]) : -1;
}

ShownWindow OtherWindow(Journey& j, std::chrono::milliseconds limit) {
  const Window main = j.Largest().id;
  return j.WaitFor([&](const ShownWindow& w) { return w.id != main; }, limit);
}

bool OnlyTheMainWindow(Journey& j, std::chrono::milliseconds limit) {
  return j.WaitForWindowCount(1, limit) && j.Windows().size() == 1;
}

// The output dialog's field of the label clicked and the text typed into it (over what it holds
// when `replace`).
void FillField(Journey& j, const std::string& label, const std::string& text, bool replace) {
  const dw::test::ShownControl field = j.WaitForField(label, "Output File", std::chrono::seconds(30));
  ASSERT_TRUE(field) << "the output dialog shows no field " << label << "; " << j.WindowTitles();
  j.Click(field);
  if (replace) j.Keys("ctrl+a");
  j.Type(text);
}

// Waits until the program has gone quiet after an output run and every file in the folder is
// written and closed.
void WaitForOutputs(Journey& j, const fs::path& folder) {
  j.WaitForQuiet();
  for (const auto& e : fs::directory_iterator(folder)) j.WaitForFileWritten(e.path(), fs::file_time_type::min(), std::chrono::seconds(30));
}

TEST(RavidPlotQueueJourney, PlotOutSendsEachPagesHpglToTheChosenQueue) {
  const fs::path work = fs::path(DW_TEST_OUT) / "plot-queue";
  fs::remove_all(work);
  fs::create_directories(work / "written");
  dw::test::OwnPrintScheduler cups(work / "cups");
  if (!cups.Running()) GTEST_SKIP() << "no print scheduler of the test's own: " << cups.Why();
  const fs::path queueFile = work / "cups/out/plotter.hgl";
  ASSERT_TRUE(cups.AddFileQueue("dwplotter", queueFile)) << cups.Ask("lpstat -t") << cups.Log();

  const fs::path project = work / "plan.hxx";
  fs::copy_file(fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx", project);
  Journey j("Ravid", {project.string()}, Journey::English, "run", {{"CUPS_SERVER", cups.Server()}}, Journey::AccessibilityBus);
  ASSERT_TRUE(j.WaitForMainWindow()) << j.WindowTitles() << "\n" << j.Stderr();
  j.WaitForQuiet();

  {
    SCOPED_TRACE("File > Output > HPGL, all pages into a folder");
    j.Focus(j.Largest());
    // The File menu opens on Open; Output is the fourth item ("o" is Open's key too).
    j.Keys("alt+f");
    j.WaitForQuiet();
    for (const char* key : {"Down", "Down", "Down", "Right"}) {
      j.Keys(key);
      j.WaitForQuiet();
    }
    j.Keys("h");
    const ShownWindow dialog = j.WaitForWindow("Output File", 30s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    j.WaitForQuiet();
    // All pages (the range it opens with) into the folder under the base name: the two fields
    // of the Folder box, by their labels (the folder's offers the last output's folder, the base
    // name's the project's and the group's, typed over).
    FillField(j, "Folder", (work / "written").string(), true);
    FillField(j, "Base file name:", "page", true);
    j.Screenshot("output-dialog");
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilGone("Output File", 30s)) << j.WindowTitles();
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
  }
  // The pages are written after the dialog closes.
  std::vector<fs::path> written;
  j.Until([&] { return !fs::is_empty(work / "written"); }, "", 60s);
  WaitForOutputs(j, work / "written");
  for (const auto& e : fs::directory_iterator(work / "written")) written.push_back(e.path());
  std::sort(written.begin(), written.end(), [](const fs::path& a, const fs::path& b) { return PageOf(a) < PageOf(b); });
  ASSERT_FALSE(written.empty()) << "File > Output > HPGL wrote nothing";

  {
    SCOPED_TRACE("Plot out to the queue, the scheduler's default printer");
    j.Focus(j.Largest());
    j.Keys("ctrl+l");
    const ShownWindow dialog = OtherWindow(j, 30s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    // The dialog asks the scheduler for its printers and selects the default one; until then its
    // Print button (Alt+P) is off, so it is pressed again until the dialog goes.
    j.WaitForQuiet();
    j.Screenshot("print-dialog");
    j.PressUntilGone(dialog, "alt+p");
    ASSERT_FALSE(j.Refresh(dialog)) << "the print dialog's Print did not start the plot; " << j.WindowTitles();
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
  }
  ASSERT_TRUE(cups.WaitForCompletedJobs(written.size(), 60s))
      << cups.Ask("lpstat -W all -o") << "\n" << cups.Log();
  const std::vector<fs::path> kept = cups.KeptDocuments();
  ASSERT_EQ(kept.size(), written.size()) << "one job per page; " << cups.Ask("lpstat -W all -o");
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(written[i].filename().string());
    EXPECT_EQ(dw::test::ReadWholeFile(kept[i]), dw::test::ReadWholeFile(written[i]))
        << "the job of page " << PageOf(written[i]) << " is not the page's HPGL";
  }
  // The queue's file holds the last job, as it reached the device.
  ASSERT_TRUE(fs::exists(queueFile)) << "no bytes reached the queue's file\n" << cups.Log();
  EXPECT_EQ(dw::test::ReadWholeFile(queueFile), dw::test::ReadWholeFile(written.back()));
  EXPECT_NE(dw::test::ReadWholeFile(queueFile).find("PD"), std::string::npos) << "no pen-down stroke in the job";

  // The other outputs of File > Output, every page into the same folder under the same name;
  // BFO holds every page in one file.
  for (const char* key : {"d", "s", "p", "b"}) {
    SCOPED_TRACE(std::string("File > Output, the item of key ") + key);
    j.Focus(j.Largest());
    j.Keys("alt+f");
    j.WaitForQuiet();
    for (const char* move : {"Down", "Down", "Down", "Right"}) {
      j.Keys(move);
      j.WaitForQuiet();
    }
    j.Keys(key);
    const ShownWindow dialog = j.WaitForWindow("Output File", 30s);
    ASSERT_TRUE(dialog) << j.WindowTitles();
    j.Focus(dialog);
    j.WaitForQuiet();
    if (std::string(key) == "b") {
      FillField(j, "File", (work / "written/pages.bfo").string(), true);  // the File box
    } else {
      FillField(j, "Folder", (work / "written").string(), true);
      FillField(j, "Base file name:", "page", true);
    }
    j.Screenshot(std::string("output-") + key);
    j.Keys("Return");
    ASSERT_TRUE(j.WaitUntilGone("Output File", 30s)) << j.WindowTitles();
    ASSERT_TRUE(OnlyTheMainWindow(j, 60s)) << j.WindowTitles();
  }
  WaitForOutputs(j, work / "written");
  // Read by outside readers: each DXF page by ezdxf with the code page its header names (the
  // Japanese band titles as written), its audit clean and its drawing on the A3 sheet; each SFC
  // and P21 page whole, naming itself, with the DXF page's texts; the BFO file's records in
  // order, its elements on its layers, every page in it with the page's texts.
  const fs::path reader = work / "read_outputs.py";
  std::ofstream(reader) << R"py(import collections, struct, sys, ezdxf
from ezdxf import bbox
sys.path.insert(0, sys.argv[1])
import check_writers as c
folder = sys.argv[2]
texts = {}
for page in (1, 2, 3):
    doc = ezdxf.readfile("%s/page%d.dxf" % (folder, page))
    if doc.header.get("$DWGCODEPAGE") != "ANSI_932":
        c.fail("page %d: code page %r" % (page, doc.header.get("$DWGCODEPAGE")))
    a = doc.audit()
    if a.errors or a.fixes:
        c.fail("page %d: audit %r" % (page, [str(e) for e in a.errors + a.fixes]))
    e = bbox.extents(doc.modelspace())
    if min(e.extmin.x, e.extmin.y) < 0 or e.extmax.x > 420 or e.extmax.y > 297:
        c.fail("page %d: drawn beyond the sheet: %s" % (page, e))
    found = [t.dxf.text for t in doc.modelspace().query("TEXT")]
    if "\u8a08\u753b\u5730\u76e4\u9ad8" not in found:
        c.fail("page %d: no planned ground band title" % page)
    texts[page] = len(found)
records = c.read_bfo(folder + "/pages.bfo")
elements = collections.Counter()
for tag, payload in records[7:-2]:
    at, = struct.unpack_from("<i", payload, 0) if tag in c.ELEMENT_TAGS else (0,)
    page, = struct.unpack_from("<h", payload, at)
    elements[(page, tag)] += 1
per_page = collections.Counter()
for (page, tag), n in elements.items():
    per_page[page] += n
c.check_bfo(folder + "/pages.bfo", dict(per_page))  # the head, the order, the layers
bfo_texts = {page: elements[(page, 21)] for page in per_page}
if bfo_texts != texts:
    c.fail("BFO texts per page %r, the DXF pages' %r" % (bfo_texts, texts))
print("read", sorted(texts.items()))
)py";
  const std::string dxfRead = Journey::Run("/usr/bin/python3 '" + reader.string() + "' '" + DW_SOURCE_DIR +
                                           "/drawing/tests/writers' '" + (work / "written").string() + "' 2>&1");
  EXPECT_EQ(dxfRead.rfind("read [(1, ", 0), 0u) << dxfRead;
  const fs::path exchange = dw::test::WriteExchangeFileChecker(work);
  for (const char* page : {"page1", "page2", "page3"})
    for (const auto& [extension, form] : {std::pair{".sfc", "SFC"}, std::pair{".p21", "AP202"}}) {
      const fs::path file = work / "written" / (std::string(page) + extension);
      SCOPED_TRACE(file.filename().string());
      const std::string read = Journey::Run("/usr/bin/python3 '" + exchange.string() + "' '" + DW_SOURCE_DIR +
                                            "/drawing/tests/writers' " + form + " '" + file.string() + "' '" +
                                            (work / "written" / (std::string(page) + ".dxf")).string() + "' 2>&1");
      EXPECT_EQ(read.rfind("read ", 0), 0u) << read;
    }

  // Page 1's HPGL as hp2xx draws it: the lettering stands upright in the boxes of the words that
  // the drawing library's own PDF of the page places (profile_sample, in the run's language).
  const std::string sample = Journey::Run("LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en '" +
                                          std::string(DW_PROFILE_SAMPLE) + "' '" + project.string() + "' '" +
                                          DW_SOURCE_DIR + "/support' '" + (work / "reference").string() +
                                          "' 2>&1; echo status=$?");
  ASSERT_NE(sample.find("status=0"), std::string::npos) << sample;
  ASSERT_EQ(PageOf(written.front()), 1);
  const dw::test::PlotGlyphVerdict glyphs = dw::test::CheckPlotGlyphs(
      work, written.front(), work / "written/page1.dxf", work / "reference/page1.pdf", "upright");
  std::printf("plotted page 1: %s", glyphs.text.c_str());
  EXPECT_GT(glyphs.words, 50) << glyphs.text;
  EXPECT_GE(glyphs.upright * 10, glyphs.words * 9) << glyphs.text;

  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s)) << j.WindowTitles();
}

}  // namespace ravid_plot_queue_journey_test
