// The support-file grid's rules: which paths an entry takes and with which message it refuses
// the others, the support-folder question, rows that fill the grid exactly, and the two checks
// before anything of the set is handed to the desktop or started.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/shell/model/support_file_rules.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
using namespace dw::shell;
using P = CSupportFilePathParam;

namespace {

// Runs the support-path rules against real files in a scratch folder, with a scripted user
// interface taking the person's place so that messages and answers can be checked. SetUp builds
// the folders and fills m_files; the tests that loop over cases change a copy of it, so no case
// sees what another one stored. Messages are compared as English text, which the fixture's
// language scope makes possible. The row and column arithmetic needs none of this and is tested
// without the fixture.
class SupportFileRules : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = dw::test::ScratchFolder(DW_TEST_OUT);
    // The same file name stands in old and new, so a move of the support folder finds a
    // counterpart for the default file. other/header.dxf lies outside both folders.
    for (const char* f : {"old/zudata_default.txt", "new/zudata_default.txt", "other/header.dxf"}) {
      dw::test::WriteWholeFile(m_dir / f, "x");
    }
    // The defaults come first, because the paths set after them must be the ones that remain.
    m_files.SetDefault();
    m_files.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, Text("old"));
    m_files.SetSupportFilePath(P::PATH_DEFAULT_FILE, Text("old/zudata_default.txt"));
    m_files.SetSupportFilePath(P::PATH_HEADERDXF_FILE, Text("other/header.dxf"));
    // Clears any edit mark the setup left, so that IsEdit later tells only what the rule under
    // test did.
    m_files.ClearEditFlg();
  }
  std::wstring Text(const char* relative) const { return dw::TextFromPath(m_dir / relative); }

  fs::path m_dir;
  CSupportFilePath m_files;
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  // Declared after m_ui, so it is built after the object it refers to and destroyed before it.
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(SupportFileRules, EachEntryTakesWhatExistsAndNamesWhatIsMissing) {
  struct Case {
    P::PathID id;
    std::wstring path;
    SupportPathResult result;
    std::wstring message;  // empty: none
  };
  const std::wstring missingFolder = Text("nowhere");
  const Case cases[] = {
      {P::PATH_JUDANFORMAT_FOLDER, missingFolder, SupportPathResult::Rejected,
       L"The folder (" + missingFolder + L") does not exist."},
      {P::PATH_JUDANFORMAT_FOLDER, Text("other"), SupportPathResult::Accepted, L""},
      {P::PATH_DEFAULT_FILE, Text("new/missing.txt"), SupportPathResult::Rejected,
       L"File (" + Text("new/missing.txt") + L") does not exist."},
      {P::PATH_DEFAULT_FILE, Text("new/zudata_default.txt"), SupportPathResult::Accepted, L""},
      // A new log in an existing folder; a log in a missing folder names the folder.
      {P::PATH_CALCLOG_FILE, Text("new/calc.log"), SupportPathResult::Accepted, L""},
      {P::PATH_CALCLOG_FILE, missingFolder + L"/calc.log", SupportPathResult::Rejected,
       L"The folder (" + missingFolder + L") does not exist."},
      {P::PATH_DEFAULT_FILE, L"", SupportPathResult::Rejected, L""},  // silently
      // The external programs take any text; they are checked when started.
      {P::PATH_ACAD, L"not a program; rm -rf /", SupportPathResult::Accepted, L""},
      {P::PATH_EXCEL, L"", SupportPathResult::Accepted, L""},
      {static_cast<P::PathID>(40), Text("other"), SupportPathResult::Rejected, L""},
  };
  for (const Case& c : cases) {
    CSupportFilePath files(m_files);
    files.ClearEditFlg();
    m_ui.shownMessages.clear();
    // This read also runs for the cast id 40, so the getter has to answer for that id, and with
    // the same value before and after the refusal.
    const std::wstring before = files.GetSupportFilePath(c.id);
    EXPECT_EQ(ApplySupportFilePath(files, c.id, c.path), c.result) << c.id << " " << dw::PathFromText(c.path);
    const bool accepted = c.result == SupportPathResult::Accepted;
    // An accepted path is stored exactly as given, a refused one leaves the entry alone: after the
    // empty path the default file entry still holds old/zudata_default.txt.
    EXPECT_EQ(files.GetSupportFilePath(c.id), accepted ? c.path : before);
    EXPECT_EQ(files.IsEdit(), accepted);
    if (c.message.empty()) {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    } else {
      ASSERT_EQ(m_ui.shownMessages.size(), 1u);
      EXPECT_EQ(m_ui.shownMessages[0].text, c.message);
      EXPECT_EQ(m_ui.shownMessages[0].icon, dw::MsgIcon::Error);
    }
  }
}

TEST_F(SupportFileRules, SupportFolderQuestionMovesOnYesChangesOneEntryOnNoAndNothingOnCancel) {
  const std::wstring oldDefault = Text("old/zudata_default.txt");
  struct Case {
    dw::MsgResult answer;
    SupportPathResult result;
    std::wstring supportFolder, defaultFile;
  };
  // Every case starts from the folder old and old/zudata_default.txt. Yes carries the file over to
  // new/zudata_default.txt, No moves the folder alone, and Cancel reports Kept, which is a
  // different result from Rejected.
  const Case cases[] = {
      {dw::MsgResult::Yes, SupportPathResult::Accepted, Text("new"), Text("new/zudata_default.txt")},
      {dw::MsgResult::No, SupportPathResult::Accepted, Text("new"), oldDefault},
      {dw::MsgResult::Cancel, SupportPathResult::Kept, Text("old"), oldDefault},
  };
  for (const Case& c : cases) {
    CSupportFilePath files(m_files);
    files.ClearEditFlg();
    // The answer has to be queued before the call, since the question is asked inside it.
    m_ui.messageAnswers = {c.answer};
    m_ui.shownMessages.clear();
    EXPECT_EQ(ApplySupportFilePath(files, P::PATH_SUPPORT_FOLDER, Text("new")), c.result);
    ASSERT_FALSE(m_ui.shownMessages.empty());
    EXPECT_EQ(m_ui.shownMessages[0].buttons, dw::MsgButtons::YesNoCancel);
    EXPECT_EQ(files.GetSupportFilePath(P::PATH_SUPPORT_FOLDER), c.supportFolder);
    EXPECT_EQ(files.GetSupportFilePath(P::PATH_DEFAULT_FILE), c.defaultFile);
    EXPECT_EQ(files.GetSupportFilePath(P::PATH_HEADERDXF_FILE), Text("other/header.dxf"));  // outside the folder
    EXPECT_EQ(files.IsEdit(), c.result == SupportPathResult::Accepted);
  }
}

TEST_F(SupportFileRules, GridShowsVisibleEntriesAndTheListOffersVisibleFolders) {
  // The hidden entry is a folder, so it would appear in both lists if either ignored visibility.
  m_files[P::PATH_SAMPLE_FOLDER].SetVisibleFlg(false);
  const auto rows = SupportGridEntries(m_files);
  const auto folders = SupportFolderEntries(m_files);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), P::PATH_SAMPLE_FOLDER), 0);
  EXPECT_EQ(std::count(folders.begin(), folders.end(), P::PATH_SAMPLE_FOLDER), 0);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
  for (auto id : folders) EXPECT_TRUE(m_files[id].IsFolder()) << id;
  for (auto id : rows) EXPECT_TRUE(m_files[id].IsVisible()) << id;
  // The loop above proves only that no hidden entry got in; comparing with an independent count
  // also catches a visible entry left out.
  size_t visible = 0;
  for (int32_t i = 0; i < m_files.GetCount(); ++i) visible += m_files[static_cast<P::PathID>(i)].IsVisible() ? 1 : 0;
  EXPECT_EQ(rows.size(), visible);
}

TEST(SupportGridLayout, RowsFillTheHeightExactlyAndTheHeadingTakesThirtyPercent) {
  const SupportGridRows three = SupportGridRowHeights(3, 100);
  EXPECT_EQ(three.heading, 39);  // (100 / 3) * 1.2, truncated
  // Below the heading 100 - 39 = 61 remain: 20 for each row, and the last row takes the leftover
  // 1.
  EXPECT_EQ(three.rows, (std::vector<int32_t>{20, 20, 21}));
  // The pairs include grids lower than their number of rows, such as 22 rows in a height of 1,
  // where the sum and the row count must still come out.
  for (int32_t n : {1, 2, 7, 19, 22}) {
    for (int32_t h : {1, 50, 333, 641}) {
      const SupportGridRows layout = SupportGridRowHeights(n, h);
      int32_t sum = layout.heading;
      for (int32_t r : layout.rows) sum += r;
      EXPECT_EQ(sum, h) << n << " rows in " << h;
      EXPECT_EQ(static_cast<int32_t>(layout.rows.size()), n);
    }
  }
  // No rows or no height gives an empty list.
  EXPECT_TRUE(SupportGridRowHeights(0, 100).rows.empty());
  EXPECT_TRUE(SupportGridRowHeights(4, 0).rows.empty());
  // 30 percent of 401 is 120.3, truncated to 120, and the path column takes the remaining 281.
  EXPECT_EQ(SupportGridColumnWidths(401), (std::pair<int32_t, int32_t>{120, 281}));
  // A longer row name widens the heading column; the path column keeps a third.
  EXPECT_EQ(SupportGridColumnWidths(401, 100), (std::pair<int32_t, int32_t>{120, 281}));
  EXPECT_EQ(SupportGridColumnWidths(401, 200), (std::pair<int32_t, int32_t>{200, 201}));
  // A name width of 390 would leave the path only 11, so the path keeps 401 / 3 = 133 and the
  // heading stops at 268.
  EXPECT_EQ(SupportGridColumnWidths(401, 390), (std::pair<int32_t, int32_t>{268, 133}));
}

TEST_F(SupportFileRules, OpenOnlyFoldersAndStartOnlyExecutableFiles) {
  // Stored directly and not through ApplySupportFilePath, so the check before opening has to look
  // at the disk itself.
  m_files.SetSupportFilePath(P::PATH_SAMPLE_FOLDER, Text("other/header.dxf"));  // a file in a folder row
  m_files.SetSupportFilePath(P::PATH_VOLC_FOLDER, Text("nowhere"));
  EXPECT_EQ(SupportFolderToOpen(m_files, P::PATH_SUPPORT_FOLDER), Text("old"));
  EXPECT_FALSE(SupportFolderToOpen(m_files, P::PATH_SAMPLE_FOLDER));
  EXPECT_FALSE(SupportFolderToOpen(m_files, P::PATH_VOLC_FOLDER));
  EXPECT_FALSE(SupportFolderToOpen(m_files, P::PATH_SHEET_FOLDER));  // empty

  EXPECT_TRUE(CheckExternalProgram(L"/bin/sh"));
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // A plain file, a folder, a missing path and a command with arguments. The last is refused
  // because the whole text is taken as one program path and not split at its spaces.
  for (const std::wstring& bad : {Text("other/header.dxf"), Text("other"), Text("nowhere"), std::wstring(L"sh -c id")}) {
    m_ui.shownMessages.clear();
    EXPECT_FALSE(CheckExternalProgram(bad)) << dw::PathFromText(bad);
    ASSERT_EQ(m_ui.shownMessages.size(), 1u);
    EXPECT_EQ(m_ui.shownMessages[0].text, L"Failed to start external program (" + bad + L").");
  }
}

}  // namespace
