// The shipped system setting file and the start's support copy: an outside INI parser reads
// every section, our reader finds the sections the program reads, and a user folder filled
// once from the shipped set is never filled again (a person's edit stays).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/shell/model/user_folder_fill.h"
#include "app/shell/tests/outside_command.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
namespace ini = dw::platform::ini;
using P = CSupportFilePathParam;

namespace {

// Checks the shipped support set in two ways: its system setting file is read by Python's
// configparser and by the program's own profile reader, and the whole set is copied to a user
// folder as at a first start. The first test only reads the shipped file. The second works on
// copies in a scratch folder, so it can overwrite a setting file there and see whether another
// start leaves it alone.
const fs::path kShippedSettings = fs::path(DW_SUPPORT_DIR) / "hxsys.ini";

TEST(ShippedSystemSettingFile, EverySectionReadsOutsideAndTheProgramFindsItsSections) {
  // python3's configparser, strict: no duplicate section or key, every line well formed.
  const std::string sections = dw::test::OutsideCommandOutputOf(
      "python3 -c \"import configparser,sys; c=configparser.ConfigParser(strict=True, interpolation=None); "
      "c.optionxform=str; c.read_file(open(sys.argv[1], encoding='utf-8-sig')); print('\\n'.join(c.sections()))\" '" +
      kShippedSettings.string() + "'");
  std::set<std::string> found;
  // Every name ends in a line break, the last one by print itself, so nothing is lost when no
  // further break is found. An empty output leaves the set empty, and each wanted section then
  // fails.
  for (size_t start = 0, end; (end = sections.find('\n', start)) != std::string::npos; start = end + 1) {
    found.insert(sections.substr(start, end - start));
  }
  std::vector<std::string> wanted = {"Control",        "IntersControl",  "GlchangeControl", "LateralControl",
                                     "AreainqControl", "FixinqControl",  "MountinqControl", "OutqControl",
                                     "AreaoutqControl", "ConvertControl", "C1"};
  // Line types count from 0 and pens from 1: DRAWLTYPE0 to DRAWLTYPE4, DRAWPEN1 to DRAWPEN8.
  for (int i = 0; i < 5; ++i) wanted.push_back("DRAWLTYPE" + std::to_string(i));
  for (int i = 1; i <= 8; ++i) wanted.push_back("DRAWPEN" + std::to_string(i));
  for (const std::string& section : wanted) EXPECT_TRUE(found.count(section)) << section;

  const std::wstring path = dw::TextFromPath(kShippedSettings);
  for (const wchar_t* kind : {L"Inters", L"Glchange", L"Lateral", L"Areainq", L"Fixinq", L"Mountinq", L"Outq", L"Areaoutq"}) {
    // ActiveNoteEx is the number at the end of the notes section's name, so 1 under IntersControl
    // goes with IntersNotesEx1. The default of 0 differs from the expected 1, which makes a
    // missing key fail.
    const int32_t active = ini::GetPrivateProfileInt(std::wstring(kind) + L"Control", L"ActiveNoteEx", 0, path);
    EXPECT_EQ(active, 1) << dw::PathFromText(kind);
    // The active set exists and holds at least one value.
    EXPECT_NE(dw::test::OutsideCommandOutputOf("grep -c '^\\[" + dw::PathFromText(std::wstring(kind) + L"NotesEx1").string() + "\\]' '" +
                            kShippedSettings.string() + "'"),
              "0\n");
  }
  // A negative number has to come back with its sign; a missing key would give the default 0.
  EXPECT_EQ(ini::GetPrivateProfileInt(L"DRAWLTYPE1", L"PARA2", 0, path), -15);
  EXPECT_EQ(ini::GetPrivateProfileString(L"DRAWPEN5", L"WIDTH", L"", path), L"1");
  EXPECT_EQ(ini::GetPrivateProfileInt(L"ConvertControl", L"RegistSet", 0, path), 1);
  EXPECT_FALSE(ini::GetPrivateProfileString(L"C1", L"Fields", L"", path).empty());
  EXPECT_EQ(ini::GetPrivateProfileString(L"Control", L"ActivePlotter", L"", path), L"1,1");
}

TEST(ShippedSupportSet, ASecondStartCopiesNothingAndKeepsAPersonsEdit) {
  const fs::path dir = dw::test::ScratchFolder(DW_TEST_OUT);
  const fs::path install = dir / "install";
  fs::create_directories(install / "support");
  fs::copy(DW_SUPPORT_DIR, install / "support", fs::copy_options::recursive);
  dw::test::WriteWholeFile(install / "bin" / "DrainWright", "program");
  const fs::path user = dir / "user";
  CSupportFilePath defaults, loaded;
  defaults.SetDefault();
  loaded.SetDefault();
  // The two sets play different parts: defaults names the user folder to fill, loaded names the
  // install folder and the three files whose absence calls for the fill.
  defaults.SetSupportFilePath(P::PATH_USER_FOLDER, dw::TextFromPath(user));
  loaded.SetSupportFilePath(P::PATH_INSTALL_FOLDER, dw::TextFromPath(install));
  loaded.SetSupportFilePath(P::PATH_DEFAULT_FILE, dw::TextFromPath(user / "support" / "zudata_default.txt"));
  loaded.SetSupportFilePath(P::PATH_HXSYS_FILE, dw::TextFromPath(user / "support" / P::LITERAL_HXSYS_INI));
  loaded.SetSupportFilePath(P::PATH_PROJECTDEF_FILE, dw::TextFromPath(user / "support" / P::LITERAL_PROJECTDEF_TXT));

  // None of the three files exists yet, so this first call has to copy and return true; the later
  // steps have no meaning without it.
  ASSERT_TRUE(dw::shell::FillUserFolderWhenFilesMissing(loaded, defaults));
  for (const char* name : {"zudata_default.txt", "hxsys.ini", "projectdef.txt"}) {
    EXPECT_TRUE(fs::exists(user / "support" / name)) << name;
  }
  // The text differs from the shipped file, so a second copy over it would show in the final
  // comparison.
  dw::test::WriteWholeFile(user / "support" / "hxsys.ini", "[Control]\nActivePlotter=2,1\n");
  EXPECT_FALSE(dw::shell::FillUserFolderWhenFilesMissing(loaded, defaults));
  EXPECT_EQ(dw::test::ReadWholeFile(user / "support" / "hxsys.ini"), "[Control]\nActivePlotter=2,1\n");
}

}  // namespace
