// The output file dialog's rules as tables: OK's checks in their order, the controls each range
// and kind enable, the browse specs, and which page goes to which file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/model/output_file_sel.h"
#include "viewer/model/output_strings.h"

namespace dw::viewer {
namespace {

// A choice that passes the checks for any kind and range: folder, base name and single file are
// all filled, and the pages run from 1 to 5. Each test then spoils only what it is about, so a
// refusal can be traced to that change.
COutputFileSelData Choice(int32_t kind, int32_t range) {
  COutputFileSelData d;
  d.kind = kind;
  d.range = range;
  d.folder = L"/out";
  d.baseFileName = L"prof";
  d.file = L"/out/one";
  d.fromPage = 1;
  d.toPage = 5;
  return d;
}

// The check returns 0 for an accepted choice and otherwise the string id of the first rule broken.
// Rows with more than one fault therefore pin the order of the checks, not only their presence.
TEST(OutputFileRules, OkRefusesInTheOrderOfItsChecks) {
  const std::wstring folder300(300, L'f');
  struct Case {
    const char* what;
    COutputFileSelData data;
    uint32_t expected;
  };
  std::vector<Case> cases;
  // Each row starts from a fresh copy of the valid choice, so changes never carry over from one
  // row to the next. The callback must take its argument by reference, or its change would be
  // lost.
  auto add = [&](const char* what, int32_t kind, int32_t range, auto change, uint32_t expected) {
    COutputFileSelData d = Choice(kind, range);
    change(d);
    cases.push_back({what, d, expected});
  };
  auto same = [](COutputFileSelData&) {};
  add("valid pages", kOutputDxf, kOutputPageRange, same, 0);
  add("4 to 2", kOutputDxf, kOutputPageRange, [](auto& d) { d.fromPage = 4, d.toPage = 2; }, IDS_OUT_PAGE_RANGE);
  add("from page 0", kOutputSfc, kOutputPageRange, [](auto& d) { d.fromPage = 0; }, IDS_OUT_PAGE_RANGE);
  // From 0 to 0 is in order, so only the rule that pages start at 1 can refuse it.
  add("to page 0", kOutputSfc, kOutputPageRange, [](auto& d) { d.fromPage = 0, d.toPage = 0; }, IDS_OUT_PAGE_RANGE);
  add("pages unchecked outside range 1", kOutputDxf, kOutputAllPages, [](auto& d) { d.fromPage = 4, d.toPage = 2; }, 0);
  // Both the range and the folder are wrong here; getting the page range message shows that the
  // folder is looked at later.
  add("the range check comes first", kOutputDxf, kOutputPageRange,
      [](auto& d) { d.fromPage = 4, d.toPage = 2, d.folder.clear(); }, IDS_OUT_PAGE_RANGE);
  add("empty folder", kOutputHpgl, kOutputAllPages, [](auto& d) { d.folder.clear(); }, IDS_OUT_NO_FOLDER);
  add("empty base name", kOutputP21, kOutputPageRange, [](auto& d) { d.baseFileName.clear(); }, IDS_OUT_NO_BASE_NAME);
  add("300-character folder, SFC", kOutputSfc, kOutputAllPages, [&](auto& d) { d.folder = folder300; },
      IDS_OUT_NAME_TOO_LONG);
  add("300-character folder, HPGL", kOutputHpgl, kOutputPageRange, [&](auto& d) { d.folder = folder300; },
      IDS_OUT_NAME_TOO_LONG);
  // The length limit does not apply to DXF: the same folder that SFC and HPGL refuse is accepted.
  add("300-character folder, DXF", kOutputDxf, kOutputAllPages, [&](auto& d) { d.folder = folder300; }, 0);
  // "<folder>\<base><page>.sfc": 247 + 1 + 4 + 3 + 4 = 259 with page 999 for all pages, 257 with page 5.
  add("all pages are checked with page 999", kOutputSfc, kOutputAllPages, [](auto& d) { d.folder.assign(247, L'f'); },
      IDS_OUT_NAME_TOO_LONG);
  // 246 for the folder, 1 for the separator, 4 for "prof", 1 for page 5 and 4 for ".sfc" make 256,
  // which is still accepted. One more character in the folder gives the 257 refused in the next
  // row.
  add("a range with its to page", kOutputSfc, kOutputPageRange, [](auto& d) { d.folder.assign(246, L'f'); }, 0);
  add("one past 256", kOutputSfc, kOutputPageRange, [](auto& d) { d.folder.assign(247, L'f'); }, IDS_OUT_NAME_TOO_LONG);
  // BFO writes all its pages to the one chosen file, so folder and base name may be empty even for
  // a run of pages, while an empty file name is refused.
  add("BFO needs no folder", kOutputBfo, kOutputAllPages, [](auto& d) { d.folder.clear(), d.baseFileName.clear(); }, 0);
  add("BFO needs a file", kOutputBfo, kOutputPageRange, [](auto& d) { d.file.clear(); }, IDS_OUT_NO_FILE);
  add("current page needs a file", kOutputDxf, kOutputCurrentPage, [](auto& d) { d.file.clear(); }, IDS_OUT_NO_FILE);
  add("current page needs no folder", kOutputSfc, kOutputCurrentPage, [](auto& d) { d.folder.clear(); }, 0);
  add("a 300-character file, SFC", kOutputSfc, kOutputCurrentPage, [](auto& d) { d.file.assign(300, L'x'); },
      IDS_OUT_NAME_TOO_LONG);
  add("a 300-character file, DXF", kOutputDxf, kOutputCurrentPage, [](auto& d) { d.file.assign(300, L'x'); }, 0);
  add("a 300-character BFO file of a run is not measured", kOutputBfo, kOutputAllPages,
      [](auto& d) { d.file.assign(300, L'x'); }, 0);
  // The limit is 256 characters inclusive and holds for SFC and P21, the kinds whose creator
  // fields are enabled. DXF ignores the same 257-character name.
  add("creator of 257, SFC", kOutputSfc, kOutputAllPages, [](auto& d) { d.creatorName.assign(257, L'c'); },
      IDS_OUT_CREATOR_TOO_LONG);
  add("creator of 256, P21", kOutputP21, kOutputAllPages, [](auto& d) { d.creatorName.assign(256, L'c'); }, 0);
  // Uses the current page, so the creator fields are shown to be checked on the single file path
  // as well as for runs of pages.
  add("affiliation of 257, P21", kOutputP21, kOutputCurrentPage,
      [](auto& d) { d.creatorAffiliation.assign(257, L'a'); }, IDS_OUT_AFFILIATION_TOO_LONG);
  add("creator of 257, DXF", kOutputDxf, kOutputAllPages, [](auto& d) { d.creatorName.assign(257, L'c'); }, 0);
  for (const Case& c : cases) EXPECT_EQ(CheckOutputFileSel(c.data), c.expected) << c.what;
}

TEST(OutputFileRules, TheControlsEachRangeAndKindEnable) {
  struct Row {
    int32_t range;
    int32_t kind;
    OutputFileEnabling expected;  // pages, folder, file, creator
  };
  // The rows follow four rules: page numbers need the page range, the creator fields need SFC or
  // P21, the single file is on for the current page or for BFO, and the folder is on in the
  // remaining cases. Folder and file are thus never enabled together.
  const Row rows[] = {
      {kOutputAllPages, kOutputDxf, {false, true, false, false}},
      {kOutputPageRange, kOutputDxf, {true, true, false, false}},
      {kOutputCurrentPage, kOutputDxf, {false, false, true, false}},
      {kOutputAllPages, kOutputSfc, {false, true, false, true}},
      {kOutputPageRange, kOutputP21, {true, true, false, true}},
      {kOutputCurrentPage, kOutputP21, {false, false, true, true}},
      {kOutputAllPages, kOutputBfo, {false, false, true, false}},
      {kOutputPageRange, kOutputBfo, {true, false, true, false}},
      {kOutputCurrentPage, kOutputBfo, {false, false, true, false}},
      {kOutputPageRange, kOutputHpgl, {true, true, false, false}},
      {7, kOutputHpgl, {false, false, true, false}},  // any other range is "Current page"
  };
  for (const Row& r : rows)
    EXPECT_EQ(OutputFileEnablingFor(r.range, r.kind), r.expected) << "range " << r.range << " kind " << r.kind;
  EXPECT_EQ(OutputRangeButton(7), kOutputCurrentPage);
  EXPECT_EQ(OutputRangeButton(-1), kOutputCurrentPage);
  EXPECT_EQ(OutputRangeButton(kOutputPageRange), kOutputPageRange);
  EXPECT_EQ(OutputBrowseSpecFor(kOutputBfo).filter, static_cast<uint32_t>(IDS_OUT_BFO_FILTER));
  EXPECT_EQ(OutputBrowseSpecFor(kOutputHpgl).title, static_cast<uint32_t>(IDS_OUT_HPGL_TITLE));
  // The browse extension has no leading dot, unlike the ".sfc" passed to OutputPageFileName below;
  // the two forms cannot be swapped.
  EXPECT_EQ(std::wstring(OutputBrowseSpecFor(kOutputP21).extension), L"p21");
}

TEST(OutputFileRules, TheProposedBaseNameIsTheProjectsAndTheGroups) {
  struct Case {
    const wchar_t* project;
    const wchar_t* group;
    const wchar_t* base;
  };
  // Only the last extension is dropped, so "a.b.hxx" keeps "a.b". The group follows in
  // parentheses, and an empty group adds none. The slash in "Gruppe 1/2" becomes a full-width one,
  // since a plain slash would split the path. Without a project file the group alone gives no
  // name.
  const Case cases[] = {
      {L"/work/drawsample.hxx", L"OUTPROFILE", L"drawsample(OUTPROFILE)"},
      {L"/work/Talstraße Kanal.hxf", L"", L"Talstraße Kanal"},
      {L"/work/a.b.hxx", L"Gruppe 1/2", L"a.b(Gruppe 1／2)"},  // a character no file name holds
      {L"", L"OUTPROFILE", L""},                           // a project without a file
  };
  for (const Case& c : cases) EXPECT_EQ(dw::viewer::ProposedOutputBaseName(c.project, c.group), c.base) << c.project;
}

TEST(OutputFileRules, PagesGoToNumberedFilesWithinThePageCount) {
  COutputFileSelData d = Choice(kOutputDxf, kOutputPageRange);
  d.fromPage = 3;
  // The to page lies far past the five pages that exist; the plan stops at page 5 and does not
  // refuse the range, leaving pages 3, 4 and 5.
  d.toPage = 99;
  std::vector<std::wstring> paths;
  std::vector<int32_t> pages;
  for (const OutputPageFile& f : PlanOutputPages(d, 5)) paths.push_back(f.path), pages.push_back(f.page);
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"/out/prof3.dxf", L"/out/prof4.dxf", L"/out/prof5.dxf"}));
  EXPECT_EQ(pages, (std::vector<int32_t>{3, 4, 5}));

  d = Choice(kOutputHpgl, kOutputAllPages);
  // The dot in the base name must not be taken for an extension: page 2 gives "a.b" + "2" +
  // ".plt", not a name with ".b" replaced.
  d.baseFileName = L"a.b";
  const std::vector<OutputPageFile> all = PlanOutputPages(d, 2);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].path, L"/out/a.b2.plt") << "the kind's extension always follows the page number";
  d.kind = kOutputBfo;
  for (const OutputPageFile& f : PlanOutputPages(d, 2)) EXPECT_EQ(f.path, L"/out/one");
  // The current page yields no numbered files, so a caller cannot rely on this plan for that
  // range. A project without pages gives an empty plan too.
  EXPECT_TRUE(PlanOutputPages(Choice(kOutputDxf, kOutputCurrentPage), 5).empty());
  EXPECT_TRUE(PlanOutputPages(Choice(kOutputDxf, kOutputAllPages), 0).empty());
  // An empty folder adds no separator; a leading slash would turn the relative name into a path at
  // the root.
  EXPECT_EQ(OutputPageFileName(L"", L"p", 12, L".sfc"), L"p12.sfc");
}

}  // namespace
}  // namespace dw::viewer
