// The importer's frame: the intention check, the loop of a kind and the record lists.
#include <string>
#include <vector>

#include "intake/intake_module.h"
#include "intake/tests/import_fixture.h"
#include "records/base/file_profile.h"

namespace dw::test {
namespace {

using dw::intake::LoadIntakeString;

class FrameTest : public ImportTest {
 protected:
  // Runs the fixed-inflow slot's loop over the file: counts the lines handed over and whether
  // the delete step ran.
  bool Run(const std::wstring& text, bool legacy = false) {
    importer.SetFixInqCsv(TextFromPath(WriteText("kind.csv", text)));
    return importer.RunKind(CCsvImport::kFixInq, 3, 103, dw::intake::IDS_ROUTE_START, legacy,
                            [this] {
                              lines.push_back(importer.GetCsvData(L"order"));
                              return true;
                            },
                            [this] {
                              deleted = true;
                              return true;
                            });
  }
  std::vector<std::wstring> lines;
  bool deleted = false;
};

TEST_F(FrameTest, EveryDataLineOfTheKindIsHandledThenTheDeleteStep) {
  importer.DelteFixinq();
  EXPECT_TRUE(Run(L"0,caption\n103,1\n3,order\n104,9\n103,2\n"));
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"1", L"2"}));
  EXPECT_TRUE(deleted);
}

TEST_F(FrameTest, NoKeyLineSkipsTheKindWithoutItsDeleteStep) {
  importer.DelteFixinq();
  EXPECT_TRUE(Run(L"103,1\n"));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(Logged(LoadIntakeString(dw::intake::IDS_NO_KEY)));
}

// A line with fewer fields than its key line is taken, its missing values empty, and named; a
// line whose last fields are written empty is a whole line.
TEST_F(FrameTest, ALineShortOfItsKeysIsNamed) {
  EXPECT_TRUE(Run(L"3,order,a,b\n103,1,x,\n103,2\n"));
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"1", L"2"}));
  CDwintakeResourceOverride guard;
  const std::wstring file = TextFromPath(folder / "kind.csv");
  EXPECT_TRUE(Logged(dw::intake::FormatMarkers(LoadIntakeString(dw::intake::IDS_SHORT_LINE), {file, L"3", L"2", L"4"})));
  // Line 2's empty last field is written: no word of it.
  int32_t named = 0;
  for (const std::wstring& line : log.shownTexts) named += line.rfind(L"*** ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(named, 1);
}

TEST_F(FrameTest, TooManyValuesEndsTheKindWithoutItsDeleteStep) {
  importer.DelteFixinq();
  EXPECT_TRUE(Run(L"3,order,a,b,c\n103,1\n103,2,x,y,z,extra\n103,3\n"));
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"1"}));
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(Logged(LoadIntakeString(dw::intake::IDS_KEY_COUNT)));
  EXPECT_GE(log.beeps, 1);
}

TEST_F(FrameTest, AnUnreadableFileFailsTheKind) {
  importer.SetFixInqCsv(TextFromPath(folder / "missing.csv"));
  EXPECT_FALSE(importer.RunKind(CCsvImport::kFixInq, 3, 103, dw::intake::IDS_ROUTE_START, false,
                                [] { return true; }, nullptr));
  ASSERT_FALSE(log.shownTexts.empty());
  EXPECT_NE(log.shownTexts.back().find(L"missing.csv"), std::wstring::npos);
}

TEST_F(FrameTest, AHandlerFailureFailsTheKind) {
  importer.SetFixInqCsv(TextFromPath(WriteText("kind.csv", L"3,order\n103,1\n103,2\n")));
  int32_t calls = 0;
  EXPECT_FALSE(importer.RunKind(CCsvImport::kFixInq, 3, 103, dw::intake::IDS_ROUTE_START, false, [&] {
    ++calls;
    return false;
  }, nullptr));
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameTest, IntentionOfFiftyRefusesTheImport) {
  CFileProfile profile = store.GetProfileObject();
  profile.SetIntention(50);
  store.SetProfileObject(profile);
  importer.ImportWeb();
  importer.SetWebCsv(TextFromPath(WriteText("web.csv", L"1,webname\n101,w\n")));
  EXPECT_EQ(importer.ImportCSV(store, false), -1);
  ASSERT_EQ(log.shownTexts.size(), 1u);
  EXPECT_EQ(log.shownTexts[0], LoadIntakeString(dw::intake::IDS_IMPORT_ABORTED));
  dw::IdList webs;
  EXPECT_FALSE(store.GetWebIdList(webs));
}

TEST_F(FrameTest, RecordListsFollowEachRecordOnce) {
  importer.AddNewObj(7);
  importer.AddChObj(7);  // new records are not listed as changed
  importer.AddDelObj(7);  // created and deleted in one run: in no list
  importer.AddChObj(8);
  importer.AddChObj(8);
  importer.AddDelObj(8);  // a changed record that is deleted moves to the deleted list
  importer.AddChObj(9);
  dw::IdList ids;
  importer.GetNewObj(ids);
  EXPECT_TRUE(ids.empty());
  importer.GetChObj(ids);
  EXPECT_EQ(ids, (dw::IdList{9}));
  importer.GetDelObj(ids);
  EXPECT_EQ(ids, (dw::IdList{8}));
}

}  // namespace
}  // namespace dw::test
