// The conversion sets as the set dialog lists them from "hxsys.ini" files written by crudini:
// sets without a name, the preselected entry, repeated names, a missing file, the count's limits,
// and that reading writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/exchange/model/conversion_sets.h"
#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace dw::exchange {
namespace {

namespace fs = std::filesystem;

class ConversionSets : public ::testing::Test {
 protected:
  void SetUp() override {
    m_file = dw::test::ScratchFolder(DW_TEST_OUT) / "hxsys.ini";
    platform::ini::ClearProfileCache();
  }
  // One key set by crudini, the way a person's tool would write the file.
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string command =
        "crudini --set '" + m_file.string() + "' '" + section + "' '" + key + "' '" + value + "'";
    ASSERT_EQ(0, std::system(command.c_str())) << command;
    platform::ini::ClearProfileCache();
  }
  std::wstring File() const { return TextFromPath(m_file); }

  fs::path m_file;
};

TEST_F(ConversionSets, ASetWithoutANameIsNotListedAndTheNumbersStayTheFiles) {
  Set("ConvertControl", "RegistSet", "3");
  Set("ConvertControl", "ActiveSet", "2");
  Set("C1", "Name", "Standard");
  Set("C2", "Comment", "no name here");
  Set("C3", "Name", "Town B");
  const std::string before = dw::test::ReadWholeFile(m_file);
  const CConversionSetList sets(File());
  EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"Town B"}), sets.Names());
  EXPECT_EQ(1, sets.Preselected()) << "the second entry of the list";
  EXPECT_EQ(3, sets.SetNumberOf(L"Town B"));
  EXPECT_EQ(1, sets.SetNumberOf(L"Standard"));
  EXPECT_EQ(0, sets.SetNumberOf(L"town b")) << "names compare exactly";
  EXPECT_EQ(before, dw::test::ReadWholeFile(m_file)) << "the list writes nothing";
}

TEST_F(ConversionSets, ActiveSetOnlyPreselectsAndRepeatedNamesAnswerTheLowerNumber) {
  Set("ConvertControl", "RegistSet", "3");
  Set("C1", "Name", "A");
  Set("C2", "Name", "Same");
  Set("C3", "Name", "Same");
  struct Case {
    const char* active;  // nullptr: no key
    int32_t preselected;
  };
  for (const Case c : {Case{nullptr, -1}, Case{"0", -1}, Case{"1", 0}, Case{"3", 2}, Case{"4", -1}, Case{"-2", -1}}) {
    if (c.active != nullptr) Set("ConvertControl", "ActiveSet", c.active);
    const CConversionSetList sets(File());
    EXPECT_EQ(c.preselected, sets.Preselected()) << (c.active ? c.active : "none");
    EXPECT_EQ(2, sets.SetNumberOf(L"Same"));
  }
}

TEST_F(ConversionSets, AMissingFileOrAWildCountReadsAsNoSetsOrAtMostTheLimit) {
  const CConversionSetList missing(File());
  EXPECT_TRUE(missing.Names().empty());
  EXPECT_EQ(-1, missing.Preselected());
  EXPECT_EQ(0, missing.SetNumberOf(L""));
  Set("C1", "Name", "One");
  Set("ConvertControl", "RegistSet", "-5");
  EXPECT_TRUE(CConversionSetList(File()).Names().empty());
  EXPECT_EQ(0, CConversionSetList(File()).RegisteredCount());
  // A count in the billions is read as the limit, and the sets beyond it are not read.
  Set("ConvertControl", "RegistSet", "2000000000");
  Set("C10001", "Name", "Beyond");
  const CConversionSetList wild(File());
  EXPECT_EQ(kMaxConversionSets, wild.RegisteredCount());
  EXPECT_EQ((std::vector<std::wstring>{L"One"}), wild.Names());
  EXPECT_EQ(0, wild.SetNumberOf(L"Beyond"));
}

}  // namespace
}  // namespace dw::exchange
