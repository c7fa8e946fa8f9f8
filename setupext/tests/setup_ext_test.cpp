// The install extension event by event, on fixture trees in a scratch folder, with a scripted
// prompt in place of the installer's dialogs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "setupext/setup_ext.h"
#include "setupext/setup_state.h"
#include "test_support/config_home.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;
namespace setup = dw::setupext;
using dw::platform::text::FromUtf8;
using dw::platform::text::ToUtf8;

namespace {

// Sends events to DwSetupExtEvent within the test process and checks the files, settings,
// questions and warnings that result. Send wraps an event in a record whose prompt is the
// fixture's Script, so a test queues its answers first and reads what was asked afterwards. The
// extension keeps its state between events: an installation runs 1001, 1006, 1003 for a file and
// then 1004, an uninstallation 2000 and then 2003. Tests that touch user data call UseScratchHome
// first, which moves the home and documents folders into the scratch tree.
constexpr wchar_t kFinalInstall[] = L"/usr/local/share/drainwright";

// Answers the extension's questions in turn and keeps what it asked and warned.
struct Script {
  // Used from the front, one for each question; assigning a new list drops answers left over.
  std::vector<int32_t> answers;
  // Given to every question that has a check box, until a test changes it.
  int32_t checked = 0;
  std::vector<std::wstring> asked;
  std::vector<std::wstring> warnings;

  static int32_t Task(void* context, const DwSetupTask* task, int32_t* checked) {
    auto& s = *static_cast<Script*>(context);
    // Kept as "instruction|content", so a question with empty content ends in the bar.
    s.asked.push_back(std::wstring(task->instruction) + L"|" + task->content);
    if (checked) *checked = s.checked;
    // A question the test did not expect is cancelled, and it still shows in asked.
    if (s.answers.empty()) return DW_SETUP_CANCEL;
    const int32_t answer = s.answers.front();
    s.answers.erase(s.answers.begin());
    return answer;
  }
  static void Warning(void* context, const wchar_t*, const wchar_t* text) {
    static_cast<Script*>(context)->warnings.push_back(text);
  }
};

// Replaces an existing file and gives it the current time, so a test that depends on the time
// calls SetTime after this.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so a comparison with non-empty text also proves that
// the file exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets access and modification time to a whole second. A failed assertion ends only this helper;
// the calling test goes on.
void SetTime(const fs::path& path, time_t seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0));
}

// A file that cannot be read gives time 0, because the structure starts zeroed.
struct timespec ModificationTime(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mtim;
}

// A missing key or value comes back as a marker text that no test writes, which keeps it apart
// from a value recorded as empty; found tells the same as a flag.
std::wstring ReadString(reg::Key root, const std::wstring& keyPath, const wchar_t* name, bool* found = nullptr) {
  reg::Key key = nullptr;
  if (found) *found = false;
  if (reg::OpenKey(root, keyPath, reg::kRead, key) != reg::Status::Ok) return L"<no key>";
  uint32_t type = 0;
  std::vector<uint8_t> data;
  const reg::Status status = reg::QueryValue(key, name, &type, &data);
  reg::CloseKey(key);
  if (status != reg::Status::Ok) return L"<no value>";
  if (found) *found = true;
  std::wstring text = dw::platform::text::FromUtf16Le(std::string(data.begin(), data.end()));
  // Stored strings may carry their terminator; the text is cut at the first null so that it
  // compares equal to a plain literal.
  if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
  return text;
}

// Also replaces a value under a key that exists already, as the probe test does with the install
// path.
void WriteString(reg::Key root, const std::wstring& keyPath, const std::wstring& name, const std::wstring& text) {
  reg::Key key = nullptr;
  ASSERT_EQ(reg::Status::Ok, reg::CreateKey(root, keyPath, reg::kAllAccess, key));
  ASSERT_EQ(reg::Status::Ok, reg::SetValue(key, name, reg::kTypeString, reg::StringBytes(text)));
  reg::CloseKey(key);
}

class SetupExt : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state and the write fault belong to the process, not to the fixture, so both are cleared
    // before and after a test; otherwise a remembered collision answer or a refused key would
    // reach the next one.
    setup::ResetState();
    setup::SetKeyWriteFault(nullptr);
    m_dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_home = m_dir / "home";
    m_documents = m_home / "Documents";
    fs::create_directories(m_home);
    m_stage = m_dir / "stage";
    m_installed = m_stage / "usr/local/share/drainwright";
  }
  void TearDown() override {
    setup::ResetState();
    setup::SetKeyWriteFault(nullptr);
  }

  // The prompt, the record and the path text last only for this call. The machine settings folder
  // is left null, which selects the system's.
  int32_t Send(int32_t event, const std::wstring& path = L"", int32_t* outcome = nullptr) {
    const DwSetupPrompt prompt{&m_script, Script::Task, Script::Warning};
    const DwSetupRecord record{sizeof(DwSetupRecord), event, L"DRAIN WRIGHT", path.c_str(), outcome, &prompt, nullptr};
    return DwSetupExtEvent(&record);
  }
  // Events 1001 (current user) and 1006 (the final install folder).
  void StartForCurrentUser() {
    // Event 1001 uses up this answer, so a test has to queue the answers for later events after
    // this call.
    m_script.answers = {DW_SETUP_CURRENT_USER};
    ASSERT_EQ(0, Send(DW_SETUP_EVENT_CHOOSE_USERS));
    ASSERT_EQ(0, Send(DW_SETUP_EVENT_INSTALL_FOLDER, kFinalInstall));
  }
  fs::path UserData() const { return m_documents / "KELDMARROW" / "DRAIN WRIGHT" / ToUtf8(setup::Version()); }
  // Sends the staged path while event 1006 recorded the final one. The copy still finds its
  // target, because the staged path holds the install folder: in
  // <stage>/usr/local/share/drainwright/support/hxsys.ini the part after it is support/hxsys.ini,
  // which goes below UserData().
  int32_t Place(const std::string& relative) { return Send(DW_SETUP_EVENT_FILE_PLACED, FromUtf8((m_installed / relative).string())); }

  dw::test::ScopedConfigHome m_settings;
  fs::path m_dir, m_home, m_documents, m_stage, m_installed;
  dw::test::ScopedEnv m_homeVariable{"HOME", nullptr};
  dw::test::ScopedEnv m_config{"XDG_CONFIG_HOME", nullptr};
  dw::test::ScopedEnv m_documentsVariable{"XDG_DOCUMENTS_DIR", nullptr};
  // A Japanese desktop, unless a test says otherwise.
  dw::test::ScopedEnv m_language{"LC_ALL", "ja_JP.UTF-8"};
  Script m_script;

  // Has to run before event 1001, which builds the user data folder inside the documents folder.
  void UseScratchHome() {
    setenv("HOME", m_home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_home / ".config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", m_documents.c_str(), 1);
  }
};

TEST_F(SetupExt, RecordsAreCheckedAndUnknownEventsPass) {
  EXPECT_EQ(1, DwSetupExtEvent(nullptr));
  DwSetupRecord small{};
  // One byte short is enough to be refused; the event itself is a valid one that would otherwise
  // return 0.
  small.size = sizeof(DwSetupRecord) - 1;
  small.event = DW_SETUP_EVENT_PROBE;
  EXPECT_EQ(1, DwSetupExtEvent(&small));
  EXPECT_EQ(0, Send(1234));
  // Without a prompt every question is cancelled.
  const DwSetupRecord silent{sizeof(DwSetupRecord), DW_SETUP_EVENT_CHOOSE_USERS, L"t", L"", nullptr, nullptr, nullptr};
  EXPECT_EQ(1, DwSetupExtEvent(&silent));
}

TEST_F(SetupExt, ProbeTellsANewInstallationFromAnUpdate) {
  const std::wstring mainKey = setup::ProgramKeyPath({setup::kProductName, setup::Version()});
  const fs::path folder = m_dir / "installed";
  auto probe = [&] {
    // Zero is neither outcome, so a probe that stored nothing would fail the comparison.
    int32_t outcome = 0;
    EXPECT_EQ(0, Send(DW_SETUP_EVENT_PROBE, L"", &outcome));
    return outcome;
  };
  EXPECT_EQ(DW_SETUP_OUTCOME_NEW, probe());  // no machine key
  WriteString(reg::LocalMachine(), mainKey, setup::kInstallPathValue, L"");
  EXPECT_EQ(DW_SETUP_OUTCOME_NEW, probe());  // an empty folder
  // Recorded with a trailing slash, the form event 1006 writes.
  WriteString(reg::LocalMachine(), mainKey, setup::kInstallPathValue, FromUtf8(folder.string()) + L"/");
  for (const char* file : {"support/projectdef.txt", "support/zudata_default.txt", "support/hxsys.ini"})
    WriteFile(folder / file, "x");
  EXPECT_EQ(DW_SETUP_OUTCOME_UPDATE, probe());
  // One of the three support files missing is enough to make the installation count as new.
  fs::remove(folder / "support/zudata_default.txt");
  EXPECT_EQ(DW_SETUP_OUTCOME_NEW, probe());
}

TEST_F(SetupExt, EverySevenProgramsKeyRecordsBothFolders) {
  UseScratchHome();
  // Cancelling the choice of users fails the event, which stops the install.
  m_script.answers = {DW_SETUP_CANCEL};
  EXPECT_EQ(1, Send(DW_SETUP_EVENT_CHOOSE_USERS));
  ASSERT_EQ(1u, m_script.asked.size());
  EXPECT_EQ(L"DRAIN WRIGHT " + std::to_wstring(DW_VERSION_MAJOR) + L"を使用するユーザーを選択してください|", m_script.asked[0]);
  StartForCurrentUser();
  const std::wstring user = FromUtf8(UserData().string()) + L"/";
  const std::vector<std::wstring> keys = {L"DWLAYOUTER", L"RAVID", L"DWSHAFT", L"DRAIN WRIGHT", L"DWCONDUIT",
                                          L"DWPLOTDESK", L"DWSWITCHER"};
  ASSERT_EQ(keys.size(), setup::ProgramTable().size());
  for (size_t i = 0; i < keys.size(); ++i) {
    // The second, third and fifth programs carry the suffix: RAVID is recorded under <major>.0.0N,
    // DWLAYOUTER under <major>.0.0.
    const std::wstring version = setup::Version() + ((i == 1 || i == 2 || i == 4) ? L"N" : L"");
    const std::wstring path = L"SOFTWARE\\KELDMARROW\\" + keys[i] + L"\\" + version;
    SCOPED_TRACE(ToUtf8(path));
    // The folder was sent without a trailing slash and is recorded with one.
    EXPECT_EQ(L"/usr/local/share/drainwright/", ReadString(reg::LocalMachine(), path, L"install_path"));
    EXPECT_EQ(user, ReadString(reg::LocalMachine(), path, L"userdata_path"));
  }
  // The paths keep their spelling: a case-sensitive file system finds them.
  EXPECT_NE(std::wstring::npos, user.find(L"/KELDMARROW/DRAIN WRIGHT/"));

  // For all users there is no shared documents folder: the user data folder is recorded empty.
  setup::ResetState();
  // The keys still hold the user data folder of the first round, so the empty value read below
  // shows that it was overwritten, not skipped.
  m_script.answers = {DW_SETUP_ALL_USERS};
  ASSERT_EQ(0, Send(DW_SETUP_EVENT_CHOOSE_USERS));
  ASSERT_EQ(0, Send(DW_SETUP_EVENT_INSTALL_FOLDER, kFinalInstall));
  bool found = false;
  EXPECT_EQ(L"", ReadString(reg::LocalMachine(), L"SOFTWARE\\KELDMARROW\\DWSWITCHER\\" + setup::Version(),
                            L"userdata_path", &found));
  EXPECT_TRUE(found);
}

TEST_F(SetupExt, ARefusedKeyEndsTheRecordWithTheLaterKeysUnwritten) {
  // Index 2 is the third key: keys 0 and 1 are written and stay, key 2 is refused, and keys 3 to 6
  // are not tried. That gives i < 2 in the loop below.
  setup::SetKeyWriteFault([](size_t index) { return index == 2; });
  m_script.answers = {DW_SETUP_ALL_USERS};
  ASSERT_EQ(0, Send(DW_SETUP_EVENT_CHOOSE_USERS));
  EXPECT_EQ(1, Send(DW_SETUP_EVENT_INSTALL_FOLDER, kFinalInstall));
  const auto& table = setup::ProgramTable();
  for (size_t i = 0; i < table.size(); ++i) {
    bool found = false;
    ReadString(reg::LocalMachine(), setup::ProgramKeyPath(table[i]), L"install_path", &found);
    EXPECT_EQ(i < 2, found) << i;
  }
}

TEST_F(SetupExt, PlacedUserDataIsCopiedWithItsTimeAndOtherFilesAreNot) {
  UseScratchHome();
  WriteFile(m_installed / "support/hxsys.ini", "[hx]\nsize=1\n");
  // A name outside ASCII has to survive the conversion to wide text and back to a file path.
  WriteFile(m_installed / "sample/管路.hxx", "sample");
  // Has a folder named support in its path but lies outside the install folder, so the folder name
  // alone must not make it user data.
  WriteFile(m_stage / "usr/local/bin/support/x", "a program's");
  // The opposite case: below the install folder, but in a folder that is not one of the user's.
  WriteFile(m_installed / "bin/tool", "not user data");
  SetTime(m_installed / "support/hxsys.ini", 1700000000);
  StartForCurrentUser();
  for (const char* file : {"support/hxsys.ini", "sample/管路.hxx", "bin/tool"}) EXPECT_EQ(0, Place(file)) << file;
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_FILE_PLACED, FromUtf8((m_stage / "usr/local/bin/support/x").string())));

  const fs::path copy = UserData() / "support/hxsys.ini";
  EXPECT_EQ("[hx]\nsize=1\n", ReadFile(copy));
  EXPECT_EQ(1700000000, ModificationTime(copy).tv_sec);
  struct stat st {};
  ASSERT_EQ(0, ::stat(copy.c_str(), &st));
  EXPECT_EQ(::geteuid(), st.st_uid);
  EXPECT_EQ("sample", ReadFile(UserData() / "sample/管路.hxx"));
  EXPECT_FALSE(fs::exists(UserData() / "bin"));
  size_t copies = 0;
  for (const auto& entry : fs::recursive_directory_iterator(UserData())) copies += entry.is_regular_file() ? 1 : 0;
  // Four files were placed and two belong to the user; the count would reveal a stray copy
  // anywhere below the folder.
  EXPECT_EQ(2u, copies);

  // The same unchanged file again: overwritten without a question.
  WriteFile(copy, "[hx]\nsize=2\n");
  // The text differs but the time equals that of the placed file, and this match is what makes the
  // target count as unchanged. With another time the extension would ask.
  SetTime(copy, 1700000000);
  EXPECT_EQ(0, Place("support/hxsys.ini"));
  EXPECT_EQ(1u, m_script.asked.size());  // only 1001 asked
  EXPECT_EQ("[hx]\nsize=1\n", ReadFile(copy));
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_FILES_DONE));
  EXPECT_TRUE(m_script.warnings.empty());
}

TEST_F(SetupExt, AChangedTargetIsKeptAndTheCopyTakesAFreeName) {
  UseScratchHome();
  WriteFile(m_installed / "sample/a.txt", "new");
  WriteFile(m_installed / "sample/b.txt", "new b");
  StartForCurrentUser();
  const fs::path folder = UserData() / "sample";
  WriteFile(folder / "a.txt", "mine");
  // Takes the first free name, so the copy has to go on to a(2).txt.
  WriteFile(folder / "a(1).txt", "mine too");
  WriteFile(folder / "b.txt", "my b");
  // A time different from the placed file's is what turns the existing file into a collision.
  SetTime(folder / "a.txt", 1600000000);
  SetTime(folder / "b.txt", 1600000000);

  // Save under another name, the same for every later collision.
  m_script.answers = {DW_SETUP_SAVE_AS};
  m_script.checked = 1;
  EXPECT_EQ(0, Place("sample/a.txt"));
  ASSERT_EQ(2u, m_script.asked.size());
  EXPECT_EQ(L"ユーザーデータのコピー先に同名のファイルが存在しています|" + FromUtf8((folder / "a.txt").string()) +
                L"\nコピー方法を選択してください",
            m_script.asked[1]);
  EXPECT_EQ("mine", ReadFile(folder / "a.txt"));
  EXPECT_EQ("mine too", ReadFile(folder / "a(1).txt"));
  EXPECT_EQ("new", ReadFile(folder / "a(2).txt"));
  // The ticked check box made the first answer hold for later files, so this one goes to b(1).txt
  // with no answer left in the queue.
  EXPECT_EQ(0, Place("sample/b.txt"));  // not asked again
  EXPECT_EQ(2u, m_script.asked.size());
  EXPECT_EQ("my b", ReadFile(folder / "b.txt"));
  EXPECT_EQ("new b", ReadFile(folder / "b(1).txt"));

  // Cancel copies nothing and fails the file.
  setup::ResetState();
  // The reset dropped the folders together with the remembered answer, so both opening events have
  // to be sent again.
  StartForCurrentUser();
  m_script.answers = {DW_SETUP_CANCEL};
  // The check box is still ticked here, yet the next placement asks again: a cancelled question is
  // not remembered.
  EXPECT_EQ(1, Place("sample/a.txt"));
  EXPECT_EQ("mine", ReadFile(folder / "a.txt"));
  EXPECT_FALSE(fs::exists(folder / "a(3).txt"));

  // Overwrite, asked again next time without the check box.
  m_script.answers = {DW_SETUP_OVERWRITE, DW_SETUP_OVERWRITE};
  m_script.checked = 0;
  EXPECT_EQ(0, Place("sample/a.txt"));
  EXPECT_EQ("new", ReadFile(folder / "a.txt"));
  // Counts from here, because the earlier rounds have added questions of their own.
  const size_t asked = m_script.asked.size();
  EXPECT_EQ(0, Place("sample/b.txt"));
  EXPECT_EQ(asked + 1, m_script.asked.size());
  EXPECT_EQ("new b", ReadFile(folder / "b.txt"));
}

// Only the last dot separates the extension: x.tar.gz has the stem x.tar and becomes x.tar(1).gz.
// A leading dot belongs to the stem, so .profile becomes .profile(1).
TEST_F(SetupExt, FreeNamesFollowTheStemAndTheLastDot) {
  struct Case {
    const wchar_t* name;
    std::vector<std::wstring> taken;
    const wchar_t* free;
  };
  const Case cases[] = {{L"a.txt", {}, L"a.txt"},
                        {L"a.txt", {L"a.txt"}, L"a(1).txt"},
                        {L"a.txt", {L"a.txt", L"a(1).txt"}, L"a(2).txt"},
                        {L"x.tar.gz", {L"x.tar.gz"}, L"x.tar(1).gz"},
                        {L"README", {L"README"}, L"README(1)"},
                        {L".profile", {L".profile"}, L".profile(1)"}};
  for (const Case& c : cases) {
    // Stands in for the file system: a name is taken when the case lists it, so the numbering is
    // tested without files.
    auto exists = [&](const std::wstring& n) { return std::find(c.taken.begin(), c.taken.end(), n) != c.taken.end(); };
    EXPECT_EQ(c.free, setup::FreeFileName(c.name, exists)) << ToUtf8(c.name);
  }
}

TEST_F(SetupExt, ALinkPlantedInTheUserDataIsNotFollowedAndTheWarningSaysWhy) {
  UseScratchHome();
  WriteFile(m_installed / "sample/a.txt", "new");
  WriteFile(m_installed / "support/hxsys.ini", "ini");
  StartForCurrentUser();
  const fs::path elsewhere = m_dir / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(UserData());
  // The link sits where the extension would otherwise create or use the folder; following it would
  // write a.txt into elsewhere.
  fs::create_directory_symlink(elsewhere, UserData() / "sample");
  EXPECT_EQ(1, Place("sample/a.txt"));
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_EQ(0, Place("support/hxsys.ini"));  // the other folders are still laid down
  // The event returns 0 although a copy failed: the failure is told by the warning and does not
  // stop the install. The cause has outlasted the successful copy in between.
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_FILES_DONE));
  ASSERT_EQ(1u, m_script.warnings.size());
  const std::wstring& warning = m_script.warnings[0];
  EXPECT_EQ(0u, warning.find(L"ユーザーデータのコピーに失敗した可能性があります\nサポートセンターへ連絡をお願いします\n原因："));
  EXPECT_NE(std::wstring::npos, warning.find(FromUtf8((UserData() / "sample").string()) + L": a symbolic link"));
}

TEST_F(SetupExt, UninstallRemovesTheUserDataAndClearsTheSettingsPointingIntoIt) {
  UseScratchHome();
  const std::wstring mainKey = setup::ProgramKeyPath({setup::kProductName, setup::Version()});
  const std::wstring user = FromUtf8(UserData().string());
  WriteFile(UserData() / "support/hxsys.ini", "ini");
  WriteFile(UserData() / "form/a/b.txt", "deep");
  WriteString(reg::LocalMachine(), mainKey, L"userdata_path", user + L"/");
  const std::wstring layouterFiles = L"Software\\KELDMARROW\\DWLAYOUTER\\" + setup::Version() + L"\\Support Files";
  const std::wstring viewerFiles = L"Software\\KELDMARROW\\RAVID\\" + setup::Version() + L"N\\Support Files";
  // A long value first: every value is looked at, whatever its length.
  WriteString(reg::CurrentUser(), layouterFiles, std::wstring(100, L'n'), std::wstring(300, L'x'));
  WriteString(reg::CurrentUser(), layouterFiles, L"support", user + L"/support");
  WriteString(reg::CurrentUser(), layouterFiles, L"elsewhere", L"/srv/forms");
  WriteString(reg::CurrentUser(), viewerFiles, L"user_path", user);
  // Begins with the same characters but names a sibling folder. A value counts as pointing into
  // the folder only when the match ends there or at a slash, so "-old" keeps its text.
  WriteString(reg::CurrentUser(), viewerFiles, L"lookalike", user + L"-old/support");

  // No: nothing goes.
  m_script.answers = {DW_SETUP_NO};
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_START));
  ASSERT_EQ(1u, m_script.asked.size());
  EXPECT_EQ(L"ユーザーデータを削除しますか？|" + user + L"/\nこのフォルダーを削除します", m_script.asked[0]);
  // Event 2000 only asks and keeps the answer; the deletion belongs to this event, which after a
  // No leaves the files alone.
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_END));
  EXPECT_TRUE(fs::exists(UserData() / "form/a/b.txt"));

  // Another folder of the maker keeps its folder; the product's own empty one goes.
  fs::create_directories(m_documents / "KELDMARROW" / "OTHER");
  m_script.answers = {DW_SETUP_YES};
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_START));
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_END));
  EXPECT_TRUE(m_script.warnings.empty());
  EXPECT_FALSE(fs::exists(UserData()));
  EXPECT_FALSE(fs::exists(m_documents / "KELDMARROW" / "DRAIN WRIGHT"));
  // Parent folders are removed only when empty, so OTHER keeps the maker's folder in place.
  EXPECT_TRUE(fs::exists(m_documents / "KELDMARROW" / "OTHER"));
  EXPECT_EQ(L"", ReadString(reg::CurrentUser(), layouterFiles, L"support"));
  EXPECT_EQ(L"", ReadString(reg::CurrentUser(), viewerFiles, L"user_path"));
  EXPECT_EQ(L"/srv/forms", ReadString(reg::CurrentUser(), layouterFiles, L"elsewhere"));
  EXPECT_EQ(user + L"-old/support", ReadString(reg::CurrentUser(), viewerFiles, L"lookalike"));
  EXPECT_EQ(std::wstring(300, L'x'), ReadString(reg::CurrentUser(), layouterFiles, std::wstring(100, L'n').c_str()));

  // With nothing else of the maker left, its folder goes too.
  fs::remove(m_documents / "KELDMARROW" / "OTHER");
  WriteFile(UserData() / "support/hxsys.ini", "ini");
  m_script.answers = {DW_SETUP_YES};
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_START));
  EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_END));
  EXPECT_FALSE(fs::exists(m_documents / "KELDMARROW"));
  EXPECT_TRUE(fs::exists(m_documents));
}

TEST_F(SetupExt, OnADesktopOfAnotherLanguageTheQuestionsAreInEnglish) {
  UseScratchHome();
  const std::wstring mainKey = setup::ProgramKeyPath({setup::kProductName, setup::Version()});
  WriteFile(UserData() / "support/hxsys.ini", "ini");
  WriteString(reg::LocalMachine(), mainKey, L"userdata_path", FromUtf8(UserData().string()) + L"/");
  struct Case {
    const char* lcAll;
    const char* lang;
    const wchar_t* question;
  };
  // The first case has English in LC_ALL and Japanese in LANG, and LC_ALL wins. The other two have
  // no LC_ALL, so LANG decides.
  const Case cases[] = {
      {"en_US.UTF-8", "ja_JP.UTF-8", L"Delete the user data?|"},
      // The first variable that is set decides.
      {"", "C.UTF-8", L"Delete the user data?|"},
      {"", "ja_JP.UTF-8", L"ユーザーデータを削除しますか？|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "/" + c.lang);
    // An empty entry becomes null here and removes the variable, replacing the Japanese setting of
    // the fixture.
    dw::test::ScopedEnv all("LC_ALL", *c.lcAll ? c.lcAll : nullptr);
    // Removed in every case, since a value from the surrounding environment would be looked at
    // before LANG.
    dw::test::ScopedEnv messages("LC_MESSAGES", nullptr);
    dw::test::ScopedEnv lang("LANG", c.lang);
    m_script.asked.clear();
    m_script.answers = {DW_SETUP_NO};
    EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_START));
    ASSERT_EQ(1u, m_script.asked.size());
    // Compares only the beginning, as the folder's path follows the bar.
    EXPECT_EQ(0u, m_script.asked[0].find(c.question)) << ToUtf8(m_script.asked[0]);
    // After a No nothing is deleted, so the next case finds the same folder and gets its question.
    EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_END));
  }
}

TEST_F(SetupExt, AFolderOfAnotherShapeIsNeverDeleted) {
  UseScratchHome();
  const std::wstring mainKey = setup::ProgramKeyPath({setup::kProductName, setup::Version()});
  WriteFile(m_home / "keep.txt", "keep");
  // Has the expected names all the way down, so the link to it is the only thing wrong with that
  // case.
  const fs::path real = m_dir / "real" / "KELDMARROW" / "DRAIN WRIGHT" / ToUtf8(setup::Version());
  WriteFile(real / "keep.txt", "keep");
  fs::create_directories(m_documents / "KELDMARROW" / "DRAIN WRIGHT");
  fs::create_directory_symlink(real, UserData());
  // Differs from the expected path in letter case alone, which is enough for a refusal.
  const std::wstring lower = FromUtf8((m_documents / "keldmarrow" / "drain wright").string()) + L"/" + setup::Version();
  WriteFile(ToUtf8(lower) + "/keep.txt", "keep");
  struct Case {
    const char* name;
    std::wstring folder;
    fs::path survivor;
  };
  const Case cases[] = {{"home folder", FromUtf8(m_home.string()), m_home / "keep.txt"},
                        {"root", L"/", m_home / "keep.txt"},
                        {"a symbolic link", FromUtf8(UserData().string()), real / "keep.txt"},
                        {"another spelling", lower, fs::path(ToUtf8(lower)) / "keep.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_script.warnings.clear();
    WriteString(reg::LocalMachine(), mainKey, L"userdata_path", c.folder);
    m_script.answers = {DW_SETUP_YES};
    // Answered Yes each time, so it is the check of the folder's shape that keeps the files, not
    // the answer.
    EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_START));
    // A refused deletion still returns 0 and lets the uninstallation go on; the single warning
    // below is how the user hears of it.
    EXPECT_EQ(0, Send(DW_SETUP_EVENT_UNINSTALL_END));
    EXPECT_TRUE(fs::exists(c.survivor));
    ASSERT_EQ(1u, m_script.warnings.size());
    EXPECT_EQ(0u, m_script.warnings[0].find(L"ユーザーデータの削除に失敗しました\n原因："));
  }
  // The link itself is left as well, not only the files behind it.
  EXPECT_TRUE(fs::is_symlink(UserData()));
}

}  // namespace
