// The support set the program is installed with: the defaults file that its start reads must
// hold every kind a store can create and survive the save at exit unchanged, and the start must
// find the set beside the program when the installation stored no install folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/shell/model/command_line.h"
#include "app/shell/model/install_folder.h"
#include "app/shell/model/object_definitions.h"
#include "base/files/path_text.h"
#include "entities/network/hx_project.h"
#include "keeper/files/ob_def_manager.h"
#include "records/base/object_types.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
using P = CSupportFilePathParam;

namespace {

const fs::path kShippedDefaults = fs::path(DW_SUPPORT_DIR) / "zudata_default.txt";

// Every set as kind name -> its pairs, in list order; a kind read twice shows as a second entry.
std::multimap<std::wstring, std::map<std::wstring, std::wstring>> Sets(const CObDefManager& manager) {
  std::multimap<std::wstring, std::map<std::wstring, std::wstring>> sets;
  for (const auto& set : manager.GetDefList()) {
    std::map<std::wstring, std::wstring> pairs;
    for (const auto& [key, value] : set->GetSubattribute()) pairs[key] = value.str();
    sets.emplace(set->GetObjName(), std::move(pairs));
  }
  return sets;
}

std::wstring ManagerValue(const CObDefManager& manager, const wchar_t* kind, const wchar_t* key) {
  dw::CAttributeMap values;
  if (!manager.GetDefValue(kind, values)) return L"<no kind>";
  const auto v = values.Lookup(key);
  return v ? v->str() : L"<none>";
}

TEST(ShippedDefaultsFile, HoldsEveryCreatableKindOnceAndSurvivesTheSaveAtExit) {
  CObDefManager manager;
  std::wstring message;
  ASSERT_TRUE(manager.ReadDefFile(dw::TextFromPath(kShippedDefaults), message)) << dw::TextFromPath(kShippedDefaults);
  const auto sets = Sets(manager);
  EXPECT_EQ(sets.size(), static_cast<size_t>(objectdata::kRecordTypeCount));
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind) {
    const std::wstring& name = objectdata::Type2Name(kind);
    EXPECT_EQ(sets.count(name), 1u) << std::string(name.begin(), name.end());
  }

  // The values a new web can't be designed without, and table values as the records write them.
  EXPECT_EQ(ManagerValue(manager, L"web", L"wbmaxv"), L"3.0000000000000");
  EXPECT_EQ(ManagerValue(manager, L"web", L"wbstdv"), L"1.0000000000000");
  EXPECT_EQ(ManagerValue(manager, L"web", L"wbsubsecmax"), L"0.3000000000000");
  EXPECT_EQ(ManagerValue(manager, L"project", L"veropara"), L"5.0000000000000");
  EXPECT_EQ(ManagerValue(manager, L"drawpendat", L"dplcolor"), L"1");   // its initial value, not the refused 0
  EXPECT_EQ(ManagerValue(manager, L"fixinq", L"fxspannum"), L"1");      // the least its wrapper accepts
  EXPECT_EQ(ManagerValue(manager, L"project", L"prjname"), L"");

  // The exit writes the manager back once the person changed a default; read again, nothing
  // else has moved.
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path saved = dir / "zudata_default.txt";
  manager.SetEditFlg(true);
  ASSERT_EQ(manager.SaveDefFile(dw::TextFromPath(saved), L"1.0.0", message), CObDefManager::kSaveDone) << dw::TextFromPath(saved);
  CObDefManager reread;
  ASSERT_TRUE(reread.ReadDefFile(dw::TextFromPath(saved), message));
  EXPECT_EQ(Sets(reread), sets);
}

// The start's own use of the file: the project and drop-pipe defaults come from it.
TEST(ShippedDefaultsFile, LoadsAsTheProgramsObjectDefinitions) {
  dw::test::ScopedConfigHome home;
  CObDefManager manager;
  CSupportFilePath files;
  files.SetDefault();
  files.SetSupportFilePath(P::PATH_DEFAULT_FILE, dw::TextFromPath(kShippedDefaults));
  dw::shell::CObDefaultProject project;
  CHxProject projectTemplate;
  dw::shell::CObDefaultSubsec subsec;
  std::wstring message;
  ASSERT_TRUE(dw::shell::LoadObjectDefinitions(&manager, files, files, dw::shell::AppKeyPath(L"1.0.0"),
                                               {project, projectTemplate, subsec}, message))
      << std::string(message.begin(), message.end());
  const auto max = subsec.GetSubattribute().Lookup(L"wbsubsecmax");
  ASSERT_TRUE(max.has_value());
  EXPECT_EQ(max->str(), L"0.3000000000000");
}

TEST(InstallFolder, IsTheSharedFolderBesideTheProgramUnlessOneIsStored) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  fs::create_directories(dir / "with" / "bin");
  fs::create_directories(dir / "with" / "share" / "drainwright" / "support");
  fs::create_directories(dir / "without" / "bin");
  fs::create_directories(dir / "without" / "share" / "drainwright");  // no support folder in it
  const std::wstring expected = dw::TextFromPath(dir / "with" / "share" / "drainwright") + L"/";

  struct Case {
    const char* what;
    fs::path programFolder;
    std::wstring stored;
    std::wstring result;
  };
  const Case cases[] = {
      {"found beside the program", dir / "with" / "bin", L"", expected},
      {"a folder without its support set", dir / "without" / "bin", L"", L""},
      {"no program folder", fs::path(), L"", L""},
      {"the installation's own folder wins", dir / "with" / "bin", L"/opt/dw/", L"/opt/dw/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSupportFilePath defaults;
    defaults.SetDefault();
    defaults.SetSupportFilePath(P::PATH_INSTALL_FOLDER, c.stored);
    defaults.ClearEditFlg();
    const bool set = dw::shell::UseInstallFolderBesideProgram(defaults, c.programFolder);
    EXPECT_EQ(defaults.GetSupportFilePath(P::PATH_INSTALL_FOLDER), c.result);
    EXPECT_EQ(set, c.stored.empty() && !c.result.empty());
    EXPECT_FALSE(defaults.IsEdit());
  }
}

}  // namespace
