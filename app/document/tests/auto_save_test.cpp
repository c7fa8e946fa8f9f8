// The auto-save: its private folder, the names it claims, a run on the worker and its end on the
// user-interface thread, failures that keep the previous file, and a close during a run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <thread>

#include "app/document/auto_save.h"
#include "app/document/doc_files.h"
#include "app/document/tests/doc_test_support.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"

namespace dw::doc::test {
namespace {

using namespace std::chrono_literals;

class AutoSave : public DocumentSurroundings {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(fs::path(DW_TEST_OUT) /
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_cacheDir = dw::test::FreshFolder(m_folder.string() + ".cache");
    UseCache(m_cacheDir);
  }
  fs::path Folder() {
    std::wstring message;
    fs::path folder = GetAutoSaveFolder(message);
    EXPECT_FALSE(folder.empty()) << U8(message);
    return folder;
  }
  std::unique_ptr<CHxDoc> Opened(const std::string& name) {
    const fs::path file = m_folder / name;
    WriteFixture(file, 16, 11);
    auto doc = std::make_unique<CHxDoc>(m_settings, &m_window);
    EXPECT_TRUE(doc->Files().OnOpenDocument(TextFromPath(file)));
    return doc;
  }
  // One run, its end handed back on this thread as the window's event loop would.
  CAutoSaveResult Run(CHxDoc& doc) {
    doc.Files().AutoSave(m_settings.autoSaveFile);
    CAutoSaveResult result;
    EXPECT_TRUE(m_window.WaitPosted(result));
    doc.Files().OnAutoSaveOver(result);
    return result;
  }
  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const std::string& name : Listing(Folder()))
      if (name.rfind("HXS", 0) == 0) found.push_back(name);
    return found;
  }

  fs::path m_folder;
  fs::path m_cacheDir;
};

TEST_F(AutoSave, FolderIsPrivateAndRefusedWhenNotOurs) {
  const fs::path folder = Folder();
  EXPECT_EQ(m_cacheDir / "drainwright" / "autosave" / "", folder);
  struct stat st {};
  ASSERT_EQ(0, ::lstat((m_cacheDir / "drainwright" / "autosave").c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);
  // Opened up by someone: made private again.
  fs::permissions(m_cacheDir / "drainwright" / "autosave", fs::perms(0755));
  Folder();
  ASSERT_EQ(0, ::lstat((m_cacheDir / "drainwright" / "autosave").c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);

  // A symbolic link in its place is never followed.
  fs::remove_all(m_cacheDir / "drainwright" / "autosave");
  fs::create_directory(m_folder / "elsewhere");
  fs::create_directory_symlink(m_folder / "elsewhere", m_cacheDir / "drainwright" / "autosave");
  std::wstring message;
  EXPECT_TRUE(GetAutoSaveFolder(message).empty());
  EXPECT_NE(std::wstring::npos, message.find(L"autosave"));
  // The document then skips auto-save with a line, and writes nothing elsewhere.
  auto doc = Opened("net.hxx");
  EXPECT_EQ(L"", m_settings.autoSaveFile);
  EXPECT_TRUE(m_window.AnyLineContains(L"Auto save skipped"));
  EXPECT_TRUE(fs::is_empty(m_folder / "elsewhere"));
}

TEST_F(AutoSave, NamesAreClaimedOncePerInstance) {
  const fs::path folder = Folder();
  std::wstring message;
  EXPECT_EQ(folder / "unnamed.hx$", GetAutoSaveFileName(folder, L"", false, message));
  // The first claim stands as a stale file: the next one counts on.
  EXPECT_EQ(folder / "unnamed_1.hx$", GetAutoSaveFileName(folder, L"/x/net.hxf", true, message));
  EXPECT_EQ(folder / "net.hx$", GetAutoSaveFileName(folder, L"/data/net.hxf", false, message));
  EXPECT_EQ(folder / "net_1.hx$", GetAutoSaveFileName(folder, L"/other/net.hxx", false, message));
  // A link planted under the next name is skipped, not followed.
  fs::create_symlink(m_folder / "target", folder / "net_2.hx$");
  EXPECT_EQ(folder / "net_3.hx$", GetAutoSaveFileName(folder, L"net.hxx", false, message));
  EXPECT_FALSE(fs::exists(m_folder / "target"));
}

// The temporary files of runs whose process has gone are removed; those of live processes and
// files of other names stay.
TEST_F(AutoSave, StaleTemporariesOfEndedProcessesAreRemoved) {
  const fs::path folder = Folder();
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(ended, ::waitpid(ended, &status, 0));
  const std::string mine = "HXS" + std::to_string(::getpid()) + "_1.tmp";
  const std::string parents = "HXS" + std::to_string(::getppid()) + "_2.tmp";
  const std::string dead = "HXS" + std::to_string(ended) + "_3.tmp";
  for (const std::string& name : {mine, parents, dead, std::string("HXSx_4.tmp"), std::string("p.hx$")})
    WriteWholeFile(folder / name, "");
  RemoveStaleTemporaries(folder);
  std::vector<std::string> expected{mine, parents, "HXSx_4.tmp", "p.hx$"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Listing(folder));
}

TEST_F(AutoSave, NewProjectNameWithAndWithoutAStaleFile) {
  // The new-project path itself stands in for CreateNewProject, which is not here yet.
  CHxDoc doc(m_settings, &m_window);
  EXPECT_EQ(L"unnamed.hx$", TextFromPath(PathFromText(doc.Files().GetAutoSaveFileName(L"", true)).filename()));
  EXPECT_EQ(L"unnamed_1.hx$", TextFromPath(PathFromText(doc.Files().GetAutoSaveFileName(L"", true)).filename()));
}

TEST_F(AutoSave, RunWritesASnapshotOfItsMomentThatOpensAsAProject) {
  auto doc = Opened("net.hxx");
  const fs::path autoSave = PathFromText(m_settings.autoSaveFile);
  EXPECT_EQ(L"net.hx$", TextFromPath(autoSave.filename()));
  m_window.lines.clear();
  m_window.timerStarts = 0;
  doc->Files().AutoSave(m_settings.autoSaveFile);
  EXPECT_EQ(1, doc->Files().GetAutoSaveState());
  // Edits after the start never reach the file: the worker writes copies.
  CPipeObject* project = doc->GetObjectManager()->GetProjectObjectOriginal();
  project->WriteSubAttribute(L"prjname", L"after the snapshot");
  CAutoSaveResult result;
  ASSERT_TRUE(m_window.WaitPosted(result));
  EXPECT_TRUE(result.written);
  doc->Files().OnAutoSaveOver(result);
  EXPECT_EQ(0, doc->Files().GetAutoSaveState());
  EXPECT_EQ(1, m_window.timerStarts);
  ASSERT_EQ(2u, m_window.lines.size());
  EXPECT_EQ(L"Automatically saved in " + m_settings.autoSaveFile + L"...", m_window.lines[0].text);
  EXPECT_EQ(m_settings.autoSaveFile + L" automatically saved.", m_window.lines[1].text);
  EXPECT_FALSE(m_window.lines[1].beep);

  const std::string bytes = ReadWholeFile(autoSave);
  EXPECT_EQ("\xFF\xFE", bytes.substr(0, 2));
  EXPECT_EQ(std::string::npos, bytes.find(platform::text::ToUtf16Le(L"after the snapshot")));
  EXPECT_TRUE(XmllintAccepts(autoSave, 16));
  EXPECT_TRUE(Temporaries().empty());
  struct stat st {};
  ASSERT_EQ(0, ::stat(autoSave.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777);

  // The recovery renames it to a project file: it opens like one.
  const fs::path recovered = m_folder / "net_1.hxf";
  fs::copy_file(autoSave, recovered);
  CRecordingSettings other;
  CHxDoc again(other, nullptr);
  ASSERT_TRUE(again.Files().OnOpenDocument(TextFromPath(recovered)));
  IdList webs;
  again.GetObjectManager()->GetWebIdList(webs);
  EXPECT_EQ(2u, webs.size());
  again.Files().OnCloseDocument();
  // With the notice off, the run shows nothing.
  m_settings.displayMsg = false;
  m_window.lines.clear();
  Run(*doc);
  EXPECT_TRUE(m_window.lines.empty());
  doc->Files().OnCloseDocument();
}

TEST_F(AutoSave, FullDiskKeepsThePreviousFileAndReportsOnTheUserInterfaceThread) {
  auto doc = Opened("net.hxx");
  const fs::path autoSave = PathFromText(m_settings.autoSaveFile);
  ASSERT_TRUE(Run(*doc).written);
  const std::string before = ReadWholeFile(autoSave);
  for (FsStep step : {FsStep::Write, FsStep::Sync, FsStep::Rename, FsStep::CreateTemp}) {
    SCOPED_TRACE(static_cast<int>(step));
    m_window.lines.clear();
    m_window.timerStarts = 0;
    CFaultScope faults;
    faults.FileSystem().m_fault = [step](FsStep at) { return at == step ? ENOSPC : 0; };
    const CAutoSaveResult result = Run(*doc);
    EXPECT_FALSE(result.written);
    EXPECT_NE(std::wstring::npos, result.error.find(platform::text::FromUtf8(std::strerror(ENOSPC))));
    EXPECT_TRUE(m_ui.shownMessages.empty());  // no box from the worker
    EXPECT_EQ(before, ReadWholeFile(autoSave));
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_EQ(1, m_window.timerStarts);
    ASSERT_FALSE(m_window.lines.empty());
    EXPECT_TRUE(m_window.lines.back().beep);
    EXPECT_TRUE(m_window.AnyLineContains(result.error));
    EXPECT_FALSE(m_window.linesOffUiThread);
    EXPECT_EQ(0, doc->Files().GetAutoSaveState());
  }
  EXPECT_TRUE(XmllintAccepts(autoSave, 16));
  doc->Files().OnCloseDocument();
}

TEST_F(AutoSave, CloseDuringASlowRunStopsItAndRemovesTheFile) {
  struct Case {
    std::chrono::milliseconds delay;  // of the flush to the disk
    std::chrono::milliseconds bound;  // of the close's wait
    bool hung;
  };
  for (const Case& c : {Case{300ms, 10s, false}, Case{3s, 300ms, true}}) {
    SCOPED_TRACE(c.hung);
    auto doc = Opened("slow.hxx");
    const fs::path autoSave = PathFromText(m_settings.autoSaveFile);
    m_window.lines.clear();
    doc->Files().SetCloseBound(c.bound);
    auto faults = std::make_shared<CFaultScope>();
    std::atomic<bool> inSync{false};
    std::atomic<bool> synced{false};
    faults->FileSystem().m_fault = [&, delay = c.delay](FsStep step) {
      if (step == FsStep::Sync) {
        inSync = true;
        std::this_thread::sleep_for(delay);
        synced = true;
      }
      return 0;
    };
    doc->Files().AutoSave(m_settings.autoSaveFile);
    while (!inSync) std::this_thread::sleep_for(1ms);
    const auto start = std::chrono::steady_clock::now();
    doc->Files().OnCloseDocument();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, c.bound + 1s);
    EXPECT_FALSE(fs::exists(autoSave));
    EXPECT_EQ(L"", m_settings.autoSaveFile);
    EXPECT_EQ(c.hung, m_window.AnyLineContains(L"does not respond"));
    doc.reset();
    // The stopped run never commits, even when it ends after the close; it removes its
    // temporary file on its way out.
    while (!synced) std::this_thread::sleep_for(1ms);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!Temporaries().empty() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(Temporaries().empty());
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(fs::exists(autoSave));
    EXPECT_FALSE(m_window.AnyLineContains(L"automatically saved."));
    CAutoSaveResult late;
    while (m_window.WaitPosted(late, 0ms)) EXPECT_FALSE(late.written);
  }
}

}  // namespace
}  // namespace dw::doc::test
