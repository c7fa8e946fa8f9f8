// The settings read at start-up with their limits, the first start's key, the language the
// program starts in (its setting, the maker's or the desktop's), and which documents a start
// opens.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/registry/reg_types.h"
#include "base/registry/reg_value.h"
#include "layouter/model/layouter_settings.h"
#include "layouter/model/layouter_strings.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/planted_names.h"
#include "test_support/scoped_env.h"

namespace {

namespace reg = dw::platform::registry;
namespace ly = dw::layouter;

// Creates the section's key below the application key of profile 19.0.0, writes one integer there
// and closes it. Making the section key also brings the application key into being, so a test that
// calls this needs no EnsureAppKey before LoadSettings. A failed ASSERT_EQ leaves this helper
// alone; the calling test runs on and fails later at its own checks.
void StoreInt(const wchar_t* section, const wchar_t* name, int32_t value) {
  HKEY key = nullptr;
  ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, ly::AppKeyPath(L"19.0.0") + L"\\" + section, reg::kAllAccess, key),
            reg::Status::Ok);
  zun_write_reg_int(key, name, value);
  reg::CloseKey(key);
}

// The limits act in two ways. An MRU size outside 0 to 15 falls back to 8, so 16 gives 8 and not
// 15, while 0 is a valid size. The grid decimals are pulled to the nearer end of 1 to 13, so 0
// gives 1 and 20 gives 13. A move mode of 2 gives 0.
TEST(LayouterSettings, StoredValuesAreReadWithTheirLimits) {
  const struct {
    const wchar_t* section;
    const wchar_t* name;
    int32_t stored;
    // A pointer to member lets one loop check different fields: the row names the field and
    // `settings.*c.member` reads it after the load.
    int32_t ly::LayouterSettings::*member;
    int32_t expected;
  } cases[] = {
      {L"Settings", L"MRU List Num", 15, &ly::LayouterSettings::mruSize, 15},
      {L"Settings", L"MRU List Num", 16, &ly::LayouterSettings::mruSize, 8},
      {L"Settings", L"MRU List Num", -1, &ly::LayouterSettings::mruSize, 8},
      {L"Settings", L"MRU List Num", 0, &ly::LayouterSettings::mruSize, 0},
      {L"Grid Settings", L"Grid decimal", 0, &ly::LayouterSettings::gridDecimals, 1},
      {L"Grid Settings", L"Grid decimal", 20, &ly::LayouterSettings::gridDecimals, 13},
      {L"Grid Settings", L"Grid decimal", 7, &ly::LayouterSettings::gridDecimals, 7},
      {L"Grid Settings", L"Cell Move Mode", 2, &ly::LayouterSettings::cellMoveMode, 0},
      {L"Grid Settings", L"Cell Move Mode", 1, &ly::LayouterSettings::cellMoveMode, 1},
  };
  for (const auto& c : cases) {
    // A home for each row keeps a value stored by an earlier row out of the next one.
    dw::test::ScopedConfigHome home;
    StoreInt(c.section, c.name, c.stored);
    ly::LayouterSettings settings;
    ASSERT_TRUE(ly::LoadSettings(L"19.0.0", settings));
    EXPECT_EQ(settings.*c.member, c.expected) << c.name << " " << c.stored;
  }
}

// All three sizes run in one home, so each pass overwrites the size and the file entries of the
// pass before.
TEST(LayouterSettings, TheRecentListHoldsAsManyEntriesAsTheMruSize) {
  dw::test::ScopedConfigHome home;
  for (int32_t size : {15, 16, 0}) {
    StoreInt(L"Settings", L"MRU List Num", size);
    HKEY key = nullptr;
    ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, ly::AppKeyPath(L"19.0.0") + L"\\Recent File List", reg::kAllAccess, key),
              reg::Status::Ok);
    // Sixteen entries are one more than the largest accepted size, so the list is cut in every
    // pass and its length shows the limit in force.
    for (int i = 1; i <= 16; ++i)
      zun_write_reg_string(key, (L"File" + std::to_wstring(i)).c_str(), (L"/f" + std::to_wstring(i) + L".hxd").c_str());
    reg::CloseKey(key);
    ly::LayouterSettings settings;
    ASSERT_TRUE(ly::LoadSettings(L"19.0.0", settings));
    // The refused size 16 leads to the fallback of 8 entries; 15 and 0 are taken as they are, and
    // 0 gives an empty list.
    EXPECT_EQ(settings.recentFiles.size(), static_cast<size_t>(size == 16 ? 8 : size));
  }
}

// The first block follows a first start: the load fails while the application key is missing,
// EnsureAppKey makes it, and the next load succeeds. The table after it checks which source of the
// language wins.
TEST(LayouterSettings, AFreshUserGetsTheKeyAndTheLanguageOfTheSettingsOrTheDesktop) {
  {
    dw::test::ScopedConfigHome home;
    dw::test::ScopedEnv desktop("LC_ALL", "ja_JP.UTF-8");
    ly::LayouterSettings settings;
    EXPECT_FALSE(ly::LoadSettings(L"19.0.0", settings));
    ASSERT_TRUE(ly::EnsureAppKey(L"19.0.0"));
    // Both fields get values other than the expected ones, so a load that left them untouched
    // would fail the checks below.
    settings.languageChoice = 2;
    settings.languageId = 9;
    ASSERT_TRUE(ly::LoadSettings(L"19.0.0", settings));
    EXPECT_EQ(settings.languageId, ly::kLanguageJapanese);
    EXPECT_EQ(settings.languageChoice, 1);
  }
  // The program's own "Language", else the maker's, else the desktop's (a language id's primary
  // language counts: 0x0409 is English).
  const struct {
    const char* desktop;
    // An own 17 beats an English desktop, and an own 9 beats both a maker's 17 and a Japanese
    // desktop. For the maker's value the low ten bits count: 0x0411 gives 0x11, which is 17,
    // Japanese. An own 5 is neither 9 nor 17 and ends in English on an English desktop.
    int32_t own;    // 0: none stored
    int32_t maker;  // 0: none stored
    int32_t expected;
  } cases[] = {
      {"en_US.UTF-8", 0, 0, ly::kLanguageEnglish},       {"ja_JP.UTF-8", 0, 0, ly::kLanguageJapanese},
      {"C.UTF-8", 0, 0, ly::kLanguageEnglish},           {"en_US.UTF-8", 17, 0, ly::kLanguageJapanese},
      {"ja_JP.UTF-8", 9, 17, ly::kLanguageEnglish},      {"ja_JP.UTF-8", 0, 0x0409, ly::kLanguageEnglish},
      {"en_US.UTF-8", 0, 0x0411, ly::kLanguageJapanese}, {"en_US.UTF-8", 5, 0, ly::kLanguageEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.desktop) + " own " + std::to_string(c.own) + " maker " + std::to_string(c.maker));
    dw::test::ScopedConfigHome home;
    dw::test::ScopedEnv desktop("LC_ALL", c.desktop);
    // The key has to exist even in the rows that store no language, since LoadSettings returns
    // false without it.
    ASSERT_TRUE(ly::EnsureAppKey(L"19.0.0"));
    // A zero is not written, so the value is truly absent in that row instead of being stored as
    // 0.
    if (c.own) StoreInt(L"Settings", L"Language", c.own);
    if (c.maker) {
      HKEY key = nullptr;
      // The maker's language lies under a path with neither the program's name nor its version, so
      // StoreInt, which works below the application key, can't write it.
      ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, L"Software\\KELDMARROW", reg::kAllAccess, key), reg::Status::Ok);
      zun_write_reg_int(key, L"Language", c.maker);
      reg::CloseKey(key);
    }
    ly::LayouterSettings settings;
    ASSERT_TRUE(ly::LoadSettings(L"19.0.0", settings));
    EXPECT_EQ(settings.languageId, c.expected);
    // StartLanguageId takes just the profile name and must come to the same language as the full
    // load.
    EXPECT_EQ(ly::StartLanguageId(L"19.0.0"), c.expected);
  }
}

TEST(LayouterSettings, SettingsWrittenAndReadBackKeepTheirValues) {
  dw::test::ScopedConfigHome home;
  // SaveSettings writes nothing while the application key is missing, so the key has to be made
  // before the round trip.
  ASSERT_TRUE(ly::EnsureAppKey(L"19.0.0"));
  ly::LayouterSettings settings;
  settings.autoOpen = true;
  // Two paths, one with a character outside ASCII, check the order of the list as well as its
  // text.
  settings.openDocuments = {L"/a/一.hxd", L"/b/two.hxdx"};
  settings.lastTabName = L"縦断図";
  settings.gridDecimals = 6;
  settings.applicationLook = 32808;
  ly::SaveSettings(L"19.0.0", settings);
  // The values are read into a second object, so whatever matches must have come through the
  // registry.
  ly::LayouterSettings back;
  ASSERT_TRUE(ly::LoadSettings(L"19.0.0", back));
  EXPECT_TRUE(back.autoOpen);
  EXPECT_EQ(back.openDocuments, settings.openDocuments);
  EXPECT_EQ(back.lastTabName, settings.lastTabName);
  EXPECT_EQ(back.gridDecimals, 6);
  EXPECT_EQ(back.applicationLook, 32808);
}

TEST(LayouterSettings, NothingIsWrittenWithoutTheApplicationKey) {
  dw::test::ScopedConfigHome home;
  ly::LayouterSettings settings;
  ly::SaveSettings(L"19.0.0", settings);
  HKEY key = nullptr;
  // OpenKey is used here because CreateKey would make the very key whose absence is being checked.
  EXPECT_NE(reg::OpenKey(HKEY_CURRENT_USER, ly::AppKeyPath(L"19.0.0"), reg::kRead, key), reg::Status::Ok);
}

// PlanStartupOpen gets its file check as a function, so no files are needed on the disk.
TEST(LayouterSettings, APathArgumentWinsOverAutoOpenAndTheMissingAreReportedTogether) {
  ly::LayouterSettings settings;
  settings.autoOpen = true;
  settings.openDocuments = {L"/here/a.hxd", L"/gone/b.hxd", L"/gone/c.hxd"};
  // `rfind` with position 0 tests for a prefix: paths that begin with /here exist, the others
  // don't.
  const auto exists = [](const std::wstring& p) { return p.rfind(L"/here", 0) == 0; };
  // The argument's path fails the `exists` check, yet it becomes the argument path and isn't
  // listed as missing. The stored documents are left out altogether.
  const ly::StartupOpenPlan withArgument = ly::PlanStartupOpen({L"/x/arg.hxd"}, settings, exists);
  EXPECT_EQ(withArgument.argumentPath, L"/x/arg.hxd");
  EXPECT_TRUE(withArgument.reopen.empty());
  EXPECT_TRUE(withArgument.missing.empty());
  // Without an argument the stored list is split by `exists`, and both parts keep the stored
  // order.
  const ly::StartupOpenPlan without = ly::PlanStartupOpen({}, settings, exists);
  EXPECT_EQ(without.reopen, std::vector<std::wstring>{L"/here/a.hxd"});
  EXPECT_EQ(without.missing, (std::vector<std::wstring>{L"/gone/b.hxd", L"/gone/c.hxd"}));
  // The message text depends on the current language, so English is set before the English words
  // are searched for.
  dw::test::CEnglishScope english;
  const std::wstring message = ly::MissingFilesMessage(without.missing);
  EXPECT_NE(message.find(L"can not be read"), std::wstring::npos);
  EXPECT_NE(message.find(L"\n/gone/b.hxd\n/gone/c.hxd"), std::wstring::npos);
  // The stored documents are still in the settings here; switching autoOpen off is enough to leave
  // them closed.
  settings.autoOpen = false;
  EXPECT_TRUE(ly::PlanStartupOpen({}, settings, exists).reopen.empty());
}

// ProfileName splits at commas or points, drops blanks and empty parts and joins at most the first
// three parts with points: "19, 0, 0, 1" becomes 19.0.0 and "19,,3" becomes 19.3.
TEST(LayouterSettings, TheProfileNameAndTheRootKey) {
  EXPECT_EQ(ly::ProfileName(L"19, 0, 0, 1"), L"19.0.0");
  EXPECT_EQ(ly::ProfileName(L"19.0.0.1"), L"19.0.0");
  EXPECT_EQ(ly::ProfileName(L"19"), L"19");
  EXPECT_EQ(ly::ProfileName(L"19,,3"), L"19.3");
  EXPECT_EQ(ly::GetAppRootKey(L"19.0.0"), L"KELDMARROW\\Dwlayouter\\19.0.0");
}

// The support folders copied into the person's data folder at the first start: a file's name in
// the copy that holds a link, a dangling link or a named pipe takes the installed file as a
// regular file (nothing written through, nothing waited on); a folder there stays.
TEST(LayouterSupportCopy, EachCopiedFileTakesItsNameAndNothingIsWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path scratch = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path install = scratch / "install";
  dw::test::WriteWholeFile(install / "form" / "sample.hxd", "the installed format\n");
  // The program folder (it holds the main program) is not copied.
  dw::test::WriteWholeFile(install / "program" / "DrainWright", "x");
  // The first function below sets both paths and the second reads them, so they live outside the
  // two and are captured by reference.
  fs::path data;
  fs::path name;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"the support copy",
        [&](const fs::path& folder) {
          data = folder;
          fs::create_directories(folder / "form");
          return name = folder / "form" / "sample.hxd";
        },
        [&](std::wstring&) {
          ly::CopyDefaultSupportFolders(install, data);
          struct stat st {};
          // `lstat` looks at the name itself. With `stat`, a link left in place that leads to a
          // regular file would pass as one.
          return ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                 dw::test::ReadWholeFile(name) == "the installed format\n" && !fs::exists(data / "program");
        },
        false}},
      scratch / "planted");
}

}  // namespace
