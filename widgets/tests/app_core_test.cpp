// The start-up, shell command, recent files and help of the application base, without a
// display: the toolkit's part is recorded by a test double.
#include "widgets/app/app_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/registry/reg_registry.h"
#include "platform/text/codepage.h"
#include "widgets/app/doc_manager.h"

namespace {

namespace fs = std::filesystem;

// The process id separates parallel test runs and the counter separates apps within one run. Each
// company name leads to its own registry key, so settings saved by one test do not reach another.
std::wstring UniqueCompany() {
  static int n = 0;
  return L"CoreMaker" + std::to_wstring(::getpid()) + L"_" + std::to_wstring(++n);
}

// Records what the start-up calls, in order, and plays the toolkit.
class RecordingApp : public dw::CXRAppCore {
 public:
  // Passing the company of an existing app makes both objects use the same registry key.
  // PrepareAutoOpen relies on this to hand settings from one to the other.
  explicit RecordingApp(std::wstring company = UniqueCompany())
      : CXRAppCore(company, L"Viewer", L"1", L"0", L"0", 128, nullptr, nullptr, nullptr) {}

  std::vector<std::string> calls;
  std::vector<std::wstring> arguments;
  std::set<std::wstring> openable;  // files the "framework" opens
  std::vector<std::wstring> opened;
  std::vector<std::vector<std::wstring>> started;
  bool supported = true;
  // The name of the step that should fail. Empty matches no step, so every step reports success.
  std::string failAt;
  bool forceAddWhileOpening = false;

  using CXRAppCore::AddToRecentFileList;

 protected:
  // Records the name before deciding the result, so a failing step is still the last entry in
  // calls. In the overrides below, && then skips the base class version, which leaves that step's
  // real effects undone.
  bool Step(const char* name) {
    calls.push_back(name);
    return failAt != name;
  }
  void InitModuleName() override { Step("InitModuleName"); }
  bool SetRegKey() override { return Step("SetRegKey") && CXRAppCore::SetRegKey(); }
  bool SetUILang() override { return Step("SetUILang") && CXRAppCore::SetUILang(); }
  bool FrameworkInitInstance() override { return Step("FrameworkInitInstance"); }
  bool InitAppManagers() override { return Step("InitAppManagers"); }
  bool SetClipboardFormat() override { return Step("SetClipboardFormat") && CXRAppCore::SetClipboardFormat(); }
  bool InitMember() override { return Step("InitMember") && CXRAppCore::InitMember(); }
  bool LoadProfile() override { return Step("LoadProfile") && CXRAppCore::LoadProfile(); }
  bool LoadDefFile() override { return Step("LoadDefFile"); }
  bool CreateAppFont() override { return Step("CreateAppFont"); }
  bool CreateCustomJumpList() const override {
    // The overridden method is const, but the call still has to be recorded. The tests create
    // their apps as non-const objects, so writing through the cast is well defined. failAt has no
    // influence here.
    const_cast<RecordingApp*>(this)->calls.push_back("CreateCustomJumpList");
    return true;
  }
  bool CreateDocManager() override { return Step("CreateDocManager"); }
  bool RegisterDocTemplate() override { return Step("RegisterDocTemplate"); }
  bool CreateMainFrame() override { return Step("CreateMainFrame"); }
  bool ProcShellCommand() override { return Step("ProcShellCommand") && CXRAppCore::ProcShellCommand(); }
  void ShowMainWindow() override { Step("ShowMainWindow"); }
  bool IsSupportedSystem() const override { return supported; }
  std::vector<std::wstring> GetCommandLineArguments() const override { return arguments; }
  bool FrameworkFileNew() override { return Step("FileNew"); }
  // The openable set decides what opens, not the disk. The returned pointer is the address of a
  // static int: it only says "not null" and must never be dereferenced as a document.
  wxDocument* FrameworkOpenDocument(const std::wstring& name, bool addToRecentList) override {
    if (!openable.count(name)) return nullptr;
    opened.push_back(name);
    // Set before the list check below, as code running in the middle of an open would do it.
    if (forceAddWhileOpening) SetForceAddMRUFlg(true);
    // Nothing is added while an entry of the recent list is being opened, so an entry that moves
    // to the top in that case was moved by the class under test, not by this double.
    if (addToRecentList && !IsOpenRecentFile()) AddToRecentFileList(name);  // as the framework does
    static int token;
    return reinterpret_cast<wxDocument*>(&token);
  }
  // Starts no process. The argument vector is recorded even when startable is false, so a refused
  // start can be seen too.
  bool StartDetached(const std::vector<std::wstring>& argv) override {
    started.push_back(argv);
    return startable;
  }

 public:
  bool startable = true;
};

class WidgetsAppStart : public ::testing::Test {
 protected:
  // The interface language is shared by the whole process. Without the reset, a test that chose
  // English would change the texts the next one sees.
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }
  // Must be declared before m_scope, which takes a reference to it: members are built in this
  // order and destroyed in reverse, so the scripted interface outlives the scope.
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_scope{m_ui};
};

TEST_F(WidgetsAppStart, SequenceInOrder) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  const std::vector<std::string> expected{
      "SetRegKey",        "SetUILang",        "FrameworkInitInstance", "InitAppManagers",     "SetClipboardFormat",
      "InitMember",       "InitModuleName",   "LoadProfile",           "LoadDefFile",         "CreateAppFont",
      "CreateCustomJumpList", "CreateDocManager", "RegisterDocTemplate", "CreateMainFrame", "ProcShellCommand",
      "ShowMainWindow"};
  EXPECT_EQ(expected, app.calls);
  EXPECT_TRUE(app.IsInit());
  EXPECT_TRUE(m_ui.shownMessages.empty());
  // The two clipboard formats need registered, distinct numbers. Equal ones would make text and
  // internal data indistinguishable.
  EXPECT_NE(0u, app.GetCBFormatStr());
  EXPECT_NE(app.GetCBFormatStr(), app.GetCBFormatInt());
}

TEST_F(WidgetsAppStart, FailuresAndTheirMessages) {
  struct Case {
    const char* failAt;
    bool supported;
    const wchar_t* message;  // English, empty for none
    const char* lastCall;
  };
  // A null lastCall marks a start that ends before the first recorded step. The message is never
  // null; an empty text means that no message may appear.
  const Case cases[] = {
      {"", false, L"This software does not work in the operating system of this version. Please confirm the operating "
                  L"system to support in our site.", nullptr},
      {"SetUILang", true, L"", "SetUILang"},
      // After SetUILang the program's language rules: Japanese, as nothing chose English yet.
      {"FrameworkInitInstance", true,
       L"OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。",
       "FrameworkInitInstance"},
      {"InitMember", true, L"モジュールの初期化に失敗しました。", "InitMember"},
      {"LoadProfile", true, L"", "LoadProfile"},
      {"CreateMainFrame", true, L"", "CreateMainFrame"},
  };
  // Set once, not per case. A start that gets through SetUILang switches back to Japanese, so the
  // unsupported system case, which expects English, has to come before those cases.
  dw::SetUiLanguage(dw::Language::English);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAt);
    m_ui.shownMessages.clear();
    RecordingApp app;
    app.failAt = c.failAt;
    app.supported = c.supported;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_FALSE(app.IsInit());
    if (c.lastCall) {
      EXPECT_EQ(c.lastCall, app.calls.back());
    } else {
      EXPECT_TRUE(app.calls.empty());  // ended before the registry key was set
      EXPECT_EQ(L"", app.GetAppRegistryKeyPath());
    }
    if (*c.message) {
      ASSERT_EQ(1u, m_ui.shownMessages.size());
      EXPECT_EQ(c.message, m_ui.shownMessages[0].text);
    } else {
      EXPECT_TRUE(m_ui.shownMessages.empty());
    }
    // A failed start saves nothing when the program ends.
    app.ExitInstance();
    if (!app.GetAppRegistryKeyPath().empty()) {
      EXPECT_FALSE(CRegistry::IsKeyExists(HKEY_CURRENT_USER, app.GetAppRegistryKeyPath() + L"\\Settings"));
    }
  }
}

TEST_F(WidgetsAppStart, ExitAfterSuccessSavesTheSettings) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  // Changed after the start, because LoadProfile runs during it and could overwrite the value.
  app.SetRecoveryFlg(true);
  app.ExitInstance();
  // Starts as false, so the true checked below can only come from the registry.
  bool recovery = false;
  CRegistry settings;
  settings.SetRootKey(HKEY_CURRENT_USER);
  settings.SetSubKey(app.GetAppRegistryKeyPath() + L"\\Settings");
  ASSERT_TRUE(settings.Load());
  EXPECT_TRUE(settings.GetEntry(L"Recovery Mode", recovery));
  EXPECT_TRUE(recovery);
}

class WidgetsAppShell : public WidgetsAppStart {
 protected:
  // Creates two real files of one byte. gone.hxp is only named and never written, so it stands for
  // a file that has disappeared.
  void SetUp() override {
    m_dir = std::filesystem::path(DW_TEST_OUT) / "shell";
    std::filesystem::create_directories(m_dir);
    std::ofstream(m_dir / "a.hxp") << "a";
    std::ofstream(m_dir / "b.hxp") << "b";
    m_a = (m_dir / "a.hxp").wstring();
    m_b = (m_dir / "b.hxp").wstring();
    m_missing = (m_dir / "gone.hxp").wstring();
  }
  // A program whose stored settings reopen the given files.
  void PrepareAutoOpen(RecordingApp& app, std::vector<std::wstring> previous) {
    // Shares the registry key of app through the company name. The writer must start successfully,
    // since a failed start saves nothing on exit. Call this before app.InitInstance(), which is
    // when app reads the settings.
    RecordingApp writer(app.GetCompany());
    ASSERT_TRUE(writer.InitInstance());
    writer.SetAutoOpenFlg(true);
    writer.SetPrevFileName(previous);
    writer.ExitInstance();
  }
  std::filesystem::path m_dir;
  std::wstring m_a, m_b, m_missing;
};

TEST_F(WidgetsAppShell, StartWithoutArgumentsOpensNoEmptyDocument) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  // An empty command line parses as FileNew, yet the start must not pass that on to the framework.
  EXPECT_EQ(0, std::count(app.calls.begin(), app.calls.end(), "FileNew"));
  EXPECT_TRUE(app.opened.empty());
}

TEST_F(WidgetsAppShell, AutoOpenReopensAndListsTheMissingFiles) {
  RecordingApp app;
  // The missing file comes first on purpose: it must not keep the next one from opening, and it is
  // reported afterwards in a single message.
  PrepareAutoOpen(app, {m_missing, m_a});
  app.openable = {m_a};
  app.SetPrimaryLangId(9);  // the derived program chose English before the start
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(std::vector<std::wstring>{m_a}, app.opened);
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"The following files can not be read. Please confirm that the pass of the file which I appointed is "
            L"right.\n" + m_missing,
            m_ui.shownMessages[0].text);
}

TEST_F(WidgetsAppShell, FileArgumentWinsOverAutoOpen) {
  RecordingApp app;
  PrepareAutoOpen(app, {m_a});
  app.openable = {m_a, m_b};
  // The option is skipped and the first plain argument is taken as the file. m_a is openable as
  // well, so its absence from opened shows that the stored list was not used.
  app.arguments = {L"-v", m_b};
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(std::vector<std::wstring>{m_b}, app.opened);
  EXPECT_TRUE(m_ui.shownMessages.empty());

  RecordingApp failing;
  failing.arguments = {m_missing};
  EXPECT_FALSE(failing.InitInstance());  // the file of the command line could not be opened
}

TEST_F(WidgetsAppShell, RecentFilesFollowTheForceAddRules) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  app.openable = {m_a, m_b};
  // A plain open adds through the framework.
  app.OpenDocumentFile(m_a, true);
  EXPECT_EQ(m_a, (*app.GetRecentFileList())[0]);
  // Opened without the list, but code run while opening asked for it.
  app.forceAddWhileOpening = true;
  // The second argument asks for no list entry, so m_b gets to the top only through the forced
  // flag. The flag must be cleared again afterwards, or it would affect the next open.
  app.OpenDocumentFile(m_b, false);
  EXPECT_EQ(m_b, (*app.GetRecentFileList())[0]);
  EXPECT_FALSE(app.IsForceAddMRU());
  // From the menu: the chosen entry goes back to the top, once.
  app.OnOpenRecentFile(1);
  EXPECT_EQ(m_a, (*app.GetRecentFileList())[0]);
  EXPECT_EQ(2, app.GetRecentFileList()->GetSize());
  EXPECT_FALSE(app.IsOpenRecentFile());
  EXPECT_FALSE(app.OnOpenRecentFile(7));  // past the end: nothing, no failure of the program
  // An entry that no longer opens leaves the list.
  app.forceAddWhileOpening = false;
  // m_b now stands at index 1. Taking it out of openable makes the open fail while the file itself
  // still exists.
  app.openable.erase(m_b);
  EXPECT_FALSE(app.OnOpenRecentFile(1));
  EXPECT_EQ(1, app.GetRecentFileList()->GetSize());
}

TEST_F(WidgetsAppShell, HelpStartsTheViewerOnThePageOfTheLanguageWithAnArgumentVector) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  // The program names "<its folder>/Viewer; rm -rf ~.chm"; the page is the HTML form of it in
  // the interface's language, in the data folder beside the program's folder.
  const fs::path bin = m_dir / "bin";
  struct Case {
    dw::Language language;
    const char* folder;
  };
  for (const Case& c : {Case{dw::Language::English, "en"}, Case{dw::Language::Japanese, "ja"}}) {
    SCOPED_TRACE(c.folder);
    dw::SetUiLanguage(c.language);
    // From bin/Viewer....chm the search goes up one folder, then down into share/help and the
    // language, with the name in lower case and the extension html.
    const fs::path page = m_dir / "share" / "help" / c.folder / "drainwright" / "viewer; rm -rf ~.html";
    fs::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    // Cleared for each language, so the count of one below refers to this round alone.
    app.started.clear();
    app.SetHelpFilePath((bin / "Viewer; rm -rf ~.chm").wstring());
    app.WinHelp();
    ASSERT_EQ(1u, app.started.size());
    const std::string uri = "file://" + fs::absolute(page).lexically_normal().string();
    std::string encoded;
    // Escapes just the characters this path is known to contain: "viewer; rm" becomes
    // "viewer%3B%20rm". A test output folder with other reserved characters would need them added
    // here.
    for (char ch : uri) encoded += ch == ' ' ? std::string("%20") : ch == ';' ? std::string("%3B") : std::string(1, ch);
    // Exactly two elements: the whole address is one argument, so the blanks and the semicolon in
    // the name cannot split it into further words or commands.
    EXPECT_EQ((std::vector<std::wstring>{L"xdg-open", dw::platform::text::FromUtf8(encoded)}), app.started[0]);
  }
  EXPECT_TRUE(m_ui.shownMessages.empty());
}

TEST_F(WidgetsAppShell, HelpThatCannotBeShownNamesThePage) {
  RecordingApp app;
  ASSERT_TRUE(app.InitInstance());
  dw::SetUiLanguage(dw::Language::English);
  // No page: nothing is started, and the message names the page looked for.
  const fs::path bin = m_dir / "bin";
  const fs::path page = m_dir / "share" / "help" / "en" / "drainwright" / "missing.html";
  // This test writes the page further down, so an earlier run may have left it in the output
  // folder.
  fs::remove(page);
  app.SetHelpFilePath((bin / "Missing.chm").wstring());
  app.WinHelp();
  EXPECT_TRUE(app.started.empty());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(L"The help file was not found.\n" + page.lexically_normal().wstring(), m_ui.shownMessages[0].text);
  // A page, but no viewer could be started.
  fs::create_directories(page.parent_path());
  // The temporary stream closes at the end of the statement, so the page is complete on disk
  // before WinHelp looks for it.
  std::ofstream(page) << "<html></html>";
  app.startable = false;
  app.WinHelp();
  // Messages accumulate in the scripted interface, so the second failure is found at index 1.
  ASSERT_EQ(2u, m_ui.shownMessages.size());
  EXPECT_EQ(L"The help file could not be opened.\nxdg-open, the desktop's opener for the help page, could not be "
            L"started: it is not installed or not on the search path (xdg-utils).\n" +
                page.lexically_normal().wstring(),
            m_ui.shownMessages[1].text);
}

TEST(WidgetsAppDocManager, FilterIndexFollowsTheDefaultExtension) {
  struct Case {
    const wchar_t* file;
    const wchar_t* def;
    int32_t index;
  };
  // Index 2 needs an extension equal to the default one, ignoring case and a missing leading dot;
  // everything else gives 1. In "dir.x/net" the dot belongs to the folder, so the file has no
  // extension.
  const Case cases[] = {
      {L"net.HXP", L".hxp", 2}, {L"net.hxp", L"hxp", 2},  {L"net.hxd", L".hxp", 1},
      {L"net", L".hxp", 1},     {L"dir.x/net", L"x", 1}, {L"C:\\a\\b.hxp", L".HXP", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.index, dw::PromptFilterIndex(c.file, c.def)) << c.file;
}

TEST(WidgetsAppCommandLine, OptionsAndFiles) {
  dw::CCommandLineInfo info;
  info.Parse({});
  EXPECT_EQ(dw::CCommandLineInfo::FileNew, info.m_nShellCommand);
  // Reuses the same object, so the file must replace the earlier FileNew result. A leading slash
  // starts a path, not an option, and the second file is ignored.
  info.Parse({L"-x", L"/home/eng/net.hxp", L"/other"});
  EXPECT_EQ(dw::CCommandLineInfo::FileOpen, info.m_nShellCommand);
  EXPECT_EQ(L"/home/eng/net.hxp", info.m_strFileName);
}

}  // namespace
