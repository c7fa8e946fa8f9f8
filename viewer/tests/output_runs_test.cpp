// The viewer's output runs: which writer each page gets with which file and flags (a scripted
// target), then the document's real pages written as DXF (ezdxf audit), HPGL (hp2xx) and BFO
// (the BFO reader of the writers' checker), plotted through a scripted spooler and a loopback
// IPP printer, and the CAD program started by argument vector.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "platform/device/cairo_dc.h"
#include "platform/spool/spool.h"
#include "platform/text/codepage.h"
#include "plotlib/plotlib.h"
#include "plotlib/tests/spool_fixture.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"
#include "viewer/tests/viewer_fixture.h"

namespace dw::viewer::test {
namespace {

namespace fs = std::filesystem;

// Records every writer call; the pages listed in `refuse` answer 0.
class CScriptedTarget : public IViewerOutputTarget {
 public:
  // Pages run from 1 to the count given here. The target has no document behind it, so a test
  // reads the run's decisions from the recorded calls.
  explicit CScriptedTarget(int32_t pages) : m_pages(pages) {}
  int32_t PageCount() const override { return m_pages; }
  bool HoldPage(int32_t page) override {
    held = page;
    holds.push_back(page);
    return true;
  }
  // Unlike HoldPage, this leaves the holds list alone, so an empty list afterwards shows that the
  // run took the page shown and asked for no page by number.
  bool HoldShownPage() override {
    held = shown;
    return true;
  }
  // One line per call, as kind, held page, path and creator with bars between. SFC output of page
  // 3 reads "1|3|/o/prof3.sfc|" and then the creator. The last argument is not recorded.
  int Write(int32_t kind, const std::wstring& path, const std::wstring& creator, const std::wstring&) override {
    calls.push_back(std::to_wstring(kind) + L"|" + std::to_wstring(held) + L"|" + path + L"|" + creator);
    // HPGL is the one kind that leaves a real file, because a plot hands that file to the spooler,
    // which reads it. The text carries the held page, "IN;PG3;" for page 3. It is written before
    // the refusal is looked up, so a refused page leaves a file as well.
    if (kind == kOutputHpgl) std::ofstream(PathFromText(path), std::ios::binary) << "IN;PG" << held << ";";
    return std::find(refuse.begin(), refuse.end(), held) == refuse.end() ? 1 : 0;
  }
  // The held page and the page number passed in are logged apart, since they differ for the page
  // shown. The two flags are joined without a bar, so a single-page run ends in "firstlast". The
  // refuse list is not consulted and the handle stays as the caller set it.
  int WriteBfo(const std::wstring& path, void*&, int page, bool first, bool last) override {
    calls.push_back(L"bfo|" + std::to_wstring(held) + L"|" + path + L"|" + std::to_wstring(page) + L"|" +
                    (first ? L"first" : L"") + (last ? L"last" : L""));
    return 1;
  }
  int32_t held = 0;
  // Page 2 rather than 1, so that a run falling back to the first page cannot pass for one that
  // used the page shown.
  int32_t shown = 2;
  std::vector<int32_t> holds;
  std::vector<int32_t> refuse;
  std::vector<std::wstring> calls;

 private:
  int32_t m_pages;
};

// A spooler that keeps what it is sent. With hasPort cleared it still notes the printer asked for,
// but leaves the port text untouched and answers false.
class CKeptJobs : public outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override {
    asked.push_back(printer);
    if (!hasPort) return false;
    port = L"ipp://127.0.0.1/" + printer;
    return true;
  }
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring& file) override {
    files.push_back(file);
    // The bytes are read during the call because the plot removes its temporary files before it
    // returns; afterwards only the path would be left.
    contents.push_back(dw::test::ReadWholeFile(PathFromText(file)));
    return true;
  }
  bool hasPort = true;
  std::vector<std::wstring> asked;
  std::vector<std::wstring> files;
  std::vector<std::string> contents;
};

// Fills both ways of naming an output: folder and base name serve the runs with a file per page
// ("prof3.sfc"), while the full file name serves the page shown and BFO. The page bounds keep
// their defaults, so a page range needs them set by the caller.
COutputFileSelData OutputChoice(int32_t kind, int32_t range, const fs::path& folder) {
  COutputFileSelData d;
  d.kind = kind;
  d.range = range;
  d.folder = TextFromPath(folder);
  d.baseFileName = L"prof";
  d.file = TextFromPath(folder / "one.out");
  d.creatorName = L"K. Marrow";
  return d;
}

// This form of is_empty throws when the folder does not exist, so a run that removed the folder
// along with its files fails the test too.
bool IsEmptyFolder(const fs::path& folder) { return fs::is_empty(folder); }

class ViewerOutputs : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    const fs::path support(DW_SUPPORT_SOURCE);
    context.supportFolder = TextFromPath(support);
    context.systemSettingFile = TextFromPath(support / "hxsys.ini");
    context.quickViewFile = TextFromPath(support / "zudata_view.hxd");
    files = {TextFromPath(support / "header.dxf"), TextFromPath(support / "table.dxf"),
             TextFromPath(support / "blocks.dxf"), TextFromPath(support / "hxsys.ini")};
    // Exports go to "out" and the plot's temporary files to "run". Keeping them apart lets a test
    // ask for "run" to be empty after a plot while the exports stay for comparison.
    fs::create_directories(folder / "out");
    fs::create_directories(folder / "run");
    // Replaces the folder's mode with owner-only access (0700), whatever the umask left it with.
    fs::permissions(folder / "run", fs::perms::owner_all);
  }
  // The three-page project, open with pages ready.
  std::unique_ptr<CRavidDoc> OpenDocument() {
    // The checks below are EXPECT and not ASSERT, since ASSERT can only be used in a function
    // returning void. A failed open is therefore reported here and the test still goes on with the
    // document.
    auto doc = std::make_unique<CRavidDoc>(context, port);
    EXPECT_TRUE(doc->OnOpenDocument(TextFromPath(CopyProject("plan.hxx"))));
    EXPECT_TRUE(doc->ArePagesReady());
    EXPECT_EQ(doc->GetPageCount(), 3);
    return doc;
  }
  RavidDocContext context;
  // The document is built on this port. As a fixture member it outlives the document, which each
  // test holds in a local variable.
  CRavidDocDefaultPort port;
  ViewerOutputFiles files;
  // Each CRavidOutputTarget here is given this image's address, so it has to outlive the target.
  platform::device::CImageDC outlines{640, 480};
};

TEST_F(ViewerOutputs, EachPageOfTheRangeGoesToItsFileWithItsWriter) {
  CScriptedTarget target(5);
  COutputFileSelData choice = OutputChoice(kOutputSfc, kOutputPageRange, "/o");
  choice.fromPage = 3;
  // Beyond the five pages on purpose: the run stops at the last page, so 3 to 99 gives pages 3, 4
  // and 5.
  choice.toPage = 99;
  target.refuse = {4};
  const ViewerOutputResult result = RunViewerOutput(target, choice, L"cad", {});
  EXPECT_EQ(target.calls, (std::vector<std::wstring>{L"1|3|/o/prof3.sfc|K. Marrow", L"1|4|/o/prof4.sfc|K. Marrow",
                                                    L"1|5|/o/prof5.sfc|K. Marrow"}))
      << "a writer answering 0 does not stop the run";
  // Page 4 alone is refused. The count goes up by one and page 5 is still written after it.
  EXPECT_EQ(result.failedWrites, 1);
  EXPECT_FALSE(result.cadStarted) << "only a current-page DXF starts the CAD program";

  // The page shown goes to the dialog's file.
  CScriptedTarget shown(5);
  RunViewerOutput(shown, OutputChoice(kOutputP21, kOutputCurrentPage, "/o"), L"", {});
  // The first 2 is the kind, P21, and the second is the page shown.
  EXPECT_EQ(shown.calls, (std::vector<std::wstring>{L"2|2|/o/one.out|K. Marrow"}));
  EXPECT_TRUE(shown.holds.empty()) << "no page is built for the page shown";
}

// One writer handle per run: the first call begins the file, the last ends it; the page shown
// goes in as page 1.
TEST_F(ViewerOutputs, ABfoRunFlagsItsFirstAndLastPage) {
  struct Case {
    int32_t range, from, to, pages;
    std::vector<std::wstring> calls;
  };
  const std::wstring file = L"/o/one.out";
  // The bounds count only in the page-range row; the three-page row carries 1 to 1 and still
  // writes all its pages. Compare the rows that hold page 2: the range passes it on as 2, the page
  // shown is passed on as 1.
  const Case cases[] = {
      {kOutputAllPages, 1, 1, 1, {L"bfo|1|" + file + L"|1|firstlast"}},
      {kOutputPageRange, 2, 2, 5, {L"bfo|2|" + file + L"|2|firstlast"}},
      {kOutputAllPages, 1, 1, 3,
       {L"bfo|1|" + file + L"|1|first", L"bfo|2|" + file + L"|2|", L"bfo|3|" + file + L"|3|last"}},
      {kOutputCurrentPage, 1, 1, 5, {L"bfo|2|" + file + L"|1|firstlast"}},
  };
  for (const Case& c : cases) {
    CScriptedTarget target(c.pages);
    COutputFileSelData choice = OutputChoice(kOutputBfo, c.range, "/o");
    choice.fromPage = c.from;
    choice.toPage = c.to;
    RunViewerOutput(target, choice, L"", {});
    EXPECT_EQ(target.calls, c.calls) << "range " << c.range << " of " << c.pages;
  }
}

TEST_F(ViewerOutputs, ACurrentPageDxfStartsTheCadProgramByArgumentVector) {
  std::vector<std::vector<std::wstring>> started;
  // Stands in for the program starter: it keeps the argument vector and answers true, which the
  // run reports as cadStarted.
  auto record = [&](const std::vector<std::wstring>& argv) {
    started.push_back(argv);
    return true;
  };
  CScriptedTarget target(3);
  const COutputFileSelData dxf = OutputChoice(kOutputDxf, kOutputCurrentPage, "/o");
  EXPECT_FALSE(RunViewerOutput(target, dxf, L"", record).cadStarted);
  EXPECT_TRUE(started.empty()) << "an empty CAD setting starts nothing";
  // The setting has a space in its last part and must arrive as one argument, so the whole text is
  // the program and is not split at spaces.
  EXPECT_TRUE(RunViewerOutput(target, dxf, L"/opt/cad/bin/cad tool", record).cadStarted);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::wstring>{L"/opt/cad/bin/cad tool", L"/o/one.out"}))
      << "the path goes as one argument, without quotes or a shell";
  RunViewerOutput(target, OutputChoice(kOutputSfc, kOutputCurrentPage, "/o"), L"cad", record);
  EXPECT_EQ(started.size(), 1u) << "only DXF";
  EXPECT_TRUE(ui.shownMessages.empty());

  // A starter answering false stands for a program that will not start. That leaves cadStarted
  // false and shows one warning naming the setting as it was given.
  EXPECT_FALSE(RunViewerOutput(target, dxf, L"nocad", [](const std::vector<std::wstring>&) { return false; }).cadStarted);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Failed to start the external program (nocad).");
  EXPECT_EQ(ui.shownMessages[0].icon, MsgIcon::Warning);
  // Three DXF runs and one SFC run have gone to this target, each with one write, so the failed
  // start did not cost the fourth file.
  EXPECT_EQ(target.calls.size(), 4u) << "the file was written before the program was tried";
}

TEST_F(ViewerOutputs, EveryPageAsDxfPassesEzdxfAuditAndEveryPlotReadsInHp2xx) {
  std::unique_ptr<CRavidDoc> doc = OpenDocument();
  // The middle page of three, so a run that left the document on its first or last page would be
  // caught by the check on the current page below.
  doc->ShowPage(2);
  CRavidOutputTarget target(*doc, files, &outlines);
  const fs::path out = folder / "out";
  ASSERT_EQ(RunViewerOutput(target, OutputChoice(kOutputDxf, kOutputAllPages, out), L"", {}).failedWrites, 0)
      << (ui.shownMessages.empty() ? std::string() : platform::text::ToUtf8(ui.shownMessages[0].text));
  ASSERT_EQ(RunViewerOutput(target, OutputChoice(kOutputHpgl, kOutputAllPages, out), L"", {}).failedWrites, 0);
  EXPECT_EQ(doc->GetCurrentPage(), 2) << "output leaves the page shown";
  const fs::path script = folder / "audit.py";
  // The script stops with exit code 1 at the first bad file, and an unreadable one ends it with an
  // exception. A file without entities is refused separately, because an audit can find no errors
  // in an empty drawing. The temporary stream closes at the end of the statement, so the script is
  // complete before Python starts.
  std::ofstream(script) << "import sys, ezdxf\n"
                           "for name in sys.argv[1:]:\n"
                           "    doc = ezdxf.readfile(name)\n"
                           "    auditor = doc.audit()\n"
                           "    if auditor.has_errors: print('ERRORS', name, auditor.errors); sys.exit(1)\n"
                           "    if len(doc.modelspace()) == 0: print('EMPTY', name); sys.exit(1)\n"
                           "print('OK')\n";
  std::string pages;
  for (int page = 1; page <= 3; ++page) pages += " '" + (out / ("prof" + std::to_string(page) + ".dxf")).string() + "'";
  EXPECT_EQ(std::system((std::string(DW_PYTHON3 " '") + script.string() + "'" + pages + " > '" + (folder / "audit.log").string() + "' 2>&1").c_str()), 0)
      << dw::test::ReadWholeFile(folder / "audit.log");
  for (int page = 1; page <= 3; ++page) {
    const std::string name = "prof" + std::to_string(page);
    // hp2xx overruns a buffer on long paths: it is given names inside the folder.
    EXPECT_EQ(std::system(("cd '" + out.string() + "' && hp2xx -q -m pbm -d 75 -f " + name + ".pbm " + name +
                           ".plt > hp2xx.log 2>&1")
                              .c_str()),
              0)
        << name;
    // Each page overwrites the log, so it is read inside the loop. The search leaves out the first
    // letter to match both "Error" and "error".
    EXPECT_EQ(dw::test::ReadWholeFile(out / "hp2xx.log").find("rror"), std::string::npos) << name;
    EXPECT_GT(fs::file_size(out / (name + ".pbm")), 0u);
  }
}

// A folder standing at an output's name: the BFO file of all pages and the first HPGL page are not
// written, and the run says so in a box naming each file and what stands there; the other HPGL
// pages are written.
TEST_F(ViewerOutputs, AFileThatCannotBeWrittenIsToldWithWhatStandsThere) {
  dw::test::CEnglishScope english;
  std::unique_ptr<CRavidDoc> doc = OpenDocument();
  CRavidOutputTarget target(*doc, files, &outlines);
  const fs::path out = folder / "out";
  struct Case {
    const char* what;
    COutputFileSelData choice;
    fs::path blocked;
  };
  // BFO puts all pages in the one chosen file, so the name blocked below must be this one. HPGL
  // builds its names from folder and base name, which makes "prof1.plt" its first.
  COutputFileSelData bfo = OutputChoice(kOutputBfo, kOutputAllPages, out);
  bfo.file = TextFromPath(out / "all.bfo");
  const Case cases[] = {
      {"BFO, all pages in one file", bfo, out / "all.bfo"},
      {"HPGL, a file a page", OutputChoice(kOutputHpgl, kOutputAllPages, out), out / "prof1.plt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(c.blocked);
    // The boxes pile up over the cases, and the check for exactly one would fail in the second
    // case without this.
    ui.shownMessages.clear();
    const ViewerOutputResult result = RunViewerOutput(target, c.choice, L"", {});
    EXPECT_GT(result.failedWrites, 0);
    ASSERT_EQ(ui.shownMessages.size(), 1u);
    const std::wstring& said = ui.shownMessages[0].text;
    EXPECT_NE(std::wstring::npos, said.find(L"These files could not be written: " + TextFromPath(c.blocked)))
        << platform::text::ToUtf8(said);
    EXPECT_NE(std::wstring::npos, said.find(TextFromPath(c.blocked) + L" is a folder, not a regular file"))
        << platform::text::ToUtf8(said);
    // The folder must still stand: a failed write may not remove it or put a file in its place.
    EXPECT_TRUE(fs::is_directory(c.blocked));
  }
  EXPECT_TRUE(fs::is_regular_file(out / "prof2.plt"));
}

// Read back by the BFO reader of the writers' checker: the records in order, one head, the
// element part closed and the file ended, every element under its page.
TEST_F(ViewerOutputs, BfoRunsAreCompleteFilesWithOneHeadAndTheirPages) {
  std::unique_ptr<CRavidDoc> doc = OpenDocument();
  doc->ShowPage(3);
  CRavidOutputTarget target(*doc, files, &outlines);
  // The slice drops the seven opening records and the two closing ones, leaving the elements. Each
  // element starts with a 32-bit little-endian offset into its own bytes, and the 16-bit page
  // number is read there. The script prints one line: opening tags right, closing tags right,
  // number of heads, pages found.
  const std::string reader =
      "rs = c.read_bfo(sys.argv[2])\n"
      "tags = [t for t, _ in rs]\n"
      "pages = set()\n"
      "import struct\n"
      "for t, p in rs[7:-2]:\n"
      "    at, = struct.unpack_from('<i', p, 0)\n"
      "    pages.add(struct.unpack_from('<h', p, at)[0])\n"
      "print(tags[:7] == [1, 2, 3, 4, 5, 6, 7], tags[-2:] == [8, 0xFFFF], tags.count(1), sorted(pages))\n";
  struct Case {
    const char* name;
    int32_t range, from, to;
    std::string expected;
  };
  // The document shows page 3, yet the last case expects page 1, because the page shown is
  // numbered as the only page of its file. A range of page 2 keeps its number.
  const Case cases[] = {
      {"one.bfo", kOutputPageRange, 2, 2, "True True 1 [2]\n"},
      {"three.bfo", kOutputAllPages, 1, 1, "True True 1 [1, 2, 3]\n"},
      {"shown.bfo", kOutputCurrentPage, 1, 1, "True True 1 [1]\n"},
  };
  for (const Case& c : cases) {
    // The files go straight into the test folder, since the closing search for ".tmp" files looks
    // there and does not enter subfolders.
    COutputFileSelData choice = OutputChoice(kOutputBfo, c.range, folder);
    choice.file = TextFromPath(folder / c.name);
    choice.fromPage = c.from;
    choice.toPage = c.to;
    EXPECT_EQ(RunViewerOutput(target, choice, L"", {}).failedWrites, 0) << c.name;
    const fs::path script = folder / "bfo.py";
    std::ofstream(script) << "import sys\nsys.path.insert(0, sys.argv[1])\nimport check_writers as c\n" << reader;
    const std::string command = DW_PYTHON3 " '" + script.string() + "' '" DW_WRITERS_CHECKER_DIR "' '" +
                                (folder / c.name).string() + "' 2>&1";
    std::string out;
    // The command's error output is joined to its result, so a Python traceback shows up in the
    // failed comparison. If the pipe cannot be opened the text stays empty and the comparison
    // fails as well.
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
      pclose(pipe);
    }
    EXPECT_EQ(out, c.expected) << c.name;
  }
  // No unfinished file is left beside the outputs.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(ViewerOutputs, ThreeCopiesSendEachPagesFileThreeTimesAndLeaveNoFile) {
  std::unique_ptr<CRavidDoc> doc = OpenDocument();
  doc->ShowPage(3);
  CRavidOutputTarget target(*doc, files, &outlines);
  CKeptJobs jobs;
  outputs::SectionPlotRequest request;
  request.printer = L"plotter";
  request.copies = 3;
  std::vector<std::wstring> said;
  const outputs::SectionPlotResult result =
      PlotViewerPages(target, jobs, request, [&](const std::wstring& t) { said.push_back(t); }, TextFromPath(folder / "run"));
  EXPECT_EQ(result.pagesWritten, 3);
  ASSERT_EQ(jobs.files.size(), 9u);
  // Jobs come page by page with the copies together: 0 to 2 are page 1, 3 to 5 page 2, 6 to 8 page
  // 3. The same path three times means a page is written once and sent three times, so three pages
  // written give nine jobs.
  for (std::size_t page = 0; page < 3; ++page) {
    EXPECT_EQ(jobs.files[page * 3], jobs.files[page * 3 + 1]);
    EXPECT_EQ(jobs.files[page * 3], jobs.files[page * 3 + 2]);
    EXPECT_EQ(jobs.contents[page * 3].rfind("IN;", 0), 0u) << "an HPGL file";
    EXPECT_EQ(PathFromText(jobs.files[page * 3]).parent_path(), folder / "run");
  }
  EXPECT_NE(jobs.contents[0], jobs.contents[3]) << "each page its own file";
  EXPECT_TRUE(IsEmptyFolder(folder / "run")) << "no temporary file is left";
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(doc->GetCurrentPage(), 3);

  // The page each job carries is that page's HPGL export.
  ASSERT_EQ(RunViewerOutput(target, OutputChoice(kOutputHpgl, kOutputAllPages, folder / "out"), L"", {}).failedWrites, 0);
  // Job 3 is the first copy of page 2.
  EXPECT_EQ(jobs.contents[3], dw::test::ReadWholeFile(folder / "out" / "prof2.plt"));

  // The selection is the page shown.
  CKeptJobs selection;
  // The same request is used again with one copy. Page 3 is still shown, so the single job must
  // match "prof3.plt".
  request.selection = true;
  request.copies = 1;
  PlotViewerPages(target, selection, request, {}, TextFromPath(folder / "run"));
  ASSERT_EQ(selection.contents.size(), 1u);
  EXPECT_EQ(selection.contents[0], dw::test::ReadWholeFile(folder / "out" / "prof3.plt"));
  EXPECT_TRUE(IsEmptyFolder(folder / "run"));
}

// A page whose writer answers 0 is not sent; a printer without a port is named and nothing is
// sent; in every case the temporary files go.
TEST_F(ViewerOutputs, APlotSendsNothingForAFailedPageOrAPrinterWithoutPort) {
  CScriptedTarget target(3);
  target.refuse = {2};
  CKeptJobs jobs;
  outputs::SectionPlotRequest request;
  request.printer = L"plotter";
  request.pageRange = true;
  request.fromPage = 1;
  request.toPage = 3;
  request.copies = 2;
  std::vector<std::wstring> said;
  auto report = [&](const std::wstring& t) { said.push_back(t); };
  PlotViewerPages(target, jobs, request, report, TextFromPath(folder / "run"));
  // Pages 1 and 3 with two copies each make four jobs, so entries 0 and 2 are the first copies.
  // The scripted target wrote a file for the refused page 2 too, and the empty folder below shows
  // that it was removed.
  ASSERT_EQ(jobs.contents.size(), 4u);
  EXPECT_EQ(jobs.contents[0], "IN;PG1;");
  EXPECT_EQ(jobs.contents[2], "IN;PG3;");
  EXPECT_TRUE(IsEmptyFolder(folder / "run"));
  EXPECT_TRUE(said.empty());

  CKeptJobs none;
  none.hasPort = false;
  request.printer = L"Office plotter";
  const outputs::SectionPlotResult result = PlotViewerPages(target, none, request, report, TextFromPath(folder / "run"));
  EXPECT_TRUE(result.portMissing);
  EXPECT_TRUE(none.files.empty());
  // The earlier plot reported nothing through the same callback, so this one message comes from
  // the missing port.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(L"Office plotter"), std::wstring::npos);
  EXPECT_TRUE(IsEmptyFolder(folder / "run"));
}

// End to end: the job a loopback IPP printer keeps is the very bytes of the page's ".plt".
TEST_F(ViewerOutputs, APlotOfPageTwoReachesALoopbackPrinterByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "ippeveprinter needs DNS-SD, and the test's avahi-daemon needs root";
  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char shortName[] = "/tmp/dwravXXXXXX";
  ASSERT_NE(mkdtemp(shortName), nullptr);
  const fs::path printerFolder = shortName;
  // Removes the folder also when an ASSERT leaves the test early. It is declared before the
  // printer and so destroyed after it, when the printer no longer needs the folder. The error code
  // form keeps remove_all from throwing a filesystem error out of the destructor.
  struct Remove {
    fs::path path;
    ~Remove() {
      std::error_code error;
      fs::remove_all(path, error);
    }
  } removeLater{printerFolder};
  const fs::path spoolFolder = printerFolder / "spool";
  fs::create_directories(spoolFolder);
  // Points the CUPS client at a socket that this test does not create, so the plot cannot end up
  // at a print server of the machine.
  dw::test::ScopedEnv cups("CUPS_SERVER", (printerFolder / "none.sock").string());
  dw::test::CLoopbackPrinter printer(printerFolder, spoolFolder, "dwravid");
  ASSERT_TRUE(printer.Ready()) << "ippeveprinter did not start";
  platform::spool::AddDirectPrinter(L"dwravid", printer.Uri());
  std::unique_ptr<CRavidDoc> doc = OpenDocument();
  CRavidOutputTarget target(*doc, files, &outlines);
  // Passes both calls on to plotlib's own functions, so the plot takes the real route to the
  // printer where the other tests keep the jobs in memory.
  class CPlotlib : public outputs::ISectionSpooler {
   public:
    bool FindPort(const std::wstring& p, std::wstring& port) override { return zun_get_parallelport_name(p, port); }
    bool SendFile(const std::wstring& p, const std::wstring& port, const std::wstring& f) override {
      return zun_print_file(p, port, f);
    }
  } plotlib;
  outputs::SectionPlotRequest request;
  request.printer = L"dwravid";
  request.pageRange = true;
  request.fromPage = request.toPage = 2;
  EXPECT_EQ(PlotViewerPages(target, plotlib, request, {}, TextFromPath(folder / "run")).jobsSent, 1);
  // The printer works in a process of its own, so a sent job need not be stored yet. Both
  // conditions are needed: the job counted and the printer idle again, before its file is read.
  ASSERT_TRUE(dw::test::WaitFor([&] { return printer.JobCount() == 1 && printer.Idle(); }));
  fs::path kept;
  for (const auto& entry : fs::recursive_directory_iterator(spoolFolder))
    if (entry.is_regular_file() && entry.path().extension() == ".dat") kept = entry.path();
  ASSERT_FALSE(kept.empty());
  ASSERT_EQ(RunViewerOutput(target, OutputChoice(kOutputHpgl, kOutputAllPages, folder / "out"), L"", {}).failedWrites, 0);
  // cmp answers 0 only when both files exist and hold the same bytes.
  EXPECT_EQ(std::system(("cmp -s '" + kept.string() + "' '" + (folder / "out" / "prof2.plt").string() + "'").c_str()), 0);
  // Takes back the registration made above, so that tests running later in this process do not
  // find a printer that is gone.
  platform::spool::ClearDirectPrinters();
}

}  // namespace
}  // namespace dw::viewer::test
