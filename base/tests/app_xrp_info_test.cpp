// The add-on's settings per machine and per user: defaults and derived paths, the strict and
// the keeping loaders, saving and copying, on settings files of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/xrp_info.h"
#include "base/app/xrp_info_cu.h"
#include "base/files/path_text.h"
#include "base/info/version_block.h"
#include "base/registry/product_key.h"
#include "base/registry/reg_value.h"
#include "test_support/config_home.h"
#include "test_support/scratch_folder.h"
#include "test_support/scoped_env.h"
#include "base/text/format.h"

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

namespace {

// Each test runs against its own configuration home, so the settings files it writes are its own.
// Keys opened through Key are collected and closed in the destructor body, which runs before the
// members are destroyed, so home_ still exists when the handles go.
class XrpInfo : public ::testing::Test {
 protected:
  ~XrpInfo() override {
    for (HKEY key : keys_) reg::CloseKey(key);
  }
  // EXPECT is used because an ASSERT needs a function returning void. A failed creation therefore
  // marks the test as failed and still lets it run on. The fixture owns the returned key; a test
  // must not close it itself.
  HKEY Key(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    EXPECT_EQ(reg::Status::Ok, reg::CreateKey(root, path, KEY_ALL_ACCESS, key));
    keys_.push_back(key);
    return key;
  }
  // Passing null for the last two arguments asks only whether the name exists, so the result
  // doesn't depend on what the value holds.
  static bool Has(HKEY key, const wchar_t* name) { return reg::QueryValue(key, name, nullptr, nullptr) == reg::Status::Ok; }

  dw::test::ScopedConfigHome home_;
  std::vector<HKEY> keys_;
};

// The install folder has no getter of its own; the program folders derived from it show it.
std::wstring InstallFolderOf(const CXrpInfoCU& info) {
  // UpdateFiles rewrites the derived paths, so it runs on a copy and the caller's record keeps its
  // own. The answer comes from the install folder even if a loader or setter had changed the
  // program folders separately.
  CXrpInfoCU probe(info);
  probe.UpdateFiles();
  std::wstring folder = probe.GetBinFolder(L"r15");
  const std::wstring tail = L"bin_r15";
  // The size test comes first because the subtraction after it would wrap around for a folder
  // shorter than the tail. The question mark matches no folder expected by the tests, so an
  // unexpected program folder shows up as a failed comparison.
  if (folder.size() < tail.size() || folder.compare(folder.size() - tail.size(), tail.size(), tail) != 0) return L"?";
  // For "/opt/A/bin_r15" the 14 characters shrink by 7 to "/opt/A/", and the last separator is
  // then dropped. For "/bin_r15" only "/" is left, which must stay.
  folder.resize(folder.size() - tail.size());
  // Joining added one separator unless the folder ended in one (the root).
  if (folder.size() > 1) folder.pop_back();
  return folder;
}

// The first parent_path drops the file name and the second drops the folder holding it:
// "/x/y/dwbase" gives "/x".
std::wstring DwbaseParent() { return dw::TextFromPath(dw::GetDwbaseFilePath().parent_path().parent_path()); }

TEST_F(XrpInfo, InitDerivesTheUserFoldersAndFilesFromTheInstallFolder) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* install;  // as the per-user record keeps it
    const wchar_t* support;
  };
  // Separators at the end go; a folder written on Windows keeps its own separators and the
  // parts added here are joined with forward slashes.
  const Case cases[] = {
      {L"/opt/A", L"/opt/A", L"/opt/A/Support"},
      {L"/opt/A/", L"/opt/A", L"/opt/A/Support"},
      {L"/opt/A//", L"/opt/A", L"/opt/A/Support"},
      {L"C:\\A\\", L"C:\\A", L"C:\\A/Support"},
      {L"/", L"/", L"/Support"},
  };
  // A new record for each spelling keeps one case from passing on values left by the one before.
  // The default file is checked as the support folder plus a name, so for the root it must read
  // "/Support/zudata_default.txt" with a single leading separator.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << dw::TextFromPath(dw::PathFromText(c.folder)));
    CXrpInfoCU info;
    info.Init(c.folder);
    EXPECT_EQ(c.install, InstallFolderOf(info));
    EXPECT_EQ(c.install, info.GetUserFolder());
    EXPECT_EQ(c.support, info.GetSupportFolder());
    EXPECT_EQ(c.support, info.GetRavidHeimenFolder());
    EXPECT_EQ(std::wstring(c.support) + L"/zudata_default.txt", info.GetDefaultFile());
  }

  CXrpInfoCU info;
  info.Init(L"/opt/A");
  EXPECT_EQ(L"/opt/A/USERS", info.GetUserDocFolder());
  EXPECT_EQ(L"/opt/A/USERS", info.GetHXcalcPath());
  EXPECT_EQ(L"/opt/A/USERS/TEST.XML", info.GetXMLDumpFile());
  // The tag is matched without regard to case, while the folder name always carries the lower-case
  // form.
  EXPECT_EQ(L"/opt/A/bin_r18", info.GetBinFolder(L"R18"));
  EXPECT_EQ(L"/opt/A/Support/index.vp", info.GetVectorFontIndexFile());
  EXPECT_EQ(L"/opt/A/Support/data.vp", info.GetVectorFontDataFile());
  EXPECT_EQ(L"/opt/A/Support/projectdef.txt", info.GetProjecDefaultFile());
  EXPECT_EQ(L"/opt/A/Support/zudata_attbox.txt", info.GetAttboxFile());
  EXPECT_EQ(L"/opt/A/Support/zudata_ppmark.txt", info.GetPpmarkFile());
  EXPECT_EQ(L"/opt/A/Support/SectionMarkLeft.dwg", info.GetSectionMarkLeftFile());
  EXPECT_EQ(L"/opt/A/Support/SectionMarkRight.dwg", info.GetSectionMarkRightFile());
  EXPECT_EQ(L"/opt/A/Support/xrpcomdef.ini", info.GetComdefFile());
  EXPECT_EQ(L"/opt/A/Support/xr_swmmtool.xls", info.GetSwmmToolPath());
  EXPECT_EQ(L"/opt/A/Menu/XRP_Base", info.GetMenuPath());
  // The search path is the release's program folder, then Fonts and Menu, joined by semicolons.
  // The unknown tag r23 in the next check falls back to bin_r15 here just as it does in
  // GetBinFolder.
  EXPECT_EQ(L"/opt/A/bin_r20;/opt/A/Fonts;/opt/A/Menu", info.GetAcadSupportPath(L"r20"));
  EXPECT_EQ(L"/opt/A/bin_r15;/opt/A/Fonts;/opt/A/Menu", info.GetAcadSupportPath(L"r23"));

  // Without a folder: the parent of the folder that holds dwbase.
  const CXrpInfoCU fresh;
  // The default constructor already fills in the folders, unlike construction with false, which
  // leaves them empty.
  EXPECT_EQ(DwbaseParent(), fresh.GetUserFolder());
  EXPECT_FALSE(fresh.GetUserFolder().empty());
}

TEST_F(XrpInfo, ReleaseTagsSelectTheirProgramFolder) {
  CXrpInfoCU info;
  info.Init(L"/opt/A");
  EXPECT_EQ(L"/opt/A/bin_r21", info.GetBinFolder(L"R21"));
  EXPECT_EQ(info.GetBinFolder(L"R21"), info.GetBinFolder(L"r21"));
  EXPECT_EQ(L"/opt/A/bin_r22", info.GetBinFolder(L"r22"));
  // The whole tag has to match. "r2" is only the start of known tags and "r210" only begins with
  // one, so both end at the r15 folder, as do the empty text and, below, a null pointer.
  for (const wchar_t* other : {L"r15", L"R15", L"r23", L"", L"r2", L"r210"}) {
    EXPECT_EQ(L"/opt/A/bin_r15", info.GetBinFolder(other)) << other;
  }
  EXPECT_EQ(L"/opt/A/bin_r15", info.GetBinFolder(nullptr));

  info.SetBinFolder(L"R19", L"/srv/r19//");
  EXPECT_EQ(L"/srv/r19", info.GetBinFolder(L"r19"));
  // The setter uses the same fallback as the getter: an unknown tag writes the r15 slot, so a
  // mistyped tag replaces that folder rather than being ignored.
  info.SetBinFolder(L"r99", L"/srv/other");
  EXPECT_EQ(L"/srv/other", info.GetBinFolder(L"r15"));
}

// Trimming takes off any run of separators of either kind, so "D:\U\\\" and "/data/D\" both lose
// their ends. File paths are stored as given, even with separators at the end.
TEST_F(XrpInfo, FolderSettersDropTrailingSeparatorsFileSettersKeepTheirText) {
  CXrpInfoCU info;
  info.SetUserFolder(L"/data/U//");
  EXPECT_EQ(L"/data/U", info.GetUserFolder());
  info.SetUserFolder(L"D:\\U\\\\");
  EXPECT_EQ(L"D:\\U", info.GetUserFolder());
  info.SetSupportFolder(L"/data/S/");
  EXPECT_EQ(L"/data/S", info.GetSupportFolder());
  info.SetUserDocFolder(L"/data/D\\");
  EXPECT_EQ(L"/data/D", info.GetUserDocFolder());
  info.SetRavidHeimenFolder(L"/data/H/");
  EXPECT_EQ(L"/data/H", info.GetRavidHeimenFolder());
  info.SetDefaultFile(L"/data/U/zudata_default.txt//");
  EXPECT_EQ(L"/data/U/zudata_default.txt//", info.GetDefaultFile());

  // UpdateFiles follows a new user folder and leaves the program folders to the install folder.
  info.Init(L"/opt/A");
  // This has to follow Init, which sets the user folder from the install folder and would
  // overwrite it. From here the two folders differ, so the checks after UpdateFiles can tell which
  // one each path is derived from.
  info.SetUserFolder(L"/home/ken/addon/");
  info.SetRavidViewer(L"/usr/bin/viewer");
  info.SetExcel(L"calc");
  info.UpdateFiles();
  EXPECT_EQ(L"/home/ken/addon/Support/zudata_default.txt", info.GetDefaultFile());
  EXPECT_EQ(L"/home/ken/addon/USERS/TEST.XML", info.GetXMLDumpFile());
  EXPECT_EQ(L"/opt/A/bin_r16", info.GetBinFolder(L"r16"));
  EXPECT_EQ(L"/usr/bin/viewer", info.GetRavidViewer());
  EXPECT_EQ(L"calc", info.GetExcel());
}

// Values are set before Init to show which ones survive it. The viewer and the program path do;
// the product, version, last-used entry and installed version are reset. Callers must therefore
// set product and version after Init.
TEST_F(XrpInfo, InitDefaultsAndWhatItKeeps) {
  CXrpInfoCU info;
  info.SetProduct(L"ADDON");
  info.SetVersionText(L"3.0.0");
  info.SetRavidViewer(L"/usr/bin/viewer");
  info.SetLinkHXexePath(L"/usr/bin/DrainWright");
  info.SetMru(L"last");
  info.SetInstallver(4);
  info.Init(L"/opt/A");
  EXPECT_EQ(L"", info.GetProduct());
  EXPECT_EQ(L"", info.GetVersionText());
  EXPECT_EQ(L"/usr/bin/viewer", info.GetRavidViewer());
  EXPECT_EQ(L"/usr/bin/DrainWright", info.GetLinkHXexePath());
  EXPECT_EQ(L"", info.GetMru());
  EXPECT_EQ(0, info.GetInstallver());

  EXPECT_EQ(63, info.GetRavidHeimenItemStateNum());
  // Indexes start at 0, while the failure message counts items from 1. Changing a default state
  // means changing this table as well as the stored file that the fresh-record test compares with.
  const int32_t states[63] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                              1, 1, 0, 0, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int32_t i = 0; i < 63; ++i) EXPECT_EQ(states[i], info.GetRavidHeimenItemState(i)) << "item " << i + 1;
  EXPECT_EQ(10, info.GetRavidHeimenLayerNum());
  EXPECT_EQ(L"10", info.GetRavidHeimenLayername(9));
  EXPECT_EQ(0xFFFFFFu, info.GetRavidHeimenColor(9));
  EXPECT_EQ(0, info.GetRavidHeimenLineweight(0));
  double margin[4] = {};
  info.GetRavidHeimenMargin(&margin[0], &margin[1], &margin[2], &margin[3]);
  for (double m : margin) EXPECT_EQ(5.0, m);
  double width = 0, height = 0;
  // Either output pointer may be null, so a caller can ask for one dimension alone.
  info.GetRavidHeimenMinSize(&width, nullptr);
  info.GetRavidHeimenMinSize(nullptr, &height);
  EXPECT_EQ(10.0, width);
  EXPECT_EQ(10.0, height);
  EXPECT_EQ(L"excel.exe", info.GetExcel());
  EXPECT_EQ(4, info.GetGUIOrder());
  EXPECT_EQ(10.0, info.GetProfileIntLeng());
  EXPECT_EQ(L"RAVID_", info.GetRavidHeimenPrefix());
  EXPECT_EQ(L"ravid", info.GetRavidHeimenBasefile());
  EXPECT_EQ(L"0", info.GetGlTextLayer());
  EXPECT_EQ(5.0, info.GetGlSeekArea());
  EXPECT_EQ(7, info.GetTakBoxPenColor());

  // Indexes out of range read as nothing and store nothing.
  info.SetRavidHeimenItemState(63, 9);
  // Both ends of the range are tried: -1 here, and the first index past the end elsewhere, such as
  // 63 for 63 items, 3 for the three coordinates and 10 for ten layers. The 9 offered for item 63
  // must not be read back.
  info.SetRavidHeimenLayername(-1, L"x");
  info.SetRavidHeimenInsPos(3, 1.0);
  EXPECT_EQ(0, info.GetRavidHeimenItemState(63));
  EXPECT_EQ(L"", info.GetRavidHeimenLayername(10));
  EXPECT_EQ(L"", info.GetExsPipeLeaderSec(10));

  // Made without initialising: empty texts and zero numbers.
  const CXrpInfoCU bare(false);
  EXPECT_EQ(L"", bare.GetUserFolder());
  EXPECT_EQ(L"", bare.GetExcel());
  EXPECT_EQ(0, bare.GetGUIOrder());
}

// Every value a fresh per-user record writes, in the file of the settings store.
TEST_F(XrpInfo, SaveDataOfAFreshRecordGivesTheGoldenKey) {
  CXrpInfoCU info;
  info.Init(L"/opt/A");
  // Product and version come after Init, which empties them. SaveData without an argument builds
  // its key from both and writes nothing when they are missing.
  info.SetProduct(L"ADDON");
  info.SetVersionText(L"3.0.0");
  info.SaveData();
  const std::string expected = dw::test::ReadWholeFile(fs::path(DW_TEST_DATA) / "addon_user_fresh.txt");
  // Without this check a missing or empty reference file would equal an empty settings file, and
  // the comparison would prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected, dw::test::ReadWholeFile(home_.UserFile()));
}

// The strict loader takes values in a fixed order and stops at the first one missing. What it read
// before that stays in the record, so a false result doesn't mean the record is unchanged. A fresh
// record leaves out its empty viewer and program path, which is where the load ends.
TEST_F(XrpInfo, StrictLoadStopsAtTheViewerAFreshRecordDoesNotWrite) {
  HKEY key = Key(HKEY_CURRENT_USER, L"Software\\Fresh");
  CXrpInfoCU fresh;
  fresh.Init(L"/opt/A");
  fresh.SetMru(L"/home/ken/a.dwg");
  fresh.SaveData(key);
  EXPECT_FALSE(Has(key, L"acad"));
  EXPECT_FALSE(Has(key, L"drainwright exe path"));
  EXPECT_TRUE(Has(key, L"excel"));

  CXrpInfoCU target;
  // The target starts from another folder and other values, so each later check shows whether a
  // value came from the key (/opt/A) or was left alone (/srv/B).
  target.Init(L"/srv/B");
  target.SetExcel(L"calc");
  target.SetRavidViewer(L"/usr/bin/viewer");
  target.SetLinkHXexePath(L"/usr/bin/DrainWright");
  target.SetInstallver(2);
  EXPECT_FALSE(target.LoadData(key));
  // Taken over up to the common definition file ...
  EXPECT_EQ(L"/home/ken/a.dwg", target.GetMru());
  EXPECT_EQ(L"/opt/A", InstallFolderOf(target));
  // The saved 0 replaces the 2 set above: a number that is present counts even when it is zero.
  EXPECT_EQ(0, target.GetInstallver());
  EXPECT_EQ(L"/opt/A/bin_r22", target.GetBinFolder(L"r22"));
  EXPECT_EQ(L"/opt/A", target.GetUserFolder());
  EXPECT_EQ(L"/opt/A/USERS", target.GetUserDocFolder());
  EXPECT_EQ(L"/opt/A/Support", target.GetSupportFolder());
  EXPECT_EQ(L"/opt/A/Support/xrpcomdef.ini", target.GetComdefFile());
  // ... and nothing after it.
  EXPECT_EQ(L"calc", target.GetExcel());
  EXPECT_EQ(L"/srv/B/USERS/TEST.XML", target.GetXMLDumpFile());
  EXPECT_EQ(L"/srv/B/Support/xr_swmmtool.xls", target.GetSwmmToolPath());

  // The keeping loader reads all the rest and keeps the viewer and the program path.
  target.Init(L"/srv/B");
  // Init has just put the folders back to /srv/B, clearing what the strict load brought over. It
  // keeps the viewer and the program path set earlier, which the last two checks depend on.
  target.SetExcel(L"calc");
  target.LoadDataUseDefault(key);
  EXPECT_EQ(L"excel.exe", target.GetExcel());
  EXPECT_EQ(L"/opt/A/USERS/TEST.XML", target.GetXMLDumpFile());
  EXPECT_EQ(L"/opt/A/Support/xr_swmmtool.xls", target.GetSwmmToolPath());
  EXPECT_EQ(L"/usr/bin/viewer", target.GetRavidViewer());
  EXPECT_EQ(L"/usr/bin/DrainWright", target.GetLinkHXexePath());
}

// A group of reals is stored only once all its members have been read. The insertion point is
// complete and arrives as 7, 8, 9. The margin lacks its left value, so all four sides stay at the
// default 5 instead of mixing 1, 2 and 3 with an old left side.
TEST_F(XrpInfo, GroupsOfRealsAreTakenOverWhole) {
  HKEY key = Key(HKEY_CURRENT_USER, L"Software\\Groups");
  CXrpInfoCU source;
  source.Init(L"/opt/A");
  // The strict loader would stop at a missing viewer or program path. Both are filled in so that
  // the removed margin is the only gap in the key.
  source.SetRavidViewer(L"viewer");
  source.SetLinkHXexePath(L"dw");
  source.SetRavidHeimenInsPos(7.0, 8.0, 9.0);
  source.SetRavidHeimenMargin(1.0, 2.0, 3.0, 4.0);
  source.SaveData(key);
  ASSERT_TRUE(zun_clear_regentry(key, L"judanheimen margin left"));

  CXrpInfoCU target;
  target.Init(L"/srv/B");
  EXPECT_FALSE(target.LoadData(key));
  double x = 0, y = 0, z = 0;
  target.GetRavidHeimenInsPos(&x, &y, &z);
  EXPECT_EQ(7.0, x);
  EXPECT_EQ(8.0, y);
  EXPECT_EQ(9.0, z);
  double top = 0, bottom = 0, right = 0, left = 0;
  target.GetRavidHeimenMargin(&top, &bottom, &right, &left);
  EXPECT_EQ(5.0, top);
  EXPECT_EQ(5.0, bottom);
  EXPECT_EQ(5.0, right);
  EXPECT_EQ(5.0, left);
}

// The values set here differ from what Init gives, so a loader that skipped one would leave the
// default and fail. They include the last item state (62) and the last leader text (9), to catch a
// loop that ends one short.
TEST_F(XrpInfo, FullRoundTripThroughBothLoaders) {
  HKEY key = Key(HKEY_CURRENT_USER, L"Software\\Full");
  CXrpInfoCU source;
  source.Init(L"/opt/A");
  source.SetRavidViewer(L"/usr/bin/viewer");
  source.SetLinkHXexePath(L"/usr/bin/DrainWright");
  source.SetGUIOrder(3);
  source.SetMkObjHeightOrder(1);
  source.SetMinSlant(0.000000000000123);  // needs all of its 15 decimals
  source.SetGlSeekArea(2.25);
  // Index 1 is the y coordinate, as the read through the second pointer below confirms.
  source.SetRavidHeimenInsPos(1, -12.5);
  source.SetRavidHeimenMinSize(20.0, 30.0);
  source.SetRavidHeimenItemState(62, 2);
  source.SetRavidHeimenLayername(3, L"管渠");
  source.SetRavidHeimenColor(3, 0xFF0000);
  source.SetRavidHeimenLineweight(3, 35);
  source.SetExsPipeLeaderSec(9, L"U-1");
  source.SetInstallver(7);
  source.SaveData(key);

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "LoadData" : "LoadDataUseDefault");
    CXrpInfoCU target;
    target.Init(L"/srv/B");
    if (pass == 0) {
      EXPECT_TRUE(target.LoadData(key));
    } else {
      target.LoadDataUseDefault(key);
    }
    EXPECT_EQ(3, target.GetGUIOrder());
    EXPECT_EQ(1, target.GetMkObjHeightOrder());
    EXPECT_EQ(7, target.GetInstallver());
    // This real passes through decimal text, so a few units in the last place are allowed. The
    // others, such as 2.25 and -12.5, are exact in binary and are compared exactly.
    EXPECT_DOUBLE_EQ(1.23e-13, target.GetMinSlant());
    EXPECT_EQ(2.25, target.GetGlSeekArea());
    double y = 0, width = 0, height = 0;
    target.GetRavidHeimenInsPos(nullptr, &y, nullptr);
    target.GetRavidHeimenMinSize(&width, &height);
    EXPECT_EQ(-12.5, y);
    EXPECT_EQ(20.0, width);
    EXPECT_EQ(30.0, height);
    EXPECT_EQ(2, target.GetRavidHeimenItemState(62));
    EXPECT_EQ(L"管渠", target.GetRavidHeimenLayername(3));
    EXPECT_EQ(0xFF0000u, target.GetRavidHeimenColor(3));
    EXPECT_EQ(35, target.GetRavidHeimenLineweight(3));
    EXPECT_EQ(L"U-1", target.GetExsPipeLeaderSec(9));
    EXPECT_EQ(L"/usr/bin/viewer", target.GetRavidViewer());
    EXPECT_EQ(L"/usr/bin/DrainWright", target.GetLinkHXexePath());
    EXPECT_EQ(L"/opt/A/Support", target.GetSupportFolder());
  }
}

TEST_F(XrpInfo, KeepingLoaderChangesOnlyWhatTheKeyHolds) {
  HKEY empty = Key(HKEY_CURRENT_USER, L"Software\\Empty");
  CXrpInfoCU info;
  info.Init(L"/opt/A");
  // The 16th decimal is a 6, so keeping 15 decimals rounds 0.123456789012345|6789 up to
  // 0.123456789012346. Even a load from an empty key changes such a value slightly, while 2.5
  // comes back exactly.
  info.SetMinLoss(0.1234567890123456789);
  info.SetTakBoxRad(2.5);
  info.LoadDataUseDefault(empty);
  // An absent real keeps its value to 15 decimals.
  EXPECT_EQ(dw::WcstodC(L"0.123456789012346", nullptr), info.GetMinLoss());
  EXPECT_EQ(2.5, info.GetTakBoxRad());
  EXPECT_EQ(L"/opt/A/Support/zudata_default.txt", info.GetDefaultFile());
  EXPECT_EQ(4, info.GetGUIOrder());

  HKEY support = Key(HKEY_CURRENT_USER, L"Software\\SupportOnly");
  // A folder read from a key is trimmed like one given to a setter, so "/srv/S//" becomes
  // "/srv/S".
  zun_write_reg_string(support, L"support_path", L"/srv/S//");
  info.LoadDataUseDefault(support);
  EXPECT_EQ(L"/srv/S", info.GetSupportFolder());
  // Nothing is derived again until UpdateFiles.
  EXPECT_EQ(L"/opt/A/Support/zudata_default.txt", info.GetDefaultFile());
  EXPECT_EQ(L"/opt/A", info.GetUserFolder());
}

// The text is trimmed of blanks, tabs and line ends and must then have exactly three parts. With
// two or four, all three outputs come back empty rather than partly filled.
TEST_F(XrpInfo, VersionParts) {
  struct Case {
    const wchar_t* text;
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* third;
  };
  const Case cases[] = {
      {L" 19.0.3 ", L"19", L"0", L"3"},
      {L"\t3.1.20\n", L"3", L"1", L"20"},
      {L"19.0", L"", L"", L""},
      {L"19.0.3.1", L"", L"", L""},
      {L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    CXrpInfoLM info;
    info.SetVersionText(c.text);
    // Starting from "x" shows that GetVer clears its outputs for a malformed version; empty
    // strings here would hide outputs left untouched.
    std::wstring a = L"x", b = L"x", d = L"x";
    info.GetVer(a, b, d);
    EXPECT_EQ(c.first, a) << c.text;
    EXPECT_EQ(c.second, b) << c.text;
    EXPECT_EQ(c.third, d) << c.text;
  }
}

TEST_F(XrpInfo, CopyKeepsTheInstalledVersionCopyConstructionTakesIt) {
  CXrpInfoCU source;
  source.Init(L"/opt/A");
  source.SetProduct(L"ADDON");
  source.SetVersionText(L"3.0.0");
  source.SetInstallver(7);
  source.SetRavidViewer(L"viewer");
  source.SetRavidHeimenMargin(1.0, 2.0, 3.0, 4.0);
  source.SetRavidHeimenColor(0, 0x123456);

  CXrpInfoCU target;
  target.Init(L"/srv/B");
  // Copy leaves the target's installed version alone, so 5 stays although the source holds 7. Copy
  // construction has no earlier value to keep and takes the 7.
  target.SetInstallver(5);
  target.Copy(&source);
  EXPECT_EQ(5, target.GetInstallver());
  EXPECT_EQ(source.GetRegKey(), target.GetRegKey());
  EXPECT_EQ(L"/opt/A", InstallFolderOf(target));
  EXPECT_EQ(L"/opt/A/Support", target.GetSupportFolder());
  EXPECT_EQ(L"viewer", target.GetRavidViewer());
  EXPECT_EQ(0x123456u, target.GetRavidHeimenColor(0));
  double left = 0;
  target.GetRavidHeimenMargin(nullptr, nullptr, nullptr, &left);
  EXPECT_EQ(4.0, left);

  const CXrpInfoCU constructed(source);
  EXPECT_EQ(7, constructed.GetInstallver());
  EXPECT_EQ(L"viewer", constructed.GetRavidViewer());

  // From a record of the other kind only the key names come over.
  CXrpInfoLM machine;
  machine.SetProduct(L"OTHER");
  // The user folder checked below is still the one from the previous Copy, because a machine
  // record hands over its product but no folders.
  target.Copy(&machine);
  EXPECT_EQ(L"OTHER", target.GetProduct());
  EXPECT_EQ(L"/opt/A", target.GetUserFolder());

  CXrpInfoLM lmSource;
  lmSource.Init(L"/opt/A/");
  lmSource.SetRefCounter(3);
  lmSource.SetInstallver(7);
  CXrpInfoLM lmTarget;
  lmTarget.SetInstallver(5);
  lmTarget.Copy(&lmSource);
  EXPECT_EQ(5, lmTarget.GetInstallver());
  EXPECT_EQ(3, lmTarget.GetRefCounter());
  EXPECT_EQ(7, CXrpInfoLM(lmSource).GetInstallver());
}

// The key is created under "SOFTWARE" while the record builds its path with "Software"; the load
// still finds the values, so the lookup ignores case in key names.
TEST_F(XrpInfo, MachineRecordReadsTheKeyTheInstallStepWrites) {
  // The install step writes below SOFTWARE\maker\product\version of the machine root.
  HKEY installed = Key(HKEY_LOCAL_MACHINE, zun_product_key_path(L"SOFTWARE", L"KELDMARROW", L"ADDON", L"3.0.0"));
  zun_write_reg_string(installed, L"install_path", L"/opt/addon/");
  zun_write_reg_int(installed, L"reference count", 2);

  CXrpInfoLM info;
  info.SetProduct(L"ADDON");
  info.SetVersionText(L"3.0.0");
  EXPECT_EQ(L"Software\\KELDMARROW\\ADDON\\3.0.0", info.GetRegKey());
  EXPECT_FALSE(info.LoadData());  // no "install_ver" yet
  // The count was taken over although the load returned false, because it is read before the
  // missing version.
  EXPECT_EQ(2, info.GetRefCounter());
  zun_write_reg_int(installed, L"install_ver", 9);
  ASSERT_TRUE(info.LoadData());
  EXPECT_EQ(9, info.GetInstallver());

  // Saving writes the path and the count, never the installed version.
  info.IncrementRefCounter();
  // The record now holds 1 while the key holds 9. After saving, the key must still say 9, and the
  // count goes from 2 to 3.
  info.SetInstallver(1);
  info.SaveData();
  EXPECT_EQ(L"/opt/addon/", zun_get_reg_string(installed, L"install_path", L""));
  EXPECT_EQ(3u, zun_get_reg_int(installed, L"reference count", 0));
  EXPECT_EQ(9u, zun_get_reg_int(installed, L"install_ver", 0));

  // The keeping loader keeps what the key lacks.
  HKEY partial = Key(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Partial");
  zun_write_reg_int(partial, L"reference count", 6);
  // This key has only a count. The installed version stays at the 1 set in memory, which shows
  // that the 9 under the product's own key isn't consulted.
  info.LoadDataUseDefault(partial);
  EXPECT_EQ(6, info.GetRefCounter());
  EXPECT_EQ(1, info.GetInstallver());
}

TEST_F(XrpInfo, MachineRecordInitAndCounter) {
  HKEY probe = Key(HKEY_CURRENT_USER, L"Software\\Probe");
  CXrpInfoLM info;
  // The machine record's install folder is observed by saving to a scratch key and reading the
  // value back.
  info.SaveData(probe);
  EXPECT_EQ(DwbaseParent(), zun_get_reg_string(probe, L"install_path", L"?"));
  // The machine record keeps the folder exactly as given.
  info.Init(L"/opt/A/");
  info.SaveData(probe);
  EXPECT_EQ(L"/opt/A/", zun_get_reg_string(probe, L"install_path", L"?"));

  EXPECT_EQ(0, info.GetRefCounter());
  // The counter stops at zero. Were it to reach -1 here, the two increments and one decrement that
  // follow would end at 0 instead of 1.
  info.DecrementRefCounter();
  EXPECT_EQ(0, info.GetRefCounter());
  info.IncrementRefCounter();
  info.IncrementRefCounter();
  info.DecrementRefCounter();
  EXPECT_EQ(1, info.GetRefCounter());
}

TEST_F(XrpInfo, PersonalSettingsOutliveTheSession) {
  CXrpInfoCU info;
  info.Init(L"/opt/A");
  info.SetProduct(L"ADDON");
  info.SetVersionText(L"3.0.0");
  info.SetGUIOrder(3);
  // Without a viewer and a program path the strict load at the end would return false, since empty
  // ones aren't written.
  info.SetRavidViewer(L"/usr/bin/viewer");
  info.SetLinkHXexePath(L"/usr/bin/DrainWright");
  info.SaveData();

  // A later session on another machine state: only the file carries the settings over.
  const fs::path later = home_.Dir() / "later";
  fs::create_directories(later / "user");
  // The copy must have this folder and file name, because the store looks for them below the
  // configuration home.
  fs::copy_file(home_.UserFile(), later / "user" / "registry.txt");
  const dw::test::ScopedEnv moved("DW_CONFIG_HOME", later.string());
  CXrpInfoCU reloaded;
  // The new record needs the same product and version as the saved one, since its key path is
  // built from them.
  reloaded.SetProduct(L"ADDON");
  reloaded.SetVersionText(L"3.0.0");
  ASSERT_TRUE(reloaded.LoadData());
  EXPECT_EQ(3, reloaded.GetGUIOrder());
  EXPECT_EQ(L"/usr/bin/viewer", reloaded.GetRavidViewer());
}

TEST_F(XrpInfo, WithoutAKeyNothingIsReadOrWritten) {
  CXrpInfoCU info;
  info.Init(L"/opt/A");
  // An order other than the default 4 lets the check after the keeping load tell a kept value from
  // a reset one.
  info.SetGUIOrder(3);
  info.SaveData();  // no product name or version: no key of its own
  EXPECT_FALSE(fs::exists(home_.UserFile()));
  EXPECT_FALSE(info.LoadData());

  info.SetProduct(L"ADDON");
  info.SetVersionText(L"9.0.0");
  EXPECT_FALSE(info.LoadData());  // no such key
  // With no key to read, the keeping loader leaves the record as it was and reports nothing; only
  // the strict loader tells the caller that the key is absent.
  info.LoadDataUseDefault();
  EXPECT_EQ(3, info.GetGUIOrder());

  CXrpInfoLM machine;
  EXPECT_FALSE(machine.LoadData());
  machine.SaveData();
  EXPECT_FALSE(fs::exists(home_.MachineFile()));
}

}  // namespace
