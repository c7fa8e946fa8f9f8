// The plotter makers and models of the system setting file: which files keep the dialog closed,
// how the active plotter and every maker's models are read.
#include "plotlib/plotter_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace dw::plot {
namespace {

namespace fs = std::filesystem;

// Feeds small ini texts to ReadPlotterMakers and checks the status it returns and the CPlotterList
// it fills. A test passes its text to Write, which puts it in the scratch folder and returns the
// path the reader takes. The caller owns the list, so a test can preset a field and see whether a
// refused file touched it. The profile cache is shared by the whole process, so it has to be
// emptied whenever a file's text is replaced.
class PlotterListTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = test::ScratchFolder(DW_TEST_OUT); }
  // Cached values must not outlive the test, since the next one may write another text under the
  // same file name.
  void TearDown() override { platform::ini::ClearProfileCache(); }
  std::wstring Write(const std::string& text, const char* name = "hxsys.ini") {
    // Several tests write hxsys.ini more than once; without this, a read could be answered from
    // the text written before.
    platform::ini::ClearProfileCache();
    test::WriteWholeFile(folder / name, text);
    return TextFromPath(folder / name);
  }
  fs::path folder;
};

// ActivePlotter holds maker and model, both counted from 1: "2,3" is [PM2] and its PL3, "O-3
// Wide". A model's name is the part of its PL value before the first comma, spaces included.
constexpr const char* kTwoMakers =
    "[Control]\r\nRegistMakers=2\r\nActivePlotter=2,3\r\n"
    "[PM1]\r\nName=Kestrel\r\nNum=1\r\nPL1=K-100,1,0.025,8\r\n"
    "[PM2]\r\nName=Osprey\r\nNum=3\r\nPL1=O-1,1\r\nPL2=O-2,1\r\nPL3=O-3 Wide,2,0.025\r\n";

TEST_F(PlotterListTest, ReadsEveryMakerAndTheActivePlotter) {
  CPlotterList list;
  ASSERT_EQ(ReadPlotterMakers(Write(kTwoMakers), list), PlotterListStatus::Ok);
  ASSERT_EQ(list.makers.size(), 2u);
  EXPECT_EQ(list.activeMaker, 2);
  EXPECT_EQ(list.activeModel, 3);
  EXPECT_EQ(list.makers[0].name, L"Kestrel");
  EXPECT_EQ(list.makers[0].models, (std::vector<std::wstring>{L"K-100"}));
  EXPECT_EQ(list.makers[1].models, (std::vector<std::wstring>{L"O-1", L"O-2", L"O-3 Wide"}));
  // The index counts from 1 like activeMaker, so 2 means makers[1].
  EXPECT_EQ(PlotterModelsOf(list, 2).size(), 3u);
  // An index that names no maker shows the first maker's models.
  EXPECT_EQ(PlotterModelsOf(list, 7), list.makers[0].models);
}

TEST_F(PlotterListTest, MakerWithoutModelsKeepsTheLaterMakers) {
  CPlotterList list;
  ASSERT_EQ(ReadPlotterMakers(Write("[Control]\nRegistMakers=3\nActivePlotter=1,1\n"
                                    "[PM1]\nName=A\nNum=1\nPL1=A1,x\n[PM2]\nName=Empty\nNum=0\n"
                                    "[PM3]\nName=C\nNum=2\nPL1=C1,x\nPL2=C2,y\n"),
                              list),
            PlotterListStatus::Ok);
  // Num=0 is valid: the maker keeps its place with no models, so [PM3] stays at makers[2] and
  // maker numbers still match their sections.
  ASSERT_EQ(list.makers.size(), 3u);
  EXPECT_TRUE(list.makers[1].models.empty());
  EXPECT_EQ(list.makers[1].name, L"Empty");
  EXPECT_EQ(list.makers[2].models, (std::vector<std::wstring>{L"C1", L"C2"}));
}

// A count of makers beyond what the file holds (one wrong digit, or one past 32 bits) reads at
// most as many makers as the file has sections, at once: the makers the file gives come first,
// as they are.
TEST_F(PlotterListTest, AMakerCountBeyondTheFileReadsNoMoreThanItsSections) {
  // The first count fits in 32 bits; 4294967298 is 2^32 + 2 and would wrap to 2; the last exceeds
  // even 64 bits.
  for (const char* count : {"2000000000", "4294967298", "99999999999999999999"}) {
    CPlotterList list;
    const std::string text = std::string("[Control]\nRegistMakers=") + count +
                             "\nActivePlotter=1,1\n[PM1]\nName=A\nNum=1\nPL1=A1,x\n[PM2]\nName=B\nNum=1\nPL1=B1,y\n";
    ASSERT_EQ(ReadPlotterMakers(Write(text), list), PlotterListStatus::Ok) << count;
    ASSERT_GE(list.makers.size(), 2u) << count;
    // The file has three sections, [Control] included, so the bound is 3 although only two are
    // makers.
    EXPECT_LE(list.makers.size(), 3u) << count;
    EXPECT_EQ(list.makers[0].models, (std::vector<std::wstring>{L"A1"})) << count;
    EXPECT_EQ(list.makers[1].name, L"B") << count;
  }
}

TEST_F(PlotterListTest, FilesThatKeepTheDialogClosed) {
  struct Case {
    const char* what;
    std::string text;
  };
  // In the last case the first maker is sound and only the second has a bad model: one faulty
  // entry refuses the whole file.
  const Case cases[] = {
      {"no Control section", "[PM1]\nName=A\nNum=1\nPL1=A1,x\n"},
      {"no makers", "[Control]\nRegistMakers=0\nActivePlotter=1,1\n"},
      {"negative makers", "[Control]\nRegistMakers=-2\nActivePlotter=1,1\n"},
      {"no active plotter", "[Control]\nRegistMakers=1\n[PM1]\nName=A\nNum=1\nPL1=A1,x\n"},
      {"active plotter without a comma", "[Control]\nRegistMakers=1\nActivePlotter=1\n[PM1]\nNum=1\nPL1=A1,x\n"},
      {"model without a comma", "[Control]\nRegistMakers=2\nActivePlotter=1,1\n[PM1]\nName=A\nNum=1\nPL1=A1,x\n"
                                "[PM2]\nName=B\nNum=1\nPL1=OnlyAName\n"},
  };
  for (const Case& c : cases) {
    CPlotterList list;
    // No case's text contains a 9, so finding it afterwards shows that nothing was stored before
    // the refusal.
    list.activeMaker = 9;
    EXPECT_EQ(ReadPlotterMakers(Write(c.text), list), PlotterListStatus::NotShown) << c.what;
    EXPECT_EQ(list.activeMaker, 9) << c.what << ": the list is left as it was";
  }
}

TEST_F(PlotterListTest, MissingAndReadOnlyFilesAreTold) {
  CPlotterList list;
  EXPECT_EQ(ReadPlotterMakers(TextFromPath(folder / "absent.ini"), list), PlotterListStatus::FileMissing);
  // An empty path gets the same status as a file that does not exist.
  EXPECT_EQ(ReadPlotterMakers(L"", list), PlotterListStatus::FileMissing);
  const std::wstring path = Write(kTwoMakers);
  // Without an option, permissions replaces the whole set, which takes every write bit away.
  fs::permissions(PathFromText(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadPlotterMakers(path, list), PlotterListStatus::FileReadOnly);
  EXPECT_EQ(list.makers.size(), 2u) << "a sound read-only list is still read";
  // A read-only file whose list is faulty reports itself read-only and leaves the list alone.
  const std::wstring faulty = Write("[Control]\nRegistMakers=0\n", "faulty.ini");
  fs::permissions(PathFromText(faulty), fs::perms::owner_read);
  CPlotterList untouched;
  untouched.activeMaker = 9;
  EXPECT_EQ(ReadPlotterMakers(faulty, untouched), PlotterListStatus::FileReadOnly);
  EXPECT_EQ(untouched.activeMaker, 9);
  // Only the write bit is given back, the text staying the same, so the status must follow the
  // file's present permissions.
  fs::permissions(PathFromText(path), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadPlotterMakers(path, list), PlotterListStatus::Ok);
}

TEST_F(PlotterListTest, ValuesAreCutTo63Characters) {
  // Both lengths exceed 63. In PL2 the comma comes after 70 characters, so the cut value is 63
  // letters without a comma and counts as a faulty model.
  const std::string longName(80, 'N');
  const std::string longModel(70, 'M');
  CPlotterList list;
  ASSERT_EQ(ReadPlotterMakers(Write("[Control]\nRegistMakers=1\nActivePlotter=1,1\n[PM1]\nName=" + longName +
                                    "\nNum=2\nPL1=Short,1\nPL2=" + longModel + ",1\n"),
                              list),
            PlotterListStatus::NotShown)
      << "the second model's comma lies beyond the 63 characters read";
  // With the long model gone, the long maker name alone is no fault: it is shortened and the list
  // is accepted.
  ASSERT_EQ(ReadPlotterMakers(Write("[Control]\nRegistMakers=1\nActivePlotter=1,1\n[PM1]\nName=" + longName +
                                    "\nNum=1\nPL1=Short,1\n"),
                              list),
            PlotterListStatus::Ok);
  EXPECT_EQ(list.makers[0].name, std::wstring(63, L'N'));
}

}  // namespace
}  // namespace dw::plot
