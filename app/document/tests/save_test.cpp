// Saving the project: the encoding from the extension, the stamp, the ".bak", the names a Save As
// changes, and that no failure touches the file being replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "keeper/files/light_readers.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

class Save : public ::testing::Test {
 protected:
  void SetUp() override {
    ::tzset();
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path cache = dw::test::FreshFolder(m_folder.string() + ".cache");
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", cache.string());
  }
  void TearDown() override {
    m_tz.reset();
    ::tzset();
  }
  // A document opened from the two-web fixture of the given form.
  std::unique_ptr<CHxDoc> Opened(const std::string& name, int32_t dataVersion, int32_t intention = 11,
                                 Clock clock = {}) {
    const fs::path file = m_folder / name;
    WriteFixture(file, dataVersion, intention);
    auto doc = std::make_unique<CHxDoc>(m_settings, &m_window, std::move(clock));
    EXPECT_TRUE(doc->Files().OnOpenDocument(TextFromPath(file)));
    return doc;
  }
  CFileProfile HeaderOf(const fs::path& file) {
    CFileProfile profile;
    std::wstring error;
    EXPECT_TRUE(ReadProfileFile(TextFromPath(file), profile, error)) << U8(error);
    return profile;
  }

  std::unique_ptr<dw::test::ScopedEnv> m_tz = std::make_unique<dw::test::ScopedEnv>("TZ", "UTC");
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  fs::path m_folder;
  CRecordingSettings m_settings;
  CRecordingWindow m_window;
  CScriptedUserInterface m_ui;
  CUserInterfaceScope m_uiScope{m_ui};
  dw::test::CEnglishScope m_english;
};

TEST_F(Save, ExtensionDecidesVersionAndEncoding) {
  struct Case {
    const char* name;
    int32_t dataVersion;
  };
  auto doc = Opened("source.hxx", 16);
  for (const Case& c : {Case{"a.HXX", 16}, Case{"b.hxx", 16}, Case{"c.hxf", 13}, Case{"d.shxf", 13}, Case{"e.HXF", 13}}) {
    SCOPED_TRACE(c.name);
    const fs::path file = m_folder / c.name;
    ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), false));
    const std::string bytes = ReadWholeFile(file);
    if (c.dataVersion == 16) {
      EXPECT_EQ("\xFF\xFE", bytes.substr(0, 2));
      EXPECT_EQ(std::string::npos, bytes.find("\r\0\n\0", 0, 4));
    } else {
      EXPECT_EQ("<?xml", bytes.substr(0, 5));
      EXPECT_NE(std::string::npos, bytes.find("SHIFT-JIS"));
      EXPECT_NE(std::string::npos, bytes.find("\r\n"));
      EXPECT_EQ(std::string::npos, bytes.find("\n\n"));
      // Every line feed follows a carriage return.
      for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_EQ('\r', bytes[at - 1]);
      EXPECT_NE(std::string::npos, bytes.find(platform::text::ToCp932(L"本線")));
    }
    EXPECT_EQ(c.dataVersion, HeaderOf(file).GetDataver());
    EXPECT_EQ(11, HeaderOf(file).GetIntention());
    EXPECT_TRUE(XmllintAccepts(file, c.dataVersion));
    // The saved file opens again, with both webs.
    CHxDoc again(m_settings, &m_window);
    ASSERT_TRUE(again.Files().OnOpenDocument(TextFromPath(file)));
    IdList webs;
    again.GetObjectManager()->GetWebIdList(webs);
    EXPECT_EQ(2u, webs.size());
    again.Files().OnCloseDocument();
  }
}

TEST_F(Save, DateAndTimeComeFromOneReadingOfTheClock) {
  // 2026-12-31 23:59:59 UTC, then a second later: a second reading would change both texts.
  const std::time_t first = 1798761599;
  int readings = 0;
  auto doc = Opened("clock.hxx", 16, 11, [&] { return first + readings++; });
  const fs::path file = m_folder / "stamped.hxx";
  ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), false));
  EXPECT_EQ(1, readings);
  const CFileProfile header = HeaderOf(file);
  EXPECT_EQ(L"2026 12 31", header.GetDate());
  EXPECT_EQ(L"23 59", header.GetTime());
  EXPECT_EQ(L"2027 01 01", CDocFiles::FormatLocalTime(first + 1, L"%Y %m %d"));
  EXPECT_EQ(L"00 00", CDocFiles::FormatLocalTime(first + 1, L"%H %M"));
}

// A German engineer's project saved in the code-page form (".hxf", the name Save As proposes):
// characters the code page lacks, and those it holds only as a look-alike, are kept as character
// references and come back whole when the file is opened again.
TEST_F(Save, CodePageSaveKeepsCharactersTheCodePageLacks) {
  auto doc = Opened("wide.hxx", 16);
  const fs::path file = m_folder / "Bachstra\u00dfe S\u00fcd.hxf";
  const std::wstring name = L"Bachstra\u00dfe S\u00fcd Caf\u00e9 \U00020B9F \u301C \u2212 本線";
  CPipeObject* project = doc->GetObjectManager()->GetProjectObjectOriginal();
  project->WriteSubAttribute(L"prjname", name);
  doc->SetModifiedFlag();
  EXPECT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
  EXPECT_TRUE(m_ui.shownMessages.empty()) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages[0].text));
  EXPECT_EQ(13, HeaderOf(file).GetDataver());
  EXPECT_TRUE(XmllintAccepts(file, 13));
  EXPECT_NE(std::string::npos, ReadWholeFile(file).find("Bachstra&#223;e S&#252;d"));
  auto back = std::make_unique<CHxDoc>(m_settings, &m_window);
  ASSERT_TRUE(back->Files().OnOpenDocument(TextFromPath(file)));
  EXPECT_EQ(name, back->GetObjectManager()->GetProjectObjectOriginal()->GetSubAttribute(L"prjname"));
}

TEST_F(Save, LaterSaveKeepsTheOldBytesAsBakAndLeavesNoTmp) {
  auto doc = Opened("net.hxf", 13);
  const fs::path file = m_folder / "net.hxf";
  const std::string before = ReadWholeFile(file);
  doc->GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", L"二回目");
  ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
  EXPECT_EQ(before, ReadWholeFile(m_folder / "net.bak"));
  EXPECT_NE(before, ReadWholeFile(file));
  EXPECT_EQ((std::vector<std::string>{"net.bak", "net.hxf"}), Listing(m_folder));
  EXPECT_TRUE(XmllintAccepts(file, 13));
  EXPECT_TRUE(XmllintAccepts(m_folder / "net.bak", 13));
  // A first save to a new path makes no companion; a save without backup leaves the ".bak".
  ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(m_folder / "fresh.hxx"), true));
  ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), false));
  EXPECT_EQ(before, ReadWholeFile(m_folder / "net.bak"));
  EXPECT_EQ((std::vector<std::string>{"fresh.hxx", "net.bak", "net.hxf"}), Listing(m_folder));
  // The ".bak" is the old file under a second name, not a copy: the saved file is another one.
  struct stat oldInfo {}, bakInfo {}, fileInfo {};
  ASSERT_EQ(0, ::stat(file.c_str(), &oldInfo));
  ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
  ASSERT_EQ(0, ::stat((m_folder / "net.bak").c_str(), &bakInfo));
  EXPECT_EQ(oldInfo.st_ino, bakInfo.st_ino);
  ASSERT_EQ(0, ::stat(file.c_str(), &fileInfo));
  EXPECT_NE(bakInfo.st_ino, fileInfo.st_ino);
  EXPECT_EQ(1u, static_cast<unsigned>(bakInfo.st_nlink));
  EXPECT_TRUE(XmllintAccepts(m_folder / "net.bak", 13));
  // Through a link to a file on another file system (memory-backed): the ".bak" is made beside
  // the file the link names, none beside the link; the link stays.
  const fs::path elsewhere = fs::path("/dev/shm") / ("dw_save_test_" + std::to_string(::getpid()) + ".hxx");
  if (fs::is_directory(elsewhere.parent_path())) {
    std::string big;
    for (int i = 0; big.size() < (3u << 20) + 12345; ++i) big += std::to_string(static_cast<long long>(i) * 7919) + (i % 13 ? ' ' : '\n');
    WriteWholeFile(elsewhere, big);
    const fs::path link = m_folder / "linked.hxx";
    fs::create_symlink(elsewhere, link);
    const bool saved = doc->Files().SaveProjectFile(TextFromPath(link), true);
    EXPECT_TRUE(saved);
    fs::path realBak = elsewhere;
    realBak.replace_extension(".bak");
    EXPECT_TRUE(big == ReadWholeFile(realBak)) << realBak;
    EXPECT_FALSE(fs::exists(m_folder / "linked.bak"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(XmllintAccepts(link, 16));
    std::error_code ignored;
    fs::remove(elsewhere, ignored);
    fs::remove(realBak, ignored);
  }
}

TEST_F(Save, AFailingStepLeavesTheTargetAsItWas) {
  struct Case {
    FsStep step;
    int error;
  };
  for (const Case& c : {Case{FsStep::Write, ENOSPC}, Case{FsStep::Commit, EIO}}) {
    SCOPED_TRACE(static_cast<int>(c.step));
    m_ui.shownMessages.clear();
    auto doc = Opened("p.hxx", 16);
    const fs::path file = m_folder / "p.hxx";
    ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));  // makes a ".bak" to keep too
    const std::string before = ReadWholeFile(file);
    const std::string bak = ReadWholeFile(m_folder / "p.bak");
    const auto listing = Listing(m_folder);
    doc->SetModifiedFlag();
    {
      CFaultScope faults;
      faults.FileSystem().m_fault = [&](FsStep step) { return step == c.step ? c.error : 0; };
      EXPECT_FALSE(doc->Files().SaveProjectFile(TextFromPath(file), true));
    }
    EXPECT_EQ(before, ReadWholeFile(file));
    EXPECT_EQ(listing, Listing(m_folder));
    ASSERT_EQ(1u, m_ui.shownMessages.size());
    EXPECT_NE(std::wstring::npos, m_ui.shownMessages[0].text.find(platform::text::FromUtf8(std::strerror(c.error))));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(XmllintAccepts(file, 16));
    if (c.step == FsStep::Write) {
      EXPECT_EQ(bak, ReadWholeFile(m_folder / "p.bak"));
    }
    EXPECT_TRUE(XmllintAccepts(m_folder / "p.bak", 16));
  }
}

TEST_F(Save, FailedBackupIsReportedAndTheSaveGoesOn) {
  auto doc = Opened("p.hxx", 16);
  const fs::path file = m_folder / "p.hxx";
  CFaultScope faults;
  faults.FileSystem().m_fault = [](FsStep step) { return step == FsStep::Backup ? ENOSPC : 0; };
  EXPECT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
  EXPECT_FALSE(fs::exists(m_folder / "p.bak"));
  EXPECT_TRUE(m_window.AnyLineContains(L"p.bak"));
}

// A project of any name the folder holds saves (its hidden names stay within a file name's
// length), gets its backup and its auto-save copy. At 255 bytes without an extension of three
// letters a ".bak" can't carry the whole name: it carries the name's beginning and a hash of it.
TEST_F(Save, TheLongestNamesSaveGetTheirBackupAndAutoSave) {
  std::string japanese;
  for (int i = 0; i < 77; ++i) japanese += "縦断";  // two characters of three bytes
  japanese.resize(77 * 3);
  struct Case {
    const char* what;
    std::string name;
    std::string bak;  // empty: shortened
  };
  const Case cases[] = {
      {"240 bytes", std::string(236, 'a') + ".hxx", std::string(236, 'a') + ".bak"},
      {"255 bytes", std::string(251, 'b') + ".hxx", std::string(251, 'b') + ".bak"},
      {"77 Japanese characters", japanese + ".hxx", japanese + ".bak"},
      {"255 bytes without an extension", std::string(255, 'c'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(m_folder)) fs::remove(entry.path());
    m_ui.shownMessages.clear();
    const fs::path file = m_folder / c.name;
    ASSERT_LE(c.name.size(), 255u);
    WriteFixture(m_folder / "seed.hxx", 16, 11);
    fs::rename(m_folder / "seed.hxx", file);
    const std::string original = ReadWholeFile(file);
    auto doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    ASSERT_TRUE(doc->Files().OnOpenDocument(TextFromPath(file)));
    std::string saved;
    for (const wchar_t* name : {L"長い名前 一回目", L"長い名前 二回目"}) {
      doc->GetObjectManager()->GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", name);
      ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
      EXPECT_TRUE(m_ui.shownMessages.empty()) << (m_ui.shownMessages.empty() ? "" : U8(m_ui.shownMessages[0].text));
      CObjectManager back;
      std::wstring error;
      ASSERT_TRUE(CreatePipeObjectFromFile(back, TextFromPath(file), error, false)) << U8(error);
      EXPECT_EQ(name, back.GetProjectObjectOriginal()->FindSubAttribute(L"prjname")->str());
      const std::string before = saved.empty() ? original : saved;
      saved = ReadWholeFile(file);
      // The project and its backup, and nothing hidden left.
      const std::vector<std::string> listing = Listing(m_folder);
      ASSERT_EQ(2u, listing.size());
      const std::string bak = listing[0] == c.name ? listing[1] : listing[0];
      if (!c.bak.empty()) {
        EXPECT_EQ(c.bak, bak);
      } else {
        EXPECT_LE(bak.size(), 255u);
        EXPECT_EQ(0u, bak.find(std::string(200, 'c'))) << bak;
        EXPECT_TRUE(bak.ends_with(".bak")) << bak;
      }
      EXPECT_EQ(before, ReadWholeFile(m_folder / bak));
    }
    // The auto-save copy: a name of its own in the cache, written whole.
    const fs::path copy = PathFromText(m_settings.autoSaveFile);
    ASSERT_FALSE(copy.empty());
    EXPECT_LE(copy.filename().native().size(), 255u);
    EXPECT_EQ(0u, copy.filename().native().find(c.name.substr(0, 150))) << copy.filename();
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->Files().KeepAutoSaveCopy());
    CObjectManager kept;
    std::wstring error;
    ASSERT_TRUE(CreatePipeObjectFromFile(kept, TextFromPath(copy), error, false)) << U8(error);
    EXPECT_EQ(L"長い名前 二回目", kept.GetProjectObjectOriginal()->FindSubAttribute(L"prjname")->str());
    fs::remove(copy);
    doc->Files().OnCloseDocument();
  }
}

TEST_F(Save, SaveAsMovesCurrentProjectAndTheAutoSaveName) {
  auto doc = Opened("net.hxf", 13);
  const std::wstring path = TextFromPath(m_folder / "net.hxf");
  const std::wstring firstAutoSave = m_settings.autoSaveFile;
  EXPECT_EQ(L"net.hx$", TextFromPath(PathFromText(firstAutoSave).filename()));
  // The same project, by its text or by another path to the same file: nothing moves.
  ASSERT_TRUE(doc->Files().OnSaveDocument(path));
  ASSERT_TRUE(doc->Files().OnSaveDocument(TextFromPath(m_folder / "." / "net.hxf")));
  EXPECT_EQ(path, m_settings.currentProject);
  EXPECT_EQ(firstAutoSave, m_settings.autoSaveFile);
  // Save As another name: both move; the old name's empty reservation goes with it.
  const std::wstring other = TextFromPath(m_folder / "net2.hxx");
  ASSERT_TRUE(doc->Files().OnSaveDocument(other));
  EXPECT_EQ(other, m_settings.currentProject);
  EXPECT_EQ(L"net2.hx$", TextFromPath(PathFromText(m_settings.autoSaveFile).filename()));
  EXPECT_FALSE(fs::exists(PathFromText(firstAutoSave)));
  // An auto-save copy that a run wrote stays where it is.
  const std::wstring secondAutoSave = m_settings.autoSaveFile;
  WriteWholeFile(PathFromText(secondAutoSave), "a copy");
  ASSERT_TRUE(doc->Files().OnSaveDocument(TextFromPath(m_folder / "net3.hxx")));
  EXPECT_EQ("a copy", ReadWholeFile(PathFromText(secondAutoSave)));
  fs::remove(PathFromText(secondAutoSave));
  doc->Files().OnCloseDocument();
  EXPECT_TRUE(Listing(PathFromText(firstAutoSave).parent_path()).empty());
}

TEST_F(Save, IntentionIsStampedInFullModeOnly) {
  m_settings.slave = true;
  auto slave = Opened("slave.hxx", 16, 51);
  ASSERT_TRUE(slave->Files().SaveProjectFile(TextFromPath(m_folder / "slave-out.hxx"), false));
  EXPECT_EQ(51, HeaderOf(m_folder / "slave-out.hxx").GetIntention());
  slave->Files().OnCloseDocument();
  m_settings.slave = false;
  auto full = Opened("full.hxf", 13, 0);
  ASSERT_TRUE(full->Files().SaveProjectFile(TextFromPath(m_folder / "full-out.hxf"), false));
  EXPECT_EQ(11, HeaderOf(m_folder / "full-out.hxf").GetIntention());
  full->Files().OnCloseDocument();
}

// The user interface of a save that watches its progress windows: how many were opened, and what
// the target file held when each closed.
class CWatchedSaveUi : public CScriptedUserInterface {
 public:
  explicit CWatchedSaveUi(fs::path target) : m_target(std::move(target)) {}
  std::unique_ptr<IProgress> CreateProgress(const std::wstring& title) override {
    ++windows;
    return std::make_unique<Watched>(*this, CScriptedUserInterface::CreateProgress(title));
  }
  int32_t windows = 0;
  std::vector<std::string> targetAtClose;

 private:
  class Watched : public IProgress {
   public:
    Watched(CWatchedSaveUi& owner, std::unique_ptr<IProgress> inner) : m_owner(owner), m_inner(std::move(inner)) {}
    ~Watched() override { m_owner.targetAtClose.push_back(ReadWholeFile(m_owner.m_target)); }
    void SetRange(int32_t lower, int32_t upper) override { m_inner->SetRange(lower, upper); }
    void SetPos(int32_t position) override { m_inner->SetPos(position); }
    void SetText(const std::wstring& text) override { m_inner->SetText(text); }
    void PeekAndPump() override { m_inner->PeekAndPump(); }
    bool IsContinue() const override { return m_inner->IsContinue(); }

   private:
    CWatchedSaveUi& m_owner;
    std::unique_ptr<IProgress> m_inner;
  };
  fs::path m_target;
};

// A save over the project's own file shows one progress window from the write to the end: its
// bar rises through every record to the end, and it closes only once the new file is the
// project's (a large project's sync and rename take seconds, which no window covered).
TEST_F(Save, OneProgressWindowRisesThroughTheWriteAndClosesWithTheFileInPlace) {
  auto doc = Opened("grown.hxx", 16);
  const fs::path file = m_folder / "grown.hxx";
  CObjectManager& store = *doc->GetObjectManager();
  for (int32_t i = 0; i < 500; ++i) Add<CNode>(store, 5000 + i)->WriteSubAttribute(L"ndnewgl", L"12.5");
  const std::string before = ReadWholeFile(file);
  CWatchedSaveUi ui(file);
  {
    CUserInterfaceScope scope(ui);
    ASSERT_TRUE(doc->Files().SaveProjectFile(TextFromPath(file), true));
  }
  const std::string after = ReadWholeFile(file);
  ASSERT_NE(before, after);
  EXPECT_EQ(before, ReadWholeFile(fs::path(file).replace_extension(".bak")));
  EXPECT_EQ(1, ui.windows);
  ASSERT_EQ(1u, ui.targetAtClose.size());
  EXPECT_TRUE(ui.targetAtClose.front() == after) << "the window closed before the new file was in place";
  const std::vector<int32_t>& positions = ui.progressPositions;
  ASSERT_GT(positions.size(), 500u);
  EXPECT_EQ(0, positions.front());
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_EQ(ui.progressUpper, positions.back());
  EXPECT_GE(ui.progressUpper, 500);
}

}  // namespace
}  // namespace dw::doc::test
