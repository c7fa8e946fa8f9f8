// The section view's export and plot loops on a fake page set: which pages are built, which
// files are written, when the CAD program starts, what the spooler receives and what is left.
#include "sectionview/section_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sectionview/section_output_strings.h"
#include "base/app/module.h"
#include "base/files/path_text.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace dw::outputs {
namespace {

namespace fs = std::filesystem;

// Pages 1 .. count; writing puts "page <n>" into the file unless the page is set to fail.
class CFakeSectionPages : public ISectionOutputPages {
 public:
  // The count is only reported to the code under test; nothing here stops a page beyond it from
  // being built.
  explicit CFakeSectionPages(int32_t count) : pageCount(count) {}
  bool HasDocument() const override { return document; }
  int32_t PageCount() const override { return pageCount; }
  bool BuildPageAt(int32_t page) override {
    // Noted before the failure check, so builds lists attempts, including the one that fails. held
    // moves on only after a success, which leaves the earlier page held when a build fails.
    builds.push_back(page);
    if (failBuild.count(page) != 0) return false;
    held = page;
    return true;
  }
  int WritePage(SectionOutputKind kind, const std::wstring& path, platform::device::CDC*) override {
    // The page and path are noted before the failure check, so writes counts attempts as well. A
    // failing page returns 0 and leaves no file; otherwise the file's text names the held page,
    // which lets a test see which page a file came from.
    writes.push_back({held, path});
    kinds.push_back(kind);
    if (failWrite.count(held) != 0) return 0;
    test::WriteWholeFile(PathFromText(path), "page " + std::to_string(held));
    return 1;
  }
  void ShowHeldPage() override { shownPages.push_back(held); }

  bool document = true;
  int32_t pageCount;
  // Stands for the page on screen. Tests set it to something other than 1 to show that the held
  // page is used and not simply the first.
  int32_t held = 1;
  std::set<int32_t> failBuild, failWrite;
  std::vector<int32_t> builds, shownPages;
  std::vector<std::pair<int32_t, std::wstring>> writes;
  std::vector<SectionOutputKind> kinds;
};

class CFakeSpooler : public ISectionSpooler {
 public:
  bool FindPort(const std::wstring& printer, std::wstring& port) override {
    asked.push_back(printer);
    // Without a port the output argument is left as it was; the caller has to go by the return
    // value.
    if (!hasPort) return false;
    port = L"ipp://127.0.0.1/plotter";
    return true;
  }
  bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) override {
    sent.push_back({printer + L"|" + port, file});
    // Read at the moment of sending, because the plot file is deleted once its copies are done and
    // could not be examined afterwards. A refused job is recorded too.
    contents.push_back(test::ReadWholeFile(PathFromText(file)));
    return accept;
  }
  bool hasPort = true;
  bool accept = true;
  std::vector<std::wstring> asked;
  std::vector<std::pair<std::wstring, std::wstring>> sent;
  std::vector<std::string> contents;
};

class SectionExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = test::ScratchFolder(DW_TEST_OUT);
    // Points the user's runtime folder into the scratch folder, so plot files are made there and
    // not in the real one.
    runtime = std::make_unique<test::ScopedEnv>("XDG_RUNTIME_DIR", (folder / "run").string());
    fs::create_directories(folder / "run");
    // The XDG rules want the runtime folder open to its owner alone, so the mode is set outright
    // and does not depend on the umask.
    fs::permissions(folder / "run", fs::perms::owner_all);
  }
  std::wstring Folder() const { return TextFromPath(folder); }
  fs::path folder;
  std::unique_ptr<test::ScopedEnv> runtime;
};

TEST_F(SectionExportTest, AllPagesGoToNumberedFilesAndTheLastStaysHeld) {
  CFakeSectionPages pages(3);
  SectionExportRequest request;
  request.range = kSectionAllPages;
  // For more than the current page, path is a folder; each file name is made of the base name, the
  // page number and the extension, such as A1.dxf.
  request.path = Folder();
  request.baseName = L"A";
  request.extension = L".dxf";
  request.firstPage = 1;
  request.lastPage = 3;
  // The empty program name and the null callback leave out starting a CAD program, which has its
  // own test.
  const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(pages.builds, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(result.written.size(), 3u);
  for (int p = 1; p <= 3; ++p) {
    const fs::path file = folder / ("A" + std::to_string(p) + ".dxf");
    EXPECT_EQ(result.written[static_cast<size_t>(p - 1)], TextFromPath(file));
    EXPECT_EQ(test::ReadWholeFile(file), "page " + std::to_string(p));
  }
  // Shown once, after the loop: the last page written.
  EXPECT_EQ(pages.shownPages, (std::vector<int32_t>{3}));
}

TEST_F(SectionExportTest, CurrentPageGetsTheKindsExtensionOnlyWhenItHasNone) {
  struct Case {
    SectionOutputKind kind;
    const wchar_t* name;
    const wchar_t* expected;
  };
  // The extension is added only to a name without one. "plan.txt" is kept although the kind is
  // DXF, and "plan.PLT" keeps its capitals.
  const Case cases[] = {
      {SectionOutputKind::Dxf, L"plan", L"plan.dxf"},   {SectionOutputKind::Sfc, L"plan", L"plan.sfc"},
      {SectionOutputKind::P21, L"plan", L"plan.p21"},   {SectionOutputKind::Hpgl, L"plan", L"plan.plt"},
      {SectionOutputKind::Dxf, L"plan.txt", L"plan.txt"}, {SectionOutputKind::Hpgl, L"plan.PLT", L"plan.PLT"},
  };
  for (const Case& c : cases) {
    CFakeSectionPages pages(3);
    // Page 2 is held, so writing page 1 by mistake would show in the recorded page.
    pages.held = 2;
    SectionExportRequest request;
    request.kind = c.kind;
    request.range = kSectionCurrentPage;
    // For the current page, path is the complete file name and not a folder.
    request.path = TextFromPath(folder / c.name);
    request.extension = SectionOutputExtension(c.kind);
    const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
    EXPECT_TRUE(result.ok);
    ASSERT_EQ(pages.writes.size(), 1u);
    EXPECT_EQ(pages.writes[0].second, TextFromPath(folder / c.expected)) << c.name;
    EXPECT_EQ(pages.writes[0].first, 2) << "the page held is written";
    EXPECT_TRUE(pages.builds.empty()) << "no page is built for the current page";
    EXPECT_EQ(pages.kinds[0], c.kind);
  }
}

TEST_F(SectionExportTest, AFailingWriterMakesTheResultFalseAndLaterPagesAreStillWritten) {
  CFakeSectionPages pages(3);
  pages.failWrite = {2};
  SectionExportRequest request;
  request.path = Folder();
  request.baseName = L"B";
  request.extension = L".sfc";
  request.kind = SectionOutputKind::Sfc;
  request.lastPage = 3;
  const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
  EXPECT_FALSE(result.ok);
  // written has an entry for every page handed to the writer, the failed B2 included. ok and
  // failedFiles tell which of them went wrong, so this size is not the number of good files.
  EXPECT_EQ(result.written.size(), 3u);
  EXPECT_TRUE(fs::exists(folder / "B3.sfc"));
  EXPECT_FALSE(fs::exists(folder / "B2.sfc"));

  // A page that cannot be built stops the loop.
  CFakeSectionPages broken(3);
  // Unlike a failed write, a failed build ends the run: page 2 is attempted, page 3 is not, and
  // the single entry in written is page 1.
  broken.failBuild = {2};
  const SectionExportResult stopped = WriteSectionOutputFiles(broken, request, L"", nullptr);
  EXPECT_FALSE(stopped.ok);
  EXPECT_EQ(broken.builds, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(stopped.written.size(), 1u);

  // Without a document nothing is written.
  CFakeSectionPages none(3);
  none.document = false;
  EXPECT_FALSE(WriteSectionOutputFiles(none, request, L"", nullptr).ok);
  EXPECT_TRUE(none.writes.empty());
}

// What a finished output says, in both languages: one file by its path, several by their count,
// folder and first and last names, and a failure by what failed and how many files were written
// whole; the runs' results carry what the line needs.
TEST_F(SectionExportTest, TheFinishedOutputSaysHowManyFilesWentWhereAndWhatFailed) {
  struct Case {
    Language language;
    const wchar_t* kind;
    std::vector<std::wstring> written, failed;
    int32_t failedPage;
    const wchar_t* said;
  };
  // The first two rows show the split between one file, named by its path, and several, given as
  // count, folder, first and last name. Pages count from 1, so a failedPage of 0 means that no
  // build failed. In a failure the number in brackets is that of the whole files: B1 and B3 give
  // 2.
  const Case cases[] = {
      {Language::English, L"DXF", {L"/w/plan.dxf"}, {}, 0, L"DXF file written: /w/plan.dxf"},
      {Language::English, L"HPGL", {L"/w/out/A1.plt", L"/w/out/A2.plt", L"/w/out/A3.plt"}, {}, 0,
       L"3 HPGL files written to /w/out (A1.plt to A3.plt)."},
      {Language::Japanese, L"SFC", {L"/w/図面/縦断1.sfc", L"/w/図面/縦断2.sfc"}, {}, 0,
       L"SFCファイルを2個、/w/図面 に出力しました（縦断1.sfc ～ 縦断2.sfc）。"},
      {Language::English, L"P21", {L"/w/B1.p21", L"/w/B3.p21"}, {L"/w/B2.p21"}, 0,
       L"P21 output failed: /w/B2.p21 could not be written (files written: 2)."},
      {Language::Japanese, L"DXF", {L"/w/B1.dxf"}, {}, 2,
       L"DXF出力に失敗しました：2ページ目を作成できませんでした（出力できたファイル：1個）。"},
      {Language::English, L"DXF", {}, {}, 0, L"DXF output: no file was written."},
  };
  // This fixture does not look after the language, so the test saves it here and restores it in
  // its last line. An ASSERT added in between could return early and leave the language switched.
  const Language before = GetUiLanguage();
  for (const Case& c : cases) {
    SetUiLanguage(c.language);
    EXPECT_EQ(SectionFilesDoneMessage(c.kind, c.written, c.failed, c.failedPage), c.said);
  }
  SetUiLanguage(Language::English);

  CFakeSectionPages pages(3);
  pages.failWrite = {2};
  SectionExportRequest request;
  request.kind = SectionOutputKind::Hpgl;
  request.path = Folder();
  request.baseName = L"C";
  request.extension = L".plt";
  request.lastPage = 3;
  const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
  EXPECT_EQ(result.failedFiles, (std::vector<std::wstring>{TextFromPath(folder / "C2.plt")}));
  // written holds three paths here and failedFiles one of them; the message says 2, so the failed
  // file is taken out before counting.
  EXPECT_EQ(SectionExportDoneMessage(request.kind, result),
            L"HPGL output failed: " + TextFromPath(folder / "C2.plt") + L" could not be written (files written: 2).");
  CFakeSectionPages broken(3);
  // Pages 1 and 2 are written before the build of page 3 fails, hence two files, and the message
  // gives the page number because no file name was reached.
  broken.failBuild = {3};
  const SectionExportResult stopped = WriteSectionOutputFiles(broken, request, L"", nullptr);
  EXPECT_EQ(stopped.failedPage, 3);
  EXPECT_EQ(SectionExportDoneMessage(request.kind, stopped),
            L"HPGL output failed: page 3 could not be built (files written: 2).");
  CFakeSectionPages whole(3);
  EXPECT_EQ(SectionExportDoneMessage(request.kind, WriteSectionOutputFiles(whole, request, L"", nullptr)),
            L"3 HPGL files written to " + Folder() + L" (C1.plt to C3.plt).");
  SetUiLanguage(before);
}

// SFC and P21 record their file's name in code page 932: a base name holding a character that
// code page lacks ("é", an emoji) is refused with a message naming the file, before any page is
// built or written; a Japanese name passes, and DXF and HPGL, which record no name, take any.
TEST_F(SectionExportTest, ANameTheFormatsCodePageCannotHoldIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    SectionOutputKind kind;
    int32_t range;
    const wchar_t* base;
    bool refused;
  };
  // The rows pair kind and range, since the name comes from the path for the current page and from
  // the base name for all pages. The same "é" that SFC refuses is accepted for DXF.
  const Case cases[] = {
      {SectionOutputKind::Sfc, kSectionAllPages, L"caf\u00e9", true},
      {SectionOutputKind::P21, kSectionAllPages, L"plan\U0001F600", true},
      {SectionOutputKind::P21, kSectionCurrentPage, L"caf\u00e9", true},
      {SectionOutputKind::Sfc, kSectionAllPages, L"\u8a08\u753b(\u6c5a\u6c34) - ", false},
      {SectionOutputKind::Dxf, kSectionAllPages, L"caf\u00e9", false},
      {SectionOutputKind::Hpgl, kSectionCurrentPage, L"plan\U0001F600", false},
  };
  for (const Case& c : cases) {
    // c refers into the array, so the difference of addresses is the row number, shown with a
    // failure.
    SCOPED_TRACE(static_cast<int>(&c - cases));
    // Clears the files of the previous row so that the count below belongs to this row. "run" is
    // kept because XDG_RUNTIME_DIR points to it.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().filename() != "run") fs::remove_all(entry.path());
    CFakeSectionPages pages(2);
    SectionExportRequest request;
    request.kind = c.kind;
    request.range = c.range;
    request.baseName = c.base;
    // The current page needs the full file name here; all pages need the folder, with the name
    // taken from baseName.
    request.path = c.range == kSectionCurrentPage ? TextFromPath(folder / PathFromText(c.base)) : Folder();
    request.extension = SectionOutputExtension(c.kind);
    request.firstPage = 1;
    request.lastPage = 2;
    const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
    if (c.refused) {
      EXPECT_FALSE(result.ok);
      // The message names the first file that would have been written, extension included:
      // "café.p21" for the current page, "café1.sfc" for all pages.
      const std::wstring first = c.range == kSectionCurrentPage ? std::wstring(c.base) + request.extension
                                                                : std::wstring(c.base) + L"1" + request.extension;
      EXPECT_NE(result.refused.find(L"(" + first + L")"), std::wstring::npos) << PathFromText(result.refused).string();
      EXPECT_TRUE(pages.writes.empty());
      // Checking the name up front matters: found out only at writing, the refusal would come
      // after a page had been built and the held page changed.
      EXPECT_TRUE(pages.builds.empty());
      EXPECT_TRUE(result.written.empty());
      size_t files = 0;
      // The comparison adds 1 for each entry other than the runtime folder.
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) files += entry.path().filename() != "run";
      EXPECT_EQ(files, 0u) << "nothing is written";
    } else {
      EXPECT_TRUE(result.ok);
      EXPECT_TRUE(result.refused.empty());
      EXPECT_EQ(pages.writes.size(), c.range == kSectionCurrentPage ? 1u : 2u);
    }
  }
}

TEST_F(SectionExportTest, PageRangeWritesOnlyItsPages) {
  CFakeSectionPages pages(5);
  SectionExportRequest request;
  request.range = kSectionPageRange;
  request.path = Folder();
  request.baseName = L"plan-";
  request.extension = L".p21";
  // Both ends of the range belong to it: 2 to 4 of five pages builds 2, 3 and 4.
  request.firstPage = 2;
  request.lastPage = 4;
  const SectionExportResult result = WriteSectionOutputFiles(pages, request, L"", nullptr);
  EXPECT_EQ(pages.builds, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(result.written.back(), TextFromPath(folder / "plan-4.p21"));
}

TEST_F(SectionExportTest, DisplayCadStartsTheProgramForDxfOnly) {
  struct Case {
    SectionOutputKind kind;
    bool flag;
    const wchar_t* program;
    bool starts;
  };
  // Three conditions must hold together: the kind is DXF, the flag is set and a program is named.
  // Each of the later rows breaks one of them.
  const Case cases[] = {
      {SectionOutputKind::Dxf, true, L"/opt/cad/bin/cad", true},
      {SectionOutputKind::Dxf, false, L"/opt/cad/bin/cad", false},
      {SectionOutputKind::Dxf, true, L"", false},
      {SectionOutputKind::Sfc, true, L"/opt/cad/bin/cad", false},
      {SectionOutputKind::Hpgl, true, L"/opt/cad/bin/cad", false},
  };
  for (const Case& c : cases) {
    CFakeSectionPages pages(2);
    SectionExportRequest request;
    request.kind = c.kind;
    request.path = Folder();
    request.baseName = L"C";
    request.extension = SectionOutputExtension(c.kind);
    request.lastPage = 2;
    request.displayCad = c.flag;
    std::vector<std::vector<std::wstring>> started;
    // The callback stands in for starting the program, so no process runs; it keeps the program
    // and the file it would have been given.
    WriteSectionOutputFiles(pages, request, c.program,
                            [&](const std::wstring& program, const std::wstring& file) { started.push_back({program, file}); });
    if (!c.starts) {
      EXPECT_TRUE(started.empty());
      continue;
    }
    ASSERT_EQ(started.size(), 1u);
    // Two pages are written but the program starts once, with the first file.
    EXPECT_EQ(started[0], (std::vector<std::wstring>{c.program, TextFromPath(folder / "C1.dxf")}));
  }
}

TEST_F(SectionExportTest, PlottingAPageRangeSendsOneFilePerCopyAndRemovesIt) {
  CFakeSectionPages pages(3);
  CFakeSpooler spooler;
  SectionPlotRequest request;
  request.printer = L"Plotter A0";
  request.pageRange = true;
  request.fromPage = 2;
  request.toPage = 2;
  // One page in three copies: the page is written once and the same file is sent three times, so
  // pagesWritten is 1 and jobsSent is 3.
  request.copies = 3;
  std::vector<std::wstring> said;
  const std::wstring temp = PlotTemporaryFolder();
  // An empty name means that no usable folder was found; the rest of the test would then check
  // nothing of use.
  ASSERT_FALSE(temp.empty());
  const SectionPlotResult result =
      PlotSectionPages(pages, spooler, request, nullptr, [&](const std::wstring& text) { said.push_back(text); }, temp);
  EXPECT_EQ(result.pagesWritten, 1);
  EXPECT_EQ(result.jobsSent, 3);
  ASSERT_EQ(spooler.sent.size(), 3u);
  for (const auto& [who, file] : spooler.sent) {
    EXPECT_EQ(file, spooler.sent[0].second) << "the same file each copy";
    EXPECT_EQ(who, L"Plotter A0|ipp://127.0.0.1/plotter");
  }
  EXPECT_EQ(spooler.contents, (std::vector<std::string>(3, "page 2")));
  // A single entry proves that the copies do not write the page again.
  EXPECT_EQ(pages.kinds, (std::vector<SectionOutputKind>{SectionOutputKind::Hpgl}));
  const fs::path plotFile = PathFromText(spooler.sent[0].second);
  EXPECT_EQ(plotFile.parent_path(), PathFromText(temp));
  // rfind with position 0 can match only at the start, so this tests the prefix "plt" and leaves
  // the rest of the name open.
  EXPECT_EQ(plotFile.filename().string().rfind("plt", 0), 0u);
  EXPECT_FALSE(fs::exists(plotFile)) << "removed after the copies";
  EXPECT_TRUE(fs::is_empty(PathFromText(temp)));
  EXPECT_TRUE(said.empty());
  // The view is refreshed once at the end, with the last page built.
  EXPECT_EQ(pages.shownPages, (std::vector<int32_t>{2}));
}

TEST_F(SectionExportTest, APrinterWithoutAPortIsToldOnceAndNothingIsSent) {
  CFakeSectionPages pages(3);
  CFakeSpooler spooler;
  spooler.hasPort = false;
  SectionPlotRequest request;
  request.printer = L"Gone";
  request.copies = 2;
  std::vector<std::wstring> said;
  const std::wstring temp = PlotTemporaryFolder();
  const SectionPlotResult result =
      PlotSectionPages(pages, spooler, request, nullptr, [&](const std::wstring& text) { said.push_back(text); }, temp);
  EXPECT_TRUE(result.portMissing);
  EXPECT_TRUE(spooler.sent.empty());
  // The missing port does not cut the run short: with neither a range nor a selection set, all
  // three pages are still built.
  EXPECT_EQ(pages.builds, (std::vector<int32_t>{1, 2, 3}));
  // Three pages in two copies would make six jobs, yet the person is told once.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(L"Gone"), std::wstring::npos);
  EXPECT_TRUE(fs::is_empty(PathFromText(temp)));
}

TEST_F(SectionExportTest, APageWhoseWriterFailsIsNotSentAndSendFailuresAreTold) {
  CFakeSectionPages pages(3);
  // Pages 1 and 3 leave no file to send, so the spooler gets page 2 alone, and once, as one copy
  // is the default. The writer's failure raises no message here.
  pages.failWrite = {1, 3};
  CFakeSpooler spooler;
  SectionPlotRequest request;
  request.printer = L"P";
  std::vector<std::wstring> said;
  const std::wstring temp = PlotTemporaryFolder();
  PlotSectionPages(pages, spooler, request, nullptr, [&](const std::wstring& text) { said.push_back(text); }, temp);
  EXPECT_EQ(spooler.contents, (std::vector<std::string>{"page 2"}));
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(fs::is_empty(PathFromText(temp)));

  CFakeSectionPages all(2);
  // The same spooler now turns jobs down: two pages with one copy each make two failed jobs, which
  // are counted singly but told together.
  spooler.accept = false;
  const SectionPlotResult refused = PlotSectionPages(
      all, spooler, request, nullptr, [&](const std::wstring& text) { said.push_back(text); }, temp);
  EXPECT_EQ(refused.jobsFailed, 2);
  EXPECT_EQ(said.size(), 1u) << "one message for the job, not one per page";
  EXPECT_TRUE(fs::is_empty(PathFromText(temp)));
}

TEST_F(SectionExportTest, PlottingTheSelectionWritesTheHeldPageOnly) {
  CFakeSectionPages pages(4);
  // A selection prints what is on screen, so page 3 goes out twice without any page being built.
  pages.held = 3;
  CFakeSpooler spooler;
  SectionPlotRequest request;
  request.printer = L"P";
  request.selection = true;
  request.copies = 2;
  // The message callback may be null in a run that has nothing to report.
  PlotSectionPages(pages, spooler, request, nullptr, nullptr, PlotTemporaryFolder());
  EXPECT_TRUE(pages.builds.empty());
  EXPECT_EQ(spooler.contents, (std::vector<std::string>(2, "page 3")));
}

TEST_F(SectionExportTest, PlotFilesLiveInAFolderOfThisUserOnly) {
  const std::wstring temp = PlotTemporaryFolder();
  ASSERT_FALSE(temp.empty());
  struct stat info {};
  // lstat looks at the entry itself; stat would follow a link and report its target's mode.
  ASSERT_EQ(lstat(PathFromText(temp).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(PathFromText(temp).parent_path(), folder / "run");

  // A folder that others may enter, or a link in its place, is refused.
  const fs::path planted = PathFromText(temp);
  // Gives the group read and enter rights, mode 0750, which is enough for the folder to be
  // refused. An empty name is returned instead of the rights being corrected.
  fs::permissions(planted, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_TRUE(PlotTemporaryFolder().empty());
  fs::remove(planted);
  fs::create_directories(folder / "elsewhere");
  // The link's target is owned by this user and closed to others, so the refusal that follows is
  // due to the link itself and not to the rights behind it.
  fs::permissions(folder / "elsewhere", fs::perms::owner_all);
  fs::create_directory_symlink(folder / "elsewhere", planted);
  EXPECT_TRUE(PlotTemporaryFolder().empty());

  // With the folder refused nothing is plotted and the person is told.
  CFakeSectionPages pages(2);
  CFakeSpooler spooler;
  std::vector<std::wstring> said;
  // The link is still in place, so the last argument is an empty folder name. The run ends before
  // any page is written, with one message.
  const SectionPlotResult result = PlotSectionPages(
      pages, spooler, SectionPlotRequest{}, nullptr, [&](const std::wstring& text) { said.push_back(text); },
      PlotTemporaryFolder());
  EXPECT_TRUE(result.folderMissing);
  EXPECT_TRUE(pages.writes.empty());
  EXPECT_EQ(said.size(), 1u);
}

// What a plot says at its end: the pages and jobs that reached the printer; nothing when none did
// (the run has told why).
TEST(SectionPlotSummary, SaysWhatReachedThePrinterAndNothingWhenNoneDid) {
  // There is no fixture here to restore the language, so it is set at the start and put back to
  // English at the end.
  SetUiLanguage(Language::English);
  SectionPlotRequest request;
  request.printer = L"plotter";
  // port and folder say what was found, the opposite sense of the result's portMissing and
  // folderMissing, so they are negated when copied. In the second row one of two jobs failed and
  // the text counts the one sent; with no job sent the text is empty, even if pages were written.
  const struct {
    int32_t pages, sent, failed;
    bool port, folder;
    const wchar_t* said;
  } kCases[] = {{3, 6, 0, true, true, L"Plotted 3 page(s) to the printer (plotter); jobs sent: 6."},
                {2, 1, 1, true, true, L"Plotted 2 page(s) to the printer (plotter); jobs sent: 1."},
                {2, 0, 2, true, true, L""},
                {2, 0, 0, false, true, L""},
                {0, 0, 0, true, false, L""}};
  for (const auto& c : kCases) {
    SectionPlotResult result;
    result.pagesWritten = c.pages;
    result.jobsSent = c.sent;
    result.jobsFailed = c.failed;
    result.portMissing = !c.port;
    result.folderMissing = !c.folder;
    EXPECT_EQ(PlotSentMessage(request, result), c.said) << c.pages << " " << c.sent;
  }
  SetUiLanguage(Language::Japanese);
  SectionPlotResult one;
  one.pagesWritten = one.jobsSent = 1;
  EXPECT_EQ(PlotSentMessage(request, one), L"プリンタ(plotter)へ 1 ページを作図しました（送信したジョブ：1個）。");
  SetUiLanguage(Language::English);
}

TEST(SectionExportNames, PageFileNamesAndExtensions) {
  EXPECT_EQ(SectionPageFileName(L"/out", L"A", 3, L".dxf"), L"/out/A3.dxf");
  // A base name with dots (a project named by its file, "profile.hxx") still gets the page's
  // extension after the page number.
  EXPECT_EQ(SectionPageFileName(L"/out", L"plan.v2", 1, L".dxf"), L"/out/plan.v21.dxf");
  // The dot in "profile.hxx" does not count as the start of an extension: the page number and
  // ".dxf" follow the whole base name.
  EXPECT_EQ(SectionPageFileName(L"/out", L"profile.hxx(汚水) - 縦断図", 12, L".dxf"), L"/out/profile.hxx(汚水) - 縦断図12.dxf");
  // The dot belongs to the folder "a.b" and not to the file name, so the name counts as having no
  // extension.
  EXPECT_EQ(WithExtensionWhenMissing(L"/a.b/plan", L".plt"), L"/a.b/plan.plt");
  // An extension of another kind is kept as well; only a missing one is filled in.
  EXPECT_EQ(WithExtensionWhenMissing(L"/a/plan.sfc", L".dxf"), L"/a/plan.sfc");
}

}  // namespace
}  // namespace dw::outputs
