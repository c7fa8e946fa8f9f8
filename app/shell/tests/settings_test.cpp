// The program's settings in the registry: the checks made while loading, a save and load
// that gives every value back, the classic look that leaves the stored look alone, and the
// grid column settings of the 26 grid kinds.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <tuple>

#include "app/shell/model/command_line.h"
#include "app/shell/model/grid_column_setting.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/module.h"
#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"

namespace reg = dw::platform::registry;
using namespace dw::shell;

namespace {

// The key all tests here use, both for the settings object and for reading and writing values past
// it.
const std::wstring kSettingsKeyPath = AppKeyPath(L"19.0.5");

// An open section of the test's program key.
class Section {
 public:
  // Creates the section if it is not there yet, so a test can store values before the program has
  // ever saved.
  explicit Section(const wchar_t* name) {
    EXPECT_EQ(reg::CreateKey(HKEY_CURRENT_USER, kSettingsKeyPath + L"\\" + name, reg::kAllAccess, m_key), reg::Status::Ok);
  }
  ~Section() { reg::CloseKey(m_key); }
  // The handle belongs to the Section and is valid just as long as that lives.
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

// Gives what a new start of the program would see: a fresh object filled from the registry alone.
// The key path has to be set before the load, which reads below it.
CHxSettings Loaded() {
  CHxSettings s;
  s.SetAppKeyPath(kSettingsKeyPath);
  s.LoadSettings();
  return s;
}

// Reads a value past the settings object. The -12345 stays in place where nothing is stored, so a
// test can tell a missing value from a stored 0.
int32_t StoredInt(const wchar_t* section, const wchar_t* name) {
  Section s(section);
  int32_t v = -12345;
  zun_get_reg_int2(s.get(), name, v);
  return v;
}

TEST(HxSettings, LoadChecksEveryValueOutOfRange) {
  // A value out of range does not always move to the nearest limit. An interval of 481 or -1
  // becomes 1, not 480 or 0, a list length of 16 becomes 8 although 15 is allowed, and a grid
  // decimal of -1 becomes 13 while 0 becomes 1.
  struct Case {
    const wchar_t* section;
    const wchar_t* name;
    int32_t stored;
    // A plain function pointer that picks the field to check. The lambdas below capture nothing
    // and so convert to it.
    int32_t (*read)(const CHxSettings&);
    int32_t expected;
  };
  auto interval = [](const CHxSettings& s) { return s.m_nAutoSaveInterval; };
  auto mru = [](const CHxSettings& s) { return s.m_nMruListNum; };
  auto decimal = [](const CHxSettings& s) { return s.m_nGridDecimal; };
  // The lookup with at throws when the entry is missing, so this also needs the load to have made
  // an entry for 2107. Its stored name carries the number padded to five digits, 02107.
  auto quantity = [](const CHxSettings& s) { return s.m_gridDecimals.at(2107); };
  auto cellMove = [](const CHxSettings& s) { return s.m_nCellMoveMode; };
  const Case cases[] = {
      {L"Settings", L"Auto Save Interval", 481, interval, 1},
      {L"Settings", L"Auto Save Interval", 480, interval, 480},
      {L"Settings", L"Auto Save Interval", 0, interval, 0},
      {L"Settings", L"Auto Save Interval", -1, interval, 1},
      {L"Settings", L"MRU List Num", 16, mru, 8},
      {L"Settings", L"MRU List Num", 15, mru, 15},
      {L"Grid Settings", L"Grid decimal", 0, decimal, 1},
      {L"Grid Settings", L"Grid decimal", 14, decimal, 13},
      {L"Grid Settings", L"Grid decimal", -1, decimal, 13},
      {L"Grid Settings", L"Grid decimal", 7, decimal, 7},
      {L"Grid Settings", L"Grid decimal 02107", 0, quantity, 1},
      {L"Grid Settings", L"Cell Move Mode", 2, cellMove, 0},
      {L"Grid Settings", L"Cell Move Mode", 1, cellMove, 1},
  };
  for (const Case& c : cases) {
    // A new, empty registry for each row: several rows store the same name, and a value from the
    // row before would otherwise still be there.
    dw::test::ScopedConfigHome home;
    {
      Section s(c.section);
      zun_write_reg_int(s.get(), c.name, c.stored);
    }
    EXPECT_EQ(c.read(Loaded()), c.expected) << c.name << " = " << c.stored;
  }
}

TEST(HxSettings, RectanglesNeedFourPartsAndAnArea) {
  struct Case {
    const wchar_t* name;
    const wchar_t* text;
    // Corners given the wrong way round are put in order: 100,100,20,30 becomes 20, 30, 100, 100.
    // Three or five parts give the window's default, and a rectangle without width (5,5,5,100) or
    // without height (0,7,300,7) gives the default of its view.
    dw::RectL expected;
  };
  const Case cases[] = {
      {L"Window Rect", L"100,100,20,30", {20, 30, 100, 100}},
      {L"Window Rect", L"1,2,3", {50, 50, 1074, 818}},
      {L"Window Rect", L"1,2,3,4,5", {50, 50, 1074, 818}},
      {L"Project View Rect", L"5,5,5,100", {0, 0, 200, 200}},
      {L"Project View Rect", L"5,5,50,100", {5, 5, 50, 100}},
      {L"Output View Rect", L"0,7,300,7", {0, 0, 200, 200}},
  };
  for (const Case& c : cases) {
    dw::test::ScopedConfigHome home;
    {
      Section s(L"Settings");
      zun_write_reg_string(s.get(), c.name, c.text);
    }
    const CHxSettings s = Loaded();
    // Picks the field that belongs to the stored name; a name that is neither of the first two
    // means the output view.
    const dw::RectL got = std::wstring(c.name) == L"Window Rect"         ? s.m_rcWindow
                          : std::wstring(c.name) == L"Project View Rect" ? s.m_rcProjectView
                                                                          : s.m_rcOutputView;
    EXPECT_EQ(got, c.expected) << c.name << " = " << std::string(c.text, c.text + wcslen(c.text));
  }
}

TEST(HxSettings, RecoveryOffIgnoresTheStoredAutoSaveFileAndFontNamesAreCut) {
  dw::test::ScopedConfigHome home;
  {
    Section s(L"Settings");
    zun_write_reg_string(s.get(), L"Auto Save Filename", L"/data/x.hx$");
    // With recovery off, the file name stored one line above must not reach the loaded settings.
    zun_write_reg_int(s.get(), L"Recovery Mode", 0);
    Section g(L"Grid Settings");
    // Forty letters are stored, and the load keeps the first 31 of them.
    zun_write_reg_string(g.get(), L"Grid font name", std::wstring(40, L'F').c_str());
  }
  CHxSettings s = Loaded();
  EXPECT_EQ(s.m_strAutoSaveFileName, L"");
  EXPECT_EQ(s.m_strGridFontName, std::wstring(31, L'F'));
  // Saving writes the emptied name over the stored one, so /data/x.hx$ is gone from the registry
  // as well.
  s.SaveSettings();
  Section check(L"Settings");
  // The default "?" differs from the expected empty text, so a value that is missing would not
  // pass for one stored empty.
  EXPECT_EQ(zun_get_reg_string(check.get(), L"Auto Save Filename", L"?"), L"");

  // With recovery on the name survives the load.
  zun_write_reg_string(check.get(), L"Auto Save Filename", L"/data/x.hx$");
  zun_write_reg_int(check.get(), L"Recovery Mode", 1);
  EXPECT_EQ(Loaded().m_strAutoSaveFileName, L"/data/x.hx$");
}

TEST(HxSettings, SaveThenLoadGivesEveryValueBack) {
  dw::test::ScopedConfigHome home;
  CHxSettings s;
  s.SetAppKeyPath(kSettingsKeyPath);
  s.m_bAutoSave = false;
  // The numbers set here lie within the limits the load checks: 42 minutes or 3 list entries come
  // back as they are, while a value out of range would be replaced and spoil the comparison.
  s.m_nAutoSaveInterval = 42;
  s.m_bDisplayAutoSaveMsg = false;
  s.m_bRecoveryMode = true;
  s.m_strAutoSaveFileName = L"/tmp/a.hx$";
  s.m_bCreateBackup = false;
  s.m_bAutoOpen = true;
  s.m_strCurrentProject = L"/p/q.hxf";
  s.m_nMruListNum = 3;
  s.m_bLinkRoute = false;
  s.m_nAppLook = 33020;
  s.m_bSortSpanByOrder = true;
  s.m_bViewSynchro = false;
  s.m_bDisplayTooltip = false;
  s.m_nSpanViewMode = 2;
  s.m_nUiModeSetting = 1;
  s.m_bActivateLastTab = false;
  s.m_strLastTabName = L"Design";
  s.m_bActivateContextTab = false;
  s.m_bSaveDialogPos = false;
  s.m_bOutputUnicodeCsv = true;
  s.m_bUseGdiPlus = false;
  // Also switches the language of the whole process, which is why the test puts Japanese back at
  // its end.
  s.SetLanguageChoice(2);
  // Left lies before right and top before bottom, here and in the two view rectangles, so the load
  // neither reorders nor replaces them.
  s.m_rcWindow = {1, 2, 300, 400};
  s.m_nCmdShow = 3;
  s.m_szWebViewTree[0] = 111;
  s.m_szWebViewTree[1] = 99;
  s.m_rcProjectView = {3, 4, 50, 60};
  s.m_rcOutputView = {7, 8, 90, 100};
  s.m_nCellMoveMode = 1;
  s.m_bDisplayRatiosetComment = false;
  s.m_bAutoColumnWidth = false;
  s.m_bDisplayHeaderUnit = false;
  s.m_bInputCoord = true;
  s.m_clrGridBk = dw::RGB(1, 2, 3);
  s.m_clrGridNg4 = dw::RGB(9, 8, 7);
  s.m_strGridFontName = L"Serif";
  s.m_nGridFontSize = -17;
  s.m_nGridFontCharset = 128;
  s.m_nGridDecimal = 9;
  // A decimal count for one quantity, kept beside the general m_nGridDecimal of 9. Neither may
  // overwrite the other.
  s.m_gridDecimals[2097] = 2;
  s.SaveSettings();

  // A second object that shares nothing with s but the registry, so each value below has been both
  // written and read.
  const CHxSettings r = Loaded();
  EXPECT_FALSE(r.m_bAutoSave);
  EXPECT_EQ(r.m_nAutoSaveInterval, 42);
  EXPECT_FALSE(r.m_bDisplayAutoSaveMsg);
  EXPECT_TRUE(r.m_bRecoveryMode);
  EXPECT_EQ(r.m_strAutoSaveFileName, L"/tmp/a.hx$");
  EXPECT_FALSE(r.m_bCreateBackup);
  EXPECT_TRUE(r.m_bAutoOpen);
  EXPECT_EQ(r.m_strCurrentProject, L"/p/q.hxf");
  EXPECT_EQ(r.m_nMruListNum, 3);
  EXPECT_FALSE(r.m_bLinkRoute);
  EXPECT_EQ(r.m_nAppLook, 33020);
  EXPECT_TRUE(r.m_bSortSpanByOrder);
  EXPECT_FALSE(r.m_bViewSynchro);
  EXPECT_FALSE(r.m_bDisplayTooltip);
  EXPECT_EQ(r.m_nSpanViewMode, 2);
  EXPECT_EQ(r.m_nUiModeSetting, 1);
  EXPECT_FALSE(r.m_bActivateLastTab);
  EXPECT_EQ(r.m_strLastTabName, L"Design");
  EXPECT_FALSE(r.m_bActivateContextTab);
  EXPECT_FALSE(r.m_bSaveDialogPos);
  EXPECT_TRUE(r.m_bOutputUnicodeCsv);
  EXPECT_FALSE(r.m_bUseGdiPlus);
  EXPECT_EQ(r.m_nLanguageChoice, 2);
  // Follows from the choice and is not set by the test: choice 2 gives language id 9, English.
  EXPECT_EQ(r.m_wUiLanguage, 9);
  EXPECT_EQ(dw::GetUiLanguage(), dw::Language::English);
  EXPECT_EQ(r.m_rcWindow, (dw::RectL{1, 2, 300, 400}));
  EXPECT_EQ(r.m_nCmdShow, 3);
  EXPECT_EQ(r.m_szWebViewTree[0], 111);
  EXPECT_EQ(r.m_szWebViewTree[1], 99);
  EXPECT_EQ(r.m_rcProjectView, (dw::RectL{3, 4, 50, 60}));
  EXPECT_EQ(r.m_rcOutputView, (dw::RectL{7, 8, 90, 100}));
  EXPECT_EQ(r.m_nCellMoveMode, 1);
  EXPECT_FALSE(r.m_bDisplayRatiosetComment);
  EXPECT_FALSE(r.m_bAutoColumnWidth);
  EXPECT_FALSE(r.m_bDisplayHeaderUnit);
  EXPECT_TRUE(r.m_bInputCoord);
  EXPECT_EQ(r.m_clrGridBk, dw::RGB(1, 2, 3));
  EXPECT_EQ(r.m_clrGridNg4, dw::RGB(9, 8, 7));
  EXPECT_EQ(r.m_strGridFontName, L"Serif");
  EXPECT_EQ(r.m_nGridFontSize, -17);
  EXPECT_EQ(r.m_nGridFontCharset, 128);
  EXPECT_EQ(r.m_nGridDecimal, 9);
  // Compares the whole map with the one saved, so the quantities that were not touched must come
  // back too.
  EXPECT_EQ(r.m_gridDecimals, s.m_gridDecimals);
  // The names are the stored ones, and the addresses are never written.
  EXPECT_EQ(StoredInt(L"Settings", L"Use GDI Plus"), 0);
  EXPECT_EQ(StoredInt(L"Settings", L"AppLook"), 33020);
  // StoredInt gives its own -12345 where nothing is stored, so this line and the next show that a
  // full save leaves both names out.
  EXPECT_EQ(StoredInt(L"Settings", L"URL"), -12345);
  EXPECT_EQ(StoredInt(L"Settings", L"Master Mode"), -12345);
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST(HxSettings, TheLanguageChoiceIsStoredAndFollowed) {
  dw::test::ScopedConfigHome home;
  CHxSettings s;
  s.SetAppKeyPath(kSettingsKeyPath);
  // Stores the choice at once and switches the language; there is no SaveSettings in this test.
  s.SetLanguageChoice(2);
  EXPECT_EQ(dw::GetUiLanguage(), dw::Language::English);
  // Switched away by hand, so that English afterwards can come from the load alone.
  dw::SetUiLanguage(dw::Language::Japanese);
  EXPECT_EQ(Loaded().m_nLanguageChoice, 2);
  EXPECT_EQ(dw::GetUiLanguage(), dw::Language::English);
  s.SetLanguageChoice(1);
  // Choice 1 is Japanese, language id 17, as choice 2 was English with id 9.
  EXPECT_EQ(Loaded().m_wUiLanguage, 17);
  EXPECT_EQ(dw::GetUiLanguage(), dw::Language::Japanese);
}

// The support files' rows are built before the settings are read, in whatever language is on
// then; once the stored choice is read they bear its names (Preferences > File Management).
TEST(HxSettings, TheSupportFileRowsAreNamedInTheChosenLanguage) {
  dw::test::ScopedConfigHome home;
  CHxSettings stored;
  stored.SetAppKeyPath(kSettingsKeyPath);
  stored.SetLanguageChoice(2);
  // Each tuple holds the choice and the names that rows 0 and 7 of the support files must then
  // bear.
  for (const auto& [choice, user, defaults] :
       {std::tuple{2, L"User Folder", L"Project default data File"}, std::tuple{1, L"ユーザーフォルダー", L"プロジェクトデフォルトデータファイル"}}) {
    SCOPED_TRACE(choice);
    // Stores the choice but switches the language as well, so the opposite language has to be set
    // after this call, not before it.
    stored.SetLanguageChoice(choice);
    // The other language while the rows are built.
    dw::SetUiLanguage(choice == 2 ? dw::Language::Japanese : dw::Language::English);
    CHxSettings s;
    s.SetAppKeyPath(kSettingsKeyPath);
    // Builds the rows while the wrong language is on. LoadSettings has to come later, because it
    // is the load that names them anew.
    s.m_defaultSupportFiles.SetDefault(L"maker", L"program", L"19.0.5");
    s.m_supportFiles = s.m_defaultSupportFiles;
    s.LoadSettings();
    EXPECT_EQ(s.m_supportFiles[CSupportFilePathParam::PathID(0)].GetName(), user);
    EXPECT_EQ(s.m_supportFiles[CSupportFilePathParam::PathID(7)].GetName(), defaults);
    // The default rows are a set of their own, copied before the load, so they need the new names
    // just as the ones in use do.
    EXPECT_EQ(s.m_defaultSupportFiles[CSupportFilePathParam::PathID(0)].GetName(), user);
  }
  dw::SetUiLanguage(dw::Language::Japanese);
}

// Without a choice of the program's own: the maker's language, else the desktop's (the first of
// LC_ALL, LC_MESSAGES and LANG that is set); a start and exit without a choice stores none.
TEST(HxSettings, LanguageWithoutAChoiceFollowsTheMakerThenTheDesktop) {
  struct Case {
    const char* name;
    int32_t own;    // 0: none stored
    // May be a full id with a region: of 0x411 the low ten bits, 0x11 or 17, are the language,
    // Japanese.
    int32_t maker;  // a language id, 0: none stored
    // A null pointer leaves the variable unset, here and in lang.
    const char* lcAll;
    const char* lang;
    dw::Language expected;
  };
  const Case cases[] = {
      {"C locale", 0, 0, nullptr, "C.UTF-8", dw::Language::English},
      {"English desktop", 0, 0, nullptr, "en_US.UTF-8", dw::Language::English},
      {"Japanese desktop", 0, 0, nullptr, "ja_JP.UTF-8", dw::Language::Japanese},
      {"LC_ALL before LANG", 0, 0, "ja_JP.UTF-8", "en_US.UTF-8", dw::Language::Japanese},
      {"nothing set", 0, 0, nullptr, nullptr, dw::Language::English},
      {"maker English over a Japanese desktop", 0, 9, nullptr, "ja_JP.UTF-8", dw::Language::English},
      {"maker Japanese (full id) over an English desktop", 0, 0x411, nullptr, "en_US.UTF-8", dw::Language::Japanese},
      {"own choice over the maker", 1, 9, nullptr, "en_US.UTF-8", dw::Language::Japanese},
      {"own English choice", 2, 17, nullptr, "ja_JP.UTF-8", dw::Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dw::test::ScopedConfigHome home;
    dw::test::ScopedEnv lcAll("LC_ALL", c.lcAll);
    // Cleared in each row, since it ranks before LANG and a value from the machine running the
    // tests would decide the result.
    dw::test::ScopedEnv lcMessages("LC_MESSAGES", nullptr);
    dw::test::ScopedEnv lang("LANG", c.lang);
    // With 0 nothing is written at all: having no choice means a missing value, not a stored 0.
    if (c.own != 0) {
      Section s(L"Settings");
      zun_write_reg_int(s.get(), L"Language", c.own);
    }
    if (c.maker != 0) {
      HKEY maker = nullptr;
      // The maker's key lies outside the program's own key, so Section cannot open it.
      ASSERT_EQ(reg::CreateKey(HKEY_CURRENT_USER, L"Software\\KELDMARROW", reg::kAllAccess, maker), reg::Status::Ok);
      zun_write_reg_int(maker, L"Language", c.maker);
      reg::CloseKey(maker);
    }
    CHxSettings s;
    s.SetAppKeyPath(kSettingsKeyPath);
    s.LoadSettings();
    EXPECT_EQ(dw::GetUiLanguage(), c.expected);
    EXPECT_EQ(s.m_wUiLanguage, c.expected == dw::Language::English ? 9 : 17);
    s.SaveSettings();
    // A save must not turn the language found on the desktop or at the maker into a choice:
    // without one, the value is still missing afterwards. If it were stored, a later change of the
    // desktop's language would have no effect.
    EXPECT_EQ(StoredInt(L"Settings", L"Language"), c.own != 0 ? c.own : -12345);
  }
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST(HxSettings, AClassicRunLeavesTheStoredLookAlone) {
  dw::test::ScopedConfigHome home;
  {
    Section s(L"Settings");
    zun_write_reg_int(s.get(), L"AppLook", 33020);
  }
  CHxCommandLineInfo info;
  // The switch is taken through the command line's own parsing, so the flag handed on below is the
  // one a start with -classic would give.
  info.Parse({L"-classic"});
  CHxSettings s = Loaded();
  ASSERT_TRUE(info.m_bClassic);
  // Replaces the loaded look, 33020, by the classic one, 33016, for this run, and sets the mode of
  // the run to 1.
  s.ApplyLookOfRun(info.m_bClassic);
  EXPECT_EQ(s.m_nAppLook, 33016);
  EXPECT_EQ(s.m_nUiMode, 1);
  s.SaveSettings();
  // The save has to write the look that was loaded, not the 33016 in m_nAppLook, or one classic
  // run would change all later ones.
  EXPECT_EQ(StoredInt(L"Settings", L"AppLook"), 33020);
  // What is stored is the setting, not the mode of the run: m_nUiMode is 1 here, yet 0 is written.
  EXPECT_EQ(StoredInt(L"Settings", L"UI Mode"), 0);

  // A run without the switch takes the stored look and saves a changed one.
  CHxSettings normal = Loaded();
  normal.ApplyLookOfRun(false);
  EXPECT_EQ(normal.m_nAppLook, 33020);
  EXPECT_EQ(normal.m_nUiMode, 0);
  // In a run without the switch a new value in m_nAppLook is the user's choice, and the save
  // stores it.
  normal.m_nAppLook = 33021;
  normal.SaveSettings();
  EXPECT_EQ(StoredInt(L"Settings", L"AppLook"), 33021);
  // The classic look chosen as the setting is that run's look too.
  {
    Section st(L"Settings");
    zun_write_reg_int(st.get(), L"UI Mode", 1);
  }
  CHxSettings classicSetting = Loaded();
  // False says just that the switch was not given. The stored setting of 1 still makes this a run
  // in the classic mode.
  classicSetting.ApplyLookOfRun(false);
  EXPECT_EQ(classicSetting.m_nUiMode, 1);
}

// No SaveSettings is called here: each setter has to write its value itself, and the values are
// read straight from the registry.
TEST(HxSettings, SettersWriteAtOnce) {
  dw::test::ScopedConfigHome home;
  CHxSettings s;
  s.SetAppKeyPath(kSettingsKeyPath);
  s.SetAutoSaveInterval(30);
  s.SetMruListNum(4);
  s.SetProcessingMode(true);
  s.SetAutoSaveFileName(L"/w/y.hx$");
  EXPECT_EQ(StoredInt(L"Settings", L"Auto Save Interval"), 30);
  EXPECT_EQ(StoredInt(L"Settings", L"MRU List Num"), 4);
  EXPECT_EQ(StoredInt(L"Settings", L"Processing Mode"), 1);
  Section check(L"Settings");
  EXPECT_EQ(zun_get_reg_string(check.get(), L"Auto Save Filename", L""), L"/w/y.hx$");
}

// --- grid column settings ---

HKEY AppKey() {
  HKEY key = nullptr;
  EXPECT_EQ(reg::CreateKey(HKEY_CURRENT_USER, kSettingsKeyPath, reg::kAllAccess, key), reg::Status::Ok);
  return key;
}

TEST(GridColumnSetting, EntriesOfTenAndElevenPiecesAndBrokenEntries) {
  dw::test::ScopedConfigHome home;
  HKEY app = AppKey();
  {
    HKEY k = nullptr;
    ASSERT_EQ(reg::CreateKey(app, GridColumnKeyPath(2610), reg::kAllAccess, k), reg::Status::Ok);
    // The count decides how many entries are read. The missing "4" still makes a fifth column,
    // taken from the defaults.
    zun_write_reg_int(k, L"Item Num", 5);
    // Ten pieces carry no unit, so 0 is put in as the third field and the pieces after the heading
    // move up by one.
    zun_write_reg_string(k, L"0", L"1,3029,0,4,0,2,0,1,0,0");
    // The eleventh piece, 3307, is the unit and becomes the third field. The 7 and the 9 stand in
    // yes-or-no places and are both read as 1.
    zun_write_reg_string(k, L"1", L"7,2009,1,0,55,2,3,9,2,0,3307");
    zun_write_reg_string(k, L"2", L"1,2,3");          // too short: the default entry
    zun_write_reg_string(k, L"3", L"0,x,0,0,0,1,0,0,0,0,12,13");  // twelve pieces: no unit
    // "4" missing: the default entry
    reg::CloseKey(k);
  }
  // One default for each column; the headings 900 and 904 show later which entries were taken from
  // here.
  std::vector<_COLATTRIBUTE> defaults(5);
  defaults[2].headingId = 900;
  defaults[4].headingId = 904;
  defaults[4].show = 1;
  CGridColumnSetting s;
  s.LoadFromRegistry(app, 2610, defaults);
  ASSERT_EQ(s.GetColumnCount(), 5);
  EXPECT_EQ(s.GetGridId(), 2610);
  const auto& c = s.GetColumns();
  EXPECT_EQ(c[0], (_COLATTRIBUTE{1, 3029, 0, 0, 4, 0, 2, 0, 1, 0, 0}));
  EXPECT_EQ(c[1], (_COLATTRIBUTE{1, 2009, 3307, 1, 0, 55, 2, 3, 1, 2, 0}));
  EXPECT_EQ(c[2].headingId, 900);
  // Entry 3 has pieces enough to be used, so its unreadable heading "x" becomes 0 and the default
  // does not step in.
  EXPECT_EQ(c[3].headingId, 0);
  EXPECT_EQ(c[3].unitId, 0);
  EXPECT_EQ(c[3].dataType, 1);
  EXPECT_EQ(c[4].headingId, 904);
  // Columns 0, 1 and 4 are shown. Column 2 took a default entry that is not shown, and entry 3
  // begins with 0.
  EXPECT_EQ(s.GetVisibleCount(), 3);

  // A key without "Item Num" is an empty setting, not the defaults.
  HKEY k = nullptr;
  ASSERT_EQ(reg::CreateKey(app, GridColumnKeyPath(2611), reg::kAllAccess, k), reg::Status::Ok);
  reg::CloseKey(k);
  CGridColumnSettingMap all;
  // Loads all kinds from the same key. 2610 still has its five columns, while 2611, with a key but
  // no count, has none.
  LoadGridColumnSettings(app, all);
  EXPECT_EQ(all.at(2611)->GetColumnCount(), 0);
  EXPECT_EQ(all.at(2610)->GetColumnCount(), 5);
  reg::CloseKey(app);
}

TEST(GridColumnSetting, EveryKindFromItsDefaultsAndSaveThenLoadKeepsOrder) {
  dw::test::ScopedConfigHome home;
  HKEY app = AppKey();
  CGridColumnSettingMap all;
  // Nothing has been stored yet, so each kind must come out with the number of columns of its
  // defaults.
  LoadGridColumnSettings(app, all);
  ASSERT_EQ(all.size(), 26u);
  for (const GridKind& k : GridKinds()) EXPECT_EQ(all.at(k.gridId)->GetColumnCount(), k.defaultColumnCount) << k.gridId;

  // Reorder and hide some columns of one kind; another kind hides all of them.
  auto& cols = all.at(3317)->GetColumns();
  // Gives each column values of its own: headings from 5000 up, and every second column shown,
  // beginning with the second. A column that moved or lost a value in the round trip would then be
  // noticed.
  for (size_t i = 0; i < cols.size(); ++i) {
    cols[i].headingId = static_cast<int32_t>(5000 + i);
    cols[i].unitId = static_cast<int32_t>(i % 3);
    cols[i].show = i % 2;
    cols[i].reserved = 0;
  }
  // Column 31 is shown and column 0 is hidden, so after the swap the first column of the setting
  // is also the first one visible.
  std::swap(cols[0], cols[31]);
  // A kind with all columns hidden must stay so after the load and not fall back to its defaults.
  for (auto& col : all.at(2600)->GetColumns()) col.show = 0;
  EXPECT_EQ(all.at(2600)->BuildVisibleColumns().size(), 0u);
  EXPECT_EQ(all.at(2600)->GetVisibleCount(), 0);
  SaveGridColumnSettings(app, all);

  CGridColumnSettingMap back;
  LoadGridColumnSettings(app, back);
  // Compares whole entries in their order, for the changed kinds as well as the untouched ones.
  for (const GridKind& k : GridKinds()) EXPECT_EQ(back.at(k.gridId)->GetColumns(), all.at(k.gridId)->GetColumns()) << k.gridId;
  // Of the 32 columns the 16 with an odd number were shown, and the swap does not change that
  // count.
  EXPECT_EQ(back.at(3317)->GetVisibleCount(), 16);
  EXPECT_EQ(back.at(3317)->GetVisibleColumns().front().headingId, 5031);  // the swapped last column comes first
  EXPECT_EQ(back.at(2600)->GetVisibleCount(), 0);
  reg::CloseKey(app);
}

}  // namespace
