// The catalogue lists of the new-project dialog: the same file once (by identity, case counts),
// removing a whole file's entries after the question, "Don't show again", mode switches with
// missing files, sorting that holds as files are added, and the shipped catalogues read.
#include "app/dialogs/catalogue_file_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/dialogs/dialog_strings.h"
#include "base/app/module.h"

namespace dw::dialogs {
namespace {

namespace fs = std::filesystem;

// Scratch catalogue files (their contents come from the scripted reader).
fs::path CatalogueScratch(const std::string& name) {
  // The directory may already exist from an earlier call; create_directories accepts that.
  const fs::path dir = fs::path(DW_TEST_OUT) / "catalogue_lists";
  fs::create_directories(dir);
  const fs::path file = dir / name;
  // The temporary stream closes at the end of this statement, so the file is on disk before its
  // path is returned. Comparing files by identity needs them to exist.
  std::ofstream(file) << "x";
  return file;
}

// Entries by file name; a file it does not know cannot be read.
CatalogueReader ScriptedCatalogues(std::map<std::wstring, std::vector<std::pair<std::wstring, std::wstring>>> files) {
  // The map is captured by copy, so the reader stays usable after this function returns. Lookup
  // uses the bare file name, so the folder plays no part, and an unknown name returns false with
  // rows unchanged.
  return [files](CatalogueKind, const std::wstring& path, std::vector<std::pair<std::wstring, std::wstring>>& rows) {
    const auto it = files.find(fs::path(path).filename().wstring());
    if (it == files.end()) return false;
    rows.insert(rows.end(), it->second.begin(), it->second.end());
    return true;
  };
}

// Keeps the order of Rows(), so comparing the result checks sorting as well as content.
std::vector<std::wstring> Column(const CCatalogueFileList& list, int column) {
  std::vector<std::wstring> texts;
  for (const CatalogueRow& row : list.Rows()) texts.push_back(row.text[column]);
  return texts;
}

// Needs a file system that tells a.hxs from A.hxs; on a case-blind one both names would lead to
// one file and the count of 2 would not hold.
TEST(CatalogueFileList, TheSameFileIsListedOnceAndCaseMakesAnotherFile) {
  const fs::path a = CatalogueScratch("a.hxs");
  const fs::path upper = CatalogueScratch("A.hxs");
  // The empty script makes every read fail, which shows that file mode lists files without reading
  // their entries.
  CCatalogueFileList list(CatalogueKind::Sections, ScriptedCatalogues({}));
  list.Fill({}, CatalogueMode::Files);
  // The extra "." gives a different string for the same file, so comparing path texts would list
  // it twice.
  const std::wstring sameFileOtherPath = (a.parent_path() / "." / "a.hxs").wstring();
  // Four paths give two additions: a.hxs and A.hxs. The second spelling of a.hxs and the path that
  // does not exist are dropped.
  EXPECT_EQ(2, list.AddFiles({a.wstring(), sameFileOtherPath, upper.wstring(), L"/no/such.hxs"}));
  ASSERT_EQ(2u, list.Files().size());
  EXPECT_EQ(1, list.AddFiles({upper.wstring(), a.wstring()}) + 1);  // both known already
  EXPECT_EQ((std::vector<std::wstring>{L"a.hxs", L"A.hxs"}), Column(list, 0));
  // In file mode column 1 holds the folder with its trailing separator.
  EXPECT_EQ(a.parent_path().wstring() + L"/", list.Rows()[0].text[1]);
}

TEST(CatalogueFileList, DeletingOneEntryRemovesTheWholeFileAfterTheQuestion) {
  const fs::path big = CatalogueScratch("twenty.hxs");
  const fs::path small = CatalogueScratch("one.hxs");
  // Twenty entries from one file and one from the other make 21 rows, so losing a whole file looks
  // different from losing a single row.
  std::vector<std::pair<std::wstring, std::wstring>> twenty;
  for (int i = 0; i < 20; ++i) twenty.emplace_back(L"S" + std::to_wstring(i), L"section");
  CCatalogueFileList list(CatalogueKind::Sections,
                          ScriptedCatalogues({{L"twenty.hxs", twenty}, {L"one.hxs", {{L"X", L"x"}}}}));
  list.Fill({big.wstring(), small.wstring()}, CatalogueMode::Contents);
  ASSERT_EQ(21u, list.Rows().size());

  bool ask = true;
  int asked = 0;
  std::vector<std::wstring> askedPaths;
  // "Don't show again" and Cancel: nothing removed, and no more questions.
  EXPECT_FALSE(list.DeleteRows({3}, ask, [&](const std::vector<std::wstring>& paths, bool& dontAsk) {
    ++asked;
    askedPaths = paths;
    // The checkbox and the answer count separately: ask is switched off even though the refusal
    // keeps every row.
    dontAsk = true;
    return false;
  }));
  EXPECT_EQ(1, asked);
  // Row 3 lies among rows 0 to 19, which come from twenty.hxs, so the question receives that path
  // alone.
  EXPECT_EQ((std::vector<std::wstring>{big.wstring()}), askedPaths);
  EXPECT_FALSE(ask);
  EXPECT_EQ(21u, list.Rows().size());
  // ask is false by now, so the callback, which would refuse, is not called: asked stays 1 and the
  // deletion goes through. Rows 3 and 5 belong to the same file, which leaves only the row of
  // one.hxs.
  EXPECT_TRUE(list.DeleteRows({3, 5}, ask, [&](const std::vector<std::wstring>&, bool&) {
    ++asked;
    return false;
  }));
  EXPECT_EQ(1, asked);
  EXPECT_EQ((std::vector<std::wstring>{L"X"}), Column(list, 0));
  EXPECT_EQ((std::vector<std::wstring>{small.wstring()}), list.Files());

  // The question's text names each file.
  SetUiLanguage(Language::English);
  EXPECT_EQ(L"Delete data registered in the following files.\ntwenty.hxs\nIs it OK?",
            RemovalQuestionText({big.wstring()}));
  // The language outlasts the test, so it is set back for the tests that run after this one.
  SetUiLanguage(Language::Japanese);
}

TEST(CatalogueFileList, FileModeAsksNothingAndUnreadableFilesAreNotTakenInContentsMode) {
  const fs::path good = CatalogueScratch("good.hxm");
  const fs::path bad = CatalogueScratch("bad.hxm");
  // bad.hxm exists on disk but is missing from the script, so it stands for a file that cannot be
  // read.
  CCatalogueFileList list(CatalogueKind::Manholes, ScriptedCatalogues({{L"good.hxm", {{L"1", L"No. 1"}}}}));
  list.Fill({}, CatalogueMode::Contents);
  EXPECT_EQ(1, list.AddFiles({bad.wstring(), good.wstring()}));
  EXPECT_EQ((std::vector<std::wstring>{good.wstring()}), list.Files());
  list.SetMode(CatalogueMode::Files);
  bool ask = true;
  // ask is still true, so it is the mode and not the flag that keeps the question away.
  EXPECT_TRUE(list.DeleteRows({0}, ask, [](const std::vector<std::wstring>&, bool&) -> bool {
    ADD_FAILURE() << "file mode asks nothing";
    return false;
  }));
  EXPECT_TRUE(list.Files().empty());
}

TEST(CatalogueFileList, MissingFilesStayListedAndShowRowsOnlyInFileModeAfterASwitch) {
  const fs::path present = CatalogueScratch("present.hxs");
  // Only the path is built; no file is created for it.
  const std::wstring missing = (present.parent_path() / "gone.hxs").wstring();
  CCatalogueFileList list(CatalogueKind::Sections, ScriptedCatalogues({{L"present.hxs", {{L"HP", L"hume pipe"}}}}));
  list.Fill({missing, present.wstring()}, CatalogueMode::Files);
  EXPECT_EQ(1u, list.Rows().size());  // the missing file shows no row at first
  EXPECT_EQ(2u, list.Files().size());
  list.SetMode(CatalogueMode::Contents);
  // The missing file cannot be read, so it adds no entry here, yet it remains in Files().
  EXPECT_EQ((std::vector<std::wstring>{L"HP"}), Column(list, 0));
  EXPECT_EQ(IDS_PIPE_CLASS, list.HeadingId(0));
  // Switching back gives two rows where Fill in the same mode gave one: the missing file now has a
  // row too.
  list.SetMode(CatalogueMode::Files);
  EXPECT_EQ((std::vector<std::wstring>{L"gone.hxs", L"present.hxs"}), Column(list, 0));
  EXPECT_EQ(IDS_FOLDER_NAME, list.HeadingId(1));
}

TEST(CatalogueFileList, RowsFollowTheSortColumnAsFilesAreAdded) {
  const fs::path first = CatalogueScratch("first.hxm");
  const fs::path second = CatalogueScratch("second.hxm");
  CCatalogueFileList list(CatalogueKind::Manholes,
                          ScriptedCatalogues({{L"first.hxm", {{L"M2", L"b"}, {L"M9", L"a"}}}, {L"second.hxm", {{L"M1", L"c"}}}}));
  list.Fill({first.wstring()}, CatalogueMode::Contents);
  list.AddFiles({second.wstring()});
  EXPECT_EQ((std::vector<std::wstring>{L"M2", L"M9", L"M1"}), Column(list, 0));  // unsorted: appended
  list.Fill({first.wstring()}, CatalogueMode::Contents);
  list.SortBy(1, /*descending=*/true);
  list.AddFiles({second.wstring()});
  // Column 1 holds b and a from the first file and c from the second. Plain appending would give
  // b, a, c; the descending sort puts the new row first.
  EXPECT_EQ((std::vector<std::wstring>{L"c", L"b", L"a"}), Column(list, 1));
}

TEST(CatalogueFileList, TheShippedCataloguesReadAsSectionsAndManholes) {
  SetUiLanguage(Language::English);
  const std::wstring support = fs::path(DW_SUPPORT_DIR).wstring();
  // Reads the real files below DW_SUPPORT_DIR, so the names and the count of 3 expected here must
  // follow any change to those catalogues.
  CCatalogueFileList sections(CatalogueKind::Sections, StoreCatalogueReader());
  sections.Fill({support + L"/standard.hxs"}, CatalogueMode::Contents);
  // Stops the test before Rows()[0] could be taken from an empty list.
  ASSERT_FALSE(sections.Rows().empty());
  EXPECT_EQ(L"HP(Pipe)", sections.Rows()[0].text[0]);
  CCatalogueFileList manholes(CatalogueKind::Manholes, StoreCatalogueReader());
  manholes.Fill({support + L"/standard.hxm"}, CatalogueMode::Contents);
  EXPECT_EQ(3u, manholes.Rows().size());
  EXPECT_EQ(L"1号", manholes.Rows()[0].text[0]);
  // A file that is not a catalogue adds nothing.
  const fs::path junk = CatalogueScratch("junk.hxm");
  // The file exists but holds just "x", so the 0 comes from reading it and not from a missing
  // path.
  EXPECT_EQ(0, manholes.AddFiles({junk.wstring()}));
  SetUiLanguage(Language::Japanese);
}

}  // namespace
}  // namespace dw::dialogs
