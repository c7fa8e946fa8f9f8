// Layout order, command states, pane texts and the format and layout boxes of the section view.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "sectionview/format_list_reader.h"
#include "sectionview/outputs_strings.h"
#include "sectionview/profile_view_rules.h"
#include "base/app/module.h"

namespace dw::outputs {
namespace {

namespace fs = std::filesystem;

// A key holds page, start and web id. By plain numbers 13 (start 10.0) would come before 12
// (10.000004), so the expected 14, 12, 13, 11 for page 1 needs both the tolerance and a sort that
// leaves equal keys in their incoming order.
TEST(ProfileLayouts, SortedByPageThenStartWithTiesWithinTolerance) {
  std::vector<ProfileLayoutKey> rows = {
      {2, 10.0, 21}, {1, 50.0, 11}, {1, 10.000004, 12}, {1, 10.0, 13}, {3, 0.0, 31}, {1, 9.0, 14}};
  SortProfileLayouts(rows);
  std::vector<int32_t> webs;
  for (const ProfileLayoutKey& r : rows) webs.push_back(r.webId);
  // 12 and 13 lie within 1e-5: they keep their order.
  EXPECT_EQ(webs, (std::vector<int32_t>{14, 12, 13, 11, 21, 31}));
  // After sorting, the first row of a page answers for it: page 1 gives 14, which starts at 9.0,
  // although 11 stood first among that page's rows on input. The lookup therefore relies on a
  // sorted list.
  EXPECT_EQ(PageWebId(rows, 1), 14);
  EXPECT_EQ(PageWebId(rows, 3), 31);
  // Page 4 lies past the last row, so the search runs off the end and yields 0, the value for no
  // layout.
  EXPECT_EQ(PageWebId(rows, 4), 0);
  // A page between two listed ones: the larger page is met first.
  std::vector<ProfileLayoutKey> gap = {{1, 0, 5}, {3, 0, 7}};
  EXPECT_EQ(PageWebId(gap, 2), 0);
  EXPECT_EQ(PageWebId({}, 1), 0);
}

TEST(ProfileCommands, StatesAsOneTable) {
  struct Case {
    const char* what;
    int32_t command;
    ProfileCommandContext context;
    bool enabled;
    bool checked;
  };
  // The starting point of the table: the format list has been read and there are three pages. The
  // cases that use it unchanged show that the untouched fields mean page 1 and mouse mode 1.
  ProfileCommandContext ready;
  ready.formatListReady = true;
  ready.pageCount = 3;
  // Copies ready at the time of the call and changes the copy, so one case cannot leak into the
  // next. It must be called after ready is filled in, as the lambda holds a reference.
  auto with = [&ready](auto change) {
    ProfileCommandContext c = ready;
    change(c);
    return c;
  };
  // Each row departs from ready only in the fields its lambda sets. While the format list is being
  // read, paging and the format box are off, but the classic look or the confirmation view lifts
  // that for paging; the page box stays on unless the view is a slave. The zoom pair brackets the
  // tolerance: 2.000009 is 9e-6 from 2 and checks the 200% item, 2.00002 is 2e-5 away and does
  // not.
  const Case cases[] = {
      {"prev on page 1", 32852, ready, false, false},
      {"next on page 1 of 3", 32853, ready, true, false},
      {"prev on page 2", 32852, with([](auto& c) { c.currentPage = 2; }), true, false},
      {"next on the last page", 32853, with([](auto& c) { c.currentPage = 3; }), false, false},
      {"next in mode 2", 32853, with([](auto& c) { c.mouseMode = 2; }), false, false},
      {"prev in mode 3", 32852, with([](auto& c) { c.currentPage = 2, c.mouseMode = 3; }), false, false},
      {"next while the list is read", 32853, with([](auto& c) { c.formatListReady = false; }), false, false},
      {"next while read, classic look", 32853, with([](auto& c) { c.formatListReady = false, c.classicLook = true; }),
       true, false},
      {"next while read, confirmation", 32853, with([](auto& c) { c.formatListReady = false, c.confirmation = true; }),
       true, false},
      {"page box while read", 33269, with([](auto& c) { c.formatListReady = false; }), true, false},
      {"page box while read, slave", 33269, with([](auto& c) { c.formatListReady = false, c.slaveMode = true; }), false,
       false},
      {"format box while read", 33272, with([](auto& c) { c.formatListReady = false; }), false, false},
      {"layout box while read, classic", 33273, with([](auto& c) { c.formatListReady = false, c.classicLook = true; }),
       true, false},
      {"zoom window checked in mode 3", 32772, with([](auto& c) { c.mouseMode = 3; }), true, true},
      {"zoom in off in mode 3", 33258, with([](auto& c) { c.mouseMode = 3; }), false, false},
      {"pan checked in mode 1", 32771, ready, true, true},
      {"pan off in mode 2", 32771, with([](auto& c) { c.mouseMode = 2; }), false, false},
      {"200% checked within 1e-5", 33262, with([](auto& c) { c.zoom = 2.000009; }), true, true},
      {"200% not checked outside", 33262, with([](auto& c) { c.zoom = 2.00002; }), true, false},
      {"refresh in mode 3", 32905, with([](auto& c) { c.mouseMode = 3; }), false, false},
      {"refresh in mode 3, classic", 32905, with([](auto& c) { c.mouseMode = 3, c.classicLook = true; }), true, false},
      {"DXF", 32855, with([](auto& c) { c.outputAvailable = true; }), true, false},
      {"DXF in slave mode", 32855, with([](auto& c) { c.outputAvailable = true, c.slaveMode = true; }), false, false},
      {"SFC in slave mode", 32989, with([](auto& c) { c.outputAvailable = true, c.slaveMode = true; }), false, false},
      {"P21 in slave mode", 32990, with([](auto& c) { c.outputAvailable = true, c.slaveMode = true; }), false, false},
      {"HPGL in slave mode", 32854, with([](auto& c) { c.outputAvailable = true, c.slaveMode = true; }), true, false},
      {"HPGL in the confirmation view", 32854, with([](auto& c) { c.outputAvailable = true, c.confirmation = true; }),
       false, false},
      {"DXF until export lands", 32855, ready, false, false},
      {"axis", 32856, ready, true, true},
      {"frame hidden", 32860, with([](auto& c) { c.frameShown = false; }), true, false},
  };
  for (const Case& c : cases) {
    const ProfileCommandState s = GetProfileCommandState(c.command, c.context);
    // handled is tested apart from enabled because a command that is known but switched off must
    // not look like one the view does not know.
    EXPECT_TRUE(s.handled) << c.what;
    EXPECT_EQ(s.enabled, c.enabled) << c.what;
    EXPECT_EQ(s.checked, c.checked) << c.what;
  }
  // present is a third answer beside handled and enabled: in the confirmation view some commands
  // are absent altogether, while 33271 stays.
  ProfileCommandContext confirmation = ready;
  confirmation.confirmation = true;
  EXPECT_FALSE(GetProfileCommandState(32854, confirmation).present);
  EXPECT_FALSE(GetProfileCommandState(33272, confirmation).present);
  EXPECT_FALSE(GetProfileCommandState(33269, confirmation).present);
  EXPECT_TRUE(GetProfileCommandState(33271, confirmation).present);
  EXPECT_FALSE(GetProfileCommandState(32826, ready).handled);
  // Ties the published command list to the state function: an id added to the list without a state
  // of its own fails here.
  for (const int32_t command : ProfileViewCommands()) EXPECT_TRUE(GetProfileCommandState(command, ready).handled);
}

// The interface language is shared by the whole process, so a test that switches it has to put it
// back. TearDown does this even when an ASSERT ends the test early.
class OutputsLanguage : public ::testing::Test {
 protected:
  void SetUp() override { m_saved = GetUiLanguage(); }
  void TearDown() override { SetUiLanguage(m_saved); }
  Language m_saved = Language::Japanese;
};

TEST_F(OutputsLanguage, PaneTextsInBothLanguages) {
  SetUiLanguage(Language::English);
  EXPECT_EQ(ProfilePagePaneText(2, 3), L"2/3 Page");
  EXPECT_EQ(ProfileLayoutPaneText(L""), L"Unset");
  EXPECT_EQ(ProfileLayoutPaneText(L"A"), L"A");
  // The stored group name is replaced for display only; the layout box test further down checks
  // the way back to the stored name.
  EXPECT_EQ(ShownLayoutGroupName(L"OUTPROFILE"), L"Default Layout");
  EXPECT_EQ(PageBoxItems(3), (std::vector<std::wstring>{L"1 / 3", L"2 / 3", L"3 / 3"}));
  SetUiLanguage(Language::Japanese);
  EXPECT_EQ(ProfilePagePaneText(2, 3), L"2/3 ページ");
  EXPECT_EQ(GetOutputsModuleHandle()->RepeatedIds(), std::vector<uint32_t>{});
}

// ---- the format list

class FormatFolder : public OutputsLanguage {
 protected:
  void SetUp() override {
    // The base must run first, since it saves the language: were English set before that, TearDown
    // would restore English instead of the language found.
    OutputsLanguage::SetUp();
    SetUiLanguage(Language::English);
    // The folder carries the name of the running test, so tests do not see each other's files, and
    // it is emptied first so that files left by an earlier run cannot change a result.
    m_dir = fs::path(DW_TEST_OUT) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "form");
  }
  std::wstring Touch(const std::string& name) {
    const fs::path file = m_dir / "form" / name;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // on disk before its path is returned.
    std::ofstream(file) << "x";
    return file.wstring();
  }
  fs::path m_dir;
};

TEST_F(FormatFolder, DuplicateNamesShowTheirFilesAndTheFileIsFoundByIdentity) {
  const std::wstring a = Touch("A.hxd"), b = Touch("b.hxd"), c = Touch("c.hxd");
  // An entry is file path, format name and a number used as the duplicate flag. The Storm entry
  // stands between the two Sewer entries on purpose, so the result shows that filling also sorts.
  std::vector<CTagValueStr> list = {
      {a.c_str(), L"Sewer", 0}, {c.c_str(), L"Storm", 0}, {b.c_str(), L"Sewer", 0}};
  // The project names the file by another path text of the same file.
  const std::wstring other = (m_dir / "form" / "." / "b.hxd").wstring();
  // The path asked for contains "/./", so comparing texts would find nothing. It is matched as the
  // same file on disk, and the result carries the list's own path b rather than the text passed
  // in.
  const FormatBoxFill fill = FillFormatList(list, other, L"");
  ASSERT_EQ(fill.items.size(), 3u);
  // Two entries named Sewer could not be told apart in the box, so both show their path; Storm is
  // unique and keeps its bare name.
  EXPECT_EQ(fill.items[0], L"Sewer  ( " + a + L" )");
  EXPECT_EQ(fill.items[1], L"Sewer  ( " + b + L" )");
  EXPECT_EQ(fill.items[2], L"Storm");
  EXPECT_EQ(fill.selected, 1);
  EXPECT_EQ(fill.file, b);
  EXPECT_EQ(fill.name, L"Sewer");
  // "A.hxd" and "a.hxd" are two files here: the case of a path is never folded.
  EXPECT_FALSE(IsSameFormatFile(a, (m_dir / "form" / "a.hxd").wstring()));
  // c was entry 1 on input and is found at 2 now: the list itself was reordered, so box positions
  // can be used as list positions.
  EXPECT_EQ(FormatItemOfFile(list, c), 2);
}

TEST_F(FormatFolder, AMissingFileIsAppendedUnderItsName) {
  const std::wstring a = Touch("a.hxd");
  std::vector<CTagValueStr> list = {{a.c_str(), L"Sewer", 0}};
  // No file: the name is looked up exactly.
  FormatBoxFill fill = FillFormatList(list, L"", L"Sewer");
  EXPECT_EQ(fill.selected, 0);
  EXPECT_EQ(fill.file, a);
  // The named file does not exist, so the list grows from one entry to two. The new entry has the
  // tag "*" in place of a path, and name order puts Old ahead of Sewer, hence position 0.
  fill = FillFormatList(list, (m_dir / "gone.hxd").wstring(), L"Old");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].GetTag(), L"*");
  EXPECT_EQ(fill.selected, 0);
  EXPECT_EQ(fill.items[0], L"Old");
}

TEST_F(FormatFolder, FormatPaneOutsideTheFolderSaysUnsetWithTheWarning) {
  const std::wstring a = Touch("a.hxd");
  std::vector<CTagValueStr> list = {{a.c_str(), L"Sewer", 0}};
  const std::wstring folder = (m_dir / "form").wstring();
  FormatPaneText pane = FormatPaneOfFile(list, a, folder);
  EXPECT_EQ(pane.text, L"Sewer");
  EXPECT_FALSE(pane.warningIcon);
  // The file is really created, so the warning below comes from its place outside the format
  // folder and not from its absence.
  std::ofstream(m_dir / "outside.hxd") << "x";
  const std::wstring outside = (m_dir / "outside.hxd").wstring();
  pane = FormatPaneOfFile(list, outside, folder);
  EXPECT_EQ(pane.text, L"Unset");
  EXPECT_TRUE(pane.warningIcon);
  EXPECT_EQ(pane.tooltip, L"Cannot find the specified file (" + outside +
                              L") in the longitudinal section format folder.");
  // Lies in the right folder but has no list entry: the pane still says Unset, yet without the
  // icon, and the tooltip is the bare path.
  const std::wstring inside = Touch("unlisted.hxd");
  pane = FormatPaneOfFile(list, inside, folder);
  EXPECT_EQ(pane.text, L"Unset");
  EXPECT_FALSE(pane.warningIcon);
  EXPECT_EQ(pane.tooltip, inside);
}

TEST(ProfileFormats, AttributeOfEachDisposalType) {
  EXPECT_EQ(DrawFormAttributeOfType(0), L"drawforms");
  EXPECT_EQ(DrawFormAttributeOfType(1), L"drawformv");
  EXPECT_EQ(DrawFormAttributeOfType(2), L"drawformr");
  EXPECT_EQ(DrawFormAttributeOfType(3), L"drawformc");
  // Numbers on either side of 0 to 3 give an empty name instead of falling back to one of the
  // four.
  EXPECT_EQ(DrawFormAttributeOfType(4), L"");
  EXPECT_EQ(DrawFormAttributeOfType(-1), L"");
}

TEST(ProfileFormats, DuplicatesFlaggedOnEveryEntryOfTheirName) {
  // The incoming flags are deliberately the reverse of the result: a and c must be cleared from 1
  // to 0, and the three b entries, the first included, must be set.
  std::vector<CTagValueStr> list = {{L"1", L"a", 1}, {L"2", L"b", 0}, {L"3", L"b", 0},
                                    {L"4", L"b", 0}, {L"5", L"c", 1}};
  MarkDuplicateFormatNames(list);
  std::vector<int32_t> flags;
  for (const CTagValueStr& e : list) flags.push_back(e.GetExData());
  EXPECT_EQ(flags, (std::vector<int32_t>{0, 1, 1, 1, 0}));
}

TEST_F(OutputsLanguage, LayoutBoxHidesTheConfirmationGroupAndNamesTheDefault) {
  SetUiLanguage(Language::English);
  // An entry is group id and stored name. Plain text order would put "Zone 10" before "Zone 9",
  // since the character 1 sorts before 9.
  const std::vector<LayoutGroupEntry> groups = {{5, L"Zone 10"}, {3, L"CHKPROFILE"}, {2, L"OUTPROFILE"}, {7, L"Zone 9"}};
  LayoutBoxFill fill = FillLayoutList(groups, L"");
  ASSERT_EQ(fill.items.size(), 3u);
  EXPECT_EQ(fill.items[0].name, L"Default Layout");
  EXPECT_EQ(fill.items[1].name, L"Zone 9");  // natural order
  EXPECT_EQ(fill.items[2].name, L"Zone 10");
  EXPECT_EQ(fill.defaultGroupId, 2);
  // An empty current name selects the default layout.
  EXPECT_EQ(fill.selected, 0);
  // The shown text is translated, so it must not be taken as the choice. With the default group's
  // id at hand the stored name OUTPROFILE is returned; another group's own name passes through.
  EXPECT_EQ(ChosenLayoutGroupName(fill.items[0], fill.defaultGroupId), L"OUTPROFILE");
  EXPECT_EQ(ChosenLayoutGroupName(fill.items[2], fill.defaultGroupId), L"Zone 10");
  EXPECT_EQ(FillLayoutList(groups, L"Zone 10").selected, 2);
}

// ---- the worker

TEST(FormatListReaderTest, TheListIsHandedOverAndDestructionWaitsForTheWorker) {
  // Both values are written from the reader's callbacks, so they are atomic, and they stand
  // outside the block so that they outlive the reader.
  std::atomic<int> done{0};
  std::atomic<bool> finished{false};
  {
    CFormatListReader reader(
        [&finished](const std::wstring& folder) {
          // The pause keeps the first reading busy while the second Start is tried, and the last
          // reading busy while the reader is destroyed.
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          std::vector<CTagValueStr> list = {{folder.c_str(), L"n", 0}};
          finished = true;
          return list;
        },
        [&done] { ++done; });
    ASSERT_TRUE(reader.Start(L"/f"));
    // One reading at a time: a start is refused until the earlier list has been taken, and the
    // list below still carries the tag "/f".
    EXPECT_FALSE(reader.Start(L"/g"));
    // Called straight after the start, Take has to wait for the worker; it returns the whole list
    // and the done callback has run once by then.
    const std::vector<CTagValueStr> list = reader.Take();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].GetTag(), L"/f");
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(reader.Start(L"/h"));
  }  // destroyed while the second reading runs
  EXPECT_TRUE(finished);
  // The second reading sleeps for 50 ms, so a count of 2 right after the block shows that the
  // destructor waited for the callback too.
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace dw::outputs
