// The table of support folders and files: defaults, the person's choices in the registry,
// choosing a path for a row, and moving rows to another folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/registry/reg_registry.h"
#include "base/registry/reg_value.h"
#include "base/support/support_file_path.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
using P = CSupportFilePathParam;

namespace {

using dw::test::ScopedEnv;

// Each test gets its own home, configuration and temporary folder below one root, so the default
// paths the table works out are known in advance and the person's real settings stay out of the
// comparison.
class SupportPaths : public ::testing::Test {
 protected:
  // The three variables must be in place before a test body builds a table, because the expected
  // defaults are derived from them: the documents folder from HOME and the configuration folder,
  // the sheet folder from TMPDIR.
  SupportPaths()
      : m_root(m_home.Dir()),
        m_homeVar("HOME", m_root.string()),
        m_configVar("XDG_CONFIG_HOME", (m_root / "config").string()),
        m_tempVar("TMPDIR", (m_root / "tmp").string()) {
    // This entry makes the documents folder <root>/Docs; the default paths expected below start
    // there.
    dw::test::WriteWholeFile(m_root / "config/user-dirs.dirs", "# written by the test\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    // Row names, dialog titles and messages are compared as English text, so the language is fixed
    // before any table is filled.
    dw::SetUiLanguage(dw::Language::English);
  }
  // The language outlives the fixture, so it goes back to Japanese here; a destructor also runs
  // when a failed ASSERT has ended the test body early.
  ~SupportPaths() override { dw::SetUiLanguage(dw::Language::Japanese); }

  std::wstring W(const fs::path& p) const { return dw::TextFromPath(p); }
  // Takes a path relative to the root: W("u/support") is <root>/u/support. No trailing separator
  // is added, so tests that need one append it.
  std::wstring W(const char* relative) const { return dw::TextFromPath(m_root / relative); }
  // The content doesn't matter; the tests only need the file, and the folders above it, to exist.
  void MakeFile(const char* relative) { dw::test::WriteWholeFile(m_root / relative, "x"); }

  // Must stay the first member: m_root is copied from it and the variables are built from m_root,
  // in declaration order. Destruction runs the other way, so the environment is restored before
  // this folder object ends.
  dw::test::ScopedConfigHome m_home;
  fs::path m_root;
  ScopedEnv m_homeVar;
  ScopedEnv m_configVar;
  ScopedEnv m_tempVar;
};

// SetDefault without names fills in the row descriptions but leaves every path empty and unedited.
// Ids double as positions, so a row added or moved shifts the numbers checked here.
TEST_F(SupportPaths, RowDefaults) {
  CSupportFilePath table;
  EXPECT_EQ(0, table.GetCount());
  table.SetDefault();
  ASSERT_EQ(24, table.GetCount());
  for (int32_t id = 0; id < 24; ++id) {
    const CSupportFilePathParam& row = table[static_cast<P::PathID>(id)];
    EXPECT_EQ(id, row.GetPathId());
    EXPECT_TRUE(row.GetPathStr().empty()) << id;
    EXPECT_FALSE(row.IsEdit()) << id;
    // These rows are hidden from the person. Being hidden and being read-only are separate
    // properties: row 22 is both, row 0 is read-only but visible.
    const bool hidden = id == 4 || id == 5 || id == 19 || id == 22 || id == 23;
    EXPECT_EQ(!hidden, row.IsVisible()) << id;
    EXPECT_EQ(id == 0 || id == 22, row.IsReadonly()) << id;
    // A filter belongs to file rows alone, so it is empty exactly when the row is a folder.
    EXPECT_EQ(row.IsFolder(), row.GetFilter().empty()) << id;
  }
  EXPECT_TRUE(table.IsRememberLastFolder());
  EXPECT_EQ(L"Calculation log File", table[P::PATH_CALCLOG_FILE].GetName());
  // The %s stays in the stored filter; SelectFile puts the row's name there when it asks for a
  // file.
  EXPECT_EQ(L"%s (*.txt;*.log)|*.txt;*.log|All Files (*.*)|*.*||", table[P::PATH_CALCLOG_FILE].GetFilter());
  EXPECT_EQ(L"Flow report format temporary Folder", table[P::PATH_SHEETTEMP_FOLDER].GetName());
  EXPECT_TRUE(table.IsExistSupportFilePathParam(P::PATH_USER_FOLDER));
  EXPECT_TRUE(table.IsExistSupportFilePathParam(P::PATH_SHEETTEMP_FOLDER));
  EXPECT_FALSE(table.IsExistSupportFilePathParam(P::PATH_NONE));
  EXPECT_FALSE(table.IsExistSupportFilePathParam(static_cast<P::PathID>(24)));
  // An id outside the table is handled differently by each access: the path getter gives an empty
  // text, the pointer getter null, the setter false, and only the index operator throws.
  EXPECT_EQ(L"", table.GetSupportFilePath(static_cast<P::PathID>(24)));
  EXPECT_EQ(nullptr, table.GetSupportFilePathParam(P::PATH_NONE));
  EXPECT_THROW(table[static_cast<P::PathID>(24)], std::out_of_range);
  EXPECT_FALSE(table.SetSupportFilePath(static_cast<P::PathID>(24), L"x"));

  dw::SetUiLanguage(dw::Language::Japanese);
  // The table is filled again after the language change, and the names and the filter's last entry
  // then come in Japanese.
  table.SetDefault();
  EXPECT_EQ(L"計算ログファイル", table[P::PATH_CALCLOG_FILE].GetName());
  EXPECT_EQ(L"%s (*.txt;*.log)|*.txt;*.log|すべてのファイル (*.*)|*.*||", table[P::PATH_CALCLOG_FILE].GetFilter());

  // A row that is not one of the 24 stays unset.
  const CSupportFilePathParam none(static_cast<P::PathID>(24));
  EXPECT_EQ(P::PATH_NONE, none.GetPathId());
  EXPECT_EQ(P::PATHTYPE_NONE, none.GetPathType());
}

// With no machine key written for M, P and V, the three names become folders below the documents
// folder.
TEST_F(SupportPaths, DefaultPathsFromTheDocumentsFolder) {
  CSupportFilePath table;
  table.SetDefault(L"M", L"P", L"V");
  const std::wstring d = W("Docs");
  // The user folder's path ends with a separator, while the folders below it, such as support and
  // volc, don't.
  EXPECT_EQ(d + L"/M/P/V/", table.GetSupportFilePath(P::PATH_USER_FOLDER));
  EXPECT_EQ(d + L"/M/P/V/support", table.GetSupportFilePath(P::PATH_SUPPORT_FOLDER));
  EXPECT_EQ(d + L"/M/P/V/volc", table.GetSupportFilePath(P::PATH_VOLC_FOLDER));
  EXPECT_EQ(d + L"/M/P/V/support/zudata_default.txt", table.GetSupportFilePath(P::PATH_DEFAULT_FILE));
  EXPECT_EQ(d + L"/M/P/V/support/drawsample.hxf", table.GetSupportFilePath(P::PATH_DRAWSAMPLE_FILE));
  EXPECT_EQ(d + L"/M/P/V/support/zudata_tempform.txt", table.GetSupportFilePath(P::PATH_TEMPFORM_FILE));
  EXPECT_EQ(L"libreoffice --calc", table.GetSupportFilePath(P::PATH_EXCEL));
  EXPECT_EQ(L"", table.GetSupportFilePath(P::PATH_ACAD));
  // The last output folder starts at the documents folder itself, without the M/P/V part.
  EXPECT_EQ(d, table.GetSupportFilePath(P::PATH_LASTSAVE_FOLDER));
  EXPECT_EQ(L"", table.GetSupportFilePath(P::PATH_INSTALL_FOLDER));
  // The temporary sheet folder comes from TMPDIR and has a fixed first part: it doesn't use the M
  // passed to SetDefault.
  EXPECT_EQ(W("tmp") + L"/KELDMARROW/sheet", table.GetSupportFilePath(P::PATH_SHEETTEMP_FOLDER));
  // Filling in defaults is not an edit, so a table fresh from SetDefault has nothing to report as
  // changed.
  EXPECT_FALSE(table.IsEdit());
}

// A machine key named after the three SetDefault arguments overrides the documents folder as the
// base, and supplies the install folder that is otherwise empty.
TEST_F(SupportPaths, DefaultPathsFromTheMachineKey) {
  HKEY key = nullptr;
  ASSERT_EQ(dw::platform::registry::Status::Ok,
            dw::platform::registry::CreateKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KELDMARROW\\DRAIN WRIGHT\\16.0.0", KEY_ALL_ACCESS, key));
  // Both values are stored without a trailing separator; the table adds one, so /srv/dw/data
  // becomes /srv/dw/data/ and the rows below it are built from that.
  ASSERT_TRUE(zun_write_reg_string(key, L"userdata_path", L"/srv/dw/data"));
  ASSERT_TRUE(zun_write_reg_string(key, L"install_path", L"/opt/dw"));
  dw::platform::registry::CloseKey(key);
  CSupportFilePath table;
  table.SetDefault(L"KELDMARROW", L"DRAIN WRIGHT", L"16.0.0");
  EXPECT_EQ(L"/srv/dw/data/", table.GetSupportFilePath(P::PATH_USER_FOLDER));
  EXPECT_EQ(L"/srv/dw/data/sheet", table.GetSupportFilePath(P::PATH_SHEET_FOLDER));
  EXPECT_EQ(L"/srv/dw/data/support/calc.log", table.GetSupportFilePath(P::PATH_CALCLOG_FILE));
  EXPECT_EQ(L"/opt/dw/", table.GetSupportFilePath(P::PATH_INSTALL_FOLDER));
}

// Stored paths are checked row by row: one that fails leaves that row at its default and doesn't
// stop the others from loading.
TEST_F(SupportPaths, LoadProfileTakesOnlyPathsThatPassTheirTest) {
  MakeFile("u/support/keep.txt");
  MakeFile("u/support/hxsys.ini");
  CSupportFilePath table;
  table.SetDefault(L"M", L"P", L"V");
  const std::wstring before = table.GetSupportFilePath(P::PATH_SUPPORT_FOLDER);

  // Each load works on a fresh copy of the same table, so the edit flag and paths checked
  // afterwards come from that load alone.
  CSupportFilePath copy(table);
  EXPECT_TRUE(copy.LoadProfile(HKEY_CURRENT_USER, L"Software\\KELDMARROW\\DrainWright\\Support Files", false, false));
  EXPECT_FALSE(copy.IsEdit());  // no such key: nothing changes
  // A null root key is a failure, unlike the missing sub-key above, which succeeds and changes
  // nothing.
  EXPECT_FALSE(copy.LoadProfile(nullptr, L"", false, false));

  CRegistry stored;
  stored.SetRootKey(HKEY_CURRENT_USER);
  stored.SetSubKey(L"Software\\KELDMARROW\\DrainWright\\Support Files");
  stored.SetEntry(L"Support Folder", W("missing-folder"));
  stored.SetEntry(L"Calc Log File", W("nowhere/calc.log"));
  // Neither this file nor a CAD program at the path below is created, yet both are taken once the
  // flags admit their rows.
  stored.SetEntry(L"Temp Form File", W("u/temp.txt"));
  stored.SetEntry(L"acad", L"/usr/bin/cad");
  stored.SetEntry(L"System Setting File", W("u/support/hxsys.ini"));
  stored.SetEntry(L"Excel Application", L"");  // empty: fails its test
  // Stored as a number, and zero on purpose: the default is true, so a false result shows the
  // value was read.
  stored.SetEntry(L"Remember Last Output Folder", 0u);
  ASSERT_TRUE(stored.Save());

  CSupportFilePath a(table);
  ASSERT_TRUE(a.LoadProfile(HKEY_CURRENT_USER, L"Software\\KELDMARROW\\DrainWright\\Support Files", false, false));
  EXPECT_EQ(before, a.GetSupportFilePath(P::PATH_SUPPORT_FOLDER));  // a missing folder is not taken
  EXPECT_EQ(W("nowhere/calc.log"), a.GetSupportFilePath(P::PATH_CALCLOG_FILE));  // the log need not exist
  EXPECT_EQ(W("u/support/hxsys.ini"), a.GetSupportFilePath(P::PATH_HXSYS_FILE));
  // The stored text is ignored because the first flag is false here; the same value is accepted in
  // the second load.
  EXPECT_NE(W("u/temp.txt"), a.GetSupportFilePath(P::PATH_TEMPFORM_FILE));
  EXPECT_EQ(L"", a.GetSupportFilePath(P::PATH_ACAD));
  EXPECT_EQ(L"libreoffice --calc", a.GetSupportFilePath(P::PATH_EXCEL));
  EXPECT_FALSE(a.IsRememberLastFolder());
  EXPECT_TRUE(a.IsEdit());

  // The flags admit the temporary format and the CAD rows; an empty sub-key means "Support Files".
  HKEY app = zun_get_app_key(L"DrainWright", L"KELDMARROW");
  ASSERT_NE(nullptr, app);
  CSupportFilePath b(table);
  ASSERT_TRUE(b.LoadProfile(app, L"", true, true));
  EXPECT_EQ(W("u/temp.txt"), b.GetSupportFilePath(P::PATH_TEMPFORM_FILE));
  EXPECT_EQ(L"/usr/bin/cad", b.GetSupportFilePath(P::PATH_ACAD));
  dw::platform::registry::CloseKey(app);
}

TEST_F(SupportPaths, SaveProfileWritesDeletesAndRoundTrips) {
  // The folders must exist before the profile is loaded back, since a missing folder would be
  // refused and the round trip would fail.
  fs::create_directories(m_root / "u/support");
  fs::create_directories(m_root / "u/sample");
  CSupportFilePath table;
  table.SetDefault(L"M", L"P", L"V");
  table.SetSupportFilePath(P::PATH_USER_FOLDER, W("u") + L"/");
  table.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, W("u/support"));
  table.SetSupportFilePath(P::PATH_SAMPLE_FOLDER, W("u/sample"));
  // Given a path so that its absence from the registry below shows the row is left out, not merely
  // empty.
  table.SetSupportFilePath(P::PATH_INSTALL_FOLDER, L"/opt/dw/");
  table.SetRememberLastFolderFlg(false);
  const std::wstring key = L"Software\\KELDMARROW\\DrainWright\\Support Files";
  table.SaveProfile(HKEY_CURRENT_USER, key, false, true);

  CRegistry stored;
  stored.SetRootKey(HKEY_CURRENT_USER);
  stored.SetSubKey(key);
  ASSERT_TRUE(stored.Load());
  ASSERT_NE(nullptr, stored.GetAt(L"Sample Folder"));
  EXPECT_EQ(nullptr, stored.GetAt(L"acad"));           // empty path: no value
  EXPECT_EQ(nullptr, stored.GetAt(L"Temp Form File"));  // not asked for
  EXPECT_EQ(nullptr, stored.GetAt(L"Install Folder"));
  const CRegEntry* remember = stored.GetAt(L"Remember Last Output Folder");
  ASSERT_NE(nullptr, remember);
  EXPECT_TRUE(remember->IsDWORD());
  EXPECT_EQ(0u, remember->GetDwordData());
  // Values are written in a fixed order, and the list keeps it after loading, so positions 0 and 3
  // can be checked.
  EXPECT_EQ(L"User Folder", stored.GetEntryList().front()->GetEntryName());
  EXPECT_EQ(L"Sheet Temp Folder", stored.GetEntryList()[3]->GetEntryName());  // the stored order

  CSupportFilePath back;
  // Filled without names, so all paths start empty and whatever is found after loading came from
  // the registry.
  back.SetDefault();
  ASSERT_TRUE(back.LoadProfile(HKEY_CURRENT_USER, key, false, true));
  EXPECT_EQ(W("u/sample"), back.GetSupportFilePath(P::PATH_SAMPLE_FOLDER));
  EXPECT_EQ(W("u") + L"/", back.GetSupportFilePath(P::PATH_USER_FOLDER));
  EXPECT_EQ(L"libreoffice --calc", back.GetSupportFilePath(P::PATH_EXCEL));
  EXPECT_EQ(L"", back.GetSupportFilePath(P::PATH_INSTALL_FOLDER));
  EXPECT_FALSE(back.IsRememberLastFolder());

  // Emptying a row deletes its value.
  table.SetSupportFilePath(P::PATH_SAMPLE_FOLDER, L"");
  table.SaveProfile(HKEY_CURRENT_USER, key, false, true);
  // The list still holds the values of the first load; without clearing it, a leftover Sample
  // Folder entry could hide whether the value was deleted.
  stored.ClearEntryList();
  ASSERT_TRUE(stored.Load());
  EXPECT_EQ(nullptr, stored.GetAt(L"Sample Folder"));
}

// A file row moves when its folder matches the old one and a file of the same name exists in the
// new one. The log moves regardless, and program, last output and install rows stay put.
TEST_F(SupportPaths, ChangePathMovesTheRowsOfAFolder) {
  // The only file in the new folder, so the other ordinary file rows have nothing to move to.
  MakeFile("new/zudata_default.txt");
  CSupportFilePath table;
  table.SetDefault();
  const std::wstring old = W("old");
  table.SetSupportFilePath(P::PATH_DEFAULT_FILE, old + L"/zudata_default.txt");
  table.SetSupportFilePath(P::PATH_PROJECTDEF_FILE, old + L"/projectdef.txt");
  table.SetSupportFilePath(P::PATH_HEADERDXF_FILE, old + L"/header.dxf");
  // The blanks around the path must not keep the row from matching; the moved path comes out
  // without them.
  table.SetSupportFilePath(P::PATH_CALCLOG_FILE, L"  " + old + L"/calc.log ");
  table.SetSupportFilePath(P::PATH_ACAD, old + L"/cad");
  table.SetSupportFilePath(P::PATH_EXCEL, old + L"/excel.exe");
  table.SetSupportFilePath(P::PATH_LASTSAVE_FOLDER, old + L"/out");
  table.SetSupportFilePath(P::PATH_INSTALL_FOLDER, old + L"/");
  table.SetSupportFilePath(P::PATH_TABLEDXF_FILE, W("OLD") + L"/table.dxf");
  // The setup above marked the rows as edited. Clearing that lets the flags checked later show
  // which rows ChangePath itself changed.
  table.ClearEditFlg();

  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  // The old folder is given as <root>/old/sub/.., which has to be reduced to <root>/old before it
  // matches any row. No such folder is on the disk, so this works on the text.
  EXPECT_TRUE(table.ChangePath(old + L"/sub/..", W("new"), true));
  EXPECT_EQ(W("new/zudata_default.txt"), table.GetSupportFilePath(P::PATH_DEFAULT_FILE));
  EXPECT_EQ(W("new/calc.log"), table.GetSupportFilePath(P::PATH_CALCLOG_FILE));  // moves though missing
  EXPECT_EQ(old + L"/projectdef.txt", table.GetSupportFilePath(P::PATH_PROJECTDEF_FILE));
  EXPECT_EQ(old + L"/cad", table.GetSupportFilePath(P::PATH_ACAD));
  EXPECT_EQ(old + L"/excel.exe", table.GetSupportFilePath(P::PATH_EXCEL));
  EXPECT_EQ(old + L"/out", table.GetSupportFilePath(P::PATH_LASTSAVE_FOLDER));
  EXPECT_EQ(old + L"/", table.GetSupportFilePath(P::PATH_INSTALL_FOLDER));
  EXPECT_EQ(W("OLD") + L"/table.dxf", table.GetSupportFilePath(P::PATH_TABLEDXF_FILE));  // another folder here
  EXPECT_TRUE(table[P::PATH_DEFAULT_FILE].IsEdit());
  EXPECT_FALSE(table[P::PATH_PROJECTDEF_FILE].IsEdit());
  ASSERT_EQ(1u, ui.shownMessages.size());
  // Only file rows that should have moved are listed, by name without folder. The program and
  // folder rows that stay by rule are not mentioned.
  EXPECT_EQ(L"The following files are not changed because they do not exist in the specified folder.\n"
            L"projectdef.txt\nheader.dxf",
            ui.shownMessages[0].text);

  // Without the report flag nothing is shown.
  table.ChangePath(old, W("new"), false);
  EXPECT_EQ(1u, ui.shownMessages.size());

  // Moving the support folder: the row itself, then the rows inside it.
  table.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, W("new"));
  // Again just one of the files exists at the target; calc.log must follow without one.
  MakeFile("moved/zudata_default.txt");
  table.ChangeSupportPath(W("moved"), false);
  EXPECT_EQ(W("moved"), table.GetSupportFilePath(P::PATH_SUPPORT_FOLDER));
  EXPECT_EQ(W("moved/zudata_default.txt"), table.GetSupportFilePath(P::PATH_DEFAULT_FILE));
  EXPECT_EQ(W("moved/calc.log"), table.GetSupportFilePath(P::PATH_CALCLOG_FILE));
}

TEST_F(SupportPaths, RowsFoldersAndComparisons) {
  CSupportFilePath table;
  table.SetDefault();
  // A folder row returns its own text, trailing separator included; a file row returns what stands
  // before its last separator.
  table.SetSupportFilePath(P::PATH_SUPPORT_FOLDER, L"/u/support/");
  table.SetSupportFilePath(P::PATH_CALCLOG_FILE, L"/u/support/calc.log");
  table.SetSupportFilePath(P::PATH_DEFAULT_FILE, L"/b.txt");
  table.SetSupportFilePath(P::PATH_HEADERDXF_FILE, L"C:\\b.txt");
  table.SetSupportFilePath(P::PATH_TABLEDXF_FILE, L"C:\\a\\b.txt");
  struct Case {
    P::PathID id;
    std::wstring folder;
  };
  const Case cases[] = {
      {P::PATH_SUPPORT_FOLDER, L"/u/support/"}, {P::PATH_CALCLOG_FILE, L"/u/support"}, {P::PATH_DEFAULT_FILE, L"/"},
      {P::PATH_HEADERDXF_FILE, L"C:\\"},        {P::PATH_TABLEDXF_FILE, L"C:\\a"},     {P::PATH_EXCEL, L""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.folder, table.GetFolderName(c.id)) << c.id;
  EXPECT_EQ(L"", table.GetFolderName(static_cast<P::PathID>(30)));

  // Paths compare element by element, either separator; names keep their letter case.
  CSupportFilePathParam a(P::PATH_SUPPORT_FOLDER);
  CSupportFilePathParam b(a);
  a.SetPathStr(L"/u//support/");
  b.SetPathStr(L"\\u\\support");
  EXPECT_TRUE(a == b);
  b.SetPathStr(L"/u/Support");
  EXPECT_TRUE(a != b);
  b.SetPathStr(L"/u/support");
  // The paths match again at this point, so the difference IsEqual finds is the extra value alone.
  b.SetLParam(3);
  EXPECT_FALSE(a.IsEqual(b));

  // A path text is the same row only when both name the same existing file.
  MakeFile("real.txt");
  a.SetPathStr(W("real.txt"));
  EXPECT_TRUE(a.IsEqual(W("./real.txt")));
  // Both texts are identical here, yet the answer is false, because no file stands behind them.
  a.SetPathStr(W("none.txt"));
  EXPECT_FALSE(a.IsEqual(W("none.txt")));

  // The edit flag follows changes only.
  CSupportFilePathParam row(P::PATH_CALCLOG_FILE);
  // Writing back the value a row already has leaves it unedited; the path is empty and the type is
  // a file from the start.
  row.SetPathStr(L"");
  row.SetName(row.GetName());
  row.SetPathType(P::PATHTYPE_FILE);
  EXPECT_FALSE(row.IsEdit());
  row.SetPathStr(L"/x/calc.log");
  EXPECT_TRUE(row.IsEdit());
  // The flag is cleared first so that a change of letter case alone has to raise it again.
  row.SetEditFlg(false);
  row.SetPathStr(L"/X/CALC.LOG");  // another file on this system
  EXPECT_TRUE(row.IsEdit());
}

// Stands in for the dialogs: it records what it was asked and returns the prepared answer. An
// empty answer plays the person who cancels.
class Chooser : public dw::IPathChooser {
 public:
  std::wstring answer;
  std::wstring title, filter, initial;
  bool mustExist = false;
  int folderCalls = 0, fileCalls = 0;
  bool ChooseFolder(const std::wstring& t, const std::wstring& i, std::wstring& chosen) override {
    ++folderCalls;
    title = t;
    initial = i;
    chosen = answer;
    return !answer.empty();
  }
  bool ChooseFile(const std::wstring& t, const std::wstring& f, const std::wstring& i, bool m,
                  std::wstring& chosen) override {
    ++fileCalls;
    title = t;
    filter = f;
    initial = i;
    mustExist = m;
    chosen = answer;
    return !answer.empty();
  }
};

TEST_F(SupportPaths, SelectFileAsksForTheRowsKind) {
  CSupportFilePath table;
  table.SetDefault();
  Chooser chooser;
  // The chooser is a local object registered by address, so it must be unregistered before this
  // test returns. The checks here are all EXPECT, which don't leave early and skip that.
  dw::SetPathChooser(&chooser);

  std::wstring path;
  chooser.answer = L"/opt/office/calc";
  EXPECT_TRUE(table.SelectFile(P::PATH_EXCEL, path));
  EXPECT_EQ(L"/opt/office/calc", path);
  EXPECT_EQ(L"/usr/bin", chooser.initial);  // no folder given: where programs live
  EXPECT_EQ(L"Selection Excel Application", chooser.title);
  EXPECT_EQ(L"Excel Application (*.exe)|*.exe|All Files (*.*)|*.*||", chooser.filter);
  EXPECT_TRUE(chooser.mustExist);
  EXPECT_EQ(L"", table.GetSupportFilePath(P::PATH_EXCEL));  // the row is not changed

  path = L"/var/log/dw/calc.log";
  chooser.answer = L"/var/log/dw/calc.log";
  // False means nothing new was chosen, not just cancelled: the answer equals the path passed in.
  EXPECT_FALSE(table.SelectFile(P::PATH_CALCLOG_FILE, path));  // the same choice
  EXPECT_EQ(L"/var/log/dw", chooser.initial);
  EXPECT_FALSE(chooser.mustExist);  // the log's folder must exist, the log need not

  path = L"/start";
  chooser.answer = L"/chosen";
  // This form starts at the folder passed in path and opens the folder dialog once; no file dialog
  // is involved.
  EXPECT_TRUE(table.SelectFile(P::PATH_SAMPLE_FOLDER, path, nullptr, true));
  EXPECT_EQ(L"/chosen", path);
  EXPECT_EQ(L"/start", chooser.initial);
  EXPECT_EQ(1, chooser.folderCalls);
  path = L"/again";
  chooser.answer = L"/other";
  EXPECT_TRUE(table.SelectFile(P::PATH_SAMPLE_FOLDER, path));  // through the folder choice function
  EXPECT_EQ(L"/other", path);
  chooser.answer.clear();
  // On a cancel the chooser hands back an empty text, but the caller's path must keep /other.
  EXPECT_FALSE(table.SelectFile(P::PATH_SAMPLE_FOLDER, path));
  EXPECT_EQ(L"/other", path);
  EXPECT_FALSE(table.SelectFile(static_cast<P::PathID>(40), path));
  dw::SetPathChooser(nullptr);
  // With no chooser registered there is nobody to ask, so the selection fails.
  EXPECT_FALSE(table.SelectFile(P::PATH_EXCEL, path));
}

}  // namespace
